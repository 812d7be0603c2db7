/*
 * Supplies the sheets with column widths and first page numbers, and decides whether a store comes
 * from the installed maker or from memory. The project's three stores live in one shared object
 * that counts the open sheets: Anmelden loads them or follows the variant, Abmelden writes and
 * finally frees them. Between those calls VarianteFolgen exchanges the stores when variant or
 * project file has changed. Pointers handed out by a memory store point into that store, so they
 * end with it at such an exchange.
 */
#include "blaetter/Blattdaten.h"

#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TSeitengruppenDaten.h"

#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <array>
#include <map>

namespace {

using TSatz = std::array<double, SpaltenJeSatz>;

// Page group -> its column sets (slot 1 at index 1), the built-in widths of the page-group
// records.
const std::map<int, std::vector<TSatz>>& Tabelle()
{
    // Built once on first use and never changed, so pointers from Standardspalten stay valid. The
    // vector index is the set number: group 2 has sets 0 to 3, the others 0 and 1, and asking
    // group 5 for set 2 yields nullptr.
    static const std::map<int, std::vector<TSatz>> t = [] {
        std::map<int, std::vector<TSatz>> m;
        for (int g = 1; g <= 14; ++g)
            for (int b = 0; b < (g == 2 ? 4 : 2); ++b) m[g].push_back(AlsSatz(TSeitengruppenDaten::Anfangsbreiten(g, b)));
        return m;
    }();
    return t;
}

// A store in memory: the built-in widths, first pages 1; reads and writes nothing.
class TSpeicherImSpeicher : public TBlattspeicher
{
public:
    explicit TSpeicherImSpeicher(TSpeicherArt art) : Art(art)
    {
        for (const auto& [gruppe, saetze] : Tabelle()) {
            if (Art == TSpeicherArt::Datei && gruppe != 4 && gruppe != 5) continue;
            // A copy, so edited widths never reach the built-in table.
            Saetze[gruppe] = saetze;
            Startseiten[gruppe] = 1;
        }
        if (Art == TSpeicherArt::Projekt) Startseiten[0] = 1;
    }
    bool Lesen(const TBlattSchluessel&) override { return true; }
    bool Schreiben() override { return true; }
    int32_t* Startseite(int gruppe) override
    {
        // The constructor fills the maps for the component and window kinds as well, but these
        // kinds must answer nullptr.
        if (Art != TSpeicherArt::Projekt && Art != TSpeicherArt::Datei) return nullptr;
        if (Art == TSpeicherArt::Projekt && gruppe == 11) return nullptr; // groups 10 and 11 share one record
        auto it = Startseiten.find(gruppe);
        return it == Startseiten.end() ? nullptr : &it->second;
    }
    double* Spalten(int gruppe, int satz) override
    {
        if (Art != TSpeicherArt::Projekt && Art != TSpeicherArt::Datei) return nullptr;
        auto it = Saetze.find(gruppe);
        if (it == Saetze.end() || satz < 0 || satz >= static_cast<int>(it->second.size())) return nullptr;
        // Writing through this pointer changes the store directly.
        return it->second[satz].data();
    }

private:
    TSpeicherArt Art;
    std::map<int, std::vector<TSatz>> Saetze;
    std::map<int, int32_t> Startseiten;
};

// The function-local static exists from the first call on, whatever the order in which the
// program's globals are initialised.
TBlattspeicherMacher& Macher()
{
    static TBlattspeicherMacher m;
    return m;
}

} // namespace

// Affects only stores made afterwards; those already loaded stay in use.
void BlattspeicherMacherSetzen(TBlattspeicherMacher macher) { Macher() = std::move(macher); }

std::unique_ptr<TBlattspeicher> BlattspeicherMachen(TSpeicherArt art, const std::string& datei)
{
    // A maker that returns nothing is treated like none, so the caller gets a store in either
    // case.
    if (Macher())
        if (auto s = Macher()(art, datei)) return s;
    return BlattspeicherImSpeicher(art);
}

std::unique_ptr<TBlattspeicher> BlattspeicherImSpeicher(TSpeicherArt art)
{
    return std::make_unique<TSpeicherImSpeicher>(art);
}

