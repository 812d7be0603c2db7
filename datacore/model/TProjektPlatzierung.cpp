// Component and window types and their placements: new, taken from a library, taken back
// from an editor, renamed, placed, copied and deleted. Every operation keeps the numbers
// and the placement entries consistent on all sides (the variant's lists, the type's
// placements, the facade's and the host's entries) and recomputes what its change touches.
//
// Hosting may nest (a window set into a door set into a wall): copies and deletions follow
// it to every depth, so no entry is left naming an element of the source or one that is
// gone. A host chain from a damaged file that runs in a circle ends after kMaxTiefe steps.

#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kMaxTiefe = 32;           // nesting of hosted placements followed at most
constexpr size_t kOhneNummerAb = 25;    // a type name this long gets no placement number
constexpr int16_t kKeinTraeger = -1;    // host kind and number of a placement not set into another

// Whether the counter still has n numbers; a counter past its range would give numbers
// twice (and -1, which means none).
bool NummernFrei(int16_t zaehler, int n) { return zaehler >= 0 && zaehler + n <= INT16_MAX; }

// The type's name and, for a name shorter than 25 characters, ": " and the count of the
// type's placements so far plus one; at most 29 characters.
void PlatzierungBenennen(char (&name)[30], const char (&typName)[30], unsigned bisher)
{
    std::string n(typName, strnlen(typName, sizeof typName - 1));
    if (n.size() < kOhneNummerAb) n += ": " + std::to_string(bisher + 1);
    image::SetField(name, n);
}

// A placed component or placed window named by its entry, with what both kinds have.
struct TPlatzierung {
    TPBauteil* p = nullptr;
    TPFenster* w = nullptr;

    explicit operator bool() const { return p || w; }
    TTypNummerListe& Gehostet() const { return p ? p->PlatzierungListe : w->PlatzierungListe; }
    int16_t& TraegerArt() const { return p ? p->TraegerArt : w->TraegerArt; }
    int16_t& TraegerNummer() const { return p ? p->TraegerNummer : w->TraegerNummer; }
    int16_t FassadeNummer() const { return p ? p->FassadeNummer : w->FassadeNummer; }
    TTypNummer Traeger() const { return TTypNummer(TraegerArt(), TraegerNummer()); }
    // Its type's placement list; nullptr without a linked type.
    TTypNummerListe* TypListe() const
    {
        if (p) return p->RBauteil ? &p->RBauteil->PBauteilListe : nullptr;
        return w->RFenster ? &w->RFenster->PFensterListe : nullptr;
    }
};

TPlatzierung Platzierung(const TProjekt& v, const TTypNummer& e)
{
    if (e.Nummer == kKeinTraeger) return {};
    if (e.IstFenster()) return {nullptr, v.PFensterMitNummer(e.Nummer)};
    return {PBauteilMitNummer(v.PBauteile, e.Nummer), nullptr};
}

TTypNummer Eintrag(const TPBauteil& p) { return TTypNummer(static_cast<int16_t>(p.Art()), p.Nummer); }
TTypNummer Eintrag(const TPFenster& w) { return TTypNummer(TTypNummer::Fenster, w.Nummer); }

// The first record of the library with the key, or nullptr.
template <class Bibliothek, class Schluessel> auto Satz(const Bibliothek& bibliothek, const Schluessel& key)
{
    for (auto* r : bibliothek.Liste)
        if (r->Schluessel == key) return r;
    return decltype(bibliothek.Liste[0]){nullptr};
}

// Deletes the placements of a type's list one by one: false at an entry of the other kind
// or a placement that could not be deleted.
template <class Loeschen> bool PlatzierungenLoeschen(TTypNummerListe& liste, bool fenster, Loeschen loeschen)
{
    while (!liste.IsEmpty()) {
        const TTypNummer e = liste[0];
        if (e.IstFenster() != fenster || !loeschen(e)) return false;
        liste.Detach(e); // an entry naming nothing of this type is only dropped
    }
    return true;
}

} // namespace

