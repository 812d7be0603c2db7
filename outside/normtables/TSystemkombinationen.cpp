/*
 * Reads two tables by the same pair of codes, with a_N as the column position; the first also
 * passes q_h as row position.
 */
#include "normtables/TSystemkombinationen.h"

#include "normtables/TNormdaten.h"

double TSystemkombinationen::q_HEEBerechnen(int code1, int code2, double q_h, double a_N)
{
    return TNormdaten::Wert("Systemkombinationen_qE", {code1, code2}, a_N, q_h, AusserhalbBereich);
}
double TSystemkombinationen::q_HHEEBerechnen(int code1, int code2, double a_N)
{
    return TNormdaten::Wert("Systemkombinationen_qHE", {code1, code2}, a_N, normtables::KeinWert(), AusserhalbBereich);
}
