// The heating calculation sheet of one heating area (19 columns, 50 rows): the heat
// section with the area's given values, the heat demand with its credits and losses, the
// three generators, their end and primary energy, each beside the table (table procedure)
// or section and equation of DIN V 4701-10 it comes from. Cells run from column line a to
// column line b. The page computes only the shown usable area and Q_h of its head.

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"
#include "blaetter/ausweise/Blattzeilen.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <array>
#include <cmath>
#include <limits>

using namespace anlagen;

namespace {

using HZ = Zeilen<TBereichHA>;
using HzDaten = Blattdaten<TBereichHA>;

// The note row under the table: a ventilation share not computed comes from a ventilation
// area whose transfer loss table C.2-1 holds no value.
std::string Tabellenhinweis(const HzDaten& d)
{
    // The note belongs to the ventilation credit in row 5, so a finite q_h_L_Abzug skips the
    // search even if some ventilation area has no q_L_ce. Otherwise the first area without a
    // finite value settles the text, and null entries in BereicheLA are stepped over.
    if (!std::isfinite(d.b.q_h_L_Abzug))
        for (const TBereichLA* l : d.v.BereicheLA)
            if (l && !std::isfinite(l->q_L_ce)) return " Tabelle C.2-1 fehlt";
    // Reached with a computed credit, and also with a credit that is not finite while each
    // ventilation area present has a finite q_L_ce. Row 45 is then still written, but with blanks.
    return "  ";
}

// A generator other than the first is named only when it takes a share.
constexpr double HeizungMindestanteil = 0.00001; // [-]

// Rows 0 to 21: the head with the area's given values, the heat demand with its credits and
// losses, the three generators and the end and primary energy of the heat section.
std::string Heizungstitel(const HzDaten& d)
{
    // Mode 1 divides the heating areas by floor area, mode 2 by heat demand. The mode picks the
    // title text here and decides later whether the usable area is scaled.
    const int modus = d.v.ModusHA;
    // With a single area, or in a mode other than 1 and 2, there is no division to describe, so
    // the plain heading is enough.
    if (d.n <= 1 || (modus != 1 && modus != 2)) return " Heizung ";
    // The format text comes from the string resources, so both texts must have placeholders
    // matching these arguments in this order: name, two integers and a floating-point share.
    // Nummer counts from zero: the area with Nummer 0 of 2 is printed as 1 and 2. AnteilFlaeche is
    // handed over in both modes.
    return QVR_format(::Text(modus == 1 ? IDS_AB_HZG_TITEL_FLAECHE : IDS_AB_HZG_TITEL_HEIZBEDARF).c_str(),
                      Feld(d.b.Name).c_str(), d.b.Nummer + 1, d.n, d.b.AnteilFlaeche);
}
// Gives the strand label at the right of row 1. Unlike the title it does not look at the mode
// itself, only at the area count in d.
std::string Heizungsstrang(const HzDaten& d)
{
    // A count of zero or one gives the fixed label, without reading Nummer.
    if (d.n <= 1) return " Strang Nr. 1";
    // The zero-based Nummer is shifted here as in the title, so Nummer 1 of 3 areas gives 2 and 3.
    // The resource text has to take exactly these two integers.
    return QVR_format(::Text(IDS_AB_STRANG).c_str(), d.b.Nummer + 1, d.n);
}

constexpr Blattzelle<TBereichHA> HeizungWaermezeilen[] = {
    HZ::Rechentext(0, 0, 7, Links, Heizungstitel, true), HZ::Text(0, 12, 19, Links, " Vorgaben ", true),
    HZ::Text(1, 0, 5, Links, " {8179} (WE) ", true), HZ::Rechentext(1, 15, 19, Links, Heizungsstrang, true),
    HZ::Text(2, 1, 6, Links, " {8189}", true), HZ::Text(2, 6, 8, Mitte, "{8190}", true),
    HZ::Text(2, 13, 16, Links, " Rechenvorschrift", true), HZ::Text(2, 16, 19, Rechts, " Dimension  ", true),

    HZ::Symbol(3, 0, 1, {" q", "h "}), HZ::Text(3, 1, 6, Links, " {8207} 4.1 "),
    HZ::Text(3, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(3, 8, 9, Mitte, " "),
    HZ::Zahl(3, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_h; }),
    HZ::Symbol(3, 12, 13, {" q", "h "}),
    HZ::Zahl(3, 16, 17, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_h; }),
    HZ::Text(3, 17, 19, Rechts, " kWh/m\xB2" "a  "),