TRBauteil* TProjekt::RBauteilMitNummer(int nummer) const
{
    return RBauteile.MitSchluessel<&TRBauteil::Nummer>(nummer);
}

TPFenster* TProjekt::PFensterMitNummer(int nummer) const
{
    return PFensterListe.MitSchluessel<&TPFenster::Nummer>(nummer);
}

// --- types ---

int TProjekt::BauteilNeu(TRBauteil* typ)
{
    if (!typ || !NummernFrei(NaechsteBauteilNummer, 1)) return 0;
    typ->Nummer = NaechsteBauteilNummer++;
    RBauteile.Add(typ);
    TypNummern.Add(TTypNummer(typ->Bauteilart, typ->Nummer));
    return 1;
}

int TProjekt::FensterNeu(TRFenster* typ)
{
    if (!typ || !NummernFrei(NaechsteFensterNummer, 1)) return 0;
    typ->Nummer = NaechsteFensterNummer++;
    RFensterListe.Add(typ);
    TypNummern.Add(TTypNummer(TTypNummer::Fenster, typ->Nummer));
    return 1;
}

int TProjekt::BauteilEinfuegen(const TBauteilSchluessel& key, const TBauteilDatei& bibliothek, TFassade* fassade)
{
    // Component libraries have no standard source: a key below the maker's names none.
    if (key.Datenbank < DatenbankHersteller) return 0;
    const TRBauteil* satz = Satz(bibliothek, key);
    if (!satz || !NummernFrei(NaechsteBauteilNummer, fassade ? 2 : 1)) return 0;

    auto* typ = new TRBauteil(*satz);
    typ->Schluessel = TBauteilSchluessel(); // every part -1: the copy names no library record
    typ->PBauteilListe.Flush();             // a library record has no placements in this variant
    typ->Klima = Klima;
    typ->Temperaturen = Temperaturen;
    typ->TauwasserInVerdunstungBeruecksichtigen = 0;
    BauteilNeu(typ);
    // The requirement check computes the sections' U-values, which the moisture proof takes.
    typ->EnEV(WelcherNachweisEnEV(*this), WelchesVerfahren(*this), NormaleInnentemperatur != 0);
    typ->FeuchteBerechnen(1);
    if (fassade) PBauteilNeu(typ, fassade, 0);
    return 1;
}

int TProjekt::FensterEinfuegen(const TFensterSchluessel& key, const TFensterDatei& bibliothek, TFassade* fassade)
{
    if (key.Datenbank < DatenbankDIN) return 0;
    const TRFenster* satz = Satz(bibliothek, key);
    if (!satz || !NummernFrei(NaechsteFensterNummer, fassade ? 2 : 1)) return 0;

    auto* typ = new TRFenster(*satz); // keeps its key: the type still names its library record
    typ->PFensterListe.Flush();
    FensterNeu(typ);
    if (fassade) PFensterNeu(typ, fassade, 0);
    return 1;
}

int TProjekt::BauteilUebernehmen(const TRBauteil& bearbeitet)
{
    TRBauteil* typ = RBauteilMitNummer(bearbeitet.Nummer);
    if (!typ) return 0;
    const int16_t nummer = typ->Nummer;
    const int16_t altArt = typ->Bauteilart;
    // The variant's own placement entries count, not those of a copy made before the
    // last placement was added.
    std::vector<TTypNummer> platzierungen(typ->PBauteilListe.begin(), typ->PBauteilListe.end());

    RBauteile.DetachPointer(typ);
    TypNummern.Detach(TTypNummer(altArt, nummer));
    *typ = bearbeitet;
    typ->Nummer = nummer;
    const int16_t neuArt = typ->Bauteilart;
    RBauteile.Add(typ);
    TypNummern.Add(TTypNummer(neuArt, nummer));

    typ->PBauteilListe.Flush();
    for (const TTypNummer& e : platzierungen) {
        typ->PBauteilListe.Add(TTypNummer(neuArt, e.Nummer));
        FassadenAktualisieren(e, TTypNummer(neuArt, e.Nummer));
    }

    // The placements sort by their type's kind: put them in their new places.
    std::vector<TPBauteil*> alle(PBauteile.begin(), PBauteile.end());
    PBauteile.Flush(NoDelete);
    for (TPBauteil* p : alle) PBauteile.Add(p);

    // A host's kind is written into everything set into it.
    for (const TPBauteil* p : PBauteile)
        for (const TTypNummer& h : p->PlatzierungListe)
            if (const TPlatzierung x = Platzierung(*this, h)) {
                x.TraegerArt() = static_cast<int16_t>(p->Art());
                x.TraegerNummer() = p->Nummer;
            }
    // And the type's placements that are set into a host get their new kind there.
    for (const TPBauteil* p : PBauteile) {
        if (p->RBauteilNummer != nummer) continue;
        const TPlatzierung h = Platzierung(*this, TTypNummer(p->TraegerArt, p->TraegerNummer));
        if (h && h.Gehostet().Detach(TTypNummer(altArt, p->Nummer))) h.Gehostet().Add(TTypNummer(neuArt, p->Nummer));
    }
    return 1;
}

