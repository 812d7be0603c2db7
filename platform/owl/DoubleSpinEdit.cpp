/*
 * Keeps a number within a range and shows it as the text of an edit. Scroll bar codes and keys
 * arrive through the response table, and both handlers turn them into a call of SetValue, which
 * clamps, stores and rewrites the text in one place.
 */
#include "owl/DoubleSpinEdit.h"

#include "core/Zahltext.h"

DEFINE_RESPONSE_TABLE1(TDoubleSpinEdit, TEdit)
    EV_WM_VSCROLL,
    EV_WM_KEYDOWN,
END_RESPONSE_TABLE;

TDoubleSpinEdit::TDoubleSpinEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TEdit(parent, resourceId, textLimit, module)
{
}

void TDoubleSpinEdit::SetupWindow()
{
    TEdit::SetupWindow();
    // Writes the starting value into the control, which exists only after the base class's setup.
    SetValue(Value);
}

void TDoubleSpinEdit::SetValue(double v)
{
    Value = v;
    if (Value < Minimum) Value = Minimum;
    if (Value > Maximum) Value = Maximum;
    // With the decimal character the edit's validator takes, so that a German desktop shows
    // the comma it types.
    std::string text = zahltext::Format("%4.1f", Value);
    const char d = GetValidator() ? GetValidator()->DecimalCharacter() : 0;
    if (d && d != '.')
        for (char& c : text)
            if (c == '.') c = d;
    SetCaption(text.c_str());
}

void TDoubleSpinEdit::SetRange(double minimum, double maximum)
{
    Minimum = minimum;
    Maximum = maximum;
    // Brings the current value into the new range: 50 becomes 20 when the maximum drops to 20.
    SetValue(Value);
}

void TDoubleSpinEdit::EvVScroll(UINT code, UINT thumbPos, HWND)
{
    switch (code) {
    case SB_LINEUP: SetValue(Value + SmallStep); break;
    case SB_LINEDOWN: SetValue(Value - SmallStep); break;
    case SB_PAGEUP: SetValue(Value + LargeStep); break;
    case SB_PAGEDOWN: SetValue(Value - LargeStep); break;
    case SB_THUMBPOSITION: SetValue(static_cast<double>(thumbPos)); break;
    case SB_TOP: SetValue(Minimum); break;
    case SB_BOTTOM: SetValue(Maximum); break;
    // Other codes, such as the end of scrolling, change neither value nor focus.
    default: return;
    }
    if (Line && !Line->hasFocus()) Line->setFocus();
}

void TDoubleSpinEdit::EvKeyDown(UINT key, UINT, UINT)
{
    switch (key) {
    case VK_PRIOR: SetValue(Value + LargeStep); break;
    case VK_NEXT: SetValue(Value - LargeStep); break;
    case VK_END: SetValue(Minimum); break;
    case VK_HOME: SetValue(Maximum); break;
    case VK_UP: SetValue(Value + SmallStep); break;
    case VK_DOWN: SetValue(Value - SmallStep); break;
    // Keys that do not step the value go on to the edit, so typing still works.
    default: DefaultProcessing(); return;
    }
    if (Line && !Line->hasFocus()) Line->setFocus();
}
