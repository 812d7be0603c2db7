#pragma once
// TControl, TStatic, TEdit, TButton, TGroupBox, TCheckBox, TRadioButton, TComboBox,
// TListBox, TScrollBar, TSpinEdit: control wrappers by id. A wrapper constructed with its
// parent dialog and the control's id before the dialog's window exists is bound to that
// control when the dialog is built from its template; controls without a wrapper of the
// system's get one of the layer, so every control can be found by id (GetDlgItem,
// ChildWithId). Controls send their notifications (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE,
// LBN_SELCHANGE, ...) to the control's own table first, then to the dialog's. Texts are
// Windows-1252.
//
// Transfer: edits (a text of their text limit), check boxes and radio buttons (16 bits),
// combo boxes (TComboBoxData) and list boxes (TListBoxData) take part in their dialog's
// TransferData; statics, buttons and group boxes do not unless EnableTransfer is called.

#include "owl/TWindow.h"
#include "owl/TransferData.h"
#include "owl/Validators.h"

#include <functional>
#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <memory>
#include <type_traits>

class QPainter;
class QRect;
struct TControlTemplate;
class TDC;
using HDC = TDC*;

// A line that refuses typed or pasted characters at its length limit says so beside itself
// ("Dieses Feld nimmt höchstens N Zeichen auf."), so that no text is cut without a word.
void GrenzeAnzeigen(QLineEdit* zeile);

// Owner drawing: what a control paints (WM_DRAWITEM) and how high its items are
// (WM_MEASUREITEM). hDC is the context on the control, rcItem the item's rectangle in it.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0; // ODT_BUTTON, ODT_COMBOBOX, ODT_LISTBOX
    UINT CtlID = 0;
    UINT itemID = 0; // the item's index; 0xFFFFFFFF for none (an empty combo box)
    UINT itemAction = 0; // ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS
    UINT itemState = 0;  // ODS_ flags
    HWND hwndItem = 0;
    HDC hDC = nullptr;
    TRect rcItem;
    uintptr_t itemData = 0;
};

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;  // [pixels]
    UINT itemHeight = 0; // [pixels]
    uintptr_t itemData = 0;
};

class TControl : public TWindow {
public:
    // The control of that id in the parent's dialog template.
    TControl(TWindow* parent, int resourceId, TModule* module = nullptr);
    // A control made in code at a position in the parent's client area [pixels].
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);

    // The template class the wrapper accepts ("Edit", "Button", ...); "" accepts any.
    virtual const char* TemplateClass() const { return ""; }
    // Builds the widget for a template line (nullptr for a control made in code).
    bool CreateFromTemplate(const TControlTemplate& line, QWidget* parent, const QRect& rect);
    bool IsFromResource() const { return FromResource; }
    DWORD GetStyle() const { return Style; }

    void SetCaption(const char* text) override;
    std::string GetCaption() const override;

    // Owner drawing: DrawItem hands the request to ODADrawEntire, ODASelect or ODAFocus by its
    // action; the layer draws an item whole each time (ODA_DRAWENTIRE with its state), then
    // ODA_SELECT for a selected and ODA_FOCUS for a focused item. The parent's table sees
    // WM_DRAWITEM and WM_MEASUREITEM first (wParam the id, lParam the structure).
    virtual void DrawItem(DRAWITEMSTRUCT& drawInfo);
    virtual void MeasureItem(MEASUREITEMSTRUCT& measureInfo) {}
    virtual void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) {}
    virtual void ODAFocus(DRAWITEMSTRUCT& drawInfo) {}
    virtual void ODASelect(DRAWITEMSTRUCT& drawInfo) {}
    // For the widgets: draws one item through the parent's table or DrawItem.
    void PaintItem(QPainter& painter, UINT type, int index, const QRect& rect, UINT state);
    // The item height an owner-drawn control asks for [pixels]; 0: Qt's own.
    int MeasuredHeight(UINT type, int index);

