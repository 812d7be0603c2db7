// The facade wizard: kind and name, orientation and sun protection, the ground or the
// unheated space behind it, and whether its windows take the new settings.

#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

#include <algorithm>

namespace guidesteps {
namespace {

// Orientation codes 0 to 9.
const char* const Orientierungen[] = {"S\xFC"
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
// The ground situations in the order of the list, and the codes they stand for.
const char* const Erdreichlagen[] = {"Bodenplatte auf Erdreich", "Aufgest\xE4nderte Bodenplatte", "Beheizter Keller",
                                     "Unbeheizter Keller", "Teilbeheizter Keller"};

enum { SeiteArt, SeiteOrientierung, SeiteErdreich, SeiteUnbeheizt, SeiteFenster };

class THuellflaechenAssistent : public TAssistent
{
public:
    THuellflaechenAssistent(TWindow* parent, THuellflaechenDaten& daten, bool bestand)
        : TAssistent(parent, IDD_HUELLFLAECHE, 5), Daten(daten), Bestand(bestand)
    {
        Titel = {"Art der H\xFCllfl\xE4"
                 "che",
                 "Orientierung und Sonnenschutz",
                 "Bodenfl\xE4"
                 "che gegen Erdreich",
                 "Unbeheizter Raum", "Fenster der Fassade"};
        Zahlfelder[SeiteArt] = {{1010, 0, 10, "U-Wert der Vorhangfassade", "W/(m\xB2K)"}};
        Zahlfelder[SeiteOrientierung] = {
            {2003, 0, 180, "Neigung", "\xB0"},           {2007, 0, 1, "Abminderungsfaktor F_C", ""},
            {2011, 0, 1, "F_C der Fenster", ""},         {2013, 0, 1, "Verschattungsfaktor F_h", ""},
            {2015, 0, 1, "Verschattungsfaktor F_o", ""}, {2017, 0, 1, "Verschattungsfaktor F_f", ""}};
        Zahlfelder[SeiteErdreich] = {{3003, 0, 100000, "Exponierter Umfang P", "m"}};
        Zahlfelder[SeiteUnbeheizt] = {{4007, 0, 1, "Gesamtenergiedurchlassgrad g", ""},
                                      {4009, 0, 100, "Rahmenanteil", "%"},
                                      {4011, 0, 1, "Absorptionsgrad des Bodens", ""},
                                      {4013, 0, 1, "Absorptionsgrad der Wand", ""}};
        new TEdit(this, 1001, sizeof daten.Name);
        new TEdit(this, 2005, sizeof daten.Sonnenschutz1);
        new TEdit(this, 2009, sizeof daten.Sonnenschutz2);
        new TEdit(this, 4005, sizeof daten.GlasvorbauVerglasungText);
    }

private:
    THuellflaechenDaten& Daten;
    bool Bestand;

    int Art() const
    {
        const int a = Gewaehlt(1003, 4);
        return a < 0 ? 0 : a;
    }
    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }

    void Anzeigen() override
    {
        SetDlgItemText(1001, Feldtext(Daten.Name).c_str());
        Waehlen(1003, 4, Daten.Fassadentyp >= 0 && Daten.Fassadentyp <= 3 ? Daten.Fassadentyp : 0);
        Setzen(1007, Daten.IstFassade);
        Setzen(1008, Daten.Vorhangfassade);
        SetZahl(1010, Daten.U_Vorhangfassade);
        Setzen(1011, Daten.VorhangfassadeErsetzt);
        Setzen(1012, Daten.FuellungErsetzt);
        if (TComboBox* c = Liste(2001)) {
            for (const char* o : Orientierungen) c->AddString(o);
            c->SetSelIndex(Daten.Orientierung >= 0 && Daten.Orientierung <= 9 ? Daten.Orientierung : 0);
        }
        SetZahl(2003, Daten.Neigung);
        SetDlgItemText(2005, Feldtext(Daten.Sonnenschutz1).c_str());
        SetZahl(2007, Daten.F_C1);
        SetDlgItemText(2009, Feldtext(Daten.Sonnenschutz2).c_str());
        SetZahl(2011, Daten.F_C);
        SetZahl(2013, Daten.F_h);
        SetZahl(2015, Daten.F_o);
        SetZahl(2017, Daten.F_f);
        if (TComboBox* c = Liste(3001)) {
            for (const char* l : Erdreichlagen) c->AddString(l);
            c->SetSelIndex(Daten.Erdreichart < 3 ? 0 : std::min<int>(Daten.Erdreichart - 2, 4));
        }
        SetZahl(3003, Daten.Perimeter);
        Setzen(3004, Daten.Perimeterdaemmung);
        Waehlen(4001, 3, Daten.Unbeheiztart >= 0 && Daten.Unbeheiztart <= 2 ? Daten.Unbeheiztart : 0);
        SetDlgItemText(4005, Feldtext(Daten.GlasvorbauVerglasungText).c_str());
        SetZahl(4007, Daten.Glasvorbau_g);
        SetZahl(4009, Daten.GlasvorbauRahmenanteil);
        SetZahl(4011, Daten.AlphaBoden);
        SetZahl(4013, Daten.AlphaWand);
        Setzen(5001, false);
    }

    // What a page offers depends on the kind and the switches chosen so far.
    void Freigeben() override
    {
        const bool vorhang = Gesetzt(1008);
        for (int id : {1009, 1010}) ChildWithId(id)->EnableWindow(vorhang);
        for (int id : {1011, 1012}) ChildWithId(id)->EnableWindow(vorhang && Bestand);
        ChildWithId(1007)->EnableWindow(Art() == 0);
        const bool glasvorbau = Gewaehlt(4001, 3) == 2;
        for (int id : {4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013})
            ChildWithId(id)->EnableWindow(glasvorbau);
        ChildWithId(3004)->EnableWindow(Liste(3001) && Liste(3001)->GetSelIndex() == 3);
    }

    bool SeiteGilt(int seite) override
    {
        const int art = Art();
        switch (seite) {
        case SeiteOrientierung: return art == 0 || art == 2;
        case SeiteErdreich: return art == 1;
        case SeiteUnbeheizt: return art == 2;
        case SeiteFenster: return art == 0;
        default: return true;
        }
    }
    bool SeitePruefen(int seite) override
    {
        if (seite == SeiteArt && GetDlgItemText(1001).find_first_not_of(' ') == std::string::npos) {
            Melden("Geben Sie eine Bezeichnung der H\xFCllfl\xE4"
                   "che ein!");
            ChildWithId(1001)->SetFocus();
            return false;
        }
        return true;
    }

    void Uebernehmen() override
    {
        // Pages that do not apply keep the record's values.
        image::SetField(Daten.Name, GetDlgItemText(1001));
        const int art = Art();
        Daten.Fassadentyp = static_cast<int16_t>(art);
        Daten.IstFassade = art == 0 && Gesetzt(1007);
        Daten.Vorhangfassade = Gesetzt(1008);
        if (Daten.Vorhangfassade) {
            Daten.U_Vorhangfassade = Zahl(1010);
            if (Bestand) {
                Daten.VorhangfassadeErsetzt = Gesetzt(1011);
                Daten.FuellungErsetzt = Gesetzt(1012);
            }
        }
        if (SeiteGilt(SeiteOrientierung)) {
            if (TComboBox* c = Liste(2001); c && c->GetSelIndex() >= 0)
                Daten.Orientierung = static_cast<int16_t>(c->GetSelIndex());
            Daten.Neigung = Zahl(2003);
            image::SetField(Daten.Sonnenschutz1, GetDlgItemText(2005));
            Daten.F_C1 = Zahl(2007);
            image::SetField(Daten.Sonnenschutz2, GetDlgItemText(2009));
            Daten.F_C = Zahl(2011);
            Daten.F_h = Zahl(2013);
            Daten.F_o = Zahl(2015);
            Daten.F_f = Zahl(2017);
        }
        if (SeiteGilt(SeiteErdreich)) {
            const int lage = Liste(3001) ? Liste(3001)->GetSelIndex() : 0;
            // The slab on ground keeps its finer code (0 to 2) when it stays a slab.
            if (lage > 0) Daten.Erdreichart = static_cast<int16_t>(lage + 2);
            else if (Daten.Erdreichart >= 3) Daten.Erdreichart = 0;
            Daten.Perimeter = Zahl(3003);
            Daten.Perimeterdaemmung = lage == 3 && Gesetzt(3004);
        }
        if (SeiteGilt(SeiteUnbeheizt)) {
            Daten.Unbeheiztart = static_cast<int16_t>(std::max(0, Gewaehlt(4001, 3)));
            if (Daten.Unbeheiztart == 2) {
                image::SetField(Daten.GlasvorbauVerglasungText, GetDlgItemText(4005));
                Daten.Glasvorbau_g = Zahl(4007);
                Daten.GlasvorbauRahmenanteil = Zahl(4009);
                Daten.AlphaBoden = Zahl(4011);
                Daten.AlphaWand = Zahl(4013);
            }
        }
        Daten.FensterUebernehmen = SeiteGilt(SeiteFenster) && Gesetzt(5001);
    }
};

} // namespace
} // namespace guidesteps

unsigned char StartWizard(THuellflaechenDaten* daten, char*, int flag, void* owner)
{
    if (!daten) return 0;
    // The wizard works on a copy, so a cancelled one leaves the caller's record whole.
    THuellflaechenDaten kopie = *daten;
    kopie.FensterUebernehmen = 0;
    guidesteps::THuellflaechenAssistent a(guidesteps::Besitzer(owner), kopie, flag == 1);
    if (a.Execute() != IDOK) return 0;
    *daten = kopie;
    return 1;
}
