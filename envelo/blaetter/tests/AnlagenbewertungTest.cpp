// The plant assessment sheets on the recording device: the index cells, the title and
// overview page, the hot-water sheet, the system description and the order of the pages;
// and the sample project's overview and hot-water sheet against their golden page logs,
// rendered to PNG and PDF.

#include "Zellentext.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/Einpassen.h"
#include "blaetter/ausweise/Anlagenzellen.h"
#include "blaetter/ausweise/Blattzeilen.h"
#include "shell/TProgrammDatenblaetter.h"

#include "balance/TEnergiebilanz.h"
#include "balance/TProjekteinstellungenDaten.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/RecordingBackend.h"
#include "balance/TAnlageTabV.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "toolbelt/QVRSprintf.h"
#include "support/Layoutpruefung.h"
#include "support/PdfTestHilfen.h"

#include <QImage>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdi::TKind;

class TAnlagenbewertungTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
        W = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattAnlagenbewertung));
        ASSERT_NE(W, nullptr);
        V = W->Projekt->AktVariante;
        ASSERT_NE(V, nullptr);
        SetSPRINTFCharacters('.', ',');
    }
    // A block at (50, 100) across the printable width, on the shown page or another.
    void Block(bool gezeigt = true)
    {
        W->Text->Tabellenzeilenhoehe = 19; // as the dispatcher sets it outside the recording pass
        W->AktBlock = TBlock();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(50, 100, W->Druckbereich.right - 10, 100);
        W->AktBlock.Seite = W->Text->SichtbareSeite + (gezeigt ? 1 : 2);
    }
    // A grid of four 100-unit columns and rows of 20 at (50, 100).
    void Gitter()
    {
        Block();
        for (int i = 0; i <= 4; ++i) W->SpalteX[i] = 50 + 100 * i;
        for (int r = 0; r <= 10; ++r) W->ZeileY[r] = 100 + 20 * r;
    }
    static std::vector<gdi::TRecord> Art(const TRecordingDC& dc, TKind art)
    {
        std::vector<gdi::TRecord> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == art) r.push_back(x);
        return r;
    }
    // The texts drawn, in order.
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        std::vector<std::string> t;
        for (const auto& x : Art(dc, TKind::Text)) t.push_back(x.Prim.Text.Raw);
        return t;
    }
    static bool Hat(const TRecordingDC& dc, const std::string& text)
    {
        const auto t = Texte(dc);
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The text drawn in the cell whose rectangle begins at the column and row of the grid.
    std::string CellText(const TRecordingDC& dc, int spalte, int zeile) const
    {
        const TRect z = W->ZelleAn(zeile, spalte);
        for (const auto& x : Art(dc, TKind::Text))
            if (x.Prim.Text.FromDrawText && x.Prim.Text.DrawTextRect.top == z.top &&
                InDerZelle(x.Prim.Text.DrawTextRect, z))
                return x.Prim.Text.Raw;
        return ""; // an empty text draws nothing
    }
    bool Linie(const TRecordingDC& dc, TPoint a, TPoint b) const
    {
        for (const auto& x : Art(dc, TKind::LineTo))
            if ((x.Prim.Points[0] == a && x.Prim.Points[1] == b) || (x.Prim.Points[0] == b && x.Prim.Points[1] == a))
                return true;
        return false;
    }
    template <class B, class L> B& Bereiche(L& liste, int anzahl)
    {
        liste.Flush(1);
        for (int i = 0; i < anzahl; ++i) {
            auto* b = new B();
            b->Nummer = static_cast<int16_t>(i);
            liste.Add(b);
        }
        return *liste[0u];
    }
    // The overview's body on the shown page.
    void Uebersicht(TRecordingDC& dc)
    {
        Block();
        W->AnlagenUebersichtZeichnen(dc, 1);
    }
    void Warmwasserblatt(TRecordingDC& dc, TBereichTWW* b)
    {
        dc.Clear();
        Block();
        W->AktBereichTWW = b;
        W->TrinkwassererwaermungBlattZeichnen(dc, 1);
    }
    // The three passes of the sheet as the dispatcher runs them, then the drawing of a page.
    void Seitenlauf(TDC& dc, int seite)
    {
        W->SeitenGroessen->Eingabefelder = 0;
        for (int erfassen : {1, 0}) {
            W->Erfassen = erfassen;
            W->SeitenVorbereiten(dc, 0);
            W->Seitengruppe = 15;
            W->AktBlock.Textfeld = 0;
            W->AnlagenbewertungSeitenAusgeben(dc, 0);
        }
        W->Erfassen = 0;
        W->Text->SichtbareSeite = seite;
        W->SeitenVorbereiten(dc, 1);
        W->Seitengruppe = 15;
        W->AnlagenbewertungSeitenAusgeben(dc, 1);
    }
    // Every text of the sheet's page run, joined by blanks.
    std::string Lauftext()
    {
        TRecordingDC lauf;
        Seitenlauf(lauf, 0);
        std::string alles;
        for (const std::string& t : Texte(lauf)) alles += t + " ";
        return alles;
    }
    // The page each emitted block of the last layout landed on, block 1 on.
    std::vector<int> Seiten(int bloecke) const
    {
        std::vector<int> s;
        for (int n = 1; n <= bloecke; ++n) s.push_back(W->Bloecke[static_cast<size_t>(n)].Seite);
        return s;
    }
    TDatenWindow* W = nullptr;
    TProjekt* V = nullptr;
};

// --- index cells ---

TEST_F(TAnlagenbewertungTest, IndexCellsStoreTheirCellAndDrawOnlyOnTheShownPage)
{
    TRecordingDC dc;
    Gitter();
    W->AktBlock.Seite = W->Text->SichtbareSeite + 2;
    const TFont vorher = dc.GetFont();
    W->IndexZelleSchreiben(dc, " q", "h ", 1, 3, 2, 1, 0, 1);
    EXPECT_EQ(W->ZelleAn(2, 1), TRect(150, 140, 350, 160));
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_EQ(dc.GetFont().GetLogFont().lfHeight, vorher.GetLogFont().lfHeight);
    EXPECT_STREQ(dc.GetFont().GetLogFont().lfFaceName, vorher.GetLogFont().lfFaceName);

    struct Fall {
        int fuellen;
        size_t flaechen;
    };
    for (const Fall f : {Fall{0, 0}, Fall{1, 1}, Fall{2, 0}}) {
        TRecordingDC d;
        Gitter();
        W->IndexZelleSchreiben(d, " q", "h ", 1, 3, 2, 1, 0, f.fuellen);
        const auto fuellung = Art(d, TKind::FillRect);
        ASSERT_EQ(fuellung.size(), f.flaechen) << f.fuellen;
        if (f.flaechen) {
            EXPECT_EQ(fuellung[0].Prim.Rect, TRect(150, 140, 350, 160));
            EXPECT_EQ(d.Records()[0].Prim.Kind, TKind::FillRect); // the label stands on the fill
        }
        EXPECT_EQ(Art(d, TKind::Text).size(), 2u);
    }
}

