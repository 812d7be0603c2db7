// Damaged project files of EN_7.00 to EN_10.00: the readers report a file cut off inside its
// counts, its image or its element lists, or counting more than it holds, as cut off; the
// chain then carries nothing on and the upgrade saves nothing.

#include "AltDateien07.h"

#include "model/TGesamtProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/en06_en10/BisEN11.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "win/FileHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr size_t kKopf = 512;

struct TFall
{
    const char* name;
    int code;             // the file's version code
    size_t bild;          // bytes of its whole-project image
    size_t variantenbild; // bytes of its variant image
    size_t zaehler;       // bytes of the counts before it
    std::function<bool(const std::string&)> schreiben;
    std::function<int(const std::string&)> lesen; // its own reader
};

template <class G> TFall Fall(const char* name, std::unique_ptr<G> (*bau)())
{
    return {name,
            G::Version + 3,
            image::LayoutVon<G>::Groesse,
            image::LayoutVon<typename G::Variante>::Groesse,
            requires { G::Variante::OhneBereiche; } ? 26u : 32u,
            [bau](const std::string& pfad) { return alt::Projektdatei(pfad, *bau()); },
            [](const std::string& pfad) { return std::make_unique<G>(pfad.c_str())->Oeffnen(pfad.c_str()); }};
}

std::vector<TFall> Faelle()
{
    return {Fall("EN_7.00", bau07::KitaEN7), Fall("EN_8.00", bau08::KitaEN8), Fall("EN_9.00", bau10::KitaEN9), Fall("EN_10.00", bau10::KitaEN10)};
}

} // namespace

TEST(Abgeschnitten10, EveryCutIsReportedAndNeverCarriedOn)
{
    TTempOrdner ordner("schnitt10");
    const std::string pfad = ordner.Datei("kita.pbt"), geschnitten = ordner.Datei("geschnitten.pbt");
    for (const TFall& f : Faelle()) {
        ASSERT_TRUE(f.schreiben(pfad)) << f.name;
        const std::string ganz = Inhalt(pfad);
        const size_t varianten = kKopf + 2 + f.bild;
        const size_t elemente = varianten + f.zaehler + f.variantenbild;
        ASSERT_GT(ganz.size(), elemente) << f.name;
        std::set<size_t> schnitte = {0,         kKopf - 1,      kKopf,        kKopf + 1, varianten - 1,
                                     varianten, varianten + f.zaehler - 1, elemente - 1, elemente,  ganz.size() - 1};
        for (size_t s = kKopf; s < elemente; s += 4099) schnitte.insert(s);
        for (size_t s = elemente; s < ganz.size(); s += 23) schnitte.insert(s);
        for (size_t s : schnitte) {
            Schreiben(geschnitten, ganz.substr(0, s));
            const int erwartet = s < kKopf ? upgrade::Unlesbar : upgrade::Abgeschnitten;
            ASSERT_EQ(f.lesen(geschnitten), erwartet) << f.name << " cut after " << s << " of " << ganz.size();
        }
        EXPECT_EQ(f.lesen(pfad), upgrade::Gelesen) << f.name;

        // Through the chain: the status of the read, and nothing in the EN_11.00 record.
        Schreiben(geschnitten, ganz.substr(0, ganz.size() - 40));
        auto en11 = std::make_unique<TGesamtProjektVersion18>(ordner.Ordnername.c_str());
        EXPECT_EQ(upgrade::BisEN11(*en11, geschnitten.c_str(), pfad.c_str(), f.code), upgrade::Abgeschnitten) << f.name;
        EXPECT_EQ(en11->Varianten.GetItemsInContainer(), 0u) << f.name;
        EXPECT_STRNE(en11->Dateiname, pfad.c_str()) << f.name;
        // And the whole upgrade saves nothing.
        const std::string ziel = ordner.Datei("ziel.pbt");
        TGesamtProjekt neu(ordner.Ordnername);
        EXPECT_EQ(upgrade::ProjektAktualisieren(neu, geschnitten.c_str(), ziel.c_str()), upgrade::Abgeschnitten)
            << f.name;
        EXPECT_FALSE(FileExists(ziel)) << f.name;
        EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u) << f.name;
    }
}

TEST(Abgeschnitten10, CountsBeyondWhatTheFileHoldsAreDamage)
{
    TTempOrdner ordner("zaehler10");
    const std::string pfad = ordner.Datei("kita.pbt"), bytes = ordner.Datei("geaendert.pbt");
    for (const TFall& f : Faelle()) {
        ASSERT_TRUE(f.schreiben(pfad));
        const std::string ganz = Inhalt(pfad);
        const size_t varianten = kKopf + 2 + f.bild;
        const size_t elemente = varianten + f.zaehler + f.variantenbild;
        // The variant count, the window types, the second take-off list, the first component's
        // sections; a negative count of placed components.
        for (const auto& [offset, wert] : {std::pair{kKopf, 32000},
                                           {varianten + 4, 32000},
                                           {varianten + f.zaehler - 2, 32000},
                                           {elemente, 32000},
                                           {varianten + 2, -3}}) {
            std::string b = ganz;
            image::PutI16(reinterpret_cast<uint8_t*>(b.data()), offset, static_cast<int16_t>(wert));
            Schreiben(bytes, b);
            EXPECT_EQ(f.lesen(bytes), upgrade::Abgeschnitten) << f.name << " count " << wert << " at " << offset;
        }
    }
}

TEST(Abgeschnitten10, OtherVersionsAndRefusedNamesAreNamedAndNotRead)
{
    TTempOrdner ordner("aelter10");
    const std::string pfad = ordner.Datei("en9.pbt");
    ASSERT_TRUE(alt::Projektdatei(pfad, *bau10::KitaEN9()));
    auto en11 = std::make_unique<TGesamtProjektVersion18>();
    // The code says EN_10.00 but the file is of EN_9.00: the EN_10.00 reader names its version.
    EXPECT_EQ(upgrade::BisEN11(*en11, pfad.c_str(), pfad.c_str(), 13), 12);
    EXPECT_EQ(upgrade::BisEN11(*en11, pfad.c_str(), pfad.c_str(), 14), upgrade::Unlesbar);
    const std::string langerName = ordner.Datei(std::string(300, 'n'));
    EXPECT_EQ(upgrade::BisEN11(*en11, pfad.c_str(), langerName.c_str(), 12), upgrade::Unlesbar);
    EXPECT_EQ(en11->Varianten.GetItemsInContainer(), 0u);
    EXPECT_EQ(upgrade::BisEN11(*en11, pfad.c_str(), pfad.c_str(), 12), upgrade::Gelesen);
    EXPECT_EQ(en11->Varianten.GetItemsInContainer(), 1u);
}
