/*
 * Fills a residential form with fixed sample values and stands in for a PDF kit by noting what is
 * drawn instead of producing a page. AusweisAusfuellen sets up the whole form and has to run
 * first, because it empties the consumption and recommendation grids and unchecks the consumption
 * basis that the two other fillers then set. Page writers draw on TAufzeichner, whose current
 * page, size and alignment are copied into each entry, and tests read the entries back with Texte
 * and TextMit.
 */
#pragma once
// A residential form filled as a complete demand certificate, for the output's tests and
// its benchmark, and a drawing kit that only records, for the dry runs of the page writers.

#include "druck/PdfKit.h"
#include "wohnen/TForm1WG.h"

#include "owl/Controls.h"
#include "owl/ListView.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace certprint_test {

// Every field the data status asks for, a demand basis, three carriers and two recommendations.
inline void AusweisAusfuellen(certprint::TForm1WG& f)
{
    // The result of Edit is used unchecked, so each name here has to be a field the form knows.
    // Numbers carry a decimal comma and umlauts are single Windows-1252 bytes.
    for (auto [n, t] :
         std::initializer_list<std::pair<const char*, const char*>>{{"GueltigBis", "15.12.2036"},
                                                                    {"Erstellungsdatum", "16.12.2026"},
                                                                    {"Objekt_Typ", "Einfamilienhaus"},
                                                                    {"Objekt_PLZ", "48149"},
                                                                    {"Objekt_Ort", "M\xFCnster"},
                                                                    {"Objekt_Strasse", "Lindenweg 4"},
                                                                    {"Objekt_Gebaeudeteil", "ganzes Geb\xE4ude"},
                                                                    {"Anzahl_Wohneinheiten", "2"},
                                                                    {"Aussteller_Firma", "Planungsb\xFCro Beispiel"},
                                                                    {"Aussteller_Vorname_Name", "Anna Beispiel"},
                                                                    {"Aussteller_Strasse_Nr", "Am Markt 1"},
                                                                    {"Aussteller_PLZ_Ort", "48143 M\xFCnster"},
                                                                    {"AN", "187,4"},
                                                                    {"Baujahr_Gebaeude", "1978"},
                                                                    {"Baujahr_Anlage", "2004"},
                                                                    {"qP", "183,6"},
                                                                    {"qE", "162,2"},
                                                                    {"qP_EnEV", "140"},
                                                                    {"Ht", "0,62"},
                                                                    {"Ht_EnEV", "0,55"},
                                                                    {"CO2", "44,8"},
                                                                    {"qVerbrauch", "131,7"}})
        f.Edit(n)->SetCaption(t);
    // Row 0 holds the headings and is kept; clearing all the other rows removes whatever an
    // earlier filling left in them.
    for (TStringGrid* g : {f.GridEnergieVerbrauch, f.GridModTipps})
        for (int r = 1; r < g->GetRowCount(); ++r)
            for (int c = 0; c < g->GetColCount(); ++c) g->SetCell(c, r, "");
    f.QSPassCheckBox->Uncheck();
    f.cbBedarf->Check();
    f.cbVerbrauch->Uncheck();
    f.cbVermietung->Check();
    f.cbAussteller->Check();
    f.cbEigentuemer->Uncheck();
    // This grid is not cleared first: rows 1 to 3 are overwritten in columns 0 to 4, and other
    // cells keep what they had.
    TStringGrid& b = *f.GridEnergieBedarf;
    const char* traeger[] = {"Erdgas H", "Strom-Mix", "Holzpellets"};
    for (int r = 1; r <= 3; ++r) {
        b.SetCell(0, r, traeger[r - 1]);
        // Each of the twelve figures is different, so a value printed in the wrong place can be
        // recognised: row 1 gets 41, 81, 121, 161 and row 3 gets 43, 83, 123, 163.
        for (int c = 1; c <= 4; ++c) b.SetCell(c, r, std::to_string(40 * c + r).c_str());
    }
    f.rbModMoeglich->Check();
    f.GridModTipps->SetCell(0, 1, "1");
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "enwand" is one.
    f.GridModTipps->SetCell(1, 1,
                            "Au\xDF"
                            "enwand");
    f.GridModTipps->SetCell(2, 1,
                            "D\xE4mmung der Au\xDF"
                            "enw\xE4nde mit 14 cm W\xE4rmed\xE4mmverbundsystem");
    f.GridModTipps->SetCell(0, 2, "2");
    f.GridModTipps->SetCell(1, 2, "Heizung");
    f.GridModTipps->SetCell(2, 2, "Brennwertkessel mit hydraulischem Abgleich");
}

// `zeilen` consumption rows, row r from "01.01.(1999 + r)", and the consumption basis on.
inline void VerbrauchAusfuellen(certprint::TForm1WG& f, int zeilen)
{
    // Calling AusweisAusfuellen after this would uncheck the basis again and empty the rows.
    f.cbVerbrauch->Check();
    TStringGrid& g = *f.GridEnergieVerbrauch;
    for (int r = 1; r <= zeilen; ++r) {
        const std::string jahr = std::to_string(1999 + r);
        g.SetCell(0, r, "Erdgas H");
        g.SetCell(1, r, ("01.01." + jahr).c_str());
        g.SetCell(2, r, ("31.12." + jahr).c_str());
        // The tens give the row and the units the column, so row 2 reads 23 to 28.
        for (int c = 3; c <= 8; ++c) g.SetCell(c, r, std::to_string(r * 10 + c).c_str());
    }
}

