// The project sheet's pages on the recording device: the annual heating demand table with
// its limit formulas, the contents page, the balance graphics, the project data rows, the
// primary energy page, the project picture and the monthly chart; and the sample project's
// project sheet page by page against its reviewed logs, rendered to PNG and PDF.

#include "Zellentext.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/TDatenWindow.h"
#include "shell/TProgrammDatenblaetter.h"

#include "balance/TEnergiebilanz.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "normtables/TMeteorologischeDaten.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "shell/TBauphysPrintout.h"
#include "support/Layoutpruefung.h"
#include "toolbelt/QVRSprintf.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdi::TKind;

// Fixture for the project sheet. Tests set fields of the variant V, let the window W draw one
// block or a whole page into a TRecordingDC, and read the recorded primitives back. The usual
// sequence is Block(), a drawing method with pass 0, Block() again, then pass 1. Cells can be
// looked up afterwards because W still knows the table it drew last.
class TProjektblattTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A fatal assertion in the base class leaves just that function, so without this check the
        // code below would go on with a frame that was not set up.
        if (HasFatalFailure()) return;
        W = dynamic_cast<TDatenWindow*>(
            Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Projektblatt", BlattProjekt));
        ASSERT_NE(W, nullptr);
        // V is the variant inside the window's own project. Changing it here changes what W draws,
        // without any copying back.
        V = W->Projekt->AktVariante;
        ASSERT_NE(V, nullptr);
        // Point for thousands, comma for decimals. Expected texts such as "2.000" and "1,05"
        // depend on this setting.
        SetSPRINTFCharacters('.', ',');
    }
    // A block at (50, 100) across the printable width on the shown page.
    void Block()
    {
        // The height checks count in rows of this height, for example 25 rows for a block of 475
        // units, so the value must match the 19 used as divisor in the tests.
        W->Text->Tabellenzeilenhoehe = 19;
        // A fresh block for each pass, so that the height left by one pass cannot add to the next.
        W->AktBlock = TBlock();
        W->AktBlock.Seitengruppe = 1;
        // Top and bottom are both 100: the block starts with no height, and what the tests read
        // afterwards comes from the drawing itself. Tests that need room in advance set the bottom
        // themselves.
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(50, 100, W->Druckbereich.right - 10, 100);
        // Block pages count from 1, the visible page from 0.
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
    }
    static std::vector<gdi::TRecord> Art(const TRecordingDC& dc, TKind art)
    {
        // The records keep their drawing order, which lets Zelle return the first text that was
        // drawn into a cell and join symbol pieces as they were written.
        std::vector<gdi::TRecord> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == art) r.push_back(x);
        return r;
    }
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        std::vector<std::string> t;
        for (const auto& x : Art(dc, TKind::Text)) t.push_back(x.Prim.Text.Utf8);
        return t;
    }
    static bool Hat(const TRecordingDC& dc, const std::string& text)
    {
        // Compares whole texts, including the blanks at their ends: " Nachtabschaltung " is found,
        // "Nachtabschaltung" is not. For parts of a text use Enthaelt.
        const auto t = Texte(dc);
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The text of a row's column as the page wrote it.
    std::string Zelle(const TRecordingDC& dc, int zeile, int spalte) const
    {
        // The cell comes from the window, not from the device, so dc has to be the one that holds
        // the table W drew last.
        const TRect z = W->ZelleAn(zeile, spalte);
        // An ordinary cell is one DrawText call whose rectangle starts at the cell's top. The
        // first such text wins; the pieces below are looked at just when there is none.
        for (const auto& x : Art(dc, TKind::Text))
            if (x.Prim.Text.FromDrawText && x.Prim.Text.DrawTextRect.top == z.top &&
                InDerZelle(x.Prim.Text.DrawTextRect, z))
                return x.Prim.Text.Utf8;
        // A label with symbols, drawn in pieces: read back in the page's notation, an index
        // after "_" and a letter of the Symbol face as the word it stands for.
        std::vector<gdi::TRecord> teile;
        // The largest font height among the pieces marks the normal text size. Anything smaller
        // counts as an index. Heights are compared as absolute values because lfHeight may be
        // negative.
        int groesste = 0;
        for (const auto& x : Art(dc, TKind::Text)) {
            const TPoint& p = x.Prim.Text.Reference;
            // A piece belongs to the row that holds its vertical middle, since a lowered index
            // does not share the top of the text beside it. The left and top edges belong to the
            // cell, the right and bottom edges to its neighbours.
            const int mitte = p.y + x.Prim.Text.Extent.cy / 2;
            if (x.Prim.Text.FromDrawText || p.x < z.left || p.x >= z.right || mitte < z.top || mitte >= z.bottom) continue;
            teile.push_back(x);
            groesste = std::max(groesste, std::abs(x.State.Font.GetLogFont().lfHeight));
        }
        // Keys are the raw character codes in the Symbol face, which is why Raw and not Utf8 is
        // looked up. A code without an entry reads as "?", so an unexpected symbol shows up in a
        // failed comparison.
        static const std::map<std::string, std::string> woerter = {
            {"\xA3", "<="}, {"\xB3", ">="}, {"S", "Sum "}, {"D", "Delta "}, {"F", "Phi"}, {"q", "Theta"}, {"Y", "Psi"}};
        std::string t;
        for (const auto& x : teile) {
            const LOGFONT& f = x.State.Font.GetLogFont();
            // The pieces are joined in drawing order. "Q''" at height 15 followed by "H" at height
            // 10 reads as "Q''_H"; a Symbol piece is translated without regard to its size.
            if (std::string(f.lfFaceName) == "Symbol") t += woerter.count(x.Prim.Text.Raw) ? woerter.at(x.Prim.Text.Raw) : "?";
            else t += (std::abs(f.lfHeight) < groesste ? "_" : "") + x.Prim.Text.Utf8;
        }
        return t;
    }
    // Every row's texts joined by '|', one string per row, for rows 0 .. n - 1.
    std::vector<std::string> Zeilen(const TRecordingDC& dc, int n, int spalten) const
    {
        std::vector<std::string> z;
        for (int r = 0; r < n; ++r) {
            std::string s;
            // The separator also follows the last column, so a search text ending in '|' ties the
            // match to the end of a cell: " H_T|" does not match " H_T / A  ".
            for (int c = 0; c < spalten; ++c) s += Zelle(dc, r, c) + "|";
            z.push_back(s);
        }
        return z;
    }
    static bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& teil)
    {
        // Searches for a part within each string, so a test can name a fragment of a row or a run
        // across several cells.
        return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.find(teil) != std::string::npos; });
    }
    // A variant of the sample with the given A/Ve from an envelope of A over 100 m3.
    void Huelle(double a, double ve = 100.0)
    {
        V->Bauteilflaeche = a;
        // With the windows at 0, the component area alone makes up the envelope: Huelle(105) gives
        // A/Ve = 1.05, and Huelle(50, 0) gives a project without a volume.
        V->Fensterflaeche = 0;
        V->V_e = ve;
    }
    int Heizwaermebedarf(TRecordingDC& dc)
    {
        // Runs both passes and returns the block height in rows. Pass 1 comes last, so the window
        // is left with the drawn table and Zelle or Zeilen can be called straight after.
        Block();
        W->HeizwaermebedarfZeichnen(dc, 0);
        const int hoehe = W->AktBlock.Hoehe;
        Block();
        W->HeizwaermebedarfZeichnen(dc, 1);
        // Pages are laid out from a block's height, so a pass that draws more or less than the
        // other one measured would put following blocks in the wrong place.
        EXPECT_EQ(W->AktBlock.Hoehe, hoehe) << "both passes size the block alike";
        return hoehe / 19;
    }
    // Both pointers are borrowed from the window and its project; the fixture does not delete
    // them.
    TDatenWindow* W = nullptr;
    TProjekt* V = nullptr;
};

