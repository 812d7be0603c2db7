#pragma once
// A record's file image declared once as a table of fields (image::Feld, image::Layout,
// image::LayoutVon). The reader, the writer, the defaults and the byte-exact copy all
// come from that table, and the compiler checks it where it is declared.
//
//   struct TBeispiel {
//       int16_t Nummer; char Name[30]; double Werte[3]; uint8_t Reserve[4];
//       static const image::Layout<TBeispiel, 44>& ImageLayout();   // the size, written once
//   };
//   const image::LayoutVon<TBeispiel>& TBeispiel::ImageLayout()
//   {
//       using R = TBeispiel;
//       static constexpr image::Feld<R> felder[] = {
//           image::F<&R::Nummer>(0, -1),
//           image::F<&R::Name>(2, "unbenannt"),
//           image::F<&R::Werte>(32),
//           image::F<&R::Reserve>(40)};                // 56 instead of 44: does not compile
//       static constexpr image::LayoutVon<R> layout{felder};
//       return layout;
//   }
//
// Members may be scalars (int8..int64, uint8..uint64, float, double, bool as one byte)
// or arrays of them in one or more dimensions; char arrays are texts whose innermost
// dimension is the field width (terminated on reading), uint8_t arrays are raw bytes.
// S<&R::member>() embeds a nested record, Basis<R, B>() the image of a base class.
// Luecke() declares bytes with no member (stale pointers of the original images):
// written as zeros, ignored on reading. Every field knows its member's name, for
// diagnostics and for carrying an old layout over into a new one member by member.
//
// Neighbouring versions of a record that share a run of fields keep those members in a
// base struct G and those fields in one block, a function template over the record:
// F<&G::member, R>(offset) is the field of a member of G in the table of R, and
// Verketten(block<R>(), std::array{...}) joins the blocks and the record's own fields
// into one table, checked by the compiler like any other.

#include "core/ByteImage.h"
#include "core/RecordIO.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace image {

template <class T> struct MemberTraits;
template <class C, class M> struct MemberTraits<M C::*> {
    using Klasse = C;
    using Typ = M;
};

// What a field holds: numbers, a text, raw bytes, a nested record, a base image or a gap.
enum class FeldArt : uint8_t { Zahl, Text, Bytes, Satz, Basis, Luecke };

// How the elements of a member go between record and image, one set of functions for each
// element type, shared by every member of that type in every record: `glied` is the
// member's first element, `breite` the field's width in the image and `element` that of
// one text (texts only).
struct Umsetzung {
    void (*lesen)(void* glied, const uint8_t* img, uint32_t breite, uint32_t element);
    void (*schreiben)(const void* glied, uint8_t* img, uint32_t breite, uint32_t element);
    void (*vorgabe)(void* glied, uint32_t breite, uint32_t element, double zahl, const char* text);
};

