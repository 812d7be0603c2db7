/*
 * Runs the frame around the tabs: it owns the tab control, routes commands to the selected page,
 * and decides when pages are checked, saved and destroyed. Pages are added before the window
 * exists; SetupWindow then has the tab control build them, starts the shared hook and brush if no
 * other sheet is open, and places the tabs. OK passes the pages' checks and saves before
 * CloseAction, and Destroy with a nonzero value ends the modal loop that DoExecute begins. TabWnd
 * becomes null when a sheet without pages is set up, so methods test it before use.
 */
#include "dewpoint/propsheet/TPropertyDialog.h"

#include "SheetTastatur.h"
#include "dewpoint/propsheet/TPropertyPage.h"
#include "dewpoint/propsheet/TPropertyTab.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QWidget>

#include <algorithm>

using namespace sheet;

TBrush* TPropertyDialog::brushGray = nullptr;

const TResponseTableEntry* TPropertyDialog::ResponseEntries()
{
    using TThis = TPropertyDialog;
    static const TResponseTableEntry entries[] = {
        EV_COMMAND(IDOK, CmOk),
        EV_COMMAND(IDCANCEL, CmCancel),
        EV_COMMAND(IDHELP, CmHelp),
        EV_WM_DESTROY,
        EV_WM_SIZE,
        TResponseTableEntry{
            TResponseTableEntry::Message, WM_SYSCOMMAND, 0, nullptr,
            OWL_HANDLER(self_.EvSysCommand(UINT(w_), TPoint(LOWORD(uintptr_t(l_)), HIWORD(uintptr_t(l_)))); return 0;)},
        EV_MESSAGE(WM_NEXTDLGCTL, EvNextDlgCtl),
        TResponseTableEntry{},
    };
    return entries;
}

TPropertyDialog::TPropertyDialog(TWindow* parent, const TResId& resource, Tab::Style style, TModule* module)
    : TDialog(parent, resource, module), Style(style)
{
    // The dialog's own id stands for the strip; it counts only with UseTabBitmaps.
    TabWnd = new TPropertyTab(this, Style, resource, 0);
}

TPropertyDialog::TPropertyDialog(TWindow* parent, const TResId& resource, Tab::Style style, const TResId& bitmap,
                                 int masked, TModule* module)
    : TDialog(parent, resource, module), Style(style | Tab::UseTabBitmaps)
{
    TabWnd = new TPropertyTab(this, Style, bitmap, masked);
}

TPropertyDialog::~TPropertyDialog()
{
    // The pages' windows have to go while TabWnd still exists, so this comes before the delete.
    TPropertyDialog::Destroy(IDCANCEL);
    const bool mitTabs = TabWnd != nullptr;
    delete TabWnd; // and with it every page
    TabWnd = nullptr;
    // Hook and brush are shared between sheets and go only with the last one. A sheet that lost
    // its TabWnd at set-up never claimed them and leaves them alone.
    if (mitTabs && OpenSheets().empty() && HookInstalliert()) {
        HookEntfernen();
        delete brushGray;
        brushGray = nullptr;
    }
}

bool TPropertyDialog::Find(TEventInfo& info)
{
    // Commands go to the selected page first. OK and Cancel excepted: a page hands those
    // to its sheet, and asking it again would send them round in a circle.
    if (TabWnd && (info.Kind == TEventInfo::Command || info.Kind == TEventInfo::CommandEnable) &&
        info.Number != static_cast<UINT>(IDOK) && info.Number != static_cast<UINT>(IDCANCEL))
        if (TPropertyPage* page = GetPageRef(-1); page && page->Find(info)) return true;
    return SearchEntries(ResponseEntries(), info) || TDialog::Find(info);
}

// Only ids above IDCANCEL (2) that come without a control are offered to the page; 0, OK and
// Cancel go straight to the base. Find merely tells whether the page has a handler, and the page's
// own EvCommand then runs it.
void TPropertyDialog::EvCommand(UINT id, HWND control, UINT code)
{
    // Menus and accelerators: the selected page answers what it knows.
    if (!control && id > static_cast<UINT>(IDCANCEL) && TabWnd)
        if (TPropertyPage* page = GetPageRef(-1)) {
            TEventInfo info = TEventInfo::ForCommand(id);
            if (page->Find(info)) {
                page->EvCommand(id, control, code);
                return;
            }
        }
    TDialog::EvCommand(id, control, code);
}

