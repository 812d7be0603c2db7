// The ventilation calculation sheet of one ventilation area (16 columns, 50 rows): the head
// with the area's usable area, degree hours, air change and factor f_g; the heat of the three
// generators (heat recovery by heat exchanger, air/air heat pump, heating register) less the
// losses, with the expenditure factors, end and primary energy; the same chain for the
// auxiliary energy; the annual totals. Each value stands beside the table or section of
// DIN V 4701-10 it comes from. The page computes only the area count and A_N,L.

#include "blaetter/TDatenWindow.h"

#include "blaetter/Einpassen.h"
#include "gdi/Formelsatz.h"
#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"
#include "blaetter/ausweise/Blattzeilen.h"

#include "einstellungen/TBtTextGroessen.h"
#include "model/TBereichLA.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace anlagen;

namespace {

using LZ = Zeilen<TBereichLA>;
using LuDaten = Blattdaten<TBereichLA>;

// Generator 2 is the air/air heat pump, generator 3 the heating register; generator 1, the
// heat recovery by heat exchanger, burns nothing.
bool Waermepumpe(const LuDaten& d) { return d.b.WRGKopie != 0; }
bool Heizregister(const LuDaten& d) { return d.b.LuftheizungKopie != 0; }

// The title line in row 1 of the head. With one area or none it is the plain title; with more it
// names the area. Nummer counts from zero, so the first of two areas is passed on as 1 and 2.
std::string Bereichszeile(const LuDaten& d)
{
    // The unnumbered form needs neither the name nor the share of the area, so a building with a
    // single ventilation area shows no numbering in its title.
    if (d.n <= 1) return " " + ::Text(IDS_AB_LUEFTUNG);
    // The arguments must keep the order and types of the placeholders in IDS_AB_LUEFTUNG_TITEL:
    // name, number, count, share of the usable area. The compiler can't check this because the
    // format is loaded at run time.
    return QVR_format(::Text(IDS_AB_LUEFTUNG_TITEL).c_str(), anlagen::Feld(d.b.Name).c_str(), d.b.Nummer + 1, d.n,
                      d.b.AnteilFlaeche);
}
// The note row under the table: the transfer loss comes from table C.2-1 alone, so a loss
// not computed means the table holds no value for the area's plant.
std::string Tabellenhinweis(const LuDaten& d)
{
    // A loss of 0.0 is finite and leaves the note blank; a NaN or an infinity brings the hint. The
    // cell is written in both cases, so row 48 keeps its place.
    return std::isfinite(d.b.q_L_ce) ? std::string("  ") : std::string(" Tabelle C.2-1 fehlt");
}

// Numbers the area in the same way as Bereichszeile, from zero in the model and from one on the
// sheet, so that both entries of row 1 agree.
std::string Strangzeile(const LuDaten& d)
{
    if (d.n <= 1) return " Strang Nr. 1";
    // Number first, then count: an area with Nummer 1 out of three gives 2 and 3. IDS_AB_STRANG
    // has to take two integers in this order.
    return QVR_format(::Text(IDS_AB_STRANG).c_str(), d.b.Nummer + 1, d.n);
}

// The literal is split after \xB2 because a hex escape takes in all hex digits that follow, and
// the "a" of the unit is one. Joined up it would be read as \xB2a, which doesn't fit in a char.
// The rotated symbols use the same constant.
constexpr const char* LueftungKwh = " [kWh/m\xB2" "a] ";

// Rows 0 to 26: the head and the heat section.
constexpr Blattzelle<TBereichLA> LueftungWaermezeilen[] = {
    LZ::Text(0, 0, 5, Links, " ", true), LZ::Text(0, 5, 12, Links, " ", true), LZ::Text(0, 12, 16, Links, " ", true),

    LZ::Rechentext(1, 0, 5, Links, Bereichszeile, true), LZ::Text(1, 5, 8, Links, " ", true),
    LZ::Text(1, 8, 10, Links, " ", true), LZ::Text(1, 10, 12, Links, " ", true),
    // Over the head's last four columns, which are empty in this row: the whole line at the
    // cell font's size.
    LZ::Rechentext(1, 12, 16, Links, Strangzeile, true),

    LZ::Text(2, 0, 5, Links, " ", true), LZ::Text(2, 5, 8, Links, " ", true), LZ::Text(2, 8, 10, Links, " ", true),
    LZ::Text(2, 10, 12, Links, " Quelle ", true), LZ::Text(2, 12, 13, Links, "  ", true),
    LZ::Text(2, 13, 15, Links, "  ", true), LZ::Text(2, 15, 16, Links, "  Dimension  ", true),

    LZ::Text(3, 0, 5, Links, " ", true), LZ::Text(3, 5, 8, Links, " ", true), LZ::Symbol(3, 8, 10, {" A", "N,L "}),
    LZ::Text(3, 10, 12, Links, " "), LZ::Text(3, 12, 13, Links, " "),
    LZ::Zahl(3, 13, 15, Rechts, "%3.2lf", [](const LuDaten& d) { return d.A; }), LZ::Text(3, 15, 16, Links, "  m\xB2  "),

    LZ::Text(4, 0, 5, Links, " "), LZ::Text(4, 5, 8, Mitte, " "), LZ::Symbol(4, 8, 10, {" F", "GT "}),
    LZ::Text(4, 10, 12, Links, " Tabelle 5.2 "), LZ::Text(4, 12, 13, Links, " "),
    LZ::Zahl(4, 13, 15, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.HGTAnlage; }),
    LZ::Text(4, 15, 16, Links, " kKh/a  "),

