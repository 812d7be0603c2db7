/*
 * Stores, finds and checks window types. One layout table drives the defaults, the copying and the
 * file image, while the comment lines and placements are lists handled beside it. A record in a
 * file is two counts, the image, the lines and the placements, and reading and writing must keep
 * this same order. The library search reads record after record into the object itself until the
 * key matches. The requirement check works on the values held in memory and leaves its results in
 * the object.
 */
#include "model/TRFenster.h"

#include "core/DateiHandle.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"
#include "records/TDateiKopf.h"
#include "toolbelt/Numerik.h"
#include "win/FileHelpers.h"

const image::LayoutVon<TRFenster>& TRFenster::ImageLayout()
{
    using R = TRFenster;
    // The numbers are byte positions in the stored image, so moving a field or changing its size
    // makes existing records unreadable. A new member has to be entered here, or it gets no
    // default and is neither copied nor stored. The two gaps keep the place of the lists, which
    // are carried separately.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Bezeichnung>(42, ""),
        image::F<&R::Nummer>(72, -1),
        image::Luecke<R>(74, 4), // placement list
        image::S<&R::Verglasung>(78),
        image::S<&R::Rahmen>(926),
        image::F<&R::Fugenklasse>(1737, 3),
        image::F<&R::Rahmenanteil>(1741, 30.0),
        image::F<&R::F_F>(1749, 0.7),
        image::F<&R::Reserve1757>(1757),
        image::F<&R::U_wVerfahren>(1759, U_wDirekteEingabe),
        image::F<&R::Psi_g>(1761, 0.06),
        image::F<&R::RahmenanteilVorgabe>(1769),
        image::F<&R::Massnahmen>(1771),
        image::F<&R::U_gMassnahme>(1774),
        image::F<&R::Herstellerzeilen>(1782, ""),
        image::F<&R::Schallschutzklasse>(2007),
        image::F<&R::Baustoffklasse>(2009),
        image::F<&R::Feuerwiderstandsklasse>(2011),
        image::F<&R::Jahr>(2013),
        image::F<&R::Monat>(2015),
        image::F<&R::DeltaU_w>(2017),
        image::F<&R::U_wBW>(2025, 1.3),
        image::F<&R::Paneelanteil>(2033),
        image::F<&R::U_p>(2041),
        image::F<&R::Paneeltyp>(2049),
        image::F<&R::Psi_p>(2051, 0.13),
        image::F<&R::Korrektur1>(2059, 1),
        image::F<&R::Korrektur2>(2061, 1),
        image::F<&R::Korrekturstufe>(2063),
        image::F<&R::KorrekturEigen>(2065),
        image::F<&R::KorrekturEigenWert>(2066),
        image::F<&R::KorrekturText>(2074, ""),
        image::F<&R::Reserve2174>(2174),
        image::Luecke<R>(2186, 4), // comment-line list
        image::F<&R::U_w>(2190, 1.3),
        image::F<&R::AnforderungU_w>(2198),
        image::F<&R::AnforderungU_g>(2200),
        image::F<&R::U_wMax>(2202, -1.0),
        image::F<&R::U_gMax>(2210, -1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Initialising this constant is what enters the layout in the register; the value itself is not
// read.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TRFenster>();

namespace {

constexpr int16_t kNichtAnwendbar = 0;
constexpr int16_t kErfuellt = 1;
constexpr int16_t kNichtErfuellt = 2;

// Header file type of each window library source; -1 for a key of no library.
int Dateityp(int16_t datenbank)
{
    switch (datenbank) {
    case DatenbankDIN: return 4;
    case DatenbankHersteller: return 5;
    case DatenbankAnwender: return 6;
    case DatenbankAlt: return 19;
    default: return -1;
    }
}

bool LeseZahl(FILE* file, int16_t& n)
{
    uint8_t b[2];
    if (image::LeseBlock(file, b, 2) != image::Lesestatus::Gelesen) return false;
    n = image::GetI16(b, 0);
    return true;
}

// The count has to fit a signed 16-bit number, up to 32767. Oeffnen takes a negative count as an
// empty list and would then read on at the wrong position.
bool SchreibeZahl(FILE* file, unsigned n)
{
    uint8_t b[2];
    image::PutI16(b, 0, static_cast<int16_t>(n));
    return image::SchreibeBlock(file, b, 2);
}

} // namespace

TRFenster::TRFenster() { ImageLayout().Vorgaben(*this); }

TRFenster::TRFenster(const TRFenster& o) { WerteKopieren(o); }

TRFenster& TRFenster::operator=(const TRFenster& o)
{
    // Without this test a self-assignment would empty both lists before copying from them.
    if (this == &o) return *this;
    Beschreibung.Flush(Delete);
    PFensterListe.Flush();
    WerteKopieren(o);
    return *this;
}

// Expects an empty PFensterListe, since the placements are added to what is there. The copy
// constructor starts with one and the assignment flushes it first.
void TRFenster::WerteKopieren(const TRFenster& o)
{
    ImageLayout().Kopieren(o, *this);
    InitTextListe(Beschreibung, o.Beschreibung);
    for (const TTypNummer& t : o.PFensterListe) PFensterListe.Add(t);
}

bool TRFenster::operator==(const TRFenster& o) const
{
    // The left operand picks the rule: if it is numbered, only the numbers count; with Nummer -1
    // the keys are compared, even when o has a number.
    if (Nummer != -1) return Nummer == o.Nummer;
    return Schluessel == o.Schluessel;
}

bool TRFenster::operator<(const TRFenster& o) const
{
    // Numbered types before records of a library (Nummer -1), whichever of the two is asked.
    const bool bibliothek = Nummer == -1, andereBibliothek = o.Nummer == -1;
    // Types 3 and 7 both come before any library record; comparing the numbers directly would put
    // the -1 first.
    if (bibliothek != andereBibliothek) return andereBibliothek;
    if (bibliothek) return Schluessel < o.Schluessel;
    return Nummer < o.Nummer;
}

bool RFensterListCondFunc1(const TRFenster& fenster, void* key)
{
    // The key must point to an int16_t, not an int. A null key matches no window.
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

image::Lesestatus TRFenster::Oeffnen(FILE* file)
{
    Beschreibung.Flush(Delete);
    PFensterListe.Flush();
    uint8_t erstes[2];
    // The first count is read directly and not through LeseZahl, because its status has to be
    // passed on: only here can the file end properly. From the second count on, missing bytes mean
    // a cut-off record.
    const image::Lesestatus s = image::LeseBlock(file, erstes, 2);
    if (s != image::Lesestatus::Gelesen) return s;
    const int nZeilen = image::GetI16(erstes, 0);
    int16_t nPlatzierungen = 0;
    if (!LeseZahl(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // A cut-off line or placement makes the record damaged: what follows it is not the next record.
    if (nZeilen > 0 && !AddTextStringToList(file, nZeilen, Beschreibung)) return image::Lesestatus::Abgeschnitten;
    if (nPlatzierungen > 0 && !TypNummernLesen(file, nPlatzierungen, PFensterListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// Stops at the first failure, which can leave a partial record in the file; the caller has to
// discard it.
bool TRFenster::Speichern(FILE* file) const
{
    const unsigned nZeilen = Beschreibung.GetItemsInContainer();
    if (!SchreibeZahl(file, nZeilen) || !SchreibeZahl(file, PFensterListe.GetItemsInContainer())) return false;
    if (!ImageLayout().SchreibenDatei(*this, file)) return false;
    if (!WriteTextStringListToFile(file, static_cast<int>(nZeilen), Beschreibung)) return false;
    return TypNummernSchreiben(file, PFensterListe);
}

// Each record read replaces the content of this object, so it is changed even when the key is not
// found. The key must therefore not be a reference to this object's own Schluessel.
TSuchergebnis TRFenster::Oeffnen(const TFensterSchluessel& key, const char* path)
{
    const int typ = Dateityp(key.Datenbank);
    if (!path || typ < 0) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    // Tells a file that does not exist from one that exists but cannot be opened.
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    if (kopf.Lesen(f, typ, 31) != TDateiKopf::Angenommen) return TSuchergebnis::DateiUnlesbar;
    uint8_t zaehler[4];
    // These four bytes are only skipped to reach the first record; the loop runs until a record
    // cannot be read, not by a count.
    if (image::LeseBlock(f, zaehler, 4) == image::Lesestatus::Gelesen)
        while (Oeffnen(f) == image::Lesestatus::Gelesen)
            if (Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

// Returns the position and not the number: with placements 2, 5 and 9, n = 5 gives 1. Adding or
// removing entries can make an earlier result invalid.
int TRFenster::GetIndexPFenster(int n) const
{
    int i = 0;
    for (const TTypNummer& t : PFensterListe) {
        if (t.Nummer == n) return i;
        ++i;
    }
    return -1;
}

int TRFenster::Speicherbedarf() const
{
    // The comment lines, the image and its two counts; placements not counted.
    const long bytes = static_cast<long>(image::LayoutVon<TRFenster>::Groesse) + 2 +
                       static_cast<long>(image::LayoutVon<TTextString>::Groesse * Beschreibung.GetItemsInContainer());
    return static_cast<int>(image::SpeicherProdukt(bytes));
}

// Korrektur1 and Korrektur2 act when they are 0; their default 1 adds nothing. Korrektur1 = 0 with
// step 3 gives 0.1 + 0.2 = 0.3, and an own value is added on top of that, not used in its place.
// Berechnen does not read the sum.
void TRFenster::deltaU_wBerechnen()
{
    DeltaU_w = 0.0;
    if (Korrektur1 == 0) DeltaU_w += 0.1;
    if (Korrektur2 == 0) DeltaU_w -= 0.1;
    switch (Korrekturstufe) {
    case 2: DeltaU_w += 0.1; break;
    case 3: DeltaU_w += 0.2; break;
    case 4: DeltaU_w += 0.3; break;
    default: break;
    }
    if (KorrekturEigen) DeltaU_w += KorrekturEigenWert;
}

void TRFenster::Berechnen(int nachweis, int verfahren, bool normaleInnentemperatur)
{
    // Reset before any return, so that no result of an earlier call with another procedure
    // remains.
    AnforderungU_w = kNichtAnwendbar;
    AnforderungU_g = kNichtAnwendbar;
    U_wMax = -1.0;
    U_gMax = -1.0;
    // A 30 % frame and a 10 % panel leave 0.6 as glazed share; shares above 100 % together are cut
    // off at 0. This is set for every procedure, before the return below.
    F_F = 1 - (Rahmenanteil + Paneelanteil) * 0.01;
    if (F_F < 0) F_F = 0;
    if (verfahren != 1) return;

    // The limits of changed windows [W/(m2 K)]; special glazing raises them.
    const bool sonder = Verglasung.Sonderverglasung != 0;
    // Special glazing makes a difference only at normal inside temperatures; at low ones the limit
    // is 2.8 either way.
    const double grenzeU_w = !normaleInnentemperatur ? 2.8 : sonder ? 2.0 : 1.7;
    // No rounding here: 1.7004 fails against 1.7, while the check for marked measures below rounds
    // it to 1.700 and accepts it. The glazing requirement stays not applicable.
    if (nachweis >= 9 && nachweis <= 12) {
        // These proof kinds compare the design value as it stands.
        AnforderungU_w = U_wBW > grenzeU_w ? kNichtErfuellt : kErfuellt;
        U_wMax = grenzeU_w;
        return;
    }
    if (Massnahmen[0] || Massnahmen[1]) {
        AnforderungU_w = qvr_round(grenzeU_w, 3) < qvr_round(U_wBW, 3) ? kNichtErfuellt : kErfuellt;
        U_wMax = grenzeU_w;
    }
    // New glazing alone carries a requirement only at normal inside temperatures.
    if (Massnahmen[2] && normaleInnentemperatur) {
        U_gMax = sonder ? 1.6 : 1.5;
        // Judges the U-value of the new glazing, not that of the window, and independently of the
        // check above, so both requirements can apply at once.
        AnforderungU_g = qvr_round(U_gMax, 3) < qvr_round(U_gMassnahme, 3) ? kNichtErfuellt : kErfuellt;
    }
}

void TRFenster::FilterAenderungBauteile(bool filter[AnzahlAenderungen]) const
{
    // The whole filter is cleared, so marks of another component in the same array are lost. It
    // must have AnzahlAenderungen entries, because the parameter is only a pointer and its length
    // is not checked.
    for (int i = 0; i < AnzahlAenderungen; ++i) filter[i] = false;
    for (int i = 0; i < 3; ++i)
        if (Massnahmen[i]) filter[ErsteMassnahme + i] = true;
}
