/*
 * Runs a dialog as a modal form whose controls are addressed by name. The names come from the
 * #define lines of the module's scripts or from Name, and SetupWindow ties the script names to
 * windows. Notifications reach EvCommand, which runs the handlers wired to the sender's name,
 * hands unanswered ones to TDialog and then applies a button's result. Closing goes through
 * CloseWith, where OnClose can change or withdraw the result before Destroy ends the loop
 * ShowModal waits in. Running and Closing decide whether a new result closes the form or is only
 * stored.
 */
#include "owl/TForm.h"

#include "owl/Controls.h"
#include "owl/TModule.h"

#include "win/ResourceScript.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

#include <charconv>
#include <sstream>

namespace {

// The names the module's scripts give their numbers: each line "#define NAME number" (decimal
// or 0x hexadecimal); a define of an expression names nothing. Read once per resource folder.
const std::map<std::string, int>& DefinierteNamen(const TModule* modul)
{
    // std::map never moves its nodes, so a returned reference stays valid when further folders are
    // added.
    static std::map<std::string, std::map<std::string, int>> ordner;
    const std::string name = modul ? modul->GetResourceFolder() : std::string();
    const auto gefunden = ordner.find(name);
    if (gefunden != ordner.end()) return gefunden->second;
    std::map<std::string, int>& namen = ordner[name];
    if (name.empty()) return namen;
    const QDir dir(QString::fromStdString(":/" + name));
    // Files are read in name order; where two scripts define one name, the later file's number
    // wins.
    for (const QString& datei : dir.entryList({"*.rc"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(datei));
        if (!f.open(QIODevice::ReadOnly)) continue;
        std::istringstream zeilen(f.readAll().toStdString());
        std::string zeile;
        while (std::getline(zeilen, zeile)) {
            std::istringstream w(zeile);
            std::string define, n, wert, rest;
            // A fourth word is accepted only if it starts a // comment: "#define ID_A 12 // text"
            // counts, "#define ID_A 12 + 1" does not.
            if (!(w >> define >> n >> wert) || define != "#define" || (w >> rest && rest.rfind("//", 0) != 0)) continue;
            int v = 0;
            const bool hex = wert.size() > 2 && wert[0] == '0' && (wert[1] == 'x' || wert[1] == 'X');
            const char* a = wert.data() + (hex ? 2 : 0);
            const char* e = wert.data() + wert.size();
            const auto [ende, fehler] = std::from_chars(a, e, v, hex ? 16 : 10);
            // The whole word must be consumed: 0x1F gives 31, while 12L and (12) are left out.
            if (fehler == std::errc() && ende == e) namen[n] = v;
        }
    }
    return namen;
}

} // namespace

TForm::TForm(TWindow* parent, const TResId& resId, TModule* module) : TDialog(parent, resId, module) {}

TForm::TForm(TWindow* parent, const TDialogTemplate& formTemplate, TModule* module)
    : TDialog(parent, formTemplate.Id, module)
{
    SetTemplate(formTemplate);
}

TForm::~TForm() = default;

void TForm::SetupWindow()
{
    TDialog::SetupWindow();
    // A name already set through Name keeps its control. Script names whose number is no control
    // of this template are passed over.
    for (const auto& [name, id] : DefinierteNamen(GetModule()))
        if (!Named.count(name) && TemplateId(name))
            if (TWindow* w = ChildWithId(id)) Named[name] = w;
    for (const auto& [name, text] : Hints)
        if (TWindow* w = FindControl(name)) w->SetToolTipText(text.c_str());
}

int TForm::ShowModal()
{
    ModalResult = mrNone;
    if (!Create()) return ModalResult = mrCancel;
    if (OnShow) OnShow(*this);
    // A form made before (to copy its record in) and shown already becomes modal only when shown again.
    if (GetWidget()->isVisible()) GetWidget()->hide();
    // Set after OnShow, so a result set in that hook is stored without closing the form.
    Running = true;
    const auto lebt = AliveToken();
    const int ende = Execute();
    // The form may have been deleted inside its loop; then no member may be touched and the result
    // comes from the local alone.
    if (!*lebt) return ende == -1 ? mrCancel : ende;
    Running = false;
    // A window ended from outside (its owner, a test's handler) ends with the id it was given.
    if (ModalResult == mrNone) ModalResult = ende == -1 ? mrCancel : ende;
    return ModalResult;
}

void TForm::SetModalResult(int result)
{
    if (Closing || !Running || result == mrNone) {
        ModalResult = result;
        return;
    }
    CloseWith(result);
}

void TForm::CloseWith(int result)
{
    if (Closing) return;
    // Closing makes a nested CloseWith return at once and SetModalResult only store. If the form
    // closes with mrCancel and the hook sets mrYes, Destroy gets mrYes; if it sets mrNone, the
    // form stays open.
    Closing = true;
    ModalResult = result;
    if (OnClose) OnClose(*this);
    Closing = false;
    // The hook kept the form open.
    if (ModalResult == mrNone) return;
    Destroy(ModalResult);
}

void TForm::EvClose() { CloseWith(mrCancel); }

void TForm::CmOk() { CloseWith(mrOk); }

void TForm::CmCancel() { CloseWith(mrCancel); }

// 0 equals mrNone, which would keep the form open, so it becomes mrCancel.
void TForm::CloseWindow(int retVal) { CloseWith(retVal ? retVal : mrCancel); }

TWindow* TForm::FindControl(const std::string& name) const
{
    const auto i = Named.find(name);
    return i == Named.end() ? nullptr : i->second;
}

int TForm::TemplateId(const std::string& name) const
{
    const auto& namen = DefinierteNamen(GetModule());
    const auto n = namen.find(name);
    if (n == namen.end()) return 0;
    // Ids 0 and -1 never match: 0 is the answer for "none", and several static controls may share
    // -1.
    if (const TDialogTemplate* t = GetTemplate())
        for (const TControlTemplate& c : t->Controls)
            if (c.Id == n->second && c.Id != 0 && c.Id != -1) return c.Id;
    return 0;
}

void TForm::Name(const std::string& name, TWindow* control)
{
    // The map does not own the control, so a name must be removed or replaced before its control
    // is deleted early.
    if (control) Named[name] = control;
    else Named.erase(name);
}

void TForm::SetButtonResult(TButton* button, int result)
{
    if (button) ButtonResults[button->GetId()] = result;
}

void TForm::Wire(const std::string& name, UINT code, THandler handler, TWhileLoading loading)
{
    // The control need not exist yet, as EvCommand looks the name up at each event.
    if (handler) Handlers[name].push_back({code, std::move(handler), loading});
}

void TForm::OnClick(const std::string& name, THandler handler, TWhileLoading loading)
{
    Wire(name, BN_CLICKED, std::move(handler), loading);
}

void TForm::OnChange(const std::string& name, THandler handler, TWhileLoading loading)
{
    // CBN_SELCHANGE and LBN_SELCHANGE have one number; EN_CHANGE is an edit's.
    Wire(name, EN_CHANGE, handler, loading);
    Wire(name, CBN_SELCHANGE, std::move(handler), loading);
}

void TForm::OnExit(const std::string& name, THandler handler, TWhileLoading loading)
{
    Wire(name, EN_KILLFOCUS, std::move(handler), loading);
}

void TForm::SetHint(const std::string& name, const char* text)
{
    // Stored even without a window, so that SetupWindow can apply it later.
    Hints[name] = text ? text : "";
    if (TWindow* w = FindControl(name); w && w->IsWindow()) w->SetToolTipText(Hints[name].c_str());
}

void TForm::EvCommand(UINT id, HWND control, UINT code)
{
    TWindow* sender = control ? GetWindowPtr(control) : nullptr;
    bool beantwortet = false;
    if (sender) {
        const auto lebt = AliveToken();
        for (const auto& [name, liste] : Handlers) {
            if (FindControl(name) != sender) continue;
            // A handler may wire more handlers: the list is copied first.
            const std::vector<TWired> kopie = liste;
            // Handlers run from a copy made for this event, so state captured by value does not
            // survive the call; capture it by reference.
            for (const TWired& h : kopie) {
                if (h.Code != code) continue;
                // A button's click is not the change of an edit: the codes overlap (BN_CLICKED is 0).
                if (code == CBN_SELCHANGE && dynamic_cast<TButton*>(sender)) continue;
                beantwortet = true;
                // A skipped handler still counts as an answer, so TDialog does not see the
                // notification.
                if (h.Loading == SkipWhileLoading && Loading()) continue;
                h.Handler(*sender);
                if (!*lebt) return;
            }
        }
    }
    if (!beantwortet) TDialog::EvCommand(id, control, code);
    if (code == BN_CLICKED) {
        const auto r = ButtonResults.find(static_cast<int>(id));
        // Menu commands can carry code 0 too, hence the check for a real button.
        if (r != ButtonResults.end() && sender && dynamic_cast<TButton*>(sender)) SetModalResult(r->second);
    }
}

bool TForm::HandleQtEvent(QObject* target, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && target == GetWidget()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            if (CancelButton) {
                // With the cancel button disabled, Esc is consumed and the form stays open.
                if (CancelButton->IsWindowEnabled()) CancelButton->Click();
            } else
                CloseWith(mrCancel);
            return true;
        }
        // With a push button focused, or no default button set, Enter is left to TDialog.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && DefaultButton &&
            !qobject_cast<QPushButton*>(QApplication::focusWidget())) {
            if (DefaultButton->IsWindowEnabled()) DefaultButton->Click();
            return true;
        }
    }
    return TDialog::HandleQtEvent(target, e);
}
