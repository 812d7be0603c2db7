/*
 * Collects a report as pages of drawing elements and later paints those pages onto any device
 * context. Write, Picture, Chart and DumpTemplate append elements to pages between OpenDoc and
 * CloseDoc, and nothing is drawn until SeiteZeichnen walks a page's list. Coordinates are in 0.1
 * mm throughout; line breaks and line heights come from one shared measuring context, not from the
 * output device, so that they agree on every output. The first failure while building is kept in
 * Fehlertext, and Preview, PrintDoc and WriteDoc refuse to run as long as it is set.
 */
#include "report/TBerichtDokument.h"

#include "report/TBerichtAusdruck.h"
#include "report/TBerichtVorschau.h"
#include "report/TRtfText.h"

#include "gdi/Bilddatei.h"
#include "gdi/Formelsatz.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "gdi/TDib.h"
#include "owl/Printing.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

using namespace bericht;

namespace {

TFont Schriftart(const TSchrift& s)
{
    // A point is 254/72 tenths of a millimetre, and the 36 is half the divisor: 12 pt gives (3048
    // + 36) / 72, cut to 42. The minus sign asks GDI for the height of the characters rather than
    // of the whole line cell.
    const int hoehe = -static_cast<int>((s.Groesse * 254 + 36) / 72); // character height [0.1 mm]
    return TFont(s.Name.c_str(), hoehe, 0, 0, 0, s.Fett ? FW_BOLD : FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE,
                 s.Kursiv ? 1 : 0, s.Unterstrichen ? 1 : 0);
}

// The context texts are measured on, in 0.1 mm.
TDC& Messkontext()
{
    // One context serves all measuring, so whoever selects a font into it has to restore it before
    // the next user comes.
    static TRecordingDC dc;
    return dc;
}

int Breite(TDC& dc, const std::string& t)
{
    return t.empty() ? 0 : dc.GetTextExtent(t.c_str(), static_cast<int>(t.size())).cx;
}

// The smallest size [pt] a text of several lines is set in to fit its rectangle.
constexpr int KleinsteGroesse = 6;

// Wraps the text again for the size it is drawn in, shrinking it only at drawing time; the stored
// element keeps its own size.
void TextZeichnen(TDC& dc, const TTextElement& t)
{
    const int breite = t.Rechteck.right - t.Rechteck.left;
    const int hoehe = t.Rechteck.bottom - t.Rechteck.top;
    // Lines that need more room than the rectangle (a long street above postcode and town)
    // take the largest smaller size, down to KleinsteGroesse, at which they all fit.
    TSchrift schrift = t.Schrift;
    int lh = TBerichtDokument::Zeilenhoehe(schrift);
    auto zeilen = TBerichtDokument::Zeilen(t.Text, schrift, breite, t.Umbruch);
    // A single line is never shrunk, only several that are too high together. Each smaller size is
    // wrapped anew, because narrower characters may also need fewer lines. Three lines of 40 in a
    // height of 100 need 120, so the size drops by a point until the product fits.
    while (zeilen.size() > 1 && static_cast<int>(zeilen.size()) * lh > hoehe && schrift.Groesse > KleinsteGroesse) {
        --schrift.Groesse;
        lh = TBerichtDokument::Zeilenhoehe(schrift);
        zeilen = TBerichtDokument::Zeilen(t.Text, schrift, breite, t.Umbruch);
    }
    // Lines that do not fit even so keep their size, and the rectangle cuts them.
    if (zeilen.size() > 1 && static_cast<int>(zeilen.size()) * lh > hoehe) {
        schrift = t.Schrift;
        lh = TBerichtDokument::Zeilenhoehe(schrift);
        zeilen = TBerichtDokument::Zeilen(t.Text, schrift, breite, t.Umbruch);
    }
    const TFont font = Schriftart(schrift);
    dc.SelectObject(font);
    // Colour and alignment come from the element itself; the local copy of the font settings
    // differs from it in size only.
    dc.SetTextColor(t.Schrift.Farbe);
    dc.SetBkMode(TRANSPARENT);
    // The text is already split, so every call draws one line. DT_NOPREFIX prints an ampersand as
    // it stands, and DT_NOCLIP lets a line wider than the rectangle run past its edge.
    const unsigned art = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP
        | (t.Schrift.Ausrichtung == Rechts ? DT_RIGHT : t.Schrift.Ausrichtung == Mitte ? DT_CENTER : DT_LEFT);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int y = t.Rechteck.top + static_cast<int>(i) * lh;
        // An empty line draws nothing but still takes its height, since y is worked out from the
        // index.
        if (zeilen[i].empty()) continue;
        // A line past the rectangle is drawn clipped to it, so that what is cut shows as cut
        // (on the page and to the layout check) instead of going missing without a trace.
        const bool ueber = i > 0 && static_cast<int>(i + 1) * lh > hoehe;
        // With a height of 100 and lines of 40, the third line would end at 120 and gets the
        // rectangle from 80 to 100. A fourth would start at 120, below the bottom; the maximum
        // then gives it height zero instead of a negative one. The first line is never cut.
        const TRect r(t.Rechteck.left, y, t.Rechteck.right, ueber ? std::max(y, static_cast<int>(t.Rechteck.bottom)) : y + lh);
        // A line that is to be cut goes through DrawText below even when it holds symbols, because
        // the clipping is done there.
        if (t.Formel && !ueber) {
            // A line with symbols: its pieces on the line's baseline, placed as the line would be.
            const auto teile = formelsatz::Stuecke(zeilen[i]);
            // One piece of plain text needs no formula setting and is left to DrawText.
            if (teile.size() > 1 || (teile.size() == 1 && teile[0].Art != formelsatz::TArt::Text)) {
                // Schriftart made the font height negative, so its absolute value is passed on as
                // the size.
                const formelsatz::Schriften s(font, std::abs(font.GetLogFont().lfHeight));
                const int b = formelsatz::Breite(dc, teile, s);
                const int x = t.Schrift.Ausrichtung == Rechts ? r.right - b
                              : t.Schrift.Ausrichtung == Mitte ? r.left + (r.Width() - b) / 2
                                                               : r.left;
                TEXTMETRIC m;
                dc.SelectObject(s.Text);
                dc.GetTextMetrics(m);
                formelsatz::Schreiben(dc, teile, s, x, y + m.tmAscent);
                // Drawing the pieces leaves another font selected; the next line may be a plain
                // one and needs this font again.
                dc.SelectObject(font);
                continue;
            }
        }
        // Dropping DT_NOCLIP is what makes the shortened rectangle cut the line.
        dc.DrawText(zeilen[i].c_str(), static_cast<int>(zeilen[i].size()), r, ueber ? art & ~DT_NOCLIP : art);
    }
    dc.RestoreFont();
}

