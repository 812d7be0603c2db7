// Every old project file the upgrade tests build, in code or byte by byte, is upgraded
// and saved, with the program folder the test run gives (PROGRAM_DIR); the digests of the
// files it wrote stand below, taken from the upgrader as it was when they were written. A
// change to the old versions' record code that changes a single written byte shows here
// with the fixture's name.

#include "AltDateien05.h"
#include "AltDateien06.h"
#include "AltDateien07.h"
#include "AltDateien08.h"
#include "AltDateien10.h"
#include "AltDateien11.h"
#include "AltDateien16.h"
#include "AltDateien67.h"
#include "HandEN01.h"
#include "HandEN05.h"
#include "HandEN06.h"
#include "HandEN08.h"
#include "HandEN10.h"
#include "HandV6.h"
#include "Projektbau26.h"

#include "exchange/Md5.h"
#include "model/TGesamtProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

template <class B> std::function<bool(const std::string&)> Bytes(B bytes)
{
    return [bytes](const std::string& pfad) {
        const std::vector<uint8_t> b = bytes();
        TDateiHandle f(pfad, "wb");
        return f && std::fwrite(b.data(), 1, b.size(), f) == b.size() && f.Schliessen();
    };
}

template <class G> std::function<bool(const std::string&)> Satz(G bau)
{
    return [bau](const std::string& pfad) { return alt::Projektdatei(pfad, *bau()); };
}

struct TFixture
{
    const char* Name;
    int Code; // "6.00" 2, "7.00" 3, EN_n.00 n + 3
    std::function<bool(const std::string&)> Datei;
    const char* Bytes; // each file the upgrade wrote, by name: its size and MD5
};

// "name size md5" of every file in the folder but the old one, in the order of the names.
std::string Geschrieben(const std::string& ordner)
{
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.path().filename() != "alt.pbt") namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    std::string s;
    for (const std::string& n : namen) {
        const std::string b = Inhalt(n);
        s += (s.empty() ? "" : "; ") + n + " " + std::to_string(b.size()) + " " +
             exchange::Md5DigestToHex(exchange::Md5OfString(b));
    }
    return s;
}

// Runs in a folder of its own with plain names, so that no folder name enters the bytes.
class TImOrdner
{
public:
    explicit TImOrdner(const std::string& ordner) : vorher(std::filesystem::current_path())
    {
        std::filesystem::current_path(ordner);
    }
    ~TImOrdner() { std::filesystem::current_path(vorher); }

private:
    std::filesystem::path vorher;
};

} // namespace

