/*
 * Each getter names one table and passes its arguments on as the row codes, so their order has to
 * match the row keys of the data files. Tab adds A_N as the column position and no row position.
 * The range bits of all look-ups gather in AusserhalbBereich, which nothing here clears between
 * calls.
 */
#include "normtables/TTrinkwarmwasser.h"

#include "normtables/TNormdaten.h"

TTrinkwarmwasser::TTrinkwarmwasser(double a_N) : A_N(a_N) {}

double TTrinkwarmwasser::Tab(const char* name, std::initializer_list<int> codes)
{
    return TNormdaten::Wert(name, codes, A_N, normtables::KeinWert(), AusserhalbBereich);
}

double TTrinkwarmwasser::GetTabC1_2a(int verlust, int zirkulation, int ausserhalb)
{
    return Tab("C1_2a", {verlust, zirkulation, ausserhalb});
}
double TTrinkwarmwasser::GetTabC1_2b(int zirkulation) { return Tab("C1_2b", {zirkulation}); }
double TTrinkwarmwasser::GetTabC1_2c(int gruppe, int rueckgewinnbar) { return Tab("C1_2c", {gruppe, rueckgewinnbar}); }
double TTrinkwarmwasser::GetTabC1_3a(int verlust, int ausserhalb, int speicherart)
{
    return Tab("C1_3a", {verlust, ausserhalb, speicherart});
}
double TTrinkwarmwasser::GetTabC1_3b(int speicherart) { return Tab("C1_3b", {speicherart}); }
double TTrinkwarmwasser::GetTabC1_4a(int schalter1, int schalter2) { return Tab("C1_4a", {schalter1, schalter2}); }
double TTrinkwarmwasser::GetTabC1_4b(int kesselart, int aufwand) { return Tab("C1_4b", {kesselart, aufwand}); }
double TTrinkwarmwasser::GetTabC1_4d(int zeile, int aufwand) { return Tab("C1_4d", {zeile, aufwand}); }
