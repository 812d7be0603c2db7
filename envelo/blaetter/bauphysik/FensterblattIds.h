/*
 * Ties the sheet's texts to fixed resource numbers, so drawing code can name a text instead of
 * writing its number. The values are the link to the resource script and have to agree with it; a
 * number changed on one side alone fetches a different text or none. Being inline constexpr, the
 * constants can be included by several source files without clashing definitions and can stand in
 * case labels. The numbers run in stretches with gaps, so neither counting on from one constant
 * nor looping over a stretch reliably lands on a defined id.
 */
#pragma once
// The texts of the window data sheet, the proof title page with its building data block and
// the verdict blocks of roller-shutter boxes, radiators and joint permeability
// (resources/envelo/fensterblatt.rc). "Fläche", "Fassade", "Hüllfläche", "Erfüllt", "Ort",
// the orientations and the note on the boundary conditions are those of the program's other
// scripts.

#include "win/WinTypes.h"

// Window data sheet
inline constexpr UINT IDS_FB_PROJEKTFENSTER = 28124;
// From here the data sheet counts on from 8125, while the project window heading above sits far
// outside at 28124. An offset from that first constant therefore reaches none of these.
inline constexpr UINT IDS_FB_GEBAEUDEHUELLE = 8125;
inline constexpr UINT IDS_FB_SUMME_PROJEKTFENSTER = 8126;
inline constexpr UINT IDS_FB_FENSTERFLAECHE = 8127;
inline constexpr UINT IDS_FB_TRANSMISSION = 8128;
inline constexpr UINT IDS_FB_SOLARE_GEWINNE = 8129;
inline constexpr UINT IDS_FB_FENSTERAUFBAU = 8130;
inline constexpr UINT IDS_FB_G_SENKRECHT = 8131;
inline constexpr UINT IDS_FB_FUGENDURCHLAESSIGKEIT = 8132;
inline constexpr UINT IDS_FB_KLASSE = 8133;
inline constexpr UINT IDS_FB_RAHMENANTEIL = 8134;
inline constexpr UINT IDS_FB_VERGLASTE_FLAECHEN = 8135;
// The run skips 8136 here, so ids after this point are one further on than their position in the
// list suggests.
inline constexpr UINT IDS_FB_RAHMENMATERIALGRUPPE = 8137;
inline constexpr UINT IDS_FB_NUTZBARE_QS = 8138;
inline constexpr UINT IDS_FB_ORIENTIERUNG = 8139;
inline constexpr UINT IDS_FB_NEIGUNG = 8140;
inline constexpr UINT IDS_FB_GRAD = 8141;
inline constexpr UINT IDS_FB_STRAHLUNGSWERT = 8142;
inline constexpr UINT IDS_FB_SONNENSCHUTZ = 8143;
inline constexpr UINT IDS_FB_ABMINDERUNGSFAKTOR = 8144;
inline constexpr UINT IDS_FB_RECHENWERT_F_C = 8145;
inline constexpr UINT IDS_FB_TEILBESTRAHLUNG = 8146;
inline constexpr UINT IDS_FB_WINKEL = 8147;
inline constexpr UINT IDS_FB_FAKTOREN = 8148;
inline constexpr UINT IDS_FB_VERBAUUNGSWINKEL = 8149;
inline constexpr UINT IDS_FB_UEBERHANGSWINKEL = 8150;
inline constexpr UINT IDS_FB_SEITENWINKEL = 8151;
inline constexpr UINT IDS_FB_RECHENWERT_F_S = 8152;
inline constexpr UINT IDS_FB_KOLLEKTORFLAECHE = 8153;
inline constexpr UINT IDS_FB_G_WIRKSAM = 8154;
inline constexpr UINT IDS_FB_UMFANGSLAENGEN = 8155;

