#pragma once
// The resource numbers of the launcher's small dialogs: the address manager, the about box
// and the service dialog (resources/frontdesk/adressen.rc).

#include "win/WinTypes.h"

// The launcher's own texts of the address book and the database folder
constexpr UINT IDS_ADRESSEN_NICHT_GESPEICHERT = 209;
constexpr UINT IDS_DATENBANK_NICHT_VERSCHOBEN = 210;

// The address manager
constexpr UINT IDD_ADRESSVERWALTUNG = 3000;
constexpr UINT IDC_ADRESSLISTE = 3001;
constexpr UINT IDC_ADRESSE_NAME = 3010;
// The edits of address fields 1 to 13
constexpr UINT IDC_ADRESSE_FELD_ERSTER = 3011;
constexpr UINT IDC_ADRESSE_FELD_LETZTER = 3023;
constexpr UINT IDC_ADRESSE_NEU = 3030;
constexpr UINT IDC_ADRESSE_LOESCHEN = 3031;

// The about box
constexpr UINT IDD_INFO = 3100;
constexpr UINT IDC_INFO_SYMBOL = 3101;
constexpr UINT IDC_INFO_PRODUKT = 3102;
constexpr UINT IDC_INFO_PROGRAMM = 3103;
constexpr UINT IDC_INFO_VERSION = 3104;
constexpr UINT IDC_INFO_HERSTELLER = 3105;

// The service dialog
constexpr UINT IDD_SERVICE = 3200;
constexpr UINT IDC_SERVICE_UEBERSCHRIFT1 = 3201;
constexpr UINT IDC_SERVICE_UEBERSCHRIFT2 = 3202;
constexpr UINT IDC_SERVICE_UEBERSCHRIFT3 = 3203;
constexpr UINT IDC_SERVICE_TEXT_HOMEPAGE = 3204;
constexpr UINT IDC_SERVICE_TEXT_MAIL = 3205;
constexpr UINT IDC_SERVICE_NAME_HOMEPAGE = 3206;
constexpr UINT IDC_SERVICE_NAME_MAIL = 3207;
constexpr UINT IDC_SERVICE_TEXT_SUPPORT = 3208;
constexpr UINT IDC_SERVICE_NAME_SUPPORT = 3209;
constexpr UINT IDC_SERVICE_HOMEPAGE = 3210;
constexpr UINT IDC_SERVICE_MAIL = 3211;
constexpr UINT IDC_SERVICE_SUPPORT = 3212;
