#include "nichtwohnen/Bandtacho.h"

#include "nichtwohnen/TForm1NWG.h"

#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"
#include "druck/PdfKit.h"
#include "druck/Pfeil.h"

#include "owl/ListView.h"

#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace certprint {

const TCmyk Verteilungsfarben[5] = {{0, 100, 100, 0}, {37, 7, 6, 0}, {0, 0, 100, 5}, {0, 0, 0, 30}, {80, 0, 0, 0}};

std::string SkalenText(double wert) { return wert >= 1000 ? FormatFloat("###,##0", wert) : FloatToStr(wert); }

double SkalenSchritt(double maximum)
{
    double k = 1;
    while (maximum >= 1000) {
        maximum /= 10;
        k *= 10;
    }
    const double schritt = maximum < 100 ? 10 : maximum < 200 ? 20 : maximum < 500 ? 50 : 100;
    return schritt * k;
}

double Maximum3(double a, double b, double c) { return std::max({a, b, c}); }

TBandskala BandskalaBerechnen(double referenz, double platzierung, double W, double abstand, double endabstand,
                              const TTextbreite& breite)
{
    TBandskala s;
    if (platzierung == 0 || !std::isfinite(referenz)) return s;
    const double F = referenz / platzierung;
    s.h0 = breite("0") / 2 + Skalenrand;
    if (F <= 0 || !std::isfinite(F)) {
        s.h0 = 0;
        return s;
    }
    for (double schritt : {10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0}) {
        double M = std::trunc(F / schritt) * schritt;
        long n = static_cast<long>(M / schritt);
        std::string letzter = ">" + SkalenText(M);
        const double wLetzter = breite(letzter);
        double grenze = W - wLetzter - Skalenrand;
        const double dx = (W - s.h0) * schritt / F;
        double rechts = -10.0, w = 0;
        bool ueberlappt = false;
        for (long i = 0; i <= n; ++i) {
            w = breite(SkalenText(static_cast<double>(i) * schritt));
            const double links = static_cast<double>(i) * dx + s.h0 - w / 2;
            if (rechts + abstand > links) {
                ueberlappt = true; // the step is done with
                break;
            }
            rechts = static_cast<double>(i) * dx + s.h0 + w / 2;
        }
        if (ueberlappt) continue;
        // The last regular label keeps its gap before the closing one; a scale never goes below 0.
        while (rechts + endabstand > grenze && M > 0) {
            M -= schritt;
            n = static_cast<long>(M / schritt);
            letzter = "> " + SkalenText(M);
            grenze = W - breite(letzter) - Skalenrand;
            rechts = static_cast<double>(n) * dx + s.h0 + w / 2;
        }
        for (long i = 0; static_cast<double>(i) * schritt <= M; ++i) {
            const std::string t = SkalenText(static_cast<double>(i) * schritt);
            s.Beschriftungen.push_back({s.h0 + static_cast<double>(i) * dx - breite(t) / 2, t});
        }
        s.Beschriftungen.push_back({grenze, letzter});
        s.F = F;
        s.M = M;
        s.Schritt = schritt;
        s.LetzteMitte = W - wLetzter / 2 - Skalenrand;
        return s;
    }
    s.Unteilbar = true;
    s.h0 = 0;
    return s;
}

double PfeilLinks(const TBandskala& s, double W, double wert, double b)
{
    if (wert > s.M) return s.LetzteMitte - b / 2;
    return s.h0 + (W - s.h0) * std::max(wert, 0.0) / s.F - b / 2;
}

TVerteilungsachse VerteilungsachseBerechnen(double summe1, double summe2, double summe3)
{
    TVerteilungsachse a;
    const double maximum = Maximum3(summe1, summe2, summe3);
    if (!(maximum > 0) || !std::isfinite(maximum)) return a;
    a.Schritt = SkalenSchritt(maximum);
    a.Maximum = (std::trunc(maximum / a.Schritt) + 1) * a.Schritt;
    a.Schritte = static_cast<int>(std::lround(a.Maximum / a.Schritt));
    return a;
}

// --- drawing on a page

namespace {

constexpr double NWGPixelMm = 0.35277778;

struct TPfeilbild
{
    double Links = 0, Oben = 0, B = 0, A = 0;
    bool Da = false;
};

TPfeilbild NWGPfeilbild(TPdfKit& pdf, const TBandskala& s, double bandLinks, double bezugY, double W, double wert,
                        const std::string& pfad, double massstab, bool unten)
{
    TPfeilbild p;
    p.Da = PfeilbildLaden(pdf, pfad) != 0;
    if (p.Da) {
        p.B = pdf.ImageWidth() * NWGPixelMm * massstab;
        p.A = pdf.ImageHeight() * NWGPixelMm * massstab;
    }
    p.Links = bandLinks + PfeilLinks(s, W, wert, p.B);
    p.Oben = unten ? bezugY : bezugY - p.A;
    if (p.Da) pdf.DrawScaledImage(p.Links, p.Oben, massstab);
    return p;
}

TBandskala NWGSkala(double F, double M, double h0, double letzteMitte)
{
    TBandskala s;
    s.F = F, s.M = M, s.h0 = h0, s.LetzteMitte = letzteMitte;
    return s;
}

} // namespace

