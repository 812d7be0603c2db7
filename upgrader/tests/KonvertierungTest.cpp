// The last step, EN_19.00 into the current model: the record converters, the variant's
// emission records and code maps, text limits, re-links, and the whole-project frame.

#include "Projektbau26.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "support/TestDateien.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by the tests below. The source name is empty because they hand over records in memory or
// give a path with the call; the target name reappears as Dateiname of the converted project.
TConvert_InENVX5 schritt("", "/tmp/ziel.pbt");

// The stored bytes of a record, for an exact comparison of all fields in its layout at once.
std::array<uint8_t, 775> Bild(const TEmissionen& e) { return TEmissionen::ImageLayout().Bild(e); }

TEmissionen Vexa(int traeger)
{
    TEmissionen e;
    e.StandardVexa(traeger);
    return e;
}

// The first image offset at which two records differ, or -1.
template <class R> long ErsterUnterschied(const R& a, const R& b)
{
    // Both images come from one layout and have the same length, so one index serves both. The
    // offset returned tells which field differs; a member outside the layout is not seen.
    const auto x = R::ImageLayout().Bild(a), y = R::ImageLayout().Bild(b);
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) return static_cast<long>(i);
    return -1;
}

// Fills a default TProjekt, so a field the step does not carry shows its constructor value. The
// caller owns the result.
std::unique_ptr<TProjekt> Konvertiert(const TProjektVersion26& alt)
{
    auto neu = std::make_unique<TProjekt>();
    schritt.ConvertProjekt(neu.get(), &alt);
    return neu;
}

} // namespace

// Shares of 0.005 and 0.004 make 0.009, under 0.01, and become 1, 0, 0, while 0.01 alone is kept:
// the limit itself still counts as valid. Three shares of 0.3 stay as they are and are not scaled
// up to a sum of 1.
TEST(Anlagenbereiche, HeatingSharesBelowOnePercentFallBackToTheFirstGenerator)
{
    // Ordered comparisons with NaN are false, so a test for "below 0.01" would let it through. The
    // expected 1, 0, 0 demands that NaN takes the fallback too.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double alt[3], neu[3];
    } faelle[] = {
        {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},   {{0.005, 0.004, 0.0}, {1.0, 0.0, 0.0}},
        {{0.01, 0.0, 0.0}, {0.01, 0.0, 0.0}}, {{0.3, 0.3, 0.3}, {0.3, 0.3, 0.3}},
        {{nan, 0.0, 0.0}, {1.0, 0.0, 0.0}},   {{0.0, 0.0, 0.7}, {0.0, 0.0, 0.7}},
    };
    for (const auto& fall : faelle) {
        TBereichHAV26 alt;
        std::memcpy(alt.Transfer.Anteile, fall.alt, sizeof fall.alt);
        TBereichHA neu;
        schritt.ConvertTBereichHA(&neu, &alt);
        EXPECT_EQ(neu.Eingabe1647, fall.neu[0]) << fall.alt[0] << " " << fall.alt[1] << " " << fall.alt[2];
        EXPECT_EQ(neu.Eingabe1655, fall.neu[1]);
        EXPECT_EQ(neu.Eingabe1663, fall.neu[2]);
    }
}

