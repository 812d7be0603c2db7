#pragma once
// The storage estimates of the data model: a byte count times 1.2 (a few times 1.1),
// formed in extended precision with the double nearest the factor and truncated.
// The double nearest 1.2 lies slightly below it, so a product that would be whole
// comes out one lower (1,850 bytes give 2,219, not 2,220), as the stored estimates expect.

namespace image {

inline long SpeicherProdukt(long bytes, double faktor = 1.2)
{
    return static_cast<long>(static_cast<long double>(bytes) * static_cast<long double>(faktor));
}

} // namespace image
