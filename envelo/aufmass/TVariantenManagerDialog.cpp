/*
 * Lets the user look through the variants of the open project and copy, rename or delete them.
 * Aktuell, a position in Varianten that is also the row in Baum, ties list, comment and key
 * figures together. A new selection first stores the comment under the old position, then moves
 * Aktuell, selects the variant in the project and refills the fields. Copying and deleting change
 * the project, then rebuild the view. A rename runs in a temporary edit field, Zelle, laid over
 * the cell. The two options and the position reach the project on OK.
 */
#include "aufmass/TVariantenManagerDialog.h"

#include "programm/AufmassIds.h"

#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TAnforderungsErgebnis.h"
#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "owl/Menus.h"
#include "owl/TModule.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

// Stands in the figure fields when a value is not positive or does not apply, so that no stale
// number remains there.
const char* const Leer = " -- ";

// Enter and Esc in the name editor end the edit there.
class TNamenTasten : public QObject
{
public:
    TNamenTasten(QObject* parent, TVariantenManagerDialog* d) : QObject(parent), Dialog(d) {}
    // Returning true swallows the key, so the dialog does not also take Enter as OK or Esc as
    // Cancel. Other keys go on to the line edit.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Dialog->EvNameBearbeitenBeenden();
            return true;
        }
        if (k == Qt::Key_Escape) {
            Dialog->BearbeitungAbbrechen();
            return true;
        }
        return false;
    }

private:
    TVariantenManagerDialog* Dialog;
};

// A size with its unit: two decimals, no decimals above 99999.99, "%G" above 9999999.
std::string Groesse(double wert, const char* einheit)
{
    // Written as a negation so that NaN, for which every comparison is false, gives the
    // placeholder as well as zero and negative values.
    if (!(wert > 0)) return Leer;
    // The largest range is tested first: 12345678 becomes "1.23457E+07", 123456.7 becomes "123457"
    // and 1234.5 becomes "1234.50", each followed by the unit.
    if (wert > 9999999) return QVR_format("%G ", wert) + einheit;
    return QVR_format(wert > 99999.99 ? "%1.0lf " : "%3.2lf ", wert) + einheit;
}

// Unlike Groesse it adds no unit and prints zero and negative values as numbers. The format is
// chosen at run time, so it must hold exactly one conversion for a double.
std::string Kennwert(double wert, const std::string& format)
{
    if (wert > 9999999) return QVR_format("%G", wert);
    // Values above 9999999 have left already, and the bounded print keeps the text within the
    // buffer whatever width the format asks for.
    char text[64];
    QVR_snprintf(text, sizeof text, format.c_str(), wert);
    return text;
}

} // namespace

// Buttons and menu commands share their handlers, so both ways run the same checks. The list
// reports its events as child notifications, and a double click starts the same rename as the
// button.
DEFINE_RESPONSE_TABLE1(TVariantenManagerDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_VM_KOPIEREN, CmVarianteKopieren),
    EV_COMMAND(CM_VARIANTE_KOPIEREN, CmVarianteKopieren),
    EV_COMMAND(IDC_VM_UMBENENNEN, EvNameBearbeiten),
    EV_COMMAND(CM_VARIANTE_UMBENENNEN, EvNameBearbeiten),
    EV_COMMAND(IDC_VM_LOESCHEN, CmVarianteLoeschen),
    EV_COMMAND(CM_VARIANTE_LOESCHEN, CmVarianteLoeschen),
    EV_COMMAND_ENABLE(CM_VARIANTE_LOESCHEN, CeLoeschen),
    EV_COMMAND(IDC_VM_BEI_START, EvOption),
    EV_COMMAND(IDC_VM_LETZTE_VARIANTE, EvOption),
    EV_CHILD_NOTIFY(IDC_VM_BAUM, TLN_SELCHANGE, EvVarianteGewaehlt),
    EV_CHILD_NOTIFY(IDC_VM_BAUM, TLN_DBLCLK, EvNameBearbeiten),
    EV_CHILD_NOTIFY(IDC_VM_BAUM, TLN_EDITCANCEL, BearbeitungAbbrechen),
    EV_CHILD_NOTIFY(IDC_VM_BAUM, TLN_EDITACCEPT, EvNameBearbeitenBeenden),
    EV_CHILD_NOTIFY(IDC_VM_BAUM, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_VM_BAUM, TLN_MENUKEY, EvKontextmenue),
