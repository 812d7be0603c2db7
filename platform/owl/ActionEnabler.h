#pragma once
// The enabler of a menu item: the owner's enablers set its check and text on the action;
// with setEnabled true they set its enabling too, otherwise the caller decides it from
// Enabled and Handled afterwards (popup menus, whose own grey may stand).

#include "owl/TEventHandler.h"

#include "WidgetBridge.h" // FromCp1252

#include <QAction>

class TActionEnabler : public TCommandEnabler {
public:
    TActionEnabler(QAction* a, bool setEnabled)
        : TCommandEnabler(a->data().toUInt()), Action(a), SetsEnabled(setEnabled)
    {
    }
    void Enable(bool enable) override
    {
        TCommandEnabler::Enable(enable);
        if (SetsEnabled) Action->setEnabled(enable);
    }
    void SetCheck(int state) override
    {
        TCommandEnabler::SetCheck(state);
        Action->setCheckable(true);
        Action->setChecked(state == Checked);
    }
    void SetText(const char* text) override
    {
        TCommandEnabler::SetText(text);
        Action->setText(FromCp1252(text));
    }
    QAction* Action;

private:
    bool SetsEnabled;
};
