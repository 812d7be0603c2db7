#pragma once
// TEBDatenblattDatenArray: the free texts of the component data sheets of one project
// variant, one record per section of each component construction, in the order they came,
// and their file ".eb<variant>" beside the project. All data-sheet windows of the project
// share one store.

#include "blaetter/TDatenblattKopf.h"
#include "blaetter/TEBDatenblattDaten.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

// The key of one record: component construction number and section number.
struct TEBDatenblattSchluessel {
    int32_t Bauteil = -1;
    int32_t Bereich = -1;
};

class TEBDatenblattDatenArray {
public:
    explicit TEBDatenblattDatenArray(std::string datei);

    // Without keys nothing is read. Without the file one default record per key, in key
    // order. Else the file's records; a file that fails (not opened, a foreign header,
    // a record cut off or damaged) keeps the records read before, gains one default record,
    // tells the user and stays on disk until the next write keeps it as "<file>.defekt".
    // True when the file was missing or read whole.
    bool Lesen(std::span<const TEBDatenblattSchluessel> schluessel);
    // Writes every record; an empty store writes nothing. False, with a message and the
    // old file untouched, when the file could not be written.
    bool Schreiben();

    // The record of the key; a default record with that key is appended when there is
    // none. The reference stays valid as long as the store.
    TEBDatenblattDaten& Holen(int bauteil, int bereich);
    // Stores the record's numbers, texts and reserved values under the key (a stored
    // record keeps its sequence block).
    void Setzen(int bauteil, int bereich, const TEBDatenblattDaten& daten);

    size_t Anzahl() const { return Daten.size(); }
    const TEBDatenblattDaten& operator[](size_t i) const { return Daten[i]; }
    const std::string& Datei() const { return Name; }
    // Whether the last read found the file damaged (its next write keeps it first).
    bool Beschaedigt() const { return Defekt; }

    TDatenblattKopf Kopf{TDatenblattKopf::EBDatei};

private:
    TEBDatenblattDaten* Suchen(int bauteil, int bereich);
    std::deque<TEBDatenblattDaten> Daten; // a deque: references survive appending
    std::string Name;
    bool Defekt = false;
};
