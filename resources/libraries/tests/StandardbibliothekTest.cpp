/*
 * Reads the shipped library files back through the program's own file classes and checks what they
 * hold. The folder comes from the environment, and each test opens its own objects on it, so the
 * tests share no state and can run in any order. Materials are checked for plausible values,
 * grouping and air-layer resistances, frames and glazings for their source text. For materials and
 * frames, a further step saves the loaded list to a temporary copy and compares it byte for byte
 * with the shipped file, which shows that reading and writing mirror each other.
 */
#include "model/TBaustoffDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// Falls back to the current directory when PROGRAM_DIR is unset. The tests add the "/" themselves
// when they build a file path.
std::string Programmordner()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return p ? p : ".";
}

TEST(Standardbibliothek, GeneratedLibrariesReadBackWithSoundValues)
{
    const std::string ordner = Programmordner();
    TBaustoffDatei bib(ordner.c_str(), (ordner + "/fehlt").c_str());
    ASSERT_EQ(bib.Oeffnen(0), 0);
    const unsigned din = bib.Liste.GetItemsInContainer();
    EXPECT_GE(din, 100u);
    EXPECT_LE(din, 200u);
    // Numbers are expected to run from 0 without a surplus, so 150 records would end at 149. By
    // the same rule an empty edition gives -1, as checked below for index 1.
    EXPECT_EQ(bib.LetzteNummer[0], static_cast<int32_t>(din) - 1);
    ASSERT_EQ(bib.Oeffnen(1), 0);
    EXPECT_EQ(bib.LetzteNummer[1], -1);
    EXPECT_EQ(bib.Liste.GetItemsInContainer(), din); // the maker edition ships empty

    // Sets drop duplicates, so the comparisons after the loop check which numbers occur, not how
    // often.
    std::set<int> gruppen, luftschichten;
    for (const TBaustoff* b : bib.Liste) {
        SCOPED_TRACE(b->Name);
        EXPECT_EQ(b->Schluessel.Datenbank, 0);
        EXPECT_GT(b->Rohdichte, 0);
        EXPECT_GT(b->Lambda, 0);
        EXPECT_GT(b->MuMin, 0);
        EXPECT_GE(b->MuMax, b->MuMin);
        EXPECT_FALSE(b->Beschreibung->IsEmpty()); // every record names its source
        gruppen.insert(b->Schluessel.Gruppe);
        if (b->Schluessel.Gruppe == 9) luftschichten.insert(b->Schluessel.Nummer);
        // Groups 9, 11 and 13 also occur but are exempt from the heat capacity check.
        if (b->Schluessel.Gruppe <= 8) {
            EXPECT_GT(b->SpezWaermekapazitaet, 0);
        }
    }
    EXPECT_EQ(gruppen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}));
    EXPECT_EQ(luftschichten, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(bib.Index.GetItemsInContainer(), din);
}

// The sub-groups are the program's one list, whatever the group: 14 "Mauerziegel", 15
// "Kalksandstein", 17 "Porenbeton-Planstein", 20 "Mineralwolle", ...
TEST(Standardbibliothek, SubGroupsFollowTheProgramsOneList)
{
    const std::string ordner = Programmordner();
    TBaustoffDatei bib(ordner.c_str(), (ordner + "/fehlt").c_str());
    ASSERT_EQ(bib.Oeffnen(0), 0);
    // The bytes must match those in the records. A hex escape takes in every hex digit after it,
    // so a name with a letter a to f straight after an escape needs its literal split there.
    const struct
    {
        const char* name; // the start of the records' names, Windows-1252
        int gruppe, untergruppe;
    } faelle[] = {
        {"Kalk-, Kalkzement-", 1, 1},  {"W\xE4rmed\xE4mmputz", 1, 2}, {"Normalmauerm\xF6rtel", 1, 4},
        {"Zementestrich", 1, 5},       {"Normalbeton", 2, 6},          {"Vollziegel", 4, 14},
        {"Klinker", 4, 14},            {"Kalksandstein", 4, 15},       {"Porenbeton-Planstein", 4, 17},
        {"Mineralwolle", 5, 20},       {"Polystyrol-Partikel", 5, 21}, {"Polystyrol-Extruder", 5, 22},
        {"Bauholz", 6, 30},            {"OSB-Platte", 6, 33},          {"Linoleum", 7, 34},
        {"Kupfer", 8, 45},             {"Granit", 8, 41},
    };
    for (const auto& f : faelle) {
        int gefunden = 0;
        // rfind with position 0 can match only at the start of the name. One prefix may match
        // several records, and all of them must then carry the same group and sub-group.
        for (const TBaustoff* b : bib.Liste)
            if (std::string(b->Name).rfind(f.name, 0) == 0) {
                ++gefunden;
                EXPECT_EQ(b->Schluessel.Gruppe, f.gruppe) << b->Name;
                EXPECT_EQ(b->Schluessel.Untergruppe, f.untergruppe) << b->Name;
            }
        // Without this count a prefix that matches nothing would pass unnoticed, since the checks
        // inside the loop would never run.
        EXPECT_GT(gefunden, 0) << f.name;
    }
    for (const TBaustoff* b : bib.Liste) {
        EXPECT_GE(b->Schluessel.Untergruppe, 0) << b->Name;
        EXPECT_LE(b->Schluessel.Untergruppe, 47) << b->Name;
    }
}

