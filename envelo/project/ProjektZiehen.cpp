// Dragging rows in the project dialog's trees: facades onto facades, placed elements onto
// facades and onto other placed elements, placed windows onto a room of an open summer-room
// window, constructions onto the envelope; and storing a construction in the user library.

#include "project/TProjektDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektEditoren.h"
#include "programm/ProjektIds.h"
#include "project/Platzierung.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/TDialog.h"
#include "win/MessageBox.h"

#include "win/FileHelpers.h"
#include <filesystem>
#include <memory>

using platzierung::TElement;

namespace {

constexpr int CursorVerschieben = 24101;
constexpr int CursorKopieren = 24103;
constexpr int CursorVerboten = 24104;

// Writes the verdict on the current position into the drag record. Refusal takes precedence: with
// Kopieren set but annehmen false, the cursor is still CursorVerboten.
void Annehmen(Ablageinfo& a, bool annehmen)
{
    a.Annehmen = annehmen;
    a.Cursor = !annehmen ? CursorVerboten : a.Kopieren ? CursorKopieren : CursorVerschieben;
}

} // namespace

// The window to compare a drag's Fenster with: Huelle can point to the dialog's own tree or to one
// elsewhere, whose handle is then kept in FremdesHuellfenster. Callers first rule out a Fenster of
// 0, so that two unset handles do not count as a match.
HWND TProjektDialog::HuellbaumFenster() const
{
    return Huelle == EigenerHuellbaum ? EigenerHuellbaum->GetHandle() : FremdesHuellfenster;
}

// Same choice as in HuellbaumFenster, for the construction tree.
HWND TProjektDialog::AufbaubaumFenster() const
{
    return Aufbau == EigenerAufbaubaum ? EigenerAufbaubaum->GetHandle() : FremdesAufbaufenster;
}

// Takes the drop mark off the tree that carries it and forgets that tree. Calling it with no mark
// set does nothing, so the drop handlers can end with it on every path.
void TProjektDialog::ZiehenAbbrechen()
{
    if (AblageBaum) AblageBaum->SetDropTarget(-1);
    AblageBaum = nullptr;
}

// Runs while a row of the envelope tree is dragged and decides from the window under the pointer
// whether a drop is accepted. AblageBaum remembers the tree marked last, so the mark is removed
// there when the pointer goes on to another tree.
void TProjektDialog::HuellflaechenZiehen()
{
    Ablageinfo* a = Huelle->GetDropInfo();
    if (!a) return;
    const auto markieren = [this](TTreeListInterface* baum, int zeile) {
        // The old tree is unmarked before the new one is marked; without this, both would show a
        // drop target.
        if (AblageBaum && AblageBaum != baum) AblageBaum->SetDropTarget(-1);
        if (baum) baum->SetDropTarget(zeile);
        AblageBaum = baum;
    };
    for (int welches : {0, 1}) {
        TTreeListInterface* raum = Editoren().Raumbaum(welches);
        // A room accepts placed windows only, so the drag must have started with AktPFenster set.
        // The handle test picks which of the two room trees is meant.
        if (!raum || !AktPFenster || a->Fenster == 0 || a->Fenster != Editoren().RaumbaumFenster(welches)) continue;
        Annehmen(*a, true);
        // Punkt is in screen coordinates and the row lookup needs the tree's own. The drag is
        // accepted wherever the pointer is in the tree; a row below 0 is sorted out at the drop.
        markieren(raum, raum->RowAtPoint(raum->ScreenToClient(a->Punkt)));
        return;
    }
    // Inside the envelope tree each position is accepted here. Whether the source fits the target
    // row is settled in HuellflaechenAblegen, which can explain a refusal with a message.
    if (a->Fenster != 0 && a->Fenster == HuellbaumFenster()) {
        if (AblageBaum && AblageBaum != Huelle) AblageBaum->SetDropTarget(-1);
        AblageBaum = Huelle;
        Annehmen(*a, true);
        return;
    }
    ZiehenAbbrechen();
    Annehmen(*a, false);
}

// Runs while a row of the construction tree is dragged; the only place that accepts it is the
// envelope tree.
void TProjektDialog::BauteilaufbauZiehen()
{
    Ablageinfo* a = Aufbau->GetDropInfo();
    if (!a) return;
    // A selected group is no construction that could be assigned, so the drag itself is ended.
    if (AktGruppe >= 0) {
        Aufbau->CancelMode();
        return;
    }
    // Constructions cannot be rearranged within their own tree. It still becomes AblageBaum, so
    // the next move elsewhere clears any mark in it.
    if (a->Fenster != 0 && a->Fenster == AufbaubaumFenster()) {
        if (AblageBaum && AblageBaum != Aufbau) AblageBaum->SetDropTarget(-1);
        AblageBaum = Aufbau;
        Annehmen(*a, false);
        return;
    }
    // Has to come before the marking below, which it would otherwise wipe out again.
    ZiehenAbbrechen();
    if (a->Fenster != 0 && a->Fenster == HuellbaumFenster()) {
        Annehmen(*a, true);
        Huelle->SetDropTarget(Huelle->RowAtPoint(Huelle->ScreenToClient(a->Punkt)));
        AblageBaum = Huelle;
    }
}

