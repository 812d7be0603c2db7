#pragma once
// The numbers of the agency export's texts (resources/certdesk/agenturexport.rc).

#include "win/WinTypes.h"

constexpr UINT IDS_AGENTUR_NICHT_GEOEFFNET = 180;   // certprint could not be started
constexpr UINT IDS_AGENTUR_NUR_VERBRAUCH_NW = 199;  // non-residential: consumption certificates only
constexpr UINT IDS_AGENTUR_OHNE_PRIMAERENERGIE = 1101;
constexpr UINT IDS_AGENTUR_SIEGEL_VERFAHREN = 1102; // + column 0..2: the plant method bars the seal
constexpr UINT IDS_AGENTUR_SIEGEL_ZWEI_VARIANTEN = 1105;
constexpr UINT IDS_AGENTUR_NICHT_GESCHRIEBEN = 1107; // followed by the file's path
constexpr UINT IDS_AGENTUR_VORSCHLAG_OHNE_VARIANTE = 1108; // + proposal 0..1: a ticked proposal whose variant is gone
