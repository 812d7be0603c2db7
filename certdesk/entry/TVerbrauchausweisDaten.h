#pragma once
// The energy certificate's record (49,541 bytes): header and building data, consumption
// data, recommendations, per-carrier tables and, in 30 slots, every variant's results.
// Per-variant arrays are indexed by the variant's position in the project's list; the
// names starting with V are such arrays. Texts are zero-terminated Windows-1252. Bytes
// that no caller fills keep their offset in their name.

#include "core/ImageLayout.h"

#include <cstdint>

struct TVerbrauchausweisDaten {
    static constexpr int Varianten = 30;
    char Programmverzeichnis[500]; // 0
    char PdfDatei[500]; // 500
    char Archivdatei[500]; // 1000: agency archive file
    int16_t RGEnergieausweis; // 1500
    int16_t RGTyp; // 1502
    uint8_t CBSeite[4]; // 1504: CBSeite1 to CBSeite4
    uint8_t CBAushang; // 1508
    uint8_t CBEmpfehlungen; // 1509
    uint8_t CBVerbrauchserfassung; // 1510
    uint8_t CBEigentuemer; // 1511
    uint8_t CBHinweis; // 1512
    uint8_t CBHinweis2; // 1513
    uint8_t CBUnterschriftdatei; // 1514
    char Eigentuemer[500]; // 1515: owner line
    int16_t DateTimeAusstell[3]; // 2015: issue date: year, month, day
    int16_t DateTimeGueltig[3]; // 2021: valid until
    uint8_t CBAktDatum; // 2027
    uint8_t CBDatum; // 2028
    char EGebaeudetyp[128]; // 2029
    char EAdresse[128]; // 2157
    char EPLZ[128]; // 2285: postcode
    char EOrt[128]; // 2413
    char EGebaeudeteil[128]; // 2541
    char EBaujahrGebaeude[5]; // 2669
    char EBaujahrGebaeudeText[128]; // 2674
    char EBaujahrAnlagentechnik[5]; // 2802
    char EBaujahrAnlagentechnikText[128]; // 2807
    char EAnzahlWohnungen[128]; // 2935: number of dwellings
    uint8_t CBTatsWohnflaeche; // 3063
    double EditTatsWohnflaeche; // 3064
    int16_t CBAnlass; // 3072
    int16_t CBDatenerhebungDurch; // 3074
    uint8_t CBKuehlung; // 3076
    uint8_t CBZusaetzlicheInfo; // 3077
    char EBaujahrGebaeudeNW[5]; // 3078
    char EBaujahrGebaeudeNWText[128]; // 3083
    char EBaujahrWaermeErzeugerNW[5]; // 3211
    char EBaujahrWaermeErzeugerNWText[128]; // 3216
    char EBaujahrKlimaNW[5]; // 3344
    char EBaujahrKlimaNWText[128]; // 3349
    int16_t CBAnlassNW; // 3477
    char EGebaeudekategorie[128]; // 3479
    double EVergleichHeizenergie; // 3607
    double EVergleichStrom; // 3615
    int16_t CBSonderzone[3]; // 3623: CBSonderzone1 to CBSonderzone3
    uint8_t CBFoto; // 3629
    char EditFoto[260]; // 3630
    int16_t A_NQuelle; // 3890: source of A_N of a consumption certificate (RGA_N)
    double A_N; // 3892: A_N of a consumption certificate (EA_N)
    double A_NNachweis; // 3900: A_N of the current variant
    double EA_Wohnfl; // 3908
    double EV_e; // 3916
    int16_t RGWohngebaeude; // 3924
    int16_t RGFlaeche; // 3926
    double EditNGF[4]; // 3928: EditNGF0 and the three following areas
    char Aussteller[5][80]; // 3960: issuer lines 1 to 5
    char Unterschriftdatei[260]; // 4360: signature picture file
    int16_t Verbrauchsauswahl[3][4]; // 4620: three selection indices of the four consumption carriers, [0] the carrier code
    double VerbrauchWert[4]; // 4644: value entered per carrier
    int16_t Ausgabe[30]; // 4676: regulation edition per variant
    int16_t Verfahrensklasse[30]; // 4736: procedure class per variant
    int32_t Klimafaktorquelle; // 4796: 1 weather stations, else postcode
    int16_t Perioden[6][10]; // 4800: start year, month, day, end year, month, day of the heating periods
    int32_t AnzahlPerioden; // 4920
    double Klimafaktor[10]; // 4924
    double Korrekturfaktor[10]; // 5004
    double Leerstand[10]; // 5084: vacancy [%]
    double Zusatzflaeche[10]; // 5164
    double Verbrauch[10][4]; // 5244: per period and carrier
    double WarmwasserAnteil[10][4]; // 5564: hot-water share per period and carrier [%]
    int16_t Stromperioden[6][10]; // 5884: dates of the electricity periods
    int32_t AnzahlStromperioden; // 6004
    double StromErsterWert[10]; // 6008
    double StromLeerstand[10]; // 6088
    double StromZusatzflaeche[10]; // 6168
    double StromMenge[10]; // 6248
    uint8_t CBStromFuer[6]; // 6328: CBStromFuer0 to CBStromFuer5
    char StromSonstige[30]; // 6334: other use of electricity
    int16_t Empfehlungseinstellung; // 6364
    uint8_t Empfehlungsschalter; // 6366
    int32_t AnzahlEmpfehlungen; // 6367: at most 20
    char EmpfehlungNummer[20][20]; // 6371
    char EmpfehlungText[20][256]; // 6771
    char EmpfehlungBemerkung[20][256]; // 11891
    int32_t TraegerEinheit[22]; // 17011: per carrier code
    double TraegerHeizwert[22]; // 17099
    double TraegerPreis[22]; // 17275
    int16_t Ausweisvarianten[3]; // 17451: existing state, modernisation 1 and 2
    uint8_t CheckBoxVariante1; // 17457
    uint8_t CheckBoxVariante2; // 17458
    char VName[30][30]; // 17459: per variant from here: name
    int16_t VAnlagenHinweis[30]; // 18359: plant-method note
    int16_t VAnlagenverfahren[30]; // 18419
    double VA_N[30]; // 18479
    double VWohnflaeche[30]; // 18719
    double VA[30]; // 18959: envelope area
    double VAVe[30]; // 19199: A / V_e
    double Vq_h[30]; // 19439: specific heating demand
    double VQ_W[30]; // 19679: Q_W / A_N
    double Ve_P[30]; // 19919
    double VHeiztage[30]; // 20159
    int32_t VLuftdichtheit[30]; // 20399: 1 untested, 2 tested, 3 ventilation system, 4 obvious leaks
    double VLuftwechsel[30]; // 20519
    int32_t VVerfahren[30]; // 20759: 1 monthly balance, 2 simplified
    int32_t VAnlagenklasse[30]; // 20879: plant procedure class 1 to 5
    double VV_e[30]; // 20999
    double VV[30]; // 21239: heated air volume
    double VWaermebrueckenzuschlag[30]; // 21479
    double VHA_qd[30]; // 21719: heating areas: distribution losses
    double VHA_qs[30]; // 21959: heating areas: storage losses
    double VTWW_qd[30]; // 22199
    double VTWW_qs[30]; // 22439
    double VQ_P[30]; // 22679: Q_P / A_N, -100 without a requirement
    double VQ_E[30]; // 22919: final energy / A_N, -100 without a requirement
    double VQPMax[30]; // 23159
    double VQPMaxStandard[30]; // 23399
    double VQPMaxStandard14[30]; // 23639: x 1.4
    double VHTStrich[30]; // 23879
    double VHTMax[30]; // 24119
    double VHTMaxStandard[30]; // 24359
    double VHTMaxStandard14[30]; // 24599: x 1.4
    double VEmission[30]; // 24839: specific emission value
    int16_t VAnforderung[30]; // 25079: requirement code
    uint8_t CB_ErneuerbareEnergie_Einsetzbarkeit; // 25139
    uint8_t CB_ErneuerbareEnergie_Heizung; // 25140
    uint8_t CB_ErneuerbareEnergie_Warmwasser; // 25141
    uint8_t CB_ErneuerbareEnergie_Lueftung; // 25142
    uint8_t CB_ErneuerbareEnergie_Kuehlung; // 25143
    uint8_t CB_ErneuerbareEnergie_Beleuchtung; // 25144
    uint8_t CB_Fensterlueftung; // 25145
    uint8_t CB_Schachtlueftung; // 25146
    uint8_t CB_LueftungsanlageOhneWRG; // 25147
    uint8_t CB_LueftungsanlageMitWRG; // 25148
    char VTraegername[3][30][128]; // 25149: first three certificate rows
    double Vq_Heizung[3][30]; // 36669
    double Vq_Warmwasser[3][30]; // 37389
    double Vq_Hilfsenergie[3][30]; // 38109
    double Vq[3][30]; // 38829
    uint8_t CBMitGuetesiegel; // 39549
    double VGruppeFlaeche[30][4]; // 39550: component groups 0 to 3 (2 windows)
    double VGruppeU[30][4]; // 40510
    double VGruppeAnteil[30][4]; // 41470: share of H_T [%]
    uint8_t CBVereinfachungenBei_U; // 42430
    uint8_t CBVereinfachungenBei_A; // 42431
    uint8_t CBVereinfachungenBei_eP; // 42432
    char Anlagenjahre[4][5]; // 42433: four plant years
    uint8_t CBSolarVorhanden; // 42453
    uint8_t CBLueftungVorhanden; // 42454
    int32_t VCodeErzeugerHA[30]; // 42455
    int32_t VCodeTraegerHA[30]; // 42575
    double VWert10922[30]; // 42695
    double VHA_alpha2[30]; // 42935
    double VHA_f_p[30]; // 43175
    double VHA_e[30]; // 43415
    double VHA_alpha0[30]; // 43655
    int32_t VCodeErzeugerTWW[30]; // 43895
    int32_t VCodeTraegerTWW[30]; // 44015
    double VWert10930[30]; // 44135
    double VTWW_alpha2[30]; // 44375
    double VTWW_f_p[30]; // 44615
    double VTWW_e[30]; // 44855
    double VTWW_alpha0[30]; // 45095
    double VWRG[30]; // 45335: heat-recovery efficiency [%]
    int16_t VLueftungscode[30]; // 45575
    double VWert10938[30]; // 45635
    int16_t VWert10946[30]; // 45875
    int16_t VMarken[6][30]; // 45935: roof, wall, windows, lower closure, heating, hot water
    // The results certdesk computes; envelo neither fills nor reads them.
    double Bezugsflaeche[3]; // 46295: reference area of the existing state and the two proposals [m2]
    double PeriodeEnergie[10]; // 46319: per period [kWh]
    double PeriodeWW[10]; // 46399: its hot-water part [kWh]
    double PeriodeHeizung[10]; // 46479: climate-corrected heating [kWh/(m2 a)]
    double PeriodeWarmwasser[10]; // 46559 [kWh/(m2 a)]
    double PeriodeKennwert[10]; // 46639 [kWh/(m2 a)]
    int32_t AnzahlZeilen; // 46719: consumption rows, 0 to 40
    uint16_t ZeileDatum[6][40]; // 46723: start year, month, day, end year, month, day per row
    double ZeileEnergie[40]; // 47203 [kWh]
    double ZeileWW[40]; // 47523 [kWh]
    double ZeileHeizung[40]; // 47843 [kWh/(m2 a)]
    double ZeileKlimafaktor[40]; // 48163
    double ZeileWarmwasser[40]; // 48483 [kWh/(m2 a)]
    double ZeileKennwert[40]; // 48803 [kWh/(m2 a)]
    double ZeileFlaeche[40]; // 49123 [m2]
    double Verbrauchskennwert; // 49443 [kWh/(m2 a)]
    double StromKennwert[10]; // 49451 [kWh/(m2 a)]
    double StromVerbrauchskennwert; // 49531 [kWh/(m2 a)]
    uint8_t MitWarmwasser; // 49539
    uint8_t Aufrufer; // 49540: set by the caller
    // Not in the image: what each variant's proof lacks while its e_P is not computed, the
    // lines of the project window's "Für den Nachweis fehlt:" separated by '\n' (Windows-1252).
    char VNachweisFehlt[30][600];

    static const image::Layout<TVerbrauchausweisDaten, 49541>& ImageLayout();
};
