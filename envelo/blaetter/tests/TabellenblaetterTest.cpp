// The long tables on the recording device: the component overview and the envelope data
// sheet over their page parts (heads repeated, sum rows, totals on the table's last page),
// the requirement tables of the component procedure with their notes, the area and volume
// take-offs and the mass determination; the sample project's envelope sheet and overview
// against their golden page logs, and a page of each table rendered to PNG and PDF.

#include "Zellentext.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/Zeilenaufteilung.h"
#include "shell/TProgrammDatenblaetter.h"

#include "balance/TEnergiebilanz.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/RecordingBackend.h"
#include "model/TBaustoffSumme.h"
#include "model/TDimVolumen.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "owl/TMDI.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "records/TTextString.h"
#include "support/Projektbau.h"
#include "toolbelt/QVRSprintf.h"

#include <QImage>
#include <QPdfWriter>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdi::TKind;
namespace pb = projektbau;

// Fixture for the sheet tests. SetUp opens an envelope sheet and keeps it in W with its variant in
// V; Leeren and Waende build a small model; Teile splits its rows into page parts; Seite lays out
// and draws one part into a recording; Zelle and ZeileMit then read the recorded texts back by row
// and column. W and V are plain pointers that the fixture does not delete.
class TTabellenblaetterTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a frame that may not exist.
        if (HasFatalFailure()) return;
        // The cast gives null for a window of another class, which the assertion turns into a
        // clear failure before W is used.
        W = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattHuellflaechen));
        ASSERT_NE(W, nullptr);
        V = W->Projekt->AktVariante;
        ASSERT_NE(V, nullptr);
        // The expected texts depend on these characters: the point groups thousands and the comma
        // marks decimals, as in "99.999,99".
        SetSPRINTFCharacters('.', ',');
    }
    // The variant without facades, types and placements.
    void Leeren()
    {
        // Placements go first, then the types, then the facades: windows are built on a wall, a
        // type and a facade, and walls on a type and a facade, so nothing outlasts what it was
        // built on.
        V->PFensterListe.Flush(1);
        V->PBauteile.Flush(1);
        V->RFensterListe.Flush(1);
        V->RBauteile.Flush(1);
        V->Fassaden.Flush(1);
        V->TypNummern.Flush();
        // The monthly balance's results, none yet.
        V->Tabellenverfahren = 0;
        V->Verfahrensindex = 0;
        // Slot 12 is the one the glazed annex test fills with its reference value, Q_S_genutzt[12]
        // = 2000, before it checks a percentage.
        V->Jahreswertindex = 12;
        // The total rows print these stored sums and do not add up the rows they show, so a test
        // that checks a total sets them by hand after Waende.
        V->Bauteilflaeche = V->Fensterflaeche = 0.0;
        V->H_T[0] = V->H_T[1] = 0.0;
    }
    // n outer walls of 10 m2 on a new facade, of one new type.
    TFassade& Waende(int n, const char* fassade = "Sued", TRBauteil* typ = nullptr)
    {
        // Names restart at W0 on every call, so two facades can both hold a W0. Without typ, each
        // call also makes another type named "Wand", which gives the view by constructions one
        // group per call. A type that is passed in gets its k_Wert overwritten too.
        TFassade& f = pb::Fassade(*V, fassade, FassadeAussenluft, 0, 90.0, true);
        TRBauteil& t = typ ? *typ : pb::Bauteil(*V, "Wand", BauteilartAussenwand, 0, 0.13, {});
        t.k_Wert = 0.3;
        for (int i = 0; i < n; ++i) {
            TPBauteil& p = pb::Platzieren(*V, t, f, ("W" + std::to_string(i)).c_str(), 10.0);
            // 3.0 is the U-value 0.3 times 10 m2, entered for both calculation cases; three walls
            // therefore add up to the 9.0 that the overview test sets as its total.
            p.H_T[0] = p.H_T[1] = 3.0;
        }
        return f;
    }
    // A block at the top of the shown page (or of another page) in the page group.
    void Block(int gruppe, bool gezeigt = true)
    {
        // A fixed row height of 19 lets the tests state block heights as a number of rows times
        // 19.
        W->Text->Tabellenzeilenhoehe = 19;
        W->AktBlock = TBlock();
        W->AktBlock.Seitengruppe = gruppe;
        // The block starts with no height, top and bottom both 40 below the print area's top edge,
        // so the height found after a page function is what that function added.
        W->AktBlock.Rechteck = W->AktBlock.Inhalt =
            TRect(W->Druckbereich.left + 10, W->Druckbereich.top + 40, W->Druckbereich.right - 10, W->Druckbereich.top + 40);
        // SichtbareSeite counts from 0 and a block's Seite from 1: with visible page 0 the block
        // lies on page 1 when shown and on page 2 when not.
        W->AktBlock.Seite = W->Text->SichtbareSeite + (gezeigt ? 1 : 2);
    }
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        // Raw keeps the single-byte characters the expected strings are written in, such as \xFC;
        // the golden logs use the UTF-8 form of the same text.
        std::vector<std::string> t;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) t.push_back(x.Prim.Text.Raw);
        return t;
    }
    static int Anzahl(const TRecordingDC& dc, const std::string& text)
    {
        // Whole strings are compared, padding blanks included, so " Wand" and "Wand" count as
        // different texts.
        const auto t = Texte(dc);
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }
    // The text drawn in the cell of the row and column, "" when none.
    std::string Zelle(const TRecordingDC& dc, int zeile, int spalte) const
    {
        // The cell comes from the layout W holds at the time of the call, not from the recording.
        // Read a recording before another table is laid out, or rows and columns no longer fit its
        // texts. A text counts when its rectangle starts at the cell's top edge and lies in the
        // cell; the first such record wins. An empty result can mean a blank cell or a row that
        // was not drawn.
        const TRect z = W->ZelleAn(zeile, spalte);
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText && x.Prim.Text.DrawTextRect.top == z.top &&
                InDerZelle(x.Prim.Text.DrawTextRect, z))
                return x.Prim.Text.Raw;
        return "";
    }
    // The row whose column 1 (0-based) shows the text, -1 when none.
    int ZeileMit(const TRecordingDC& dc, int spalte, const std::string& text) const
    {
        // Searches from the top and stops at the first exact match, so a text that occurs in
        // several rows gives the uppermost one. Searching for "" would find the first cell without
        // text.
        for (int r = 0; r < TDatenWindow::MaxZeilen; ++r)
            if (Zelle(dc, r, spalte) == text) return r;
        return -1;
    }
    // Measure pass, then draw pass, of a page function of five values.
    int Seite(TRecordingDC& dc, int gruppe, TDatenWindow::TSeiteFuenf seite, const TZeilenabschnitt& s, int kopf)
    {
        // The first pass, last argument 0, measures and the second, last argument 1, draws. Each
        // needs a fresh block, since a pass lets the block grow and the second would otherwise
        // start with the height of the first. The row count passed on is that of the part plus
        // kopf, the extra rows the table needs, such as head and totals.
        Block(gruppe);
        (W->*seite)(dc, s.ErstesObjekt, s.EndObjekt, s.ErsteZeile, s.EndZeile, s.Zeilen + kopf, 0);
        const int hoehe = W->AktBlock.Hoehe;
        // Drops whatever the measuring pass recorded, so the tests see the output of the drawing
        // pass alone.
        dc.Clear();
        Block(gruppe);
        (W->*seite)(dc, s.ErstesObjekt, s.EndObjekt, s.ErsteZeile, s.EndZeile, s.Zeilen + kopf, 1);
        return hoehe;
    }
    std::vector<TZeilenabschnitt> Teile(const std::vector<int>& zeilen, int h, int o) const
    {
        // Parts that have nothing to print are left out, so a table without rows gives an empty
        // list. The split uses the sheet's real print height, which is why tests with long tables
        // ask for at least two parts and not for an exact number.
        std::vector<TZeilenabschnitt> r;
        for (const auto& s : ZeilenAufteilen(zeilen, h, o, 2, W->Druckhoehe, TLogoAngaben{}))
            if (s.Ausgeben()) r.push_back(s);
        return r;
    }
    // The sheet under test; tests that open a further sheet keep it in a local pointer.
    TDatenWindow* W = nullptr;
    // The variant W shows. Changes made here take effect the next time a page function runs.
    TProjekt* V = nullptr;
};

