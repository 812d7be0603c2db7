// The heat-demand certificate under the heat protection ordinance: the pager of its three
// tables, the groups of placements, the window opened by the main menu's command with its
// scrolling, page count and printing, the value cells of the three procedures, the room test
// before the signature, and each procedure's first pages rendered to PNG and PDF.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/ausweise/TWaermeBedarfsAusweisWindow.h"
#include "blaetter/ausweise/WBAusweisWerte.h"

#include "dewpoint/text/TText.h"
#include "gdi/GdiConstants.h"
#include "gdi/RecordingBackend.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Printing.h"
#include "owl/Scroller.h"
#include "programm/Ausgabedruck.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "shell/TBauphysPrintout.h"
#include "support/Layoutpruefung.h"
#include "Druckpruefung.h"
#include "support/PdfTestHilfen.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using wbausweis::TSeitenteiler;
using wbausweis::TTeil;

// --- the pager ---

struct TPagerFall
{
    const char* was;
    int erste, folge, ganzBis;
    std::vector<int> gruppen;
    std::vector<std::vector<TTeil>> teile; // F: on this page, T: after a break
};
constexpr TTeil F(int n) { return {false, n}; }
constexpr TTeil T(int n) { return {true, n}; }

TEST(WBAusweisPager, GroupsStayWholeBelowTheCapacityAndLargerOnesFillTheirPages)
{
    const TPagerFall faelle[] = {
        // The area table: 30 rows a page.
        {"10, 10, 9 and 1", 30, 30, 30, {10, 10, 9, 1}, {{F(10)}, {F(10)}, {F(9)}, {T(1)}}},
        {"5 then 60", 30, 30, 30, {5, 60}, {{F(5)}, {F(25), T(30), T(5)}}},
        {"30 fills the first page", 30, 30, 30, {30, 1}, {{F(30)}, {T(1)}}},
        // The U-value table: 28 rows, a continuation of up to 30 in one piece.
        {"58 rows", 28, 28, 30, {58}, {{F(28), T(30)}}},
        {"59 rows", 28, 28, 30, {59}, {{F(28), T(28), T(3)}}},
        {"10 then 60", 28, 28, 30, {10, 60}, {{F(10)}, {F(18), T(28), T(14)}}},
        {"10, 10, 7 and 1", 28, 28, 30, {10, 10, 7, 1}, {{F(10)}, {F(10)}, {F(7)}, {T(1)}}},
        // Low indoor temperatures: 15 on the certificate's first page, 30 after.
        {"100 rows", 15, 30, 30, {100}, {{F(15), T(30), T(30), T(25)}}},
        {"10 then 4", 15, 30, 30, {10, 4}, {{F(10)}, {F(4)}}},
        {"10 then 5, the capacity then 30", 15, 30, 30, {10, 5, 20}, {{F(10)}, {T(5)}, {F(20)}}},
        {"5 then 20", 15, 30, 30, {5, 20}, {{F(5)}, {F(10), T(10)}}},
        {"7 and 5, then 20", 15, 30, 30, {7, 5, 20}, {{F(7)}, {F(5)}, {F(3), T(17)}}},
        {"an empty group", 30, 30, 30, {0, 3}, {{}, {F(3)}}},
    };
    for (const TPagerFall& f : faelle) {
        TSeitenteiler teiler(f.erste, f.folge);
        for (size_t i = 0; i < f.gruppen.size(); ++i)
            EXPECT_EQ(teiler.Gruppe(f.gruppen[i], f.ganzBis), f.teile[i]) << f.was << ", group " << i;
    }
    // The window block of the U-value table after 10 rows: 18 here, 22 on the next page.
    TSeitenteiler fenster(28, 28);
    fenster.Belegt = 10;
    EXPECT_EQ(fenster.Gruppe(40, 28), (std::vector<TTeil>{F(18), T(22)}));
}

TEST(WBAusweisPager, FourHundredRowsAndMoreAreAllPrinted)
{
    for (int n : {399, 400, 1000}) {
        TSeitenteiler teiler(30, 30);
        int summe = 0;
        for (const TTeil& t : teiler.Gruppe(n, 30)) {
            EXPECT_LE(t.Anzahl, 30);
            summe += t.Anzahl;
        }
        EXPECT_EQ(summe, n);
    }
}

// --- maxima ---

TEST(WBAusweisWerte, AMaximumIsInterpolatedOverAVAndAMissingTableGivesNone)
{
    const wbausweis::THoechstwerttabelle t{"fixture", {{0.2, 10.0}, {1.0, 30.0}}};
    EXPECT_DOUBLE_EQ(*wbausweis::Hoechstwert(t, 0.1), 10.0);
    EXPECT_DOUBLE_EQ(*wbausweis::Hoechstwert(t, 0.6), 20.0);
    EXPECT_DOUBLE_EQ(*wbausweis::Hoechstwert(t, 2.0), 30.0);
    EXPECT_FALSE(wbausweis::Hoechstwert({"leer", {}}, 0.5));
    // The shipped tables name their source; none holds numbers not checked against it.
    for (const auto* tabelle : {&wbausweis::HeizwaermeJeVolumen(), &wbausweis::HeizwaermeJeNutzflaeche(),
                                &wbausweis::TransmissionJeVolumen()})
        EXPECT_NE(std::string(tabelle->Quelle).find("WärmeschutzV"), std::string::npos);
}

// --- the window on the sample project ---

