#pragma once
// The page fillers of the energy certificate: each writes its page's named fields (data
// source "Energieausweis", texts in Windows-1252) from the certificate record, read only.
// Marks are "x" or empty, dates "DD.MM.YYYY", composed texts are joined untrimmed. A field a
// filler leaves unwritten keeps what its template holds; every filler writes the common
// fields first.

#include "entry/TVerbrauchausweisDaten.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TBerichtVorlage;

// What the certificate form hands to its print run besides the record.
struct TAusweisFormular {
    bool IstWohngebaeude = true; // the residential page set
    // The short carrier name of consumption row 0 to 39 (Windows-1252), as the consumption
    // calculation left it; none: empty names.
    std::function<std::string(int zeile)> Traegername;
    // The form's controls into the record, before the checks (none: the record as it is).
    std::function<void()> FormularAuslesen;
    // The consumption calculation into the record's results, before page 3 (none: the results
    // as the record holds them).
    std::function<void()> VerbrauchBerechnen;
    // The record's billing periods (0 to 9) whose climate factor the factor data lack and that
    // stand at 1,00, without weather correction: page 3 names them (none: no note).
    std::function<std::vector<int>()> PeriodenOhneKlimafaktor;
};

// Where a filler writes its fields.
class TAusweisFelder {
public:
    virtual ~TAusweisFelder() = default;
    virtual void SetFieldAsString(const std::string& name, const std::string& text) = 0;
};

// The fields into a loaded template.
class TVorlagenFelder : public TAusweisFelder {
public:
    explicit TVorlagenFelder(TBerichtVorlage* vorlage) : Vorlage(vorlage) {}
    void SetFieldAsString(const std::string& name, const std::string& text) override;

private:
    TBerichtVorlage* Vorlage;
};

// The fields in the order they were written (the fillers' tests).
class TFeldprotokoll : public TAusweisFelder {
public:
    void SetFieldAsString(const std::string& name, const std::string& text) override { Felder.emplace_back(name, text); }
    std::vector<std::pair<std::string, std::string>> Felder;
    // The text written into the field; nullptr when it was not written.
    const std::string* Wert(const std::string& name) const;
};

namespace energieausweis {
inline constexpr const char* Datenquelle = "Energieausweis";
// The planning-variant warning of the page header and across the page.
inline constexpr const char* Planungsvariante = "Achtung: Planungsvariante - entspricht nicht dem Ist-Zustand des Geb\xe4udes";
// "DD.MM.YYYY".
std::string DatumText(int tag, int monat, int jahr);
// The print text of a special zone (its index, -1 none).
std::string SonderzonenText(int zone);
// A text field of the record up to its terminator (or its end).
template <size_t N>
std::string Feldtext(const char (&feld)[N])
{
    size_t n = 0;
    while (n < N && feld[n]) ++n;
    return std::string(feld, n);
}
// A variant index of the record when it names one of the 30 slots, else -1.
inline int Variantenindex(int index) { return index >= 0 && index < TVerbrauchausweisDaten::Varianten ? index : -1; }
// The consumption figures per area as the consumption calculation left them, NaN (printed
// "--", no arrow on a scale) where it computed none: without a reference area, or without a
// consumption entry (for electricity: without an electricity period). The record stores 0
// for them then, which no page may show as the building's figure.
double Verbrauchskennwert(const TVerbrauchausweisDaten& d);
double Stromkennwert(const TVerbrauchausweisDaten& d);
// Whether the reference area is large enough for a figure per area.
bool MitBezugsflaeche(const TVerbrauchausweisDaten& d);
} // namespace energieausweis

void AllgemeineFelderFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void Seite1Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void SeiteNW1Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void Seite2Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void SeiteNW2Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void Seite3Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f);
void SeiteNW3Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f);
void Seite4Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void SeiteNW4Fuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void AushangFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void AushangNWFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d);
void EmpfehlungenFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f);
void AnlageEmpfehlungenFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f);
// One page of the consumption appendix, counted from 0.
void AnlageVerbrauchFuellen(TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f, int seite);
