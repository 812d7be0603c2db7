// The energy and heat demand certificate on the recording device: the titles, the cells,
// boxes and edition texts of the form pages, the notes with their breaks, the KfW verdict,
// the page lists of both certificates and the reviewed page logs, pictures and PDFs of the
// sample project's two certificates.

#include "Zellentext.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"
#include "Seitenprotokoll.h"

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "core/ByteImage.h"
#include "guidesteps/EBAusweisIds.h"
#include "owl/Controls.h"
#include "owl/TModalHandler.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "shell/EBAusweis.h"
#include "dewpoint/text/TText.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "programm/Datenblaetter.h"
#include "shell/TBauphysPrintout.h"
#include "toolbelt/QVRSprintf.h"
#include "support/PdfTestHilfen.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using gdi::TKind;
using TAusweisSeite = void (TDatenWindow::*)(TDC&, int);

// A test draws one page function with Zeichnen and then reads the result back through Zelle,
// Zellentexte, Linie, Kasten and Kreuz, which look positions up in the row and column lines the
// window holds after that drawing. The readers need a Zeichnen before them, and they answer for
// the last page drawn.
class TEnergieausweisTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to stop
        // by itself before it uses a project that may not be there.
        if (HasFatalFailure()) return;
        P = Zustand().Projekt();
        V = P->AktVariante;
        ASSERT_NE(V, nullptr);
        // The cast gives null both when no sheet was created and when the sheet is of another
        // class; the assertion below stops the test in either case.
        W = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Ausweis", BlattEnergiebedarfsausweis));
        ASSERT_NE(W, nullptr);
        SetSPRINTFCharacters('.', ','); // the shipped number form
        Wohnhaus();
    }
    void TearDown() override
    {
        // Puts the separators back to point and comma before the base tears down, whatever a test
        // has set in between.
        SetSPRINTFCharacters('.', ',');
        TBlattTest::TearDown();
    }
    // A residential building to be erected with plant values from the tables.
    void Wohnhaus()
    {
        // Resets just the fields named here. Summer proof, thermal bridges, airtightness, pipes
        // and the ticks of the proof rows keep their values, so tests that depend on them set them
        // themselves. The certificate entries are replaced as a whole, so a caller that wants to
        // keep them must copy them first.
        V->Bestandsgebaeude = 0, V->BestandMassnahme = 0, V->Gebaeudetyp = 0, V->Nutzung = 0;
        V->Sonderheizung = 0, V->AusweisEingaben = TAusweisEingaben();
        // The areas add up to 350, which over the volume of 1000 gives the ratio 0,35 expected on
        // page one.
        V->Bauteilflaeche = 300.0, V->Fensterflaeche = 50.0, V->V_e = 1000.0, V->A_N = 320.0;
        V->Verfahrensindex = 0, V->Tabellenverfahren = 0, V->EnEVAusgabe = 0;
        V->QPDoppelStrichMax[0] = 110.5, V->QPStrichMax = 35.25;
        // Index 0 and 1 are the two result sets that Verfahrensindex chooses between. Their values
        // differ, so a page reading the wrong set prints a different number.
        V->QPDoppelStrich[0] = 98.765, V->QPDoppelStrich[1] = 77.0, V->QPStrich[0] = 31.6, V->QPStrich[1] = 24.0;
        V->HTStrichMax[0] = 0.55, V->HTStrich[0] = 0.41, V->HTStrich[1] = 0.39;
        V->e_P[0] = 1.23, V->e_P[1] = 1.11;
        // Chosen to divide evenly: 12000 / 320 = 37,50 and 800 / 320 = 2,50 per useful area.
        V->Anlagenverfahren = 1, V->HeizwaermeQuelle = 0, V->QE_TabV = 12000.0, V->QHE_TabV = 800.0;
        V->Wert31786 = 0, V->Zusatzanforderung = 0.0, V->SanierungMinus = 0, V->SanierungMinusStufe = 0;
        V->Abweichung1 = V->Abweichung2 = 0, V->VereinfachtesVerfahren = 0, V->AVePruefung = 0;
        V->Ausweisschalter2 = 0;
    }
    void Block()
    {
        // Starts from a fresh block of no height at y 100 across the printable width, so nothing
        // of the page drawn before remains in it. Seite counts from one, SichtbareSeite from zero.
        W->AktBlock = TBlock();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(W->Druckbereich.left, 100, W->Druckbereich.right, 100);
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
    }
    // The page function drawn on the recording device.
    const TRecordingDC& Zeichnen(TAusweisSeite seite)
    {
        // A new device for each drawing keeps the records of an earlier page out of the searches.
        // The returned reference therefore ends with the next call.
        Dc = std::make_unique<TRecordingDC>();
        Block();
        (W->*seite)(*Dc, 1);
        return *Dc;
    }
    // The text of the cell whose rectangle begins at the column and row (as the page drew it last).
    std::string Zelle(int spalte, int zeile) const
    {
        const TRect z = W->ZelleAn(zeile, spalte);
        for (const auto& x : Dc->Records())
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText && x.Prim.Text.DrawTextRect.top == z.top &&
                InDerZelle(x.Prim.Text.DrawTextRect, z))
                return x.Prim.Text.Raw;
        return "<none>";
    }
    // The texts drawn inside the cell, one after the other, without the blank each further line
    // keeps before it.
    std::string Zellentexte(int spalte, int zeile) const
    {
        // Takes the texts whose rectangle lies wholly inside the cell, in drawing order. The first
        // keeps its leading blank, since that belongs to the form text; the later ones lose
        // theirs, so a text broken over lines reads as it was entered.
        const TRect z = W->ZelleAn(zeile, spalte);
        std::string t;
        for (const auto& x : Dc->Records()) {
            const TRect& d = x.Prim.Text.DrawTextRect;
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText && d.left >= z.left && d.right <= z.right &&
                d.top >= z.top && d.bottom <= z.bottom)
                t += t.empty() ? x.Prim.Text.Raw : x.Prim.Text.Raw.substr(x.Prim.Text.Raw.find_first_not_of(' '));
        }
        return t;
    }
    bool Linie(TPoint a, TPoint b) const
    {
        // Start and end must match exactly and in this direction; the same line drawn from the
        // other end is not found.
        for (const auto& x : Dc->Records())
            if (x.Prim.Kind == TKind::LineTo && x.Prim.Points[0] == a && x.Prim.Points[1] == b) return true;
        return false;
    }
    // Whether the box at the column and row line is drawn, and crossed.
    bool Kasten(int spalte, int zeile) const
    {
        // The box is recognised by its top edge alone, which runs from 5 to 15 units right of the
        // column line and 5 below the row line.
        const int x = W->SpalteX[static_cast<size_t>(spalte)], y = W->ZeileY[static_cast<size_t>(zeile)];
        return Linie({x + 5, y + 5}, {x + 15, y + 5});
    }
    bool Kreuz(int spalte, int zeile) const
    {
        // Expects the box first: without that, a wrong column or row would simply answer "not
        // crossed" and an EXPECT_FALSE would pass on an empty place. The stroke looked for runs
        // from 3 to 17, so it reaches 2 units beyond the box at both ends.
        const int x = W->SpalteX[static_cast<size_t>(spalte)], y = W->ZeileY[static_cast<size_t>(zeile)];
        EXPECT_TRUE(Kasten(spalte, zeile)) << spalte << "/" << zeile;
        return Linie({x + 3, y + 3}, {x + 17, y + 17});
    }
    std::vector<std::string> Seitenfunktionen()
    {
        // The blocks have to be collected before they can be broken into pages. Blocks whose page
        // function name is null or empty are left out, so the result holds the named page
        // functions in block order.
        W->BloeckeErfassen();
        W->SeitenUmbrechen();
        std::vector<std::string> n;
        for (int i = 0; i < W->Blockanzahl; ++i)
            if (const char* f = W->Bloecke[static_cast<size_t>(i)].Seitenfunktion; f && *f) n.push_back(f);
        return n;
    }
    // The project, the variant and the sheet are borrowed and not deleted here; V points to the
    // active variant of P as it was in SetUp.
    TGesamtProjekt* P = nullptr;
    TProjekt* V = nullptr;
    TDatenWindow* W = nullptr;
    // The device of the last Zeichnen. It is null until then, and the reading helpers dereference
    // it without asking.
    std::unique_ptr<TRecordingDC> Dc;
};