// `zeilen` recommendations.
inline void EmpfehlungenAusfuellen(certprint::TForm1WG& f, int zeilen)
{
    // Rows from 1 on are overwritten and later ones stay: after AusweisAusfuellen, a call with 1
    // leaves the second sample recommendation in place.
    for (int r = 1; r <= zeilen; ++r) {
        f.GridModTipps->SetCell(0, r, std::to_string(r).c_str());
        f.GridModTipps->SetCell(1, r, ("Bauteil " + std::to_string(r)).c_str());
        f.GridModTipps->SetCell(2, r, ("Ma\xDFnahme " + std::to_string(r)).c_str());
    }
}

// Records texts and pictures with their points; a text is 0.2 mm per character and point wide.
class TAufzeichner : public certprint::TPdfKit
{
public:
    struct TEintrag
    {
        int Seite;
        std::string Art; // "text", "bild", "linie", "kasten"
        double X, Y, Groesse;
        std::string Text;
        bool Rechts;
    };
    int SelectFont(int font) override
    {
        // Choosing a font sets the size back to 12, so a writer that wants another size has to
        // call SetTextSize after SelectFont.
        Font = font;
        Groesse = 12;
        return 1;
    }
    void SetTextSize(double p) override { Groesse = p; }
    double TextSize() const override { return Groesse; }
    void SetTextAlign(int a) override { Ausrichtung = a; }
    int DrawText(double x, double y, const char* text) override
    {
        // X is noted as passed, also for alignment 2, where it is the right edge; Rechts tells the
        // reader which edge is meant.
        Eintraege.push_back({Seite, "text", x, y, Groesse, text, Ausrichtung == 2});
        return 1;
    }
    double GetTextWidth(const char* text) const override { return std::string(text).size() * Groesse * 0.2; }
    double GetTextHeight() const override { return Groesse * 0.5; }
    double GetWrappedTextHeight(double breite, const char* text) const override
    {
        // Even an empty text counts as one line. Fifty characters at size 10 are 100 mm wide, so a
        // width of 40 gives ceil(2.5) = 3 lines of 5, which is 15.
        return std::max(1.0, std::ceil(GetTextWidth(text) / breite)) * GetTextHeight();
    }
    // The width is dropped and the text noted unbroken as one entry, so a test can look up a
    // wrapped text by its full wording.
    int DrawWrappedText(double x, double y, double, const char* text) override { return DrawText(x, y, text); }
    void SetLineWidth(double) override {}
    int DrawLine(double x1, double y1, double, double) override
    {
        // Just the starting point is kept; the end of the line cannot be checked from the entry.
        Eintraege.push_back({Seite, "linie", x1, y1, 0, "", false});
        return 1;
    }
    void SetFillColor(double r, double g, double b) override { Farbe = {r, g, b}; }
    int DrawBox(double l, double o, double, double) override
    {
        Eintraege.push_back({Seite, "kasten", l, o, 0, "", false});
        return 1;
    }
    int AddImageFromFile(const char* datei) override
    {
        // The path is remembered even if the file does not exist; the result alone tells the
        // caller.
        Bild = datei;
        return std::filesystem::is_regular_file(datei) ? 1 : 0;
    }
    int ImageWidth() const override { return 100; }
    int ImageHeight() const override { return 100; }
    int DrawScaledImage(double l, double o, double s) override
    {
        // For a picture, Groesse holds the scale and Text the path given to the latest
        // AddImageFromFile.
        Eintraege.push_back({Seite, "bild", l, o, s, Bild, false});
        return 1;
    }
    int SetImageMask(double, double, double, double, double, double) override { return 1; }
    int SelectPage(int seite) override
    {
        Seite = seite;
        return 1;
    }

    // The texts drawn on a page.
    std::vector<TEintrag> Texte(int seite) const
    {
        std::vector<TEintrag> t;
        for (const TEintrag& e : Eintraege)
            if (e.Seite == seite && e.Art == "text") t.push_back(e);
        return t;
    }
    const TEintrag* TextMit(int seite, const std::string& text) const
    {
        // Returns the first exact match, as a pointer into Eintraege: further drawing may move the
        // entries and leave it dangling.
        for (const TEintrag& e : Eintraege)
            if (e.Seite == seite && e.Art == "text" && e.Text == text) return &e;
        return nullptr;
    }

    // In drawing order, across all pages.
    std::vector<TEintrag> Eintraege;
    // Entries made before the first SelectPage belong to page 0.
    int Seite = 0, Font = 0, Ausrichtung = 0;
    double Groesse = 12;
    std::string Bild;
    struct
    {
        double R, G, B;
    } Farbe{0, 0, 0};
};

} // namespace certprint_test
