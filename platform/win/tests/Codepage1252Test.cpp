#include "win/Codepage1252.h"

#include <gtest/gtest.h>

TEST(Codepage1252, EveryByteSurvivesTheWayThroughUtf8)
{
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(alle)), alle);

    EXPECT_EQ(Cp1252ToUtf8("Au\xDF" "enw\xE4nde \x80 \x84x\x93"), "Außenwände € „x“");
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D"); // unassigned, as Windows
}

TEST(Codepage1252, WhatHasNoFormBecomesAQuestionMark)
{
    struct {
        const char* utf8;
        const char* cp1252;
    } const faelle[] = {
        {"Wärme – µ ²", "W\xE4rme \x96 \xB5 \xB2"},
        {"ā", "?"},           // not in the code page
        {"😀x", "?x"},        // outside the basic plane
        {"\u0085", "?"},      // C1 control without a byte of its own
        {"a\xC3", "a?"},      // cut sequence at the end
        {"\xC3(", "?("},      // lead byte without continuation
        {"\xC0\xAF", "??"},   // overlong form
        {"\xED\xA0\x80", "?"}, // surrogate
    };
    for (const auto& f : faelle) EXPECT_EQ(Utf8ToCp1252(f.utf8), f.cp1252) << f.utf8;
}

TEST(Codepage1252, CaseFoldingCoversAccentedLetters)
{
    EXPECT_EQ(Cp1252ToLower('A'), 'a');
    EXPECT_EQ(Cp1252ToLower(0xC4), 0xE4); // Ä
    EXPECT_EQ(Cp1252ToLower(0x8A), 0x9A); // Š
    EXPECT_EQ(Cp1252ToLower(0x9F), 0xFF); // Ÿ
    EXPECT_EQ(Cp1252ToLower(0xD7), 0xD7); // × is no letter
    EXPECT_EQ(Cp1252ToLower(0xDF), 0xDF); // ß has no capital here
    EXPECT_EQ(Cp1252ToUpper(0xFC), 0xDC); // ü
    EXPECT_EQ(Cp1252ToUpper(0xF7), 0xF7); // ÷
}
