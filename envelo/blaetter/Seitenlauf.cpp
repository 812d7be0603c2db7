// The page engine of the data-sheet window: the three passes over the builders of the sheet
// kind, the emitters, the placement and page-break rules, the dispatcher, Paint, the page
// format, the refresh after a recalculation and the free-text block.

#include "blaetter/TDatenWindow.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/RecordingBackend.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Scroller.h"
#include "owl/SystemMetrics.h"
#include "records/TEinfachBauteil.h"

#include <cstdio>
#include <cstring>

namespace {

// Page formats [page units] and lines per page.
constexpr int HochBreite = 891, HochHoehe = 1260, HochZeilen = 90;
constexpr int QuerBreite = 1260, QuerHoehe = 891, QuerZeilen = 57;
// 90 portrait lines of 14 units fill the page height of 1260 exactly.
constexpr int Anzeigezeilenhoehe = 14, Zeichenbreite = 5; // [page units], also the scroller's units

} // namespace

// --- the passes ---

void TDatenWindow::BloeckeErfassen()
{
    // Recording run: the builders append their blocks without measuring or placing them, so
    // SeitenUmbrechen has to follow before positions and pages can be used. The array itself is
    // emptied later, when SeitenVorbereiten appends block 0.
    BlockEnde = 0;
    std::unique_ptr<TDC> eigener;
    if (!ClientDC) {
        // The recording and measuring passes measure text device-independently, so a
        // recording context serves as the window's own.
        eigener = std::make_unique<TRecordingDC>(TSize(Text->Seitenbreite, Text->Seitenhoehe));
        ClientDC = eigener.get();
    }
    // Turns the emitters to appending for this run; it is cleared at the end, or the next run
    // would append instead of measuring.
    Erfassen = 1;
    BeschreibungLesen();
    TRect rect;
    SeitenZeichnen(*ClientDC, rect, 0);
    // The pointer must not outlive the recording context, which is destroyed on return.
    ClientDC = nullptr;
    Erfassen = 0;
}

// Measuring run over the recorded blocks: gives each its height, position and page. Blocks are
// found by their running number, so the builders must emit the same sequence here and in Paint as
// in the last recording; whatever adds or removes a block needs BloeckeErfassen first.
void TDatenWindow::SeitenUmbrechen()
{
    std::unique_ptr<TDC> eigener;
    if (!ClientDC) {
        eigener = std::make_unique<TRecordingDC>(TSize(Text->Seitenbreite, Text->Seitenhoehe));
        ClientDC = eigener.get();
    }
    Erfassen = 0;
    TRect rect;
    SeitenZeichnen(*ClientDC, rect, 0);
    ClientDC = nullptr;
}

// Requests a repaint and changes no layout; a changed block has to go through SeitenUmbrechen
// beforehand.
void TDatenWindow::NeuZeichnen()
{
    ++Neuzeichnungen;
    Invalidate(true);
}

void TDatenWindow::Paint(TDC& dc, bool, TRect& rect)
{
    // The scroll origin applies on the screen; a printed page starts at its own origin.
    if (!Text->Drucken) dc.SetViewportOrg(Ursprung);
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    dc.FillRect(Druckbereich, TBrush(Seitenfarbe));
    Erfassen = 0;
    // The drawing run goes through all blocks of the sheet, but the emitters draw just those on
    // the shown page. The margin marks come afterwards so that they lie on top.
    SeitenZeichnen(dc, rect, 1);
    if (Bearbeiten && !Text->Drucken) DruckbereichMarkenZeichnen(dc, true);
    dc.RestoreFont();
}

// 0 is portrait, 1 landscape; another value keeps the format and merely refreshes the printable
// area.
void TDatenWindow::SeitenformatSetzen(int querformat)
{
    if (querformat == 0) {
        Text->Seitenbreite = HochBreite;
        Text->Seitenhoehe = HochHoehe;
        Text->ZeilenProSeite = HochZeilen;
        // Centimetres per page unit on an A4 sheet: 21.0 / 891 and 29.7 / 1260 both come to about
        // 0.0236, so lengths are nearly equal in both directions.
        ZentimeterProEinheitX = 21.0 / HochBreite;
        ZentimeterProEinheitY = 29.7 / HochHoehe;
    } else if (querformat == 1) {
        Text->Seitenbreite = QuerBreite;
        Text->Seitenhoehe = QuerHoehe;
        Text->ZeilenProSeite = QuerZeilen;
        ZentimeterProEinheitX = 29.7 / QuerBreite;
        ZentimeterProEinheitY = 21.0 / QuerHoehe;
    }
    // Has to come last, because the right and bottom edges are counted back from the page size.
    DruckbereichSetzen();
}

