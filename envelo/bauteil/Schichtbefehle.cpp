// The component dialog's commands on the current section: its choice, the switch between a
// layer build-up and a U-value entered directly, the surface-heating and sealing layers, and
// the layer commands with the air-layer rules of EN ISO 6946.

#include "bauteil/TBauteilDialog.h"

#include "bauteil/Baustoffdialoge.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "model/TBaustoffDatei.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The hatch of a new material by its group 1 to 13.
constexpr int16_t NeueSchraffur[14] = {0, 1, 15, 3, 16, 5, 6, 7, 8, 9, 4, 11, 12, 5};

} // namespace

// --- the rows of the layer tree ---

int TBauteilDialog::Zeile() const
{
    // The selected row stands in when there is no current one. The result may be any row of the
    // tree, so callers check whether it is a layer.
    const int r = Schichten->GetCurrentRow();
    return r >= 0 ? r : Schichten->GetSelectedRow();
}

TSchicht* TBauteilDialog::SchichtInZeile(int r) const
{
    // Row r holds layer r - 1; the surface and sum rows and a missing section give null. The
    // pointer leads into the section, so callers copy the layer before they insert, change or
    // delete one.
    if (!AktBereich || r < 1 || r > AktBereich->AnzahlSchichten()) return nullptr;
    return AktBereich->SchichtMitNummer(r - 1);
}

void TBauteilDialog::SchichtenAktualisieren(int zeile, bool melden)
{
    // With `melden` false only the display is renewed, and the caller has to see to the project's
    // recalculation itself, as CmSchichtKopieren and CmSchichtLoeschen do.
    if (melden) KonstruktionGeaendert(1);
    else ErgebnisseAnzeigen(1, 1, 0, 1);
    SchichtBaumFuellen();
    // The row is set after the tree has been filled again, so that `zeile` is counted in the new
    // rows.
    Schichten->SetCurrentRow(zeile);
    Schichten->SelectRow(zeile);
    SchichtKnoepfeAktivieren();
    Geaendert = 1;
}

// --- section choice ---

void TBauteilDialog::EvBereichGewaehlt()
{
    TEinfachBauteil* b = Bauteil->Bereich(Bereich->GetSelIndex());
    // An index without a section keeps the current one.
    if (!b) return;
    AktBereich = b;
    ErgebnisseAnzeigen(1, 1, 0, 1);
    SchichtBaumFuellen();
}

void TBauteilDialog::CmSchichtaufbau()
{
    if (!AktBereich) return;
    Geaendert = 1;
    // 0 stands for the layer build-up and 1 for the entered U-value, as set in CmUWertEingabe. The
    // entered U-value itself is not cleared here.
    AktBereich->Eingabeart = 0;
    ErgebnisseAnzeigen(1, 1, 0, 1);
    SchichtBaumFuellen();
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
}

void TBauteilDialog::CmUWertEingabe()
{
    if (!AktBereich) return;
    Geaendert = 1;
    TEinfachBauteil& b = *AktBereich;
    // The record is filled anew on each call, with U as the chosen input, whichever of the two was
    // chosen last time.
    LambdaDaten = {};
    LambdaDaten.UWert = 1;
    LambdaDaten.R = 0;
    zahltext::Drucken(LambdaDaten.UText, sizeof LambdaDaten.UText, "%4.3lf", b.k_Wert);
    // A U-value of 0 or less has no reciprocal to show, so R starts at 0 then. U = 0.5 with R_si
    // 0.13 and R_se 0.04 gives "1.830".
    zahltext::Drucken(LambdaDaten.RText, sizeof LambdaDaten.RText, "%5.3lf", b.k_Wert > 0 ? 1.0 / b.k_Wert - Bauteil->Rsi - Bauteil->Rse : 0.0);
    zahltext::Drucken(LambdaDaten.Masse, sizeof LambdaDaten.Masse, "%3.2lf", b.Flaechenmasse);
    // This copy takes the size of the record's comment and the one after OK that of the section's
    // text, so the two arrays must stay equally long. The last byte is set to zero both times, so
    // that the text is terminated.
    std::memcpy(LambdaDaten.Kommentar, b.UWertText, sizeof LambdaDaten.Kommentar);
    LambdaDaten.Kommentar[sizeof LambdaDaten.Kommentar - 1] = 0;
    {
        TLambdaDialog dialog(this, IDD_LAMBDA, &LambdaDaten, Bauteil->Rsi, Bauteil->Rse);
        if (dialog.Execute() == IDOK) {
            // Only the U text is read back, even when R was typed, because the dialog keeps U in
            // step with it. The section's resistance is then derived from that U, so the two
            // stored figures agree.
            b.k_Wert = zahltext::FuehrendeZahl(LambdaDaten.UText);
            b.Flaechenmasse = zahltext::FuehrendeZahl(LambdaDaten.Masse);
            std::memcpy(b.UWertText, LambdaDaten.Kommentar, sizeof b.UWertText);
            b.UWertText[sizeof b.UWertText - 1] = 0;
            b.Waermedurchlasswiderstand = RAusU(b.k_Wert, Bauteil->Rsi, Bauteil->Rse);
        }
    }
    // Confirmed or not, the section now has its U-value entered.
    b.Eingabeart = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    ErgebnisseAnzeigen(1, 1, 0, 1);
    SchichtBaumFuellen();
    Geaendert = 1;
}

