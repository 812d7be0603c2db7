#pragma once
// Texts looked at eight bytes at a time: the profile's reads and writes ask of every value
// whether it holds a byte that needs care (a line end, a NUL), and most values hold none.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace wortweise {

inline uint64_t Laden8(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// The high bit of each byte of the word that equals c.
inline uint64_t Gleich(uint64_t w, char c)
{
    constexpr uint64_t Eins = 0x0101010101010101ull, Hoch = 0x8080808080808080ull, Rest = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = w ^ (Eins * static_cast<unsigned char>(c));
    return ~(((x & Rest) + Rest) | x) & Hoch;
}

// Whether the text holds the byte a or the byte b.
inline bool HatEines(std::string_view t, char a, char b)
{
    const char* p = t.data();
    const size_t n = t.size();
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (p[i] == a || p[i] == b) return true;
        return false;
    }
    const auto treffer = [a, b](uint64_t w) { return Gleich(w, a) | Gleich(w, b); };
    uint64_t t8 = 0;
    for (size_t i = 0; i + 8 < n; i += 8) t8 |= treffer(Laden8(p + i));
    return (t8 | treffer(Laden8(p + n - 8))) != 0;
}

} // namespace wortweise
