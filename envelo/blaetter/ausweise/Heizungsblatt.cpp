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
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <array>

using namespace anlagen;

namespace {

using HZ = Zeilen<TBereichHA>;
using HzDaten = Blattdaten<TBereichHA>;

// A generator other than the first is named only when it takes a share.
constexpr double HeizungMindestanteil = 0.00001; // [-]

// Rows 22 to 45: the auxiliary energy of transfer, distribution, storage and the generators,
// its end and primary energy, and the annual totals of the area.
const Blattzelle<TBereichHA> HeizungHilfsenergiezeilen[] = {
    HZ::Text(22, 0, 19, Links, " {8180} (HE) ", true),
    HZ::Text(23, 0, 1, Links, " "), HZ::Text(23, 1, 6, Links, " {8189}"), HZ::Text(23, 6, 8, Mitte, "{8190}"),
    HZ::Text(23, 8, 11, Links, " "), HZ::Text(23, 11, 19, Links, " "),

    HZ::Symbol(24, 0, 1, {" q", "H,ce,HE "}), HZ::Quelle(24, 1, 6, " {8192} C.3.1 ", " Tabelle 5.3-1 "),
    HZ::Text(24, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(24, 8, 9, Links, " "),
    HZ::Zahl(24, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_ce_HE; }),
    HZ::Text(24, 10, 11, Links, " "), HZ::Text(24, 11, 19, Links, " "),

    HZ::Symbol(25, 0, 1, {" q", "H,d,HE "}), HZ::Quelle(25, 1, 6, " {8192} C.3.2c ", " Gleichung 5.3.2-3 "),
    HZ::Text(25, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(25, 8, 9, Mitte, " + "),
    HZ::Zahl(25, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_d_HE; }),
    HZ::Text(25, 10, 11, Links, " "), HZ::Text(25, 11, 19, Links, " "),

    HZ::Symbol(26, 0, 1, {" q", "H,s,HE "}), HZ::Quelle(26, 1, 6, " {8192} C.3.3 ", " Gleichung 5.3.3-3 "),
    HZ::Text(26, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(26, 8, 9, Links, " "),
    HZ::Zahl(26, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_s_HE; }),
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
    HZ::Zahl(30, 8, 9, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[0]; }),
    HZ::Zahl(30, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[1]; }),
    HZ::Zahl(30, 10, 11, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.alpha_H[2]; }),
    HZ::Text(30, 11, 19, Links, " "),

    HZ::Symbol(31, 0, 1, {" q", "H,g,HE,i "}), HZ::Quelle(31, 1, 6, " {8192} C.3.4b-e ", " Abschnitt 5.3.4.2 "),
    HZ::Text(31, 6, 8, Mitte, " [kWh/m\xB2" "a] "),
    HZ::Zahl(31, 8, 9, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE[0]; }),
    HZ::Zahl(31, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE[1]; }),
    HZ::Zahl(31, 10, 11, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE[2]; }),
    HZ::Text(31, 11, 19, Links, " "),

    HZ::Symbol(32, 0, 1, {" a", "i", "x q", "i "}),
    HZ::Symbol(32, 1, 6, {" q", "H,g,HE,i ", " x a", "H,g,i ", "", "", "", ""}),
    HZ::Text(32, 6, 8, Mitte, " [kWh/m\xB2" "a] "),
    HZ::Zahl(32, 8, 9, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE_anteilig[0]; }),
    HZ::Zahl(32, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE_anteilig[1]; }),
    HZ::Zahl(32, 10, 11, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_g_HE_anteilig[2]; }),
    HZ::Text(32, 11, 19, Links, " "),

    HZ::Text(33, 0, 12, Mitte, " "), HZ::Text(33, 12, 19, Links, " Endenergie "),

    HZ::Symbol(34, 0, 1, {" q", "H,HE,E "}),
    HZ::Symbol(34, 1, 6, {" (q", "H,ce,HE ", "+ q", "H,d,HE ", "+ q", "H,s,HE ", "+ S", "ai*qi)"}),
    HZ::Text(34, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(34, 8, 9, Links, " "),
    HZ::Zahl(34, 9, 10, Mitte, "%3.2lf", [](const HzDaten& d) { return d.b.q_H_HE; }),
    HZ::Text(34, 10, 12, Links, " "), HZ::Symbol(34, 12, 13, {" q", "H,HE,E "}),
    HZ::Zahl(34, 13, 19, Rechts, "%2.1lf%s", [](const HzDaten& d) { return d.b.q_H_HE; }, " kWh/m\xB2" "a "),

    HZ::Text(35, 0, 5, Mitte, " "), HZ::Text(35, 5, 8, Rechts, " Energietr\xE4ger: "),
    HZ::Text(35, 9, 10, Mitte, "{8197}"),

    HZ::Symbol(36, 0, 1, {" f", "P "}), HZ::Text(36, 1, 6, Links, " Tabelle C.4.1 "), HZ::Text(36, 6, 8, Mitte, " [-] "),
    HZ::Text(36, 8, 9, Links, " "),
    HZ::Zahl(36, 9, 10, Mitte, "%2.1lf", [](const HzDaten& d) { return d.b.f_p_Hilfsenergie; }),
    HZ::Text(36, 10, 12, Links, " "), HZ::Text(36, 12, 19, Links, " Prim\xE4renergie "),

    HZ::Symbol(37, 0, 1, {" q", "H,HE,P "}), HZ::Symbol(37, 1, 6, {" q", "H,HE,E ", "x f", "P "}),
    HZ::Text(37, 6, 8, Mitte, " [kWh/m\xB2" "a] "), HZ::Text(37, 8, 9, Links, " "),
    HZ::Zahl(37, 9, 10, Mitte, "%2.1lf", [](const HzDaten& d) { return d.b.q_H_HE_P; }),
    HZ::Text(37, 10, 12, Links, " "), HZ::Symbol(37, 12, 13, {" q", "H,HE,P "}),
    HZ::Zahl(37, 13, 19, Rechts, "%2.1lf%s", [](const HzDaten& d) { return d.b.q_H_HE_P; }, " kWh/m\xB2" "a "),

    HZ::Text(38, 0, 19, Links, " "),

    HZ::Text(39, 0, 9, Rechts, "  "), HZ::Text(39, 9, 10, Mitte, "  "),
    HZ::Traeger(39, 10, 12, Links, " 1. ", [](const HzDaten& d) { return int{d.b.TraegerH[0]}; }, nullptr, " 1. "),
    HZ::Symbol(39, 12, 16, {" Sum q", "H,WE1,E", " x A", "N"}),
    HZ::Zahl(39, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return d.b.Q_HE_i[0]; }, " kWh/a "),

    HZ::Text(40, 0, 9, Rechts, " Endenergie: "), HZ::Symbol(40, 9, 10, {" Q", "H,WE,E "}),
    HZ::Traeger(40, 10, 12, Links, " 2. ", [](const HzDaten& d) { return int{d.b.TraegerH[1]}; },
               [](const HzDaten& d) { return d.b.alpha_H[1] > HeizungMindestanteil; }, " 2. "),
    HZ::Symbol(40, 12, 16, {" Sum q", "H,WE2,E", " x A", "N"}),
    HZ::Zahl(40, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return d.b.Q_HE_i[1]; }, " kWh/a "),

    HZ::Text(41, 0, 9, Rechts, "  "), HZ::Text(41, 9, 10, Mitte, "  "),
    HZ::Traeger(41, 10, 12, Links, " 3. ", [](const HzDaten& d) { return int{d.b.TraegerH[2]}; },
               [](const HzDaten& d) { return d.b.alpha_H[2] > HeizungMindestanteil; }, " 3. "),
    HZ::Symbol(41, 12, 16, {" Sum q", "H,WE3,E", " x A", "N"}),
    HZ::Zahl(41, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return d.b.Q_HE_i[2]; }, " kWh/a "),

    HZ::Text(42, 0, 9, Rechts, "  "), HZ::Symbol(42, 9, 10, {" Q", "H,HE,E "}), HZ::Text(42, 10, 12, Links, " Strom "),
    HZ::Symbol(42, 12, 16, {" Sum q", "H,HE,E", " x A", "N"}),
    HZ::Zahl(42, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return d.b.Q_H_HE; }, " kWh/a "),

    HZ::Text(43, 0, 19, Mitte, "  "),

    HZ::Text(44, 0, 9, Rechts, " Prim\xE4renergie: "), HZ::Symbol(44, 9, 10, {" Q", "H,P "}),
    HZ::Text(44, 10, 12, Links, " "), HZ::Symbol(44, 12, 16, {" (q", "H,P ", "+ q", "H,HE,P", ") x A", "N", "", ""}),
    HZ::Zahl(44, 16, 19, Rechts, "%1.0lf%s", [](const HzDaten& d) { return d.b.Q_HP; }, " kWh/a "),

    HZ::Text(45, 0, 19, Mitte, "  "),
};

} // namespace