// The margins are distances from the page edges. A width of 891 with 80 on the left and 71 on the
// right gives an area from 80 to 820, so Druckbreite is 740. SeitenVorbereiten calls this in every
// run, so a margin lasts once it is in SeitenGroessen.
void TDatenWindow::DruckbereichSetzen()
{
    Druckbereich.left = SeitenGroessen->Links;
    Druckbereich.top = SeitenGroessen->Oben;
    Druckbereich.right = Text->Seitenbreite - SeitenGroessen->Rechts;
    Druckbereich.bottom = Text->Seitenhoehe - SeitenGroessen->Unten;
    Druckbreite = Druckbereich.right - Druckbereich.left;
    Druckhoehe = Druckbereich.bottom - Druckbereich.top;
}

LRESULT TDatenWindow::EvProjektGeaendert(WPARAM art, LPARAM)
{
    // Renews the graphic data only when the graphic is switched on and marked as changed. The mark
    // is cleared first, so one change causes one renewal.
    const auto grafik = [this] {
        if (Schichtgrafik && BauteilGrafikGeaendert) {
            BauteilGrafikGeaendert = 0;
            BauteilGrafikdatenErneuern();
        }
    };
    // Kind 0 renews the graphic data alone, 1 renews them and lays out the sheet, 2 lays out the
    // sheet alone. Other kinds are ignored.
    if (art != 0 && art != 1 && art != 2) return 0;
    if (art == 0 || art == 1) grafik();
    if (art == 0) return 0;
    // The stores follow the variant the sheet now shows.
    if (ImProjektGezaehlt && Projekt) ProjektBlattdaten().VarianteFolgen(*Projekt, Schluessel());
    // Recording comes after the change of variant because it reads the free texts from the stores.
    BloeckeErfassen();
    SeitenUmbrechen();
    NeuZeichnen();
    return 0;
}

// --- start of a run ---

void TDatenWindow::SeitenVorbereiten(TDC& dc, int zeichnen)
{
    // 1. The settings as they now stand.
    EinstellungenLesen();
    // 2. The first page number, from the page group of block 1.
    if (zeichnen) {
        // Drawing runs only. The number starts at 1 and is replaced when the page group of the
        // first real block is allowed and has an entry: on project sheets groups 0 to 14 without
        // 11, on others 4 and 5. BlockLaden overwrites AktBlock, whose number is set again at the
        // end.
        ErsteSeitennummer = 1;
        BlockLaden(1);
        const int g = AktBlock.Seitengruppe;
        if (TBlattspeicher* fix = Fixdaten()) {
            const bool erlaubt = Projektblatt() ? (g >= 0 && g <= 14 && g != 11) : (g == 4 || g == 5);
            if (erlaubt)
                if (const int32_t* s = fix->Startseite(g)) ErsteSeitennummer = *s;
        }
    }
    // 3. Header and footer texts.
    KopfFusszeilenKontextSetzen();
    KopfFusszeilenTexteSetzen(!Projektblatt());
    // 4. Colours and the cross-section switch.
    Deckblattfarbe = UnterlegungsGroessen->Farben[0];
    Zellenfarbe = UnterlegungsGroessen->Farben[2];
    Blockfarbe = UnterlegungsGroessen->Farben[3];
    Schichtgrafik = SeitenGroessen->Schichtgrafik;
    // 5. The printable area.
    DruckbereichSetzen();
    // 6.
    AktBlock.Nummer = 0;
    // A page break requested at the end of the last run must not push the first block of this one
    // to a new page.
    NeueSeiteErzwungen = 0;
    // 7. The context and the scroller.
    if (!Erfassen) {
        dc.SetBkMode(TRANSPARENT);
        // Set while measuring and drawing, not while recording; a first recording may therefore
        // still find a line height of 0.
        Text->Zeilenhoehe = Anzeigezeilenhoehe;
        Text->ScrollEinheitX = Zeichenbreite;
        const TRect client = GetClientRect();
        Text->ZeilenProFenster = client.Height() / Anzeigezeilenhoehe;
        if (zeichnen) {
            if (TScroller* s = GetScroller()) {
                s->SetUnits(Zeichenbreite, Anzeigezeilenhoehe);
                // The vertical range is in lines: three portrait pages make 270. The page count is
                // the result of the preceding run, which is why the range is set when drawing,
                // after the sheet has been measured.
                s->SetRange(GetSystemMetrics(SM_CXSCREEN) < 800 ? 150 : 100,
                            static_cast<long>(Text->ZeilenProSeite) * Text->Seitenanzahl);
            }
        }
        Druckbreite = Druckbereich.right - Druckbereich.left;
        Druckhoehe = Druckbereich.bottom - Druckbereich.top;
    }
    // 8. Block 0, the anchor at the top of the printable area.
    if (Erfassen) BlockAnhaengen(0);
    // 9.
    AktBlock.Nummer = 1;
}

