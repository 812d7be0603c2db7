#pragma once
// The launcher's address book "qvr_adressverwaltung.dat": the header with file type 21, a
// signed 16-bit count and the addresses, 1,050 bytes each. Fields 0 to 13 are the texts the
// address manager shows; fields 14 to 20 are reserved and carried byte for byte.

#include "core/ImageLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* AdressdateiName = "qvr_adressverwaltung.dat";

class TAdresse
{
public:
    static constexpr int Textfelder = 14;
    static constexpr int Felder = 21;
    static constexpr int Breite = 50;  // [bytes] of each field
    static constexpr int Zeichen = 49; // the most characters of a text
    char Feld[Textfelder][Breite];     // 0 the entry's name, 1 to 13 the address
    uint8_t Reserviert[Felder - Textfelder][Breite];
    TAdresse();
    static const image::Layout<TAdresse, 1050>& ImageLayout();
    // A text field 0 to 13, cut to 49 characters.
    void Setzen(int feld, const std::string& text);
};

// The address list: owns its records, in the order of the manager's list.
class TAdressverwaltung
{
public:
    std::vector<std::unique_ptr<TAdresse>> Eintraege;
    int GetItemsInContainer() const { return static_cast<int>(Eintraege.size()); }
    void Add(std::unique_ptr<TAdresse> a) { Eintraege.push_back(std::move(a)); }
    void Flush() { Eintraege.clear(); }
};

// What ReadAdressen answers.
enum TAdressenLesen : int {
    AdressenGelesen = 0,     // the records appended (none when the file does not exist)
    AdressenNichtGelesen = 1 // not openable, held by another program, foreign header, or a
                             // count that does not describe the file exactly
};

// Appends the file's records to the list (path Windows-1252). A file that another launcher
// holds, one with a foreign or unknown header, a negative count, or a file that does not end
// right behind the records its count gives (fewer, a cut-off one, or stray bytes behind the
// last) gives 1, and the list stays as it was.
int ReadAdressen(TAdressverwaltung& adressen, const std::string& pfad);

// Writes header (type 21, "5.00"), count and records in list order through the atomic save,
// creating the file's folder (one level) when it is missing. An existing file that is no
// whole book is first copied to the first free "<file>.defekt", "<file>.defekt1", ... False
// when nothing could be written (an existing file then stays as it was: also when its copy
// could not be made) or the list holds more than 32,767 records.
bool WriteAdressen(const TAdressverwaltung& adressen, const std::string& pfad);

// The address file held against other launchers: opened for reading with an exclusive
// advisory lock. -1 when it exists and cannot be held; 0 when it does not exist; else the handle.
int AdressdateiHalten(const std::string& pfad);
void AdressdateiFreigeben(int& handle);
