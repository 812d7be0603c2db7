// The detailed proofs of the project dialog: the warnings on the variant's settings, the
// proof selection, then the heat protection proof, the moisture protection and the component
// catalogue over the chosen rows. At most one window of each proof kind is open; the proof
// selection closes all three before it opens, whatever the user then chooses.

#include "project/NachweisIds.h"
#include "project/TLayoutDialog.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "programm/Datenblaetter.h"
#include "programm/Einzelblaetter.h"
#include "programm/OffeneFenster.h"
#include "programm/Normtabellen.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/TMDI.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <memory>

namespace {

// Texts of the data-sheet commands' script (datenblaetter.rc).
constexpr UINT TextWerteFehlen = 7025;        // "%3.2lf" the volume, then the envelope area
constexpr UINT TextAnlagenaufwandszahl = 7026; // caption of the e_P warnings
constexpr UINT TextEpBeiblatt = 7027;
constexpr UINT TextEpBeispielanlage = 7028;
constexpr UINT TextEpTabellen = 7029;
constexpr UINT TextEpDatenaufnahme = 8837;

// The e_P warning the variant's plant method calls for, 0 for none.
UINT EpWarnung(const TProjekt& v)
{
    // The out-of-range flags are kept per procedure. The index picks the entry of the variant's
    // present one, so a flag set under another procedure raises no warning.
    const int k = v.GueltigerVerfahrensindex();
    // Methods 0 and 7 read the same flag but differ in their text; methods 1 and 4 have flags of
    // their own. For any other method there is nothing to warn about.
    switch (v.Anlagenverfahren) {
    case 0: return v.eP_AusserhalbBereich[k] ? TextEpBeiblatt : 0;
    case 7: return v.eP_AusserhalbBereich[k] ? TextEpBeispielanlage : 0;
    case 1: return v.TabV_AusserhalbBereich[k] ? TextEpTabellen : 0;
    case 4: return v.SK_AusserhalbBereich[k] ? TextEpDatenaufnahme : 0;
    default: return 0;
    }
}

} // namespace

// Finds the MDI client that sheets are opened in: the one set explicitly, otherwise the parent of
// the project window. The result is null if there is no project window or its parent is of another
// type, so callers must test it.
TMDIClient* TProjektDialog::ProjektClient() const
{
    if (Client) return Client;
    return ProjektFenster ? dynamic_cast<TMDIClient*>(ProjektFenster->GetParentO()) : nullptr;
}

void TProjektDialog::Hinweis(UINT text, UINT titel)
{
    Meldung(GetHandle(), text, titel, MB_OK | MB_ICONEXCLAMATION);
}

