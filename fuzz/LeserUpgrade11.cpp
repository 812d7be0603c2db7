// Readers of project files of EN_11.00 to EN_15.00 (the upgrade's classes of those
// versions), each followed on a whole read by every step into the EN_16.00 records and on
// into the current model.

#include "LeserHilfen.h"

#include "AltDateien11.h"
#include "model/TGesamtProjekt.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en11-en15/BisEN16.h"
#include "upgrader/en16-en19/Kette16.h"

#include <memory>
#include <string>

namespace fuzz {

namespace {

// The projekt12 sample is built from the same EN_14 variant as the projekt13 sample of Kita13, so
// a change to bau11::VarianteEN14 changes both.
std::unique_ptr<TGesamtProjektVersion19> Kita12()
{
    auto g = std::make_unique<TGesamtProjektVersion19>("");
    // release() hands the raw pointer to the list and leaves the unique_ptr empty. With get()
    // instead, the unique_ptr would destroy the variant while the list still points to it.
    g->Varianten.Add(bau11::VarianteEN14().release());
    return g;
}

std::unique_ptr<TGesamtProjektVersion20> Kita13()
{
    auto g = std::make_unique<TGesamtProjektVersion20>("");
    g->Varianten.Add(bau11::VarianteEN14().release());
    return g;
}

template <class G> std::vector<TMuster> Muster11(const char* name, std::unique_ptr<G> g)
{
    const std::string pfad = Ordner(name, true) + "alt.pbt";
    if (!alt::Projektdatei(pfad, *g)) Verletzt(name, "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    // SchnittTest cuts the sample at each byte from 8 before Kopf to 7 after it, so this sum has
    // to follow the layout of G; the image size of another class would move those cuts away from
    // the end of the fixed part.
    m.Kopf = 512 + 2 + image::LayoutVon<G>::Groesse; // header, variant count and the image
    m.Schritt = 61;
    return {m};
}

// Reads the bytes with the class of the version; the file is never changed, a file not
// read in full carries nothing on, and a whole read travels into the current model with
// every variant.
template <class G> Befund Lesen11(const char* name, std::string_view d)
{
    const std::string ordner = Ordner(name, true);
    const std::string pfad = ordner + "alt.pbt", ziel = ordner + "neu.pbt";
    DateiSchreiben(pfad, d);
    G g(ordner.c_str());
    const upgrade::Ergebnis ergebnis = g.Oeffnen(pfad.c_str());
    TGesamtProjektVersion23 en16(ordner.c_str());
    // The chain gets the path and not g, so it reads the old file a second time; its result and
    // its variants can then be held against those of g.
    const upgrade::Ergebnis kette = upgrade::BisEN16(en16, pfad.c_str(), ziel.c_str(), G::Version + 3);
    // Compared after both readings, so that a write by either of them shows.
    if (!DateiGleich(pfad, d)) Verletzt(name, "the reader changed the file");
    if (kette != ergebnis) Verletzt(name, "the chain and the reader disagree on the file");
    if (ergebnis != upgrade::Gelesen) {
        if (ergebnis == upgrade::Abgeschnitten && g.Lesestelle.Teil[0] == '\0')
            Verletzt(name, "a cut-off file without the place of the damage");
        // This holds for each result other than Gelesen, not just for a cut-off file: en16 has to
        // stay without variants.
        if (en16.Varianten.GetItemsInContainer() != 0) Verletzt(name, "a damaged file was carried on");
        return Befund::Fehler;
    }
    TGesamtProjekt neu(ordner);
    if (upgrade::AbVersion16(neu, en16, pfad.c_str(), ziel.c_str()) != upgrade::Gelesen)
        Verletzt(name, "the steps refused a read project");
    // Both counts are held against the direct read, so a loss in either half shows: with 2
    // variants in g, 2 in en16 and 1 in neu break the rule.
    if (en16.Varianten.GetItemsInContainer() != g.Varianten.GetItemsInContainer() ||
        neu.Varianten.GetItemsInContainer() != g.Varianten.GetItemsInContainer())
        Verletzt(name, "variants were lost on the way into the current model");
    UpgradeGespeichert(name, neu, ziel);
    return Befund::Ganz;
}

std::vector<TMuster> projekt11Muster() { return Muster11("projekt11", bau11::KitaEN11()); }
std::vector<TMuster> projekt12Muster() { return Muster11("projekt12", Kita12()); }
std::vector<TMuster> projekt13Muster() { return Muster11("projekt13", Kita13()); }
std::vector<TMuster> projekt14Muster() { return Muster11("projekt14", bau11::KitaEN14()); }
std::vector<TMuster> projekt15Muster() { return Muster11("projekt15", bau11::KitaEN15()); }
// The class has to be named, as no argument tells it. Its number is the reader's plus 7: projekt11
// reads with TGesamtProjektVersion18, projekt15 with TGesamtProjektVersion22.
Befund projekt11Lesen(std::string_view d) { return Lesen11<TGesamtProjektVersion18>("projekt11", d); }
Befund projekt12Lesen(std::string_view d) { return Lesen11<TGesamtProjektVersion19>("projekt12", d); }
Befund projekt13Lesen(std::string_view d) { return Lesen11<TGesamtProjektVersion20>("projekt13", d); }
Befund projekt14Lesen(std::string_view d) { return Lesen11<TGesamtProjektVersion21>("projekt14", d); }
Befund projekt15Lesen(std::string_view d) { return Lesen11<TGesamtProjektVersion22>("projekt15", d); }

} // namespace

void Upgrade11LeserEintragen(std::vector<TLeser>& leser)
{
    // The name has to be the one used for the messages and the folder above, and RegressionTest
    // compares it with the list of fuzz targets.
    leser.push_back({"projekt11", projekt11Muster, projekt11Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt12", projekt12Muster, projekt12Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt13", projekt13Muster, projekt13Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt14", projekt14Muster, projekt14Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt15", projekt15Muster, projekt15Lesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