// Carries out the drop of an envelope row. The source is the current selection (AktFassade,
// AktPBauteil, AktPFenster), the target is read from the drop row; facades, placed elements and
// room windows then take separate paths. Without drag data or a variant only the mark is removed.
void TProjektDialog::HuellflaechenAblegen()
{
    Ablageinfo* a = Huelle->GetDropInfo();
    TProjekt* v = Variante();
    if (!a || !v) return ZiehenAbbrechen();
    const auto frage = [this](const std::string& text, const std::string& titel) {
        return MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
    };
    const auto nein = [this](const std::string& text, const std::string& titel) {
        MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
    };
    if (a->Fenster != 0 && a->Fenster == HuellbaumFenster()) {
        // The row is fetched before the mark is reset. A drop that hit no row changes nothing.
        const int zeile = Huelle->GetDropRow();
        Huelle->SetDropTarget(-1);
        if (a->Ziel < 0 || zeile < 0) return ZiehenAbbrechen();
        TFassade* zf = nullptr;
        TPBauteil* zp = nullptr;
        TPFenster* zw = nullptr;
        // Resolves the target row into a facade or a placed element; what the row does not stand
        // for stays null, and the branches below rely on that.
        HuellflaechenAuswahlLesen(zf, zp, zw, zeile);
        const TElement ziel{zp, zw};
        const TElement e{AktPBauteil, AktPFenster};
        // Without a selected element the facade itself is being dragged.
        if (!e && AktFassade) {
            // A facade onto another facade's place: moved there, or with Ctrl a copy.
            TFassade* f = AktFassade;
            // A drop on an element counts as a drop on the facade it belongs to. The result -1
            // means no target; the facade's own number and numbers the variant does not have are
            // ignored as well.
            const int nummer = zf ? zf->Nummer : ziel ? ziel.FassadeNummer() : -1;
            if (nummer >= 0 && nummer != f->Nummer && v->FassadeMitNummer(nummer)) {
                if (!a->Kopieren) {
                    v->FassadeVerschieben(f, static_cast<int16_t>(nummer));
                    HuellflaechenBaumFuellen();
                    // The row is looked up after the refill, because the move can change the row
                    // positions, and by the number the facade has now.
                    HuellZeile = HuellflaechenZeileSuchen(f->Nummer, 0);
                } else if (TFassade* kopie = v->FassadeKopieren(f)) {
                    // The copy is created first and then moved to the target number, so the
                    // original is not the one passed to the move.
                    v->FassadeVerschieben(kopie, static_cast<int16_t>(nummer));
                    HuellflaechenBaumFuellen();
                    HuellZeile = HuellflaechenZeileSuchen(kopie->Nummer, 0);
                    ProjektdatenAnzeigen();
                }
                HuellflaechenBaumFuellen();
                Auffrischen();
                AlsGeaendertMarkieren();
            }
        } else if (e) {
            const std::string art = Text(e.Fenster ? IDS_FENSTER : IDS_BAUTEIL);
            if (zf) {
                // Copying onto the element's own facade is allowed; the check for the same facade
                // below applies to moves only.
                if (a->Kopieren) {
                    if (frage(Textformat(IDS_KOPIEREN_FRAGE, {e.Name(), zf->Name}),
                              Textformat(IDS_KOPIEREN_TITEL, {art})))
                        BauteilInHuellflaecheKopieren(e.Bauteil, e.Fenster, zf);
                } else if (zf->Nummer == e.FassadeNummer()) {
                    nein(Textformat(IDS_GEHOERT_ZUR_FASSADE, {e.Name(), zf->Name}),
                         Textformat(IDS_VERSCHIEBEN_TITEL, {art}));
                } else if (frage(Textformat(IDS_VERSCHIEBEN_FRAGE, {e.Name(), zf->Name}),
                                 Textformat(IDS_VERSCHIEBEN_TITEL, {art}))) {
                    BauteilVerschieben(e.Bauteil, e.Fenster, zf);
                }
            } else if (ziel && !(ziel == e)) {
                // Nesting stops at one level: an element that carries others cannot be placed on
                // another, and a target that already has a carrier (Traeger().Nummer other than
                // -1) cannot take one. Both tests come before the choice between copy and move, so
                // they hold for both. Dropping an element on itself does not get this far.
                if (!e.Unterplatzierungen()->IsEmpty()) {
                    nein(Textformat(IDS_MIT_UNTERBAUTEILEN, {e.Name()}), Textformat(IDS_ZUORDNEN_TITEL, {art}));
                } else if (ziel.Traeger().Nummer != -1) {
                    nein(Textformat(IDS_IST_UNTERBAUTEIL, {ziel.Name(), art}), Textformat(IDS_ZUORDNEN_TITEL, {art}));
                } else if (a->Kopieren) {
                    if (frage(Textformat(IDS_KOPIEREN_FRAGE, {e.Name(), ziel.Name()}),
                              Textformat(IDS_KOPIEREN_TITEL, {art})))
                        BauteilInBauteilKopieren(e.Bauteil, e.Fenster, ziel.Bauteil, ziel.Fenster);
                } else if (e.Traeger() == ziel.Eintrag()) {
                    // Already on this carrier, so a move would have no effect; the user is told
                    // instead of asked.
                    nein(Textformat(IDS_GEHOERT_ZUM_TRAEGER, {e.Name(), ziel.Name()}),
                         Textformat(IDS_VERSCHIEBEN_TITEL, {art}));
                } else if (frage(Textformat(IDS_VERSCHIEBEN_FRAGE, {e.Name(), ziel.Name()}),
                                 Textformat(IDS_VERSCHIEBEN_TITEL, {art}))) {
                    BauteilInBauteilVerschieben(e.Bauteil, e.Fenster, ziel.Bauteil, ziel.Fenster);
                }
            }
        }
    }
    // The counterpart of the room check in HuellflaechenZiehen, with the same conditions, so that
    // only a tree that accepted the drag receives the window.
    for (int welches : {0, 1}) {
        TTreeListInterface* raum = Editoren().Raumbaum(welches);
        if (!raum || !AktPFenster || a->Fenster == 0 || a->Fenster != Editoren().RaumbaumFenster(welches)) continue;
        // Read before the reset in the next line, which would overwrite the row with -1.
        const int zeile = raum->GetDropTarget();
        raum->SetDropTarget(-1);
        if (zeile >= 0) Editoren().PFensterZuordnen(welches, zeile, *AktPFenster);
    }
    ZiehenAbbrechen();
}

