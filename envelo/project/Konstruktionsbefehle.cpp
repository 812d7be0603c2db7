// The commands of the construction tree: new, change, copy and delete of component types and
// window types (and of a whole group), opening and closing every group, the rename setters,
// the work-step guide; and what the commands share with the placement commands: the texts'
// placeholders and the stand-in editors of a program that installs none (the tests').

#include "project/TProjektDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektEditoren.h"
#include "programm/ProjektIds.h"
#include "project/Platzierung.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "programm/Texte.h"

#include "guidesteps/guidesteps.h"

#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

using platzierung::TElement;

// Replaces the placeholders %s and %d of a text, one after the other, by the given values. Both
// letters take a ready-made string, so a number must be converted by the caller. The text is
// walked once and inserted values are not scanned again: a component named "%s" appears as it is.
// "Delete %s in %s?" with {"Wall", "Variant 1"} gives "Delete Wall in Variant 1?".
std::string Textformat(UINT id, std::initializer_list<std::string> werte)
{
    const std::string muster = Text(id);
    std::string t;
    auto wert = werte.begin();
    for (size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && (muster[i + 1] == 's' || muster[i + 1] == 'd')) {
            // With too few values the placeholder vanishes from the text; surplus values are
            // ignored.
            if (wert != werte.end()) t += *wert++;
            // Steps over the letter as well, so that it isn't copied behind the value.
            ++i;
        } else {
            // A lone % or one at the very end of the text is ordinary text and is kept.
            t += muster[i];
        }
    }
    return t;
}

// Opens nothing: the hint in the status bar stands in for the editor, and the null result means
// there is no window to work on. A program without a status bar gets no hint.
TWindow* TFehlendeEditoren::BauteilEditorOeffnen(TRBauteil&, TPBauteil*)
{
    if (Zustand.Statuszeile) Zustand.Statuszeile->SetHintText(Text(IDS_BAUTEILEDITOR_FEHLT).c_str());
    return nullptr;
}

TWindow* TFehlendeEditoren::FensterEditorOeffnen(TRFenster&, TPFenster*)
{
    if (Zustand.Statuszeile) Zustand.Statuszeile->SetHintText(Text(IDS_FENSTEREDITOR_FEHLT).c_str());
    return nullptr;
}


