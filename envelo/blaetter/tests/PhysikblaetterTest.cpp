// The periodic sheet, the moisture blocks of the component sheet, the temperature-profile
// sheets and the Glaser comparison on the recording device, over sections built in the test;
// the sample wall's temperature sheet and a comparison of two walls as page logs, rendered to
// PNG and PDF with the Heindl sheet, through the windows the program opens.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/bauphysik/PhysikblattIds.h"
#include "shell/TProgrammDatenblaetter.h"

#include "balance/TEnergiebilanz.h"
#include "core/ByteImage.h"
#include "core/Zahltext.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/RecordingBackend.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "records/TEinfachBauteil.h"
#include "shell/TBauphysPrintout.h"
#include "support/Projektbau.h"
#include "toolbelt/QVRSprintf.h"
#include "win/StringTable.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pb = projektbau;
using gdi::TKind;

// Builds a layer material with the thickness in mm. The defaults for conductivity, density and
// specific heat are all above zero, so a section made with them can be computed. Tests pass an
// explicit 0 where they want a layer that cannot.
TBaustoff Schichtstoff(const char* name, double dicke, double lambda = 0.5, double rho = 1000, double c = 1000)
{
    TBaustoff b;
    image::SetField(b.Name, name);
    b.Lambda = lambda;
    b.Dicke = dicke;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = c;
    b.Schluessel.Gruppe = 1;
    return b;
}

// Expected sheet texts are taken from the string table the program uses, so a changed wording
// there does not break these tests.
std::string PT(UINT id) { return LoadStringText(id); }

// Fixture that opens one project sheet and calls its drawing methods directly on a recording
// device. A test sets W->Bauteil or passes the section, places an empty block with Block(), draws,
// and then reads the records and the block's new size.
class TPhysikblattTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // An ASSERT in the base SetUp only leaves that function, so control still arrives here.
        // Without this check the sheet would be opened on a half-built frame.
        if (HasFatalFailure()) return;
        W = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", BlattProjekt));
        ASSERT_NE(W, nullptr);
        V = W->Projekt->AktVariante;
        // Point for thousands, comma for decimals, as in "1.440" and "1,234". QVR_format uses
        // these characters too, so expected strings must be formatted after this call, inside the
        // test body.
        SetSPRINTFCharacters('.', ',');
    }
    void TearDown() override
    {
        // Tests may open further sheets besides W, so every data window among the client's
        // children is destroyed and deleted here. This and the pending events come before the
        // sheets object is taken away, while the windows can still reach it.
        for (TMDIChild* k : Client().GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) {
                k->Destroy();
                delete k;
            }
        ProcessPendingEvents();
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    // The current block at `oben` on the shown page.
    void Block(int oben = 100)
    {
        // The drawing methods grow the current block, so it is reset before each drawing. It
        // starts with top and bottom both at `oben`, which means height 0, and is inset by 10 on
        // each side. Blocks count pages from 1 while SichtbareSeite counts from 0, hence the + 1.
        W->AktBlock = TBlock();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt =
            TRect(W->Druckbereich.left + 10, oben, W->Druckbereich.right - 10, oben);
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
    }
    // A component type of the variant with a section for each list of layers.
    TRBauteil& Typ(const char* name, std::initializer_list<std::vector<TBaustoff>> bereiche)
    {
        // The component is created without sections, and they are added below with equal shares:
        // three lists give 33.3 percent each. Numbers run from 0 but names from 1, so section 0 is
        // "Teil 1" and the drawn texts are checked against that name.
        TRBauteil& t = pb::Bauteil(*V, name, BauteilartAussenwand, 0, 0.13, {});
        int16_t n = 0;
        for (const auto& s : bereiche) {
            TEinfachBauteil* b = pb::Bereich(100.0 / static_cast<double>(bereiche.size()), s);
            b->Nummer = n;
            image::SetField(b->Name, ("Teil " + std::to_string(n + 1)).c_str());
            ++n;
            t.Bereiche.Add(b);
        }
        return t;
    }
    // The raw strings in drawing order. A text that the sheet breaks over several lines or cells
    // appears as several entries.
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        std::vector<std::string> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) r.push_back(x.Prim.Text.Raw);
        return r;
    }
    // First text that equals `text` exactly, or nullptr. The pointer leads into the device's
    // records, so the device must outlive it.
    static const gdi::TRecord* TextRecord(const TRecordingDC& dc, const std::string& text)
    {
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.Raw == text) return &x;
        return nullptr;
    }
    // Counts the texts that contain `teil`, not its occurrences: a text holding it twice counts
    // once. A short pattern can also match inside a longer number, which is why some checks use
    // std::count for an exact match or keep a leading blank in the pattern.
    static int Anzahl(const std::vector<std::string>& texte, const std::string& teil)
    {
        return static_cast<int>(std::count_if(texte.begin(), texte.end(),
                                              [&](const std::string& t) { return t.find(teil) != std::string::npos; }));
    }
    static int Linien(const TRecordingDC& dc)
    {
        return static_cast<int>(std::count_if(dc.Records().begin(), dc.Records().end(),
                                              [](const gdi::TRecord& r) { return r.Prim.Kind == TKind::LineTo; }));
    }
    // Line height of the formula font, measured on a device of its own with the font the sheet
    // uses. Expected positions are built from it rather than from a constant, so they follow the
    // font metrics of the machine.
    int Formelhoehe()
    {
        TRecordingDC dc;
        dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Formel]);
        return dc.GetTextExtent(" TextSize ").cy;
    }

    TDatenWindow* W = nullptr;
    TProjekt* V = nullptr;
};

// --- the periodic sheet ---

