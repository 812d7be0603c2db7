#pragma once
// TBauteilTempWindow: the MDI child that shows the winter temperature profile through the
// layers of one section: each layer a band as wide as its thickness, the layer numbers
// above the bands, the line from the inside air through every boundary temperature to the
// outside air, the scales of both axes, "Innen", "Außen", the axis captions and two arrows.
// It draws what the section's temperature computation stored, read afresh at every paint;
// the same Paint serves the screen and the printed page. It prints, sets up the printer and
// previews through dewpoint/print; without a printer from the opener the first of these
// commands makes one, which the window keeps and releases with itself.

#include "dewpoint/glaser/TBauteilGlaserWindow.h"

#include "owl/TMDI.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TBtGrafikGroessen;
class TBtTextGroessen;
class TEinfachBauteil;
class TKlima;
class TPrinter;
class TRBauteil;
class TTemperatur;

class TBauteilTempWindow : public TMDIChild
{
public:
    // Everything given stays the opener's; projektName is copied (a blank for a component
    // type of the library). druckAktiv is the opener's print-in-progress flag.
    TBauteilTempWindow(TMDIClient& parent, const char* title, TPrinter* printer, int* druckAktiv,
                       const char* projektName, TRBauteil* bauteil, int bereichNummer, TKlima* klima,
                       TTemperatur* temperatur, TDiagrammFensterliste fensterliste, TBtGrafikGroessen* grafikGroessen,
                       TBtTextGroessen* textGroessen);
    ~TBauteilTempWindow() override;

    void SetupWindow() override;
    bool CanClose() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // AnzahlTeilstriche and Teilung for a total thickness [mm]; no divisions when it is not
    // a positive finite number.
    void Skalierung(double dicke);
    void Ueberschrift(TDC& dc, TRect& diagramm);
    void yAxisBeschriftung(TDC& dc, TRect& diagramm);
    void PaintArrow_y(TDC& dc, TRect& diagramm);
    void xAxisBeschriftung(TDC& dc, TRect& diagramm);
    void PaintArrow_x(TDC& dc, TRect& diagramm);

    void EvSize(UINT sizeType, TSize& size);
    void CmFilePrint();
    void CmFilePrintSetup();
    void CmFilePrintPreview();

    // The opener's printer, else the one the window made; nullptr before a print command.
    TPrinter* Drucker() const { return DruckerVomOeffner; }
    const std::string& ProjektName() const { return Projektname; }

    // --- what one paint leaves, for the print-out and the tests ---
    int Druckausgabe = 0; // 1 while a print-out paints the window
    int* DruckAktiv;      // the opener's flag (not owned)
    TEinfachBauteil* Bereich = nullptr;
    int AnzahlSchichten = 0;
    TSize TextGroesse;
    TRect TextRechteck;
    TRect Diagramm;
    int AnzahlTeilstriche = 0;
    double Teilung = 0;                 // thickness step [mm]
    double MassstabX = 0;               // [logical units per mm]
    double MassstabY = 0;               // [logical units per K]
    std::array<int, 5> Pfeil{};         // anchor x, y, shaft length and the two barb offsets of the last arrow
    std::vector<double> Baender;        // x of the layer boundaries 0..n [logical units]
    std::vector<int> Dickenstriche;     // x of the thickness ticks [logical units]
    std::vector<int> Temperaturstriche; // y of the temperature levels k = 0..span [logical units]

private:
    int BereichNummer;
    TRBauteil* Bauteil;             // not owned
    [[maybe_unused]] TKlima* Klima; // kept, not used for drawing
    TTemperatur* Temperatur;        // not owned
    TPrinter* DruckerHolen();
    TPrinter* DruckerVomOeffner; // the opener's (not owned) or EigenerDrucker
    std::unique_ptr<TPrinter> EigenerDrucker;
    TDiagrammFensterliste Fensterliste;
    std::string Projektname; // whole; the heading box clips it
    TBtGrafikGroessen* GrafikGroessen;
    TBtTextGroessen* TextGroessen;

    DECLARE_RESPONSE_TABLE(TBauteilTempWindow);
};
