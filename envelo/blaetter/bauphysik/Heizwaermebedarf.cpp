// The annual heating demand page of the project sheet (the balance of losses and gains, or
// the transmission heat loss alone, with the present and permitted H'T and the limit
// formula of the regulation) and the energy-balance graphics below it: the pie of the
// transmission heat loss by component group and the bars of the balance in per cent of the
// heating demand. Every figure is the variant's as the last recalculation left it.

#include "blaetter/TDatenWindow.h"
#include "blaetter/Einpassen.h"
#include "blaetter/bauphysik/Projektblatt.h"
#include "blaetter/bauphysik/ProjektblattIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/TProgrammZustand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

using namespace projektblatt;

namespace {

// Membership test for the many lists of proof numbers on this page.
bool EinerVon(int n, std::initializer_list<int> werte) { return std::find(werte.begin(), werte.end(), n) != werte.end(); }

// Which table the page shows.
struct THeizwaermeLayout
{
    // The number from WelcherNachweisEnEV, compared throughout with literal lists; -1 until Layout
    // has set it.
    int Nachweis = -1;
    bool Vereinfacht = false;
    bool Bilanz = false;     // the balance of losses and gains; else the transmission part alone
    bool MitFormel = false;  // the permitted row carries the limit formula of the balance
    bool Zuschlag = false;   // the supplements row
};

// Derives the table's shape from the variant. Number 4 with Ausweisschalter1 set gives the balance
// with its formula; number 1 gives the transmission part alone, unless the simplified procedure is
// on, which brings the balance without the formula.
THeizwaermeLayout Layout(const TProjekt& v)
{
    THeizwaermeLayout l;
    l.Nachweis = WelcherNachweisEnEV(v);
    l.Vereinfacht = v.VereinfachtesVerfahren != 0;
    const bool sonder = v.Ausweisschalter1 != 0;
    l.MitFormel = EinerVon(l.Nachweis, {0, 2, 6}) || (EinerVon(l.Nachweis, {4, 5, 7}) && sonder);
    l.Bilanz = l.MitFormel || l.Vereinfacht;
    // The small threshold keeps a rounding remainder from opening a row of zeros.
    l.Zuschlag = v.H_T_Zuschlag[v.GueltigerVerfahrensindex()] > 0.0001;
    return l;
}

// The limit text of the permitted H'T: the bound of A/Ve at its ends, the formula between.
std::string Grenztext(const TProjekt& v, double av, const char* praefixGross, const char* praefixKlein, bool formel)
{
    // At the bound itself the fixed text applies already. With the prefix " Q''_H(A/V_e>=" the
    // result is " Q''_H(A/V_e>=1.05)".
    if (av >= 1.05) return Format("%s%3.2lf%s", praefixGross, 1.05, ")");
    if (av <= 0.2) return Format("%s%3.2lf%s", praefixKlein, 0.2, ")");
    // Between the bounds an empty text tells the caller to put in a formula of its own.
    if (!formel) return "";
    // A window share of up to 0.3 or Nutzung 0 is enough for the first formula. A share of 0.4
    // with another Nutzung gives "(0.35+0.24(V_e/A))".
    if (v.Fensterflaechenanteil <= 0.3 || v.Nutzung == 0) return Format("%s%3.2lf%s%3.2lf%s", "(", 0.30, "+", 0.15, "(V_e/A))");
    return Format("%s%3.2lf%s%3.2lf%s", "(", 0.35, "+", 0.24, "(V_e/A))");
}

} // namespace

// Writes text with a raised index directly behind it. Each width is measured while its own font is
// selected, and the index is lifted by a fifth of its height: 15 units high at y = 100, it starts
// at 97.
void TDatenWindow::TextMitIndexZeichnen(TDC& dc, int x, int y, TFont textFont, TFont indexFont, const char* text,
                                        const char* index)
{
    dc.SelectObject(textFont);
    const TSize t = dc.GetTextExtent(text);
    dc.TextOut(x, y, text);
    dc.RestoreFont();
    dc.SelectObject(indexFont);
    const TSize i = dc.GetTextExtent(index);
    dc.TextOut(x + t.cx, static_cast<int>(y - 0.2 * i.cy), index);
    dc.RestoreFont();
}

