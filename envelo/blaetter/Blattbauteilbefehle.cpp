// What a data sheet does to the components and windows its pages show: the graphic switches
// of the component pages, turning and reversing a cross-section, and the editors opened from
// the shown page or from a row of the envelope, overview and area tables.

#include "blaetter/TDatenWindow.h"

#include "blaetter/BlattIds.h"

#include "bauteil/TBauteilDialog.h"
#include "fenster/TFensterWindow.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "model/TBauteilDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

// A column border is being dragged since the last press (Seitenbearbeitung.cpp).
extern int SpaltenZiehenAktiv;

namespace {

constexpr int Herstellerquelle = 1; // the makers' library: its records are not changed from a sheet

// The drawing orientation of a component type: 0 as built, 1 layers reversed, 2 turned by
// 90 degrees, 3 both. It is stored with the type.
int16_t& Grafiklage(TRBauteil& b) { return b.Zusatzwert6; }

} // namespace

// Unpacks the component's stored code into two flags of the current block: bit 0 means reversed,
// bit 1 turned. Code 3 sets both, code 2 only Gedreht, and a block without a component gets 0 for
// both. Lage packs the flags with the same weights, so the two must change together.
void TDatenWindow::GrafiklageLesen()
{
    const int code = AktBlock.Bauteil ? Grafiklage(*AktBlock.Bauteil) : 0;
    AktBlock.Umgekehrt = code & 1;
    AktBlock.Gedreht = (code & 2) ? 1 : 0;
}

// --- the graphic switches ---

void TDatenWindow::CmSchichtgrafik()
{
    Schichtgrafik = Schichtgrafik ? 0 : 1;
    TBtSeitenGroessen& s = *SeitenGroessen;
    // The main switch overwrites both detail graphics, so their single settings are lost: with
    // Glaser off and temperature on, switching the layers off and on again leaves both on.
    s.Schichtgrafik = s.Glasergrafik = s.Temperaturgrafik = Schichtgrafik;
    // The formulas are only cleared here; switching the graphics on again does not bring them
    // back.
    if (!Schichtgrafik) s.Glaserformeln = 0;
    for (UINT id : {CM_BLATT_BAUTEILGRAFIK, CM_BLATT_GLASERGRAFIK, CM_BLATT_TEMPERATURGRAFIK})
        Kontextmenue->CheckMenuItem(id, MF_BYCOMMAND | (Schichtgrafik ? MF_CHECKED : MF_UNCHECKED));
    SeitenGroessenSpeichern(!BauteilOhneProjekt && !BauteilDateiBlatt);
    ProjektNeuBerechnenMelden(Zustand, 2, 0);
}

// Toggles the Glaser graphic alone and leaves Schichtgrafik as it is. Switching it off also clears
// the formulas, which CmTemperaturgrafik does not touch.
void TDatenWindow::CmGlasergrafik()
{
    TBtSeitenGroessen& s = *SeitenGroessen;
    s.Glasergrafik = s.Glasergrafik ? 0 : 1;
    if (!s.Glasergrafik) s.Glaserformeln = 0;
    Kontextmenue->CheckMenuItem(CM_BLATT_GLASERGRAFIK, MF_BYCOMMAND | (s.Glasergrafik ? MF_CHECKED : MF_UNCHECKED));
    SeitenGroessenSpeichern(!BauteilOhneProjekt && !BauteilDateiBlatt);
    ProjektNeuBerechnenMelden(Zustand, 1, 0);
}

void TDatenWindow::CmTemperaturgrafik()
{
    TBtSeitenGroessen& s = *SeitenGroessen;
    s.Temperaturgrafik = s.Temperaturgrafik ? 0 : 1;
    Kontextmenue->CheckMenuItem(CM_BLATT_TEMPERATURGRAFIK,
                                MF_BYCOMMAND | (s.Temperaturgrafik ? MF_CHECKED : MF_UNCHECKED));
    SeitenGroessenSpeichern(!BauteilOhneProjekt && !BauteilDateiBlatt);
    ProjektNeuBerechnenMelden(Zustand, 1, 0);
}

namespace {

// The last block of the shown page decides: a block of a component's pages with its component.
bool LetzterBlockMitBauteil(TDatenWindow& w, bool ohneHersteller)
{
    // SichtbareSeite counts from 0 while the blocks' Seite counts from 1; the block list itself is
    // used from index 1.
    const int seite = w.Text->SichtbareSeite + 1;
    const TBlock* letzter = nullptr;
    for (int i = 1; i < w.Blockanzahl; ++i)
        if (w.Bloecke[static_cast<size_t>(i)].Seite == seite) letzter = &w.Bloecke[static_cast<size_t>(i)];
    // A page that ends with a block of another group answers false, even if a component block
    // stands above it. A page without blocks does too.
    if (!letzter || letzter->Seitengruppe != 4 || !letzter->Bauteil) return false;
    return !ohneHersteller || letzter->Bauteil->Schluessel.Datenbank != Herstellerquelle;
}

} // namespace

