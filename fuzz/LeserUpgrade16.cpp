// Readers of project files of EN_16.00, EN_17.00 and EN_18.00 (the upgrade's classes of
// those versions), each followed on a whole read by the chain of steps into the current
// model in memory.

#include "LeserHilfen.h"

#include "AltDateien16.h"
#include "Projektbau26.h"
#include "model/TGesamtProjekt.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en16-en19/Kette16.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include "win/FileHelpers.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fuzz {

namespace {

template <class G> std::vector<TMuster> UpgradeMuster(const char* name, std::unique_ptr<G> g)
{
    const std::string pfad = Ordner(name, true) + "alt.pbt";
    if (!alt::Projektdatei(pfad, *g)) Verletzt(name, "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    // Header, variant count and the image: a cut inside them is as damaging as one later.
    m.Kopf = 512 + 2 + image::LayoutVon<G>::Groesse;
    m.Schritt = 61; // each cut past them reads whole variants
    return {m};
}

// Reads the bytes as a project file of the class's version. The file is never changed; a
// whole read travels through every step into the current model.
template <class G>
Befund UpgradeLesen(const char* name, std::string_view d,
                    upgrade::Ergebnis (*ab)(TGesamtProjekt&, const G&, const char*, const char*))
{
    const std::string ordner = Ordner(name, true);
    const std::string pfad = ordner + "alt.pbt";
    DateiSchreiben(pfad, d);
    G g(ordner.c_str());
    const upgrade::Ergebnis ergebnis = g.Oeffnen(pfad.c_str());
    if (!DateiGleich(pfad, d)) Verletzt(name, "the reader changed the file");
    if (ergebnis != upgrade::Gelesen) {
        if (ergebnis == upgrade::Abgeschnitten && g.Lesestelle.Teil[0] == '\0')
            Verletzt(name, "a cut-off file without the place of the damage");
        return Befund::Fehler;
    }
    TGesamtProjekt neu(ordner);
    if (ab(neu, g, pfad.c_str(), (ordner + "neu.pbt").c_str()) != upgrade::Gelesen)
        Verletzt(name, "the steps refused a read project");
    if (neu.Varianten.GetItemsInContainer() != g.Varianten.GetItemsInContainer())
        Verletzt(name, "variants were lost on the way into the current model");
    UpgradeGespeichert(name, neu, ordner + "neu.pbt");
    return Befund::Ganz;
}

std::vector<TMuster> projekt16Muster() { return UpgradeMuster("projekt16", alt16::Projekt16()); }
std::vector<TMuster> projekt17Muster() { return UpgradeMuster("projekt17", alt16::Projekt17()); }
std::vector<TMuster> projekt18Muster() { return UpgradeMuster("projekt18", alt16::Projekt18()); }
Befund projekt16Lesen(std::string_view d) { return UpgradeLesen("projekt16", d, upgrade::AbVersion16); }
Befund projekt17Lesen(std::string_view d) { return UpgradeLesen("projekt17", d, upgrade::AbVersion17); }
Befund projekt18Lesen(std::string_view d) { return UpgradeLesen("projekt18", d, upgrade::AbVersion18); }

std::vector<TMuster> projekt19Muster() { return UpgradeMuster("projekt19", bau::Kita()); }
Befund projekt19Lesen(std::string_view d) { return UpgradeLesen("projekt19", d, upgrade::AbVersion19); }

} // namespace

// The program saves the upgraded project and opens the saved file: that is what the user
// sees (the reader repairs what a damaged old file may leave, such as layer numbers or
// placements whose type number and type list disagree). From there on an open and a save
// leave the file as it is.
void UpgradeGespeichert(const char* name, TGesamtProjekt& neu, const std::string& ziel)
{
    if (upgrade::Speichern(neu, ziel.c_str()) != upgrade::Gelesen) Verletzt(name, "the upgraded project could not be saved");
    // The project file and the settings file beside it: what an open reads.
    const std::string ini = std::filesystem::path(ziel).replace_extension("ini").string();
    // What the saves wrote, in room kept from input to input.
    static TProjektdateien upgegradet, geoeffnet;
    const auto oeffnenSpeichern = [&] {
        TGesamtProjekt gelesen;
        if (gelesen.Oeffnen(ziel) != 0 || gelesen.Beschaedigt()) Verletzt(name, "an upgraded file does not read back");
        if (gelesen.Varianten.GetItemsInContainer() != neu.Varianten.GetItemsInContainer())
            Verletzt(name, "variants of an upgraded file were lost on reading");
        if (gelesen.Speichern() != DateiGeschrieben) Verletzt(name, "an upgraded file could not be saved again");
    };
    upgegradet.Lesen(ziel, ini);
    oeffnenSpeichern();
    // An open and save that gave back the upgrade's own files would give them again: the
    // second round is needed only where the first changed them.
    if (upgegradet.Gleich(ziel, ini)) return;
    geoeffnet.Lesen(ziel, ini);
    oeffnenSpeichern();
    if (!geoeffnet.Gleich(ziel, ini)) Verletzt(name, "an opened upgraded file changes at every save");
}

void Upgrade19LeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"projekt19", projekt19Muster, projekt19Lesen, SchnittStreng, Befund::Fehler});
}

void Upgrade16LeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"projekt16", projekt16Muster, projekt16Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt17", projekt17Muster, projekt17Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt18", projekt18Muster, projekt18Lesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
