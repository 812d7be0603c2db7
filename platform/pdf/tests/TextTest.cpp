// Texts in the two standard fonts where the coordinate files expect them: read back with
// their boxes by pdftotext and measured against the AFM files themselves.

#include "PdfPruefung.h"
#include "pdf/TPdfDokument.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using pdf::TPdfDokument;
using pdf::TStandardFont;

// 72 points make an inch of 25.4 mm, so 12 pt are about 4.23 mm.
constexpr double MmProPunkt = 25.4 / 72;

// The widths of the AFM file [1/1000 of the size], by glyph name: the oracle of the table.
std::map<std::string, int> AfmBreiten(const char* datei)
{
    // Lines of glyph metrics begin with "C "; header and kerning lines are skipped. If the file
    // cannot be opened the map stays empty, and AfmWeite() then reports each glyph as missing.
    std::map<std::string, int> b;
    std::ifstream in(std::string("/usr/share/fonts/type1/urw-base35/") + datei);
    for (std::string z; std::getline(in, z);) {
        if (z.rfind("C ", 0) != 0) continue;
        std::istringstream s(z);
        std::string w, name;
        int breite = 0;
        // Scans word by word and takes the value behind WX and N, whatever stands between them: "C
        // 65 ; WX 600 ; N A ;" would give b["A"] = 600.
        while (s >> w) {
            if (w == "WX") s >> breite;
            else if (w == "N") s >> name;
        }
        b[name] = breite;
    }
    return b;
}

// Expected width of a Windows-1252 text in mm, summed from the AFM files without using the code
// under test. Widths adding up to 2000 at 12 pt give 24 pt, about 8.47 mm.
double AfmWeite(TStandardFont f, const std::string& text1252, double groesse)
{
    // Static, so each file is read once for all calls.
    static const auto normal = AfmBreiten("NimbusSans-Regular.afm");
    static const auto fett = AfmBreiten("NimbusSans-Bold.afm");
    const auto& b = f == TStandardFont::Helvetica ? normal : fett;
    // Characters whose glyph name differs from the character itself; the letters A to Z and a to z
    // are their own names. A new test text with another sign needs an entry here.
    static const std::map<unsigned char, std::string> namen = {
        {'(', "parenleft"}, {')', "parenright"}, {'\\', "backslash"}, {',', "comma"}, {0xFC, "udieresis"},
        {0xDF, "germandbls"}, {'1', "one"}, {'2', "two"}, {'3', "three"}, {'4', "four"}};
    double w = 0;
    // Unsigned, so that 0xFC matches its key also where char is signed.
    for (unsigned char c : text1252) {
        const auto n = namen.find(c);
        const std::string name = n != namen.end() ? n->second : std::string(1, static_cast<char>(c));
        // An unknown glyph fails the test but counts as zero, so that at() does not throw and the
        // remaining cases still run.
        EXPECT_TRUE(b.count(name)) << name;
        w += b.count(name) ? b.at(name) : 0;
    }
    return w / 1000 * groesse * MmProPunkt;
}

// One text with its expected place. Ausrichtung is 0 left, 1 centred, 2 right, and X is
// accordingly the left edge, the middle or the right edge. These are not the codes of TAusrichtung
// in BerichtElemente.h, where 1 is right and 2 centred. Y is the baseline.
struct TFall {
    int Ausrichtung;
    double X, Y; // [mm]
    TStandardFont Font;
    double Groesse; // [pt]
    const char* Text;     // Windows-1252
    const char* Gelesen;  // UTF-8, as pdftotext reads it
};

class Text : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GuiAppSicherstellen(); }
    TTempOrdner ordner{"pdftext"};
    TPdfDokument pdf;
};

