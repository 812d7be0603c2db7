/*
 * Turns computed positions and texts into what the drawing code can take: bounded integers, a
 * terminated title buffer and the size of a label's beginning.
 */
#include "blaetter/bauphysik/Physikblatt.h"

#include <cmath>
#include <algorithm>

namespace bauphysik {

int Ganz(double wert)
{
    // NaN fails both comparisons below and would reach the cast, whose result is then undefined.
    if (std::isnan(wert)) return 0;
    if (wert > KoordinatenGrenze) wert = KoordinatenGrenze;
    if (wert < -KoordinatenGrenze) wert = -KoordinatenGrenze;
    return static_cast<int>(wert);
}

} // namespace bauphysik

namespace bauphysik {

void TitelSetzen(std::vector<char>& puffer, const std::string& text)
{
    if (puffer.empty()) return;
    const size_t n = std::min(text.size(), puffer.size() - 1);
    std::copy_n(text.data(), n, puffer.data());
    puffer[n] = 0;
}

} // namespace bauphysik

namespace bauphysik {

TSize FuenfZeichen(const TDC& dc, const std::string& text)
{
    return dc.GetTextExtent(text.c_str(), static_cast<int>(std::min<size_t>(5, text.size())));
}

} // namespace bauphysik