// --- placement ---

bool TDatenWindow::PasstAufSeite()
{
    // Keeps 20 units free below the preceding block and 40 above the lower margin. With the margin
    // at 1200 and the preceding block ending at 900, 1160 - 920 = 240: a block of 240 still fits,
    // one of 241 does not. Hoehe must have been determined before.
    return (Druckbereich.bottom - 40) - (VorBlock.Rechteck.bottom + 20) >= AktBlock.Hoehe;
}

// Requests a new page for the next block; BlockPlatzieren carries it out. The page comes from
// VorBlock, which stays unchanged, so a second request before the same block does not skip a page.
void TDatenWindow::NeueSeite()
{
    NeueSeiteErzwungen = 1;
    AktBlock.Seite = VorBlock.Seite + 1;
    const int p = VorBlock.Seite;
    const int q = p + 1;
    if (p == 1) Seiten[1] = {0, 0};
    Seiten[p].LetzterBlock = VorBlock.Nummer;
    // The end of the new page is not known yet, so Blockanzahl stands in until the next break
    // corrects it.
    Seiten[q] = {AktBlock.Nummer, Blockanzahl};
}

// Stores a copy of AktBlock under n; later changes to AktBlock do not reach the array. Number 0 is
// special: it empties the array and builds the anchor, leaving AktBlock alone.
void TDatenWindow::BlockAnhaengen(int n)
{
    if (n == 0) {
        // Block 0 anchors the sheet at the top of the printable area; the array starts over.
        Bloecke.Leeren();
        TBlock anker;
        anker.Nummer = 0;
        anker.Seitengruppe = Seitengruppe;
        anker.Rechteck = TRect(Druckbereich.left + anker.EinzugX, Druckbereich.top, Druckbereich.right - anker.EinzugX,
                               Druckbereich.top + 5);
        anker.Inhalt = anker.Rechteck;
        anker.Breite = anker.InhaltBreite = anker.Rechteck.right - anker.Rechteck.left;
        anker.Hoehe = anker.InhaltHoehe = 5;
        Bloecke[0] = anker;
        // The anchor is also the predecessor of block 1, from which that block takes its page.
        VorBlock = anker;
        return;
    }
    TBlock b = AktBlock;
    b.Nummer = n;
    Bloecke[n] = b;
}

// Sets top, left and page of AktBlock from VorBlock, so the predecessor must already be placed and
// loaded.
void TDatenWindow::BlockPlatzieren()
{
    // With a placement other than 0 the logo takes room at the top of each page, with 0 just above
    // block 1.
    const bool logo = LogoGroessen->LogoInclude && (LogoGroessen->Plazierung != 0 || AktBlock.Nummer == 1);
    // Distance of a page's first block from the upper margin: a spacing of 10 and a logo 60 high
    // give 10 + 60 + 40 = 110.
    const int versatz = AktBlock.AbstandY + (logo ? LogoHoehe : 0) + 40;
    if (NeueSeiteErzwungen == 1) {
        AktBlock.Rechteck.top = Druckbereich.top + versatz;
        AktBlock.Seite = VorBlock.Seite + 1;
        // The request holds for one block. Left set, it would put each following block on a page
        // of its own.
        NeueSeiteErzwungen = 0;
    } else if (AktBlock.Nummer == 1) {
        AktBlock.Rechteck.top = Druckbereich.top + versatz;
        AktBlock.Seite = VorBlock.Seite;
    } else {
        // On a running page only the spacing counts; the logo and the 40 units belong to the first
        // block of a page.
        AktBlock.Rechteck.top = VorBlock.Rechteck.bottom + AktBlock.AbstandY;
        AktBlock.Seite = VorBlock.Seite;
    }
    AktBlock.Rechteck.left = Druckbereich.left + AktBlock.EinzugX;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    AktBlock.Inhalt.top = AktBlock.Rechteck.top;
}

