// Window types and placed windows: frame factor, U_w correction and requirement check,
// the irradiation look-ups by orientation and tilt, the window's own calculation, and
// the records' file images with their lines, entries and placements.
#include "records/TDateiKopf.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "normtables/TMeteorologischeDaten.h"
#include "support/TestDateien.h"

#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs each row on a fresh window. The frame factor is what the two shares leave over, held at
// zero: 20 % and 10 % give 0.7, while 80 % and 30 % would give -0.1 and yield 0. A result code of
// 0 stands for no requirement, 1 for met and 2 for not met.
TEST(RFenster, FrameFactorAndRequirementsForChangedWindows)
{
    struct Fall {
        const char* name;
        double rahmen, paneel; // shares [%]
        int nachweis, verfahren;
        bool normal, sonder;
        uint8_t a, b, c;       // measures
        double U_wBW, U_gMassnahme; // [W/(m2 K)]
        double F_F;
        int16_t anfU_w;
        // A limit of -1 goes with code 0, so a window without a requirement carries no limit that
        // could be mistaken for a real one.
        double U_wMax;
        int16_t anfU_g;
        double U_gMax;
    };
    // Kind 10 compares 1.7000001 as it stands and fails it; kind 13 rounds it to 1.700 and passes
    // it, but 1.7006 becomes 1.701 and fails. At kind 13 the U_w check depends on measure a or b
    // and the U_g check on measure c, whereas kinds 9, 10 and 12 check U_w without any measure.
    // Special glazing lifts the limits: 1.7 to 2.0 for U_w at kind 12, 1.5 to 1.6 for U_g at kind
    // 13. With a low inside temperature the U_w limit is 2.8 and even a U_g of 9.0 goes unchecked.
    const Fall faelle[] = {
        {"shares above 100 %", 80, 30, 13, 0, true, false, 0, 0, 0, 1.3, 0, 0.0, 0, -1, 0, -1},
        {"no component procedure", 20, 10, 13, 0, true, false, 1, 1, 1, 3.0, 3.0, 0.7, 0, -1, 0, -1},
        {"kind 10 compares unrounded", 30, 0, 10, 1, true, false, 0, 0, 0, 1.7000001, 0, 0.7, 2, 1.7, 0, -1},
        {"kind 10 at the limit", 30, 0, 10, 1, true, false, 0, 0, 0, 1.7, 0, 0.7, 1, 1.7, 0, -1},
        {"kind 9 low temperature", 30, 0, 9, 1, false, false, 0, 0, 0, 2.8, 0, 0.7, 1, 2.8, 0, -1},
        {"kind 12 special glazing", 30, 0, 12, 1, true, true, 0, 0, 0, 2.05, 0, 0.7, 2, 2.0, 0, -1},
        {"kind 12 ignores measure c", 30, 0, 12, 1, true, false, 0, 0, 1, 1.0, 2.0, 0.7, 1, 1.7, 0, -1},
        {"kind 13 rounds to 3 decimals", 30, 0, 13, 1, true, false, 1, 0, 0, 1.7000001, 0, 0.7, 1, 1.7, 0, -1},
        {"kind 13 measure b", 30, 0, 13, 1, true, false, 0, 1, 0, 1.7006, 0, 0.7, 2, 1.7, 0, -1},
        {"kind 13 without measures", 30, 0, 13, 1, true, false, 0, 0, 0, 5.0, 0, 0.7, 0, -1, 0, -1},
        {"measure c met", 30, 0, 13, 1, true, false, 0, 0, 1, 5.0, 1.5004, 0.7, 0, -1, 1, 1.5},
        {"measure c not met", 30, 0, 13, 1, true, false, 0, 0, 1, 5.0, 1.51, 0.7, 0, -1, 2, 1.5},
        {"measure c special glazing", 30, 0, 13, 1, true, true, 0, 0, 1, 5.0, 1.6, 0.7, 0, -1, 1, 1.6},
        {"measure c low temperature", 30, 0, 13, 1, false, false, 1, 0, 1, 2.8, 9.0, 0.7, 1, 2.8, 0, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TRFenster r;
        r.Rahmenanteil = f.rahmen;
        r.Paneelanteil = f.paneel;
        r.Verglasung.Sonderverglasung = f.sonder;
        r.Massnahmen[0] = f.a;
        r.Massnahmen[1] = f.b;
        r.Massnahmen[2] = f.c;
        r.U_wBW = f.U_wBW;
        r.U_gMassnahme = f.U_gMassnahme;
        // Starting from "not met" makes the rows that expect 0 prove a reset; with the defaults
        // left in place they could pass although nothing was written.
        r.AnforderungU_w = r.AnforderungU_g = 2; // results of an earlier check
        r.Berechnen(f.nachweis, f.verfahren, f.normal);
        EXPECT_DOUBLE_EQ(r.F_F, f.F_F);
        EXPECT_EQ(r.AnforderungU_w, f.anfU_w);
        EXPECT_EQ(r.U_wMax, f.U_wMax);
        EXPECT_EQ(r.AnforderungU_g, f.anfU_g);
        EXPECT_EQ(r.U_gMax, f.U_gMax);
    }
}

TEST(RFenster, CorrectionOfU_w)
{
    struct Fall {
        int16_t k1, k2, stufe;
        uint8_t eigen;
        double eigenWert, delta; // [W/(m2 K)]
    };
    // The first two columns work as a pair: (0, 1) adds 0.1, (1, 0) takes 0.1 away, and equal
    // values cancel out. Steps 2, 3 and 4 add 0.1, 0.2 and 0.3, while 1 and the out-of-range 5 add
    // nothing. The own value counts only with its flag set: step 4 with 0.05 gives 0.35, and step
    // 3 with -0.4 gives 0.2 - 0.4 = -0.2.
    const Fall faelle[] = {{1, 1, 0, 0, 0.0, 0.0},  {0, 1, 0, 0, 0.0, 0.1},  {1, 0, 0, 0, 0.0, -0.1},
                           {0, 0, 0, 0, 0.0, 0.0},  {1, 1, 1, 0, 0.0, 0.0},  {1, 1, 2, 0, 0.0, 0.1},
                           {1, 1, 3, 0, 0.0, 0.2},  {1, 1, 4, 0, 0.0, 0.3},  {1, 1, 5, 0, 0.0, 0.0},
                           {1, 1, 4, 1, 0.05, 0.35}, {1, 1, 0, 0, 0.05, 0.0}, {0, 0, 3, 1, -0.4, -0.2}};
    for (const Fall& f : faelle) {
        TRFenster r;
        r.Korrektur1 = f.k1;
        r.Korrektur2 = f.k2;
        r.Korrekturstufe = f.stufe;
        r.KorrekturEigen = f.eigen;
        r.KorrekturEigenWert = f.eigenWert;
        r.deltaU_wBerechnen();
        EXPECT_NEAR(r.DeltaU_w, f.delta, 1e-12) << f.k1 << f.k2 << f.stufe << int(f.eigen);
        // The correction is reported in DeltaU_w and not applied: both U-values still hold the 1.3
        // they started with.
        EXPECT_EQ(r.U_w, 1.3);
        EXPECT_EQ(r.U_wBW, 1.3);
    }
}

TEST(RFenster, PlacementsMeasuresAndStorageEstimate)
{
    TRFenster r;
    r.PFensterListe.Add(TTypNummer(10, 5));
    r.PFensterListe.Add(TTypNummer(10, 3));
    r.PFensterListe.Add(TTypNummer(2, 7));
    // The entries stand as (2, 7), (10, 3), (10, 5), ordered by kind and then number and not by
    // when they were added. That is why the one added last is found at index 0 and the first at
    // index 2.
    EXPECT_EQ(r.GetIndexPFenster(7), 0); // the kind is not compared
    EXPECT_EQ(r.GetIndexPFenster(5), 2);
    EXPECT_EQ(r.GetIndexPFenster(9), -1);

    EXPECT_EQ(r.Speicherbedarf(), 2663); // (2218 + 2) x 1.2 formed just below 2664; placements not counted
    r.Beschreibung.Add(new TTextString(0, "eins"));
    r.Beschreibung.Add(new TTextString(1, "zwei"));
    // Each comment line counts 131 bytes before the surcharge: (2220 + 262) x 1.2 = 2978.4, cut
    // down to 2978.
    EXPECT_EQ(r.Speicherbedarf(), 2978);

    bool filter[TRFenster::AnzahlAenderungen];
    // The filter starts with every entry set, so the call has to clear the entries that do not
    // apply as well as keep the others. Measure n belongs to entry 6 + n: measures 0 and 2 leave 6
    // and 8 standing.
    std::memset(filter, 1, sizeof filter);
    r.Massnahmen[0] = 1;
    r.Massnahmen[2] = 1;
    r.FilterAenderungBauteile(filter);
    for (int i = 0; i < TRFenster::AnzahlAenderungen; ++i) EXPECT_EQ(filter[i], i == 6 || i == 8) << i;
}

// Builds the window that the storage, copy and look-up tests share. It sets values in the nested
// glazing and frame, in a reserve field and in both lists, so that a part skipped in writing,
// reading or copying shows up as a byte difference.
TRFenster Fensteraufbau()
{
    TRFenster r;
    r.Schluessel.Datenbank = 2;
    r.Schluessel.Gruppe = 1;
    r.Schluessel.Untergruppe = 0;
    r.Schluessel.Nummer = 4;
    r.Schluessel.LfdNummer = 17;
    std::strcpy(r.Name, "Holzfenster IV 68");
    // The umlaut is written as a single byte, as the file image holds it. The escape ends at the
    // "r"; a following letter from a to f would be taken as another hex digit.
    std::strcpy(r.Verglasung.Name, "2-fach W\xe4rmeschutz");
    r.Verglasung.U_g = 1.1;
    std::strcpy(r.Rahmen.Name, "Holz IV 68");
    r.Rahmen.U_fBW = 1.3;
    r.Fugenklasse = 4;
    r.Massnahmen[1] = 1;
    std::strcpy(r.KorrekturText, "eigener Zuschlag");
    r.Reserve2174[2] = 0xdeadbeefu;
    r.U_wMax = 1.7;
    r.Beschreibung.Add(new TTextString(0, "erste Zeile"));
    r.Beschreibung.Add(new TTextString(1, "zweite Zeile"));
    r.PFensterListe.Add(TTypNummer(10, 2));
    r.PFensterListe.Add(TTypNummer(10, 8));
    return r;
}

TEST(RFenster, RecordRoundTripsWithItsLinesAndPlacements)
{
    const TRFenster r = Fensteraufbau();
    const std::string bytes = Dateibild(r);
    // The image is two 16-bit counts, the fixed 2218-byte record, then 131 bytes for each comment
    // line and 4 for each placement. The offsets below rest on this order.
    ASSERT_EQ(bytes.size(), 4u + 2218 + 2 * 131 + 2 * 4);
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(image::GetI16(b, 0), 2); // comment lines
    EXPECT_EQ(image::GetI16(b, 2), 2); // placements
    EXPECT_EQ(image::GetText(b, 4 + 78 + 12, 30), "2-fach W\xe4rmeschutz"); // the glazing's name
    EXPECT_EQ(image::GetF64(b, 4 + 926 + 56), 1.3);                         // the frame's U_f,BW
    EXPECT_EQ(image::GetF64(b, 4 + 2202), 1.7);
    // The placements start after the two lines (262 bytes). The second one begins 4 bytes in and
    // its number follows its 2-byte kind, hence 6.
    EXPECT_EQ(image::GetI16(b, 4 + 2218 + 262 + 6), 8); // the last placement's number

    FILE* f = Lesedatei(bytes);
    TRFenster gelesen;
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Ende); // nothing begins at the end; the lists are emptied
    std::fclose(f);
    EXPECT_TRUE(gelesen.Beschreibung.IsEmpty());
    // The same object is read again after its lists were emptied. A reader that appended to old
    // contents, or kept some of them, would not reproduce the bytes.
    f = Lesedatei(bytes);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    std::fclose(f);
    EXPECT_EQ(Dateibild(gelesen), bytes);

    // Cut off in the second count, the image, a line or a placement: damaged.
    for (size_t n : {3ul, 100ul, 4ul + 2218 + 131, bytes.size() - 1}) {
        // The third length ends exactly after the first comment line. A cut between two lines
        // still counts as damage, because the count at the front promises two; a clean end is
        // reported only when no byte of a record is there.
        f = Lesedatei(bytes.substr(0, n));
        TRFenster kurz;
        EXPECT_EQ(kurz.Oeffnen(f), image::Lesestatus::Abgeschnitten) << n;
        std::fclose(f);
    }
}

