// Page editing on a data sheet: the mode switch, the hit test of the blocks, the edit laid
// over a free-text block while its text is typed, and the mouse in page-edit mode, which
// drags the margins, the column borders of the tables and the frames of the free texts.
// Page coordinates are the sheet's units; client coordinates are page coordinates minus the
// offsets of the shown page (Verschiebung).

#include "blaetter/TDatenWindow.h"

#include "blaetter/BlattIds.h"
#include "blaetter/SeitenbearbeitungIds.h"
#include "blaetter/TBauteilEdit.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "model/TGesamtProjekt.h"
#include "owl/Cursors.h"

#include <algorithm>
#include <cstring>

// A column border is being dragged since the last press.
int SpaltenZiehenAktiv = 0;

namespace {

// The corner handles are squares of this side lying inside the printable area, while the edge
// handles reach this far to both sides of the margin line: with the top margin at 60, the top
// handle covers y from 54 to 66.
constexpr int Griffbreite = 6;  // half the width of a margin handle [page units]
constexpr int Griffband = 5;    // grab band of a free-text frame [page units]
constexpr int MinSpalte = 5;    // narrowest column [page units]

// Compares the name by content, not by pointer, and a block without a page function counts as no
// free text. FreitextSchreiben relies on this test to keep other text blocks out of the free-text
// store.
bool IstFreitextblock(const TBlock& b)
{
    return b.Textmarke == 1 && b.Seitenfunktion && std::strcmp(b.Seitenfunktion, "Freitext") == 0;
}

// Where a point lies on a text block's frame: 0 top left, 1 top, 2 top right, 3 left,
// 4 inside, 5 right, 6 bottom left, 7 bottom, 8 bottom right; -1 outside the block.
int Rahmenposition(const TRect& r, const TPoint& p)
{
    if (!r.Contains(p)) return -1;
    // Row and column are found separately and joined as row * 3 + column. In a block from y 100 to
    // 200, a point at y 196 lies in row 2; halfway across it is in column 1, which gives 7. In a
    // block lower than two grab bands the top band wins, as it is tested first.
    const int zeile = p.y < r.top + Griffband ? 0 : p.y >= r.bottom - Griffband ? 2 : 1;
    const int spalte = p.x < r.left + Griffband ? 0 : p.x >= r.right - Griffband ? 2 : 1;
    return zeile * 3 + spalte;
}

// Opposite positions share a cursor. The inside (4) and a miss (-1) both fall to the arrow, so the
// result of Rahmenposition can be passed on unchecked.
int Rahmencursor(int position)
{
    switch (position) {
    case 1: case 7: return IDC_SIZENS;
    case 3: case 5: return IDC_SIZEWE;
    case 0: case 8: return IDC_SIZENWSE;
    case 2: case 6: return IDC_SIZENESW;
    default: return IDC_ARROW;
    }
}

// The cursors of the eight margin handles, in their order.
constexpr int Griffcursor[8] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENESW, IDC_SIZENWSE,
                                IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE};

// The order is top left, top right, bottom left, bottom right, then top, left, bottom, right.
// Griffcursor and the switch in DruckbereichZiehen use the same numbers, so the three must change
// together. The edge handles begin where the corner squares end and do not overlap them.
void GriffeBerechnen(const TRect& d, std::array<TRect, 8>& g)
{
    const int L = d.left, T = d.top, R = d.right, B = d.bottom, s = Griffbreite;
    g = {TRect(L, T, L + s, T + s),         TRect(R - s, T, R, T + s),         TRect(L, B - s, L + s, B),
         TRect(R - s, B - s, R, B),         TRect(L + s, T - s, R - s, T + s), TRect(L - s, T + s, L + s, B - s),
         TRect(L + s, B - s, R - s, B + s), TRect(R - s, T + s, R + s, B - s)};
}

// Page to client takes the negated offset, client to page the offset itself; callers pass the sign
// that fits.
TRect Verschoben(const TRect& r, const TPoint& v) { return TRect(r.left + v.x, r.top + v.y, r.right + v.x, r.bottom + v.y); }

} // namespace

// --- offsets and hit test ---

TPoint TDatenWindow::Verschiebung() const
{
    // The shown page is drawn at the origin Paint applies.
    return TPoint(-Ursprung.x, -Ursprung.y);
}

