#pragma once
// The ids of the calculation program's resources (resources/envelo/envelo.rc) and of its
// messages, by name: commands (CM_, the number of a menu item, of a tool-bar button's
// picture and of the command's hint text), dialogs (IDD_), their controls (IDC_), menus
// (IDM_), pictures (IDB_, IDI_) and texts (IDS_). The window layer's own commands (CM_EXIT,
// CM_CASCADECHILDREN, ...) are named in owl/OwlDefs.h. The ids test checks this header and
// the script against each other, so a number that one of them lacks fails the build's tests.

#include "owl/OwlDefs.h"

// --- messages (no resources) ---
inline constexpr UINT WM_PJVERW_NACH_VORNE = 53385;               // the launcher's bring-to-front message

// --- the main window's bars: their window ids, and the commands that show and hide them ---
inline constexpr UINT IDW_STATUSZEILE = 32040;
inline constexpr UINT IDW_SYMBOLLEISTE = 32041;

// --- menus, dialogs and their controls, pictures ---
inline constexpr UINT IDM_HAUPTMENUE = 100;
inline constexpr UINT IDD_STARTBILD = 4;
inline constexpr UINT IDC_STARTBILD = 101;
inline constexpr UINT IDD_PROJEKT = 1002;  // the project dialog (resources/envelo/projekt.rc)
inline constexpr UINT IDD_SICHERUNGSKOPIE = 7792;
inline constexpr UINT IDC_WIEDERHERSTELLEN = 101;
inline constexpr UINT IDC_ALS_NEUES_PROJEKT = 102;
inline constexpr UINT IDC_VERWERFEN = 103;
inline constexpr UINT IDD_INFO = 22000;
inline constexpr UINT IDC_INFO_VERSION = 22001;
inline constexpr UINT IDC_INFO_RECHTE = 22002;
inline constexpr UINT IDC_INFO_SONDERAUSGABE = 22003;
inline constexpr UINT IDB_STARTBILD = 1101;
inline constexpr UINT IDI_ENVELO = 1001;
inline constexpr UINT IDI_AUSGABE = 1002;

// --- commands: the project ---
inline constexpr UINT CM_PROJEKT_NEU = 999;
inline constexpr UINT CM_PROJEKT_OEFFNEN = 1000;
inline constexpr UINT CM_PROJEKT_SPEICHERN = 1010;
inline constexpr UINT CM_PROJEKT_SPEICHERN_UNTER = 1020;
inline constexpr UINT CM_PROJEKT_SCHLIESSEN = 1030;
inline constexpr UINT CM_PROJEKT_LOESCHEN = 1040;
inline constexpr UINT CM_PROJEKTVERWALTUNG = 1211;
inline constexpr UINT CM_PROJEKTFENSTER_NACH_VORNE = 2495;
inline constexpr UINT CM_VARIANTENMANAGER = 6100;
inline constexpr UINT CM_IMPORT_CAD = 12106;
inline constexpr UINT CM_IMPORT_FOTOAUFMASS = 12107;
inline constexpr UINT CM_SOMMERSCHUTZ_HINWEIS = 1090;
inline constexpr UINT CM_FLAECHENHEIZUNG_HINWEIS = 1091;
inline constexpr UINT CM_PROJEKT_DRUCKEN_HINWEIS = 1200;
inline constexpr UINT CM_PROJEKT_SCHLIESSEN_HINWEIS = 1300;
inline constexpr UINT CM_PROJEKTEINSTELLUNGEN_AUFRUFEN = 6101;
inline constexpr UINT CM_UNBELEGT = 1050; // an enabler entry without a handler

