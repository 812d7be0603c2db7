// Readers of project files of "6.00", "7.00" and EN_1.00 to EN_5.00 (the upgrade's classes of those
// versions), each followed on a whole read by every step into the current model.

#include "LeserHilfen.h"

#include "AltDateien05.h"
#include "AltDateien67.h"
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
    if (!DateiGleich(pfad, d)) Verletzt(name, "the reader changed the file");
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

std::vector<TMuster> projekt600Muster() { return Muster05("projekt600", bau67::Haus6()); }
std::vector<TMuster> projekt700Muster() { return Muster05("projekt700", bau67::Haus7()); }
std::vector<TMuster> projekt01Muster() { return Muster05("projekt01", bau01::KitaEN1()); }
std::vector<TMuster> projekt02Muster() { return Muster05("projekt02", bau02::KitaEN2()); }
std::vector<TMuster> projekt03Muster() { return Muster05("projekt03", bau03::KitaEN3()); }
std::vector<TMuster> projekt04Muster() { return Muster05("projekt04", bau04::KitaEN4()); }
std::vector<TMuster> projekt05Muster() { return Muster05("projekt05", bau05::KitaEN5()); }
Befund projekt600Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion6>("projekt600", d); }
Befund projekt700Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion7>("projekt700", d); }
Befund projekt01Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion8>("projekt01", d); }
Befund projekt02Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion9>("projekt02", d); }
Befund projekt03Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion10>("projekt03", d); }
Befund projekt04Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion11>("projekt04", d); }
Befund projekt05Lesen(std::string_view d) { return Lesen05<TGesamtProjektVersion12>("projekt05", d); }

// A library file of "6.00" or "7.00" (material, window or component records), as the library
// upgrades read it: the header, the counter, then records up to the end. Every one-record
// reader of those versions and EN_1.00 reads the bytes in turn; each must stop at the end
// or at damage without harm, a whole read must end exactly at the end, and each key reader
// must answer without harm.
template <class R> bool SaetzeBisEnde(const std::string& pfad)
{
    FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) Verletzt("bibliothek67", "cannot open the sample");
    bool ganz = std::fseek(f, 512 + 4, SEEK_SET) == 0;
    R r;
    image::Lesestatus s = image::Lesestatus::Gelesen;
    while (ganz && (s = r.Oeffnen(f)) == image::Lesestatus::Gelesen) {}
    // A record that tells the end of its list needs no byte behind it; one that does not
    // (a window type) ends in Abgeschnitten at the end.
    ganz = ganz && std::fgetc(f) == EOF;
    std::fclose(f);
    return ganz && s != image::Lesestatus::Abgeschnitten;
}

std::vector<TMuster> bibliothek67Muster()
{
    const std::string pfad = Ordner("bibliothek67", true) + "bs.dat";
    const auto z = bau67::Ziegel7();
    auto zweiter = bau67::Ziegel7();
    zweiter->Schluessel.Nummer = 9;
    if (!alt::Baustoffdatei<TBaustoffVersion7>(pfad, "7.00", 3, 12, {z.get(), zweiter.get()}))
        Verletzt("bibliothek67", "cannot write the sample");
    TMuster m;
    m.Daten = DateiLesen(pfad);
    m.Kopf = 512 + 4;
    m.Schritt = 13;
    return {m};
}

Befund bibliothek67Lesen(std::string_view d)
{
    const std::string pfad = Ordner("bibliothek67", true) + "bs.dat";
    DateiSchreiben(pfad, d);
    const bool ganz = SaetzeBisEnde<TBaustoffVersion7>(pfad);
    static_cast<void>(SaetzeBisEnde<TBaustoffVersion6>(pfad));
    static_cast<void>(SaetzeBisEnde<TRBauteilVersion6>(pfad));
    static_cast<void>(SaetzeBisEnde<TRBauteilVersion7>(pfad));
    static_cast<void>(SaetzeBisEnde<TRFensterVersion6>(pfad));
    static_cast<void>(SaetzeBisEnde<TRFensterVersion7>(pfad));
    static_cast<void>(SaetzeBisEnde<TRFensterVersion8>(pfad));
    for (int16_t quelle : {0, 2, 3, 7}) {
        TBaustoffSchluessel b = bau67::Ziegel7()->Schluessel;
        b.Datenbank = quelle;
        TBaustoffVersion7 m7;
        TBaustoffVersion6 m6;
        static_cast<void>(m7.Oeffnen(b, pfad.c_str()));
        static_cast<void>(m6.Oeffnen(b, pfad.c_str()));
        TFensterSchluessel w;
        w.Datenbank = quelle;
        TRFensterVersion6 f6;
        TRFensterVersion7 f7;
        TRFensterVersion8 f8;
        static_cast<void>(f6.Oeffnen(w, pfad.c_str()));
        static_cast<void>(f7.Oeffnen(w, pfad.c_str()));
        static_cast<void>(f8.Oeffnen(w, pfad.c_str()));
    }
    if (!DateiGleich(pfad, d)) Verletzt("bibliothek67", "a reader changed the file");
    return ganz ? Befund::Ganz : Befund::Fehler;
}

} // namespace

void Upgrade05LeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"bibliothek67", bibliothek67Muster, bibliothek67Lesen, SchnittBeliebig, Befund::Beliebig});
    leser.push_back({"projekt600", projekt600Muster, projekt600Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt700", projekt700Muster, projekt700Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt01", projekt01Muster, projekt01Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt02", projekt02Muster, projekt02Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt03", projekt03Muster, projekt03Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt04", projekt04Muster, projekt04Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"projekt05", projekt05Muster, projekt05Lesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