// The blanks belong to the text, as cells are compared exactly. The area take-off writes its sum
// with a trailing blank as well, "  Summe ", so this constant does not match there.
const std::string Summe = "  Summe";

// --- component overview ---

TEST_F(TTabellenblaetterTest, TheOverviewListsEveryPlacementWithItsGroupsSumAndTheTotalRow)
{
    Leeren();
    Waende(3);
    // Three walls of 10 m2 give 30.0 and three times 3.0 W/K give 9.0; with no windows the walls
    // make up 100,0 percent in both columns.
    V->Bauteilflaeche = 30.0;
    V->Fensterflaeche = 0.0;
    V->H_T[0] = 9.0;
    const auto teile = Teile({3}, 3, 1);
    ASSERT_EQ(teile.size(), 1u);
    TRecordingDC dc;
    const int hoehe = Seite(dc, 7, &TDatenWindow::BauteiluebersichtHuellflaechenZeichnen, teile[0], 5);
    // 3 head rows, 3 placements, the sum row, 2 total rows and the grid's closing row.
    EXPECT_EQ(hoehe, (3 + 3 + 1 + 2 + 1) * 19);
    EXPECT_EQ(Zelle(dc, 0, 0), "Bauteil");
    EXPECT_EQ(Zelle(dc, 1, 4), " DIN 4108 ");
    EXPECT_EQ(Zelle(dc, 2, 9), " [m\xB2] ");
    for (int r = 3; r <= 5; ++r) {
        // Each drawn row stores the key of the object it shows. Rows 0 to 2 are the head, so the
        // three placements have keys in rows 3 to 5.
        EXPECT_EQ(W->Zeilenobjekt[static_cast<size_t>(r)].Typ, BauteilartAussenwand) << r;
        EXPECT_EQ(Zelle(dc, r, 7), "0,300 ") << r;
    }
    EXPECT_EQ(Zelle(dc, 3, 2), " W0");
    // The key (-5, -5) stands for a row that belongs to no placement, here the facade's sum.
    EXPECT_EQ(W->Zeilenobjekt[6], TTypNummer(-5, -5)); // the sum row
    EXPECT_EQ(Zelle(dc, 6, 2), " Sued");
    EXPECT_EQ(Zelle(dc, 7, 1), Summe);
    EXPECT_EQ(Zelle(dc, 7, 9), "30,00  ");
    EXPECT_EQ(Zelle(dc, 7, 10), " 100,0 ");
    EXPECT_EQ(Zelle(dc, 7, 11), "9,00  ");
    EXPECT_EQ(Zelle(dc, 7, 12), " 100,0 ");
    // On another page: laid out, nothing drawn.
    TRecordingDC anders;
    // The block is put on the page after the visible one. Its height must still match the drawn
    // one, although the recording stays empty.
    Block(7, false);
    W->BauteiluebersichtHuellflaechenZeichnen(anders, 0, 1, 0, 3, teile[0].Zeilen + 5, 1);
    EXPECT_TRUE(anders.Records().empty());
    EXPECT_EQ(W->AktBlock.Hoehe, hoehe);
}

TEST_F(TTabellenblaetterTest, APartedFacadeRepeatsItsSumAndOnlyTheTablesLastPartTotalsByEnvelopeAreas)
{
    Leeren();
    // Forty walls are more than one page part holds, so this facade is cut. Its total of 400.0 is
    // 40 times 10 m2 and has to appear in full in the sum row of every part that starts in it.
    TFassade& f = Waende(40, "Sued");
    f.FlaecheGesamt = 400.0;
    Waende(3, "Nord");
    // 43 walls in all: 43 times 10 m2 is 430 and 43 times 3.0 is 129.
    V->Bauteilflaeche = 430.0;
    V->H_T[0] = 129.0;
    // Both views have groups of 40 and 3 rows: by facade through "Sued" and "Nord", by
    // construction through the two types that the two Waende calls made.
    for (const bool huelle : {true, false}) {
        SCOPED_TRACE(huelle ? "by envelope areas" : "by constructions");
        const std::vector<int> zeilen = huelle ? std::vector<int>{40, 3} : std::vector<int>{40, 3};
        const auto teile = Teile(zeilen, 3, 1);
        ASSERT_GE(teile.size(), 2u);
        int summen = 0;
        for (size_t i = 0; i < teile.size(); ++i) {
            TRecordingDC dc;
            Seite(dc, 7,
                  huelle ? &TDatenWindow::BauteiluebersichtHuellflaechenZeichnen
                         : &TDatenWindow::BauteiluebersichtAufbautenZeichnen,
                  teile[i], 5);
            // The head on every part, the first facade's sum row with its full values.
            EXPECT_EQ(Zelle(dc, 0, 0), "Bauteil") << i;
            // The label of a group's sum row is the facade's name in one view and the type's name
            // in the other. Both types are called "Wand", so the search finds the upper one, which
            // is the first group when the part starts there.
            const int sued = ZeileMit(dc, 2, huelle ? " Sued" : " Wand");
            // A part that starts in the second group has no row for the first, so the full value
            // is checked just for parts that start in group 0.
            if (teile[i].ErstesObjekt == 0) {
                EXPECT_GT(sued, 0) << i;
                EXPECT_NE(Zelle(dc, sued, 9).find("400,00"), std::string::npos) << i;
            }
            // Row 0 is part of the head, so a total row has an index above 0; -1 means that the
            // part has none.
            const bool summe = ZeileMit(dc, 1, Summe) > 0;
            summen += summe;
            if (!huelle) EXPECT_TRUE(summe) << "every part of the constructions ends with the total " << i;
            else EXPECT_EQ(summe, i + 1 == teile.size()) << i;
        }
        // A second count over the whole table: one total by envelope areas, one per part by
        // constructions.
        EXPECT_EQ(summen, huelle ? 1 : static_cast<int>(teile.size()));
        // A part that begins inside the facade starts below the head with that placement.
        TRecordingDC zweiter;
        // Head rows take 0 to 2, so row 3 is the first placement of the part. Waende numbers the
        // names from 0, so a part starting at row n of the facade must begin with " W" and n.
        Seite(zweiter, 7, &TDatenWindow::BauteiluebersichtHuellflaechenZeichnen, teile[1], 5);
        if (huelle) EXPECT_EQ(Zelle(zweiter, 3, 2), " W" + std::to_string(teile[1].ErsteZeile));
    }
    (void)f;
}

