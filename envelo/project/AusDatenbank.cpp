// Taking constructions into the variant from the component library, the window library and
// the two flat-rate U-value tables of existing buildings, each placed at once on a chosen
// facade when the user asks for it.

#include "project/TProjektDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektEditoren.h"
#include "project/Platzierung.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "guidesteps/guidesteps.h"

#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using platzierung::TElement;

namespace {

// The flat-rate table's text as a name (29 characters) or a section text (99 characters).
std::string Eintragstext(const char (&text)[200], size_t laenge) { return std::string(text, strnlen(text, laenge)); }

} // namespace

// Asks for a source and an optional facade, lets the user pick from that source, adds the picks to
// the variant and then refreshes the trees once at the end. The local geaendert decides whether
// that last part runs at all. Cancelling the first dialog leaves the variant as it was.
void TProjektDialog::CmAusDatenbankEinfuegen()
{
    TProjekt* v = Variante();
    if (!v) return;
    TBauteilEinfuegenStruct daten;
    // The dialog starts on the window library when a window type is current, otherwise on the
    // component library.
    daten.Bauteil = AktRFenster ? 0 : 1;
    daten.Fenster = AktRFenster ? 1 : 0;
    daten.PauschalDatenaufnahme = 0;
    daten.PauschalInstitut = 0;
    daten.SofortZuordnen = 0;
    // The later tests win: a placed window's facade goes before a placed component's, and that
    // before the current facade. -1 stands for no preselection.
    int vorwahl = -1;
    if (AktFassade) vorwahl = AktFassade->Nummer;
    if (AktPBauteil) vorwahl = AktPBauteil->FassadeNummer;
    if (AktPFenster) vorwahl = AktPFenster->FassadeNummer;
    for (const TFassade* f : v->Fassaden) daten.Fassaden.AddString(f->Name);
    // The facade number serves as list index, so it is checked against the count: with 4 facades 3
    // selects the last one, while 4 falls back to -1.
    daten.Fassaden.Select(vorwahl >= 0 && vorwahl < static_cast<int>(v->Fassaden.GetItemsInContainer()) ? vorwahl : -1);
    TBauteilEinfuegenDialog dialog(this, IDD_BAUTEIL_EINFUEGEN, &daten);
    dialog.Quellen = {Editoren().BauteilWahlVorhanden(), Editoren().FensterWahlVorhanden(), true, true};
    // A preselected source that the program does not have gives way to one it has.
    if (daten.Bauteil && !dialog.Quellen[0]) daten.Bauteil = 0, daten.PauschalInstitut = 1;
    if (daten.Fenster && !dialog.Quellen[1]) daten.Fenster = 0, daten.PauschalInstitut = 1;
    if (dialog.Execute() != IDOK) return;
    // The names were added in the order of v->Fassaden, so the selected index finds the same
    // facade there. With nullptr the constructions join the variant without being placed.
    TFassade* fassade =
        daten.SofortZuordnen ? v->Fassaden.At(static_cast<unsigned>(daten.Fassaden.GetSelIndex())) : nullptr;
    bool geaendert = false;
    if (daten.Bauteil) {
        std::vector<TBauteilSchluessel> gewaehlt;
        if (Editoren().BauteileWaehlen(*this, gewaehlt) == IDOK) {
            geaendert = true;
            // A missing library counts as not found and is tested first, so it is not
            // dereferenced. A key that fails gets its own message and the remaining keys are still
            // tried.
            for (const TBauteilSchluessel& k : gewaehlt)
                if (!Zustand.Bauteile() || v->BauteilEinfuegen(k, *Zustand.Bauteile(), fassade) != 1)
                    MessageBox(GetHandle(), Text(IDS_BAUTEIL_NICHT_GEFUNDEN).c_str(),
                               Text(IDS_BAUTEIL_EINFUEGEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        }
    } else if (daten.Fenster) {
        std::vector<TFensterSchluessel> gewaehlt;
        if (Editoren().FensterWaehlen(*this, gewaehlt) == IDOK) {
            geaendert = true;
            for (const TFensterSchluessel& k : gewaehlt)
                if (!Zustand.Fenster() || v->FensterEinfuegen(k, *Zustand.Fenster(), fassade) != 1)
                    MessageBox(GetHandle(), Text(IDS_FENSTER_NICHT_GEFUNDEN).c_str(),
                               Text(IDS_FENSTER_EINFUEGEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        }
    } else if (daten.PauschalDatenaufnahme || daten.PauschalInstitut) {
        // PauschalInstitut takes table 1 even if both flags are set; PauschalDatenaufnahme alone
        // takes table 2.
        const int tabelle = daten.PauschalInstitut ? 1 : 2;
        auto eintraege = std::make_unique<TPauschalDaten>();
        // The table dialogs take the help path through a writable pointer, so it is copied into a
        // buffer with its own terminating zero.
        std::vector<char> hilfe(Zustand.HilfeDateiPfad.begin(), Zustand.HilfeDateiPfad.end());
        hilfe.push_back('\0');
        void* owner = reinterpret_cast<void*>(GetHandle());
        bool ok = false;
        // An installed Assistenten.Pauschal replaces both built-in dialogs. Without it the dialog
        // is created, shown and deleted in that order, and deleted even when showing it returned
        // false.
        if (Assistenten.Pauschal) {
            ok = Assistenten.Pauschal(tabelle, eintraege.get(), hilfe.data(), owner);
        } else if (tabelle == 1) {
            CreateBTPauschal(hilfe.data(), owner);
            ok = ShowBTPauschal(1, eintraege.get());
            DeleteBTPauschal();
        } else {
            CreateBTPauschal2(hilfe.data(), owner);
            ok = ShowBTPauschal2(1, eintraege.get());
            DeleteBTPauschal2();
        }
        // A cancelled dialog counts as 0 entries, and a count outside 0 to MaxEintraege is pulled
        // to the nearer end, so the loop stays within the table.
        const int anzahl = ok ? std::clamp<int>(eintraege->Anzahl, 0, TPauschalDaten::MaxEintraege) : 0;
        for (int i = 0; i < anzahl; ++i) {
            const int art = eintraege->Art[i];
            const double u = eintraege->U[i];
            // The copy ends at the first zero or after 29 characters, so a text that fills its 200
            // characters without a terminator is not read past the limit. A text of 120 characters
            // gives a name of 29 and, further down, a section text of 99.
            const std::string name = Eintragstext(eintraege->Text[i], 29);
            // Windows are told apart first; of the other kinds 0 to 8 become components and the
            // rest are skipped.
            if (art == TPauschalDaten::Fenster) {
                auto* t = new TRFenster();
                image::SetField(t->Name, name);
                image::SetField(t->Bezeichnung, name);
                // The variant's defaults go in before the table's values, so that U and g from the
                // table have the last word.
                platzierung::FensterVorgabenUebernehmen(*v, *t);
                t->U_w = t->U_wBW = u;
                t->Verglasung.g = eintraege->g[i];
                // On refusal the record still belongs to this method and is deleted; once accepted
                // it stays with the variant and must not be deleted here.
                if (!v->FensterNeu(t)) {
                    delete t;
                    continue;
                }
                if (fassade) v->PFensterNeu(t, fassade, 0);
            } else if (art >= 0 && art <= 8) {
                auto* t = new TRBauteil();
                t->Schluessel = TBauteilSchluessel();
                // As with windows, the defaults come first; the kind, name and surface resistances
                // set below override them.
                platzierung::BauteilVorgabenUebernehmen(*v, *t);
                // The component gets a single section that carries the U-value directly, with no
                // layers entered here.
                auto* b = new TEinfachBauteil();
                b->Nummer = 0;
                b->Eingabeart = 1;
                b->k_Wert = u;
                image::SetField(b->UWertText, Eintragstext(eintraege->Text[i], 99));
                t->Bereiche.Add(b);
                t->Bauteilart = static_cast<int16_t>(art);
                image::SetField(t->Name, name);
                // Roofs get 0.10 inside and 0.04 outside, together 0.14; components against the
                // ground get 0.17 on both sides, together 0.34. Other kinds keep the values they
                // had from the defaults.
                if (art == BauteilartSteildach || art == BauteilartFlachdach) {
                    t->Rsi = 0.10;
                    t->Rse = 0.04;
                } else if (art == BauteilartErdberuehrt) {
                    t->Rsi = 0.17;
                    t->Rse = 0.17;
                    t->Erdart = ErdartKellerdecke;
                }
                if (!v->BauteilNeu(t)) {
                    delete t;
                    continue;
                }
                // Moisture and EnEV results are worked out after the variant has accepted the
                // record and before it is placed on the facade.
                t->FeuchteBerechnen(1);
                t->EnEV(WelcherNachweisEnEV(*v), WelchesVerfahren(*v), v->NormaleInnentemperatur != 0);
                if (fassade) v->PBauteilNeu(t, fassade, 0);
            }
        }
        // One reminder covers the whole batch instead of one per entry.
        if (anzahl > 0) {
            geaendert = true;
            MessageBox(GetHandle(), Text(IDS_EINSTELLUNGEN_KONTROLLIEREN).c_str(), Text(IDS_BAUTEIL_EINFUEGEN).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
        }
    }
    if (!geaendert) return;
    AufbauZeile = 0;
    BauteilaufbauBaumFuellen();
    // The facade is recalculated before its tree is filled, and the row is searched after that,
    // because a row number found in the old tree may not fit the new one.
    if (fassade) {
        platzierung::Neuberechnen(*v, fassade);
        fassade->FassadeZusatz = 1;
        HuellflaechenBaumFuellen();
        HuellZeile = HuellflaechenZeileSuchen(fassade->Nummer, 0);
        HuellflaechenAuswahlWiederherstellen();
        ProjektdatenAnzeigen();
    }
    AlsGeaendertMarkieren();
    Auffrischen();
}
