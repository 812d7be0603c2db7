// The non-residential form's grids: their editors, colours and totals, the derived values
// qP_Ist and qP_Altbau, the switches of the basis and the data collection, the caption, the
// "Tabelle" menu that follows the focus, and the test for the annex page.

#include "nichtwohnen/TForm1NWG.h"

#include "wohnen/TForm1WG.h"
#include "wohnen/TOpenLumoFile.h"
#include "wohnen/WohnenIds.h"

#include "bindung/Bindung.h"
#include "controls/Seitenbau.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"

#include <QAction>
#include <QDateEdit>
#include <QPalette>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace certprint {

namespace {

// A null pointer counts as off, so the rules below can ask for a box without testing first that it
// exists.
bool NWGBoxAn(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// The yellow of a field the mandatory-field check marked.
constexpr TColor NWGMarkiergelb{255, 255, 0};

} // namespace

// --- editors and the grids' events

void TForm1NWG::AdvStringGridGetEditorType(TEingabeGrid& grid, int col, int, TEditorArt& art)
{
    // Column 0 of both grids offers a combo list, fetched anew on each request. Cells that match
    // neither branch keep the editor type the grid came with.
    if ((&grid == GridEndenergie || &grid == GridVerbrauch1) && col == 0) {
        art = edComboEdit;
        grid.ComboListe.clear();
        grid.ComboListe = Energietraegerliste();
    } else if (&grid == GridZonen && (col == 2 || col == 3)) {
        art = edPositiveNumeric;
    }
}

// The handlers capture `this` and the grid pointers by value, so the grids must exist before this
// runs and must not be replaced afterwards.
void TForm1NWG::GridsVerbinden()
{
    for (TEingabeGrid* g :
         {GridZonen, GridSonderZonen, GridEndenergie, GridVerteilungEnergiebedarf, GridVerbrauch1, GridVerbrauch2})
        g->OnGetEditorType = [this](TEingabeGrid& x, int c, int r, TEditorArt& art) {
            AdvStringGridGetEditorType(x, c, r, art);
        };
    // The totals column is neither edited nor selected; a change recomputes its row.
    for (TEingabeGrid* g : {GridEndenergie, GridVerteilungEnergiebedarf, GridVerbrauch1}) {
        // The last column is locked by count, while SummenBerechnen writes to fixed columns: 6, 6
        // and 8. The two agree only while these grids have 7, 7 and 9 columns.
        g->OnCanEditCell = [](TEingabeGrid& x, int, int col, bool& darf) { darf = col != x.GetColCount() - 1; };
        g->OnCellsChanged = [this](TEingabeGrid& x, int, int row) { SummenBerechnen(&x, row, row); };
        // A selection in the totals column is not passed on, so TabelleSpalte and TabelleZeile
        // keep the cell chosen before it.
        g->OnSelectCell = [this, g](TStringGrid&, int c, int r) {
            if (c != g->GetColCount() - 1) GridSelectCell(*g, c, r);
        };
    }
    // This event passes row before column, whereas OnSelectCell and OnGetEditorType pass column
    // before row. Locked are columns 1, 3 and 5 of row 1, the cells TabellenEinrichten paints
    // grey.
    GridModVergleich->OnCanEditCell = [](TEingabeGrid&, int row, int col, bool& darf) {
        darf = !(row == 1 && (col == 1 || col == 3 || col == 5));
    };
    // These grids have no totals column, so each selection is passed on. The pointer is captured
    // because the event hands over only a TStringGrid, while GridSelectCell takes a TEingabeGrid.
    for (TEingabeGrid* g : {GridZonen, GridSonderZonen, GridVerbrauch2, GridModTipps, GridModVergleich})
        g->OnSelectCell = [this, g](TStringGrid&, int c, int r) { GridSelectCell(*g, c, r); };
    for (TEingabeGrid* g : {GridZonen, GridSonderZonen, GridEndenergie, GridVerteilungEnergiebedarf, GridVerbrauch1,
                            GridVerbrauch2, GridModTipps, GridModVergleich}) {
        g->OnEnter = [this](TEingabeGrid& x) { GridEnter(x); };
        g->OnExit = [this](TEingabeGrid& x) { GridExit(x); };
    }
    // The input grids stand on the buttons' grey; their data cells get their colours at set-up.
    for (TEingabeGrid* g :
         {GridZonen, GridSonderZonen, GridEndenergie, GridVerteilungEnergiebedarf, GridVerbrauch1, GridVerbrauch2})
        g->SetBkgndColor(clBtnFace);
}

// --- totals

double TForm1NWG::TextAlsZahl(const std::string& text) const { return certprint::TextAlsZahl(text); }

// Both row bounds are inclusive. Which columns are added, and when a total stays blank, depends on
// the grid; a grid other than the three named here is left as it is.
void TForm1NWG::SummenBerechnen(TStringGrid* grid, int ersteZeile, int letzteZeile)
{
    const auto summe = [grid](int r, int von, int bis) {
        double s = 0;
        for (int c = von; c <= bis; ++c) s += certprint::TextAlsZahl(grid->GetCell(c, r));
        return s;
    };
    for (int r = ersteZeile; r <= letzteZeile; ++r) {
        if (grid == GridVerteilungEnergiebedarf) {
            // This total is written without a condition, so a row that adds up to zero shows a
            // zero; the other two grids can leave theirs blank.
            const std::string text = FormatFloat("0.0", summe(r, 1, 5));
            grid->SetCell(6, r, text.c_str());
            // Row 3 is the source of qP_Ist: cells of 10, 20 and 5 put 35 into column 6 and into
            // the edit alike.
            if (r == 3) qP_Ist->SetCaption(text.c_str());
        } else if (grid == GridEndenergie) {
            const double s = summe(r, 1, 5);
            // Column 0 decides here, not the sum: with no entry chosen there the total stays
            // blank, even if columns 1 to 5 hold numbers.
            grid->SetCell(6, r, grid->GetCell(0, r).empty() ? "" : FormatFloat("0.0", s).c_str());
        } else if (grid == GridVerbrauch1) {
            const double s = summe(r, 6, 7);
            // Only columns 6 and 7 count: 120 and 30 give 150 in column 8. A sum of zero or less
            // clears the total.
            grid->SetCell(8, r, s > 0 ? FormatFloat("0.0", s).c_str() : "");
        }
    }
}

void TForm1NWG::AlleSummenBerechnen()
{
    // The row ranges match those coloured in TabellenEinrichten, so a change in the number of rows
    // has to be made in both places. The first call reaches row 3 and so refreshes qP_Ist as well.
    SummenBerechnen(GridVerteilungEnergiebedarf, 1, 3);
    SummenBerechnen(GridEndenergie, 1, 3);
    SummenBerechnen(GridVerbrauch1, 1, 24);
}

// All four bounds are inclusive. Rows come before columns in this list, the reverse of
// SetCellColor, so swapped arguments would compile and paint the wrong cells.
void TForm1NWG::ZellfarbenSetzen(TStringGrid* grid, const TColor& farbe, int ersteZeile, int letzteZeile,
                                 int ersteSpalte, int letzteSpalte)
{
    for (int c = ersteSpalte; c <= letzteSpalte; ++c)
        for (int r = ersteZeile; r <= letzteZeile; ++r) grid->SetCellColor(c, r, farbe);
}

// qP_Altbau is 1.4 times qP_Neubau: 100 gives 140. Text that does not read as a number clears it,
// so no value from an earlier entry stays behind.
void TForm1NWG::qP_NeubauChange()
{
    double wert = 0;
    // Our own German number text, whatever the desktop's locale.
    qP_Altbau->SetCaption(DeutscheZahlLesen(qP_Neubau->GetCaption(), wert) ? FloatToStr(wert * 1.4).c_str() : "");
}

// A count matters only while its box is on. With cbBedarf on, 6 zones need no annex and 7 do; with
// cbVerbrauch on, 3 rows in either grid need none and 4 do.
bool TForm1NWG::AnlageErforderlich(int zeilenVerbrauch1, int zeilenVerbrauch2, int zonen) const
{
    return (NWGBoxAn(cbBedarf) && zonen > 6) ||
           (NWGBoxAn(cbVerbrauch) && (zeilenVerbrauch1 > 3 || zeilenVerbrauch2 > 3));
}

void TForm1NWG::FeldMarkieren(TEdit* feld)
{
    if (!feld) return;
    FeldfarbeSetzen(feld, NWGMarkiergelb);
    // A field marked twice is listed once, so the single erase in MarkierungZuruecksetzen removes
    // it completely.
    if (std::find(Markiert.begin(), Markiert.end(), feld) == Markiert.end()) Markiert.push_back(feld);
}

void TForm1NWG::MarkierungZuruecksetzen(TWindow* sender)
{
    // The sender may be a window that was never marked; it then keeps its colour, which matters
    // for fields that are grey by rule.
    const auto it = std::find(Markiert.begin(), Markiert.end(), sender);
    if (it == Markiert.end()) return;
    FeldfarbeSetzen(sender, clWindow);
    Markiert.erase(it);
}

// --- the grids' set-up

void TForm1NWG::TabellenEinrichten()
{
    // 1. to 3.
    cbBedarf->Check();
    cbVerbrauch->Uncheck();
    // cbBedarf is on before either handler runs, so the branch for both boxes being off is not
    // taken and cbVerbrauch stays off.
    cbBedarfClick();
    cbVerbrauchClick();
    for (int r = 1; r <= 3; ++r) GridVerbrauch1->SetCell(0, r, "Heiz\xF6l EL");
    cbBedarfClick();
    cbVerbrauchClick();
    // 4. and 5.
    ZellfarbenSetzen(GridEndenergie, clWindow, 1, 3, 0, 5);
    // Grey marks the totals columns, 6 here and 8 in GridVerbrauch1, which GridsVerbinden locks
    // against editing.
    ZellfarbenSetzen(GridEndenergie, clBtnFace, 1, 3, 6, 6);
    ZellfarbenSetzen(GridVerteilungEnergiebedarf, clWindow, 1, 3, 1, 5);
    ZellfarbenSetzen(GridVerteilungEnergiebedarf, clBtnFace, 1, 3, 6, 6);
    ZellfarbenSetzen(GridVerbrauch1, clWindow, 1, 24, 0, 7);
    ZellfarbenSetzen(GridVerbrauch1, clBtnFace, 1, 24, 8, 8);
    ZellfarbenSetzen(GridVerbrauch2, clWindow, 1, 15, 0, 2);
    // The same three cells are refused by OnCanEditCell in GridsVerbinden; colour and lock have to
    // be changed together.
    for (int c : {1, 3, 5}) GridModVergleich->SetCellColor(c, 1, clBtnFace);
    // The derived edits are not typed into.
    for (TEdit* e : {qP_Ist, qP_Altbau}) {
        e->SetReadOnly(true);
        e->EnableWindow(false);
        FeldfarbeSetzen(e, clBtnFace);
    }
}

// --- field rules

void TForm1NWG::ZonenAuswahlSetzen(const TColor& farbe, bool sichtbar)
{
    // Both values are stored even if there is no table yet; the palette follows only when one
    // exists. Invisible means a transparent highlight: the selection itself remains.
    ZonenAuswahlfarbe = farbe;
    ZonenAuswahlSichtbar = sichtbar;
    if (QTableWidget* t = GridZonen->GetTable()) {
        QPalette p = t->palette();
        p.setColor(QPalette::Highlight,
                   sichtbar ? QColor(farbe.Red(), farbe.Green(), farbe.Blue()) : QColor(Qt::transparent));
        p.setColor(QPalette::HighlightedText, Qt::black);
        t->setPalette(p);
    }
}

// At least one of cbBedarf and cbVerbrauch stays on: switching off the last one switches on the
// other. Tabs, grid state and colours follow the box.
void TForm1NWG::cbBedarfClick()
{
    const bool bedarf = NWGBoxAn(cbBedarf);
    TabBedarf->SetTabVisible(bedarf);
    TabEneuerbar->SetTabVisible(bedarf);
    GridZonen->EnableWindow(bedarf);
    ZellfarbenSetzen(GridSonderZonen, clWindow, 1, 4, 0, 0);
    if (bedarf) {
        ZellfarbenSetzen(GridZonen, clWindow, 1, 17, 1, 3);
        ZonenAuswahlSetzen(AuswahlBlau, true);
    } else {
        ZellfarbenSetzen(GridZonen, clBtnFace, 1, 17, 1, 3);
        ZonenAuswahlSetzen(clBtnFace, false);
    }
    if (!bedarf && !NWGBoxAn(cbVerbrauch)) {
        // The box has to be on before its handler is called. That handler then finds one box on
        // and stops; in the other order the two would call each other without end.
        cbVerbrauch->Check();
        cbVerbrauchClick();
    }
}

void TForm1NWG::cbVerbrauchClick()
{
    TabVerbrauch->SetTabVisible(NWGBoxAn(cbVerbrauch));
    // The mirror of the rule in cbBedarfClick, with the same order of tick and call.
    if (!NWGBoxAn(cbBedarf) && !NWGBoxAn(cbVerbrauch)) {
        cbBedarf->Check();
        cbBedarfClick();
    }
}

void TForm1NWG::cbEigentuemerClick()
{
    // One of the two boxes stays on, though both may be. No handler call follows, since nothing
    // else is switched by them here.
    if (!NWGBoxAn(cbEigentuemer) && !NWGBoxAn(cbAussteller)) cbAussteller->Check();
}

void TForm1NWG::cbAusstellerClick()
{
    if (!NWGBoxAn(cbEigentuemer) && !NWGBoxAn(cbAussteller)) cbEigentuemer->Check();
}

void TForm1NWG::StromverbrauchHatSonstigesClick()
{
    // Only access and colour change; a text already entered stays in the field while it is
    // disabled.
    const bool an = NWGBoxAn(StromverbrauchHatSonstiges);
    StromverbrauchSonstigesText->EnableWindow(an);
    FeldfarbeSetzen(StromverbrauchSonstigesText, an ? clWindow : clBtnFace);
}

void TForm1NWG::Objekt_AdresseExit()
{
    const std::string strasse = Objekt_Strasse->GetCaption();
    // Without a street the caption falls back to the bare title, even if postcode and town are
    // filled in.
    if (strasse.empty()) {
        SetCaption(Titel);
        return;
    }
    std::string adresse;
    VexaCommons().MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), strasse, adresse);
    SetCaption((std::string(Titel) + " [Objekt: " + adresse + "]").c_str());
}