TEST_F(TAnlagenbewertungTest, IndexCellsPlaceSymbolsAndLoweredIndicesOneAfterTheOther)
{
    struct Fall {
        int zeile, spanne;
    };
    for (const Fall f : {Fall{2, 1}, Fall{2, 2}}) {
        TRecordingDC dc;
        Gitter();
        W->IndexZelleSchreiben2(dc, " Q", "", " = Q", "WE,1", 0, 1, f.zeile, f.spanne, 0, 0);
        const auto t = Art(dc, TKind::Text);
        ASSERT_EQ(t.size(), 3u); // the empty index draws nothing
        TRecordingDC mass;
        mass.SelectObject(TFont("Arial Narrow", 14));
        const TSize q = mass.GetTextExtent(" Q");
        TEXTMETRIC ms, mi;
        mass.GetTextMetrics(ms);
        mass.SelectObject(TFont("Arial Narrow", 12));
        mass.GetTextMetrics(mi);
        mass.SelectObject(TFont("Arial Narrow", 14));
        const int oben = 100 + 20 * f.zeile, unten = 100 + 20 * (f.zeile + f.spanne);
        const auto grundlinie = [](const gdi::TRecord& r) { return r.Prim.Text.Reference.y + r.Prim.Text.BaselineY; };
        const int symbol = grundlinie(t[0]), index = grundlinie(t[2]);
        // The "Q" keeps the single-line cells' inner margin from the rule, its blank counting
        // towards it; the empty index advances by nothing; the second index sits lowered behind " = Q".
        const int x = 50 + std::max(0, einpassen::Innenrand(mass) - static_cast<int>(mass.GetTextExtent(" ").cx));
        EXPECT_GT(x, 50);
        EXPECT_EQ(t[0].Prim.Text.Reference.x, x);
        EXPECT_EQ(t[1].Prim.Text.Reference.x, x + q.cx);
        EXPECT_EQ(t[2].Prim.Text.Reference.x, x + q.cx + mass.GetTextExtent(" = Q").cx);
        EXPECT_EQ(grundlinie(t[1]), symbol);
        EXPECT_GE(index - symbol, 2) << f.spanne;
        // Capitals and indices stand between the cell's rules, the run in the cell's middle.
        const int kopf = symbol - (ms.tmAscent - ms.tmInternalLeading), fuss = index + (mi.tmDescent + 1) / 2;
        EXPECT_GE(kopf, oben) << f.spanne;
        EXPECT_LE(fuss, unten) << f.spanne;
        EXPECT_LE(std::abs((kopf - oben) - (unten - fuss)), 1) << f.spanne;
        EXPECT_EQ(t[0].State.Font.GetLogFont().lfHeight, 14);
        EXPECT_EQ(t[2].State.Font.GetLogFont().lfHeight, 12);
        EXPECT_STREQ(t[2].State.Font.GetLogFont().lfFaceName, "Arial Narrow");
        EXPECT_FALSE(t[0].Prim.Text.TextClip.has_value()); // not clipped to the cell
    }
    // An index follows its symbol's last letter, whatever blanks the symbol was given before it
    // (" Sum q " with "TW,E,i" is Σq_TW,E,i); a symbol before no index keeps its blanks.
    TRecordingDC dc;
    Gitter();
    W->IndexZelleSchreiben4(dc, " q", "TW,E ", " Sum q ", "TW,E,i", " = ", "", " m", "", 0, 4, 2, 1, 0, 0);
    const auto t = Art(dc, TKind::Text);
    const auto nach = [&](const std::string& raw) {
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].Prim.Text.Raw == raw) return i;
        return t.size();
    };
    TRecordingDC mass;
    mass.SelectObject(TFont("Arial Narrow", 14));
    const size_t q = nach("q");
    ASSERT_LT(q + 1, t.size());
    EXPECT_EQ(t[q + 1].Prim.Text.Raw, "TW,E,i");
    EXPECT_EQ(t[q + 1].Prim.Text.Reference.x, t[q].Prim.Text.Reference.x + mass.GetTextExtent("q").cx);
    const size_t gleich = nach(" = ");
    ASSERT_LT(gleich + 1, t.size());
    EXPECT_EQ(t[gleich + 1].Prim.Text.Reference.x, t[gleich].Prim.Text.Reference.x + mass.GetTextExtent(" = ").cx);
    // One blank between an index and the operator after it, though both bring one.
    TRecordingDC d;
    Gitter();
    W->IndexZelleSchreiben2(d, " q", "tw ", " \xB7 A", "N", 0, 4, 2, 1, 0, 0);
    const auto u = Art(d, TKind::Text);
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[2].Prim.Text.Raw, "\xB7 A");
    mass.SelectObject(TFont("Arial Narrow", 12));
    EXPECT_EQ(u[2].Prim.Text.Reference.x, u[1].Prim.Text.Reference.x + mass.GetTextExtent("tw ").cx);
}

TEST_F(TAnlagenbewertungTest, IndexCellsLeaveTheCellFontSelectedAndKeepTheFirstFontForTheRestore)
{
    TRecordingDC dc;
    const TFont erste = dc.GetFont();
    Gitter();
    dc.SelectObject(TFont("Arial Narrow", 14, 0, 0, 0, FW_BOLD));
    W->IndexZelleSchreiben(dc, " q", "h ", 0, 1, 0, 1, 0, 0);
    W->ZellentextSetzen(1, "nach");
    W->ZelleSchreibenEinzeilig(dc, 1, 2, 0, 1, 0, 0);
    const auto t = Art(dc, TKind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].State.Font.GetLogFont().lfWeight, FW_NORMAL);
    EXPECT_EQ(t[2].State.Font.GetLogFont().lfHeight, 14);
    EXPECT_STREQ(t[2].State.Font.GetLogFont().lfFaceName, "Arial Narrow");
    dc.RestoreFont();
    EXPECT_STREQ(dc.GetFont().GetLogFont().lfFaceName, erste.GetLogFont().lfFaceName);
    EXPECT_EQ(dc.GetFont().GetLogFont().lfHeight, erste.GetLogFont().lfHeight);
    EXPECT_EQ(dc.GetFont().GetLogFont().lfWeight, erste.GetLogFont().lfWeight);
}

TEST_F(TAnlagenbewertungTest, IndexCellsAlignTheWholeRunRightOrCentred)
{
    TRecordingDC mass;
    mass.SelectObject(TFont("Arial Narrow", 14));
    const int symbol = mass.GetTextExtent(" Q").cx;
    // The run's "Q" keeps the inner margin from the left rule, its "w" two blanks of the symbols'
    // font from the right one (the blanks the run brings counting towards them), as figures do.
    const int links = std::max(0, einpassen::Innenrand(mass) - static_cast<int>(mass.GetTextExtent(" ").cx));
    const int rechts = einpassen::Ausrichtungsrand(mass, DT_RIGHT);
    mass.SelectObject(TFont("Arial Narrow", 12));
    const int index = mass.GetTextExtent("tw ").cx;
    const int hinten = std::max(0, rechts - static_cast<int>(mass.GetTextExtent(" ").cx));
    struct Fall {
        int ausrichtung, x;
    };
    for (const Fall f : {Fall{0, 150 + links}, Fall{1, 350 - symbol - index - hinten}, Fall{2, 150 + (200 - symbol - index) / 2}}) {
        TRecordingDC dc;
        Gitter();
        W->IndexZelleSchreiben(dc, " Q", "tw ", 1, 3, 0, 1, f.ausrichtung, 0);
        EXPECT_EQ(Art(dc, TKind::Text)[0].Prim.Text.Reference.x, f.x) << f.ausrichtung;
    }
    // A run wider than its cell runs on into the next one and keeps its margin from the left rule.
    TRecordingDC dc;
    Gitter();
    W->IndexZelleSchreiben(dc, " Q", "TW,HE,E,WE1,WE2,WE3,E,P,i ", 1, 2, 0, 1, 0, 0);
    EXPECT_EQ(Art(dc, TKind::Text)[0].Prim.Text.Reference.x, 150 + links);
}

// --- title and overview ---

TEST_F(TAnlagenbewertungTest, TheTitleBlockFramesItsTextAndTheOverviewTakesSixtyThreeRowsOnEveryPass)
{
    TRecordingDC dc;
    Block();
    W->AnlagenbewertungTitelZeichnen(dc, 1);
    EXPECT_STREQ(W->Titeltext.data(), "\n Anlagenbewertung nach DIN 4701-10\n");
    EXPECT_TRUE(Hat(dc, " Anlagenbewertung nach DIN 4701-10"));

    for (int zeichnen : {0, 1}) {
        for (bool gezeigt : {true, false}) {
            TRecordingDC d;
            Block(gezeigt);
            W->AnlagenUebersichtZeichnen(d, zeichnen);
            EXPECT_EQ(W->AktBlock.Hoehe, W->ZeileY[63] - W->ZeileY[0]);
            EXPECT_EQ(W->AnzahlZeilen, 63);
            EXPECT_EQ(W->SpalteX[13] - W->SpalteX[0],
                      static_cast<int>(5 * 0.125 * W->Druckbereich.Width() * 0.1945945945945946) +
                          (W->SpalteX[13] - W->SpalteX[1]));
            EXPECT_EQ(d.Records().empty(), zeichnen == 0 || !gezeigt);
        }
    }
}

TEST_F(TAnlagenbewertungTest, TheOverviewPrintsTheInputsByAreaInputModeAndProcedureIndex)
{
    V->A_N = 150.0;
    V->A_N_Vorgabe = 123.456;
    V->q_tw = 12.5;
    V->Q_W = 1875.0;
    V->Q_hAnlage[0] = 9000.0;
    V->Q_hAnlage[1] = 8000.0;
    V->eP_TabV[0] = 1.234;
    V->eP_TabV[1] = 1.567;
    struct Fall {
        int16_t quelle;
        int32_t index;
        const char *flaeche, *Q_tw, *Q_h, *e_P;
    };
    const Fall faelle[] = {
        {2, 0, "123,46", "1.543", "9.000", "1,23"},
        {0, 0, "150,00", "1.875", "9.000", "1,23"},
        {0, 1, "150,00", "1.875", "8.000", "1,57"},
    };
    for (const Fall& f : faelle) {
        V->HeizwaermeQuelle = f.quelle;
        V->Verfahrensindex = f.index;
        TRecordingDC dc;
        Uebersicht(dc);
        EXPECT_EQ(CellText(dc, 3, 9), f.flaeche) << f.quelle << f.index;
        EXPECT_EQ(CellText(dc, 3, 14), f.Q_tw);
        EXPECT_EQ(CellText(dc, 7, 14), f.Q_h);
        EXPECT_EQ(CellText(dc, 11, 60), f.e_P);
    }
    // Below normal inside temperatures the balance computes no usable area (-1).
    V->A_N = -1.0;
    V->HeizwaermeQuelle = 0;
    TRecordingDC dc;
    Uebersicht(dc);
    EXPECT_EQ(CellText(dc, 3, 9), " --");
}

