// The component dialog's layout on resizing, its cursor keys and its two context menus.

#include "bauteil/TBauteilDialog.h"

#include "programm/BauteilIds.h"

#include "owl/Menus.h"

#include <QWidget>

namespace {

// How an entry follows the size: its left edge by dx, its top by h, its width by dx, its
// height by h.
enum : unsigned { LinksDx = 1, ObenH = 2, BreiteDx = 4, HoeheH = 8 };
// Index i means the same control here, in LayoutEinheiten and in LayoutIds, so a new entry must go
// into all three at the same place. Slot 0 is unused and the loops start at 1.
constexpr unsigned LayoutRegeln[27] = {
    0,
    BreiteDx | HoeheH,       BreiteDx,       BreiteDx,      BreiteDx | HoeheH, LinksDx,        LinksDx,
    LinksDx,                 LinksDx,        LinksDx,       LinksDx,           BreiteDx | HoeheH, LinksDx | ObenH,
    LinksDx | ObenH,         ObenH,          ObenH,         ObenH,             ObenH,          ObenH,
    ObenH | BreiteDx | HoeheH, ObenH | BreiteDx | HoeheH, ObenH, LinksDx | ObenH, LinksDx | ObenH, LinksDx | ObenH,
    LinksDx | ObenH,         LinksDx | ObenH};

// The entries' rectangles in dialog units (left, top, right, bottom).
constexpr TRect LayoutEinheiten[27] = {
    {},
    {4, 3, 513, 198},     {7, 9, 511, 31},      {7, 31, 511, 51},     {5, 51, 511, 195},   {394, 19, 447, 27},
    {450, 19, 473, 27},   {477, 19, 503, 27},   {345, 39, 444, 47},   {450, 39, 473, 47},  {477, 39, 503, 47},
    {9, 66, 508, 176},    {365, 179, 480, 189}, {482, 178, 505, 231}, {10, 178, 45, 194},  {10, 178, 84, 194},
    {45, 178, 80, 194},   {80, 178, 115, 194},  {115, 178, 230, 194}, {4, 202, 453, 269},  {8, 214, 448, 263},
    {6, 215, 222, 223},   {456, 221, 508, 237}, {456, 237, 508, 253}, {456, 253, 508, 269}, {240, 179, 327, 189},
    {330, 178, 353, 231}};

// The horizontal line requests share their values with the vertical ones.
constexpr UINT ZeileLinks = SB_LINEUP;
constexpr UINT ZeileRechts = SB_LINEDOWN;

} // namespace

const std::array<UINT, 27> TBauteilDialog::LayoutIds = {
    0,
    IDC_BT_RAHMEN_AUFBAU, IDC_BT_RAHMEN_KOPF, IDC_BT_RAHMEN_EINGABE, IDC_BT_RAHMEN_SCHICHTEN, IDC_BT_MITTEL_TEXT,
    IDC_BT_MITTEL, IDC_BT_MITTEL_EINHEIT, IDC_BT_U_TEXT, IDC_BT_U, IDC_BT_U_EINHEIT, IDC_BT_SCHICHTEN, IDC_BT_HEIZUNG,
    IDC_BT_HEIZUNG_SCHICHT, IDC_BT_NEU, IDC_BT_U_WERT, IDC_BT_AENDERN, IDC_BT_LOESCHEN, IDC_BT_BAUSTOFF,
    IDC_BT_RAHMEN_PROJEKTBAUTEILE, IDC_BT_PROJEKTBAUTEILE, IDC_BT_KEINE_PROJEKTBAUTEILE, IDOK, IDCANCEL, IDHELP,
    IDC_BT_ABDICHTUNG, IDC_BT_ABDICHTUNG_SCHICHT};

void TBauteilDialog::LayoutVorbereiten()
{
    // Dialog units become pixels here, so Basis holds the starting layout at the dialog's actual
    // font.
    for (int i = 1; i < 27; ++i) Basis[i] = MapDialogRect(LayoutEinheiten[i]);
    // A drop-down list's rectangle reaches down over its opened list: the box itself keeps
    // the height it was made with.
    for (int i : {13, 26})
        if (const TWindow* w = ChildWithId(static_cast<int>(LayoutIds[i])); w && w->GetWidget())
            Basis[i].bottom = Basis[i].top + w->GetWidget()->height();
    LayoutBereit = true;
}

TBauteilDialog::TLayout TBauteilDialog::Layout(const TLayout& basis, const TSize& groesse)
{
    // The layer tree is 748 x 179 pixels at the base units of small fonts; the layout's
    // reference is a window of 780 x 480 pixels.
    const double sx = basis[11].Width() / 748.0;
    // Scales the reference size to the actual font. At a tree of 748 x 179 both factors are 1, and
    // a size of 872 x 553 gives dx = 100, dy = 100 and h = 50.
    const double sy = basis[11].Height() / 179.0;
    const int dx = (groesse.cx + 8) - static_cast<int>(780 * sx);
    const int dy = (groesse.cy + 27) - static_cast<int>(480 * sy);
    // The two trees share the added height by halves. With h = 50 the layer tree grows by 50, and
    // the lower tree moves down 50 and grows by 50, so its bottom edge moves by 100.
    const int h = dy / 2;
    TLayout r = basis;
    for (int i = 1; i < 27; ++i) {
        TRect& e = r[i];
        if (LayoutRegeln[i] & LinksDx) {
            e.left += dx;
            e.right += dx;
        }
        if (LayoutRegeln[i] & ObenH) {
            e.top += h;
            e.bottom += h;
        }
        if (LayoutRegeln[i] & BreiteDx) e.right += dx;
        if (LayoutRegeln[i] & HoeheH) e.bottom += h;
    }
    return r;
}

