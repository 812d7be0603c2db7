/*
 * Checks the conversion of colours, pens, fonts and number lists to comma-separated text and back.
 * The writers return the text length; their bounded forms return -1 and leave an empty text when
 * the buffer is too small. The readers for colours, pens and fonts take a text completely or leave
 * their targets untouched, whereas the list readers accept bad fields as zero and report how many
 * were good. To prove this, the tests fill targets with known values before the call and look at
 * them afterwards.
 */
#include "toolbelt/ProfileText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Fills many fields with differing non-zero values, so that a field dropped or read from the wrong
// place shows up in the comparison.
LOGFONT Schrift(const char* name, int32_t hoehe)
{
    LOGFONT f{};
    f.lfHeight = hoehe;
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfCharSet = 0;
    f.lfOutPrecision = 3;
    f.lfClipPrecision = 2;
    f.lfQuality = 1;
    f.lfPitchAndFamily = 34;
    f.lfEscapement = 900;
    f.lfOrientation = 900;
    // strncpy adds no terminator when the name fills the count; the last byte stays zero from the
    // initialisation above.
    std::strncpy(f.lfFaceName, name, sizeof f.lfFaceName - 1);
    return f;
}

// Compares field by field and the name as a string, since bytes behind the name's terminator carry
// no meaning and would upset a memcmp.
void ErwarteGleich(const LOGFONT& a, const LOGFONT& b)
{
    EXPECT_EQ(a.lfHeight, b.lfHeight);
    EXPECT_EQ(a.lfWidth, b.lfWidth);
    EXPECT_EQ(a.lfEscapement, b.lfEscapement);
    EXPECT_EQ(a.lfOrientation, b.lfOrientation);
    EXPECT_EQ(a.lfWeight, b.lfWeight);
    EXPECT_EQ(a.lfItalic, b.lfItalic);
    EXPECT_EQ(a.lfUnderline, b.lfUnderline);
    EXPECT_EQ(a.lfStrikeOut, b.lfStrikeOut);
    EXPECT_EQ(a.lfCharSet, b.lfCharSet);
    EXPECT_EQ(a.lfOutPrecision, b.lfOutPrecision);
    EXPECT_EQ(a.lfClipPrecision, b.lfClipPrecision);
    EXPECT_EQ(a.lfQuality, b.lfQuality);
    EXPECT_EQ(a.lfPitchAndFamily, b.lfPitchAndFamily);
    EXPECT_STREQ(a.lfFaceName, b.lfFaceName);
}

