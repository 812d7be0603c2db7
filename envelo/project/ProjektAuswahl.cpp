// Rows of the two trees and back, the dialog's selection, the button states and the
// enablers of the popup entries, the context menus, marking related rows across the trees,
// renaming the placements of a construction after it, the envelope data sheet, and closing
// the windows of elements about to be deleted.

#include "project/TProjektDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektIds.h"
#include "project/TProjektWindow.h"

#include "programm/Einzelblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <algorithm>

namespace {
constexpr int HuellSpalten = 4;
}

// --- rows ---

int TProjektDialog::HuellflaechenZeileSuchen(int nummer, int modus) const
{
    // Mode and number are compared together, because a facade, a placed component and a placed
    // window may carry the same number. The modes are 0 for a facade, 1 for a component and 2 for
    // a window. HuellZeilen runs parallel to the tree's rows, so the index found is the tree row;
    // -1 means that the element has no row.
    for (size_t i = 0; i < HuellZeilen.size(); ++i)
        if (HuellZeilen[i].Modus == modus && HuellZeilen[i].Nummer == nummer) return static_cast<int>(i);
    return -1;
}

// Resolves a row into the element behind it. All three pointers are cleared first and at most one
// is set, so the caller learns the kind from the one that is not null. A row of -1 stands for the
// row selected in the tree. The row comes back even when it names no element, and the pointers
// then stay null.
int TProjektDialog::HuellflaechenAuswahlLesen(TFassade*& fassade, TPBauteil*& bauteil, TPFenster*& fenster, int zeile) const
{
    fassade = nullptr;
    bauteil = nullptr;
    fenster = nullptr;
    if (zeile == -1) zeile = Huelle->GetSelectedRow();
    const TProjekt* v = Variante();
    if (!v || zeile < 0 || zeile >= static_cast<int>(HuellZeilen.size())) return zeile;
    const TZeilenverweis& z = HuellZeilen[static_cast<size_t>(zeile)];
    if (z.Modus == 0) {
        for (TFassade* f : v->Fassaden)
            if (f->Nummer == z.Nummer) fassade = f;
    } else if (z.Modus == 1) {
        bauteil = PBauteilMitNummer(v->PBauteile, z.Nummer);
    } else {
        fenster = v->PFensterMitNummer(z.Nummer);
    }
    return zeile;
}

// The same lookup for the construction tree, where mode 0 is a group with its kind 0 to 9 as the
// number, 1 a component type and 2 a window type.
int TProjektDialog::BauteilaufbauZeileSuchen(int wert, int modus) const
{
    for (size_t i = 0; i < AufbauZeilen.size(); ++i)
        if (AufbauZeilen[i].Modus == modus && AufbauZeilen[i].Nummer == wert) return static_cast<int>(i);
    return -1;
}

// Sets at most one of the three results for the selected row. The group is -1 for a type's row and
// also when no row is selected, so a negative group alone does not prove that a type was chosen.
int TProjektDialog::BauteilaufbauAuswahlLesen(TRBauteil*& typ, TRFenster*& fenster, int& gruppe) const
{
    typ = nullptr;
    fenster = nullptr;
    gruppe = -1;
    const int zeile = Aufbau->GetSelectedRow();
    const TProjekt* v = Variante();
    if (!v || zeile < 0 || zeile >= static_cast<int>(AufbauZeilen.size())) return zeile;
    const TZeilenverweis& z = AufbauZeilen[static_cast<size_t>(zeile)];
    if (z.Modus == 0) gruppe = z.Nummer;
    else if (z.Modus == 1) typ = v->RBauteilMitNummer(z.Nummer);
    else fenster = v->RFensterMitNummer(z.Nummer);
    return zeile;
}

// --- the selection and the buttons ---

