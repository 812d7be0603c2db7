// The coordinate table and the PDF writers, drawn into a recorder whose text width is a
// simple rule (0.2 mm per character and point), so that every cut can be reckoned by hand;
// one run into a real document checks the kit's adapter.

#include "CertprintTestHilfen.h"

#include "core/Zahltext.h"
#include "dienste/TVexaCommons.h"
#include "druck/Formpruefung.h"
#include "druck/Koordinaten.h"
#include "druck/PdfKit.h"
#include "druck/Pfeil.h"

#include "owl/Controls.h"
#include "owl/ListView.h"
#include "owl/TModalHandler.h"
#include "owl/TWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using certprint::TPdfKit;
using certprint::TVexaCommons;

// Records every drawing as a line of text.
class TRekorder : public TPdfKit
{
public:
    int SelectFont(int font) override
    {
        Font = font;
        Groesse = 12;
        return 1;
    }
    void SetTextSize(double p) override { Groesse = p; }
    double TextSize() const override { return Groesse; }
    void SetTextAlign(int a) override { Ausrichtung = a; }
    int DrawText(double x, double y, const char* text) override
    {
        Protokoll.push_back(Zahl(x) + "," + Zahl(y) + " " + Zahl(Groesse) + (Ausrichtung == 2 ? " rechts " : " ") +
                            "'" + text + "'");
        return 1;
    }
    double GetTextWidth(const char* text) const override { return std::string(text).size() * Groesse * 0.2; }
    double GetTextHeight() const override { return Groesse * 0.5; }
    // Each line break starts a line.
    double GetWrappedTextHeight(double breite, const char* text) const override
    {
        double zeilen = 0;
        std::stringstream absaetze(text);
        for (std::string absatz; std::getline(absaetze, absatz);)
            zeilen += std::max(1.0, std::ceil(GetTextWidth(absatz.c_str()) / breite));
        return std::max(1.0, zeilen) * GetTextHeight();
    }
    int DrawWrappedText(double x, double y, double breite, const char* text) override
    {
        Protokoll.push_back("umbrochen " + Zahl(x) + "," + Zahl(y) + " " + Zahl(breite) + " '" + text + "'");
        return 1;
    }
    void SetLineWidth(double b) override { Protokoll.push_back("linienbreite " + Zahl(b)); }
    int DrawLine(double x1, double y1, double x2, double y2) override
    {
        Protokoll.push_back("linie " + Zahl(x1) + "," + Zahl(y1) + " " + Zahl(x2) + "," + Zahl(y2));
        return 1;
    }
    void SetFillColor(double r, double, double) override { Protokoll.push_back("farbe " + Zahl(r)); }
    int DrawBox(double l, double o, double b, double h) override
    {
        Protokoll.push_back("kasten " + Zahl(l) + "," + Zahl(o) + " " + Zahl(b) + "x" + Zahl(h));
        return 1;
    }
    int AddImageFromFile(const char* datei) override { return Bilder.count(datei) ? 1 : 0; }
    int ImageWidth() const override { return BildBreite; }
    int ImageHeight() const override { return BildHoehe; }
    int DrawScaledImage(double l, double o, double s) override
    {
        Protokoll.push_back("bild " + Zahl(l) + "," + Zahl(o) + " x" + Zahl(s));
        return 1;
    }
    int SetImageMask(double, double, double, double, double, double) override { return MaskeGelingt ? 1 : 0; }
    void Gekuerzt(const std::string& feld, int zeile) override
    {
        Kuerzungen.push_back(feld + " " + std::to_string(zeile));
    }

    static std::string Zahl(double v)
    {
        return zahltext::Format("%.4g", std::fabs(v) < 5e-5 ? 0.0 : v);
    }

    std::vector<std::string> Protokoll;
    std::vector<std::string> Kuerzungen; // "field row" of each text cut
    std::set<std::string> Bilder;
    int BildBreite = 0, BildHoehe = 0;
    bool MaskeGelingt = true;
    int Font = 0;
    double Groesse = 12;
    int Ausrichtung = 0;
};

