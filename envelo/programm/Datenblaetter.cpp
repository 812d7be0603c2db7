#include "programm/Datenblaetter.h"

namespace {

TFehlendeDatenblaetter fehlende;
TDatenblaetter* installiert = nullptr;

} // namespace

TDatenblaetter& Datenblaetter()
{
    return installiert ? *installiert : fehlende;
}

void DatenblaetterSetzen(TDatenblaetter* blaetter)
{
    installiert = blaetter;
}

int& BlattOption()
{
    static int option = 0;
    return option;
}
