/*
 * Names the numbers by which the component editor's code finds its dialog, controls and texts, so
 * each value must agree with the resource script. Control numbers need to differ only within their
 * dialog, while text numbers share one string table with the rest of the program.
 */
#pragma once
// The ids of the component editor (resources/envelo/bauteil.rc): its dialog with the layer
// tree and the tree of placed components, and its texts. Texts this program keeps in its
// other scripts are named there (IDS_BIBLIOTHEK_BAUSTOFF 7085, IDS_FLAECHE 7109, the kind
// names from 7137, IDS_KURZNAME 7178, IDS_U_WERT 7180, the ground kinds 7252 to 7254, 7272,
// IDS_HUELLFLAECHE 7307 (project/HuellTexte.h), Dicke, Dichte and lambda 7350, 7351, 7353, 7359).

#include "owl/OwlDefs.h"
#include "programm/EnveloIds.h"

// --- the dialog ---
inline constexpr UINT IDD_BAUTEIL = 5001;
// The same value as IDD_BAUTEIL does no harm: a dialog template and a control are looked up
// separately.
inline constexpr UINT IDC_BT_RAHMEN_AUFBAU = 5001;
inline constexpr UINT IDC_BT_RAHMEN_PROJEKTBAUTEILE = 5002;
inline constexpr UINT IDC_BT_TYP = 511;
inline constexpr UINT IDC_BT_KLIMA = 513;
inline constexpr UINT IDC_BT_MASSNAHME = 434;
inline constexpr UINT IDC_BT_BEREICHE = 512;
inline constexpr UINT IDC_BT_BEREICH = 25;
inline constexpr UINT IDC_BT_KORREKTUREN = 101;
inline constexpr UINT IDC_BT_TAUWASSER = 23;
inline constexpr UINT IDC_BT_TAUWASSER_URTEIL = 26;
// The low control numbers are not grouped by purpose, so check this whole block before giving a
// new control a number.
inline constexpr UINT IDC_BT_ART = 20;
inline constexpr UINT IDC_BT_MITTEL_TEXT = 220;
inline constexpr UINT IDC_BT_MITTEL = 224;
inline constexpr UINT IDC_BT_MITTEL_EINHEIT = 222;
inline constexpr UINT IDC_BT_U_TEXT = 221;
inline constexpr UINT IDC_BT_U = 24;
inline constexpr UINT IDC_BT_U_EINHEIT = 223;
inline constexpr UINT IDC_BT_SCHICHTAUFBAU = 506;
inline constexpr UINT IDC_BT_DIREKT = 507;
inline constexpr UINT IDC_BT_SCHICHTEN = 22;
// The layout puts this button, IDC_BT_AENDERN and IDC_BT_LOESCHEN side by side, and IDC_BT_U_WERT
// over the place of the first two.
inline constexpr UINT IDC_BT_NEU = 21;
inline constexpr UINT IDC_BT_AENDERN = 516;
inline constexpr UINT IDC_BT_LOESCHEN = 518;
inline constexpr UINT IDC_BT_BAUSTOFF = 515;
inline constexpr UINT IDC_BT_U_WERT = 517;
inline constexpr UINT IDC_BT_HEIZUNG = 10011;
// A drop-down list, like IDC_BT_ABDICHTUNG_SCHICHT: LayoutVorbereiten finds both by their place in
// LayoutIds and keeps their made height.
inline constexpr UINT IDC_BT_HEIZUNG_SCHICHT = 509;
inline constexpr UINT IDC_BT_ABDICHTUNG = 102;
inline constexpr UINT IDC_BT_ABDICHTUNG_SCHICHT = 103;
// Its rectangle overlaps the tree IDC_BT_PROJEKTBAUTEILE in the layout table, and both move down
// together on resizing.
inline constexpr UINT IDC_BT_KEINE_PROJEKTBAUTEILE = 217;
inline constexpr UINT IDC_BT_PROJEKTBAUTEILE = 27;

// --- texts ---
inline constexpr UINT IDS_FL_MASSE = 7352;
inline constexpr UINT IDS_PROJEKTBAUTEIL = 7354;
inline constexpr UINT IDS_BT_FRAGE_PROJEKT = 7355;
inline constexpr UINT IDS_BT_FRAGE_DATENBANK = 7356;
inline constexpr UINT IDS_BT_SCHLIESSEN = 7357;
inline constexpr UINT IDS_BT_SPEICHERN = 7358;
inline constexpr UINT IDS_BT_KEIN_ZUGRIFF = 7359; // also IDS_AENDERUNGEN_NICHT_GESPEICHERT
inline constexpr UINT IDS_ROLLLADEN_TITEL = 7360;
inline constexpr UINT IDS_ROLLLADEN_WARNUNG = 7361;
inline constexpr UINT IDS_BAUTEILVERFAHREN_TITEL = 7362;
inline constexpr UINT IDS_BAUTEILVERFAHREN_WARNUNG = 7363;
// The three verdicts follow the order of the stored TauwasserUnbedenklich: 0 not checked, 1
// harmless, 2 considerable.
inline constexpr UINT IDS_NICHT_GEPRUEFT = 7367;
inline constexpr UINT IDS_UNBEDENKLICH = 7368;
inline constexpr UINT IDS_BEDENKLICH = 7369;
inline constexpr UINT IDS_AUFGEST_BODENPLATTE = 7370;
inline constexpr UINT IDS_UMKEHRDACH = 7371;
inline constexpr UINT IDS_U_WERT_KORRIGIERT = 7372;
inline constexpr UINT IDS_WAERMEUEBERGANG = 7373;
inline constexpr UINT IDS_INNEN = 7374;
inline constexpr UINT IDS_AUSSEN = 7375;
inline constexpr UINT IDS_TITEL_PROJEKT = 7376;
inline constexpr UINT IDS_TITEL_DATENBANK = 7377;
inline constexpr UINT IDS_TITEL_KEIN_BEREICH = 7378;
inline constexpr UINT IDS_NICHT_BERECHENBAR = 8802;
inline constexpr UINT IDS_BT_BODENPLATTE = 7252;
inline constexpr UINT IDS_BT_KELLERWAND = 7253;
inline constexpr UINT IDS_BT_KELLERDECKE = 7254;