TEST(Anlagenbereiche, CarriersBringTheirCo2IntoThePresetEmissionRecords)
{
    TBereichHAV26 alt;
    alt.Nummer = 3;
    image::SetField(alt.Transfer.Name, "Kessel");
    double* co2[5] = {&alt.Transfer.CO2_1, &alt.Transfer.CO2_2, &alt.Transfer.CO2_3, &alt.Transfer.CO2_4,
                      &alt.Transfer.CO2_5};
    // Five different values, 100 to 104, so that two carriers swapped on the way would show.
    for (int i = 0; i < 5; ++i) *co2[i] = 100.0 + i;
    alt.Transfer.f_p4 = 2.6;
    alt.CO2Ergebnis1303 = 55.5;
    TBereichHA neu;
    const TBereichHA vorher;
    schritt.ConvertTBereichHA(&neu, &alt);
    EXPECT_EQ(neu.Nummer, 3);
    EXPECT_STREQ(neu.Name, "Kessel");
    EXPECT_DOUBLE_EQ(neu.f_p4, 2.6);
    const TEmissionen* neuE[5] = {&neu.Emissionen1, &neu.Emissionen2, &neu.Emissionen3, &neu.Emissionen4,
                                  &neu.Emissionen5};
    const TEmissionen* vorE[5] = {&vorher.Emissionen1, &vorher.Emissionen2, &vorher.Emissionen3,
                                  &vorher.Emissionen4, &vorher.Emissionen5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(neuE[i]->Werte[TEmissionen::CO2Aequivalent], 100.0 + i) << i;
        // With CO2 set back to the preset in a copy, the whole image must equal the preset record,
        // so a change in any other stored byte shows up.
        TEmissionen ohneCO2 = *neuE[i];
        ohneCO2.Werte[TEmissionen::CO2Aequivalent] = vorE[i]->Werte[TEmissionen::CO2Aequivalent];
        EXPECT_EQ(Bild(ohneCO2), Bild(*vorE[i])) << "every other value is the constructor's preset, carrier " << i;
    }
    EXPECT_DOUBLE_EQ(neu.EmissionenHilfsenergie.Werte[TEmissionen::CO2Aequivalent], 55.5);
}

// A default changed in just one of the two models shows up here as the image offset of its field,
// provided the step carries that field.
TEST(Anlagenbereiche, DefaultOldAreasBecomeDefaultCurrentAreas)
{
    // The constructor values of both models agree wherever the step carries them.
    const auto pruefen = [](const auto& alt, auto neu, auto konvertieren) {
        // Copied before the conversion writes into neu; taken afterwards, the two would be equal
        // whatever the step did.
        const auto vorher = neu;
        konvertieren(&neu, &alt);
        EXPECT_EQ(ErsterUnterschied(neu, vorher), -1);
    };
    pruefen(TBereichHAV26(), TBereichHA(), [](TBereichHA* n, const TBereichHAV26* a) { schritt.ConvertTBereichHA(n, a); });
    pruefen(TBereichTWWV26(), TBereichTWW(),
            [](TBereichTWW* n, const TBereichTWWV26* a) { schritt.ConvertTBereichTWW(n, a); });
    pruefen(TBereichLAV26(), TBereichLA(), [](TBereichLA* n, const TBereichLAV26* a) { schritt.ConvertTBereichLA(n, a); });
}

