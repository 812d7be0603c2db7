#pragma once
// A component type: a build-up of the envelope (external wall, roof, cellar ceiling, ...)
// made of one or more sections side by side, with the climate of its moisture proof, the
// temperature set of its profile, the placements that use it, its comment lines, the
// retrofit measures chosen for it and the results of its U-value and requirement checks.
// Variants and the component library store it as the record below (TRBauteil.cpp); the
// mean U-value and the requirement checks live in TRBauteilEnEV.cpp.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBauteilSchluessel.h"
#include "records/TKlima.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"
#include "records/TEinfachBauteil.h"
#include "records/TTemperatur.h"
#include "records/TNachweisstatus.h"

#include <cstdint>
#include <cstdio>

// Kinds of component types (`Bauteilart`); kind 10 marks windows in placement entries.
enum TBauteilart : int16_t {
    BauteilartAussenwand = 0,
    BauteilartAbseitenwand = 1,
    BauteilartSteildach = 2,
    BauteilartFlachdach = 3,
    BauteilartDecke = 4,
    BauteilartErdberuehrt = 5,
    BauteilartTrennwand = 6,
    BauteilartGebaeudetrennwand = 7,
    BauteilartAussentuer = 8,
    BauteilartSonstige = 9
};

// Sub-kinds of a ceiling (`Deckenart`, kind 4).
enum TDeckenart : int16_t {
    DeckeNachObenAussenluft = 0,
    DeckeNachUntenAussenluft = 1,
    DeckeUnterDachraum = 2,
    DeckeNachObenUnbeheizt = 3,
    DeckeNachUntenUnbeheizt = 4
};

// Sub-kinds of a ground-contact component (`Erdart`, kind 5).
enum TErdart : int16_t { ErdartBodenplatte = 0, ErdartAufgestaendert = 1, ErdartKellerwand = 2, ErdartKellerdecke = 3 };

using TBereichListe = TISListImp<TEinfachBauteil>;

class TRBauteil {
public:
    static constexpr int AnzahlAenderungen = 27; // retrofit measures, and entries of the change filter

    TBauteilSchluessel Schluessel;
    char Name[30];
    int16_t Nummer;                  // number in its variant; -1 outside a variant
    TTypNummerListe PBauteilListe;   // placements of this type, sorted
    int16_t RollladenkastenNachweis; // TNachweisstatus of the sections' roller-shutter-box checks
    int16_t ZusatzNachweis;          // TNachweisstatus of the sections' further check
    int16_t Zusatzwert1;             // kept, copied and stored
    int16_t BereicheErfuellt;        // 0 when a section failed either check above
    int16_t AnforderungAenderung;    // TNachweisstatus of the maximum U-value for changed components
    int16_t MindestwaermeschutzNachweis; // TNachweisstatus of the minimum thermal resistance
    int16_t RminJeBereich;           // 1: the minimum resistance is checked on every section too
    int16_t FeuchteschutzErfuellt;   // 1 when every section passed its moisture proof
    uint8_t BereichMarkiert;         // 1 when a section has its editor switch set
    int16_t AnforderungAlsErfuellt;  // non-zero: the changed-component requirement counts as met
    int16_t Bauteilart;              // TBauteilart
    int16_t Verlustkategorie;        // loss group of the energy balance: 0, 2, 3, 4 or 5
    uint8_t Hinterlueftet;           // outer face rear-ventilated
    uint8_t DunkleOberflaeche;       // dark outer surface: absorption 0.8 instead of 0.5
    int16_t Deckenart;               // TDeckenart, for kind 4
    int16_t Zusatzwert2;             // kept, copied and stored
    int16_t Erdart;                  // TErdart, for kind 5
    int16_t Zusatzwert3;             // kept, copied and stored
    double Rsi;                      // inner surface resistance [m2 K/W]
    double Rse;                      // outer surface resistance [m2 K/W]
    TKlima Klima;                    // climate of the moisture proof
    TTemperatur Temperaturen;        // temperature set of the profile
    double gTWDBauteil;              // transparent-insulation g taken from the sections; -1 none [-]
    uint8_t MindestwaermeschutzPruefen; // the minimum thermal resistance is checked
    TTextListe Kommentare;           // comment lines
    TBereichListe Bereiche;          // sections, by section number
    uint8_t Aenderungen[AnzahlAenderungen]; // retrofit measures marked for this type (0/1)
    double RUntererGrenzwert;        // lower limit R'' of the total thermal resistance [m2 K/W]
    double RObererGrenzwert;         // upper limit R' of the total thermal resistance [m2 K/W]
    double Fehlerabschaetzung;       // estimated relative error of the mean [%]
    double k_Wert;                   // mean U-value with corrections [W/(m2 K)]
    double UMax;                     // maximum U-value for a changed component; -1 none [W/(m2 K)]
    double RMin;                     // minimum thermal resistance; -1 none [m2 K/W]
    int16_t RMinBereichVerletzt;     // 1 an infill section below 1.75, 2 a section below the limit
    uint8_t RollladenkastenPruefen;  // roller-shutter-box check also at low inside temperatures
    uint8_t LeichtbauPruefen;        // light-component rule also at low inside temperatures
    double F_xStandard;              // temperature-correction factor of the kind [-]
    double Dicke;                    // largest section thickness [mm]
    double Flaechenmasse;            // area-weighted mass per area [kg/m2]
    int16_t LeichtbauRegel;          // the light-component rule applies to the kind
    int16_t Umkehrdach;              // inverted roof: the sections' surcharge counts
    uint8_t BodenplatteOhneRMin;     // ground slab without minimum resistance
    uint8_t GebaeudetrennwandRMin;   // party wall is checked for minimum resistance
    int16_t Zusatzwert4;             // kept, copied and stored
    double Zusatzwert5;              // kept, copied and stored
    int16_t Zusatzwert6;             // kept, copied and stored
    int16_t TauwasserInVerdunstungBeruecksichtigen; // passed to every section's moisture proof
    uint8_t Rahmenbauart;            // frame construction: mean minimum 1.0, infill sections 1.75
    uint8_t Wohnungstrennung;        // partition between dwellings: minimum 0.07 instead of 0.25
    double R_Wert;                   // 1/U - Rsi - Rse of the uncorrected mean [m2 K/W]
    uint8_t Reserve515;              // stored, not copied
    int16_t Reserve516;              // stored, not copied
    double Reserve518;               // stored, not copied
    double Zusatzwert7;              // kept, copied and stored
    uint8_t Reserve534[64];          // stored, not copied

