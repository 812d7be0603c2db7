#pragma once
// TAnlageTabV: the plain-language description of a plant of the table and detailed
// procedures (1 to 3), in twenty parts for the plant assessment's pages: part 0 names the
// procedure, part 1 describes the first area of each kind (generators, hand-over,
// distribution, storage), and each further area of a divided kind has a pair of parts of
// its own (its heading, then its description), from part 2 on in the order heating, hot
// water, ventilation. Parts that describe nothing are empty. Texts are Windows-1252.

#include <string>
#include <vector>

struct TProjekteinstellungenDaten;

class TAnlageTabV {
public:
    static constexpr int AnzahlTeile = 20;

    // The twenty parts of the plant the record holds; only its plant part is read.
    std::vector<std::string> Beschreibung(const TProjekteinstellungenDaten& daten) const;

    // The parts kept for the page lists, which ask part by part whether it has text.
    void Fuellen(const TProjekteinstellungenDaten& daten) { Teile = Beschreibung(daten); }
    // Part k (0 to 19); a part outside the range is empty.
    const std::string& Text(int k) const;
    bool Leer(int k) const { return Text(k).empty(); }
    void Setzen(int k, const std::string& text);

private:
    std::vector<std::string> Teile = std::vector<std::string>(AnzahlTeile);
};
