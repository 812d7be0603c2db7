#pragma once
// The computations of the window editor's U_w methods that need no dialog: the
// area-weighted U_w, the table look-up, the rule of the 1998 table for small frame shares,
// the design value U_w,BW, the classes of U_f,BW, the psi presets, the U_g row of a glazing
// taken from the library and whether the structural-measure wizard may open.

#include "fenster/UwTabellen.h"

#include <cstdint>

// U_w of methods 1 and 4 [W/(m2 K)]: shares in percent, the glazing's share 100 - frame -
// panel and never below 0; U values [W/(m2 K)].
double UwFlaechengewichtet(double rahmenanteil, double paneelanteil, double u_g, double u_p, double u_fBW);

// What a table method looks up: the method (2, 3, 5, 6), the frame share choice (0 30 %,
// 1 20 %), the spacer (0 ordinary, 1 improved), the glazing kind (0 single, 1 double,
// 2 triple), the row and the column.
struct TUwAuswahl
{
    int Verfahren = 0;
    int Anteil = 0;
    int Abstandhalter = 0;
    int Scheiben = 1;
    int Zeile = -1;
    int Spalte = -1;
};
// The table's value [W/(m2 K)]; NaN for an index outside the table or a missing cell.
double UwAusTabelle(const TUwTabellen& t, const TUwAuswahl& a);

// Method 6 for small frame shares [%]: up to 15 % a group-3 frame lowers U_w by 0.5 (not in
// the first row, U_g 5.8); up to 5 % U_w is U_g.
double Uw1998Anpassen(double tabellenwert, int zeile, int gruppe, double rahmenanteil, double u_g);

// U_w + the correction, 0 when the sum is negative [W/(m2 K)].
double UwBemessungswert(double u_w, double korrektur);

// The class value U_f,BW of a frame's U_f [W/(m2 K)]; each class holds its lower bound.
double UfBemessungswert(double u_f);

// The psi_g text of the method (1 or 4), spacer, glazing type (0 ... 4) and frame material
// (0 ... 2): "0.00" for single glazing in any method; nullptr where nothing is written.
const char* PsiGVorgabe(int verfahren, bool verbessert, int verglasungsart, int rahmenmaterial);
// The psi_p text of the panel filling type 0 ... 6; nullptr for none.
const char* PsiPVorgabe(int typ);

// The row of the 2006 table for a glazing's U_g [W/(m2 K)], rounded to one decimal first.
int UgZeile2006Waehlen(double u_g);

// Whether the structural-measure button is enabled: always for a library record; in a
// project for an existing building (kind 1) when the procedure is 0, or 1 without the
// special case.
bool MassnahmeMoeglich(bool projektModus, int gebaeudeart, int verfahrensart, int sonderfall);
