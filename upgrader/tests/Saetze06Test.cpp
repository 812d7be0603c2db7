// The records of EN_6.00 project files and component libraries and the step to EN_7.00:
// the layouts, the component-type reader as the library upgrade uses it, the moisture
// records of a section, the code maps and the carrying of a variant.

#include "AltDateien06.h"

#include "core/LayoutRegister.h"
#include "support/TestDateien.h"
#include "upgrader/en06_en10/TConvert_InENV7.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

template <class R> std::vector<uint8_t> Bild06(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

struct TDatei06 {
    FILE* f = std::tmpfile();
    ~TDatei06()
    {
        if (f) std::fclose(f);
    }
};

// A component type of kind 5 with one section of two layers, one comment line and a
// placement entry stored with kind 3.
std::unique_ptr<TRBauteilVersion13> Wand06(int16_t nummer)
{
    auto t = std::make_unique<TRBauteilVersion13>();
    image::SetField(t->Name, "Au\xdf" "enwand");
    t->Nummer = nummer;
    t->Bauteilart = 5;
    auto* b = new TEinfachBauteilVersion13();
    b->Nummer = 0;
    TSchicht s;
    s.Nummer = 0;
    b->Schichten.AddNachGleichen(s);
    s.Nummer = 1;
    b->Schichten.AddNachGleichen(s);
    t->Bereiche.AddNachGleichen(b);
    auto* zeile = new TTextString();
    image::SetField(zeile->Text, "Bestand");
    t->Kommentare.Add(zeile);
    t->PBauteilListe.Add(TTypNummer(3, 7));
    return t;
}

} // namespace

TEST(Layouts06, TheLayoutsOfEn6AreEnteredOfTheirSizes)
{
    std::map<std::string, size_t> groessen;
    for (const auto& e : image::Layouts()) groessen[std::string(e.satz)] = e.groesse;
    for (const auto& [satz, groesse] :
         std::map<std::string, size_t>{{"TEinfachBauteilVersion13", 1496}, {"TRBauteilVersion13", 527},
                                       {"TPBauteilVersion13", 403}, {"TProjektVersion13", 9254},
                                       {"TGesamtProjektVersion13", 9701}}) {
        ASSERT_EQ(groessen.count(satz), 1u) << satz;
        EXPECT_EQ(groessen[satz], groesse) << satz;
    }
}

TEST(Saetze06, NewRecordsHoldTheirDefaults)
{
    const TEinfachBauteilVersion13 b;
    EXPECT_STREQ(b.Name, "Bereich 1");
    EXPECT_EQ(b.Nummer, -1);
    EXPECT_DOUBLE_EQ(b.Flaechenanteil, 100.0);
    EXPECT_EQ(b.Eingabeart, 0);
    const TRBauteilVersion13 t;
    EXPECT_STREQ(t.Name, "unbenannt");
    EXPECT_DOUBLE_EQ(t.Rsi, 0.13);
    EXPECT_DOUBLE_EQ(t.Rse, 0.04);
    const auto bild = Bild06(t);
    for (uint32_t o : {52u, 54u, 58u, 62u, 497u}) EXPECT_EQ(image::GetI16(bild.data(), o), 1) << o;
    EXPECT_EQ(image::GetI16(bild.data(), 75), 2);
    EXPECT_EQ(image::GetI16(bild.data(), 503), 2);
    const TProjektVersion13 v;
    EXPECT_STREQ(v.Name, "Standardprojekt");
    EXPECT_EQ(v.Nummer, 0);
    EXPECT_STREQ(v.Text335, "Erdgas");
    EXPECT_STREQ(v.Text397, "zentral");
    EXPECT_STREQ(v.Text448, "keine");
    for (const auto& text : v.Text1993) EXPECT_STREQ(text, "-");
}