TEST_F(TEnergieausweisTest, TitlesByProofAndMeasure)
{
    // The expected texts are in Latin-1, one byte for each special character, as the sheet holds
    // them: \xA7 is the paragraph sign.
    const std::string titel = "Energiebedarfsausweis nach \xA7 13 Energieeinsparverordnung";
    const std::string bemerkung = "(Randbedingungen weichen von DIN 4108-6 Tabelle D.3 ab)";
    const std::string sanierung = " Energetische Sanierung auf Neubau-Niveau nach EnEV";
    // The renovation line needs an existing building (1) together with measure 2; stage 0 then
    // adds "minus 30%" and stage 1 "minus 50%", provided minus is set. A deviation adds the remark
    // line and also removes the blank before the title, which is why the expected texts start with
    // "\n " or with "\n".
    struct Fall {
        int abweichung, bestand, massnahme, minus, stufe;
        std::string text;
    } faelle[] = {
        {0, 0, 0, 1, 0, "\n " + titel + "\n"},
        {1, 0, 0, 0, 0, "\n" + titel + "\n" + bemerkung + "\n"},
        // A new building treated as erected gets no KfW line, even with the lowered limits set.
        {0, 0, 2, 1, 1, "\n " + titel + "\n"},
        {0, 1, 2, 0, 0, "\n " + titel + "\n" + sanierung + "\n"},
        {0, 1, 2, 1, 0, "\n " + titel + "\n" + sanierung + " minus 30%\n"},
        {1, 1, 2, 1, 1, "\n" + titel + "\n" + bemerkung + "\n" + sanierung + " minus 50%\n"},
        {0, 1, 1, 1, 0, "\n " + titel + "\n"},
    };
    // Each row sets all five inputs itself, so no reset is needed between the rows.
    for (const Fall& f : faelle) {
        V->Abweichung1 = static_cast<int16_t>(f.abweichung);
        V->Bestandsgebaeude = static_cast<int16_t>(f.bestand), V->BestandMassnahme = static_cast<int16_t>(f.massnahme);
        V->SanierungMinus = static_cast<uint8_t>(f.minus), V->SanierungMinusStufe = static_cast<int16_t>(f.stufe);
        Zeichnen(&TDatenWindow::EnergiebedarfsausweisTitelZeichnen);
        EXPECT_EQ(std::string(W->Titeltext.data()), f.text) << f.abweichung << f.bestand << f.massnahme;
    }
    // The deviation is back at 0 after the last row, so the heat demand title is expected with its
    // blank and without the remark.
    Zeichnen(&TDatenWindow::WaermebedarfsausweisTitelZeichnen);
    EXPECT_EQ(std::string(W->Titeltext.data()), "\n W\xE4rmebedarfsausweis nach \xA7 13 Energieeinsparverordnung\n");
}

