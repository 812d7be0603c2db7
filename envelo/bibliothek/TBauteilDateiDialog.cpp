/*
 * Shows the component library as a filtered tree and runs the commands on its records. The basis
 * dialog copies its controls into the browser and into Kriterien, fills the tree and opens data
 * sheets and diagrams for a single selected component. The library dialog adds the choice between
 * two libraries and the editing commands, which are enabled for the user library alone. Inserting
 * and copying go through Befehle, while changing goes to the component editor, reached through a
 * pointer that is null when no editor is connected.
 */
#include "bibliothek/TBauteilDateiDialog.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBauteilInfoDialog.h"
#include "programm/BibliothekIds.h"
#include "programm/TBauteilEditorAnbindung.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "programm/BauteilIds.h"
#include "programm/Bauteilblaetter.h"
#include "programm/Datenblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TMDI.h"
#include "owl/TModule.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/ProfileText.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// Not owned here and never deleted; each user in this code tests it for null first.
TBauteilEditorAnbindung* EditorAnbindung = nullptr;

constexpr UINT BtTextName = 7076, BtTextBauteilname = 7266;
// The index of a filter, 0 name, 1 U value, 2 thickness, is shared by BtFilterIds, FilterAn and
// BtFilterEdit.
constexpr int BtFilterIds[3] = {IDC_BS_NAME_AN, IDC_BT_U_AN, IDC_BT_DICKE_AN};
constexpr int BtEditIds[5] = {IDC_BS_NAME, IDC_BT_U_MIN, IDC_BT_U_MAX, IDC_BT_DICKE_MIN, IDC_BT_DICKE_MAX};
// Gives the edit fields of each filter as indices into BtEditIds: the name has field 0 alone, with
// -1 for the missing second one, U has 1 and 2, the thickness 3 and 4.
constexpr int BtFilterEdit[3][2] = {{0, -1}, {1, 2}, {3, 4}};
// The diagram commands of the library's popup menu.
constexpr UINT BtTemperaturgrafik = CM_DB_TEMPERATURGRAFIK, BtGlasergrafik = CM_DB_GLASERGRAFIK;
const char* const BtVorgabe[5] = {"", "0.00", "9.99", "0.00", "9999"};
// Insert must stay first: it also depends on the chosen group, whereas the other three depend on
// the library only. The copy button is not in this list, so changing the library does not switch
// it.
constexpr int BtKnopfIds[4] = {IDC_BS_EINFUEGEN, IDC_BS_AENDERN, IDC_BS_LOESCHEN, IDC_BT_NAME_KNOPF};
// The controls that follow the window's size, with their places in dialog units: the list's
// frame, the list, then the buttons.
constexpr int BtListenIds[12] = {IDC_BT_RAHMEN_LISTE, IDC_BT_LISTE,   IDOK,           9,
                               IDC_BS_SUCHEN,       IDC_BS_EINFUEGEN, IDC_BS_AENDERN, IDC_BS_KOPIEREN,
                               IDC_BS_LOESCHEN,     IDC_BS_INFO,    IDC_BT_NAME_KNOPF, IDC_BT_AUSGABE};
// Runs in parallel with BtListenIds; an entry added to one needs its counterpart in the other.
const TRect BtListenEinheiten[12] = {{5, 134, 281, 258},   {9, 140, 277, 250},   {290, 15, 342, 31},
                                   {290, 31, 342, 47},   {290, 92, 342, 108},  {290, 133, 342, 149},
                                   {290, 149, 342, 165}, {290, 165, 342, 181}, {290, 181, 342, 197},
                                   {290, 210, 342, 226}, {290, 226, 342, 242}, {290, 242, 342, 258}};

} // namespace

// Hands back the earlier connection so that the caller can restore it. Null disconnects the
// editor.
TBauteilEditorAnbindung* SetBauteilEditorAnbindung(TBauteilEditorAnbindung* anbindung)
{
    TBauteilEditorAnbindung* vorher = EditorAnbindung;
    EditorAnbindung = anbindung;
    return vorher;
}

TBauteilEditorAnbindung* BauteilEditorAnbindung() { return EditorAnbindung; }

