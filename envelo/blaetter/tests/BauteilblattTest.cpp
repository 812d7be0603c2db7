// The component pages on the recording device: the data sheet with its placements and
// minimum-insulation rows, the table head, the heat and moisture table with its results and
// notes, over small components built in the test; and the sample project's wall as a whole
// page, against its page log and rendered to PNG and PDF.

#include "Zellentext.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "core/ByteImage.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "FormelIn.h"
#include "gdi/RecordingBackend.h"
#include "grafik/TBauteilGrafik.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/RMinRegel.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "support/Projektbau.h"
#include "blaetter/bauphysik/Bauphysik.h"
#include "toolbelt/QVRSprintf.h"
#include "support/PdfTestHilfen.h"

#include <QImage>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace pb = projektbau;
using gdi::TKind;

// Builds one layer's material by value. The thickness is in millimetres: 240 mm at lambda 0.5 is a
// resistance of 0.240 / 0.5 = 0.48 m²K/W. Only name, lambda, thickness and group are set; a test
// that needs other layer data writes it to the section's layers afterwards.
TBaustoff Stoff(const char* name, double lambda, double dicke, int16_t gruppe = 1)
{
    TBaustoff b;
    image::SetField(b.Name, name);
    b.Lambda = lambda;
    b.Dicke = dicke;
    b.Schluessel.Gruppe = gruppe;
    return b;
}

// Fixture for the component pages. It keeps the data window, the project variant and the variant's
// first facade as plain pointers and deletes none of them. Tests build types with Typ, draw them
// with Datenblatt or Tabelle, and then read both the recorded texts and the cell geometry the
// window still holds from that last drawing.
class TBauteilblattTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the lines below would go on to use a frame that may not exist.
        if (HasFatalFailure()) return;
        // The cast yields null if the sheet opened is not a TDatenWindow, and the ASSERT after it
        // then ends the set-up before W is used.
        W = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
        ASSERT_NE(W, nullptr);
        V = W->Projekt->AktVariante;
        ASSERT_NE(V, nullptr);
        // Point for grouping and comma for decimals. The expected texts, such as "12.346,00",
        // depend on this setting.
        SetSPRINTFCharacters('.', ',');
        Fassade = *V->Fassaden.begin();
    }
    // The current block at the top of the shown page, of the component pages' group.
    void Block(int oben = 100)
    {
        // Starting from a fresh TBlock drops the height and flags of the previous drawing. Whoever
        // needs a flag such as Umgekehrt or Gedreht must therefore set it after calling Block, not
        // before.
        W->AktBlock = TBlock();
        W->AktBlock.Seitengruppe = 4;
        W->AktBlock.Tabellenart = 4;
        // Top and bottom are equal, so the block starts without height, and the drawing methods
        // set its extent.
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(W->Druckbereich.left + 10, oben, W->Druckbereich.right - 10, oben);
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
    }
    // A component type of the variant with sections of the given layers.
    TRBauteil& Typ(const char* name, int16_t art, std::initializer_list<std::vector<TBaustoff>> bereiche)
    {
        std::vector<TEinfachBauteil*> b;
        // The sections share the component equally in percent: one gets 100, two get 50 each,
        // which the data sheet later prints as "50,00 %". An argument of {{}} means one section
        // without layers, not a type without sections.
        for (const auto& s : bereiche) b.push_back(pb::Bereich(100.0 / static_cast<double>(bereiche.size()), s));
        TRBauteil& t = pb::Bauteil(*V, name, art, 0, 0.13, {});
        int16_t n = 0;
        for (TEinfachBauteil* x : b) {
            // Section numbers count from 0 in list order, while the sheet prints them from 1, as
            // in "Bereich 1 von 2".
            x->Nummer = n++;
            t.Bereiche.Add(x);
        }
        // A fixed U-value, not one worked out from the layers, so that expected figures derived
        // from it stay simple.
        t.k_Wert = 0.5;
        return t;
    }
    // Needs a type with at least one section, which Typ provides as long as it is given one layer
    // list.
    TEinfachBauteil& Erster(TRBauteil& t) { return **t.Bereiche.begin(); }
    // Measure pass, then draw pass, of the data sheet of the type's first section.
    void Datenblatt(TRecordingDC& dc, TRBauteil& t, TPBauteil* p = nullptr)
    {
        Block();
        const int n = t.AnzahlBereiche();
        W->BauteilDatenblattZeichnen(dc, 0, n, &t, p, &Erster(t), 0);
        // The height has to be read here, because the second Block call replaces AktBlock.
        // Clearing the device as well leaves just the records of the draw pass for the caller to
        // examine.
        const int hoehe = W->AktBlock.Hoehe;
        dc.Clear();
        Block();
        W->BauteilDatenblattZeichnen(dc, 0, n, &t, p, &Erster(t), 1);
        EXPECT_EQ(W->AktBlock.Hoehe, hoehe) << "both passes give the block one height";
    }
    // Runs a single pass, by default the drawing one, and does not clear the device. A caller that
    // reuses a device clears it first, or the lookups would find texts of the earlier drawing.
    void Tabelle(TRecordingDC& dc, TRBauteil& t, int zeichnen = 1)
    {
        Block();
        W->SchichtenTabelleZeichnen(dc, &t, &Erster(t), Erster(t).AnzahlSchichten(), zeichnen);
    }
    // Collects the raw texts in drawing order. They are single-byte strings, which is why the
    // expected texts spell umlauts as escapes such as \xfc.
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        std::vector<std::string> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) r.push_back(x.Prim.Text.Raw);
        return r;
    }
    // Finds the first text equal to the one given, including its leading and trailing blanks, or
    // returns null. The pointer refers to a record of the device, so use it before the device is
    // cleared or drawn on again.
    static const gdi::TRecord* TextRecord(const TRecordingDC& dc, const std::string& text)
    {
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.Raw == text) return &x;
        return nullptr;
    }
    // The text drawn into the rectangle.
    static std::string TextIn(const TRecordingDC& dc, const TRect& r)
    {
        for (const auto& x : dc.Records())
            // A line's box starts at the cell's top and spans its width less the inner margin on
            // the side it is aligned to; it may lose the font's leading at its foot, so that the
            // letters stand centred.
            if (const TRect& d = x.Prim.Text.DrawTextRect; x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText &&
                                                           d.top == r.top && InDerZelle(d, r) && d.bottom <= r.bottom)
                return x.Prim.Text.Raw;
        return "<none>";
    }
    // The texts drawn inside the rectangle, in their order, joined by one blank.
    static std::string TexteIn(const TRecordingDC& dc, const TRect& r)
    {
        // For a text that was broken into several lines. Later lines lose their leading blanks
        // before they are joined, while the first keeps its own, so an expected string still
        // starts with the blank of the cell's text.
        std::string t;
        for (const auto& x : dc.Records()) {
            const TRect& d = x.Prim.Text.DrawTextRect;
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText && d.left >= r.left && d.right <= r.right &&
                d.top >= r.top && d.bottom <= r.bottom)
                t += t.empty() ? x.Prim.Text.Raw : " " + x.Prim.Text.Raw.substr(x.Prim.Text.Raw.find_first_not_of(' '));
        }
        return t.empty() ? "<none>" : t;
    }
    // An empty text may leave no record.
    static std::string Leer(const std::string& s) { return s == "<none>" ? std::string() : s; }
    // Counts the texts that contain the part, not its occurrences: a text holding it twice counts
    // once.
    static int Anzahl(const std::vector<std::string>& texte, const std::string& teil)
    {
        return static_cast<int>(std::count_if(texte.begin(), texte.end(),
                                              [&](const std::string& t) { return t.find(teil) != std::string::npos; }));
    }
    TColor Warnung() const { return W->TextGroessen->Farben[TBtTextGroessen::Warnung]; }
    // Index of the variant's valid procedure in the per-procedure arrays such as H_T and F_x.
    // Tests write their values to this slot, since the sheet is expected to show that one.
    size_t K() const { return static_cast<size_t>(V->GueltigerVerfahrensindex()); }

    TDatenWindow* W = nullptr;
    TProjekt* V = nullptr;
    TFassade* Fassade = nullptr;
};

