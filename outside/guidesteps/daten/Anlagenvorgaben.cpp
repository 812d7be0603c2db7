/*
 * Gives new plant areas their starting values and keeps the energy carrier of a generator in step
 * with its kind. The kind is mapped to a carrier class, and the class decides whether the present
 * carrier may stay or gives way to the class's standard one. Carriers are changed through
 * TraegerSetzen alone, so code, factor and emissions move together. The kind has to be stored in
 * the area before TraegerNachfuehren is called.
 */
#include "guidesteps/Anlagenvorgaben.h"

#include "normtables/Primaerenergiefaktor.h"

namespace anlagenbereich {
namespace {

// A code that Standardtraeger returns must pass TraegerPasst for its class, as 18 does for Strom
// with 18 to 20.
constexpr int Erdgas = 1, Brennholz = 5, Pellets = 7, KWKFossil = 8, FernwaermeKWK = 10, StromMix = 18, EigeneAngabe = 21;

// A heating kind of the detailed procedure: 0 to 6 boilers, 7 logs, 8 and 9 pellets, 10 to
// 17 heat pumps, 18 district heating, 19 CHP, 20 electric heating, 21 stove, 22 by its class.
TTraegerklasse HeizungsklasseVon(int art, int kesselklasse)
{
    // Kind 22 is decided by its class: 2 gives a fuel, 3 and 4 are heat pumps.
    if (art == 22) return kesselklasse >= 3 ? TTraegerklasse::Strom : TTraegerklasse::Brennstoff;
    if (art >= 7 && art <= 9) return TTraegerklasse::Holz;
    if ((art >= 10 && art <= 17) || art == 20) return TTraegerklasse::Strom;
    if (art == 18) return TTraegerklasse::Netz;
    if (art == 19) return TTraegerklasse::KWK;
    return TTraegerklasse::Brennstoff;
}

void Nachfuehren(TTraegerklasse k, bool pellets, int16_t& traeger, double& f_p, TEmissionen& emissionen)
{
    // A carrier that fits keeps its factor and emissions untouched, including values entered by
    // hand.
    if (!TraegerPasst(k, traeger)) TraegerSetzen(traeger, f_p, emissionen, Standardtraeger(k, pellets));
}

} // namespace

void TraegerSetzen(int16_t& traeger, double& f_p, TEmissionen& emissionen, int code)
{
    traeger = static_cast<int16_t>(code);
    f_p = GetPrimaerenergiefaktor(traeger, 0, 0, 1.1);
    emissionen.StandardVexa(traeger);
}

// Sets only the fields named here and leaves the rest as the area holds them.
void NeubauVorgaben(TBereichHA& b)
{
    b.UebergabeD = 0;
    b.ReglerFreiD = 3;
    b.LeitungDezentralD = 0;
    b.HeizkreisTemperatur = 2;
    b.ErzeugerD = 5;
    TraegerSetzen(b.Energietraeger3, b.f_p3, b.Emissionen3, Erdgas);
    b.Erzeuger2D = 0;
    b.AnteilErzeuger[0] = 1.0;
    for (auto& l : b.LeitungHA) l.LeitungInnen = true;
}

void NeubauVorgaben(TBereichTWW& b)
{
    b.DezentralTW = 0;
    for (auto& l : b.LeitungTW) l.LeitungInnen = true;
    b.LeitungTW[2].Vorhanden = false; // circulation, no trace heating
    b.SpeicherD = 1;
    b.SpeicherInnenD = 1;
    b.SpeicherartD = 0;
    b.ErzeugerD = 3;
    TraegerSetzen(b.Energietraeger2, b.f_p2, b.Emissionen2, Erdgas);
    b.SolarD = 0;
}

void NeubauVorgaben(TBereichLA& b)
{
    b.AnlagenArtD = 0;
    // A percentage, unlike AnteilErzeuger, which is a fraction of 1.
    b.AnteilLueftung = 100.0;
}

TTraegerklasse Traegerklasse(const TBereichHA& b, int g)
{
    // Generator 1 has no kind 22, so its class argument is a plain 0.
    return g == 0 ? HeizungsklasseVon(b.ErzeugerD, b.KesselKlasse) : HeizungsklasseVon(b.ErzeugerD2, 0);
}

TTraegerklasse Traegerklasse(const TBereichTWW& b)
{
    // 0 to 3 boilers, 4 to 13 heat pumps and electric heaters, 14 a gas-fired storage,
    // 15 district heating, 16 CHP, 17 biomass.
    const int art = b.ErzeugerD;
    if (art >= 4 && art <= 13) return TTraegerklasse::Strom;
    if (art == 15) return TTraegerklasse::Netz;
    if (art == 16) return TTraegerklasse::KWK;
    if (art == 17) return TTraegerklasse::Holz;
    return TTraegerklasse::Brennstoff;
}

bool TraegerPasst(TTraegerklasse k, int t)
{
    if (t == EigeneAngabe) return true;
    switch (k) {
    // The wood codes 5 to 7 fit here too, so a change from pellet firing to a boiler keeps
    // pellets.
    case TTraegerklasse::Brennstoff: return (t >= 0 && t <= 7) || t == 22;
    case TTraegerklasse::Holz: return t >= 5 && t <= 7;
    case TTraegerklasse::Strom: return t >= 18 && t <= 20;
    case TTraegerklasse::Netz: return t >= 10 && t <= 17;
    case TTraegerklasse::KWK: return t == 8 || t == 9;
    }
    return false;
}

int Standardtraeger(TTraegerklasse k, bool pellets)
{
    switch (k) {
    case TTraegerklasse::Holz: return pellets ? Pellets : Brennholz;
    case TTraegerklasse::Strom: return StromMix;
    case TTraegerklasse::Netz: return FernwaermeKWK;
    case TTraegerklasse::KWK: return KWKFossil;
    default: return Erdgas;
    }
}

// If kind 5 on gas (1) becomes heat pump 12, the class is Strom, 1 does not fit, and 18 is set.
void TraegerNachfuehren(TBereichHA& b, int g)
{
    const int art = g == 0 ? b.ErzeugerD : b.ErzeugerD2;
    const bool pellets = art == 8 || art == 9;
    if (g == 0) Nachfuehren(Traegerklasse(b, 0), pellets, b.Energietraeger3, b.f_p3, b.Emissionen3);
    else Nachfuehren(Traegerklasse(b, 1), pellets, b.Energietraeger4, b.f_p4, b.Emissionen4);
}

void TraegerNachfuehren(TBereichTWW& b)
{
    Nachfuehren(Traegerklasse(b), b.ErzeugerD == 17, b.Energietraeger2, b.f_p2, b.Emissionen2);
}

void TraegerNachfuehren(TBereichLA& b)
{
    // Kinds 2 and 3 keep their carriers in separate fields; other kinds change neither.
    if (b.AnlagenArtD == 2) Nachfuehren(TTraegerklasse::Strom, false, b.Energietraeger3, b.f_p3, b.Emissionen3);
    if (b.AnlagenArtD == 3) Nachfuehren(TTraegerklasse::Strom, false, b.Energietraeger4, b.f_p4, b.Emissionen4);
}

double Lueftungsgewicht(const TBereichLA& b, int modus)
{
    // With 50 % of the area and 80 % ventilated the weight is 0.4, in mode 0 it is 0.8.
    return (modus == 0 ? 1.0 : 0.01 * b.AnteilFlaeche) * 0.01 * b.AnteilLueftung;
}

} // namespace anlagenbereich