int TProjekt::BauteilUmbenennen(const char* name, int nummer)
{
    TRBauteil* typ = RBauteilMitNummer(nummer);
    if (!typ) return 0;
    image::SetField(typ->Name, name ? name : "");
    return 1;
}

// --- new placements ---

TPBauteil* TProjekt::PBauteilNeu(TRBauteil* typ, TFassade* fassade, int neuBerechnen)
{
    if (!typ || !fassade) return nullptr;
    auto* p = new TPBauteil();
    p->RBauteilNummer = typ->Nummer;
    p->RBauteil = typ;
    if (!PBauteilAufnehmen(p, fassade, neuBerechnen)) {
        delete p;
        return nullptr;
    }
    return p;
}

TPFenster* TProjekt::PFensterNeu(TRFenster* typ, TFassade* fassade, int neuBerechnen)
{
    if (!typ || !fassade) return nullptr;
    auto* w = new TPFenster();
    w->RFensterNummer = typ->Nummer;
    w->RFenster = typ;
    if (!PFensterAufnehmen(w, fassade, neuBerechnen)) {
        delete w;
        return nullptr;
    }
    return w;
}

void TProjekt::PBauteilEinfuegen(TPBauteil* p, TFassade* fassade, int neuBerechnen)
{
    PBauteilAufnehmen(p, fassade, neuBerechnen);
}

void TProjekt::PFensterEinfuegen(TPFenster* w, TFassade* fassade, int neuBerechnen)
{
    PFensterAufnehmen(w, fassade, neuBerechnen);
}

bool TProjekt::PBauteilAufnehmen(TPBauteil* p, TFassade* fassade, int neuBerechnen)
{
    if (!p || !fassade) return false;
    if (!p->RBauteil) p->Verknuepfen(RBauteile);
    if (!p->RBauteil || !NummernFrei(NaechsteBauteilNummer, 1)) return false;
    TRBauteil& typ = *p->RBauteil;
    PlatzierungBenennen(p->Name, typ.Name, typ.PBauteilListe.GetItemsInContainer());
    p->Nummer = NaechsteBauteilNummer++;
    p->FassadeNummer = fassade->Nummer;
    PBauteile.Add(p);
    const TTypNummer eintrag(typ.Bauteilart, p->Nummer);
    typ.PBauteilListe.Add(eintrag);
    fassade->PlatzierungListe.Add(eintrag);
    if (neuBerechnen) NachAenderungBerechnen(*fassade, !p->DimListe.IsEmpty());
    return true;
}