// --- commands: components and envelope areas ---
inline constexpr UINT CM_BAUTEIL_NEU = 1070;
inline constexpr UINT CM_BAUTEIL_AENDERN = 1071;
inline constexpr UINT CM_BAUTEIL_KOPIEREN = 1072;
inline constexpr UINT CM_BAUTEIL_LOESCHEN = 1073;
inline constexpr UINT CM_BAUTEIL_NAME_KOPIEREN = 11845;
inline constexpr UINT CM_BAUTEIL_AUS_DATENBANK = 1074;
inline constexpr UINT CM_IN_DATENBANK_SPEICHERN = 3030;
inline constexpr UINT CM_IN_BAUSTOFFDATENBANK_SPEICHERN = 12311;
inline constexpr UINT CM_FLAECHE_NEU = 1080;
inline constexpr UINT CM_FLAECHE_AENDERN = 1081;
inline constexpr UINT CM_FLAECHE_KOPIEREN = 1082;
inline constexpr UINT CM_FLAECHE_LOESCHEN = 1083;
inline constexpr UINT CM_WAERMEBRUECKEN = 4013;

// --- commands: the energy saving regulation, advice and certificates ---
inline constexpr UINT CM_PROJEKTEINSTELLUNGEN = 5001;
inline constexpr UINT CM_ANLAGENTECHNIK = 5014; // the settings wizard on its plant areas
inline constexpr UINT CM_VEREINFACHUNGEN_AUFMASS = 5008;
inline constexpr UINT CM_GEBAEUDEVOLUMEN = 5006;
inline constexpr UINT CM_LUFTVOLUMEN = 5012;
inline constexpr UINT CM_ANLAGENASSISTENT = 6102;
inline constexpr UINT CM_ENERGIEAUSWEIS = 2607;
inline constexpr UINT CM_SOMMER_RAUMLISTE = 6104;
inline constexpr UINT CM_SOMMER_DATENBLATT = 6106;
inline constexpr UINT CM_SOMMER_RAUMLISTE_2001 = 6103;
inline constexpr UINT CM_SOMMER_DATENBLATT_2001 = 6105;
inline constexpr UINT CM_ENERGIEBERATUNG = 2606;
inline constexpr UINT CM_ENERGIETRAEGER_PREISE = 4011;
inline constexpr UINT CM_EEWAERMEG = 2621;
inline constexpr UINT CM_ENEV_INFORMATION = 12500;

// --- commands: the libraries ---
inline constexpr UINT CM_BAUSTOFFDATENBANK = 4000;
inline constexpr UINT CM_BAUTEILDATENBANK = 4010;
inline constexpr UINT CM_BAUTEILDATENBANK_PAUSCHAL = 4009;
inline constexpr UINT CM_BAUTEILDATENBANK_PAUSCHAL_IWU = 4012;
inline constexpr UINT CM_FENSTERDATENBANK = 4005;
inline constexpr UINT CM_VERGLASUNGSDATENBANK = 4006;
inline constexpr UINT CM_RAHMENDATENBANK = 4007;
inline constexpr UINT CM_ENERGIETRAEGERDATENBANK = 4008;

// --- commands: output ---
inline constexpr UINT CM_NACHWEISE = 1190;
inline constexpr UINT CM_ANLAGENBEWERTUNG = 2496;
inline constexpr UINT CM_ENERGIEBEDARFSAUSWEIS = 2600;
inline constexpr UINT CM_WAERMEBEDARFSAUSWEIS_WSCHVO = 2608;
inline constexpr UINT CM_KFW_CO2_NACHWEIS = 6107;
inline constexpr UINT CM_PROJEKTDATEN = 2492;
inline constexpr UINT CM_HUELLFLAECHENDATEN = 2491;
inline constexpr UINT CM_BAUTEILUEBERSICHT = 2494;
inline constexpr UINT CM_VOLUMENDATEN = 2493;
inline constexpr UINT CM_MASSENERMITTLUNG = 2497;
inline constexpr UINT CM_BAUTEILDATEN = 2490;
inline constexpr UINT CM_TEMPERATURVERLAUF = 2481;
inline constexpr UINT CM_BAUTEILVERGLEICH = 2482;
inline constexpr UINT CM_PERIODISCHER_WAERMEDURCHGANG = 2498;
inline constexpr UINT CM_AUSGABE_EINSTELLUNGEN = 9132;
inline constexpr UINT CM_ENERGIEDATENBLATT = 11844;
inline constexpr UINT CM_DRUCKEN = 24337;
inline constexpr UINT CM_DRUCKERINSTALLATION = 24338;
inline constexpr UINT CM_DRUCKVORSCHAU = 24340;

