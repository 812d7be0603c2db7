/*
 * Shows a tree of formulas in four groups, the last holding the user's own from a library file,
 * and hands one to the caller. Rows below ErsteEigene are fixed and come from string resources;
 * from there on a row is an index into Formeln->Liste(). Selecting a formula copies it to Auswahl,
 * and using it also sets Gewaehlt. Own formulas are edited in a temporary field, Zelle, over the
 * cell. Changes to the collection rebuild the tree or remove its row, and the file is written on
 * OK. SetupWindow must open the collection before the tree is filled.
 */
#include "aufmass/TVolumenFunktionenDialog.h"

#include "programm/AufmassIds.h"

#include "programm/BibliothekIds.h"
#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "programm/Texte.h"

#include "owl/Menus.h"
#include "owl/TModule.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// The built-in formulas: row, and the string ids of name, formula and variables.
struct TEingebaut
{
    int Zeile, Name, Formel, Variablen;
};
// Zeile has to match the row at which FormelbaumFuellen adds the entry. The rows 0, 13 and 19 are
// left out for group headings. Entries may share texts: rows 6, 7 and 8 use the same formula
// string.
constexpr TEingebaut Eingebaute[] = {
    {1, 20001, 20010, 20017},  // Rechtwinkliges Dreieck
    {2, 20002, 20010, 20019},  // Gleichschenkliges Dreieck
    {3, 20020, 20024, 20022},  // Gleichschenkliges Dreieck 2
    {4, 20003, 20010, 20021},  // Beliebiges Dreieck
    {5, 20026, 20031, 20028},  // Beliebiges Dreieck 2
    {6, 20004, 20011, 20023},  // Rechteck
    {7, 20005, 20011, 20025},  // Parallelogramm
    {8, 20006, 20011, 20027},  // Trapez
    {9, 20015, 20018, 20016},  // Trapez 2
    {10, 20007, 20012, 20029}, // Kreis
    {11, 20008, 20013, 20030}, // Kreissektor
    {12, 20009, 20014, 20030}, // Kreissegment
    {14, 20091, 20093, 20092}, // Mantelfläche: Gerader Kreiszylinder
    {15, 20094, 20096, 20095}, // Mantelfläche: Gerager Kreiskegel
    {16, 20097, 20099, 20098}, // Mantelfläche: Gerader Kegelstumpf
    {17, 20100, 20102, 20101}, // Mantelfläche: Kugelabschnitt
    {18, 20103, 20105, 20104}, // Mantelfläche: Kugelschicht
    {20, 20036, 20037, 20038}, // Quader
    {21, 20041, 20042, 20043}, // Obelisk mit rechteckigen Grundflächen
    {22, 20048, 20049, 20050}, // Keil
    {23, 20079, 20080, 20081}, // Pyramide
    {24, 20083, 20084, 20085}, // Pyramidenstumpf
    {25, 20088, 20089, 20090}, // Zylinder
    {26, 20054, 20055, 20056}, // Gerader Kreiszylinder
    {27, 20058, 20059, 20060}, // Gerader Kreiskegel
    {28, 20062, 20063, 20064}, // Gerader Kegelstumpf
    {29, 20067, 20068, 20069}, // Kugel
    {30, 20070, 20071, 20072}, // Kugelabschnitt
    {31, 20074, 20075, 20076}, // Kugelschicht
};

// Titles in the order in which the group rows appear in the tree, since FormelbaumFuellen takes
// them one after the other.
constexpr UINT Gruppentexte[4] = {IDS_GRUPPE_FLAECHEN, IDS_GRUPPE_GEKRUEMMT, IDS_GRUPPE_VOLUMEN, IDS_GRUPPE_EIGENE};

// Gives null for a group row and for an own formula, as neither is in the table.
const TEingebaut* EingebauteZeile(int zeile)
{
    for (const TEingebaut& e : Eingebaute)
        if (e.Zeile == zeile) return &e;
    return nullptr;
}

