// The table of version steps: which codes the ranges of this library carry, the chain over
// the table against the chains of the ranges, and a chain that stops at its first failing
// step without touching the project it was to fill.

#include "AltDateien11.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "win/FileHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Enters a step for the test and puts back the one it replaced.
struct TErsatzschritt
{
    int nummer;
    upgrade::TSchritt vorher;
    // SchrittEintragen hands back the step it replaces, so one call both enters the new step and
    // saves the old one.
    TErsatzschritt(int n, upgrade::TSchritt s) : nummer(n), vorher(upgrade::SchrittEintragen(n, std::move(s))) {}
    // Runs at the end of the enclosing block, also when a failed ASSERT leaves the test early, so
    // the table is whole again for the next test.
    ~TErsatzschritt() { upgrade::SchrittEintragen(nummer, std::move(vorher)); }
};

} // namespace

TEST(Schritttabelle, TheRangesOfThisLibraryCarryEveryVersionFrom600On)
{
    // A chain for code c starts at step c - 1: code 17 starts at step 16. Codes 2 to 22 therefore
    // need steps 1 to 21, and 0, 1 and 23 lie outside.
    for (int code = 0; code <= 23; ++code) EXPECT_EQ(upgrade::KetteVorhanden(code), code >= 2 && code <= 22) << code;
    for (int k = 1; k <= upgrade::AnzahlSchritte; ++k) EXPECT_NE(upgrade::Schritt(k), nullptr) << k;
    EXPECT_EQ(upgrade::Schritt(0), nullptr);
    EXPECT_EQ(upgrade::Schritt(22), nullptr);
    // Entering a step outside the table is refused and yields an empty step, which tests as false.
    EXPECT_FALSE(upgrade::SchrittEintragen(22, upgrade::TSchritt{}));
}

TEST(Schritttabelle, TheChainOverTheTableSavesWhatTheRangesChainSaves)
{
    TTempOrdner ordner("schritttabelle");
    const std::string alt = ordner.Datei("alt.pbt"), ziel = ordner.Datei("neu.pbt");
    // Both passes use the same two file names, so the second fixture overwrites the files of the
    // first.
    for (const auto& [code, schreiben] : std::vector<std::pair<int, std::function<bool()>>>{
             {14, [&] { return alt::Projektdatei(alt, *bau11::KitaEN11()); }},
             {17, [&] { return alt::Projektdatei(alt, *bau11::KitaEN14()); }}}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(schreiben());
        TGesamtProjekt ueberBereiche;
        ASSERT_EQ(upgrade::ProjektAktualisieren(ueberBereiche, alt.c_str(), ziel.c_str()), upgrade::Gelesen);
        // The expected bytes must be taken now, because the save further down writes to the same
        // target.
        const std::string erwartet = Inhalt(ziel);
        TGesamtProjekt ueberTabelle;
        upgrade::TSchrittAufruf aufruf;
        // The call holds bare pointers into alt and ziel, so both strings must outlive it and stay
        // unchanged.
        aufruf.Quelle = alt.c_str();
        aufruf.Ziel = ziel.c_str();
        aufruf.Aktuell = &ueberTabelle;
        ASSERT_EQ(upgrade::Kette(code, aufruf), upgrade::Gelesen);
        EXPECT_EQ(ueberTabelle.Varianten.GetItemsInContainer(), 1u);
        // Kette fills the project but leaves the saving to its caller, whereas
        // ProjektAktualisieren has already written the target when it returns.
        ASSERT_EQ(upgrade::Speichern(ueberTabelle, ziel.c_str()), upgrade::Gelesen);
        // Compared inside EXPECT_TRUE, so a mismatch does not print two whole binary files.
        EXPECT_TRUE(Inhalt(ziel) == erwartet);
    }
}

TEST(Schritttabelle, AChainStopsAtItsFirstFailingStepAndFillsNothing)
{
    TTempOrdner ordner("schrittfehler");
    const std::string pfad = ordner.Datei("kita.pbt");
    ASSERT_TRUE(alt::Projektdatei(pfad, *bau11::KitaEN14()));
    std::vector<int> gelaufen;
    // Builds a step that notes its number and returns the given status without filling the state.
    // The list is captured by reference and must outlive the steps.
    const auto zaehlend = [&](int nummer, upgrade::Ergebnis status) {
        upgrade::TSchritt s;
        s.Datei = [&gelaufen, nummer, status](const upgrade::TSchrittAufruf&, upgrade::TStand&) {
            gelaufen.push_back(nummer);
            return status;
        };
        s.Speicher = [&gelaufen, nummer, status](const upgrade::TSchrittAufruf&, const upgrade::TStand&,
                                                 upgrade::TStand&) {
            gelaufen.push_back(nummer);
            return status;
        };
        return s;
    };
    TGesamtProjekt neu;
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = aufruf.Ziel = pfad.c_str();
    aufruf.Aktuell = &neu;
    {
        TErsatzschritt s16(16, zaehlend(16, upgrade::Gelesen));
        TErsatzschritt s17(17, zaehlend(17, upgrade::Abgeschnitten));
        TErsatzschritt s18(18, zaehlend(18, upgrade::Gelesen));
        EXPECT_EQ(upgrade::Kette(17, aufruf), upgrade::Abgeschnitten);
        // Step 18 would succeed, so its absence from the list shows that the failure of step 17
        // ended the chain.
        EXPECT_EQ(gelaufen, (std::vector<int>{16, 17}));
    }
    // A step handed an object of another version refuses it (stand-in step 16 leaves none).
    {
        TErsatzschritt s16(16, zaehlend(16, upgrade::Gelesen));
        EXPECT_EQ(upgrade::Kette(17, aufruf), upgrade::Unlesbar);
    }
    EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u);
    // Without its steps a code is handed back as it is.
    {
        // Code 3 starts at step 2, so emptying that one entry is enough to leave the code without
        // a chain.
        TErsatzschritt ohne2(2, upgrade::TSchritt{});
        EXPECT_EQ(upgrade::Kette(3, aufruf), upgrade::AeltereVersion(3));
    }
    // The real steps are back in place.
    EXPECT_EQ(upgrade::Kette(17, aufruf), upgrade::Gelesen);
    // The same target object is used throughout, so a count of 1 also shows that the failed chains
    // added nothing.
    EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 1u);
}

TEST(Bibliotheksschritte, TheBackupExtensionIsBAKThenTheFirstFreeNumberFrom100)
{
    TTempOrdner ordner("sicherungsendung");
    const std::string pfad = ordner.Datei("BS_ANW.DAT");
    const std::vector<std::pair<const char*, const char*>> faelle = {{nullptr, "BAK"}, {"BAK", "100"}, {"100", "101"}};
    for (const auto& [anlegen, erwartet] : faelle) {
        // The files pile up over the cases: the last one finds both BAK and 100 taken and so
        // expects 101.
        if (anlegen) Schreiben(ordner.Datei(std::string("BS_ANW.") + anlegen), "x");
        EXPECT_EQ(upgrade::Sicherungsendung(pfad), erwartet);
    }
}
