/*
 * Runs the material library window: it shows one library at a time, ties insert, change and delete
 * to the user library and stores its layout on closing. The four radio buttons hold which library
 * is shown; GezeigteBibliothek reads them, and the filter, the buttons, the menu enablers and the
 * double click ask it. A change of library or group first updates the buttons and then refills the
 * list through BaumFuellen, with FilterPruefen deciding what appears. SetupWindow maps the
 * reference rectangles from which later size changes are computed.
 */
#include "bibliothek/TBaustoffDialog.h"

#include "programm/Speicherplatz.h"

#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TModule.h"
#include "toolbelt/ProfileText.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include "win/FileHelpers.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

DEFINE_RESPONSE_TABLE1(TBaustoffDialog, TBaustoffBasisDialog)
EV_WM_SIZE, EV_COMMAND(IDHELP, CmHelp), EV_COMMAND(IDC_BS_EINFUEGEN, CmEinfuegen), EV_COMMAND(CM_DB_EINFUEGEN, CmEinfuegen),
    EV_COMMAND(IDC_BS_KOPIEREN, CmKopieren), EV_COMMAND(CM_DB_KOPIEREN, CmKopieren),
    EV_COMMAND(IDC_BS_AENDERN, CmAendern), EV_COMMAND(CM_DB_AENDERN, CmAendern),
    EV_COMMAND(IDC_BS_LOESCHEN, CmLoeschen), EV_COMMAND(CM_DB_LOESCHEN, CmLoeschen),
    EV_COMMAND(IDC_BS_DIN, CmDatenbankWaehlen), EV_COMMAND(IDC_BS_HERSTELLERDB, CmDatenbankWaehlen),
    EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen), EV_COMMAND(IDC_BS_ALT, CmDatenbankWaehlen),
    EV_LBN_SELCHANGE(IDC_BS_GRUPPEN, EvGruppenAuswahl), EV_LBN_SELCHANGE(IDC_BS_UNTERGRUPPEN, EvGruppenAuswahl),
    EV_CHILD_NOTIFY(IDC_BS_LISTE, TLN_DBLCLK, EvDoppelklick), EV_CHILD_NOTIFY(IDC_BS_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_COMMAND(CM_DB_INFO, CmInfo), EV_COMMAND_ENABLE(CM_DB_EINFUEGEN, CeEinfuegen),
    EV_COMMAND_ENABLE(CM_DB_AENDERN, CeAendernLoeschen),
    EV_COMMAND_ENABLE(CM_DB_LOESCHEN, CeAendernLoeschen), END_RESPONSE_TABLE;

int TBaustoffDialog::Anzahl = 0;

namespace {
// The position is the library code that GezeigteBibliothek returns and FilterPruefen compares with
// the key, so the order must stay.
constexpr int DatenbankIds[4] = {IDC_BS_DIN, IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
// Addressed by position: 0 to 2 are switched off outside the user library, 3 (copy) is left
// enabled.
constexpr int KnopfIds[4] = {IDC_BS_EINFUEGEN, IDC_BS_AENDERN, IDC_BS_LOESCHEN, IDC_BS_KOPIEREN};
// The controls that follow the window's size, with their places in dialog units.
constexpr int ListenIds[10] = {
    IDC_BS_RAHMEN_LISTE, IDC_BS_LISTE,    IDOK,           9, IDC_BS_SUCHEN, IDC_BS_INFO, IDC_BS_EINFUEGEN,
    IDC_BS_AENDERN,      IDC_BS_KOPIEREN, IDC_BS_LOESCHEN};
// Row i belongs to ListenIds[i]. The layout lets rows 0 and 1 grow, moves the others and measures
// row 1, so a further control goes after these two.
const TRect ListenEinheiten[10] = {
    {5, 145, 355, 252},   {7, 150, 353, 248},   {363, 17, 415, 33},   {363, 33, 415, 49},   {363, 110, 415, 126},
    {363, 142, 415, 158}, {363, 184, 415, 200}, {363, 200, 415, 216}, {363, 216, 415, 232}, {363, 232, 415, 248}};
} // namespace

// Befehle can take Browser because the base class is built first. The controls get this dialog as
// their parent, which deletes them. The default of ten zeros leaves Spaltenbreiten[0] at 0, the
// sign that no widths are stored.
TBaustoffDialog::TBaustoffDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TBaustoffBasisDialog(parent, resId, zustand), Befehle(Browser, *this)
{
    for (int i = 0; i < 4; ++i) Datenbank[i] = new TRadioButton(this, DatenbankIds[i]);
    for (int i = 0; i < 4; ++i) Knoepfe[i] = new TButton(this, KnopfIds[i]);
    ++Anzahl;
    char text[69];
    GetPrivateProfileString("Einstellungen", "BaustoffDateiWindowSp", "0,0,0,0,0,0,0,0,0,0", text, sizeof text,
                            zustand.IniDateiPfad.c_str());
    ProfileParseIntegers(text, Spaltenbreiten.data(), 10);
}

TBaustoffDialog::~TBaustoffDialog() { --Anzahl; }

void TBaustoffDialog::SetupWindow()
{
    // Until ListenReferenz[1] is filled, EvSize returns without a layout.
    for (int i = 0; i < 10; ++i) ListenReferenz[i] = MapDialogRect(ListenEinheiten[i]);
    TBaustoffBasisDialog::SetupWindow();
    if (Spaltenbreiten[0] > 0)
        for (int i = 0; i < 10; ++i) Baum()->SetColumnWidth(i, Spaltenbreiten[i]);
    Baum()->WidenColumnsToTitles(); // a width stored narrower than its title cuts no title
    // Must come before BaumFuellen, since FilterPruefen reads these buttons. The start is library
    // 0, so insert, change and delete are disabled below.
    for (int i = 0; i < 4; ++i) Datenbank[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
    BaumFuellen();
    Knoepfe[0]->EnableWindow(false);
    Knoepfe[1]->EnableWindow(false);
    Knoepfe[2]->EnableWindow(false);
}

int TBaustoffDialog::GezeigteBibliothek() const
{
    for (int i = 0; i < 4; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i;
    return 0;
}

// The library test comes first because the base class also counts what passes; materials of the
// other libraries must stay out of the hit counts.
bool TBaustoffDialog::FilterPruefen(TBaustoff* b)
{
    if (b->Schluessel.Datenbank != GezeigteBibliothek()) return false;
    return TBaustoffBasisDialog::FilterPruefen(b);
}

// Insert needs a group besides the user library: with library 2 and group row 0, change and delete
// are enabled but insert is not.
void TBaustoffDialog::CmDatenbankWaehlen()
{
    const bool anwender = GezeigteBibliothek() == 2;
    Knoepfe[0]->EnableWindow(anwender && Gruppen->GetSelIndex() > 0);
    Knoepfe[1]->EnableWindow(anwender);
    Knoepfe[2]->EnableWindow(anwender);
    BaumFuellen();
}

// Serves the sub-group list too. With a group chosen in a library other than 2 neither branch
// runs, and the insert button stays disabled as SetupWindow or CmDatenbankWaehlen left it.
void TBaustoffDialog::EvGruppenAuswahl()
{
    if (Gruppen->GetSelIndex() <= 0) Knoepfe[0]->EnableWindow(false);
    else if (GezeigteBibliothek() == 2) Knoepfe[0]->EnableWindow(true);
    BaumFuellen();
}

void TBaustoffDialog::EvDoppelklick()
{
    if (GezeigteBibliothek() == 2) CmAendern();
}

// Same condition as for the insert button; the two must change together.
void TBaustoffDialog::CeEinfuegen(TCommandEnabler& ce)
{
    ce.Enable(GezeigteBibliothek() == 2 && Gruppen->GetSelIndex() > 0);
}

void TBaustoffDialog::CeAendernLoeschen(TCommandEnabler& ce) { ce.Enable(GezeigteBibliothek() == 2); }

void TBaustoffDialog::EvKontextmenue()
{
    Baum()->CancelMode();
    TPoint p;
    // Screen coordinates, as TrackPopupMenu expects them. This dialog is the popup's owner, so the
    // chosen command arrives in its response table.
    GetCursorPos(p);
    const TMenu menue(*GetModule(), IDM_DATENBANK_BEARBEITEN);
    TPopupMenu popup(menue.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

int TBaustoffDialog::BefehlsMeldung(const std::string& text, UINT titel, UINT typ)
{
    return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), typ);
}

// Asks about the folder of library 2, the user library, because the commands write there.
bool TBaustoffDialog::PlatzPruefen(long bytes, UINT titel)
{
    const std::string datei = Zustand.Baustoffe()->Dateinamen[2];
    return SpeicherplatzPruefen(std::filesystem::path(datei).parent_path().string(), bytes, Text(titel).c_str());
}

bool TBaustoffDialog::CanClose()
{
    char text[69];
    int breiten[10];
    for (int i = 0; i < 10; ++i) breiten[i] = Baum()->GetColumnWidth(i);
    // On a negative result nothing is written and the entry stored earlier stays.
    if (ProfileMakeIntegers(text, sizeof text, breiten, 10) >= 0)
        WritePrivateProfileString("Einstellungen", "BaustoffDateiWindowSp", text, Zustand.IniDateiPfad.c_str());
    char rechteck[64];
    if (IsWindow() && ProfileMakeRectangle(rechteck, sizeof rechteck, GetWindowRect()) >= 0)
        WritePrivateProfileString("Einstellungen", "BaustoffDateiWindow", rechteck, Zustand.IniDateiPfad.c_str());
    // The sort order is the chooser's to store.
    return TDateiDialog::CanClose();
}

void TBaustoffDialog::EvSize(UINT, TSize& groesse)
{
    if (ListenReferenz[1].IsEmpty()) return; // not laid out yet
    LayoutAnpassen(groesse);
    LayoutAnpassenListe(groesse);
}

// Each call starts from the reference rectangles, not the current places, so rounding does not add
// up over many size changes. The list's mapped size scales the base size to the dialog font: with
// a list of 519 by 159 pixels, a client area of 726 by 523 gives dx = 726 + 8 - 634 = 100 and dy =
// 523 + 27 - 450 = 100. Frame and list grow by both; the buttons move right by dx and keep their
// height.
void TBaustoffDialog::LayoutAnpassenListe(const TSize& groesse)
{
    const TRect& liste = ListenReferenz[1];
    const int dx = groesse.cx + 8 - static_cast<int>((liste.right - liste.left) / 519.0 * 634.5);
    const int dy = groesse.cy + 27 - static_cast<int>((liste.bottom - liste.top) / 159.0 * 450);
    for (int i = 0; i < 10; ++i) {
        TWindow* k = ChildWithId(ListenIds[i]);
        if (!k) continue;
        const TRect& r = ListenReferenz[i];
        if (i < 2) k->MoveWindow(r.left, r.top, r.right - r.left + dx, r.bottom - r.top + dy);
        else k->MoveWindow(r.left + dx, r.top, r.right - r.left, r.bottom - r.top);
    }
}
