// The drawing primitives of the sheet pages: text and title blocks, the table grid of the
// current block with its column handles and edit markers, cells and rows, numbers in cells
// and the tables' outer frames. They lay out the current block in every pass and draw only
// when it lies on the shown page (the grid and the markers leave that to their caller).
// The tables hold at most 100 rows of 20 columns, each column's text at most 2047
// characters; what lies beyond is not laid out, not drawn and never written.

#include "blaetter/TDatenWindow.h"

#include "blaetter/Einpassen.h"

#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "dewpoint/text/TText.h"
#include "toolbelt/QVRLarge.h"
#include "toolbelt/QVRSprintf.h"

#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Tabellenzeilenhoehe = 14;   // [page units] a table row
constexpr int Tabellenzeichenbreite = 5;  // [page units] a unit of Spaltenbreite
constexpr double Breitenanteil = 0.1945945945945946; // table width unit per printable width (36/185)

bool ZeilenGueltig(int r) { return r >= 0 && r <= TDatenWindow::MaxZeilen; }
bool Spalten(int c) { return c >= 0 && c <= TDatenWindow::MaxSpalten; }

unsigned EinzeiligFormat(int ausrichtung)
{
    switch (ausrichtung) {
    case 0: return DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    case 2: return DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    case 1: return DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
    default: return ~0u;
    }
}

} // namespace

bool TDatenWindow::AktBlockGezeigt() const
{
    return AktBlock.Seite == Text->SichtbareSeite + 1;
}

TRect& TDatenWindow::ZelleAn(int zeile, int spalte)
{
    static TRect ausserhalb;
    if (zeile < 0 || zeile >= MaxZeilen || spalte < 0 || spalte >= MaxSpalten) return ausserhalb = TRect();
    return Zelle[static_cast<size_t>(zeile) * MaxSpalten + static_cast<size_t>(spalte)];
}

const char* TDatenWindow::ZellentextVon(int spalte) const
{
    if (spalte < 0 || spalte >= MaxSpalten) return "";
    return Zellentext[static_cast<size_t>(spalte)].data();
}

void TDatenWindow::ZellentextSetzen(int spalte, std::string_view text)
{
    if (spalte < 0 || spalte >= MaxSpalten) return;
    std::vector<char>& p = Zellentext[static_cast<size_t>(spalte)];
    // Windows-1252 has one byte per character: the text is cut at a character.
    const size_t n = std::min(text.size(), p.size() - 1);
    std::memcpy(p.data(), text.data(), n);
    p[n] = '\0';
}

void TDatenWindow::SpaltenbreitenSetzen(const std::array<double, 20>& layout, int anzahl)
{
    const double w = (Druckbereich.right - Druckbereich.left) * Breitenanteil;
    Spaltenbreite.fill(0.0);
    for (int i = 1; i <= std::min(anzahl, MaxSpalten - 1); ++i) Spaltenbreite[static_cast<size_t>(i)] = layout[static_cast<size_t>(i)] * 0.01 * w;
}

// --- text and title blocks ---

void TDatenWindow::TextblockZeichnen(TDC& dc, const char* text, int zeichnen)
{
    BlockMitText(dc, text, zeichnen, false);
}

void TDatenWindow::TitelblockZeichnen(TDC& dc, const char* text, int zeichnen)
{
    BlockMitText(dc, text, zeichnen, true);
}