// --- the "Tabelle" menu

void TForm1NWG::TabellenmenueSetzen(bool aktiv, TStringGrid* grid, bool nachruecken)
{
    // TabelleAktuell keeps pointing to the grid after it has lost the focus, so TabelleAktiv is
    // what tells whether a table is in use.
    TVexaCommons& v = VexaCommons();
    v.TabelleAktiv = aktiv;
    v.TabelleAktuell = grid;
    v.TabelleZeilenNachruecken = nachruecken;
    for (UINT id : {CM_MENUTABZEILELOESCHEN, CM_MENUTABSPALTELOESCHEN, CM_MENUTABALLLOESCHEN})
        if (QAction* a = FindMenuItem(id)) a->setEnabled(aktiv);
}

void TForm1NWG::GridEnter(TEingabeGrid& grid)
{
    // GridExit repeats this test; a grid added to the exceptions belongs in both.
    const bool nachruecken =
        &grid != GridEndenergie && &grid != GridVerteilungEnergiebedarf && &grid != GridModVergleich;
    TabellenmenueSetzen(true, &grid, nachruecken);
}

void TForm1NWG::GridExit(TEingabeGrid& grid)
{
    const bool nachruecken =
        &grid != GridEndenergie && &grid != GridVerteilungEnergiebedarf && &grid != GridModVergleich;
    TabellenmenueSetzen(false, &grid, nachruecken);
}

void TForm1NWG::GridSelectCell(TEingabeGrid&, int col, int row)
{
    VexaCommons().TabelleSpalte = col;
    VexaCommons().TabelleZeile = row;
}

} // namespace certprint
