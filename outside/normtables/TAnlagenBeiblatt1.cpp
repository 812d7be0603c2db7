/*
 * Forwards each plant query to one named table of TNormdaten, with the plant number as row code,
 * a_N as column position and q_h as row position. KeinWert stands in for an axis that a query does
 * not give. The range bits are ORed into AusserhalbBereich, so after ePBerechnen the other queries
 * add theirs to it.
 */
#include "normtables/TAnlagenBeiblatt1.h"

#include "normtables/TNormdaten.h"

#include <cmath>

using normtables::KeinWert;

double TAnlagenBeiblatt1::ePBerechnen(int anlage, double q_h, double a_N)
{
    AusserhalbBereich = 0;
    return TNormdaten::Wert("Beiblatt1_eP", {anlage}, a_N, q_h, AusserhalbBereich);
}
double TAnlagenBeiblatt1::q_WEEBerechnen(int anlage, double q_h, double a_N)
{
    return TNormdaten::Wert("Beiblatt1_qWE_E", {anlage}, a_N, q_h, AusserhalbBereich);
}
double TAnlagenBeiblatt1::q_HEEBerechnen(int anlage, double a_N)
{
    return TNormdaten::Wert("Beiblatt1_qHE_E", {anlage}, a_N, KeinWert(), AusserhalbBereich);
}

double TAnlagenBeiblatt1_2007::ePBerechnen(int anlage, double q_h, double a_N)
{
    AusserhalbBereich = 0;
    return TNormdaten::Wert("Beiblatt1_2007_eP", {anlage}, a_N, q_h, AusserhalbBereich);
}
double TAnlagenBeiblatt1_2007::q_WEEBerechnen(int anlage, double q_h, double a_N)
{
    return TNormdaten::Wert("Beiblatt1_2007_qWE_E", {anlage}, a_N, q_h, AusserhalbBereich);
}
double TAnlagenBeiblatt1_2007::q_WEE2Berechnen(int anlage)
{
    return TNormdaten::Wert("Beiblatt1_2007_qWE_E2", {anlage}, KeinWert(), KeinWert(), AusserhalbBereich);
}
double TAnlagenBeiblatt1_2007::q_HEEBerechnen(int anlage, double q_h, double a_N)
{
    return TNormdaten::Wert("Beiblatt1_2007_qHE_E", {anlage}, a_N, q_h, AusserhalbBereich);
}
int TAnlagenBeiblatt1_2007::Solaranlage(int anlage)
{
    double k = TNormdaten::Wert("Beiblatt1_2007_Solar", {anlage}, KeinWert(), KeinWert(), AusserhalbBereich);
    // NaN is caught before rounding, because lround has no defined result for it; a table value of
    // 2.0 gives 2.
    return normtables::IstWert(k) ? static_cast<int>(std::lround(k)) : 0;
}
