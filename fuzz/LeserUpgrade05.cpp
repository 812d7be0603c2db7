// Readers of project files of EN_1.00 to EN_5.00 (the upgrade's classes of those
// versions), each followed on a whole read by every step into the current model.

#include "LeserHilfen.h"

#include "AltDateien05.h"
#include "model/TGesamtProjekt.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/common/Upgrade.h"

#include <memory>
#include <string>

namespace fuzz {

namespace {

template <class G> std::vector<TMuster> Muster05(const char* name, std::unique_ptr<G> g)
{
    const std::string pfad = Ordner(name, true) + "alt.pbt";
    if (!alt::Projektdatei(pfad, *g)) Verletzt(name, "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    m.Kopf = 512 + 2 + image::LayoutVon<G>::Groesse; // header, project count and the image
    m.Schritt = 61;
    return {m};
}

// Reads the bytes with the class of the version; the file is never changed, a file not
// read in full carries nothing on, and a whole read travels into the current model with
// every project.
template <class G> Befund Lesen05(const char* name, std::string_view d)
{
    const std::string ordner = Ordner(name, true);
    const std::string pfad = ordner + "alt.pbt", ziel = ordner + "neu.pbt";
    DateiSchreiben(pfad, d);
    auto g = std::make_unique<G>(ordner.c_str());
    const upgrade::Ergebnis ergebnis = g->Oeffnen(pfad.c_str());
    TGesamtProjekt neu(ordner);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = pfad.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    const upgrade::Ergebnis kette = upgrade::Kette(G::Version + 3, aufruf);
    if (DateiLesen(pfad) != d) Verletzt(name, "the reader changed the file");
    if (kette != ergebnis) Verletzt(name, "the chain and the reader disagree on the file");
    if (ergebnis != upgrade::Gelesen) {
        if (ergebnis == upgrade::Abgeschnitten && g->Lesestelle.Teil[0] == '\0')
            Verletzt(name, "a cut-off file without the place of the damage");
        if (neu.Varianten.GetItemsInContainer() != 0) Verletzt(name, "a damaged file was carried on");
        return Befund::Fehler;
    }
    if (neu.Varianten.GetItemsInContainer() != g->Varianten.GetItemsInContainer())
        Verletzt(name, "projects were lost on the way into the current model");
    UpgradeGespeichert(name, neu, ziel);
    return Befund::Ganz;
}

std::vector<TMuster> projekt01Muster() { return Muster05("projekt01", bau01::KitaEN1()); }
std::vector<TMuster> projekt02Muster() { return Muster05("projekt02", bau02::KitaEN2()); }
std::vector<TMuster> projekt03Muster() { return Muster05("projekt03", bau03::KitaEN3()); }
std::vector<TMuster> projekt04Muster() { return Muster05("projekt04", bau04::KitaEN4()); }
std::vector<TMuster> projekt05Muster() { return Muster05("projekt05", bau05::KitaEN5()); }
Befund projekt01Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion8>("projekt01", d); }
Befund projekt02Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion9>("projekt02", d); }
Befund projekt03Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion10>("projekt03", d); }
Befund projekt04Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion11>("projekt04", d); }
Befund projekt05Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion12>("projekt05", d); }

} // namespace

void Upgrade05LeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"projekt01", projekt01Muster, projekt01Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt02", projekt02Muster, projekt02Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt03", projekt03Muster, projekt03Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt04", projekt04Muster, projekt04Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt05", projekt05Muster, projekt05Lesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