// The usual wall of these tests. Its two layers account for 2 x 24 = 48 units of the layer table's
// height, and its transfer rows are rows 0 and 3, with the sum in row 4.
const std::vector<TBaustoff> ZweiSchichten = {Stoff("Putz", 0.7, 15), Stoff("Mauerwerk", 0.5, 240)};

TEST_F(TBauteilblattTest, ATypeListsThirtyFivePlacementsAndSumsTheRestInOneRow)
{
    // With 36 placements the sheet has 35 rows of their own plus one for the remainder, again 36
    // rows, so the height is 43 x 14 = 602. With 35 there is no remainder row and the height is 42
    // x 14 = 588.
    const struct {
        int platzierungen;
        int zeilen;      // rows of the table (of a component of one section)
        bool summe;      // a row "Weitere ..." is written
    } faelle[] = {{36, 5 + 2 + 36, true}, {35, 5 + 2 + 35, false}, {1, 5 + 2 + 1, false}};
    for (const auto& f : faelle) {
        TRBauteil& t = Typ("Wand", BauteilartAussenwand, {ZweiSchichten});
        for (int i = 0; i < f.platzierungen; ++i) {
            char name[8];
            name[0] = 'P';
            // Two digits for each number, so 36 becomes "P36" and every name has three characters.
            // The count below relies on this: with the cell's leading blank a placement's text is
            // exactly four characters long.
            name[1] = static_cast<char>('0' + (i + 1) / 10);
            name[2] = static_cast<char>('0' + (i + 1) % 10);
            name[3] = 0;
            TPBauteil& p = pb::Platzieren(*V, t, *Fassade, name, 1.0);
            p.H_T[K()] = 2.0;
            // The 36th placement alone gets the factor 0.5, so the text "=0,50) 2,00 " can come
            // only from the remainder row.
            p.F_x[K()] = i < 35 ? 1.0 : 0.5;
        }
        TRecordingDC dc;
        Datenblatt(dc, t);
        EXPECT_EQ(W->AktBlock.Hoehe, f.zeilen * 14) << f.platzierungen;
        const auto texte = Texte(dc);
        const int zeilen = static_cast<int>(std::count_if(texte.begin(), texte.end(), [](const std::string& t) {
            return t.size() == 4 && t.compare(0, 2, " P") == 0 && std::isdigit(static_cast<unsigned char>(t[2]));
        }));
        EXPECT_EQ(zeilen, std::min(f.platzierungen, 35)) << f.platzierungen;
        EXPECT_EQ(Anzahl(texte, " P36"), 0);
        EXPECT_EQ(Anzahl(texte, "Weitere 1 Projektbauteile"), f.summe ? 1 : 0) << f.platzierungen;
        if (f.summe) EXPECT_EQ(Anzahl(texte, "=0,50) 2,00 "), 1); // after " (F" and the index "x"
        // The type's sums over all placements.
        const std::string flaeche = QVR_format("%3.2lf", f.platzierungen * 1.0) + "  ";
        // The total must include the placement that has no row of its own: 36 areas of 1.0 give
        // "36,00  ", not "35,00  ".
        EXPECT_NE(TextRecord(dc, flaeche), nullptr) << flaeche;
    }
}

TEST_F(TBauteilblattTest, SharesOfZeroTotalsAreDashesAndOtherwiseNumbers)
{
    TRBauteil& t = Typ("Ohne Platzierung", BauteilartAussenwand, {ZweiSchichten});
    // Read before the loop overwrites it. It has to be positive, or both cases would divide by
    // zero and the second could not show a number.
    const double htVariante = V->H_T[K()];
    ASSERT_GT(htVariante, 0);
    const struct {
        double ht;
        const char* anteil; // the H_T share of the component row
    } faelle[] = {{0.0, " -- "}, {htVariante, " 0,00  "}};
    for (const auto& f : faelle) {
        // A total of 0 must give dashes instead of a division by zero. The second case puts the
        // original total back, and 0 divided by it prints as 0,00.
        V->H_T[K()] = f.ht;
        TRecordingDC dc;
        Datenblatt(dc, t);
        // Component row 3: A = 0, H_T = 0, the area share 0,00 of a positive envelope.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 3)), "0,00  ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 4)), " 0,00  ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 5)), "0,00  ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 6)), f.anteil);
    }
}

TEST_F(TBauteilblattTest, AnAreaAtTheExponentLimitIsWrittenWholeAndGrouped)
{
    TRBauteil& t = Typ("Gross", BauteilartAussenwand, {ZweiSchichten});
    TPBauteil& p = pb::Platzieren(*V, t, *Fassade, "Riesig", 12346.0);
    // The limit itself already counts as reached: 12346 at a limit of 12346 is written whole,
    // while at 12347 it keeps its two decimals.
    const struct {
        double grenze;
        const char* text;
    } faelle[] = {{12346.0, "12.346  "}, {12347.0, "12.346,00  "}, {100000.0, "12.346,00  "}};
    for (const auto& f : faelle) {
        W->ZahlenGroessen->ExponentLimit = f.grenze;
        TRecordingDC dc;
        Datenblatt(dc, t, &p);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 3)), f.text) << f.grenze;
    }
}

