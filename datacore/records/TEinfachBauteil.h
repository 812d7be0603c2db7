#pragma once
// One section of a component type: a layered build-up (layers from the inside out) or a
// directly entered U-value, covering a share of the component's area, with the results
// of every computation on it. The record's own functions (image, reading, writing, copying,
// layer editing) are defined here; each computation lives in its own source file in
// datacore/physics (TEinfachBauteilUWert.cpp, ...Temperatur, ...Heindl, ...Optimierung, ...Glaser).

#include "core/ImageLayout.h"
#include "records/TDiffusion.h"
#include "records/TKlima.h"
#include "records/TNachweisstatus.h"
#include "records/TSchicht.h"
#include "records/TTaupunkt.h"
#include "records/TTemperatur.h"

#include <cstdint>
#include <cstdio>

// What a section's U-value takes from its component type besides the layers.
struct TUWertVorgaben {
    double Rsi = 0;          // inner surface resistance [m2 K/W]
    double Rse = 0;          // outer surface resistance [m2 K/W]
    int Bauteilart = 0;      // kind of component type; passed on, not used
    int Erdart = 0;          // kind of ground contact; passed on, not used
    int Rollladen = 0;       // non-zero: check a roller-shutter-box layer against R >= 1.0
    bool Umkehrdach = false; // inverted roof: the surcharge of DIN 4108-2 table 4
    bool Rollladen2 = false; // the type's second switch of the roller-shutter-box check
};

// What the complete computation of a section takes besides the climate and temperatures.
struct TBerechnungsvorgaben {
    TUWertVorgaben UWert;           // surface resistances and switches of the U-value
    int TauwasserInVerdunstung = 0; // non-zero: condensation in the evaporation period counts
    bool Alles = true;              // false: the U-value alone
};

