#pragma once
// TPropertyDialog: a tabbed property sheet. A dialog from its own resource (as a rule with
// OK 1, Cancel 2 and Help 9 at the bottom) that shows one of several pages under a row of
// tabs; the pages are TPropertyPage child dialogs, added after construction and before the
// sheet's window exists. The sheet carries no data of its own: each page moves its data
// between its controls and its caller's record by the transfer mechanism, and the sheet
// decides when (a page's SaveData at OK, on leaving it with SaveOnClosePage or
// CreateOnDemand). Execute returns IDOK after OK, IDCANCEL after Cancel; callers take the
// pages' data over only after IDOK.
//
// The operations are those that derived sheets (envelo's, dewpoint's climate sheet) rely on,
// with the defaults stated at each: PageSelected does nothing and CanSelectTab says yes.
// While a sheet with pages is set up, one keyboard hook serves every sheet of the process
// and joins the sheet's controls, its tab control and the selected page into one keyboard
// order (PropdlgKbdProc).

#include "dewpoint/propsheet/Tab.h"

#include "owl/TDialog.h"

#include "gdi/GdiObjects.h"

class TApplication;
class TPropertyPage;
class TPropertyTab;

class TPropertyDialog : public TDialog
{
public:
    TPropertyDialog(TWindow* parent, const TResId& resource, Tab::Style style, TModule* module = nullptr);
    // With pictures on the tabs: the strip `bitmap` of the application's module; masked:
    // the strip holds the masks below the pictures.
    TPropertyDialog(TWindow* parent, const TResId& resource, Tab::Style style, const TResId& bitmap, int masked,
                    TModule* module = nullptr);
    ~TPropertyDialog() override;

    // Where the tab control stands: by default it ends 6 pixels above the OK button (8 left
    // of it with ButtonsOnRight); a sheet whose buttons differ overrides it.
    virtual void AdjustMargin(TRect& rect);
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    // Appends a tab; the page's PropertyDialog and TabIndex are set. Tabs keep the order of the calls.
    virtual void Add(const char* title, TPropertyPage* page, int enabled = 1);
    void CmOk() override;
    void CmCancel() override;
    virtual void CmHelp();
    // 1: the dialog's OK handling (CanClose, transfer, IDOK); 2: its Cancel; other values to CloseWindow.
    virtual void CloseAction(int action);
    virtual int SelectTab(int index);
    virtual int SelectNext();
    virtual int SelectPrevious();
    // After the selection changed to index (and at set-up for the first tab).
    virtual void PageSelected(int index) {}
    // Asked before the selection changes to index; 0 refuses.
    virtual int CanSelectTab(int index) { return 1; }

    bool EvInitDialog(HWND focus) override;
    int DoExecute() override;
    void Destroy(int retVal = 0) override;
    void SetupWindow() override;
    bool Find(TEventInfo& info) override;

    int GetEntryCount() const;
    // The page of that tab; -1 is the selected tab.
    TPropertyPage* GetPageRef(int index = -1) const;
    void SetActiveColor(const TColor& color);
    void SetFixedTabWidth(int width);   // [pixels]
    void SetWideMarginWidth(int width); // [pixels]

    using TPageFunction = void (*)(TPropertyPage* page, void* args);
    using TPageCondition = int (*)(TPropertyPage* page, void* args);
    using TPageMember = void (TPropertyDialog::*)(TPropertyPage* page, void* args);
    using TPageMemberCondition = int (TPropertyDialog::*)(TPropertyPage* page, void* args);
    // For every page in tab order.
    void ForEachPage(TPageFunction fn, void* args);
    void ForEachPage(TPageMember fn, void* args);
    // The first page for which fn returns nonzero, else nullptr.
    TPropertyPage* FirstPageThat(TPageCondition fn, void* args);
    TPropertyPage* FirstPageThat(TPageMemberCondition fn, void* args);
    // Sends the message to every page's window in tab order; the last result (0 without pages).
    LRESULT SendMsgToEachPage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    void SizeTabWnd(TRect& rect);
    // The tab control after `after` in the tab order (0: first); with focus nonzero the
    // focus goes to the sheet's first tab stop.
    void MoveTabsAfterControl(HWND after, int focus);
    // The window the tab control follows in the tab order (0: it comes first).
    HWND GetTabsAfter() const { return TabsAfter; }

    static void SetHookInstance(HINSTANCE instance);
    // To be called when the system colours change: every open tab control reads them again.
    static void TabColorChange(TApplication* app);

    void EvDestroy();
    void EvSize(UINT sizeType, const TSize& size);
    void EvSysCommand(UINT command, const TPoint& point);
    // The colours of a sheet's control: black or grey text on the button face; the brush
    // to fill it with, nullptr where the dialog's own colours hold (edits, lists, boxes).
    const TBrush* EvCtlColor(TDC& dc, HWND control, UINT type);
    LRESULT EvNextDlgCtl(WPARAM control, LPARAM isHandle);

    TPropertyTab* TabWnd = nullptr;
    Tab::Style Style;
    // The background brush of the sheets' controls; exists while a sheet with pages is open.
    static TBrush* brushGray;

private:
    static const TResponseTableEntry* ResponseEntries();
    bool SheetModal = false;
    HWND TabsAfter = 0;
};

// The keyboard hook of the sheets: every key the program takes passes through it while a
// sheet with pages is open; it acts only when the focus lies inside a sheet. wParam is the
// virtual key, lParam the key's flags. Nonzero discards the key.
LRESULT PropdlgKbdProc(int code, WPARAM wParam, LPARAM lParam);