TEST_F(TAnlagenbewertungTest, TheOverviewNamesCarriersAndShowsComputedResultsWithTheirSign)
{
    V->Traeger_Code[0] = -2;
    V->Traeger_Code[1] = 22;
    V->Traeger_Code[2] = 1;
    V->Traeger_QE[0] = V->Traeger_QP[0] = 0.0;
    V->Traeger_QE[1] = 1234.4;
    V->q_h_Bezug = 40.0;
    V->q_h_TW_Summe = 30.0;
    V->q_h_L_Summe[0] = 15.0;
    V->QE_TabV = 10000.0;
    V->QHE_TabV = 800.0;
    V->Q_E_Kuehlung = 300.0;
    TRecordingDC dc;
        Uebersicht(dc);
    EXPECT_EQ(CellText(dc, 3, 46), "1.");
    EXPECT_EQ(CellText(dc, 7, 46), "0");
    EXPECT_EQ(CellText(dc, 11, 46), "0");
    EXPECT_EQ(CellText(dc, 3, 47), "2. Sonstige");
    EXPECT_EQ(CellText(dc, 7, 47), "1.234"); // the sheet's thousands separator
    EXPECT_EQ(CellText(dc, 3, 48), "3. Erdgas");
    EXPECT_EQ(CellText(dc, 7, 42), "-5,0"); // q_h,H = q_h - q_h,TW - q_h,L
    EXPECT_EQ(CellText(dc, 7, 50), "500");  // Q_HE,E without the cooling
    EXPECT_EQ(CellText(dc, 7, 53), "10.500"); // Q_E
    // Ventilation has no coverage shares: no rule between its rows 34 and 35.
    const int y35 = W->ZeileY[35];
    EXPECT_FALSE(Linie(dc, {W->SpalteX[10], y35}, {W->SpalteX[13], y35}));
    EXPECT_TRUE(Linie(dc, {W->SpalteX[6], y35}, {W->SpalteX[9], y35}));
    // The energy frame ends at the table's last row line 63; rows 61 and 62 hold nothing.
    EXPECT_TRUE(Linie(dc, {W->SpalteX[13], W->ZeileY[63]}, {W->SpalteX[0], W->ZeileY[63]}));
    for (int r = 61; r < 63; ++r) EXPECT_EQ(CellText(dc, 0, r), "") << r;
}

// The sample project as computed (one area of each kind, mode 0, no share entered): each
// carrier prints the primary energy the plant run gave it, and with the auxiliary energy's
// they add up to the plant's primary energy.
TEST_F(TAnlagenbewertungTest, TheSampleProjectsCarriersPrintThePrimaryEnergyTheyAddUpTo)
{
    (void)ProjektNeuBerechnen(*V);
    ASSERT_GT(V->Traeger_QE[0], 0.0);
    double summe = V->QP_Hilfsenergie;
    for (int s = 0; s < V->ListenPlaetze; ++s) summe += V->Traeger_QP[s];
    EXPECT_NEAR(summe, V->QP_TabV, 1e-6 * V->QP_TabV);
    EXPECT_GT(V->Traeger_QP[0], V->Traeger_QE[0]); // gas: its end energy times a factor above 1
    TRecordingDC dc;
    Uebersicht(dc);
    std::string zahl = CellText(dc, 11, 46);
    zahl.erase(std::remove_if(zahl.begin(), zahl.end(), [](char c) { return c == '.' || c == ' '; }), zahl.end());
    ASSERT_FALSE(zahl.empty());
    EXPECT_EQ(std::stol(zahl), std::lround(V->Traeger_QP[0]));
}

// With an entered e_P no area computes carriers, final or auxiliary energy: the overview prints
// "--" for them and the proof's primary energy Q_P = e_P (Q_h + Q_tw), never 0 beside its q_P.
TEST_F(TAnlagenbewertungTest, TheOverviewOfAnEnteredFactorShowsTheProofsPrimaryEnergy)
{
    V->Anlagenverfahren = 5;
    V->eP_Vorgabe = 2.5;
    (void)ProjektNeuBerechnen(*V);
    const int k = V->GueltigerVerfahrensindex();
    ASSERT_TRUE(std::isfinite(V->Q_P[k]));
    ASSERT_GT(V->Q_P[k], 0.0);
    TRecordingDC dc;
    Uebersicht(dc);
    for (int r : {46, 47, 48}) {
        EXPECT_EQ(CellText(dc, 7, r), "--") << r;
        EXPECT_EQ(CellText(dc, 11, r), "--") << r;
    }
    EXPECT_EQ(CellText(dc, 7, 50), "--");  // Q_HE,E
    EXPECT_EQ(CellText(dc, 11, 50), "--"); // Q_HE,P
    EXPECT_EQ(CellText(dc, 7, 53), "--");  // Q_E
    EXPECT_EQ(CellText(dc, 11, 55), QVR_format("%1.0lf", V->Q_P[k])); // Q_P
    EXPECT_EQ(CellText(dc, 11, 60), QVR_format("%3.2lf", 2.5));         // e_P
}

// The plant's texts as long as their records hold, in the printed row height: every one stays
// inside its cell (wrapped, broken after a hyphen, at a smaller size at need), and a
// generator's name runs on over the columns of the unused generators after it.
TEST_F(TAnlagenbewertungTest, ThePlantTextsStayInsideTheirCellsAndANameTakesTheUnusedGeneratorsColumns)
{
    const auto setzen = [&](int i, const std::string& t) {
        std::memset(V->TabVText[i], 0, sizeof V->TabVText[i]);
        std::memcpy(V->TabVText[i], t.data(), std::min(t.size(), sizeof V->TabVText[i] - 1));
    };
    std::string lang;
    while (lang.size() + 12 < sizeof V->TabVText[0]) lang += "Pufferspeicher ";
    for (int i = 0; i < 8; ++i) setzen(i, lang);
    for (int i = 14; i < 17; ++i) setzen(i, "Elektro-Heizregister");
    const std::string lang55 = "Gas-Brennwertkessel mit Abgasw\xe4rmetauscher, modulierend";
    ASSERT_EQ(lang55.size(), 55u);
    struct Fall {
        std::vector<std::string> erzeuger; // generators 1 to 3 of hot water and heating
        std::vector<int> grenzen;          // the columns their cells end at, from column 2
    };
    const Fall faelle[] = {
        {{"Brennwert-Heizkessel", "-", "-"}, {5}},
        {{"Brennwert-Heizkessel", " ", "Solaranlage"}, {4, 5}},
        {{"-", "Niedertemperatur-Kessel", "-"}, {3, 5}},
        {{"Brennwert-Heizkessel", "Solaranlage", "Elektro-Heizstab"}, {3, 4, 5}},
        // All three in use with names as long as a generator's record holds: four rows high.
        {{lang55, lang55, lang55}, {3, 4, 5}},
    };
    for (const Fall& f : faelle) {
        for (int i = 0; i < 3; ++i) {
            setzen(8 + i, f.erzeuger[static_cast<size_t>(i)]);
            setzen(11 + i, f.erzeuger[static_cast<size_t>(i)]);
        }
        TRecordingDC dc;
        Block();
        W->Text->Tabellenzeilenhoehe = 14; // as printed
        W->AnlagenUebersichtZeichnen(dc, 1);
        for (const layout::TBefund& b : layout::Pruefen(dc.Records(), std::nullopt))
            ADD_FAILURE() << f.erzeuger[0] << ": " << b.Beschreibung();
        int anfang = 2;
        for (int ende : f.grenzen) {
            for (int versatz : {0, 4}) // hot water, heating
                EXPECT_EQ(W->ZelleAn(35, anfang + versatz).right, W->SpalteX[static_cast<size_t>(ende + versatz)] - 5)
                    << f.erzeuger[0] << " " << anfang;
            anfang = ende;
        }
    }
}

TEST_F(TAnlagenbewertungTest, TheOverviewSaysWhenItShowsTheFirstAreaOfSeveral)
{
    struct Fall {
        int16_t modus;
        const char* text;
    };
    for (const Fall f : {Fall{1, "   (In diesem Abschnitt sind die Werte des ersten Bereichs/Strangs angegeben)"},
                         Fall{0, " "}}) {
        Bereiche<TBereichTWW>(V->BereicheTWW, 2);
        Bereiche<TBereichHA>(V->BereicheHA, 1);
        Bereiche<TBereichLA>(V->BereicheLA, 1);
        V->ModusTWW = f.modus;
        TRecordingDC dc;
        Uebersicht(dc);
        EXPECT_EQ(CellText(dc, 0, 20), f.text) << f.modus;
    }
}

// --- hot-water sheet ---

