// Text metrics in logical units, the font mapping, and DrawText's layout.

#include "gdi/RecordingBackend.h"

#include <gtest/gtest.h>

namespace {

TEXTMETRIC Metrics(const TFont& font)
{
    TRecordingDC dc;
    dc.SelectObject(font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    return tm;
}

int Width(const TFont& font, const char* text)
{
    TRecordingDC dc;
    dc.SelectObject(font);
    return dc.GetTextExtent(text).cx;
}

TEST(FontMetrics, HeightFollowsTheSignRuleOfWindows)
{
    ASSERT_TRUE(TFont("Arial", -12).Metrics().Face().Loaded()) << "fonts-liberation2 is missing";
    // Negative: the character height; the cell adds the internal leading.
    const TEXTMETRIC character = Metrics(TFont("Arial", -12));
    EXPECT_EQ(character.tmAscent, 11);
    EXPECT_EQ(character.tmDescent, 3);
    EXPECT_EQ(character.tmHeight, 14);
    EXPECT_EQ(character.tmHeight - character.tmInternalLeading, 12);
    EXPECT_EQ(character.tmAveCharWidth, 5);
    // Positive: the cell height.
    EXPECT_EQ(Metrics(TFont("Arial", 12)).tmHeight, 12);
    EXPECT_EQ(Metrics(TFont("Arial", 20)).tmHeight, 20);
    // Bold and italic come from their own faces.
    const TEXTMETRIC bold = Metrics(TFont("Arial", -12, 0, 0, 0, FW_BOLD, 0, 1));
    EXPECT_EQ(bold.tmWeight, FW_BOLD);
    EXPECT_EQ(bold.tmItalic, 1);
    EXPECT_TRUE(TFont("Arial", -12, 0, 0, 0, FW_BOLD, 0, 1).Metrics().Face().Bold());
}

TEST(FontMetrics, FacesMapToTheMetricCompatibleLiberationFonts)
{
    struct Case {
        const char* face;
        const char* family;
        const char* text;
        int width; // at a character height of 12 [logical units]
    };
    // Advance widths of the digits: 1139 of 2048 (sans), 1024 (serif), 1229 (mono).
    const Case cases[] = {{"Arial", "Liberation Sans", "1234567890", 67},
                          {"MS Sans Serif", "Liberation Sans", "1234567890", 67},
                          {"Times New Roman", "Liberation Serif", "1234567890", 60},
                          {"Courier New", "Liberation Mono", "1234567890", 72},
                          {"Courier New", "Liberation Mono", "iiiiiiiiii", 72},
                          {"", "Liberation Sans", "1234567890", 67},
                          {"Arial", "Liberation Sans", "W i", 17}};
    for (const Case& c : cases) {
        const TFont font(c.face, -12);
        EXPECT_STREQ(font.Metrics().Face().FamilyName(), c.family) << c.face;
        EXPECT_EQ(Width(font, c.text), c.width) << c.face << " " << c.text;
    }
    // Widths scale with the height, without hinting: ten times the height, ten times the width.
    EXPECT_EQ(Width(TFont("Arial", -120), "1234567890"), 667);
}

TEST(FontMetrics, SymbolFaceShowsGreekLetters)
{
    TRecordingDC dc;
    dc.SelectObject(TFont("Symbol", -13, 0, 0, 0, FW_NORMAL, 0, 1));
    dc.TextOut(0, 0, "lqD\xB0\xB3");
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].Prim.Text.Utf8, "λθΔ°≥");
    EXPECT_EQ(dc.Records()[0].Prim.Text.Raw, "lqD\xB0\xB3");
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    EXPECT_EQ(tm.tmCharSet, SYMBOL_CHARSET);

    // Other faces read Windows-1252.
    dc.SelectObject(TFont("Arial", -12));
    dc.TextOut(0, 0, "12,5\xB0" "C au\xDF" "en \x80");
    EXPECT_EQ(dc.Records()[1].Prim.Text.Utf8, "12,5°C außen €");
}

// A text's measured extent is the extent of the characters it draws, byte for byte, in the
// Symbol face and in a Windows-1252 face, for single bytes and for a long text of all bytes.
TEST(FontMetrics, TheExtentOfATextIsTheExtentOfItsCharacters)
{
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    for (const TFont& font : {TFont("Symbol", -13, 0, 0, 0, FW_NORMAL, 0, 1), TFont("Arial", -27), TFont("Times New Roman", 9)}) {
        const gdi::TFontMetrics& m = font.Metrics();
        std::vector<std::string> texte{alle, alle + alle + alle};
        for (int b = 1; b < 256; ++b) texte.push_back(std::string(1, static_cast<char>(b)));
        for (const std::string& t : texte) {
            ASSERT_EQ(m.Extent(std::string_view(t)), m.Extent(m.Decode(t))) << m.LogFont().lfFaceName << " " << t.size();
            ASSERT_EQ(Width(font, t.c_str()), m.Extent(m.Decode(t))) << m.LogFont().lfFaceName << " " << t.size();
        }
    }
}

// DrawText with Courier New: every character is 7.2 units wide at height -12, lines 14 high.
class DrawTextLayout : public ::testing::Test {
protected:
    void SetUp() override { dc.SelectObject(TFont("Courier New", -12)); }
    std::vector<std::pair<std::string, TPoint>> Lines() const
    {
        std::vector<std::pair<std::string, TPoint>> lines;
        for (const auto& r : dc.Records()) lines.emplace_back(r.Prim.Text.Utf8, r.Prim.Text.Reference);
        return lines;
    }
    TRecordingDC dc;
};

