/*
 * Reads, copies and compares glazings, frames, window types and placed windows, each described by
 * a packed field table that also supplies most defaults. Lists and pointers are gaps in those
 * tables, so constructors, assignment and reading handle them separately. On file a window type or
 * placed window is two counts, then the image, then the counted entries. A placed window is read
 * without its type and has to be linked by number afterwards; until then comparisons treat its
 * type key as empty.
 */
#include "upgrader/en11-en15/TRFensterVersion21.h"

#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"
#include "records/TDateiKopf.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "win/FileHelpers.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

const image::LayoutVon<TVerglasungVersion21>& TVerglasungVersion21::ImageLayout()
{
    using R = TVerglasungVersion21;
    // Offsets are those of the packed image, not of the C++ object: Glasart starts at 85 and takes
    // four int16, so Wert93 starts at 93, and the last double at 830 ends the image at 838. A
    // second argument is the default that Vorgaben sets.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),   image::F<&R::Name>(12, ""),   image::F<&R::g_senkr>(42, 0.6),
        image::F<&R::Wert50>(50),      image::F<&R::Klasse>(51),     image::F<&R::U_g>(53),
        image::F<&R::Wert69>(69),      image::F<&R::Glasart>(85),    image::F<&R::Wert93>(93),
        image::F<&R::Text97>(97, ""),  image::F<&R::Herstellerzeilen>(597, ""),
        image::F<&R::Wert822>(822),    image::F<&R::Wert826>(826),   image::F<&R::Wert830>(830),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TRahmenVersion21>& TRahmenVersion21::ImageLayout()
{
    using R = TRahmenVersion21;
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),   image::F<&R::Name>(12, ""),     image::F<&R::Wert42>(42),
        image::F<&R::U_f>(44, 0.8),    image::F<&R::Wert52>(52),       image::F<&R::U_fBWAusU_f>(54),
        image::F<&R::U_fBW>(55, 0.8),  image::F<&R::Materialgruppe>(63), image::F<&R::Klasse>(65),
        image::F<&R::Text67>(67, ""),  image::F<&R::Herstellerzeilen>(567, ""),
        image::F<&R::Wert792>(792),    image::F<&R::Wert796>(796),     image::F<&R::Wert800>(800),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TRFensterVersion21>& TRFensterVersion21::ImageLayout()
{
    using R = TRFensterVersion21;
    // The gaps keep four bytes each in the image for the two lists, whose contents follow the
    // image on file. The embedded records fix the next offsets: 78 + 838 = 916 for the frame and
    // 916 + 808 = 1724 for Fugenklasse, so a changed size in either one shifts everything behind
    // it.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Bezeichnung>(42, ""),
        image::F<&R::Nummer>(72, -1),
        image::Luecke<R>(74, 4), // placement list
        image::S<&R::Verglasung>(78),
        image::S<&R::Rahmen>(916),
        image::F<&R::Fugenklasse>(1724, 3),
        image::F<&R::Wert1728>(1728, 30.0),
        image::F<&R::Wert1736>(1736, 0.7),
        image::F<&R::Wert1744>(1744),
        image::F<&R::U_wVerfahren>(1746),
        image::F<&R::Psi_g>(1748, 0.06),
        image::F<&R::Wert1756>(1756),
        image::F<&R::Wert1758>(1758),
        image::F<&R::Wert1761>(1761),
        image::F<&R::Herstellerzeilen>(1769, ""),
        image::F<&R::Wert1994>(1994),
        image::F<&R::Wert2004>(2004),
        image::F<&R::Wert2036>(2036),
        image::F<&R::Psi_p>(2038, 0.13),
        image::F<&R::Wert2046>(2046),
        image::F<&R::Wert2052>(2052),
        image::F<&R::Wert2053>(2053),
        image::F<&R::Text2061>(2061, ""),
        image::F<&R::Wert2161>(2161),
        image::F<&R::Wert2165>(2165),
        image::Luecke<R>(2173, 4), // comment lines
        image::F<&R::Wert2177>(2177, 1.3),
        image::F<&R::Wert2185>(2185),
        image::F<&R::Wert2189>(2189, -1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TPFensterVersion21>& TPFensterVersion21::ImageLayout()
{
    using R = TPFensterVersion21;
    // The gap at 0 stands where the object holds its type pointer, so a value stored there never
    // reaches RFenster; the link survives on file only as RFensterNummer at 4.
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
        image::F<&R::Orientierung>(101, 4),
        image::F<&R::Neigung>(103, 90.0),
        image::F<&R::Wert111>(111, -1),
        image::F<&R::Wert119>(119, 1),
        image::F<&R::Wert120>(120),
        image::F<&R::Sonnenschutz1>(122, ""),
        image::F<&R::Wert203>(203, 1.0),
        image::F<&R::Sonnenschutz2>(211, ""),
        image::F<&R::Wert292>(292, 1.0),
        image::F<&R::Wert300>(300),
        image::F<&R::Anzahl>(404, 1),
        image::F<&R::Wert408>(408),
        image::F<&R::Wert432>(432),
        image::F<&R::Text433>(433, ""),
        image::F<&R::Wert533>(533, 1.0),
        image::F<&R::Wert549>(549),
        image::F<&R::Wert597>(597),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutsEingetragen =
    image::Registrieren<TVerglasungVersion21>() && image::Registrieren<TRahmenVersion21>() &&
    image::Registrieren<TRFensterVersion21>() && image::Registrieren<TPFensterVersion21>();

// ---------------------------------------------------------------- glazing and frame

TVerglasungVersion21::TVerglasungVersion21()
{
    // The table takes one default per field, so arrays whose elements differ are filled
    // afterwards. The order matters: Vorgaben run later would overwrite them.
    ImageLayout().Vorgaben(*this);
    const int16_t glasart[4] = {4, 2, 11, 6};
    for (int i = 0; i < 4; ++i) Glasart[i] = glasart[i];
    Wert93[0] = 23;
    Wert93[1] = 18;
}

image::Lesestatus TVerglasungVersion21::Oeffnen(FILE* file)
{
    // Each failure becomes Abgeschnitten, including a file that ends before the first byte, so a
    // caller can't tell the end of a list of glazings from a damaged one.
    return ImageLayout().LesenDatei(*this, file) == image::Lesestatus::Gelesen ? image::Lesestatus::Gelesen
                                                                               : image::Lesestatus::Abgeschnitten;
}

TRahmenVersion21::TRahmenVersion21() { ImageLayout().Vorgaben(*this); }

image::Lesestatus TRahmenVersion21::Oeffnen(FILE* file)
{
    return ImageLayout().LesenDatei(*this, file) == image::Lesestatus::Gelesen ? image::Lesestatus::Gelesen
                                                                               : image::Lesestatus::Abgeschnitten;
}

// ---------------------------------------------------------------- window types

TRFensterVersion21::TRFensterVersion21() : Beschreibung(true)
{
    ImageLayout().Vorgaben(*this);
    // A constructed glazing carries values that its table lacks, such as Glasart 4, 2, 11, 6.
    // Assigning it after Vorgaben makes sure the embedded one starts with them too.
    Verglasung = TVerglasungVersion21();
    Rahmen = TRahmenVersion21();
    Wert2046[0] = Wert2046[1] = 1;
}

TRFensterVersion21::TRFensterVersion21(const TRFensterVersion21& o) : TRFensterVersion21() { *this = o; }

TRFensterVersion21& TRFensterVersion21::operator=(const TRFensterVersion21& o)
{
    // Needed for more than speed: on self-assignment the Flush below would delete the comment
    // lines before they could be copied.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Verglasung = o.Verglasung;
    Rahmen = o.Rahmen;
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PFensterListe.Flush();
    for (const TTypNummer& t : o.PFensterListe) PFensterListe.Add(t);
    return *this;
}

int TRFensterVersion21::operator==(const TRFensterVersion21& o) const { return upgrade::TypGleich(*this, o); }

int TRFensterVersion21::operator<(const TRFensterVersion21& o) const { return upgrade::FenstertypVor(*this, o); }

// Both counts stand before the image but their entries after it, so they wait in locals. With
// counts 3 and 2 the order is 3, 2, 2205 image bytes, three comment lines, two placements. The
// lists are emptied first because the library search reads record after record into the same
// object. After a failure the object may be partly filled.
image::Lesestatus TRFensterVersion21::Oeffnen(FILE* file)
{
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

// Searches a library record by record, using this object as the buffer. A match leaves the wanted
// type in it; after NichtGefunden it may hold data of the last record tried, so its former content
// is lost.
TSuchergebnis TRFensterVersion21::Oeffnen(TFensterSchluessel key, const char* path)
{
    int kind = -1;
    // The database number in the key decides which file kind the header must show, for example 3
    // requires kind 19. Other numbers end the search before a file is opened.
    switch (key.Datenbank) {
    case 0: kind = 4; break;
    case 1: kind = 5; break;
    case 2: kind = 6; break;
    case 3: kind = 19; break;
    default: return TSuchergebnis::NichtGefunden;
    }
    if (!path) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    uint8_t zaehler[4];
    // The four bytes after the header are read only to reach the first record; their value doesn't
    // steer the loop, which runs until a record can't be read in full.
    if (kopf.Lesen(f, kind, 31) != TDateiKopf::Angenommen || !upgrade::LeseBlock(f, zaehler, sizeof zaehler))
        return TSuchergebnis::DateiUnlesbar;
    while (Oeffnen(f) == image::Lesestatus::Gelesen)
        if (Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

// ---------------------------------------------------------------- placed windows

TPFensterVersion21::TPFensterVersion21() : RFenster(nullptr), DimListe(true)
{
    ImageLayout().Vorgaben(*this);
    const std::string schutz = upgrade::Text(upgrade::IDS_OHNE_SONNENSCHUTZ); // "Ohne Sonnenschutzvorrichtungen"
    // Replaces the empty default from the table in both shading texts; the limit of 80 leaves room
    // for the terminator in the 81-byte fields.
    image::SetField(Sonnenschutz1, 80, schutz);
    image::SetField(Sonnenschutz2, 80, schutz);
    // Index i lies at image offset 300 + 8 * i, so the last three zeros are the values at 380, 388
    // and 396.
    const double werte[13] = {0.9, 1.0, 1.0, 0, 0, 0, 0.9, 1.0, 0.9, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i) Wert300[i] = werte[i];
    Wert111[1] = 0;
}

TPFensterVersion21::TPFensterVersion21(const TPFensterVersion21& o) : TPFensterVersion21() { *this = o; }

TPFensterVersion21& TPFensterVersion21::operator=(const TPFensterVersion21& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    // Only the pointer is copied, so the copy refers to the type of the source. A copy meant for
    // another variant must be linked again before the source variant goes away.
    RFenster = o.RFenster;
    DimListe.Flush(Delete);
    for (const TDimVolumen* d : o.DimListe) {
        // DimListe owns its entries, so each one is duplicated; sharing the pointers would have
        // both lists delete the same object.
        auto* neu = new TDimVolumen();
        *neu = *d;
        DimListe.AddNachGleichen(neu);
    }
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
// Lets windows without a type be compared without a null check at each use. The empty key is
// static because a reference to it is returned.
const TFensterSchluessel& SchluesselVon(const TRFensterVersion21* t)
{
    static const TFensterSchluessel leer;
    return t ? t->Schluessel : leer;
}
} // namespace

int TPFensterVersion21::operator==(const TPFensterVersion21& o) const
{
    if (Nummer == -1) return SchluesselVon(RFenster) == SchluesselVon(o.RFenster);
    return Nummer == o.Nummer;
}

// Numbered windows come before unnumbered ones: 5 against -1 gives true, -1 against 5 false. Two
// unnumbered windows are ordered by the keys of their types, so changing RFenster can change the
// position in a sorted list; take the window out first and add it again afterwards.
int TPFensterVersion21::operator<(const TPFensterVersion21& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return SchluesselVon(RFenster) < SchluesselVon(o.RFenster);
    return Nummer < o.Nummer;
}

image::Lesestatus TPFensterVersion21::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    RFenster = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    // Only the first count can meet a regular end of the list, so its status is passed on
    // unchanged. Once it has been read, a missing byte means a cut-off record.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nDim); erste != image::Lesestatus::Gelesen)
        return erste;
    if (!upgrade::LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Dimension entries come before placements, in the order of their counts; swapping the calls
    // would read one kind as the other.
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

int RFensterListCondFunc1Version21(const TRFensterVersion21& fenster, void* key)
{
    // The key must point to an int16_t, since the cast can't check it. A null key matches nothing.
    return key && fenster.Nummer == *static_cast<const int16_t*>(key) ? 1 : 0;
}

int PFensterListCondFunc1Version21(const TPFensterVersion21& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key) ? 1 : 0;
}