TEST(RFenster, CopiesOwnTheirLinesAndCompareByNumberOrKey)
{
    TRFenster r = Fensteraufbau();
    TRFenster kopie(r);
    // Flush(Delete) destroys the line objects themselves, so a copy that had taken over only the
    // pointers would now refer to freed memory.
    r.Beschreibung.Flush(Delete);
    r.PFensterListe.Flush();
    EXPECT_EQ(kopie.Beschreibung.GetItemsInContainer(), 2u);
    EXPECT_EQ(kopie.PFensterListe.GetItemsInContainer(), 2u);
    TRFenster ziel = Fensteraufbau();
    ziel = r; // the target's lines and placements go first
    EXPECT_TRUE(ziel.Beschreibung.IsEmpty());
    EXPECT_TRUE(ziel.PFensterListe.IsEmpty());
    ziel = kopie;
    // Assignment clears the target's lists before filling them. Assigning an object to itself must
    // therefore not take that path, or its own lines would be gone before they could be copied.
    ziel = ziel;
    EXPECT_EQ(Dateibild(ziel), Dateibild(kopie));

    // Without a project number by key, with one by number alone.
    TRFenster andere = kopie;
    andere.Schluessel.Nummer = 5;
    EXPECT_FALSE(andere == kopie);
    EXPECT_TRUE(kopie < andere);
    // Once both carry a project number, the keys no longer matter: numbers 3 and 3 are equal
    // although the keys still end in 5 and 4.
    andere.Nummer = kopie.Nummer = 3;
    EXPECT_TRUE(andere == kopie);
    andere.Nummer = 2;
    EXPECT_TRUE(andere < kopie);
    int16_t nummer = 3;
    EXPECT_TRUE(RFensterListCondFunc1(kopie, &nummer));
    EXPECT_FALSE(RFensterListCondFunc1(andere, &nummer));
}

