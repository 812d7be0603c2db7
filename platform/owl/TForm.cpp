#include "owl/TForm.h"

#include "owl/Controls.h"

#include "win/ResourceScript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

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
    if (const TDialogTemplate* t = GetTemplate())
        for (const TControlTemplate& c : t->Controls)
            if (!c.Name.empty() && !Named.count(c.Name))
                if (TWindow* w = ChildWithId(c.Id)) Named[c.Name] = w;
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
    Running = true;
    const auto lebt = AliveToken();
    const int ende = Execute();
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

void TForm::CloseWindow(int retVal) { CloseWith(retVal ? retVal : mrCancel); }

TWindow* TForm::FindControl(const std::string& name) const
{
    const auto i = Named.find(name);
    return i == Named.end() ? nullptr : i->second;
}

int TForm::TemplateId(const std::string& name) const
{
    if (const TDialogTemplate* t = GetTemplate())
        for (const TControlTemplate& c : t->Controls)
            if (c.Name == name) return c.Id;
    return 0;
}

void TForm::Name(const std::string& name, TWindow* control)
{
    if (control) Named[name] = control;
    else Named.erase(name);
}

void TForm::SetButtonResult(TButton* button, int result)
{
    if (button) ButtonResults[button->GetId()] = result;
}

void TForm::Wire(const std::string& name, UINT code, THandler handler, TWhileLoading loading)
{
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
            for (const TWired& h : kopie) {
                if (h.Code != code) continue;
                // A button's click is not the change of an edit: the codes overlap (BN_CLICKED is 0).
                if (code == CBN_SELCHANGE && dynamic_cast<TButton*>(sender)) continue;
                beantwortet = true;
                if (h.Loading == SkipWhileLoading && Loading()) continue;
                h.Handler(*sender);
                if (!*lebt) return;
            }
        }
    }
    if (!beantwortet) TDialog::EvCommand(id, control, code);
    if (code == BN_CLICKED) {
        const auto r = ButtonResults.find(static_cast<int>(id));
        if (r != ButtonResults.end() && sender && dynamic_cast<TButton*>(sender)) SetModalResult(r->second);
    }
}

bool TForm::HandleQtEvent(QObject* target, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && target == GetWidget()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            if (CancelButton) {
                if (CancelButton->IsWindowEnabled()) CancelButton->Click();
            } else
                CloseWith(mrCancel);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && DefaultButton &&
            !qobject_cast<QPushButton*>(QApplication::focusWidget())) {
            if (DefaultButton->IsWindowEnabled()) DefaultButton->Click();
            return true;
        }
    }
    return TDialog::HandleQtEvent(target, e);
}
