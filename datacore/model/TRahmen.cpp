/*
 * Moves a frame record between memory, its packed file image and copies, all through one field
 * table, so a field missing from that table is neither stored nor copied. The only calculation
 * classifies U_fBW; it reads that value as it stands and has to be run again after U_fBW changes.
 */
#include "model/TRahmen.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"

const image::LayoutVon<TRahmen>& TRahmen::ImageLayout()
{
    using R = TRahmen;
    // Each entry gives a byte offset and, where present, the default that the constructor sets.
    // The offsets are the file format: moving one makes existing records unreadable.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Rahmenmaterialgruppe>(42),
        image::F<&R::U_f>(44, 0.8),
        image::F<&R::Rahmenart>(52, RahmenHolzKunststoff),
        image::F<&R::U_fBWausU_f>(54),
        image::F<&R::Abstandhalter>(55),
        image::F<&R::U_fBW>(56, 0.8),
        image::F<&R::U_fGruppe>(64),
        image::F<&R::U_fGruppeWahl>(66),
        image::F<&R::U_fKlasse>(68),
        image::F<&R::Beschreibungstext>(70, ""),
        image::F<&R::Herstellerzeilen>(570, ""),
        image::F<&R::Jahr>(795),
        image::F<&R::Monat>(797),
        image::F<&R::Reserve1>(799),
        image::F<&R::Reserve2>(803),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TRahmen>();

TRahmen::TRahmen() { ImageLayout().Vorgaben(*this); }

TRahmen::TRahmen(const TRahmen& o) { ImageLayout().Kopieren(o, *this); }

TRahmen& TRahmen::operator=(const TRahmen& o)
{
    if (this != &o) ImageLayout().Kopieren(o, *this);
    return *this;
}

image::Lesestatus TRahmen::Oeffnen(FILE* file) { return ImageLayout().LesenDatei(*this, file); }

int TRahmen::Speichern(FILE* file) const { return ImageLayout().SchreibenDatei(*this, file) ? 1 : 0; }

int TRahmen::Speicherbedarf() const
{
    return static_cast<int>(image::SpeicherProdukt(image::LayoutVon<TRahmen>::Groesse + 2));
}

void TRahmen::WerteNachEingabeSetzen()
{
    // Upper bounds of the classes [W/(m2 K)]; a value above a bound belongs to the next row,
    // above the last one to the last classes (8 and 10).
    struct Klasse {
        double bis;
        int16_t gruppe;
        int16_t klasse;
    };
    // Rows must stay in ascending order because the first bound that is not exceeded wins. U_fBW =
    // 1.3 fails 1.2 and stops at 1.4, giving group 1 and class 3; exactly 1.2 still gives class 2.
    static constexpr Klasse kKlassen[] = {
        {0.8, 0, 0}, {1.0, 0, 1}, {1.2, 1, 2}, {1.4, 1, 3}, {1.8, 2, 4},
        {2.2, 3, 5}, {2.6, 4, 6}, {3.0, 5, 7}, {3.4, 6, 8}, {3.8, 7, 9},
    };
    U_fGruppe = 8;
    U_fKlasse = 10;
    for (const Klasse& k : kKlassen) {
        if (U_fBW <= k.bis) {
            U_fGruppe = k.gruppe;
            U_fKlasse = k.klasse;
            break;
        }
    }
}
