/*
 * Centres a stream's bitmap in a clear frame of packed pixels and unpacks that into the separate
 * colour and alpha planes of a wxImage. The result can go straight to SavePng, which encodes it
 * and then writes the file. Both report failure by throwing.
 */
#include "host/app/Picture.h"

#include "ALL/Rounding.h"

#include <wx/mstream.h>

#include <fstream>
#include <span>

wxImage ComposeFrame(const IKVVideoStream* pStream, const wxSize& pFrameSize)
{
    TAllocBitmap frame;
    frame.Allocate(pFrameSize.x, pFrameSize.y);
    frame.FillRectangle(0, 0, frame.aWidth, frame.aHeight, 0);
    if (pStream)
    {
        const wxSize& size = pStream->GetSize();
        // Negative for a stream larger than the frame: 100 in 60 gives -20.
        const wxSize margin = (pFrameSize - size) / 2;
        const wxSize& position = pStream->GetPosition();
        // Added as double, since the sum of two ints could overflow before it is saturated.
        frame.BitBlt(SaturateToInt(static_cast<double>(margin.x) + position.x),
                     SaturateToInt(static_cast<double>(margin.y) + position.y), *pStream->GetBitmap(), 0, 0, size.x,
                     size.y);
    }

    wxImage image(pFrameSize, false);
    if (image.IsOk())
        image.SetAlpha();
    if (!image.IsOk() || !image.HasAlpha()) // wxImage has no other way to say so.
        throw std::bad_alloc();
    unsigned char* color = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    // 0x80FF2010 becomes alpha 80 and colour FF, 20, 10.
    for (const TPixel pixel : std::span(frame.aPixels, frame.aWidth * frame.aHeight))
    {
        *alpha++ = pixel >> 24;
        *color++ = pixel >> 16;
        *color++ = pixel >> 8;
        *color++ = pixel;
    }
    return image;
}

void SavePng(const wxImage& pImage, const std::filesystem::path& pPath)
{
    // Through memory, since wxImage overlooks a write that fails, and cannot name every file.
    wxMemoryOutputStream png;
    if (!pImage.SaveFile(png, wxBITMAP_TYPE_PNG))
        throw std::runtime_error("cannot encode " + pPath.string());
    std::ofstream file(pPath, std::ios::binary);
    file.write(static_cast<const char*>(png.GetOutputStreamBuffer()->GetBufferStart()), png.GetLength());
    // Buffered bytes may fail to be written only here, so the check follows the close.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot write " + pPath.string());
}