TEST_F(TPhysikblattTest, TheCaseBlocksListTheSectionsSeventyUnitsApartAndGrowBelowTheFrame)
{
    // Taken once before the loops, because the block's bottom edge depends on it when many
    // sections are listed.
    const int h = Formelhoehe();
    const std::vector<TBaustoff> wand = {Schichtstoff("Putz", 15, 0.7, 1400), Schichtstoff("Mauerwerk", 240, 0.5, 1200)};
    for (int bereiche : {1, 3, 5}) {
        SCOPED_TRACE(bereiche);
        // The number of lists in a braced call is settled at compile time, so each section count
        // needs its own call. All sections get the same layers, which lets one section's values
        // stand for the rest further down.
        TRBauteil& t = bereiche == 1 ? Typ("W1", {wand}) : bereiche == 3 ? Typ("W3", {wand, wand, wand})
                                                                          : Typ("W5", {wand, wand, wand, wand, wand});
        W->Bauteil = &t;
        for (int fall : {1, 2}) {
            SCOPED_TRACE(fall);
            TRecordingDC dc;
            Block();
            W->HeindlTabelleZeichnen(dc, fall, 1);
            // Case 1 has 40 units above its frame, case 2 none. With five sections in case 1, Y is
            // 140 and the last section starts at 140 + 120 + 280 = 540, already below the frame's
            // end at 490, so the block ends at 540 + 4h. With one section it starts at 260 and the
            // frame's end decides, unless a line is over 76 units high.
            const int Y = 100 + (fall == 1 ? 40 : 0);
            // The frame's 350 units, unless the last section's lines reach below them.
            const int letzte = Y + 120 + 70 * (bereiche - 1);
            const int unten = letzte + 3 * h > Y + 350 ? letzte + 4 * h : Y + 350;
            EXPECT_EQ(W->AktBlock.Rechteck.bottom, unten);
            EXPECT_EQ(W->AktBlock.Hoehe, unten - 100);
            const auto texte = Texte(dc);
            // A single section is not labelled; the number and the name appear only when there is
            // something to tell apart.
            EXPECT_EQ(Anzahl(texte, " Bereich "), bereiche > 1 ? bereiche : 0);
            for (int s = 0; bereiche > 1 && s < bereiche; ++s) {
                const gdi::TRecord* r = TextRecord(dc, std::to_string(s + 1));
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(r->Prim.Text.Reference.y, Y + 120 + 70 * s);
            }
            // Every section computed, its values with the sheet's decimal comma whatever the locale.
            TEinfachBauteil& b = **t.Bereiche.begin();
            // The test itself calls no calculation, so the flag has to be set on the way through
            // the drawing. The values below may therefore only be read after the sheet has drawn.
            ASSERT_EQ(b.HeindlBerechnet, 1);
            const std::string wert = fall == 1 ? QVR_format(" %4.3lf", b.UDynamisch)
                                               : QVR_format(" %3.1lf", b.AmplitudendaempfungII);
            // Identical sections give identical values, so the formatted figure must occur once
            // per section.
            EXPECT_EQ(Anzahl(texte, wert), bereiche) << wert;
            // Guards the expectation itself. The wanted string comes from the same formatter as
            // the sheet's, so a wrong decimal character would match on both sides and go
            // unnoticed.
            EXPECT_EQ(wert.find('.'), std::string::npos);
            // A section's figures end on one edge, whatever their width.
            const gdi::TRecord* erster = TextRecord(dc, wert);
            const gdi::TRecord* letzter = TextRecord(dc, QVR_format(" %3.1lf", fall == 1 ? b.Phasenverschiebung : b.PhasenverschiebungII));
            ASSERT_NE(erster, nullptr);
            ASSERT_NE(letzter, nullptr);
            // With right alignment the reference point is the right end of the text, so equal x
            // values mean one common edge even for figures of different length.
            EXPECT_EQ(erster->Prim.Text.Reference.x, letzter->Prim.Text.Reference.x);
            EXPECT_EQ(erster->State.TextAlign & TA_RIGHT, TA_RIGHT);
            // The component's name only above the case I diagram.
            EXPECT_EQ(Anzahl(texte, "Bauteil: W"), fall == 1 ? 1 : 0);
        }
    }
}

TEST_F(TPhysikblattTest, ASectionWithoutPeriodicValuesSaysWhyInBothCases)
{
    // Three of the four sections cannot be computed, each for another cause: the first is switched
    // to direct entry below, the second has conductivity 0, the third density 0. The fourth is
    // complete and shows that one failing section does not suppress the others.
    TRBauteil& t = Typ("Wand", {{Schichtstoff("Putz", 15)}, {Schichtstoff("Luft", 40, 0.0)}, {Schichtstoff("Luft", 40, 0.5, 0)},
                                {Schichtstoff("Putz", 15)}});
    TEinfachBauteil& direkt = **t.Bereiche.begin();
    direkt.Eingabeart = 1;
    direkt.k_Wert = 0.3;
    W->Bauteil = &t;
    for (int fall : {1, 2}) {
        SCOPED_TRACE(fall);
        TRecordingDC dc;
        Block();
        W->HeindlTabelleZeichnen(dc, fall, 1);
        const auto texte = Texte(dc);
        EXPECT_EQ(Anzahl(texte, PT(IDS_PB_KEINE_BERECHNUNG)), 3) << "the direct entry, lambda 0 and density 0";
        // Both possible causes are printed under each of the three sections, whichever applies, so
        // each text is expected three times and not once or twice.
        EXPECT_EQ(Anzahl(texte, " - " + PT(IDS_PB_DIREKTE_EINGABE)), 3);
        EXPECT_EQ(Anzahl(texte, " - " + PT(IDS_PB_WERT_NULL)), 3);
        // The last section shows its values.
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "h "), 1);
    }
}

