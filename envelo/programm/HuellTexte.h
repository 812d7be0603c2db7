/*
 * Names the texts that the envelope commands show and declares Textformat, which fills one of
 * them. A caller picks the text by name and passes the values as strings, numbers converted
 * beforehand, in the order in which the placeholders stand in the text. The one command here,
 * CM_IN_DATENBANK, has the same value 3030 as CM_IN_DATENBANK_SPEICHERN in EnveloIds.h, so the two
 * must change together.
 */
#pragma once
// The texts of the facade, placement, construction and library commands of the project
// dialog (resources/envelo/huelle.rc), and the filling of their placeholders.

#include "win/WinTypes.h"

#include <initializer_list>
#include <string>

// Storing the selected construction in the user library (the editors' command too).
inline constexpr UINT CM_IN_DATENBANK = 3030;

inline constexpr UINT IDS_NAME = 7076;
// 7086 is also IDS_BIBLIOTHEK_BAUTEIL in EnveloIds.h: two names for one number, so a new wording
// has to suit both uses.
inline constexpr UINT IDS_BAUTEIL = 7086;
inline constexpr UINT IDS_BAUTEILNAME = 7266;
inline constexpr UINT IDS_BAUTEIL_IN_BIBLIOTHEK = 7267;
inline constexpr UINT IDS_BAUTEIL_EINFUEGEN = 7268;
inline constexpr UINT IDS_BAUTEIL_AENDERN = 7272;
inline constexpr UINT IDS_BAUTEIL_KOPIEREN = 7273;
inline constexpr UINT IDS_FENSTER_AENDERN = 7274;
inline constexpr UINT IDS_FENSTER_EINFUEGEN = 7275;
inline constexpr UINT IDS_BAUTEIL_GESPEICHERT_TITEL = 7277;
inline constexpr UINT IDS_BAUTEIL_GESPEICHERT = 7278;
inline constexpr UINT IDS_FENSTERNAME = 7279;
inline constexpr UINT IDS_FENSTER_IN_BIBLIOTHEK = 7280;
inline constexpr UINT IDS_FENSTER_GESPEICHERT_TITEL = 7281;
inline constexpr UINT IDS_FENSTER_GESPEICHERT = 7282;
inline constexpr UINT IDS_SPEICHERN_TITEL = 7283;
inline constexpr UINT IDS_KEIN_AUFBAU = 7284;
inline constexpr UINT IDS_OBERBEGRIFF = 7285;
// Here the question (7286) comes before its caption (7287), the reverse of 7298 and 7299 below, so
// neither can be computed from the other.
inline constexpr UINT IDS_KOPIEREN_FRAGE = 7286;
inline constexpr UINT IDS_KOPIEREN_TITEL = 7287;
inline constexpr UINT IDS_VERSCHIEBEN_TITEL = 7288;
inline constexpr UINT IDS_GEHOERT_ZUR_FASSADE = 7289;
inline constexpr UINT IDS_VERSCHIEBEN_FRAGE = 7290;
inline constexpr UINT IDS_ZUORDNEN_TITEL = 7291;
inline constexpr UINT IDS_MIT_UNTERBAUTEILEN = 7292;
inline constexpr UINT IDS_IST_UNTERBAUTEIL = 7293;
inline constexpr UINT IDS_GEHOERT_ZUM_TRAEGER = 7294;
// The jump from 7294 leaves out 7296 and 7297, which EnveloIds.h uses for the plant texts.
inline constexpr UINT IDS_EINFUEGEN_TITEL = 7298;
inline constexpr UINT IDS_EINFUEGEN_FRAGE = 7299;
inline constexpr UINT IDS_NEU_ZUORDNEN_TITEL = 7300;
inline constexpr UINT IDS_NEU_ZUORDNEN_FRAGE = 7301;
inline constexpr UINT IDS_NEU_ZUORDNEN = 7302;
inline constexpr UINT IDS_ZUORDNUNG_UNMOEGLICH = 7303;
inline constexpr UINT IDS_BAUTEIL_VERSCHIEBEN = 7304;
inline constexpr UINT IDS_SCHON_AUF_FASSADE = 7305;
inline constexpr UINT IDS_FENSTER_UEBERNEHMEN = 7306;
inline constexpr UINT IDS_HUELLFLAECHE = 7307;
inline constexpr UINT IDS_PROJEKTBAUTEILE_ERSTELLEN = 7308;
inline constexpr UINT IDS_ASSISTENT_UNMOEGLICH = 7309;
inline constexpr UINT IDS_KURZNAME_NUR_ELEMENTE = 7310;
inline constexpr UINT IDS_KURZNAME_EINGEBEN = 7311;
inline constexpr UINT IDS_TYP_AENDERN = 7312;
inline constexpr UINT IDS_FENSTERTYP_FEST = 7313;
inline constexpr UINT IDS_FLAECHE_AENDERN = 7314;
inline constexpr UINT IDS_FLAECHE_ERRECHNET = 7315;
inline constexpr UINT IDS_HUELLFLAECHE_KOPIEREN = 7317;
inline constexpr UINT IDS_BAUTEILAUFBAU_TITEL = 7318;
inline constexpr UINT IDS_FENSTERAUFBAU_TITEL = 7319;
// From here to 7329 each caption is even and its question is the next number, as with 7320 and
// 7321.
inline constexpr UINT IDS_FASSADE_LOESCHEN = 7320;
inline constexpr UINT IDS_FASSADE_LOESCHEN_FRAGE = 7321;
inline constexpr UINT IDS_PBAUTEIL_LOESCHEN = 7322;
inline constexpr UINT IDS_PBAUTEIL_LOESCHEN_FRAGE = 7323;
inline constexpr UINT IDS_PFENSTER_LOESCHEN = 7324;
inline constexpr UINT IDS_PFENSTER_LOESCHEN_FRAGE = 7325;
inline constexpr UINT IDS_BAUTEILE_LOESCHEN = 7326;
inline constexpr UINT IDS_BAUTEILE_LOESCHEN_FRAGE = 7327;
inline constexpr UINT IDS_FENSTER_LOESCHEN = 7328;
inline constexpr UINT IDS_FENSTER_LOESCHEN_FRAGE = 7329;
// The pairing ends here: 7330 and 7331 are both questions without a caption beside them, and one
// less than 7330 is 7329, another question.
inline constexpr UINT IDS_RBAUTEIL_LOESCHEN_FRAGE = 7330;
inline constexpr UINT IDS_RFENSTER_LOESCHEN_FRAGE = 7331;
inline constexpr UINT IDS_BAUTEIL_NICHT_GEFUNDEN = 7332;
inline constexpr UINT IDS_FENSTER_NICHT_GEFUNDEN = 7333;
inline constexpr UINT IDS_EINSTELLUNGEN_KONTROLLIEREN = 8734;
inline constexpr UINT IDS_BIBLIOTHEK_GESPERRT = 9802;
inline constexpr UINT IDS_BAUTEILEDITOR_FEHLT = 9810;
inline constexpr UINT IDS_FENSTEREDITOR_FEHLT = 9811;
// How the current cell of the envelope tree is edited, by its column.
inline constexpr UINT IDS_HINWEIS_NAME = 9812;
inline constexpr UINT IDS_HINWEIS_KURZNAME = 9813;
inline constexpr UINT IDS_HINWEIS_TYP = 9814;
// Type and area have two hints each (9814 and 9815, 9816 and 9818), so adding a column number to
// 9812 is not enough to choose one.
inline constexpr UINT IDS_HINWEIS_FENSTERTYP = 9815;
inline constexpr UINT IDS_HINWEIS_FLAECHE = 9816;
inline constexpr UINT IDS_HINWEIS_FASSADE = 9817;
inline constexpr UINT IDS_HINWEIS_FASSADE_FLAECHE = 9818;

// The text with each "%s" and "%d" filled from the values in turn; a placeholder without a
// value stays empty, a "%" in a value stays as it is.
std::string Textformat(UINT id, std::initializer_list<std::string> werte);