// Leaves at most one of the two hits set: the first text block or table under the point, in block
// order, ends the search. Blocks that are neither are passed over.
void TDatenWindow::BlockTreffer(TPoint client)
{
    const TPoint v = Verschiebung();
    const TPoint p(client.x + v.x, client.y + v.y);
    TrefferTextblock = TrefferTabelle = -1;
    for (int i = 0; i < BlockEnde; ++i) {
        const TBlock& b = Bloecke[static_cast<size_t>(i)];
        // Block pages count from 1 and SichtbareSeite from 0, so the first page shown (0) matches
        // blocks with Seite 1.
        if (b.Seite != Text->SichtbareSeite + 1 || !b.Rechteck.Contains(p)) continue;
        if (b.Textmarke) {
            TrefferTextblock = i;
            break;
        }
        if (b.Tabellenart != 0) {
            TrefferTabelle = i;
            break;
        }
    }
    // A text hit replaces AktBlock; a table hit leaves it as it was, so code working on a table
    // must call BlockLaden itself.
    if (TrefferTextblock >= 0) BlockLaden(TrefferTextblock);
}

// --- page-edit mode ---

void TDatenWindow::SeiteBearbeitenUmschalten()
{
    // DatenblattBearbeitungFrei is the permit for page editing: entering the mode takes it (1
    // becomes 0), leaving gives it back. A sheet that finds it taken shows the message and keeps
    // its mode. The menu mark, the layout and the repaint below run in all three cases.
    if (Bearbeiten) {
        Bearbeiten = 0;
        DatenblattBearbeitungFrei = 1;
        SetCursor(nullptr, IDC_ARROW);
        Mauscursor = 0;
        if (EditFeld) {
            // The text has to be taken over before Destroy, because TextfeldUebernehmen reads it
            // from the control. EditFeld is just a second pointer to EditControl; null means that
            // no edit is open.
            TextfeldUebernehmen(EditBlockNr);
            EditFeld->Destroy();
            EditFeld = nullptr;
            EditBlockNr = -1;
        }
    } else if (DatenblattBearbeitungFrei == 1) {
        Bearbeiten = 1;
        DatenblattBearbeitungFrei = 0;
        EditBlockNr = -1;
        ClientDC = nullptr;
    } else {
        Meldung(GetHandle(), IDS_ANDERES_BLATT_IN_BEARBEITUNG, IDS_SEITE_BEARBEITEN, MB_OK | MB_ICONEXCLAMATION);
    }
    if (Kontextmenue) Kontextmenue->CheckMenuItem(CM_SEITE_BEARBEITEN, MF_BYCOMMAND | (Bearbeiten ? MF_CHECKED : MF_UNCHECKED));
    SeitenUmbrechen();
    NeuZeichnen();
    Randziehen = 0;
}

// --- the edit over a free text ---

void TDatenWindow::TextfeldOeffnenAnPunkt(TPoint client)
{
    if (!Bearbeiten) return;
    TrefferTextblock = -1;
    BlockTreffer(client);
    // Only a free text keeps what is typed; the titles and the building-project block keep
    // the texts of the project.
    if (TrefferTextblock < 0 || !IstFreitextblock(Bloecke[static_cast<size_t>(TrefferTextblock)])) return;
    // An edit still open on another block is stored first. That overwrites AktBlock, but the new
    // target is held as an index in TrefferTextblock and survives. A click that misses the free
    // texts has returned above and leaves the open edit alone.
    if (EditFeld) {
        TextfeldUebernehmen(EditBlockNr);
        EditFeld->Destroy();
        EditFeld = nullptr;
    }
    EditBlockNr = TrefferTextblock;
    TextfeldOeffnen();
}

// Opens the edit over block EditBlockNr, which the caller has set. The project counts as changed
// from the moment of opening, before a character is typed.
void TDatenWindow::TextfeldOeffnen()
{
    if (EditBlockNr < 0 || !EditControl) return;
    VorBlockLaden(EditBlockNr);
    BlockLaden(EditBlockNr);
    // A block on another page ends the call before anything is marked as changed.
    if (AktBlock.Seite != Text->SichtbareSeite + 1) return;
    Zustand.SetGeaendert(true);
    EBAenderung();
    FBAenderung();
    FixDatenAenderung();
    EBGeaendert = FBGeaendert = FixDatenGeaendert = DateiFixDatenGeaendert = 1;
    EditControl->SchriftSetzen(TextGroessen->Fonts[TBtTextGroessen::Kommentar]);
    EditControl->SetCaption(AktBlock.Text.c_str());
    EditControl->Create();
    // Set after Create, so a change notice arriving while the control is being created meets a
    // null EditFeld in EvTextfeldGeaendert and is ignored.
    EditFeld = EditControl;
    const int zeilen = EditFeld->Zeilenanzahl();
    TextfeldPlatzieren(zeilen);
    // The line count just placed is the reference for EvTextfeldGeaendert, which acts when the
    // count differs from it.
    TextfeldZeilen = zeilen;
    const int ende = static_cast<int>(EditFeld->Text().size());
    EditFeld->SetSelection(ende, ende);
    EditFeld->SetFocus();
}