// Esc ends the cell edit; Enter takes a name (a formula's lines take Enter as a new line).
class TSammlungTasten : public QObject
{
public:
    TSammlungTasten(QObject* parent, TVolumenFunktionenDialog* d, bool mehrzeilig)
        : QObject(parent), Dialog(d), Mehrzeilig(mehrzeilig)
    {
    }
    // True keeps a handled key from reaching the field and the dialog. In a multi-line field Enter
    // is let through.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (!Mehrzeilig && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            Dialog->BearbeitungBeenden();
            return true;
        }
        if (k == Qt::Key_Escape) {
            Dialog->BearbeitungAbbrechen();
            return true;
        }
        return false;
    }

private:
    TVolumenFunktionenDialog* Dialog;
    bool Mehrzeilig;
};

} // namespace

// A double click reported for the row uses the formula, one reported for a cell opens the editor.
// Cancel has no entry here and is left to the base class, so it does not pass through the saving
// in CmOk.
DEFINE_RESPONSE_TABLE1(TVolumenFunktionenDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_FS_NEU, CmNeu),
    EV_COMMAND(CM_FUNKTION_NEU, CmNeu),
    EV_COMMAND(IDC_FS_LOESCHEN, CmLoeschen),
    EV_COMMAND(CM_FUNKTION_LOESCHEN, CmLoeschen),
    EV_COMMAND_ENABLE(CM_FUNKTION_LOESCHEN, CeNurEigene),
    EV_COMMAND(IDC_FS_VERWENDEN, CmFormelVerwenden),
    EV_COMMAND(CM_FUNKTION_VERWENDEN, CmFormelVerwenden),
    EV_COMMAND_ENABLE(CM_FUNKTION_VERWENDEN, CeKeineGruppe),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_ROWDBLCLK, CmFormelVerwenden),
    EV_COMMAND(IDC_FS_ZUKLAPPEN, CmAlleZuklappen),
    EV_COMMAND(IDC_FS_AUFKLAPPEN, CmAlleAufklappen),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_BUTTON, ZeileAufklappen),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_OPENKEY, ZeileAufklappen),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_SELCHANGE, AuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_DBLCLK, ZelleBearbeiten),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_EDITCANCEL, BearbeitungAbbrechen),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_EDITACCEPT, BearbeitungBeenden),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_FS_LISTE, TLN_MENUKEY, EvKontextmenue),
END_RESPONSE_TABLE;

// The collection only receives its file name here. It is opened in SetupWindow, where a message
// can have the dialog as its owner.
TVolumenFunktionenDialog::TVolumenFunktionenDialog(TWindow* parent, const TResId& resId, int art,
                                                   const std::string& bibliothek)
    : TDialog(parent, resId), Art(art), Formeln(std::make_unique<TFormelSammlung>(bibliothek.c_str()))
{
    Liste = new TTreeList(this, IDC_FS_LISTE);
    Neu = new TButton(this, IDC_FS_NEU);
    Loeschen = new TButton(this, IDC_FS_LOESCHEN);
    Verwenden = new TButton(this, IDC_FS_VERWENDEN);
    Zuklappen = new TGlyphButton(this, IDC_FS_ZUKLAPPEN);
    Aufklappen = new TGlyphButton(this, IDC_FS_AUFKLAPPEN);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
}

// The collection goes with the dialog, and with it the lock on its file.
TVolumenFunktionenDialog::~TVolumenFunktionenDialog() = default;

bool TVolumenFunktionenDialog::IstGruppe(int zeile)
{
    return std::find(std::begin(GruppenZeilen), std::end(GruppenZeilen), zeile) != std::end(GruppenZeilen);
}

// Gives a string id for a built-in cell, -1 for a group, -2 for an own formula and 0 where there
// is no text. Row 10, column 1 gives 20012. Callers that cast the result to UINT must have ruled
// out the other cases first.
int TVolumenFunktionenDialog::FormelTextId(int zeile, int spalte)
{
    if (spalte < 0) return 0;
    if (IstGruppe(zeile)) return -1;
    if (zeile >= ErsteEigene) return -2;
    const TEingebaut* e = EingebauteZeile(zeile);
    if (!e || spalte > 2) return 0;
    return spalte == 0 ? e->Name : spalte == 1 ? e->Formel : e->Variablen;
}

