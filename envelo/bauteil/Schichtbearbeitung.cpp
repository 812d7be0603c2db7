// The layer tree edited directly: a cell's value typed into an edit laid over the cell, a
// layer dragged to another place (with Ctrl copied there), and the column titles switched
// between names and units by a click on them.

#include "bauteil/TBauteilDialog.h"

#include "bauteil/Zellenedit.h"
#include "programm/AufmassIds.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/TDoubleValidator2.h"
#include "toolbelt/Zahlfeld.h"
#include "bauteil/Bauteilanzeige.h"
#include "win/MessageBox.h"
#include "records/SchichtWiderstand.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr UINT IDW_SCHICHTZELLE = 500;
constexpr int SchichtCursorVerschieben = 24101;
constexpr int SchichtCursorKopieren = 24103;
constexpr int SchichtCursorVerboten = 24104;

// The range a column's value must lie in.
struct TSchichtBereich
{
    double Min, Max;
};

// The same limits feed the validator while typing and the final check in
// EvSchichtBearbeitenBeenden, and both ends belong to the range. Columns without a case of their
// own, such as the thickness in column 1, end at 99999.
TSchichtBereich SchichtBereich(int spalte)
{
    switch (spalte) {
    case 2:
    case 5: return {0, 9999};
    case 6:
    case 7:
    case 8: return {0, 99999999};
    default: return {0, 99999};
    }
}

// The fewest decimals a column's edit shows (the value keeps the ones it needs beyond them).
int SchichtStellen(int spalte) { return spalte == 4 || spalte == 5 ? 3 : 0; }

} // namespace

std::optional<double> TBauteilDialog::Zellwert(int r, int c) const
{
    const int n = AnzahlSchichten();
    if (!AktBereich || c <= 0) return std::nullopt;
    // Row 0 and row n + 1 are the surface resistances, and they have a figure in the R column 5
    // only. With three layers the layers are rows 1 to 3, R_se is row 4 and the sum row 5.
    if (r == 0 || r == n + 1) return c == 5 ? std::optional<double>(r == 0 ? Bauteil->Rsi : Bauteil->Rse) : std::nullopt;
    const TSchicht* s = SchichtInZeile(r);
    if (!s) return std::nullopt;
    switch (c) {
    case 1: return s->Dicke;
    case 2: return s->Rohdichte;
    case 4: return s->Lambda;
    // The resistance is not a field of the layer but is computed from it, which is why
    // EvSchichtBearbeitenBeenden turns an entered one into a conductivity.
    case 5: return bauteilanzeige::SchichtR(*s);
    case 6: return s->MuMin;
    case 7: return s->MuMax;
    case 8: return s->SdSchicht;
    case 9: return s->SpezWaermekapazitaet;
    default: return std::nullopt;
    }
}

// The entry for column c is at c - 1, as the name column 0 has no unit. The superscripts are hex
// escapes, which take in every hex digit that follows, so a unit with a letter from A to F right
// behind one needs its string split.
const std::array<const char*, 11> TBauteilDialog::Einheitentitel = {"[mm]",       "[kg/m\xb3]", "[kg/m\xb2]", "[W/mK]",
                                                                    "[m\xb2K/W]", "[ - ]",      "[ - ]",      "[ m ]",
                                                                    "[J/kgK]",    "[kg/m\xb2]", "[kg/m\xb2]"};

// --- editing a cell ---