TEST_F(TEnergieausweisTest, PageOneFillsItsCellsByUseAndByWhatIsComputed)
{
    // The entries made here also hold for the table of cases below, which carries them over each
    // reset.
    image::SetField(P->Beschreibung.Spalte1[2], "Doppelhaus Nord");
    image::SetField(V->AusweisEingaben.BeheizungText, "Gas-Brennwertkessel");
    V->AusweisEingaben.ErneuerbareAnteil = 12.5;
    V->AusweisEingaben.WohnflaecheAngegeben = 1, V->AusweisEingaben.Wohnflaeche = 250.0;
    Zeichnen(&TDatenWindow::AusweisSeite1Zeichnen);
    EXPECT_EQ(Zelle(0, 1), " I. Objektbeschreibung");
    EXPECT_EQ(Zelle(3, 3), "Doppelhaus Nord");
    EXPECT_EQ(Zelle(12, 3), " Wohngeb\xE4ude");
    // 300 of building parts and 50 of windows make 350; the ratio two rows down is 350 / 1000.
    EXPECT_EQ(Zelle(5, 12), " 350,00 m\xB2");
    EXPECT_EQ(Zelle(5, 13), " 1.000,00 m\xB3 ");
    EXPECT_EQ(Zelle(5, 14), " 0,35 1/m ");
    EXPECT_EQ(Zelle(15, 13), " 320,00 m\xB2");
    EXPECT_EQ(Zelle(15, 14), " 250,00 m\xB2 ");
    EXPECT_EQ(Zelle(5, 18), " Gas-Brennwertkessel");
    EXPECT_EQ(Zelle(15, 19), " 12,50 % ");
    // The literal is split after \xB2 because a hex escape takes in every hex digit that follows;
    // with the "a" joined on it would become another, too large number. The same holds before "f"
    // and "b" further down.
    EXPECT_EQ(Zelle(3, 26), "110,50 kWh/m\xB2" "a");
    EXPECT_EQ(Zelle(13, 26), "98,77 kWh/m\xB2" "a");
    // The yearly demand, 12000 and 800, is followed by the shares per area: by the useful area
    // 12000 / 320 = 37,50 and 800 / 320 = 2,50, by the living area 12000 / 250 = 48,00. Row 34,
    // the share per volume, stays "--" for a residential building.
    EXPECT_EQ((std::vector<std::string>{Zelle(10, 31), Zelle(15, 31), Zelle(10, 34), Zelle(10, 36), Zelle(15, 36),
                                        Zelle(10, 38)}),
              (std::vector<std::string>{"12.000", "800", "--", "37,50", "2,50", "48,00"}));
    // The bracket from the label of row 37 to rows 36 and 38.
    const int h = (W->ZeileY[38] - W->ZeileY[37]) / 2;
    // One half row height, taken from row 37, serves all three rows, so the check counts on rows
    // 36 to 38 being equally high.
    EXPECT_TRUE(Linie({W->SpalteX[3] - 10, W->ZeileY[37] + h}, {W->SpalteX[4] - 10, W->ZeileY[38] + h}));
    EXPECT_TRUE(Linie({W->SpalteX[3] - 10, W->ZeileY[37] + h}, {W->SpalteX[4] - 10, W->ZeileY[36] + h}));

    // A case changes the standard house in one respect and lists just the cells this affects. The
    // pairs around a bound matter most: a volume of 9999.9 still has two decimals while 12345.6 is
    // printed as 12.346; a limit of 0.0009 means no requirement while 0.001 is printed as 0,00. A
    // volume or area too small to divide by gives a dash instead of a quotient. The office divides
    // by the volume: 12000 / 1000 = 12,00 and 800 / 1000 = 0,80.
    struct Fall {
        const char* was;
        void (*setzen)(TProjekt&);
        std::vector<std::pair<std::pair<int, int>, std::string>> zellen; // (column, row) and text
    } faelle[] = {
        {"large volume", [](TProjekt& v) { v.V_e = 12345.6; }, {{{5, 13}, " 12.346 m\xB3 "}}},
        {"volume at the bound", [](TProjekt& v) { v.V_e = 9999.9; }, {{{5, 13}, " 9.999,90 m\xB3 "}}},
        {"no volume", [](TProjekt& v) { v.V_e = 0.0; }, {{{5, 14}, " - "}, {{5, 13}, " 0,00 m\xB3 "}}},
        {"office", [](TProjekt& v) { v.Nutzung = 1; },
         {{{12, 3}, " B\xFCro- und Verwaltungsgeb\xE4ude"}, {{15, 13}, "--"}, {{15, 14}, "--"},
          {{3, 26}, "35,25 kWh/m\xB3" "a"}, {{13, 26}, "31,60 kWh/m\xB3" "a"}, {{10, 34}, "12,00"}, {{15, 34}, "0,80"},
          {{10, 36}, "--"}, {{10, 38}, "--"}}},
        {"other use", [](TProjekt& v) { v.Nutzung = 2, image::SetField(v.Text363, "Turnhalle"); }, {{{12, 3}, " Turnhalle"}}},
        {"single-room heaters without plant values", [](TProjekt& v) { v.Sonderheizung = 3; },
         {{{3, 26}, "110,50 kWh/m\xB2" "a"}, {{13, 26}, "nicht berechnet"}, {{10, 31}, "--"}, {{15, 31}, "--"},
          {{10, 36}, "--"}, {{10, 38}, "--"}}},
        {"single-room heaters, plant values computed",
         [](TProjekt& v) { v.Sonderheizung = 3, v.AusweisEingaben.AnlagenwerteBerechnen = 1; },
         {{{13, 26}, "98,77 kWh/m\xB2" "a"}, {{10, 31}, "12.000"}}},
        {"no requirement", [](TProjekt& v) { v.QPDoppelStrichMax[0] = 0.0009; }, {{{3, 26}, "keine Anforderung"}}},
        {"requirement at the bound", [](TProjekt& v) { v.QPDoppelStrichMax[0] = 0.001; }, {{{3, 26}, "0,00 kWh/m\xB2" "a"}}},
        {"tiny living area", [](TProjekt& v) { v.AusweisEingaben.Wohnflaeche = 0.01; },
         {{{15, 14}, " 0,01 m\xB2 "}, {{10, 38}, "--"}, {{15, 38}, "--"}}},
        {"living area not entered", [](TProjekt& v) { v.AusweisEingaben.WohnflaecheAngegeben = 0; },
         {{{15, 14}, "--"}, {{10, 38}, "--"}}},
        {"second result set", [](TProjekt& v) { v.Verfahrensindex = 1; }, {{{13, 26}, "77,00 kWh/m\xB2" "a"}}},
        {"no useful area", [](TProjekt& v) { v.A_N = 0.0; }, {{{10, 36}, "--"}}},
        {"useful area not computed (low inside temperatures)", [](TProjekt& v) { v.A_N = -1.0; },
         {{{15, 13}, "--"}, {{10, 36}, "--"}}},
    };
    for (const Fall& f : faelle) {
        // Wohnhaus would clear the entries, so they are copied out and put back. Whatever a case
        // changes in them therefore stays for the cases after it, while the fields Wohnhaus sets
        // start anew. Computed plant values, for example, remain switched on once a case has set
        // them, so the heater case expecting "nicht berechnet" has to come before.
        const TAusweisEingaben e = V->AusweisEingaben;
        Wohnhaus();
        V->AusweisEingaben = e;
        f.setzen(*V);
        Zeichnen(&TDatenWindow::AusweisSeite1Zeichnen);
        for (const auto& [zelle, text] : f.zellen)
            EXPECT_EQ(Zelle(zelle.first, zelle.second), text) << f.was << " " << zelle.first << "/" << zelle.second;
    }
}

// A text of the project that fills its field to the last byte ends at its width.
TEST_F(TEnergieausweisTest, AFullTextFieldEndsAtItsWidth)
{
    // Fills the field including its last byte, which leaves no terminating zero. A page that read
    // it as a plain C string would run on into the next field, and the cell would show more than
    // the 50 characters expected.
    std::memset(P->Beschreibung.Spalte1[2], 'x', sizeof P->Beschreibung.Spalte1[2]);
    std::memset(V->AusweisEingaben.WarmwasserText, 'w', sizeof V->AusweisEingaben.WarmwasserText);
    std::memset(V->Text31331[0], 'e', sizeof V->Text31331[0]);
    Zeichnen(&TDatenWindow::AusweisSeite1Zeichnen);
    EXPECT_EQ(Zelle(3, 3), std::string(50, 'x'));
    // The long text is drawn in several pieces here, so Zelle would see the first line only.
    EXPECT_EQ(Zellentexte(15, 18), " " + std::string(50, 'w')); // fitted into its cell, on lines of their own
    Zeichnen(&TDatenWindow::AusweisSeite2Zeichnen);
    EXPECT_EQ(Zelle(1, 41), " " + std::string(50, 'e'));
}

