/*
 * Lets the user pick one record from a filtered list, with one template serving both glazings and
 * frames. The traits class A supplies the base dialog, record type, texts, column count and
 * settings key. A radio button refills the list through BaumFuellen, which asks FilterPruefen
 * about the records, and that reads the radio buttons again. CmEinfuegen stores the chosen pointer
 * and ends the dialog.
 */
#include "bibliothek/TSatzWahlDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "programm/BibliothekIds.h"

#include "programm/Texte.h"

#include "owl/Controls.h"
#include "win/MessageBox.h"

// The constructor reads the column widths under this key and CanClose stores them under it, so
// both choosers need keys of their own.
const char* const TVerglasungWahl::Schluessel = "VerglasungEinfuegenSp";
const char* const TVerglasungWahl::Vorgabe = "0,0,0,0,0";
const UINT TVerglasungWahl::GenauEinen = IDS_VG_GENAU_EINEN_AENDERN;
const UINT TVerglasungWahl::Titel = IDS_VG_AENDERN;
const char* const TRahmenWahl::Schluessel = "RahmenEinfuegenSp";
const char* const TRahmenWahl::Vorgabe = "0,0,0,";
const UINT TRahmenWahl::GenauEinen = IDS_RA_GENAU_EINEN_AENDERN;
const UINT TRahmenWahl::Titel = IDS_RA_AENDERN;

namespace {
// The position is the library code: 0 stands for all, 1 to 3 for a single library.
// GezeigteBibliothek returns this index.
constexpr int SwDatenbankIds[4] = {IDC_WA_ALLE, IDC_BS_HERSTELLERDB, IDC_BS_ANWENDER, IDC_BS_ALT};
} // namespace

template <class A> bool TSatzWahlDialog<A>::Find(TEventInfo& info)
{
    using TThis = TSatzWahlDialog<A>;
    static const TResponseTableEntry eintraege[] = {
        EV_COMMAND(IDHELP, CmHelp),
        EV_COMMAND(IDC_BS_EINFUEGEN, CmEinfuegen),
        EV_COMMAND(CM_DB_EINFUEGEN, CmEinfuegen),
        EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_DBLCLK, CmEinfuegen),
        EV_CHILD_NOTIFY(IDC_BT_LISTE, TLN_RCLICK, EvKontextmenue),
        EV_COMMAND(IDC_WA_ALLE, CmDatenbankWaehlen),
        EV_COMMAND(IDC_BS_HERSTELLERDB, CmDatenbankWaehlen),
        EV_COMMAND(IDC_BS_ANWENDER, CmDatenbankWaehlen),
        EV_COMMAND(IDC_BS_ALT, CmDatenbankWaehlen),
        TResponseTableEntry{},
    };
    // The chooser's own entries are searched first, so they win over an entry of the base for the
    // same event; what they lack goes on to the base.
    return this->SearchEntries(eintraege, info) || A::Basis::Find(info);
}

template <class A>
TSatzWahlDialog<A>::TSatzWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : A::Basis(parent, resId, zustand)
{
    for (int i = 0; i < 4; ++i) Datenbank[i] = new TRadioButton(this, SwDatenbankIds[i]);
    this->SpaltenLesen(A::Schluessel, A::Vorgabe, Spaltenbreiten.data(), A::Spalten);
}

template <class A> void TSatzWahlDialog<A>::SetupWindow()
{
    A::Basis::SetupWindow();
    this->BreitenSetzen(*this->Baum(), Spaltenbreiten.data(), A::Spalten);
    // The buttons must be set before BaumFuellen, because the filter reads them while the list is
    // being filled.
    for (int i = 0; i < 4; ++i) Datenbank[i]->SetCheck(i == 0 ? BF_CHECKED : BF_UNCHECKED);
    this->BaumFuellen();
}

template <class A> int TSatzWahlDialog<A>::GezeigteBibliothek() const
{
    for (int i = 1; i < 4; ++i)
        if (Datenbank[i]->GetCheck() == BF_CHECKED) return i;
    return 0;
}

template <class A> bool TSatzWahlDialog<A>::FilterPruefen(Satz* satz)
{
    const int code = GezeigteBibliothek();
    // With button 2 checked, a record whose key says 3 is dropped here before the base looks at
    // its search criteria.
    if (code != 0 && satz->Schluessel.Datenbank != code) return false;
    return A::Basis::FilterPruefen(satz);
}

template <class A> void TSatzWahlDialog<A>::CmEinfuegen()
{
    // No selection or several give the message and leave the dialog open, with GewaehlterDatensatz
    // unchanged. Past this test front() has exactly one record to return.
    if (!this->Browser.GenauEiner()) {
        Meldung(this->GetHandle(), A::GenauEinen, A::Titel, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    GewaehlterDatensatz = this->Browser.Auswahl.front();
    this->CloseWindow(Gewaehlt);
}

template <class A> void TSatzWahlDialog<A>::CmHelp() { TBibliotheksHilfe::Zeigen(this->GetHandle(), A::Hilfe); }

template <class A> bool TSatzWahlDialog<A>::CanClose()
{
    this->SpaltenSchreiben(A::Schluessel, A::Spalten);
    return TDateiDialog::CanClose();
}

// The member bodies exist only in this file and the header declares these two instantiations
// extern. Another traits class needs a line in both places.
template class TSatzWahlDialog<TVerglasungWahl>;
template class TSatzWahlDialog<TRahmenWahl>;
