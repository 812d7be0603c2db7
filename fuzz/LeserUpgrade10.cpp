// Readers of project files of EN_6.00 to EN_10.00 (the upgrade's classes of those
// versions), each followed on a whole read by every step into the EN_11.00 records and on
// into the current model.

#include "LeserHilfen.h"

#include "AltDateien06.h"
#include "AltDateien07.h"
#include "model/TGesamtProjekt.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en06_en10/BisEN11.h"
#include "upgrader/en11-en15/BisEN16.h"
#include "upgrader/en16-en19/Kette16.h"

#include <memory>
#include <string>

namespace fuzz {

namespace {

// Writes the old project g to disk, reads the bytes back and returns them as the one sample. The
// bytes are held in memory, so Lesen10 may empty the folder of the same name afterwards.
template <class G> std::vector<TMuster> Muster10(const char* name, std::unique_ptr<G> g)
{
    const std::string pfad = Ordner(name, true) + "alt.pbt";
    if (!alt::Projektdatei(pfad, *g)) Verletzt(name, "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    m.Kopf = 512 + 2 + image::LayoutVon<G>::Groesse; // header, variant count and the image
    m.Schritt = 61;
    return {m};
}

// Reads the bytes with the class of the version; the file is never changed, a file not
// read in full carries nothing on, and a whole read travels into the current model with
// every variant.
template <class G> Befund Lesen10(const char* name, std::string_view d)
{
    // Emptied for each input, so that a neu.pbt from an earlier one cannot pass for the result of
    // this one.
    const std::string ordner = Ordner(name, true);
    const std::string pfad = ordner + "alt.pbt", ziel = ordner + "neu.pbt";
    DateiSchreiben(pfad, d);
    auto g = std::make_unique<G>(ordner.c_str());
    // The class of the version reads the file by itself first. Its result and its variants in g
    // are the yardstick for the chain below, which opens the same path again.
    const upgrade::Ergebnis ergebnis = g->Oeffnen(pfad.c_str());
    auto en11 = std::make_unique<TGesamtProjektVersion18>(ordner.c_str());
    const upgrade::Ergebnis kette = upgrade::BisEN11(*en11, pfad.c_str(), ziel.c_str(), G::Version + 3);
    // Compared before the early return, so that refused and cut-off files are covered as well as
    // whole ones.
    if (!DateiGleich(pfad, d)) Verletzt(name, "the reader changed the file");
    if (kette != ergebnis) Verletzt(name, "the chain and the reader disagree on the file");
    if (ergebnis != upgrade::Gelesen) {
        if (ergebnis == upgrade::Abgeschnitten && g->Lesestelle.Teil[0] == '\0')
            Verletzt(name, "a cut-off file without the place of the damage");
        // The chain has to leave its target empty on failure: even variants read in full before
        // the damage must not turn up in en11.
        if (en11->Varianten.GetItemsInContainer() != 0) Verletzt(name, "a damaged file was carried on");
        return Befund::Fehler;
    }
    auto en16 = std::make_unique<TGesamtProjektVersion23>(ordner.c_str());
    TGesamtProjekt neu(ordner);
    // The order matters: the first step fills en16 from en11, the second fills neu from en16. The
    // || keeps the second from running on an en16 that the first did not complete.
    if (upgrade::AbVersion11(*en16, *en11, pfad.c_str(), ziel.c_str()) != upgrade::Gelesen ||
        upgrade::AbVersion16(neu, *en16, pfad.c_str(), ziel.c_str()) != upgrade::Gelesen)
        Verletzt(name, "the steps refused a read project");
    // Both ends are held against g, so a loss shows whether it happens before EN_11.00 or after
    // it.
    if (en11->Varianten.GetItemsInContainer() != g->Varianten.GetItemsInContainer() ||
        neu.Varianten.GetItemsInContainer() != g->Varianten.GetItemsInContainer())
        Verletzt(name, "variants were lost on the way into the current model");
    UpgradeGespeichert(name, neu, ziel);
    return Befund::Ganz;
}

std::vector<TMuster> projekt06Muster() { return Muster10("projekt06", bau06::KitaEN6()); }
std::vector<TMuster> projekt07Muster() { return Muster10("projekt07", bau07::KitaEN7()); }
std::vector<TMuster> projekt08Muster() { return Muster10("projekt08", bau08::KitaEN8()); }
std::vector<TMuster> projekt09Muster() { return Muster10("projekt09", bau10::KitaEN9()); }
std::vector<TMuster> projekt10Muster() { return Muster10("projekt10", bau10::KitaEN10()); }
// The number in the class name is the file's EN number plus 7: EN_6.00 is read by Version13,
// EN_10.00 by Version17. Version18, the target of the chain, follows on as EN_11.00.
Befund projekt06Lesen(std::string_view d) { return Lesen10<TGesamtProjektVersion13>("projekt06", d); }
Befund projekt07Lesen(std::string_view d) { return Lesen10<TGesamtProjektVersion14>("projekt07", d); }
Befund projekt08Lesen(std::string_view d) { return Lesen10<TGesamtProjektVersion15>("projekt08", d); }
Befund projekt09Lesen(std::string_view d) { return Lesen10<TGesamtProjektVersion16>("projekt09", d); }
Befund projekt10Lesen(std::string_view d) { return Lesen10<TGesamtProjektVersion17>("projekt10", d); }

} // namespace

// Appends to the list and leaves earlier entries alone. Lesen10 knows only Ganz and Fehler, so a
// cut inside the variants is refused here, while the reader of current projects keeps what came
// before it and answers Kurz.
void Upgrade10LeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"projekt06", projekt06Muster, projekt06Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt07", projekt07Muster, projekt07Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt08", projekt08Muster, projekt08Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt09", projekt09Muster, projekt09Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt10", projekt10Muster, projekt10Lesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