// Runs in two stages. Columns, row count and row heights are settled on every pass; the texts and
// the grid follow when zeichnen is 1. Rows are written strictly in sequence, so each conditional
// row must agree with the count R.
void TDatenWindow::HeizwaermebedarfZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizwaermebedarfZeichnen";
    const TProjekt* vp = Projektvariante();
    // Without a variant the block takes no room on the page.
    if (!vp) {
        AktBlock.InhaltHoehe = AktBlock.Hoehe = 0;
        return;
    }
    const TProjekt& v = *vp;
    const THeizwaermeLayout l = Layout(v);
    // 25 rows are title, 3 areas, 3 heads, H_T, 7 groups, 6 balance rows and 4 for H'T; without
    // the balance 19 remain. The supplements add one group row.
    int R = (l.Bilanz ? 25 : 19) + (l.Zuschlag ? 1 : 0);
    SpaltenLayoutSetzen();
    // The losses column holds its head "Wärmeverluste" whole.
    if (l.Bilanz) ProjektblattSpalten(0, 1, {8, 35, 16, 8, 12, 13, 8});
    else ProjektblattSpalten(0, 8, {10, 40, 20, 10, 20, 0, 0});
    // Both layouts have seven columns. The transmission table gives the last two no width, so the
    // same row helpers serve both.
    AnzahlSpalten = 7;
    AnzahlZeilen = R;
    TabelleZeichnen(dc, R, 7, 0);
    {
        // The three head rows hold the head font's whole line with two units to spare above and
        // below, so that no rule runs through a bracket or the tail of the Q.
        const TFont vorher = dc.GetFont();
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
        // What the row lacks: a line of 18 units in a row of 20 gives 18 + 4 - 20 = 2.
        const int mehr = dc.GetTextExtent("X").cy + 4 - (ZeileY[5] - ZeileY[4]);
        dc.SelectObject(vorher);
        // Rows 4 to 6 follow the title and the three area rows. They are raised before the return
        // below, so the measured height includes them.
        for (int z : {4, 5, 6}) ZeileErhoehen(z, mehr);
    }
    if (zeichnen != 1) return;
    // The rows below move the block's end; it keeps the height of all R rows.
    const TRect inhalt = AktBlock.Inhalt;
    const int hoehe = AktBlock.Hoehe;

    PJStruct pj{};
    v.SetPjGroessen(pj);
    // i selects among the procedures (H_T, H_V and the figures in pj), p among the annual values
    // (Q_h, Q_NA). The two are not interchangeable.
    const int i = v.GueltigerVerfahrensindex();
    const int p = v.GueltigerJahreswertindex();
    const double g = Exponentgrenze();
    const int K = l.Nachweis;
    ZellenLeeren(R, 7);
    const TFont alteSchrift = dc.GetFont();
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const TFont& tabelle = TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    dc.SelectObject(kopf);
    // Alignment by column: 0 left, 1 right, 2 centred. The area rows start with just the value
    // column right-aligned.
    int a[10] = {};
    a[2] = 1;
    // Columns not given are filled with a blank, otherwise the text of the row before would appear
    // again.
    const auto spalten = [&](std::initializer_list<std::string> texte) {
        int c = 0;
        for (const std::string& t : texte) ZellentextSetzen(c++, t);
        for (; c < 7; ++c) ZellentextSetzen(c, " ");
    };
    // Changes the columns listed and leaves the rest of a as it was.
    const auto ausrichtung = [&](std::initializer_list<int> werte) {
        int c = 0;
        for (int w : werte) a[c++] = w;
    };
    // The next row to be written. zeile and kopfzeile both advance it, which is why a row left out
    // moves up those that follow.
    int r = 0;
    const auto zeile = [&](int fuellen) { TabellenzeileSchreiben(dc, r++, 7, 1, a, fuellen); };

    // The symbols of the first column and the formulas of the third are drawn as symbols.
    Formelspalten = 1u | 1u << 2;
    // Title and the area rows.
    const bool transmissionstitel = EinerVon(K, {1, 3}) || (EinerVon(K, {4, 5, 7}) && !v.Ausweisschalter1);
    ZellentextSetzen(0, " " + (transmissionstitel ? Ausgabetext(v, IDS_PB_JAHRES_TRANSMISSION)
                                                  : Blatttext(IDS_PB_JAHRES_HEIZWAERMEBEDARF)));
    ZelleSchreibenEinzeilig(dc, 0, 7, r++, 1, 0, 1);
    const double A = v.Bauteilflaeche + v.Fensterflaeche;
    spalten({" A ", " " + Blatttext(IDS_PB_HUELLFLAECHEN) + " ", Zahl(A, g, "%3.2lf", " m\xB2 ")});
    zeile(0);
    spalten({" V_e ", " " + Blatttext(IDS_PB_VOLUMEN) + " ", Zahl(v.V_e, g, "%3.2lf", " m\xB3 ")});
    zeile(0);
    std::string an = NichtBerechnet;
    // NaN is let through by name, because it fails the comparison with 0, and is left to Zahl. A
    // negative area, or another Nutzung, keeps the text for a value not computed.
    if (v.Nutzung == 0 && (v.A_N >= 0 || std::isnan(v.A_N))) an = Zahl(v.A_N, g, "%3.2lf", " m\xB2 ");
    spalten({" A_N ", " " + Blatttext(IDS_PB_NUTZFLAECHE) + " ", an});
    zeile(0);
    dc.SelectObject(kopf);
    {
        // One cell over columns 3 to 6 and rows 1 to 3. It is filled after the area rows, as they
        // have written their blanks there.
        const TRect zelle(SpalteX[3], ZeileY[1], SpalteX[7], ZeileY[4]);
        dc.FillRect(zelle, TBrush(Zellenfarbe));
        const std::string av = v.V_e <= 0 ? std::string(" A/V_e = -- ") : " A/V_e =  " + Zahl(pj.AV, g, "%3.2lf", " ");
        einpassen::FormelEinpassen(dc, av, zelle, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        const int mx = zelle.left + (zelle.right - zelle.left) / 2, my = zelle.top + (zelle.bottom - zelle.top) / 2;
        TextMitIndexZeichnen(dc, mx + 40, my - 8, kopf, kopf, "m", "-1");
    }

    // Head rows: each head is fitted into its cell less three units at either side, so that
    // neighbouring heads never run together across their rule.
    ausrichtung({0, 0, 2, 2, 2, 2, 2});
    // Writes a head row itself instead of through zeile, and therefore sets the cell's rectangle
    // and advances r on its own.
    const auto kopfzeile = [&] {
        const TBrush pinsel(Zellenfarbe);
        for (int c = 0; c < 7; ++c) {
            TRect& z = ZelleAn(r, c);
            z = TRect(SpalteX[c], ZeileY[r], SpalteX[c + 1], ZeileY[r + 1]);
            // The rectangle above is recorded even when the block is not shown; just the drawing
            // is skipped.
            if (!AktBlockGezeigt()) continue;
            dc.FillRect(z, pinsel);
            const TRect innen(z.left + 3, z.top, z.right - 3, z.bottom);
            const unsigned seite = a[c] == 2 ? DT_CENTER : a[c] == 1 ? DT_RIGHT : DT_LEFT;
            const unsigned format = DT_SINGLELINE | DT_VCENTER | seite;
            // The columns without width come out at -6 after the margins and are left out here.
            if (innen.Width() > 0) einpassen::TextEinpassen(dc, ZellentextVon(c), innen, format, true);
        }
        ++r;
    };
    spalten({" ", " ", Blatttext(IDS_PB_WAERMEVERLUST_H), Blatttext(IDS_PB_ANTEIL), Blatttext(IDS_PB_WAERMEVERLUST),
             Blatttext(IDS_PB_WAERMEVERLUSTE), Blatttext(IDS_PB_ANTEIL)});
    kopfzeile();
    spalten({" ", " ", " ", " ", " H ", " Q ", " "});
    kopfzeile();
    spalten({" ", " ", " [W/K] ", " [%] ", " [W/K] ", " [kWh/a] ", " [%] "});
    kopfzeile();

    // Transmission rows.
    dc.SelectObject(tabelle);
    ausrichtung({0, 0, 1, 1, 1, 1, 1});
    const std::string ht = Zahl(v.H_T[i], g, "%3.1lf", " ");
    // A share of a demand not computed is not computed either.
    const auto anteil = [&](double wert, double prozent) {
        // The amount decides whether a share is shown, not the share itself.
        return std::isnan(wert) ? std::string(NichtBerechnet) : Zahl(prozent, g, "%3.1lf", " ");
    };
    spalten({v.Gebaeudetyp == 0 ? " H_T / Q_T " : " H_T ", " " + Blatttext(IDS_PB_TRANSMISSION), ht,
             Format("%3.1lf%s", 100.0, " "), ht, Zahl(pj.Wert[0][i], g, "%1.0lf", " "), anteil(pj.Wert[0][i], pj.Anteil[0][i])});
    zeile(0);
    // Both tables run in the order of H_T_Gruppen and Verlustgruppe; a change in one has to be
    // made in all of them.
    static constexpr const char* kurz[8] = {" W ", " F ", " D ", " G ", " AB ", " DL ", " WB ", " ZU "};
    static constexpr UINT namen[8] = {IDS_PB_AUSSENWAENDE, IDS_PB_FENSTER,       IDS_PB_DACH_DECKE,
                                      IDS_PB_GRUNDFLAECHE, IDS_PB_TRENNWAENDE,   IDS_PB_DECKE_AUSSENLUFT,
                                      IDS_PB_WB_GRUPPE,    IDS_PB_ZUSCHLAEGE_GRUPPE};
    ausrichtung({0, 1, 1, 1, 0, 0, 1});
    for (int j = 0; j < 8; ++j) {
        // Must follow the same condition as the extra row counted in R.
        if (j == 7 && !l.Zuschlag) continue;
        // The trailing blanks push the right-aligned group values to the left, so that they stand
        // indented under the H_T total.
        spalten({kurz[j], Blatttext(namen[j]) + " ", Zahl(v.H_T_Gruppen[i][j], g, "%2.1lf", "            "),
                 Zahl(pj.Verlustgruppe[i][j], g, "%3.1lf", " ")});
        zeile(0);
    }

    // Balance rows.
    if (l.Bilanz) {
        ausrichtung({0, 0, 1, 1, 1, 1, 1});
        // Gains are shown negated; the rule looks at the positive amount.
        const auto negiert = [&](double wert, const char* fest) {
            if (std::isnan(wert)) return std::string(NichtBerechnet);
            // Adding 0.0 turns the -0.0 of a zero gain into 0.0, so no "-0" is printed. The
            // infinite limits settle the notation beforehand: an amount of 2e7 negated would lie
            // below any positive limit and pass for a small number.
            return Zahl(-wert + 0.0, std::fabs(wert) < g ? HUGE_VAL : -HUGE_VAL, fest, " ");
        };
        spalten({" Q_V ", " " + Blatttext(IDS_PB_LUEFTUNG), " ", " ", Zahl(v.H_V[i], g, "%2.1lf", " "),
                 Zahl(pj.Wert[1][i], g, "%1.0lf", " "), anteil(pj.Wert[1][i], pj.Anteil[1][i])});
        zeile(0);
        // The simplified procedure leaves out this row and the one of the opaque gains; R is
        // lowered by two after the balance to match.
        if (!l.Vereinfacht) {
            spalten({" Delta Q_il ", " " + Blatttext(IDS_PB_NACHTABSCHALTUNG), " ", " ", " ", Zahl(v.Q_NA[p], g, "%1.0lf", " "),
                     anteil(v.Q_NA[p], pj.Anteil[5][i])});
            zeile(0);
        }
        spalten({" Q_i ", " " + Blatttext(IDS_PB_INTERNE_GEWINNE), " ", " ", " ", negiert(pj.Wert[2][i], "%1.0lf"),
                 std::isnan(pj.Wert[2][i]) ? std::string(NichtBerechnet) : negiert(pj.Anteil[2][i], "%3.1lf")});
        zeile(0);
        if (!l.Vereinfacht) {
            // The opaque gains have index 4 and are shown before the solar gains with index 3, so
            // the rows do not follow the index.
            spalten({" Q_S,opak ", " " + Blatttext(IDS_PB_OPAKE_GEWINNE), " ", " ", " ", negiert(pj.Wert[4][i], "%1.0lf"),
                     std::isnan(pj.Wert[4][i]) ? std::string(NichtBerechnet) : negiert(pj.Anteil[4][i], "%3.1lf")});
            zeile(0);
        }
        spalten({" Q_S ", " " + Blatttext(IDS_PB_SOLARE_GEWINNE), " ", " ", " ", negiert(pj.Wert[3][i], "%1.0lf"),
                 std::isnan(pj.Wert[3][i]) ? std::string(NichtBerechnet) : negiert(pj.Anteil[3][i], "%3.1lf")});
        zeile(0);
        dc.SelectObject(kopf);
        spalten({" Q_h ", " " + Blatttext(IDS_PB_JAHRES_HEIZWAERMEBEDARF), " ", " ", " ", Zahl(v.Q_h[p], g, "%1.0lf", " "),
                 anteil(v.Q_h[p], 100.0)});
        zeile(1);
        // From here on R is the number of rows really written; the grid below counts back from it.
        if (l.Vereinfacht) R -= 2;
    }

    // H'T rows.
    dc.SelectObject(kopf);
    const std::string htFormat = Zustand.FormatHT.empty() ? std::string("%3.2lf") : Zustand.FormatHT;
    // The adjustable format applies below the limit g. Larger values take the fixed one with a
    // limit of -HUGE_VAL, which any finite number exceeds.
    const auto htWert = [&](double wert, const char* nach) {
        if (std::isnan(wert)) return std::string(NichtBerechnet);
        return wert < g ? Zahl(wert, HUGE_VAL, htFormat.c_str(), nach) : Zahl(wert, -HUGE_VAL, "%3.2lf", nach);
    };
    const bool ohneVolumen = v.V_e <= 0;
    const double av = pj.AV;
    std::string faktoren;
    // Appends one factor to the chain: 0.76 and then 1.40 give "\xB7" before each, as in a product
    // written out.
    const auto faktor = [&](double f) {
        faktoren = faktoren.empty() ? Format("%s%3.2lf", "\xB7", f) : Format("%s%s%3.2lf", faktoren.c_str(), "\xB7", f);
    };
    // Sonderheizung 4 brings the factor under any EnEVAusgabe, Sonderheizung 3 under the value 2
    // alone.
    const bool faktor076 = (v.EnEVAusgabe == 2 && v.Sonderheizung == 3) || v.Sonderheizung == 4;
    if (l.Bilanz) {
        ausrichtung({0, 0, 1, 1, 2, 2, 0});
        spalten({" H'_T vorh.", " " + Blatttext(IDS_PB_VORHANDENER)});
        zeile(1);
        spalten({" ", " " + Blatttext(IDS_PB_JAHRES_TRANSMISSION_HT), " H_T / A ", " ", " = ",
                 ohneVolumen ? std::string(NichtBerechnet) : htWert(v.HTStrich[i], ""), " W/m\xB2K "});
        zeile(1);
        spalten({" " + Blatttext(IDS_PB_HT_ZUL), " " + Blatttext(IDS_PB_ZULAESSIGER)});
        zeile(1);
        std::string grenze = " ";
        faktoren.clear();
        // The factors are text that explains the limit. The figure itself is HTStrichMax[0] and is
        // not multiplied here, so a factor added in this place changes nothing but the
        // explanation.
        if (l.MitFormel) {
            grenze = Grenztext(v, av, " Q''_H(A/V_e>=", " Q''_H(A/V_e<=", true);
            if (faktor076) faktor(0.76);
            if (K == 6 || K == 7) faktor(1.40);
            // These reductions and the one for Bestandsgebaeude 1 below exclude each other. For c
            // = 4 the percentage is the reduction: 30 gives the factor 0.70.
            if (v.Bestandsgebaeude == 0 && v.Nutzung == 0) {
                const double c = v.Zusatzanforderung;
                if (c == 1) faktor(0.85);
                else if (c == 2) faktor(0.70);
                else if (c == 3) faktor(0.55);
                else if (c == 4) faktor((100 - v.Prozent_HT) * 0.01);
                else if (c == 5) faktor(0.70);
                else if (c == 6) faktor(0.55);
            }
            if (v.BestandMassnahme == 2 && v.Bestandsgebaeude == 1 && v.SanierungMinus)
                faktor(v.SanierungMinusStufe == 0 ? 0.70 : 0.50);
        }
        // The formula is right-aligned in column 2, so factors set to the left in column 3 join
        // directly onto it.
        a[3] = 0;
        spalten({" ", " " + Blatttext(IDS_PB_JAHRES_TRANSMISSION_HT), grenze, faktoren.empty() ? std::string(" ") : faktoren,
                 " = ", ohneVolumen || v.BestandMassnahme == 3 ? std::string(NichtBerechnet) : htWert(v.HTStrichMax[0], ""),
                 " W/m\xB2K "});
        zeile(1);
    } else {
        const bool nurHT = EinerVon(K, {1, 3, 8});
        ausrichtung({0, 0, 1, 1, 1, 1, 1});
        const std::string titel = " " + Ausgabetext(v, IDS_PB_JAHRES_TRANSMISSION);
        spalten({" H'_T vorh.", " " + Blatttext(IDS_PB_VORHANDENER)});
        zeile(1);
        // The unit stands in the value's own cell, since the column that holds it in the balance
        // has no width here.
        spalten({" ", titel, nurHT ? " H_T / A   " : " H_T / A  ", nurHT ? "  =  " : "   =  ",
                 ohneVolumen ? std::string(NichtBerechnet) : htWert(v.HTStrich[i], "    W/m\xB2K ")});
        zeile(1);
        spalten({" " + Blatttext(IDS_PB_HT_ZUL), " " + Blatttext(IDS_PB_ZULAESSIGER)});
        zeile(1);
        std::string grenze = Grenztext(v, av, " Q'_H(A/V_e>=", " Q'_H(A/V_e<=", !nurHT);
        std::string spalte3;
        if (nurHT) {
            // The same bounds as in Grenztext, so grenze is still empty here. At 0.2 and 1.05
            // themselves its text stands and the other branch supplies the equals sign.
            if (av > 0.2 && av < 1.05) {
                if (K == 8) {
                    // The brackets are needed because the factor 1.40 in the next column applies
                    // to the whole sum.
                    grenze = Format("%s%3.2lf%s%3.2lf%s", "(", 0.53, "+", 0.10, "(V_e/A))");
                    spalte3 = Format("%s%3.2lf%s", "\xB7", 1.40, " = ");
                } else {
                    grenze = Format("%s%3.2lf%s%3.2lf%s", "", 0.53, "+", 0.10, "(V_e/A)");
                }
            } else {
                spalte3 = " = ";
            }
        } else {
            faktoren.clear();
            if (faktor076) faktor(0.76);
            if (K == 7) faktor(1.40);
            spalte3 = faktoren + " = ";
        }
        spalten({" ", titel, grenze, spalte3,
                 ohneVolumen || v.BestandMassnahme == 3 ? std::string(NichtBerechnet)
                                                        : htWert(v.HTStrichMax[0], "    W/m\xB2K ")});
        zeile(1);
    }
    // The setting outlasts this table, so it is cleared for whatever is written next.
    Formelspalten = 0;

    // Grid: the lines lie on the bottom edges of the rows.
    const int w = l.Bilanz ? 5 : 4;
    const int rechts = SpalteX[7];
    // The bottom of a row is the top of the next; the clamp keeps the index within ZeileY.
    const auto unten = [&](int zeile) { return ZeileY[std::clamp(zeile + 1, 0, MaxZeilen)]; };
    const TPen duenn(TColor(0, 0, 0), 1), dick(TColor(0, 0, 0), 2);
    const TPen anfangsstift = dc.GetPen();
    const auto linie = [&](const TPen& stift, int x1, int y1, int x2, int y2) {
        dc.SelectObject(stift);
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    };
    linie(duenn, SpalteX[0], unten(0), rechts, unten(0));
    linie(duenn, SpalteX[2], unten(w), rechts, unten(w));
    for (int z = 1; z <= R - 1; ++z) {
        // No rule under the first two area rows, between the head rows' symbols, or between a
        // label of H'T and its value. With R = 25 the latter are rows 21 and 23.
        if (z == 1 || z == 2 || z == 4 || (l.Bilanz && z == 5) || z == R - 4 || z == R - 2) continue;
        // Thick rules set off the heads (under row 3) and the H'T rows (under R - 5, the row of
        // Q_h for R = 25).
        linie(z == 3 || z == R - 5 ? dick : duenn, SpalteX[0], unten(z), rechts, unten(z));
    }
    if (l.Bilanz) {
        // This line starts right under the title, as it is also the left edge of the A/V_e cell.
        // The verticals stop at R - 6, above the row of Q_h.
        linie(duenn, SpalteX[3], unten(0), SpalteX[3], unten(R - 6));
        for (int c : {0, 2, 4, 5, 6}) linie(duenn, SpalteX[c], unten(3), SpalteX[c], unten(R - 6));
    } else {
        linie(anfangsstift, SpalteX[3], unten(0), SpalteX[3], unten(R - 5));
        for (int c : {2, 4}) linie(anfangsstift, SpalteX[c], unten(3), SpalteX[c], unten(R - 5));
    }
    // The frame is drawn with the pen found at the start and closes under the last row written,
    // which is two rows higher in the simplified procedure.
    dc.SelectObject(anfangsstift);
    dc.MoveTo(SpalteX[0], ZeileY[0]);
    dc.LineTo(rechts, ZeileY[0]);
    dc.LineTo(rechts, unten(R - 1));
    dc.LineTo(SpalteX[0], unten(R - 1));
    dc.LineTo(SpalteX[0], ZeileY[0]);
    dc.SelectObject(alteSchrift);
    // Writing the rows has moved the block's extent; the values saved after the layout are put
    // back, so drawing and measuring report the same height.
    AktBlock.Inhalt = inhalt;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = hoehe;
}