TEST_F(TPhysikblattTest, TheHeindlSheetHasTheProjectBlockOnlyForAProjectComponentAndRenders)
{
    TRBauteil& t = Typ("Heindl", {{Schichtstoff("Putz", 15, 0.7, 1400), Schichtstoff("Mauerwerk", 300, 0.4, 1000)}});
    // A copy with number -1 stands for a component that is not part of the project. Its layers are
    // the same, so the missing project block can only come from the number.
    TRBauteil bibliothek(t);
    bibliothek.Nummer = -1;
    for (TRBauteil* b : {&t, &bibliothek}) {
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().PeriodenDatenblatt(Client(), "P", b, BlattPeriodisch));
        ASSERT_NE(w, nullptr);
        // Collecting the blocks comes first, then the page break over them. The same pair is
        // called wherever a test needs a fresh layout.
        w->BloeckeErfassen();
        w->SeitenUmbrechen();
        std::vector<std::string> namen;
        // Entry 0 of Bloecke is no block of the page and is skipped, while Blockanzahl includes
        // it. The function name may be null, and a std::string must not be built from a null
        // pointer.
        for (int i = 1; i < w->Blockanzahl; ++i)
            namen.push_back(w->Bloecke[static_cast<size_t>(i)].Seitenfunktion ? w->Bloecke[static_cast<size_t>(i)].Seitenfunktion : "");
        const bool projekt = std::count(namen.begin(), namen.end(), "ProjektbeschreibungZeichnen") == 1;
        EXPECT_EQ(projekt, b == &t);
        EXPECT_EQ(std::count(namen.begin(), namen.end(), "HeindlFallIIZeichnen"), 1);
        if (b != &t) continue;
        QImage bild(891, 1260, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before anything is painted. The inner
        // scope then ends the device before the picture is saved.
        bild.fill(Qt::white);
        {
            TDC dc(bild);
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        ASSERT_TRUE(bild.save(QStringLiteral("heindl.png")));
        TPrinter drucker;
        TBauphysPrintout ausdruck(&drucker, "Heindl", w, true);
        ASSERT_TRUE(drucker.PrintToPdf(ausdruck, "heindl.pdf"));
        // Only shows that the printout wrote a file with content. What is on the page is not
        // compared here.
        EXPECT_GT(std::filesystem::file_size("heindl.pdf"), 1000u);
    }
}

// --- the moisture blocks ---

TEST_F(TPhysikblattTest, TheVerdictFollowsTheFlagsInOrderWithTheAssessmentAndItsComment)
{
    // A comment of 49 characters has to reach the block uncut: the expected text contains it
    // whole.
    const std::string kommentar(49, 'k');
    const std::string bedenklich = QVR_format(PT(IDS_PB_ALS_UNBEDENKLICH).c_str(), 1.234);
    // Each row gives the message flags 0, 1 and 4, the assessment, the comment and the complete
    // block text. The comment is printed only when an assessment was made, and an empty one still
    // leaves its line break. With assessment 0 the text ends after the amount, without comment or
    // break.
    const struct {
        const char* fall;
        bool f0, f1, f4;
        int bewertung;
        std::string kommentar, text;
    } faelle[] = {
        {"harmless with comment", false, true, false, 1, kommentar, "\n" + bedenklich + "\n" + kommentar},
        {"harmless without comment", false, true, false, 1, "", "\n" + bedenklich + "\n"},
        {"not assessed: no comment", false, true, false, 0, kommentar,
         "\n" + QVR_format(PT(IDS_PB_ERHEBLICH_PRUEFEN).c_str(), 1.234)},
        {"all three: flag 4 continues the line", true, true, true, 2, "k",
         "\n" + PT(IDS_PB_VERDUNSTUNG_KLEINER) + "\n" + PT(IDS_PB_NICHT_UNBEDENKLICH) + "\n" +
             QVR_format(PT(IDS_PB_ALS_BEDENKLICH).c_str(), 1.234) + "\nk" + PT(7435) +
             "   --->     Tauwassermenge = 0,3 kg/m\xB2 \n"},
        {"none", false, false, false, 0, "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TEinfachBauteil b;
        TBaustoff s = Schichtstoff("Putz", 15);
        b.SchichtHinzufuegen(-1, &s);
        // Set in every case, but the text "0,3" is expected only where flag 4 is on: the amount
        // alone does not bring the message.
        b.Schichten.begin()->Tauwassermenge[0] = 0.3;
        b.Diffusion.Meldungen[0] = f.f0;
        b.Diffusion.Meldungen[1] = f.f1;
        b.Diffusion.Meldungen[4] = f.f4;
        b.Diffusion.Tauwassermenge = 1.234;
        b.TauwasserUnbedenklich = static_cast<int16_t>(f.bewertung);
        image::SetField(b.Kurztext, f.kommentar.c_str());
        TRecordingDC dc;
        Block();
        W->TauwasserbewertungZeichnen(dc, &b, 1);
        const auto texte = Texte(dc);
        // Without any flag the block must stay at height 0, so that it takes no room on the page.
        if (f.text.empty()) {
            EXPECT_TRUE(texte.empty());
            EXPECT_EQ(W->AktBlock.Hoehe, 0);
            continue;
        }
        // Compared as the block's whole text, because the drawn records hold it in separate lines.
        EXPECT_EQ(W->Blocktext, f.text);
        EXPECT_NE(f.text.find("1,234"), std::string::npos) << "the sheet's decimal character";
        EXPECT_GT(W->AktBlock.Hoehe, 0);
        // Without this the colour loop below would also pass on a device that drew no text at all.
        ASSERT_FALSE(texte.empty());
        for (const auto& r : dc.Records())
            if (r.Prim.Kind == TKind::Text) EXPECT_EQ(r.State.TextColor, W->TextGroessen->Farben[TBtTextGroessen::Warnung]);
    }
}

TEST_F(TPhysikblattTest, TheLimitsBlockWarnsOnlyOfAmountsAboveZeroAndNamesTheChosenCornerFormula)
{
    // Title font height measured apart from the drawing device, as the block's height is a sum of
    // such lines.
    TRecordingDC messung;
    messung.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Titel]);
    const int hT = messung.GetTextExtent(PT(IDS_PB_GRENZWERTE).c_str()).cy;
    TRBauteil& t = Typ("Wand", {{Schichtstoff("Putz", 15)}});
    // The last row has no layers at all: the surface amount belongs to the first layer and cannot
    // exist, yet the corner amount still has to bring its warning.
    const struct {
        bool schichten;
        double oberflaeche, ecke;
        int warnungen;
        int eckformel;
    } faelle[] = {
        {true, 0.0, 0.0, 0, 0}, {true, 0.2, 0.0, 1, 1}, {true, 0.0, 0.1, 1, 0}, {true, 0.2, 0.1, 2, 1},
        {false, 0.0, 0.1, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.warnungen);
        TEinfachBauteil b;
        if (f.schichten) {
            TBaustoff s = Schichtstoff("Putz", 15);
            b.SchichtHinzufuegen(-1, &s);
            // The surface amount is kept in the section's first layer, the corner amount in the
            // section itself. Both are set per case on a new section, so nothing carries over from
            // the row before.
            b.Schichten.begin()->Tauwassermenge[0] = f.oberflaeche;
        }
        b.OberflaechentauwasserEcke = f.ecke;
        // Values chosen to show rounding: 17.46 becomes "17,5", and 0.8049 is shown as a
        // percentage, 80.49, without decimals as "80".
        b.ThetaSiOberflaeche = 17.46;
        b.PhiGrenzeOberflaeche = 0.8049;
        t.Klima.Eckformel = static_cast<int16_t>(f.eckformel);
        TRecordingDC dc;
        Block();
        W->OberflaechentauwasserZeichnen(dc, &t, &b, 1);
        const auto texte = Texte(dc);
        EXPECT_EQ(Anzahl(texte, PT(IDS_PB_ACHTUNG)), f.warnungen);
        // Nine title lines plus 10 units, and one more line for each warning. With two warnings
        // that is 10 + 11 hT, so a warning lengthens the block instead of overwriting what
        // follows.
        EXPECT_EQ(W->AktBlock.Hoehe, 10 + 2 * hT + 2 * hT + hT + f.warnungen * hT + 2 * hT + 2 * hT);
        EXPECT_EQ(Anzahl(texte, " 17,5"), 1) << "one decimal with the comma";
        EXPECT_EQ(Anzahl(texte, " 80"), 1);
        // The two corner formulas are told apart by a fragment that only one of them contains, and
        // exactly one may be drawn. \xB7 is the middle dot in the sheet's single-byte text.
        EXPECT_EQ(Anzahl(texte, " - 0,27 \xB7 U \xB7 ("), f.eckformel == 0 ? 1 : 0);
        EXPECT_EQ(Anzahl(texte, " ) \xB7 ( R "), f.eckformel == 1 ? 1 : 0);
        if (f.warnungen != 2) continue;
        // Both moisture blocks as the sheet shows them, one below the other.
        b.Diffusion.Meldungen[1] = b.Diffusion.Meldungen[4] = 1;
        b.Diffusion.Tauwassermenge = 1.2;
        QImage bild(891, 500, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TDC bilddc(bild);
            bilddc.SetBkMode(TRANSPARENT);
            // The first block is put at 20. For the second call the bottom edge is read before
            // Block() runs, so resetting the block there does not lose it.
            Block(20);
            W->OberflaechentauwasserZeichnen(bilddc, &t, &b, 1);
            Block(W->AktBlock.Rechteck.bottom + 20);
            W->TauwasserbewertungZeichnen(bilddc, &b, 1);
        }
        ASSERT_TRUE(bild.save(QStringLiteral("feuchtebloecke.png")));
    }
}