    LZ::Text(5, 0, 5, Links, " "), LZ::Text(5, 5, 8, Mitte, " "), LZ::Symbol(5, 8, 10, {" n", "A "}),
    LZ::Text(5, 10, 12, Links, " "), LZ::Text(5, 12, 13, Links, " "),
    LZ::Zahl(5, 13, 15, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.n_Anlage; }), LZ::Text(5, 15, 16, Links, " 1/h  "),

    LZ::Text(6, 0, 5, Links, " "), LZ::Text(6, 5, 8, Mitte, " "), LZ::Symbol(6, 8, 10, {" f", "g "}),
    LZ::Text(6, 10, 12, Links, " Tabelle 5.2-3 "), LZ::Text(6, 12, 13, Links, " "),
    LZ::Zahl(6, 13, 15, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.f_WUET; }), LZ::Text(6, 15, 16, Links, " [-] "),

    LZ::Text(7, 0, 16, Links, " "),

    LZ::Text(8, 0, 16, Links, " {8179} (WE)", true),
    LZ::Text(9, 0, 3, Links, " "), LZ::Text(9, 3, 8, Mitte, " "), LZ::Text(9, 8, 9, Mitte, " "),
    LZ::Text(9, 9, 16, Links, " "),
    LZ::Text(10, 0, 3, Links, " "), LZ::Text(10, 3, 4, Mitte, "{8172}"), LZ::Text(10, 4, 5, Mitte, " "),
    LZ::Text(10, 5, 6, Mitte, "{8172}"), LZ::Text(10, 6, 7, Mitte, " "), LZ::Text(10, 7, 8, Mitte, "{8172}"),
    LZ::Text(10, 8, 16, Links, " "),
    LZ::Text(11, 0, 3, Links, " "), LZ::Text(11, 3, 4, Mitte, "{8201}"), LZ::Text(11, 4, 5, Mitte, " "),
    LZ::Text(11, 5, 6, Mitte, "{8174}"), LZ::Text(11, 6, 7, Mitte, " "), LZ::Text(11, 7, 8, Mitte, "{8175}"),
    LZ::Text(11, 8, 16, Links, " "),
    LZ::Text(12, 0, 1, Links, " "), LZ::Text(12, 1, 2, Links, " {8189}"), LZ::Text(12, 2, 3, Mitte, " {8190}"),
    LZ::Text(12, 3, 4, Mitte, " {8173}"), LZ::Text(12, 4, 16, Links, " "),

    LZ::Symbol(13, 0, 1, {" q", "L,g,i "}), LZ::Quelle(13, 1, 2, " {8206} C.2.3.1 ", " Abschnitt 5.2.3 "),
    LZ::Text(13, 2, 3, Mitte, LueftungKwh),
    LZ::Zahl(13, 3, 4, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_Gutschrift; }),
    LZ::Text(13, 4, 5, Mitte, " + "),
    LZ::Zahl(13, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_WRG; }),
    LZ::Text(13, 6, 7, Mitte, " + "),
    LZ::Zahl(13, 7, 8, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_Erzeuger; }),
    LZ::Text(13, 8, 9, Mitte, " - "),
    LZ::Zahl(13, 9, 10, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_d; }),
    LZ::Text(13, 10, 11, Mitte, " - "),
    LZ::Zahl(13, 11, 12, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_ce; }),
    LZ::Text(13, 12, 13, Mitte, " - "),
    LZ::Zahl(13, 13, 14, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_Korrektur; }),
    LZ::Text(13, 14, 15, Mitte, " = "),
    LZ::Zahl(13, 15, 16, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_h_L; }),

    LZ::Symbol(14, 0, 1, {" e", "L,g,i "}), LZ::Quelle(14, 1, 2, " {8206} C.2.3.1 ", " Abschnitt 5.2.3 "),
    LZ::Text(14, 2, 3, Mitte, " [-] "), LZ::Zahl(14, 3, 4, Rechts, "%3.2lf", [](const LuDaten&) { return 0.0; }),
    LZ::Text(14, 4, 5, Mitte, ""),
    LZ::Zahl(14, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.e_L_WRG; }, nullptr, Waermepumpe),
    LZ::Text(14, 6, 7, Mitte, ""),
    LZ::Zahl(14, 7, 8, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.e_L_Erzeuger; }, nullptr, Heizregister),
    LZ::Text(14, 8, 9, Links, " "), LZ::Text(14, 9, 16, Links, " "),

    LZ::Text(15, 0, 16, Links, " "), LZ::Text(16, 0, 16, Links, " "), LZ::Text(17, 0, 16, Links, " "),
    LZ::Text(18, 0, 16, Links, " "), LZ::Text(19, 0, 16, Links, " "),

    LZ::Text(20, 0, 9, Mitte, " "), LZ::Text(20, 9, 16, Links, " Endenergie "),

    LZ::Symbol(21, 0, 1, {" q", "L,g,E,i "}), LZ::Symbol(21, 1, 2, {" q", "L,g,i ", "\xB7 e", "L,g,i "}),
    LZ::Text(21, 2, 3, Mitte, LueftungKwh), LZ::Text(21, 3, 5, Mitte, " "),
    LZ::Zahl(21, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_LE_WRG; }),
    LZ::Text(21, 6, 7, Mitte, " + "),
    LZ::Zahl(21, 7, 8, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_LE_Erzeuger; }),
    LZ::Text(21, 8, 9, Mitte, " "), LZ::Symbol(21, 9, 10, {" q", "L,E ", " Sum q ", "L,E,i"}),
    LZ::Zahl(21, 10, 16, Rechts, "%3.2lf%s", [](const LuDaten& d) { return d.b.q_LE; }, " kWh/m\xB2 "),

    LZ::Text(22, 0, 5, Rechts, " Energietr\xE4ger: "), LZ::Text(22, 8, 16, Links, " "),
    LZ::Traeger(22, 5, 6, Mitte, "", [](const LuDaten& d) { return int{d.b.TraegerL[0]}; }, Waermepumpe, " "),
    LZ::Traeger(22, 7, 8, Mitte, "", [](const LuDaten& d) { return int{d.b.TraegerL[1]}; }, Heizregister, " "),

    LZ::Symbol(23, 0, 1, {" f", "P,i "}), LZ::Text(23, 1, 2, Links, " {8192} C.4.1 "),
    LZ::Text(23, 2, 3, Mitte, " [-] "), LZ::Text(23, 3, 5, Mitte, " "),
    LZ::Zahl(23, 5, 6, Rechts, "%2.1lf", [](const LuDaten& d) { return d.b.f_p_L_WRG; }, nullptr, Waermepumpe),
    LZ::Text(23, 6, 7, Mitte, " "),
    LZ::Zahl(23, 7, 8, Rechts, "%2.1lf", [](const LuDaten& d) { return d.b.f_p_L_Erzeuger; }, nullptr, Heizregister),
    LZ::Text(23, 8, 9, Links, " "), LZ::Text(23, 9, 16, Links, " Prim\xE4renergie "),

    LZ::Symbol(24, 0, 1, {" q", "L,P,i "}), LZ::Symbol(24, 1, 2, {" q", "L,g,E,i ", "\xB7 f", "P,i "}),
    LZ::Text(24, 2, 3, Mitte, LueftungKwh), LZ::Text(24, 3, 5, Mitte, " "),
    LZ::Zahl(24, 5, 6, Rechts, "%2.1lf", [](const LuDaten& d) { return d.b.q_LP_WRG; }),
    LZ::Text(24, 6, 7, Mitte, " + "),
    LZ::Zahl(24, 7, 8, Rechts, "%2.1lf", [](const LuDaten& d) { return d.b.q_LP_Erzeuger; }),
    LZ::Text(24, 8, 9, Mitte, " "), LZ::Symbol(24, 9, 10, {" q", "L,P ", " Sum q ", "L,P,i"}),
    LZ::Zahl(24, 10, 16, Rechts, "%3.2lf%s", [](const LuDaten& d) { return d.b.q_LP; }, " kWh/m\xB2 "),

    LZ::Text(25, 0, 16, Links, " "), LZ::Text(26, 0, 16, Links, " "),
};

