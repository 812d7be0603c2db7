/*
 * Names the numbers by which the program reaches the component editor's dialogs, controls, menus,
 * commands and texts; there is no logic here. Numbers repeat between these kinds and between
 * dialogs, so a value has a meaning only together with the dialog, menu or string table it is
 * looked up in. Bauteilblaetter.cpp includes this header together with BibliothekIds.h, so a name
 * may be defined in one of the two only, even for an equal value. The constants are constexpr
 * because case labels, such as those in Blattart, need their values at compile time.
 */
#pragma once
// The ids of the component editor (resources/envelo/bauteil.rc): its dialog with the layer
// tree and the tree of placed components, and its texts. Texts this program keeps in its
// other scripts are named there (IDS_BIBLIOTHEK_BAUSTOFF 7085, IDS_FLAECHE 7109, the kind
// names from 7137, IDS_KURZNAME 7178, IDS_U_WERT 7180, the ground kinds 7252 to 7254, 7272,
// IDS_HUELLFLAECHE 7307 (programm/HuellTexte.h), Dicke, Dichte and lambda 7350, 7351, 7353, 7359).

#include "owl/OwlDefs.h"
#include "programm/EnveloIds.h"

// --- the dialog ---
inline constexpr UINT IDD_BAUTEIL = 5001;
// Equal to IDD_BAUTEIL, which does no harm: a dialog id and a control id are looked up separately.
// IDC_BT_RAHMEN_PROJEKTBAUTEILE and IDD_BT_OPTIMIERUNG share 5002 in the same way.
inline constexpr UINT IDC_BT_RAHMEN_AUFBAU = 5001;
inline constexpr UINT IDC_BT_RAHMEN_PROJEKTBAUTEILE = 5002;
inline constexpr UINT IDC_BT_TYP = 511;
inline constexpr UINT IDC_BT_KLIMA = 513;
inline constexpr UINT IDC_BT_MASSNAHME = 434;
inline constexpr UINT IDC_BT_BEREICHE = 512;
// One letter away from IDC_BT_BEREICHE, but another control: 25 here, 512 there. The context menu
// IDM_BT_SCHICHTAUFBAU is 25 as well, in the numbering of the menus.
inline constexpr UINT IDC_BT_BEREICH = 25;
// From here on the low numbers return in the small dialogs: 101 is also IDC_LAMBDA_R in IDD_LAMBDA
// and IDC_FX_WERT in IDD_F_X. A control must therefore be fetched from its own dialog, not by
// number alone.
inline constexpr UINT IDC_BT_KORREKTUREN = 101;
inline constexpr UINT IDC_BT_TAUWASSER = 23;
inline constexpr UINT IDC_BT_TAUWASSER_URTEIL = 26;
inline constexpr UINT IDC_BT_ART = 20;
// 220 to 223 alternate between two values: text and unit of the first are 220 and 222, those of
// the second 221 and 223. The fields themselves, 224 and 24, stand outside this pattern, so none
// of the six can be computed from another.
inline constexpr UINT IDC_BT_MITTEL_TEXT = 220;
inline constexpr UINT IDC_BT_MITTEL = 224;
inline constexpr UINT IDC_BT_MITTEL_EINHEIT = 222;
inline constexpr UINT IDC_BT_U_TEXT = 221;
inline constexpr UINT IDC_BT_U = 24;
inline constexpr UINT IDC_BT_U_EINHEIT = 223;
inline constexpr UINT IDC_BT_SCHICHTAUFBAU = 506;
inline constexpr UINT IDC_BT_DIREKT = 507;
inline constexpr UINT IDC_BT_SCHICHTEN = 22;
inline constexpr UINT IDC_BT_NEU = 21;
inline constexpr UINT IDC_BT_AENDERN = 516;
inline constexpr UINT IDC_BT_LOESCHEN = 518;
inline constexpr UINT IDC_BT_BAUSTOFF = 515;
inline constexpr UINT IDC_BT_U_WERT = 517;
inline constexpr UINT IDC_BT_HEIZUNG = 10011;
inline constexpr UINT IDC_BT_HEIZUNG_SCHICHT = 509;
inline constexpr UINT IDC_BT_ABDICHTUNG = 102;
inline constexpr UINT IDC_BT_ABDICHTUNG_SCHICHT = 103;
inline constexpr UINT IDC_BT_KEINE_PROJEKTBAUTEILE = 217;
inline constexpr UINT IDC_BT_PROJEKTBAUTEILE = 27;

