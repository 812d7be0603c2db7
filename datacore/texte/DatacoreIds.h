#pragma once
// The numbers of datacore's own texts (resources/datacore/datacore.rc), by name. A range of
// numbers (a text per code) has a first and a last name; every number between is in the
// script. The ids test checks this header and the script against each other.

#include "win/WinTypes.h"

// --- labels of the printed tables ---
inline constexpr UINT IDS_FENSTER = 7087;  // "Fenster"
inline constexpr UINT IDS_FLAECHE = 7109;  // "Fläche"

// --- facade kinds of the envelope table ---
inline constexpr UINT IDS_GEBAEUDETRENNWAND = 7144; // a neighbour facade
inline constexpr UINT IDS_FASSADE = 7242;
inline constexpr UINT IDS_HUELLFLAECHE = 7307;

// --- kinds of ground (0 to 2 share the first, 3 to 6 follow) and unheated areas (0 to 2) ---
inline constexpr UINT IDS_BODENPLATTE_AUF_ERDREICH = 7244;
inline constexpr UINT IDS_AUFGESTAENDERTE_BODENPLATTE = 7245;
inline constexpr UINT IDS_BEHEIZTER_KELLER = 7246;
inline constexpr UINT IDS_UNBEHEIZTER_KELLER = 7247;
inline constexpr UINT IDS_TEILWEISE_BEHEIZTER_KELLER = 7248;
inline constexpr UINT IDS_HUELLE_UNBEHEIZTER_RAUM = 7249;
inline constexpr UINT IDS_HUELLE_NIEDRIG_BEHEIZTER_RAUM = 7250;
inline constexpr UINT IDS_HUELLE_UNBEHEIZTER_GLASVORBAU = 7251;

// --- orientations 0 to 9 ---
inline constexpr UINT IDS_ORIENTIERUNG_ERSTER = 7528;
inline constexpr UINT IDS_ORIENTIERUNG_LETZTER = 7537;

// --- default names of new records ---
inline constexpr UINT IDS_UNBENANNT = 7182;
inline constexpr UINT IDS_BEREICH_NR = 7481;   // "Bereich %d"
inline constexpr UINT IDS_BEREICH_1 = 7610;
inline constexpr UINT IDS_OHNE_SONNENSCHUTZ = 7611;
inline constexpr UINT IDS_KLIMA_DIN4108_3 = 7612;
inline constexpr UINT IDS_WAERMESCHUTZVERGLASUNG = 7613;
inline constexpr UINT IDS_GEDECKTER_ANSTRICH = 7614;
inline constexpr UINT IDS_HELLER_ANSTRICH = 7615;
inline constexpr UINT IDS_STANDARDPROJEKT = 7618;
inline constexpr UINT IDS_ZENTRAL = 7620;
inline constexpr UINT IDS_KEINE = 7621;
inline constexpr UINT IDS_VARIANTE_NR = 7622;  // "Variante %d"

// --- the ground-contact factor of a component of another kind: caption and message ---
inline constexpr UINT IDS_ERDBERUEHRTES_BAUTEIL = 7616;
inline constexpr UINT IDS_ERDBERUEHRT_FALSCHER_TYP = 7617;

// --- cross-section and diagram labels ---
inline constexpr UINT IDS_AUSSEN = 7623;
inline constexpr UINT IDS_INNEN = 7624;
inline constexpr UINT IDS_RESSOURCEN_FEHLER = 7625;
inline constexpr UINT IDS_SAETTIGUNGSDAMPFDRUCK = 7626;
inline constexpr UINT IDS_TEMPERATUR = 7627;
inline constexpr UINT IDS_DAMPFDRUCK = 7628;

// --- the moisture proof: air above saturation at a boundary (caption, texts, their parts) ---
inline constexpr UINT IDS_DIFFUSIONSNACHWEIS = 7629;
inline constexpr UINT IDS_GLASER_RAUMLUFT_UEBERSAETTIGT = 7630;
inline constexpr UINT IDS_GLASER_AUSSENLUFT_UEBERSAETTIGT = 7631;
inline constexpr UINT IDS_GLASER_TAUPERIODE = 7632;
inline constexpr UINT IDS_GLASER_VERDUNSTUNGSPERIODE = 7633;
inline constexpr UINT IDS_GLASER_INNENOBERFLAECHE = 7634;
inline constexpr UINT IDS_GLASER_AUSSENOBERFLAECHE = 7635;
inline constexpr UINT IDS_GLASER_SCHICHTGRENZE = 7636;

