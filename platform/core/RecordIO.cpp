/*
 * Moves blocks of bytes and sorts a short read by how much arrived: nothing at all, or only a
 * part.
 */
#include "core/RecordIO.h"

#include <istream>
#include <ostream>

namespace image {

Lesestatus LeseBlock(FILE* f, void* buffer, size_t n)
{
    if (!f) return Lesestatus::Ende;
    // An empty block counts as read even at the end of the file, since fread would return 0 there
    // and look like Ende.
    if (n == 0) return Lesestatus::Gelesen;
    size_t got = std::fread(buffer, 1, n, f);
    if (got == n) return Lesestatus::Gelesen;
    // Of 8 bytes wanted, 3 give Abgeschnitten and 0 give Ende.
    return got == 0 ? Lesestatus::Ende : Lesestatus::Abgeschnitten;
}

Lesestatus LeseBlock(std::istream& s, void* buffer, size_t n)
{
    if (n == 0) return Lesestatus::Gelesen;
    s.read(static_cast<char*>(buffer), static_cast<std::streamsize>(n));
    std::streamsize got = s.gcount();
    if (static_cast<size_t>(got) == n) return Lesestatus::Gelesen;
    return got == 0 ? Lesestatus::Ende : Lesestatus::Abgeschnitten;
}

bool SchreibeBlock(FILE* f, const void* buffer, size_t n)
{
    if (!f) return false;
    return std::fwrite(buffer, 1, n, f) == n;
}

bool SchreibeBlock(std::ostream& s, const void* buffer, size_t n)
{
    s.write(static_cast<const char*>(buffer), static_cast<std::streamsize>(n));
    return static_cast<bool>(s);
}

} // namespace image
