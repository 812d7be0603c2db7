// The main menu's data sheets of the current variant: each command checks what its sheet
// needs, says why when it cannot open, and brings an open sheet to the front or opens a new
// one. The heat-demand certificate runs its data wizard first; the component comparison
// asks for its two sections and always shows the latest choice in a new window. While the
// program has no sheet of a kind, its command stays disabled.

#include "programm/Hauptclient.h"
#include "shell/DatenblattIds.h"
#include "shell/EBAusweis.h"
#include "shell/bauphysMDIClient.h"
#include "toolbelt/QVRSprintf.h"

#include "programm/Einzelblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/Normtabellen.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "aufmass/TBTVergleichDialog.h"
#include "blaetter/ausweise/WBAusweisIds.h"
#include "programm/AufmassIds.h"
#include "programm/ProjektIds.h"
#include "sommer/SommerIds.h"

#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "win/MessageBox.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

TEBAusweisAssistent& EBAusweisAssistent()
{
    static TEBAusweisAssistent assistent = EBAusweisWizard;
    return assistent;
}

namespace {

TBlattArt ArtDesBefehls(UINT befehl)
{
    switch (befehl) {
    case CM_PROJEKTDATEN: return BlattProjekt;
    case CM_HUELLFLAECHENDATEN: return BlattHuellflaechen;
    case CM_BAUTEILUEBERSICHT: return BlattBauteilansicht;
    case CM_VOLUMENDATEN: return BlattFlaechen;
    case CM_MASSENERMITTLUNG: return BlattMassen;
    case CM_ANLAGENBEWERTUNG: return BlattAnlagenbewertung;
    case CM_ENERGIEBEDARFSAUSWEIS: return BlattEnergiebedarfsausweis;
    case CM_WAERMEBEDARFSAUSWEIS_WSCHVO: return BlattWaermebedarfsausweisWSchVO;
    case CM_SOMMER_DATENBLATT_2001: return BlattSW;
    default: return BlattSWA1; // CM_SOMMER_DATENBLATT
    }
}

// The text with its "%3.2lf" places filled in order; the table's text is never a format.
std::string ZahlenEinsetzen(std::string text, std::initializer_list<double> zahlen)
{
    static const std::string platz = "%3.2lf";
    size_t ab = 0;
    for (double z : zahlen) {
        const size_t stelle = text.find(platz, ab);
        if (stelle == std::string::npos) break;
        char zahl[64];
        QVR_snprintf(zahl, sizeof zahl, "%3.2lf", z);
        text.replace(stelle, platz.size(), zahl);
        ab = stelle + std::strlen(zahl);
    }
    return text;
}

} // namespace

TProjekt* bauphysMDIClient::Variante() const
{
    TGesamtProjekt* p = Zustand.Projekt();
    return p ? p->AktVariante : nullptr;
}

void bauphysMDIClient::CeDatenblatt(TCommandEnabler& ce)
{
    const UINT id = ce.GetId();
    bool an = Zustand.ProjektOffen() && Datenblaetter().Vorhanden(ArtDesBefehls(id));
    if (id == CM_ENERGIEBEDARFSAUSWEIS) an = an && static_cast<bool>(EBAusweisAssistent());
    ce.Enable(an);
}

void bauphysMDIClient::Hinweis(UINT text, UINT titel) { Meldung(GetHandle(), text, titel, MB_OK | MB_ICONEXCLAMATION); }

