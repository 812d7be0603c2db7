/*
 * Checks the look-ups, the data file reader and the classes built on them against small test
 * files, files written on the spot and the files of an installed program. The tables live in one
 * process-wide TNormdaten, so a test that looks up through it depends on the folder set last: the
 * fixtures set it in SetUp, and the test that names its own folder puts the usual one back.
 * Expected numbers hold only for the files of their fixture. The two tests of the emission
 * record's layout and sum set no folder.
 */
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TAnlagenBeiblatt1.h"
#include "normtables/TEmissionen.h"
#include "normtables/THeizung.h"
#include "normtables/TLueftungsanlagen.h"
#include "normtables/TMeteorologischeDaten.h"
#include "normtables/TNormdaten.h"
#include "normtables/TTrinkwarmwasser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using normtables::Ausserhalb;
using normtables::NichtVorhanden;

// Names the folder before each test, so a test does not depend on the folder an earlier one left
// behind.
class Testdaten : public ::testing::Test {
protected:
    void SetUp() override { SetNormtablesFolder(TEST_SOURCE_DIR "/daten"); }
};

TEST_F(Testdaten, AreaIsInterpolatedAndClampedWithTheRangeFlag)
{
    // The numbers fit columns at 100, 200 and 500 with 1.30, 1.20 and 1.10: 350 lies halfway
    // between the last two and gives 1.15. The positions 100 and 500 themselves count as inside,
    // so the flag stays 0 there.
    struct Fall {
        double a_N;
        double e;
        uint8_t bereich;
    } faelle[] = {
        {100, 1.30, 0}, {150, 1.25, 0},           {350, 1.15, 0},
        {500, 1.10, 0}, {50, 1.30, Ausserhalb}, {20000, 1.10, Ausserhalb},
    };
    for (const auto& f : faelle) {
        // A new object for each case, because the range bits of earlier look-ups would stay set.
        THeizung h(f.a_N);
        EXPECT_NEAR(h.GetTabC3_4b_oben(1, 0), f.e, 1e-12) << f.a_N;
        EXPECT_EQ(h.AusserhalbBereich, f.bereich) << f.a_N;
        // Fails when another member, or a virtual function table, moves in front of
        // AusserhalbBereich.
        EXPECT_EQ(*reinterpret_cast<const uint8_t*>(&h), f.bereich) << "the callers read the first byte";
    }
    TLueftungsanlagen l;
    EXPECT_DOUBLE_EQ(l.GetTabC2_2(0, 1, 100), 3.0); // duct table read at a_L, not at an area
}

TEST_F(Testdaten, MissingTableRowOrValueIsReportedNotZero)
{
    // Each kind of gap gets its own object, so that the flag seen comes from that gap alone.
    THeizung h(150);
    EXPECT_TRUE(std::isnan(h.GetTabC3_4c(13, 0))); // table not in the files
    EXPECT_EQ(h.AusserhalbBereich, NichtVorhanden);

    THeizung zeile(150);
    EXPECT_TRUE(std::isnan(zeile.GetTabC3_4b_oben(7, 0))); // row not in the table
    EXPECT_EQ(zeile.AusserhalbBereich, NichtVorhanden);

    // 300 lies between two columns, and one \"-\" next to it is enough to make the result NaN. In
    // the other row the same position gives 1.20 - 0.10 * 100 / 300 = 1.1667, and that good
    // look-up does not take the earlier bit away.
    THeizung wert(300);
    EXPECT_TRUE(std::isnan(wert.GetTabC3_4b_oben(1, 1))); // interpolation touches "-"
    EXPECT_EQ(wert.AusserhalbBereich, NichtVorhanden);
    EXPECT_DOUBLE_EQ(wert.GetTabC3_4b_oben(1, 0), 1.1666666666666667);
    EXPECT_EQ(wert.AusserhalbBereich, NichtVorhanden) << "the flag tells about every look-up since construction";

    TTrinkwarmwasser tww(150);
    EXPECT_TRUE(std::isnan(tww.GetTabC1_2a(1, 1, 0)));
    EXPECT_NE(tww.AusserhalbBereich, 0);
}