class TPdfSchreiben : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        Ordner = fs::temp_directory_path() / ("pdfschreiben_" + std::to_string(::getpid()));
        fs::create_directories(Ordner);
    }
    void TearDown() override { fs::remove_all(Ordner); }
    // Loads the lines as the coordinate file.
    void Koordinaten(const std::string& text)
    {
        const std::string datei = (Ordner / "coor.ovr").string();
        std::ofstream(datei, std::ios::binary) << text;
        ASSERT_TRUE(V().LoadCoor(datei));
    }
    TVexaCommons& V() { return certprint::VexaCommons(); }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& s : Dialoge.Shown())
            if (s.Kind == TModalHandler::TShown::MessageBox) m.push_back(s.Text);
        return m;
    }

    fs::path Ordner;
    TModalHandler Dialoge;
    TRekorder Pdf;
};

TEST(Koordinatendatei, LinesFieldsAndLineEnds)
{
    const auto z = certprint::KoordinatenAusText("1,5\t2\tA\r\n\t\tB\tmehr\nEOF\n3");
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].X, "1,5");
    EXPECT_EQ(z[0].Name, "A");
    EXPECT_EQ(z[1].X, "");
    EXPECT_EQ(z[1].Name, "B"); // a fourth field is ignored
    EXPECT_EQ(z[2].X, "EOF");
    EXPECT_EQ(z[2].Y, "");
    EXPECT_EQ(z[3].X, "3"); // a last line without its line feed
    EXPECT_TRUE(certprint::KoordinatenAusText("").empty());
}

TEST_F(TPdfSchreiben, TheLookUpOnlyMovesForwardAndAMissingFieldLeavesThePosition)
{
    Koordinaten("1\t2\tSeite1\n2,5\t3\tName\n0,5\t0,5\tBox_OL\n1,5\t1,5\tBox_UR\n4\t5\tNach\nEOF\t\t\n9\t9\tHinter\n");
    struct TFall
    {
        const char* Name;
        bool Gefunden;
        double X, Y;
        int Position; // after the look-up
    };
    double x = -1, y = -1;
    for (const TFall& f : std::initializer_list<TFall>{
             {"Name", true, 25, 30, 2},
             {"Name", false, 0, 0, 2},   // one line serves one look-up
             {"Seite1", false, 0, 0, 2}, // before the position: missing, no wrap-around
             {"Hinter", false, 0, 0, 2}, // after "EOF"
         }) {
        EXPECT_EQ(V().PDFGetCoor(f.Name, x, y), f.Gefunden) << f.Name;
        EXPECT_EQ(x, f.X) << f.Name;
        EXPECT_EQ(y, f.Y) << f.Name;
        EXPECT_EQ(V().PDFGetCoorRow(), f.Position) << f.Name;
    }
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Koordinaten f\u00fcr Control: <Name> fehlen",
                                                    "Koordinaten f\u00fcr Control: <Seite1> fehlen",
                                                    "Koordinaten f\u00fcr Control: <Hinter> fehlen"}));
    // An unchecked cross takes none of its lines: the box is still there for a checked one,
    // and the field after it is found.
    V().PDFSetCross(Pdf, "Box", false);
    EXPECT_TRUE(Pdf.Protokoll.empty());
    V().PDFSetCross(Pdf, "Box", true);
    EXPECT_EQ(Pdf.Protokoll, (std::vector<std::string>{"linienbreite 0.2", "linie 5,5 15,15", "linie 5,15 15,5"}));
    EXPECT_TRUE(V().PDFGetCoor("Nach", x, y));
    // Set back, the block is searched again.
    V().PDFSetCoorRow(0);
    EXPECT_TRUE(V().PDFGetCoor("Seite1", x, y));
    EXPECT_EQ(V().PDFGetCoorRow(), 1);
}

TEST_F(TPdfSchreiben, AnUnreadableCoordinateFileIsReported)
{
    for (const fs::path& p : {Ordner / "fehlt.ovr", Ordner}) {
        EXPECT_FALSE(V().LoadCoor(p.string()));
        EXPECT_EQ(Meldungen().back(), "Zugriff auf Vorlagen:" + p.string() + " nicht m\u00f6glich!");
    }
}

