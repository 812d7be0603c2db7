/*
 * Implements what the library dialogs share, much of it in pairs of calls. The Merken methods
 * convert places from dialog units to pixels once, and the Anpassen methods apply them to a new
 * window size, starting from the remembered values so that rounding does not accumulate. Column
 * widths go from the INI file through SpaltenLesen and BreitenSetzen to the list and back through
 * SpaltenSchreiben. During a drag ZiehenVerfolgen keeps the marked list in ZielBaum, and
 * AblegenAuf ends the drag and clears it.
 */
#include "bibliothek/TBrowserGastgeber.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TMDI.h"
#include "owl/TModule.h"
#include "toolbelt/ProfileText.h"
#include "win/Profile.h"

#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// The conversion to the interface needs the complete TTreeList type, which the header only
// declares; hence the template calls this function instead of converting the pointer itself.
TTreeListInterface* EigeneListe(TTreeList* baum) { return baum; }

TBrowserDialog::TBrowserDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TDateiDialog(parent, resId), Zustand(zustand)
{
    // Has to happen in this base constructor: the body of the TBrowserGastgeber constructor hands
    // EigenerBaum to its browser right afterwards.
    EigenerBaum = new TTreeList(this, IDC_BT_LISTE);
    TBibliotheksHilfe::Datei = zustand.HilfeDateiPfad;
}

TMDIClient* TBrowserDialog::BlattClient() const
{
    auto* fenster = dynamic_cast<TDateiWindow*>(GetParentO());
    return fenster ? &fenster->MDIClient : nullptr;
}

double TBrowserDialog::ZahlLesen(TEdit* e) { return zahltext::FuehrendeZahl(e->GetCaption().substr(0, 30).c_str()); }

void TBrowserDialog::FensterSchliessen()
{
    // Inside an MDI child the frame window is asked and closed, not the dialog alone. Otherwise
    // the dialog ends itself, with IDOK even when CmCancel led here.
    if (auto* fenster = dynamic_cast<TMDIChild*>(GetParentO())) {
        if (fenster->CanClose()) fenster->CloseAndDelete();
        return;
    }
    if (CanClose()) Destroy(IDOK);
}

namespace {
void BgStandardKnopf(TWindow& dialog, int id)
{
    if (TWindow* k = dialog.ChildWithId(id))
        if (auto* knopf = qobject_cast<QPushButton*>(k->GetWidget())) knopf->setDefault(true);
}
} // namespace

void TBrowserDialog::EvFilterFokus() { BgStandardKnopf(*this, IDC_BS_SUCHEN); }

void TBrowserDialog::EvFilterFokusWeg() { BgStandardKnopf(*this, IDOK); }

void TBrowserDialog::EvMouseWheel(UINT, int delta, const TPoint&)
{
    TTreeListInterface& baum = *Baum();
    if (!baum.HasFocus() || delta == 0) return;
    // Only the sign of delta counts, and a positive one scrolls up: from top row 2 the sum is -1,
    // which the clamp turns into 0.
    const int oben = baum.GetTopRow();
    baum.SetTopRow(std::max(delta > 0 ? oben - 3 : oben + 3, 0));
}

void TBrowserDialog::BaumEinrichten(const std::vector<Spaltenbeschreibung>& spalten)
{
    BaumEinrichten(*Baum(), spalten);
}

void TBrowserDialog::BaumEinrichten(TTreeListInterface& baum, const std::vector<Spaltenbeschreibung>& spalten)
{
    baum.SetMultiSelect(true);
    baum.SetColumns(spalten);
    baum.SetBackgroundColor(TColor(255, 255, 255));
    LOGFONT lf{};
    // The negative sign asks for a character height instead of a cell height; 8 * 96 / 72 = 10.67
    // rounds to 11.
    lf.lfHeight = -11; // 8 points at 96 pixels per inch
    lf.lfWeight = 400;
    image::SetField(lf.lfFaceName, "MS Sans Serif");
    baum.SetFont(TFont(lf));
    baum.WidenColumnsToTitles(); // the screen's font may need more room than the widths give
}