// Assigns the selected construction to the envelope row it was dropped on. The row comes from
// Aufbau, where the drag began, although it denotes a row of Huelle.
void TProjektDialog::BauteilaufbauAblegen()
{
    Ablageinfo* a = Aufbau->GetDropInfo();
    if (a && a->Fenster != 0 && a->Fenster == HuellbaumFenster() && (AktRBauteil || AktRFenster)) {
        const int zeile = Aufbau->GetDropRow();
        Huelle->SetDropTarget(-1);
        TFassade* zf = nullptr;
        TPBauteil* zp = nullptr;
        TPFenster* zw = nullptr;
        // With no valid target all three pointers stay null and none of the assignments below
        // runs.
        if (a->Ziel >= 0 && zeile >= 0) HuellflaechenAuswahlLesen(zf, zp, zw, zeile);
        // On a facade the construction is assigned whether or not Kopieren is set. On a placed
        // element the flag decides: without it the construction goes in as a sub-element, with it
        // BauteilaufbauNeuZuordnen is called for that element.
        if (zf) BauteilHuellflaecheZuordnen(AktRBauteil, AktRFenster, zf);
        else if ((zp || zw) && !a->Kopieren) BauteilUnterbauteilZuordnen(AktRBauteil, AktRFenster, zp, zw);
        else if (zp || zw) BauteilaufbauNeuZuordnen(AktRBauteil, AktRFenster, zp, zw);
    }
    ZiehenAbbrechen();
}

// --- storing in the user library ---

void TProjektDialog::CmInDatenbankSpeichern()
{
    // Reasons for not saving are shown in one form, under the title of the save command.
    const auto hinweis = [this](UINT text) {
        MessageBox(GetHandle(), Text(text).c_str(), Text(IDS_SPEICHERN_TITEL).c_str(), MB_OK | MB_ICONEXCLAMATION);
    };
    // The first selection that is set decides; a selected group or an empty selection only gets a
    // message.
    if (AktRBauteil) BauteilInDatenbankSpeichern(AktRBauteil);
    else if (AktRFenster) FensterInDatenbankSpeichern(AktRFenster);
    else if (AktGruppe >= 0) hinweis(IDS_OBERBEGRIFF);
    else hinweis(IDS_KEIN_AUFBAU);
}

namespace {

// A free space that cannot be told does not stop the write: the write itself reports a failure.
bool GenugPlatz(const std::string& ordner, unsigned long long bedarf)
{
    // frei is compared only when the query succeeded, since the left operand ends the test
    // otherwise.
    unsigned long long frei = 0;
    return !FreierSpeicherplatz(ordner, frei) || frei >= bedarf;
}

} // namespace

