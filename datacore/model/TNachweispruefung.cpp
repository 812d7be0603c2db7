// Which proof of the regulation a variant takes, with its procedure class and certificate
// kind and the small-building rule (TNachweiswahl.h), and the checks that write their
// verdicts into the variant (TNachweispruefung.h): the simplified procedure, the summer
// heat protection, the additional requirements, and the placements against the
// requirements. Result states are TNachweisstatus values, stored as their numbers: 0 the
// requirement does not apply, 1 met, 2 not met.

#include "model/TNachweispruefung.h"

#include "model/TBereichHA.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"

#include <initializer_list>

namespace {

// The verdicts by their short names.
constexpr TNachweisstatus kEntfaellt = NachweisEntfaellt;
constexpr TNachweisstatus kErfuellt = NachweisErfuellt;
constexpr TNachweisstatus kVerfehlt = NachweisNichtErfuellt;

// Sets a group result to "met" unless it is already set.
void Anheben(int16_t& gruppe)
{
    // Only 0 is raised, so a group already at 2 stays failed whatever later requirements find. The
    // two overloads exist because the variant stores some verdicts as int16_t and others as
    // uint8_t.
    if (gruppe == kEntfaellt) gruppe = kErfuellt;
}
void Anheben(uint8_t& gruppe)
{
    if (gruppe == kEntfaellt) gruppe = kErfuellt;
}

bool IstEinerVon(int k, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (k == w) return true;
    return false;
}

} // namespace

// None of these checks sets the two results back to 1, so a single failure stands however the
// remaining checks come out.
void TNachweispruefung::NichtErfuellt()
{
    v.EnEVErfuellt = 0;
    v.NachweisErfuellt = 0;
}

// Needs V_e or A_N already computed: a sum still at 0 passes the limit. Both limits are inclusive:
// under edition code 2 with the option set, V_e = 100.0 gives true and 100.1 gives false. Only
// codes 0 and 1 exclude an extension with ErweiterungMin30m3 set; code 2 looks at the volume
// alone.
bool KleinesGebaeudeVerwenden(const TProjekt& v)
{
    if (v.EnEVAusgabe == 2 && v.V_e <= 100.0 && v.KleinesGebaeude) return true;
    if ((v.EnEVAusgabe == 0 || v.EnEVAusgabe == 1) && v.A_N <= 50.0 && v.KleinesGebaeude)
        return !(v.Bestandsgebaeude == 1 && v.BestandMassnahme == 1 && v.ErweiterungMin30m3);
    return false;
}

// Derives the proof kind anew at each call by taking the first matching case, so the order of the
// tests decides. The other choices here build on this number. Example: an existing building,
// BestandMassnahme 1 with ErweiterungMin30m3 set, Gebaeudetyp 0, edition code 1: s and
// sonderheizung are both false, the edition 0 test fails, and the edition 1 test returns 5.
int WelcherNachweisEnEV(const TProjekt& v)
{
    const bool s = KleinesGebaeudeVerwenden(v);
    const bool niedrig = v.Gebaeudetyp == 1;
    // Sonderheizung codes 1 to 4 count under edition code 2, only code 4 counts under edition code
    // 0, and under edition code 1 this is false for every heating.
    const bool sonderheizung = (v.EnEVAusgabe == 2 && v.Sonderheizung >= 1 && v.Sonderheizung <= 4) ||
                               (v.EnEVAusgabe == 0 && v.Sonderheizung == 4);
    // Tested before everything else: type 2 takes kind 15 whatever the age, measure or size of the
    // building.
    if (v.Gebaeudetyp == 2) return 15;
    if (v.Bestandsgebaeude == 0) {
        if (s) return niedrig ? 10 : 9;
        if (!niedrig && sonderheizung) return 4;
        // Reached only when the small-building rule and sonderheizung have not decided. Under
        // edition code 1 kind 4 is the normal result here, and a nonzero SonderfallAusgabe1 leads
        // back to kind 0.
        if (!niedrig && v.EnEVAusgabe == 1 && v.SonderfallAusgabe1 == 0) return 4;
        return niedrig ? 1 : 0;
    }
    // From here on the building exists. Another value of Bestandsgebaeude gives -1, which
    // WelchesVerfahren and WelcherEnergiebedarfsausweis pass on as invalid.
    if (v.Bestandsgebaeude != 1) return -1;
    switch (v.BestandMassnahme) {
    case 1: // extension
        // With this flag set, s can be true only under edition code 2, since
        // KleinesGebaeudeVerwenden rules such an extension out for codes 0 and 1.
        if (v.ErweiterungMin30m3) {
            if (niedrig) return s ? 12 : 3;
            if (s) return 11;
            if (sonderheizung) return 5;
            if (v.EnEVAusgabe == 0 && v.ErweiterungSonderfall) return 5;
            if (v.EnEVAusgabe == 1) return 5;
            return 2;
        }
        // Without the flag an extension gets a component procedure in each case: 12 or 11 if
        // small, otherwise 13 for both building types.
        if (s) return niedrig ? 12 : 11;
        return 13;
    case 0: // changes of components
        // The small-building result plays no part in component changes. AVePruefung decides
        // between the balance kinds (6, 7, 8) and the component kinds (13, 14), except that
        // edition code 0 with Sonderheizung 4 stays at 13 even with AVePruefung set.
        if (niedrig) return v.AVePruefung ? 8 : 14;
        if (!v.AVePruefung) return 13;
        if (v.EnEVAusgabe == 2 && v.Sonderheizung >= 1 && v.Sonderheizung <= 4) return 7;
        if (v.EnEVAusgabe == 0 && v.Sonderheizung == 4) return 13;
        return 6;
    // Neither s nor SonderfallAusgabe1 is consulted here, so kinds 9 and 10 cannot result, and
    // edition code 1 gives 0 or 1.
    case 2: // treated as a building to be erected
        if (!niedrig && sonderheizung) return 4;
        return niedrig ? 1 : 0;
    case 3: // the A/Ve procedure
        return niedrig ? 8 : 6;
    default:
        return -1;
    }
}