TEST_F(TPhysikblattTest, TheAmountsTableWritesBothAmountsWithTheSheetsSeparators)
{
    TEinfachBauteil b;
    // 1.234 must keep three decimals, and an amount of 0 must still be written, as "0,000", rather
    // than left blank.
    b.Diffusion.Tauwassermenge = 1.234;
    b.Diffusion.Verdunstungsmenge = 0;
    TRecordingDC dc;
    Block();
    W->TauwasserTabelleZeichnen(dc, &b, 1);
    const auto texte = Texte(dc);
    // The labels and the amounts with their unit, which this fixture's narrow columns hold
    // only broken into pieces: every piece is drawn.
    std::string alle;
    // Joining the pieces without blanks makes the check independent of where the narrow column
    // broke them, but it relies on their being drawn in reading order.
    for (const std::string& t : texte)
        for (const char c : t)
            if (c != ' ') alle += c;
    EXPECT_NE(alle.find("Tauwassermenge:1,234kg/m\xB2"), std::string::npos) << alle;
    EXPECT_NE(alle.find("Verdunstungsmenge:0,000kg/m\xB2"), std::string::npos) << alle;
    EXPECT_EQ(Linien(dc), 2) << "the rules at its top and bottom";

    // On the component pages, whose layer table fills its layout from entry 1 on, the two
    // columns are the layout's entries 1 and 2 as every table of the sheets takes them: entry
    // 0 is no column, and a label column of no width would hold nothing.
    W->AktBlock.Seitengruppe = 4;
    // Cleared so that the widths checked below cannot be left over from the first drawing.
    W->Spaltenlayout[0].fill(0);
    TRecordingDC seite;
    W->TauwasserTabelleZeichnen(seite, &b, 1);
    // The cells are read straight after the drawing, which has set them for this table. The second
    // must begin where the first ends, with neither gap nor overlap.
    const TRect name = W->ZelleAn(0, 0), menge = W->ZelleAn(0, 1);
    EXPECT_GT(name.Width(), 0);
    EXPECT_GT(menge.Width(), 0);
    EXPECT_EQ(name.right, menge.left);
}

// --- the temperature-profile sheets ---

TEST_F(TPhysikblattTest, TheThicknessAxisHasTenToTwentyFiveIntervals)
{
    // Only whole intervals count: 365 mm at 20 is 18.25 and gives 18, while 2400 at 100 gives 24.
    // A thickness of zero or below gives no intervals and width 0, which the drawing takes as no
    // axis.
    const struct {
        double dicke;
        int anzahl;
        double breite;
    } faelle[] = {{365, 18, 20}, {100, 25, 4}, {50, 25, 2}, {1000, 10, 100}, {2400, 24, 100}, {0, 0, 0}, {-5, 0, 0}};
    for (const auto& f : faelle) {
        // Started at -1 so that the zeros expected for thickness 0 and -5 must actually be written
        // by the function.
        int n = -1;
        double b = -1;
        TDatenWindow::TemperaturSkalierung(f.dicke, n, b);
        EXPECT_EQ(n, f.anzahl) << f.dicke;
        EXPECT_DOUBLE_EQ(b, f.breite) << f.dicke;
    }
}

TEST_F(TPhysikblattTest, TheProfileScalesTemperaturesInTensAndNumbersEveryLayer)
{
    // Nine layers of 10 mm and one of 275 mm make 365 mm. The thin ones lie close together, so ten
    // numbers have to be found above a narrow stretch of the diagram.
    std::vector<TBaustoff> zehn;
    for (int i = 0; i < 9; ++i) zehn.push_back(Schichtstoff("Schicht", 10));
    zehn.push_back(Schichtstoff("Mauerwerk", 275));
    TRBauteil& t = Typ("Zehn", {zehn});
    TEinfachBauteil& b = **t.Bereiche.begin();
    // The extremes are -10 and 65. The axis is expected from -20, although -10 is itself a
    // multiple of ten, so the curve never lies on the lower edge. At the top 65 goes up to 70.
    t.Temperaturen.TOberflaecheHell = 25;
    t.Temperaturen.TOberflaecheDunkel = 65;
    t.Temperaturen.TAussenWinter = -10;
    t.Temperaturen.TInnenWinter = 20;
    // The curve is drawn from stored temperatures, so they are computed before the drawing is
    // called.
    b.TemperaturVerlauf(t.Temperaturen, t.Rsi, t.Rse, 0);
    TRecordingDC dc;
    Block();
    const TRect d(200, 200, 500, 600);
    W->TemperaturkurveZeichnen(dc, 0, 10, &t, &b, d, *W->Stift[0], W->GrafikGroessen->TemperaturWPen);
    const auto texte = Texte(dc);
    // -20 to 70 in nine steps of ten.
    for (int grad = -20; grad <= 70; grad += 10)
        EXPECT_EQ(Anzahl(texte, QVR_format(" %3.1lf  ", static_cast<double>(grad))), 1) << grad;
    EXPECT_EQ(Anzahl(texte, " -30"), 0);
    EXPECT_EQ(Anzahl(texte, " 80,0"), 0);
    int punktiert = 0;
    for (const auto& r : dc.Records())
        if (r.Prim.Kind == TKind::LineTo && r.State.Pen.GetStyle() == PS_DOT) {
            ++punktiert;
            // y grows downwards, so the scale is negative: -400 / 90 = -4.44 units per degree.
            // Zero lies 20 degrees above the axis start, at 600 - 88.9, cut to 511. This dotted
            // line stands out 20 units on both sides of the box from 200 to 500.
            const double sy = (200.0 - 600.0) / 90.0;
            EXPECT_EQ(r.Prim.Points[0].y, static_cast<int>(600 + 20 * sy));
            EXPECT_EQ(r.Prim.Points[0].x, 180);
            EXPECT_EQ(r.Prim.Points[1].x, 520);
        }
    EXPECT_EQ(punktiert, 1);
    // 365 mm: 18 intervals of 20 mm, every fifth labelled.
    for (const char* m : {"0,00", "0,10", "0,20", "0,30"}) EXPECT_EQ(std::count(texte.begin(), texte.end(), m), 1) << m;
    // Every fifth interval is 100 mm. The axis stops after 18 intervals at 360 mm, so a label for
    // 400 mm would lie outside the wall.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "0,40"), 0);
    // Every layer's number above the diagram.
    dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    // The font is selected again for measuring, because the drawing may have left another one on
    // the device.
    const int th = dc.GetTextExtent("00000").cy;
    for (int i = 1; i <= 10; ++i) {
        const gdi::TRecord* r = TextRecord(dc, std::to_string(i));
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->Prim.Text.Reference.y, 200 - th - 4) << i;
    }
    // The winter curve from the inside air to the outside air through the 11 boundaries.
    int kurve = 0;
    for (const auto& r : dc.Records())
        if (r.Prim.Kind == TKind::LineTo && r.State.Pen == W->GrafikGroessen->TemperaturWPen) ++kurve;
    // The pen handed to the drawing as its last argument belongs to this curve alone, so counting
    // its segments counts the curve.
    EXPECT_EQ(kurve, 1 + 11 + 2);
}

TEST_F(TPhysikblattTest, AProfileWithoutThicknessKeepsItsBoxAndDrawsNoAxis)
{
    // Two foils of thickness 0 give a total of 0, from which no scale from millimetres to drawing
    // units can be formed. The curves and axes must be left out before any division by it.
    TRBauteil& t = Typ("Null", {{Schichtstoff("Folie", 0), Schichtstoff("Folie", 0)}});
    TEinfachBauteil& b = **t.Bereiche.begin();
    TRecordingDC dc;
    Block();
    W->TemperaturkurveZeichnen(dc, 0, 2, &t, &b, TRect(200, 200, 500, 600), *W->Stift[0],
                               W->GrafikGroessen->TemperaturWPen);
    EXPECT_EQ(Linien(dc), 0);
    EXPECT_EQ(Anzahl(Texte(dc), "Folie"), 2) << "the layer list stays";
}

