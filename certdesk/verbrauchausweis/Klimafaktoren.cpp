// Until the station list and the factor files are read, every lookup finds no data.
#include "certdesk/verbrauchausweis/Klimafaktoren.h"

std::string WetterstationAusPLZ(const std::string&) { return "nicht vergeben"; }
int WetterstationIndex(const std::string&) { return -1; }
std::string KlimafaktorWetterstation(const std::string&, const TDatum&, std::int16_t) { return {}; }
std::string KlimafaktorPLZ(const std::string&, const TDatum&, const std::string&) { return {}; }