// --- the energy-balance graphics ---

namespace {

// Degrees to radians, for the angles of the pie.
constexpr double Grad = 2 * 3.1415 / 360;

struct TKreisstueck
{
    TColor Farbe;
    UINT Name;
    // Ends in a line break, which puts the percentage of a label on its second line.
    const char* Kurz;
};

// The same order of groups as in the table above. The shares passed in are matched to colour and
// name by their index.
const TKreisstueck Kreisstuecke[8] = {
    {TColor(192, 220, 192), IDS_PB_AUSSENWAENDE, " W  \n "}, {TColor(0, 255, 0), IDS_PB_FENSTER, " F  \n "},
    {TColor(0, 255, 255), IDS_PB_DACH_DECKE, " D  \n "},     {TColor(255, 0, 255), IDS_PB_GRUNDFLAECHE, " G  \n "},
    {TColor(255, 0, 0), IDS_PB_TRENNWAENDE, " AB  \n "},     {TColor(255, 255, 128), IDS_PB_DECKE, " DL  \n "},
    {TColor(225, 225, 225), IDS_PB_WB_GRUPPE, " WB  \n "},   {TColor(0, 0, 255), IDS_PB_ZUSCHLAEGE, " ZU  \n "}};

// Indexed by the bar's number, 1 to 7; entry 0 just keeps the numbering.
const TColor Balkenfarben[8] = {TColor(0, 0, 0),       TColor(192, 220, 192), TColor(64, 128, 128),
                                TColor(0, 0, 255),     TColor(128, 255, 128), TColor(255, 255, 255),
                                TColor(255, 255, 128), TColor(255, 0, 0)};

const TColor Hellgrau(192, 192, 192);

// A polygon filled in a colour without an outline.
void Flaeche(TDC& dc, const TPoint* punkte, int n, const TColor& farbe)
{
    dc.SelectObject(TBrush(farbe));
    dc.SelectStockObject(NULL_PEN);
    dc.Polygon(punkte, n);
    // The pen must be back before the callers go on, as they draw their edges with LineTo right
    // afterwards.
    dc.RestorePen();
    dc.RestoreBrush();
}

} // namespace

