/*
 * Fixes the project once, at construction, and builds the text layout on it; a project opened
 * later does not reach the window.
 */
#include "programm/bauphysMDIChild.h"

#include "programm/TProgrammZustand.h"

#include "dewpoint/text/TText.h"

bauphysMDIChild::bauphysMDIChild(TMDIClient& parent, const char* title, TProgrammZustand& zustand)
    : TMDIChild(parent, title, nullptr, false, nullptr), Zustand(zustand), Projekt(zustand.Projekt()),
      Text(std::make_unique<TText>(Projekt))
{
}

bauphysMDIChild::~bauphysMDIChild() = default;
