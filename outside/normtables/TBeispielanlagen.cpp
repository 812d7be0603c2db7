/*
 * Reads example plants from three tables of TNormdaten, a_N being the column and q_h the row
 * position; only ePBerechnen clears the range bits, the other two add to them.
 */
#include "normtables/TBeispielanlagen.h"

#include "normtables/TNormdaten.h"

double TBeispielanlagen::ePBerechnen(int anlage, double q_h, double a_N)
{
    AusserhalbBereich = 0;
    return TNormdaten::Wert("Beispielanlagen_eP", {anlage}, a_N, q_h, AusserhalbBereich);
}
double TBeispielanlagen::q_WEEBerechnen(int anlage, double q_h, double a_N)
{
    return TNormdaten::Wert("Beispielanlagen_qWE_E", {anlage}, a_N, q_h, AusserhalbBereich);
}
double TBeispielanlagen::q_HEEBerechnen(int anlage, double a_N)
{
    return TNormdaten::Wert("Beispielanlagen_qHE_E", {anlage}, a_N, normtables::KeinWert(), AusserhalbBereich);
}