void TProjektDialog::HuellflaechenAuswahlGeaendert()
{
    // The old marks go first, then the row is read straight into the dialog's Akt members, and the
    // buttons follow after that because they are computed from those members.
    MarkierungenLoeschen();
    HuellZeile = HuellflaechenAuswahlLesen(AktFassade, AktPBauteil, AktPFenster, -1);
    HuellElementGewaehlt = AktPBauteil || AktPFenster;
    SchaltflaechenAktualisieren();
    HuellflaechenZellenhinweis();
}

// Chooses the hint from the kind of the selected row and the current column. The text number 0
// stands for no hint and remains when no element is selected.
void TProjektDialog::HuellflaechenZellenhinweis()
{
    if (!Zustand.Statuszeile) return;
    UINT text = 0;
    const int spalte = Huelle->GetCurrentColumn();
    if (AktFassade) {
        text = spalte == 3 ? IDS_HINWEIS_FASSADE_FLAECHE : IDS_HINWEIS_FASSADE;
    } else if (AktPBauteil || AktPFenster) {
        switch (spalte) {
        case 1: text = IDS_HINWEIS_KURZNAME; break;
        case 2: text = AktPFenster ? IDS_HINWEIS_FENSTERTYP : IDS_HINWEIS_TYP; break;
        case 3: text = IDS_HINWEIS_FLAECHE; break;
        default: text = IDS_HINWEIS_NAME; break;
        }
    }
    // The temporary string lives until the end of this statement, so its characters stay valid
    // during the call.
    Zustand.Statuszeile->SetHintText(text ? Text(text).c_str() : nullptr);
}

void TProjektDialog::BauteilaufbauAuswahlGeaendert()
{
    MarkierungenLoeschen();
    AufbauZeile = BauteilaufbauAuswahlLesen(AktRBauteil, AktRFenster, AktGruppe);
    SchaltflaechenAktualisieren();
}

// AktiverBaum is 1 for the envelope tree and 0 for the construction tree. The buttons are
// recomputed only when the focus crosses over, since the move button depends on the active tree.
void TProjektDialog::HuellflaechenFokus()
{
    MarkierungenLoeschen();
    if (AktiverBaum == 0) {
        AktiverBaum = 1;
        SchaltflaechenAktualisieren();
    }
}

void TProjektDialog::BauteilaufbauFokus()
{
    MarkierungenLoeschen();
    if (AktiverBaum == 1) {
        AktiverBaum = 0;
        SchaltflaechenAktualisieren();
    }
}

// Both selections count together. With a facade and a component type selected, Zuordnen is on and
// NeuZuordnen off, because a facade has no construction to replace; with a placed component
// instead of the facade both are on.
void TProjektDialog::SchaltflaechenAktualisieren()
{
    const bool typ = AktRBauteil || AktRFenster;
    const bool platziert = AktPBauteil || AktPFenster;
    const bool element = AktFassade || platziert;
    TKnopfzustand k;
    k.AufbauLoeschen = typ || AktGruppe >= 0;
    k.AufbauAendern = typ;
    k.HuelleAendern = element;
    k.Zuordnen = element && typ;
    k.NeuZuordnen = platziert && typ;
    // Moving follows the selection only while the envelope tree is the active one.
    k.Bewegen = AktiverBaum == 1 ? platziert : Knopfzustand.Bewegen;
    // Stored only after k.Bewegen has been read from the old state above. Assigning earlier would
    // lose the value that is kept while the construction tree is active.
    Knopfzustand = k;
    // A control that the dialog lacks is skipped, and a button whose command has no entry stays
    // disabled whatever the selection says.
    const auto setzen = [this](int id, bool an) {
        if (TWindow* w = ChildWithId(id)) w->EnableWindow(an && BefehlGebaut(static_cast<UINT>(id)));
    };
    setzen(IDC_AUFBAU_LOESCHEN, k.AufbauLoeschen);
    setzen(IDC_AUFBAU_AENDERN, k.AufbauAendern);
    setzen(IDC_AUFBAU_KOPIEREN, k.AufbauAendern);
    setzen(IDC_HUELLE_AENDERN, k.HuelleAendern);
    setzen(IDC_HUELLE_KOPIEREN, k.HuelleAendern);
    setzen(IDC_HUELLE_LOESCHEN, k.HuelleAendern);
    setzen(IDC_ZUORDNEN, k.Zuordnen);
    setzen(IDC_NEU_ZUORDNEN, k.NeuZuordnen);
    setzen(IDC_BEWEGEN, k.Bewegen);
}

