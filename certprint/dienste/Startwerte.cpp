/*
 * Keeps the start settings and the command line parameters in function-local statics, each built
 * at its first use and shared by the whole program.
 */
#include "dienste/Startwerte.h"

namespace certprint {

namespace {
std::vector<std::string>& Liste()
{
    static std::vector<std::string> liste;
    return liste;
}
} // namespace

TStartwerte& Startwerte()
{
    static TStartwerte werte;
    return werte;
}

std::string Parameter(int nummer)
{
    const auto& l = Liste();
    // Parameter 1 is l[0]; 0 and numbers past the end give the empty text.
    return nummer >= 1 && nummer <= static_cast<int>(l.size()) ? l[nummer - 1] : std::string();
}

int ParameterAnzahl() { return static_cast<int>(Liste().size()); }

void ParameterSetzen(std::vector<std::string> parameter) { Liste() = std::move(parameter); }

} // namespace certprint
