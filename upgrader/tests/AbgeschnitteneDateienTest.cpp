// Damaged project files: a file cut off anywhere inside its counts, images or element
// lists, or counting more than it holds, is reported as cut off, never read as a whole
// project, and never saved over anything.

#include "Projektbau26.h"

#include "support/TestDateien.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "win/FileHelpers.h"

#include <gtest/gtest.h>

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
    // A negative count reads nothing of its list, as the old readers did.
    std::string bytes = ganz;
    image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), kKopf, -3);
    EXPECT_EQ(Lesen(ordner, bytes), upgrade::Gelesen);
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
    // EN_10.00 and older are not carried by this library: the code names the version.
    const std::string quelle = ordner.Datei("en10.pbt"), ziel = ordner.Datei("ziel.pbt");
    FILE* f = std::fopen(quelle.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const bool geschrieben = alt::Kopf(f, "EN_10.00") && alt::I16(f, 0);
    ASSERT_EQ(std::fclose(f), 0);
    ASSERT_TRUE(geschrieben);
    TGesamtProjekt neu(ordner.Ordnername);
    EXPECT_EQ(upgrade::ProjektAktualisieren(neu, quelle.c_str(), ziel.c_str()), 13);
    EXPECT_FALSE(FileExists(ziel));
}