TEST(Bauteile, SectionsAndTypesCarryTheirValuesButNotTheStoredOnlyBytes)
{
    TRBauteilVersion26 alt;
    image::SetField(alt.Name, "Flachdach");
    alt.Nummer = 4;
    alt.Bauteilart = 3;
    alt.Rse = 0.04;
    // Nonzero on purpose: these three have to arrive as zero in Reserve515, Reserve516 and
    // Reserve518, while the value at 526 is carried as Zusatzwert7.
    alt.Wert515 = 1;
    alt.Wert516 = 7;
    alt.Wert518 = 3.5;
    alt.Wert526 = 0.25;
    auto* b = bau::Bereich("Dach", 0, 100.0,
                           {bau::Schicht("Beton", 200, 2.1, 0), bau::Schicht("EPS", 180, 0.035, 1),
                            bau::Schicht("Kies", 50, 2.0, 2)});
    // Offsets move by 72 in this part of the section: 1534 goes to 1606 and 1548 to 1620, both
    // cleared, while the numbers at 1536 go to 1608 and are kept, so entry 1 is found at 1612. Old
    // 1413 moves by 64 only.
    b->Wert1534 = 9;
    std::memset(b->Reserve1548, 0x5a, sizeof b->Reserve1548);
    // Filled to the last byte without a terminator; the target of 100 bytes has to end it after 99
    // characters.
    std::memset(b->Text1431, 'z', sizeof b->Text1431);
    b->Wert1413 = 0;
    b->Wert1536[1] = 77;
    alt.Bereiche.Add(b);
    alt.Kommentare.Add(new TTextString(0, "Umkehrdach"));
    alt.PBauteilListe.Add(TTypNummer(3, 8));

    TRBauteil neu;
    schritt.ConvertRBauteil(&neu, &alt);
    EXPECT_STREQ(neu.Name, "Flachdach");
    EXPECT_EQ(neu.Nummer, 4);
    EXPECT_EQ(neu.Bauteilart, 3);
    EXPECT_EQ(neu.Reserve515, 0);
    EXPECT_EQ(neu.Reserve516, 0);
    EXPECT_EQ(neu.Reserve518, 0.0);
    EXPECT_DOUBLE_EQ(neu.Zusatzwert7, 0.25);
    ASSERT_EQ(neu.Kommentare.GetItemsInContainer(), 1u);
    ASSERT_EQ(neu.PBauteilListe.GetItemsInContainer(), 1u);
    ASSERT_EQ(neu.AnzahlBereiche(), 1);
    const TEinfachBauteil& s = *neu.Bereich(0);
    ASSERT_EQ(s.AnzahlSchichten(), 3);
    const char* namen[3] = {"Beton", "EPS", "Kies"};
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(s.SchichtMitNummer(i)->Name, namen[i]);
    EXPECT_EQ(s.Reserve1606, 0);
    for (uint8_t r : s.Reserve1620) ASSERT_EQ(r, 0);
    EXPECT_EQ(strnlen(s.ZusatzKorrekturText, 100), 99u);
    EXPECT_EQ(s.FXDirekt, 0) << "the byte at old 1413 arrives at 1477";
    const auto bild = TEinfachBauteil::ImageLayout().Bild(s);
    EXPECT_EQ(image::GetI32(bild.data(), 1612), 77) << "the three int32 at old 1536 arrive at 1608";
    EXPECT_DOUBLE_EQ(s.Alpha2003, 6.0);
    EXPECT_DOUBLE_EQ(s.LambdaBefestigung, 1.0) << "fields new in the current layout keep their defaults";

    TRBauteilVersion26 ohneBereiche;
    TRBauteil leer;
    schritt.ConvertRBauteil(&leer, &ohneBereiche);
    EXPECT_EQ(leer.AnzahlBereiche(), 0);
}

// The counts are added up, so one check covers all these lists: the sum is 0 only if each of them
// is empty. A plant area created by default in the new variant would fail it.
TEST(Variante, EmptyOldVariantGivesEmptyListsEvenOfPlantAreas)
{
    std::unique_ptr<TProjektVersion26> alt(bau::LeereVariante(5, "leer"));
    auto neu = Konvertiert(*alt);
    EXPECT_EQ(neu->Nummer, 5);
    EXPECT_STREQ(neu->Name, "leer");
    EXPECT_EQ(neu->RBauteile.GetItemsInContainer() + neu->PBauteile.GetItemsInContainer() +
                  neu->RFensterListe.GetItemsInContainer() + neu->PFensterListe.GetItemsInContainer() +
                  neu->TypNummern.GetItemsInContainer() + neu->Textzeilen1.GetItemsInContainer() +
                  neu->Textzeilen2.GetItemsInContainer() + neu->Fassaden.GetItemsInContainer() +
                  neu->SWFenster2001.GetItemsInContainer() + neu->SWFenster2003.GetItemsInContainer() +
                  neu->SWRaeume2001.GetItemsInContainer() + neu->SWRaeume2003.GetItemsInContainer() +
                  neu->BereicheHA.GetItemsInContainer() + neu->BereicheTWW.GetItemsInContainer() +
                  neu->BereicheLA.GetItemsInContainer() + neu->Gebaeudevolumen.GetItemsInContainer() +
                  neu->Luftvolumen.GetItemsInContainer() + neu->BaustoffSummen.GetItemsInContainer(),
              0u);
    EXPECT_NE(neu->Klimadaten, nullptr);
}

