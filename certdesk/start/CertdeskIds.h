#pragma once
// The numbers of the certificate module's texts its code names (resources/certdesk/certdesk.rc).

#include "win/WinTypes.h"

constexpr UINT IDS_EINGABEPRUEFUNG = 115;   // "Eingabeprüfung", the caption of the checks
constexpr UINT IDS_EINGABEFORMAT = 116;     // the number format
constexpr UINT IDS_BEREICH = 117;           // the bounds
constexpr UINT IDS_DOKUMENT_FEHLT = 169;    // a document that cannot be opened
constexpr UINT IDS_DOKUMENT_OEFFNEN = 170;  // its caption
constexpr UINT IDS_AENDERUNGEN_UEBERNEHMEN = 200; // the close question