// A block is measured as wide as it will be drawn: what was recorded carries the width of
// whatever block was current then (none on a sheet's first layout).
void TDatenWindow::BlockBreiteSetzen()
{
    AktBlock.Rechteck.left = AktBlock.Inhalt.left = Druckbereich.left + AktBlock.EinzugX;
    AktBlock.Rechteck.right = AktBlock.Inhalt.right = Druckbereich.right - AktBlock.EinzugX;
}

// The content height is the leading value and the outer rectangle follows it, so the page function
// must have set InhaltHoehe. The indent applies on both sides: an area from 80 to 820 with an
// indent of 20 gives 100 to 800, a width of 700. Needs the top from BlockPlatzieren.
void TDatenWindow::BlockAbmessen()
{
    AktBlock.Inhalt.bottom = AktBlock.Inhalt.top + AktBlock.InhaltHoehe;
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    AktBlock.Inhalt.right = Druckbereich.right - AktBlock.EinzugX;
    AktBlock.Rechteck.right = AktBlock.Inhalt.right;
    AktBlock.Hoehe = AktBlock.InhaltHoehe;
    AktBlock.Breite = AktBlock.Rechteck.right - AktBlock.Rechteck.left;
    AktBlock.InhaltBreite = AktBlock.Breite;
}

// Closes the measuring of a block: place, measure, mark, store. The order matters, as the bottom
// edge is counted from the top just placed. The stored rectangle is what the next block lines up
// with and what the mouse is tested against.
void TDatenWindow::BlockSpeichern(int n, int textmarke, int tabellenart)
{
    BlockPlatzieren();
    BlockAbmessen();
    AktBlock.Textmarke = textmarke;
    AktBlock.Tabellenart = tabellenart;
    AktBlock.Seitengruppe = Seitengruppe;
    AktBlock.Nummer = n;
    Bloecke[n] = AktBlock;
}

// AktBlock is a working copy: a change counts for later runs once it has been written back to the
// array. Unsaved values of the previous block are lost here.
void TDatenWindow::BlockLaden(int n)
{
    AktBlock = Bloecke[n];
    AktBlock.Nummer = n;
}

// Block 0 has no predecessor and serves as its own.
void TDatenWindow::VorBlockLaden(int n)
{
    VorBlock = Bloecke[n > 0 ? n - 1 : 0];
}

// --- emitters ---
//
// Every emitter: recording appends the block; measuring lets the page function measure it,
// applies the page rule and stores it; drawing draws the page elements and, on the shown
// page, the block. The counter rises in every pass.

namespace {

// The shown page holds the current block.
bool AufGezeigterSeite(const TDatenWindow& w) { return w.AktBlock.Seite == w.Text->SichtbareSeite + 1; }

} // namespace

// The body shared by the emitters. It uses dc, zeichnen and art of the calling function and
// declares n, so it fits once per function. aufruf0 precedes seitenregel because PasstAufSeite
// needs the measured height, and extras precede BlockSpeichern so that their values are stored
// with the block. n is kept apart because the page function works on AktBlock. Arguments
// containing commas must stand in parentheses, or the preprocessor splits them.
#define BLATT_EMITTER(seitenregel, extras, status, aufruf0, aufruf1)                                                 \
    const int n = AktBlock.Nummer;                                                                                   \
    if (Erfassen) {                                                                                                  \
        AktBlock.Seitengruppe = Seitengruppe;                                                                        \
        BlockAnhaengen(n);                                                                                           \
    } else if (!zeichnen) {                                                                                          \
        VorBlockLaden(n);                                                                                            \
        BlockLaden(n);                                                                                               \
        BlockBreiteSetzen();                                                                                         \
        aufruf0;                                                                                                     \
        seitenregel;                                                                                                 \
        extras;                                                                                                      \
        BlockSpeichern(n, 0, art);                                                                                   \
    } else {                                                                                                         \
        VorBlockLaden(n);                                                                                            \
        BlockLaden(n);                                                                                               \
        SeitenelementeZeichnen(dc);                                                                                  \
        if (AufGezeigterSeite(*this)) {                                                                              \
            status;                                                                                                  \
            aufruf1;                                                                                                 \
        }                                                                                                            \
    }                                                                                                                \
    AktBlock.Nummer = n + 1

