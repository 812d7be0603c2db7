// Projects of EN_11.00, EN_14.00 and EN_15.00 built in code by the meaning of their fields
// travel through the old file, its reader and every step of this range: what a user entered
// arrives where the EN_16.00 records keep it, from which the newer steps go on.

#include "AltDateien11.h"
#include "KitaPruefen.h"

#include "support/TestDateien.h"
#include "model/TGesamtProjekt.h"
#include "upgrader/en11-en15/BisEN16.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using namespace bau11::kita;

namespace {

std::vector<uint8_t> Bild(const TProjektVersion23& v)
{
    std::vector<uint8_t> b(image::LayoutVon<TProjektVersion23>::Groesse);
    TProjektVersion23::ImageLayout().Schreiben(v, b.data());
    return b;
}

// Writes the fixture in its version and carries it to EN_16.00.
template <class G> void NachEN16(const G& g, TGesamtProjektVersion23& en16, const TTempOrdner& ordner)
{
    const std::string alt = ordner.Datei("kita.pbt"), ziel = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, g));
    ASSERT_EQ(upgrade::BisEN16(en16, alt.c_str(), ziel.c_str(), G::Version + 3), upgrade::Gelesen);
    EXPECT_STREQ(en16.Dateiname, ziel.c_str());
}

// The window type with its glazing and frame, and the placed window linked to it, as the
// fixture entered them; from EN_15.00 on both are records of the current model.
void PruefeFenster(const TRFensterListe& typen, const TISListImp<TPFenster>& platziert, bool mitEN14Fenster)
{
    ASSERT_EQ(typen.GetItemsInContainer(), 1u);
    const TRFenster& typ = *typen[0];
    EXPECT_STREQ(typ.Name, Fenstertyp);
    EXPECT_EQ(typ.Nummer, Fenstertypnummer);
    EXPECT_STREQ(typ.Verglasung.Name, Verglasung);
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(typ.Verglasung.g, g);
    EXPECT_STREQ(typ.Rahmen.Name, Rahmen);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_fBW, U_fBW);
    EXPECT_DOUBLE_EQ(typ.Psi_g, Psi_g);
    EXPECT_EQ(typ.U_wVerfahren, U_wBerechnet2000) << "EN_15.00 numbers the methods two higher";
    if (mitEN14Fenster) {
        ASSERT_EQ(typ.Beschreibung.GetItemsInContainer(), 1u);
        EXPECT_STREQ(typ.Beschreibung[0]->Text, "Bestandsfenster 1994");
    }
    ASSERT_EQ(platziert.GetItemsInContainer(), 1u);
    const TPFenster& fenster = *platziert[0];
    EXPECT_STREQ(fenster.Name, Fenster);
    EXPECT_DOUBLE_EQ(fenster.Flaeche, Flaeche);
    EXPECT_EQ(fenster.Anzahl, Anzahl);
    EXPECT_DOUBLE_EQ(fenster.l_g, l_g);
    EXPECT_DOUBLE_EQ(fenster.l_p, l_p) << "the panel edge length feeds the window's supplement";
    EXPECT_EQ(fenster.RFenster, &typ);
}

