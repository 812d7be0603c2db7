/*
 * Keeps the sheet's fonts as LOGFONT record, TFont and colour under one TSchrift index, with a
 * table giving each its INI key and first values. Reading offers the present font as the default
 * text and stores the result through SetSchrift; writing makes the text from the rebuilt font.
 */
#include "einstellungen/TBtTextGroessen.h"

#include "einstellungen/LogFontVorgabe.h"
#include "toolbelt/ProfileText.h"
#include "win/TIniSektion.h"

#include <cstring>

namespace {

constexpr unsigned kPuffer = 79;        // the colour value buffer [characters]
constexpr unsigned kSchriftPuffer = 256; // holds any font text whole, so a long face name never cuts its colour [characters]

struct TVorgabe {
    const char* Schluessel; // Windows-1252
    // By the LOGFONT rule a negative height is that of the characters, a positive one that of the
    // whole cell, so 12 gives smaller letters than -12.
    int Hoehe;              // [logical units]
    int Gewicht;
    uint8_t Kursiv;
    const char* Name;
    int Winkel;             // escapement and orientation [0.1 degree]
    TColor Farbe;           // after construction
};

// Indexed by TSchrift, so the rows have to follow the order of its values. A missing row would
// still compile and leave a null key at the end.
const TVorgabe kVorgaben[TBtTextGroessen::AnzahlSchriften] = {
    {"TabellenKopf", -12, 700, 0, "Arial", 0, TColor::Black},
    {"Symbol", -12, 700, 0, "Symbol", 0, TColor::Black},
    {"Tabelle", -12, 400, 0, "Arial", 0, TColor::Black},
    {"TabellenKopfVertikal", 12, 400, 0, "Arial", 900, TColor::Black},
    {"Einheiten", -12, 400, 0, "Arial", 0, TColor::Black},
    {"Kommentar", -12, 400, 0, "Arial", 0, TColor::Black},
    {"Warnung", -12, 400, 0, "Arial", 0, TColor(255)},
    {"Fu\xDF" "note", -10, 700, 1, "Arial", 0, TColor(255)},
    {"Titel", -20, 700, 1, "Arial", 0, TColor::Black},
    {"Beschriftung", -14, 700, 1, "Arial", 0, TColor::Black},
    {"Kopfzeile", -16, 700, 0, "Arial", 0, TColor::Black},
    {"Fusszeile", -16, 700, 0, "Arial", 0, TColor::Black},
    {"Formel", -13, 400, 1, "Arial", 0, TColor::Black},
    {"FormelIndex", -9, 400, 1, "Arial", 0, TColor::Black},
    {"FormelSymbol", -13, 400, 1, "Symbol", 0, TColor::Black},
};

// The colour a font's missing key resets to: black, light red for warnings.
TColor Standardfarbe(TBtTextGroessen::TSchrift s)
{
    // Not the table's Farbe: the footnote font is red once constructed, but black after a read
    // that finds no key for it.
    return s == TBtTextGroessen::Warnung ? TColor(255) : TColor::Black;
}

} // namespace

TBtTextGroessen::TBtTextGroessen() : TabellenHintergrund(225, 225, 225)
{
    for (int i = 0; i < AnzahlSchriften; ++i) {
        const TVorgabe& v = kVorgaben[i];
        LogFonts[i] = LogFontVorgabe(v.Hoehe, v.Gewicht, v.Kursiv, v.Name, v.Winkel);
        Fonts[i] = TFont(LogFonts[i]);
        Farben[i] = v.Farbe;
    }
    Standardtext[0] = '\0';
}

const char* TBtTextGroessen::Schluessel(TSchrift schrift) { return kVorgaben[schrift].Schluessel; }

// f may be LogFonts[schrift] itself, as in WriteValues; the call then just rebuilds the font.
void TBtTextGroessen::SetSchrift(TSchrift schrift, const LOGFONT& f)
{
    LogFonts[schrift] = f;
    Fonts[schrift] = TFont(LogFonts[schrift]);
}

// Standardtext is overwritten by each call, so use it before the next one.
void TBtTextGroessen::MakeDefaultString(const LOGFONT& font, const TColor& farbe)
{
    if (ProfileMakeFont(Standardtext, sizeof Standardtext, font, farbe) < 0)
        Standardtext[0] = '\0';
}

void TBtTextGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("BauteilText", ReadIniPath(global, projekt, gp, ordner));
    for (int i = 0; i < AnzahlSchriften; ++i) {
        const TSchrift schrift = static_cast<TSchrift>(i);
        // The default is the font held now, not the table's: a missing key keeps a font set
        // earlier and resets only its colour.
        MakeDefaultString(LogFonts[i], Standardfarbe(schrift));
        char text[kSchriftPuffer];
        s.GetString(Schluessel(schrift), text, sizeof text, Standardtext);
        LOGFONT f = LogFonts[i];
        unsigned long farbe = Standardfarbe(schrift);
        // A text that is no font keeps the font and takes the default colour, as a missing key does.
        if (!ProfileParseFont(text, f, &farbe))
            farbe = Standardfarbe(schrift);
        Farben[i] = TColor(static_cast<COLORREF>(farbe));
        SetSchrift(schrift, f);
    }
    char text[kPuffer];
    s.GetString("TabellenHintergrund", text, sizeof text, "225,225,225");
    int r, g, b;
    // The same grey stands in the constructor and in the default text above; change all three
    // together.
    if (!ProfileParseColors(text, &r, &g, &b))
        r = g = b = 225;
    TabellenHintergrund = TColor(r, g, b);
}

void TBtTextGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("BauteilText", WriteIniPath(global, projekt, gp, ordner));
    for (int i = 0; i < AnzahlSchriften; ++i) {
        const TSchrift schrift = static_cast<TSchrift>(i);
        // Rebuilds the font first, so the text written below follows LogFonts[i] even if that
        // record was changed without SetSchrift.
        SetSchrift(schrift, LogFonts[i]);
        LOGFONT f;
        Fonts[i].GetObject(f);
        char text[kSchriftPuffer];
        if (ProfileMakeFont(text, sizeof text, f, Farben[i]) >= 0)
            s.WriteString(Schluessel(schrift), text);
    }
    char text[kPuffer];
    if (ProfileMakeColors(text, sizeof text, TabellenHintergrund) >= 0)
        s.WriteString("TabellenHintergrund", text);
}