// Fits the edit window and its block to the number of lines, then lays out the sheet again so that
// the following blocks move along. Needs an open EditFeld and a valid EditBlockNr.
void TDatenWindow::TextfeldPlatzieren(int zeilen)
{
    BlockLaden(EditBlockNr);
    // One spare line is added: two lines at a line height of 14 give 42 units.
    const int hoehe = (zeilen + 1) * Text->Zeilenhoehe;
    const TPoint v = Verschiebung();
    TRect& r = AktBlock.Rechteck;
    EditFeld->MoveWindow(r.left - v.x, r.top - v.y, r.right - r.left, hoehe);
    AktBlock.Inhalt.top = r.top;
    AktBlock.Inhalt.bottom = r.top + hoehe;
    r.bottom = AktBlock.Inhalt.bottom;
    // Both heights are needed: PasstAufSeite decides on Hoehe, while BlockAbmessen derives the
    // rectangle anew from InhaltHoehe. With InhaltHoehe left old, the next layout would undo the
    // growth.
    AktBlock.Hoehe = r.bottom - r.top;
    AktBlock.InhaltHoehe = hoehe;
    // Written back before SeitenUmbrechen, because the measuring pass loads each block from the
    // array.
    Bloecke[static_cast<size_t>(EditBlockNr)] = AktBlock;
    SeitenUmbrechen();
    NeuZeichnen();
}

// Placing the edit costs a full layout pass, so typing within the same number of lines ends at the
// comparison. Block 0 is the anchor of the sheet and is excluded with the unset number -1.
void TDatenWindow::EvTextfeldGeaendert()
{
    if (!EditFeld || EditBlockNr < 1) return;
    const int zeilen = EditFeld->Zeilenanzahl();
    if (zeilen == TextfeldZeilen) return;
    TextfeldPlatzieren(zeilen);
    const int ende = static_cast<int>(EditFeld->Text().size());
    EditFeld->SetSelection(ende, ende);
    TextfeldZeilen = zeilen;
}

// Copies the typed text into the block and its store, leaving the edit open; callers destroy it
// afterwards. AktBlock and VorBlock are overwritten on the way.
void TDatenWindow::TextfeldUebernehmen(int block)
{
    if (block < 0 || !EditControl) return;
    VorBlockLaden(block);
    BlockLaden(block);
    AktBlock.Text = EditControl->Text();
    FreitextSchreiben();
    // Comes after FreitextSchreiben, which also adjusts Inhalt.bottom in AktBlock; stored earlier,
    // the array would miss that.
    Bloecke[static_cast<size_t>(block)] = AktBlock;
}

// Ends typing or a frame drag and rebuilds the sheet. Text and height must reach the store first,
// since BloeckeErfassen empties the block array and reads the free texts back through
// FreitextLesen.
void TDatenWindow::TextfeldSchliessen()
{
    if (EditFeld) {
        if (EditBlockNr >= 0) TextfeldUebernehmen(EditBlockNr);
        EditFeld->Destroy();
        EditFeld = nullptr;
        EditBlockNr = -1;
    } else if (!Randziehen && TrefferTextblock >= 0) {
        // A frame drag changed the height: it is kept with the text.
        BlockLaden(TrefferTextblock);
        // Works on AktBlock, hence the BlockLaden before it. A margin drag (Randziehen) skips this
        // branch, as it changes no text block.
        FreitextSchreiben();
    }
    BloeckeErfassen();
    SeitenUmbrechen();
    NeuZeichnen();
}

// --- the free texts in their stores ---

