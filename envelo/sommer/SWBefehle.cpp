// The commands of the room list that change rooms and windows: new, from a placed window,
// change, copy, delete and optimise, dragging inside the tree and a placed window dropped
// on it. A room holds at most eight windows, however a window comes to it. Each command
// leaves AktZeile on the row of what it made or changed and ends with the refresh.

#include "sommer/TSWDialog.h"

#include "sommer/SWAssistentendaten.h"
#include "sommer/SWZuordnenDialoge.h"
#include "sommer/SommerIds.h"
#include "sommer/TSWOptimierenDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektIds.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "guidesteps/guidesteps.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"

#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr int CursorVerschieben = 24101;
constexpr int CursorKopieren = 24103;
constexpr int CursorVerboten = 24104;
constexpr int KopieNameLaenge = 30; // the copy's name: 29 characters and the end

// A name as the message boxes quote it, whatever the field holds.
template <size_t N> std::string Name(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }

} // namespace

// --- helpers ---

TSWRaum* TSWDialog::RaumVon(const TSWFenster* fenster) const
{
    // No window or no room list gives null, as does a room number that no room in the list
    // carries.
    if (!fenster || !RaumListe) return nullptr;
    int16_t nummer = fenster->RaumNummer;
    return RaumListe->FirstThat(SWRaumListCondFunc1, &nummer);
}

// A selected room takes precedence; otherwise the room of the selected window is used. With
// neither selected the result is null, which the callers test for.
TSWRaum* TSWDialog::AktuellerRaum() const { return AktRaum ? AktRaum : RaumVon(AktFenster); }

// Also a room that came from a file with more windows than it may hold takes no further one.
bool TSWDialog::Voll(const TSWRaum* raum) const
{
    // A room with seven windows still takes one more, a room with eight does not. A null room
    // counts as not full, so callers have to check for null separately.
    return raum && raum->FensterListe.GetItemsInContainer() >= static_cast<unsigned>(MaxFenster);
}

int TSWDialog::Frage(const std::string& text, UINT titel, UINT typ)
{
    return MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), typ);
}

// The wizard works on a record of its own, so a cancelled wizard leaves the room as it was and
// returns false. Computing and refreshing are left to the caller.
bool TSWDialog::RaumBearbeiten(TSWRaum& raum)
{
    // A local string gives the wizard a writable buffer through data() that lasts for the whole
    // call.
    std::string hilfe = Zustand.HilfeDateiPfad;
    void* besitzer = reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle()));
    if (!NeueNorm) {
        TRaumWizardDaten d;
        sommer::RaumDatenFuellen(raum, d);
        // A wizard function set in Assistenten replaces the library's own; the same holds for the
        // other three wizard calls.
        const bool ok =
            Assistenten.Raum ? Assistenten.Raum(&d, hilfe.data(), besitzer) : StartRaum(&d, hilfe.data(), besitzer);
        if (ok) sommer::RaumDatenUebernehmen(d, raum);
        return ok;
    }
    TRaumA1WizardDaten d;
    // Without a current variant the A1 switch is off.
    sommer::RaumDatenFuellen(raum, AktVariante && AktVariante->SWBerechnungsvariante, d);
    const bool ok =
        Assistenten.RaumA1 ? Assistenten.RaumA1(&d, hilfe.data(), besitzer) : StartRaumA1(&d, hilfe.data(), besitzer);
    if (ok) sommer::RaumDatenUebernehmen(d, raum);
    return ok;
}

// With neu set the wizard starts from the defaults and the contents of the passed window are
// ignored; it only receives the confirmed fields.
bool TSWDialog::FensterBearbeiten(TSWFenster& fenster, bool neu)
{
    std::string hilfe = Zustand.HilfeDateiPfad;
    void* besitzer = reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle()));
    if (!NeueNorm) {
        TFensterWizardDaten d;
        if (neu) sommer::FensterVorgaben(d);
        else sommer::FensterDatenFuellen(fenster, d);
        const bool ok = Assistenten.Fenster ? Assistenten.Fenster(&d, hilfe.data(), besitzer)
                                            : StartFenster(&d, hilfe.data(), besitzer);
        if (ok) sommer::FensterDatenUebernehmen(d, fenster);
        return ok;
    }
    const bool a1 = AktVariante && AktVariante->SWBerechnungsvariante;
    TFensterA1WizardDaten d;
    if (neu) sommer::FensterVorgaben(a1, d);
    else sommer::FensterDatenFuellen(fenster, a1, d);
    const bool ok = Assistenten.FensterA1 ? Assistenten.FensterA1(&d, hilfe.data(), besitzer)
                                          : StartFensterA1(&d, hilfe.data(), besitzer);
    if (ok) sommer::FensterDatenUebernehmen(d, fenster);
    return ok;
}