class TEinfachBauteil {
public:
    char Name[30] = {};                  // name of the section
    int16_t Nummer = -1;                 // number in the component type; key of the section list
    int16_t FeuchteschutzErfuellt = 0;   // moisture proof passed
    int16_t TauwasserUnbedenklich = 0;   // the user judges a considerable condensate amount harmless
    char Kurztext[50] = {};              // kept and copied
    int16_t ZusatzPruefung = 0;          // further check, TNachweisstatus
    int16_t RollladenkastenPruefung = 0; // TNachweisstatus: met when the box layer's R >= 1.0
    TSchichtListe Schichten;          // the layers, sorted by number
    TSchicht Aussenoberflaeche;       // outer-surface node: temperatures and pressures there
    double Flaechenanteil = 100.0;    // area share of the section in the component [%]
    int16_t Eingabeart = 0;           // 0 layered build-up, 1 direct U-value entry
    char UWertText[100] = {};         // text of a directly entered U-value
    int16_t EditorSchalter = 0;       // switch of the component editor
    double k_Wert = 0;                // U-value with corrections [W/(m2 K)]
    double Waermedurchlasswiderstand = 0; // R of the counted layers, no surface resistances [m2 K/W]
    double RRollladenkasten = 0;          // R of the roller-shutter-box layer [m2 K/W]
    double SdGesamt = 0;                  // total s_d [m]
    TDiffusion Diffusion;             // Glaser results
    TTaupunkt Taupunkt;               // dew-point output record
    double DickeGesamt = 0;           // total thickness of the visited layers [mm]
    double Abstand = 0;               // distance from the component's reference line [mm]
    int16_t GefachGeprueft = 0;       // set by the component type's infill check
    double Flaechenmasse = 0;         // mass per area [kg/m2]
    int16_t Reserve1159 = -1;         // kept and copied
    double Reserve1161 = 0;           // kept and copied
    double Reserve1169 = 0;           // kept and copied
    int16_t RMinErfuellt = 1;         // cleared by the component type's minimum-resistance check
    int16_t TauwasserInVerdunstung = 0;      // condensation in the evaporation period
    double DeltaUUmkehrdach = 0;             // inverted-roof surcharge, DIN 4108-2 table 4 [W/(m2 K)]
    int16_t SchwachBelueftetSchicht = -1;    // index of the first slightly ventilated air layer (2003 rule), -1 none
    double RAussenBelueftet = 0;             // resistance of the layers outside it [m2 K/W]
    double DeltaUBelueftet = 0;              // U increase from limiting that resistance to 0.15 [W/(m2 K)]
    int16_t HeindlBerechnet = 0;             // 1 periodic values computed
    double UDynamisch = 0;                   // dynamic U-value [W/(m2 K)]
    double Amplitudendaempfung = 0;          // temperature amplitude damping, case I [-]
    double Phasenverschiebung = 0;           // phase shift, case I [h]
    double AmplitudendaempfungII = 0;        // temperature amplitude damping, case II [-]
    double PhasenverschiebungII = 0;         // phase shift, case II [h]
    double ThetaSiOberflaeche = -1.0;        // inner surface temperature, thaw period [°C]
    double ThetaSiEcke = -1.0;               // inner surface temperature in a corner [°C]
    double PhiGrenzeOberflaeche = -1.0;      // limiting inside humidity at the surface [-]
    double PhiGrenzeEcke = -1.0;             // limiting inside humidity in a corner [-]
    uint8_t TWDSchicht = 0;                  // the section contains a transparent-insulation layer
    double UTWD = 0;                         // U-value from that layer outwards [W/(m2 K)]
    double gTWD = 0;                         // that layer's total solar energy transmittance [-]
    double AlphaTWD = 0;                     // that layer's absorption coefficient [-]
    uint8_t LangwelligTWD = 0;               // that layer's long-wave flag
    uint8_t Gefach = 0;                      // the section is an infill between frame members
    double OberflaechentauwasserEcke = -1.0; // surface condensate in a corner, thaw period [kg/m2]
    uint8_t LuftspaltKorrektur = 0;          // air-gap correction on
    int16_t LuftspaltStufe = 0;              // air-gap correction level 0, 1 or 2
    int16_t LuftspaltSchicht = -1;           // index of the layer with air gaps, -1 none
    double DeltaUg = 0;                      // air-gap correction [W/(m2 K)]
    uint8_t BefestigungKorrektur = 0;        // fastener correction, 2008 form, on
    int32_t BefestigungVerfahren = 0;        // 0 product of two entered values, 1 computed
    double BefestigungFaktor1 = 0;           // first entered value (method 0)
    double BefestigungFaktor2 = 0;           // second entered value (method 0)
    int16_t BefestigungSchicht = -1;         // index of the layer the fasteners cross, -1 none
    uint8_t BefestigungDurchgehend = 0;      // 1 the fasteners cross the whole layer, 0 recessed
    double LambdaBefestigung = 1.0;          // conductivity of a fastener [W/(m K)]
    double AnzahlBefestigung = 0;            // fasteners per area [1/m2]
    double QuerschnittBefestigung = 0;       // cross-section of one fastener [cm2]
    double LaengeBefestigung = 0;            // penetration length of a recessed fastener [mm]
    uint8_t Befestigung2003Korrektur = 0;    // fastener correction, 2003 form, on
    double DeltaUf = 0;                      // fastener correction, 2008 form [W/(m2 K)]
    int16_t Reserve1394 = 0;                 // kept and copied
    double Alpha2003 = 6.0;                  // factor alpha of the 2003 form [1/m]
    double Anzahl2003 = 1.0;                 // fasteners per area, 2003 form [1/m2]
    double Lambda2003 = 0;                   // conductivity of a fastener, 2003 form [W/(m K)]
    double Querschnitt2003 = 0;              // cross-section of one fastener, 2003 form [cm2]
    double DeltaUf2003 = 0;                  // fastener correction, 2003 form [W/(m2 K)]
    uint8_t UmkehrdachKorrektur = 0;         // inverted-roof correction after EN ISO 6946 D.4 on
    double Niederschlag = 2.0;               // precipitation rate p [mm/d]
    double Abflussfaktor = 0;                // drainage factor f [-]
    double FaktorX = 0;                      // factor x [W d/(m2 K mm)]
    double FaktorFX = 0.04;                  // product f x entered directly [W d/(m2 K mm)]
    double RUmkehrdachDaemmung = 0;          // R of the insulation above the waterproofing [m2 K/W]
    uint8_t FXDirekt = 1;                    // 1 use FaktorFX, 0 Abflussfaktor x FaktorX
    double DeltaUr = 0;                      // inverted-roof correction, D.4 [W/(m2 K)]
    uint8_t ZusatzKorrektur = 0;             // free U correction on
    double DeltaUZusatz = 0;                 // free U correction, may be negative [W/(m2 K)]
    char ZusatzKorrekturText[100] = {};      // reason of the free correction
    int16_t AbdichtungSchicht = 0;           // 1-based number of the waterproofing layer, 0 none
    double DeltaUBelueftet2008 = 0;          // U change from the 2008 slightly ventilated rule [W/(m2 K)]
    uint8_t Reserve1605 = 0;                 // kept and copied
    int16_t Reserve1606 = 0;                 // kept and copied
    int32_t Reserve1608 = 0;                 // kept and copied
    double Reserve1612 = 0;                  // kept and copied
    uint8_t Reserve1620[64] = {};            // kept and copied

    TEinfachBauteil();
    TEinfachBauteil(const TEinfachBauteil& o);
    TEinfachBauteil& operator=(const TEinfachBauteil& o);
    ~TEinfachBauteil();

    bool operator==(const TEinfachBauteil& o) const { return Nummer == o.Nummer; }
    bool operator<(const TEinfachBauteil& o) const { return Nummer < o.Nummer; }

    // i16 layer count, the 1684-byte image, the layers. Abgeschnitten when the count, the image
    // or a layer could not be read in full; the section keeps its own list (with the
    // layers read so far). Layer numbers that do not run 0 to n-1
    // are renumbered in list order.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when the count, the image or any layer could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // Layer editing by number; numbers out of range change nothing. Nothing is recomputed.
    void SchichtAendern(short n, const TBaustoff* baustoff);
    void SchichtHinzufuegen(short n, const TBaustoff* baustoff);
    void SchichtLoeschen(short n);