TEST_F(TBauteilblattTest, OutsideTheProjectOnlyTheHeaderAndTheSectionNamesShow)
{
    TRBauteil& einer = Typ("Bibliothek", BauteilartAussenwand, {ZweiSchichten});
    TRBauteil& zwei = Typ("Zweiteilig", BauteilartAussenwand, {ZweiSchichten, ZweiSchichten});
    image::SetField(Erster(zwei).Name, "Gefach");
    for (TRBauteil* t : {&einer, &zwei}) {
        // A negative number marks the type as outside the project. The placement added next exists
        // all the same, to show that the sheet leaves it out.
        t->Nummer = -1;
        pb::Platzieren(*V, *t, *Fassade, "Nicht gezeigt", 5.0);
        // The row index is handed over with an arbitrary value, which must come back unchanged:
        // outside the project the method returns 1, draws nothing and does not advance the index.
        int scratch = 7;
        TRecordingDC dc;
        EXPECT_EQ(W->MindestwaermeschutzZeilenZeichnen(dc, t, &scratch, 1), 1);
        EXPECT_EQ(scratch, 7);
        EXPECT_TRUE(dc.Records().empty());
        Datenblatt(dc, *t);
        const bool mehrere = t->AnzahlBereiche() > 1;
        // One section needs 2 rows, 28 units; several need 2 more for their names, 56 units.
        EXPECT_EQ(W->AktBlock.Hoehe, (mehrere ? 4 : 2) * 14);
        const auto texte = Texte(dc);
        EXPECT_EQ(Anzahl(texte, " Bauteilaufbau"), 1);
        EXPECT_EQ(Anzahl(texte, "Gefach"), mehrere ? 1 : 0);
        // The literals are split after an escape because \x takes in all hex digits that follow:
        // without the break, the c of "che" would become part of the character code. The same
        // split appears in other expected texts.
        for (const char* fehlt : {"Geb\xe4udeh\xfcllfl\xe4" "che", "Nicht gezeigt", "Anforderung", "Bereich 1"})
            EXPECT_EQ(Anzahl(texte, fehlt), 0) << fehlt;
    }
}

TEST_F(TBauteilblattTest, TheKindAndBoundaryCellsNameWhatTheComponentFaces)
{
    // Besides known kinds the table holds values without a text: subtype 7 of a ceiling leaves the
    // boundary empty after its label, and kind 12 leaves the kind empty as well. Such values must
    // still give the cells their fixed parts.
    const struct {
        int16_t art, unterart;
        uint8_t hinterlueftet;
        const char* kind;
        const char* grenze;
    } faelle[] = {
        {BauteilartAussenwand, 0, 1, " Au\xdf" "enwand ", " Abgrenzung zu: Au\xdf" "enluft (Hinterl\xfc" "ftet) "},
        {BauteilartDecke, DeckeUnterDachraum, 0, " Decke ", " Abgrenzung zu: nicht ausgebauter Dachraum "},
        {BauteilartDecke, 7, 0, " Decke ", " Abgrenzung zu:  "},
        {BauteilartErdberuehrt, ErdartKellerdecke, 0, " Kellerdecke ", " Abgrenzung zu: Unbeheizter Keller "},
        {BauteilartSonstige, 0, 0, "  ", " Abgrenzung zu: Au\xdf" "enluft "},
        {12, 0, 0, "  ", " Abgrenzung zu:  "},
    };
    for (const auto& f : faelle) {
        TRBauteil& t = Typ("Art", f.art, {ZweiSchichten});
        // One column of the table serves both subtype fields; the sheet is expected to read the
        // one that belongs to the kind.
        t.Deckenart = t.Erdart = f.unterart;
        t.Hinterlueftet = f.hinterlueftet;
        TRecordingDC dc;
        Datenblatt(dc, t);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 0)), f.kind) << f.art;
        EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 1)), f.grenze) << f.art;
    }
}

TEST_F(TBauteilblattTest, ASectionOfSeveralGetsItsOwnRowsAndTheCorrectedHeader)
{
    TRBauteil& t = Typ("Zweiteilig", BauteilartAussenwand, {ZweiSchichten, ZweiSchichten});
    // With the inverted roof switched off, the additional correction set below is what this test
    // gives the sheet as a reason for the heading U_c instead of U.
    t.Umkehrdach = 0;
    Erster(t).k_Wert = 0.4;
    Erster(t).ZusatzKorrektur = 1;
    Erster(t).DeltaUZusatz = 0.05;
    TPBauteil& p = pb::Platzieren(*V, t, *Fassade, "Wand", 20.0);
    p.H_T[K()] = 10.0;
    p.F_x[K()] = 1.0;
    TRecordingDC dc;
    Datenblatt(dc, t, &p);
    EXPECT_EQ(W->AktBlock.Hoehe, (7 + 2) * 14);
    EXPECT_EQ(TextIn(dc, W->ZelleAn(1, 2)), "U_c-Wert");
    EXPECT_EQ(TextIn(dc, W->ZelleAn(5, 1)), "  Bereich 1 von 2 :          50,00 % ");
    // The section's share of the placement's area: 50 % of 20 m².
    EXPECT_EQ(TextIn(dc, W->ZelleAn(5, 3)), "10,00  ");
    // H_s = H_T x U_section x share / U_component = 10 x 0.4 x 0.5 / 0.5.
    EXPECT_EQ(FormelIn(dc, W->ZelleAn(5, 5)), " (F_x=1,00) 4,00 ");
    // The name cell spans the three rows of the component.
    EXPECT_EQ(W->ZelleAn(3, 0).Height(), 3 * 14);
}

TEST_F(TBauteilblattTest, TheGridOfTheDataSheetLeavesTheHeaderAndSectionRowsOpen)
{
    // The sums are 14, 15, 32 and 4 lines. A second section adds two rows but only one line,
    // because the line under the section heading is left open; each placement adds nine.
    const struct {
        int bereiche, platzierungen;
        bool imProjekt;
        int linien;
    } faelle[] = {
        // borders 2, rows 0..r+1 but 2, column lines 1 + 3 + 2
        {1, 0, true, 2 + 6 + 6},
        // borders 2, rows 0..r+1 but 2 and 5, column lines 1 + 3 + 2
        {2, 0, true, 2 + 7 + 6},
        // and each placement row its 7 column lines, its top and its bottom
        {1, 2, true, 2 + 6 + 6 + 2 * 9},
        // outside the project: borders 2, rows 0..r but 1
        {1, 0, false, 2 + 2},
    };
    for (const auto& f : faelle) {
        std::vector<TBaustoff> schichten = ZweiSchichten;
        TRBauteil& t = f.bereiche == 1 ? Typ("Gitter", BauteilartAussenwand, {schichten})
                                       : Typ("Gitter", BauteilartAussenwand, {schichten, schichten});
        for (int i = 0; i < f.platzierungen; ++i) pb::Platzieren(*V, t, *Fassade, "Gitter", 1.0);
        if (!f.imProjekt) t.Nummer = -1;
        TRecordingDC dc;
        Datenblatt(dc, t);
        std::vector<std::pair<TPoint, TPoint>> linien;
        // Every LineTo record is taken as one grid line, from its first point to its second. A
        // line drawn in two pieces would count twice and change the result.
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::LineTo) linien.emplace_back(x.Prim.Points[0], x.Prim.Points[1]);
        EXPECT_EQ(static_cast<int>(linien.size()), f.linien) << f.bereiche << " " << f.platzierungen;
        if (f.bereiche == 2) {
            // Below the component's name the row line starts at column 1.
            const auto ab1 = std::make_pair(TPoint(W->SpalteX[1], W->ZeileY[4]), TPoint(W->SpalteX[7], W->ZeileY[4]));
            EXPECT_NE(std::find(linien.begin(), linien.end(), ab1), linien.end());
        }
    }
}

