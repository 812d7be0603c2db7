// The variant: defaults, deep copy, its block in the project file, the derived figures,
// envelope, volume and masses, the proof selection and the requirement checks.

#include "balance/TEnergiebilanz.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweispruefung.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include "model/TBereichHA.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWRaum.h"
#include "support/Projektbau.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pb = projektbau;

namespace {

// Sets only the conductivity for the U-value and the density for the masses; everything else keeps
// its default.
TBaustoff Material(const char* name, double lambda, double rho)
{
    TBaustoff b;
    image::SetField(b.Name, name);
    b.Lambda = lambda;
    b.Rohdichte = rho;
    return b;
}

// A wall of 12 m2 on a south facade with one window of 1.5 m2 in it, and a second wall type.
struct Klein {
    // Held by pointer so that a test can destroy the variant early. The pointers below lead into
    // it and dangle from then on.
    std::unique_ptr<TProjekt> v = std::make_unique<TProjekt>();
    TFassade* sued;
    TRBauteil* wandtyp;
    TPBauteil* wand;
    TRFenster* fenstertyp;
    TPFenster* fenster;

    // The wall is one region of 100 percent with a single layer of 240 mm and lambda 0.5, a
    // resistance of 0.24 / 0.5 = 0.48. The window of 1.0 by 1.5 is set into the wall, whose net
    // area is then 12.0 - 1.5 = 10.5.
    Klein()
    {
        sued = &pb::Fassade(*v, "S\xfc" "d", FassadeAussenluft, 0, 90.0, true);
        wandtyp = &pb::Bauteil(*v, "Wand", BauteilartAussenwand, 0, 0.13,
                               {pb::Bereich(100, {pb::Schicht(Material("Mauer", 0.5, 1200), 240)})});
        wand = &pb::Platzieren(*v, *wandtyp, *sued, "Wand S", 12.0);
        fenstertyp = &pb::Fenstertyp(*v, "Fenster", 1.3);
        fenster = &pb::Fenster(*v, *fenstertyp, *wand, *sued, "F1", 1.0, 1.5);
    }
};

// The fixed-size record of the variant as bytes. Comparing two such images checks every field of
// the layout at once, but not the contents of the lists.
std::vector<uint8_t> Bild(const TProjekt& v)
{
    std::vector<uint8_t> b(image::LayoutVon<TProjekt>::Groesse);
    TProjekt::ImageLayout().Schreiben(v, b.data());
    return b;
}

// Writes the variant's block and reads it into a fresh variant.
std::unique_ptr<TProjekt> Zurueck(const TProjekt& v, bool* ganz = nullptr, std::string* block = nullptr)
{
    TTempOrdner ordner("projekt");
    const std::string pfad = ordner.Datei("v.bin");
    FILE* f = std::fopen(pfad.c_str(), "wb");
    // An EXPECT and not an ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(v.Speichern(f));
    // Closed before the file is read again, since until then part of the block may still sit in
    // the stream's buffer.
    std::fclose(f);
    if (block) *block = Inhalt(pfad);
    auto r = std::make_unique<TProjekt>();
    f = std::fopen(pfad.c_str(), "rb");
    // The status is kept and passed on without a check here, and the variant is returned in either
    // case, so the caller decides what an incomplete read means.
    const bool g = r->Oeffnen(f) == image::Lesestatus::Gelesen;
    std::fclose(f);
    if (ganz) *ganz = g;
    return r;
}

} // namespace

TEST(Variante, DefaultsOfANewVariant)
{
    TProjekt v;
    EXPECT_STREQ(v.Name, "Standardprojekt");
    EXPECT_EQ(v.Nummer, 0);
    EXPECT_EQ(v.NormaleInnentemperatur, 1);
    EXPECT_EQ(v.MinFugenklasse, 2);
    EXPECT_EQ(v.Jahreswertindex, 12);
    EXPECT_EQ(v.A_N, -1.0);
    EXPECT_EQ(v.Waermespeicherfaehigkeit, 50.0);
    EXPECT_STREQ(v.Text10813, "zentral");
    EXPECT_STREQ(v.Text10864, "keine");
    EXPECT_STREQ(v.AnteilTextTWW[2], "-");
    EXPECT_STREQ(v.EmissionenTabV.Name, "Gesamt");
    EXPECT_EQ(v.Wert9117[3][99], -1);
    // Arrays whose last elements have defaults of their own.
    EXPECT_EQ(v.VerteilungVorhanden[3], 0);
    EXPECT_EQ(v.VerteilungVorhanden[4], 1);
    EXPECT_EQ(v.VerteilungErfuellt[4], 1);
    EXPECT_EQ(v.VerteilungErfuellt[5], 0);
    // The carrier settings keep their constructor's units and contents (heating oil in litres).
    EXPECT_EQ(v.Energietraeger.Einheit[0], 1);
    EXPECT_EQ(v.Energietraeger.Heizwert[0], 10.0);
    EXPECT_STREQ(v.Klima.Name, "Randbedingungen nach DIN 4108-3");
    // The climate data lie outside the record in an object of their own, which a new variant has
    // to have from the start.
    ASSERT_NE(v.Klimadaten, nullptr);
    // A new variant has one area of each of the three plant kinds. The block's counts and the
    // storage estimate further down build on this.
    EXPECT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    EXPECT_TRUE(v.RBauteile.IsEmpty() && v.PBauteile.IsEmpty() && v.Fassaden.IsEmpty() && v.TypNummern.IsEmpty());

    // Only the numbers order and compare variants.
    TProjekt w;
    std::strcpy(w.Name, "anders");
    // Equal in spite of the different name, because both numbers are 0.
    EXPECT_TRUE(v == w);
    w.Nummer = 1;
    EXPECT_TRUE(v < w);
    EXPECT_FALSE(v == w);
}

