#pragma once
// The records that the editors hand to the wizards: byte-packed images whose layouts the
// callers fix (offsets in the comments and in the layout tables). Each record is a plain
// value; a wizard works on its own copy and writes the caller's record only when the user
// confirms, every text through its field's width.

#include "core/ImageLayout.h"

#include <cstdint>

// The work-step guide's choice.
struct TBauteilNeuDaten
{
    enum : int32_t { NeuerAufbau = 0, NeueFassade = 1, AufbauZuordnen = 2 };
    int32_t Auswahl = NeuerAufbau;
};

// The plant wizard: the variant's demand figures in, the chosen plant out.
struct TAnlageWizardDaten
{
    uint8_t Reserve[2];  // 0: not filled by the caller
    int32_t Anlage;      // 2: number of the chosen plant (out)
    double q_EplusW;     // 6: (heating + hot-water demand) / A_N [kWh/(m2 a)]
    double q_h;          // 14: heating demand / A_N [kWh/(m2 a)]
    double Q_PZulaessig; // 22: permitted primary-energy demand [kWh/(m2 a)]
    double A_N;          // 30: usable floor area [m2]

    TAnlageWizardDaten();
    static const image::Layout<TAnlageWizardDaten, 38>& ImageLayout();
};

// The facade wizard. Names and meanings as the facade's own fields; offsets of this record.
struct THuellflaechenDaten
{
    char Name[30];                          // 0
    int16_t Fassadentyp;                    // 30: 0 outside air, 1 ground, 2 unheated space, 3 building separation wall
    int16_t Orientierung;                   // 32: 0 to 9, "Süd" to "Unten Außenluft"
    double Neigung;                         // 34: tilt [°]
    char Sonnenschutz1[81];                 // 42
    double F_C1;                            // 123: its factor [-]
    char Sonnenschutz2[81];                 // 131
    double F_C;                             // 212: sun-protection factor of the windows [-]
    double F_h;                             // 220: reduction factors whose product is the facade's [-]
    double F_o;                             // 228
    double F_f;                             // 236
    double Verschattungseingaben[3];        // 244: inputs of the shading wizard
    uint8_t ZaehltVorgabe;                  // 268
    uint8_t IstFassade;                     // 269: an outside-air area with windows ("Fassade")
    uint8_t Vorhangfassade;                 // 270: curtain wall
    uint8_t VorhangfassadeZusatz;           // 271
    uint8_t AnforderungAusgenommen;         // 272
    uint8_t VorhangfassadeErsetzt;          // 273: change-filter entry 25
    uint8_t FuellungErsetzt;                // 274: change-filter entry 26
    uint8_t VorhangfassadeSonderverglasung; // 275
    double U_Vorhangfassade;                // 276: [W/(m2 K)]
    uint8_t FensterUebernehmen;             // 284 (out): hand the window settings to the facade's windows
    int16_t Erdreichart;   // 285: below 3 slab on ground, 3 raised slab, 4 heated, 5 unheated, 6 partly heated basement
    int16_t Reserve843;    // 287
    char Erdreichtext[50]; // 289
    double Reserve895;     // 339
    double Reserve903;     // 347
    uint8_t F_xErhoehen;   // 355
    uint8_t BodenplatteVarianten;      // 356
    double Reserve913;                 // 357
    double Perimeter;                  // 365: exposed perimeter of the ground floor [m]
    double Erdreichwerte[4];           // 373
    int16_t Reserve961;                // 405
    double Erdreichwerte2[3];          // 407
    double Reserve987;                 // 431
    double Erdreichwerte3[2];          // 439
    double FlaecheBodenplatte;         // 455: handed in, not taken back [m2]
    double Reserve1139;                // 463
    double Reserve1147[3];             // 471
    uint8_t Kellermerker;              // 495
    uint8_t Perimeterdaemmung;         // 496: the unheated basement has perimeter insulation
    int16_t TrennwandZaehlt;           // 497
    int16_t Unbeheiztart;              // 499: 0 unheated room, 1 room of low temperature, 2 unheated sunspace
    int16_t GlasvorbauVerglasung;      // 501
    uint8_t GlasvorbauMerker;          // 503
    double GlasvorbauWert1;            // 504
    double GlasvorbauWert2;            // 512
    double GlasvorbauF_S;              // 520: shading factor of the sunspace glazing [-]
    double GlasvorbauF_C;              // 528: sun-protection factor of the sunspace glazing [-]
    double GlasvorbauWert3;            // 536
    double GlasvorbauRahmenanteil;     // 544: frame share of the sunspace glazing [%]
    double GlasvorbauWert4;            // 552
    char GlasvorbauVerglasungText[81]; // 560
    double Glasvorbau_g;               // 641: total solar energy transmittance of the sunspace glazing [-]
    double GlasvorbauBodenflaeche;     // 649: [m2]
    double GlasvorbauWert5;            // 657
    char Bodenoberflaeche[81];         // 665
    double AlphaBoden;                 // 746: absorptance of the sunspace floor [-]
    char Wandoberflaeche[81];          // 754
    double AlphaWand;                  // 835: absorptance of the wall behind the sunspace [-]
    uint8_t Reserve[5];                // 843

