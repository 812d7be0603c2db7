// The shading of a placed window: its sun protection on the first page, the factors of
// horizon, overhang and side fins with the angles they were judged from on the second, and
// their product F_s as it is typed.

#include "guidesteps/TAssistent.h"
#include "guidesteps/VerschattungIds.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

namespace guidesteps {
namespace {

class TVerschattungAssistent : public TAssistent
{
public:
    TVerschattungAssistent(TWindow* parent, TVerschattungDaten& daten)
        : TAssistent(parent, IDD_VERSCHATTUNG, 2), Daten(daten)
    {
        Titel = {"Sonnenschutz", "Verschattung"};
        Zahlfelder[0] = {{IDC_VS_WERT1, 0, 1, "Abminderungsfaktor F_C des Sonnenschutzes 1", ""},
                         {IDC_VS_F_C, 0, 1, "F_C des Fensters", ""}};
        Zahlfelder[1] = {{IDC_VS_WINKEL_H, 0, 90, "Horizontwinkel", "\xB0"},
                         {IDC_VS_F_H, 0, 1, "Verschattungsfaktor F_h", ""},
                         {IDC_VS_WINKEL_O, 0, 90,
                          "\xDC"
                          "berhangwinkel",
                          "\xB0"},
                         {IDC_VS_F_O, 0, 1, "Verschattungsfaktor F_o", ""},
                         {IDC_VS_WINKEL_F, 0, 90, "Seitenblendenwinkel", "\xB0"},
                         {IDC_VS_F_F, 0, 1, "Verschattungsfaktor F_f", ""}};
        new TEdit(this, IDC_VS_SONNENSCHUTZ1, sizeof daten.Text1);
        new TEdit(this, IDC_VS_SONNENSCHUTZ2, sizeof daten.Text2);
    }

private:
    TVerschattungDaten& Daten;

    void Anzeigen() override
    {
        SetDlgItemText(IDC_VS_SONNENSCHUTZ1, Feldtext(Daten.Text1).c_str());
        SetZahl(IDC_VS_WERT1, Daten.Wert1);
        SetDlgItemText(IDC_VS_SONNENSCHUTZ2, Feldtext(Daten.Text2).c_str());
        SetZahl(IDC_VS_F_C, Daten.F_C);
        const int winkel[] = {IDC_VS_WINKEL_H, IDC_VS_WINKEL_O, IDC_VS_WINKEL_F};
        const int faktoren[] = {IDC_VS_F_H, IDC_VS_F_O, IDC_VS_F_F};
        for (int i = 0; i < 3; ++i) {
            SetZahl(winkel[i], Daten.Werte[i]);
            SetZahl(faktoren[i], Daten.Faktoren[i]);
        }
    }

    // The product as the three factors stand; while one cannot be read there is none.
    void Freigeben() override
    {
        double f_s = 1;
        bool lesbar = true;
        for (int id : {IDC_VS_F_H, IDC_VS_F_O, IDC_VS_F_F}) {
            double f = 0;
            lesbar = lesbar && ZahlLesen(GetDlgItemText(id), f);
            f_s *= f;
        }
        const std::string t = "F_s = F_h \xB7 F_o \xB7 F_f = " + (lesbar ? ZahlText(f_s, 3) : std::string("?"));
        SetDlgItemText(IDC_VS_F_S, t.c_str());
    }

    void Uebernehmen() override
    {
        image::SetField(Daten.Text1, GetDlgItemText(IDC_VS_SONNENSCHUTZ1));
        Daten.Wert1 = Zahl(IDC_VS_WERT1);
        image::SetField(Daten.Text2, GetDlgItemText(IDC_VS_SONNENSCHUTZ2));
        Daten.F_C = Zahl(IDC_VS_F_C);
        Daten.Werte[0] = Zahl(IDC_VS_WINKEL_H);
        Daten.Werte[1] = Zahl(IDC_VS_WINKEL_O);
        Daten.Werte[2] = Zahl(IDC_VS_WINKEL_F);
        Daten.Faktoren[0] = Zahl(IDC_VS_F_H);
        Daten.Faktoren[1] = Zahl(IDC_VS_F_O);
        Daten.Faktoren[2] = Zahl(IDC_VS_F_F);
    }
};

} // namespace
} // namespace guidesteps

bool StartVerschattungWizard(TVerschattungDaten* daten, char*, void* owner)
{
    if (!daten) return false;
    // The wizard works on a copy, so a cancelled one leaves the caller's record whole.
    TVerschattungDaten kopie = *daten;
    guidesteps::TVerschattungAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return false;
    *daten = kopie;
    return true;
}
