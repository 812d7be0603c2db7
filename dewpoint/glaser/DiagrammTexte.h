#pragma once
// The texts of the Glaser sheet and the temperature window, by number in the running
// program's table (resources/envelo: the program's scripts and diagramme.rc). dewpoint
// has no table of its own; the ids test checks these names against the program's scripts.

#include "win/WinTypes.h"

inline constexpr UINT IDS_DIAGRAMM_PROJEKT = 7062;    // "Projekt"
inline constexpr UINT IDS_DIAGRAMM_BAUTEIL = 7086;    // "Bauteil"
inline constexpr UINT IDS_DIAGRAMM_DAMPFDRUCK = 7628; // "Dampfdruck"
inline constexpr UINT IDS_BAUTEIL_AUS_DATENBANK = 7646;
inline constexpr UINT IDS_GLASER_TAUWASSERMENGE = 8100;
inline constexpr UINT IDS_GLASER_VERDUNSTUNGSMENGE = 8101;
inline constexpr UINT IDS_GLASER_BEREICH = 8185;
inline constexpr UINT IDS_GLASER_WINTER = 8371;
inline constexpr UINT IDS_GLASER_SOMMER = 8372;
// The result row when condensate also falls in the evaporation period: not taken into
// account (with its reference), or taken into account (with its objection).
inline constexpr UINT IDS_TAUWASSER_NICHT_BERUECKSICHTIGT = 8901;
inline constexpr UINT IDS_NACH_DIN = 8902;
inline constexpr UINT IDS_TAUWASSER_BERUECKSICHTIGT = 8903;
inline constexpr UINT IDS_WIDERSPRUCH_DIN = 8904;
// The case line of the formula block, case 1 to 7 of the dew-point record.
inline constexpr UINT IDS_GLASERFALL_ERSTER = 8905;
inline constexpr UINT IDS_GLASERFALL_LETZTER = 8911;
inline constexpr UINT IDS_LUFTSCHICHTDICKE = 8912;
inline constexpr UINT IDS_SAETTIGUNGSDAMPFDRUCK = 8913;
// The print previews of the two windows: the title, the word before the page numbers, and
// the bar's buttons (commands and their glyphs of the same number).
inline constexpr UINT IDS_DRUCKVORSCHAU = 7083;  // "Druckvorschau"
inline constexpr UINT IDS_VORSCHAU_SEITE = 7084; // "Seite"
inline constexpr UINT CM_VORSCHAU_VORHERIGE = 24500;
inline constexpr UINT CM_VORSCHAU_NAECHSTE = 24501;
inline constexpr UINT CM_VORSCHAU_EINE = 24502;
inline constexpr UINT CM_VORSCHAU_ZWEI = 24503;
// The climate sheet: the titles of its three pages, the comment of the standard climate,
// the range warning and the question before the temperatures go to every component type.
inline constexpr UINT IDS_KLIMA_NACHWEIS = 7421;    // "Diffusionsnachweis führen"
inline constexpr UINT IDS_KLIMA_BEDINGUNGEN = 7422; // "Klimabedingungen"
inline constexpr UINT IDS_KLIMA_VERLAUF = 7423;     // "Temperaturverlauf"
inline constexpr UINT IDS_DIN_RANDBEDINGUNGEN = 7612;
inline constexpr UINT IDS_KLIMA_WARNUNG = 7647;
inline constexpr UINT IDS_KLIMA_BEREICH = 7648;
inline constexpr UINT IDS_TEMPERATUR_UEBERNEHMEN = 7649;
inline constexpr UINT IDS_TEMPERATUR_ALLE = 7650;
