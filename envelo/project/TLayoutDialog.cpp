/*
 * Runs a dialog in which the user picks proofs and the components they cover. SetupWindow fills
 * one tree with the variant's placed parts and windows and the other with their types, then
 * selects every row of the visible one. AuswahlProjektbauteile tells which tree is in use; the
 * selection commands work on it through AktuellerBaum, and AuswahlLesen copies its selected rows
 * into Auswahl. Row numbers are the only link back to the model: ZeileLesen counts through the
 * variant's lists in the order BaeumeFuellen used, so these lists must not change while the dialog
 * is open.
 */
#include "project/TLayoutDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "project/NachweisIds.h"

#include "programm/Datenblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "model/TFassade.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TModule.h"
#include "win/MessageBox.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWheelEvent>

#include <algorithm>
#include <string>

namespace {

constexpr unsigned long HilfeNachweise = 1151;

// The wheel over a tree reaches the dialog, which moves the current row.
class TNwRadFilter : public QObject {
public:
    // The QObject parent owns the filter and deletes it, so nobody keeps the pointer. The callback
    // captures the dialog and must not be called after the dialog is gone.
    TNwRadFilter(QObject* besitzer, std::function<void(int)> rad) : QObject(besitzer), Rad(std::move(rad)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (delta != 0) Rad(delta);
        // The event counts as handled even with a vertical delta of 0, so the tree does not scroll
        // by itself as well.
        return true;
    }

private:
    std::function<void(int)> Rad;
};

std::string Feld(const char* text, size_t groesse) { return std::string(text, strnlen(text, groesse)); }

// The name of the component kind 0 to 8; empty for another.
std::string Bauteilartname(int art)
{
    // The names lie in consecutive string ids, kind 3 at IDS_BAUTEILART_ERSTER + 3; a number
    // outside the range would fetch some other text.
    if (art < 0 || art > 8) return {};
    return Text(IDS_BAUTEILART_ERSTER + static_cast<UINT>(art));
}

std::string Fassadenname(const TProjekt& v, int nummer)
{
    // The sign is tested before the cast, because -1 would become 4294967295 as an unsigned index.
    // No façade gives an empty cell.
    const TFassade* f = nummer >= 0 ? v.Fassaden.At(static_cast<unsigned>(nummer)) : nullptr;
    return f ? Feld(f->Name, sizeof f->Name) : std::string();
}

bool An(const TCheckBox* b) { return b->GetCheck() == BF_CHECKED; }

} // namespace

// Both callbacks are shared by all instances and may be empty; CmBauteilInfo then passes over the
// rows of that sort. A result of IDCANCEL ends its run through the selection.
std::function<int(TWindow*, TRBauteil*)> TLayoutDialog::BauteilInfoZeigen;
std::function<int(TWindow*, TRFenster*)> TLayoutDialog::FensterInfoZeigen;

DEFINE_RESPONSE_TABLE1(TLayoutDialog, TDialog)
    EV_COMMAND(IDHELP, CmHilfe),
    // The boxes without an action of their own: their clicks stay in the dialog.
    EV_COMMAND(IDC_NW_KATALOG, Ignorieren),
    EV_COMMAND(IDC_NW_AVE, Ignorieren),
    EV_COMMAND(IDC_NW_VEREINFACHT, Ignorieren),
    EV_COMMAND(IDC_NW_BAUTEILVERFAHREN, Ignorieren),
    EV_COMMAND(IDC_NW_EINGESCHRAENKT, Ignorieren),
    EV_COMMAND(IDC_NW_ENEV, CmEnEVNachweis),
    EV_COMMAND(IDC_NW_FEUCHTE, CmFeuchtenachweis),
    EV_COMMAND(IDC_NW_ALLE, CmAlleAuswaehlen),
    EV_COMMAND(CM_NW_ALLE, CmAlleAuswaehlen),
    EV_COMMAND(IDC_NW_KEIN, CmKeinBauteil),
    EV_COMMAND(CM_NW_KEIN, CmKeinBauteil),
    EV_COMMAND(IDC_NW_AUSGEWAEHLTE, CmAusgewaehlteBauteile),
    EV_COMMAND(IDC_NW_BEDENKLICHE, CmBedenklicheBauteile),
    EV_COMMAND(IDC_NW_PROJEKTBAUTEILE, CmProjektbauteile),
    EV_COMMAND(IDC_NW_BAUTEILAUFBAUTEN, CmBauteilaufbauten),
    EV_COMMAND(IDC_NW_INFO, CmBauteilInfo),
    EV_COMMAND(CM_NW_INFO, CmBauteilInfo),
    EV_COMMAND_ENABLE(CM_NW_INFO, CeBauteilInfo),
    EV_CHILD_NOTIFY(IDC_NW_BAUM_PROJEKT, TLN_SELCHANGE, EvAuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_NW_BAUM_AUFBAU, TLN_SELCHANGE, EvAuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_NW_BAUM_PROJEKT, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_NW_BAUM_AUFBAU, TLN_RCLICK, EvKontextmenue),
