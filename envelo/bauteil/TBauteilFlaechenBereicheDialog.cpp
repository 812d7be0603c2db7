/*
 * Edits a list of area sections whose shares must add up to 100 %. The vector Bereiche, the rows
 * of the list and the numbers in the sections run in the same order, and Summe is carried along as
 * the running total of the shares. The add, copy, change and delete commands first close an open
 * cell edit, then change the vector, Summe and the rows, and set Geaendert. Values reach a section
 * on two ways: through the small dialog with its transfer buffer, or through an edit laid over a
 * cell. Closing with OK is refused while Summe is off 100.
 */
#include "bauteil/TBauteilFlaechenBereicheDialog.h"

#include "bauteil/Faktordialoge.h"
#include "bauteil/Zellenedit.h"
#include "programm/AufmassIds.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "model/TRBauteil.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/TDoubleValidator2.h"
#include "win/MessageBox.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/Zahlfeld.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT IDW_BEREICHZELLE = 500;

// The list's cells and the sum, shown only: the sheets' number form of the settings.
std::string BereichText(const char* format, double wert) { return QVR_format(format, wert); }

// The length is bounded by the field, since a name that fills it need not end in a zero.
std::string BereichName(const TEinfachBauteil& b) { return std::string(b.Name, strnlen(b.Name, sizeof b.Name)); }

// A decimal number as typed (a comma counts as the point); false for no number.
} // namespace

// --- one range ---

TAnteilAendernDialog::TAnteilAendernDialog(TWindow* parent, const TResId& resId, TAnteilTransfer* daten,
                                           const std::string& titel)
    : TProjektKleinDialog(parent, resId, 1107), Titel(titel)
{
    // OWL moves transfer data in the order in which the controls were created, so name, d, share
    // and check box must be created in the order of the fields in TAnteilTransfer. The limits 30
    // and 32 are the sizes of those fields.
    new TEdit(this, IDC_ANTEIL_BEZEICHNUNG, 30);
    auto* d = new TEdit(this, IDC_ANTEIL_ABSTAND, 32);
    d->SetValidator(new TDoubleValidator(-999, 999));
    auto* anteil = new TEdit(this, IDC_ANTEIL_PROZENT, 32);
    anteil->SetValidator(new TDoubleValidator(0, 100));
    new TCheckBox(this, IDC_ANTEIL_GEFACH);
    // The buffer stays the caller's and must outlive the dialog; Bearbeiten keeps it on its stack
    // around Execute.
    SetTransferBuffer(daten);
}

void TAnteilAendernDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    // An empty title leaves the caption of the dialog resource.
    if (!Titel.empty()) SetCaption(Titel.c_str());
}

// --- the ranges ---

DEFINE_RESPONSE_TABLE1(TBauteilFlaechenBereicheDialog, TProjektKleinDialog)
EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDC_BEREICHE_NEU, CmEinfuegen), EV_COMMAND(CM_BEREICH_NEU, CmEinfuegen), EV_COMMAND(IDC_BEREICHE_KOPIEREN, CmKopieren),
    EV_COMMAND(CM_BEREICH_KOPIEREN, CmKopieren), EV_COMMAND(IDC_BEREICHE_AENDERN, CmAendern), EV_COMMAND(CM_BEREICH_AENDERN, CmAendern),
    EV_COMMAND(IDC_BEREICHE_LOESCHEN, CmLoeschen), EV_COMMAND(CM_BEREICH_LOESCHEN, CmLoeschen), EV_CHILD_NOTIFY(IDC_BEREICHE_LISTE, TLN_SELCHANGE, EvBereichGewaehlt),
    EV_CHILD_NOTIFY(IDC_BEREICHE_LISTE, TLN_DBLCLK, EvZelleBearbeiten), EV_CHILD_NOTIFY(IDC_BEREICHE_LISTE, TLN_EDITCANCEL, EvZelleAbbrechen),
    EV_CHILD_NOTIFY(IDC_BEREICHE_LISTE, TLN_EDITACCEPT, EvZelleUebernehmen), EV_CHILD_NOTIFY(IDC_BEREICHE_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_BEREICHE_LISTE, TLN_MENUKEY, EvKontextmenue), EV_WM_MOUSEWHEEL, END_RESPONSE_TABLE;