// --- the browser ---

DEFINE_RESPONSE_TABLE1(TBauteilBasisDialog, TDateiDialog)
    EV_COMMAND(IDC_BS_SUCHEN, CmSuchen),
    EV_COMMAND(IDC_BS_INFO, CmInfo),
    EV_COMMAND(IDC_BS_NAME_AN, CmNameFilter),
    EV_COMMAND(IDC_BT_U_AN, CmUFilter),
    EV_COMMAND(IDC_BT_DICKE_AN, CmDickeFilter),
    EV_EN_SETFOCUS(IDC_BS_NAME, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BT_U_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BT_U_MAX, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BT_DICKE_MIN, EvFilterFokus),
    EV_EN_SETFOCUS(IDC_BT_DICKE_MAX, EvFilterFokus),
    EV_EN_KILLFOCUS(IDC_BS_NAME, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BT_U_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BT_U_MAX, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BT_DICKE_MIN, EvFilterFokusWeg),
    EV_EN_KILLFOCUS(IDC_BT_DICKE_MAX, EvFilterFokusWeg),
    EV_COMMAND(IDC_BS_STANDARD, EvSortierung),
    EV_COMMAND(IDC_BS_ALPHABET, EvSortierung),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_SELCHANGE, AuswahlAktualisieren),
    EV_WM_MOUSEWHEEL,
    EV_COMMAND(CM_BAUTEILDATEN, CmDatenblatt),
    EV_COMMAND(CM_PERIODISCHER_WAERMEDURCHGANG, CmPeriodisch),
    EV_COMMAND(CM_TEMPERATURVERLAUF, CmTemperaturverlauf),
    EV_COMMAND(CM_TEMPERATURGRAFIK, CmTemperaturGrafik),
    EV_COMMAND(CM_GLASERGRAFIK, CmGlaserGrafik),
    EV_COMMAND_ENABLE(CM_BAUTEILDATEN, CeBlatt),
    EV_COMMAND_ENABLE(CM_PERIODISCHER_WAERMEDURCHGANG, CeBlatt),
    EV_COMMAND_ENABLE(CM_TEMPERATURVERLAUF, CeBlatt),
    EV_COMMAND_ENABLE(CM_TEMPERATURGRAFIK, CeBlatt),
    EV_COMMAND_ENABLE(CM_GLASERGRAFIK, CeBlatt),
END_RESPONSE_TABLE;

// The component library is dereferenced while the base is being built, so it must exist before
// this dialog does.
TBauteilBasisDialog::TBauteilBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBrowserGastgeber<TBauteilPolitik>(parent, resId, zustand, *zustand.Bauteile())
{
    Gruppen = new TListBox(this, IDC_BS_GRUPPEN);
    for (int i = 0; i < 3; ++i) FilterAn[i] = new TCheckBox(this, BtFilterIds[i]);
    for (int i = 0; i < 5; ++i) FilterEdits[i] = new TEdit(this, BtEditIds[i], i == 0 ? 30 : 10);
    // The edit field takes over its validator and deletes it with itself.
    FilterEdits[1]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[2]->SetValidator(new TDoubleValidator(0, 9.99));
    FilterEdits[3]->SetValidator(new TDoubleValidator(0, 9999));
    FilterEdits[4]->SetValidator(new TDoubleValidator(0, 9999));
    Standard = new TRadioButton(this, IDC_BS_STANDARD);
    Alphabet = new TRadioButton(this, IDC_BS_ALPHABET);
}

TBauteilBasisDialog::~TBauteilBasisDialog() = default;