// The library upgrade reads type after type until the reader reports the end: 1 (Ende)
// right after a record, -1 (Abgeschnitten) inside one, with empty lists either way.
TEST(Saetze06, TheComponentLibraryReaderTellsTheEndFromACutRecord)
{
    TDatei06 d;
    ASSERT_TRUE(d.f);
    ASSERT_TRUE(alt::Schreiben(d.f, *Wand06(-1)));
    const long ende = std::ftell(d.f);
    ASSERT_TRUE(alt::Schreiben(d.f, *Wand06(-1)));
    const long zweites = std::ftell(d.f);

    std::rewind(d.f);
    TRBauteilVersion13 t;
    ASSERT_EQ(t.Oeffnen(d.f), image::Lesestatus::Gelesen);
    EXPECT_STREQ(t.Name, "Au\xdf" "enwand");
    ASSERT_EQ(t.Bereiche.GetItemsInContainer(), 1u);
    EXPECT_EQ(t.Bereiche[0]->Schichten.GetItemsInContainer(), 2u);
    ASSERT_EQ(t.Kommentare.GetItemsInContainer(), 1u);
    // A placement entry stored with kind 3 in a type of kind 5 is held as kind 5.
    ASSERT_EQ(t.PBauteilListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(*t.PBauteilListe.begin(), TTypNummer(5, 7));
    ASSERT_EQ(t.Oeffnen(d.f), image::Lesestatus::Gelesen);
    EXPECT_EQ(t.Oeffnen(d.f), image::Lesestatus::Ende);
    EXPECT_EQ(t.Bereiche.GetItemsInContainer(), 0u);
    EXPECT_EQ(t.Kommentare.GetItemsInContainer(), 0u);

    // Cut inside the second record's image, and cut among its counts.
    for (const long schnitt : {ende + 6 + 100, ende + 3, zweites - 1}) {
        std::vector<uint8_t> alles(static_cast<size_t>(schnitt));
        std::rewind(d.f);
        ASSERT_EQ(std::fread(alles.data(), 1, alles.size(), d.f), alles.size());
        TDatei06 kurz;
        std::fwrite(alles.data(), 1, alles.size(), kurz.f);
        std::rewind(kurz.f);
        TRBauteilVersion13 k;
        ASSERT_EQ(k.Oeffnen(kurz.f), image::Lesestatus::Gelesen);
        EXPECT_EQ(k.Oeffnen(kurz.f), image::Lesestatus::Abgeschnitten) << schnitt;
        EXPECT_EQ(k.PBauteilListe.GetItemsInContainer(), 0u) << schnitt;
    }
}

// The 262 bytes at 871 of a section are the diffusion record and the dew-point record
// behind it; both travel into the EN_7.00 section at the same place.
TEST(Saetze06, TheMoistureRecordsOfASectionAreDiffusionThenDewPoint)
{
    TEinfachBauteilVersion13 b;
    EXPECT_EQ(Bild06(b)[871 + 18], Bild06(TDiffusion())[18]); // reset as a new diffusion record
    b.Diffusion.Tauwassermenge = 0.25;
    b.Taupunkt.Fall = 6;
    b.Taupunkt.ZInnenT[1] = 3.5;
    const auto alt = Bild06(b);
    EXPECT_DOUBLE_EQ(image::GetF64(alt.data(), 871 + 16), 0.25);
    EXPECT_EQ(image::GetI16(alt.data(), 917), 6);

    TEinfachBauteilVersion13 gelesen;
    TDatei06 d;
    ASSERT_TRUE(alt::Schreiben(d.f, b));
    std::rewind(d.f);
    ASSERT_EQ(gelesen.Oeffnen(d.f), image::Lesestatus::Gelesen);
    EXPECT_EQ(Bild06(gelesen), alt);

    TEinfachBauteilVersion26 neu;
    TConvert_InENV7("", "").ConvertEinfachBauteil(&neu, &gelesen);
    const auto n = Bild06(neu);
    EXPECT_TRUE(std::equal(alt.begin() + 871, alt.begin() + 1133, n.begin() + 871));
    EXPECT_DOUBLE_EQ(neu.Diffusion.Tauwassermenge, 0.25);
    EXPECT_EQ(neu.Taupunkt.Fall, 6);
    EXPECT_DOUBLE_EQ(neu.Taupunkt.ZInnenT[1], 3.5);
}

TEST(Schritt07, TheCodeMapsWorkOnTheOldValue)
{
    using S = TConvert_InENV7;
    struct Fall {
        int16_t (*karte)(int16_t);
        const char* name;
        std::vector<std::pair<int16_t, int16_t>> werte;
    };
    const Fall faelle[] = {
        {S::CodeGesamtprojekt, "whole project", {{17, 17}, {18, 22}, {19, 22}, {20, 18}, {21, 18}, {22, 19}, {23, 23}}},
        {S::CodeA, "A", {{0, 0}, {2, 2}, {3, 4}, {9, 10}}},
        {S::CodeB, "B", {{-1, -1}, {1, 1}, {2, 4}, {4, 6}, {5, 13}}},
        {S::CodeC, "C", {{4, 4}, {5, 8}, {10, 15}, {11, 14}, {12, 15}}},
        {S::CodeD, "D", {{1, 1}, {2, 4}, {4, 6}, {5, 13}, {6, 6}, {9, 9}}},
        {S::CodeE, "E", {{4, 4}, {5, 12}, {6, 15}, {7, 14}, {8, 15}}},
        {S::CodeF, "F", {{-2, -2}, {0, 0}, {1, 4}}},
        {S::CodeG, "G", {{2, 2}, {3, 5}, {4, 7}, {5, 5}}},
    };
    for (const Fall& f : faelle)
        for (const auto& [alt, neu] : f.werte) EXPECT_EQ(f.karte(alt), neu) << f.name << " " << alt;
}

// A variant read from its file is carried by offset; components take the EN_7.00 records,
// placements are linked to their converted types, the repeated doubles agree.
TEST(Schritt07, AReadVariantIsCarriedWithItsComponents)
{
    TTempOrdner ordner("schritt07");
    const std::string pfad = ordner.Datei("kita6.pbt");
    auto g = bau06::KitaEN6();
    g->Varianten[0]->Wert4431[(6847 - 4431) / 8 + 3] = 4.5; // old 6871
    g->Wert9177[0][0] = 19;
    g->Wert9177[1][1] = 20;
    ASSERT_TRUE(alt::Projektdatei(pfad, *g));
    TGesamtProjektVersion13 gelesen(ordner.Ordnername.c_str());
    ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    EXPECT_EQ(Bild06(*gelesen.Varianten[0]), Bild06(*g->Varianten[0]));

    TGesamtProjektVersion14 neu(ordner.Ordnername.c_str());
    TConvert_InENV7(pfad.c_str(), "ziel.pbt").ConvertGesamtProjekt(&neu, &gelesen);
    EXPECT_STREQ(neu.Dateiname, "ziel.pbt");
    EXPECT_EQ(neu.Wert9177[0][0], 22);
    EXPECT_EQ(neu.Wert9177[1][1], 18);
    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion14& v = *neu.Varianten[0];
    const auto b = Bild06(v);
    EXPECT_TRUE(std::equal(b.begin() + 7464, b.begin() + 7576, b.begin() + 8328));
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 7464 + 24), 4.5);
    EXPECT_EQ(image::GetI16(b.data(), 9287), -2); // a default the step does not write
    EXPECT_EQ(image::GetI16(b.data(), bau07::kita::HeizcodeStelle), bau07::kita::Heiztraeger);
    EXPECT_EQ(image::GetI16(b.data(), bau07::kita::WassercodeStelle), bau07::kita::Wassertraeger);
    EXPECT_EQ(image::GetI16(b.data(), bau07::kita::LuftcodeStelle), bau07::kita::Lufttraeger);
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), bau07::kita::AnteileStelle), bau07::kita::Anteile[0]);
    EXPECT_EQ(b[1900], 1);
    EXPECT_EQ(b[1902], 1);
    EXPECT_EQ(v.Gebaeudevolumen.GetItemsInContainer(), gelesen.Varianten[0]->Gebaeudevolumen.GetItemsInContainer());
    EXPECT_EQ(v.Luftvolumen.GetItemsInContainer(), 0u);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), gelesen.Varianten[0]->RBauteile.GetItemsInContainer());
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), gelesen.Varianten[0]->PBauteile.GetItemsInContainer());
    for (const TPBauteilVersion26* p : v.PBauteile) {
        ASSERT_NE(p->RBauteil, nullptr) << p->Nummer;
        EXPECT_TRUE(v.RBauteile.FirstThat([&](const TRBauteilVersion26& t) { return &t == p->RBauteil; }));
    }
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_NE(v.PFensterListe[0]->RFenster, nullptr);
}
