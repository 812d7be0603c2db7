#include "druck/Koordinaten.h"
#include "druck/PdfKit.h"

#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/ListView.h"
#include "win/FileHelpers.h"

#include <algorithm>

namespace certprint {

namespace {

// A coordinate file is a few kilobytes; anything far beyond is not one.
constexpr size_t KoordinatendateiHoechstBytes = 4u << 20;
// Pixels of a picture drawn at scale 1 [mm].
constexpr double MillimeterJePixel = 0.35277778;

// The smallest size [pt] a text too wide for its field is set in before it is shortened.
constexpr double KleinsteGroesse = 6;

// The text drawn at (x, y) no wider than breite: in the size set when it fits; else in the
// largest smaller size, in half points down to KleinsteGroesse, at which it fits; only a text
// wider even then is shortened from its end, at KleinsteGroesse. The size is kept.
void Eingepasst(TPdfKit& pdf, double x, double y, std::string text, double breite)
{
    const double groesse = pdf.TextSize();
    if (pdf.GetTextWidth(text.c_str()) > breite) {
        double g = groesse - 0.5;
        for (; g > KleinsteGroesse; g -= 0.5) {
            pdf.SetTextSize(g);
            if (pdf.GetTextWidth(text.c_str()) <= breite) break;
        }
        if (g <= KleinsteGroesse) {
            pdf.SetTextSize(std::min(groesse, KleinsteGroesse));
            while (!text.empty() && pdf.GetTextWidth(text.c_str()) > breite) text.pop_back();
        }
    }
    pdf.DrawText(x, y, text.c_str());
    pdf.SetTextSize(groesse);
}

} // namespace

std::vector<TVexaCommons::TKoordinatenzeile> KoordinatenAusText(std::string_view text)
{
    std::vector<TVexaCommons::TKoordinatenzeile> zeilen;
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        TVexaCommons::TKoordinatenzeile z;
        std::string* felder[3] = {&z.X, &z.Y, &z.Name};
        for (int i = 0; i < 3; ++i) {
            const size_t tab = zeile.find('\t');
            *felder[i] = std::string(zeile.substr(0, tab));
            if (tab == std::string_view::npos) break;
            zeile.remove_prefix(tab + 1);
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void TVexaCommons::Zeilen(TPdfKit& pdf, const std::string& feld, int firstRow, int lastRow, double step, bool links,
                          int font, double size, const std::function<void(int, double, double)>& zeichnen)
{
    double x, y;
    if (!PDFGetCoor(feld, x, y)) return;
    pdf.SelectFont(font);
    pdf.SetTextSize(size);
    pdf.SetTextAlign(links ? 0 : 2);
    for (int r = firstRow; r <= lastRow; ++r, y += step) zeichnen(r, x, y);
    pdf.SetTextAlign(0);
}

bool TVexaCommons::LoadCoor(const std::string& fileName)
{
    Suchposition = 0;
    std::string text;
    if (!ReadRegularFile(fileName, KoordinatendateiHoechstBytes, text)) {
        MyShowMessage("Zugriff auf Vorlagen:" + fileName + " nicht m\xF6glich!");
        return false;
    }
    GridXY = KoordinatenAusText(text);
    return true;
}

bool TVexaCommons::PDFGetCoor(const std::string& name, double& x, double& y)
{
    for (int r = std::max(Suchposition, 0); r < static_cast<int>(GridXY.size()); ++r) {
        const TKoordinatenzeile& z = GridXY[static_cast<size_t>(r)];
        if (z.Name == name) {
            x = MyStrToFloat(z.X) * 10;
            y = MyStrToFloat(z.Y) * 10;
            Suchposition = r + 1;
            return true;
        }
        if (z.X == "EOF") break;
    }
    MyShowMessage("Koordinaten f\xFCr Control: <" + name + "> fehlen");
    x = y = 0;
    return false;
}

void TVexaCommons::PDFWriteString(TPdfKit& pdf, const std::string& feld, const std::string& text, bool links,
                                  int font, double size)
{
    Zeilen(pdf, feld, 0, 0, 0, links, font, size, [&](int, double x, double y) { pdf.DrawText(x, y, text.c_str()); });
}

void TVexaCommons::PDFWriteStringClipped(TPdfKit& pdf, const std::string& feld, const std::string& text, bool links,
                                         int maxWidth, int font, double size)
{
    Zeilen(pdf, feld, 0, 0, 0, links, font, size, [&](int, double x, double y) { Eingepasst(pdf, x, y, text, maxWidth); });
}

void TVexaCommons::PDFWriteStringConditionalTwoLines(TPdfKit& pdf, const std::string& feldEinzeilig,
                                                     const std::string& feld1, const std::string& feld2,
                                                     const std::string& text, int maxWidth, int font,
                                                     int sizeOneLine, int sizeTwoLines)
{
    // Measured in the font and size the document has now, as the lines before left them.
    if (pdf.GetTextWidth(text.c_str()) < maxWidth) {
        PDFWriteString(pdf, feldEinzeilig, text, true, font, sizeOneLine);
        return;
    }
    std::string zeile1 = text;
    while (!zeile1.empty() && pdf.GetTextWidth(zeile1.c_str()) > maxWidth)
        if (!ClipString(zeile1, ' ') && !ClipString(zeile1, '-')) zeile1.pop_back();
    PDFWriteStringClipped(pdf, feld1, zeile1, true, maxWidth, font, sizeTwoLines);
    // The rest after the first line: a hyphen cut at stays with it, blanks do not.
    size_t rest = zeile1.size();
    while (rest + 1 < text.size() && text[rest] == ' ') ++rest;
    if (rest < text.size()) PDFWriteStringClipped(pdf, feld2, text.substr(rest), true, maxWidth, font, sizeTwoLines);
}

void TVexaCommons::PDFWriteTabColumn(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid, int firstRow,
                                     int lastRow, int col, double step, bool links, int font, double size)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size,
           [&](int r, double x, double y) { pdf.DrawText(x, y, grid.GetCell(col, r).c_str()); });
}

void TVexaCommons::PDFWriteTabColumnClipped(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                                            int firstRow, int lastRow, int col, double step, double maxWidth,
                                            bool links, int font, double size)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size,
           [&](int r, double x, double y) { Eingepasst(pdf, x, y, grid.GetCell(col, r), maxWidth); });
}