// The copy has to bring its own lists and to turn every link between placement and type to its own
// objects. A link copied as it stands would still lead into the source.
TEST(Variante, ACopyIsDeepAndLinksItsOwnTypes)
{
    Klein k;
    TProjekt& q = *k.v;
    // Three 16-bit values that fill bytes 165 to 170 of the image. A copy sets them to zero, so
    // they need a value other than zero here.
    q.Wert165[0] = q.Wert165[1] = q.Wert165[2] = 7;
    q.EEWaermeG.CBBefreitesGebaeude = 1;
    q.eta_ohneWRG[0] = 123.5; // the row at 26,709
    auto kopie = std::make_unique<TProjekt>(q);

    auto a = Bild(q), b = Bild(*kopie);
    for (size_t i = 165; i < 171; ++i) EXPECT_EQ(b[i], 0) << i;
    // Clearing the same six bytes in the source's image makes the comparison below cover all the
    // rest of the record.
    std::fill(a.begin() + 165, a.begin() + 171, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(kopie->EEWaermeG.CBKleiner50qm, 0);
    EXPECT_EQ(kopie->EEWaermeG.CBBefreitesGebaeude, 1);
    EXPECT_EQ(kopie->eta_ohneWRG[0], 123.5);

    ASSERT_EQ(kopie->PBauteile.GetItemsInContainer(), 1u);
    ASSERT_EQ(kopie->PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(kopie->PBauteile[0]->RBauteil, kopie->RBauteile[0]);
    EXPECT_EQ(kopie->PFensterListe[0]->RFenster, kopie->RFensterListe[0]);
    // Equal images say nothing about pointers, so this shows that the copy's type is a different
    // object from the source's.
    EXPECT_NE(kopie->RBauteile[0], k.wandtyp);
    // One entry for the component type and one for the window type.
    EXPECT_EQ(kopie->TypNummern.GetItemsInContainer(), 2u);
    EXPECT_NE(kopie->Klimadaten.get(), q.Klimadaten.get());

    // A placement its type does not list still gets the copy's type, never the source's.
    k.wandtyp->PBauteilListe.Flush();
    auto zweite = std::make_unique<TProjekt>(q);
    // With the source gone, a link left pointing into it would be dangling, and the recalculation
    // below would run into it.
    k.v.reset();
    EXPECT_EQ(zweite->PBauteile[0]->RBauteil, zweite->RBauteile[0]);
    ProjektNeuBerechnen(*zweite); // runs on the copy's own objects alone
}

// Types and placements are named alike on purpose: after reading, only the numbers can tell which
// type belongs to which placement.
TEST(Variante, BlockRoundTripKeepsCountsNumbersAndLinks)
{
    TProjekt v;
    TFassade& f = pb::Fassade(v, "Nord", FassadeAussenluft, 7, 90.0, true);
    std::vector<TRBauteil*> typen;
    for (int i = 0; i < 3; ++i)
        typen.push_back(&pb::Bauteil(v, "Typ", BauteilartAussenwand, 0, 0.13,
                                     {pb::Bereich(100, {pb::Schicht(Material("M", 0.5 + i, 1000), 200)})}));
    std::vector<TPBauteil*> wände;
    // Five walls on three types, so the first two types have two placements and the third has one.
    // The first four walls then get one window each, taking turns between the two window types.
    for (int i = 0; i < 5; ++i) wände.push_back(&pb::Platzieren(v, *typen[i % 3], f, "W", 10.0 + i));
    TRFenster& f1 = pb::Fenstertyp(v, "F1", 1.3);
    TRFenster& f2 = pb::Fenstertyp(v, "F2", 1.1);
    for (int i = 0; i < 4; ++i) pb::Fenster(v, i % 2 ? f2 : f1, *wände[i], f, "F", 1.0, 1.0);
    // A text line and a volume entry, so that lists other than those of types and placements take
    // part in the comparison of the blocks.
    v.Textzeilen1.Add(new TTextString(0, "Zeile"));
    pb::Volumen(v, "Haus", 300.0);
    // Computed before writing, so that the stored figures are already the final ones when the
    // second block is compared with the first.
    ProjektNeuBerechnen(v);

    bool ganz = false;
    std::string block;
    auto r = Zurueck(v, &ganz, &block);
    EXPECT_TRUE(ganz);
    EXPECT_EQ(r->RBauteile.GetItemsInContainer(), 3u);
    EXPECT_EQ(r->PBauteile.GetItemsInContainer(), 5u);
    EXPECT_EQ(r->RFensterListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(r->PFensterListe.GetItemsInContainer(), 4u);
    EXPECT_EQ(r->Fassaden.GetItemsInContainer(), 1u);
    // Three component types and two window types.
    EXPECT_EQ(r->TypNummern.GetItemsInContainer(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        const TPBauteil* p = r->PBauteile[i];
        ASSERT_NE(p->RBauteil, nullptr);
        EXPECT_EQ(p->RBauteil->Nummer, p->RBauteilNummer);
        // The placements come back in the order of the source, number by number.
        EXPECT_EQ(p->Nummer, v.PBauteile[i]->Nummer);
    }
    for (unsigned i = 0; i < 4; ++i) {
        const TPFenster* w = r->PFensterListe[i];
        ASSERT_NE(w->RFenster, nullptr);
        EXPECT_EQ(w->RFenster->Nummer, w->RFensterNummer);
    }
    // Read and recalculated, the variant writes the same block again.
    std::string zweiter;
    Zurueck(*r, nullptr, &zweiter);
    // Looks for the first differing byte, because a position in the block says more on failure
    // than two printed binary strings. If one block is only longer, the position is the length of
    // the shorter.
    size_t i = 0;
    while (i < block.size() && i < zweiter.size() && block[i] == zweiter[i]) ++i;
    EXPECT_TRUE(block == zweiter) << "the blocks differ from byte " << i;
}

// A block begins with sixteen 16-bit counts, one for each list, and the record's image follows
// them.
TEST(Variante, CountsOfADefaultVariantAndCutOffBlocks)
{
    TProjekt v;
    std::string block;
    Zurueck(v, nullptr, &block);
    // Fatal on failure, because the loop below reads the counts up to byte 31 without a further
    // check.
    ASSERT_GE(block.size(), 32u);
    for (int l = 0; l < 16; ++l) {
        const int erwartet = l >= 11 && l <= 13 ? 1 : 0; // the three plant-area lists
        EXPECT_EQ(image::GetI16(reinterpret_cast<const uint8_t*>(block.data()), 2 * l), erwartet) << l;
    }

    // A block cut off inside the image keeps the defaults and says it was not read in full;
    // a negative count reads no element.
    TTempOrdner ordner("projekt");
    const std::string pfad = ordner.Datei("kurz.bin");
    // Keeps the 32 bytes of counts and the first 100 of the image, so reading breaks off in the
    // middle of the record.
    std::string kurz = block.substr(0, 32 + 100);
    kurz[0] = '\xff';
    // Two bytes 0xff read as a signed 16-bit number give -1.
    kurz[1] = '\xff'; // component types: -1
    kurz[30] = 'x';   // the name inside the image
    Schreiben(pfad, kurz);
    TProjekt r;
    FILE* f = std::fopen(pfad.c_str(), "rb");
    EXPECT_NE(r.Oeffnen(f), image::Lesestatus::Gelesen);
    std::fclose(f);
    EXPECT_STREQ(r.Name, "Standardprojekt");
    EXPECT_TRUE(r.RBauteile.IsEmpty());
    // The lists do not fall back as the fields do: the plant area a new variant starts with is
    // gone after the failed read.
    EXPECT_TRUE(r.BereicheHA.IsEmpty());
}

// The first index of most results tells the two procedures apart: 0 goes with row 12 of the annual
// values, 1 with row 13. The shares have it the other way round, as their second index.
TEST(Variante, DerivedFiguresOfTheSheets)
{
    TProjekt v;
    v.V_e = 400.0;
    v.Bauteilflaeche = 300.0;
    v.Fensterflaeche = 40.0;
    for (int s = 0; s < 2; ++s) {
        v.Q_T_Summe[s] = 100.0 * (s + 1);
        v.Q_V_Summe[s] = 50.0;
        v.Q_i_genutzt_Summe[s] = 25.0;
        v.Q_S_genutzt[12 + s] = 20.0;
        v.Q_S_opak[12 + s] = 5.0;
        v.H_T_ohneWB[s] = 1.0;
        v.H_T[s] = 200.0;
        v.H_T_Gruppen[s][0] = 50.0;
        v.H_T_Gruppen[s][5] = 150.0;
    }
    v.Q_NA[12] = 10.0;
    v.Q_h[12] = 500.0;
    v.Q_h[13] = 0.0; // no demand of the simplified procedure: its shares stay

    PJStruct pj;
    // A mark that no calculation yields, so that a share left alone can be told from one written
    // as zero.
    for (auto& a : pj.Anteil) a[0] = a[1] = -7.0;
    v.SetPjGroessen(pj);
    // Component and window area together, 300 + 40 = 340, over the volume of 400 give 0.85.
    EXPECT_DOUBLE_EQ(pj.AV, 340.0 / 400.0);
    // Shares are percentages of the heating demand: 100 of 500 are 20 percent, and the 10 of Q_NA
    // are 2 percent.
    EXPECT_DOUBLE_EQ(pj.Anteil[0][0], 20.0);
    EXPECT_DOUBLE_EQ(pj.Anteil[5][0], 2.0);
    // The demand in row 13 is zero, so no division takes place and the mark is still there. The
    // value beside it is written all the same, as the next check shows.
    EXPECT_EQ(pj.Anteil[0][1], -7.0);
    EXPECT_EQ(pj.Wert[5][1], 0.0);
    // A group's part of the total transmission: 50 of 200 are 25 percent, 150 of 200 are 75.
    EXPECT_DOUBLE_EQ(pj.Verlustgruppe[0][0], 25.0);
    EXPECT_DOUBLE_EQ(pj.Verlustgruppe[1][5], 75.0);

    // No transmission loss, or a zero total: no group shares.
    v.H_T_ohneWB[0] = 0.0;
    v.H_T[1] = 0.0;
    // The same structure is filled again and still holds 75 from the last call. Group shares are
    // thus reset to zero, while the demand shares above keep their old content.
    v.SetPjGroessen(pj);
    EXPECT_EQ(pj.Verlustgruppe[0][5], 0.0);
    EXPECT_EQ(pj.Verlustgruppe[1][5], 0.0);

    // Low internal temperatures, and no volume.
    v.NormaleInnentemperatur = 0;
    v.V_e = 0.0;
    v.SetPjGroessen(pj);
    EXPECT_EQ(pj.AV, 0.0);
    // At low temperatures the first share is set to 100 and the others to 0 in both columns,
    // whatever the demand.
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(pj.Anteil[k][s], k == 0 ? 100.0 : 0.0);
}

// The steps build on one another: each changes one more setting of the same variant, so the
// expected figures include the earlier changes.
TEST(Variante, EnvelopeAreaAndWindowShare)
{
    Klein k;
    TProjekt& v = *k.v;
    UmfassungsflaecheBerechnen(v);
    // The wall counts with its net area, so wall and window add up to the gross 12.0 without
    // counting the opening twice.
    EXPECT_DOUBLE_EQ(v.Bauteilflaeche, 10.5);
    EXPECT_DOUBLE_EQ(v.Fensterflaeche, 1.5);
    EXPECT_DOUBLE_EQ(v.Huellflaeche, 12.0);
    EXPECT_DOUBLE_EQ(v.Fensterflaechenanteil, 1.5 / 12.0);

    // A window outside the envelope still counts for its facade's share.
    k.fenster->InUmfassung = 0;
    UmfassungsflaecheBerechnen(v);
    EXPECT_DOUBLE_EQ(v.Fensterflaeche, 0.0);
    EXPECT_DOUBLE_EQ(v.Fensterflaechenanteil, 1.5 / 12.0);

    // A curtain wall counted on its own comes off the envelope area.
    k.sued->VorhangfassadeZusatz = 1;
    k.sued->FlaecheGesamt = 2.0;
    UmfassungsflaecheBerechnen(v);
    // The window is still outside the envelope, so this is 10.5 - 2.0 = 8.5.
    EXPECT_DOUBLE_EQ(v.Huellflaeche, 8.5);

    // Nothing on a counting facade: share 0.
    k.sued->Zaehlt = 0;
    UmfassungsflaecheBerechnen(v);
    // With no counting facade there is no area to divide by, so the share is set to 0.
    EXPECT_EQ(v.Fensterflaechenanteil, 0.0);
}

// Surcharges stand as entries of their own in the volume list and are recognised by their names.
// Each calculation adds, updates or removes them to match the switches.
TEST(Variante, VolumeSurchargesAndTheirEntries)
{
    TProjekt v;
    pb::Volumen(v, "Haus", 500.0);
    v.Dachgauben = 1;
    v.DachgaubenWert = 2.0;
    v.Kellerabgaenge = 1;
    v.KellerabgaengeAnzahl = 1;
    // The dormer value of 2.0 gives 18, one cellar exit gives 35, and with the house V_e is 500 +
    // 18 + 35 = 553.
    Volumenberechnung(v);
    ASSERT_EQ(v.Gebaeudevolumen.GetItemsInContainer(), 3u);
    EXPECT_STREQ(v.Gebaeudevolumen[1]->Name, "Volumenerh\xf6hung Dachgauben");
    EXPECT_EQ(v.Gebaeudevolumen[1]->Wert, 18.0);
    EXPECT_STREQ(v.Gebaeudevolumen[2]->Name, "Volumenerh\xf6hung Kellerabg\xe4nge");
    // The position repeats the index in the list and has to be renumbered when an entry before it
    // goes.
    EXPECT_EQ(v.Gebaeudevolumen[2]->Position, 2);
    EXPECT_DOUBLE_EQ(v.V_e, 553.0);

    // Switched off, the dormer entry goes and the entry behind it moves up.
    v.Dachgauben = 0;
    Volumenberechnung(v);
    ASSERT_EQ(v.Gebaeudevolumen.GetItemsInContainer(), 2u);
    EXPECT_EQ(v.Gebaeudevolumen[1]->Wert, 35.0);
    EXPECT_EQ(v.Gebaeudevolumen[1]->Position, 1);
    EXPECT_DOUBLE_EQ(v.V_e, 535.0);

    // An entry the user named like the automatic one is taken over.
    v.Gebaeudevolumen[0]->Wert = 1.0;
    image::SetField(v.Gebaeudevolumen[0]->Name, "Volumenerh\xf6hung Dachgauben");
    v.Dachgauben = 1;
    Volumenberechnung(v);
    EXPECT_EQ(v.Gebaeudevolumen.GetItemsInContainer(), 2u);
    EXPECT_DOUBLE_EQ(v.V_e, 18.0 + 35.0);
}

TEST(Variante, UsableAreaByStoreyHeight)
{
    struct Fall {
        int16_t ausgabe, bestand;
        uint8_t eingegeben;
        double h;    // [m]
        double faktor;
    };
    // A height of 0.05 m is not used for the formula and gives 0.32. Each of the last three rows
    // takes one condition away from the 3.2 m case: the height entered, edition 0, or
    // Bestandsgebaeude set to 1.
    const Fall faelle[] = {
        {0, 1, 1, 2.8, 0.32},           {0, 1, 1, 3.2, 1.0 / 3.2 - 0.04}, {0, 1, 1, 2.4, 1.0 / 2.4 - 0.04},
        {0, 1, 1, 2.5, 0.32},           {0, 1, 1, 3.0, 0.32},             {0, 1, 1, 0.05, 0.32},
        {0, 1, 0, 3.2, 0.32},           {1, 1, 1, 3.2, 0.32},             {0, 0, 1, 3.2, 0.32},
    };
    for (const Fall& f : faelle) {
        TProjekt v;
        v.V_e = 1000.0;
        v.EnEVAusgabe = f.ausgabe;
        v.Bestandsgebaeude = f.bestand;
        v.GeschosshoeheEingegeben = f.eingegeben;
        v.Geschosshoehe = f.h;
        A_N_Berechnen(v);
        EXPECT_DOUBLE_EQ(v.A_N, f.faktor * 1000.0) << f.h << " m, edition " << f.ausgabe;
    }
}

// Three layers lead to two sums, since the wall and one half of the roof use the same material.
// Thickness does not separate them.
TEST(Variante, MaterialQuantitiesSumEqualMaterials)
{
    Klein k;
    TProjekt& v = *k.v;
    // Two regions of 50 percent each, so every layer of the roof counts with 10 of its 20 m2.
    TRBauteil& dach = pb::Bauteil(v, "Dach", BauteilartFlachdach, 0, 0.10,
                                  {pb::Bereich(50, {pb::Schicht(Material("Mauer", 0.5, 1200), 100)}),
                                   pb::Bereich(50, {pb::Schicht(Material("Holz", 0.13, 500), 100)})});
    pb::Platzieren(v, dach, *k.sued, "Dach", 20.0);
    v.Massenermittlung();
    ASSERT_EQ(v.BaustoffSummen.GetItemsInContainer(), 2u);
    const TBaustoffSumme& holz = v.BaustoffSummen[0];
    const TBaustoffSumme& mauer = v.BaustoffSummen[1];
    EXPECT_STREQ(holz.Name, "Holz");
    EXPECT_DOUBLE_EQ(holz.Flaeche, 10.0);
    // The wall's net 10.5 m2 at 240 mm and half the roof at 100 mm.
    EXPECT_DOUBLE_EQ(mauer.Flaeche, 20.5);
    // 10.5 * 0.24 = 2.52 and 10.0 * 0.1 = 1.0 make 3.52 m3, which at 1200 kg/m3 weigh 4224 kg.
    EXPECT_DOUBLE_EQ(mauer.Volumen, 10.5 * 0.24 + 10.0 * 0.1);
    EXPECT_DOUBLE_EQ(mauer.Masse, mauer.Volumen * 1200.0);
}

TEST(Variante, StorageEstimateCountsTheStoredRecords)
{
    TProjekt v;
    // Image, count and header, and the three default plant areas.
    EXPECT_EQ(v.Speicherbedarf(), 34518 + 11295 + 9445 + 9247);
    v.Textzeilen2.Add(new TTextString(0, "x"));
    pb::Volumen(v, "V", 1.0);
    EXPECT_EQ(v.Speicherbedarf(), 34518 + 11295 + 9445 + 9247 + 131 + 56);
}

// --- proof selection ---

namespace {

// The settings that decide the kind of proof. The defaults describe a building to be erected, so a
// table row names only what differs from that.
struct Einstellung {
    int16_t gebaeudetyp = 0, bestand = 0, massnahme = 0, ausgabe = 0, sonderheizung = 0, sonderfall1 = 3;
    uint8_t ave = 0, min30 = 1, erweiterungSonderfall = 0, klein = 0;
    double v_e = 500.0, a_n = 160.0;

    // Writes every setting, also those left at their default, so that a row does not depend on
    // what a new variant starts with.
    void Setzen(TProjekt& v) const
    {
        v.Gebaeudetyp = gebaeudetyp;
        v.Bestandsgebaeude = bestand;
        v.BestandMassnahme = massnahme;
        v.EnEVAusgabe = ausgabe;
        v.Sonderheizung = sonderheizung;
        v.SonderfallAusgabe1 = sonderfall1;
        v.AVePruefung = ave;
        v.ErweiterungMin30m3 = min30;
        v.ErweiterungSonderfall = erweiterungSonderfall;
        v.KleinesGebaeude = klein;
        v.V_e = v_e;
        v.A_N = a_n;
    }
};

// Applies the changes from left to right, so a later one overrides an earlier one: 100.01 replaces
// the volume that klein2 has set. Plain function pointers suffice because none of the lambdas
// captures anything.
Einstellung Mit(std::initializer_list<void (*)(Einstellung&)> aenderungen)
{
    Einstellung e;
    for (auto a : aenderungen) a(e);
    return e;
}

} // namespace

// The three answers have to agree with one another, so each row checks them together: for settings
// that match no case, all three are -1.
TEST(Nachweis, ProofKindProcedureAndCertificate)
{
    struct Fall {
        const char* was;
        Einstellung e;
        int art, verfahren, ausweis;
    };
    auto niedrig = [](Einstellung& e) { e.gebaeudetyp = 1; };
    auto bestand = [](Einstellung& e) { e.bestand = 1; };
    auto erweiterung = [](Einstellung& e) { e.bestand = 1, e.massnahme = 1; };
    auto ohne30 = [](Einstellung& e) { e.min30 = 0; };
    // Under edition 2 the volume decides whether a building is small, under edition 0 the usable
    // area. Both limits, 100.0 m3 and 50.0 m2, still count as small.
    auto klein2 = [](Einstellung& e) { e.ausgabe = 2, e.klein = 1, e.v_e = 100.0; };
    const Fall faelle[] = {
        {"to be erected", Einstellung{}, 0, 0, 3},
        {"low temperatures", Mit({niedrig}), 1, 0, 4},
        {"boiler rules only", Mit({[](Einstellung& e) { e.gebaeudetyp = 2; }}), 15, 2, 0},
        {"small by volume 100.0", Mit({klein2}), 9, 1, 2},
        {"100.01 is not small",
         Mit({klein2, [](Einstellung& e) { e.v_e = 100.01; }}), 0, 0, 3},
        {"small and low", Mit({klein2, niedrig}), 10, 1, 2},
        {"small by area 50 under edition 0", Mit({[](Einstellung& e) { e.klein = 1, e.a_n = 50.0; }}), 9, 1, 2},
        {"special heating under edition 2",
         Mit({[](Einstellung& e) { e.ausgabe = 2, e.sonderheizung = 3; }}), 4, 0, 3},
        {"edition 1 special case", Mit({[](Einstellung& e) { e.ausgabe = 1, e.sonderfall1 = 0; }}), 4, 0, 3},
        {"extension of 30 m3", Mit({erweiterung}), 2, 0, 3},
        {"extension, low", Mit({erweiterung, niedrig}), 3, 0, 4},
        {"extension of 30 m3 is never small under edition 0",
         Mit({erweiterung, [](Einstellung& e) { e.klein = 1, e.a_n = 40.0; }}), 2, 0, 3},
        {"extension under edition 1", Mit({erweiterung, [](Einstellung& e) { e.ausgabe = 1; }}), 5, 0, 3},
        {"extension, special case of edition 0",
         Mit({erweiterung, [](Einstellung& e) { e.erweiterungSonderfall = 1; }}), 5, 0, 3},
        {"small extension", Mit({erweiterung, ohne30, [](Einstellung& e) { e.klein = 1, e.a_n = 40.0; }}), 11, 1, 2},
        {"extension below 30 m3, even low", Mit({erweiterung, ohne30, niedrig}), 13, 1, 0},
        {"changes of components", Mit({bestand}), 13, 1, 0},
        {"changes, low", Mit({bestand, niedrig}), 14, 1, 0},
        {"changes by A/Ve", Mit({bestand, [](Einstellung& e) { e.ave = 1; }}), 6, 0, 3},
        {"changes by A/Ve, low", Mit({bestand, niedrig, [](Einstellung& e) { e.ave = 1; }}), 8, 0, 4},
        {"changes by A/Ve, special heating",
         Mit({bestand, [](Einstellung& e) { e.ave = 1, e.ausgabe = 2, e.sonderheizung = 1; }}), 7, 0, 3},
        {"changes by A/Ve, edition 0 heating 4",
         Mit({bestand, [](Einstellung& e) { e.ave = 1, e.sonderheizung = 4; }}), 13, 1, 0},
        {"treated as to be erected", Mit({[](Einstellung& e) { e.bestand = 1, e.massnahme = 2; }}), 0, 0, 3},
        {"A/Ve measure", Mit({[](Einstellung& e) { e.bestand = 1, e.massnahme = 3; }}), 6, 0, 3},
        {"unknown measure", Mit({[](Einstellung& e) { e.bestand = 1, e.massnahme = 4; }}), -1, -1, -1},
        {"neither new nor existing", Mit({[](Einstellung& e) { e.bestand = 2; }}), -1, -1, -1},
    };
    for (const Fall& f : faelle) {
        // A new variant for each row, so that no setting is carried from one case into the next.
        TProjekt v;
        f.e.Setzen(v);
        EXPECT_EQ(WelcherNachweisEnEV(v), f.art) << f.was;
        EXPECT_EQ(WelchesVerfahren(v), f.verfahren) << f.was;
        EXPECT_EQ(WelcherEnergiebedarfsausweis(v), f.ausweis) << f.was;
    }
    // The two certificate switches.
    TProjekt v;
    v.Sonderheizung = 4;
    // With this switch at 0, special heating 4 leads to certificate 1, which no row of the table
    // reaches.
    v.Ausweisschalter1 = 0;
    EXPECT_EQ(WelcherEnergiebedarfsausweis(v), 1);
    v.Sonderheizung = 0;
    v.Bestandsgebaeude = 1;
    v.Ausweisschalter2 = 1;
    EXPECT_EQ(WelcherEnergiebedarfsausweis(v), 5);
}

TEST(Nachweis, SimplifiedProcedureAndSummerProof)
{
    struct Fall {
        double anteil;
        int16_t ausgabe;
        uint8_t gewuenscht;
        int moeglich, verwendet, jahreswert, sommer;
    };
    // A share of exactly 0.3 still allows the simplified procedure, and anything above it does
    // not.
    const Fall faelle[] = {
        {0.3, 0, 1, 1, 1, 13, 1},
        {0.3000001, 0, 1, 0, 0, 12, 1},
        {0.2, 0, 0, 1, 0, 12, 1},
        {0.3, 2, 1, 1, 1, 13, 0}, // at exactly 30 % edition 2 needs no summer proof
        {0.31, 2, 0, 0, 0, 12, 1},
    };
    for (const Fall& f : faelle) {
        TProjekt v;
        v.Fensterflaechenanteil = f.anteil;
        v.EnEVAusgabe = f.ausgabe;
        v.VereinfachtesVerfahrenGewuenscht = f.gewuenscht;
        v.V_e = 500.0;
        // Called for its effect: it writes the possibility, the choice and both row indices into
        // the variant, where the checks below read them.
        TNachweispruefung(v).IstVereinfachtesVerfahrenMoeglich();
        EXPECT_EQ(v.VereinfachtesVerfahrenMoeglich, f.moeglich) << f.anteil;
        EXPECT_EQ(v.VereinfachtesVerfahren, f.verwendet) << f.anteil;
        EXPECT_EQ(v.Verfahrensindex, f.verwendet) << f.anteil;
        EXPECT_EQ(v.Jahreswertindex, f.jahreswert) << f.anteil;
        // This call also sets SWZuPruefen, so it has to run before the next check.
        EXPECT_EQ(TNachweispruefung(v).IstSommerlicherWaermeschutzZuPruefen(), f.sommer == 1) << f.anteil;
        EXPECT_EQ(v.SWZuPruefen, f.sommer) << f.anteil;
    }
    // Use 1 rules the simplified procedure out.
    TProjekt v;
    // The wish is set as well, so that the refusal can only come from the use.
    v.Nutzung = 1;
    v.VereinfachtesVerfahrenGewuenscht = 1;
    TNachweispruefung(v).IstVereinfachtesVerfahrenMoeglich();
    EXPECT_EQ(v.VereinfachtesVerfahren, 0);
}

TEST(Nachweis, SummerResultByDecidingGroup)
{
    // The room of the 2001 group fails (no proof possible, code 11); the newer group's passes
    // by the more exact procedure (code 10).
    TProjekt basis;
    // One room in each group with opposite outcomes, so that the overall result shows which group
    // decided.
    for (bool neu : {false, true}) {
        auto* r = new TSWRaum(neu);
        r->Nummer = 1;
        r->NachweisMoeglich = 0;
        r->Konvertierungscode = neu ? 10 : 11;
        (neu ? basis.SWRaeume2003 : basis.SWRaeume2001).Add(r);
    }
    // 1 stands for met and 2 for not met. Kinds 1, 4 and 5 follow the failing 2001 room, and kinds
    // 0, 2 and 3 follow the passing newer one.
    const int16_t erwartet[] = {1, 2, 1, 1, 2, 2}; // by SWNachweisart 0 to 5
    for (int16_t art = 0; art < 6; ++art) {
        // Each kind works on a fresh copy, because the check writes its results into the variant.
        TProjekt v(basis);
        v.SWNachweisart = art;
        ASSERT_TRUE(TNachweispruefung(v).SommerlicherWaermeschutzNachDIN());
        EXPECT_EQ(v.SW2001Erfuellt, 0);
        EXPECT_EQ(v.SW2003Erfuellt, 1);
        EXPECT_EQ(v.SWErgebnis, erwartet[art]) << art;
    }
    TProjekt v(basis);
    v.SWNachweisart = 4;
    // Kind 4 gave 2 above. For a small building the call returns false and the result is 0,
    // neither met nor failed.
    v.KleinesGebaeude = 1; // not required at all
    EXPECT_FALSE(TNachweispruefung(v).SommerlicherWaermeschutzNachDIN());
    EXPECT_EQ(v.SWErgebnis, 0);
}

// The proof's heating system follows the heating area's generators where the detailed procedure
// rates them: the boiler rules only for a boiler of liquid or gaseous fuel, whatever the settings say.
TEST(Nachweis, TheHeatingSystemFollowsTheGenerators)
{
    // A value of -1 means that nothing is stated: the fuel for systems without one, and both
    // values when the table procedure leaves the generators unrated.
    const struct {
        const char* was;
        int16_t verfahren, erzeuger, traeger, klasse;
        int heizsystem, brennstoff;
        bool kessel;
        int16_t zaHeizkessel;
    } faelle[] = {
        {"gas condensing boiler", 2, 4, 1, 0, 0, 1, true, 1},
        {"oil boiler", 2, 0, 0, 0, 0, 0, true, 1},
        {"air/water heat pump", 2, 14, 18, 0, 2, -1, false, 0},
        {"pellet boiler", 2, 8, 7, 0, 0, 2, false, 0},
        {"district heating", 2, 18, 10, 0, 1, -1, false, 0},
        {"electric heating", 2, 20, 18, 0, 6, -1, false, 0},
        {"single stove", 2, 21, 5, 0, 3, -1, false, 0},
        {"own design of the heat-pump class", 2, 22, 18, 3, 2, -1, false, 0},
        {"table procedure: the settings' statement", 1, 14, 18, 0, -1, -1, false, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        TProjekt v;
        // Every row claims a boiler in the settings. Where the boiler rules do not apply, this
        // must come from the generators found in the heating area.
        v.Kesselanlage = 1;
        v.Kesselbrennstoff = 1;
        v.Kesselleistung = 1;
        v.Anlagenverfahren = f.verfahren;
        v.MitHA = 1;
        ASSERT_FALSE(v.BereicheHA.IsEmpty());
        // A reference to the default area of the new variant, so the fields set below act on the
        // area the finding reads.
        TBereichHA& h = *v.BereicheHA[0];
        h.ErzeugerD = f.erzeuger;
        h.Energietraeger3 = f.traeger;
        // The class matters for the own design: with generator 22, class 3 leads to the same
        // system as the catalogue heat pump.
        h.KesselKlasse = f.klasse;
        h.Erzeuger2D = 0;
        h.P_N = 12.0;
        const THeizungsbefund b = HeizungNachErzeugern(v);
        EXPECT_EQ(b.Bekannt, f.verfahren == 2);
        EXPECT_EQ(b.Heizsystem, f.heizsystem);
        EXPECT_EQ(b.Brennstoff, f.brennstoff);
        // The pellet boiler has the heating system of a boiler, 0, but fuel 2, so it does not
        // count as one for liquid or gaseous fuel.
        EXPECT_EQ(b.KesselFluessigGas, f.kessel);
        // Checked for these boilers only: 12 kW fall into output class 1.
        if (f.kessel) EXPECT_EQ(b.Leistung, 1);
        TNachweispruefung(v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v.ZaHeizkessel, f.zaHeizkessel);
        if (f.zaHeizkessel == 0) EXPECT_EQ(v.ZaCEKennzeichnung, 0);
    }
}

// Every requirement is coded 0 for not applicable, 1 for met and 2 for not met. A 2 also marks the
// group it belongs to and clears EnEVErfuellt for the whole proof.
TEST(Nachweis, AdditionalRequirements)
{
    // A building to be erected with a gas boiler and a ventilation system.
    auto neu = [] {
        // Returned by pointer, so that each block below starts from a variant of its own and can
        // spoil it freely.
        auto v = std::make_unique<TProjekt>();
        v->Lueftungsanlage = 1;
        v->Kesselbrennstoff = 1;
        v->Kesselleistung = 1;
        return v;
    };
    {
        auto v = neu();
        TNachweispruefung(*v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v->ZaWaermebruecken, 1);
        EXPECT_EQ(v->ZaCEKennzeichnung, 1);
        EXPECT_EQ(v->ZaHeizkessel, 1);
        EXPECT_EQ(v->ZaKesseldaemmung, 0); // no exception and a gas or oil boiler
        EXPECT_EQ(v->ZaRaumweiseRegelung, 1);
        EXPECT_EQ(v->ZaVerteilung, 1);
        EXPECT_EQ(v->ZaRohrleitungen, 0);
        EXPECT_EQ(v->ZaDichtheit, 0);
        EXPECT_EQ(v->ZaWRGKennwerte, 1);
        EXPECT_EQ(v->ZaLueftung, 1);
        EXPECT_EQ(v->EnEVErfuellt, 1);
    }
    {
        // A failed ventilation requirement marks its group as not met, like the others.
        auto v = neu();
        // A single unmet condition of the ventilation is enough to turn both its group and the
        // overall result.
        v->NutzerBeeinflussungErfuellt = 0;
        TNachweispruefung(*v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v->ZaNutzerBeeinflussung, 2);
        EXPECT_EQ(v->ZaLueftung, 2);
        EXPECT_EQ(v->EnEVErfuellt, 0);
        EXPECT_EQ(v->NachweisErfuellt, 0);
    }
    {
        // Changes of components: the low-temperature boiler rule with its primary-energy exception.
        auto v = neu();
        v->Bestandsgebaeude = 1;
        // The boiler misses the rule, but the exception by primary energy holds. The rule is then
        // not applicable, 0, and the exception is reported as met.
        v->NTBrennwertkessel = 0;
        TNachweispruefung(*v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v->ZaNiedertemperaturkessel, 0);
        EXPECT_EQ(v->ZaPrimaerenergiebedarf, 1);
        EXPECT_EQ(v->EnEVErfuellt, 1);
        // Without the exception both the rule and the exception become 2, and so does the boiler
        // group.
        v->PrimaerenergieAusnahmeErfuellt = 0;
        TNachweispruefung(*v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v->ZaNiedertemperaturkessel, 2);
        EXPECT_EQ(v->ZaPrimaerenergiebedarf, 2);
        EXPECT_EQ(v->ZaHeizkessel, 2);
        EXPECT_EQ(v->EnEVErfuellt, 0);
    }
    {
        // Thermal bridges not dealt with, pipes without any of the three ways, the room-wise
        // control confirmed by its second byte only.
        auto v = neu();
        v->WaermebrueckenNachgewiesen = 0;
        v->RohrleitungenVorhanden = 1;
        v->DaemmdickenTabelleErfuellt = 0;
        // By default the fifth element is set and the sixth is not. Swapping them shows that
        // either one confirms the control.
        v->VerteilungErfuellt[4] = 0;
        v->VerteilungErfuellt[5] = 1;
        TNachweispruefung(*v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v->ZaWaermebruecken, 2);
        EXPECT_EQ(v->ZaDaemmdicken, 2);
        EXPECT_EQ(v->ZaRohrleitungen, 2);
        EXPECT_EQ(v->ZaRaumweiseRegelung, 1);
        EXPECT_EQ(v->EnEVErfuellt, 0);
    }
    {
        // Only the boiler rules: no distribution and no pipe requirements.
        auto v = neu();
        // The pipes are set as present, which would apply the pipe requirements to a building to
        // be erected. The 0 below therefore comes from the building type.
        v->Gebaeudetyp = 2;
        v->RohrleitungenVorhanden = 1;
        TNachweispruefung(*v).ZusatzanforderungenBerechnen();
        EXPECT_EQ(v->ZaNiedertemperaturkessel, 1);
        EXPECT_EQ(v->ZaRaumweiseRegelung, 0);
        EXPECT_EQ(v->ZaRohrleitungen, 0);
        EXPECT_EQ(v->ZaWaermebruecken, 0);
    }
}

// One variant goes through all steps, so every check builds on the settings made before it.
TEST(Nachweis, PublicLawProof)
{
    TProjekt v;
    v.V_e = 500.0;
    EXPECT_TRUE(OeffentlichRechtlicherNachweis(v));
    v.EigeneRandbedingungen = 1;
    EXPECT_TRUE(OeffentlichRechtlicherNachweis(v)); // own values equal to the standard
    v.Dichtheitsnachweis = 1;
    // The tightness test changes the standard air change rate, so the default rate, which matched
    // a moment ago, now counts as a deviation.
    EXPECT_FALSE(OeffentlichRechtlicherNachweis(v)); // the standard is now 0.6
    v.Luftwechsel = 0.6;
    EXPECT_TRUE(OeffentlichRechtlicherNachweis(v));
    v.Abweichung2 = 1;
    EXPECT_FALSE(OeffentlichRechtlicherNachweis(v));
    // With the simplified procedure the deviation set above no longer stands in the way.
    v.VereinfachtesVerfahren = 1;
    EXPECT_TRUE(OeffentlichRechtlicherNachweis(v));
}

TEST(Nachweis, RequirementChecksOfComponentsWindowsAndCurtainWalls)
{
    // Changes of components: the component procedure.
    Klein k;
    TProjekt& v = *k.v;
    v.Bestandsgebaeude = 1;
    v.V_e = 100.0;
    // The checks below presuppose the component procedure, so the test ends here if the settings
    // should lead to another one.
    ASSERT_EQ(WelchesVerfahren(v), 1);
    k.wandtyp->AnforderungAenderung = 2;
    TNachweispruefung(v).AnforderungBauteilePruefen();
    EXPECT_EQ(v.Bauteilanforderungen, 2);
    EXPECT_EQ(v.EnEVErfuellt, 0);

    // Reset by hand so that the failure of the first check cannot pass for a result of the
    // following ones.
    v.Bauteilanforderungen = 0;
    v.EnEVErfuellt = v.NachweisErfuellt = 1;
    k.sued->AnforderungAusgenommen = 1; // the facade is exempt
    TNachweispruefung(v).AnforderungBauteilePruefen();
    k.fenstertyp->AnforderungU_w = 1;
    k.fenstertyp->U_wMax = 1.3;
    // The supplement counts towards the window's value: 1.3 + 0.1 = 1.4 exceeds the limit of 1.3,
    // though the type alone would just meet it.
    k.fenster->DeltaU_Psi = 0.1;
    TNachweispruefung(v).AnforderungFensterPruefen();
    EXPECT_EQ(v.Bauteilanforderungen, 0);
    // Nothing but the exemption changes, so the new result shows that it alone had kept the window
    // out of the check.
    k.sued->AnforderungAusgenommen = 0;
    TNachweispruefung(v).AnforderungFensterPruefen();
    EXPECT_EQ(v.Bauteilanforderungen, 2);

    // Curtain walls: special glazing of a low-temperature building against 3.0 W/(m2 K).
    struct Fall {
        uint8_t normal, ersetzt, sonder;
        double u, grenze;
        int16_t ergebnis;
    };
    // At normal temperatures the limit is 1.9, or 2.3 with special glazing; at low temperatures it
    // is 3.0 either way. The last wall is neither replaced nor specially glazed, so it gets limit
    // -1.0 and result 0 even with a U-value of 9.0.
    const Fall faelle[] = {
        {1, 1, 0, 1.8, 1.9, 1}, {1, 1, 0, 2.0, 1.9, 2}, {1, 1, 1, 2.2, 2.3, 1},
        {0, 0, 1, 2.9, 3.0, 1}, {0, 1, 0, 3.1, 3.0, 2}, {1, 0, 0, 9.0, -1.0, 0},
    };
    for (const Fall& f : faelle) {
        v.NormaleInnentemperatur = f.normal;
        // Cleared for each row, so that the result of the last one does not remain in the variant.
        v.Vorhangfassaden = 0;
        k.sued->Vorhangfassade = 1;
        k.sued->VorhangfassadeErsetzt = f.ersetzt;
        k.sued->VorhangfassadeSonderverglasung = f.sonder;
        k.sued->U_Vorhangfassade = f.u;
        TNachweispruefung(v).AnforderungFassadePruefen();
        EXPECT_EQ(k.sued->U_MaxVorhangfassade, f.grenze) << f.u;
        EXPECT_EQ(k.sued->VorhangfassadePruefung, f.ergebnis) << f.u;
        EXPECT_EQ(v.Vorhangfassaden, f.ergebnis) << f.u;
    }
}

TEST(Nachweis, RecalculationFillsTheEnvelopeAndMarksTheMonthlyBalanceNotComputed)
{
    Klein k;
    TProjekt& v = *k.v;
    pb::Volumen(v, "Raum", 36.0);
    // The volume has to be there before the recalculation, because the balance does not start
    // without it, as the end of this test shows.
    Volumenberechnung(v);
    ProjektNeuBerechnen(v);
    EXPECT_EQ(CanStartEnEV(v), 0);
    EXPECT_DOUBLE_EQ(v.Huellflaeche, 12.0);
    // The wall's U-value after its one layer: 1 / (0.13 + 0.24 / 0.5 + 0.04).
    const double u = 1.0 / (0.13 + 0.24 / 0.5 + 0.04);
    EXPECT_NEAR(k.wandtyp->k_Wert, u, 1e-9);
    EXPECT_NEAR(k.wand->H_T[0], 10.5 * u, 1e-9);
    EXPECT_NEAR(v.H_T_Gruppen[0][0], 10.5 * u, 1e-9);
    // The monthly balance in force lacks the irradiance that no climate data set ships:
    // its heating demand is not computed, while the heat transfer of both balances is.
    EXPECT_TRUE(std::isnan(v.Jahresheizwaermebedarf()));
    EXPECT_FALSE(std::isnan(v.H_T_Gruppen[0][1]));
    // The ventilation loss of the monthly balance is 0.19 * 36 = 6.84 W/K.
    EXPECT_NEAR(v.H_V[1], 0.19 * 36.0, 1e-9);
    // Divided by the usable area of 0.32 * 36 = 11.52 m2.
    EXPECT_NEAR(v.SpezWaermeverlust, (v.H_T[1] + v.H_V[1]) / (0.32 * 36.0), 1e-9);

    // Without volume the balance does not start; nothing placed at all gives 1.
    TProjekt leer;
    EXPECT_EQ(CanStartEnEV(leer), 1);
    // Components are still placed, so this reports the missing volume with 3, not the empty
    // variant's 1.
    v.V_e = 0.0;
    EXPECT_EQ(CanStartEnEV(v), 3);
}

// The indices select array elements and may come from a file with any value, so they are read
// through functions that replace values out of range.
TEST(Nachweis, IndicesFromAFileNeverReachPastTheRows)
{
    TProjekt v;
    // 400 falls back to 12 and -3 to 0. The stored fields may stay wrong, because the annual
    // demand is taken through the corrected index and finds row 12.
    v.Jahreswertindex = 400;
    v.Verfahrensindex = -3;
    v.Tabellenverfahren = 2;
    v.Q_h[12] = 1234.0;
    EXPECT_EQ(v.GueltigerJahreswertindex(), 12);
    EXPECT_EQ(v.GueltigerVerfahrensindex(), 0);
    EXPECT_EQ(v.Jahresheizwaermebedarf(), 1234.0);
    // Table procedure 1 gives index 1 by itself, although the stored index is still -3.
    v.Tabellenverfahren = 1;
    EXPECT_EQ(v.GueltigerVerfahrensindex(), 1);
}
