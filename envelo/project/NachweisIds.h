#pragma once
// The ids of the proof selection dialog and of the project window's commands that open the
// proofs, the data sheets and the diagrams (resources/envelo/nachweise.rc). Texts the other
// scripts hold already keep their names there.

#include "owl/OwlDefs.h"

// --- the proof selection dialog ---
inline constexpr UINT IDD_NACHWEISE = 444;
inline constexpr UINT IDC_NW_ENEV = 114;            // check box: the proof under the regulation
inline constexpr UINT IDC_NW_AVE = 113;             // radio: A/Ve procedure
inline constexpr UINT IDC_NW_VEREINFACHT = 101;     // radio: simplified proof
inline constexpr UINT IDC_NW_BAUTEILVERFAHREN = 115; // radio: component procedure
inline constexpr UINT IDC_NW_EINGESCHRAENKT = 102;  // radio: restricted requirements
inline constexpr UINT IDC_NW_FEUCHTE = 107;         // check box: moisture proof
inline constexpr UINT IDC_NW_AUSGEWAEHLTE = 120;    // radio: for the selected components
inline constexpr UINT IDC_NW_BEDENKLICHE = 122;     // radio: for every critical component
inline constexpr UINT IDC_NW_KATALOG = 103;         // check box: component catalogue
inline constexpr UINT IDC_NW_PROJEKTBAUTEILE = 111; // radio: placed components and windows
inline constexpr UINT IDC_NW_BAUTEILAUFBAUTEN = 112; // radio: constructions
inline constexpr UINT IDC_NW_BAUM_PROJEKT = 117;    // tree of placed components and windows
inline constexpr UINT IDC_NW_BAUM_AUFBAU = 118;     // tree of constructions, at the same place
inline constexpr UINT IDC_NW_ALLE = 109;
inline constexpr UINT IDC_NW_KEIN = 110;
inline constexpr UINT IDC_NW_INFO = 108;
// Its popup menu (the first sub-menu).
inline constexpr UINT IDM_NACHWEIS = 6511;
inline constexpr UINT CM_NW_INFO = 401;
inline constexpr UINT CM_NW_ALLE = 402;
inline constexpr UINT CM_NW_KEIN = 403;
inline constexpr UINT IDS_NW_ZU_VIELE_TITEL = 8413; // "Nachweis anzeigen"
inline constexpr UINT IDS_NW_ZU_VIELE = 8414;

// --- status-bar hints of the main menu's sheet commands ---
inline constexpr UINT IDS_HINWEIS_BAUTEILDATEN = 2490;
inline constexpr UINT IDS_HINWEIS_TEMPERATURVERLAUF = 2481;
inline constexpr UINT IDS_HINWEIS_PERIODISCH = 2498;

// --- the detailed proofs ---
inline constexpr UINT IDS_FEUCHTE_ALLE_TITEL = 7661;
inline constexpr UINT IDS_KEINE_PROJEKTBAUTEILE_ANGELEGT = 7662;
inline constexpr UINT IDS_ENEV_ANZEIGEN_TITEL = 7663;
inline constexpr UINT IDS_FEUCHTESCHUTZ_TITEL = 7681;
inline constexpr UINT IDS_ENEV_NACHWEIS_TITEL = 7682;
inline constexpr UINT IDS_GERINGES_VOLUMEN_TITEL = 7678;
inline constexpr UINT IDS_GERINGES_VOLUMEN = 7679;
inline constexpr UINT IDS_KLEINES_GEBAEUDE_TITEL = 10001;
inline constexpr UINT IDS_KLEINES_GEBAEUDE = 10002;
inline constexpr UINT IDS_BAUTEILKATALOG = 10044;
inline constexpr UINT IDS_KEIN_KATALOG = 10045;

// --- the data, periodic and temperature-profile sheets ---
inline constexpr UINT IDS_DATENBLATT_OEFFNEN = 7664;
inline constexpr UINT IDS_DATENBLATT_OBERBEGRIFF = 7665;
inline constexpr UINT IDS_KEINE_PROJEKTBAUTEILE_FENSTER = 7666;
inline constexpr UINT IDS_DATENBLATT_FASSADE = 7667;
inline constexpr UINT IDS_PERIODISCH_AUFBAU_WAEHLEN = 7668;
inline constexpr UINT IDS_PERIODISCH_BAUTEIL_WAEHLEN = 7669;
inline constexpr UINT IDS_TEMPERATUR_FENSTER = 7670;
inline constexpr UINT IDS_TEMPERATUR_OBERBEGRIFF = 7671;
inline constexpr UINT IDS_TEMPERATUR_FASSADE = 7672;

// --- the diagrams ---
inline constexpr UINT IDS_TAUWASSER_UNBEDENKLICH = 7673;
inline constexpr UINT IDS_TAUWASSER_BEDENKLICH = 7674;
inline constexpr UINT IDS_GLASER_FENSTER = 7675;
inline constexpr UINT IDS_GLASER_FASSADE = 7676;
inline constexpr UINT IDS_GLASER_OBERBEGRIFF = 7677;