// AktGruppe is negative for a selected type but also with no row selected, so the command is
// enabled in both cases and has to check for a type itself.
void TProjektDialog::CeBauteilaufbauGewaehlt(TCommandEnabler& ce) { ce.Enable(AktGruppe < 0 && BefehlGebaut(ce.GetId())); }
void TProjektDialog::CePBauteilGewaehlt(TCommandEnabler& ce) { ce.Enable(AktPBauteil && BefehlGebaut(ce.GetId())); }
void TProjektDialog::CeRBauteilGewaehlt(TCommandEnabler& ce) { ce.Enable(AktRBauteil && BefehlGebaut(ce.GetId())); }
void TProjektDialog::CeHuellflaecheZuordnen(TCommandEnabler& ce)
{
    // A facade is enough here, in contrast to CeNeuZuordnen, which needs a placed element.
    ce.Enable(AktGruppe < 0 && (AktFassade || AktPBauteil || AktPFenster) && BefehlGebaut(ce.GetId()));
}
void TProjektDialog::CeNeuZuordnen(TCommandEnabler& ce)
{
    ce.Enable(AktGruppe < 0 && (AktPBauteil || AktPFenster) && BefehlGebaut(ce.GetId()));
}

// A command has an entry of its own in the table (not only an enabler).
bool TProjektDialog::BefehlGebaut(UINT id)
{
    TEventInfo c = TEventInfo::ForCommand(id);
    return Find(c);
}

// --- context menus ---

void TProjektDialog::HuellflaechenKontextmenue()
{
    if (AktFassade) Kontextmenue(Huelle, IDM_FASSADE);
    else if (AktPBauteil || AktPFenster) Kontextmenue(Huelle, IDM_PROJEKTBAUTEILE);
}

void TProjektDialog::BauteilaufbauKontextmenue() { Kontextmenue(Aufbau, IDM_BAUTEILAUFBAU); }

// --- marks across the trees ---

void TProjektDialog::CmBauteilaufbauMarkieren()
{
    TProjekt* v = Variante();
    if (!v) return;
    const auto keine = [this](UINT text, UINT titel) { Meldung(GetHandle(), text, titel, MB_OK | MB_ICONEXCLAMATION); };
    int erste = -1;
    // Group 9 holds the window types, which live in a list of their own, so it is tested before
    // the general case of the component groups.
    if (AktGruppe == 9) {
        for (TRFenster* t : v->RFensterListe) {
            const int z = FensterPlatzierungenMarkieren(t);
            if (erste < 0) erste = z;
        }
        if (erste < 0) return keine(IDS_KEINE_PROJEKTFENSTER, IDS_FENSTER_MARKIEREN);
    } else if (AktGruppe >= 0) {
        for (TRBauteil* t : v->RBauteile) {
            if (t->Bauteilart != AktGruppe) continue;
            const int z = PlatzierungenMarkieren(t);
            // Keeps the first hit over all types of the group; a type without a marked placement
            // returns -1 and leaves the place to the next one.
            if (erste < 0) erste = z;
        }
        if (erste < 0) return keine(IDS_KEINE_PROJEKTBAUTEILE, IDS_BAUTEILE_MARKIEREN);
    } else if (AktRBauteil) {
        erste = PlatzierungenMarkieren(AktRBauteil);
        if (erste < 0) return keine(IDS_KEINE_PROJEKTBAUTEILE, IDS_BAUTEILE_MARKIEREN);
    } else if (AktRFenster) {
        erste = FensterPlatzierungenMarkieren(AktRFenster);
        if (erste < 0) return keine(IDS_KEINE_PROJEKTFENSTER, IDS_FENSTER_MARKIEREN);
    } else {
        return;
    }
    Huelle->SetTopRow(erste);
}

