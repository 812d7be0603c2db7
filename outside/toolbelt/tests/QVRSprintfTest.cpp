/*
 * Checks a printf family that puts thousands and decimal separators into floating-point output and
 * shows a fill text for values that are not finite. The separators are shared state:
 * SetSPRINTFCharacters sets them, and every later call uses them until the next setting, so the
 * fixture sets them before and after each test. QVR_sprintf and QVR_snprintf write into a buffer
 * and return the length, while QVR_format and QVR_formatLarge return the text. Integers, strings
 * and the format's own text pass through without separators.
 */
#include "toolbelt/QVRLarge.h"
#include "toolbelt/QVRSprintf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The sheets' default number settings: thousands point, decimal comma.
class QVRSprintfTest : public ::testing::Test {
protected:
    void SetUp() override { SetSPRINTFCharacters('.', ','); }
    // Some tests change the separators, and the setting outlives the fixture object.
    void TearDown() override { SetSPRINTFCharacters('.', ','); }
};

TEST_F(QVRSprintfTest, FloatingConversionsTakeTheSeparators)
{
    struct Fall {
        const char* format;
        double wert;
        const char* erwartet;
    };
    // Rounding comes before grouping: 999.5 becomes 1000 and only then 1.000. The width counts the
    // separators, so 1.234,50 gets two blanks in a field of 10. Padding zeros are not grouped, and
    // a value rounded to zero loses its minus.
    const Fall faelle[] = {
        {"%3.2lf", 0.5, "0,50"},
        {"%3.2lf", 123456.78, "123.456,78"},
        {"%3.2lf", 1234567.891, "1.234.567,89"},
        {"%3.2lf", -1234.5, "-1.234,50"},
        {"%3.2lf", 999.0, "999,00"},
        {"%1.0lf", 999.5, "1.000"},
        {"%1.0lf", 12345.0, "12.345"},
        {"%4.3lf", 0.2405, "0,241"},
        {"%5.3lf", 2.0005, "2,001"},
        {"%3.2lf", 2.675, "2,68"},
        {"%2.1lf", -0.04, "0,0"},
        {"%10.2lf", 1234.5, "  1.234,50"},
        {"%-10.2lf|", 1234.5, "1.234,50  |"},
        {"%09.2lf", -1.5, "-00001,50"},
        {"%+.1f", 1234.0, "+1.234,0"},
        {"%5.4G", 12345.0, "1,234E+04"},
        {"%G", 1234.0, "1.234"},
        {"%e", 1234.5, "1,234500e+03"},
        {"%f", 1.0, "1,000000"},
        // A value not computed: the fill text in the field's width, never "nan" or "inf".
        {"%5.1lf", NAN, "   --"},
        {"%-5.1lf|", -NAN, "--   |"},
        {"%05.2lf", INFINITY, "   --"},
        {"%+G", -INFINITY, "--"},
        {"%e", NAN, "--"},
    };
    for (const auto& f : faelle) {
        char puffer[64];
        QVR_sprintf(puffer, f.format, f.wert);
        EXPECT_STREQ(puffer, f.erwartet) << f.format << " " << f.wert;
    }
}

TEST_F(QVRSprintfTest, TextIntegersAndFormatStayAsWritten)
{
    char puffer[128];
    // Points in %s arguments and in the format itself are no decimal points; whole
    // numbers (page numbers, years) are not grouped.
    QVR_sprintf(puffer, "Nr. %d: %s%3.2lf%s", 20091, " ", 0.24, " W/m\xb2K v.1.2");
    EXPECT_STREQ(puffer, "Nr. 20091:  0,24 W/m\xb2K v.1.2");
    QVR_sprintf(puffer, "%i %li %u %x %c %5s|%-4d|", 12345, 1234567L, 4000000000u, 255, 'A', "a.b", 7);
    // The point in "a.b" stays a point, because only output of floating-point conversions is
    // changed.
    EXPECT_STREQ(puffer, "12345 1234567 4000000000 ff A   a.b|7   |");
    QVR_sprintf(puffer, "100%% %3.2lf%%", 99.5);
    EXPECT_STREQ(puffer, "100% 99,50%");
}

