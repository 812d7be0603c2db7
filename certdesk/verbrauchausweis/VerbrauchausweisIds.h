#pragma once
// The numbers of the certificate form's texts (resources/certdesk/verbrauchausweis.rc and,
// for the units, dialoge.rc).

#include "win/WinTypes.h"

constexpr UINT IDS_WERTE_UEBERNEHMEN = 185;    // "Werte übernehmen", caption of the share question
constexpr UINT IDS_WWANTEIL_FRAGE = 188;       // the new hot-water share into every period?
constexpr UINT IDS_ANFORDERUNGSART_ERSTE = 263; // the requirement sets 1.. beside a variant: 262 + set
constexpr UINT IDS_TRAEGER_LANG = 1601;        // carrier ids 0..21: 1601 + id
constexpr UINT IDS_TRAEGER_KURZ = 1641;        // their short names: 1641 + id (0..20)
constexpr UINT IDS_EINHEIT_ERSTE = 1701;       // units 0..5
constexpr UINT IDS_WWART_ERSTE = 1751;         // hot-water modes 0..5
constexpr UINT IDS_KATEGORIE_ERSTE = 2001, IDS_KATEGORIE_LETZTE = 2080; // building categories
constexpr UINT IDS_FLAECHE_ERSTE = 2101, IDS_FLAECHE_LETZTE = 2148;     // area factors
constexpr UINT IDS_SONDERZONE_ERSTE = 2201;    // special zones 0..17
constexpr UINT IDS_SONDERZONE_KURZ = 2251;     // their short texts
constexpr UINT IDS_NUTZUNG_ERSTE = 2301, IDS_NUTZUNG_LETZTE = 2336;     // uses

// The periods and recommendations (168, 186 and 187 are the consultant report's texts too).
constexpr UINT IDS_ZEHN_PERIODEN = 168;        // at most ten billing periods
constexpr UINT IDS_ZWANZIG_EMPFEHLUNGEN = 178; // at most twenty recommendations
constexpr UINT IDS_UEBERNAHME_FRAGE = 186;     // what the take-over from the consultant report copies
constexpr UINT IDS_UEBERNOMMEN = 187;          // its report
constexpr UINT IDS_KLIMAFAKTOREN_FEHLEN = 1120, IDS_KLIMAFAKTOREN_FEHLEN_TITEL = 1121; // periods without a factor