END_RESPONSE_TABLE;

// The controls are tied to the dialog template by their ids. Zelle is not among them: it exists
// just while a name is being edited.
TVariantenManagerDialog::TVariantenManagerDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TDialog(parent, resId), Zustand(zustand)
{
    Baum = new TTreeList(this, IDC_VM_BAUM);
    Kopieren = new TButton(this, IDC_VM_KOPIEREN);
    Umbenennen = new TButton(this, IDC_VM_UMBENENNEN);
    Loeschen = new TButton(this, IDC_VM_LOESCHEN);
    Kommentar = new TEdit(this, IDC_VM_KOMMENTAR);
    BeiStart = new TCheckBox(this, IDC_VM_BEI_START);
    LetzteVariante = new TCheckBox(this, IDC_VM_LETZTE_VARIANTE);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
}

TVariantenManagerDialog::~TVariantenManagerDialog() = default;

void TVariantenManagerDialog::SetupWindow()
{
    // The base class comes first because the calls below need the windows of the child controls.
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Hilfe->SetGlyph(IDB_UNBEKANNT);
    TGesamtProjekt* p = Zustand.Projekt();
    // The active variant is found by its pointer and turned into a list position: if it is the
    // third entry, Aktuell becomes 2. Without an active variant the first row is taken.
    Aktuell = 0;
    if (p && p->AktVariante) {
        int i = 0;
        for (const TProjekt* v : p->Varianten) {
            if (v == p->AktVariante) Aktuell = i;
            ++i;
        }
    }
    std::vector<Spaltenbeschreibung> spalten(2);
    spalten[0].Breite = 150, spalten[0].Titel = Text(IDS_NAME);
    spalten[1].Breite = -1, spalten[1].Titel = Text(IDS_ENEV_ERFUELLT);
    Baum->SetColumns(spalten);
    Baum->SetBackgroundColor(TColor(255, 255, 255));
    // The usual conversion from points to pixels at 96 dpi: -768 / 72 is cut to -10 in integer
    // arithmetic. The minus sign asks for the character height instead of the cell height.
    Baum->SetFont(TFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));
    VariantenbaumFuellen();
    KommentarAnzeigen();
    if (p) {
        BeiStart->SetCheck(p->VariantenmanagerAnzeigen ? BF_CHECKED : BF_UNCHECKED);
        LetzteVariante->SetCheck(p->AktVarianteMerken ? BF_CHECKED : BF_UNCHECKED);
    }
}

void TVariantenManagerDialog::Destroy(int retVal)
{
    // Must come before the base call, since closing the editor still uses Baum to leave the edit
    // mode and take back the focus.
    BearbeitungAbbrechen();
    TDialog::Destroy(retVal);
}

