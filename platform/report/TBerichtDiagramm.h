#pragma once
// TBerichtDiagrammDaten, TBerichtDiagrammStil, TBerichtDiagramm: the report's charts, drawn
// by our own painter on the device context, so that a chart looks alike in the preview, on
// paper, in the PDF file and on the recording device. A data set holds columns (series,
// each with its legend and colour) of values by row; the style is the document's chart
// settings when the chart is placed.

#include "report/BerichtElemente.h"

#include <string>
#include <vector>

class TDC;

class TBerichtDiagrammDaten {
public:
    TBerichtDiagrammDaten(int spalten, int zeilen);
    void AddLegend(const std::string& text); // names the next column (Windows-1252)
    void AddValue(int spalte, double wert);  // appends a value to the column
    void SetColor(int spalte, const TColor& farbe);
    void SetMinimum(double wert) { Minimum = wert; HatMinimum = true; } // of the value axis
    void SetXAxisTitle(const std::string& text) { XTitel = text; }
    void SetYAxisTitle(const std::string& text) { YTitel = text; }

    struct TSpalte {
        std::string Legende;
        TColor Farbe = TColor(128, 128, 128);
        std::vector<double> Werte;
    };
    std::vector<TSpalte> Spalten;
    int Zeilen = 0;
    double Minimum = 0.0;
    bool HatMinimum = false;
    std::string XTitel, YTitel;

private:
    int NaechsteLegende = 0;
};

struct TBerichtDiagrammStil {
    std::string Fussnote;
    double FussnotenFaktor = 1.0, LegendenFaktor = 1.0, AchsentitelFaktor = 1.0; // of the base size
    double BalkenbreitenFaktor = 1.0;
    double YTeiler = 1.0;     // value axis labels are the values divided by it
    char Tausender = '.';     // groups the value labels' digits by threes; 0 none
    int LegendenPosition = 6; // 1 below, 3 above, 6 right of the plot, 7 below in two columns
    bool LegendenRahmen = true;
    int Gitter = 0;           // 2: horizontal lines at the value labels
    int XStart = 1;           // label of the first row
    bool SpaltenBeschriftung = false; // bars of one row: each column's legend under it
};

class TBerichtDiagramm : public bericht::TDiagrammZeichner {
public:
    enum TArt { Linie = 1, Balken3D = 5, Torte3D = 9 };
    TBerichtDiagramm(const TRect& rechteck, const TBerichtDiagrammDaten& daten, const TBerichtDiagrammStil& stil,
                     int art);
    void Zeichnen(TDC& dc) const override;

    // The value axis: lowest and highest value and the step of its labels.
    struct TAchse {
        double Unten = 0, Oben = 1, Schritt = 1;
    };
    TAchse Wertachse() const;

private:
    void Legende(TDC& dc, TRect& flaeche) const;
    void Achsen(TDC& dc, const TRect& plot, const TAchse& achse) const;
    void Balken(TDC& dc, const TRect& plot, const TAchse& achse) const;
    void Linien(TDC& dc, const TRect& plot, const TAchse& achse) const;
    void Torte(TDC& dc, const TRect& plot) const;

    TRect Rechteck;
    TBerichtDiagrammDaten Daten;
    TBerichtDiagrammStil Stil;
    int Art;
};