// The codes probe both ends of the name table: 0 and 22 still have a name, -1 and 23 lie just
// outside and give an empty text. The code itself is carried unchanged even then, and
// Unvollstaendig is set for known codes as well.
TEST(Variante, CarrierNameFlagAndCo2OfThePlantSystem)
{
    const struct {
        int16_t code;
        const char* name;
    } faelle[] = {{0, "Heiz\xf6l"}, {1, "Erdgas"}, {22, "Sonstige"}, {23, ""}, {-1, ""}, {9999, ""}};
    for (const auto& fall : faelle) {
        std::unique_ptr<TProjektVersion26> alt(bau::LeereVariante(0, "v"));
        alt->Energietraeger12179 = fall.code;
        alt->CO2_12189 = 250.0;
        auto neu = Konvertiert(*alt);
        EXPECT_STREQ(neu->EmissionenHeizung.Name, fall.name) << fall.code;
        EXPECT_EQ(neu->EmissionenHeizung.Unvollstaendig, 1);
        EXPECT_DOUBLE_EQ(neu->EmissionenHeizung.Werte[TEmissionen::CO2Aequivalent], 250.0);
        EXPECT_EQ(neu->TraegerCodeHeizung, fall.code);
    }
}

// Two independent presets. The carrier at 13742 picks preset 1 for the value 1 and preset 0 for
// the values 0 and 2; the index at 26409 is the preset number itself, so 5 gives Vexa(5).
TEST(Variante, EmissionPresetsFollowTheOldVariant)
{
    const struct {
        int16_t kombinationstraeger; // int16 at 13742
        int vexa13746;
        int16_t traegerindex;        // int16 at 26409
    } faelle[] = {{1, 1, 0}, {0, 0, 5}, {2, 0, 1}};
    for (const auto& fall : faelle) {
        std::unique_ptr<TProjektVersion26> alt(bau::LeereVariante(0, "v"));
        alt->Wert12197[1] = fall.kombinationstraeger;
        alt->Energietraegerindex26409 = fall.traegerindex;
        alt->CO2_26421 = 123.0;
        alt->CO2_26437 = 456.0;
        alt->CO2_12367 = 789.0;
        alt->CO2_25389 = 11.0;
        auto neu = Konvertiert(*alt);
        // The expected record has no CO2 value put in: the combination keeps its preset complete.
        EXPECT_EQ(Bild(neu->EmissionenKombination), Bild(Vexa(fall.vexa13746)));
        TEmissionen e = Vexa(fall.traegerindex);
        e.Werte[TEmissionen::CO2Aequivalent] = 123.0;
        EXPECT_EQ(Bild(neu->EmissionenTraegerwahl), Bild(e)) << "preset by the old carrier index " << fall.traegerindex;
        EXPECT_EQ(neu->Wert33356[0], fall.traegerindex);
        EXPECT_DOUBLE_EQ(neu->EmissionenTraegerwahlStrom.Werte[TEmissionen::CO2Aequivalent], 456.0);
        EXPECT_DOUBLE_EQ(neu->EmissionenStrom.Werte[TEmissionen::CO2Aequivalent], 789.0);
        EXPECT_DOUBLE_EQ(neu->EmissionenTabV.Werte[TEmissionen::CO2Aequivalent], 11.0);
        EXPECT_STREQ(neu->EmissionenTabV.Name, "Gesamt");
    }
}

// Two unrelated maps share the loop. In the first, 4 becomes 3 while 3, 5 and 0 stay. In the
// second, 1 and 2 move up by one while 0 and -1 stay.
TEST(Variante, CodeMapsOfTheSelections)
{
    const struct {
        int16_t code;
        int16_t neu;
    } codes[] = {{4, 3}, {3, 3}, {5, 5}, {0, 0}};
    const struct {
        double wert, neu;
    } auswahl[] = {{2.0, 3.0}, {1.0, 2.0}, {0.0, 0.0}, {-1.0, -1.0}};
    for (int i = 0; i < 4; ++i) {
        std::unique_ptr<TProjektVersion26> alt(bau::LeereVariante(0, "v"));
        alt->Auswahl26390 = codes[i].code;
        alt->Auswahl26519 = auswahl[i].wert;
        alt->Wert165[1] = 12;
        auto neu = Konvertiert(*alt);
        EXPECT_EQ(neu->Wert31786, codes[i].neu);
        double d;
        std::memcpy(&d, &neu->Zusatzanforderung, sizeof d);
        EXPECT_EQ(d, auswahl[i].neu);
        EXPECT_EQ(neu->Wert165[1], 0);
    }
}

