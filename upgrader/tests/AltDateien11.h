#pragma once
// bau11::...: projects of EN_11.00 to EN_15.00 built in code by the meaning of their
// fields, for the fixtures of the tests. The components, facades, plant areas and text
// lines come from the EN_19.00 builders (their records are the same from EN_11.00 on);
// the windows of EN_11.00 to EN_14.00 have layouts of their own.

#include "AltDateien.h"
#include "Projektbau26.h"

#include "upgrader/en11-en15/TGesamtProjektVersion18.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"

#include <memory>
#include <type_traits>

namespace bau11 {

// What every fixture project of these versions holds, for the checks at its far end.
namespace kita {
inline constexpr const char* Beschreibung = "Neubau Kita";
inline constexpr const char* Variante = "Bestand 2009";
inline constexpr int16_t Variantennummer = 0;
inline constexpr const char* Fenstertyp = "Holzfenster";
inline constexpr int16_t Fenstertypnummer = 2;
inline constexpr const char* Verglasung = "Zweischeiben-Isolierglas";
inline constexpr double U_g = 1.1;       // [W/(m2 K)]
inline constexpr double g = 0.62;        // [-]
inline constexpr const char* Rahmen = "Holzrahmen";
inline constexpr double U_f = 1.4;       // [W/(m2 K)]
inline constexpr double U_fBW = 1.5;     // [W/(m2 K)]
inline constexpr double Psi_g = 0.08;    // [W/(m K)]
inline constexpr int16_t U_wVerfahren = 2; // computed after DIN EN ISO 10077-1:2000, as EN_14.00 numbers it
inline constexpr const char* Fenster = "Fenster S\xfc" "d";
inline constexpr int16_t Fensternummer = 4;
inline constexpr double Flaeche = 1.69;  // area of one window [m2]
inline constexpr double l_g = 4.8;       // glazing edge length [m]
inline constexpr double l_p = 1.3;       // panel edge length [m]
inline constexpr int32_t Anzahl = 2;     // number of windows
inline constexpr double Heizoelpreis = 0.85; // price of carrier 0 [currency/unit]
inline constexpr double Gaspreis = 0.07;     // price of carrier 1 in the whole project [currency/unit]
} // namespace kita

// Moves every element of an EN_19.00 variant into a variant of another layout: all of them
// when its windows are those of the current model, else all but the windows.
template <class V> void ElementeUebernehmen(TProjektVersion26& von, V& nach)
{
    const auto uebernehmen = [](auto& a, auto& b) {
        for (auto* e : a) b.Add(e);
        a.Flush(NoDelete);
    };
    uebernehmen(von.RBauteile, nach.RBauteile);
    uebernehmen(von.PBauteile, nach.PBauteile);
    if constexpr (std::is_same_v<typename V::RFenster, TRFenster>) {
        uebernehmen(von.RFensterListe, nach.RFensterListe);
        uebernehmen(von.PFensterListe, nach.PFensterListe);
    }
    uebernehmen(von.Textzeilen1, nach.Textzeilen1);
    uebernehmen(von.Textzeilen2, nach.Textzeilen2);
    uebernehmen(von.Fassaden, nach.Fassaden);
    uebernehmen(von.BereicheHA, nach.BereicheHA);
    uebernehmen(von.BereicheTWW, nach.BereicheTWW);
    uebernehmen(von.BereicheLA, nach.BereicheLA);
    for (const TTypNummer& t : von.TypNummern) nach.TypNummern.Add(t);
    von.TypNummern.Flush();
}

// The EN_14.00 window type and placed window of the fixture, placed in the variant.
void FensterEN14(TProjektVersion21& v);

// The variant of the fixture in the layout of EN_11.00 to EN_14.00 and in that of EN_15.00.
std::unique_ptr<TProjektVersion21> VarianteEN14();
std::unique_ptr<TProjektVersion23> VarianteEN15();

// The fixture project in EN_11.00, EN_14.00 and EN_15.00.
std::unique_ptr<TGesamtProjektVersion18> KitaEN11();
std::unique_ptr<TGesamtProjektVersion21> KitaEN14();
std::unique_ptr<TGesamtProjektVersion22> KitaEN15();

} // namespace bau11
