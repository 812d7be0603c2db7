#pragma once
// The climate factors of the billing periods: the weather station of a postcode, and the factor
// texts of a period's start from the station file or the yearly postcode files of the data folder.
// An empty text means the data lack the factor; the caller then keeps 1.0.

#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include <cstdint>
#include <string>

// The station name a postcode belongs to, or "nicht vergeben".
std::string WetterstationAusPLZ(const std::string& plz);
// The index 0..38 of a station name (exact bytes), -1 for any other text.
int WetterstationIndex(const std::string& name);
// The factor text of the station file for the period starting on `beginn`; empty where the file,
// the month section or the station's key is missing or the index lies outside 0..38.
std::string KlimafaktorWetterstation(const std::string& datenverzeichnis, const TDatum& beginn, std::int16_t station);
// The factor text of the yearly postcode file for the period starting on `beginn`; empty where
// the file, the month section or the postcode's key is missing.
std::string KlimafaktorPLZ(const std::string& datenverzeichnis, const TDatum& beginn, const std::string& plz);
