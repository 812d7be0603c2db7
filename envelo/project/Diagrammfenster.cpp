// The project dialog's commands that show a construction's temperature diagram and Glaser
// diagram in dewpoint's windows: the construction of the active tree (the placed
// component's in the envelope tree), section 0. A construction the diagram cannot show
// opens nothing. An open window of the same construction and section comes to the top;
// a new one is entered among the project's output windows, which it leaves when it closes
// and which close it with the project or its construction.

#include "project/ProjektIds.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "programm/TProgrammZustand.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"

#include "owl/TMDI.h"
#include "win/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The settings the diagram windows draw with; they outlive every window, read afresh before
// each opening.
struct TDiagrammEinstellungen
{
    TBtGrafikGroessen Grafik;
    TBtTextGroessen Text;
    TUnterlegungsGroessen Unterlegung;
};

TDiagrammEinstellungen& Einstellungen(TProgrammZustand& zustand)
{
    static TDiagrammEinstellungen e;
    TGesamtProjekt* p = zustand.Projekt();
    e.Grafik.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    e.Text.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    e.Unterlegung.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    return e;
}

// The print-in-progress flag the temperature window keeps; nothing prints from it yet.
int DruckAktiv = 0;

std::string Titel(UINT id, const char* name)
{
    char titel[128];
    std::snprintf(titel, sizeof titel, LoadStringText(id).c_str(), name);
    return titel;
}

// The building project of the description for a construction of the project, else a blank.
std::string Projektname(const TRBauteil* typ, const TGesamtProjekt* p)
{
    if (typ->Nummer < 0 || !p) return " ";
    const char* feld = p->Beschreibung.Spalte1[2];
    return std::string(feld, strnlen(feld, sizeof p->Beschreibung.Spalte1[2]));
}

// Section 0 with layers, when the diagrams can show it.
TEinfachBauteil* Schichtaufbau(TRBauteil* typ)
{
    TEinfachBauteil* eb = typ ? typ->Bereich(0) : nullptr;
    if (!eb || eb->Eingabeart == 1 || eb->AnzahlSchichten() == 0) return nullptr;
    return eb;
}

// The MDI client the project window lies in.
TMDIClient* MdiClient(TMDIClient* client, TWindow* projektfenster)
{
    if (client) return client;
    return projektfenster ? dynamic_cast<TMDIClient*>(projektfenster->GetParentO()) : nullptr;
}

} // namespace

void TProjektDialog::CmTemperaturGrafik()
{
    TemperaturGrafikOeffnen(AktiverBaum == 0 ? AktRBauteil : AktPBauteil ? AktPBauteil->RBauteil : nullptr);
}

void TProjektDialog::CmGlaserGrafik()
{
    GlaserGrafikOeffnen(AktiverBaum == 0 ? AktRBauteil : AktPBauteil ? AktPBauteil->RBauteil : nullptr);
}

void TProjektDialog::TemperaturGrafikOeffnen(TRBauteil* typ)
{
    TEinfachBauteil* eb = Schichtaufbau(typ);
    TMDIClient* client = MdiClient(Client, ProjektFenster);
    if (!eb || !client) return;
    double dicke = 0; // [mm]
    for (const TSchicht& s : eb->Schichten) dicke += s.Dicke;
    if (!(dicke > 0) || typ->Klima.ThetaInnenTau == typ->Klima.ThetaAussenTau) return;
    TFensterListe& liste = Fensterverzeichnis().Temperaturdiagramme;
    const TDiagrammSchluessel schluessel{typ->Nummer, -1, 0, 0, 0, 0, 0};
    if (const TListenfenster* offen = ErstesFenster(liste, TempWindowCondFunc, &schluessel);
        offen && dynamic_cast<TBauteilTempWindow*>(offen->Fenster)) {
        offen->Fenster->BringWindowToTop();
        return;
    }
    TDiagrammEinstellungen& e = Einstellungen(Zustand);
    TGesamtProjekt* p = Zustand.Projekt();
    const std::string name = Projektname(typ, p);
    const auto austragen = [&liste](TWindow* w) { ::Austragen(liste, w); };
    auto* w =
        new TBauteilTempWindow(*client, Titel(IDS_TEMPERATURGRAFIK_TITEL, typ->Name).c_str(), nullptr, &DruckAktiv,
                               name.c_str(), typ, 0, &typ->Klima, &typ->Temperaturen, austragen, &e.Grafik, &e.Text);
    if (!w->Create()) {
        delete w;
        return;
    }
    TListenfenster eintrag;
    eintrag.Fenster = w;
    eintrag.RBauteil = typ;
    eintrag.Bereich = 0;
    FensterEintragen(liste, eintrag);
}

void TProjektDialog::GlaserGrafikOeffnen(TRBauteil* typ)
{
    TEinfachBauteil* eb = Schichtaufbau(typ);
    TMDIClient* client = MdiClient(Client, ProjektFenster);
    if (!eb || !client || !(eb->SdGesamt > 0)) return;
    for (const TSchicht& s : eb->Schichten)
        if (s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != GruppeLuftschichten) return;
    if (eb->TauwasserInVerdunstung) GlaserHinweisZeigen(this, typ->TauwasserInVerdunstungBeruecksichtigen != 0);
    TFensterListe& liste = Fensterverzeichnis().Glaserdiagramme;
    const TDiagrammSchluessel schluessel{typ->Nummer, -1, 0, 0, 0, 0, 0};
    if (const TListenfenster* offen = ErstesFenster(liste, GlaserWindowCondFunc, &schluessel);
        offen && dynamic_cast<TBauteilGlaserWindow*>(offen->Fenster)) {
        offen->Fenster->BringWindowToTop();
        return;
    }
    TDiagrammEinstellungen& e = Einstellungen(Zustand);
    TGesamtProjekt* p = Zustand.Projekt();
    const std::string name = Projektname(typ, p);
    const auto austragen = [&liste](TWindow* w) { ::Austragen(liste, w); };
    auto* w = new TBauteilGlaserWindow(*client, Titel(IDS_GLASERGRAFIK_TITEL, typ->Name).c_str(), nullptr, name.c_str(),
                                       typ, 0, &typ->Klima, austragen, &e.Grafik, &e.Text, &e.Unterlegung);
    if (!w->Create()) {
        delete w;
        return;
    }
    TListenfenster eintrag;
    eintrag.Fenster = w;
    eintrag.RBauteil = typ;
    eintrag.Bereich = 0;
    FensterEintragen(liste, eintrag);
}
