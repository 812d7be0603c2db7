// Facades and the rooms of the summer heat protection proof: entries updated and removed,
// facades and rooms deleted, moved and copied. Both are numbered by their position, 0, 1,
// 2, ... without gaps, and what they hold carries that number: the placements their
// facade's, the summer windows their room's.

#include "model/TProjekt.h"

#include "model/THuellErgebnis.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"

#include <vector>

namespace {

// One room group of the summer proof: its rooms, its windows and its window counter.
struct TSWGruppe {
    TSWRaumListe& raeume;
    TSWFensterListe& fenster;
    int16_t& zaehler;
};

TSWGruppe Gruppe(TProjekt& v, bool neu)
{
    if (neu) return {v.SWRaeume2003, v.SWFenster2003, v.NaechsteSWFensterNummer2003};
    return {v.SWRaeume2001, v.SWFenster2001, v.NaechsteSWFensterNummer2001};
}

TSWFenster* SWFensterMitNummer(const TSWFensterListe& liste, int16_t nummer)
{
    return liste.FirstThat(SWFensterListCondFunc1, &nummer);
}

TSWRaum* SWRaumMitNummer(const TSWRaumListe& liste, int16_t nummer)
{
    return liste.FirstThat(SWRaumListCondFunc1, &nummer);
}

// The renumbering of a move from position alt to neu: the elements between them shift
// by one towards the gap alt leaves. `setzen` writes an element's new number into what
// it holds.
template <class T, class Setzen> void Nachruecken(TISListImp<T>& liste, int alt, int neu, Setzen setzen)
{
    for (T* e : liste) {
        if (neu < alt && e->Nummer >= neu && e->Nummer < alt) ++e->Nummer;
        else if (neu > alt && e->Nummer > alt && e->Nummer <= neu) --e->Nummer;
        else continue;
        setzen(*e);
    }
}

} // namespace

// --- facades ---

void TProjekt::FassadenAktualisieren(TTypNummer alt, TTypNummer neu)
{
    for (TFassade* f : Fassaden)
        if (f->PlatzierungListe.Detach(alt)) {
            f->PlatzierungListe.Add(neu);
            return;
        }
}

TFassade* TProjekt::BauteilAusFassadeLoeschen(TTypNummer eintrag)
{
    for (TFassade* f : Fassaden)
        if (f->PlatzierungListe.Detach(eintrag)) return f;
    return nullptr;
}

void TProjekt::FassadeNummerInBauteileSetzen(const TFassade* fassade)
{
    if (!fassade) return;
    for (const TTypNummer& e : fassade->PlatzierungListe) {
        if (e.IstFenster()) {
            if (TPFenster* w = PFensterMitNummer(e.Nummer)) w->FassadeNummer = fassade->Nummer;
        } else if (TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer)) {
            p->FassadeNummer = fassade->Nummer;
        }
    }
}

void TProjekt::FassadeLoeschen(TFassade* fassade)
{
    if (!fassade || !Fassaden.DetachPointer(fassade)) return;
    const int16_t nummer = fassade->Nummer;
    // Hosted placements lie on the same facade and go the same way; a host on another
    // facade (a damaged file) keeps no entry of what is deleted here.
    for (const TTypNummer& e : fassade->PlatzierungListe) PlatzierungEntfernen(e);
    delete fassade;
    for (TFassade* f : Fassaden)
        if (f->Nummer > nummer) {
            --f->Nummer;
            FassadeNummerInBauteileSetzen(f);
        }
    UmfassungsflaecheBerechnen(*this);
    BilanzNeuBerechnen();
}

void TProjekt::FassadeVerschieben(TFassade* fassade, int16_t position)
{
    if (!fassade || position < 0 || position >= static_cast<int>(Fassaden.GetItemsInContainer())) return;
    const int alt = fassade->Nummer;
    if (position == alt || !Fassaden.DetachPointer(fassade)) return;
    Nachruecken(Fassaden, alt, position, [this](TFassade& f) { FassadeNummerInBauteileSetzen(&f); });
    fassade->Nummer = position;
    FassadeNummerInBauteileSetzen(fassade);
    Fassaden.Add(fassade);
}

TFassade* TProjekt::FassadeKopieren(const TFassade* fassade)
{
    if (!fassade) return nullptr;
    auto* c = new TFassade(*fassade);
    c->Nummer = static_cast<int16_t>(Fassaden.GetItemsInContainer());
    c->PlatzierungListe.Flush();
    Fassaden.Add(c);
    // Placements set into a host come with their host's copy.
    const std::vector<TTypNummer> eintraege(fassade->PlatzierungListe.begin(), fassade->PlatzierungListe.end());
    for (const TTypNummer& e : eintraege) {
        if (e.IstFenster()) {
            const TPFenster* w = PFensterMitNummer(e.Nummer);
            if (w && w->TraegerNummer == -1) PFensterKopieren(w, c, 0);
        } else {
            const TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer);
            if (p && p->TraegerNummer == -1) PBauteilKopieren(p, c, 0);
        }
    }
    FassadeNeuBerechnen(*c);
    UmfassungsflaecheBerechnen(*this);
    BilanzNeuBerechnen();
    return c;
}