void TBauteilBasisDialog::SetupWindow()
{
    TDateiDialog::SetupWindow();
    GruppenboxenMerken(TRect(5, 0, 281, 18), TRect(145, 19, 281, 109), TRect(5, 110, 281, 128));
    for (int g = 0; g < TBauteilPolitik::Gruppen; ++g) Gruppen->AddString(TBauteilPolitik::GruppenZeile(g).c_str());
    Gruppen->SetSelIndex(0);
    for (TCheckBox* c : FilterAn) c->Uncheck();
    for (int i = 0; i < 5; ++i) {
        // The fields start disabled with their defaults, matching the unchecked boxes;
        // FilterUmschalten keeps the two in step from then on.
        FilterEdits[i]->SetText(BtVorgabe[i]);
        FilterEdits[i]->EnableWindow(false);
    }
    Standard->SetCheck(BF_CHECKED);
    Alphabet->SetCheck(BF_UNCHECKED);

    // The tree is not filled yet: the library buttons of TBauteilDateiDialog must be set first, so
    // its SetupWindow calls BaumFuellen after this method.
    BaumEinrichten(TBauteilPolitik::Spalten());
}

// Judges by the values BaumFuellen took over last, not by what stands in the controls now.
bool TBauteilBasisDialog::FilterPruefen(TRBauteil* b) { return Browser.GruppePruefen(*b) && Kriterien.Pruefen(*b); }

// Takes over group, sort order and criteria from the controls and then rebuilds the tree. Typing
// in a field has no effect on the list until this runs.
void TBauteilBasisDialog::BaumFuellen()
{
    // With no group selected the index is negative; it then counts as group 0.
    Browser.Gruppe = std::max(Gruppen->GetSelIndex(), 0);
    Browser.Alphabet = Alphabet->GetCheck() == BF_CHECKED;
    TBauteilPolitik::TKriterien k;
    k.Name = FilterAn[0]->GetCheck() == BF_CHECKED;
    k.U = FilterAn[1]->GetCheck() == BF_CHECKED;
    k.Dicke = FilterAn[2]->GetCheck() == BF_CHECKED;
    // At most 29 characters are compared, and the text is put into capitals once here instead of
    // for every record.
    k.NameText = bibliothek_politik::Gross(FilterEdits[0]->GetCaption().substr(0, 29));
    k.UMin = ZahlLesen(FilterEdits[1]);
    k.UMax = ZahlLesen(FilterEdits[2]);
    k.DickeMin = ZahlLesen(FilterEdits[3]);
    k.DickeMax = ZahlLesen(FilterEdits[4]);
    // Must be set before Fuellen, because the filter called for each record reads Kriterien.
    Kriterien = k;
    Browser.Fuellen([this](TRBauteil& b) { return FilterPruefen(&b); });
}

void TBauteilBasisDialog::CmInfo()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_BAUTEIL, IDS_BAUTEIL_INFO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The loop runs on a copy, so a change of the browser's selection while a dialog is open
    // cannot disturb it.
    const std::vector<TRBauteil*> auswahl = Browser.Auswahl;
    for (TRBauteil* b : auswahl) {
        TBauteilInfoDialog d(this, IDD_BAUTEILINFO, b);
        // Cancel ends the whole series, while any other result goes on to the next selected
        // component.
        if (d.Execute() == IDCANCEL) break;
    }
}

