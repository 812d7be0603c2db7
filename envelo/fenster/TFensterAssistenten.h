#pragma once
// TFensterAssistenten: the window editor's aids that the wizards of guidesteps give: today
// the structural-measure wizard on its window page. The other aids are still missing.

#include "fenster/Fensterhilfen.h"

#include <string>

class TFensterAssistenten : public TFehlendeFensterhilfen
{
public:
    explicit TFensterAssistenten(std::string hilfedatei) : Hilfedatei(std::move(hilfedatei)) {}
    bool Vorhanden(THilfe hilfe) const override { return hilfe == HilfeMassnahme; }
    // The type's three measures and the U_g of its new glazing go to the wizard's window fields
    // and come back only when it is confirmed.
    bool BaulicheMassnahme(TWindow& parent, TRFenster& fenster) override;

private:
    std::string Hilfedatei;
};
