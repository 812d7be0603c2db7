/*
 * Opens the dialogs and wizards that the window editor offers but does not hold itself, and
 * carries the values there and back. Entries go out either as a working copy, written back on
 * confirmation, or as the caller's own record, with the result telling whether it was confirmed.
 * The choosers and the data sheets also need the program state and do nothing without it, while
 * the other aids manage with the two stored paths. ProgrammFensterhilfen builds the object with
 * all three.
 */
#include "project/TFensterAssistenten.h"

#include "bauteil/Faktordialoge.h"
#include "bibliothek/TFensterWahlDialog.h"
#include "bibliothek/THerstellerDialog.h"
#include "bibliothek/TSatzWahlDialog.h"
#include "programm/BauteilIds.h"
#include "programm/Bauteilblaetter.h"
#include "programm/BibliothekIds.h"

#include "programm/TProgrammZustand.h"

#include "programm/AufmassIds.h"
#include "programm/Flaechenliste.h"

#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TRahmen.h"
#include "model/TVerglasung.h"

#include "guidesteps/guidesteps.h"
#include "owl/TMDI.h"
#include "owl/TWindow.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr int FensterArt = 4; // the wizard's group of window types

void* FensterBesitzer(TWindow& parent) { return reinterpret_cast<void*>(static_cast<uintptr_t>(parent.GetHandle())); }
} // namespace

// Returns a fresh writable, zero-terminated copy, because the wizards take a plain char pointer.
// The caller must keep the vector in a local variable until the wizard has returned.
std::vector<char> TFensterAssistenten::HilfeText() const
{
    std::vector<char> hilfe(Hilfedatei.begin(), Hilfedatei.end());
    hilfe.push_back('\0');
    return hilfe;
}

bool TFensterAssistenten::FlaecheEingeben(TWindow& parent, const TPFenster& fenster, TDimListe& eintraege,
                                          long& position, double& l_g, double& l_p)
{
    // The name may fill its field to the last byte without a terminator, so its length is bounded
    // by the field size.
    const std::string name(fenster.Name, strnlen(fenster.Name, sizeof fenster.Name));
    return FlaechenlisteEingeben(&parent, eintraege, position, name.c_str(), l_g, l_p, true, Bibliothek);
}

// The dialog works on the transfer record t, so a cancel leaves daten as it was. The copies take
// the target's size in both directions, which requires the text fields of both records to be
// equally long. The last byte is set to zero after each copy, so the texts end even when a field
// is full.
bool TFensterAssistenten::F_xEingeben(TWindow& parent, TF_xDaten& daten)
{
    TF_xTransfer t{};
    t.Eigen = daten.Eigen;
    std::memcpy(t.F_x, daten.Wert, sizeof t.F_x);
    std::memcpy(t.Kommentar, daten.Kommentar, sizeof t.Kommentar);
    t.F_x[sizeof t.F_x - 1] = t.Kommentar[sizeof t.Kommentar - 1] = '\0';
    TF_xDialog dialog(&parent, IDD_F_X, &t);
    if (dialog.Execute() != IDOK) return false;
    daten.Eigen = t.Eigen;
    std::memcpy(daten.Wert, t.F_x, sizeof daten.Wert);
    std::memcpy(daten.Kommentar, t.Kommentar, sizeof daten.Kommentar);
    daten.Wert[sizeof daten.Wert - 1] = daten.Kommentar[sizeof daten.Kommentar - 1] = '\0';
    return true;
}

bool TFensterAssistenten::Verschattung(TWindow& parent, TVerschattungDaten& daten)
{
    std::vector<char> hilfe = HilfeText();
    return StartVerschattungWizard(&daten, hilfe.data(), FensterBesitzer(parent));
}

bool TFensterAssistenten::Korrekturen(TWindow& parent, TKorrekturUwDaten& daten)
{
    std::vector<char> hilfe = HilfeText();
    return StartKorrekturenUw(&daten, hilfe.data(), FensterBesitzer(parent)) == 1;
}