class TWBAusweisTest : public TBlattTest
{
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
        V = Zustand().Projekt()->AktVariante;
        ASSERT_NE(V, nullptr);
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TWaermeBedarfsAusweisWindow*>(k)) {
                k->Destroy();
                delete k;
            }
        TBlattTest::TearDown();
    }
    // The certificate opened as the user opens it, from the main menu.
    TWaermeBedarfsAusweisWindow* Oeffnen()
    {
        EXPECT_TRUE(Befehl(CM_WAERMEBEDARFSAUSWEIS_WSCHVO));
        const TEinzelfenster& platz = Fensterverzeichnis().Waermebedarfsausweis;
        EXPECT_TRUE(platz.Offen);
        return dynamic_cast<TWaermeBedarfsAusweisWindow*>(platz.Fenster);
    }
    // A paint of the page shown, recorded.
    void Malen(TWaermeBedarfsAusweisWindow& w, TRecordingDC& dc)
    {
        TRect r(0, 0, 800, 600);
        w.Paint(dc, false, r);
    }
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        std::vector<std::string> t;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == gdi::TKind::Text) t.push_back(x.Prim.Text.Raw);
        return t;
    }
    static int Anzahl(const TRecordingDC& dc, const std::string& text)
    {
        const auto t = Texte(dc);
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }
    static bool Hat(const TRecordingDC& dc, const std::string& text) { return Anzahl(dc, text) > 0; }
    // A fill line (level, one unit wide) just behind the text / ending just before it, on its line.
    static bool Fuelllinie(const TRecordingDC& dc, const std::string& text, bool dahinter)
    {
        for (const auto& x : dc.Records()) {
            if (x.Prim.Kind != gdi::TKind::Text || x.Prim.Text.Raw != text) continue;
            const TPoint o = x.Prim.Text.Reference;
            for (const auto& l : dc.Records()) {
                if (l.Prim.Kind != gdi::TKind::LineTo || l.State.Pen.GetWidth() != 1) continue;
                const TPoint a = l.Prim.Points[0], b = l.Prim.Points[1];
                if (a.y != b.y || a.y < o.y || a.y > o.y + 20) continue;
                const int links = std::min(a.x, b.x), rechts = std::max(a.x, b.x);
                if (dahinter ? links >= o.x + x.Prim.Text.Extent.cx && links <= o.x + x.Prim.Text.Extent.cx + 80
                             : rechts <= o.x && rechts >= o.x - 10)
                    return true;
            }
        }
        return false;
    }
    // Placements of the variant replaced by components of one kind and windows.
    TRBauteil* Typ(int art, int lage = 0, double k = 0.5)
    {
        auto* t = new TRBauteil();
        t->Bauteilart = static_cast<int16_t>(art);
        t->Deckenart = static_cast<int16_t>(lage);
        t->k_Wert = k;
        t->Nummer = static_cast<int16_t>(900 + V->RBauteile.GetItemsInContainer());
        V->RBauteile.Add(t);
        return t;
    }
    void Leeren()
    {
        V->PBauteile.Flush(1);
        V->PFensterListe.Flush(1);
    }
    TPBauteil* Bauteil(TRBauteil* typ, int nummer, double flaeche = 2.0)
    {
        auto* p = new TPBauteil();
        p->RBauteil = typ;
        p->Nummer = static_cast<int16_t>(nummer);
        p->NettoFlaeche = flaeche;
        std::snprintf(p->Name, sizeof p->Name, "Bauteil %d", nummer);
        V->PBauteile.Add(p);
        return p;
    }
    TPFenster* Fenster(int orientierung, int nummer, double neigung = 90.0)
    {
        auto* f = new TPFenster();
        f->RFenster = V->RFensterListe.GetItemsInContainer() ? V->RFensterListe[0u] : nullptr;
        f->Orientierung = static_cast<int16_t>(orientierung);
        f->Neigung = neigung;
        f->Nummer = static_cast<int16_t>(nummer);
        f->Anzahl = 3;
        f->Flaeche = 1.5;
        f->GesamtNettoFlaeche = 4.5;
        std::snprintf(f->Name, sizeof f->Name, "Fenster %d", nummer);
        V->PFensterListe.Add(f);
        return f;
    }
    // A small house: walls, a roof, a ground slab and windows of every direction.
    void Kleinhaus()
    {
        Leeren();
        TRBauteil* wand = Typ(BauteilartAussenwand, 0, 0.35);
        for (int i = 1; i <= 4; ++i) Bauteil(wand, i, 40.0 + i);
        Bauteil(Typ(BauteilartSteildach, 0, 0.22), 5, 95.0);
        Bauteil(Typ(BauteilartErdberuehrt, 0, 0.4), 6, 80.0);
        for (auto [o, n] : {std::pair{7, 7}, {0, 8}, {0, 9}, {4, 10}, {3, 11}, {1, 12}}) Fenster(o, n);
        V->Bauteilflaeche = 421.0;
        V->Fensterflaeche = 27.0;
        V->V_e = 480.0;
        V->Jahreswertindex = 12;
        V->Q_h[12] = 26000.0;
    }
    // Page n (from 1) as the printout draws it, recorded with the page's top at 0: only what
    // lies on it, the pages around it that the same paint draws left out.
    static std::vector<gdi::TRecord> Seite(TWaermeBedarfsAusweisWindow& w, int n)
    {
        TText& t = *w.Text;
        TRecordingDC dc(TSize(t.Seitenbreite, t.Seitenhoehe));
        dc.SetWindowOrg(TPoint(0, (n - 1) * t.Seitenhoehe));
        t.Drucken = 1;
        t.ScrollPosition = t.ZeilenProSeite * n;
        TRect r(0, 0, t.Seitenbreite, t.Seitenhoehe);
        w.Paint(dc, false, r);
        t.Drucken = 0;
        std::vector<gdi::TRecord> seite;
        for (const gdi::TRecord& x : dc.Records()) {
            const auto aufSeite = [&](const TPoint& p) {
                const int y = x.State.Mapping.ToDevice(p).y;
                return y >= 0 && y <= t.Seitenhoehe;
            };
            bool drauf = true;
            if (x.Prim.Kind == gdi::TKind::Text) drauf = aufSeite(x.Prim.Text.Reference);
            else if (!x.Prim.Points.empty())
                for (const TPoint& p : x.Prim.Points) drauf = drauf && aufSeite(p);
            else drauf = aufSeite(TPoint(x.Prim.Rect.left, x.Prim.Rect.top)) && aufSeite(TPoint(x.Prim.Rect.right, x.Prim.Rect.bottom));
            if (drauf) seite.push_back(x);
        }
        return seite;
    }
    void Niedrig()
    {
        V->NormaleInnentemperatur = 0;
        V->Bestandsgebaeude = 0;
    }
    TProjekt* V = nullptr;
};

