#pragma once
// TBaustoffVersion7: a material as project files and material libraries of "7.00" store
// it, 362 bytes. The step to EN_1.00 carries it into the current TBaustoff.
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slot of the image is a gap: the comment lines live outside.

#include "core/ImageLayout.h"
#include "records/TBaustoffSchluessel.h"
#include "records/TSchluessel.h"
#include "records/TTextString.h"

#include <cstdint>
#include <cstdio>

class TBaustoffVersion7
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
    int16_t Wert344[5];
    int32_t Wert354;
    int32_t Wert358;

    TBaustoffVersion7();
    TBaustoffVersion7(const TBaustoffVersion7& o);
    TBaustoffVersion7& operator=(const TBaustoffVersion7& o);
    ~TBaustoffVersion7() = default;

    bool operator==(const TBaustoffVersion7& o) const { return Schluessel == o.Schluessel; }
    bool operator<(const TBaustoffVersion7& o) const { return Schluessel < o.Schluessel; }

    // Line count, image, lines: Gelesen, Ende (the file ends before the material: the end
    // of a library) or Abgeschnitten (cut off inside it, or more lines counted than the
    // file holds).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The material of that key in a material library file of "7.00" (slots 0 to 3):
    // Gefunden (this object holds it), NichtGefunden (also no such file, or a key whose
    // source is not 0 to 3), DateiUnlesbar (the file exists but is no material library of
    // that source).
    [[nodiscard]] TSuchergebnis Oeffnen(const TBaustoffSchluessel& key, const char* path);

    static const image::Layout<TBaustoffVersion7, 362>& ImageLayout();
};
