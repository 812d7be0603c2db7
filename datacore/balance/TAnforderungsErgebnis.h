#pragma once
// The results of a variant's proof as the proof sheets and certificates read them: the
// actual and the permitted values with the verdict of each check, the verdicts of the
// component, additional and plant requirements, and the overall result. The variant's
// image holds the verdicts as their stored numbers (0 not applicable, 1 met, 2 not met);
// here they carry their names. This record is a copy taken after a run
// (AnforderungsErgebnis).
// Pairs are indexed by the balance: 0 the monthly balance, 1 the heating-period procedure.

#include "model/TRBauteil.h"

#include <array>
#include <string>
#include <vector>

class TProjekt;

using TNachweisPaar = std::array<TNachweisstatus, 2>;

// The one overall verdict of a variant's proof, which the project window, the variant
// manager and every page read.
enum TNachweisurteil : int {
    UrteilNichtGefuehrt = 0, // nothing failed, but something the proof needs is missing (or no proof applies)
    UrteilErfuellt = 1,      // every requirement made and met
    UrteilNichtErfuellt = 2  // a requirement failed, whatever else is missing
};

// The verdict with its reasons, as every window and page states them. The names are texts
// for the reader (Windows-1252, as the program's texts).
struct TNachweisbegruendung {
    TNachweisurteil Urteil = UrteilNichtGefuehrt;
    std::vector<std::string> NichtErfuellt; // the requirements not met
    std::vector<std::string> Fehlt;         // what the proof lacks: figures not computed, missing input
    bool QPNichtErfuellt = false;           // the primary-energy check failed on computed figures
    bool HTNichtErfuellt = false;           // the H_T' check failed on computed figures
    bool WeitereNichtErfuellt = false;      // a requirement beyond those two failed
    bool QPFehlt = false;                   // the primary-energy figures its proof kind checks are not computed
    bool WeitereFehlen = false;             // a requirement beyond those two is not proved (its input is missing)
};

struct TAnforderungsErgebnis {
    // --- actual and permitted values ---
    std::array<double, 2> QPDoppelStrich{}; // Q_P'' per usable floor area [kWh/(m2 a)]
    std::array<double, 2> QPDoppelStrichMax{}; // permitted Q_P'' [kWh/(m2 a)]
    double QPZuschlagKuehlung = 0.0; // cooling surcharge in the permitted Q_P'' [kWh/(m2 a)]
    std::array<double, 2> QPStrich{}; // Q_P' per heated volume [kWh/(m3 a)]
    double QPStrichMax = 0.0; // permitted Q_P' [kWh/(m3 a)]
    std::array<double, 2> HTStrich{}; // H_T / A [W/(m2 K)]
    std::array<double, 2> HTStrichMax{}; // permitted H_T' [W/(m2 K)]
    TNachweisPaar PruefungQP{}; // the primary-energy check
    TNachweisPaar PruefungHT{}; // the H_T' check
    TNachweisPaar PruefungGesamt{}; // both checks of the balance

    // --- requirements of components, windows and facades ---
    TNachweisstatus Mindestwaermeschutz = NachweisEntfaellt; // minimum insulation (DIN 4108-2)
    TNachweisstatus MindestwaermeschutzRollladenkasten = NachweisEntfaellt; // of roller-shutter boxes
    TNachweisstatus Bauteilanforderungen = NachweisEntfaellt; // component requirements of the component procedure
    TNachweisstatus Fugendurchlaessigkeit = NachweisEntfaellt;
    TNachweisstatus Vorhangfassaden = NachweisEntfaellt;
    TNachweisstatus SommerlicherWaermeschutz = NachweisEntfaellt;