    HZ::Symbol(4, 0, 1, {" q", "h,TW "}), HZ::Text(4, 1, 6, Links, " {8209}"),
    HZ::Text(4, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(4, 8, 9, Mitte, " "),
    HZ::Zahl(4, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_h_TW_Abzug; }),
    HZ::Symbol(4, 12, 13, {" A", "N "}), HZ::Zahl(4, 16, 17, Rechts, "%3.2lf", [](const HzDaten& d) { return d.A; }),
    HZ::Text(4, 17, 19, Rechts, " m\xB2  "),

    HZ::Symbol(5, 0, 1, {" q", "h,L "}), HZ::Text(5, 1, 6, Links, " {8210}"),
    HZ::Text(5, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(5, 8, 9, Mitte, " - "),
    HZ::Zahl(5, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_h_L_Abzug; }),
    HZ::Symbol(5, 12, 13, {" Q", "h "}), HZ::Symbol(5, 13, 14, {" q", "h ", " \xB7 A", "N"}),
    HZ::Zahl(5, 16, 17, Rechts, "%1.0lf", [](const HzDaten& d) { return d.b.q_h * d.A; }),
    HZ::Text(5, 17, 19, Rechts, " kWh/a  "),

    HZ::Symbol(6, 0, 1, {" q", "H,ce "}), HZ::Quelle(6, 1, 6, " {8192} C.3.1 ", " Tabelle 5.3-1 "),
    HZ::Text(6, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(6, 8, 9, Mitte, " "),
    HZ::Zahl(6, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_ce; }),
    HZ::Symbol(7, 0, 1, {" q", "H,d "}),
    HZ::Quelle(7, 1, 6, " {8192} C.3.2a,b {8194} d ", " Gleichungen 5.3.2-1 und -2 "),
    HZ::Text(7, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(7, 8, 9, Mitte, " + "),
    HZ::Zahl(7, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_d; }),
    HZ::Symbol(8, 0, 1, {" q", "H,s "}), HZ::Quelle(8, 1, 6, " {8192} C.3.3 ", " Gleichung 5.3.3-1 "),
    HZ::Text(8, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(8, 8, 9, Mitte, " "),
    HZ::Zahl(8, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_s; }),
    HZ::Symbol(9, 0, 1, {" q*", "H "}),
    HZ::Symbol(9, 1, 6, {" (q", "h ", "- q", "h,TW ", "- q", "h,L ", "+ q", "H,ce", "+ q", "H,d", "+ q", "H,S", ")", ""}),
    HZ::Text(9, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(9, 8, 9, Mitte, " "),
    HZ::Zahl(9, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_Erzeugung; }),

    HZ::Text(10, 0, 19, Links, " "),
    HZ::Text(11, 8, 9, Mitte, "{8172}"), HZ::Text(11, 9, 10, Mitte, "{8172}"), HZ::Text(11, 10, 11, Mitte, "{8172}"),
    HZ::Text(12, 8, 9, Mitte, " 1 "), HZ::Text(12, 9, 10, Mitte, " 2 "), HZ::Text(12, 10, 11, Mitte, " 3 "),