bool TProjekt::PFensterAufnehmen(TPFenster* w, TFassade* fassade, int neuBerechnen)
{
    if (!w || !fassade) return false;
    if (!w->RFenster) w->RFenster = RFensterMitNummer(w->RFensterNummer);
    if (!w->RFenster || !NummernFrei(NaechsteFensterNummer, 1)) return false;
    TRFenster& typ = *w->RFenster;
    PlatzierungBenennen(w->Name, typ.Name, typ.PFensterListe.GetItemsInContainer());

    // The window faces where its facade faces and is shaded as the facade is.
    w->Orientierung = fassade->Orientierung;
    w->Neigung = fassade->Neigung;
    std::memcpy(w->Sonnenschutz1, fassade->Sonnenschutz1, sizeof w->Sonnenschutz1);
    image::Terminate(w->Sonnenschutz1, sizeof w->Sonnenschutz1);
    w->F_C1 = fassade->F_C1;
    std::memcpy(w->Sonnenschutz2, fassade->Sonnenschutz2, sizeof w->Sonnenschutz2);
    image::Terminate(w->Sonnenschutz2, sizeof w->Sonnenschutz2);
    w->F_C = fassade->F_C;
    w->F_h = fassade->F_h;
    w->F_o = fassade->F_o;
    w->F_f = fassade->F_f;
    std::copy(std::begin(fassade->Verschattungseingaben), std::end(fassade->Verschattungseingaben),
              std::begin(w->Verschattungseingaben));

    w->Nummer = NaechsteFensterNummer++;
    w->FassadeNummer = fassade->Nummer;
    PFensterListe.Add(w);
    const TTypNummer eintrag(TTypNummer::Fenster, w->Nummer);
    typ.PFensterListe.Add(eintrag);
    FensterNeuBerechnen(*w);
    fassade->PlatzierungListe.Add(eintrag);
    if (neuBerechnen) NachAenderungBerechnen(*fassade, !w->DimListe.IsEmpty());
    return true;
}

// --- copies ---

namespace {

// Counts the numbers a copy of the entry's placement takes, everything set into it included.
void BedarfZaehlen(const TProjekt& v, const TTypNummer& e, int tiefe, int& bauteile, int& fenster)
{
    const TPlatzierung x = Platzierung(v, e);
    if (!x) return;
    ++(x.w ? fenster : bauteile);
    if (tiefe >= kMaxTiefe) return;
    for (const TTypNummer& h : x.Gehostet()) BedarfZaehlen(v, h, tiefe + 1, bauteile, fenster);
}

} // namespace

TTypNummer TProjekt::KopieAnlegen(const TTypNummer& quelle, TFassade& fassade)
{
    int bauteile = 0, fenster = 0;
    BedarfZaehlen(*this, quelle, 0, bauteile, fenster);
    if ((bauteile == 0 && fenster == 0) || !NummernFrei(NaechsteBauteilNummer, bauteile) ||
        !NummernFrei(NaechsteFensterNummer, fenster))
        return TTypNummer(0, kKeinTraeger);
    return PlatzierungKopieren(quelle, fassade, 0);
}

TTypNummer TProjekt::PlatzierungKopieren(const TTypNummer& quelle, TFassade& fassade, int tiefe)
{
    const TTypNummer keine(0, kKeinTraeger);
    const TPlatzierung q = Platzierung(*this, quelle);
    TPlatzierung c;
    if (q.w) {
        c.w = new TPFenster(*q.w);
        if (!PFensterAufnehmen(c.w, &fassade, 0)) {
            delete c.w;
            return keine;
        }
    } else if (q.p) {
        c.p = new TPBauteil(*q.p);
        if (!PBauteilAufnehmen(c.p, &fassade, 0)) {
            delete c.p;
            return keine;
        }
    } else {
        return keine;
    }
    const TTypNummer kopie = c.w ? Eintrag(*c.w) : Eintrag(*c.p);
    c.Gehostet().Flush();
    c.TraegerArt() = c.TraegerNummer() = kKeinTraeger;
    if (tiefe >= kMaxTiefe) return kopie;
    // The source's hosted list is read through its entry: the source stays where it is.
    const std::vector<TTypNummer> gehostet(q.Gehostet().begin(), q.Gehostet().end());
    for (const TTypNummer& h : gehostet) {
        const TTypNummer k = PlatzierungKopieren(h, fassade, tiefe + 1);
        const TPlatzierung x = Platzierung(*this, k);
        if (!x) continue;
        x.TraegerArt() = kopie.Typ;
        x.TraegerNummer() = kopie.Nummer;
        Platzierung(*this, kopie).Gehostet().Add(k);
    }
    return kopie;
}

