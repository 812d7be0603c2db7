// Which proof of the regulation a variant takes, with its procedure class and certificate
// kind, the simplified procedure and the small-building rule, the summer heat protection,
// the additional requirements, and the checks of the placements against the requirements.
// Result states are TNachweisstatus values, stored as their numbers: 0 the requirement
// does not apply, 1 met, 2 not met.

#include "model/TProjekt.h"

#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"

#include <initializer_list>

namespace {

// The verdicts by their names; inside the variant's members its overall result
// NachweisErfuellt hides the enumerator of that name.
constexpr TNachweisstatus kEntfaellt = NachweisEntfaellt;
constexpr TNachweisstatus kErfuellt = NachweisErfuellt;
constexpr TNachweisstatus kVerfehlt = NachweisNichtErfuellt;

// Sets a group result to "met" unless it is already set.
void Anheben(int16_t& gruppe)
{
    // Raises only from "does not apply", so a group that has already failed keeps its failure when
    // a later requirement of the group is met.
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

// Only clears the two overall verdicts. None of the checks below sets them back, so both must be
// set before the checks run, or the variant can't pass.
void TProjekt::NichtErfuellt()
{
    EnEVErfuellt = 0;
    NachweisErfuellt = 0;
}

bool TProjekt::KleinesGebaeudeVerwenden() const
{
    // The volume limit is inclusive: with EnEVAusgabe 2 a V_e of 100.0 still qualifies, while
    // 100.1 falls through both tests to false.
    if (EnEVAusgabe == 2 && V_e <= 100.0 && KleinesGebaeude) return true;
    if ((EnEVAusgabe == 0 || EnEVAusgabe == 1) && A_N <= 50.0 && KleinesGebaeude)
        return !(Bestandsgebaeude == 1 && BestandMassnahme == 1 && ErweiterungMin30m3);
    // Reached when the limit is exceeded, KleinesGebaeude is not set, or EnEVAusgabe has another
    // value.
    return false;
}

// Returns the proof number 0 to 15, or -1 for a combination it does not know. The order of the
// tests is their priority. Nothing is stored, so each call reflects the current fields; the
// procedure class, the certificate kind and the checks below all derive from this number.
int TProjekt::WelcherNachweisEnEV() const
{
    const bool s = KleinesGebaeudeVerwenden();
    const bool niedrig = Gebaeudetyp == 1;
    // The same heating choice counts differently by EnEVAusgabe: value 2 is special under 2 but
    // not under 0, value 4 is special under both, and under 1 none is.
    const bool sonderheizung = (EnEVAusgabe == 2 && Sonderheizung >= 1 && Sonderheizung <= 4) ||
                               (EnEVAusgabe == 0 && Sonderheizung == 4);
    if (Gebaeudetyp == 2) return 15;
    if (Bestandsgebaeude == 0) {
        // The small-building rule goes before special heating, so a small new building of normal
        // type with special heating gets 9, not 4.
        if (s) return niedrig ? 10 : 9;
        if (!niedrig && sonderheizung) return 4;
        if (!niedrig && EnEVAusgabe == 1 && SonderfallAusgabe1 == 0) return 4;
        return niedrig ? 1 : 0;
    }
    if (Bestandsgebaeude != 1) return -1;
    switch (BestandMassnahme) {
    case 1: // extension
        if (ErweiterungMin30m3) {
            // Here s can be true only with EnEVAusgabe 2, because KleinesGebaeudeVerwenden
            // excludes exactly this kind of extension for 0 and 1.
            if (niedrig) return s ? 12 : 3;
            if (s) return 11;
            if (sonderheizung) return 5;
            if (EnEVAusgabe == 0 && ErweiterungSonderfall) return 5;
            if (EnEVAusgabe == 1) return 5;
            return 2;
        }
        if (s) return niedrig ? 12 : 11;
        return 13;
    case 0: // changes of components
        if (niedrig) return AVePruefung ? 8 : 14;
        if (!AVePruefung) return 13;
        if (EnEVAusgabe == 2 && Sonderheizung >= 1 && Sonderheizung <= 4) return 7;
        // Leaves the A/Ve proof although AVePruefung is set: 13 belongs to procedure class 1,
        // whereas 6 and 7 belong to class 0.
        if (EnEVAusgabe == 0 && Sonderheizung == 4) return 13;
        return 6;
    case 2: // treated as a building to be erected
        if (!niedrig && sonderheizung) return 4;
        return niedrig ? 1 : 0;
    case 3: // the A/Ve procedure
        return niedrig ? 8 : 6;
    default:
        return -1;
    }
}

// Groups the proof numbers by range, so a new number must fit its range. Class 0 leads to the
// minimum heat protection and joint checks below, class 1 to the requirements on single
// components, windows and curtain walls, and class 2 is proof 15 alone.
int TProjekt::WelchesVerfahren() const
{
    const int k = WelcherNachweisEnEV();
    if (k >= 0 && k <= 8) return 0;
    if (k >= 9 && k <= 14) return 1;
    if (k == 15) return 2;
    return -1;
}

// Unlike the procedure class this does not follow number ranges: 7 differs from its neighbours 6
// and 8. For proofs 4, 5, 7 and 13 a switch of the variant decides as well.
int TProjekt::WelcherEnergiebedarfsausweis() const
{
    const int k = WelcherNachweisEnEV();
    if (IstEinerVon(k, {0, 2, 6})) return 3;
    if (IstEinerVon(k, {1, 3, 8})) return 4;
    if (IstEinerVon(k, {4, 5, 7})) return Ausweisschalter1 ? 3 : 1;
    if (IstEinerVon(k, {9, 10, 11, 12})) return 2;
    if (k == 13) return Ausweisschalter2 ? 5 : 0;
    if (k == 14 || k == 15) return 0;
    return -1;
}

void TProjekt::IstVereinfachtesVerfahrenMoeglich()
{
    BestandSpezifisch = EnEVAusgabe == 0 && Bestandsgebaeude == 1 && BestandMassnahme != 1 ? 1 : 0;
    // Everything is reset first, so the early return below leaves the simplified procedure off and
    // the yearly index at 12, even if it was on before.
    VereinfachtesVerfahrenMoeglich = 0;
    VereinfachtesVerfahren = 0;
    Verfahrensindex = 0;
    Jahreswertindex = 12;
    const int k = WelcherNachweisEnEV();
    if ((Bestandsgebaeude == 1 && BestandMassnahme == 0 && !AVePruefung) || Nutzung != 0 || !NormaleInnentemperatur ||
        KleinesGebaeudeVerwenden() || Fensterflaechenanteil > 0.3 || IstEinerVon(k, {4, 5, 7}))
        return;
    // Possible and used are kept apart: the procedure is possible from here on, but takes effect
    // only if it was asked for as well.
    VereinfachtesVerfahrenMoeglich = 1;
    if (VereinfachtesVerfahrenGewuenscht) {
        VereinfachtesVerfahren = 1;
        Verfahrensindex = 1;
        // Index 13 makes Jahresheizwaermebedarf read the other entry of Q_h, so this method has to
        // run before that value is fetched.
        Jahreswertindex = 13;
    }
}

bool TProjekt::IstSommerlicherWaermeschutzZuPruefen()
{
    SWZuPruefen = 0;
    // The window share limit is inclusive: with EnEVAusgabe 2 a share of exactly 0.3 needs no
    // check, 0.31 does.
    if ((Bestandsgebaeude == 1 && BestandMassnahme == 0) || !NormaleInnentemperatur || KleinesGebaeude ||
        (EnEVAusgabe == 2 && Fensterflaechenanteil <= 0.3))
        return false;
    SWZuPruefen = 1;
    return true;
}

// The return value says whether the summer check applies, not whether it is met; the verdict is in
// SWErgebnis. ZusatzanforderungenBerechnen reads that verdict, so this has to run first.
bool TProjekt::SommerlicherWaermeschutzNachDIN()
{
    // Both room lists are computed before it is known whether the check applies, so the room
    // results are current in either case. The flags start at 1 and one failing room clears its
    // flag; an empty list therefore counts as met.
    SW2001Erfuellt = 1;
    SW2003Erfuellt = 1;
    for (TSWRaum* r : SWRaeume2001) {
        r->SWBerechnen(SommerKlimaregion, SWFenster2001, false, SWBerechnungsvariante != 0);
        if (!r->Erfuellt) SW2001Erfuellt = 0;
    }
    for (TSWRaum* r : SWRaeume2003) {
        r->SWBerechnen(SommerKlimaregion, SWFenster2003, true, SWBerechnungsvariante != 0);
        if (!r->Erfuellt) SW2003Erfuellt = 0;
    }
    SWErgebnis = kEntfaellt;
    if (!IstSommerlicherWaermeschutzZuPruefen()) return false;
    SWErgebnis = kErfuellt;
    // Only the chosen kind of proof counts: with SWNachweisart 0 a failing room in SWRaeume2001
    // has no effect on the verdict. Kinds 4 and 5 fail without regard to the rooms, and values not
    // listed leave the verdict at met.
    switch (SWNachweisart) {
    case 0:
        if (!SW2003Erfuellt) SWErgebnis = kVerfehlt;
        break;
    case 1:
        if (!SW2001Erfuellt) SWErgebnis = kVerfehlt;
        break;
    case 4:
    case 5: SWErgebnis = kVerfehlt; break;
    default:
        break;
    }
    return true;
}

void TProjekt::MinFugenklasseBerechnen()
{
    // Class 2 stays only if FugenklasseZwei is set and there is no ventilation system; either
    // condition missing gives 3.
    MinFugenklasse = 2;
    if (!FugenklasseZwei || Lueftungsanlage != 0) MinFugenklasse = 3;
}

// Returns 0 if the calculation can start, otherwise the number of the obstacle: 1 nothing placed,
// 2 no envelope area, 3 no volume. Area and volume matter only to procedure class 0.
int TProjekt::CanStartEnEV() const
{
    const int p = WelchesVerfahren();
    if (p == 2) return 0;
    if (PBauteile.IsEmpty() && PFensterListe.IsEmpty()) return 1;
    if (p != 0) return 0;
    // The two areas are added, so a variant with windows alone is accepted.
    if (Bauteilflaeche + Fensterflaeche < 0.01) return 2;
    if (V_e < 0.01) return 3;
    return 0;
}

bool TProjekt::OeffentlichRechtlicherNachweis() const
{
    if (VereinfachtesVerfahren) return true;
    // Boundary conditions are compared for proofs 0, 2 and 6 only; other proofs pass whatever
    // these settings hold.
    if (!IstEinerVon(WelcherNachweisEnEV(), {0, 2, 6})) return true;
    if (Abweichung1 >= 1 || Abweichung2 >= 1) return false;
    if (EigeneRandbedingungen) {
        // The own values must be exactly the standard ones.
        if (Innentemperatur != 19.0) return false;
        // The comparisons are exact, so even a rounding difference in one value counts as a
        // deviation.
        if (Nutzung == 0 && (InterneGewinne != 5.0 || Nachtabschaltung != 7.0 || Warmwasserbedarf != 12.5))
            return false;
        if (Nutzung == 1 && (InterneGewinne != 6.0 || Nachtabschaltung != 10.0 || Warmwasserbedarf != 0.0))
            return false;
        if (Nutzung == 2 && Warmwasserbedarf != 0.0) return false;
        if (Lueftungsanlage == 0) {
            // The increased air change takes precedence over the tightness proof: with both set
            // the standard is 1.0, with the proof alone 0.6, with neither 0.7.
            const double standard = ErhoehterLuftwechsel ? 1.0 : Dichtheitsnachweis ? 0.6 : 0.7;
            if (Luftwechsel != standard) return false;
        }
    }
    if ((Anlagenverfahren == 2 || Anlagenverfahren == 3) && HeizgrenzWahl >= 1) return false;
    // The small margin lets a factor of 1 with rounding error pass, while 1.01 is refused.
    if (Anlagenverfahren == 3 && (Ueberdimensionierung > 1.0001 || Heizkreiskorrektur == 1)) return false;
    return true;
}

// Works in three steps: default states, then the requirements the proof number brings in, then the
// verdicts. A state of "met" is provisional until its verdict step, because the steps below test
// for exactly that value to see whether a requirement applies.
void TProjekt::ZusatzanforderungenBerechnen()
{
    ZaWaermebruecken = kEntfaellt;
    ZaCEKennzeichnung = ZaNiedertemperaturkessel = ZaPrimaerenergiebedarf = ZaKesseldaemmung = ZaHeizkessel =
        kEntfaellt;
    ZaZentralheizung = ZaUmwaelzpumpe = ZaZirkulationspumpe = ZaWarmwasserspeicher = ZaRaumweiseRegelung = kErfuellt;
    ZaVerteilung = kEntfaellt;
    ZaDaemmstoff035 = ZaDaemmdickenVermindert = ZaDaemmdicken = ZaRohrleitungen = kErfuellt;
    ZaDichtheit = ZaZuluftKuehlung = ZaLuftwechsel = ZaWRGKennwerte = ZaNutzerBeeinflussung = ZaWRGVorrang = kEntfaellt;
    ZaLueftung = kEntfaellt;

    const int k = WelcherNachweisEnEV();
    const bool kessel = Kesselanlage != 0;
    const bool lueftung = Lueftungsanlage != 0;
    const auto kesselregeln = [&] {
        if (kessel) ZaCEKennzeichnung = ZaKesseldaemmung = kErfuellt;
    };
    const auto lueftungsregeln = [&] {
        if (lueftung)
            ZaDichtheit = ZaZuluftKuehlung = ZaLuftwechsel = ZaWRGKennwerte = ZaNutzerBeeinflussung = ZaWRGVorrang =
                kErfuellt;
    };
    // AnforderungFassadePruefen writes the joint state too. It has to run after this method, or
    // its failure would be overwritten with "met" here.
    const auto huelle = [&] { ZaWaermebruecken = ZaFugendurchlaessigkeit = kErfuellt; };
    const auto niedertemperatur = [&] {
        if (kessel) ZaNiedertemperaturkessel = kErfuellt;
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
            const bool ausnahme = EnEVAusgabe == 0 && ErweiterungSonderfall;
            ZaNiedertemperaturkessel = ZaPrimaerenergiebedarf = ausnahme ? kEntfaellt : kErfuellt;
        }
        lueftungsregeln();
    } else if (k == 6 || k == 7) {
        kesselregeln();
    } else if (IstEinerVon(k, {8, 9, 10, 12, 14})) {
        kesselregeln();
        niedertemperatur();
    } else if (k == 11 || k == 13) {
        kesselregeln();
        if (kessel) ZaNiedertemperaturkessel = ZaPrimaerenergiebedarf = kErfuellt;
    } else if (k == 15) {
        kesselregeln();
        niedertemperatur();
        ZaZentralheizung = ZaUmwaelzpumpe = ZaZirkulationspumpe = ZaWarmwasserspeicher = ZaRaumweiseRegelung =
            kEntfaellt;
    }

    // Thermal bridges.
    if (ZaWaermebruecken == kErfuellt && !WaermebrueckenNachgewiesen) {
        ZaWaermebruecken = kVerfehlt;
        NichtErfuellt();
    }

    // Boilers.
    bool ausnahmen = false;
    for (uint8_t a : Kesselausnahmen) ausnahmen = ausnahmen || a != 0;
    // Must come before the verdicts: a state taken back to "does not apply" is skipped by the
    // tests below and can't fail the variant.
    if (!(Kesselbrennstoff == 1 && Kesselleistung != 2))
        ZaCEKennzeichnung = ZaNiedertemperaturkessel = ZaPrimaerenergiebedarf = kEntfaellt;
    if (ausnahmen) ZaCEKennzeichnung = kEntfaellt;
    const auto kesselVerfehlt = [&](int16_t& feld) {
        feld = kVerfehlt;
        ZaHeizkessel = kVerfehlt;
        NichtErfuellt();
    };
    if (ZaCEKennzeichnung == kErfuellt) {
        Anheben(ZaHeizkessel);
        if (!CEKennzeichnungErfuellt) kesselVerfehlt(ZaCEKennzeichnung);
    }
    if (ZaNiedertemperaturkessel == kErfuellt) {
        Anheben(ZaHeizkessel);
        // For proof 11 or 13 the primary energy exception can stand in for the boiler type.
        // Without a low-temperature or condensing boiler, a confirmed exception leaves the boiler
        // state at 0 and the energy state at 1; an unconfirmed one sets both to 2.
        if (NTBrennwertkessel) {
            ZaPrimaerenergiebedarf = kEntfaellt;
        } else if (ZaPrimaerenergiebedarf == kErfuellt) {
            if (PrimaerenergieAusnahmeErfuellt) {
                ZaNiedertemperaturkessel = kEntfaellt;
            } else {
                ZaPrimaerenergiebedarf = kVerfehlt;
                kesselVerfehlt(ZaNiedertemperaturkessel);
            }
        } else {
            // No exception applies here, as with proof 1, so the wrong boiler type fails at once.
            kesselVerfehlt(ZaNiedertemperaturkessel);
        }
    }
    // With Kesselbrennstoff 1 the insulation is checked only if one of the boiler exceptions is
    // set; with other values it is checked regardless.
    if (ZaKesseldaemmung == kErfuellt && !ausnahmen && Kesselbrennstoff == 1) ZaKesseldaemmung = kEntfaellt;
    if (ZaKesseldaemmung == kErfuellt) {
        Anheben(ZaHeizkessel);
        if (!KesseldaemmungErfuellt) kesselVerfehlt(ZaKesseldaemmung);
    }

    // Distribution and hot water: each requirement with its installed byte and its confirmations.
    struct Verteilung {
        // A reference, so that the loops over the table write straight into the variant's state.
        int16_t& feld;
        uint8_t vorhanden;
        bool erfuellt;
    };
    const Verteilung verteilung[] = {
        {ZaZentralheizung, VerteilungVorhanden[0], VerteilungErfuellt[0] || ZentralheizungErfuellt2},
        {ZaUmwaelzpumpe, VerteilungVorhanden[1], VerteilungErfuellt[1] != 0},
        {ZaZirkulationspumpe, VerteilungVorhanden[2], VerteilungErfuellt[2] != 0},
        {ZaWarmwasserspeicher, VerteilungVorhanden[3], VerteilungErfuellt[3] != 0},
        {ZaRaumweiseRegelung, VerteilungVorhanden[4], VerteilungErfuellt[4] || VerteilungErfuellt[5]},
    };
    // Only lowers states, so those that proof 15 has already taken out stay out even if the
    // installation is present.
    for (const Verteilung& v : verteilung)
        if (!v.vorhanden) v.feld = kEntfaellt;
    for (const Verteilung& v : verteilung) {
        if (v.feld != kErfuellt) continue;
        Anheben(ZaVerteilung);
        if (!v.erfuellt) {
            v.feld = kVerfehlt;
            ZaVerteilung = kVerfehlt;
            NichtErfuellt();
        }
    }

    // Pipes and fittings.
    if (!RohrleitungenVorhanden || k == 15) {
        ZaDaemmstoff035 = ZaDaemmdickenVermindert = ZaDaemmdicken = ZaRohrleitungen = kEntfaellt;
    } else if (DaemmdickenTabelleErfuellt) {
        Anheben(ZaRohrleitungen);
        ZaDaemmstoff035 = kEntfaellt;
        ZaDaemmdickenVermindert = kEntfaellt;
    } else {
        // Without the table values, one of the two alternatives has to be applied; applying
        // neither is a failure in itself.
        if (!Daemmstoff035Angewandt && !DaemmdickenVermindertAngewandt) {
            ZaDaemmdicken = kVerfehlt;
            ZaRohrleitungen = kVerfehlt;
            NichtErfuellt();
        }
        // An alternative that is not applied is taken out first, so its missing confirmation can't
        // fail the group in the calls below.
        if (!Daemmstoff035Angewandt) ZaDaemmstoff035 = kEntfaellt;
        if (!DaemmdickenVermindertAngewandt) ZaDaemmdickenVermindert = kEntfaellt;
        const auto rohr = [&](int16_t& feld, uint8_t erfuellt) {
            if (feld != kErfuellt) return;
            Anheben(ZaRohrleitungen);
            if (!erfuellt) {
                feld = kVerfehlt;
                ZaRohrleitungen = kVerfehlt;
                NichtErfuellt();
            }
        };
        rohr(ZaDaemmstoff035, Daemmstoff035Erfuellt);
        rohr(ZaDaemmdickenVermindert, DaemmdickenVermindertErfuellt);
    }

    // Mechanical ventilation: a failed requirement marks its group as not met, as in the
    // other groups.
    ZaDichtheit = ZaZuluftKuehlung = ZaLuftwechsel = kEntfaellt;
    const auto lueftungsregel = [&](int16_t& feld, bool verfehlt) {
        if (feld != kErfuellt) return;
        Anheben(ZaLueftung);
        if (verfehlt) {
            feld = kVerfehlt;
            ZaLueftung = kVerfehlt;
            NichtErfuellt();
        }
    };
    // The two heat recovery rules can fail only if the recovery is credited; user control is
    // required regardless of that.
    lueftungsregel(ZaWRGKennwerte, WRGAngerechnet && !WRGKennwerteErfuellt);
    lueftungsregel(ZaNutzerBeeinflussung, !NutzerBeeinflussungErfuellt);
    lueftungsregel(ZaWRGVorrang, WRGAngerechnet && !WRGVorrangErfuellt);

    if (SWErgebnis == kVerfehlt) NichtErfuellt();
}

void TProjekt::ZusatzInfosSetzen()
{
    // Cleared first, so a new building or one of type 2 does not keep values from an earlier
    // setting.
    ZusatzinfoBestand = ZusatzinfoWert1 = ZusatzinfoWert2 = ZusatzinfoBestand2 = 0;
    ZusatzinfoWert3 = 0;
    if (Bestandsgebaeude == 1 && Gebaeudetyp != 2) {
        ZusatzinfoBestand = ZusatzinfoBestand2 = 1;
        ZusatzinfoWert1 = Wert448[0];
        ZusatzinfoWert2 = Wert448[1];
        ZusatzinfoWert3 = Wert450;
    }
}

// Reads verdicts stored in the component types, so the types must have been computed before. A
// failure is final within the loop: a later placement that passes does not lift it.
void TProjekt::AnforderungBauteilePruefen()
{
    const int p = WelchesVerfahren();
    for (const TPBauteil* pb : PBauteile) {
        const TRBauteil* t = pb->RBauteil;
        if (!t) continue;
        if (p == 0) {
            Anheben(Mindestwaermeschutz);
            if (t->MindestwaermeschutzNachweis == kVerfehlt) {
                Mindestwaermeschutz = kVerfehlt;
                NichtErfuellt();
            }
            if (t->RollladenkastenNachweis == kVerfehlt) {
                MindestwaermeschutzRollladenkasten = kVerfehlt;
                NichtErfuellt();
            } else if (t->RollladenkastenNachweis == kErfuellt && MindestwaermeschutzRollladenkasten != kVerfehlt) {
                MindestwaermeschutzRollladenkasten = kErfuellt;
            }
        } else if (p == 1) {
            const TFassade* f = FassadeMitNummer(pb->FassadeNummer);
            // A placement whose facade is not found counts as not exempt, so its failed
            // requirement still counts.
            if ((!f || !f->AnforderungAusgenommen) && t->AnforderungAenderung == kVerfehlt) {
                Bauteilanforderungen = kVerfehlt;
                NichtErfuellt();
            }
        }
    }
}

void TProjekt::AnforderungFensterPruefen()
{
    if (WelchesVerfahren() != 1) return;
    for (const TPFenster* w : PFensterListe) {
        const TRFenster* r = w->RFenster;
        if (!r) continue;
        // The glazing verdict is taken without looking at the facade's exemption, which covers
        // only the test of the whole window below.
        if (r->AnforderungU_g == kVerfehlt) {
            Bauteilanforderungen = kVerfehlt;
            NichtErfuellt();
        }
        const TFassade* f = FassadeMitNummer(w->FassadeNummer);
        // The type's own verdict can't settle this, since DeltaU_Psi belongs to the placement.
        // With U_wMax 1.7, a type value of 1.6 passes with a supplement of 0.05 but fails with
        // 0.15; equality passes.
        if (r->AnforderungU_w != kEntfaellt && (!f || !f->AnforderungAusgenommen) &&
            r->U_wBW + w->DeltaU_Psi > r->U_wMax) {
            Bauteilanforderungen = kVerfehlt;
            NichtErfuellt();
        }
    }
}

void TProjekt::AnforderungFassadePruefen()
{
    const int p = WelchesVerfahren();
    const int k = WelcherNachweisEnEV();
    if (!PFensterListe.IsEmpty()) Fugendurchlaessigkeit = ZaFugendurchlaessigkeit = kErfuellt;
    for (TFassade* f : Fassaden) {
        f->VorhangfassadePruefung = kEntfaellt;
        // A negative maximum means that no limit applies; the test further down relies on it to
        // skip the facade.
        f->U_MaxVorhangfassade = -1.0;
        if (p == 0 && Fugendurchlaessigkeit != kEntfaellt) {
            if (f->FensterFugenklasseErfuellt == 0) {
                Fugendurchlaessigkeit = ZaFugendurchlaessigkeit = kVerfehlt;
                NichtErfuellt();
            } else if (Fugendurchlaessigkeit != kVerfehlt) {
                Fugendurchlaessigkeit = ZaFugendurchlaessigkeit = kErfuellt;
            }
        } else if (p == 1 && f->Vorhangfassade) {
            if (f->VorhangfassadeErsetzt || f->FuellungErsetzt || IstEinerVon(k, {9, 10, 11, 12}))
                f->U_MaxVorhangfassade = NormaleInnentemperatur ? 1.9 : 3.0;
            // Comes second on purpose of order: with normal indoor temperature special glazing
            // replaces a limit of 1.9 by 2.3, and it also gives a limit where nothing was
            // replaced.
            if (f->VorhangfassadeSonderverglasung) f->U_MaxVorhangfassade = NormaleInnentemperatur ? 2.3 : 3.0;
            if (f->U_MaxVorhangfassade < 0) continue;
            if (f->U_Vorhangfassade > f->U_MaxVorhangfassade) {
                f->VorhangfassadePruefung = kVerfehlt;
                Vorhangfassaden = kVerfehlt;
                Bauteilanforderungen = kVerfehlt;
                NichtErfuellt();
            } else {
                f->VorhangfassadePruefung = kErfuellt;
                // One failed facade decides for the variant, so a later facade that passes must
                // not overwrite it.
                if (Vorhangfassaden != kVerfehlt) Vorhangfassaden = kErfuellt;
            }
        }
    }
}

int TProjekt::GueltigerVerfahrensindex() const
{
    if (Tabellenverfahren == 1) return 1;
    return Verfahrensindex == 1 ? 1 : 0;
}

// Limits the stored index to the two yearly entries, so that Q_h is not read at some other
// position if the index was never set.
int TProjekt::GueltigerJahreswertindex() const { return Jahreswertindex == 13 ? 13 : 12; }

double TProjekt::Jahresheizwaermebedarf() const { return Q_h[GueltigerJahreswertindex()]; }
