/*
 * Ties the code to the settings pages' dialog templates, controls and string texts by number. An
 * IDD_ number picks a page and an IDC_ number counts only within its page, so the same number
 * serves on several of them: 4102 is IDC_RAND_UNTEN, IDC_STIFTDICKE and IDC_EXPONENT. A control
 * must therefore be looked up in its own page's window. A number changed here must change in the
 * resource script too, or the code no longer finds its control or text.
 */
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

// The other pages, in their tab order.
inline constexpr UINT IDD_RAHMEN = 4448;
// 103, 105 and 108 return on the logo page and on the pages sharing IDC_AUSWAHL, so code that
// handles several pages must know the page before it acts on the number.
inline constexpr UINT IDC_RAHMENART = 103;
inline constexpr UINT IDC_STIFTDICKE = 4102;
inline constexpr UINT IDC_RAHMENFARBE = 105;
inline constexpr UINT IDC_RAHMENVORSCHAU = 108;

inline constexpr UINT IDD_KOPFZEILE = 4457;
inline constexpr UINT IDC_ZEIGE_KOPFZEILE = 129;
inline constexpr UINT IDC_ZEIGE_FUSSZEILE = 130;
// The six placeholder controls follow the order of TKopfzeileData::Platzhalter, but their numbers
// do not run on. Counting up from 119 works only for the first three: 119 + 3 is 122, which is
// IDC_SEITENFORMAT and not IDC_PLATZHALTER_PROJEKT.
inline constexpr UINT IDC_PLATZHALTER_SEITE = 119;
inline constexpr UINT IDC_PLATZHALTER_DATUM = 120;
inline constexpr UINT IDC_PLATZHALTER_DATEI = 121;
inline constexpr UINT IDC_PLATZHALTER_PROJEKT = 126;
inline constexpr UINT IDC_PLATZHALTER_PDATUM = 127;
inline constexpr UINT IDC_PLATZHALTER_VARIANTE = 101;
inline constexpr UINT IDC_SEITENFORMAT = 122;
inline constexpr UINT IDC_DATUMSFORMAT = 125;
inline constexpr UINT IDC_PROJEKTDATUMFORMAT = 128;
inline constexpr UINT IDC_TEXT_LINKS = 4105;
inline constexpr UINT IDC_TEXT_ZENTRIERT = 123;
inline constexpr UINT IDC_TEXT_RECHTS = 124;

inline constexpr UINT IDD_LOGO = 4453;
inline constexpr UINT IDC_LOGO_EINBINDEN = 109;
inline constexpr UINT IDC_LOGO_DATEI = 107;
inline constexpr UINT IDC_LOGO_DURCHSUCHEN = 108;
// The two page choices lie far apart, and a range from 105 to 1111 would take in 107 to 109 of
// this same page; the three positions 102 to 104 do form a closed run.
inline constexpr UINT IDC_LOGO_ERSTE_SEITE = 105;
inline constexpr UINT IDC_LOGO_ALLE_SEITEN = 1111;
inline constexpr UINT IDC_LOGO_LINKS = 102;
inline constexpr UINT IDC_LOGO_ZENTRIERT = 103;
inline constexpr UINT IDC_LOGO_RECHTS = 104;
inline constexpr UINT IDS_LOGO_NICHT_GEFUNDEN = 7655;

// "Text", "Unterlegung" and "Grafik" share their list, colour box and preview.
inline constexpr UINT IDD_TEXT = 4446;
inline constexpr UINT IDD_UNTERLEGUNG = 4447;
inline constexpr UINT IDD_GRAFIK = 4449;
inline constexpr UINT IDC_AUSWAHL = 104;
// The same number as IDC_FARBE, on different pages of this group. Both names in one switch would
// be a duplicate case and not compile.
inline constexpr UINT IDC_SCHRIFTART = 103;
inline constexpr UINT IDC_FARBE = 103;
inline constexpr UINT IDC_STIFT = 105;
inline constexpr UINT IDC_VORSCHAU = 108;

inline constexpr UINT IDD_ZAHLENFORMAT = 4451;
inline constexpr UINT IDC_DEZIMALTRENNZEICHEN = 4108;
inline constexpr UINT IDC_TAUSENDERTRENNZEICHEN = 4119;
inline constexpr UINT IDC_EXPONENT = 4102;
inline constexpr UINT IDC_ZAHLENMUSTER = 4107;

// The colour box's texts (platform/owl's TColorComboBox loads them by number).
inline constexpr UINT IDS_FARBTABELLE_FEHLT = 7654;
// The sixteen colour names run without a gap from 8377 to 8392, so a new one cannot be put between
// two others without renumbering.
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