TEST_F(Testdaten, SupplementPlantInterpolatesOverHeatingDemandAndFlagsEachCall)
{
    TAnlagenBeiblatt1_2007 b;
    // Traced through both axes: the row at 40 has 1.4 at area 100 and 1.2 at 200, hence 1.3 at
    // 150; the row at 90 gives 0.9 there. 65 is halfway between the rows, so the result is (1.3 +
    // 0.9) / 2 = 1.1.
    EXPECT_NEAR(b.ePBerechnen(5, 65, 150), 1.1, 1e-12);
    EXPECT_EQ(b.AusserhalbBereich, 0);
    EXPECT_NEAR(b.ePBerechnen(5, 95, 150), 0.9, 1e-12); // above 90: edge row
    EXPECT_EQ(b.AusserhalbBereich, Ausserhalb);
    // The call before left Ausserhalb set on the same object. A 0 here shows that ePBerechnen
    // starts its flag anew, unlike the getters of THeizung.
    EXPECT_NEAR(b.ePBerechnen(5, 40, 200), 1.2, 1e-12);
    EXPECT_EQ(b.AusserhalbBereich, 0) << "each call of ePBerechnen has its own flag";
    EXPECT_TRUE(std::isnan(b.ePBerechnen(6, 40, 200)));
    EXPECT_EQ(b.AusserhalbBereich, NichtVorhanden);

    TAnlagenBeiblatt1 alt;
    EXPECT_TRUE(std::isnan(alt.ePBerechnen(5, 60, 150)));
    EXPECT_EQ(alt.AusserhalbBereich, NichtVorhanden);
    EXPECT_EQ(b.Solaranlage(5), 0);
}

// A recorder collects, on its thread and while it lives, the tables whose look-ups gave no
// value and the look-ups outside a table's axis with the value asked and the axis' range;
// an inner recorder takes what is asked inside it, the outer one goes on afterwards.
TEST_F(Testdaten, ARecorderNamesTheTablesWithoutValuesAndTheLookUpsOutsideTheirRange)
{
    // Lives through the whole test, so whatever the inner recorder does not take has to arrive
    // here.
    TNormAufzeichnung aussen;
    TAnlagenBeiblatt1_2007 b;
    EXPECT_NEAR(b.ePBerechnen(5, 65, 150), 1.1, 1e-12); // inside: nothing recorded
    {
        TNormAufzeichnung innen;
        // 76.8 lies below the first column at 100, so the value of that column, 1.4, is taken. The
        // second call adds no entry, and the one kept still holds 76.8, not 60.
        EXPECT_NEAR(b.ePBerechnen(5, 40, 76.8), 1.4, 1e-12); // below the area columns
        EXPECT_NEAR(b.ePBerechnen(5, 40, 60), 1.4, 1e-12);   // the same table and axis again
        // ASSERT rather than EXPECT, since the lines below index the first entry.
        ASSERT_EQ(innen.Bereiche.size(), 1u);
        EXPECT_EQ(innen.Bereiche[0].Tabelle, "Beiblatt1_2007_eP");
        EXPECT_EQ(innen.Bereiche[0].Zeilenachse, "");
        EXPECT_DOUBLE_EQ(innen.Bereiche[0].Wert, 76.8);
        EXPECT_DOUBLE_EQ(innen.Bereiche[0].Von, 100.0);
        EXPECT_DOUBLE_EQ(innen.Bereiche[0].Bis, 200.0);
        EXPECT_TRUE(innen.Tabellen.empty());
    }
    EXPECT_TRUE(aussen.Bereiche.empty()) << "the inner recorder took it";
    // Now the row axis is left: 95 is read as 90. The entry names that axis, which tells it from
    // one for the columns.
    EXPECT_NEAR(b.ePBerechnen(5, 95, 150), 0.9, 1e-12); // above the heating-demand rows
    EXPECT_TRUE(std::isnan(b.ePBerechnen(6, 40, 150)));  // no row of plant 6
    THeizung h(150);
    EXPECT_TRUE(std::isnan(h.GetTabC3_4c(13, 0))); // no such table
    ASSERT_EQ(aussen.Bereiche.size(), 1u);
    EXPECT_EQ(aussen.Bereiche[0].Zeilenachse, "q_h");
    EXPECT_DOUBLE_EQ(aussen.Bereiche[0].Wert, 95.0);
    EXPECT_DOUBLE_EQ(aussen.Bereiche[0].Von, 40.0);
    EXPECT_DOUBLE_EQ(aussen.Bereiche[0].Bis, 90.0);
    // In the order asked. The first table is also in Bereiche: a table can give an edge value for
    // one look-up and nothing for another.
    EXPECT_EQ(aussen.Tabellen, (std::vector<std::string>{"Beiblatt1_2007_eP", "C3_4c"}));
    EXPECT_EQ(TNormdaten::Instanz().Quelle("Beiblatt1_2007_eP"), "test");
}

