#pragma once
// TPageControl, TTabSheet: pages with tabs (Qt's tab widget). A sheet's tab can be hidden
// and shown while the program runs; hiding the active sheet's tab makes the next visible
// sheet (else the one before) active. A "&" in a sheet's title is its mnemonic (Alt and the
// letter). Page controls nest: a page control may stand on a sheet of another.
//
// In a dialog template the page control is a CONTROL of class "TPageControl"; each CONTROL
// of class "TTabSheet" inside its rectangle that follows it is a sheet (its text the title),
// and the controls inside the rectangle that follow a sheet stand on that sheet, at their
// place in the dialog, until the next sheet or a control outside the rectangle. The controls
// stay children of the dialog (notifications, GetDlgItem, transfer); only their widgets move
// onto the sheet. From code: a TPageControl with TTabSheet children, and controls made in
// code with the sheet as parent.

#include "owl/Controls.h"

#include <functional>
#include <vector>

class QTabWidget;
class TTabSheet;

class TPageControl : public TControl
{
public:
    static constexpr const char* ClassName = "TPageControl";
    TPageControl(TWindow* parent, int resourceId, TModule* module = nullptr);
    TPageControl(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    ~TPageControl() override;
    const char* TemplateClass() const override { return ClassName; }

    int GetPageCount() const { return static_cast<int>(Sheets.size()); }
    TTabSheet* GetPage(int index) const;
    // The sheet with that title (Windows-1252, its & left out), nullptr for none.
    TTabSheet* FindPage(const char* title) const;
    TTabSheet* GetActivePage() const;
    int GetActivePageIndex() const;
    // False for a sheet of another control or one whose tab is hidden.
    bool SetActivePage(TTabSheet* sheet);
    // The active sheet changed (after its OnShow).
    std::function<void(TPageControl&)> OnChange;

    // Takes a sheet (in template order, or a sheet made in code as it is created).
    void AddSheet(TTabSheet* sheet, QWidget* page);
    // The dialog's template is built (`controls` in template order, this one at `self`, all on
    // `surface` but those a page control further down has taken): takes the sheets and
    // their controls that follow it inside its rectangle.
    void GatherTemplate(const std::vector<TControl*>& controls, size_t self, QWidget* surface);
    QTabWidget* GetTabWidget() const { return Tabs.data(); }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override;

private:
    friend class TTabSheet;
    void TabChanged(int index);
    void ShowTab(TTabSheet* sheet);
    QPointer<QTabWidget> Tabs;
    std::vector<TTabSheet*> Sheets;
    TTabSheet* Shown = nullptr;  // the sheet OnShow was told last
    TTabSheet* Wanted = nullptr; // made active once its tab exists
    bool Adding = false;
};

class TTabSheet : public TControl
{
public:
    static constexpr const char* ClassName = "TTabSheet";
    // A sheet of the dialog's template.
    TTabSheet(TWindow* parent, int resourceId, TModule* module = nullptr);
    // A sheet made in code on its page control.
    TTabSheet(TPageControl* parent, int id, const char* title, TModule* module = nullptr);
    ~TTabSheet() override;
    const char* TemplateClass() const override { return ClassName; }

    TPageControl* GetPageControl() const { return Control; }
    int GetPageIndex() const;
    // Whether its tab shows; also set before the window exists.
    void SetTabVisible(bool visible);
    bool GetTabVisible() const { return TabVisible; }
    bool IsActive() const;
    // The sheet became the active one; OnHide: another became active in its place (told first).
    std::function<void(TTabSheet&)> OnShow;
    std::function<void(TTabSheet&)> OnHide;
    QWidget* GetPage() const { return Page.data(); }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
    void ForgetWidgets() override { Page = nullptr; }

private:
    friend class TPageControl;
    TPageControl* Control = nullptr;
    QPointer<QWidget> Page;
    bool TabVisible = true;
};
