/*
 * Shows pages under tabs with a QTabWidget and tells the sheets when they are hidden or shown.
 * Sheets arrive through AddSheet by two ways: one made in code is added from its CreateControl,
 * one from a dialog template by GatherTemplate, once the controls have their widgets. AddSheet
 * appends to Sheets and to the tabs together, because a tab's index is used as the index into
 * Sheets. Sheet and page control point at each other, so each destructor clears the other's
 * pointers.
 */
#include "owl/PageControl.h"

#include "WidgetBridge.h"

#include "win/ResourceScript.h"

#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Shared edges count as inside, so a control exactly as large as the page control still belongs to
// it.
bool Innerhalb(const TRect& aussen, const TRect& r)
{
    return r.left >= aussen.left && r.top >= aussen.top && r.right <= aussen.right && r.bottom <= aussen.bottom;
}

// A title without its mnemonic's & ("&&" is one &).
std::string OhneUnd(const std::string& text)
{
    std::string r;
    for (size_t i = 0; i < text.size(); ++i) {
        // "&Save && Exit" becomes "Save & Exit"; a lone & at the end is dropped.
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') r += '&', ++i;
            continue;
        }
        r += text[i];
    }
    return r;
}

const bool Angemeldet = [] {
    RegisterControlClass(TPageControl::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TPageControl(parent, line.Id);
    });
    RegisterControlClass(TTabSheet::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TTabSheet(parent, line.Id);
    });
    return true;
}();

} // namespace

// --- TPageControl

TPageControl::TPageControl(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module)
{
    (void)Angemeldet;
}

TPageControl::TPageControl(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP;
}

TPageControl::~TPageControl()
{
    // A sheet destroyed later must not reach into Sheets, which is gone by then; with Control null
    // its destructor skips that.
    for (TTabSheet* s : Sheets) s->Control = nullptr;
}

QWidget* TPageControl::CreateControl(const TControlTemplate*, QWidget* parent)
{
    Tabs = new QTabWidget(parent);
    Tabs->setUsesScrollButtons(true);
    QObject::connect(Tabs.data(), &QTabWidget::currentChanged, Context(), [this](int index) { TabChanged(index); });
    return Tabs;
}

void TPageControl::ForgetWidgets()
{
    Tabs = nullptr;
    Shown = nullptr;
    TControl::ForgetWidgets();
}

TTabSheet* TPageControl::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? Sheets[static_cast<size_t>(index)] : nullptr;
}

TTabSheet* TPageControl::FindPage(const char* title) const
{
    // A null title searches for the empty one. The comparison is exact in case, and the first
    // match in tab order wins.
    const std::string gesucht = title ? title : "";
    for (TTabSheet* s : Sheets)
        if (OhneUnd(s->GetCaption()) == gesucht) return s;
    return nullptr;
}

TTabSheet* TPageControl::GetActivePage() const
{
    if (!Tabs) return Wanted;
    const int i = Tabs->currentIndex();
    TTabSheet* s = GetPage(i);
    return s && s->TabVisible ? s : nullptr;
}

int TPageControl::GetActivePageIndex() const
{
    TTabSheet* s = GetActivePage();
    return s ? s->GetPageIndex() : -1;
}

bool TPageControl::SetActivePage(TTabSheet* sheet)
{
    if (!sheet || sheet->Control != this || !sheet->TabVisible) return false;
    // Without a tab to select yet, the wish is kept and AddSheet carries it out. A template sheet
    // has no Control before AddSheet, so the test above refuses it until then.
    if (!Tabs || !sheet->Page) {
        Wanted = sheet;
        return true;
    }
    Tabs->setCurrentIndex(Tabs->indexOf(sheet->Page));
    return true;
}

void TPageControl::AddSheet(TTabSheet* sheet, QWidget* page)
{
    if (!Tabs || !page || std::find(Sheets.begin(), Sheets.end(), sheet) != Sheets.end()) return;
    sheet->Control = this;
    sheet->Page = page;
    Sheets.push_back(sheet);
    // QTabWidget makes the first tab added current and signals it; the flag keeps TabChanged from
    // calling handlers for that.
    Adding = true;
    const int i = Tabs->addTab(page, FromCp1252(sheet->Text));
    Tabs->setTabVisible(i, sheet->TabVisible);
    Adding = false;
    // Done after Adding is cleared, so that a real switch runs the handlers: with sheet 0 shown
    // and sheet 1 wanted, sheet 0 gets OnHide, then sheet 1 OnShow.
    if (sheet == Wanted) {
        Wanted = nullptr;
        Tabs->setCurrentIndex(i);
    }
    // The sheet shown first is told once the tabs stand, not while they are added.
    if (!Shown) Shown = GetActivePage();
}

