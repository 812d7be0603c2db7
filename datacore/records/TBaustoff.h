#pragma once
// TBaustoff, TSchichtgrafik: one material of the material library (a building material, an
// air layer or another system component with its thermal, moisture, sound and fire values)
// and its hatch codes. Every layer of a component carries a full copy (TSchicht derives
// from it and its image begins with this one), so the image is part of the project file too.

#include "core/ImageLayout.h"
#include "records/TBaustoffSchluessel.h"
#include "records/TTextString.h"

#include <cstdint>
#include <cstdio>

class TBaustoffX2;

// The hatch codes of a material (its Schichtgrafik), with the values the files store. The
// material dialog offers them; the cross-section drawing makes its hatch from them. Codes
// 0, 2, 3, 8, 11 and 12 come from older files and draw no hatch.
enum TSchichtgrafik : int16_t {
    SchichtgrafikPutz = 1,              // "Putz, Mörtel 1"
    SchichtgrafikBeton = 4,             // "bew. Beton"
    SchichtgrafikDaemmstoff = 5,        // "Dämmstoffe 1"
    SchichtgrafikHolz = 6,              // "Holz"
    SchichtgrafikSperrschicht = 7,      // "Sperrschicht": black dashes
    SchichtgrafikLuftschicht = 9,       // "Luftschicht"
    SchichtgrafikMauerwerkAlt = 10,     // the older masonry code, drawn as masonry
    SchichtgrafikPutz2 = 13,            // "Putz, Mörtel 2"
    SchichtgrafikHartdaemmstoff = 14,   // "Dämmstoffe 2"
    SchichtgrafikUnbewehrterBeton = 15, // "unbew. Beton"
    SchichtgrafikMauerwerk = 16,        // "Mauerwerk"
    SchichtgrafikBetonfertigteil = 17,  // "Betonfertigteil"
    SchichtgrafikDichtung = 18,         // a black band
    SchichtgrafikKeine = 19             // "keine Grafik"
};

class TBaustoff {
public:
    TBaustoffSchluessel Schluessel;
    char Name[35];                      // material name, Windows-1252; zeros in a new material
    double Rohdichte = 0;               // density [kg/m3]
    double Lambda = 0;                  // thermal conductivity [W/(m K)]
    double MuMin = 0;                   // lower water-vapour diffusion resistance factor [-]
    double MuMax = 0;                   // upper water-vapour diffusion resistance factor [-]
    double Dicke = 0;                   // thickness [mm]
    double SpezWaermekapazitaet = 0;    // specific heat capacity [J/(kg K)]
    double Sd = 0;                      // diffusion-equivalent air-layer thickness [m]
    int16_t SdVorgabe = 0;              // 1: described by Sd instead of the two factors
    double GTi = 1.0;                   // transparent insulation: total solar energy transmittance [-]
    uint8_t AbstrahlungInGTi = 0;       // transparent insulation: 1 when long-wave emission is in GTi
    double Absorptionsgrad = 0.9;       // transparent insulation: absorption coefficient [-];
                                        // slightly ventilated air layers after the 2008 rules: opening area [mm2]
    char Herstellerzeilen[5][45];       // maker data; zeros in a new material
    TTextListe* Beschreibung;           // comment lines, the material's own list (never another)
    int16_t Reserve1 = 0;               // kept and copied, never used
    double Rw = 0;                      // weighted sound reduction index [dB]
    int16_t Baustoffklasse = 0;         // 0 "k.A.", 1 "A1", 2 "A2", 3 "B1", 4 "B2", 5 "B3", 6 "AB"
    int16_t Feuerwiderstandsklasse = 0; // 0 "k.A.", 1 "F30" ... 5 "F180", 6 "W30" ... 10 "W180"
    int16_t Schichtgrafik = 0;          // hatch code of the cross-section drawings, TSchichtgrafik
    int16_t Jahr = 0;                   // year of the record's date; 0 none
    int16_t Monat = 0;                  // month of the record's date, 1 to 12; 0 none
    int32_t LambdaUnbekannt = 0;        // 1: conductivity not known, a layer counts with resistance 0
    int32_t Reserve4 = 0;

    TBaustoff();
    TBaustoff(const TBaustoff& o);
    TBaustoff& operator=(const TBaustoff& o);
    ~TBaustoff();

    bool operator==(const TBaustoff& o) const { return Schluessel == o.Schluessel; }
    bool operator<(const TBaustoff& o) const { return Schluessel < o.Schluessel; }

    // One material at the file position: i16 line count, image, lines. Gelesen, Ende (no
    // material begins here) or Abgeschnitten (the file ends inside the material).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // false when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    // Looks the material with this key up in the material file at the path: Gefunden (this
    // object holds it), NichtGefunden (also: no such file) or DateiUnlesbar (the file exists
    // but cannot be opened or is no material file).
    [[nodiscard]] TSuchergebnis Oeffnen(const TBaustoffSchluessel& key, const char* path);

    int Speicherbedarf() const;

    // SpezWaermekapazitaet from the material group.
    void VoreinstellungSpezifischeWaermekapazitaet();
    // New thickness d [mm] of an air layer after EN ISO 6946: sets Dicke and Lambda
    // and returns the layer's thermal resistance [m2 K/W]; -1 and no change for any
    // other material and for d < 0.
    double LuftschichtdickeAendern(double d);

    // Takes a record of the material database over.
    void MitBSX2Belegen(const TBaustoffX2& x2);
    // A new record of the material database made from this material; the caller owns it.
    TBaustoffX2* ConvertInX2() const;

    static const image::Layout<TBaustoff, 379>& ImageLayout();

protected:
    // Empties the comment lines (deleting them).
    void BeschreibungLoeschen();

private:
    // Every field of the image from the other material (not the comment lines).
    void WerteKopieren(const TBaustoff& o);

    // The comment lines Beschreibung points to, held in the material: a material or layer
    // made or copied without lines allocates nothing for them.
    TTextListe zeilen_{true};
};
