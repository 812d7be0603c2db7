#include "win/Lstrcmpi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int Zeichen(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

TEST(Lstrcmpi, OrdersNamesAsTheLibrariesExpect)
{
    struct {
        const char* a;
        const char* b;
        int ergebnis;
    } const faelle[] = {
        {"Ziegel", "ziegel", 0},              // case alone makes no difference
        {"\xC4rger", "\xE4RGER", 0},          // Ärger, äRGER
        {"Apfel", "\xC4rger", -1},            // Ä sorts with A ...
        {"\xC4rger", "Bims", -1},             // ... before B
        {"\xD6l", "Ost", -1},                 // Öl: l before s decides before the accent
        {"Arger", "\xC4rger", -1},            // equal base texts: unaccented first
        {"Mass", "Ma\xDF", -1},               // ß as ss, the plain form first
        {"Ma\xDF", "Masse", -1},
        {"M\xFCller", "Mueller", 1},          // ü is u, not ue
        {"Kalk-Zement", "Kalkputz", 1},       // the hyphen is skipped at first
        {"coop", "co-op", -1},                // and only breaks ties
        {"l'Air", "Lair", 1},
        {"Ziegel 2", "Ziegel A", -1},         // digits before letters
        {"Ziegel 10", "Ziegel 9", -1},        // digit by digit, as Windows
        {"Ziegel", "Ziegel 2", -1},
        {"Beton (B25)", "Beton 25", -1},      // symbols before digits
        {"", "a", -1},
        {nullptr, "", 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Zeichen(lstrcmpiA(f.a, f.b)), f.ergebnis) << (f.a ? f.a : "(null)") << " : " << f.b;
        EXPECT_EQ(Zeichen(lstrcmpiA(f.b, f.a)), -f.ergebnis) << f.b << " : " << (f.a ? f.a : "(null)");
    }
}

// Names longer than any record's name field, whose units do not fit the comparison's own
// room (each sharp s and ligature counts twice), compare as the short ones do.
TEST(Lstrcmpi, LongNamesCompareAsShortOnes)
{
    const std::string lang(100, 'x'), scharf(70, '\xDF'), doppelt(140, 's');
    struct {
        std::string a, b;
        int ergebnis;
    } const faelle[] = {
        {lang + "a", lang + "B", -1},
        {lang + "\xC4", lang + "a", 1},  // the accent breaks the tie of the base texts
        {lang, lang + "a", -1},
        {scharf, doppelt, 1},            // ß as ss, the plain form first
        {scharf + "a", doppelt + "b", -1},
        {"Kalk" + lang, "KALK" + lang, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Zeichen(lstrcmpiA(f.a.c_str(), f.b.c_str())), f.ergebnis) << f.a << " : " << f.b;
        EXPECT_EQ(Zeichen(lstrcmpiA(f.b.c_str(), f.a.c_str())), -f.ergebnis) << f.b << " : " << f.a;
    }
}

TEST(Lstrcmpi, SortingIsStableAcrossInputOrders)
{
    std::vector<std::string> namen = {"Ziegel", "\xC4rger", "Apfel", "Kalk-Zement", "Kalkputz", "Kalkzement",
                                      "\xD6l", "Ost", "1 Stein", "Bims"};
    const std::vector<std::string> erwartet = {"1 Stein", "Apfel", "\xC4rger", "Bims", "Kalkputz", "Kalkzement",
                                               "Kalk-Zement", "\xD6l", "Ost", "Ziegel"};
    const auto kleiner = [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; };
    std::sort(namen.begin(), namen.end(), kleiner);
    EXPECT_EQ(namen, erwartet);
    std::reverse(namen.begin(), namen.end());
    std::sort(namen.begin(), namen.end(), kleiner);
    EXPECT_EQ(namen, erwartet);
}

} // namespace
