/*
 * Ties the window types and facades stored by "7.00" to their byte images and gives them defaults,
 * copying and reading. One field table per record pairs members with offsets and default values;
 * the constructors and assignments work from it. The lists lie outside the tables, so each
 * assignment carries them over separately. Comparison, record reading and library search are
 * passed on to templates in upgrade, and the two comparison templates also serve the window types
 * of EN_1.00, so a change there reaches both versions.
 */
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/versions-600-en500/records/BaustoffSuche.h"

// ---------------------------------------------------------------- window types

const image::LayoutVon<TRFensterVersion7>& TRFensterVersion7::ImageLayout()
{
    using R = TRFensterVersion7;
    // The image is packed, each field starting where the one before ends: Wert94 holds four i16
    // from 94 to 101, so Wert102 follows at 102, and Wert389 closes the image at 389 + 8 = 397.
    // Widening a member therefore moves every offset behind it.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),      image::F<&R::Name>(12, ""),    image::F<&R::Bezeichnung>(42, ""),
        image::F<&R::Nummer>(72, -1),     image::Luecke<R>(74, 4), // placement list
        image::F<&R::Wert78>(78, 0.8),    image::F<&R::Wert86>(86, 1.0), image::F<&R::Wert94>(94),
        image::F<&R::Wert102>(102, 40.0), image::F<&R::Wert110>(110),    image::F<&R::Wert126>(126),
        image::F<&R::Wert128>(128, 1.0),  image::F<&R::Wert136>(136),    image::F<&R::Herstellerzeilen>(138, ""),
        image::F<&R::Wert363>(363),       image::F<&R::Wert373>(373),    image::F<&R::Wert377>(377),
        image::Luecke<R>(385, 4), // comment lines
        image::F<&R::Wert389>(389, 1.7),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRFensterVersion7::TRFensterVersion7() : Beschreibung(true) { ImageLayout().Vorgaben(*this); }

// Starts from the default state because the assignment flushes both lists before it fills them.
TRFensterVersion7::TRFensterVersion7(const TRFensterVersion7& o) : TRFensterVersion7() { *this = o; }

TRFensterVersion7& TRFensterVersion7::operator=(const TRFensterVersion7& o)
{
    // On self-assignment the flushes below would empty the very lists that are then read as the
    // source.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PFensterListe.Flush();
    for (const TTypNummer& t : o.PFensterListe) PFensterListe.Add(t);
    return *this;
}

bool TRFensterVersion7::operator==(const TRFensterVersion7& o) const { return upgrade::TypGleich(*this, o); }

bool TRFensterVersion7::operator<(const TRFensterVersion7& o) const { return upgrade::FenstertypVor(*this, o); }

image::Lesestatus TRFensterVersion7::Oeffnen(FILE* file) { return upgrade::detail::FensterTypLesen67(*this, file); }

TSuchergebnis TRFensterVersion7::Oeffnen(TFensterSchluessel key, const char* path)
{
    int kind = -1; // a source outside the four libraries names no file
    switch (key.Datenbank) {
    case 0: kind = 4; break;
    case 1: kind = 5; break;
    case 2: kind = 6; break;
    // The file kind cannot be computed from the source: 0 to 2 give 4 to 6, but 3 gives 19, not 7.
    case 3: kind = 19; break;
    default: break;
    }
    return upgrade::SatzSuchen(*this, key, path, kind, 6); // set 6: "7.00" and EN_1.00
}

// ---------------------------------------------------------------- facades

const image::LayoutVon<TFassadeVersion7>& TFassadeVersion7::ImageLayout()
{
    using R = TFassadeVersion7;
    // Up to Wert212 the members and offsets are those of the "6.00" facade, whose image ends at
    // 220. The part added by "7.00" starts there and ends with Wert475 at 475 + 4 = 479.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),     image::F<&R::Name>(2, ""),        image::Luecke<R>(32, 4), // placements
        image::Luecke<R>(36, 4),                                                                    // comment lines
        image::F<&R::Art>(40),           image::F<&R::Wert42>(42),         image::F<&R::Wert44>(44),
        image::F<&R::Wert92>(92, 1.0),   image::F<&R::Wert108>(108),       image::F<&R::Orientierung>(116, 2),
        image::F<&R::Wert118>(118, 1.0), image::F<&R::Wert134>(134),       image::F<&R::Wert174>(174, 1.0),
        image::F<&R::Wert190>(190),      image::F<&R::Neigung>(198, 90.0), image::F<&R::Wert206>(206, 1),
        image::F<&R::Wert212>(212),      image::F<&R::Wert220>(220),       image::F<&R::Wert222>(222),
        image::F<&R::Wert223>(223, 4),   image::F<&R::Wert225>(225, 2.0),  image::F<&R::Wert233>(233),
        image::F<&R::Wert281>(281),      image::F<&R::Wert283>(283),       image::F<&R::Wert331>(331),
        image::F<&R::Wert339>(339),      image::F<&R::Wert467>(467),       image::F<&R::Wert475>(475),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TFassadeVersion7::TFassadeVersion7() : Beschreibung(true)
{
    ImageLayout().Vorgaben(*this);
    // Has to follow Vorgaben, which would otherwise put the empty default of the table back into
    // Name.
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
    // A table entry takes one default for the whole array, so the single element that differs is
    // set by hand.
    Wert283[3] = 0.02;
}

TFassadeVersion7::TFassadeVersion7(const TFassadeVersion7& o) : TFassadeVersion7() { *this = o; }

TFassadeVersion7& TFassadeVersion7::operator=(const TFassadeVersion7& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

// The facade stores its placement count before its line count, the reverse of the window type, so
// the two readers are not interchangeable.
image::Lesestatus TFassadeVersion7::Oeffnen(FILE* file) { return upgrade::detail::FassadeLesen67(*this, file); }

bool RFensterListCondFunc1Version7(const TRFensterVersion7& fenster, void* key)
{
    // A null key matches nothing. The key must point to an i16, since exactly two bytes are read
    // through it; a value of -1 matches any type without a project number.
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

bool PFensterListCondFunc1Version7(const TPFensterVersion7& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

// Nothing reads the flag; it exists so that its initialiser runs. The facade is registered only if
// the first call returned true.
[[maybe_unused]] static const bool layoutsEingetragenFenster7 =
    image::Registrieren<TRFensterVersion7>() && image::Registrieren<TFassadeVersion7>();
