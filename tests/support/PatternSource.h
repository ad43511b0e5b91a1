// A source of the tests' own: noise of any size, at any position, that can be made to fail.
#pragma once

#include "DLL/Row/SourceRow.h"

/// "Width", "Height", "X" and "Y" are in pixels. It shows Noise("Seed"), or OpaqueNoise with "Opaque".
std::unique_ptr<TKVStreamRow> NewPatternRow();

enum TFailure
{
    failNOWHERE,
    failIN_CONTEXT,
    failIN_UPDATE,
};

/// The next pattern stream to get to that place throws std::bad_alloc, having done half its work.
void FailOnce(TFailure pPlace);