void TDatenWindow::FreitextLesen()
{
    // Text and height are reset before the lookup, so that nothing is carried over from the block
    // handled before if FreitextHolen sets neither.
    Blocktext.clear();
    AktBlock.InhaltHoehe = 0;
    FreitextHolen();
    AktBlock.Text = Blocktext;
    // An empty field is one line.
    if (AktBlock.InhaltHoehe <= 0) AktBlock.InhaltHoehe = Text->Zeilenhoehe > 0 ? Text->Zeilenhoehe + 6 : 20;
    AktBlock.Hoehe = AktBlock.InhaltHoehe;
}

// Writes AktBlock, so the caller must have loaded the block. Text blocks with another page
// function are left out without a message.
void TDatenWindow::FreitextSchreiben()
{
    if (!IstFreitextblock(AktBlock)) return;
    Blocktext = AktBlock.Text;
    AktBlock.Inhalt.bottom = AktBlock.Inhalt.top + AktBlock.InhaltHoehe;
    FreitextUebernehmen();
}

void TDatenWindow::FreitextZeichnen(TDC& dc)
{
    // Drawn before the test for an empty text, so that an empty field still shows its frame in
    // page-edit mode.
    FreitextrahmenZeichnen(dc, true);
    if (AktBlock.Text.empty()) return;
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Kommentar]);
    TRect r = AktBlock.Rechteck;
    r.left += 10;
    r.right -= 10;
    r.top += 5;
    r.bottom -= 5;
    // DT_NOPREFIX prints an ampersand as typed instead of underlining the character after it.
    dc.DrawText(AktBlock.Text.c_str(), -1, r, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS);
    dc.RestoreFont();
}

// --- the mouse in page-edit mode ---

void TDatenWindow::DruckbereichMarkenZeichnen(TDC& dc, bool linien)
{
    // The handles follow the printable area at each drawing. The four corners alone are filled
    // black below; the edges are grabbed along the margin lines.
    GriffeBerechnen(Druckbereich, Randgriffe);
    const TRect& d = Druckbereich;
    dc.SelectObject(*Stift[0]);
    if (linien) {
        dc.MoveTo(0, d.top);
        dc.LineTo(Text->Seitenbreite, d.top);
        dc.MoveTo(d.right, 0);
        dc.LineTo(d.right, Text->Seitenhoehe);
        dc.MoveTo(0, d.bottom);
        dc.LineTo(Text->Seitenbreite, d.bottom);
        dc.MoveTo(d.left, 0);
        dc.LineTo(d.left, Text->Seitenhoehe);
    }
    const TBrush schwarz(TColor(0, 0, 0));
    for (int i = 0; i < 4; ++i) dc.FillRect(Randgriffe[static_cast<size_t>(i)], schwarz);
    dc.RestorePen();
    // The rectangle being dragged, dotted over the page.
    if (!Ziehrechteck.IsEmpty()) dc.DrawFocusRect(Ziehrechteck);
}

void TDatenWindow::FreitextrahmenZeichnen(TDC& dc, bool zeichnen)
{
    if (!Bearbeiten || !zeichnen || Text->Drucken || AktBlock.Seite != Text->SichtbareSeite + 1) return;
    // The grab frame: the block's outline with its eight grapples, 5 units thick.
    const TRect& r = AktBlock.Rechteck;
    // The hollow brush keeps Rectangle from filling the block along with its outline.
    dc.SelectObject(*Stift[0]);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(r);
    dc.RestoreBrush();
    dc.RestorePen();
    const TBrush schwarz(TColor(0, 0, 0));
    const int s = Griffband, mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    for (const TPoint& p : {TPoint(r.left, r.top), TPoint(mx, r.top), TPoint(r.right, r.top), TPoint(r.left, my),
                            TPoint(r.right, my), TPoint(r.left, r.bottom), TPoint(mx, r.bottom), TPoint(r.right, r.bottom)}) {
        // Centres each grapple on its point, then pushes it inside the outline. At the right edge
        // 800 the start 798 becomes 795, so the square ends at 800.
        const int x = std::clamp(p.x - s / 2, r.left, r.right - s), y = std::clamp(p.y - s / 2, r.top, r.bottom - s);
        dc.FillRect(TRect(x, y, x + s, y + s), schwarz);
    }
}