// --- texts ---
inline constexpr UINT IDS_FL_MASSE = 7352;
inline constexpr UINT IDS_PROJEKTBAUTEIL = 7354;
inline constexpr UINT IDS_BT_FRAGE_PROJEKT = 7355;
inline constexpr UINT IDS_BT_FRAGE_DATENBANK = 7356;
inline constexpr UINT IDS_BT_SCHLIESSEN = 7357;
inline constexpr UINT IDS_BT_SPEICHERN = 7358;
// The second name exists because both headers are included together and one name cannot be defined
// twice. A new wording of string 7359 shows up wherever either name is used.
inline constexpr UINT IDS_BT_KEIN_ZUGRIFF = 7359; // also IDS_AENDERUNGEN_NICHT_GESPEICHERT
inline constexpr UINT IDS_ROLLLADEN_TITEL = 7360;
inline constexpr UINT IDS_ROLLLADEN_WARNUNG = 7361;
inline constexpr UINT IDS_BAUTEILVERFAHREN_TITEL = 7362;
inline constexpr UINT IDS_BAUTEILVERFAHREN_WARNUNG = 7363;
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
// These three lie far outside the run from 7352 because they are further names for the ground-kind
// strings; changing a number here would only detach the name from its string.
inline constexpr UINT IDS_BT_BODENPLATTE = 7252;
inline constexpr UINT IDS_BT_KELLERWAND = 7253;
inline constexpr UINT IDS_BT_KELLERDECKE = 7254;

// --- layer commands, section choice and layer options ---
inline constexpr UINT IDS_FLAECHENHEIZUNG = 7365;
inline constexpr UINT IDS_FLAECHENHEIZUNG_HINWEIS = 7366;
inline constexpr UINT IDS_ABDICHTUNG_TITEL = 8591;
inline constexpr UINT IDS_ABDICHTUNG_HINWEIS = 8592;
inline constexpr UINT IDS_STARK_BELUEFTET = 7403;
inline constexpr UINT IDS_STARK_BELUEFTET_HINWEIS = 7404;
inline constexpr UINT IDS_RSE_GLEICH_RSI = 7405;
inline constexpr UINT IDS_SCHWACH_BELUEFTET = 7406;
inline constexpr UINT IDS_SCHWACH_BELUEFTET_HINWEIS = 7407;
inline constexpr UINT IDS_KEIN_BEREICH = 7410;
inline constexpr UINT IDS_SCHICHT_AENDERN = 7411;
inline constexpr UINT IDS_SUMMEN_BERECHNET = 7412;
inline constexpr UINT IDS_NICHT_STEHEND = 7413;
inline constexpr UINT IDS_NICHT_STEHEND_HINWEIS = 7414;
inline constexpr UINT IDS_SCHICHT_LOESCHEN = 7415;
inline constexpr UINT IDS_KEINE_SCHICHT = 7416;
inline constexpr UINT IDS_KEINE_SCHICHT_GEWAEHLT = 7417;
inline constexpr UINT IDS_BAUTEILSCHICHT_LOESCHEN = 7418;
inline constexpr UINT IDS_SCHICHT_LOESCHEN_FRAGE = 7419;
inline constexpr UINT IDS_BAUSTOFF_GESPEICHERT = 7438;
inline constexpr UINT IDS_RSE_ZURUECK = 8431;
inline constexpr UINT IDS_SCHICHT_NICHT_VOR_RSI = 7443;
inline constexpr UINT IDS_SCHICHT_NICHT_NACH_RSE = 7444;
// (7128 and 7129 are the take-off lists'.)

