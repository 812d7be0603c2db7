#pragma once
// A numbered comment or description line; records keep their texts as sorted lists
// of owned lines and store them as consecutive 131-byte images.

#include "Container.h"
#include "ImageLayout.h"

#include <cstdint>
#include <cstdio>

class TTextString {
public:
    int16_t Nummer; // number of the line, the key of the list
    char Text[129]; // Windows-1252, zero-terminated

    TTextString();
    TTextString(int16_t nummer, const char* text);

    bool operator==(const TTextString& o) const { return Nummer == o.Nummer; }
    bool operator<(const TTextString& o) const { return Nummer < o.Nummer; }

    static const image::Layout<TTextString, 131>& ImageLayout();
};

using TTextListe = TISListImp<TTextString>;

// Reads n lines and adds them to the list; false at the first line that could not be
// read in full (the lines read before it stay in the list).
bool AddTextStringToList(FILE* file, int n, TTextListe& list);
// Writes the first n lines in list order; false at the first line not written.
bool WriteTextStringListToFile(FILE* file, int n, const TTextListe& list);
// Adds a copy of every line of the source to the target, which is not emptied first.
void InitTextListe(TTextListe& target, const TTextListe& source);