// Serves hovering and dragging. Without the button it sets the cursor of the handle under the
// point; with the button down it also takes hold of that handle and moves the margins belonging to
// it. v is the offset from Verschiebung.
void TDatenWindow::DruckbereichZiehen(TPoint client, TPoint v)
{
    client.y = std::min(std::max(client.y, 0), Text->Seitenhoehe - v.y - 10);
    const TPoint p(client.x + v.x, client.y + v.y);
    GriffeBerechnen(Druckbereich, Randgriffe);
    // Once a margin is held, the handle is no longer searched for, so the drag goes on even when
    // the pointer runs ahead of the line.
    if (!Randziehen) {
        for (int i = 0; i < 8; ++i) {
            if (!Randgriffe[static_cast<size_t>(i)].Contains(p)) continue;
            DruckbereichGriff = i;
            if (Ziehen) Randziehen = 1;
            SetCursor(nullptr, Griffcursor[i]);
            Mauscursor = Griffcursor[i];
            break;
        }
    }
    if (!Randziehen || DruckbereichGriff < 0) return;
    SetCursor(nullptr, Griffcursor[DruckbereichGriff]);
    // The movement is the step since Mauspunkt, not since the press, which is why Mauspunkt is
    // moved on at the end.
    const int dx = p.x - Mauspunkt.x, dy = p.y - Mauspunkt.y;
    TRect d = Druckbereich;
    switch (DruckbereichGriff) {
    case 0: d.left += dx; d.top += dy; break;
    case 1: d.top += dy; d.right += dx; break;
    case 2: d.left += dx; d.bottom += dy; break;
    case 3: d.right += dx; d.bottom += dy; break;
    case 4: d.top += dy; break;
    case 5: d.left += dx; break;
    case 6: d.bottom += dy; break;
    case 7: d.right += dx; break;
    default: break;
    }
    const int W = Text->Seitenbreite;
    if (d.left >= W) d.left = W - v.x;
    if (d.right >= W) d.right = W - v.x;
    Druckbereich = d;
    Druckbreite = d.right - d.left;
    Druckhoehe = d.bottom - d.top;
    // Fokusrechteck is kept in client coordinates and Ziehrechteck in page coordinates, because
    // DruckbereichMarkenZeichnen draws the latter with the page origin applied.
    Fokusrechteck = Verschoben(d, TPoint(-v.x, -v.y));
    Ziehrechteck = d;
    Mauspunkt = p;
    // With the capture, moves and the release reach this window even when the pointer has left it;
    // EvLButtonUp gives it back.
    SetCapture();
    Invalidate(false);
}

// Notes which part of the frame was pressed and the starting rectangle for EvMouseMove. Runs after
// BlockTreffer and does nothing without a text hit.
void TDatenWindow::FreitextrahmenGreifen(TPoint client, TPoint v)
{
    if (TrefferTextblock < 0) return;
    const TBlock& b = Bloecke[static_cast<size_t>(TrefferTextblock)];
    if (!b.Textmarke) return;
    const TPoint p(client.x + v.x, client.y + v.y);
    RahmenMauspunkt = p;
    Fokusrechteck = Verschoben(b.Rechteck, TPoint(-v.x, -v.y));
    RahmenGriff = Rahmenposition(b.Rechteck, p);
    Mauscursor = Rahmencursor(RahmenGriff);
    SetCursor(nullptr, Mauscursor);
    SetCapture();
}

// Shifts the border line sideways by the step since Mauspunkt; its height stays. With the line at
// 300 to 306 and the pointer going from 303 to 310, the line moves to 307 to 313. Fokusrechteck
// holds the same line, 2 units narrower on each side, in client coordinates.
void TDatenWindow::SpaltenlinieZiehen(TPoint client, TPoint v)
{
    client.y = std::min(std::max(client.y, 0), Text->Seitenhoehe - v.y - 10);
    const TPoint p(client.x + v.x, client.y + v.y);
    TRect f = Verschoben(Spaltenlinie, TPoint(-v.x, -v.y));
    f.left += 2;
    f.right -= 2;
    const int dx = p.x - Mauspunkt.x;
    f.left += dx;
    f.right += dx;
    Fokusrechteck = f;
    Spaltenlinie = Verschoben(TRect(f.left - 2, f.top, f.right + 2, f.bottom), v);
    Ziehrechteck = Spaltenlinie;
    Mauspunkt = p;
    SetCapture();
    if (SpaltenZiehenAktiv == 1 && TrefferTabelle >= 0) {
        FixDatenAenderung();
        FixDatenGeaendert = DateiFixDatenGeaendert = 1;
    }
    Invalidate(false);
}