// --- rows of the requirement and component tables ---
inline constexpr UINT IDS_HAERTEFALL = 7748;
inline constexpr UINT IDS_BAUTEILAUFBAU = 8063;

// --- the boundary of a component in the component table ---
inline constexpr UINT IDS_AUSSENLUFT = 8065;
inline constexpr UINT IDS_AUSSENLUFT_HINTERLUEFTET = 8066;
inline constexpr UINT IDS_AUSSENLUFT_NACH_OBEN = 8067;
inline constexpr UINT IDS_AUSSENLUFT_NACH_UNTEN = 8068;
inline constexpr UINT IDS_DACHRAUM = 8069;
inline constexpr UINT IDS_NIEDRIG_UNBEHEIZTER_RAUM = 8070;
inline constexpr UINT IDS_ERDREICH = 8071;
inline constexpr UINT IDS_UNBEHEIZTER_RAUM = 8072;
inline constexpr UINT IDS_NACHBARGEBAEUDE = 8073;

// --- plant description texts ---
inline constexpr UINT IDS_EP_TABELLENVERFAHREN = 7893;
inline constexpr UINT IDS_EP_STERN = 7894;
inline constexpr UINT IDS_ANLAGENBESCHREIBUNG = 7895;
inline constexpr UINT IDS_EP_EINGABE = 7896;
inline constexpr UINT IDS_EP_STERN_EINGABE = 7897;
inline constexpr UINT IDS_EP_ANGEPASST = 7898;
inline constexpr UINT IDS_ANLAGE_BEIBLATT1 = 7899;
inline constexpr UINT IDS_AUSNAHME_STROM = 7900;
inline constexpr UINT IDS_SYSTEMBESCHREIBUNG = 7901;
inline constexpr UINT IDS_TRINKWASSERERWAERMUNG = 7902;
inline constexpr UINT IDS_LUEFTUNG = 7903;
inline constexpr UINT IDS_HEIZUNG = 7904;
inline constexpr UINT IDS_PRODUKTKENNWERTE = 8617;
inline constexpr UINT IDS_EP_DETAILLIERT = 8620;
inline constexpr UINT IDS_EP_DETAILLIERT_4701_12 = 8626;
inline constexpr UINT IDS_ANLAGE_BEIBLATT1_2007 = 10017;

// --- automatic entries of the volume list ---
inline constexpr UINT IDS_VOLUMEN_DACHGAUBEN = 8831;
inline constexpr UINT IDS_VOLUMEN_KELLERABGAENGE = 8832;

// --- selected system combinations: the text, plants 0 to 3, building age classes 0 and 1 ---
inline constexpr UINT IDS_EP_SYSTEMKOMBINATION = 8838;
inline constexpr UINT IDS_SYSTEMKOMBINATION_ERSTER = 8840;
inline constexpr UINT IDS_SYSTEMKOMBINATION_LETZTER = 8843;
inline constexpr UINT IDS_BAUALTERSKLASSE_ERSTER = 8850;
inline constexpr UINT IDS_BAUALTERSKLASSE_LETZTER = 8851;

// --- texts by code: energy carriers 0 to 22, heating generators 0 to 21, hot-water
//     generators 0 to 17, boiler classes 0 to 4 of generator 22, ventilation plants 0 to 3 ---
inline constexpr UINT IDS_ENERGIETRAEGER_ERSTER = 9501;
inline constexpr UINT IDS_ENERGIETRAEGER_LETZTER = 9523;
inline constexpr UINT IDS_ERZEUGER_HEIZUNG_ERSTER = 9651;
inline constexpr UINT IDS_ERZEUGER_HEIZUNG_LETZTER = 9672;
inline constexpr UINT IDS_ERZEUGER_TWW_ERSTER = 9721;
inline constexpr UINT IDS_ERZEUGER_TWW_LETZTER = 9738;
inline constexpr UINT IDS_KESSELKLASSE_ERSTER = 9741;
inline constexpr UINT IDS_KESSELKLASSE_LETZTER = 9745;
inline constexpr UINT IDS_LUEFTUNGSANLAGE_ERSTER = 9751;
inline constexpr UINT IDS_LUEFTUNGSANLAGE_LETZTER = 9754;
