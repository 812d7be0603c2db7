#pragma once
// The energy consultant report's record (632,563 bytes): every variant's results in 30
// slots (names starting with V; the component entries, names starting with E, are indexed
// [entry][variant]), then the report's inputs that the project keeps. Texts are
// zero-terminated Windows-1252; the two cost tables keep their flags flag-major. Bytes that
// no caller fills keep their offset in their name. One instance is held by the program and
// filled in place: it is far too large for the stack.

#include "core/ImageLayout.h"

#include <cstdint>

struct TEnergiekostenDaten {
    static constexpr int Varianten = 30;
    static constexpr int Eintraege = 200;
    char Vorlagenordner[500]; // 0: folder of templates and pictures
    char PdfDatei[500]; // 500
    int16_t VAusgabe[30]; // 1000: per variant from here: regulation edition
    char VName[30][30]; // 1060
    char VBeschreibung[30][2000]; // 1960
    char VAnlagenbeschreibung[30][3000]; // 61960
    int16_t VAnlagenHinweis[30]; // 151960: 0 none, 1 other generators, 2 no plant areas, 3 demand outside 40 to 90, 4 demand entered
    double VQE_Traeger[30][22]; // 152020: final energy per carrier code
    double VEndenergieWaerme[30]; // 157300
    double VQPDoppelStrich[30]; // 157540
    double VQ_T[30]; // 157780
    double VQ_V[30]; // 158020
    double VQ_W[30]; // 158260
    double VQ_NA[30]; // 158500
    double VQ_i[30]; // 158740: negated
    double VQ_S_opak[30]; // 158980: negated
    double VQ_S[30]; // 159220: negated
    double VSumme[30]; // 159460
    double VVerhaeltnis[30]; // 159700
    double Ve_P[30]; // 159940
    double VEndenergie[30]; // 160180
    double VPrimaerenergie[30]; // 160420
    double VQE_Kuehlung[30]; // 160660
    double VQP_Kuehlung[30]; // 160900
    double VAnteilTransmission[30]; // 161140
    double VAnteilLueftung[30]; // 161380
    double VAnteilWarmwasser[30]; // 161620
    double VAnteilNachtabsenkung[30]; // 161860
    double VAnteilInnere[30]; // 162100
    double VAnteilSolar[30]; // 162340
    double VAnteilOpak[30]; // 162580
    double VAnteilEndenergie[30]; // 162820
    double VAnteilPrimaerenergie[30]; // 163060
    double VGruppenanteil[8][30]; // 163300
    uint8_t VEmissionen[30][775]; // 165220: EmissionenTabV images
    uint8_t VEmissionenSpezifisch[30][775]; // 188470
    double VEmission[30]; // 211720
    double VEmissionSpezifisch[30]; // 211960
    double VQPBand[6][30]; // 212200: x 1.4, 1.0, 0.7, 0.5, 0.7 at most 60, 0.55 at most 40
    int16_t VNachweiscode[30]; // 213640
    int16_t VNachweisnummer[30]; // 213700
    double VProzent_QP[30]; // 213760
    double VProzent_HT[30]; // 214000
    char VAnforderungstext[30][100]; // 214240
    double VHTBand[6][30]; // 217240: x 1.4, 1.0, 0.7, 0.5, 0.7, 0.55
    double VHTStrich[30]; // 218680
    uint8_t VRegel76[30]; // 218920
    int16_t VMarken[7][30]; // 218950
    int32_t VAnzahlEintraege[30]; // 219370: at most 200
    int16_t EArt[200][30]; // 219490: entries from here, [entry][variant]: kind, 10 a window
    char EName[200][30][30]; // 231490
    double EFlaeche[200][30]; // 411490
    double EU[200][30]; // 459490
    double EUMax[200][30]; // 507490: -1 none
    int16_t EAnforderung[200][30]; // 555490
    char VRandbedingungen[30][8][80]; // 567490
    double VA_N[30]; // 586690
    uint8_t CBEBericht[20]; // 586930: the twenty report parts CBEBerichtTitelSeite to CBEBerichtModernVergleich
    int32_t RGEBerichtEmissionenAnzeigen; // 586950
    uint8_t CBEBerichtModernBewertung; // 586954
    uint8_t CBEBerichtRand; // 586955
    uint8_t CBEBerichtAnhang; // 586956
    uint8_t CBUnterschriftdatei; // 586957
    uint8_t CBWohnflaeche; // 586958
    double EditWohnflaeche; // 586959
    int16_t RGAussteller; // 586967
    int16_t Verbrauchstraeger[4]; // 586969: carrier codes
    int16_t Verbrauchseinheit[4]; // 586977: "kWh", "Liter", "m³", "kg", "rm", "Srm"; negative none
    uint8_t CBNutzung[4][4]; // 586985: CBRaumheizung, CBWarmwasser, CBKochen, CBLicht, 1 to 4 each
    uint8_t PeriodeGewaehlt[10]; // 587001
    int32_t AnzahlPerioden; // 587011
    int16_t Perioden[6][10]; // 587015: start year, month, day, end year, month, day
    double Verbrauch[10][4]; // 587135
    char Periodentext[10][50]; // 587455
    int32_t TraegerEinheit[22]; // 587955
    double TraegerHeizwert[22]; // 588043
    double TraegerPreis[22]; // 588219
    int32_t AnzahlVorschlaege; // 588395: at most 10
    int16_t CBVarianteBestand; // 588399
    int16_t Vorschlagsvarianten[10]; // 588401
    uint8_t Vorschlagsmarken[10]; // 588421
    int16_t RGNutzerverhalten; // 588431
    double EditEnergiebedarfVerbrauchswerte; // 588433
    double EditNutzungsfaktor1; // 588441
    double EditNutzungsfaktor2; // 588449
    uint8_t CBFoto[5]; // 588457: CBFoto, CBFoto1 to CBFoto4
    char Objektadresse[80]; // 588462
    uint8_t CBAktDatum; // 588542
    int16_t DateTimeAusstell[3]; // 588543
    char EigentuemerZeile[4][80]; // 588549: name lines 1 and 2, street, postcode and town
    char AusstellerZeile[4][80]; // 588869: lines 1 to 3, postcode and town
    char Unterschriftdatei[260]; // 589189
    char Fotodateien[5][260]; // 589449
    char Gebaeudetyp[80]; // 590749
    char GebaeudetypZeile[2][80]; // 590829
    char Baujahr[10]; // 590989
    char EditBaujahrHA[10]; // 590999
    char EditAnzahlWE[10]; // 591009
    char EditAnzahlVollgeschosse[10]; // 591019
    double BestandA_N; // 591029
    double BestandV_e; // 591037
    int16_t Auswahlindex[2]; // 591045
    char MemoBewertungBestand[1000]; // 591049
    char MemoBewertungMod[5000]; // 592049
    char MemoBeschreibung[4][2000]; // 597049
    char MemoModBeschreibung[4][2000]; // 605049
    uint8_t ExterneTexte[12]; // 613049
    char ExterneTextdateien[12][260]; // 613061
    int32_t UnabhKostenZeilen; // 616181: tbvUnabhKosten, at most 20
    char UnabhKostenNummer[20][10]; // 616185
    char UnabhKostenText[20][200]; // 616385
    double UnabhKostenBetrag[20]; // 620385
    uint8_t Wert620545[88]; // 620545
    uint8_t UnabhKostenMarken[11][20]; // 620633: flag-major: flag k of row i at 20 k + i
    int32_t ModZeilen; // 620853: tbvMod, at most 20
    char ModNummer[20][10]; // 620857
    char ModText[20][200]; // 621057
    double ModBetrag[20]; // 625057
    uint8_t Wert625217[80]; // 625217
    uint8_t ModMarken[10][20]; // 625297: flag-major
    uint8_t Wert625497[80]; // 625497
    uint8_t Tarifschalter; // 625577
    double Tarif1[11]; // 625578
    uint8_t TarifMarke[11]; // 625666
    double Tarif2[11]; // 625677
    double Tarif3[11]; // 625765
    uint8_t Wert625853[644]; // 625853
    uint8_t CBAnlage[17]; // 626497: CBAnlage1 to CBAnlage17
    char Weitere[9][80]; // 626514
    uint8_t Wert627234[5328]; // 627234
    uint8_t Aufrufer; // 632562: set by the caller

    static const image::Layout<TEnergiekostenDaten, 632563>& ImageLayout();
};
