#pragma once
// TGesamtProjektVersion14: the whole project of project files of EN_7.00 (and, in the same
// layout, EN_6.00), with its variants (TProjektVersion14); see TGesamtProjektBis7.h.

#include "upgrader/en06_en10/TGesamtProjektBis7.h"
#include "upgrader/en06_en10/TProjektVersion14.h"