std::string Bibliotheksdatei(int16_t typ, const char* version, const std::string& saetze)
{
    // The length 4 is given explicitly because the text holds zero bytes; without it the string
    // would end after the first byte. The counter reads 5 whatever number of records follows, so a
    // look-up cannot take it as the record count.
    return Kopfbild(typ, version) + std::string("\x05\0\0\0", 4) + saetze;
}

TEST(RFenster, LooksARecordUpByKeyInALibraryFile)
{
    TTempOrdner ordner("fenster");
    TRFenster a = Fensteraufbau(), b = Fensteraufbau(), c = Fensteraufbau();
    a.Schluessel.Nummer = 1;
    std::strcpy(b.Name, "gesucht");
    b.Schluessel.Nummer = 2;
    c.Schluessel.Nummer = 3;
    const std::string saetze = Dateibild(a) + Dateibild(b) + Dateibild(c);
    const std::string pfad = ordner.Datei("fnst_anw.dat");
    TFensterSchluessel key = b.Schluessel;
    key.LfdNummer = -5; // the running number is not compared

    Schreiben(pfad, Bibliotheksdatei(6, "EN_20.00", saetze));
    TRFenster gefunden;
    EXPECT_EQ(gefunden.Oeffnen(key, pfad.c_str()), TSuchergebnis::Gefunden);
    EXPECT_STREQ(gefunden.Name, "gesucht");
    EXPECT_EQ(gefunden.Beschreibung.GetItemsInContainer(), 2u);

    struct Fall {
        std::string bytes;
        TSuchergebnis ergebnis;
    };
    // The wanted record comes last and is cut after 1000 bytes, behind two whole ones. The search
    // has to pass those and then report a miss, not hand back a half-filled window.
    const std::string kurz = Dateibild(a) + Dateibild(c) + Dateibild(b).substr(0, 1000);
    const Fall faelle[] = {
        {Bibliotheksdatei(6, "EN_6.00", saetze), TSuchergebnis::Gefunden},               // an older version of the set
        {Bibliotheksdatei(6, "EN_20.00", kurz), TSuchergebnis::NichtGefunden},                // the record is cut off
        {Bibliotheksdatei(6, "EN_20.00", Dateibild(a)), TSuchergebnis::NichtGefunden},            // not there
        {Bibliotheksdatei(22, "EN_20.00", saetze), TSuchergebnis::DateiUnlesbar},            // a glazing library
        {Bibliotheksdatei(6, "EN_5.00", saetze), TSuchergebnis::DateiUnlesbar},              // a version outside the set
        {std::string("kein Kopf"), TSuchergebnis::DateiUnlesbar},
    };
    for (const Fall& f : faelle) {
        Schreiben(pfad, f.bytes);
        TRFenster r;
        EXPECT_EQ(r.Oeffnen(key, pfad.c_str()), f.ergebnis) << f.bytes.size();
    }
    EXPECT_EQ(gefunden.Oeffnen(key, ordner.Datei("fehlt.dat").c_str()), TSuchergebnis::NichtGefunden);
    TFensterSchluessel fremd = key;
    fremd.Datenbank = 7; // no window library has this source
    // At this point the file still holds the headerless bytes of the last row, which gave
    // DateiUnlesbar. NichtGefunden shows that the key's source is turned down before the header is
    // judged.
    EXPECT_EQ(gefunden.Oeffnen(fremd, pfad.c_str()), TSuchergebnis::NichtGefunden);
}