// Common entry check of the sheet and diagram commands. It returns null without a message when
// there is no client window for sheets, and with one when not exactly one component is selected. A
// result other than null therefore also tells the callers that BlattClient can be dereferenced.
TRBauteil* TBauteilBasisDialog::EinBauteil(UINT titel)
{
    if (!BlattClient()) return nullptr;
    if (!Browser.GenauEiner()) {
        Meldung(GetHandle(), IDS_BT_GENAU_EINEN_ANZEIGEN, titel, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    return Browser.Auswahl.front();
}

void TBauteilBasisDialog::CmDatenblatt()
{
    if (TRBauteil* typ = EinBauteil(IDS_DATENBLATT_ANZEIGEN))
        BauteilDatenblattZeigen(*BlattClient(), Zustand, *typ, nullptr);
}

void TBauteilBasisDialog::CmPeriodisch()
{
    if (TRBauteil* typ = EinBauteil(IDS_DATENBLATT_ANZEIGEN)) PeriodenblattZeigen(*BlattClient(), Zustand, *typ);
}

void TBauteilBasisDialog::CmTemperaturverlauf()
{
    if (TRBauteil* typ = EinBauteil(IDS_DATENBLATT_ANZEIGEN)) TemperaturblattZeigen(*BlattClient(), Zustand, *typ);
}

void TBauteilBasisDialog::CmTemperaturGrafik()
{
    TRBauteil* typ = EinBauteil(IDS_DATENBLATT_ANZEIGEN);
    TEinfachBauteil* b = typ ? typ->Bereich(0) : nullptr;
    // A null typ makes b null as well, so the first test returns before *typ is reached. Reasons
    // against the diagram are left to TemperaturdiagrammMoeglich, which gets the window handle.
    if (!b || !TemperaturdiagrammMoeglich(GetHandle(), *typ, *b)) return;
    DiagrammZeigen(*BlattClient(), Zustand, *typ, b->Nummer, false, "", nullptr);
}

void TBauteilBasisDialog::CmGlaserGrafik()
{
    TRBauteil* typ = EinBauteil(IDS_GLASER_ANZEIGEN);
    TEinfachBauteil* b = typ ? typ->Bereich(0) : nullptr;
    if (!b || !GlaserdiagrammMoeglich(GetHandle(), *b)) return;
    // The verdicts inform; the diagram opens after them.
    if (b->FeuchteschutzErfuellt == 0) {
        const HWND h = GetHandle();
        // The tests are independent, so up to three messages can follow one another.
        if (b->Diffusion.Meldungen[0]) Meldung(h, IDS_VERDUNSTUNG_KLEINER, IDS_GLASER_DIAGRAMM, MB_OK | MB_ICONEXCLAMATION);
        // The resource text serves as the format string, so every translation of it must keep one
        // placeholder that fits Tauwassermenge.
        if (b->Diffusion.Meldungen[1])
            MessageBox(h, QVR_format(Text(IDS_ERHEBLICHE_TAUWASSERMENGE).c_str(), b->Diffusion.Tauwassermenge).c_str(),
                       Text(IDS_GLASER_DIAGRAMM).c_str(), MB_OK | MB_ICONEXCLAMATION);
        if (b->Diffusion.Meldungen[4]) Meldung(h, IDS_TAUWASSER_INNEN, IDS_GLASER_DIAGRAMM, MB_OK | MB_ICONEXCLAMATION);
    }
    // Stands outside the block above, so this note appears even when the moisture protection is
    // fulfilled.
    if (b->TauwasserInVerdunstung) GlaserHinweisZeigen(this, typ->TauwasserInVerdunstungBeruecksichtigen != 0);
    DiagrammZeigen(*BlattClient(), Zustand, *typ, b->Nummer, true, "", nullptr);
}

void TBauteilBasisDialog::CeBlatt(TCommandEnabler& ce)
{
    const int art = Blattart(ce.GetId());
    // A command for which Blattart returns 0 needs only the client window; any other also needs
    // its kind of sheet to be present in Datenblaetter.
    ce.Enable(BlattClient() && (art == 0 || Datenblaetter().Vorhanden(TBlattArt(art))));
}

// Switching a filter on only opens its fields, and the list changes at the next search. Switching
// it off restores the defaults, locks the fields and searches at once, so that no rows stay hidden
// by a filter that is no longer checked.
void TBauteilBasisDialog::FilterUmschalten(int filter)
{
    const bool an = FilterAn[filter]->GetCheck() == BF_CHECKED;
    for (int e : BtFilterEdit[filter]) {
        // Skips the empty second place of the name filter.
        if (e < 0) continue;
        if (!an) FilterEdits[e]->SetText(BtVorgabe[e]);
        FilterEdits[e]->EnableWindow(an);
    }
    if (!an) CmSuchen();
}

void TBauteilBasisDialog::GruppenboxenAnpassen(const TSize& groesse)
{
    TBrowserDialog::GruppenboxenAnpassen(groesse, {IDC_BT_RAHMEN_DATENBANK, IDC_BT_RAHMEN_SUCHE, IDC_BT_RAHMEN_SORTIEREN});
}

// --- the library ---

DEFINE_RESPONSE_TABLE1(TBauteilDateiDialog, TBauteilBasisDialog)
EV_WM_SIZE, EV_COMMAND(IDHELP, CmHelp), EV_COMMAND(IDC_BS_EINFUEGEN, CmEinfuegen), EV_COMMAND(CM_DB_EINFUEGEN, CmEinfuegen),
    EV_COMMAND(IDC_BS_KOPIEREN, CmKopieren), EV_COMMAND(CM_DB_KOPIEREN, CmKopieren),
    EV_COMMAND(IDC_BS_AENDERN, CmAendern), EV_COMMAND(CM_DB_AENDERN, CmAendern),
    EV_COMMAND(IDC_BS_LOESCHEN, CmLoeschen), EV_COMMAND(CM_DB_LOESCHEN, CmLoeschen),
    EV_COMMAND(IDC_BT_NAME_KNOPF, CmName), EV_COMMAND(CM_DB_NAME, CmName), EV_COMMAND(CM_DB_INFO, CmInfo),
    EV_COMMAND(IDC_BT_HERSTELLER, CmDatenbankWaehlen), EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen),
    EV_LBN_SELCHANGE(IDC_BS_GRUPPEN, EvGruppenAuswahl),
    EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, EvDoppelklick), EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_COMMAND_ENABLE(CM_DB_EINFUEGEN, CeEinfuegen), EV_COMMAND_ENABLE(CM_DB_AENDERN, CeBearbeiten),
    EV_COMMAND_ENABLE(CM_DB_LOESCHEN, CeBearbeiten), EV_COMMAND_ENABLE(CM_DB_NAME, CeBearbeiten),
    EV_COMMAND(IDC_BT_AUSGABE, CmAusgabe), EV_COMMAND(CM_DB_DATENBLATT, CmDatenblatt),
    EV_COMMAND(CM_BT_TEMPERATURVERLAUF, CmTemperaturverlauf), EV_COMMAND(CM_BT_PERIODISCH, CmPeriodisch),
    EV_COMMAND(BtTemperaturgrafik, CmTemperaturGrafik), EV_COMMAND(BtGlasergrafik, CmGlaserGrafik),
    EV_COMMAND_ENABLE(CM_DB_DATENBLATT, CeBlatt), EV_COMMAND_ENABLE(CM_BT_TEMPERATURVERLAUF, CeBlatt),
    EV_COMMAND_ENABLE(CM_BT_PERIODISCH, CeBlatt), EV_COMMAND_ENABLE(BtTemperaturgrafik, CeBlatt),
    EV_COMMAND_ENABLE(BtGlasergrafik, CeBlatt), END_RESPONSE_TABLE;

