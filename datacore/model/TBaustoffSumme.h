#pragma once
// Quantity of one material summed over the envelope, for the variant's mass table;
// kept in memory only, in a list sorted by name.

class TBaustoffSumme {
public:
    char Name[35];  // material name, Windows-1252
    double Flaeche; // area [m2], -1 until summed
    double Volumen; // volume [m3], -1 until summed
    double Masse;   // mass [kg], -1 until summed

    TBaustoffSumme();
    explicit TBaustoffSumme(const char* name);
    TBaustoffSumme(const TBaustoffSumme&) = default;
    TBaustoffSumme& operator=(const TBaustoffSumme&) = default;
    ~TBaustoffSumme() = default;

    bool operator==(const TBaustoffSumme& o) const;
    bool operator<(const TBaustoffSumme& o) const;
};