// Rows 27 to 49: the auxiliary energy and the annual totals.
constexpr Blattzelle<TBereichLA> LueftungHilfsenergiezeilen[] = {
    LZ::Text(27, 0, 16, Links, " {8180} (HE)", true),
    LZ::Text(28, 0, 16, Links, " "),
    LZ::Text(29, 0, 3, Links, " "), LZ::Text(29, 3, 4, Mitte, "{8172}"), LZ::Text(29, 4, 5, Mitte, " "),
    LZ::Text(29, 5, 6, Mitte, "{8172}"), LZ::Text(29, 6, 7, Mitte, " "), LZ::Text(29, 7, 8, Mitte, "{8172}"),
    LZ::Text(29, 8, 16, Links, " "),
    LZ::Text(30, 0, 3, Links, " "), LZ::Text(30, 3, 4, Mitte, "{8201}"), LZ::Text(30, 4, 5, Mitte, " "),
    LZ::Text(30, 5, 6, Mitte, "{8174}"), LZ::Text(30, 6, 7, Mitte, " "), LZ::Text(30, 7, 8, Mitte, " Heizregister "),
    LZ::Text(30, 8, 16, Links, " "),
    LZ::Text(31, 0, 1, Links, " "), LZ::Text(31, 1, 2, Links, " {8189}"), LZ::Text(31, 2, 3, Mitte, "{8190}"),
    LZ::Text(31, 3, 4, Mitte, "{8173}"), LZ::Text(31, 4, 16, Links, " "),

    LZ::Symbol(32, 0, 1, {" q", "L,g,HE "}), LZ::Quelle(32, 1, 2, " {8206} C.2.3.1 ", " Abschnitt 5.2.3 "),
    LZ::Text(32, 2, 3, Mitte, LueftungKwh),
    LZ::Zahl(32, 3, 4, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE_Teile[0]; }),
    LZ::Text(32, 4, 5, Mitte, " + "),
    LZ::Zahl(32, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE_Teile[1]; }),
    LZ::Text(32, 6, 7, Mitte, " + "),
    LZ::Zahl(32, 7, 8, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE_Teile[2]; }),
    LZ::Text(32, 8, 16, Links, " "),
    LZ::Text(33, 0, 16, Links, " "), LZ::Text(34, 0, 16, Links, " "), LZ::Text(35, 0, 16, Links, " "),

    LZ::Symbol(36, 0, 1, {" q", "L,ce,HE "}), LZ::Quelle(36, 1, 2, " {8206} C.2.1 ", " Tabelle 5.2-1 "),
    LZ::Text(36, 2, 3, Mitte, " [ kWh/m\xB2" "a ] "), LZ::Text(36, 3, 5, Mitte, " "),
    LZ::Zahl(36, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE_Teile[3]; }),
    LZ::Text(36, 6, 8, Mitte, " "), LZ::Text(36, 8, 16, Links, " "),

    LZ::Symbol(37, 0, 1, {" q", "L,d,HE "}), LZ::Quelle(37, 1, 2, " {8206} C.2.2 ", " Abschnitt 5.2.2.2 "),
    LZ::Text(37, 2, 3, Mitte, " [ kWh/m\xB2" "a ] "), LZ::Text(37, 3, 5, Mitte, " "),
    LZ::Zahl(37, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE_Teile[4]; }),
    LZ::Text(37, 6, 8, Mitte, " "), LZ::Text(37, 8, 16, Links, " "),

    LZ::Text(38, 0, 9, Mitte, " "), LZ::Text(38, 9, 16, Links, " Endenergie "),

    LZ::Symbol(39, 0, 1, {" q", "L,HE,E "}),
    LZ::Symbol(39, 1, 2, {" Sum(q", "L,g,HE,i ", "+ q", "L,ce,HE ", "+ q", "L,d,HE ", ")", ""}),
    LZ::Text(39, 2, 3, Mitte, LueftungKwh), LZ::Text(39, 3, 5, Mitte, " "),
    LZ::Zahl(39, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE; }),
    LZ::Text(39, 6, 8, Mitte, " "), LZ::Text(39, 8, 9, Mitte, " "), LZ::Symbol(39, 9, 10, {" q", "L,HE,E ", " ", ""}),
    LZ::Zahl(39, 10, 16, Rechts, "%2.1lf%s", [](const LuDaten& d) { return d.b.q_L_HE; }, " kWh/m\xB2 "),

    LZ::Text(40, 0, 5, Rechts, " Energietr\xE4ger: "), LZ::Text(40, 8, 16, Links, " "),
    LZ::Text(40, 5, 6, Mitte, "{8197}"),

    LZ::Symbol(41, 0, 1, {" f", "P "}), LZ::Text(41, 1, 2, Links, " {8192} C.4.1 "), LZ::Text(41, 2, 3, Mitte, " [-] "),
    LZ::Text(41, 3, 5, Mitte, " "),
    LZ::Zahl(41, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.f_p_Hilfsenergie; }),
    LZ::Text(41, 6, 9, Mitte, " "), LZ::Text(41, 9, 16, Links, " Prim\xE4renergie "),

    LZ::Symbol(42, 0, 1, {" q", "L,HE,P "}), LZ::Symbol(42, 1, 2, {" Sum q", "L,HE,E ", "\xB7 f", "P "}),
    LZ::Text(42, 2, 3, Mitte, LueftungKwh), LZ::Text(42, 3, 5, Mitte, " "),
    LZ::Zahl(42, 5, 6, Rechts, "%3.2lf", [](const LuDaten& d) { return d.b.q_L_HE_P; }),
    LZ::Text(42, 6, 8, Mitte, " "), LZ::Text(42, 8, 9, Mitte, " "), LZ::Symbol(42, 9, 10, {" q", "L,HE,P ", " ", ""}),
    LZ::Zahl(42, 10, 16, Rechts, "%2.1lf%s", [](const LuDaten& d) { return d.b.q_L_HE_P; }, " kWh/m\xB2 "),

    LZ::Text(43, 0, 16, Links, " "),

    // Line 1. is the heat pump, 2. the heating register; 3. is never used.
    LZ::Text(44, 0, 4, Rechts, "  "), LZ::Text(44, 4, 6, Mitte, "  "),
    LZ::Traeger(44, 6, 8, Links, " 1. ", [](const LuDaten& d) { return int{d.b.TraegerL[0]}; }, Waermepumpe, " 1. "),
    LZ::Text(44, 7, 9, Links, " "), LZ::Symbol(44, 9, 10, {"Sum q", "L,WE1,E ", " \xB7 A", "N,L"}),
    LZ::Text(44, 12, 13, Links, " "),
    LZ::Zahl(44, 13, 16, Rechts, "%1.0lf%s", [](const LuDaten& d) { return MitFlaeche(d, d.b.Q_LE_WRG); }, " kWh/a "),

    LZ::Text(45, 0, 4, Rechts, " Endenergie: "), LZ::Symbol(45, 4, 6, {" Q", "L,WE,E "}),
    LZ::Traeger(45, 6, 8, Links, " 2. ", [](const LuDaten& d) { return int{d.b.TraegerL[1]}; }, Heizregister, " 2. "),
    LZ::Text(45, 7, 9, Links, " "), LZ::Symbol(45, 9, 10, {"Sum q", "L,WE2,E ", " \xB7 A", "N,L"}),
    LZ::Text(45, 12, 13, Links, " "),
    LZ::Zahl(45, 13, 16, Rechts, "%1.0lf%s", [](const LuDaten& d) { return MitFlaeche(d, d.b.Q_LE_Erzeuger); }, " kWh/a "),

    LZ::Text(46, 0, 4, Mitte, "  "), LZ::Text(46, 4, 6, Mitte, "  "), LZ::Text(46, 6, 8, Links, " 3. "),
    LZ::Text(46, 7, 9, Links, "  "), LZ::Symbol(46, 9, 10, {"Sum q", "L,WE3,E ", " \xB7 A", "N,L"}),
    LZ::Text(46, 12, 13, Links, " "), LZ::Text(46, 13, 16, Rechts, " 0 kWh/a "),

    LZ::Text(47, 0, 4, Rechts, "  "), LZ::Symbol(47, 4, 6, {" Q", "L,HE,E "}), LZ::Text(47, 6, 7, Links, "  "),
    LZ::Text(47, 7, 9, Links, " Strom "), LZ::Symbol(47, 9, 10, {"Sum q", "L,HE,E ", " \xB7 A", "N,L"}),
    LZ::Text(47, 12, 13, Links, " "),
    LZ::Zahl(47, 13, 16, Rechts, "%1.0lf%s", [](const LuDaten& d) { return MitFlaeche(d, d.b.Q_L_HE); }, " kWh/a "),

    LZ::Rechentext(48, 0, 16, Links, Tabellenhinweis),

    LZ::Text(49, 0, 4, Rechts, " Prim\xE4renergie: "), LZ::Symbol(49, 4, 6, {" Q", "L,P "}),
    LZ::Text(49, 6, 7, Links, " "), LZ::Text(49, 7, 9, Links, " "),
    LZ::Symbol(49, 9, 12, {" (q", "L,P ", " + q", "L,HE,P", ") \xB7 A", "N,L", "", ""}),
    LZ::Text(49, 12, 13, Links, " "),
    LZ::Zahl(49, 13, 16, Rechts, "%1.0lf%s", [](const LuDaten& d) { return MitFlaeche(d, d.b.Q_LP); }, " kWh/a "),
};