// Makes a component type or a window type from the dialog's entries, shows it in the construction
// tree, places it on a facade if asked to, and opens its editor last. Both branches run the same
// steps; the component branch ends in its own return.
void TProjektDialog::CmBauteilaufbauNeu()
{
    TProjekt* v = Variante();
    if (!v) return;
    TBauteilNeuStruct daten;
    image::SetField(daten.Name, Text(IDS_UNBENANNT));
    // The dialog proposes the kind last worked with: a window if a window type is selected,
    // otherwise a component.
    daten.Bauteil = AktRFenster ? 0 : 1;
    daten.Fenster = AktRFenster ? 1 : 0;
    daten.SofortZuordnen = 0;
    // The selected facade comes first, then the facade of the selected placed element. Without any
    // selection the element is empty and its facade number is -1.
    const int vorwahl = AktFassade ? AktFassade->Nummer : TElement{AktPBauteil, AktPFenster}.FassadeNummer();
    // The names go in by the order of v->Fassaden, because the chosen index is used further down
    // to fetch the facade from that same list.
    for (const TFassade* f : v->Fassaden) daten.Fassaden.AddString(f->Name);
    // The facade number serves as list position. With three facades, number 2 preselects the
    // third; -1 or 3 preselects none.
    daten.Fassaden.Select(vorwahl >= 0 && vorwahl < static_cast<int>(v->Fassaden.GetItemsInContainer()) ? vorwahl : -1);
    TBauteilNeuDialog dialog(this, IDD_BAUTEIL_NEU, &daten);
    if (dialog.Execute() != IDOK) return;
    // A construction made for placing at once in a variant without facades stays unplaced.
    TFassade* fassade =
        daten.SofortZuordnen ? v->Fassaden.At(static_cast<unsigned>(daten.Fassaden.GetSelIndex())) : nullptr;
    // The name field may be filled to its last byte without a terminator, so the length is bounded
    // by the field's size.
    const std::string name(daten.Name, strnlen(daten.Name, sizeof daten.Name));
    if (daten.Bauteil) {
        auto* typ = new TRBauteil();
        image::SetField(typ->Name, name);
        platzierung::BauteilVorgabenUebernehmen(*v, *typ);
        // The variant takes over the type if this succeeds. Until then it belongs to this method,
        // which must delete it on failure.
        if (!v->BauteilNeu(typ)) {
            delete typ;
            return;
        }
        // Kinds 0 to 8 have a group of their own in the tree; anything else is shown under group
        // 0, which also keeps the index inside ArtVorhanden. Group 9 belongs to the windows.
        const int art = typ->Bauteilart >= 0 && typ->Bauteilart <= 8 ? typ->Bauteilart : 0;
        v->ArtVorhanden[art] = 1;
        BauteilaufbauBaumFuellen();
        // The second argument says what the number means: 0 a group, 1 a component type, 2 a
        // window type. Here the selection goes to the group's row.
        AufbauZeile = BauteilaufbauZeileSuchen(art, 0);
        BauteilaufbauAuswahlWiederherstellen();
        Aufbau->SetTopRow(AufbauZeile);
        typ->EnEV(WelcherNachweisEnEV(*v), WelchesVerfahren(*v), v->NormaleInnentemperatur != 0);
        if (fassade) {
            // If the placement fails, the new type stays in the variant unplaced, and the rest of
            // the method still runs.
            if (TPBauteil* p = v->PBauteilNeu(typ, fassade, 1)) {
                fassade->FassadeZusatz = 1;
                HuellflaechenBaumFuellen();
                HuellZeile = HuellflaechenZeileSuchen(p->Nummer, 1);
                HuellflaechenAuswahlWiederherstellen();
                ProjektdatenAnzeigen();
            }
        }
        AlsGeaendertMarkieren();
        if (TWindow* editor = BauteilEditor(typ, nullptr)) Editoren().BauteilTypWaehlen(*editor);
        return;
    }
    auto* typ = new TRFenster();
    image::SetField(typ->Name, name);
    // A window type carries the name in two fields, and both start out the same.
    image::SetField(typ->Bezeichnung, name);
    platzierung::FensterVorgabenUebernehmen(*v, *typ);
    if (!v->FensterNeu(typ)) {
        delete typ;
        return;
    }
    // Group 9 is opened so that the new window type can be seen below it.
    v->ArtVorhanden[9] = 1;
    BauteilaufbauBaumFuellen();
    AufbauZeile = BauteilaufbauZeileSuchen(9, 0);
    BauteilaufbauAuswahlWiederherstellen();
    Aufbau->SetTopRow(AufbauZeile);
    if (fassade) {
        if (TPFenster* w = v->PFensterNeu(typ, fassade, 1)) {
            fassade->FassadeZusatz = 1;
            HuellflaechenBaumFuellen();
            HuellZeile = HuellflaechenZeileSuchen(w->Nummer, 2);
            HuellflaechenAuswahlWiederherstellen();
            ProjektdatenAnzeigen();
        }
    }
    AlsGeaendertMarkieren();
    FensterEditor(typ, nullptr);
}