    HZ::Symbol(13, 0, 1, {" a", "H,g,i "}), HZ::Text(13, 6, 8, Mitte, " [-] "),
    HZ::Zahl(13, 8, 9, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[0]; }),
    HZ::Zahl(13, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[1]; }),
    HZ::Zahl(13, 10, 11, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[2]; }),
    HZ::Quelle(13, 1, 6, " {8192} C.3.4a ", " Abschnitt 5.3.4.1 "),

    HZ::Symbol(14, 0, 1, {" e", "H,g,i "}), HZ::Text(14, 6, 8, Mitte, " [-] "),
    HZ::Zahl(14, 8, 9, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.e_H[0]; }),
    HZ::Zahl(14, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.e_H[1]; }),
    HZ::Zahl(14, 10, 11, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.e_H[2]; }),
    HZ::Quelle(14, 1, 6, " {8192} C.3.4b,c,d {8194} e ", " Abschnitt 5.3.4.2 "),

    HZ::Text(15, 12, 19, Links, " Endenergie "),

    HZ::Symbol(16, 0, 1, {" q", "H,E,i "}), HZ::Text(16, 6, 8, Mitte, " [kWh/m\xB2" "a] "),
    HZ::Zahl(16, 8, 9, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_HE[0]; }),
    HZ::Zahl(16, 9, 10, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_HE[1]; }),
    HZ::Zahl(16, 10, 11, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_HE[2]; }),
    HZ::Symbol(16, 1, 6, {" q*", "H", "\xB7 (e", "H,g,i ", "\xB7 a", "H,g,i ", ")", ""}),
    HZ::Symbol(16, 12, 13, {" q", "H,E ", "Sum q", "H,E,i"}),
    HZ::Zahl(16, 13, 19, Rechts, "%2.1lf%s", [](const HzDaten& d) { return d.b.q_HE_Summe; }, " kWh/m\xB2" "a "),

    // Generators 2 and 3 are named only when they take a share.
    HZ::Text(17, 5, 8, Rechts, " Energietr\xE4ger: "),
    HZ::Traeger(17, 8, 9, Mitte, "", [](const HzDaten& d) { return int{d.b.TraegerH[0]}; }, nullptr, ""),
    HZ::Traeger(17, 9, 10, Mitte, "", [](const HzDaten& d) { return int{d.b.TraegerH[1]}; },
                [](const HzDaten& d) { return d.b.alpha_H[1] > HeizungMindestanteil; }, ""),
    HZ::Traeger(17, 10, 11, Mitte, "", [](const HzDaten& d) { return int{d.b.TraegerH[2]}; },
                [](const HzDaten& d) { return d.b.alpha_H[2] > HeizungMindestanteil; }, ""),

    HZ::Symbol(18, 0, 1, {" f", "P,i "}), HZ::Text(18, 6, 8, Mitte, " [-] "),
    HZ::Zahl(18, 8, 9, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.f_p_H[0]; }),
    HZ::Zahl(18, 9, 10, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.f_p_H[1]; }),
    HZ::Zahl(18, 10, 11, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.f_p_H[2]; }),
    HZ::Text(18, 1, 6, Links, " {8192} C.4.1 "), HZ::Text(18, 12, 19, Links, " Prim\xE4renergie "),

    HZ::Symbol(19, 0, 1, {" q", "H,P,i "}), HZ::Text(19, 6, 8, Mitte, " [kWh/m\xB2" "a] "),
    HZ::Zahl(19, 8, 9, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_HP[0]; }),
    HZ::Zahl(19, 9, 10, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_HP[1]; }),
    HZ::Zahl(19, 10, 11, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_HP[2]; }),
    HZ::Symbol(19, 1, 6, {" Sum q", "H,E,i ", "\xB7 f", "P,i "}),
    HZ::Symbol(19, 12, 13, {" q", "H,P ", "Sum q", "H,P,i"}),
    HZ::Zahl(19, 13, 19, Rechts, "%2.1lf%s", [](const HzDaten& d) { return d.b.q_HP_Summe; }, " kWh/m\xB2" "a "),

    HZ::Text(20, 0, 19, Links, " "),
    HZ::Text(21, 0, 19, Links, " "),
};