bool TFensterAssistenten::BaulicheMassnahme(TWindow& parent, TRFenster& f)
{
    TBauteilAnforderungDaten d;
    std::memset(d.Massnahmen, 0, sizeof d.Massnahmen);
    d.Aussentuer = 0;
    std::memcpy(d.FensterMassnahmen, f.Massnahmen, sizeof d.FensterMassnahmen);
    // The U_g of the new glazing travels in the record's two 32-bit values, low half first.
    uint64_t bits = 0;
    // Example: 1.1 as a double has the bits 0x3FF199999999999A, so FensterWert1 takes 0x9999999A
    // and FensterWert2 takes 0x3FF19999.
    std::memcpy(&bits, &f.U_gMassnahme, sizeof bits);
    d.FensterWert1 = static_cast<int32_t>(bits & 0xFFFFFFFFu);
    d.FensterWert2 = static_cast<int32_t>(bits >> 32);
    std::vector<char> hilfe = HilfeText();
    if (!StartBauteilAenderung(&d, FensterArt, hilfe.data(), FensterBesitzer(parent))) return false;
    std::memcpy(f.Massnahmen, d.FensterMassnahmen, sizeof f.Massnahmen);
    // The low half can be negative as int32_t, as 0x9999999A is. Going through uint32_t first
    // keeps its sign from spreading over the high half when both are joined.
    bits = static_cast<uint32_t>(d.FensterWert1) | (static_cast<uint64_t>(static_cast<uint32_t>(d.FensterWert2)) << 32);
    std::memcpy(&f.U_gMassnahme, &bits, sizeof bits);
    return true;
}

bool TFensterAssistenten::VerglasungBearbeiten(TWindow& parent, TVerglasung& verglasung)
{
    TVerglasungHerstellerDialog dialog(&parent, IDD_VERGLASUNG_HERSTELLER, &verglasung, 0);
    return dialog.Execute() == IDOK;
}

bool TFensterAssistenten::RahmenBearbeiten(TWindow& parent, TRahmen& rahmen)
{
    TRahmenHerstellerDialog dialog(&parent, IDD_RAHMEN_HERSTELLER, &rahmen, 0);
    return dialog.Execute() == IDOK;
}

bool TFensterAssistenten::FensterWaehlen(TWindow& parent, TRFenster& gewaehlt)
{
    if (!Zustand || !Zustand->Fenster()) return false;
    TFensterSchluessel schluessel;
    // -1 in each part marks a key without a choice; the range test after the dialog turns such a
    // key away.
    schluessel.Datenbank = schluessel.Gruppe = schluessel.Untergruppe = schluessel.Nummer = -1;
    TFensterWahlDialog dialog(&parent, IDD_FENSTERWAHL, *Zustand, &schluessel);
    if (dialog.Execute() != IDOK) return false;
    const int q = schluessel.Datenbank;
    // The source number indexes Dateinamen below, so it must lie in 0 to 3 and name a source that
    // is present.
    if (q < 0 || q > 3 || !Zustand->Fenster()->HatQuelle(q)) return false;
    return gewaehlt.Oeffnen(schluessel, Zustand->Fenster()->Dateinamen[q]) == TSuchergebnis::Gefunden;
}

bool TFensterAssistenten::VerglasungWaehlen(TWindow& parent, TVerglasung& gewaehlt)
{
    if (!Zustand || !Zustand->Verglasungen()) return false;
    TVerglasungEinfuegenDialog dialog(&parent, IDD_VERGLASUNGWAHL, *Zustand);
    if (dialog.Execute() != TVerglasungEinfuegenDialog::Gewaehlt || !dialog.GewaehlterDatensatz) return false;
    // The record is copied while the dialog still exists, since the pointer is read from the
    // dialog.
    gewaehlt = *dialog.GewaehlterDatensatz;
    return true;
}

bool TFensterAssistenten::RahmenWaehlen(TWindow& parent, TRahmen& gewaehlt)
{
    if (!Zustand || !Zustand->Rahmen()) return false;
    TRahmenEinfuegenDialog dialog(&parent, IDD_RAHMENWAHL, *Zustand);
    if (dialog.Execute() != TRahmenEinfuegenDialog::Gewaehlt || !dialog.GewaehlterDatensatz) return false;
    gewaehlt = *dialog.GewaehlterDatensatz;
    return true;
}

void TFensterAssistenten::DatenblattOeffnen(TWindow& editor, TRFenster& typ, TPFenster* fenster)
{
    if (!Zustand) return;
    // The sheet opens beside the editor, in the main client that holds its window.
    TMDIClient* client = nullptr;
    // The search starts at the editor itself and climbs the parents until the first main client;
    // an editor outside one opens no sheet.
    for (TWindow* w = &editor; w && !client; w = w->GetParentO()) client = dynamic_cast<TMDIClient*>(w);
    if (!client) return;
    // A placed window without a type falls back to the sheet of typ.
    if (fenster && fenster->RFenster) PFensterDatenblattZeigen(*client, *Zustand, *fenster);
    else FensterDatenblattZeigen(*client, *Zustand, typ);
}

// The paths are copied into the object, but the state is kept as a bare pointer, so zustand must
// outlive the returned aids.
std::unique_ptr<TFensterhilfen> ProgrammFensterhilfen(TProgrammZustand& zustand)
{
    return std::make_unique<TFensterAssistenten>(zustand.HilfeDateiPfad, zustand.DatenbankPfad, &zustand);
}
