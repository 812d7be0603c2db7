// The component dialog's diagrams and sheets: dewpoint's temperature-profile and Glaser
// windows of the current section, each open once per component and section, and the data
// sheets of the component and of a placed component, its periodic and its temperature
// sheet, each open once per component (or placed component). A project construction's
// diagrams are entered among the project's output windows (which close them with the
// project or the construction), a library record's in the program's lists of diagram
// windows; the sheets are in the program's lists of sheets, a construction's also among
// the project's output windows.

#include "bauteil/TBauteilDialog.h"

#include "programm/AufmassIds.h"
#include "programm/BauteilIds.h"
#include "programm/Bauteilblaetter.h"

#include "programm/Datenblaetter.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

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
    TProjektDialog* projekt = Projekt && Bauteil->Nummer >= 0 ? Zustand.ProjektDialog : nullptr;
    return DiagrammZeigen(Fenster->Client, Zustand, *Bauteil, AktBereich->Nummer, glaser, Projekttext(), projekt);
}

void TBauteilDialog::CmTemperaturGrafik()
{
    if (!BereichVorhanden()) return;
    if (TemperaturdiagrammMoeglich(GetHandle(), *Bauteil, *AktBereich)) DiagrammOeffnen(false);
}

void TBauteilDialog::CmGlaserGrafik()
{
    if (!BereichVorhanden()) return;
    const TEinfachBauteil& b = *AktBereich;
    if (!GlaserdiagrammMoeglich(GetHandle(), b)) return;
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

// --- the data sheets ---

void TBauteilDialog::CmDatenblatt()
{
    if (Fenster) BauteilDatenblattZeigen(Fenster->Client, Zustand, *Bauteil, nullptr);
}

void TBauteilDialog::CmProjektbauteilDatenblatt()
{
    TPBauteil* p = AktPBauteil;
    if (Fenster && p && p->RBauteil) BauteilDatenblattZeigen(Fenster->Client, Zustand, *p->RBauteil, p);
}

void TBauteilDialog::CmPeriodisch()
{
    if (Fenster) PeriodenblattZeigen(Fenster->Client, Zustand, *Bauteil);
}

void TBauteilDialog::CmTemperaturverlauf()
{
    if (Fenster) TemperaturblattZeigen(Fenster->Client, Zustand, *Bauteil);
}

void TBauteilDialog::CeDatenblatt(TCommandEnabler& ce)
{
    const bool platziert = ce.GetId() == CM_BT_PROJEKTBAUTEIL_DATENBLATT;
    ce.Enable(Fenster && Datenblaetter().Vorhanden(TBlattArt(Blattart(ce.GetId()))) &&
              (!platziert || (AktPBauteil && AktPBauteil->RBauteil)));
}

// The temperature and Glaser windows of one section of the component close.
void TBauteilDialog::BereichsdiagrammeSchliessen(int bereich)
{
    std::vector<TWindow*> weg;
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
