/*
 * Runs two validators, one for whole numbers and one for point numbers, against tables of range,
 * text and expected verdicts. Each row builds a fresh validator from its bounds and asks it two
 * questions: may the text stand while typing, and does it count as finished. In every row finished
 * text is also typable, never the reverse alone.
 */
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/TQVRIntValidator.h"

#include <gtest/gtest.h>

namespace {

struct IntFall {
    int min, max;
    const char* text;
    bool eingabe; // may be typed
    bool gueltig; // accepted as finished
};

TEST(TQVRIntValidator, AcceptsWholeNumbersOfTheRange)
{
    // Too large stays typable: "10" in 0..9 is refused only as finished. A minus is refused at
    // once in 0..9, yet "-6" in -5..5 may be typed. Empty text is finished for 0..9 but not for
    // 1..9999. The twenty-digit row expects a plain refusal as finished, not a wrapped number.
    const IntFall faelle[] = {
        {0, 9, "5", true, true},          {0, 9, "0", true, true},        {0, 9, "9", true, true},
        {0, 9, "10", true, false},        {0, 9, "-1", false, false},     {0, 9, "", true, true},
        {1, 9999, "", true, false},       {1, 9999, "9999", true, true},  {1, 9999, "10000", true, false},
        {4, 8, " 7 ", true, true},        {4, 8, "+5", true, true},       {4, 8, "7a", false, false},
        {4, 8, "3.5", false, false},      {4, 8, "7 1", false, false},    {-5, 5, "-", true, false},
        {-5, 5, "-5", true, true},        {-5, 5, "-6", true, false},
        {0, 999, "99999999999999999999", true, false},
    };
    for (const auto& f : faelle) {
        TQVRIntValidator v(f.min, f.max);
        // EXPECT_EQ lets the loop go on after a failure, so the message names the range and text
        // to identify the row.
        EXPECT_EQ(v.IsValidInput(f.text), f.eingabe) << f.min << ".." << f.max << " '" << f.text << "'";
        EXPECT_EQ(v.IsValid(f.text), f.gueltig) << f.min << ".." << f.max << " '" << f.text << "'";
    }
}

struct DoubleFall {
    double min, max;
    const char* text;
    bool eingabe;
    bool gueltig;
};

TEST(TDoubleValidator, AcceptsPointNumbersOfTheRange)
{
    // Bounds are held beyond their written digits: 9.991 fails against 9.99. Comma, exponent and
    // "nan" are refused even while typing.
    const DoubleFall faelle[] = {
        {0, 10, "0", true, true},          {0, 10, "10", true, true},          {0, 10, "10.0", true, true},
        {0, 10, "10.0000001", true, false}, {0, 10, "0.130", true, true},      {0, 10, ".5", true, true},
        {0, 10, "5.", true, true},          {0, 10, "", true, true},           {0, 10, ".", true, false},
        {0, 9.99, "9.99", true, true},      {0, 9.99, "9.991", true, false},   {0, 1, "1.2.3", false, false},
        {0, 1, "0,5", false, false},        {0, 1, "1e0", false, false},       {0, 1, "nan", false, false},
        {0, 1, "-0.1", false, false},       {-999, 999, "-999", true, true},   {-999, 999, "-999.5", true, false},
        {-999, 999, "-", true, false},      {0, 99999999, "99999999", true, true},
        {0, 99.99, " 12.5 ", true, true},
    };
    for (const auto& f : faelle) {
        TDoubleValidator v(f.min, f.max);
        EXPECT_EQ(v.IsValidInput(f.text), f.eingabe) << f.min << ".." << f.max << " '" << f.text << "'";
        EXPECT_EQ(v.IsValid(f.text), f.gueltig) << f.min << ".." << f.max << " '" << f.text << "'";
    }
}

} // namespace
