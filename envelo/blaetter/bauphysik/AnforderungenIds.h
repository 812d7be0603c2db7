#pragma once
// The texts of the requirements page of the project sheet (resources/envelo/anforderungen.rc;
// the building names are projekt.rc's, "Heizwärmebedarf" is seitenlisten.rc's). Texts that
// depend on the edition of the regulation are the base number plus the variant's edition
// text offsets (10000 for the 2007 edition, 5000 more for the third edition).

#include "win/WinTypes.h"

inline constexpr UINT IDS_AF_WOHNGEBAEUDE = 7185;
inline constexpr UINT IDS_AF_BUEROGEBAEUDE = 7186;
inline constexpr UINT IDS_AF_GEBAEUDE = 7187;
inline constexpr UINT IDS_AF_KFW_60 = 8808;
inline constexpr UINT IDS_AF_KFW_40 = 8809;
inline constexpr UINT IDS_AF_SELBSTDEFINIERT = 8814;
inline constexpr UINT IDS_AF_EEWAERMEG = 8817;
inline constexpr UINT IDS_AF_EFFIZIENZHAUS_70 = 8821;
inline constexpr UINT IDS_AF_EFFIZIENZHAUS_55 = 8822;
inline constexpr UINT IDS_AF_SANIERUNG = 10016;

inline constexpr UINT IDS_AF_HEIZWAERMEBEDARF = 7719;
inline constexpr UINT IDS_AF_SPEZ_HEIZWAERMEBEDARF = 8800;
inline constexpr UINT IDS_AF_WARMWASSER = 7866;
inline constexpr UINT IDS_AF_AUFWANDSZAHL_MODIFIZIERT = 7867;
inline constexpr UINT IDS_AF_AUFWANDSZAHL = 7868;
inline constexpr UINT IDS_AF_KUEHLUNG = 10004;
inline constexpr UINT IDS_AF_PRIMAERENERGIE = 7869;
inline constexpr UINT IDS_AF_HUELLFLAECHE = 7870;
inline constexpr UINT IDS_AF_VOLUMEN = 7769;
inline constexpr UINT IDS_AF_NUTZFLAECHE = 7871;
inline constexpr UINT IDS_AF_ENERGIEBEDARF = 7872;
inline constexpr UINT IDS_AF_VORHANDEN = 7873;
inline constexpr UINT IDS_AF_ZULAESSIG = 7874;
inline constexpr UINT IDS_AF_ANFORDERUNGEN = 7875;
inline constexpr UINT IDS_AF_BEMERKUNGEN = 7876;
inline constexpr UINT IDS_AF_TRANSMISSION = 7877; // + both offsets
inline constexpr UINT IDS_AF_ERFUELLT = 7878;
inline constexpr UINT IDS_AF_NICHT_ERFUELLT = 7879;
inline constexpr UINT IDS_AF_KEINE = 7880;

// Explanatory paragraphs by proof kind (a few with edition offsets, see the page).
inline constexpr UINT IDS_AF_NEUBAU = 7844;              // '%s'
inline constexpr UINT IDS_AF_VEREINFACHT = 7845;         // '%s'
inline constexpr UINT IDS_AF_NIEDRIG = 7846;             // '%s', + both offsets
inline constexpr UINT IDS_AF_ERWEITERUNG = 7847;
inline constexpr UINT IDS_AF_ERWEITERUNG_NIEDRIG = 7848; // + both offsets
inline constexpr UINT IDS_AF_KWK = 7849;                 // 7849 to 7852 '%s', 7852 + both offsets
inline constexpr UINT IDS_AF_ERNEUERBAR = 7850;
inline constexpr UINT IDS_AF_EINZELFEUER = 7851;
inline constexpr UINT IDS_AF_SONSTIGE = 7852;
inline constexpr UINT IDS_AF_ERW_KWK = 7853;
inline constexpr UINT IDS_AF_ERW_ERNEUERBAR = 7854;
inline constexpr UINT IDS_AF_ERW_EINZELFEUER = 7855;
inline constexpr UINT IDS_AF_ERW_SONSTIGE = 7856;
inline constexpr UINT IDS_AF_KLEIN_NEUBAU = 7857;
inline constexpr UINT IDS_AF_KLEIN_NEUBAU_NIEDRIG = 7858;
inline constexpr UINT IDS_AF_KLEIN_ERWEITERUNG = 7859;
inline constexpr UINT IDS_AF_KLEIN_ERWEITERUNG_NIEDRIG = 7860;
inline constexpr UINT IDS_AF_AENDERUNG = 7861;
inline constexpr UINT IDS_AF_AENDERUNG_NIEDRIG = 7862;
inline constexpr UINT IDS_AF_AVE = 7863;
inline constexpr UINT IDS_AF_AVE_NIEDRIG = 7864;
inline constexpr UINT IDS_AF_NUR_KESSEL = 7865;
inline constexpr UINT IDS_AF_AVE_OHNE_MASSNAHME = 10043;
inline constexpr UINT IDS_AF_AVE_KWK = 8420;
inline constexpr UINT IDS_AF_AVE_ERNEUERBAR = 8421;
inline constexpr UINT IDS_AF_AVE_EINZELFEUER = 8422;
inline constexpr UINT IDS_AF_AVE_SONSTIGE = 8423;

