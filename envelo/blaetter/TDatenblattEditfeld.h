#pragma once
// TDatenblattEditfeld: a free text the user typed into a text block of a data sheet, with
// the height of the block's text rectangle. On disk: int32 reserved, int32 text height,
// uint16 length n, then the n bytes of the text (Windows-1252, no terminator).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class TDatenblattEditfeld {
public:
    int32_t Reserviert = 800;
    int32_t Texthoehe = 10; // height of the text rectangle [logical units]
    std::string Text;       // Windows-1252

    // The 16-bit length holds no more; a longer text is written cut to this length, so
    // that the length on disk always describes the bytes that follow it.
    static constexpr size_t HoechstLaenge = 65535; // [bytes]

    [[nodiscard]] bool Lesen(FILE* datei);
    [[nodiscard]] bool Schreiben(FILE* datei) const;

    bool operator==(const TDatenblattEditfeld&) const = default;
};
