#pragma once
// Reading the image of a small data file that may end early: every number and every text
// the file holds in full comes from it, every other one takes the record's default, so a
// short file never leaves values of the object or half a number behind. The user is
// told once that the file was short.

#include "core/ImageLayout.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

// Reads up to N bytes into r, which starts from the defaults of R's constructor;
// false when the file ended before the image did (the user has then been told).
template <class R, size_t N>
[[nodiscard]] bool LesenMitVorgaben(FILE* f, const image::Layout<R, N>& layout, R& r, const std::string& pfad, const char* titel)
{
    const R vorgabe;
    std::array<uint8_t, N> bild = layout.Bild(vorgabe);
    std::array<uint8_t, N> datei{};
    const size_t n = std::fread(datei.data(), 1, N, f);
    for (const auto& feld : layout.Felder()) {
        if (feld.offset >= n) break;
        // Of a field cut off, the whole numbers or texts before the cut (an array's elements).
        const size_t teil = feld.element ? feld.element : feld.width;
        if (!teil) continue;
        const size_t gehalten = std::min<size_t>(feld.width, (n - feld.offset) / teil * teil);
        std::memcpy(bild.data() + feld.offset, datei.data() + feld.offset, gehalten);
    }
    r = vorgabe;
    layout.Lesen(r, bild.data());
    if (n == N) return true;
    const std::string text = "Die Datei\n" + pfad + "\nist k\xfcrzer als vorgesehen und wurde nur zum Teil gelesen.\n"
                             "Die fehlenden Werte haben ihre Vorgaben.";
    MessageBox(0, text.c_str(), titel, MB_OK | MB_ICONWARNING);
    return false;
}