// --- surface heating and sealing layer ---

namespace {

// The option's layer number after its check box; true when it changed.
bool SchichtnummerUebernehmen(TCheckBox& box, TComboBox& liste, int16_t& nummer, int n)
{
    bool geaendert = false;
    if (box.GetCheck() == BF_CHECKED) {
        liste.EnableWindow(true);
        // A box just ticked has no layer number yet and starts with the first layer; an existing
        // number is only shown in the list.
        if (nummer < 1) {
            liste.SetSelIndex(0);
            nummer = 1;
            geaendert = true;
        } else {
            liste.SetSelIndex(nummer - 1);
        }
        // This has to follow the default above: in a section without layers the number has just
        // become 1, which exceeds n = 0, so the box is unticked again. The same happens when
        // layers were deleted and the stored number points behind the last one.
        if (nummer > n) {
            box.SetCheck(BF_UNCHECKED);
            liste.SetSelIndex(-1);
            liste.EnableWindow(false);
            nummer = 0;
            geaendert = true;
        }
    } else {
        // An unticked box counts as a change only if a layer number was stored until now.
        geaendert = nummer != 0;
        nummer = 0;
        liste.SetSelIndex(-1);
        liste.EnableWindow(false);
    }
    return geaendert;
}

} // namespace

bool TBauteilDialog::FlaechenheizungUebernehmen()
{
    if (!AktBereich) return false;
    // The layer number of the surface heating is kept in EditorSchalter, counted from 1, with 0
    // for none. The recalculation runs only when the number changed, and the result lets callers
    // avoid a second one.
    const bool geaendert =
        SchichtnummerUebernehmen(*Heizung, *HeizungSchicht, AktBereich->EditorSchalter, AktBereich->AnzahlSchichten());
    if (geaendert) {
        BauteilBerechnen(0, 0, 1);
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
        Geaendert = 1;
    }
    return geaendert;
}

bool TBauteilDialog::AbdichtungUebernehmen()
{
    if (!AktBereich) return false;
    // The counterpart of FlaechenheizungUebernehmen for the sealing layer, with its own number and
    // other arguments for the recalculation.
    const bool geaendert = SchichtnummerUebernehmen(*Abdichtung, *AbdichtungSchicht, AktBereich->AbdichtungSchicht,
                                                    AktBereich->AnzahlSchichten());
    if (geaendert) {
        BauteilBerechnen(1, 0, 1);
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
        Geaendert = 1;
    }
    return geaendert;
}

