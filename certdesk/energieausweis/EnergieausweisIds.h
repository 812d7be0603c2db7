#pragma once
// The numbers of the certificate print run's texts (resources/certdesk/energieausweis.rc;
// the requirement names 263 to 271 stand in the form's table).

#include "win/WinTypes.h"

constexpr UINT IDS_AUSWEIS_SPERRGRUND = 154;        // + the variant's code 1 to 3: why no certificate
constexpr UINT IDS_AUSWEIS_BERICHT = 159;           // "Bericht", the caption of the output's messages
constexpr UINT IDS_AUSWEIS_OHNE_NUTZFLAECHE = 171;  // residential, no reference area
constexpr UINT IDS_AUSWEIS_WENIGE_PERIODEN = 173;
constexpr UINT IDS_AUSWEIS_OHNE_NETTOGRUNDFLAECHE = 174;
constexpr UINT IDS_AUSWEIS_WENIGE_STROMPERIODEN = 177;
constexpr UINT IDS_AUSWEIS_NICHT_ENEV2007 = 182;
constexpr UINT IDS_AUSWEIS_UNTERSCHRIFT_FEHLT = 189;
constexpr UINT IDS_AUSWEIS_BAUTEILVERFAHREN = 198;
constexpr UINT IDS_AUSWEIS_ANFORDERUNG = 262;       // + the requirement set 1 to 9: its name
