/*
 * Turns embedded XPM images into wxIcon objects, with one getter for each entry of two icon lists.
 * The lists are expanded twice with different meanings of ICON: first to define the getters, then
 * to delete what the getters return. An entry Crop therefore needs an image array named TheCropXpm
 * among the includes and yields GetCropIcon.
 */
#include "LIB/Res/Icons.h"

#include "platform/Immortal.h"

#include <wx/icon.h>

#include "LIB/Res/Alpha.xpm"
#include "LIB/Res/ArrowIn4.xpm"
#include "LIB/Res/Bottom.xpm"
#include "LIB/Res/Brightness.xpm"
#include "LIB/Res/ColorBlue.xpm"
#include "LIB/Res/ColorGreen.xpm"
#include "LIB/Res/ColorRed.xpm"
#include "LIB/Res/ColorWheel.xpm"
#include "LIB/Res/Contrast.xpm"
#include "LIB/Res/ContrastAlpha.xpm"
#include "LIB/Res/ContrastBlue.xpm"
#include "LIB/Res/ContrastGreen.xpm"
#include "LIB/Res/ContrastRed.xpm"
#include "LIB/Res/Crop.xpm"
#include "LIB/Res/Font.xpm"
#include "LIB/Res/Height.xpm"
#include "LIB/Res/Left.xpm"
#include "LIB/Res/OffsetFilter.xpm"
#include "LIB/Res/OffsetX.xpm"
#include "LIB/Res/OffsetY.xpm"
#include "LIB/Res/Resize.xpm"
#include "LIB/Res/ResizeX.xpm"
#include "LIB/Res/ResizeY.xpm"
#include "LIB/Res/Right.xpm"
#include "LIB/Res/Shape.xpm"
#include "LIB/Res/Size.xpm"
#include "LIB/Res/SizeVideoMixer.xpm"
#include "LIB/Res/SourceImage.xpm"
#include "LIB/Res/SourceMix.xpm"
#include "LIB/Res/Text.xpm"
#include "LIB/Res/TextWidth.xpm"
#include "LIB/Res/Top.xpm"
#include "LIB/Res/Width.xpm"

// Callers share one object for each name, so none of them may delete what it gets.
#define ICON(Name)                                                                                                     \
    const wxIcon* Get##Name##Icon()                                                                                    \
    {                                                                                                                  \
        static const wxIcon* const The##Name##Icon = Immortal(new wxIcon(The##Name##Xpm));                             \
        wxASSERT(The##Name##Icon->IsOk());                                                                             \
        return The##Name##Icon;                                                                                        \
    }
#include "LIB/Res/IconList.def"

#include "LIB/Res/IconCmnDllList.def"
#undef ICON

// Goes through the getters, so an icon that was not asked for before is built here just to be
// deleted. The static pointers keep their old addresses, so this may run only once.
void FreeAllIcons()
{
#define ICON(Name) delete Get##Name##Icon();
#include "LIB/Res/IconList.def"

#include "LIB/Res/IconCmnDllList.def"
#undef ICON
}
