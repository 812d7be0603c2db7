#pragma once
// TForm: the modal form of the form-based modules. A dialog (from its template in the
// module's resources, or a template made in code) with a modal result, as the forms of those
// modules know it: a button can carry a result that closes the form when clicked, setting the
// result while the form runs closes it, and every closing passes the close hook (OnClose),
// which may change the result, so that a form can ask "take the changes over after all?".
// Controls are found by their names: a control of the template by the name the module's
// scripts #define to its id; controls made in code are named with Name. Handlers
// are wired to a control's events by name (click, change, leaving the field); a handler
// wired with SkipWhileLoading does not run while a TLoading guard holds the form, as a
// record is copied into the controls. Hints are the controls' tool tips.
//
// Esc presses the cancel button; a form without one closes as by its close box. Enter
// presses the focused push button, else the default button.

#include "owl/TDialog.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TButton;
class TControl;

// The results a form ends with (the ids of the message-box buttons where they match).
enum TModalResult { mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                    mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO };

class TForm : public TDialog {
public:
    TForm(TWindow* parent, const TResId& resId, TModule* module = nullptr);
    // A form from a template made in code.
    TForm(TWindow* parent, const TDialogTemplate& formTemplate, TModule* module = nullptr);
    ~TForm() override;

    // Shows the form modally; the result it ended with (mrCancel when it could not be made).
    int ShowModal();
    int GetModalResult() const { return ModalResult; }
    // While the form runs modally, a result other than mrNone closes it with that result
    // (through OnClose); before, it is only kept.
    void SetModalResult(int result);

    // The form is about to be shown (its controls exist).
    std::function<void(TForm&)> OnShow;
    // The form closes with GetModalResult(); the hook may change the result. SetModalResult
    // inside it does not close the form again.
    std::function<void(TForm&)> OnClose;

    // A click on the button closes the form with that result (after the button's handlers).
    void SetButtonResult(TButton* button, int result);
    // Esc clicks this button; nullptr: none.
    void SetCancelButton(TButton* button) { CancelButton = button; }
    // Enter clicks this button when no push button has the focus.
    void SetDefaultButton(TButton* button) { DefaultButton = button; }

    // The control of that name; nullptr for none.
    TWindow* FindControl(const std::string& name) const;
    template <class T>
    T* Control(const std::string& name) const
    {
        return dynamic_cast<T*>(FindControl(name));
    }
    // The id of the template's control of that name (0 for none), for a wrapper made before
    // the form's window, so that the numbers stand in the resource script alone.
    int TemplateId(const std::string& name) const;
    // Names a control (made in code, or in place of its template name).
    void Name(const std::string& name, TWindow* control);

    // Handlers by a control's name. A click is BN_CLICKED (buttons, check boxes, radio
    // buttons, a radio group's choice); a change EN_CHANGE, CBN_SELCHANGE or LBN_SELCHANGE;
    // leaving the field EN_KILLFOCUS. Several handlers of one event run in the order wired.
    enum TWhileLoading { RunWhileLoading, SkipWhileLoading };
    using THandler = std::function<void(TWindow& control)>;
    void OnClick(const std::string& name, THandler handler, TWhileLoading loading = RunWhileLoading);
    void OnChange(const std::string& name, THandler handler, TWhileLoading loading = RunWhileLoading);
    void OnExit(const std::string& name, THandler handler, TWhileLoading loading = RunWhileLoading);

    // Whether a TLoading guard holds the form.
    bool Loading() const { return LoadingDepth > 0; }
    // Holds the form in loading for its lifetime (guards nest).
    class TLoading {
    public:
        explicit TLoading(TForm& form) : Form(form) { ++Form.LoadingDepth; }
        ~TLoading() { --Form.LoadingDepth; }
        TLoading(const TLoading&) = delete;
        TLoading& operator=(const TLoading&) = delete;

    private:
        TForm& Form;
    };

    // The hint of a control, shown while the pointer rests on it (Windows-1252).
    void SetHint(const std::string& name, const char* text);

    void SetupWindow() override;
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvClose() override;
    void CmOk() override;
    void CmCancel() override;
    void CloseWindow(int retVal = IDCANCEL) override;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

private:
    struct TWired {
        UINT Code;
        THandler Handler;
        TWhileLoading Loading;
    };
    void Wire(const std::string& name, UINT code, THandler handler, TWhileLoading loading);
    // Closes the form with that result after OnClose.
    void CloseWith(int result);
    std::map<std::string, TWindow*> Named;
    std::map<std::string, std::vector<TWired>> Handlers; // by the control's name
    std::map<int, int> ButtonResults;                    // by the button's id
    std::map<std::string, std::string> Hints;            // by the control's name, until its widget exists
    TButton* CancelButton = nullptr;
    TButton* DefaultButton = nullptr;
    int ModalResult = mrNone;
    int LoadingDepth = 0;
    bool Running = false;
    bool Closing = false;
};
