#pragma once
// TTabellenzeile, BTStruct, FassadeStruct, FensterStruct, EBStruct, TReferenzsummen: the
// rows of the tables that the envelope data sheet and the component overviews print, and
// the shares those rows show. A formatter fills the text of every column of one row from
// the current variant of the project, so that the sheets only lay the texts out.
//
// Numbers come from files and computations: a column never holds more than its buffer,
// whatever the value. A value at or above the formatter's threshold t is written whole and
// grouped (toolbelt's large form), a smaller one in the column's fixed format, both with the
// user's separators; a value too large for a fixed column takes the large form too; a value that is no number
// (not computed, infinite) and a share whose total is not above 0 print as " -- ", the
// text of a column without a value.

#include "core/ImageLayout.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

class TEinfachBauteil;
class TFassade;
class TGesamtProjekt;
class TPBauteil;
class TPFenster;
class TProjekt;
class TRBauteil;
class TRFenster;
class TTypNummer;

// The columns of one table row, each a zero-terminated Windows-1252 text.
class TTabellenzeile {
public:
    static constexpr size_t Breite = 131; // bytes of a column, terminator included

    explicit TTabellenzeile(int spalten) : spalten_(spalten > 0 ? static_cast<size_t>(spalten) : 0) {}

    int Anzahl() const { return static_cast<int>(spalten_.size()); }
    // The text of column i; "" outside the row.
    const char* operator[](int i) const { return Gueltig(i) ? spalten_[static_cast<size_t>(i)].data() : ""; }
    // Writes the text into column i, cut to Breite - 1 bytes; a column outside the row is left out.
    void Setzen(int i, std::string_view text)
    {
        if (Gueltig(i)) image::SetField(spalten_[static_cast<size_t>(i)].data(), Breite, text);
    }

private:
    bool Gueltig(int i) const { return i >= 0 && static_cast<size_t>(i) < spalten_.size(); }
    std::vector<std::array<char, Breite>> spalten_ = {};
};

// The caller's names of the component kinds 0 to 9, one row of 40 bytes each.
using TArtnamen = char[10][40];

// Shares of a placed component in the current variant [%]: [0] of the envelope area,
// [1] and [2] of the transmission loss of calculation column 0 and 1.
struct BTStruct {
    double Anteil[3];
};

// Shares of a facade [%]: [0] windows in the facade, [1] the facade in the envelope area,
// [2] and [3] of the transmission loss per column, [4] and [5] of the solar gains per column.
struct FassadeStruct {
    double Anteil[6];
};

// Shares of a placed window [%]: [0] of the envelope area, [1] of the window area,
// [2] and [3] of the transmission loss per column, [4] and [5] of the solar gains of the
// monthly and the simplified procedure.
struct FensterStruct {
    double Anteil[6];
};

// A section of a placed component's type: [0] its area [m2], [1] its share of the envelope
// area [%], [2] and [3] its part of the placement's transmission loss per column [W/K],
// [4] and [5] their shares of the variant's transmission loss [%].
struct EBStruct {
    double Wert[6];
};

// The placements of one type summed for its reference row.
struct TReferenzsummen {
    double Flaeche = 0.0;                 // net area of the placements [m2]
    double H_T = 0.0;                     // their transmission loss in the current column [W/K]
    std::optional<double> Flaechenanteil; // of the envelope area [%]; none when that is not above 0
    std::optional<double> Verlustanteil;  // of the variant's transmission loss [%]; none likewise
};

// The shares for the current variant of the project; a share whose total is not above 0
// is 0, and without a current variant every share is 0.
void SetBTGroessen(const TPBauteil& p, BTStruct& b, const TGesamtProjekt* projekt);
void SetFassGroessen(const TFassade& f, FassadeStruct& s, const TGesamtProjekt* projekt);
void SetFensterGroessen(const TPFenster& w, FensterStruct& s, const TGesamtProjekt* projekt);
// For a section of the placed component's type.
void SetEBGroessen(const TEinfachBauteil& bereich, const TPBauteil* p, EBStruct& eb, const TGesamtProjekt* projekt);

TReferenzsummen BauteilflaechenanteilBerechnen(const TProjekt& v, const TRBauteil& typ);
TReferenzsummen FensterflaechenanteilBerechnen(const TProjekt& v, const TRFenster& typ);

// The row formatters. Each returns false, writing nothing, without a current variant or
// when the placement it is given is not in the variant. t: the threshold of the large form.
// Envelope data sheet, 16 columns: a facade's summary row, and the row of one placed
// component or placed window of the facade.
bool FormatFassadenDaten(const TGesamtProjekt* projekt, const TFassade& fassade, TTabellenzeile& zeile, double t);
bool FormatFassadenBauteilDaten(const TGesamtProjekt* projekt, const TFassade& fassade, const TTypNummer& platzierung,
                                double t, const TArtnamen& artnamen, TTabellenzeile& zeile);
// Component overview by envelope areas, 13 columns: a placed component or placed window,
// and a facade's heading row.
bool FormatBauteilDaten(const TGesamtProjekt* projekt, const TTypNummer& platzierung, const TArtnamen& artnamen,
                        TTabellenzeile& zeile, double t);
bool FormatBauteilTabFassadenDaten(const TGesamtProjekt* projekt, const TFassade& fassade, TTabellenzeile& zeile,
                                   double t);
// Component overview by constructions, 13 columns: a component type or a window type.
bool FormatBauteilTabReferenzDaten(const TGesamtProjekt* projekt, const TRBauteil& typ, TTabellenzeile& zeile,
                                   double t);
bool FormatFensterTabReferenzDaten(const TGesamtProjekt* projekt, const TRFenster& typ, TTabellenzeile& zeile,
                                   double t);
// The component row of FormatBauteilDaten for a given placed component, without its
// columns 10 and 12 and without the hardship text.
bool FormatRBauteilDaten(const TGesamtProjekt* projekt, const TPBauteil& p, const TArtnamen& artnamen,
                         TTabellenzeile& zeile, double t);
