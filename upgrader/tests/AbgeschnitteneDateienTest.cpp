// Damaged project files: a file cut off anywhere inside its counts, images or element
// lists, or counting more than it holds, is reported as cut off, never read as a whole
// project, and never saved over anything.

#include "AltDateien11.h"
#include "AltDateien16.h"
#include "Projektbau26.h"

#include "support/TestDateien.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "win/FileHelpers.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr size_t kKopf = 512;
constexpr size_t kVarianten = kKopf + 2 + 63617; // the first variant's counts

std::string KitaDatei(const TTempOrdner& ordner)
{
    const std::string pfad = ordner.Datei("kita.pbt");
    EXPECT_TRUE(alt::Projektdatei(pfad, *bau::Kita()));
    return Inhalt(pfad);
}

int Lesen(const TTempOrdner& ordner, const std::string& bytes, upgrade::TLesestelle* stelle = nullptr)
{
    const std::string pfad = ordner.Datei("geschnitten.pbt");
    Schreiben(pfad, bytes);
    TGesamtProjektVersion26 g;
    const int e = g.Oeffnen(pfad.c_str());
    if (stelle) *stelle = g.Lesestelle;
    return e;
}

} // namespace

TEST(AbgeschnitteneDatei, EveryCutInsideTheDataIsReportedAsCutOff)
{
    TTempOrdner ordner("schnitt");
    const std::string ganz = KitaDatei(ordner);
    const size_t elemente = kVarianten + 32 + 26557; // where the element lists begin
    ASSERT_GT(ganz.size(), elemente);
    std::set<size_t> schnitte = {0, 1, kKopf - 1, kKopf, kKopf + 1, kKopf + 2, kVarianten - 1, kVarianten,
                                 kVarianten + 1, kVarianten + 31, kVarianten + 32, elemente - 1, elemente,
                                 ganz.size() - 1};
    for (size_t s = 0; s < elemente; s += 1009) schnitte.insert(s);
    for (size_t s = elemente; s < ganz.size(); s += 17) schnitte.insert(s);
    for (size_t s : schnitte) {
        const int erwartet = s < kKopf ? upgrade::Unlesbar : upgrade::Abgeschnitten;
        ASSERT_EQ(Lesen(ordner, ganz.substr(0, s)), erwartet) << "cut after " << s << " of " << ganz.size() << " bytes";
    }
    EXPECT_EQ(Lesen(ordner, ganz), upgrade::Gelesen);

    upgrade::TLesestelle stelle;
    // Inside the first component type, behind its counts and image.
    EXPECT_EQ(Lesen(ordner, ganz.substr(0, elemente + 700), &stelle), upgrade::Abgeschnitten);
    EXPECT_EQ(stelle.Variante, 0);
    EXPECT_STREQ(stelle.Teil, "RBauteile");
    EXPECT_EQ(stelle.Element, 0);
    EXPECT_EQ(stelle.Dateiposition, static_cast<long>(elemente));
}

TEST(AbgeschnitteneDatei, CountsBeyondWhatTheFileHoldsAreDamage)
{
    TTempOrdner ordner("zaehler");
    const std::string ganz = KitaDatei(ordner);
    const struct {
        size_t offset;
        const char* was;
    } zaehler[] = {
        {kKopf, "variant count"},
        {kVarianten, "component types"},
        {kVarianten + 8, "lines of the first text list"},
        {kVarianten + 30, "second take-off list"},
        {kVarianten + 32 + 26557, "sections of the first component type"},
    };
    for (const auto& z : zaehler) {
        std::string bytes = ganz;
        image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), z.offset, 32000);
        EXPECT_EQ(Lesen(ordner, bytes), upgrade::Abgeschnitten) << z.was;
    }
    // A negative variant count in a file that ends with the whole-project record reads a
    // project without variants, as the old readers did.
    std::string bytes = ganz.substr(0, kVarianten);
    image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), kKopf, -3);
    EXPECT_EQ(Lesen(ordner, bytes), upgrade::Gelesen);
}

