#pragma once
// TGadgetWindow, TControlBar, TStatusBar, TGadget, TSeparatorGadget, TTextGadget,
// TTimeGadget, TButtonGadget, TGadgetWindowFont: tool bar and status bar: gadget windows
// holding gadgets in a row. Button gadgets carry a command and the bitmap resource of the
// same number; text gadgets show a text of a given width in characters; separators leave a
// gap; the time gadget is a clock. A gadget window owns its gadgets; destroying it lets
// every gadget's widget, hint and connections go, so nothing of Qt calls a gadget after.

#include "owl/TWindow.h"

#include "gdi/GdiObjects.h"

#include <memory>
#include <string>
#include <vector>

#include <QTimer>

class TGadgetWindow;

// The font of a gadget window [points].
class TGadgetWindowFont : public TFont {
public:
    explicit TGadgetWindowFont(int pointSize = 9, bool bold = false, bool italic = false);
    int PointSize; // [points]
    bool Bold, Italic;
};

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };
    explicit TGadget(int id = 0, TBorderStyle border = None);
    virtual ~TGadget();
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return Id; }
    virtual void SetEnabled(bool enabled);
    bool GetEnabled() const { return Enabled; }
    void SetVisible(bool visible);
    bool IsVisible() const { return Visible; }
    TGadgetWindow* GetGadgetWindow() const { return Window; }
    QWidget* GetWidget() const { return Widget.data(); }
    // The enabling of the gadget's command (button gadgets).
    virtual void CommandEnable() {}

protected:
    friend class TGadgetWindow;
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    void Made(QWidget* widget);
    // Lets the widget go: it is deleted by the event loop and calls nothing of the gadget.
    void Loesen();
    // The receiver of the gadget's connections; Loesen deletes it.
    QObject* Context();
    QPointer<QObject> Hint;
    int Id;
    TBorderStyle Border;
    bool Enabled = true;
    bool Visible = true;
    TGadgetWindow* Window = nullptr;
    QPointer<QWidget> Widget;
    std::unique_ptr<QObject> ContextObject;
};

class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size = 6); // [pixels]

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    int Size;
};

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right };
    TTextGadget(int id = 0, TBorderStyle border = Recessed, TAlign align = Left, UINT numChars = 10,
                const char* text = nullptr);
    void SetText(const char* text); // Windows-1252
    const std::string& GetText() const { return Text; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void Show();
    TAlign Align;
    UINT NumChars;
    std::string Text;
};

// A clock: the time of day, brought up to date every second.
class TTimeGadget : public TTextGadget {
public:
    explicit TTimeGadget(TBorderStyle border = Recessed);
    ~TTimeGadget() override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void Tick();
    QPointer<QTimer> Timer;
};

class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };
    // The picture is the module's bitmap resource glyph.
    TButtonGadget(const TResId& glyph, int id, TType type = Command, bool enabled = false, TState state = Up,
                  bool repeat = false);
    void SetButtonState(TState state);
    TState GetButtonState() const { return State; }
    void SetEnabled(bool enabled) override;
    void CommandEnable() override;
    // As a click does: sends the command to the gadget window's frame.
    void Click();

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    TResId Glyph;
    TType Type;
    TState State;
};

class TGadgetWindow : public TWindow {
public:
    enum TPlacement { Before, After };
    enum THintMode { PressHints, EnterHints, NoHints };
    TGadgetWindow(TWindow* parent, TGadgetWindowFont* font, TModule* module);
    ~TGadgetWindow() override;
    void Destroy(int retVal = 0) override;

    // Inserts the gadget before or after the sibling; with no sibling at the front
    // (Before) or the end (After). The window owns the gadget from then on.
    void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
    TGadget* Remove(TGadget& gadget);
    TGadget* GadgetWithId(int id) const;
    const std::vector<TGadget*>& Gadgets() const { return List; }
    void SetHintMode(THintMode mode) { HintMode = mode; }
    THintMode GetHintMode() const { return HintMode; }
    // The command enabling of the button gadgets.
    void CommandEnable();
    const TGadgetWindowFont& GetFont() const { return *Font; }

    // From the gadgets: the pointer entered or left a button, a button was clicked.
    void GadgetHint(TGadget& gadget, bool show);
    void GadgetCommand(TGadget& gadget);

protected:
    void SetupWindow() override;
    // Puts a gadget's widget at its place in the window's widget.
    virtual void PlaceGadget(TGadget& gadget, int index) = 0;
    std::vector<TGadget*> List;
    std::unique_ptr<TGadgetWindowFont> Font;
    THintMode HintMode = PressHints;
};

class TControlBar : public TGadgetWindow {
public:
    enum TTileDirection { Horizontal, Vertical };
    explicit TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                         TGadgetWindowFont* font = new TGadgetWindowFont, TModule* module = nullptr);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void PlaceGadget(TGadget& gadget, int index) override;

private:
    TTileDirection Direction;
};

class TStatusBar : public TGadgetWindow {
public:
    enum TModeIndicator { ExtendSelection = 1, CapsLock = 2, NumLock = 4, ScrollLock = 8, Overtype = 16, RecordingMacro = 32 };
    explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
                        UINT modeIndicators = 0, TGadgetWindowFont* font = new TGadgetWindowFont, TModule* module = nullptr);

    // The message area (the first gadget at construction).
    void SetText(const char* text);
    std::string GetText() const;
    // A hint over the message area; nullptr shows the message again.
    void SetHintText(const char* text);
    TTextGadget& MessageGadget() const { return *Message; }
    TGadget::TBorderStyle GetBorderStyle() const { return BorderStyle; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void PlaceGadget(TGadget& gadget, int index) override;

private:
    TTextGadget* Message;
    std::string MessageText;
    TGadget::TBorderStyle BorderStyle;
};