protected:
    // The widget of this kind of control; `line` is null for a control made in code.
    virtual QWidget* CreateControl(const TControlTemplate* line, QWidget* parent);
    QWidget* CreateWidget(QWidget* parentWidget) override;
    // Where the text of the control lives.
    virtual void ShowText(const std::string& text) {}
    virtual std::string ReadText() const { return Text; }
    // Notifications to the parent only once the control is complete.
    void Notify(UINT code);
    std::string Text; // Windows-1252
    bool FromResource;
    DWORD Style = WS_CHILD | WS_VISIBLE;
    bool Filling = false;  // the program sets values: no notification as from the user
    bool Creating = false; // the widget is being built
};

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    // A static made in code at a position in the parent's client area [pixels].
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLimit = 0, TModule* module = nullptr);
    const char* TemplateClass() const override { return "Static"; }
    void SetText(const char* text) { SetCaption(text); }
    int GetText(char* buffer, int size) const { return GetWindowText(buffer, size); }
    int GetTextLen() const { return GetWindowTextLength(); }
    void Clear() { SetCaption(""); }
    UINT Transfer(void* buffer, TTransferDirection direction) override;
    // The control a mnemonic of the label's text moves the focus to; the & is then kept.
    void SetBuddy(QWidget* control);

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
    void ForgetWidgets() override { Label = nullptr; }
    UINT TextLimit;
    QPointer<QLabel> Label;
};

// The message (Windows-1252) for a key a number field refused: shown once the typing's event is
// done (one box for a paste), so that the field keeps its text and caret; nothing for an empty text.
void EingabeAbgelehntMelden(const std::string& text, const std::string& titel = "Eingabefehler");

class TEdit : public TStatic {
public:
    TEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    // An edit made in code at a position in the parent's client area [pixels], with a border
    // and horizontal scrolling (ES_MULTILINE with multiline); Create makes it once the parent exists.
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit = 0, bool multiline = false,
          TModule* module = nullptr);
    ~TEdit() override;
    const char* TemplateClass() const override { return "Edit"; }

    // The validator, owned by the edit from now on (nullptr removes it); toolbelt's
    // validators are taken as they are.
    void SetValidator(TValidator* validator);
    template <class V>
        requires(!std::is_base_of_v<TValidator, V>)
    void SetValidator(V* validator)
    {
        SetValidator(validator ? static_cast<TValidator*>(new TValidatorOf<V>(validator)) : nullptr);
    }
    TValidator* GetValidator() const { return Validator.get(); }
    // Whether the text passes the validator (always without one); reportError shows the
    // validator's message and puts the focus back into the edit.
    bool IsValid(bool reportError = false);
    // A disabled or hidden edit is not checked, as the user could not mend it.
    bool CanClose() override;
    void SetReadOnly(bool readOnly);
    bool IsModified() const;
    void ClearModify();
    // From start to end (-1: the end of the text); a multi-line edit counts its line ends as CR LF.
    void SetSelection(int start, int end);
    // The selection from start to end in characters of the text; both the caret without one.
    void GetSelection(int& start, int& end) const;
    // Replaces the selection with text and leaves the caret behind it, as typing it would.
    void Insert(const char* text);
    // The most characters the user types or pastes into a single-line edit without a text
    // limit (0: no limit), as EM_LIMITTEXT: a paste takes as much as fits. A longer text the
    // program sets stays whole; the user may then only shorten it, until it is within the limit.
    void LimitText(int length);
    UINT Transfer(void* buffer, TTransferDirection direction) override;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
    std::string ReadText() const override;
    void ForgetWidgets() override;
    void AttachValidator();
    // The text with the validator's decimal character as a point.
    std::string Normalized(const std::string& text) const;
    // The text with a point as the validator's decimal character.
    std::string Shown(const std::string& text) const;
    // "„1.400“ ist als 1400 gelesen ... " before a refusal where the text's points were read as
    // thousands signs, so the message names the figure it judged; empty otherwise.
    std::string AlsTausenderGelesen() const;
    std::unique_ptr<TValidator> Validator;
    bool InValidation = false;
    bool ProgrammText = false; // the program sets the text: a key refused is none the user typed
    QPointer<QLineEdit> Line;
    QPointer<QPlainTextEdit> Multi;
    QPointer<QScrollBar> Spin; // a single-line edit with WS_VSCROLL: its arrows send WM_VSCROLL to the edit
    // A multi-line edit with a text limit: the last text within it and the caret there.
    std::string Zulaessig;
    int ZulaessigPosition = 0;
    bool Begrenzen = false;
    int Tippgrenze = 0; // LimitText's
    void TippgrenzeSetzen();
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int resourceId, TModule* module = nullptr);
    // A button made in code [pixels].
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault = false, TModule* module = nullptr);
    const char* TemplateClass() const override { return "Button"; }
    bool IsDefault() const { return Default; }
    // As a click does.
    void Click();

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
    void ForgetWidgets() override { Button = nullptr; }
    QPointer<QAbstractButton> Button;
    bool Default = false;
};