// Draws one element according to the type it holds. Pens, brushes and fonts are restored within
// each branch, so that the next element on the page does not inherit them.
void ElementZeichnen(TDC& dc, const TElement& e)
{
    if (const auto* t = std::get_if<TTextElement>(&e)) {
        TextZeichnen(dc, *t);
    } else if (const auto* l = std::get_if<TLinienElement>(&e)) {
        // A width of 0 means no line here, whereas a GDI pen of width 0 would still draw a
        // hairline.
        if (l->Stift <= 0) return;
        dc.SelectObject(TPen(l->Farbe, l->Stift));
        dc.MoveTo(l->Von);
        dc.LineTo(l->Bis);
        dc.RestorePen();
    } else if (const auto* r = std::get_if<TRahmenElement>(&e)) {
        if (r->Gefuellt) dc.FillRect(r->Rechteck, TBrush(r->Fuellung));
        if (r->Stift > 0) {
            dc.SelectObject(TPen(r->Farbe, r->Stift));
            // Rectangle also fills with the current brush; the null brush keeps the filling just
            // made, or whatever lies beneath an unfilled frame, visible.
            dc.SelectObject(TBrush::Null());
            dc.Rectangle(r->Rechteck);
            dc.RestoreBrush();
            dc.RestorePen();
        }
    } else if (const auto* b = std::get_if<TBildElement>(&e)) {
        const TDib dib(b->Bild);
        dc.StretchDIBits(b->Rechteck, TRect(0, 0, b->Bild.width(), b->Bild.height()), dib);
    } else if (const auto* d = std::get_if<TDiagrammElement>(&e)) {
        if (d->Zeichner) {
            // The chart painter may change any setting of the context; saving all of it spares the
            // elements drawn afterwards.
            dc.SaveDC();
            d->Zeichner->Zeichnen(dc);
            dc.RestoreDC();
        }
    }
}