// Row ErsteEigene is entry 0 of the collection. Built-in rows and -1 for no selection give null.
// The formula stays in the ownership of the collection.
TFormel* TVolumenFunktionenDialog::EigeneFormel(int zeile) const
{
    return zeile >= ErsteEigene ? Formeln->Liste().At(static_cast<unsigned>(zeile - ErsteEigene)) : nullptr;
}

void TVolumenFunktionenDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Abbruch->SetGlyph(IDB_NICHT_ERFUELLT);
    Hilfe->SetGlyph(IDB_UNBEKANNT);
    Zuklappen->SetGlyph(IDB_ZUKLAPPEN);
    Aufklappen->SetGlyph(IDB_AUFKLAPPEN);
    GruppeOffen.fill(false);
    const TFormelSammlung::Ergebnis r = Formeln->Oeffnen();
    // A file of a foreign format or another version is reported, but the dialog goes on, with the
    // built-in formulas available.
    if (r == TFormelSammlung::Fremd || r == TFormelSammlung::AndereVersion) {
        const std::string text = r == TFormelSammlung::Fremd
                                     ? Text(IDS_FORMELDATEI_FREMD) + "\nfalsches Dateiformat!"
                                     : Text(IDS_FORMELDATEI_VERSION) + "\nfalsche Versionsnummer!";
        MessageBox(GetHandle(), text.c_str(), Text(IDS_FORMELSAMMLUNG_OEFFNEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    std::vector<QPixmap> bilder;
    if (const TModule* m = GetModule())
        for (UINT id : {IDB_ZEILE_ZU, IDB_ZEILE_OFFEN, IDB_ZEILE_BLATT, IDB_MEHRZEILIG})
            bilder.push_back(m->LoadBitmap(id));
    Liste->SetImages(bilder);
    std::vector<Spaltenbeschreibung> spalten(3);
    spalten[0].Breite = 240, spalten[0].Titel = Text(IDS_NAME);
    spalten[1].Breite = 230, spalten[1].Titel = Text(IDS_SPALTE_FORMEL);
    spalten[2].Breite = -1, spalten[2].Titel = Text(IDS_SPALTE_VARIABLEN);
    Liste->SetColumns(spalten);
    Liste->SetBackgroundColor(TColor(255, 255, 255));
    Liste->SetFont(TFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));
    FormelbaumFuellen();
    ZeileWaehlen(0);
    SchalterAktualisieren();
}

void TVolumenFunktionenDialog::Destroy(int retVal)
{
    // Done while Liste still exists, because closing the editor resets its edit mode.
    BearbeitungAbbrechen();
    TDialog::Destroy(retVal);
}

// Builds all rows anew from the table and the collection. Callers select a row and update the
// buttons afterwards, since the old rows are gone.
void TVolumenFunktionenDialog::FormelbaumFuellen()
{
    Liste->ClearRows();
    const auto zelle = [this](int zeile, int spalte, const std::string& text) {
        // A cell shows the first line of its text, and image 3 tells that more follows. Without a
        // line break the position is npos, so substr returns the whole text and the image is -1.
        const size_t umbruch = text.find_first_of("\r\n");
        Liste->SetCellText(zeile, spalte, text.substr(0, umbruch).c_str());
        Liste->SetCellImage(zeile, spalte, umbruch != std::string::npos ? 3 : -1);
    };
    int gruppe = 0;
    for (int zeile = 0; zeile < ErsteEigene; ++zeile) {
        if (IstGruppe(zeile)) {
            Liste->AddRow(Text(Gruppentexte[gruppe++]).c_str(), 0);
            continue;
        }
        // Used without a test for null, so each row below ErsteEigene must be either a group row
        // or an entry of Eingebaute.
        const TEingebaut* e = EingebauteZeile(zeile);
        const int r = Liste->AddRow("", 1);
        for (int s = 0; s < 3; ++s)
            zelle(r, s, Text(static_cast<UINT>(s == 0 ? e->Name : s == 1 ? e->Formel : e->Variablen)));
    }
    // Added in the order of the collection, so that row minus ErsteEigene is the index
    // EigeneFormel uses.
    for (const TFormel* f : Formeln->Liste()) {
        const int r = Liste->AddRow("", 1);
        zelle(r, 0, f->Name);
        zelle(r, 1, f->Formel);
        zelle(r, 2, f->Variablen);
    }
    // Applied once all rows exist, which brings back the open and closed groups from before the
    // rebuild.
    for (int g = 0; g < 4; ++g) Liste->OpenRow(GruppenZeilen[g], GruppeOffen[static_cast<size_t>(g)]);
}

// Sets the current row and the selected row together, because some handlers read the one and some
// the other.
void TVolumenFunktionenDialog::ZeileWaehlen(int zeile)
{
    Liste->SetCurrentRow(zeile);
    Liste->SelectRow(zeile);
}

// No selection is -1, which disables both buttons. A group row disables both as well, and a
// built-in formula can be used but not deleted.
void TVolumenFunktionenDialog::SchalterAktualisieren()
{
    const int zeile = Liste->GetSelectedRow();
    Loeschen->EnableWindow(zeile >= ErsteEigene);
    Verwenden->EnableWindow(zeile >= 0 && !IstGruppe(zeile));
}

void TVolumenFunktionenDialog::AuswahlGeaendert()
{
    SchalterAktualisieren();
    const int zeile = Liste->GetSelectedRow();
    // A group is no formula, so Auswahl keeps what was chosen before.
    if (zeile < 0 || IstGruppe(zeile)) return;
    if (zeile < ErsteEigene) {
        // The unit stays that of the formula chosen before; built-in formulas take radians
        // (below).
        Auswahl.Name = Text(static_cast<UINT>(FormelTextId(zeile, 0)));
        Auswahl.Formel = Text(static_cast<UINT>(FormelTextId(zeile, 1)));
        Auswahl.Variablen = Text(static_cast<UINT>(FormelTextId(zeile, 2)));
        // Every built-in formula converts its degrees itself: its trigonometry takes radians.
        Auswahl.Winkeleinheit = '0';
        return;
    }
    // A copy, so Auswahl stays valid when the formula is deleted from the collection.
    if (const TFormel* f = EigeneFormel(zeile)) Auswahl = *f;
}

void TVolumenFunktionenDialog::CmNeu()
{
    char name[49];
    // Asks until a name is entered or the input is cancelled. The buffer is emptied on each pass
    // and has room for 48 characters and the closing zero.
    for (;;) {
        name[0] = 0;
        TInputDialog eingabe(this, Text(IDS_FORMELNAME_EINGEBEN).c_str(), Text(IDS_NAME).c_str(), name, sizeof name);
        if (eingabe.Execute() != IDOK) return;
        if (name[0]) break;
        MessageBox(GetHandle(), Text(IDS_FORMELNAME_FEHLT).c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    auto* f = new TFormel();
    f->Name = name;
    f->Winkeleinheit = '0';
    // From here the collection owns the formula. Its place in the list is not known in advance,
    // hence the search below.
    Formeln->Liste().Add(f);
    Auswahl = *f;
    // Opens the group of own formulas so that the new row can be seen.
    GruppeOffen[3] = true;
    FormelbaumFuellen();
    int index = 0;
    // Compares pointers and not names, because two formulas may have the same name. A formula at
    // index 2 is shown in row ErsteEigene + 2.
    for (const TFormel* g : Formeln->Liste()) {
        if (g == f) break;
        ++index;
    }
    ZeileWaehlen(ErsteEigene + index);
    SchalterAktualisieren();
}

void TVolumenFunktionenDialog::CmLoeschen()
{
    const int zeile = Liste->GetSelectedRow();
    TFormel* f = EigeneFormel(zeile);
    if (!f) return;
    // The formula of this row, also when another one has the same name.
    Formeln->Liste().DetachPointer(f);
    delete f;
    // Taking out the one row is enough: the rows below move up just as the entries in the
    // collection did.
    Liste->DeleteRow(zeile);
    // Selects the row above, which for the first own formula is ErsteEigene - 1. The call that
    // follows brings the buttons, and Auswahl if that row is a formula, into line with it.
    ZeileWaehlen(zeile - 1);
    AuswahlGeaendert();
}

void TVolumenFunktionenDialog::CmFormelVerwenden()
{
    const int zeile = Liste->GetSelectedRow();
    if (zeile < 0 || IstGruppe(zeile)) return;
    // Set before CmOk, which reads it to decide whether an open editor keeps the dialog open.
    Gewaehlt = 1;
    CmOk();
}

void TVolumenFunktionenDialog::CmOk()
{
    // With an editor open, OK normally takes the text and leaves the dialog open, as when Enter
    // arrives as OK. If a formula is to be used, the text is taken and the dialog closes, with the
    // edited formula in Auswahl.
    if (Zelle && !(Zelle->GetWidget() && Ok->GetWidget() && Ok->GetWidget()->hasFocus())) {
        BearbeitungBeenden();
        Liste->SetFocus();
        if (!Gewaehlt) return;
    }
    // A failed save is reported, but the dialog closes all the same.
    if (Formeln->Speichern() != TSpeicherergebnis::DateiGeschrieben)
        MessageBox(GetHandle(), Text(IDS_KEIN_ZUGRIFF).c_str(), Text(IDS_FUNKTION_SPEICHERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    TDialog::CmOk();
}

void TVolumenFunktionenDialog::CmHelp() { ProjektHilfe(GetHandle(), 1130); }

void TVolumenFunktionenDialog::CmAlleZuklappen()
{
    // The states are set first because FormelbaumFuellen applies them. Row 0 is selected
    // afterwards, since the row chosen before may now lie in a closed group.
    GruppeOffen.fill(false);
    FormelbaumFuellen();
    ZeileWaehlen(0);
    SchalterAktualisieren();
}

void TVolumenFunktionenDialog::CmAlleAufklappen()
{
    GruppeOffen.fill(true);
    FormelbaumFuellen();
    ZeileWaehlen(0);
    SchalterAktualisieren();
}

// Reverses the state of the current row and hands the Ctrl key on to the list.
void TVolumenFunktionenDialog::ZeileAufklappen()
{
    const int zeile = Liste->GetCurrentRow();
    if (zeile < 0) return;
    const bool offen = !Liste->IsRowOpen(zeile);
    Liste->OpenRow(zeile, offen, (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    // Remembers the state of a group row, otherwise the next rebuild would undo it.
    for (int g = 0; g < 4; ++g)
        if (GruppenZeilen[g] == zeile) GruppeOffen[static_cast<size_t>(g)] = offen;
}

void TVolumenFunktionenDialog::ZelleBearbeiten()
{
    const int spalte = Liste->GetCurrentColumn();
    // Without a current column the name is edited.
    ZelleOeffnen(Liste->GetCurrentRow(), spalte < 0 ? 0 : spalte);
}

// Opens the editor over one cell, for built-in formulas too, where it serves to read the full text
// of which the cell shows the first line.
void TVolumenFunktionenDialog::ZelleOeffnen(int zeile, int spalte)
{
    BearbeitungAbbrechen();
    if (zeile < 0 || IstGruppe(zeile) || spalte > 2) return;
    Liste->ScrollRowIntoView(zeile);
    TRect r;
    if (!Liste->GetCellRect(zeile, spalte, r)) return;
    Liste->SetEditMode(true);
    std::string text;
    if (zeile < ErsteEigene) text = Text(static_cast<UINT>(FormelTextId(zeile, spalte)));
    else if (const TFormel* f = EigeneFormel(zeile))
        text = spalte == 0 ? f->Name : spalte == 1 ? f->Formel : f->Variablen;
    const bool mehrzeilig = spalte > 0;
    // Formula and variables get 50 pixels more for several lines, the name gets 4.
    int y = r.top, h = r.Height() + (mehrzeilig ? 50 : 4);
    // With less than 40 pixels below the row the field grows upwards. For a row from 200 to 216 in
    // a list 240 high, y becomes 150 and the height 66, so the field ends at 216 with the row.
    if (mehrzeilig && Liste->GetWidget()->height() - r.bottom < 40) y -= 50;
    const QPoint oben = Liste->GetWidget()->mapTo(GetWidget(), QPoint(r.left, y));
    Zelle = new TEdit(this, IDW_ZELLE, text.c_str(), oben.x(), oben.y(), r.Width(), h, 0, mehrzeilig);
    Zelle->Create();
    // The edited cell is kept apart from the selection, which may have moved by the time the edit
    // ends.
    ZellZeile = zeile;
    ZellSpalte = spalte;
    Zelle->SetReadOnly(zeile < ErsteEigene);
    if (QWidget* w = Zelle->GetWidget()) {
        w->setFont(Liste->GetWidget()->font());
        QWidget* feld = w;
        // The key filter has to sit on the inner widget that receives the keys. A multi-line
        // field, if found, goes before a line edit.
        if (auto* l = w->findChild<QLineEdit*>()) feld = l;
        if (auto* m = w->findChild<QPlainTextEdit*>()) feld = m;
        feld->installEventFilter(new TSammlungTasten(feld, this, mehrzeilig));
        w->show();
        w->raise();
    }
    Zelle->SetSelection(0, -1);
    Zelle->SetFocus();
}

// Discards the text and closes the editor. BearbeitungBeenden calls it too, after having read the
// text.
void TVolumenFunktionenDialog::BearbeitungAbbrechen()
{
    if (!Zelle) return;
    // Asked before the window goes. The list gets the focus only if the editor had it, so a
    // control the user has moved to keeps it.
    const bool fokus = Zelle->GetWidget() && Zelle->GetWidget()->hasFocus();
    TEdit* z = Zelle;
    Zelle = nullptr;
    z->Destroy();
    delete z;
    Liste->SetEditMode(false);
    if (fokus) Liste->SetFocus();
}

void TVolumenFunktionenDialog::BearbeitungBeenden()
{
    if (!Zelle) return;
    const int zeile = ZellZeile, spalte = ZellSpalte;
    TFormel* f = EigeneFormel(zeile);
    // Built-in formulas end here, as their text is read-only and there is nothing to store.
    if (!f) return BearbeitungAbbrechen();
    std::string text = Zelle->GetCaption();
    // Longer texts are cut to 4095 characters without a message.
    if (text.size() > 4095) text.resize(4095);
    BearbeitungAbbrechen();
    // The formula of the edited row takes the text; a new name moves it to its place by name.
    if (spalte == 0 && text != f->Name) {
        // Taken out before the name changes and added again after it, because the collection
        // places its entries by name. An unchanged name matches none of the branches and leaves
        // the formula where it is.
        Formeln->Liste().DetachPointer(f);
        f->Name = text;
        Formeln->Liste().Add(f);
    } else if (spalte == 1) {
        f->Formel = text;
    } else if (spalte == 2) {
        f->Variablen = text;
    }
    // The edited formula becomes the chosen one, so a use right after the edit hands over the new
    // text.
    Auswahl = *f;
    GruppeOffen[3] = true;
    FormelbaumFuellen();
    int index = 0;
    // A new name may have moved the formula, for example from index 0 to 3, so its row is looked
    // up again by pointer.
    for (const TFormel* g : Formeln->Liste()) {
        if (g == f) break;
        ++index;
    }
    ZeileWaehlen(ErsteEigene + index);
    SchalterAktualisieren();
}

void TVolumenFunktionenDialog::EvKontextmenue()
{
    Liste->CancelMode();
    TPoint p;
    // The menu opens at the mouse pointer, also when it was called by key.
    GetCursorPos(p);
    const TMenu menue(*GetModule(), IDM_FUNKTIONEN);
    TPopupMenu popup(menue.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

void TVolumenFunktionenDialog::CeNurEigene(TCommandEnabler& ce) { ce.Enable(Liste->GetSelectedRow() >= ErsteEigene); }

// The same condition as in CmFormelVerwenden, so the menu does not offer a command that would do
// nothing.
void TVolumenFunktionenDialog::CeKeineGruppe(TCommandEnabler& ce)
{
    const int zeile = Liste->GetSelectedRow();
    ce.Enable(zeile >= 0 && !IstGruppe(zeile));
}
