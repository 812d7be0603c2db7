#pragma once
// The variant manager's record of the program, the seam to the manager's form, and the
// variants' codes the manager lists.

#include "entry/TVariantenmanagerDaten.h"

#include <cstdint>
#include <functional>
#include <string>

class TProjekt;
class TProjektDialog;

// The one record of the program.
TVariantenmanagerDaten& Variantenmanagerdaten();

// The manager's form: shown modally on the record, reporting each change to the dialog
// (EvVariantenmanagerNachricht) while open. The program's start installs the certificate
// module's form; without one the command stays disabled; tests put one of their own.
using TVariantenmanagerForm =
    std::function<bool(TVariantenmanagerDaten& daten, const std::string& hilfe, TProjektDialog& dialog)>;
TVariantenmanagerForm SetVariantenmanagerForm(TVariantenmanagerForm form);
bool VariantenmanagerVorhanden();

// Measure code and requirement kind of a variant as the manager lists them.
int16_t Massnahmencode(const TProjekt& v);
int16_t Anforderungsart(const TProjekt& v);

// The six areas of a new variant: the ground area, four facades and the roof.
void NeueFassadenAnlegen(TProjekt& v);

// The plant the plant wizard chose, into the variant: its number, the heating's carrier
// (0 below 48, 18 up to 64, 12 above) with its primary-energy factor and CO2 equivalent,
// the emissions reset and the plant switches cleared.
void AnlageUebernehmen(TProjekt& v, int32_t anlage);
