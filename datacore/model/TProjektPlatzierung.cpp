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

// Numbers a copy of a placement and everything set into it needs: components, windows.
struct Bedarf {
    int bauteile = 0;
    int fenster = 0;
};

} // namespace

TRBauteil* TProjekt::RBauteilMitNummer(int nummer) const
{
    for (TRBauteil* t : RBauteile)
        if (t->Nummer == nummer) return t;
    return nullptr;
}

TPFenster* TProjekt::PFensterMitNummer(int nummer) const
{
    for (TPFenster* w : PFensterListe)
        if (w->Nummer == nummer) return w;
    return nullptr;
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
    const TRBauteil* satz = nullptr;
    for (const TRBauteil* r : bibliothek.Liste)
        if (r->Schluessel == key) {
            satz = r;
            break;
        }
    if (!satz || !NummernFrei(NaechsteBauteilNummer, fassade ? 2 : 1)) return 0;

    auto* typ = new TRBauteil(*satz);
    typ->Schluessel = TBauteilSchluessel(); // every part -1: the copy names no library record
    typ->PBauteilListe.Flush();             // a library record has no placements in this variant
    typ->Klima = Klima;
    typ->Temperaturen = Temperaturen;
    typ->TauwasserInVerdunstungBeruecksichtigen = 0;
    BauteilNeu(typ);
    // The requirement check computes the sections' U-values, which the moisture proof takes.
    typ->EnEV(WelcherNachweisEnEV(), WelchesVerfahren(), NormaleInnentemperatur != 0);
    typ->FeuchteBerechnen(1);
    if (fassade) PBauteilNeu(typ, fassade, 0);
    return 1;
}