TEST_F(TEnergieausweisTest, PageTwoLimitsTicksAndEditionTexts)
{
    // Wohnhaus leaves these fields alone, so the sample project's values would otherwise decide
    // the ticks.
    V->SWZuPruefen = 0, V->SWNachweisart = 0, V->WBVerfahren = 0, V->Dichtheitsnachweis = 0;
    V->ZaRohrleitungen = 1;
    V->AusweisEingaben.AnlagenblaetterBeigefuegt = 1;
    image::SetField(V->AusweisEingaben.LueftungsartText, "Schachtl\xFC" "ftung");
    Zeichnen(&TDatenWindow::AusweisSeite2Zeichnen);
    EXPECT_EQ(Zelle(0, 1), "III. Weitere energiebezogene Merkmale");
    EXPECT_EQ(Zelle(3, 6), "0,55");
    EXPECT_EQ(Zelle(13, 6), "0,41");
    EXPECT_EQ(Zelle(5, 10), "1,23");
    EXPECT_TRUE(Kreuz(12, 10));
    // The value 1 of ZaRohrleitungen crosses this box; the case with 2 below expects it drawn but
    // empty.
    EXPECT_TRUE(Kreuz(0, 13));
    EXPECT_EQ(Zelle(0, 13), "          Die W\xE4rmeabgabe der W\xE4rme- und Warmwasserverteilungsleitungen wurde nach "
                            "Anlage 5 EnEV begrenzt.");
    // The leading blanks make room for the box that is drawn in the same cell.
    EXPECT_EQ(Zelle(10, 23), "          mit Nachweis nach Anlage 4 Nr. 2 EnEV");
    // This reference reads "Anhang" in both editions, unlike the two texts above, which change
    // from "Anlage" to "Anhang" in the older one.
    EXPECT_EQ(Zelle(14, 32), "          Anlagen nach Anhang 1 Nr. 2.9.2 ");
    // Window ventilation ticked, the other kind's text printed all the same.
    EXPECT_TRUE(Kreuz(0, 27));
    EXPECT_FALSE(Kreuz(14, 27));
    EXPECT_EQ(Zelle(15, 28), "Schachtl\xFC" "ftung");
    EXPECT_EQ(Zelle(10, 49), " . . . . . . . . . . . . . . . . . . . . . . . . . . . ");
    // Compared with the project's own telephone and fax fields, so the check does not depend on
    // what the sample project contains there.
    EXPECT_EQ(Zelle(0, 53), " Tel. " + std::string(P->Beschreibung.Spalte1[19]) + "  Fax " +
                                std::string(P->Beschreibung.Spalte1[20]));

    // As on page one, a case names just the cells and boxes it is about. For the summer proof, a
    // required one with kind 5 must leave all three boxes of row 31 empty; kind 3 crosses the
    // middle one and kind 2 the right one.
    struct Fall {
        const char* was;
        void (*setzen)(TProjekt&);
        std::vector<std::pair<std::pair<int, int>, std::string>> zellen;
        // Column and row of a box and whether it is crossed. An expected false still demands that
        // the box itself is there, because Kreuz checks this.
        std::vector<std::pair<std::pair<int, int>, bool>> kreuze;
    } faelle[] = {
        {"no limit", [](TProjekt& v) { v.HTStrichMax[0] = 0.0; }, {{{3, 6}, "keine Anforderung"}, {{13, 6}, "0,41"}}, {}},
        {"limit at the bound", [](TProjekt& v) { v.HTStrichMax[0] = 0.001; }, {{{3, 6}, "0,00"}}, {}},
        {"second result set", [](TProjekt& v) { v.Verfahrensindex = 1; }, {{{13, 6}, "0,39"}, {{5, 10}, "1,11"}}, {}},
        {"storage heating", [](TProjekt& v) { v.Sonderheizung = 5; }, {{{5, 10}, "1,23"}}, {}},
        {"heating kind 1", [](TProjekt& v) { v.Sonderheizung = 1; }, {{{5, 10}, "nicht berechnet"}}, {}},
        {"heating kind 4", [](TProjekt& v) { v.Sonderheizung = 4; }, {{{5, 10}, "nicht berechnet"}}, {}},
        {"heating kind 2 computed", [](TProjekt& v) { v.Sonderheizung = 2, v.AusweisEingaben.AnlagenwerteBerechnen = 1; },
         {{{5, 10}, "1,23"}}, {}},
        {"older edition", [](TProjekt& v) { v.EnEVAusgabe = 2; },
         {{{0, 13}, "          Die W\xE4rmeabgabe der W\xE4rme- und Warmwasserverteilungsleitungen wurde nach "
                    "Anhang 5 EnEV begrenzt."},
          {{10, 23}, "          mit Nachweis nach Anhang 4 Nr. 2 EnEV"},
          {{14, 32}, "          Anlagen nach Anhang 1 Nr. 2.9.2 "}},
         {}},
        {"pipes not met", [](TProjekt& v) { v.ZaRohrleitungen = 2; }, {}, {{{0, 13}, false}}},
        {"thermal bridges 3", [](TProjekt& v) { v.WBVerfahren = 3; }, {}, {{{0, 17}, false}, {{14, 17}, true}}},
        {"thermal bridges 4", [](TProjekt& v) { v.WBVerfahren = 4; }, {}, {{{14, 17}, true}, {{7, 17}, false}}},
        {"thermal bridges 1", [](TProjekt& v) { v.WBVerfahren = 1; }, {}, {{{0, 19}, true}, {{0, 17}, false}}},
        {"airtightness proven", [](TProjekt& v) { v.Dichtheitsnachweis = 1; }, {}, {{{0, 23}, false}, {{10, 23}, true}}},
        {"summer: required, not yet examined", [](TProjekt& v) { v.SWZuPruefen = 1, v.SWNachweisart = 5; }, {},
         {{{0, 31}, false}, {{7, 31}, false}, {{14, 31}, false}}},
        {"summer: cooling plants", [](TProjekt& v) { v.SWNachweisart = 2; }, {},
         {{{0, 31}, false}, {{7, 31}, false}, {{14, 31}, true}}},
        {"summer: required and led", [](TProjekt& v) { v.SWZuPruefen = 1, v.SWNachweisart = 3; }, {},
         {{{0, 31}, false}, {{7, 31}, true}, {{14, 31}, false}}},
        {"exemption attached alone", [](TProjekt& v) { v.Wert31785 = 1; }, {}, {{{12, 45}, true}, {{0, 45}, false}}},
        {"proofs attached alone", [](TProjekt& v) { v.Wert31481[0] = 1; }, {}, {{{12, 45}, false}, {{0, 45}, true}}},
        {"exception chosen", [](TProjekt& v) { v.Wert31481[1] = 1; }, {}, {{{7, 39}, true}, {{0, 39}, false}}},
    };
    for (const Fall& f : faelle) {
        // The entries pass from case to case here too, so the order of the table counts: the
        // heating kinds 1 and 4 expecting "nicht berechnet" stand before the case that switches
        // the computation of plant values on.
        const TAusweisEingaben e = V->AusweisEingaben;
        Wohnhaus();
        V->AusweisEingaben = e;
        // Clears what Wohnhaus does not touch. Without it a tick set by one case would still be
        // crossed in the next: "proofs attached alone" expects box 12/45 empty, which the case
        // before it has just crossed.
        V->SWZuPruefen = 0, V->SWNachweisart = 0, V->WBVerfahren = 0, V->Dichtheitsnachweis = 0, V->ZaRohrleitungen = 1;
        V->Wert31330 = V->Wert31481[0] = V->Wert31481[1] = V->Wert31633[0] = V->Wert31633[1] = V->Wert31785 = 0;
        f.setzen(*V);
        Zeichnen(&TDatenWindow::AusweisSeite2Zeichnen);
        for (const auto& [zelle, text] : f.zellen)
            EXPECT_EQ(Zelle(zelle.first, zelle.second), text) << f.was << " " << zelle.first << "/" << zelle.second;
        for (const auto& [zelle, an] : f.kreuze)
            EXPECT_EQ(Kreuz(zelle.first, zelle.second), an) << f.was << " " << zelle.first << "/" << zelle.second;
    }
}