TPBauteil* TProjekt::PBauteilKopieren(const TPBauteil* quelle, TFassade* fassade, int neuBerechnen)
{
    if (!quelle || !fassade) return nullptr;
    TPBauteil* c = Platzierung(*this, KopieAnlegen(Eintrag(*quelle), *fassade)).p;
    if (c && neuBerechnen) NachAenderungBerechnen(*fassade, true);
    return c;
}

TPFenster* TProjekt::PFensterKopieren(const TPFenster* quelle, TFassade* fassade, int neuBerechnen)
{
    if (!quelle || !fassade) return nullptr;
    TPFenster* c = Platzierung(*this, KopieAnlegen(Eintrag(*quelle), *fassade)).w;
    if (c && neuBerechnen) NachAenderungBerechnen(*fassade, true);
    return c;
}

void TProjekt::PBauteilKopieren(const TPBauteil* quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster)
{
    if (quelle) KopieEinsetzen(Eintrag(*quelle), traegerBauteil, traegerFenster);
}

void TProjekt::PFensterKopieren(const TPFenster* quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster)
{
    if (quelle) KopieEinsetzen(Eintrag(*quelle), traegerBauteil, traegerFenster);
}

void TProjekt::KopieEinsetzen(const TTypNummer& quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster)
{
    // The host component if given, else the host window.
    const TPlatzierung traeger =
        traegerBauteil ? TPlatzierung{traegerBauteil, nullptr} : TPlatzierung{nullptr, traegerFenster};
    if (!traeger) return;
    TFassade* fassade = FassadeMitNummer(traeger.FassadeNummer());
    const TPlatzierung c = fassade ? Platzierung(*this, KopieAnlegen(quelle, *fassade)) : TPlatzierung{};
    if (!c) return;
    const TTypNummer wirt = traeger.p ? Eintrag(*traeger.p) : Eintrag(*traeger.w);
    c.TraegerArt() = wirt.Typ;
    c.TraegerNummer() = wirt.Nummer;
    traeger.Gehostet().Add(c.w ? Eintrag(*c.w) : Eintrag(*c.p));
    FlaechenketteBerechnen(wirt);
    if (traeger.p) traeger.p->IstTraeger = 1;
    else traeger.w->IstTraeger = 1;
}

// --- areas and recomputation ---

void TProjekt::FensterNeuBerechnen(TPFenster& w)
{
    w.EnEV(WelcherNachweisEnEV(*this), WelchesVerfahren(*this), NormaleInnentemperatur != 0, OrientierungWest != 0,
           MinFugenklasse, BestandSpezifisch != 0, SpezWaermeverlust, FesteFaktoren != 0);
}

void TProjekt::NachAenderungBerechnen(TFassade& fassade, bool huelle)
{
    FassadeNeuBerechnen(fassade);
    if (huelle) UmfassungsflaecheBerechnen(*this);
    BilanzNeuBerechnen();
}

void TProjekt::FlaecheBerechnen(TPBauteil* p)
{
    if (p) FlaechenketteBerechnen(TTypNummer(0, p->Nummer));
}

void TProjekt::FlaecheBerechnen(TPFenster* w, bool bilanz)
{
    if (w) FlaechenketteBerechnen(TTypNummer(TTypNummer::Fenster, w->Nummer), bilanz);
}

