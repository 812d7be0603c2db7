// The project settings wizard over the settings record of the variant: the plant
// procedure, which plants the variant has, the share of the ventilation system and the
// electricity factors. The plant areas travel in the record unchanged.

#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "balance/TProjekteinstellungenDaten.h"

#include <cstdio>
#include <memory>

namespace guidesteps {
namespace {

class TProjekteinstellungenAssistent : public TAssistent
{
public:
    TProjekteinstellungenAssistent(TWindow* parent, TProjekteinstellungenDaten& daten, double a_N)
        : TAssistent(parent, IDD_PROJEKTEINSTELLUNGEN, 2), Daten(daten), A_N(a_N)
    {
        Titel = {"Anlagentechnik", "Strom"};
        Zahlfelder[0] = {{1001, 0, 7, "Verfahren der Anlagenbewertung", ""},
                         {1007, 0, 100,
                          "Anteil der L\xFC"
                          "ftungsanlage",
                          "%"}};
        Zahlfelder[1] = {{2001, 0, 10, "Prim\xE4renergiefaktor Strom", ""}};
    }

private:
    TProjekteinstellungenDaten& Daten;
    double A_N; // [m2]

    void Anzeigen() override
    {
        SetZahl(1001, Daten.Anlagenverfahren, 0);
        Setzen(1003, Daten.MitHA);
        Setzen(1004, Daten.MitTWW);
        Setzen(1005, Daten.MitLA);
        SetZahl(1007, Daten.Anteil_LA, 2);
        char b[160];
        std::snprintf(b, sizeof b,
                      "Heizbereiche: %d, Warmwasserbereiche: %d, L\xFC"
                      "ftungsbereiche: %d",
                      static_cast<int>(Daten.AnzahlHA), static_cast<int>(Daten.AnzahlTWW),
                      static_cast<int>(Daten.AnzahlLA));
        SetDlgItemText(1008, b);
        SetZahl(2001, Daten.f_p_Strom, 2);
        Setzen(2002, Daten.Speicherheizung80);
        SetDlgItemText(2004, ("Nutzfl\xE4"
                              "che der Variante A_N = " +
                              ZahlText(A_N, 2) + " m\xB2")
                                 .c_str());
    }
    bool SeitePruefen(int seite) override
    {
        if (seite != 0) return true;
        const double v = Zahl(1001);
        if (v == static_cast<int>(v)) return true;
        Melden("Verfahren der Anlagenbewertung: Geben Sie eine ganze Zahl von 0 bis 7 ein!");
        return false;
    }
    void Uebernehmen() override
    {
        Daten.Anlagenverfahren = static_cast<int16_t>(Zahl(1001));
        Daten.MitHA = Gesetzt(1003);
        Daten.MitTWW = Gesetzt(1004);
        Daten.MitLA = Gesetzt(1005);
        Daten.Anteil_LA = Zahl(1007);
        Daten.f_p_Strom = Zahl(2001);
        Daten.Speicherheizung80 = Gesetzt(2002);
    }
};

} // namespace
} // namespace guidesteps

bool StartPJWizard(TProjekteinstellungenDaten* daten, char*, int, int, double a_N, void* owner, int)
{
    if (!daten) return false;
    // The record is large (the plant areas); the wizard edits a copy on the heap and writes
    // only the fields of its pages back.
    auto kopie = std::make_unique<TProjekteinstellungenDaten>(*daten);
    guidesteps::TProjekteinstellungenAssistent a(guidesteps::Besitzer(owner), *kopie, a_N);
    if (a.Execute() != IDOK) return false;
    daten->Anlagenverfahren = kopie->Anlagenverfahren;
    daten->MitHA = kopie->MitHA;
    daten->MitTWW = kopie->MitTWW;
    daten->MitLA = kopie->MitLA;
    daten->Anteil_LA = kopie->Anteil_LA;
    daten->f_p_Strom = kopie->f_p_Strom;
    daten->Speicherheizung80 = kopie->Speicherheizung80;
    return true;
}