TEST_F(TEnergieausweisTest, NotesKeepTheirBreaksAndInsertQP)
{
    // Returns a copy of the block text, so a text kept from one drawing does not change when the
    // next note is drawn.
    const auto text = [this](TAusweisSeite s) {
        Zeichnen(s);
        return W->Blocktext;
    };
    // Three decimals, to show that the value is rounded on insertion: 123.456 becomes 123,46.
    V->QPDoppelStrich[0] = 123.456;
    const std::string speicher = text(&TDatenWindow::AusweisHinweisSpeicherheizungZeichnen);
    EXPECT_NE(speicher.find("nach Anlage 1 Nr. 2.1.2"), std::string::npos);
    EXPECT_NE(speicher.find("Prim\xE4renergiefaktor 2,7 berechnete"), std::string::npos);
    const std::string ende = "betr\xE4gt 123,46 kWh/(m\xB2" "a).\n";
    // Stops before the subtraction below, which would wrap around to a huge position if the text
    // were shorter than the expected ending.
    ASSERT_GT(speicher.size(), ende.size());
    EXPECT_EQ(speicher.substr(speicher.size() - ende.size()), ende);
    // Edition value 2 changes both the reference, from "Anlage" to "Anhang", and the primary
    // energy factor, from 2,7 to 3,0.
    V->EnEVAusgabe = 2;
    const std::string alt = text(&TDatenWindow::AusweisHinweisSpeicherheizungZeichnen);
    EXPECT_NE(alt.find("nach Anhang 1 Nr. 2.1.2"), std::string::npos);
    EXPECT_NE(alt.find("Prim\xE4renergiefaktor 3,0 berechnete"), std::string::npos);
    // The number's placeholder must not be left standing in the printed text.
    EXPECT_EQ(alt.find("%3.2lf"), std::string::npos);

    // Only the beginning and the end of each note are compared, with their line breaks, since
    // these decide the spacing to the neighbouring blocks. The edition is still at 2 from above
    // while these notes are drawn.
    struct Fall {
        TAusweisSeite seite;
        const char* anfang;
        const char* ende;
    } faelle[] = {
        {&TDatenWindow::AusweisHinweisBedarfswerteZeichnen, "\n-Die angegebenen Werte", "Geb\xE4udeteile \xFC" "bertragbar.\n"},
        {&TDatenWindow::AusweisHinweisMonolithZeichnen, "\n-Da dieses Geb\xE4ude", "h\xF6her angesetzt.\n"},
        {&TDatenWindow::AusweisHinweisFreiwilligZeichnen, "\nDieser Energiebedarfsausweis wurde freiwillig",
         "aufgestellt!\n"},
        {&TDatenWindow::AusweisHinweisAnlagenZeichnen, "\n-Der Jahres-Prim\xE4renergiebedarf", "nicht begrenzt."},
        {&TDatenWindow::AusweisHinweisAufstellungZeichnen, "\n-Dieser Energiebedarfsausweis", "\xFC" "berschritten wird."},
        {&TDatenWindow::AusweisHinweisAnlassZeichnen, "\nDieser Energiebedarfsausweis wurde anl\xE4sslich",
         "betroffen:\n"},
        {&TDatenWindow::WaermebedarfsausweisHinweisZeichnen, "Die Angaben des Transmissionsw\xE4rmeverlusts",
         "Berechnungen sind. "},
    };
    for (const Fall& f : faelle) {
        const std::string t = text(f.seite);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the text.
        EXPECT_EQ(t.rfind(f.anfang, 0), 0u) << t;
        ASSERT_GE(t.size(), std::strlen(f.ende));
        EXPECT_EQ(t.substr(t.size() - std::strlen(f.ende)), f.ende) << t;
    }
}