void PruefeEN16(const TGesamtProjektVersion23& gesamt, bool mitEN14Fenster)
{
    EXPECT_STREQ(gesamt.Beschreibung.Spalte1[2], Beschreibung);
    EXPECT_DOUBLE_EQ(gesamt.Energietraeger1.Preis[1], Gaspreis);
    ASSERT_EQ(gesamt.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion23& v = *gesamt.Varianten[0];
    EXPECT_STREQ(v.Name, Variante);
    EXPECT_EQ(v.Nummer, Variantennummer);

    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteilVersion26& wand = *v.RBauteile[0];
    EXPECT_STREQ(wand.Name, "Au\xdf" "enwand");
    ASSERT_EQ(wand.Bereiche.GetItemsInContainer(), 2u);
    const struct {
        const char* name;
        double anteil;  // [%]
        double lambda2; // conductivity of the second layer [W/(m K)]
    } bereiche[] = {{"Gefach", 85.0, 0.035}, {"Holzst\xe4nder", 15.0, 0.13}};
    for (unsigned i = 0; i < 2; ++i) {
        const TEinfachBauteilVersion26& b = *wand.Bereiche[i];
        EXPECT_STREQ(b.Name, bereiche[i].name);
        EXPECT_DOUBLE_EQ(b.Flaechenanteil, bereiche[i].anteil);
        ASSERT_EQ(b.Schichten.GetItemsInContainer(), 2u);
        EXPECT_DOUBLE_EQ(std::next(b.Schichten.begin())->Dicke, 160.0);
        EXPECT_DOUBLE_EQ(std::next(b.Schichten.begin())->Lambda, bereiche[i].lambda2);
    }
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PBauteile[0]->Name, "Wand S\xfc" "d");
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->Flaeche, 24.5);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, &wand);

    PruefeFenster(v.RFensterListe, v.PFensterListe, mitEN14Fenster);

    ASSERT_EQ(v.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Fassaden[0]->Name, "S\xfc" "dfassade");
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheHA[0]->Transfer.Name, "Heizung");
    EXPECT_DOUBLE_EQ(v.BereicheHA[0]->Transfer.CO2_1, 312.5);
    ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheTWW[0]->Transfer.Name, "Warmwasser");
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheLA[0]->Transfer.Name, "L\xfc" "ftung");
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, "Kommentar zur Variante");
    ASSERT_EQ(v.Textzeilen2.GetItemsInContainer(), 2u);
    EXPECT_STREQ(v.Textzeilen2[1]->Text, "Zweite Liste, zweite Zeile");

    const std::vector<uint8_t> b = Bild(v);
    TEnergietraeger e;
    TEnergietraeger::ImageLayout().Lesen(e, b.data() + 19044);
    EXPECT_DOUBLE_EQ(e.Preis[0], Heizoelpreis) << "the variant's energy-carrier settings";
    EXPECT_DOUBLE_EQ(image::GetF64(b.data(), 20764), 0.7) << "air-change rate of the rule [1/h]";
}

// Writes the fixture in its version, upgrades it into the current model, saves it and reads
// it back with datacore's own reader; then checks what the user entered.
template <class G> void InsAktuelleModell(const G& gesamt, bool mitEN14Fenster)
{
    TTempOrdner ordner("tracer11akt");
    const std::string alt = ordner.Datei("kita.pbt"), neu = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, gesamt));
    TGesamtProjekt upgraded(ordner.Ordnername);
    ASSERT_EQ(upgrade::ProjektAktualisieren(upgraded, alt.c_str(), neu.c_str()), upgrade::Gelesen);

    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(neu), 0);
    EXPECT_FALSE(gelesen.Beschaedigt());
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Beschreibung);
    EXPECT_DOUBLE_EQ(gelesen.Energietraeger1.Preis[1], Gaspreis);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, Variante);
    EXPECT_DOUBLE_EQ(v.Energietraeger.Preis[0], Heizoelpreis);
    bau::KitaPruefen(v);
    // What the older versions add to it: glazing, frame and edge lengths of their windows.
    PruefeFenster(v.RFensterListe, v.PFensterListe, mitEN14Fenster);
}

} // namespace

TEST(Tracer11, ProjectsOfEn11En14AndEn15ArriveInTheCurrentModel)
{
    {
        SCOPED_TRACE("EN_11.00");
        InsAktuelleModell(*bau11::KitaEN11(), true);
    }
    {
        SCOPED_TRACE("EN_14.00");
        InsAktuelleModell(*bau11::KitaEN14(), true);
    }
    {
        SCOPED_TRACE("EN_15.00");
        InsAktuelleModell(*bau11::KitaEN15(), false);
    }
}

TEST(Tracer11, AnEn11ProjectArrivesInTheEn16Records)
{
    TTempOrdner ordner("tracer11");
    TGesamtProjektVersion23 en16(ordner.Ordnername.c_str());
    NachEN16(*bau11::KitaEN11(), en16, ordner);
    PruefeEN16(en16, true);
}

TEST(Tracer11, AnEn14ProjectArrivesInTheEn16Records)
{
    TTempOrdner ordner("tracer14");
    TGesamtProjektVersion23 en16(ordner.Ordnername.c_str());
    NachEN16(*bau11::KitaEN14(), en16, ordner);
    PruefeEN16(en16, true);
}

TEST(Tracer11, AnEn15ProjectArrivesInTheEn16Records)
{
    TTempOrdner ordner("tracer15");
    TGesamtProjektVersion23 en16(ordner.Ordnername.c_str());
    NachEN16(*bau11::KitaEN15(), en16, ordner);
    PruefeEN16(en16, false);
}