// Closes the old proofs, warns, lets the user choose and opens the chosen proofs one after the
// other. The warnings don't stop the command; the selection dialog follows in any case.
void TProjektDialog::CmAusfuehrlicheNachweise()
{
    TProjekt* v = Variante();
    if (!Zustand.ProjektOffen() || !v) return;
    TOffeneFenster& f = Fensterverzeichnis();
    for (TEinzelfenster* platz : {&f.Waermeschutznachweis, &f.Feuchteschutznachweis, &f.Bauteilkatalog})
        NachweisfensterSchliessen(*platz);

    // The small-building setting is compared with the limit for the chosen issue of the
    // regulation: volume for issue 2, floor area for issue 0. Exactly 100.0 passes without a
    // message, 100.1 doesn't.
    if (v->EnEVAusgabe == 2 && v->V_e > 100.0 && v->KleinesGebaeude)
        Hinweis(IDS_GERINGES_VOLUMEN, IDS_GERINGES_VOLUMEN_TITEL);
    if (v->EnEVAusgabe == 0 && v->A_N > 50.0 && v->KleinesGebaeude)
        Hinweis(IDS_KLEINES_GEBAEUDE, IDS_KLEINES_GEBAEUDE_TITEL);
    // The plant's expenditure figure matters here just for the energy balance at normal indoor
    // temperature. Proof kinds 4 and 5 skip the warning unless Ausweisschalter1 is set.
    if (WelchesVerfahren(*v) == VerfahrenEnergiebilanz && v->NormaleInnentemperatur) {
        const int nachweis = WelcherNachweisEnEV(*v);
        if ((nachweis != 4 && nachweis != 5) || v->Ausweisschalter1)
            if (const UINT warnung = EpWarnung(*v))
                MessageBox(GetHandle(), AnlagenaufwandszahlWarnung(*v, Text(warnung)).c_str(),
                           Text(TextAnlagenaufwandszahl).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }

    auto dialog = std::make_unique<TLayoutDialog>(this, IDD_NACHWEISE, &LayoutDaten, v);
    // A plain pointer to the dialog that owns nothing. It must be reset before the method ends,
    // because the dialog is destroyed there.
    Layoutdialog = dialog.get();
    if (dialog->Execute() == IDOK) {
        // More rows than the sheets take: the first of them.
        NachweisAnzahl = std::min(dialog->AnzahlAusgewaehlt, MaxNachweisNummern);
        // The selection has to be stored before any proof is opened, since each of them reads its
        // rows from NachweisAuswahl.
        std::fill_n(NachweisAuswahl.begin(), NachweisAnzahl, 0);
        std::copy_n(dialog->Auswahl.begin(), NachweisAnzahl, NachweisAuswahl.begin());
        if (LayoutDaten.EnEVNachweis == 1) WaermeschutzNachweisOeffnen();
        // For the critical components the dialog has selected exactly them.
        if (LayoutDaten.Feuchtenachweis == 1) {
            if (LayoutDaten.FeuchteAusgewaehlt == 1) FeuchteschutzOeffnen();
            if (LayoutDaten.FeuchteBedenklich == 1) FeuchteschutzOeffnen();
        }
        if (LayoutDaten.Bauteilkatalog == 1) BauteilkatalogOeffnen();
    }
    Layoutdialog = nullptr;
}

// Turns the chosen rows into component numbers and window numbers and counts both. The counters
// are raised from the value passed in, so callers must start them at 0.
void TProjektDialog::NachweisAuswahlUebernehmen(int& bauteile, int& fenster)
{
    const TProjekt* v = Variante();
    if (!v) return;
    const int anzahl = std::clamp(NachweisAnzahl, 0, MaxNachweisNummern);
    const bool platziert = AuswahlProjektbauteile != 0;
    // The rows run through the components first and then through the windows, p being the first
    // window row. With 5 components, row 4 is the last component and row 6 is the window at index
    // 1.
    const int p = static_cast<int>(platziert ? v->PBauteile.GetItemsInContainer() : v->RBauteile.GetItemsInContainer());
    for (int i = 0; i < anzahl; ++i) {
        const int r = NachweisAuswahl[static_cast<size_t>(i)];
        // A negative row names nothing and is skipped without using up a place in the result.
        if (r < 0) continue;
        if (r < p) {
            const auto z = static_cast<unsigned>(r);
            NachweisBauteilNr[bauteile++] = platziert ? v->PBauteile[z]->Nummer : v->RBauteile[z]->Nummer;
        } else if (platziert) {
            // A row beyond the last window yields no element and is left out.
            if (const TPFenster* w = v->PFensterListe.At(static_cast<unsigned>(r - p))) NachweisFensterNr[fenster++] = w->Nummer;
        } else if (const TRFenster* w = v->RFensterListe.At(static_cast<unsigned>(r - p))) {
            NachweisFensterNr[fenster++] = w->Nummer;
        }
    }
}

// Opens one proof sheet in the place kept for its kind. Closing the previous sheet first and
// entering the new one afterwards is what keeps it at one window per kind. Of the two number
// arrays, the first bauteile and fenster entries count.
void TProjektDialog::NachweisblattOeffnen(TMDIClient& client, TEinzelfenster& platz, UINT titel, TBlattArt art,
                                          int bauteile, int fenster)
{
    NachweisfensterSchliessen(platz);
    BlattEintragen(platz, Datenblaetter().Nachweisblatt(client, Text(titel).c_str(), art, BlattOption(), bauteile,
                                                        fenster, NachweisBauteilNr, NachweisFensterNr));
}

void TProjektDialog::WaermeschutzNachweisOeffnen()
{
    int bauteile = 0, fenster = 0;
    NachweisAuswahlUebernehmen(bauteile, fenster);
    const TProjekt* v = Variante();
    TMDIClient* client = ProjektClient();
    if (!v || !client) return;
    // Opens the sheet if the variant is ready. Otherwise it says that nothing has been placed or,
    // for every other result, shows the values the proof depends on.
    switch (CanStartEnEV(*v)) {
    case StartBereit: {
        NachweisblattOeffnen(*client, Fensterverzeichnis().Waermeschutznachweis, IDS_ENEV_NACHWEIS_TITEL,
                             BlattWaermeschutz, bauteile, fenster);
        break;
    }
    case StartNichtsPlatziert: Hinweis(IDS_KEINE_PROJEKTBAUTEILE_ANGELEGT, IDS_ENEV_ANZEIGEN_TITEL); break;
    default: {
        // The text's two number fields take the arguments in this order, the volume and then the
        // whole envelope: windows of 60 and components of 340 are shown as 400.00.
        const std::string text = QVR_format(Text(TextWerteFehlen).c_str(), v->V_e, v->Fensterflaeche + v->Bauteilflaeche);
        MessageBox(GetHandle(), text.c_str(), Text(IDS_ENEV_ANZEIGEN_TITEL).c_str(), MB_OK | MB_ICONEXCLAMATION);
        break;
    }
    }
}

void TProjektDialog::FeuchteschutzOeffnen()
{
    int bauteile = 0, fenster = 0;
    NachweisAuswahlUebernehmen(bauteile, fenster);
    const TProjekt* v = Variante();
    TMDIClient* client = ProjektClient();
    if (!v || !client) return;
    // Asks for placed components even if constructions were chosen in the dialog; windows alone
    // are not enough.
    if (v->PBauteile.IsEmpty()) {
        Hinweis(IDS_KEINE_PROJEKTBAUTEILE_ANGELEGT, IDS_FEUCHTE_ALLE_TITEL);
        return;
    }
    NachweisblattOeffnen(*client, Fensterverzeichnis().Feuchteschutznachweis, IDS_FEUCHTESCHUTZ_TITEL,
                         BlattFeuchteschutz, bauteile, fenster);
}

// Follows the same steps as the moisture protection, with its own window place and its own message
// when no component is placed.
void TProjektDialog::BauteilkatalogOeffnen()
{
    int bauteile = 0, fenster = 0;
    NachweisAuswahlUebernehmen(bauteile, fenster);
    const TProjekt* v = Variante();
    TMDIClient* client = ProjektClient();
    if (!v || !client) return;
    if (v->PBauteile.IsEmpty()) {
        Hinweis(IDS_KEIN_KATALOG, IDS_BAUTEILKATALOG);
        return;
    }
    NachweisblattOeffnen(*client, Fensterverzeichnis().Bauteilkatalog, IDS_BAUTEILKATALOG, BlattBauteilkatalog,
                         bauteile, fenster);
}
