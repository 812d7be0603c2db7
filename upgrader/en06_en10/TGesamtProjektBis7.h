#pragma once
// TGesamtProjektBis7 and its three versions TGesamtProjektVersion12, TGesamtProjektVersion13,
// TGesamtProjektVersion14: the whole projects of project files of EN_5.00, EN_6.00 and
// EN_7.00, written out whole. The three share one layout of 9701 bytes; only their variants
// (TProjektVersion12, TProjektVersion13, TProjektVersion14) and version codes differ.

#include "core/ImageLayout.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/en06_en10/TBeschreibungVersion16.h"

#include <cstdint>

class TProjektVersion12;
class TProjektVersion13;
class TProjektVersion14;

// V: n of "EN_n.00"; Code: the version code of the header check; P: the variant.
template <int V, int Code, class P> class TGesamtProjektBis7 : public TGesamtProjektVarianten<P>
{
public:
    static constexpr int Version = V;
    static constexpr int Pruefcode = Code;

    char Dateiname[260];                 // file name
    char BeschreibungsDateiname[260];    // the description file beside it (".pbe")
    TBeschreibungVersion16 Beschreibung; // project description
    uint8_t AktVarianteMerken;           // a current variant is stored at AktVarianteIndex
    int32_t AktVarianteIndex;            // its position in file order
    int16_t Wert5079[2];
    char Text5083[2][2047];
    int16_t Wert9177[2][3]; // per group: codes 0, -1, -1
    char Text9189[6][50];
    double Wert9489[2][3]; // per group: 1.08, 0, 0
    double Wert9537[2][3]; // per group: 100, 0, 0
    uint8_t Wert9585[4];
    double Wert9589[2];
    double Wert9605[2];
    double Wert9621[8];
    double Wert9685; // the value EN_9.00 tests against -100000

    // The defaults of the layout; the file names are the folder (or any prefix), text 7182
    // and ".pro" or ".pbe", left empty when their fields cannot hold them.
    explicit TGesamtProjektBis7(const char* ordner = "");
    // 0 read, 1 unreadable, 2 to V + 2 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektBis7, 9701>& ImageLayout();
};

// "EN_5.00": its reader refuses EN_6.00 and later; the fourth of Wert9621's four values per
// group is not carried.
using TGesamtProjektVersion12 = TGesamtProjektBis7<5, 11, TProjektVersion12>;
using TGesamtProjektVersion13 = TGesamtProjektBis7<6, 12, TProjektVersion13>; // "EN_6.00", as EN_7.00 keeps it
using TGesamtProjektVersion14 = TGesamtProjektBis7<7, 14, TProjektVersion14>; // "EN_7.00" (and EN_6.00)
