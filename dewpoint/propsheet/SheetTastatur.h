#pragma once
// Private: what the sheets, pages and tab controls of the process share: the open sheets,
// the keyboard hook over the application's key events with the key states it keeps, the
// focus moves between the sheet and its pages, and the system colours and numbers of the
// messages the framework speaks.

#include "owl/OwlDefs.h"

#include "gdi/TColor.h"

#include <string>
#include <vector>

class QWidget;
class TDialog;
class TPropertyTab;
class TWindow;

namespace sheet {

constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT SC_KEYMENU = 0xF100;
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr int HC_ACTION = 0;
constexpr int HC_NOREMOVE = 3;
constexpr UINT SS_NOPREFIX = 0x0080;
constexpr int SM_CXHSCROLL = 17; // width of a scroll arrow [pixels]
constexpr int SM_CYHSCROLL = 17; // height of a scroll arrow [pixels]
constexpr int ControlId = 29000; // the tab control's id

enum TSysColor { BtnFace, BtnHighlight, BtnShadow, WindowFrame, WindowText, GrayText, Window };
// The colours of the desktop's palette, so that the tabs match the dialogs around them.
TColor SysColor(TSysColor color);

// The tab controls of the sheets set up and not yet destroyed.
std::vector<TPropertyTab*>& OpenSheets();
void Oeffnen(TPropertyTab* tab);
void Schliessen(TPropertyTab* tab);

// The keyboard hook: installed with the first sheet, removed with the last.
bool HookInstalliert();
void HookInstallieren(HINSTANCE instance);
void HookEntfernen();
HINSTANCE& HookInstance();

// Key states as the hook last saw them (modifiers and the keys held down).
bool KeyDown(UINT virtualKey);
// The character of the first key held down other than Alt, in upper case; 0 for none.
char PressedHotKey();

// The window object that holds the focus and the control standing for it (a combo box for
// its edit field); owner is a page or a sheet, else nullptr.
struct TFocus
{
    TWindow* Owner = nullptr;
    TWindow* Control = nullptr;
};
TFocus FindFocusOwner();
TFocus FindFocusOwner(QWidget* focused);

// The tab stops of a dialog in its tab order: a sheet's tab control first, then its
// controls in the order of its template; only visible, enabled windows count.
std::vector<TWindow*> TabStops(TDialog& dialog);
// The first (first true) or the last tab stop of a dialog; nullptr without one.
TWindow* GetEdgeTabStop(TDialog& dialog, bool first);
// The tab stop after (forward) or before `control`, wrapping; nullptr without tab stops.
TWindow* NextTabStop(TDialog& dialog, TWindow* control, bool forward);
// Posts the focus onto `control` in dialog `to` and selects an edit's text; false without control.
bool MoveDialogFocus(TDialog* from, TDialog* to, TWindow* control);
void SelectEditText(TWindow* control);
// The dialog's controls in the order of its template, then those made in code.
std::vector<TWindow*> ControlsInOrder(TDialog& dialog);
// The first enabled control of the dialog whose text has the mnemonic key gets a click (a
// label's goes to the tab stop after it); false when none has it.
bool PressMnemonic(TDialog& dialog, char key);
// As a click at the control's corner: a button is pressed, any other control takes the focus.
void ClickControl(TWindow* control);
// The first & not followed by another & marks the mnemonic; true when its character is key.
bool MatchesMnemonic(const std::string& text, char key);
// The title without its mnemonic marks, as it is shown.
std::string WithoutMnemonic(const std::string& text);

} // namespace sheet