namespace {

// The resistance comparison as the reader sees it, with its colour: drawn whole, or in pieces
// around the relation sign of the Symbol face (read back as "<=").
std::pair<std::string, TColor> Vergleich(const TRecordingDC& dc)
{
    // First look for the comparison as one text. If there is none, the second loop joins all texts
    // that were not drawn through DrawText, so the device must hold nothing but the insulation
    // rows, or foreign pieces would end up in the result.
    for (const auto& x : dc.Records())
        if (x.Prim.Kind == gdi::TKind::Text && x.Prim.Text.FromDrawText && x.Prim.Text.Raw.rfind(" min.", 0) == 0)
            return {x.Prim.Text.Raw, x.State.TextColor};
    std::string t;
    TColor farbe;
    for (const auto& x : dc.Records()) {
        if (x.Prim.Kind != gdi::TKind::Text || x.Prim.Text.FromDrawText) continue;
        const bool symbol = std::string(x.State.Font.GetLogFont().lfFaceName) == "Symbol";
        // In the Symbol face the code A3 is the less-or-equal sign. Any other Symbol character
        // becomes "<?>", which matches no expected text, so a wrong sign fails the test instead of
        // being passed over.
        t += symbol && x.Prim.Text.Raw == "\xA3" ? "<=" : symbol ? "<?>" : x.Prim.Text.Raw;
        // Overwritten by each piece, so the colour returned is that of the last one.
        farbe = x.State.TextColor;
    }
    return {t, farbe};
}

} // namespace

TEST_F(TBauteilblattTest, TheMinimumInsulationRowComparesTheStoredResistances)
{
    // Equal resistances meet the requirement, as the first case shows with 1.2 against 1.2.
    // Verdict 0 prints dashes for both resistances, even though the existing one is stored as 1.1.
    // The warning value 2 adds the asterisk to the verdict and leaves the comparison as it is.
    const struct {
        int16_t nachweis, warnung;
        double rmin, rvorh;
        const char* links;
        const char* rechts;
        bool roteLinks, roteRechts;
    } faelle[] = {
        {1, 0, 1.2, 1.2, " Anforderung nach DIN 4108-2 Tab.3 ist erf\xfcllt!", " min. R  = 1,200   <=   vorh. R = 1,200 m\xb2K/W    ",
         false, false},
        {2, 0, 1.2, 1.1, " Anforderung nach DIN 4108-2 Tab.3 ist nicht erf\xfcllt!",
         " min. R  = 1,200   >   vorh. R = 1,100 m\xb2K/W    ", true, true},
        {2, 2, 1.2, 1.1, " Anforderung nach DIN 4108-2 Tab.3 ist nicht erf\xfcllt! * ",
         " min. R  = 1,200   >   vorh. R = 1,100 m\xb2K/W    ", true, true},
        {0, 0, -1.0, 1.1, " Anforderung nach DIN 4108-2 Tab.3 ist nicht gepr\xfc" "ft!", " min. R / vorh. R =  ---  / --- m\xb2K/W    ",
         false, false},
    };
    for (const auto& f : faelle) {
        TRBauteil& t = Typ("Pruefung", BauteilartAussenwand, {ZweiSchichten});
        t.MindestwaermeschutzPruefen = 1;
        // Verdict and resistances are stored by hand and nothing is calculated, so the row can
        // only repeat what it finds in the type.
        t.MindestwaermeschutzNachweis = f.nachweis;
        t.RMinBereichVerletzt = f.warnung;
        t.RMin = f.rmin;
        t.R_Wert = f.rvorh;
        t.LeichtbauRegel = 0;
        TRecordingDC dc;
        Block();
        int zeile = 4;
        // Without the component procedure the call returns 2 and leaves the row index alone; with
        // it, a later test expects 3 and an index one higher.
        EXPECT_EQ(W->MindestwaermeschutzZeilenZeichnen(dc, &t, &zeile, 1), 2);
        EXPECT_EQ(zeile, 4);
        const gdi::TRecord* l = TextRecord(dc, f.links);
        ASSERT_NE(l, nullptr) << f.links;
        EXPECT_EQ(l->State.TextColor, f.roteLinks ? Warnung() : TColor(0, 0, 0)) << f.links;
        const auto [vergleich, farbe] = Vergleich(dc);
        EXPECT_EQ(vergleich, f.rechts);
        EXPECT_EQ(farbe, f.roteRechts ? Warnung() : TColor(0, 0, 0)) << f.rechts;
    }
}

// A ground slab checked by its own calculation, its resistance about the limit of 0.9 m²K/W:
// the verdict and the comparison beside it say the same, in the same colour, of the figures
// as printed (a resistance printed as the limit reaches it).
TEST_F(TBauteilblattTest, TheSlabsVerdictAndItsResistanceComparisonAgreeAtTheLimit)
{
    // R is the thickness in millimetres divided by 40. 35.984 gives 0.8996, which is below 0.9 but
    // prints as 0,900 and passes; 35.976 gives 0.8994, prints as 0,899 and fails. A verdict on the
    // unrounded figures would reject the first and contradict the printed comparison.
    const struct {
        double dicke; // of insulation of lambda 0.04 [mm]
        bool erfuellt;
        const char* vergleich;
    } faelle[] = {
        {35.984, true, " min. R  = 0,900   <=   vorh. R = 0,900 m\xb2K/W    "},  // R 0.8996
        {35.976, false, " min. R  = 0,900   >   vorh. R = 0,899 m\xb2K/W    "}, // R 0.8994
        {40.0, true, " min. R  = 0,900   <=   vorh. R = 1,000 m\xb2K/W    "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dicke);
        TRBauteil& t = Typ("Bodenplatte", BauteilartErdberuehrt, {{Stoff("Daemmung", 0.04, f.dicke)}});
        ASSERT_EQ(t.Erdart, ErdartBodenplatte);
        t.MindestwaermeschutzPruefen = 1;
        // Here the calculation itself sets the limit, the resistance and the verdict. The checks
        // that follow confirm these inputs before anything is drawn, so a failure there points to
        // the calculation and not to the sheet.
        t.EnEV(WelcherNachweisEnEV(*V), WelchesVerfahren(*V), V->NormaleInnentemperatur != 0);
        ASSERT_DOUBLE_EQ(t.RMin, 0.9);
        ASSERT_NEAR(t.R_Wert, f.dicke / 40.0, 1e-9);
        EXPECT_EQ(t.MindestwaermeschutzNachweis, f.erfuellt ? NachweisErfuellt : NachweisNichtErfuellt);
        EXPECT_EQ(RMinEingehalten(t), f.erfuellt);
        TRecordingDC dc;
        Block();
        int zeile = 4;
        W->MindestwaermeschutzZeilenZeichnen(dc, &t, &zeile, 1);
        const char* urteil = f.erfuellt ? " Anforderung nach DIN 4108-2 Tab.3 ist erf\xfcllt!"
                                        : " Anforderung nach DIN 4108-2 Tab.3 ist nicht erf\xfcllt!";
        const gdi::TRecord* l = TextRecord(dc, urteil);
        ASSERT_NE(l, nullptr) << urteil;
        const TColor farbe = f.erfuellt ? TColor(0, 0, 0) : Warnung();
        EXPECT_EQ(l->State.TextColor, farbe);
        const auto [vergleich, vergleichsfarbe] = Vergleich(dc);
        EXPECT_EQ(vergleich, f.vergleich);
        EXPECT_EQ(vergleichsfarbe, farbe);
    }
}

