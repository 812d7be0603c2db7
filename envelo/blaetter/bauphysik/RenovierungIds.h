/*
 * Supplies the numbers under which the renovation chapters load their texts. The chapter code
 * passes a base number either straight to the text lookup or with the variant's edition offset
 * added, so both number ranges must stay aligned entry by entry. Measures are reached through a
 * table indexed by the change filter, not by arithmetic on these numbers, because shared sentences
 * and requirement texts lie between them.
 */
#pragma once
// The texts of the renovation chapters of the project sheet (resources/envelo/renovierung.rc;
// "bzw.", "Steildächer", "Flachdächer" and the window editor's low-temperature requirement of
// windows are the program's other scripts'). Texts of the 2007 edition are the number + 10000.

#include "win/WinTypes.h"

// The headings are loaded with the edition offset: 7996 plus 10000 gives 17996. Changing one
// number of a pair means changing the other.
inline constexpr UINT IDS_RN_KAPITEL_AENDERUNG = 7996;
inline constexpr UINT IDS_RN_KAPITEL_ERWEITERUNG = 7997;
inline constexpr UINT IDS_RN_KAPITEL_NACHRUESTUNG = 7998;
inline constexpr UINT IDS_RN_KAPITEL_AUFRECHTERHALTUNG = 7999;
inline constexpr UINT IDS_RN_KAPITEL_AENDERUNG_2007 = 17996;
inline constexpr UINT IDS_RN_KAPITEL_ERWEITERUNG_2007 = 17997;
inline constexpr UINT IDS_RN_KAPITEL_NACHRUESTUNG_2007 = 17998;
inline constexpr UINT IDS_RN_KAPITEL_AUFRECHTERHALTUNG_2007 = 17999;

// Group 1, outer walls
inline constexpr UINT IDS_RN_AUSSENWAENDE = 8000;
// The items a to f belong to filter entries 0 to 5, but the numbers have a gap: entry 4 is item e
// with 8006, since 8005 is taken.
inline constexpr UINT IDS_RN_AW_A = 8001;
inline constexpr UINT IDS_RN_AW_B = 8002;
inline constexpr UINT IDS_RN_AW_C = 8003;
inline constexpr UINT IDS_RN_AW_D = 8004;
// No measure of its own; it is added behind item d.
inline constexpr UINT IDS_RN_KERNDAEMMUNG = 8005;
inline constexpr UINT IDS_RN_AW_E = 8006;
inline constexpr UINT IDS_RN_AW_F = 8007;
inline constexpr UINT IDS_RN_ANF_AUSSENWAENDE = 8008;
// Stands between the two U-values of the outer wall requirement.
inline constexpr UINT IDS_RN_BZW = 8009;
// Group 2, windows
inline constexpr UINT IDS_RN_FENSTER = 8010;
// Shared by window item 2a and curtain wall item 6a, so its wording must fit both.
inline constexpr UINT IDS_RN_ERSETZT = 8011;
inline constexpr UINT IDS_RN_FE_B = 8012;
inline constexpr UINT IDS_RN_FE_C = 8013;
inline constexpr UINT IDS_RN_ANF_FENSTER = 8014;
// Holds only the end of the line; the lead-in is cut out of the text of 8014.
inline constexpr UINT IDS_RN_ANF_FENSTER_NIEDRIG = 8015;
// Group 3, outer doors
inline constexpr UINT IDS_RN_AUSSENTUEREN = 8016;
inline constexpr UINT IDS_RN_TUEREN = 8017;
inline constexpr UINT IDS_RN_ANF_AUSSENTUEREN = 8018;
// Group 4, roofs
inline constexpr UINT IDS_RN_DAECHER = 8019;
inline constexpr UINT IDS_RN_SD_A = 8020;
// Items b and c serve steep and flat roofs alike. 8023 serves both roof kinds too, and item 5f as
// well.
inline constexpr UINT IDS_RN_DACH_B = 8021;
inline constexpr UINT IDS_RN_DACH_C = 8022;
inline constexpr UINT IDS_RN_DAEMMSCHICHTEN = 8023;
inline constexpr UINT IDS_RN_SD_E = 8024;
inline constexpr UINT IDS_RN_ANF_STEILDAECHER = 8025;
inline constexpr UINT IDS_RN_FD_A = 8026;
inline constexpr UINT IDS_RN_ANF_FLACHDAECHER = 8027;
// These two lie outside the 8000 block and are loaded without an edition offset.
inline constexpr UINT IDS_RN_STEILDAECHER = 7159;
inline constexpr UINT IDS_RN_FLACHDAECHER = 7160;
// Group 5, against unheated rooms and ground
inline constexpr UINT IDS_RN_UNBEHEIZT = 8028;
inline constexpr UINT IDS_RN_UB_A = 8029;
inline constexpr UINT IDS_RN_UB_B = 8030;
inline constexpr UINT IDS_RN_UB_C = 8031;
inline constexpr UINT IDS_RN_UB_D = 8032;
inline constexpr UINT IDS_RN_UB_E = 8033;
inline constexpr UINT IDS_RN_ANF_UNBEHEIZT = 8034;
inline constexpr UINT IDS_RN_UND = 8035;
// A complete requirement line, to which the code adds no values, unlike 8034.
inline constexpr UINT IDS_RN_ANF_UNBEHEIZT_NIEDRIG = 8036;
// Group 6, curtain walls, and the notes
inline constexpr UINT IDS_RN_VORHANGFASSADEN = 8037;
inline constexpr UINT IDS_RN_VF_B = 8038;
inline constexpr UINT IDS_RN_ANF_VORHANG = 8039;
inline constexpr UINT IDS_RN_ANF_VORHANG_NIEDRIG = 8040;
inline constexpr UINT IDS_RN_KESSELAUSTAUSCH = 8041;
inline constexpr UINT IDS_RN_WESENTLICH = 8042;
inline constexpr UINT IDS_RN_WESENTLICH_ERNEUERUNG = 8043;

