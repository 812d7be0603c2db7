#pragma once
// The texts of the page lists: chapter titles of the contents and the captions of the single
// component and window sheets (resources/envelo/seitenlisten.rc).

#include "win/WinTypes.h"

inline constexpr UINT IDS_KAPITEL_BERECHNUNGSGRUNDLAGEN = 7715;
inline constexpr UINT IDS_KAPITEL_PROJEKTDATEN = 7716;
inline constexpr UINT IDS_KAPITEL_PRIMAERENERGIE = 7717;
inline constexpr UINT IDS_KAPITEL_TRANSMISSION = 7718;
inline constexpr UINT IDS_KAPITEL_HEIZWAERMEBEDARF = 7719;
inline constexpr UINT IDS_KAPITEL_AENDERUNG = 7720;
inline constexpr UINT IDS_KAPITEL_ERWEITERUNG = 7721;
inline constexpr UINT IDS_KAPITEL_NACHRUESTUNG = 7722;
inline constexpr UINT IDS_KAPITEL_AUFRECHTERHALTUNG = 7723;
inline constexpr UINT IDS_KAPITEL_ZUSATZANFORDERUNGEN = 7724;
inline constexpr UINT IDS_KAPITEL_MONATSBILANZEN = 7725;
inline constexpr UINT IDS_KAPITEL_VOLUMEN = 7726;
inline constexpr UINT IDS_KAPITEL_BAUTEILE = 7728;
inline constexpr UINT IDS_KAPITEL_FENSTER = 7729;
inline constexpr UINT IDS_BAUTEIL_DATEN = 8060;
inline constexpr UINT IDS_FENSTER_DATEN = 8061;
