#!/usr/bin/env bash
# exports.sh MODULE
set -euo pipefail
diff <(nm --dynamic --defined-only --format=just-symbols "$1") - <<END
_Z14GetLibraryDATEv
_Z17GetLibraryVERSIONv
END