// Breaks by height: a block that no longer fits goes to the next page as a whole.
#define BLATT_PASST                                                                                                  \
    if (!PasstAufSeite()) NeueSeite()
// Breaks by count: index 0 continues on the current page, each later index begins a new one
// whatever room is left.
#define BLATT_INDEX                                                                                                  \
    if (seitenIndex > 0) NeueSeite()

// For page functions without parameters. While measuring, the block first takes the page of its
// predecessor, and NeueSeite raises it by one if needed. Each block emitted here also sets the
// entry of page 1 to end at its own number.
void TDatenWindow::SeiteAusgeben(TDC& dc, int art, int zeichnen, TSeite seite)
{
    const auto vomVorgaenger = [this] {
        AktBlock.Seite = VorBlock.Seite;
    };
    BLATT_EMITTER(BLATT_PASST, Seiten[1] = (TBlockSeiteStruct{1, n}), (void)0,
                  (vomVorgaenger(), (this->*seite)(dc, 0)), (this->*seite)(dc, 1));
}

// Passes five values through to the page function. They are not stored in the block, so the
// builder must supply the same ones when measuring and when drawing.
void TDatenWindow::SeiteAusgebenMitParametern(TDC& dc, int a, int b, int c, int d, int e, int seitenIndex, int art,
                                              int zeichnen, TSeiteFuenf seite)
{
    BLATT_EMITTER(BLATT_INDEX, (void)0, (void)0,
                  (AktBlock.Seite = VorBlock.Seite, (this->*seite)(dc, a, b, c, d, e, 0)),
                  (this->*seite)(dc, a, b, c, d, e, 1));
}

// As with five values, but for page functions that take seven; the break again follows
// seitenIndex.
void TDatenWindow::SeiteAusgebenSiebenWerte(TDC& dc, int a, int b, int c, int d, int e, int f, int g, int seitenIndex,
                                            int art, int zeichnen, TSeiteSieben seite)
{
    BLATT_EMITTER(BLATT_INDEX, (void)0, (void)0,
                  (AktBlock.Seite = VorBlock.Seite, (this->*seite)(dc, a, b, c, d, e, f, g, 0)),
                  (this->*seite)(dc, a, b, c, d, e, f, g, 1));
}

// For a table spread over several pages: the builder hands over the number of rows and the first
// row of each part, and each part after the first starts a page.
void TDatenWindow::TabellenseiteAusgeben(TDC& dc, int zeilen, int ersteZeile, int seitenIndex, int art, int zeichnen,
                                         TTabellenseite seite)
{
    BLATT_EMITTER(BLATT_INDEX, (void)0, (void)0, (this->*seite)(dc, zeilen, ersteZeile, 0),
                  (this->*seite)(dc, zeilen, ersteZeile, 1));
}

// Stores the component and its part with the block during measuring, so that BlockLaden brings
// them back later. Missing objects are kept as number -1. The status bar names the component only
// when its block is on the shown page.
void TDatenWindow::BauteilseiteAusgeben(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int index, int anzahl,
                                        int art, int zeichnen, TBauteilseite seite)
{
    BLATT_EMITTER(BLATT_PASST,
                  (AktBlock.Bauteil = bauteil, AktBlock.Teil = teil, AktBlock.ObjektNr = bauteil ? bauteil->Nummer : -1,
                   AktBlock.TeilNr = teil ? teil->Nummer : -1),
                  (StatusBauteilnummer(index, anzahl), StatusBauteilname(bauteil)), (this->*seite)(dc, teil, 0),
                  (this->*seite)(dc, teil, 1));
}