    TRBauteil();
    TRBauteil(const TRBauteil& o);
    TRBauteil& operator=(const TRBauteil& o);
    ~TRBauteil() = default;

    // Within a variant (Nummer set) by number, otherwise by key.
    bool operator==(const TRBauteil& o) const;
    // Numbered types (a variant's) by kind and number, before the records of a library
    // (Nummer -1) by key: a strict weak order whichever of two records is asked.
    bool operator<(const TRBauteil& o) const;

    // One type at the file position: the three counts, the image, the sections, the
    // comment lines and the placements. Gelesen, Ende (nothing begins here) or
    // Abgeschnitten (in the counts, the image, a section, a line or a placement).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // Appends a section numbered as the count before it and computes its U-value;
    // rollladen switches its roller-shutter-box check on.
    void FlaechenanteilNeu(bool rollladen);
    // Deletes section n and renumbers the ones behind it; n out of range changes nothing.
    void FlaechenanteilLoeschen(int n);
    // The section with this number, or nullptr.
    TEinfachBauteil* Bereich(int n) const;
    int AnzahlBereiche() const { return static_cast<int>(Bereiche.GetItemsInContainer()); }
    // Position in PBauteilListe of the first entry numbered n, -1 when none.
    int GetIndexPBauteil(int n) const;
    // Clears the filter and sets the entries of the measures marked for this type.
    void FilterAenderungBauteile(bool filter[AnzahlAenderungen]) const;
    // The standard outer surface resistance of the kind [m2 K/W]; the caller stores it.
    double StandardRseSetzen() const;

    // --- mean U-value and requirement checks (TRBauteilEnEV.cpp) ---
    // Full recomputation: section U-values, mean U-value, requirement values and check
    // states. nachweis: the variant's proof kind; verfahren: its procedure (1 the
    // component procedure); normaleInnentemperatur: normal (true) or low inside temperatures.
    void EnEV(int nachweis, int verfahren, bool normaleInnentemperatur);
    // Upper and lower limit, mean, error estimate, R_Wert and the corrected k_Wert.
    void Mittlerer_k_wertBerechnen();
    // Upper limit R', Dicke and Flaechenmasse.
    void ObererGrenzwertRBerechnen();
    // Lower limit R''; false when it cannot be formed (a direct U-value, a waterproofing
    // cut in a single section), then the caller takes the upper limit.
    bool UntererGrenzwertRBerechnen();
    // Moisture proof of every section (with alles non-zero the layer temperatures, the
    // profile and the Glaser proof first); FeuchteschutzErfuellt from the sections.
    void FeuchteBerechnen(int alles);
    // A section's U-value is changed by a correction term.
    bool IstUWertKorrigiert() const;
    // Boundary positions closer than 0.0001 mm count as one [mm].
    static bool PositionGleich(const double& a, const double& b);
    // --- end of the mean U-value and requirement checks ---

    static const image::Layout<TRBauteil, 598>& ImageLayout();

private:
    void WerteKopieren(const TRBauteil& o);
};

using TRBauteilListe = TISListImp<TRBauteil>;

// List predicate: the type's Nummer equals the i16 the key points to.
bool RBTListCondFunc1(const TRBauteil& bauteil, void* key);
// List iterator: lowers the section's Nummer by one when it is above the int the key points to.
void EBListIterFunc1(TEinfachBauteil& bereich, void* key);