// The new window's row becomes current; its room is computed and shows its windows.
void TSWDialog::FensterNeuAnzeigen(TSWFenster* fenster, TSWRaum* raum)
{
    // The second argument tells the kinds of row apart: 1 looks for a window, 0 for a room, as
    // both are numbered independently.
    AktZeile = ZeileSuchen(fenster->Nummer, 1);
    ZeileAuswerten(AktRaum, AktFenster, AktZeile);
    SchalterAktualisieren();
    Berechnen(raum);
    // Set before Fertig, so that the refresh already shows the room unfolded with its new window.
    raum->Aufgeklappt = 1;
    Fertig();
}

// --- new, change, copy, delete ---

void TSWDialog::CmNeuerRaum()
{
    if (!AktVariante || !RaumListe) return;
    const int n = static_cast<int>(RaumListe->GetItemsInContainer());
    auto* raum = new TSWRaum(NeueNorm);
    // The number is the zero-based position, the name counts from one: with three rooms present
    // the new one gets number 3 and a name ending in 4.
    raum->Nummer = static_cast<int16_t>(n);
    char name[40];
    std::snprintf(name, sizeof name, "%s%s%d", Text(IDS_RAUM).c_str(), " ", n + 1);
    image::SetField(raum->Name, name);
    if (!RaumBearbeiten(*raum)) {
        // The room is not in the list yet, so it has to be freed here. After Add below, this
        // method no longer deletes it.
        delete raum;
        return;
    }
    RaumListe->Add(raum);
    Berechnen(raum);
    AktZeile = ZeileSuchen(raum->Nummer, 0);
    RaumZeileEinfuegen(*raum);
    AuswahlWiederherstellen();
    ZeileWaehlen();
    Fertig();
}