// Differs from BauteilseiteAusgeben in that the page function also receives the component itself.
void TDatenWindow::BauteilFensterseiteAusgeben(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int index,
                                               int anzahl, int art, int zeichnen, TBauteilFensterseite seite)
{
    BLATT_EMITTER(BLATT_PASST,
                  (AktBlock.Bauteil = bauteil, AktBlock.Teil = teil, AktBlock.ObjektNr = bauteil ? bauteil->Nummer : -1,
                   AktBlock.TeilNr = teil ? teil->Nummer : -1),
                  (StatusBauteilnummer(index, anzahl), StatusBauteilname(bauteil)), (this->*seite)(dc, bauteil, teil, 0),
                  (this->*seite)(dc, bauteil, teil, 1));
}

void TDatenWindow::ObjektseiteAusgeben(TDC& dc, TRFenster* fenster, void* zweites, int art, int zeichnen,
                                       TObjektseite seite)
{
    // Sheets of windows outside the project have no such pages, and count no block.
    if (FensterOhneProjekt || FensterDateiBlatt) return;
    // Since the return above leaves the block counter alone, its condition must give the same
    // answer in all runs of a sheet; otherwise the later blocks would be looked up under shifted
    // numbers.
    BLATT_EMITTER(BLATT_PASST, (AktBlock.Fenster = fenster, AktBlock.ObjektNr = fenster ? fenster->Nummer : -1),
                  (void)0, (AktBlock.Seite = VorBlock.Seite, (this->*seite)(dc, fenster, zweites, 0)),
                  (this->*seite)(dc, fenster, zweites, 1));
}

// Compares two components, but the block remembers the first pair alone; the second reaches the
// page function as an argument and must be supplied again in each run.
void TDatenWindow::VergleichsseiteAusgeben(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* teil1, TRBauteil* bauteil2,
                                           TEinfachBauteil* teil2, int index, int anzahl, int art, int zeichnen,
                                           TVergleichsseite seite)
{
    // Set in every run and before the page function is called, whether or not the block is on the
    // shown page.
    Bauteil = bauteil1;
    BLATT_EMITTER(BLATT_PASST,
                  (AktBlock.Bauteil = bauteil1, AktBlock.Teil = teil1,
                   AktBlock.ObjektNr = bauteil1 ? bauteil1->Nummer : -1, AktBlock.TeilNr = teil1 ? teil1->Nummer : -1,
                   Seiten[1] = TBlockSeiteStruct{1, n}),
                  (StatusBauteilnummer(index, anzahl), StatusBauteilname(bauteil1)),
                  (this->*seite)(dc, bauteil1, teil1, bauteil2, teil2, 0),
                  (this->*seite)(dc, bauteil1, teil1, bauteil2, teil2, 1));
}

void TDatenWindow::RaumseiteAusgeben(TDC& dc, TSWRaum* raum, int zeichnen, TRaumseite seite)
{
    // The macro expects the name art; a room page is stored with table kind 0, so BlockTreffer
    // does not count it as a table.
    const int art = 0;
    BLATT_EMITTER(BLATT_PASST, (void)0, (void)0, (this->*seite)(dc, raum, 0), (this->*seite)(dc, raum, 1));
}

#undef BLATT_EMITTER
#undef BLATT_PASST
#undef BLATT_INDEX