// The rotated heads over the columns of the heat section and the symbols under them: text
// (annex C, chapter 5), at a column line and row line with offsets.
struct Drehtext {
    // Column line where the text stands, then the offsets to the right and downward from the
    // crossing of that line with the row line given to drehen. A positive dy lowers the foot of
    // the text and so also lengthens the room it has.
    int spalte, dx, dy;
    const char* anhang;
    const char* kapitel; // null: as in annex C
};
constexpr Drehtext Spaltenkoepfe[] = {
    {9, 15, 0, "{8169}", nullptr},
    {9, 30, 10, " ({8192} C.2-2) ", " (Abschn. 5.2.2.1) "},
    {11, 15, 0, "{8168}", nullptr},
    {11, 30, 10, " ({8192} C.2-1) ", " (Tabelle 5.2-1) "},
    {13, 5, 5, "{8202}", nullptr},
    {13, 20, 0, "{8203}", nullptr},
    {13, 35, 10, " ({8192} C.2-4) ", " (Glg. 5.2.4-1) "},
    {15, 15, 10, "{8204}", nullptr},
    {15, 30, 0, "   {8205} Q'_h ", nullptr},
};
constexpr Drehtext Spaltensymbole[] = {
    {9, 15, -5, "    q_L,d ", nullptr},   {9, 30, -5, LueftungKwh, nullptr},
    {11, 15, -5, "    q_L,ce ", nullptr},  {11, 30, -5, LueftungKwh, nullptr},
    {13, 15, -5, "    q_h,n ", nullptr},   {13, 30, -5, LueftungKwh, nullptr},
    {15, 15, -5, "    q_h,L ", nullptr},   {15, 30, -5, LueftungKwh, nullptr},
};