TEST_F(QVRSprintfTest, NineMixedArgumentsKeepTheirOrder)
{
    char puffer[128];
    QVR_sprintf(puffer, "%s%d%3.2lf%c%ld%s%u%x%5.1lf", "a", -3, 1000.0, 'z', 99L, ".", 7u, 16, 2.25);
    // Reads as a, -3, 1.000,00, z, 99, the point from %s, 7, 10 for hexadecimal 16, and 2,3 in a
    // field of 5. One argument fetched with the wrong type could spoil those after it.
    EXPECT_STREQ(puffer, "a-31.000,00z99.710  2,3");
}

TEST_F(QVRSprintfTest, StarWidthAndPrecisionComeFromTheArguments)
{
    // The stars take 8 and 1 before the value is fetched; 1.234,6 has seven characters and gets
    // one blank.
    EXPECT_EQ(QVR_format("%*.*lf|", 8, 1, 1234.56), " 1.234,6|");
    // A negative width from a star means left-aligned, as in printf.
    EXPECT_EQ(QVR_format("%*d|", -4, 5), "5   |");
}

TEST_F(QVRSprintfTest, SeparatorsFollowTheLastSetting)
{
    SetSPRINTFCharacters(',', '.');
    EXPECT_EQ(QVR_format("%3.2lf", 1234567.891), "1,234,567.89");
    // A thousands character of 0 switches grouping off.
    SetSPRINTFCharacters(0, ',');
    EXPECT_EQ(QVR_format("%3.2lf", 1234567.891), "1234567,89");
    SetSPRINTFCharacters('\'', 0); // no decimal character: the point stays
    EXPECT_EQ(QVR_format("%3.2lf", 1234.5), "1'234.50");
}

TEST_F(QVRSprintfTest, LargeFiguresAreWholeAndGroupedUpToTheDigitsADoubleHolds)
{
    struct Fall {
        double wert;
        const char* erwartet;
    };
    // Up to 15 digits the figure is written whole, and from 1e15 on with an exponent. 99999.5 is
    // rounded first and so gains a sixth digit before the grouping.
    const Fall faelle[] = {
        {100000.0, "100.000"},       {99999.5, "100.000"},         {12345678.4, "12.345.678"},
        {-2.5e6, "-2.500.000"},      {999999999999999.0, "999.999.999.999.999"},
        {1.0e15, "1E+15"},           {-1.0e300, "-1E+300"},        {NAN, "   --"},
        {INFINITY, "   --"},
    };
    for (const auto& f : faelle) EXPECT_EQ(QVR_formatLarge(f.wert), f.erwartet) << f.wert;
    SetSPRINTFCharacters(0, ',');
    EXPECT_EQ(QVR_formatLarge(123456.0), "123456");
}

TEST_F(QVRSprintfTest, NoConversionStaysAsText)
{
    // %n would write through a pointer; it is not a conversion here.
    const char* format = "50%n %y und %";
    // No arguments are passed, so treating any of these as a conversion would read one that does
    // not exist. The single % at the end stays as well.
    EXPECT_EQ(QVR_format(format), "50%n %y und %");
}

TEST_F(QVRSprintfTest, BoundedFormCutsAndTerminates)
{
    char puffer[8];
    std::memset(puffer, 'x', sizeof puffer);
    // The result is the full length, 12 for "U = 1.234,50", though only seven characters and the
    // terminator fit. A result not below the buffer size therefore means the text was cut.
    EXPECT_EQ(QVR_snprintf(puffer, sizeof puffer, "%s%3.2lf", "U = ", 1234.5), 12);
    EXPECT_STREQ(puffer, "U = 1.2");
    // Size 0 still returns the length needed.
    EXPECT_EQ(QVR_snprintf(puffer, 0, "%d", 5), 1);
    EXPECT_EQ(QVR_snprintf(puffer, sizeof puffer, "%d", 5), 1);
    EXPECT_STREQ(puffer, "5");
}

TEST_F(QVRSprintfTest, ResultIsTheLengthWritten)
{
    char puffer[32];
    // The length includes the inserted thousands point: 1.234,50 m has ten characters.
    EXPECT_EQ(QVR_sprintf(puffer, "%3.2lf m", 1234.5), 10);
    EXPECT_EQ(std::strlen(puffer), 10u);
}

} // namespace