// Stores a component type in the user library. Everything happens on a copy, so the new name and
// key never reach the project's own type, and any early return simply discards it.
void TProjektDialog::BauteilInDatenbankSpeichern(TRBauteil* typ)
{
    TBauteilDatei* bibliothek = Zustand.Bauteile();
    if (!typ || !bibliothek) return;
    auto kopie = std::make_unique<TRBauteil>(*typ);
    // The dialog edits the copy's name buffer directly; its size is passed along as the limit for
    // the input.
    TInputDialog name(this, Text(IDS_BAUTEIL_IN_BIBLIOTHEK).c_str(), Text(IDS_BAUTEILNAME).c_str(), kopie->Name,
                      sizeof kopie->Name);
    if (name.Execute() != IDOK) return;
    // 512 bytes are added as a margin: a type that needs 1000 bytes asks for 1512.
    const unsigned long long bedarf = static_cast<unsigned long long>(kopie->Speicherbedarf()) + 512;
    // If PlatzVorhanden is set, it answers in place of the query to the file system.
    const bool platz =
        Assistenten.PlatzVorhanden ? Assistenten.PlatzVorhanden(bedarf) : GenugPlatz(Zustand.DatenbankPfad, bedarf);
    if (!platz) {
        // The umlauts are written as byte escapes. Such an escape takes in every hex digit that
        // follows, so it works here only because g and t are not hex digits; a changed text has to
        // respect that.
        MessageBox(GetHandle(), "Nicht gen\xfcgend Speicherkapazit\xe4t verf\xfcgbar!",
                   Text(IDS_BAUTEIL_EINFUEGEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The key taken over from the project is replaced completely. Gruppe is derived from the kind
    // of component, one higher: Bauteilart 3 gives group 4.
    kopie->Schluessel.Datenbank = 2;
    kopie->Schluessel.Gruppe = static_cast<int16_t>(kopie->Bauteilart + 1);
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Nummer = 0;
    kopie->Nummer = -1;
    // The placements belong to the project's envelope, so the library entry goes in with an empty
    // list.
    kopie->PBauteilListe.Flush();
    // The library takes the copy only when its file was written; otherwise it stays ours.
    if (bibliothek->Einfuegen(kopie.get(), true) == DateiGeschrieben) {
        // Ownership has passed to the library, so the pointer must let go, or the entry would be
        // deleted at the end of this function.
        kopie.release();
        MessageBox(GetHandle(), Text(IDS_BAUTEIL_GESPEICHERT).c_str(), Text(IDS_BAUTEIL_GESPEICHERT_TITEL).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    } else {
        MessageBox(GetHandle(), Text(IDS_BIBLIOTHEK_GESPERRT).c_str(), Text(IDS_BAUTEIL_GESPEICHERT_TITEL).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
}

// The same sequence for a window type: copy, name, space check, new key, insertion.
void TProjektDialog::FensterInDatenbankSpeichern(TRFenster* typ)
{
    TFensterDatei* bibliothek = Zustand.Fenster();
    if (!typ || !bibliothek) return;
    auto kopie = std::make_unique<TRFenster>(*typ);
    TInputDialog name(this, Text(IDS_FENSTER_IN_BIBLIOTHEK).c_str(), Text(IDS_FENSTERNAME).c_str(), kopie->Name,
                      sizeof kopie->Name);
    if (name.Execute() != IDOK) return;
    const unsigned long long bedarf = static_cast<unsigned long long>(kopie->Speicherbedarf()) + 512;
    const bool platz =
        Assistenten.PlatzVorhanden ? Assistenten.PlatzVorhanden(bedarf) : GenugPlatz(Zustand.DatenbankPfad, bedarf);
    if (!platz) {
        MessageBox(GetHandle(), "Nicht gen\xfcgend Speicherkapazit\xe4t verf\xfcgbar!",
                   Text(IDS_FENSTER_EINFUEGEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Unlike for components, the group is not derived from the type but fixed at 0.
    kopie->Schluessel.Datenbank = 2;
    kopie->Schluessel.Gruppe = 0;
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Nummer = 0;
    kopie->Nummer = -1;
    // Emptied before the insertion, so that no placement in the project is stored along with the
    // type.
    kopie->PFensterListe.Flush();
    // As with components, the copy is released only after success; in the other case the
    // unique_ptr deletes it.
    if (bibliothek->Einfuegen(kopie.get()) == DateiGeschrieben) {
        kopie.release();
        MessageBox(GetHandle(), Text(IDS_FENSTER_GESPEICHERT).c_str(), Text(IDS_FENSTER_GESPEICHERT_TITEL).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    } else {
        MessageBox(GetHandle(), Text(IDS_BIBLIOTHEK_GESPERRT).c_str(), Text(IDS_FENSTER_GESPEICHERT_TITEL).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
}
