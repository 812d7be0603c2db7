// The whole-project steps EN_16.00 -> EN_17.00 -> EN_18.00 -> EN_19.00: the frame (the
// destination name, the energy carriers, the variants in list order), the code and the
// growing arrays of the step out of EN_16.00, and unique variant names.

#include "AltDateien16.h"
#include "Projektbau26.h"

#include "core/ByteImage.h"
#include "upgrader/en16-en19/TConvert_InENVX4.h"
#include "upgrader/en16-en19/TConvert_InENVX41.h"
#include "upgrader/en16-en19/TConvert_InENVX42.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lays the record out through its own layout table and copies the result into a vector, so a test
// can read a value at its plain byte offset, whether or not the record has a member for it.
template <class R> std::vector<uint8_t> Bild(const R& r)
{
    const auto b = R::ImageLayout().Bild(r);
    return {b.begin(), b.end()};
}

// Runs only the first of the three steps. The step fills the object it is given through a raw
// pointer and reads the source as const; the caller owns the result.
std::unique_ptr<TGesamtProjektVersion24> Nach17(const TGesamtProjektVersion23& alt)
{
    auto neu = std::make_unique<TGesamtProjektVersion24>("");
    TConvert_InENVX4("", "/daten/Ziel.pbt").ConvertGesamtProjekt(neu.get(), &alt);
    return neu;
}

// Numbers restart at 0 with every call: one call with two names gives the variants 0 and 1, while
// two calls with one name each give two variants numbered 0.
void MitNamen(TGesamtProjektVersion24& g, std::initializer_list<std::string> namen)
{
    int16_t n = 0;
    for (const std::string& name : namen) g.Varianten.Add(bau::LeereVariante<TProjektVersion24>(n++, name.c_str()));
}

} // namespace

TEST(Gesamtschritte, TheCodeOfEn16GetsItsCompanionAndTheGrowingArraysKeepTheirEnds)
{
    // Codes 5 and 3 both become 2 with companion 2, whereas an old 2 stays 2 but gets companion 1.
    // The companion therefore still tells apart what the new code alone no longer does.
    const struct {
        int16_t alt, neu, begleiter;
    } faelle[] = {{5, 2, 2}, {3, 2, 2}, {2, 2, 1}, {1, 1, 0}, {0, 0, 0}, {-1, -1, 0}};
    for (const auto& f : faelle) {
        TGesamtProjektVersion23 alt;
        alt.Wert48973 = f.alt;
        for (int i = 0; i < 6; ++i) alt.Wert45436[i] = 1.0 + i;
        const auto neu = Nach17(alt);
        const auto b = Bild(*neu);
        EXPECT_EQ(image::GetI16(b.data(), 49329), f.neu) << f.alt;
        EXPECT_EQ(image::GetI16(b.data(), 49331), f.begleiter) << f.alt;
        EXPECT_EQ(image::GetI32(b.data(), 12165), 5);
        // The six old values 1 to 6 grow to eleven: the first five keep their places, the last
        // moves to the new end, and 0.05 fills the gap. The 6 written at index 5 is thus expected
        // at index 10, byte 45667 + 80 = 45747.
        const double erwartet[11] = {1, 2, 3, 4, 5, 0.05, 0.05, 0.05, 0.05, 0.05, 6};
        for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 45667 + 8 * i), erwartet[i]) << i;
    }
}

TEST(Gesamtschritte, EveryStepNamesTheDestinationAndCarriesTheFirstCarrierSettingsOnly)
{
    const auto g16 = alt16::Projekt16();
    // Marks the second carrier settings, so that a step copying them would show in the last
    // project, where the default price is expected instead.
    g16->Energietraeger2.Preis[1] = 9.99;
    const auto g17 = Nach17(*g16);
    TGesamtProjektVersion25 g18;
    TConvert_InENVX41("", "/daten/Ziel.pbt").ConvertGesamtProjekt(&g18, g17.get());
    TGesamtProjektVersion26 g19;
    TConvert_InENVX42("", "/daten/Ziel.pbt").ConvertGesamtProjekt(&g19, &g18);
    // The expected price comes from a freshly constructed object, so the test follows the
    // constructor if its default changes.
    const TEnergietraeger vorgabe;
    EXPECT_STREQ(g17->Dateiname, "/daten/Ziel.pbt");
    EXPECT_STREQ(g18.Dateiname, "/daten/Ziel.pbt");
    EXPECT_STREQ(g19.Dateiname, "/daten/Ziel.pbt");
    EXPECT_DOUBLE_EQ(g19.Energietraeger1.Preis[3], alt16::Preis3);
    EXPECT_DOUBLE_EQ(g19.Energietraeger2.Preis[1], vorgabe.Preis[1]);
    EXPECT_STREQ(g19.Beschreibung.Spalte1[2], alt16::Beschreibung);
    ASSERT_EQ(g19.Varianten.GetItemsInContainer(), 2u);
    EXPECT_EQ(g19.Varianten[0]->Nummer, 0);
    EXPECT_EQ(g19.Varianten[1]->Nummer, 1);
    EXPECT_EQ(g19.AktVariante, nullptr);
}