// The project data sheet needs a balance that can start; a plant expenditure factor taken
// outside its procedure's range is pointed out before the sheet opens.
void bauphysMDIClient::CmProjektDatenblatt()
{
    TProjekt* v = Variante();
    if (!v) return;
    const TStartbereitschaft r = CanStartEnEV(*v);
    if (r == StartNichtsPlatziert) {
        Meldung(0, IDS_KEINE_BAUTEILE_ANGELEGT, IDS_PROJEKTDATENBLATT_ANZEIGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (r != StartBereit) {
        const std::string text =
            ZahlenEinsetzen(Text(IDS_WERTE_FEHLEN), {v->V_e, v->Fensterflaeche + v->Bauteilflaeche});
        MessageBox(0, text.c_str(), Text(IDS_PROJEKTDATENBLATT_ANZEIGEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int nachweis = WelcherNachweisEnEV(*v);
    if (WelchesVerfahren(*v) == VerfahrenEnergiebilanz && v->NormaleInnentemperatur && nachweis != 4 && nachweis != 5) {
        const int b = v->GueltigerVerfahrensindex();
        UINT warnung = 0;
        switch (v->Anlagenverfahren) {
        case 0: warnung = v->eP_AusserhalbBereich[b] ? IDS_EP_BEREICH_BEIBLATT : 0; break;
        case 7: warnung = v->eP_AusserhalbBereich[b] ? IDS_EP_BEREICH_BEISPIELANLAGE : 0; break;
        case 1: warnung = v->TabV_AusserhalbBereich[b] ? IDS_EP_BEREICH_TABELLEN : 0; break;
        case 4: warnung = v->SK_AusserhalbBereich[b] ? IDS_EP_BEREICH_DATENAUFNAHME : 0; break;
        default: break;
        }
        if (warnung)
            MessageBox(GetHandle(), AnlagenaufwandszahlWarnung(*v, Text(warnung)).c_str(), Text(IDS_ANLAGENAUFWANDSZAHL).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
    }
    EinzelblattOeffnen(*this, BlattProjekt, Text(IDS_PROJEKTDATENBLATT));
}

// The envelope sheet and the component overview need a placed component or window.
void bauphysMDIClient::CmHuellflaechenDatenblatt()
{
    const TProjekt* v = Variante();
    if (!v) return;
    if (v->PBauteile.IsEmpty() && v->PFensterListe.IsEmpty()) {
        Hinweis(IDS_KEINE_BAUTEILE_DATENBLATT, IDS_HUELLFLAECHEN_DATENBLATT);
        return;
    }
    EinzelblattOeffnen(*this, BlattHuellflaechen, Text(IDS_HUELLFLAECHEN_DATENBLATT));
}

void bauphysMDIClient::CmBauteilUebersicht()
{
    const TProjekt* v = Variante();
    if (!v) return;
    if (v->PBauteile.IsEmpty() && v->PFensterListe.IsEmpty()) {
        Hinweis(IDS_KEINE_BAUTEILE_DATENBLATT, IDS_BAUTEILUEBERSICHT);
        return;
    }
    EinzelblattOeffnen(*this, BlattBauteilansicht, Text(IDS_BAUTEILUEBERSICHT));
}

void bauphysMDIClient::CmVolumenFlaechenDatenblatt()
{
    const TProjekt* v = Variante();
    if (!v) return;
    if (!(v->V_e > 0)) {
        Hinweis(IDS_KEIN_GEBAEUDEVOLUMEN, IDS_FLAECHENDATENBLATT);
        return;
    }
    EinzelblattOeffnen(*this, BlattFlaechen, Text(IDS_FLAECHENDATENBLATT));
}

// The quantities are recomputed also when the open sheet only comes to the front.
void bauphysMDIClient::CmMassenermittlung()
{
    TProjekt* v = Variante();
    if (!v) return;
    v->Massenermittlung();
    EinzelblattOeffnen(*this, BlattMassen, Text(IDS_MASSENERMITTLUNG));
}

void bauphysMDIClient::CmAnlagenbewertung()
{
    const TProjekt* v = Variante();
    if (!v) return;
    if (!v->NormaleInnentemperatur) {
        Hinweis(IDS_NUR_NORMALE_INNENTEMPERATUREN, IDS_ANLAGENBEWERTUNG);
        return;
    }
    if (v->Anlagenverfahren < 1 || v->Anlagenverfahren > 3) {
        Hinweis(IDS_NUR_TABELLEN_DETAILLIERT, IDS_ANLAGENBEWERTUNG);
        return;
    }
    if (!v->MitHA && !v->MitTWW && !v->MitLA) {
        Hinweis(IDS_KEIN_ANLAGENTYP, IDS_ANLAGENBEWERTUNG);
        return;
    }
    if (v->TabV_AusserhalbBereich[v->GueltigerVerfahrensindex()])
        MessageBox(GetHandle(), AnlagenaufwandszahlWarnung(*v, Text(IDS_EP_BEREICH_TABELLEN)).c_str(),
                   Text(IDS_ANLAGENAUFWANDSZAHL).c_str(), MB_OK | MB_ICONEXCLAMATION);
    EinzelblattOeffnen(*this, BlattAnlagenbewertung, Text(IDS_ANLAGENBEWERTUNG));
}

// The certificate: where none is required the user is asked whether to show it all the
// same; the data wizard then runs, and only a confirmed wizard opens the sheet.
void bauphysMDIClient::CmEnergiebedarfsausweis()
{
    TProjekt* v = Variante();
    const TEBAusweisAssistent& assistent = EBAusweisAssistent();
    if (!v || !assistent) return;
    if (WelcherNachweisEnEV(*v) == 15) {
        Hinweis(IDS_KEIN_AUSWEIS_NOETIG, IDS_ENERGIEBEDARFSAUSWEIS);
        return;
    }
    static constexpr UINT fragen[] = {IDS_AUSWEIS_TROTZDEM, IDS_AUSWEIS_KEINE_ANFORDERUNG,
                                      IDS_AUSWEIS_GERINGES_VOLUMEN};
    const int k = WelcherEnergiebedarfsausweis(*v);
    if (k >= 0 && k <= 2 &&
        Meldung(GetHandle(), fragen[k], IDS_ENERGIEBEDARFSAUSWEIS, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    bool geaendert = false;
    if (!assistent(*v, Zustand.HilfeDateiPfad, GetHandle(), geaendert)) return;
    if (geaendert) ZertifikatGeaendert();
    EinzelblattOeffnen(*this, BlattEnergiebedarfsausweis, Text(IDS_ENERGIEBEDARFSAUSWEIS));
}

// The heat-demand certificate under the heat protection ordinance, of the procedure the variant's data call for.
void bauphysMDIClient::CmWaermebedarfsausweis()
{
    if (Variante()) EinzelblattOeffnen(*this, BlattWaermebedarfsausweisWSchVO, Text(IDS_WB_AUSWEIS_TITEL));
}

// The summer heat protection sheet of the 2001 edition or of the later ones, over the
// rooms of its group.
bool hauptclient::Ist(const TWindow* client) { return dynamic_cast<const bauphysMDIClient*>(client) != nullptr; }

void hauptclient::SWDatenblattAnzeigen(TWindow* client, bool neueNorm)
{
    if (auto* c = dynamic_cast<bauphysMDIClient*>(client)) c->SWDatenblattAnzeigen(neueNorm);
}

void bauphysMDIClient::SWDatenblattAnzeigen(bool neueNorm)
{
    const TProjekt* v = Variante();
    if (!v) return;
    if ((neueNorm ? v->SWRaeume2003 : v->SWRaeume2001).IsEmpty()) {
        Hinweis(IDS_KEINE_RAEUME, IDS_SOMMERSCHUTZ);
        return;
    }
    const UINT titel = !neueNorm ? IDS_SW_TITEL_2001 : v->SWBerechnungsvariante ? IDS_SW_TITEL_A1 : IDS_SW_TITEL_2003;
    EinzelblattOeffnen(*this, neueNorm ? BlattSWA1 : BlattSW, Text(titel));
}

void bauphysMDIClient::CeBauteilVergleich(TCommandEnabler& ce)
{
    ce.Enable(Zustand.ProjektOffen() && Datenblaetter().Vorhanden(BlattVergleichTemperatur) &&
              Datenblaetter().Vorhanden(BlattVergleichGlaser));
}

// Two sections compared in their temperature profiles or Glaser diagrams; an open
// comparison of that kind gives way to the new choice.
void bauphysMDIClient::CmBauteilVergleich()
{
    TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    auto dialog = std::make_unique<TBTVergleichDialog>(this, IDD_BAUTEILVERGLEICH, p);
    if (dialog->Execute() != IDOK) return;
    if (!dialog->Bauteil[0] || !dialog->Bereich[0] || !dialog->Bauteil[1] || !dialog->Bereich[1]) {
        Hinweis(IDS_DATENBLATT_NICHT_MOEGLICH, IDS_INFO);
        return;
    }
    const TBlattArt art = dialog->Diagrammart == 0   ? BlattVergleichTemperatur
                          : dialog->Diagrammart == 1 ? BlattVergleichGlaser
                                                     : BlattProjekt;
    if (art == BlattProjekt) return;
    TEinzelfenster& platz = *Blattplatz(art);
    if (platz.Offen && platz.Fenster) {
        TWindow* alt = platz.Fenster;
        platz.Austragen();
        alt->Destroy();
        delete alt;
    }
    BlattEintragen(platz, Datenblaetter().VergleichDatenblatt(*this, Text(IDS_BAUTEILVERGLEICH).c_str(),
                                                              dialog->Bauteil[0], dialog->Bereich[0],
                                                              dialog->Bauteil[1], dialog->Bereich[1], art));
}
