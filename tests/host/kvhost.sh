#!/usr/bin/env bash
# kvhost.sh KVHOST FOREIGN_LIBRARY: the program as its user meets it.
set -euo pipefail
kvhost=$1 foreign=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses WORDS COMMAND...: fails, with one line that holds the words.
refuses() {
    local words=$1
    shift
    if "$@" >/dev/null 2>error; then fail "$* succeeded"; fi
    [ "$(wc -l <error)" -eq 1 ] && grep -qF -- "$words" error || fail "$* said: $(cat error)"
}

if readelf --dynamic "$kvhost" | grep -q KVStream; then fail "the module is linked"; fi
env -u DISPLAY -u WAYLAND_DISPLAY "$kvhost" --help | grep -q '^Usage: kvhost' || fail "no help"

"$kvhost" --out new/folder --size 321x181 --frames 3 >listing
grep -q 'V0.5.0 Rev60' listing && [ "$(grep -c '(code [0-9]*)$' listing)" -ge 8 ] || fail "listed: $(cat listing)"
[ "$(cd new/folder && echo *)" = "frame-0000.png frame-0001.png frame-0002.png icons.png" ] || fail "wrong files"
[ "$(od -An -j16 -N8 -tu4 --endian=big new/folder/frame-0002.png | xargs)" = "321 181" ] || fail "wrong frame size"
if cmp -s new/folder/frame-000{0,1}.png; then fail "nothing moves"; fi
"$kvhost" --size 1x1 --frames 1 >/dev/null

refuses 'unknown option' "$kvhost" --colour
refuses 'needs a value' "$kvhost" --out
for size in 640 0x480 640x-1 640x480x3 99999999999x1; do refuses --size "$kvhost" --size $size; done
refuses --frames "$kvhost" --frames 0
refuses 'cannot load' "$kvhost" --module missing.so
refuses 'cannot load' "$kvhost" --module listing
refuses 'not an effect module' "$kvhost" --module "$foreign"
refuses 'cannot make the folder' "$kvhost" --out listing/below
mkdir full && ln -s /dev/full full/frame-0000.png
refuses 'cannot write' "$kvhost" --out full --size 8x8
for option in --help '--size 8x8'; do
    refuses 'cannot write the standard output' sh -c "\"\$0\" $option >/dev/full" "$kvhost"
done
if ! readelf --dynamic "$kvhost" | grep -q 'lib[at]san'; then # A sanitizer cannot start under a limit.
    refuses 'out of memory' prlimit --data=130000000 "$kvhost" --size 8192x4320 --frames 1
fi
refuses 'display' env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$kvhost"