TEST_F(TWBAusweisTest, TheCommandOpensOneCertificateAndClosingClearsItsEntry)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetCaption(), Utf8ToCp1252("Wärmebedarfsausweis (WSchVO)"));
    EXPECT_EQ(w->Text->Seitenbreite, 750);
    EXPECT_EQ(w->Text->Seitenhoehe, 1260);
    // A second command brings the same window to the front.
    EXPECT_EQ(Oeffnen(), w);
    EXPECT_TRUE(w->CanClose());
    EXPECT_FALSE(Fensterverzeichnis().Waermebedarfsausweis.Offen);
}

TEST_F(TWBAusweisTest, ThePaintRunsTheProcedureOfTheVariantAndNothingForAnExistingBuilding)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    const struct
    {
        int normal, bestand, vereinfacht, verfahren;
        const char* untertitel; // a word of the sub-title; nullptr: nothing drawn
    } faelle[] = {
        {1, 0, 0, 1, "Anlage 1 Ziffer 1 und 6"},
        {1, 0, 1, 2, "vereinfachtem Nachweis"},
        {0, 0, 0, 3, "niedrigen Innentemperaturen"},
        {0, 0, 1, 3, "niedrigen Innentemperaturen"},
        {1, 1, 0, 0, nullptr},
        {0, 1, 0, 0, nullptr},
    };
    for (const auto& f : faelle) {
        V->NormaleInnentemperatur = static_cast<uint8_t>(f.normal);
        V->Bestandsgebaeude = static_cast<int16_t>(f.bestand);
        V->VereinfachtesVerfahren = static_cast<uint8_t>(f.vereinfacht);
        TRecordingDC dc;
        Malen(*w, dc);
        EXPECT_EQ(w->Verfahren, f.verfahren);
        bool gefunden = false;
        for (const std::string& t : Texte(dc))
            if (f.untertitel && Cp1252ToUtf8(t).find(f.untertitel) != std::string::npos) gefunden = true;
        EXPECT_EQ(gefunden, f.untertitel != nullptr) << f.verfahren;
        if (!f.untertitel) {
            EXPECT_TRUE(Texte(dc).empty());
            EXPECT_EQ(w->Text->Seitenanzahl, 1);
            // The range follows the count of the paint before: one page from the next paint on.
            TRecordingDC naechste;
            Malen(*w, naechste);
            EXPECT_EQ(w->GetScroller()->YRange, 60);
        }
    }
}

TEST_F(TWBAusweisTest, TheScrollRangeFollowsThePageCountOfThePaintBefore)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    // The simplified proof with 40 windows: the table runs onto page 2, section II on page 3.
    V->NormaleInnentemperatur = 1;
    V->Bestandsgebaeude = 0;
    V->VereinfachtesVerfahren = 1;
    Leeren();
    for (int i = 0; i < 40; ++i) Fenster(0, i + 1);
    TRecordingDC erste, zweite;
    w->Text->Seitenanzahl = 1; // as the set-up leaves it
    Malen(*w, erste);
    EXPECT_EQ(w->GetScroller()->YRange, 60);
    ASSERT_EQ(w->Text->Seitenanzahl, 3);
    Malen(*w, zweite);
    EXPECT_EQ(w->GetScroller()->YRange, 240);
    EXPECT_EQ(w->GetScroller()->XRange, 50);
    EXPECT_EQ(w->GetScroller()->YUnit, 14);
    EXPECT_EQ(w->GetScroller()->XUnit, 5);
}

TEST_F(TWBAusweisTest, ScrollBarAndKeysMoveByTheirSteps)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    w->Text->Seitenanzahl = 20; // a range of 1770 lines for the paint
    TRecordingDC dc;
    Malen(*w, dc);
    TScroller& s = *w->GetScroller();
    ASSERT_EQ(s.YRange, 1770);
    w->Text->ZeilenProFenster = 30;
    const auto scroll = [&](UINT code, int daumen = 0) { w->SendMessage(WM_VSCROLL, MAKEWPARAM(code, daumen), 0); };
    const auto taste = [&](UINT key) { w->SendMessage(WM_KEYDOWN, key, 0); };
    const struct
    {
        const char* was;
        long x0, y0;
        std::function<void()> eingabe;
        long x, y;
    } faelle[] = {
        {"page up by visible + 1, held at 0", 0, 12, [&] { scroll(SB_PAGEUP); }, 0, 0},
        {"page down by visible - 1", 0, 0, [&] { scroll(SB_PAGEDOWN); }, 0, 29},
        {"line down", 0, 0, [&] { scroll(SB_LINEDOWN); }, 0, 10},
        {"thumb track resets x", 20, 100, [&] { scroll(SB_THUMBTRACK, 300); }, 0, 300},
        {"Page Down key", 0, 0, [&] { taste(VK_NEXT); }, 0, 29},
        {"F6", 0, 0, [&] { taste(VK_F6); }, 0, 95},
        {"F7", 0, 200, [&] { taste(VK_F7); }, 0, 105},
        {"Scroll Lock as Down", 0, 0, [&] { taste(VK_SCROLL); }, 0, 10},
        {"Up", 0, 15, [&] { taste(VK_UP); }, 0, 5},
        {"Right", 0, 0, [&] { taste(VK_RIGHT); }, 5, 0},
        {"other keys", 3, 3, [&] { taste('A'); }, 3, 3},
    };
    for (const auto& f : faelle) {
        s.ScrollTo(f.x0, f.y0);
        f.eingabe();
        EXPECT_EQ(s.XPos, f.x) << f.was;
        EXPECT_EQ(s.YPos, f.y) << f.was;
    }
}