void TDatenWindow::BlockMitText(TDC& dc, const char* text, int zeichnen, bool titel)
{
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[titel ? TBtTextGroessen::Titel : TBtTextGroessen::Kommentar]);
    if (titel) dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Titel]);
    const TRect& b = AktBlock.Rechteck;
    // The block's rules keep off its lines by 5 units, or by a cell's margin in a larger font.
    const int rand = std::max(5, einpassen::Innenrand(dc)); // [logical units]
    TRect mass(b.left + rand, b.top, b.right - rand, b.top);
    // A marked formula in the text is set with its index lowered (einpassen::SymboleSetzen).
    einpassen::AbsatzZeichnen(dc, text, mass, true);
    // A block whose last line is text keeps its descenders two units off the rule below: the
    // line after the last line break, a final break ending the line before it.
    std::string_view letzte(text);
    if (!letzte.empty() && letzte.back() == '\n') letzte.remove_suffix(1);
    if (!letzte.empty() && letzte.back() == '\r') letzte.remove_suffix(1);
    if (const size_t bruch = letzte.find_last_of("\r\n"); bruch != std::string_view::npos) letzte.remove_prefix(bruch + 1);
    const bool textzeile = letzte.find_first_not_of(' ') != std::string_view::npos;
    TRect inhalt(b.left + rand, b.top, b.right - rand, mass.bottom + (textzeile ? 2 : 0));
    AktBlock.Inhalt = inhalt;
    AktBlock.Rechteck.bottom = inhalt.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = inhalt.bottom - b.top;
    if (zeichnen == 1 && AktBlockGezeigt()) {
        const TRect r = AktBlock.Rechteck;
        dc.FillRect(r, TBrush(Blockfarbe));
        TRect absatz = inhalt;
        einpassen::AbsatzZeichnen(dc, text, absatz, false);
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.left, r.bottom);
        dc.MoveTo(r.right, r.top);
        dc.LineTo(r.right, r.bottom);
        dc.MoveTo(r.left, r.bottom);
        dc.LineTo(r.right, r.bottom);
    }
    dc.SelectObject(alteSchrift);
    if (titel) dc.SetTextColor(TColor(0, 0, 0));
}

// --- the table grid ---

