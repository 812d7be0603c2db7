#pragma once
// A placed component: one named area of a component type on a facade, possibly hosted in
// another placement and hosting placements itself, with its dimension entries, gross and
// net area, temperature-correction factors and the loss and gain figures that the facade
// and the energy balance write into it. The variant owns the type, the host and the
// hosted placements; the placement points to its type and names it by number.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TDimVolumen.h"
#include "model/TTypNummer.h"

#include <cstdint>
#include <cstdio>

class TRBauteil;
using TRBauteilListe = TISListImp<TRBauteil>;
using TDimListe = TISListImp<TDimVolumen>;

class TPBauteil {
public:
    int16_t Nummer;           // number in its variant
    char Name[30];
    char Kurztext[11];
    TRBauteil* RBauteil;      // its component type, not owned; nullptr until linked
    int16_t RBauteilNummer;   // Nummer of its component type
    int16_t FassadeNummer;    // position of its facade in the variant's facade list
    int16_t TraegerArt;       // kind of its host (10 a placed window); -1 not hosted
    int16_t TraegerNummer;    // number of its host; -1 not hosted
    int32_t PBZusatz1;        // kept, copied and stored
    int16_t IstTraeger;       // 1 once a placement was copied into it
    TTypNummerListe PlatzierungListe; // placements hosted in it, sorted
    double Flaeche;           // gross area [m2]
    double NettoFlaeche;      // gross area less the hosted placements [m2]
    TDimListe DimListe;       // dimension entries, owned
    double PBZusatz2;         // kept, copied and stored
    double UWert;             // copy of the type's k_Wert taken by the perimeter computation [W/(m2 K)]
    uint8_t InUmfassung;      // counts in the facade's area sum
    uint8_t F_xEigen;         // F_x are the user's own and are not recomputed
    char F_xText[100];        // why the user's own factors
    double F_x[2];            // temperature-correction factors per calculation column [-]
    double H_T[2];            // transmission heat loss coefficient per column [W/K]
    double H_Zusatz[2];       // additional loss when the type's BereichMarkiert is set [W/K]
    double H_WB[2];           // thermal-bridge loss per column [W/K]
    double TWDFaktor;         // transparent-insulation gain coefficient [m2]
    double Q_S_TWD[14];       // transparent-insulation gains, months 0 to 11 [kWh]
    double Q_S_Opak[2];       // [0] the year's solar gain through the opaque placement [kWh]; [1] not written
    uint8_t Reserve403;       // stored, not copied
    int16_t Reserve404;       // stored, not copied
    double Reserve406;        // stored, not copied
    double Reserve414;        // stored, not copied
    uint8_t Reserve422[64];   // stored, not copied

    TPBauteil();
    // Keeps the type pointer; copies the dimension entries and the hosted entries.
    TPBauteil(const TPBauteil& o);
    TPBauteil& operator=(const TPBauteil& o);
    ~TPBauteil() = default;

    // Within a variant (Nummer set) by number, otherwise by the keys of the two types.
    bool operator==(const TPBauteil& o) const;
    // Within a variant by the type's kind and then number, otherwise by the types' keys.
    // A placement without type counts with kind -1 and the empty key, so that an orphan
    // sorts before the others instead of breaking the sorted list.
    bool operator<(const TPBauteil& o) const;

    // The two counts, the image, the dimension entries and the hosted entries; the type
    // pointer becomes nullptr. Gelesen, Ende (nothing begins here) or Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // Points RBauteil to the type numbered RBauteilNummer in the list; false (and nullptr)
    // when none has that number: the placement is then an orphan, left out of every
    // computation until the user gives it a type.
    bool Verknuepfen(const TRBauteilListe& typen);
    bool HatTyp() const { return RBauteil != nullptr; }
    // The kind of its type, -1 without type.
    int Art() const;

    // Unless F_xEigen is set, both factors from the type's kind; false (nothing changed)
    // for a placement without type.
    bool F_xSetzen();

    static const image::Layout<TPBauteil, 486>& ImageLayout();

private:
    void WerteKopieren(const TPBauteil& o);
};

using TPBauteilListe = TISListImp<TPBauteil>;

// List predicate: the placement's Nummer equals the i16 the key points to.
bool PBTListCondFunc1(const TPBauteil& bauteil, void* key);
// The placement numbered n in the list, or nullptr.
TPBauteil* PBauteilMitNummer(const TPBauteilListe& liste, int n);
