// The project dialog's sheets of one construction: its data sheet, its periodic heat
// transfer and its temperature profile, from the construction tree (the selected
// construction) or from the envelope tree (the selected placed component's construction).
// A selection the sheet cannot show is a message; an open sheet of the same object comes to
// the top.

#include "project/NachweisIds.h"
#include "project/TProjektDialog.h"

#include "programm/AufmassIds.h"
#include "programm/BauteilIds.h"
#include "programm/Bauteilblaetter.h"
#include "programm/BibliothekIds.h"
#include "programm/FensterIds.h"
#include "programm/HuellTexte.h"

#include "programm/Datenblaetter.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"

#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"

// Warns when the construction has no layers to calculate with, but doesn't stop anything: it
// returns no result, and the callers go on to open the sheet. Looks at the first section,
// Bereich(0), alone.
void TProjektDialog::SchichtaufbauPruefen(TRBauteil* typ)
{
    if (!typ) return;
    const TEinfachBauteil* b = typ->Bereich(0);
    UINT text = 0;
    // No section, or input kind 1, counts as having no layer structure; an empty layer list gets a
    // text of its own.
    if (!b || b->Eingabeart == 1) {
        text = IDS_KEIN_SCHICHTAUFBAU;
    } else if (b->AnzahlSchichten() == 0) {
        text = IDS_KEINE_SCHICHTEN;
    } else {
        double dicke = 0; // [mm]
        for (const TSchicht& s : b->Schichten) dicke += s.Dicke;
        // Written as a negation so that a sum that is not a number is reported too. Layers of 0
        // and 0 mm warn, 0 and 120 mm don't.
        if (!(dicke > 0)) text = IDS_DICKE_NULL;
    }
    if (text) Hinweis(text, IDS_TEMPERATURVERLAUF_ANZEIGEN);
}

void TProjektDialog::CmBauteilaufbauDatenblatt()
{
    TMDIClient* client = ProjektClient();
    // Group -1 together with no selected type means that nothing is selected. A selected group
    // passes this test and gets its own message at the end.
    if (!AktRBauteil && !AktRFenster && AktGruppe == -1) {
        Hinweis(IDS_KEIN_AUFBAU, IDS_DATENBLATT_OEFFNEN);
        return;
    }
    // The null pointer stands for "no placement": the sheet shows the type by itself.
    if (AktRBauteil && client) BauteilDatenblattZeigen(*client, Zustand, *AktRBauteil, nullptr);
    if (AktRFenster && client) FensterDatenblattZeigen(*client, Zustand, *AktRFenster);
    if (AktGruppe >= 0) Hinweis(IDS_DATENBLATT_OBERBEGRIFF, IDS_DATENBLATT_ANZEIGEN);
}

void TProjektDialog::CmProjektbauteilDatenblatt()
{
    TMDIClient* client = ProjektClient();
    if (!AktPBauteil && !AktPFenster && !AktFassade) {
        Hinweis(IDS_KEINE_PROJEKTBAUTEILE_FENSTER, IDS_DATENBLATT_OEFFNEN);
        return;
    }
    // The sheet needs the type behind the placed component, and gets the placement along with it.
    if (AktPBauteil && AktPBauteil->RBauteil && client)
        BauteilDatenblattZeigen(*client, Zustand, *AktPBauteil->RBauteil, AktPBauteil);
    if (AktPFenster && AktPFenster->RFenster && client) PFensterDatenblattZeigen(*client, Zustand, *AktPFenster);
    if (AktFassade) Hinweis(IDS_DATENBLATT_FASSADE, IDS_DATENBLATT_ANZEIGEN);
}

void TProjektDialog::CmBauteilaufbauPeriodisch()
{
    TMDIClient* client = ProjektClient();
    // A selected window type or group heading ends here as well, because this sheet exists for
    // component types alone.
    if (!AktRBauteil) {
        Hinweis(IDS_PERIODISCH_AUFBAU_WAEHLEN, IDS_DATENBLATT_ANZEIGEN);
        return;
    }
    if (client) PeriodenblattZeigen(*client, Zustand, *AktRBauteil);
}

void TProjektDialog::CmProjektbauteilPeriodisch()
{
    TMDIClient* client = ProjektClient();
    // Without a placed component, or with one that has no type, typ stays null and the message
    // below appears.
    TRBauteil* typ = AktPBauteil ? AktPBauteil->RBauteil : nullptr;
    if (!typ) {
        Hinweis(IDS_PERIODISCH_BAUTEIL_WAEHLEN, IDS_DATENBLATT_ANZEIGEN);
        return;
    }
    if (client) PeriodenblattZeigen(*client, Zustand, *typ);
}

// The messages come first and the client is fetched last, so they appear even when there is no
// window to open a sheet in.
void TProjektDialog::CmBauteilaufbauTemperaturverlauf()
{
    if (!AktRBauteil && !AktRFenster && AktGruppe == -1) {
        Hinweis(IDS_KEIN_AUFBAU, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    // A warning on the layers doesn't return: the profile is opened after it all the same.
    if (AktRBauteil) SchichtaufbauPruefen(AktRBauteil);
    if (AktRFenster) {
        Hinweis(IDS_TEMPERATUR_FENSTER, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    if (AktGruppe >= 0) {
        Hinweis(IDS_TEMPERATUR_OBERBEGRIFF, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    TMDIClient* client = ProjektClient();
    if (AktRBauteil && client) TemperaturblattZeigen(*client, Zustand, *AktRBauteil);
}

void TProjektDialog::CmProjektbauteilTemperaturverlauf()
{
    if (!AktPBauteil && !AktPFenster && !AktFassade) {
        Hinweis(IDS_KEINE_PROJEKTBAUTEILE_FENSTER, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    TRBauteil* typ = AktPBauteil ? AktPBauteil->RBauteil : nullptr;
    // The layers are those of the type, so the check is the same as for the construction tree.
    if (typ) SchichtaufbauPruefen(typ);
    if (AktPFenster) {
        Hinweis(IDS_TEMPERATUR_FENSTER, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    if (AktFassade) {
        Hinweis(IDS_TEMPERATUR_FASSADE, IDS_TEMPERATURVERLAUF_ANZEIGEN);
        return;
    }
    TMDIClient* client = ProjektClient();
    if (typ && client) TemperaturblattZeigen(*client, Zustand, *typ);
}