// The lines of a formatted text in a width [0.1 mm]: pieces placed from the line's left edge.
struct TRtfZeile {
    // Stays 0 until a word is placed, which is how an empty line is recognised.
    int Hoehe = 0; // [0.1 mm]
    std::vector<TTextElement> Teile; // rectangles relative to the line's top left corner
};

// Breaks each paragraph into lines by placing word after word from the left. The font name and
// colour come from the field, while size, bold, italic and underline come from the piece of text.
// Every word becomes an element of its own, so that pieces of different fonts can share a line.
std::vector<TRtfZeile> RtfZeilen(const TRtfText& rtf, const TSchrift& grund, int breite)
{
    constexpr int Tabulator = 125; // tab stops [0.1 mm]
    std::vector<TRtfZeile> zeilen;
    TDC& dc = Messkontext();
    for (const auto& absatz : rtf.Absaetze()) {
        TRtfZeile zeile;
        int x = 0;
        auto neueZeile = [&] {
            // An empty paragraph, or one with tabs only, has no word to give it a height and takes
            // that of the field's font.
            if (zeile.Hoehe == 0) zeile.Hoehe = TBerichtDokument::Zeilenhoehe(grund);
            zeilen.push_back(std::move(zeile));
            zeile = TRtfZeile{};
            x = 0;
        };
        for (const auto& stueck : absatz.Stuecke) {
            TSchrift s = grund;
            s.Fett = stueck.Fett;
            s.Kursiv = stueck.Kursiv;
            s.Unterstrichen = stueck.Unterstrichen;
            s.Groesse = std::clamp(stueck.Groesse, 1, 200);
            s.Ausrichtung = Links;
            const int h = TBerichtDokument::Zeilenhoehe(s); // before the font is chosen: it restores the context's
            dc.SelectObject(Schriftart(s));
            // Words with the blank before them; tabs on their own.
            size_t i = 0;
            const std::string& t = stueck.Text;
            while (i < t.size()) {
                size_t e = i;
                if (t[e] == '\t') {
                    // Moves to the next stop strictly to the right: from 130 to 250, and from
                    // exactly 125 also to 250.
                    x = (x / Tabulator + 1) * Tabulator;
                    ++i;
                    continue;
                }
                while (e < t.size() && t[e] == ' ') ++e;
                while (e < t.size() && t[e] != ' ' && t[e] != '\t') ++e;
                std::string wort = t.substr(i, e - i);
                int w = Breite(dc, wort);
                // At the left edge even a word that is too wide is placed whole and sticks out;
                // breaking there would only leave an empty line before it.
                if (x + w > breite && x > 0) {
                    neueZeile();
                    // The blank before a word is dropped at the start of a line. If there are only
                    // blanks, the search finds nothing, the whole string is erased, and no element
                    // is made below.
                    wort.erase(0, wort.find_first_not_of(' '));
                    w = Breite(dc, wort);
                }
                if (!wort.empty()) {
                    TTextElement teil;
                    teil.Rechteck = TRect(x, 0, x + w + 1, h);
                    teil.Text = wort;
                    teil.Schrift = s;
                    // The line is settled here; drawing must not wrap the word again.
                    teil.Umbruch = false;
                    zeile.Teile.push_back(std::move(teil));
                }
                // The tallest piece sets the height of the whole line.
                zeile.Hoehe = std::max(zeile.Hoehe, h);
                x += w;
                i = e;
            }
            dc.RestoreFont();
        }
        // Closes the paragraph's last line, so an empty paragraph still yields one line.
        neueZeile();
    }
    return zeilen;
}