// Draws the pie, then its labels, then the bars to its right. The bars read the block's rectangle
// for their own place. The block's height is set at the end on every pass, with or without a
// variant.
void TDatenWindow::EnergiebilanzGrafikZeichnen(TDC& dc, int breite, int hoehe, int tiefe, const double* anteile,
                                               int anzahl, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnergiebilanzGrafikZeichnen";
    const int B = AktBlock.Rechteck.left, T = AktBlock.Rechteck.top;
    AktBlock.Inhalt.left = B;
    AktBlock.Inhalt.top = T;
    const TRect box(B, T + 100, B + breite, T + 100 + hoehe);
    const int cx = B + breite / 2, cy = T + 100 + hoehe / 2;
    const TProjekt* v = Projektvariante();
    if (zeichnen == 1 && v) {
        const TFont alteSchrift = dc.GetFont();
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
        const std::string titel = " " + Ausgabetext(*v, IDS_PB_TRANSMISSIONSVERLUST);
        dc.TextOut(cx - dc.GetTextExtent(titel.c_str()).cx / 2, T + 50, titel.c_str());
        dc.Ellipse(box);
        dc.MoveTo(B, cy);
        dc.LineTo(B, cy + tiefe);
        dc.MoveTo(B + breite, cy);
        dc.LineTo(B + breite, cy + tiefe);
        // With a depth the pie looks like a disc: two upright edges and the lower half of a second
        // ellipse. Arc runs counterclockwise by default, so left to right leads through the
        // bottom.
        if (tiefe != 0) {
            TRect unten = box;
            unten.top += tiefe;
            unten.bottom += tiefe;
            dc.Arc(unten, TPoint(B, cy + tiefe), TPoint(B + breite, cy + tiefe));
        }
        // In degrees, clockwise from the top, hence sine for x and a subtracted cosine for y.
        double winkel = 0;
        TPoint vorher(cx, cy - 100);
        for (int i = 0; i < anzahl; ++i) {
            const double anteil = anteile[i];
            if (i < 8) dc.SelectObject(TBrush(Kreisstuecke[i].Farbe));
            winkel += 360 * anteil * 0.01;
            // The radius of 100 gives just a direction, as Pie cuts along the rays through the
            // points. A first share of 25 turns by 90 degrees and ends at (cx + 99, cy) after
            // truncation.
            const TPoint neu(cx + static_cast<int>(100 * std::sin(winkel * Grad)),
                             cy - static_cast<int>(100 * std::cos(winkel * Grad)));
            if (anteil > 0) {
                // Both ends of a full share lie at the top, so the whole ellipse is drawn instead
                // of a sector.
                if (anteil == 100 && neu.y < cy && vorher.y < cy) {
                    dc.Ellipse(box);
                } else {
                    // Both ends move 2 units outwards, away from the sector. Without this a tiny
                    // share could have identical end points, for which Pie draws a complete
                    // ellipse. Pie runs counterclockwise, so the new end comes first.
                    const TPoint a(neu.x + (neu.y >= cy ? -2 : 2), neu.y);
                    const TPoint b(vorher.x + (vorher.y >= cy ? 2 : -2), vorher.y);
                    dc.Pie(box, a, b);
                }
            }
            if (i < 8) dc.RestoreBrush();
            vorher = neu;
        }
        // After all the sectors, so that none of them covers a label.
        KreisdiagrammBeschriftungZeichnen(dc, breite, hoehe, anteile, anzahl, zeichnen);
        dc.SelectObject(alteSchrift);

        // The bars of the balance, in per cent of the heating demand.
        const int k = WelcherNachweisEnEV(*v);
        if (!EinerVon(k, {1, 3, 4, 5, 8}) || (EinerVon(k, {4, 5}) && v->Ausweisschalter1)) {
            PJStruct pj{};
            v->SetPjGroessen(pj);
            const int s = v->GueltigerVerfahrensindex();
            // Entry 0 is unused. Anteil[5] is turned round, so that a negative share becomes
            // positive and its bar hangs below the axis like the gains; the heating demand is the
            // 100 at the end.
            double werte[8] = {0, pj.Anteil[0][s], pj.Anteil[1][s], -pj.Anteil[5][s], pj.Anteil[2][s],
                               pj.Anteil[4][s], pj.Anteil[3][s], 100.0};
            // Shares of a heating demand not computed are not computed either: no bar, "--".
            if (!std::isfinite(v->Q_h[v->GueltigerJahreswertindex()]))
                for (double& w : werte) w = std::numeric_limits<double>::quiet_NaN();
            BilanzBalkenZeichnen(dc, breite, hoehe, werte, 7, zeichnen);
        }
    }
    // 100 units for the titles above, the picture with its depth and 100 units below: a height of
    // 200 and a depth of 20 make 420.
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom = T + 100 + hoehe + tiefe + 100;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Rechteck.bottom - T;
}

