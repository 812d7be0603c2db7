#pragma once
// upgrade::BibliotheksschrittEintragen: the table of the library upgrade's steps, by library
// kind and version code, which the ranges of older versions fill as the project steps'
// table (Schritttabelle.h); and the backup name that every library step keeps the old file
// under.
//
// A library step upgrades the file of one slot of a library object in place: it reads and
// converts every record of the old file in memory, keeps a complete copy of the old file
// under its backup name, takes the records into the library object and writes the slot's
// file once in the current format. Its result tells how that ended; on any end but
// Umgestellt no file was changed and the library holds what it held before.

#include <functional>
#include <string>
#include <variant>

class TBaustoffDatei;
class TBauteilDatei;
class TFensterDatei;
class TRahmenDatei;
class TVerglasungDatei;

namespace upgrade {

enum class Umstellausgang {
    Umgestellt,           // written in the current format, the old file kept under Endung
    DateiFehlt,           // the slot's file does not exist: nothing to upgrade, nothing written
    FremdeDatei,          // not a library file of the slot's kind in a version the step reads
    BeschaedigteDatei,    // a record (Satznummer) or the counter cut short, or stray bytes at the end
    KeineSicherung,       // no free backup name, or the copy failed: nothing written
    SpeichernGescheitert, // the new file could not be written: the old one stays as it was
    SlotAusserhalb        // the step knows no file for that slot
};

struct TUmstellergebnis {
    Umstellausgang Ausgang = Umstellausgang::SlotAusserhalb;
    std::string Endung;  // Umgestellt: the backup's extension without the dot ("BAK", "100", ...)
    long Saetze = 0;     // Umgestellt: the records of the slot's new file
    long Satznummer = 0; // BeschaedigteDatei: the record (from 1) not read whole; 0: the counter
    bool Umgestellt() const { return Ausgang == Umstellausgang::Umgestellt; }
};

// The library kinds in the order of their numbers (the variant's index is the kind).
enum TBibliotheksart : int { Baustoffe = 0, Bauteile = 1, Fenstertypen = 2, Verglasungen = 3, Rahmen = 4 };
inline constexpr int AnzahlBibliotheksarten = 5;
using TBibliothek = std::variant<TBaustoffDatei*, TBauteilDatei*, TFensterDatei*, TVerglasungDatei*, TRahmenDatei*>;

using TBibliotheksschritt = std::function<TUmstellergebnis(TBibliothek bibliothek, short datei)>;

// Enters the step of a kind for a version code (2 to 22) and returns the one it replaces
// (empty when there was none, or for a kind or code outside the table).
TBibliotheksschritt BibliotheksschrittEintragen(int art, int code, TBibliotheksschritt schritt);
// The step, or nullptr when none is entered.
const TBibliotheksschritt* Bibliotheksschritt(int art, int code);

// The extension an old library file at `pfad` is kept under: "BAK", or, when a file of
// that name exists, the first of "100", "101", ... "999" whose file does not exist (the
// folder and name stay); empty when all are taken.
std::string Sicherungsendung(const std::string& pfad);
inline constexpr int LetzteSicherungsnummer = 999;

} // namespace upgrade
