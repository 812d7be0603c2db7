// The reviewed page logs of every printed page the tests compare (the data sheets, the
// proof, the certificates, the certificate module's printouts) read as a German reader
// reads them: no number with a decimal point, no nan or inf, no figure without its thousands
// character.

#include "support/Zahlenpruefung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using zahlenpruefung::Logtext;
using zahlenpruefung::Zahlbefunde;

TEST(Seitenzahlen, TheCheckFindsPointsAndNanButNotDatesOrClauseNumbers)
{
    const struct {
        const char* text;
        std::vector<std::string> befunde;
    } faelle[] = {
        {"U = 0.202 W/m\xB2K", {"0.202"}},
        {"eP = 1.37 und 1,37", {"1.37"}},
        {"-9.7\xB0" "C 20.0\xB0" "C", {"9.7", "20.0"}},
        {"1000.00 m\xB2", {"1000.00"}},
        {"s_d = 1.5E+03", {"1.5E+03"}},
        {"QT = nan kWh/a, NAN, inf", {"nan", "NAN", "inf"}},
        {"1.234,56 und 12.345 und 0,202", {}},
        {"am 17.12.2026, Nr. 2.9.2", {}},
        {"(EnEV, Anlage 1, 2.4) Tabelle 5.2-1 DIN V 4108-6 Gleichung 5.1.2-2", {}},
        {"Information, Finanzierung", {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zahlbefunde(f.text), f.befunde) << f.text;
    // A figure of four or more whole digits is grouped where it has decimals or a unit.
    const struct {
        const char* text;
        std::vector<std::string> befunde;
    } gruppen[] = {
        {" 1000,00 m\xB3 ", {"1000"}},
        {"8103,10 ", {"8103"}},
        {"12000 kWh/a und 1500 \x80", {"12000", "1500"}},
        {"1.000,00 m\xB3, 12.000 kWh/a, 999,50 m\xB2", {}},
        {"12345 Musterstadt, DIN 4108-2:2001-03, Kalksandstein 1800 kg/m\xB3", {}},
        {"am 31.12.2005, Nr. 2009, Tabelle 1234,5", {}},
    };
    for (const auto& f : gruppen) EXPECT_EQ(zahlenpruefung::Gruppenbefunde(f.text), f.befunde) << f.text;
    EXPECT_EQ(Logtext("T 40 76 Arial 14 700 | 0.5 |"), " 0.5 ");
    EXPECT_EQ(Logtext("Text 1039 750 \"1.5\""), "1.5");
    EXPECT_EQ(Logtext("L 40 462 1204.5 462"), "");
}

TEST(Seitenzahlen, NoReviewedPageShowsADecimalPointNanOrAnUngroupedFigure)
{
    const std::filesystem::path quelle(SOURCE_DIR);
    const char* const ordner[] = {"envelo/blaetter/tests/golden", "envelo/blaetter/tests", "certdesk/energieausweis/tests/daten",
                                  "certdesk/eewaermeg/tests/daten"};
    int dateien = 0;
    std::vector<std::string> befunde;
    for (const char* o : ordner) {
        for (const auto& e : std::filesystem::directory_iterator(quelle / o)) {
            const std::string endung = e.path().extension().string();
            if (!e.is_regular_file() || (endung != ".log" && endung != ".txt") || e.path().filename() == "CMakeLists.txt")
                continue;
            ++dateien;
            std::ifstream datei(e.path());
            std::string zeile;
            for (int n = 1; std::getline(datei, zeile); ++n)
                for (const auto& liste : {Zahlbefunde(Logtext(zeile)), zahlenpruefung::Gruppenbefunde(Logtext(zeile))})
                    for (const std::string& b : liste)
                        befunde.push_back(std::string(o) + "/" + e.path().filename().string() + ":" + std::to_string(n) + ": \"" + b +
                                      "\" in \"" + std::string(Logtext(zeile)) + "\"");
        }
    }
    EXPECT_GE(dateien, 60); // the logs are where they were looked for
    std::string liste;
    for (const std::string& b : befunde) liste += b + "\n";
    EXPECT_TRUE(befunde.empty()) << befunde.size() << " findings:\n" << liste;
}

} // namespace
