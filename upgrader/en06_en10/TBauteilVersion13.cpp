/*
 * Reads, copies, orders and presets the sections, component types and placed components of EN_5.00
 * and EN_6.00. One layout per class ties members to byte offsets, and constructors, assignment and
 * reading work through it; lists and the component-type reference have no place in the image and
 * are handled beside it. A read takes the counts first, then the image, then the list entries, and
 * gives up at the first shortfall. A placement leaves Oeffnen without its type, so the caller must
 * link RBauteil before a sorted list compares it.
 */
#include "upgrader/en06_en10/TBauteilVersion13.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include <cstring>

// ---------------------------------------------------------------- sections

const image::LayoutVon<TEinfachBauteilVersion13>& TEinfachBauteilVersion13::ImageLayout()
{
    using R = TEinfachBauteilVersion13;
    // The shared part fills bytes 0 to 1308, and the own fields follow without padding: Wert1372
    // takes one byte, so the double after it starts at 1373. The last double at 1488 ends the
    // record at 1496 bytes, the size in the declared layout type.
    static constexpr auto felder = image::Verketten(upgrade::EinfachBauteilteilEN1bis6Felder<R>(), std::array{
        image::F<&R::Wert1308>(1308, -1.0),
        image::F<&R::Wert1316>(1316),
        image::F<&R::Wert1317>(1317),
        image::F<&R::Wert1319>(1319, -1),
        image::F<&R::Wert1321>(1321),
        image::F<&R::Wert1329>(1329),
        image::F<&R::Wert1330>(1330),
        image::F<&R::Wert1332>(1332, 6.0),
        image::F<&R::Wert1340>(1340, 1.0),
        image::F<&R::Wert1348>(1348),
        image::F<&R::Wert1364>(1364),
        image::F<&R::Wert1372>(1372),
        image::F<&R::Wert1373>(1373),
        image::F<&R::Text1381>(1381, ""),
        image::F<&R::Wert1481>(1481),
        image::F<&R::Wert1482>(1482),
        image::F<&R::Wert1484>(1484),
        image::F<&R::Wert1488>(1488),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TEinfachBauteilVersion13::TEinfachBauteilVersion13()
{
    // The defaults come first, so that they cannot overwrite the name set after them.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_BEREICH_1)); // "Bereich 1"
    Diffusion.Neu();
}

TEinfachBauteilVersion13::TEinfachBauteilVersion13(const TEinfachBauteilVersion13& o) : TEinfachBauteilVersion13()
{
    *this = o;
}

TEinfachBauteilVersion13& TEinfachBauteilVersion13::operator=(const TEinfachBauteilVersion13& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Aussenoberflaeche = o.Aussenoberflaeche; // the material part with its comment lines
    // The text at 1381 travels with at most 99 characters.
    std::memcpy(Text1381, o.Text1381, sizeof Text1381 - 1);
    // A source with all 100 bytes filled arrives as 99 characters and this terminator.
    Text1381[sizeof Text1381 - 1] = 0;
    Schichten = o.Schichten;
    return *this;
}

image::Lesestatus TEinfachBauteilVersion13::Oeffnen(FILE* file)
{
    // An object can be read into again; without the flush the new layers would join the old ones.
    Schichten.Flush();
    int16_t anzahl = 0;
    if (!upgrade::LeseI16(file, anzahl)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Checked behind the image, because only the layers are still to come there. Each needs its
    // own image and two more bytes, so a damaged count is refused before the loop starts.
    if (!upgrade::AnzahlPasst(file, anzahl, 2 + static_cast<long>(image::LayoutVon<TSchicht>::Groesse)))
        return image::Lesestatus::Abgeschnitten;
    TSchicht schicht;
    for (int i = 0; i < anzahl; ++i) {
        // A cut-off layer damages the section: what follows it is not the next record.
        if (schicht.Oeffnen(file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
        Schichten.AddNachGleichen(schicht);
    }
    return image::Lesestatus::Gelesen;
}

// ---------------------------------------------------------------- component types

const image::LayoutVon<TRBauteilVersion13>& TRBauteilVersion13::ImageLayout()
{
    using R = TRBauteilVersion13;
    // Bytes 0 to 409 come from the part shared with later versions. The last double at 519 ends
    // the record at 527 bytes.
    static constexpr auto felder = image::Verketten(upgrade::RBauteilteilEN5bis19Felder<R>(), std::array{
        image::F<&R::RUnten>(409),
        image::F<&R::ROben>(417),
        image::F<&R::RAbweichung>(425),
        image::F<&R::UWert>(433),
        image::F<&R::Wert441>(441, -1.0),
        image::F<&R::Wert457>(457),
        image::F<&R::Wert459>(459),
        image::F<&R::Reserve461>(461),
        image::F<&R::Wert465>(465, -1.0),
        image::F<&R::Wert473>(473),
        image::F<&R::Wert497>(497, 1),
        image::F<&R::Wert499>(499),
        image::F<&R::Wert501>(501),
        image::F<&R::Wert503>(503, 2),
        image::F<&R::Wert505>(505),
        image::F<&R::Wert513>(513),
        image::F<&R::Wert517>(517),
        image::F<&R::Wert519>(519),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRBauteilVersion13::TRBauteilVersion13() : Kommentare(true), Bereiche(true)
{
    // Order matters: the layout presets the image fields first, and the lines below then replace
    // some of those values.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Wert48[2] = Wert48[3] = Wert48[5] = Wert48[7] = 1; // the int16 at 52, 54, 58 and 62
    Wert73[1] = 2;                                     // at 75
}

TRBauteilVersion13::TRBauteilVersion13(const TRBauteilVersion13& o) : TRBauteilVersion13() { *this = o; }

TRBauteilVersion13& TRBauteilVersion13::operator=(const TRBauteilVersion13& o)
{
    if (this == &o) return *this;
    // Kopieren covers every field of the layout, including the four bytes at 461. The target's own
    // bytes are put aside and restored afterwards, so an assignment leaves them as they were.
    uint8_t reserve[sizeof Reserve461];
    std::memcpy(reserve, Reserve461, sizeof reserve);
    ImageLayout().Kopieren(o, *this);
    std::memcpy(Reserve461, reserve, sizeof reserve);
    upgrade::BauteiltypListenKopieren<TEinfachBauteilVersion13>(*this, o);
    return *this;
}

bool TRBauteilVersion13::operator==(const TRBauteilVersion13& o) const { return upgrade::TypGleich(*this, o); }

bool TRBauteilVersion13::operator<(const TRBauteilVersion13& o) const { return upgrade::BauteiltypVor(*this, o); }

image::Lesestatus TRBauteilVersion13::Oeffnen(FILE* file)
{
    // The template argument names the section class of this version, since the reader itself is
    // shared between component-type versions.
    return upgrade::BauteiltypLesen<TEinfachBauteilVersion13>(*this, file);
}

// ---------------------------------------------------------------- placed components

const image::LayoutVon<TPBauteilVersion13>& TPBauteilVersion13::ImageLayout()
{
    using R = TPBauteilVersion13;
    // No shared part here, so the table runs from 0 to 403. The gaps stand for 4-byte pointer
    // slots whose stored values mean nothing after loading; they keep the later offsets right, as
    // 43 + 4 = 47 for RBauteilNummer.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::F<&R::Kurztext>(32, ""),
        image::Luecke<R>(43, 4), // component type
        image::F<&R::RBauteilNummer>(47, -1),
        image::F<&R::Fassade>(49, -1),
        image::F<&R::Wirt>(51, -1),
        image::F<&R::Wert55>(55),
        image::F<&R::Wert59>(59),
        image::Luecke<R>(61, 4), // placed entries
        image::F<&R::Flaeche>(65),
        image::F<&R::NettoFlaeche>(73),
        image::Luecke<R>(81, 4), // take-off entries
        image::F<&R::Wert85>(85),
        image::F<&R::Wert101>(101, 1),
        image::F<&R::FxVonHand>(102),
        image::F<&R::Text103>(103, ""),
        image::F<&R::Fx>(203, 1.0),
        image::F<&R::Wert219>(219),
        image::F<&R::Wert267>(267),
        image::F<&R::Wert275>(275),
        image::F<&R::Wert387>(387),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TPBauteilVersion13::TPBauteilVersion13() : RBauteil(nullptr), DimListe(true) { ImageLayout().Vorgaben(*this); }

TPBauteilVersion13::TPBauteilVersion13(const TPBauteilVersion13& o) : TPBauteilVersion13() { *this = o; }

TPBauteilVersion13& TPBauteilVersion13::operator=(const TPBauteilVersion13& o)
{
    // Needed for more than speed: on self-assignment the flush below would delete the very entries
    // about to be copied.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    std::memcpy(Text103, o.Text103, sizeof Text103 - 1); // at most 99 characters
    Text103[sizeof Text103 - 1] = 0;
    // Both placements now point to the same type, which neither owns. A copy meant for another
    // variant must be linked again.
    RBauteil = o.RBauteil;
    DimListe.Flush(Delete);
    // Each entry is cloned, because a placement deletes its own entries when its list is flushed
    // with Delete.
    for (const TDimVolumen* d : o.DimListe) DimListe.AddNachGleichen(new TDimVolumen(*d));
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
const TBauteilSchluessel& SchluesselVon13(const TRBauteilVersion13* t)
{
    // One lasting empty key, so that a reference can be returned for a placement without a type.
    static const TBauteilSchluessel leer;
    return t ? t->Schluessel : leer;
}
int ArtVon13(const TRBauteilVersion13* t) { return t ? t->Bauteilart : -1; }
} // namespace

bool TPBauteilVersion13::operator==(const TPBauteilVersion13& o) const
{
    // Without a number only the types' keys can tell placements apart; with one, the type plays no
    // part.
    if (Nummer == -1) return SchluesselVon13(RBauteil) == SchluesselVon13(o.RBauteil);
    return Nummer == o.Nummer;
}

bool TPBauteilVersion13::operator<(const TPBauteilVersion13& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    // Numbered placements sort before those without a number.
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return SchluesselVon13(RBauteil) < SchluesselVon13(o.RBauteil);
    // The kind outranks the number: kind 2 with number 9 comes before kind 3 with number 1.
    // Changing RBauteil on a placement already in a sorted list would therefore upset its order.
    const int a = ArtVon13(RBauteil), b = ArtVon13(o.RBauteil);
    return a != b ? a < b : Nummer < o.Nummer;
}

image::Lesestatus TPBauteilVersion13::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    // A pointer from an earlier read could belong to a type since deleted. The image supplies
    // RBauteilNummer, by which the variant reader finds the new one.
    RBauteil = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    if (!upgrade::LeseI16(file, nDim) || !upgrade::LeseI16(file, nPlatzierungen))
        return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // The take-off entries lie before the placed ones. If they fail, the second read is skipped,
    // as the file position no longer marks the start of a list.
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

bool RBTListCondFunc1Version13(const TRBauteilVersion13& bauteil, void* key)
{
    // The key must point to an int16_t; a null key matches nothing.
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

bool PBTListCondFunc1Version13(const TPBauteilVersion13& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

// Initialising this constant registers the three layouts at program start; its value is not used
// here. The chain stops at the first registration that returns false.
[[maybe_unused]] static const bool layoutsEingetragen13 = image::Registrieren<TEinfachBauteilVersion13>() &&
                                                          image::Registrieren<TRBauteilVersion13>() &&
                                                          image::Registrieren<TPBauteilVersion13>();