void TVexaCommons::PDFWriteTabColumnWrapped(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                                            int firstRow, int lastRow, int col, double step, double wrapWidth,
                                            double maxHeight, bool links, int font, double size)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size, [&](int r, double x, double y) {
        std::string t = grid.GetCell(col, r);
        // Ten characters before the last go at a time; a text too short for that loses one
        // character at a time, so the loop always ends.
        while (!t.empty() && pdf.GetWrappedTextHeight(wrapWidth, t.c_str()) > maxHeight) {
            if (t.size() > 10) t.erase(t.size() - 11, 10);
            else t.pop_back();
        }
        pdf.DrawWrappedText(x, y, wrapWidth, t.c_str());
    });
}

void TVexaCommons::PDFWriteTabColumnDbl(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                                        const std::string& pattern, int firstRow, int lastRow, int col, double step,
                                        bool links, int font, double size)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size, [&](int r, double x, double y) {
        const std::string zelle = grid.GetCell(col, r);
        if (!zelle.empty()) pdf.DrawText(x, y, FormatFloat(pattern, MyStrToFloat(zelle)).c_str());
    });
}

void TVexaCommons::PDFSetCross(TPdfKit& pdf, const std::string& basis, bool checked)
{
    if (!checked) return;
    double x1, y1, x2, y2;
    if (!PDFGetCoor(basis + "_OL", x1, y1) || !PDFGetCoor(basis + "_UR", x2, y2)) return;
    pdf.SetLineWidth(0.2);
    pdf.DrawLine(x1, y1, x2, y2);
    pdf.DrawLine(x1, y2, x2, y1);
}