// --- commands: extras, windows and help ---
inline constexpr UINT CM_FORMULAR_AUFNAHME_PDF = 18873;
inline constexpr UINT CM_FORMULAR_AUFNAHME_XLS = 18881;
inline constexpr UINT CM_FORMULAR_TGA = 18876;
inline constexpr UINT CM_FORMULAR_KFW = 18877;
inline constexpr UINT CM_FORMULAR_VOB_RICHTLINIE = 18878;
inline constexpr UINT CM_FORMULAR_VOB_CHECKLISTE = 18879;
inline constexpr UINT CM_FORMULAR_VOB_ANERKENNUNG = 18880;
inline constexpr UINT CM_OPTIONEN = 2520;
inline constexpr UINT CM_TASCHENRECHNER = 6500;
inline constexpr UINT CM_DIAGRAMMFENSTER = 2499;
inline constexpr UINT CM_HILFE = 24380;
inline constexpr UINT CM_HILFE_INHALT = 24381;
inline constexpr UINT CM_HILFE_VERWENDEN = 24382;
inline constexpr UINT CM_INFO = 24389;

// The ids above that no resource of the scripts carries: commands that other windows send
// (no menu item, button or hint reaches them). The ids test demands that the scripts hold
// none of these.
inline constexpr UINT OhneRessource[] = {
    CM_SOMMERSCHUTZ_HINWEIS, CM_FLAECHENHEIZUNG_HINWEIS, CM_PROJEKT_DRUCKEN_HINWEIS, CM_PROJEKT_SCHLIESSEN_HINWEIS,
    CM_PROJEKTEINSTELLUNGEN_AUFRUFEN, CM_UNBELEGT, CM_FORMULAR_VOB_RICHTLINIE, CM_FORMULAR_VOB_CHECKLISTE,
    CM_FORMULAR_VOB_ANERKENNUNG,
};

// --- texts: shared ---
inline constexpr UINT IDS_INFO = 7004;
inline constexpr UINT IDS_FEHLER = 7021;
inline constexpr UINT IDS_SEITE = 7084;
inline constexpr UINT IDS_UNBENANNT = 7182;
inline constexpr UINT IDS_UNBENANNT_GROSS = 32550;
inline constexpr UINT IDS_DATEI_NICHT_LESBAR = 32551;

// --- texts: component kinds 0 to 8, their plurals, material groups (the first is the filter
//     of all groups), the default carrier, window measures, the methods of U_w ---
inline constexpr UINT IDS_BAUTEILART_ERSTER = 7137;
inline constexpr UINT IDS_BAUTEILART_LETZTER = 7145;
inline constexpr UINT IDS_BAUTEILARTEN_ERSTER = 7157;
inline constexpr UINT IDS_BAUTEILARTEN_LETZTER = 7165;
inline constexpr UINT IDS_BAUSTOFFGRUPPE_ERSTER = 7379;
inline constexpr UINT IDS_BAUSTOFFGRUPPE_LETZTER = 7392;
inline constexpr UINT IDS_ERDGAS = 7619;
inline constexpr UINT IDS_FENSTER_MASSNAHME_U_W = 8015;
inline constexpr UINT IDS_U_W_VERFAHREN_ERSTER = 10030;
inline constexpr UINT IDS_U_W_VERFAHREN_LETZTER = 10036;