// Relies on the kinds being numbered in blocks by procedure, so a new kind has to fall into the
// block of its class.
TVerfahrensklasse WelchesVerfahren(const TProjekt& v)
{
    const int k = WelcherNachweisEnEV(v);
    if (k >= 0 && k <= 8) return VerfahrenEnergiebilanz;
    if (k >= 9 && k <= 14) return VerfahrenBauteile;
    if (k == 15) return VerfahrenNurKesselregeln;
    return VerfahrenUngueltig;
}

// Kinds 4, 5, 7 and 13 leave a choice to the two switches; for the others the kind alone fixes the
// certificate. Example: kind 13 gives 5 with Ausweisschalter2 set and 0 without.
int WelcherEnergiebedarfsausweis(const TProjekt& v)
{
    const int k = WelcherNachweisEnEV(v);
    if (IstEinerVon(k, {0, 2, 6})) return 3;
    if (IstEinerVon(k, {1, 3, 8})) return 4;
    if (IstEinerVon(k, {4, 5, 7})) return v.Ausweisschalter1 ? 3 : 1;
    if (IstEinerVon(k, {9, 10, 11, 12})) return 2;
    if (k == 13) return v.Ausweisschalter2 ? 5 : 0;
    if (k == 14 || k == 15) return 0;
    return -1;
}

// Two searches share one loop: the first usable generator fixes Heizsystem, while the first boiler
// of liquid or gaseous fuel fixes Brennstoff and Leistung, wherever it stands. Example: a heat
// pump (kind 12) followed by a boiler (kind 3, carrier 1, 20 kW) gives Heizsystem 2, Brennstoff 1,
// Leistung 1 and KesselFluessigGas true.
THeizungsbefund HeizungNachErzeugern(const TProjekt& v)
{
    THeizungsbefund b;
    if (v.Anlagenverfahren != 2 || !v.MitHA || v.BereicheHA.IsEmpty()) return b;
    // Generator kinds of the detailed procedure: 0 to 6 boilers, 7 to 9 wood, 10 to 17 electric
    // heat pumps, 18 district heating from combined heat and power, 19 decentral combined heat
    // and power, 20 electric heating, 21 single stove, 22 by its class.
    const auto art = [](const TBereichHA& h, int g) -> int {
        // Kind 22 of the first generator is translated by its class into an ordinary kind: class 0
        // to 0, 1 to 2, 2 to 5, and the rest to 10, a heat pump.
        if (g == 1) return h.ErzeugerD2;
        if (h.ErzeugerD != 22) return h.ErzeugerD;
        return h.KesselKlasse == 0 ? 0 : h.KesselKlasse == 1 ? 2 : h.KesselKlasse == 2 ? 5 : 10;
    };
    const auto brennstoff = [](int traeger) { return traeger == 0 ? 0 : traeger == 1 || traeger == 2 ? 1 : 2; };
    // Written as a negation so that a NaN counts as not entered, like zero and negative values.
    // Both 4.0 and 400.0 kW fall into class 1.
    const auto leistung = [](double p_N) { return !(p_N > 0.0) ? -1 : p_N < 4.0 ? 0 : p_N <= 400.0 ? 1 : 2; };
    // In mode 0 only the first area counts; it exists because an empty list has already returned.
    const unsigned n = v.ModusHA == 0 ? 1u : v.BereicheHA.GetItemsInContainer();
    bool erster = true;
    for (unsigned i = 0; i < n; ++i) {
        const TBereichHA* h = v.BereicheHA[i];
        if (!h) continue;
        for (int g = 0; g < (h->Erzeuger2D ? 2 : 1); ++g) {
            const int k = art(*h, g);
            // A kind outside 0 to 21 is passed over without using up the place of the first
            // generator.
            if (k < 0 || k > 21) continue;
            const int traeger = g == 0 ? h->Energietraeger3 : h->Energietraeger4;
            const bool kessel = k <= 9;
            // Wood boilers (7 to 9) are fuel 2 whatever carrier is entered, so they can never set
            // KesselFluessigGas.
            const int stoff = k <= 6 ? brennstoff(traeger) : 2;
            // Not tied to the first generator, and it overwrites: if a wood boiler came first and
            // left Brennstoff 2, a later gas boiler replaces fuel and power, while Heizsystem
            // stays 0.
            if (kessel && stoff <= 1 && !b.KesselFluessigGas) {
                b.KesselFluessigGas = true;
                b.Brennstoff = stoff;
                b.Leistung = leistung(g == 0 ? h->P_N : h->P_N2);
            }
            if (!erster) continue;
            erster = false;
            b.Bekannt = true;
            b.Heizsystem = kessel ? 0 : k <= 17 ? 2 : k <= 19 ? 1 : k == 20 ? 6 : 3;
            // Brennstoff is still -1 only if the block above did not take this boiler, so this
            // records a first boiler of other fuel.
            if (kessel && b.Brennstoff < 0) {
                b.Brennstoff = stoff;
                b.Leistung = leistung(g == 0 ? h->P_N : h->P_N2);
            }
        }
    }
    return b;
}

