// The funding bank's CO2 comparison: the two variants, then the heating systems of each,
// with their shares and emission factors, the flat-rate solar credit and the credit for heat
// recovery or photovoltaics by the form's edition.

#include "guidesteps/KfWCO2Ids.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "owl/Controls.h"

#include <algorithm>
#include <cstring>

namespace guidesteps {
namespace {

// Lets the user edit a private copy of the comparison record over three pages and hands the result
// back only when the wizard ends with IDOK. Anzeigen fills the controls from that copy, Freigeben
// greys the fields that do not count at the moment, SeitePruefen guards the choice of variants,
// and Uebernehmen reads the controls back into the copy. Both variants share the same loops: a
// control's id is its base id plus s * KfWSeite for the variant (0 before, 1 after) plus j *
// KfWZeile for the heating system. The ids in the resource must keep that spacing.
constexpr int Traegerzahl = Traegercodes;
constexpr const char* Geloescht = "Variante gel\xF6scht"; // a reference whose variant the project no longer has

class TKfWCO2Assistent : public TAssistent
{
public:
    TKfWCO2Assistent(TWindow* parent, TKfWCO2Daten& daten) : TAssistent(parent, IDD_KFWCO2, 3), Daten(daten)
    {
        Titel = {"Varianten", "Vor der Modernisierung", "Nach der Modernisierung"};
        for (int s = 0; s < 2; ++s) {
            const int b = s * KfWSeite;
            for (int j = 0; j < 3; ++j) {
                const int z = b + j * KfWZeile;
                // Page 0 has no number fields, so variant s registers its fields on page 1 + s.
                // For s = 1 and j = 2 the share's id is IDC_KFW_ANTEIL + KfWSeite + 2 * KfWZeile.
                Zahlfelder[1 + s].push_back({IDC_KFW_ANTEIL + z, 0, 100, "Anteil des Heizsystems", "%"});
                Zahlfelder[1 + s].push_back({IDC_KFW_FAKTOR + z, 0, 10, "Emissionsfaktor", "kg/kWh"});
                // The parent window owns the edit, so no pointer is kept; its size comes from the
                // record's field, so the two change together.
                new TEdit(this, IDC_KFW_NAME + z, sizeof daten.Traegername[s][j]);
            }
            Zahlfelder[1 + s].push_back({IDC_KFW_WERT + b, 0, 10000, "Wert der Gutschrift", ""});
            new TEdit(this, IDC_KFW_TEXT + b, sizeof daten.Text[s]);
        }
    }

private:
    // Refers to the copy made in StartKfWCO2, which has to outlive the wizard.
    TKfWCO2Daten& Daten;

    // Null when the id is absent or belongs to another kind of control, which is why the callers
    // test the result.
    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }

    void Anzeigen() override
    {
        for (int s = 0; s < 2; ++s) {
            TComboBox* c = Liste(s == 0 ? IDC_KFW_VORHER : IDC_KFW_NACHHER);
            if (!c) continue;
            int n = 0;
            // The names end at the first empty one or after ten, and n then bounds the stored
            // index. With three names, index 2 is selected, while index 3 leaves the list without
            // a choice for SeitePruefen to catch.
            for (; n < 10 && Daten.Variantennamen[n][0]; ++n) c->AddString(Feldtext(Daten.Variantennamen[n]).c_str());
            if (Daten.Varianten[s] >= 0 && Daten.Varianten[s] < n) c->SetSelIndex(Daten.Varianten[s]);
            // A variant deleted after the comparison took it: named, and nothing chosen in its place.
            c->SetCueBanner(Daten.Varianten[s] < 0 ? Geloescht : "");
        }
        // Modes from 2 upwards all show the second button; Uebernehmen relies on the same
        // threshold.
        Waehlen(IDC_KFW_WRG, 2, Daten.Modus >= 2 ? 1 : 0);
        for (int s = 0; s < 2; ++s) {
            const int b = s * KfWSeite;
            for (int j = 0; j < 3; ++j) {
                const int z = b + j * KfWZeile;
                if (TComboBox* c = Liste(IDC_KFW_TRAEGER + z)) {
                    // This first entry shifts the carriers down by one: code 4 stands in row 5,
                    // and a code outside the table falls back to row 0. Traeger() undoes the
                    // shift.
                    c->AddString("(keines)");
                    for (int k = 0; k < Traegerzahl; ++k) c->AddString(Traegername(k).c_str());
                    const int code = Daten.Traeger[s][j];
                    c->SetSelIndex(code >= 0 && code < Traegerzahl ? code + 1 : 0);
                }
                SetDlgItemText(IDC_KFW_NAME + z, Feldtext(Daten.Traegername[s][j]).c_str());
                SetZahl(IDC_KFW_ANTEIL + z, Daten.Deckungsanteil[s][j], 2);
                SetZahl(IDC_KFW_FAKTOR + z, Daten.Faktor[s][j], 4);
            }
            Setzen(IDC_KFW_SOLAR + b, Daten.Solaranlage[s]);
            Setzen(IDC_KFW_GUTSCHRIFT + b, Daten.GutschriftAnrechnen[s]);
            SetZahl(IDC_KFW_WERT + b, Daten.GutschriftWert[s], 2);
            SetDlgItemText(IDC_KFW_TEXT + b, Feldtext(Daten.Text[s]).c_str());
        }
    }