bool TBauteilDialog::ZelleBearbeitbar(int r, int c) const
{
    const int n = AnzahlSchichten();
    if (!AktBereich || r < 0 || r >= n + 2) return false; // n + 2 is the sum
    // Column 3 and columns 10 and 11 are no input: neither Zellwert nor the write-back has a case
    // for them.
    if (c < 0 || c > 11 || c == 3 || c == 10 || c == 11) return false;
    if (r == 0 || r > n) return c == 5;
    const TSchicht* s = SchichtInZeile(r);
    if (!s) return false;
    // A material that is not a system one takes its conductivity unless that is marked unknown,
    // and its R only follows from it. SdVorgabe decides which diffusion figures are open: s_d when
    // it is set, the two mu values when it is not.
    if (!s->Schluessel.IsSystemBaustoff()) {
        if (c == 4 && s->LambdaUnbekannt == 1) return false;
        if (c == 5) return false;
        if (!s->SdVorgabe && c == 8) return false;
        if (s->SdVorgabe && (c == 6 || c == 7)) return false;
        return true;
    }
    // Of a system material the name, the thickness, the density and the resistance remain, the
    // last one not for air layers, whose cell is locked below.
    if (c == 4 || c == 6 || c == 7 || c == 8 || c == 9) return false;
    if (c == 5 &&
        (s->Schluessel.IsLuftschichtNachEN6946() > 0 || s->Schluessel.IsSchwachBeluefteteLuftschichtNachEN6946_2008()))
        return false;
    return true;
}

void TBauteilDialog::EvSchichtZelleBearbeiten()
{
    // The column comes from the notification where it names one; a negative one means that the
    // tree's current column counts.
    const int c = Schichten->GetNotifyColumn() >= 0 ? Schichten->GetNotifyColumn() : Schichten->GetCurrentColumn();
    ZelleBearbeiten(Schichten->GetCurrentRow(), c);
}

bool TBauteilDialog::ZelleBearbeiten(int r, int c)
{
    // There is one cell edit at a time, described by Zelle, ZellZeile and ZellSpalte. One that is
    // still open is closed without taking its text, even if the new cell turns out not to be
    // editable.
    EvSchichtBearbeitenAbbrechen();
    if (!ZelleBearbeitbar(r, c)) return false;
    // A number opens on its stored value, checked against its column's range while typed.
    const std::optional<double> wert = Zellwert(r, c);
    Zelle = ZellenEditOeffnen(
        *this, *Schichten, IDW_SCHICHTZELLE, r, c, 80,
        [c](TEdit& e) {
            const TSchichtBereich b = SchichtBereich(c);
            if (c > 0) e.SetValidator(new TDoubleValidator2(b.Min, b.Max));
        },
        {[this] { return EvSchichtBearbeitenBeenden(); }, [this] { EvSchichtBearbeitenAbbrechen(); }},
        wert ? std::optional<std::string>(zahlfeld::Text(*wert, SchichtStellen(c))) : std::nullopt);
    if (!Zelle) return false;
    // The cell is remembered apart from the tree's cursor, so that the value lands where the edit
    // was opened even if the current row has changed since.
    ZellZeile = r;
    ZellSpalte = c;
    return true;
}

void TBauteilDialog::EvSchichtBearbeitenAbbrechen() { ZellenEditSchliessen(Zelle, *Schichten); }