    THuellflaechenDaten();
    static const image::Layout<THuellflaechenDaten, 848>& ImageLayout();
};

// The flat-rate U-values chosen from a table of existing buildings.
struct TPauschalDaten
{
    static constexpr int MaxEintraege = 100;
    static constexpr int Fenster = 10; // the kind of a window entry; 0 to 8 are component kinds
    int16_t Anzahl;                    // 0: chosen entries, 0 to 100
    int16_t Art[MaxEintraege];         // 2
    char Text[MaxEintraege][200];      // 202
    double U[MaxEintraege];            // 20202: [W/(m2 K)]
    double g[MaxEintraege];            // 21002: a window's total energy transmittance [-]

    TPauschalDaten();
    static const image::Layout<TPauschalDaten, 21802>& ImageLayout();
};

// The structural-measure wizard: the component type's 27 measure flags.
struct TBauteilAnforderungDaten
{
    uint8_t Massnahmen[26];       // 0: measure flags 0 to 25
    uint8_t FensterMassnahmen[3]; // 26: the window editor's part, 0 here
    int32_t FensterWert1;         // 29
    int32_t FensterWert2;         // 33
    uint8_t Aussentuer;           // 37: measure flag 26 (external door renewed)

    TBauteilAnforderungDaten();
    static const image::Layout<TBauteilAnforderungDaten, 38>& ImageLayout();
};

// The U-value corrections of one section (EN ISO 6946 annex D and a free one), named as
// the section's fields that they mirror.
struct TKorrekturDaten
{
    static constexpr int MaxSchichten = 50;
    uint8_t LuftspaltKorrektur;          // 0: correction 1, air gaps (D.2)
    int16_t LuftspaltStufe;              // 1: correction level 0, 1 or 2
    char Schichtnamen[MaxSchichten][40]; // 3: the section's layers in order
    int16_t AnzahlSchichten;             // 2003
    int16_t LuftspaltSchicht;            // 2005: layer with the gaps, 0-based
    uint8_t BefestigungKorrektur;        // 2007: correction 2, mechanical fasteners (D.3)
    int32_t BefestigungVerfahren;        // 2008: 0 product of the two values, 1 computed from the layer
    double BefestigungFaktor1;           // 2012: first value of method 0
    double BefestigungFaktor2;           // 2020: second value of method 0
    int16_t BefestigungSchicht;          // 2028: layer the fasteners cross, 0-based
    uint8_t BefestigungDurchgehend;      // 2030: 1 across the whole layer, 0 recessed
    double LambdaBefestigung;            // 2031: conductivity of a fastener [W/(m K)]
    double AnzahlBefestigung;            // 2039: fasteners per area [1/m2]
    double QuerschnittBefestigung;       // 2047: cross-section of one fastener [cm2]
    double LaengeBefestigung;            // 2055: penetration length of a recessed fastener [mm]
    uint8_t Befestigung2003Korrektur;    // 2063: correction 3, fasteners in the 2003 form
    int16_t Reserve1394;                 // 2064
    double Alpha2003;                    // 2066: factor alpha [1/m]
    double Anzahl2003;                   // 2074: fasteners per area [1/m2]
    double Lambda2003;                   // 2082: conductivity of a fastener [W/(m K)]
    double Querschnitt2003;              // 2090: cross-section of one fastener [cm2]
    uint8_t UmkehrdachKorrektur;         // 2098: correction 4, inverted roof (D.4)
    double Niederschlag;                 // 2099: precipitation rate p [mm/d]
    double Abflussfaktor;                // 2107: drainage factor f [-]
    double FaktorX;                      // 2115: factor x [W d/(m2 K mm)]
    double FaktorFX;                     // 2123: product f x entered directly [W d/(m2 K mm)]
    double RUmkehrdachDaemmung;          // 2131: R of the insulation above the waterproofing [m2 K/W]
    uint8_t FXDirekt;                    // 2139: 1 FaktorFX, 0 Abflussfaktor x FaktorX
    uint8_t ZusatzKorrektur;             // 2140: correction 5, free
    double DeltaUZusatz;                 // 2141: positive raises, negative lowers the U-value [W/(m2 K)]
    char ZusatzKorrekturText[99];        // 2149: its reason

