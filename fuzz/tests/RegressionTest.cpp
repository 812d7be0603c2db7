// The inputs that once broke a reader, kept in fuzz/regressions/<reader>/: each gives the
// result its file name ends in (".ganz", ".kurz" or ".fehler") and breaks none of the
// reader's rules.

#include "fuzz/Leser.h"

#include "win/FileHelpers.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using fuzz::Befund;

TEST(Regressionen, EveryInputGivesTheResultItsNameSays)
{
    // Declared before the loops so that it outlives each read.
    TScriptedMessageBoxes boxen;
    const std::map<std::string, Befund> endungen{
        {".ganz", Befund::Ganz}, {".kurz", Befund::Kurz}, {".fehler", Befund::Fehler}};
    size_t anzahl = 0;
    for (const auto& ordner : fs::directory_iterator(FUZZ_REGRESSIONEN)) {
        // Loose files beside the reader folders are passed over; a folder has to bear a reader's
        // name.
        if (!ordner.is_directory()) continue;
        const fuzz::TLeser* leser = fuzz::LeserNamens(ordner.path().filename().string());
        ASSERT_NE(leser, nullptr) << "no reader named " << ordner.path().filename();
        for (const auto& datei : fs::directory_iterator(ordner.path())) {
            // extension() gives the part from the last dot on, so "a.b.kurz" is looked up as
            // ".kurz".
            const auto e = endungen.find(datei.path().extension().string());
            ASSERT_NE(e, endungen.end()) << datei.path() << ": name ends in none of .ganz, .kurz, .fehler";
            std::string daten;
            ASSERT_EQ(ReadWholeFile(datei.path().string(), daten), 0) << datei.path();
            // A wrong result is noted and the loop goes on, while the ASSERT lines above end the
            // whole test at the first bad folder, name or unreadable file.
            EXPECT_EQ(leser->Lesen(daten), e->second) << datei.path();
            ++anzahl;
        }
    }
    // Without this an empty regressions folder would pass.
    EXPECT_GT(anzahl, 0u);
}

TEST(Regressionen, EveryReaderHasItsFuzzTarget)
{
    std::set<std::string> ziele;
    std::istringstream liste(FUZZ_ZIELE);
    // Splits the list at its commas: "a,b" gives two names. As sets, the two sides compare without
    // regard to order or repeats.
    for (std::string z; std::getline(liste, z, ',');) ziele.insert(z);
    std::set<std::string> leser;
    for (const auto& l : fuzz::AlleLeser()) leser.insert(l.Name);
    EXPECT_EQ(ziele, leser) << "the names in fuzz/CMakeLists.txt and the table of Leser.cpp differ";
}

} // namespace