void TProjekt::FlaechenketteBerechnen(TTypNummer glied, bool bilanz)
{
    // What is set into an element takes its area away: each host up the chain is computed
    // after the element set into it, then every facade touched once, the envelope, the proof.
    const auto abzug = [this](const TTypNummerListe& gehostet) {
        double a = 0.0;
        for (const TTypNummer& h : gehostet) {
            if (h.IstFenster()) {
                if (const TPFenster* w = PFensterMitNummer(h.Nummer)) a += w->GesamtNettoFlaeche;
            } else if (const TPBauteil* q = PBauteilMitNummer(PBauteile, h.Nummer)) {
                a += q->NettoFlaeche;
            }
        }
        return a;
    };
    std::vector<int16_t> fassaden;
    for (int tiefe = 0; tiefe < kMaxTiefe; ++tiefe) {
        int16_t traegerArt = kKeinTraeger;
        int16_t traegerNummer = kKeinTraeger;
        if (glied.IstFenster()) {
            TPFenster* w = PFensterMitNummer(glied.Nummer);
            if (!w) break;
            w->NettoFlaeche = w->Flaeche;
            w->GesamtFlaeche = w->Anzahl * w->Flaeche;
            w->GesamtNettoFlaeche = w->GesamtFlaeche;
            const double a = abzug(w->PlatzierungListe);
            w->NettoFlaeche -= a;
            w->GesamtNettoFlaeche -= a;
            FensterNeuBerechnen(*w);
            fassaden.push_back(w->FassadeNummer);
            traegerArt = w->TraegerArt;
            traegerNummer = w->TraegerNummer;
        } else {
            TPBauteil* p = PBauteilMitNummer(PBauteile, glied.Nummer);
            if (!p) break;
            p->NettoFlaeche = p->Flaeche - abzug(p->PlatzierungListe);
            fassaden.push_back(p->FassadeNummer);
            traegerArt = p->TraegerArt;
            traegerNummer = p->TraegerNummer;
        }
        if (traegerNummer == kKeinTraeger) break;
        glied = TTypNummer(traegerArt == TTypNummer::Fenster ? TTypNummer::Fenster : 0, traegerNummer);
    }
    std::sort(fassaden.begin(), fassaden.end());
    fassaden.erase(std::unique(fassaden.begin(), fassaden.end()), fassaden.end());
    for (int16_t n : fassaden)
        if (TFassade* f = FassadeMitNummer(n)) FassadeNeuBerechnen(*f);
    UmfassungsflaecheBerechnen(*this);
    if (bilanz) BilanzNeuBerechnen();
}

void TProjekt::PBauteileNeuBerechnen(const TRBauteil* typ)
{
    if (!typ) return;
    std::vector<int16_t> fassaden;
    for (const TTypNummer& e : typ->PBauteilListe)
        if (!e.IstFenster())
            if (const TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer)) fassaden.push_back(p->FassadeNummer);
    std::sort(fassaden.begin(), fassaden.end());
    fassaden.erase(std::unique(fassaden.begin(), fassaden.end()), fassaden.end());
    for (int16_t n : fassaden)
        if (TFassade* f = FassadeMitNummer(n)) FassadeNeuBerechnen(*f);
}

// --- deletion ---

void TProjekt::PlatzierungEntfernen(const TTypNummer& eintrag)
{
    const TPlatzierung x = Platzierung(*this, eintrag);
    if (!x) return;
    if (TTypNummerListe* typ = x.TypListe()) typ->Detach(eintrag);
    if (const TPlatzierung h = Platzierung(*this, x.Traeger())) h.Gehostet().Detach(eintrag);
    if (x.w) PFensterListe.DetachPointer(x.w, Delete);
    else PBauteile.DetachPointer(x.p, Delete);
}

void TProjekt::GehostetLoeschen(const TTypNummer& eintrag, int tiefe)
{
    const TPlatzierung x = Platzierung(*this, eintrag);
    if (!x) return;
    if (tiefe < kMaxTiefe) {
        const std::vector<TTypNummer> innen(x.Gehostet().begin(), x.Gehostet().end());
        for (const TTypNummer& h : innen) GehostetLoeschen(h, tiefe + 1);
    }
    // PlatzierungEntfernen looks it up again: in a circle of hosts from a damaged file it
    // may be gone already.
    BauteilAusFassadeLoeschen(eintrag);
    PlatzierungEntfernen(eintrag);
}

int TProjekt::PBauteilLoeschen(int16_t nummer, int neuBerechnen)
{
    return PlatzierungLoeschen(TTypNummer(BauteilartAussenwand, nummer), neuBerechnen);
}

