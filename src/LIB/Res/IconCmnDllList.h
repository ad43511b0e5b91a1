// The icons that the module has in common with the host's libraries. Whoever includes this list defines ICON.
ICON(ColorBlue)
ICON(ColorGreen)
ICON(ColorRed)
ICON(ColorWheel)
ICON(Font)
ICON(SourceMix)
