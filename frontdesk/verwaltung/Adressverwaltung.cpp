/*
 * Runs the address manager's dialog over one book held in memory. FormShow reads the file, locks
 * it and lists each entry with a pointer to it as item data, and Selected turns the selected row
 * back into that entry for the methods that show, store or delete. Edits reach the entry when a
 * field loses the focus, not when the dialog closes. FormClose, reached through Destroy or the
 * destructor, hands the selected address to TransferAddress and writes the book in the list's
 * order.
 */
#include "verwaltung/Adressverwaltung.h"

#include "verwaltung/DialogeIds.h"
#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/Texte.h"

#include "owl/Controls.h"
#include "owl/ListView.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <cstring>
#include <unordered_map>

namespace {

// The most characters of each address field's edit, fields 1 to 13.
constexpr std::array<UINT, 13> EditZeichen{49, 49, 49, 49, 10, 49, 20, 20, 20, 20, 49, 49, 49};
constexpr const char* NeuerEintrag = "Neuer Eintrag";

} // namespace

TAdresse& TransferAddress()
{
    static TAdresse transfer;
    return transfer;
}

// The field edits share one handler, as StoreAddress copies all 13 at once; the name has its own,
// because it is checked before it is kept. FELD_ERSTER + 0 to + 11 and FELD_LETZTER (3011 + 12 =
// 3023) make up the 13 edits.
DEFINE_RESPONSE_TABLE1(TFormAdressverwaltung, TDialog)
EV_BN_CLICKED(IDC_ADRESSE_NEU, BitBtnNeuClick), EV_BN_CLICKED(IDC_ADRESSE_LOESCHEN, BitBtnLoeschenClick),
    EV_EN_KILLFOCUS(IDC_ADRESSE_NAME, EditNameExit), EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 1, EditExit), EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 2, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 3, EditExit), EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 4, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 5, EditExit), EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 6, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 7, EditExit), EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 8, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 9, EditExit), EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 10, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_ERSTER + 11, EditExit),
    EV_EN_KILLFOCUS(IDC_ADRESSE_FELD_LETZTER, EditExit), END_RESPONSE_TABLE;

TFormAdressverwaltung::TFormAdressverwaltung(TWindow* parent, std::string pfad, bool uebernehmen, bool appendTransfer,
                                             TModule* module)
    : TDialog(parent, IDD_ADRESSVERWALTUNG, module), Pfad(std::move(pfad)), Uebernehmen(uebernehmen),
      AppendTransfer(appendTransfer)
{
    ListViewAdressen = new TListView(this, IDC_ADRESSLISTE);
    // The length given to TEdit counts the closing null, hence the + 1 here and for the fields: a
    // field of 49 characters is made with 50.
    EditName = new TEdit(this, IDC_ADRESSE_NAME, TAdresse::Zeichen + 1);
    for (int i = 0; i < 13; ++i) Edits[i] = new TEdit(this, IDC_ADRESSE_FELD_ERSTER + i, EditZeichen[i] + 1);
    BitBtnNeu = new TButton(this, IDC_ADRESSE_NEU);
    BitBtnLoeschen = new TButton(this, IDC_ADRESSE_LOESCHEN);
    BitBtnUebernehmen = new TButton(this, IDOK);
    BitBtnClose = new TButton(this, IDCANCEL);
    ListViewAdressen->OnSelectItem = [this](TListView&, int index, bool selected) {
        ListViewAdressenSelectItem(index, selected);
    };
    ListViewAdressen->OnDblClick = [this](TListView&) { ListViewAdressenDblClick(); };
    ListViewAdressen->OnMouseUp = [this](TListView&, int, const TPoint&) { ListViewAdressenMouseUp(); };
}

TFormAdressverwaltung::~TFormAdressverwaltung() { FormClose(); }

void TFormAdressverwaltung::SetupWindow()
{
    TDialog::SetupWindow();
    ListViewAdressen->AddColumn("Name", 160);
    // The literal is split after \xFC, as the b and e that follow are hexadecimal digits and would
    // be read as part of the escape.
    BitBtnUebernehmen->SetToolTipText("Ausgew\xE4hlten Datensatz in Projekt \xFC"
                                      "bernehmen");
    if (!Uebernehmen) BitBtnUebernehmen->ShowWindow(SW_HIDE);
    FormShow();
}