void TDatenWindow::TabelleZeichnen(TDC& dc, int zeilen, int spalten, int rahmen, int zeilenhoehe)
{
    zeilen = std::clamp(zeilen, 0, MaxZeilen);
    spalten = std::clamp(spalten, 0, MaxSpalten);
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    TabellenKoordinatenSetzen(zeilen, spalten, zeilenhoehe);
    if (Bearbeiten && AktBlock.Tabellenart != 0) {
        const TBrush alterPinsel = dc.GetBrush();
        const TPen alterStift = dc.GetPen();
        dc.SelectObject(TBrush(TColor(0, 0, 0)));
        dc.SelectObject(TPen(TColor(0, 0, 0), 1));
        for (int i = 0; i <= spalten; ++i) {
            const TPoint ecken[3] = {{SpalteX[i] - 3, ZeileY[0] - 6}, {SpalteX[i] + 3, ZeileY[0] - 6}, {SpalteX[i], ZeileY[0]}};
            dc.Polygon(ecken, 3);
        }
        dc.SelectObject(alterPinsel);
        dc.SelectObject(alterStift);
    }
    if (rahmen == 1) TabellenGitterZeichnen(dc, zeilen, spalten);
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::TabellenKoordinatenSetzen(int zeilen, int spalten, int eigeneHoehe)
{
    zeilen = std::clamp(zeilen, 0, MaxZeilen);
    spalten = std::clamp(spalten, 0, MaxSpalten);
    const int zeilenhoehe = Text->Tabellenzeilenhoehe > 0 ? Text->Tabellenzeilenhoehe
                            : eigeneHoehe > 0             ? eigeneHoehe
                                                          : Tabellenzeilenhoehe;
    ZeileY[0] = AktBlock.Inhalt.top;
    for (int i = 1; i <= zeilen; ++i) ZeileY[i] = ZeileY[i - 1] + zeilenhoehe;
    SpalteX[0] = AktBlock.Inhalt.left;
    for (int i = 1; i <= spalten; ++i)
        SpalteX[i] = static_cast<int>(SpalteX[i - 1] + Tabellenzeichenbreite * Spaltenbreite[static_cast<size_t>(i)]);
    AktBlock.Inhalt.bottom = ZeileY[zeilen];
    AktBlock.Inhalt.right = AktBlock.Rechteck.right;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top;
    // Plain tables put their handles into the set of kind 2.
    const int art = AktBlock.Tabellenart >= 1 && AktBlock.Tabellenart <= 5 ? AktBlock.Tabellenart : 2;
    auto& griffe = Spaltengrenzen[static_cast<size_t>(art - 1)];
    griffe.fill(TRect());
    for (int i = 1; i <= spalten; ++i)
        griffe[static_cast<size_t>(i - 1)] = TRect(SpalteX[i] - 3, AktBlock.Inhalt.top, SpalteX[i] + 3, AktBlock.Inhalt.bottom);
}

void TDatenWindow::ZeileErhoehen(int zeile, int mehr)
{
    const int zeilen = std::clamp(AnzahlZeilen, 0, MaxZeilen);
    if (mehr <= 0 || zeile < 0 || zeile >= zeilen) return;
    for (int i = zeile + 1; i <= zeilen; ++i) ZeileY[static_cast<size_t>(i)] += mehr;
    AktBlock.Inhalt.bottom += mehr;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top;
    const int art = AktBlock.Tabellenart >= 1 && AktBlock.Tabellenart <= 5 ? AktBlock.Tabellenart : 2;
    for (TRect& griff : Spaltengrenzen[static_cast<size_t>(art - 1)])
        if (!griff.IsEmpty()) griff.bottom = AktBlock.Inhalt.bottom;
}

void TDatenWindow::TabellenGitterZeichnen(TDC& dc, int zeilen, int spalten)
{
    zeilen = std::clamp(zeilen, 0, MaxZeilen);
    spalten = std::clamp(spalten, 0, MaxSpalten);
    const TPen alterStift = dc.GetPen();
    dc.SelectObject(TPen(TColor(0, 0, 0), 1));
    for (int i = 0; i <= zeilen; ++i) {
        dc.MoveTo(SpalteX[0], ZeileY[i]);
        dc.LineTo(SpalteX[spalten], ZeileY[i]);
    }
    for (int i = 0; i <= spalten; ++i) {
        dc.MoveTo(SpalteX[i], ZeileY[0]);
        dc.LineTo(SpalteX[i], ZeileY[zeilen]);
    }
    dc.SelectObject(alterStift);
}

// --- cells and rows ---

void TDatenWindow::ZelleSchreiben(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen)
{
    Zellenausgabe(dc, a, b, zeile, spanne, ausrichtung, fuellen, false);
}

void TDatenWindow::ZelleSchreibenEinzeilig(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen)
{
    Zellenausgabe(dc, a, b, zeile, spanne, ausrichtung, fuellen, true);
}

void TDatenWindow::FormelzelleSchreiben(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen)
{
    if (a < 0 || a >= MaxSpalten || !Spalten(b) || zeile < 0 || zeile >= MaxZeilen || !ZeilenGueltig(zeile + spanne))
        return;
    TRect& z = ZelleAn(zeile, a);
    z = TRect(SpalteX[a], ZeileY[zeile], SpalteX[b], ZeileY[zeile + spanne]);
    if (!AktBlockGezeigt()) return;
    if (fuellen == 1) dc.FillRect(z, TBrush(Zellenfarbe));
    if (EinzeiligFormat(ausrichtung) != ~0u) einpassen::FormelEinpassen(dc, ZellentextVon(a), z, EinzeiligFormat(ausrichtung));
}

void TDatenWindow::Zellenausgabe(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen,
                                 bool einzeilig)
{
    if (a < 0 || a >= MaxSpalten || !Spalten(b) || zeile < 0 || zeile >= MaxZeilen || !ZeilenGueltig(zeile + spanne))
        return;
    const int rand = einzeilig ? 0 : 5;
    TRect& z = ZelleAn(zeile, a);
    z = TRect(SpalteX[a] + rand, ZeileY[zeile] + rand, SpalteX[b] - rand, ZeileY[zeile + spanne] - rand);
    if (!AktBlockGezeigt()) return;
    if (fuellen == 1) dc.FillRect(z, TBrush(Zellenfarbe));
    unsigned format = ~0u;
    if (einzeilig) {
        // A text wider than its cell takes a smaller size of its font.
        if (EinzeiligFormat(ausrichtung) != ~0u) einpassen::TextEinpassen(dc, ZellentextVon(a), z, EinzeiligFormat(ausrichtung), true);
        return;
    }
    if (ausrichtung == 0) format = DT_WORDBREAK;
    else if (ausrichtung == 2) format = DT_WORDBREAK | DT_CENTER;
    else if (ausrichtung == 1) format = DT_WORDBREAK | DT_RIGHT;
    if (format != ~0u) dc.DrawText(ZellentextVon(a), -1, z, format);
}

void TDatenWindow::TabellenzeileSchreiben(TDC& dc, int zeile, int spalten, int spanne, const int* ausrichtung,
                                          int fuellen)
{
    Zeilenausgabe(dc, zeile, spalten, spanne, ausrichtung, fuellen, false);
}

namespace {

// The lines of an upright head no longer than `laenge` [logical units] each, broken at its
// spaces, each with the head's leading space; a word longer than that keeps a line of its own.
std::vector<std::string> AufrechteZeilen(TDC& dc, const char* text, int laenge)
{
    if (dc.GetTextExtent(text).cx <= laenge) return {text};
    std::vector<std::string> worte;
    std::string wort;
    for (const char* c = text; *c; ++c)
        if (*c == ' ') {
            if (!wort.empty()) worte.push_back(wort);
            wort.clear();
        } else {
            wort += *c;
        }
    if (!wort.empty()) worte.push_back(wort);
    std::vector<std::string> zeilen;
    for (const std::string& w : worte) {
        const std::string laenger = zeilen.empty() ? std::string() : zeilen.back() + " " + w;
        if (!zeilen.empty() && dc.GetTextExtent(laenger.c_str()).cx <= laenge) zeilen.back() = laenger;
        else zeilen.push_back(" " + w);
    }
    return zeilen.empty() ? std::vector<std::string>{text} : zeilen;
}

} // namespace

void TDatenWindow::TabellenzeileAusgeben(TDC& dc, int zeile, int spalten, int spanne, const int* ausrichtung,
                                         int fuellen)
{
    Zeilenausgabe(dc, zeile, spalten, spanne, ausrichtung, fuellen, true);
}

void TDatenWindow::Zeilenausgabe(TDC& dc, int zeile, int spalten, int spanne, const int* ausrichtung, int fuellen,
                                 bool unten)
{
    if (zeile < 0 || zeile >= MaxZeilen || !ZeilenGueltig(zeile + spanne)) return;
    spalten = std::clamp(spalten, 0, MaxSpalten);
    const TBrush pinsel(Zellenfarbe);
    const bool zeigen = AktBlockGezeigt();
    for (int i = 0; i < spalten; ++i) {
        TRect& z = ZelleAn(zeile, i);
        z = TRect(SpalteX[i], ZeileY[zeile], SpalteX[i + 1], ZeileY[zeile + spanne]);
        AktBlock.Inhalt.bottom = z.bottom;
        AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top;
        if (!zeigen) continue;
        if (fuellen == 1) dc.FillRect(z, pinsel);
        const int art = ausrichtung ? ausrichtung[i] : 0;
        const char* text = ZellentextVon(i);
        if (!unten) {
            // A text wider than its cell (the user sets the widths) takes a smaller size of its font.
            const unsigned format = EinzeiligFormat(art);
            if (format == ~0u) continue;
            if (i < 32 && (Formelspalten >> i & 1u)) einpassen::FormelEinpassen(dc, text, z, format);
            else einpassen::TextEinpassen(dc, text, z, format, true);
            continue;
        }
        if (art == 0) dc.TextOut(z.left, z.bottom, text);
        else if (art == 1) dc.TextOut(z.right, z.bottom, text);
        else if (art == 2) {
            // A head turned upright is centred by its line's height across the cell, not by its length;
            // one longer than the cell is high breaks at its spaces into lines side by side.
            // A word longer than the cell is high takes a smaller size of the font.
            const TFont vorher = dc.GetFont();
            const bool senkrecht = vorher.GetLogFont().lfEscapement == 900;
            std::vector<std::string> zeilen = senkrecht ? AufrechteZeilen(dc, text, z.Height()) : std::vector<std::string>{text};
            const auto laengste = [&] {
                int l = 0;
                for (const std::string& z1 : zeilen) l = std::max(l, static_cast<int>(dc.GetTextExtent(z1.c_str()).cx));
                return l;
            };
            LOGFONT schrift = vorher.GetLogFont();
            const int vorzeichen = schrift.lfHeight < 0 ? -1 : 1;
            for (int h = std::abs(schrift.lfHeight) - 1; senkrecht && laengste() > z.Height() && h >= einpassen::KleinsteSchrift; --h) {
                schrift.lfHeight = vorzeichen * h;
                dc.SelectObject(TFont(schrift));
                zeilen = AufrechteZeilen(dc, text, z.Height());
            }
            const int hoehe = dc.GetTextExtent(text).cy;
            int x = z.left + z.Width() / 2 - (senkrecht ? hoehe * static_cast<int>(zeilen.size()) : dc.GetTextExtent(text).cx) / 2;
            for (const std::string& z1 : zeilen) {
                dc.TextOut(x, z.bottom, z1.c_str());
                x += hoehe;
            }
            dc.SelectObject(vorher);
        }
    }
}

void TDatenWindow::ZahlInZelle(int spalte, double wert)
{
    const double grenze = ZahlenGroessen ? ZahlenGroessen->ExponentLimit : 100000.0;
    if (!std::isfinite(wert)) ZellentextSetzen(spalte, " -- "); // not computed: the sheets' fill text
    else if (wert < grenze) ZellentextSetzen(spalte, QVR_format("%s%3.2lf%s", " ", wert, " "));
    else ZellentextSetzen(spalte, "  " + QVR_formatLarge(wert) + " ");
}

// --- outer frames ---

void TDatenWindow::TabellenrahmenBisZeile(TDC& dc, int zeile)
{
    const int c = std::clamp(AnzahlSpalten, 1, MaxSpalten);
    const TRect& erste = ZelleAn(0, 0);
    const int rechts = ZelleAn(0, c - 1).right;
    const int unten = ZelleAn(std::clamp(zeile, 0, MaxZeilen - 1), 0).bottom;
    dc.MoveTo(erste.left, erste.top);
    dc.LineTo(rechts, erste.top);
    dc.LineTo(rechts, unten);
    dc.LineTo(erste.left, unten);
    dc.LineTo(erste.left, erste.top);
}

void TDatenWindow::TabellenrahmenZeichnen(TDC& dc) { TabellenrahmenBisZeile(dc, AnzahlZeilen - 1); }

void TDatenWindow::TabellenrahmenOhneLetzteZeile(TDC& dc) { TabellenrahmenBisZeile(dc, AnzahlZeilen - 2); }

void TDatenWindow::BlockErfassen()
{
    AktBlock.Seitengruppe = Seitengruppe;
    BlockAnhaengen(AktBlock.Nummer);
    BlockSpeichern(AktBlock.Nummer, 0, 0);
}

void TDatenWindow::FassadenFensterSummieren(const TRFenster& typ, double& flaeche, double& wert1, double& wert2) const
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    // The results of the procedure the variant's tables show.
    const auto k = static_cast<size_t>(v->GueltigerVerfahrensindex());
    for (const TTypNummer& p : typ.PFensterListe) {
        int16_t nummer = p.Nummer;
        const TPFenster* f = v->PFensterListe.FirstThat(PFensterListCondFunc1, &nummer);
        if (!f) continue;
        flaeche += f->GesamtNettoFlaeche;
        wert1 += f->H_T[k];
        wert2 += k == 0 ? f->Q_SMonat : f->Q_SVereinfacht;
    }
}
