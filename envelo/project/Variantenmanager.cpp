// The variants changed from outside the trees: the changes the variant manager reports
// while its form is open, the hand-over of the variants to the manager and back, and the
// plant wizard that chooses the heating plant of the current variant.

#include "project/Variantenmanager.h"

#include "programm/ProjektIds.h"
#include "project/ProjektSpeichern.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "programm/ChartDaten.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TAnforderungsErgebnis.h"
#include "balance/TAnforderungspruefung.h"
#include "balance/TAnlagenberechnung.h"
#include "balance/TEnergiebilanz.h"
#include "guidesteps/guidesteps.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"

#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "core/LayoutRegister.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>

// --- the record ---

TVariantenmanagerDaten& Variantenmanagerdaten()
{
    // Created at the first call and not freed, so a reference to it stays valid until the program
    // has ended.
    static auto* daten = new TVariantenmanagerDaten();
    return *daten;
}

namespace {

TVariantenmanagerForm& Form()
{
    // Empty until SetVariantenmanagerForm fills it; an empty function counts as "no manager" for
    // the callers below.
    static TVariantenmanagerForm form;
    return form;
}

// Set by every change the open manager reports to the project.
bool& Geaendert()
{
    static bool geaendert = false;
    return geaendert;
}

template <size_t N> void Setzen(char (&feld)[N], const std::string& text)
{
    // One place is kept for the closing zero and the rest is cleared, so nothing of a longer
    // earlier text remains: "abcde" in a field of 4 becomes "abc" and a zero.
    const size_t n = std::min(N - 1, text.size());
    std::memcpy(feld, text.data(), n);
    std::memset(feld + n, 0, N - n);
}

// The length is bounded by N, so a field filled to its last character without a closing zero is
// read no further than its end.
template <size_t N> std::string Lesen(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }

const std::string Leer = " -- ";

std::string Wert(double wert, const std::string& format)
{
    // Written as a negation so that NaN is shown as " -- " too; `wert <= 0` would let it through.
    if (!(wert > 0)) return Leer;
    if (wert > 9999999) return QVR_format("%G", wert);
    return QVR_format(format.c_str(), wert);
}

// A volume or area: " -- ", two decimals, none above 99999.99, "%G" above 9999999, every form
// with the sheets' separators (the form shows the texts as they are).
std::string Groesse(double wert)
{
    if (!(wert > 0)) return Leer;
    if (wert > 9999999) return QVR_format("%G", wert);
    // Large values give up their decimals to stay short: 12.5 is printed with two decimals,
    // 123456.7 as 123457.
    return QVR_format(wert > 99999.99 ? "%1.0lf" : "%3.2lf", wert);
}

// The index of a variant in the project's list, -1 for none.
int Position(const TGesamtProjekt& p, const TProjekt* v)
{
    // Compares the pointers and not the numbers, so the result is the row in the list, which is
    // what the manager's record works with.
    for (unsigned i = 0; i < p.Varianten.GetItemsInContainer(); ++i)
        if (p.Varianten[i] == v) return static_cast<int>(i);
    return -1;
}

} // namespace

TVariantenmanagerForm SetVariantenmanagerForm(TVariantenmanagerForm form)
{
    // The form before is moved out and returned, so a caller can put it back later by passing it
    // in again.
    TVariantenmanagerForm vorher = std::move(Form());
    Form() = std::move(form);
    return vorher;
}

bool VariantenmanagerVorhanden() { return static_cast<bool>(Form()); }

int16_t Massnahmencode(const TProjekt& v)
{
    // New buildings are settled first, so a value left in BestandMassnahme has no effect on them.
    // For existing buildings an unknown measure gives 0.
    if (v.Bestandsgebaeude == 0) return 1;
    switch (v.BestandMassnahme) {
    case 1: return v.ErweiterungGesamtgebaeude == 1 ? 3 : 2;
    case 0:
    case 2: return 4;
    default: return 0;
    }
}