// Climate data whose irradiance tells row and month apart: row x 100 + month.
struct Klima {
    // Months stay below 100, so each cell has its own value and a wrong row or month is visible in
    // the number: row 10, month 5 gives 1005.
    Klima() : daten(0, 0, nullptr, nullptr)
    {
        for (int r = 0; r < 33; ++r)
            for (int m = 0; m < 14; ++m) daten.Strahlung[r][m] = r * 100 + m;
    }
    TMeteorologischeDaten daten;
};

TEST(PFenster, MonthlyIrradiationReadsTheRowOfOrientationAndTiltClass)
{
    struct Fall {
        int16_t orientierung;
        double neigung; // [°]
        double erwartet; // row x 100 + month 5, or 0
    };
    // For orientations 0 to 7 the row is 4 x orientation + tilt class. The classes end at 37.5,
    // 52.5 and 75 degrees, each limit still belonging to the lower class: orientation 2 at 75.0 is
    // 4 x 2 + 2 = row 10, and 7 at 75.01 is 4 x 7 + 3 = row 31. Up to 15 degrees, and for code 8,
    // the horizontal row 32 is read. Code 9 yields 0 even when nearly flat, and the unknown codes
    // 12 and -1 are read as orientation 0.
    const Fall faelle[] = {
        {0, 15.0, 3205},   {0, 15.01, 5},     {0, 30.0, 5},      {0, 37.5, 5},    {0, 37.51, 105},
        {1, 52.5, 505},    {2, 75.0, 1005},   {7, 75.01, 3105},  {3, 90.0, 1505}, {8, 90.0, 3205},
        {9, 90.0, 0.0},    {9, 10.0, 0.0},    {12, 90.0, 305},   {-1, 45.0, 105},
    };
    Klima k;
    for (const Fall& f : faelle) {
        TPFenster p;
        p.Orientierung = f.orientierung;
        p.Neigung = f.neigung;
        EXPECT_EQ(p.I_S(&k.daten, 5), f.erwartet) << f.orientierung << " " << f.neigung;
    }
    TPFenster p;
    EXPECT_EQ(p.I_S(nullptr, 5), 0.0);
    // The table has months 0 to 13, so 14 and -1 lie just outside it and must give 0 without an
    // access.
    EXPECT_EQ(p.I_S(&k.daten, 14), 0.0);
    EXPECT_EQ(p.I_S(&k.daten, -1), 0.0);
}

