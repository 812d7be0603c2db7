#include "druck/Koordinaten.h"
#include "druck/PdfKit.h"

#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "dienste/Startwerte.h"

#include "owl/ListView.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace certprint {

namespace {

// A coordinate file is a few kilobytes; anything far beyond is not one.
constexpr size_t KoordinatendateiHoechstBytes = 4u << 20;
// Pixels of a picture drawn at scale 1 [mm].
constexpr double MillimeterJePixel = 0.35277778;

// The smallest size a field's text is shrunk to before it is cut [pt].
constexpr double Mindestgroesse = 6;
// What a box's height may fall short of the lines it takes [mm]: the rounding of the
// points in the coordinate files (two lines of 6 pt take 4.01 mm in rows 4 mm apart).
constexpr double Spiel = 0.05;
// Ends a text that was cut, so that the page shows it (Windows-1252's ellipsis).
constexpr const char* Auslassung = "\x85";

// The box of a field whose text stands at (x, y) in the current size: `breite` to the right
// of x, or to its left when the text ends there; from the tallest letters' top, `hoehe`
// high, or one line when 0.
TFeldkasten Kasten(const TPdfKit& pdf, double x, double y, bool links, double breite, double hoehe)
{
    const double zeile = pdf.GetTextHeight();
    const double oben = y - OberlaengeJeZeile * zeile;
    return {links ? x : x - breite, oben, links ? x + breite : x, hoehe > 0 ? oben + hoehe : y + UnterlaengeJeZeile * zeile};
}

// Whether every word of the text (apart at blanks) is no wider than the width.
bool WortePassen(const TPdfKit& pdf, const std::string& text, double breite)
{
    size_t a = 0;
    while (a < text.size()) {
        size_t e = text.find(' ', a);
        if (e == std::string::npos) e = text.size();
        if (e > a && pdf.GetTextWidth(text.substr(a, e - a).c_str()) > breite) return false;
        a = e + 1;
    }
    return true;
}

// Draws the text into its box, the text's point at (x, y) and the size set: on its line
// when it fits there (as it always stood); else at the largest size down to the floor at
// which it fits on that line, or in the lines the box holds, broken at blanks and starting
// at the box's top; else at the floor in as much as the box holds, ended by an ellipsis
// where it was cut. A text set smaller than the floor keeps its size as its floor. The size
// is set back afterwards. True when the text was cut; `nurPruefen`: nothing drawn, whether it
// would be.
bool Einpassen(TPdfKit& pdf, const std::string& text, const TFeldkasten& k, double x, double y, bool nurPruefen = false)
{
    const double groesse = pdf.TextSize();
    const double boden = std::min(groesse, Mindestgroesse);
    const double breite = k.Rechts - k.Links, hoehe = k.Unten - k.Oben;
    const auto mehrzeilig = [&](const std::string& t, bool ganzeWorte) {
        return hoehe + Spiel >= 2 * pdf.GetTextHeight() && (!ganzeWorte || WortePassen(pdf, t, breite)) &&
               pdf.GetWrappedTextHeight(breite, t.c_str()) <= hoehe + Spiel;
    };
    const auto zeichnen = [&](const std::string& t, bool zeilen) {
        if (nurPruefen) return;
        if (zeilen) pdf.DrawWrappedText(k.Links, k.Oben + OberlaengeJeZeile * pdf.GetTextHeight(), breite, t.c_str());
        else pdf.DrawText(x, y, t.c_str());
    };
    for (double g = groesse;; g -= 0.5) {
        pdf.SetTextSize(std::max(g, boden));
        if (pdf.GetTextWidth(text.c_str()) <= breite) {
            zeichnen(text, false);
            break;
        }
        if (mehrzeilig(text, true)) {
            zeichnen(text, true);
            break;
        }
        if (g > boden) continue;
        // At the floor a word wider than the box breaks between characters where the box
        // has lines for it.
        if (mehrzeilig(text, false)) {
            zeichnen(text, true);
            break;
        }
        // Nothing fits: as many characters as the box holds, and the ellipsis.
        if (nurPruefen) {
            pdf.SetTextSize(groesse);
            return true;
        }
        const bool zeilen = hoehe + Spiel >= 2 * pdf.GetTextHeight();
        std::string t = text;
        const auto passt = [&] {
            const std::string m = t + Auslassung;
            return zeilen ? pdf.GetWrappedTextHeight(breite, m.c_str()) <= hoehe + Spiel
                          : pdf.GetTextWidth(m.c_str()) <= breite;
        };
        while (!t.empty() && !passt()) t.pop_back();
        while (!t.empty() && t.back() == ' ') t.pop_back();
        zeichnen(t + Auslassung, zeilen);
        pdf.SetTextSize(groesse);
        return true;
    }
    pdf.SetTextSize(groesse);
    return false;
}

// A field without a box of its own: its text as it stands.
void Schreiben(TPdfKit& pdf, const std::string& feld, const std::string& text, double x, double y)
{
    pdf.Feld(feld, text, nullptr);
    pdf.DrawText(x, y, text.c_str());
    pdf.Feld({}, {}, nullptr);
}

// A field's text fitted into its box, a cut told to the kit (`zeile` the table's row, -1 none).
void Einpassen(TPdfKit& pdf, const std::string& feld, const std::string& text, double x, double y, bool links,
               double breite, double hoehe, int zeile = -1)
{
    const TFeldkasten k = Kasten(pdf, x, y, links, breite, hoehe);
    pdf.Feld(feld, text, &k);
    if (Einpassen(pdf, text, k, x, y)) pdf.Gekuerzt(feld, zeile);
    pdf.Feld({}, {}, nullptr);
}

// The text with each line break (CR LF, LF or CR) as one blank.
std::string ZeilenAlsBlanks(const std::string& text)
{
    std::string t;
    t.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        t += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return t;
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
    Zeilen(pdf, feld, 0, 0, 0, links, font, size, [&](int, double x, double y) { Schreiben(pdf, feld, text, x, y); });
}

void TVexaCommons::PDFWriteStringClipped(TPdfKit& pdf, const std::string& feld, const std::string& text, bool links,
                                         int maxWidth, int font, double size, double maxHeight)
{
    Zeilen(pdf, feld, 0, 0, 0, links, font, size,
           [&](int, double x, double y) { Einpassen(pdf, feld, text, x, y, links, maxWidth, maxHeight); });
}

void TVexaCommons::PDFWriteStringConditionalTwoLines(TPdfKit& pdf, const std::string& feldEinzeilig,
                                                     const std::string& feld1, const std::string& feld2,
                                                     const std::string& text, int maxWidth, int font,
                                                     int sizeOneLine, int sizeTwoLines, double maxHeight2)
{
    // Measured in the font and size the document has now, as the lines before left them.
    if (pdf.GetTextWidth(text.c_str()) < maxWidth) {
        PDFWriteStringClipped(pdf, feldEinzeilig, text, true, maxWidth, font, sizeOneLine);
        return;
    }
    // The first line: the longest start that fits, cut before a blank, else before a hyphen,
    // else between characters; the rest after it, a hyphen cut at going with the rest.
    const auto teilen = [&](std::string& zeile1, std::string& rest) {
        zeile1 = text;
        while (!zeile1.empty() && pdf.GetTextWidth(zeile1.c_str()) > maxWidth)
            if (!ClipString(zeile1, ' ') && !ClipString(zeile1, '-')) zeile1.pop_back();
        size_t r = zeile1.size();
        while (r + 1 < text.size() && text[r] == ' ') ++r;
        rest = r < text.size() ? text.substr(r) : std::string();
    };
    std::string zeile1, rest;
    teilen(zeile1, rest);
    // A rest too wide for its line: both lines at the largest size down to the floor at which
    // the text breaks into two that fit; else both at the floor, the rest cut to its line.
    double groesse = sizeTwoLines;
    pdf.SelectFont(font);
    pdf.SetTextSize(groesse);
    if (pdf.GetTextWidth(rest.c_str()) > maxWidth)
        for (double g = sizeTwoLines - 0.5; g >= Mindestgroesse - 1e-9; g -= 0.5) {
            pdf.SetTextSize(g);
            teilen(zeile1, rest);
            groesse = g;
            if (pdf.GetTextWidth(rest.c_str()) <= maxWidth) break;
        }
    // Both lines are one field's text for the layout check.
    Zeilen(pdf, feld1, 0, 0, 0, true, font, groesse, [&](int, double x, double y) {
        const TFeldkasten k = Kasten(pdf, x, y, true, maxWidth, 0);
        pdf.Feld(feld1, text, &k);
        if (Einpassen(pdf, zeile1, k, x, y)) pdf.Gekuerzt(feld1, -1);
    });
    if (!rest.empty())
        Zeilen(pdf, feld2, 0, 0, 0, true, font, groesse, [&](int, double x, double y) {
            const TFeldkasten k = Kasten(pdf, x, y, true, maxWidth, maxHeight2);
            pdf.FeldFortsetzen(feld2, &k);
            if (Einpassen(pdf, rest, k, x, y)) pdf.Gekuerzt(feld1, -1);
        });
    pdf.Feld({}, {}, nullptr);
}

void TVexaCommons::PDFWriteTabColumn(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid, int firstRow,
                                     int lastRow, int col, double step, bool links, int font, double size)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size,
           [&](int r, double x, double y) { Schreiben(pdf, feld, grid.GetCell(col, r), x, y); });
}

