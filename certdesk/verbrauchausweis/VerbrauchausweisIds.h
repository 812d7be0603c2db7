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