// --- the annual heating demand ---

TEST_F(TProjektblattTest, TheHeatingDemandPageChoosesItsLimitTextFactorsAndRows)
{
    // Copy taken before the first case. It supplies the values of the fields that cases change but
    // neubau does not set.
    const TProjekt urbild(*V);
    struct TFall
    {
        const char* fall;
        std::function<void(TProjekt&)> setzen;
        // The proof kind the settings must lead to, and the number of rows the table must then
        // have.
        int nachweis, zeilen;
        // Fragments that must appear and fragments that must not, looked for in single texts and
        // in joined rows.
        std::vector<std::string> mit, ohne;
    };
    // Common starting point: a new residential building, proof kind 0, no supplement and no extra
    // requirement. Cases call it first and then override, since the other order would wipe out
    // their own settings.
    const auto neubau = [](TProjekt& v) {
        v.VereinfachtesVerfahren = 0;
        v.Bestandsgebaeude = 0;
        v.Gebaeudetyp = 0;
        v.EnEVAusgabe = 2;
        v.Wert227 = v.Wert231 = 0;
        v.Sonderheizung = 0;
        v.Nutzung = 0;
        v.Zusatzanforderung = 0;
        v.H_T_Zuschlag[0] = v.H_T_Zuschlag[1] = 0;
    };
    // The cases sit on either side of a choice. At A/Ve 0.5, V_e/A is 2, so the residential
    // formula 0,30+0,15(V_e/A) means 0.60 and the office formula 0,35+0,24(V_e/A) means 0.83. A
    // supplement of exactly 0.0001 adds no row, 0.0002 adds the 26th, and a requirement 15 % below
    // the limit appears as the factor 0,85.
    const TFall faelle[] = {
        {"A/Ve 1.05", [&](TProjekt& v) { neubau(v); Huelle(105); }, 0, 25, {" Q''_H(A/V_e>=1,05)", " A/V", " =  1,05 "}, {}},
        {"A/Ve 0.2", [&](TProjekt& v) { neubau(v); Huelle(20); }, 0, 25, {" Q''_H(A/V_e<=0,20)"}, {}},
        {"A/Ve 0.5, window share 0.31, offices",
         [&](TProjekt& v) { neubau(v); Huelle(50); v.Fensterflaechenanteil = 0.31; v.Nutzung = 1; }, 0, 25,
         {"(0,35+0,24(V_e/A))"}, {"(0,30+0,15(V_e/A))"}},
        {"A/Ve 0.5, window share 0.31, residential",
         [&](TProjekt& v) { neubau(v); Huelle(50); v.Fensterflaechenanteil = 0.31; }, 0, 25, {"(0,30+0,15(V_e/A))"}, {}},
        {"no volume", [&](TProjekt& v) { neubau(v); Huelle(50, 0); }, 0, 25, {" A/V", " = -- ", " -- "}, {}},
        {"supplement of exactly 0.0001 W/K",
         [&](TProjekt& v) { neubau(v); Huelle(50); v.H_T_Zuschlag[0] = v.H_T_Zuschlag[1] = 0.0001; }, 0, 25, {}, {" ZU "}},
        {"supplement above 0.0001 W/K",
         [&](TProjekt& v) { neubau(v); Huelle(50); v.H_T_Zuschlag[0] = v.H_T_Zuschlag[1] = 0.0002; }, 0, 26, {" ZU "}, {}},
        {"own requirements 15 % below",
         [&](TProjekt& v) { neubau(v); Huelle(50); v.Zusatzanforderung = 4; v.Prozent_HT = 15; }, 0, 25, {"·0,85"}, {}},
        {"kind 7 with other heat generators",
         [&](TProjekt& v) {
             // An existing building with AVePruefung set leads to kind 7. Its table is six rows
             // shorter than that of kind 0 and has no Q_h row.
             neubau(v);
             Huelle(50);
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 0;
             v.AVePruefung = 1;
             v.Sonderheizung = 4;
             v.Ausweisschalter1 = 0;
         },
         7, 19, {"·0,76·1,40 = ", " H_T / A  "}, {" Q_h"}},
        {"kind 1 of the non-residential edition",
         [&](TProjekt& v) {
             // The building type together with the two values selects kind 1. With V_e/A = 2 its
             // limit 0,53+0,10(V_e/A) comes to 0.73.
             neubau(v);
             Huelle(50);
             v.Gebaeudetyp = 1;
             v.Wert227 = 10000;
             v.Wert231 = 5000;
         },
         1, 19, {" Jahres-Transmissionswärmetransferkoeffizient", " H_T|", "0,53+0,10(V_e/A)"}, {" H_T / Q_T"}},
        {"simplified procedure of a kind 13",
         [&](TProjekt& v) {
             // Differs from the kind 7 case in AVePruefung, which leads to kind 13, and in the
             // simplified procedure, which leaves out the rows for Delta Q_il and the opaque solar
             // gains.
             neubau(v);
             Huelle(50);
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 0;
             v.AVePruefung = 0;
             v.VereinfachtesVerfahren = 1;
         },
         13, 25, {" Q_h"}, {" Delta Q_il", " Q_S,opak", "(0,30+0,15(V_e/A))"}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.setzen(*V);
        // Fatal on purpose: under another proof kind, the row count and the fragments below would
        // be compared with the wrong table.
        ASSERT_EQ(WelcherNachweisEnEV(*V), f.nachweis);
        TRecordingDC dc(TSize(891, 1260));
        EXPECT_EQ(Heizwaermebedarf(dc), f.zeilen);
        const auto z = Zeilen(dc, f.zeilen, 7);
        // A formula drawn in one call is found among the single texts, one drawn in pieces only in
        // the joined rows, so both go into one list.
        std::vector<std::string> alle = Texte(dc);
        alle.insert(alle.end(), z.begin(), z.end());
        for (const std::string& m : f.mit) EXPECT_TRUE(Enthaelt(alle, m)) << m;
        for (const std::string& o : f.ohne) EXPECT_FALSE(Enthaelt(alle, o)) << o;
        // These four fields are not part of neubau. Without putting them back, a window share of
        // 0.31 or the settings for existing buildings would leak into the next case.
        V->Fensterflaechenanteil = urbild.Fensterflaechenanteil;
        V->Ausweisschalter1 = urbild.Ausweisschalter1;
        V->AVePruefung = urbild.AVePruefung;
        V->BestandMassnahme = urbild.BestandMassnahme;
    }
}

// The sample as stored, by its simplified procedure: the permitted H'T row prints the one
// permitted value the requirements page and the project window print, never 0.
TEST_F(TProjektblattTest, TheHeatingDemandPagePrintsThePermittedValueOfTheProof)
{
    // The two conditions give the comparison its meaning: the stored sample must use the
    // simplified procedure and must have a permitted value above 0.
    ASSERT_EQ(V->VereinfachtesVerfahren, 1);
    ASSERT_GT(V->HTStrichMax[0], 0.0);
    TRecordingDC dc(TSize(891, 1260));
    const int zeilen = Heizwaermebedarf(dc);
    const auto z = Zeilen(dc, zeilen, 7);
    // The row is found by its limit formula and not by number, so the test does not depend on how
    // many rows stand above it.
    const auto formel = std::find_if(z.begin(), z.end(), [](const std::string& r) { return r.find("(0,30+0,15(V_e/A))") != std::string::npos; });
    ASSERT_NE(formel, z.end());
    // The expected figure is formatted from the variant's own value, with two decimals, so it
    // follows the sample's data.
    EXPECT_NE(formel->find(QVR_format("%3.2lf", V->HTStrichMax[0])), std::string::npos) << *formel;
    EXPECT_EQ(formel->find("0,00"), std::string::npos) << *formel;
}

// The table's head as printed: no finding of the layout check, and every head two units or
// more from the column rules beside it, so that "Wärmeverlust" and "Wärmeverluste" never run
// together across their rule.
TEST_F(TProjektblattTest, TheHeatingDemandHeadsKeepClearOfTheirRules)
{
    W->Text->Tabellenzeilenhoehe = 14; // as printed
    TRecordingDC dc(TSize(891, 1260));
    Heizwaermebedarf(dc);
    for (const layout::TBefund& b : layout::Pruefen(dc.Records(), std::nullopt)) ADD_FAILURE() << b.Beschreibung();
    int koepfe = 0;
    for (const gdi::TRecord& t : dc.Records()) {
        if (t.Prim.Kind != TKind::Text) continue;
        // Raw holds the single-byte text, so the umlaut is written as \xE4 here, while tests that
        // read Utf8 use the letter itself.
        const std::string& text = t.Prim.Text.Raw;
        // Compares the beginning of the text, which takes in both "Wärmeverlust" and
        // "Wärmeverluste"; "Anteil" must match completely.
        if (text.rfind("W\xE4rmeverlust", 0) != 0 && text != "Anteil") continue;
        // Measured from the inked box of the letters, not from the text's cell, because the
        // visible gap to the rule is what counts.
        const layout::TKasten k = layout::detail::Kaesten(t)->Tinte;
        for (const gdi::TRecord& l : dc.Records()) {
            if (l.Prim.Kind != TKind::LineTo) continue;
            const TPoint a = l.Prim.Points[0], b = l.Prim.Points[1];
            // Keeps vertical lines that share some height with the head. A rule that ends exactly
            // at the top of the letters, or starts at their bottom, is passed over.
            if (a.x != b.x || std::max(a.y, b.y) <= k.t || std::min(a.y, b.y) >= k.b) continue;
            EXPECT_GE(std::min(std::abs(a.x - k.l), std::abs(a.x - k.r)), 2)
                << text << " [" << k.l << ".." << k.r << "], rule at " << a.x;
        }
        ++koepfe;
    }
    // Guards against an empty pass: if the heads were renamed or not drawn, the loop above would
    // check nothing and still succeed.
    EXPECT_EQ(koepfe, 5);
}

// --- chapters and contents ---

TEST_F(TProjektblattTest, TheContentsKeepTheirHeightAndListTheChaptersWithRightAlignedPages)
{
    const auto eintragen = [&](int anzahl) {
        // Old entries are cleared along with the counter, so a run with 3 chapters cannot show
        // leftovers of the run with 15.
        for (auto& z : W->Inhalt) std::fill(z.begin(), z.end(), 0);
        W->InhaltAnzahl = 0;
        const char* titel[3] = {"Berechnungsgrundlagen", "Projektdaten und Anforderungen", "Heizw\xE4rmebedarf"};
        // The three titles repeat in turn and the pages run from 2 upwards: entry 0 is on page 2,
        // entry 2 on page 4.
        for (int i = 0; i < anzahl; ++i) W->InhaltEintragen(titel[i % 3], 2 + i);
    };
    int hoehe[2] = {};
    for (int anzahl : {1, 15}) {
        eintragen(anzahl);
        TRecordingDC dc(TSize(891, 1260));
        Block();
        W->InhaltsverzeichnisZeichnen(dc, 1);
        // The comparison serves as index: the run with one chapter fills slot 0, the run with
        // fifteen fills slot 1.
        hoehe[anzahl == 15] = W->AktBlock.Hoehe;
    }
    EXPECT_EQ(hoehe[0], hoehe[1]);
    // 40 units plus 50 rows of 19 make 990, whatever the number of chapters. Pages that follow the
    // contents therefore do not move when chapters are added.
    EXPECT_EQ(hoehe[0], 40 + 50 * 19);
    eintragen(3);
    TRecordingDC dc(TSize(891, 1260));
    Block();
    W->InhaltsverzeichnisZeichnen(dc, 1);
    EXPECT_TRUE(Hat(dc, "Inhalt"));
    int i = 0;
    // Each entry takes two rows, so three chapters starting at row 4 stand at rows 4, 6 and 8.
    for (int zeile : {4, 6, 8}) {
        SCOPED_TRACE(zeile);
        const std::string titel = Zelle(dc, zeile, 0), seite = Zelle(dc, zeile, 1);
        EXPECT_EQ(titel.rfind(i == 0 ? "Berechnungsgrundlagen . ." : i == 1 ? "Projektdaten" : "Heizwärmebedarf", 0), 0u) << titel;
        // The last three characters are blank, digit, blank, for example " 2 ". This works for
        // one-digit pages, and the cell must hold at least three characters, otherwise substr
        // throws.
        EXPECT_EQ(seite.substr(seite.size() - 3), " " + std::to_string(2 + i) + " ");
        EXPECT_EQ(W->ZelleAn(zeile, 0).bottom - W->ZelleAn(zeile, 0).top, 38); // two rows
        ++i;
    }
}

// --- the balance graphics ---

TEST_F(TProjektblattTest, ThePieDrawsOnlyItsSlicesAndMovesOverlappingLabels)
{
    // Runs the labels with pass 0 and then the graphic with pass 1 on the same device and with the
    // same shares, each from a fresh block, and hands the device back for counting.
    const auto kreis = [&](const std::vector<double>& anteile) {
        auto dc = std::make_unique<TRecordingDC>(TSize(891, 1260));
        Block();
        W->KreisdiagrammBeschriftungZeichnen(*dc, 350, 350, anteile.data(), static_cast<int>(anteile.size()), 0);
        Block();
        W->EnergiebilanzGrafikZeichnen(*dc, 350, 350, 0, anteile.data(), static_cast<int>(anteile.size()), 1);
        return dc;
    };
    {
        SCOPED_TRACE("all shares 0");
        const auto dc = kreis(std::vector<double>(8, 0.0));
        // Without any share there is no slice, but the outline circle remains and the block keeps
        // its height of 550.
        EXPECT_EQ(Art(*dc, TKind::Pie).size(), 0u);
        EXPECT_EQ(Art(*dc, TKind::Ellipse).size(), 1u);
        EXPECT_EQ(W->AktBlock.Hoehe, 550);
    }
    {
        SCOPED_TRACE("one share of 100");
        std::vector<double> a(8, 0.0);
        a[1] = 100;
        const auto dc = kreis(a);
        // A single full share is drawn as a second ellipse instead of a pie slice.
        EXPECT_EQ(Art(*dc, TKind::Pie).size(), 0u);
        EXPECT_EQ(Art(*dc, TKind::Ellipse).size(), 2u);
        // Its label around six o'clock: the anchor (cx, cy + 116).
        bool unten = false;
        for (const auto& x : Art(*dc, TKind::Text))
            if (x.Prim.Text.Utf8.find("Fenster") != std::string::npos) {
                const TRect& r = x.Prim.Text.DrawTextRect;
                // The block's top 100, the offset 100 and the radius 175 put the centre at y =
                // 375; with 116 more the anchor is at 491. The label's rectangle has to enclose
                // that height.
                unten = r.top < 100 + 100 + 175 + 116 && r.bottom > 100 + 100 + 175 + 116;
            }
        EXPECT_TRUE(unten);
    }
    {
        SCOPED_TRACE("two small neighbours on the rising left side");
        // The shares add up to 100. The middles of the two small slices lie at 76 % and 78 % of
        // the circle, about 7 degrees apart, too close for both labels to stand at their natural
        // places.
        std::vector<double> a(8, 0.0);
        a[0] = 75;
        a[1] = 2;
        a[2] = 2;
        a[3] = 21;
        const auto dc = kreis(a);
        EXPECT_EQ(Art(*dc, TKind::Pie).size(), 4u);
        TRect w, f;
        for (const auto& x : Art(*dc, TKind::Text)) {
            if (x.Prim.Text.Utf8.find(" Fenster") != std::string::npos) w = x.Prim.Text.DrawTextRect;
            if (x.Prim.Text.Utf8.find("Dach/Decke") != std::string::npos) f = x.Prim.Text.DrawTextRect;
        }
        EXPECT_EQ(f.top, w.top - 30) << "the later label stands 30 units above the earlier";
    }
}

// The same values are drawn under both procedures, so a difference in the number of filled
// rectangles comes from the procedure alone. An array of zeros then covers the case in which no
// largest value exists to scale by.
TEST_F(TProjektblattTest, TheBarsLeaveOutTheSimplifiedProceduresBarsAndDrawNoneWithoutAScale)
{
    const auto balken = [&](double* werte) {
        auto dc = std::make_unique<TRecordingDC>(TSize(891, 1260));
        Block();
        W->BilanzBalkenZeichnen(*dc, 350, 350, werte, 7, 1);
        return dc;
    };
    const auto fuellungen = [](const TRecordingDC& dc) { return static_cast<int>(Art(dc, TKind::FillRect).size()); };
    V->VereinfachtesVerfahren = 0;
    // The seven positive values stand at indices 1 to 7, and seven bars are expected. Under the
    // simplified procedure two of them are dropped although their values are not 0.
    double voll[8] = {0, 80, 40, 10, 15, 5, 20, 100};
    const auto alle = balken(voll);
    EXPECT_EQ(fuellungen(*alle), 7);
    V->VereinfachtesVerfahren = 1;
    const auto vereinfacht = balken(voll);
    EXPECT_EQ(fuellungen(*vereinfacht), 5);
    EXPECT_FALSE(Hat(*vereinfacht, " Nachtabschaltung "));
    EXPECT_TRUE(Hat(*vereinfacht, " Jahres-Heizwärmebedarf "));
    // No positive value: the axes and labels, no bars.
    double null[8] = {};
    const auto leer = balken(null);
    EXPECT_EQ(fuellungen(*leer), 0);
    EXPECT_EQ(Art(*leer, TKind::Polygon).size(), 2u);
    EXPECT_TRUE(Hat(*leer, "0,0 % "));
}

// --- project data ---

TEST_F(TProjektblattTest, TheProjectDataRowsFollowTheVariantsSettings)
{
    struct TFall
    {
        const char* fall;
        std::function<void(TProjekt&)> setzen;
        std::vector<std::string> mit, ohne;
    };
    // Common starting point for the rows: a new residential building with no extra requirement, no
    // ventilation plant and the detailed procedure. Fields it does not touch have to be set by the
    // case that needs them.
    const auto zuruecksetzen = [&](TProjekt& v) {
        v.Bestandsgebaeude = 0;
        v.Nutzung = 0;
        v.Gebaeudetyp = 0;
        v.Zusatzanforderung = 0;
        v.EnEVAusgabe = 2;
        v.Wert227 = v.Wert231 = 0;
        v.VereinfachtesVerfahren = 0;
        v.Lueftungsanlage = 0;
        // Clears the whole character buffer, so the text one case writes cannot appear in the
        // next.
        std::memset(v.Text261, 0, sizeof v.Text261);
    };
    const TFall faelle[] = {
        {"KfW 55 residential", [&](TProjekt& v) { zuruecksetzen(v); v.Zusatzanforderung = 6; },
         {"Baumaßnahme: |Zu errichtendes KfW-Effizienzhaus 55|"}, {}},
        {"KfW 55 offices", [&](TProjekt& v) { zuruecksetzen(v); v.Zusatzanforderung = 6; v.Nutzung = 1; },
         {"Baumaßnahme: |Zu errichtendes Gebäude|"}, {"Effizienzhaus"}},
        {"own requirements",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.Zusatzanforderung = 4;
             v.Prozent_QP = 30;
             v.Prozent_HT = 15;
         },
         {"Primärenergiebedarf: Zul. Höchstwert der EnEV muss um 30% unterschritten werden",
          "Transmissionswärmeverlust: Zul. Höchstwert der EnEV mus um 15% unterschritten werden"},
         {}},
        {"own text with a percent sign",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.Zusatzanforderung = 4;
             // The text must come out exactly as typed. If it were used as a format string, "%s"
             // would read a missing argument and "%%" would shrink to one sign.
             std::strcpy(v.Text261, "QP 20 %s und 10 %% weniger");
         },
         {"| |QP 20 %s und 10 %% weniger|"}, {}},
        {"extension under the older edition",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 1;
             v.ErweiterungUeber50 = 1;
         },
         {"Maßnahme: |Bauliche Erweiterung des beheizten Gebäudevolumens um mehr als 50%,|",
          "d.h. es liegt eine wesentliche Änderung vor."},
         {}},
        {"no measure",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 3;
         },
         {"Maßnahme: |Keine Maßnahme|"},
         {}},
        {"extension under the newer edition",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.Bestandsgebaeude = 1;
             v.BestandMassnahme = 1;
             v.EnEVAusgabe = 0;
             v.Wert227 = 10000;
             // Set to 0 explicitly, because the earlier extension case left it at 1 and
             // zuruecksetzen does not touch it. This edition words the extension by floor area,
             // the older one by volume.
             v.ErweiterungUeber50 = 0;
             v.ErweiterungMin30m3 = 1;
             v.ErweiterungSonderfall = 1;
         },
         {"Bauliche Erweiterung der beheizten Nutzfläche um mindestens 50 m²",
          "Ausbau von Dachraum und anderen bisher nicht beheizten Räumen"},
         {}},
        {"simplified procedure",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.VereinfachtesVerfahren = 1;
             // The share is kept as a fraction and printed as a percentage: 0.25 becomes "25,00
             // %".
             v.Fensterflaechenanteil = 0.25;
         },
         {"Vereinfachtes Heizperiodenverfahren (Fensterflächenanteil = 25,00 %)"}, {"Wärmebrücken: "}},
        {"ventilation of 60 %",
         [&](TProjekt& v) {
             zuruecksetzen(v);
             v.Lueftungsanlage = 2;
             v.Anteil_LA = 60;
             v.WRGAngerechnet = 1;
         },
         {"60 Prozent Gebäudeanteil mit Zu- und Abluftanlage", "mit Wärmerückgewinnung", "Wärmerückgewinnungsgrad: "},
         {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.setzen(*V);
        // The measuring pass gets a device of its own, so the rows read below come from the
        // drawing pass alone.
        TRecordingDC mass(TSize(891, 1260));
        Block();
        W->ProjektdatenZeichnen(mass, 0);
        const int hoehe = W->AktBlock.Hoehe;
        TRecordingDC dc(TSize(891, 1260));
        Block();
        W->ProjektdatenZeichnen(dc, 1);
        EXPECT_EQ(W->AktBlock.Hoehe, hoehe);
        // The height measured divided by the row height gives the number of rows to read; each row
        // has three columns.
        const auto z = Zeilen(dc, hoehe / 19, 3);
        for (const std::string& m : f.mit) EXPECT_TRUE(Enthaelt(z, m)) << m;
        for (const std::string& o : f.ohne) EXPECT_FALSE(Enthaelt(z, o)) << o;
    }
}

