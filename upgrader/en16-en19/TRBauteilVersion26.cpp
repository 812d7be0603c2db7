/*
 * Describes three record kinds of old project files, sections, component types and placed
 * components, by tables of byte offsets, and builds, copies, orders and reads them with those
 * tables. A constructor applies the table's defaults and then its own presets; a copy constructor
 * runs the default constructor first and then assigns. Reading takes the counts, then the
 * fixed-size image, then the list entries that the counts announce. Lists and the type pointer are
 * outside the image, so copying and reading handle them apart from it. Assignment leaves some
 * stored bytes of the target as they were.
 */
#include "upgrader/en16-en19/TRBauteilVersion26.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include <cstring>

// ---------------------------------------------------------------- sections

const image::LayoutVon<TEinfachBauteilVersion26>& TEinfachBauteilVersion26::ImageLayout()
{
    using R = TEinfachBauteilVersion26;
    // Each entry gives an offset and, where needed, a default. The entries follow each other
    // without padding, so a double may start at an odd offset such as 727, and the class cannot be
    // read over the file bytes directly. The last one ends at 1548 + 64 = 1612, the record size. A
    // changed offset or field width shifts what is read from old files.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Nummer>(30, -1),
        image::Luecke<R>(32, 4), // drawing object
        image::F<&R::Wert36>(36),
        image::F<&R::Text40>(40, ""),
        image::F<&R::Wert90>(90),
        image::Luecke<R>(94, 4), // layer list
        image::S<&R::Aussenoberflaeche>(98),
        image::F<&R::Flaechenanteil>(727, 100.0),
        image::F<&R::Eingabeart>(735),
        image::F<&R::UWertText>(737, ""),
        image::F<&R::Wert837>(837),
        image::S<&R::Diffusion>(871),
        image::S<&R::Taupunkt>(917),
        image::F<&R::Wert1133>(1133),
        image::F<&R::Wert1159>(1159, -1),
        image::F<&R::Wert1161>(1161),
        image::F<&R::Wert1177>(1177, 1),
        image::F<&R::Wert1179>(1179),
        image::F<&R::Wert1189>(1189, -1),
        image::F<&R::Wert1191>(1191),
        image::F<&R::Wert1249>(1249, -1.0),
        image::F<&R::Wert1281>(1281),
        image::F<&R::Wert1308>(1308, -1.0),
        image::F<&R::Wert1316>(1316),
        image::F<&R::Wert1319>(1319, -1),
        image::F<&R::Wert1321>(1321),
        image::F<&R::Wert1329>(1329),
        image::F<&R::Wert1330>(1330),
        image::F<&R::Wert1332>(1332),
        image::F<&R::Wert1372>(1372),
        image::F<&R::Wert1373>(1373),
        image::F<&R::Wert1405>(1405),
        image::F<&R::Wert1413>(1413, 1),
        image::F<&R::Wert1414>(1414),
        image::F<&R::Wert1422>(1422),
        image::F<&R::Wert1423>(1423),
        image::F<&R::Text1431>(1431, ""),
        image::F<&R::Wert1531>(1531),
        image::F<&R::Wert1533>(1533),
        image::F<&R::Wert1534>(1534),
        image::F<&R::Wert1536>(1536),
        image::F<&R::Reserve1548>(1548),
    };
    // Being constexpr, the table exists before any static object is constructed, so the
    // registration at the end of the file can rely on it.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TEinfachBauteilVersion26::TEinfachBauteilVersion26()
{
    // Must come first: the defaults cover the fields of the table and would overwrite the presets
    // below.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_BEREICH_1)); // "Bereich 1"
    Diffusion.Neu();
    // The table holds one default per field, so array elements that differ are set singly: these
    // land at 1332 and 1340, the next two at 1373 and 1373 + 3 * 8 = 1397.
    Wert1332[0] = 6.0;
    Wert1332[1] = 1.0;
    Wert1373[0] = 2.0;
    Wert1373[3] = 0.04;
}

// Delegating to the default constructor gives the bytes that assignment does not take over a
// defined value; otherwise the assignment would save and restore uninitialised memory.
TEinfachBauteilVersion26::TEinfachBauteilVersion26(const TEinfachBauteilVersion26& o) : TEinfachBauteilVersion26()
{
    *this = o;
}

