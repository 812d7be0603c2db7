/*
 * Reads the heating tables through one helper, Tab, which passes the object's A_N as column
 * position and no row position. Nothing here clears AusserhalbBereich, so one object gathers the
 * range bits of all its look-ups; a new object starts with none.
 */
#include "normtables/THeizung.h"

#include "normtables/TNormdaten.h"

THeizung::THeizung(double a_N) : A_N(a_N) {}

double THeizung::Tab(const char* name, std::initializer_list<int> codes)
{
    return TNormdaten::Wert(name, codes, A_N, normtables::KeinWert(), AusserhalbBereich);
}

// The codes stand for the numbers of the row key, so their order must follow the data file.
double THeizung::GetTabC3_1(int uebergabe, int lage, int regler) { return Tab("C3_1", {uebergabe, lage, regler}); }
double THeizung::GetTabC3_2ab(int innen, int straengeInnen, int systemtemperatur)
{
    return Tab("C3_2ab", {innen, straengeInnen, systemtemperatur});
}
double THeizung::GetTabC3_2c(int pumpeUngeregelt, int systemtemperatur)
{
    return Tab("C3_2c", {pumpeUngeregelt, systemtemperatur});
}
double THeizung::GetTabC3_3(int ausserhalb, int temperatur) { return Tab("C3_3", {ausserhalb, temperatur}); }
// No codes here: the area is all that is passed.
double THeizung::GetTabC3_3_q_sHE() { return Tab("C3_3_q_sHE", {}); }
double THeizung::GetTabC3_4b_oben(int art, int hilfsenergie) { return Tab("C3_4b_oben", {art, hilfsenergie}); }
double THeizung::GetTabC3_4b_unten(int art, int hilfsenergie) { return Tab("C3_4b_unten", {art, hilfsenergie}); }
double THeizung::GetTabC3_4c(int art, int variante) { return Tab("C3_4c", {art, variante}); }
double THeizung::GetTabC3_4cHilfsenergie(int art, int variante) { return Tab("C3_4cHilfsenergie", {art, variante}); }
double THeizung::GetTabC3_4f(int art) { return Tab("C3_4f", {art}); }
double THeizung::GetTabC3_4g(int art) { return Tab("C3_4g", {art}); }