TEST_F(TPhysikblattTest, KindTwelveTakesTwoSectionsABlockAndSizesBothFramesByTheFirst)
{
    const std::vector<TBaustoff> eine = {Schichtstoff("Putz", 15)};
    const std::vector<TBaustoff> drei = {Schichtstoff("Putz", 15), Schichtstoff("Mauerwerk", 240), Schichtstoff("Putz", 10)};
    for (int bereiche : {1, 3}) {
        SCOPED_TRACE(bereiche);
        TRBauteil& t = bereiche == 1 ? Typ("Eins", {drei}) : Typ("Drei", {drei, eine, drei});
        auto* w = dynamic_cast<TDatenWindow*>(
            Datenblaetter().VergleichDatenblatt(Client(), "T", &t, nullptr, nullptr, nullptr, BlattTemperaturverlauf));
        ASSERT_NE(w, nullptr);
        w->BloeckeErfassen();
        w->SeitenUmbrechen();
        int bloecke = 0;
        for (int i = 1; i < w->Blockanzahl; ++i) {
            const TBlock& k = w->Bloecke[static_cast<size_t>(i)];
            if (k.Seitenfunktion && std::string(k.Seitenfunktion) == "TemperaturverlaufZeichnen") ++bloecke;
        }
        // Sections are taken in pairs: one section makes one block, three make two, the second of
        // them half filled.
        EXPECT_EQ(bloecke, bereiche == 1 ? 1 : 2);
    }
    // One block of a three-layer and a one-layer section: both frames as high as the first.
    TRBauteil& t = Typ("Paar", {drei, eine});
    auto teile = std::vector<TEinfachBauteil*>(t.Bereiche.begin(), t.Bereiche.end());
    TRecordingDC dc;
    Block();
    // The first section has three layers and the second one. The heights below use the three, so a
    // frame sized by its own section would fail here.
    W->TemperaturverlaufZeichnen(dc, &t, teile[0], &t, teile[1], 1);
    dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const int h = dc.GetTextExtent("X").cy;
    const double hp = W->Druckbereich.bottom - W->Druckbereich.top;
    const int oben = static_cast<int>(100 + 0.02 * hp);
    // Repeats the drawing's order of truncation: both edges are cut to integers first and the
    // height is their difference. Truncating the product alone could be one unit off.
    const int rh = static_cast<int>(oben + 0.5 * hp) - oben;
    // The frame reaches to half the printable height less a fifth, followed by one line for each
    // of the first section's three layers and four more lines.
    const int unten = static_cast<int>(oben + 0.5 * hp) - static_cast<int>(0.2 * rh) + (3 + 4) * h;
    EXPECT_NEAR(W->AktBlock.Rechteck.bottom, unten + 4 * h, 1);
    const auto texte = Texte(dc);
    EXPECT_EQ(Anzahl(texte, " Bereich Teil 1"), 1);
    EXPECT_EQ(Anzahl(texte, " Bereich Teil 2"), 1);
    EXPECT_EQ(Anzahl(texte, " innen "), 2);
    // The header bar is 40 units: 0.05 of the fixed 819.
    bool kopf = false;
    for (const auto& r : dc.Records())
        if (r.Prim.Kind == TKind::LineTo && r.Prim.Points[0].y == oben + 40 && r.Prim.Points[1].y == oben + 40) kopf = true;
    EXPECT_TRUE(kopf);
}

// --- the Glaser pressure diagram ---

TEST_F(TPhysikblattTest, TheSdAxisIsScaledToTenToTwentyFiveSteps)
{
    // The number of steps is capped at 25. A length of 10 still takes 0.4, exactly 25 steps, but
    // 10.5 would need 26 and moves on to a step of 1 with 10 whole steps. Where the length divides
    // evenly the last step must not be lost to rounding: 0.5 by 0.02 is 25, not 24.
    const struct {
        double laenge;
        int anzahl;
        double schritt;
    } faelle[] = {{0.5, 25, 0.02}, {1.0, 25, 0.04}, {2.0, 20, 0.1}, {3.2, 16, 0.2}, {10, 25, 0.4}, {10.5, 10, 1},
                  {26, 13, 2},     {80, 20, 4},     {150, 15, 10},  {1500, 15, 100}, {0, 0, 0},    {-1, 0, 0}};
    for (const auto& f : faelle) {
        int n = -1;
        double s = -1;
        TDatenWindow::GlaserSkalierung(f.laenge, n, s);
        EXPECT_EQ(n, f.anzahl) << f.laenge;
        EXPECT_NEAR(s, f.schritt, 1e-12) << f.laenge;
    }
}

// A section of layers with the given s_d [m] and saturation pressure pmax [Pa] at its inner face.
TEinfachBauteil Diagrammbereich(const std::vector<double>& sd, double pmax, int abdichtung = 0, int luftschicht = -1)
{
    TEinfachBauteil b;
    for (size_t i = 0; i < sd.size(); ++i) {
        TBaustoff s = Schichtstoff(("S" + std::to_string(i + 1)).c_str(), 10);
        if (static_cast<int>(i) == luftschicht) {
            s.Schluessel.Datenbank = DatenbankDIN;
            s.Schluessel.Gruppe = GruppeLuftschichten;
            s.Schluessel.Nummer = 3;
        }
        // The index passed is that of the last layer so far, -1 while the section is empty, so the
        // layers keep the order of `sd`.
        b.SchichtHinzufuegen(static_cast<short>(b.AnzahlSchichten() - 1), &s);
    }
    double summe = 0;
    int i = 0;
    for (TSchicht& s : b.Schichten) {
        // The diagram scales by SdGesamt, so the sum is formed from the same values the layers
        // receive. Index 0 and 1 are the two periods, and only index 0 of the first layer carries
        // `pmax`.
        s.SdSchicht = sd[static_cast<size_t>(i)];
        s.Saettigungsdampfdruck[0] = i == 0 ? pmax : 1000;
        s.Saettigungsdampfdruck[1] = 1200;
        s.Dampfdruck[0] = 900;
        summe += s.SdSchicht;
        ++i;
    }
    // The outer surface closes both curves after the last layer and needs its own pressures, as
    // the layers only hold those at their inner faces.
    b.Aussenoberflaeche.Saettigungsdampfdruck[0] = 300;
    b.Aussenoberflaeche.Saettigungsdampfdruck[1] = 1200;
    b.Aussenoberflaeche.Dampfdruck[0] = 250;
    b.SdGesamt = summe;
    b.AbdichtungSchicht = static_cast<int16_t>(abdichtung);
    return b;
}

