/*
 * Opens the program's data-sheet windows for callers that know only the TDatenblaetter interface.
 * The opening methods share one path: find the program state, test what the sheet needs, construct
 * the window and pass it to Zeigen, which creates it. Methods that receive a plain window first
 * climb to its MDI client. A null result means that no sheet was opened, whether the state, a
 * needed argument, a matching sheet kind or the window itself was lacking.
 */
#include "shell/TProgrammDatenblaetter.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/ausweise/TWaermeBedarfsAusweisWindow.h"

#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "owl/TMDI.h"

namespace {

// The window made, shown; nullptr (and the object gone) when it did not come up.
TWindow* Zeigen(TWindow* w)
{
    if (!w) return nullptr;
    // A window that fails to come up is deleted here because no caller keeps its pointer; one that
    // came up must not be deleted by this code.
    if (!w->Create()) {
        delete w;
        return nullptr;
    }
    return w;
}

// Looks for the MDI client from w itself upwards, so a client passed in is returned at once and a
// dialog inside an MDI child is followed through the child to the client. Null, or a chain without
// a client, gives nullptr.
TMDIClient* AlsClient(TWindow* w)
{
    for (; w; w = w->GetParentO())
        if (auto* c = dynamic_cast<TMDIClient*>(w)) return c;
    return nullptr;
}

} // namespace

// Finds the state in a fixed order: the one given to the constructor, then that of the parent if
// it is the program's own client, then that of the application. The object installed below has
// none of its own, so it goes by the parent for each sheet.
TProgrammZustand* TProgrammDatenblaetter::ZustandVon(TWindow& parent) const
{
    if (Zustand) return Zustand;
    if (auto* client = dynamic_cast<bauphysMDIClient*>(&parent)) return &client->Zustand;
    // A null application is harmless here, since dynamic_cast of a null pointer gives null.
    if (auto* app = dynamic_cast<bauphysApp*>(parent.GetApplication())) return &app->Zustand();
    return nullptr;
}

// Tests the number range alone. Whether a sheet opens also depends on the method called:
// Einzelblatt, for instance, returns nullptr for a kind that belongs to Nachweisblatt.
bool TProgrammDatenblaetter::Vorhanden(TBlattArt art) const { return art >= 0 && art <= 22; }

TWindow* TProgrammDatenblaetter::BauteilDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ,
                                                   TPBauteil* platziert)
{
    TProgrammZustand* z = ZustandVon(parent);
    // The component type is required; platziert is handed to the window as it came, also when
    // null.
    if (!z || !typ) return nullptr;
    return Zeigen(new TBauteilDatenWindow(parent, titel, *z, typ, platziert));
}

TWindow* TProgrammDatenblaetter::FensterDatenblatt(TWindow* parent, const char* titel, TRFenster* typ,
                                                   TPFenster* platziert)
{
    TMDIClient* client = AlsClient(parent);
    // Without a client z stays null, so the one test of z below also guards the use of *client.
    TProgrammZustand* z = client ? ZustandVon(*client) : nullptr;
    if (!z || !typ) return nullptr;
    return Zeigen(new TFensterDatenWindow(*client, titel, *z, typ, platziert));
}

TWindow* TProgrammDatenblaetter::PeriodenDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ,
                                                    TBlattArt art)
{
    TProgrammZustand* z = ZustandVon(parent);
    // Only the state and the type are tested; art goes on to the window, whatever its number.
    if (!z || !typ) return nullptr;
    return Zeigen(new TPeriodenDatenWindow(parent, titel, *z, typ, art));
}

TWindow* TProgrammDatenblaetter::VergleichDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* links,
                                                     TEinfachBauteil* linkerBereich, TRBauteil* rechts,
                                                     TEinfachBauteil* rechterBereich, TBlattArt art)
{
    TProgrammZustand* z = ZustandVon(parent);
    // Only the kinds 12, 13 and 14 are comparisons; 11 or 15 gives nullptr. The left component is
    // required, while the right one and both areas are passed on untested.
    if (!z || !links || (art != 12 && art != 13 && art != 14)) return nullptr;
    return Zeigen(new TVergleichDatenWindow(parent, titel, *z, links, linkerBereich, rechts, rechterBereich, art));
}

