/*
 * Gives the numbers of the chapter's texts typed compile-time names, so code asks for a text by
 * name while the resource scripts hold the wording. The numbers come in runs: 7905 to 7937 and
 * 8307 to 8316 without a gap, 8435 to 8437, and from 17913 upwards with gaps. Nothing here checks
 * a number against its script, so a wrong one still compiles and must be changed in both places
 * together.
 */
#pragma once
// The texts of the additional-requirements chapter of the project sheet
// (resources/envelo/zusatzanforderungen.rc; "Sommerlicher Wärmeschutz" is datenblaetter.rc's).
// Texts of the 2007 edition are the number + 10000.

#include "win/WinTypes.h"

inline constexpr UINT IDS_ZA_SOMMERSCHUTZ = 7048;
inline constexpr UINT IDS_ZA_KAPITEL = 7724; // seitenlisten.rc's "Zusatzanforderungen"
inline constexpr UINT IDS_ZA_HEIZKESSEL = 7905;
inline constexpr UINT IDS_ZA_EINZELFEUER = 7906;
inline constexpr UINT IDS_ZA_SONSTIGE = 7907;
inline constexpr UINT IDS_ZA_ERNEUERBAR = 7908;
inline constexpr UINT IDS_ZA_KWK = 7909;
inline constexpr UINT IDS_ZA_SPEICHERHEIZUNG = 7910;
inline constexpr UINT IDS_ZA_SONSTIGE_ANLAGE = 7911;
inline constexpr UINT IDS_ZA_HEIZSYSTEM = 7912;
inline constexpr UINT IDS_ZA_CE = 7913;
// A text and its _NICHT partner are neighbours, the negative one number higher: 7914 and 7915
// here, likewise 8307 and 8308 or 8435 and 8436 below.
inline constexpr UINT IDS_ZA_ERFUELLT = 7914;
inline constexpr UINT IDS_ZA_NICHT_ERFUELLT = 7915;
inline constexpr UINT IDS_ZA_NT_BRENNWERT = 7916;
inline constexpr UINT IDS_ZA_AUSNAHME_BESTAND = 7917;
inline constexpr UINT IDS_ZA_KESSELDAEMMUNG = 7918;
inline constexpr UINT IDS_ZA_KEIN_HEIZSYSTEM = 7919;
inline constexpr UINT IDS_ZA_VERTEILUNG = 7920;
inline constexpr UINT IDS_ZA_ZENTRALHEIZUNG = 7921;
inline constexpr UINT IDS_ZA_UMWAELZPUMPE = 7922;
inline constexpr UINT IDS_ZA_ZIRKULATION = 7923;
inline constexpr UINT IDS_ZA_SPEICHER = 7924;
inline constexpr UINT IDS_ZA_RAUMWEISE = 7925;
inline constexpr UINT IDS_ZA_ROHRLEITUNGEN = 7926;
// The three numbers are consecutive, and so are their counterparts from 17927; keep both runs in
// the same order, so that 7929 + 10000 = 17929 still names the third text.
inline constexpr UINT IDS_ZA_ROHR_1 = 7927;
inline constexpr UINT IDS_ZA_ROHR_2 = 7928;
inline constexpr UINT IDS_ZA_ROHR_3 = 7929;
inline constexpr UINT IDS_ZA_LUEFTUNG = 7930;
inline constexpr UINT IDS_ZA_LUEFTUNG_WENN = 7931;
inline constexpr UINT IDS_ZA_DICHTHEIT = 7932;
inline constexpr UINT IDS_ZA_ZULUFT = 7933;
inline constexpr UINT IDS_ZA_LUFTWECHSEL = 7934;
inline constexpr UINT IDS_ZA_WRG_KENNWERTE = 7935;
inline constexpr UINT IDS_ZA_NUTZER = 7936;
inline constexpr UINT IDS_ZA_WRG_VORRANG = 7937;
inline constexpr UINT IDS_ZA_SW_2001_ERFUELLT = 8307;
inline constexpr UINT IDS_ZA_SW_2001_NICHT = 8308;
inline constexpr UINT IDS_ZA_SW_A1_ERFUELLT = 8309;
inline constexpr UINT IDS_ZA_SW_A1_NICHT = 8310;
inline constexpr UINT IDS_ZA_SW_ANHANG = 8311;
inline constexpr UINT IDS_ZA_SW_ERKLAERT = 8312;
inline constexpr UINT IDS_ZA_SW_ERKLAERT_NICHT = 8313;
inline constexpr UINT IDS_ZA_SW_UNGEPRUEFT = 8314;
inline constexpr UINT IDS_ZA_MINDESTWERTE = 8315;
inline constexpr UINT IDS_ZA_MINDESTWERTE_NICHT = 8316;
inline constexpr UINT IDS_ZA_SW_2003_ERFUELLT = 8435;
inline constexpr UINT IDS_ZA_SW_2003_NICHT = 8436;
inline constexpr UINT IDS_ZA_SW_OHNE_RAUM = 8437; // a proof by rooms without a room
// Only some of the numbers above have a counterpart here: 7913 + 10000 = 17913 is named, but 7914
// + 10000 = 17914 is not. Check this list before adding 10000 to a number.
inline constexpr UINT IDS_ZA_CE_2007 = 17913;
inline constexpr UINT IDS_ZA_NT_BRENNWERT_2007 = 17916;
inline constexpr UINT IDS_ZA_AUSNAHME_BESTAND_2007 = 17917;
inline constexpr UINT IDS_ZA_KESSELDAEMMUNG_2007 = 17918;
inline constexpr UINT IDS_ZA_ZENTRALHEIZUNG_2007 = 17921;
inline constexpr UINT IDS_ZA_UMWAELZPUMPE_2007 = 17922;
inline constexpr UINT IDS_ZA_ZIRKULATION_2007 = 17923;
inline constexpr UINT IDS_ZA_SPEICHER_2007 = 17924;
inline constexpr UINT IDS_ZA_RAUMWEISE_2007 = 17925;
inline constexpr UINT IDS_ZA_ROHR_1_2007 = 17927;
inline constexpr UINT IDS_ZA_ROHR_2_2007 = 17928;
inline constexpr UINT IDS_ZA_ROHR_3_2007 = 17929;
inline constexpr UINT IDS_ZA_DICHTHEIT_2007 = 17932;
inline constexpr UINT IDS_ZA_LUFTWECHSEL_2007 = 17934;