bool SommerNachweisOhneRaeume(const TProjekt& v)
{
    if (v.SWNachweisart == 0) return v.SWRaeume2003.IsEmpty();
    if (v.SWNachweisart == 1) return v.SWRaeume2001.IsEmpty();
    return false;
}

// Reads Fensterflaechenanteil, so UmfassungsflaecheBerechnen must have run for the current
// placements. A share of exactly 0.3 is still allowed.
bool VereinfachtesVerfahrenZulaessig(const TProjekt& v)
{
    return !(v.Bestandsgebaeude == 1 && v.BestandMassnahme == 0 && !v.AVePruefung) && v.Nutzung == 0 &&
           v.NormaleInnentemperatur && !KleinesGebaeudeVerwenden(v) && v.Fensterflaechenanteil <= 0.3 &&
           !IstEinerVon(WelcherNachweisEnEV(v), {4, 5, 7});
}

// All outputs go back to the ordinary procedure first, so a variant that has lost the permission
// does not keep indices 1 and 13 from an earlier run. The user's wish counts only once the
// procedure is allowed.
void TNachweispruefung::IstVereinfachtesVerfahrenMoeglich()
{
    v.BestandSpezifisch = v.EnEVAusgabe == 0 && v.Bestandsgebaeude == 1 && v.BestandMassnahme != 1 ? 1 : 0;
    v.VereinfachtesVerfahrenMoeglich = 0;
    v.VereinfachtesVerfahren = 0;
    v.Verfahrensindex = 0;
    v.Jahreswertindex = 12;
    if (!VereinfachtesVerfahrenZulaessig(v)) return;
    v.VereinfachtesVerfahrenMoeglich = 1;
    if (v.VereinfachtesVerfahrenGewuenscht) {
        v.VereinfachtesVerfahren = 1;
        v.Verfahrensindex = 1;
        v.Jahreswertindex = 13;
    }
}

bool TNachweispruefung::IstSommerlicherWaermeschutzZuPruefen()
{
    v.SWZuPruefen = 0;
    // Tests the user's option KleinesGebaeude itself, not the size rule of
    // KleinesGebaeudeVerwenden. The window share exempts only under edition code 2: 0.30 needs no
    // proof, 0.31 does.
    if ((v.Bestandsgebaeude == 1 && v.BestandMassnahme == 0) || !v.NormaleInnentemperatur || v.KleinesGebaeude ||
        (v.EnEVAusgabe == 2 && v.Fensterflaechenanteil <= 0.3))
        return false;
    v.SWZuPruefen = 1;
    return true;
}