void TDatenWindow::KreisdiagrammBeschriftungZeichnen(TDC& dc, int breite, int hoehe, const double* anteile, int anzahl,
                                                     int zeichnen)
{
    if (zeichnen != 1) return;
    const int B = AktBlock.Rechteck.left, T = AktBlock.Rechteck.top;
    const int cx = B + breite / 2, cy = T + 100 + hoehe / 2;
    // Labels are centred on a circle at two thirds of the pie's half width.
    const int r = breite / 3;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    // Places of the labels so far. Entries not yet reached are empty rectangles at the origin.
    std::vector<TRect> rechtecke(static_cast<size_t>(std::max(anzahl, 0)));
    double winkel = 0;
    for (int i = 0; i < anzahl; ++i) {
        const double anteil = anteile[i];
        const TKreisstueck* stueck = i < 8 ? &Kreisstuecke[i] : nullptr;
        const std::string text = Format("%s%s%s%3.1lf%s", " ", stueck ? Blatttext(stueck->Name).c_str() : "",
                                        stueck ? stueck->Kurz : "", anteil, " % ");
        // The middle of the sector, half its angle on from its start: a first share of 25 has its
        // label at 45 degrees, and the next sector starts at 90.
        const double mitte = winkel + 360 * anteil * 0.005;
        winkel += 360 * anteil * 0.01;
        const int ax = cx + static_cast<int>(r * std::sin(mitte * Grad));
        const int ay = cy - static_cast<int>(r * std::cos(mitte * Grad));
        const TSize mass = dc.GetTextExtent(text.c_str());
        TRect z;
        z.left = ax - mass.cx / 2;
        z.top = ay - mass.cy / 2;
        z.right = z.left + mass.cx - 20;
        // Room for two lines, since the text contains a line break although it was measured as one
        // line.
        z.bottom = z.top + 2 * mass.cy + 5;
        rechtecke[static_cast<size_t>(i)] = z;
        if (!(anteil > 0)) continue;
        for (int j = 0; j < anzahl; ++j) {
            if (j == i) continue;
            const TRect& o = rechtecke[static_cast<size_t>(j)];
            if (o.left < z.right && o.right > z.left && o.top < z.bottom && o.bottom > z.top) {
                // A label overlapping one at its own height or lower goes to 30 units above that
                // one's top; otherwise its distance doubles. With tops at 100 for the other and
                // 110 for this one, it moves to 120.
                const int dy = o.top >= z.top ? o.top - z.top - 30 : z.top - o.top;
                z.left += 10;
                z.right += 10;
                z.top += dy;
                z.bottom += dy;
            }
        }
        // The shifted place is stored, so that later labels give way to where this one really
        // stands.
        rechtecke[static_cast<size_t>(i)] = z;
        dc.DrawText(text.c_str(), -1, z, DT_CENTER | DT_NOCLIP);
    }
    dc.SelectObject(alteSchrift);
}