TEST_F(TTabellenblaetterTest, TotalsAtTheExponentLimitTakeTheExponentForm)
{
    Leeren();
    Waende(1);
    const auto teile = Teile({1}, 3, 1);
    struct Fall {
        double flaeche;
        const char* text;
    };
    // The form changes at 100000 itself: 100000.0 prints without decimals, 99999.99 still has two,
    // and so does a negative value.
    for (const Fall& f : {Fall{100000.0, "100.000  "}, Fall{99999.99, "99.999,99  "}, Fall{-5.0, "-5,00  "}}) {
        // The stored sum is set far away from the single wall's 10 m2, which shows that the total
        // row prints this value and not the sum of its rows.
        V->Bauteilflaeche = f.flaeche;
        V->Fensterflaeche = 0.0;
        TRecordingDC dc;
        Seite(dc, 7, &TDatenWindow::BauteiluebersichtHuellflaechenZeichnen, teile[0], 5);
        EXPECT_EQ(Zelle(dc, ZeileMit(dc, 1, Summe), 9), f.text) << f.flaeche;
    }
}

TEST_F(TTabellenblaetterTest, AVariantWithoutPlacementsGivesTheSheetsHeaderAndFreeTextOnly)
{
    Leeren();
    pb::Fassade(*V, "Leer", FassadeAussenluft, 0, 90.0, true);
    pb::Bauteil(*V, "Ungenutzt", BauteilartAussenwand, 0, 0.13, {});
    for (int sortierung : {1, 0}) {
        UebersichtNachHuellflaechen = sortierung;
        // A facade with zero rows must not give a part, otherwise a page would hold a head with no
        // table under it.
        EXPECT_TRUE(Teile({0}, 3, 1).empty());
    }
    // The sort order is a global setting that the loop leaves at 0, so it is put back before the
    // sheet is built.
    UebersichtNachHuellflaechen = 1;
    // Blocks are collected first and then spread over pages; the names of the drawing functions
    // are read from the finished block list.
    W->BloeckeErfassen();
    W->SeitenUmbrechen();
    std::vector<std::string> namen;
    for (int n = 1; n < W->Blockanzahl; ++n)
        if (W->Bloecke[static_cast<size_t>(n)].Seitenfunktion) namen.push_back(W->Bloecke[static_cast<size_t>(n)].Seitenfunktion);
    // The envelope table must be missing from the list, while the project description stays in it
    // once.
    EXPECT_EQ(std::count(namen.begin(), namen.end(), std::string("HuellflaechenDatenblattZeichnen")), 0);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), std::string("ProjektbeschreibungZeichnen")), 1);
}

// --- envelope data sheet ---

TEST_F(TTabellenblaetterTest, TheEnvelopeSheetRepeatsItsHeadAndTotalsTheRowsCaseOnItsLastPart)
{
    Leeren();
    Waende(40, "Sued");
    Waende(3, "Nord");
    V->Bauteilflaeche = 430.0;
    // The two cases get different values so that the total shows which one was picked: with
    // Tabellenverfahren = 1 it has to print 222,00 and not 111,00.
    V->H_T[0] = 111.0;
    V->H_T[1] = 222.0;
    V->Tabellenverfahren = 1; // the rows show the simplified procedure
    V->NormaleInnentemperatur = 0;
    const auto teile = Teile({40, 3}, 10, 2);
    ASSERT_GE(teile.size(), 2u);
    for (size_t i = 0; i < teile.size(); ++i) {
        TRecordingDC dc;
        Seite(dc, 6, &TDatenWindow::HuellflaechenDatenblattZeichnen, teile[i], 12);
        EXPECT_EQ(Zelle(dc, 1, 0), " 1 ") << i;
        EXPECT_EQ(Zelle(dc, 2, 3), "Bauteil") << i;
        EXPECT_EQ(Zelle(dc, 9, 3), " [m\xB2] ") << i;
        // The literal is cut after \xE4 because the "c" of "che" is a hex digit and would be read
        // as part of the escape.
        const int gesamt = ZeileMit(dc, 0, " Gesamte H\xFC" "llfl\xE4" "che");
        if (i + 1 < teile.size()) {
            EXPECT_EQ(gesamt, -1) << "no totals before the table's last part " << i;
            continue;
        }
        // The head reaches down to row 9 with its units, so a total row can stand at row 10 at the
        // earliest.
        ASSERT_GT(gesamt, 9);
        EXPECT_EQ(Zelle(dc, gesamt, 3), "430,00 ");
        EXPECT_EQ(Zelle(dc, gesamt, 7), "222,00 ") << "H_T of the case the rows show";
        EXPECT_EQ(Zelle(dc, gesamt, 14), " -- ") << "energy balance off";
        EXPECT_EQ(Zelle(dc, gesamt, 15), " -- ");
        // The total row carries the empty key, so it cannot be taken for a component's row.
        EXPECT_EQ(W->Zeilenobjekt[static_cast<size_t>(gesamt)], TTypNummer(-5, -5));
    }
}

