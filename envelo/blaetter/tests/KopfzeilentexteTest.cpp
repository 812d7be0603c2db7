// Header and footer texts: page numbers, German dates and the placeholders.

#include "blaetter/Kopfzeilentexte.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <filesystem>
#include <fstream>

namespace {

// A fixed day handed to every call, so that no expected text depends on the clock; it has to be a
// Wednesday, as the "Mi" case below names the weekday.
const TKalendertag Mittwoch{2026, 12, 16};

TEST(Kopfzeilentexte, PageNumbersInTheFiveFormats)
{
    struct Case {
        int format, seite, seiten, erste;
        const char* text;
    };
    // The first page number shifts both figures: page 2 of 10 starting at 5 reads 2 + 5 - 1 = 6 of
    // 10 + 5 - 1 = 14. A format outside 0 to 4 gives an empty text.
    const Case cases[] = {
        {0, 1, 10, 1, "Seite 1"},       {1, 1, 10, 1, "S. 1"},          {2, 3, 10, 1, "3"},
        {3, 2, 10, 1, "Seite 2 von 10"}, {3, 2, 10, 5, "Seite 6 von 14"}, {4, 2, 10, 1, "Seite 2/10"},
        {5, 2, 10, 1, ""},              {-1, 2, 10, 1, ""},
    };
    for (const Case& c : cases) {
        TKopfzeileData d;
        d.Seitenformat = c.format;
        TKopfFusszeilenKontext k;
        k.Seite = c.seite;
        k.Seitenzahl = c.seiten;
        // Element 0 of the values is the page number's text.
        EXPECT_EQ(PlatzhalterWerte(k, d, c.erste, "", true, Mittwoch)[0], c.text) << c.format << " " << c.erste;
    }
}

TEST(Kopfzeilentexte, DatesWithGermanNamesOfOurOwn)
{
    struct Case {
        int format;
        TKalendertag tag;
        const char* text;
    };
    // The day always has two digits, and the umlaut is a single Latin-1 byte. Format 9, beyond the
    // numbered forms, gives the date without blanks.
    const Case cases[] = {
        {0, Mittwoch, "16. 12. 26"},
        {1, Mittwoch, "16. Dez. 2026"},
        {2, Mittwoch, "16. Dezember 2026"},
        {3, Mittwoch, "Mi, 16. Dezember 2026"},
        {4, Mittwoch, "16. 12. 2026"},
        {9, Mittwoch, "16.12.2026"},
        {1, {2024, 3, 3}, "03. M\xe4r. 2024"},
        {3, {2024, 3, 3}, "So, 03. M\xe4rz 2024"},
        {3, {2000, 2, 29}, "Di, 29. Februar 2000"},
        {0, {2009, 1, 5}, "05. 01. 09"},
    };
    for (const Case& c : cases) EXPECT_EQ(DatumText(c.format, c.tag), c.text) << c.format;
    // A single d or M is not padded with a zero, and y gives the year's last two digits.
    EXPECT_EQ(DatumNachBild("dddd, d.M.y", {2026, 7, 4}), "Samstag, 4.7.26");
}

TEST(Kopfzeilentexte, PlaceholdersAreReplacedOnceEach)
{
    TKopfzeileData d;
    d.Seitenformat = 0;
    TKopfFusszeilenKontext k;
    k.Seite = 2;
    k.Seitenzahl = 3;
    k.Dateiname = "Haus.pro";
    k.Projekt = "Neubau Kita";
    struct Case {
        const char* vorlage;
        bool keinProjekt;
        const char* text;
    };
    // Only the first of two equal placeholders is replaced. Without a project the file and variant
    // names become empty, which leaves just the blank between them.
    const Case cases[] = {
        {"Stand: &[Datum]", false, "Stand: 16. 12. 26"},
        {"&[Seite] und &[Seite]", false, "Seite 2 und &[Seite]"},
        {"&[Datei] &[Variante]", true, " "},
        {"&[Datei] &[Variante]", false, "Haus.pro Variante 1"},
        {"&[Projekt] (&[P-Datum])", false, "Neubau Kita ()"},  // no project file: empty date
        {"&[seite] &[Datum", false, "&[seite] &[Datum"},        // exact and case-sensitive
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // The replacement works in place, so each case starts from its own copy.
        std::string t = c.vorlage;
        PlatzhalterErsetzen(t, PlatzhalterWerte(k, d, 1, "Variante 1", c.keinProjekt, Mittwoch), c.keinProjekt);
        EXPECT_EQ(t, c.text) << c.vorlage;
    }
}

TEST(Kopfzeilentexte, TheProjectDateIsTheFilesLastWrite)
{
    const auto pfad = std::filesystem::temp_directory_path() / "kopfzeile_projekt.pro";
    std::ofstream(pfad) << "x";
    // The second entry is the modification time, the one read here; noon UTC keeps the calendar
    // day the same in nearly every time zone.
    const timeval zeiten[2] = {{1612526400, 0}, {1612526400, 0}}; // 2021-02-05 12:00 UTC
    ASSERT_EQ(utimes(pfad.c_str(), zeiten), 0);
    TKopfzeileData d;
    d.Projektdatumformat = 1;
    TKopfFusszeilenKontext k;
    k.Projektpfad = pfad.string();
    EXPECT_EQ(PlatzhalterWerte(k, d, 1, "", false, Mittwoch)[4], "05. Feb. 2021");
    // The flag for no project suppresses the date although the file still exists.
    EXPECT_EQ(PlatzhalterWerte(k, d, 1, "", true, Mittwoch)[4], "");
    std::filesystem::remove(pfad);
    // A path whose file is gone gives an empty date, not an error.
    EXPECT_EQ(PlatzhalterWerte(k, d, 1, "", false, Mittwoch)[4], "");
}

} // namespace