TEST_F(TPdfSchreiben, TextsClippedAndBrokenIntoTwoLines)
{
    // At size 10 a character is 2 mm wide.
    struct TFall
    {
        const char* Text;
        int Breite;
        std::vector<std::string> Zeilen;
    };
    for (const TFall& f : std::initializer_list<TFall>{
             {"kurz", 10, {"1,1 10 'kurz'"}},
             // exactly as wide as the maximum: two lines (the clipped writer keeps it whole)
             {"genau", 10, {"2,2 8 'genau'"}},
             // a second line too long: both lines shrink down to 6, and then the second shows
             // where it was cut
             {"eins zwei drei", 10, {"2,2 6 'eins'", "3,3 6 'zwei dr\x85'"}},
             {"Ober-Geschoss", 10, {"2,2 6 'Ober'", "3,3 6 '-Gescho\x85'"}},
             {"Haus a", 10, {"2,2 8 'Haus'", "3,3 8 'a'"}},
             // both lines shrink until the rest fits
             {"Haus Garagen", 10, {"2,2 7 'Haus'", "3,3 7 'Garagen'"}},
             {"Ganzlangeswort", 10, {"2,2 7 'Ganzlan'", "3,3 7 'geswort'"}},
         }) {
        SCOPED_TRACE(f.Text);
        Koordinaten("0,1\t0,1\tEins\n0,2\t0,2\tZwei1\n0,3\t0,3\tZwei2\n");
        Pdf.Protokoll.clear();
        Pdf.SetTextSize(10);
        V().PDFWriteStringConditionalTwoLines(Pdf, "Eins", "Zwei1", "Zwei2", f.Text, f.Breite, 1, 10, 8);
        EXPECT_EQ(Pdf.Protokoll, f.Zeilen);
    }
    EXPECT_EQ(Pdf.Ausrichtung, 0);
}

// The clipped writer fits its text into its box: as it stands when it fits; else at the
// largest size down to 6 at which it fits on its line, or in the lines the box's height
// holds from its top; else at 6 cut to the box with an ellipsis. The size stays as set.
TEST_F(TPdfSchreiben, AClippedTextShrinksWrapsIntoItsBoxOrShowsItsCut)
{
    // At size 10 a character is 2 mm wide and a line 5 mm high; the box's top lies 3.85 mm
    // above the point (10,10).
    struct TFall
    {
        const char* Text;
        bool Links;
        int Breite;
        double Hoehe;
        std::vector<std::string> Zeilen;
    };
    for (const TFall& f : std::initializer_list<TFall>{
             {"genau", true, 10, 0, {"10,10 10 'genau'"}},
             {"zu lang", false, 10, 0, {"10,10 7 rechts 'zu lang'"}},
             // one line high: cut at 6, the ellipsis inside the box
             {"viel zu lang", true, 10, 0, {"10,10 6 'viel zu\x85'"}},
             // room for two lines at 8: broken at the blank, from the box's top; at 9
             // "Garten" would have been broken
             {"Haus Garten", true, 10, 9, {"umbrochen 10,9.23 10 'Haus Garten'"}},
             // a word wider than the box even at 6 breaks where the box has a second line
             {"Gartenhaus", true, 10, 9, {"umbrochen 10,8.46 10 'Gartenhaus'"}},
             // two lines at 6, and still cut
             {"eins zwei drei vier fuenf sechs", true, 10, 6, {"umbrochen 10,8.46 10 'eins zwei drei\x85'"}},
         }) {
        SCOPED_TRACE(f.Text);
        Koordinaten("1\t1\tA\n");
        Pdf.Protokoll.clear();
        V().PDFWriteStringClipped(Pdf, "A", f.Text, f.Links, f.Breite, 1, 10, f.Hoehe);
        EXPECT_EQ(Pdf.Protokoll, f.Zeilen);
        EXPECT_EQ(Pdf.Groesse, 10);
        EXPECT_EQ(Pdf.Ausrichtung, 0);
    }
    // A field set below the floor is never enlarged to it: at 5 a character is 1 mm wide.
    for (const auto& [text, zeilen] : std::initializer_list<std::pair<const char*, std::vector<std::string>>>{
             {"genau", {"10,10 5 'genau'"}},
             {"zu lang", {"10,10 5 'zu l\x85'"}},
         }) {
        SCOPED_TRACE(text);
        Koordinaten("1\t1\tA\n");
        Pdf.Protokoll.clear();
        V().PDFWriteStringClipped(Pdf, "A", text, true, 5, 1, 5, 0);
        EXPECT_EQ(Pdf.Protokoll, zeilen);
        EXPECT_EQ(Pdf.Groesse, 5);
    }
}

