#pragma once
// Tests without a person. A modal handler, installed for its lifetime, receives each
// modal dialog, message box, file dialog and printer dialog as it opens, in place of the
// user: scripted steps (one per window, each kind in its own queue) read and set the
// controls by id, send commands and end the dialog with an id. Everything shown is
// recorded. As the modal loop would, the handler delivers the posted messages and the timers
// that are due before the step and after it while the dialog stays open, so a message a
// dialog posts itself in its set-up arrives. A dialog that its step leaves open, or that no
// step awaits, ends with IDCANCEL; an unscripted message box gets its default button; an
// unscripted file or printer dialog is cancelled.

#include "owl/OwlDefs.h"

#include "win/MessageBox.h"
#include "win/ResourceScript.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QMenu;
class TWindow;
struct TOpenSaveData;
struct TShownPopup;
struct TPrintDialogData;
struct TChooseFontData;

class TModalHandler {
public:
    struct TShown {
        enum TKind { Dialog, MessageBox, FileOpen, FileSave, Print, Font } Kind;
        TResId Resource;     // a dialog's template
        std::string Caption; // UTF-8
        std::string Text;    // a message box's text, UTF-8
        UINT Type = 0;       // a message box's MB_* flags
        int Result = 0;      // the id that ended it (IDOK/IDCANCEL for file and printer dialogs)
        bool Scripted = true; // false when no step answered it
    };

    TModalHandler();
    virtual ~TModalHandler();
    TModalHandler(const TModalHandler&) = delete;
    TModalHandler& operator=(const TModalHandler&) = delete;

    using TDialogStep = std::function<void(TWindow& dialog)>;
    // The next modal window: the step works on it and ends it (SendMessage WM_COMMAND IDOK,
    // or the dialog's Destroy/CloseWindow with an id).
    void Dialog(TDialogStep step);
    // Ends the next modal window with that id, after setting nothing, as its buttons do:
    // IDOK copies the controls into the transfer record first.
    void EndDialog(int id);
    void MessageBoxAnswer(int id);
    // The next file dialog: that path (UTF-8) is chosen; an empty path cancels.
    void FileName(const std::string& path);
    // The next printer dialog: confirmed or cancelled; the step may change the page range and copies.
    void PrintDialog(bool ok, std::function<void(TPrintDialogData&)> step = {});
    // The next font dialog: confirmed or cancelled; the step may choose the font and colour.
    void FontDialog(bool ok, std::function<void(TChooseFontData&)> step = {});

    // The next popup menu: the item of that command is chosen (0: none, the menu is closed);
    // `look` sees the menu as it is shown (to render it) before the choice.
    using TPopupLook = std::function<void(const TShownPopup& shown, QMenu& menu)>;
    void PopupMenu(UINT choice, TPopupLook look = {});

    const std::vector<TShown>& Shown() const { return Records; }
    // The popup menus shown, with the command that was chosen.
    const std::vector<TShownPopup>& Popups() const { return ShownPopups; }
    // Steps not yet used, so that a test can check that every scripted window came.
    size_t Pending() const { return Dialogs.size() + Boxes.size() + Files.size() + Prints.size() + Fonts.size() + PopupSteps.size(); }

    // Called by the layer as the windows open.
    // RunDialog returns the record's index, for the result once the dialog has ended;
    // `ended` turns true when the dialog's loop is ended.
    size_t RunDialog(TWindow& dialog, const TResId& resource, const bool& ended);
    void DialogEnded(size_t record, int result, bool answered);
    int RunMessageBox(const std::string& text, const std::string& caption, UINT type);
    bool RunFileDialog(bool save, const std::string& caption, std::string& path);
    bool RunPrintDialog(TPrintDialogData& data);
    // The step sees the data as the dialog would show them; a cancelled dialog leaves them.
    bool RunFontDialog(TChooseFontData& data);
    // The command asked for; PopupMenuChosen then tells what the menu let through.
    UINT RunPopupMenu(const TShownPopup& shown, QMenu& menu);
    void PopupMenuChosen(UINT id);
    // The handler installed now, or nullptr.
    static TModalHandler* Current();

private:
    std::deque<TDialogStep> Dialogs;
    std::deque<int> Boxes;
    std::deque<std::string> Files;
    std::deque<std::pair<bool, std::function<void(TPrintDialogData&)>>> Prints;
    std::deque<std::pair<bool, std::function<void(TChooseFontData&)>>> Fonts;
    std::deque<std::pair<UINT, TPopupLook>> PopupSteps;
    std::vector<TShown> Records;
    std::vector<TShownPopup> ShownPopups;
    TModalHandler* Before;
};

// Processes posted events and runs the idle action until nothing is left (at most
// `rounds` rounds, so that a timer of interval 0 cannot hold a test forever).
void ProcessPendingEvents(int rounds = 100);
// The timer of that id of the window ticks now (WM_TIMER from the event loop's side); false
// when the window has no such timer.
bool FireTimer(TWindow& window, UINT id);
// Renders the window (its widget with the children) to a PNG file; false when it has no
// window or the file cannot be written.
bool RenderToPng(TWindow& window, const std::string& path);