TEST_F(TEnergieausweisTest, TheKfWConfirmationDecidesInTwoSteps)
{
    const auto text = [this] {
        Zeichnen(&TDatenWindow::AusweisKfWBestaetigungZeichnen);
        return W->Blocktext;
    };
    const auto hat = [](const std::string& t, const std::string& teil) { return t.find(teil) != std::string::npos; };
    // Every confirmation closes with the same signature line, whatever the verdict, so the ending
    // is checked once for all cases.
    const std::string schluss = "\n\n\n Datum und Unterschrift:      " + std::string(178, '.') + " \n ";
    // The verdict joins two tests, both on values rounded to two decimals. 60.004 counts as 60,00
    // and passes, 60.006 as 60,01 and fails. With the limit 0.55, 30 % less is 0.385: 0.38 passes,
    // but 0.386 counts as 0.39 and fails. For KfW 40, 45 % less is 0.3025, which lies between the
    // 0.30 and 0.31 of the heating kind 3 cases.
    struct Fall {
        const char* was;
        void (*setzen)(TProjekt&);
        // Parts the text must contain and parts it must not. Excluding "NICHT" is what proves a
        // positive verdict, because "sind erf\xFCllt" alone could stand beside a refused partial
        // result.
        std::vector<std::string> hat, ohne;
    } faelle[] = {
        {"KfW 60 at 60.004", [](TProjekt& v) { v.Wert31786 = 1, v.QPDoppelStrich[0] = 60.004, v.HTStrich[0] = 0.38; },
         {"nicht mehr als 60 kWh", "gleichzeitig um mindestens 30 %", "Die KfW-Anforderungen sind erf\xFCllt."}, {"NICHT"}},
        {"KfW 60 at 60.006", [](TProjekt& v) { v.Wert31786 = 1, v.QPDoppelStrich[0] = 60.006, v.HTStrich[0] = 0.38; },
         {"MEHR als 60 kWh", "liegt um mindestens 30 %", "Die KfW-Anforderungen sind NICHT erf\xFCllt."}, {}},
        // 0.7 x 0.5551 = 0.38857 lies below 0.389, but 0.7 x 0.56 = 0.392 does not lie below 0.39.
        {"KfW 60, H'T passing on the rounded values",
         [](TProjekt& v) { v.Wert31786 = 1, v.QPDoppelStrich[0] = 50.0, v.HTStrichMax[0] = 0.5551, v.HTStrich[0] = 0.389; },
         {"sind erf\xFCllt."}, {"NICHT"}},
        {"KfW 60, H'T above", [](TProjekt& v) { v.Wert31786 = 1, v.QPDoppelStrich[0] = 50.0, v.HTStrich[0] = 0.386; },
         {"nicht mehr als 60 kWh", "NICHT um mindestens 30 %", "sind NICHT erf\xFCllt."}, {}},
        // Aiming at Energiesparhaus 60 already, H'T is tested against the permitted maximum;
        // the printed share stays "30".
        {"KfW 60 with standard 2", [](TProjekt& v) { v.Wert31786 = 1, v.Zusatzanforderung = 2.0, v.QPDoppelStrich[0] = 50.0, v.HTStrich[0] = 0.54; },
         {"um mindestens 30 %", "sind erf\xFCllt."}, {"NICHT"}},
        {"KfW 60 with standard 2, existing building",
         [](TProjekt& v) { v.Wert31786 = 1, v.Zusatzanforderung = 2.0, v.Bestandsgebaeude = 1, v.QPDoppelStrich[0] = 50.0, v.HTStrich[0] = 0.54; },
         {"NICHT um mindestens 30 %"}, {}},
        {"KfW 40 with standard 2",
         [](TProjekt& v) { v.Wert31786 = 2, v.Zusatzanforderung = 2.0, v.QPDoppelStrich[0] = 39.0, v.HTStrich[0] = 0.69; },
         {"KfW-Energiesparhauses 40", "um mindestens 45 %", "sind erf\xFCllt."}, {"NICHT"}},
        // A Q_P'' not computed (a plant table missing) is never confirmed as met.
        {"KfW 60, Q_P'' not computed",
         [](TProjekt& v) { v.Wert31786 = 1, v.QPDoppelStrich[0] = std::nan(""), v.HTStrich[0] = 0.38; },
         {"kann nicht ermittelt werden."}, {"erf\xFCllt."}},
        {"renovation, Q_P'' not computed",
         [](TProjekt& v) { v.Wert31786 = 3, v.Bestandsgebaeude = 1, v.BestandMassnahme = 2, v.QPDoppelStrich[0] = std::nan(""); },
         {"k\xF6nnen nicht ermittelt werden.", "sind NICHT erf\xFCllt."}, {"sind erf\xFCllt."}},
        {"KfW 40, heating kind 3, H'T confirmed",
         [](TProjekt& v) { v.Wert31786 = 2, v.Sonderheizung = 3, v.QPDoppelStrich[0] = 99.0, v.HTStrich[0] = 0.30; },
         {"kann nicht ermittelt werden. Es wird best\xE4tigt", "um mindestens 45 %"}, {"KfW-Anforderungen", "NICHT"}},
        {"KfW 40, heating kind 3, H'T not confirmed",
         [](TProjekt& v) { v.Wert31786 = 2, v.Sonderheizung = 3, v.HTStrich[0] = 0.31; },
         {"Es wird NICHT best\xE4tigt", "Die KfW-Anforderungen sind NICHT erf\xFCllt."}, {}},
        {"renovation, proof kind 7",
         [](TProjekt& v) {
             // Heating kind 1 has no Q_P'' requirement here, so H'T alone decides: 0,41 against
             // the printed limit of 0,50.
             v.Wert31786 = 3, v.Bestandsgebaeude = 1, v.BestandMassnahme = 0, v.AVePruefung = 1, v.EnEVAusgabe = 2,
             v.Sonderheizung = 1, v.SanierungMinus = 1, v.SanierungMinusStufe = 1, v.QPDoppelStrichMax[0] = 140.0,
             v.HTStrichMax[0] = 0.70;
         },
         {"nach EnEV minus 50%\n\n", "EnEV minus 50% f\xFCr den Prim\xE4renergiebedarf QP'': keine Anforderung\n",
          "H'T: 0,50 W/m\xB2K\n\n", "0,41 W/m\xB2K <= 0,50 W/m\xB2K\nAnforderung erf\xFCllt!", "sind erf\xFCllt."},
         {"NICHT"}},
        {"renovation to new-building level",
         [](TProjekt& v) { v.Wert31786 = 3, v.Bestandsgebaeude = 1, v.BestandMassnahme = 2, v.QPDoppelStrich[0] = 110.504; },
         {"QP'': 110,50 kWh/m\xB2\n", "110,50 kWh/m\xB2 <= 110,50 kWh/m\xB2\nAnforderung erf\xFCllt!"}, {"NICHT", "minus"}},
        // The renovation takes heating kinds 1 to 4 as without plant values even when they are computed.
        {"renovation, heating kind 2",
         [](TProjekt& v) {
             // H'T is raised above its limit of 0.55, so the part that can be judged fails while
             // Q_P'' cannot be determined; together the verdict must be negative.
             v.Wert31786 = 3, v.Bestandsgebaeude = 1, v.BestandMassnahme = 2, v.Sonderheizung = 2, v.HTStrich[0] = 0.60;
             v.AusweisEingaben.AnlagenwerteBerechnen = 1;
         },
         {"keine Anforderung\n", "k\xF6nnen nicht ermittelt werden.", "0,60 W/m\xB2K > 0,55 W/m\xB2K", "sind NICHT erf\xFCllt."}, {}},
    };
    for (const Fall& f : faelle) {
        // Resets the entries as well, unlike the loops of the page tests, so the computed plant
        // values of one case do not reach the next.
        Wohnhaus();
        f.setzen(*V);
        const std::string t = text();
        for (const auto& teil : f.hat) EXPECT_TRUE(hat(t, teil)) << f.was << ": " << teil << "\n" << t;
        for (const auto& teil : f.ohne) EXPECT_FALSE(hat(t, teil)) << f.was << ": " << teil << "\n" << t;
        EXPECT_EQ(t.substr(t.size() - schluss.size()), schluss) << f.was;
    }
    // A KfW proof beyond the three known ones has no limits: no text.
    Wohnhaus();
    // The proof kinds 1 to 3 are covered by the cases above; with 4 not even the signature line
    // may appear.
    V->Wert31786 = 4;
    EXPECT_EQ(text(), "");
}

TEST_F(TEnergieausweisTest, HeatDemandPageAndTheProofRowsOfBothPages)
{
    image::SetField(V->Text363, "");
    // The decimals are dropped from 10000 on: 9999.9 still prints two, 10000 none. The ratio is
    // 350 / 9999.9 and 350 / 10000, both about 0.035 and printed as 0,04; without a volume it is a
    // dash.
    struct Fall {
        double ve;
        const char* volumen;
        const char* verhaeltnis;
    } faelle[] = {{0.0, " 0,00 m\xB3  ", " - "}, {9999.9, " 9.999,90 m\xB3  ", " 0,04 1/m "}, {10000.0, " 10.000 m\xB3  ", " 0,04 1/m "}};
    for (const Fall& f : faelle) {
        V->V_e = f.ve;
        Zeichnen(&TDatenWindow::WaermebedarfsausweisSeite1Zeichnen);
        EXPECT_EQ(Zelle(5, 14), f.volumen);
        EXPECT_EQ(Zelle(12, 13), f.verhaeltnis);
    }
    EXPECT_EQ(Zelle(12, 3), " ");
    EXPECT_EQ(Zelle(5, 12), " 350,00 m\xB2  ");
    EXPECT_EQ(Zelle(0, 16), " II. Transmissionsw\xE4rmeverlust");
    EXPECT_EQ(Zelle(3, 19), "0,55");
    EXPECT_EQ(Zelle(0, 22), " Hinweis:");

    // One fixture: rows 4 to 19 of the proofs page draw what rows 38 to 53 of page 2 draw,
    // each relative to its own row.
    V->Wert31330 = 1, V->Wert31633[1] = 1, V->Wert31481[1] = 0, V->Wert31785 = 1;
    // Entries in these rows make the comparison below cover filled cells as well as the fixed form
    // text.
    image::SetField(V->Text31331[0], "Lichtkuppeln");
    image::SetField(V->Text31635[2], "Denkmalschutz");
    // Lists the texts and lines that start within 16 rows from the given one, with x as drawn and
    // y counted from the first row. Rows at different heights on two pages thus give equal lists
    // if they are drawn alike.
    const auto relativ = [this](TAusweisSeite s, int von) {
        Zeichnen(s);
        // Read after the drawing, because each page sets its own row lines.
        const int y0 = W->ZeileY[static_cast<size_t>(von)], y1 = W->ZeileY[static_cast<size_t>(von + 16)];
        std::vector<std::string> z;
        for (const auto& r : Dc->Records()) {
            if (r.Prim.Kind == TKind::Text && r.Prim.Text.Reference.y >= y0 && r.Prim.Text.Reference.y < y1)
                z.push_back("T " + std::to_string(r.Prim.Text.Reference.x) + " " +
                            std::to_string(r.Prim.Text.Reference.y - y0) + " " + r.Prim.Text.Raw);
            // The start point alone decides whether a line belongs to the range; its end may lie
            // outside. The letter in front keeps lines and texts apart in the comparison.
            if (r.Prim.Kind == TKind::LineTo && r.Prim.Points[0].y >= y0 && r.Prim.Points[0].y < y1)
                z.push_back("L " + std::to_string(r.Prim.Points[0].x) + " " + std::to_string(r.Prim.Points[0].y - y0) +
                            " " + std::to_string(r.Prim.Points[1].x) + " " + std::to_string(r.Prim.Points[1].y - y0));
        }
        return z;
    };
    const auto seite2 = relativ(&TDatenWindow::AusweisSeite2Zeichnen, 38);
    const auto nachweise = relativ(&TDatenWindow::AusweisEinzelnachweiseZeichnen, 4);
    // Compares content, number and drawing order at once.
    EXPECT_EQ(seite2, nachweise);
    // Two empty lists would be equal as well, so a minimum size shows that the range was really
    // drawn.
    EXPECT_GT(nachweise.size(), 40u);
    // From here on the cells and boxes are those of the proofs page, which was drawn last. Its
    // rows lie 34 above their counterparts on page two: box 12/11 is 12/45 there.
    EXPECT_EQ(Zelle(1, 7), " Lichtkuppeln");
    EXPECT_EQ(Zelle(15, 9), " Denkmalschutz");
    EXPECT_EQ(Zelle(0, 1), " III. Weitere energiebezogene Merkmale");
    EXPECT_TRUE(Kreuz(0, 5));
    EXPECT_FALSE(Kreuz(7, 5));
    EXPECT_TRUE(Kreuz(14, 5));
    EXPECT_TRUE(Kreuz(12, 11));
    EXPECT_FALSE(Kreuz(0, 11));
}