// --- primary energy and the project picture ---

TEST_F(TProjektblattTest, ThePrimaryEnergyPageShowsTheStandardPlantsRowsOnlyForThem)
{
    // First a procedure without a standard plant: the plant description must not appear in any
    // text of the page.
    V->Anlagenverfahren = 2;
    {
        TRecordingDC dc(TSize(891, 1260));
        Block();
        W->PrimaerenergieZeichnen(dc, 1);
        for (const std::string& t : Texte(dc)) EXPECT_EQ(t.find("Anlagenbeschreibung: "), std::string::npos) << t;
    }
    V->Anlagenverfahren = 7;
    // The number counts from 0 while the printed name counts from 1, so 5 selects "Anlage 6".
    V->BeispielanlageNr = 5;
    TRecordingDC dc(TSize(891, 1260));
    Block();
    W->PrimaerenergieZeichnen(dc, 1);
    const int oben = W->AktBlock.Inhalt.top;
    EXPECT_EQ(W->AktBlock.Hoehe, 20 * 19) << "Anlage 6 fills all twenty rows";
    // Row 19 is the last of the twenty, so its lower edge must meet the block's content top plus
    // 380 units.
    EXPECT_EQ(W->ZelleAn(19, 0).bottom, oben + 20 * 19);
    EXPECT_TRUE(Hat(dc, " Anlage 6 - Dezentrale elektrische Direktheizung mit Lüftungsanlage, dezentrale Trinkwassererwärmung "));
    EXPECT_TRUE(Hat(dc, " Hülle, Wärmerückgewinnung 60% "));
}

