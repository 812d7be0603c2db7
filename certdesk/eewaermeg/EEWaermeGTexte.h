#pragma once
// The texts of the renewable-heat declaration (Windows-1252): the title page's building
// measure, special cases, obligation and result, and for each measure its description and
// the proof the act asks for, built from the record and the last check. Numbers go through
// toolbelt's formatting, with the user's decimal character.

#include "certdesk/eewaermeg/EEWaermeGPruefung.h"

#include <string>

namespace eewaermeg {

// The fraction as a percentage, "66,7 %".
std::string Prozent(double bruch);
// The certifier of a "Bescheinigung durch" choice; empty for none.
std::string Bescheiniger(int auswahl);
// The building measure's text; empty for a kind outside 0 to 2 (the field stays unset).
std::string Baumassnahme(int art);
std::string BaulicheBesonderheiten(const TEEWaermeGEingaben& e);
std::string NutzungspflichtText(const TEEWaermeGPruefung& p);
std::string ErgebnisText(int ergebnis);
std::string UeberschriftNutzung1(int m);
std::string BeschreibungNutzung(const TEEWaermeGPruefung& p, int m);
std::string Nachweisverpflichtung(const TEEWaermeGPruefung& p, int m);
// The sum line of the combination page.
std::string KombinationFazit(double summe);

} // namespace eewaermeg
