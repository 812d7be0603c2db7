// The proof results copied out of the variant's image; the stored verdict numbers take
// their names here.

#include "balance/TAnforderungsErgebnis.h"

#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cmath>

namespace
{

TNachweisstatus Status(int16_t gespeichert) { return static_cast<TNachweisstatus>(gespeichert); }

template <size_t N> std::array<double, N> Reihe(const double (&werte)[N])
{
    std::array<double, N> r;
    std::copy(std::begin(werte), std::end(werte), r.begin());
    return r;
}

} // namespace

TAnforderungsErgebnis AnforderungsErgebnis(const TProjekt& v)
{
    TAnforderungsErgebnis e;
    e.QPDoppelStrich = Reihe(v.QPDoppelStrich);
    e.QPDoppelStrichMax = Reihe(v.QPDoppelStrichMax);
    e.QPZuschlagKuehlung = v.QPZuschlagKuehlung;
    e.QPStrich = Reihe(v.QPStrich);
    e.QPStrichMax = v.QPStrichMax;
    e.HTStrich = Reihe(v.HTStrich);
    e.HTStrichMax = Reihe(v.HTStrichMax);
    for (int b = 0; b < 2; ++b) {
        e.PruefungQP[b] = Status(v.PruefungQP[b]);
        e.PruefungHT[b] = Status(v.PruefungHT[b]);
        e.PruefungGesamt[b] = Status(v.PruefungGesamt[b]);
    }
    e.Mindestwaermeschutz = Status(v.Mindestwaermeschutz);
    e.MindestwaermeschutzRollladenkasten = Status(v.MindestwaermeschutzRollladenkasten);
    e.Bauteilanforderungen = Status(v.Bauteilanforderungen);
    e.Fugendurchlaessigkeit = Status(v.Fugendurchlaessigkeit);
    e.Vorhangfassaden = Status(v.Vorhangfassaden);
    e.SommerlicherWaermeschutz = Status(v.SWErgebnis);
    e.ZaWaermebruecken = Status(v.ZaWaermebruecken);
    e.ZaFugendurchlaessigkeit = Status(v.ZaFugendurchlaessigkeit);
    e.ZaCEKennzeichnung = Status(v.ZaCEKennzeichnung);
    e.ZaNiedertemperaturkessel = Status(v.ZaNiedertemperaturkessel);
    e.ZaPrimaerenergiebedarf = Status(v.ZaPrimaerenergiebedarf);
    e.ZaKesseldaemmung = Status(v.ZaKesseldaemmung);
    e.ZaHeizkessel = Status(v.ZaHeizkessel);
    e.ZaZentralheizung = Status(v.ZaZentralheizung);
    e.ZaUmwaelzpumpe = Status(v.ZaUmwaelzpumpe);
    e.ZaZirkulationspumpe = Status(v.ZaZirkulationspumpe);
    e.ZaWarmwasserspeicher = Status(v.ZaWarmwasserspeicher);
    e.ZaRaumweiseRegelung = Status(v.ZaRaumweiseRegelung);
    e.ZaVerteilung = Status(v.ZaVerteilung);
    e.ZaDaemmstoff035 = Status(v.ZaDaemmstoff035);
    e.ZaDaemmdickenVermindert = Status(v.ZaDaemmdickenVermindert);
    e.ZaDaemmdicken = Status(v.ZaDaemmdicken);
    e.ZaRohrleitungen = Status(v.ZaRohrleitungen);
    e.ZaDichtheit = Status(v.ZaDichtheit);
    e.ZaZuluftKuehlung = Status(v.ZaZuluftKuehlung);
    e.ZaLuftwechsel = Status(v.ZaLuftwechsel);
    e.ZaWRGKennwerte = Status(v.ZaWRGKennwerte);
    e.ZaNutzerBeeinflussung = Status(v.ZaNutzerBeeinflussung);
    e.ZaWRGVorrang = Status(v.ZaWRGVorrang);
    e.ZaLueftung = Status(v.ZaLueftung);
    e.EnEVErfuellt = v.EnEVErfuellt != 0;
    e.NachweisErfuellt = v.NachweisErfuellt != 0;
    e.Urteil = Nachweisurteil(v);
    return e;
}

TNachweisurteil Nachweisurteil(const TProjekt& v)
{
    const TVerfahrensklasse p = WelchesVerfahren(v);
    if (p == VerfahrenUngueltig || v.BestandMassnahme == 3 || CanStartEnEV(v) != StartBereit) return UrteilNichtGefuehrt;
    // A required summer proof by rooms without a room is not made.
    if (v.SWZuPruefen && SommerNachweisOhneRaeume(v)) return UrteilNichtGefuehrt;
    if (p == VerfahrenEnergiebilanz) {
        const int k = WelcherNachweisEnEV(v);
        const bool nurHT = k == 1 || k == 3 || k == 8;
        const int b = nurHT || !v.VereinfachtesVerfahren ? 0 : 1; // the balance the checks judge
        if (!std::isfinite(v.HTStrich[b]) || !std::isfinite(v.HTStrichMax[0])) return UrteilNichtGefuehrt;
        if (k == 0 || k == 2 || k == 6) {
            const bool wohnen = v.Nutzung == 0;
            const double wert = wohnen ? v.QPDoppelStrich[b] : v.QPStrich[b];
            const double grenze = wohnen ? v.QPDoppelStrichMax[0] : v.QPStrichMax;
            if (!std::isfinite(wert) || !std::isfinite(grenze)) return UrteilNichtGefuehrt;
        }
    }
    return v.EnEVErfuellt && v.NachweisErfuellt ? UrteilErfuellt : UrteilNichtErfuellt;
}
