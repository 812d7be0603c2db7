#pragma once
// Which proof of the regulation a variant takes: the proof kind from the building's
// settings, its procedure class and certificate kind, the small-building rule, whether
// the balance can start, and whether the proof is one under public law. Nothing here
// changes the variant; NachweisWaehlen hands every answer on in one record.

class TProjekt;

// The procedure class of a proof kind; the values are those the placements' checks take.
enum TVerfahrensklasse : int {
    VerfahrenUngueltig = -1,     // settings outside the listed values
    VerfahrenEnergiebilanz = 0,  // proof kinds 0 to 8: the energy-balance proof
    VerfahrenBauteile = 1,       // proof kinds 9 to 14: the component procedure
    VerfahrenNurKesselregeln = 2 // proof kind 15: only the boiler rules apply
};

// Whether the energy balance can start, and what it lacks otherwise.
enum TStartbereitschaft : int {
    StartBereit = 0,
    StartNichtsPlatziert = 1,   // no placed component and no placed window
    StartKeineHuellflaeche = 2, // the envelope area is below 0.01 m2
    StartKeinVolumen = 3        // the heated volume is below 0.01 m3
};

// Proof kind 0 to 15, -1 for settings outside the listed values.
[[nodiscard]] int WelcherNachweisEnEV(const TProjekt& variante);
[[nodiscard]] TVerfahrensklasse WelchesVerfahren(const TProjekt& variante);
// Certificate kind 0 to 5, -1 invalid.
[[nodiscard]] int WelcherEnergiebedarfsausweis(const TProjekt& variante);
// The small-building rule applies: the user's option and a small volume (edition code 2)
// or a small usable floor area.
[[nodiscard]] bool KleinesGebaeudeVerwenden(const TProjekt& variante);
// The variant may take the simplified heating-period procedure (whether it is chosen is
// the user's wish, VereinfachtesVerfahrenGewuenscht).
[[nodiscard]] bool VereinfachtesVerfahrenZulaessig(const TProjekt& variante);
// A summer proof by rooms (kinds 0 and 1) whose group has no room: the proof is not made.
[[nodiscard]] bool SommerNachweisOhneRaeume(const TProjekt& variante);
[[nodiscard]] TStartbereitschaft CanStartEnEV(const TProjekt& variante);
[[nodiscard]] bool OeffentlichRechtlicherNachweis(const TProjekt& variante);

// The heating plant as the heating areas' generators show it, where the detailed procedure (2)
// rates them (the plant editor's); Bekannt false where the settings' statements stand alone.
struct THeizungsbefund
{
    bool Bekannt = false;
    int Heizsystem = -1;  // as Sonderheizung: 0 boiler, 1 combined heat and power, 2 renewable, 3 single stove, 6 other
    int Brennstoff = -1;  // of a boiler: 0 liquid, 1 gaseous, 2 other (solid)
    int Leistung = -1;    // of a boiler: 0 below 4 kW, 1 from 4 to 400 kW, 2 above; -1 not entered
    bool KesselFluessigGas = false; // some generator is a boiler of liquid or gaseous fuel
};
[[nodiscard]] THeizungsbefund HeizungNachErzeugern(const TProjekt& variante);

struct TNachweiswahl
{
    int Nachweis = -1; // proof kind 0 to 15, -1 invalid
    TVerfahrensklasse Verfahren = VerfahrenUngueltig;
    int Energiebedarfsausweis = -1; // certificate kind 0 to 5, -1 invalid
    bool KleinesGebaeude = false;
    TStartbereitschaft Start = StartBereit;
    bool OeffentlichRechtlich = false;
};

[[nodiscard]] TNachweiswahl NachweisWaehlen(const TProjekt& variante);