template <class R> struct Feld {
    uint32_t offset = 0;
    uint32_t width = 0;
    uint32_t element = 0; // width of one number or one text of the field; 0: the field is one piece
    // Where the member lies: ort(record, glied) is the address of its first element, glied
    // the member pointer that ort was made for (one ort for each record and member type).
    void* (*ort)(R*, const void*) = nullptr;
    const void* glied = nullptr;
    const Umsetzung* umsetzung = nullptr; // nullptr: a gap
    double zahl = 0;            // default of numeric fields (every element)
    const char* text = nullptr; // default of text fields (every element)
    std::string_view name;      // the member's name ("" for a gap)
    FeldArt art = FeldArt::Luecke;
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

// The text after "key = " up to the next ';' or ']' of a function signature: the
// template argument as the compiler spells it (g++ and clang agree on this form).
constexpr std::string_view Argument(std::string_view signatur, std::string_view key)
{
    size_t a = signatur.find(key);
    if (a == std::string_view::npos) return {};
    a += key.size();
    size_t e = signatur.find_first_of(";]", a);
    return signatur.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
}

// The member's name in the signature of F<MP, R> (`sig`, the compiler's spelling of the
// function with its template arguments): what follows the last "::" of the argument MP,
// which ends at the first ';', ',' or ']' outside angle brackets and parentheses.
constexpr std::string_view GliedName(std::string_view sig)
{
    size_t a = sig.find("MP = ");
    if (a == std::string_view::npos) return {};
    a += 5;
    size_t name = a;
    int tiefe = 0;
    for (size_t i = a; i < sig.size(); ++i) {
        const char c = sig[i];
        if (c == '<' || c == '(') ++tiefe;
        else if (c == '>' || c == ')') --tiefe;
        else if (tiefe == 0 && (c == ';' || c == ',' || c == ']')) return sig.substr(name, i - name);
        else if (tiefe == 0 && c == ':' && i + 1 < sig.size() && sig[i + 1] == ':') name = i + 2;
    }
    return sig.substr(name);
}

template <class T> consteval std::string_view TypName() { return Argument(__PRETTY_FUNCTION__, "T = "); }

template <class M> constexpr size_t Anzahl() { return sizeof(M) / sizeof(std::remove_all_extents_t<M>); }

// Innermost dimension of a char array: the width of one text.
template <class M> constexpr size_t TextBreite()
{
    if constexpr (std::rank_v<M> == 0) return 1;
    else return std::extent_v<M, std::rank_v<M> - 1>;
}

} // namespace detail

template <class R, size_t N> class Layout;

// The layout type of a record with `static const image::Layout<R, N>& ImageLayout();`,
// so that the size is written once, in the record's declaration.
template <class R> using LayoutVon = std::remove_cvref_t<decltype(R::ImageLayout())>;