// Goes through three states of one file: absent, present but not an image, and a real bitmap. The
// last one proves that the empty results before it come from the file and not from a block that
// never draws.
TEST_F(TProjektblattTest, AMissingOrUnreadableProjectPictureLeavesTheBlockEmpty)
{
    // The slash at the end is needed, because file names are appended directly to this path.
    const std::string ordner = Datei("programm/");
    std::filesystem::create_directories(ordner);
    Zustand().ProgrammPfad = ordner;
    const auto zeichnen = [&] {
        TRecordingDC dc(TSize(891, 1260));
        Block();
        // The picture needs room to be placed in, whereas Block() leaves the rectangle without
        // height.
        W->AktBlock.Rechteck.bottom = 450;
        W->ProjektGrafikSeite(dc, 1);
        return dc.Records().size();
    };
    EXPECT_EQ(zeichnen(), 0u);
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the page is drawn. It starts with the letters of a bitmap file but has no valid header
    // behind them.
    std::ofstream(ordner + "ProjektGrafik.bmp") << "BM kein Bild";
    EXPECT_EQ(zeichnen(), 0u);
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(QString::fromStdString(ordner + "ProjektGrafik.bmp"), "BMP"));
    EXPECT_GT(zeichnen(), 0u);
}

// --- the monthly balances ---

