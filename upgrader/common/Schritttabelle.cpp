#include "upgrader/common/Schritttabelle.h"

#include <array>
#include <utility>

namespace upgrade {

namespace {

// Made on first use, so that the entries of every range may come in any order while the
// library is loaded.
std::array<TSchritt, AnzahlSchritte + 1>& Tabelle()
{
    static std::array<TSchritt, AnzahlSchritte + 1> tabelle;
    return tabelle;
}

} // namespace

TSchritt SchrittEintragen(int nummer, TSchritt schritt)
{
    if (nummer < 1 || nummer > AnzahlSchritte) return {};
    return std::exchange(Tabelle()[static_cast<size_t>(nummer)], std::move(schritt));
}

const TSchritt* Schritt(int nummer)
{
    if (nummer < 1 || nummer > AnzahlSchritte) return nullptr;
    const TSchritt& s = Tabelle()[static_cast<size_t>(nummer)];
    return s ? &s : nullptr;
}

bool KetteVorhanden(int code)
{
    if (code < ErsterAltcode || code > LetzterAltcode) return false;
    for (int k = code - 1; k <= AnzahlSchritte; ++k)
        if (!Schritt(k)) return false;
    return true;
}

Ergebnis Kette(int code, const TSchrittAufruf& aufruf)
{
    if (code < ErsterAltcode || code > LetzterAltcode || !aufruf.Aktuell || !aufruf.Quelle || !aufruf.Ziel)
        return Unlesbar;
    if (!KetteVorhanden(code)) return AeltereVersion(code);
    // Every object between the steps lives until the chain ends.
    TStand stand;
    for (int k = code - 1; k <= AnzahlSchritte; ++k) {
        const TSchritt& s = *Schritt(k);
        TStand nach;
        const Ergebnis status = k == code - 1 ? s.Datei(aufruf, nach) : s.Speicher(aufruf, stand, nach);
        if (status != Gelesen) return status;
        stand = std::move(nach);
    }
    return Gelesen;
}

} // namespace upgrade