TEST_F(Testdaten, UnreadableLinesAreReportedAndTheRestIsKept)
{
    // Fetched once, after SetUp has named the folder. The texts searched for pin positions in
    // a_tabellen.txt, so a line added above them there has to be followed up here.
    auto m = TNormdaten::Instanz().Meldungen();
    auto enthaelt = [&](const std::string& s) {
        for (const auto& x : m)
            if (x.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(enthaelt("a_tabellen.txt:51: row has 3 values for 2 columns")) << ::testing::PrintToString(m);
    EXPECT_TRUE(enthaelt("a_tabellen.txt:52: row key"));
    EXPECT_TRUE(enthaelt("a_tabellen.txt:53: line without '='"));
    EXPECT_TRUE(enthaelt("a_tabellen.txt:55: Spalten after the first row"));
    uint8_t bereich = 0;
    // A section with such lines gives no value at all instead of a number from its remaining rows.
    EXPECT_TRUE(std::isnan(TNormdaten::Wert("Kaputt", {0, 0}, 1.5, normtables::KeinWert(), bereich)));

    THeizung h(100);
    EXPECT_DOUBLE_EQ(h.GetTabC3_1(0, 0, 0), 4.4); // the later file replaces the section
}

TEST(Endzeile, AFileWithoutItIsReportedAsCutOffAndAddsNoTable)
{
    const std::string ordner = ::testing::TempDir() + "endzeile/";
    std::filesystem::create_directories(ordner);
    // A table without Spalten and with the single row code 1, so a look-up needs no column
    // position. It takes three lines, which puts the end line on the fourth and a row after it on
    // the fifth.
    const std::string kopf = "[T]\nQuelle = Probe\n1 = 2.7\n";
    struct Fall {
        std::string text;
        double wert;         // NaN: no table
        const char* meldung; // nullptr: none
    };
    // The end line counts without a line break after it and with comments behind it. The text that
    // stops at \"1 = 2\" shows why it is needed: the cut row still reads as a proper number, 2
    // instead of 2.7, and nothing else would give the cut away.
    const Fall faelle[] = {
        {kopf + "[Ende]\n", 2.7, nullptr},
        {kopf + "[Ende]", 2.7, nullptr},
        {kopf + "[Ende]\n# comment\n\n", 2.7, nullptr},
        {kopf + "[Ende]\n2 = 1.0\n", 2.7, "t.txt:5: line after the end line skipped"},
        {"[T]\nQuelle = Probe\n1 = 2", normtables::KeinWert(), "t.txt: cut off (no end line \"[Ende]\")"},
        {kopf + "[Ende", normtables::KeinWert(), "t.txt: cut off"},
        {"", normtables::KeinWert(), "t.txt: cut off"},
        // What from_chars takes for a double is no value of a table ("-" is the empty cell).
        {"[T]\n1 = inf\n[Ende]\n", normtables::KeinWert(), "t.txt:2: row values are not numbers"},
        {"[T]\n1 = -nan\n[Ende]\n", normtables::KeinWert(), "t.txt:2: row values are not numbers"},
        {"[T]\n1 = nan(0x1)\n[Ende]\n", normtables::KeinWert(), "t.txt:2: row values are not numbers"},
        {"[T]\nSpalten = 0 infinity\n1 = 1 2\n[Ende]\n", normtables::KeinWert(), "t.txt:2: columns must be"},
    };
    for (const Fall& f : faelle) {
        {
            // The block closes the stream, so the text is in the file before DateiLesen opens it.
            // The name is the same for all cases, hence trunc.
            std::ofstream out(ordner + "t.txt", std::ios::binary | std::ios::trunc);
            out << f.text;
        }
        // New for each case; otherwise a table T read earlier would hide that this text adds none.
        std::map<std::string, TNormtabelle, std::less<>> tabellen;
        std::vector<std::string> meldungen;
        TNormdaten::DateiLesen(ordner + "t.txt", tabellen, meldungen);
        uint8_t bereich = 0;
        // A table that was not added and one that holds no usable value both come out as NaN.
        // Without columns or a row axis the two positions play no part.
        const double w = tabellen.count("T") ? tabellen.at("T").Wert({1}, normtables::KeinWert(), 0, bereich)
                                            : normtables::KeinWert();
        // NaN is not equal to itself, so the comparison below could not check these cases.
        if (std::isnan(f.wert)) {
            EXPECT_TRUE(std::isnan(w)) << f.text;
        } else {
            EXPECT_EQ(w, f.wert) << f.text;
        }
        if (!f.meldung) {
            EXPECT_TRUE(meldungen.empty()) << f.text << ::testing::PrintToString(meldungen);
        } else {
            // rfind with start 0 tests whether the message begins with the expected text. Other
            // messages may stand beside it.
            EXPECT_TRUE(std::any_of(meldungen.begin(), meldungen.end(),
                                    [&](const std::string& m) { return m.rfind(f.meldung, 0) == 0; }))
                << f.text << ::testing::PrintToString(meldungen);
        }
    }
    std::filesystem::remove_all(ordner);
}

// A data file cut before its end line is named to whoever asked to be told, once per
// loading, and a look-up of a table it held names that table as missing.
TEST(Endzeile, TheFilesNotReadAndTheTablesMissedAreNamed)
{
    const std::string ordner = ::testing::TempDir() + "ungelesen/";
    // Clears what an aborted earlier run may have left, since files in this folder count towards
    // the result.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    {
        // Both streams are temporaries and close at the end of their statements, before the first
        // look-up reads the folder. The second file stops in the middle of its end line.
        std::ofstream(ordner + "a.txt", std::ios::binary) << "[Gut]\n1 = 2.5\n[Ende]\n";
        std::ofstream(ordner + "b_eigene.txt", std::ios::binary) << "[Eigene]\n1 = 3.5\n[En";
    }
    std::vector<std::vector<std::string>> gemeldet;
    TNormdaten& daten = TNormdaten::Instanz();
    // Set before the folder is named, so that the first loading is already told. The function
    // keeps a reference to the local vector and must be taken back before this test ends.
    daten.SetMeldungsziel([&](const std::vector<std::string>& d) { gemeldet.push_back(d); });
    SetNormtablesFolder(ordner);
    uint8_t bereich = 0;
    // This first look-up loads the folder. The cut file does not keep the table of the other one
    // from being used.
    EXPECT_EQ(TNormdaten::Wert("Gut", {1}, normtables::KeinWert(), 0, bereich), 2.5);
    // Asked twice, so that the lists below show the name is kept once and no second loading is
    // told.
    EXPECT_TRUE(std::isnan(TNormdaten::Wert("Eigene", {1}, normtables::KeinWert(), 0, bereich)));
    EXPECT_TRUE(std::isnan(TNormdaten::Wert("Eigene", {1}, normtables::KeinWert(), 0, bereich)));
    EXPECT_EQ(daten.UngeleseneDateien(), std::vector<std::string>{"b_eigene.txt"});
    EXPECT_EQ(daten.FehlendeTabellen(), std::vector<std::string>{"Eigene"}) << "each table once";
    EXPECT_EQ(gemeldet, std::vector<std::vector<std::string>>{{"b_eigene.txt"}}) << "told once a loading";

    // Mended, the file is read at the next loading and nothing is told or missed.
    std::ofstream(ordner + "b_eigene.txt", std::ios::binary | std::ios::app) << "de]\n";
    // The letters just appended complete the end line. Tables once read are kept, so the changed
    // file is seen only because naming the folder again, even the same one, makes the next look-up
    // load anew.
    SetNormtablesFolder(ordner);
    EXPECT_EQ(TNormdaten::Wert("Eigene", {1}, normtables::KeinWert(), 0, bereich), 3.5);
    EXPECT_TRUE(daten.UngeleseneDateien().empty());
    EXPECT_TRUE(daten.FehlendeTabellen().empty());
    // Still the one call from the first loading: a loading without unread files tells nothing.
    EXPECT_EQ(gemeldet.size(), 1u);
    // Takes back the function that refers to the local vector, then leaves the folder before it is
    // deleted, so that no later look-up goes to it.
    daten.SetMeldungsziel(nullptr);
    SetNormtablesFolder(TEST_SOURCE_DIR "/daten");
    std::filesystem::remove_all(ordner);
}

TEST_F(Testdaten, PrimaryEnergyFactorAndCO2Equivalent)
{
    struct Fall {
        int traeger, reduziert, ausgabe;
        double vorgabe, f;
    } faelle[] = {
        {18, 0, 0, 1.1, 2.7}, {18, 1, 1, 1.1, 2.0}, {1, 1, 0, 1.1, 1.1}, // no reduced row: the carrier's own
        {21, 0, 0, 1.7, 1.7},                                           // own factor: the caller's
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(GetPrimaerenergiefaktor(f.traeger, f.reduziert, f.ausgabe, f.vorgabe), f.f) << f.traeger;
    // A missing edition gives NaN and not the 1.1 passed in; PrimaerenergiefaktorVorhanden lets a
    // caller ask beforehand.
    EXPECT_TRUE(std::isnan(GetPrimaerenergiefaktor(18, 0, 2, 1.1))); // no 2002 table in the test files
    EXPECT_FALSE(PrimaerenergiefaktorVorhanden(18, 0, 2));
    EXPECT_TRUE(std::isnan(GetPrimaerenergiefaktor(19, 0, 0, 1.1)));

    // Carrier 1 takes 244 from the data files and ignores the 311 passed in, while carrier 21
    // returns just that. Carrier 0 has no value, and the 311 does not stand in for it.
    EXPECT_DOUBLE_EQ(GetCO2Aequivalent(1, 311.0, nullptr), 244.0);
    EXPECT_DOUBLE_EQ(GetCO2Aequivalent(21, 311.0, nullptr), 311.0);
    EXPECT_TRUE(std::isnan(GetCO2Aequivalent(0, 311.0, nullptr)));
    EXPECT_FALSE(CO2AequivalentVorhanden(0));
}

TEST(Emissionen, ImageLayoutHoldsAndUnknownBytesRoundTrip)
{
    std::string fehler;
    EXPECT_TRUE(TEmissionen::ImageLayout().Pruefen(&fehler)) << fehler;

    uint8_t bild[775];
    // Since 7 is odd, the pattern runs through all 256 byte values before it repeats. A byte the
    // layout leaves out or moves therefore shows in the comparison of the whole record.
    for (int i = 0; i < 775; ++i) bild[i] = static_cast<uint8_t>(i * 7 + 3);
    bild[49] = 0; // a stored name is terminated in its field
    TEmissionen e;
    TEmissionen::ImageLayout().Lesen(e, bild);
    auto zurueck = TEmissionen::ImageLayout().Bild(e);
    EXPECT_EQ(0, std::memcmp(zurueck.data(), bild, 775));

    // The round trip would also hold if two fields of equal size changed places. Setting single
    // bytes at fixed offsets ties Modus to 550, Unvollstaendig to 654 and the CO2 equivalent to
    // 727.
    uint8_t fest[775] = {};
    image::PutI32(fest, 550, 1);
    fest[654] = 1;
    image::PutF64(fest, 727, 250.5);
    TEmissionen::ImageLayout().Lesen(e, fest);
    EXPECT_EQ(e.Modus, 1);
    EXPECT_EQ(e.Unvollstaendig, 1);
    EXPECT_DOUBLE_EQ(e.Werte[TEmissionen::CO2Aequivalent], 250.5);
}

TEST(Emissionen, SumAddsValuesAndCarriesTheFlag)
{
    TEmissionen a, b;
    image::SetField(a.Name, "Gesamt");
    // Different values on the left and a constant on the right, so an index mixed up in the sum
    // would show: the last one is 14 + 10 = 24.
    for (int i = 0; i < 15; ++i) {
        a.Werte[i] = i;
        b.Werte[i] = 10;
    }
    // Only the incomplete flag passes into the sum, as a total with one incomplete part is
    // incomplete itself. Modus and Name stay those of the left side.
    b.Unvollstaendig = 1;
    b.Modus = 1;
    a += b;
    EXPECT_DOUBLE_EQ(a.Werte[14], 24.0);
    EXPECT_EQ(a.Unvollstaendig, 1);
    EXPECT_EQ(a.Modus, 0);
    EXPECT_STREQ(a.Name, "Gesamt");

    // Makes a reserved byte non-zero, so that the comparison with an all-zero record proves the
    // reset reaches bytes that no named value uses.
    a.Reserve1[3] = 9;
    a.Zuruecksetzen();
    const std::array<uint8_t, 775> leer{};
    EXPECT_EQ(TEmissionen::ImageLayout().Bild(a), leer);
}

TEST_F(Testdaten, PresetsFromTheDataFilesAndMissingOnesMarked)
{
    // One object for all three presets, so each has to overwrite the name, mode, values and flag
    // of the one before.
    TEmissionen e;
    e.StandardVexa(1);
    EXPECT_STREQ(e.Name, "Heiz\xF6l"); // Windows-1252 in the record
    EXPECT_EQ(e.Modus, 1);
    EXPECT_EQ(e.Unvollstaendig, 0);
    EXPECT_DOUBLE_EQ(e.Werte[0], 1.0);

    e.StandardStrom();
    EXPECT_EQ(e.Modus, 0);
    EXPECT_DOUBLE_EQ(e.Werte[1], 2.0);
    // A single value missing from the section is NaN and marks the whole record incomplete; the
    // values that are there stay usable.
    EXPECT_TRUE(std::isnan(e.Werte[2]));
    EXPECT_EQ(e.Unvollstaendig, 1);

    e.StandardStromVexa(); // no section at all
    EXPECT_STREQ(e.Name, "");
    EXPECT_TRUE(std::isnan(e.Werte[0]));
    EXPECT_EQ(e.Unvollstaendig, 1);
}

TEST_F(Testdaten, ClimateFromOwnValuesOrDataFiles)
{
    double temp[13];
    double strahlung[33][13];
    // Each cell gets a number of its own, so swapped indices show: month 12 is 12 - 2 = 10, row 32
    // in month 11 is 3211.
    for (int m = 0; m < 13; ++m) temp[m] = m - 2.0;
    for (int r = 0; r < 33; ++r)
        for (int m = 0; m < 13; ++m) strahlung[r][m] = r * 100 + m;

    TMeteorologischeDaten eigen(16, 40, temp, strahlung);
    EXPECT_TRUE(eigen.TemperaturVorhanden);
    EXPECT_TRUE(eigen.StrahlungVorhanden);
    EXPECT_DOUBLE_EQ(eigen.Temperatur[12], 10.0);
    EXPECT_DOUBLE_EQ(eigen.Strahlung[32][11], 3211.0);
    // Strahlung has to stay the first member, with nothing in front of it.
    EXPECT_EQ(static_cast<const void*>(&eigen), static_cast<const void*>(&eigen.Strahlung[0][0]))
        << "the callers read the table at the start";

    TMeteorologischeDaten standard(0, 0, temp, nullptr);
    EXPECT_TRUE(standard.TemperaturVorhanden);
    EXPECT_DOUBLE_EQ(standard.Temperatur[0], 1.0); // the data set, not the values passed
    double mittel = 0;
    const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The data set holds 1 to 12 for the months. Entry 12 is the mean weighted by days, 2382 / 365
    // = 6.526; a plain mean of the months would give 6.5 and fail.
    for (int m = 0; m < 12; ++m) mittel += (m + 1) * tage[m];
    EXPECT_DOUBLE_EQ(standard.Temperatur[12], mittel / 365.0);
    // One row is not enough for the flag, yet its values can be read, and the rows without data
    // are NaN rather than 0.
    EXPECT_FALSE(standard.StrahlungVorhanden); // only row 0 in the test file
    EXPECT_DOUBLE_EQ(standard.Strahlung[0][0], 10.0);
    EXPECT_TRUE(std::isnan(standard.Strahlung[1][0]));

    TMeteorologischeDaten fremd(7, 12, nullptr, nullptr);
    EXPECT_FALSE(fremd.TemperaturVorhanden);
    EXPECT_TRUE(std::isnan(fremd.Temperatur[5]));
    // The same numbers as for the own values above, but with null pointers: both flags are false
    // and nothing is read through them.
    TMeteorologischeDaten ohneWerte(16, 40, nullptr, nullptr);
    EXPECT_FALSE(ohneWerte.TemperaturVorhanden);
    EXPECT_FALSE(ohneWerte.StrahlungVorhanden);
}

// The data files that the program ships.
class Auslieferung : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* p = std::getenv("PROGRAM_DIR");
        // Skipping here leaves SetUp at once and keeps the test body from running, so the null
        // pointer never reaches std::string.
        if (!p) GTEST_SKIP() << "PROGRAM_DIR not set";
        SetNormtablesFolder(std::string(p) + "/normtables");
    }
};

