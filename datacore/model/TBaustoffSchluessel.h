#pragma once
// Key of a material; knows which keys name the system materials the physics treats
// by rule rather than by value.

#include "model/TSchluessel.h"

class TBaustoffSchluessel : public TSchluessel<TBaustoffSchluessel> {
public:
    // Groups 9 to 13: air layers, ceilings, roller-shutter boxes, other constructions,
    // transparent insulation.
    bool IsSystemBaustoff() const { return Gruppe >= 9 && Gruppe <= 13; }
    // The standard library's air layers 3 to 9: their number (3 strongly ventilated,
    // 4/5/6 unventilated up/horizontal/down, 7/8/9 slightly ventilated), else 0.
    int16_t IsLuftschichtNachEN6946() const
    {
        return (Datenbank == DatenbankDIN && Gruppe == 9 && Nummer >= 3 && Nummer <= 9) ? Nummer : 0;
    }
    bool IsSchwachBeluefteteLuftschichtNachEN6946() const
    {
        return Datenbank == DatenbankDIN && Gruppe == 9 && Nummer >= 7 && Nummer <= 9;
    }
    // The slightly ventilated air layers 10 to 12, computed from their opening area.
    bool IsSchwachBeluefteteLuftschichtNachEN6946_2008() const
    {
        return Datenbank == DatenbankDIN && Gruppe == 9 && Nummer >= 10 && Nummer <= 12;
    }
};
