/*
 * Reads the ventilation tables through Tab, with the codes as row key and no row position. Unlike
 * THeizung there is no stored area: each method hands over its own column position, or KeinWert
 * where the codes alone decide. The range bits of all look-ups gather in AusserhalbBereich and are
 * not cleared here.
 */
#include "normtables/TLueftungsanlagen.h"

#include "normtables/TNormdaten.h"

double TLueftungsanlagen::Tab(const char* name, std::initializer_list<int> codes, double spalte)
{
    return TNormdaten::Wert(name, codes, spalte, normtables::KeinWert(), AusserhalbBereich);
}

double TLueftungsanlagen::GetTabC2_1(int uebergabe, int regelung, int auslaesse)
{
    return Tab("C2_1", {uebergabe, regelung, auslaesse}, normtables::KeinWert());
}
// Here the column position is the area a_L, while q and v take that place in the tables below.
double TLueftungsanlagen::GetTabC2_2(int lage, int anlagenart, double a_L) { return Tab("C2_2", {lage, anlagenart}, a_L); }
double TLueftungsanlagen::GetTabC2_3a(int uebertrager, int stufe)
{
    return Tab("C2_3a", {uebertrager, stufe}, normtables::KeinWert());
}
double TLueftungsanlagen::GetTabC2_3b(int hilfsart, int stufe) { return Tab("C2_3b", {hilfsart, stufe}, normtables::KeinWert()); }
double TLueftungsanlagen::GetTabC2_3c(int hilfsart, int stufe) { return Tab("C2_3c", {hilfsart, stufe}, normtables::KeinWert()); }
double TLueftungsanlagen::GetTabC2_3d(int spalte, int stufe, double q) { return Tab("C2_3d", {spalte, stufe}, q); }
double TLueftungsanlagen::GetTabC2_3e(int ventilatorart) { return Tab("C2_3e", {ventilatorart}, normtables::KeinWert()); }
double TLueftungsanlagen::GetTabC2_3f(int spalte, int stufe, double q) { return Tab("C2_3f", {spalte, stufe}, q); }
double TLueftungsanlagen::GetTabC2_3g(int erzeuger, double v) { return Tab("C2_3g", {erzeuger}, v); }
double TLueftungsanlagen::GetTabC2_4(int stufe) { return Tab("C2_4", {stufe}, normtables::KeinWert()); }