// Turns the final position of the dragged line into a column width in characters and stores it as
// a percentage of the reference width. Without a border taken at the press, SpaltenNr is -1 and
// nothing is changed.
void TDatenWindow::SpaltenbreiteUebernehmen()
{
    if (TrefferTabelle < 0 || TrefferTabelle != SpaltenBlockNr || SpaltenNr < 1) return;
    BlockLaden(TrefferTabelle);
    static constexpr int Layout[6] = {0, 4, 0, 1, 2, 3}; // by table kind
    const int art = AktBlock.Tabellenart;
    if (art < 1 || art > 5) return;
    auto& layout = Spaltenlayout[static_cast<size_t>(Layout[art])];
    const int c = SpaltenNr;
    if (c >= static_cast<int>(layout.size())) return;
    const double zeichen = Text->ScrollEinheitX > 0 ? Text->ScrollEinheitX : 5; // character width [page units]
    const double W = Druckbreite * 0.1945945945945946;                           // reference width
    // Distance of the border from the start of the columns, in page units. Printable area from 80
    // to 820: W is 144. A line at 277 gives v = 190.
    const double v = (Spaltenlinie.left + 3 - Druckbereich.left) - 10.0;
    double s = 0;
    // The columns before this one, first in characters, then in page units. With layout[1] = 12.5
    // and W = 144 that is 18 characters, or 90 units at 5 each.
    for (int i = 1; i < c; ++i) s += 0.01 * layout[static_cast<size_t>(i)] * W;
    s *= zeichen;
    // Continuing with v = 190 and s = 90, column 2 gets 100 / 5 = 20 characters, stored below as
    // 20 * 100 / 144, about 13.9 percent. A border dragged onto or past the previous one leaves 5
    // / 5 = 1 character.
    const double breite = v - s > MinSpalte ? (v - s) / zeichen : static_cast<double>(MinSpalte / static_cast<int>(zeichen));
    if (c < static_cast<int>(Spaltenbreite.size())) Spaltenbreite[static_cast<size_t>(c)] = breite;
    if (W > 0) layout[static_cast<size_t>(c)] = breite * 100 / W;
    SpaltenLayoutSpeichern();
}

void TDatenWindow::CmSpaltenbreiteStandard()
{
    // Applies when the table last hit is also the one whose border was last touched or pointed at.
    if (TrefferTabelle < 0 || TrefferTabelle != SpaltenBlockNr) return;
    BlockLaden(SpaltenBlockNr);
    SpaltenbreitenStandard();
    ProjektNeuBerechnenMelden(Zustand, 1, 0);
}

void TDatenWindow::CeSpaltenbreiteStandard(TCommandEnabler& ce) { ce.Enable(Bearbeiten != 0); }

void TDatenWindow::EvLButtonDown(UINT, const TPoint& punkt)
{
    if (!Bearbeiten) return;
    // A press on the sheet ends typing; the text stays in its block.
    if (EditFeld) {
        TextfeldUebernehmen(EditBlockNr);
        EditFeld->Destroy();
        EditFeld = nullptr;
        EditBlockNr = -1;
    }
    // The leftovers of the previous drag are cleared before the hit test; an old RahmenGriff or
    // SpaltenNr would otherwise act on the new press.
    TrefferTextblock = TrefferTabelle = DruckbereichGriff = RahmenGriff = -1;
    RahmenVeraendert = 0;
    Ziehen = true;
    const TPoint v = Verschiebung();
    const TPoint p(punkt.x + v.x, punkt.y + v.y);
    // Both reference points must stand before the drag methods run, or their first step would be a
    // jump from the last drag.
    Mauspunkt = RahmenMauspunkt = p;
    SpaltenZiehenAktiv = 0;
    SpaltenNr = -1;
    BlockTreffer(punkt);
    FreitextrahmenGreifen(punkt, v);
    if (TrefferTabelle >= 0) {
        const TBlock& b = Bloecke[static_cast<size_t>(TrefferTabelle)];
        if (b.Tabellenart >= 1 && b.Tabellenart <= 5) {
            auto& grenzen = Spaltengrenzen[static_cast<size_t>(b.Tabellenart - 1)];
            for (size_t j = 0; j < grenzen.size(); ++j) {
                TRect g = grenzen[j];
                // A border without width is an unused entry.
                if (g.left == g.right) continue;
                // The stored borders supply the horizontal position; the vertical extent comes
                // from the table block that was hit.
                g.top = b.Rechteck.top;
                g.bottom = b.Rechteck.bottom;
                if (!g.Contains(p)) continue;
                SetCursor(nullptr, IDC_SIZEWE);
                Mauscursor = IDC_SIZEWE;
                Spaltenlinie = g;
                SpaltenNr = static_cast<int>(j) + 1;
                SpaltenBlockNr = TrefferTabelle;
                SpaltenZiehenAktiv = 1;
                SpaltenlinieZiehen(punkt, v);
                break;
            }
        }
    }
    DruckbereichZiehen(punkt, v);
}