TEST_F(TPhysikblattTest, ThePressureAxisFollowsTheStepTable)
{
    const TRect d(200, 200, 500, 600);
    // Ticks are 100, 500 or 1000 Pa apart, depending on the range: 3000 / 100 = 30, 12500 / 500 =
    // 25, 65000 / 1000 = 65. A pressure that falls on a label still gets room above it: 2500 leads
    // to 3000 and 10000 to 12500.
    const struct {
        double pmax;
        int oben, striche;
        std::vector<int> beschriftet; // first and last label
    } faelle[] = {{2337, 3000, 30, {500, 2500}},   {2500, 3000, 30, {500, 2500}},    {4999.9, 5000, 50, {500, 4500}},
                  {10000, 12500, 25, {2500, 10000}}, {12000, 12500, 25, {2500, 10000}}, {60000, 65000, 65, {5000, 60000}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pmax);
        TEinfachBauteil b = Diagrammbereich({1.0, 2.2}, f.pmax);
        TRecordingDC dc;
        W->GlaserDruckdiagrammZeichnen(dc, b, d, *W->Stift[0]);
        int striche = 0, oberer = 0;
        for (const auto& r : dc.Records())
            if (r.Prim.Kind == TKind::LineTo && r.Prim.Points[1].x == d.left && r.Prim.Points[0].x < d.left &&
                r.Prim.Points[0].y == r.Prim.Points[1].y) {
                ++striche;
                if (r.Prim.Points[0].y == d.top) ++oberer;
            }
        EXPECT_EQ(striche, f.striche);
        EXPECT_EQ(oberer, 1) << "the last tick on the top edge";
        const auto texte = Texte(dc);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), std::to_string(f.beschriftet[0])), 1);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), std::to_string(f.beschriftet[1])), 1);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), std::to_string(f.oben)), 0) << "the axis top unlabelled";
    }
    // A wild pressure is held: the tick table stays bounded.
    TEinfachBauteil b = Diagrammbereich({1.0}, 1e300);
    TRecordingDC dc;
    W->GlaserDruckdiagrammZeichnen(dc, b, d, *W->Stift[0]);
    EXPECT_LT(Linien(dc), 1200);
}

TEST_F(TPhysikblattTest, TheSdLabelsAndTheConsideredLayers)
{
    const TRect d(200, 200, 500, 600);
    {
        // A total of 3.2 gives 16 steps of 0.2 with every third labelled, so the last label is
        // 3,00 at step 15. The end at 3,20 is step 16 and stays without one.
        TEinfachBauteil b = Diagrammbereich({1.2, 2.0}, 2337);
        TRecordingDC dc;
        W->GlaserDruckdiagrammZeichnen(dc, b, d, *W->Stift[0]);
        const auto texte = Texte(dc);
        for (const char* l : {"0,00", "0,60", "1,20", "1,80", "2,40", "3,00"})
            EXPECT_EQ(std::count(texte.begin(), texte.end(), l), 1) << l;
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "3,20"), 0);
    }
    {
        // A total of 150 gives 15 steps of 10 with every second labelled, as whole numbers padded
        // to four places. The padding matters for the exact comparison: " 140", but "  20".
        TEinfachBauteil b = Diagrammbereich({50, 100}, 2337);
        TRecordingDC dc;
        W->GlaserDruckdiagrammZeichnen(dc, b, d, *W->Stift[0]);
        const auto texte = Texte(dc);
        for (int i = 0; i <= 140; i += 20) EXPECT_EQ(std::count(texte.begin(), texte.end(), zahltext::Format("%4i", i)), 1) << i;
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "  10"), 0);
    }
    const struct {
        const char* fall;
        // A ventilated air layer ends the diagram before itself, so index 2 leaves two layers.
        // Waterproofing 2 leaves the first two, and a number beyond the last layer shows all
        // three. With the air layer first, nothing remains and nothing at all is drawn.
        int schichten, abdichtung, luftschicht, gezeigt;
    } faelle[] = {{"ventilated air layer third", 4, 0, 2, 2}, {"waterproofing 2", 4, 2, -1, 2},
                  {"waterproofing 5 of 3", 3, 5, -1, 3},    {"air layer first", 3, 0, 0, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TEinfachBauteil b = Diagrammbereich(std::vector<double>(static_cast<size_t>(f.schichten), 0.5), 2337,
                                            f.abdichtung, f.luftschicht);
        TRecordingDC dc;
        W->GlaserDruckdiagrammZeichnen(dc, b, d, *W->Stift[0]);
        const auto texte = Texte(dc);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(Anzahl(texte, std::to_string(j) + "     S" + std::to_string(j)), j <= f.gezeigt ? 1 : 0) << j;
        if (f.gezeigt == 0) EXPECT_TRUE(dc.Records().empty());
        // The curves end on the right edge.
        int amRand = 0;
        for (const auto& r : dc.Records())
            if (r.Prim.Kind == TKind::LineTo && r.State.Pen == W->GrafikGroessen->DampfPen && r.Prim.Points[1].x == d.right)
                ++amRand;
        EXPECT_EQ(amRand, f.gezeigt ? 1 : 0);
    }
}

TEST_F(TPhysikblattTest, ThinLayersPushTheirNumbersRightButNotTheLast)
{
    const TRect d(200, 200, 500, 600);
    // Twelve layers of 0.001 beside one of 10 share 300 units, about 30 units per metre, so each
    // thin layer is only 0.03 units wide. Placed at their middles, the first twelve numbers would
    // lie on top of one another.
    std::vector<double> sd(12, 0.001);
    sd.push_back(10.0);
    TEinfachBauteil b = Diagrammbereich(sd, 2337);
    TRecordingDC dc;
    W->GlaserDruckdiagrammZeichnen(dc, b, d, *W->Stift[0]);
    std::vector<int> x;
    for (int j = 1; j <= 13; ++j) {
        const std::string n = std::to_string(j);
        const gdi::TRecord* r = nullptr;
        // The same digits can occur elsewhere on the device, so only texts above the diagram count
        // as layer numbers.
        for (const auto& k : dc.Records())
            if (k.Prim.Kind == TKind::Text && k.Prim.Text.Raw == n && k.Prim.Text.Reference.y < d.top) r = &k;
        ASSERT_NE(r, nullptr) << j;
        x.push_back(r->Prim.Text.Reference.x);
    }
    dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const int ziffer = dc.GetTextExtent("0").cx, ziffern = dc.GetTextExtent("00").cx;
    // The gap must hold the number to the left: x[j - 1] belongs to layer j, so from j = 10 on it
    // has two digits. One unit is allowed for rounding, and the last number is left out because it
    // is not pushed.
    for (size_t j = 1; j + 1 < x.size(); ++j) EXPECT_GE(x[j] - x[j - 1], (j < 10 ? ziffer : ziffern) - 1) << j;
    // The last at the middle of its layer, right of the thin ones.
    const double massstab = 300.0 / b.SdGesamt;
    EXPECT_NEAR(x[12], 200 + 12 * 0.001 * massstab + 5.0 * massstab, 2);
}

TEST_F(TPhysikblattTest, ATotalSdOfZeroLeavesTheRectangleEmpty)
{
    // The total s_d is the divisor of the horizontal scale, so 0 has to end the drawing before the
    // first line, frame included.
    TEinfachBauteil b = Diagrammbereich({0.0, 0.0}, 2337);
    TRecordingDC dc;
    W->GlaserDruckdiagrammZeichnen(dc, b, TRect(200, 200, 500, 600), *W->Stift[0]);
    EXPECT_TRUE(dc.Records().empty());
}