// Writes SWErgebnis but does not touch the overall results; ZusatzanforderungenBerechnen carries a
// failure over, so this has to run before it. The return value says that the proof is required,
// not that it is met.
bool TNachweispruefung::SommerlicherWaermeschutzNachDIN()
{
    // Both groups start as met and one failing room clears its group. An empty group therefore
    // stays at 1, which is why the missing room is tested separately below.
    v.SW2001Erfuellt = 1;
    v.SW2003Erfuellt = 1;
    // Both groups are computed before asking whether a proof is needed, so the room results are up
    // to date even when the variant needs none.
    for (TSWRaum* r : v.SWRaeume2001) {
        r->SWBerechnen(v.SommerKlimaregion, v.SWFenster2001, false, v.SWBerechnungsvariante != 0);
        if (!r->Erfuellt) v.SW2001Erfuellt = 0;
    }
    for (TSWRaum* r : v.SWRaeume2003) {
        r->SWBerechnen(v.SommerKlimaregion, v.SWFenster2003, true, v.SWBerechnungsvariante != 0);
        if (!r->Erfuellt) v.SW2003Erfuellt = 0;
    }
    v.SWErgebnis = kEntfaellt;
    if (!IstSommerlicherWaermeschutzZuPruefen()) return false;
    v.SWErgebnis = kErfuellt;
    // A proof by rooms without a room is not made, as one not yet checked (kind 5): it
    // fails, and is never reported as met.
    if (SommerNachweisOhneRaeume(v)) {
        v.SWErgebnis = kVerfehlt;
        return true;
    }
    // Kind 0 is judged by the 2003 rooms and kind 1 by the 2001 rooms, and a failure in the other
    // group has no effect. Kinds 4 and 5 fail outright; the remaining kinds keep the "met" set
    // above.
    switch (v.SWNachweisart) {
    case 0:
        if (!v.SW2003Erfuellt) v.SWErgebnis = kVerfehlt;
        break;
    case 1:
        if (!v.SW2001Erfuellt) v.SWErgebnis = kVerfehlt;
        break;
    case 4:
    case 5: v.SWErgebnis = kVerfehlt; break;
    default:
        break;
    }
    return true;
}

void TNachweispruefung::MinFugenklasseBerechnen()
{
    // Class 2 is enough only with FugenklasseZwei set and no ventilation system; either condition
    // missing raises the minimum to 3.
    v.MinFugenklasse = 2;
    if (!v.FugenklasseZwei || v.Lueftungsanlage != 0) v.MinFugenklasse = 3;
}

// The tests run from the least to the most demanding: boiler rules need no placement, the
// component procedure needs something placed, and only the balance also needs area and volume.
// Both sums must be current, because they are read from the variant and not computed here.
TStartbereitschaft CanStartEnEV(const TProjekt& v)
{
    const TVerfahrensklasse p = WelchesVerfahren(v);
    if (p == VerfahrenNurKesselregeln) return StartBereit;
    if (v.PBauteile.IsEmpty() && v.PFensterListe.IsEmpty()) return StartNichtsPlatziert;
    if (p != VerfahrenEnergiebilanz) return StartBereit;
    if (v.Bauteilflaeche + v.Fensterflaeche < 0.01) return StartKeineHuellflaeche;
    if (v.V_e < 0.01) return StartKeinVolumen;
    return StartBereit;
}

// Only kinds 0, 2 and 6 are examined for departures from the standard; the others and the
// simplified procedure count without further tests. VereinfachtesVerfahren must therefore already
// have been set by IstVereinfachtesVerfahrenMoeglich.
bool OeffentlichRechtlicherNachweis(const TProjekt& v)
{
    if (v.VereinfachtesVerfahren) return true;
    if (!IstEinerVon(WelcherNachweisEnEV(v), {0, 2, 6})) return true;
    if (v.Abweichung1 >= 1 || v.Abweichung2 >= 1) return false;
    if (v.EigeneRandbedingungen) {
        // The own values must be exactly the standard ones.
        if (v.Innentemperatur != 19.0) return false;
        if (v.Nutzung == 0 && (v.InterneGewinne != 5.0 || v.Nachtabschaltung != 7.0 || v.Warmwasserbedarf != 12.5))
            return false;
        if (v.Nutzung == 1 && (v.InterneGewinne != 6.0 || v.Nachtabschaltung != 10.0 || v.Warmwasserbedarf != 0.0))
            return false;
        if (v.Nutzung == 2 && v.Warmwasserbedarf != 0.0) return false;
        // The air change is compared only without a ventilation system. ErhoehterLuftwechsel takes
        // precedence over the airtightness proof: with both set the expected value is 1.0, not
        // 0.6.
        if (v.Lueftungsanlage == 0) {
            const double standard = v.ErhoehterLuftwechsel ? 1.0 : v.Dichtheitsnachweis ? 0.6 : 0.7;
            if (v.Luftwechsel != standard) return false;
        }
    }
    if ((v.Anlagenverfahren == 2 || v.Anlagenverfahren == 3) && v.HeizgrenzWahl >= 1) return false;
    // The small margin lets a factor of 1 with rounding noise pass; 1.01 already counts as a
    // departure.
    if (v.Anlagenverfahren == 3 && (v.Ueberdimensionierung > 1.0001 || v.Heizkreiskorrektur == 1)) return false;
    return true;
}