TEST_F(TPdfSchreiben, GridColumnsTakeTheirStepsAndEveryWrappedCellEnds)
{
    TWindow fenster(nullptr, "Tabelle");
    auto* g = new TStringGrid(&fenster, 1, 0, 0, 100, 100);
    g->SetSize(2, 4);
    g->SetCell(1, 0, "1234,5");
    g->SetCell(1, 2, "abc");
    g->SetCell(1, 3, "12345678");
    Koordinaten("1\t1\tZahl\n1\t1\tText\n1\t1\tText\n1\t1\tEng\n");
    V().PDFWriteTabColumnDbl(Pdf, "Zahl", *g, "###,##0", 0, 3, 1, 5, false, 1, 10);
    // An empty cell draws nothing but takes its step; a number column shows the pattern.
    EXPECT_EQ(Pdf.Protokoll, (std::vector<std::string>{"10,10 10 rechts '1.235'", "10,20 10 rechts '0'",
                                                      "10,25 10 rechts '12.345.678'"}));
    Pdf.Protokoll.clear();
    V().PDFWriteTabColumn(Pdf, "Text", *g, 2, 1, 1, 5, true, 1, 10); // last before first: none
    EXPECT_TRUE(Pdf.Protokoll.empty());
    V().PDFWriteTabColumn(Pdf, "Text", *g, 2, 2, 1, 5, true, 1, 10);
    // A cell of 8 characters that never fits: it ends, cut to the ellipsis that says so.
    V().PDFWriteTabColumnWrapped(Pdf, "Eng", *g, 3, 3, 1, 5, 1.0, 0.1, true, 1, 10);
    EXPECT_EQ(Pdf.Protokoll, (std::vector<std::string>{"10,10 10 'abc'", "10,10 6 '\x85'"}));
    // A clipped column fits each cell on its own: a wide one smaller, the next at the column's size.
    Koordinaten("1\t1\tSpalte\n");
    Pdf.Protokoll.clear();
    V().PDFWriteTabColumnClipped(Pdf, "Spalte", *g, 2, 3, 1, 5, 10, true, 1, 10);
    EXPECT_EQ(Pdf.Protokoll, (std::vector<std::string>{"10,10 10 'abc'", "10,15 6 '12345678'"}));
}

// A wrapped cell keeps its line breaks where its row has the lines for them; where it has not,
// they run on as blanks; a text too long even so is cut and told as its field's and row's.
TEST_F(TPdfSchreiben, AWrappedCellRunsItsLineBreaksOnWhereItsRowHasNoLinesForThem)
{
    TWindow fenster(nullptr, "Tabelle");
    auto* g = new TStringGrid(&fenster, 1, 0, 0, 100, 100);
    g->SetSize(2, 4);
    g->SetCell(1, 1, "ab\ncd");
    g->SetCell(1, 2, "ab\r\ncd\nef\ngh");
    g->SetCell(1, 3, "abcd efgh\nijkl mnop\nqrst uvwx\nyz");
    Koordinaten("1\t1\tSpalte\n");
    // At size 10 a line is 5 mm high and holds 5 characters of the 10 mm; the row holds two.
    V().PDFWriteTabColumnWrapped(Pdf, "Spalte", *g, 1, 3, 1, 10, 10, 10, true, 1, 10);
    EXPECT_EQ(Pdf.Protokoll,
              (std::vector<std::string>{"umbrochen 10,10 10 'ab\ncd'", "umbrochen 10,19.62 10 'ab cd ef gh'",
                                        "umbrochen 10,28.46 10 'abcd efgh ijkl mnop qrst\x85'"}));
    EXPECT_EQ(Pdf.Kuerzungen, (std::vector<std::string>{"Spalte 3"}));
}

