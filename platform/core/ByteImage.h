#pragma once
// Little-endian typed access to byte images of records, as the data files store them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace image {

inline uint8_t  GetU8 (const uint8_t* b, size_t off) { return b[off]; }
inline int8_t   GetI8 (const uint8_t* b, size_t off) { return static_cast<int8_t>(b[off]); }
inline uint16_t GetU16(const uint8_t* b, size_t off) { return static_cast<uint16_t>(b[off] | (b[off + 1] << 8)); }
inline int16_t  GetI16(const uint8_t* b, size_t off) { return static_cast<int16_t>(GetU16(b, off)); }
inline uint32_t GetU32(const uint8_t* b, size_t off)
{
    return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
           (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
inline int32_t  GetI32(const uint8_t* b, size_t off) { return static_cast<int32_t>(GetU32(b, off)); }
inline uint64_t GetU64(const uint8_t* b, size_t off)
{
    return static_cast<uint64_t>(GetU32(b, off)) | (static_cast<uint64_t>(GetU32(b, off + 4)) << 32);
}
inline int64_t  GetI64(const uint8_t* b, size_t off) { return static_cast<int64_t>(GetU64(b, off)); }
inline float    GetF32(const uint8_t* b, size_t off) { uint32_t u = GetU32(b, off); float f; std::memcpy(&f, &u, 4); return f; }
inline double   GetF64(const uint8_t* b, size_t off) { uint64_t u = GetU64(b, off); double d; std::memcpy(&d, &u, 8); return d; }

inline void PutU8 (uint8_t* b, size_t off, uint8_t v)  { b[off] = v; }
inline void PutI8 (uint8_t* b, size_t off, int8_t v)   { b[off] = static_cast<uint8_t>(v); }
inline void PutU16(uint8_t* b, size_t off, uint16_t v) { b[off] = static_cast<uint8_t>(v); b[off + 1] = static_cast<uint8_t>(v >> 8); }
inline void PutI16(uint8_t* b, size_t off, int16_t v)  { PutU16(b, off, static_cast<uint16_t>(v)); }
inline void PutU32(uint8_t* b, size_t off, uint32_t v)
{
    b[off] = static_cast<uint8_t>(v); b[off + 1] = static_cast<uint8_t>(v >> 8);
    b[off + 2] = static_cast<uint8_t>(v >> 16); b[off + 3] = static_cast<uint8_t>(v >> 24);
}
inline void PutI32(uint8_t* b, size_t off, int32_t v)  { PutU32(b, off, static_cast<uint32_t>(v)); }
inline void PutU64(uint8_t* b, size_t off, uint64_t v) { PutU32(b, off, static_cast<uint32_t>(v)); PutU32(b, off + 4, static_cast<uint32_t>(v >> 32)); }
inline void PutI64(uint8_t* b, size_t off, int64_t v)  { PutU64(b, off, static_cast<uint64_t>(v)); }
inline void PutF32(uint8_t* b, size_t off, float v)    { uint32_t u; std::memcpy(&u, &v, 4); PutU32(b, off, u); }
inline void PutF64(uint8_t* b, size_t off, double v)   { uint64_t u; std::memcpy(&u, &v, 8); PutU64(b, off, u); }

inline void GetBytes(const uint8_t* b, size_t off, void* dst, size_t n) { std::memcpy(dst, b + off, n); }
inline void PutBytes(uint8_t* b, size_t off, const void* src, size_t n) { std::memcpy(b + off, src, n); }

// Fixed-size text field of `width` bytes (Windows-1252). Reading always yields a
// terminated text, whatever the file holds: the field's last byte counts as the end.
std::string GetText(const uint8_t* b, size_t off, size_t width);
// Writes the text cut to width-1 bytes and fills the rest of the field with zeros.
void PutText(uint8_t* b, size_t off, size_t width, std::string_view text);

// The same for a char array member of a record: copy in with termination.
void SetField(char* field, size_t width, std::string_view text);
template <size_t N> void SetField(char (&field)[N], std::string_view text) { SetField(field, N, text); }
// Forces termination inside the field (for fields taken over from a file image).
inline void Terminate(char* field, size_t width) { if (width) field[width - 1] = '\0'; }

} // namespace image
