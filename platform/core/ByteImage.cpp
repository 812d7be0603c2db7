#include "core/ByteImage.h"

namespace image {

std::string GetText(const uint8_t* b, size_t off, size_t width)
{
    if (width == 0) return {};
    const char* p = reinterpret_cast<const char*>(b + off);
    size_t n = 0;
    while (n < width - 1 && p[n] != '\0') ++n;
    return std::string(p, n);
}

void PutText(uint8_t* b, size_t off, size_t width, std::string_view text)
{
    if (width == 0) return;
    std::memset(b + off, 0, width);
    size_t n = text.size() < width - 1 ? text.size() : width - 1;
    std::memcpy(b + off, text.data(), n);
}

void SetField(char* field, size_t width, std::string_view text)
{
    PutText(reinterpret_cast<uint8_t*>(field), 0, width, text);
}

} // namespace image