// Counts that announce fewer elements than the file holds, or a negative number of them:
// the bytes behind would be lost on saving or be read as other elements. Each file counts
// as cut off, and upgrading or saving it in place leaves it as it was.
TEST(AbgeschnitteneDatei, CountsBelowWhatTheFileHoldsAreDamageAndNothingIsSaved)
{
    TTempOrdner ordner("zuwenig");
    TScriptedMessageBoxes boxen;
    const std::string alt = KitaDatei(ordner);
    const size_t erstesBauteil = kVarianten + 32 + 26557;
    const size_t ersterBereich = erstesBauteil + 6 + image::LayoutVon<TRBauteilVersion26>::Groesse;
    const struct {
        const char* was;
        size_t offset; // where the count is changed (npos: bytes appended)
        int16_t wert;
    } faelle[] = {
        {"negative variant count", kKopf, -3},
        {"negative layer count", ersterBereich, -2},
        {"negative window-type count", kVarianten + 4, -1},
        {"variant count 0 before variant data", kKopf, 0},
        {"bytes behind the last variant", std::string::npos, 0},
    };
    for (const auto& fall : faelle) {
        std::string bytes = alt;
        if (fall.offset == std::string::npos) bytes += std::string(40, '\xff') + "Kalksandstein 1800";
        else image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), fall.offset, fall.wert);
        const std::string pfad = ordner.Datei("gleich.pbt");
        Schreiben(pfad, bytes);
        TGesamtProjekt neu(ordner.Ordnername);
        EXPECT_EQ(upgrade::ProjektAktualisieren(neu, pfad.c_str(), pfad.c_str()), upgrade::Abgeschnitten) << fall.was;
        EXPECT_EQ(Inhalt(pfad), bytes) << fall.was;
        EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u) << fall.was;
    }

    // The current format: a variant count lowered from 2 to 1 leaves the second variant
    // behind the first. The read keeps what it read, says the file is damaged, and the
    // save over it keeps the file as it was beside it.
    const std::string pfad = ordner.Datei("aktuell.pbt");
    {
        TGesamtProjekt neu(ordner.Ordnername);
        ASSERT_EQ(upgrade::ProjektAktualisieren(neu, ordner.Datei("kita.pbt").c_str(), pfad.c_str()), upgrade::Gelesen);
        ASSERT_TRUE(neu.ProjektKopieren(0));
        ASSERT_EQ(neu.Speichern(), DateiGeschrieben);
    }
    std::string bytes = Inhalt(pfad);
    image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), kKopf, 1);
    Schreiben(pfad, bytes);
    TGesamtProjekt p;
    const size_t vorher = boxen.Anzahl();
    ASSERT_EQ(p.Oeffnen(pfad), DateiGelesen);
    EXPECT_TRUE(p.Beschaedigt()) << "the current file with a low variant count";
    EXPECT_EQ(p.Varianten.GetItemsInContainer(), 1u);
    EXPECT_EQ(boxen.Anzahl(), vorher + 1);
    EXPECT_EQ(Inhalt(pfad), bytes);
    ASSERT_EQ(p.Speichern(), DateiGeschrieben);
    EXPECT_EQ(Inhalt(pfad + ".defekt"), bytes);
}

TEST(AbgeschnitteneDatei, ATruncatedFileNeverYieldsASavedProject)
{
    TTempOrdner ordner("nichtspeichern");
    const std::string ganz = KitaDatei(ordner);
    const std::string quelle = ordner.Datei("quelle.pbt"), ziel = ordner.Datei("ziel.pbt");
    const std::string geschnitten = ganz.substr(0, ganz.size() - 40);

    Schreiben(quelle, geschnitten);
    TGesamtProjekt neu(ordner.Ordnername);
    EXPECT_EQ(upgrade::ProjektAktualisieren(neu, quelle.c_str(), ziel.c_str()), upgrade::Abgeschnitten);
    EXPECT_FALSE(FileExists(ziel));
    EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u);

    // Upgrading in place: the damaged file stays as it was.
    TGesamtProjekt inPlace(ordner.Ordnername);
    EXPECT_EQ(upgrade::ProjektAktualisieren(inPlace, quelle.c_str(), quelle.c_str()), upgrade::Abgeschnitten);
    EXPECT_EQ(Inhalt(quelle), geschnitten);

    // The whole file is upgraded in place.
    Schreiben(quelle, ganz);
    TGesamtProjekt ok(ordner.Ordnername);
    EXPECT_EQ(upgrade::ProjektAktualisieren(ok, quelle.c_str(), quelle.c_str()), upgrade::Gelesen);
    TGesamtProjekt gelesen;
    EXPECT_EQ(gelesen.Oeffnen(quelle), 0);
    EXPECT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
}