// The layout check over the writers: a field's text cut (with or without its mark), a text
// wider or higher than its field's box, a text over the template's lines and printed texts,
// a text past the printable area, and texts over one another, each on its page; a text that
// fits and keeps clear is no finding.
TEST_F(TPdfSchreiben, TheLayoutCheckNamesEachTextOutsideItsBoxOrOverAnother)
{
    certprint::TFormpruefung p(Pdf);
    Koordinaten("1\t1\tA\n1,2\t1\tB\n19,6\t10\tC\n1\t5\tPasst\n1\t7\tKomma\n1\t9\tWand\n");
    p.SelectPage(2);
    V().PDFWriteStringClipped(p, "A", "viel zu lang", true, 10, 1, 10);
    V().PDFWriteString(p, "B", "xx", true, 1, 10);
    V().PDFWriteString(p, "C", "Rand", true, 1, 10);
    V().PDFWriteStringClipped(p, "Passt", "kurz", true, 10, 1, 10);
    V().PDFWriteString(p, "Komma", "0,70", true, 1, 10);
    V().PDFWriteString(p, "Wand", "WAND", true, 1, 10);
    p.SelectPage(3);
    const certprint::TFeldkasten k{10, 6, 20, 11};
    p.Feld("D", "breiter Text", &k);
    p.DrawText(10, 10, "breiter Text");
    p.Feld("E", "zwei Zeilen", &k);
    p.DrawWrappedText(10, 10, 10, "zwei Zeilen hier");
    p.Feld({}, {}, nullptr);
    // The template's own lines and printed text: a line through "kurz"'s letters, one below
    // its baseline (none), one through the tail of the comma of "0,70", one along the
    // baseline of "WAND", and a label under "viel zu" and "xx".
    p.Vorlagenlinien[2] = {{5, 48, 30, 48}, {5, 51, 30, 51}, {5, 70.8, 30, 70.8}, {5, 90.1, 30, 90.1}};
    p.Vordrucke[2] = {{"Etikett", {13, 8, 30, 10.5}}};
    EXPECT_EQ(p.Befunde({5, 5, 200, 292}),
              (std::vector<std::string>{
                  "page 2: A cut: 6 of 10 characters shown, ending \"viel zu\u2026\"",
                  "page 2: \"viel zu\u2026\" over the form's \"Etikett\" (10.0,7.8)-(19.6,10.4)",
                  "page 2: \"xx\" over the form's \"Etikett\" (12.0,6.3)-(16.0,10.6)",
                  "page 2: \"Rand\" past the printable area (196.0,96.2)-(204.0,101.2)",
                  "page 2: \"kurz\" crossed by the form's line (5.0,48.0)-(30.0,48.0)",
                  "page 2: \"0,70\" crossed by the form's line (5.0,70.8)-(30.0,70.8)",
                  "page 2: \"WAND\" crossed by the form's line (5.0,90.1)-(30.0,90.1)",
                  "page 3: \"breiter Text\" wider than its box: 24.0 mm in D (10.0,6.0)-(20.0,11.0), 10 pt",
                  "page 3: \"zwei Zeilen hier\" higher than its box: (10.0,6.2)-(20.0,26.2) in E (10.0,6.0)-(20.0,11.0), 10 pt",
                  "page 2: \"viel zu\u2026\" over \"xx\" (10.0,7.8)-(19.6,10.4)",
                  "page 3: \"breiter Text\" over \"zwei Zeilen hier\" (10.0,6.3)-(34.0,10.6)",
              }));
}

// A picture drawn with its white ground hides the form's lines it reaches: a scale arrow whose
// tip ends on the scale's frame broke the frame. The check names it, unless the picture's
// ground is let through, as the arrows' pictures are (PfeilbildLaden); a line 1 mm off the
// picture's edge keeps its stroke. A text the form prints itself keeps 0.3 mm from the form's
// lines beside it: a head that ends on its box's frame is named too.
TEST_F(TPdfSchreiben, TheLayoutCheckNamesAPictureGroundOrAFormsTextOnTheFormsLine)
{
    Pdf.Bilder = {"pfeil.png"};
    Pdf.BildBreite = Pdf.BildHoehe = 20; // 7.06 mm at the scale 1
    certprint::TFormpruefung p(Pdf);
    p.Vorlagenlinien[1] = {{0, 17.06, 100, 17.06}, {0, 40, 100, 40}, {150, 50, 150, 70}};
    p.Vordrucke[1] = {{"Einsparung [%]", {130, 55, 149.8, 58}}, {"Variante 2", {130, 62, 149.6, 65}}};
    ASSERT_EQ(p.AddImageFromFile("pfeil.png"), 1);
    p.DrawScaledImage(10, 10, 1); // its tip on the first line
    p.AddImageFromFile("pfeil.png");
    p.DrawScaledImage(10, 31.94, 1); // 1 mm above the second
    ASSERT_EQ(certprint::PfeilbildLaden(p, "pfeil.png"), 1);
    p.DrawScaledImage(50, 10, 1); // its ground let through
    EXPECT_EQ(p.Befunde({5, 5, 200, 292}),
              (std::vector<std::string>{"page 1: the form's \"Einsparung [%]\" crossed by the form's line "
                                        "(150.0,50.0)-(150.0,70.0)",
                                        "page 1: the picture pfeil.png (10.0,10.0)-(17.1,17.1) covers the form's line "
                                        "(0.0,17.1)-(100.0,17.1) with its ground"}));
    EXPECT_EQ(certprint::PfeilbildLaden(p, "fehlt.png"), 0);
}

