#pragma once
// The project description: the texts that describe the project, kept in the
// description file ".pbe" beside the project file and embedded in the project image.

#include "core/ImageLayout.h"
#include "records/TDateiKopf.h"

#include <cstdint>

class TBeschreibung {
public:
    char Spalte1[25][50];  // first column of description lines (0 project number, 2 building project, ...)
    char Freitext[2048];   // free text
    int16_t Jahr;          // year
    int16_t Einstellung1;  // setting of the launcher
    int16_t Einstellung2;  // setting of the launcher
    char Spalte2[25][50];  // second column of description lines
    char Spalte3[25][50];  // third column of description lines
    char Text260[260];     // text of up to 259 characters (signature picture file)

    TBeschreibung();

    // DateiGelesen, or DateiNichtGelesen (missing, foreign or another kind of file: the
    // description stays as it was). A file that ends early gives the defaults for every field it
    // does not hold in full, and the user is told.
    [[nodiscard]] TDateiErgebnis Oeffnen(const char* path);
    // Writes the description file with file type 20 and version "5.00" (the launcher's current
    // layout, which this record is, so the launcher reads it back without a question): DateiGeschrieben,
    // or DateiNichtGeschrieben (an existing file stays untouched).
    [[nodiscard]] TSpeicherergebnis Speichern(const char* path) const;

    static const image::Layout<TBeschreibung, 6064>& ImageLayout();
};

// Day of the month of a day of the year counted from 0 in a year of 365 days.
int TagImMonat(double tag);
// "%d%s": that day of the month and the month's text, e.g. "1. März" (Windows-1252);
// the destination holds at least 16 characters.
void DatumstextAusTagDesJahres(double tag, char* ziel);
