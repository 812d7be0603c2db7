#pragma once
// upgrade::Schrittformen, upgrade::LetzterSchritt, upgrade::TSchrittEintrag: the table
// entry of a step class that has the two forms of ConvertGesamtProjekt (path form with the
// status of the read, memory form), and the object a range defines at namespace scope to
// enter it when the library is loaded:
//
//     const upgrade::TSchrittEintrag schritt13(13, upgrade::Schrittformen<TConvert_InENVX21,
//         TGesamtProjektVersion18, TGesamtProjektVersion19>());

#include "upgrader/common/Schritttabelle.h"

#include "model/TGesamtProjekt.h"

#include <memory>
#include <string>

namespace upgrade {

// The folder of a path with its separator: the default file names of the objects between
// steps (every step overwrites them with the destination name).
inline std::string Schrittordner(const char* pfad)
{
    const std::string p = pfad ? pfad : "";
    const size_t trenner = p.find_last_of("/\\");
    return trenner == std::string::npos ? std::string() : p.substr(0, trenner + 1);
}

// S: the step class (constructed with source and destination); Q: the whole-project class
// of its source version; Z: that of its target version.
template <class S, class Q, class Z> TSchritt Schrittformen()
{
    TSchritt s;
    s.Datei = [](const TSchrittAufruf& a, TStand& nach) -> Ergebnis {
        S schritt(a.Quelle, a.Ziel);
        if (!schritt.NamenGueltig()) return Unlesbar;
        auto z = std::make_shared<Z>(Schrittordner(a.Ziel).c_str());
        const Ergebnis status = schritt.ConvertGesamtProjekt(z.get(), a.Quelle);
        if (status == Gelesen) nach = z;
        return status;
    };
    s.Speicher = [](const TSchrittAufruf& a, const TStand& von, TStand& nach) -> Ergebnis {
        const auto* q = std::any_cast<std::shared_ptr<Q>>(&von);
        if (!q || !*q) return Unlesbar;
        S schritt(a.Quelle, a.Ziel);
        if (!schritt.NamenGueltig()) return Unlesbar;
        auto z = std::make_shared<Z>(Schrittordner(a.Ziel).c_str());
        schritt.ConvertGesamtProjekt(z.get(), q->get());
        nach = z;
        return Gelesen;
    };
    return s;
}

// The last step, into the caller's current whole project (TSchrittAufruf::Aktuell).
template <class S, class Q> TSchritt LetzterSchritt()
{
    TSchritt s;
    s.Datei = [](const TSchrittAufruf& a, TStand&) -> Ergebnis {
        if (!a.Aktuell) return Unlesbar;
        S schritt(a.Quelle, a.Ziel);
        if (!schritt.NamenGueltig()) return Unlesbar;
        return schritt.ConvertGesamtProjekt(a.Aktuell, a.Quelle);
    };
    s.Speicher = [](const TSchrittAufruf& a, const TStand& von, TStand&) -> Ergebnis {
        const auto* q = std::any_cast<std::shared_ptr<Q>>(&von);
        if (!a.Aktuell || !q || !*q) return Unlesbar;
        S schritt(a.Quelle, a.Ziel);
        if (!schritt.NamenGueltig()) return Unlesbar;
        schritt.ConvertGesamtProjekt(a.Aktuell, q->get());
        return Gelesen;
    };
    return s;
}

struct TSchrittEintrag
{
    TSchrittEintrag(int nummer, TSchritt schritt) { static_cast<void>(SchrittEintragen(nummer, std::move(schritt))); }
};

} // namespace upgrade