double TForm1NWG::PDFScaleBandTacho(TPdfKit& pdf, int font, double bandLinks, double beschriftungY, double W,
                                    double referenz, double platzierung, double groesse, double& h0,
                                    double& letzteMitte, double& M)
{
    pdf.SelectFont(font);
    pdf.SetTextSize(groesse);
    const TBandskala s = BandskalaBerechnen(referenz, platzierung, W, Beschriftungsabstand, Endbeschriftungsabstand,
                                            [&pdf](const std::string& t) { return pdf.GetTextWidth(t.c_str()); });
    h0 = s.h0, letzteMitte = s.LetzteMitte, M = s.M;
    if (s.Unteilbar) {
        VexaCommons().MyShowMessage("PDFScaleBandTacho: Keine Unterteilung m\xF6glich, Referenz-Wert:" +
                                    FloatToStr(referenz) + ", Platzierung:" + FloatToStr(platzierung));
        return 0;
    }
    for (const TBandskala::TBeschriftung& b : s.Beschriftungen)
        pdf.DrawText(bandLinks + b.Links, beschriftungY, b.Text.c_str());
    return s.F;
}

void TForm1NWG::PDFBandTachoWert(TPdfKit& pdf, const std::string& beschriftung, double bandLinks, double bezugY,
                                 double W, double wert, double F, double h0, double letzteMitte, double M,
                                 const std::string& wertText, const std::string& einheit, const std::string& datei,
                                 double massstab, bool unten)
{
    if (F == 0) return;
    const TPfeilbild p = NWGPfeilbild(pdf, NWGSkala(F, M, h0, letzteMitte), bandLinks, bezugY, W, wert,
                                      Vorlagenpfad + datei, massstab, unten);
    pdf.SelectFont(SchriftFett);
    pdf.SetTextSize(10);
    const double wBeschriftung = pdf.GetTextWidth(beschriftung.c_str());
    pdf.SetTextSize(12);
    const double wWert = pdf.GetTextWidth(wertText.c_str());
    const double h12 = pdf.GetTextHeight();
    pdf.SetTextSize(8);
    const double block = (wWert + 1.0) + (pdf.GetTextWidth(einheit.c_str()) + 0.5);
    double bx = p.Links + p.B + 1.5, wx = bx;
    if (wert > M && block > wBeschriftung) {
        bx = p.Links - wBeschriftung - 3.0;
        wx = p.Links - block - 3.0;
    }
    double by, wy;
    if (!unten) {
        by = p.Oben + 3.0;
        wy = by + h12;
    } else {
        wy = bezugY + p.A - 3.0;
        by = wy - h12;
    }
    pdf.SetTextSize(10);
    pdf.DrawText(bx, by, beschriftung.c_str());
    pdf.SetTextSize(12);
    pdf.SetFillColor(0.9, 0.9, 0.9);
    pdf.DrawBox(wx, wy - h12 + 0.8, wWert + 1.0, h12 + 0.5);
    pdf.SetFillColor(0, 0, 0);
    pdf.DrawText(wx + 0.5, wy, wertText.c_str());
    pdf.SetTextSize(8);
    pdf.DrawText(wx + wWert + 1.0 + 0.5, wy, einheit.c_str());
}

void TForm1NWG::PDFBandTachoVergleich(TPdfKit& pdf, int font1, double bandLinks, double bezugY, double W, double wert,
                                      double F, double h0, double letzteMitte, double M, int font2, double groesse1,
                                      double groesse2, const std::string& text1, const std::string& text2,
                                      const std::string& text3, const std::string& datei, double massstab,
                                      bool textLinks, bool unten)
{
    if (F == 0) return;
    const TPfeilbild p = NWGPfeilbild(pdf, NWGSkala(F, M, h0, letzteMitte), bandLinks, bezugY, W, wert,
                                      Vorlagenpfad + datei, massstab, unten);
    pdf.SelectFont(font1);
    pdf.SetTextSize(groesse1);
    const double w1 = pdf.GetTextWidth(text1.c_str());
    pdf.SelectFont(font2);
    pdf.SetTextSize(groesse2);
    const double w2 = pdf.GetTextWidth(text2.c_str());
    const double h2 = pdf.GetTextHeight();
    pdf.SetTextSize(groesse2 - 2);
    const double w3 = text3.empty() ? 0 : pdf.GetTextWidth(text3.c_str());
    double x1, x2, x3;
    if (textLinks) {
        x1 = p.Links - w1 - 3.0;
        x2 = p.Links - w2 - w3 - 3.0;
        x3 = p.Links - w3 - 3.0;
    } else {
        x1 = x2 = p.Links + p.B + 3.0;
        x3 = p.Links + p.B + w2 + 3.0;
    }
    double y1, y2;
    if (unten) {
        y2 = bezugY + p.A - 3.0;
        y1 = y2 - h2;
    } else {
        y1 = p.Oben + 3.0;
        y2 = y1 + h2;
    }
    pdf.SelectFont(font1);
    pdf.SetTextSize(groesse1);
    pdf.DrawText(x1, y1, text1.c_str());
    pdf.SelectFont(font2);
    pdf.SetTextSize(groesse2);
    pdf.DrawText(x2, y2, text2.c_str());
    if (!text3.empty()) {
        pdf.SetTextSize(groesse2 - 2);
        pdf.DrawText(x3, y2 - 0.8, text3.c_str());
    }
}

