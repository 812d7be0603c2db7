#pragma once
// TSaeulenDiagramm, TSaeulenReihe: a column chart. One category per data record, labelled
// with the record's text; in each category one column per visible series, in series
// order, each with its value caption; a title, a value axis with its title and tick
// labels, and a legend of the visible series. It paints into a rectangle of any device
// context, so the screen, a picture, a PDF page and the recording device of the tests get
// the same drawing. Texts are Windows-1252, as the system keeps them.

#include "gdi/Geometry.h"
#include "gdi/TColor.h"

#include <string>
#include <vector>

class TDC;

struct TSaeulenReihe
{
    std::string Text; // the display text of the legend
    bool Sichtbar = true;
    TColor Farbe;              // fill of the columns
    std::string Format = "0,"; // value captions (see FormatWert)
};

class TSaeulenDiagramm
{
public:
    std::string Titel;
    std::string Achsentitel;         // of the value axis
    std::string Achsenformat = "0,"; // tick labels
    std::vector<TSaeulenReihe> Reihen;

    // Data records: column 0 is the category's text, columns 1 and up the series in order.
    int DatensatzAnzahl() const { return static_cast<int>(Daten.size()); }
    void DatensatzLoeschen(int datensatz);
    int DatensatzAnfuegen(); // the new record's index; its values are empty (no columns)
    void KategorieSetzen(int datensatz, const std::string& text);
    void WertSetzen(int datensatz, int spalte, double wert); // spalte 1 = Reihen[0]
    const std::string& Kategorie(int datensatz) const;
    double Wert(int datensatz, int spalte) const; // NaN where no value was set

    // One column as the chart places it in a rectangle.
    struct TSaeule
    {
        int Datensatz = 0;
        int Reihe = 0; // index into Reihen
        double Wert = 0;
        TRect Rect; // [logical units]
    };
    // Where the columns stand when the chart is drawn into `rahmen`; a value that is no
    // number has no column.
    std::vector<TSaeule> Saeulen(const TRect& rahmen) const;
    void Zeichnen(TDC& dc, const TRect& rahmen) const;

    // A value in a format of the form "0," plus a text: the number rounded to whole units
    // (half away from zero) with a point between groups of three digits, then the text as
    // it stands ("0, kWh/a": 12345.6 gives "12.346 kWh/a"). Zeros after a point in the
    // number part ("0,.0") give decimals with a comma. No number gives an empty text.
    static std::string FormatWert(const std::string& format, double wert);

private:
    struct TDatensatz
    {
        std::string Kategorie;
        std::vector<double> Werte; // by series; NaN: no value
    };
    struct TAufteilung; // the chart's areas in a rectangle
    TAufteilung Aufteilen(const TRect& rahmen) const;
    std::vector<TSaeule> SaeulenIn(const TAufteilung& a) const;

    std::vector<TDatensatz> Daten;
};