// Tries a text that just fits and texts that fill their field to the last byte. Each strnlen is
// bounded by the field width, so a missing terminator would give 60, 2000 or 100 instead of
// reading on.
TEST(Variante, TextsEndWithinTheirFields)
{
    std::unique_ptr<TProjektVersion26> alt(bau::LeereVariante(0, "v"));
    std::memset(alt->Text10751, 'a', 59);
    alt->Text10751[59] = '\0';
    std::memset(alt->Text19195, 'b', sizeof alt->Text19195); // no terminator in the whole field
    std::memset(alt->Text261, 'c', sizeof alt->Text261);
    std::memset(alt->Wert26447, 0x7e, sizeof alt->Wert26447);
    // Texts read from a file end within their field; the image carries the unterminated bytes.
    std::vector<uint8_t> bild(image::LayoutVon<TProjektVersion26>::Groesse);
    // Written out first, so that the other fields set above survive the reading, which fills alt
    // again from the whole image.
    TProjektVersion26::ImageLayout().Schreiben(*alt, bild.data());
    std::memset(bild.data() + 19195, 'b', 2000);
    TProjektVersion26::ImageLayout().Lesen(*alt, bild.data());
    auto neu = Konvertiert(*alt);
    EXPECT_EQ(strnlen(neu->Text10751, 60), 59u);
    EXPECT_EQ(strnlen(neu->Text23057, 2000), 1999u);
    EXPECT_EQ(strnlen(neu->Text261, 100), 99u);
    EXPECT_EQ(neu->Wert33938[62], 0x7e);
    EXPECT_EQ(neu->Wert33938[63], 0);
}