void TBrowserDialog::BreitenSetzen(TTreeListInterface& baum, const int* breiten, int anzahl)
{
    // A first width of 0 means that nothing is stored, and the columns keep the widths they have.
    // The first entry is read whatever anzahl says, so the array must not be empty.
    if (breiten[0] > 0)
        for (int i = 0; i < anzahl; ++i) baum.SetColumnWidth(i, breiten[i]);
    baum.WidenColumnsToTitles(); // a width stored narrower than its title cuts no title
}

void TBrowserDialog::GruppenboxenMerken(const TRect& datenbank, const TRect& suche, const TRect& sortieren)
{
    Gruppenboxen = {MapDialogRect(datenbank), MapDialogRect(suche), MapDialogRect(sortieren)};
}

void TBrowserDialog::GruppenboxenAnpassen(const TSize& groesse, const std::array<int, 3>& ids)
{
    const int w = Gruppenboxen[0].right - Gruppenboxen[0].left;
    // dx is the growth against a reference layout. A box 414 pixels wide belongs to a client width
    // of 540 - 8 = 532, so a client of 632 gives dx = 100; a larger dialog font widens the box and
    // the reference with it.
    const int dx = groesse.cx + 8 - static_cast<int>(540 * (w / 414.0));
    for (int i = 0; i < 3; ++i)
        if (TWindow* k = ChildWithId(ids[i])) {
            const TRect& r = Gruppenboxen[i];
            k->MoveWindow(r.left, r.top, r.right - r.left + dx, r.bottom - r.top);
        }
}

void TBrowserDialog::PlaetzeMerken(const std::vector<int>& ids, const std::vector<TRect>& einheiten)
{
    Plaetze.clear();
    // Entries beyond the shorter of the two vectors are dropped. An id of 0 keeps its position in
    // the order but stands for no control.
    for (size_t i = 0; i < ids.size() && i < einheiten.size(); ++i)
        Plaetze.emplace_back(ids[i], MapDialogRect(einheiten[i]));
}