// --- the diagrams (7133 is the take-off lists', 7429 and 7436 the diagram windows') ---
inline constexpr UINT IDS_KEIN_SCHICHTAUFBAU = 7424;
// Message of both diagram checks for a section with no layers. Not to be mixed up with
// IDS_KEINE_SCHICHT, 7416, which belongs to the layer commands.
inline constexpr UINT IDS_KEINE_SCHICHTEN = 7425;
inline constexpr UINT IDS_DICKE_NULL = 7426;
// Used as a caption, not as a message: TemperaturdiagrammMoeglich puts it over
// IDS_TEMPERATUREN_GLEICH when the two temperatures of the climate are equal.
inline constexpr UINT IDS_KLIMA_FEHLERHAFT = 7427;
inline constexpr UINT IDS_TEMPERATUREN_GLEICH = 7428;
inline constexpr UINT IDS_GLASER_ANZEIGEN = 7430;
inline constexpr UINT IDS_SD_NULL = 7431;
// GlaserdiagrammMoeglich refuses with this text as soon as one layer has a system material outside
// the air-layer group.
inline constexpr UINT IDS_INHOMOGENE_SCHICHT = 7432;
inline constexpr UINT IDS_GLASER_DIAGRAMM = 7433;
inline constexpr UINT IDS_VERDUNSTUNG_KLEINER = 7434;
inline constexpr UINT IDS_TAUWASSER_INNEN = 7435;
// The sheets' titles.
inline constexpr UINT IDS_BAUTEILDATEN_TITEL = 7440;
inline constexpr UINT IDS_PERIODISCH_TITEL = 7441;
inline constexpr UINT IDS_TEMPERATURVERLAUF_TITEL = 7442;

// --- the optimisation of a layer and the sections ---
inline constexpr UINT IDD_BT_OPTIMIERUNG = 5002;
// the optimisation of one layer (IDD_BT_OPTIMIERUNG)
inline constexpr UINT IDC_OPT_DICKE = 114;
inline constexpr UINT IDC_OPT_LAMBDA = 115;
inline constexpr UINT IDC_OPT_SCHICHT = 102;
inline constexpr UINT IDC_OPT_U_WERT = 104;
inline constexpr UINT IDC_OPT_ECKE = 105;
inline constexpr UINT IDC_OPT_OBERFLAECHE = 106;
inline constexpr UINT IDC_OPT_ZIEL_U = 110;
inline constexpr UINT IDC_OPT_OPTIMIEREN = 108;
inline constexpr UINT IDC_OPT_SPEICHERN = 109;
inline constexpr UINT IDC_OPT_NAME = 112;
inline constexpr UINT IDS_OPTIMIERT = 7420;
inline constexpr UINT IDD_BT_BEREICHE = 1141;
inline constexpr UINT IDD_ANTEIL = 19;
inline constexpr UINT IDM_BT_BEREICHE = 31;
inline constexpr UINT IDC_BT_BEREICHE_SUMME = 1042; // the sum of the shares
inline constexpr UINT IDC_BEREICHE_LISTE = 108;
// The buttons and the commands CM_BEREICH_NEU to CM_BEREICH_LOESCHEN are numbered in different
// orders. 104 and 105 match 12000 and 12001, but 106 is deleting and 107 copying, while 12002 is
// copying and 12003 deleting. Adding 11896 to a control number would thus swap these two; map them
// by name.
inline constexpr UINT IDC_BEREICHE_NEU = 104;
inline constexpr UINT IDC_BEREICHE_AENDERN = 105;
inline constexpr UINT IDC_BEREICHE_KOPIEREN = 107;
inline constexpr UINT IDC_BEREICHE_LOESCHEN = 106;
// 12000 to 12003 are also CM_DB_EINFUEGEN to CM_DB_LOESCHEN in BibliothekIds.h, in the same order
// of actions. The number does not tell whether a section or a library record is meant; the window
// that receives the command has to know.
inline constexpr UINT CM_BEREICH_NEU = 12000;
inline constexpr UINT CM_BEREICH_AENDERN = 12001;
inline constexpr UINT CM_BEREICH_KOPIEREN = 12002;
inline constexpr UINT CM_BEREICH_LOESCHEN = 12003;
// one range (IDD_ANTEIL)
inline constexpr UINT IDC_ANTEIL_BEZEICHNUNG = 101;
inline constexpr UINT IDC_ANTEIL_ABSTAND = 104;
inline constexpr UINT IDC_ANTEIL_PROZENT = 102;
inline constexpr UINT IDC_ANTEIL_GEFACH = 106;
inline constexpr UINT IDS_BEZEICHNUNG = 7473;
inline constexpr UINT IDS_GEFACHBEREICH = 7474;
inline constexpr UINT IDS_BEREICHE_SCHLIESSEN = 7477;
inline constexpr UINT IDS_PROZENTSUMME = 7478;
inline constexpr UINT IDS_BAUTEILBEREICH_LOESCHEN = 7479;
inline constexpr UINT IDS_BEREICH_LOESCHEN_FRAGE = 7480;
inline constexpr UINT IDS_BT_BEREICH_NR = 7481;
inline constexpr UINT IDS_BEREICH_NEU = 7482;
inline constexpr UINT IDS_BEREICH_KOPIERT = 7483;
inline constexpr UINT IDS_BEREICH_AENDERN = 7484;
inline constexpr UINT IDS_KEIN_BEREICH_DEFINIERT = 7485;
inline constexpr UINT IDS_BEREICH_LOESCHEN = 7486;
inline constexpr UINT IDS_ALLE_BEREICHE_GELOESCHT = 7487;
inline constexpr UINT IDS_D_BEREICH = 7488;
inline constexpr UINT IDS_ANTEIL_BEREICH = 7489;
inline constexpr UINT IDS_JA_ODER_NEIN = 7490;
inline constexpr UINT IDB_FLAECHENBEREICHE = 1113;
// (7475 "ja" and 7476 "nein" are the program's IDS_JA and IDS_NEIN.)
// (7106, 7401, 7402, 7408, 7409, 7437 and 7439 are the material library's.)