// Puts the corners in order, so that callers may name any two opposite ones: (50, 80, 10, 20)
// becomes (10, 20, 50, 80). Widths and heights taken from the result are never negative.
TRect Ordnen(const TRect& r)
{
    return TRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                 std::max(r.top, r.bottom));
}

} // namespace

TBerichtDokument::TBerichtDokument() = default;
TBerichtDokument::~TBerichtDokument() = default;

// Starts over with one empty page. Templates and chart data obtained before this call are
// discarded too, so they have to be loaded or created after it.
void TBerichtDokument::OpenDoc()
{
    CloseDoc();
    Offen = true;
    Seiten.assign(1, TSeite{});
    Aktuell = 0;
}

// Ends the life of the objects behind the pointers from ChartDataCreate and LoadTemplate, which
// must not be used afterwards. It also clears the noted failure.
void TBerichtDokument::CloseDoc()
{
    Offen = false;
    Seiten.clear();
    Aktuell = 0;
    Vorlagen.clear();
    Diagrammdaten.clear();
    Fehlertext.clear();
}

// The document owns the data set and the caller only borrows it. The pointer stays good when more
// sets are created, because the list may move its smart pointers but not the objects.
TBerichtDiagrammDaten* TBerichtDokument::ChartDataCreate(int spalten, int zeilen)
{
    Diagrammdaten.push_back(std::make_unique<TBerichtDiagrammDaten>(spalten, zeilen));
    return Diagrammdaten.back().get();
}

// Like the other ChartData functions, does nothing when given a null pointer.
void TBerichtDokument::ChartDataAddLegend(TBerichtDiagrammDaten* daten, const std::string& text)
{
    if (daten) daten->AddLegend(text);
}

void TBerichtDokument::ChartDataAddValue(TBerichtDiagrammDaten* daten, int spalte, double wert)
{
    if (daten) daten->AddValue(spalte, wert);
}

void TBerichtDokument::ChartDataSetColor(TBerichtDiagrammDaten* daten, int spalte, const TColor& farbe)
{
    if (daten) daten->SetColor(spalte, farbe);
}

void TBerichtDokument::ChartDataSetMinimum(TBerichtDiagrammDaten* daten, double wert)
{
    if (daten) daten->SetMinimum(wert);
}

void TBerichtDokument::ChartDataSetXAxisTitle(TBerichtDiagrammDaten* daten, const std::string& text)
{
    if (daten) daten->SetXAxisTitle(text);
}

void TBerichtDokument::ChartDataSetYAxisTitle(TBerichtDiagrammDaten* daten, const std::string& text)
{
    if (daten) daten->SetYAxisTitle(text);
}

// Returns false without noting a failure when the document is closed, the data is null or the kind
// is not one of the three known ones, so the report can still be output.
bool TBerichtDokument::Chart(int x, int y, int x2, int y2, const TBerichtDiagrammDaten* daten, int art)
{
    if (!Offen || !daten || (art != TBerichtDiagramm::Linie && art != TBerichtDiagramm::Balken3D && art != TBerichtDiagramm::Torte3D))
        return false;
    TDiagrammElement e;
    // The chart holds its data and style by value; changing the data set or Diagrammstil later
    // affects only charts placed after that.
    e.Zeichner = std::make_shared<TBerichtDiagramm>(Ordnen(TRect(x, y, x2, y2)), *daten, Diagrammstil, art);
    Jetzt().Elemente.push_back(std::move(e));
    return true;
}