void TDatenWindow::CeSchichtgrafik(TCommandEnabler& ce) { ce.Enable(LetzterBlockMitBauteil(*this, false)); }

void TDatenWindow::CeGlasergrafik(TCommandEnabler& ce)
{
    // The detail graphic can be switched only while the layer graphic is on.
    ce.Enable(LetzterBlockMitBauteil(*this, false) && SeitenGroessen->Schichtgrafik != 0);
}

void TDatenWindow::CeGrafikDrehen(TCommandEnabler& ce) { ce.Enable(LetzterBlockMitBauteil(*this, true)); }

// --- turning and reversing ---

namespace {

// Flips one flag of every project-side component block on the shown page, stores the new code with
// the component and lays the sheet out again. Turning and reversing are independent, and doing the
// same one twice restores the earlier state.
void Lage(TDatenWindow& w, TProgrammZustand& zustand, bool drehen)
{
    const int seite = w.Text->SichtbareSeite + 1;
    for (int i = 1; i < w.Blockanzahl; ++i) {
        TBlock& b = w.Bloecke[static_cast<size_t>(i)];
        // Stopping here relies on the blocks being ordered by page.
        if (b.Seite > seite) break;
        if (b.Seite != seite || !b.Bauteil || b.TeilNr < 0) continue;
        // The makers' records stay as they are shipped.
        if (b.Bauteil->Schluessel.Datenbank == Herstellerquelle) continue;
        // Marked inside the loop, after the filters, so a page with nothing to flip leaves the
        // project's changed state alone.
        zustand.SetGeaendert(true);
        w.EBAenderung();
        if (drehen) b.Gedreht = b.Gedreht ? 0 : 1;
        else b.Umgekehrt = b.Umgekehrt ? 0 : 1;
        // Inverse of GrafiklageLesen: a turned block (1, 0) that is now reversed gives 2 * 1 + 1 =
        // 3.
        Grafiklage(*b.Bauteil) = static_cast<int16_t>(2 * b.Gedreht + b.Umgekehrt);
        if (TBauteilDatei* datei = zustand.Bauteile()) (void)datei->Speichern(b.Bauteil->Schluessel.Datenbank, true);
    }
    w.SeitenUmbrechen();
    w.Invalidate(true);
    w.UpdateWindow();
}

} // namespace

void TDatenWindow::CmGrafikDrehen() { Lage(*this, Zustand, true); }
void TDatenWindow::CmSchichtfolgeUmkehren() { Lage(*this, Zustand, false); }

// --- the editors ---

void TDatenWindow::BauteilEditorOeffnen(TRBauteil* bauteil, int platzierung)
{
    // Without a component or a client window there is nothing to open, and the call ends quietly.
    if (!bauteil || !Client) return;
    // One editor per component: a second request only raises the open window, and the placement
    // passed with it is ignored.
    if (const TListenfenster* e = ErstesFenster(Fensterverzeichnis().Bauteileditoren, BauteilWindowCondFunc, bauteil)) {
        e->Fenster->BringWindowToTop();
        return;
    }
    // The placement must match by number and by component. With 0, or when no such pair is in the
    // current variant, the editor opens for the type alone.
    TPBauteil* platziert = nullptr;
    if (platzierung > 0 && Projekt && Projekt->AktVariante)
        for (TPBauteil* p : Projekt->AktVariante->PBauteile)
            if (p->Nummer == platzierung && p->RBauteil == bauteil) platziert = p;
    auto* dialog = new TBauteilDialog(nullptr, Zustand, bauteil, 0, platziert);
    // A negative number marks a component that does not belong to the project; the list entry
    // below uses the same test.
    dialog->Projekt = bauteil->Nummer >= 0 ? 1 : 0;
    auto* fenster = new TBauteilWindow(*Client, Zustand, dialog);
    fenster->Create();
    TListenfenster eintrag;
    eintrag.Fenster = fenster;
    eintrag.RBauteil = bauteil;
    eintrag.Projekt = bauteil->Nummer >= 0;
    // This entry is what the search at the top finds next time; without it the same component
    // would get a second editor.
    FensterEintragen(Fensterverzeichnis().Bauteileditoren, eintrag);
}

void TDatenWindow::FensterEditorOeffnen(TRFenster* fenster)
{
    if (!fenster || !Client) return;
    ::FensterEditorOeffnen(*Client, Zustand, *fenster, nullptr, fenster->Nummer >= 0 ? 1 : 0);
}

