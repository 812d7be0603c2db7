#pragma once
// A dialog built from its template in the module's resources: positions and sizes in
// dialog units become pixels through the dialog font's metrics (a unit is a quarter of the
// average character width across and an eighth of the character height down). Execute runs
// it modally and returns the id that ended it; Create makes it modeless. Set-up copies the
// transfer buffer into the controls; OK asks CanClose, copies the controls back and ends
// with IDOK; Cancel ends with IDCANCEL. Enter clicks the focused or the default button
// (WM_COMMAND with BN_CLICKED and its handle), Esc sends IDCANCEL. A template that does not
// exist is reported with its id, and Execute gives -1. Destroying a dialog ends its own modal
// loop (and those opened above it), also when it is deleted inside its loop.

#include "owl/TWindow.h"

#include <memory>

struct TDialogTemplate;
class QFont;

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, const TResId& resId, TModule* module = nullptr);
    ~TDialog() override;

    virtual int Execute();
    virtual int DoExecute();
    bool Create() override;
    void SetupWindow() override;
    // After the set-up; true lets the dialog put the focus on its first control.
    virtual bool EvInitDialog(HWND focus);
    virtual void CmOk();
    virtual void CmCancel();
    void CloseWindow(int retVal = IDCANCEL) override;
    void Destroy(int retVal = 0) override;
    void EvClose() override;

    const TResId& GetResId() const { return ResId; }
    const TDialogTemplate* GetTemplate() const;
    bool IsModal() const { return Modal; }
    // Pixels of a rectangle in dialog units, by the dialog font.
    TRect MapDialogRect(const TRect& units) const;
    // The default button's id (DEFPUSHBUTTON), IDOK when the template has none.
    int GetDefaultId() const { return DefaultId; }
    bool HandleQtEvent(QObject* target, QEvent* event) override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    // A template made in code, in place of the module's resource.
    void SetTemplate(const TDialogTemplate& dialogTemplate);
    // Another button becomes the default one (Return's), and is drawn as it (DM_SETDEFID).
    void SetDefaultId(int id);

private:
    std::unique_ptr<TDialogTemplate> OwnTemplate;
    void BuildControls(const TDialogTemplate& t, QWidget* surface);
    TResId ResId;
    bool Modal = false;
    int DefaultId = IDOK;
    int BaseX = 6, BaseY = 13; // average character width and height of the dialog font [pixels]
    DECLARE_RESPONSE_TABLE(TDialog);
};

// The dialog font of a template's FONT line: the Windows face names resolve to the
// metric-compatible Liberation fonts; sizes in points at 96 pixels per inch.
QFont DialogFont(const std::string& face, int points, int weight = 0, bool italic = false);

class QPoint;
class QScreen;
class QSize;

// Where a window of that client size and frame (the frame's extent beyond the client area)
// stands wholly on the screen's available area, as near to `position` as it can; the
// top-left corner wins where the window is larger than the screen.
QPoint AufDemSchirm(QPoint position, QSize size, QSize frame, const QScreen* screen);

class TEdit;
class TValidator;

// A dialog that asks for one text: the caption, a prompt above an edit and the buttons OK
// and Abbrechen. The edit starts with the buffer's text; OK copies it back, cut to the
// buffer's size (bufferSize - 1 bytes and the terminator), so nothing is ever written past
// the buffer. A validator (owned) checks the text before OK closes the dialog. Execute
// gives IDOK or IDCANCEL.
class TInputDialog : public TDialog {
public:
    enum { ID_INPUT = 4090, ID_PROMPT = 4091 };
    TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer, int bufferSize,
                 TModule* module = nullptr, TValidator* validator = nullptr);
    ~TInputDialog() override;
    void SetupWindow() override;
    void CmOk() override;
    const char* GetBuffer() const { return Buffer; }
    int GetBufferLen() const { return BufferSize; }
    TEdit* GetEdit() const { return Edit; }

private:
    char* Buffer;
    int BufferSize; // [bytes]
    TEdit* Edit;
};
