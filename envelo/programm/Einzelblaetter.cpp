/*
 * Ties the data sheets that may be open once per kind to their slots in the window directory, with
 * Blattplatz as the single mapping from kind to slot. Opening goes through EinzelblattOeffnen,
 * which reuses an open window or has a new one made and passes it to BlattEintragen. The two
 * project-wide functions walk a fixed list of kinds instead.
 */
#include "programm/Einzelblaetter.h"

#include "programm/OffeneFenster.h"

#include "owl/TMDI.h"
#include "owl/TWindow.h"

TEinzelfenster* Blattplatz(TBlattArt art)
{
    TOffeneFenster& f = Fensterverzeichnis();
    switch (art) {
    case BlattProjekt: return &f.Projektdatenblatt;
    case BlattMassen: return &f.Massendatenblatt;
    case BlattHuellflaechen: return &f.Fassadendatenblatt;
    case BlattBauteilansicht: return &f.Bauteiluebersicht;
    case BlattFlaechen: return &f.Flaechendatenblatt;
    case BlattBauteilAusgabe: return &f.BibliothekBauteilblaetter;
    case BlattFensterAusgabe: return &f.BibliothekFensterblaetter;
    case BlattVergleichTemperatur: return &f.Temperaturvergleich;
    case BlattVergleichGlaser: return &f.Glaservergleich;
    case BlattAnlagenbewertung: return &f.Anlagenbewertung;
    case BlattEnergiebedarfsausweis: return &f.Energiebedarfsausweis;
    case BlattSW: return &f.Sommerschutzblatt2001;
    case BlattSWA1: return &f.Sommerschutzblatt;
    case BlattKfWCO2: return &f.KfWCO2Blatt;
    case BlattWaermebedarfsausweisWSchVO: return &f.Waermebedarfsausweis;
    default: return nullptr;
    }
}

namespace {

// These are the kinds with a slot except BlattBauteilAusgabe and BlattFensterAusgabe. Every entry
// needs a case in Blattplatz, because both loops below dereference its result without a null
// check.
constexpr TBlattArt Projektblaetter[] = {BlattProjekt,
                                         BlattMassen,
                                         BlattHuellflaechen,
                                         BlattBauteilansicht,
                                         BlattFlaechen,
                                         BlattVergleichTemperatur,
                                         BlattVergleichGlaser,
                                         BlattAnlagenbewertung,
                                         BlattEnergiebedarfsausweis,
                                         BlattSW,
                                         BlattSWA1,
                                         BlattKfWCO2,
                                         BlattWaermebedarfsausweisWSchVO};

} // namespace

bool ProjektblattOffen()
{
    for (TBlattArt art : Projektblaetter)
        if (Blattplatz(art)->Offen) return true;
    return false;
}

std::vector<TWindow*> ProjektblaetterAustragen()
{
    std::vector<TWindow*> fenster;
    for (TBlattArt art : Projektblaetter) {
        TEinzelfenster& platz = *Blattplatz(art);
        // The pointer is saved before the slot is given up, since the caller still has to close
        // the window. A slot marked open without a window adds nothing to the result but is
        // cleared too.
        if (platz.Offen && platz.Fenster) fenster.push_back(platz.Fenster);
        platz.Austragen();
    }
    return fenster;
}

TWindow* EinzelblattOeffnen(TMDIClient& client, TBlattArt art, const std::string& titel)
{
    TEinzelfenster* platz = Blattplatz(art);
    // A kind without a slot ends here too, so nullptr does not only mean that no sheets are
    // installed.
    if (!platz || !Datenblaetter().Vorhanden(art)) return nullptr;
    if (platz->Offen && platz->Fenster) {
        platz->Fenster->BringWindowToTop();
        return platz->Fenster;
    }
    return BlattEintragen(*platz, Datenblaetter().Einzelblatt(client, titel.c_str(), art));
}

TWindow* BlattEintragen(TEinzelfenster& platz, TWindow* fenster)
{
    // A window object without a widget counts as no window.
    if (!fenster || !fenster->GetWidget()) return nullptr;
    FensterEintragen(platz, fenster);
    return fenster;
}