void TDatenWindow::CmBauteilBearbeiten()
{
    const int seite = Text->SichtbareSeite + 1;
    // The comparison sheets open every component they show.
    for (int i = 1; i < Blockanzahl; ++i) {
        // This loop does not return after a hit, so a comparison page with three components asks
        // for three editors.
        const TBlock& b = Bloecke[static_cast<size_t>(i)];
        if (b.Seite != seite) continue;
        if ((b.Seitengruppe == 12 || b.Seitengruppe == 13 || b.Seitengruppe == 14) && b.Bauteil)
            BauteilEditorOeffnen(b.Bauteil, 0);
    }
    // Of the component and window pages only the first.
    for (int i = 1; i < Blockanzahl; ++i) {
        const TBlock& b = Bloecke[static_cast<size_t>(i)];
        if (b.Seite > seite) break;
        if (b.Seite != seite) continue;
        // TeilNr goes along as the placement. A block with a negative TeilNr is passed over and
        // the search continues.
        if (b.Seitengruppe == 4 && b.Bauteil && b.TeilNr >= 0) {
            BauteilEditorOeffnen(b.Bauteil, b.TeilNr);
            return;
        }
        if (b.Seitengruppe == 5 && b.Fenster) {
            FensterEditorOeffnen(b.Fenster);
            return;
        }
    }
}

// Here the first block of the page decides, whereas the graphic switches look at the last one. The
// kind of sheet (Art) then determines which page groups count.
void TDatenWindow::CeBauteilBearbeiten(TCommandEnabler& ce)
{
    bool an = false;
    const int seite = Text->SichtbareSeite + 1;
    int erster = -1;
    for (int i = 1; i < Blockanzahl && erster < 0; ++i)
        if (Bloecke[static_cast<size_t>(i)].Seite == seite) erster = i;
    switch (Art) {
    case 0: case 4: case 21:
        if (erster > 0) an = Bloecke[static_cast<size_t>(erster)].Seitengruppe == 4 || Bloecke[static_cast<size_t>(erster)].Seitengruppe == 5;
        break;
    case 5: case 9: case 10: case 11: case 12: case 13: case 14: {
        // A page without blocks falls back on the window's own page group.
        const int g = erster > 0 ? Bloecke[static_cast<size_t>(erster)].Seitengruppe : Seitengruppe;
        an = (g == 4 || g == 5 || g == 12 || g == 13 || g == 14) && !BauteilDateiBlatt && !FensterDateiBlatt;
        break;
    }
    default: break;
    }
    // A record of the makers' library is not opened from a sheet outside the project.
    if (an && (BauteilOhneProjekt || FensterOhneProjekt)) {
        const TBlock& b = Bloecke[1];
        // The component takes precedence over the window; if the block has neither, -1 differs
        // from the makers' library and the command stays enabled.
        const int quelle = b.Bauteil ? b.Bauteil->Schluessel.Datenbank : b.Fenster ? b.Fenster->Schluessel.Datenbank : -1;
        an = quelle != Herstellerquelle;
    }
    ce.Enable(an);
}

// In page editing a double click opens the text field at the point. Otherwise it finds the table
// row under the pointer and opens the editor of the record that row stands for.
void TDatenWindow::EvLButtonDblClk(UINT, const TPoint& punkt)
{
    if (Bearbeiten) {
        TextfeldOeffnenAnPunkt(punkt);
        return;
    }
    BlockTreffer(punkt);
    // A double click that belongs to dragging a column border must not open an editor.
    if (TrefferTabelle < 0 || SpaltenZiehenAktiv) return;
    const TBlock& b = Bloecke[static_cast<size_t>(TrefferTabelle)];
    const int g = b.Seitengruppe;
    if (!(g == 6 || g == 7 || g == 11) || b.Tabellenart != 2) return;
    // First and last row that can hold a record: 10 to 29 for group 6, 3 to 29 for group 7, 0 to
    // 47 for group 11. Each row also needs the next entry of ZeileY as its lower edge, so group 11
    // reads up to index 48.
    const int erste = g == 6 ? 10 : g == 7 ? 3 : 0, letzte = g == 11 ? 47 : 29;
    const TPoint v = Verschiebung();
    // The row positions do not include the scroll offset, so the click is shifted before
    // comparing.
    const TPoint p(punkt.x + v.x, punkt.y + v.y);
    for (int z = erste; z <= letzte; ++z) {
        const TRect zeile(20, ZeileY[static_cast<size_t>(z)], Druckbereich.right - 20, ZeileY[static_cast<size_t>(z) + 1]);
        if (!zeile.Contains(p)) continue;
        const TTypNummer& e = Zeilenobjekt[static_cast<size_t>(z)];
        const int16_t art = e.Typ, nr = e.Nummer;
        // Values of -5 and below mark a row without a record.
        if (art <= -5 || nr <= -5) return;
        TProjekt* v2 = Projekt ? Projekt->AktVariante : nullptr;
        if (!v2) return;
        // Type 10 is a window; every other type is looked up among the placed components.
        if (art == 10) {
            for (TPFenster* f : v2->PFensterListe)
                if (f->Nummer == nr && f->RFenster) {
                    ::FensterEditorOeffnen(*Client, Zustand, *f->RFenster, nullptr, 1);
                    return;
                }
        } else {
            for (TPBauteil* pb : v2->PBauteile)
                if (pb->Nummer == nr && pb->RBauteil) {
                    // The row leads to the placed component, but only its type is opened: 0 hands
                    // over no placement.
                    BauteilEditorOeffnen(pb->RBauteil, 0);
                    return;
                }
        }
        // The row was found, so the search ends even when its number matches nothing in the
        // variant.
        return;
    }
}
