#pragma once
// upgrade::Vorgabe, upgrade::VorgabenSchreiben: the constructor values of an old layout as
// a table of image offsets and values, written into a zeroed image that the record then
// reads. Old records whose settings are runs of bytes get their defaults this way, read
// off the layout's list of constructor values offset by offset.

#include "core/ByteImage.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace upgrade {

enum class VorgabeArt : uint8_t { Byte, Int16, Double };

struct Vorgabe {
    uint32_t offset = 0;
    VorgabeArt art = VorgabeArt::Int16;
    double wert = 0;
};

constexpr Vorgabe Byte(uint32_t offset, int wert) { return {offset, VorgabeArt::Byte, static_cast<double>(wert)}; }
constexpr Vorgabe I16(uint32_t offset, int wert) { return {offset, VorgabeArt::Int16, static_cast<double>(wert)}; }
constexpr Vorgabe D(uint32_t offset, double wert) { return {offset, VorgabeArt::Double, wert}; }

inline void VorgabenSchreiben(uint8_t* bild, std::span<const Vorgabe> vorgaben)
{
    for (const Vorgabe& v : vorgaben) {
        switch (v.art) {
        case VorgabeArt::Byte: image::PutU8(bild, v.offset, static_cast<uint8_t>(v.wert)); break;
        case VorgabeArt::Int16: image::PutI16(bild, v.offset, static_cast<int16_t>(v.wert)); break;
        case VorgabeArt::Double: image::PutF64(bild, v.offset, v.wert); break;
        }
    }
}

// Doubles following each other from `offset`.
inline void DoublesSchreiben(uint8_t* bild, uint32_t offset, std::initializer_list<double> werte)
{
    for (double w : werte) {
        image::PutF64(bild, offset, w);
        offset += 8;
    }
}

} // namespace upgrade
