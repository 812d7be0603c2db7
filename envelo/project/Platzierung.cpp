/*
 * Moves, nests and re-types the placed components and windows of a variant and keeps the links
 * between them consistent. An element is known in several lists at once, those of its facade, its
 * host and its type, by an entry of kind and number, and it names its facade and host in its own
 * fields. The operations run their checks before the first change, then update all of these
 * places, and finally have the areas recalculated. Nesting is one level deep: a host can't sit in
 * another host. The remaining functions give new constructions the variant's settings and build
 * the names of placements.
 */
#include "project/Platzierung.h"

#include "core/ByteImage.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include <cstring>
#include <span>
#include <string>

namespace platzierung {

namespace {

constexpr size_t OhneNummerAb = 25; // a type name this long takes no count

void OffenSetzen(const TElement& e)
{
    if (e.Bauteil) e.Bauteil->IstTraeger = 1;
    if (e.Fenster) e.Fenster->IstTraeger = 1;
}

// An empty element is passed over, so an entry whose number is no longer found does no harm in the
// loops below.
void FassadeSetzen(const TElement& e, int16_t nummer)
{
    if (e.Bauteil) e.Bauteil->FassadeNummer = nummer;
    if (e.Fenster) e.Fenster->FassadeNummer = nummer;
}

// The entry (-1, -1) means that the element sits directly on its facade.
void TraegerSetzen(const TElement& e, const TTypNummer& traeger)
{
    if (e.Bauteil) e.Bauteil->TraegerArt = traeger.Typ, e.Bauteil->TraegerNummer = traeger.Nummer;
    if (e.Fenster) e.Fenster->TraegerArt = traeger.Typ, e.Fenster->TraegerNummer = traeger.Nummer;
}

void FlaecheBerechnen(TProjekt& v, const TElement& e)
{
    if (e.Bauteil) v.FlaecheBerechnen(e.Bauteil);
    if (e.Fenster) v.FlaecheBerechnen(e.Fenster);
}

} // namespace

// The kind in a component's entry comes from Art() and can change with its type. An entry taken
// before such a change no longer matches afterwards.
TTypNummer TElement::Eintrag() const
{
    if (Bauteil) return TTypNummer(static_cast<int16_t>(Bauteil->Art()), Bauteil->Nummer);
    if (Fenster) return TTypNummer(TTypNummer::Fenster, Fenster->Nummer);
    return TTypNummer(-1, -1);
}

int16_t TElement::FassadeNummer() const
{
    // -1 for an empty element, which callers can use as "no facade".
    return Bauteil ? Bauteil->FassadeNummer : Fenster ? Fenster->FassadeNummer : -1;
}

TTypNummer TElement::Traeger() const
{
    if (Bauteil) return TTypNummer(Bauteil->TraegerArt, Bauteil->TraegerNummer);
    if (Fenster) return TTypNummer(Fenster->TraegerArt, Fenster->TraegerNummer);
    return TTypNummer(-1, -1);
}

// Points to the element's own list, so changes through it take effect at once. It is null for an
// empty element, which callers must rule out first.
TTypNummerListe* TElement::Unterplatzierungen() const
{
    return Bauteil ? &Bauteil->PlatzierungListe : Fenster ? &Fenster->PlatzierungListe : nullptr;
}

const char* TElement::Name() const { return Bauteil ? Bauteil->Name : Fenster ? Fenster->Name : ""; }

// Looks up the element behind an entry. The kind just separates windows from components; the
// number then decides. A negative number stands for no element.
TElement ElementMit(const TProjekt& v, const TTypNummer& e)
{
    if (e.Nummer < 0) return {};
    if (e.IstFenster()) return {nullptr, v.PFensterMitNummer(e.Nummer)};
    return {PBauteilMitNummer(v.PBauteile, e.Nummer), nullptr};
}

TElement TraegerVon(const TProjekt& v, const TElement& e) { return e ? ElementMit(v, e.Traeger()) : TElement{}; }

// Recalculates one or two facades, then the envelope area, then the variant's balance, each step
// after the values it follows from.
void Neuberechnen(TProjekt& v, TFassade* a, TFassade* b)
{
    const TFassadenVorgaben vorgaben{.Nachweis = WelcherNachweisEnEV(v),
                                     .Verfahren = WelchesVerfahren(v),
                                     .NormaleInnentemperatur = v.NormaleInnentemperatur,
                                     .OrientierungWest = v.OrientierungWest,
                                     .MinFugenklasse = v.MinFugenklasse,
                                     .SolareGewinneOpakerBauteile = v.SolareGewinneOpakerBauteile != 0,
                                     .TransparenteDaemmung = v.TransparenteDaemmung != 0,
                                     .BestandSpezifisch = v.BestandSpezifisch != 0,
                                     .SpezWaermeverlust = v.SpezWaermeverlust,
                                     .FesteFaktoren = v.FesteFaktoren != 0};
    // When source and target are the same facade, the second is dropped so that it isn't
    // calculated twice.
    for (TFassade* f : {a, b == a ? nullptr : b})
        if (f) static_cast<void>(f->GroessenBerechnenEnEV(v.PBauteile, v.PFensterListe, v.Klimadaten.get(), vorgaben));
    UmfassungsflaecheBerechnen(v);
    v.BilanzNeuBerechnen();
}

// Puts an element directly on a facade, together with what it hosts. An element that sits in a
// host is taken out of it, even if the facade stays the same.
TErgebnis Verschieben(TProjekt& v, const TElement& e, TFassade* ziel)
{
    if (!e || !ziel) return TErgebnis::Fehlt;
    TFassade* quelle = v.FassadeMitNummer(e.FassadeNummer());
    if (!quelle) return TErgebnis::FassadeUnbekannt;
    // Must be looked up before the host entry of the element is cleared below.
    const TElement traeger = TraegerVon(v, e);
    // On its own facade an element is refused only if it has no host; with one, there is still
    // something to do.
    if (quelle == ziel && e.Traeger().Nummer == -1) return TErgebnis::SchonAufFassade;
    const TTypNummer eintrag = e.Eintrag();
    FassadeSetzen(e, ziel->Nummer);
    TraegerSetzen(e, TTypNummer(-1, -1));
    // What the element hosts goes with it and stays inside it.
    for (const TTypNummer& u : *e.Unterplatzierungen()) {
        FassadeSetzen(ElementMit(v, u), ziel->Nummer);
        // Detach goes before Add: if both facades are the same, exactly one entry remains in the
        // list.
        quelle->PlatzierungListe.Detach(u);
        ziel->PlatzierungListe.Add(u);
    }
    if (traeger) {
        traeger.Unterplatzierungen()->Detach(eintrag);
        // The former host has lost an element, so its area must be calculated anew before the
        // facades are.
        FlaecheBerechnen(v, traeger);
    }
    quelle->PlatzierungListe.Detach(eintrag);
    ziel->PlatzierungListe.Add(eintrag);
    ziel->FassadeZusatz = 1;
    Neuberechnen(v, quelle, ziel);
    return TErgebnis::Ok;
}

// Changes nothing and tells whether an element may go into a host. The first rule broken decides
// the result.
TErgebnis InBauteilKopierenPruefen(const TProjekt& v, const TElement& e, const TElement& traeger)
{
    if (!e || !traeger) return TErgebnis::Fehlt;
    if (e == traeger) return TErgebnis::InSichSelbst;
    // Together with the next check this keeps nesting at one level: neither may the element host
    // anything, nor may the host be hosted.
    if (!e.Unterplatzierungen()->IsEmpty()) return TErgebnis::TraegtSelbst;
    if (traeger.Traeger().Nummer != -1) return TErgebnis::TraegerIstUnterbauteil;
    if (!v.FassadeMitNummer(e.FassadeNummer()) || !v.FassadeMitNummer(traeger.FassadeNummer()))
        return TErgebnis::FassadeUnbekannt;
    return TErgebnis::Ok;
}

TErgebnis InBauteilVerschieben(TProjekt& v, const TElement& e, const TElement& traeger)
{
    if (const TErgebnis r = InBauteilKopierenPruefen(v, e, traeger); r != TErgebnis::Ok) return r;
    // Refused here and not in the shared check. From here on the old and the new host are
    // different elements, so adding to one and detaching from the other can't touch the same list.
    if (e.Traeger() == traeger.Eintrag()) return TErgebnis::SchonImTraeger;
    TFassade* quelle = v.FassadeMitNummer(e.FassadeNummer());
    TFassade* ziel = v.FassadeMitNummer(traeger.FassadeNummer());
    OffenSetzen(traeger);
    const TTypNummer eintrag = e.Eintrag();
    // Read before the element gets its new host entry, or the old host would keep a stale entry.
    const TElement alt = TraegerVon(v, e);
    FassadeSetzen(e, ziel->Nummer);
    TraegerSetzen(e, traeger.Eintrag());
    traeger.Unterplatzierungen()->Add(eintrag);
    if (alt) {
        alt.Unterplatzierungen()->Detach(eintrag);
        FlaecheBerechnen(v, alt);
    }
    FlaecheBerechnen(v, traeger);
    quelle->PlatzierungListe.Detach(eintrag);
    ziel->PlatzierungListe.Add(eintrag);
    ziel->FassadeZusatz = 1;
    Neuberechnen(v, quelle, ziel);
    return TErgebnis::Ok;
}

// Creates a new placement inside a host, on the host's facade. If both types are given, the
// component type wins; neu may be null and is written on success alone.
TErgebnis UnterbauteilZuordnen(TProjekt& v, TRBauteil* typ, TRFenster* fenster, const TElement& traeger, TElement* neu)
{
    if ((!typ && !fenster) || !traeger) return TErgebnis::Fehlt;
    if (traeger.Traeger().Nummer != -1) return TErgebnis::TraegerIstUnterbauteil;
    TFassade* fassade = v.FassadeMitNummer(traeger.FassadeNummer());
    if (!fassade) return TErgebnis::FassadeUnbekannt;
    TElement e;
    if (typ) e.Bauteil = v.PBauteilNeu(typ, fassade, 1);
    else e.Fenster = v.PFensterNeu(fenster, fassade, 1);
    // No element was created, so nothing has been linked to the host yet.
    if (!e) return TErgebnis::KeineNummer;
    TraegerSetzen(e, traeger.Eintrag());
    traeger.Unterplatzierungen()->Add(e.Eintrag());
    OffenSetzen(traeger);
    // The host gives the new element its area: its net area, the facade and the envelope follow.
    FlaecheBerechnen(v, traeger);
    if (neu) *neu = e;
    return TErgebnis::Ok;
}

// Gives a placed element another type of the same sort: a component needs a component type, a
// window a window type. Facade and host stay as they are.
TErgebnis NeuZuordnen(TProjekt& v, TRBauteil* typ, TRFenster* fenster, const TElement& e)
{
    if (!e) return TErgebnis::Fehlt;
    if (!(typ && e.Bauteil) && !(fenster && e.Fenster)) return TErgebnis::FalschePaarung;
    TFassade* fassade = v.FassadeMitNummer(e.FassadeNummer());
    if (!fassade) return TErgebnis::FassadeUnbekannt;
    if (TPBauteil* p = e.Bauteil) {
        // The old entry has to leave all lists before the type changes, because afterwards
        // Eintrag() may return another kind and the old entry would no longer be found.
        const TTypNummer alt = e.Eintrag();
        const TElement traeger = TraegerVon(v, e);
        fassade->PlatzierungListe.Detach(alt);
        if (p->RBauteil) p->RBauteil->PBauteilListe.Detach(alt);
        if (traeger) traeger.Unterplatzierungen()->Detach(alt);
        // The variant's list is ordered by kind: the element goes back in at its new place.
        v.PBauteile.DetachPointer(p);
        p->RBauteil = typ;
        p->RBauteilNummer = typ->Nummer;
        v.PBauteile.Add(p);
        const TTypNummer neu = e.Eintrag();
        fassade->PlatzierungListe.Add(neu);
        typ->PBauteilListe.Add(neu);
        if (traeger) traeger.Unterplatzierungen()->Add(neu);
        // Hosted elements name their host by its entry, so they must be given the new kind too.
        for (const TTypNummer& u : p->PlatzierungListe) TraegerSetzen(ElementMit(v, u), neu);
        // Counted after the element was added: as the third placement of "Wall" it is named "Wall:
        // 3".
        PlatzierungsnameSetzen(p->Name, typ->Name, typ->PBauteilListe.GetItemsInContainer());
    } else {
        TPFenster* w = e.Fenster;
        // A window's entry has a fixed kind, so the entries in the facade and the host remain
        // valid and just the types' lists change.
        const TTypNummer eintrag = e.Eintrag();
        if (w->RFenster) w->RFenster->PFensterListe.Detach(eintrag);
        w->RFenster = fenster;
        w->RFensterNummer = fenster->Nummer;
        fenster->PFensterListe.Add(eintrag);
        PlatzierungsnameSetzen(w->Name, fenster->Name, fenster->PFensterListe.GetItemsInContainer());
    }
    Neuberechnen(v, fassade);
    return TErgebnis::Ok;
}

namespace {

// Bytes of the variant's image taken into a new construction's image: from, to, count.
struct TBytes
{
    int Von, Nach, Anzahl;
};
// The first run copies bytes 464 to 468 of the variant to bytes 383 to 387 of the component type.
constexpr TBytes BauteilFilter[] = {{464, 383, 5}, {470, 389, 4}, {474, 397, 3}, {477, 401, 5}, {485, 408, 1},
                                    {490, 382, 1}, {491, 393, 1}, {492, 400, 1}, {493, 406, 1}};
constexpr TBytes FensterFilter[] = {{482, 1771, 3}};

// Every run lies inside the variant's image and the construction's.
template <size_t N>
constexpr bool Innerhalb(const TBytes (&bytes)[N], int ziel)
{
    for (const TBytes& b : bytes)
        if (b.Von < 0 || b.Von + b.Anzahl > 34002 || b.Nach < 0 || b.Nach + b.Anzahl > ziel) return false;
    return true;
}
// Stops the build if a run leaves one of the images, whose sizes are 34002 bytes for the variant,
// 598 for a component type and 2218 for a window type. The window run ends at 1771 + 3 = 1774 and
// fits.
static_assert(Innerhalb(BauteilFilter, 598) && Innerhalb(FensterFilter, 2218));

// Takes the target's image, overwrites the listed runs and reads it back. The bytes outside the
// runs come from the target itself, so its other fields keep their values.
template <class R> void FilterUebernehmen(const TProjekt& v, R& ziel, std::span<const TBytes> bytes)
{
    const auto variante = TProjekt::ImageLayout().Bild(v);
    const auto& l = R::ImageLayout();
    auto bild = l.Bild(ziel);
    for (const TBytes& b : bytes)
        std::memcpy(bild.data() + b.Nach, variante.data() + b.Von, static_cast<size_t>(b.Anzahl));
    // Without reading the image back, the copied bytes wouldn't reach the object's fields.
    l.Lesen(ziel, bild.data());
}

} // namespace

void BauteilVorgabenUebernehmen(const TProjekt& v, TRBauteil& typ)
{
    // Climate and temperatures are assigned whole. The image is built from the type afterwards and
    // so already contains them.
    typ.Klima = v.Klima;
    typ.Temperaturen = v.Temperaturen;
    FilterUebernehmen(v, typ, std::span<const TBytes>(BauteilFilter));
}

void FensterVorgabenUebernehmen(const TProjekt& v, TRFenster& typ)
{
    FilterUebernehmen(v, typ, std::span<const TBytes>(FensterFilter));
}

// Names a placement after its type, with the count behind it. At most 29 characters are taken,
// which leaves room for the terminator.
void PlatzierungsnameSetzen(char (&name)[30], const char* typName, unsigned anzahl)
{
    std::string n(typName, strnlen(typName, 29));
    // A name of 24 characters with ": 999" fills the 29 usable characters exactly; one of 25 is
    // left without a count.
    if (n.size() < OhneNummerAb) n += ": " + std::to_string(anzahl);
    image::SetField(name, n);
}

} // namespace platzierung