// Title page of the proofs
inline constexpr UINT IDS_FB_NACHWEIS_ENEV = 7682;
inline constexpr UINT IDS_FB_UNTERTITEL_3 = 7683; // sub-titles by proof kind, 7683 to 7695
inline constexpr UINT IDS_FB_UNTERTITEL_4 = 7684;
inline constexpr UINT IDS_FB_UNTERTITEL_8_3 = 7685;
inline constexpr UINT IDS_FB_UNTERTITEL_8_3_NIEDRIG = 7686;
inline constexpr UINT IDS_FB_UNTERTITEL_7 = 7687;
inline constexpr UINT IDS_FB_UNTERTITEL_7_NIEDRIG = 7688;
inline constexpr UINT IDS_FB_UNTERTITEL_7_ERWEITERUNG = 7689;
inline constexpr UINT IDS_FB_UNTERTITEL_7_ERWEITERUNG_NIEDRIG = 7690;
inline constexpr UINT IDS_FB_UNTERTITEL_8 = 7691;
inline constexpr UINT IDS_FB_UNTERTITEL_8_NIEDRIG = 7692;
inline constexpr UINT IDS_FB_UNTERTITEL_8_AVE = 7693;
inline constexpr UINT IDS_FB_UNTERTITEL_8_AVE_NIEDRIG = 7694;
inline constexpr UINT IDS_FB_UNTERTITEL_1_2 = 7695;
inline constexpr UINT IDS_FB_VEREINFACHTES_VERFAHREN = 7696;
inline constexpr UINT IDS_FB_FEUCHTESCHUTZ = 7697;
// The numbering jumps from 7697 to 7706 here, and 7712 is passed over further down.
inline constexpr UINT IDS_FB_AUFGESTELLT_VON = 7706;
inline constexpr UINT IDS_FB_SEITENUMFANG = 7707;
inline constexpr UINT IDS_FB_ORT_DATUM = 7708;
inline constexpr UINT IDS_FB_UNTERSCHRIFT = 7709;
inline constexpr UINT IDS_FB_BAUVORHABEN = 7710;
inline constexpr UINT IDS_FB_STRASSE = 7711;
inline constexpr UINT IDS_FB_BAUHERR = 7713;
inline constexpr UINT IDS_FB_ARCHITEKT = 8601;
inline constexpr UINT IDS_FB_SONDERAUSGABE_TITEL = 8613;
inline constexpr UINT IDS_FB_FACHUNTERNEHMER = 8614;
inline constexpr UINT IDS_FB_OBJEKT = 8616;
inline constexpr UINT IDS_FB_ERWEITERUNG_GESAMT = 8618;
inline constexpr UINT IDS_FB_ERWEITERUNG_GESAMT_NIEDRIG = 8619;
inline constexpr UINT IDS_FB_BAUTEILKATALOG = 10044;
// The texts of the newer edition: base id + 10000, of its non-residential buildings + 15000.
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_3 = 17683;
// Worked example: 7685 + 10000 = 17685. The step from 17683 to 17685 leaves out 17684, so
// sub-title 7684 has no constant in this series and the offset must not be applied to it blindly.
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_8_3 = 17685;
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_8_3_NIEDRIG = 17686;
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_7 = 17687;
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_7_NIEDRIG = 17688;
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_7_ERWEITERUNG = 17689;
// 17690 is passed over as well: the low variant of the extension, 7690, has no constant here.
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_8 = 17691;
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_8_NIEDRIG = 17692;
inline constexpr UINT IDS_FB_WOHNGEBAEUDE_8_AVE = 17693;
// Same scheme with the other offset: 7683 + 15000 = 22683. This series ends at 22689, so
// sub-titles from 7690 upwards have no constant in it.
inline constexpr UINT IDS_FB_NICHTWOHNGEBAEUDE_3 = 22683;
inline constexpr UINT IDS_FB_NICHTWOHNGEBAEUDE_8_3 = 22685;
inline constexpr UINT IDS_FB_NICHTWOHNGEBAEUDE_8_3_NIEDRIG = 22686;
inline constexpr UINT IDS_FB_NICHTWOHNGEBAEUDE_7 = 22687;
inline constexpr UINT IDS_FB_NICHTWOHNGEBAEUDE_7_NIEDRIG = 22688;
inline constexpr UINT IDS_FB_NICHTWOHNGEBAEUDE_7_ERWEITERUNG = 22689;

// Verdicts
inline constexpr UINT IDS_FB_NICHT_ERFUELLT = 8300;
inline constexpr UINT IDS_FB_ROLLLADENKASTEN = 8301;
inline constexpr UINT IDS_FB_R_GEFORDERT = 8302;
inline constexpr UINT IDS_FB_R_VORHANDEN = 8303;
inline constexpr UINT IDS_FB_ZUSATZANFORDERUNGEN = 8306;
// Lies outside the 83xx numbers of the other verdicts, so it cannot be reached by an offset from
// them.
inline constexpr UINT IDS_FB_HEIZKOERPER_UNGEPRUEFT = 28307;
