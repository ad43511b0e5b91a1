// Rectangles and ellipses, centred in a bitmap.
#include "DLL/Bmp/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace
{

TPixel WithCoverage(TPixel pColor, double pCoverage)
{
    const auto alpha = static_cast<TPixel>(std::lround((pColor >> 24) * pCoverage));
    return alpha == 0 ? 0 : alpha << 24 | (pColor & ~TheAlphaMask);
}

/// The area of the unit disc that lies between its centre and a point. Signed as the product of the coordinates is.
double GetDiscArea(double pX, double pY)
{
    const double x = std::min(std::abs(pX), 1.0);
    const double y = std::min(std::abs(pY), 1.0);
    double area = x * y;
    if (x * x + y * y > 1)
    {
        // A triangle against each side of the box, and the sector between the two points where the circle crosses it.
        const double crossingX = std::sqrt(1 - y * y);
        const double crossingY = std::sqrt(1 - x * x);
        const double sine = std::min(x * y - crossingX * crossingY, 1.0);
        area = (x * crossingY + y * crossingX + std::asin(sine)) / 2;
    }
    return (pX < 0) == (pY < 0) ? area : -area;
}

/// Across one row of pixels, as distances from the middle: the shape's edge lies from Inner to Outer.
struct TEdge
{
    double Inner;
    double Outer;
};

// A shape tells where its edge runs in a row, and how much it covers of a pixel. The row or pixel is given by its
// centre, measured from the shape's.

struct TSmoothRectangle
{
    static double GetOverlap(double pPlace, double pHalf)
    {
        return std::clamp(pHalf + 0.5 - std::abs(pPlace), 0.0, 1.0);
    }

    TEdge GetEdge(double) const { return {HalfWidth, HalfWidth}; }
    double GetCoverage(double pX, double pY) const { return GetOverlap(pX, HalfWidth) * GetOverlap(pY, HalfHeight); }

    double HalfWidth;
    double HalfHeight;
};

struct TEllipse
{
    double GetHalfChord(double pY) const
    {
        return RadiusX * std::sqrt(std::max(0.0, 1 - pY * pY / (RadiusY * RadiusY)));
    }

    TEdge GetEdge(double pY) const
    {
        if (!Smooth)
            return {GetHalfChord(pY), GetHalfChord(pY)};
        return {GetHalfChord(std::abs(pY) + 0.5), GetHalfChord(std::max(0.0, std::abs(pY) - 0.5))};
    }

    double GetCoverage(double pX, double pY) const
    {
        if (!Smooth)
            return std::abs(pX) < GetHalfChord(pY) ? 1 : 0;
        const auto corner = [&](double pRight, double pDown) {
            return GetDiscArea((pX + pRight) / RadiusX, (pY + pDown) / RadiusY);
        };
        const double area = corner(0.5, 0.5) - corner(-0.5, 0.5) - corner(0.5, -0.5) + corner(-0.5, -0.5);
        return std::clamp(area * RadiusX * RadiusY, 0.0, 1.0);
    }

    double RadiusX;
    double RadiusY;
    bool Smooth;
};

/// Works out the edge pixels of one quarter, and mirrors them. Between the two edges of a row the coverage is even.
void FillSymmetric(const TBitmap& pBitmap, const auto& pShape, TPixel pColor)
{
    const int width = pBitmap.aWidth;
    const int halfWidth = (width + 1) / 2;
    const double middle = width / 2.0;
    const auto column = [&](double pPlace) { return static_cast<int>(std::clamp<double>(pPlace, 0, halfWidth)); };

    for (int top = 0, bottom = pBitmap.aHeight - 1; top <= bottom && width > 0; ++top, --bottom)
    {
        const double y = (top - bottom) / 2.0;
        const TEdge edge = pShape.GetEdge(y);
        const int outside = column(std::floor(middle - edge.Outer));
        const int inside = column(std::ceil(middle - edge.Inner));

        TPixel* const row = pBitmap.GetRow(top);
        std::fill_n(row, outside, 0);
        std::fill_n(row + width - outside, outside, 0);
        for (int x = outside; x < inside; ++x)
            row[x] = row[width - 1 - x] = WithCoverage(pColor, pShape.GetCoverage(x + 0.5 - middle, y));
        if (inside < halfWidth)
            std::fill(row + inside, row + width - inside, WithCoverage(pColor, pShape.GetCoverage(0, y)));
        if (top != bottom)
            std::copy_n(row, width, pBitmap.GetRow(bottom));
    }
}

} // namespace

void TBitmap::FillRectangle(int pWidth, int pHeight, unsigned pColor, bool pAntiAliasing) const
{
    if (pAntiAliasing && pWidth > 0 && pHeight > 0)
        return FillSymmetric(*this, TSmoothRectangle{pWidth / 2.0, pHeight / 2.0}, pColor);

    if (pWidth < aWidth || pHeight < aHeight)
        FillRectangle(0, 0, aWidth, aHeight, 0);
    const int width = std::max(0, std::min(pWidth, aWidth));
    const int height = std::max(0, std::min(pHeight, aHeight));
    FillRectangle((aWidth - width) / 2, (aHeight - height) / 2, width, height, pColor);
}

void TBitmap::FillEllipse(int pWidth, int pHeight, unsigned pColor, bool pAntiAliasing) const
{
    if (pWidth > 0 && pHeight > 0)
        FillSymmetric(*this, TEllipse{pWidth / 2.0, pHeight / 2.0, pAntiAliasing}, pColor);
    else
        FillRectangle(0, 0, aWidth, aHeight, 0);
}
