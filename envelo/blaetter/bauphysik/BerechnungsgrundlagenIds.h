/*
 * Binds the names used by the code that assembles the chapter to numbers in the program's string
 * table; there are only constants here, no loading and no choice of edition. A number is one half
 * of a pair with the resource script, so changing it on one side alone makes a page print another
 * text or none. The groups follow the chapter: standards, definitions and exceptions, then
 * boundary conditions. Where an edition has its own wording it has its own constant, and the code
 * that picks the text has to choose between the two. As inline constexpr values they can be
 * included in many source files without clashing definitions.
 */
#pragma once
// The texts of the calculation-basis chapter of the project sheet
// (resources/envelo/berechnungsgrundlagen.rc; the chapter's name, "Härtefall" and
// "beheiztes Gebäudevolumen" are the program's other scripts', the names of the outside
// temperature data sets the certificate hand-over's, programm/ZertifikatIds.h). A text of
// the 2007 edition is the number + 10000, of the third edition + 15000 where it differs.

#include "win/WinTypes.h"

inline constexpr UINT IDS_BG_KAPITEL = 7715;

// The standards and regulations
inline constexpr UINT IDS_BG_NORMEN = 7730;
inline constexpr UINT IDS_BG_ENEV = 7731;
// The edition rule in numbers: 7731 + 10000 = 17731. A base text without such a partner here has
// one wording for the editions, so adding 10000 blindly would ask for a number this list does not
// define.
inline constexpr UINT IDS_BG_ENEV_2007 = 17731;
inline constexpr UINT IDS_BG_DIN4108_2 = 7732;
inline constexpr UINT IDS_BG_DIN4108_3 = 7733;
inline constexpr UINT IDS_BG_DIN4108_4 = 7734;
inline constexpr UINT IDS_BG_DIN4108_6 = 7735;
inline constexpr UINT IDS_BG_ISO6946 = 7737;
inline constexpr UINT IDS_BG_ISO10077 = 7738;
inline constexpr UINT IDS_BG_ISO13370 = 7739;
inline constexpr UINT IDS_BG_DIN4701_10 = 7740;
inline constexpr UINT IDS_BG_DIN4701_10_2007 = 17740;
// The standards do not run on from 7740, and 7736 is left out above, so the list cannot be walked
// by counting up from the first number; each text has to be named.
inline constexpr UINT IDS_BG_DIN4701_12 = 8731;
inline constexpr UINT IDS_BG_PAS1027 = 8732;
inline constexpr UINT IDS_BG_LAMBDA = 8733;

// Definitions and exceptions
inline constexpr UINT IDS_BG_ANNAHMEN_HEIZWAERME = 7741;
inline constexpr UINT IDS_BG_ANNAHMEN_TRANSMISSION = 7742;
inline constexpr UINT IDS_BG_ANNAHMEN_TRANSMISSION_2007 = 17742;
// The one third-edition number of this list: 7742 + 15000 = 22742. The offset counts from the base
// text, not from the 2007 one.
inline constexpr UINT IDS_BG_ANNAHMEN_TRANSMISSION_DRITTE = 22742;
inline constexpr UINT IDS_BG_BAUDENKMAL = 7743;
inline constexpr UINT IDS_BG_BAUDENKMAL_TEXT = 7744;
inline constexpr UINT IDS_BG_AUSNAHME = 7745;
inline constexpr UINT IDS_BG_MASSNAHMEN_TEXT = 7746;
inline constexpr UINT IDS_BG_KLEINES_GEBAEUDE_TEXT = 7747;
inline constexpr UINT IDS_BG_HAERTEFALL = 7748;
inline constexpr UINT IDS_BG_HAERTEFALL_TEXT = 7749;
inline constexpr UINT IDS_BG_HUELLFLAECHE = 7750;
inline constexpr UINT IDS_BG_HUELLFLAECHE_2007 = 17750;
inline constexpr UINT IDS_BG_HUELLFLAECHE_TEXT = 7751;
inline constexpr UINT IDS_BG_VOLUMEN = 7752;
inline constexpr UINT IDS_BG_VOLUMEN_2007 = 17752;
inline constexpr UINT IDS_BG_VOLUMEN_TEXT = 7753;
inline constexpr UINT IDS_BG_LUFTVOLUMEN = 7754;
inline constexpr UINT IDS_BG_LUFTVOLUMEN_2007 = 17754;
inline constexpr UINT IDS_BG_LUFTVOLUMEN_AUS_VE = 7755;
inline constexpr UINT IDS_BG_DREI_GESCHOSSE = 7756;
inline constexpr UINT IDS_BG_LUFTVOLUMEN_ERMITTELT = 8610;
inline constexpr UINT IDS_BG_NUTZFLAECHE = 7757;
inline constexpr UINT IDS_BG_NUTZFLAECHE_2007 = 17757;
inline constexpr UINT IDS_BG_NUTZFLAECHE_TEXT = 7758;
inline constexpr UINT IDS_BG_WB_VEREINFACHT = 7759;
inline constexpr UINT IDS_BG_WB_VEREINFACHT_2007 = 17759;
inline constexpr UINT IDS_BG_WB_PLANUNGSBEISPIELE = 7760;
inline constexpr UINT IDS_BG_WB_PLANUNGSBEISPIELE_2007 = 17760;
inline constexpr UINT IDS_BG_WB = 7761;
inline constexpr UINT IDS_BG_WB_2007 = 17761;
inline constexpr UINT IDS_BG_WB_010 = 7762;
// Not a 2007 text in spite of its size: 10019 - 10000 = 19 is no text of this chapter. A test such
// as "number above 10000" therefore cannot tell the edition.
inline constexpr UINT IDS_BG_WB_015 = 10019;
inline constexpr UINT IDS_BG_WB_005 = 7763;
inline constexpr UINT IDS_BG_WB_GENAU = 7764;