TEST_F(TTabellenblaetterTest, AGlazedAnnexGetsItsRowWithoutPlacementsAndWindowRowsShowNoOpaqueGains)
{
    Leeren();
    TFassade& wand = Waende(1, "Sued");
    TFassade& annex = pb::Fassade(*V, "Wintergarten", FassadeUnbeheizt, 0, 90.0, false);
    annex.Unbeheiztart = 2;
    annex.GlasvorbauVerglasung = 1;
    annex.Glasvorbau_g = 0.75;
    annex.GlasvorbauBodenflaeche = 12.5;
    // 500 out of the 2000 set in the next line is a quarter, which the annex row must show as
    // "25,0 ".
    annex.Q_S[0] = 500.0;
    V->Q_S_genutzt[12] = 2000.0;
    TRFenster& typ = pb::Fenstertyp(*V, "Fenster", 1.3);
    pb::Fenster(*V, typ, *V->PBauteile[0u], wand, "F1", 1.0, 1.0);
    // The first facade has two rows, the wall and its window; the annex has none.
    const auto teile = Teile({2, 0}, 10, 2);
    ASSERT_EQ(teile.size(), 1u);
    TZeilenabschnitt s = teile[0];
    s.EndObjekt = 2; // the annex has no rows of its own: the page list does not reach it
    // EndObjekt is one past the last facade and EndZeile is the row end within that last one, so 2
    // and 0 mean both facades with no placement rows from the annex.
    s.EndZeile = 0;
    TRecordingDC dc;
    Seite(dc, 6, &TDatenWindow::HuellflaechenDatenblattZeichnen, s, 12);
    const int fenster = ZeileMit(dc, 1, " F1");
    ASSERT_GT(fenster, 9);
    // The two columns for gains through opaque parts show dashes on a window row, not a zero.
    EXPECT_EQ(Zelle(dc, fenster, 9), " -- ");
    EXPECT_EQ(Zelle(dc, fenster, 10), " -- ");
    const std::string satz = " Zus\xE4tzliche nutzbare solare W\xE4rmegewinne durch Glasvorbau mit "
                             "Zweischeibenverglasung (g = 0,75), Bodenfl\xE4" "che = 12,50 m\xB2";
    const int zeile = ZeileMit(dc, 0, satz);
    ASSERT_GT(zeile, fenster);
    EXPECT_EQ(Zelle(dc, zeile, 14), "500 ");
    EXPECT_EQ(Zelle(dc, zeile, 15), "25,0 ");
    EXPECT_EQ(ZeileMit(dc, 1, " Wintergarten"), -1) << "no envelope-area row without placements";
}

TEST_F(TTabellenblaetterTest, RowKeysAreClearedOverEveryRowATableCanHold)
{
    Leeren();
    Waende(3);
    // Row 55 lies far below the end of a table with three walls, so the key disappears only if the
    // whole array is cleared and not just the rows in use.
    W->Zeilenobjekt[55] = TTypNummer(0, 7); // a key left by an earlier, longer page
    const auto teile = Teile({3}, 10, 2);
    TRecordingDC dc;
    Seite(dc, 6, &TDatenWindow::HuellflaechenDatenblattZeichnen, teile[0], 12);
    EXPECT_EQ(W->Zeilenobjekt[55], TTypNummer(-5, -5));
    EXPECT_EQ(W->Zeilenobjekt[10].Typ, BauteilartAussenwand);
    EXPECT_EQ(W->Zeilenobjekt.size(), static_cast<size_t>(TDatenWindow::MaxZeilen));
}

// --- requirement tables ---

class TAnforderungenTest : public TTabellenblaetterTest {
protected:
    // The part of a requirement table on the shown page; the head's two rows lie above.
    void Teil(TRecordingDC& dc, TDatenWindow::TTabellenseite seite, int zeilen, int erste)
    {
        // Works like Seite, with a fresh block for the measuring and for the drawing pass, but
        // takes the part as a row count and the index of its first placement. Cell row 0 is the
        // first placement here, although the two head rows count towards the height.
        Block(9);
        (W->*seite)(dc, zeilen, erste, 0);
        dc.Clear();
        Block(9);
        (W->*seite)(dc, zeilen, erste, 1);
    }
};

TEST_F(TAnforderungenTest, EightyFivePlacedComponentsGiveThreePartsThatEachRepeatTheHead)
{
    // 85 placements at 40 rows a part give 40, 40 and 5, so the last part shows that a short rest
    // is neither dropped nor filled up.
    Leeren();
    Waende(85);
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 0;
    const auto seiten = TabelleAufteilen(85, AnforderungszeilenJeSeite);
    ASSERT_EQ(seiten.size(), 3u);
    const int erwartet[3] = {40, 40, 5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seiten[i].Zeilen, erwartet[i]);
        TRecordingDC dc;
        Teil(dc, &TDatenWindow::AnforderungOpakeBauteileZeichnen, seiten[i].Zeilen, seiten[i].ErsteZeile);
        EXPECT_EQ(Anzahl(dc, "Anf.erf\xFC" "llt"), 1) << i;
        // Two head rows plus the part's own: (2 + 40) * 19 = 798 for a full part and (2 + 5) * 19
        // = 133 for the last one.
        EXPECT_EQ(W->AktBlock.Hoehe, (2 + erwartet[i]) * 19) << i;
        // The name column names the placement's type: one row per placement of the part.
        EXPECT_EQ(Anzahl(dc, " Wand"), erwartet[i]) << i;
        // The last row of the part must be filled, which a wrong first index would break on the
        // third part.
        EXPECT_EQ(Zelle(dc, erwartet[i] - 1, 1), " Wand") << i;
    }
}

