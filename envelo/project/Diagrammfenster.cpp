// The project dialog's commands that show a construction's temperature diagram and Glaser
// diagram in dewpoint's windows: the construction of the active tree (the placed
// component's in the envelope tree), section 0. Another selection, and a construction the
// diagram cannot show, is a message and opens nothing. Before the Glaser diagram the
// verdicts of the condensation proof are reported, also when its window is only brought to
// the top. An open window of the same construction and section comes to the top; a new one
// is entered among the project's output windows, which it leaves when it closes and which
// close it with the project or its construction.

#include "programm/HuellTexte.h"
#include "programm/ProjektIds.h"
#include "project/NachweisIds.h"
#include "project/TProjektDialog.h"

#include "programm/AufmassIds.h"
#include "programm/BauteilIds.h"
#include "programm/Bauteilblaetter.h"
#include "programm/BibliothekIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"

#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TRBauteil.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <cstring>
#include <string>

namespace {

// The building project of the description for a construction of the project, else a blank.
std::string Projektname(const TRBauteil* typ, const TGesamtProjekt* p)
{
    if (typ->Nummer < 0 || !p) return " ";
    const char* feld = p->Beschreibung.Spalte1[2];
    return std::string(feld, strnlen(feld, sizeof p->Beschreibung.Spalte1[2]));
}

// The verdict on a significant condensate amount (code 0), a harmless (1) or a harmful one
// (2); empty for a code with no text.
std::string Tauwasserbericht(const TEinfachBauteil& b)
{
    const double menge = b.Diffusion.Tauwassermenge; // [kg/m2]
    const std::string grund(b.Kurztext, strnlen(b.Kurztext, sizeof b.Kurztext));
    switch (b.TauwasserUnbedenklich) {
    case 0: return QVR_format(Text(IDS_ERHEBLICHE_TAUWASSERMENGE).c_str(), menge);
    case 1: return QVR_format(Text(IDS_TAUWASSER_UNBEDENKLICH).c_str(), menge, grund.c_str());
    case 2: return QVR_format(Text(IDS_TAUWASSER_BEDENKLICH).c_str(), menge, grund.c_str());
    default: return {};
    }
}

} // namespace

// The rows of the table, for each tree: what the diagram opens on, else the message.
void TProjektDialog::CmTemperaturGrafik()
{
    const UINT titel = IDS_TEMPERATURVERLAUF_ANZEIGEN;
    if (AktiverBaum == 0) {
        if (!AktRBauteil && !AktRFenster && AktGruppe == -1) Hinweis(IDS_KEIN_AUFBAU, titel);
        else if (AktRBauteil) TemperaturGrafikOeffnen(AktRBauteil);
        else if (AktRFenster) Hinweis(IDS_TEMPERATUR_FENSTER, titel);
        else Hinweis(IDS_TEMPERATUR_OBERBEGRIFF, titel);
    } else {
        if (!AktPBauteil && !AktPFenster && !AktFassade) Hinweis(IDS_KEINE_PROJEKTBAUTEILE_FENSTER, titel);
        else if (AktPBauteil) TemperaturGrafikOeffnen(AktPBauteil->RBauteil);
        else if (AktPFenster) Hinweis(IDS_TEMPERATUR_FENSTER, titel);
        else Hinweis(IDS_TEMPERATUR_FASSADE, titel);
    }
}

void TProjektDialog::CmGlaserGrafik()
{
    const UINT titel = IDS_GLASER_ANZEIGEN;
    if (AktiverBaum == 0) {
        if (!AktRBauteil && !AktRFenster && AktGruppe == -1) Hinweis(IDS_KEIN_AUFBAU, titel);
        else if (AktRBauteil) GlaserGrafikOeffnen(AktRBauteil);
        else if (AktRFenster) Hinweis(IDS_GLASER_FENSTER, titel);
        else Hinweis(IDS_GLASER_OBERBEGRIFF, titel);
    } else {
        if (!AktPBauteil && !AktPFenster && !AktFassade) Hinweis(IDS_KEINE_PROJEKTBAUTEILE_FENSTER, titel);
        else if (AktPBauteil) GlaserGrafikOeffnen(AktPBauteil->RBauteil);
        else if (AktPFenster) Hinweis(IDS_GLASER_FENSTER, titel);
        else Hinweis(IDS_GLASER_FASSADE, titel);
    }
}

void TProjektDialog::TemperaturGrafikOeffnen(TRBauteil* typ)
{
    if (!typ) return;
    // A construction without a section 0 has no layers to show either.
    TEinfachBauteil* b = typ->Bereich(0);
    if (!b) {
        Hinweis(IDS_KEIN_SCHICHTAUFBAU, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    if (!TemperaturdiagrammMoeglich(GetHandle(), *typ, *b)) return;
    TMDIClient* client = ProjektClient();
    if (!client) return;
    const bool imProjekt = typ->Nummer >= 0;
    DiagrammZeigen(*client, Zustand, *typ, 0, false, Projektname(typ, Zustand.Projekt()), imProjekt ? this : nullptr);
}

void TProjektDialog::GlaserGrafikOeffnen(TRBauteil* typ)
{
    if (!typ) return;
    TEinfachBauteil* b = typ->Bereich(0);
    if (!b) {
        Hinweis(IDS_KEIN_SCHICHTAUFBAU, IDS_GLASER_ANZEIGEN);
        return;
    }
    if (!GlaserdiagrammMoeglich(GetHandle(), *b)) return;
    // The reports of the proof come each time, also for a window that is open already.
    const TDiffusion& d = b->Diffusion;
    if (d.Meldungen[0]) Hinweis(IDS_VERDUNSTUNG_KLEINER, IDS_GLASER_DIAGRAMM);
    if (d.Meldungen[1])
        if (const std::string text = Tauwasserbericht(*b); !text.empty())
            MessageBox(GetHandle(), text.c_str(), Text(IDS_GLASER_DIAGRAMM).c_str(), MB_OK | MB_ICONEXCLAMATION);
    if (d.Meldungen[4]) Hinweis(IDS_TAUWASSER_INNEN, IDS_GLASER_DIAGRAMM);
    if (b->TauwasserInVerdunstung) GlaserHinweisZeigen(this, typ->TauwasserInVerdunstungBeruecksichtigen != 0);
    TMDIClient* client = ProjektClient();
    if (!client) return;
    const bool imProjekt = typ->Nummer >= 0;
    DiagrammZeigen(*client, Zustand, *typ, 0, true, Projektname(typ, Zustand.Projekt()), imProjekt ? this : nullptr);
}