TEST_F(TPhysikblattTest, TheComponentBlockPrintsTheClimateWithoutDecimalsAndTheAmountsWithThree)
{
    TRBauteil& t = Typ("Wand", {{Schichtstoff("Putz", 15)}, {Schichtstoff("Putz", 20)}});
    TEinfachBauteil& b = **t.Bereiche.begin();
    // Chosen so that rounding shows: 19.6 is printed as 20, and 0.804 as 80 percent.
    t.Klima.ThetaInnenTau = 19.6;
    t.Klima.PhiInnenTau = 0.804;
    b.Diffusion.Tauwassermenge = 0;
    b.Diffusion.Verdunstungsmenge = 1.5;
    TRecordingDC dc;
    Block();
    const TRect r(100, 100, 400, 700);
    W->GlaserBauteilblockZeichnen(dc, &t, &b, r);
    const auto texte = Texte(dc);
    // Temperature and humidity with their Greek letters in the Symbol face: theta / Phi.
    EXPECT_EQ(Anzahl(texte, ": 20\xB0" "C / 80% "), 1);
    // The literal is split after \xB0 on purpose: C is a hexadecimal digit, and written together
    // it would be read as part of the escape.
    EXPECT_EQ(Anzahl(texte, ": -10\xB0" "C / 80% "), 1);
    int theta = 0, phi = 0;
    for (const auto& x : dc.Records()) {
        // In the Symbol face the characters q and F appear as theta and Phi, so the raw text holds
        // plain letters and only the font tells them from ordinary ones.
        if (x.Prim.Kind != gdi::TKind::Text || std::string(x.State.Font.GetLogFont().lfFaceName) != "Symbol") continue;
        theta += x.Prim.Text.Raw == "q";
        phi += x.Prim.Text.Raw == "F";
    }
    EXPECT_EQ(theta, 4); // outside and inside climate of both periods
    EXPECT_EQ(phi, 4);
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(), [](const std::string& t) { return t.find("Phi") != std::string::npos; }), 0);
    // The hours show the thousands point, the amounts after them the decimal comma; both come from
    // the characters set in SetUp.
    EXPECT_EQ(Anzahl(texte, " 1.440 Stunden "), 1);
    EXPECT_EQ(Anzahl(texte, " 0,000 kg/m\xB2 "), 1);
    EXPECT_EQ(Anzahl(texte, " 1,500 kg/m\xB2     "), 1);
    EXPECT_EQ(Anzahl(texte, " Bereich Teil 1  "), 1) << "several sections: the section right-aligned";
    // The header line 40 below the top; the results box 163 high under the rectangle.
    bool kopf = false, box = false;
    for (const auto& k : dc.Records()) {
        if (k.Prim.Kind == TKind::LineTo && k.Prim.Points[0] == TPoint(100, 140) && k.Prim.Points[1] == TPoint(400, 140)) kopf = true;
        // The rectangle ends at 700, and 163 below it is 863. The box lies outside the rectangle
        // passed in, so a caller has to leave that room free.
        if (k.Prim.Kind == TKind::LineTo && k.Prim.Points[1] == TPoint(400, 863)) box = true;
    }
    EXPECT_TRUE(kopf);
    EXPECT_TRUE(box);
    // One section: the name alone.
    TRBauteil& e = Typ("Einzeln", {{Schichtstoff("Putz", 15)}});
    TRecordingDC einzeln;
    W->GlaserBauteilblockZeichnen(einzeln, &e, *e.Bereiche.begin(), r);
    EXPECT_EQ(Anzahl(Texte(einzeln), "Bereich"), 0);
}

// --- whole pages through the program's windows ---

// The first layout of a sheet measures its blocks as wide as they are drawn, so a sheet
// breaks its pages on opening as it does on every later layout.
TEST_F(TPhysikblattTest, ASheetsFirstLayoutBreaksItsPagesAsEveryLaterOne)
{
    TRBauteil& a = Typ("Links", {{Schichtstoff("Putz", 15), Schichtstoff("Mauerwerk", 300)}});
    TRBauteil& b = Typ("Rechts", {{Schichtstoff("Putz", 15), Schichtstoff("Mauerwerk", 240)}});
    // Opening the sheet already lays it out once. The pages and heights are read before anything
    // else touches the blocks and then compared with those of a second pass.
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().VergleichDatenblatt(
        Client(), "G", &a, *a.Bereiche.begin(), &b, *b.Bereiche.begin(), BlattVergleichGlaser));
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<int, int>> erste;
    for (int i = 1; i < w->Blockanzahl; ++i) erste.emplace_back(w->Bloecke[static_cast<size_t>(i)].Seite, w->Bloecke[static_cast<size_t>(i)].Hoehe);
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    std::vector<std::pair<int, int>> zweite;
    for (int i = 1; i < w->Blockanzahl; ++i) zweite.emplace_back(w->Bloecke[static_cast<size_t>(i)].Seite, w->Bloecke[static_cast<size_t>(i)].Hoehe);
    EXPECT_EQ(erste, zweite);
    // Two empty lists would be equal and pass, and front() on an empty list is undefined.
    ASSERT_FALSE(erste.empty());
    EXPECT_EQ(erste.front().second, zweite.front().second) << "the title block's height";
}

// Writes one line for each record in drawing order: texts with position, lines with both ends,
// other kinds with their rectangle. Pens, colours and fonts are not written, so a change in them
// alone does not alter the log, while a changed drawing order does.
std::string Physikprotokoll(TDatenWindow& w)
{
    TRecordingDC dc(TSize(891, 1260));
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
    std::ostringstream o;
    for (const gdi::TRecord& rec : dc.Records()) {
        const gdi::TPrimitive& p = rec.Prim;
        if (p.Kind == TKind::Text) o << "T " << p.Text.Reference.x << ',' << p.Text.Reference.y << " \"" << p.Text.Utf8 << "\"\n";
        else if (p.Kind == TKind::LineTo) o << "L " << p.Points[0].x << ',' << p.Points[0].y << ' ' << p.Points[1].x << ',' << p.Points[1].y << '\n';
        else o << "K " << static_cast<int>(p.Kind) << ' ' << p.Rect.left << ',' << p.Rect.top << ',' << p.Rect.right << ',' << p.Rect.bottom << '\n';
    }
    return o.str();
}