// The order matters: drawing the axes moves p to the zero line, from which the axis texts and bars
// are placed. The bars are laid out in a first loop and drawn with their labels in a second.
void TDatenWindow::BilanzBalkenZeichnen(TDC& dc, int breite, int hoehe, double* werte, int anzahl, int zeichnen)
{
    const TProjekt* v = Projektvariante();
    if (zeichnen == 0 || !v) return;
    const bool vereinfacht = v && v->VereinfachtesVerfahren;
    const int k = v ? WelcherNachweisEnEV(*v) : -1;
    const int B = AktBlock.Rechteck.left, T = AktBlock.Rechteck.top;
    double M = 0;
    // Bar 7 takes no part in the scale. A NaN fails the comparison in std::max and leaves M
    // unchanged, so values not computed end with M = 0.
    for (int i = 1; i <= std::min(anzahl, 6); ++i) M = std::max(M, werte[i]);
    // No positive value gives no scale: the axes are drawn and the bars left out.
    const double s = 0.01 * M;
    TPoint p(B + breite + 50, T + 100);
    BalkenachsenZeichnen(dc, p, breite, hoehe, 20, 10);
    BalkenachsenTextZeichnen(dc, p, 20, 10, hoehe);
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const std::string titel = " " + Blatttext(IDS_PB_VERLUSTE_GEWINNE);
    dc.TextOut(p.x + breite / 2 - dc.GetTextExtent(titel.c_str()).cx / 2, T + 50, titel.c_str());
    dc.SelectObject(alteSchrift);
    const int y0 = p.y;
    TRect balken[8];
    std::string label[8];
    label[1] = Ausgabetext(*v, IDS_PB_TRANSMISSIONSVERLUST);
    label[2] = Blatttext(IDS_PB_LUEFTUNG);
    label[3] = vereinfacht ? std::string(" ") : Blatttext(IDS_PB_NACHTABSCHALTUNG);
    label[4] = Blatttext(IDS_PB_INTERNE);
    label[5] = Blatttext(IDS_PB_OPAKE);
    label[6] = Blatttext(IDS_PB_SOLARE);
    label[7] = EinerVon(k, {0, 2, 6}) || vereinfacht ? Blatttext(IDS_PB_JAHRES_HEIZWAERMEBEDARF)
                                                     : Ausgabetext(*v, IDS_PB_JAHRES_TRANSMISSION);
    for (int i = 1; i <= std::min(anzahl, 7); ++i) {
        const double wert = werte[i];
        TRect& b = balken[i];
        // Bars are 20 units wide at steps of 45: the first spans p.x + 45 to p.x + 65.
        b.left = p.x + 45 * i;
        b.right = b.left + 20;
        if (s > 0) {
            // The two losses and the demand stand on the zero line; the others hang from it.
            if (i == 1 || i == 2 || i == 7) {
                b.bottom = y0;
                // The scale makes the largest of bars 1 to 6 150 units long. With M = 120, s is
                // 1.2 and a value of 60 gives 1.5 * 60 / 1.2 = 75 units.
                b.top = static_cast<int>(y0 - 1.5 * wert / s);
            } else {
                b.top = y0;
                b.bottom = static_cast<int>(y0 + std::trunc(1.5 * wert) / s);
            }
        } else {
            // A bar without height on the zero line still gives its label and value their place.
            b.top = b.bottom = y0;
        }
        ZellentextSetzen(i - 1, " " + label[i] + " ");
    }
    for (int i = 1; i <= std::min(anzahl, 7); ++i) {
        // The simplified procedure has no such entries; their places between the other bars stay
        // empty.
        if (vereinfacht && (i == 3 || i == 5)) continue;
        if (s > 0) BalkenZeichnen(dc, balken, i, 20, 10);
        const char* text = ZellentextVon(i - 1);
        // BalkenwertZeichnen takes the label from this buffer, so it is filled before the call.
        // Clearing it first and copying at most size - 1 characters keeps it terminated; the
        // buffer must not be empty.
        Titeltext.assign(Titeltext.size(), 0);
        std::memcpy(Titeltext.data(), text, std::min(std::strlen(text), Titeltext.size() - 1));
        BalkenwertZeichnen(dc, balken[i], 20, werte[i]);
    }
}