// --- commands of the context menus 25 and 38 ---
inline constexpr UINT IDM_BT_SCHICHTAUFBAU = 25;
inline constexpr UINT IDM_BT_PROJEKTBAUTEILE = 38;
inline constexpr UINT CM_BT_AUS_DATENBANK = 12300;
inline constexpr UINT CM_BT_SCHICHT_NEU = 12301; // the menu's "Neu" (101 is the corrections button)
inline constexpr UINT CM_BT_SCHICHT_AENDERN = 12302;
inline constexpr UINT CM_BT_SCHICHT_LOESCHEN = 12303;
// Blattart turns this command into the component data sheet, as it does
// CM_BT_PROJEKTBAUTEIL_DATENBLATT; CM_BT_PERIODISCH and CM_BT_TEMPERATURVERLAUF get kinds of their
// own.
inline constexpr UINT CM_BT_DATENBLATT = 12304;
// A diagram, not a sheet: Blattart returns 0 for this command and for CM_BT_GLASERGRAFIK, so they
// need a branch of their own that ends in DiagrammZeigen.
inline constexpr UINT CM_BT_TEMPERATURGRAFIK = 12305;
inline constexpr UINT CM_BT_GLASERGRAFIK = 12306;
inline constexpr UINT CM_BT_SCHICHT_KOPIEREN = 12307;
inline constexpr UINT CM_BT_IN_DATENBANK = 12310;
inline constexpr UINT CM_BT_BAUSTOFF_SPEICHERN = 12311;
inline constexpr UINT CM_BT_PERIODISCH = 11844;
inline constexpr UINT CM_BT_TEMPERATURVERLAUF = 11845;
inline constexpr UINT CM_BT_OPTIMIEREN = 11846;
inline constexpr UINT CM_BT_FLAECHE = 12101;
// The number is CM_WAHL_INFO in BibliothekIds.h too, just as CM_BT_FLAECHE shares 12101 with
// CM_WAHL_EINFUEGEN. The menu the command came from decides which is meant.
inline constexpr UINT CM_BT_PROJEKTBAUTEIL_DATENBLATT = 12102;
inline constexpr UINT CM_BT_FLAECHENHEIZUNG = 18873;
inline constexpr UINT CM_BT_F_X = 18874;

// --- further group boxes of the dialog ---
inline constexpr UINT IDC_BT_RAHMEN_KOPF = 5005;
inline constexpr UINT IDC_BT_RAHMEN_EINGABE = 5004;
inline constexpr UINT IDC_BT_RAHMEN_SCHICHTEN = 5006;

