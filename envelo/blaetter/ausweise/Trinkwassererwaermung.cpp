// The hot-water calculation sheet of one hot-water area (19 columns, 50 rows): the given
// values, losses and heat credits, the three generators with their end and primary energy,
// the same chain for the auxiliary energy and the annual totals, each value beside the table
// or equation of DIN V 4701-10 it comes from (annex C for the table procedure, chapter 5
// otherwise). The sheet computes only the usable area A_N and Q_tw of its head.

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <array>
#include <cmath>
#include <limits>

using namespace anlagen;

namespace {

// Width shares of columns 0 to 18 [column units]; they add up to 1, as the heating sheet's,
// so that the given values' column ends inside the page. The given values' symbols (column
// 12) hold "q" with the index "h,TW,d" and the cells' margins, their rules (13 to 15) the bold
// head "Rechenvorschrift".
constexpr std::array<double, 19> Trinkwasseranteile = {0.09,  0.01, 0.069, 0.069, 0.069, 0.069, 0.01, 0.07, 0.07, 0.07,
                                                       0.07,  0.01, 0.064, 0.055, 0.04, 0.04, 0.05, 0.01, 0.065};

// A generator whose share is no more than this burns no carrier worth naming.
constexpr double Mindestanteil = 0.00001; // [-]

} // namespace

void TDatenWindow::TrinkwassererwaermungBlattZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "TrinkwassererwaermungBlattZeichnen";
    AnzahlSpalten = 19;
    AnzahlZeilen = 50;
    const double u = (Druckbereich.right - Druckbereich.left) * Tabelleneinheit;
    Spaltenbreite.fill(0.0);
    for (size_t c = 0; c < Trinkwasseranteile.size(); ++c) Spaltenbreite[c + 1] = Trinkwasseranteile[c] * u;
    TabelleZeichnen(dc, 50, 19, 0, anlagen::Zeilenhoehe);
    if (zeichnen == 1 && AktBlockGezeigt()) TrinkwassererwaermungTabelleZeichnen(dc);
}