TEST_F(TAnlagenbewertungTest, HotWaterSheetsAreTitledAndScaledByTheirDivision)
{
    V->A_N = 200.0;
    V->A_N_Vorgabe = 100.0;
    struct Fall {
        int16_t modus, quelle;
        int nummer;
        const char *titel, *strang, *a_N, *Q_tw;
    };
    const Fall faelle[] = {
        {0, 0, 1, " TRINKWASSERERW\xC4RMUNG", " Strang Nr. 1", "200,00", "2.500"},
        {1, 0, 1, " Trinkwassererw\xE4rmung: Bad (2 von 3), Fl\xE4" "chenanteil 40,0% ", " Strang Nr. 2 von 3 ",
         "80,00", "1.000"},
        {2, 0, 1, " Trinkwassererw\xE4rmung: Bad (2 von 3), Anteil an Heizbedarf 40,0% ", " Strang Nr. 2 von 3 ",
         "200,00", "2.500"},
        {1, 2, 1, " Trinkwassererw\xE4rmung: Bad (2 von 3), Fl\xE4" "chenanteil 40,0% ", " Strang Nr. 2 von 3 ",
         "40,00", "500"},
    };
    for (const Fall& f : faelle) {
        Bereiche<TBereichTWW>(V->BereicheTWW, 3);
        TBereichTWW* b = V->BereicheTWW[static_cast<unsigned>(f.nummer)];
        std::strcpy(b->Name, "Bad");
        b->AnteilFlaeche = 40.0;
        b->q_tw = 12.5;
        V->ModusTWW = f.modus;
        V->HeizwaermeQuelle = f.quelle;
        TRecordingDC dc;
        Warmwasserblatt(dc, b);
        EXPECT_EQ(CellText(dc, 0, 1), f.titel) << f.modus << f.quelle;
        EXPECT_EQ(CellText(dc, 15, 1), f.strang);
        EXPECT_EQ(CellText(dc, 16, 4), f.a_N);
        EXPECT_EQ(CellText(dc, 16, 5), f.Q_tw);
    }
    // No usable area entered (-1): the area and what it gives are not computed, never "-1,00".
    {
        V->A_N_Vorgabe = -1.0;
        V->HeizwaermeQuelle = 2;
        TRecordingDC dc;
        Warmwasserblatt(dc, V->BereicheTWW[1u]);
        EXPECT_EQ(CellText(dc, 16, 4), " --");
        EXPECT_EQ(CellText(dc, 16, 5), "--");
        V->A_N_Vorgabe = 100.0;
    }
    // The strand shows the area's stored number, not its place in the list.
    Bereiche<TBereichTWW>(V->BereicheTWW, 2);
    V->ModusTWW = 1;
    TBereichTWW* b = V->BereicheTWW[1u];
    b->Nummer = 6;
    TRecordingDC dc;
    Warmwasserblatt(dc, b);
    EXPECT_EQ(CellText(dc, 15, 1), " Strang Nr. 7 von 2 ");
}

TEST_F(TAnlagenbewertungTest, HotWaterSheetsCiteTheTablesOrTheEquationsOfTheirProcedure)
{
    TBereichTWW& b = Bereiche<TBereichTWW>(V->BereicheTWW, 1);
    struct Fall {
        int zeile, spalte;
        const char *tabellen, *detailliert;
    };
    const Fall faelle[] = {
        {7, 1, " Tabelle C.1.1 ", " Abschnitt 5.1.1 "},
        {8, 1, " Tabellen C.1.2a bzw. C.1.2c ", " Gleichungen 5.1.2-1 und 5.1.2-5 "},
        {8, 13, " Tabelle C.1.2a ", " Gleichung 5.1.2-2 "},
        {9, 1, " Tabelle C.1.3a ", " Gleichung 5.1.3-1, -9 bzw. -12 "},
        {9, 13, " Tabelle C.1.3a ", " Gleichung 5.1.3-2 "},
        {14, 1, " Tabelle C.1.4a ", " Abschnitt 5.1.4.1 "},
        {15, 1, " Tabelle C.1.4b,c,d,e oder f ", " Abschnitt 5.1.4.2 "},
        {19, 1, " Tabelle C.4.1 ", " Tabelle C.4.1 "},
        {25, 1, " Tabelle C.1.1 ", " Abschnitt 5.1.1 "},
        {26, 1, " Tabelle C.1.2b ", " Gleichung 5.1.2-6 "},
        {27, 1, " Tabelle C.1.3b ", " Gleichung 5.1.3-5, -10 bzw. -13 "},
        {31, 1, " Tabelle C.1.4a ", " Abschnitt 5.1.4.1 "},
        {32, 1, " Tabelle C.1.4b,c,d,e oder f ", " Abschnitt 5.1.4.2 "},
        {37, 1, " Tabelle C.4.1 ", " Tabelle C.4.1 "},
    };
    for (int16_t verfahren : {1, 2, 3}) {
        V->Anlagenverfahren = verfahren;
        TRecordingDC dc;
        Warmwasserblatt(dc, &b);
        for (const Fall& f : faelle)
            EXPECT_EQ(CellText(dc, f.spalte, f.zeile), verfahren == 1 ? f.tabellen : f.detailliert)
                << verfahren << " row " << f.zeile;
    }
}

TEST_F(TAnlagenbewertungTest, AGeneratorWithoutAShareLosesOnlyItsCarrierName)
{
    TBereichTWW& b = Bereiche<TBereichTWW>(V->BereicheTWW, 1);
    b.alpha_TW[0] = 0.6;
    b.alpha_TW[1] = 0.00001;
    b.alpha_TW[2] = 0.4;
    b.TraegerTW[0] = 1;
    b.TraegerTW[1] = -1;
    b.TraegerTW[2] = 99; // beyond the table: no text at all
    b.Q_TWE_i[1] = 321.0;
    TRecordingDC dc;
        Warmwasserblatt(dc, &b);
    EXPECT_EQ(CellText(dc, 8, 18), "Gas");
    EXPECT_EQ(CellText(dc, 9, 18), "");
    EXPECT_EQ(CellText(dc, 10, 18), "");
    EXPECT_EQ(CellText(dc, 10, 40), " 1. Gas");
    EXPECT_EQ(CellText(dc, 10, 41), " 2. ");
    EXPECT_EQ(CellText(dc, 9, 14), "0,00"); // its values still show
    EXPECT_EQ(CellText(dc, 16, 41), "321 kWh/a ");
    // A sheet without its area draws nothing.
    TRecordingDC leer;
    Warmwasserblatt(leer, nullptr);
    EXPECT_TRUE(leer.Records().empty());
}

// --- heating sheet ---

TEST_F(TAnlagenbewertungTest, HeatingSheetsAreTitledAndScaledByTheirDivision)
{
    V->A_N = 200.0;
    V->A_N_Vorgabe = 100.0;
    struct Fall {
        int16_t modus, quelle;
        int anzahl;
        const char *titel, *strang, *a_N, *Q_h;
    };
    const Fall faelle[] = {
        {0, 0, 3, " Heizung ", " Strang Nr. 1", "200,00", "10.000"},
        {1, 0, 1, " Heizung ", " Strang Nr. 1", "80,00", "4.000"},
        {1, 0, 3, " Heizung: Haus (2 von 3), Fl\xE4" "chenanteil 40,0% ", " Strang Nr. 2 von 3 ", "80,00", "4.000"},
        {2, 0, 3, " Heizung: Haus (2 von 3), Anteil an Heizw\xE4rmebedarf 40,0% ", " Strang Nr. 2 von 3 ", "200,00",
         "10.000"},
        {3, 0, 3, " Heizung ", " Strang Nr. 2 von 3 ", "200,00", "10.000"},
        {1, 2, 3, " Heizung: Haus (2 von 3), Fl\xE4" "chenanteil 40,0% ", " Strang Nr. 2 von 3 ", "40,00", "2.000"},
    };
    for (const Fall& f : faelle) {
        Bereiche<TBereichHA>(V->BereicheHA, f.anzahl);
        TBereichHA* b = V->BereicheHA[static_cast<unsigned>(f.anzahl > 1 ? 1 : 0)];
        std::strcpy(b->Name, "Haus");
        b->AnteilFlaeche = 40.0;
        b->q_h = 50.0;
        V->ModusHA = f.modus;
        V->HeizwaermeQuelle = f.quelle;
        TRecordingDC dc;
        Block();
        W->AktBereichHA = b;
        W->HeizungBlattZeichnen(dc, 1);
        EXPECT_EQ(CellText(dc, 0, 0), f.titel) << f.modus << " " << f.anzahl;
        EXPECT_EQ(CellText(dc, 15, 1), f.strang);
        EXPECT_EQ(CellText(dc, 16, 4), f.a_N);
        EXPECT_EQ(CellText(dc, 16, 5), f.Q_h);
        EXPECT_EQ(CellText(dc, 16, 3), "50,0");  // q_h of the right block with one decimal
        EXPECT_EQ(CellText(dc, 9, 3), "50,00"); // and of the left block with two
    }
    // No usable area entered (-1): the area and what it gives are not computed, never "-1,00".
    V->A_N_Vorgabe = -1.0;
    V->HeizwaermeQuelle = 2;
    TRecordingDC dc;
    Block();
    W->AktBereichHA = V->BereicheHA[1u];
    W->HeizungBlattZeichnen(dc, 1);
    EXPECT_EQ(CellText(dc, 16, 4), " --");
    EXPECT_EQ(CellText(dc, 16, 5), "--");
}

