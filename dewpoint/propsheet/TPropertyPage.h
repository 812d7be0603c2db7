#pragma once
// TPropertyPage: one page of a property sheet, a child dialog from its own resource (a child
// dialog without caption) shown in the sheet's tab control while its tab is selected. Its
// data move between its controls and its caller's record by the transfer mechanism: into
// the controls when the page's window is made, back by SaveData.
//
// The notifications and vetoes have these defaults: PageActivated, TabRButtonDown and
// CallHelp do nothing; CanLeavePage and CanClosePage say yes; ClosingRefused selects the
// page's own tab; SaveData copies the controls into the transfer record and says yes. A
// page's OK and Cancel (Enter, Esc) are the sheet's.

#include "owl/TDialog.h"

class TPropertyDialog;

class TPropertyPage : public TDialog
{
public:
    explicit TPropertyPage(const TResId& resource, TModule* module = nullptr);
    TPropertyPage(TPropertyDialog* sheet, const TResId& resource, TModule* module = nullptr);
    ~TPropertyPage() override;

    // The operations of the sheet's tab control; index -1 is this page's own tab.
    virtual int SelectTab(int index);
    virtual int SelectNext();
    virtual int SelectPrevious();
    virtual void PageActivated() {}
    // Asked before another tab is selected; 0 keeps this page.
    virtual int CanLeavePage() { return 1; }
    // Asked at OK; 0 keeps the sheet open and calls ClosingRefused.
    virtual int CanClosePage() { return 1; }
    virtual void ClosingRefused() { SelectTab(-1); }
    // A right click on this page's tab, at point in the tab control's client coordinates.
    virtual void TabRButtonDown(UINT modKeys, TPoint& point) {}
    virtual int SaveData();
    virtual void CallHelp() {}

    int EnableTab(int index, int enable);
    int IsTabEnabled(int index);
    std::string GetTabText(int index);
    void SetTabText(int index, const char* text);
    // The application's message box, owned by GetParentWindow.
    int MessageBox(const char* text, const char* caption, UINT type);
    // From the sheet up, the first window with a border or dialog frame; nullptr without.
    TWindow* GetParentWindow();
    // Alt with a mnemonic for the page's sheet: a tab, else a control of dialog (nullptr:
    // this page); 1 when the key was used.
    int CheckHotKey(TDialog* dialog);
    // Esc typed in an edit field cancels the sheet; true when the message was consumed.
    virtual bool PreProcessMsg(MSG& msg);

    bool EvInitDialog(HWND focus) override { return false; }
    bool Find(TEventInfo& info) override;
    void CmOk() override;
    void CmCancel() override;
    void EvSysCommand(UINT command, const TPoint& point);
    LRESULT EvNextDlgCtl(WPARAM control, LPARAM isHandle);

    int TabIndex = 0;
    TPropertyDialog* PropertyDialog = nullptr;

private:
    static const TResponseTableEntry* ResponseEntries();
};
