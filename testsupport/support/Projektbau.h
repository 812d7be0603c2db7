#pragma once
// projektbau: builds variants in code, for the tests, the benchmarks and the sample project.
// Facades, component types from their layers, placed components, window types and placed
// windows set into a host; each element is entered in every list that refers to it
// (the variant's, its type's, its facade's and its host's), as the project editor keeps them.
// Needs no test framework, so build tools may use it too.

#include "core/ByteImage.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace projektbau {

// The list entries of many placements, entered at the end in one sort for each list
// (Eintragen): one by one, each insert searches its list from the front, and a project of
// thousands of placements is built in quadratic time. Equal keys do not occur: the
// placements' numbers are new.
struct TSammlung {
    std::vector<TPBauteil*> Bauteile;
    std::vector<TPFenster*> Fenster;
    std::map<TTypNummerListe*, std::vector<TTypNummer>> Eintraege;

    void Eintrag(TTypNummerListe& liste, const TTypNummer& eintrag) { Eintraege[&liste].push_back(eintrag); }
    void Eintragen(TProjekt& v)
    {
        v.PBauteile.AlleNachGleichen(std::move(Bauteile));
        v.PFensterListe.AlleNachGleichen(std::move(Fenster));
        for (auto& [liste, neu] : Eintraege) liste->Alle(std::move(neu));
        Eintraege.clear();
    }
};

// A facade numbered by its position. zaehlt: counts for the window share.
inline TFassade& Fassade(TProjekt& v, const char* name, int16_t typ, int16_t orientierung, double neigung,
                         bool zaehlt)
{
    auto* f = new TFassade();
    f->Nummer = static_cast<int16_t>(v.Fassaden.GetItemsInContainer());
    image::SetField(f->Name, name);
    f->Fassadentyp = typ;
    f->Orientierung = orientierung;
    f->Neigung = neigung;
    f->ZaehltVorgabe = zaehlt ? 1 : 0;
    f->IstFassade = typ == FassadeAussenluft && zaehlt ? 1 : 0;
    v.Fassaden.Add(f);
    return *f;
}

// A layer: the material with the thickness of the build-up [mm].
inline TBaustoff Schicht(TBaustoff baustoff, double dicke)
{
    baustoff.Dicke = dicke;
    return baustoff;
}

// A section of the given area share [%] with its layers from the inside out.
inline TEinfachBauteil* Bereich(double anteil, const std::vector<TBaustoff>& schichten)
{
    auto* b = new TEinfachBauteil();
    b->Flaechenanteil = anteil;
    for (const TBaustoff& s : schichten) b->SchichtHinzufuegen(static_cast<short>(b->AnzahlSchichten() - 1), &s);
    return b;
}

// A component type of kind `art` (sub-kind: Deckenart or Erdart) with its sections, the
// inner surface resistance rsi [m2 K/W] and the kind's standard outer one.
inline TRBauteil& Bauteil(TProjekt& v, const char* name, int16_t art, int16_t unterart, double rsi,
                          std::initializer_list<TEinfachBauteil*> bereiche)
{
    auto* t = new TRBauteil();
    image::SetField(t->Name, name);
    t->Nummer = v.NaechsteBauteilNummer++;
    t->Bauteilart = art;
    if (art == BauteilartDecke) t->Deckenart = unterart;
    if (art == BauteilartErdberuehrt) t->Erdart = unterart;
    t->Rsi = rsi;
    t->Rse = t->StandardRseSetzen();
    int16_t n = 0;
    for (TEinfachBauteil* b : bereiche) {
        b->Nummer = n++;
        t->Bereiche.Add(b);
    }
    v.RBauteile.Add(t);
    v.TypNummern.Add(TTypNummer(t->Bauteilart, t->Nummer));
    return *t;
}

