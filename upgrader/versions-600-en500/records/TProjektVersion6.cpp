/*
 * Defines the byte images, defaults and reading of a "6.00" project file, from small value records
 * up to the whole project. Location, fuel, heating, hot water and consumption each have a layout
 * of their own, and the project embeds these records at fixed offsets, with the fuel nested inside
 * the heating. Constructors fill their object from its layout; the project and the whole project
 * then set a few values that need code. Reading is passed on to templates that get the concrete
 * class as their parameter. Apart from that, the one calculation here is the heating price.
 */
#include "upgrader/versions-600-en500/records/TProjektVersion6.h"

#include "core/LayoutRegister.h"

#include <cstring>

// ---------------------------------------------------------------- value classes

const image::LayoutVon<TOrt>& TOrt::ImageLayout()
{
    using R = TOrt;
    // The sizes add up to the 50 bytes of the record: 40 for the name, 8 for the double, 2 for the
    // int16_t. The hex escape in the default name ends by itself because the following r is not a
    // hex digit; a letter from a to f there would be taken into the escape.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, "Nach W\xe4rmeschutzverordnung"), // Windows-1252, as the file holds it
        image::F<&R::Wert40>(40, 3500.0),
        image::F<&R::Wert48>(48, 1),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TOrt::TOrt() { ImageLayout().Vorgaben(*this); }

// strncmp stops at a terminator or at the end of the field, so a name that fills the 40 bytes
// without a terminator is still compared within bounds. The other values do not count: two
// locations with one name are equal even if their numbers differ.
bool TOrt::operator==(const TOrt& o) const { return std::strncmp(Name, o.Name, sizeof Name) == 0; }
// The order is by byte value, not by alphabet: strncmp compares as unsigned char, so \xe4 sorts
// after z, and capitals sort before small letters.
bool TOrt::operator<(const TOrt& o) const { return std::strncmp(Name, o.Name, sizeof Name) < 0; }

const image::LayoutVon<TBrennstoff>& TBrennstoff::ImageLayout()
{
    using R = TBrennstoff;
    // Einheit takes 15 bytes from 56, which puts the double Preis at the odd offset 71. Preis has
    // no default of its own, unlike the two heating values.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, "Heiz\xf6l EL"),
        image::F<&R::Heizwert>(40, 9.0),
        image::F<&R::HeizwertBrennwert>(48, 11.0),
        image::F<&R::Einheit>(56, "Liter"),
        image::F<&R::Preis>(71),
        image::F<&R::Wert79>(79, 0.27),
        image::F<&R::Wert87>(87, 1),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TBrennstoff::TBrennstoff() { ImageLayout().Vorgaben(*this); }

bool TBrennstoff::operator==(const TBrennstoff& o) const { return std::strncmp(Name, o.Name, sizeof Name) == 0; }
bool TBrennstoff::operator<(const TBrennstoff& o) const { return std::strncmp(Name, o.Name, sizeof Name) < 0; }

const image::LayoutVon<THeizsystem>& THeizsystem::ImageLayout()
{
    using R = THeizsystem;
    // The fuel is embedded as a record of 89 bytes from 60, so the heating's own Preis follows at
    // 149 and the image ends at 157. A change to the size of TBrennstoff moves this offset and the
    // project offsets behind the heating.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, "Standardheizung"),
        image::F<&R::Auswahl>(50, 1),
        image::F<&R::Wirkungsgrad>(52, 90.0),
        image::S<&R::Brennstoff>(60),
        image::F<&R::Preis>(149),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

THeizsystem::THeizsystem() { ImageLayout().Vorgaben(*this); }

void THeizsystem::PreisBerechnen()
{
    // With the defaults, Auswahl 1 picks Heizwert 9.0. A fuel price of 0.81 then gives 0.81 / 9 =
    // 0.09, and at 90 percent efficiency 0.09 / 90 * 100 = 0.1.
    const double wert = Auswahl != 0 ? Brennstoff.Heizwert : Brennstoff.HeizwertBrennwert;
    // Both divisors are tested before the division, so zero, negative and NaN values lead to
    // 100000. The result is stored, not tracked: after a change to the fuel, the selector or the
    // efficiency, Preis stays as it was until the next call.
    Preis = wert > 0.0 && Wirkungsgrad > 0.0 ? Brennstoff.Preis / wert / Wirkungsgrad * 100.0 : 100000.0;
}

const image::LayoutVon<TWarmwasserbedarf>& TWarmwasserbedarf::ImageLayout()
{
    using R = TWarmwasserbedarf;
    static constexpr image::Feld<R> felder[] = {image::F<&R::Wert0>(0), image::F<&R::Wert2>(2, 60.0),
                                                image::F<&R::Wert10>(10, 15.0), image::F<&R::Wert18>(18)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TWarmwasserbedarf::TWarmwasserbedarf() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TJahresverbrauch>& TJahresverbrauch::ImageLayout()
{
    using R = TJahresverbrauch;
    // A single entry covers the array of 15 doubles, 120 bytes. The default -1 keeps "nothing
    // entered" apart from a real consumption of 0.
    static constexpr image::Feld<R> felder[] = {image::F<&R::Werte>(0, -1.0)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TJahresverbrauch::TJahresverbrauch() { ImageLayout().Vorgaben(*this); }

// ---------------------------------------------------------------- the project

const image::LayoutVon<TProjektVersion6>& TProjektVersion6::ImageLayout()
{
    using R = TProjektVersion6;
    // The nine texts of 30 bytes from 380 end at 650, where ten list slots of 4 bytes are skipped
    // up to 690. The embedded records chain in the same way: 981 + 50 = 1031, + 157 = 1188, + 26 =
    // 1214, + 120 = 1334, and the last 64 bytes end at 1398.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, "Standardprojekt"),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert36>(36),
        image::F<&R::Wert52>(52, 2.0),
        image::F<&R::Wert60>(60),
        image::F<&R::Wert74>(74),
        image::F<&R::Wert76>(76, 1),
        image::F<&R::Wert86>(86),
        image::F<&R::Wert88>(88),
        image::F<&R::Wert98>(98),
        image::F<&R::Wert100>(100, 1),
        image::S<&R::Klima>(104),
        image::S<&R::Temperaturen>(316),
        image::F<&R::Wert372>(372, 20.0),
        image::F<&R::Texte>(380, ""),
        image::Luecke<R>(650, 40), // the ten lists
        image::F<&R::Wert690>(690),
        image::F<&R::Wert696>(696),
        image::F<&R::Wert936>(936, 1),
        image::F<&R::Wert938>(938),
        image::F<&R::Wert946>(946),
        image::F<&R::Wert962>(962),
        image::F<&R::Wert963>(963, 15.0),
        image::F<&R::Wert971>(971),
        image::F<&R::Wert973>(973),
        image::S<&R::Ort>(981),
        image::S<&R::Heizsystem>(1031),
        image::S<&R::Warmwasser>(1188),
        image::S<&R::Jahresverbrauch>(1214),
        image::F<&R::Wert1334>(1334),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion6::TProjektVersion6()
{
    // The layout defaults go in first, so that the standard climate and the fresh temperature set
    // below have the last word.
    ImageLayout().Vorgaben(*this);
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
}

image::Lesestatus TProjektVersion6::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The template empties the lists before it reads, so an object can be read into again. After a
    // failure the project may be partly filled and should not be used as a complete one.
    return upgrade::Variante67Lesen(*this, file, stelle) ? image::Lesestatus::Gelesen
                                                         : image::Lesestatus::Abgeschnitten;
}

const image::LayoutVon<TGesamtProjektVersion6>& TGesamtProjektVersion6::ImageLayout()
{
    using R = TGesamtProjektVersion6;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0), image::F<&R::Wert260>(260), image::Luecke<R>(262, 4), // project list
        image::Luecke<R>(266, 4),                                                         // current project
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TGesamtProjektVersion6::TGesamtProjektVersion6(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    // Must follow the layout defaults, because Dateiname is itself a field of the layout. The
    // folder is put before the name without a separator, so it has to end with one; a null or
    // empty folder leaves the bare file name.
    upgrade::DateinameVoreinstellen67(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion6::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }

// The && chain stops at the first registration that returns false, and the layouts after it are
// then not registered.
[[maybe_unused]] static const bool layoutsEingetragenProjekt6 =
    image::Registrieren<TOrt>() && image::Registrieren<TBrennstoff>() && image::Registrieren<THeizsystem>() &&
    image::Registrieren<TWarmwasserbedarf>() && image::Registrieren<TJahresverbrauch>() &&
    image::Registrieren<TProjektVersion6>() && image::Registrieren<TGesamtProjektVersion6>();