// Rows 22 to 45: the auxiliary energy of transfer, distribution, storage and the generators,
// its end and primary energy, and the annual totals of the area.
constexpr Blattzelle<TBereichHA> HeizungHilfsenergiezeilen[] = {
    HZ::Text(22, 0, 19, Links, " {8180} (HE) ", true),
    HZ::Text(23, 0, 1, Links, " "), HZ::Text(23, 1, 6, Links, " {8189}"), HZ::Text(23, 6, 8, Mitte, "{8190}"),
    HZ::Text(23, 8, 11, Links, " "), HZ::Text(23, 11, 19, Links, " "),

    HZ::Symbol(24, 0, 1, {" q", "H,ce,HE "}), HZ::Quelle(24, 1, 6, " {8192} C.3.1 ", " Tabelle 5.3-1 "),
    HZ::Text(24, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(24, 8, 9, Links, " "),
    HZ::Zahl(24, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_ce_HE; }),
    HZ::Text(24, 10, 11, Links, " "), HZ::Text(24, 11, 19, Links, " "),

    HZ::Symbol(25, 0, 1, {" q", "H,d,HE "}), HZ::Quelle(25, 1, 6, " {8192} C.3.2c ", " Gleichung 5.3.2-3 "),
    HZ::Text(25, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(25, 8, 9, Mitte, " + "),
    HZ::Zahl(25, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_d_HE; }),
    HZ::Text(25, 10, 11, Links, " "), HZ::Text(25, 11, 19, Links, " "),

    HZ::Symbol(26, 0, 1, {" q", "H,s,HE "}), HZ::Quelle(26, 1, 6, " {8192} C.3.3 ", " Gleichung 5.3.3-3 "),
    HZ::Text(26, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(26, 8, 9, Links, " "),
    HZ::Zahl(26, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_s_HE; }),
    HZ::Text(26, 10, 11, Links, " "), HZ::Text(26, 11, 19, Links, " "),

    HZ::Text(27, 0, 19, Links, " "),

    HZ::Text(28, 0, 1, Links, " "), HZ::Text(28, 1, 6, Links, " "), HZ::Text(28, 6, 8, Links, " "),
    HZ::Text(28, 8, 9, Mitte, "{8172}"), HZ::Text(28, 9, 10, Mitte, "{8172}"), HZ::Text(28, 10, 11, Mitte, "{8172}"),
    HZ::Text(28, 11, 19, Links, " "),
    HZ::Text(29, 0, 1, Links, " "), HZ::Text(29, 1, 6, Links, " "), HZ::Text(29, 6, 8, Links, " "),
    HZ::Text(29, 8, 9, Mitte, " 1 "), HZ::Text(29, 9, 10, Mitte, " 2 "), HZ::Text(29, 10, 11, Mitte, " 3 "),
    HZ::Text(29, 11, 19, Links, " "),

    HZ::Symbol(30, 0, 1, {" a", "H,g,i "}), HZ::Quelle(30, 1, 6, " {8192} C.3.4a ", " Abschnitt 5.3.4.1 "),
    HZ::Text(30, 6, 8, Mitte, " [-] "),
    HZ::Zahl(30, 8, 9, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[0]; }),
    HZ::Zahl(30, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[1]; }),
    HZ::Zahl(30, 10, 11, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[2]; }),
    HZ::Text(30, 11, 19, Links, " "),

    HZ::Symbol(31, 0, 1, {" q", "H,g,HE,i "}), HZ::Quelle(31, 1, 6, " {8192} C.3.4b-e ", " Abschnitt 5.3.4.2 "),
    HZ::Text(31, 6, 8, Mitte, " [kWh/m\xB2" "a] "),
    HZ::Zahl(31, 8, 9, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE[0]; }),
    HZ::Zahl(31, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE[1]; }),
    HZ::Zahl(31, 10, 11, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE[2]; }),
    HZ::Text(31, 11, 19, Links, " "),

    HZ::Symbol(32, 0, 1, {" a", "i", "\xB7 q", "i "}),
    HZ::Symbol(32, 1, 6, {" q", "H,g,HE,i ", " \xB7 a", "H,g,i ", "", "", "", ""}),
    HZ::Text(32, 6, 8, Mitte, " [kWh/m\xB2" "a] "),
    HZ::Zahl(32, 8, 9, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE_anteilig[0]; }),
    HZ::Zahl(32, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE_anteilig[1]; }),
    HZ::Zahl(32, 10, 11, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE_anteilig[2]; }),
    HZ::Text(32, 11, 19, Links, " "),

    HZ::Text(33, 0, 12, Mitte, " "), HZ::Text(33, 12, 19, Links, " Endenergie "),

    HZ::Symbol(34, 0, 1, {" q", "H,HE,E "}),
    HZ::Symbol(34, 1, 6, {" (q", "H,ce,HE ", "+ q", "H,d,HE ", "+ q", "H,s,HE ", "+ Sum a", "i", "\xB7q", "i)"}),
    HZ::Text(34, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(34, 8, 9, Links, " "),
    HZ::Zahl(34, 9, 10, Rechts, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_HE; }),
    HZ::Text(34, 10, 12, Links, " "), HZ::Symbol(34, 12, 13, {" q", "H,HE,E "}),
    HZ::Zahl(34, 13, 19, Rechts, "%2.1lf%s", [](const HzDaten& d) { return d.b.q_H_HE; }, " kWh/m\xB2" "a "),

    HZ::Text(35, 0, 5, Mitte, " "), HZ::Text(35, 5, 8, Rechts, " Energietr\xE4ger: "),
    HZ::Text(35, 9, 10, Mitte, "{8197}"),

    HZ::Symbol(36, 0, 1, {" f", "P "}), HZ::Text(36, 1, 6, Links, " Tabelle C.4.1 "), HZ::Text(36, 6, 8, Mitte, " [-] "),
    HZ::Text(36, 8, 9, Links, " "),
    HZ::Zahl(36, 9, 10, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.f_p_Hilfsenergie; }),
    HZ::Text(36, 10, 12, Links, " "), HZ::Text(36, 12, 19, Links, " Prim\xE4renergie "),

    HZ::Symbol(37, 0, 1, {" q", "H,HE,P "}), HZ::Symbol(37, 1, 6, {" q", "H,HE,E ", "\xB7 f", "P "}),
    HZ::Text(37, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(37, 8, 9, Links, " "),
    HZ::Zahl(37, 9, 10, Rechts, "%2.1lf", [](const HzDaten& d) { return d.b.q_H_HE_P; }),
    HZ::Text(37, 10, 12, Links, " "), HZ::Symbol(37, 12, 13, {" q", "H,HE,P "}),
    HZ::Zahl(37, 13, 19, Rechts, "%2.1lf%s", [](const HzDaten& d) { return d.b.q_H_HE_P; }, " kWh/m\xB2" "a "),

    HZ::Text(38, 0, 19, Links, " "),

    HZ::Text(39, 0, 9, Rechts, "  "), HZ::Text(39, 9, 10, Mitte, "  "),
    HZ::Traeger(39, 10, 12, Links, " 1. ", [](const HzDaten& d) { return int{d.b.TraegerH[0]}; }, nullptr, " 1. "),
    HZ::Symbol(39, 12, 16, {" Sum q", "H,WE1,E", " \xB7 A", "N"}),
    HZ::Zahl(39, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return MitFlaeche(d, d.b.Q_HE_i[0]); }, " kWh/a "),

    HZ::Text(40, 0, 9, Rechts, " Endenergie: "), HZ::Symbol(40, 9, 10, {" Q", "H,WE,E "}),
    HZ::Traeger(40, 10, 12, Links, " 2. ", [](const HzDaten& d) { return int{d.b.TraegerH[1]}; },
               [](const HzDaten& d) { return d.b.alpha_H[1] > HeizungMindestanteil; }, " 2. "),
    HZ::Symbol(40, 12, 16, {" Sum q", "H,WE2,E", " \xB7 A", "N"}),
    HZ::Zahl(40, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return MitFlaeche(d, d.b.Q_HE_i[1]); }, " kWh/a "),

    HZ::Text(41, 0, 9, Rechts, "  "), HZ::Text(41, 9, 10, Mitte, "  "),
    HZ::Traeger(41, 10, 12, Links, " 3. ", [](const HzDaten& d) { return int{d.b.TraegerH[2]}; },
               [](const HzDaten& d) { return d.b.alpha_H[2] > HeizungMindestanteil; }, " 3. "),
    HZ::Symbol(41, 12, 16, {" Sum q", "H,WE3,E", " \xB7 A", "N"}),
    HZ::Zahl(41, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return MitFlaeche(d, d.b.Q_HE_i[2]); }, " kWh/a "),

    HZ::Text(42, 0, 9, Rechts, "  "), HZ::Symbol(42, 9, 10, {" Q", "H,HE,E "}), HZ::Text(42, 10, 12, Links, " Strom "),
    HZ::Symbol(42, 12, 16, {" Sum q", "H,HE,E", " \xB7 A", "N"}),
    HZ::Zahl(42, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return MitFlaeche(d, d.b.Q_H_HE); }, " kWh/a "),

    HZ::Text(43, 0, 19, Mitte, "  "),

    HZ::Text(44, 0, 9, Rechts, " Prim\xE4renergie: "), HZ::Symbol(44, 9, 10, {" Q", "H,P "}),
    HZ::Text(44, 10, 12, Links, " "), HZ::Symbol(44, 12, 16, {" (q", "H,P ", "+ q", "H,HE,P", ") \xB7 A", "N", "", ""}),
    HZ::Zahl(44, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return MitFlaeche(d, d.b.Q_HP); }, " kWh/a "),

    HZ::Rechentext(45, 0, 19, Links, Tabellenhinweis),
};

} // namespace

