// The component dialog's diagrams: dewpoint's temperature-profile and Glaser windows of the
// current section, each open once per component and section. A project construction's
// windows are entered among the project's output windows (which close them with the project
// or the construction), a library record's in the program's lists of diagram windows.

#include "bauteil/TBauteilDialog.h"

#include "aufmass/AufmassIds.h"
#include "bauteil/BauteilIds.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/ProjektIds.h"
#include "project/TProjektDialog.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "model/TGesamtProjekt.h"
#include "records/TEinfachBauteil.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The settings the editor's diagram windows draw with; they outlive every window and are
// read afresh before each new one.
struct TBtDiagrammEinstellungen
{
    TBtGrafikGroessen Grafik;
    TBtTextGroessen Text;
    TUnterlegungsGroessen Unterlegung;
};

TBtDiagrammEinstellungen& BtDiagrammEinstellungen(TProgrammZustand& zustand, bool projekt)
{
    static TBtDiagrammEinstellungen e;
    TGesamtProjekt* p = projekt ? zustand.Projekt() : nullptr;
    e.Grafik.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    e.Text.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    return e;
}

// The print-in-progress flag the temperature windows of the editor share.
int BtDruckAktiv = 0;

} // namespace

bool TBauteilDialog::DiagrammMelden(UINT text, UINT titel)
{
    MessageBox(GetHandle(), Text(text).c_str(), Text(titel).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The building project of the description for a construction of the project, else a blank.
std::string TBauteilDialog::Projekttext() const
{
    const TGesamtProjekt* p = Zustand.Projekt();
    if (!Projekt || Bauteil->Nummer < 0 || !p) return " ";
    const char* feld = p->Beschreibung.Spalte1[2];
    return std::string(feld, strnlen(feld, sizeof p->Beschreibung.Spalte1[2]));
}

TWindow* TBauteilDialog::DiagrammOeffnen(bool glaser)
{
    if (!Fenster || !AktBereich) return nullptr;
    const int bereich = AktBereich->Nummer;
    const bool projekt = Projekt && Bauteil->Nummer >= 0 && Zustand.ProjektDialog;
    const auto istDiagramm = [glaser](const TWindow* w) {
        return glaser ? dynamic_cast<const TBauteilGlaserWindow*>(w) != nullptr
                      : dynamic_cast<const TBauteilTempWindow*>(w) != nullptr;
    };
    TFensterListe& liste = glaser ? Fensterverzeichnis().Glaserdiagramme : Fensterverzeichnis().Temperaturdiagramme;
    TDiagrammSchluessel schluessel{Bauteil->Nummer,
                                   -1,
                                   Bauteil->Schluessel.Datenbank,
                                   Bauteil->Schluessel.Gruppe,
                                   Bauteil->Schluessel.Untergruppe,
                                   Bauteil->Schluessel.Nummer,
                                   bereich};
    // Open already: brought up.
    if (projekt) {
        for (const TFensterverzeichnis::TAusgabe& a : Zustand.ProjektDialog->Verzeichnis.Ausgaben)
            if (istDiagramm(a.Fenster) && !a.Inhalt.Fenstertyp && a.Inhalt.Aufbau == Bauteil->Nummer &&
                a.Inhalt.Bereich == bereich) {
                a.Fenster->BringWindowToTop();
                return a.Fenster;
            }
    } else if (const TListenfenster* e =
                   ErstesFenster(liste, glaser ? GlaserWindowCondFunc : TempWindowCondFunc, &schluessel)) {
        e->Fenster->BringWindowToTop();
        return e->Fenster;
    }

    TProgrammZustand& zustand = Zustand;
    const auto austragen = [&zustand, projekt, glaser](TWindow* w) {
        if (projekt) {
            if (TProjektDialog* p = zustand.ProjektDialog) {
                auto& a = p->Verzeichnis.Ausgaben;
                a.erase(std::remove_if(a.begin(), a.end(), [w](const auto& e) { return e.Fenster == w; }), a.end());
            }
            return;
        }
        ::Austragen(glaser ? Fensterverzeichnis().Glaserdiagramme : Fensterverzeichnis().Temperaturdiagramme, w);
    };
    TBtDiagrammEinstellungen& e = BtDiagrammEinstellungen(Zustand, projekt);
    const std::string text = Projekttext();
    char titel[128];
    std::snprintf(titel, sizeof titel, Text(glaser ? IDS_GLASERGRAFIK_TITEL : IDS_TEMPERATURGRAFIK_TITEL).c_str(),
                  Bauteil->Name);
    TWindow* w = nullptr;
    if (glaser)
        w = new TBauteilGlaserWindow(Fenster->Client, titel, nullptr, text.c_str(), Bauteil, bereich, &Bauteil->Klima,
                                     austragen, &e.Grafik, &e.Text, &e.Unterlegung);
    else
        w = new TBauteilTempWindow(Fenster->Client, titel, nullptr, &BtDruckAktiv, text.c_str(), Bauteil, bereich,
                                   &Bauteil->Klima, &Bauteil->Temperaturen, austragen, &e.Grafik, &e.Text);
    if (!w->Create()) {
        delete w;
        return nullptr;
    }
    if (projekt) {
        Zustand.ProjektDialog->Verzeichnis.Ausgaben.push_back({w, {false, Bauteil->Nummer, bereich, -1}});
    } else {
        TListenfenster eintrag;
        eintrag.Fenster = w;
        eintrag.RBauteil = Bauteil;
        eintrag.Bereich = bereich;
        liste.push_back(eintrag);
    }
    return w;
}

void TBauteilDialog::CmTemperaturGrafik()
{
    if (!BereichVorhanden()) return;
    const TEinfachBauteil& b = *AktBereich;
    if (b.Eingabeart == 1) return (void)DiagrammMelden(IDS_KEIN_SCHICHTAUFBAU, IDS_TEMPERATURVERLAUF_ANZEIGEN);
    if (b.AnzahlSchichten() == 0) return (void)DiagrammMelden(IDS_KEINE_SCHICHTEN, IDS_TEMPERATURVERLAUF_ANZEIGEN);
    double dicke = 0; // [mm]
    for (const TSchicht& s : b.Schichten) dicke += s.Dicke;
    if (!(dicke > 0)) return (void)DiagrammMelden(IDS_DICKE_NULL, IDS_TEMPERATURVERLAUF_ANZEIGEN);
    if (Bauteil->Klima.ThetaInnenTau == Bauteil->Klima.ThetaAussenTau)
        return (void)DiagrammMelden(IDS_TEMPERATUREN_GLEICH, IDS_KLIMA_FEHLERHAFT);
    DiagrammOeffnen(false);
}

void TBauteilDialog::CmGlaserGrafik()
{
    if (!BereichVorhanden()) return;
    const TEinfachBauteil& b = *AktBereich;
    if (b.Eingabeart == 1) return (void)DiagrammMelden(IDS_KEIN_SCHICHTAUFBAU, IDS_GLASER_ANZEIGEN);
    if (b.AnzahlSchichten() == 0) return (void)DiagrammMelden(IDS_KEINE_SCHICHTEN, IDS_GLASER_ANZEIGEN);
    if (!(b.SdGesamt > 0)) return (void)DiagrammMelden(IDS_SD_NULL, IDS_GLASER_ANZEIGEN);
    for (const TSchicht& s : b.Schichten)
        if (s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != GruppeLuftschichten)
            return (void)DiagrammMelden(IDS_INHOMOGENE_SCHICHT, IDS_GLASER_ANZEIGEN);
    if (b.FeuchteschutzErfuellt == 0) {
        if (b.Diffusion.Meldungen[0]) DiagrammMelden(IDS_VERDUNSTUNG_KLEINER, IDS_GLASER_DIAGRAMM);
        if (b.Diffusion.Meldungen[1] && b.TauwasserUnbedenklich == 0) CmTauwasser();
        if (AktBereich && AktBereich->Diffusion.Meldungen[4]) DiagrammMelden(IDS_TAUWASSER_INNEN, IDS_GLASER_DIAGRAMM);
    }
    if (!AktBereich) return;
    if (AktBereich->TauwasserInVerdunstung)
        GlaserHinweisZeigen(this, Bauteil->TauwasserInVerdunstungBeruecksichtigen != 0);
    DiagrammOeffnen(true);
}

void TBauteilDialog::CeDatenblatt(TCommandEnabler& ce) { ce.Enable(false); }

// The temperature and Glaser windows of one section of the component close.
void TBauteilDialog::BereichsdiagrammeSchliessen(int bereich)
{
    std::vector<TWindow*> weg;
    const bool projekt = Projekt && Bauteil->Nummer >= 0;
    if (projekt && Zustand.ProjektDialog) {
        auto& a = Zustand.ProjektDialog->Verzeichnis.Ausgaben;
        for (auto it = a.begin(); it != a.end();) {
            const bool diagramm =
                dynamic_cast<TBauteilGlaserWindow*>(it->Fenster) || dynamic_cast<TBauteilTempWindow*>(it->Fenster);
            if (diagramm && !it->Inhalt.Fenstertyp && it->Inhalt.Aufbau == Bauteil->Nummer &&
                it->Inhalt.Bereich == bereich) {
                weg.push_back(it->Fenster);
                it = a.erase(it);
            } else {
                ++it;
            }
        }
    }
    const TDiagrammSchluessel schluessel{Bauteil->Nummer,
                                         -1,
                                         Bauteil->Schluessel.Datenbank,
                                         Bauteil->Schluessel.Gruppe,
                                         Bauteil->Schluessel.Untergruppe,
                                         Bauteil->Schluessel.Nummer,
                                         bereich};
    for (TFensterListe* liste : {&Fensterverzeichnis().Temperaturdiagramme, &Fensterverzeichnis().Glaserdiagramme})
        for (auto it = liste->begin(); it != liste->end();) {
            if (TempWindowCondFunc(*it, &schluessel)) {
                weg.push_back(it->Fenster);
                it = liste->erase(it);
            } else {
                ++it;
            }
        }
    for (TWindow* w : weg) {
        w->Destroy();
        DeleteWindowLater(w);
    }
}
