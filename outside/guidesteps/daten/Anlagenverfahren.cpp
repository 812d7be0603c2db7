#include "guidesteps/Anlagenverfahren.h"

namespace {

// The names the program gives the procedures elsewhere (the certificate's boundary
// conditions, the report's message on an adjusted factor).
constexpr const char* Namen[AnzahlAnlagenverfahren] = {
    "Diagrammverfahren",
    "Tabellenverfahren",
    "Detailliertes Verfahren",
    "Detailliertes Verf. Bestand",
    "Ausgew. Systemkombination",
    "Anlagenaufwandszahl eingeben",
    "Anlagenaufwandszahl anpassen",
    "Beispielanlage",
};

} // namespace

std::string Anlagenverfahrensname(int code)
{
    if (code < 0 || code >= AnzahlAnlagenverfahren) return "Anlagenverfahren " + std::to_string(code);
    return Namen[code];
}