void TBrowserDialog::PlaetzeAnpassen(const TSize& groesse, double w, double h, int wachsen)
{
    if (Plaetze.size() < 2) return;
    const TRect& liste = Plaetze[1].second;
    const int dx = groesse.cx + 8 - static_cast<int>(540 * ((liste.right - liste.left) / w));
    // With a list h pixels high, a client height of 423 gives dy = 0 and one of 523 gives 100.
    int dy = groesse.cy + 27 - static_cast<int>(450 * ((liste.bottom - liste.top) / h));
    // The growing places (the list's frame among them) end at least two dialog units above the
    // window's bottom edge, however the list's reference height scales.
    const int unten = groesse.cy - MapDialogRect(TRect(0, 0, 0, 2)).bottom;
    // dy can only shrink here, so the lowest growing place decides for all. If two dialog units
    // are 3 pixels, a client height of 423 puts the limit at 420, and a place ending at 421 turns
    // dy = 0 into -1.
    for (size_t i = 0; i < Plaetze.size() && static_cast<int>(i) < wachsen; ++i)
        if (Plaetze[i].first && Plaetze[i].second.bottom + dy > unten) dy = unten - Plaetze[i].second.bottom;
    for (size_t i = 0; i < Plaetze.size(); ++i) {
        TWindow* k = Plaetze[i].first ? ChildWithId(Plaetze[i].first) : nullptr;
        if (!k) continue;
        const TRect& r = Plaetze[i].second;
        if (static_cast<int>(i) < wachsen) k->MoveWindow(r.left, r.top, r.right - r.left + dx, r.bottom - r.top + dy);
        else k->MoveWindow(r.left + dx, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void TBrowserDialog::SpaltenLesen(const char* schluessel, const char* vorgabe, int* breiten, int anzahl) const
{
    char text[69];
    GetPrivateProfileString("Einstellungen", schluessel, vorgabe, text, sizeof text, Zustand.IniDateiPfad.c_str());
    ProfileParseIntegers(text, breiten, anzahl);
}

void TBrowserDialog::SpaltenSchreiben(const char* schluessel, int anzahl, const char* rechteck)
{
    char text[69];
    std::vector<int> breiten(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) breiten[i] = Baum()->GetColumnWidth(i);
    // A negative result leaves the stored entry as it was; the same holds for the rectangle below,
    // which also needs a living window.
    if (ProfileMakeIntegers(text, sizeof text, breiten.data(), anzahl) >= 0)
        WritePrivateProfileString("Einstellungen", schluessel, text, Zustand.IniDateiPfad.c_str());
    char r[64];
    if (rechteck && IsWindow() && ProfileMakeRectangle(r, sizeof r, GetWindowRect()) >= 0)
        WritePrivateProfileString("Einstellungen", rechteck, r, Zustand.IniDateiPfad.c_str());
}

bool TBrowserDialog::NamenDialog(UINT titel, UINT frage, std::string& name)
{
    char puffer[30] = {};
    // At most 29 bytes go into the zeroed buffer, so it stays terminated: a name of 35 bytes is
    // offered as its first 29. The caller's name changes only after OK.
    std::memcpy(puffer, name.data(), std::min(name.size(), sizeof puffer - 1));
    TInputDialog d(this, Text(titel).c_str(), Text(frage).c_str(), puffer, sizeof puffer);
    if (d.Execute() != IDOK) return false;
    name.assign(puffer, strnlen(puffer, sizeof puffer));
    return true;
}

void TBrowserDialog::Kontextmenue(TTreeListInterface& baum, UINT menue)
{
    baum.CancelMode();
    TPoint p;
    GetCursorPos(p);
    // The popup works on a sub-menu of m, so m is declared first and outlives it. The chosen
    // command is sent to this dialog's handle and arrives through its response table.
    const TMenu m(*GetModule(), menue);
    TPopupMenu popup(m.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

namespace {
constexpr int BgCursorAblegen = 24101, BgCursorVerboten = 24104;

bool BgIst(TWindow& dialog, int id, HWND fenster)
{
    TWindow* k = dialog.ChildWithId(id);
    return k && fenster && k->GetHandle() == fenster;
}
} // namespace

void TBrowserDialog::ZielLoesen()
{
    if (ZielBaum) ZielBaum->SetDropTarget(-1);
    ZielBaum = nullptr;
}

void TBrowserDialog::ZiehenVerfolgen(TTreeListInterface& ziel, int zielId)
{
    Ablageinfo* a = Baum()->GetDropInfo();
    if (!a) return;
    if (BgIst(*this, IDC_BT_LISTE, a->Fenster)) {
        // Coming from another list, that list's mark has to go first. If the own list is already
        // the target, there is nothing to clear.
        if (ZielBaum != Baum()) ZielLoesen();
        ZielBaum = Baum();
        a->Annehmen = false;
        a->Cursor = BgCursorVerboten;
        return;
    }
    // Clearing before the test also removes the mark when the cursor has left both lists.
    ZielLoesen();
    if (!BgIst(*this, zielId, a->Fenster)) return;
    a->Annehmen = true;
    a->Cursor = BgCursorAblegen;
    ziel.SetDropTarget(ziel.RowAtPoint(ziel.ScreenToClient(a->Punkt)));
    ZielBaum = &ziel;
}

bool TBrowserDialog::AblegenAuf(int zielId)
{
    bool getroffen = false;
    if (Ablageinfo* a = Baum()->GetDropInfo()) {
        // A drop on the list the rows came from cancels the drag and counts as a miss.
        if (BgIst(*this, IDC_BT_LISTE, a->Fenster)) Baum()->CancelMode();
        else getroffen = BgIst(*this, zielId, a->Fenster);
    }
    ZielLoesen();
    return getroffen;
}
