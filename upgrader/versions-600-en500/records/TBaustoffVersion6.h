#pragma once
// TBaustoffVersion6: a material as project files and material libraries of "6.00" store
// it, 350 bytes. The step to "7.00" carries it into TBaustoffVersion7.
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slot of the image is a gap: the comment lines live outside.

#include "core/ImageLayout.h"
#include "records/TBaustoffSchluessel.h"
#include "records/TSchluessel.h"
#include "records/TTextString.h"

#include <cstdint>
#include <cstdio>

class TBaustoffVersion6
{
public:
    TBaustoffSchluessel Schluessel; // key: source, group, sub-group, number in group
    char Name[35];
    double Rohdichte;            // density [kg/m3]
    double Lambda;               // thermal conductivity [W/(m K)]
    double MuMin;                // lower water-vapour diffusion resistance factor [-]
    double MuMax;                // upper water-vapour diffusion resistance factor [-]
    double Dicke;                // thickness [mm]
    double SpezWaermekapazitaet; // specific heat capacity [J/(kg K)]
    double Sd;                   // diffusion-equivalent air-layer thickness [m]
    int16_t SdVorgabe;           // 1: described by Sd instead of the two factors
    char Herstellerzeilen[5][45];
    TTextListe Beschreibung; // comment lines
    int16_t Wert334;
    double Wert336;
    int16_t Wert344[3];

    TBaustoffVersion6();
    TBaustoffVersion6(const TBaustoffVersion6& o);
    TBaustoffVersion6& operator=(const TBaustoffVersion6& o);
    ~TBaustoffVersion6() = default;

    bool operator==(const TBaustoffVersion6& o) const { return Schluessel == o.Schluessel; }
    bool operator<(const TBaustoffVersion6& o) const { return Schluessel < o.Schluessel; }

    // Line count, image, lines: Gelesen, Ende (the file ends before the material: the end
    // of a library) or Abgeschnitten (cut off inside it, or more lines counted than the
    // file holds).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The material of that key in a material library file of "6.00" (slots 0 to 2):
    // Gefunden (this object holds it), NichtGefunden (also no such file, or a key whose
    // source is not 0 to 2), DateiUnlesbar (the file exists but is no material library of
    // that source).
    [[nodiscard]] TSuchergebnis Oeffnen(const TBaustoffSchluessel& key, const char* path);

    // The specific heat capacity from the key's group: 1, 2, 3, 4, 8 and 9 give 1000, 5 and
    // 7 give 1500, 6 gives 2100, every other group 0.
    void VoreinstellungSpezifischeWaermekapazitaet();

    static const image::Layout<TBaustoffVersion6, 350>& ImageLayout();
};
