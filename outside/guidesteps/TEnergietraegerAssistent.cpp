// The energy carriers: for each of the 22 carriers the unit it is bought in, its energy
// content per unit and its price, either the project's values or the library's. The
// project's values can be filled from the library's.

#include "guidesteps/EnergietraegerIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "owl/Controls.h"

namespace guidesteps {
namespace {

// Edits a table of 22 carriers, each with a unit list, an energy content and a price. The record
// holds two sets of arrays, the project's and the library's, and Daten.Modus picks the one that
// Anzeigen shows and Uebernehmen writes. Zeigen puts either set into the controls, so the library
// button can fill the project's table without touching the record. StartEnergietraeger runs the
// dialog on a copy and copies it back after IDOK.
constexpr int Traeger = 22;
// The position in this table is the unit code stored in the record, so the order is fixed;
// Einheitenzahl must follow its length.
constexpr const char* Einheiten[] = {"kWh", "Liter", "m\xb3", "kg", "rm", "Srm"};
constexpr int Einheitenzahl = 6;

// Row i finds its controls by adding i to the first id of a group, so each group needs 22
// consecutive ids in the template.
class TEnergietraegerAssistent : public TAssistent
{
public:
    TEnergietraegerAssistent(TWindow* parent, TEnergietraegerDaten& daten)
        : TAssistent(parent, IDD_ENERGIETRAEGER, 1), Daten(daten)
    {
        Titel = {daten.Modus == TEnergietraegerDaten::Bibliothek
                     ? "Energietr\xe4ger-Datenbank"
                     : "Heizwerte und Preise der Energietr\xe4ger des Projekts"};
        for (int i = 0; i < Traeger; ++i) {
            Zahlfelder[0].push_back({IDC_ET_HEIZWERT + i, 0, 100000, "Heizwert", "kWh/Einheit"});
            Zahlfelder[0].push_back({IDC_ET_PREIS + i, 0, 100000, "Preis", "je Einheit"});
        }
    }

    void EvCommand(UINT id, HWND control, UINT code) override
    {
        if (id == IDC_ET_BIBLIOTHEK && code == BN_CLICKED) {
            // Overwrites what was typed in all rows, but only in the controls: cancelling still
            // drops it, and OK in project mode stores the library's values as the project's.
            Zeigen(Daten.BibliothekEinheit, Daten.BibliothekHeizwert, Daten.BibliothekPreis);
            return;
        }
        TAssistent::EvCommand(id, control, code);
    }

private:
    TEnergietraegerDaten& Daten;

    bool Bibliothek() const { return Daten.Modus == TEnergietraegerDaten::Bibliothek; }
    TComboBox* Einheit(int i) const { return dynamic_cast<TComboBox*>(ChildWithId(IDC_ET_EINHEIT + i)); }

    // A unit code outside the table shows no unit, and the page asks for one.
    void Zeigen(const int32_t* einheit, const double* heizwert, const double* preis)
    {
        // Each of the three arrays must hold at least 22 values.
        for (int i = 0; i < Traeger; ++i) {
            if (TComboBox* c = Einheit(i))
                c->SetSelIndex(einheit[i] >= 0 && einheit[i] < Einheitenzahl ? einheit[i] : -1);
            SetZahl(IDC_ET_HEIZWERT + i, heizwert[i], 4);
            SetZahl(IDC_ET_PREIS + i, preis[i], 4);
        }
    }

    void Anzeigen() override
    {
        // The units are added before Zeigen selects among them, since an empty list has nothing to
        // select. They are added here and not in Zeigen, which runs again on each click of the
        // library button and would append them twice.
        for (int i = 0; i < Traeger; ++i) {
            SetDlgItemText(IDC_ET_NAME + i, Traegername(i).c_str());
            if (TComboBox* c = Einheit(i))
                for (const char* e : Einheiten) c->AddString(e);
        }
        if (Bibliothek()) {
            Zeigen(Daten.BibliothekEinheit, Daten.BibliothekHeizwert, Daten.BibliothekPreis);
            SetDlgItemText(IDC_ET_HINWEIS, "Die Werte gelten f\xfcr jedes neue Projekt.");
            // The library's values are already on show in this mode, so there is nothing to fill
            // in.
            if (TWindow* w = ChildWithId(IDC_ET_BIBLIOTHEK)) w->ShowWindow(SW_HIDE);
        } else {
            Zeigen(Daten.ProjektEinheit, Daten.ProjektHeizwert, Daten.ProjektPreis);
            SetDlgItemText(IDC_ET_HINWEIS, "Die Werte gelten f\xfcr alle Varianten des Projekts.");
        }
    }

    bool SeitePruefen(int) override
    {
        // Stops at the first carrier without a unit, which keeps Uebernehmen from storing -1 as a
        // unit code.
        for (int i = 0; i < Traeger; ++i) {
            const TComboBox* c = Einheit(i);
            if (c && c->GetSelIndex() < 0) {
                Melden(
                    ("W\xe4hlen Sie die Einheit von \"" + Traegername(i) + "\"!").c_str());
                return false;
            }
        }
        return true;
    }

    void Uebernehmen() override
    {
        // The set that is not being edited keeps its values.
        int32_t* einheit = Bibliothek() ? Daten.BibliothekEinheit : Daten.ProjektEinheit;
        double* heizwert = Bibliothek() ? Daten.BibliothekHeizwert : Daten.ProjektHeizwert;
        double* preis = Bibliothek() ? Daten.BibliothekPreis : Daten.ProjektPreis;
        for (int i = 0; i < Traeger; ++i) {
            if (const TComboBox* c = Einheit(i)) einheit[i] = c->GetSelIndex();
            heizwert[i] = Zahl(IDC_ET_HEIZWERT + i);
            preis[i] = Zahl(IDC_ET_PREIS + i);
        }
    }
};

} // namespace
} // namespace guidesteps

bool StartEnergietraeger(TEnergietraegerDaten* daten, char*, void* owner)
{
    if (!daten) return false;
    TEnergietraegerDaten kopie;
    TEnergietraegerDaten::ImageLayout().Kopieren(*daten, kopie);
    guidesteps::TEnergietraegerAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return false;
    TEnergietraegerDaten::ImageLayout().Kopieren(kopie, *daten);
    return true;
}
