#pragma once
// The list of recently used files: entries of a fixed size, the newest on top, shown as
// numbered items of a menu from the first menu id + 1 on, stored in an INI section or a
// registry key as "File1", "File2", ... The program keeps no such list yet (the program
// state's stays empty), as its menu has no place for one.

#include "win/WinTypes.h"

#include <string>
#include <vector>

class QMenu;

struct TMruListe {
    WORD Gefuellt = 0;    // entries stored
    WORD Angezeigt = 0;   // entries put into a menu
    WORD Kapazitaet = 0;  // entries the list holds
    WORD Eintragsgroesse = 0; // characters per entry, terminating zero included
    WORD ErsteMenueId = 0; // the separator's command; entry i has ErsteMenueId + 1 + i
    std::vector<std::string> Texte; // Windows-1252
};

// nullptr when a list of that shape cannot be made (capacity or entry size 0).
TMruListe* MruAnlegen(WORD angezeigt, WORD kapazitaet, WORD eintragsgroesse, WORD ersteMenueId);
void MruFreigeben(TMruListe* liste);
void MruAnzeigeSetzen(TMruListe* liste, WORD n);
bool MruEintragSetzen(TMruListe* liste, int index, const char* text);
// istBefehl: `index` is a command number of the list's menu items.
bool MruEintragLesen(const TMruListe* liste, int index, bool istBefehl, char* puffer, int groesse);
void MruEintragNeu(TMruListe* liste, const char* text);
bool MruEintragLoeschen(TMruListe* liste, int index, bool istBefehl);
// Removes the list's items from the menu and, for a list that is not empty, inserts the
// separator and the numbered entries before the item of command `vorBefehl`.
void MruMenueAufbauen(const TMruListe* liste, QMenu* menue, UINT vorBefehl);
[[nodiscard]] bool MruInIniSpeichern(const TMruListe* liste, const char* sektion, const char* iniDatei);
[[nodiscard]] bool MruAusIniLaden(TMruListe* liste, const char* sektion, const char* iniDatei);
[[nodiscard]] bool MruInRegistrySpeichern(const TMruListe* liste, const char* schluessel);
[[nodiscard]] bool MruAusRegistryLaden(TMruListe* liste, const char* schluessel);