TEST_F(TAnforderungenTest, OpaqueRowsShowMeasuresLimitsAndVerdictsByProofKind)
{
    Leeren();
    TFassade& f = Waende(1);
    // The type Waende has just made. The cases change it through this reference, and the facade
    // through f.
    TRBauteil& t = *V->RBauteile[0u];
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 0; // changed components: proof kind 13
    // One step of a chain, not a case of its own: setzen changes just what differs from the step
    // before, and everything else carries over. Reordering or removing a step changes what later
    // ones show.
    struct Fall {
        const char* fall;
        std::function<void()> setzen;
        const char *massnahme, *umax, *urteil;
    };
    // Measures a and d, set in the second step, still give " 1a 1d" in the third. A maximum of 0.0
    // is a value and prints "0,00", while -1.0 means none and prints " -- ". The verdict follows
    // AnforderungAenderung: 0 no requirement, 1 yes, 2 no. The hardship text replaces the maximum
    // from its step on, and the curtain wall text replaces the verdict.
    const Fall faelle[] = {
        {"nothing marked", [&] { t.UMax = 0.35; t.AnforderungAenderung = 0; }, " keine ", "0,35", " keine Anf. "},
        {"measures a and d", [&] { t.Aenderungen[0] = t.Aenderungen[3] = 1; t.AnforderungAenderung = 1; },
         " 1a 1d", "0,35", " ja "},
        {"maximum 0.0", [&] { t.UMax = 0.0; t.AnforderungAenderung = 2; }, " 1a 1d", "0,00", " nein "},
        {"no maximum", [&] { t.UMax = -1.0; }, " 1a 1d", " -- ", " nein "},
        {"hardship", [&] { t.UMax = 0.2; t.AnforderungAlsErfuellt = 1; }, " 1a 1d",
         " H\xE4rtefall: \xA7\xA7" "16,17 ", " nein "},
        {"under a curtain wall", [&] { f.VorhangfassadeZusatz = 1; }, " 1a 1d", " H\xE4rtefall: \xA7\xA7" "16,17 ",
         "siehe Vorhangfas."},
        {"small new building", [&] {
             // A new building of 80 m3 is below the 100 m3 limit, so the measures column names the
             // volume. Hardship and curtain wall are still set from the steps before.
             V->Bestandsgebaeude = 0;
             V->EnEVAusgabe = 2;
             V->KleinesGebaeude = 1;
             V->V_e = 80.0;
         }, "Volumen < 100 m\xB3", " H\xE4rtefall: \xA7\xA7" "16,17 ", "siehe Vorhangfas."},
    };
    for (const Fall& x : faelle) {
        x.setzen();
        TRecordingDC dc;
        Teil(dc, &TDatenWindow::AnforderungOpakeBauteileZeichnen, 1, 0);
        EXPECT_EQ(Zelle(dc, 0, 0), " Au\xDF" "enwand") << x.fall;
        EXPECT_EQ(Zelle(dc, 0, 2), x.massnahme) << x.fall;
        // No step touches the U-value, so 0,30 from Waende stays in this column throughout.
        EXPECT_EQ(Zelle(dc, 0, 3), "0,30") << x.fall;
        EXPECT_EQ(Zelle(dc, 0, 4), x.umax) << x.fall;
        EXPECT_EQ(Zelle(dc, 0, 5), x.urteil) << x.fall;
    }
    // Checked after the last step, so this is the proof kind of the small new building.
    EXPECT_EQ(WelcherNachweisEnEV(*V), 9);
}

TEST_F(TAnforderungenTest, WindowRowsCompareByTheirMeasuresAndTheGlazingNoteFollowsTheirTable)
{
    Leeren();
    TFassade& f = Waende(1);
    TRFenster& typ = pb::Fenstertyp(*V, "Holz", 1.3);
    pb::Fenster(*V, typ, *V->PBauteile[0u], f, "F1", 1.0, 1.0);
    // The limits are chosen to give both verdicts: the window's U-value 1.3 equals its maximum and
    // passes, while the glazing's 1.2 is above 1.1 and fails.
    typ.U_wMax = 1.3;
    typ.U_gMax = 1.1;
    typ.Verglasung.U_g = 1.2;
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 0;
    struct Fall {
        // Measure a compares the whole window and c the glazing alone; sonder marks special
        // glazing.
        uint8_t a, c, sonder;
        const char *massnahme, *u, *umax, *urteil;
        bool note;
    };
    // With no measure nothing is compared and the limit shows dashes. Measure a gives 1,30 against
    // 1,30, "ja"; c gives 1,20 against 1,10, " nein", with a star that calls for the note. With
    // both, each column shows the two results side by side, and special glazing adds its word to
    // each measure without changing limits or verdicts.
    const Fall faelle[] = {
        {0, 0, 0, " keine ", "1,30", " -- ", " keine Anf. ", false},
        {1, 0, 0, " 2a", "1,30", " 1,30 ", "ja", false},
        {0, 1, 0, " 2c", "1,20*", " 1,10*", " nein*", true},
        {1, 1, 1, " 2a Sonderverglasung 2c Sonderverglasung", "1,30/1,20*", " 1,30 / 1,10* ", "ja /  nein*", true},
    };
    for (const Fall& x : faelle) {
        // All three fields are set in every case, so these cases do not depend on their order.
        typ.Massnahmen[0] = x.a;
        typ.Massnahmen[2] = x.c;
        typ.Verglasung.Sonderverglasung = x.sonder;
        TRecordingDC dc;
        Teil(dc, &TDatenWindow::AnforderungFensterZeichnen, 1, 0);
        EXPECT_EQ(Zelle(dc, 0, 2), x.massnahme) << x.massnahme;
        EXPECT_EQ(Zelle(dc, 0, 3), x.u) << x.massnahme;
        EXPECT_EQ(Zelle(dc, 0, 4), x.umax) << x.massnahme;
        EXPECT_EQ(Zelle(dc, 0, 5), x.urteil) << x.massnahme;
        const std::string note = "*) Werte beziehen sich ausschlie\xDFlich auf die Fenster-Verglasung";
        EXPECT_EQ(Anzahl(dc, note), x.note ? 1 : 0) << x.massnahme;
        // Two head rows and one window row make 57; the note adds 20, which gives 77.
        EXPECT_EQ(W->AktBlock.Hoehe, 3 * 19 + (x.note ? 20 : 0)) << x.massnahme;
    }
}

TEST_F(TAnforderungenTest, TheTitleNamesTheRulesOfTheEdition)
{
    // The title depends on the edition alone: 2 cites "Anhang 3", 0 and 1 cite "Anlage 3". The
    // first entry spells out its pair type so that the braced ones after it can convert to it.
    for (const auto& [ausgabe, titel] : {std::pair<int16_t, const char*>{2, " Bauteilverfahren (nach EnEV, Anhang 3, Tabelle 1)"},
                                         {0, " Bauteilverfahren (nach EnEV, Anlage 3, Tabelle 1)"},
                                         {1, " Bauteilverfahren (nach EnEV, Anlage 3, Tabelle 1)"}}) {
        V->EnEVAusgabe = ausgabe;
        TRecordingDC dc;
        Block(9);
        W->BauteillisteZeichnen(dc, 1);
        EXPECT_EQ(Anzahl(dc, titel), 1) << ausgabe;
        EXPECT_EQ(Anzahl(dc, " Liste der Bauteile"), 1);
        EXPECT_EQ(W->AktBlock.Hoehe, 2 * 19);
    }
}

// --- area and volume take-offs ---

