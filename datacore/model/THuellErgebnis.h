#pragma once
// The placement sums of a variant: the envelope and its parts, the window share of the
// counted facades, the heated volume and the usable floor area. Each procedure below
// writes its figures into the variant's image (where the file and the balance keep them)
// and returns the record of all the sums as the editors and sheets read them.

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

// The envelope area from the placements that are part of it, and the window share of the
// facades that count for it; a curtain wall counted on its own is taken off once.
THuellErgebnis UmfassungsflaecheBerechnen(TProjekt& variante);
// Keeps the two automatic surcharge entries (dormers, basement stairs) of the volume list
// and sums V_e.
THuellErgebnis Volumenberechnung(TProjekt& variante);
// The usable floor area from V_e: 0.32 V_e, or by the entered storey height for an
// existing building under edition code 0.
THuellErgebnis A_N_Berechnen(TProjekt& variante);
