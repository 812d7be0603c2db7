#pragma once
// TPdfKit: what the certificate writers draw with, on the page the caller selected: fonts
// and sizes, aligned texts with their widths, wrapped texts, lines, filled boxes and
// pictures. TPdfDokumentKit draws into a document of the PDF layer; a test or a dry run
// puts a recorder of its own in its place. Units as the PDF layer's: millimetres from the
// top-left corner, y downwards, sizes in points, texts in Windows-1252.

#include "pdf/TPdfDokument.h"

#include <numeric>
#include <string>
#include <vector>

namespace certprint {

// A field's box on the page [mm, from the top-left corner].
struct TFeldkasten
{
    double Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};

// The standard fonts' ascender and descender, shares of their line height.
constexpr double OberlaengeJeZeile = 729.0 / 947.0;
constexpr double UnterlaengeJeZeile = 218.0 / 947.0;

class TPdfKit
{
public:
    virtual ~TPdfKit() = default;
    // Selects a font and sets the text size back to 12.
    virtual int SelectFont(int font) = 0;
    virtual void SetTextSize(double punkte) = 0;
    virtual double TextSize() const = 0;
    // 0 the text starts at x, 2 it ends at x.
    virtual void SetTextAlign(int ausrichtung) = 0;
    virtual int DrawText(double x, double y, const char* text) = 0;
    virtual double GetTextWidth(const char* text) const = 0;
    virtual double GetTextHeight() const = 0;
    virtual double GetWrappedTextHeight(double breite, const char* text) const = 0;
    virtual int DrawWrappedText(double x, double y, double breite, const char* text) = 0;
    virtual void SetLineWidth(double breite) = 0;
    virtual int DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void SetFillColor(double rot, double gruen, double blau) = 0;
    virtual int DrawBox(double links, double oben, double breite, double hoehe) = 0;
    // The picture becomes the selected one; 0 when the file cannot be read as a picture.
    virtual int AddImageFromFile(const char* datei) = 0;
    virtual int ImageWidth() const = 0;  // [pixels]
    virtual int ImageHeight() const = 0; // [pixels]
    virtual int DrawScaledImage(double links, double oben, double skalierung) = 0;
    virtual int SetImageMask(double r1, double g1, double b1, double r2, double g2, double b2) = 0;
    // Selects page `seite` (1-based) of the document: 1, or 0 when it has no such page. A
    // recorder without pages takes every page.
    virtual int SelectPage(int seite)
    {
        (void)seite;
        return 1;
    }
    // The dash and gap of the lines that follow [mm] (0: solid); a fill colour in CMYK, 0 to 1.
    // A kit without them draws solid lines and the colour's RGB form.
    virtual void SetLineDash(double an, double aus)
    {
        (void)an;
        (void)aus;
    }
    virtual void SetFillColorCMYK(double c, double m, double y, double k)
    {
        SetFillColor((1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k));
    }
    // The texts drawn from here on fill the field `feld` with `text` (its whole content) into
    // `kasten`; no box: the field has none of its own; an empty name: the texts that follow
    // belong to no field. A kit that draws needs none of it; the layout check holds every
    // text to its field.
    virtual void Feld(const std::string& feld, const std::string& text, const TFeldkasten* kasten)
    {
        (void)feld;
        (void)text;
        (void)kasten;
    }
    // The field's text goes on in a further field of its own box (a text broken over two lines).
    virtual void FeldFortsetzen(const std::string& feld, const TFeldkasten* kasten)
    {
        (void)feld;
        (void)kasten;
    }
    // The text of field `feld` (in a table, of its row `zeile`; -1 none) did not fit its box
    // even at the smallest size and was printed cut, ending in an ellipsis.
    virtual void Gekuerzt(const std::string& feld, int zeile)
    {
        (void)feld;
        (void)zeile;
    }
};

// A field printed cut, on the template's page `Seite`.
struct TKuerzung
{
    std::string Feld;
    int Zeile = -1;
    int Seite = 0;
};

class TPdfDokumentKit : public TPdfKit
{
public:
    explicit TPdfDokumentKit(pdf::TPdfDokument& dokument) : D(dokument) {}
    int SelectFont(int font) override { return D.SelectFont(font); }
    void SetTextSize(double punkte) override { D.SetTextSize(punkte); }
    double TextSize() const override { return D.TextSize(); }
    void SetTextAlign(int ausrichtung) override { D.SetTextAlign(ausrichtung); }
    int DrawText(double x, double y, const char* text) override { return D.DrawText(x, y, text); }
    double GetTextWidth(const char* text) const override { return D.GetTextWidth(text); }
    double GetTextHeight() const override { return D.GetTextHeight(); }
    double GetWrappedTextHeight(double breite, const char* text) const override
    {
        return D.GetWrappedTextHeight(breite, text);
    }
    int DrawWrappedText(double x, double y, double breite, const char* text) override
    {
        return D.DrawWrappedText(x, y, breite, text);
    }
    void SetLineWidth(double breite) override { D.SetLineWidth(breite); }
    int DrawLine(double x1, double y1, double x2, double y2) override { return D.DrawLine(x1, y1, x2, y2); }
    void SetFillColor(double r, double g, double b) override { D.SetFillColor(r, g, b); }
    int DrawBox(double l, double o, double b, double h) override { return D.DrawBox(l, o, b, h); }
    int AddImageFromFile(const char* datei) override { return D.AddImageFromFile(datei); }
    int ImageWidth() const override { return D.ImageWidth(); }
    int ImageHeight() const override { return D.ImageHeight(); }
    int DrawScaledImage(double l, double o, double s) override { return D.DrawScaledImage(l, o, s); }
    int SetImageMask(double r1, double g1, double b1, double r2, double g2, double b2) override
    {
        return D.SetImageMask(r1, g1, b1, r2, g2, b2);
    }
    int SelectPage(int seite) override { return D.SelectPage(seite); }
    void SetLineDash(double an, double aus) override { D.SetLineDash(an, aus); }
    void SetFillColorCMYK(double c, double m, double y, double k) override { D.SetFillColorCMYK(c, m, y, k); }
    void Gekuerzt(const std::string& feld, int zeile) override
    {
        Kuerzungen.push_back({feld, zeile, D.SelectedPage()});
    }