TEinfachBauteilVersion26& TEinfachBauteilVersion26::operator=(const TEinfachBauteilVersion26& o)
{
    if (this == &o) return *this;
    // The 8 bytes at 1405 and the reserve belong to the stored record only.
    uint8_t w1405[sizeof Wert1405], reserve[sizeof Reserve1548];
    // Kopieren works on the whole table, these two fields included, so the target's own bytes are
    // put aside before it and put back after it.
    std::memcpy(w1405, Wert1405, sizeof w1405);
    std::memcpy(reserve, Reserve1548, sizeof reserve);
    ImageLayout().Kopieren(o, *this);
    std::memcpy(Wert1405, w1405, sizeof w1405);
    std::memcpy(Reserve1548, reserve, sizeof reserve);
    Aussenoberflaeche = o.Aussenoberflaeche; // the material part with its comment lines
    Schichten = o.Schichten;
    return *this;
}

image::Lesestatus TEinfachBauteilVersion26::Oeffnen(FILE* file)
{
    // Emptied before anything can fail, so an object read twice does not keep layers of the
    // earlier record.
    Schichten.Flush();
    int16_t anzahl = 0;
    if (!upgrade::LeseI16(file, anzahl)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Checked before the loop: each layer needs at least 2 bytes besides its image, so a damaged
    // count is refused before any layer is read.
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

const image::LayoutVon<TRBauteilVersion26>& TRBauteilVersion26::ImageLayout()
{
    using R = TRBauteilVersion26;
    // The fields below 409 come from the table shared with the base class, instantiated for this
    // class; only those from 409 are listed here. The last ends at 534 + 64 = 598.
    static constexpr auto felder = image::Verketten(upgrade::RBauteilteilEN5bis19Felder<R>(), std::array{
        image::F<&R::Wert409>(409),
        image::F<&R::Wert457>(457),
        image::F<&R::Wert459>(459),
        image::F<&R::Wert461>(461),
        image::F<&R::Wert485>(485),
        image::F<&R::Wert489>(489),
        image::F<&R::Wert491>(491, 2),
        image::F<&R::Wert493>(493),
        image::F<&R::Wert501>(501),
        image::F<&R::Wert505>(505),
        image::F<&R::Wert507>(507),
        image::F<&R::Wert515>(515),
        image::F<&R::Wert516>(516),
        image::F<&R::Wert518>(518),
        image::F<&R::Wert526>(526),
        image::F<&R::Reserve534>(534),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRBauteilVersion26::TRBauteilVersion26() : Kommentare(true), Bereiche(true)
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Wert48[2] = Wert48[3] = Wert48[5] = Wert48[7] = 1; // the int16 at 52, 54, 58 and 62
    Wert73[1] = 2;                                     // at 75
    Wert409[4] = Wert409[5] = -1.0;                    // at 441 and 449
    // Only the int16 at 485 is preset; the one at 487 keeps the table's default.
    Wert485[0] = 1;
}

TRBauteilVersion26::TRBauteilVersion26(const TRBauteilVersion26& o) : TRBauteilVersion26() { *this = o; }

TRBauteilVersion26& TRBauteilVersion26::operator=(const TRBauteilVersion26& o)
{
    if (this == &o) return *this;
    // These three fields cover 1 + 2 + 8 = 11 bytes, 515 to 525. The double at 526 is copied
    // again, so the kept range ends there and resumes with the reserve at 534.
    const uint8_t w515 = Wert515;
    const int16_t w516 = Wert516;
    const double w518 = Wert518;
    uint8_t reserve[sizeof Reserve534];
    std::memcpy(reserve, Reserve534, sizeof reserve);
    ImageLayout().Kopieren(o, *this);
    Wert515 = w515;
    Wert516 = w516;
    Wert518 = w518;
    std::memcpy(Reserve534, reserve, sizeof reserve);
    // The lists are not part of the image and need a copy of their own; the template argument
    // names the section class that belongs to this layout.
    upgrade::BauteiltypListenKopieren<TEinfachBauteilVersion26>(*this, o);
    return *this;
}

bool TRBauteilVersion26::operator==(const TRBauteilVersion26& o) const { return upgrade::TypGleich(*this, o); }

bool TRBauteilVersion26::operator<(const TRBauteilVersion26& o) const { return upgrade::BauteiltypVor(*this, o); }

image::Lesestatus TRBauteilVersion26::Oeffnen(FILE* file)
{
    return upgrade::BauteiltypLesen<TEinfachBauteilVersion26>(*this, file);
}

// ---------------------------------------------------------------- placed components

const image::LayoutVon<TPBauteilVersion26>& TPBauteilVersion26::ImageLayout()
{
    using R = TPBauteilVersion26;
    // The three gaps are 4-byte pointer slots of the stored record. Their contents mean nothing
    // after loading, so the members that replace them are filled separately.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::F<&R::Kurztext>(32, ""),
        image::Luecke<R>(43, 4), // component type
        image::F<&R::RBauteilNummer>(47, -1),
        image::F<&R::Wert49>(49, -1),
        image::F<&R::Wert55>(55),
        image::F<&R::Wert59>(59),
        image::Luecke<R>(61, 4), // placed entries
        image::F<&R::Flaeche>(65),
        image::F<&R::NettoFlaeche>(73),
        image::Luecke<R>(81, 4), // take-off entries
        image::F<&R::Wert85>(85),
        image::F<&R::Wert101>(101),
        image::F<&R::Text103>(103, ""),
        image::F<&R::Wert203>(203),
        image::F<&R::Wert403>(403),
        image::F<&R::Wert404>(404),
        image::F<&R::Wert406>(406),
        image::F<&R::Reserve422>(422),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The type pointer has only a gap in the table, so the defaults do not reach it and it must be set
// to null here.
TPBauteilVersion26::TPBauteilVersion26() : RBauteil(nullptr), DimListe(true)
{
    ImageLayout().Vorgaben(*this);
    Wert101[0] = 1;
    Wert203[0] = Wert203[1] = 1.0;
}

TPBauteilVersion26::TPBauteilVersion26(const TPBauteilVersion26& o) : TPBauteilVersion26() { *this = o; }

TPBauteilVersion26& TPBauteilVersion26::operator=(const TPBauteilVersion26& o)
{
    // Needed for correctness: on self-assignment the flush below would delete the take-off entries
    // before they are copied.
    if (this == &o) return *this;
    // Offsets 0 to 402 travel; the bytes from 403 belong to the stored record only.
    std::vector<uint8_t> von(image::LayoutVon<TPBauteilVersion26>::Groesse);
    // Holds the target's own image, so that its tail from 403 survives. The cut falls between two
    // fields, as Wert203 ends at 203 + 25 * 8 = 403, and no value is split.
    std::vector<uint8_t> nach(von.size());
    ImageLayout().Schreiben(o, von.data());
    ImageLayout().Schreiben(*this, nach.data());
    std::memcpy(nach.data(), von.data(), 403);
    ImageLayout().Lesen(*this, nach.data());
    // Both placements now refer to the same type. After a copy into another variant the pointer
    // still leads to the old one until the placements are linked anew.
    RBauteil = o.RBauteil;
    DimListe.Flush(Delete);
    // Every entry is cloned, because the list deletes its entries when flushed; a shared entry
    // would dangle in the other placement.
    for (const TDimVolumen* d : o.DimListe) DimListe.AddNachGleichen(new TDimVolumen(*d));
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
const TBauteilSchluessel& SchluesselVon(const TRBauteilVersion26* t)
{
    // Static because a reference to it is returned; it stands in for the key of a missing type.
    static const TBauteilSchluessel leer;
    return t ? t->Schluessel : leer;
}
int ArtVon(const TRBauteilVersion26* t) { return t ? t->Bauteilart : -1; }
} // namespace

bool TPBauteilVersion26::operator==(const TPBauteilVersion26& o) const
{
    // Without a number the type's key identifies the placement; with one, the number alone decides
    // and the type is ignored.
    if (Nummer == -1) return SchluesselVon(RBauteil) == SchluesselVon(o.RBauteil);
    return Nummer == o.Nummer;
}

bool TPBauteilVersion26::operator<(const TPBauteilVersion26& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    // Numbered placements come before unnumbered ones: 5 against -1 gives true, -1 against 5 gives
    // false.
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return SchluesselVon(RBauteil) < SchluesselVon(o.RBauteil);
    // Kind goes before number: kind 2 with number 9 precedes kind 3 with number 1. The result
    // depends on the linked type, so a placement just read counts as kind -1 until it is linked.
    const int a = ArtVon(RBauteil), b = ArtVon(o.RBauteil);
    return a != b ? a < b : Nummer < o.Nummer;
}

image::Lesestatus TPBauteilVersion26::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    // Reading the image does not touch this pointer, so an object used again would keep the type
    // of its former record.
    RBauteil = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    if (!upgrade::LeseI16(file, nDim) || !upgrade::LeseI16(file, nPlatzierungen))
        return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Take-off entries lie before placed entries in the file, and the short circuit keeps the
    // second list from being read at a wrong position after a failure.
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

bool RBTListCondFunc1Version26(const TRBauteilVersion26& bauteil, void* key)
{
    // A null key matches nothing. The key must really point to an int16_t, since the cast cannot
    // check it.
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

bool PBTListCondFunc1Version26(const TPBauteilVersion26& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

// The variable exists for its initialiser, which registers the layouts at program start; the chain
// stops at the first registration that returns false.
[[maybe_unused]] static const bool layoutsEingetragen = image::Registrieren<TEinfachBauteilVersion26>() &&
                                                        image::Registrieren<TRBauteilVersion26>() &&
                                                        image::Registrieren<TPBauteilVersion26>();