// False tells the dialog that the focus is already placed; that is so only after FormShow put it
// on the name of an appended address.
bool TFormAdressverwaltung::EvInitDialog(HWND) { return !FokusGesetzt; }

void TFormAdressverwaltung::CmOk()
{
    // Enter on a hidden "Übernehmen" does nothing.
    if (Uebernehmen && BitBtnUebernehmen->IsWindowEnabled()) CloseWindow(IDOK);
}

void TFormAdressverwaltung::Destroy(int retVal)
{
    // Before the base class takes the window down, because FormClose still reads the selection and
    // the rows from the list.
    FormClose();
    TDialog::Destroy(retVal);
}

TAdresse* TFormAdressverwaltung::Selected() const
{
    const int i = ListViewAdressen->GetSelIndex();
    return i < 0 ? nullptr : static_cast<TAdresse*>(ListViewAdressen->GetItemData(i));
}

void TFormAdressverwaltung::EnableInput(bool on)
{
    if (!on) {
        EditName->SetCaption("");
        for (TEdit* e : Edits) e->SetCaption("");
    }
    EditName->EnableWindow(on);
    for (TEdit* e : Edits) e->EnableWindow(on);
    BitBtnLoeschen->EnableWindow(on);
    BitBtnUebernehmen->EnableWindow(on);
}