TEST_F(TBauteilblattTest, TheComponentProcedureAddsItsRowWithTheEditionsTexts)
{
    // These two values select the component procedure, which adds the third row. The ASSERT guards
    // this, because under another procedure the row would be missing and the checks below would
    // mean nothing.
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 0;
    ASSERT_EQ(WelchesVerfahren(*V), VerfahrenBauteile);
    // The edition decides between "Anlage 3" and "Anhang 3". An exception is appended to the
    // verdict, and verdict 0 replaces the whole text by the note that no measure is planned.
    const struct {
        int16_t ausgabe, urteil, ausnahme;
        const char* links;
        const char* rechts;
    } faelle[] = {
        {0, 2, 0, " Anforderung nach Bauteilverfahren gem. EnEV, Anlage 3, Tab. 1: Nicht erf\xfcllt", " max. U = 0,35 W/m\xb2K "},
        {2, 1, 1,
         " Anforderung nach Bauteilverfahren gem. EnEV, Anhang 3, Tab. 1: Erf\xfcllt; Bauteilverfahren: Ausnahme oder Befreiung nach EnEV \xa7\xa7 16,17",
         ""},
        {2, 0, 0, " Bauteilverfahren: Keine bauliche Ma\xdfnahme", ""},
    };
    for (const auto& f : faelle) {
        V->EnEVAusgabe = f.ausgabe;
        TRBauteil& t = Typ("Verfahren", BauteilartAussenwand, {ZweiSchichten});
        t.AnforderungAenderung = f.urteil;
        t.AnforderungAlsErfuellt = f.ausnahme;
        // Set in all three cases, though only the first is expected to print it; the empty
        // right-hand cells of the others thus do not come from a missing limit.
        t.UMax = 0.35;
        TRecordingDC dc;
        Block();
        W->Spaltenbreite.fill(10.0);
        // The rows method writes into an existing grid, so the columns are set and the cells laid
        // out first. The index then goes from 4 to 5, and the added row is read from row 5.
        W->TabelleZeichnen(dc, 12, 7, 0);
        int zeile = 4;
        EXPECT_EQ(W->MindestwaermeschutzZeilenZeichnen(dc, &t, &zeile, 1), 3);
        EXPECT_EQ(zeile, 5);
        // In these narrow columns the long verdicts are fitted into their cell, on lines of their own.
        EXPECT_EQ(TexteIn(dc, W->ZelleAn(5, 0)), f.links);
        EXPECT_EQ(Leer(TextIn(dc, W->ZelleAn(5, 4))), std::string(f.rechts));
        // The measure pass advances the index too.
        zeile = 4;
        EXPECT_EQ(W->MindestwaermeschutzZeilenZeichnen(dc, &t, &zeile, 0), 3);
        EXPECT_EQ(zeile, 5);
    }
}

TEST_F(TBauteilblattTest, TheTableHeadStaysWithinItsColumnsAndDrawsItsGrid)
{
    // The braces clear all slots, so apart from the two texts copied in below every head cell is
    // empty.
    TDatenWindow::TKopftexte eins{}, zwei{};
    std::strcpy(eins[0], "A");
    std::strcpy(zwei[1], "B");
    const struct {
        int zeilen, spalten;
    } faelle[] = {{2, 3}, {3, 20}, {2, 20}};
    for (const auto& f : faelle) {
        Block();
        W->Spaltenbreite.fill(4.0);
        TRecordingDC dc;
        // Lays out the cells before the marker is set; clearing the device afterwards keeps any
        // records of this call out of the line and fill counts.
        W->TabelleZeichnen(dc, f.zeilen, f.spalten, 0);
        // The head cell after the last column of each row (the next row's first in a
        // 20-column table) keeps what it held.
        const TRect marke(1, 2, 3, 4);
        W->KopfZelle(f.zeilen, 0) = marke;
        dc.Clear();
        W->TabelleMitKopfZeichnen(dc, f.zeilen, f.spalten, eins, zwei);
        EXPECT_EQ(W->KopfZelle(f.zeilen, 0), marke) << f.spalten;
        int linien = 0;
        for (const auto& x : dc.Records()) linien += x.Prim.Kind == TKind::LineTo;
        // One line more than there are rows and one more than there are columns: 3 + 4 = 7 for the
        // smallest case, 4 + 21 = 25 for the largest.
        EXPECT_EQ(linien, f.zeilen + 1 + f.spalten + 1) << f.spalten;
        EXPECT_EQ(W->AktBlock.Inhalt.bottom, W->ZeileY[static_cast<size_t>(f.zeilen)]);
        // An empty slot leaves its cell filled and blank.
        int fuellungen = 0;
        for (const auto& x : dc.Records()) fuellungen += x.Prim.Kind == TKind::FillRect;
        EXPECT_EQ(fuellungen, 2);
        EXPECT_EQ(TextIn(dc, W->KopfZelle(0, 0)), "A");
        EXPECT_EQ(TextIn(dc, W->KopfZelle(1, 1)), "B");
        EXPECT_EQ(Leer(TextIn(dc, W->KopfZelle(1, 0))), "");
    }
}

TEST_F(TBauteilblattTest, TheLayerTableIsThreeHundredUnitsAndTwentyFourALayerPlusItsNotes)
{
    TRBauteil& leer = Typ("Leer", BauteilartAussenwand, {{}});
    TRBauteil& zwei = Typ("Zwei", BauteilartAussenwand, {ZweiSchichten});
    TRBauteil& dach = Typ("Umkehrdach", BauteilartFlachdach, {ZweiSchichten});
    dach.Umkehrdach = 1;
    Erster(dach).AbdichtungSchicht = 1;
    TRecordingDC dc;
    // The height of a note line is measured in the footnote font of the window's own settings, so
    // the expected heights follow that font instead of a fixed number.
    const int h = [&] {
        dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Fussnote]);
        return dc.GetTextExtent("A").cy;
    }();
    ASSERT_GT(h, 0);
    // 300 units without layers and 300 + 2 x 24 = 348 with two. The inverted roof with its
    // waterproofing layer adds two note lines below that.
    const struct {
        TRBauteil* t;
        int hoehe;
    } faelle[] = {{&leer, 300}, {&zwei, 348}, {&dach, 348 + 2 * h}};
    for (const auto& f : faelle)
        for (int zeichnen : {0, 1}) {
            dc.Clear();
            Tabelle(dc, *f.t, zeichnen);
            EXPECT_EQ(W->AktBlock.Hoehe, f.hoehe) << f.t->Name;
            EXPECT_EQ(W->AktBlock.Rechteck.bottom, 100 + f.hoehe) << f.t->Name;
        }
    // The notes lie within the block.
    const gdi::TRecord* note = TextRecord(dc, " Schicht 1 ist Bauwerksabdichtung. Nach DIN 4108-2:2003-07 Abschnitt 5.3.3 werden "
                                              "die Schichten ab Schicht 1 nicht ber\xfc" "cksichtigt!");
    ASSERT_NE(note, nullptr);
    // The device still holds the last case, the roof's draw pass. One line height below the
    // table's end at 448 makes this the second of the two notes.
    EXPECT_EQ(note->Prim.Text.Reference.y, 100 + 348 + h);
    EXPECT_LE(note->Prim.Text.Reference.y + h, W->AktBlock.Rechteck.bottom);
}

