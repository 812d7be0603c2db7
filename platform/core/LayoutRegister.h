#pragma once
// The register of every record layout in the process (image::LayoutEintrag, image::Layouts,
// image::Registrieren): each record's source enters its layout once, and one test walks
// them all, so that a new record or an old version's layout is checked without a test of its own.

#include "core/ImageLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace image {

struct LayoutEintrag {
    std::string_view satz; // the record type's name
    size_t groesse = 0;    // image size [bytes]
    size_t felder = 0;     // number of fields
    bool (*pruefen)(std::string* fehler) = nullptr;
    // Defaults written, read into a fresh record and written again give the same bytes.
    bool (*rundreise)(std::string* fehler) = nullptr;
};

// Enters a layout; returns true so that a source can enter it from a static initialiser.
bool Eintragen(const LayoutEintrag& eintrag);
const std::vector<LayoutEintrag>& Layouts();

namespace detail {
// The message of a round trip that changed byte `byte` of the image.
std::string RundreiseFehler(std::string_view satz, size_t byte, size_t anzahl, Lage (*lage)(const void*, size_t),
                            const void* felder);
} // namespace detail

template <class R> bool RundreiseDerVorgaben(std::string* fehler)
{
    const auto& l = R::ImageLayout();
    auto a = std::make_unique<R>();
    l.Vorgaben(*a);
    auto bild = l.Bild(*a);
    auto b = std::make_unique<R>();
    l.Lesen(*b, bild.data());
    if (l.Bild(*b) == bild) return true;
    if (fehler) {
        auto zweites = l.Bild(*b);
        size_t i = 0;
        while (i < bild.size() && bild[i] == zweites[i]) ++i;
        *fehler = detail::RundreiseFehler(detail::TypName<R>(), i, l.Felder().size(), &detail::LageVon<R>,
                                          l.Felder().data());
    }
    return false;
}

// Enters the layout of R, a record with `static const image::Layout<R, N>& ImageLayout();`,
// under its type's name, or under `satz` (an instance of a record template is known by its alias).
template <class R> bool Registrieren(std::string_view satz)
{
    return Eintragen({satz, LayoutVon<R>::Groesse, R::ImageLayout().Felder().size(),
                      [](std::string* f) { return R::ImageLayout().Pruefen(f); }, &RundreiseDerVorgaben<R>});
}
template <class R> bool Registrieren() { return Registrieren<R>(detail::TypName<R>()); }

} // namespace image
