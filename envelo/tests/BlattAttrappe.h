#pragma once
// A recording stand-in of the data-sheet windows, installed for as long as it lives: every
// kind is there (or only those of `Arten`), each opening is recorded with its kind, title,
// records and option, and makes a small window on the given parent (an MDI child on a
// client), so that raising and closing can be watched.

#include "programm/Datenblaetter.h"

#include "owl/TMDI.h"

#include <QPointer>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

class TBlattAttrappe : public TDatenblaetter
{
public:
    struct TOeffnung
    {
        TBlattArt Art;
        std::string Titel;
        const void* Typ = nullptr;     // the component or window type
        const void* Zweites = nullptr; // the placed element, or the section of a comparison
        int Option = -1;
        std::vector<const void*> Liste; // the records of an output sheet
        TWindow* Fenster = nullptr;
    };

    TBlattAttrappe() { DatenblaetterSetzen(this); }
    ~TBlattAttrappe() override { DatenblaetterSetzen(nullptr); }

    bool Vorhanden(TBlattArt art) const override { return Arten.empty() || Arten.count(art) > 0; }
    TWindow* BauteilDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TPBauteil* platziert) override
    {
        return Machen(&parent, {BlattBauteil, titel, typ, platziert});
    }
    TWindow* FensterDatenblatt(TWindow* parent, const char* titel, TRFenster* typ, TPFenster* platziert) override
    {
        return Machen(parent, {BlattBauteil, titel, typ, platziert});
    }
    TWindow* PeriodenDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TBlattArt art) override
    {
        return Machen(&parent, {art, titel, typ});
    }
    TWindow* VergleichDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* links, TEinfachBauteil* bereich,
                                 TRBauteil* rechts, TEinfachBauteil* rechterBereich, TBlattArt art) override
    {
        TOeffnung o{art, titel, links, bereich};
        if (rechts || rechterBereich) o.Liste = {rechts, rechterBereich};
        return Machen(&parent, o);
    }
    TWindow* BauteilAusgabe(TWindow* parent, const char* titel, TBlattArt art, int option, int anzahl,
                            TRBauteil** liste) override
    {
        return Machen(parent, {art, titel, nullptr, nullptr, option, std::vector<const void*>(liste, liste + anzahl)});
    }
    TWindow* FensterAusgabe(TWindow* parent, const char* titel, TBlattArt art, int option, int anzahl,
                            TRFenster** liste) override
    {
        return Machen(parent, {art, titel, nullptr, nullptr, option, std::vector<const void*>(liste, liste + anzahl)});
    }
    TWindow* Einzelblatt(TMDIClient& parent, const char* titel, TBlattArt art) override
    {
        return Machen(&parent, {art, titel});
    }

    // The windows made that still exist (their widget is up).
    size_t Offen() const
    {
        size_t n = 0;
        for (const TOeffnung& o : Geoeffnet) n += Lebt(o.Fenster);
        return n;
    }
    bool Lebt(const TWindow* w) const
    {
        for (auto it = Widgets.rbegin(); it != Widgets.rend(); ++it)
            if (it->first == w) return !it->second.isNull();
        return false;
    }

    std::set<int> Arten;
    std::vector<TOeffnung> Geoeffnet;

private:
    TWindow* Machen(TWindow* parent, TOeffnung o)
    {
        auto* client = dynamic_cast<TMDIClient*>(parent);
        TWindow* w = client ? new TMDIChild(*client, o.Titel.c_str()) : new TWindow(parent, o.Titel.c_str());
        w->Create();
        o.Fenster = w;
        Geoeffnet.push_back(o);
        Widgets.emplace_back(w, QPointer<QWidget>(w->GetWidget()));
        return w;
    }
    std::vector<std::pair<const TWindow*, QPointer<QWidget>>> Widgets;
};