// Draws all cases on one page and checks them twice: the measured width exactly against the AFM
// sum, the drawn box within 0.3 mm through pdftotext.
TEST_F(Text, EachWordStandsAtItsPointWithItsWidth)
{
    // The Y values ascend and no text holds a blank, so the words read back pair with the cases by
    // index. "Stra\xdf" "e" is split because the e would otherwise count as a further hex digit.
    const TFall faelle[] = {
        {0, 20, 30, TStandardFont::Helvetica, 12, "Muster", "Muster"},
        {1, 20, 50, TStandardFont::Helvetica, 12, "Mitte", "Mitte"},
        {2, 30, 70, TStandardFont::HelveticaBold, 12, "Rechts", "Rechts"},
        {0, 30, 90, TStandardFont::Helvetica, 12, "M\xfcller", "Müller"},
        {1, 105, 110, TStandardFont::HelveticaBold, 9, "M\xfcller", "Müller"},
        {2, 190, 130, TStandardFont::Helvetica, 20, "Stra\xdf" "e", "Straße"},
        {0, 20, 150, TStandardFont::HelveticaBold, 8.2, "(a)\\b", "(a)\\b"},
        {2, 30, 170, TStandardFont::Helvetica, 7, "123,4", "123,4"},
    };
    pdf.NewDocument();
    const int normal = pdf.AddStandardFont(TStandardFont::Helvetica);
    const int fett = pdf.AddStandardFont(TStandardFont::HelveticaBold);
    // Adding a font again must return its first number instead of a new one.
    EXPECT_EQ(pdf.AddStandardFont(TStandardFont::Helvetica), normal);
    for (const TFall& f : faelle) {
        // The font comes before the size, since SelectFont() sets the size back to 12.
        ASSERT_EQ(pdf.SelectFont(f.Font == TStandardFont::Helvetica ? normal : fett), 1);
        pdf.SetTextSize(f.Groesse);
        pdf.SetTextAlign(f.Ausrichtung);
        EXPECT_NEAR(pdf.GetTextWidth(f.Text), AfmWeite(f.Font, f.Text, f.Groesse), 1e-9) << f.Gelesen;
        EXPECT_EQ(pdf.DrawText(f.X, f.Y, f.Text), 1);
    }
    const std::string datei = ordner.Datei("text.pdf");
    ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);

    const auto woerter = Woerter(datei);
    ASSERT_EQ(woerter.size(), std::size(faelle));
    for (size_t i = 0; i < woerter.size(); ++i) {
        const TFall& f = faelle[i];
        const TWort& w = woerter[i];
        const double breite = AfmWeite(f.Font, f.Text, f.Groesse);
        // The left edge derived from the alignment: a text 10 mm wide at X = 20 starts at 20, 15
        // or 10.
        const double links = f.Ausrichtung == 0 ? f.X : f.Ausrichtung == 1 ? f.X - breite / 2 : f.X - breite;
        EXPECT_EQ(w.Text, QString::fromUtf8(f.Gelesen));
        EXPECT_NEAR(w.Links, links, 0.3) << f.Gelesen;
        EXPECT_NEAR(w.Rechts - w.Links, breite, 0.3) << f.Gelesen;
        // poppler's box reaches from the standard font's ascent (0.718) to its descent (0.207).
        EXPECT_NEAR(w.Unten - 0.207 * f.Groesse * MmProPunkt, f.Y, 0.3) << f.Gelesen;
    }
}

// Also fixes the line height: 729 above and 218 below the baseline, in thousandths, give 11.364 pt
// at size 12, about 4.01 mm.
TEST_F(Text, FontChangeSetsTheSizeBackTo12)
{
    pdf.NewDocument();
    const int normal = pdf.AddStandardFont(TStandardFont::Helvetica);
    const int fett = pdf.AddStandardFont(TStandardFont::HelveticaBold);
    ASSERT_EQ(pdf.SelectFont(fett), 1);
    pdf.SetTextSize(8);
    ASSERT_EQ(pdf.SelectFont(normal), 1);
    EXPECT_EQ(pdf.TextSize(), 12);
    EXPECT_NEAR(pdf.GetTextHeight(), (729 + 218) / 1000.0 * 12 * MmProPunkt, 1e-9);
    // Two fonts were added, so 3 and 0 are outside. The refused calls must keep the selected font,
    // which the drawing below needs.
    EXPECT_EQ(pdf.SelectFont(3), 0);
    EXPECT_EQ(pdf.SelectFont(0), 0);
    EXPECT_EQ(pdf.DrawText(10, 10, "ohne Fehler"), 1);
}