    TKorrekturDaten();
    static const image::Layout<TKorrekturDaten, 2248>& ImageLayout();
};

// The summer heat protection wizards: a room and a window of each procedure (DIN
// 4108-2:2001-03, and the newer one after DIN 4108-2:2003-07 or the draft A1). Each record
// starts zeroed; the caller fills the fields it names.
//
// The sun-protection choice and the answer are the room's coded state handed as the
// wizard shows it: choice 0 none, 1 declared sun-protection glazing, 2 the mean g decides;
// answer 0 or 1, the verdict of a room proven without S (0: met).
struct TRaumWizardDaten
{
    char Name[30];               // 0
    char Raumtext[2047];         // 30
    uint8_t Berechnet;           // 2077: 1 the room is proven by S and S_max
    double A_HF;                 // 2078: main facade with its windows [m2]
    uint8_t OrientierungZuschlag; // 2086: the orientation supplement applies
    int16_t Bauart;              // 2087: 0 heavy, 1 medium, 2 light
    uint8_t Nachtlueftung;       // 2089: increased night ventilation
    int16_t Sonnenschutzwahl;    // 2090: 0, 1 or 2 (above)
    uint8_t SonnenschutzG04;     // 2092: a sun-protection device with g_total below 0.4
    int16_t Antwort;             // 2093: 0 or 1 (above)
    char Hinweistext[2047];      // 2095: printed when the proof is not made by S

    TRaumWizardDaten();
    static const image::Layout<TRaumWizardDaten, 4142>& ImageLayout();
};

struct TRaumA1WizardDaten
{
    char Name[30];            // 0
    char Raumtext[2047];      // 30
    uint8_t Berechnet;        // 2077
    double A_G;               // 2078: net floor area [m2]
    double A_AW;              // 2086: outer walls with their windows [m2]
    double A_D;               // 2094: roof with its windows [m2]
    int16_t Bauart;           // 2102: 0 heavy, 1 medium, 2 light
    uint8_t Nachtlueftung;    // 2104
    int16_t Sonnenschutzwahl; // 2105
    uint8_t SonnenschutzG04;  // 2107
    int16_t Antwort;          // 2108
    char Hinweistext[2047];   // 2110
    uint8_t EntwurfA1;        // 4157: the variant proves after the draft A1 (to the wizard only)

    TRaumA1WizardDaten();
    static const image::Layout<TRaumA1WizardDaten, 4158>& ImageLayout();
};

struct TFensterWizardDaten
{
    char Name[30];          // 0
    double g;               // 30: total solar energy transmittance [-]
    int16_t Orientierung;   // 38: 0 to 9 as for placed windows
    double Neigung;         // 40: tilt [°]
    double F_F;             // 48: glazed share of the window [-]
    double A_w;             // 56: window area [m2]
    char Sonnenschutz[81];  // 64
    double F_C;             // 145: reduction factor of the sun protection [-]

    TFensterWizardDaten();
    static const image::Layout<TFensterWizardDaten, 153>& ImageLayout();
};

struct TFensterA1WizardDaten
{
    char Name[30];         // 0
    double g;              // 30: [-]
    int16_t Orientierung;  // 38
    double Neigung;        // 40: [°]
    uint8_t Dachfenster;   // 48: the window lies in the roof
    double A_w;            // 49: [m2]
    char Sonnenschutz[81]; // 57
    double F_C;            // 138: [-]
    uint8_t EntwurfA1;     // 146: to the wizard only

    TFensterA1WizardDaten();
    static const image::Layout<TFensterA1WizardDaten, 147>& ImageLayout();
};

// The funding bank's CO2 comparison: the two variants before and after modernisation with
// up to three heating systems each. State index 0 before, 1 after; a negative carrier code
// leaves that system out. The names of the first ten variants are for the choice only.
struct TKfWCO2Daten
{
    int32_t Modus;                    // 0: edition of the form (2 and above: credit for photovoltaics)
    int16_t Varianten[2];             // 4: list positions of the variants before and after
    int16_t Traeger[2][3];            // 8: carrier codes
    char Traegername[2][3][50];       // 20
    double Deckungsanteil[2][3];      // 320: share of the heating demand [%]
    double Faktor[2][3];              // 368: emission factor [kg CO2/kWh]
    uint8_t Solaranlage[2];           // 416: flat-rate solar credit of 3 kg CO2/m2
    uint8_t GutschriftAnrechnen[2];   // 418: credit for heat recovery or photovoltaics
    double GutschriftWert[2];         // 420: heat-recovery efficiency [%] or peak power [kW]
    char Text[2][2047];               // 436
    char Variantennamen[10][30];      // 4530

