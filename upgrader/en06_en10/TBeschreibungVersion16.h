#pragma once
// TBeschreibungVersion16: the project description that the whole projects of EN_5.00 to
// EN_9.00 embed at their offset 520: two sets of 25 short texts around the free text and
// three numbers. From EN_10.00 on the longer TBeschreibungVersion22 takes its place.

#include "core/ImageLayout.h"

#include <cstdint>

class TBeschreibungVersion16
{
public:
    char Spalte1[25][50]; // first set of description texts
    char Freitext[2048];
    int16_t Jahr;
    int16_t Einstellung1;
    int16_t Einstellung2;
    char Spalte2[25][50]; // second set

    TBeschreibungVersion16();

    static const image::Layout<TBeschreibungVersion16, 4554>& ImageLayout();
};
