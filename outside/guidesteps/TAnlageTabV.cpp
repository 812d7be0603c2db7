/*
 * Packs the titles of the plant kinds present into consecutive pairs of fixed-size slots, which
 * Text then hands out as pointers into the object's own storage.
 */
#include "guidesteps/TAnlageTabV.h"

#include "balance/TProjekteinstellungenDaten.h"

#include <algorithm>
#include <cstring>

TAnlageTabV::TAnlageTabV() = default;

void TAnlageTabV::Beschreibung(const TProjekteinstellungenDaten& daten)
{
    // A zero first character is enough to empty a slot; without it, titles of an earlier call with
    // more plants would remain.
    for (auto& t : Texte) t[0] = 0;
    // Windows-1252.
    const struct
    {
        bool Da;
        const char* Tabelle;
        const char* System;
    } anlagen[] = {
        {daten.MitHA != 0, "Anlagentabelle Heizung", "Systembeschreibung Heizung"},
        {daten.MitTWW != 0, "Anlagentabelle Trinkwassererw\xE4rmung", "Systembeschreibung Trinkwassererw\xE4rmung"},
        {daten.MitLA != 0, "Anlagentabelle L\xFC" "ftung", "Systembeschreibung L\xFC" "ftung"},
    };
    // With hot water and ventilation only, they take slots 1, 2 and 3, 4.
    int k = 1;
    for (const auto& a : anlagen) {
        if (!a.Da) continue;
        Setzen(k, a.Tabelle);
        Setzen(k + 1, a.System);
        k += 2;
    }
}

const char* TAnlageTabV::Text(int k) const
{
    if (k < 1 || k > Slots) return "";
    return Texte[static_cast<size_t>(k)].data();
}

void TAnlageTabV::Setzen(int k, const char* text)
{
    if (k < 1 || k > Slots || !text) return;
    auto& t = Texte[static_cast<size_t>(k)];
    // Keeps one character for the closing zero.
    const size_t n = std::min(std::strlen(text), t.size() - 1);
    std::memcpy(t.data(), text, n);
    t[n] = 0;
}