int16_t Anforderungsart(const TProjekt& v)
{
    // The code is shifted by one: additional requirement code 0 is listed as kind 1.
    if (v.Bestandsgebaeude == 0)
        return static_cast<int16_t>(v.ZusatzanforderungCode() + 1);
    // Existing buildings get the kinds 8 to 12. Measure 0 gives 9 only with AVePruefung set, and
    // even then 8 for edition 0 with Sonderheizung 4. Measure 2 gives 10 without SanierungMinus,
    // otherwise 11 for stage 0 and 12 for every other stage.
    switch (v.BestandMassnahme) {
    case 1: return static_cast<int>(WelchesVerfahren(v)) == 1 ? 8 : 9;
    case 0:
        if (!v.AVePruefung) return 8;
        return v.EnEVAusgabe == 0 && v.Sonderheizung == 4 ? 8 : 9;
    case 2:
        if (!v.SanierungMinus) return 10;
        return v.SanierungMinusStufe == 0 ? 11 : 12;
    default: return 0;
    }
}

void NeueFassadenAnlegen(TProjekt& v)
{
    struct TNeueFlaeche
    {
        UINT Name;
        int16_t Typ;
        uint8_t IstFassade;
        int16_t Orientierung;
        double Neigung; // [°]; 0 keeps the facade's default
    };
    static constexpr TNeueFlaeche flaechen[] = {
        {IDS_GRUNDFLAECHE, 1, 0, 0, 0}, {IDS_FASSADE_NORD, 0, 1, 7, 0}, {IDS_FASSADE_WEST, 0, 1, 4, 0},
        {IDS_FASSADE_SUED, 0, 1, 0, 0}, {IDS_FASSADE_OST, 0, 1, 3, 0},  {IDS_DACH_DECKE, 0, 0, 0, 30.0},
    };
    // The numbers run from 0 to 5 in the order of the table, whatever the list already holds, so
    // this is meant for a variant that has no facades yet.
    int16_t nummer = 0;
    for (const TNeueFlaeche& f : flaechen) {
        auto* fassade = new TFassade();
        fassade->Nummer = nummer++;
        image::SetField(fassade->Name, Text(f.Name));
        fassade->Fassadentyp = f.Typ;
        fassade->IstFassade = f.IstFassade;
        fassade->Orientierung = f.Orientierung;
        if (f.Neigung > 0) fassade->Neigung = f.Neigung;
        v.Fassaden.Add(fassade);
    }
}

// --- the changes the manager reports ---