TEST_F(TWBAusweisTest, AWindowNeverPaintedPrintsOnePage)
{
    // Made and set up, not yet shown.
    TWaermeBedarfsAusweisWindow fenster(*Rahmen()->GetClientWindow(), "Ausweis", Zustand());
    fenster.SeitenzaehlerSetzen();
    fenster.SeitenlayoutSetzen();
    TPrinter drucker;
    TWBAusweisPrintOut ausdruck(&drucker, "Ausweis", &fenster, true);
    int von = 0, bis = 0, a = 0, b = 0;
    ausdruck.GetDialogInfo(von, bis, a, b);
    EXPECT_EQ(von, 1);
    EXPECT_EQ(bis, 1);
}

TEST_F(TWBAusweisTest, TheSignatureMovesToTheNextPageWithFewerThanTenLinesLeft)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    TText& t = *w->Text;
    // Bottom margin of page 1 at 1260 - 126; 10 lines of 14 above it leave the block here.
    for (const auto& [unten, seite] : {std::pair{1134 - 140, 1}, std::pair{1134 - 139, 2}}) {
        TRecordingDC dc;
        t.AktSeite = 1;
        t.Bereich.bottom = unten;
        w->UnterschriftPlatzieren(t, dc, true);
        EXPECT_EQ(t.AktSeite, seite) << unten;
        EXPECT_EQ(t.Bereich.top, seite * 1260 - 315 + 28) << unten;
    }
    // Without the room test (the simplified proof) the block stays on its page.
    TRecordingDC dc;
    t.AktSeite = 1;
    t.Bereich.bottom = 1100;
    w->UnterschriftPlatzieren(t, dc, false);
    EXPECT_EQ(t.AktSeite, 1);
}

TEST_F(TWBAusweisTest, TheLowTemperatureBoxesShowAVAndTheFillLineWhereNoBalanceExists)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    Niedrig();
    V->Bauteilflaeche = 800.0;
    V->Fensterflaeche = 200.0;
    V->V_e = 4000.0;
    TRecordingDC dc;
    Malen(*w, dc);
    EXPECT_TRUE(Hat(dc, "   0,25"));
    EXPECT_TRUE(Hat(dc, std::string(16, ' ') + "1.000,00"));
    EXPECT_TRUE(Hat(dc, std::string(16, ' ') + "4.000,00"));
    // The balance clears its transmission series at low indoor temperatures: no 0.00.
    EXPECT_TRUE(Fuelllinie(dc, " =", true));
    EXPECT_FALSE(Hat(dc, std::string(17, ' ') + "0,00"));
    // The maximum's table is missing: its cell shows the fill text and the box one note.
    EXPECT_TRUE(Hat(dc, "   --"));
    EXPECT_EQ(Anzahl(dc, wbausweis::HoechstwerteFehlen), 1);
    EXPECT_TRUE(Hat(dc, Utf8ToCp1252("I. Jahres-Transmissionwärmebedarf")));

    // V = 0: only the fill line in the A/V field.
    V->V_e = 0.0;
    TRecordingDC leer;
    Malen(*w, leer);
    EXPECT_FALSE(Hat(leer, "   0,25"));
    EXPECT_TRUE(Hat(leer, std::string(16, ' ') + "0,00"));
    EXPECT_TRUE(Fuelllinie(leer, "m", false)); // A/V's, before its unit
}

TEST_F(TWBAusweisTest, TheSimplifiedProofShowsAsterisksWithoutAVolume)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    V->NormaleInnentemperatur = 1;
    V->Bestandsgebaeude = 0;
    V->VereinfachtesVerfahren = 1;
    V->V_e = 0.0;
    TText& t = *w->Text;
    TRecordingDC dc;
    t.AktSeite = 2;
    t.ScrollPosition = 90;
    t.Drucken = 1;
    t.Bereich.bottom = 1260 + 91;
    w->JahresHeizwaermebedarfVereinfachtZeichnen(t, dc);
    EXPECT_TRUE(Hat(dc, "    **** "));
    EXPECT_EQ(Anzahl(dc, "          ***   "), 2);
    EXPECT_EQ(t.Bereich, TRect(75, 1260 + 147, 750, 1260 + 371));
    w->HinweisVereinfachtZeichnen(t, dc);
    EXPECT_EQ(t.Bereich, TRect(75, 1260 + 427, 750, 1260 + 623));
    // With a volume: A/V, and the maxima's missing table said so.
    V->V_e = 4000.0;
    V->Bauteilflaeche = 1000.0;
    V->Fensterflaeche = 0.0;
    TRecordingDC mit;
    t.Bereich.bottom = 1260 + 91;
    w->JahresHeizwaermebedarfVereinfachtZeichnen(t, mit);
    EXPECT_TRUE(Hat(mit, "  0,25"));
    EXPECT_EQ(Anzahl(mit, "  --"), 2);
    EXPECT_EQ(Anzahl(mit, wbausweis::HoechstwerteFehlen), 1);
    EXPECT_EQ(Anzahl(mit, wbausweis::TabelleFehlt), 0); // never in a value's cell
    t.Drucken = 0;
}