TEST(AbgeschnitteneDatei, OlderVersionsAreNamedAndNotWritten)
{
    TTempOrdner ordner("aelter");
    // 7.00 and older are not carried by this library: the code names the version. An
    // EN_10.00 file is carried, so its header and count alone are a file cut off.
    const std::string quelle = ordner.Datei("alt.pbt"), ziel = ordner.Datei("ziel.pbt");
    for (const auto& [version, erwartet] : {std::pair{"7.00", 3}, {"EN_10.00", int(upgrade::Abgeschnitten)}}) {
        FILE* f = std::fopen(quelle.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const bool geschrieben = alt::Kopf(f, version) && alt::I16(f, 0);
        ASSERT_EQ(std::fclose(f), 0);
        ASSERT_TRUE(geschrieben);
        TGesamtProjekt neu(ordner.Ordnername);
        EXPECT_EQ(upgrade::ProjektAktualisieren(neu, quelle.c_str(), ziel.c_str()), erwartet) << version;
        EXPECT_FALSE(FileExists(ziel)) << version;
    }
}

// An upgraded file is what opening and saving it gives: its first open and save, and every
// one after, writes the same bytes, from every version the upgrade reads.
TEST(AbgeschnitteneDatei, AnUpgradedFileIsAFixedPointOfOpeningAndSaving)
{
    TTempOrdner ordner("fixpunkt");
    TScriptedMessageBoxes boxen;
    const struct {
        const char* version;
        bool (*schreiben)(const std::string&);
    } faelle[] = {
        {"EN_11.00", [](const std::string& p) { return alt::Projektdatei(p, *bau11::KitaEN11()); }},
        {"EN_14.00", [](const std::string& p) { return alt::Projektdatei(p, *bau11::KitaEN14()); }},
        {"EN_15.00", [](const std::string& p) { return alt::Projektdatei(p, *bau11::KitaEN15()); }},
        {"EN_16.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt16()); }},
        {"EN_17.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt17()); }},
        {"EN_18.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt18()); }},
        {"EN_19.00", [](const std::string& p) { return alt::Projektdatei(p, *bau::Kita()); }},
    };
    for (const auto& fall : faelle) {
        const std::string pfad = ordner.Datei("haus.pbt");
        ASSERT_TRUE(fall.schreiben(pfad)) << fall.version;
        {
            TGesamtProjekt neu(ordner.Ordnername);
            ASSERT_EQ(upgrade::ProjektAktualisieren(neu, pfad.c_str(), pfad.c_str()), upgrade::Gelesen) << fall.version;
        }
        const std::string upgegradet = Inhalt(pfad);
        for (int runde = 1; runde <= 2; ++runde) {
            TGesamtProjekt p;
            ASSERT_EQ(p.Oeffnen(pfad), DateiGelesen) << fall.version;
            ASSERT_EQ(p.Speichern(), DateiGeschrieben) << fall.version;
            const std::string gespeichert = Inhalt(pfad);
            size_t erstes = 0;
            while (erstes < gespeichert.size() && erstes < upgegradet.size() && gespeichert[erstes] == upgegradet[erstes])
                ++erstes;
            size_t anders = 0;
            for (size_t i = 0; i < std::min(gespeichert.size(), upgegradet.size()); ++i)
                anders += gespeichert[i] != upgegradet[i];
            EXPECT_EQ(gespeichert.size(), upgegradet.size()) << fall.version << ", save " << runde;
            EXPECT_EQ(anders, 0u) << fall.version << ", save " << runde << ": first at " << erstes;
        }
    }
}