LRESULT TProjektDialog::EvVariantenmanagerNachricht(WPARAM aktion, LPARAM index)
{
    // The form calls this while it is open: `aktion` picks the change, `index` the row. New names,
    // descriptions and marks are read from the shared record, so the form has to write them there
    // before it reports. The answer is 1 whether or not anything was changed.
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return 1;
    const TVariantenmanagerDaten& d = Variantenmanagerdaten();
    const int anzahl = static_cast<int>(projekt->Varianten.GetItemsInContainer());
    // An index outside the record or the list changes nothing; a new variant comes only
    // right behind the last one.
    const bool neu = aktion == 4;
    // With three variants, action 4 is taken for index 3 only and the other actions for 0 to 2.
    // The bound MaxVarianten comes first and also stops a new variant once the record is full.
    if (index < 0 || index >= TVariantenmanagerDaten::MaxVarianten || (neu ? index != anzahl : index >= anzahl))
        return 1;
    const int i = static_cast<int>(index);
    // Null for action 4, whose row does not exist in the list yet; that case must not use `v`.
    TProjekt* v = neu ? nullptr : projekt->Varianten[static_cast<unsigned>(i)];
    const std::string name = Basis(*projekt); // already the file-system path
    // VariantenmanagerStarten reads this mark after the form has closed and decides by it whether
    // the project counts as changed.
    if (aktion <= 5) Geaendert() = true;
    switch (aktion) {
    case 0: Setzen(v->Name, Lesen(d.Namen[i])); break;
    case 1: Setzen(v->Text23057, Lesen(d.Beschreibungen[i])); break;
    case 2: {
        if (anzahl >= TVariantenmanagerDaten::MaxVarianten) {
            const std::string text =
                TextMit(IDS_ZU_VIELE_VARIANTEN, std::to_string(TVariantenmanagerDaten::MaxVarianten));
            MessageBox(0, text.c_str(), Text(IDS_VARIANTE_KOPIEREN).c_str(), MB_OK | MB_ICONEXCLAMATION);
            break;
        }
        if (!projekt->ProjektKopieren(i)) break;
        // Read after the copying, when AktVariante is taken to be the copy; its number names the
        // copied files.
        const int neueNummer = projekt->AktVariante->Nummer;
        bool ok = true;
        for (const char* art : {".pb", ".fb", ".eb"})
            ok = projekt->ZusatzFilesKopierenVariante(name, art, i, neueNummer) && ok;
        if (!ok) Meldung(0, IDS_DATENBLATTDATEIEN_NICHT_KOPIERT, IDS_INFO, MB_OK);
        Zustand.SetGeaendert(true);
        break;
    }
    case 3: {
        bool ok = true;
        // The call stands before `&& ok`, so one kind of file that fails does not keep the
        // remaining kinds from being handled.
        for (const char* art : {".pb", ".fb", ".eb"}) ok = projekt->ZusatzFilesUmbenennenVariante(i, name, art) && ok;
        if (!ok) Meldung(0, IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        // Comes last, because the steps above still need the variant at row i. Files that could
        // not be handled are only reported; the variant is deleted all the same.
        projekt->ProjektLoeschen(v->Nummer);
        break;
    }
    case 4: {
        // The pointer owns the variant until `release()` hands it to the list, so it is freed if a
        // step in between throws.
        auto neue = std::make_unique<TProjekt>();
        neue->Energietraeger = projekt->Energietraeger1;
        Setzen(neue->Name, Lesen(d.Namen[i]));
        // The index was checked to equal the old count, so the number matches the row the variant
        // is about to take.
        neue->Nummer = static_cast<int16_t>(i);
        NeueFassadenAnlegen(*neue);
        projekt->Varianten.Add(neue.release());
        break;
    }
    case 5:
        for (int k = 0; k < 7; ++k) v->Wert33410[k] = d.Marken[k][i];
        break;
    default: break;
    }
    return 1;
}

// --- the hand-over to the manager ---

void TProjektDialog::VariantenmanagerStarten()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    // Without a project or an installed form the command does nothing.
    if (!projekt || !Form()) return;
    // A refusal ends the command here, before the record or the project is touched.
    if (!BearbeitungsfensterSchliessen()) return;
    TVariantenmanagerDaten& d = Variantenmanagerdaten();
    // The one record still holds the rows of the last opening, so its defaults are laid down
    // before the new rows are filled in.
    TVariantenmanagerDaten::ImageLayout().Vorgaben(d);
    d.Fenster = static_cast<int32_t>(GetHandle());
    d.DetailsAnzeigen = projekt->VariantenmanagerEinstellung;
    d.BeiProgrammstartOeffnen = projekt->VariantenmanagerAnzeigen;
    d.LetzteVarianteOeffnen = projekt->AktVarianteMerken;
    d.Auswahl = Position(*projekt, projekt->AktVariante);
    // The record has rows for 30 variants; a project never holds more.
    const int anzahl =
        std::min<int>(static_cast<int>(projekt->Varianten.GetItemsInContainer()), TVariantenmanagerDaten::MaxVarianten);
    d.Anzahl = anzahl;
    for (int n = 0; n < anzahl; ++n) {
        const TProjekt& v = *projekt->Varianten[static_cast<unsigned>(n)];
        Setzen(d.Namen[n], Lesen(v.Name));
        Setzen(d.Beschreibungen[n], Lesen(v.Text23057));
        for (int k = 0; k < 7; ++k) d.Marken[k][n] = v.Wert33410[k];
        // The variant's own results are read at this index, while the permitted values below come
        // from index 0.
        const int i = v.GueltigerVerfahrensindex();
        // A figure for e_P is shown only together with a positive QP; otherwise both fields get "
        // -- ".
        const bool qp = v.QPDoppelStrich[i] > 0;
        Setzen(d.QP[n], qp ? Wert(v.QPDoppelStrich[i], Zustand.FormatQP) : Leer);
        Setzen(d.eP[n], qp ? QVR_format("%3.2lf", v.e_P[i]) : Leer);
        Setzen(d.QPZulaessig[n], Wert(v.QPDoppelStrichMax[0], Zustand.FormatQP));
        Setzen(d.HT[n], Wert(v.HTStrich[i], Zustand.FormatHT));
        Setzen(d.HTZulaessig[n], Wert(v.HTStrichMax[0], Zustand.FormatHT));
        d.Erfuellt[n] = Nachweisurteil(v) == UrteilErfuellt ? 1 : 0;
        const double a = v.Bauteilflaeche + v.Fensterflaeche;
        Setzen(d.A[n], Groesse(a));
        Setzen(d.Ve[n], Groesse(v.V_e));
        // V_e is tested first, so the division is not reached with zero. An area of 400 and a
        // volume of 500 give a ratio of 0.8.
        if (v.V_e > 0 && a / v.V_e > 0) {
            const double r = a / v.V_e;
            Setzen(d.AVe[n], QVR_format(r > 99999 ? "%G" : "%3.2lf", r));
        } else {
            Setzen(d.AVe[n], Leer);
        }
        if (v.A_N > 0 && v.Nutzung == 0)
            Setzen(d.A_N[n], v.A_N > 999999.99 ? QVR_format("%G", v.A_N)
                                               : QVR_format(v.A_N > 99999.99 ? "%1.0lf" : "%3.2lf", v.A_N));
        else Setzen(d.A_N[n], Leer);
        d.Massnahme[n] = Massnahmencode(v);
        d.Anforderung[n] = Anforderungsart(v);
        d.ProzentRegelHT[n] = TAnforderungspruefung(const_cast<TProjekt&>(v)).ProzentRegelHTStrichAnwenden() ? 1 : 0;
        Setzen(d.Anlagen[n], TAnlagenberechnung(const_cast<TProjekt&>(v)).AnlagensystemBeschreibung());
        d.Anforderungswert1[n] = v.Prozent_QP;
        d.Anforderungswert2[n] = v.Prozent_HT;
        Setzen(d.Freitext[n], Lesen(v.Text261));
        std::string verwendung;
        // The line break goes before every entry but the first, so the text neither starts nor
        // ends with an empty line.
        for (const std::string& z : projekt->Verwendungen(v.Nummer)) verwendung += (verwendung.empty() ? "" : "\n") + z;
        Setzen(d.Verwendung[n], verwendung);
    }
    // Cleared right before the form opens, so that only changes reported during this run count.
    Geaendert() = false;
    const int vorherAuswahl = d.Auswahl;
    const auto vorherOptionen = std::make_tuple(d.DetailsAnzeigen, d.BeiProgrammstartOeffnen, d.LetzteVarianteOeffnen);
    // Runs until the form is closed. Meanwhile the reports reach EvVariantenmanagerNachricht,
    // which may add or delete variants, so the count and positions taken before are stale
    // afterwards and are fetched again.
    Form()(d, Zustand.HilfeDateiPfad, *this);
    // A row of no variant (none chosen) keeps the current one.
    const bool andereAuswahl = d.Auswahl >= 0 &&
                               d.Auswahl < static_cast<int>(projekt->Varianten.GetItemsInContainer()) &&
                               d.Auswahl != vorherAuswahl;
    // Three things make a change: a reported action, another valid row chosen, or one of the three
    // options switched.
    const bool geaendert =
        Geaendert() || andereAuswahl ||
        vorherOptionen != std::make_tuple(d.DetailsAnzeigen, d.BeiProgrammstartOeffnen, d.LetzteVarianteOeffnen);
    projekt->VariantenmanagerEinstellung = d.DetailsAnzeigen;
    projekt->VariantenmanagerAnzeigen = d.BeiProgrammstartOeffnen;
    projekt->AktVarianteMerken = d.LetzteVarianteOeffnen;
    // The row chosen, or the variant that was current while it still exists, or the first.
    const int jetzt = static_cast<int>(projekt->Varianten.GetItemsInContainer());
    // Example: of four variants one was deleted and the record still says row 3. Only rows 0 to 2
    // exist now, so the position of the current variant is used, or row 0 if that is gone.
    int aktuell = Position(*projekt, projekt->AktVariante);
    if (d.Auswahl >= 0 && d.Auswahl < jetzt) aktuell = d.Auswahl;
    else if (aktuell < 0 || aktuell >= jetzt) aktuell = 0;
    // Expects the variant's number and not its row, hence the way through the list; with an empty
    // list nothing is selected.
    if (jetzt > 0) projekt->ProjektAuswaehlen(projekt->Varianten[static_cast<unsigned>(aktuell)]->Nummer);
    ProjektdatenAnzeigen();
    // Both trees anew for the current variant, as the set-up fills them (without setting
    // up the columns, tool tips and timer a second time).
    HuellZeile = 0;
    HuellflaechenBaumFuellen();
    Huelle->ClearSelection();
    AufbauZeile = 0;
    BauteilaufbauBaumFuellen();
    Aufbau->ClearSelection();
    // A manager closed without a change leaves the project as it was.
    if (geaendert) {
        Zustand.SetGeaendert(true);
        Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    }
    if (projekt->AktVariante) Zustand.VarianteFeld(projekt->AktVariante->Name);
    HuellflaechenFokus();
    // The chart of the variants' results shows the list as the manager left it.
    ChartDatenAktualisieren(Zustand);
}

