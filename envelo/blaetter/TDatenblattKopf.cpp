#include "blaetter/TDatenblattKopf.h"

#include "core/LayoutRegister.h"

#include <cstring>

const image::LayoutVon<TDatenblattKopf>& TDatenblattKopf::ImageLayout()
{
    using R = TDatenblattKopf;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Firmentext>(0, ""),   image::F<&R::Programmtext>(50, ""), image::F<&R::Versionstext>(80, ""),
        image::F<&R::Dateiart>(90, 0),     image::F<&R::Revision>(94, 3),      image::F<&R::Anzahl>(98, 0),
        image::F<&R::Reserviert>(102, 0)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TDatenblattKopf>();

TDatenblattKopf::TDatenblattKopf(int art)
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Firmentext, Firma);
    image::SetField(Programmtext, Programm);
    image::SetField(Versionstext, Version);
    Dateiart = art;
    Revision = AktuelleRevision;
}

void TDatenblattKopf::Aktualisieren()
{
    image::SetField(Versionstext, Version);
    Revision = AktuelleRevision;
}

int TDatenblattKopf::Lesen(FILE* datei, int erwarteteArt)
{
    if (ImageLayout().LesenDatei(*this, datei) != image::Lesestatus::Gelesen) return NichtGelesen;
    if (std::memcmp(Firmentext, Firma, FirmaVergleich) != 0) return 0;
    if (std::memcmp(Programmtext, Programm, ProgrammVergleich) != 0) return 0;
    if (Dateiart != erwarteteArt) return 0;
    return Revision >= 1 && Revision <= AktuelleRevision ? Revision : 0;
}

bool TDatenblattKopf::Schreiben(FILE* datei) const { return ImageLayout().SchreibenDatei(*this, datei); }