TEST_F(TProjektblattTest, TheMonthlyChartScalesFromTheLargestMonthAndReservesItsHeight)
{
    // Puts the loss into the first month and the gain into the second and clears the rest, so the
    // largest loss and gain are exactly the two arguments.
    const auto monate = [&](double verlust, double gewinn) {
        for (int m = 0; m < 12; ++m) {
            V->Q_T[m] = m == 0 ? verlust : 0;
            V->Q_V[m] = 0;
            V->Q_i_genutzt[m] = m == 1 ? gewinn : 0;
            V->Q_S_genutzt[m] = V->Q_S_opak[m] = V->Q_NA[m] = 0;
        }
    };
    const auto grafik = [&](TRecordingDC& dc) {
        Block();
        W->MonatsbilanzGrafikZeichnen(dc, 0);
        const int hoehe = W->AktBlock.Hoehe;
        Block();
        W->MonatsbilanzGrafikZeichnen(dc, 1);
        EXPECT_EQ(W->AktBlock.Hoehe, hoehe);
        return hoehe;
    };
    monate(8500, 1000);
    TRecordingDC dc(TSize(891, 1260));
    const int flach = grafik(dc);
    // With a largest month of 8500 the axis is divided in steps of 2000, and the last tick is the
    // last full step below it, 8.000.
    for (const char* t : {"2.000", "4.000", "6.000", "8.000"}) EXPECT_TRUE(Hat(dc, t)) << t;
    EXPECT_FALSE(Hat(dc, "10.000"));
    // The 2000 tick 40 units above the axis at block top + 250.
    bool marke = false;
    // The tick is a horizontal stroke from x = 95 to 105 at y = 310, that is 100 + 250 - 40.
    for (const auto& x : Art(dc, TKind::LineTo))
        if (x.Prim.Points[0] == TPoint(100 - 5, 100 + 250 - 40) && x.Prim.Points[1] == TPoint(100 + 5, 100 + 250 - 40)) marke = true;
    EXPECT_TRUE(marke);
    // Gains above 0.67 M take the axis 200 units down: the block grows by 100.
    monate(8500, 6000);
    // 0.67 times 8500 is 5695: the gain of 6000 lies above it, the earlier gain of 1000 well
    // below.
    TRecordingDC tief(TSize(891, 1260));
    EXPECT_EQ(grafik(tief), flach + 100);
    // Nothing to show: no tick labels, no division.
    monate(0, 0);
    TRecordingDC leer(TSize(891, 1260));
    grafik(leer);
    EXPECT_FALSE(Hat(leer, "0"));
}