// Three states: outside page-edit mode it marks rows that can be opened, in the mode without the
// button it picks the cursor, and with the button it carries on the drag begun in EvLButtonDown.
void TDatenWindow::EvMouseMove(UINT, const TPoint& punkt)
{
    const TPoint v = Verschiebung();
    const TPoint p(punkt.x + v.x, punkt.y + v.y);
    if (!Bearbeiten) {
        // Over a row of the envelope, overview and area tables whose object opens in its editor.
        int cursor = IDC_ARROW;
        BlockTreffer(punkt);
        if (TrefferTabelle > 1) {
            const TBlock& b = Bloecke[static_cast<size_t>(TrefferTabelle)];
            const int g = b.Seitengruppe;
            if ((g == 6 || g == 7 || g == 11) && b.Tabellenart == 2) {
                // The first row that can open an object depends on the page group: 10 in group 6,
                // 3 in group 7, 0 in group 11. Row z reaches from ZeileY[z] to ZeileY[z + 1], so
                // the last row, 47, also reads entry 48.
                const int erste = g == 6 ? 10 : g == 7 ? 3 : 0;
                for (int z = erste; z < 48; ++z) {
                    const TRect zeile(20, ZeileY[static_cast<size_t>(z)], Druckbereich.right - 20, ZeileY[static_cast<size_t>(z) + 1]);
                    if (!zeile.Contains(p)) continue;
                    const TTypNummer& e = Zeilenobjekt[static_cast<size_t>(z)];
                    const int16_t art = e.Typ, nr = e.Nummer;
                    if (art > -5 && nr > -5) cursor = ZeileOeffnenCursor;
                    break;
                }
            }
        }
        // The cursor is set on a change alone. Leaving page-edit mode sets Mauscursor to 0, which
        // matches no cursor here, so the next move sets it afresh.
        if (cursor != Mauscursor) {
            if (cursor == ZeileOeffnenCursor) SetCursor(GetModule(), ZeileOeffnenCursor);
            else SetCursor(nullptr, IDC_ARROW);
            Mauscursor = cursor;
        }
        return;
    }
    if (!Ziehen) {
        // Later finds override earlier ones: a column border replaces the frame cursor, and a
        // margin handle found by DruckbereichZiehen replaces both.
        int cursor = IDC_ARROW;
        // Free-text frames: the first text block under the point.
        for (int i = 0; i < BlockEnde; ++i) {
            const TBlock& b = Bloecke[static_cast<size_t>(i)];
            if (b.Seite != Text->SichtbareSeite + 1 || !b.Textmarke || !b.Rechteck.Contains(p)) continue;
            cursor = Rahmencursor(Rahmenposition(b.Rechteck, p));
            break;
        }
        // Column borders of the tables under the point.
        bool grenze = false;
        for (int i = 0; i < BlockEnde && !grenze; ++i) {
            const TBlock& b = Bloecke[static_cast<size_t>(i)];
            if (b.Seite != Text->SichtbareSeite + 1 || b.Tabellenart < 1 || b.Tabellenart > 5 || !b.Rechteck.Contains(p))
                continue;
            auto& grenzen = Spaltengrenzen[static_cast<size_t>(b.Tabellenart - 1)];
            for (size_t j = 0; j < grenzen.size(); ++j) {
                TRect& g = grenzen[j];
                if (g.left == g.right) continue;
                g.top = b.Rechteck.top;
                g.bottom = b.Rechteck.bottom;
                if (!g.Contains(p)) continue;
                cursor = IDC_SIZEWE;
                Spaltenlinie = g;
                SpaltenNr = static_cast<int>(j) + 1;
                SpaltenBlockNr = i;
                grenze = true;
                break;
            }
        }
        SetCursor(nullptr, cursor);
        Mauscursor = cursor;
        DruckbereichZiehen(punkt, v);
        return;
    }
    if (RahmenGriff != -1 && TrefferTextblock >= 0) {
        RahmenVeraendert = 1;
        Zustand.SetGeaendert(true);
        EBAenderung();
        FBAenderung();
        FixDatenAenderung();
        EBGeaendert = FBGeaendert = FixDatenGeaendert = DateiFixDatenGeaendert = 1;
        const int dy = p.y - RahmenMauspunkt.y;
        // The top row of grips moves the top edge, the bottom row the bottom edge; the width
        // stays. One line height always remains: with the frame from 100 to 150, a line height of
        // 14 and a step of 45, the top stops at 136.
        if (RahmenGriff <= 2) Fokusrechteck.top = std::min(Fokusrechteck.top + dy, Fokusrechteck.bottom - Text->Zeilenhoehe);
        if (RahmenGriff >= 6) Fokusrechteck.bottom = std::max(Fokusrechteck.bottom + dy, Fokusrechteck.top + Text->Zeilenhoehe);
        TBlock& b = Bloecke[static_cast<size_t>(TrefferTextblock)];
        // The new rectangle goes straight into the array so that painting shows it; the following
        // blocks move when the release lays out the sheet again.
        b.Rechteck = Verschoben(Fokusrechteck, v);
        Ziehrechteck = b.Rechteck;
        RahmenMauspunkt = p;
        Invalidate(false);
    }
    if (SpaltenZiehenAktiv == 1) SpaltenlinieZiehen(punkt, v);
    DruckbereichZiehen(punkt, v);
}

