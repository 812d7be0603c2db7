#pragma once
// An edit whose own vertical scroll bar (WS_VSCROLL in the template) and cursor keys step
// a floating-point value within a range; the text always shows the value with one decimal.

#include "owl/Controls.h"

class TDoubleSpinEdit : public TEdit {
public:
    TDoubleSpinEdit(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);
    void SetupWindow() override;
    // Clamped into minimum..maximum, the text rewritten as "%4.1f" with the validator's
    // decimal character (the point without a validator).
    void SetValue(double value);
    double GetValue() const { return Value; }
    void SetRange(double minimum, double maximum);
    void GetRange(double& minimum, double& maximum) const
    {
        minimum = Minimum;
        maximum = Maximum;
    }
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND control);
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);

    double SmallStep = 1.0;
    double LargeStep = 10.0;
    double Minimum = 0.0;
    double Maximum = 1230.0;
    double Value = 0.0;

private:
    DECLARE_RESPONSE_TABLE(TDoubleSpinEdit);
};