TEST_F(TWBAusweisTest, TheGroupsListEveryPlacementWindowsOfOtherDirectionsInAFifthGroup)
{
    Leeren();
    TRBauteil* wand = Typ(BauteilartAussenwand);
    Bauteil(wand, 7);
    Bauteil(wand, 3);
    Bauteil(Typ(BauteilartAbseitenwand), 1);
    Bauteil(Typ(BauteilartDecke, DeckeNachUntenUnbeheizt), 4);
    Bauteil(Typ(BauteilartDecke, DeckeNachUntenAussenluft), 5);
    Bauteil(Typ(BauteilartTrennwand), 6);
    Bauteil(Typ(BauteilartGebaeudetrennwand), 8);
    for (auto [o, n, neigung] : {std::tuple{7, 1, 90.0},
                                 {0, 2, 90.0},
                                 {4, 3, 90.0},
                                 {3, 4, 90.0},
                                 {1, 5, 90.0},
                                 {8, 6, 0.0},
                                 {0, 7, 10.0},
                                 {0, 9, 45.0}})
        Fenster(o, n, neigung);
    const auto a = wbausweis::GruppenBilden(*V, wbausweis::TTabelle::Flaechen);
    ASSERT_EQ(a.Bauteile[0].size(), 3u);
    EXPECT_EQ(a.Bauteile[0][0]->Nummer, 3); // by kind, then by number
    EXPECT_EQ(a.Bauteile[0][1]->Nummer, 7);
    EXPECT_EQ(a.Bauteile[0][2]->Nummer, 1);
    EXPECT_EQ(a.Bauteile[2].size(), 1u); // the ceiling down to an unheated room
    EXPECT_EQ(a.Bauteile[3].size(), 1u); // down to outside air
    EXPECT_EQ(a.Bauteile[4].size(), 1u); // the partition
    const auto u = wbausweis::GruppenBilden(*V, wbausweis::TTabelle::UWerte);
    EXPECT_EQ(u.Bauteile[2].size(), 3u);
    // Building partitions are listed nowhere; every window is.
    size_t bauteile = 0, fenster = 0;
    for (const auto& l : a.Bauteile) bauteile += l.size();
    for (const auto& l : a.Fenster) fenster += l.size();
    EXPECT_EQ(bauteile, 6u);
    EXPECT_EQ(fenster, 8u);
    EXPECT_EQ(a.Fenster[1].size(), 2u);                          // south: numbers 2 and 9
    ASSERT_EQ(a.Fenster[wbausweis::FensterSonstige].size(), 3u); // south-east, horizontal, tilted by 10
    // The U-value table lists each direction from its highest number down.
    const auto zeilen = wbausweis::Fensterzeilen(u);
    ASSERT_EQ(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[1]->Nummer, 9);
    EXPECT_EQ(zeilen[2]->Nummer, 2);

    // The area table of low indoor temperatures shows the fifth group with the whole area
    // of a placement of three windows.
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    Niedrig();
    TRecordingDC dc;
    Malen(*w, dc);
    EXPECT_EQ(Anzahl(dc, ": Fenster "), 5); // a label line of each window group
    EXPECT_TRUE(Hat(dc, "    sonstige Ausrichtung"));
    EXPECT_EQ(Anzahl(dc, "4,50  "), 8); // the whole area of each window row
}

TEST_F(TWBAusweisTest, FourHundredRowsAreAllPrinted)
{
    Leeren();
    TRBauteil* wand = Typ(BauteilartAussenwand);
    for (int i = 0; i < 400; ++i) Bauteil(wand, i + 1, 2.0);
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    Niedrig();
    // Every page once: the rows are drawn on every pass.
    TRecordingDC dc;
    Malen(*w, dc);
    EXPECT_EQ(Anzahl(dc, "2,00  "), 400);
    EXPECT_EQ(w->Text->Seitenanzahl, 1 + (400 - 15 + 29) / 30);
}

TEST_F(TWBAusweisTest, EachProceduresFirstPagesRenderToPngAndPdf)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    const struct
    {
        const char* name;
        int normal, vereinfacht;
    } faelle[] = {{"wbausweis_normal", 1, 0}, {"wbausweis_vereinfacht", 1, 1}, {"wbausweis_niedrig", 0, 0}};
    Kleinhaus();
    for (const auto& f : faelle) {
        V->NormaleInnentemperatur = static_cast<uint8_t>(f.normal);
        V->Bestandsgebaeude = 0;
        V->VereinfachtesVerfahren = static_cast<uint8_t>(f.vereinfacht);
        TRecordingDC mass;
        Malen(*w, mass); // the page count
        QImage bild(750, 2 * 1260, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            w->Text->Drucken = 1;
            w->Text->ScrollPosition = 0;
            TRect r(0, 0, 750, 2520);
            w->Paint(dc, false, r);
            w->Text->Drucken = 0;
        }
        ASSERT_TRUE(bild.save(QString::fromStdString(std::string(f.name) + ".png")));
        TPrinter drucker;
        TWBAusweisPrintOut ausdruck(&drucker, f.name, w, true);
        const std::string pdf = std::string(f.name) + ".pdf";
        ASSERT_TRUE(drucker.PrintToPdf(ausdruck, pdf));
        EXPECT_EQ(drucker.PagesPrinted(), w->Text->Seitenanzahl) << f.name;
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
        EXPECT_EQ(PdfZahlbefunde(QString::fromStdString(pdf)), std::vector<std::string>{}) << f.name;
    }
}