END_RESPONSE_TABLE;

// The variant may be null: the trees then stay empty and the procedure buttons are left alone. It
// is only pointed to and must outlive the dialog.
TLayoutDialog::TLayoutDialog(TWindow* parent, const TResId& resId, TLayoutDialogStruct* daten, TProjekt* variante)
    : TDialog(parent, resId), Variante(variante)
{
    // The check boxes and radio buttons in the order of the record's fields.
    EnEV = new TCheckBox(this, IDC_NW_ENEV);
    Feuchte = new TCheckBox(this, IDC_NW_FEUCHTE);
    Katalog = new TCheckBox(this, IDC_NW_KATALOG);
    AVe = new TRadioButton(this, IDC_NW_AVE);
    Vereinfacht = new TRadioButton(this, IDC_NW_VEREINFACHT);
    Bauteilverfahren = new TRadioButton(this, IDC_NW_BAUTEILVERFAHREN);
    Eingeschraenkt = new TRadioButton(this, IDC_NW_EINGESCHRAENKT);
    Ausgewaehlte = new TRadioButton(this, IDC_NW_AUSGEWAEHLTE);
    Bedenkliche = new TRadioButton(this, IDC_NW_BEDENKLICHE);
    Info = new TButton(this, IDC_NW_INFO);
    Baum117 = new TTreeList(this, IDC_NW_BAUM_PROJEKT);
    Baum118 = new TTreeList(this, IDC_NW_BAUM_AUFBAU);
    Projektbauteile = new TRadioButton(this, IDC_NW_PROJEKTBAUTEILE);
    Bauteilaufbauten = new TRadioButton(this, IDC_NW_BAUTEILAUFBAUTEN);
    new TButton(this, IDC_NW_ALLE);
    new TButton(this, IDC_NW_KEIN);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
    // Auswahl holds row numbers, so a free place is -1 and not 0, which is the first row.
    Auswahl.fill(-1);
    SetTransferBuffer(daten);
}

TLayoutDialog::~TLayoutDialog() = default;

TTreeListInterface* TLayoutDialog::Projektbaum() const { return Baum117; }
TTreeListInterface* TLayoutDialog::Aufbaubaum() const { return Baum118; }

void TLayoutDialog::SetupWindow()
{
    // The base class comes first, since the glyphs, columns and fonts below are set on controls
    // that must already exist.
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Abbruch->SetGlyph(IDB_NICHT_ERFUELLT);
    Hilfe->SetGlyph(IDB_UNBEKANNT);
    const auto spalte = [](int breite, UINT titel) {
        Spaltenbeschreibung s;
        s.Breite = breite;
        s.Titel = Text(titel);
        return s;
    };
    Baum117->SetColumns(std::vector<Spaltenbeschreibung>{spalte(130, IDS_NAME), spalte(65, IDS_KURZNAME),
                                                         spalte(90, IDS_TYP), spalte(-1, IDS_HUELLFLAECHE)});
    Baum118->SetColumns(std::vector<Spaltenbeschreibung>{spalte(200, IDS_NAME), spalte(-1, IDS_TYP)});
    for (TTreeList* baum : {Baum117, Baum118}) {
        baum->SetMultiSelect(true);
        baum->SetBackgroundColor(TColor(255, 255, 255));
        // Eight points at 96 dots per inch: -8 * 96 / 72 is -10 in integer arithmetic. The minus
        // sign asks for the character height instead of the cell height.
        baum->SetFont(TFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));
        // In a Qt scroll area the wheel events arrive at the viewport, so the filter sits there
        // and not on the tree widget.
        if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(baum->GetWidget()))
            flaeche->viewport()->installEventFilter(new TNwRadFilter(Context(), [this](int d) { EvMouseWheel(d); }));
    }

    EnEV->Uncheck();
    Feuchte->Uncheck();
    Katalog->Uncheck();
    EnEV->Check();
    VerfahrenAnzeigen();
    // These two depend on the moisture proof, which starts switched off; CmFeuchtenachweis enables
    // them.
    for (TRadioButton* r : {Ausgewaehlte, Bedenkliche}) {
        r->Uncheck();
        r->EnableWindow(false);
    }
    Projektbauteile->Check();
    AuswahlProjektbauteile = 1;
    Bauteilaufbauten->Uncheck();
    // This call is for showing one tree and hiding the other. The rows are not filled yet, so the
    // counters are reset afterwards and the real selection is made at the end.
    CmProjektbauteile();

    AnzahlEintraege = 0;
    AnzahlAusgewaehlt = 0;
    Auswahl.fill(-1);
    BaeumeFuellen();
    // Counted after filling and before selecting: a project tree with MaxZeilen rows or more
    // closes the dialog as cancelled. With MaxZeilen - 1 rows it still opens.
    if (Baum117->GetRowCount() >= MaxZeilen) {
        Meldung(GetHandle(), IDS_NW_ZU_VIELE, IDS_NW_ZU_VIELE_TITEL, MB_OK | MB_ICONSTOP);
        CloseWindow(IDCANCEL);
        return;
    }
    CmAlleAuswaehlen();
}