// Verdict paragraphs.
inline constexpr UINT IDS_AF_ALLES_ERFUELLT = 7881;
inline constexpr UINT IDS_AF_ZUSATZ_NICHT_ERFUELLT = 7882;
inline constexpr UINT IDS_AF_ZUSATZ_ERFUELLT = 7883;
inline constexpr UINT IDS_AF_NICHTS_ERFUELLT = 7884;
inline constexpr UINT IDS_AF_ENEV_ERFUELLT = 7885;
inline constexpr UINT IDS_AF_NICHT_GEFUEHRT = 7208; // the project window's text of a proof not made
inline constexpr UINT IDS_AF_ENEV_NICHT_ERFUELLT = 7886;
inline constexpr UINT IDS_AF_HT_ALLES_ERFUELLT = 7887; // 7887 to 7890 + both offsets
inline constexpr UINT IDS_AF_HT_ZUSATZ_NICHT_ERFUELLT = 7888;
inline constexpr UINT IDS_AF_HT_ZUSATZ_ERFUELLT = 7889;
inline constexpr UINT IDS_AF_HT_NICHTS_ERFUELLT = 7890;
// Only one of the two checks failed: Q_P, or H'T; the additional requirements met or not.
inline constexpr UINT IDS_AF_QP_NICHT_ZUSATZ_ERFUELLT = 8484;
inline constexpr UINT IDS_AF_QP_NICHT_ZUSATZ_NICHT = 8485;
inline constexpr UINT IDS_AF_HT_NICHT_ZUSATZ_ERFUELLT = 8486;
inline constexpr UINT IDS_AF_HT_NICHT_ZUSATZ_NICHT = 8487;
// A check failed, nothing further failed, but a further requirement is not proved: Q_P, H'T,
// both, and H'T of the kinds that check it alone (8495 + both offsets).
inline constexpr UINT IDS_AF_QP_NICHT_ZUSATZ_OFFEN = 8492;
inline constexpr UINT IDS_AF_HT_NICHT_ZUSATZ_OFFEN = 8493;
inline constexpr UINT IDS_AF_NICHTS_ERFUELLT_ZUSATZ_OFFEN = 8494;
inline constexpr UINT IDS_AF_HT_ALLEIN_ZUSATZ_OFFEN = 8495;
// The leads of the lists after a verdict: what is missing, what could not be proved.
inline constexpr UINT IDS_AF_ES_FEHLT = 8488;
inline constexpr UINT IDS_AF_NICHT_NACHGEWIESEN = 8489;

// The texts of the 2007 edition (base + 10000) and of the third edition (base + 15000).
inline constexpr UINT IDS_AF_NEUBAU_2007 = 17844;
inline constexpr UINT IDS_AF_VEREINFACHT_2007 = 17845;
inline constexpr UINT IDS_AF_NIEDRIG_2007 = 17846;
inline constexpr UINT IDS_AF_NIEDRIG_AUSGABE3 = 22846;
inline constexpr UINT IDS_AF_ERWEITERUNG_2007 = 17847;
inline constexpr UINT IDS_AF_ERWEITERUNG_NIEDRIG_2007 = 17848;
inline constexpr UINT IDS_AF_ERWEITERUNG_NIEDRIG_AUSGABE3 = 22848;
inline constexpr UINT IDS_AF_SONSTIGE_2007 = 17852;
inline constexpr UINT IDS_AF_SONSTIGE_AUSGABE3 = 22852;
inline constexpr UINT IDS_AF_ERW_KWK_2007 = 17853;
inline constexpr UINT IDS_AF_ERW_KWK_AUSGABE3 = 22853;
inline constexpr UINT IDS_AF_ERW_SONSTIGE_2007 = 17856;
inline constexpr UINT IDS_AF_ERW_SONSTIGE_AUSGABE3 = 22856;
inline constexpr UINT IDS_AF_AVE_SONSTIGE_2007 = 18423;
inline constexpr UINT IDS_AF_KLEIN_NEUBAU_2007 = 17857;
inline constexpr UINT IDS_AF_KLEIN_ERWEITERUNG_2007 = 17859;
inline constexpr UINT IDS_AF_AENDERUNG_2007 = 17861;
inline constexpr UINT IDS_AF_NUR_KESSEL_2007 = 17865;
inline constexpr UINT IDS_AF_TRANSMISSION_2007 = 17877;
inline constexpr UINT IDS_AF_TRANSMISSION_AUSGABE3 = 22877;
inline constexpr UINT IDS_AF_HT_ALLES_ERFUELLT_2007 = 17887;
inline constexpr UINT IDS_AF_HT_ALLES_ERFUELLT_AUSGABE3 = 22887;
inline constexpr UINT IDS_AF_HT_ZUSATZ_NICHT_ERFUELLT_2007 = 17888;
inline constexpr UINT IDS_AF_HT_ZUSATZ_NICHT_ERFUELLT_AUSGABE3 = 22888;
inline constexpr UINT IDS_AF_HT_ZUSATZ_ERFUELLT_2007 = 17889;
inline constexpr UINT IDS_AF_HT_ZUSATZ_ERFUELLT_AUSGABE3 = 22889;
inline constexpr UINT IDS_AF_HT_NICHTS_ERFUELLT_2007 = 17890;
inline constexpr UINT IDS_AF_HT_NICHTS_ERFUELLT_AUSGABE3 = 22890;
inline constexpr UINT IDS_AF_HT_ALLEIN_ZUSATZ_OFFEN_2007 = 18495;
inline constexpr UINT IDS_AF_HT_ALLEIN_ZUSATZ_OFFEN_AUSGABE3 = 23495;