// The construction row of one placement entry marked, its group opened.
void TProjektDialog::AufbauMarkieren(int art, int nummer, int& erste)
{
    // Runs once per placement, so a construction with several placements is marked and listed
    // repeatedly, which does no harm. The first row found is kept across the calls for scrolling.
    TProjekt* v = Variante();
    if (!v) return;
    int zeile = -1, gruppe = -1;
    if (art == TTypNummer::Fenster) {
        const TPFenster* w = v->PFensterMitNummer(nummer);
        if (!w) return;
        zeile = BauteilaufbauZeileSuchen(w->RFensterNummer, 2);
        gruppe = 9;
    } else {
        const TPBauteil* p = PBauteilMitNummer(v->PBauteile, nummer);
        if (!p || !p->RBauteil) return;
        zeile = BauteilaufbauZeileSuchen(p->RBauteil->Nummer, 1);
        gruppe = p->RBauteil->Bauteilart;
    }
    // The group is checked here because it indexes ArtVorhanden in the next step.
    if (zeile < 0 || gruppe < 0 || gruppe > 9) return;
    // The open state goes into the record as well, so that the next refill leaves the group open.
    v->ArtVorhanden[gruppe] = 1;
    Aufbau->OpenRow(BauteilaufbauZeileSuchen(gruppe, 0), true);
    // One column only, matching MarkierungenLoeschen, which restores just column 0 in this tree.
    ZeileMarkieren(Aufbau, zeile, 1);
    AufbauMarken.push_back(zeile);
    if (erste < 0) erste = zeile;
}

void TProjektDialog::CmHuellflaecheMarkieren()
{
    int erste = -1;
    if (AktFassade) {
        for (const TTypNummer& e : AktFassade->PlatzierungListe) AufbauMarkieren(e.Typ, e.Nummer, erste);
    } else if (AktPBauteil) {
        // The 0 stands for a component of whatever kind, since AufbauMarkieren only tells the
        // window kind from the rest.
        AufbauMarkieren(0, AktPBauteil->Nummer, erste);
    } else if (AktPFenster) {
        AufbauMarkieren(TTypNummer::Fenster, AktPFenster->Nummer, erste);
    }
    if (erste >= 0) Aufbau->SetTopRow(erste);
}

// --- the placements renamed after their construction ---