bool TLayoutDialog::HandleQtEvent(QObject* target, QEvent* event)
{
    // Covers the wheel over the dialog's own surface; over a tree the viewport filter has already
    // taken the event.
    if (event->type() == QEvent::Wheel && target == GetWidget()) {
        EvMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return TDialog::HandleQtEvent(target, event);
}

// The row order is a contract: parts before windows in the first tree, component types before
// window types in the second, each in list order. ZeileLesen and CmBedenklicheBauteile compute
// rows from it, so sorting or skipping an entry here would make them hit the wrong component.
void TLayoutDialog::BaeumeFuellen()
{
    Baum117->ClearRows();
    Baum118->ClearRows();
    if (!Variante) return;
    const TProjekt& v = *Variante;
    for (const TPBauteil* p : v.PBauteile) {
        const int r = Baum117->AddRow(Feld(p->Name, sizeof p->Name).c_str());
        Baum117->SetCellText(r, 1, Feld(p->Kurztext, sizeof p->Kurztext).c_str());
        Baum117->SetCellText(r, 2, p->RBauteil ? Bauteilartname(p->RBauteil->Bauteilart).c_str() : "");
        Baum117->SetCellText(r, 3, Fassadenname(v, p->FassadeNummer).c_str());
    }
    for (const TPFenster* w : v.PFensterListe) {
        const int r = Baum117->AddRow(Feld(w->Name, sizeof w->Name).c_str());
        Baum117->SetCellText(r, 1, Feld(w->Kurztext, sizeof w->Kurztext).c_str());
        Baum117->SetCellText(r, 2, Text(IDS_FENSTER).c_str());
        Baum117->SetCellText(r, 3, Fassadenname(v, w->FassadeNummer).c_str());
    }
    for (const TRBauteil* t : v.RBauteile) {
        const int r = Baum118->AddRow(Feld(t->Name, sizeof t->Name).c_str());
        Baum118->SetCellText(r, 1, Bauteilartname(t->Bauteilart).c_str());
    }
    for (const TRFenster* f : v.RFensterListe) {
        const int r = Baum118->AddRow(Feld(f->Name, sizeof f->Name).c_str());
        Baum118->SetCellText(r, 1, Text(IDS_FENSTER).c_str());
    }
}

// Mirrors the variant's procedure in the four radio buttons: the matching one is checked and
// enabled, the other three are cleared and disabled. The user can therefore read the procedure
// here but not change it. A procedure outside the three cases leaves the buttons untouched.
void TLayoutDialog::VerfahrenAnzeigen()
{
    if (!Variante) return;
    const auto setzen = [](TRadioButton* r, bool an) {
        r->SetCheck(an ? BF_CHECKED : BF_UNCHECKED);
        r->EnableWindow(an);
    };
    TRadioButton* gewaehlt = nullptr;
    switch (WelchesVerfahren(*Variante)) {
    // The energy balance has two buttons, and the variant's flag for the simplified procedure
    // decides between them.
    case VerfahrenEnergiebilanz: gewaehlt = Variante->VereinfachtesVerfahren ? Vereinfacht : AVe; break;
    case VerfahrenBauteile: gewaehlt = Bauteilverfahren; break;
    case VerfahrenNurKesselregeln: gewaehlt = Eingeschraenkt; break;
    default: return;
    }
    for (TRadioButton* r : {AVe, Vereinfacht, Bauteilverfahren, Eingeschraenkt}) setzen(r, r == gewaehlt);
}

void TLayoutDialog::CmEnEVNachweis()
{
    if (An(EnEV)) {
        // All three are released first, then VerfahrenAnzeigen narrows them to the variant's
        // procedure. Where it returns early, for instance without a variant, the three stay
        // enabled.
        for (TRadioButton* r : {AVe, Vereinfacht, Bauteilverfahren}) r->EnableWindow(true);
        VerfahrenAnzeigen();
    } else {
        // The restricted requirements keep their state.
        for (TRadioButton* r : {AVe, Vereinfacht, Bauteilverfahren}) {
            r->EnableWindow(false);
            r->Uncheck();
        }
    }
}

void TLayoutDialog::CmFeuchtenachweis()
{
    const bool an = An(Feuchte);
    Ausgewaehlte->EnableWindow(an);
    Bedenkliche->EnableWindow(an);
    if (an && !An(Bedenkliche)) {
        Ausgewaehlte->Check();
    } else {
        Ausgewaehlte->Uncheck();
        Bedenkliche->Uncheck();
    }
}

TTreeListInterface* TLayoutDialog::AktuellerBaum() const
{
    return AuswahlProjektbauteile == 1 ? static_cast<TTreeListInterface*>(Baum117) : Baum118;
}

// Brings Auswahl, both counters and the info button in line with the tree in use. Selected rows 0,
// 2 and 5 give Auswahl 0, 2, 5, -1 and so on, with AnzahlAusgewaehlt 3. More rows than Auswahl has
// places are cut off at its size, so the copy cannot run past the array.
void TLayoutDialog::AuswahlLesen()
{
    TTreeListInterface* baum = AktuellerBaum();
    AnzahlEintraege = baum->GetRowCount();
    Auswahl.fill(-1);
    const std::vector<int> zeilen = baum->GetSelectedRows();
    AnzahlAusgewaehlt = static_cast<int>(std::min<size_t>(zeilen.size(), Auswahl.size()));
    std::copy_n(zeilen.begin(), AnzahlAusgewaehlt, Auswahl.begin());
    Info->EnableWindow(AnzahlAusgewaehlt >= 1);
}

// Row -1 addresses all rows. AnzahlEintraege and the info button are not touched, so the callers
// bring them up to date.
void TLayoutDialog::AlleAbwaehlen()
{
    AktuellerBaum()->SetRowSelected(-1, false);
    Auswahl.fill(-1);
    AnzahlAusgewaehlt = 0;
}

void TLayoutDialog::CmAlleAuswaehlen()
{
    // A full selection no longer matches the choice of the critical components, so the radio
    // button moves on to the free selection.
    if (An(Bedenkliche)) {
        Ausgewaehlte->Check();
        Bedenkliche->Uncheck();
    }
    AktuellerBaum()->SetRowSelected(-1, true);
    AuswahlLesen();
}

void TLayoutDialog::CmKeinBauteil()
{
    if (An(Bedenkliche)) {
        Ausgewaehlte->Check();
        Bedenkliche->Uncheck();
    }
    AlleAbwaehlen();
    AuswahlLesen();
    Info->EnableWindow(false);
}

void TLayoutDialog::CmAusgewaehlteBauteile()
{
    // Choosing which components get the moisture proof implies the proof itself, so its box is
    // checked along with it.
    if (An(Ausgewaehlte) && !An(Feuchte)) Feuchte->Check();
    AlleAbwaehlen();
    AnzahlEintraege = AktuellerBaum()->GetRowCount();
    Info->EnableWindow(false);
}

// Selects the rows whose component type has FeuchteschutzErfuellt equal to 0; other values stay
// unselected. Window rows come after the components in both trees and are not visited, so they are
// never part of this selection.
void TLayoutDialog::CmBedenklicheBauteile()
{
    if (An(Bedenkliche) && !An(Feuchte)) Feuchte->Check();
    AlleAbwaehlen();
    if (Variante) {
        TTreeListInterface* baum = AktuellerBaum();
        int zeile = 0;
        if (AuswahlProjektbauteile == 1) {
            for (const TPBauteil* p : Variante->PBauteile) {
                if (p->RBauteil && p->RBauteil->FeuchteschutzErfuellt == 0) baum->SetRowSelected(zeile, true);
                // Counts up for a part without a type too, because that part has a row as well.
                // With the states 1, no type and 0, only row 2 is selected.
                ++zeile;
            }
        } else {
            for (const TRBauteil* t : Variante->RBauteile) {
                if (t->FeuchteschutzErfuellt == 0) baum->SetRowSelected(zeile, true);
                ++zeile;
            }
        }
    }
    AuswahlLesen();
}

void TLayoutDialog::CmProjektbauteile()
{
    // Must be set before CmAlleAuswaehlen, which works on the tree this value names. Switching
    // trees discards the earlier choice in Auswahl and begins again with all rows.
    AuswahlProjektbauteile = 1;
    Baum117->ShowWindow(SW_SHOW);
    Baum118->ShowWindow(SW_HIDE);
    CmAlleAuswaehlen();
}

void TLayoutDialog::CmBauteilaufbauten()
{
    AuswahlProjektbauteile = 0;
    Baum117->ShowWindow(SW_HIDE);
    Baum118->ShowWindow(SW_SHOW);
    CmAlleAuswaehlen();
}

void TLayoutDialog::EvAuswahlGeaendert() { AuswahlLesen(); }

void TLayoutDialog::EvKontextmenue()
{
    AktuellerBaum()->CancelMode();
    TPoint p;
    GetCursorPos(p);
    const TMenu menue(*GetModule(), IDM_NACHWEIS);
    TPopupMenu popup(menue.GetSubMenu(0));
    // The menu sends its commands to this dialog, where the CM_NW entries of the response table
    // lead to the same methods as the buttons. The cursor position is in screen coordinates, as
    // the menu expects.
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

// Moves the current row of the focused tree by one, whatever the size of the delta: 120 and 240
// both go one row up. At the first or last row the move is dropped; without a focused tree nothing
// happens.
void TLayoutDialog::EvMouseWheel(int delta)
{
    for (TTreeListInterface* baum : {static_cast<TTreeListInterface*>(Baum117), static_cast<TTreeListInterface*>(Baum118)}) {
        if (!baum->HasFocus()) continue;
        const int aktuell = baum->GetCurrentRow();
        const int neu = delta > 0 ? aktuell - 1 : aktuell + 1;
        if (neu >= 0 && neu < baum->GetRowCount()) baum->SetCurrentRow(neu);
    }
}

// Turns a row of the tree in use back into its type; at most one of the two pointers is set. With
// 5 placed parts, row 7 is the placed window with index 7 - 5 = 2. Both stay null for a negative
// row, without a variant, or when the placed part or window has no type.
void TLayoutDialog::ZeileLesen(int zeile, TRBauteil*& typ, TRFenster*& fenster) const
{
    typ = nullptr;
    fenster = nullptr;
    if (!Variante || zeile < 0) return;
    const TProjekt& v = *Variante;
    const auto z = static_cast<unsigned>(zeile);
    if (AuswahlProjektbauteile == 1) {
        const unsigned p = v.PBauteile.GetItemsInContainer();
        if (z < p) typ = v.PBauteile[z]->RBauteil;
        else if (const TPFenster* w = v.PFensterListe.At(z - p)) fenster = w->RFenster;
    } else {
        const unsigned r = v.RBauteile.GetItemsInContainer();
        if (z < r) typ = v.RBauteile[z];
        else fenster = v.RFensterListe.At(z - r);
    }
}

void TLayoutDialog::CmBauteilInfo()
{
    for (int i = 0; i < AnzahlAusgewaehlt; ++i) {
        TRBauteil* typ = nullptr;
        TRFenster* fenster = nullptr;
        ZeileLesen(Auswahl[static_cast<size_t>(i)], typ, fenster);
        // Starts as IDOK so that a row without a type or without a callback is skipped and does
        // not end the loop.
        int ergebnis = IDOK;
        if (typ && BauteilInfoZeigen) ergebnis = BauteilInfoZeigen(this, typ);
        else if (fenster && FensterInfoZeigen) ergebnis = FensterInfoZeigen(this, fenster);
        if (ergebnis == IDCANCEL) break;
    }
}

// The menu entry follows the same condition as the info button: at least one selected row.
void TLayoutDialog::CeBauteilInfo(TCommandEnabler& ce) { ce.Enable(AnzahlAusgewaehlt != 0); }

void TLayoutDialog::CmHilfe() { ProjektHilfe(GetHandle(), HilfeNachweise); }