// Every page of the three procedures, as printed, through the layout check: no text cut by
// its cell, over another text or a line, or past the page's frame; each page framed and
// numbered. The small house, and forty windows that run the tables onto further pages.
TEST_F(TWBAusweisTest, EveryPageOfEachProcedureIsFramedNumberedAndKeepsItsTextsInsideTheirBoxes)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    for (const int fenster : {0, 40}) {
        Kleinhaus();
        for (int i = 0; i < fenster; ++i) Fenster(i % 5 == 4 ? 7 : i % 4 * 2, 100 + i);
        for (const auto [normal, vereinfacht] : {std::pair{1, 0}, {1, 1}, {0, 0}}) {
            SCOPED_TRACE(testing::Message() << fenster << " more windows, procedure " << normal << vereinfacht);
            V->NormaleInnentemperatur = static_cast<uint8_t>(normal);
            V->Bestandsgebaeude = 0;
            V->VereinfachtesVerfahren = static_cast<uint8_t>(vereinfacht);
            TRecordingDC mass;
            Malen(*w, mass); // the page count
            const int seiten = w->Text->Seitenanzahl;
            EXPECT_GE(seiten, fenster ? 2 : 1);
            const TRect rahmen = w->Seitenrahmen();
            for (int n = 1; n <= seiten; ++n) {
                SCOPED_TRACE(n);
                const std::vector<gdi::TRecord> seite = Seite(*w, n);
                // LAYOUT_BILDER names a folder for the pictures of the pages, to look at them.
                if (const char* ablage = std::getenv("LAYOUT_BILDER"); ablage && *ablage) {
                    TText& t = *w->Text;
                    QImage bild(t.Seitenbreite + t.Seitenbreite / 10, t.Seitenhoehe, QImage::Format_RGB32);
                    bild.fill(Qt::white);
                    {
                        TDC dc(bild);
                        dc.SetWindowOrg(TPoint(0, (n - 1) * t.Seitenhoehe));
                        t.Drucken = 1;
                        t.ScrollPosition = t.ZeilenProSeite * n;
                        TRect r(0, 0, t.Seitenbreite, t.Seitenhoehe);
                        w->Paint(dc, false, r);
                        t.Drucken = 0;
                    }
                    bild.save(QString::fromStdString(std::string(ablage) + "/wb" + std::to_string(fenster) + "-" +
                                                     std::to_string(normal) + std::to_string(vereinfacht) + "-" + std::to_string(n) + ".png"));
                }
                std::string befunde;
                for (const layout::TBefund& b : layout::Pruefen(seite, rahmen))
                    befunde += b.Beschreibung() + "\n";
                EXPECT_EQ(befunde, "");
                const std::string nummer = Utf8ToCp1252("Seite ") + std::to_string(n);
                EXPECT_TRUE(std::any_of(seite.begin(), seite.end(), [&](const gdi::TRecord& x) {
                    return x.Prim.Kind == gdi::TKind::Text && x.Prim.Text.Raw == nummer;
                })) << nummer;
                // The frame: four strokes along its edges.
                int kanten = 0;
                for (const gdi::TRecord& x : seite)
                    if (x.Prim.Kind == gdi::TKind::LineTo) {
                        const TPoint a = x.State.Mapping.ToDevice(x.Prim.Points[0]), b = x.State.Mapping.ToDevice(x.Prim.Points[1]);
                        const bool waagrecht = a.y == b.y && (a.y == rahmen.top || a.y == rahmen.bottom) &&
                                               std::min(a.x, b.x) == rahmen.left && std::max(a.x, b.x) == rahmen.right;
                        const bool senkrecht = a.x == b.x && (a.x == rahmen.left || a.x == rahmen.right) &&
                                               std::min(a.y, b.y) == rahmen.top && std::max(a.y, b.y) == rahmen.bottom;
                        kanten += waagrecht || senkrecht;
                    }
                EXPECT_EQ(kanten, 4);
            }
            // And as the certificate's printout puts the pages on the paper.
            std::string gedruckt;
            for (const std::string& f : druckpruefung::Befunde(*w, "old certificate", true, std::nullopt, nullptr, true))
                gedruckt += f + "\n";
            EXPECT_EQ(gedruckt, "");
        }
    }
}

