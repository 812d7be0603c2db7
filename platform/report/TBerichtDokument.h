#pragma once
// TBerichtDokument: a report document of A4 portrait pages (2100 x 2970 in 0.1 mm, origin
// at the top left corner), laid out from page templates filled field by field, with free
// texts, pictures and charts written onto the current page. One layout serves the preview,
// the printer and the PDF file. A template or picture that cannot be read marks the
// document as failed: its output then shows the message naming the file and produces
// nothing.

#include "report/BerichtElemente.h"
#include "report/TBerichtDiagramm.h"
#include "report/TBerichtVorlage.h"

#include <memory>
#include <string>
#include <vector>

class TDC;
class TWindow;

class TBerichtDokument {
public:
    // The picture options of Picture.
    enum TBildOption {
        BildGestreckt = 0,       // filling the rectangle
        BildSeitenverhaeltnis = 2, // keeping its aspect, at the rectangle's top left corner
        BildFoto = 16,           // keeping its aspect, centred
        BildUnterschrift = 17,   // keeping its aspect, centred, transparency on white
    };

    TBerichtDokument();
    ~TBerichtDokument();
    TBerichtDokument(const TBerichtDokument&) = delete;
    TBerichtDokument& operator=(const TBerichtDokument&) = delete;

    // A new, empty document of one page; the failure and the templates of the last go.
    void OpenDoc();
    void CloseDoc();
    bool IsOpen() const { return Offen; }

    // The template of the file, owned by the document (freed by CloseDoc); null when it
    // cannot be loaded: the document is failed and Fehler() names the file.
    TBerichtVorlage* LoadTemplate(const std::string& pfad);
    // Puts the filled template onto the current page; a field marked for overflow continues
    // on the following pages (made when missing), and the last page it ran onto becomes the
    // current one. An RTF field's text names its file, read as an RTF file only; one that
    // cannot be read fails the document. False for a null template.
    bool DumpTemplate(const TBerichtVorlage* vorlage);
    // A new page after the last, which becomes the current one.
    void PageBreak();
    int GetCurrentPage() const { return Aktuell + 1; } // 1 ...
    bool SetCurrentPage(int seite);                     // false when out of range
    int GetPageCount() const { return static_cast<int>(Seiten.size()); }

    // A text in the rectangle with the current font size, bold, colour and alignment, word
    // wrapped; with a pen size above 0 a frame around it.
    // `formel`: the text's symbols in the pages' notation (gdi/Formelsatz.h), for a fixed text only.
    void Write(int x, int y, int x2, int y2, const std::string& text, bool formel = false);
    // The picture file (Windows-1252), read as a picture file only, into the rectangle by
    // the option; with a pen size above 0 a frame around the rectangle. False, the document
    // failed and the file named, when it cannot be read or is too large.
    bool Picture(int x, int y, int x2, int y2, const std::string& datei, int option);
    void SetPenSize(int groesse) { Stift = groesse; } // [0.1 mm]
    void SetTextColor(const TColor& farbe) { Schrift.Farbe = farbe; }
    void SetTextBold(bool fett) { Schrift.Fett = fett; }
    void SetFontSize(int groesse) { Schrift.Groesse = groesse; } // [pt]
    void SetTextAlignment(int ausrichtung) { Schrift.Ausrichtung = ausrichtung; } // 0 left, 1 right, 2 centred
    int GetPenSize() const { return Stift; }
    const bericht::TSchrift& GetTextState() const { return Schrift; }