const double* Standardspalten(int gruppe, int satz)
{
    auto it = Tabelle().find(gruppe);
    if (it == Tabelle().end() || satz < 0 || satz >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[satz].data();
}

std::string Blattdateiname(const TGesamtProjekt& projekt, TSpeicherArt art, int variante)
{
    const char* endung = art == TSpeicherArt::Bauteile ? ".eb" : art == TSpeicherArt::Fenster ? ".fb" : ".pb";
    return AlsPfad(projekt.GetProjektPfad() + projekt.GetFileName(0) + endung + std::to_string(variante));
}

TProjektBlattdaten& ProjektBlattdaten()
{
    static TProjektBlattdaten daten;
    return daten;
}

void TProjektBlattdaten::Laden(TGesamtProjekt& projekt, const TBlattSchluessel& schluessel)
{
    // Without a current variant the number is 0 and the file names end in 0.
    const int variante = projekt.AktVariante ? projekt.AktVariante->Nummer : 0;
    // Assigning frees the previous stores with their unwritten edits, so VarianteFolgen calls
    // GeaendertesSchreiben first.
    Bauteile = BlattspeicherMachen(TSpeicherArt::Bauteile, Blattdateiname(projekt, TSpeicherArt::Bauteile, variante));
    Fenster = BlattspeicherMachen(TSpeicherArt::Fenster, Blattdateiname(projekt, TSpeicherArt::Fenster, variante));
    Fixdaten = BlattspeicherMachen(TSpeicherArt::Projekt, Blattdateiname(projekt, TSpeicherArt::Projekt, variante));
    Bauteile->Lesen(schluessel);
    Fenster->Lesen(schluessel);
    Fixdaten->Lesen(schluessel);
    Variante = variante;
    Projektdatei = projekt.Dateiname;
    BauteileGeaendert = FensterGeaendert = FixdatenGeaendert = false;
    ++Lesungen;
}

void TProjektBlattdaten::GeaendertesSchreiben()
{
    if (BauteileGeaendert && Bauteile) Bauteile->Schreiben();
    if (FensterGeaendert && Fenster) Fenster->Schreiben();
    if (FixdatenGeaendert && Fixdaten) Fixdaten->Schreiben();
    BauteileGeaendert = FensterGeaendert = FixdatenGeaendert = false;
}

void TProjektBlattdaten::Anmelden(TGesamtProjekt& projekt, const TBlattSchluessel& schluessel)
{
    // The first sheet must load directly, since VarianteFolgen does nothing while the count is 0;
    // the count therefore rises only afterwards.
    if (Fensterzahl == 0 || !Fixdaten) Laden(projekt, schluessel);
    else VarianteFolgen(projekt, schluessel);
    ++Fensterzahl;
}

void TProjektBlattdaten::VarianteFolgen(TGesamtProjekt& projekt, const TBlattSchluessel& schluessel)
{
    if (Fensterzahl == 0 || !Fixdaten) return;
    const int variante = projekt.AktVariante ? projekt.AktVariante->Nummer : 0;
    // The number alone is not enough: two projects can both have a variant 1.
    if (variante == Variante && Projektdatei == std::string(projekt.Dateiname)) return;
    GeaendertesSchreiben();
    Laden(projekt, schluessel);
}

void TProjektBlattdaten::Abmelden(bool bauteile, bool fenster, bool fixdaten)
{
    // A surplus call is ignored, so the count cannot become negative.
    if (Fensterzahl <= 0) return;
    --Fensterzahl;
    // The closing sheet's own flags decide here, not the shared ones, which stay set while other
    // sheets are open.
    if (bauteile && Bauteile) Bauteile->Schreiben();
    if (fenster && Fenster) Fenster->Schreiben();
    if (fixdaten && Fixdaten) Fixdaten->Schreiben();
    if (Fensterzahl > 0) return;
    Bauteile.reset();
    Fenster.reset();
    Fixdaten.reset();
    Variante = -1;
    Projektdatei.clear();
    BauteileGeaendert = FensterGeaendert = FixdatenGeaendert = false;
}
