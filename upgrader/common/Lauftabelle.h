#pragma once
// upgrade::Lauf, upgrade::Lauftabelle, upgrade::Uebertragen: how a version step carries an
// old record into a newer one, as a table of runs of bytes from the old image into the
// new one. The new record is written to its image, the runs are copied over it and the
// image is read back, so every field that no run reaches keeps the value that the new
// record held (for a freshly constructed record: its constructor's value). Lists and
// objects outside the images are left to the step.
//
// The compiler checks a table where it is declared: every run lies inside both images and
// the runs follow each other in the new image without overlapping.

#include "core/Bildraum.h"
#include "core/ImageLayout.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace upgrade {

enum class LaufArt : uint8_t {
    Bytes, // copied unchanged
    Text   // a text: its characters up to the terminator, at most laenge - 1 of them, then a terminator
};

struct Lauf {
    uint32_t alt = 0;    // offset in the old image
    uint32_t neu = 0;    // offset in the new image
    uint32_t laenge = 0; // bytes
    LaufArt art = LaufArt::Bytes;
    uint32_t breite = 0; // texts: the width of each text of the run (0: one text of laenge bytes)
};

// A run of texts of `breite` bytes each (one text when breite is 0); each always ends
// within its field in the new image.
constexpr Lauf T(uint32_t alt, uint32_t neu, uint32_t laenge, uint32_t breite = 0)
{
    return {alt, neu, laenge, LaufArt::Text, breite ? breite : laenge};
}
// A run of bytes.
constexpr Lauf B(uint32_t alt, uint32_t neu, uint32_t laenge) { return {alt, neu, laenge, LaufArt::Bytes, 0}; }

namespace detail {
// Being no constant expression, a call makes an unsound table fail to compile.
inline void LauftabelleUngueltig(size_t) {}
} // namespace detail

template <size_t AltN, size_t NeuN> class Lauftabelle {
public:
    static constexpr size_t AltGroesse = AltN;
    static constexpr size_t NeuGroesse = NeuN;

    template <size_t K> consteval Lauftabelle(const Lauf (&laeufe)[K]) : laeufe_(laeufe, K)
    {
        uint32_t frei = 0;
        for (size_t i = 0; i < K; ++i) {
            const Lauf& l = laeufe[i];
            if (l.laenge == 0 || l.alt + l.laenge > AltN || l.neu + l.laenge > NeuN || l.neu < frei ||
                (l.art == LaufArt::Text && (l.breite == 0 || l.laenge % l.breite != 0)))
                detail::LauftabelleUngueltig(i);
            frei = l.neu + l.laenge;
        }
    }

    std::span<const Lauf> Laeufe() const { return laeufe_; }

    void Kopieren(const uint8_t* alt, uint8_t* neu) const
    {
        for (const Lauf& l : laeufe_) {
            if (l.art == LaufArt::Bytes) {
                std::memcpy(neu + l.neu, alt + l.alt, l.laenge);
            } else {
                for (uint32_t t = 0; t < l.laenge; t += l.breite) {
                    const auto* von = reinterpret_cast<const char*>(alt + l.alt + t);
                    const size_t n = ::strnlen(von, l.breite - 1);
                    std::memcpy(neu + l.neu + t, von, n);
                    neu[l.neu + t + n] = 0;
                }
            }
        }
    }

private:
    std::span<const Lauf> laeufe_;
};

template <class A, class N>
using LauftabelleVon = Lauftabelle<image::LayoutVon<A>::Groesse, image::LayoutVon<N>::Groesse>;

// Carries the old record into the new one by the table (see above); `nachher` then works
// on the new image at its offsets, given the old one (code maps, set bytes), before the
// new record reads it.
template <class A, class N, class Nachher>
void Uebertragen(const A& alt, N& neu, const LauftabelleVon<A, N>& tabelle, Nachher nachher)
{
    image::TBildraum altBild(image::LayoutVon<A>::Groesse);
    image::TBildraum neuBild(image::LayoutVon<N>::Groesse);
    A::ImageLayout().Schreiben(alt, altBild.data());
    N::ImageLayout().Schreiben(neu, neuBild.data());
    tabelle.Kopieren(altBild.data(), neuBild.data());
    nachher(neuBild.data(), static_cast<const uint8_t*>(altBild.data()));
    N::ImageLayout().Lesen(neu, neuBild.data());
}

template <class A, class N> void Uebertragen(const A& alt, N& neu, const LauftabelleVon<A, N>& tabelle)
{
    Uebertragen(alt, neu, tabelle, [](uint8_t*, const uint8_t*) {});
}

} // namespace upgrade