void TBauteilDialog::CmFlaechenheizungVorSchicht()
{
    if (!AktBereich) return;
    // FlaechenheizungUebernehmen has already recalculated and reported if it returns true, so this
    // branch does it only in the other case and the work is done once.
    if (!FlaechenheizungUebernehmen()) {
        BauteilBerechnen(0, 0, 1);
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
        Geaendert = 1;
    }
    // The box is asked again because the call above may have unticked it; the note appears only if
    // the heating stayed on.
    if (Heizung->GetCheck() == BF_CHECKED)
        MessageBox(GetHandle(), Text(IDS_FLAECHENHEIZUNG_HINWEIS).c_str(), Text(IDS_FLAECHENHEIZUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
}

void TBauteilDialog::EvFlaechenheizungSchichtGewaehlt()
{
    if (!AktBereich || HeizungSchicht->GetSelIndex() < 0) return;
    // The list counts from 0 and the stored layer number from 1. A negative index, meaning that
    // nothing is chosen, has been turned away above.
    AktBereich->EditorSchalter = static_cast<int16_t>(HeizungSchicht->GetSelIndex() + 1);
    BauteilBerechnen(0, 0, 1);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    Geaendert = 1;
}

void TBauteilDialog::CmAbdichtungSchicht()
{
    if (!AktBereich) return;
    // As with the heating, the recalculation is done here only if AbdichtungUebernehmen has not
    // done it.
    if (!AbdichtungUebernehmen()) {
        BauteilBerechnen(1, 0, 1);
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
        Geaendert = 1;
    }
    if (Abdichtung->GetCheck() == BF_CHECKED)
        MessageBox(GetHandle(), Text(IDS_ABDICHTUNG_HINWEIS).c_str(), Text(IDS_ABDICHTUNG_TITEL).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    // The display and the tree are renewed in either case, also when the box has just been
    // unticked, and only after the note has been closed.
    ErgebnisseAnzeigen(0, 1, 1, 2);
    SchichtBaumFuellen();
}

void TBauteilDialog::EvAbdichtungSchichtGewaehlt()
{
    if (!AktBereich || AbdichtungSchicht->GetSelIndex() < 0) return;
    // Stored from 1, like the heating's number, so that 0 stays free for no sealing layer.
    AktBereich->AbdichtungSchicht = static_cast<int16_t>(AbdichtungSchicht->GetSelIndex() + 1);
    BauteilBerechnen(1, 0, 1);
    Geaendert = 1;
    ErgebnisseAnzeigen(1, 1, 0, 1);
    SchichtBaumFuellen();
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
}

// --- layer commands ---

void TBauteilDialog::CmSchichtNeu()
{
    TBaustoffDialoge* dialoge = Baustoffdialoge();
    int index = 0;
    if (!dialoge || dialoge->GruppeWaehlen(this, index) != IDOK) return;
    if (!AktBereich) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Text(IDS_SCHICHT_EINFUEGEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int r = Zeile();
    // Row n + 1 is the R_se row; a new layer inserted in front of it ends up behind the last one.
    const int n = AnzahlSchichten();
    // A new layer goes in front of a layer or behind the last one, never elsewhere.
    if (r < 1 || r > n + 1) return;
    // The choice counts from 0 and the groups from 1 to 13; an index outside falls back to group
    // 1, which keeps the access to NeueSchraffur within its 14 entries.
    const int gruppe = index >= 0 && index < 13 ? index + 1 : 1;
    TBaustoff baustoff;
    baustoff.Schluessel.Datenbank = -1;
    baustoff.Schluessel.Gruppe = static_cast<int16_t>(gruppe);
    baustoff.Schichtgrafik = NeueSchraffur[gruppe];
    image::SetField(baustoff.Name, Text(IDS_UNBENANNT));
    baustoff.VoreinstellungSpezifischeWaermekapazitaet();
    // Inserting behind layer r - 2 makes the new layer appear in row r: in row 1 the argument is
    // -1, the front of the section.
    AktBereich->SchichtHinzufuegen(static_cast<short>(r - 2), &baustoff);
    // This selects the new layer, which CmSchichtAendern needs because it finds its layer through
    // Zeile(). The project is not told yet; that follows once the edit is confirmed. If it is
    // cancelled, the new layer stays in the section.
    SchichtenAktualisieren(r, false);
    CmSchichtAendern();

    // The layer is looked up again by r, as the edit may have replaced it and moved the cursor to
    // the next row.
    const TSchicht* s = SchichtInZeile(r);
    if (!s || s->Schluessel.IsSystemBaustoff()) return;
    // The mu values matter only while s_d is not given directly, so the note is left out when
    // SdVorgabe is set.
    if (s->SdVorgabe == 0 && (s->MuMin == 0 || s->MuMax == 0))
        MessageBox(GetHandle(), Text(IDS_MU_NULL).c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(), MB_OK | MB_ICONEXCLAMATION);
    // The recomputation keeps a lambda of 0 at its smallest value, 0.000001.
    if (s->LambdaUnbekannt != 1 && s->Lambda <= 0.000001)
        MessageBox(GetHandle(), Text(IDS_LAMBDA_NULL).c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
}

void TBauteilDialog::CmBaustoffAusDatenbank()
{
    if (!AktBereich) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Text(IDS_SCHICHT_EINFUEGEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (TBaustoffDialoge* dialoge = Baustoffdialoge(); dialoge && Fenster) dialoge->WahlOeffnen(Fenster->Client, Zustand);
}

void TBauteilDialog::SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe)
{
    if (!AktBereich) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Text(IDS_SCHICHT_EINFUEGEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int n = AnzahlSchichten();
    // Without a usable row the insertion still has a place: anything above the first layer becomes
    // row 1, and the sum row becomes n + 1, behind the last layer.
    int r = std::clamp(Zeile(), 1, n + 1);
    for (const TBaustoff* b : baustoffe) {
        if (!b) continue;
        AktBereich->SchichtHinzufuegen(static_cast<short>(r - 2), b);
        // Moving on by one keeps the given order: from row 2 the materials A and B land in rows 2
        // and 3, and r ends at 4, the row selected afterwards. Null entries do not use up a row.
        ++r;
        if (b->Schluessel.IsLuftschichtNachEN6946() == 3) {
            MessageBox(GetHandle(), Text(IDS_STARK_BELUEFTET_HINWEIS).c_str(), Text(IDS_STARK_BELUEFTET).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
            // Behind a strongly ventilated air layer the outer surface counts like an inner one,
            // so R_se takes the value of R_si, for example 0.13 instead of 0.04. Once they are
            // equal, a further such layer in the list does not bring this message again.
            if (Bauteil->Rse != Bauteil->Rsi) {
                MessageBox(GetHandle(), Text(IDS_RSE_GLEICH_RSI).c_str(), Text(IDS_STARK_BELUEFTET).c_str(),
                           MB_OK | MB_ICONEXCLAMATION);
                Bauteil->Rse = Bauteil->Rsi;
            }
        }
        if (b->Schluessel.IsSchwachBeluefteteLuftschichtNachEN6946())
            MessageBox(GetHandle(), Text(IDS_SCHWACH_BELUEFTET_HINWEIS).c_str(), Text(IDS_SCHWACH_BELUEFTET).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
    }
    SchichtenAktualisieren(r, true);
}

void TBauteilDialog::SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe)
{
    const int r = Zeile();
    // The old layer is deleted first and the tree is not refilled in between, so
    // SchichtenEinfuegen finds the same row and the new materials take the old place. If it was
    // the last layer, that row is now n + 1 and they are appended. On a row that is no layer
    // nothing is deleted and this is a plain insertion.
    if (AktBereich && r >= 1 && r <= AnzahlSchichten()) AktBereich->SchichtLoeschen(static_cast<short>(r - 1));
    SchichtenEinfuegen(baustoffe);
}

void TBauteilDialog::CmSchichtAendern()
{
    if (!AktBereich) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Text(IDS_SCHICHT_AENDERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int r = Zeile();
    const int n = AnzahlSchichten();
    // Row n + 2 holds the sums, which are computed from the layers and cannot be edited.
    if (r == n + 2) {
        MessageBox(GetHandle(), Text(IDS_SUMMEN_BERECHNET).c_str(), Text(IDS_SCHICHT_AENDERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The surface resistances are no layers but values of the component, so their rows lead to the
    // component type's command.
    if (r == 0 || r == n + 1) {
        CmBauteilTyp();
        return;
    }
    const TSchicht* s = SchichtInZeile(r);
    TBaustoffDialoge* dialoge = Baustoffdialoge();
    if (!s || !dialoge) return;
    // The dialog edits a copy, so cancelling leaves the section's layer untouched.
    TBaustoff kopie(*s);
    if (dialoge->Bearbeiten(this, kopie) != IDOK) return;
    AktBereich->SchichtAendern(static_cast<short>(r - 1), &kopie);
    // The cursor goes on to the row below, so that calling the command repeatedly walks down the
    // layers.
    SchichtenAktualisieren(r + 1, true);
    // The test uses the edited copy, since `s` points to the layer as it was before
    // SchichtAendern.
    if (kopie.Schluessel.IsLuftschichtNachEN6946() == 3)
        MessageBox(GetHandle(), Text(IDS_NICHT_STEHEND_HINWEIS).c_str(), Text(IDS_NICHT_STEHEND).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
}

// On a row that is no layer nothing happens (the menu greys the command there).
void TBauteilDialog::CmSchichtKopieren()
{
    const int r = Zeile();
    const TSchicht* s = SchichtInZeile(r);
    // A layer found also means that there is a current section, so AktBereich needs no test of its
    // own.
    if (!s) return;
    const TBaustoff kopie(*s);
    // The number r - 1 is the layer's own, so the copy goes directly behind it, into row r + 1,
    // and the selection stays on the original.
    AktBereich->SchichtHinzufuegen(static_cast<short>(r - 1), &kopie);
    SchichtenAktualisieren(r, false);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
}

void TBauteilDialog::CmSchichtLoeschen()
{
    if (!AktBereich) {
        MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Text(IDS_SCHICHT_LOESCHEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int r = Zeile();
    const int n = AnzahlSchichten();
    const TSchicht* s = SchichtInZeile(r);
    if (!s) {
        // The message tells a section without any layers apart from a selected row that is no
        // layer.
        MessageBox(GetHandle(), Text(n == 0 ? IDS_KEINE_SCHICHT : IDS_KEINE_SCHICHT_GEWAEHLT).c_str(),
                   Text(IDS_SCHICHT_LOESCHEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    char frage[256];
    // The translated text is the format string and has to take an int and then a string, in that
    // order. A longer question is cut to the buffer's size.
    std::snprintf(frage, sizeof frage, Text(IDS_SCHICHT_LOESCHEN_FRAGE).c_str(), r,
                  std::string(s->Name, strnlen(s->Name, sizeof s->Name)).c_str());
    if (MessageBox(GetHandle(), frage, Text(IDS_BAUTEILSCHICHT_LOESCHEN).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) !=
        IDOK)
        return;
    BauteilGrafikGeaendert = 1;
    // The layer's kind is asked before the deletion, after which `s` must not be used. It reverses
    // what SchichtenEinfuegen does for such a layer, and the message appears only if R_se really
    // differs from the standard value.
    if (s->Schluessel.IsLuftschichtNachEN6946() == 3) {
        const double standard = Bauteil->StandardRseSetzen();
        if (std::fabs(Bauteil->Rse - standard) > 1e-9) {
            MessageBox(GetHandle(), Text(IDS_RSE_ZURUECK).c_str(), Text(IDS_STARK_BELUEFTET).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
            Bauteil->Rse = standard;
        }
    }
    AktBereich->SchichtLoeschen(static_cast<short>(r - 1));
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    // The selection keeps its row number, which now holds the following layer, or the R_se row if
    // the last layer was deleted.
    SchichtenAktualisieren(r, false);
}

// On a row that is no layer nothing happens (the menu greys the command there).
void TBauteilDialog::CmBaustoffSpeichern()
{
    const TSchicht* s = SchichtInZeile(Zeile());
    if (!s) return;
    TBaustoffDatei* datei = Zustand.Baustoffe();
    // The copy passes to the material file if Einfuegen succeeds; on every other path it is
    // deleted below. Einfuegen therefore must not keep the pointer when it returns anything but
    // DateiGeschrieben.
    auto* neu = new TBaustoff(*s);
    neu->Schluessel.Datenbank = DatenbankAnwender;
    const size_t anzahl = datei ? datei->Liste.GetItemsInContainer() : 0;
    // The new number is the count of materials so far, so the thirteenth gets 12. The cap keeps
    // the value from turning negative in the 16-bit field.
    neu->Schluessel.Nummer = static_cast<int16_t>(std::min<size_t>(anzahl, 32767));
    if (datei && datei->Einfuegen(neu) == DateiGeschrieben) {
        MessageBox(GetHandle(), Text(IDS_BAUSTOFF_GESPEICHERT).c_str(), Text(IDS_BAUSTOFF_SPEICHERN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    delete neu;
    MessageBox(GetHandle(), Text(IDS_NICHT_GESPEICHERT).c_str(), Text(IDS_BAUSTOFF_SPEICHERN).c_str(),
               MB_OK | MB_ICONEXCLAMATION);
}

// --- the dialogs installed ---

namespace {
// Null until a set of dialogs is installed, which is why the commands test Baustoffdialoge()
// before they use it.
TBaustoffDialoge* EingerichteteDialoge = nullptr;
}

TBaustoffDialoge* SetBaustoffDialoge(TBaustoffDialoge* dialoge)
{
    // The former set is returned so that it can be restored. Nothing is deleted here, so whoever
    // installs an object keeps it alive while it is in use.
    TBaustoffDialoge* vorher = EingerichteteDialoge;
    EingerichteteDialoge = dialoge;
    return vorher;
}

TBaustoffDialoge* Baustoffdialoge() { return EingerichteteDialoge; }
