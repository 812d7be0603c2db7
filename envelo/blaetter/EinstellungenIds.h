#pragma once
// The numbers of the settings sheet's resources (resources/envelo/einstellungen.rc). The
// sheet itself is IDD_EINSTELLUNGEN of BlattIds.h.

#include "win/WinTypes.h"

inline constexpr UINT IDD_SEITE_EINRICHTEN = 4443;
inline constexpr UINT IDC_RAND_OBEN = 4101;
inline constexpr UINT IDC_RAND_UNTEN = 4102;
inline constexpr UINT IDC_RAND_LINKS = 4103;
inline constexpr UINT IDC_RAND_RECHTS = 4104;
inline constexpr UINT IDC_EINGABEFELDER = 4105;
inline constexpr UINT IDC_SEITENUMRANDUNG = 4106;
inline constexpr UINT IDC_GLASERFORMELN = 4107;
inline constexpr UINT IDC_GLASERGRAFIK = 4109;
inline constexpr UINT IDC_TEMPERATURGRAFIK = 4110;
inline constexpr UINT IDC_KOPFZEILE = 4112;
inline constexpr UINT IDC_FUSSZEILE = 4113;

// The colour box's texts (platform/owl's TColorComboBox loads them by number).
inline constexpr UINT IDS_FARBTABELLE_FEHLT = 7654;
inline constexpr UINT IDS_FARBE_ROT = 8377;
inline constexpr UINT IDS_FARBE_GRUEN = 8378;
inline constexpr UINT IDS_FARBE_BLAU = 8379;
inline constexpr UINT IDS_FARBE_GELB = 8380;
inline constexpr UINT IDS_FARBE_MAGENTA = 8381;
inline constexpr UINT IDS_FARBE_CYAN = 8382;
inline constexpr UINT IDS_FARBE_HELLGRUEN = 8383;
inline constexpr UINT IDS_FARBE_HELLBLAU = 8384;
inline constexpr UINT IDS_FARBE_VIOLETT = 8385;
inline constexpr UINT IDS_FARBE_BORDEAUX = 8386;
inline constexpr UINT IDS_FARBE_CREME = 8387;
inline constexpr UINT IDS_FARBE_HELLGELB = 8388;
inline constexpr UINT IDS_FARBE_WEISS = 8389;
inline constexpr UINT IDS_FARBE_GRAU1 = 8390;
inline constexpr UINT IDS_FARBE_GRAU2 = 8391;
inline constexpr UINT IDS_FARBE_SCHWARZ = 8392;
