#pragma once
// The numbers of the certificate module's texts its code names (resources/certdesk/certdesk.rc).

#include "win/WinTypes.h"

constexpr UINT IDS_EINGABEPRUEFUNG = 115;   // "Eingabeprüfung", the caption of the checks
constexpr UINT IDS_EINGABEFORMAT = 116;     // the number format
constexpr UINT IDS_BEREICH = 117;           // the bounds
constexpr UINT IDS_KEIN_DATUM = 118;        // a typed text that is no date
constexpr UINT IDS_PDF_NICHT_GESCHRIEBEN = 119; // a PDF not written, its path follows
constexpr UINT IDS_PDF_NICHT_ANGEZEIGT = 120;   // a PDF written but not shown, its path follows
constexpr UINT IDS_DOKUMENT_FEHLT = 169;    // a document that cannot be opened
constexpr UINT IDS_DOKUMENT_OEFFNEN = 170;  // its caption
constexpr UINT IDS_KOPIE_OHNE_AUSWAHL = 192;   // a copy without a selected variant
constexpr UINT IDS_LOESCHEN_OHNE_AUSWAHL = 193; // a deletion without one
constexpr UINT IDS_ZU_VIELE_VARIANTEN = 194;    // "%d" variants at most
constexpr UINT IDS_LETZTE_VARIANTE = 195;       // the last variant stays
constexpr UINT IDS_VARIANTE_LOESCHEN_FRAGE = 196; // "%s" and all its data deleted?
constexpr UINT IDS_VARIANTE_LOESCHEN = 197;     // its caption
constexpr UINT IDS_AENDERUNGEN_UEBERNEHMEN = 200; // the close question
constexpr UINT IDS_ANFORDERUNG_ERSTE = 2411; // the requirement kinds 0 to 13: 2411 + kind