// Rebuilds the rows in the order of Varianten, which is what lets Aktuell serve as row and as
// container index. Any sorting of the rows would break that link.
void TVariantenManagerDialog::VariantenbaumFuellen()
{
    Baum->ClearRows();
    const TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    for (const TProjekt* v : p->Varianten) {
        const int r = Baum->AddRow(v->Name);
        // Each verdict other than "not carried out" and "fulfilled" is shown as a red no.
        const TNachweisurteil urteil = Nachweisurteil(*v);
        if (urteil == UrteilNichtGefuehrt) {
            Baum->SetCellText(r, 1, "--");
        } else if (urteil == UrteilErfuellt) {
            Baum->SetCellText(r, 1, Text(IDS_JA).c_str());
            Baum->SetCellTextColor(r, 1, TColor(0, 255, 0));
        } else {
            Baum->SetCellText(r, 1, Text(IDS_NEIN).c_str());
            Baum->SetCellTextColor(r, 1, TColor(255, 0, 0));
        }
    }
    // Keeps the position valid after the list has become shorter: 4 with three rows becomes 2.
    // With no rows the upper bound is max(-1, 0), so the result is 0 and clamp gets a proper
    // range.
    Aktuell = std::clamp(Aktuell, 0, std::max(Baum->GetRowCount() - 1, 0));
    Baum->SetCurrentRow(Aktuell);
    Baum->SelectRow(Aktuell);
    // The last variant has to stay, so deleting needs at least two. CeLoeschen applies the same
    // rule to the menu.
    Loeschen->EnableWindow(p->Varianten.GetItemsInContainer() > 1);
}

// Joins the stored pieces without a separator, the reverse of the splitting in
// KommentarUebernehmen, and then refreshes the key figures of the same variant.
void TVariantenManagerDialog::KommentarAnzeigen()
{
    std::string text;
    if (const TGesamtProjekt* p = Zustand.Projekt())
        if (const TProjekt* v = p->Varianten.At(static_cast<unsigned>(Aktuell)))
            for (const TTextString* z : v->Textzeilen1) text += z->Text;
    Kommentar->SetText(text.c_str());
    // Text set by the program is no user input. Without this the next change of row could write it
    // back and mark the project as changed.
    Kommentar->ClearModify();
    NachweisAnzeigen();
}

// Writes to the variant at Aktuell, so it has to run before Aktuell moves. An untouched comment
// returns at once and leaves the project unmarked.
void TVariantenManagerDialog::KommentarUebernehmen()
{
    if (!Kommentar->IsModified()) return;
    TGesamtProjekt* p = Zustand.Projekt();
    TProjekt* v = p ? p->Varianten.At(static_cast<unsigned>(Aktuell)) : nullptr;
    if (!v) return;
    const std::string text = Kommentar->GetCaption();
    v->Textzeilen1.Flush();
    int16_t nummer = 0;
    // Cuts the comment into numbered pieces of at most 127 characters: 300 characters give 127,
    // 127 and 46 with the numbers 0, 1 and 2. An empty comment leaves the list empty after the
    // Flush.
    for (size_t i = 0; i < text.size(); i += 127)
        v->Textzeilen1.Add(new TTextString(nummer++, text.substr(i, 127).c_str()));
    Kommentar->ClearModify();
    Zustand.SetGeaendert(true);
}

