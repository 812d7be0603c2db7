// The facade wizard: kind and name, orientation and sun protection, the ground or the
// unheated space behind it, and whether its windows take the new settings.

#include "guidesteps/HuellflaechenIds.h"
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

// Page indices, used for the number fields and in SeiteGilt and SeitePruefen. Their order must
// match Titel, the page count of 5 and the id ranges of the template, where page 2 holds the ids
// from 3000.
enum { SeiteArt, SeiteOrientierung, SeiteErdreich, SeiteUnbeheizt, SeiteFenster };

// The kind chosen on the first page steers the rest: SeiteGilt derives the pages from it,
// Freigeben the open fields, and Uebernehmen the parts of the record that are written. All three
// read the controls and not the record, so they follow a click at once.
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
        // The number fields are entered by page index, so a field moved to another page in the
        // template must move here too. The window page has none.
        Zahlfelder[SeiteArt] = {{IDC_HF_U_VORHANGFASSADE, 0, 10, "U-Wert der Vorhangfassade", "W/(m\xB2K)"}};
        Zahlfelder[SeiteOrientierung] = {
            {IDC_HF_NEIGUNG, 0, 180, "Neigung", "\xB0"},       {IDC_HF_F_C1, 0, 1, "Abminderungsfaktor F_C", ""},
            {IDC_HF_F_C, 0, 1, "F_C der Fenster", ""},         {IDC_HF_F_H, 0, 1, "Verschattungsfaktor F_h", ""},
            {IDC_HF_F_O, 0, 1, "Verschattungsfaktor F_o", ""}, {IDC_HF_F_F, 0, 1, "Verschattungsfaktor F_f", ""}};
        Zahlfelder[SeiteErdreich] = {{IDC_HF_PERIMETER, 0, 100000, "Exponierter Umfang P", "m"}};
        Zahlfelder[SeiteUnbeheizt] = {{IDC_HF_GLASVORBAU_G, 0, 1, "Gesamtenergiedurchlassgrad g", ""},
                                      {IDC_HF_RAHMENANTEIL, 0, 100, "Rahmenanteil", "%"},
                                      {IDC_HF_ALPHA_BODEN, 0, 1, "Absorptionsgrad des Bodens", ""},
                                      {IDC_HF_ALPHA_WAND, 0, 1, "Absorptionsgrad der Wand", ""}};
        // Each edit takes the size of its record field as text limit, so a field resized in the
        // record carries its limit along.
        new TEdit(this, IDC_HF_BEZEICHNUNG, sizeof daten.Name);
        new TEdit(this, IDC_HF_SONNENSCHUTZ1, sizeof daten.Sonnenschutz1);
        new TEdit(this, IDC_HF_SONNENSCHUTZ2, sizeof daten.Sonnenschutz2);
        new TEdit(this, IDC_HF_GLASVORBAU_VERGLASUNG, sizeof daten.GlasvorbauVerglasungText);
    }