void TForm1NWG::PDFEnergieverteilungAchsen(TPdfKit& pdf, double links, double unten, double rechts, double oben,
                                           double textX, int font, double summe1, double summe2, double summe3,
                                           double& achsenMaximum, double mitten[3])
{
    const double cw = rechts - links, H = unten - oben;
    mitten[0] = links + cw / 6;
    mitten[1] = mitten[0] + cw / 3;
    mitten[2] = mitten[1] + cw / 3;
    const TVerteilungsachse a = VerteilungsachseBerechnen(summe1, summe2, summe3);
    achsenMaximum = a.Maximum;
    if (a.Maximum <= 0) return;
    const double dy = H / a.Schritte;
    pdf.SelectFont(font);
    pdf.SetTextSize(6);
    pdf.SetTextAlign(2);
    const double zeile = pdf.GetTextHeight();
    for (int i = 0; i <= a.Schritte; ++i) {
        const double v = i * a.Schritt;
        const double y = unten - i * dy;
        pdf.DrawText(textX, y + zeile / 2 - 0.4, FloatToStr(v).c_str());
        if (i == 0) {
            pdf.SetLineDash(0, 0);
            pdf.SetLineWidth(0.2);
        } else {
            pdf.SetLineDash(1, 1);
            pdf.SetLineWidth(0.1);
        }
        pdf.DrawLine(links, y, rechts, y);
    }
    pdf.SetLineDash(0, 0);
    pdf.SetTextAlign(0);
    pdf.SetLineWidth(0.2);
    pdf.DrawLine(links, unten, links, oben - dy / 2);
    pdf.SelectFont(SchriftNormal);
    pdf.SetTextSize(7);
    pdf.SetTextAlign(1);
    const double z7 = pdf.GetTextHeight();
    const char* namen[] = {"Nutzenergie", "Endenergie", "Prim\xE4renergie"};
    for (int i = 0; i < 3; ++i) pdf.DrawText(mitten[i], unten + z7, namen[i]);
    pdf.DrawText(mitten[2], unten + 2 * z7, "\"Gesamtenergieeffizienz\"");
}

void TForm1NWG::PDFEnergieverteilungBalken(TPdfKit& pdf, double& balkenOben, double achsenMaximum, double wert,
                                           double mitte, double hoehe, double breite, double c, double m, double y,
                                           double k)
{
    if (achsenMaximum <= 0) return;
    const double h = hoehe * wert / achsenMaximum;
    pdf.SetFillColorCMYK(c, m, y, k);
    pdf.DrawBox(mitte - breite / 2, balkenOben - h, breite, h);
    balkenOben -= h;
}

void TForm1NWG::PDFEnergieverteilung(TPdfKit& pdf)
{
    TVexaCommons& v = VexaCommons();
    double lx = 0, uy = 0, rx = 0, oy = 0, tx = 0, ty = 0;
    v.PDFGetCoor("Energieverteilung_UntenLinks", lx, uy);
    v.PDFGetCoor("Energieverteilung_ObenRechts", rx, oy);
    v.PDFGetCoor("Energieverteilung_TextLinks", tx, ty);
    double werte[3][5] = {};
    double summen[3] = {};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            werte[r][c] = TextAlsZahl(GridVerteilungEnergiebedarf->GetCell(c + 1, r + 1));
            summen[r] += werte[r][c];
        }
    double maximum = 0, mitten[3] = {};
    PDFEnergieverteilungAchsen(pdf, lx, uy, rx, oy, tx, SchriftNormal, summen[0], summen[1], summen[2], maximum,
                               mitten);
    if (maximum <= 0) return;
    for (int r = 0; r < 3; ++r) {
        double oben = uy;
        for (int c = 0; c < 5; ++c) {
            const TCmyk& f = Verteilungsfarben[c];
            PDFEnergieverteilungBalken(pdf, oben, maximum, werte[r][c], mitten[r], uy - oy, 10, f.C / 100, f.M / 100,
                                       f.Y / 100, f.K / 100);
        }
    }
    pdf.SetFillColor(0, 0, 0);
}

} // namespace certprint
