/*
 * Adapts the sheet edit files to the one store interface the data-sheet windows work with. Machen
 * picks the adapter for a store kind, and BlattdatenSpeicherEinrichten installs Machen as the
 * maker. The component and window adapters only translate the keys and pass reading and writing
 * on. The page-group adapter also keeps a copy of the column sets, which callers change through
 * the pointers it hands out and which goes back into the file's records before writing.
 */
#include "blaetter/TBlattdatenSpeicher.h"

#include "blaetter/TDateiFixDaten.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"
#include "blaetter/TFixDaten.h"

#include <array>
#include <map>
#include <utility>

namespace {

class TEBSpeicher : public TBlattspeicher {
public:
    explicit TEBSpeicher(const std::string& datei) : Daten(datei) {}
    bool Lesen(const TBlattSchluessel& schluessel) override
    {
        std::vector<TEBDatenblattSchluessel> s;
        // One key for each pair of component and section, in the order given.
        for (const auto& [bauteil, bereich] : schluessel.Bauteile) s.push_back({bauteil, bereich});
        return Daten.Lesen(s);
    }
    bool Schreiben() override { return Daten.Schreiben(); }
    TEBDatenblattDatenArray Daten;
};

class TFensterSpeicher : public TBlattspeicher {
public:
    explicit TFensterSpeicher(const std::string& datei) : Daten(datei) {}
    bool Lesen(const TBlattSchluessel& schluessel) override
    {
        const std::vector<int32_t> s(schluessel.Fenster.begin(), schluessel.Fenster.end());
        return Daten.Lesen(s);
    }
    bool Schreiben() override { return Daten.Schreiben(); }
    TFensterDatenblattDatenArray Daten;
};

// A page-group store: F is TFixDaten or TDateiFixDaten.
template <class F> class TGruppenSpeicher : public TBlattspeicher {
public:
    // Mirrored already here, so that Spalten finds the sets of the default records before anything
    // has been read.
    explicit TGruppenSpeicher(const std::string& datei) : Daten(datei) { Spiegeln(); }
    bool Lesen(const TBlattSchluessel&) override
    {
        const bool ok = Daten.Lesen();
        // Also after a failed read, so that the copies match whatever the records now hold.
        Spiegeln();
        return ok;
    }
    bool Schreiben() override
    {
        // Must come before the write: changes made through Spalten stand only in the copies until
        // then.
        Zurueck();
        return Daten.Schreiben();
    }
    int32_t* Startseite(int gruppe) override
    {
        // Group 0 and the exception for group 11 exist only for TFixDaten. The other store has no
        // StartseiteGesamt, so the branch must be dropped when compiling for it.
        if constexpr (std::is_same_v<F, TFixDaten>) {
            if (gruppe == 0) return &Daten.StartseiteGesamt;
            if (gruppe == 11) return nullptr; // its sheets are numbered with page group 10's
        }
        TSeitengruppenDaten* r = Daten.Seitengruppe(gruppe);
        return r ? &r->Startseite : nullptr;
    }
    double* Spalten(int gruppe, int satz) override
    {
        // Gives nullptr for a group or set that was not mirrored. A pointer stays valid as long as
        // this store lives, since map entries do not move and Spiegeln overwrites their values in
        // place.
        auto it = Saetze.find({gruppe, satz});
        return it == Saetze.end() ? nullptr : it->second.data();
    }
    F Daten;

private:
    using TSatz = std::array<double, SpaltenJeSatz>;
    // Into the sets already handed out, so that their addresses stay.
    void Spiegeln()
    {
        for (int g = 1; g <= 14; ++g) {
            TSeitengruppenDaten* r = Daten.Seitengruppe(g);
            if (!r) continue;
            for (size_t b = 0; b < r->Spalten.size(); ++b) Saetze[{g, static_cast<int>(b)}] = AlsSatz(r->Spalten[b]);
        }
    }
    void Zurueck()
    {
        // Seitengruppe needs no null check here, because Spiegeln made entries only for groups
        // that have a record, and the set index came from that record's own list.
        for (const auto& [schluessel, s] : Saetze)
            SatzUebernehmen(s, Daten.Seitengruppe(schluessel.first)->Spalten[static_cast<size_t>(schluessel.second)]);
    }
    std::map<std::pair<int, int>, TSatz> Saetze;
};

std::unique_ptr<TBlattspeicher> Machen(TSpeicherArt art, const std::string& datei)
{
    switch (art) {
    case TSpeicherArt::Bauteile: return std::make_unique<TEBSpeicher>(datei);
    case TSpeicherArt::Fenster: return std::make_unique<TFensterSpeicher>(datei);
    case TSpeicherArt::Projekt: return std::make_unique<TGruppenSpeicher<TFixDaten>>(datei);
    case TSpeicherArt::Datei: return std::make_unique<TGruppenSpeicher<TDateiFixDaten>>(datei);
    }
    // Reached only with a value outside the four kinds.
    return nullptr;
}

} // namespace

std::array<double, SpaltenJeSatz> AlsSatz(const TSpaltenbreiten& breiten)
{
    std::array<double, SpaltenJeSatz> s;
    s.fill(TSpaltenbreiten::Unbenutzt);
    // Shifted by one: Breite[0] goes to index 1, Breite[1] to index 2. Index 0 and whatever lies
    // beyond the last slot keep Unbenutzt.
    for (int i = 0; i < TSpaltenbreiten::Anzahl; ++i) s[static_cast<size_t>(i) + 1] = breiten.Breite[i];
    return s;
}

void SatzUebernehmen(const std::array<double, SpaltenJeSatz>& satz, TSpaltenbreiten& breiten)
{
    for (int i = 0; i < TSpaltenbreiten::Anzahl; ++i) breiten.Breite[i] = satz[static_cast<size_t>(i) + 1];
}

void BlattdatenSpeicherEinrichten() { BlattspeicherMacherSetzen(Machen); }

TEBDatenblattDatenArray* AktEBDatenblattDaten()
{
    // The cast gives nullptr both when no store is there and when the store is of another class,
    // so callers must check the result.
    auto* s = dynamic_cast<TEBSpeicher*>(ProjektBlattdaten().Bauteile.get());
    return s ? &s->Daten : nullptr;
}

TFensterDatenblattDatenArray* AktFensterDatenblattDaten()
{
    auto* s = dynamic_cast<TFensterSpeicher*>(ProjektBlattdaten().Fenster.get());
    return s ? &s->Daten : nullptr;
}

TFixDaten* AktFixDaten()
{
    auto* s = dynamic_cast<TGruppenSpeicher<TFixDaten>*>(ProjektBlattdaten().Fixdaten.get());
    return s ? &s->Daten : nullptr;
}

TDateiFixDaten* DateiFixDatenVon(TBlattspeicher* speicher)
{
    auto* s = dynamic_cast<TGruppenSpeicher<TDateiFixDaten>*>(speicher);
    return s ? &s->Daten : nullptr;
}