TEST(Standardbibliothek, AirLayersCarryTheResistanceOfTheirThickness)
{
    const std::string ordner = Programmordner();
    TBaustoff b;
    TBaustoffSchluessel k;
    k.Datenbank = 0;
    k.Gruppe = 9;
    k.Untergruppe = 0;
    k.Nummer = 6;
    ASSERT_EQ(b.Oeffnen(k, (ordner + "/bs_din.dat").c_str()), TSuchergebnis::Gefunden);
    // The thickness is in mm, hence the factor 0.001: 0.025 m with a resistance of 0.19 m2 K/W
    // means a lambda of about 0.132 W/(m K).
    EXPECT_NEAR(0.001 * b.Dicke / b.Lambda, 0.19, 1e-12); // 25 mm, heat flow downward
    // Only the number changes; the rest of the key still points to the air layers.
    k.Nummer = 12;
    ASSERT_EQ(b.Oeffnen(k, (ordner + "/bs_din.dat").c_str()), TSuchergebnis::Gefunden);
    EXPECT_NEAR(0.001 * b.Dicke / b.Lambda, 0.19, 1e-12); // as its unventilated kind
    EXPECT_EQ(b.Absorptionsgrad, 1000);                     // opening area [mm2 per m]
}

// Binary mode keeps line-end bytes untouched. A file that cannot be opened gives an empty string.
std::string Bytes(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Standardbibliothek, WrittenAgainByTheLibraryGivesTheSameBytes)
{
    const std::string ordner = Programmordner();
    TBaustoffDatei bib(ordner.c_str(), ordner.c_str());
    ASSERT_EQ(bib.Oeffnen(0), 0);
    const std::string kopie = ::testing::TempDir() + "bs_din_kopie.dat";
    // Redirects the save to the copy. This has to stand between Oeffnen, which reads the shipped
    // file, and Speichern, which would otherwise write to the shipped file's name.
    image::SetField(bib.Dateinamen[0], kopie);
    ASSERT_EQ(bib.Speichern(0), 1);
    EXPECT_EQ(Bytes(kopie), Bytes(ordner + "/bs_din.dat"));
    // Reached even when the bytes differ, because EXPECT_EQ does not leave the test.
    std::remove(kopie.c_str());
}

TEST(Standardbibliothek, ShippedFramesAndGlazingsNameTheirSourceAndReadBackAsWritten)
{
    const std::string ordner = Programmordner();
    TRahmenDatei rahmen(ordner.c_str(), (ordner + "/fehlt").c_str());
    ASSERT_EQ(rahmen.Oeffnen(1), 0);
    ASSERT_FALSE(rahmen.Liste.IsEmpty());
    EXPECT_EQ(rahmen.LetzteNummer[1], static_cast<int32_t>(rahmen.Liste.GetItemsInContainer()) - 1);
    for (const TRahmen* r : rahmen.Liste) {
        SCOPED_TRACE(r->Name);
        EXPECT_EQ(std::string(r->Beschreibungstext).rfind("Quelle: ", 0), 0u); // the source comes first
        EXPECT_EQ(r->Schluessel.Datenbank, 1);
        EXPECT_GT(r->U_f, 0);
        EXPECT_EQ(r->U_fBW, r->U_f);
    }
    TVerglasungDatei verglasung(ordner.c_str(), (ordner + "/fehlt").c_str());
    // Unlike the frames, the glazing list may be empty, and the loop below then checks nothing.
    ASSERT_EQ(verglasung.Oeffnen(1), 0); // the edition exists, in the current version
    for (const TVerglasung* v : verglasung.Liste)
        EXPECT_EQ(std::string(v->Beschreibungstext).rfind("Quelle: ", 0), 0u) << v->Name;

    const std::string kopie = ::testing::TempDir() + "rahmen_kopie.dat";
    image::SetField(rahmen.Dateinamen[1], kopie);
    ASSERT_EQ(rahmen.Speichern(1), 1);
    EXPECT_EQ(Bytes(kopie), Bytes(ordner + "/rahmen_qvr.dat"));
    std::remove(kopie.c_str());
}

} // namespace