int TProjekt::FensterEinfuegen(const TFensterSchluessel& key, const TFensterDatei& bibliothek, TFassade* fassade)
{
    if (key.Datenbank < DatenbankDIN) return 0;
    const TRFenster* satz = nullptr;
    for (const TRFenster* r : bibliothek.Liste)
        if (r->Schluessel == key) {
            satz = r;
            break;
        }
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
        for (const TTypNummer& h : p->PlatzierungListe) {
            if (h.IstFenster()) {
                if (TPFenster* w = PFensterMitNummer(h.Nummer)) {
                    w->TraegerArt = static_cast<int16_t>(p->Art());
                    w->TraegerNummer = p->Nummer;
                }
            } else if (TPBauteil* q = PBauteilMitNummer(PBauteile, h.Nummer)) {
                q->TraegerArt = static_cast<int16_t>(p->Art());
                q->TraegerNummer = p->Nummer;
            }
        }
    // And the type's placements that are set into a host get their new kind there.
    for (const TPBauteil* p : PBauteile) {
        if (p->RBauteilNummer != nummer || p->TraegerNummer < 0) continue;
        TTypNummerListe* liste = nullptr;
        if (p->TraegerArt == TTypNummer::Fenster) {
            if (TPFenster* w = PFensterMitNummer(p->TraegerNummer)) liste = &w->PlatzierungListe;
        } else if (TPBauteil* h = PBauteilMitNummer(PBauteile, p->TraegerNummer)) {
            liste = &h->PlatzierungListe;
        }
        if (liste && liste->Detach(TTypNummer(altArt, p->Nummer))) liste->Add(TTypNummer(neuArt, p->Nummer));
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

// Counts what a copy of the entry's placement takes, everything set into it included.
void BedarfZaehlen(const TProjekt& v, const TTypNummer& e, int tiefe, Bedarf& b)
{
    const TTypNummerListe* gehostet = nullptr;
    if (e.IstFenster()) {
        const TPFenster* w = v.PFensterMitNummer(e.Nummer);
        if (!w) return;
        ++b.fenster;
        gehostet = &w->PlatzierungListe;
    } else {
        const TPBauteil* p = PBauteilMitNummer(v.PBauteile, e.Nummer);
        if (!p) return;
        ++b.bauteile;
        gehostet = &p->PlatzierungListe;
    }
    if (tiefe >= kMaxTiefe) return;
    for (const TTypNummer& h : *gehostet) BedarfZaehlen(v, h, tiefe + 1, b);
}

bool KopieMoeglich(const TProjekt& v, const TTypNummerListe& gehostet, Bedarf b)
{
    for (const TTypNummer& h : gehostet) BedarfZaehlen(v, h, 1, b);
    return NummernFrei(v.NaechsteBauteilNummer, b.bauteile) && NummernFrei(v.NaechsteFensterNummer, b.fenster);
}

} // namespace

TPBauteil* TProjekt::PBauteilKopie(const TPBauteil& quelle, TFassade& fassade, int tiefe)
{
    auto* c = new TPBauteil(quelle);
    if (!PBauteilAufnehmen(c, &fassade, 0)) {
        delete c;
        return nullptr;
    }
    c->PlatzierungListe.Flush();
    c->TraegerArt = c->TraegerNummer = kKeinTraeger;
    if (tiefe >= kMaxTiefe) return c;
    const auto art = static_cast<int16_t>(c->Art());
    for (const TTypNummer& h : quelle.PlatzierungListe) {
        if (h.IstFenster()) {
            const TPFenster* w = PFensterMitNummer(h.Nummer);
            TPFenster* k = w ? PFensterKopie(*w, fassade, tiefe + 1) : nullptr;
            if (!k) continue;
            k->TraegerArt = art;
            k->TraegerNummer = c->Nummer;
            c->PlatzierungListe.Add(TTypNummer(TTypNummer::Fenster, k->Nummer));
        } else {
            const TPBauteil* p = PBauteilMitNummer(PBauteile, h.Nummer);
            TPBauteil* k = p ? PBauteilKopie(*p, fassade, tiefe + 1) : nullptr;
            if (!k) continue;
            k->TraegerArt = art;
            k->TraegerNummer = c->Nummer;
            c->PlatzierungListe.Add(TTypNummer(static_cast<int16_t>(k->Art()), k->Nummer));
        }
    }
    return c;
}

TPFenster* TProjekt::PFensterKopie(const TPFenster& quelle, TFassade& fassade, int tiefe)
{
    auto* c = new TPFenster(quelle);
    if (!PFensterAufnehmen(c, &fassade, 0)) {
        delete c;
        return nullptr;
    }
    c->PlatzierungListe.Flush();
    c->TraegerArt = c->TraegerNummer = kKeinTraeger;
    if (tiefe >= kMaxTiefe) return c;
    for (const TTypNummer& h : quelle.PlatzierungListe) {
        if (h.IstFenster()) {
            const TPFenster* w = PFensterMitNummer(h.Nummer);
            TPFenster* k = w ? PFensterKopie(*w, fassade, tiefe + 1) : nullptr;
            if (!k) continue;
            k->TraegerArt = TTypNummer::Fenster;
            k->TraegerNummer = c->Nummer;
            c->PlatzierungListe.Add(TTypNummer(TTypNummer::Fenster, k->Nummer));
        } else {
            const TPBauteil* p = PBauteilMitNummer(PBauteile, h.Nummer);
            TPBauteil* k = p ? PBauteilKopie(*p, fassade, tiefe + 1) : nullptr;
            if (!k) continue;
            k->TraegerArt = TTypNummer::Fenster;
            k->TraegerNummer = c->Nummer;
            c->PlatzierungListe.Add(TTypNummer(static_cast<int16_t>(k->Art()), k->Nummer));
        }
    }
    return c;
}

TPBauteil* TProjekt::PBauteilKopieren(const TPBauteil* quelle, TFassade* fassade, int neuBerechnen)
{
    if (!quelle || !fassade) return nullptr;
    Bedarf b;
    b.bauteile = 1;
    if (!KopieMoeglich(*this, quelle->PlatzierungListe, b)) return nullptr;
    TPBauteil* c = PBauteilKopie(*quelle, *fassade, 0);
    if (c && neuBerechnen) NachAenderungBerechnen(*fassade, true);
    return c;
}

TPFenster* TProjekt::PFensterKopieren(const TPFenster* quelle, TFassade* fassade, int neuBerechnen)
{
    if (!quelle || !fassade) return nullptr;
    Bedarf b;
    b.fenster = 1;
    if (!KopieMoeglich(*this, quelle->PlatzierungListe, b)) return nullptr;
    TPFenster* c = PFensterKopie(*quelle, *fassade, 0);
    if (c && neuBerechnen) NachAenderungBerechnen(*fassade, true);
    return c;
}

void TProjekt::PBauteilKopieren(const TPBauteil* quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster)
{
    if (!quelle || (!traegerBauteil && !traegerFenster)) return;
    const int16_t fassadeNummer = traegerBauteil ? traegerBauteil->FassadeNummer : traegerFenster->FassadeNummer;
    TFassade* fassade = FassadeMitNummer(fassadeNummer);
    TPBauteil* c = fassade ? PBauteilKopieren(quelle, fassade, 0) : nullptr;
    if (!c) return;
    const TTypNummer eintrag(static_cast<int16_t>(c->Art()), c->Nummer);
    if (traegerBauteil) {
        c->TraegerArt = static_cast<int16_t>(traegerBauteil->Art());
        c->TraegerNummer = traegerBauteil->Nummer;
        traegerBauteil->PlatzierungListe.Add(eintrag);
        FlaecheBerechnen(traegerBauteil);
        traegerBauteil->IstTraeger = 1;
    } else {
        c->TraegerArt = TTypNummer::Fenster;
        c->TraegerNummer = traegerFenster->Nummer;
        traegerFenster->PlatzierungListe.Add(eintrag);
        FlaecheBerechnen(traegerFenster);
        traegerFenster->IstTraeger = 1;
    }
}

void TProjekt::PFensterKopieren(const TPFenster* quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster)
{
    if (!quelle || (!traegerBauteil && !traegerFenster)) return;
    const int16_t fassadeNummer = traegerBauteil ? traegerBauteil->FassadeNummer : traegerFenster->FassadeNummer;
    TFassade* fassade = FassadeMitNummer(fassadeNummer);
    TPFenster* c = fassade ? PFensterKopieren(quelle, fassade, 0) : nullptr;
    if (!c) return;
    const TTypNummer eintrag(TTypNummer::Fenster, c->Nummer);
    if (traegerBauteil) {
        c->TraegerArt = static_cast<int16_t>(traegerBauteil->Art());
        c->TraegerNummer = traegerBauteil->Nummer;
        traegerBauteil->PlatzierungListe.Add(eintrag);
        FlaecheBerechnen(traegerBauteil);
        traegerBauteil->IstTraeger = 1;
    } else {
        c->TraegerArt = TTypNummer::Fenster;
        c->TraegerNummer = traegerFenster->Nummer;
        traegerFenster->PlatzierungListe.Add(eintrag);
        FlaecheBerechnen(traegerFenster);
        traegerFenster->IstTraeger = 1;
    }
}

// --- areas and recomputation ---

void TProjekt::FensterNeuBerechnen(TPFenster& w)
{
    w.EnEV(WelcherNachweisEnEV(), WelchesVerfahren(), NormaleInnentemperatur != 0, OrientierungWest != 0,
           MinFugenklasse, BestandSpezifisch != 0, SpezWaermeverlust, FesteFaktoren != 0);
}

void TProjekt::NachAenderungBerechnen(TFassade& fassade, bool huelle)
{
    FassadeNeuBerechnen(fassade);
    if (huelle) UmfassungsflaecheBerechnen();
    EnEV();
}

void TProjekt::FlaecheBerechnen(TPBauteil* p)
{
    if (p) FlaechenketteBerechnen(TTypNummer(0, p->Nummer));
}

void TProjekt::FlaecheBerechnen(TPFenster* w)
{
    if (w) FlaechenketteBerechnen(TTypNummer(TTypNummer::Fenster, w->Nummer));
}

void TProjekt::FlaechenketteBerechnen(TTypNummer glied)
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
    UmfassungsflaecheBerechnen();
    EnEV();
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

namespace {

// The placement list of the host named by kind and number, or nullptr.
TTypNummerListe* TraegerListe(const TProjekt& v, int16_t art, int16_t nummer)
{
    if (nummer == kKeinTraeger) return nullptr;
    if (art == TTypNummer::Fenster) {
        TPFenster* w = v.PFensterMitNummer(nummer);
        return w ? &w->PlatzierungListe : nullptr;
    }
    TPBauteil* p = PBauteilMitNummer(v.PBauteile, nummer);
    return p ? &p->PlatzierungListe : nullptr;
}

} // namespace

void TProjekt::GehostetLoeschen(const TTypNummer& eintrag, int tiefe)
{
    const TTypNummerListe* gehostet = TraegerListe(*this, eintrag.Typ, eintrag.Nummer);
    if (!gehostet) return;
    if (tiefe < kMaxTiefe) {
        const std::vector<TTypNummer> innen(gehostet->begin(), gehostet->end());
        for (const TTypNummer& h : innen) GehostetLoeschen(h, tiefe + 1);
    }
    // Looked up again: in a circle of hosts from a damaged file it may be gone already.
    BauteilAusFassadeLoeschen(eintrag);
    if (eintrag.IstFenster()) {
        if (TPFenster* w = PFensterMitNummer(eintrag.Nummer)) {
            if (w->RFenster) w->RFenster->PFensterListe.Detach(eintrag);
            PFensterListe.DetachPointer(w, Delete);
        }
    } else if (TPBauteil* p = PBauteilMitNummer(PBauteile, eintrag.Nummer)) {
        if (p->RBauteil) p->RBauteil->PBauteilListe.Detach(eintrag);
        PBauteile.DetachPointer(p, Delete);
    }
}

int TProjekt::PBauteilLoeschen(int16_t nummer, int neuBerechnen)
{
    TPBauteil* p = PBauteilMitNummer(PBauteile, nummer);
    if (!p) return 0;
    // An orphan's entry keeps the kind it was entered with.
    int16_t art = static_cast<int16_t>(p->Art());
    if (!p->RBauteil)
        if (const TFassade* f = FassadeMitNummer(p->FassadeNummer))
            for (const TTypNummer& e : f->PlatzierungListe)
                if (!e.IstFenster() && e.Nummer == nummer) art = e.Typ;
    const TTypNummer eintrag(art, nummer);

    if (TTypNummerListe* liste = TraegerListe(*this, p->TraegerArt, p->TraegerNummer)) {
        liste->Detach(eintrag);
        if (p->TraegerArt == TTypNummer::Fenster) FlaecheBerechnen(PFensterMitNummer(p->TraegerNummer));
        else FlaecheBerechnen(PBauteilMitNummer(PBauteile, p->TraegerNummer));
    }
    const std::vector<TTypNummer> gehostet(p->PlatzierungListe.begin(), p->PlatzierungListe.end());
    for (const TTypNummer& h : gehostet) GehostetLoeschen(h, 1);
    // In a circle of hosts from a damaged file the placement itself may have gone with them.
    if (!(p = PBauteilMitNummer(PBauteile, nummer))) return 1;
    p->PlatzierungListe.Flush(); // none of them is left

    TFassade* fassade = BauteilAusFassadeLoeschen(eintrag);
    if (!fassade) return 0;
    if (p->RBauteil) p->RBauteil->PBauteilListe.Detach(eintrag);
    PBauteile.DetachPointer(p, Delete);
    if (neuBerechnen) FassadeNeuBerechnen(*fassade);
    return 1;
}

int TProjekt::PFensterLoeschen(int16_t nummer, int neuBerechnen)
{
    TPFenster* w = PFensterMitNummer(nummer);
    if (!w) return 0;
    const TTypNummer eintrag(TTypNummer::Fenster, nummer);

    if (TTypNummerListe* liste = TraegerListe(*this, w->TraegerArt, w->TraegerNummer)) {
        liste->Detach(eintrag);
        if (w->TraegerArt == TTypNummer::Fenster) FlaecheBerechnen(PFensterMitNummer(w->TraegerNummer));
        else FlaecheBerechnen(PBauteilMitNummer(PBauteile, w->TraegerNummer));
    }
    const std::vector<TTypNummer> gehostet(w->PlatzierungListe.begin(), w->PlatzierungListe.end());
    for (const TTypNummer& h : gehostet) GehostetLoeschen(h, 1);
    if (!(w = PFensterMitNummer(nummer))) return 1;
    w->PlatzierungListe.Flush();

    TFassade* fassade = BauteilAusFassadeLoeschen(eintrag);
    if (!fassade) return 0;
    if (w->RFenster) w->RFenster->PFensterListe.Detach(eintrag);
    PFensterListe.DetachPointer(w, Delete);
    if (neuBerechnen) FassadeNeuBerechnen(*fassade);
    return 1;
}

int TProjekt::RBauteilLoeschen(int nummer)
{
    TRBauteil* typ = RBauteilMitNummer(nummer);
    if (!typ) return 0;
    while (!typ->PBauteilListe.IsEmpty()) {
        const TTypNummer e = typ->PBauteilListe[0];
        if (e.IstFenster()) return 0;
        const TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer);
        // An entry naming a placement of another type (a damaged file) is only dropped.
        if (p && p->RBauteil == typ && !PBauteilLoeschen(e.Nummer, 1)) return 0;
        typ->PBauteilListe.Detach(e);
    }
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
    while (!typ->PFensterListe.IsEmpty()) {
        const TTypNummer e = typ->PFensterListe[0];
        if (!e.IstFenster()) return 0;
        const TPFenster* w = PFensterMitNummer(e.Nummer);
        if (w && w->RFenster == typ && !PFensterLoeschen(e.Nummer, 1)) return 0;
        typ->PFensterListe.Detach(e);
    }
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