namespace detail {

// The member pointer of a field, as a pointer to a member of the table's record R, kept in
// a constant that the field points to.
template <auto MP, class R> inline constexpr typename MemberTraits<decltype(MP)>::Typ R::* Glied = MP;

// The first element of a member, of an array in any number of dimensions.
template <class M> constexpr auto* Anfang(M& m)
{
    if constexpr (std::is_array_v<M>) return Anfang(m[0]);
    else return &m;
}

// The first element of the member of type M that `glied` (a Glied<MP, R>) points to.
template <class R, class M> void* Ort(R* r, const void* glied)
{
    return Anfang(r->*(*static_cast<M R::* const*>(glied)));
}

// The base image B of a record R.
template <class R, class B> void* BasisOrt(R* r, const void*) { return static_cast<B*>(r); }

template <class E> struct Zahlen {
    static constexpr uint32_t w = static_cast<uint32_t>(ElementBreite<E>());
    // On a little-endian machine a number's image is its bytes in memory, so the elements
    // of a field go over in one piece. A flag's does not: its byte reads as 0 or 1.
    static constexpr bool roh = std::endian::native == std::endian::little && !std::is_same_v<E, bool>;
    static void Lesen(void* glied, const uint8_t* img, uint32_t breite, uint32_t)
    {
        if constexpr (roh) {
            std::memcpy(glied, img, breite);
        } else {
            E* p = static_cast<E*>(glied);
            for (uint32_t i = 0, n = breite / w; i < n; ++i) p[i] = Get<E>(img + i * w);
        }
    }
    static void Schreiben(const void* glied, uint8_t* img, uint32_t breite, uint32_t)
    {
        if constexpr (roh) {
            std::memcpy(img, glied, breite);
        } else {
            const E* p = static_cast<const E*>(glied);
            for (uint32_t i = 0, n = breite / w; i < n; ++i) Put<E>(img + i * w, p[i]);
        }
    }
    // Bytes and the default 0 (+0.0: all its bits are 0, as are those of 0 in every number
    // type) are set in one piece; most fields of the large records take one or the other.
    static void Vorgabe(void* glied, uint32_t breite, uint32_t, double d, const char*)
    {
        E* p = static_cast<E*>(glied);
        if constexpr (sizeof(E) == 1 && !std::is_same_v<E, bool>) {
            std::memset(p, static_cast<unsigned char>(static_cast<E>(d)), breite);
        } else {
            if (std::bit_cast<uint64_t>(d) == 0) std::memset(p, 0, breite);
            else
                for (uint32_t i = 0, n = breite / w; i < n; ++i) p[i] = static_cast<E>(d);
        }
    }
};
template <class E> inline constexpr Umsetzung zahlen{&Zahlen<E>::Lesen, &Zahlen<E>::Schreiben, &Zahlen<E>::Vorgabe};

// Raw bytes (uint8_t arrays): copied as they are.
inline void BytesLesen(void* glied, const uint8_t* img, uint32_t breite, uint32_t) { std::memcpy(glied, img, breite); }
inline void BytesSchreiben(const void* glied, uint8_t* img, uint32_t breite, uint32_t) { std::memcpy(img, glied, breite); }
inline constexpr Umsetzung bytes{&BytesLesen, &BytesSchreiben, &Zahlen<uint8_t>::Vorgabe};

// Texts of `element` bytes each: every one terminated on reading.
inline void TexteLesen(void* glied, const uint8_t* img, uint32_t breite, uint32_t element)
{
    char* p = static_cast<char*>(glied);
    std::memcpy(p, img, breite);
    for (uint32_t i = element; i <= breite; i += element) p[i - 1] = '\0';
}
inline void TexteVorgabe(void* glied, uint32_t breite, uint32_t element, double, const char* t)
{
    char* p = static_cast<char*>(glied);
    for (uint32_t i = 0; i < breite; i += element) SetField(p + i, element, t ? t : "");
}
inline constexpr Umsetzung texte{&TexteLesen, &BytesSchreiben, &TexteVorgabe};

// Nested records (and base images) of type E, each through its own layout.
template <class E> struct Saetze {
    static constexpr uint32_t w = static_cast<uint32_t>(LayoutVon<E>::Groesse);
    static void Lesen(void* glied, const uint8_t* img, uint32_t breite, uint32_t)
    {
        E* p = static_cast<E*>(glied);
        const auto& l = E::ImageLayout();
        for (uint32_t i = 0, n = breite / w; i < n; ++i) l.Lesen(p[i], img + i * w);
    }
    static void Schreiben(const void* glied, uint8_t* img, uint32_t breite, uint32_t)
    {
        const E* p = static_cast<const E*>(glied);
        const auto& l = E::ImageLayout();
        for (uint32_t i = 0, n = breite / w; i < n; ++i) l.SchreibenOhneLoeschen(p[i], img + i * w);
    }
    static void Vorgabe(void* glied, uint32_t breite, uint32_t, double, const char*)
    {
        E* p = static_cast<E*>(glied);
        const auto& l = E::ImageLayout();
        for (uint32_t i = 0, n = breite / w; i < n; ++i) l.Vorgaben(p[i]);
    }
};
template <class E> inline constexpr Umsetzung saetze{&Saetze<E>::Lesen, &Saetze<E>::Schreiben, &Saetze<E>::Vorgabe};

} // namespace detail

// A field of member MP at image offset `off`; `def` is the default of every element.
// R, the record of the table, is the member's class or one derived from it.
template <auto MP, class R = typename MemberTraits<decltype(MP)>::Klasse>
    requires(!std::is_same_v<std::remove_all_extents_t<typename MemberTraits<decltype(MP)>::Typ>, char>)
constexpr Feld<R> F(uint32_t off, double def = 0)
{
    static_assert(std::is_base_of_v<typename MemberTraits<decltype(MP)>::Klasse, R>);
    using M = typename MemberTraits<decltype(MP)>::Typ;
    using E = std::remove_all_extents_t<M>;
    static_assert(!std::is_same_v<E, char>, "text fields take a text default");
    constexpr size_t n = detail::Anzahl<M>();
    constexpr size_t w = detail::ElementBreite<E>();
    constexpr bool bytes = std::is_same_v<E, uint8_t> && std::rank_v<M> > 0;
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(n * w);
    f.element = static_cast<uint32_t>(w);
    f.zahl = def;
    f.name = detail::GliedName(__PRETTY_FUNCTION__);
    f.art = bytes ? FeldArt::Bytes : FeldArt::Zahl;
    f.ort = &detail::Ort<R, M>;
    f.glied = &detail::Glied<MP, R>;
    if constexpr (bytes) f.umsetzung = &detail::bytes;
    else f.umsetzung = &detail::zahlen<E>;
    return f;
}

