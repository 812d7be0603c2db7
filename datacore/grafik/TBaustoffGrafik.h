#pragma once
// The material hatches of the cross-section drawings: one object per drawn layer fills the
// layer's rectangle with the pattern of its material kind, lying (layers stacked from top to
// bottom) or upright (Hochkant: layers side by side), and draws the layer's two boundary
// lines. Coordinates are logical units of the context drawn on; patterns may run past the
// rectangle, the cross-section drawing limits them.

#include "gdi/TDC.h"
#include "win/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

class TBaustoffGrafik {
public:
    TBaustoffGrafik() = default;
    explicit TBaustoffGrafik(int dicke);
    TBaustoffGrafik(const TBaustoffGrafik& o) = default;
    virtual ~TBaustoffGrafik() = default;

    // The rectangle argument is not read; rectangle and switches come from the object.
    // modul holds the tile of the fill hatch; direkt: the context is the target itself, so
    // clip rectangles are converted to device units.
    virtual void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) = 0;
    virtual void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) = 0;
    // The layer's two boundary lines, black, breite [logical units] wide when above 1.
    virtual void DrawBegrenzung(TDC& dc, int breite, bool hochkant) const;

    // Copies the base fields only.
    TBaustoffGrafik& operator=(const TBaustoffGrafik& o);
    bool operator==(const TBaustoffGrafik& o) const { return Dicke == o.Dicke; }

    // Drawn size [logical units]: the fixed size, else Groesse but at least 3.
    int CalcGrafikSize() const;
    void SetPosition(int x, int y, int h, int w);

    int Breite() const { return Rechts - Links; } // W [logical units]
    int Hoehe() const { return Unten - Oben; }    // H [logical units]

    std::string Name;       // material name, Windows-1252
    int Dicke = 0;          // layer thickness [mm]
    int Groesse = 0;        // drawn thickness [logical units]
    int Oben = 0;           // [logical units]
    int Unten = 0;          // [logical units]
    int Links = 0;          // [logical units]
    int Rechts = 0;         // [logical units]
    int Reservewert1 = 0;   // copied, not consulted
    int Reservewert2 = 0;   // copied, not consulted
    bool Reserveflag = false; // copied, not consulted
    int Bahn = 0;           // 1 for the two sheet hatches
    bool FesteGroesse = false;
    int Festwert = 0;       // the fixed drawn size [logical units]

    // Draw the dashes of the protective sheet shifted by one segment; the cross-section
    // drawing resets and flips it.
    static bool bSchutzbahnVersetzen;

    // The random hatches reseed from the clock in seconds; a start value set here is used
    // instead (tests), none goes back to the clock.
    static void SetZufallsstart(std::optional<unsigned> start);

protected:
    static void ZufallNeuStarten();
    static int Zufall31(); // 0 to 2^31 - 1
    static int Zufall15(); // 0 to 2^15 - 1
    // r mod m with a fresh number, 0 without drawing one when m is not positive.
    static int ZufallModulo(int m);

    // A black solid pen of width 1 for the line patterns.
    static TPen SchwarzerStift() { return TPen(TColor::Black, 1, PS_SOLID); }
};

class TDefaultGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
};

class TLuftschichtGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
};

// Wood along the grain: wavy lines with a random frequency and phase per line.
class THolzLaengsGrafik : public TBaustoffGrafik {
public:
    struct Parameters {
        double Abstand;  // spacing of the grain lines [logical units]
        double Frequenz; // [1/logical unit]
        double Phase;    // [rad]
    };
    struct RandomValues {
        double Frequenz; // [1/logical unit]
        double Phase;    // [rad]
        double Position; // of the line across the grain [logical units]
    };

    THolzLaengsGrafik() : THolzLaengsGrafik(0) {}
    explicit THolzLaengsGrafik(int dicke);
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;

    // The number of lines for a layer of this length across the grain and extent along it.
    int CalcParameters(int laenge, int ausdehnung, Parameters& p) const;
    void CalcRandomNumberArrays(unsigned anzahl);
    void CalcRandomArguments(int i, int start, const Parameters& p, RandomValues& v) const;

