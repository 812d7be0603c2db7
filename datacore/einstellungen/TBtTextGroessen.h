/*
 * Keeps a font record, a font object and a colour for each kind of text in TSchrift, in parallel
 * arrays with the same index, so LogFonts[Titel], Fonts[Titel] and Farben[Titel] belong together.
 * The named setters all forward to SetSchrift, which takes a font but no colour; colours are set
 * directly in Farben. ReadValues and WriteValues exchange the set with the INI file chosen by the
 * flags, the project and the folder.
 */
#pragma once
// Fonts and colours of the printed texts of the data sheets, and the table background
// (INI section "BauteilText").

#include "gdi/GdiObjects.h"
#include "einstellungen/TIniEinstellungenGroessen.h"

class TBtTextGroessen : public TIniEinstellungenGroessen {
public:
    // The fonts in the order of their keys.
    enum TSchrift {
        // The values count up from 0, so AnzahlSchriften is 15 and sizes the arrays below. That
        // holds as long as it stays last and no entry is given a number of its own.
        TabellenKopf, Symbol, Tabelle, TabellenKopfVertikal, Einheiten, Kommentar, Warnung, Fussnote, Titel,
        Beschriftung, Kopfzeile, Fusszeile, Formel, FormelIndex, FormelSymbol, AnzahlSchriften
    };

    TBtTextGroessen();
    TBtTextGroessen(const TBtTextGroessen&) = delete;
    TBtTextGroessen& operator=(const TBtTextGroessen&) = delete;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    void SetTabellenKopfFont(const LOGFONT& f) { SetSchrift(TabellenKopf, f); }
    void SetSymbolFont(const LOGFONT& f) { SetSchrift(Symbol, f); }
    void SetTabellenFont(const LOGFONT& f) { SetSchrift(Tabelle, f); }
    void SetTabellenFontKopfVertikal(const LOGFONT& f) { SetSchrift(TabellenKopfVertikal, f); }
    void SetEinheitenFont(const LOGFONT& f) { SetSchrift(Einheiten, f); }
    void SetKommentarFont(const LOGFONT& f) { SetSchrift(Kommentar, f); }
    void SetWarnungFont(const LOGFONT& f) { SetSchrift(Warnung, f); }
    void SetFussnoteFont(const LOGFONT& f) { SetSchrift(Fussnote, f); }
    void SetTitelFont(const LOGFONT& f) { SetSchrift(Titel, f); }
    void SetBeschriftungFont(const LOGFONT& f) { SetSchrift(Beschriftung, f); }
    void SetKopfzeileFont(const LOGFONT& f) { SetSchrift(Kopfzeile, f); }
    void SetFusszeileFont(const LOGFONT& f) { SetSchrift(Fusszeile, f); }
    void SetFormelFont(const LOGFONT& f) { SetSchrift(Formel, f); }
    void SetFormelIndexFont(const LOGFONT& f) { SetSchrift(FormelIndex, f); }
    void SetFormelSymbolFont(const LOGFONT& f) { SetSchrift(FormelSymbol, f); }
    void SetSchrift(TSchrift schrift, const LOGFONT& f);

    // The default text of a font into Standardtext.
    void MakeDefaultString(const LOGFONT& font, const TColor& farbe);

    // The INI key of a font (Windows-1252).
    static const char* Schluessel(TSchrift schrift);

    LOGFONT LogFonts[AnzahlSchriften];
    TFont Fonts[AnzahlSchriften];
    // The colour follows the font in the same INI value, as its last three parts: "...,Times New
    // Roman,200,100,0" is TColor(200, 100, 0).
    TColor Farben[AnzahlSchriften];
    TColor TabellenHintergrund;
    char Standardtext[256];
};
