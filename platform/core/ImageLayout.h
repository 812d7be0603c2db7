#pragma once
// A record's file image declared once as a table of fields. The reader, the writer,
// the defaults and the byte-exact copy all come from that table.
//
//   struct TBeispiel { int16_t Nummer; char Name[30]; double Werte[3]; uint8_t Reserve[4]; };
//   static const image::Layout<TBeispiel, 44> layout{
//       image::F<&TBeispiel::Nummer>(0, -1),
//       image::F<&TBeispiel::Name>(2, "unbenannt"),
//       image::F<&TBeispiel::Werte>(32),
//       image::F<&TBeispiel::Reserve>(40)};          // would be 56: Pruefen() says so
//
// Members may be scalars (int8..int64, uint8..uint64, float, double, bool as one byte)
// or arrays of them in one or more dimensions; char arrays are texts whose innermost
// dimension is the field width (terminated on reading), uint8_t arrays are raw bytes.
// S<&R::member>() embeds a nested record, Basis<R, B>() the image of a base class.
// Luecke() declares bytes with no member (stale pointers of the original images):
// written as zeros, ignored on reading.

#include "core/ByteImage.h"
#include "core/RecordIO.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

namespace image {

template <class T> struct MemberTraits;
template <class C, class M> struct MemberTraits<M C::*> {
    using Klasse = C;
    using Typ = M;
};

template <class R> struct Feld {
    uint32_t offset = 0;
    uint32_t width = 0;
    void (*lesen)(R&, const uint8_t*) = nullptr;
    void (*schreiben)(const R&, uint8_t*) = nullptr;
    void (*vorgabe)(R&, double, const char*) = nullptr;
    double zahl = 0;            // default of numeric fields (every element)
    const char* text = nullptr; // default of text fields (every element)
};

namespace detail {

template <class E> constexpr size_t ElementBreite()
{
    static_assert(!std::is_same_v<E, long> && !std::is_same_v<E, unsigned long>,
                  "long differs between platforms; use int32_t or int64_t");
    if constexpr (std::is_same_v<E, bool>) return 1;
    else return sizeof(E);
}

template <class E> void Put(uint8_t* p, E v)
{
    if constexpr (std::is_same_v<E, bool>) p[0] = v ? 1 : 0;
    else if constexpr (std::is_same_v<E, double>) PutF64(p, 0, v);
    else if constexpr (std::is_same_v<E, float>) PutF32(p, 0, v);
    else if constexpr (sizeof(E) == 1) p[0] = static_cast<uint8_t>(v);
    else if constexpr (sizeof(E) == 2) PutU16(p, 0, static_cast<uint16_t>(v));
    else if constexpr (sizeof(E) == 4) PutU32(p, 0, static_cast<uint32_t>(v));
    else PutU64(p, 0, static_cast<uint64_t>(v));
}

template <class E> E Get(const uint8_t* p)
{
    if constexpr (std::is_same_v<E, bool>) return p[0] != 0;
    else if constexpr (std::is_same_v<E, double>) return GetF64(p, 0);
    else if constexpr (std::is_same_v<E, float>) return GetF32(p, 0);
    else if constexpr (sizeof(E) == 1) return static_cast<E>(p[0]);
    else if constexpr (sizeof(E) == 2) return static_cast<E>(GetU16(p, 0));
    else if constexpr (sizeof(E) == 4) return static_cast<E>(GetU32(p, 0));
    else return static_cast<E>(GetU64(p, 0));
}

template <class M> constexpr size_t Anzahl() { return sizeof(M) / sizeof(std::remove_all_extents_t<M>); }

// Innermost dimension of a char array: the width of one text.
template <class M> constexpr size_t TextBreite()
{
    if constexpr (std::rank_v<M> == 0) return 1;
    else return std::extent_v<M, std::rank_v<M> - 1>;
}

} // namespace detail

// A field of member MP at image offset `off`; `def` is the default of every element.
template <auto MP>
    requires(!std::is_same_v<std::remove_all_extents_t<typename MemberTraits<decltype(MP)>::Typ>, char>)
Feld<typename MemberTraits<decltype(MP)>::Klasse> F(uint32_t off, double def = 0)
{
    using R = typename MemberTraits<decltype(MP)>::Klasse;
    using M = typename MemberTraits<decltype(MP)>::Typ;
    using E = std::remove_all_extents_t<M>;
    static_assert(!std::is_same_v<E, char>, "text fields take a text default");
    constexpr size_t n = detail::Anzahl<M>();
    constexpr size_t w = detail::ElementBreite<E>();
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(n * w);
    f.zahl = def;
    f.lesen = [](R& r, const uint8_t* img) {
        if constexpr (std::is_same_v<E, uint8_t> && std::rank_v<M> > 0) {
            std::memcpy(&(r.*MP), img, n);
        } else {
            E* p = reinterpret_cast<E*>(&(r.*MP));
            for (size_t i = 0; i < n; ++i) p[i] = detail::Get<E>(img + i * w);
        }
    };
    f.schreiben = [](const R& r, uint8_t* img) {
        if constexpr (std::is_same_v<E, uint8_t> && std::rank_v<M> > 0) {
            std::memcpy(img, &(r.*MP), n);
        } else {
            const E* p = reinterpret_cast<const E*>(&(r.*MP));
            for (size_t i = 0; i < n; ++i) detail::Put<E>(img + i * w, p[i]);
        }
    };
    f.vorgabe = [](R& r, double d, const char*) {
        E* p = reinterpret_cast<E*>(&(r.*MP));
        for (size_t i = 0; i < n; ++i) p[i] = static_cast<E>(d);
    };
    return f;
}

// A text field (char array) of member MP at image offset `off`.
template <auto MP>
    requires(std::is_same_v<std::remove_all_extents_t<typename MemberTraits<decltype(MP)>::Typ>, char>)
Feld<typename MemberTraits<decltype(MP)>::Klasse> F(uint32_t off, const char* def = "")
{
    using R = typename MemberTraits<decltype(MP)>::Klasse;
    using M = typename MemberTraits<decltype(MP)>::Typ;
    using E = std::remove_all_extents_t<M>;
    static_assert(std::is_same_v<E, char> && std::rank_v<M> >= 1, "text fields are char arrays");
    constexpr size_t n = detail::Anzahl<M>();
    constexpr size_t tw = detail::TextBreite<M>();
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(n);
    f.text = def;
    f.lesen = [](R& r, const uint8_t* img) {
        char* p = reinterpret_cast<char*>(&(r.*MP));
        std::memcpy(p, img, n);
        for (size_t i = tw; i <= n; i += tw) p[i - 1] = '\0';
    };
    f.schreiben = [](const R& r, uint8_t* img) { std::memcpy(img, &(r.*MP), n); };
    f.vorgabe = [](R& r, double, const char* t) {
        char* p = reinterpret_cast<char*>(&(r.*MP));
        for (size_t i = 0; i < n; i += tw) SetField(p + i, tw, t ? t : "");
    };
    return f;
}

// Bytes without a member: zeros in the file, ignored on reading.
template <class R> Feld<R> Luecke(uint32_t off, uint32_t width)
{
    Feld<R> f;
    f.offset = off;
    f.width = width;
    return f;
}

// A nested record member (or an array of them) at image offset `off`. The member's
// type M provides `static const image::Layout<M, size>& ImageLayout();`.
template <auto MP>
Feld<typename MemberTraits<decltype(MP)>::Klasse> S(uint32_t off)
{
    using R = typename MemberTraits<decltype(MP)>::Klasse;
    using M = typename MemberTraits<decltype(MP)>::Typ;
    using E = std::remove_all_extents_t<M>;
    constexpr size_t n = detail::Anzahl<M>();
    const size_t w = E::ImageLayout().Groesse;
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(n * w);
    f.lesen = [](R& r, const uint8_t* img) {
        E* p = reinterpret_cast<E*>(&(r.*MP));
        const auto& l = E::ImageLayout();
        for (size_t i = 0; i < n; ++i) l.Lesen(p[i], img + i * l.Groesse);
    };
    f.schreiben = [](const R& r, uint8_t* img) {
        const E* p = reinterpret_cast<const E*>(&(r.*MP));
        const auto& l = E::ImageLayout();
        for (size_t i = 0; i < n; ++i) l.SchreibenOhneLoeschen(p[i], img + i * l.Groesse);
    };
    f.vorgabe = [](R& r, double, const char*) {
        E* p = reinterpret_cast<E*>(&(r.*MP));
        for (size_t i = 0; i < n; ++i) E::ImageLayout().Vorgaben(p[i]);
    };
    return f;
}

// The image of a base class B at the start (or any offset) of a derived record R:
// a layer's image begins with its material's image.
template <class R, class B>
Feld<R> Basis(uint32_t off)
{
    static_assert(std::is_base_of_v<B, R>);
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(B::ImageLayout().Groesse);
    f.lesen = [](R& r, const uint8_t* img) { B::ImageLayout().Lesen(static_cast<B&>(r), img); };
    f.schreiben = [](const R& r, uint8_t* img) { B::ImageLayout().SchreibenOhneLoeschen(static_cast<const B&>(r), img); };
    f.vorgabe = [](R& r, double, const char*) { B::ImageLayout().Vorgaben(static_cast<B&>(r)); };
    return f;
}

template <class R, size_t N> class Layout {
public:
    static constexpr size_t Groesse = N;

    Layout(std::initializer_list<Feld<R>> felder) : felder_(felder) {}

    const std::vector<Feld<R>>& Felder() const { return felder_; }

    // Takes a whole image over into the record.
    void Lesen(R& r, const uint8_t* img) const
    {
        for (const auto& f : felder_)
            if (f.lesen) f.lesen(r, img + f.offset);
    }
    // Writes the whole image; bytes of gaps become zero.
    void Schreiben(const R& r, uint8_t* img) const
    {
        std::memset(img, 0, N);
        SchreibenOhneLoeschen(r, img);
    }
    // Writes the fields over an image that is already cleared (nested records).
    void SchreibenOhneLoeschen(const R& r, uint8_t* img) const
    {
        for (const auto& f : felder_)
            if (f.schreiben) f.schreiben(r, img + f.offset);
    }
    std::array<uint8_t, N> Bild(const R& r) const
    {
        std::array<uint8_t, N> b{};
        Schreiben(r, b.data());
        return b;
    }
    void Vorgaben(R& r) const
    {
        for (const auto& f : felder_)
            if (f.vorgabe) f.vorgabe(r, f.zahl, f.text);
    }
    // Copies every field of the image from one record into another.
    void Kopieren(const R& von, R& nach) const
    {
        std::array<uint8_t, N> b;
        Schreiben(von, b.data());
        Lesen(nach, b.data());
    }

    // Reads one image at the file position: Gelesen, Ende (nothing begins here)
    // or Abgeschnitten (the file ends inside the image; the record is unchanged).
    Lesestatus LesenDatei(R& r, FILE* f) const
    {
        std::array<uint8_t, N> b;
        Lesestatus s = LeseBlock(f, b.data(), N);
        if (s == Lesestatus::Gelesen) Lesen(r, b.data());
        return s;
    }
    bool SchreibenDatei(const R& r, FILE* f) const
    {
        auto b = Bild(r);
        return SchreibeBlock(f, b.data(), N);
    }
    Lesestatus LesenStrom(R& r, std::istream& s) const
    {
        std::array<uint8_t, N> b;
        Lesestatus st = LeseBlock(s, b.data(), N);
        if (st == Lesestatus::Gelesen) Lesen(r, b.data());
        return st;
    }
    bool SchreibenStrom(const R& r, std::ostream& s) const
    {
        auto b = Bild(r);
        return SchreibeBlock(s, b.data(), N);
    }

    // The fields follow each other without gap or overlap and end at the record's size.
    bool Pruefen(std::string* fehler = nullptr) const
    {
        uint32_t pos = 0;
        for (size_t i = 0; i < felder_.size(); ++i) {
            if (felder_[i].offset != pos) {
                if (fehler)
                    *fehler = "field " + std::to_string(i) + " begins at " + std::to_string(felder_[i].offset) +
                              ", expected " + std::to_string(pos);
                return false;
            }
            pos += felder_[i].width;
        }
        if (pos != N) {
            if (fehler) *fehler = "fields end at " + std::to_string(pos) + ", record size " + std::to_string(N);
            return false;
        }
        return true;
    }

private:
    std::vector<Feld<R>> felder_;
};

} // namespace image