TEST(ProfileColors, ReadsTheDefaultsAndRoundTrips)
{
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(ProfileParseColors("0,0,255", &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(0, 0, 255));
    // Blanks around the numbers are allowed.
    ASSERT_TRUE(ProfileParseColors(" 225, 225 ,225 ", &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(225, 225, 225));

    char text[79];
    EXPECT_EQ(ProfileMakeColors(text, RGB(12, 200, 7)), 8);
    EXPECT_STREQ(text, "12,200,7");
    ASSERT_TRUE(ProfileParseColors(text, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(12, 200, 7));
}

TEST(ProfileColors, BadTextChangesNothing)
{
    // Each text breaks one rule: number of fields, range 0 to 255, or whole numbers only. In "1,2"
    // both fields are good and still nothing may be stored.
    for (const char* text : {"", "1,2", "256,0,0", "-1,0,0", "a,b,c", "1,,3", "1.5,2,3"}) {
        int r = 7, g = 8, b = 9;
        EXPECT_FALSE(ProfileParseColors(text, &r, &g, &b)) << text;
        EXPECT_EQ(r, 7);
        EXPECT_EQ(g, 8);
        EXPECT_EQ(b, 9);
    }
    int r = 7, g = 8, b = 9;
    EXPECT_FALSE(ProfileParseColors(nullptr, &r, &g, &b));
}

TEST(ProfileLine, WidthThenStyle)
{
    LOGPEN pen{};
    // The text gives the width first, although LOGPEN holds the style first.
    ASSERT_TRUE(ProfileParseLine("1,1", pen));
    EXPECT_EQ(pen.lopnWidth.x, 1);
    EXPECT_EQ(pen.lopnStyle, 1u);

    pen.lopnWidth.x = 3;
    pen.lopnStyle = 2;
    pen.lopnColor = RGB(255, 0, 0);
    char text[79];
    ProfileMakeLine(text, pen);
    EXPECT_STREQ(text, "3,2");
    LOGPEN zurueck{};
    // Preset to a colour other than the written pen's, so the check below shows that reading
    // leaves it alone.
    zurueck.lopnColor = RGB(0, 0, 255);
    ASSERT_TRUE(ProfileParseLine(text, zurueck));
    EXPECT_EQ(zurueck.lopnWidth.x, 3);
    EXPECT_EQ(zurueck.lopnStyle, 2u);
    EXPECT_EQ(zurueck.lopnColor, RGB(0, 0, 255)); // not part of the text

    LOGPEN unveraendert = zurueck;
    for (const char* text : {"1", "-1,0", "x,0", "1,-2"})
        EXPECT_FALSE(ProfileParseLine(text, unveraendert)) << text;
    EXPECT_EQ(unveraendert.lopnWidth.x, 3);
    EXPECT_EQ(unveraendert.lopnStyle, 2u);
}

TEST(ProfileFont, WritesTheSeventeenFieldsAndReadsThemBack)
{
    const LOGFONT f = Schrift("Times New Roman", -13);
    char text[200];
    ProfileMakeFont(text, f, RGB(255, 0, 0));
    // Thirteen numbers in the order of LOGFONT, then the face name, then red, green and blue.
    EXPECT_STREQ(text, "-13,0,900,900,700,1,0,0,0,3,2,1,34,Times New Roman,255,0,0");

    LOGFONT zurueck{};
    unsigned long farbe = 0;
    ASSERT_TRUE(ProfileParseFont(text, zurueck, &farbe));
    ErwarteGleich(zurueck, f);
    EXPECT_EQ(farbe, RGB(255, 0, 0));
}

TEST(ProfileFont, FaceNamesWithCommasAndFullLengthRoundTrip)
{
    // A comma in the name makes 18 pieces out of 17 fields, so the name must be taken as whatever
    // lies between the 13 numbers before it and the 3 after it. The last name has 31 characters,
    // the most that fit in lfFaceName with its terminator.
    for (const char* name : {"Odd, Name", "", "1234567890123456789012345678901"}) {
        const LOGFONT f = Schrift(name, 16);
        char text[200];
        ProfileMakeFont(text, f, RGB(1, 2, 3));
        // Starts out as a different font, so an empty name has to overwrite "Arial" and cannot
        // pass by being skipped.
        LOGFONT zurueck = Schrift("Arial", 8);
        unsigned long farbe = 0;
        ASSERT_TRUE(ProfileParseFont(text, zurueck, &farbe)) << text;
        ErwarteGleich(zurueck, f);
        EXPECT_EQ(farbe, RGB(1, 2, 3));
    }
}

TEST(ProfileFont, BadTextKeepsFontAndColour)
{
    // Errors sit at the front, in the middle and at the very end. The bad colour in the last field
    // is only found after the whole font has been read, yet the font must not change.
    const char* faelle[] = {
        "",
        "-13,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0",              // one field short
        "-13,0,0,0,400,256,0,0,0,0,0,0,0,Arial,0,0,0",          // italic beyond a byte
        "-13,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,300",          // colour beyond 255
        "x,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0",
        "-13,0,0,0,400,0,0,0,0,0,0,0,0,12345678901234567890123456789012,0,0,0", // name too long
    };
    for (const char* text : faelle) {
        const LOGFONT vorher = Schrift("Arial", 8);
        LOGFONT f = vorher;
        unsigned long farbe = 42;
        EXPECT_FALSE(ProfileParseFont(text, f, &farbe)) << text;
        ErwarteGleich(f, vorher);
        EXPECT_EQ(farbe, 42u);
    }
}

TEST(ProfileIntegers, MissingOrBadFieldsCountAsZero)
{
    struct Fall {
        const char* text;
        unsigned anzahl;
        int erwartet[11];
        unsigned gelesen;
    };
    // The count returned covers good fields only: "5,abc,7" stores 5, 0, 7 and returns 2. A number
    // too large for an int counts as bad, and fields beyond the requested count are ignored.
    const Fall faelle[] = {
        {"150,150,150", 3, {150, 150, 150}, 3},
        {"0,0,0,", 3, {0, 0, 0}, 3},
        {"0,0,0,0,0", 4, {0, 0, 0, 0}, 4},
        {"200,100", 11, {200, 100}, 2},
        {"-1,-1,-1", 3, {-1, -1, -1}, 3},
        {"5,abc,7", 3, {5, 0, 7}, 2},
        {"99999999999,1", 2, {0, 1}, 1},
        {"", 2, {0, 0}, 0},
    };
    for (const auto& f : faelle) {
        int werte[12];
        // The pattern shows two things: missing fields must be set to zero, not left as they were,
        // and the element just behind the requested count must keep 0x55555555. Hence 12 elements
        // for at most 11 fields.
        std::memset(werte, 0x55, sizeof werte);
        EXPECT_EQ(ProfileParseIntegers(f.text, werte, f.anzahl), f.gelesen) << f.text;
        for (unsigned i = 0; i < f.anzahl; ++i)
            EXPECT_EQ(werte[i], f.erwartet[i]) << f.text << " [" << i << "]";
        EXPECT_EQ(werte[f.anzahl], 0x55555555) << "wrote past count";
    }
}

TEST(ProfileIntegers, RoundTrip)
{
    const int breiten[] = {145, 80, -95, 0};
    char text[39];
    EXPECT_EQ(ProfileMakeIntegers(text, breiten, 4), 12);
    EXPECT_STREQ(text, "145,80,-95,0");
    int zurueck[4];
    EXPECT_EQ(ProfileParseIntegers(text, zurueck, 4), 4u);
    EXPECT_EQ(std::memcmp(zurueck, breiten, sizeof breiten), 0);
    // A count of zero has to clear the text, which still holds the earlier list.
    ProfileMakeIntegers(text, breiten, 0);
    EXPECT_STREQ(text, "");
}

TEST(ProfileLongIntegers, TheShadingDefaultRoundTrips)
{
    const long farben[] = {14803425L, 14803425L, 14803425L, 14803425L};
    char text[39];
    ProfileMakeLongIntegers(text, farben, 4);
    // Four numbers of eight digits and three commas make 35 characters, which fit the 39 bytes
    // with the terminator.
    EXPECT_STREQ(text, "14803425,14803425,14803425,14803425");
    long zurueck[4] = {};
    EXPECT_EQ(ProfileParseLongIntegers(text, zurueck, 4), 4u);
    EXPECT_EQ(std::memcmp(zurueck, farben, sizeof farben), 0);
}

TEST(ProfileMake, BoundedFormsWriteAllOrNothing)
{
    const long farben[] = {14803425L, 14803425L, 14803425L, 14803425L};
    char text[39];
    EXPECT_EQ(ProfileMakeLongIntegers(text, sizeof text, farben, 4), 35);
    char klein[10];
    // Filled without any terminator, so the empty string expected after a failed call must have
    // been written by that call.
    std::memset(klein, 'x', sizeof klein);
    EXPECT_EQ(ProfileMakeLongIntegers(klein, sizeof klein, farben, 4), -1);
    EXPECT_STREQ(klein, "");
    EXPECT_EQ(ProfileMakeColors(klein, sizeof klein, RGB(255, 255, 255)), -1);
    EXPECT_EQ(ProfileMakeColors(text, sizeof text, RGB(255, 255, 255)), 11);
    // "10,0" has four characters and needs five bytes: size 4 fails and size 5 just fits. The
    // integer list below is tested at the same edge with 5 and 6.
    EXPECT_EQ(ProfileMakeLine(klein, 4, LOGPEN{0, {10, 0}, 0}), -1);
    EXPECT_EQ(ProfileMakeLine(klein, 5, LOGPEN{0, {10, 0}, 0}), 4);
    const int breiten[] = {1, 2, 3};
    EXPECT_EQ(ProfileMakeIntegers(klein, 5, breiten, 3), -1);
    EXPECT_EQ(ProfileMakeIntegers(klein, 6, breiten, 3), 5);
    LOGFONT f = Schrift("Arial", -13);
    EXPECT_EQ(ProfileMakeFont(klein, sizeof klein, f, 0), -1);
    char gross[79];
    EXPECT_GT(ProfileMakeFont(gross, sizeof gross, f, 0), 0);
}

} // namespace
