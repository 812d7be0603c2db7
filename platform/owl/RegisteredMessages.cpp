/*
 * Hands out message numbers by name, with two maps kept in step so that a name finds its number
 * and a number the name as first written.
 */
#include "owl/OwlDefs.h"

#include "win/Codepage1252.h"

#include <map>

namespace {

struct TRegister {
    std::map<std::string, UINT> Nummern; // by the name in upper case
    std::map<UINT, std::string> Namen;
};

TRegister& Register()
{
    static TRegister r;
    return r;
}

std::string Gross(const std::string& s)
{
    std::string g = s;
    for (auto& c : g) c = static_cast<char>(Cp1252ToUpper(static_cast<unsigned char>(c)));
    return g;
}

} // namespace

UINT RegisterWindowMessage(const char* name)
{
    if (!name || !*name) return 0;
    auto& r = Register();
    // Names that differ only in case share one number: "Abc" and "ABC" both look up "ABC".
    const std::string schluessel = Gross(name);
    if (const auto it = r.Nummern.find(schluessel); it != r.Nummern.end()) return it->second;
    // Entries are never removed, so their count leads to the next free number.
    const UINT nummer = WM_REGISTERED_FIRST + static_cast<UINT>(r.Nummern.size());
    if (nummer > WM_REGISTERED_LAST) return 0;
    r.Nummern[schluessel] = nummer;
    r.Namen[nummer] = name;
    return nummer;
}

std::string RegisteredMessageName(UINT message)
{
    const auto& n = Register().Namen;
    const auto it = n.find(message);
    return it == n.end() ? std::string() : it->second;
}
