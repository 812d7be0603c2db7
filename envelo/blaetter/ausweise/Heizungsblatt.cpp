// The heating calculation sheet of one heating area (19 columns, 50 rows): the heat
// section with the area's given values, the heat demand with its credits and losses, the
// three generators, their end and primary energy, each beside the table (table procedure)
// or section and equation of DIN V 4701-10 it comes from. Cells run from column line a to
// column line b. The page computes only the shown usable area and Q_h of its head.

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"

#include "model/TBereichHA.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <array>

using namespace anlagen;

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

    const TFont vorher = dc.GetFont();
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

    // The frame of the heat section's left block. The auxiliary energy and the annual
    // totals follow from row 22.
    Kasten(dc, x(0), y(1), x(11), y(20));
    Waagrecht(dc, y(3), x(0), x(11));
    dc.SelectObject(vorher);
}