void TBauteilDialog::EvSize(UINT, TSize& groesse)
{
    DefaultProcessing();
    LayoutAnpassen(groesse);
}

void TBauteilDialog::LayoutAnpassen(const TSize& groesse)
{
    // A size message can arrive before LayoutVorbereiten has filled Basis; it is ignored then.
    if (!LayoutBereit || !GetHandle()) return;
    // Computed from the unchanged Basis each time, so rounding does not add up over many
    // resizings.
    const TLayout r = Layout(Basis, groesse);
    // The three glyph buttons are hidden while the controls move and shown again afterwards.
    for (TGlyphButton* b : {Ok, Abbruch, Hilfe}) b->ShowWindow(SW_HIDE);
    for (int i = 1; i < 27; ++i)
        if (TWindow* w = ChildWithId(static_cast<int>(LayoutIds[i])))
            w->MoveWindow(r[i].left, r[i].top, r[i].Width(), r[i].Height(), true);
    for (TGlyphButton* b : {Ok, Abbruch, Hilfe}) b->ShowWindow(SW_SHOWNORMAL);
}

// Translates a cursor key into the scroll message and request that stand for it. For another key
// it returns false and leaves both outputs as they were.
bool TBauteilDialog::Rollbefehl(UINT taste, UINT& nachricht, UINT& anfrage)
{
    switch (taste) {
    case VK_PRIOR: nachricht = WM_VSCROLL, anfrage = SB_PAGEUP; return true;
    case VK_NEXT: nachricht = WM_VSCROLL, anfrage = SB_PAGEDOWN; return true;
    case VK_LEFT: nachricht = WM_HSCROLL, anfrage = ZeileLinks; return true;
    case VK_UP: nachricht = WM_VSCROLL, anfrage = SB_LINEUP; return true;
    case VK_RIGHT: nachricht = WM_HSCROLL, anfrage = ZeileRechts; return true;
    case VK_DOWN: nachricht = WM_VSCROLL, anfrage = SB_LINEDOWN; return true;
    default: return false;
    }
}

void TBauteilDialog::EvKeyDown(UINT taste, UINT, UINT)
{
    UINT nachricht = 0, anfrage = 0;
    if (Rollbefehl(taste, nachricht, anfrage)) SendMessage(nachricht, anfrage, 0);
}

void TBauteilDialog::EvMouseWheel(UINT, int delta, const TPoint&)
{
    TTreeList* baum = Schichten->HasFocus() ? Schichten : Projektbauteile->HasFocus() ? Projektbauteile : nullptr;
    if (!baum || delta == 0) return;
    // One row per wheel message, however large delta is; upward turns go to the row above. At the
    // first or last row nothing happens.
    const int zeile = baum->GetCurrentRow() + (delta > 0 ? -1 : 1);
    if (zeile >= 0 && zeile < baum->GetRowCount()) baum->SetCurrentRow(zeile);
}

namespace {

void BauteilKontextmenue(TWindow& dialog, TTreeList& baum, UINT menue)
{
    // The tree leaves its current mode before the popup takes over the mouse. The menu opens at
    // the cursor, and its commands go to the dialog, not to the tree.
    baum.CancelMode();
    TPoint p;
    GetCursorPos(p);
    const TMenu m(*dialog.GetModule(), menue);
    TPopupMenu popup(m.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, dialog.GetHandle());
}

} // namespace

void TBauteilDialog::SchichtaufbauKontextmenue() { BauteilKontextmenue(*this, *Schichten, IDM_BT_SCHICHTAUFBAU); }

void TBauteilDialog::ProjektbauteileKontextmenue() { BauteilKontextmenue(*this, *Projektbauteile, IDM_BT_PROJEKTBAUTEILE); }

// Layers stand in rows 1 to n. With three layers, row 5 is the one that cannot be changed.
void TBauteilDialog::CeSchichtAendern(TCommandEnabler& ce) { ce.Enable(Zeile() != AnzahlSchichten() + 2); }

void TBauteilDialog::CeSchichtNeu(TCommandEnabler& ce)
{
    const int r = Zeile();
    // Row 0 is refused as well, so with three layers a new one can be asked for in rows 1 to 4.
    ce.Enable(r != 0 && r != AnzahlSchichten() + 2);
}

// Stricter than the two above: the row must hold an actual layer.
void TBauteilDialog::CeSchichtGewaehlt(TCommandEnabler& ce) { ce.Enable(SchichtInZeile(Zeile()) != nullptr); }
