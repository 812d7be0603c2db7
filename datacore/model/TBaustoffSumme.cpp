#include "model/TBaustoffSumme.h"

#include "core/ByteImage.h"

#include <cstring>

TBaustoffSumme::TBaustoffSumme() : Name{}, Flaeche(-1.0), Volumen(-1.0), Masse(-1.0) {}

TBaustoffSumme::TBaustoffSumme(const char* name) : TBaustoffSumme()
{
    image::SetField(Name, name ? name : "");
}

bool TBaustoffSumme::operator==(const TBaustoffSumme& o) const { return std::strcmp(Name, o.Name) == 0; }

bool TBaustoffSumme::operator<(const TBaustoffSumme& o) const { return std::strcmp(Name, o.Name) < 0; }