// Boundary conditions
inline constexpr UINT IDS_BG_SPEICHERFAEHIGKEIT = 7765;
inline constexpr UINT IDS_BG_LEICHT = 7766;
inline constexpr UINT IDS_BG_SCHWER = 7767;
inline constexpr UINT IDS_BG_C_WIRK = 7768;
inline constexpr UINT IDS_BG_BEHEIZTES_VOLUMEN = 7769;
inline constexpr UINT IDS_BG_C_WIRK_NA = 7770;
inline constexpr UINT IDS_BG_GEWINNE_VEREINFACHT = 7771;
inline constexpr UINT IDS_BG_GEWINNE_VEREINFACHT_2007 = 17771;
inline constexpr UINT IDS_BG_GEWINNE_QI_22 = 7772;
inline constexpr UINT IDS_BG_GEWINNE = 7773;
inline constexpr UINT IDS_BG_GEWINNE_PHI = 7774;
inline constexpr UINT IDS_BG_QI_BUERO = 7775;
inline constexpr UINT IDS_BG_QI_WOHNEN = 7776;
inline constexpr UINT IDS_BG_QI_SONSTIGE = 8424;
inline constexpr UINT IDS_BG_QI_ANDERE_REGELN = 8425;
inline constexpr UINT IDS_BG_QI_ABWEICHEND = 8703;
inline constexpr UINT IDS_BG_WARMWASSER = 7777;
inline constexpr UINT IDS_BG_WARMWASSER_2007 = 17777;
inline constexpr UINT IDS_BG_WARMWASSER_12_5 = 7778;
inline constexpr UINT IDS_BG_WARMWASSER_ABWEICHEND = 8705;
inline constexpr UINT IDS_BG_NACHTABSCHALTUNG = 8430;
inline constexpr UINT IDS_BG_NACHTABSCHALTUNG_ABWEICHEND = 8704;
inline constexpr UINT IDS_BG_DICHTHEIT_D1 = 7779;
inline constexpr UINT IDS_BG_DICHTHEIT_D3 = 7780;
inline constexpr UINT IDS_BG_DICHTHEIT_GEMESSEN = 7781;
inline constexpr UINT IDS_BG_DICHTHEIT_NICHT_GEMESSEN = 7782;
inline constexpr UINT IDS_BG_KLIMA_D1 = 7783;
inline constexpr UINT IDS_BG_GRADTAGZAHLFAKTOR = 7784;
inline constexpr UINT IDS_BG_KLIMA_D3 = 7785;
inline constexpr UINT IDS_BG_REFERENZKLIMA = 7786;
inline constexpr UINT IDS_BG_STRAHLUNG = 8627;
inline constexpr UINT IDS_BG_AUSSENTEMPERATUR = 8628;
inline constexpr UINT IDS_BG_KLIMA_ABWEICHEND = 8629;
inline constexpr UINT IDS_BG_INNENTEMPERATUR = 8701;
inline constexpr UINT IDS_BG_INNENTEMPERATUR_ABWEICHEND = 8702;
// The radiation data sets 0 to 15 (8630 + set)
inline constexpr UINT IDS_BG_STRAHLUNGSDATEN_ERSTER = 8630;
// The last number belongs to the range: 8630 + 15 = 8645, and set 7 is 8637. The texts have to
// stay consecutive and in the order of the sets, since the number is computed from the set. The
// variant's own set 16 would give 8646, which is not defined here.
inline constexpr UINT IDS_BG_STRAHLUNGSDATEN_LETZTER = 8645;
// Outside temperature data set 1 as printed: the hand-over to the certificate module keeps
// its stored name.
inline constexpr UINT IDS_BG_NORDERNEY = 10781;