TBauteilFlaechenBereicheDialog::TBauteilFlaechenBereicheDialog(TWindow* parent, const TResId& resId)
    : TProjektKleinDialog(parent, resId, 1107)
{
    // The controls belong to this window as their parent; the members are kept for access and are
    // not deleted here.
    Liste = new TTreeList(this, IDC_BEREICHE_LISTE);
    SummeFeld = new TEdit(this, IDC_BT_BEREICHE_SUMME, 32);
    Neu = new TButton(this, IDC_BEREICHE_NEU);
    Aendern = new TButton(this, IDC_BEREICHE_AENDERN);
    Kopieren = new TButton(this, IDC_BEREICHE_KOPIEREN);
    Loeschen = new TButton(this, IDC_BEREICHE_LOESCHEN);
}

// Defined here because the header only declares TEinfachBauteil, and destroying the unique_ptrs in
// Bereiche needs the complete type.
TBauteilFlaechenBereicheDialog::~TBauteilFlaechenBereicheDialog() = default;

// The caller fills Bereiche and AktBereich before the window opens. An AktBereich outside the list
// selects no row.
void TBauteilFlaechenBereicheDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    std::vector<Spaltenbeschreibung> s(4);
    s[0].Titel = Text(IDS_BEZEICHNUNG);
    s[0].Breite = 100;
    s[1].Titel = "d [mm]";
    s[1].Breite = 50;
    s[2].Titel = Text(IDS_GEFACHBEREICH);
    s[2].Breite = 80; // wide enough for its title
    s[3].Titel = "%";
    s[3].Breite = -1;
    s[1].Ausrichtung = s[3].Ausrichtung = TAusrichtung::Rechts;
    Liste->SetColumns(s);
    Liste->SetRowHeaderTitle("Nr");
    // Counts changes from this opening on, so an earlier run of the same object does not show
    // through.
    Geaendert = 0;
    ListeFuellen();
    if (AktBereich >= 0 && AktBereich < static_cast<int>(Bereiche.size())) {
        Waehlen(AktBereich);
        SummeAnzeigen();
    }
}

void TBauteilFlaechenBereicheDialog::ZeileSetzen(const TEinfachBauteil& b, int z)
{
    Liste->SetRowHeader(z, std::to_string(z + 1).c_str());
    Liste->SetCellText(z, 1, BereichText("%2.1lf", b.Abstand).c_str());
    Liste->SetCellText(z, 2, Text(b.Gefach ? IDS_JA : IDS_NEIN).c_str());
    Liste->SetCellText(z, 3, BereichText("%3.2lf", b.Flaechenanteil).c_str());
}

// Builds the rows anew in vector order, so that row i shows section i. Summe is added up from zero
// here, which also drops the rounding traces left by the step-by-step changes elsewhere.
void TBauteilFlaechenBereicheDialog::ListeFuellen()
{
    Liste->ClearRows();
    Summe = 0;
    for (const auto& b : Bereiche) {
        Summe += b->Flaechenanteil;
        ZeileSetzen(*b, Liste->AddRow(BereichName(*b).c_str()));
    }
}

// Moves the list's cursor and its selection together. AktBereich is left to the callers.
void TBauteilFlaechenBereicheDialog::Waehlen(int zeile)
{
    Liste->SetCurrentRow(zeile);
    Liste->SelectRow(zeile);
    Liste->ScrollRowIntoView(zeile);
}

void TBauteilFlaechenBereicheDialog::SummeAnzeigen()
{
    SummeFeld->SetText("");
    SummeFeld->SetText(BereichText("%3.2lf", Summe).c_str());
}

