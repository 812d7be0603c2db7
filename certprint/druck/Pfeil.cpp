#include "druck/Pfeil.h"

#include "druck/PdfKit.h"

#include <algorithm>

namespace certprint {

int PfeilbildLaden(TPdfKit& pdf, const std::string& datei)
{
    if (pdf.AddImageFromFile(datei.c_str()) == 0) return 0;
    pdf.SetImageMask(0.9, 0.9, 0.9, 1.0, 1.0, 1.0);
    return 1;
}

void PfeilZeichnen(TPdfKit& pdf, const TPfeil& p, int fett)
{
    double w = 0, h = 0;
    const bool bild = PfeilbildLaden(pdf, p.Bilddatei) != 0;
    if (bild) {
        w = pdf.ImageWidth() * 0.35277778 * p.Bildmassstab;
        h = pdf.ImageHeight() * 0.35277778 * p.Bildmassstab;
    }
    if (p.Maximum == 0) return;
    const double wert = std::clamp(p.Position, std::min(0.0, p.Maximum), std::max(0.0, p.Maximum));
    const double breite = p.SkalaBreite - p.EinzugLinks - p.EinzugRechts;
    const double x = breite * wert / p.Maximum + p.SkalaLinks + p.EinzugLinks - w / 2;
    const double oben = p.PfeilUnten ? p.BezugY : p.BezugY - h;
    if (bild) pdf.DrawScaledImage(x, oben, p.Bildmassstab);

    pdf.SelectFont(fett);
    pdf.SetTextSize(10);
    const double bx = p.BeschriftungLinks ? x - pdf.GetTextWidth(p.Beschriftung.c_str()) : x + w;
    const double by = p.PfeilUnten ? p.BezugY + h - 0.3 : oben + 3.0;
    pdf.DrawText(bx, by, p.Beschriftung.c_str());

    const double c = pdf.GetTextHeight();
    const double wy = p.PfeilUnten ? by - c - 3.0 : by + c + 3.0;
    pdf.SetTextSize(8);
    const double eb = pdf.GetTextWidth(p.Einheit.c_str()); // [mm]
    pdf.SetTextSize(12);
    const double kb = pdf.GetTextWidth(p.Wert.c_str()) + 1.0;
    // Right of the arrow; where box and unit would pass the end of the scale (a value at or
    // beyond its end) they stand left of the arrow, so they stay inside the page.
    double kx = x + w + 1.0;
    if (kx + kb + 0.5 + eb > p.SkalaLinks + p.SkalaBreite) kx = x - 1.0 - eb - 0.5 - kb;
    const double v = pdf.GetTextHeight();
    pdf.SetFillColor(0.9, 0.9, 0.9);
    pdf.DrawBox(kx, wy - v + 0.5, kb, v + 0.5);
    pdf.SetFillColor(0, 0, 0);
    pdf.DrawText(kx + 0.5, wy, p.Wert.c_str());
    pdf.SetTextSize(8);
    pdf.DrawText(kx + kb + 0.5, wy, p.Einheit.c_str());
    pdf.SetTextSize(12);
}

} // namespace certprint