void TVexaCommons::PDFWriteTabColumnClipped(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                                            int firstRow, int lastRow, int col, double step, double maxWidth,
                                            bool links, int font, double size)
{
    // A cell has its row's height: a text too wide for its line takes a second one where the
    // row holds two at the smaller sizes.
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size, [&](int r, double x, double y) {
        Einpassen(pdf, feld, grid.GetCell(col, r), x, y, links, maxWidth, std::max(step, 0.0), r);
    });
}

void TVexaCommons::PDFWriteTabColumnWrapped(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                                            int firstRow, int lastRow, int col, double step, double wrapWidth,
                                            double maxHeight, bool links, int font, double size)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size, [&](int r, double x, double y) {
        const std::string t = grid.GetCell(col, r);
        // A cell fitted in smaller lines keeps a millimetre clear of the row below.
        const TFeldkasten k = Kasten(pdf, x, y, true, wrapWidth, std::max(maxHeight - 1, 0.0));
        pdf.Feld(feld, t, &k);
        // A cell that fits in its lines stands as it always did, its first baseline at the point.
        if (pdf.GetWrappedTextHeight(wrapWidth, t.c_str()) <= maxHeight) {
            pdf.DrawWrappedText(x, y, wrapWidth, t.c_str());
        } else {
            // Line breaks the row has no lines for become blanks, so that the text runs on in
            // the lines it has.
            const std::string fliessend = ZeilenAlsBlanks(t);
            const std::string& text = fliessend != t && Einpassen(pdf, t, k, x, y, true) ? fliessend : t;
            if (Einpassen(pdf, text, k, x, y)) pdf.Gekuerzt(feld, r);
        }
        pdf.Feld({}, {}, nullptr);
    });
}

