#pragma once
// The renewable-heat check's record (3,096 bytes): the variant's stored inputs, then the
// report texts of the project description, the paths and the values of the calculation
// that the form compares with. Texts are zero-terminated Windows-1252; the names are those
// of the form's fields.

#include "core/ImageLayout.h"
#include "model/TEEWaermeGEingaben.h"

#include <cstdint>

struct TEEWaermeGDaten {
    TEEWaermeGEingaben Eingaben; // 0: the variant's inputs (513 bytes)
    uint8_t CBNahwaermeBescheinigung; // 513: heat-network operator's certificate
    char Objektadresse[80]; // 514
    char ObjektadresseZeile1[80]; // 594
    char ObjektadresseZeile2[80]; // 674
    char ObjektadresseZeile3[80]; // 754
    char Gebaeudetyp[80]; // 834
    char GebaeudetypZeile1[80]; // 914
    char GebaeudetypZeile2[80]; // 994
    char EigentuemerZeile1[80]; // 1074
    char EigentuemerZeile2[80]; // 1154
    char EigentuemerZeile3[80]; // 1234
    char EigentuemerZeile4[80]; // 1314
    char EigentuemerZeile5[80]; // 1394
    char AusstellerZeile1[80]; // 1474
    char AusstellerZeile2[80]; // 1554
    char AusstellerZeile3[80]; // 1634
    char AusstellerZeile4[80]; // 1714
    char UnterschriftdateiPfad[260]; // 1794: signature picture file
    char PdfDatei[500]; // 2054: PDF output file
    char Programmverzeichnis[500]; // 2554: folder of the report templates
    double A_N_Berechnet; // 3054: A_N of the calculation [m2]
    double QPVorhandenBerechnet; // 3062
    double QPZulaessigBerechnet; // 3070
    double HTVorhandenBerechnet; // 3078
    double HTZulaessigBerechnet; // 3086
    uint8_t QPKeineAnfBerechnet; // 3094: no primary-energy requirement from the calculation
    uint8_t Aufrufer; // 3095: set by the caller

    static const image::Layout<TEEWaermeGDaten, 3096>& ImageLayout();
};