// --- the sample project ---

// A new house in the diagram procedure of supplement 1, whose tables do not ship: the sheet's
// plant section names the table and how a user adds it, and its proof page says the proof
// could not be made for want of Q_P'' and names the table too.
TEST_F(TProjektblattTest, TheDiagramProcedureNamesItsMissingTableOnThePlantAndProofPages)
{
    V->Anlagenverfahren = 0;
    V->SWZuPruefen = 0;
    ProjektNeuBerechnen(*V);
    // The missing table must leave the plant figure without a finite value; otherwise the sheet
    // would have no reason to print the messages looked for below.
    ASSERT_FALSE(std::isfinite(V->e_P[V->GueltigerVerfahrensindex()]));
    // The blocks have to be collected before they can be spread over pages, and the number of
    // pages is valid only after both steps. A changed variant needs the two calls again.
    W->BloeckeErfassen();
    W->SeitenUmbrechen();
    std::string alles;
    for (int seite = 0; seite < W->Text->Seitenanzahl; ++seite) {
        TRecordingDC dc(TSize(891, 1260));
        // Paint draws the page selected here, so it has to be set before each call.
        W->Text->SichtbareSeite = seite;
        TRect r(0, 0, 891, 1260);
        W->Paint(dc, false, r);
        for (const gdi::TRecord& rec : dc.Records())
            if (rec.Prim.Kind == TKind::Text) alles += rec.Prim.Text.Utf8 + " ";
        if (seite < 2) {
            QImage bild(891, 1260, QImage::Format_RGB32);
            bild.fill(Qt::white);
            {
                // The inner scope ends the painting on the image before it is saved.
                TDC bilddc(bild);
                W->Paint(bilddc, false, r);
            }
            EXPECT_TRUE(bild.save(QString("projektblatt_diagramm_seite%1.png").arg(seite + 1)));
        }
    }
    W->Text->SichtbareSeite = 0;
    const auto zaehlen = [&](const std::string& teil) {
        size_t n = 0;
        for (size_t p = alles.find(teil); p != std::string::npos; p = alles.find(teil, p + 1)) ++n;
        return n;
    };
    // Once on the plant page and once on the proof page, hence at least two.
    EXPECT_GE(zaehlen("\"Beiblatt1_2007_eP\""), 2u) << alles;
    // Read without blanks: the symbols' lowered indices are texts of their own.
    std::string woerter = alles;
    // Each recorded piece was followed by a blank, and an index such as the P of Q''P is a piece
    // of its own. Removing the blanks lets the sentence be compared as one run of letters.
    woerter.erase(std::remove(woerter.begin(), woerter.end(), ' '), woerter.end());
    EXPECT_NE(woerter.find("DerNachweisnachEnEVkonntenichtgeführtwerden!Esfehlt:Jahres-PrimärenergiebedarfQ''P,"
                           "nichtberechnet:dieAnlagenaufwandszahlePistnichtberechnet(Diagrammverfahren);"),
              std::string::npos)
        << alles;
    // Reasons are joined with semicolons, so a reason that brings its own full stop would show up
    // as ".;".
    EXPECT_EQ(alles.find(".;"), std::string::npos) << alles;
}