// Works in stages: starting values, then the requirements the proof kind brings in, then those
// dropped for lack of the installation, then the confirmations. Until the last stage a 1 only
// means "applies"; the confirmations turn it into 2 or leave it. The order matters because each
// later stage acts only on fields still at 1.
void TNachweispruefung::ZusatzanforderungenBerechnen()
{
    v.ZaWaermebruecken = kEntfaellt;
    v.ZaCEKennzeichnung = v.ZaNiedertemperaturkessel = v.ZaPrimaerenergiebedarf = v.ZaKesseldaemmung = v.ZaHeizkessel =
        kEntfaellt;
    // Distribution and pipe requirements start as applying, since they hold for each kind but 15;
    // the boiler and ventilation fields start at 0 and are switched on by kind.
    v.ZaZentralheizung = v.ZaUmwaelzpumpe = v.ZaZirkulationspumpe = v.ZaWarmwasserspeicher = v.ZaRaumweiseRegelung =
        kErfuellt;
    v.ZaVerteilung = kEntfaellt;
    v.ZaDaemmstoff035 = v.ZaDaemmdickenVermindert = v.ZaDaemmdicken = v.ZaRohrleitungen = kErfuellt;
    v.ZaDichtheit = v.ZaZuluftKuehlung = v.ZaLuftwechsel = v.ZaWRGKennwerte = v.ZaNutzerBeeinflussung = v.ZaWRGVorrang =
        kEntfaellt;
    v.ZaLueftung = kEntfaellt;

    const int k = WelcherNachweisEnEV(v);
    // The boiler rules concern boilers of liquid or gaseous fuel: where the heating areas'
    // generators show none (a heat pump, a wood boiler), they do not apply, whatever the settings say.
    const THeizungsbefund befund = HeizungNachErzeugern(v);
    // Generators can only take the boiler rules away: with Kesselanlage 0 none apply even if a
    // boiler is found, and with Bekannt false the setting decides alone.
    const bool kessel = v.Kesselanlage != 0 && (!befund.Bekannt || befund.KesselFluessigGas);
    const bool lueftung = v.Lueftungsanlage != 0;
    const auto kesselregeln = [&] {
        if (kessel) v.ZaCEKennzeichnung = v.ZaKesseldaemmung = kErfuellt;
    };
    const auto lueftungsregeln = [&] {
        if (lueftung)
            v.ZaDichtheit = v.ZaZuluftKuehlung = v.ZaLuftwechsel = v.ZaWRGKennwerte = v.ZaNutzerBeeinflussung =
                v.ZaWRGVorrang = kErfuellt;
    };
    // Also sets ZaFugendurchlaessigkeit to met, overwriting a verdict AnforderungFassadePruefen
    // may have left there; that check has to follow this method for its verdict to stand.
    const auto huelle = [&] { v.ZaWaermebruecken = v.ZaFugendurchlaessigkeit = kErfuellt; };
    const auto niedertemperatur = [&] {
        if (kessel) v.ZaNiedertemperaturkessel = kErfuellt;
    };

    if (k == 0 || k == 2) {
        huelle();
        kesselregeln();
        lueftungsregeln();
    } else if (k == 1 || k == 3 || k == 4) {
        huelle();
        kesselregeln();
        niedertemperatur();
        if (k == 4) lueftungsregeln();
    } else if (k == 5) {
        huelle();
        kesselregeln();
        if (kessel) {
            // Under edition code 0 the special case of an extension lifts both the low-temperature
            // rule and its primary-energy alternative; otherwise both apply together.
            const bool ausnahme = v.EnEVAusgabe == 0 && v.ErweiterungSonderfall;
            v.ZaNiedertemperaturkessel = v.ZaPrimaerenergiebedarf = ausnahme ? kEntfaellt : kErfuellt;
        }
        lueftungsregeln();
    } else if (k == 6 || k == 7) {
        kesselregeln();
    } else if (IstEinerVon(k, {8, 9, 10, 12, 14})) {
        kesselregeln();
        niedertemperatur();
    } else if (k == 11 || k == 13) {
        kesselregeln();
        // Setting both fields opens the alternative evaluated further down: the primary-energy
        // exception can stand in for the low-temperature boiler. Kinds that set only the first
        // field do not have this way out.
        if (kessel) v.ZaNiedertemperaturkessel = v.ZaPrimaerenergiebedarf = kErfuellt;
    } else if (k == 15) {
        kesselregeln();
        niedertemperatur();
        // Kind 15 covers boilers only, so the distribution requirements set as applying at the
        // start are withdrawn.
        v.ZaZentralheizung = v.ZaUmwaelzpumpe = v.ZaZirkulationspumpe = v.ZaWarmwasserspeicher = v.ZaRaumweiseRegelung =
            kEntfaellt;
    }

    // Thermal bridges.
    if (v.ZaWaermebruecken == kErfuellt && !v.WaermebrueckenNachgewiesen) {
        v.ZaWaermebruecken = kVerfehlt;
        NichtErfuellt();
    }

    // Boilers.
    bool ausnahmen = false;
    for (uint8_t a : v.Kesselausnahmen) ausnahmen = ausnahmen || a != 0;
    // These three rules survive only for fuel code 1 with a power class other than 2. An exemption
    // then removes the CE marking as well, but leaves the other two.
    if (!(v.Kesselbrennstoff == 1 && v.Kesselleistung != 2))
        v.ZaCEKennzeichnung = v.ZaNiedertemperaturkessel = v.ZaPrimaerenergiebedarf = kEntfaellt;
    if (ausnahmen) v.ZaCEKennzeichnung = kEntfaellt;
    // Marks the single rule, its group and the overall results together, so that the three levels
    // cannot disagree.
    const auto kesselVerfehlt = [&](int16_t& feld) {
        feld = kVerfehlt;
        v.ZaHeizkessel = kVerfehlt;
        NichtErfuellt();
    };
    if (v.ZaCEKennzeichnung == kErfuellt) {
        Anheben(v.ZaHeizkessel);
        if (!v.CEKennzeichnungErfuellt) kesselVerfehlt(v.ZaCEKennzeichnung);
    }
    // NTBrennwertkessel settles the rule and makes the alternative pointless; otherwise the
    // alternative decides if it applies, and without it the rule fails. Example: kind 11, fuel
    // code 1, power class 1, no such boiler but PrimaerenergieAusnahmeErfuellt set:
    // ZaNiedertemperaturkessel becomes 0, ZaPrimaerenergiebedarf stays 1, ZaHeizkessel is 1.
    if (v.ZaNiedertemperaturkessel == kErfuellt) {
        Anheben(v.ZaHeizkessel);
        if (v.NTBrennwertkessel) {
            v.ZaPrimaerenergiebedarf = kEntfaellt;
        } else if (v.ZaPrimaerenergiebedarf == kErfuellt) {
            if (v.PrimaerenergieAusnahmeErfuellt) {
                v.ZaNiedertemperaturkessel = kEntfaellt;
            } else {
                v.ZaPrimaerenergiebedarf = kVerfehlt;
                kesselVerfehlt(v.ZaNiedertemperaturkessel);
            }
        } else {
            kesselVerfehlt(v.ZaNiedertemperaturkessel);
        }
    }
    // For fuel code 1 the insulation rule is judged only where an exemption exists, the very case
    // in which the CE marking was dropped above.
    if (v.ZaKesseldaemmung == kErfuellt && !ausnahmen && v.Kesselbrennstoff == 1) v.ZaKesseldaemmung = kEntfaellt;
    if (v.ZaKesseldaemmung == kErfuellt) {
        Anheben(v.ZaHeizkessel);
        if (!v.KesseldaemmungErfuellt) kesselVerfehlt(v.ZaKesseldaemmung);
    }

    // Distribution and hot water: each requirement with its installed byte and its confirmations.
    struct Verteilung {
        int16_t& feld;
        uint8_t vorhanden;
        bool erfuellt;
    };
    const Verteilung verteilung[] = {
        {v.ZaZentralheizung, v.VerteilungVorhanden[0], v.VerteilungErfuellt[0] || v.ZentralheizungErfuellt2},
        {v.ZaUmwaelzpumpe, v.VerteilungVorhanden[1], v.VerteilungErfuellt[1] != 0},
        {v.ZaZirkulationspumpe, v.VerteilungVorhanden[2], v.VerteilungErfuellt[2] != 0},
        {v.ZaWarmwasserspeicher, v.VerteilungVorhanden[3], v.VerteilungErfuellt[3] != 0},
        {v.ZaRaumweiseRegelung, v.VerteilungVorhanden[4], v.VerteilungErfuellt[4] || v.VerteilungErfuellt[5]},
    };
    // What is not installed is dropped before judging, so a missing confirmation for it cannot
    // fail the proof.
    for (const Verteilung& e : verteilung)
        if (!e.vorhanden) e.feld = kEntfaellt;
    for (const Verteilung& e : verteilung) {
        if (e.feld != kErfuellt) continue;
        // ZaVerteilung leaves 0 only when some requirement applies. One failure then holds it at
        // 2, because Anheben does not change a 2.
        Anheben(v.ZaVerteilung);
        if (!e.erfuellt) {
            e.feld = kVerfehlt;
            v.ZaVerteilung = kVerfehlt;
            NichtErfuellt();
        }
    }

    // Pipes and fittings.
    if (!v.RohrleitungenVorhanden || k == 15) {
        v.ZaDaemmstoff035 = v.ZaDaemmdickenVermindert = v.ZaDaemmdicken = v.ZaRohrleitungen = kEntfaellt;
    } else if (v.DaemmdickenTabelleErfuellt) {
        Anheben(v.ZaRohrleitungen);
        v.ZaDaemmstoff035 = kEntfaellt;
        v.ZaDaemmdickenVermindert = kEntfaellt;
    } else {
        // Without the table, at least one substitute must be in use, and each one in use must be
        // confirmed. Example: only Daemmstoff035Angewandt set and not confirmed gives
        // ZaDaemmstoff035 = 2, ZaDaemmdickenVermindert = 0 and ZaRohrleitungen = 2.
        if (!v.Daemmstoff035Angewandt && !v.DaemmdickenVermindertAngewandt) {
            v.ZaDaemmdicken = kVerfehlt;
            v.ZaRohrleitungen = kVerfehlt;
            NichtErfuellt();
        }
        if (!v.Daemmstoff035Angewandt) v.ZaDaemmstoff035 = kEntfaellt;
        if (!v.DaemmdickenVermindertAngewandt) v.ZaDaemmdickenVermindert = kEntfaellt;
        const auto rohr = [&](int16_t& feld, uint8_t erfuellt) {
            if (feld != kErfuellt) return;
            Anheben(v.ZaRohrleitungen);
            if (!erfuellt) {
                feld = kVerfehlt;
                v.ZaRohrleitungen = kVerfehlt;
                NichtErfuellt();
            }
        };
        rohr(v.ZaDaemmstoff035, v.Daemmstoff035Erfuellt);
        rohr(v.ZaDaemmdickenVermindert, v.DaemmdickenVermindertErfuellt);
    }

    // Mechanical ventilation: a failed requirement marks its group as not met, as in the
    // other groups.
    v.ZaDichtheit = v.ZaZuluftKuehlung = v.ZaLuftwechsel = kEntfaellt;
    const auto lueftungsregel = [&](int16_t& feld, bool verfehlt) {
        if (feld != kErfuellt) return;
        Anheben(v.ZaLueftung);
        if (verfehlt) {
            feld = kVerfehlt;
            v.ZaLueftung = kVerfehlt;
            NichtErfuellt();
        }
    };
    // The two WRG rules can fail only when WRGAngerechnet is set; otherwise they stay at met. The
    // rule on user influence needs its confirmation in any case.
    lueftungsregel(v.ZaWRGKennwerte, v.WRGAngerechnet && !v.WRGKennwerteErfuellt);
    lueftungsregel(v.ZaNutzerBeeinflussung, !v.NutzerBeeinflussungErfuellt);
    lueftungsregel(v.ZaWRGVorrang, v.WRGAngerechnet && !v.WRGVorrangErfuellt);

    // Takes over the verdict of SommerlicherWaermeschutzNachDIN, which must be up to date by now.
    if (v.SWErgebnis == kVerfehlt) NichtErfuellt();
}

