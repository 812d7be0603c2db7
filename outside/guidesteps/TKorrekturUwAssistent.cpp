// The corrections of a window type's U_w: a surcharge and a deduction of 0.1 W/(m2 K), a
// step of 0 to 0.3 W/(m2 K), and a value of the user's own with its reason; the last page
// shows the correction that results, reckoned as the window type reckons it.

#include "guidesteps/KorrekturUwIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

namespace guidesteps {
namespace {

constexpr int Stufen = 5;
// What each step adds [W/(m2 K)]; a step outside 0 to 4 adds nothing.
constexpr double Stufenwert[Stufen] = {0, 0, 0.1, 0.2, 0.3};

class TKorrekturUwAssistent : public TAssistent
{
public:
    TKorrekturUwAssistent(TWindow* parent, TKorrekturUwDaten& daten)
        : TAssistent(parent, IDD_KORREKTUREN_UW, 2), Daten(daten)
    {
        Titel = {"Zu- und Abschl\xE4ge", "Eigener Korrekturwert"};
        Zahlfelder[1] = {{IDC_KU_WERT, -10, 10, "Eigener Korrekturwert", "W/(m\xB2K)"}};
        new TEdit(this, IDC_KU_TEXT, sizeof daten.Text);
    }

private:
    TKorrekturUwDaten& Daten;

    TComboBox* Stufenliste() const { return dynamic_cast<TComboBox*>(ChildWithId(IDC_KU_STUFE)); }
    // The chosen step; a step read from a file outside 0 to 4 is shown unchosen and kept.
    int Stufe() const
    {
        const TComboBox* c = Stufenliste();
        return c && c->GetSelIndex() >= 0 ? c->GetSelIndex() : Daten.Stufe;
    }

    void Anzeigen() override
    {
        Setzen(IDC_KU_ZUSCHLAG, Daten.Schalter1 == 0);
        Setzen(IDC_KU_ABSCHLAG, Daten.Schalter2 == 0);
        if (TComboBox* c = Stufenliste()) {
            for (const char* s : {"Stufe 0: keine Korrektur", "Stufe 1: keine Korrektur", "Stufe 2: + 0,1 W/(m\xB2K)",
                                  "Stufe 3: + 0,2 W/(m\xB2K)", "Stufe 4: + 0,3 W/(m\xB2K)"})
                c->AddString(s);
            c->SetSelIndex(Daten.Stufe >= 0 && Daten.Stufe < Stufen ? Daten.Stufe : -1);
        }
        Setzen(IDC_KU_EIGEN, Daten.Eigen != 0);
        SetZahl(IDC_KU_WERT, Daten.EigenWert);
        SetDlgItemText(IDC_KU_TEXT, Feldtext(Daten.Text).c_str());
    }

    // The own value takes input only while it is switched on; the result follows every choice.
    void Freigeben() override
    {
        const bool eigen = Gesetzt(IDC_KU_EIGEN);
        for (int id : {IDC_KU_T_WERT, IDC_KU_WERT, IDC_KU_T_TEXT, IDC_KU_TEXT})
            if (TWindow* w = ChildWithId(id)) w->EnableWindow(eigen);
        double delta = 0;
        if (Gesetzt(IDC_KU_ZUSCHLAG)) delta += 0.1;
        if (Gesetzt(IDC_KU_ABSCHLAG)) delta -= 0.1;
        const int stufe = Stufe();
        if (stufe >= 0 && stufe < Stufen) delta += Stufenwert[stufe];
        bool lesbar = true;
        if (eigen) {
            double w = 0;
            lesbar = ZahlLesen(GetDlgItemText(IDC_KU_WERT), w);
            delta += w;
        }
        const std::string t =
            "Korrektur Delta U_w = " + (lesbar ? ZahlText(delta, 3) + " W/(m\xB2K)" : std::string("?"));
        SetDlgItemText(IDC_KU_ERGEBNIS, t.c_str());
    }

    void Uebernehmen() override
    {
        Daten.Schalter1 = Gesetzt(IDC_KU_ZUSCHLAG) ? 0 : 1;
        Daten.Schalter2 = Gesetzt(IDC_KU_ABSCHLAG) ? 0 : 1;
        Daten.Stufe = static_cast<int16_t>(Stufe());
        Daten.Eigen = Gesetzt(IDC_KU_EIGEN) ? 1 : 0;
        if (Daten.Eigen) {
            Daten.EigenWert = Zahl(IDC_KU_WERT);
            image::SetField(Daten.Text, GetDlgItemText(IDC_KU_TEXT));
        }
    }
};

} // namespace
} // namespace guidesteps

int StartKorrekturenUw(TKorrekturUwDaten* daten, char*, void* owner)
{
    if (!daten) return 0;
    TKorrekturUwDaten kopie = *daten;
    guidesteps::TKorrekturUwAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return 0;
    *daten = kopie;
    return 1;
}