// --- summer rooms and their windows ---

TSWFenster* TProjekt::SWFensterNeu(TSWRaum* raum, bool neu, const TPFenster* fenster)
{
    TSWGruppe g = Gruppe(*this, neu);
    if (!raum || g.zaehler < 0 || g.zaehler == INT16_MAX) return nullptr;
    auto* s = fenster ? new TSWFenster(*fenster) : new TSWFenster();
    s->Nummer = g.zaehler++;
    s->RaumNummer = raum->Nummer;
    g.fenster.Add(s);
    raum->FensterListe.Add(TTypNummer(s->Art, s->Nummer));
    return s;
}

bool TProjekt::SWFensterLoeschen(int16_t nummer, bool neu)
{
    TSWGruppe g = Gruppe(*this, neu);
    TSWFenster* s = SWFensterMitNummer(g.fenster, nummer);
    if (!s) return false;
    TSWRaum* raum = SWRaumMitNummer(g.raeume, s->RaumNummer);
    if (raum) raum->FensterListe.Detach(TTypNummer(s->Art, nummer));
    g.fenster.DetachPointer(s, Delete);
    if (raum) raum->SWBerechnen(SommerKlimaregion, g.fenster, neu, SWBerechnungsvariante != 0);
    return true;
}

bool TProjekt::SWRaumLoeschen(int16_t nummer, bool neu)
{
    TSWGruppe g = Gruppe(*this, neu);
    TSWRaum* raum = SWRaumMitNummer(g.raeume, nummer);
    if (!raum) return false;
    for (const TTypNummer& e : raum->FensterListe)
        if (TSWFenster* s = SWFensterMitNummer(g.fenster, e.Nummer)) g.fenster.DetachPointer(s, Delete);
    raum->FensterListe.Flush();
    g.raeume.DetachPointer(raum, Delete);
    for (TSWRaum* r : g.raeume)
        if (r->Nummer > nummer) {
            --r->Nummer;
            SWRRaumNummerInSWRFensterSetzen(r, neu);
        }
    return true;
}

void TProjekt::SWRRaumNummerInSWRFensterSetzen(const TSWRaum* raum, bool neu)
{
    if (!raum) return;
    TSWGruppe g = Gruppe(*this, neu);
    for (const TTypNummer& e : raum->FensterListe)
        if (TSWFenster* s = SWFensterMitNummer(g.fenster, e.Nummer)) s->RaumNummer = raum->Nummer;
}

void TProjekt::SWFensterKopieren(const TSWFenster* fenster, TSWRaum* raum, bool neu)
{
    TSWGruppe g = Gruppe(*this, neu);
    if (!fenster || !raum || g.zaehler < 0 || g.zaehler == INT16_MAX) return;
    auto* s = new TSWFenster(*fenster);
    s->Nummer = g.zaehler++;
    s->RaumNummer = raum->Nummer;
    g.fenster.Add(s);
    raum->FensterListe.Add(TTypNummer(s->Art, s->Nummer));
    raum->SWBerechnen(SommerKlimaregion, g.fenster, neu, SWBerechnungsvariante != 0);
}

bool TProjekt::SWFensterVerschieben(const TSWFenster* fenster, TSWRaum* raum, bool neu)
{
    if (!fenster || !raum) return false;
    const int16_t nummer = fenster->Nummer; // the window is gone after the deletion
    const TSWFensterListe& liste = Gruppe(*this, neu).fenster;
    const unsigned vorher = liste.GetItemsInContainer();
    SWFensterKopieren(fenster, raum, neu);
    // Without a copy (no number left) the window stays where it is.
    if (liste.GetItemsInContainer() == vorher) return false;
    return SWFensterLoeschen(nummer, neu);
}

void TProjekt::SWRaumVerschieben(TSWRaum* raum, int16_t position, bool neu)
{
    TSWGruppe g = Gruppe(*this, neu);
    if (!raum || position < 0 || position >= static_cast<int>(g.raeume.GetItemsInContainer())) return;
    const int alt = raum->Nummer;
    if (position == alt || !g.raeume.DetachPointer(raum)) return;
    Nachruecken(g.raeume, alt, position, [&](TSWRaum& r) { SWRRaumNummerInSWRFensterSetzen(&r, neu); });
    raum->Nummer = position;
    SWRRaumNummerInSWRFensterSetzen(raum, neu);
    g.raeume.Add(raum);
}

TSWRaum* TProjekt::SWRaumKopieren(const TSWRaum* raum, bool neu)
{
    if (!raum) return nullptr;
    TSWGruppe g = Gruppe(*this, neu);
    auto* c = new TSWRaum(*raum);
    c->Nummer = static_cast<int16_t>(g.raeume.GetItemsInContainer());
    c->FensterListe.Flush();
    g.raeume.Add(c);
    const std::vector<TTypNummer> eintraege(raum->FensterListe.begin(), raum->FensterListe.end());
    for (const TTypNummer& e : eintraege)
        if (const TSWFenster* s = SWFensterMitNummer(g.fenster, e.Nummer)) SWFensterKopieren(s, c, neu);
    return c;
}