// A placed component of gross area `flaeche` [m2] on the facade; with a collection its list
// entries wait there.
inline TPBauteil& Platzieren(TProjekt& v, TRBauteil& t, TFassade& f, const char* name, double flaeche,
                             TSammlung* sammlung = nullptr)
{
    auto* p = new TPBauteil();
    p->Nummer = v.NaechsteBauteilNummer++;
    image::SetField(p->Name, name);
    p->RBauteil = &t;
    p->RBauteilNummer = t.Nummer;
    p->FassadeNummer = f.Nummer;
    p->Flaeche = p->NettoFlaeche = flaeche;
    const TTypNummer eintrag(t.Bauteilart, p->Nummer);
    if (sammlung) {
        sammlung->Bauteile.push_back(p);
        sammlung->Eintrag(t.PBauteilListe, eintrag);
        sammlung->Eintrag(f.PlatzierungListe, eintrag);
        return *p;
    }
    v.PBauteile.Add(p);
    t.PBauteilListe.Add(eintrag);
    f.PlatzierungListe.Add(eintrag);
    return *p;
}

// Sets a placed component (a door) into a host; the host loses its area.
inline void Einsetzen(TPBauteil& wirt, TPBauteil& p)
{
    p.TraegerArt = static_cast<int16_t>(wirt.Art());
    p.TraegerNummer = wirt.Nummer;
    wirt.PlatzierungListe.Add(TTypNummer(static_cast<int16_t>(p.Art()), p.Nummer));
    wirt.NettoFlaeche -= p.Flaeche;
}

// A window type with a U_w entered directly [W/(m2 K)].
inline TRFenster& Fenstertyp(TProjekt& v, const char* name, double u_w)
{
    auto* t = new TRFenster();
    image::SetField(t->Name, name);
    image::SetField(t->Bezeichnung, name);
    t->Nummer = v.NaechsteFensterNummer++;
    t->U_wVerfahren = U_wDirekteEingabe;
    t->U_w = t->U_wBW = u_w;
    v.RFensterListe.Add(t);
    v.TypNummern.Add(TTypNummer(TTypNummer::Fenster, t->Nummer));
    return *t;
}

// `anzahl` windows of breite x hoehe [m] set into the host on its facade.
inline TPFenster& Fenster(TProjekt& v, TRFenster& t, TPBauteil& wirt, TFassade& f, const char* name, double breite,
                          double hoehe, int anzahl = 1, TSammlung* sammlung = nullptr)
{
    auto* w = new TPFenster();
    w->Nummer = v.NaechsteFensterNummer++;
    image::SetField(w->Name, name);
    w->RFenster = &t;
    w->RFensterNummer = t.Nummer;
    w->FassadeNummer = f.Nummer;
    w->Orientierung = f.Orientierung;
    w->Neigung = f.Neigung;
    w->Anzahl = anzahl;
    w->Flaeche = w->NettoFlaeche = breite * hoehe;
    w->GesamtFlaeche = w->GesamtNettoFlaeche = anzahl * breite * hoehe;
    w->TraegerArt = static_cast<int16_t>(wirt.Art());
    w->TraegerNummer = wirt.Nummer;
    const TTypNummer eintrag(TTypNummer::Fenster, w->Nummer);
    if (sammlung) {
        sammlung->Fenster.push_back(w);
        sammlung->Eintrag(t.PFensterListe, eintrag);
        sammlung->Eintrag(f.PlatzierungListe, eintrag);
    } else {
        v.PFensterListe.Add(w);
        t.PFensterListe.Add(eintrag);
        f.PlatzierungListe.Add(eintrag);
    }
    wirt.PlatzierungListe.Add(eintrag);
    wirt.NettoFlaeche -= w->GesamtFlaeche;
    return *w;
}

// An entry of the heated volume [m3].
inline TDimVolumen& Volumen(TProjekt& v, const char* name, double wert)
{
    auto* d = new TDimVolumen();
    image::SetField(d->Name, name);
    d->Position = static_cast<int16_t>(v.Gebaeudevolumen.GetItemsInContainer());
    d->Wert = wert;
    d->MitFormel = 0;
    v.Gebaeudevolumen.Add(d);
    return *d;
}

} // namespace projektbau