TDimVolumen* Eintrag(TDimListe& liste, const char* name, double wert, std::vector<const char*> variablen = {},
                     std::vector<const char*> formel = {}, bool mitFormel = false)
{
    // The entry and its text lines are handed over to the lists; there is no delete here, so do
    // not pass objects that live on the stack.
    auto* d = new TDimVolumen();
    image::SetField(d->Name, name);
    // Taken before the entry is added, so the first one gets position 0.
    d->Position = static_cast<int16_t>(liste.GetItemsInContainer());
    d->Wert = wert;
    // The flag is set apart from the lines, which lets a test make a formula entry that has
    // variables but no formula.
    d->MitFormel = mitFormel ? 1 : 0;
    // One counter runs through both lists: with two variables numbered 0 and 1, the first formula
    // line gets 2.
    int16_t n = 0;
    for (const char* t : variablen) d->Variablen->Add(new TTextString(n++, t));
    for (const char* t : formel) d->Formel->Add(new TTextString(n++, t));
    liste.Add(d);
    return d;
}

TEST_F(TTabellenblaetterTest, TheAreaTakeOffShowsEntriesSummariesAndWarnsOfANegativeArea)
{
    Leeren();
    TFassade& f = Waende(3);
    f.FlaecheGesamt = 25.0;
    TPBauteil& a = *V->PBauteile[0u];
    TPBauteil& b = *V->PBauteile[1u];
    TPBauteil& c = *V->PBauteile[2u];
    Eintrag(a.DimListe, "Giebel", 12.0);
    Eintrag(a.DimListe, "Formel", 3.0, {"b = 1", "h = 3"}, {}, true); // no formula lines
    Eintrag(b.DimListe, "Rest", 5.0, {"b = 5"}, {"b * 1"}, true);
    // A negative net area is what must turn this wall's summary row to the warning colour.
    c.NettoFlaeche = -2.0;
    TRFenster& typ = pb::Fenstertyp(*V, "Holz", 1.3);
    // Two windows of 1 m2 under one placement: the row reads "F (Anzahl = 2)", and they make up
    // the 2.0 of window area set below.
    pb::Fenster(*V, typ, b, f, "F", 1.0, 1.0, 2);
    V->Bauteilflaeche = 25.0;
    V->Fensterflaeche = 2.0;
    EXPECT_EQ(W->FlaechenberechnungZeilen(TTypNummer(0, a.Nummer)), 1 + 1 + 3);
    // A wall without entries still needs its summary row, so the count is 1 and not 0.
    EXPECT_EQ(W->FlaechenberechnungZeilen(TTypNummer(0, c.Nummer)), 1);
    const int zeilen = 5 + 3 + 1 + 1 + 1; // placements a, b, c, the window and the facade row
    TRecordingDC dc;
    Block(11);
    // Rows 0 to 4 of the one facade are its three walls and the window, so the page reaches the
    // facade's end and may close with the sum.
    W->FlaechenberechnungZeichnen(dc, 0, 1, 0, 4, 0, -1, zeilen + 6, 0);
    dc.Clear();
    Block(11);
    W->FlaechenberechnungZeichnen(dc, 0, 1, 0, 4, 0, -1, zeilen + 6, 1);
    const std::string nr = " " + std::to_string(a.Nummer) + " - 1";
    EXPECT_EQ(Zelle(dc, 4, 0), nr);
    EXPECT_EQ(Zelle(dc, 4, 2), "  Giebel  ");
    EXPECT_EQ(Zelle(dc, 4, 4), "  12,00  ");
    EXPECT_EQ(Zelle(dc, 5, 3), " b = 1  ");
    EXPECT_EQ(Zelle(dc, 6, 3), " h = 3  ");
    EXPECT_EQ(ZeileMit(dc, 2, "  Formel  "), -1) << "a formula entry without formula lines shows no name";
    EXPECT_EQ(Zelle(dc, 7, 1), "  W0");
    // The summary row carries its wall's number as key, which ties the row to that placement.
    EXPECT_EQ(W->Zeilenobjekt[7], TTypNummer(0, a.Nummer));
    const int fenster = ZeileMit(dc, 1, "  F (Anzahl = 2)");
    EXPECT_GT(fenster, 0);
    // The negative summary row in the warning colour, the next row in black again.
    const int negativ = ZeileMit(dc, 1, "  W2");
    ASSERT_GT(negativ, 0);
    EXPECT_EQ(Zelle(dc, negativ, 5), "-2,00  ");
    // The colour is read from the drawing state recorded with the text. The check on "  Sued"
    // shows that the warning colour does not leak into rows drawn later.
    for (const auto& x : dc.Records())
        if (x.Prim.Kind == TKind::Text && x.Prim.Text.Raw == "  W2")
            EXPECT_EQ(x.State.TextColor, W->TextGroessen->Farben[TBtTextGroessen::Warnung]);
    for (const auto& x : dc.Records())
        if (x.Prim.Kind == TKind::Text && x.Prim.Text.Raw == "  Sued") EXPECT_EQ(x.State.TextColor, TColor(0, 0, 0));
    // 25.0 of components and 2.0 of windows.
    EXPECT_EQ(Zelle(dc, ZeileMit(dc, 1, "  Summe "), 5), "27,00  ");
    // Summary, envelope-area and sum rows are filled.
    for (const std::string& text : {std::string("  W0"), std::string("  Sued"), std::string("  Summe ")}) {
        // A row counts as filled when a fill rectangle covers exactly the cell in column 1; one
        // fill across several columns would not match.
        const int r = ZeileMit(dc, 1, text);
        const TRect z = W->ZelleAn(r, 1);
        bool gefuellt = false;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::FillRect && x.Prim.Rect == z) gefuellt = true;
        EXPECT_TRUE(gefuellt) << text;
    }
    // A page that ends inside the facade has no sum.
    TRecordingDC teil;
    Block(11);
    // Same call with row end 2 in place of 4, so the wall W2 and the window are left for a
    // following page.
    W->FlaechenberechnungZeichnen(teil, 0, 1, 0, 2, 0, -1, zeilen + 6, 1);
    EXPECT_EQ(ZeileMit(teil, 1, "  Summe "), -1);
}