// A text field (char array) of member MP at image offset `off`.
template <auto MP, class R = typename MemberTraits<decltype(MP)>::Klasse>
    requires(std::is_same_v<std::remove_all_extents_t<typename MemberTraits<decltype(MP)>::Typ>, char>)
constexpr Feld<R> F(uint32_t off, const char* def = "")
{
    static_assert(std::is_base_of_v<typename MemberTraits<decltype(MP)>::Klasse, R>);
    using M = typename MemberTraits<decltype(MP)>::Typ;
    using E = std::remove_all_extents_t<M>;
    static_assert(std::is_same_v<E, char> && std::rank_v<M> >= 1, "text fields are char arrays");
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(detail::Anzahl<M>());
    f.element = static_cast<uint32_t>(detail::TextBreite<M>());
    f.text = def;
    f.name = detail::GliedName(__PRETTY_FUNCTION__);
    f.art = FeldArt::Text;
    f.ort = &detail::Ort<R, M>;
    f.glied = &detail::Glied<MP, R>;
    f.umsetzung = &detail::texte;
    return f;
}

// Bytes without a member: zeros in the file, ignored on reading.
template <class R> constexpr Feld<R> Luecke(uint32_t off, uint32_t width)
{
    Feld<R> f;
    f.offset = off;
    f.width = width;
    return f;
}

// A nested record member (or an array of them) at image offset `off`.
template <auto MP, class R = typename MemberTraits<decltype(MP)>::Klasse> constexpr Feld<R> S(uint32_t off)
{
    static_assert(std::is_base_of_v<typename MemberTraits<decltype(MP)>::Klasse, R>);
    using M = typename MemberTraits<decltype(MP)>::Typ;
    using E = std::remove_all_extents_t<M>;
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(detail::Anzahl<M>() * LayoutVon<E>::Groesse);
    f.name = detail::GliedName(__PRETTY_FUNCTION__);
    f.art = FeldArt::Satz;
    f.ort = &detail::Ort<R, M>;
    f.glied = &detail::Glied<MP, R>;
    f.umsetzung = &detail::saetze<E>;
    return f;
}

// The image of a base class B at the start (or any offset) of a derived record R:
// a layer's image begins with its material's image.
template <class R, class B>
constexpr Feld<R> Basis(uint32_t off)
{
    static_assert(std::is_base_of_v<B, R>);
    Feld<R> f;
    f.offset = off;
    f.width = static_cast<uint32_t>(LayoutVon<B>::Groesse);
    f.name = detail::TypName<B>();
    f.art = FeldArt::Basis;
    f.ort = &detail::BasisOrt<R, B>;
    f.umsetzung = &detail::saetze<B>;
    return f;
}

// The fields of the blocks one after another, as one table.
template <class R, size_t... K> consteval std::array<Feld<R>, (K + ...)> Verketten(const std::array<Feld<R>, K>&... bloecke)
{
    std::array<Feld<R>, (K + ...)> felder{};
    size_t i = 0;
    auto anhaengen = [&](const auto& block) {
        for (const auto& f : block) felder[i++] = f;
    };
    (anhaengen(bloecke), ...);
    return felder;
}

// Index of the first field that does not begin where the one before ends, the number
// of fields when they end anywhere but at `groesse`, and -1 for a sound table.
template <class R> constexpr long ErsterFehler(std::span<const Feld<R>> felder, size_t groesse)
{
    uint32_t pos = 0;
    for (size_t i = 0; i < felder.size(); ++i) {
        if (felder[i].offset != pos) return static_cast<long>(i);
        pos += felder[i].width;
    }
    return pos == groesse ? -1 : static_cast<long>(felder.size());
}