// Noting a text here blocks preview, printing and writing until CloseDoc clears it.
void TBerichtDokument::Fehlschlag(const std::string& text)
{
    if (Fehlertext.empty()) Fehlertext = text; // the first cause is the one told
}

TBerichtVorlage* TBerichtDokument::LoadTemplate(const std::string& pfad)
{
    std::string fehler;
    auto vorlage = TBerichtVorlage::Laden(pfad, fehler);
    if (!vorlage) {
        Fehlschlag(fehler);
        return nullptr;
    }
    Vorlagen.push_back(std::move(vorlage));
    return Vorlagen.back().get();
}

// Copies the template's entries onto the current page in their order, which is also the order of
// painting. Fields that overflow continue on later pages, and the document ends up on the last
// page reached.
bool TBerichtDokument::DumpTemplate(const TBerichtVorlage* vorlage)
{
    if (!vorlage || !Offen) return false;
    size_t letzte = static_cast<size_t>(Aktuell);
    // RtfSetzen reports through this member how far it got, so it is set to the starting page
    // first.
    RtfLetzte = letzte;
    for (const auto& eintrag : vorlage->Eintraege()) {
        // A negative index marks a fixed element; otherwise it selects the field to be set.
        if (eintrag.Feld < 0) {
            Jetzt().Elemente.push_back(eintrag.Element);
            continue;
        }
        const TBerichtVorlage::TFeld& feld = vorlage->Felder()[eintrag.Feld];
        TTextElement t = feld.Text;
        t.Rechteck = Ordnen(t.Rechteck);
        if (feld.Rtf) {
            // For such a field the text is the path of the rtf file, not the words to print.
            RtfSetzen(t, feld.Ueberlauf);
            continue;
        }
        // Without overflow the whole text stays in one element, and TextZeichnen shrinks or cuts
        // it.
        if (!feld.Ueberlauf) {
            Jetzt().Elemente.push_back(t);
            continue;
        }
        // The lines that fit stay here; the rest goes to the same place on the pages after.
        const auto zeilen = Zeilen(t.Text, t.Schrift, t.Rechteck.right - t.Rechteck.left, t.Umbruch);
        // At least one line per page, or the loop below would not advance for a field lower than a
        // line. A height of 100 with lines of 40 takes two lines a page, so five lines spread over
        // three pages as 2, 2 and 1.
        const int jeSeite = std::max(1, (t.Rechteck.bottom - t.Rechteck.top) / Zeilenhoehe(t.Schrift));
        // Each field starts again from the current page, so that several overflowing fields share
        // the pages that follow.
        size_t seite = static_cast<size_t>(Aktuell);
        // Runs at least once, which keeps seite - 1 below from falling before the current page.
        for (size_t i = 0; i < std::max<size_t>(zeilen.size(), 1); i += jeSeite, ++seite) {
            if (seite >= Seiten.size()) Seiten.emplace_back();
            TTextElement teil = t;
            teil.Text.clear();
            for (size_t k = i; k < std::min(zeilen.size(), i + jeSeite); ++k) {
                if (k > i) teil.Text += '\n';
                teil.Text += zeilen[k];
            }
            // The breaks are already in the text as newlines; wrapping again could change the
            // number of lines counted for this page.
            teil.Umbruch = false;
            Seiten[seite].Elemente.push_back(std::move(teil));
        }
        letzte = std::max(letzte, seite - 1);
    }
    Aktuell = static_cast<int>(std::max(letzte, RtfLetzte)); // the last page the template ran onto
    return true;
}