// Which blocks each certificate has, by the variant.
TEST_F(TEnergieausweisTest, ThePageListsFollowTheCertificateKind)
{
    // Compares whole names, so a page function whose name merely contains the one sought does not
    // count.
    const auto hat = [](const std::vector<std::string>& n, const char* f) {
        return std::find(n.begin(), n.end(), f) != n.end();
    };
    V->Ausweisschalter2 = 0;
    // The lists below mean something only for this kind of certificate, so a wrong kind ends the
    // test here instead of giving a row of misleading failures.
    ASSERT_EQ(WelcherEnergiebedarfsausweis(*V), 3);
    auto n = Seitenfunktionen();
    EXPECT_TRUE(hat(n, "EnergiebedarfsausweisTitelZeichnen"));
    EXPECT_TRUE(hat(n, "AusweisSeite1Zeichnen"));
    EXPECT_TRUE(hat(n, "AusweisHinweisBedarfswerteZeichnen"));
    EXPECT_TRUE(hat(n, "AusweisSeite2Zeichnen"));
    EXPECT_FALSE(hat(n, "AusweisHinweisFreiwilligZeichnen"));
    EXPECT_FALSE(hat(n, "AusweisKfWBestaetigungZeichnen"));
    EXPECT_FALSE(hat(n, "WaermebedarfsausweisSeite1Zeichnen"));
    // The confirmation page belongs to the proof kinds up to 3. For 4 the page is left out of the
    // list, in line with the empty text its page function gives.
    for (int kfw : {1, 3, 4}) {
        V->Wert31786 = static_cast<int16_t>(kfw);
        EXPECT_EQ(hat(Seitenfunktionen(), "AusweisKfWBestaetigungZeichnen"), kfw <= 3) << kfw;
    }
    // Another use than residential drops the confirmation even though a proof is chosen.
    V->Nutzung = 1, V->Wert31786 = 1;
    EXPECT_FALSE(hat(Seitenfunktionen(), "AusweisKfWBestaetigungZeichnen"));

    // Kind 0, issued voluntarily for an existing building.
    Wohnhaus();
    // An existing building without a measure and without the extra check leads to kind 0, where
    // the note on voluntary issue joins the list.
    V->Bestandsgebaeude = 1, V->BestandMassnahme = 0, V->AVePruefung = 0;
    ASSERT_EQ(WelcherEnergiebedarfsausweis(*V), 0);
    EXPECT_TRUE(hat(Seitenfunktionen(), "AusweisHinweisFreiwilligZeichnen"));

    // Kind 4, the heat demand certificate of a building with low inside temperatures.
    Wohnhaus();
    V->Gebaeudetyp = 1;
    ASSERT_EQ(WelcherEnergiebedarfsausweis(*V), 4);
    n = Seitenfunktionen();
    const std::vector<std::string> waerme = {"WaermebedarfsausweisTitelZeichnen", "WaermebedarfsausweisSeite1Zeichnen",
                                             "WaermebedarfsausweisHinweisZeichnen", "AusweisEinzelnachweiseZeichnen"};
    // Keeps the certificate's own blocks and passes over others on the sheet. Both spellings are
    // needed: the word stands in lower case inside "Waermebedarfsausweis..." and with a capital in
    // "AusweisEinzelnachweise...". The comparison then also fixes their order.
    std::vector<std::string> eigene;
    for (const auto& f : n)
        if (f.find("ausweis") != std::string::npos || f.find("Ausweis") != std::string::npos) eigene.push_back(f);
    EXPECT_EQ(eigene, waerme);
}

// The sample project's two certificates as reviewed once, as pictures and as PDFs.
TEST_F(TEnergieausweisTest, BothCertificatesDrawAsReviewed)
{
    image::SetField(V->AusweisEingaben.BeheizungText, "Gas-Brennwertkessel");
    image::SetField(V->AusweisEingaben.WarmwasserText, "zentral");
    image::SetField(V->AusweisEingaben.ErneuerbareText, "Solarkollektoren");
    V->AusweisEingaben.ErneuerbareAnteil = 8.0;
    V->AusweisEingaben.AnlagenblaetterBeigefuegt = 1;
    V->Wert31330 = 1;
    image::SetField(V->Text31331[0], "Lichtkuppeln");
    for (bool waerme : {false, true}) {
        SCOPED_TRACE(waerme);
        // Building type 1 turns the sheet into the heat demand certificate; the KfW proof is
        // chosen only for the energy certificate, which brings its confirmation page into the
        // pictures.
        V->Gebaeudetyp = waerme ? 1 : 0;
        V->Wert31786 = waerme ? 0 : 1;
        const std::string name = waerme ? "waermebedarfsausweis" : "energiebedarfsausweis";
        // Collecting and breaking come first, since the page count read below depends on them, and
        // it has to be done again for each certificate.
        W->BloeckeErfassen();
        W->SeitenUmbrechen();
        ASSERT_GE(W->Text->Seitenanzahl, waerme ? 1 : 2);
        std::string protokoll;
        for (int seite = 0; seite < W->Text->Seitenanzahl; ++seite) {
            // A device of its own for each page, so that the log written below holds that page's
            // records alone.
            TRecordingDC dc(TSize(891, 1260));
            // Paint draws the page chosen here, for the log and for the picture alike.
            W->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            W->Paint(dc, false, r);
            protokoll += "page " + std::to_string(seite + 1) + "\n" + blatttest::Seitenprotokoll(dc);
            QImage bild(891, 1260, QImage::Format_RGB32);
            // A new QImage has undefined contents, so without the fill the background of the
            // picture would be random.
            bild.fill(Qt::white);
            {
                // The inner block ends the device context before the picture is saved.
                TDC bilddc(bild);
                W->Paint(bilddc, false, r);
            }
            ASSERT_TRUE(bild.save(QString::fromStdString(name + "_" + std::to_string(seite + 1) + ".png")));
        }
        // The pages of one certificate are compared as a single log; the "page" lines in it show
        // where each begins.
        blatttest::MitGoldvergleich(name + ".log", protokoll);
        // The loop leaves the last page chosen; printing starts from the first again.
        W->Text->SichtbareSeite = 0;
        TPrinter drucker;
        TBauphysPrintout ausdruck(&drucker, "Ausweis", W, true);
        ASSERT_TRUE(drucker.PrintToPdf(ausdruck, name + ".pdf"));
        // The printout must break into as many pages as the sheet on the screen.
        EXPECT_EQ(drucker.PagesPrinted(), W->Text->Seitenanzahl);
        // The check returns its findings as a list, so comparing with an empty one prints them
        // when the test fails.
        EXPECT_EQ(PdfZahlbefunde(QString::fromStdString(name + ".pdf")), std::vector<std::string>{});
    }
}

} // namespace