TEST_F(TPdfSchreiben, PicturesFitTheirBoxAndTheCO2ElementShowsAnEmptyBoxForZero)
{
    Pdf.Bilder = {"quadrat.png"};
    Pdf.BildBreite = Pdf.BildHoehe = 100; // 35.28 mm square
    // A box twice as wide as high: the square picture fills its height, centred across.
    Koordinaten("1\t1\tF_OL\n8,0555556\t4,5277778\tF_UR\n1\t1\tG_OL\n2\t2\tG_UR\n5\t5\tCO2_left\n");
    V().PDFDrawFoto(Pdf, "F_OL", "F_UR", "quadrat.png");
    ASSERT_EQ(Pdf.Protokoll.size(), 1u);
    EXPECT_EQ(Pdf.Protokoll[0], "bild 27.64,10 x1");
    // Empty name, unreadable file, a mask refused: nothing drawn.
    Pdf.Protokoll.clear();
    V().PDFDrawFoto(Pdf, "G_OL", "G_UR", "");
    V().PDFDrawFoto(Pdf, "G_OL", "G_UR", "fehlt.png");
    Pdf.MaskeGelingt = false;
    V().PDFDrawFotoTransp(Pdf, "G_OL", "G_UR", "quadrat.png");
    EXPECT_TRUE(Pdf.Protokoll.empty());
    EXPECT_EQ(Meldungen().back(), "Fehler bei SetImageMask()");

    for (const char* wert : {"0", ""}) {
        SCOPED_TRACE(wert);
        V().PDFSetCoorRow(4);
        Pdf.Protokoll.clear();
        V().PDFWriteCO2(Pdf, true, 1, wert, false);
        // CO at 8 pt (3.2 mm), 2 at 7 pt (1.4 mm), -Emissionen (17.6 mm): the box 2 mm on,
        // as wide as an empty text plus 8 and a line of 8 pt plus 2 high.
        EXPECT_EQ(Pdf.Protokoll,
                  (std::vector<std::string>{"50,50 8 'CO'", "53.2,51 7 '2'", "54.6,50 8 '-Emissionen'", "farbe 0.9",
                                            "kasten 74.2,45 8x6", "farbe 0", "75.2,50 10 ''",
                                            "84.2,50 8 '[kg/(m\xB2\xB7" "a)]'"}));
    }
    V().PDFSetCoorRow(4);
    Pdf.Protokoll.clear();
    V().PDFWriteCO2(Pdf, true, 1, "23,45", true);
    ASSERT_EQ(Pdf.Protokoll.size(), 9u);
    EXPECT_EQ(Pdf.Protokoll[3], "72.2,49 6 '1)'");
    EXPECT_EQ(Pdf.Protokoll[5], "kasten 76.6,46 12.8x5"); // "23,5" at 6 pt: 4.8 + 8, height 3 + 2
    EXPECT_EQ(Pdf.Protokoll[7], "77.6,50 10 '23,5'");
}

TEST_F(TPdfSchreiben, TheKitDrawsIntoARealDocument)
{
    pdf::TPdfDokument dokument;
    dokument.NewDocument();
    certprint::TPdfDokumentKit kit(dokument);
    const int font = dokument.AddStandardFont(pdf::TStandardFont::Helvetica);
    Koordinaten("2\t3\tText\n");
    V().PDFWriteStringClipped(kit, "Text", "Geb\xE4ude", true, 100, font, 10);
    EXPECT_EQ(dokument.TextSize(), 10);
    const std::string datei = (Ordner / "aus.pdf").string();
    EXPECT_EQ(dokument.SaveToFile(datei.c_str()), 1);
    EXPECT_GT(fs::file_size(datei), 0u);
    EXPECT_TRUE(Meldungen().empty());
}

} // namespace

