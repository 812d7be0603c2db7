/*
 * Reads RTF through TRtfText, once from a sample file and otherwise mostly from short strings, and
 * checks the result code, the joined text and the formatted pieces of the paragraphs. Laden takes
 * a path, Lesen the bytes themselves; the object keeps the outcome, which Text() and Absaetze()
 * then give out. Input refused as cut or as no RTF must leave an empty text, even when some of it
 * was readable.
 */
#include "BerichtTestHilfen.h"

#include "report/TRtfText.h"

#include <gtest/gtest.h>

using namespace berichttest;

TEST(Rtf, AUserTextKeepsItsParagraphsFormatAndCharacters)
{
    TRtfText rtf;
    ASSERT_EQ(rtf.Laden(Daten("Hinweis.rtf")), TRtfText::TErgebnis::Gelesen);
    // Paragraphs are joined by \n, with none after the last. The literals are split after \xdf
    // because the e that follows would count as another hex digit.
    EXPECT_EQ(rtf.Text(), "Die W\xe4rmed\xe4mmung der Au\xdf" "enw\xe4nde ist gut.\n"
                          "Fenster:\t2-fach verglast, U = 1,3 W/(m\xb2K)\n"
                          "Gro\xdf" "e Schrift und \x80 sowie ?X\n"
                          "Ende{}\\");
    const auto& a = rtf.Absaetze();
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(a[0].Stuecke.size(), 5u);
    EXPECT_EQ(a[0].Stuecke[1].Text, "Au\xdf" "enw\xe4nde");
    EXPECT_TRUE(a[0].Stuecke[1].Fett);
    EXPECT_FALSE(a[0].Stuecke[2].Fett);
    EXPECT_TRUE(a[0].Stuecke[3].Kursiv);
    EXPECT_EQ(a[0].Stuecke[0].Groesse, 11);
    EXPECT_TRUE(a[1].Stuecke[0].Unterstrichen);
    EXPECT_EQ(a[2].Stuecke[0].Groesse, 16);
    EXPECT_EQ(a[2].Stuecke[1].Groesse, 11); // the group's size ends with it
}

TEST(Rtf, WhatIsNoRtfOrIsCutIsRefusedEmpty)
{
    struct TFall {
        const char* Daten;
        TRtfText::TErgebnis Ergebnis;
        const char* Text;
    };
    const TFall faelle[] = {
        {"{\\rtf}", TRtfText::TErgebnis::Gelesen, ""},
        {"{\\rtf1 a\\'4", TRtfText::TErgebnis::Beschaedigt, ""},
        {"{\\rtf1 {\\b fett} offen", TRtfText::TErgebnis::Beschaedigt, ""},
        {"{\\rtf1 a}}", TRtfText::TErgebnis::Gelesen, "a"}, // what follows the document is not read
        {"{\\rtf1 \\u", TRtfText::TErgebnis::Beschaedigt, ""},
        {"{\\rtf1 \\u65\\'41B\\uc0\\u66 C}", TRtfText::TErgebnis::Gelesen, "ABBC"},
        {"{\\rtf1 \\'zz\\'e4}", TRtfText::TErgebnis::Gelesen, "zz\xe4"},
        {"Text", TRtfText::TErgebnis::KeinRtf, ""},
        {"", TRtfText::TErgebnis::KeinRtf, ""},
        {"{\\rt", TRtfText::TErgebnis::KeinRtf, ""},
    };
    for (const TFall& f : faelle) {
        TRtfText rtf;
        EXPECT_EQ(rtf.Lesen(f.Daten), f.Ergebnis) << f.Daten;
        EXPECT_EQ(rtf.Text(), f.Text) << f.Daten;
    }
    // Every group is closed here, so only the depth can be the cause of the refusal.
    std::string tief = "{\\rtf1 ";
    for (int i = 0; i < TRtfText::HoechsteTiefe + 1; ++i) tief += "{";
    for (int i = 0; i < TRtfText::HoechsteTiefe + 1; ++i) tief += "}";
    TRtfText rtf;
    EXPECT_EQ(rtf.Lesen(tief + "}"), TRtfText::TErgebnis::Beschaedigt);
    EXPECT_EQ(rtf.Laden("/gibt/es/nicht.rtf"), TRtfText::TErgebnis::Beschaedigt);
}
