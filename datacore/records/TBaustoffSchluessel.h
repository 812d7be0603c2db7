#pragma once
// TBaustoffSchluessel, TBaustoffgruppe: the key of a material and the material groups it
// names; the key knows which keys name the system materials the physics treats by rule
// rather than by value.

#include "records/TSchluessel.h"

// The material groups (the key's Gruppe), with the values the files store.
enum TBaustoffgruppe : int16_t {
    GruppePutze = 1,                  // "Putze, Estriche, Mörtel"
    GruppeBeton = 2,                  // "Beton-Bauteile"
    GruppeBauplatten = 3,             // "Bauplatten"
    GruppeMauerwerk = 4,              // "Mauerwerk"
    GruppeDaemmstoffe = 5,            // "Wärmedämmstoffe"
    GruppeHolz = 6,                   // "Holz und Holzwerkstoffe"
    GruppeBelaege = 7,                // "Beläge, Abdichtstoffe"
    GruppeSonstigeStoffe = 8,         // "Sonstige Stoffe"
    GruppeLuftschichten = 9,          // "Luftschichten"; from here on the system materials
    GruppeDecken = 10,                // "Decken"
    GruppeRollladenkaesten = 11,      // "Rollladenkästen"
    GruppeSonstigeKonstruktionen = 12, // "Sonstige Konstruktionen"
    GruppeTransparenteDaemmung = 13   // "Transparente Wärmedämmung"
};

class TBaustoffSchluessel : public TSchluessel<TBaustoffSchluessel> {
public:
    // Groups 9 to 13: air layers, ceilings, roller-shutter boxes, other constructions,
    // transparent insulation.
    bool IsSystemBaustoff() const { return Gruppe >= GruppeLuftschichten && Gruppe <= GruppeTransparenteDaemmung; }
    // The standard library's air layers 3 to 9: their number (3 strongly ventilated,
    // 4/5/6 unventilated up/horizontal/down, 7/8/9 slightly ventilated), else 0.
    int16_t IsLuftschichtNachEN6946() const
    {
        return (IstLuftschichtDIN() && Nummer >= 3 && Nummer <= 9) ? Nummer : 0;
    }
    bool IsSchwachBeluefteteLuftschichtNachEN6946() const { return IstLuftschichtDIN() && Nummer >= 7 && Nummer <= 9; }
    // The slightly ventilated air layers 10 to 12, computed from their opening area.
    bool IsSchwachBeluefteteLuftschichtNachEN6946_2008() const
    {
        return IstLuftschichtDIN() && Nummer >= 10 && Nummer <= 12;
    }

private:
    bool IstLuftschichtDIN() const { return Datenbank == DatenbankDIN && Gruppe == GruppeLuftschichten; }
};
