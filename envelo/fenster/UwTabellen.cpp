#include "fenster/UwTabellen.h"

#include "toolbelt/Numerik.h"

#include <cmath>
#include <limits>

// The tables of DIN EN ISO 10077-1:2006-12 and :2000, annex F, are generated here, with
// these assumptions:
//  - the standard window of 1.23 m x 1.48 m; frame shares 30 % and 20 % of its area;
//  - A_g = (1 - share) A, A_f = share A, and l_g the perimeter of the glazing that a frame
//    of uniform width leaves (4.543 m at 30 %, 4.853 m at 20 %); the 2000 edition's table
//    at 20 % takes l_g = 3.65 m, the length that gives every printed row of it;
//  - psi_g of annex E of the same edition, by the frame the column stands for: wood or
//    plastic up to U_f 2.0, metal with thermal break from 2.2 to 3.8, metal without thermal
//    break at 7.0; uncoated glazing from U_g 2.0 up, low-emissivity coated below; single
//    glazing has no spacer (psi_g 0);
//  - one decimal, halves away from zero.
// The cells the standard prints are set over the generated ones (kGedruckt); where the two
// differ by more than the rounding, docs/decisions.md names the cell.

namespace {

constexpr double Nichts = std::numeric_limits<double>::quiet_NaN();
constexpr double FensterBreite = 1.23, FensterHoehe = 1.48;     // [m]
constexpr double FensterFlaeche = FensterBreite * FensterHoehe; // [m2]
constexpr double Glasrand2000Bei20 = 3.65;                      // [m]
constexpr double BeschichtetUnter = 2.0;                        // U_g [W/(m2 K)]

// psi_g [W/(m K)] of annex E: [frame 0 wood/plastic, 1 metal with break, 2 metal without][uncoated, coated]
constexpr double Psi2006Normal[3][2] = {{0.06, 0.08}, {0.08, 0.11}, {0.02, 0.05}};
constexpr double Psi2006Verbessert[3][2] = {{0.05, 0.06}, {0.06, 0.08}, {0.01, 0.04}};
constexpr double Psi2000[3][2] = {{0.04, 0.06}, {0.06, 0.08}, {0.00, 0.02}};

int RahmenDerSpalte(double u_f) { return u_f >= 7.0 ? 2 : u_f > 2.05 ? 1 : 0; }

double Psi(const double (&tabelle)[3][2], double u_g, double u_f)
{
    return tabelle[RahmenDerSpalte(u_f)][u_g < BeschichtetUnter ? 1 : 0];
}

double Gerundet(double wert) { return qvr_round(wert, 1); }

// Printed rows: the table, its frame share (0 30 %, 1 20 %), spacer, row and the values.
struct TGedruckt
{
    enum TTabelle {
        T2006,
        T2006Einfach,
        T2000Zweifach,
        T2000Dreifach,
        T2000Einfach,
        T2004Zweifach,
        T2004Dreifach,
        T2004Einfach,
        T1998
    } Tabelle;
    int Anteil, Abstandhalter, Zeile;
    double Werte[13];
};

// DIN EN ISO 10077-1:2006-12 annex F, tables F.1 to F.4 (30 % and 20 %, ordinary and improved spacer);
// DIN EN ISO 10077-1:2000 annex F; DIN V 4108-4:2004-07 table 8; DIN 4108-4:1998 table 2.
constexpr TGedruckt kGedruckt[] = {
    {TGedruckt::T2006, 0, 0, 0, {2.7, 2.8, 2.8, 2.9, 2.9, 3.0, 3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 4.5}},
    {TGedruckt::T2006, 0, 0, 7, {2.2, 2.3, 2.3, 2.4, 2.4, 2.5, 2.6, 2.7, 2.6, 2.9, 3.0, 3.2, 4.0}},
    {TGedruckt::T2006, 0, 0, 28, {0.8, 0.8, 0.9, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.8, 2.6}},
    {TGedruckt::T2006, 1, 0, 0, {3.0, 3.0, 3.0, 3.1, 3.1, 3.2, 3.2, 3.3, 3.4, 3.5, 3.5, 3.6, 4.1}},
    {TGedruckt::T2006, 1, 0, 28, {0.8, 0.8, 0.9, 0.9, 0.9, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.9}},
    {TGedruckt::T2006, 0, 1, 0, {2.7, 2.7, 2.8, 2.9, 2.9, 3.0, 3.0, 3.1, 3.2, 3.4, 3.5, 3.6, 4.4}},
    {TGedruckt::T2006, 0, 1, 28, {0.7, 0.8, 0.9, 0.9, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4, 1.6, 1.7, 2.5}},
    {TGedruckt::T2006, 1, 1, 0, {2.9, 3.0, 3.0, 3.1, 3.1, 3.1, 3.2, 3.2, 3.3, 3.4, 3.5, 3.6, 4.1}},
    {TGedruckt::T2006, 1, 1, 28, {0.7, 0.8, 0.8, 0.8, 0.9, 0.9, 1.0, 1.1, 1.1, 1.2, 1.3, 1.4, 1.9}},
    {TGedruckt::T2006Einfach, 0, 0, 0, {4.2, 4.3, 4.3, 4.4, 4.5, 4.5, 4.6, 4.6, 4.8, 4.9, 5.0, 5.1, 6.1}},
    {TGedruckt::T2006Einfach, 0, 1, 0, {4.2, 4.3, 4.4, 4.4, 4.5, 4.5, 4.6, 4.7, 4.8, 4.9, 5.0, 5.1, 6.1}},
    {TGedruckt::T2006Einfach, 1, 0, 0, {4.7, 4.8, 4.8, 4.8, 4.9, 4.9, 5.0, 5.0, 5.1, 5.2, 5.2, 5.3, 6.0}},
    {TGedruckt::T2006Einfach, 1, 1, 0, {4.7, 4.8, 4.8, 4.8, 4.9, 4.9, 5.0, 5.0, 5.1, 5.2, 5.2, 5.3, 6.0}},
    {TGedruckt::T2000Einfach, 0, 0, 0, {4.3, 4.4, 4.5, 4.6, 4.8, 4.9, 5.0, 5.1, 6.1}},
    {TGedruckt::T2000Einfach, 1, 0, 0, {4.8, 4.8, 4.9, 5.0, 5.1, 5.2, 5.2, 5.3, 5.9}},
    {TGedruckt::T2000Zweifach, 0, 0, 0, {2.7, 2.8, 2.9, 3.1, 3.2, 3.4, 3.5, 3.6, 4.4}},
    {TGedruckt::T2000Zweifach, 0, 0, 11, {1.2, 1.3, 1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.9}},
    {TGedruckt::T2000Zweifach, 1, 0, 0, {2.9, 3.0, 3.1, 3.2, 3.3, 3.4, 3.4, 3.5, 4.0}},
    {TGedruckt::T2000Dreifach, 0, 0, 0, {2.0, 2.1, 2.2, 2.4, 2.5, 2.7, 2.8, 2.9, 3.7}},
    {TGedruckt::T2000Dreifach, 0, 0, 9, {0.8, 0.9, 1.0, 1.2, 1.3, 1.4, 1.6, 1.7, 2.5}},
    {TGedruckt::T2000Dreifach, 1, 0, 9, {0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.2, 1.3, 1.8}},
    {TGedruckt::T2004Einfach, 0, 0, 0, {4.2, 4.3, 4.3, 4.4, 4.5, 4.6, 4.8, 4.9, 5.0, 5.1, 6.1}},
    {TGedruckt::T2004Zweifach, 0, 0, 0, {2.6, 2.7, 2.8, 2.8, 2.9, 3.1, 3.2, 3.4, 3.5, 3.6, 4.4}},
    {TGedruckt::T2004Zweifach, 0, 0, 23, {1.1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.7, 1.8, 1.9, 2.0, 2.9}},
    {TGedruckt::T2004Dreifach, 0, 0, 0, {1.9, 2.0, 2.1, 2.1, 2.2, 2.4, 2.5, 2.7, 2.8, 2.9, 3.7}},
    {TGedruckt::T2004Dreifach, 0, 0, 18, {0.7, 0.8, 0.9, 0.9, 1.0, 1.2, 1.3, 1.4, 1.6, 1.7, 2.5}},
    {TGedruckt::T1998, 0, 0, 0, {5.2, 5.2, 5.2, 5.2, 5.2}},
    {TGedruckt::T1998, 0, 0, 1, {2.9, 3.2, 3.3, 3.6, 4.1}},
    {TGedruckt::T1998, 0, 0, 19, {1.5, 1.8, 1.9, 2.2, 2.7}},
    {TGedruckt::T1998, 0, 0, 28, {1.0, 1.2, 1.4, 1.7, 2.1}},
};

template <size_t N> void ZeileSetzen(double (&zeile)[N], const double* werte)
{
    for (size_t s = 0; s < N; ++s) zeile[s] = werte[s];
}

template <size_t Z, size_t S> void Leeren(double (&t)[Z][S])
{
    for (auto& zeile : t)
        for (double& w : zeile) w = Nichts;
}

} // namespace