TEST(PFenster, IrradiationOfTheHeatingPeriod)
{
    struct Fall {
        int16_t orientierung;
        double neigung;        // [°]
        bool bestand;
        double spez;           // [W/(m2 K)]
        double erwartet;       // [kWh/m2]
    };
    // Below 30 degrees the horizontal value applies, here even to code 9, which the monthly
    // look-up answers with 0. Existing buildings change to other values from 2.0 upwards and again
    // above 4.0: 1.99 still gives 270, 2.0 and 4.0 give 410. For a new building the figure is
    // ignored, as the row with 5 and 155 shows.
    const Fall faelle[] = {
        {0, 30.0, false, 0, 270},  {0, 29.9, false, 0, 225}, {2, 90, false, 0, 270},  {3, 90, false, 0, 155},
        {4, 90, false, 0, 155},    {6, 90, false, 0, 100},   {8, 90, false, 0, 225},  {9, 90, false, 0, 0},
        {9, 20, false, 0, 225},    {0, 90, true, 1.99, 270}, {0, 90, true, 2.0, 410}, {0, 90, true, 4.0, 410},
        {7, 90, true, 4.01, 400},  {8, 90, true, 3, 455},    {4, 90, false, 5, 155},  {3, 10, true, 5, 745},
        {11, 90, false, 0, 7.0},   // an unknown code leaves the value
    };
    for (const Fall& f : faelle) {
        TPFenster p;
        p.Orientierung = f.orientierung;
        p.Neigung = f.neigung;
        // The preset 7.0 makes a value left untouched distinguishable from a computed 0.
        p.I_SHP = 7.0;
        p.I_SVereinfachtesVerfahrenBerechnen(f.bestand, f.spez);
        EXPECT_EQ(p.I_SHP, f.erwartet) << f.orientierung << " " << f.neigung << " " << f.spez;
    }
}

