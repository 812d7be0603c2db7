#pragma once
// The cross-section drawing of one section: its layers to scale with their material
// hatches, the temperatures at the layer boundaries, the dimension line with the layer
// thicknesses, the layer numbers and material names, and the Glaser diagram over the same
// layers. Lying: layers stacked from top to bottom; upright (Hochkant): side by side from
// left to right; inside or outside first. Coordinates are logical units of the context
// given to PrepareDraw.

#include "grafik/TBaustoffGrafik.h"
#include "gdi/TDC.h"
#include "grafik/TGlaserGrafik.h"
#include "win/WinTypes.h"

#include <memory>
#include <optional>
#include <vector>

class TBtGrafikGroessen;
class TBtSeitenGroessen;
class TEinfachBauteil;
class TRBauteil;

class TBauteilGrafik {
public:
    TBauteilGrafik() = default;
    // The drawing of a section for the climate of its component type; whoever shows the
    // section builds it again after the section or the climate changed.
    TBauteilGrafik(const TEinfachBauteil& bereich, const TRBauteil& bauteil);
    // A copy has no hatches and no climate values until it is initialised again.
    TBauteilGrafik(const TBauteilGrafik& o);
    TBauteilGrafik& operator=(const TBauteilGrafik&) = delete;
    ~TBauteilGrafik() = default;

    bool operator==(const TBauteilGrafik&) const { return true; }

    void SetPosition(int x, int y);
    // The climate of the thaw period of the component type.
    void SetBauteilKlimaDaten(const TRBauteil& bauteil);
    // Builds the hatches and the Glaser diagram from the section; the object must be empty.
    void Init(const TEinfachBauteil* bauteil);
    void Close();

    // The hatch class number (TSchraffurKlasse) of a material's hatch code (TSchichtgrafik).
    static int SetBaustoffGrafikKlasse(int schichtgrafik);
    // A new hatch object of that class number with the thickness [mm].
    static std::unique_ptr<TBaustoffGrafik> NeueSchraffur(int klasse, int dicke);

    int GetTotalActSize() const; // [mm]
    double ScaleSize(int gesamt) const; // [logical units per mm]

    // The whole picture. rechteck: the area the caller paints; direkt: draw on dc itself,
    // else through an off-screen image; ohneGlaser: no pressure curves whatever the page says.
    void PrepareDraw(TDC& dc, const TRect& rechteck, HINSTANCE modul, bool hochkant, bool aussenZuerst, bool direkt,
                     TBtGrafikGroessen* grafikGroessen, TBtSeitenGroessen* seitenGroessen, bool ohneGlaser);
    // Back to the clip the caller had when the drawing began (none: the whole device).
    void ResetClipping(TDC& dc) const;
    // Clip to (l, t, r + 1, b + 1) within the caller's clip; 0 error, 1 empty, 2 simple, 3 complex.
    int DoClipping(TDC& dc, int l, int t, int r, int b, bool toDevice) const;

    // Labels (TBauteilGrafikBeschriftung.cpp). o: offset from hatch to dc coordinates.
    void DrawSkala(TDC& dc, const TRect& rahmen, int gesamt, bool direkt, bool hochkant);
    void y_PositionBestimmen(TDC& dc, int gesamt, int o, bool hochkant);
    void yPosBeschriftungBestimmen(int oben, int unten, int o, int hoehe);
    void Achse(TDC& dc, TPoint p1, TPoint p2, int o, bool hochkant);
    void Numerierung(TDC& dc, TPoint p, int o, bool mitEnden);
    void Beschriftung(TDC& dc, TPoint q, int unten, int o, bool hochkant);
    void Bemassung(TDC& dc, TPoint p, int o, bool hochkant);
    void DrawTextWithCircle(TDC& dc, int x, int y, const char* text);
    void CalcObTemperaturZeichnen(std::vector<int>& flags) const;
    void DrawTemperaturRectangle(TDC& dc, const char* text, int x, int y, const TPen& stift);
    void DrawTemperatur(TDC& dc, int ox, int oy);
    void DrawTemperaturHochkant(TDC& dc, int ox, int oy);

    bool Reserveschalter = true;
    bool GlasergrafikZeigen = true;
    bool TemperaturgrafikZeigen = true;
    int UrsprungX = 20; // start of the layer stack [logical units]
    int UrsprungY = 50; // [logical units]
    std::vector<std::unique_ptr<TBaustoffGrafik>> Schraffuren; // one per layer, in the section's order
    bool HatGlaserGrafik = false;
    int Textgroesse = 14; // label step [logical units]
    std::vector<int> Beschriftungspositionen; // number labels along the stacking direction [logical units]
    std::vector<int> Zeilenpositionen;        // y of the material-name rows [logical units]
    double ThetaInnen = 0;  // inside air, thaw period [°C]
    double ThetaAussen = 0; // outside air, thaw period [°C]
    double PSattInnen = 0;  // [Pa]
    double PSattAussen = 0; // [Pa]
    double PInnen = 0;      // inside vapour pressure [Pa]
    double PAussen = 0;     // outside vapour pressure [Pa]
    int PosX = 0;           // of the drawing on the page [logical units]
    int PosY = 0;           // [logical units]
    int Grundgroesse = 270; // [logical units]
    int Breite = 270;       // width of lying layers [logical units]
    int Hoehe = 220;        // height of upright layers; minus 80 the length of the thickness sum [logical units]
    bool AussenZuerst = false;
    std::unique_ptr<TGlaserGrafik> GlaserGrafik;

    // Set at the start of every PrepareDraw: the drawing and the page settings.
    static TBtGrafikGroessen* spBtGG;
    static TBtSeitenGroessen* spBtSG;

private:
    // The hatches in walk order: the section's order, reversed with AussenZuerst.
    std::vector<TBaustoffGrafik*> Walk() const;
    const TBtGrafikGroessen& Einstellungen() const;

    std::optional<TRegion> AufruferClip; // the caller's clip while a drawing runs [device units]
};