namespace detail {
// Called only when a table checked at compile time is not contiguous or does not end at
// the record's size: being no constant expression, it makes the declaration fail to compile.
inline void FeldtabelleNichtLueckenlosOderFalscheGroesse(long) {}
} // namespace detail

namespace detail {
// Where a field lies in the image, whatever the record.
struct Lage {
    uint32_t offset = 0;
    uint32_t width = 0;
    std::string_view name;
};
template <class R> Lage LageVon(const void* felder, size_t i)
{
    const Feld<R>& f = static_cast<const Feld<R>*>(felder)[i];
    return {f.offset, f.width, f.name};
}
// Layout::Pruefen for every record alike, the fields read through `lage`: compiled once
// instead of once for each record, with the record's table unrolled into it.
bool LagenPruefen(std::string_view satz, size_t groesse, size_t anzahl, Lage (*lage)(const void*, size_t),
                  const void* felder, std::string* fehler);
} // namespace detail

// For tables built on purpose at run time (tests of the diagnostics).
struct UngeprueftTag {};
inline constexpr UngeprueftTag ungeprueft{};

template <class R, size_t N> class Layout {
public:
    static constexpr size_t Groesse = N;

    // The table of a record: contiguous from 0 to N, checked by the compiler.
    template <size_t K> consteval Layout(const Feld<R> (&felder)[K]) : felder_(felder, K)
    {
        if (long i = ErsterFehler<R>(felder_, N); i >= 0) detail::FeldtabelleNichtLueckenlosOderFalscheGroesse(i);
    }
    template <size_t K> consteval Layout(const std::array<Feld<R>, K>& felder) : felder_(felder.data(), K)
    {
        if (long i = ErsterFehler<R>(felder_, N); i >= 0) detail::FeldtabelleNichtLueckenlosOderFalscheGroesse(i);
    }
    Layout(UngeprueftTag, std::span<const Feld<R>> felder) : felder_(felder) {}

    std::span<const Feld<R>> Felder() const { return felder_; }
    // The field of a member by its name, or nullptr.
    const Feld<R>* FeldNamens(std::string_view name) const
    {
        for (const auto& f : felder_)
            if (f.name == name && f.art != FeldArt::Luecke) return &f;
        return nullptr;
    }

    // Takes a whole image over into the record.
    void Lesen(R& r, const uint8_t* img) const
    {
        for (const auto& f : felder_)
            if (f.umsetzung) f.umsetzung->lesen(f.ort(&r, f.glied), img + f.offset, f.width, f.element);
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
        // ort only forms the member's address; nothing of r is changed.
        R* q = const_cast<R*>(&r);
        for (const auto& f : felder_)
            if (f.umsetzung) f.umsetzung->schreiben(f.ort(q, f.glied), img + f.offset, f.width, f.element);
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
            if (f.umsetzung) f.umsetzung->vorgabe(f.ort(&r, f.glied), f.width, f.element, f.zahl, f.text);
    }
    // The defaults of the record's own fields: a constructor whose nested records and
    // base have set their defaults already (by their own constructors) sets the rest.
    void EigeneVorgaben(R& r) const
    {
        for (const auto& f : felder_)
            if (f.umsetzung && f.art != FeldArt::Satz && f.art != FeldArt::Basis)
                f.umsetzung->vorgabe(f.ort(&r, f.glied), f.width, f.element, f.zahl, f.text);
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
    [[nodiscard]] Lesestatus LesenDatei(R& r, FILE* f) const
    {
        std::array<uint8_t, N> b;
        Lesestatus s = LeseBlock(f, b.data(), N);
        if (s == Lesestatus::Gelesen) Lesen(r, b.data());
        return s;
    }
    [[nodiscard]] bool SchreibenDatei(const R& r, FILE* f) const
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

    // The fields follow each other without gap or overlap and end at the record's size;
    // the message names the record and the field.
    bool Pruefen(std::string* fehler = nullptr) const
    {
        return detail::LagenPruefen(detail::TypName<R>(), N, felder_.size(), &detail::LageVon<R>, felder_.data(), fehler);
    }

private:
    std::span<const Feld<R>> felder_;
};

} // namespace image