namespace {

TEST(Feldpruefung, KindsAndRequiredFieldsWithTheirMessages)
{
    certprint_test::App();
    TWindow seite(nullptr, "Seite");
    struct TFall
    {
        const char* Text;
        bool Pflicht;
        int Art;
        const char* Meldung; // nullptr: passes
    };
    for (const TFall& f : std::initializer_list<TFall>{
             {"", true, 0, "Feld: <Baujahr> darf nicht leer sein"},
             {"", false, 2, nullptr},
             {"irgendwas", true, 0, nullptr},
             {"12", true, 1, nullptr},
             {"-7", true, 1, nullptr},
             {"1,5", true, 1, "Feld: <Baujahr> enth\xE4lt keine Ganzzahl"},
             {"1,5", true, 2, nullptr},
             {"1.5", true, 2, "Feld: <Baujahr> enth\xE4lt keine Zahl"},
             {"29.02.2024", true, 3, nullptr},
             {"29.02.2023", true, 3, "Feld: <Baujahr> enth\xE4lt kein Datum"},
             {"1000", true, 4, nullptr},
             {"2100", true, 4, nullptr},
             {"2101", true, 4, "Feld: <Baujahr> enth\xE4lt keine g\xFCltige Jahreszahl"},
             {"999", true, 4, "Feld: <Baujahr> enth\xE4lt keine g\xFCltige Jahreszahl"},
             {" 1975/1990", true, 5, nullptr},
             {"ca. 1975", true, 5, "Feld: <Baujahr> beginnt nicht mit g\xFCltiger Jahreszahl"},
         }) {
        SCOPED_TRACE(std::string(f.Text) + " / " + std::to_string(f.Art));
        TEdit edit(&seite, 10, f.Text, 0, 0, 50, 20);
        certprint::PruefFeld = nullptr;
        certprint::Pruefmeldung.clear();
        try {
            certprint::VexaCommons().CheckEditField(&seite, &edit, "Baujahr", f.Pflicht, f.Art);
            EXPECT_EQ(f.Meldung, nullptr);
            EXPECT_EQ(certprint::PruefFeld, nullptr);
        } catch (const certprint::TPruefFehler& e) {
            ASSERT_NE(f.Meldung, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), f.Meldung);
            EXPECT_EQ(certprint::Pruefmeldung, f.Meldung);
            EXPECT_EQ(certprint::PruefFeld, &edit);
            EXPECT_EQ(certprint::PruefSeite, &seite);
        }
    }
}

} // namespace

namespace {

TEST(Skalenpfeil, TheTipPointsAtTheValueAndTheValueStandsInItsBox)
{
    TRekorder pdf;
    pdf.Bilder = {"PfeilNachOben.png"};
    pdf.BildBreite = 90;
    pdf.BildHoehe = 130; // at scale 0.15: 4.7625 x 6.8792 mm
    certprint::TPfeil p;
    p.Beschriftung = "Prim\xE4r";
    p.SkalaLinks = 25;
    p.SkalaBreite = 160;
    p.BezugY = 177;
    p.Position = 450; // a value above 400 stands at the scale's end, its box and unit left of the arrow
    p.Wert = "401,0";
    p.Einheit = "kWh";
    p.Bilddatei = "PfeilNachOben.png";
    p.BeschriftungLinks = true;
    p.PfeilUnten = true;
    certprint::PfeilZeichnen(pdf, p, 2);
    EXPECT_EQ(pdf.Font, 2);
    EXPECT_EQ(pdf.Protokoll, (std::vector<std::string>{"bild 182.6,177 x0.15", "170.6,183.6 10 'Prim\xE4r'", "farbe 0.9",
                                                      "kasten 163.3,170.1 13x6.5", "farbe 0", "163.8,175.6 12 '401,0'",
                                                      "176.8,175.6 8 'kWh'"}));
    EXPECT_EQ(pdf.Groesse, 12);

    // Above the scale, a value below 0 held at 0, a picture that cannot be read: no arrow,
    // the caption and the value at the scale's start.
    pdf.Protokoll.clear();
    p.Bilddatei = "fehlt.png";
    p.Position = -5;
    p.PfeilUnten = false;
    p.BeschriftungLinks = false;
    certprint::PfeilZeichnen(pdf, p, 2);
    ASSERT_EQ(pdf.Protokoll.size(), 6u);
    EXPECT_EQ(pdf.Protokoll[0], "25,180 10 'Prim\xE4r'");
    EXPECT_EQ(pdf.Protokoll[4], "26.5,188 12 '401,0'");
    // No scale: nothing at all.
    pdf.Protokoll.clear();
    p.Maximum = 0;
    certprint::PfeilZeichnen(pdf, p, 2);
    EXPECT_TRUE(pdf.Protokoll.empty());
}

} // namespace