    std::vector<double> Frequenzabweichung;
    std::vector<double> Phasenabweichung;
    std::vector<double> Zusatzwerte;
    std::vector<int> Vorzeichen;
    bool ZufallBerechnet = false;

private:
    void Linien(TDC& dc, bool hochkant);
};

// Sand: random grains, some filled.
class TSandGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void CalcRandomNumberArrays(unsigned anzahl);

    std::vector<int> KornX, KornY, KornBreite, KornHoehe, KornGefuellt; // [logical units]; filled 0 or 1
    bool ZufallBerechnet = false;

private:
    void Koerner(TDC& dc, bool hochkant);
};

// Loose fill: a pebble tile in rows (lying) or columns (upright) with random shifts.
class TSchuettungGrafik : public TBaustoffGrafik {
public:
    TSchuettungGrafik() : TSchuettungGrafik(0) {}
    explicit TSchuettungGrafik(int dicke);
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;

    std::vector<int> Versatz; // [logical units]
    bool ZufallBerechnet = false;
    int KachelBreite = 16; // [logical units]
    int KachelHoehe = 8;   // [logical units]

private:
    void Kacheln(TDC& dc, bool hochkant);
    void VersatzBerechnen(unsigned anzahl, int modul);
};

// Protective sheet: black dashes.
class TSchutzbahnGrafik : public TBaustoffGrafik {
public:
    TSchutzbahnGrafik() : TSchutzbahnGrafik(0) {}
    explicit TSchutzbahnGrafik(int dicke);
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;

    int Segmentlaenge = 24; // [logical units]
};

// Sealing sheet: a black band.
class TDaemmschichtGrafik : public TBaustoffGrafik {
public:
    TDaemmschichtGrafik() : TDaemmschichtGrafik(0) {}
    explicit TDaemmschichtGrafik(int dicke);
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;

    int Segmentlaenge = 24; // [logical units]; not read
};

// The diagonal line families at 45 degrees, 10 apart.
class TDiagonalGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;

protected:
    // Line k of the walk is dashed.
    virtual bool Gestrichelt(int k) const = 0;
    virtual int Schritt(int k) const { return 10; }
    // The step comes before the line (plaster) or after it (the others).
    virtual bool SchrittZuerst() const { return false; }

private:
    void Linien(TDC& dc, bool hochkant);
};

class TBetonGrafik : public TDiagonalGrafik {
public:
    using TDiagonalGrafik::TDiagonalGrafik;
protected:
    bool Gestrichelt(int k) const override { return k % 2 == 0; }
};

class TUnbewehrterBetonGrafik : public TDiagonalGrafik {
public:
    using TDiagonalGrafik::TDiagonalGrafik;
protected:
    bool Gestrichelt(int) const override { return true; }
};

class TMauerwerkGrafik : public TDiagonalGrafik {
public:
    using TDiagonalGrafik::TDiagonalGrafik;
protected:
    bool Gestrichelt(int) const override { return false; }
};

// Plaster: diagonals in groups of three.
class TPutzGrafik : public TDiagonalGrafik {
public:
    using TDiagonalGrafik::TDiagonalGrafik;
protected:
    bool Gestrichelt(int) const override { return false; }
    int Schritt(int k) const override { return k % 3 == 0 ? 40 : 10; }
    bool SchrittZuerst() const override { return true; }
};

// Precast concrete: a grid 7 apart.
class TBetonfertigteilGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;

private:
    void Gitter(TDC& dc, bool hochkant);
};

// Dotted plaster: random black dots, new at every drawing.
class TPutzGrafik2 : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawBoth(TDC& dc);
};

// Soft insulation: the loops of the insulation symbol.
class TDaemmstoffGrafik : public TBaustoffGrafik {
public:
    TDaemmstoffGrafik() : TDaemmstoffGrafik(0) {}
    explicit TDaemmstoffGrafik(int dicke);
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
};

// Rigid insulation: a honeycomb of hexagons.
class THDaemmstoffGrafik : public TBaustoffGrafik {
public:
    THDaemmstoffGrafik() : THDaemmstoffGrafik(0) {}
    explicit THDaemmstoffGrafik(int dicke);
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) override;
    void DoDraw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt);
};