// A text running upward from (x, y) in the device context's turned font; a symbol with an
// index ("q_L,d") takes its index lowered in the smaller size, as the formula cells set it:
// lowered is to the right of a line that runs upward.
void GedrehtSchreiben(TDC& dc, int x, int y, const char* text)
{
    // The pieces come in reading order, and an index is a piece of its own. The loop below sets
    // them one after the other along the line.
    const std::vector<formelsatz::TStueck> teile = formelsatz::Stuecke(text);
    // Text without an index needs no alignment of baselines and goes out in one call, in the font
    // the caller has selected.
    if (teile.size() == 1 && teile[0].Art == formelsatz::TArt::Text) {
        dc.TextOut(x, y, text);
        return;
    }
    // The sizes for text and index are derived from the font selected now, so a font that drehen
    // has made smaller shrinks the index along with the text. The height may be negative in a
    // LOGFONT, hence the absolute value.
    const TFont vorher = dc.GetFont();
    const formelsatz::Schriften s(vorher, std::abs(vorher.GetLogFont().lfHeight));
    TEXTMETRIC ms;
    // The metrics of the normal text font are taken first, as the common reference: the baseline
    // and the lowering of the pieces are both measured from it.
    dc.SelectObject(s.Text);
    dc.GetTextMetrics(ms);
    const int senkung = formelsatz::Senkung(ms);
    int entlang = 0; // [logical units] along the line
    for (const formelsatz::TStueck& t : teile) {
        dc.SelectObject(s.Von(t.Art));
        TEXTMETRIC m;
        dc.GetTextMetrics(m);
        // Text is placed by the top edge of its characters, so a smaller font has to be moved by
        // the difference of the ascents to share the baseline. With an ascent of 12 for the text,
        // 8 for the index and a lowering of 3, the index moves 12 + 3 - 8 = 7 to the right, and
        // plain text 0.
        const int quer = ms.tmAscent + (t.Art == formelsatz::TArt::Index ? senkung : 0) - m.tmAscent;
        // A piece made up of blanks is not drawn, but its width still counts below, so the gap it
        // stands for remains. Upward means a smaller y, hence the minus.
        if (t.Text.find_first_not_of(' ') != std::string::npos) dc.TextOut(x + quer, y - entlang, t.Text.c_str());
        // Must be measured while the font of this piece is still selected. Windows gives the
        // extent as if the text were horizontal, so cx is the length along the line even though
        // the font is turned.
        entlang += dc.GetTextExtent(t.Text.c_str()).cx;
    }
    // Puts the caller's font back before the fonts in s go out of scope; drehen goes on measuring
    // with the device context after this call.
    dc.SelectObject(vorher);
}

} // namespace

