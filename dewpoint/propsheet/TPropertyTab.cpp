/*
 * Keeps the row or rows of tabs, owns the pages and carries out each change of tab. Layout runs
 * from widths to rows, then to scroll buttons and the page rectangle, and later steps read what
 * earlier ones stored. Selecting a tab asks the sheet and the old page first, then hides or
 * destroys the old page, shows the new one and notifies both sheet and page. With Stacked the tabs
 * fill several rows and RowOrder tells which row stands where; otherwise there is one row, and
 * Origin is the first tab shown when it is scrolled.
 */
#include "dewpoint/propsheet/TPropertyTab.h"

#include "SheetTastatur.h"
#include "dewpoint/propsheet/TPropertyDialog.h"
#include "dewpoint/propsheet/TPropertyPage.h"

#include "gdi/RecordingBackend.h"
#include "owl/TApplication.h"
#include "owl/TModule.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <numeric>
#include <set>

using namespace sheet;

// clang-format off
DEFINE_RESPONSE_TABLE1(TPropertyTab, TControl)
    EV_WM_SIZE,
    EV_WM_KEYDOWN,
    TResponseTableEntry{TResponseTableEntry::Message, WM_GETDLGCODE, 0, nullptr,
                        OWL_HANDLER(return static_cast<LRESULT>(self_.EvGetDlgCode(reinterpret_cast<const MSG*>(l_)));)},
END_RESPONSE_TABLE;
// clang-format on

// The widget of the tab control: paints through the control's Paint and hands it the mouse
// and the focus changes.
class TTabFlaeche : public QWidget
{
public:
    TTabFlaeche(TPropertyTab* owner, QWidget* parent) : QWidget(parent), Owner(owner) {}
    // Set to null by ForgetWidgets; the handlers test it because Qt may still deliver events to a
    // widget whose control has let go of it.
    TPropertyTab* Owner;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!Owner) return;
        QPainter painter(this);
        TDC dc(painter);
        TRect r = Owner->Client();
        Owner->Paint(dc, false, r);
    }
    // The base handler is not called, so a click ends here and does not travel on to the parent
    // widget.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!Owner) return;
        const TPoint p(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        UINT mk = 0;
        if (e->modifiers() & Qt::ShiftModifier) mk |= MK_SHIFT;
        if (e->modifiers() & Qt::ControlModifier) mk |= MK_CONTROL;
        if (e->button() == Qt::LeftButton) {
            // A click on the control gives it the focus, as a tab stop takes it.
            if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
            Owner->EvLButtonDown(mk | MK_LBUTTON, p);
        } else if (e->button() == Qt::RightButton) {
            Owner->EvRButtonDown(mk | MK_RBUTTON, p);
        }
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        if (Owner) Owner->EvSetFocus(0);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        if (Owner) Owner->EvKillFocus(0);
    }
};

namespace {

// The sample whose height is the height of a line of title text.
constexpr const char* Probe = "(|&y#";

// Both fonts come from here, so they differ in nothing but weight.
TFont VariableFont(int weight) { return TFont("MS Sans Serif", 13, 0, 0, 0, weight, VARIABLE_PITCH | FF_SWISS); }

} // namespace