void TNachweispruefung::ZusatzInfosSetzen()
{
    // Cleared first, so a variant switched to a new building or to type 2 does not keep the
    // figures of an existing one.
    v.ZusatzinfoBestand = v.ZusatzinfoWert1 = v.ZusatzinfoWert2 = v.ZusatzinfoBestand2 = 0;
    v.ZusatzinfoWert3 = 0;
    if (v.Bestandsgebaeude == 1 && v.Gebaeudetyp != 2) {
        v.ZusatzinfoBestand = v.ZusatzinfoBestand2 = 1;
        v.ZusatzinfoWert1 = v.Wert448[0];
        v.ZusatzinfoWert2 = v.Wert448[1];
        v.ZusatzinfoWert3 = v.Wert450;
    }
}

// Collects verdicts already stored in the component types; nothing is recomputed. The group fields
// are not reset here, so a 2 already in them stays. Placements without a linked type are skipped.
void TNachweispruefung::AnforderungBauteilePruefen()
{
    const int p = WelchesVerfahren(v);
    for (const TPBauteil* pb : v.PBauteile) {
        const TRBauteil* t = pb->RBauteil;
        if (!t) continue;
        if (p == 0) {
            Anheben(v.Mindestwaermeschutz);
            if (t->MindestwaermeschutzNachweis == kVerfehlt) {
                v.Mindestwaermeschutz = kVerfehlt;
                NichtErfuellt();
            }
            // The worst result wins whatever the order of placements: a met roller-shutter box
            // does not lift a failure recorded by an earlier one.
            if (t->RollladenkastenNachweis == kVerfehlt) {
                v.MindestwaermeschutzRollladenkasten = kVerfehlt;
                NichtErfuellt();
            } else if (t->RollladenkastenNachweis == kErfuellt && v.MindestwaermeschutzRollladenkasten != kVerfehlt) {
                v.MindestwaermeschutzRollladenkasten = kErfuellt;
            }
        } else if (p == 1) {
            const TFassade* f = v.FassadeMitNummer(pb->FassadeNummer);
            // Only a facade marked as exempt releases the component; one whose facade number finds
            // nothing is held to the requirement.
            if ((!f || !f->AnforderungAusgenommen) && t->AnforderungAenderung == kVerfehlt) {
                v.Bauteilanforderungen = kVerfehlt;
                NichtErfuellt();
            }
        }
    }
}