bool TBauteilDialog::EvSchichtBearbeitenBeenden()
{
    // No open edit counts as success, so a caller may ask for the end of editing at any time.
    if (!Zelle) return true;
    std::string text = Zelle->GetCaption();
    if (text.size() > 79) text.resize(79);
    const int r = ZellZeile, c = ZellSpalte;
    std::string fehler;
    double wert = 0;
    if (c == 0) {
        if (text.empty()) fehler = Text(IDS_NAME_FEHLT);
    } else {
        const TSchichtBereich b = SchichtBereich(c);
        // The number is compared only after it could be read. The limits are checked again because
        // the validator looks at the text while it is being typed, where an unfinished entry is
        // normal.
        if (!ZellenZahl(text, wert) || wert < b.Min || wert > b.Max)
            fehler = TextMit(IDS_WERT_BEREICH, zahlfeld::Bereich(b.Min, b.Max));
    }
    if (!fehler.empty()) {
        MessageBox(GetHandle(), fehler.c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        // The message box runs its own message loop, in which the edit may have been closed, hence
        // the second test. Returning false tells the caller that the entry was not accepted.
        if (Zelle) Zelle->SetFocus();
        return false;
    }
    // A figure left as it opened changes nothing: the stored value stays as it is (a
    // resistance would give the conductivity back with other last bits).
    if (const std::optional<double> alt = Zellwert(r, c)) {
        const double neu = zahltext::Zurueck(wert, *alt, SchichtStellen(c)).value_or(wert);
        // The bits are compared rather than the values, so the early exit is taken only when
        // storing would change nothing at all.
        if (std::memcmp(&neu, &*alt, sizeof neu) == 0) {
            EvSchichtBearbeitenAbbrechen();
            return true;
        }
    }
    // The name has no number to compare, so its text is. Name may fill its array without a
    // terminator, hence the bounded length.
    if (c == 0 && r > 0 && r <= AnzahlSchichten())
        if (const TSchicht* s = SchichtInZeile(r); s && text == std::string(s->Name, strnlen(s->Name, sizeof s->Name))) {
            EvSchichtBearbeitenAbbrechen();
            return true;
        }
    Schichten->SetCellText(r, c, text.c_str());
    EvSchichtBearbeitenAbbrechen();

    const int n = AnzahlSchichten();
    // Tells what was written: 2 a surface resistance, 1 a layer, 0 nothing. It is passed to
    // KonstruktionGeaendert below.
    int bereiche = 0;
    if (r == 0 || r == n + 1) {
        (r == 0 ? Bauteil->Rsi : Bauteil->Rse) = wert;
        bereiche = 2;
    } else if (const TSchicht* s = SchichtInZeile(r)) {
        // The change is made on a copy and handed to the section as a whole by SchichtAendern,
        // which counts layers from 0 while the tree's rows count them from 1.
        TBaustoff kopie(*s);
        switch (c) {
        case 0: image::SetField(kopie.Name, text.substr(0, 34)); break;
        case 1:
            // Air layers are asked for first: otherwise one that is also a system material would
            // reach the last branch and keep its old resistance at the new thickness.
            if (kopie.Schluessel.IsLuftschichtNachEN6946() > 0) {
                kopie.LuftschichtdickeAendern(wert);
            } else if (!kopie.Schluessel.IsSystemBaustoff()) {
                kopie.Dicke = wert;
            } else {
                // A system material keeps its thermal resistance: lambda follows the thickness.
                const double rs = SchichtWiderstand(kopie.Dicke, kopie.Lambda);
                // The resistance has to be taken before the thickness is overwritten. 100 mm at
                // 0.04 W/mK have R = 2.5; at 200 mm lambda becomes 0.08 and R is still 2.5.
                kopie.Dicke = wert;
                kopie.Lambda = LambdaAusWiderstand(wert, rs);
            }
            break;
        case 2: kopie.Rohdichte = wert; break;
        case 4: kopie.Lambda = wert; break;
        // The entered resistance is kept as the conductivity that yields it: R = 4 at 100 mm
        // stores 0.025.
        case 5: kopie.Lambda = LambdaAusWiderstand(kopie.Dicke, wert); break;
        case 6: kopie.MuMin = wert; break;
        case 7: kopie.MuMax = wert; break;
        case 8: kopie.Sd = wert; break;
        case 9: kopie.SpezWaermekapazitaet = wert; break;
        default: break;
        }
        AktBereich->SchichtAendern(static_cast<short>(r - 1), &kopie);
        bereiche = 1;
    }
    if (bereiche) {
        KonstruktionGeaendert(bereiche);
        SchichtBaumFuellen();
        return true;
    }
    Geaendert = 1;
    BauteilGrafikGeaendert = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    return true;
}

// --- dragging a layer ---

void TBauteilDialog::EvSchichtZiehen()
{
    const int n = AnzahlSchichten();
    const int zeile = Schichten->GetSelectedRow();
    // The surface resistances stay where they are.
    if (zeile == 0 || zeile == n + 1) {
        Schichten->CancelMode();
        return;
    }
    Ablageinfo* a = Schichten->GetDropInfo();
    if (!a) return;
    // A layer can be dropped only on the tree it comes from. Over another window the cursor
    // forbids it and the target mark is removed.
    if (a->Fenster == 0 || a->Fenster != Schichten->GetHandle()) {
        a->Annehmen = false;
        a->Cursor = SchichtCursorVerboten;
        Schichten->SetDropTarget(-1);
        return;
    }
    a->Annehmen = true;
    a->Cursor = a->Kopieren ? SchichtCursorKopieren : SchichtCursorVerschieben;
    Schichten->SetDropTarget(a->Ziel);
}

void TBauteilDialog::EvSchichtAblegen()
{
    const int n = AnzahlSchichten();
    const int s = Schichten->GetSelectedRow() - 1;
    const int d = Schichten->GetDropRow();
    // The mark is taken away before the checks, so that it is gone whichever return is taken.
    Schichten->SetDropTarget(-1);
    const Ablageinfo* a = Schichten->GetDropInfo();
    // No row under the cursor counts as no valid target.
    if (!a || !AktBereich || a->Fenster == 0 || a->Fenster != Schichten->GetHandle() || a->Ziel < 0 || d < 0) return;
    // SchichtHinzufuegen puts a layer behind the one with the given number, -1 meaning the very
    // front. A drop on row d goes in front of that row: row 1 gives -1, and the R_se row n + 1
    // gives n - 1, behind the last layer. Row 0 gives -2 and is refused below, as is the sum row
    // with t = n.
    const int t = d - 2;
    if (t < -1) {
        MessageBox(GetHandle(), Text(IDS_SCHICHT_NICHT_VOR_RSI).c_str(), Text(IDS_SCHICHT_EINFUEGEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (t >= n) {
        MessageBox(GetHandle(), Text(IDS_SCHICHT_NICHT_NACH_RSE).c_str(), Text(IDS_SCHICHT_EINFUEGEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (s < 0 || s >= n) return;
    const TSchicht* quelle = AktBereich->SchichtMitNummer(s);
    if (!quelle) return;
    BauteilGrafikGeaendert = 1;
    // The layer is copied before the section's list changes, so `quelle` is not needed once the
    // insertion has run.
    const TBaustoff kopie(*quelle);
    AktBereich->SchichtHinzufuegen(static_cast<short>(t), &kopie);
    int zeile;
    if (!a->Kopieren) {
        // The insertion may have shifted the original. Layer 0 dropped with t = 2 is still number
        // 0 and is deleted there, leaving the moved one in row d - 1. Layer 3 dropped with t = 0
        // has become number 4, hence s + 1. With s equal to t the new copy behind the original is
        // the one deleted, so the order stays.
        AktBereich->SchichtLoeschen(static_cast<short>(s < t ? s : s + 1));
        // The moved layer: behind its old place it moved up by one (on the row below its own it stayed).
        zeile = s <= t ? d - 1 : d;
    } else {
        zeile = d; // the copy, wherever it went
    }
    KonstruktionGeaendert(1);
    SchichtBaumFuellen();
    Schichten->SetCurrentRow(zeile);
    Schichten->SelectRow(zeile);
    SchichtKnoepfeAktivieren();
}

void TBauteilDialog::EvSchichtZiehenEnde() { Schichten->SetDropTarget(-1); }

// --- the column titles ---

void TBauteilDialog::EvSpaltentitelWechseln()
{
    // Einheiten tells which titles are showing now. Both branches write columns 1 to 11 and leave
    // the name column's title alone.
    if (!Einheiten) {
        for (int c = 1; c <= 11; ++c) Schichten->SetColumnTitle(c, Einheitentitel[c - 1]);
        Einheiten = true;
        return;
    }
    const std::string namen[11] = {Text(IDS_SPALTE_DICKE),
                                   Text(IDS_SPALTE_DICHTE),
                                   Text(IDS_FL_MASSE),
                                   Text(IDS_SPALTE_LAMBDA),
                                   "R",
                                   AlsText("µ_min"),
                                   AlsText("µ_max"),
                                   "s_d",
                                   "C",
                                   "m_W,T",
                                   "m_W,V"};
    for (int c = 1; c <= 11; ++c) Schichten->SetColumnTitle(c, namen[c - 1].c_str());
    Einheiten = false;
}