void TProjektDialog::CmProjektbauteileUmbenennen()
{
    TProjekt* v = Variante();
    if (!v) return;
    const auto melden = [this](UINT text, UINT knoepfe = MB_OK) {
        return Meldung(GetHandle(), text, IDS_UMBENENNEN_TITEL, knoepfe | MB_ICONEXCLAMATION);
    };
    // A group has no single name to hand on, so it is refused before a type is looked for.
    if (AktGruppe >= 0) {
        melden(IDS_BAUTEIL_WAEHLEN);
        return;
    }
    const char* name = AktRBauteil ? AktRBauteil->Name : AktRFenster ? AktRFenster->Name : nullptr;
    if (!name) return;
    const bool fenster = !AktRBauteil;
    const TTypNummerListe& liste = fenster ? AktRFenster->PFensterListe : AktRBauteil->PBauteilListe;
    if (liste.IsEmpty()) {
        melden(fenster ? IDS_KEINE_PROJEKTFENSTER : IDS_KEINE_PROJEKTBAUTEILE);
        return;
    }
    const std::string frage = TextMit(IDS_ALLE_UMBENENNEN, name);
    if (MessageBox(GetHandle(), frage.c_str(), Text(IDS_UMBENENNEN_TITEL).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // Cut to 29 characters, which with the end byte fill the 30 of a placement's name. Each
    // placement gets the same text, without the count that PlatzierungsnameSetzen appends.
    const std::string neu = std::string(name).substr(0, 29);
    for (const TTypNummer& e : liste) {
        if (fenster) {
            if (TPFenster* w = v->PFensterMitNummer(e.Nummer)) image::SetField(w->Name, neu);
        } else if (TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
            image::SetField(p->Name, neu);
        }
    }
    HuellflaechenAuswahlWiederherstellen();
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    // The refresh refills both trees, so the marks below are set after it.
    BauteilaufbauBaumFuellen();
    HuellflaechenBaumFuellen();
    if (ProjektFenster) ProjektFenster->PostMessage(WM_PROJEKT_GEAENDERT, 2);
    melden(fenster ? IDS_FENSTERNAMEN_GEAENDERT : IDS_BAUTEILNAMEN_GEAENDERT);
    CmBauteilaufbauMarkieren();
}

// --- the envelope data sheet ---

void TProjektDialog::CmHuellflaechenDatenblatt()
{
    const TProjekt* v = Variante();
    if (!v) return;
    if (v->PBauteile.IsEmpty() && v->PFensterListe.IsEmpty()) {
        Meldung(GetHandle(), IDS_KEINE_BAUTEILE_DATENBLATT, IDS_HUELLFLAECHEN_DATENBLATT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (Client) EinzelblattOeffnen(*Client, BlattHuellflaechen, Text(IDS_HUELLFLAECHEN_DATENBLATT));
}

void TProjektDialog::CeHuellflaechenDatenblatt(TCommandEnabler& ce)
{
    ce.Enable(Client && Datenblaetter().Vorhanden(BlattHuellflaechen));
}

// --- windows of elements about to be deleted ---

void TProjektDialog::PBauteilAusgabenSchliessen(TPBauteil* p)
{
    if (!p) return;
    // The number is copied into the lambda. Outputs of window types are excluded, because a placed
    // window may bear the same number as this component.
    const int nummer = p->Nummer;
    AusgabenSchliessen([nummer](const TAusgabeInhalt& i) { return !i.Fenstertyp && i.Platzierung == nummer; });
}

void TProjektDialog::RBauteilAusgabenSchliessen(TRBauteil* t)
{
    // A negative number is never used for the comparison below. The outputs are closed first, then
    // the editors open on the construction.
    if (!t || t->Nummer < 0) return;
    const int nummer = t->Nummer;
    AusgabenSchliessen([nummer](const TAusgabeInhalt& i) { return !i.Fenstertyp && i.Aufbau == nummer; });
    EditorenSchliessen(Fensterverzeichnis().Bauteileditoren, nummer);
}

void TProjektDialog::PFensterAusgabenSchliessen(TPFenster* w)
{
    if (!w) return;
    const int nummer = w->Nummer;
    AusgabenSchliessen([nummer](const TAusgabeInhalt& i) { return i.Fenstertyp && i.Platzierung == nummer; });
}

void TProjektDialog::RFensterAusgabenSchliessen(TRFenster* t)
{
    if (!t || t->Nummer < 0) return;
    const int nummer = t->Nummer;
    AusgabenSchliessen([nummer](const TAusgabeInhalt& i) { return i.Fenstertyp && i.Aufbau == nummer; });
    EditorenSchliessen(Fensterverzeichnis().Fenstereditoren, nummer);
}

// Looks up one matching editor at a time instead of walking the list, which closing a window may
// change. The loop ends only when no editor is found, so Schliessen has to take the window out of
// the list before it returns.
void TProjektDialog::EditorenSchliessen(const TFensterListe& editoren, int nummer)
{
    while (TWindow* w = Projekteditor(editoren, nummer)) Schliessen(w);
}
