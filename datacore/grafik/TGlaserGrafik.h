#pragma once
// The Glaser diagram of a section, drawn over its cross-section: vapour pressure and
// saturation vapour pressure at every layer boundary with a pressure scale, and the
// temperature curve read off the saturation curve through a temperature scale laid out so
// that a temperature's mark stands where its saturation pressure is plotted.
//
// Entries run from the outside to the inside: 0 the outside air, 1 the outer surface, 2 to
// n + 1 the layer boundaries from the outermost to the innermost, n + 2 the inside air.

#include "gdi/TDC.h"
#include "grafik/TLage.h"

#include <vector>

class TBtGrafikGroessen;

class TGlaserGrafik {
public:
    struct TParams {
        int Anzahl = 0;     // number of whole-degree marks
        int ErsteMarke = 0; // lowest whole degree marked [°C]
        double TMin = 0;    // [°C]
        double TMax = 0;    // [°C]
        double DeltaP = 0;  // last minus first reference pressure, at least 5 in magnitude [Pa]
        int Start = 0;      // position of the first mark [logical units]
        int Spanne = 0;     // length from the lowest to the highest whole degree [logical units]
    };

    TGlaserGrafik() = default;
    TGlaserGrafik(const TGlaserGrafik& o) = default;
    TGlaserGrafik& operator=(const TGlaserGrafik& o) = default;

    void SetTemperatur(double theta) { Temperaturen.push_back(theta); }   // [°C]
    void SetDampfdruck(double p) { Dampfdruecke.push_back(p); }           // [Pa]
    void SetSattDampfdruck(double p) { Saettigungsdruecke.push_back(p); } // [Pa]
    double GetTemperatur(int i) const;                                    // [°C]; 0 outside the entries

    // Saturation vapour pressure [Pa] at theta [°C].
    static double F(double theta);
    static void FlipDoubleArray(std::vector<double>& feld);

    // The top of the pressure scale [Pa] for the highest pressure p [Pa], with its number of
    // divisions and their step [Pa].
    int CalculateMaxY(double p, int* anzahl, int* schritt) const;
    // pA, pB [Pa] drawn at a and b [logical units].
    void CalcTempParameters(TParams& P, const std::vector<double>& temperaturen, double pA, double pB, int a, int b);

    void DrawSkala(TDC& dc, int x0, int x1, int y, int anzahl, int schritt) const;
    void DrawSkalaQuer(TDC& dc, int y0, int y1, int x, int anzahl, int schritt) const;
    void DrawTemperaturSkala(TDC& dc, const std::vector<double>& temperaturen, double pA, double pB, int a, int b, int y);
    void DrawTemperaturSkalaHochkant(TDC& dc, const std::vector<double>& temperaturen, double pA, double pB, int a,
                                     int b, int x);
    // achse: the pressure axis; massstab [logical units per Pa].
    void DrawArray(TDC& dc, const TRect& rahmen, int achse, const std::vector<int>& positionen,
                   const std::vector<double>& werte, double massstab, const TPen& stift, bool hochkant,
                   bool mitEnden) const;
    void DrawLegende(TDC& dc, int x, int y, bool hochkant, bool glaserZeigen, bool temperaturZeigen) const;
    // positionen: the start of every drawn layer in walk order and the end of the last.
    void Draw(TDC& dc, const TRect& rahmen, const std::vector<int>& positionen, bool hochkant, bool aussenZuerst,
              bool glaserZeigen, bool temperaturZeigen);

    std::vector<double> Dampfdruecke;       // [Pa]
    std::vector<double> Saettigungsdruecke; // [Pa]
    std::vector<double> Temperaturen;       // [°C]

    // The drawing settings, set by the cross-section drawing before it calls Draw.
    static TBtGrafikGroessen* spBtGG;

private:
    const TBtGrafikGroessen& Einstellungen() const;
    const TFont& SkalenFont(const TLage& lage) const;
    // The pressure scale from a0 to a1 along, its axis at achse across; the temperature
    // scale with pA, pB [Pa] drawn at a and b along.
    void DruckSkala(TDC& dc, const TLage& lage, int a0, int a1, int achse, int anzahl, int schritt) const;
    void TemperaturSkala(TDC& dc, const TLage& lage, const std::vector<double>& temperaturen, double pA, double pB,
                         int a, int b, int achse);
};
