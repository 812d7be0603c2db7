#pragma once
// TPropertyTab: the tab control of a property sheet. It draws the tabs in a
// three-dimensional look, lays them out in one row that scrolls sideways when it cannot hold
// them, or with Stacked in several rows whose selected row moves to the front, hides or
// greys disabled tabs, and places the pages' windows in its client area below the tabs. It
// carries the page protocol: set-up of the pages, change of selection with its vetoes,
// saving and the closing check. Only the sheet makes it; it owns the pages added to it and
// deletes each once, also a page standing under several tabs.
//
// Coordinates are the control's client coordinates [pixels]. Tab rectangles end one pixel
// inside their right and bottom edge, as the layout has always counted them.

#include "dewpoint/propsheet/Tab.h"

#include "owl/Controls.h"

#include "gdi/TDC.h"

#include <QImage>
#include <QPointer>

#include <string>
#include <vector>

class TPropertyDialog;
class TPropertyPage;

class TPropertyTab : public TControl
{
public:
    TPropertyTab(TWindow* parent, Tab::Style style, const TResId& bitmap, int masked);
    ~TPropertyTab() override;

    // The page protocol.
    void Add(const char* title, TPropertyPage* page, int enabled);
    void SetupWindow() override;
    // 1 when the tab is selected (or was already), 0 when a veto refused or index is -1.
    int SelectTab(int index);
    // The next (+1) or previous (-1) visible and enabled tab, wrapping.
    int SelectNext(int step);
    // Creates the selected page on demand, places the focus (focus nonzero), shows the page;
    // the window that gets the focus.
    HWND SetPageFocus(int focus);
    void DestroyPages();
    int SavePageData();
    int CheckCanClose();

    // Focus and keys.
    HWND GetFirstControl();
    int SelectFirstControl();
    int SelectTabByKey(char key);
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    UINT EvGetDlgCode(const MSG* msg);
    void EvSetFocus(HWND lost);
    void EvKillFocus(HWND gets);

    // State.
    int GetEntryCount() const { return static_cast<int>(Entries.size()); }
    TPropertyPage* GetPage(int index) const;
    int GetSelected() const { return Selected; }
    int IsTabEnabled(int index) const;
    int IsTabVisible(int index) const;
    int IsTabSelected(int index) const { return index == Selected; }
    std::string GetTabText(int index) const;
    const TPropertyEntry& GetEntry(int index) const { return Entries.at(index); }

    // Changes.
    void EnableTab(int index, int enable);
    void SetTabText(int index, const char* text);
    void SetActiveColor(const TColor& color);
    void SetFixedTabWidth(int width);   // [pixels]; 0 is 64
    void SetWideMarginWidth(int width); // [pixels]
    void TabColorChange();

    // Layout. row -1 is the tab area, otherwise a display position (0 the front row).
    void SetRect(TRect& rect, int row) const;
    // From origin (-1: Origin); false when the tab is hidden or lies before origin.
    bool GetTabRect(TRect& rect, int index, int origin = -1) const;
    int GetTabRow(int index) const;
    // which: -1 both scroll buttons, 0 the left, 1 the right one.
    void GetScrollRect(TRect& rect, int which) const;
    int GetMouseTab(const TPoint& point) const;
    int GetLastTab(int flag) const;
    int CalcTabWidth(TDC& dc, int index) const; // [pixels]
    void CalculateBasicTabWidths();
    void CalculateTabWidths();
    void ReassessTabWidths();
    int AssessScroll();
    // A scroll button is active.
    bool Scrolls() const { return ScrollLeft || ScrollRight; }
    void NextOrigin(int step);
    bool AdjustOrigin(int index);
    void RedrawDialogs();

    // Drawing.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void DrawTabs(TDC& dc);
    void DrawStackedTabs(TDC& dc);
    void DrawTab(TDC& dc, int& x, int index, int y, int front);
    void DrawWizardFrame(TDC& dc);

    // Messages.
    void EvLButtonDown(UINT modKeys, const TPoint& point);
    void EvRButtonDown(UINT modKeys, const TPoint& point);
    void EvSize(UINT sizeType, const TSize& size);
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    // Lays the tabs and pages out for the present size (the sheet calls it when it places the control).
    void Relayout();

    // The layout's state.
    std::vector<TPropertyEntry> Entries;
    TFont Font;     // titles of tabs not selected
    TFont BoldFont; // the selected title, and all measuring
    TColor ActiveColor = TColor::White;
    int Selected = 0;
    Tab::Style Style;
    int TabHeight = 0;       // one row of tabs [pixels]
    int TextHeight = 0;      // one line of title text [pixels]
    int FixedTabWidth = 64;  // [pixels]
    int WideMarginWidth = 6; // [pixels]
    TRect PageRect;          // where the pages' windows stand
    int RowCount = 0;
    int Rows[20][2] = {}; // first and last tab of each row
    int RowOrder[20];     // row shown at each display position
    int Origin = 0;       // first tab shown while tabs scroll
    int ScrollLeft = 0, ScrollRight = 0;
    int TabsRight = 0; // x at which tabs stop being drawn
    TColor HighlightColor, FaceColor, ShadowColor, FrameColor;
    QImage TabBitmaps; // the strip of tab pictures (null without one)
    int MaskedBitmaps = 0;

    // The rectangles repainted since the last call, for the tests of what a change touches.
    std::vector<TRect> TakeRepainted();

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override;

private:
    friend class TTabFlaeche;
    TPropertyDialog* Sheet() const;
    TRect Client() const;
    bool OnDemand() const;
    void Repaint(const TRect& rect);
    void RepaintTabArea(int wider, int lower);
    void RepaintScrollArea();
    void MoveRowToFront(int row);
    void CreatePage(TPropertyPage* page);
    std::vector<TPropertyPage*> DistinctPages() const;
    std::vector<TRect> Repainted;
    QPointer<QWidget> Flaeche;
    DECLARE_RESPONSE_TABLE(TPropertyTab);
};
