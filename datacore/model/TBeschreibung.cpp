#include "model/TBeschreibung.h"

#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"

#include "win/FileHelpers.h"
#include "records/TDateiKopf.h"
#include "TeilBild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

const image::LayoutVon<TBeschreibung>& TBeschreibung::ImageLayout()
{
    static constexpr image::Feld<TBeschreibung> felder[] = {
        image::F<&TBeschreibung::Spalte1>(0, ""),        image::F<&TBeschreibung::Freitext>(1250, ""),
        image::F<&TBeschreibung::Jahr>(3298, 2000),      image::F<&TBeschreibung::Einstellung1>(3300, 1),
        image::F<&TBeschreibung::Einstellung2>(3302, 1), image::F<&TBeschreibung::Spalte2>(3304, ""),
        image::F<&TBeschreibung::Spalte3>(4554, ""),     image::F<&TBeschreibung::Text260>(5804, ""),
    };
    static constexpr image::LayoutVon<TBeschreibung> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBeschreibung>();

TBeschreibung::TBeschreibung()
{
    std::memset(this, 0, sizeof(*this));
    ImageLayout().Vorgaben(*this);
}

TDateiErgebnis TBeschreibung::Oeffnen(const char* path)
{
    const TDateiHandle f(path, "rb");
    if (!f) return DateiNichtGelesen;
    TDateiKopf kopf;
    if (kopf.Lesen(f, 20, 0) != TDateiKopf::Angenommen) return DateiNichtGelesen;
    // A file that ends early leaves the defaults, not the old texts, for the part it lacks.
    static_cast<void>(LesenMitVorgaben(f, ImageLayout(), *this, path, "Projektbeschreibung"));
    return DateiGelesen;
}

TSpeicherergebnis TBeschreibung::Speichern(const char* path) const
{
    if (!path) return DateiNichtGeschrieben;
    TDateiKopf kopf;
    kopf.Dateityp = 20;
    image::SetField(kopf.Versionstext, "5.00");
    const bool ok =
        AtomicSave(path, [&](FILE* f) { return kopf.Schreiben(f) == 1 && ImageLayout().SchreibenDatei(*this, f); });
    return ok ? DateiGeschrieben : DateiNichtGeschrieben;
}

namespace {

const int vorMonat[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
const char* const monate[12] = {". Januar", ". Februar", ". M\xE4rz",  ". April",     ". Mai",      ". Juni",
                                ". Juli",   ". August",  ". September", ". Oktober", ". November", ". Dezember"};

// The month of d = day + 1: the first whose upper bound d does not exceed; December takes the rest.
int Monat(int d)
{
    for (int m = 0; m < 11; ++m)
        if (d <= vorMonat[m + 1]) return m;
    return 11;
}

// A day computed from a damaged file's climate may be anything: it is held within a range
// whose text fits the date's field before the cast (not a number: day 0).
int TagEinsBasiert(double tag)
{
    const double d = std::trunc(tag + 1.0);
    return d == d ? static_cast<int>(std::clamp(d, -100000.0, 100000.0)) : 0;
}

} // namespace

int TagImMonat(double tag)
{
    int d = TagEinsBasiert(tag);
    return d - vorMonat[Monat(d)];
}

void DatumstextAusTagDesJahres(double tag, char* ziel)
{
    int d = TagEinsBasiert(tag);
    std::snprintf(ziel, 16, "%d%s", d - vorMonat[Monat(d)], monate[Monat(d)]);
}