// The page that holds the first block of `funktion`, against its log, as a picture and the
// whole sheet as a PDF.
void Physikseitenvergleich(TDatenWindow& w, const std::string& name, const std::string& funktion)
{
    w.BloeckeErfassen();
    w.SeitenUmbrechen();
    int seite = 0;
    // Running backwards, the last assignment comes from the first matching block. Block pages
    // count from 1, so 1 is taken off. If no block has that function, page 0 is shown.
    for (int i = w.Blockanzahl - 1; i >= 1; --i)
        if (w.Bloecke[static_cast<size_t>(i)].Seitenfunktion && w.Bloecke[static_cast<size_t>(i)].Seitenfunktion == funktion)
            seite = w.Bloecke[static_cast<size_t>(i)].Seite - 1;
    w.Text->SichtbareSeite = seite;
    const std::string ist = Physikprotokoll(w);
    const std::string pfad = std::string(SOURCE_DIR) + "/envelo/blaetter/tests/golden/" + name + ".log";
    // With the variable set, the log is replaced by the present output before it is read, so the
    // comparison then passes and the new log must be looked at by hand. The unnamed stream closes
    // at the end of the statement, so the file is complete when it is opened for reading.
    if (std::getenv("GOLDEN_SCHREIBEN")) std::ofstream(pfad) << ist;
    std::ifstream datei(pfad);
    ASSERT_TRUE(datei) << pfad;
    std::stringstream soll;
    soll << datei.rdbuf();
    // A difference does not stop the function: the picture and the PDF are still written and can
    // be used to see what changed.
    EXPECT_EQ(ist, soll.str()) << name;
    QImage bild(891, 1260, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TDC dc(bild);
        TRect r(0, 0, 891, 1260);
        w.Paint(dc, false, r);
    }
    ASSERT_TRUE(bild.save(QString::fromStdString(name + ".png")));
    w.Text->SichtbareSeite = 0;
    TPrinter drucker;
    TBauphysPrintout ausdruck(&drucker, name.c_str(), &w, true);
    ASSERT_TRUE(drucker.PrintToPdf(ausdruck, name + ".pdf"));
    EXPECT_GT(std::filesystem::file_size(name + ".pdf"), 1000u);
}

TEST_F(TPhysikblattTest, TheSampleWallsTemperatureSheetAndAComparisonOfTwoWallsDrawAsReviewed)
{
    TRBauteil* wand = nullptr;
    for (TRBauteil* t : V->RBauteile)
        if (t->Bauteilart == BauteilartAussenwand && !wand) wand = t;
    ASSERT_NE(wand, nullptr);
    auto* temperatur = dynamic_cast<TDatenWindow*>(
        Datenblaetter().VergleichDatenblatt(Client(), "T", wand, nullptr, nullptr, nullptr, BlattTemperaturverlauf));
    ASSERT_NE(temperatur, nullptr);
    Physikseitenvergleich(*temperatur, "temperaturverlauf", "TemperaturverlaufZeichnen");
    {
        // Each curve's label (" a ", " b ", " c " in its curve's colour) stands where no curve
        // crosses its letter's box: the summer curves' ends run steeply past each other.
        TRecordingDC dc(TSize(891, 1260));
        TRect r(0, 0, 891, 1260);
        // The comparison before has set the visible page back to 0, so this paints the sheet's
        // first page, where all three labels are expected.
        temperatur->Paint(dc, false, r);
        std::vector<const gdi::TRecord*> marken, kurven;
        for (const gdi::TRecord& rec : dc.Records())
            if (rec.Prim.Kind == TKind::Text && (rec.Prim.Text.Raw == " a " || rec.Prim.Text.Raw == " b " || rec.Prim.Text.Raw == " c "))
                marken.push_back(&rec);
        ASSERT_EQ(marken.size(), 3u);
        // A curve's segments are found by the colour they share with its label. Black is excluded
        // because frames and axes would otherwise count as curves.
        for (const gdi::TRecord& rec : dc.Records())
            if (rec.Prim.Kind == TKind::LineTo)
                for (const gdi::TRecord* m : marken)
                    if (rec.State.Pen.GetColor() == m->State.TextColor && !(rec.State.Pen.GetColor() == TColor(0, 0, 0))) kurven.push_back(&rec);
        // Makes sure that the crossing check below has at least eight segments a curve to work on
        // and does not pass on an empty list.
        EXPECT_GE(kurven.size(), 3u * 8u);
        for (const gdi::TRecord* m : marken) {
            const gdi::TTextRun& x = m->Prim.Text;
            // Only the letter's own cell counts. In " a " position 1 is where the letter starts
            // and position 2 where the blank after it starts, so a curve may run through the
            // blanks.
            const double l = x.Reference.x + x.Positions[1], re = x.Reference.x + x.Positions[2];
            const double o = x.Reference.y, u = x.Reference.y + x.Extent.cy;
            for (const gdi::TRecord* k : kurven) {
                const TPoint p = k->Prim.Points[0], q = k->Prim.Points[1];
                // Cuts the segment to the letter's width. A line from 10,0 to 30,20 and a letter
                // from 15 to 20 leave x from 15 to 20, hence y from 5 to 10. If the start lies
                // beyond the end, the two do not meet sideways.
                const double a = std::max<double>(l, std::min(p.x, q.x)), b = std::min<double>(re, std::max(p.x, q.x));
                if (a > b) continue;
                // Height of the segment at xx. Vertical segments are handled separately, as the
                // slope would divide by zero; for them the full range between both ends is used.
                const auto bei = [&](double xx) { return p.x == q.x ? p.y : p.y + (q.y - p.y) * (xx - p.x) / double(q.x - p.x); };
                const double y0 = p.x == q.x ? std::min(p.y, q.y) : std::min(bei(a), bei(b));
                const double y1 = p.x == q.x ? std::max(p.y, q.y) : std::max(bei(a), bei(b));
                // Both comparisons are strict, so a curve that only touches the upper or lower
                // edge of the box is accepted.
                EXPECT_FALSE(y0 < u && y1 > o) << x.Raw << " at " << x.Reference.x << "," << x.Reference.y << " crossed by "
                                               << p.x << "," << p.y << " " << q.x << "," << q.y;
            }
        }
    }

    TRBauteil& a = Typ("Mauerwerk verputzt", {{Schichtstoff("Kalkputz", 15, 0.7, 1400), Schichtstoff("Mauerwerk", 300, 0.4, 1000),
                                              Schichtstoff("Kalkzementputz", 20, 0.87, 1600)}});
    TRBauteil& b = Typ("Holzrahmen", {{Schichtstoff("Gipsplatte", 12.5, 0.25, 800), Schichtstoff("Daemmung", 160, 0.04, 30),
                                      Schichtstoff("Holzfaser", 60, 0.05, 200)},
                                     {Schichtstoff("Gipsplatte", 12.5, 0.25, 800), Schichtstoff("Staender", 160, 0.13, 500)}});
    // The counter runs on over both components, so the eight layers get 5, 15 and so on up to 75
    // and no two share a value. They have to be set before the project is recalculated, which
    // brings the sections' results in line with them.
    int16_t mu = 0;
    for (TRBauteil* t : {&a, &b})
        for (TEinfachBauteil* e : t->Bereiche)
            for (TSchicht& s : e->Schichten) {
                s.MuMin = s.MuMax = 5.0 + 10.0 * mu++;
            }
    (void)ProjektNeuBerechnen(*V);
    // The sheet compares one section of each component. The frame wall has two, and its first,
    // with the insulation, is the one handed over.
    auto* glaser = dynamic_cast<TDatenWindow*>(Datenblaetter().VergleichDatenblatt(
        Client(), "G", &a, *a.Bereiche.begin(), &b, *b.Bereiche.begin(), BlattVergleichGlaser));
    ASSERT_NE(glaser, nullptr);
    Physikseitenvergleich(*glaser, "glaservergleich", "GlaserDiagrammZeichnen");
}

} // namespace