// Where the check of rules through letters cannot see it: the note of a missing table keeps
// clear of the window table's right rule (simplified procedure), and the index of Q''_H in the
// area paragraph stays above the letters of the line under it (normal procedure).
TEST_F(TWBAusweisTest, TheMissingTableNoteAndTheAreaParagraphsIndexKeepClearOfRuleAndNextLine)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    Kleinhaus();
    V->NormaleInnentemperatur = 1;
    V->Bestandsgebaeude = 0;
    const auto tinte = [](const gdi::TRecord& x) { return layout::detail::Kaesten(x)->Tinte; };
    const auto texte = [](const std::vector<gdi::TRecord>& seite, const std::string& anfang) {
        std::vector<const gdi::TRecord*> t;
        for (const gdi::TRecord& x : seite)
            if (x.Prim.Kind == gdi::TKind::Text && x.Prim.Text.Raw.rfind(anfang, 0) == 0) t.push_back(&x);
        return t;
    };

    V->VereinfachtesVerfahren = 1;
    TRecordingDC mass;
    Malen(*w, mass);
    const std::vector<gdi::TRecord> vereinfacht = Seite(*w, 1);
    int notizen = 0;
    // The windows' fill text where their table is missing, and the table's one note.
    for (const gdi::TRecord* n : texte(vereinfacht, wbausweis::NichtBerechnet)) {
        const layout::TKasten k = tinte(*n);
        for (const gdi::TRecord& l : vereinfacht) {
            if (l.Prim.Kind != gdi::TKind::LineTo) continue;
            const TPoint a = l.State.Mapping.ToDevice(l.Prim.Points[0]), b = l.State.Mapping.ToDevice(l.Prim.Points[1]);
            if (a.x != b.x || std::max(a.y, b.y) <= k.t || std::min(a.y, b.y) >= k.b || a.x < k.l) continue;
            EXPECT_GE(a.x - k.r, 3) << "the note ends at " << k.r << ", the rule at " << a.x;
        }
        ++notizen;
    }
    EXPECT_GE(notizen, 6);

    V->VereinfachtesVerfahren = 0;
    Malen(*w, mass);
    const std::vector<gdi::TRecord> normal = Seite(*w, 1);
    const auto q = texte(normal, "Q''");
    const auto flaeche = texte(normal, Utf8ToCp1252("     Fläche ( Gebäudenutzfläche "));
    ASSERT_FALSE(q.empty());
    ASSERT_EQ(flaeche.size(), 1u);
    // The index is the text drawn right after the symbol of the paragraph's first line.
    const gdi::TRecord* symbol = nullptr;
    for (const gdi::TRecord* x : q)
        if (x->Prim.Text.Reference.y < flaeche[0]->Prim.Text.Reference.y &&
            x->Prim.Text.Reference.y > flaeche[0]->Prim.Text.Reference.y - 3 * w->Text->Abstand)
            symbol = x;
    ASSERT_NE(symbol, nullptr);
    const gdi::TRecord& index = *(symbol + 1);
    ASSERT_EQ(index.Prim.Text.Raw, "H");
    EXPECT_LE(tinte(index).b, tinte(*flaeche[0]).t) << "the index hangs into the next line";
}

// The sample project's certificate, every page of it, in the procedure of normal indoor
// temperatures and in the simplified one: the building's name, the envelope, the volume, A/V and Q'_H of section I
// and each row of the area table and of the U-value table stand as the calculation has them.
TEST_F(TWBAusweisTest, TheSampleProjectsFiguresAndTableRowsAreItsComputation)
{
    // The building's name in the description file the launcher writes beside the project.
    TGesamtProjekt& g = *Zustand().Projekt();
    ASSERT_FALSE(g.BeschreibungsPfad().empty());
    TBeschreibung datei = g.Beschreibung;
    std::snprintf(datei.Spalte1[2], sizeof datei.Spalte1[2], "%s", "Haus am See");
    ASSERT_EQ(datei.Speichern(g.BeschreibungsPfad().string().c_str()), DateiGeschrieben);
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    const auto zahl = [](double x) { return QVR_format("%3.2lf", x); };
    for (const int vereinfacht : {0, 1}) {
        SCOPED_TRACE(vereinfacht);
        V->VereinfachtesVerfahren = static_cast<uint8_t>(vereinfacht);
        TRecordingDC mass;
        Malen(*w, mass); // the page count
        // Every page as the printout draws it; the rows of a page by height.
        std::map<int, std::vector<std::pair<int, std::string>>> hoehen;
        TText& t = *w->Text;
        const int seiten = t.Seitenanzahl;
        for (int n = 0; n < seiten; ++n) {
            TRecordingDC dc;
            t.Drucken = 1;
            t.ScrollPosition = 90 * n;
            TRect r(0, 0, 750, 1260 * seiten);
            w->Paint(dc, false, r);
            t.Drucken = 0;
            for (const auto& x : dc.Records())
                if (x.Prim.Kind == gdi::TKind::Text) hoehen[x.Prim.Text.Reference.y].emplace_back(x.Prim.Text.Reference.x, x.Prim.Text.Raw);
        }
        std::vector<std::vector<std::string>> zeilen;
        int oben = -1000;
        for (auto& [y, texte] : hoehen) {
            if (y - oben > 5) {
                zeilen.emplace_back();
                oben = y;
            }
            std::stable_sort(texte.begin(), texte.end());
            for (auto& [x, text] : texte) zeilen.back().push_back(text);
        }
        const auto hat = [](const std::vector<std::string>& z, const std::string& text) {
            return std::find(z.begin(), z.end(), text) != z.end();
        };
        // Every row that names the element shows its figures; at least one does.
        const auto reihe = [&](const std::string& name, const std::vector<std::string>& werte) {
            int gefunden = 0;
            for (const auto& z : zeilen) {
                // The name cell, indented.
                if (std::none_of(z.begin(), z.end(), [&](const std::string& t) {
                        const size_t a = t.find_first_not_of(' ');
                        return a != std::string::npos && t.substr(a) == name;
                    }))
                    continue;
                ++gefunden;
                for (const std::string& wert : werte) EXPECT_TRUE(hat(z, wert)) << name << ": " << wert;
            }
            EXPECT_GE(gefunden, 1) << name;
        };
        bool bezeichnung = false;
        for (const auto& z : zeilen)
            for (const std::string& t : z) bezeichnung = bezeichnung || t.find("Haus am See") != std::string::npos;
        EXPECT_TRUE(bezeichnung) << "the building's name";
        if (!vereinfacht) {
            const std::optional<double> av = wbausweis::AV(*V), qH = wbausweis::HeizwaermebedarfJeVolumen(*V);
            ASSERT_TRUE(av && qH);
            const std::string A = "  " + zahl(wbausweis::Huellflaeche(*V)), Ve = "  " + zahl(V->V_e);
            bool a = false, ve = false, avGefunden = false, q = false;
            for (const auto& z : zeilen) {
                a = a || hat(z, A);
                ve = ve || hat(z, Ve);
                avGefunden = avGefunden || hat(z, "  " + zahl(*av));
                q = q || hat(z, "  " + zahl(*qH));
            }
            EXPECT_TRUE(a && ve && avGefunden && q) << A << " " << Ve << " " << zahl(*av) << " " << zahl(*qH);
            // Section II's boxes add up to its heating demand: under "Nutzbare interne
            // Wärmegewinne" the usable gains, not the gross ones.
            const int j = V->Jahreswertindex == 13 ? 13 : 12;
            ASSERT_GT(std::fabs(V->Q_i[j] - V->Q_i_genutzt[j]), 1.0);
            EXPECT_NEAR(V->Q_T[j] + V->Q_V[j] - V->Q_i_genutzt[j] - V->Q_S[j], V->Q_h[j], 1.0);
            bool genutzt = false, brutto = false;
            for (const auto& z : zeilen) {
                genutzt = genutzt || hat(z, wbausweis::Zahl("  ", V->Q_i_genutzt[j]));
                brutto = brutto || hat(z, wbausweis::Zahl("  ", V->Q_i[j]));
            }
            EXPECT_TRUE(genutzt) << wbausweis::Zahl("  ", V->Q_i_genutzt[j]);
            EXPECT_FALSE(brutto) << wbausweis::Zahl("  ", V->Q_i[j]);
            const auto g = wbausweis::GruppenBilden(*V, wbausweis::TTabelle::Flaechen);
            for (const auto& liste : g.Bauteile)
                for (const TPBauteil* p : liste)
                    reihe(p->Name, {zahl(p->NettoFlaeche) + "  ", zahl(p->RBauteil->k_Wert) + "  "});
            for (const auto& liste : g.Fenster)
                for (const TPFenster* f : liste)
                    reihe(f->Name, {zahl(wbausweis::Fensterflaeche(*f)) + "  ", zahl(wbausweis::FensterUWert(*f)) + "  "});
        } else {
            const auto g = wbausweis::GruppenBilden(*V, wbausweis::TTabelle::UWerte);
            for (const auto& liste : g.Bauteile)
                for (const TPBauteil* p : liste) reihe(p->Name, {zahl(p->RBauteil->k_Wert) + "  "});
            for (const TPFenster* f : wbausweis::Fensterzeilen(g)) reihe(f->Name, {zahl(wbausweis::Fensterflaeche(*f)) + "  ", "--  "});
            // The windows' equivalent U-values are not computed: "--" in each row, one note for the
            // table (a line of the printout; the paints of two pages may both reach it).
            int hinweise = 0, fehlt = 0;
            for (const auto& z : zeilen) {
                hinweise += hat(z, wbausweis::GewinnkoeffizientenFehlen);
                fehlt += hat(z, wbausweis::TabelleFehlt);
            }
            EXPECT_EQ(hinweise, 1);
            EXPECT_EQ(fehlt, 0);
        }
        size_t bauteile = 0;
        for (const TPBauteil* p : V->PBauteile) bauteile += p->RBauteil && p->RBauteil->Bauteilart != BauteilartGebaeudetrennwand;
        EXPECT_GT(bauteile, 0u);
    }
}