// The button for a new range is left out, because it must stay usable on an empty list. The cast
// gives the braced list a single element type.
void TBauteilFlaechenBereicheDialog::KnoepfeAktivieren(bool an)
{
    for (TButton* b : {static_cast<TButton*>(Ok), Kopieren, Aendern, Loeschen}) b->EnableWindow(an);
}

// Reached through CloseWindow in CmOk. Three shares of 33.33 give 99.99 and pass, 99.9 is refused,
// and so is the 0 of an empty list.
bool TBauteilFlaechenBereicheDialog::CanClose()
{
    // 100 +- 0.05 with both bounds: a sum such as 90 + 10.05 lies on the bound, though its
    // binary value is a trace above it.
    constexpr double Spiel = 1e-9;
    if (Summe < 99.95 - Spiel || Summe > 100.05 + Spiel) {
        MessageBox(GetHandle(), Text(IDS_PROZENTSUMME).c_str(), Text(IDS_BEREICHE_SCHLIESSEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return TProjektKleinDialog::CanClose();
}

void TBauteilFlaechenBereicheDialog::CmOk()
{
    // IDOK also comes from the Enter key while another control has the focus, so the focus decides
    // whether to close. Otherwise it means accepting the open cell; when the text is refused, the
    // focus stays in the edit, where EvZelleUebernehmen has put it.
    if (!(Ok->GetWidget() && QApplication::focusWidget() == Ok->GetWidget())) {
        // Enter in a cell's edit or in the list: the dialog stays open.
        if (EvZelleUebernehmen()) Liste->SetFocus();
        return;
    }
    // Read while the list still exists, so that the caller finds the last selected section after
    // closing.
    AktBereich = Liste->GetCurrentRow();
    CloseWindow(IDOK);
}

// Takes the section through texts into the dialog and back. After a cancel the section is
// untouched. Summe, the rows and Geaendert are left to the callers, who know whether the share is
// new or replaces an old one.
bool TBauteilFlaechenBereicheDialog::Bearbeiten(TEinfachBauteil& b, UINT titel)
{
    TAnteilTransfer daten{};
    std::snprintf(daten.Name, sizeof daten.Name, "%s", BereichName(b).c_str());
    // The digits, 0 for d and 2 for the share, must be the same as in the calls of ZurueckAusEdit
    // below, which also get the stored value so that an unedited field does not lose precision.
    std::snprintf(daten.D, sizeof daten.D, "%s", zahlfeld::Text(b.Abstand, 0).c_str());
    std::snprintf(daten.Anteil, sizeof daten.Anteil, "%s", zahlfeld::Text(b.Flaechenanteil, 2).c_str());
    daten.Gefach = b.Gefach ? 1 : 0;
    TAnteilAendernDialog dialog(this, IDD_ANTEIL, &daten, Text(titel));
    if (dialog.Execute() != IDOK) return false;
    image::SetField(b.Name, std::string(daten.Name, strnlen(daten.Name, sizeof daten.Name)));
    b.Abstand = zahlfeld::ZurueckAusEdit(daten.D, b.Abstand, 0);
    b.Flaechenanteil = zahlfeld::ZurueckAusEdit(daten.Anteil, b.Flaechenanteil, 2);
    b.Gefach = daten.Gefach ? 1 : 0;
    return true;
}

// Proposes a range that fills the rest: with a Summe of 70 the share starts at 30. The section
// joins Bereiche only after OK; on cancel the unique_ptr frees it.
void TBauteilFlaechenBereicheDialog::CmEinfuegen()
{
    EvZelleAbbrechen(); // the rows change under an open cell edit
    const int n = static_cast<int>(Bereiche.size());
    if (n == 0) KnoepfeAktivieren(true);
    auto b = std::make_unique<TEinfachBauteil>();
    // The number is the index in Bereiche, while the name counts from 1: the fourth range has
    // number 3 and a name with 4.
    b->Nummer = static_cast<int16_t>(n);
    b->Flaechenanteil = 100 - Summe;
    char name[64];
    // The text resource serves as the format and has to take exactly one int.
    std::snprintf(name, sizeof name, Text(IDS_BT_BEREICH_NR).c_str(), n + 1);
    image::SetField(b->Name, std::string(name));
    SummeAnzeigen();
    if (!Bearbeiten(*b, IDS_BEREICH_NEU)) return;
    Geaendert = 1;
    Summe += b->Flaechenanteil;
    // The reference stays valid after the move, since the vector takes over the pointer and the
    // section keeps its place on the heap; b itself is null from then on.
    const TEinfachBauteil& neu = *b;
    Bereiche.push_back(std::move(b));
    AktBereich = n;
    ZeileSetzen(neu, Liste->AddRow(BereichName(neu).c_str()));
    Waehlen(n);
    SummeAnzeigen();
}

// Works like CmEinfuegen but starts from a copy of the selected section. Number, share and name
// are replaced, the share again by the rest up to 100; other values come along from the copy.
void TBauteilFlaechenBereicheDialog::CmKopieren()
{
    EvZelleAbbrechen(); // the rows change under an open cell edit
    AktBereich = Liste->GetCurrentRow();
    // The list gives a negative row when none is current, so this check must come before the index
    // is used.
    if (AktBereich < 0 || AktBereich >= static_cast<int>(Bereiche.size())) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH_DEFINIERT).c_str(), Text(IDS_BEREICH_AENDERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int n = static_cast<int>(Bereiche.size());
    auto b = std::make_unique<TEinfachBauteil>(*Bereiche[AktBereich]);
    b->Nummer = static_cast<int16_t>(n);
    b->Flaechenanteil = 100 - Summe;
    char name[64];
    std::snprintf(name, sizeof name, Text(IDS_BT_BEREICH_NR).c_str(), n + 1);
    image::SetField(b->Name, std::string(name));
    SummeAnzeigen();
    if (!Bearbeiten(*b, IDS_BEREICH_KOPIERT)) return;
    Geaendert = 1;
    Summe += b->Flaechenanteil;
    const TEinfachBauteil& neu = *b;
    Bereiche.push_back(std::move(b));
    AktBereich = n;
    ZeileSetzen(neu, Liste->AddRow(BereichName(neu).c_str()));
    Waehlen(n);
    SummeAnzeigen();
}

// Changes the selected section in its place, so its number and the order of the others stay.
void TBauteilFlaechenBereicheDialog::CmAendern()
{
    EvZelleAbbrechen(); // the rows change under an open cell edit
    const int zeile = Liste->GetCurrentRow();
    if (zeile < 0 || zeile >= static_cast<int>(Bereiche.size())) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH_DEFINIERT).c_str(), Text(IDS_BEREICH_AENDERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TEinfachBauteil& b = *Bereiche[zeile];
    // Kept because Bearbeiten overwrites the share. With a Summe of 100, a change from 30 to 25
    // adds -5 and leaves 95.
    const double alt = b.Flaechenanteil;
    if (!Bearbeiten(b, IDS_BEREICH_AENDERN)) return;
    Summe += b.Flaechenanteil - alt;
    // The row is taken out and put back at the same index, because the name enters the list
    // through InsertRow and not through ZeileSetzen.
    Liste->DeleteRow(zeile);
    ZeileSetzen(b, Liste->InsertRow(zeile, BereichName(b).c_str()));
    Waehlen(zeile);
    SummeAnzeigen();
    Geaendert = 1;
}

// Asks, then removes the section from Bereiche. Summe and the list are stale afterwards until the
// caller runs ListeFuellen, as CmLoeschen does.
bool TBauteilFlaechenBereicheDialog::BereichLoeschen(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(Bereiche.size())) return false;
    char frage[256];
    std::snprintf(frage, sizeof frage, Text(IDS_BEREICH_LOESCHEN_FRAGE).c_str(),
                  BereichName(*Bereiche[nummer]).c_str());
    if (MessageBox(GetHandle(), frage, Text(IDS_BAUTEILBEREICH_LOESCHEN).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) !=
        IDOK)
        return false;
    Bereiche.erase(Bereiche.begin() + nummer);
    Geaendert = 1;
    // Closes the gap so that number and index agree again: after number 1 of 0, 1, 2, 3 is gone, 2
    // and 3 become 1 and 2.
    for (auto& b : Bereiche)
        if (b->Nummer > nummer) --b->Nummer;
    return true;
}

void TBauteilFlaechenBereicheDialog::CmLoeschen()
{
    EvZelleAbbrechen(); // the rows change under an open cell edit
    // The count before deletion. Of four sections, whichever goes, the numbers 0 to 2 remain and
    // the diagrams of number 3 are closed.
    const int n = static_cast<int>(Bereiche.size());
    if (n == 0) {
        MessageBox(GetHandle(), Text(IDS_ALLE_BEREICHE_GELOESCHT).c_str(), Text(IDS_BEREICH_LOESCHEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!BereichLoeschen(Liste->GetCurrentRow())) return;
    // The highest section number is gone: its diagrams close at once.
    if (DiagrammeSchliessen) DiagrammeSchliessen(n - 1);
    // A full rebuild, since the row headers after the deleted row shift and Summe must lose its
    // share.
    ListeFuellen();
    if (!Bereiche.empty()) {
        AktBereich = 0;
        Waehlen(0);
        SummeAnzeigen();
    } else {
        AktBereich = -1;
        SummeFeld->SetText("");
        // Without a range there is nothing to copy, change, delete or confirm; CmEinfuegen enables
        // the buttons again with the first range.
        KnoepfeAktivieren(false);
    }
}

void TBauteilFlaechenBereicheDialog::EvBereichGewaehlt() { AktBereich = Liste->GetCurrentRow(); }

// --- a cell edited in place ---

void TBauteilFlaechenBereicheDialog::EvZelleBearbeiten()
{
    // When the notification carries no column, the list's current one is used.
    const int c = Liste->GetNotifyColumn() >= 0 ? Liste->GetNotifyColumn() : Liste->GetCurrentColumn();
    ZelleOeffnen(Liste->GetCurrentRow(), c);
}

// Lays an edit over one cell; text in an edit still open is discarded first. EditZeile and
// EditSpalte are set only on success and tell EvZelleUebernehmen where the text belongs.
bool TBauteilFlaechenBereicheDialog::ZelleOeffnen(int r, int c)
{
    EvZelleAbbrechen();
    if (r < 0 || r >= static_cast<int>(Bereiche.size()) || c < 0 || c > 3) return false;
    // A name keeps to its field; a number opens on the stored value.
    const std::optional<double> wert = Zellwert(r, c);
    // Only the two number columns get a validator; the yes/no column is checked on acceptance. The
    // numbers open with the stored value to 2 digits instead of the cell's rounded text, and the
    // same 2 is used when the text is read back.
    ZellenEdit = ZellenEditOeffnen(*this, *Liste, IDW_BEREICHZELLE, r, c, c == 0 ? 30 : 80,
                                   [c](TEdit& e) {
                                       if (c == 1) e.SetValidator(new TDoubleValidator2(-999, 999));
                                       if (c == 3) e.SetValidator(new TDoubleValidator2(0, 100));
                                   },
                                   {[this] { return EvZelleUebernehmen(); }, [this] { EvZelleAbbrechen(); }},
                                   wert ? std::optional<std::string>(zahlfeld::Text(*wert, 2)) : std::nullopt);
    if (!ZellenEdit) return false;
    EditZeile = r;
    EditSpalte = c;
    return true;
}

std::optional<double> TBauteilFlaechenBereicheDialog::Zellwert(int r, int c) const
{
    if (r < 0 || r >= static_cast<int>(Bereiche.size())) return std::nullopt;
    if (c == 1) return Bereiche[r]->Abstand;
    if (c == 3) return Bereiche[r]->Flaechenanteil;
    return std::nullopt;
}

// Discards the edit. Also runs as the first step of the commands that change rows, mostly with no
// edit open.
void TBauteilFlaechenBereicheDialog::EvZelleAbbrechen() { ZellenEditSchliessen(ZellenEdit, *Liste); }

// Checks the text by column and stores it only if it passes. With no edit open it returns true, so
// CmOk can treat the cell as done.
bool TBauteilFlaechenBereicheDialog::EvZelleUebernehmen()
{
    if (!ZellenEdit) return true;
    std::string text = ZellenEdit->GetCaption();
    if (text.size() > 79) text.resize(79);
    // Copied because both are still needed after the edit is closed.
    const int r = EditZeile, c = EditSpalte;
    std::string fehler;
    double wert = 0;
    const std::string ja = Text(IDS_JA), nein = Text(IDS_NEIN);
    if (c == 0 && text.empty()) fehler = Text(IDS_NAME_FEHLT);
    // The bounds repeat those of the validators in ZelleOeffnen and have to be changed together
    // with them.
    if (c == 1 && (!ZellenZahl(text, wert) || wert < -999 || wert > 999)) fehler = Text(IDS_D_BEREICH);
    if (c == 3 && (!ZellenZahl(text, wert) || wert < 0 || wert > 100)) fehler = Text(IDS_ANTEIL_BEREICH);
    // A figure left as it opened is the stored value itself.
    if (const std::optional<double> alt = Zellwert(r, c); alt && fehler.empty())
        wert = zahltext::Zurueck(wert, *alt, 2).value_or(wert);
    // The comparison is exact, including case, against the two words in the language of the texts.
    if (c == 2 && text != ja && text != nein) {
        char puffer[256];
        std::snprintf(puffer, sizeof puffer, Text(IDS_JA_ODER_NEIN).c_str(), ja.c_str(), nein.c_str());
        fehler = puffer;
    }
    if (!fehler.empty()) {
        MessageBox(GetHandle(), fehler.c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        // Tested again, since the message box has handled events in the meantime.
        if (ZellenEdit) ZellenEdit->SetFocus();
        return false;
    }
    Liste->SetCellText(r, c, text.c_str());
    EvZelleAbbrechen();
    if (r < 0 || r >= static_cast<int>(Bereiche.size())) return true;
    TEinfachBauteil& b = *Bereiche[r];
    switch (c) {
    // Cut to leave room for the closing zero of the field.
    case 0: image::SetField(b.Name, text.substr(0, sizeof b.Name - 1)); break;
    case 1: b.Abstand = wert; break;
    case 2: b.Gefach = text == ja ? 1 : 0; break;
    case 3:
        // The difference must be taken before the old share is overwritten.
        Summe += wert - b.Flaechenanteil;
        b.Flaechenanteil = wert;
        SummeAnzeigen();
        break;
    default: break;
    }
    Geaendert = 1;
    return true;
}

// Serves both the right click and the menu key, hence the position from the cursor. The chosen
// command goes to this window, where the menu ids lead to the same handlers as the buttons.
void TBauteilFlaechenBereicheDialog::EvKontextmenue()
{
    Liste->CancelMode();
    TPoint p;
    GetCursorPos(p);
    const TMenu m(*GetModule(), IDM_BT_BEREICHE);
    TPopupMenu popup(m.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

// Scrolls by one row per event whatever the size of delta; a positive delta goes up, and max keeps
// the top row at 0. Without the focus in the list the wheel does nothing here.
void TBauteilFlaechenBereicheDialog::EvMouseWheel(UINT, int delta, const TPoint&)
{
    if (!Liste->HasFocus() || delta == 0) return;
    const int oben = Liste->GetTopRow();
    Liste->SetTopRow(std::max(0, oben + (delta > 0 ? -1 : 1)));
}
