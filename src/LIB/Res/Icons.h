// The icon getters, GetCropIcon and so on: each builds its icon on the first call, and keeps it for good.
#pragma once

class wxIcon;

using TIconGetter = const wxIcon* (*)();

#define ICON(Name) const wxIcon* Get##Name##Icon();
#include "LIB/Res/IconList.h"

#include "LIB/Res/IconCmnDllList.h"
#undef ICON

/// No getter may be called afterwards. The module never calls this: the host may show an icon for as long as it likes.
void FreeAllIcons();
