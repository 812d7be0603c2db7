#pragma once
// The header and footer texts of the data sheets: six templates in which the user may write
// placeholders for the page number, today's date, the project file, the project, the date of
// the project file and the variant. Dates are written with German month and day names of our
// own table, whatever the system's locale says. Texts are Windows-1252.

#include <array>
#include <string>

// The templates and formats of the header/footer settings.
struct TKopfzeileData
{
    int Seitenformat = 0;       // 0 to 4, see SeitennummerText
    int Datumsformat = 0;       // 0 to 4, see DatumText
    int Projektdatumformat = 0; // likewise, for the project file's date
    // Header left, centred, right; footer left, centred, right.
    std::array<std::string, 6> Vorlagen;
    static constexpr std::array<const char*, 6> Platzhalter = {"&[Seite]",   "&[Datum]",   "&[Datei]",
                                                               "&[Projekt]", "&[P-Datum]", "&[Variante]"};
};

// What the placeholders of one sheet stand for when its pages are drawn.
struct TKopfFusszeilenKontext
{
    int Seite = 1;      // the shown page, from 1
    int Seitenzahl = 1; // pages of the sheet
    std::string Projektpfad = " "; // the project file (file-system path), " " outside a project
    std::string Dateiname;         // the project's file name with its extension
    std::string Projekt = " ";     // the first text of the project description, " " outside a project
};

// A calendar day.
struct TKalendertag
{
    int Jahr = 2000, Monat = 1, Tag = 1; // month 1 to 12
};

// The page number n of t pages in format 0 "Seite n", 1 "S. n", 2 "n", 3 "Seite n von t",
// 4 "Seite n/t"; other formats give an empty text.
std::string SeitennummerText(int format, int n, int t);

// The day in format 0 "dd'.' MM'.' yy", 1 "dd'.' MMM'.' yyyy", 2 "dd'.' MMMM yyyy",
// 3 "ddd',' dd'.' MMMM yyyy", 4 "dd'.' MM'.' yyyy"; any other format "dd.MM.yyyy".
std::string DatumText(int format, const TKalendertag& tag);
// A date picture: d, dd, ddd, dddd (day, two digits, short and long day name), M, MM, MMM,
// MMMM, y, yy, yyyy; text in single quotes as it stands, other characters too.
std::string DatumNachBild(const char* bild, const TKalendertag& tag);

// Today in the local calendar; the day of the last write of a file (no time-zone
// conversion), none when the file cannot be read.
TKalendertag Heute();
bool Dateidatum(const std::string& pfad, TKalendertag& tag);

// The six values in placeholder order: page ("erste" the number of the first page), date,
// and, unless keinProjekt, file, project, project date and variant.
std::array<std::string, 6> PlatzhalterWerte(const TKopfFusszeilenKontext& kontext, const TKopfzeileData& daten,
                                            int erste, const std::string& variante, bool keinProjekt,
                                            const TKalendertag& heute);

// The first occurrence of each placeholder replaced by its value (removed for the project's
// placeholders when keinProjekt); a second occurrence stays as written.
void PlatzhalterErsetzen(std::string& text, const std::array<std::string, 6>& werte, bool keinProjekt);
