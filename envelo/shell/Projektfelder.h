#pragma once
// Small helpers for copying between the project's records and the certificate module's:
// values kept in generically typed fields (a double held as int32_t[2]) read and written
// one value at a time, and texts copied with the destination's length, terminated.

#include "core/ByteImage.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace feld {

// The i-th value of type T in the field f; T{} for an index past the field.
template <class T, class F> T Lesen(const F& f, size_t i = 0)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_copyable_v<F>);
    T t{};
    if ((i + 1) * sizeof(T) <= sizeof(F)) std::memcpy(&t, reinterpret_cast<const char*>(&f) + i * sizeof(T), sizeof(T));
    return t;
}

// Writes the i-th value of type T into the field f; nothing for an index past the field.
template <class T, class F> void Schreiben(F& f, const T& wert, size_t i = 0)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_copyable_v<F>);
    if ((i + 1) * sizeof(T) <= sizeof(F)) std::memcpy(reinterpret_cast<char*>(&f) + i * sizeof(T), &wert, sizeof(T));
}

// The text of a fixed field, up to its first zero or its end.
template <size_t N> std::string Text(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }

// A text into a field of N bytes: at most N - 1 characters, terminated, the rest zero.
template <size_t N, size_t M> void Text(char (&ziel)[N], const char (&quelle)[M])
{
    image::SetField(ziel, Text(quelle));
}

// A count handed on or taken back, kept within 0 and the room the arrays have.
template <class T> T Anzahl(T n, T max) { return n < 0 ? T{0} : n > max ? max : n; }

} // namespace feld