void TPropertyDialog::Add(const char* title, TPropertyPage* page, int enabled)
{
    // A page turned away here is not handed to the tab control, and its PropertyDialog and
    // TabIndex stay as they were.
    if (!TabWnd || !page) return;
    page->PropertyDialog = this;
    // The count before the append is the new tab's index: 0 for the first page, 1 for the second.
    // A page put under two tabs keeps the later index.
    page->TabIndex = TabWnd->GetEntryCount();
    TabWnd->Add(title, page, enabled);
}

int TPropertyDialog::GetEntryCount() const { return TabWnd ? TabWnd->GetEntryCount() : 0; }

TPropertyPage* TPropertyDialog::GetPageRef(int index) const
{
    if (!TabWnd) return nullptr;
    return TabWnd->GetPage(index == -1 ? TabWnd->GetSelected() : index);
}

int TPropertyDialog::SelectTab(int index) { return TabWnd ? TabWnd->SelectTab(index) : 0; }
int TPropertyDialog::SelectNext() { return TabWnd ? TabWnd->SelectNext(1) : 0; }
int TPropertyDialog::SelectPrevious() { return TabWnd ? TabWnd->SelectNext(-1) : 0; }

void TPropertyDialog::SetActiveColor(const TColor& color)
{
    if (TabWnd) TabWnd->SetActiveColor(color);
}

void TPropertyDialog::SetFixedTabWidth(int width)
{
    if (TabWnd) TabWnd->SetFixedTabWidth(width);
}

void TPropertyDialog::SetWideMarginWidth(int width)
{
    if (TabWnd) TabWnd->SetWideMarginWidth(width);
}

namespace {
// The list is built before any callback runs, so a callback may add or select tabs without
// upsetting the loop. A page that stands under two tabs appears twice here, unlike in
// DistinctPages.
std::vector<TPropertyPage*> SeitenInTabFolge(const TPropertyTab* tab)
{
    std::vector<TPropertyPage*> seiten;
    if (!tab) return seiten;
    for (int i = 0; i < tab->GetEntryCount(); ++i)
        if (TPropertyPage* p = tab->GetPage(i)) seiten.push_back(p);
    return seiten;
}
} // namespace

void TPropertyDialog::ForEachPage(TPageFunction fn, void* args)
{
    for (TPropertyPage* p : SeitenInTabFolge(TabWnd)) fn(p, args);
}

void TPropertyDialog::ForEachPage(TPageMember fn, void* args)
{
    for (TPropertyPage* p : SeitenInTabFolge(TabWnd)) (this->*fn)(p, args);
}

TPropertyPage* TPropertyDialog::FirstPageThat(TPageCondition fn, void* args)
{
    for (TPropertyPage* p : SeitenInTabFolge(TabWnd))
        if (fn(p, args)) return p;
    return nullptr;
}

TPropertyPage* TPropertyDialog::FirstPageThat(TPageMemberCondition fn, void* args)
{
    for (TPropertyPage* p : SeitenInTabFolge(TabWnd))
        if ((this->*fn)(p, args)) return p;
    return nullptr;
}

LRESULT TPropertyDialog::SendMsgToEachPage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Pages without a window are passed over, so with the on-demand styles a page not yet shown
    // does not get the message.
    LRESULT r = 0;
    for (TPropertyPage* p : SeitenInTabFolge(TabWnd))
        if (p->IsWindow()) r = p->SendMessage(msg, wParam, lParam);
    return r;
}