void TPageControl::TabChanged(int index)
{
    if (Adding) return;
    TTabSheet* s = GetPage(index);
    if (!s || s == Shown) return;
    TTabSheet* vorher = Shown;
    Shown = s;
    // A handler may destroy this control, so the token is tested after each one before a member is
    // touched again.
    const auto lebt = AliveToken();
    if (vorher && vorher->OnHide) vorher->OnHide(*vorher);
    if (!*lebt) return;
    if (s->OnShow) s->OnShow(*s);
    if (*lebt && OnChange) OnChange(*this);
}

void TPageControl::GatherTemplate(const std::vector<TControl*>& controls, size_t self, QWidget* surface)
{
    // Nested page controls must gather before the one around them: once the outer has moved these
    // tabs onto its sheet, their parent is no longer the surface and nothing is taken.
    if (!Tabs || Tabs->parentWidget() != surface) return;
    const QRect g = Tabs->geometry();
    const TRect meins(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
    TTabSheet* blatt = nullptr;
    std::vector<std::pair<QWidget*, TTabSheet*>> umzug;
    for (size_t j = self + 1; j < controls.size(); ++j) {
        QWidget* w = controls[j]->GetWidget();
        // Taken by a page control further down (one standing on a sheet of this one).
        if (!w || w->parentWidget() != surface) continue;
        const QRect q = w->geometry();
        // The first control outside ends the run, even if later ones lie inside again.
        if (!Innerhalb(meins, TRect(q.x(), q.y(), q.x() + q.width(), q.y() + q.height()))) break;
        if (auto* s = dynamic_cast<TTabSheet*>(controls[j])) {
            AddSheet(s, s->Page);
            blatt = s;
        } else if (blatt) {
            // Moved only after the loop, when the tabs are all added and the tab bar's height can
            // be measured. Controls ahead of the first sheet stay on the surface.
            umzug.emplace_back(w, blatt);
        }
    }
    // A sheet's area lies below the tabs, inside the frame.
    Tabs->ensurePolished();
    const int rahmen = Tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Tabs);
    // With the tabs at (10, 20), a frame of 2 and a tab bar 25 high, the origin is (12, 47); a
    // control at (30, 60) lands at (18, 13) on its sheet.
    const QPoint ursprung(meins.left + rahmen, meins.top + Tabs->tabBar()->sizeHint().height() + rahmen);
    for (auto [w, s] : umzug) {
        // setParent hides a widget and resets its position, so both are read first. isHidden is
        // used because isVisible would be false for everything while the dialog itself is not
        // shown.
        const bool sichtbar = !w->isHidden();
        const QPoint ort = w->pos() - ursprung;
        w->setParent(s->Page);
        w->move(ort);
        w->setVisible(sichtbar);
    }
}

// --- TTabSheet

TTabSheet::TTabSheet(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

TTabSheet::TTabSheet(TPageControl* parent, int id, const char* title, TModule* module)
    : TControl(parent, id, title, 0, 0, 0, 0, module), Control(parent)
{
    // The tab widget shows the sheet; shown on its own it would lie over the others.
    Attr.Style &= ~WS_VISIBLE;
}

TTabSheet::~TTabSheet()
{
    if (Control) {
        auto& s = Control->Sheets;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        if (Control->Shown == this) Control->Shown = nullptr;
        if (Control->Wanted == this) Control->Wanted = nullptr;
    }
}

QWidget* TTabSheet::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setAutoFillBackground(false);
    // Made in code: its page control takes it at once; from a template, once all controls stand.
    if (!line && Control) Control->AddSheet(this, page);
    // AddSheet sets Page only for a sheet it takes; a template sheet needs it here, for
    // GatherTemplate to pass on.
    Page = page;
    return page;
}

int TTabSheet::GetPageIndex() const
{
    // Also -1 for a sheet whose page control has not added it yet.
    if (!Control) return -1;
    const auto& s = Control->Sheets;
    const auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

void TTabSheet::SetTabVisible(bool visible)
{
    // Kept even without a tab, since AddSheet applies it later. Set before the tab changes,
    // because hiding the active tab runs TabChanged and its handlers at once.
    TabVisible = visible;
    if (Control && Control->Tabs && Page) {
        const int i = Control->Tabs->indexOf(Page);
        if (i >= 0) Control->Tabs->setTabVisible(i, visible);
    }
}

// Before the tabs exist, this is true for the sheet last asked for with SetActivePage.
bool TTabSheet::IsActive() const { return Control && Control->GetActivePage() == this; }

void TTabSheet::ShowText(const std::string& text)
{
    if (Control && Control->Tabs && Page) {
        const int i = Control->Tabs->indexOf(Page);
        if (i >= 0) Control->Tabs->setTabText(i, FromCp1252(text));
    }
}
