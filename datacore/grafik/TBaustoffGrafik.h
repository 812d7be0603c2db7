#pragma once
// TBaustoffGrafik and its hatches (TDefaultGrafik, TLuftschichtGrafik, THolzLaengsGrafik,
// TSandGrafik, TSchuettungGrafik, TSchutzbahnGrafik, TDaemmschichtGrafik, TDiagonalGrafik,
// TBetonGrafik, TUnbewehrterBetonGrafik, TMauerwerkGrafik, TPutzGrafik,
// TBetonfertigteilGrafik, TPutzGrafik2, TDaemmstoffGrafik, THDaemmstoffGrafik) and the hatch
// class numbers TSchraffurKlasse: the material hatches of the cross-section drawings. One
// object per drawn layer fills the layer's rectangle with the pattern of its material kind,
// lying (layers stacked from top to bottom) or upright (Hochkant: layers side by side), and
// draws the layer's two boundary lines. Each pattern is written once for both forms (TLage).
// Coordinates are logical units of the context drawn on; patterns may run past the
// rectangle, the cross-section drawing limits them.

#include "gdi/TDC.h"
#include "grafik/TLage.h"
#include "win/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

// The hatch class numbers that the cross-section drawing creates its hatches by; every
// number not named here draws the boundary lines only.
enum TSchraffurKlasse : int {
    KlassePutz = 1,
    KlasseBeton = 4,
    KlasseDaemmstoff = 5,
    KlasseHolzLaengs = 6,
    KlasseDaemmschicht = 7,
    KlasseLuftschicht = 9,
    KlasseMauerwerk = 13,
    KlasseUnbewehrterBeton = 14,
    KlasseBetonfertigteil = 15,
    KlassePutz2 = 16,
    KlasseHDaemmstoff = 17,
    KlasseSchutzbahn = 18,
    KlasseOhne = 19
};

class TBaustoffGrafik {
public:
    TBaustoffGrafik() = default;
    explicit TBaustoffGrafik(int dicke);
    TBaustoffGrafik(const TBaustoffGrafik& o) = default;
    virtual ~TBaustoffGrafik() = default;

    // The lying and the upright form. The rectangle and the module are not read; rectangle
    // and switches come from the object. direkt: the context is the target itself, so clip
    // rectangles are converted to device units.
    void Draw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) { Zeichnen(dc, TLage(false), direkt); }
    void DrawHochkant(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt) { Zeichnen(dc, TLage(true), direkt); }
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

    // The random hatches reseed before each set of values from one fixed start value, so that
    // a page drawn again (on screen, in the preview, on every print) shows the same lines; a
    // start value set here is used instead (tests), none goes back to the fixed one.
    static void SetZufallsstart(std::optional<unsigned> start);

protected:
    // The pattern in the form given, with its boundary lines.
    virtual void Zeichnen(TDC& dc, const TLage& lage, bool direkt) = 0;
    // The layer's rectangle, along and across.
    TSpanne Laengs(const TLage& lage) const { return lage.Laengs(TRect(Links, Oben, Rechts, Unten)); }
    TSpanne Quer(const TLage& lage) const { return lage.Quer(TRect(Links, Oben, Rechts, Unten)); }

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
protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

class TLuftschichtGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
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

    // The number of lines for a layer of this length across the grain and extent along it.
    int CalcParameters(int laenge, int ausdehnung, Parameters& p) const;
    void CalcRandomNumberArrays(unsigned anzahl);
    void CalcRandomArguments(int i, int start, const Parameters& p, RandomValues& v) const;

    std::vector<double> Frequenzabweichung;
    std::vector<double> Phasenabweichung;
    std::vector<double> Zusatzwerte;
    std::vector<int> Vorzeichen;
    bool ZufallBerechnet = false;

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// Sand: random grains, some filled.
class TSandGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void CalcRandomNumberArrays(unsigned anzahl);

    std::vector<int> KornX, KornY, KornBreite, KornHoehe, KornGefuellt; // [logical units]; filled 0 or 1
    bool ZufallBerechnet = false;

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// Loose fill: a pebble tile in rows (lying) or columns (upright) with random shifts.
class TSchuettungGrafik : public TBaustoffGrafik {
public:
    TSchuettungGrafik() : TSchuettungGrafik(0) {}
    explicit TSchuettungGrafik(int dicke);

    std::vector<int> Versatz; // [logical units]
    bool ZufallBerechnet = false;
    int KachelBreite = 16; // [logical units]
    int KachelHoehe = 8;   // [logical units]

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;

private:
    void VersatzBerechnen(unsigned anzahl, int modul);
};

// Protective sheet: black dashes.
class TSchutzbahnGrafik : public TBaustoffGrafik {
public:
    TSchutzbahnGrafik() : TSchutzbahnGrafik(0) {}
    explicit TSchutzbahnGrafik(int dicke);

    int Segmentlaenge = 24; // [logical units]

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// Sealing sheet: a black band, the same picture in both forms.
class TDaemmschichtGrafik : public TBaustoffGrafik {
public:
    TDaemmschichtGrafik() : TDaemmschichtGrafik(0) {}
    explicit TDaemmschichtGrafik(int dicke);

    int Segmentlaenge = 24; // [logical units]; not read

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// The diagonal line families at 45 degrees, 10 apart.
class TDiagonalGrafik : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
    // Line k of the walk is dashed.
    virtual bool Gestrichelt(int k) const = 0;
    virtual int Schritt(int k) const { return 10; }
    // The step comes before the line (plaster) or after it (the others).
    virtual bool SchrittZuerst() const { return false; }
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

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// Dotted plaster: random black dots, new at every drawing.
class TPutzGrafik2 : public TBaustoffGrafik {
public:
    using TBaustoffGrafik::TBaustoffGrafik;
    void DrawBoth(TDC& dc);

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// Soft insulation: the loops of the insulation symbol.
class TDaemmstoffGrafik : public TBaustoffGrafik {
public:
    TDaemmstoffGrafik() : TDaemmstoffGrafik(0) {}
    explicit TDaemmstoffGrafik(int dicke);

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};

// Rigid insulation: a honeycomb of hexagons.
class THDaemmstoffGrafik : public TBaustoffGrafik {
public:
    THDaemmstoffGrafik() : THDaemmstoffGrafik(0) {}
    explicit THDaemmstoffGrafik(int dicke);
    void DoDraw(TDC& dc, TRect rechteck, HINSTANCE modul, bool direkt);

protected:
    void Zeichnen(TDC& dc, const TLage& lage, bool direkt) override;
};
