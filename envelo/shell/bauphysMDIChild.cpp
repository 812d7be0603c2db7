#include "bauphysMDIChild.h"

#include "Globale.h"

bauphysMDIChild::bauphysMDIChild(TMDIClient& parent, const char* title)
    : TMDIChild(parent, title, nullptr, false, nullptr), Projekt(AktGesamtProjekt)
{
}