// A new document has no font selected: drawing and measuring return 0 instead of falling back to
// some default.
TEST_F(Text, WithoutAFontNothingIsDrawnOrMeasured)
{
    pdf.NewDocument();
    EXPECT_EQ(pdf.DrawText(10, 10, "Text"), 0);
    EXPECT_EQ(pdf.GetTextWidth("Text"), 0);
    EXPECT_EQ(pdf.GetTextHeight(), 0);
}

TEST_F(Text, WrappedTextBreaksAtBlanksWithinTheWidth)
{
    pdf.NewDocument();
    pdf.SelectFont(pdf.AddStandardFont(TStandardFont::Helvetica));
    pdf.SetTextSize(10);
    const double zeile = pdf.GetTextHeight();
    // The extra 0.01 mm lets "Dämmung der" fit its line despite rounding, while a further word
    // does not.
    const double breite = pdf.GetTextWidth("D\xe4mmung der") + 0.01;
    // Zeilen = 0 marks two cases without a fixed count: the empty text must have height 0, and the
    // overlong word must take at least two lines. "\r\n" and "\n" each count as one break.
    struct {
        const char* Text;
        int Zeilen;
    } const faelle[] = {
        {"", 0},
        {"kurz", 1},
        {"D\xe4mmung der", 1},
        {"D\xe4mmung der Au\xdf" "enw\xe4nde", 2},
        {"erste\r\nzweite\ndritte", 3},
        {"Au\xdf" "enwanddaemmungsverbesserung", 0}, // wider than a line: broken between characters
    };
    for (const auto& f : faelle) {
        const double h = pdf.GetWrappedTextHeight(breite, f.Text);
        if (f.Zeilen) {
            EXPECT_NEAR(h, f.Zeilen * zeile, 1e-9) << f.Text;
        } else if (*f.Text) {
            EXPECT_GE(h, 2 * zeile) << f.Text;
        } else {
            EXPECT_EQ(h, 0);
        }
    }
    EXPECT_EQ(pdf.DrawWrappedText(20, 40, breite, "D\xe4mmung der Au\xdf" "enw\xe4nde erneuern"), 1);
    // Right alignment works within the box: X stays its left edge, and the lines must end at 20 +
    // breite.
    pdf.SetTextAlign(2);
    EXPECT_EQ(pdf.DrawWrappedText(20, 80, breite, "Fenster erneuern"), 1);
    const std::string datei = ordner.Datei("umbruch.pdf");
    ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);

    const auto w = Woerter(datei);
    // Four words from the first text and two from the second.
    ASSERT_EQ(w.size(), 6u);
    const double fuss = 0.207 * 10 * MmProPunkt; // descent below the baseline
    EXPECT_EQ(w[0].Text, "Dämmung");
    EXPECT_EQ(w[2].Text, "Außenwände");
    EXPECT_EQ(w[3].Text, "erneuern");
    // Y is the baseline of the first line, and the following ones lie one text height lower each:
    // "Dämmung der" at 40, then "Außenwände", then "erneuern".
    EXPECT_NEAR(w[0].Unten - fuss, 40, 0.3);
    EXPECT_NEAR(w[2].Unten - fuss, 40 + zeile, 0.3);
    EXPECT_NEAR(w[3].Unten - fuss, 40 + 2 * zeile, 0.3);
    EXPECT_NEAR(w[2].Links, 20, 0.3);
    for (const TWort& r : {w[4], w[5]}) EXPECT_NEAR(r.Rechts, 20 + breite, 0.3) << r.Text.toStdString();
}

} // namespace