// Reads the rtf file named by the field's text and stacks its lines down the field. An empty name
// leaves the field blank without a failure; an unreadable file is noted as one.
void TBerichtDokument::RtfSetzen(const TTextElement& feld, bool ueberlauf)
{
    if (feld.Text.empty()) return;
    TRtfText rtf;
    if (rtf.Laden(feld.Text) != TRtfText::TErgebnis::Gelesen) {
        Fehlschlag("Die Datei \"" + feld.Text + "\" ist keine lesbare rtf-Datei.");
        return;
    }
    const auto zeilen = RtfZeilen(rtf, feld.Schrift, feld.Rechteck.Width());
    size_t seite = static_cast<size_t>(Aktuell);
    int y = feld.Rechteck.top;
    for (const TRtfZeile& z : zeilen) {
        // A line higher than the whole field is still placed if it is the first on its page;
        // otherwise it would leave an empty page behind. Without overflow, the lines from here on
        // are dropped.
        if (y + z.Hoehe > feld.Rechteck.bottom && y > feld.Rechteck.top) {
            if (!ueberlauf) break;
            ++seite;
            y = feld.Rechteck.top;
        }
        if (seite >= Seiten.size()) Seiten.emplace_back();
        for (TTextElement teil : z.Teile) {
            // The pieces were placed relative to the line; here they move to the field's left edge
            // and all take the line's top and full height.
            teil.Rechteck = TRect(feld.Rechteck.left + teil.Rechteck.left, y, feld.Rechteck.left + teil.Rechteck.right, y + z.Hoehe);
            Seiten[seite].Elemente.push_back(std::move(teil));
        }
        y += z.Hoehe;
    }
    RtfLetzte = std::max(RtfLetzte, seite);
}

// The new page always goes to the end: with page 1 of 3 current, it becomes page 4, not page 2.
void TBerichtDokument::PageBreak()
{
    if (!Offen) return;
    Seiten.emplace_back();
    Aktuell = static_cast<int>(Seiten.size()) - 1;
}

// Callers count pages from 1, while Aktuell is an index from 0. A number out of range leaves the
// current page as it was.
bool TBerichtDokument::SetCurrentPage(int seite)
{
    if (seite < 1 || seite > GetPageCount()) return false;
    Aktuell = seite - 1;
    return true;
}

void TBerichtDokument::Hinzufuegen(TElement element)
{
    if (Offen) Jetzt().Elemente.push_back(std::move(element));
}

// Takes the font and pen set at the time of the call. The frame is added before the text and is
// therefore painted beneath it.
void TBerichtDokument::Write(int x, int y, int x2, int y2, const std::string& text, bool formel)
{
    if (!Offen) return;
    TTextElement t;
    t.Rechteck = Ordnen(TRect(x, y, x2, y2));
    t.Text = text;
    t.Formel = formel;
    t.Schrift = Schrift;
    if (Stift > 0) {
        TRahmenElement r;
        r.Rechteck = t.Rechteck;
        r.Stift = Stift;
        Jetzt().Elemente.push_back(r);
    }
    Jetzt().Elemente.push_back(std::move(t));
}

