/*
 * Ties the life of sheet windows to their entries in the window directory. A single sheet enters
 * its slot at the end of its base construction and frees it on destruction; a list sheet is only
 * removed here, on an agreed close or at the latest on destruction. The constructors mostly pick
 * the slot or list number and pass the sheet kind and its data on to TDatenWindow. The comparison
 * sheet follows either scheme, depending on its kind.
 */
#include "blaetter/Datenblattfenster.h"

#include "programm/OffeneFenster.h"

namespace {

// Maps the number a list sheet was built with to its list; numbers other than 0, 1 and 2 all give
// the temperature profiles. It returns a reference, so that removal changes the directory's own
// list.
TFensterListe& ListeMitNummer(int nummer)
{
    TOffeneFenster& f = Fensterverzeichnis();
    switch (nummer) {
    case 0: return f.Bauteildatenblaetter;
    case 1: return f.Fensterdatenblaetter;
    case 2: return f.Periodendatenblaetter;
    default: return f.Temperaturverlaufblaetter;
    }
}

// The slot clears only while it still holds this window.
void SlotFreigeben(TEinzelfenster& slot, const TWindow* w)
{
    // If another window has been entered in the slot meanwhile, the older one's destructor must
    // not clear the newer entry.
    if (slot.Fenster == w) slot.Austragen();
}

} // namespace

// Runs after TDatenWindow is constructed and Slot is set, but before the body of a derived
// constructor.
void TEinzelblattWindow::Eintragen() { Slot->Eintragen(this); }

// Slot is a bare pointer into the directory, so the directory has to outlive the window.
TEinzelblattWindow::~TEinzelblattWindow() { SlotFreigeben(*Slot, this); }

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// arguments, and hides the free function.
void TListenblattWindow::Austragen() { ::Austragen(ListeMitNummer(Liste), this); }

// Runs again for a window that CanClose already took out, so removing a window that is no longer
// listed has to be harmless.
TListenblattWindow::~TListenblattWindow() { Austragen(); }

bool TListenblattWindow::CanClose()
{
    // A refused close returns before the removal, so a sheet that stays open also stays in its
    // list.
    if (!TDatenWindow::CanClose()) return false;
    Austragen();
    return true;
}

// The kind is fixed at 0 here; the counts and number arrays follow the option in the order
// TDatenWindow is given them.
TWaermeschutzWindow::TWaermeschutzWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option,
                                         int anzahlBauteile, int anzahlFenster, const int* bauteilNr,
                                         const int* fensterNr)
    : TEinzelblattWindow(Fensterverzeichnis().Waermeschutznachweis, parent, titel, z, 0, option, anzahlBauteile,
                         anzahlFenster, bauteilNr, fensterNr)
{
}

// A sheet without a selection: after the kind come option 0, both counts 0 and no number arrays.
// With the default kind the call passes 1, 0, 0, 0, nullptr, nullptr.
TProjektDatenWindow::TProjektDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Projektdatenblatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TEnergieDatenWindow::TEnergieDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Energiedatenblatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TMassenDatenWindow::TMassenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Massendatenblatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

// Takes the same selection as the thermal sheet, but with kind 4 and a slot of its own, so both
// can be entered side by side.
TFeuchteschutzWindow::TFeuchteschutzWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option,
                                           int anzahlBauteile, int anzahlFenster, const int* bauteilNr,
                                           const int* fensterNr)
    : TEinzelblattWindow(Fensterverzeichnis().Feuchteschutznachweis, parent, titel, z, 4, option, anzahlBauteile,
                         anzahlFenster, bauteilNr, fensterNr)
{
}

// Number 0 must match the case in ListeMitNummer, or the closing window would be looked for in the
// wrong list. Entering it is left to the opener.
TBauteilDatenWindow::TBauteilDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z,
                                         TRBauteil* bauteil, TPBauteil* platziert)
    : TListenblattWindow(0, parent, titel, z, bauteil, platziert)
{
}

TFensterDatenWindow::TFensterDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z,
                                         TRFenster* fenster, TPFenster* platziert)
    : TListenblattWindow(1, parent, titel, z, fenster, platziert)
{
}

