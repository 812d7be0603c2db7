// The plant part of the settings record: its image, its filling from the variant with
// the leading blocks of the plant areas, and the variant's change filter.

#include "balance/TProjekteinstellungenDaten.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "support/Projektbau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

namespace {

using Daten = TProjekteinstellungenDaten;

// The image bytes of an area after its 16-bit number.
template <class B> std::vector<uint8_t> Block(const B& b, size_t laenge)
{
    std::vector<uint8_t> bild(image::LayoutVon<B>::Groesse);
    B::ImageLayout().Schreiben(b, bild.data());
    return {bild.begin() + 2, bild.begin() + 2 + static_cast<long>(laenge)};
}

TEST(Projekteinstellungen, Bildlage)
{
    // The counts and first blocks sit where the record's readers expect them.
    auto d = std::make_unique<Daten>();
    d->Anlagenverfahren = 3;
    d->Anteil_LA = 75.0;
    d->f_p_Strom = 2.7;
    d->AnzahlHA = 2;
    d->BloeckeHA[0][0] = 0xab;
    d->AnzahlTWW = 1;
    d->BloeckeTWW[29][Daten::BlockTWW - 1] = 0xcd;
    d->AnzahlLA = 30;
    d->SpeicherheizungZutreffend = 1;
    std::vector<uint8_t> bild(image::LayoutVon<Daten>::Groesse);
    Daten::ImageLayout().Schreiben(*d, bild.data());
    EXPECT_EQ(bild[0], 3);
    double anteil, f_p;
    std::memcpy(&anteil, &bild[17], 8);
    std::memcpy(&f_p, &bild[803], 8);
    EXPECT_EQ(anteil, 75.0);
    EXPECT_EQ(f_p, 2.7);
    EXPECT_EQ(bild[812], 2);
    EXPECT_EQ(bild[816], 0xab);
    EXPECT_EQ(bild[143346], 1);
    EXPECT_EQ(bild[143350 + 30 * Daten::BlockTWW - 1], 0xcd);
    EXPECT_EQ(bild[230140], 30);
    EXPECT_EQ(bild[375804], 1);
    EXPECT_EQ(bild.size(), 375805u);

    auto zurueck = std::make_unique<Daten>();
    Daten::ImageLayout().Lesen(*zurueck, bild.data());
    std::vector<uint8_t> wieder(bild.size());
    Daten::ImageLayout().Schreiben(*zurueck, wieder.data());
    EXPECT_EQ(wieder, bild);
}

TEST(Projekteinstellungen, TabVDatenLesen)
{
    TProjekt p;
    p.Anlagenverfahren = 2;
    p.MitHA = 1;
    p.MitTWW = 0;
    p.MitLA = 1;
    p.ModusHA = 1;
    p.ModusTWW = 2;
    p.ModusLA = 0;
    p.Anteil_LA = 60.0;
    p.StromfaktorRegel = 1;
    p.f_p_Strom = 2.6;
    p.Speicherheizung80 = 1;
    p.EmissionenStrom.Werte[9] = 537.0;
    auto* zweiter = new TBereichHA();
    zweiter->Nummer = 1;
    image::SetField(zweiter->Name, "Zweiter");
    p.BereicheHA.Add(zweiter);
    image::SetField(p.BereicheTWW[0]->Name, "Warmwasser");

    auto d = std::make_unique<Daten>();
    TabVDatenLesen(p, *d);
    EXPECT_EQ(d->Anlagenverfahren, 2);
    EXPECT_EQ(d->MitHA, 1);
    EXPECT_EQ(d->MitTWW, 0);
    EXPECT_EQ(d->MitLA, 1);
    EXPECT_EQ(d->Modi[0], 1);
    EXPECT_EQ(d->Modi[2], 2);
    EXPECT_EQ(d->Modi[4], 0);
    EXPECT_EQ(d->Anteil_LA, 60.0);
    EXPECT_EQ(d->EmissionenStrom.Werte[9], 537.0);
    EXPECT_EQ(d->EmissionenStromSchalter, p.EmissionenStromSchalter);
    EXPECT_EQ(d->StromfaktorRegel, 1);
    EXPECT_EQ(d->f_p_Strom, 2.6);
    EXPECT_EQ(d->Speicherheizung80, 1);
    ASSERT_EQ(d->AnzahlHA, 2);
    EXPECT_EQ(d->AnzahlTWW, 1);
    EXPECT_EQ(d->AnzahlLA, 1);
    const auto ha = Block(*zweiter, Daten::BlockHA);
    EXPECT_EQ(std::memcmp(d->BloeckeHA[1], ha.data(), ha.size()), 0);
    const auto tww = Block(*p.BereicheTWW[0], Daten::BlockTWW);
    EXPECT_EQ(std::memcmp(d->BloeckeTWW[0], tww.data(), tww.size()), 0);
    const auto la = Block(*p.BereicheLA[0], Daten::BlockLA);
    EXPECT_EQ(std::memcmp(d->BloeckeLA[0], la.data(), la.size()), 0);
}

TEST(Projekteinstellungen, HoechstensDreissigBereiche)
{
    // More areas than the record holds: the first 30, and nothing past its arrays.
    TProjekt p;
    for (int i = 1; i < 33; ++i) {
        auto* b = new TBereichLA();
        b->Nummer = static_cast<int16_t>(i);
        image::SetField(b->Name, std::to_string(i).c_str());
        p.BereicheLA.Add(b);
    }
    auto d = std::make_unique<Daten>();
    d->AnzahlHA = 77;
    TabVDatenLesen(p, *d);
    EXPECT_EQ(d->AnzahlLA, 30);
    EXPECT_EQ(d->AnzahlHA, 1);
    const auto letzter = Block(*p.BereicheLA[29], Daten::BlockLA);
    EXPECT_EQ(std::memcmp(d->BloeckeLA[29], letzter.data(), letzter.size()), 0);
}

// The general settings: what goes into the record, what comes back and what derives from it.
TEST(Projekteinstellungen, AllgemeinHinUndZurueck)
{
    TProjekt p;
    p.EnEVAusgabe = 1;
    p.Zusatzanforderung = 5; // KfW-Effizienzhaus 70
    p.Bestandsgebaeude = 1;
    p.BestandMassnahme = 2;
    p.Prozent_QP = 15;
    image::SetField(p.Text261, std::string(120, 'x').c_str());
    p.WBVerfahren = 3;
    p.H_WB_Detail1 = 42.5;
    p.eta_WRG_Angabe = 0.8;
    p.Klima.ThetaInnenTau = 21.25;
    p.Wert517[49][99] = 7;
    auto d = std::make_unique<Daten>();
    EinstellungenLesen(p, *d);
    EXPECT_EQ(d->EnEVAusgabe, 1);
    EXPECT_EQ(d->Neubaustufe, 2);
    EXPECT_EQ(d->BestandMassnahme, 2);
    EXPECT_EQ(d->Prozent_QP, 15);
    EXPECT_EQ(std::string(d->Freitext).size(), 99u);
    EXPECT_EQ(d->WBVerfahren, 3);
    EXPECT_EQ(d->H_WB_Detail1, 42.5);
    EXPECT_EQ(d->WRGAngabe, 1);
    EXPECT_EQ(d->KlimaWerte[0], 21.25);
    EXPECT_EQ(d->Tabelle50[49][99], 7);
    EXPECT_EQ(d->KlimaGeaendert, 0);

    // Back: the level from the index, the ventilation switch as +1/-1, the areas renumbered.
    d->Neubaustufe = 4;
    d->WRGAngabe = 0;
    d->KlimaWerte[0] = 19;
    d->AnzahlHA = 3;
    d->BloeckeHA[2][0] = 0x11;
    EinstellungenSchreiben(*d, p);
    EXPECT_EQ(p.Zusatzanforderung, 4);
    EXPECT_EQ(p.eta_WRG_Angabe, -1.0);
    EXPECT_EQ(p.Klima.ThetaInnenTau, 19);
    ASSERT_EQ(p.BereicheHA.GetItemsInContainer(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.BereicheHA[static_cast<unsigned>(i)]->Nummer, i);
    EXPECT_EQ(Block(*p.BereicheHA[2], 1)[0], 0x11);
    EXPECT_EQ(p.Wert517[49][99], 7);
    ASSERT_NE(p.Klimadaten, nullptr);
}

// Areas the wizard hands back as they were keep their numbers (a file's -1 included), so that
// the plant inputs keyed by them stay where they are; a list that changed is numbered anew.
TEST(Projekteinstellungen, UnchangedAreasKeepTheirNumbers)
{
    TProjekt p;
    p.BereicheHA.Flush(1);
    for (int i = 0; i < 2; ++i) {
        auto* b = new TBereichHA();
        b->Nummer = -1;
        b->AnteilFlaeche = 50;
        p.BereicheHA.Add(b);
    }
    auto d = std::make_unique<Daten>();
    EinstellungenLesen(p, *d);
    d->KlimaWerte[0] = 19;
    EinstellungenSchreiben(*d, p);
    ASSERT_EQ(p.BereicheHA.GetItemsInContainer(), 2u);
    for (unsigned i = 0; i < 2; ++i) EXPECT_EQ(p.BereicheHA[i]->Nummer, -1) << i;
    EinstellungenLesen(p, *d);
    d->AnzahlHA = 1;
    EinstellungenSchreiben(*d, p);
    ASSERT_EQ(p.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_EQ(p.BereicheHA[0u]->Nummer, 0);
}

TEST(Projekteinstellungen, NeubaustufeUndAusserhalb)
{
    // The wizard's index of each level and back; a level outside the table has no index,
    // and confirming with none keeps the level.
    const int stufe[7] = {0, 1, 5, 6, 4, 2, 3};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(NeubaustufeAusIndex(i), stufe[i]);
        EXPECT_EQ(NeubaustufeIndex(stufe[i]), i);
    }
    TProjekt p;
    for (double aussen : {7.0, -1.0, 1e300}) {
        p.Zusatzanforderung = aussen;
        auto d = std::make_unique<Daten>();
        EinstellungenLesen(p, *d);
        EXPECT_EQ(d->Neubaustufe, -1);
        EinstellungenSchreiben(*d, p);
        EXPECT_EQ(p.Zusatzanforderung, aussen);
    }
}

TEST(Projekteinstellungen, AbgeleiteteWerteJeAusgabe)
{
    // edition, heating codes (2, 0), summer codes (2, other) -> text offsets, heating code, summer code
    const struct {
        int16_t ausgabe, heiz2, heiz0, sommer2, sommer;
        int32_t versatz1, versatz2;
        int16_t heizcode, sommercode;
    } faelle[] = {
        {2, 3, 1, 1, 2, 0, 0, 3, 1},
        {0, 3, 1, 1, 2, 10000, 0, 4, 4},
        {0, 3, 0, 1, 0, 10000, 0, 0, 0},
        {1, 3, 1, 1, 1, 10000, 5000, 4, 3},
    };
    for (const auto& f : faelle) {
        TProjekt p;
        auto d = std::make_unique<Daten>();
        EinstellungenLesen(p, *d);
        d->EnEVAusgabe = f.ausgabe;
        d->HeizcodeAusgabe2 = f.heiz2;
        d->HeizcodeAusgabe0 = f.heiz0;
        d->SommercodeAusgabe2 = f.sommer2;
        d->SommercodeSonst = f.sommer;
        EinstellungenSchreiben(*d, p);
        EXPECT_EQ(p.Wert227, f.versatz1) << f.ausgabe;
        EXPECT_EQ(p.Wert231, f.versatz2) << f.ausgabe;
        EXPECT_EQ(p.Sonderheizung, f.heizcode) << f.ausgabe;
        EXPECT_EQ(p.SWNachweisart, f.sommercode) << f.ausgabe;
    }
    // Carrier 0 takes the table's factor whatever was typed; another carrier the typed one.
    TProjekt p;
    auto d = std::make_unique<Daten>();
    EinstellungenLesen(p, *d);
    d->EnEVAusgabe = 0;
    d->TraegerCodeHeizung = 0;
    d->f_p_Heizung = 9.9;
    EinstellungenSchreiben(*d, p);
    const double tabelle = GetPrimaerenergiefaktor(18, 0, 0, 1.1);
    if (std::isnan(tabelle)) EXPECT_TRUE(std::isnan(p.f_p_Heizung));
    else EXPECT_EQ(p.f_p_Heizung, tabelle);
    d->TraegerCodeHeizung = 5;
    EinstellungenSchreiben(*d, p);
    EXPECT_EQ(p.f_p_Heizung, 9.9);
}

TEST(Aenderungsfilter, LeerUndFensterAllein)
{
    TProjekt p;
    bool filter[TRBauteil::AnzahlAenderungen];
    std::memset(filter, 1, sizeof filter);
    p.FilterAenderungBauteile(filter);
    for (bool f : filter) EXPECT_FALSE(f);

    // A window type whose measure a is marked sets entry 6 even when no component does.
    TFassade& f = projektbau::Fassade(p, "Sued", FassadeAussenluft, 0, 90.0, true);
    TRBauteil& wand = projektbau::Bauteil(p, "Wand", BauteilartAussenwand, 0, 0.13, {});
    TPBauteil& w = projektbau::Platzieren(p, wand, f, "Wand", 20.0);
    TRFenster& typ = projektbau::Fenstertyp(p, "Fenster", 1.3);
    typ.Massnahmen[0] = 1;
    projektbau::Fenster(p, typ, w, f, "F1", 1.0, 1.0);
    p.FilterAenderungBauteile(filter);
    for (int i = 0; i < TRBauteil::AnzahlAenderungen; ++i) EXPECT_EQ(filter[i], i == 6) << i;
}

} // namespace