TEST_F(TAnlagenbewertungTest, HeatingSheetsCiteTheirProcedureAndNameTheCarriersOfGeneratorsWithAShare)
{
    TBereichHA& b = Bereiche<TBereichHA>(V->BereicheHA, 1);
    b.alpha_H[0] = 1.0;
    b.alpha_H[1] = 0.00001;
    b.alpha_H[2] = 0.2;
    b.TraegerH[0] = 21; // the user's own carrier has no short name
    b.TraegerH[1] = 1;
    b.TraegerH[2] = -1;
    b.q_HE[0] = 3.456;
    struct Fall {
        int zeile;
        const char *tabellen, *detailliert;
    };
    const Fall faelle[] = {
        {3, " nach Abschnitt 4.1 ", " nach Abschnitt 4.1 "},
        {6, " Tabelle C.3.1 ", " Tabelle 5.3-1 "},
        {7, " Tabelle C.3.2a,b oder d ", " Gleichungen 5.3.2-1 und -2 "},
        {8, " Tabelle C.3.3 ", " Gleichung 5.3.3-1 "},
        {13, " Tabelle C.3.4a ", " Abschnitt 5.3.4.1 "},
        {14, " Tabelle C.3.4b,c,d oder e ", " Abschnitt 5.3.4.2 "},
        {18, " Tabelle C.4.1 ", " Tabelle C.4.1 "},
    };
    for (int16_t verfahren : {1, 2}) {
        V->Anlagenverfahren = verfahren;
        TRecordingDC dc;
        Block();
        W->AktBereichHA = &b;
        W->HeizungBlattZeichnen(dc, 1);
        for (const Fall& f : faelle)
            EXPECT_EQ(CellText(dc, 1, f.zeile), verfahren == 1 ? f.tabellen : f.detailliert) << f.zeile;
        EXPECT_EQ(CellText(dc, 8, 17), "");
        EXPECT_EQ(CellText(dc, 9, 17), "");
        EXPECT_EQ(CellText(dc, 10, 17), "Solar");
        EXPECT_EQ(CellText(dc, 9, 13), "0,00"); // the values of a generator without a share still show
        EXPECT_EQ(CellText(dc, 8, 16), "3,5");
    }
    // A block on another page: laid out, nothing drawn.
    TRecordingDC dc;
    Block(false);
    W->HeizungBlattZeichnen(dc, 1);
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_EQ(W->AktBlock.Hoehe, 50 * 19);
}

TEST_F(TAnlagenbewertungTest, HeatingSheetsListTheAuxiliaryEnergyAndTheAnnualTotalsPerCarrier)
{
    TBereichHA& b = Bereiche<TBereichHA>(V->BereicheHA, 1);
    b.q_H_HE = 3.456;
    b.Q_HE_i[0] = 1234.4;
    b.Q_HE_i[1] = 0.4;
    b.Q_HE_i[2] = 12.0;
    b.TraegerH[0] = 1;
    b.TraegerH[1] = 0;
    b.TraegerH[2] = -1;
    struct Quelle {
        int zeile;
        const char *tabellen, *detailliert;
    };
    const Quelle quellen[] = {
        {24, " Tabelle C.3.1 ", " Tabelle 5.3-1 "},
        {25, " Tabelle C.3.2c ", " Gleichung 5.3.2-3 "},
        {26, " Tabelle C.3.3 ", " Gleichung 5.3.3-3 "},
        {30, " Tabelle C.3.4a ", " Abschnitt 5.3.4.1 "},
        {31, " Tabelle C.3.4b-e ", " Abschnitt 5.3.4.2 "},
        {36, " Tabelle C.4.1 ", " Tabelle C.4.1 "},
    };
    // Shares of generators 2 and 3 and the carrier labels they give; generator 1 is named
    // whatever its share, a code beyond the table names nothing.
    struct Fall {
        double a2, a3;
        int16_t code1;
        const char *l1, *l2, *l3;
    };
    const Fall faelle[] = {
        {0.0, 0.0, 1, " 1. Gas", " 2. ", " 3. "},
        {0.00001, 0.2, 1, " 1. Gas", " 2. ", " 3. Solar"},
        {0.3, 0.0, 99, " 1. ", " 2. \xD6l", " 3. "},
    };
    for (int16_t verfahren : {1, 2})
        for (const Fall& f : faelle) {
            V->Anlagenverfahren = verfahren;
            b.alpha_H[0] = 0.0;
            b.alpha_H[1] = f.a2;
            b.alpha_H[2] = f.a3;
            b.TraegerH[0] = f.code1;
            TRecordingDC dc;
            Block();
            W->AktBereichHA = &b;
            W->HeizungBlattZeichnen(dc, 1);
            for (const Quelle& q : quellen)
                EXPECT_EQ(CellText(dc, 1, q.zeile), verfahren == 1 ? q.tabellen : q.detailliert) << q.zeile;
            EXPECT_EQ(CellText(dc, 10, 39), f.l1);
            EXPECT_EQ(CellText(dc, 10, 40), f.l2);
            EXPECT_EQ(CellText(dc, 10, 41), f.l3);
            // Every line's annual value, without decimals, whatever the share.
            EXPECT_EQ(CellText(dc, 16, 39), "1.234 kWh/a ");
            EXPECT_EQ(CellText(dc, 16, 40), "0 kWh/a ");
            EXPECT_EQ(CellText(dc, 16, 41), "12 kWh/a ");
            EXPECT_EQ(CellText(dc, 9, 34), "3,46");
            EXPECT_EQ(CellText(dc, 13, 34), "3,5 kWh/m\xB2" "a ");
            EXPECT_EQ(CellText(dc, 9, 35), "Strom");
            EXPECT_EQ(CellText(dc, 9, 31), "0,00");
        }
    // The frames of both sections and the box of the annual primary energy.
    TRecordingDC dc;
    Block();
    W->HeizungBlattZeichnen(dc, 1);
    const auto x = [&](int c) { return W->SpalteX[static_cast<size_t>(c)]; };
    const auto y = [&](int r) { return W->ZeileY[static_cast<size_t>(r)]; };
    EXPECT_TRUE(Linie(dc, {x(0), y(22)}, {x(11), y(22)}));
    EXPECT_TRUE(Linie(dc, {x(0), y(38)}, {x(0), y(22)}));
    EXPECT_TRUE(Linie(dc, {x(9), y(45)}, {x(19), y(45)}));
    // The fan-out into generator 1 and the fan-in from generator 3, each bent 8 above its tip.
    const int m910 = (x(9) + x(10)) / 2;
    EXPECT_TRUE(Linie(dc, {m910, y(27)}, {(x(8) + x(9)) / 2, y(28) - 8}));
    EXPECT_TRUE(Linie(dc, {(x(10) + x(11)) / 2, y(33)}, {m910, y(34) - 8}));
    EXPECT_TRUE(Linie(dc, {m910, y(34)}, {m910 - 5, y(34) - 5}));
    // The body gives the device back the font it had before.
    EXPECT_STREQ(dc.GetFont().GetLogFont().lfFaceName, TRecordingDC().GetFont().GetLogFont().lfFaceName);
}

// --- ventilation sheet ---

