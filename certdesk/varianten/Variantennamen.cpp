/*
 * Finds out whether a name is taken and, if so, derives a free one. EindeutigerVariantenname first
 * cuts the name and looks for a number in brackets at its end, then raises the counter and asks
 * VariantennameVorhanden again until no other row has the result. Both only read the list, so the
 * caller stores the name.
 */
#include "certdesk/varianten/Variantennamen.h"

#include "core/Zahltext.h"

#include <algorithm>
#include <cmath>

bool VariantennameVorhanden(const std::vector<std::string>& namen, const std::string& name, int zeile)
{
    // Row zeile is skipped, so a variant does not collide with itself. An index outside the list,
    // such as that of a variant about to be added, skips nothing.
    for (size_t k = 0; k < namen.size(); ++k)
        if (static_cast<int>(k) != zeile && namen[k] == name) return true;
    return false;
}

std::string EindeutigerVariantenname(const std::vector<std::string>& namen, const std::string& name, int zeile)
{
    std::string w = name.substr(0, VariantennameLaenge);
    const size_t laenge = w.size();
    long long zaehler = 0;
    long long klammer = -1; // where the counter's bracket opens
    if (laenge >= 1 && w.back() == ')') {
        // The search starts before the closing bracket, so the last opening one counts: "Haus (3)"
        // gives position 5 and the number 3.
        const size_t p = laenge >= 2 ? w.find_last_of('(', laenge - 2) : std::string::npos;
        if (p != std::string::npos) {
            klammer = static_cast<long long>(p);
            const double z = zahltext::FuehrendeZahl(w.substr(p + 1, laenge - 2 - p));
            // A counter far beyond the variants' number counts as none.
            zaehler = std::isfinite(z) && std::fabs(z) < 1e9 ? static_cast<long long>(std::trunc(z)) : 0;
        }
    }
    // At most 30 variants: the loop ends long before the counter could run away.
    while (VariantennameVorhanden(namen, w, zeile)) {
        if (zaehler <= 0) {
            // 26 characters and "(1)" make exactly the 29 allowed.
            const long long k = std::min<long long>(26, static_cast<long long>(laenge));
            w = w.substr(0, static_cast<size_t>(k)) + "(1)";
            klammer = k;
            zaehler = 1;
        } else {
            long long k = std::min<long long>(26, klammer);
            ++zaehler;
            // Two digits need one character more, yet three are given up: "Haus(9)" has its
            // bracket at 4, so one letter stays and "H(10)" results.
            if (zaehler >= 10) k -= 3;
            const std::string ziffern = std::to_string(zaehler);
            w = (k > 0 ? w.substr(0, static_cast<size_t>(k)) : std::string()) + "(" + ziffern + ")";
        }
    }
    return w;
}