void TNachweispruefung::AnforderungFensterPruefen()
{
    if (WelchesVerfahren(v) != 1) return;
    for (const TPFenster* w : v.PFensterListe) {
        const TRFenster* r = w->RFenster;
        if (!r) continue;
        // The glazing verdict counts even on an exempt facade; the exemption is consulted only for
        // the whole-window value below.
        if (r->AnforderungU_g == kVerfehlt) {
            v.Bauteilanforderungen = kVerfehlt;
            NichtErfuellt();
        }
        const TFassade* f = v.FassadeMitNummer(w->FassadeNummer);
        // The U-value is compared here because DeltaU_Psi belongs to the single placement.
        // Example: 1.6 + 0.15 = 1.75 against a maximum of 1.7 fails, although the window type
        // alone would pass; a sum equal to the maximum passes.
        if (r->AnforderungU_w != kEntfaellt && (!f || !f->AnforderungAusgenommen) &&
            r->U_wBW + w->DeltaU_Psi > r->U_wMax) {
            v.Bauteilanforderungen = kVerfehlt;
            NichtErfuellt();
        }
    }
}

void TNachweispruefung::AnforderungFassadePruefen()
{
    const int p = WelchesVerfahren(v);
    const int k = WelcherNachweisEnEV(v);
    // Placed windows make the joint requirement apply and reset an earlier verdict. Without
    // windows the former value stays, and a 0 makes the loop skip the joint check.
    if (!v.PFensterListe.IsEmpty()) v.Fugendurchlaessigkeit = v.ZaFugendurchlaessigkeit = kErfuellt;
    for (TFassade* f : v.Fassaden) {
        f->VorhangfassadePruefung = kEntfaellt;
        // -1 stands for "no limit applies"; the curtain wall is then left with the verdict 0.
        f->U_MaxVorhangfassade = -1.0;
        if (p == 0 && v.Fugendurchlaessigkeit != kEntfaellt) {
            if (f->FensterFugenklasseErfuellt == 0) {
                v.Fugendurchlaessigkeit = v.ZaFugendurchlaessigkeit = kVerfehlt;
                NichtErfuellt();
            } else if (v.Fugendurchlaessigkeit != kVerfehlt) {
                v.Fugendurchlaessigkeit = v.ZaFugendurchlaessigkeit = kErfuellt;
            }
        } else if (p == 1 && f->Vorhangfassade) {
            // Kinds 9 to 12 always bring in a limit, kinds 13 and 14 only for a replaced wall or
            // filling, or for special glazing.
            if (f->VorhangfassadeErsetzt || f->FuellungErsetzt || IstEinerVon(k, {9, 10, 11, 12}))
                f->U_MaxVorhangfassade = v.NormaleInnentemperatur ? 1.9 : 3.0;
            // Has to follow the general limit, since it replaces it. Example: a replaced wall with
            // special glazing at normal indoor temperature gets 1.9, then 2.3, so a U-value of 2.1
            // is met.
            if (f->VorhangfassadeSonderverglasung) f->U_MaxVorhangfassade = v.NormaleInnentemperatur ? 2.3 : 3.0;
            if (f->U_MaxVorhangfassade < 0) continue;
            if (f->U_Vorhangfassade > f->U_MaxVorhangfassade) {
                f->VorhangfassadePruefung = kVerfehlt;
                v.Vorhangfassaden = kVerfehlt;
                v.Bauteilanforderungen = kVerfehlt;
                NichtErfuellt();
            } else {
                f->VorhangfassadePruefung = kErfuellt;
                if (v.Vorhangfassaden != kVerfehlt) v.Vorhangfassaden = kErfuellt;
            }
        }
    }
}

// The record is a snapshot that does not follow later changes of the variant. It also reflects
// V_e, A_N and the areas as they stand, so the sums have to be computed first.
TNachweiswahl NachweisWaehlen(const TProjekt& v)
{
    TNachweiswahl w;
    w.Nachweis = WelcherNachweisEnEV(v);
    w.Verfahren = WelchesVerfahren(v);
    w.Energiebedarfsausweis = WelcherEnergiebedarfsausweis(v);
    w.KleinesGebaeude = KleinesGebaeudeVerwenden(v);
    w.Start = CanStartEnEV(v);
    w.OeffentlichRechtlich = OeffentlichRechtlicherNachweis(v);
    return w;
}
