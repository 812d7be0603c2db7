// The title block of the plant assessment and its overview page: one grid of 13 columns
// and 63 rows with the object, the inputs and demands, the description of the plant per
// service and the results (coverage of the heating demand, energy carriers, auxiliary
// energy, the annual end and primary energy, q_P and e_P) of the current variant. The
// values are printed as the plant calculation stored them; the page computes q_h,H, Q_HE,E,
// Q_E and, with an entered usable area, Q_tw.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"

#include "balance/TAnforderungsErgebnis.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace anlagen;

namespace {

// Width entries 1 to 13 of the overview [column units]. The first column holds the row
// names ("absoluter Bedarf", "Deckungsanteil", "Deckung von Q_h") whole; the gap before the
// primary energy column keeps room for its arrows.
constexpr std::array<double, 13> Uebersichtsbreiten = {0.125, 0.015, 0.09, 0.09, 0.09, 0.03, 0.09,
                                            0.09, 0.09, 0.02, 0.09, 0.09, 0.09};
constexpr int Uebersichtszeilen = 63;

} // namespace

void TDatenWindow::AnlagenbewertungTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnlagenbewertungTitelZeichnen";
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
    const std::string titel = "\n " + ::Text(IDS_AB_TITEL) + "\n";
    const size_t n = std::min(titel.size(), Titeltext.size() - 1);
    std::memcpy(Titeltext.data(), titel.data(), n);
    Titeltext[n] = '\0';
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SelectObject(vorher);
}

void TDatenWindow::AnlagenbewertungFehlendeTabellenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnlagenbewertungFehlendeTabellenZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    std::string text;
    if (v)
        for (const std::string& t : {AnlagenHeizwaermebedarfText(*v), AnlagenmaengelText(*v), FehlendeTabellenText(*v)})
            if (!t.empty()) text += (text.empty() ? "\n" : "\n\n") + t;
    TiteltextSetzen(v ? text + "\n" : std::string());
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
}

void TDatenWindow::AnlagenUebersichtZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnlagenUebersichtZeichnen";
    AnzahlSpalten = 13;
    AnzahlZeilen = Uebersichtszeilen;
    const double u = (Druckbereich.right - Druckbereich.left) * Tabelleneinheit;
    Spaltenbreite.fill(0.0);
    for (size_t i = 0; i < Uebersichtsbreiten.size(); ++i) Spaltenbreite[i + 1] = Uebersichtsbreiten[i] * u;
    TabelleZeichnen(dc, Uebersichtszeilen, 13, 0, 15);
    // Rows 46 to 49 hold the carriers' three lines, one in each of rows 46, 47 and 48: each a
    // third of their box, row 49 giving its height to them, so that the rules between the lines
    // lie half a line's gap from their letters.
    const int oben = ZeileY[46], drittel = (ZeileY[50] - oben) / 3;
    for (int r = 47; r <= 49; ++r) ZeileY[static_cast<size_t>(r)] = std::min(oben + (r - 46) * drittel, ZeileY[50]);
    if (zeichnen == 1 && AktBlockGezeigt()) AnlagenUebersichtTabelleZeichnen(dc);
}

