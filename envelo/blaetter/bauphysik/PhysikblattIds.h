#pragma once
// The texts of the periodic sheet, the moisture blocks of the component sheet, the
// temperature-profile sheets and the Glaser comparison (resources/envelo/physikblaetter.rc;
// "Bauteil", "Bereich", "Winter", "Sommer", the two amounts and the condensation at the
// inside surface are those of the program's other scripts, "außen", "innen" and
// "Temperatur" datacore's).

#include "win/WinTypes.h"

// Moisture blocks.
inline constexpr UINT IDS_PB_VERDUNSTUNG_KLEINER = 8112;
inline constexpr UINT IDS_PB_NICHT_UNBEDENKLICH = 8113;
inline constexpr UINT IDS_PB_ERHEBLICH_PRUEFEN = 8114; // format, the amount [kg/m2]
inline constexpr UINT IDS_PB_ALS_UNBEDENKLICH = 8115;  // format, the amount [kg/m2]
inline constexpr UINT IDS_PB_ALS_BEDENKLICH = 8116;    // format, the amount [kg/m2]
inline constexpr UINT IDS_PB_GRENZWERTE = 8117;
inline constexpr UINT IDS_PB_GRENZWERTE_ERKLAERUNG = 8118;
inline constexpr UINT IDS_PB_OBERFLAECHE = 8119;
inline constexpr UINT IDS_PB_IST_TEMPERATUR = 8120;
inline constexpr UINT IDS_PB_FUEHRT_ZU = 8121;
inline constexpr UINT IDS_PB_ACHTUNG = 8122;
inline constexpr UINT IDS_PB_ECKE = 8123;
inline constexpr UINT IDS_PB_ECKFORMEL = 8124;
// Periodic sheet.
inline constexpr UINT IDS_PB_FALL_I = 8295;
inline constexpr UINT IDS_PB_FALL_II = 8296;
inline constexpr UINT IDS_PB_VARIABEL = 8297;
inline constexpr UINT IDS_PB_KONSTANT = 8298;
inline constexpr UINT IDS_PB_INDEX = 8299;
inline constexpr UINT IDS_PB_HEINDL_TITEL = 8393;
inline constexpr UINT IDS_PB_HEINDL_ERLAEUTERUNG = 8394;
inline constexpr UINT IDS_PB_AUSSEN_INNEN_STROM = 8395;
inline constexpr UINT IDS_PB_TEMPERATURAMPLITUDE = 8396;
inline constexpr UINT IDS_PB_DYNAMISCHER_U = 8397;
inline constexpr UINT IDS_PB_AMPLITUDENDAEMPFUNG = 8398;
inline constexpr UINT IDS_PB_PHASENVERSCHIEBUNG = 8399;
inline constexpr UINT IDS_PB_PERIODENLAENGE = 8400;
inline constexpr UINT IDS_PB_AMPLITUDE_VON = 8401;
inline constexpr UINT IDS_PB_KEINE_BERECHNUNG = 8402;
inline constexpr UINT IDS_PB_DIREKTE_EINGABE = 8403;
inline constexpr UINT IDS_PB_WERT_NULL = 8404;
// Temperature-profile sheets.
inline constexpr UINT IDS_PB_VERGLEICH_TEMPERATUR = 8361;
inline constexpr UINT IDS_PB_TEMPERATURVERLAUF = 8362;
inline constexpr UINT IDS_PB_SOMMER_DUNKEL_KURZ = 8364;
inline constexpr UINT IDS_PB_SOMMER_DUNKEL = 8365; // format, surface and air [°C]
inline constexpr UINT IDS_PB_SOMMER_HELL = 8366;   // format, surface and air [°C]
inline constexpr UINT IDS_PB_WINTER_LUFT = 8367;   // format, air [°C]
// Glaser comparison.
inline constexpr UINT IDS_PB_VERGLEICH_GLASER = 8363;
inline constexpr UINT IDS_PB_PARTIALDRUCK = 8368;
inline constexpr UINT IDS_PB_SAETTIGUNGSDRUCK = 8369;
inline constexpr UINT IDS_PB_RANDBEDINGUNGEN = 8370;
inline constexpr UINT IDS_PB_AUSSENKLIMA = 8373;
inline constexpr UINT IDS_PB_INNENKLIMA = 8374;
inline constexpr UINT IDS_PB_DAUER = 8375;
inline constexpr UINT IDS_PB_STUNDEN = 8376;