// Reads the picture at once, so the file is not needed when the page is drawn. With an option
// other than the three tested below, the picture is stretched to the whole rectangle.
bool TBerichtDokument::Picture(int x, int y, int x2, int y2, const std::string& datei, int option)
{
    if (!Offen) return false;
    gdi::TBild bild;
    const auto ergebnis = gdi::BildLesen(datei.c_str(), bild);
    if (ergebnis != gdi::TBildErgebnis::Gelesen) {
        Fehlschlag("Das Bild \"" + datei + "\" "
                   + (ergebnis == gdi::TBildErgebnis::ZuGross ? "ist zu gro\xdf" : "kann nicht gelesen werden")
                   + " und wird nicht verwendet.");
        return false;
    }
    const TRect feld = Ordnen(TRect(x, y, x2, y2));
    TBildElement b;
    b.Rechteck = feld;
    b.Bild = bild.Bild;
    if (option == BildSeitenverhaeltnis || option == BildFoto || option == BildUnterschrift) {
        // The lower bound of 1 prevents a division by zero for a picture without width.
        const double sx = double(feld.Width()) / std::max(1, b.Bild.width());
        const double sy = double(feld.Height()) / std::max(1, b.Bild.height());
        // The smaller scale makes both sides fit. A picture of 400 by 200 in a field of 1000 by
        // 1000 has scales 2.5 and 5 and becomes 1000 by 500, 250 below the top when centred,
        // otherwise at the top left.
        const double s = std::min(sx, sy);
        const int w = static_cast<int>(b.Bild.width() * s + 0.5), h = static_cast<int>(b.Bild.height() * s + 0.5);
        const bool mitte = option != BildSeitenverhaeltnis;
        const int left = feld.left + (mitte ? (feld.Width() - w) / 2 : 0);
        const int top = feld.top + (mitte ? (feld.Height() - h) / 2 : 0);
        b.Rechteck = TRect(left, top, left + w, top + h);
    }
    if (option == BildUnterschrift) {
        // Transparent parts are flattened onto white. This format starts with undefined pixels,
        // hence the fill before painting.
        QImage weiss(b.Bild.size(), QImage::Format_RGB32);
        weiss.fill(Qt::white);
        QPainter p(&weiss);
        p.drawImage(0, 0, b.Bild);
        // The painter has to let go of the image before it is handed on.
        p.end();
        b.Bild = weiss;
        TRahmenElement grund;
        // The white ground covers the whole field, including the margins beside the fitted
        // picture, and has to be added before the picture so as to lie under it.
        grund.Rechteck = feld;
        grund.Stift = 0;
        grund.Gefuellt = true;
        Jetzt().Elemente.push_back(grund);
    }
    Jetzt().Elemente.push_back(std::move(b));
    // The frame follows the picture so that the picture cannot cover it, and it surrounds the
    // field rather than the fitted picture.
    if (Stift > 0) {
        TRahmenElement r;
        r.Rechteck = feld;
        r.Stift = Stift;
        Jetzt().Elemente.push_back(r);
    }
    return true;
}

int TBerichtDokument::Zeilenhoehe(const TSchrift& schrift)
{
    TDC& dc = Messkontext();
    dc.SelectObject(Schriftart(schrift));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    dc.RestoreFont();
    // Never below 1, since DumpTemplate divides by the result.
    return std::max<int>(1, tm.tmHeight + tm.tmExternalLeading);
}

// Splits the text at newlines and, if asked, wraps each paragraph to the width. Drawing and page
// filling both use it, so they agree on the lines.
std::vector<std::string> TBerichtDokument::Zeilen(const std::string& text, const TSchrift& schrift, int breite,
                                                  bool umbruch)
{
    std::vector<std::string> zeilen;
    TDC& dc = Messkontext();
    dc.SelectObject(Schriftart(schrift));
    size_t anfang = 0;
    // The comparison includes the end, so an empty text gives one empty line, and a text ending in
    // a newline gives an empty last line.
    while (anfang <= text.size()) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string absatz = text.substr(anfang, ende - anfang);
        // Text with Windows line ends leaves a carriage return before each newline, which would be
        // measured and drawn.
        if (!absatz.empty() && absatz.back() == '\r') absatz.pop_back();
        std::replace(absatz.begin(), absatz.end(), '\t', ' ');
        if (!umbruch || Breite(dc, absatz) <= breite) {
            zeilen.push_back(absatz);
        } else {
            // Greedy, word by word; a word wider than the line is cut where it no longer fits.
            std::string zeile;
            size_t i = 0;
            while (i < absatz.size()) {
                size_t wortEnde = absatz.find(' ', i);
                if (wortEnde == std::string::npos) wortEnde = absatz.size();
                const std::string wort = absatz.substr(i, wortEnde - i);
                const std::string probe = zeile.empty() ? wort : zeile + ' ' + wort;
                if (Breite(dc, probe) <= breite) {
                    zeile = probe;
                } else if (!zeile.empty()) {
                    zeilen.push_back(zeile);
                    zeile.clear();
                    continue; // the word again, on a line of its own
                } else {
                    // At least one character is taken even if it is too wide, otherwise the loop
                    // would never end.
                    size_t n = 1;
                    while (n < wort.size() && Breite(dc, wort.substr(0, n + 1)) <= breite) ++n;
                    zeilen.push_back(wort.substr(0, n));
                    // Removes the part already set and leaves i where it is, so the rest is
                    // treated as a new word. Of ten characters with room for four, lines of 4 and
                    // 4 are written, and the last 2 may share their line with the next word.
                    absatz.replace(i, n, "");
                    continue;
                }
                i = wortEnde + 1;
            }
            if (!zeile.empty()) zeilen.push_back(zeile);
        }
        anfang = ende + 1;
    }
    dc.RestoreFont();
    return zeilen;
}

