#pragma once
// image::Lesestatus, LeseBlock, SchreibeBlock: reading and writing blocks of record images
// over FILE* and streams, telling "nothing begins here" from "cut off inside the record".

#include <cstddef>
#include <cstdio>
#include <iosfwd>

namespace image {

enum class Lesestatus {
    Gelesen = 0,       // the whole block was read
    Ende = 1,          // the file ended before the block's first byte
    Abgeschnitten = -1 // the file ended inside the block
};

// The integer results of the record readers: 0 read, 1 end of file, -1 cut off.
inline int Ergebnis(Lesestatus s) { return static_cast<int>(s); }

Lesestatus LeseBlock(FILE* f, void* buffer, size_t n);
Lesestatus LeseBlock(std::istream& s, void* buffer, size_t n);
bool SchreibeBlock(FILE* f, const void* buffer, size_t n);
bool SchreibeBlock(std::ostream& s, const void* buffer, size_t n);

} // namespace image