// Completes whichever drag was running: frame, column border or margins. A release without a press
// in page-edit mode is ignored through Ziehen.
void TDatenWindow::EvLButtonUp(UINT, const TPoint&)
{
    if (!Ziehen) return;
    Ziehen = false;
    Ziehrechteck = TRect();
    // The frame of a text block.
    if (TrefferTextblock > 0 && RahmenVeraendert) {
        BlockLaden(TrefferTextblock);
        if (AktBlock.Textmarke) {
            // The height is what outlasts the drag: the layout puts the top back below the
            // preceding block, so a top edge pulled up by 20 makes the block 20 taller rather than
            // moving it.
            AktBlock.Inhalt.top = AktBlock.Rechteck.top;
            AktBlock.Inhalt.bottom = AktBlock.Rechteck.bottom;
            AktBlock.Hoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
            AktBlock.InhaltHoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top;
            Bloecke[static_cast<size_t>(TrefferTextblock)] = AktBlock;
            TextfeldSchliessen();
        }
    }
    RahmenVeraendert = 0;
    RahmenGriff = -1;
    // A column border.
    if (TrefferTabelle > 0 && SpaltenZiehenAktiv == 1) {
        SpaltenbreiteUebernehmen();
        ProjektNeuBerechnenMelden(Zustand, 2, 0);
    }
    // The margins: written only while the printable area lies on the page.
    if (Randziehen) {
        const TRect d = Druckbereich;
        if (d.bottom <= Text->Seitenhoehe && d.right <= Text->Seitenbreite) {
            // The reverse of DruckbereichSetzen: a bottom edge at 1200 on a page 1260 high is
            // stored as a margin of 60.
            SeitenGroessen->Oben = d.top;
            SeitenGroessen->Unten = Text->Seitenhoehe - d.bottom;
            SeitenGroessen->Links = d.left;
            SeitenGroessen->Rechts = Text->Seitenbreite - d.right;
            SeitenGroessenSpeichern(Projektblatt());
        }
        if (d.left < d.right && d.top < d.bottom) TextfeldSchliessen();
        // Cleared after TextfeldSchliessen, which reads it to tell a margin drag from a frame
        // drag.
        Randziehen = 0;
        ProjektNeuBerechnenMelden(Zustand, 2, 0);
    }
    ReleaseCapture();
    ClientDC = nullptr;
    SetCursor(nullptr, IDC_ARROW);
    Mauscursor = 0;
    Invalidate(false);
}

// The project is passed on only for a project sheet that has one; in the other cases a null
// project goes with the cleared second flag.
void TDatenWindow::SeitenGroessenSpeichern(bool insProjekt)
{
    if (insProjekt && Projekt) SeitenGroessen->WriteValues(false, true, Projekt, Zustand.DatenPfad.c_str());
    else SeitenGroessen->WriteValues(false, false, nullptr, Zustand.DatenPfad.c_str());
}