TEST_F(TTabellenblaetterTest, VolumeTablesPrintPlainAndFormulaEntriesAndTheBalancesAirVolume)
{
    V->Gebaeudevolumen.Flush(1);
    V->Luftvolumen.Flush(1);
    Eintrag(V->Gebaeudevolumen, "Keller", 250.0);
    Eintrag(V->Gebaeudevolumen, "Dach", 36.0, {"a = 6", "b = 6"}, {"a * b"}, true);
    Eintrag(V->Gebaeudevolumen, "Ohne", 9.0, {"c = 9"}, {}, true);
    // The number shown in column 0 is the entry's own and not its place in the list: the first
    // entry prints 12.
    V->Gebaeudevolumen[0u]->Nummer = 12;
    // 250 + 36 + 9 = 295, the value the sum row prints.
    V->V_e = 295.0;
    // Six fixed rows are four head rows, the sum row and a closing row. The plain entry takes 1,
    // "Dach" 3 for two variables and one formula line, and "Ohne" 1 for its variable.
    EXPECT_EQ(W->GebaeudevolumenZeilenzahl(0, 3), 6 + 1 + 3 + 1);
    EXPECT_EQ(W->GebaeudevolumenZeilenzahl(0, 500), W->GebaeudevolumenZeilenzahl(0, 3)) << "end beyond the list";
    TRecordingDC dc;
    Block(10);
    // The end index 500 is cut to the three entries, so the height is that of 11 rows.
    W->GebaeudevolumenZeichnen(dc, 0, 500, 0, 0, 0, 1);
    EXPECT_EQ(W->AktBlock.Hoehe, 11 * 19);
    EXPECT_EQ(Zelle(dc, 4, 0), " 12");
    EXPECT_EQ(Zelle(dc, 4, 2), "  250,00  ");
    EXPECT_EQ(Zelle(dc, 4, 3), "  250,00  ");
    EXPECT_EQ(Zelle(dc, 5, 2), " a = 6  ");
    EXPECT_EQ(Zelle(dc, 5, 0), " ");
    // Name and result stand on the formula line, below the variables. An entry without a formula
    // line therefore shows neither, which is why "Ohne" is not found further down.
    EXPECT_EQ(Zelle(dc, 7, 1), "  Dach  ");
    EXPECT_EQ(Zelle(dc, 7, 2), "  a * b  ");
    EXPECT_EQ(Zelle(dc, 7, 3), "  36,00  ");
    EXPECT_EQ(Zelle(dc, 8, 2), " c = 9  ");
    EXPECT_EQ(Anzahl(dc, "  Ohne  "), 0);
    EXPECT_EQ(Zelle(dc, 9, 3), "  295,00  ");
    // The air volume: the entries, and the volume the energy balance uses (at least 10 m3).
    Eintrag(V->Luftvolumen, "Flur", 4.0);
    V->V_LuftEingegeben = 1;
    V->V_Luft = 4.0;
    // The sum row must print this volume, 10,00, and not the 4,00 that was entered.
    V->V = 10.0;
    TRecordingDC luft;
    Block(10);
    W->LuftvolumenZeichnen(luft, 0, 1, 0, 0, 0, 1);
    EXPECT_EQ(Anzahl(luft, " Volumenberechnung: Beheiztes Luftvolumen "), 1);
    EXPECT_EQ(Zelle(luft, 4, 3), "  4,00  ");
    EXPECT_EQ(Zelle(luft, 5, 3), "  10,00  ");
}

// --- mass determination ---

TEST_F(TTabellenblaetterTest, TheMassTableSplitsIntoFullPagesAndWritesLargeSumsInTheExponentForm)
{
    V->BaustoffSummen.Flush();
    const int jeSeite = MassenzeilenJeSeite(W->Druckhoehe, TLogoAngaben{});
    // No rows give no page, and an exact multiple of the page size gives no empty page after the
    // last full one.
    EXPECT_TRUE(TabelleAufteilen(0, jeSeite).empty());
    EXPECT_EQ(TabelleAufteilen(2 * jeSeite, jeSeite).size(), 2u);
    for (const auto& [name, masse] : {std::pair{"Beton", 100000.0}, std::pair{"Putz", 99999.99}, std::pair{"Luft", -1.0}}) {
        TBaustoffSumme s(name);
        s.Flaeche = 10.0;
        s.Volumen = 0.5;
        s.Masse = masse;
        // s lives for one turn of the loop, and its values are read from the list afterwards.
        V->BaustoffSummen.Add(s);
    }
    TRecordingDC dc;
    Block(3);
    // Two rows from index 1 on, so the first material in the list is left to the page before. With
    // two head rows that makes four rows.
    W->MassenermittlungZeichnen(dc, 2, 1, 1);
    EXPECT_EQ(W->AktBlock.Hoehe, 4 * 19);
    EXPECT_EQ(Zelle(dc, 0, 0), "  Baustoffbezeichnung");
    EXPECT_EQ(Zelle(dc, 1, 3), " [ kg ] ");
    // The list in its own order from the page's first material.
    std::vector<std::string> namen;
    for (const TBaustoffSumme& s : V->BaustoffSummen) namen.push_back(s.Name);
    EXPECT_EQ(Zelle(dc, 2, 0), " " + namen[1]);
    EXPECT_EQ(Zelle(dc, 3, 0), " " + namen[2]);
    // Which two materials are on this page depends on the order the list keeps, so the expected
    // mass is chosen by the name found in the row.
    for (int r : {2, 3}) {
        const std::string n = Zelle(dc, r, 0);
        const std::string m = Zelle(dc, r, 3);
        if (n == " Beton") EXPECT_EQ(m, " 100.000  ");
        if (n == " Putz") EXPECT_EQ(m, " 99.999,99  ");
        if (n == " Luft") EXPECT_EQ(m, " -1,00  ");
        EXPECT_EQ(Zelle(dc, r, 1), " 10,00  ");
    }
}

