#pragma once
// TBauteilGlaser: the Glaser sheet of one section of a component type, the moisture proof
// of DIN 4108-3 as two diagrams of the vapour pressure and the saturation vapour pressure
// over the equivalent air-layer thickness s_d (left the thaw period, right the evaporation
// period), with a heading row, a result row with the amounts and, on request, the case
// line and the formula block. It only draws: every figure comes from the section's
// moisture proof. The Glaser window paints it on the screen; the printed component data
// sheets call PaintGlaser, IndexMitReturn and SymIndexMitReturn themselves.
//
// Drawing is in logical units that stand for screen pixels; computed positions are
// truncated toward zero. ux and uy in the comments are EinheitX and EinheitY.

#include "gdi/TDC.h"

#include <array>
#include <string>
#include <vector>

class TBtGrafikGroessen;
class TBtTextGroessen;
class TEinfachBauteil;
class TRBauteil;
class TSchicht;
class TUnterlegungsGroessen;

class TBauteilGlaser
{
public:
    // The settings stay the caller's; they serve the axis texts and the formula block.
    TBauteilGlaser(TBtGrafikGroessen* grafikGroessen, TBtTextGroessen* textGroessen,
                   TUnterlegungsGroessen* unterlegungsGroessen);
    ~TBauteilGlaser();
    TBauteilGlaser(const TBauteilGlaser&) = delete;
    TBauteilGlaser& operator=(const TBauteilGlaser&) = delete;

    // The whole sheet of the section numbered bereichNummer into rect. The three settings
    // given here serve the sheet itself (heading and case fonts, curve pens, legend font,
    // cell shading). umgekehrt not 0 numbers the layers from the outside; formeln not 0
    // reserves room below the sheet for the case line and the formula block.
    void PaintGlaser(TDC& dc, TRect& rect, TRBauteil* bauteil, int bereichNummer, const char* projektName,
                     TBtGrafikGroessen* grafikGroessen, TBtTextGroessen* textGroessen,
                     TUnterlegungsGroessen* unterlegungsGroessen, int umgekehrt, int formeln);

    // Both diagram rectangles in the area, outlined with the current pen.
    void GrafikRect(TDC& dc, TRect& bereich, TRect& diagramm1, TRect& diagramm2, TSize& nichtBenutzt);
    // AnzahlTeilstriche and Teilung for the total s_d [m]; no divisions when it is not a
    // positive finite number.
    void Skalierung(double sd);
    // The anzahl + 1 s_d ticks of both diagrams, drawn and kept in ticks1 and ticks2.
    void xEinteilung(TDC& dc, int anzahl, double teilung, double massstab, TRect& diagramm1, TRect& diagramm2,
                     int& links1, int& links2, std::vector<int>& ticks1, std::vector<int>& ticks2);
    // The s_d numbers of both diagrams, the two "[m]" and the pressure numbers.
    void AchsenBeschriftung(TDC& dc, TRect& diagramm1, int anzahl, double teilung, TSize& ausdehnung);
    void yAxis(TDC& dc, TRect& diagramm1, TRect& textRechteck, TSize& ausdehnung);
    void xAxis(TDC& dc, TRect& diagramm1, TRect& diagramm2, TSize& ausdehnung);
    void Ueberschrift(TDC& dc, TRect& diagramm1, TRect& diagramm2);
    void Legende(TDC& dc, TRect& nichtBenutzt, TRect& diagramm1, TSize& nichtBenutzt2,
                 TBtGrafikGroessen* grafikGroessen);
    // One condensation mark: an arrow pointing down onto the plane at x.
    void TaupunkteMarkieren(TDC& dc, int x, int y, int schaft, int anstieg);

    // Text at (x, y) in the formula font with the index in the formula index font behind
    // it, lowered (tief 1) or raised; drawn only when zeichnen is not 0. Returns where the
    // next piece starts: x + both widths + 5.
    int IndexMitReturn(TDC& dc, int x, int y, const char* text, const char* index, int tief, int zeichnen);
    // The same with the text in the formula symbol font.
    int SymIndexMitReturn(TDC& dc, int x, int y, const char* text, const char* index, int tief, int zeichnen);