TFassadenDatenWindow::TFassadenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Fassadendatenblatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TBauteilViewWindow::TBauteilViewWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Bauteiluebersicht, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

// Resets the flag before the base destructor frees the slot, so it doesn't outlast the overview
// window.
TBauteilViewWindow::~TBauteilViewWindow() { UebersichtNachHuellflaechen = 0; }

TFlaechenDatenWindow::TFlaechenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Flaechendatenblatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

// Kind 9 takes a count and an array of component pointers instead of number arrays; its window
// counterpart below does the same with kind 10.
TBtAusDateiWindow::TBtAusDateiWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option,
                                     int anzahl, TRBauteil** liste)
    : TEinzelblattWindow(Fensterverzeichnis().BibliothekBauteilblaetter, parent, titel, z, 9, option, anzahl, liste)
{
}

TFnstAusDateiWindow::TFnstAusDateiWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option,
                                         int anzahl, TRFenster** liste)
    : TEinzelblattWindow(Fensterverzeichnis().BibliothekFensterblaetter, parent, titel, z, 10, option, anzahl, liste)
{
}

// The kind (11 by default) and the list number 2 are separate values: the first goes to
// TDatenWindow, the second only selects the list to leave.
TPeriodenDatenWindow::TPeriodenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z,
                                           TRBauteil* bauteil, int art)
    : TListenblattWindow(2, parent, titel, z, bauteil, art)
{
}

TVergleichDatenWindow::TVergleichDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z,
                                             TRBauteil* bauteil1, TEinfachBauteil* teil1, TRBauteil* bauteil2,
                                             TEinfachBauteil* teil2, int art)
    : TDatenWindow(parent, titel, z, bauteil1, teil1, bauteil2, teil2, art)
{
    TOffeneFenster& f = Fensterverzeichnis();
    // Art decides after the base is built: 13 and 14 each take their own slot, while 12 is not
    // entered here because its opener lists it.
    if (Art == 13) f.Temperaturvergleich.Eintragen(this);
    if (Art == 14) f.Glaservergleich.Eintragen(this);
}

TVergleichDatenWindow::~TVergleichDatenWindow()
{
    TOffeneFenster& f = Fensterverzeichnis();
    // Mirrors the constructor by kind; Art must therefore not change during the window's life, or
    // an entry to a destroyed window would stay behind.
    if (Art == 12) ::Austragen(f.Temperaturverlaufblaetter, this);
    if (Art == 13) SlotFreigeben(f.Temperaturvergleich, this);
    if (Art == 14) SlotFreigeben(f.Glaservergleich, this);
}

bool TVergleichDatenWindow::CanClose()
{
    if (!TDatenWindow::CanClose()) return false;
    // Only kind 12 leaves the directory on an agreed close; 13 and 14 hold their slot until the
    // destructor, as the other single sheets do.
    if (Art == 12) ::Austragen(Fensterverzeichnis().Temperaturverlaufblaetter, this);
    return true;
}

TAnlagenbewertungWindow::TAnlagenbewertungWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Anlagenbewertung, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TEnergiebedarfsausweisWindow::TEnergiebedarfsausweisWindow(TMDIClient& parent, const char* titel,
                                                           TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Energiebedarfsausweis, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TSWDatenWindow::TSWDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Sommerschutzblatt2001, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TSWA1DatenWindow::TSWA1DatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Sommerschutzblatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TKfWCO2Window::TKfWCO2Window(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().KfWCO2Blatt, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

TEnergiepassWindow::TEnergiepassWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art)
    : TEinzelblattWindow(Fensterverzeichnis().Energiepass, parent, titel, z, art, 0, 0, 0, nullptr, nullptr)
{
}

// Kind 21 is fixed, and the selection is passed on as for the thermal sheet.
TBauteilkatalogWindow::TBauteilkatalogWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option,
                                             int anzahlBauteile, int anzahlFenster, const int* bauteilNr,
                                             const int* fensterNr)
    : TEinzelblattWindow(Fensterverzeichnis().Bauteilkatalog, parent, titel, z, 21, option, anzahlBauteile,
                         anzahlFenster, bauteilNr, fensterNr)
{
}