// The sheet kind has no name because it changes nothing: the window class is fixed, and option,
// anzahl and liste go on as given.
TWindow* TProgrammDatenblaetter::BauteilAusgabe(TWindow* parent, const char* titel, TBlattArt, int option, int anzahl,
                                                TRBauteil** liste)
{
    TMDIClient* client = AlsClient(parent);
    TProgrammZustand* z = client ? ZustandVon(*client) : nullptr;
    if (!z) return nullptr;
    return Zeigen(new TBtAusDateiWindow(*client, titel, *z, option, anzahl, liste));
}

// The window-type counterpart of BauteilAusgabe, with the same climb to the client and the same
// unused sheet kind.
TWindow* TProgrammDatenblaetter::FensterAusgabe(TWindow* parent, const char* titel, TBlattArt, int option, int anzahl,
                                                TRFenster** liste)
{
    TMDIClient* client = AlsClient(parent);
    TProgrammZustand* z = client ? ZustandVon(*client) : nullptr;
    if (!z) return nullptr;
    return Zeigen(new TFnstAusDateiWindow(*client, titel, *z, option, anzahl, liste));
}

TWindow* TProgrammDatenblaetter::Einzelblatt(TMDIClient& parent, const char* titel, TBlattArt art)
{
    TProgrammZustand* z = ZustandVon(parent);
    if (!z) return nullptr;
    // These sheets need nothing beyond the state. A window is constructed only inside its case, so
    // the default has nothing to free; a new sheet of this sort needs a case here.
    switch (art) {
    case BlattProjekt: return Zeigen(new TProjektDatenWindow(parent, titel, *z));
    case BlattEnergie: return Zeigen(new TEnergieDatenWindow(parent, titel, *z));
    case BlattMassen: return Zeigen(new TMassenDatenWindow(parent, titel, *z));
    case BlattHuellflaechen: return Zeigen(new TFassadenDatenWindow(parent, titel, *z));
    case BlattBauteilansicht: return Zeigen(new TBauteilViewWindow(parent, titel, *z));
    case BlattFlaechen: return Zeigen(new TFlaechenDatenWindow(parent, titel, *z));
    case BlattAnlagenbewertung: return Zeigen(new TAnlagenbewertungWindow(parent, titel, *z));
    case BlattEnergiebedarfsausweis: return Zeigen(new TEnergiebedarfsausweisWindow(parent, titel, *z));
    case BlattSW: return Zeigen(new TSWDatenWindow(parent, titel, *z));
    case BlattSWA1: return Zeigen(new TSWA1DatenWindow(parent, titel, *z));
    case BlattKfWCO2: return Zeigen(new TKfWCO2Window(parent, titel, *z));
    case BlattEnergiepass: return Zeigen(new TEnergiepassWindow(parent, titel, *z));
    case BlattWaermebedarfsausweisWSchVO: return Zeigen(new TWaermeBedarfsAusweisWindow(parent, titel, *z));
    default: return nullptr;
    }
}

TWindow* TProgrammDatenblaetter::Nachweisblatt(TMDIClient& parent, const char* titel, TBlattArt art, int option,
                                               int anzahlBauteile, int anzahlFenster, const int* bauteilNr,
                                               const int* fensterNr)
{
    TProgrammZustand* z = ZustandVon(parent);
    if (!z) return nullptr;
    // The three sheets take the same arguments, with both counts ahead of both number lists; the
    // order matters, because swapped counts or lists would still compile.
    switch (art) {
    case BlattWaermeschutz:
        return Zeigen(new TWaermeschutzWindow(parent, titel, *z, option, anzahlBauteile, anzahlFenster, bauteilNr,
                                              fensterNr));
    case BlattFeuchteschutz:
        return Zeigen(new TFeuchteschutzWindow(parent, titel, *z, option, anzahlBauteile, anzahlFenster, bauteilNr,
                                               fensterNr));
    case BlattBauteilkatalog:
        return Zeigen(new TBauteilkatalogWindow(parent, titel, *z, option, anzahlBauteile, anzahlFenster, bauteilNr,
                                                fensterNr));
    default: return nullptr;
    }
}

void DatenblaetterEinrichten()
{
    // Static because DatenblaetterSetzen receives only its address, which has to stay valid after
    // this function returns. A second call would hand over the same object again.
    static TProgrammDatenblaetter blaetter;
    DatenblaetterSetzen(&blaetter);
    BlattdatenSpeicherEinrichten();
}