TEST_F(TAnlagenbewertungTest, VentilationSheetsAreTitledAndScaledByBothShares)
{
    V->A_N = 200.0;
    V->A_N_Vorgabe = 100.0;
    struct Fall {
        int16_t modus, quelle;
        double anteil;
        const char *titel, *strang, *a_N;
    };
    const Fall faelle[] = {
        // Mode 0: the first area stands for the whole building, 200 m2 x 50 % ventilated.
        {0, 0, 40.0, " L\xDC" "FTUNG", " Strang Nr. 1", "100,00"},
        {1, 0, 40.0, " L\xFC" "ftung: Anbau (2 von 3), Fl\xE4" "chenanteil 40,0% ", " Strang Nr. 2 von 3 ", "40,00"},
        {2, 2, 40.0, " L\xFC" "ftung: Anbau (2 von 3), Fl\xE4" "chenanteil 40,0% ", " Strang Nr. 2 von 3 ", "20,00"},
        {1, 0, 0.0, " L\xFC" "ftung: Anbau (2 von 3), Fl\xE4" "chenanteil 0,0% ", " Strang Nr. 2 von 3 ", "0,00"},
    };
    for (const Fall& f : faelle) {
        Bereiche<TBereichLA>(V->BereicheLA, 3);
        // The sheet shows the area's own number, not its place in the list.
        TBereichLA* b = V->BereicheLA[f.modus == 0 ? 0u : 2u];
        b->Nummer = 1;
        std::strcpy(b->Name, "Anbau");
        b->AnteilFlaeche = f.anteil;
        b->AnteilLueftung = 50.0;
        V->ModusLA = f.modus;
        V->HeizwaermeQuelle = f.quelle;
        TRecordingDC dc;
        Block();
        W->AktBereichLA = b;
        W->LueftungBlattZeichnen(dc, 1);
        EXPECT_EQ(CellText(dc, 0, 1), f.titel) << f.modus;
        EXPECT_EQ(CellText(dc, 12, 1), f.strang);
        EXPECT_EQ(CellText(dc, 13, 3), f.a_N);
    }
    // No usable area entered (-1): not computed, never "-0,20".
    {
        V->A_N_Vorgabe = -1.0;
        V->HeizwaermeQuelle = 2;
        TRecordingDC dc;
        Block();
        W->AktBereichLA = V->BereicheLA[2u];
        W->LueftungBlattZeichnen(dc, 1);
        EXPECT_EQ(CellText(dc, 13, 3), " --");
        V->A_N_Vorgabe = 100.0;
    }
    // A block on another page: laid out, nothing drawn.
    TRecordingDC dc;
    Block(false);
    W->LueftungBlattZeichnen(dc, 1);
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_EQ(W->AktBlock.Hoehe, 50 * 19);
}

TEST_F(TAnlagenbewertungTest, VentilationSheetsCiteTheirProcedureInCellsAndRotatedHeads)
{
    TBereichLA& b = Bereiche<TBereichLA>(V->BereicheLA, 1);
    struct Fall {
        int spalte, zeile;
        const char *tabellen, *detailliert;
    };
    const Fall faelle[] = {
        {1, 13, " Abschnitt C.2.3.1 ", " Abschnitt 5.2.3 "},
        {1, 14, " Abschnitt C.2.3.1 ", " Abschnitt 5.2.3 "},
        {1, 32, " Abschnitt C.2.3.1 ", " Abschnitt 5.2.3 "},
        {1, 36, " Abschnitt C.2.1 ", " Tabelle 5.2-1 "},
        {1, 37, " Abschnitt C.2.2 ", " Abschnitt 5.2.2.2 "},
        {10, 4, " Tabelle 5.2 ", " Tabelle 5.2 "},
        {10, 6, " Tabelle 5.2-3 ", " Tabelle 5.2-3 "},
        {1, 23, " Tabelle C.4.1 ", " Tabelle C.4.1 "},
        {1, 41, " Tabelle C.4.1 ", " Tabelle C.4.1 "},
    };
    for (int16_t verfahren : {1, 3}) {
        V->Anlagenverfahren = verfahren;
        TRecordingDC dc;
        Block();
        W->AktBereichLA = &b;
        W->LueftungBlattZeichnen(dc, 1);
        for (const Fall& f : faelle)
            EXPECT_EQ(CellText(dc, f.spalte, f.zeile), verfahren == 1 ? f.tabellen : f.detailliert) << f.zeile;
        // The heads run upward in the vertical head font, standing on row line 12 beside
        // their column line; the symbols under them stand 5 above row line 18.
        std::vector<std::string> gedreht;
        for (const auto& t : Art(dc, TKind::Text))
            if (t.State.Font.GetLogFont().lfEscapement == 900) gedreht.push_back(t.Prim.Text.Raw);
        const std::vector<std::string> tabellen = {"Verteilung", " (Tabelle C.2-2) ", "\xDC" "bergabe",
                                                   " (Tabelle C.2-1) ", "Luftwechsel", "Korrektur",
                                                   " (Tabelle C.2-4) ", "L\xFC" "ftungsbeitrag", "   am Q'", "h"};
        const std::vector<std::string> kapitel = {"Verteilung", " (Abschn. 5.2.2.1) ", "\xDC" "bergabe",
                                                  " (Tabelle 5.2-1) ", "Luftwechsel", "Korrektur",
                                                  " (Glg. 5.2.4-1) ", "L\xFC" "ftungsbeitrag", "   am Q'", "h"};
        // Each symbol is its letter and its index, the index lowered (to the right of the upward
        // line) in a smaller size and going on where the letter ends.
        ASSERT_EQ(gedreht.size(), 22u);
        EXPECT_EQ(std::vector<std::string>(gedreht.begin(), gedreht.begin() + 10), verfahren == 1 ? tabellen : kapitel);
        EXPECT_EQ(std::vector<std::string>(gedreht.begin() + 10, gedreht.begin() + 13),
                  (std::vector<std::string>{"    q", "L,d", " [kWh/m\xB2" "a] "}));
        EXPECT_EQ(gedreht[14], "L,ce");
        EXPECT_EQ(gedreht[17], "h,n");
        EXPECT_EQ(gedreht[21], " [kWh/m\xB2" "a] ");
        const gdi::TRecord* q = nullptr;
        for (const auto& t : Art(dc, TKind::Text)) {
            if (t.Prim.Text.Raw == " (Glg. 5.2.4-1) " || t.Prim.Text.Raw == " (Tabelle C.2-4) ") {
                EXPECT_EQ(t.Prim.Text.Reference, TPoint(W->SpalteX[13] + 35, W->ZeileY[12] + 10));
            } else if (t.Prim.Text.Raw == "    q" && t.Prim.Text.Reference.x == W->SpalteX[15] + 15) {
                EXPECT_EQ(t.Prim.Text.Reference, TPoint(W->SpalteX[15] + 15, W->ZeileY[18] - 5));
                q = &t;
            } else if (t.Prim.Text.Raw == "h,L") {
                ASSERT_NE(q, nullptr);
                EXPECT_GT(t.Prim.Text.Reference.x, q->Prim.Text.Reference.x);
                EXPECT_EQ(t.Prim.Text.Reference.y, q->Prim.Text.Reference.y - q->Prim.Text.Extent.cx);
                EXPECT_LT(std::abs(t.State.Font.GetLogFont().lfHeight), std::abs(q->State.Font.GetLogFont().lfHeight));
            }
        }
        EXPECT_NE(q, nullptr);
    }
}

TEST_F(TAnlagenbewertungTest, VentilationSheetsShowFactorsAndCarriersOnlyForThePresentGenerators)
{
    TBereichLA& b = Bereiche<TBereichLA>(V->BereicheLA, 1);
    b.e_L_WRG = 3.5;
    b.e_L_Erzeuger = 1.1;
    b.f_p_L_WRG = 2.7;
    b.f_p_L_Erzeuger = 1.2;
    b.TraegerL[0] = 19;
    b.TraegerL[1] = 1;
    b.q_L_Erzeuger = 4.0;
    b.q_h_L = -3.2;
    b.Q_LE_WRG = 1234.4;
    b.Q_LE_Erzeuger = 0.4;
    b.q_L_HE = 3.456;
    struct Fall {
        uint8_t pumpe, register_;
        const char *e2, *e3, *t2, *t3, *l1, *l2;
    };
    const Fall faelle[] = {
        {0, 0, "--", "--", " ", " ", " 1. ", " 2. "},
        {1, 0, "3,50", "--", "Strom", " ", " 1. Strom", " 2. "},
        {1, 1, "3,50", "1,10", "Strom", "Gas", " 1. Strom", " 2. Gas"},
    };
    for (const Fall& f : faelle) {
        b.WRGKopie = f.pumpe;
        b.LuftheizungKopie = f.register_;
        TRecordingDC dc;
        Block();
        W->AktBereichLA = &b;
        W->LueftungBlattZeichnen(dc, 1);
        EXPECT_EQ(CellText(dc, 3, 14), "0,00"); // the heat exchanger burns nothing
        EXPECT_EQ(CellText(dc, 5, 14), f.e2) << int{f.pumpe};
        EXPECT_EQ(CellText(dc, 7, 14), f.e3);
        EXPECT_EQ(CellText(dc, 5, 23), f.pumpe ? "2,7" : "--");
        EXPECT_EQ(CellText(dc, 7, 23), f.register_ ? "1,2" : "--");
        EXPECT_EQ(CellText(dc, 5, 22), f.t2);
        EXPECT_EQ(CellText(dc, 7, 22), f.t3);
        EXPECT_EQ(CellText(dc, 6, 44), f.l1);
        EXPECT_EQ(CellText(dc, 6, 45), f.l2);
        // The stored values print whatever is present, line 3. never.
        EXPECT_EQ(CellText(dc, 7, 13), "4,00");
        EXPECT_EQ(CellText(dc, 15, 13), "-3,20");
        EXPECT_EQ(CellText(dc, 13, 44), "1.234 kWh/a ");
        EXPECT_EQ(CellText(dc, 13, 45), "0 kWh/a ");
        EXPECT_EQ(CellText(dc, 13, 46), " 0 kWh/a ");
        EXPECT_EQ(CellText(dc, 5, 39), "3,46");
        EXPECT_EQ(CellText(dc, 10, 39), "3,5 kWh/m\xB2 ");
        EXPECT_EQ(CellText(dc, 5, 40), "Strom");
        // The arrows from the factors of generators 2 and 3 are drawn all the same.
        const int m = (W->SpalteX[7] + W->SpalteX[8]) / 2;
        EXPECT_TRUE(Linie(dc, {m, W->ZeileY[15]}, {m, W->ZeileY[21]}));
        EXPECT_TRUE(Linie(dc, {m, W->ZeileY[21]}, {m + 5, W->ZeileY[21] - 5}));
    }
}

