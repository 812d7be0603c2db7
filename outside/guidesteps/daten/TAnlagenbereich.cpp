/*
 * Keeps one replaceable source for the default area name, shared by the whole program.
 */
#include "guidesteps/TAnlagenbereich.h"

namespace anlagenbereich {
namespace {
std::string (*Quelle)() = nullptr;
} // namespace

std::string Standardname() { return Quelle ? Quelle() : std::string("unbenannt"); }

void SetStandardname(std::string (*quelle)()) { Quelle = quelle; }

} // namespace anlagenbereich
