#pragma once
// TAnlageTabV: the plant description of a variant for the printed sheets, twenty text slots
// (1 to 20) of at most 4999 characters. The odd slots 1, 3, ... hold the titles of the plant
// tables of the proof, the even slots 2, 4, ... those of the description pages of the plant
// assessment, one pair for each kind of plant present (heating, hot water, ventilation, in
// this order, without gaps); slot 19 is the summary page after every table, empty here.

#include <array>

class TProjekteinstellungenDaten;

class TAnlageTabV {
public:
    static constexpr int Slots = 20, Slotlaenge = 5000;

    TAnlageTabV(); // every slot empty

    // Fills the slots from the settings record that TabVDatenLesen filled.
    void Beschreibung(const TProjekteinstellungenDaten& daten);
    // Slot k (1 to 20); a slot outside the range is empty.
    const char* Text(int k) const;
    bool Leer(int k) const { return Text(k)[0] == 0; }
    // Sets slot k, cut to its length (for the tests of the callers).
    void Setzen(int k, const char* text);

private:
    std::array<std::array<char, Slotlaenge>, Slots + 1> Texte{};
};