void TBerichtDokument::SeiteZeichnen(TDC& dc, int seite, const TRect& geraet) const
{
    if (seite < 1 || seite > GetPageCount()) return;
    dc.SaveDC();
    // The mapping mode comes first, because GDI ignores window and viewport extents in its fixed
    // modes. After that the page's 0.1 mm units are stretched over the device rectangle, whatever
    // its resolution.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(TPoint(0, 0));
    dc.SetWindowExt(TSize(SeitenBreite, SeitenHoehe));
    dc.SetViewportOrg(TPoint(geraet.left, geraet.top));
    dc.SetViewportExt(TSize(geraet.Width(), geraet.Height()));
    for (const TElement& e : Seiten[seite - 1].Elemente) ElementZeichnen(dc, e);
    dc.RestoreDC();
}

QImage TBerichtDokument::SeiteAlsBild(int seite, int dpi) const
{
    // An inch is 254 units, so a width of 2100 at 96 dpi gives 793 pixels, the fraction being cut.
    const int w = SeitenBreite * dpi / 254, h = SeitenHoehe * dpi / 254;
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setDotsPerMeterX(dpi * 10000 / 254);
    bild.setDotsPerMeterY(dpi * 10000 / 254);
    {
        // The inner block ends the context before the image is returned, so that painting is
        // finished by then.
        TDC dc(bild);
        SeiteZeichnen(dc, seite, TRect(0, 0, w, h));
    }
    return bild;
}

// True means that the caller must stop. A closed document stops it silently, a noted failure with
// a message; the text is kept, so every further attempt reports it again.
bool TBerichtDokument::FehlerMelden() const
{
    if (!Offen) return true;
    if (Fehlertext.empty()) return false;
    MessageBox(0, Fehlertext.c_str(), "Bericht", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

bool TBerichtDokument::Preview(TWindow*)
{
    if (FehlerMelden()) return false;
    TBerichtVorschau vorschau(*this);
    vorschau.exec();
    return true;
}

bool TBerichtDokument::PrintDoc(TWindow* parent, bool dialog)
{
    if (FehlerMelden()) return false;
    TBerichtAusdruck ausdruck(*this);
    TPrinter drucker(parent);
    return drucker.Print(parent, ausdruck, dialog);
}

bool TBerichtDokument::WriteDoc(const std::string& pfad)
{
    if (FehlerMelden()) return false;
    // Into a file of its own first, so that a file already at the path stays whole when
    // writing fails.
    QTemporaryDir ordner;
    if (!ordner.isValid()) return false;
    const std::string zwischen = ordner.filePath(QStringLiteral("bericht.pdf")).toStdString();
    TBerichtAusdruck ausdruck(*this);
    TPrinter drucker;
    if (!drucker.PrintToPdf(ausdruck, zwischen)) return false;
    QFile f(QString::fromStdString(zwischen));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray daten = f.readAll();
    // An empty result counts as a failure and must not replace a file already at the path.
    if (daten.isEmpty()) return false;
    // The length is passed explicitly because a PDF may contain zero bytes, at which a plain C
    // string would end.
    return AtomicSave(Cp1252ToUtf8(pfad), std::string(daten.constData(), static_cast<size_t>(daten.size())));
}
