// Damaged project files of EN_11.00 to EN_15.00: every reader of this range reports a file
// cut off inside its counts, its image or its element lists, or counting more than it
// holds, as cut off; the chain then carries nothing on.

#include "AltDateien11.h"

#include "support/TestDateien.h"
#include "model/TGesamtProjekt.h"
#include "upgrader/en11-en15/BisEN16.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "win/FileHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

constexpr size_t kKopf = 512;

struct TFall {
    const char* name;
    int code;                                   // the file's version code
    size_t bild;                                // bytes of its whole-project image
    size_t variantenbild;                       // bytes of its variant image
    std::function<bool(const std::string&)> schreiben;
    std::function<int(const std::string&)> lesen; // its own reader
};

template <class G> TFall Fall(const char* name, std::unique_ptr<G> (*bau)())
{
    return {name,
            G::Version + 3,
            image::LayoutVon<G>::Groesse,
            image::LayoutVon<typename G::Variante>::Groesse,
            [bau](const std::string& pfad) { return alt::Projektdatei(pfad, *bau()); },
            [](const std::string& pfad) { return G(pfad.c_str()).Oeffnen(pfad.c_str()); }};
}

std::unique_ptr<TGesamtProjektVersion19> KitaEN12()
{
    auto g = std::make_unique<TGesamtProjektVersion19>("");
    g->Varianten.Add(bau11::VarianteEN14().release());
    return g;
}
std::unique_ptr<TGesamtProjektVersion20> KitaEN13()
{
    auto g = std::make_unique<TGesamtProjektVersion20>("");
    g->Varianten.Add(bau11::VarianteEN14().release());
    return g;
}

std::vector<TFall> Faelle()
{
    return {Fall("EN_11.00", bau11::KitaEN11), Fall("EN_12.00", KitaEN12), Fall("EN_13.00", KitaEN13),
            Fall("EN_14.00", bau11::KitaEN14), Fall("EN_15.00", bau11::KitaEN15)};
}

} // namespace

TEST(Abgeschnitten11, EveryCutOfEveryVersionIsReportedAndNeverCarriedOn)
{
    TTempOrdner ordner("schnitt11");
    const std::string pfad = ordner.Datei("kita.pbt"), geschnitten = ordner.Datei("geschnitten.pbt");
    for (const TFall& f : Faelle()) {
        ASSERT_TRUE(f.schreiben(pfad)) << f.name;
        const std::string ganz = Inhalt(pfad);
        const size_t varianten = kKopf + 2 + f.bild;
        const size_t elemente = varianten + 32 + f.variantenbild;
        ASSERT_GT(ganz.size(), elemente) << f.name;
        std::set<size_t> schnitte = {0, kKopf - 1, kKopf, kKopf + 1, varianten - 1, varianten, varianten + 31,
                                     elemente - 1, elemente, ganz.size() - 1};
        for (size_t s = kKopf; s < elemente; s += 4099) schnitte.insert(s);
        for (size_t s = elemente; s < ganz.size(); s += 23) schnitte.insert(s);
        for (size_t s : schnitte) {
            Schreiben(geschnitten, ganz.substr(0, s));
            const int erwartet = s < kKopf ? upgrade::Unlesbar : upgrade::Abgeschnitten;
            ASSERT_EQ(f.lesen(geschnitten), erwartet) << f.name << " cut after " << s << " of " << ganz.size();
        }
        EXPECT_EQ(f.lesen(pfad), upgrade::Gelesen) << f.name;

        // Through the chain: the status of the read, and nothing in the EN_16.00 record.
        Schreiben(geschnitten, ganz.substr(0, ganz.size() - 40));
        TGesamtProjektVersion23 en16(ordner.Ordnername.c_str());
        EXPECT_EQ(upgrade::BisEN16(en16, geschnitten.c_str(), pfad.c_str(), f.code), upgrade::Abgeschnitten) << f.name;
        EXPECT_EQ(en16.Varianten.GetItemsInContainer(), 0u) << f.name;
        EXPECT_STRNE(en16.Dateiname, pfad.c_str()) << f.name;
        // And the whole upgrade saves nothing.
        const std::string ziel = ordner.Datei("ziel.pbt");
        TGesamtProjekt neu(ordner.Ordnername);
        EXPECT_EQ(upgrade::ProjektAktualisieren(neu, geschnitten.c_str(), ziel.c_str()), upgrade::Abgeschnitten) << f.name;
        EXPECT_FALSE(FileExists(ziel)) << f.name;
        EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u) << f.name;
    }
}

TEST(Abgeschnitten11, CountsBeyondWhatTheFileHoldsAreDamage)
{
    TTempOrdner ordner("zaehler11");
    const std::string pfad = ordner.Datei("kita.pbt"), bytes = ordner.Datei("geaendert.pbt");
    for (const TFall& f : Faelle()) {
        ASSERT_TRUE(f.schreiben(pfad));
        const std::string ganz = Inhalt(pfad);
        const size_t varianten = kKopf + 2 + f.bild;
        const size_t elemente = varianten + 32 + f.variantenbild;
        // The variant count, the window types, the second take-off list, the first component's sections.
        for (size_t offset : {kKopf, varianten + 4, varianten + 30, elemente}) {
            std::string b = ganz;
            image::PutI16(reinterpret_cast<uint8_t*>(b.data()), offset, 32000);
            Schreiben(bytes, b);
            EXPECT_EQ(f.lesen(bytes), upgrade::Abgeschnitten) << f.name << " count at " << offset;
        }
    }
}

TEST(Abgeschnitten11, OtherVersionsAndRefusedNamesAreNamedAndNotRead)
{
    TTempOrdner ordner("aelter11");
    const std::string pfad = ordner.Datei("en12.pbt");
    ASSERT_TRUE(alt::Projektdatei(pfad, *KitaEN12()));
    EXPECT_EQ(TGesamtProjektVersion21().Oeffnen(pfad.c_str()), 15) << "EN_12.00 is older than EN_14.00";
    EXPECT_EQ(TGesamtProjektVersion18().Oeffnen(pfad.c_str()), upgrade::Unlesbar) << "and newer than EN_11.00";

    TGesamtProjektVersion23 en16;
    // The code says EN_14.00 but the file is of EN_12.00: the EN_14.00 reader names its version.
    EXPECT_EQ(upgrade::BisEN16(en16, pfad.c_str(), pfad.c_str(), 17), 15);
    EXPECT_EQ(upgrade::BisEN16(en16, pfad.c_str(), pfad.c_str(), 13), upgrade::Unlesbar);
    const std::string langerName = ordner.Datei(std::string(300, 'n'));
    EXPECT_EQ(upgrade::BisEN16(en16, pfad.c_str(), langerName.c_str(), 15), upgrade::Unlesbar);
    EXPECT_EQ(en16.Varianten.GetItemsInContainer(), 0u);
    EXPECT_EQ(upgrade::BisEN16(en16, pfad.c_str(), pfad.c_str(), 15), upgrade::Gelesen);
    EXPECT_EQ(en16.Varianten.GetItemsInContainer(), 1u);
}
