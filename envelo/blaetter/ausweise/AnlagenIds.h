#pragma once
// The texts of the plant assessment sheets (resources/envelo/anlagenbewertung.rc).

#include "owl/OwlDefs.h"

inline constexpr UINT IDS_AB_ORT = 7712;
inline constexpr UINT IDS_AB_SYSTEMBESCHREIBUNG = 7901;
inline constexpr UINT IDS_AB_BZW = 8009;
inline constexpr UINT IDS_AB_TITEL = 8156;               // "Anlagenbewertung nach DIN 4701-10"
inline constexpr UINT IDS_AB_GEBAEUDE = 8157;
inline constexpr UINT IDS_AB_STRASSE = 8158;
inline constexpr UINT IDS_AB_GEMARKUNG = 8159;
inline constexpr UINT IDS_AB_FLURSTUECK = 8160;
inline constexpr UINT IDS_AB_EINGABEN = 8161;
inline constexpr UINT IDS_AB_TAGE = 8162;
inline constexpr UINT IDS_AB_HEIZUNG = 8164;
inline constexpr UINT IDS_AB_LUEFTUNG = 8165;
inline constexpr UINT IDS_AB_ABSOLUTER_BEDARF = 8166;
inline constexpr UINT IDS_AB_BEZOGENER_BEDARF = 8167;
inline constexpr UINT IDS_AB_UEBERGABE = 8168;
inline constexpr UINT IDS_AB_VERTEILUNG = 8169;
inline constexpr UINT IDS_AB_SPEICHERUNG = 8170;
inline constexpr UINT IDS_AB_ERZEUGUNG = 8171;
inline constexpr UINT IDS_AB_ERZEUGER = 8172;
inline constexpr UINT IDS_AB_WUET = 8173;
inline constexpr UINT IDS_AB_LLWP = 8174;
inline constexpr UINT IDS_AB_HEIZREGISTER = 8175;
inline constexpr UINT IDS_AB_DECKUNGSANTEIL = 8176;
inline constexpr UINT IDS_AB_ERGEBNISSE = 8177;
inline constexpr UINT IDS_AB_DECKUNG_VON = 8178;
inline constexpr UINT IDS_AB_WAERME = 8179;
inline constexpr UINT IDS_AB_HILFSENERGIE = 8180;
inline constexpr UINT IDS_AB_TRINKWASSERERWAERMUNG = 8184;
inline constexpr UINT IDS_AB_AUS_ENEV = 8188;
inline constexpr UINT IDS_AB_RECHENVORSCHRIFT = 8189;
inline constexpr UINT IDS_AB_DIMENSION = 8190;
inline constexpr UINT IDS_AB_HEIZWAERMEGUTSCHRIFTEN = 8191;
inline constexpr UINT IDS_AB_TABELLE = 8192;
inline constexpr UINT IDS_AB_TABELLEN = 8193;
inline constexpr UINT IDS_AB_ODER = 8194;
inline constexpr UINT IDS_AB_STROM = 8197;
inline constexpr UINT IDS_AB_WRG_MIT = 8201;
inline constexpr UINT IDS_AB_LUFTWECHSEL = 8202;
inline constexpr UINT IDS_AB_KORREKTUR = 8203;
inline constexpr UINT IDS_AB_LUEFTUNGSBEITRAG = 8204;
inline constexpr UINT IDS_AB_AM = 8205;
inline constexpr UINT IDS_AB_ABSCHNITT = 8206;
inline constexpr UINT IDS_AB_NACH_ABSCHNITT = 8207;
inline constexpr UINT IDS_AB_AUS_BLATT_TWW = 8209;     // "aus Berechnungsblatt Trinkwassererwärmung"
inline constexpr UINT IDS_AB_AUS_BLATT_LUEFTUNG = 8210; // "aus Berechnungsblatt Lüftung"
inline constexpr UINT IDS_AB_ERSTER_BEREICH = 8711;      // the overview shows the first area's values
inline constexpr UINT IDS_AB_HZG_TITEL_FLAECHE = 8712;   // heating area divided by floor-area share
inline constexpr UINT IDS_AB_HZG_TITEL_HEIZBEDARF = 8713; // heating area divided by heating-demand share
inline constexpr UINT IDS_AB_TWW_TITEL_FLAECHE = 8714;   // title of an area divided by floor-area share
inline constexpr UINT IDS_AB_TWW_TITEL_HEIZBEDARF = 8715; // title of an area divided by heating-demand share
inline constexpr UINT IDS_AB_STRANG = 8716;
inline constexpr UINT IDS_AB_LUEFTUNG_TITEL = 8717;      // ventilation area divided by floor-area share
// Names of the energy carriers by code (9501 + code) and their short names (9601 + code;
// code 21, the user's own carrier, has none).
inline constexpr UINT IDS_AB_TRAEGER_ERSTER = 9501;
inline constexpr UINT IDS_AB_TRAEGER_LETZTER = 9523;
inline constexpr UINT IDS_AB_TRAEGER_KURZ_ERSTER = 9600;
inline constexpr UINT IDS_AB_TRAEGER_KURZ_LETZTER = 9621;
inline constexpr UINT IDS_AB_TRAEGER_KURZ_SONSTIGE = 9623;