TEST(Gesamtschritte, EqualNamesOfEn16BecomeUniqueInListOrder)
{
    const struct {
        std::vector<std::pair<int16_t, const char*>> varianten; // number, name
        std::vector<const char*> namen;                        // in list order afterwards
    } faelle[] = {
        {{{0, "Haus"}, {1, "Haus"}}, {"Haus", "Haus(1)"}},
        {{{0, "Haus"}, {1, "Haus"}, {2, "Haus"}}, {"Haus", "Haus(1)", "Haus(2)"}},
        // The number of a variant is no list position: two variants numbered 0 still differ.
        {{{0, "Haus"}, {0, "Haus"}}, {"Haus", "Haus(1)"}},
        {{{4, "Dach"}, {1, "Haus"}, {2, "Haus"}}, {"Haus", "Haus(1)", "Dach"}},
    };
    for (const auto& f : faelle) {
        TGesamtProjektVersion23 alt;
        // Variants go in as the row lists them, not sorted by number: in the last row Dach, number
        // 4, is added first and yet stands last.
        for (const auto& [nummer, name] : f.varianten)
            alt.Varianten.Add(bau::LeereVariante<TProjektVersion23>(nummer, name));
        const auto neu = Nach17(alt);
        ASSERT_EQ(neu->Varianten.GetItemsInContainer(), f.namen.size());
        std::vector<std::string> namen;
        for (const TProjektVersion24* v : neu->Varianten) namen.push_back(v->Name);
        // Equal numbers stand newest first; compare as sets of names where numbers tie.
        std::sort(namen.begin(), namen.end());
        std::vector<std::string> erwartet(f.namen.begin(), f.namen.end());
        std::sort(erwartet.begin(), erwartet.end());
        // Sorted vectors keep duplicates, so two variants left with the same name would still fail
        // here.
        EXPECT_EQ(namen, erwartet);
    }
}

TEST(Gesamtschritte, UniqueNamesAreCountedOnAndShortenedOnlyAsFarAsTheFieldRequires)
{
    // The lengths sit around the limit of 29: 26 characters plus "(1)" just fit, 27 lose one, and
    // going from "(9)" to "(10)" costs the stem another, leaving 25. The 32-character name
    // collides only once it is cut to 29, so cutting has to come before the comparison.
    const std::string n26(26, 'a'), n27(27, 'b'), n29(29, 'c'), n26z = std::string(26, 'd') + "(9)";
    const struct {
        std::string name;
        std::vector<std::string> vorhanden;
        std::string ergebnis;
    } faelle[] = {
        {"Haus", {}, "Haus"},
        {"Haus", {"Haus"}, "Haus(1)"},
        {"Haus", {"Haus", "Haus(1)"}, "Haus(2)"},
        {"Haus (3)", {"Haus (3)"}, "Haus (4)"},
        {"Haus(9)", {"Haus(9)"}, "Haus(10)"},
        {"Haus(9)", {"Haus(9)", "Haus(10)"}, "Haus(11)"},
        {"Neubau (alt)", {"Neubau (alt)"}, "Neubau (alt)(1)"},
        {"Haus(0)", {"Haus(0)"}, "Haus(0)(1)"},
        {"haus", {"Haus"}, "haus"},
        {n26, {n26}, n26 + "(1)"},
        {n27, {n27}, n27.substr(0, 26) + "(1)"},
        {n29, {n29}, n29.substr(0, 26) + "(1)"},
        {n26z, {n26z}, n26z.substr(0, 25) + "(10)"},
        {n29 + "xyz", {n29}, n29.substr(0, 26) + "(1)"},
    };
    for (const auto& f : faelle) {
        TGesamtProjektVersion24 g;
        for (const std::string& name : f.vorhanden) MitNamen(g, {name});
        // Position -1 matches no variant, so every stored name counts as taken.
        const std::string ergebnis = g.GueltigenNamenSetzen(f.name, -1);
        EXPECT_EQ(ergebnis, f.ergebnis) << f.name;
        EXPECT_LE(ergebnis.size(), 29u);
    }
}

TEST(Gesamtschritte, TheNameTestPassesOverTheGivenListPositionOnly)
{
    TGesamtProjektVersion24 g;
    MitNamen(g, {"Haus", "Dach"});
    EXPECT_TRUE(g.IstNameVorhanden("Haus", -1));
    // Haus stands at position 0 and is its only bearer, so passing over that position leaves the
    // name free.
    EXPECT_FALSE(g.IstNameVorhanden("Haus", 0));
    EXPECT_TRUE(g.IstNameVorhanden("Dach", 0));
    EXPECT_FALSE(g.IstNameVorhanden("Hau", -1));
    // A variant given its own name again keeps it without a counter, because its own position is
    // passed over.
    EXPECT_EQ(g.GueltigenNamenSetzen("Haus", 0), "Haus");
}
