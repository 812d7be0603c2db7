#pragma once
// bau::KitaPruefen: what the tracer fixtures' variant "Bestand 2009" holds (bau::Kita and
// its kin of the older versions), checked in the current model by the meaning of its
// fields: the component type with two sections of layers, its placement, the window type
// with glazing and frame, the placed window, the facade, the plant areas and both lists of
// text lines, with the links from placements to their types.

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include <gtest/gtest.h>

namespace bau {

// co2Heizung: the CO2 equivalent of the heating area's first carrier [g/kWh]; eigeneBereiche:
// whether the plant areas are the fixture's own (EN_7.00 keeps its plant data elsewhere).
inline void KitaPruefen(const TProjekt& v, double co2Heizung = 312.5, bool eigeneBereiche = true)
{
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& wand = *v.RBauteile[0];
    EXPECT_STREQ(wand.Name, "Au\xdf" "enwand");
    EXPECT_EQ(wand.Nummer, 1);
    ASSERT_EQ(wand.AnzahlBereiche(), 2);
    const struct {
        const char* name;
        double anteil;   // [%]
        double lambda2;  // conductivity of the second layer [W/(m K)]
    } bereiche[] = {{"Gefach", 85.0, 0.035}, {"Holzst\xe4nder", 15.0, 0.13}};
    for (int i = 0; i < 2; ++i) {
        const TEinfachBauteil& b = *wand.Bereich(i);
        EXPECT_STREQ(b.Name, bereiche[i].name);
        EXPECT_DOUBLE_EQ(b.Flaechenanteil, bereiche[i].anteil);
        ASSERT_EQ(b.AnzahlSchichten(), 2);
        EXPECT_STREQ(b.SchichtMitNummer(0)->Name, "Kalkputz");
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(0)->Dicke, 15.0);
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(0)->Lambda, 0.87);
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(1)->Dicke, 160.0);
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(1)->Lambda, bereiche[i].lambda2);
    }

    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteil& platziert = *v.PBauteile[0];
    EXPECT_STREQ(platziert.Name, "Wand S\xfc" "d");
    EXPECT_DOUBLE_EQ(platziert.Flaeche, 24.5);
    EXPECT_EQ(platziert.RBauteil, &wand);

    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_STREQ(typ.Name, "Holzfenster");
    EXPECT_STREQ(typ.Verglasung.Name, "Zweischeiben-Isolierglas");
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, 1.1);
    EXPECT_STREQ(typ.Rahmen.Name, "Holzrahmen");
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, 1.4);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PFensterListe[0]->Name, "Fenster S\xfc" "d");
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->Flaeche, 1.69);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &typ);

    ASSERT_EQ(v.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Fassaden[0]->Name, "S\xfc" "dfassade");
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    if (eigeneBereiche) {
        EXPECT_STREQ(v.BereicheHA[0]->Name, "Heizung");
        EXPECT_DOUBLE_EQ(v.BereicheHA[0]->Emissionen1.Werte[TEmissionen::CO2Aequivalent], co2Heizung);
        ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
        EXPECT_STREQ(v.BereicheTWW[0]->Name, "Warmwasser");
        ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
        EXPECT_STREQ(v.BereicheLA[0]->Name, "L\xfc" "ftung");
    }

    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, "Kommentar zur Variante");
    ASSERT_EQ(v.Textzeilen2.GetItemsInContainer(), 2u);
    EXPECT_STREQ(v.Textzeilen2[0]->Text, "Zweite Liste, erste Zeile");
    EXPECT_STREQ(v.Textzeilen2[1]->Text, "Zweite Liste, zweite Zeile");
}

} // namespace bau