// Sets up the column grid, has the table drawn and then hands over to HeizungBlattInhaltZeichnen,
// which places its texts and lines by column and row numbers of this grid. The widths must
// therefore be filled before the contents are drawn.
void TDatenWindow::HeizungBlattZeichnen(TDC& dc, int zeichnen)
{
    // The method's name is repeated here as plain text, so renaming the method does not carry this
    // string along.
    AktBlock.Seitenfunktion = "HeizungBlattZeichnen";
    // Width factors of columns 1 to 19 [column units]; they add up to 1.00. Columns 14 to 16
    // hold the bold head "Rechenvorschrift".
    static constexpr std::array<double, 19> Faktoren = {0.09, 0.01, 0.07, 0.07, 0.07, 0.07, 0.01, 0.07, 0.07, 0.07,
                                                        0.07, 0.01, 0.05, 0.06, 0.04, 0.04, 0.05, 0.01, 0.07};
    // These two counts appear again as literals in the TabelleZeichnen call, and Faktoren has one
    // entry per column, so all of them change together. The contents use rows 0 to 45; the last
    // four rows stay empty.
    AnzahlSpalten = 19;
    AnzahlZeilen = 50;
    const double w = (Druckbereich.right - Druckbereich.left) * Tabelleneinheit;
    // Clearing the whole array first removes widths left in entries beyond the 19 columns of this
    // sheet.
    Spaltenbreite.fill(0.0);
    // Columns count from 1 while the factors count from 0, hence the shift: Faktoren[0] = 0.09
    // goes to Spaltenbreite[1], and entry 0 keeps its zero. The array needs at least 20 entries.
    for (size_t i = 0; i < Faktoren.size(); ++i) Spaltenbreite[i + 1] = Faktoren[i] * w;
    TabelleZeichnen(dc, 50, 19, 0, anlagen::Zeilenhoehe);
    // Any other value of zeichnen, or a block that is not shown, skips the contents, yet the
    // counts, the widths and the table call above have already taken effect.
    if (zeichnen == 1 && AktBlockGezeigt()) HeizungBlattInhaltZeichnen(dc);
}