// Extension
inline constexpr UINT IDS_RN_ERWEITERUNG = 8044;
inline constexpr UINT IDS_RN_ERWEITERUNG_2007 = 18044;
// Loaded without the offset, by the extension page and by the page of the curtain walls and notes.
inline constexpr UINT IDS_RN_UEBER_50_PROZENT = 8045; // both editions
inline constexpr UINT IDS_RN_KEINE_ERWEITERUNG = 8046;

// Retrofit obligations (2007: + 10000)
inline constexpr UINT IDS_RN_KESSEL_1978 = 8047;
// ZusatzinfoWert3 selects among these three: 2 takes 8048, 0 takes 8049 and 1 takes 8050.
inline constexpr UINT IDS_RN_BRENNER = 8048;
inline constexpr UINT IDS_RN_BRENNER_NT = 8049;
inline constexpr UINT IDS_RN_BRENNER_BRENNWERT = 8050;
inline constexpr UINT IDS_RN_AUSNAHME_BRENNSTOFF = 8051;
inline constexpr UINT IDS_RN_AUSNAHME_WARMWASSER = 8052;
inline constexpr UINT IDS_RN_AUSNAHME_KUECHENHERD = 8053;
// Used for Kesselleistung 0, and the next one for 2; the value 1 has no text.
inline constexpr UINT IDS_RN_UNTER_4_KW = 8054;
inline constexpr UINT IDS_RN_UEBER_400_KW = 8055;
inline constexpr UINT IDS_RN_LEITUNGEN = 8056;
inline constexpr UINT IDS_RN_GESCHOSSDECKE = 8057;
inline constexpr UINT IDS_RN_SELBSTNUTZER = 8058;
inline constexpr UINT IDS_RN_KESSEL_1978_2007 = 18047;
inline constexpr UINT IDS_RN_BRENNER_2007 = 18048;
inline constexpr UINT IDS_RN_BRENNER_NT_2007 = 18049;
inline constexpr UINT IDS_RN_BRENNER_BRENNWERT_2007 = 18050;
inline constexpr UINT IDS_RN_AUSNAHME_BRENNSTOFF_2007 = 18051;
inline constexpr UINT IDS_RN_AUSNAHME_WARMWASSER_2007 = 18052;
inline constexpr UINT IDS_RN_AUSNAHME_KUECHENHERD_2007 = 18053;
inline constexpr UINT IDS_RN_UNTER_4_KW_2007 = 18054;
inline constexpr UINT IDS_RN_UEBER_400_KW_2007 = 18055;
inline constexpr UINT IDS_RN_LEITUNGEN_2007 = 18056;
inline constexpr UINT IDS_RN_GESCHOSSDECKE_2007 = 18057;
inline constexpr UINT IDS_RN_SELBSTNUTZER_2007 = 18058;

// Maintenance of the energy quality
inline constexpr UINT IDS_RN_AUFRECHTERHALTUNG = 8059;
inline constexpr UINT IDS_RN_AUFRECHTERHALTUNG_2007 = 18059;