TEST_F(TTabellenblaetterTest, TheMassCommandSumsTheMaterialsAndOpensTheSheetOnItsTable)
{
    // Emptied first, so that any materials found after the command were put there by it.
    V->BaustoffSummen.Flush();
    ASSERT_TRUE(Befehl(CM_MASSENERMITTLUNG));
    TDatenWindow* blatt = nullptr;
    // The command returns no window, so the new sheet is looked up by its class among the children
    // of the client window.
    for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
        if (auto* w = dynamic_cast<TMassenDatenWindow*>(k)) blatt = w;
    ASSERT_NE(blatt, nullptr);
    EXPECT_EQ(blatt->GetCaption(), "Massenermittlung");
    ASSERT_GT(V->BaustoffSummen.GetItemsInContainer(), 0u);
    blatt->BloeckeErfassen();
    blatt->SeitenUmbrechen();
    std::vector<std::string> namen;
    for (int n = 0; n < blatt->Blockanzahl; ++n)
        if (const char* f = blatt->Bloecke[static_cast<size_t>(n)].Seitenfunktion) namen.push_back(f);
    const std::vector<std::string> erwartet = {"MassenermittlungTitelZeichnen", "ProjektbeschreibungZeichnen"};
    ASSERT_GE(namen.size(), 3u);
    // Title and project description come first and the table last; the size check above keeps
    // begin() + 2 within the list.
    EXPECT_EQ(std::vector<std::string>(namen.begin(), namen.begin() + 2), erwartet);
    EXPECT_EQ(namen.back(), "MassenermittlungZeichnen");
    // A page of the table as a picture.
    QImage bild(891, 1260, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The device context is closed by its own block before the picture is saved, so that
        // painting on the image has ended by then.
        TDC dc(bild);
        // The table is the last block. Its page counts from 1 and the visible page from 0, hence
        // the minus one.
        blatt->Text->SichtbareSeite = blatt->Bloecke[static_cast<size_t>(blatt->Blockanzahl - 1)].Seite - 1;
        TRect r(0, 0, 891, 1260);
        blatt->Paint(dc, false, r);
    }
    EXPECT_TRUE(bild.save(QStringLiteral("massen.png")));
}

// --- the sample project ---

std::string Protokoll(const TRecordingDC& dc)
{
    // Writes one line per record: lines with both end points, texts with reference point, font
    // height, escapement and wording, everything else with just its kind. Colours, pens and the
    // positions of filled areas are not in the log, so a change to them does not show in the
    // golden comparison.
    std::ostringstream s;
    for (const auto& r : dc.Records()) {
        if (r.Prim.Kind == TKind::LineTo)
            s << "L " << r.Prim.Points[0].x << ' ' << r.Prim.Points[0].y << ' ' << r.Prim.Points[1].x << ' '
              << r.Prim.Points[1].y << '\n';
        else if (r.Prim.Kind == TKind::Text)
            s << "T " << r.Prim.Text.Reference.x << ' ' << r.Prim.Text.Reference.y << ' '
              << r.State.Font.GetLogFont().lfHeight << ' ' << r.State.Font.GetLogFont().lfEscapement << " |"
              << r.Prim.Text.Utf8 << "|\n";
        else s << "K " << static_cast<int>(r.Prim.Kind) << '\n';
    }
    return s.str();
}

void Goldvergleich(const std::string& name, const std::string& protokoll)
{
    const std::string pfad = std::string(SOURCE_DIR) + "/envelo/blaetter/tests/golden/" + name;
    // With this variable set the log is written as the new golden file and nothing is compared, so
    // a run like that proves nothing about the output. Run again without it to check.
    if (std::getenv("GOLDEN_SCHREIBEN")) {
        std::ofstream(pfad) << protokoll;
        return;
    }
    std::ifstream datei(pfad);
    // The assertion leaves this helper only; the calling test goes on with its pictures and PDF.
    ASSERT_TRUE(datei) << pfad;
    std::stringstream gold;
    gold << datei.rdbuf();
    EXPECT_EQ(protokoll, gold.str()) << name;
}

TEST_F(TTabellenblaetterTest, TheSampleProjectsEnvelopeSheetAndOverviewMatchTheirLogsAndRender)
{
    (void)ProjektNeuBerechnen(*V);
    // The overview reads this global when its blocks are collected, so it is set before the sheet
    // is opened and laid out.
    UebersichtNachHuellflaechen = 1;
    auto* uebersicht = dynamic_cast<TDatenWindow*>(
        Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattBauteilansicht));
    ASSERT_NE(uebersicht, nullptr);
    for (TDatenWindow* w : {W, uebersicht}) {
        const std::string name = w == W ? "huellflaechen" : "bauteiluebersicht";
        SCOPED_TRACE(name);
        w->BloeckeErfassen();
        w->SeitenUmbrechen();
        ASSERT_GE(w->Text->Seitenanzahl, 1);
        // Adding the left margin to the right edge gives the full page width when both margins are
        // equal: with left 50 and right 841 that is 891. The height works the same way.
        const int breite = w->Druckbereich.right + w->Druckbereich.left, hoehe = w->Druckbereich.bottom + w->Druckbereich.top;
        TRecordingDC dc(TSize(breite, hoehe));
        w->Text->SichtbareSeite = 0;
        TRect r(0, 0, breite, hoehe);
        w->Paint(dc, false, r);
        Goldvergleich(name + ".log", Protokoll(dc));
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC bilddc(bild);
            w->Paint(bilddc, false, r);
        }
        ASSERT_TRUE(bild.save(QString::fromStdString(name + ".png")));
        {
            // The PDF is complete only after the device context and then the writer are destroyed
            // at the end of this block, so the file size is checked outside it.
            QPdfWriter schreiber(QString::fromStdString(name + ".pdf"));
            schreiber.setPageSize(QPageSize(QPageSize::A4));
            schreiber.setPageOrientation(QPageLayout::Landscape);
            schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
            // A4 at 108 dots per inch is about 1263 by 893 dots, close to the 1260 by 891 of the
            // page pictures, so the sheet's coordinates fit without scaling. Zero margins keep the
            // origin at the paper's edge.
            schreiber.setResolution(108);
            TDC pdf(schreiber);
            w->Paint(pdf, false, r);
        }
        // Proves that something was written, not that the page looks right; the log comparison
        // covers the layout.
        EXPECT_GT(std::filesystem::file_size(name + ".pdf"), 1000u);
    }
}

TEST_F(TTabellenblaetterTest, TheSampleProjectsTakeOffPagesRender)
{
    (void)ProjektNeuBerechnen(*V);
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattFlaechen));
    ASSERT_NE(w, nullptr);
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    // Every page of the take-offs as a picture: the volume and area tables have their rows.
    bool volumen = false, flaechen = false;
    for (int n = 0; n < w->Blockanzahl; ++n) {
        const char* f = w->Bloecke[static_cast<size_t>(n)].Seitenfunktion;
        // A block may have no function name, so the pointer is tested before a string is made from
        // it.
        volumen = volumen || (f && std::string(f) == "GebaeudevolumenZeichnen");
        flaechen = flaechen || (f && std::string(f) == "FlaechenberechnungZeichnen");
    }
    EXPECT_TRUE(volumen);
    EXPECT_TRUE(flaechen);
    // Pages are shown from 0, while the picture names count from 1: page 0 goes to
    // aufmass_seite1.png.
    for (int seite = 0; seite < w->Text->Seitenanzahl; ++seite) {
        QImage bild(891, 1260, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        EXPECT_TRUE(bild.save(QString::fromStdString("aufmass_seite" + std::to_string(seite + 1) + ".png")));
    }
}

} // namespace
