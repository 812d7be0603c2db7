#pragma once
// hand::TSchreiber: the byte writer of the project files laid out by hand (HandEN*.cpp,
// HandV6.cpp). The file grows block by block; every value is put at its offset in the
// block just added, as the bytes of the host, which is little-endian like the file.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace hand {

static_assert(sizeof(double) == 8, "doubles of the file are IEEE 754 binary64");

class TSchreiber
{
public:
    // Appends `bytes` zero bytes and returns the offset of the new block in the file.
    size_t Block(size_t bytes)
    {
        const size_t anfang = daten.size();
        daten.resize(anfang + bytes, 0);
        return anfang;
    }
    void I16(size_t stelle, int16_t wert) { Roh(stelle, &wert, 2); }
    void I32(size_t stelle, int32_t wert) { Roh(stelle, &wert, 4); }
    void F64(size_t stelle, double wert) { Roh(stelle, &wert, 8); }
    void Byte(size_t stelle, uint8_t wert) { Roh(stelle, &wert, 1); }
    // A zero-terminated text in a field of `breite` bytes (the rest stays zero).
    void Text(size_t stelle, size_t breite, const char* text)
    {
        const size_t n = std::strlen(text);
        if (n >= breite) throw std::length_error("text does not fit its field");
        Roh(stelle, text, n);
    }
    // A block of its own: an int16 count as it stands before an image.
    void Anzahl(int16_t n) { I16(Block(2), n); }

    std::vector<uint8_t> daten;

private:
    void Roh(size_t stelle, const void* wert, size_t bytes)
    {
        if (stelle + bytes > daten.size()) throw std::out_of_range("value outside the block");
        std::memcpy(daten.data() + stelle, wert, bytes);
    }
};

} // namespace hand