int TProjekt::PFensterLoeschen(int16_t nummer, int neuBerechnen)
{
    return PlatzierungLoeschen(TTypNummer(TTypNummer::Fenster, nummer), neuBerechnen);
}

int TProjekt::PlatzierungLoeschen(TTypNummer eintrag, int neuBerechnen)
{
    TPlatzierung x = Platzierung(*this, eintrag);
    if (!x) return 0;
    if (x.p) {
        // A component's entry has its type's kind; an orphan's the kind it was entered with.
        eintrag.Typ = static_cast<int16_t>(x.p->Art());
        if (!x.p->RBauteil)
            if (const TFassade* f = FassadeMitNummer(x.p->FassadeNummer))
                for (const TTypNummer& e : f->PlatzierungListe)
                    if (!e.IstFenster() && e.Nummer == eintrag.Nummer) eintrag.Typ = e.Typ;
    }
    if (const TPlatzierung h = Platzierung(*this, x.Traeger())) {
        h.Gehostet().Detach(eintrag);
        FlaechenketteBerechnen(x.Traeger());
    }
    const std::vector<TTypNummer> gehostet(x.Gehostet().begin(), x.Gehostet().end());
    for (const TTypNummer& h : gehostet) GehostetLoeschen(h, 1);
    // In a circle of hosts from a damaged file the placement itself may have gone with them.
    if (!(x = Platzierung(*this, eintrag))) return 1;
    x.Gehostet().Flush(); // none of them is left

    TFassade* fassade = BauteilAusFassadeLoeschen(eintrag);
    if (!fassade) return 0;
    PlatzierungEntfernen(eintrag);
    if (neuBerechnen) FassadeNeuBerechnen(*fassade);
    return 1;
}

int TProjekt::RBauteilLoeschen(int nummer)
{
    TRBauteil* typ = RBauteilMitNummer(nummer);
    if (!typ) return 0;
    const bool geloescht = PlatzierungenLoeschen(typ->PBauteilListe, false, [&](const TTypNummer& e) {
        const TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer);
        return !p || p->RBauteil != typ || PBauteilLoeschen(e.Nummer, 1);
    });
    if (!geloescht) return 0;
    TypNummern.Detach(TTypNummer(typ->Bauteilart, typ->Nummer));
    // A placement that points to the type without being listed becomes an orphan rather
    // than keep a pointer to a deleted type.
    for (TPBauteil* p : PBauteile)
        if (p->RBauteil == typ) p->RBauteil = nullptr;
    RBauteile.DetachPointer(typ, Delete);
    return 1;
}

int TProjekt::RFensterLoeschen(int nummer)
{
    TRFenster* typ = RFensterMitNummer(nummer);
    if (!typ) return 0;
    const bool geloescht = PlatzierungenLoeschen(typ->PFensterListe, true, [&](const TTypNummer& e) {
        const TPFenster* w = PFensterMitNummer(e.Nummer);
        return !w || w->RFenster != typ || PFensterLoeschen(e.Nummer, 1);
    });
    if (!geloescht) return 0;
    TypNummern.Detach(TTypNummer(TTypNummer::Fenster, typ->Nummer));
    for (TPFenster* w : PFensterListe)
        if (w->RFenster == typ) w->RFenster = nullptr;
    RFensterListe.DetachPointer(typ, Delete);
    return 1;
}

TPBauteil* TProjekt::FirstPBauteil(const TRBauteil* typ) const
{
    if (!typ) return nullptr;
    for (const TTypNummer& e : typ->PBauteilListe)
        if (!e.IstFenster()) return PBauteilMitNummer(PBauteile, e.Nummer);
    return nullptr;
}

TPFenster* TProjekt::FirstPFenster(const TRFenster* typ) const
{
    if (!typ) return nullptr;
    for (const TTypNummer& e : typ->PFensterListe)
        if (e.IstFenster()) return PFensterMitNummer(e.Nummer);
    return nullptr;
}
