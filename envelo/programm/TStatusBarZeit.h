#pragma once
// The main window's status bar: the message area and three recessed text gadgets, from
// the left the changed state, the current variant and the project file.

#include "owl/Gadgets.h"

class TStatusBarZeit : public TStatusBar {
public:
    explicit TStatusBarZeit(TWindow* parent);
    ~TStatusBarZeit() override;

    TTextGadget& DateiGadget() { return *Datei; }
    TTextGadget& VarianteGadget() { return *Variante; }
    TTextGadget& GeaendertGadget() { return *Geaendert; }

protected:
    void SetupWindow() override;

private:
    TTextGadget* Datei;
    TTextGadget* Variante;
    TTextGadget* Geaendert;
    bool Eingefuegt = false;
};