// The print commands of the certificate window are greyed while the program's printer cannot
// serve and given again when it can.
TEST_F(TWBAusweisTest, ThePrintCommandsAreGreyedWhileThePrinterCannotServe)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    TPrinter* drucker = AusgabeDrucker();
    ASSERT_NE(drucker, nullptr);
    for (const int fehler : {0, 1, 0}) {
        drucker->GetSetup().Error = fehler;
        for (const UINT befehl : {CM_DRUCKEN, CM_DRUCKERINSTALLATION, CM_DRUCKVORSCHAU}) {
            TCommandEnabler ce(befehl);
            w->CeFilePrint(ce);
            EXPECT_EQ(ce.Enabled, fehler == 0) << befehl << " " << fehler;
            EXPECT_EQ(Aktiviert(befehl), fehler == 0) << "the main menu's item " << befehl;
        }
    }
}

} // namespace

// The sample project's certificate in the three procedures as the printout prints it: its
// windows facing north and its ground slab beside the walls and the ceiling, whose factors
// 0,80 and 0,50 stand in the column of the walls' 0,00 and the windows' 1,00. No text touches
// the vertical rule beside it (the directions, the ground group's label, the running numbers,
// the heads), and the figures of each column end on one edge.
TEST_F(TWBAusweisTest, TheSampleProjectsPrintedTablesKeepTheirTextsOffTheRulesAndTheirFiguresInLine)
{
    TWaermeBedarfsAusweisWindow* w = Oeffnen();
    ASSERT_NE(w, nullptr);
    const auto g = wbausweis::GruppenBilden(*V, wbausweis::TTabelle::Flaechen);
    ASSERT_FALSE(g.Fenster[0].empty()) << "a window facing north";
    ASSERT_FALSE(g.Bauteile[1].empty()) << "a ceiling";
    ASSERT_FALSE(g.Bauteile[2].empty()) << "a component in ground contact";
    for (const auto [normal, vereinfacht] : {std::pair{1, 0}, {1, 1}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << "procedure " << normal << vereinfacht);
        V->NormaleInnentemperatur = static_cast<uint8_t>(normal);
        V->Bestandsgebaeude = 0;
        V->VereinfachtesVerfahren = static_cast<uint8_t>(vereinfacht);
        TRecordingDC mass;
        Malen(*w, mass); // the page count
        std::string befunde;
        const std::string name = "old certificate " + std::to_string(normal) + std::to_string(vereinfacht);
        for (const std::string& f : druckpruefung::Befunde(*w, name, true, std::nullopt, nullptr, true)) befunde += f + "\n";
        EXPECT_EQ(befunde, "");
    }
}