// --- texts: start, project file, closing ---
inline constexpr UINT IDS_PROJEKT_SCHLIESSEN = 7001;
inline constexpr UINT IDS_PROJEKT_GEAENDERT_SPEICHERN = 7002;
inline constexpr UINT IDS_KEIN_ZEITGEBER = 7003;
inline constexpr UINT IDS_PROJEKT_SCHLIESSEN_FRAGE = 7005;
inline constexpr UINT IDS_SICHERUNGEN_NICHT_ANGELEGT = 7006;
inline constexpr UINT IDS_PROJEKTDATEI_OEFFNEN = 7014;
inline constexpr UINT IDS_FALSCHES_FORMAT = 7016;
inline constexpr UINT IDS_PROJEKTDATEI_NICHT_LESBAR = 7017;
inline constexpr UINT IDS_PROJEKT_DRUCKEN = 7018;
inline constexpr UINT IDS_PROJEKTDATEN_GEDRUCKT = 7019;
inline constexpr UINT IDS_PROJEKT_WIRD_GESCHLOSSEN = 7020;
inline constexpr UINT IDS_TASCHENRECHNER_FEHLT = 7022;
inline constexpr UINT IDS_TEMPORAERDATEI_FEHLER = 7052;
inline constexpr UINT IDS_UEBERSCHREIBEN = 7053;
inline constexpr UINT IDS_PROJEKTOEFFNEN = 7068;
inline constexpr UINT IDS_PROJEKT_NEU_ANLEGEN = 7069;
inline constexpr UINT IDS_PROJEKT_LOESCHEN = 7070;
inline constexpr UINT IDS_PROJEKT_LOESCHEN_FRAGE = 7071;
inline constexpr UINT IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT = 7072;
inline constexpr UINT IDS_PROGRAMM_NICHT_DIREKT = 7080;
inline constexpr UINT IDS_PROGRAMMAUFRUF = 7081;
inline constexpr UINT IDS_HILFEDATEI_FEHLT = 7088;
inline constexpr UINT IDS_SICHERUNGEN_NICHT_GELOESCHT = 7181;
inline constexpr UINT IDS_UNBENANNT_NICHT_ENTFERNT = 7183;
inline constexpr UINT IDS_SICHERUNGEN_NICHT_WIEDERHERGESTELLT = 7184;
inline constexpr UINT IDS_SPEICHERKAPAZITAET = 7130;
inline constexpr UINT IDS_IN_BEARBEITUNG = 7255;
inline constexpr UINT IDS_PROJEKT_SPEICHERN = 7256;
inline constexpr UINT IDS_ALTE_VERSION = 9924;
inline constexpr UINT IDS_SICHERUNGSKOPIE_NICHT_KOPIERT = 9925;
inline constexpr UINT IDS_AUSGABEFENSTER_SCHLIESSEN = 7257;
inline constexpr UINT IDS_SPEICHERN_UNTER = 7258;
inline constexpr UINT IDS_DATENBLATTDATEIEN_NICHT_KOPIERT = 7259;
inline constexpr UINT IDS_ALTE_SICHERUNGEN_NICHT_GELOESCHT = 7260;
inline constexpr UINT IDS_UNBENANNT_NICHT_ENTFERNT_UNTER = 7261;

// --- texts: the project settings, the plant wizard and the variant manager's changes ---
inline constexpr UINT IDS_KLIMADATEN_UEBERNEHMEN = 7262;
inline constexpr UINT IDS_KLIMADATEN_FRAGE = 7263;
inline constexpr UINT IDS_PASSIVHAUS = 7264;
inline constexpr UINT IDS_WOHNFLAECHE_FEHLT = 7265;
inline constexpr UINT IDS_ANLAGE_UEBERNEHMEN = 7296;
inline constexpr UINT IDS_HEIZUNGSANLAGE_GEAENDERT = 7297;
inline constexpr UINT IDS_VARIANTE_KOPIEREN = 7345;
inline constexpr UINT IDS_ZU_VIELE_VARIANTEN = 7346;
inline constexpr UINT IDS_ENEV_2007 = 10021;
inline constexpr UINT IDS_ASSISTENT_NUR_ENEV2002 = 10022;