    // Charts. InitCharts tells whether charts can be drawn (always). A data set is owned by
    // the document until CloseDoc; the settings stay until they are set again.
    bool InitCharts() { return true; }
    TBerichtDiagrammDaten* ChartDataCreate(int spalten, int zeilen);
    void ChartDataAddLegend(TBerichtDiagrammDaten* daten, const std::string& text);
    void ChartDataAddValue(TBerichtDiagrammDaten* daten, int spalte, double wert);
    void ChartDataSetColor(TBerichtDiagrammDaten* daten, int spalte, const TColor& farbe);
    void ChartDataSetMinimum(TBerichtDiagrammDaten* daten, double wert);
    void ChartDataSetXAxisTitle(TBerichtDiagrammDaten* daten, const std::string& text);
    void ChartDataSetYAxisTitle(TBerichtDiagrammDaten* daten, const std::string& text);
    void SetChartFootNote(const std::string& text) { Diagrammstil.Fussnote = text; }
    const std::string& ChartFootNote() const { return Diagrammstil.Fussnote; }
    void SetChartFootNoteFontSizeFactor(double f) { Diagrammstil.FussnotenFaktor = f; }
    void SetChartLegendFontSizeFactor(double f) { Diagrammstil.LegendenFaktor = f; }
    void SetChartAxisTitleFontSizeFactor(double f) { Diagrammstil.AchsentitelFaktor = f; }
    void SetChartBarWidthFactor(double f) { Diagrammstil.BalkenbreitenFaktor = f; }
    void SetChartYLabelDivisor(double d) { Diagrammstil.YTeiler = d; }
    // The thousands character of the value labels (the settings' number form); 0 none.
    void SetChartThousandsSeparator(char t) { Diagrammstil.Tausender = t; }
    void SetChartLegendPosition(int p) { Diagrammstil.LegendenPosition = p; }
    void SetChartLegendBorderStat(int an) { Diagrammstil.LegendenRahmen = an != 0; }
    void SetChartGridType(int g) { Diagrammstil.Gitter = g; }
    void SetChartXLabelStartValue(int s) { Diagrammstil.XStart = s; }
    // Bars of one row: each column named by its legend under it (until switched off).
    void SetChartColumnLabels(bool an) { Diagrammstil.SpaltenBeschriftung = an; }
    // The chart of the data set in the rectangle: 1 line, 5 bars with depth, 9 pie with depth.
    bool Chart(int x, int y, int x2, int y2, const TBerichtDiagrammDaten* daten, int art);

    // Puts an element of one's own onto the current page (the charts).
    void Hinzufuegen(bericht::TElement element);

    // Failed: a template or picture could not be read since OpenDoc.
    bool Fehlgeschlagen() const { return !Fehlertext.empty(); }
    const std::string& Fehler() const { return Fehlertext; } // Windows-1252

    const bericht::TSeite& Seite(int seite) const { return Seiten.at(seite - 1); } // 1 ...
    // Draws the page into the device rectangle (device units), scaled.
    void SeiteZeichnen(TDC& dc, int seite, const TRect& geraet) const;
    // The page as a picture at the resolution [dpi].
    QImage SeiteAlsBild(int seite, int dpi = 100) const;

    // Output. Each one first tells a failed document's message and then does nothing.
    // The preview window with the caption (Windows-1252), modal.
    bool Preview(TWindow* parent = nullptr);
    // The printer with the printer dialog when `dialog` is set.
    bool PrintDoc(TWindow* parent = nullptr, bool dialog = true);
    // The PDF file (Windows-1252 path); an earlier file there stays whole until the new one
    // is complete.
    bool WriteDoc(const std::string& pfad);
    void SetCaption(const std::string& titel) { Titel = titel; }
    const std::string& GetCaption() const { return Titel; }
    // The name of the print job and of the PDF file's title (Windows-1252); empty: the caption.
    void SetJobName(const std::string& name) { Auftrag = name; }
    const std::string& GetJobName() const { return Auftrag.empty() ? Titel : Auftrag; }

    // Lines of a text in a width [0.1 mm] for the font, as the page draws them.
    static std::vector<std::string> Zeilen(const std::string& text, const bericht::TSchrift& schrift, int breite,
                                           bool umbruch);
    static int Zeilenhoehe(const bericht::TSchrift& schrift); // [0.1 mm]

private:
    void Fehlschlag(const std::string& text);
    bool FehlerMelden() const;
    bericht::TSeite& Jetzt() { return Seiten[Aktuell]; }
    void RtfSetzen(const bericht::TTextElement& feld, bool ueberlauf);
    size_t RtfLetzte = 0;

    bool Offen = false;
    std::vector<bericht::TSeite> Seiten;
    int Aktuell = 0;
    std::vector<std::unique_ptr<TBerichtVorlage>> Vorlagen;
    std::string Fehlertext;
    std::string Titel;
    std::string Auftrag;
    int Stift = 1;
    bericht::TSchrift Schrift;
    std::vector<std::unique_ptr<TBerichtDiagrammDaten>> Diagrammdaten;
    TBerichtDiagrammStil Diagrammstil;
};