// --- the plant wizard ---

void AnlageUebernehmen(TProjekt& v, int32_t c)
{
    v.AnlageNrBeiblatt1 = c;
    // The same plant number again as 16 bits. The loop at the end clears only the entries 0 to 5,
    // so this one survives.
    v.Wert12142[6] = static_cast<int16_t>(c);
    const int traeger = c < 48 ? 0 : c <= 64 ? 18 : 12;
    v.TraegerCodeHeizung = static_cast<int16_t>(traeger);
    // Plants 60 and 62 are the only ones to pass 1 here; both lie in the range of carrier 18.
    v.f_p_Heizung = GetPrimaerenergiefaktor(traeger, c == 60 || c == 62 ? 1 : 0, v.EnEVAusgabe, 1.1);
    // The reset has to come before the CO2 equivalent is entered, or it would wipe the new value.
    v.EmissionenHeizung.Zuruecksetzen();
    v.EmissionenHeizung.Werte[TEmissionen::CO2Aequivalent] = GetCO2Aequivalent(traeger, 311.0, nullptr);
    v.Anlagenverfahren = 0;
    v.HeizwaermeQuelle = 0;
    v.Q_hAlternativ = 0;
    for (int k = 0; k < 6; ++k) v.Wert12142[k] = 0;
}