// --- the small dialogs (bauteil/Faktordialoge.h) and the type dialog ---
inline constexpr UINT IDD_LAMBDA = 18;
inline constexpr UINT IDD_F_X = 1016;
inline constexpr UINT IDD_HTFH = 5;
inline constexpr UINT IDD_BAUTEIL_TYP = 1210;
// the U-value or R of a section without layers (IDD_LAMBDA)
inline constexpr UINT IDC_LAMBDA_U_WAHL = 105;
inline constexpr UINT IDC_LAMBDA_R_WAHL = 104;
inline constexpr UINT IDC_LAMBDA_U = 102;
inline constexpr UINT IDC_LAMBDA_R = 101;
inline constexpr UINT IDC_LAMBDA_RSI = 103;
inline constexpr UINT IDC_LAMBDA_RSE = 109;
inline constexpr UINT IDC_LAMBDA_MASSE = 116;
inline constexpr UINT IDC_LAMBDA_KOMMENTAR = 115;
// F_x of a placed component (IDD_F_X)
inline constexpr UINT IDC_FX_EIGEN = 105;
inline constexpr UINT IDC_FX_WERT = 101;
inline constexpr UINT IDC_FX_WERT_TEXT = 106;
inline constexpr UINT IDC_FX_KOMMENTAR = 103;
inline constexpr UINT IDC_FX_KOMMENTAR_TEXT = 110;
// Delta H_T,FH (IDD_HTFH)
inline constexpr UINT IDC_HTFH_DELTA_HT = 102;
// the type dialog (IDD_BAUTEIL_TYP)
inline constexpr UINT IDC_BT_TYP_ROLLLADEN = 242;     // "Anforderung Rollladenkasten"
inline constexpr UINT IDC_BT_TYP_BESCHREIBUNG = 209;  // the description lines
// The kinds are not numbered in sequence, so they cannot be walked as a range: between the lowest
// of this group, 105, and the highest, 128, lie strangers such as IDC_BT_TYP_MASSNAHME, 106, and
// IDC_BT_TYP_AUSNAHME, 107. List them by name.
inline constexpr UINT IDC_BT_TYP_AUSSENWAND = 118;
inline constexpr UINT IDC_BT_TYP_ABSEITENWAND = 109;
inline constexpr UINT IDC_BT_TYP_STEILDACH = 115;
inline constexpr UINT IDC_BT_TYP_FLACHDACH = 126;
inline constexpr UINT IDC_BT_TYP_DECKE = 116;
inline constexpr UINT IDC_BT_TYP_ERDBERUEHRT = 127;
inline constexpr UINT IDC_BT_TYP_TRENNWAND_UNBEHEIZT = 120;
inline constexpr UINT IDC_BT_TYP_GEBAEUDETRENNWAND = 105;
inline constexpr UINT IDC_BT_TYP_AUSSENTUER = 114;
inline constexpr UINT IDC_BT_TYP_BESONDERES = 128;
inline constexpr UINT IDC_BT_TYP_NACH_OBEN_AUSSENLUFT = 119;
inline constexpr UINT IDC_BT_TYP_NACH_UNTEN_AUSSENLUFT = 117;
inline constexpr UINT IDC_BT_TYP_UNTER_DACHRAUM = 121;
inline constexpr UINT IDC_BT_TYP_NACH_OBEN_UNBEHEIZT = 131;
inline constexpr UINT IDC_BT_TYP_NACH_UNTEN_UNBEHEIZT = 108;
inline constexpr UINT IDC_BT_TYP_BODENPLATTE = 132;
inline constexpr UINT IDC_BT_TYP_AUFGESTAENDERT = 133;
inline constexpr UINT IDC_BT_TYP_KELLERWAND = 134;
inline constexpr UINT IDC_BT_TYP_KELLERDECKE = 111;
inline constexpr UINT IDC_BT_TYP_HINTERLUEFTET = 113;
// The prefix IDC_BT_ is shared with the editor's own controls, but these belong to
// IDD_BAUTEIL_TYP. Looked up in the editor, 102 would give IDC_BT_ABDICHTUNG and 101
// IDC_BT_KORREKTUREN.
inline constexpr UINT IDC_BT_TYP_DUNKEL = 102;
inline constexpr UINT IDC_BT_TYP_UMKEHRDACH = 101;
inline constexpr UINT IDC_BT_TYP_RAEUME_UEBER_10 = 140;
inline constexpr UINT IDC_BT_TYP_RANDDAEMMUNG = 110;
inline constexpr UINT IDC_BT_TYP_NACHBARBEBAUUNG = 112;
inline constexpr UINT IDC_BT_TYP_RSI = 104;
inline constexpr UINT IDC_BT_TYP_RSE = 129;
inline constexpr UINT IDC_BT_TYP_MINDEST_PRUEFEN = 136;
inline constexpr UINT IDC_BT_TYP_RAHMENBAUART = 139;
inline constexpr UINT IDC_BT_TYP_LEICHT = 137;
inline constexpr UINT IDC_BT_TYP_R_MIN = 200;
inline constexpr UINT IDC_BT_TYP_AUSNAHME = 107;
inline constexpr UINT IDC_BT_TYP_MASSNAHME = 106;