void TVexaCommons::PDFWriteTabColumnDbl(TPdfKit& pdf, const std::string& feld, const TStringGrid& grid,
                                        const std::string& pattern, int firstRow, int lastRow, int col, double step,
                                        bool links, int font, double size, const std::function<bool(int row)>& zeile)
{
    Zeilen(pdf, feld, firstRow, lastRow, step, links, font, size, [&](int r, double x, double y) {
        const std::string zelle = grid.GetCell(col, r);
        if (!zelle.empty() && (!zeile || zeile(r))) Schreiben(pdf, feld, FormatFloat(pattern, MyStrToFloat(zelle)), x, y);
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

void TVexaCommons::PDFKuerzungenMelden(const std::vector<TKuerzung>& kuerzungen, const std::vector<int>& seiten,
                                       const std::function<std::string(const std::string&)>& beschriftung)
{
    // One line a field and row, in the order printed, with the file's pages it stands on.
    std::vector<std::string> zeilen;
    std::map<std::string, std::vector<int>> seitenJeZeile;
    for (const TKuerzung& k : kuerzungen) {
        const auto s = std::find(seiten.begin(), seiten.end(), k.Seite);
        if (s == seiten.end()) continue;
        const int seite = static_cast<int>(s - seiten.begin()) + 1;
        std::string name = beschriftung ? beschriftung(k.Feld) : std::string();
        if (name.empty()) name = k.Feld;
        if (k.Zeile >= 0) name += ", Zeile " + std::to_string(k.Zeile);
        auto [it, neu] = seitenJeZeile.try_emplace(name);
        if (neu) zeilen.push_back(name);
        if (std::find(it->second.begin(), it->second.end(), seite) == it->second.end()) it->second.push_back(seite);
    }
    if (zeilen.empty()) return;
    std::string text = "Diese Texte sind l\xE4nger, als ihr Feld im Formular fasst, und stehen in der pdf-Datei "
                       "gek\xFCrzt (am Ende \x85):\n";
    for (const std::string& z : zeilen) {
        std::vector<int> s = seitenJeZeile[z];
        std::sort(s.begin(), s.end());
        std::string liste;
        for (size_t i = 0; i < s.size(); ++i)
            liste += (i == 0 ? "" : i + 1 == s.size() ? " und " : ", ") + std::to_string(s[i]);
        text += "\n" + z + " (Seite" + (s.size() > 1 ? "n " : " ") + liste + ")";
    }
    text += "\n\nK\xFCrzen Sie diese Texte, damit das Formular sie vollst\xE4ndig zeigt.";
    if (Startwerte().BatchModus) std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
    else MyShowMessage(text);
}

} // namespace certprint
