#include "shell/bauphysMDIChild.h"

#include "programm/TProgrammZustand.h"

bauphysMDIChild::bauphysMDIChild(TMDIClient& parent, const char* title, TProgrammZustand& zustand)
    : TMDIChild(parent, title, nullptr, false, nullptr), Zustand(zustand), Projekt(zustand.Projekt())
{
}