// Emits a free-text block without a page function: the height comes from FreitextLesen while
// recording or from the edit while typing. objektNr and teilNr are used in page groups 4 and 5 and
// replaced by -1 elsewhere.
void TDatenWindow::FreitextblockAusgeben(TDC& dc, int zeichnen, int objektNr, int teilNr)
{
    // Returning here counts no block. Switching the input fields on or off therefore shifts all
    // later numbers and calls for a new recording run.
    if (!Projektblatt() || SeitenGroessen->Eingabefelder != 1) return;
    const int n = AktBlock.Nummer;
    if (Erfassen) {
        AktBlock.Seitengruppe = Seitengruppe;
        BlockAnhaengen(n);
        // Numbers the free texts within a page group. The copy for restoring is taken after this
        // step, so the count carries on to the next field, until the dispatcher starts it again at
        // 0.
        ++AktBlock.Textfeld;
        // The free text is kept under the component or window of its pages.
        const TBlock vorher = AktBlock;
        const bool bauteilgruppe = Seitengruppe == 4 || Seitengruppe == 5;
        AktBlock.ObjektNr = bauteilgruppe ? objektNr : -1;
        AktBlock.TeilNr = bauteilgruppe ? teilNr : -1;
        AktBlock.Seitenfunktion = "Freitext";
        AktBlock.Textmarke = 1;
        // Object, part and page function are set before this call, so the lookup runs with the
        // identity of this block and not with that of the one before.
        FreitextLesen();
        // The measuring pass places the block.
        Bloecke[n] = AktBlock;
        Bloecke[n].Nummer = n;
        // The blocks recorded after it take nothing of its own.
        AktBlock.Text = vorher.Text;
        AktBlock.Seitenfunktion = vorher.Seitenfunktion;
        AktBlock.ObjektNr = vorher.ObjektNr;
        AktBlock.TeilNr = vorher.TeilNr;
        AktBlock.Textmarke = vorher.Textmarke;
    } else if (!zeichnen) {
        VorBlockLaden(n);
        BlockLaden(n);
        // No page function measures here, so the test uses the height already stored with the
        // block. A longer text can thus move the whole field to the next page.
        if (!PasstAufSeite()) NeueSeite();
        AktBlock.Seitengruppe = Seitengruppe;
        const bool bauteilgruppe = Seitengruppe == 4 || Seitengruppe == 5;
        AktBlock.ObjektNr = bauteilgruppe ? objektNr : -1;
        AktBlock.TeilNr = bauteilgruppe ? teilNr : -1;
        // Text mark 1 with table kind 0 is what lets BlockTreffer report the field as a text
        // block.
        BlockSpeichern(n, 1, 0);
    } else {
        VorBlockLaden(n);
        BlockLaden(n);
        SeitenelementeZeichnen(dc);
        if (AufGezeigterSeite(*this)) FreitextZeichnen(dc);
    }
    AktBlock.Nummer = n + 1;
}

// --- page elements ---

// --- the dispatcher ---

