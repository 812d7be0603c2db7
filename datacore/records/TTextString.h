#pragma once
// TTextString, TTextListe, LesenMitZeilen, SpeichernMitZeilen: a numbered comment or
// description line; records keep their texts as sorted lists of owned lines and store them
// as consecutive 131-byte images behind their own image.

#include "core/Container.h"
#include "core/ImageLayout.h"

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

// Reads n lines and adds them behind the lines of the list, in file order, and numbers
// every line of the list from 0 on; false at the first line that could not be read in
// full (the lines read before it stay in the list).
[[nodiscard]] bool AddTextStringToList(FILE* file, int n, TTextListe& list);
// Writes the first n lines in list order; false at the first line not written.
[[nodiscard]] bool WriteTextStringListToFile(FILE* file, int n, const TTextListe& list);
// Adds a copy of every line of the source to the target, which is not emptied first;
// copies of equal numbers keep the source's order.
void InitTextListe(TTextListe& target, const TTextListe& source);

// A record stored as the int16 count of its comment lines, its image and the lines.
// Reading: Ende when nothing begins here, Abgeschnitten when the count, the image or a
// line is cut off (the lines read before the cut stay in the list).
template <class R, size_t N>
[[nodiscard]] image::Lesestatus LesenMitZeilen(FILE* file, const image::Layout<R, N>& layout, R& record, TTextListe& zeilen)
{
    uint8_t zahl[2];
    image::Lesestatus s = image::LeseBlock(file, zahl, 2);
    if (s != image::Lesestatus::Gelesen) return s;
    if (layout.LesenDatei(record, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    const int n = image::GetI16(zahl, 0);
    if (n > 0 && !AddTextStringToList(file, n, zeilen)) return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

template <class R, size_t N>
[[nodiscard]] bool SpeichernMitZeilen(FILE* file, const image::Layout<R, N>& layout, const R& record, const TTextListe& zeilen)
{
    const auto n = static_cast<int16_t>(zeilen.GetItemsInContainer());
    uint8_t zahl[2];
    image::PutI16(zahl, 0, n);
    if (!image::SchreibeBlock(file, zahl, 2)) return false;
    if (!layout.SchreibenDatei(record, file)) return false;
    return WriteTextStringListToFile(file, n, zeilen);
}