    // Every field printed cut, in the order written.
    std::vector<TKuerzung> Kuerzungen;

private:
    pdf::TPdfDokument& D;
};

// The template's page at each page of a document whose pages the output deletes and moves:
// the two steps done through it are mirrored here, so that a page of the file can be named.
class TSeitenfolge
{
public:
    explicit TSeitenfolge(pdf::TPdfDokument& dokument) : D(dokument), Seiten(static_cast<size_t>(dokument.PageCount()))
    {
        std::iota(Seiten.begin(), Seiten.end(), 1);
    }
    // As TPdfDokument::DeletePage, on the selected page.
    int DeletePage()
    {
        const int gewaehlt = D.SelectedPage(), vorher = D.PageCount();
        const int ergebnis = D.DeletePage();
        if (D.PageCount() < vorher && gewaehlt >= 1 && gewaehlt <= static_cast<int>(Seiten.size()))
            Seiten.erase(Seiten.begin() + (gewaehlt - 1));
        return ergebnis;
    }
    // As TPdfDokument::MovePage, the selected page to `position`.
    int MovePage(int position)
    {
        const int gewaehlt = D.SelectedPage();
        const int ergebnis = D.MovePage(position);
        if (ergebnis == 1 && gewaehlt >= 1 && gewaehlt <= static_cast<int>(Seiten.size()) &&
            position <= static_cast<int>(Seiten.size())) {
            const int seite = Seiten[static_cast<size_t>(gewaehlt - 1)];
            Seiten.erase(Seiten.begin() + (gewaehlt - 1));
            Seiten.insert(Seiten.begin() + (position - 1), seite);
        }
        return ergebnis;
    }
    // Vorlagenseiten()[i]: the template's page that is the document's page i + 1.
    const std::vector<int>& Vorlagenseiten() const { return Seiten; }

private:
    pdf::TPdfDokument& D;
    std::vector<int> Seiten;
};

} // namespace certprint