// Counts the living library dialogs; constructor and destructor keep it in balance.
int TBauteilDateiDialog::Anzahl = 0;

// Befehle receives this dialog as its host next to the browser. It is handed over before the body
// has created the controls, so these are not available while Befehle is being constructed.
TBauteilDateiDialog::TBauteilDateiDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBauteilBasisDialog(parent, resId, zustand), Befehle(Browser, *this)
{
    Hersteller = new TRadioButton(this, IDC_BT_HERSTELLER);
    Anwender = new TRadioButton(this, IDC_BS_ANWENDER);
    for (int i = 0; i < 4; ++i) Knoepfe[i] = new TButton(this, BtKnopfIds[i]);
    ++Anzahl;
    // Three widths with 0 as the default, read under the same name that CanClose writes to.
    SpaltenLesen("BauteilDateiWindowSp", "0,0,0,", Spaltenbreiten.data(), 3);
}

TBauteilDateiDialog::~TBauteilDateiDialog() { --Anzahl; }

void TBauteilDateiDialog::SetupWindow()
{
    // EvSize returns early until these places are remembered, so a size message that comes before
    // this line moves nothing.
    PlaetzeMerken({std::begin(BtListenIds), std::end(BtListenIds)}, {std::begin(BtListenEinheiten), std::end(BtListenEinheiten)});
    TBauteilBasisDialog::SetupWindow();
    BreitenSetzen(*Baum(), Spaltenbreiten.data(), 3);
    // FilterPruefen asks the buttons for the library, so they are set before BaumFuellen.
    Hersteller->SetCheck(BF_CHECKED);
    Anwender->SetCheck(BF_UNCHECKED);
    BaumFuellen();
    // The dialog opens on the manufacturer library, whose records cannot be edited here.
    for (TButton* k : Knoepfe) k->EnableWindow(false);
    // The print-out is a sheet of the main window's client.
    if (TWindow* k = ChildWithId(IDC_BT_AUSGABE))
        k->EnableWindow(BlattClient() && Datenblaetter().Vorhanden(BlattBauteilAusgabe));
}

