// The import of CAD and photo-measurement element records: what each element becomes, and
// that a record from a damaged or foreign file is refused with a message, the variant as it was.

#include "balance/TEnergiebilanz.h"
#include "PlatzierungTestHilfen.h"

#include "records/TEinfachBauteil.h"
#include "support/Dateibilder.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platzierung;

namespace {

using Felder = std::vector<std::string>;

// A variant with one facade facing south.
struct Import : ::testing::Test {
    TProjekt v;
    // Needs v to be constructed first, so it has to stay below it. The literal is split because
    // the d would otherwise be read as part of the hexadecimal escape.
    TFassade* f = &Fassade(v, "S\xfc" "d", 0);
    // Collects the messages of one test, so a refusal with a message can be told from a silent
    // one.
    TScriptedMessageBoxes boxen;

    bool Cad(const Felder& t) { return v.CadGlaserBauteilNeu(f, t); }
    bool Foto(const Felder& t) { return v.dtcFotoaufmassBauteilNeu(f, t); }
    // The counter holds the next number to be given, so one less is the element added last. The
    // result is dereferenced unchecked: use it after a successful import.
    const TPBauteil& LetztesBauteil() const { return *PBauteilMitNummer(v.PBauteile, v.NaechsteBauteilNummer - 1); }
    const TRBauteil& LetzterTyp() const { return *LetztesBauteil().RBauteil; }
    const TPFenster& LetztesFenster() const { return *v.PFensterMitNummer(v.NaechsteFensterNummer - 1); }
};

// The order of the texts is name, kind, description, pitch, orientation, area. The kind goes in as
// text, so unknown kinds can be tried too.
Felder CadWand(const char* art, const char* flaeche = "12.5", const char* neigung = "90")
{
    return {"Wand EG", art, "Mauerwerk 36,5 cm", neigung, "Keine", flaeche};
}

// The area is text 5, the number of windows text 6 and the unit text 8, all counted from 0.
Felder FotoFenster(const char* code, const char* name, const char* anzahl, const char* flaeche)
{
    return {code, name, "N", "90", "", flaeche, anzahl, "", "m\xb2", "2"};
}

} // namespace

