#include "blaetter/TDatenblattEditfeld.h"

#include "core/LayoutRegister.h"

#include <algorithm>

// The fixed part in front of the text.
struct TEditfeldKopf {
    int32_t Reserviert;
    int32_t Texthoehe; // [logical units]
    uint16_t Laenge;   // [bytes]
    static const image::Layout<TEditfeldKopf, 10>& ImageLayout();
};

const image::LayoutVon<TEditfeldKopf>& TEditfeldKopf::ImageLayout()
{
    using R = TEditfeldKopf;
    static constexpr image::Feld<R> felder[] = {image::F<&R::Reserviert>(0, 800), image::F<&R::Texthoehe>(4, 10),
                                                image::F<&R::Laenge>(8, 0)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TEditfeldKopf>();

bool TDatenblattEditfeld::Lesen(FILE* datei)
{
    TEditfeldKopf kopf;
    if (TEditfeldKopf::ImageLayout().LesenDatei(kopf, datei) != image::Lesestatus::Gelesen) return false;
    std::string text(kopf.Laenge, '\0');
    if (image::LeseBlock(datei, text.data(), text.size()) != image::Lesestatus::Gelesen) return false;
    Reserviert = kopf.Reserviert;
    Texthoehe = kopf.Texthoehe;
    Text = std::move(text);
    return true;
}

bool TDatenblattEditfeld::Schreiben(FILE* datei) const
{
    const size_t n = std::min(Text.size(), HoechstLaenge);
    const TEditfeldKopf kopf{Reserviert, Texthoehe, static_cast<uint16_t>(n)};
    return TEditfeldKopf::ImageLayout().SchreibenDatei(kopf, datei) && image::SchreibeBlock(datei, Text.data(), n);
}
