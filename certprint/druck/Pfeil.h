#pragma once
// A scale arrow of the certificate pages: the arrow's picture with its tip at the value on
// the scale, the caption beside it in bold and the value in a grey box with its unit.

#include <string>

namespace certprint {

class TPdfKit;

struct TPfeil
{
    std::string Beschriftung;
    double SkalaLinks = 0, BezugY = 0, SkalaBreite = 0; // [mm]
    double Position = 0, Maximum = 450;                 // the value's place on the scale
    double EinzugLinks = 0, EinzugRechts = 0;           // [mm]
    std::string Wert, Einheit;
    std::string Bilddatei; // path of the picture
    double Bildmassstab = 0.15;
    bool BeschriftungLinks = false;
    bool PfeilUnten = false; // below the scale, pointing up
};

// Adds the picture of a scale arrow to the document with its white ground let through, so
// that where its tip meets the scale the scale's frame stays whole (the pictures are drawn on
// white). 0 when the file cannot be read; a mask the kit refuses leaves the ground drawn.
int PfeilbildLaden(TPdfKit& pdf, const std::string& datei);

// Draws the arrow; `fett` is the bold font. A picture that cannot be read draws no arrow:
// caption and value stand at the value's place all the same. Value box and unit stand right
// of the arrow, or left of it where they would pass the end of the scale.
void PfeilZeichnen(TPdfKit& pdf, const TPfeil& p, int fett);

} // namespace certprint
