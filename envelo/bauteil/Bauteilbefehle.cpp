// The component dialog's commands that hand part of the component to another dialog and
// take the result back when the user confirms: the assessment of a considerable condensate
// amount, the structural measures, the corrections of the U-value, the optimisation of a
// layer and the sections.

#include "bauteil/TBauteilDialog.h"

#include "bauteil/Bauteilanzeige.h"
#include "bauteil/Faktordialoge.h"
#include "bauteil/TBTOptimierungDialog.h"
#include "bauteil/TBauteilFlaechenBereicheDialog.h"
#include "programm/BauteilIds.h"

#include "core/Zahltext.h"
#include "programm/OffeneFenster.h"
#include "programm/Projektfenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/dialogs/DewpointModul.h"
#include "dewpoint/dialogs/TTauwasserDialog.h"

#include "core/ByteImage.h"
#include "guidesteps/Assistentendaten.h"
#include "guidesteps/guidesteps.h"
#include "model/TProjekt.h"
#include "records/TEinfachBauteil.h"
#include "win/MessageBox.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Record names may fill their field without a closing zero, so the length is bounded by the field
// size n.
std::string Name(const char* feld, size_t n) { return std::string(feld, strnlen(feld, n)); }

} // namespace

// Without a section the commands on the current section say so, as the layer commands do.
bool TBauteilDialog::BereichVorhanden()
{
    // After true the callers dereference AktBereich without another test.
    if (AktBereich) return true;
    MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Titel().c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// --- the condensate assessment ---

void TBauteilDialog::CmTauwasser()
{
    if (!BereichVorhanden()) return;
    TEinfachBauteil& b = *AktBereich;
    TTauwasserStruct daten{};
    // Shown only, never read back: the sheets' number form.
    QVR_snprintf(daten.Tauwassermenge, sizeof daten.Tauwassermenge, "%4.3lf", b.Diffusion.Tauwassermenge);
    // The stored 0, 1 or 2 is spread over three flags. A value outside that range sets none of
    // them and would be read back as 0 on OK.
    daten.NichtGeprueft = b.TauwasserUnbedenklich == 0;
    daten.Unbedenklich = b.TauwasserUnbedenklich == 1;
    daten.Bedenklich = b.TauwasserUnbedenklich == 2;
    // Each copy is measured by its target, here and on the way back, so Kommentar and Kurztext
    // must have the same length. The last byte is then forced to zero.
    std::memcpy(daten.Kommentar, b.Kurztext, sizeof daten.Kommentar);
    daten.Kommentar[sizeof daten.Kommentar - 1] = 0;
    {
        TTauwasserDialog dialog(this, 1245, &DewpointModul(), Zustand.HilfeDateiPfad.c_str(), daten);
        if (dialog.Execute() != IDOK) return;
    }
    b.TauwasserUnbedenklich = daten.Unbedenklich ? 1 : daten.Bedenklich ? 2 : 0;
    std::memcpy(b.Kurztext, daten.Kommentar, sizeof b.Kurztext);
    b.Kurztext[sizeof b.Kurztext - 1] = 0;
    // Starts as fulfilled, and one message that is set takes it back. Message 1 is passed over
    // when the user judged the condensate harmless: with only message 1 set, verdict 1 leaves 1,
    // while verdicts 0 and 2 give 0. The verdict must therefore be stored first.
    b.FeuchteschutzErfuellt = 1;
    for (int i = 0; i < 5; ++i)
        if (b.Diffusion.Meldungen[i] && (i != 1 || b.TauwasserUnbedenklich != 1)) b.FeuchteschutzErfuellt = 0;
    Bauteil->FeuchteBerechnen(0);
    ErgebnisseAnzeigen(0, 0, 0, 2);
    Geaendert = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
}

// --- the structural measures ---

void TBauteilDialog::CmBaulicheMassnahme()
{
    TRBauteil& b = *Bauteil;
    TBauteilAnforderungDaten daten;
    std::memcpy(daten.Massnahmen, b.Aenderungen, sizeof daten.Massnahmen);
    std::memset(daten.FensterMassnahmen, 0, sizeof daten.FensterMassnahmen);
    daten.FensterWert1 = 0;
    daten.FensterWert2 = 0;
    daten.Aussentuer = b.Aenderungen[26];
    // The wizard takes a writable character pointer, so it gets a local copy and the program's own
    // help path cannot be changed through it.
    std::string hilfe = Zustand.HilfeDateiPfad;
    if (!StartBauteilAenderung(&daten, bauteilanzeige::Massnahmencode(b.Bauteilart, b.Deckenart), hilfe.data(),
                               reinterpret_cast<void*>(GetHandle())))
        return;
    std::memcpy(b.Aenderungen, daten.Massnahmen, sizeof daten.Massnahmen);
    // Slot 26 travels in its own field. It is written after the block copy, so the wizard's value
    // for it stands even where the block covers that slot.
    b.Aenderungen[26] = daten.Aussentuer;
    ErgebnisseAnzeigen(1, 1, 0, 2);
    Geaendert = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
}

// --- the corrections of the U-value ---

// The fields the correction record and the section share by name, in the record's order.
#define BT_KORREKTURFELDER(X)                                                                                          \
    X(LuftspaltKorrektur)                                                                                              \
    X(LuftspaltStufe) X(BefestigungKorrektur) X(BefestigungVerfahren) X(BefestigungFaktor1) X(BefestigungFaktor2)      \
        X(BefestigungDurchgehend) X(LambdaBefestigung) X(AnzahlBefestigung) X(QuerschnittBefestigung)                  \
            X(LaengeBefestigung) X(Befestigung2003Korrektur) X(Reserve1394) X(Alpha2003) X(Anzahl2003) X(Lambda2003)   \
                X(Querschnitt2003) X(UmkehrdachKorrektur) X(Niederschlag) X(Abflussfaktor) X(FaktorX) X(FaktorFX)      \
                    X(RUmkehrdachDaemmung) X(FXDirekt) X(ZusatzKorrektur) X(DeltaUZusatz)

void TBauteilDialog::KorrekturenFuellen(const TEinfachBauteil& b, TKorrekturDaten& d)
{
#define BT_HIN(f) d.f = b.f;
    // Expands to one assignment per listed field. KorrekturenUebernehmen uses the same list, so a
    // field added there is carried both ways, provided both records have it under the same name.
    BT_KORREKTURFELDER(BT_HIN)
#undef BT_HIN
    // Room for 50 names: a section with more hands its first 50.
    int n = 0;
    for (const TSchicht& s : b.Schichten) {
        if (n == TKorrekturDaten::MaxSchichten) break;
        std::memset(d.Schichtnamen[n], 0, sizeof d.Schichtnamen[n]);
        std::memcpy(d.Schichtnamen[n], s.Name, strnlen(s.Name, sizeof s.Name));
        ++n;
    }
    d.AnzahlSchichten = static_cast<int16_t>(n);
    // A section marks "no layer" with -1, but the dialog gets 0, the first layer, instead.
    // KorrekturenUebernehmen turns this back into -1 when the correction is off.
    d.LuftspaltSchicht = b.LuftspaltSchicht < 0 ? 0 : b.LuftspaltSchicht;
    d.BefestigungSchicht = b.BefestigungSchicht < 0 ? 0 : b.BefestigungSchicht;
    std::memset(d.ZusatzKorrekturText, 0, sizeof d.ZusatzKorrekturText);
    std::memcpy(d.ZusatzKorrekturText, b.ZusatzKorrekturText,
                strnlen(b.ZusatzKorrekturText, sizeof d.ZusatzKorrekturText - 1));
}

void TBauteilDialog::KorrekturenUebernehmen(const TKorrekturDaten& d, TEinfachBauteil& b)
{
#define BT_ZURUECK(f) b.f = d.f;
    BT_KORREKTURFELDER(BT_ZURUECK)
#undef BT_ZURUECK
    // A layer index is kept only while its correction is on and it names a layer.
    const auto schicht = [&b](bool an, int16_t index) -> int16_t {
        // With three layers, index 2 is kept and 3 becomes -1; in a section without layers even 0
        // becomes -1.
        return an && index >= 0 && index < b.AnzahlSchichten() ? index : int16_t{-1};
    };
    b.LuftspaltSchicht = schicht(d.LuftspaltKorrektur != 0, d.LuftspaltSchicht);
    b.BefestigungSchicht = schicht(d.BefestigungKorrektur != 0, d.BefestigungSchicht);
    std::memset(b.ZusatzKorrekturText, 0, sizeof b.ZusatzKorrekturText);
    std::memcpy(b.ZusatzKorrekturText, d.ZusatzKorrekturText,
                strnlen(d.ZusatzKorrekturText, sizeof d.ZusatzKorrekturText));
}
#undef BT_KORREKTURFELDER

void TBauteilDialog::CmKorrekturenU()
{
    if (!BereichVorhanden()) return;
    TKorrekturDaten daten;
    KorrekturenFuellen(*AktBereich, daten);
    std::string hilfe = Zustand.HilfeDateiPfad;
    // The dialog works on the local record, so a result other than 1 leaves the section as it was.
    if (StartKorrekturenU(&daten, hilfe.data(), reinterpret_cast<void*>(GetHandle())) != 1) return;
    KorrekturenUebernehmen(daten, *AktBereich);
    ErgebnisseAnzeigen(1, 1, 0, 2);
    Geaendert = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
}

// --- the optimisation of a layer ---

void TBauteilDialog::CmSchichtOptimieren()
{
    if (!BereichVorhanden()) return;
    const int n = AktBereich->AnzahlSchichten();
    // Besides having nothing to optimise, an empty section would give the clamp below an upper
    // bound of -1, less than its lower bound.
    if (n == 0) return;
    TProjekt* v = Variante();
    TBTOptimierungStruct daten{};
    daten.Dicke = 1;
    int i = 1;
    for (const TSchicht& s : AktBereich->Schichten) {
        char eintrag[64];
        std::snprintf(eintrag, sizeof eintrag, "%d%s%s", i++, "   ", Name(s.Name, sizeof s.Name).c_str());
        daten.Schichten.AddString(eintrag);
    }
    // Tree row 1 is layer 0. With three layers, row 0 yields -1 and selects layer 0, and row 5
    // yields 4 and selects layer 2.
    daten.Schichten.Select(std::clamp(Zeile() - 1, 0, n - 1));
    daten.UWert = 1;
    zahltext::Drucken(daten.ZielU, sizeof daten.ZielU, "%4.3lf", AktBereich->k_Wert);
    daten.Optimieren = 1;
    const std::string name = Text(IDS_OPTIMIERT) + ": " + Name(Bauteil->Name, sizeof Bauteil->Name).substr(0, 18);
    std::snprintf(daten.Name, sizeof daten.Name, "%s", name.c_str());
    {
        TBTOptimierungDialog dialog(this, IDD_BT_OPTIMIERUNG, &daten, v != nullptr);
        if (dialog.Execute() != IDOK) return;
    }
    const int schicht = daten.Schichten.GetSelIndex();
    // The list may come back without a selection; the index must name a layer before it is passed
    // on.
    if (schicht < 0 || schicht >= n) return;
    const short modus = daten.Lambda ? 1 : 0;
    const double ziel = EditWert(daten.ZielU);
    short art = 0; // the last of the three targets set wins
    if (daten.Ecke) art = 1;
    if (daten.Oberflaeche) art = 2;

    // Without a variant there is nowhere to put a new component, so the edited one is changed
    // whatever the dialog returned.
    if (daten.Optimieren || !v) {
        AktBereich->SchichtOptimieren(schicht, modus, ziel, art, Bauteil->Rsi, Bauteil->Rse);
        ErgebnisseAnzeigen(1, 1, 0, 1);
        SchichtBaumFuellen();
        // The tree has just been refilled, so the row is set again; layer 0 stands in row 1. The
        // buttons follow the row and come last.
        Schichten->SetCurrentRow(schicht + 1);
        Schichten->SelectRow(schicht + 1);
        SchichtKnoepfeAktivieren();
        Geaendert = 1;
    } else {
        // A new component of the variant; the edited one stays as it is.
        auto* kopie = new TRBauteil(*Bauteil);
        // The new component starts without placements; those of the edited component are not to
        // appear under both.
        kopie->PBauteilListe.Flush();
        image::SetField(kopie->Name, std::string(daten.Name, strnlen(daten.Name, sizeof daten.Name)).substr(0, 29));
        // On success the variant holds the component. On refusal it still belongs to this method
        // and is deleted, before anything is marked as changed.
        if (!v->BauteilNeu(kopie)) {
            delete kopie;
            return;
        }
        Zustand.SetGeaendert(true);
        // The copy has section objects of its own, so the section is carried over by number; the
        // AktBereich pointer belongs to the edited component.
        const int bereich = AktBereich->Nummer;
        if (TEinfachBauteil* b = kopie->Bereich(bereich))
            b->SchichtOptimieren(schicht, modus, ziel, art, kopie->Rsi, kopie->Rse);
        // Opened after the optimisation, so the editor starts from the new values. The cast gives
        // null if no window or another kind comes back, and the component then stays in the
        // variant without an editor being set up.
        TWindow* w = projektfenster::BauteilEditorOeffnen(Zustand, kopie, nullptr);
        if (auto* f = dynamic_cast<TBauteilWindow*>(w); f && f->Dialog) {
            f->BringWindowToTop();
            TBauteilDialog& d = *f->Dialog;
            // The new editor shows the section that was optimised.
            if (TEinfachBauteil* b = kopie->Bereich(bereich)) {
                d.AktBereich = b;
                d.BereicheFuellen();
            }
            d.ErgebnisseAnzeigen(1, 1, 0, 1);
            d.SchichtBaumFuellen();
            d.Schichten->SetCurrentRow(schicht + 1);
            d.Schichten->SelectRow(schicht + 1);
            d.SchichtKnoepfeAktivieren();
        }
    }
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
}

// --- the sections ---

void TBauteilDialog::CmBereiche()
{
    // An edit still open in the layer tree is dropped before the sections are copied, as they may
    // be replaced below.
    EvSchichtBearbeitenAbbrechen();
    auto dialog = std::make_unique<TBauteilFlaechenBereicheDialog>(this, IDD_BT_BEREICHE);
    // The dialog gets its own copies, so leaving it without OK keeps the component's sections
    // unchanged.
    for (const TEinfachBauteil* b : Bauteil->Bereiche)
        dialog->Bereiche.push_back(std::make_unique<TEinfachBauteil>(*b));
    dialog->AktBereich = AktBereich ? AktBereich->Nummer : -1;
    dialog->Bauteil = Bauteil;
    dialog->DiagrammeSchliessen = [this](int bereich) { BereichsdiagrammeSchliessen(bereich); };
    if (dialog->Execute() != IDOK) return;
    if (dialog->Geaendert) {
        BauteilGrafikGeaendert = 1;
        Geaendert = 1;
        // Cleared before Flush(Delete) destroys the sections, or it would point at a deleted
        // object until a new one is chosen.
        AktBereich = nullptr;
        Bauteil->Bereiche.Flush(Delete);
        const TProjekt* v = Variante();
        // False only for a project construction whose variant has a NormaleInnentemperatur of 0;
        // library records and components without a variant get true.
        const bool rollladen = !Projekt || !v || v->NormaleInnentemperatur != 0;
        for (const auto& b : dialog->Bereiche) {
            // The dialog frees its sections when it goes, so the component takes a second copy.
            // Its U-value is calculated with the component's surface resistances before it is
            // added.
            auto* kopie = new TEinfachBauteil(*b);
            kopie->k_wertBerechnen({.Rsi = Bauteil->Rsi,
                                    .Rse = Bauteil->Rse,
                                    .Bauteilart = Bauteil->Bauteilart,
                                    .Erdart = Bauteil->Erdart,
                                    .Rollladen = rollladen ? 1 : 0,
                                    .Umkehrdach = Bauteil->Umkehrdach != 0,
                                    .Rollladen2 = Bauteil->RollladenkastenPruefen != 0});
            Bauteil->Bereiche.Add(kopie);
        }
    }
    const int n = Bauteil->AnzahlBereiche();
    // With two sections a remembered 4 selects number 1, and -1 selects 0. The empty case is split
    // off because the clamp needs an upper bound of at least 0.
    AktBereich = n == 0 ? nullptr : Bauteil->Bereich(std::clamp(dialog->AktBereich, 0, n - 1));
    BereicheFuellen();
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    ErgebnisseAnzeigen(1, 1, 0, 1);
    SchichtBaumFuellen();
}
