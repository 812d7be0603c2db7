// The mean U-value of a component type from its sections (upper and lower limit of
// EN ISO 6946), the minimum thermal resistance of DIN 4108-2 with the light-component and
// frame-construction rules, the maximum U-values for new and changed components of the
// regulation's annex 3, and the moisture proof of every section.

#include "model/TRBauteil.h"
#include "model/RMinRegel.h"

#include "physics/MittlererUWert.h"
#include "toolbelt/Numerik.h"

namespace {

constexpr double kKleinsterWert = 1e-6;    // below it a reciprocal is not formed
constexpr double kKeinWiderstand = 100000; // the reciprocal in its place
// Stored in UMax and RMin and tested both by == and by > 0, so it has to stay a negative value
// that is assigned exactly and never computed.
constexpr double kKeinWert = -1.0;         // UMax, RMin: no requirement
constexpr double kLeichtMasse = 100.0;     // below this mass per area a component is light [kg/m2]
constexpr double kRMinLeicht = 1.75;       // minimum resistance of light components and infills [m2 K/W]
constexpr double kRMinRahmen = 1.0;        // mean minimum resistance of a frame construction [m2 K/W]

// The requirement group of a kind, which picks the maximum U-values.
enum class TGruppe { Wand, Dach, Flachdach, Unbeheizt, Keine };

// No range check: i must lie in 0 to 26, the entries of Aenderungen. Any non-zero entry counts as
// marked.
bool Flag(const TRBauteil& t, int i) { return t.Aenderungen[i] != 0; }

} // namespace

// Both ends of the tolerance belong to it, so 10.00005 and 10.0 count as one boundary. The
// relation is not transitive: a chain of close positions can end in two that differ.
bool TRBauteil::PositionGleich(const double& a, const double& b) { return b + 0.0001 >= a && b - 0.0001 <= a; }

// Also refreshes Dicke and Flaechenmasse. EnEV reads Flaechenmasse for its light-component rule,
// so this has to run before that decision.
void TRBauteil::ObererGrenzwertRBerechnen()
{
    const TObererGrenzwert g = ObererGrenzwertR(Bereiche, Umkehrdach != 0);
    RObererGrenzwert = g.R;
    Dicke = g.Dicke;
    Flaechenmasse = g.Flaechenmasse;
}

bool TRBauteil::UntererGrenzwertRBerechnen()
{
    return UntererGrenzwertR(Bereiche, Rsi, Rse, Umkehrdach != 0, RUntererGrenzwert);
}

void TRBauteil::Mittlerer_k_wertBerechnen()
{
    ObererGrenzwertRBerechnen();
    // With the upper limit in both places the mean equals R' and the error estimate becomes 0.
    if (!UntererGrenzwertRBerechnen()) RUntererGrenzwert = RObererGrenzwert;
    // Example: R' = 3.0 and R'' = 2.8 give r = 2.9, k_Wert = 0.345 and an error estimate of 0.1 /
    // 2.9 = 3.4 %. With Rsi 0.13 and Rse 0.04, R_Wert is then 2.73.
    const double r = (RObererGrenzwert + RUntererGrenzwert) * 0.5; // [m2 K/W]
    if (r >= kKleinsterWert) {
        k_Wert = 1.0 / r;
        Fehlerabschaetzung = (RObererGrenzwert - RUntererGrenzwert) * 0.5 / r * 100.0;
    } else {
        k_Wert = kKeinWiderstand;
        Fehlerabschaetzung = 0;
    }
    // R_Wert is the uncorrected mean's; the corrections go onto k_Wert by area share.
    R_Wert = k_Wert >= kKleinsterWert ? 1.0 / k_Wert - Rsi - Rse : kKeinWiderstand;
    const bool umkehrdach = Umkehrdach != 0;
    // Has to follow R_Wert, which would otherwise contain the corrections. A section with a 20 %
    // share whose U-value rises from 0.35 to 0.40 adds 0.2 * 0.05 = 0.01 to k_Wert.
    for (const TEinfachBauteil* b : Bereiche)
        if (b->IstUWertKorrigiert(umkehrdach))
            k_Wert += b->Flaechenanteil * 0.01 * (b->k_Wert - b->UWertOhneKorrektur(umkehrdach));
}

bool TRBauteil::IstUWertKorrigiert() const
{
    for (const TEinfachBauteil* b : Bereiche)
        if (b->IstUWertKorrigiert(Umkehrdach != 0)) return true;
    return false;
}