    // --- additional requirements: envelope, boiler, distribution, pipes, ventilation ---
    TNachweisstatus ZaWaermebruecken = NachweisEntfaellt;
    TNachweisstatus ZaFugendurchlaessigkeit = NachweisEntfaellt;
    TNachweisstatus ZaCEKennzeichnung = NachweisEntfaellt;
    TNachweisstatus ZaNiedertemperaturkessel = NachweisEntfaellt;
    TNachweisstatus ZaPrimaerenergiebedarf = NachweisEntfaellt;
    TNachweisstatus ZaKesseldaemmung = NachweisEntfaellt;
    TNachweisstatus ZaHeizkessel = NachweisEntfaellt; // the boiler group
    TNachweisstatus ZaZentralheizung = NachweisEntfaellt;
    TNachweisstatus ZaUmwaelzpumpe = NachweisEntfaellt;
    TNachweisstatus ZaZirkulationspumpe = NachweisEntfaellt;
    TNachweisstatus ZaWarmwasserspeicher = NachweisEntfaellt;
    TNachweisstatus ZaRaumweiseRegelung = NachweisEntfaellt;
    TNachweisstatus ZaVerteilung = NachweisEntfaellt; // the distribution and hot-water group
    TNachweisstatus ZaDaemmstoff035 = NachweisEntfaellt;
    TNachweisstatus ZaDaemmdickenVermindert = NachweisEntfaellt;
    TNachweisstatus ZaDaemmdicken = NachweisEntfaellt;
    TNachweisstatus ZaRohrleitungen = NachweisEntfaellt; // the pipe group
    TNachweisstatus ZaDichtheit = NachweisEntfaellt;
    TNachweisstatus ZaZuluftKuehlung = NachweisEntfaellt;
    TNachweisstatus ZaLuftwechsel = NachweisEntfaellt;
    TNachweisstatus ZaWRGKennwerte = NachweisEntfaellt;
    TNachweisstatus ZaNutzerBeeinflussung = NachweisEntfaellt;
    TNachweisstatus ZaWRGVorrang = NachweisEntfaellt;
    TNachweisstatus ZaLueftung = NachweisEntfaellt; // the ventilation group

    // --- overall ---
    bool EnEVErfuellt = false; // every check but the balance's met
    bool NachweisErfuellt = false; // every check met
    TNachweisurteil Urteil = UrteilNichtGefuehrt; // Nachweisurteil
    TNachweisbegruendung Begruendung;             // NachweisBegruendung
};

// The overall verdict from the results the variant holds now, by one rule: not made when the
// balance could not start or the building has no measure (nothing was judged); otherwise
// not met when any requirement failed on computed figures, whatever else is missing; not
// made when nothing failed and something is missing (a figure its proof kind checks, Q_P''
// or Q_P' and H_T' of the balance in force, not computed, or a required summer proof by
// rooms without a room); met when every requirement is made and met.
[[nodiscard]] TNachweisbegruendung NachweisBegruendung(const TProjekt& variante);
[[nodiscard]] TNachweisurteil Nachweisurteil(const TProjekt& variante);

// The standard data tables the last plant calculation of the variant asked for in vain, each
// as its name and source, with how a user adds them; "" when none was missing.
[[nodiscard]] std::string FehlendeTabellenText(const TProjekt& variante);

// What kept the plant areas of the last plant calculation from rating the building (a demand
// no area serves, shares that do not add up, a carrier that does not fit its generator), as
// one sentence for the plant pages; "" when nothing did.
[[nodiscard]] std::string AnlagenmaengelText(const TProjekt& variante);
// Why the heating demand the plant is rated with (`Q_hAnlage` of the balance in force) is not
// computed, in one sentence; empty when it is.
[[nodiscard]] std::string AnlagenHeizwaermebedarfText(const TProjekt& variante);

// Why the plant expenditure e_P of balance b (0 monthly, 1 heating period) is not computed:
// the lines the proof's "Für den Nachweis fehlt:" gives (the factor with its procedure, the
// climate data or the tables it lacks); empty when e_P is computed.
[[nodiscard]] std::vector<std::string> AnlagenaufwandszahlFehlt(const TProjekt& variante, int b);

// The look-ups of the last plant calculation outside a table's range, one line each naming
// the value, its field, the table and its range; "" when none.
[[nodiscard]] std::string TabellenbereichText(const TProjekt& variante);

// The proof results the variant holds now.
[[nodiscard]] TAnforderungsErgebnis AnforderungsErgebnis(const TProjekt& variante);
