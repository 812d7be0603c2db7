// The summer heat protection wizards: a room over four pages (the room, its areas and
// construction, its sun protection, and the verdict of a room proven without S) and a
// window on one page, each in the form of DIN 4108-2:2001-03 and of the newer procedure.

#include "guidesteps/SommerAssistentIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

#include <algorithm>
#include <type_traits>

namespace guidesteps {
namespace {

// Orientation codes 0 to 9, as the placed windows have them.
const char* const SWOrientierungen[] = {"S\xFC"
                                        "d",
                                        "S\xFC"
                                        "d-Ost",
                                        "S\xFC"
                                        "d-West",
                                        "Ost",
                                        "West",
                                        "Nord-West",
                                        "Nord-Ost",
                                        "Nord",
                                        "Horizontal",
                                        "Unten Au\xDF"
                                        "enluft"};

// The values index Titel and Zahlfelder and are the page numbers SeiteGilt and SeitePruefen
// receive, so their order must stay that of the pages.
enum { SeiteRaum, SeiteKennwerte, SeiteSonnenschutz, SeiteOhneKennwert };

// One template serves both room records. What differs stands in if constexpr branches, and the
// branch not taken is not instantiated, so a record needs only the fields of its own form.
template <class R> class TSWRaumAssistent : public TAssistent
{
    static constexpr bool Neu = std::is_same_v<R, TRaumA1WizardDaten>;

public:
    // The wizard keeps a reference to the record, which therefore has to outlive it; Ausfuehren
    // passes its local copy.
    TSWRaumAssistent(TWindow* parent, R& daten)
        : TAssistent(parent, Neu ? IDD_SW_RAUM_A1 : IDD_SW_RAUM, 4), Daten(daten)
    {
        Titel = {"Raum",
                 "Fl\xE4"
                 "chen und Bauart",
                 "Sonnenschutz", "Nachweis ohne Sonneneintragskennwert"};
        // An entry holds the control, its lower and upper bound, the label and the unit. The newer
        // form asks for three areas, the older one for the main facade alone.
        if constexpr (Neu)
            Zahlfelder[SeiteKennwerte] = {{IDC_SR_A_G, 0, 100000,
                                           "Nettogrundfl\xE4"
                                           "che A_G",
                                           "m\xB2"},
                                          {IDC_SR_A_AW, 0, 100000,
                                           "Au\xDF"
                                           "enwandfl\xE4"
                                           "che A_AW",
                                           "m\xB2"},
                                          {IDC_SR_A_D, 0, 100000,
                                           "Dachfl\xE4"
                                           "che A_D",
                                           "m\xB2"}};
        else
            Zahlfelder[SeiteKennwerte] = {{IDC_SR_A_HF, 0, 100000,
                                           "Fl\xE4"
                                           "che der Hauptfassade A_HF",
                                           "m\xB2"}};
        // The edits belong to the parent window, which deletes them. Their limit is the size of
        // the record's field; sizeof gives that only as long as the fields are arrays and not
        // pointers.
        new TEdit(this, IDC_SR_NAME, sizeof daten.Name);
        new TEdit(this, IDC_SR_RAUMTEXT, sizeof daten.Raumtext);
        new TEdit(this, IDC_SR_HINWEIS, sizeof daten.Hinweistext);
    }

private:
    R& Daten;

    // Fills the controls of both kinds of proof whatever Berechnet says, so a user who switches
    // the box finds the stored values on the other pages. A control added here needs its
    // counterpart in Uebernehmen.
    void Anzeigen() override
    {
        SetDlgItemText(IDC_SR_NAME, Feldtext(Daten.Name).c_str());
        Setzen(IDC_SR_BERECHNET, Daten.Berechnet != 0);
        SetDlgItemText(IDC_SR_RAUMTEXT, Feldtext(Daten.Raumtext).c_str());
        if constexpr (Neu) {
            SetZahl(IDC_SR_A_G, Daten.A_G);
            SetZahl(IDC_SR_A_AW, Daten.A_AW);
            SetZahl(IDC_SR_A_D, Daten.A_D);
        } else {
            SetZahl(IDC_SR_A_HF, Daten.A_HF);
            Setzen(IDC_SR_ORIENTIERUNG, Daten.OrientierungZuschlag != 0);
        }
        // A stored code outside the three choices shows as the nearest one: -1 as 0, 5 as 2.
        Waehlen(IDC_SR_BAUART, 3, std::clamp<int>(Daten.Bauart, 0, 2));
        Setzen(IDC_SR_NACHTLUEFTUNG, Daten.Nachtlueftung != 0);
        Waehlen(IDC_SR_SONNENSCHUTZ, 3, std::clamp<int>(Daten.Sonnenschutzwahl, 0, 2));
        Setzen(IDC_SR_G04, Daten.SonnenschutzG04 != 0);
        Waehlen(IDC_SR_ANTWORT, 2, Daten.Antwort == 1 ? 1 : 0);
        SetDlgItemText(IDC_SR_HINWEIS, Feldtext(Daten.Hinweistext).c_str());
    }

    // A room proven by S takes areas, construction and sun protection; one proven without
    // it takes the verdict and the text printed for it.
    bool SeiteGilt(int seite) override
    {
        // Before the window exists there is no box to ask, so the record decides. Afterwards the
        // box does, and the sequence of pages follows a click before anything is stored.
        const bool berechnet = IsWindow() ? Gesetzt(IDC_SR_BERECHNET) : Daten.Berechnet != 0;
        if (seite == SeiteRaum) return true;
        // With the box ticked pages 1 and 2 apply and page 3 is left out; unticked, page 3 alone
        // follows the first.
        return seite == SeiteOhneKennwert ? !berechnet : berechnet;
    }

    // Only the first page has a condition of its own, a name that is not empty; the others pass.
    bool SeitePruefen(int seite) override
    {
        if (seite == SeiteRaum && GetDlgItemText(IDC_SR_NAME).empty()) {
            Melden("Bitte geben Sie dem Raum einen Namen.");
            return false;
        }
        return true;
    }

    // Writes only the fields of the chosen kind of proof. Those of the other kind keep their
    // former values and show again when the wizard is next opened on the record.
    void Uebernehmen() override
    {
        image::SetField(Daten.Name, GetDlgItemText(IDC_SR_NAME));
        Daten.Berechnet = Gesetzt(IDC_SR_BERECHNET) ? 1 : 0;
        image::SetField(Daten.Raumtext, GetDlgItemText(IDC_SR_RAUMTEXT));
        // Tests the flag stored just above, so that assignment has to come first.
        if (Daten.Berechnet) {
            if constexpr (Neu) {
                Daten.A_G = Zahl(IDC_SR_A_G);
                Daten.A_AW = Zahl(IDC_SR_A_AW);
                Daten.A_D = Zahl(IDC_SR_A_D);
            } else {
                Daten.A_HF = Zahl(IDC_SR_A_HF);
                Daten.OrientierungZuschlag = Gesetzt(IDC_SR_ORIENTIERUNG) ? 1 : 0;
            }
            // A negative result, which is no valid choice, is stored as 0.
            Daten.Bauart = static_cast<int16_t>(std::max(0, Gewaehlt(IDC_SR_BAUART, 3)));
            Daten.Nachtlueftung = Gesetzt(IDC_SR_NACHTLUEFTUNG) ? 1 : 0;
            Daten.Sonnenschutzwahl = static_cast<int16_t>(std::max(0, Gewaehlt(IDC_SR_SONNENSCHUTZ, 3)));
            Daten.SonnenschutzG04 = Gesetzt(IDC_SR_G04) ? 1 : 0;
        } else {
            Daten.Antwort = static_cast<int16_t>(Gewaehlt(IDC_SR_ANTWORT, 2) == 1 ? 1 : 0);
            image::SetField(Daten.Hinweistext, GetDlgItemText(IDC_SR_HINWEIS));
        }
    }
};

// The window wizard follows the same pattern on a single page. The newer record has a roof window
// flag where the older one has the glazing share F_F.
template <class R> class TSWFensterAssistent : public TAssistent
{
    static constexpr bool Neu = std::is_same_v<R, TFensterA1WizardDaten>;

public:
    TSWFensterAssistent(TWindow* parent, R& daten)
        : TAssistent(parent, Neu ? IDD_SW_FENSTER_A1 : IDD_SW_FENSTER, 1), Daten(daten)
    {
        Titel = {"Fenster des Raumes"};
        Zahlfelder[0] = {{IDC_SF_G, 0, 1, "Gesamtenergiedurchlassgrad g", ""},
                         {IDC_SF_NEIGUNG, 0, 180, "Neigung", "\xB0"},
                         {IDC_SF_A_W, 0, 100000,
                          "Fensterfl\xE4"
                          "che A_W",
                          "m\xB2"},
                         {IDC_SF_F_C, 0, 1, "Abminderungsfaktor F_C", ""}};
        // Has to follow the assignment above, which replaces the whole list.
        if constexpr (!Neu) Zahlfelder[0].push_back({IDC_SF_F_F, 0, 1, "Verglasungsanteil F_F", ""});
        new TEdit(this, IDC_SF_NAME, sizeof daten.Name);
        new TEdit(this, IDC_SF_SONNENSCHUTZ, sizeof daten.Sonnenschutz);
    }

private:
    R& Daten;

    void Anzeigen() override
    {
        SetDlgItemText(IDC_SF_NAME, Feldtext(Daten.Name).c_str());
        SetZahl(IDC_SF_G, Daten.g, 3);
        // The cast yields null when the control is missing or of another kind, and the list is
        // then skipped. The strings go in by ascending code because the position in the list is
        // itself the code; a sorted list would break this.
        if (auto* c = dynamic_cast<TComboBox*>(ChildWithId(IDC_SF_ORIENTIERUNG))) {
            for (const char* o : SWOrientierungen) c->AddString(o);
            // A code outside 0 to 9 selects the first entry: 12 shows as code 0, not as the
            // nearest code 9.
            c->SetSelIndex(Daten.Orientierung >= 0 && Daten.Orientierung <= 9 ? Daten.Orientierung : 0);
        }
        SetZahl(IDC_SF_NEIGUNG, Daten.Neigung, 1);
        if constexpr (Neu) Setzen(IDC_SF_DACHFENSTER, Daten.Dachfenster != 0);
        else SetZahl(IDC_SF_F_F, Daten.F_F, 3);
        SetZahl(IDC_SF_A_W, Daten.A_w);
        SetDlgItemText(IDC_SF_SONNENSCHUTZ, Feldtext(Daten.Sonnenschutz).c_str());
        SetZahl(IDC_SF_F_C, Daten.F_C, 3);
    }

    // The page number is ignored, as there is only one page.
    bool SeitePruefen(int) override
    {
        if (!GetDlgItemText(IDC_SF_NAME).empty()) return true;
        Melden("Bitte geben Sie dem Fenster einen Namen.");
        return false;
    }

    void Uebernehmen() override
    {
        image::SetField(Daten.Name, GetDlgItemText(IDC_SF_NAME));
        Daten.g = Zahl(IDC_SF_G);
        // The position is stored as the code, so "Nord" gives 7. Without a selection the record
        // keeps its former orientation.
        if (const auto* c = dynamic_cast<TComboBox*>(ChildWithId(IDC_SF_ORIENTIERUNG)); c && c->GetSelIndex() >= 0)
            Daten.Orientierung = static_cast<int16_t>(c->GetSelIndex());
        Daten.Neigung = Zahl(IDC_SF_NEIGUNG);
        if constexpr (Neu) Daten.Dachfenster = Gesetzt(IDC_SF_DACHFENSTER) ? 1 : 0;
        else Daten.F_F = Zahl(IDC_SF_F_F);
        Daten.A_w = Zahl(IDC_SF_A_W);
        image::SetField(Daten.Sonnenschutz, GetDlgItemText(IDC_SF_SONNENSCHUTZ));
        Daten.F_C = Zahl(IDC_SF_F_C);
    }
};

// The wizard on a copy; the caller's record changes only when the user confirms.
template <class A, class R> bool Ausfuehren(R* daten, void* owner)
{
    // No record gives the same result as a cancelled wizard.
    if (!daten) return false;
    R kopie = *daten;
    // The copy is declared before the wizard and so destroyed after it, which keeps the wizard's
    // reference valid throughout.
    A a(Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return false;
    *daten = kopie;
    return true;
}

} // namespace
} // namespace guidesteps

// True means that the user confirmed and the record was overwritten. The char* argument is
// ignored; the record type is deduced from the pointer, and only the wizard class is named.
bool StartRaum(TRaumWizardDaten* daten, char*, void* owner)
{
    return guidesteps::Ausfuehren<guidesteps::TSWRaumAssistent<TRaumWizardDaten>>(daten, owner);
}

bool StartRaumA1(TRaumA1WizardDaten* daten, char*, void* owner)
{
    return guidesteps::Ausfuehren<guidesteps::TSWRaumAssistent<TRaumA1WizardDaten>>(daten, owner);
}

bool StartFenster(TFensterWizardDaten* daten, char*, void* owner)
{
    return guidesteps::Ausfuehren<guidesteps::TSWFensterAssistent<TFensterWizardDaten>>(daten, owner);
}

// Differs from StartFenster only in the record type, which selects the dialog and fields of the
// newer form.
bool StartFensterA1(TFensterA1WizardDaten* daten, char*, void* owner)
{
    return guidesteps::Ausfuehren<guidesteps::TSWFensterAssistent<TFensterA1WizardDaten>>(daten, owner);
}