void TDatenWindow::AnlagenUebersichtTabelleZeichnen(TDC& dc)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    const TBeschreibung& d = Projekt->Beschreibung;
    const auto k = static_cast<size_t>(v->GueltigerVerfahrensindex());

    const TFont vorher = dc.GetFont();
    const TFont normal = Zellenschrift(FW_NORMAL);
    const TFont fett = Zellenschrift(FW_BOLD);
    dc.SelectObject(normal);
    const auto Z = [&](int a, int b, int r, int h, int ausrichtung, std::string_view text) {
        anlagen::Zelle(*this, dc, a, b, r, h, ausrichtung, text);
    };
    const auto U = [&](int a, int b, int r, int h, std::string_view text) { anlagen::Umbruchzelle(*this, dc, a, b, r, h, text); };
    const auto T = [](UINT id) { return ::Text(id); };
    const auto gleich = [&](const char* symbol, const char* index, int a, int b, int r, int h) {
        IndexZelleSchreiben2(dc, symbol, index, " = ", "", a, b, r, h, 0, 0);
    };
    const std::string kwh = " kWh/a ", kwhm2 = " kWh/m\xB2" "a ";

    // Object data. A value too long for its line even at the smallest size takes the empty
    // row above it too, wrapped down to its rule.
    const auto objekt = [&](int a, int b, int r, const std::string& text) {
        if (einpassen::PasstEinzeilig(dc, text, SpalteX[static_cast<size_t>(b)] - SpalteX[static_cast<size_t>(a)]))
            Z(a, b, r, 1, Links, text);
        else U(a, b, r - 1, 2, text);
    };
    Z(0, 6, 1, 1, Links, " " + T(IDS_AB_GEBAEUDE) + ":");
    objekt(6, 13, 1, Feld(d.Spalte1[2]));
    Z(0, 1, 3, 1, Links, " " + T(IDS_AB_ORT) + ":");
    objekt(1, 6, 3, Feld(d.Spalte1[4]) + " " + Feld(d.Spalte1[5]));
    Z(6, 10, 3, 1, Links, " " + T(IDS_AB_STRASSE) + ":");
    objekt(10, 13, 3, Feld(d.Spalte1[3]));
    Z(0, 1, 5, 1, Links, " " + T(IDS_AB_GEMARKUNG) + ":");
    objekt(1, 6, 5, Feld(d.Spalte1[6]));
    Z(6, 10, 5, 1, Links, " " + T(IDS_AB_FLURSTUECK) + ":");
    objekt(10, 13, 5, Feld(d.Spalte1[7]));

    // I. Inputs and demands; an entered usable area replaces A_N and gives Q_tw.
    const bool vorgabe = v->HeizwaermeQuelle == 2;
    const double a_N = vorgabe ? v->A_N_Vorgabe : v->A_N;
    const double Q_tw = vorgabe ? v->q_tw * v->A_N_Vorgabe : v->Q_W;
    dc.SelectObject(fett);
    Z(0, 3, 8, 1, Links, " I. " + T(IDS_AB_EINGABEN));
    dc.SelectObject(normal);
    gleich(" A", "N ", 2, 3, 9, 1);
    Z(3, 4, 9, 1, Rechts, Zahl("%3.2lf", a_N >= 0.0 ? a_N : std::numeric_limits<double>::quiet_NaN()));
    Z(4, 5, 9, 1, Links, " m\xB2 ");
    gleich(" t", "HP ", 6, 13, 9, 1);
    Z(7, 8, 9, 1, Rechts, Zahl("%1.0lf", v->t_HPAnlage));
    Z(8, 9, 9, 1, Links, " " + T(IDS_AB_TAGE));
    dc.SelectObject(fett);
    Z(3, 5, 11, 1, Mitte, " TRINKWASSER- ");
    Z(7, 9, 11, 1, Mitte, T(IDS_AB_HEIZUNG));
    Z(11, 13, 11, 1, Mitte, T(IDS_AB_LUEFTUNG));
    dc.SelectObject(normal);
    dc.SelectObject(fett);
    Z(3, 5, 12, 1, Mitte, " ERW\xC4RMUNG ");
    dc.SelectObject(normal);
    // The demands' labels fill their narrow column: each is fitted into it less three units
    // at either side, clear of the column's rules.
    const auto bedarf = [&](int r, UINT text) {
        ZellentextSetzen(0, T(text));
        TRect& z = ZelleAn(r, 0);
        z = TRect(SpalteX[0], ZeileY[static_cast<size_t>(r)], SpalteX[1], ZeileY[static_cast<size_t>(r) + 2]);
        if (AktBlockGezeigt())
            einpassen::TextEinpassen(dc, ZellentextVon(0), TRect(z.left + 3, z.top, z.right - 3, z.bottom),
                                     DT_SINGLELINE | DT_VCENTER | DT_CENTER, true);
    };
    bedarf(14, IDS_AB_ABSOLUTER_BEDARF);
    gleich(" Q", "tw ", 2, 3, 14, 2);
    Z(3, 4, 14, 2, Rechts, Zahl("%1.0lf", Q_tw));
    Z(4, 5, 14, 2, Links, kwh);
    gleich(" Q", "h ", 6, 7, 14, 2);
    Z(7, 8, 14, 2, Rechts, Zahl("%1.0lf", v->Q_hAnlage[k]));
    Z(8, 9, 14, 2, Links, kwh);
    bedarf(16, IDS_AB_BEZOGENER_BEDARF);
    gleich(" q", "tw ", 2, 3, 16, 2);
    Z(3, 4, 16, 2, Rechts, Zahl("%2.1lf", v->q_tw));
    Z(4, 5, 16, 2, Links, kwhm2);
    gleich(" q", "h ", 6, 7, 16, 2);
    Z(7, 8, 16, 2, Rechts, Zahl("%3.2lf", v->q_h_Bezug));
    Z(8, 9, 16, 2, Links, kwhm2);

    // II. The plant per service, from the first area of each kind.
    dc.SelectObject(fett);
    Z(0, 13, 19, 1, Links, " II. " + T(IDS_AB_SYSTEMBESCHREIBUNG));
    dc.SelectObject(normal);
    const bool mehrere = Bereichsanzahl(v->BereicheHA, v->ModusHA) > 1 ||
                         Bereichsanzahl(v->BereicheTWW, v->ModusTWW) > 1 ||
                         Bereichsanzahl(v->BereicheLA, v->ModusLA) > 1;
    Z(0, 13, 20, 1, Links, mehrere ? T(IDS_AB_ERSTER_BEREICH) : std::string(" "));
    const auto text = [&](int i) { return Feld(v->TabVText[i]); };
    // The description's rows are three rows high: its texts run to three lines.
    Z(0, 1, 21, 3, Mitte, T(IDS_AB_UEBERGABE));
    U(2, 5, 21, 3, text(0));
    U(6, 9, 21, 3, text(1));
    U(10, 13, 21, 3, text(2));
    Z(0, 1, 24, 3, Mitte, T(IDS_AB_VERTEILUNG));
    U(2, 5, 24, 3, text(3));
    U(6, 9, 24, 3, text(4));
    U(10, 13, 24, 3, text(5));
    Z(0, 1, 27, 3, Mitte, T(IDS_AB_SPEICHERUNG));
    U(2, 5, 27, 3, text(6));
    U(6, 9, 27, 3, text(7));
    Z(0, 1, 31, 2, Mitte, T(IDS_AB_ERZEUGUNG));
    for (int a : {2, 3, 4, 6, 7, 8, 10, 11, 12}) Z(a, a + 1, 31, 1, Mitte, T(IDS_AB_ERZEUGER));
    static constexpr const char* Nummern[3] = {" 1 ", " 2 ", " 3 "};
    for (int i = 0; i < 3; ++i) Z(2 + i, 3 + i, 32, 1, Mitte, Nummern[i]);
    for (int i = 0; i < 3; ++i) Z(6 + i, 7 + i, 32, 1, Mitte, Nummern[i]);
    Z(10, 11, 32, 1, Mitte, T(IDS_AB_WUET));
    Z(11, 12, 32, 1, Mitte, T(IDS_AB_LLWP));
    Z(12, 13, 32, 1, Mitte, T(IDS_AB_HEIZREGISTER));
    Z(0, 1, 33, 2, Mitte, T(IDS_AB_DECKUNGSANTEIL));
    for (int i = 0; i < 3; ++i) Z(2 + i, 3 + i, 33, 2, Mitte, Feld(v->AnteilTextTWW[i]));
    for (int i = 0; i < 3; ++i) Z(6 + i, 7 + i, 33, 2, Mitte, Feld(v->AnteilTextHA[i]));
    Z(0, 1, 35, 4, Mitte, T(IDS_AB_ERZEUGER));
    // A generator's name runs on over the columns of the unused generators after it.
    const auto ungenutzt = [&](int i) { return text(i).find_first_not_of(" -") == std::string::npos; };
    std::vector<int> erzeugergrenzen = {0, 1, 2, 5, 6, 9, 10, 11, 12, 13};
    for (const auto& [spalte, erster] : {std::pair{2, 8}, std::pair{6, 11}}) {
        int anfang = 0;
        for (int i = 1; i <= 3; ++i)
            if (i == 3 || !ungenutzt(erster + i) || ungenutzt(erster + anfang)) {
                U(spalte + anfang, spalte + i, 35, 4, text(erster + anfang));
                if (i < 3) erzeugergrenzen.push_back(spalte + i);
                anfang = i;
            }
    }
    for (int i = 0; i < 3; ++i) U(10 + i, 11 + i, 35, 4, text(14 + i));

    // III. Results.
    dc.SelectObject(fett);
    Z(0, 13, 40, 1, Links, " III. " + T(IDS_AB_ERGEBNISSE));
    dc.SelectObject(normal);
    // The row name is fitted into its box as the demands' labels are, three units inside its rules.
    {
        ZellentextSetzen(0, T(IDS_AB_DECKUNG_VON) + " Q_h");
        TRect& z = ZelleAn(42, 0);
        z = TRect(SpalteX[0], ZeileY[42], SpalteX[1], ZeileY[44]);
        if (AktBlockGezeigt())
            einpassen::FormelEinpassen(dc, ZellentextVon(0), TRect(z.left + 3, z.top, z.right - 3, z.bottom),
                                       DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    gleich(" q", "h,TW ", 2, 3, 42, 2);
    Z(3, 4, 42, 2, Rechts, Zahl("%2.1lf", v->q_h_TW_Summe));
    Z(4, 5, 42, 2, Links, kwhm2);
    gleich(" q", "h,H ", 6, 7, 42, 2);
    Z(7, 8, 42, 2, Rechts, Zahl("%2.1lf", v->q_h_Bezug - v->q_h_TW_Summe - v->q_h_L_Summe[0]));
    Z(8, 9, 42, 2, Links, kwhm2);
    gleich(" q", "h,L ", 10, 11, 42, 2);
    Z(11, 12, 42, 2, Rechts, Zahl("%2.1lf", v->q_h_L_Summe[0]));
    Z(12, 13, 42, 2, Links, kwhm2);

    Z(2, 4, 45, 1, Links, " ENERGIETR\xC4GER ");
    Z(6, 8, 45, 1, Links, " ENDENERGIE ");
    Z(10, 12, 45, 1, Links, " PRIM\xC4RENERGIE ");
    // The carriers' and the auxiliary energy's figures come from the areas' calculation
    // (procedures 1 to 3); a factor taken from a diagram, an example plant, a system
    // combination or the user's entry gives none of them, and the primary energy is the
    // proof's Q_P = e_P (Q_h + Q_tw).
    const bool bereiche = v->Anlagenverfahren >= 1 && v->Anlagenverfahren <= 3;
    const double nichtBerechnet = std::numeric_limits<double>::quiet_NaN();
    const auto ausBereichen = [&](double wert) { return bereiche ? wert : nichtBerechnet; };
    static constexpr const char* IndexE[3] = {"WE,1,E ", "WE,2,E ", "WE,3,E "};
    static constexpr const char* IndexP[3] = {"WE,1,P ", "WE,2,P ", "WE,3,P "};
    for (int i = 0; i < 3; ++i) {
        const int r = 46 + i;
        const int code = v->Traeger_Code[i];
        const std::string nr = std::to_string(i + 1) + ".";
        Z(3, 6, r, 1, Links, code >= 0 ? nr + " " + Traegername(code) : nr);
        IndexZelleSchreiben(dc, "  Q", IndexE[i], 6, 7, r, 1, 0, 0);
        Z(7, 8, r, 1, Rechts, Zahl("%1.0lf", ausBereichen(v->Traeger_QE[i])));
        Z(8, 9, r, 1, Links, kwh);
        IndexZelleSchreiben(dc, "  Q", IndexP[i], 10, 11, r, 1, 0, 0);
        Z(11, 12, r, 1, Rechts, Zahl("%1.0lf", ausBereichen(v->Traeger_QP[i])));
        Z(12, 13, r, 1, Links, kwh);
    }
    const auto y = [this](int r) { return ZeileY[static_cast<size_t>(r)]; };
    const auto x = [this](int c) { return SpalteX[static_cast<size_t>(c)]; };
    // The carriers' label over their three lines, wrapped after its hyphen and centred in the box.
    ZellentextSetzen(2, "W\xE4rme-energie (WE)");
    ZelleAn(46, 2) = TRect(x(2), y(46), x(3), y(50));
    einpassen::TextEinpassen(dc, ZellentextVon(2), TRect(x(2) + 3, y(46) + 1, x(3) - 3, y(50) - 1), DT_CENTER | DT_VCENTER, false);
    // The rules between the carriers' lines.
    for (int r : {47, 48}) {
        Waagrecht(dc, y(r), x(3), x(5));
        Waagrecht(dc, y(r), x(6), x(9));
        Waagrecht(dc, y(r), x(10), x(13) - 5);
    }

    Z(2, 4, 50, 2, Links, "  Hilfsenergie (HE) ");
    Z(4, 5, 50, 2, Links, " Strom ");
    IndexZelleSchreiben(dc, "  Q", "HE,E ", 6, 7, 50, 2, 0, 0);
    Z(7, 8, 50, 2, Rechts, Zahl("%1.0lf", ausBereichen(v->QHE_TabV - v->Q_E_Kuehlung)));
    Z(8, 9, 50, 2, Links, kwh);
    IndexZelleSchreiben(dc, "  Q", "HE,P ", 10, 11, 50, 2, 0, 0);
    Z(11, 12, 50, 2, Rechts, Zahl("%1.0lf", ausBereichen(v->QP_Hilfsenergie)));
    Z(12, 13, 50, 2, Links, kwh);

    // Arrows to the end and primary energy columns and down into the boxes of Q_E and Q_P.
    // (At the middle of the carriers' box and of the auxiliary energy's.)
    for (int hoehe : {(y(46) + y(50)) / 2, y(51)})
        for (const auto& [von, bis] : {std::pair{x(5) + 2, x(6) - 2}, std::pair{x(9) + 2, x(10) - 2}}) {
            Waagrecht(dc, hoehe, von, bis);
            dc.LineTo(bis - 4, hoehe - 2);
            dc.MoveTo(bis, hoehe);
            dc.LineTo(bis - 4, hoehe + 2);
        }
    for (const auto& [s, bis] : {std::pair{x(8), y(53) + 1}, std::pair{x(12), y(55) + 1}}) {
        Senkrecht(dc, s, y(52) + 1, bis);
        dc.LineTo(s - 3, bis - 3);
        dc.MoveTo(s, bis);
        dc.LineTo(s + 3, bis - 3);
    }

    Z(0, 3, 53, 2, Links, "    Jahres-Endenergiebedarf ");
    IndexZelleSchreiben4(dc, " Q", "E ", " = Sum Q", "WE,E ", "+ Q", "HE,E", "", "", 3, 4, 53, 2, 0, 0);
    gleich(" Q", "E ", 6, 7, 53, 2);
    Z(7, 8, 53, 2, Rechts, Zahl("%1.0lf", ausBereichen(v->QE_TabV + v->QHE_TabV - v->Q_E_Kuehlung)));
    Z(8, 9, 53, 2, Links, kwh);
    Z(0, 3, 55, 2, Links, "    Jahres-Prim\xE4renergiebedarf ");
    IndexZelleSchreiben4(dc, " Q", "P ", " = Sum Q", "WE,P ", "+ Q", "HE,P", "", "", 3, 4, 55, 2, 0, 0);
    gleich(" Q", "P ", 10, 11, 55, 2);
    Z(11, 12, 55, 2, Rechts, Zahl("%1.0lf", bereiche ? v->QP_TabV : v->Q_P[k]));
    Z(12, 13, 55, 2, Links, kwh);
    Z(0, 3, 57, 2, Links, "    bezogener Jahres- ");
    Z(0, 3, 58, 2, Links, "    Prim\xE4renergiebedarf ");
    IndexZelleSchreiben4(dc, " q", "P ", " = Q", "P", " / A", "N", "", "", 3, 4, 58, 2, 0, 0);
    gleich(" q", "P ", 10, 11, 58, 2);
    Z(11, 12, 58, 2, Rechts, Zahl("%2.1lf", v->qP_TabV));
    Z(12, 13, 58, 2, Links, kwhm2);
    Z(0, 3, 60, 2, Links, "    Anlagen-Aufwandszahl ");
    IndexZelleSchreiben7(dc, " e", "P ", " = Q", "P", " / (Q", "h", " + Q", "tw", ")", "", "", "", "", "", 3, 4, 60, 2, 0,
                         0);
    gleich(" e", "P ", 10, 11, 60, 2);
    Z(11, 12, 60, 2, Rechts, Zahl("%3.2lf", v->eP_TabV[k]));
    Z(12, 13, 60, 2, Links, " [-] ");

    // The rules of the page.
    Waagrecht(dc, y(2), x(5), x(13));
    for (int r : {4, 6}) {
        Waagrecht(dc, y(r), x(1), x(5));
        Waagrecht(dc, y(r), x(8), x(13));
    }
    for (int r : {9, 10}) {
        Waagrecht(dc, y(r), x(3), x(5));
        Waagrecht(dc, y(r), x(7), x(9));
    }
    for (int c : {3, 5, 7, 9}) Senkrecht(dc, x(c), y(9), y(10));
    for (int r : {14, 16, 18}) {
        Waagrecht(dc, y(r), x(0), x(1));
        Waagrecht(dc, y(r), x(3), x(5));
        Waagrecht(dc, y(r), x(7), x(9));
    }
    for (int c : {0, 1, 3, 5, 7, 9}) Senkrecht(dc, x(c), y(14), y(18));
    for (int r : {21, 24, 27, 30}) {
        Waagrecht(dc, y(r), x(0), x(1));
        Waagrecht(dc, y(r), x(2), x(5));
        Waagrecht(dc, y(r), x(6), x(9));
        if (r != 30) Waagrecht(dc, y(r), x(10), x(13));
    }
    for (int c : {0, 1, 2, 5, 6, 9}) Senkrecht(dc, x(c), y(21), y(30));
    for (int c : {10, 13}) Senkrecht(dc, x(c), y(21), y(27));
    for (int c = 0; c <= 13; ++c) Senkrecht(dc, x(c), y(31), y(35));
    for (int c : erzeugergrenzen) Senkrecht(dc, x(c), y(35), y(39));
    for (int r : {31, 33, 35, 39}) {
        Waagrecht(dc, y(r), x(0), x(1));
        Waagrecht(dc, y(r), x(2), x(5));
        Waagrecht(dc, y(r), x(6), x(9));
        // Ventilation has no coverage shares: no rule between its rows 33 and 35.
        if (r != 35) Waagrecht(dc, y(r), x(10), x(13));
    }
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{3, 5}, std::pair{7, 9}, std::pair{11, 13}})
        Kasten(dc, x(a), y(42), x(b), y(44));
    Kasten(dc, x(0), y(45), x(13), y(63));
    Kasten(dc, x(2), y(46), x(5), y(50));
    Kasten(dc, x(6), y(46), x(9), y(50));
    Kasten(dc, x(10), y(46), x(13) - 5, y(50));
    // The boxes below keep five units between them, three above their rows and two below, so
    // that a line centred in the rows stands in the middle of its box.
    const auto zeilenkasten = [&](int links, int oben, int rechts, int unten) { Kasten(dc, links, y(oben) + 3, rechts, y(unten) - 2); };
    zeilenkasten(x(2), 50, x(5), 52);
    zeilenkasten(x(6), 50, x(9), 52);
    zeilenkasten(x(10), 50, x(13) - 5, 52);
    // The boxes of the annual demands reach into the gap beside them, which holds their formulas.
    for (const auto& [oben, unten] : {std::pair{53, 55}, std::pair{55, 57}, std::pair{57, 60}, std::pair{60, 62}})
        zeilenkasten(x(0) + 5, oben, x(6) - 4, unten);
    zeilenkasten(x(7), 53, x(9), 55);
    for (const auto& [oben, unten] : {std::pair{55, 57}, std::pair{57, 60}, std::pair{60, 62}})
        zeilenkasten(x(11), oben, x(13) - 5, unten);

    dc.SelectObject(vorher);
}