void TDatenWindow::HeizungBlattZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizungBlattZeichnen";
    // Width factors of columns 1 to 19 [column units]; they add up to 1.00.
    static constexpr std::array<double, 19> Faktoren = {0.09, 0.01, 0.07, 0.07, 0.07, 0.07, 0.02, 0.07, 0.07, 0.07,
                                                        0.07, 0.01, 0.05, 0.05, 0.04, 0.04, 0.05, 0.01, 0.07};
    AnzahlSpalten = 19;
    AnzahlZeilen = 50;
    const double w = (Druckbereich.right - Druckbereich.left) * Tabelleneinheit;
    Spaltenbreite.fill(0.0);
    for (size_t i = 0; i < Faktoren.size(); ++i) Spaltenbreite[i + 1] = Faktoren[i] * w;
    TabelleZeichnen(dc, 50, 19, 0);
    if (zeichnen == 1 && AktBlockGezeigt()) HeizungBlattInhaltZeichnen(dc);
}

void TDatenWindow::HeizungBlattInhaltZeichnen(TDC& dc)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const TBereichHA* b = AktBereichHA;
    if (!v || !b) return;

    const TFont normal = Zellenschrift(FW_NORMAL);
    const TFont fett = Zellenschrift(FW_BOLD);
    const auto Z = [&](int a, int bis, int r, int ausrichtung, std::string_view text) {
        anlagen::Zelle(*this, dc, a, bis, r, 1, ausrichtung, text);
    };
    const auto S = [&](int a, int bis, int r, const char* symbol, const char* index) {
        IndexZelleSchreiben(dc, symbol, index, a, bis, r, 1, 0, 0);
    };
    const auto F2 = [&](int a, int bis, int r, const char* b1, const char* i1, const char* b2, const char* i2) {
        IndexZelleSchreiben2(dc, b1, i1, b2, i2, a, bis, r, 1, 0, 0);
    };
    const auto T = [](UINT id) { return ::Text(id); };
    const bool tabellen = v->Anlagenverfahren == 1;
    const auto Q = [&](const std::string& tabelle, const char* kapitel) { return tabellen ? tabelle : std::string(kapitel); };
    const std::string tab = " " + T(IDS_AB_TABELLE), kwhm2 = " [kWh/m\xB2" "a] ", kwhm2r = " kWh/m\xB2" "a ";

    // The area count, the shown usable area and the area's annual heating demand.
    const int modus = v->ModusHA;
    const int anzahl = static_cast<int>(Bereichsanzahl(v->BereicheHA, modus));
    double a_N = v->HeizwaermeQuelle == 2 ? v->A_N_Vorgabe : v->A_N;
    if (modus == 1) a_N = a_N * b->AnteilFlaeche * 0.01;
    const double Q_h = b->q_h * a_N;
    std::string titel = " Heizung ", strang = " Strang Nr. 1";
    if (anzahl > 1) {
        const std::string name = Feld(b->Name);
        if (modus == 1 || modus == 2)
            titel = QVR_format(T(modus == 1 ? IDS_AB_HZG_TITEL_FLAECHE : IDS_AB_HZG_TITEL_HEIZBEDARF).c_str(),
                               name.c_str(), b->Nummer + 1, anzahl, b->AnteilFlaeche);
        strang = QVR_format(T(IDS_AB_STRANG).c_str(), b->Nummer + 1, anzahl);
    }

    dc.SelectObject(fett);
    Z(0, 7, 0, Links, titel);
    Z(12, 19, 0, Links, " Vorgaben ");
    Z(0, 5, 1, Links, " " + T(IDS_AB_WAERME) + " (WE) ");
    Z(15, 19, 1, Links, strang);
    Z(1, 6, 2, Links, " " + T(IDS_AB_RECHENVORSCHRIFT));
    Z(6, 8, 2, Mitte, T(IDS_AB_DIMENSION));
    Z(13, 16, 2, Links, " Rechenvorschrift");
    Z(16, 19, 2, Rechts, " Dimension  ");

    const auto x = [this](int c) { return SpalteX[static_cast<size_t>(c)]; };
    const auto y = [this](int r) { return ZeileY[static_cast<size_t>(r)]; };
    // Heat demand, credits and losses: symbol, source, unit, sign and value.
    const auto links = [&](int r, const char* symbol, const char* index, const std::string& quelle, const char* zeichen,
                           double wert) {
        S(0, 1, r, symbol, index);
        Z(1, 6, r, Links, quelle);
        Z(6, 8, r, Mitte, kwhm2);
        Z(8, 9, r, Mitte, zeichen);
        Z(9, 10, r, Mitte, Zahl("%3.2lf", wert));
    };
    // The right block's given values.
    const auto vorgabe = [&](int r, double wert, const char* format, const char* einheit) {
        Z(16, 17, r, Rechts, Zahl(format, wert));
        Z(17, 19, r, Rechts, einheit);
        Waagrecht(dc, y(r), x(12), x(19));
    };
    links(3, " q", "h ", " " + T(IDS_AB_NACH_ABSCHNITT) + " 4.1 ", " ", b->q_h);
    S(12, 13, 3, " q", "h ");
    vorgabe(3, b->q_h, "%2.1lf", " kWh/m\xB2" "a  ");
    links(4, " q", "h,TW ", " " + T(IDS_AB_AUS_BLATT_TWW), " ", b->q_h_TW_Abzug);
    dc.SelectObject(normal);
    S(12, 13, 4, " A", "N ");
    vorgabe(4, a_N, "%3.2lf", " m\xB2  ");
    links(5, " q", "h,L ", " " + T(IDS_AB_AUS_BLATT_LUEFTUNG), " - ", b->q_h_L_Abzug);
    S(12, 13, 5, " Q", "h ");
    F2(13, 14, 5, " q", "h ", " x A", "N");
    vorgabe(5, Q_h, "%1.0lf", " kWh/a  ");
    Kasten(dc, x(12), y(1), x(19), y(6));
    for (int c : {13, 16}) Senkrecht(dc, x(c), y(2), y(6));
    links(6, " q", "H,ce ", Q(tab + " C.3.1 ", " Tabelle 5.3-1 "), " ", b->q_H_ce);
    links(7, " q", "H,d ", Q(tab + " C.3.2a,b " + T(IDS_AB_ODER) + " d ", " Gleichungen 5.3.2-1 und -2 "), " + ",
          b->q_H_d);
    links(8, " q", "H,s ", Q(tab + " C.3.3 ", " Gleichung 5.3.3-1 "), " ", b->q_H_s);
    S(0, 1, 9, " q*", "H ");
    IndexZelleSchreiben7(dc, " (q", "h ", "- q", "h,TW ", "- q", "h,L ", "+ q", "H,ce", "+ q", "H,d", "+ q", "H,S", ")",
                         "", 1, 6, 9, 1, 0, 0);
    Z(6, 8, 9, Mitte, kwhm2);
    Z(8, 9, 9, Mitte, " ");
    Z(9, 10, 9, Mitte, Zahl("%3.2lf", b->q_H_Erzeugung));
    for (int r : {3, 5, 7, 8}) Waagrecht(dc, y(r), x(0), x(8));
    for (int r : {4, 6, 9, 10}) Waagrecht(dc, y(r), x(0), x(10));
    for (int c : {1, 6, 8, 9, 10}) Senkrecht(dc, x(c), y(3), y(10));

    // Generators.
    const auto mitte = [&](int a, int bis) { return (x(a) + x(bis)) / 2; };
    const auto spitze = [&](int px, int py) {
        dc.MoveTo(px, py);
        dc.LineTo(px - 5, py - 5);
        dc.MoveTo(px, py);
        dc.LineTo(px + 5, py - 5);
    };
    Z(0, 19, 10, Links, " ");
    Senkrecht(dc, mitte(9, 10), y(10), y(11));
    spitze(mitte(9, 10), y(11));
    for (const auto& [a, bis] : {std::pair{8, 9}, std::pair{10, 11}}) {
        dc.MoveTo(mitte(9, 10), y(10));
        dc.LineTo(mitte(a, bis), y(11) - 8);
        dc.LineTo(mitte(a, bis), y(11));
        spitze(mitte(a, bis), y(11));
    }
    static constexpr const char* Nummern[3] = {" 1 ", " 2 ", " 3 "};
    for (int i = 0; i < 3; ++i) Z(8 + i, 9 + i, 11, Mitte, T(IDS_AB_ERZEUGER));
    for (int i = 0; i < 3; ++i) Z(8 + i, 9 + i, 12, Mitte, Nummern[i]);
    const auto erzeuger = [&](int r, const char* symbol, const char* index, const char* einheit, const char* format,
                              const double (&werte)[3]) {
        S(0, 1, r, symbol, index);
        Z(6, 8, r, Mitte, einheit);
        for (int i = 0; i < 3; ++i) Z(8 + i, 9 + i, r, Mitte, Zahl(format, werte[i]));
    };
    erzeuger(13, " a", "H,g,i ", " [-] ", "%3.2lf", b->alpha_H);
    Z(1, 6, 13, Links, Q(tab + " C.3.4a ", " Abschnitt 5.3.4.1 "));
    erzeuger(14, " e", "H,g,i ", " [-] ", "%3.2lf", b->e_H);
    Z(1, 6, 14, Links, Q(tab + " C.3.4b,c,d " + T(IDS_AB_ODER) + " e ", " Abschnitt 5.3.4.2 "));
    Z(12, 19, 15, Links, " Endenergie ");
    for (const auto& [a, bis] : {std::pair{9, 10}, std::pair{8, 9}, std::pair{10, 11}}) {
        Senkrecht(dc, mitte(a, bis), y(15), y(16));
        spitze(mitte(a, bis), y(16));
    }
    erzeuger(16, " q", "H,E,i ", kwhm2.c_str(), "%2.1lf", b->q_HE);
    IndexZelleSchreiben4(dc, " q*", "H", "x (e", "H,g,i ", "x a", "H,g,i ", ")", "", 1, 6, 16, 1, 0, 0);
    F2(12, 13, 16, " q", "H,E ", "Sum q", "H,E,i");
    Z(13, 19, 16, Rechts, QVR_format("%2.1lf%s", b->q_HE_Summe, kwhm2r.c_str()));
    Kasten(dc, x(12), y(16), x(19), y(17));
    Z(5, 8, 17, Rechts, " Energietr\xE4ger: ");
    // Generators 2 and 3 are named only when they take a share.
    for (int i = 0; i < 3; ++i)
        Z(8 + i, 9 + i, 17, Mitte, i == 0 || b->alpha_H[i] > 0.00001 ? Traegerkurzname(b->TraegerH[i]) : std::string());
    erzeuger(18, " f", "P,i ", " [-] ", "%2.1lf", b->f_p_H);
    Z(1, 6, 18, Links, tab + " C.4.1 ");
    Z(12, 19, 18, Links, " Prim\xE4renergie ");
    erzeuger(19, " q", "H,P,i ", kwhm2.c_str(), "%2.1lf", b->q_HP);
    F2(1, 6, 19, " Sum q", "H,E,i ", "x f", "P,i ");
    F2(12, 13, 19, " q", "H,P ", "Sum q", "H,P,i");
    Z(13, 19, 19, Rechts, QVR_format("%2.1lf%s", b->q_HP_Summe, kwhm2r.c_str()));
    Kasten(dc, x(12), y(19), x(19), y(20));
    Z(0, 19, 20, Links, " ");
    for (int r = 13; r <= 20; ++r) Waagrecht(dc, y(r), x(0), x(11));
    Waagrecht(dc, y(11), x(8), x(11));
    for (int c : {1, 6})
        for (const auto& [von, bis] : {std::pair{13, 15}, std::pair{16, 17}, std::pair{18, 20}})
            Senkrecht(dc, x(c), y(von), y(bis));
    for (int c : {8, 9, 10})
        for (const auto& [von, bis] : {std::pair{11, 15}, std::pair{16, 20}}) Senkrecht(dc, x(c), y(von), y(bis));
    Z(0, 19, 21, Links, " ");

    // Auxiliary energy and the annual totals.
    dc.SelectObject(fett);
    Zellenschriften schriften;
    schriften.gewaehlt = FW_BOLD;
    const Blattdaten<TBereichHA> d{*v, *b, a_N, anzahl, tabellen};
    const std::span<const Blattzelle<TBereichHA>> zeilen(HeizungHilfsenergiezeilen);
    const Raster g{*this};
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 22, 27);
    for (int r : {24, 25, 26}) Waagrecht(dc, y(r), x(0), x(8));
    Waagrecht(dc, y(24), x(8), x(11));
    for (int r : {25, 26}) Waagrecht(dc, y(r), x(9), x(10));
    Waagrecht(dc, y(27), x(0), x(10));
    for (int c : {1, 6, 8, 9, 10}) Senkrecht(dc, x(c), y(24), y(27));
    Auffaechern(dc, g, 27, 28, {9, 10}, {{9, 10}, {8, 9}, {10, 11}});
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 28, 33);
    for (int r : {30, 31, 32, 33}) Waagrecht(dc, y(r), x(0), x(11));
    Waagrecht(dc, y(28), x(8), x(11));
    for (int c : {1, 6}) Senkrecht(dc, x(c), y(30), y(33));
    for (int c : {8, 9, 10}) Senkrecht(dc, x(c), y(28), y(33));
    Zusammenfuehren(dc, g, 33, 34, {9, 10}, {{9, 10}, {8, 9}, {10, 11}});
    ZeilenSchreiben(*this, dc, schriften, d, zeilen, 34, 34);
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
    dc.RestoreFont();
}
