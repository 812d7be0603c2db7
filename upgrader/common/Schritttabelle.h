#pragma once
// upgrade::SchrittEintragen, upgrade::Kette: the table of the project upgrade's version
// steps and the chain over it. Step k carries a whole project of the file version of code
// k + 1 into that of code k + 2 (step 1 "6.00" to "7.00", ..., step 21 "EN_19.00" into the
// current model); a file of code c starts at step c - 1 and runs every later step. Each
// range of older versions enters its own steps when the library is loaded (see
// Schrittformen.h), so a range added later fills its numbers without any change here.
//
// The whole project between two steps travels as a std::any holding a std::shared_ptr to
// the object of the version reached; a step that finds another type refuses to run.

#include "upgrader/common/Upgrade.h"

#include <any>
#include <functional>

class TGesamtProjekt;

namespace upgrade {

inline constexpr int AnzahlSchritte = 21;
inline constexpr int ErsterAltcode = 2;   // "6.00"
inline constexpr int LetzterAltcode = 22; // "EN_19.00"

// What every step of one upgrade run is given. Texts in the program's own encoding.
struct TSchrittAufruf
{
    const char* Quelle = nullptr;        // the old project file
    const char* Ziel = nullptr;          // the name the upgraded project is saved under
    const char* Programmpfad = nullptr;  // the program folder
    const char* Datenbankpfad = nullptr; // the library folder (the energy carriers of old files)
    TGesamtProjekt* Aktuell = nullptr;   // the target of the last step: freshly constructed, no variants
};

using TStand = std::any;

struct TSchritt
{
    // The first step of a chain: reads the file at Quelle with the class of the step's
    // source version; on Gelesen `nach` holds the object it filled. Any other status (the
    // reader's) leaves `nach` empty.
    std::function<Ergebnis(const TSchrittAufruf&, TStand& nach)> Datei;
    // Every later step: from the object the step before filled.
    std::function<Ergebnis(const TSchrittAufruf&, const TStand& von, TStand& nach)> Speicher;

    explicit operator bool() const { return Datei && Speicher; }
};

// Enters step `nummer` (1 to AnzahlSchritte) and returns the step it replaces (empty when
// there was none; a number outside the table enters nothing).
TSchritt SchrittEintragen(int nummer, TSchritt schritt);
// The step entered under the number, or nullptr.
const TSchritt* Schritt(int nummer);
// Whether every step that a file of that code runs is entered.
[[nodiscard]] bool KetteVorhanden(int code);

// Runs the chain of a file of version code `code` into `aufruf.Aktuell`. Gelesen when
// Aktuell holds the upgraded project; otherwise the status of the first step that did not
// run through (Unlesbar, Abgeschnitten, the code of a version older than the file claimed)
// or, when a step of the chain is not entered, the code itself. The last step alone
// writes into Aktuell, so on any status but Gelesen Aktuell is as it was.
[[nodiscard]] Ergebnis Kette(int code, const TSchrittAufruf& aufruf);

} // namespace upgrade