void TDatenWindow::TrinkwassererwaermungTabelleZeichnen(TDC& dc)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const TBereichTWW* b = AktBereichTWW;
    if (!v || !b) return;

    const TFont vorher = dc.GetFont();
    const TFont normal = Zellenschrift(FW_NORMAL);
    const TFont fett = Zellenschrift(FW_BOLD);
    // A cell over columns a to b runs from border a to border b + 1.
    const auto Z = [&](int a, int bis, int r, int ausrichtung, std::string_view text) {
        anlagen::Zelle(*this, dc, a, bis + 1, r, 1, ausrichtung, text);
    };
    const auto S = [&](int a, int bis, int r, const char* symbol, const char* index) {
        IndexZelleSchreiben(dc, symbol, index, a, bis + 1, r, 1, 0, 0);
    };
    const auto F2 = [&](int a, int bis, int r, const char* b1, const char* i1, const char* b2, const char* i2) {
        IndexZelleSchreiben2(dc, b1, i1, b2, i2, a, bis + 1, r, 1, 0, 0);
    };
    const auto F4 = [&](int a, int bis, int r, const char* b1, const char* i1, const char* b2, const char* i2,
                        const char* b3, const char* i3, const char* b4, const char* i4) {
        IndexZelleSchreiben4(dc, b1, i1, b2, i2, b3, i3, b4, i4, a, bis + 1, r, 1, 0, 0);
    };
    const auto T = [](UINT id) { return ::Text(id); };
    // The source of a row: annex C in the table procedure, chapter 5 in the others.
    const bool tabellen = v->Anlagenverfahren == 1;
    const auto Q = [&](const std::string& tabelle, const char* kapitel) { return tabellen ? tabelle : std::string(kapitel); };
    const std::string tab = " " + T(IDS_AB_TABELLE), kwhm2 = " [kWh/m\xB2" "a] ", kwhm2r = " kWh/m\xB2" "a ";

    // The area count and the usable area of this area.
    const int modus = v->ModusTWW;
    const int anzahl = static_cast<int>(Bereichsanzahl(v->BereicheTWW, modus));
    const bool vorgabe = v->HeizwaermeQuelle == 2;
    double a_N = vorgabe ? v->A_N_Vorgabe : v->A_N;
    if (modus == 1) a_N *= b->AnteilFlaeche * 0.01;
    // An area not known (no usable area entered or computed) prints the fill text, as the overview does.
    if (!(a_N >= 0.0)) a_N = std::numeric_limits<double>::quiet_NaN();
    std::string titel = " " + T(IDS_AB_TRINKWASSERERWAERMUNG), strang = " Strang Nr. 1";
    if (anzahl > 1) {
        const std::string name = Feld(b->Name);
        const std::string muster = T(modus == 1 ? IDS_AB_TWW_TITEL_FLAECHE : IDS_AB_TWW_TITEL_HEIZBEDARF);
        titel = QVR_format(muster.c_str(), name.c_str(), b->Nummer + 1, anzahl, b->AnteilFlaeche);
        strang = QVR_format(T(IDS_AB_STRANG).c_str(), b->Nummer + 1, anzahl);
    }

    // Head and given values.
    dc.SelectObject(fett);
    Z(12, 18, 0, Links, " Vorgaben ");
    Z(0, 6, 1, Links, titel);
    Z(15, 18, 1, Links, strang);
    Z(13, 15, 2, Links, " Rechenvorschrift");
    Z(16, 18, 2, Rechts, " Dimension  ");
    dc.SelectObject(normal);
    S(12, 12, 3, " q", "tw ");
    Z(13, 14, 3, Links, " aus EnEV ");
    Z(16, 16, 3, Rechts, Zahl("%2.1lf", b->q_tw));
    Z(17, 18, 3, Rechts, " kWh/m\xB2" "a  ");
    Z(0, 18, 4, Links, " " + T(IDS_AB_WAERME) + " (WE)");
    S(12, 12, 4, " A", "N ");
    Z(16, 16, 4, Rechts, Zahl("%3.2lf", a_N));
    Z(17, 18, 4, Rechts, " m\xB2  ");
    Z(1, 5, 5, Links, " " + T(IDS_AB_RECHENVORSCHRIFT));
    Z(6, 7, 5, Mitte, " " + T(IDS_AB_DIMENSION));
    S(12, 12, 5, " Q", "tw ");
    F2(13, 13, 5, " q", "tw ", " \xB7 A", "N");
    Z(16, 16, 5, Rechts, Zahl("%1.0lf", b->q_tw * a_N));
    Z(17, 18, 5, Rechts, " kWh/a  ");

    // Heat demand, losses and credits: symbol, source, unit, value in column 9.
    const auto links = [&](int r, const char* symbol, const char* index, const std::string& quelle, double wert,
                           bool plus = false) {
        S(0, 0, r, symbol, index);
        Z(1, 5, r, Links, quelle);
        Z(6, 7, r, Mitte, kwhm2);
        if (plus) Z(8, 8, r, Mitte, " + ");
        Z(9, 9, r, Rechts, Zahl("%3.2lf", wert));
    };
    const auto rechts = [&](int r, double wert) {
        Z(16, 16, r, Rechts, Zahl("%3.2lf", wert));
        Z(17, 18, r, Rechts, kwhm2r);
    };
    links(6, " q", "tw ", " " + T(IDS_AB_AUS_ENEV), b->q_tw);
    links(7, " q", "TW,ce ", Q(" Tabelle C.1.1 ", " Abschnitt 5.1.1 "), b->q_TW_ce);
    Z(12, 18, 7, Links, " " + T(IDS_AB_HEIZWAERMEGUTSCHRIFTEN));
    links(8, " q", "TW,d ",
          Q(" " + T(IDS_AB_TABELLEN) + " C.1.2a " + T(IDS_AB_BZW) + " C.1.2c ", " Gleichungen 5.1.2-1 und 5.1.2-5 "),
          b->q_TW_d, true);
    S(12, 12, 8, " q", "h,TW,d ");
    Z(13, 15, 8, Links, Q(tab + " C.1.2a ", " Gleichung 5.1.2-2 "));
    rechts(8, b->q_h_TW_d);
    links(9, " q", "TW,s ", Q(tab + " C.1.3a ", " Gleichung 5.1.3-1, -9 bzw. -12 "), b->q_TW_s);
    S(12, 12, 9, " q", "h,TW,s ");
    Z(13, 15, 9, Links, Q(tab + " C.1.3a ", " Gleichung 5.1.3-2 "));
    rechts(9, b->q_h_TW_s);
    S(0, 0, 10, " q*", "TW ");
    F4(1, 5, 10, " q", "tw ", "+ q", "TW,ce ", "+ q", "TW,d ", "+ q", "TW,s");
    Z(6, 7, 10, Mitte, kwhm2);
    Z(9, 9, 10, Rechts, Zahl("%3.2lf", b->q_TW_Erzeugung));
    S(12, 12, 10, " q", "h,TW ");
    F2(13, 15, 10, " q", "h,TW,d ", "+ q", "h,TW,s ");
    rechts(10, b->q_h_TW);

    const auto x = [this](int c) { return SpalteX[static_cast<size_t>(c)]; };
    const auto y = [this](int r) { return ZeileY[static_cast<size_t>(r)]; };
    const auto mitte = [&](int c) { return (x(c) + x(c + 1)) / 2; };
    const auto spitze = [&](int px, int py) {
        dc.MoveTo(px, py);
        dc.LineTo(px - 5, py - 5);
        dc.MoveTo(px, py);
        dc.LineTo(px + 5, py - 5);
    };
    // From generator column 9 out to the columns of the three generators.
    const auto auffaechern = [&](int r) {
        const int oben = y(r), unten = y(r + 1);
        Senkrecht(dc, mitte(9), oben, unten);
        spitze(mitte(9), unten);
        for (int c : {8, 10}) {
            dc.MoveTo(mitte(9), oben);
            dc.LineTo(mitte(c), unten - 8);
            dc.LineTo(mitte(c), unten);
            spitze(mitte(c), unten);
        }
    };
    const auto werte = [&](int r, const char* format, const double (&w)[3]) {
        for (int i = 0; i < 3; ++i) Z(8 + i, 8 + i, r, Rechts, Zahl(format, w[i]));
    };
    const auto erzeugerkopf = [&](int r) {
        for (int c = 8; c <= 10; ++c) Z(c, c, r, Mitte, T(IDS_AB_ERZEUGER));
        static constexpr const char* Nummern[3] = {" 1 ", " 2 ", " 3 "};
        for (int i = 0; i < 3; ++i) Z(8 + i, 8 + i, r + 1, Mitte, Nummern[i]);
    };
    const std::string quelleAnteil = Q(tab + " C.1.4a ", " Abschnitt 5.1.4.1 ");
    const std::string quelleAufwand = Q(tab + " C.1.4b,c,d,e " + T(IDS_AB_ODER) + " f ", " Abschnitt 5.1.4.2 ");
    const auto anteile = [&](int r) {
        S(0, 0, r, " a", "TW,g,i ");
        Z(1, 5, r, Links, quelleAnteil);
        Z(6, 7, r, Mitte, " [-] ");
        werte(r, "%3.2lf", b->alpha_TW);
    };
    // The carrier of generators 2 and 3 is named only when they take a share.
    const auto kurzname = [&](int i) {
        return i == 0 || b->alpha_TW[i] > Mindestanteil ? Traegerkurzname(b->TraegerTW[i]) : std::string();
    };

    // Generators, end and primary energy.
    auffaechern(11);
    erzeugerkopf(12);
    anteile(14);
    S(0, 0, 15, " e", "TW,g,i ");
    Z(1, 5, 15, Links, quelleAufwand);
    Z(6, 7, 15, Mitte, " [-] ");
    werte(15, "%3.2lf", b->e_TW);
    Z(12, 18, 16, Links, " Endenergie ");
    for (int c : {9, 8, 10}) {
        Senkrecht(dc, mitte(c), y(16), y(17));
        spitze(mitte(c), y(17));
    }
    S(0, 0, 17, " q", "TW,E,i ");
    F4(1, 5, 17, " Sum q", "TW ", "\xB7 (e", "TW,g,i ", "\xB7 a", "TW,g,i", " )", "");
    Z(6, 7, 17, Mitte, kwhm2);
    werte(17, "%2.1lf", b->q_TWE);
    F2(12, 12, 17, " q", "TW,E ", " Sum q ", "TW,E,i");
    Z(13, 18, 17, Rechts, QVR_format("%2.1lf%s", b->q_TWE_Summe, kwhm2r.c_str()));
    Z(5, 7, 18, Mitte, " Energietr\xE4ger ");
    for (int i = 0; i < 3; ++i) Z(8 + i, 8 + i, 18, Mitte, kurzname(i));
    S(0, 0, 19, " f", "P,i ");
    Z(1, 5, 19, Links, tab + " C.4.1 ");
    Z(6, 7, 19, Mitte, " [-] ");
    werte(19, "%2.1lf", b->f_p_TW);
    Z(12, 18, 19, Links, " Prim\xE4renergie ");
    S(0, 0, 20, " q", "TW,P,i ");
    F2(1, 5, 20, " Sum q", "TW,E,i ", "\xB7 f", "P,i ");
    Z(6, 7, 20, Mitte, kwhm2);
    werte(20, "%2.1lf", b->q_TWP);
    F2(12, 12, 20, " q", "TW,P ", " Sum q ", "TW,P,i");
    Z(13, 18, 20, Rechts, QVR_format("%2.1lf%s", b->q_TWP_Summe, kwhm2r.c_str()));

    // Auxiliary energy.
    dc.SelectObject(fett);
    Z(0, 18, 23, Links, " " + T(IDS_AB_HILFSENERGIE) + " (HE)");
    dc.SelectObject(normal);
    Z(0, 0, 24, Links, " (" + T(IDS_AB_STROM) + ")");
    Z(1, 5, 24, Links, " " + T(IDS_AB_RECHENVORSCHRIFT));
    Z(6, 7, 24, Mitte, " " + T(IDS_AB_DIMENSION));
    links(25, " q", "TW,ce,HE ", Q(tab + " C.1.1 ", " Abschnitt 5.1.1 "), b->q_TW_ce_HE);
    links(26, " q", "TW,d,HE ", Q(tab + " C.1.2b ", " Gleichung 5.1.2-6 "), b->q_TW_d_HE, true);
    links(27, " q", "TW,s,HE ", Q(tab + " C.1.3b ", " Gleichung 5.1.3-5, -10 bzw. -13 "), b->q_TW_s_HE);
    auffaechern(28);
    erzeugerkopf(29);
    anteile(31);
    S(0, 0, 32, " q", "TW,g,HE,i ");
    Z(1, 5, 32, Links, quelleAufwand);
    Z(6, 7, 32, Mitte, " [-] ");
    werte(32, "%3.2lf", b->q_TW_g_HE);
    F2(0, 0, 33, " a", "i", " \xB7 q", "i ");
    Z(6, 7, 33, Mitte, kwhm2);
    werte(33, "%3.2lf", b->q_TW_g_HE_anteilig);
    Z(12, 18, 34, Links, " Endenergie ");
    for (int c : {8, 10}) {
        dc.MoveTo(mitte(c), y(34));
        dc.LineTo(mitte(9), y(35) - 8);
        dc.LineTo(mitte(9), y(35));
    }
    Senkrecht(dc, mitte(9), y(34), y(35));
    spitze(mitte(9), y(35));
    S(0, 0, 35, " q", "TW,HE,E ");
    // Each term with its sign before it, as the sum's: the run then ends clear of its cell's rule.
    IndexZelleSchreiben7(dc, " q", "TW,ce,HE ", "+q", "TW,d,HE ", "+q", "TW,s,HE ", "+Sum a", "i", "\xB7q", "i", "", "", "", "",
                         1, 6, 35, 1, 0, 0);
    Z(6, 7, 35, Mitte, kwhm2);
    Z(9, 9, 35, Rechts, Zahl("%3.2lf", b->q_TW_HE));
    S(12, 12, 35, " q", "TW,HE,E ");
    Z(13, 18, 35, Rechts, QVR_format("%2.1lf%s", b->q_TW_HE, kwhm2r.c_str()));
    Z(5, 7, 36, Mitte, " Energietr\xE4ger ");
    Z(9, 9, 36, Mitte, T(IDS_AB_STROM));
    S(0, 0, 37, " f", "P ");
    Z(1, 5, 37, Links, tab + " C.4.1 ");
    Z(6, 7, 37, Mitte, " [-] ");
    Z(9, 9, 37, Rechts, Zahl("%2.1lf", b->f_p_Hilfsenergie));
    Z(12, 18, 37, Links, " Prim\xE4renergie ");
    S(0, 0, 38, " q", "TW,HE,P ");
    F2(1, 5, 38, " Sum q", "TW,HE,E ", "\xB7 f", "P ");
    Z(6, 7, 38, Mitte, kwhm2);
    Z(9, 9, 38, Rechts, Zahl("%2.1lf", b->q_TW_HE_P));
    S(12, 12, 38, " q", "TW,HE,P ");
    Z(13, 18, 38, Rechts, QVR_format("%2.1lf%s", b->q_TW_HE_P, kwhm2r.c_str()));

    // Annual totals.
    // Annual totals are q times A_N: not computed while A_N is not.
    const auto jahr = [&](int r, double wert) {
        Z(16, 18, r, Rechts, QVR_format("%1.0lf%s", std::isfinite(a_N) ? wert : a_N, " kWh/a "));
    };
    static constexpr const char* Summen[3] = {"TW,WE1,E ", "TW,WE2,E ", "TW,WE3,E "};
    for (int i = 0; i < 3; ++i) {
        const int r = 40 + i;
        const std::string name = kurzname(i);
        Z(10, 11, r, Links, " " + std::to_string(i + 1) + ". " + name);
        F2(12, 15, r, " Sum q", Summen[i], " \xB7 A", "N");
        jahr(r, b->Q_TWE_i[i]);
    }
    // The totals' symbols over columns 8 and 9, inside their box, clear of the carriers after them.
    Z(0, 7, 41, Rechts, " Endenergie: ");
    S(8, 9, 41, "  Q", "TW,WE,E ");
    S(8, 9, 43, "  Q", "TW,HE,E ");
    Z(10, 11, 43, Links, " Strom ");
    F2(12, 15, 43, " Sum q", "TW,HE,E ", " \xB7 A", "N");
    jahr(43, b->Q_TW_HE);
    Z(0, 7, 45, Rechts, " Prim\xE4renergie: ");
    S(8, 9, 45, "  Q", "TW,P ");
    F4(12, 15, 45, " (q", "TW,P ", "+ q", "TW,HE,P", ") \xB7 A", "N", "", "");
    jahr(45, b->Q_TWP);

    // The grid.
    Kasten(dc, x(0), y(1), x(7), y(3));
    Kasten(dc, x(0), y(4), x(11), y(21));
    Kasten(dc, x(0), y(23), x(11), y(39));
    for (const auto& [oben, unten] : {std::pair{1, 6}, std::pair{8, 11}, std::pair{17, 18}, std::pair{20, 21},
                                      std::pair{35, 36}, std::pair{38, 39}})
        Kasten(dc, x(12), y(oben), x(19), y(unten));
    Kasten(dc, x(8), y(40), x(19), y(44));
    Kasten(dc, x(8), y(45), x(19), y(46));
    const auto geteilt = [&](int r) {
        Waagrecht(dc, y(r), x(0), x(8));
        Waagrecht(dc, y(r), x(9), x(10));
    };
    Waagrecht(dc, y(6), x(0), x(11));
    for (int r = 7; r <= 11; ++r) geteilt(r);
    Waagrecht(dc, y(12), x(8), x(11));
    for (int r = 14; r <= 20; ++r) Waagrecht(dc, y(r), x(0), x(11));
    Waagrecht(dc, y(25), x(0), x(11));
    for (int r = 26; r <= 28; ++r) geteilt(r);
    Waagrecht(dc, y(29), x(8), x(11));
    for (int r = 31; r <= 34; ++r) Waagrecht(dc, y(r), x(0), x(11));
    for (int r = 35; r <= 38; ++r) geteilt(r);
    for (int r : {3, 4, 5, 9, 10}) Waagrecht(dc, y(r), x(12), x(19));
    for (int r : {41, 42}) Waagrecht(dc, y(r), x(11), x(19));
    Waagrecht(dc, y(43), x(8), x(19));
    const auto senkrecht = [&](std::initializer_list<int> spalten, int von, int bis) {
        for (int c : spalten) Senkrecht(dc, x(c), y(von), y(bis));
    };
    senkrecht({1, 6, 8, 9, 10}, 6, 11);
    senkrecht({1, 6}, 14, 16);
    senkrecht({8, 9, 10}, 12, 16);
    senkrecht({1, 6, 8, 9, 10}, 17, 18);
    senkrecht({1, 6}, 19, 21);
    senkrecht({8, 9, 10}, 18, 21);
    senkrecht({1}, 25, 28);
    senkrecht({6, 8}, 24, 28);
    senkrecht({9, 10}, 25, 28);
    senkrecht({1, 6}, 31, 34);
    senkrecht({8, 9, 10}, 29, 34);
    senkrecht({1, 6, 8}, 35, 36);
    senkrecht({1, 6, 8}, 37, 39);
    senkrecht({9, 10}, 35, 39);
    senkrecht({13, 16}, 2, 6);
    senkrecht({13, 16}, 8, 11);
    senkrecht({11, 16}, 40, 44);
    senkrecht({11, 16}, 45, 46);

    dc.SelectObject(vorher);
}