void TPropertyDialog::SetupWindow()
{
    TDialog::SetupWindow(); // the tab control's own set-up creates the pages
    if (Style & Tab::UseSmallFont) {
        const QFont klein = DialogFont("MS Sans Serif", 8);
        // An explicit stack walks the whole tree of windows below the sheet, pages included. Pages
        // made later, on demand, get the small font in CreatePage instead.
        std::vector<TWindow*> offen{this};
        while (!offen.empty()) {
            TWindow* w = offen.back();
            offen.pop_back();
            for (TWindow* c : w->GetChildren()) {
                // Statics marked with the no-prefix bit keep their font, and so do their children.
                if (auto* s = dynamic_cast<TStatic*>(c); s && (s->GetStyle() & SS_NOPREFIX)) continue;
                // The tab control draws with fonts of its own and is left out, but it is still
                // pushed so that its pages are reached.
                if (c->GetWidget() && c != TabWnd) c->GetWidget()->setFont(klein);
                offen.push_back(c);
            }
        }
    }
    if (TabWnd && TabWnd->GetEntryCount() > 0) {
        if (OpenSheets().empty()) {
            // A sheet destroyed but not yet deleted still holds the brush: it is used again.
            if (!brushGray) brushGray = new TBrush(SysColor(BtnFace));
            const TModule* m = GetModule();
            // An instance given through SetHookInstance wins over that of the sheet's module;
            // without either, null is passed.
            HookInstallieren(HookInstance() ? HookInstance() : (m ? m->GetInstance() : nullptr));
        }
        Oeffnen(TabWnd);
        TRect r = GetClientRect();
        SizeTabWnd(r);
        MoveTabsAfterControl(0, 1);
        if (Style & Tab::FocusOnFirstControl) TabWnd->SetPageFocus(1);
    } else if (TabWnd) {
        // Without pages the sheet is a plain dialog.
        TabWnd->Destroy(0);
        // From here on EvInitDialog returns true, and DoExecute sets the first focus itself.
        delete TabWnd;
        TabWnd = nullptr;
    }
    if ((Style & Tab::CenterDialog) && GetWidget()) {
        const QScreen* s = GetWidget()->screen();
        // Without a screen an area of 1024 by 768 is assumed: a sheet 400 wide then starts at
        // (1024 - 400) / 2 = 312.
        const QRect bereich = s ? s->geometry() : QRect(0, 0, 1024, 768);
        const TRect w = GetWindowRect();
        MoveWindow((bereich.width() - w.Width()) / 2, (bereich.height() - w.Height()) / 2, w.Width(), w.Height());
    }
}

bool TPropertyDialog::EvInitDialog(HWND) { return TabWnd == nullptr; }

int TPropertyDialog::DoExecute()
{
    // The token outlives the sheet. After the loop it has to be read before any member, since the
    // handlers run in the loop may have deleted the object.
    const auto lebt = AliveToken();
    if (!Create()) return -1;
    GetWidget()->setWindowModality(Qt::ApplicationModal);
    ShowWindow(SW_SHOW);
    // Set before the loop starts, so that Destroy called from a handler knows there is a loop to
    // end.
    SheetModal = true;
    // True only for a sheet without tabs; otherwise SetupWindow has already placed the focus.
    if (EvInitDialog(0))
        for (TWindow* c : TabStops(*this)) {
            c->SetFocus();
            break;
        }
    TApplication* app = GetApplication();
    const int ergebnis = app ? app->BeginModal(this) : IDCANCEL;
    // The sheet may have been deleted inside its own loop.
    if (!*lebt) return ergebnis;
    // Cleared first, so that the Destroy below does not end the finished loop a second time.
    SheetModal = false;
    if (IsWindow()) Destroy(ergebnis);
    return ergebnis;
}

void TPropertyDialog::Destroy(int retVal)
{
    // Only a nonzero retVal ends the loop. The flag falls before EndModal, so a nested Destroy
    // does not end it twice.
    if (retVal && SheetModal) {
        SheetModal = false;
        if (TApplication* app = GetApplication()) app->EndModal(retVal, this);
    }
    if (TabWnd) {
        // The pages lose their windows before the sheet loses its own; the page objects live on
        // until the tab control is deleted.
        TabWnd->DestroyPages();
        Schliessen(TabWnd);
    }
    SheetModal = false;
    TDialog::Destroy(retVal);
}

void TPropertyDialog::EvDestroy()
{
    // Also for a sheet destroyed by other means than Destroy.
    if (TabWnd) {
        // After a regular Destroy the pages have no windows left, and DestroyPages then finds
        // nothing to do.
        TabWnd->DestroyPages();
        Schliessen(TabWnd);
    }
}

void TPropertyDialog::CmOk()
{
    // CloseAction tests this too, but by then the pages would already have been asked and saved
    // although the sheet stays open.
    if (Style & Tab::NoMDIClose) return;
    if (TabWnd) {
        // All pages are asked before the first one is saved, so a veto from CanClosePage leaves
        // the callers' records untouched.
        if (!TabWnd->CheckCanClose()) return;
        if (!TabWnd->SavePageData()) return;
    }
    CloseAction(1);
}

void TPropertyDialog::CmCancel() { CloseAction(2); }

void TPropertyDialog::CmHelp()
{
    if (TPropertyPage* page = GetPageRef(-1)) page->CallHelp();
}

void TPropertyDialog::CloseAction(int action)
{
    if (Style & Tab::NoMDIClose) return;
    // The base is named explicitly: a plain CmOk or CmCancel would lead back into this class and
    // from there to CloseAction again, without end.
    if (action == 1) TDialog::CmOk();
    else if (action == 2) TDialog::CmCancel();
    else CloseWindow(action);
}