// Turns one page into text, one line per primitive: the number of its kind, then position and
// text, or the points, or the rectangle. The kind is written as a number, so reordering TKind
// changes the logs. Fonts and colours are not written, so a change in them alone goes unnoticed
// here. The page stays selected after the call.
std::string Seitenprotokoll(TDatenWindow& w, int seite)
{
    TRecordingDC dc(TSize(891, 1260));
    w.Text->SichtbareSeite = seite;
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
    std::ostringstream o;
    for (const gdi::TRecord& rec : dc.Records()) {
        const gdi::TPrimitive& p = rec.Prim;
        o << static_cast<int>(p.Kind);
        if (p.Kind == TKind::Text) o << ' ' << p.Text.Reference.x << ',' << p.Text.Reference.y << " \"" << p.Text.Utf8 << '"';
        else if (p.Kind == TKind::LineTo || p.Kind == TKind::Polygon)
            for (const TPoint& q : p.Points) o << ' ' << q.x << ',' << q.y;
        else o << ' ' << p.Rect.left << ',' << p.Rect.top << ',' << p.Rect.right << ',' << p.Rect.bottom;
        o << '\n';
    }
    return o.str();
}

// The sample as it stands (the simplified procedure), and with its monthly balance reported,
// which adds the monthly balance chapter.
// The monthly balance of the sample project under a test climate that carries irradiance:
// every month's cell and the year's of the table shows the balance's figure, none is left
// open, and the months' heating demands add up to the year's.
TEST_F(TProjektblattTest, TheMonthlyTableOfAComputedBalanceShowsEachMonthsFigures)
{
    // A test climate made for this test alone: temperatures and irradiance by a plain formula.
    for (int m = 0; m < 12; ++m) {
        // A cosine over the middles of the months: about 0.3 in the first month, 17.7 in the
        // seventh, with a mean of 9.0, the figure entered for the year at index 12.
        V->EigeneTemperaturen[m] = 9.0 - 9.0 * std::cos(2.0 * 3.14159265358979 * (m + 0.5) / 12.0);
        for (int r = 0; r < 33; ++r) V->EigeneStrahlung[r][m] = 20.0 + 10.0 * (6.0 - std::fabs(m - 5.5)) + r;
    }
    V->EigeneTemperaturen[12] = 9.0;
    // The yearly mean of the formula above: the distance from 5.5 averages 3 over the twelve
    // months, and 20 + 10 * (6 - 3) is 50, plus the row's own offset.
    for (int r = 0; r < 33; ++r) V->EigeneStrahlung[r][12] = 50.0 + r;
    V->Abweichung1 = TMeteorologischeDaten::EigeneStrahlung;
    V->Abweichung2 = TMeteorologischeDaten::EigeneTemperatur;
    // Built after the arrays it is given have been filled, and before the recalculation that needs
    // the climate.
    V->Klimadaten = std::make_unique<TMeteorologischeDaten>(V->Abweichung1, V->Abweichung2, V->EigeneTemperaturen,
                                                            V->EigeneStrahlung);
    V->VereinfachtesVerfahrenGewuenscht = 0;
    ProjektNeuBerechnen(*V);
    // Confirms that the monthly balance was really chosen and not just asked for; the table would
    // otherwise be compared with results of another procedure.
    ASSERT_EQ(V->GueltigerVerfahrensindex(), 0) << "the monthly balance";
    ASSERT_TRUE(std::isfinite(V->Q_h[12]));
    ASSERT_GT(V->Q_h[12], 0.0);
    double summe = 0;
    for (int m = 0; m < 12; ++m) summe += V->Q_h[m];
    EXPECT_NEAR(summe, V->Q_h[12], 0.5);

    TRecordingDC dc(TSize(891, 1260));
    Block();
    W->MonatsbilanzTabelleZeichnen(dc, 1);
    // Adding 0.0 turns a negative zero into a plain one, so a gain of 0 multiplied by -1 is
    // expected as "0,0" and not "-0,0". The blank is the one the cell ends with.
    const auto betrag = [](double x, const char* format = "%3.1lf") { return QVR_format(format, x + 0.0) + " "; };
    // Each entry ties a table row to the array it prints. Gains carry the sign -1 because the
    // table shows them as deductions from the losses.
    const struct {
        int zeile;
        const double* werte; // 12 months and, at 12, the year
        double vorzeichen;
        const char* format;
    } reihen[] = {
        {1, V->eta, 1.0, "%3.2lf"},
        {3, V->Q_T, 1.0, "%3.1lf"},
        {4, V->Q_V, 1.0, "%3.1lf"},
        {6, V->Q_i_genutzt, -1.0, "%3.1lf"},
        {8, V->Q_S_Fenster_genutzt, -1.0, "%3.1lf"},
        {11, V->Q_h, 1.0, "%3.1lf"},
    };
    for (const auto& r : reihen)
        for (int m = 0; m < 12; ++m) {
            // The table has two halves of 13 rows with six months each, and column 0 holds the
            // labels. The ninth month (m = 8) of row 3 is therefore at row 16, column 3.
            const int haelfte = m / 6;
            ASSERT_TRUE(std::isfinite(r.werte[m])) << r.zeile << " " << m;
            EXPECT_EQ(Zelle(dc, haelfte * 13 + r.zeile, m % 6 + 1), betrag(r.vorzeichen * r.werte[m], r.format))
                << "row " << r.zeile << ", month " << m + 1;
        }
    // The year stands in column 7 of the lower half. Row 1 is left out because its yearly figure
    // is a mean kept in a field of its own, checked next.
    for (const auto& r : reihen)
        if (r.zeile != 1) EXPECT_EQ(Zelle(dc, 13 + r.zeile, 7), betrag(r.vorzeichen * r.werte[12])) << "the year of row " << r.zeile;
    EXPECT_EQ(Zelle(dc, 13 + 1, 7), betrag(V->eta_Mittel, "%3.2lf"));
    for (const std::string& t : Texte(dc)) EXPECT_EQ(t.find("--"), std::string::npos) << t;
}