TEST_F(Auslieferung, ReadsCleanlyAndEveryTableNamesItsSource)
{
    EXPECT_TRUE(TNormdaten::Instanz().Meldungen().empty()) << ::testing::PrintToString(TNormdaten::Instanz().Meldungen());
    namespace fs = std::filesystem;
    // The files are read once more into a map of its own, because TNormdaten gives out single
    // tables but no list of them. The directory order is not fixed, which does no harm to a count
    // and a check for empty sources.
    std::map<std::string, TNormtabelle, std::less<>> tabellen;
    std::vector<std::string> meldungen;
    for (const auto& d : fs::directory_iterator(TNormdaten::Instanz().Ordner()))
        if (d.path().extension() == ".txt") TNormdaten::DateiLesen(d.path().string(), tabellen, meldungen);
    // Without a lower bound an empty folder would pass, as the loop below would then check
    // nothing.
    EXPECT_GT(tabellen.size(), 60u);
    for (const auto& [name, t] : tabellen) EXPECT_FALSE(t.Quelle.empty()) << name;
}

TEST_F(Auslieferung, ShippedValuesAndTablesNotShipped)
{
    // The same carrier in two editions gives 3.0 and 2.7, so a mix-up of the editions would show.
    EXPECT_DOUBLE_EQ(GetPrimaerenergiefaktor(18, 0, 2, 1.1), 3.0);
    EXPECT_DOUBLE_EQ(GetPrimaerenergiefaktor(18, 0, 0, 1.1), 2.7);
    EXPECT_DOUBLE_EQ(GetPrimaerenergiefaktor(0, 0, 0, 1.1), 1.1);
    EXPECT_DOUBLE_EQ(GetPrimaerenergiefaktor(4, 0, 1, 1.1), 1.2);
    EXPECT_DOUBLE_EQ(GetPrimaerenergiefaktor(12, 1, 2, 1.1), 1.3);
    EXPECT_FALSE(PrimaerenergiefaktorVorhanden(8, 0, 0));

    // The standard climate needs no values from the caller. Only its temperatures are in these
    // files, hence the false flag for the radiation.
    TMeteorologischeDaten klima(0, 0, nullptr, nullptr);
    EXPECT_TRUE(klima.TemperaturVorhanden);
    EXPECT_DOUBLE_EQ(klima.Temperatur[0], -1.3);
    EXPECT_DOUBLE_EQ(klima.Temperatur[7], 18.3);
    EXPECT_FALSE(klima.StrahlungVorhanden);

    THeizung h(150);
    // A gap in the shipped data is expected here: the look-up has to report it and not give a
    // number.
    EXPECT_TRUE(std::isnan(h.GetTabC3_4b_oben(4, 0)));
    EXPECT_EQ(h.AusserhalbBereich, NichtVorhanden);

    TEmissionen e;
    e.StandardVexa(0);
    // The name comes from the data files although values are missing, so a name alone does not
    // mean a complete record.
    EXPECT_STREQ(e.Name, "Heiz\xF6l");
    EXPECT_EQ(e.Unvollstaendig, 1);
}

} // namespace
