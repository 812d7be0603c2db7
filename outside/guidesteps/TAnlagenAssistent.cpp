// The plant wizard: the variant's demand figures and, for each example plant with values
// in the standard-data files, its expenditure factor e_P and the primary-energy demand it
// gives against the permitted one. The chosen plant's number goes back to the caller.

#include "guidesteps/AnlagenIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "normtables/TBeispielanlagen.h"
#include "normtables/TNormdaten.h"
#include "owl/Controls.h"

#include <algorithm>
#include <set>

namespace guidesteps {
namespace {

// One row of the plant list. Its position in Liste is also its index in the list box, so both must
// be filled in the same order.
struct TVorschlag
{
    int Anlage;
    double e_P; // [-]
    double Q_P; // [kWh/(m2 a)]
};

// The proposals are worked out once in the constructor, before the dialog exists; Anzeigen only
// turns them into text. Daten is a reference, so the record must outlive the wizard.
class TAnlagenAssistent : public TAssistent
{
public:
    TAnlagenAssistent(TWindow* parent, TAnlageWizardDaten& daten) : TAssistent(parent, IDD_ANLAGEN, 2), Daten(daten)
    {
        Titel = {"Kennwerte der Variante", "Anlage w\xE4hlen"};
        Vorschlaege();
    }

private:
    TAnlageWizardDaten& Daten;
    std::vector<TVorschlag> Liste;

    void Vorschlaege()
    {
        // A missing table or an area of zero or less leaves Liste empty; Anzeigen then explains
        // why nothing can be chosen.
        const TNormtabelle* t = TNormdaten::Instanz().Tabelle("Beispielanlagen_eP");
        if (!t || Daten.A_N <= 0) return;
        // Several rows may carry the same plant number in their first code; the set keeps each
        // number once and in ascending order.
        std::set<int> anlagen;
        for (const TNormtabelle::Zeile& z : t->Zeilen)
            if (!z.Codes.empty()) anlagen.insert(z.Codes[0]);
        TBeispielanlagen b;
        for (int n : anlagen) {
            const double e_P = b.ePBerechnen(n, Daten.q_h, Daten.A_N);
            // Plants without a usable factor for this demand and area are left out, so every entry
            // of Liste has a positive e_P.
            if (!normtables::IstWert(e_P) || e_P <= 0) continue;
            // An e_P of 1.2 with q_EplusW of 80 gives a Q_P of 96.
            Liste.push_back({n, e_P, e_P * Daten.q_EplusW});
        }
    }

    void Anzeigen() override
    {
        SetZahl(IDC_AN_NUTZFLAECHE, Daten.A_N, 2);
        SetZahl(IDC_AN_Q_H, Daten.q_h, 2);
        SetZahl(IDC_AN_Q_EPLUSW, Daten.q_EplusW, 2);
        SetZahl(IDC_AN_Q_P_ZULAESSIG, Daten.Q_PZulaessig, 2);
        auto* l = dynamic_cast<TListBox*>(ChildWithId(IDC_AN_ANLAGEN));
        for (const TVorschlag& v : Liste) {
            // A permitted value of zero or less counts as no limit, so every plant is then shown
            // as meeting it.
            const bool erfuellt = Daten.Q_PZulaessig <= 0 || v.Q_P <= Daten.Q_PZulaessig;
            // The literal is split after \xB2 because a hex escape would take the following letter
            // a as a further digit.
            const std::string t = "Anlage " + std::to_string(v.Anlage) + ":  e_P = " + ZahlText(v.e_P, 3) +
                                  ",  Q''_P = " + ZahlText(v.Q_P, 1) +
                                  " kWh/(m\xB2"
                                  "a)" +
                                  (erfuellt ? "  (erf\xFCllt)" : "  (nicht erf\xFCllt)");
            if (l) l->AddString(t.c_str());
        }
        // Preselects the plant already stored in the record; if it is not among the proposals, no
        // row is selected here.
        if (l)
            for (size_t i = 0; i < Liste.size(); ++i)
                if (Liste[i].Anlage == Daten.Anlage) l->SetSelIndex(static_cast<int>(i));
        if (Daten.A_N <= 0)
            SetDlgItemText(IDC_AN_ERLAEUTERUNG, "Die Variante hat keine Nutzfl\xE4"
                                                "che A_N: ohne sie kann keine Anlage bewertet werden.");
        else if (Liste.empty())
            SetDlgItemText(IDC_AN_ERLAEUTERUNG,
                           "F\xFCr die Beispielanlagen sind keine Werte hinterlegt (Tabelle \"Beispielanlagen_eP\" "
                           "im Ordner normtables des Programms). Der Assistent kann keine Anlage vorschlagen.");
        else
            SetDlgItemText(IDC_AN_ERLAEUTERUNG,
                           "Die Aufwandszahlen stammen aus den Tabellen der Beispielanlagen im Ordner normtables.");
    }

    // Returns an index into Liste, or -1 without a list box, a selection or a matching entry.
    int Auswahl() const
    {
        const auto* l = dynamic_cast<const TListBox*>(ChildWithId(IDC_AN_ANLAGEN));
        const int i = l ? l->GetSelIndex() : -1;
        return i >= 0 && i < static_cast<int>(Liste.size()) ? i : -1;
    }
    bool SeitePruefen(int seite) override
    {
        // Only page 1 needs an answer; with an empty Liste it cannot be passed, so the wizard can
        // then only be cancelled.
        if (seite != 1 || Auswahl() >= 0) return true;
        Melden(Liste.empty() ? "Es steht keine Anlage zur Wahl." : "W\xE4hlen Sie eine Anlage!");
        return false;
    }
    // Needs a valid selection, since -1 would index outside Liste; SeitePruefen of page 1
    // establishes it before CmOk gets here.
    void Uebernehmen() override { Daten.Anlage = Liste[Auswahl()].Anlage; }
};

} // namespace
} // namespace guidesteps

bool StartAnlagen(TAnlageWizardDaten* daten, char*, void* owner)
{
    if (!daten) return false;
    // The wizard works on a copy, and only the plant number is carried back after OK. A cancelled
    // wizard leaves the caller's record untouched.
    TAnlageWizardDaten kopie = *daten;
    guidesteps::TAnlagenAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return false;
    daten->Anlage = kopie.Anlage;
    return true;
}