    TKfWCO2Daten();
    static const image::Layout<TKfWCO2Daten, 4830>& ImageLayout();
};

// The shading of one placed window, a copy of its contiguous shading fields: the two
// sun-protection texts, the factor of the first, F_C, the three factors whose product is F_s
// and the three angles they were judged from.
struct TVerschattungDaten
{
    char Text1[81];     // 0: first sun protection
    double Wert1;       // 81: its reduction factor [-]
    char Text2[81];     // 89: second sun protection
    double F_C;         // 170: reduction factor of the window's sun protection [-]
    double Faktoren[3]; // 178: F_h (horizon), F_o (overhang), F_f (side fins) [-]
    double Werte[3];    // 202: the angles of horizon, overhang and side fins [°]

    TVerschattungDaten();
    static const image::Layout<TVerschattungDaten, 226>& ImageLayout();
};

// The corrections of a window type's U_w, the type's own correction fields: a surcharge of
// 0.1 when the first switch is 0, a deduction of 0.1 when the second is 0, the step 0 to 4
// (2, 3, 4 add 0.1, 0.2, 0.3) and a value of the user's own with its reason.
struct TKorrekturUwDaten
{
    int16_t Schalter1; // 0: 0 adds 0.1 W/(m2 K)
    int16_t Schalter2; // 2: 0 subtracts 0.1 W/(m2 K)
    int16_t Stufe;     // 4: 0 to 4
    uint8_t Eigen;     // 6: 1 adds EigenWert
    double EigenWert;  // 7: [W/(m2 K)]
    char Text[100];    // 15: its reason, at most 99 characters

    TKorrekturUwDaten();
    static const image::Layout<TKorrekturUwDaten, 115>& ImageLayout();
};

// The energy-carrier wizard: the project's settings and the library file's, 22 carriers each.
struct TEnergietraegerDaten
{
    enum : int32_t { Preise = 0, Bibliothek = 1 };
    int32_t Modus;                // 0: Preise (the project's values), 1: Bibliothek (the library's)
    int32_t ProjektEinheit[22];   // 4: unit codes 0 kWh, 1 litre, 2 m3, 3 kg, 4 rm, 5 Srm
    double ProjektHeizwert[22];   // 92: energy content of one unit [kWh/unit]
    double ProjektPreis[22];      // 268: price of one unit
    int32_t BibliothekEinheit[22]; // 444
    double BibliothekHeizwert[22]; // 532
    double BibliothekPreis[22];    // 708

    TEnergietraegerDaten();
    static const image::Layout<TEnergietraegerDaten, 884>& ImageLayout();
};

// The heat-demand certificate's data of a variant: what its pages print besides the results.
struct TEBAusweisDaten
{
    uint8_t Beigefuegt[4];           // 0: energy-demand sheets, thermal-bridge calculations, airtightness
                                     //    protocol, summer heat protection calculations attached
    uint8_t WohnflaecheAngegeben;    // 4
    double Wohnflaeche;              // 5: living area [m2]
    int16_t BeheizungWahl;           // 13: heating kind chosen
    char BeheizungText[60];          // 15: at most 59 characters
    int16_t WarmwasserWahl;          // 75: hot-water kind chosen
    char WarmwasserText[50];         // 77
    uint8_t ErneuerbareWahl;         // 127: use of renewable energies chosen
    char ErneuerbareText[50];        // 128
    double ErneuerbareAnteil;        // 178: share of renewable energies in the heating demand [%]
    int16_t Lueftung;                // 186: minimum air change by 0 window ventilation, 1 mechanical, 2 other
    char LueftungText[50];           // 188: the other kind
    uint8_t Einzelnachweis;          // 238: first exceptions row marked
    char EinzelnachweisText[3][50];  // 239
    uint8_t NachweiseBeigefuegt;     // 389
    uint8_t Ausnahme;                // 390: second exceptions row marked
    char AusnahmeText[3][50];        // 391
    uint8_t BescheideBeigefuegt;     // 541
    uint8_t Befreiung;               // 542: third exceptions row marked
    char BefreiungText[3][50];       // 543
    uint8_t BescheideBeigefuegt2;    // 693: either this or 541 prints the notices as attached
    int16_t KfWProgramm;             // 694: 0 none, 1, 2, 3
    uint8_t Geaendert;               // 696: cleared by the caller, set by the wizard when data changed
    uint8_t Heizwaermebilanz;        // 697: normal inside temperatures; read only

    TEBAusweisDaten();
    static const image::Layout<TEBAusweisDaten, 698>& ImageLayout();
};
