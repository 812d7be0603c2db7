#pragma once
// The placement sums of a variant as the editors and sheets read them: the envelope and
// its parts, the window share of the counted facades, the heated volume and the usable
// floor area. The variant's image holds the same figures (UmfassungsflaecheBerechnen,
// Volumenberechnung, A_N_Berechnen of TProjektHuelle.cpp); this record is a copy of them
// (HuellErgebnis).

class TProjekt;

struct THuellErgebnis {
    double Huellflaeche = 0.0;           // heat-transferring envelope area A [m2]
    double Bauteilflaeche = 0.0;         // opaque part of the envelope [m2]
    double Fensterflaeche = 0.0;         // window part of the envelope [m2]
    double BauteilflaecheFassaden = 0.0; // opaque area of the counted facades [m2]
    double FensterflaecheFassaden = 0.0; // window area of the counted facades [m2]
    double Fensterflaechenanteil = 0.0;  // window-area share of the counted facades [-]
    double V_e = 0.0;                    // heated gross volume [m3]
    double AV = 0.0;                     // (Bauteilflaeche + Fensterflaeche) / V_e, 0 without volume [1/m]
    double A_N = 0.0;                    // usable floor area [m2]
};

// The placement sums the variant holds now.
[[nodiscard]] THuellErgebnis HuellErgebnis(const TProjekt& variante);