// Fills the figure fields from the stored results of the variant at Aktuell and calculates no
// proof itself. If there is no such variant, the fields keep their contents.
void TVariantenManagerDialog::NachweisAnzeigen()
{
    const TGesamtProjekt* p = Zustand.Projekt();
    const TProjekt* v = p ? p->Varianten.At(static_cast<unsigned>(Aktuell)) : nullptr;
    if (!v) return;
    const auto setzen = [this](int id, const std::string& text) {
        // A field that the dialog template lacks is passed over.
        if (TWindow* w = ChildWithId(id)) w->SetCaption(text.c_str());
    };
    const TVerfahrensklasse verfahren = WelchesVerfahren(*v);
    // For these two procedures the figures do not apply: nine fields get the placeholder, the
    // labels are set, and the part below is skipped.
    if (verfahren == VerfahrenNurKesselregeln || verfahren == VerfahrenBauteile) {
        for (int id : {IDC_VM_A, IDC_VM_VE, IDC_VM_AN, IDC_VM_AVE, IDC_VM_QP, IDC_VM_QP_ZUL, IDC_VM_HT, IDC_VM_HT_ZUL,
                       IDC_VM_EP})
            setzen(id, Leer);
        setzen(IDC_VM_QP_TEXT, Text(7201));
        // The literal is split because a hex escape takes in all hex digits that follow, and "a"
        // is one. Joined, it would be read as a single escape that is too large for a character.
        setzen(IDC_VM_QP_EINHEIT, verfahren == VerfahrenNurKesselregeln ? "kWh/m\xb3"
                                                                          "a"
                                                                        : "kWh/m\xb2"
                                                                          "a");
        setzen(IDC_VM_VERFAHREN, Text(verfahren == VerfahrenNurKesselregeln ? 7202 : 7203));
        return;
    }
    setzen(IDC_VM_VERFAHREN, Text(7204));
    const double a = v->Bauteilflaeche + v->Fensterflaeche;
    setzen(IDC_VM_VE, Groesse(v->V_e, "m\xb3"));
    setzen(IDC_VM_A, Groesse(a, "m\xb2"));
    std::string ave = Leer;
    // The volume is tested before dividing by it. With an area of 500 and a volume of 400 the
    // field shows "1.25 1/m".
    if (v->V_e > 0 && a / v->V_e > 0) {
        const double r = a / v->V_e;
        ave = r > 99999 ? QVR_format("%G 1/m", r) : QVR_format("%3.2lf 1/m", r);
    }
    setzen(IDC_VM_AVE, ave);
    setzen(IDC_VM_AN, v->Nutzung == 0 ? Groesse(v->A_N, "m\xb2") : std::string(Leer));
    // Picks the entry of the result arrays that belongs to the valid procedure. The limits held in
    // arrays are read at entry 0 instead.
    const int i = v->GueltigerVerfahrensindex();
    const bool berechnet = CanStartEnEV(*v) == StartBereit;
    // With Nutzung 0 the figure and its limit refer to the area, otherwise to the volume. Label,
    // unit and both values must follow the same choice.
    const bool jeFlaeche = v->Nutzung == 0;
    setzen(IDC_VM_QP_TEXT, Text(jeFlaeche ? 7205 : 7201));
    setzen(IDC_VM_QP_EINHEIT, jeFlaeche ? "kWh/m\xb2"
                                          "a"
                                        : "kWh/m\xb3"
                                          "a");
    setzen(IDC_VM_QP, berechnet ? Kennwert(jeFlaeche ? v->QPDoppelStrich[i] : v->QPStrich[i], Zustand.FormatQP) : Leer);
    setzen(IDC_VM_QP_ZUL,
           berechnet ? Kennwert(jeFlaeche ? v->QPDoppelStrichMax[0] : v->QPStrichMax, Zustand.FormatQP) : Leer);
    setzen(IDC_VM_EP, berechnet ? Kennwert(v->e_P[i], "%3.2lf") : Leer);
    // These two values do not depend on berechnet and are shown even while the figures above have
    // the placeholder.
    setzen(IDC_VM_HT, Kennwert(v->HTStrich[i], Zustand.FormatHT));
    setzen(IDC_VM_HT_ZUL, Kennwert(v->HTStrichMax[0], Zustand.FormatHT));
}

void TVariantenManagerDialog::EvVarianteGewaehlt()
{
    // Aktuell still points to the variant being left, so its comment is stored there and not under
    // the new selection.
    KommentarUebernehmen();
    const int zeile = Baum->GetSelectedRow();
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p || zeile < 0) return;
    Aktuell = zeile;
    // The project selects by the variant's number, which need not equal its row.
    if (const TProjekt* v = p->Varianten.At(static_cast<unsigned>(zeile))) p->ProjektAuswaehlen(v->Nummer);
    KommentarAnzeigen();
}

