#pragma once
// TUwTabellen: the built-in U_w tables of the window editor's table methods, with their row
// and column heads. The two editions of DIN EN ISO 10077-1 (annex F) are generated from the
// standard's formula U_w = (A_g U_g + A_f U_f + l_g psi_g) / (A_g + A_f) on its window of
// 1.23 m x 1.48 m (UwTabellen.cpp states every assumption beside the generator) and then
// carry the cells the standard prints; the tables of DIN V 4108-4:2004-07 and
// DIN 4108-4:1998 follow no formula and hold only the rows of the printed tables we ship;
// every other cell is missing (NaN) and is never looked up as a value.

#include <cmath>
#include <cstddef>

struct TUwTabellen
{
    // U_w [W/(m2 K)]: [frame share 0 = 30 %, 1 = 20 %][spacer 0 ordinary, 1 improved][U_g row][U_f column]
    double Uw2006[2][2][29][13];
    double Uw2006Einfach[2][2][13];
    double Uw2000Zweifach[2][12][9];
    double Uw2000Dreifach[2][10][9];
    double Uw2000Einfach[2][9];
    double Uw2004Zweifach[24][11];
    double Uw2004Dreifach[19][11];
    double Uw2004Einfach[11];
    double Uw1998[29][5]; // [U_g row][frame material group]
};

// Fills every table: the generated cells, the printed ones over them, NaN where missing.
void UwTabellenFuellen(TUwTabellen& t);

// A table value that is present.
inline bool UwVorhanden(double wert) { return !std::isnan(wert); }

// The heads of the tables, the entries of the choice lists 130 (U_f) and 131 (U_g).
// U_f columns [W/(m2 K)].
inline constexpr double UfSpalten2006[13] = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.6, 3.0, 3.4, 3.8, 7.0};
inline constexpr double UfSpalten2004[11] = {0.8, 1.0, 1.2, 1.4, 1.8, 2.2, 2.6, 3.0, 3.4, 3.8, 7.0};
inline constexpr double UfSpalten2000[9] = {1.0, 1.4, 1.8, 2.2, 2.6, 3.0, 3.4, 3.8, 7.0};
inline constexpr const char* Rahmengruppen1998[5] = {"1", "2.1", "2.2", "2.3", "3"};
// U_g of row r [W/(m2 K)]: a first value falling by a step, both in tenths, so that every
// row head is the decimal the table prints (3.3 - 13 * 0.1 in doubles falls short of 2.0).
struct TUgZeilen
{
    int ErsterZehntel;
    int SchrittZehntel;
    int Anzahl;
    double Wert(int r) const { return (ErsterZehntel - SchrittZehntel * r) / 10.0; }
};
inline constexpr double UgEinfach = 5.7;
inline constexpr TUgZeilen UgZeilen2006{33, 1, 29};
inline constexpr TUgZeilen UgZeilen2004Zweifach{33, 1, 24};
inline constexpr TUgZeilen UgZeilen2004Dreifach{23, 1, 19};
inline constexpr TUgZeilen UgZeilen2000Zweifach{33, 2, 12};
inline constexpr TUgZeilen UgZeilen2000Dreifach{23, 2, 10};
// The 1998 rows: 5.8, 3.4, 3.2, 3.0, then 2.9 down to 0.5.
double UgZeile1998(int r);
inline constexpr int UgZeilen1998 = 29;

// The formula of both editions at a frame share [-] with the glass edge l_g [m] on the
// standard window, U_g, U_f [W/(m2 K)] and psi_g [W/(m K)]; unrounded.
double UwNachFormel(double rahmenanteil, double l_g, double u_g, double u_f, double psi_g);
// The glass edge of the uniform frame that takes that share of the standard window [m].
double GlasrandlaengeGleichmaessig(double rahmenanteil);