// --- texts: the upgrade of old project and library files ---
inline constexpr UINT IDS_SICHERUNGSKOPIE_ERSTELLEN = 7007;
inline constexpr UINT IDS_SICHERUNGSKOPIE_BAK = 7008;
inline constexpr UINT IDS_SICHERUNGSKOPIE_HINWEIS = 7009;
inline constexpr UINT IDS_SICHERUNGSKOPIE_VORHANDEN = 7010;
inline constexpr UINT IDS_SICHERUNGSKOPIE_FEHLER = 7011;
inline constexpr UINT IDS_PROJEKTKONVERTIERUNG = 7012;
inline constexpr UINT IDS_WSVO_KONVERTIERT = 7013;
inline constexpr UINT IDS_KONVERTIEREN_FRAGE = 7015;
inline constexpr UINT IDS_BIBLIOTHEK_BAUSTOFF = 7085;
inline constexpr UINT IDS_BIBLIOTHEK_BAUTEIL = 7086;
inline constexpr UINT IDS_BIBLIOTHEK_HERSTELLER = 7089;
inline constexpr UINT IDS_BIBLIOTHEK_ANWENDER = 7090;
inline constexpr UINT IDS_BIBLIOTHEK_FEHLER_OEFFNEN = 7091;
inline constexpr UINT IDS_BIBLIOTHEK_FALSCHES_FORMAT = 7092;
inline constexpr UINT IDS_BIBLIOTHEK_NICHT_VERFUEGBAR = 7093;
inline constexpr UINT IDS_VERSION_NOCH_NICHT_KONVERTIERBAR = 9926;
inline constexpr UINT IDS_KONVERTIERUNG_GESCHEITERT = 9927;
inline constexpr UINT IDS_BIBLIOTHEK_NOCH_NICHT_KONVERTIERBAR = 9928;
inline constexpr UINT IDS_BIBLIOTHEK_KONVERTIERUNG_GESCHEITERT = 9929;

// --- texts: the facades of a new project ---
inline constexpr UINT IDS_GRUNDFLAECHE = 7054;
inline constexpr UINT IDS_FASSADE_NORD = 7055;
inline constexpr UINT IDS_FASSADE_WEST = 7056;
inline constexpr UINT IDS_FASSADE_SUED = 7057;
inline constexpr UINT IDS_FASSADE_OST = 7058;
inline constexpr UINT IDS_DACH_DECKE = 7059;

// --- texts: the status bar, fonts, the automatic save ---
inline constexpr UINT IDS_PROJEKT_UNBENANNT = 7060;
inline constexpr UINT IDS_GEAENDERT = 7061;
// Shared by the windows' own scripts: the yes and no of a verdict, the caption of input checks.
inline constexpr UINT IDS_JA = 7475;
inline constexpr UINT IDS_NEIN = 7476;
inline constexpr UINT IDS_EINGABEPRUEFUNG = 8443;
inline constexpr UINT IDS_SUMME = 7364;
inline constexpr UINT IDS_PROJEKT = 7062;
inline constexpr UINT IDS_NICHT_GEAENDERT = 7073;
inline constexpr UINT IDS_KEIN_PROJEKT_OFFEN = 7074;
inline constexpr UINT IDS_KEINE_TRUETYPE = 7066;
inline constexpr UINT IDS_ARIAL_FEHLT = 7067;
inline constexpr UINT IDS_TEMPORAERE_DATEI_FEHLT = 7341;
inline constexpr UINT IDS_AUTOMATISCHES_SPEICHERN = 7342;

// --- texts: the forms ---
inline constexpr UINT IDS_FORMULARE = 9921;
inline constexpr UINT IDS_PDF_NICHT_GEOEFFNET = 9922;
inline constexpr UINT IDS_XLS_NICHT_GEOEFFNET = 9923;
