/*
 * Carries a project record through the remaining versions, one conversion at a time, until the
 * caller's project is filled. Each AbVersion function makes one step and hands the new record to
 * the next, so a file of code 19 passes through Version23, 24, 25 and 26 before it reaches `neu`.
 * Only the last step writes to `neu`; a failure before it leaves `neu` as it was.
 */
#include "upgrader/en16-en19/Kette16.h"

#include "upgrader/en16-en19/TConvert_InENVX4.h"
#include "upgrader/en16-en19/TConvert_InENVX41.h"
#include "upgrader/en16-en19/TConvert_InENVX42.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"

#include <memory>
#include <string>

namespace upgrade {

namespace {

// The folder of the destination, with its separator: the default file names of every
// intermediate record (the steps overwrite them with the destination name).
std::string Ordner(const char* ziel)
{
    // A null name counts as empty and gives an empty folder.
    const std::string z = ziel ? ziel : "";
    // Both separators count: "C:\a/b.x" gives "C:\a/", and "b.x" gives an empty string.
    const size_t trenner = z.find_last_of("/\\");
    return trenner == std::string::npos ? std::string() : z.substr(0, trenner + 1);
}

// One step into a new record of the next version, then the rest of the chain on it.
template <class S, class Z, class Q, class Weiter>
Ergebnis EinSchritt(const Q& alt, const char* quelle, const char* ziel, Weiter weiter)
{
    S s(quelle, ziel);
    // Checked before the target record is created, so names that do not fit end the chain with
    // nothing converted.
    if (!s.NamenGueltig()) return Unlesbar;
    auto z = std::make_unique<Z>(Ordner(ziel).c_str());
    s.ConvertGesamtProjekt(z.get(), &alt);
    // `z` lives until the rest of the chain returns, because `weiter` gets a reference; the
    // intermediate records therefore exist side by side on the heap.
    return weiter(*z);
}

template <class G> Ergebnis Lesen(TGesamtProjekt& neu, const char* quelle, const char* ziel,
                                  Ergebnis (*ab)(TGesamtProjekt&, const G&, const char*, const char*))
{
    if (!quelle || !ziel) return Unlesbar;
    auto alt = std::make_unique<G>(Ordner(quelle).c_str());
    const Ergebnis status = alt->Oeffnen(quelle);
    // A file that was not read in full ends here with the reader's own status, before any step
    // runs.
    if (status != Gelesen) return status;
    return ab(neu, *alt, quelle, ziel);
}

} // namespace

Ergebnis AbVersion19(TGesamtProjekt& neu, const TGesamtProjektVersion26& alt, const char* quelle, const char* ziel)
{
    // Does not use EinSchritt, which would create a target of its own; this step fills the
    // caller's project and ends the chain.
    TConvert_InENVX5 s(quelle, ziel);
    if (!s.NamenGueltig()) return Unlesbar;
    s.ConvertGesamtProjekt(&neu, &alt);
    return Gelesen;
}

Ergebnis AbVersion18(TGesamtProjekt& neu, const TGesamtProjektVersion25& alt, const char* quelle, const char* ziel)
{
    return EinSchritt<TConvert_InENVX42, TGesamtProjektVersion26>(
        alt, quelle, ziel, [&](const TGesamtProjektVersion26& z) { return AbVersion19(neu, z, quelle, ziel); });
}

Ergebnis AbVersion17(TGesamtProjekt& neu, const TGesamtProjektVersion24& alt, const char* quelle, const char* ziel)
{
    return EinSchritt<TConvert_InENVX41, TGesamtProjektVersion25>(
        alt, quelle, ziel, [&](const TGesamtProjektVersion25& z) { return AbVersion18(neu, z, quelle, ziel); });
}

Ergebnis AbVersion16(TGesamtProjekt& neu, const TGesamtProjektVersion23& alt, const char* quelle, const char* ziel)
{
    return EinSchritt<TConvert_InENVX4, TGesamtProjektVersion24>(
        alt, quelle, ziel, [&](const TGesamtProjektVersion24& z) { return AbVersion17(neu, z, quelle, ziel); });
}

Ergebnis DateiAbVersion16(TGesamtProjekt& neu, int versionscode, const char* quelle, const char* ziel)
{
    switch (versionscode) {
    case 16 + 3: return Lesen<TGesamtProjektVersion23>(neu, quelle, ziel, AbVersion16);
    case 17 + 3: return Lesen<TGesamtProjektVersion24>(neu, quelle, ziel, AbVersion17);
    case 18 + 3: return Lesen<TGesamtProjektVersion25>(neu, quelle, ziel, AbVersion18);
    // Other codes come back without the file being opened.
    default: return AeltereVersion(versionscode);
    }
}

} // namespace upgrade