// Works down the page in bands: a range of rows is written, then the lines, boxes and connectors
// of that band are drawn over it. Rows 0 to 21 come from the first cell table, rows 22 to 45 from
// the second. Both use page row numbers, so the number that selects a row also gives its position
// through y().
void TDatenWindow::HeizungBlattInhaltZeichnen(TDC& dc)
{
    // A missing project is treated like a missing variant, and the check below ends the method
    // before either pointer is dereferenced. No text has been written by then.
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const TBereichHA* b = AktBereichHA;
    if (!v || !b) return;

    // The area count and the shown usable area (scaled by the share of a division by floor area).
    const int modus = v->ModusHA;
    // Source 2 takes the entered usable area A_N_Vorgabe; every other source takes A_N of the
    // variant.
    double a_N = v->HeizwaermeQuelle == 2 ? v->A_N_Vorgabe : v->A_N;
    // AnteilFlaeche is a percentage: 150 m² with a share of 40 gives 150 * 40 * 0.01 = 60 m². In
    // the other modes the area stays unscaled.
    if (modus == 1) a_N = a_N * b->AnteilFlaeche * 0.01;
    // An area not known (no usable area entered or computed) prints the fill text, as the overview does.
    if (!(a_N >= 0.0)) a_N = std::numeric_limits<double>::quiet_NaN();
    // The area is now zero, positive or NaN. The negated comparison above also catches an incoming
    // NaN, because every comparison with NaN is false, and a NaN area makes the product q_h * A in
    // row 5 NaN as well. The area count must be taken with the same mode that the title tests.
    const Blattdaten<TBereichHA> d{*v, *b, a_N, static_cast<int>(Bereichsanzahl(v->BereicheHA, modus)),
                                   v->Anlagenverfahren == 1};
    // One set of cell fonts serves all the row calls below, so it has to outlive the last of them.
    Zellenschriften schriften;
    const Raster g{*this};
    const auto x = [&](int c) { return g.x(c); };
    // y(r) is the line above row r and y(r + 1) the line below it. A frame around rows 1 to 5
    // therefore runs from y(1) to y(6); the lines of the x direction work alike.
    const auto y = [&](int r) { return g.y(r); };
    // Both row limits are inclusive: 6, 9 writes four rows, and r, r writes a single one.
    const auto Z = [&](std::span<const Blattzelle<TBereichHA>> t, int von, int bis) {
        ZeilenSchreiben(*this, dc, schriften, d, t, von, bis);
    };

    // Head, heat demand, credits and losses.
    for (int r = 0; r <= 5; ++r) {
        // Rows 0 to 5 are written singly so that from row 3 on each gets its upper line in the
        // right-hand block. Rows 1 and 2 hold headings and get none here.
        Z(HeizungWaermezeilen, r, r);
        if (r >= 3) Waagrecht(dc, y(r), x(12), x(19));
    }
    Kasten(dc, x(12), y(1), x(19), y(6));
    for (int c : {13, 16}) Senkrecht(dc, x(c), y(2), y(6));
    Z(HeizungWaermezeilen, 6, 9);
    for (int r : {3, 5, 7, 8}) Waagrecht(dc, y(r), x(0), x(8));
    // These lines run on to x(10) and close the groups: the demand, the credits, the losses and
    // the result q*_H. By the formula printed in row 9, 60 - 5 - 10 + 3 + 2 + 1 gives 51 kWh/m²a.
    for (int r : {4, 6, 9, 10}) Waagrecht(dc, y(r), x(0), x(10));
    for (int c : {1, 6, 8, 9, 10}) Senkrecht(dc, x(c), y(3), y(10));

    // Generators, end and primary energy.
    Z(HeizungWaermezeilen, 10, 10);
    // Row 10 has only a blank text, so its height is free for the connector from the value column
    // 9-10 to the three generator columns.
    Auffaechern(dc, g, 10, 11, {9, 10}, {{9, 10}, {8, 9}, {10, 11}});
    Z(HeizungWaermezeilen, 11, 15);
    // Row 15 is empty on the left, and an arrow in the middle of each generator column leads
    // across it from the expenditure factor to the end energy.
    for (const auto& [a, e] : {std::pair{9, 10}, std::pair{8, 9}, std::pair{10, 11}}) {
        Senkrecht(dc, g.m(a, e), y(15), y(16));
        Pfeilspitze(dc, g.m(a, e), y(16));
    }
    Z(HeizungWaermezeilen, 16, 16);
    // The box sits beside the row whose sum it shows: end energy in row 16, and primary energy in
    // row 19 further down.
    Kasten(dc, x(12), y(16), x(19), y(17));
    Z(HeizungWaermezeilen, 17, 19);
    Kasten(dc, x(12), y(19), x(19), y(20));
    Z(HeizungWaermezeilen, 20, 20);
    for (int r = 13; r <= 20; ++r) Waagrecht(dc, y(r), x(0), x(11));
    Waagrecht(dc, y(11), x(8), x(11));
    for (int c : {1, 6})
        for (const auto& [von, bis] : {std::pair{13, 15}, std::pair{16, 17}, std::pair{18, 20}})
            Senkrecht(dc, x(c), y(von), y(bis));
    // The generator columns begin at their headings in row 11 and pause only for the arrows in row
    // 15. They run through row 17, as each carrier name stands in its own column.
    for (int c : {8, 9, 10})
        for (const auto& [von, bis] : {std::pair{11, 15}, std::pair{16, 20}}) Senkrecht(dc, x(c), y(von), y(bis));
    Z(HeizungWaermezeilen, 21, 21);

    // Auxiliary energy and the annual totals.
    const std::span<const Blattzelle<TBereichHA>> zeilen(HeizungHilfsenergiezeilen);
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 22, 27);
    for (int r : {24, 25, 26}) Waagrecht(dc, y(r), x(0), x(8));
    Waagrecht(dc, y(24), x(8), x(11));
    for (int r : {25, 26}) Waagrecht(dc, y(r), x(9), x(10));
    Waagrecht(dc, y(27), x(0), x(10));
    for (int c : {1, 6, 8, 9, 10}) Senkrecht(dc, x(c), y(24), y(27));
    // The same fan as in row 10, here in the blank row 27, splits the auxiliary energy among the
    // three generators.
    Auffaechern(dc, g, 27, 28, {9, 10}, {{9, 10}, {8, 9}, {10, 11}});
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 28, 33);
    for (int r : {30, 31, 32, 33}) Waagrecht(dc, y(r), x(0), x(11));
    Waagrecht(dc, y(28), x(8), x(11));
    // These dividers start at row 30 because the label and unit columns are blank beside the
    // generator headings, while the generator columns below start at row 28.
    for (int c : {1, 6}) Senkrecht(dc, x(c), y(30), y(33));
    for (int c : {8, 9, 10}) Senkrecht(dc, x(c), y(28), y(33));
    // The reverse of the fan: the three weighted generator values run together into column 9-10
    // and join the other contributions. By the formula in row 34, 0.10 + 1.20 + 0.30 + (0.8 * 0.5
    // + 0.2 * 1.0) gives 2.20 kWh/m²a.
    Zusammenfuehren(dc, g, 33, 34, {9, 10}, {{9, 10}, {8, 9}, {10, 11}});
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 34, 34);
    // The box repeats the value q_H_HE of the left column with one decimal instead of two.
    Kasten(dc, x(12), y(34), x(19), y(35));
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 35, 35);
    for (int r : {34, 35}) {
        Waagrecht(dc, y(r), x(0), x(8));
        Waagrecht(dc, y(r), x(9), x(10));
    }
    for (int c : {1, 6, 8, 9, 10}) Senkrecht(dc, x(c), y(34), y(35));
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 36, 37);
    Kasten(dc, x(12), y(37), x(19), y(38));
    for (int r : {36, 37}) Waagrecht(dc, y(r), x(0), x(8));
    for (int r : {34, 35, 36, 37}) Waagrecht(dc, y(r), x(9), x(10));
    for (int c : {1, 6, 8}) Senkrecht(dc, x(c), y(36), y(38));
    for (int c : {9, 10}) Senkrecht(dc, x(c), y(35), y(38));
    // The annual amounts are read from the area's own Q fields and handed to MitFlaeche together
    // with d. The products with A_N beside them are printed labels, not arithmetic done in the
    // table.
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 38, 43);
    Kasten(dc, x(9), y(39), x(19), y(43));
    for (int r : {40, 41}) Waagrecht(dc, y(r), x(11), x(19));
    Waagrecht(dc, y(42), x(9), x(19));
    for (int c : {11, 16}) Senkrecht(dc, x(c), y(39), y(43));
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 44, 45);
    Kasten(dc, x(9), y(44), x(19), y(45));
    for (int c : {11, 16}) Senkrecht(dc, x(c), y(44), y(45));

    // The frames of the heat section's left block and of the auxiliary energy.
    Kasten(dc, x(0), y(1), x(11), y(20));
    Waagrecht(dc, y(3), x(0), x(11));
    Kasten(dc, x(0), y(22), x(11), y(38));
    Waagrecht(dc, y(24), x(0), x(11));
    // The rows above were written with the fonts in schriften, which is still alive here, so the
    // device context gets its earlier font back before that object goes out of scope. The early
    // return needs no such call.
    dc.RestoreFont();
}