// Takes p as the upper left corner and returns it on the zero line, half the height further down:
// y = 100 with a height of 300 becomes 250.
void TDatenWindow::BalkenachsenZeichnen(TDC& dc, TPoint& p, int breite, int hoehe, int dx, int dy)
{
    const TPoint hinten[4] = {{p.x, p.y + hoehe}, {p.x, p.y}, {p.x + dx, p.y - dy}, {p.x + dx, p.y + hoehe - dy}};
    Flaeche(dc, hinten, 4, Hellgrau);
    dc.MoveTo(p.x, p.y);
    dc.LineTo(p.x, p.y + hoehe);
    p.y += hoehe / 2;
    dc.MoveTo(p.x, p.y);
    dc.LineTo(p.x + breite, p.y);
    dc.MoveTo(p.x, p.y);
    dc.LineTo(p.x + dx, p.y - dy);
    dc.LineTo(p.x + dx + breite, p.y - dy);
    const TPoint boden[4] = {{p.x, p.y}, {p.x + dx, p.y - dy}, {p.x + breite + dx, p.y - dy}, {p.x + breite, p.y}};
    Flaeche(dc, boden, 4, Hellgrau);
}

void TDatenWindow::BalkenachsenTextZeichnen(TDC& dc, const TPoint& null, int dx, int dy, int hoehe)
{
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopfVertikal]);
    const std::string oben = Format("%s%s", " ", Blatttext(IDS_PB_WAERMEVERLUSTE).c_str());
    const std::string unten = Format("%s%s", " ", Blatttext(IDS_PB_WAERMEGEWINNE).c_str());
    for (int n = 0; n < 2; ++n) {
        const std::string& t = n == 0 ? oben : unten;
        const TSize m = dc.GetTextExtent(t.c_str());
        const int x = null.x + (dx - m.cy) / 2;
        // The text is vertical, so m.cx is its length, running upwards from y. A length of 90 in a
        // half of 150 units leaves 30 at either end; both halves are shifted up by dy like the
        // back wall.
        const int y = n == 0 ? null.y - dy - (hoehe / 2 - m.cx) / 2 : null.y + hoehe / 2 - dy - (hoehe / 2 - m.cx) / 2;
        dc.TextOut(x, y, t.c_str());
    }
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::BalkenZeichnen(TDC& dc, const TRect* balken, int nummer, int dx, int dy)
{
    // The number indexes both the rectangles and the colours.
    if (nummer < 1 || nummer > 7) return;
    const TRect& b = balken[nummer];
    const TColor farbe = Balkenfarben[nummer];
    const int l = b.left, t = b.top, r = b.right, u = b.bottom;
    // A negative value puts top and bottom the other way round, so the corners are sorted for the
    // filling.
    dc.FillRect(TRect(std::min(l, r), std::min(t, u), std::max(l, r), std::max(t, u)), TBrush(farbe));
    // The second corner uses r for l + dx, which holds because the bars are as wide as dx, 20
    // units each. A change of one requires the other.
    const TPoint oben[4] = {{l, t}, {r, t - dy}, {r + dx, t - dy}, {r, t}};
    Flaeche(dc, oben, 4, farbe);
    const TPoint seite[4] = {{r, t}, {r + dx, t - dy}, {r + dx, u - dy}, {r, u}};
    Flaeche(dc, seite, 4, farbe);
    dc.MoveTo(l, u);
    dc.LineTo(l, t);
    dc.LineTo(r, t);
    dc.LineTo(r, u);
    dc.MoveTo(l, t);
    dc.LineTo(r, t - dy);
    dc.LineTo(r + dx, t - dy);
    dc.LineTo(r + dx, u - dy);
    dc.LineTo(r, u);
    dc.MoveTo(r, t);
    dc.LineTo(r + dx, t - dy);
    // Hanging bars end away from the zero line and need a closing edge below.
    if (nummer >= 3 && nummer <= 6) {
        dc.MoveTo(l, u);
        dc.LineTo(r, u);
    }
}

void TDatenWindow::BalkenwertZeichnen(TDC& dc, const TRect& balken, int breite, double wert)
{
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopfVertikal]);
    const std::string zahl = std::isnan(wert) ? std::string(NichtBerechnet) : Format("%3.1lf%s", wert, " % ");
    const TSize z = dc.GetTextExtent(zahl.c_str());
    const TSize l = dc.GetTextExtent(Titeltext.data());
    const int c1 = z.cx, c2 = l.cx, h2 = l.cy;
    // The label runs upwards and ends a tenth of its length below the bar: 100 units long, it
    // starts at bottom + 110.
    const int y = balken.bottom + c2 + c2 / 10;
    dc.TextOut(balken.right - h2, y, Titeltext.data());
    // Right of the label and centred on its length. With a label of 100 and a figure of 40 units
    // it starts at y - 30 and ends at y - 70, around the same middle.
    dc.TextOut(balken.right + (breite - h2) / 2, y - c2 / 2 + c1 / 2, zahl.c_str());
    dc.SelectObject(alteSchrift);
}
