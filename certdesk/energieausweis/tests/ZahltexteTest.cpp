#include "certdesk/energieausweis/Zahltexte.h"

#include "toolbelt/QVRSprintf.h"

#include <gtest/gtest.h>

TEST(Zahltexte, PrintfTextInTheSheetsNumberForm)
{
    struct TFall {
        char Tausender, Dezimal;
        const char* Format;
        double Wert;
        const char* Text;
    };
    const TFall faelle[] = {
        {'.', ',', "%1.0lf", 12345.6, "12.346"},
        {'.', ',', "%3.2lf", 1234567.891, "1.234.567,89"},
        {0, ',', "%1.0lf", 23000, "23000"}, // the user's settings without a thousands character
        {'.', ',', "%3.2lf", -0.004, "0,00"}, // no sign on a figure that rounds to zero
        {'.', ',', "%3.2lf", 0.125, "0,13"}, // halves away from zero, as the sheets round
        {',', '.', "%3.2lf", 2.5, "2.50"},
        {'.', ',', "%2.1lf%%", 40, "40,0%"},
    };
    const char vorher = GetSPRINTFDecimalCharacter();
    for (const TFall& f : faelle) {
        SetSPRINTFCharacters(f.Tausender, f.Dezimal);
        EXPECT_EQ(Zahltext(f.Format, f.Wert), f.Text) << f.Format << " " << f.Wert;
    }
    SetSPRINTFCharacters('.', ',');
    // A text argument keeps its points, an int is never grouped; the buffer form cuts and terminates.
    EXPECT_EQ(Zahltext("%d %s", 2009, "1.5"), "2009 1.5");
    EXPECT_EQ(Zahltext("%3.2lf%s%3.2lf%s", 151.456, " m\xb2,   (Tats.: ", 140.0, " m\xb2)"),
              "151,46 m\xb2,   (Tats.: 140,00 m\xb2)");
    char puffer[6];
    EXPECT_EQ(ZahltextDrucken(puffer, sizeof puffer, "%3.2lf%s", 151.456, " m\xb2"), 9);
    EXPECT_STREQ(puffer, "151,4");
    SetSPRINTFCharacters('.', vorher);
}
