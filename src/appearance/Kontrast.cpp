// WCAG 2 relative luminance and contrast ratio, over sRGB.
#include "Kontrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(unsigned AKanal)
{
    const double c = AKanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminanz(TColor AColor)
{
    return 0.2126 * Linear(AColor & 0xFF) + 0.7152 * Linear((AColor >> 8) & 0xFF) + 0.0722 * Linear((AColor >> 16) & 0xFF);
}

double Kontrast(TColor AColor1, TColor AColor2)
{
    const double l1 = RelativeLuminanz(AColor1);
    const double l2 = RelativeLuminanz(AColor2);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

TColor TextFarbe(TColor AFontColor, TColor AHintergrund)
{
    // A system colour as background has no value of its own to measure.
    if (AFontColor != clWindowText || (AHintergrund & 0xFF000000u) != 0)
        return AFontColor;
    return Kontrast(clSchwarz, AHintergrund) >= Kontrast(clWeiss, AHintergrund) ? clSchwarz : clWeiss;
}
