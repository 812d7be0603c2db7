#pragma once
// TFormpruefung: the layout check of a filled form. A kit that draws through another one and
// keeps every text with its page, its size, the box its letters take and the field it fills;
// Befunde then names each text that is wider or higher than its field's box at the size it
// is printed, each field whose text was cut, each text past the printable area, each text
// whose core lies over another one's on the same page, each whose letters a line of the
// template crosses or a picture covers, and each whose core lies over a text the template prints. The boxes are in millimetres: a text's
// runs from its ascender's top to its descender's bottom (the standard fonts' metrics as
// shares of the line height the kit gives) and across the width the kit measures.

#include "druck/PdfKit.h"

#include <map>
#include <string>
#include <vector>

namespace certprint {

class TFormpruefung : public TPdfKit
{
public:
    struct TText
    {
        int Seite = 0;
        int Feld = -1;    // the index into Felder, -1 for a text of no field
        std::string Text; // as drawn (Windows-1252)
        double Groesse;   // [pt]
        TFeldkasten Tinte;
        // From cap height to a little below the baseline: what another text must keep clear
        // of (a raised footnote mark may stand in the line above's descenders).
        TFeldkasten Kern;
        // From the ascenders' top down to a little under the baseline, or to the descenders'
        // bottom where the text has any: what no line of the template may enter, so that a
        // rule along the baseline or through a comma's tail is a finding.
        TFeldkasten Buchstaben;
    };
    struct TFeldinhalt
    {
        int Seite = 0;
        std::string Name, Text; // the text given, whole (Windows-1252)
        std::vector<TFeldkasten> Kaesten; // one per line field; none: no box of its own
    };

    explicit TFormpruefung(TPdfKit& ziel) : Z(ziel) {}

    int SelectFont(int font) override { return Z.SelectFont(font); }
    void SetTextSize(double punkte) override { Z.SetTextSize(punkte); }
    double TextSize() const override { return Z.TextSize(); }
    void SetTextAlign(int ausrichtung) override
    {
        Ausrichtung = ausrichtung;
        Z.SetTextAlign(ausrichtung);
    }
    int DrawText(double x, double y, const char* text) override;
    double GetTextWidth(const char* text) const override { return Z.GetTextWidth(text); }
    double GetTextHeight() const override { return Z.GetTextHeight(); }
    double GetWrappedTextHeight(double breite, const char* text) const override
    {
        return Z.GetWrappedTextHeight(breite, text);
    }
    int DrawWrappedText(double x, double y, double breite, const char* text) override;
    void SetLineWidth(double breite) override { Z.SetLineWidth(breite); }
    int DrawLine(double x1, double y1, double x2, double y2) override { return Z.DrawLine(x1, y1, x2, y2); }
    void SetFillColor(double r, double g, double b) override { Z.SetFillColor(r, g, b); }
    int DrawBox(double l, double o, double b, double h) override { return Z.DrawBox(l, o, b, h); }
    int AddImageFromFile(const char* datei) override
    {
        Bilddatei = datei;
        Maske = false;
        return Z.AddImageFromFile(datei);
    }
    int ImageWidth() const override { return Z.ImageWidth(); }
    int ImageHeight() const override { return Z.ImageHeight(); }
    int DrawScaledImage(double l, double o, double s) override;
    int SetImageMask(double r1, double g1, double b1, double r2, double g2, double b2) override
    {
        const int ergebnis = Z.SetImageMask(r1, g1, b1, r2, g2, b2);
        Maske = Maske || ergebnis != 0;
        return ergebnis;
    }
    int SelectPage(int seite) override;
    void SetLineDash(double an, double aus) override { Z.SetLineDash(an, aus); }
    void SetFillColorCMYK(double c, double m, double y, double k) override { Z.SetFillColorCMYK(c, m, y, k); }
    void Feld(const std::string& feld, const std::string& text, const TFeldkasten* kasten) override;
    void FeldFortsetzen(const std::string& feld, const TFeldkasten* kasten) override;
    void Gekuerzt(const std::string& feld, int zeile) override { Z.Gekuerzt(feld, zeile); }

    // The findings, one line each (UTF-8), "page N: " first, N the template's page; the
    // printable area holds every text.
    std::vector<std::string> Befunde(const TFeldkasten& druckbereich) const;

    std::vector<TText> Texte;
    std::vector<TFeldinhalt> Felder;
    // The pictures drawn (a scale's arrow, the seal's mark, a photo), each with its page and
    // the box it covers: a text drawn before one lies under it, one drawn after it over it;
    // either is a finding where its letters enter the box. A picture drawn with its ground
    // (no colour of it masked) covers the form's lines it reaches into: a finding too, as
    // the white ground of a scale's arrow broke the scale's frame.
    struct TBild
    {
        int Seite = 0;
        std::string Datei; // the file's name without its folder (Windows-1252)
        TFeldkasten Kasten;
        size_t Vorher = 0;     // the texts drawn before it
        bool Maskiert = false; // a colour range of it let through
    };
    std::vector<TBild> Bilder;

    // The template's own lines and printed texts, by page, which no filled text's core may
    // cross or lie over, and no printed text's core may cross either; none known, none
    // checked.
    struct TLinie
    {
        double X1, Y1, X2, Y2;
    };
    struct TVordruck
    {
        std::string Text; // UTF-8
        TFeldkasten Kern;
    };
    std::map<int, std::vector<TLinie>> Vorlagenlinien;
    std::map<int, std::vector<TVordruck>> Vordrucke;

private:
    TPdfKit& Z;
    int Seite = 1, Ausrichtung = 0;
    int Aktuell = -1; // the field being written, -1 none
    std::string Bilddatei; // the picture added last
    bool Maske = false;    // and a mask set on it
};

} // namespace certprint
