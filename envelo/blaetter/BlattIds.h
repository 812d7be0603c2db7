#pragma once
// The commands and resources of the data-sheet windows (resources/envelo/datenblaetter.rc).

#include "owl/OwlDefs.h"

inline constexpr UINT IDM_AUSGABE_BEARBEITEN = 6510; // popup menu "Ausgabe bearbeiten"
inline constexpr UINT CM_SEITE_BEARBEITEN = 6505;
inline constexpr UINT CM_BLATT_DRUCKEN = 11842;      // "Drucken" of the popup menu
inline constexpr UINT CM_GEHE_ZU_SEITE = 11843;
inline constexpr UINT CM_SPALTEN_STANDARD = 11844;
inline constexpr UINT CM_SEITENNUMMERIERUNG = 6514;
inline constexpr UINT CM_UEBERSICHT_HUELLFLAECHEN = 910;
inline constexpr UINT CM_UEBERSICHT_AUFBAUTEN = 911;
inline constexpr UINT CM_BLATT_EINSTELLUNGEN = 9132;
inline constexpr UINT IDD_EINSTELLUNGEN = 4040;      // the sheet "Einstellungen"
inline constexpr UINT CM_BLATT_BAUTEILGRAFIK = 6520;
inline constexpr UINT CM_BLATT_GLASERGRAFIK = 6521;
inline constexpr UINT CM_BLATT_TEMPERATURGRAFIK = 6522;
inline constexpr UINT CM_UM_90_DREHEN = 6503;
inline constexpr UINT CM_SCHICHTFOLGE_UMKEHREN = 6504;
inline constexpr UINT CM_BLATT_BAUTEIL_BEARBEITEN = 1121;

// --- texts of the certificate and confirmation sheets ---
inline constexpr UINT IDS_AUFSTELLER_NAME = 8269;         // "Name, Anschrift und Funktion des Aufstellers"
inline constexpr UINT IDS_AUFSTELLER_UNTERSCHRIFT = 8270; // "Datum und Unterschrift, ggf. Stempel / Firmenzeichen"
inline constexpr UINT IDS_RANDBEDINGUNGEN_ABWEICHEND = 8625; // "(Randbedingungen weichen von DIN 4108-6 Tabelle D.3 ab)"