TEST_F(TBauteilblattTest, ASectionWithoutLayersHasItsTwoTransferRowsAndTheSumRow)
{
    TRBauteil& t = Typ("Leer", BauteilartAussenwand, {{}});
    t.Rsi = 0.13;
    t.Rse = 0.04;
    TRecordingDC dc;
    Tabelle(dc, t);
    // The head takes 132 units from the block's top at 100. The two transfer rows are 36 units
    // high each, so the sum row starts 72 below them; of the 300 units, 96 remain for it and what
    // follows.
    const int r0 = 100 + 132;
    const gdi::TRecord* innen = TextRecord(dc, "W\xe4rme\xfc" "bergang innen");
    const gdi::TRecord* aussen = TextRecord(dc, "W\xe4rme\xfc" "bergang au\xdf" "en");
    ASSERT_NE(innen, nullptr);
    ASSERT_NE(aussen, nullptr);
    EXPECT_EQ(innen->Prim.Text.DrawTextRect.top, r0);
    EXPECT_EQ(aussen->Prim.Text.DrawTextRect.top, r0 + 36);
    EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 5)), "0,130");
    EXPECT_EQ(TextIn(dc, W->ZelleAn(1, 5)), "0,040");
    EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 1)), " Summe Bauteil");
    EXPECT_EQ(W->ZelleAn(2, 1).top, r0 + 72);
}

TEST_F(TBauteilblattTest, LayerValuesFollowTheirFormatsAndTheOrderOfTheSheet)
{
    TRBauteil& t = Typ("Fuenf", BauteilartFlachdach,
                       {{Stoff("L1", 0.7, 9.99), Stoff("L2", 0.17, 10), Stoff("L3", 0.035, 120), Stoff("L4", 0, 2),
                         Stoff("L5", 1.0, 150000)}});
    TEinfachBauteil& b = Erster(t);
    // The two fields count differently. The waterproofing layer counts from 1: 2 is printed as
    // layer 2, or as 5 + 1 - 2 = 4 when the outside comes first. The air-gap layer counts from 0:
    // 1 is printed as 1 + 1 = 2, or as 5 - 1 = 4 in the reversed order.
    b.AbdichtungSchicht = 2;
    b.LuftspaltKorrektur = 1;
    b.LuftspaltSchicht = 1;
    b.LuftspaltStufe = 1;
    b.DeltaUg = 0.01;
    int i = 0;
    for (TSchicht& s : b.Schichten) {
        // A negative mass stands for no value and appears as " -- "; the other layers get 10, 30,
        // 40 and 50.
        s.Flaechenmasse = i == 1 ? -1 : 10.0 * (i + 1);
        s.MuRechenwert = 5;
        ++i;
    }
    const struct {
        int umgekehrt;
        const char* ersteSchicht; // the material of display row 1
        const char* abdichtung;
        const char* luftspalt;
    } faelle[] = {
        {0, " L1", " Schicht 2 ist Bauwerksabdichtung. Nach DIN 4108-2:2003-07 Abschnitt 5.3.3 werden die Schichten ab Schicht 2 nicht ber\xfc"
                   "cksichtigt!",
         " Schicht 2 mit Luftspalte der Korrekturstufe 1: Der U-Wert ist entsprechend EN ISO 6946 D.2 um 0,010 W/m\xb2K erh\xf6ht!"},
        {1, " L5", " Schicht 4 ist Bauwerksabdichtung. Nach DIN 4108-2:2003-07 Abschnitt 5.3.3 werden die Schichten vor Schicht 4 nicht ber\xfc"
                   "cksichtigt!",
         " Schicht 4 mit Luftspalte der Korrekturstufe 1: Der U-Wert ist entsprechend EN ISO 6946 D.2 um 0,010 W/m\xb2K erh\xf6ht!"},
    };
    W->ZahlenGroessen->ExponentLimit = 100000;
    for (const auto& f : faelle) {
        TRecordingDC dc;
        Block();
        // Set after Block, which would otherwise reset it. Reversing changes the order and
        // numbering on the sheet, and the note then excludes the layers "vor" instead of "ab" the
        // waterproofing.
        W->AktBlock.Umgekehrt = f.umgekehrt;
        W->SchichtenTabelleZeichnen(dc, &t, &b, 5, 1);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(1, 1)), f.ersteSchicht);
        EXPECT_NE(TextRecord(dc, f.abdichtung), nullptr) << f.umgekehrt;
        EXPECT_NE(TextRecord(dc, f.luftspalt), nullptr) << f.umgekehrt;
        // The outside air is the first boundary row outside first.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 1)), f.umgekehrt ? "W\xe4rme\xfc" "bergang au\xdf" "en" : "W\xe4rme\xfc" "bergang innen");
    }
    // Inside first: thickness, area mass, lambda, R of each layer.
    TRecordingDC dc;
    Block();
    W->SchichtenTabelleZeichnen(dc, &t, &b, 5, 1);
    // Thickness loses decimals as it grows: 9.99 keeps two, 10 has one and 150000, above the limit
    // set earlier, none. R of the third layer is 0.120 / 0.035 = 3.429. The fourth has lambda 0
    // and must still show a finite number.
    const struct {
        int zeile, spalte;
        const char* text;
    } zellen[] = {
        {1, 0, "1"},       {1, 2, " 9,99"},      {2, 2, " 10,0"},   {5, 2, "150.000"}, {2, 3, " -- "},   {1, 3, "10,0"},
        {3, 4, "0,035"},   {3, 5, "3,429"},       {4, 5, "2.000,000"}, {5, 5, "150,000"}, {1, 6, "5"},      {1, 7, "0,00"},
    };
    for (const auto& z : zellen) EXPECT_EQ(TextIn(dc, W->ZelleAn(z.zeile, z.spalte)), z.text) << z.zeile << "/" << z.spalte;
}