namespace {

// The main menu's certificate command opens the data wizard; what the user enters there is
// in the variant, on the sheet, and after saving and reopening the project.
TEST_F(TEnergieausweisTest, TheWizardsEntriesSurviveSavingAndReopening)
{
    using namespace guidesteps;
    // Sets the wizard that the menu command will open.
    EBAusweisAssistent() = EBAusweisWizard;
    // Kept for finding the same variant again in the reopened project.
    const int16_t nummer = V->Nummer;
    // Set inside the dialog handler. If the wizard never opened, the handler would not run and its
    // expectations would be skipped without a failure, so the flag is asserted after the command.
    bool gesehen = false;
    // The handler is registered before the command is sent, since it has to be in place when the
    // dialog comes up.
    Dialoge->Dialog([&](TWindow& w) {
        gesehen = true;
        EXPECT_EQ(w.GetCaption(), "Energiebedarfsausweis");
        EXPECT_TRUE(RenderToPng(w, "ebausweis_assistent.png"));
        // The leading blank is intended: it must come back unchanged, both from the variant and
        // from the file.
        w.SetDlgItemText(IDC_EB_BEHEIZUNG, " Gas-Brennwertkessel");
        w.SetDlgItemText(IDC_EB_WARMWASSER, "zentral \xFC" "ber Speicher");
        // Entered with a decimal comma and expected as the number 12.5.
        w.SetDlgItemText(IDC_EB_ANTEIL, "12,5");
        w.CheckDlgButton(IDC_EB_WOHNFLAECHE_JA, BF_CHECKED);
        w.SetDlgItemText(IDC_EB_WOHNFLAECHE, "145,5");
        w.CheckDlgButton(IDC_EB_BEIGEFUEGT + 2, BF_CHECKED);
        // The button chosen before is cleared by hand, then the third is set; its offset of 2 is
        // the value expected in Lueftungsart.
        w.CheckDlgButton(IDC_EB_LUEFTUNG, BF_UNCHECKED);
        w.CheckDlgButton(IDC_EB_LUEFTUNG + 2, BF_CHECKED);
        w.SetDlgItemText(IDC_EB_LUEFTUNG_TEXT, "Schachtl\xFC" "ftung");
        // The position in the list is the value stored, 2. If the box were missing, the choice
        // would be skipped and the check of Wert31786 would fail, as Wohnhaus has set it to 0.
        if (auto* c = dynamic_cast<TComboBox*>(w.ChildWithId(IDC_EB_KFW))) c->SetSelIndex(2);
        // The offset 20 leads to the second group of proofs: the tick arrives in Wert31633[1] and
        // the text below in Text31635[0].
        w.CheckDlgButton(IDC_EB_NACHWEIS + 20, BF_CHECKED);
        w.SetDlgItemText(IDC_EB_NACHWEIS_TEXT + 20, "Denkmalschutz");
        w.CheckDlgButton(IDC_EB_BESCHEIDE_BEIGEFUEGT2, BF_CHECKED);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(Befehl(CM_ENERGIEBEDARFSAUSWEIS));
    ProcessPendingEvents();
    // On failure the texts of the message boxes are printed, which may show why the wizard did not
    // appear.
    ASSERT_TRUE(gesehen) << ::testing::PrintToString(BoxTexte());
    // One set of checks for both places, the variant in memory and the one read back, so the two
    // cannot drift apart.
    const auto pruefen = [](const TProjekt& v) {
        const TAusweisEingaben& e = v.AusweisEingaben;
        EXPECT_STREQ(e.BeheizungText, " Gas-Brennwertkessel");
        EXPECT_STREQ(e.WarmwasserText, "zentral \xFC" "ber Speicher");
        EXPECT_DOUBLE_EQ(e.ErneuerbareAnteil, 12.5);
        EXPECT_EQ(e.WohnflaecheAngegeben, 1);
        EXPECT_DOUBLE_EQ(e.Wohnflaeche, 145.5);
        EXPECT_EQ(e.MessprotokollBeigefuegt, 1);
        EXPECT_EQ(e.AnlagenblaetterBeigefuegt, 0);
        EXPECT_EQ(e.Lueftungsart, 2);
        EXPECT_STREQ(e.LueftungsartText, "Schachtl\xFC" "ftung");
        EXPECT_EQ(v.Wert31786, 2);
        EXPECT_EQ(v.Wert31633[1], 1);
        EXPECT_STREQ(v.Text31635[0], "Denkmalschutz");
        EXPECT_EQ(v.Wert31785, 1);
    };
    pruefen(*V);
    ASSERT_TRUE(Fensterverzeichnis().Energiebedarfsausweis.Offen);

    ASSERT_EQ(P->Speichern(), DateiGeschrieben);
    // A second project object, so the values can come from the file alone and not from the memory
    // of the first. The variant found in it is valid only as long as this object lives.
    TGesamtProjekt wieder;
    ASSERT_EQ(wieder.Oeffnen(P->Pfad()), DateiGelesen);
    const TProjekt* w = wieder.AllgProjektAuswaehlen(nummer);
    ASSERT_NE(w, nullptr);
    pruefen(*w);

    // Cancelled, the wizard changes nothing.
    Dialoge->Dialog([](TWindow& w) {
        // A different text than before, so that an entry taken over in spite of the cancelling
        // would show.
        w.SetDlgItemText(IDC_EB_BEHEIZUNG, "anders");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    ASSERT_TRUE(Befehl(CM_ENERGIEBEDARFSAUSWEIS));
    ProcessPendingEvents();
    // Still the text of the first run, with its leading blank.
    EXPECT_STREQ(V->AusweisEingaben.BeheizungText, " Gas-Brennwertkessel");
}

} // namespace
