#pragma once
// The project description's texts by their meaning, as the certificate module's records
// take them, and a path into a record's field, whole or not at all.

#include "shell/Projektfelder.h"

#include "core/ByteImage.h"
#include "model/TBeschreibung.h"
#include "programm/Texte.h"

#include <string>

struct TBeschreibungsfelder {
    const TBeschreibung& b;
    std::string Gebaeudetyp() const { return feld::Text(b.Spalte1[2]); }
    // Lines 2 and 3 of the building project.
    std::string GebaeudetypZeile(int i) const { return feld::Text(i == 0 ? b.Spalte1[24] : b.Spalte2[0]); }
    std::string Strasse() const { return feld::Text(b.Spalte1[3]); }
    std::string PLZ() const { return feld::Text(b.Spalte1[4]); }
    std::string Ort() const { return feld::Text(b.Spalte1[5]); }
    // "Street, postcode town", the parts not given left out with their separators (no "," alone).
    std::string Objektadresse() const
    {
        std::string zeile2 = PLZ();
        if (!Ort().empty()) zeile2 += (zeile2.empty() ? "" : " ") + Ort();
        return Strasse() + (Strasse().empty() || zeile2.empty() ? "" : ", ") + zeile2;
    }
    std::string Gemarkung() const { return feld::Text(b.Spalte1[6]); }
    std::string Flurstueck() const { return feld::Text(b.Spalte1[7]); }
    // Name lines 1 to 3 of the owner.
    std::string Eigentuemer(int i) const { return feld::Text(i == 0 ? b.Spalte1[8] : i == 1 ? b.Spalte1[22] : b.Spalte2[1]); }
    std::string EigentuemerStrasse() const { return feld::Text(b.Spalte1[9]); }
    std::string EigentuemerPLZ() const { return feld::Text(b.Spalte1[10]); }
    std::string EigentuemerOrt() const { return feld::Text(b.Spalte1[11]); }
    // The editor (the issuer): name lines 1 and 2, then the street.
    std::string Aussteller(int i) const { return feld::Text(b.Spalte1[14 + i]); }
    std::string AusstellerPLZ() const { return feld::Text(b.Spalte1[17]); }
    std::string AusstellerOrt() const { return feld::Text(b.Spalte1[18]); }
    std::string AusstellerZeile5() const { return feld::Text(b.Spalte3[0]); }
    // Postcode and town in one line, the blank only between two given parts: an empty
    // address is an empty line, never a lone blank that a certificate prints indented.
    std::string EigentuemerPLZOrt() const { return PLZOrt(EigentuemerPLZ(), EigentuemerOrt()); }
    std::string AusstellerPLZOrt() const { return PLZOrt(AusstellerPLZ(), AusstellerOrt()); }
    static std::string PLZOrt(const std::string& plz, const std::string& ort)
    {
        return plz.empty() || ort.empty() ? plz + ort : plz + " " + ort;
    }
    std::string Baujahr() const { return feld::Text(b.Spalte1[21]); }
    std::string Anlagenjahr() const { return feld::Text(b.Spalte3[1]); }
    std::string Unterschrift() const { return feld::Text(b.Text260); }
};

// The path as Windows-1252 into the field; false, with `zuLang` naming it, when it does not
// fit whole (it is never cut).
template <size_t N> bool PfadInFeld(char (&ziel)[N], const std::string& pfad, std::string* zuLang)
{
    const std::string text = AlsText(pfad);
    if (text.size() >= N) {
        if (zuLang) *zuLang = pfad;
        return false;
    }
    image::SetField(ziel, text);
    return true;
}