TPropertyTab::TPropertyTab(TWindow* parent, Tab::Style style, const TResId& bitmap, int masked)
    : TControl(parent, ControlId, "", 0, 0, 1, 1), Font(VariableFont(FW_NORMAL)), BoldFont(VariableFont(FW_BOLD)),
      Style(style), MaskedBitmaps(masked)
{
    if (Style & Tab::UseTabBitmaps) {
        const TModule* app = TApplication::Current();
        // If the strip cannot be loaded TabBitmaps stays null, and CalcTabWidth then reserves no
        // room for pictures.
        const QPixmap bild = app ? app->LoadBitmap(bitmap) : QPixmap();
        if (!bild.isNull()) TabBitmaps = bild.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // This has to come before the Stacked test: a wizard frame has one hidden row and must not
    // pick up Justified through Stacked.
    if (Style & Tab::WizardFrame) Style &= ~(Tab::Stacked | Tab::Justified | Tab::DoubleHeight);
    if (Style & Tab::Stacked) {
        // With Stacked no tab is ever hidden. GetTabRect relies on this when it adds up widths
        // without asking IsTabVisible.
        Style &= ~Tab::Collapsing;
        Style |= Tab::Justified;
    }
    TRecordingDC dc;
    dc.SelectObject(BoldFont);
    TRect r(0, 0, 0, 0);
    TextHeight = dc.DrawText(Probe, 5, r, DT_CALCRECT | DT_CENTER);
    // A text height of 13 gives 13 + 11 = 24 for a plain row and 2 * 13 + 9 = 35 for a double one.
    TabHeight = (Style & Tab::DoubleHeight) ? 2 * TextHeight + 9 : TextHeight + 11;
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | ((Style & Tab::WizardFrame) ? 0 : WS_TABSTOP);
    // The member Style of this class, which holds the tab options, hides the base's Style; the
    // window style has to be set by its full name.
    this->TControl::Style = Attr.Style;
    std::iota(std::begin(RowOrder), std::end(RowOrder), 0);
    TabColorChange();
}

TPropertyTab::~TPropertyTab()
{
    // Goes through DistinctPages because a page under two tabs must be deleted only once.
    for (TPropertyPage* p : DistinctPages()) delete p;
    Entries.clear();
}

QWidget* TPropertyTab::CreateControl(const TControlTemplate*, QWidget* parent)
{
    auto* w = new TTabFlaeche(this, parent);
    // Matches the window style: in a wizard frame the Tab key passes the control by, elsewhere it
    // stops here.
    w->setFocusPolicy((Style & Tab::WizardFrame) ? Qt::ClickFocus : Qt::StrongFocus);
    // Qt no longer clears the background before painting, so Paint has to cover the whole area it
    // is given.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    Flaeche = w;
    return w;
}

void TPropertyTab::ForgetWidgets()
{
    if (auto* f = static_cast<TTabFlaeche*>(Flaeche.data())) f->Owner = nullptr;
    Flaeche = nullptr;
    TControl::ForgetWidgets();
}

TPropertyDialog* TPropertyTab::Sheet() const { return dynamic_cast<TPropertyDialog*>(GetParentO()); }

// Before the window exists the stored size stands in, which lets the layout methods be called
// early.
TRect TPropertyTab::Client() const { return IsWindow() ? GetClientRect() : TRect(0, 0, Attr.W, Attr.H); }

// Both styles delay the creation of a page; only CreateOnDemand also destroys it again when its
// tab is left.
bool TPropertyTab::OnDemand() const { return (Style & (Tab::CreateOnDemand | Tab::CreateOnDemandAndKeepIt)) != 0; }

std::vector<TPropertyPage*> TPropertyTab::DistinctPages() const
{
    std::vector<TPropertyPage*> seiten;
    // The set only detects repeats; the vector keeps the order of first appearance, in which pages
    // are asked and saved.
    std::set<TPropertyPage*> gesehen;
    for (const TPropertyEntry& e : Entries)
        if (e.Page && gesehen.insert(e.Page).second) seiten.push_back(e.Page);
    return seiten;
}

TPropertyPage* TPropertyTab::GetPage(int index) const
{
    return index >= 0 && index < GetEntryCount() ? Entries[index].Page : nullptr;
}

void TPropertyTab::Add(const char* title, TPropertyPage* page, int enabled)
{
    // No layout happens here; widths and rows are worked out by the next Relayout.
    Entries.emplace_back(title, page, enabled);
    // The tab control owns its pages from here on (and makes them its children at set-up).
    if (page && page->GetParentO() != this && !page->IsWindow()) page->SetParent(this);
}

void TPropertyTab::CreatePage(TPropertyPage* page)
{
    // A page that already has a window is left alone, so calling this again does no harm.
    if (!page || page->IsWindow()) return;
    if (page->GetParentO() != this) page->SetParent(this);
    if (!page->Create()) return;
    page->ShowWindow(SW_HIDE); // shown while its tab is selected
    // PageRect is what RedrawDialogs stored last, so a page created late still gets the current
    // size.
    page->MoveWindow(PageRect.left, PageRect.top, PageRect.Width(), PageRect.Height());
    if (Style & Tab::UseSmallFont) {
        const QFont klein = DialogFont("MS Sans Serif", 8);
        for (TWindow* c : page->GetChildren())
            if (c->GetWidget()) c->GetWidget()->setFont(klein);
    }
}

void TPropertyTab::SetupWindow()
{
    // The pages are this control's own children; they are made here, not by the base.
    std::set<TPropertyPage*> gemacht;
    for (const TPropertyEntry& e : Entries) {
        if (!e.Page) continue;
        // A page under several tabs is prepared at its first tab only.
        if ((Style & Tab::AllowDupPages) && (e.Page->IsWindow() || gemacht.count(e.Page))) continue;
        gemacht.insert(e.Page);
        if (e.Page->GetParentO() != this) e.Page->SetParent(this);
        if (!OnDemand()) CreatePage(e.Page);
    }
    // Tab 0 also stays selected when no tab can be, but then nobody is notified.
    Selected = 0;
    for (int i = 0; i < GetEntryCount(); ++i)
        if (IsTabVisible(i) && Entries[i].Enabled) {
            Selected = i;
            if (TPropertyDialog* s = Sheet()) s->PageSelected(i);
            if (TPropertyPage* p = GetPage(i)) p->PageActivated();
            break;
        }
    // With 0 the page is created if need be and shown, but the focus stays where it is; the sheet
    // places it later in its own set-up.
    SetPageFocus(0);
}

int TPropertyTab::IsTabEnabled(int index) const
{
    return index >= 0 && index < GetEntryCount() ? Entries[index].Enabled : 0;
}

int TPropertyTab::IsTabVisible(int index) const
{
    // Only Collapsing hides tabs, and it hides exactly the disabled ones; otherwise they stay in
    // the row.
    if (index < 0 || index >= GetEntryCount()) return 0;
    return !(Style & Tab::Collapsing) || Entries[index].Enabled;
}

std::string TPropertyTab::GetTabText(int index) const
{
    return index >= 0 && index < GetEntryCount() ? Entries[index].Title : std::string();
}

int TPropertyTab::SelectTab(int index)
{
    if (index == -1 || index < 0 || index >= GetEntryCount()) return 0;
    // Choosing the selected tab again only returns the focus: no veto is asked and nobody is
    // notified.
    if (index == Selected) {
        SetPageFocus(1);
        return 1;
    }
    TPropertyDialog* sheet = Sheet();
    // Both vetoes come before anything is altered, so a refusal leaves selection, rows and pages
    // as they were.
    if (sheet && !sheet->CanSelectTab(index)) return 0;
    TPropertyPage* alt = GetPage(Selected);
    if (alt && !alt->CanLeavePage()) return 0;
    // Scrolls the row if the tab is not wholly in view; a shift has already marked the whole row
    // for repainting.
    const bool verschoben = !(Style & Tab::Stacked) && AdjustOrigin(index);
    if (verschoben) {
        RepaintScrollArea();
        AssessScroll();
    }
    TPropertyPage* neu = GetPage(index);
    // With the same page under both tabs it simply stays, neither saved nor hidden.
    if (neu != alt && alt && alt->IsWindow()) {
        if (Flaeche) Flaeche->setUpdatesEnabled(false);
        if (Style & Tab::CreateOnDemand) {
            // Saving has to come before Destroy, which takes away the controls the data are read
            // from.
            alt->SaveData(); // its answer does not stop the change
            alt->Destroy(IDCANCEL);
        } else {
            if (Style & Tab::SaveOnClosePage) alt->SaveData();
            alt->ShowWindow(SW_HIDE);
        }
        if (Flaeche) Flaeche->setUpdatesEnabled(true);
    }
    if (Style & Tab::Stacked) MoveRowToFront(GetTabRow(index));
    const int vorher = Selected;
    Selected = index;
    // Without a scroll only the old and the new tab need repainting.
    if (!verschoben) {
        TRect r;
        if (GetTabRect(r, vorher)) Repaint(TRect(r.left, r.top, r.right + 2, r.bottom + 3));
        if (GetTabRect(r, index)) Repaint(TRect(r.left, r.top, r.right + 2, r.bottom + 3));
    }
    // This comes before the notifications, so that a page made on demand has been created when
    // PageActivated runs.
    SetPageFocus(1);
    if (sheet) sheet->PageSelected(index);
    if (neu) neu->PageActivated();
    return 1;
}

int TPropertyTab::SelectNext(int step)
{
    const int n = GetEntryCount();
    if (n == 0 || (step != 1 && step != -1)) return 0;
    int i = Selected;
    for (int k = 0; k < n; ++k) {
        // Adding n keeps the remainder from going negative: with 4 tabs, a step of -1 from tab 0
        // gives (0 - 1 + 4) % 4 = 3, and a step of 1 from tab 3 gives 0.
        i = (i + step + n) % n;
        if (!IsTabVisible(i) || !Entries[i].Enabled) continue;
        if (i == Selected) break;
        const int r = SelectTab(i);
        if (r && Flaeche) Flaeche->repaint();
        // The first usable tab decides: if it is refused, no further tab is tried.
        return r;
    }
    // Back at the selected tab without another: its page takes the focus again.
    if (IsTabVisible(Selected) && IsTabEnabled(Selected)) SelectTab(Selected);
    return 0;
}

// Only the windows go. The page objects, and what callers read from them, last until the
// destructor.
void TPropertyTab::DestroyPages()
{
    for (TPropertyPage* p : DistinctPages())
        if (p->IsWindow()) p->Destroy(IDCANCEL);
}

int TPropertyTab::SavePageData()
{
    // Pages without a window have no controls to read and are skipped. The first refusal stops the
    // loop, but pages before it have already been saved.
    for (TPropertyPage* p : DistinctPages())
        if (p->IsWindow() && !p->SaveData()) return 0;
    return 1;
}

int TPropertyTab::CheckCanClose()
{
    // Pages that have no window are asked as well. The first to refuse gets ClosingRefused, which
    // by default brings its tab to the front, and the rest are not asked.
    for (TPropertyPage* p : DistinctPages())
        if (!p->CanClosePage()) {
            p->ClosingRefused();
            return 0;
        }
    return 1;
}

int TPropertyTab::SelectTabByKey(char key)
{
    if (!key) return 0;
    // If several titles share a letter, the first enabled tab in order wins and the later ones
    // cannot be reached by it.
    for (int i = 0; i < GetEntryCount(); ++i)
        if (Entries[i].Enabled && IsTabVisible(i) && MatchesMnemonic(Entries[i].Title, key)) return SelectTab(i);
    return 0;
}

// ---- focus and keys

HWND TPropertyTab::SetPageFocus(int focus)
{
    // Shows the selected page, creating it if necessary, and with focus nonzero asks for the
    // focus. The result is the window meant to have it: the page's first tab stop with
    // FocusOnFirstControl, otherwise the tab control.
    TPropertyPage* page = GetPage(Selected);
    if (page && OnDemand() && !page->IsWindow()) CreatePage(page);
    HWND ergebnis = GetHandle();
    TPropertyDialog* sheet = Sheet();
    if (focus && sheet) {
        if (Style & Tab::FocusOnFirstControl) {
            HWND erstes = GetFirstControl();
            if (!erstes) erstes = GetHandle();
            // The focus is posted because the page is shown only further down; by the time the
            // message arrives its controls are visible and can take it.
            sheet->PostMessage(WM_NEXTDLGCTL, erstes, 1);
            ergebnis = erstes;
        } else if (!(Flaeche && Flaeche->hasFocus())) {
            sheet->PostMessage(WM_NEXTDLGCTL, GetHandle(), 1);
        }
    }
    if (page && page->IsWindow()) page->ShowWindow(SW_SHOW);
    return ergebnis;
}

HWND TPropertyTab::GetFirstControl()
{
    TPropertyPage* page = GetPage(Selected);
    if (!page || !page->IsWindow()) return 0;
    // Gives 0 for a page without tab stops, and SetPageFocus then falls back to the tab control.
    TWindow* erstes = GetEdgeTabStop(*page, true);
    return erstes ? erstes->GetHandle() : 0;
}

int TPropertyTab::SelectFirstControl()
{
    TPropertyPage* page = GetPage(Selected);
    const HWND erstes = GetFirstControl();
    if (!page || !erstes) return 0;
    page->PostMessage(WM_NEXTDLGCTL, erstes, 1);
    SelectEditText(GetWindowPtr(erstes));
    return 1;
}

void TPropertyTab::EvKeyDown(UINT key, UINT, UINT)
{
    if (KeyDown(VK_CONTROL)) return; // Ctrl+PgUp and Ctrl+PgDn are the hook's
    switch (key) {
    case VK_PRIOR:
    case VK_LEFT:
    case VK_UP: SelectNext(-1); break;
    case VK_NEXT:
    case VK_RIGHT:
    case VK_DOWN: SelectNext(1); break;
    default: DefaultProcessing(); break;
    }
}

// Claims the arrow keys, which dialog handling would otherwise use to move between controls, so
// that they reach EvKeyDown.
UINT TPropertyTab::EvGetDlgCode(const MSG*) { return DLGC_WANTARROWS; }

void TPropertyTab::EvSetFocus(HWND)
{
    TRect r;
    // Gaining and losing the focus both redraw the selected tab, with the same margin around it.
    if (GetTabRect(r, Selected)) Repaint(TRect(r.left, r.top, r.right + 2, r.bottom + 3));
}

void TPropertyTab::EvKillFocus(HWND h) { EvSetFocus(h); }

// ---- changes

void TPropertyTab::EnableTab(int index, int enable)
{
    if (index < 0 || index >= GetEntryCount()) return;
    const int neu = enable ? 1 : 0;
    if (Entries[index].Enabled == neu) return;
    TRect r;
    // Taken before the flag changes, since with Collapsing a disabled tab leaves the row. The
    // return value is not needed: without Stacked the rectangle is filled even for a tab out of
    // view.
    GetTabRect(r, index);
    // The selection is not touched: disabling the selected tab leaves it selected.
    Entries[index].Enabled = neu;
    r = TRect(r.left, r.top, r.right + 2, r.bottom + 3);
    if (!(Style & Tab::Collapsing)) {
        Repaint(r);
        return;
    }
    TRect bereich;
    SetRect(bereich, -1);
    // When a tab appears or vanishes all tabs to its right move, so the area is widened to the end
    // of the row.
    r.right = bereich.right;
    if (AdjustOrigin(Selected)) return;
    AssessScroll();
    if (Style & Tab::Justified) ReassessTabWidths();
    Repaint(r);
}

void TPropertyTab::SetTabText(int index, const char* text)
{
    if (index < 0 || index >= GetEntryCount()) return;
    Entries[index].Title = text ? text : "";
    if (!(Style & Tab::Stacked)) {
        // Plain widths come first because AssessScroll needs them, and its result decides whether
        // CalculateTabWidths may stretch the row.
        CalculateBasicTabWidths();
        AssessScroll();
        CalculateTabWidths();
        TRect r;
        GetTabRect(r, index);
        Repaint(TRect(r.left, 0, Client().right, TabHeight * RowCount + 2));
        return;
    }
    // A new title can change the number of rows and with it the place of the pages. With a
    // TabHeight of 24, going from 3 rows to 2 moves the edge from 72 to 48, and the strip left
    // free is repainted.
    const int vorher = RowCount * TabHeight;
    CalculateTabWidths();
    const int nachher = RowCount * TabHeight;
    if (nachher != vorher) {
        RedrawDialogs();
        if (nachher < vorher) Repaint(TRect(0, nachher, Client().right, vorher + 2));
    }
    RepaintTabArea(0, 2);
}

void TPropertyTab::SetActiveColor(const TColor& color)
{
    ActiveColor = color;
    TRect r;
    if (IsWindow() && GetTabRect(r, Selected)) Repaint(TRect(r.left, r.top, r.right + 2, r.bottom + 3));
}

void TPropertyTab::SetFixedTabWidth(int width)
{
    // 0 restores the default of 64.
    FixedTabWidth = width ? width : 64;
    if (IsWindow()) {
        CalculateTabWidths();
        RepaintTabArea(1, 2);
    }
}

void TPropertyTab::SetWideMarginWidth(int width)
{
    WideMarginWidth = width;
    if (IsWindow()) {
        CalculateTabWidths();
        RepaintTabArea(1, 2);
    }
}

void TPropertyTab::TabColorChange()
{
    // The desktop always draws in three dimensions here.
    HighlightColor = SysColor(BtnHighlight);
    FaceColor = SysColor(BtnFace);
    ShadowColor = SysColor(BtnShadow);
    FrameColor = SysColor(WindowFrame);
    // The constructor calls this too, when there is no window yet to repaint.
    if (IsWindow()) Repaint(Client());
}

// ---- layout

void TPropertyTab::GetScrollRect(TRect& r, int which) const
{
    // With which 1 the rectangle is that of the right button, with 0 the left one, and with other
    // values both together. They sit at the right end, on the lower edge of the first TabHeight.
    const TRect c = Client();
    const int top = TabHeight - SM_CYHSCROLL;
    if (which == 1) r = TRect(c.right - SM_CXHSCROLL, top, c.right, TabHeight);
    else if (which == 0) r = TRect(c.right - 2 * SM_CXHSCROLL + 1, top, c.right - SM_CXHSCROLL, TabHeight);
    else r = TRect(c.right - 2 * SM_CXHSCROLL + 1, top, c.right, TabHeight);
}

void TPropertyTab::SetRect(TRect& r, int row) const
{
    const TRect c = Client();
    r = c;
    if (Scrolls()) {
        TRect s;
        GetScrollRect(s, -1);
        // Leaves a gap of 8 pixels before the scroll buttons; AssessScroll, RepaintScrollArea and
        // EvLButtonDown count on the same 8.
        r.right = s.left - 8;
    }
    if (row < 0) {
        r.top = c.top;
        r.bottom = RowCount * TabHeight - 1;
    } else {
        // Here row is a position, not a row number, and position 0 is the lowest, next to the
        // page. With 3 rows of 24, position 0 runs from 48 to 71 and position 2 from 0 to 23.
        r.top = (RowCount - 1 - row) * TabHeight;
        r.bottom = r.top + TabHeight - 1;
    }
}

int TPropertyTab::GetTabRow(int index) const
{
    // Returns the position on screen, which RowOrder maps to the row whose index range holds the
    // tab; -1 if none does.
    for (int pos = 0; pos < RowCount; ++pos) {
        const int row = RowOrder[pos];
        if (Rows[row][0] <= index && index <= Rows[row][1]) return pos;
    }
    return -1;
}

bool TPropertyTab::GetTabRect(TRect& r, int index, int origin) const
{
    if (index < 0 || index >= GetEntryCount()) return false;
    TRect bereich;
    SetRect(bereich, -1);
    if (Style & Tab::Stacked) {
        const int pos = GetTabRow(index);
        if (pos < 0) return false;
        int left = bereich.left;
        for (int i = Rows[RowOrder[pos]][0]; i < index; ++i) left += Entries[i].Width;
        r.left = left;
        r.right = left + Entries[index].Width - 1;
        r.top = (RowCount - 1 - pos) * TabHeight;
        r.bottom = r.top + TabHeight;
        return true;
    }
    // Widths of 70, 80 and 90 with origin 1 put tab 2 at left 80 and right 80 + 90 - 1 = 169, if
    // the area starts at 0. A tab before the origin gets a rectangle at the left edge and the
    // result false.
    if (origin < 0) origin = Origin;
    int left = bereich.left;
    for (int i = origin; i < index; ++i)
        if (IsTabVisible(i)) left += Entries[i].Width;
    r = TRect(left, bereich.top, left + Entries[index].Width - 1, bereich.bottom);
    return index >= origin && IsTabVisible(index);
}

int TPropertyTab::GetMouseTab(const TPoint& p) const
{
    for (int i = (Style & Tab::Stacked) ? 0 : Origin; i < GetEntryCount(); ++i) {
        TRect r;
        if (!GetTabRect(r, i)) continue;
        // A hit on a disabled tab gives -1, the same as a miss, so neither mouse button acts on
        // it.
        if (r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom) return Entries[i].Enabled ? i : -1;
    }
    return -1;
}

int TPropertyTab::GetLastTab(int flag) const
{
    int last = GetEntryCount() - 1;
    // With flag set the search goes back to the last tab that ends within TabsRight. The result is
    // 0 even when there are no tabs, so it is not proof of an entry.
    if (flag)
        for (; last > 0; --last) {
            TRect r;
            GetTabRect(r, last);
            if (r.right <= TabsRight) break;
        }
    return std::max(last, 0);
}

int TPropertyTab::CalcTabWidth(TDC& dc, int index) const
{
    int breite = FixedTabWidth;
    if (!(Style & Tab::FixedWidth)) {
        // Measured in the bold font, so that a title drawn in it has room too.
        dc.SelectObject(BoldFont);
        const std::string titel = WithoutMnemonic(Entries[index].Title);
        if ((Style & Tab::DoubleHeight) && titel.find_first_of(" \r") != std::string::npos) {
            int w = FixedTabWidth;
            TRect r(0, 0, w, TextHeight);
            dc.DrawText(titel.c_str(), -1, r, DT_CALCRECT | DT_WORDBREAK);
            // Wider in steps of 8 until the title takes at most two lines.
            while (r.Height() >= 3 * TextHeight && w < 4096) {
                w += 8;
                r = TRect(0, 0, w, TextHeight);
                dc.DrawText(titel.c_str(), -1, r, DT_CALCRECT | DT_WORDBREAK);
            }
            breite = r.right;
        } else {
            TRect r(0, 0, FixedTabWidth, TextHeight);
            dc.DrawText(titel.c_str(), -1, r, DT_CALCRECT);
            breite = r.right;
        }
    }
    breite += 9;
    if (Style & Tab::WideMargins) breite += 2 * WideMarginWidth;
    // The strip is shared evenly: 96 pixels for 3 tabs give 32 each, plus 12 of space. Adding a
    // tab therefore changes the width of all of them.
    if ((Style & Tab::UseTabBitmaps) && !TabBitmaps.isNull() && GetEntryCount() > 0)
        breite += TabBitmaps.width() / GetEntryCount() + 12;
    // FixedTabWidth is a lower limit: at 64 a title of 50 gives 59 and is raised to 64, while one
    // of 100 gives 109. With FixedWidth the margins are still added to it.
    return std::max(breite, FixedTabWidth);
}

void TPropertyTab::CalculateBasicTabWidths()
{
    TRecordingDC dc; // the metrics are the device's everywhere
    for (int i = 0; i < GetEntryCount(); ++i) Entries[i].Width = CalcTabWidth(dc, i);
    const int n = GetEntryCount();
    const int vorher = RowCount;
    if (!(Style & Tab::Stacked)) {
        RowCount = 1;
        Rows[0][0] = 0;
        Rows[0][1] = n - 1;
        return;
    }
    TRect bereich;
    SetRect(bereich, -1);
    RowCount = 0;
    for (int i = 0; i < n;) {
        const int start = i;
        // Each row takes at least one tab, however wide, so the loop always moves on. In an area
        // of 200 from 0, widths of 90, 80 and 70 give a row with tabs 0 and 1 (170) and a second
        // with tab 2.
        int x = bereich.left + Entries[i].Width;
        ++i;
        // The twentieth row takes what is left.
        while (i < n && (x + Entries[i].Width < bereich.right || RowCount == 19)) x += Entries[i++].Width;
        Rows[RowCount][0] = start;
        Rows[RowCount][1] = i - 1;
        ++RowCount;
    }
    if (RowCount != vorher) {
        // The old order means nothing once the number of rows differs; it starts afresh, with the
        // selected tab's row swapped to the front.
        std::iota(std::begin(RowOrder), std::end(RowOrder), 0);
        const int row = GetTabRow(Selected);
        if (row > 0) std::swap(RowOrder[0], RowOrder[row]);
    }
}

void TPropertyTab::CalculateTabWidths()
{
    TRect bereich;
    SetRect(bereich, -1);
    // A control not yet sized is left alone; with Stacked, no width would put nearly every tab in
    // a row of its own.
    if (bereich.Width() < 2) return;
    CalculateBasicTabWidths();
    // A single row that scrolls is too long already and has nothing to share out.
    if (!(Style & Tab::Justified) || (!(Style & Tab::Stacked) && Scrolls())) return;
    SetRect(bereich, -1);
    for (int row = 0; row < RowCount; ++row) {
        int belegt = 0, n = 0;
        for (int i = Rows[row][0]; i <= Rows[row][1]; ++i)
            if (IsTabVisible(i)) {
                belegt += Entries[i].Width;
                ++n;
            }
        int rest = bereich.Width() - belegt;
        if (rest < 0) break; // this row and the later ones keep their widths
        for (int i = Rows[row][0]; i <= Rows[row][1] && n > 0; ++i) {
            if (!IsTabVisible(i)) continue;
            // Dividing the remainder anew at each tab loses no pixel: 10 left over for 3 tabs are
            // given out as 3, 3 and 4.
            const int dazu = rest / n;
            Entries[i].Width += dazu;
            rest -= dazu;
            --n;
        }
    }
}

void TPropertyTab::ReassessTabWidths()
{
    if (!(Style & Tab::Justified)) return;
    CalculateTabWidths();
    RepaintTabArea(1, 2);
}

int TPropertyTab::AssessScroll()
{
    const TRect c = Client();
    if (Style & Tab::Stacked) {
        TabsRight = c.right;
        return 0;
    }
    const int altLinks = ScrollLeft, altRechts = ScrollRight;
    ScrollLeft = Origin > 0 ? 1 : 0;
    TRect knoepfe;
    GetScrollRect(knoepfe, -1);
    // Once the left button is shown the space for both buttons is taken off; before that the tabs
    // may use the full width.
    const int rand = ScrollLeft ? knoepfe.left - 8 : c.right;
    int letzter = GetEntryCount() - 1;
    while (letzter > 0 && !IsTabVisible(letzter)) --letzter;
    TRect r;
    // Only the last visible tab matters: if it ends beyond the limit there is something to scroll
    // to.
    ScrollRight = (letzter >= 0 && GetTabRect(r, letzter, Origin) && r.right + 1 > rand) ? 1 : 0;
    TabsRight = Scrolls() ? knoepfe.left - 8 : c.right;
    if (altLinks != ScrollLeft || altRechts != ScrollRight) {
        RepaintScrollArea();
        // Showing or hiding the buttons changes the width available to justified tabs, so those
        // are worked out again.
        ReassessTabWidths();
    }
    return Scrolls();
}

void TPropertyTab::NextOrigin(int step)
{
    const int last = GetEntryCount() - 1;
    int c = Origin;
    for (;;) {
        // Disabled tabs are stepped over, but the first and the last tab are accepted as they are,
        // which ends the loop. The selection does not follow the scrolling.
        c += step;
        if (c >= last) {
            c = std::max(last, 0);
            break;
        }
        if (c <= 0) {
            c = 0;
            break;
        }
        if (Entries[c].Enabled) break;
    }
    if (c == Origin) return;
    RepaintTabArea(0, 2);
    Origin = c;
    AssessScroll();
    // Painted at once, so that each click on a scroll button shows its effect.
    if (Flaeche) Flaeche->repaint();
}

bool TPropertyTab::AdjustOrigin(int index)
{
    const int vorher = Origin;
    if (index < Origin) {
        Origin = index;
    } else {
        TRect r;
        // Moves the origin no further than needed for the tab to end before TabsRight, and at most
        // to the tab itself, which covers a tab wider than the area.
        while (Origin < index && IsTabVisible(index)) {
            GetTabRect(r, index, Origin);
            if (r.right < TabsRight) break;
            ++Origin;
        }
    }
    if (Origin == vorher) return false;
    RepaintTabArea(1, 2);
    return true;
}

void TPropertyTab::RedrawDialogs()
{
    const TRect c = Client();
    // The page begins below the lowest row: a client area of 400 by 300 with one row of 24 gives
    // 1, 25, 398, 298.
    PageRect = TRect(1, RowCount * TabHeight + 1, c.right - 2, c.bottom - 2);
    for (TPropertyPage* p : DistinctPages())
        if (p->IsWindow()) p->MoveWindow(PageRect.left, PageRect.top, PageRect.Width(), PageRect.Height());
}

void TPropertyTab::MoveRowToFront(int pos)
{
    if (pos <= 0 || pos >= RowCount) return;
    TRect a, b;
    SetRect(a, 0);
    SetRect(b, pos);
    // Only the two rows change places; the others stay. Position 0 and the -1 of GetTabRow have
    // been turned away above.
    std::swap(RowOrder[0], RowOrder[pos]);
    Repaint(TRect(a.left, a.top, a.right, a.bottom + 3));
    Repaint(TRect(b.left, b.top, b.right, b.bottom + 3));
}

void TPropertyTab::EvSize(UINT, const TSize&) { Relayout(); }

void TPropertyTab::Relayout()
{
    // The order matters: widths settle the number of rows, scrolling depends on the widths, and
    // the page rectangle needs the final row count.
    CalculateTabWidths();
    AssessScroll();
    RedrawDialogs();
}

// ---- mouse and commands

void TPropertyTab::EvLButtonDown(UINT, const TPoint& p)
{
    TRect links, rechts, alle;
    GetScrollRect(links, 0);
    GetScrollRect(rechts, 1);
    GetScrollRect(alle, -1);
    if (ScrollLeft && links.Contains(p)) {
        NextOrigin(-1);
        return;
    }
    if (ScrollRight && rechts.Contains(p)) {
        NextOrigin(1);
        return;
    }
    // While buttons are shown, a click on an inactive one or in the gap beside them is swallowed
    // and does not select a tab lying underneath.
    if (Scrolls() && TRect(alle.left - 8, 0, alle.right, TabHeight).Contains(p)) return;
    // A miss passes -1, which SelectTab turns down.
    SelectTab(GetMouseTab(p));
}

void TPropertyTab::EvRButtonDown(UINT modKeys, const TPoint& p)
{
    const int i = GetMouseTab(p);
    if (i < 0) return;
    if (TPropertyPage* page = GetPage(i)) {
        // The page's handler takes the point by non-const reference, so it gets a copy. A right
        // click does not select the tab.
        TPoint punkt = p;
        page->TabRButtonDown(modKeys, punkt);
    }
}

void TPropertyTab::EvCommand(UINT id, HWND control, UINT code)
{
    if (control) {
        TControl::EvCommand(id, control, code);
        return;
    }
    // A command without a control, as from a menu, goes up to the sheet, which offers it to the
    // selected page first.
    if (TPropertyDialog* s = Sheet()) s->EvCommand(id, control, code);
}

// ---- repainting

void TPropertyTab::Repaint(const TRect& r)
{
    // The rectangle is noted even when there is no widget to update, until TakeRepainted collects
    // it.
    Repainted.push_back(r);
    if (Flaeche) Flaeche->update(QRect(r.left, r.top, r.Width(), r.Height()));
}

void TPropertyTab::RepaintTabArea(int wider, int lower)
{
    TRect r;
    SetRect(r, -1);
    // The row's rectangle stops one pixel short of the row height; the 1 makes up for that before
    // the extra margin is added.
    Repaint(TRect(r.left, r.top, r.right + wider, r.bottom + 1 + lower));
}

void TPropertyTab::RepaintScrollArea()
{
    TRect s;
    GetScrollRect(s, -1);
    Repaint(TRect(s.left - 8, 0, s.right, TabHeight));
}

std::vector<TRect> TPropertyTab::TakeRepainted()
{
    std::vector<TRect> r;
    // The swap hands over the collected rectangles and leaves the member empty for the next round.
    r.swap(Repainted);
    return r;
}
