// The main menu's library commands: the library windows, as far as the program has them,
// and the flat-rate U-value tables for reference.

#include "shell/Bibliotheksfenster.h"
#include "shell/bauphysMDIClient.h"

#include "shell/HauptmenueIds.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TEnergiebilanz.h"
#include "guidesteps/Assistentendaten.h"
#include "guidesteps/guidesteps.h"
#include "model/TEnergietraeger.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "win/MessageBox.h"

#include <cmath>
#include <cstdint>

namespace {

std::unique_ptr<TBibliotheksfenster>& Bibliotheksfensterplatz()
{
    static std::unique_ptr<TBibliotheksfenster> fenster;
    return fenster;
}

int BibliothekDesBefehls(UINT befehl)
{
    switch (befehl) {
    case CM_BAUSTOFFDATENBANK: return TBibliotheksfenster::Baustoffe;
    case CM_BAUTEILDATENBANK: return TBibliotheksfenster::Bauteile;
    case CM_FENSTERDATENBANK: return TBibliotheksfenster::Fenster;
    case CM_VERGLASUNGSDATENBANK: return TBibliotheksfenster::Verglasungen;
    default: return TBibliotheksfenster::Rahmen;
    }
}

} // namespace

TBibliotheksfenster* Bibliotheksfenster() { return Bibliotheksfensterplatz().get(); }

std::unique_ptr<TBibliotheksfenster> SetBibliotheksfenster(std::unique_ptr<TBibliotheksfenster> fenster)
{
    std::unique_ptr<TBibliotheksfenster> vorher = std::move(Bibliotheksfensterplatz());
    Bibliotheksfensterplatz() = std::move(fenster);
    return vorher;
}

void bauphysMDIClient::CmBibliothek(UINT befehl)
{
    if (TBibliotheksfenster* f = Bibliotheksfenster(); f && f->Vorhanden(BibliothekDesBefehls(befehl)))
        f->Oeffnen(*this, Zustand, BibliothekDesBefehls(befehl));
}

void bauphysMDIClient::CeBibliothek(TCommandEnabler& ce)
{
    const TBibliotheksfenster* f = Bibliotheksfenster();
    ce.Enable(f && f->Vorhanden(BibliothekDesBefehls(ce.GetId())));
}

// The tables are shown for reference: nothing is taken into the project.
void bauphysMDIClient::CmPauschalIWU()
{
    std::string hilfe = Zustand.HilfeDateiPfad;
    CreateBTPauschal(hilfe.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle())));
    static_cast<void>(ShowBTPauschal(0, nullptr));
    DeleteBTPauschal();
}

void bauphysMDIClient::CmPauschalDatenaufnahme()
{
    std::string hilfe = Zustand.HilfeDateiPfad;
    CreateBTPauschal2(hilfe.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle())));
    static_cast<void>(ShowBTPauschal2(0, nullptr));
    DeleteBTPauschal2();
}

namespace {

constexpr int TraegerEinheiten = 6; // kWh, litre, m3, kg, rm, Srm

void TraegerFuellen(const TEnergietraeger& t, int32_t* einheit, double* heizwert, double* preis)
{
    for (int i = 0; i < TEnergietraeger::Anzahl; ++i)
        einheit[i] = t.Einheit[i], heizwert[i] = t.Heizwert[i], preis[i] = t.Preis[i];
}

void TraegerZurueck(const int32_t* einheit, const double* heizwert, const double* preis, TEnergietraeger& t)
{
    for (int i = 0; i < TEnergietraeger::Anzahl; ++i)
        t.Einheit[i] = einheit[i], t.Heizwert[i] = heizwert[i], t.Preis[i] = preis[i];
}

// Every unit code one of the table's, every value a finite number not below 0.
bool TraegerGueltig(const int32_t* einheit, const double* heizwert, const double* preis)
{
    for (int i = 0; i < TEnergietraeger::Anzahl; ++i)
        if (einheit[i] < 0 || einheit[i] >= TraegerEinheiten || !std::isfinite(heizwert[i]) || heizwert[i] < 0 ||
            !std::isfinite(preis[i]) || preis[i] < 0)
            return false;
    return true;
}

} // namespace

// The project's or the library's energy carriers through the wizard. The library part is
// read from its file first (and the file made when it is missing); a confirmed wizard saves
// it, gives every variant the project's settings and recalculates it.
void bauphysMDIClient::CmEnergietraeger(UINT befehl)
{
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    TEnergietraegerDatei datei(Zustand.DatenbankPfad.c_str());
    static_cast<void>(datei.Oeffnen(&p->Energietraeger2));
    auto daten = std::make_unique<TEnergietraegerDaten>();
    daten->Modus =
        befehl == CM_ENERGIETRAEGERDATENBANK ? TEnergietraegerDaten::Bibliothek : TEnergietraegerDaten::Preise;
    TraegerFuellen(p->Energietraeger1, daten->ProjektEinheit, daten->ProjektHeizwert, daten->ProjektPreis);
    TraegerFuellen(p->Energietraeger2, daten->BibliothekEinheit, daten->BibliothekHeizwert, daten->BibliothekPreis);
    std::string hilfe = Zustand.HilfeDateiPfad;
    if (!StartEnergietraeger(daten.get(), hilfe.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle()))))
        return;
    // The record comes from outside the program: a carrier it cannot use changes nothing.
    if (!TraegerGueltig(daten->ProjektEinheit, daten->ProjektHeizwert, daten->ProjektPreis) ||
        !TraegerGueltig(daten->BibliothekEinheit, daten->BibliothekHeizwert, daten->BibliothekPreis)) {
        Meldung(GetHandle(), IDS_ENERGIETRAEGER_UNGUELTIG, IDS_ENERGIETRAEGER_TITEL, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TraegerZurueck(daten->ProjektEinheit, daten->ProjektHeizwert, daten->ProjektPreis, p->Energietraeger1);
    TraegerZurueck(daten->BibliothekEinheit, daten->BibliothekHeizwert, daten->BibliothekPreis, p->Energietraeger2);
    if (datei.Speichern(&p->Energietraeger2) != DateiGeschrieben)
        MessageBox(GetHandle(), TextMit(IDS_ENERGIETRAEGER_NICHT_GESPEICHERT, AlsText(datei.Pfad())).c_str(),
                   Text(IDS_ENERGIETRAEGER_TITEL).c_str(), MB_OK | MB_ICONEXCLAMATION);
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    for (TProjekt* v : p->Varianten) {
        v->Energietraeger = p->Energietraeger1;
        static_cast<void>(ProjektNeuBerechnen(*v));
    }
    // Open sheets show the new prices.
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
}