// A group heading has no editor. AktGruppe holds the selected group, 0 to 9, or a negative number
// when no heading is selected.
void TProjektDialog::CmBauteilaufbauAendern()
{
    if (AktGruppe >= 0) {
        MessageBox(GetHandle(), Text(IDS_BAUTEIL_WAEHLEN).c_str(), Text(IDS_BAUTEIL_AENDERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    BauteilaufbauOeffnen();
}

// The null second argument means that the type itself is edited, not one of its placements. With
// nothing selected, nothing happens.
void TProjektDialog::BauteilaufbauOeffnen()
{
    if (AktRBauteil) BauteilEditor(AktRBauteil, nullptr);
    else if (AktRFenster) FensterEditor(AktRFenster, nullptr);
}

// Copies the selected type under a name the user may edit first. The copy starts without
// placements and becomes the selected row.
void TProjektDialog::CmBauteilaufbauKopieren()
{
    TProjekt* v = Variante();
    if (!v) return;
    if (AktGruppe >= 0) {
        MessageBox(GetHandle(), Text(IDS_BAUTEIL_WAEHLEN).c_str(), Text(IDS_BAUTEIL_KOPIEREN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!AktRBauteil && !AktRFenster) return;
    char name[30];
    std::memcpy(name, AktRBauteil ? AktRBauteil->Name : AktRFenster->Name, sizeof name);
    // The dialog edits this buffer as a C string, so the last byte is forced to zero in case the
    // field was full.
    name[sizeof name - 1] = '\0';
    const std::string prompt = Text(IDS_NAME);
    TBauteilNameDialog dialog(this, IDD_BAUTEIL_NAME, name, prompt.c_str());
    if (dialog.Execute() != IDOK) return;
    const std::string neu(name, strnlen(name, sizeof name));
    int zeile = -1;
    if (AktRBauteil) {
        auto* kopie = new TRBauteil(*AktRBauteil);
        // The copied list still names the original's placements. Left in, it would make deleting
        // the copy close the windows of components that belong to the original.
        kopie->PBauteilListe.Flush();
        image::SetField(kopie->Name, neu);
        if (!v->BauteilNeu(kopie)) {
            delete kopie;
            return;
        }
        BauteilaufbauBaumFuellen();
        zeile = BauteilaufbauZeileSuchen(kopie->Nummer, 1);
    } else {
        auto* kopie = new TRFenster(*AktRFenster);
        kopie->PFensterListe.Flush();
        image::SetField(kopie->Name, neu);
        if (!v->FensterNeu(kopie)) {
            delete kopie;
            return;
        }
        BauteilaufbauBaumFuellen();
        zeile = BauteilaufbauZeileSuchen(kopie->Nummer, 2);
    }
    // If the copy's row isn't found, the old selection is kept.
    if (zeile >= 0) AufbauZeile = zeile;
    BauteilaufbauAuswahlWiederherstellen();
    // Leaves two rows visible above the copy; for row 1 the maximum stops at 0.
    Aufbau->SetTopRow(std::max(0, AufbauZeile - 2));
    AlsGeaendertMarkieren();
}

// Deletes what is selected in the construction tree: all window types (group 9), all component
// types of one kind (groups 0 to 8), or a single type. Each case asks first and closes the proof
// windows before it deletes.
void TProjektDialog::CmBauteilaufbauLoeschen()
{
    TProjekt* v = Variante();
    if (!v) return;
    const auto frage = [this](const std::string& text, UINT titel) {
        return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
    };
    // Each type goes with its windows and those of its placements.
    const auto typLoeschen = [&](TRBauteil* t) {
        // The type must still exist while its windows and those of its placements are closed,
        // since the loop walks the type's own list. The deletion therefore comes last.
        RBauteilAusgabenSchliessen(t);
        for (const TTypNummer& e : t->PBauteilListe)
            if (TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) PBauteilAusgabenSchliessen(p);
        v->RBauteilLoeschen(t->Nummer);
    };
    const auto fensterLoeschen = [&](TRFenster* t) {
        RFensterAusgabenSchliessen(t);
        for (const TTypNummer& e : t->PFensterListe)
            if (TPFenster* w = v->PFensterMitNummer(e.Nummer)) PFensterAusgabenSchliessen(w);
        v->RFensterLoeschen(t->Nummer);
    };
    if (AktGruppe == 9) {
        if (frage(Text(IDS_FENSTER_LOESCHEN_FRAGE), IDS_FENSTER_LOESCHEN)) {
            NachweisfensterSchliessen();
            // Works on a copy of the pointers, because each deletion takes an entry out of the
            // variant's list.
            std::vector<TRFenster*> alle(v->RFensterListe.begin(), v->RFensterListe.end());
            for (TRFenster* t : alle) fensterLoeschen(t);
            Auffrischen();
        }
    } else if (AktGruppe >= 0 && AktGruppe <= 8) {
        // The kind's name is found by adding the group to the first text id, group 3 giving the
        // first id plus 3. The nine texts must therefore have consecutive ids in the order of the
        // kinds.
        if (frage(Textformat(IDS_BAUTEILE_LOESCHEN_FRAGE, {Text(IDS_BAUTEILART_ERSTER + static_cast<UINT>(AktGruppe))}),
                  IDS_BAUTEILE_LOESCHEN)) {
            NachweisfensterSchliessen();
            std::vector<TRBauteil*> gruppe;
            // Collected first and deleted afterwards, so that the list isn't changed while it is
            // being walked.
            for (TRBauteil* t : v->RBauteile)
                if (t->Bauteilart == AktGruppe) gruppe.push_back(t);
            for (TRBauteil* t : gruppe) typLoeschen(t);
            Auffrischen();
        }
    } else if (TRBauteil* t = AktRBauteil) {
        if (frage(Textformat(IDS_RBAUTEIL_LOESCHEN_FRAGE, {t->Name, Variantenname()}), IDS_PBAUTEIL_LOESCHEN)) {
            NachweisfensterSchliessen();
            typLoeschen(t);
            Auffrischen();
        }
    } else if (TRFenster* t = AktRFenster) {
        if (frage(Textformat(IDS_RFENSTER_LOESCHEN_FRAGE, {t->Name, Variantenname()}), IDS_PBAUTEIL_LOESCHEN)) {
            NachweisfensterSchliessen();
            fensterLoeschen(t);
            Auffrischen();
        }
    }
    // Filling the tree anew would lose the scroll position, so the top row is remembered and set
    // again.
    const int oben = Aufbau->GetTopRow();
    BauteilaufbauBaumFuellen();
    if (oben >= 0) Aufbau->SetTopRow(oben);
    HuellflaechenBaumFuellen();
    // The envelope area goes before the balance and the display goes last, the order
    // platzierung::Neuberechnen also keeps.
    UmfassungsflaecheBerechnen(*v);
    v->BilanzNeuBerechnen();
    ProjektdatenAnzeigen();
    AlsGeaendertMarkieren();
}

void TProjektDialog::CmBauteilaufbauAufklappen()
{
    TProjekt* v = Variante();
    if (!v) return;
    // ArtVorhanden holds one open flag per group. The loop needs references, as a copy would leave
    // the flags unchanged.
    for (int16_t& offen : v->ArtVorhanden) offen = 1;
    BauteilaufbauBaumFuellen();
    Aufbau->SetTopRow(AufbauZeile);
}

void TProjektDialog::CmBauteilaufbauZuklappen()
{
    TProjekt* v = Variante();
    if (!v) return;
    for (int16_t& offen : v->ArtVorhanden) offen = 0;
    // The row of a selected type disappears when its group closes, so the selection moves up to
    // the heading: a type of kind 4 leads to the row of group 4.
    if (AktRBauteil && AktRBauteil->Bauteilart >= 0 && AktRBauteil->Bauteilart <= 8)
        AufbauZeile = BauteilaufbauZeileSuchen(AktRBauteil->Bauteilart, 0);
    else if (AktRFenster) AufbauZeile = BauteilaufbauZeileSuchen(9, 0);
    BauteilaufbauBaumFuellen();
    Aufbau->SetTopRow(AufbauZeile);
}

// Asks for the work step and runs the command that belongs to it; that command then opens its own
// dialogs.
void TProjektDialog::CmNeuAssistent()
{
    int auswahl = TBauteilNeuDaten::NeuerAufbau;
    // The assistant takes a writable, zero-terminated path, hence the copy. It must live until the
    // call returns.
    std::vector<char> hilfe(Zustand.HilfeDateiPfad.begin(), Zustand.HilfeDateiPfad.end());
    hilfe.push_back('\0');
    void* owner = reinterpret_cast<void*>(GetHandle());
    bool ok = false;
    // An installed function replaces the built-in guide, and both leave the choice in auswahl.
    if (Assistenten.BauteilNeu) {
        ok = Assistenten.BauteilNeu(&auswahl, hilfe.data(), owner);
    } else {
        TBauteilNeuDaten daten;
        ok = StartBauteilNeu(&daten, hilfe.data(), owner);
        auswahl = daten.Auswahl;
    }
    if (!ok) return;
    switch (auswahl) {
    case TBauteilNeuDaten::NeuerAufbau: CmBauteilaufbauNeu(); break;
    case TBauteilNeuDaten::NeueFassade: CmFassadeNeu(); break;
    case TBauteilNeuDaten::AufbauZuordnen:
        // Assigning needs a selection in both trees: a construction on one side and a facade or
        // placed element on the other.
        if ((AktRBauteil || AktRFenster) && (AktFassade || AktPBauteil || AktPFenster)) CmBauteilHuellflaecheZuordnen();
        else
            MessageBox(GetHandle(), Text(IDS_ASSISTENT_UNMOEGLICH).c_str(), Text(IDS_PROJEKTBAUTEILE_ERSTELLEN).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
        break;
    default: break;
    }
}

// Renames the type and passes the new name on to its editor if one is open. A null text counts as
// an empty name.
void TProjektDialog::RBauteilUmbenennen(TRBauteil* typ, const char* text)
{
    if (!typ) return;
    image::SetField(typ->Name, text ? text : "");
    if (TWindow* w = Projekteditor(Fensterverzeichnis().Bauteileditoren, typ->Nummer))
        Editoren().Umbenannt(*w, typ->Name);
    AlsGeaendertMarkieren();
    Auffrischen();
}

void TProjektDialog::RFensterUmbenennen(TRFenster* typ, const char* text)
{
    if (!typ) return;
    image::SetField(typ->Name, text ? text : "");
    if (TWindow* w = Projekteditor(Fensterverzeichnis().Fenstereditoren, typ->Nummer))
        Editoren().Umbenannt(*w, typ->Name);
    AlsGeaendertMarkieren();
    Auffrischen();
}