// A push button with a picture (and its text beside it): the glyph is a bitmap resource of
// a module; a button without a glyph shows its text alone.
class TGlyphButton : public TButton {
public:
    enum TGlyphType { btCustom, btOk, btCancel, btYes, btNo, btClose, btHelp, btApply, btBrowse };
    enum TGlyphState { gsNormal, gsDisabled, gsDown, gsFocus };
    TGlyphButton(TWindow* parent, int resourceId, TGlyphType type = btCustom, TModule* module = nullptr);
    TGlyphButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TGlyphType type = btCustom,
                 bool isDefault = false, TModule* module = nullptr);
    // The picture of a state from the module's bitmap resource (nullptr: the button's
    // module); false when it has no such bitmap. Only gsNormal and gsDisabled are shown apart.
    bool SetGlyph(const TResId& resId, TModule* module = nullptr, TGlyphState state = gsNormal);
    bool HasGlyph() const { return !Glyph.isNull(); }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowGlyph();
    QPixmap Glyph, DisabledGlyph;
};

class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int resourceId, TModule* module = nullptr);
    const char* TemplateClass() const override { return "Button"; }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
};

class TCheckBox : public TButton {
public:
    TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr, TModule* module = nullptr);
    UINT GetCheck() const;
    void SetCheck(UINT check);
    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    TGroupBox* Group;
};

class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr, TModule* module = nullptr);

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
};

class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    const char* TemplateClass() const override { return "ComboBox"; }
    // Index of the new entry (sorted in with CBS_SORT); -1 without a window.
    int AddString(const char* text);
    int InsertString(const char* text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    int GetSelIndex() const; // -1 for none
    int SetSelIndex(int index);
    int GetString(char* buffer, int index) const; // buffer holds at least GetStringLen + 1
    int GetStringLen(int index) const;
    std::string GetString(int index) const;
    void SetText(const char* text) { SetCaption(text); }
    int GetText(char* buffer, int size) const { return GetWindowText(buffer, size); }
    // The grey text a drop-down list shows while no entry is chosen; empty for none.
    void SetCueBanner(const char* text);
    std::string GetCueBanner() const;
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ShowText(const std::string& text) override;
    std::string ReadText() const override;
    void ForgetWidgets() override { Combo = nullptr; }
    UINT TextLimit;
    QPointer<QComboBox> Combo;
};

class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int resourceId, TModule* module = nullptr);
    const char* TemplateClass() const override { return "ListBox"; }
    int AddString(const char* text);
    int InsertString(const char* text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount() const;
    int GetSelIndex() const;
    int SetSelIndex(int index);
    std::string GetString(int index) const;
    int GetString(char* buffer, int index) const;
    int GetStringLen(int index) const;
    UINT Transfer(void* buffer, TTransferDirection direction) override;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override { List = nullptr; }
    QPointer<QListWidget> List;
};

class TScrollBar : public TControl {
public:
    TScrollBar(TWindow* parent, int resourceId, TModule* module = nullptr);
    const char* TemplateClass() const override { return "ScrollBar"; }
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
    int GetPosition() const;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override { Bar = nullptr; }
    QPointer<QScrollBar> Bar;
};

// An edit whose own vertical scroll bar (WS_VSCROLL in the template) and cursor keys step
// a whole number within a range; the text always shows the value.
class TSpinEdit : public TEdit {
public:
    TSpinEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    void SetupWindow() override;
    // Clamped into minimum..maximum, the text rewritten with "%d".
    void SetValue(int value);
    int GetValue() const { return Value; }
    void SetRange(int minimum, int maximum);
    void GetRange(int& minimum, int& maximum) const
    {
        minimum = Minimum;
        maximum = Maximum;
    }
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND control);
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);

    int SmallStep = 1;
    int LargeStep = 10;
    int Minimum = 0;
    int Maximum = 1230;
    int Value = 0;

private:
    DECLARE_RESPONSE_TABLE(TSpinEdit);
};

// Controls of other classes (CONTROL lines naming a class of platform/controls): the
// factory makes the wrapper for a template line whose wrapper the dialog does not have.
using TControlFactory = std::function<TControl*(TWindow* parent, const TControlTemplate& line)>;
void RegisterControlClass(const std::string& className, TControlFactory factory);
TControlFactory FindControlClass(const std::string& className);