void TSWDialog::CmNeuesFenster()
{
    TSWRaum* raum = AktuellerRaum();
    if (!raum || !AktVariante) return;
    if (Voll(raum)) {
        Meldung(GetHandle(), IDS_HOECHSTENS_8_EINFUEGEN, IDS_FENSTER_EINFUEGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The wizard fills a window on the stack, so cancelling leaves the variant without a half-made
    // window.
    TSWFenster probe;
    if (!FensterBearbeiten(probe, true)) return;
    TSWFenster* fenster = AktVariante->SWFensterNeu(raum, NeueNorm, nullptr);
    if (!fenster) return;
    // The record's fields over the new window; its number, kind and room stay.
    const int16_t nummer = fenster->Nummer, art = fenster->Art, raumNummer = fenster->RaumNummer;
    *fenster = probe;
    // The assignment above also copied the number, kind and room of probe. Without putting the new
    // window's own back, RaumVon would look for the wrong room and ZeileSuchen for the wrong row.
    fenster->Nummer = nummer;
    fenster->Art = art;
    fenster->RaumNummer = raumNummer;
    FensterNeuAnzeigen(fenster, raum);
}

void TSWDialog::CmProjektfenster()
{
    if (!AktVariante || !RaumListe) return;
    if (AktVariante->PFensterListe.IsEmpty()) {
        Meldung(GetHandle(), IDS_KEINE_PROJEKTFENSTER_DEFINIERT, IDS_PROJEKTFENSTER_EINFUEGEN,
                MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TPFensterRaumZuordnenStruct daten;
    std::vector<TPFenster*> fenster;
    // The vector and the dialog's list are filled in the same order, so a selected line is also
    // the index into the vector. The rooms below follow the same rule.
    for (TPFenster* p : AktVariante->PFensterListe) {
        fenster.push_back(p);
        daten.Fenster.AddString(Name(p->Name).c_str());
    }
    std::vector<TSWRaum*> raeume;
    for (TSWRaum* r : *RaumListe) {
        raeume.push_back(r);
        daten.Raeume.AddString(Name(r->Name).c_str());
    }
    daten.Fenster.Select(0);
    daten.Raeume.Select(0);
    if (TPFensterRaumZuordnenDialog(this, IDD_PFENSTER_RAUM_ZUORDNEN, &daten).Execute() != IDOK) return;
    const int w = daten.Fenster.GetSelIndex(), r = daten.Raeume.GetSelIndex();
    // Covers a dialog confirmed without a selection, and a proof without rooms, where the vector
    // is empty and any index is out of range.
    if (w < 0 || w >= static_cast<int>(fenster.size()) || r < 0 || r >= static_cast<int>(raeume.size())) return;
    TSWRaum* raum = raeume[r];
    // The limit can be checked only now, because the room is known only after the dialog.
    if (Voll(raum)) {
        Meldung(GetHandle(), IDS_HOECHSTENS_8_EINFUEGEN, IDS_FENSTER_EINFUEGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (TSWFenster* neu = AktVariante->SWFensterNeu(raum, NeueNorm, fenster[w])) FensterNeuAnzeigen(neu, raum);
}

void TSWDialog::CmAendern()
{
    // Works on the selected object itself. For a window it is the room that gets computed again,
    // since the proof is made for the room.
    if (AktRaum) {
        if (!RaumBearbeiten(*AktRaum)) return;
        Berechnen(AktRaum);
        Fertig();
        ZeileWaehlen();
    } else if (AktFenster) {
        if (!FensterBearbeiten(*AktFenster, false)) return;
        Berechnen(RaumVon(AktFenster));
        Fertig();
        ZeileWaehlen();
    }
}

void TSWDialog::CmKopieren()
{
    if (!AktVariante || !RaumListe) return;
    if (AktRaum) {
        char name[KopieNameLaenge];
        image::SetField(name, Name(AktRaum->Name));
        const std::string titel = Text(IDS_RAUM_KOPIEREN), frage = Text(IDS_KOPIE_NAME);
        if (TInputDialog(this, titel.c_str(), frage.c_str(), name, sizeof name).Execute() != IDOK) return;
        // The copy is made only after the name is confirmed, so cancelling needs no clean-up.
        TSWRaum* kopie = AktVariante->SWRaumKopieren(AktRaum, NeueNorm);
        if (!kopie) return;
        image::SetField(kopie->Name, std::string(name, strnlen(name, sizeof name)));
        kopie->Aufgeklappt = 1;
        AktZeile = ZeileSuchen(kopie->Nummer, 0);
        Fertig();
        return;
    }
    if (!AktFenster) return;
    TFensterRaumZuordnenStruct daten;
    image::SetField(daten.Name, Name(AktFenster->Name));
    std::vector<TSWRaum*> raeume;
    for (TSWRaum* r : *RaumListe) {
        raeume.push_back(r);
        daten.Raeume.AddString(Name(r->Name).c_str());
    }
    // The rooms are numbered by their position: the window's room number is its room's line.
    daten.Raeume.Select(AktFenster->RaumNummer);
    if (TFensterRaumZuordnenDialog(this, IDD_FENSTER_RAUM_ZUORDNEN, &daten).Execute() != IDOK) return;
    const int r = daten.Raeume.GetSelIndex();
    if (r < 0 || r >= static_cast<int>(raeume.size())) return;
    // The window's own room is a permitted target too, and the copy counts towards its limit like
    // any other window.
    if (Voll(raeume[r])) {
        Meldung(GetHandle(), IDS_HOECHSTENS_8_KOPIEREN, IDS_FENSTER_KOPIEREN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    FensterKopieren(AktFenster, raeume[r]);
}

// Does not check the limit of eight; CmKopieren and EvZiehenEnde do that before calling.
// Afterwards the target room's row is current, not the row of the copy.
void TSWDialog::FensterKopieren(TSWFenster* fenster, TSWRaum* ziel)
{
    if (!AktVariante || !fenster || !ziel) return;
    AktVariante->SWFensterKopieren(fenster, ziel, NeueNorm);
    ziel->Aufgeklappt = 1;
    AktZeile = ZeileSuchen(ziel->Nummer, 0);
    Fertig();
}

// Relies on EvZiehenEnde having checked the limit and turned away a move into the window's own
// room.
void TSWDialog::FensterVerschieben(TSWFenster* fenster, TSWRaum* ziel)
{
    if (!AktVariante || !fenster || !ziel) return;
    static_cast<void>(AktVariante->SWFensterVerschieben(fenster, ziel, NeueNorm));
    ziel->Aufgeklappt = 1;
    AktZeile = ZeileSuchen(ziel->Nummer, 0);
    Fertig();
}

void TSWDialog::CmLoeschen()
{
    if (AktFenster && AktVariante) {
        const std::string frage = Textformat(IDS_SW_FENSTER_LOESCHEN_FRAGE, {Name(AktFenster->Name)});
        if (Frage(frage, IDS_FENSTER_LOESCHEN, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        // The room has to be found before the deletion, because RaumVon reads the room number from
        // the window. If there is no room, -1 is searched for, and the row is kept from falling
        // below 0.
        TSWRaum* raum = RaumVon(AktFenster);
        const int16_t raumNummer = raum ? raum->Nummer : -1;
        if (!AktVariante->SWFensterLoeschen(AktFenster->Nummer, NeueNorm)) {
            Meldung(GetHandle(), IDS_SW_FENSTER_LOESCHEN_FEHLER, IDS_FENSTER_LOESCHEN, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The pointer refers to the window just deleted, so it is cleared before anything else
        // looks at the selection.
        AktFenster = nullptr;
        AktZeile = std::max(0, ZeileSuchen(raumNummer, 0));
        ZeileAuswerten(AktRaum, AktFenster, AktZeile);
        SchalterAktualisieren();
        Fertig();
    } else if (AktRaum && AktVariante) {
        const std::string frage = Textformat(IDS_RAUM_LOESCHEN_FRAGE, {Name(AktRaum->Name)});
        if (Frage(frage, IDS_RAUM_LOESCHEN, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        if (!AktVariante->SWRaumLoeschen(AktRaum->Nummer, NeueNorm)) {
            Meldung(GetHandle(), IDS_RAUM_LOESCHEN_FEHLER, IDS_RAUM_LOESCHEN, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The current row keeps its index; the refresh takes the nearest row above it when
        // the room was the last.
        AktZeile = std::max(0, ZeileAuswerten(AktRaum, AktFenster, -1));
        SchalterAktualisieren();
        Fertig();
    } else {
        Meldung(GetHandle(), IDS_LOESCHEN_FEHLER, IDS_LOESCHEN, MB_OK | MB_ICONEXCLAMATION);
    }
}

void TSWDialog::CmOptimieren()
{
    TSWRaum* raum = AktuellerRaum();
    if (!raum || !AktVariante || !FensterListe) return;
    // A negative result means that no optimum could be computed; the dialog is then not opened.
    if (raum->SWOptimumBerechnen(*FensterListe, 1) < 0) {
        Meldung(GetHandle(), IDS_OPTIMIERUNG_UNMOEGLICH, IDS_OPTIMIERUNG, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (TSWOptimierenDialog(this, IDD_SW_OPTIMIEREN, *AktVariante, *raum, *FensterListe).Execute() != IDOK) return;
    // This command does not call Fertig: it reports the recalculation and marks the project as
    // changed itself, and only after OK.
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    ZeileWaehlen();
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

// --- dragging ---

void TSWDialog::EvZiehenUeber()
{
    Ablageinfo* a = Liste->GetDropInfo();
    if (!a) return;
    // The handle is compared with 0 first, so that two missing windows do not pass as the same
    // one.
    if (a->Fenster != 0 && a->Fenster == BaumFenster()) {
        // Takes the mark off a tree remembered from an earlier call, so that only one tree shows a
        // drop target.
        if (AblageBaum && AblageBaum != Liste) AblageBaum->SetDropTarget(-1);
        AblageBaum = Liste;
        Liste->SetDropTarget(a->Ziel);
        a->Annehmen = true;
        a->Cursor = a->Kopieren ? CursorKopieren : CursorVerschieben;
        return;
    }
    EvZiehenAbbruch();
    a->Annehmen = false;
    a->Cursor = CursorVerboten;
}

void TSWDialog::EvZiehenAbbruch()
{
    // The row -1 removes the mark. As the pointer is cleared afterwards, a repeated call does
    // nothing, and EvZiehenEnde can end every one of its paths here.
    if (AblageBaum) AblageBaum->SetDropTarget(-1);
    AblageBaum = nullptr;
}

void TSWDialog::EvZiehenEnde()
{
    Ablageinfo* a = Liste->GetDropInfo();
    if (!a || a->Fenster == 0 || a->Fenster != BaumFenster() || !AktVariante) return EvZiehenAbbruch();
    // The row is read before the mark is removed, the same order as when a placed window is
    // dropped.
    const int zeile = Liste->GetDropRow();
    Liste->SetDropTarget(-1);
    if (a->Ziel < 0 || zeile < 0) return EvZiehenAbbruch();
    TSWRaum* zr = nullptr;
    TSWFenster* zw = nullptr;
    // Evaluated into local pointers, because AktRaum and AktFenster still name what is being
    // dragged.
    ZeileAuswerten(zr, zw, zeile);
    // A drop on a window's row counts as a drop on the room that holds the window.
    TSWRaum* ziel = zr ? zr : RaumVon(zw);
    if (AktRaum) {
        TSWRaum* raum = AktRaum;
        // A room dropped on itself or on one of its own windows changes nothing.
        if (ziel && ziel->Nummer != raum->Nummer) {
            // Kept before the move, since rooms are numbered by position and ziel may carry
            // another number afterwards. Room 0 dropped on room 2 is looked up as number 2.
            const int16_t nummer = ziel->Nummer;
            if (!a->Kopieren) {
                AktVariante->SWRaumVerschieben(raum, nummer, NeueNorm);
                AktZeile = ZeileSuchen(nummer, 0);
            } else if (TSWRaum* kopie = AktVariante->SWRaumKopieren(raum, NeueNorm)) {
                AktVariante->SWRaumVerschieben(kopie, nummer, NeueNorm);
                // The copy's number is read after the move, so the row found is the one at its
                // final place.
                AktZeile = ZeileSuchen(kopie->Nummer, 0);
            }
            Fertig();
        }
    } else if (AktFenster && ziel) {
        TSWFenster* fenster = AktFenster;
        if (Voll(ziel)) {
            Meldung(GetHandle(), IDS_HOECHSTENS_8_EINFUEGEN, IDS_FENSTER_EINFUEGEN, MB_OK | MB_ICONEXCLAMATION);
        } else if (!a->Kopieren) {
            // Only a move into the window's own room is turned away; a copy may go there as long
            // as the room is not full.
            if (ziel->Nummer == fenster->RaumNummer) {
                Frage(Textformat(IDS_GEHOERT_ZUR_FASSADE, {Name(fenster->Name), Name(ziel->Name)}),
                      IDS_FENSTER_VERSCHIEBEN, MB_OK | MB_ICONEXCLAMATION);
            } else if (Frage(Textformat(IDS_VERSCHIEBEN_FRAGE, {Name(fenster->Name), Name(ziel->Name)}),
                             IDS_FENSTER_VERSCHIEBEN, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
                FensterVerschieben(fenster, ziel);
            }
        } else if (Frage(Textformat(IDS_KOPIEREN_FRAGE, {Name(fenster->Name), Name(ziel->Name)}), IDS_FENSTER_KOPIEREN,
                         MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
            FensterKopieren(fenster, ziel);
        }
    }
    EvZiehenAbbruch();
}

void TSWDialog::PFensterZuordnen(TPFenster* fenster) { PFensterZuordnen(fenster, Liste->GetDropRow()); }

void TSWDialog::PFensterZuordnen(TPFenster* fenster, int zeile)
{
    if (!fenster || !AktVariante) return;
    // The drop row becomes the current row, unlike in EvZiehenEnde, so that AktuellerRaum below
    // yields the target room. The selection stays there even if no window is added.
    AktZeile = zeile;
    Liste->SetDropTarget(-1);
    ZeileAuswerten(AktRaum, AktFenster, AktZeile);
    TSWRaum* raum = AktuellerRaum();
    if (!raum) return;
    if (Voll(raum)) {
        Meldung(GetHandle(), IDS_HOECHSTENS_8_EINFUEGEN, IDS_FENSTER_EINFUEGEN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The placed window is passed on as the source of the new one, where CmNeuesFenster passes
    // null and copies the wizard's values instead.
    if (TSWFenster* neu = AktVariante->SWFensterNeu(raum, NeueNorm, fenster)) FensterNeuAnzeigen(neu, raum);
}