// Sets up the grid of the sheet in the window's table members, draws the table and then fills it.
// The grid is set on each call, even if the contents are not drawn.
void TDatenWindow::LueftungBlattZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "LueftungBlattZeichnen";
    AnzahlSpalten = 16;
    AnzahlZeilen = 50;
    // The width of the print area in table units; the column widths below are shares of it.
    const double w = (Druckbereich.right - Druckbereich.left) * Tabelleneinheit;
    // Fills entries 0 to 16 with the common width first, so the special widths after it must stay
    // after it. Entries 1 to 16 then add up to 0.235 + 6 * 0.02 + 2 * 0.0725 + 7 * 0.07 = 0.99 of
    // the width; whoever widens a column has to take the share from another.
    for (size_t i = 0; i <= 16; ++i) Spaltenbreite[i] = 0.07 * w;
    Spaltenbreite[2] = 0.235 * w;
    // The six narrow columns carry the plus, minus and equals signs of row 13. The cell tables
    // count them as columns 4, 6 to 14, one less than the index used here.
    for (size_t i : {5, 7, 9, 11, 13, 15}) Spaltenbreite[i] = 0.02 * w;
    for (size_t i : {8, 14}) Spaltenbreite[i] = 0.0725 * w;
    TabelleZeichnen(dc, 50, 16, 0, anlagen::Zeilenhoehe);
    // The cell contents are written when drawing is asked for and the current block is shown;
    // otherwise the call ends with the grid.
    if (zeichnen == 1 && AktBlockGezeigt()) LueftungBlattInhaltZeichnen(dc);
}