// Holds one window type and one placement that points to it. Results written through the pointer
// can be read back from typ, and the shares of 25 % and 5 % give a frame factor of 0.7.
class PFensterRechnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        typ.Verglasung.g = 0.6;
        typ.Rahmenanteil = 25;
        typ.Paneelanteil = 5;
        typ.Psi_g = 0.06;
        typ.Psi_p = 0.13;
        typ.Fugenklasse = 3;
        p.RFenster = &typ;
        p.Orientierung = 0;
        p.NettoFlaeche = 2.0;
        p.GesamtNettoFlaeche = 6.0;
        p.F_h = 0.9;
        p.F_o = 0.8;
        p.F_f = 0.5;
        p.F_CRechenwert = 0.5;
        p.F_W = 0.9;
        p.l_g = 5.0;
        p.l_p = 2.0;
    }
    TRFenster typ;
    TPFenster p;
};

TEST_F(PFensterRechnung, SolarAreaEdgeSupplementAndGains)
{
    typ.U_wVerfahren = U_wBerechnet2006;
    // A mark from an earlier run, which the calculation has to clear when nothing is violated.
    p.AnforderungNichtErfuellt = 1;
    p.EnEV(13, 1, true, false, 3, false, 0.0, false);
    EXPECT_DOUBLE_EQ(typ.F_F, 0.7);
    EXPECT_DOUBLE_EQ(p.F_S, 0.9 * 0.8 * 0.5);
    EXPECT_DOUBLE_EQ(p.gEff, 0.54);
    EXPECT_DOUBLE_EQ(p.A_Eff, 2.0 * 0.36 * 0.5 * 0.7 * 0.54);
    // The edge lengths times their psi values are spread over the net area: (0.30 + 0.26) / 2.0 =
    // 0.28.
    EXPECT_DOUBLE_EQ(p.DeltaU_Psi, (5.0 * 0.06 + 2.0 * 0.13) / 2.0);
    EXPECT_EQ(p.I_SHP, 270);
    // The simplified gain takes the total net area of 6.0 and the plain g of 0.6, unlike A_Eff,
    // which uses the single area of 2.0 and the reduced 0.54.
    EXPECT_DOUBLE_EQ(p.Q_SVereinfacht, 270 * 0.567 * 0.6 * 6.0 * 0.95);
    EXPECT_EQ(p.AnforderungNichtErfuellt, 0);
    EXPECT_EQ(p.FugenklasseErfuellt, 1);
    EXPECT_EQ(p.Orientierung, 0);
}