TEST(GeschriebeneBytes, EveryFixtureIsSavedAsTheUpgraderSavedItBefore)
{
    const std::vector<TFixture> faelle = {
        {"6.00 built", 2, Satz(bau67::Haus6), "neu.pbt 136738 BD31DCD9B3260826CEB90B098ABD4210"},
        {"6.00 by hand", 2, Bytes([] { return hand6::Projektdatei(hand6::TEingaben{}); }),
         "neu.pbt 136476 357ED6015942EACF6E7E2AD4E6200D71"},
        {"7.00 built", 3, Satz(bau67::Haus7), "neu.pbt 136738 BD31DCD9B3260826CEB90B098ABD4210"},
        {"EN_1.00 built", 4, Satz(bau01::KitaEN1), "neu.pbt 135794 423E9E047C4132F3B2E4D166EC36F400"},
        {"EN_1.00 by hand", 4, Bytes([] { return hand01::Projektdatei(hand01::TEingaben{}); }),
         "neu.pbt 132584 9A2B439712CCC30818056AC7FA572DF9"},
        {"EN_2.00 built", 5, Satz(bau02::KitaEN2), "neu.pbt 135794 6AD0D86DB82F6418E8177AC80C550ED4"},
        {"EN_3.00 built", 6, Satz(bau03::KitaEN3), "neu.pbt 135794 AA88996F683C406D9EF6AEA94940B21C"},
        {"EN_4.00 built", 7, Satz(bau04::KitaEN4), "neu.pbt 135794 2D49EDC4DFB4EC040649788DE85D3338"},
        {"EN_5.00 built", 8, Satz(bau05::KitaEN5), "neu.pbt 135794 A0B78C56DBADB8FCBEF45EA3AE9B2CAD"},
        {"EN_5.00 by hand", 8, Bytes([] { return hand05::Projektdatei(hand05::TEingaben{}); }),
         "neu.pbt 132584 935204EF27FF59BEA32645DA9C4C8A64"},
        {"EN_6.00 built", 9, Satz(bau06::KitaEN6), "neu.pbt 140567 2759282D1947E3EA0EB1A6EE8F91B178"},
        {"EN_6.00 by hand", 9, Bytes([] { return hand06::Projektdatei(hand06::TEingaben{}); }),
         "neu.pbt 131562 1A5EA3E3EC07B4B14B63346135EA3ED9"},
        {"EN_7.00 built", 10, Satz(bau07::KitaEN7), "neu.pbt 140567 7AE611058FD6D13268267C2A5066786F"},
        {"EN_7.00 by hand", 10, Bytes([] { return hand08::Projektdatei07(hand08::TEingaben07{}); }),
         "neu.pbt 128778 B588DD317B40F32B8FD37BF613FD583F"},
        {"EN_8.00 built", 11, Satz(bau08::KitaEN8), "neu.pbt 140567 102E30CD15719DA748D420F74EE69E46"},
        {"EN_8.00 by hand", 11, Bytes([] { return hand08::Projektdatei(hand08::TEingaben{}); }),
         "neu.pbt 128778 27FC75C660828285C3F5E1A79BD3DE4E"},
        {"EN_9.00 built", 12, Satz(bau10::KitaEN9), "neu.pbt 140567 FC6BC4C7557CC42C8B11E16C3D786EDE"},
        {"EN_10.00 built", 13, Satz(bau10::KitaEN10), "neu.pbt 140567 875BB97E47988E70AAD217257D84FC4B"},
        {"EN_10.00 by hand", 13, Bytes([] { return hand10::Projektdatei(hand10::TEingaben{}); }),
         "neu.pbt 106303 C41238021080AC829065374155A5DBF2"},
        {"EN_11.00 built", 14, Satz(bau11::KitaEN11), "neu.pbt 140567 A288ED2D7563E3391EB8D468BF76DAD9"},
        {"EN_14.00 built", 17, Satz(bau11::KitaEN14), "neu.pbt 140567 D302E73628B4AC6D7B586D8DB8447DD3"},
        {"EN_15.00 built", 18, Satz(bau11::KitaEN15), "neu.pbt 140436 164B92F453782DF53749B895BA4E96E2"},
        {"EN_16.00 built", 19, Satz(alt16::Projekt16), "neu.pbt 216246 1BAF7CABC5DBD1DDFBDB60F32321A1DF"},
        {"EN_17.00 built", 20, Satz(alt16::Projekt17), "neu.pbt 140436 5D6608EE410CFBD480B60328C9CD3998"},
        {"EN_18.00 built", 21, Satz(alt16::Projekt18), "neu.pbt 140436 193EDFB3E149AB0AB173F2B8B2D85E13"},
        {"EN_19.00 built", 22, Satz(bau::Kita), "neu.pbt 140436 C3413448BE9BDCF2C2B3010D29EE5E78"},
    };
    for (const TFixture& f : faelle) {
        SCOPED_TRACE(f.Name);
        TTempOrdner ordner("bytes");
        const TImOrdner hier(ordner.pfad);
        TGesamtProjekt neu;
        upgrade::TSchrittAufruf aufruf;
        aufruf.Quelle = "alt.pbt";
        aufruf.Ziel = "neu.pbt";
        aufruf.Aktuell = &neu;
        EXPECT_TRUE(f.Datei("alt.pbt") && upgrade::Kette(f.Code, aufruf) == upgrade::Gelesen &&
                    upgrade::Speichern(neu, "neu.pbt") == upgrade::Gelesen);
        EXPECT_EQ(Geschrieben(ordner.pfad), f.Bytes);
    }
}
