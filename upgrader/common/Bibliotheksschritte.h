#pragma once
// upgrade::BibliotheksschrittEintragen: the table of the library upgrade's steps, by library
// kind and version code, which the ranges of older versions fill as the project steps'
// table (Schritttabelle.h); and the backup name that every library step keeps the old file
// under.
//
// A library step upgrades the file of one slot of a library object in place: it moves the
// old file to its backup name, reads its records into the library object and writes the
// slot's file in the current format. It returns true when the file was upgraded and leaves
// the backup's extension in `endung`; on false the old file is back under its own name (or
// was never moved) and the slot holds what could be read.

#include <functional>
#include <string>
#include <variant>

class TBaustoffDatei;
class TBauteilDatei;
class TFensterDatei;
class TRahmenDatei;
class TVerglasungDatei;

namespace upgrade {

// The library kinds in the order of their numbers (the variant's index is the kind).
enum TBibliotheksart : int { Baustoffe = 0, Bauteile = 1, Fenstertypen = 2, Verglasungen = 3, Rahmen = 4 };
inline constexpr int AnzahlBibliotheksarten = 5;
using TBibliothek = std::variant<TBaustoffDatei*, TBauteilDatei*, TFensterDatei*, TVerglasungDatei*, TRahmenDatei*>;

using TBibliotheksschritt = std::function<bool(TBibliothek bibliothek, short datei, std::string& endung)>;

// Enters the step of a kind for a version code (2 to 22) and returns the one it replaces
// (empty when there was none, or for a kind or code outside the table).
TBibliotheksschritt BibliotheksschrittEintragen(int art, int code, TBibliotheksschritt schritt);
// The step, or nullptr when none is entered.
const TBibliotheksschritt* Bibliotheksschritt(int art, int code);

// The extension an old library file at `pfad` is kept under: "BAK", or, when a file of
// that name exists, the first of "100", "101", ... whose file does not exist (the folder
// and name stay).
std::string Sicherungsendung(const std::string& pfad);

} // namespace upgrade