// Fills the sheet from top to bottom: the cells of a group of rows first, then the rules and
// arrows that belong to them, and the large frames last. Without a current variant or ventilation
// area it returns and leaves the table empty.
void TDatenWindow::LueftungBlattInhaltZeichnen(TDC& dc)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const TBereichLA* b = AktBereichLA;
    if (!v || !b) return;

    // The usable area of the ventilation area: both shares; in split mode 0 the first area
    // stands for the whole building, so only its ventilated share.
    const double A = v->HeizwaermeQuelle == 2 ? v->A_N_Vorgabe : v->A_N;
    // With 200 m² of usable area, an area share of 50 and a ventilated share of 80 percent, the
    // result is 200 * 0.5 * 0.8 = 80 m². In split mode 0 the area share counts as 100, which gives
    // 160 m².
    const long double anteil = v->ModusLA == 0 ? 100.0L : static_cast<long double>(b->AnteilFlaeche);
    // An area not known (no usable area entered or computed) prints the fill text, as the overview does.
    const double a_L = A >= 0.0 ? static_cast<double>(static_cast<long double>(A) * anteil * 0.01L * b->AnteilLueftung * 0.01L)
                                : std::numeric_limits<double>::quiet_NaN();
    // Bundles what the functions in the cell tables read, so the area must be worked out before
    // this line. The last value is true for Anlagenverfahren 1 and makes drehen take the annex C
    // references instead of those of chapter 5.
    const LuDaten d{*v, *b, a_L, static_cast<int>(Bereichsanzahl(v->BereicheLA, v->ModusLA)), v->Anlagenverfahren == 1};
    // One set of cell fonts is shared by all rows of the sheet. It keeps note of its selection,
    // which is why drehen has to reset it after using other fonts.
    Zellenschriften s;
    const Raster g{*this};
    const auto x = [&](int c) { return g.x(c); };
    const auto y = [&](int r) { return g.y(r); };
    // Writes the rows from von to bis, both included, out of one of the two tables. The numbers
    // are rows of the sheet, not positions in the table: the second table begins at 27.
    const auto Z = [&](std::span<const Blattzelle<TBereichLA>> t, int von, int bis) {
        ZeilenSchreiben(*this, dc, s, d, t, von, bis);
    };
    // Draws pieces of the line above row r, from column line to column line. The line under a row
    // is therefore drawn with r + 1, and gaps between the pairs leave the sign columns open.
    const auto waagrecht = [&](int r, std::initializer_list<std::pair<int, int>> stuecke) {
        for (const auto& [a, e] : stuecke) Waagrecht(dc, y(r), x(a), x(e));
    };
    // Draws the given column lines from the top of row von to the top of row bis, so row bis
    // itself is not crossed: 13 to 15 covers rows 13 and 14.
    const auto senkrecht = [&](std::initializer_list<int> spalten, int von, int bis) {
        for (int c : spalten) Senkrecht(dc, x(c), y(von), y(bis));
    };
    // Rotated texts in the vertical table-head font, then the cells' normal font again. A text
    // longer than the rows from its foot up to row `oben` takes a smaller size of the font,
    // down to Notschrift, so that it stays clear of the rule above.
    const auto drehen = [&](std::span<const Drehtext> texte, int zeile, int oben) {
        // Drops the cell font before the turned one is chosen. If there are no text sizes, the
        // restored font stays in use and the texts are set in that.
        dc.RestoreFont();
        if (TextGroessen) dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopfVertikal]);
        // Kept as the starting point for the texts of this call, so that one long text that had to
        // shrink doesn't make the next one small.
        const TFont kopf = dc.GetFont();
        for (const Drehtext& t : texte) {
            // Leaves the composed text in the member Titeltext, which is read twice below; nothing
            // in between may set another title. An entry without a chapter text uses its annex
            // text under both methods.
            TiteltextSetzen(Zusammensetzen(d.tabellen || !t.kapitel ? t.anhang : t.kapitel));
            // The room from the foot of the text up to the rule above, less 2 units of clearance.
            // With row 12 at 240, row 8 at 160 and a dy of 10 it is 240 + 10 - 160 - 2 = 88.
            const int platz = y(zeile) + t.dy - y(oben) - 2;
            std::string sichtbar(Titeltext.data());
            // If the text is all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0:
            // everything is erased and the empty text fits at once.
            sichtbar.erase(sichtbar.find_last_not_of(' ') + 1); // the trailing blanks lie past the text's end
            LOGFONT f = kopf.GetLogFont();
            // The sign of lfHeight tells Windows whether character or cell height is meant, so it
            // is put back when the size is reduced.
            const int vorzeichen = f.lfHeight < 0 ? -1 : 1;
            dc.SelectObject(kopf);
            // The condition measures with the font selected at that moment, so a text that fits at
            // full size never enters the loop. From a height of 14 the first try is 13, then 12
            // and so on. At Notschrift the search ends even if the text is still too long.
            for (int h = std::abs(f.lfHeight) - 1;
                 h >= einpassen::Notschrift && dc.GetTextExtent(sichtbar.c_str()).cx > platz; --h) {
                f.lfHeight = vorzeichen * h;
                dc.SelectObject(TFont(f));
            }
            // The text is written with its trailing blanks; these were removed for measuring
            // alone.
            GedrehtSchreiben(dc, x(t.spalte) + t.dx, y(zeile) + t.dy, Titeltext.data());
        }
        dc.RestoreFont();
        // The fonts were changed without s knowing. Clearing its note makes the next line select
        // the normal cell font anew, instead of relying on one that is no longer in the device
        // context.
        s.gewaehlt = 0;
        s.Waehlen(dc, false);
    };

    // Head.
    for (int r = 0; r <= 6; ++r) {
        Z(LueftungWaermezeilen, r, r);
        // The upper three rows of the head get no rules; from row 3 on, one rule stands above each
        // line of values.
        if (r >= 3) waagrecht(r, {{8, 16}});
    }
    senkrecht({10, 13}, 2, 7);
    Z(LueftungWaermezeilen, 7, 12);
    // The heads run upward across rows 8 to 11, so these rows are written before them.
    drehen(Spaltenkoepfe, 12, 8);

    // Heat section.
    Z(LueftungWaermezeilen, 13, 13);
    waagrecht(13, {{8, 16}});
    Z(LueftungWaermezeilen, 14, 14);
    // The rule between the heat amounts and their expenditure factors leaves out columns 4 and 6,
    // which hold signs in row 13 and stay open as gaps between the generators' boxes.
    waagrecht(14, {{0, 4}, {5, 6}, {7, 16}});
    waagrecht(15, {{0, 4}, {5, 6}, {7, 8}});
    senkrecht({1, 2, 3, 4, 5, 6, 7}, 13, 15);
    Z(LueftungWaermezeilen, 15, 18);
    // Written after rows 15 to 18, which the symbols run across, and before row 19. The call also
    // leaves the normal cell font selected for the rows that follow.
    drehen(Spaltensymbole, 18, 15);
    Z(LueftungWaermezeilen, 19, 19);
    // From the expenditure factors of generators 2 and 3 down to their end energy.
    for (const auto& [a, e] : {std::pair{5, 6}, std::pair{7, 8}}) {
        // Generator 1 has no such line because it needs no end energy. The line starts under the
        // factor in row 14 and its tip touches the box of row 21.
        Senkrecht(dc, g.m(a, e), y(15), y(21));
        Pfeilspitze(dc, g.m(a, e), y(21));
    }
    Z(LueftungWaermezeilen, 20, 24);
    for (int c : {1, 2, 3}) {
        // Row 22 is left out here and in the next line: its label for the energy carrier runs over
        // columns 0 to 4 and would be cut by these lines.
        Senkrecht(dc, x(c), y(21), y(22));
        Senkrecht(dc, x(c), y(23), y(25));
    }
    // Generators 2 and 3 have a value or a carrier name in each of rows 21 to 24, so their side
    // lines run through without a break.
    senkrecht({5, 6, 7}, 21, 25);
    for (int r : {21, 22, 23, 24}) waagrecht(r, {{5, 6}, {7, 8}});
    Z(LueftungWaermezeilen, 25, 26);

    // Auxiliary energy.
    Z(LueftungHilfsenergiezeilen, 27, 32);
    waagrecht(32, {{0, 8}});
    Z(LueftungHilfsenergiezeilen, 33, 33);
    waagrecht(33, {{0, 8}});
    senkrecht({1, 2}, 32, 33);
    // The generator columns are divided from row 29 on, where their heads begin, whereas the lines
    // for source and unit above are needed in row 32 alone.
    senkrecht({3, 4, 5, 6, 7}, 29, 33);
    Z(LueftungHilfsenergiezeilen, 34, 35);
    // Leads the three generator boxes of row 32 together into the one box in column 5, as the
    // auxiliary energy is carried on as a single sum from row 36 on.
    Zusammenfuehren(dc, g, 33, 36, {5, 6}, {{3, 4}, {5, 6}, {7, 8}});
    // Writes one row together with the rule above it, over the source columns and the value box.
    // The rule below comes from the next row, so the last row of a group needs a closing rule of
    // its own.
    const auto zeile = [&](int r) {
        Z(LueftungHilfsenergiezeilen, r, r);
        waagrecht(r, {{0, 3}, {5, 6}});
    };
    zeile(36);
    zeile(37);
    Z(LueftungHilfsenergiezeilen, 38, 38);
    // Closes the box under row 37. Row 38 carries the caption for the end energy and is no row of
    // the calculation.
    waagrecht(38, {{0, 3}, {5, 6}});
    senkrecht({1, 2, 3, 5, 6}, 36, 38);
    Auffaechern(dc, g, 38, 39, {5, 6}, {{5, 6}});
    zeile(39);
    zeile(40);
    // Ends above row 40, the row of the energy carrier, whose label runs over columns 0 to 4. The
    // lines go on at row 41.
    senkrecht({1, 2, 3}, 39, 40);
    zeile(41);
    zeile(42);
    Z(LueftungHilfsenergiezeilen, 43, 43);
    senkrecht({1, 2, 3}, 41, 43);
    // The value box runs through without a gap, since row 40 has its carrier name in the same
    // column.
    senkrecht({5, 6}, 39, 43);

    // Annual totals.
    Z(LueftungHilfsenergiezeilen, 44, 48);
    Kasten(dc, x(4), y(44), x(16), y(48));
    // Between the sums' lines; the carriers' lines before them stand without rules, as on the
    // hot-water sheet, which would run through their names.
    waagrecht(45, {{8, 16}});
    waagrecht(46, {{8, 16}});
    // This rule reaches further left than the two before it, to column 4, and so sets the
    // auxiliary energy apart from the three generator lines above.
    waagrecht(47, {{4, 16}});
    senkrecht({8, 13}, 44, 48);
    Z(LueftungHilfsenergiezeilen, 49, 49);
    // The primary energy has a box of its own, because row 48 with the note about the missing
    // table value lies between it and the end energy.
    Kasten(dc, x(4), y(49), x(16), y(50));
    senkrecht({8, 13}, 49, 50);

    // The frames of the head, of the two sections and of their result boxes.
    Kasten(dc, x(8), y(1), x(16), y(7));
    Kasten(dc, x(0), y(8), x(8), y(25));
    waagrecht(10, {{0, 8}});
    waagrecht(13, {{0, 8}});
    // Continues the rules of the value boxes over the three columns of symbol, source and unit.
    // Together with the gaps left before, this leaves the space between the unit and the first
    // value open where no value stands.
    for (int r : {14, 15, 21, 22, 23, 24}) waagrecht(r, {{0, 3}});
    Kasten(dc, x(9), y(24), x(16), y(25));
    Kasten(dc, x(9), y(21), x(16), y(22));
    dc.MoveTo(x(8), y(8));
    dc.LineTo(x(16), y(8));
    dc.LineTo(x(16), y(14));
    dc.LineTo(x(8), y(14));
    for (int c : {9, 11, 13, 15}) Waagrecht(dc, y(18), x(c), x(c + 1));
    senkrecht({9, 10, 11, 12, 13, 14, 15, 16}, 8, 18);
    Kasten(dc, x(0), y(27), x(8), y(43));
    Kasten(dc, x(9), y(42), x(16), y(43));
    Kasten(dc, x(9), y(39), x(16), y(40));
    // The cells leave one of the fonts of s selected. It has to be out of the device context
    // before s ends with this method.
    dc.RestoreFont();
}