// The link of a placed element is found through the type's list of placement entries, not through
// the element's own type number. The number 42 names no type, yet component 6 is linked, because
// the wall's list names it; component 7 is not, once its entry is gone.
TEST(Variante, PlacementsLinkToTheFirstPlacedElementOfTheirNumber)
{
    std::unique_ptr<TProjektVersion26> alt(bau::LeereVariante(0, "v"));
    TRBauteilVersion26& wand = bau::Bauteiltyp(*alt, "Wand", 1, 0, {});
    // Two placements of the same number whose own type numbers name no type, and one
    // that no placement entry names.
    bau::Platzieren(*alt, wand, 6, "erste", 5.0).RBauteilNummer = 42;
    // A copy with the same number 6, added straight to the list without a further placement entry.
    // The one entry links only the first of the two.
    auto* zweite = new TPBauteilVersion26(*alt->PBauteile[0]);
    image::SetField(zweite->Name, "zweite");
    alt->PBauteile.Add(zweite);
    // Cleared so that a link found after the conversion cannot have been carried over from these
    // old objects.
    for (TPBauteilVersion26* p : alt->PBauteile) p->RBauteil = nullptr;
    bau::Platzieren(*alt, wand, 7, "ohne Eintrag", 5.0).RBauteilNummer = 43;
    // Takes the entry for number 7 out of the wall's list, so the component stays placed but no
    // type names it.
    wand.PBauteilListe.Detach(TTypNummer(0, 7));
    TRFenster& typ = bau::Fenstertyp(*alt, "F", 2, 1.0, 1.0);
    bau::Fenster(*alt, typ, 3, "mit Eintrag", 1.0);
    bau::Fenster(*alt, typ, 4, "ohne Eintrag", 1.0);
    typ.PFensterListe.Detach(TTypNummer(10, 4));

    auto neu = Konvertiert(*alt);
    ASSERT_EQ(neu->PBauteile.GetItemsInContainer(), 3u);
    std::vector<const TPBauteil*> sechs;
    for (const TPBauteil* p : neu->PBauteile) {
        if (p->Nummer == 6) sechs.push_back(p);
        else EXPECT_EQ(p->RBauteil, nullptr) << p->Name;
    }
    ASSERT_EQ(sechs.size(), 2u);
    EXPECT_EQ(sechs[0]->RBauteil, neu->RBauteile[0]) << "the first of that number in list order";
    EXPECT_EQ(sechs[1]->RBauteil, nullptr);
    ASSERT_EQ(neu->PFensterListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(neu->PFensterListe[0]->RFenster, neu->RFensterListe[0]);
    EXPECT_EQ(neu->PFensterListe[1]->RFenster, nullptr) << "never the old variant's window type";
}

// The variants are added as 2, 0, 1 and expected as 0, 1, 2. The stored index 2 and its flag are
// carried, but AktVariante stays null, so a caller must not use that pointer before setting it.
TEST(GesamtProjekt, VariantsArriveInNumberOrderAndTheCurrentOneStaysForTheCaller)
{
    TGesamtProjektVersion26 alt;
    alt.AktVarianteMerken = 1;
    alt.AktVarianteIndex = 2;
    image::SetField(alt.Text50808, "Wohngeb\xe4ude");
    image::SetField(alt.Text63570[3], "abcd");
    alt.Energietraeger1.Preis[3] = 0.77;
    for (int n : {2, 0, 1}) alt.Varianten.Add(bau::LeereVariante(static_cast<int16_t>(n), ("V" + std::to_string(n)).c_str()));
    TGesamtProjekt neu;
    schritt.ConvertGesamtProjekt(&neu, &alt);
    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(neu.Varianten[i]->Nummer, i);
        EXPECT_STREQ(neu.Varianten[i]->Name, ("V" + std::to_string(i)).c_str());
    }
    EXPECT_EQ(neu.AktVariante, nullptr);
    EXPECT_EQ(neu.AktVarianteMerken, 1);
    EXPECT_EQ(neu.AktVarianteIndex, 2);
    EXPECT_STREQ(neu.Dateiname, "/tmp/ziel.pbt");
    EXPECT_DOUBLE_EQ(neu.Energietraeger1.Preis[3], 0.77);
    EXPECT_EQ(TEnergietraeger::ImageLayout().Bild(neu.Energietraeger2), TEnergietraeger::ImageLayout().Bild(TEnergietraeger()))
        << "the second settings are not carried";
    EXPECT_STREQ(reinterpret_cast<const char*>(neu.Wert64061 + 19), "abcd") << "the fourth short text at 64080";
    EXPECT_STREQ(neu.Text51299, "Wohngeb\xe4ude");
}

// With a missing source the call returns Unlesbar and the target keeps its name and its empty
// variant list.
TEST(GesamtProjekt, PathFormLeavesTheTargetAloneUnlessTheFileWasReadInFull)
{
    TTempOrdner ordner("pfadform");
    TGesamtProjekt neu(ordner.Ordnername);
    const std::string vorher = neu.Dateiname;
    EXPECT_EQ(schritt.ConvertGesamtProjekt(&neu, ordner.Datei("fehlt.pbt").c_str()), upgrade::Unlesbar);
    EXPECT_EQ(neu.Dateiname, vorher);
    EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u);

    // With the slash this makes 301 characters, more than the converter takes. Zielname stays
    // empty, since a shortened path would name a different file.
    const std::string lang(300, 'x');
    TConvert_InENVX5 zuLang("", ("/" + lang).c_str());
    EXPECT_FALSE(zuLang.NamenGueltig());
    EXPECT_STREQ(zuLang.Zielname, "") << "refused, not cut";
    EXPECT_EQ(zuLang.ConvertGesamtProjekt(&neu, ordner.Datei("fehlt.pbt").c_str()), upgrade::Unlesbar);
}
