/*
 * Joins base, extension and variant number; to_chars writes no terminator, so its end pointer
 * bounds the digits.
 */
#include "blaetter/Datenblattdateien.h"

#include <charconv>

std::string DatenblattDateiname(const std::string& basis, const char* endung, int variante)
{
    char ziffern[12];
    const auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, variante);
    static_cast<void>(fehler); // twelve places hold every int
    return basis + endung + std::string(ziffern, ende);
}
