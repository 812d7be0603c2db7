#pragma once
// image::Lesestatus, LeseBlock, SchreibeBlock: reading and writing blocks of record images
// over FILE* and streams, telling "nothing begins here" from "cut off inside the record".
// Lesestatus is also the result of every record reader (the Oeffnen(FILE*) of a record).

#include <cstddef>
#include <cstdio>
#include <iosfwd>

namespace image {

enum class Lesestatus {
    Gelesen = 0,       // the whole block (record) was read
    Ende = 1,          // the file ended before its first byte: no record begins here
    Abgeschnitten = -1 // the file ended inside it: a damaged file
};

[[nodiscard]] Lesestatus LeseBlock(FILE* f, void* buffer, size_t n);
[[nodiscard]] Lesestatus LeseBlock(std::istream& s, void* buffer, size_t n);
[[nodiscard]] bool SchreibeBlock(FILE* f, const void* buffer, size_t n);
[[nodiscard]] bool SchreibeBlock(std::ostream& s, const void* buffer, size_t n);

} // namespace image