    // The formula block (periode 1 thaw, 2 evaporation) and its fractions. Kind 0 is the
    // inner flux, 1 the outer flux, 2 the flux between two planes (thaw) or the additional
    // flux (evaporation). The fractions return the x behind them, the figure fractions 0;
    // the pieces return the width they take and only measure when zeichnen is 0.
    void FormelDiffusion(TDC& dc, TRect box, int periode, int fall);
    int FormelTaupunkt(TDC& dc, int x, int y, TSize zeichen, int fall, int art, int nichtBenutzt);
    int FormelVerdunstung(TDC& dc, int x, int y, TSize zeichen, int fall, int art);
    int CalcTaupunkt(TDC& dc, int x, int y, TSize zeichen, int fall, int art, int nichtBenutzt);
    int CalcVerdunstung(TDC& dc, int x, int y, TSize zeichen, int fall, int art);
    int FormelTaupunktZaehler(TDC& dc, int x, int y, int fall, int art, int zeichnen);
    int FormelTaupunktNenner(TDC& dc, int x, int y, int art, int zeichnen);
    int FormelVerdunstungZaehler(TDC& dc, int x, int y, int art, int zeichnen);
    int FormelVerdunstungNenner(TDC& dc, int x, int y, int fall, int art, int zeichnen);
    int CalcTaupunktZaehler(TDC& dc, int x, int y, int fall, int art, int zeichnen);
    int CalcTaupunktNenner(TDC& dc, int x, int y, int fall, int art, int zeichnen);
    int CalcVerdunstungZaehler(TDC& dc, int x, int y, int fall, int art, int zeichnen);
    int CalcVerdunstungNenner(TDC& dc, int x, int y, int fall, int art, int zeichnen);

    // --- what one paint leaves, for the tests and the printed sheets ---
    TEinfachBauteil* Bereich = nullptr; // the section painted last (not owned)
    TBtGrafikGroessen* GrafikGroessen;
    TBtTextGroessen* TextGroessen;
    TUnterlegungsGroessen* UnterlegungsGroessen;
    LOGFONT SenkrechtLogFont;
    LOGFONT BeschriftungLogFont;
    TFont SenkrechtFont;        // the x-axis numbers, turned by 90 degrees
    TFont BeschriftungFont;     // layer numbers, "[m]", "[Pa]", "p" and the pressure numbers
    TRect Diagramm1, Diagramm2; // thaw and evaporation period
    double DiagrammBreite = 0;  // [logical units]
    double DiagrammHoehe = 0;   // [logical units]
    TSize TextGroesse;
    TRect TextRechteck;
    int AnzahlTeilstriche = 0;
    double Teilung = 0;             // s_d division [m]
    int EinheitX = 0, EinheitY = 0; // 1 % of the first diagram's width and height [logical units]
    double MassstabX = 0;           // [logical units per m of s_d]

    // The positions later steps draw at, each as long as its count needs.
    std::vector<int> Grenzen1, Grenzen2;         // x of the layer boundaries 0..n
    std::vector<int> Teilstriche1, Teilstriche2; // x of the s_d ticks 0..AnzahlTeilstriche
    std::vector<int> DruckY;                     // y of pressure tick i at index i, from 1
    int DruckStufen = 0;                         // labelled pressure steps
    int DruckStufenRest = 0;                     // [Pa]
    int DruckOben = 0;                           // pressure at the top edge [Pa]
    int DruckStriche = 0;                        // pressure ticks
    int DruckStricheRest = 0;                    // [Pa]
    struct TMarke
    {
        int x = 0, y = 0, Schaft = 0, Anstieg = 0;
    } LetzteMarke; // the condensation mark drawn last

    // The state of one paint that the formula block reads.
    int FormelHoehe = 0;                     // room below the sheet for the formula block: 0, 200 or 300
    int DruckTeilung = 0;                    // pressure tick distance: 100, 500 or 1000 [Pa]
    double GesamtSd = 0;                     // [m]
    std::array<double, 22> FormelWerte{};    // pressures [Pa] and resistances 1.5 s_d [10^6 m2 h Pa/kg]
    std::array<std::string, 20> FormelTexte; // the figures of the amount lines, whole
    int AnzahlSchichten = 0;                 // layers counted for the sheet
    int Extrapunkte = 0;                     // extra points of the evaporation curve
    // The evaporation-period vapour curve: pressure [Pa] and s_d to the outside [m].
    std::vector<std::pair<double, double>> Verdunstungskurve;

private:
    // Boundary k of the counted layers: layer k, or the outer-boundary record at k = n.
    const TSchicht& Grenze(int k) const;
    void FormelWerteFuellen();
    void FormelTexteFuellen(const TRBauteil& bauteil);
    void Schichtnummern(TDC& dc, const std::vector<int>& grenzen, const TRect& diagramm, int umgekehrt);
    // The pieces of a fraction term: a figure "%4.0lf" with an empty index.
    int Druck(TDC& dc, int x, int y, double wert, int zeichnen);
    int Widerstand(TDC& dc, int x, int y, double wert, int zeichnen);
    std::vector<const TSchicht*> Schichten; // the counted layers of the paint
    int Zusatz() const;
};
