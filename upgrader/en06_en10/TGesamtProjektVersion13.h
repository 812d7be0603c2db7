#pragma once
// TGesamtProjektVersion13: the whole project of project files of EN_6.00, in the layout that
// EN_7.00 keeps, with its variants (TProjektVersion13); see TGesamtProjektBis7.h.

#include "upgrader/en06_en10/TGesamtProjektBis7.h"
#include "upgrader/en06_en10/TProjektVersion13.h"
