/*
 * Connects one page with the sheet that shows it. The tab operations reach the sheet's tab control
 * through PropertyDialog, which TPropertyDialog::Add sets; before that they do nothing and return
 * 0 or an empty text. OK, Cancel and Esc in an edit field are passed up to the sheet as commands,
 * while Alt with a letter is tried on the tabs first and then on a dialog's controls.
 */
#include "dewpoint/propsheet/TPropertyPage.h"

#include "SheetTastatur.h"
#include "dewpoint/propsheet/TPropertyDialog.h"
#include "dewpoint/propsheet/TPropertyTab.h"

#include "owl/Controls.h"
#include "win/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

using namespace sheet;

const TResponseTableEntry* TPropertyPage::ResponseEntries()
{
    using TThis = TPropertyPage;
    static const TResponseTableEntry entries[] = {
        EV_COMMAND(IDOK, CmOk),
        EV_COMMAND(IDCANCEL, CmCancel),
        TResponseTableEntry{
            TResponseTableEntry::Message, WM_SYSCOMMAND, 0, nullptr,
            OWL_HANDLER(self_.EvSysCommand(UINT(w_), TPoint(LOWORD(uintptr_t(l_)), HIWORD(uintptr_t(l_)))); return 0;)},
        EV_MESSAGE(WM_NEXTDLGCTL, EvNextDlgCtl),
        TResponseTableEntry{},
    };
    return entries;
}

bool TPropertyPage::Find(TEventInfo& info) { return SearchEntries(ResponseEntries(), info) || TDialog::Find(info); }

TPropertyPage::TPropertyPage(const TResId& resource, TModule* module) : TDialog(nullptr, resource, module) {}

// The sheet's window is the page's parent until the sheet's tab control takes the page.
TPropertyPage::TPropertyPage(TPropertyDialog* sheet, const TResId& resource, TModule* module)
    : TDialog(sheet, resource, module)
{
}

TPropertyPage::~TPropertyPage() = default;

namespace {
// Null both for a page not yet added and for a sheet that has given up its tab control, so one
// test covers the two cases.
TPropertyTab* Reiter(const TPropertyDialog* sheet) { return sheet ? sheet->TabWnd : nullptr; }
} // namespace

int TPropertyPage::SelectTab(int index)
{
    TPropertyTab* t = Reiter(PropertyDialog);
    return t ? t->SelectTab(index == -1 ? TabIndex : index) : 0;
}

int TPropertyPage::SelectNext()
{
    TPropertyTab* t = Reiter(PropertyDialog);
    return t ? t->SelectNext(1) : 0;
}

int TPropertyPage::SelectPrevious()
{
    TPropertyTab* t = Reiter(PropertyDialog);
    return t ? t->SelectNext(-1) : 0;
}

// The result tells only that there is a tab control; an index out of range is ignored there and
// still gives 1.
int TPropertyPage::EnableTab(int index, int enable)
{
    TPropertyTab* t = Reiter(PropertyDialog);
    if (!t) return 0;
    t->EnableTab(index == -1 ? TabIndex : index, enable);
    return 1;
}

int TPropertyPage::IsTabEnabled(int index)
{
    TPropertyTab* t = Reiter(PropertyDialog);
    return t ? t->IsTabEnabled(index == -1 ? TabIndex : index) : 0;
}

std::string TPropertyPage::GetTabText(int index)
{
    TPropertyTab* t = Reiter(PropertyDialog);
    // The title comes back as stored, with its mnemonic mark.
    return t ? t->GetTabText(index == -1 ? TabIndex : index) : std::string();
}

void TPropertyPage::SetTabText(int index, const char* text)
{
    if (TPropertyTab* t = Reiter(PropertyDialog)) t->SetTabText(index == -1 ? TabIndex : index, text);
}

// An override that returns 0 stops OK in SavePageData, but it does not stop a change of tab.
int TPropertyPage::SaveData()
{
    TransferData(tdGetData);
    return 1;
}

TWindow* TPropertyPage::GetParentWindow()
{
    // A sheet without a frame of its own, say one embedded in another window, is passed over, so a
    // message box is owned by the framed window around it.
    for (TWindow* w = PropertyDialog; w; w = w->GetParentO())
        if (w->Attr.Style & (WS_BORDER | WS_DLGFRAME)) return w;
    return nullptr;
}

int TPropertyPage::MessageBox(const char* text, const char* caption, UINT type)
{
    TWindow* besitzer = GetParentWindow();
    // The leading colons are needed: inside the class the bare name finds this method.
    return ::MessageBox(besitzer ? besitzer->GetHandle() : 0, text, caption, type);
}

void TPropertyPage::CmOk()
{
    // Sent, not posted, so the sheet may have destroyed this page's window by the time the call
    // returns; nothing here touches the page afterwards.
    if (PropertyDialog) PropertyDialog->SendMessage(WM_COMMAND, IDOK);
}

void TPropertyPage::CmCancel()
{
    if (PropertyDialog) PropertyDialog->SendMessage(WM_COMMAND, IDCANCEL);
}

void TPropertyPage::EvSysCommand(UINT command, const TPoint&)
{
    // Passing the sheet makes its controls, such as the buttons below the page, the second choice
    // after the tabs. The sheet's own handler does the reverse and tries the page.
    if ((command & 0xFFF0) == SC_KEYMENU && CheckHotKey(PropertyDialog)) return;
}

int TPropertyPage::CheckHotKey(TDialog* dialog)
{
    const char key = PressedHotKey();
    // Tabs come before controls with the same letter. A tab whose selection is refused counts as
    // no match, and the key goes on to the controls.
    if (TPropertyTab* t = Reiter(PropertyDialog); t && key && t->SelectTabByKey(key)) return 1;
    if (!key) return 0;
    return PressMnemonic(dialog ? *dialog : *this, key) ? 1 : 0;
}

bool TPropertyPage::PreProcessMsg(MSG& msg)
{
    // 27 is Esc. It is consumed wherever it is typed, but only an edit or an editable combo box
    // turns it into Cancel here.
    if (msg.message == WM_CHAR && msg.wParam == 27) {
        const TWindow* ziel = GetWindowPtr(msg.hwnd);
        const auto* combo = dynamic_cast<const TComboBox*>(ziel);
        const bool feld = dynamic_cast<const TEdit*>(ziel) ||
                          (combo && combo->GetWidget() && static_cast<QComboBox*>(combo->GetWidget())->isEditable());
        // Posted, so that the sheet closes only after the edit field has finished with this
        // message.
        if (feld && PropertyDialog) PropertyDialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
        return true;
    }
    return false;
}

LRESULT TPropertyPage::EvNextDlgCtl(WPARAM control, LPARAM isHandle)
{
    if (!isHandle || !control) return 0;
    if (TWindow* c = GetWindowPtr(static_cast<HWND>(control)); c && c->GetWidget())
        c->GetWidget()->setFocus(Qt::TabFocusReason);
    return 0;
}