TEST_F(TAnlagenbewertungTest, TheRowTablesTakeStringNumbersInBraces)
{
    struct Fall {
        const char *text, *ergebnis;
    };
    const Fall faelle[] = {
        {" {8192} C.3.1 ", " Tabelle C.3.1 "},
        {"{8172}", "Erzeuger"},
        {"{8192}{8194}", "Tabelleoder"},
        {" {} {x} {8192", " {} {x} {8192"},
        {"{9622}", ""}, // a number without text gives nothing
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(anlagen::Zusammensetzen(f.text), f.ergebnis) << f.text;
    EXPECT_EQ(anlagen::Zusammensetzen(nullptr), "");
}

// --- system description and the order of the pages ---

TEST_F(TAnlagenbewertungTest, FurtherDescriptionPagesFollowTheEvenPartsThatHoldText)
{
    struct Fall {
        std::vector<int> voll; // the parts with text
        std::vector<int> seiten; // the first part of each further page
    };
    const Fall faelle[] = {
        {{}, {}},
        {{0, 1, 4}, {}},
        {{2}, {2}},
        {{2, 3, 4, 8}, {2, 4}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {2, 4, 6, 8, 10, 12, 14, 16, 18}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> teile(20);
        for (int i : f.voll) teile[static_cast<size_t>(i)] = "Teil " + std::to_string(i);
        EXPECT_EQ(anlagen::Folgeseiten(teile), f.seiten) << f.voll.size();
    }
    EXPECT_TRUE(anlagen::Folgeseiten({}).empty());
}

TEST_F(TAnlagenbewertungTest, TheDescriptionOfTenAreasFillsNineFurtherPagesBeforeTheOverview)
{
    TRecordingDC dc;
    Block();
    V->MitHA = 0;
    V->MitTWW = V->MitLA = 0;
    W->SystembeschreibungZeichnen(dc, 1);
    EXPECT_EQ(W->Blocktext.rfind("\nSystembeschreibung:\n\n", 0), 0u);
    EXPECT_EQ(W->Blocktext.back(), '\n');

    // Ten heating areas divided by share: each further area a pair of parts of its own.
    V->Anlagenverfahren = 1;
    V->MitHA = 1;
    V->ModusHA = 1;
    Bereiche<TBereichHA>(V->BereicheHA, 10);
    for (unsigned i = 0; i < 10; ++i) std::snprintf(V->BereicheHA[i]->Name, sizeof V->BereicheHA[i]->Name, "Haus %u", i);
    const std::vector<std::string> teile = W->Beschreibungsteile();
    ASSERT_EQ(teile.size(), 20u);
    EXPECT_NE(teile[0].find("Tabellenverfahren"), std::string::npos) << teile[0];
    EXPECT_NE(teile[1].find("Bereich 1 von 10: Haus 0"), std::string::npos) << teile[1];
    EXPECT_NE(teile[2].find("Bereich 2 von 10: Haus 1"), std::string::npos) << teile[2];
    EXPECT_NE(teile[18].find("Bereich 10 von 10: Haus 9"), std::string::npos) << teile[18];
    W->Beschreibungsteil = 18;
    W->SystembeschreibungFolgeseiteZeichnen(dc, 0);
    EXPECT_EQ(W->Blocktext, teile[18] + teile[19] + "\n");

    TRecordingDC lauf;
    Seitenlauf(lauf, 0);
    // Title and description on page 1, a page for each further description page, the
    // overview on the next, the heating sheets of the ten areas behind it.
    const std::vector<int> s = Seiten(22);
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[1], 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s[static_cast<size_t>(2 + i)], 2 + i) << i;
    EXPECT_EQ(s[11], 11);
    EXPECT_GE(s[12], 11);
    EXPECT_GE(s[21], s[12]);
}

// An expenditure factor not computed for want of its tables: the sheet names them under its
// title and says how a user adds them; with the factor computed there is no such block.
TEST_F(TAnlagenbewertungTest, AFactorNotComputedForWantOfItsTablesNamesThem)
{
    V->Anlagenverfahren = 1;
    V->MitHA = V->MitTWW = 1;
    const auto genannt = [&] {
        const std::string alles = Lauftext();
        return alles.find("Normtabellen ohne Werte: \"C1_2a\"") != std::string::npos &&
               alles.find("README") != std::string::npos;
    };
    V->e_P[0] = V->e_P[1] = std::nan("");
    V->BilanzZusatz.FehlendeTabellen = {"C1_2a", "C3_1"};
    EXPECT_TRUE(genannt());
    V->e_P[0] = V->e_P[1] = 1.3;
    EXPECT_FALSE(genannt());
    V->BilanzZusatz.FehlendeTabellen.clear();
}

// An expenditure factor not computed because the areas do not rate the building: the sheet
// says what they lack under its title (each cause the plant calculation named), together
// with the tables where some are missing too.
TEST_F(TAnlagenbewertungTest, AFactorNotComputedForAreasThatDoNotRateTheBuildingNamesWhatTheyLack)
{
    V->Anlagenverfahren = 2;
    V->MitHA = V->MitTWW = 1;
    const auto text = [&] { return Lauftext(); };
    const std::string satz = "F\xfcr die Anlagenbewertung fehlt: ein Heizbereich (das Geb\xe4ude hat einen Heizw\xe4rmebedarf); "
                             "ein Energietr\xe4ger, der zum Erzeuger passt.";
    V->e_P[0] = V->e_P[1] = std::nan("");
    V->BilanzZusatz.Anlagenmaengel = {"ein Heizbereich (das Geb\xe4ude hat einen Heizw\xe4rmebedarf)",
                                      "ein Energietr\xe4ger, der zum Erzeuger passt"};
    EXPECT_NE(text().find(satz), std::string::npos) << text();
    V->BilanzZusatz.FehlendeTabellen = {"C2_1"};
    const std::string beide = text();
    EXPECT_NE(beide.find(satz), std::string::npos);
    EXPECT_NE(beide.find("Normtabelle ohne Werte"), std::string::npos);
    V->e_P[0] = V->e_P[1] = 1.3;
    EXPECT_EQ(text().find("Anlagenbewertung fehlt"), std::string::npos);
    V->BilanzZusatz.FehlendeTabellen.clear();
    V->BilanzZusatz.Anlagenmaengel.clear();
}

// A heating demand the plant is rated with that the balance did not compute (a monthly balance
// whose climate data lack values) prints "--" in the overview: the sheet says why under its
// title, and says nothing once the demand is computed.
TEST_F(TAnlagenbewertungTest, AHeatingDemandNotComputedIsSaidUnderTheTitle)
{
    const auto text = [&] { return Lauftext(); };
    const std::string satz = "Der Heizw\xe4rmebedarf, mit dem die Anlage bewertet wird, ist nicht berechnet";
    const std::string grund = satz + ": den Klimadaten fehlen Werte f\xfcr das Monatsbilanzverfahren.";
    // The monthly balance in force.
    V->Tabellenverfahren = 0;
    V->Verfahrensindex = 0;
    V->Q_hAnlage[0] = std::nan("");
    V->BilanzZusatz.KlimadatenFehlen = true;
    EXPECT_NE(text().find(grund), std::string::npos) << text();
    V->BilanzZusatz.KlimadatenFehlen = false;
    EXPECT_NE(text().find(satz + "."), std::string::npos);
    V->Q_hAnlage[0] = 8103.1;
    EXPECT_EQ(text().find(satz), std::string::npos);
}

TEST_F(TAnlagenbewertungTest, OnlyTheAreasAVariantListsGetSheets)
{
    V->Anlagenverfahren = 1;
    V->MitHA = V->MitTWW = V->MitLA = 1;
    V->ModusTWW = 0;
    V->ModusLA = 1;
    V->ModusHA = 1;
    Bereiche<TBereichTWW>(V->BereicheTWW, 3);
    Bereiche<TBereichLA>(V->BereicheLA, 2);
    V->BereicheHA.Flush(1); // no heating area at all
    TRecordingDC lauf;
    Seitenlauf(lauf, 0);
    // Title, description, a further page for the second ventilation area, overview, one
    // hot-water sheet (not divided), two ventilation sheets.
    EXPECT_EQ(W->AktBlock.Nummer - 1, 7);
}

// --- the sample project ---

std::string Seitenprotokoll(const TRecordingDC& dc)
{
    std::ostringstream s;
    for (const auto& r : dc.Records()) {
        switch (r.Prim.Kind) {
        case TKind::LineTo:
            s << "L " << r.Prim.Points[0].x << ' ' << r.Prim.Points[0].y << ' ' << r.Prim.Points[1].x << ' '
              << r.Prim.Points[1].y << '\n';
            break;
        case TKind::Text:
            s << "T " << r.Prim.Text.Reference.x << ' ' << r.Prim.Text.Reference.y << ' '
              << r.State.Font.GetLogFont().lfFaceName << ' ' << r.State.Font.GetLogFont().lfHeight << ' '
              << r.State.Font.GetLogFont().lfWeight << " |" << r.Prim.Text.Utf8 << "|\n";
            break;
        default: s << "K " << static_cast<int>(r.Prim.Kind) << '\n'; break;
        }
    }
    return s.str();
}

void MitGoldvergleich(const std::string& name, const std::string& protokoll)
{
    const std::string pfad = std::string(SOURCE_DIR) + "/envelo/blaetter/tests/golden/" + name;
    if (std::getenv("GOLDEN_SCHREIBEN")) {
        std::ofstream(pfad) << protokoll;
        return;
    }
    std::ifstream datei(pfad);
    ASSERT_TRUE(datei) << pfad;
    std::stringstream gold;
    gold << datei.rdbuf();
    EXPECT_EQ(protokoll, gold.str()) << name;
}

// A sheet drawn by ausgabe against its golden log, and rendered to PNG and PDF.
void Protokollieren(TDatenWindow& w, const std::string& name, const std::function<void(TDC&)>& ausgabe)
{
    TRecordingDC dc(TSize(891, 1260));
    ausgabe(dc);
    MitGoldvergleich(name + ".log", Seitenprotokoll(dc));
    QImage bild(891, 1260, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TDC bilddc(bild);
        ausgabe(bilddc);
    }
    ASSERT_TRUE(bild.save(QString::fromStdString(name + ".png")));
    {
        QPdfWriter schreiber(QString::fromStdString(name + ".pdf"));
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        schreiber.setResolution(108);
        TDC pdf(schreiber);
        w.Text->Drucken = 1;
        ausgabe(pdf);
        w.Text->Drucken = 0;
    }
    EXPECT_GT(std::filesystem::file_size(name + ".pdf"), 1000u);
    EXPECT_EQ(PdfZahlbefunde(QString::fromStdString(name + ".pdf")), std::vector<std::string>{});
}

TEST_F(TAnlagenbewertungTest, TheSampleProjectsOverviewAndHotWaterSheetMatchTheirLogsAndRender)
{
    // The sample's plant assessed by the detailed procedure for an entered usable area
    // and heating demand (its example plant has no sheets).
    V->Anlagenverfahren = 2;
    V->HeizwaermeQuelle = 2;
    V->A_N_Vorgabe = 150.0;
    V->q_hVorgabe = 60.0;
    (void)ProjektNeuBerechnen(*V);
    ASSERT_GT(V->BereicheTWW.GetItemsInContainer(), 0u);
    TBereichTWW* b = V->BereicheTWW[0u];
    const auto ausgabe = [&](TDC& dc, bool warmwasser) {
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        Block();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt =
            TRect(W->Druckbereich.left + 10, W->Druckbereich.top + 50, W->Druckbereich.right - 10, W->Druckbereich.top + 50);
        W->AktBereichTWW = b;
        if (warmwasser) W->TrinkwassererwaermungBlattZeichnen(dc, 1);
        else W->AnlagenUebersichtZeichnen(dc, 1);
    };
    for (bool warmwasser : {false, true}) {
        const std::string name = warmwasser ? "anlagen_warmwasser" : "anlagen_uebersicht";
        Protokollieren(*W, name, [&](TDC& dc) { ausgabe(dc, warmwasser); });
    }
    // The heat section of the heating sheet.
    ASSERT_GT(V->BereicheHA.GetItemsInContainer(), 0u);
    QImage heizung(891, 1260, QImage::Format_RGB32);
    heizung.fill(Qt::white);
    {
        TDC dc(heizung);
        dc.SetBkMode(TRANSPARENT);
        Block();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt =
            TRect(W->Druckbereich.left + 10, W->Druckbereich.top + 50, W->Druckbereich.right - 10, W->Druckbereich.top + 50);
        W->AktBereichHA = V->BereicheHA[0u];
        W->HeizungBlattZeichnen(dc, 1);
    }
    ASSERT_TRUE(heizung.save(QStringLiteral("anlagen_heizung.png")));
    // The first page as the engine lays the sheet out: title, description, overview behind.
    QImage seite(891, 1260, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        TDC dc(seite);
        Seitenlauf(dc, 0);
    }
    ASSERT_TRUE(seite.save(QStringLiteral("anlagen_seite1.png")));
    EXPECT_EQ(W->Bloecke[3].Seite, 2); // the overview on a page of its own
}

TEST_F(TAnlagenbewertungTest, TheSampleProjectsDividedHeatingAndVentilationSheetsMatchTheirLogsAndRender)
{
    // The sample's plant by the detailed procedure for an entered area and heating demand,
    // its heating divided into two areas of 60 and 40 % and a ventilation plant of two
    // areas: a heat pump behind a heat exchanger with an electric air heater, and an
    // exhaust-air plant.
    V->Anlagenverfahren = 2;
    V->HeizwaermeQuelle = 2;
    V->A_N_Vorgabe = 150.0;
    V->q_hVorgabe = 60.0;
    V->MitHA = V->MitLA = 1;
    ASSERT_GT(V->BereicheHA.GetItemsInContainer(), 0u);
    while (V->BereicheHA.GetItemsInContainer() > 1) V->BereicheHA.DetachPointer(V->BereicheHA[1u], 1);
    TBereichHA& erster = *V->BereicheHA[0u];
    erster.Nummer = 0;
    erster.AnteilFlaeche = 60.0;
    std::strcpy(erster.Name, "Haupthaus");
    auto* zweiter = new TBereichHA(erster);
    zweiter->Nummer = 1;
    zweiter->AnteilFlaeche = 40.0;
    std::strcpy(zweiter->Name, "Anbau");
    V->BereicheHA.Add(zweiter);
    V->ModusHA = 1;
    TBereichLA& la = Bereiche<TBereichLA>(V->BereicheLA, 2);
    V->ModusLA = 1;
    la.AnteilFlaeche = 70.0;
    std::strcpy(la.Name, "Wohnen");
    la.AnlagenArtD = 3;
    la.LuftheizungD = 1;
    la.LuftheizungArt = 0;
    V->BereicheLA[1u]->AnteilFlaeche = 30.0;
    (void)ProjektNeuBerechnen(*V);
    const auto ausgabe = [&](TDC& dc, bool lueftung) {
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        Block();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt =
            TRect(W->Druckbereich.left + 10, W->Druckbereich.top + 50, W->Druckbereich.right - 10, W->Druckbereich.top + 50);
        W->AktBereichLA = &la;
        W->AktBereichHA = zweiter;
        if (lueftung) W->LueftungBlattZeichnen(dc, 1);
        else W->HeizungBlattZeichnen(dc, 1);
    };
    for (bool lueftung : {false, true}) {
        const std::string name = lueftung ? "anlagen_lueftungsblatt" : "anlagen_heizblatt";
        Protokollieren(*W, name, [&](TDC& dc) { ausgabe(dc, lueftung); });
        // No label across the next column's rule, no row cut at its baseline.
        TRecordingDC dc;
        ausgabe(dc, lueftung);
        for (const layout::TBefund& b : layout::Pruefen(dc.Records(), std::nullopt))
            ADD_FAILURE() << name << ": " << b.Beschreibung();
    }
    // The engine's pages: each sheet on a page of its own behind the overview.
    TRecordingDC lauf;
    Seitenlauf(lauf, 0);
    const int bloecke = W->AktBlock.Nummer - 1;
    std::vector<std::string> funktionen;
    for (int n = 1; n <= bloecke; ++n) {
        const char* f = W->Bloecke[static_cast<size_t>(n)].Seitenfunktion;
        funktionen.push_back(f ? f : "");
    }
    EXPECT_EQ(std::count(funktionen.begin(), funktionen.end(), "LueftungBlattZeichnen"), 2);
    EXPECT_EQ(std::count(funktionen.begin(), funktionen.end(), "HeizungBlattZeichnen"), 2);
    const int letzte = W->Bloecke[static_cast<size_t>(bloecke)].Seite;
    QImage seite(891, 1260, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        TDC dc(seite);
        Seitenlauf(dc, letzte - 1);
    }
    ASSERT_TRUE(seite.save(QStringLiteral("anlagen_letzte_seite.png")));
}

} // namespace