    int AnzahlSchichten() const { return static_cast<int>(Schichten.GetItemsInContainer()); }
    // The layer with this number, or nullptr.
    TSchicht* SchichtMitNummer(int n);
    const TSchicht* SchichtMitNummer(int n) const;
    // Gives the layers the numbers 0 to n-1 in list order.
    void SchichtenNummerieren();

    // The working array of the moisture proof: capacity n + 2, copies of the layers at
    // their numbers 0 to n-1, the outer-surface node at n. SchichtfeldZurueckgeben puts
    // the copies back into the list in index order and frees them and the array.
    TSchichtFeld* SchichtfeldAnlegen();
    void SchichtfeldZurueckgeben(TSchichtFeld* feld);

    // U-value (TEinfachBauteilUWert.cpp).
    void k_wertBerechnen(const TUWertVorgaben& v);
    void k_wertBerechnen_Elementar(const TUWertVorgaben& v);
    // Index of the waterproofing layer below the insulation of an inverted roof, -1 none.
    int UmkehrdachSchichtAbdichtung() const;
    // umkehrdach: the inverted-roof surcharge counts as a correction.
    bool IstUWertKorrigiert(bool umkehrdach) const;
    double UWertOhneKorrektur(bool umkehrdach) const; // [W/(m2 K)]

    // Temperatures (TEinfachBauteilTemperatur.cpp). rsi, rse [m2 K/W]. k_Wert is not changed.
    void TemperaturVerlauf(const TTemperatur& temperaturen, double rsi, double rse, short umkehrdach);
    void TemperaturSchichten(const TKlima& klima, double rsi, double rse, short umkehrdach);

    // Periodic values (TEinfachBauteilHeindl.cpp): period t [h], rsi, rse [m2 K/W].
    void WaermespeicherBerechnen(double t, double rsi, double rse);

    // Display checks, layer optimisation, surface condensate (TEinfachBauteilOptimierung.cpp).
    bool GlaserDiagrammAnzeigenMoeglich() const;
    bool TemperaturVerlaufAnzeigenMoeglich() const;
    // modus 0 thickness, 1 conductivity; uZiel [W/(m2 K)]; zielArt 0 uZiel, 1 no condensate
    // in a corner, 2 none on the surface; rsi, rse [m2 K/W].
    void SchichtOptimieren(int schicht, short modus, double uZiel, short zielArt, double rsi, double rse);
    void OberflaechentauwassermengeBerechnen(const TKlima& klima);

    static const image::Layout<TEinfachBauteil, 1684>& ImageLayout();

    // --- Glaser moisture proof (TEinfachBauteilGlaser.cpp, ...Dampfdruck.cpp,
    // ...Verdunstung.cpp, ...Taupunkt.cpp) ---
    // The proof for the climate; rsi [m2 K/W] for the surface-condensation limit;
    // tauwasserInVerdunstung non-zero counts condensation in the evaporation period.
    void FeuchteBerechnen(const TKlima& klima, double rsi, int tauwasserInVerdunstung);
    // The complete computation of the section: U-value, and with v.Alles the boundary
    // temperatures, the profile, the Glaser proof and the surface condensate.
    void Berechnungen(const TKlima& klima, const TTemperatur& temperaturen, const TBerechnungsvorgaben& v);
    // Vapour pressure curve and flux densities of one period on entries 0 to n; the
    // saturation limit is on unless limit is 0 and periode 1.
    void DampfdruckKurveBerechnen(TSchichtFeld& schichten, int n, int periode, int limit);
    // The curve, then the condensation planes and zones of the period.
    void TaupunkteBerechnen(TSchichtFeld& schichten, short n, TDiffusion& diffusion, int periode, int limit);
    // Condensate of boundaries 1 to n-1 over the duration dauer [h].
    void TauwasserBerechnen(TSchichtFeld& schichten, double dauer, int n, int periode);
    // One stage of the evaporation period; t is the remaining time [h].
    void VerdunstungBerechnen(TSchichtFeld& schichten, TDiffusion& diffusion, double& t, short n, int limit);
    // Gathers the dew-point output record from the proof's array.
    void TaupunktAusgabeAktualisieren(const TSchichtFeld& schichten, const TKlima& klima, int tauwasserInVerdunstung);
    // --- end of the Glaser moisture proof ---

private:
    // U-value without the correction terms [W/(m2 K)], as the temperature computations use it.
    double UOhneKorrekturterme(bool umkehrdach) const;};

// List predicate: the section's number equals the i16 the key points to.
bool EBListCondFunc1(const TEinfachBauteil& bereich, void* key);

// U-value [W/(m2 K)] after DIN 4108-2 table 2: R interpolated over the mass per area
// x [kg/m2] from 0 to 300 (times 1.1 with the surcharge) plus r1 and r2 [m2 K/W];
// -1 for x outside 0 to 300.
double InterpolationDINTabelle2(double x, double r1, double r2, bool zuschlag);
