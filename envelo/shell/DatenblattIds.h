/*
 * Gives the data-sheet commands the string-table numbers of their titles and messages, so a number
 * changed here must change in the resource script too.
 */
#pragma once
// The texts of the main menu's data-sheet commands: the sheets' titles and the reasons a
// sheet does not open (resources/envelo/datenblaetter.rc).

#include "win/WinTypes.h"

inline constexpr UINT IDS_PROJEKTDATENBLATT_ANZEIGEN = 7023;
inline constexpr UINT IDS_KEINE_BAUTEILE_ANGELEGT = 7024;
// ZahlenEinsetzen fills the text's "%3.2lf" places in order, volume first; a place written in
// another format would stay in the message unfilled.
inline constexpr UINT IDS_WERTE_FEHLEN = 7025; // the volume and the outer area
inline constexpr UINT IDS_ANLAGENAUFWANDSZAHL = 7026;
// The plant procedure picks the range warning: 0 takes this one, 7 the example plant, 1 the
// tables, 4 the data survey.
inline constexpr UINT IDS_EP_BEREICH_BEIBLATT = 7027;
inline constexpr UINT IDS_EP_BEREICH_BEISPIELANLAGE = 7028;
inline constexpr UINT IDS_EP_BEREICH_TABELLEN = 7029;
inline constexpr UINT IDS_PROJEKTDATENBLATT = 7030;
inline constexpr UINT IDS_BAUTEILUEBERSICHT = 7034;
inline constexpr UINT IDS_FLAECHENDATENBLATT = 7035;
inline constexpr UINT IDS_KEIN_GEBAEUDEVOLUMEN = 7036;
inline constexpr UINT IDS_MASSENERMITTLUNG = 7037;
inline constexpr UINT IDS_ANLAGENBEWERTUNG = 7038;
inline constexpr UINT IDS_NUR_NORMALE_INNENTEMPERATUREN = 7039;
inline constexpr UINT IDS_NUR_TABELLEN_DETAILLIERT = 7040;
inline constexpr UINT IDS_KEIN_ANLAGENTYP = 7041;
inline constexpr UINT IDS_ENERGIEBEDARFSAUSWEIS = 7042;
inline constexpr UINT IDS_KEIN_AUSWEIS_NOETIG = 7043;
inline constexpr UINT IDS_AUSWEIS_KEINE_ANFORDERUNG = 7044;
// WelcherEnergiebedarfsausweis picks the question by index: 0 IDS_AUSWEIS_TROTZDEM, 1 this one, 2
// the next.
inline constexpr UINT IDS_AUSWEIS_GERINGES_VOLUMEN = 7045;
inline constexpr UINT IDS_DATENBLATT_NICHT_MOEGLICH = 7046;
inline constexpr UINT IDS_BAUTEILVERGLEICH = 7047;
inline constexpr UINT IDS_SOMMERSCHUTZ = 7048;
inline constexpr UINT IDS_KEINE_RAEUME = 7049;
inline constexpr UINT IDS_AUSWEIS_TROTZDEM = 8590;
inline constexpr UINT IDS_EP_BEREICH_DATENAUFNAHME = 8837;
