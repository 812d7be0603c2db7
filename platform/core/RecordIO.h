#pragma once
// image::Lesestatus, LeseBlock, SchreibeBlock, SatzGelesen, SatzEnde, SatzAbgeschnitten:
// reading and writing blocks of record images over FILE* and streams, telling "nothing
// begins here" from "cut off inside the record", and the readers' results by name.

#include <cstddef>
#include <cstdio>
#include <iosfwd>

namespace image {

enum class Lesestatus {
    Gelesen = 0,       // the whole block was read
    Ende = 1,          // the file ended before the block's first byte
    Abgeschnitten = -1 // the file ended inside the block
};

// The integer results of the record readers (the Oeffnen(FILE*) of every record), by name.
constexpr int SatzGelesen = 0;        // the record was read
constexpr int SatzEnde = 1;           // no record begins here: the file ends
constexpr int SatzAbgeschnitten = -1; // the file ends inside the record: a damaged file

[[nodiscard]] constexpr int Ergebnis(Lesestatus s) { return static_cast<int>(s); }
static_assert(Ergebnis(Lesestatus::Gelesen) == SatzGelesen && Ergebnis(Lesestatus::Ende) == SatzEnde &&
              Ergebnis(Lesestatus::Abgeschnitten) == SatzAbgeschnitten);

[[nodiscard]] Lesestatus LeseBlock(FILE* f, void* buffer, size_t n);
[[nodiscard]] Lesestatus LeseBlock(std::istream& s, void* buffer, size_t n);
[[nodiscard]] bool SchreibeBlock(FILE* f, const void* buffer, size_t n);
[[nodiscard]] bool SchreibeBlock(std::ostream& s, const void* buffer, size_t n);

} // namespace image