void TFormAdressverwaltung::FormShow()
{
    EnableInput(false);
    if (ReadAdressen(Addresses, Pfad) != AdressenGelesen) {
        Meldung(GetHandle(), IDS_ADRESSDATEI_GESPERRT, IDS_FEHLER_DATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
        // Without this, FormClose would write a book that was not read over the file that could
        // not be opened.
        SaveOnClose = false;
        return;
    }
    LockHandle = AdressdateiHalten(Pfad);
    if (LockHandle < 0) LockHandle = 0;
    TAdresse* erster = nullptr;
    for (const auto& a : Addresses.Eintraege) {
        EnableInput(true);
        ListViewAdressen->AddItem(a->Feld[0], a.get());
        if (!erster) erster = a.get();
    }
    // The list sorts its rows, so the first entry of the file need not be row 0; its row is looked
    // up by its pointer.
    if (erster) ListViewAdressen->SetSelIndex(ListViewAdressen->FindData(erster));
    if (AppendTransfer) {
        EnableInput(true);
        auto kopie = std::make_unique<TAdresse>();
        std::memcpy(static_cast<void*>(kopie.get()), &TransferAddress(), sizeof(TAdresse));
        TAdresse* neu = kopie.get();
        Addresses.Add(std::move(kopie));
        ListViewAdressen->SetSelIndex(ListViewAdressen->AddItem(neu->Feld[0], neu));
        EditName->SetFocus();
        FokusGesetzt = true;
    }
}

void TFormAdressverwaltung::FormClose()
{
    // Destroy and the destructor both come here; the flag lets the work run once and keeps
    // EditExit and EditNameExit from storing into entries that are going away.
    if (Geschlossen) return;
    Geschlossen = true;
    AdressdateiFreigeben(LockHandle);
    if (const TAdresse* a = Selected()) std::memcpy(static_cast<void*>(&TransferAddress()), a, sizeof(TAdresse));
    if (SaveOnClose) {
        // The list's order, which is the sorted one.
        std::unordered_map<const TAdresse*, size_t> stelle;
        // Entries are moved over row by row: with B and A read in that order and listed as A, B,
        // the map gives 1 for the first row and 0 for the second, and A is written first.
        for (size_t i = 0; i < Addresses.Eintraege.size(); ++i) stelle[Addresses.Eintraege[i].get()] = i;
        TAdressverwaltung sortiert;
        for (int i = 0; i < ListViewAdressen->GetCount(); ++i) {
            const auto it = stelle.find(static_cast<const TAdresse*>(ListViewAdressen->GetItemData(i)));
            if (it != stelle.end() && Addresses.Eintraege[it->second])
                sortiert.Add(std::move(Addresses.Eintraege[it->second]));
        }
        Addresses.Flush();
        if (!WriteAdressen(sortiert, Pfad))
            MessageBox(GetHandle(), TextMit(IDS_ADRESSEN_NICHT_GESPEICHERT, {Pfad}).c_str(), Text(IDS_FEHLER).c_str(),
                       MB_OK | MB_ICONERROR);
    }
    ListViewAdressen->Clear();
    Addresses.Flush();
}

void TFormAdressverwaltung::ShowAddress()
{
    const TAdresse* a = Selected();
    if (!a) return;
    EditName->SetCaption(a->Feld[0]);
    for (int i = 0; i < 13; ++i) Edits[i]->SetCaption(a->Feld[i + 1]);
}

void TFormAdressverwaltung::StoreAddress()
{
    TAdresse* a = Selected();
    if (!a) return;
    for (int i = 0; i < 13; ++i) a->Setzen(i + 1, Edits[i]->GetCaption());
}

void TFormAdressverwaltung::StoreName()
{
    TAdresse* a = Selected();
    if (!a) return;
    a->Setzen(0, EditName->GetCaption());
    // The row takes its text from the record, so it shows what Setzen kept.
    ListViewAdressen->SetItemText(ListViewAdressen->GetSelIndex(), 0, a->Feld[0]);
}

void TFormAdressverwaltung::ListViewAdressenSelectItem(int, bool selected)
{
    if (selected) ShowAddress();
}

void TFormAdressverwaltung::ListViewAdressenDblClick()
{
    if (Uebernehmen && Selected()) CloseWindow(IDOK);
}

void TFormAdressverwaltung::ListViewAdressenMouseUp()
{
    // A click beside the rows can leave nothing selected while the edits stay enabled;
    // StoreAddress would then drop what is typed, so the last row is selected.
    if (ListViewAdressen->GetSelIndex() < 0 && ListViewAdressen->GetCount() > 0)
        ListViewAdressen->SetSelIndex(ListViewAdressen->GetCount() - 1);
}

void TFormAdressverwaltung::BitBtnNeuClick()
{
    auto neu = std::make_unique<TAdresse>();
    neu->Setzen(0, NeuerEintrag);
    TAdresse* a = neu.get();
    Addresses.Add(std::move(neu));
    const int index = ListViewAdressen->AddItem(NeuerEintrag, a);
    // In an empty list the edits are still disabled, and a disabled edit can't take the focus set
    // below.
    EnableInput(true);
    ListViewAdressen->SetSelIndex(index);
    EditName->SetFocus();
}

void TFormAdressverwaltung::BitBtnLoeschenClick()
{
    int index = ListViewAdressen->GetSelIndex();
    if (index < 0) return;
    const TAdresse* a = Selected();
    // The row goes first, while the entry its item data points to still exists.
    ListViewAdressen->DeleteItem(index);
    for (auto it = Addresses.Eintraege.begin(); it != Addresses.Eintraege.end(); ++it)
        if (it->get() == a) {
            Addresses.Eintraege.erase(it);
            break;
        }
    // After deleting row 2 of three, index 2 equals the new count 2 and becomes 1; after the only
    // row, 0 becomes -1 and the input is switched off.
    if (index >= ListViewAdressen->GetCount()) --index;
    if (index >= 0) ListViewAdressen->SetSelIndex(index);
    else EnableInput(false);
}

void TFormAdressverwaltung::EditExit()
{
    if (!Geschlossen) StoreAddress();
}

void TFormAdressverwaltung::EditNameExit()
{
    // Nothing to name, or the check's own message took the focus.
    if (Geschlossen || InNamenspruefung || !Selected() || !EditName->IsWindowEnabled()) return;
    const std::string name = EditName->GetCaption();
    UINT fehler = 0;
    if (name.size() < 2) fehler = IDS_NAME_ZU_KURZ;
    else if (name == NeuerEintrag) fehler = IDS_NAME_NEUER_EINTRAG;
    if (fehler) {
        InNamenspruefung = true;
        Meldung(GetHandle(), fehler, IDS_ADRESSE_SPEICHERN_UNTER, MB_OK | MB_ICONEXCLAMATION);
        InNamenspruefung = false;
        EditName->SetFocus();
        return;
    }
    StoreName();
}