void TVariantenManagerDialog::CmVarianteKopieren()
{
    // Stored first, so that an edited comment is already in the variant when it is copied.
    KommentarUebernehmen();
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    const int anzahl = static_cast<int>(p->Varianten.GetItemsInContainer());
    if (anzahl >= MaxVarianten) {
        const std::string text = TextMit(IDS_ZU_VIELE_VARIANTEN, std::to_string(MaxVarianten));
        MessageBox(GetHandle(), text.c_str(), Text(IDS_VARIANTE_KOPIEREN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!p->ProjektKopieren(Aktuell)) return;
    const std::string basis = AlsPfad(p->GetProjektPfad() + p->GetFileName(0));
    bool ok = true;
    // The call stands before "&& ok" so that all three kinds of file are tried even after one has
    // failed. The target number comes from AktVariante, which is taken to be the copy at this
    // point.
    for (const char* art : {".pb", ".fb", ".eb"})
        ok = p->ZusatzFilesKopierenVariante(basis, art, Aktuell, p->AktVariante->Nummer) && ok;
    if (!ok) Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_KOPIERT, IDS_INFO, MB_OK);
    // The count from before the copy is the position of an appended entry: with three variants at
    // 0 to 2 the new one is at 3.
    Aktuell = anzahl;
    Zustand.SetGeaendert(true);
    VariantenbaumFuellen();
    KommentarAnzeigen();
}

void TVariantenManagerDialog::CmVarianteLoeschen()
{
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p || p->Varianten.GetItemsInContainer() < 2) return;
    KommentarUebernehmen();
    TProjekt* v = p->Varianten.At(static_cast<unsigned>(Aktuell));
    if (!v) return;
    std::string frage = TextMit(IDS_VARIANTE_LOESCHEN_FRAGE, v->Name);
    // What takes the variant loses it: the question names each, and that it stays empty.
    if (const auto verwendungen = p->Verwendungen(v->Nummer); !verwendungen.empty()) {
        frage += "\n\nDie Variante wird verwendet von:";
        for (const std::string& z : verwendungen) frage += "\n" + z;
        frage += "\n\nDiese Angaben bleiben nach dem L\xF6schen ohne Variante, bis eine andere gew\xE4hlt ist.";
    }
    if (MessageBox(GetHandle(), frage.c_str(), Text(IDS_VARIANTE_LOESCHEN).c_str(), MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        // The files are dealt with while v still exists, because its number is needed to find
        // them. After ProjektLoeschen v must not be used again. A failure here is reported but
        // does not stop the deletion.
        const std::string basis = AlsPfad(p->GetProjektPfad() + p->GetFileName(0));
        bool ok = true;
        for (const char* art : {".pb", ".fb", ".eb"})
            ok = p->ZusatzFilesUmbenennenVariante(v->Nummer, basis, art) && ok;
        if (!ok) Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        p->ProjektLoeschen(v->Nummer);
        // The old position may be gone, so the first remaining variant becomes the active one.
        Aktuell = 0;
        if (!p->Varianten.IsEmpty()) p->ProjektAuswaehlen(p->Varianten[0]->Nummer);
        Zustand.SetGeaendert(true);
    }
    VariantenbaumFuellen();
    KommentarAnzeigen();
}

// Drops an edit still in progress, then lays a new field over the name cell. The row is scrolled
// into view before its rectangle is asked for.
void TVariantenManagerDialog::EvNameBearbeiten()
{
    BearbeitungAbbrechen();
    const int zeile = Baum->GetCurrentRow() >= 0 ? Baum->GetCurrentRow() : Aktuell;
    TRect r;
    Baum->ScrollRowIntoView(zeile);
    if (!Baum->GetCellRect(zeile, 0, r)) return;
    Baum->SetEditMode(true);
    // The cell rectangle is relative to the list, while the editor is a child of the dialog, so
    // the corner is converted.
    const QPoint oben = Baum->GetWidget()->mapTo(GetWidget(), QPoint(r.left, r.top));
    Zelle = new TEdit(this, IDW_ZELLE, Baum->GetCellText(zeile, 0).c_str(), oben.x(), oben.y(), r.Width(),
                      r.Height() + 8, 80);
    Zelle->Create();
    if (QWidget* w = Zelle->GetWidget()) {
        w->setFont(Baum->GetWidget()->font());
        // The line edit may be the widget itself or lie inside it, so both cases are covered. Each
        // filter has its line edit as parent and is deleted with it.
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->installEventFilter(new TNamenTasten(l, this));
        for (QLineEdit* l : w->findChildren<QLineEdit*>()) l->installEventFilter(new TNamenTasten(l, this));
        w->show();
        w->raise();
    }
    Zelle->SetSelection(0, -1);
    Zelle->SetFocus();
}

// Closes the editor without taking its text. Does nothing when none is open, so it can be called
// at any time.
void TVariantenManagerDialog::BearbeitungAbbrechen()
{
    if (!Zelle) return;
    const bool fokus = Zelle->GetWidget() && Zelle->GetWidget()->hasFocus();
    TEdit* z = Zelle;
    // Cleared before Destroy, so that a call arriving while the window closes finds no editor and
    // cannot delete it twice.
    Zelle = nullptr;
    z->Destroy();
    delete z;
    Baum->SetEditMode(false);
    if (fokus) Baum->SetFocus();
}

bool TVariantenManagerDialog::EvNameBearbeitenBeenden()
{
    if (!Zelle) return true;
    std::string text = Zelle->GetCaption();
    // Longer names are cut to 29 characters without a message.
    if (text.size() > 29) text.resize(29);
    if (text.empty()) {
        MessageBox(GetHandle(), Text(IDS_VARIANTENNAME_FEHLT).c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        Zelle->SetFocus();
        return false;
    }
    TGesamtProjekt* p = Zustand.Projekt();
    TProjekt* v = p ? p->Varianten.At(static_cast<unsigned>(Aktuell)) : nullptr;
    // The text has been read by now, as this call deletes the editor.
    BearbeitungAbbrechen();
    if (!v) return true;
    // The project turns the input into a valid name, which may differ from what was typed. The
    // cell therefore shows v->Name and not the input.
    image::SetField(v->Name, p->GueltigenNamenSetzen(text.c_str(), Aktuell));
    Baum->SetCellText(Aktuell, 0, v->Name);
    Zustand.SetGeaendert(true);
    return true;
}

void TVariantenManagerDialog::CmOk()
{
    // While a name is being edited, OK ends the edit and leaves the dialog open. With an empty
    // name the editor stays as well.
    if (Zelle) {
        if (EvNameBearbeitenBeenden()) Baum->SetFocus();
        return;
    }
    KommentarUebernehmen();
    if (TGesamtProjekt* p = Zustand.Projekt()) {
        p->VariantenmanagerAnzeigen = BeiStart->GetCheck() == BF_CHECKED ? 1 : 0;
        p->AktVarianteMerken = LetzteVariante->GetCheck() == BF_CHECKED ? 1 : 0;
        p->AktVarianteIndex = Aktuell;
    }
    TDialog::CmOk();
}

void TVariantenManagerDialog::CmHelp() { ProjektHilfe(GetHandle(), 1124); }

// Marks the project as changed. The check boxes themselves are read in CmOk.
void TVariantenManagerDialog::EvOption() { Zustand.SetGeaendert(true); }

void TVariantenManagerDialog::EvKontextmenue()
{
    // Ends any mouse action running in the list before the menu takes over the mouse.
    Baum->CancelMode();
    TPoint p;
    GetCursorPos(p);
    const TMenu menue(*GetModule(), IDM_VARIANTEN);
    TPopupMenu popup(menue.GetSubMenu(0));
    // The dialog is the owner of the menu, so its commands arrive in the response table above.
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

void TVariantenManagerDialog::CeLoeschen(TCommandEnabler& ce)
{
    const TGesamtProjekt* p = Zustand.Projekt();
    ce.Enable(p && p->Varianten.GetItemsInContainer() > 1);
}