// The result is compared directly with the Datenbank code of the record keys. There is no choice
// for both libraries together.
int TBauteilDateiDialog::GezeigteBibliothek() const { return Anwender->GetCheck() == BF_CHECKED ? 2 : 1; }

// The cheap comparison of the library comes first; group and criteria are tested only for records
// that pass it.
bool TBauteilDateiDialog::FilterPruefen(TRBauteil* b)
{
    return b->Schluessel.Datenbank == GezeigteBibliothek() && TBauteilBasisDialog::FilterPruefen(b);
}

// Insert needs the user library and a group above 0, the other three buttons only the user
// library. CeEinfuegen and CeBearbeiten state the same rules for the menu and must be changed
// along with this.
void TBauteilDateiDialog::CmDatenbankWaehlen()
{
    const bool anwender = GezeigteBibliothek() == 2;
    if (!anwender) Knoepfe[0]->EnableWindow(false);
    else if (Gruppen->GetSelIndex() > 0) Knoepfe[0]->EnableWindow(true);
    for (int i = 1; i < 4; ++i) Knoepfe[i]->EnableWindow(anwender);
    BaumFuellen();
}

void TBauteilDateiDialog::EvGruppenAuswahl()
{
    // The counterpart of CmDatenbankWaehlen for a change of group. A group above 0 in the
    // manufacturer library leaves the button disabled.
    if (Gruppen->GetSelIndex() <= 0) Knoepfe[0]->EnableWindow(false);
    else if (GezeigteBibliothek() == 2) Knoepfe[0]->EnableWindow(true);
    BaumFuellen();
}

void TBauteilDateiDialog::EvDoppelklick()
{
    // The double click does not pass through the button or the menu, so it has to test the library
    // itself.
    if (GezeigteBibliothek() == 2) CmAendern();
}

void TBauteilDateiDialog::CeEinfuegen(TCommandEnabler& ce)
{
    ce.Enable(GezeigteBibliothek() == 2 && Gruppen->GetSelIndex() > 0);
}

void TBauteilDateiDialog::CeBearbeiten(TCommandEnabler& ce) { ce.Enable(GezeigteBibliothek() == 2); }

void TBauteilDateiDialog::EvKontextmenue() { Kontextmenue(*Baum(), IDM_BAUTEIL_BEARBEITEN); }

void TBauteilDateiDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1111); }

void TBauteilDateiDialog::CmEinfuegen()
{
    // SatzBearbeiten reads Befehl to choose its texts, so it is set before the command runs and
    // cleared afterwards.
    Befehl = TBefehl::Einfuegen;
    Befehle.Einfuegen();
    Befehl = TBefehl::Keiner;
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

void TBauteilDateiDialog::CmKopieren()
{
    Befehl = TBefehl::Kopieren;
    Befehle.Kopieren();
    Befehl = TBefehl::Keiner;
}

// Does not use Befehle: the editor gets the selected record and does the changing. When no editor
// is connected, only the focus moves back to the list.
void TBauteilDateiDialog::CmAendern()
{
    if (!Browser.GenauEiner()) {
        BefehlsMeldung(Text(IDS_BT_GENAU_EINEN_AENDERN), TBauteilPolitik::Texte.AendernTitel, MB_OK | MB_ICONEXCLAMATION);
    } else if (TBauteilEditorAnbindung* editor = BauteilEditorAnbindung()) {
        editor->Oeffnen(*this, Zustand, *Browser.Auswahl.front(), false);
    }
    if (TWindow* liste = ChildWithId(IDC_BT_LISTE)) liste->SetFocus();
}

int TBauteilDateiDialog::BefehlsMeldung(const std::string& text, UINT titel, UINT typ)
{
    return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), typ);
}