    // The inverse of the list built in Anzeigen: row 5 gives code 4, while row 0, no selection or
    // a missing list gives -1 for no carrier.
    int Traeger(int s, int j) const
    {
        const TComboBox* c = Liste(IDC_KFW_TRAEGER + s * KfWSeite + j * KfWZeile);
        const int i = c ? c->GetSelIndex() : 0;
        return i >= 1 && i <= Traegerzahl ? i - 1 : -1;
    }

    // A system's share and factor take input only while a carrier is chosen, the credit's
    // value only while the credit is counted.
    void Freigeben() override
    {
        for (int s = 0; s < 2; ++s) {
            const int b = s * KfWSeite;
            for (int j = 0; j < 3; ++j) {
                const bool an = Traeger(s, j) >= 0;
                for (int id : {IDC_KFW_NAME, IDC_KFW_ANTEIL, IDC_KFW_FAKTOR})
                    if (TWindow* w = ChildWithId(id + b + j * KfWZeile)) w->EnableWindow(an);
            }
            if (TWindow* w = ChildWithId(IDC_KFW_WERT + b)) w->EnableWindow(Gesetzt(IDC_KFW_GUTSCHRIFT + b));
        }
    }
    bool SeitePruefen(int seite) override
    {
        if (seite != 0) return true;
        for (int s = 0; s < 2; ++s) {
            const TComboBox* c = Liste(s == 0 ? IDC_KFW_VORHER : IDC_KFW_NACHHER);
            // An absent or empty list passes, since it offers nothing the user could choose.
            if (!c || c->GetCount() == 0 || c->GetSelIndex() >= 0) continue;
            if (Daten.Varianten[s] < 0)
                Melden(s == 0 ? "Die Variante vor der Modernisierung ist gel\xF6scht. W\xE4hlen Sie eine andere!"
                              : "Die Variante nach der Modernisierung ist gel\xF6scht. W\xE4hlen Sie eine andere!");
            else
                Melden("W\xE4hlen Sie die Varianten vor und nach der Modernisierung!");
            return false;
        }
        return true;
    }

    void Uebernehmen() override
    {
        for (int s = 0; s < 2; ++s) {
            const TComboBox* c = Liste(s == 0 ? IDC_KFW_VORHER : IDC_KFW_NACHHER);
            // Without a selection the stored index stays, which also covers a project without
            // variant names.
            if (c && c->GetSelIndex() >= 0) Daten.Varianten[s] = static_cast<int16_t>(c->GetSelIndex());
        }
        // The edition stays as it was while its kind of credit is kept.
        const bool pv = Gewaehlt(IDC_KFW_WRG, 2) == 1;
        // A stored 3 stays 3 while the second button is chosen; a change of button writes 2 or 0.
        if (pv != (Daten.Modus >= 2)) Daten.Modus = pv ? 2 : 0;
        for (int s = 0; s < 2; ++s) {
            const int b = s * KfWSeite;
            for (int j = 0; j < 3; ++j) {
                const int z = b + j * KfWZeile;
                Daten.Traeger[s][j] = static_cast<int16_t>(Traeger(s, j));
                // Without a carrier only the code -1 is stored; the name, share and factor keep
                // their former values in the record.
                if (Daten.Traeger[s][j] < 0) continue;
                GetDlgItemText(IDC_KFW_NAME + z, Daten.Traegername[s][j], sizeof Daten.Traegername[s][j]);
                Daten.Deckungsanteil[s][j] = Zahl(IDC_KFW_ANTEIL + z);
                Daten.Faktor[s][j] = Zahl(IDC_KFW_FAKTOR + z);
            }
            Daten.Solaranlage[s] = Gesetzt(IDC_KFW_SOLAR + b);
            Daten.GutschriftAnrechnen[s] = Gesetzt(IDC_KFW_GUTSCHRIFT + b);
            // A value whose credit is not counted sits in a disabled field, so it is not read and
            // the stored one stays.
            if (Daten.GutschriftAnrechnen[s]) Daten.GutschriftWert[s] = Zahl(IDC_KFW_WERT + b);
            GetDlgItemText(IDC_KFW_TEXT + b, Daten.Text[s], sizeof Daten.Text[s]);
        }
    }
};

} // namespace
} // namespace guidesteps

// Returns true only after IDOK; with a null record or any other ending the caller's record is left
// as it was.
bool StartKfWCO2(TKfWCO2Daten* daten, char*, void* owner)
{
    if (!daten) return false;
    TKfWCO2Daten kopie;
    TKfWCO2Daten::ImageLayout().Kopieren(*daten, kopie);
    guidesteps::TKfWCO2Assistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return false;
    // Everything but the names of the variants goes back.
    char namen[10][30];
    // The names must be saved before the copy back overwrites them. The buffer has to match the
    // record's field in size, as its full length is copied both ways.
    std::memcpy(namen, daten->Variantennamen, sizeof namen);
    TKfWCO2Daten::ImageLayout().Kopieren(kopie, *daten);
    std::memcpy(daten->Variantennamen, namen, sizeof namen);
    return true;
}