void TRBauteil::FeuchteBerechnen(int alles)
{
    // Starts as met and is only lowered, so a type without sections counts as met. With alles zero
    // nothing is recalculated and the results already held by the sections are collected.
    FeuchteschutzErfuellt = 1;
    for (TEinfachBauteil* b : Bereiche) {
        if (alles) {
            b->TemperaturSchichten(Klima, Rsi, Rse, Umkehrdach);
            b->TemperaturVerlauf(Temperaturen, Rsi, Rse, Umkehrdach);
            b->FeuchteBerechnen(Klima, Rsi, TauwasserInVerdunstungBeruecksichtigen);
        }
        if (b->FeuchteschutzErfuellt == 0) FeuchteschutzErfuellt = 0;
    }
}

// The steps build on each other: section U-values, then the mean with mass and R_Wert, then the
// values of the kind, the checks per section, the maximum U-value, and last the final RMin against
// R_Wert. Each call resets the results first, so it can be repeated after any change of the input.
void TRBauteil::EnEV(int nachweis, int verfahren, bool normaleInnentemperatur)
{
    const bool normal = normaleInnentemperatur;
    const bool umkehrdach = Umkehrdach != 0;

    const TUWertVorgaben vorgaben{.Rsi = Rsi,
                                  .Rse = Rse,
                                  .Bauteilart = Bauteilart,
                                  .Erdart = Erdart,
                                  .Rollladen = normal ? 1 : 0,
                                  .Umkehrdach = umkehrdach,
                                  .Rollladen2 = RollladenkastenPruefen != 0};

    BereichMarkiert = 0;
    gTWDBauteil = -1;
    for (TEinfachBauteil* b : Bereiche) {
        b->k_wertBerechnen(vorgaben);
        if (b->EditorSchalter) BereichMarkiert = 1;
        // One section with transparent insulation gives its g; a second one cancels it.
        if (b->TWDSchicht) gTWDBauteil = gTWDBauteil >= 0 ? -1 : b->gTWD;
    }

    // Needs the section U-values of the loop above for its corrections, and supplies k_Wert,
    // R_Wert and Flaechenmasse to the checks below.
    Mittlerer_k_wertBerechnen();

    UMax = kKeinWert;
    RMin = kKeinWert;
    ZusatzNachweis = NachweisEntfaellt;
    RollladenkastenNachweis = NachweisEntfaellt;
    BereicheErfuellt = 1;
    AnforderungAenderung = NachweisEntfaellt;
    // Begins as met when the check is wanted and is only ever lowered to not met further down.
    // Each place that lowers it asks MindestwaermeschutzPruefen as well, so a check that is
    // switched off stays not applicable.
    MindestwaermeschutzNachweis = MindestwaermeschutzPruefen ? NachweisErfuellt : NachweisEntfaellt;
    LeichtbauRegel = 1;
    RminJeBereich = 0;
    RMinBereichVerletzt = 0;
    TGruppe gruppe = TGruppe::Keine;

    // Values by kind: loss group, temperature-correction factor, minimum resistance [m2 K/W].
    const double rMinWand = normal ? 1.2 : 0.55;
    // Leaves LeichtbauRegel, RminJeBereich and UMax alone; a case that departs from their defaults
    // sets them itself after this call.
    auto setzen = [&](int16_t verlust, double fx, double rMin, TGruppe g) {
        Verlustkategorie = verlust;
        F_xStandard = fx;
        RMin = rMin;
        gruppe = g;
    };
    // Maximum U-value preset of components against unheated space and ground [W/(m2 K)].
    auto vorgabe = [&] { UMax = normal ? (Flag(*this, 19) || Flag(*this, 22) ? 0.4 : 0.5) : kKeinWert; };
    switch (Bauteilart) {
    case BauteilartAussenwand:
        setzen(0, 1.0, rMinWand, TGruppe::Wand);
        RminJeBereich = 1;
        break;
    case BauteilartAbseitenwand: setzen(0, 0.8, rMinWand, TGruppe::Dach); break;
    case BauteilartSteildach: setzen(2, 0.8, 1.2, TGruppe::Dach); break;
    case BauteilartFlachdach: setzen(2, 0.8, 1.2, TGruppe::Flachdach); break;
    case BauteilartDecke:
        switch (Deckenart) {
        case DeckeNachObenAussenluft: setzen(2, 0.8, 1.2, TGruppe::Dach); break;
        case DeckeNachUntenAussenluft:
            setzen(5, 1.0, 1.75, TGruppe::Dach);
            LeichtbauRegel = 0;
            break;
        case DeckeUnterDachraum: setzen(2, 0.8, 0.9, TGruppe::Dach); break;
        case DeckeNachObenUnbeheizt: setzen(4, 0.8, 0.9, TGruppe::Unbeheizt); break;
        case DeckeNachUntenUnbeheizt:
            setzen(4, 0.5, 0.9, TGruppe::Unbeheizt);
            LeichtbauRegel = 0;
            // This preset lasts only when verfahren is not 1. In the component procedure the
            // Unbeheizt group clears it and decides from the marked measures.
            vorgabe();
            break;
        default: setzen(2, 0.8, kKeinWert, TGruppe::Keine); break;
        }
        break;
    case BauteilartErdberuehrt:
        switch (Erdart) {
        case ErdartBodenplatte:
            setzen(3, 0.5, BodenplatteOhneRMin ? kKeinWert : 0.9, TGruppe::Unbeheizt);
            LeichtbauRegel = 0;
            break;
        case ErdartAufgestaendert:
        case ErdartKellerdecke:
            setzen(3, 0.5, 0.9, TGruppe::Unbeheizt);
            LeichtbauRegel = 0;
            break;
        case ErdartKellerwand:
            setzen(3, 0.5, rMinWand, TGruppe::Unbeheizt);
            RminJeBereich = 1;
            break;
        default: setzen(3, 0.5, kKeinWert, TGruppe::Unbeheizt); break;
        }
        vorgabe();
        break;
    case BauteilartTrennwand:
        setzen(4, 0.5, Wohnungstrennung ? 0.07 : 0.25, TGruppe::Unbeheizt);
        LeichtbauRegel = 0;
        RminJeBereich = 1;
        break;
    case BauteilartGebaeudetrennwand:
        setzen(0, 0.0, GebaeudetrennwandRMin ? rMinWand : kKeinWert, TGruppe::Keine);
        if (GebaeudetrennwandRMin) RminJeBereich = 1;
        else LeichtbauRegel = 0;
        UMax = kKeinWert;
        break;
    case BauteilartAussentuer:
        setzen(0, 1.0, kKeinWert, TGruppe::Keine);
        LeichtbauRegel = 0;
        UMax = Flag(*this, 26) ? 2.9 : kKeinWert;
        break;
    case BauteilartSonstige:
        setzen(0, 0.0, kKeinWert, TGruppe::Keine);
        LeichtbauRegel = 0;
        UMax = kKeinWert;
        break;
    // An unknown kind gets no requirement, but Verlustkategorie and F_xStandard keep the values
    // they had before the call.
    default: break;
    }

    // The limit itself is not light: 99.9 kg/m2 is, 100 is not. The mass is the area-weighted one
    // of the whole type, so one result holds for all sections.
    const bool leicht = (normal || LeichtbauPruefen) && LeichtbauRegel && Flaechenmasse < kLeichtMasse;
    const bool mehrere = AnzahlBereiche() > 1;
    for (TEinfachBauteil* b : Bereiche) {
        b->GefachGeprueft = 0;
        // RMin still holds the value of the kind here. A normally heated external wall asks 1.2 of
        // each section, or 1.75 when its mass is, say, 80 kg/m2. Frame constructions are left out
        // because their infills have a rule of their own below.
        if (RminJeBereich && RMin > 0 && !Rahmenbauart) {
            const double grenze = leicht ? kRMinLeicht : RMin; // [m2 K/W]
            if (b->Waermedurchlasswiderstand < grenze && MindestwaermeschutzPruefen) {
                b->RMinErfuellt = 0;
                MindestwaermeschutzNachweis = NachweisNichtErfuellt;
                if (mehrere) RMinBereichVerletzt = 2;
            }
        }
        // One failed section decides for the type: a later met result cannot replace it, and met
        // only replaces not applicable. The order of the sections therefore does not matter.
        auto sammeln = [this](int16_t bereich, int16_t& typ) {
            if (bereich == NachweisNichtErfuellt) {
                typ = NachweisNichtErfuellt;
                BereicheErfuellt = 0;
            } else if (bereich == NachweisErfuellt && typ != NachweisNichtErfuellt) {
                typ = NachweisErfuellt;
            }
        };
        sammeln(b->ZusatzPruefung, ZusatzNachweis);
        sammeln(b->RollladenkastenPruefung, RollladenkastenNachweis);
    }

    if (verfahren == 1) {
        const bool fest = nachweis >= 9 && nachweis <= 12;
        // Marks the requirement as met without a limit, unless another measure has already set
        // one. If a later measure sets UMax, the comparison after the switch replaces this result.
        auto ausnahme = [this] {
            if (UMax == kKeinWert) AnforderungAenderung = NachweisErfuellt;
        };
        switch (gruppe) {
        case TGruppe::Wand:
            // Proof kinds 9 to 12 take the limit from the group and the inside temperature alone;
            // the marked measures are not asked.
            if (fest) {
                UMax = normal ? 0.45 : 0.75;
                break;
            }
            if (Flag(*this, 3)) {
                if (Flag(*this, 6)) ausnahme();
                else UMax = 0.35;
            }
            // Applies only while no limit is set, so that it cannot loosen the 0.35 of measure 3.
            if ((Flag(*this, 0) || Flag(*this, 2) || Flag(*this, 5)) && UMax == kKeinWert) UMax = 0.45;
            // Comes after the 0.45 so that the stricter value wins: measures 0 and 4 together give
            // 0.35.
            if (Flag(*this, 1) || Flag(*this, 4)) UMax = 0.35;
            // At low inside temperatures the measures decide only whether there is a limit; its
            // value is then 0.75 throughout.
            if (!normal && UMax != kKeinWert) UMax = 0.75;
            break;
        case TGruppe::Dach:
            if (fest) {
                UMax = normal ? 0.30 : 0.40;
                break;
            }
            if (Bauteilart == BauteilartAbseitenwand) {
                if (Flag(*this, 12) || Flag(*this, 10)) UMax = 0.30;
            } else {
                // Measures 7 and 9 are exempted separately, by 13 and 14. With 7, 13 and 9 marked
                // but not 14, the exemption is noted first, then 0.30 is set and the U-value is
                // compared after all.
                if (Flag(*this, 7)) {
                    if (Flag(*this, 13)) ausnahme();
                    else UMax = 0.30;
                }
                if (Flag(*this, 9)) {
                    if (Flag(*this, 14)) ausnahme();
                    else UMax = 0.30;
                }
                if (Flag(*this, 11) || Flag(*this, 8)) UMax = 0.30;
            }
            if (!normal && UMax != kKeinWert) UMax = 0.40;
            break;
        case TGruppe::Flachdach:
            if (fest) {
                UMax = normal ? 0.25 : 0.40;
                break;
            }
            UMax = Flag(*this, 18) || Flag(*this, 15) || Flag(*this, 16) || Flag(*this, 17) ? 0.25 : kKeinWert;
            if (!normal && UMax != kKeinWert) UMax = 0.40;
            break;
        case TGruppe::Unbeheizt:
            // Drops the preset of the kind switch. Otherwise ausnahme would find a limit already
            // set and have no effect.
            UMax = kKeinWert;
            if (fest) {
                if (normal) UMax = 0.50;
                break;
            }
            if (normal) {
                if (Flag(*this, 21)) {
                    if (Flag(*this, 25)) ausnahme();
                    else UMax = 0.50;
                }
                if (Flag(*this, 24) || Flag(*this, 20) || Flag(*this, 23)) UMax = 0.50;
                // Stands last because 0.40 has to override the 0.50 of the other measures.
                if (Flag(*this, 19) || Flag(*this, 22)) UMax = 0.40;
            }
            break;
        case TGruppe::Keine: break;
        }
        // Without a limit the state stays not applicable, or met by an exemption. Both sides are
        // rounded to two decimals: against 0.30 a U-value of 0.304 passes and 0.306 fails.
        if (UMax > 0) {
            AnforderungAenderung =
                qvr_round(k_Wert, 2) > qvr_round(UMax, 2) ? NachweisNichtErfuellt : NachweisErfuellt;
            if (AnforderungAlsErfuellt) AnforderungAenderung = NachweisErfuellt;
        }
    }

    // Waits until the section loop is done, which needs the value of the kind, and comes before
    // the frame rule, whose 1.0 takes precedence for a light frame construction.
    if (leicht) RMin = kRMinLeicht;

    if (Rahmenbauart) {
        RMin = kRMinRahmen;
        for (TEinfachBauteil* b : Bereiche) {
            // Only infill sections are held to 1.75; the other sections count through the mean,
            // which must reach 1.0. Code 1 here replaces any earlier code in RMinBereichVerletzt.
            if (!b->Gefach) continue;
            b->GefachGeprueft = 1;
            if (b->Waermedurchlasswiderstand < kRMinLeicht && MindestwaermeschutzPruefen) {
                b->RMinErfuellt = 0;
                MindestwaermeschutzNachweis = NachweisNichtErfuellt;
                RMinBereichVerletzt = 1;
            }
        }
    }

    // Checks the mean against the final RMin, in addition to the section checks: a type can fail
    // here although each section passed, and a good mean does not undo a failed section.
    if (RMin > 0 && MindestwaermeschutzPruefen && !RMinEingehalten(*this)) MindestwaermeschutzNachweis = NachweisNichtErfuellt;
}

// Rounding to three decimals lets 1.1996 meet 1.2, whereas the section checks compare unrounded.
// It does not test for a missing requirement, so EnEV asks RMin > 0 first.
bool RMinEingehalten(const TRBauteil& b) { return qvr_round(b.RMin, 3) <= qvr_round(b.R_Wert, 3); }