void TVexaCommons::PDFDrawFoto(TPdfKit& pdf, const std::string& feldOL, const std::string& feldUR,
                               const std::string& datei)
{
    FotoZeichnen(pdf, feldOL, feldUR, datei, false);
}

void TVexaCommons::PDFDrawFotoTransp(TPdfKit& pdf, const std::string& feldOL, const std::string& feldUR,
                                     const std::string& datei)
{
    FotoZeichnen(pdf, feldOL, feldUR, datei, true);
}

void TVexaCommons::FotoZeichnen(TPdfKit& pdf, const std::string& feldOL, const std::string& feldUR,
                                const std::string& datei, bool transparent)
{
    if (datei.empty() || pdf.AddImageFromFile(datei.c_str()) == 0) return;
    const double w = pdf.ImageWidth() * MillimeterJePixel;
    const double h = pdf.ImageHeight() * MillimeterJePixel;
    double links, oben, rechts, unten;
    if (!PDFGetCoor(feldOL, links, oben) || !PDFGetCoor(feldUR, rechts, unten)) return;
    const double bw = rechts - links, bh = unten - oben;
    const double s = w == 0 || h == 0 ? 1.0 : std::min(bw / w, bh / h);
    if (w * s < bw) links += (bw - w * s) / 2;
    if (h * s < bh) oben += (bh - h * s) / 2;
    if (transparent && pdf.SetImageMask(0.9, 0.9, 0.9, 1.0, 1.0, 1.0) == 0) {
        MyShowMessage("Fehler bei SetImageMask()");
        return;
    }
    pdf.DrawScaledImage(links, oben, s);
}

void TVexaCommons::PDFWriteCO2(TPdfKit& pdf, bool left, int font, const std::string& value, bool footnote)
{
    double x, y;
    if (!PDFGetCoor(left ? "CO2_left" : "CO2_right", x, y)) return;
    const double zahl = MyStrToFloat(value);
    const std::string wert = zahl > 0.01 ? FormatFloat("##,##0.0", zahl) : std::string();
    pdf.SelectFont(font);
    pdf.SetTextAlign(0);
    pdf.SetTextSize(8);
    pdf.DrawText(x, y, "CO");
    const double co = pdf.GetTextWidth("CO");
    pdf.SetTextSize(7);
    pdf.DrawText(x + co, y + 1.0, "2");
    const double zwei = pdf.GetTextWidth("2");
    pdf.SetTextSize(8);
    pdf.DrawText(x + co + zwei, y, "-Emissionen");
    const double emissionen = pdf.GetTextWidth("-Emissionen");
    double fussnote = 0;
    if (footnote) {
        pdf.SetTextSize(6);
        pdf.DrawText(x + co + zwei + emissionen, y - 1.0, "1)");
        fussnote = pdf.GetTextWidth("1)");
    }
    // The box measured in the size now current: 6 with the footnote, 8 without.
    const double breite = pdf.GetTextWidth(wert.c_str()) + 8.0;
    const double hoehe = pdf.GetTextHeight() + 2.0;
    const double kasten = x + co + zwei + emissionen + fussnote + 2.0;
    pdf.SetFillColor(0.9, 0.9, 0.9);
    pdf.DrawBox(kasten, y - hoehe + 1.0, breite, hoehe);
    pdf.SetFillColor(0, 0, 0);
    pdf.SetTextSize(10);
    pdf.DrawText(kasten + 1.0, y, wert.c_str());
    pdf.SetTextSize(8);
    pdf.DrawText(kasten + 2.0 + breite, y, "[kg/(m\xB2\xB7" "a)]");
    pdf.SetTextSize(12);
}

} // namespace certprint