void TProjektDialog::AnlagenAssistentStarten()
{
    TProjekt* v = Variante();
    if (!v) return;
    // Editions 0 and 1 get a message in place of the wizard.
    if (v->EnEVAusgabe == 0 || v->EnEVAusgabe == 1) {
        Meldung(GetHandle(), IDS_ASSISTENT_NUR_ENEV2002, IDS_ENEV_2007, MB_OK);
        return;
    }
    TAnlageWizardDaten d;
    // The annual index is checked before the heating demand is read at it.
    const int jahr = v->Jahreswertindex;
    // An index outside 0 to 13 counts as a heating demand of 0, so the wizard still starts.
    const double e = jahr >= 0 && jahr < 14 ? v->Q_h_ohneWRG[jahr] : 0.0;
    // The bound keeps the division away from a missing area. With A_N 200, a heating demand of
    // 10000 and Q_W 2500, q_EplusW becomes 62.5 and q_h 50.
    if (v->A_N > 0.01) {
        d.q_EplusW = (e + v->Q_W) / v->A_N;
        d.q_h = e / v->A_N;
    } else {
        d.q_EplusW = d.q_h = 0;
    }
    d.Q_PZulaessig = v->QPDoppelStrichMax[0];
    d.A_N = v->A_N;
    // A copy of its own, because the wizard takes a writable character buffer; it has to live
    // until the call returns.
    std::string hilfe = Zustand.HilfeDateiPfad;
    // Any result but 1 leaves the variant as it was, and so does a Cancel in the question that
    // follows.
    if (StartAnlagen(&d, hilfe.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle()))) != 1) return;
    if (Meldung(GetHandle(), IDS_HEIZUNGSANLAGE_GEAENDERT, IDS_ANLAGE_UEBERNEHMEN, MB_OKCANCEL | MB_ICONEXCLAMATION) !=
        IDOK)
        return;
    AnlageUebernehmen(*v, d.Anlage);
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    {
        // The block ends `sammeln` as soon as the recalculation is done, before the display is
        // refreshed.
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnen(*v);
    }
    ProjektdatenAnzeigen();
    // Posted and not sent: the window handles it when messages are next fetched, not in the middle
    // of this command.
    if (ProjektFenster) ProjektFenster->PostMessage(WM_PROJEKT_GEAENDERT, 2);
    // The sheets left open (the plant sheets, the certificates) show the new plant's figures.
    {
        // Runs after the variant itself has been recalculated, so the open sheets are told only
        // when the new results are there.
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    }
}
