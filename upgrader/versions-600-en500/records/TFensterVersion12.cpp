/*
 * Reads window types, placed windows and placed components from packed file images and gives them
 * copying, comparison and list lookup. Each class has one layout table that drives the defaults,
 * the field copy and the image read, while lists and type pointers are handled beside it. A record
 * is two counts, the image, then the two lists in the order of their counts. Reading leaves the
 * type pointer of a placed window or component null, so the stored type number is the only link
 * until the pointer is set. A window type can also be searched by key in a library file.
 */
#include "upgrader/versions-600-en500/records/TFensterVersion12.h"

#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"
#include "records/TDateiKopf.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/en06_en10/TBauteilVersion13.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion11.h"
#include "win/FileHelpers.h"

#include <string>

// ---------------------------------------------------------------- window types

const image::LayoutVon<TRFensterVersion12>& TRFensterVersion12::ImageLayout()
{
    using R = TRFensterVersion12;
    // The image is packed: each field starts where the one before ends, and doubles stand at odd
    // offsets such as 103. U_g, three doubles at 111, ends at 135, where Wert135 starts;
    // Hoechstwert at 445 adds 16 bytes and closes the 461.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Bezeichnung>(42, ""),
        image::F<&R::Nummer>(72, -1),
        image::Luecke<R>(74, 4), // placement list
        image::F<&R::g_senkr>(78, 0.6),
        image::F<&R::Fugenklasse>(86, 3),
        image::F<&R::Wert90>(90),
        image::F<&R::Wert92>(92),
        image::F<&R::Wert94>(94, 30.0),
        image::F<&R::Wert102>(102),
        image::F<&R::U_f>(103),
        image::F<&R::U_g>(111),
        image::F<&R::Wert135>(135),
        image::F<&R::Wert137>(137, 0.7),
        image::F<&R::Wert145>(145),
        image::F<&R::Code147>(147),
        image::F<&R::Wert149>(149, 4),
        image::F<&R::Wert151>(151),
        image::F<&R::Wert153>(153, 2),
        image::F<&R::Psi_g>(155, 0.06),
        image::F<&R::Wert163>(163),
        image::F<&R::Wert165>(165),
        image::F<&R::Wert167>(167, 11),
        image::F<&R::Wert169>(169, 6),
        image::F<&R::Pruefschalter>(171),
        image::F<&R::Wert174>(174),
        image::F<&R::Herstellerzeilen>(182, ""),
        image::F<&R::Wert407>(407),
        image::F<&R::Wert417>(417),
        image::Luecke<R>(429, 4), // comment lines
        image::F<&R::U_w>(433, 1.3),
        image::F<&R::Pruefergebnis>(441),
        image::F<&R::Hoechstwert>(445, -1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRFensterVersion12::TRFensterVersion12() : Beschreibung(true) { ImageLayout().Vorgaben(*this); }

// Builds the defaults first, because the assignment flushes lists and writes fields that must
// already exist.
TRFensterVersion12::TRFensterVersion12(const TRFensterVersion12& o) : TRFensterVersion12() { *this = o; }

TRFensterVersion12& TRFensterVersion12::operator=(const TRFensterVersion12& o)
{
    // Without this check the flushes below would empty the source lists before they are copied.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PFensterListe.Flush();
    for (const TTypNummer& t : o.PFensterListe) PFensterListe.Add(t);
    return *this;
}

// The rule lives in a helper that TRFensterVersion6 uses too, so a change there affects both
// classes; the same holds for the order below.
bool TRFensterVersion12::operator==(const TRFensterVersion12& o) const { return upgrade::TypGleich(*this, o); }

bool TRFensterVersion12::operator<(const TRFensterVersion12& o) const { return upgrade::FenstertypVor(*this, o); }

image::Lesestatus TRFensterVersion12::Oeffnen(FILE* file)
{
    // The library search reads one record after another into the same object, so the lists of the
    // previous one are dropped before anything can fail.
    Beschreibung.Flush(Delete);
    PFensterListe.Flush();
    int16_t nZeilen = 0, nPlatzierungen = 0;
    if (!upgrade::LeseI16(file, nZeilen) || !upgrade::LeseI16(file, nPlatzierungen))
        return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::TextzeilenLesen(file, nZeilen, Beschreibung) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PFensterListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// Uses this object as the read buffer, so after NichtGefunden it can hold the last record read.
// The key comes by value: a caller may pass this object's own Schluessel although the loop
// overwrites it.
TSuchergebnis TRFensterVersion12::Oeffnen(TFensterSchluessel key, const char* path)
{
    int kind = -1;
    // The kind goes into the check of the file head. Source 3 gives 19, outside the run 4 to 6, so
    // the kind cannot be had by adding 4.
    switch (key.Datenbank) {
    case 0: kind = 4; break;
    case 1: kind = 5; break;
    case 2: kind = 6; break;
    case 3: kind = 19; break;
    default: return TSuchergebnis::NichtGefunden; // no library holds such a key: no file is opened
    }
    if (!path) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    // A failed open does not tell why. If Windows reports no attributes for the path, the library
    // counts as missing; otherwise it exists but cannot be opened, for example because another
    // program holds it locked.
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    // Read only to move the file position to the first record; the content does not limit the
    // loop.
    uint8_t zaehler[4];
    if (kopf.Lesen(f, kind, 13) != TDateiKopf::Angenommen || !upgrade::LeseBlock(f, zaehler, sizeof zaehler))
        return TSuchergebnis::DateiUnlesbar;
    // The first status other than Gelesen ends the loop, so the end of the file and a record cut
    // off both lead to NichtGefunden. Among equal keys the first record wins.
    while (Oeffnen(f) == image::Lesestatus::Gelesen)
        if (Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

// ---------------------------------------------------------------- placed windows

const image::LayoutVon<TPFensterVersion12>& TPFensterVersion12::ImageLayout()
{
    using R = TPFensterVersion12;
    // The gap at 0 is the slot of the type pointer; in the file the link exists only as
    // RFensterNummer at 4. Einstrahlung, eight bytes at 468, closes the 476.
    static constexpr image::Feld<R> felder[] = {
        image::Luecke<R>(0, 4), // window type
        image::F<&R::RFensterNummer>(4, -1),
        image::F<&R::Nummer>(6, -1),
        image::F<&R::Wert8>(8, -1),
        image::F<&R::Name>(12, ""),
        image::F<&R::Kurztext>(42, ""),
        image::F<&R::Wert53>(53),
        image::F<&R::Wert57>(57),
        image::F<&R::Wert59>(59, 1),
        image::Luecke<R>(61, 4), // dimension entries
        image::Luecke<R>(65, 4), // placements
        image::F<&R::Flaechen>(69),
        image::F<&R::Orientierung>(85, 4),
        image::F<&R::Neigung>(87, 90.0),
        image::F<&R::Fassade>(95, -1),
        image::F<&R::Wert97>(97),
        image::F<&R::Wirt>(99, -1),
        image::F<&R::Wert103>(103, 1),
        image::F<&R::Wert104>(104),
        image::F<&R::Sonnenschutz1>(106, ""),
        image::F<&R::Wert187>(187, 1.0),
        image::F<&R::Sonnenschutz2>(195, ""),
        image::F<&R::Wert276>(276, 1.0),
        image::F<&R::Abminderung>(284, 1.0),
        image::F<&R::Wert308>(308),
        image::F<&R::AbminderungGesamt>(332, 0.9),
        image::F<&R::Wert340>(340, 1.0),
        image::F<&R::Wert348>(348, 0.9),
        image::F<&R::Wert356>(356),
        image::F<&R::Wert380>(380),
        image::F<&R::Wert404>(404, 1.0),
        image::F<&R::Wert420>(420),
        image::F<&R::Einstrahlung>(468),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TPFensterVersion12::TPFensterVersion12() : RFenster(nullptr), DimListe(true)
{
    // Has to come first: it sets both Sonnenschutz texts to "" and Abminderung to 1.0, which the
    // lines below override. The text is looked up at run time, so the constexpr table cannot hold
    // it.
    ImageLayout().Vorgaben(*this);
    const std::string schutz = upgrade::Text(upgrade::IDS_OHNE_SONNENSCHUTZ); // "Ohne Sonnenschutzvorrichtungen"
    image::SetField(Sonnenschutz1, 80, schutz);
    image::SetField(Sonnenschutz2, 80, schutz);
    // Makes the product of the three factors 0.9 * 1.0 * 1.0 = 0.9, the default of
    // AbminderungGesamt.
    Abminderung[0] = 0.9;
}

TPFensterVersion12::TPFensterVersion12(const TPFensterVersion12& o) : TPFensterVersion12() { *this = o; }

TPFensterVersion12& TPFensterVersion12::operator=(const TPFensterVersion12& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    RFenster = o.RFenster;
    DimListe.Flush(Delete);
    for (const TDimVolumen* d : o.DimListe) {
        // Each window needs its own entries, because Flush(Delete) deletes them; with shared
        // pointers, flushing one window would leave the other with dangling ones.
        auto* neu = new TDimVolumen();
        *neu = *d;
        DimListe.AddNachGleichen(neu);
    }
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
const TFensterSchluessel& SchluesselVon12(const TRFensterVersion12* t)
{
    // Static, since the function returns a reference that must outlive the call.
    static const TFensterSchluessel leer;
    return t ? t->Schluessel : leer;
}
} // namespace

bool TPFensterVersion12::operator==(const TPFensterVersion12& o) const
{
    if (Nummer == -1) return SchluesselVon12(RFenster) == SchluesselVon12(o.RFenster);
    return Nummer == o.Nummer;
}

bool TPFensterVersion12::operator<(const TPFensterVersion12& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    // Exactly one side lacks a number here, and the numbered one comes first: 3 against -1 gives
    // true, -1 against 3 gives false. Comparing the numbers directly would put -1 in front.
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return SchluesselVon12(RFenster) < SchluesselVon12(o.RFenster);
    return Nummer < o.Nummer;
}

image::Lesestatus TPFensterVersion12::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    // A pointer from an earlier read would not fit the RFensterNummer that the image brings.
    RFenster = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    // Only before the first count can the file end regularly, so this status is passed on as it
    // is. Once that count is read the record has begun, and a shortage is Abgeschnitten.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nDim); erste != image::Lesestatus::Gelesen)
        return erste;
    if (!upgrade::LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// ---------------------------------------------------------------- placed components

template <class RB> const image::Layout<TPBauteil302<RB>, 302>& TPBauteil302<RB>::ImageLayout()
{
    using R = TPBauteil302<RB>;
    // One table serves both component-type classes, as the pointer to RB is only a gap, here at
    // 43. Wert174 holds 14 doubles from 174 to 286, and the two of Wert286 end at 302.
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
        image::F<&R::Fx>(102, 1.0),
        image::F<&R::Wert118>(118),
        image::F<&R::Wert166>(166),
        image::F<&R::Wert174>(174),
        image::F<&R::Wert286>(286),
    };
    static constexpr image::Layout<R, 302> layout{felder};
    return layout;
}

template <class RB> TPBauteil302<RB>::TPBauteil302() : RBauteil(nullptr), DimListe(true)
{
    ImageLayout().Vorgaben(*this);
}

template <class RB> TPBauteil302<RB>::TPBauteil302(const TPBauteil302& o) : TPBauteil302() { *this = o; }

template <class RB> TPBauteil302<RB>& TPBauteil302<RB>::operator=(const TPBauteil302& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    RBauteil = o.RBauteil;
    DimListe.Flush(Delete);
    for (const TDimVolumen* d : o.DimListe) {
        auto* neu = new TDimVolumen();
        *neu = *d;
        DimListe.AddNachGleichen(neu);
    }
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
template <class RB> const TBauteilSchluessel& BauteilSchluessel302(const RB* t)
{
    static const TBauteilSchluessel leer;
    return t ? t->Schluessel : leer;
}
// The -1 puts placements without type ahead of those whose Bauteilart is 0 or more.
template <class RB> int Art302(const RB* t) { return t ? t->Bauteilart : -1; }
} // namespace

template <class RB> bool TPBauteil302<RB>::operator==(const TPBauteil302& o) const
{
    if (Nummer == -1) return BauteilSchluessel302(RBauteil) == BauteilSchluessel302(o.RBauteil);
    return Nummer == o.Nummer;
}

template <class RB> bool TPBauteil302<RB>::operator<(const TPBauteil302& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return BauteilSchluessel302(RBauteil) < BauteilSchluessel302(o.RBauteil);
    // The number counts only within one kind: kind 1 with number 9 stands before kind 2 with
    // number 3. Right after reading, the type pointers are null, both kinds are -1 and the number
    // alone decides, so linking the types can change the order.
    const int a = Art302(RBauteil), b = Art302(o.RBauteil);
    return a != b ? a < b : Nummer < o.Nummer;
}

template <class RB> image::Lesestatus TPBauteil302<RB>::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    RBauteil = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    if (!upgrade::LeseI16(file, nDim) || !upgrade::LeseI16(file, nPlatzierungen))
        return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// The member bodies stand in this file, so both instances must be created here for other units to
// link to them. The component-type classes must be complete at this point, because Schluessel and
// Bauteilart are read.
template class TPBauteil302<TRBauteilVersion11>;
template class TPBauteil302<TRBauteilVersion13>;

bool RFensterListCondFunc1Version12(const TRFensterVersion12& fenster, void* key)
{
    // The key must point to an int16_t, the type read through it; a null key matches no element.
    // The three predicates below work alike.
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

bool PFensterListCondFunc1Version12(const TPFensterVersion12& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

bool PBTListCondFunc1Version11(const TPBauteilVersion11& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

bool PBTListCondFunc1Version12(const TPBauteilVersion12& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

// Runs during static initialization. The && stops at the first registration that returns false,
// and the classes after it then stay unregistered.
[[maybe_unused]] static const bool layoutsEingetragenFenster12 =
    image::Registrieren<TRFensterVersion12>() && image::Registrieren<TPFensterVersion12>() &&
    image::Registrieren<TPBauteilVersion11>("TPBauteilVersion11") &&
    image::Registrieren<TPBauteilVersion12>("TPBauteilVersion12");
