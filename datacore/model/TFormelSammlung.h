#pragma once
// TFormelSammlung, TFormel: the user's collection of area and volume formulas for reuse in
// the formula editor, kept in "formel.dat" of the data folder under a read lock while it is
// loaded.

#include "core/Container.h"
#include "records/TDateiKopf.h"
#include "model/TDateiSperre.h"

#include <string>

class TFormel {
public:
    std::string Name;      // name of the formula, its key (Windows-1252)
    std::string Formel;    // formula text, lines separated by CR LF
    std::string Variablen; // variable definitions as typed
    char Winkeleinheit = '0'; // '1' degrees, '0' radians

    // Names compare as text, case-sensitively, character by character.
    bool operator==(const TFormel& o) const { return Name == o.Name; }
    bool operator<(const TFormel& o) const { return Name < o.Name; }
};

class TFormelSammlung {
public:
    // folder ends with a path separator.
    explicit TFormelSammlung(const char* folder);
    TFormelSammlung(const TFormelSammlung&) = delete;
    TFormelSammlung& operator=(const TFormelSammlung&) = delete;

    // Oeffnen's results: those of the header check, and one for a file that cannot be opened.
    enum class Ergebnis {
        Gelesen = 1,        // the whole file read
        Fremd = 0,          // not a formula file, or a damaged formula
        AndereVersion = -1, // a version outside the accepted set
        NichtOffen = -2     // the file cannot be opened (none exists yet, ...)
    };
    static constexpr Ergebnis Gelesen = Ergebnis::Gelesen;
    static constexpr Ergebnis Fremd = Ergebnis::Fremd;
    static constexpr Ergebnis AndereVersion = Ergebnis::AndereVersion;
    static constexpr Ergebnis NichtOffen = Ergebnis::NichtOffen;

    // Loads the file into the list (which is not emptied first); after a damaged formula
    // the formulas before it stay.
    [[nodiscard]] Ergebnis Oeffnen();
    // DateiGeschrieben, or DateiNichtGeschrieben: also while another copy of the program
    // holds its read lock. A failed save leaves the old file as it was.
    [[nodiscard]] TSpeicherergebnis Speichern();

    TISListImp<TFormel>& Liste() { return liste_; }
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
    TISListImp<TFormel> liste_;
    TDateiSperre sperre_;
};