TEST_F(DrawTextLayout, WordBreakFillsLinesGreedily)
{
    struct Case {
        int width;
        const char* text;
        std::vector<std::pair<std::string, TPoint>> lines;
        int height;
    };
    const Case cases[] = {
        {60, "aaa bbb ccc", {{"aaa bbb", {10, 20}}, {"ccc", {10, 34}}}, 28},
        {49, "aaa bbb ccc", {{"aaa", {10, 20}}, {"bbb", {10, 34}}, {"ccc", {10, 48}}}, 42},
        {30, "abcdefghij x", {{"abcdefghij", {10, 20}}, {"x", {10, 34}}}, 28}, // a long word stays whole
        {500, "aaa\r\nbbb\nccc", {{"aaa", {10, 20}}, {"bbb", {10, 34}}, {"ccc", {10, 48}}}, 42},
        {500, "aaa\n\nccc", {{"aaa", {10, 20}}, {"ccc", {10, 48}}}, 42}, // an empty line keeps its room
        {50, "  aa bb   cc", {{"  aa bb", {10, 20}}, {"cc", {10, 34}}}, 28},
        {500, "Holz & Stein", {{"Holz & Stein", {10, 20}}}, 14}, // an ampersand is text
    };
    for (const Case& c : cases) {
        dc.Clear();
        TRect rect(10, 20, 10 + c.width, 400);
        const int height = dc.DrawText(c.text, -1, rect, DT_WORDBREAK);
        EXPECT_EQ(Lines(), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(rect, TRect(10, 20, 10 + c.width, 400)); // only DT_CALCRECT changes it
        EXPECT_EQ(height, c.height) << c.text;
    }
}

TEST_F(DrawTextLayout, CalcRectMeasuresWithoutDrawing)
{
    TRect rect(10, 20, 70, 1000);
    EXPECT_EQ(dc.DrawText("aaa bbb ccc", -1, rect, DT_CALCRECT | DT_WORDBREAK), 28);
    EXPECT_EQ(rect, TRect(10, 20, 60, 48)); // narrowed to the widest line, lowered to the last
    EXPECT_TRUE(dc.Records().empty());

    TRect single(0, 0, 5, 5);
    EXPECT_EQ(dc.DrawText("aaa bbb ccc", -1, single, DT_CALCRECT | DT_SINGLELINE), 14);
    EXPECT_EQ(single, TRect(0, 0, 79, 14)); // widened to the whole line

    const TRect fixed(0, 0, 70, 5);
    EXPECT_EQ(dc.DrawText("aaa bbb ccc", -1, fixed, DT_CALCRECT | DT_WORDBREAK), 28); // measures a copy
    EXPECT_TRUE(dc.Records().empty());

    TRect empty(3, 4, 50, 60);
    EXPECT_EQ(dc.DrawText("", -1, empty, DT_CALCRECT | DT_WORDBREAK), 0);
    EXPECT_EQ(empty, TRect(3, 4, 3, 4));
    EXPECT_EQ(dc.DrawText(nullptr, -1, empty, DT_WORDBREAK), 0);
}

TEST_F(DrawTextLayout, SingleLineAlignsAndCentresVertically)
{
    struct Case {
        unsigned format;
        TPoint at;
        int result;
    };
    // "aaa" is 22 wide in a box of 100 by 30.
    const Case cases[] = {{DT_SINGLELINE, {0, 0}, 14},
                          {DT_SINGLELINE | DT_CENTER | DT_VCENTER, {39, 8}, 22},
                          {DT_SINGLELINE | DT_RIGHT | DT_VCENTER, {78, 8}, 22},
                          {DT_SINGLELINE | DT_BOTTOM, {0, 16}, 30},
                          {DT_SINGLELINE | DT_VCENTER, {0, 8}, 22},
                          {DT_WORDBREAK | DT_VCENTER, {0, 0}, 14}}; // centring needs a single line
    for (const Case& c : cases) {
        dc.Clear();
        EXPECT_EQ(dc.DrawText("aaa", -1, TRect(0, 0, 100, 30), c.format), c.result) << c.format;
        ASSERT_EQ(dc.Records().size(), 1u);
        EXPECT_EQ(dc.Records()[0].Prim.Text.Reference, c.at) << c.format;
    }
    dc.Clear();
    dc.DrawText("a\r\nb", 4, TRect(0, 0, 100, 30), DT_SINGLELINE); // no line breaks in a single line
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, TPoint>>{{"ab", {0, 0}}}));
}

TEST_F(DrawTextLayout, ClipsToTheRectangleUnlessNoClip)
{
    dc.DrawText("abc", 2, TRect(5, 6, 40, 50), 0);
    dc.DrawText("abc", -1, TRect(5, 6, 40, 50), DT_NOCLIP | DT_CENTER);
    const auto& r = dc.Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Prim.Text.Utf8, "ab"); // the count limits the text
    ASSERT_TRUE(r[0].Prim.Text.TextClip.has_value());
    EXPECT_EQ(*r[0].Prim.Text.TextClip, TRect(5, 6, 40, 50));
    EXPECT_FALSE(r[1].Prim.Text.TextClip.has_value());
    EXPECT_TRUE(r[1].Prim.Text.FromDrawText);
    EXPECT_EQ(r[1].Prim.Text.DrawTextFormat, DT_NOCLIP | DT_CENTER);
}

TEST_F(DrawTextLayout, ExpandTabsStopsAtEightAverageWidths)
{
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    TRect rect(0, 0, 1000, 100);
    dc.DrawText("a\tb", -1, rect, DT_CALCRECT | DT_EXPANDTABS);
    EXPECT_EQ(rect.right, 8 * tm.tmAveCharWidth + 7);
}

} // namespace