TEST_F(TBauteilblattTest, WithoutTheMoisturePartItsColumnsHaveNoWidthAndItsTextsAreLeftOut)
{
    TRBauteil& t = Typ("Feuchte", BauteilartAussenwand, {ZweiSchichten});
    TEinfachBauteil& b = Erster(t);
    b.TauwasserInVerdunstung = 1;
    b.Diffusion.Tauwassermenge = 0.1;
    b.Diffusion.Verdunstungsmenge = 0.5;
    b.FeuchteschutzErfuellt = 1;
    // Without the moisture part the columns 6 and 7 to the left of the temperature vanish, so its
    // printed number drops from 8 to 6, although its column index stays 8.
    const struct {
        int feuchte;
        const char* nummer8; // above the temperature column
        bool breit;          // the moisture columns have a width
        int texte;           // moisture texts drawn
    } faelle[] = {{1, "8", true, 1}, {0, "6", false, 0}};
    for (const auto& f : faelle) {
        W->SeitenGroessen->FeuchteDaten = f.feuchte;
        TRecordingDC dc;
        Tabelle(dc, t);
        EXPECT_EQ(TextIn(dc, W->KopfZelle(4, 8)), f.nummer8);
        // A column without width has its left and right lines at the same position; it keeps its
        // index, so cells are addressed in the same way with and without the moisture part.
        for (size_t c : {6, 7, 9, 10}) EXPECT_EQ(W->SpalteX[c + 1] > W->SpalteX[c], f.breit) << c;
        const auto texte = Texte(dc);
        for (const char* teil : {"Tauwasserschutz", "Tauwassermenge", "Tauperiode", "sind erf\xfcllt.", "Tauwasserausfall"})
            EXPECT_EQ(Anzahl(texte, teil), f.texte) << teil;
        // The empty cells beside the U-value reach to the last column without it.
        EXPECT_EQ(W->ZelleAn(b.AnzahlSchichten() + 3, 3).right, W->SpalteX[f.feuchte ? 6 : 11]);
    }
    // The loop ends with the moisture part switched off, so it is switched on again here.
    W->SeitenGroessen->FeuchteDaten = 1;
}

TEST_F(TBauteilblattTest, AmountsNotComputedAreSaidSoAndTheVerdictFollowsTheProofMode)
{
    TRBauteil& t = Typ("Nicht berechnet", BauteilartAussenwand, {ZweiSchichten});
    TEinfachBauteil& b = Erster(t);
    // Negative amounts mean that no result exists. Each must be reported as "nicht berechenbar",
    // hence the count of 2, and the sum row shows a dash in place of a number.
    b.Diffusion.Tauwassermenge = -2000;
    b.Diffusion.Verdunstungsmenge = -1000;
    const struct {
        int16_t modus;
        const char* urteil;
    } faelle[] = {{1, "Anforderungen nach DIN 4108-3 sind erf\xfcllt."}, {0, "Anforderungen nach DIN 4108-3 sind nicht gepr\xfc" "ft."},
                  {2, "Anforderungen nach DIN 4108-3 sind nicht gepr\xfc" "ft."}};
    for (const auto& f : faelle) {
        // Of the three modes only 1 claims that the requirements are met; 0 and 2 say that they
        // were not checked. None of these is a failure, so the text stays black.
        t.Klima.Nachweisart = f.modus;
        TRecordingDC dc;
        Tabelle(dc, t);
        EXPECT_EQ(Anzahl(Texte(dc), "nicht berechenbar"), 2);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 7)), " - ");
        // The leading blanks are part of the text drawn, and the lookup compares it whole: a
        // changed indent fails here even if the wording is right.
        const gdi::TRecord* u = TextRecord(dc, std::string(18, ' ') + f.urteil);
        ASSERT_NE(u, nullptr) << f.modus;
        EXPECT_EQ(u->State.TextColor, TColor(0, 0, 0));
    }
}

TEST_F(TBauteilblattTest, TheRequirementLineIsRedWhenTheSectionFailsAndTheInvertedRoofAlwaysHasItsNote)
{
    TRBauteil& t = Typ("Dach", BauteilartFlachdach, {ZweiSchichten});
    t.Umkehrdach = 1;
    // Makes the requirement apply to the single section, so the line compares the type's minimum
    // of 1.2 with the section's own 0.9 and takes its colour from the section's verdict.
    t.RminJeBereich = 1;
    t.MindestwaermeschutzPruefen = 1;
    t.RMin = 1.2;
    TEinfachBauteil& b = Erster(t);
    b.Waermedurchlasswiderstand = 0.9;
    b.RMinErfuellt = 0;
    b.Diffusion.Tauwassermenge = 0.2;
    b.FeuchteschutzErfuellt = 1;
    TRecordingDC dc;
    Tabelle(dc, t);
    const gdi::TRecord* linie = TextRecord(dc, " Mindestw\xe4rmeschutz: min. R / vorh. R = 1,200 / 0,900 m\xb2K/W    ");
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->State.TextColor, Warnung());
    const gdi::TRecord* urteil = TextRecord(dc, std::string(30, ' ') + "Anforderungen nach DIN 4108-3 sind erf\xfcllt.");
    ASSERT_NE(urteil, nullptr);
    // The failed insulation must not colour the moisture verdict, which has its own result.
    EXPECT_EQ(urteil->State.TextColor, TColor(0, 0, 0));
    // The note is expected even where the increase is 0,000, so it depends on the roof being
    // inverted and not on the amount.
    EXPECT_NE(TextRecord(dc, " Umkehrdach: Der U-Wert ist entsprechend DIN 4108-2 Tabelle 4 um 0,000 W/m\xb2K erh\xf6ht!"), nullptr);
    EXPECT_NE(TextRecord(dc, " U  = 0,000 W/m\xb2K "), nullptr);
}

TEST_F(TBauteilblattTest, ASectionOfFixedUValueGetsItsTextBlockWithTheComment)
{
    TRBauteil& t = Typ("Fest", BauteilartAussenwand, {{}});
    TEinfachBauteil& b = Erster(t);
    b.Eingabeart = 1;
    b.k_Wert = 1.25;
    const struct {
        const char* kommentar;
        const char* letzteZeile;
    } faelle[] = {{"nach Herstellerangabe", " nach Herstellerangabe"}, {"", " "}};
    for (const auto& f : faelle) {
        image::SetField(b.UWertText, f.kommentar);
        int hoehe = 0;
        for (int zeichnen : {0, 1}) {
            TRecordingDC dc;
            Block();
            W->UWertOhneSchichtenZeichnen(dc, &b, zeichnen);
            // The measure pass must set the height without drawing a text; the value is kept
            // outside the loop for the comparison in the draw pass.
            if (zeichnen == 0) {
                hoehe = W->AktBlock.Hoehe;
                EXPECT_TRUE(Texte(dc).empty());
                continue;
            }
            EXPECT_EQ(W->AktBlock.Hoehe, hoehe);
            const auto texte = Texte(dc);
            // The first line is empty.
            ASSERT_EQ(texte.size(), 2u) << f.kommentar;
            EXPECT_EQ(texte[0], " Bauteil (kein Schichtaufbau eingegeben):          U-Wert = 1,250  W/m\xb2K");
            // An empty comment still leaves a line with a single blank, so both cases have two
            // texts and the same layout.
            EXPECT_EQ(texte[1], f.letzteZeile);
        }
    }
}