// A balance that cannot start (the volume of an empty project missing) computed no month: every
// month and the year print "--", never the 0,0 the cleared results hold.
TEST_F(TProjektblattTest, TheMonthlyTableOfABalanceThatCannotStartShowsNoFigure)
{
    // Removes the volume entries as well as the total, so that the recalculation has nothing to
    // derive a volume from.
    V->Gebaeudevolumen.Flush(1);
    V->V_e = 0.0;
    ProjektNeuBerechnen(*V);
    // Makes sure the balance is really refused; a balance that ran would print figures and the
    // test would check the wrong case.
    ASSERT_NE(CanStartEnEV(*V), StartBereit);
    TRecordingDC dc(TSize(891, 1260));
    Block();
    W->MonatsbilanzTabelleZeichnen(dc, 1);
    for (int zeile : {1, 3, 4, 6, 11})
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(Zelle(dc, (m / 6) * 13 + zeile, m % 6 + 1), " -- ") << "row " << zeile << ", month " << m + 1;
    EXPECT_EQ(Zelle(dc, 13 + 11, 7), " -- ");
}

TEST_F(TProjektblattTest, TheSampleProjectsSheetDrawsAsReviewedAndRenders)
{
    ASSERT_EQ(WelcherNachweisEnEV(*V), 0);
    // The order matters: the second round changes the variant and does not change it back, so the
    // sample as stored has to come first.
    for (const bool monatlich : {false, true}) {
    SCOPED_TRACE(monatlich);
    if (monatlich) {
        // Switches the report to the monthly balance without calculating again; index 12 is the
        // year in the monthly arrays.
        V->VereinfachtesVerfahren = 0;
        V->Verfahrensindex = 0;
        V->Jahreswertindex = 12;
    }
    const std::string stamm = monatlich ? "projektblatt_monat_seite" : "projektblatt_seite";
    W->BloeckeErfassen();
    W->SeitenUmbrechen();
    ASSERT_GE(W->Text->Seitenanzahl, 3);
    const std::filesystem::path golden = std::filesystem::path(SOURCE_DIR) / "envelo/blaetter/tests/golden";
    for (int seite = 0; seite < W->Text->Seitenanzahl; ++seite) {
        SCOPED_TRACE(seite);
        const std::string ist = Seitenprotokoll(*W, seite);
        const std::string name = stamm + std::to_string(seite + 1) + ".txt";
        // With this environment variable set, the current output replaces the expected log just
        // before it is read, so the comparison passes by construction. New logs have to be read
        // through by a person before they are kept.
        if (std::getenv("GOLDEN_SCHREIBEN")) std::ofstream(golden / name) << ist;
        std::ifstream soll(golden / name);
        ASSERT_TRUE(soll.good()) << name;
        std::stringstream s;
        s << soll.rdbuf();
        EXPECT_EQ(ist, s.str()) << name;
        QImage bild(891, 1260, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the paper has to be painted white first.
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            W->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            W->Paint(dc, false, r);
        }
        EXPECT_TRUE(bild.save(QString::fromStdString(stamm + std::to_string(seite + 1) + ".png")));
    }
    // Every block lies inside the printable area of its page.
    for (int i = 1; i < W->Blockanzahl; ++i) EXPECT_LE(W->Bloecke[i].Rechteck.bottom, W->Druckbereich.bottom) << i;
    // Back to the first page before printing, since the loop left the last one selected.
    W->Text->SichtbareSeite = 0;
    TPrinter drucker;
    TBauphysPrintout ausdruck(&drucker, "Projektblatt", W, true);
    ASSERT_TRUE(drucker.PrintToPdf(ausdruck, stamm + ".pdf"));
    // The printout must produce the same number of pages as the layout on screen.
    EXPECT_EQ(drucker.PagesPrinted(), W->Text->Seitenanzahl);
    }
}

} // namespace
