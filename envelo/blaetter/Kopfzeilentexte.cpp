/*
 * Fills the placeholders of header and footer templates. PlatzhalterWerte first builds the six
 * values from the page context, the chosen formats and the dates; PlatzhalterErsetzen then puts
 * them into a template. The two are tied only by index, in the order of
 * TKopfzeileData::Platzhalter, where 0 and 1 hold for any sheet and 2 to 5 belong to a project.
 * Dates run from a format number through DatumText to a picture that DatumNachBild spells out.
 */
#include "blaetter/Kopfzeilentexte.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>

namespace {

// German names, Windows-1252.
constexpr const char* MonatKurz[12] = {"Jan", "Feb", "M\xe4r", "Apr", "Mai", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
constexpr const char* MonatLang[12] = {"Januar", "Februar", "M\xe4rz",    "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Both day tables start with Sunday because Wochentag gives 0 for it.
constexpr const char* TagKurz[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
constexpr const char* TagLang[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

constexpr const char* Datumsbilder[5] = {"dd'.' MM'.' yy", "dd'.' MMM'.' yyyy", "dd'.' MMMM yyyy",
                                         "ddd',' dd'.' MMMM yyyy", "dd'.' MM'.' yyyy"};

// Day of the week, 0 Sunday (Sakamoto's rule of the Gregorian calendar).
int Wochentag(const TKalendertag& t)
{
    static const int v[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count to the year before, so that a leap day falls at the year's end.
    // For 1 January 2000, y is 1999 and the sum 1999 + 499 - 19 + 4 + 0 + 1 = 2484, which leaves
    // 6, Saturday.
    const int y = t.Monat < 3 ? t.Jahr - 1 : t.Jahr;
    return ((y + y / 4 - y / 100 + y / 400 + v[(t.Monat - 1) % 12] + t.Tag) % 7 + 7) % 7;
}

// Pads with zeros on the left and never cuts: 5 in two places is "05", 123 stays "123". A minus
// sign is dropped.
std::string Zahl(int n, int stellen)
{
    std::string s = std::to_string(n < 0 ? -n : n);
    while (static_cast<int>(s.size()) < stellen) s.insert(s.begin(), '0');
    return s;
}

} // namespace

std::string SeitennummerText(int format, int n, int t)
{
    switch (format) {
    case 0: return "Seite " + std::to_string(n);
    case 1: return "S. " + std::to_string(n);
    case 2: return std::to_string(n);
    case 3: return "Seite " + std::to_string(n) + " von " + std::to_string(t);
    case 4: return "Seite " + std::to_string(n) + "/" + std::to_string(t);
    default: return {};
    }
}

// Walks the picture once, taking a quoted text, a single other character or a run of one letter at
// a time; the run's length picks the form. "ddd',' dd'.' MMMM yyyy" for 5 May 2024 gives "So, 05.
// Mai 2024".
std::string DatumNachBild(const char* bild, const TKalendertag& tag)
{
    std::string aus;
    // A month outside 1 to 12 is named as January, which keeps the name tables' index in range; as
    // a figure it is written as it is.
    const int monat = (tag.Monat >= 1 && tag.Monat <= 12) ? tag.Monat - 1 : 0;
    for (const char* p = bild; *p;) {
        if (*p == '\'') {
            const char* ende = std::strchr(p + 1, '\'');
            // Without a closing quote the rest of the picture is text, and p then stops on the
            // terminating zero.
            if (!ende) ende = p + std::strlen(p);
            aus.append(p + 1, ende);
            p = *ende ? ende + 1 : ende;
            continue;
        }
        if (*p != 'd' && *p != 'M' && *p != 'y') {
            aus += *p++;
            continue;
        }
        const char c = *p;
        int n = 0;
        while (*p == c) ++p, ++n;
        if (c == 'd') {
            if (n <= 2) aus += Zahl(tag.Tag, n);
            else aus += (n == 3 ? TagKurz : TagLang)[Wochentag(tag)];
        } else if (c == 'M') {
            if (n <= 2) aus += Zahl(tag.Monat, n);
            else aus += (n == 3 ? MonatKurz : MonatLang)[monat];
        } else {
            // For 2005, "y" gives "5" and "yy" gives "05"; three letters or more give the full
            // year.
            aus += n <= 2 ? Zahl(tag.Jahr % 100, n) : Zahl(tag.Jahr, 4);
        }
    }
    return aus;
}

std::string DatumText(int format, const TKalendertag& tag)
{
    return DatumNachBild(format >= 0 && format < 5 ? Datumsbilder[format] : "dd.MM.yyyy", tag);
}

TKalendertag Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

bool Dateidatum(const std::string& pfad, TKalendertag& tag)
{
    struct stat s{};
    // Directories and other non-regular files count as having no date; tag is then left unchanged.
    if (pfad.empty() || ::stat(pfad.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
    std::tm t{};
    // The day is that of UTC, unlike Heute: a file written at 00:30 in a zone two hours ahead gets
    // the previous day.
    gmtime_r(&s.st_mtime, &t);
    tag = {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
    return true;
}

std::array<std::string, 6> PlatzhalterWerte(const TKopfFusszeilenKontext& kontext, const TKopfzeileData& daten,
                                            int erste, const std::string& variante, bool keinProjekt,
                                            const TKalendertag& heute)
{
    std::array<std::string, 6> w;
    // Both figures are shifted by the first page's number: with erste 5, page 2 of 3 reads as 6 of
    // 7.
    w[0] = SeitennummerText(daten.Seitenformat, erste + kontext.Seite - 1, erste + kontext.Seitenzahl - 1);
    w[1] = DatumText(daten.Datumsformat, heute);
    if (!keinProjekt) {
        w[2] = kontext.Dateiname;
        w[3] = kontext.Projekt;
        TKalendertag d;
        // Without a readable project file w[4] stays empty, so its placeholder vanishes from the
        // text.
        if (Dateidatum(kontext.Projektpfad, d)) w[4] = DatumText(daten.Projektdatumformat, d);
        w[5] = variante;
    }
    return w;
}

void PlatzhalterErsetzen(std::string& text, const std::array<std::string, 6>& werte, bool keinProjekt)
{
    for (size_t i = 0; i < 6; ++i) {
        const std::string p = TKopfzeileData::Platzhalter[i];
        const size_t an = text.find(p);
        if (an == std::string::npos) continue;
        text.replace(an, p.size(), keinProjekt && i >= 2 ? std::string() : werte[i]);
    }
}
