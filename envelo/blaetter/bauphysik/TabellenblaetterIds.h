/*
 * Names the numbers under which the long tables look up their texts in the program's resources.
 * The constants hold no text and no state; a number has to match its entry in the resource script,
 * so changing one side alone shows a wrong text or none. Some numbers serve as a base to which
 * code adds an edition offset or a kind, and their distances to related entries matter as much as
 * the values themselves.
 */
#pragma once
// The texts of the long tables: component overview, requirement tables, envelope data sheet,
// area and volume take-offs and the mass determination (resources/envelo/tabellenblaetter.rc;
// the names, kinds and units they share with the program's other scripts come from there).

#include "win/WinTypes.h"

inline constexpr UINT IDS_TB_NAME = 7076;
inline constexpr UINT IDS_TB_BAUTEIL = 7086;
inline constexpr UINT IDS_TB_FENSTER = 7087;
inline constexpr UINT IDS_TB_FLAECHE = 7109;
inline constexpr UINT IDS_TB_FLAECHENBERECHNUNG = 7110;
inline constexpr UINT IDS_TB_VOLUMEN = 7112;
// Only the two ends of this run have names. The kind is added to the first id, so kind 3 is 7140
// and kind 8 is 7145, the last one. The numbers between must stay in the order of the kinds, and a
// kind beyond 8 would leave the run.
inline constexpr UINT IDS_TB_BAUTEILART_ERSTER = 7137; // kinds 0 to 8
inline constexpr UINT IDS_TB_BAUTEILART_LETZTER = 7145;
inline constexpr UINT IDS_TB_GEBAEUDEHUELLFLAECHEN = 7177;
inline constexpr UINT IDS_TB_U_WERT = 7180;
inline constexpr UINT IDS_TB_BODENPLATTE = 7252;
inline constexpr UINT IDS_TB_KELLERWAND = 7253;
inline constexpr UINT IDS_TB_KELLERDECKE = 7254;
inline constexpr UINT IDS_TB_BAUTEILNAME = 7266;
inline constexpr UINT IDS_TB_SUMME = 7364;
inline constexpr UINT IDS_TB_AUFGEST_BODENPLATTE = 7370;
inline constexpr UINT IDS_TB_WAERMESCHUTZVERGLASUNG = 7613;
// The later texts lie 10000 and 15000 above this one, at 17718 and 22718.
inline constexpr UINT IDS_TB_TRANSMISSION = 7718; // plus both edition offsets
inline constexpr UINT IDS_TB_BAUTEILVERFAHREN = 7727;
inline constexpr UINT IDS_TB_HAERTEFALL = 7748;
inline constexpr UINT IDS_TB_KEINE = 7880;
inline constexpr UINT IDS_TB_ANTEIL = 7941;
inline constexpr UINT IDS_TB_NUTZBARE_GEWINNE = 7950;
inline constexpr UINT IDS_TB_NR = 7982;
inline constexpr UINT IDS_TB_TEILVOLUMEN = 7983;
inline constexpr UINT IDS_TB_VARIABLEN_FORMEL = 7984;
inline constexpr UINT IDS_TB_TEILFLAECHEN = 7985;
inline constexpr UINT IDS_TB_ABZUEGLICH = 7986;
// The later edition's text is at 7987 + 10000 = 17987.
inline constexpr UINT IDS_TB_BAUTEILVERFAHREN_BESTAND = 7987; // plus the edition offset
inline constexpr UINT IDS_TB_LISTE_BAUTEILE = 7988;
inline constexpr UINT IDS_TB_KEINE_ANF = 7989;
// The same distance of 10000 leads from here to 17990.
inline constexpr UINT IDS_TB_BAUTEILVERFAHREN_TITEL = 7990; // plus the edition offset
inline constexpr UINT IDS_TB_NOTE_VERGLASUNG = 7991;
inline constexpr UINT IDS_TB_NOTE_KERNDAEMMUNG = 7992;
inline constexpr UINT IDS_TB_NOTE_SPARREN = 7993;
inline constexpr UINT IDS_TB_NOTE_FUSSBODEN = 7994;
inline constexpr UINT IDS_TB_VORHANGFASSADE = 7995;
inline constexpr UINT IDS_TB_BAUTEILAUFBAU = 8063;
inline constexpr UINT IDS_TB_ORIENTIERUNG = 8139;
inline constexpr UINT IDS_TB_STRAHLUNGSWERT = 8142;
inline constexpr UINT IDS_TB_KOLLEKTORFLAECHE = 8153;
inline constexpr UINT IDS_TB_ABGRENZUNG_ZU = 8277;
inline constexpr UINT IDS_TB_R_WERTE = 8278;
inline constexpr UINT IDS_TB_U_WERTE = 8279;
inline constexpr UINT IDS_TB_BAUTEILFLAECHE = 8280;
inline constexpr UINT IDS_TB_BEZ = 8281;
inline constexpr UINT IDS_TB_BAUTEILTYP = 8282;
inline constexpr UINT IDS_TB_R_VORH = 8283;
inline constexpr UINT IDS_TB_ENEV = 8284;
inline constexpr UINT IDS_TB_U_VORH = 8285;
inline constexpr UINT IDS_TB_FAKTOR = 8286;
inline constexpr UINT IDS_TB_SPALTEN = 8287;
inline constexpr UINT IDS_TB_GEWINNE_OPAK = 8288;
inline constexpr UINT IDS_TB_G_WERT = 8289;
inline constexpr UINT IDS_TB_TEILBESTRAHLUNG = 8290;
inline constexpr UINT IDS_TB_GESAMTE_HUELLE = 8291;
inline constexpr UINT IDS_TB_MASSEN_TITEL = 8292;
inline constexpr UINT IDS_TB_BAUSTOFF = 8293;
inline constexpr UINT IDS_TB_MASSE = 8294;
inline constexpr UINT IDS_TB_GLASVORBAU = 8606;
inline constexpr UINT IDS_TB_EINFACHVERGLASUNG = 8607;
inline constexpr UINT IDS_TB_ZWEISCHEIBEN = 8608;
inline constexpr UINT IDS_TB_GEBAEUDEVOLUMEN = 8611;
inline constexpr UINT IDS_TB_LUFTVOLUMEN = 8612;
// The texts of the later editions (base id + edition offsets).
inline constexpr UINT IDS_TB_TRANSMISSION_2007 = 17718;
// Must stay equal to the base id plus the offset; a renumbered base has to take this entry with
// it.
inline constexpr UINT IDS_TB_BAUTEILVERFAHREN_BESTAND_2007 = 17987;
inline constexpr UINT IDS_TB_BAUTEILVERFAHREN_TITEL_2007 = 17990;
// Lies 5000 above the 2007 text and 15000 above the base, the sum of both steps.
inline constexpr UINT IDS_TB_TRANSMISSION_DRITTE = 22718;