double UgZeile1998(int r)
{
    static constexpr double kopf[4] = {5.8, 3.4, 3.2, 3.0};
    return r < 4 ? kopf[r] : (29 - (r - 4)) / 10.0;
}

double GlasrandlaengeGleichmaessig(double rahmenanteil)
{
    // (B - 2w)(H - 2w) = (1 - share) B H for the frame width w.
    const double a = 4.0, b = -2.0 * (FensterBreite + FensterHoehe),
                 c = FensterFlaeche - (1.0 - rahmenanteil) * FensterFlaeche;
    const double w = (-b - std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
    return 2.0 * ((FensterBreite - 2.0 * w) + (FensterHoehe - 2.0 * w));
}

double UwNachFormel(double rahmenanteil, double l_g, double u_g, double u_f, double psi_g)
{
    const double a_f = rahmenanteil * FensterFlaeche, a_g = FensterFlaeche - a_f;
    return (a_g * u_g + a_f * u_f + l_g * psi_g) / FensterFlaeche;
}

void UwTabellenFuellen(TUwTabellen& t)
{
    static constexpr double Anteile[2] = {0.3, 0.2};
    for (int a = 0; a < 2; ++a) {
        const double lg2006 = GlasrandlaengeGleichmaessig(Anteile[a]);
        const double lg2000 = a == 0 ? lg2006 : Glasrand2000Bei20;
        for (int h = 0; h < 2; ++h) {
            const auto& psi = h == 0 ? Psi2006Normal : Psi2006Verbessert;
            for (int s = 0; s < 13; ++s) {
                const double u_f = UfSpalten2006[s];
                t.Uw2006Einfach[a][h][s] = Gerundet(UwNachFormel(Anteile[a], lg2006, UgEinfach, u_f, 0.0));
                for (int r = 0; r < UgZeilen2006.Anzahl; ++r) {
                    const double u_g = UgZeilen2006.Wert(r);
                    t.Uw2006[a][h][r][s] = Gerundet(UwNachFormel(Anteile[a], lg2006, u_g, u_f, Psi(psi, u_g, u_f)));
                }
            }
        }
        for (int s = 0; s < 9; ++s) {
            const double u_f = UfSpalten2000[s];
            t.Uw2000Einfach[a][s] = Gerundet(UwNachFormel(Anteile[a], lg2000, UgEinfach, u_f, 0.0));
            for (int r = 0; r < UgZeilen2000Zweifach.Anzahl; ++r) {
                const double u_g = UgZeilen2000Zweifach.Wert(r);
                t.Uw2000Zweifach[a][r][s] =
                    Gerundet(UwNachFormel(Anteile[a], lg2000, u_g, u_f, Psi(Psi2000, u_g, u_f)));
            }
            for (int r = 0; r < UgZeilen2000Dreifach.Anzahl; ++r) {
                const double u_g = UgZeilen2000Dreifach.Wert(r);
                t.Uw2000Dreifach[a][r][s] =
                    Gerundet(UwNachFormel(Anteile[a], lg2000, u_g, u_f, Psi(Psi2000, u_g, u_f)));
            }
        }
    }
    Leeren(t.Uw2004Zweifach);
    Leeren(t.Uw2004Dreifach);
    Leeren(t.Uw1998);
    for (double& w : t.Uw2004Einfach) w = Nichts;

    for (const TGedruckt& g : kGedruckt) {
        switch (g.Tabelle) {
        case TGedruckt::T2006: ZeileSetzen(t.Uw2006[g.Anteil][g.Abstandhalter][g.Zeile], g.Werte); break;
        case TGedruckt::T2006Einfach: ZeileSetzen(t.Uw2006Einfach[g.Anteil][g.Abstandhalter], g.Werte); break;
        case TGedruckt::T2000Zweifach: ZeileSetzen(t.Uw2000Zweifach[g.Anteil][g.Zeile], g.Werte); break;
        case TGedruckt::T2000Dreifach: ZeileSetzen(t.Uw2000Dreifach[g.Anteil][g.Zeile], g.Werte); break;
        case TGedruckt::T2000Einfach: ZeileSetzen(t.Uw2000Einfach[g.Anteil], g.Werte); break;
        case TGedruckt::T2004Zweifach: ZeileSetzen(t.Uw2004Zweifach[g.Zeile], g.Werte); break;
        case TGedruckt::T2004Dreifach: ZeileSetzen(t.Uw2004Dreifach[g.Zeile], g.Werte); break;
        case TGedruckt::T2004Einfach: ZeileSetzen(t.Uw2004Einfach, g.Werte); break;
        case TGedruckt::T1998: ZeileSetzen(t.Uw1998[g.Zeile], g.Werte); break;
        }
    }
}
