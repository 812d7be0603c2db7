#pragma once
// The one notice naming the periods whose climate factor the data lack.

#include "certdesk/verbrauchausweis/Klimafaktoren.h"
#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include "win/WinTypes.h"

#include <string>
#include <vector>


struct TZeitraum {
    TDatum Von, Bis;
};
// One message listing the periods whose climate factor was not found and is 1.0 now; nothing
// when the list is empty.
void FehlendeKlimafaktorenMelden(HWND owner, const std::vector<TZeitraum>& zeitraeume);
