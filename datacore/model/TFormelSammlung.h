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

    // Oeffnen's results.
    static constexpr int Gelesen = TDateiKopf::Angenommen;     // the whole file read
    static constexpr int Fremd = TDateiKopf::Fremd;            // not a formula file, or a damaged formula
    static constexpr int AndereVersion = TDateiKopf::AndereVersion; // a version outside the accepted set
    static constexpr int NichtOffen = -2;                      // the file cannot be opened (none exists yet, ...)

    // Loads the file into the list (which is not emptied first); after a damaged formula
    // the formulas before it stay.
    [[nodiscard]] int Oeffnen();
    // DateiGeschrieben, or DateiNichtGeschrieben: also while another copy of the program
    // holds its read lock. A failed save leaves the old file as it was.
    [[nodiscard]] int Speichern();

    TISListImp<TFormel>& Liste() { return liste_; }
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
    TISListImp<TFormel> liste_;
    TDateiSperre sperre_;
};
