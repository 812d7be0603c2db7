/*
 * Keeps one process-wide grid of step functions, filled and read under the same range check, and
 * separately picks a free extension for a backup. Lookup returns a pointer into the grid itself,
 * so entering another step in that cell changes what the pointer leads to.
 */
#include "upgrader/common/Bibliotheksschritte.h"

#include <array>
#include <filesystem>
#include <utility>

namespace upgrade {

namespace {

constexpr int ErsterCode = 2, LetzterCode = 22;

// Built on the first call, so steps can be entered even while other static objects are still being
// initialised.
std::array<std::array<TBibliotheksschritt, LetzterCode + 1>, AnzahlBibliotheksarten>& Tabelle()
{
    static std::array<std::array<TBibliotheksschritt, LetzterCode + 1>, AnzahlBibliotheksarten> tabelle;
    return tabelle;
}

bool ImBereich(int art, int code)
{
    return art >= 0 && art < AnzahlBibliotheksarten && code >= ErsterCode && code <= LetzterCode;
}

} // namespace

TBibliotheksschritt BibliotheksschrittEintragen(int art, int code, TBibliotheksschritt schritt)
{
    if (!ImBereich(art, code)) return {};
    return std::exchange(Tabelle()[static_cast<size_t>(art)][static_cast<size_t>(code)], std::move(schritt));
}

const TBibliotheksschritt* Bibliotheksschritt(int art, int code)
{
    if (!ImBereich(art, code)) return nullptr;
    const TBibliotheksschritt& s = Tabelle()[static_cast<size_t>(art)][static_cast<size_t>(code)];
    return s ? &s : nullptr;
}

std::string Sicherungsendung(const std::string& pfad)
{
    namespace fs = std::filesystem;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    const auto frei = [&](const std::string& endung) {
        std::error_code e;
        return !fs::exists(fs::symlink_status(fs::path(pfad).replace_extension(endung), e));
    };
    if (frei("BAK")) return "BAK";
    for (int n = 100; n <= LetzteSicherungsnummer; ++n)
        if (frei(std::to_string(n))) return std::to_string(n);
    return {};
}

} // namespace upgrade
