// The icon getters, GetCropIcon and so on: each builds its icon on the first call, and keeps it for good.
#pragma once

class wxIcon;

using TIconGetter = const wxIcon* (*)();

#define ICON(Name) const wxIcon* Get##Name##Icon();
#include "LIB/Res/IconList.def"

#include "LIB/Res/IconCmnDllList.def"
#undef ICON

/// No getter may be called afterwards. The module never calls this: the host may show an icon for as long as it likes.
void FreeAllIcons();