TEST_F(TBauteilblattTest, TheCrossSectionIsPlacedInBothPassesAndDrawnOnlyInTheDrawingPass)
{
    TRBauteil* wand = *V->RBauteile.begin();
    // Made once and used for both passes, since the measure pass stores the position in it.
    TBauteilGrafik grafik(**wand->Bereiche.begin(), *wand);
    TRect sichtbar(0, 0, 891, 1260);
    for (int zeichnen : {0, 1}) {
        TRecordingDC dc(TSize(891, 1260));
        Block(400);
        // Comes after Block, which resets the flag.
        W->AktBlock.Gedreht = 1;
        W->BauteilGrafikZeichnen(dc, &grafik, 0, nullptr, &sichtbar, zeichnen);
        if (zeichnen == 0) {
            // Below the block's first line, 10 units in.
            EXPECT_EQ(grafik.PosX, W->AktBlock.Rechteck.left + 10);
            EXPECT_EQ(grafik.PosY, 400 + W->Text->Zeilenhoehe);
        }
        EXPECT_EQ(dc.Records().empty(), zeichnen == 0);
    }
}

// The sample project's wall on the component sheet: the data sheet, the cross-section and
// the layer table, one after the other as the builder lays them out.
void WandseiteZeichnen(TDatenWindow& w, TDC& dc, TRBauteil& wand, TBauteilGrafik& grafik, bool drucken)
{
    TEinfachBauteil* teil = *wand.Bereiche.begin();
    const TRect d = w.Druckbereich;
    dc.SetBkMode(TRANSPARENT);
    // The flag lives in the window and outlasts this call, so it is cleared again at the end;
    // otherwise later drawing to the screen would still count as printing.
    w.Text->Drucken = drucken ? 1 : 0;
    auto block = [&](int oben) {
        w.AktBlock = TBlock();
        w.AktBlock.Seitengruppe = 4;
        w.AktBlock.Tabellenart = 4;
        w.AktBlock.Rechteck = w.AktBlock.Inhalt = TRect(d.left + 10, oben, d.right - 10, oben);
        w.AktBlock.Seite = w.Text->SichtbareSeite + 1;
        w.AktBlock.Bauteil = &wand;
        w.AktBlock.Teil = teil;
    };
    int oben = d.top + 50;
    block(oben);
    w.BauteilDatenblattZeichnen(dc, 0, 1, &wand, nullptr, teil, 1);
    // The data sheet's height depends on its content, so the next block can be placed only after
    // it has been drawn, 10 units below its bottom.
    oben = w.AktBlock.Rechteck.bottom + 10;
    block(oben);
    TRect sichtbar(0, 0, 891, 1260);
    w.BauteilGrafikZeichnen(dc, &grafik, 0, nullptr, &sichtbar, 1);
    // The cross-section gets a fixed 320 units and a gap of 10, whatever height the drawing itself
    // takes up.
    oben += 320 + 10;
    block(oben);
    w.SchichtenTabelleZeichnen(dc, &wand, teil, teil->AnzahlSchichten(), 1);
    w.Text->Drucken = 0;
}

TEST_F(TBauteilblattTest, TheSampleWallPageMatchesItsLogAndRenders)
{
    TRBauteil* wand = nullptr;
    // There is no break, so with several outside walls the last one in the list is used. The page
    // log belongs to that wall.
    for (TRBauteil* t : V->RBauteile)
        if (t->Bauteilart == BauteilartAussenwand) wand = t;
    ASSERT_NE(wand, nullptr);
    TBauteilGrafik grafik(**wand->Bereiche.begin(), *wand);

    TRecordingDC protokoll(TSize(891, 1260));
    WandseiteZeichnen(*W, protokoll, *wand, grafik, false);
    std::ostringstream log;
    for (const auto& x : protokoll.Records())
        if (x.Prim.Kind == TKind::Text) {
            // A text drawn at a point has no box, so it is logged as an empty rectangle there,
            // with left equal to right and top equal to bottom.
            const TRect r = x.Prim.Text.FromDrawText ? x.Prim.Text.DrawTextRect
                                                     : TRect(x.Prim.Text.Reference, x.Prim.Text.Reference);
            log << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << " \"" << x.Prim.Text.Utf8 << "\"\n";
        }
    const std::string golden = std::string(SOURCE_DIR) + "/envelo/blaetter/tests/Bauteilblatt.log";
    // With the environment variable set, the log is rewritten first. The temporary stream closes
    // at the end of the statement, so the comparison below reads the new file and agrees; look at
    // the changes to the log before keeping them.
    if (std::getenv("BAUTEILBLATT_LOG_SCHREIBEN")) std::ofstream(golden) << log.str();
    std::ifstream f(golden);
    std::stringstream erwartet;
    erwartet << f.rdbuf();
    EXPECT_EQ(log.str(), erwartet.str()) << "page log of the sample wall changed";

    QImage bild(891, 1260, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner scope ends the device, and with it the painting, before the image is saved.
        TDC dc(bild);
        WandseiteZeichnen(*W, dc, *wand, grafik, false);
    }
    ASSERT_TRUE(bild.save(QStringLiteral("bauteilblatt.png")));
    {
        QPdfWriter schreiber(QStringLiteral("bauteilblatt.pdf"));
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 108 dots per inch an A4 page without margins is about 893 x 1263 units, which holds
        // the 891 x 1260 page of the recording and the image without scaling.
        schreiber.setResolution(108);
        TDC dc(schreiber);
        WandseiteZeichnen(*W, dc, *wand, grafik, true);
    }
    // Device and writer have gone out of scope by now, in that order, so the file is complete when
    // its size and content are read.
    EXPECT_GT(std::filesystem::file_size("bauteilblatt.pdf"), 1000u);
    EXPECT_EQ(PdfZahlbefunde("bauteilblatt.pdf"), std::vector<std::string>{});
}

// The number rule of the building-physics sheets: the fixed form below the limit, whole and
// grouped from it, and the fill text for a value not computed, whatever the cell's padding.
TEST(Zahlregel, FixedBelowTheLimitWholeFromItAndTheFillTextForNoValue)
{
    // This test does not use the fixture and has to set the separators itself.
    SetSPRINTFCharacters('.', ',');
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The limit is compared with the signed value: 100000 reaches it and is written whole, while
    // -2000000 lies below it and keeps its decimals. For NaN and both infinities the fill text
    // stands alone, without the blanks passed for front and back.
    const struct {
        double wert;
        const char* erwartet;
    } faelle[] = {{1234.5, " 1.234,50  "}, {99999.99, " 99.999,99  "}, {100000.0, " 100.000  "},
                  {-2.0e6, " -2.000.000,00  "}, {nan, " -- "}, {inf, " -- "}, {-inf, " -- "}};
    for (const auto& f : faelle) EXPECT_EQ(bauphysik::NachRegel(f.wert, 100000.0, "%3.2lf", " ", "  "), f.erwartet) << f.wert;
}

} // namespace