void TDatenWindow::SeitenZeichnen(TDC& dc, TRect& rect, int zeichnen)
{
    // One run over the sheet, shared by recording, measuring and drawing: Erfassen and zeichnen
    // decide what the emitters do, Art which builders are called. The sequence of blocks must not
    // depend on zeichnen.
    ++Laeufe;
    SeitenVorbereiten(dc, zeichnen);
    // Status bar.
    if (Projektblatt() && Projekt && Projekt->AktVariante && IstAktiv() && !Text->Drucken) {
        const TProjekt& v = *Projekt->AktVariante;
        // strnlen stops at the end of the field, so a name that fills it without a terminating
        // zero is not read beyond it.
        Zustand.DateiFeld(std::string(v.Name, strnlen(v.Name, sizeof v.Name)));
        Zustand.GeaendertFeld(::Text(Zustand.ProjektGeaendert() ? IDS_GEAENDERT : IDS_NICHT_GEAENDERT));
        Zustand.VarianteFeld("Seite 1          1 / " + std::to_string(Text->Seitenanzahl));
    }
    InhaltAnzahl = 0;

    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // These three switches decide whether whole sections appear. Without a project or a current
    // variant all of them are false. A change between two runs alters the block sequence, so it
    // needs a new recording.
    const bool volumen = v && v->V_e > 0;
    const bool luft = v && v->V > 0 && v->V_LuftEingegeben == 1;
    const bool flaechen = v && v->Fensterflaeche + v->Bauteilflaeche > 0;
    const bool ersteSeite = zeichnen && Text->SichtbareSeite == 0;
    const auto rahmen = [&] {
        // The page frame is drawn here for the first page alone.
        if (ersteSeite) SeitenrahmenZeichnen(dc, 1);
    };
    // Sets the page group that the emitters write into their blocks. With textfeld the numbering
    // of the free texts starts again; without it a section goes on counting, as the air volume
    // does after the building volume, both in group 10.
    const auto gruppe = [this](int g, bool textfeld) {
        Seitengruppe = g;
        if (textfeld) AktBlock.Textfeld = 0;
    };

    // Art and Seitengruppe are separate numberings: Art 11 uses group 12, Art 18 group 17 and Art
    // 20 group 19. Code that looks at a block has to go by the group.
    switch (Art) {
    case 0:
    case 4:
    case 21:
        // Sheets of a component file or window file have no cover page and start with the
        // component pages.
        if (!BauteilDateiBlatt && !FensterDateiBlatt) {
            gruppe(0, true);
            NachweisSeitenliste(dc, Deckblattfarbe, zeichnen);
        }
        // Art 0 is the full report: between the cover and the components it adds the project pages
        // and those of volume, air volume and areas for which the variant has values, each section
        // on a new page.
        if (Art == 0) {
            NeueSeite();
            gruppe(1, true);
            SeitenlisteProjekt(dc, zeichnen);
            if (volumen) {
                NeueSeite();
                gruppe(10, true);
                SeitenlisteGebaeudevolumen(dc, zeichnen);
            }
            if (luft) {
                NeueSeite();
                gruppe(10, false);
                SeitenlisteLuftvolumen(dc, zeichnen);
            }
            if (flaechen) {
                NeueSeite();
                gruppe(11, false);
                SeitenlisteFlaechenberechnung(dc, zeichnen);
            }
        }
        if (AnzahlBauteile > 0 || AnzahlFenster > 0) {
            NeueSeite();
            SeitenlisteBauteileFenster(dc, nullptr, rect, zeichnen);
        }
        break;
    case 1:
        rahmen();
        gruppe(1, true);
        SeitenlisteProjekt(dc, zeichnen);
        break;
    case 5:
    case 9:
    case 10:
        // Unlike the other kinds, which frame the first page only, these call for the frame at
        // each drawing, whichever page is shown.
        if (zeichnen) SeitenrahmenZeichnen(dc, 1);
        SeitenlisteBauteileFenster(dc, nullptr, rect, zeichnen);
        break;
    case 6:
        rahmen();
        gruppe(6, true);
        SeitenlisteHuellflaechen(dc, zeichnen);
        break;
    case 7:
        rahmen();
        gruppe(7, true);
        SeitenlisteBauteiluebersicht(dc, zeichnen);
        break;
    case 8:
        if (volumen) {
            rahmen();
            gruppe(10, true);
            SeitenlisteGebaeudevolumen(dc, zeichnen);
        }
        if (luft) {
            NeueSeite();
            gruppe(10, false);
            SeitenlisteLuftvolumen(dc, zeichnen);
        }
        if (flaechen) {
            NeueSeite();
            gruppe(11, false);
            SeitenlisteFlaechenberechnung(dc, zeichnen);
        }
        break;
    case 3:
        rahmen();
        gruppe(3, true);
        SeitenlisteMassen(dc, zeichnen);
        break;
    case 15:
        rahmen();
        gruppe(15, true);
        SeitenlisteAnlagenbewertung(dc, zeichnen);
        break;
    case 16:
        rahmen();
        gruppe(16, true);
        SeitenlisteEnergiebedarfsausweis(dc, zeichnen);
        break;
    case 20:
        rahmen();
        gruppe(19, true);
        SeitenlisteEnergiepass(dc, zeichnen);
        break;
    case 19:
        rahmen();
        gruppe(18, true);
        SeitenlisteKfWCO2(dc, zeichnen);
        break;
    case 17:
        rahmen();
        gruppe(17, true);
        SeitenlisteSommerschutz(dc, zeichnen);
        break;
    case 18:
        rahmen();
        gruppe(17, true);
        SeitenlisteSommerschutzA1(dc, zeichnen);
        break;
    case 2:
        rahmen();
        gruppe(2, true);
        break;
    case 11:
        rahmen();
        gruppe(12, true);
        SeitenlistePeriodisch(dc, zeichnen);
        break;
    case 12:
    case 13:
        rahmen();
        gruppe(13, true);
        SeitenlisteTemperaturverlauf(dc, zeichnen);
        break;
    case 14:
        rahmen();
        gruppe(14, true);
        SeitenlisteGlaserVergleich(dc, zeichnen);
        break;
    default: break;
    }

    // End of the run.
    Blockanzahl = AktBlock.Nummer;
    // Upper bound, itself excluded, of the block loops in BlockTreffer and EvMouseMove.
    BlockEnde = Blockanzahl + 1;
    // The page of the last block is the page count, as pages rise from block to block. A sheet
    // without content still counts as one page. The value of the measuring run replaces the one
    // left by recording.
    Text->Seitenanzahl = std::max(1, AktBlock.Seite);
    AktBlock.Rechteck.bottom = Druckbereich.top + 40;
}