void TPropertyDialog::SizeTabWnd(TRect& r)
{
    if (!TabWnd) return;
    if (Style & Tab::WizardFrame) {
        // The row of tabs lies above the client area, out of sight.
        r.left -= 2;
        r.right += 2;
        r.bottom += 2;
        // One TabHeight is enough, because the tab control drops Stacked when WizardFrame is set
        // and so has a single row.
        r.top -= TabWnd->TabHeight;
    } else {
        // A client area of 400 by 300 gives 8, 8, 392, 292; an OK button at y 260 then pulls the
        // bottom up to 254 in AdjustMargin.
        r.left += 8;
        r.top += 8;
        r.right -= 8;
        r.bottom -= 8;
    }
    AdjustMargin(r);
    TabWnd->MoveWindow(r.left, r.top, r.Width(), r.Height());
    TabWnd->Relayout();
    TabWnd->Invalidate(true);
}

void TPropertyDialog::AdjustMargin(TRect& r)
{
    TWindow* ok = ChildWithId(IDOK);
    if (!ok || !ok->GetWidget() || !GetClientWidget()) return;
    // The button's corner is mapped into client coordinates, those of r, so the result holds even
    // when the button is nested in another widget. Without an OK button r stays as it came.
    const QPoint ecke = ok->GetWidget()->mapTo(GetClientWidget(), QPoint(0, 0));
    if (Style & Tab::ButtonsOnRight) r.right = ecke.x() - 8;
    else r.bottom = ecke.y() - 6;
}

void TPropertyDialog::MoveTabsAfterControl(HWND after, int focus)
{
    if (!TabWnd || !TabWnd->GetWidget()) return;
    QWidget* tab = TabWnd->GetWidget();
    TWindow* davor = after ? GetWindowPtr(after) : nullptr;
    // A handle that finds no window counts as 0, and the tab control then comes first.
    TabsAfter = davor ? after : 0;
    // Qt stacks later siblings above earlier ones: the top of the Z order is the last child.
    if (davor && davor->GetWidget()) tab->stackUnder(davor->GetWidget());
    else tab->raise();
    if (focus) MoveDialogFocus(nullptr, this, GetEdgeTabStop(*this, true));
}

void TPropertyDialog::EvSize(UINT sizeType, const TSize&)
{
    if (sizeType == SIZE_MINIMIZED || !TabWnd) return;
    if (Style & Tab::AutoTabResize) {
        TRect r = GetClientRect();
        SizeTabWnd(r);
    }
}

void TPropertyDialog::EvSysCommand(UINT command, const TPoint&)
{
    // The low four bits of a system command belong to the system and are masked off before
    // comparing. The null argument makes CheckHotKey try the page's own controls after the tabs.
    if ((command & 0xFFF0) == SC_KEYMENU && TabWnd)
        if (TPropertyPage* page = GetPageRef(-1); page && page->CheckHotKey(nullptr)) return;
    // The default processing of the other system commands belongs to the window system.
}

const TBrush* TPropertyDialog::EvCtlColor(TDC& dc, HWND control, UINT type)
{
    // The types below CTLCOLOR_BTN are message boxes, edits and list boxes, which keep their own
    // colours.
    if (!brushGray || type < CTLCOLOR_BTN) return nullptr;
    const TWindow* c = GetWindowPtr(control);
    dc.SetTextColor(c && !c->IsWindowEnabled() ? SysColor(GrayText) : TColor::Black);
    dc.SetBkColor(SysColor(BtnFace));
    // The brush stays the sheets' property; TabColorChange replaces it, so callers must not delete
    // it or keep the pointer.
    return brushGray;
}

LRESULT TPropertyDialog::EvNextDlgCtl(WPARAM control, LPARAM isHandle)
{
    // Only the form of the message that names a control by handle is served; a request for the
    // next or previous control does nothing.
    if (!isHandle || !control) return 0;
    if (TWindow* c = GetWindowPtr(static_cast<HWND>(control)); c && c->GetWidget())
        c->GetWidget()->setFocus(Qt::TabFocusReason);
    return 0;
}

// Takes effect when the hook is next installed, so it has to be called before the first sheet is
// set up.
void TPropertyDialog::SetHookInstance(HINSTANCE instance) { HookInstance() = instance; }

void TPropertyDialog::TabColorChange(TApplication* app)
{
    for (TPropertyTab* t : OpenSheets()) t->TabColorChange();
    // With app null the tab controls are still refreshed, but the brush keeps its old colour.
    if (app && brushGray) {
        delete brushGray;
        brushGray = new TBrush(SysColor(BtnFace));
    }
}