// Asks for the name of the record. The input goes into a local text first, so a cancelled dialog
// leaves the record as it was and false is returned.
bool TBauteilDateiDialog::SatzBearbeiten(TRBauteil& satz)
{
    std::string name = bibliothek_politik::Feld(satz.Name);
    // Any command other than copying gets the texts for a new name.
    const bool kopie = Befehl == TBefehl::Kopieren;
    if (!NamenDialog(kopie ? IDS_BT_KOPIEREN_NACH : IDS_BT_NAME_EINGEBEN, kopie ? BtTextBauteilname : BtTextName, name))
        return false;
    image::SetField(satz.Name, name);
    return true;
}

bool TBauteilDateiDialog::PlatzPruefen(long bytes, UINT titel)
{
    // Index 2 is the user library, the only one this dialog writes to, so the space is checked in
    // that file's directory.
    const std::string datei = Zustand.Bauteile()->Dateinamen[2];
    return SpeicherplatzPruefen(std::filesystem::path(datei).parent_path().string(), bytes, Text(titel).c_str());
}

bool TBauteilDateiDialog::NameEingeben(std::string& name, UINT titel)
{
    return NamenDialog(titel, IDS_BT_NEUER_NAME, name);
}

void TBauteilDateiDialog::CmAusgabe()
{
    if (Browser.Auswahl.empty()) {
        Meldung(GetHandle(), IDS_KEIN_BAUTEIL, IDS_BAUTEILE_AUSGEBEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TMDIClient* client = BlattClient();
    if (!client) return;
    // The sheet is given the plain array of this copy. The function below captures by reference,
    // so it is valid only while CmAusgabe is running.
    std::vector<TRBauteil*> liste = Browser.Auswahl;
    const std::string titel = Text(IDS_BAUTEIL_DATENBANK_TITEL);
    AusgabeblattZeigen(Fensterverzeichnis().BibliothekBauteilblaetter, [&] {
        return Datenblaetter().BauteilAusgabe(client, titel.c_str(), BlattBauteilAusgabe, BlattOption(),
                                              static_cast<int>(liste.size()), liste.data());
    });
}

// Clears away what may still show the given records. The print-out is closed as a whole because
// one sheet can hold many components; after that the sheets of each record are closed and the
// editor, if connected, discards it.
void TBauteilDateiDialog::FensterDerSaetzeSchliessen(const std::vector<TRBauteil*>& saetze)
{
    BlattSchliessen(Fensterverzeichnis().BibliothekBauteilblaetter);
    for (const TRBauteil* s : saetze) BauteilblaetterSchliessen(s);
    if (TBauteilEditorAnbindung* editor = BauteilEditorAnbindung())
        for (const TRBauteil* s : saetze) editor->Verwerfen(*s);
}

void TBauteilDateiDialog::Eingefuegt(TRBauteil& satz)
{
    // The last argument is true for a record just inserted and false when CmAendern opens an
    // existing one.
    if (TBauteilEditorAnbindung* editor = BauteilEditorAnbindung()) editor->Oeffnen(*this, Zustand, satz, true);
}

bool TBauteilDateiDialog::CanClose()
{
    // Widths and window place are stored first, so they are kept even if closing is refused
    // afterwards.
    SpaltenSchreiben("BauteilDateiWindowSp", 3, "BauteilDateiWindow");
    if (!TDateiDialog::CanClose()) return false;
    BauteilblaetterSchliessen(nullptr);
    BlattSchliessen(Fensterverzeichnis().BibliothekBauteilblaetter);
    // The editor is asked last and can still refuse. The dialog then stays open, but its sheets
    // are already closed.
    if (TBauteilEditorAnbindung* editor = BauteilEditorAnbindung()) return editor->AlleSchliessen();
    return true;
}

void TBauteilDateiDialog::EvSize(UINT, TSize& groesse)
{
    if (!PlaetzeGemerkt()) return; // not laid out yet
    // Handles the group boxes, which are not among the places given to PlaetzeMerken; the list and
    // the buttons follow in the next call.
    GruppenboxenAnpassen(groesse);
    PlaetzeAnpassen(groesse, 402, 178);
}