TEST_F(PFensterRechnung, SettingsOfTheVariant)
{
    struct Fall {
        const char* name;
        int16_t verfahren;   // U_w method of the type
        double netto;        // [m2]
        bool normal, west, bestand, fest;
        double spez;         // [W/(m2 K)]
        int minKlasse;
        double F_S, deltaPsi, Q_S, F_F;
        int16_t orientierung, fuge;
    };
    const double g6 = 0.6 * 6.0;
    // Each row changes one setting against the same base. The gain's last factor falls with the
    // building's figure: 0.95 for new buildings, 0.9 at 4.0 and 0.85 at 4.5. Fixed factors replace
    // F_S by 0.9 and F_F by 0.6 but leave the gain as it was, so the gain does not depend on
    // either. The west setting overwrites the placement's orientation with 4.
    const Fall faelle[] = {
        {"table method: no edge supplement", 2, 2.0, true, false, false, false, 0, 3, 0.36, 0.0, 270 * 0.567 * g6 * 0.95, 0.7, 0, 1},
        {"older method with edges", 4, 2.0, true, false, false, false, 0, 3, 0.36, 0.28, 270 * 0.567 * g6 * 0.95, 0.7, 0, 1},
        {"area too small for edges", 1, 0.001, true, false, false, false, 0, 3, 0.36, 0.0, 270 * 0.567 * g6 * 0.95, 0.7, 0, 1},
        {"low inside temperature", 0, 2.0, false, false, false, false, 0, 3, 0.36, 0.0, 0.0, 0.7, 0, 1},
        {"all west", 0, 2.0, true, true, false, false, 0, 3, 0.36, 0.0, 155 * 0.567 * g6 * 0.95, 0.7, 4, 1},
        {"existing building at 4", 0, 2.0, true, false, true, false, 4.0, 3, 0.36, 0.0, 410 * 0.567 * g6 * 0.9, 0.7, 0, 1},
        {"existing building above 4", 0, 2.0, true, false, true, false, 4.5, 3, 0.36, 0.0, 584 * 0.567 * g6 * 0.85, 0.7, 0, 1},
        {"fixed factors", 0, 2.0, true, false, false, true, 0, 3, 0.9, 0.0, 270 * 0.567 * g6 * 0.95, 0.6, 0, 1},
        {"joint class below the minimum", 0, 2.0, true, false, false, false, 0, 4, 0.36, 0.0, 270 * 0.567 * g6 * 0.95, 0.7, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Called again by hand because a calculation alters its inputs: after the west row,
        // orientation 4 would otherwise carry over into the next one.
        SetUp();
        typ.U_wVerfahren = f.verfahren;
        p.NettoFlaeche = f.netto;
        p.EnEV(13, 1, f.normal, f.west, f.minKlasse, f.bestand, f.spez, f.fest);
        EXPECT_DOUBLE_EQ(p.F_S, f.F_S);
        EXPECT_NEAR(p.DeltaU_Psi, f.deltaPsi, 1e-12);
        EXPECT_NEAR(p.Q_SVereinfacht, f.Q_S, 1e-9);
        EXPECT_DOUBLE_EQ(typ.F_F, f.F_F);
        EXPECT_DOUBLE_EQ(p.A_Eff, f.netto * f.F_S * 0.5 * f.F_F * 0.54);
        EXPECT_EQ(p.Orientierung, f.orientierung);
        EXPECT_EQ(p.FugenklasseErfuellt, f.fuge);
    }
}

TEST_F(PFensterRechnung, ShadingIsCappedAndFixedFactorsLastUntilTheNextCalculation)
{
    p.F_h = p.F_o = p.F_f = 1.0;
    p.EnEV(13, 1, true, false, 3, false, 0, false);
    // The product of the three factors is 1.0 here, but F_S stops at 0.9.
    EXPECT_DOUBLE_EQ(p.F_S, 0.9);

    TPFenster zweites = p; // another placement of the same type
    p.EnEV(13, 1, true, false, 3, false, 0, true);
    EXPECT_DOUBLE_EQ(zweites.RFenster->F_F, 0.6); // written into the shared type
    // Calculating one placement resets the frame factor for every placement of that type. A reader
    // of F_F therefore sees the setting of whichever placement was calculated last.
    zweites.EnEV(13, 1, true, false, 3, false, 0, false);
    EXPECT_DOUBLE_EQ(typ.F_F, 0.7);

    TPFenster ohneTyp;
    ohneTyp.NettoFlaeche = 3.0;
    const std::string vorher = Dateibild(ohneTyp);
    ohneTyp.EnEV(13, 1, true, true, 3, false, 0, true);
    EXPECT_EQ(Dateibild(ohneTyp), vorher); // nothing to compute without a window type
}

TEST(PFenster, DefaultsStorageEstimateAndRoundTrip)
{
    TPFenster p;
    EXPECT_STREQ(p.Sonnenschutz1, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(p.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_EQ(p.Orientierung, 4);
    EXPECT_EQ(p.Neigung, 90.0);
    EXPECT_EQ(p.Reserve8, -1);
    EXPECT_EQ(p.F_x[1], 1.0);
    EXPECT_EQ(p.Anzahl, 1);
    EXPECT_EQ(p.RFenster, nullptr);
    // 607 bytes x 1.2 = 728.4, cut down to 728.
    EXPECT_EQ(p.Speicherbedarf(), 728);

    TRFenster typ;
    p.RFenster = &typ;
    p.RFensterNummer = 3;
    p.Nummer = 12;
    std::strcpy(p.F_xText, "eigene Faktoren");
    p.F_xEigen = 1;
    p.Reserve416[1] = 2.5;
    auto* d = new TDimVolumen();
    d->Position = 0;
    d->Wert = 1.25;
    d->Formel->Add(new TTextString(0, "1,0*1,25"));
    p.DimListe.Add(d);
    auto* e = new TDimVolumen();
    e->Position = 1;
    p.DimListe.Add(e);
    p.PlatzierungListe.Add(TTypNummer(7, 4));
    // The formula line and the placement add nothing to the estimate; the two dimension entries
    // count 56 bytes each. 719 x 1.2 = 862.8, again cut and not rounded.
    EXPECT_EQ(p.Speicherbedarf(), 862); // (2 x 56 + 607) x 1.2

    const TPFenster kopie(p);
    EXPECT_EQ(kopie.RFenster, &typ);
    // Different addresses show that the copy made its own dimension entries, while the window type
    // is deliberately the same object in both.
    EXPECT_NE(kopie.DimListe[0], p.DimListe[0]);
    const std::string bytes = Dateibild(p);
    EXPECT_EQ(Dateibild(kopie), bytes);

    FILE* f = Lesedatei(bytes);
    TPFenster gelesen;
    gelesen.RFenster = &typ;
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    // An address means nothing in a file, so reading clears the link even if one was set before.
    // RFensterNummer is the part that survives.
    EXPECT_EQ(gelesen.RFenster, nullptr); // the variant links it again
    EXPECT_EQ(gelesen.DimListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(gelesen.DimListe[0]->Formel->GetItemsInContainer(), 1u);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_TRUE(gelesen.DimListe.IsEmpty());
    std::fclose(f);
    f = Lesedatei(bytes);
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    std::fclose(f);
    // The bytes agree although RFenster is set in p and null here, so the pointer's value does not
    // enter the image.
    EXPECT_EQ(Dateibild(gelesen), bytes);
    int16_t nummer = 12;
    EXPECT_TRUE(PFensterListCondFunc1(gelesen, &nummer));

    for (size_t n : {1ul, 3ul, 300ul, bytes.size() - 1}) {
        f = Lesedatei(bytes.substr(0, n));
        TPFenster kurz;
        EXPECT_EQ(kurz.Oeffnen(f), image::Lesestatus::Abgeschnitten) << n;
        std::fclose(f);
    }
}

TEST(PFenster, WithoutANumberPlacementsCompareByTheirTypesKeys)
{
    TRFenster a, b;
    // The other key parts are made equal so that the key number alone decides the order.
    a.Schluessel.Datenbank = b.Schluessel.Datenbank = 0;
    a.Schluessel.Gruppe = b.Schluessel.Gruppe = 0;
    a.Schluessel.Untergruppe = b.Schluessel.Untergruppe = 0;
    a.Schluessel.Nummer = 1;
    b.Schluessel.Nummer = 2;
    TPFenster p, q;
    p.RFenster = &a;
    q.RFenster = &b;
    EXPECT_TRUE(p < q);
    EXPECT_FALSE(p == q);
    q.RFenster = &a;
    EXPECT_TRUE(p == q);
    p.Nummer = 1;
    q.Nummer = 1;
    q.RFenster = &b;
    // With equal numbers the types are no longer consulted: p and q match although they point to
    // windows with different keys.
    EXPECT_TRUE(p == q);
    TPFenster ohne;
    EXPECT_FALSE(ohne == p); // no window type: never equal by key
}

} // namespace