TEST_F(Import, ACadRoofPitchedAt15DegreesIsFlatAndAbove15Pitched)
{
    // 15 itself is still flat and 15.5 is pitched. Both kinds get the same surface resistances.
    const struct {
        const char* neigung;
        int16_t art;
    } faelle[] = {{"15", BauteilartFlachdach}, {"15.5", BauteilartSteildach}, {"0", BauteilartFlachdach},
                  {"45", BauteilartSteildach}};
    for (const auto& fall : faelle) {
        ASSERT_TRUE(Cad({"Dach", "Dach", "", fall.neigung, "", "40"})) << fall.neigung;
        EXPECT_EQ(LetzterTyp().Bauteilart, fall.art) << fall.neigung;
        EXPECT_EQ(LetzterTyp().Rsi, 0.10);
        EXPECT_EQ(LetzterTyp().Rse, 0.04);
    }
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

TEST_F(Import, ACadElementKindGivesTheTypesKindSubKindAndSurfaceResistances)
{
    const struct {
        const char* art;
        int16_t bauteilart, deckenart, erdart;
        double rsi, rse; // [m2 K/W]
    } faelle[] = {
        {"Wand_Aussen", BauteilartAussenwand, 0, 0, 0.13, 0.04},
        {"Wand_Innen", BauteilartTrennwand, 0, 0, 0.13, 0.13},
        {"Wand_Keller", BauteilartErdberuehrt, 0, ErdartKellerwand, 0.13, 0.0},
        {"Wand_Abseite", BauteilartAbseitenwand, 0, 0, 0.13, 0.08},
        {"Decke_Aussen", BauteilartDecke, DeckeNachUntenAussenluft, 0, 0.17, 0.04},
        {"Decke_Innen", BauteilartDecke, DeckeNachObenUnbeheizt, 0, 0.10, 0.10},
        {"Decke_Keller", BauteilartErdberuehrt, 0, ErdartKellerdecke, 0.17, 0.17},
        {"Decke_Abseite", BauteilartDecke, DeckeUnterDachraum, 0, 0.13, 0.08},
        {"Tuer_Aussen", BauteilartAussentuer, 0, 0, 0.13, 0.04},
        {"Tuer_Innen", BauteilartAussentuer, 0, 0, 0.13, 0.13},
        {"Grund", BauteilartErdberuehrt, 0, ErdartBodenplatte, 0.17, 0.0},
        {"wand_aussen", BauteilartAussenwand, 0, 0, 0.13, 0.04}, // unknown: the defaults
    };
    // The elements pile up in one variant, and LetzterTyp picks the type made by the latest
    // import.
    for (const auto& fall : faelle) {
        ASSERT_TRUE(Cad(CadWand(fall.art))) << fall.art;
        const TRBauteil& t = LetzterTyp();
        EXPECT_EQ(t.Bauteilart, fall.bauteilart) << fall.art;
        EXPECT_EQ(t.Deckenart, fall.deckenart) << fall.art;
        EXPECT_EQ(t.Erdart, fall.erdart) << fall.art;
        EXPECT_EQ(t.Rsi, fall.rsi) << fall.art;
        EXPECT_EQ(t.Rse, fall.rse) << fall.art;
        EXPECT_EQ(v.ArtVorhanden[fall.bauteilart], 1) << fall.art;
    }
    // Each element is a type of its own, so the identical walls gave types of their own.
    EXPECT_EQ(v.RBauteile.GetItemsInContainer(), std::size(faelle));

    // Looks at the last case in detail, whose unknown kind changes neither name, description nor
    // area.
    const TRBauteil& t = LetzterTyp();
    EXPECT_STREQ(t.Name, "Wand EG");
    ASSERT_EQ(t.Kommentare.GetItemsInContainer(), 1u);
    EXPECT_STREQ(t.Kommentare[0]->Text, "Mauerwerk 36,5 cm");
    ASSERT_EQ(t.AnzahlBereiche(), 1);
    EXPECT_STREQ(t.Bereiche[0]->Name, "Bereich 1");
    EXPECT_EQ(t.Bereiche[0]->Flaechenanteil, 100.0);
    const TPBauteil& p = LetztesBauteil();
    ASSERT_EQ(p.DimListe.GetItemsInContainer(), 1u);
    EXPECT_STREQ(p.DimListe[0]->Name, "Fl\xe4" "che 1");
    EXPECT_EQ(p.DimListe[0]->Wert, 12.5);
    EXPECT_EQ(p.NettoFlaeche, 12.5);
    EXPECT_EQ(f->FassadeZusatz, 1);
}

TEST_F(Import, ACadWindowTakesItsOwnOrientationOnlyFromAKnownTextAndLeavesTheVariantConsistent)
{
    ASSERT_TRUE(Cad({"Fenster 1", "Fenster_Aussen", "Holz", "90", "Nord", "1.5"}));
    const TPFenster& w = LetztesFenster();
    // The facade has orientation 0, so 7 can come from the text alone.
    EXPECT_EQ(w.Orientierung, 7);
    EXPECT_EQ(w.Neigung, 90.0);
    EXPECT_EQ(w.Flaeche, 1.5);
    EXPECT_EQ(w.GesamtNettoFlaeche, 1.5);
    EXPECT_STREQ(w.RFenster->Name, "Fenster 1");
    EXPECT_STREQ(w.RFenster->Bezeichnung, "Holz");
    EXPECT_EQ(v.ArtVorhanden[9], 1);
    // The variant as a full recalculation of it leaves it: nothing kept from the facade's orientation.
    TProjekt neu(v);
    ProjektNeuBerechnen(neu);
    EXPECT_EQ(Dateibild(neu), Dateibild(v));

    // The text is matched with its capital letter: nord is not recognised and is no error either.
    ASSERT_TRUE(Cad({"Fenster 2", "Fenster_Aussen", "", "60", "nord", "1.5"}));
    EXPECT_EQ(LetztesFenster().Orientierung, 0); // the facade's
    EXPECT_EQ(LetztesFenster().Neigung, 60.0);
}

TEST_F(Import, APhotoWindowWithACommaCountsItsWindowsAndTakesTheCodesName)
{
    // The photo records use a decimal comma, and the area is that of a single window: 2 x 1.25
    // gives the total of 2.5.
    ASSERT_TRUE(Foto(FotoFenster("FA", "", "2", "1,25")));
    const TPFenster& w = LetztesFenster();
    EXPECT_STREQ(w.RFenster->Name, "Fenster au\xdf" "en");
    EXPECT_STREQ(w.RFenster->Bezeichnung, "Fenster au\xdf" "en");
    EXPECT_EQ(w.Anzahl, 2);
    EXPECT_EQ(w.Flaeche, 1.25);
    EXPECT_EQ(w.GesamtFlaeche, 2.5);
    EXPECT_EQ(w.Orientierung, 7);
    EXPECT_EQ(w.F_h, 0.5);
    EXPECT_EQ(f->FassadeZusatz, 1);

    // Another unit than m², also "m2", is another part of the survey: skipped without a word.
    const std::string bild = Dateibild(v);
    Felder m2 = FotoFenster("FA", "", "2", "1,25");
    m2[8] = "m2";
    // False without a message means skipped here, so a caller cannot take false alone as a sign of
    // a damaged record.
    EXPECT_FALSE(Foto(m2));
    EXPECT_EQ(Dateibild(v), bild);
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

TEST_F(Import, APhotoComponentKeepsItsFormulaAndItsTotalAsGiven)
{
    ASSERT_TRUE(Foto({"WA", "", "", "", "", "3,5", "4", "13,9", "m\xb2", ""}));
    const TRBauteil& t = LetzterTyp();
    EXPECT_STREQ(t.Name, "Wand au\xdf" "en");
    EXPECT_EQ(t.Bauteilart, BauteilartAussenwand);
    const TPBauteil& p = LetztesBauteil();
    EXPECT_STREQ(p.Kurztext, "WA");
    ASSERT_EQ(p.DimListe.GetItemsInContainer(), 1u);
    const TDimVolumen& d = *p.DimListe[0];
    // 3.5 x 4 would be 14; the record's own total of 13.9 wins.
    EXPECT_EQ(d.Wert, 13.9); // text 8, not checked against 3.5 x 4
    EXPECT_EQ(d.MitFormel, 1);
    ASSERT_EQ(d.Formel->GetItemsInContainer(), 1u);
    // The formula is built from the record with a point in place of the comma, and the count
    // becomes a variable of its own.
    EXPECT_STREQ((*d.Formel)[0]->Text, "(3.5)*Anzahl");
    ASSERT_EQ(d.Variablen->GetItemsInContainer(), 1u);
    EXPECT_STREQ((*d.Variablen)[0]->Text, "Anzahl = 4");
    EXPECT_EQ(p.Flaeche, 13.9);

    const struct {
        const char* code;
        const char* name;
        const char* typName;
        int16_t art;
        const char* kurztext;
    } faelle[] = {
        {"KK", "", "Fu\xdf" "boden beheizter Keller", BauteilartErdberuehrt, "KK"},
        {"DK", "Spitzboden", "Spitzboden", BauteilartDecke, "DK"},
        {"XY", "", "unbenannt", BauteilartAussenwand, "XY"},
        {"ABCDEFGHIJKL", "Sonder", "Sonder", BauteilartAussenwand, "ABCDEFGHIJ"},
    };
    for (const auto& fall : faelle) {
        ASSERT_TRUE(Foto({fall.code, fall.name, "", "", "", "1", "1", "1", "m\xb2", ""})) << fall.code;
        EXPECT_STREQ(LetzterTyp().Name, fall.typName);
        EXPECT_EQ(LetzterTyp().Bauteilart, fall.art);
        EXPECT_STREQ(LetztesBauteil().Kurztext, fall.kurztext);
    }
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

TEST_F(Import, ARecordFromADamagedFileIsRefusedWithAMessageAndTheVariantStaysAsItWas)
{
    const std::string n(200, 'n');
    // Besides texts that are no numbers, the cases hold numbers that are out of bounds: a negative
    // area, one of 2e6, and values that overflow or are not finite. Others lack a text at the end,
    // which is refused even if the remaining ones are valid.
    const struct {
        char art; // C CAD element, F photo record, V volume record
        Felder felder;
    } faelle[] = {
        {'C', {"Wand", "Wand_Aussen", "", "90", ""}},
        {'C', CadWand("Wand_Aussen", "abc")},
        {'C', CadWand("Wand_Aussen", "1,25")}, // CAD numbers are written with a point
        {'C', CadWand("Wand_Aussen", "")},
        {'C', CadWand("Wand_Aussen", "-3")},
        {'C', CadWand("Wand_Aussen", "1e400")},
        {'C', CadWand("Wand_Aussen", "nan")},
        {'C', CadWand("Wand_Aussen", "inf")},
        {'C', CadWand("Wand_Aussen", "2e6")},
        {'C', CadWand("Dach", "40", "90 Grad")},
        {'C', {n, "Fenster_Aussen", n, "200", "Nord", "1.5"}},
        {'F', FotoFenster("FA", "", "-1", "1,25")},
        {'F', FotoFenster("FA", "", "1e7", "1,25")},
        {'F', FotoFenster("FW", "", "2", "1;25")},
        {'F', {"WA", "", "", "", "", "3,5", "4", "viel", "m\xb2", ""}},
        {'F', {"WA", "", "", "", "", "3,5", "vier", "14", "m\xb2", ""}},
        {'F', {"WA", "", "", "", "", "3,5", "4", "14", "m\xb2"}},
        {'V', {"Haus", "10", "8", "abc"}},
        {'V', {"Haus", "10", "8"}},
    };
    // The variant should not be empty, so that a refused record that changed existing elements
    // would show in the image.
    ASSERT_TRUE(Cad(CadWand("Wand_Aussen"))); // something to keep
    const std::string bild = Dateibild(v);
    for (const auto& fall : faelle) {
        const size_t vorher = boxen.Anzahl();
        bool ergebnis = true;
        if (fall.art == 'C') ergebnis = Cad(fall.felder);
        else if (fall.art == 'F') ergebnis = Foto(fall.felder);
        else ergebnis = v.CadGlaserVolumenNeu(fall.felder);
        const std::string was = fall.felder.size() > 5 ? fall.felder[5] : std::to_string(fall.felder.size());
        EXPECT_FALSE(ergebnis) << fall.art << " " << was;
        // Exactly one message for each refusal; this also ties the index of a box to the index of
        // its case.
        ASSERT_EQ(boxen.Anzahl(), vorher + 1) << fall.art << " " << was;
        EXPECT_EQ(Dateibild(v), bild) << fall.art << " " << was;
        // One case carries names of 200 characters, so the message has to shorten what it quotes.
        EXPECT_LT(boxen.Boxen().back().text.size(), 200u);
    }
    // Box 1 belongs to the second case, since the valid import before the loop shows none. The
    // message must quote the text it refused.
    EXPECT_NE(boxen.Boxen()[1].text.find("\"abc\""), std::string::npos) << boxen.Boxen()[1].text;
}

TEST_F(Import, ACadVolumeAddsAnEntryWithItsFormulaToTheHeatedVolume)
{
    const double vorher = v.V_e;
    // The texts are name, first factor, remaining factors and result. The formula joins the second
    // and third with a multiplication sign, and 10.0 x 8.0 x 2.75 is indeed the 220 given.
    ASSERT_TRUE(v.CadGlaserVolumenNeu(Felder{"Erdgeschoss", "10.0", "8.0 * 2.75", "220"}));
    ASSERT_EQ(v.Gebaeudevolumen.GetItemsInContainer(), 1u);
    const TDimVolumen& d = *v.Gebaeudevolumen[0];
    EXPECT_STREQ(d.Name, "Erdgeschoss");
    EXPECT_EQ(d.Wert, 220.0);
    EXPECT_EQ(d.Position, 0);
    EXPECT_EQ(d.MitFormel, 1);
    ASSERT_EQ(d.Formel->GetItemsInContainer(), 1u);
    EXPECT_STREQ((*d.Formel)[0]->Text, "10.0 * 8.0 * 2.75");
    // The heated volume is up to date right after the import, without a separate recalculation by
    // the caller.
    EXPECT_EQ(v.V_e, vorher + 220.0);
}