private:
    THuellflaechenDaten& Daten;
    // Set when StartWizard gets flag 1; without it the two replacement switches stay closed and
    // their values unchanged.
    bool Bestand;

    // With no button checked the kind counts as 0, so the callers can rely on a value from 0 to 3.
    int Art() const
    {
        const int a = Gewaehlt(IDC_HF_ART, 4);
        return a < 0 ? 0 : a;
    }
    // Null if the control is absent or is no combo box; callers test for it before use.
    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }

    void Anzeigen() override
    {
        SetDlgItemText(IDC_HF_BEZEICHNUNG, Feldtext(Daten.Name).c_str());
        Waehlen(IDC_HF_ART, 4, Daten.Fassadentyp >= 0 && Daten.Fassadentyp <= 3 ? Daten.Fassadentyp : 0);
        Setzen(IDC_HF_FASSADE, Daten.IstFassade);
        Setzen(IDC_HF_VORHANGFASSADE, Daten.Vorhangfassade);
        SetZahl(IDC_HF_U_VORHANGFASSADE, Daten.U_Vorhangfassade);
        Setzen(IDC_HF_VORHANGFASSADE_ERSETZT, Daten.VorhangfassadeErsetzt);
        Setzen(IDC_HF_FUELLUNG_ERSETZT, Daten.FuellungErsetzt);
        if (TComboBox* c = Liste(IDC_HF_ORIENTIERUNG)) {
            for (const char* o : Orientierungen) c->AddString(o);
            // The list position is the orientation code. A code outside 0 to 9 selects entry 0,
            // which OK then stores if the page applies.
            c->SetSelIndex(Daten.Orientierung >= 0 && Daten.Orientierung <= 9 ? Daten.Orientierung : 0);
        }
        SetZahl(IDC_HF_NEIGUNG, Daten.Neigung);
        SetDlgItemText(IDC_HF_SONNENSCHUTZ1, Feldtext(Daten.Sonnenschutz1).c_str());
        SetZahl(IDC_HF_F_C1, Daten.F_C1);
        SetDlgItemText(IDC_HF_SONNENSCHUTZ2, Feldtext(Daten.Sonnenschutz2).c_str());
        SetZahl(IDC_HF_F_C, Daten.F_C);
        SetZahl(IDC_HF_F_H, Daten.F_h);
        SetZahl(IDC_HF_F_O, Daten.F_o);
        SetZahl(IDC_HF_F_F, Daten.F_f);
        if (TComboBox* c = Liste(IDC_HF_ERDREICHLAGE)) {
            for (const char* l : Erdreichlagen) c->AddString(l);
            // Codes 0 to 2 are all slabs on ground and share entry 0; from 3 on the entry is code
            // - 2, so 3 gives 1 and 6 gives 4. Higher codes are held at the last entry.
            c->SetSelIndex(Daten.Erdreichart < 3 ? 0 : std::min<int>(Daten.Erdreichart - 2, 4));
        }
        SetZahl(IDC_HF_PERIMETER, Daten.Perimeter);
        Setzen(IDC_HF_PERIMETERDAEMMUNG, Daten.Perimeterdaemmung);
        Waehlen(IDC_HF_UNBEHEIZTART, 3, Daten.Unbeheiztart >= 0 && Daten.Unbeheiztart <= 2 ? Daten.Unbeheiztart : 0);
        SetDlgItemText(IDC_HF_GLASVORBAU_VERGLASUNG, Feldtext(Daten.GlasvorbauVerglasungText).c_str());
        SetZahl(IDC_HF_GLASVORBAU_G, Daten.Glasvorbau_g);
        SetZahl(IDC_HF_RAHMENANTEIL, Daten.GlasvorbauRahmenanteil);
        SetZahl(IDC_HF_ALPHA_BODEN, Daten.AlphaBoden);
        SetZahl(IDC_HF_ALPHA_WAND, Daten.AlphaWand);
        // Starts unticked on every run instead of showing a stored value, as it asks for a single
        // action.
        Setzen(IDC_HF_FENSTER_UEBERNEHMEN, false);
    }

    // What a page offers depends on the kind and the switches chosen so far.
    void Freigeben() override
    {
        // Controls are looked up and used directly here, so every id named in this method except
        // the ground list must exist in the template. Captions are switched together with their
        // fields.
        const bool vorhang = Gesetzt(IDC_HF_VORHANGFASSADE);
        for (int id : {IDC_HF_T_U_VORHANGFASSADE, IDC_HF_U_VORHANGFASSADE}) ChildWithId(id)->EnableWindow(vorhang);
        for (int id : {IDC_HF_VORHANGFASSADE_ERSETZT, IDC_HF_FUELLUNG_ERSETZT})
            ChildWithId(id)->EnableWindow(vorhang && Bestand);
        // The facade switch counts only for kind 0; Uebernehmen applies the same condition.
        ChildWithId(IDC_HF_FASSADE)->EnableWindow(Art() == 0);
        // Index 2 is the glazed annex, the one unheated space that needs glazing, frame and
        // absorption figures.
        const bool glasvorbau = Gewaehlt(IDC_HF_UNBEHEIZTART, 3) == 2;
        for (int id : {IDC_HF_T_GLASVORBAU_VERGLASUNG, IDC_HF_GLASVORBAU_VERGLASUNG, IDC_HF_T_GLASVORBAU_G,
                       IDC_HF_GLASVORBAU_G, IDC_HF_T_RAHMENANTEIL, IDC_HF_RAHMENANTEIL, IDC_HF_T_ALPHA_BODEN,
                       IDC_HF_ALPHA_BODEN, IDC_HF_T_ALPHA_WAND, IDC_HF_ALPHA_WAND})
            ChildWithId(id)->EnableWindow(glasvorbau);
        // Entry 3 is the unheated cellar; only there can the perimeter insulation be ticked.
        ChildWithId(IDC_HF_PERIMETERDAEMMUNG)
            ->EnableWindow(Liste(IDC_HF_ERDREICHLAGE) && Liste(IDC_HF_ERDREICHLAGE)->GetSelIndex() == 3);
    }

    // Kind 0 passes through the pages for kind, orientation and windows; kind 1 through kind and
    // ground; kind 2 through kind, orientation and unheated space; kind 3 has the first page
    // alone. The first page applies to every kind, so the wizard is never without a page.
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
        // An empty name and one of blanks alone are both refused, since neither holds a character
        // other than a blank.
        if (seite == SeiteArt && GetDlgItemText(IDC_HF_BEZEICHNUNG).find_first_not_of(' ') == std::string::npos) {
            Melden("Geben Sie eine Bezeichnung der H\xFCllfl\xE4"
                   "che ein!");
            // Set after the message, so the user returns to the field that needs input.
            ChildWithId(IDC_HF_BEZEICHNUNG)->SetFocus();
            return false;
        }
        return true;
    }

    void Uebernehmen() override
    {
        // Pages that do not apply keep the record's values.
        image::SetField(Daten.Name, GetDlgItemText(IDC_HF_BEZEICHNUNG));
        const int art = Art();
        Daten.Fassadentyp = static_cast<int16_t>(art);
        // The switch may still be ticked from before the kind was changed, so the kind is tested
        // as well.
        Daten.IstFassade = art == 0 && Gesetzt(IDC_HF_FASSADE);
        Daten.Vorhangfassade = Gesetzt(IDC_HF_VORHANGFASSADE);
        // With the curtain wall off, its U-value and replacement flags stay as they were, ready if
        // it is switched on again later.
        if (Daten.Vorhangfassade) {
            Daten.U_Vorhangfassade = Zahl(IDC_HF_U_VORHANGFASSADE);
            if (Bestand) {
                Daten.VorhangfassadeErsetzt = Gesetzt(IDC_HF_VORHANGFASSADE_ERSETZT);
                Daten.FuellungErsetzt = Gesetzt(IDC_HF_FUELLUNG_ERSETZT);
            }
        }
        // SeiteGilt reads the same kind as above, so a page is written exactly when the user could
        // reach it.
        if (SeiteGilt(SeiteOrientierung)) {
            if (TComboBox* c = Liste(IDC_HF_ORIENTIERUNG); c && c->GetSelIndex() >= 0)
                Daten.Orientierung = static_cast<int16_t>(c->GetSelIndex());
            Daten.Neigung = Zahl(IDC_HF_NEIGUNG);
            image::SetField(Daten.Sonnenschutz1, GetDlgItemText(IDC_HF_SONNENSCHUTZ1));
            Daten.F_C1 = Zahl(IDC_HF_F_C1);
            image::SetField(Daten.Sonnenschutz2, GetDlgItemText(IDC_HF_SONNENSCHUTZ2));
            Daten.F_C = Zahl(IDC_HF_F_C);
            Daten.F_h = Zahl(IDC_HF_F_H);
            Daten.F_o = Zahl(IDC_HF_F_O);
            Daten.F_f = Zahl(IDC_HF_F_F);
        }
        if (SeiteGilt(SeiteErdreich)) {
            // Reverses the mapping in Anzeigen: entry 3 is stored as code 5. With entry 0 an old
            // code 1 stays 1, while an old 5 becomes 0.
            const int lage = Liste(IDC_HF_ERDREICHLAGE) ? Liste(IDC_HF_ERDREICHLAGE)->GetSelIndex() : 0;
            // The slab on ground keeps its finer code (0 to 2) when it stays a slab.
            if (lage > 0) Daten.Erdreichart = static_cast<int16_t>(lage + 2);
            else if (Daten.Erdreichart >= 3) Daten.Erdreichart = 0;
            Daten.Perimeter = Zahl(IDC_HF_PERIMETER);
            // A tick left from another ground situation is dropped here, as disabling a box does
            // not clear it.
            Daten.Perimeterdaemmung = lage == 3 && Gesetzt(IDC_HF_PERIMETERDAEMMUNG);
        }
        if (SeiteGilt(SeiteUnbeheizt)) {
            // No checked button gives -1, which is stored as 0.
            Daten.Unbeheiztart = static_cast<int16_t>(std::max(0, Gewaehlt(IDC_HF_UNBEHEIZTART, 3)));
            // Tests the kind just stored; for the other two the annex figures keep their old
            // values.
            if (Daten.Unbeheiztart == 2) {
                image::SetField(Daten.GlasvorbauVerglasungText, GetDlgItemText(IDC_HF_GLASVORBAU_VERGLASUNG));
                Daten.Glasvorbau_g = Zahl(IDC_HF_GLASVORBAU_G);
                Daten.GlasvorbauRahmenanteil = Zahl(IDC_HF_RAHMENANTEIL);
                Daten.AlphaBoden = Zahl(IDC_HF_ALPHA_BODEN);
                Daten.AlphaWand = Zahl(IDC_HF_ALPHA_WAND);
            }
        }
        // Written for every kind, so a tick made before changing away from kind 0 ends as false.
        Daten.FensterUebernehmen = SeiteGilt(SeiteFenster) && Gesetzt(IDC_HF_FENSTER_UEBERNEHMEN);
    }
};

} // namespace
} // namespace guidesteps

// Returns 1 when the record was taken over, and 0 for a null record or an ending other than IDOK.
// Only flag 1 opens the replacement switches; any other value leaves them closed.
unsigned char StartWizard(THuellflaechenDaten* daten, char*, int flag, void* owner)
{
    if (!daten) return 0;
    // The wizard works on a copy, so a cancelled one leaves the caller's record whole.
    THuellflaechenDaten kopie = *daten;
    // Clears a request left from an earlier run, in the copy only: after a cancel the caller's
    // record still holds its old value.
    kopie.FensterUebernehmen = 0;
    guidesteps::THuellflaechenAssistent a(guidesteps::Besitzer(owner), kopie, flag == 1);
    if (a.Execute() != IDOK) return 0;
    *daten = kopie;
    return 1;
}
