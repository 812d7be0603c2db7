// The U-value corrections of a section: air gaps, mechanical fasteners in both forms, the
// inverted roof and a free correction, one page each.

#include "guidesteps/KorrekturIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace guidesteps {
namespace {

// Lets the user switch corrections on or off, one per page, and edit their values on a copy of the
// record. Each correction's check box governs three places that have to agree: Freigeben enables
// its fields, SeitePruefen asks for a layer where one is needed, and Uebernehmen reads its values
// only while the box is ticked. A correction that is switched off therefore keeps its former
// numbers in the record. StartKorrekturenU runs the wizard and writes the copy back once it is
// confirmed.
class TKorrekturAssistent : public TAssistent
{
public:
    TKorrekturAssistent(TWindow* parent, TKorrekturDaten& daten) : TAssistent(parent, IDD_KORREKTUREN, 5), Daten(daten)
    {
        Titel = {"Luftspalte", "Mechanische Befestigungen", "Befestigungen (Fassung 2003)", "Umkehrdach",
                 "Freie Korrektur"};
        // Page 0 has only a box and two lists, so number fields start at page 1. Each entry holds
        // the control, its lower and upper limit, the name used for it and the unit.
        Zahlfelder[1] = {{IDC_KO_FAKTOR1, 0, 1000, "Wert 1", ""},
                         {IDC_KO_FAKTOR2, 0, 1000, "Wert 2", ""},
                         {IDC_KO_LAMBDA_F, 0, 500, "W\xE4rmeleitf\xE4higkeit der Befestigung", "W/(mK)"},
                         {IDC_KO_N_F, 0, 10000, "Anzahl der Befestigungen", "1/m\xB2"},
                         {IDC_KO_A_F, 0, 10000, "Querschnitt der Befestigung", "cm\xB2"},
                         {IDC_KO_EINBINDELAENGE, 0, 10000, "Einbindel\xE4nge", "mm"}};
        Zahlfelder[2] = {{IDC_KO_ALPHA_2003, 0, 100, "Koeffizient alpha", "1/m"},
                         {IDC_KO_N_F_2003, 0, 10000, "Anzahl der Befestigungen", "1/m\xB2"},
                         {IDC_KO_LAMBDA_F_2003, 0, 500, "W\xE4rmeleitf\xE4higkeit der Befestigung", "W/(mK)"},
                         {IDC_KO_A_F_2003, 0, 10000, "Querschnitt der Befestigung", "cm\xB2"}};
        // Some literals are split after a hex escape because the escape swallows every hex digit
        // that follows: "\xB7" directly followed by "d" would be read as one longer, invalid
        // character code.
        Zahlfelder[3] = {{IDC_KO_NIEDERSCHLAG, 0, 1000, "Niederschlagsmenge", "mm/d"},
                         {IDC_KO_ABFLUSSFAKTOR, 0, 1, "Abflussfaktor f", ""},
                         {IDC_KO_FAKTOR_X, 0, 1, "Faktor x",
                          "W\xB7"
                          "d/(m\xB2K\xB7mm)"},
                         {IDC_KO_FAKTOR_FX, 0, 1, "Produkt f\xB7x",
                          "W\xB7"
                          "d/(m\xB2K\xB7mm)"},
                         {IDC_KO_R_DAEMMUNG, 0, 100,
                          "R der D\xE4mmung \xFC"
                          "ber der Abdichtung",
                          "m\xB2K/W"}};
        // The one field of this wizard that accepts negative numbers, so a free correction can
        // also lower the U-value.
        Zahlfelder[4] = {{IDC_KO_DELTA_U, -10, 10, "\xC4nderung des U-Werts", "W/(m\xB2K)"}};
        new TEdit(this, IDC_KO_BEGRUENDUNG, sizeof daten.ZusatzKorrekturText);
    }

private:
    // Refers to the copy in StartKorrekturenU and holds the old values until Uebernehmen runs; the
    // methods that react to the user ask the controls instead.
    TKorrekturDaten& Daten;

    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }
    // The count comes from the record and is forced into 0 to MaxSchichten, so a negative or
    // oversized one cannot lead the loops past the stored names.
    int Schichten() const { return std::clamp<int>(Daten.AnzahlSchichten, 0, TKorrekturDaten::MaxSchichten); }
    // Rows are added in layer order, so the row index is the layer index, although the text counts
    // from 1: layer 0 reads "1   " and its name.
    void SchichtenFuellen(int id, int gewaehlt)
    {
        TComboBox* c = Liste(id);
        if (!c) return;
        for (int i = 0; i < Schichten(); ++i) {
            const std::string t = std::to_string(i + 1) + "   " + Feldtext(Daten.Schichtnamen[i]);
            c->AddString(t.c_str());
        }
        // Without layers the upper bound would be -1, below the lower one, which std::clamp does
        // not allow; hence the guard. With four layers a stored index of 7 selects row 3, and that
        // row is stored if the correction is on when the wizard is confirmed.
        if (Schichten() > 0) c->SetSelIndex(std::clamp(gewaehlt, 0, Schichten() - 1));
    }
    // Gives the selected row, or the value passed in when the list is missing or has no selection,
    // so an empty list does not turn a stored index into -1.
    int Schicht(int id, int bisher) const
    {
        const TComboBox* c = Liste(id);
        return c && c->GetSelIndex() >= 0 ? c->GetSelIndex() : bisher;
    }

    void Anzeigen() override
    {
        Setzen(IDC_KO_LUFTSPALT, Daten.LuftspaltKorrektur);
        if (TComboBox* c = Liste(IDC_KO_LUFTSPALT_STUFE)) {
            for (const char* s : {"Stufe 0: Delta U'' = 0,00 W/(m\xB2K)", "Stufe 1: Delta U'' = 0,01 W/(m\xB2K)",
                                  "Stufe 2: Delta U'' = 0,04 W/(m\xB2K)"})
                c->AddString(s);
            // The row is the level itself; a stored level outside the list is pulled to the
            // nearest one, so 5 shows as level 2.
            c->SetSelIndex(std::clamp<int>(Daten.LuftspaltStufe, 0, 2));
        }
        SchichtenFuellen(IDC_KO_LUFTSPALT_SCHICHT, Daten.LuftspaltSchicht);
        Setzen(IDC_KO_BEFESTIGUNG, Daten.BefestigungKorrektur);
        // Any stored procedure other than 1 counts as the first button, the same reading as in
        // Uebernehmen.
        Waehlen(IDC_KO_BEFESTIGUNG_VERFAHREN, 2, Daten.BefestigungVerfahren == 1 ? 1 : 0);
        SetZahl(IDC_KO_FAKTOR1, Daten.BefestigungFaktor1);
        SetZahl(IDC_KO_FAKTOR2, Daten.BefestigungFaktor2);
        SchichtenFuellen(IDC_KO_BEFESTIGUNG_SCHICHT, Daten.BefestigungSchicht);
        Setzen(IDC_KO_DURCHGEHEND, Daten.BefestigungDurchgehend);
        SetZahl(IDC_KO_LAMBDA_F, Daten.LambdaBefestigung);
        SetZahl(IDC_KO_N_F, Daten.AnzahlBefestigung);
        SetZahl(IDC_KO_A_F, Daten.QuerschnittBefestigung);
        SetZahl(IDC_KO_EINBINDELAENGE, Daten.LaengeBefestigung);
        Setzen(IDC_KO_BEFESTIGUNG_2003, Daten.Befestigung2003Korrektur);
        SetZahl(IDC_KO_ALPHA_2003, Daten.Alpha2003);
        SetZahl(IDC_KO_N_F_2003, Daten.Anzahl2003);
        SetZahl(IDC_KO_LAMBDA_F_2003, Daten.Lambda2003);
        SetZahl(IDC_KO_A_F_2003, Daten.Querschnitt2003);
        Setzen(IDC_KO_UMKEHRDACH, Daten.UmkehrdachKorrektur);
        SetZahl(IDC_KO_NIEDERSCHLAG, Daten.Niederschlag);
        Waehlen(IDC_KO_FX_EINGABE, 2, Daten.FXDirekt ? 1 : 0);
        SetZahl(IDC_KO_ABFLUSSFAKTOR, Daten.Abflussfaktor);
        SetZahl(IDC_KO_FAKTOR_X, Daten.FaktorX);
        SetZahl(IDC_KO_FAKTOR_FX, Daten.FaktorFX);
        SetZahl(IDC_KO_R_DAEMMUNG, Daten.RUmkehrdachDaemmung);
        Setzen(IDC_KO_ZUSATZ, Daten.ZusatzKorrektur);
        SetZahl(IDC_KO_DELTA_U, Daten.DeltaUZusatz);
        SetDlgItemText(IDC_KO_BEGRUENDUNG, Feldtext(Daten.ZusatzKorrekturText).c_str());
    }

    // A correction's fields take input only while it is switched on; switched off they are
    // neither checked nor taken back.
    void Freigeben() override
    {
        // Enables or disables a group of controls together and skips ids for which the page has no
        // control.
        const auto an = [this](std::initializer_list<int> ids, bool ein) {
            for (int id : ids)
                if (TWindow* w = ChildWithId(id)) w->EnableWindow(ein);
        };
        // Read from the controls, not from Daten, because the record still holds the state from
        // before the user's clicks.
        const bool luft = Gesetzt(IDC_KO_LUFTSPALT), bef = Gesetzt(IDC_KO_BEFESTIGUNG),
                   produkt = Gewaehlt(IDC_KO_BEFESTIGUNG_VERFAHREN, 2) == 0;
        an({IDC_KO_T_LUFTSPALT_STUFE, IDC_KO_LUFTSPALT_STUFE, IDC_KO_T_LUFTSPALT_SCHICHT, IDC_KO_LUFTSPALT_SCHICHT},
           luft);
        an({IDC_KO_BEFESTIGUNG_VERFAHREN, IDC_KO_BEFESTIGUNG_VERFAHREN + 1}, bef);
        // The two input forms exclude each other: with the box ticked, the first button frees the
        // two factors and the second frees the layer and the fastener's data. With the box
        // cleared, both groups are grey.
        an({IDC_KO_T_FAKTOR1, IDC_KO_FAKTOR1, IDC_KO_T_FAKTOR2, IDC_KO_FAKTOR2}, bef && produkt);
        an({IDC_KO_T_BEFESTIGUNG_SCHICHT, IDC_KO_BEFESTIGUNG_SCHICHT, IDC_KO_DURCHGEHEND, IDC_KO_T_LAMBDA_F,
            IDC_KO_LAMBDA_F, IDC_KO_T_N_F, IDC_KO_N_F, IDC_KO_T_A_F, IDC_KO_A_F, IDC_KO_T_EINBINDELAENGE,
            IDC_KO_EINBINDELAENGE},
           bef && !produkt);
        an({IDC_KO_T_ALPHA_2003, IDC_KO_ALPHA_2003, IDC_KO_T_N_F_2003, IDC_KO_N_F_2003, IDC_KO_T_LAMBDA_F_2003,
            IDC_KO_LAMBDA_F_2003, IDC_KO_T_A_F_2003, IDC_KO_A_F_2003},
           Gesetzt(IDC_KO_BEFESTIGUNG_2003));
        const bool umkehr = Gesetzt(IDC_KO_UMKEHRDACH), direkt = Gewaehlt(IDC_KO_FX_EINGABE, 2) == 1;
        // Precipitation, the choice of input and the insulation's resistance are needed in either
        // form, so they depend on the box alone; f and x, or their product, depend on the choice
        // as well.
        an({IDC_KO_T_NIEDERSCHLAG, IDC_KO_NIEDERSCHLAG, IDC_KO_FX_EINGABE, IDC_KO_FX_EINGABE + 1, IDC_KO_T_R_DAEMMUNG,
            IDC_KO_R_DAEMMUNG},
           umkehr);
        an({IDC_KO_T_ABFLUSSFAKTOR, IDC_KO_ABFLUSSFAKTOR, IDC_KO_T_FAKTOR_X, IDC_KO_FAKTOR_X}, umkehr && !direkt);
        an({IDC_KO_T_FAKTOR_FX, IDC_KO_FAKTOR_FX}, umkehr && direkt);
        an({IDC_KO_T_DELTA_U, IDC_KO_DELTA_U, IDC_KO_T_BEGRUENDUNG, IDC_KO_BEGRUENDUNG}, Gesetzt(IDC_KO_ZUSATZ));
    }
    // Only the air gap and the second fastener procedure refer to a layer. The procedure with two
    // factors passes for a section without layers, as do the remaining pages.
    bool SeitePruefen(int seite) override
    {
        if ((seite == 0 && Gesetzt(IDC_KO_LUFTSPALT)) ||
            (seite == 1 && Gesetzt(IDC_KO_BEFESTIGUNG) && Gewaehlt(IDC_KO_BEFESTIGUNG_VERFAHREN, 2) == 1)) {
            if (Schichten() == 0) {
                Melden("Der Abschnitt hat keine Schichten, denen die Korrektur gelten k\xF6nnte.");
                return false;
            }
        }
        return true;
    }

    void Uebernehmen() override
    {
        // The switch is always stored, the values beneath it only while it is on; the other blocks
        // below follow the same pattern.
        Daten.LuftspaltKorrektur = Gesetzt(IDC_KO_LUFTSPALT);
        if (Daten.LuftspaltKorrektur) {
            // Without a selection the list returns a negative index, which must not reach the
            // record as a level.
            if (const TComboBox* c = Liste(IDC_KO_LUFTSPALT_STUFE); c && c->GetSelIndex() >= 0)
                Daten.LuftspaltStufe = static_cast<int16_t>(c->GetSelIndex());
            Daten.LuftspaltSchicht = static_cast<int16_t>(Schicht(IDC_KO_LUFTSPALT_SCHICHT, Daten.LuftspaltSchicht));
        }
        Daten.BefestigungKorrektur = Gesetzt(IDC_KO_BEFESTIGUNG);
        if (Daten.BefestigungKorrektur) {
            // Stored before the branch below, which reads it to decide which group to take. The
            // group not chosen keeps its old values.
            Daten.BefestigungVerfahren = Gewaehlt(IDC_KO_BEFESTIGUNG_VERFAHREN, 2) == 1 ? 1 : 0;
            if (Daten.BefestigungVerfahren == 0) {
                Daten.BefestigungFaktor1 = Zahl(IDC_KO_FAKTOR1);
                Daten.BefestigungFaktor2 = Zahl(IDC_KO_FAKTOR2);
            } else {
                Daten.BefestigungSchicht =
                    static_cast<int16_t>(Schicht(IDC_KO_BEFESTIGUNG_SCHICHT, Daten.BefestigungSchicht));
                Daten.BefestigungDurchgehend = Gesetzt(IDC_KO_DURCHGEHEND);
                Daten.LambdaBefestigung = Zahl(IDC_KO_LAMBDA_F);
                Daten.AnzahlBefestigung = Zahl(IDC_KO_N_F);
                Daten.QuerschnittBefestigung = Zahl(IDC_KO_A_F);
                Daten.LaengeBefestigung = Zahl(IDC_KO_EINBINDELAENGE);
            }
        }
        Daten.Befestigung2003Korrektur = Gesetzt(IDC_KO_BEFESTIGUNG_2003);
        if (Daten.Befestigung2003Korrektur) {
            Daten.Alpha2003 = Zahl(IDC_KO_ALPHA_2003);
            Daten.Anzahl2003 = Zahl(IDC_KO_N_F_2003);
            Daten.Lambda2003 = Zahl(IDC_KO_LAMBDA_F_2003);
            Daten.Querschnitt2003 = Zahl(IDC_KO_A_F_2003);
        }
        Daten.UmkehrdachKorrektur = Gesetzt(IDC_KO_UMKEHRDACH);
        if (Daten.UmkehrdachKorrektur) {
            Daten.Niederschlag = Zahl(IDC_KO_NIEDERSCHLAG);
            // Decides which fields are read next. The product is not worked out from f and x here,
            // so after a change of form the other form's numbers in the record are still the
            // earlier ones, and FXDirekt tells which to use.
            Daten.FXDirekt = Gewaehlt(IDC_KO_FX_EINGABE, 2) == 1;
            if (Daten.FXDirekt) {
                Daten.FaktorFX = Zahl(IDC_KO_FAKTOR_FX);
            } else {
                Daten.Abflussfaktor = Zahl(IDC_KO_ABFLUSSFAKTOR);
                Daten.FaktorX = Zahl(IDC_KO_FAKTOR_X);
            }
            // Outside the branch because both forms of input need the resistance.
            Daten.RUmkehrdachDaemmung = Zahl(IDC_KO_R_DAEMMUNG);
        }
        Daten.ZusatzKorrektur = Gesetzt(IDC_KO_ZUSATZ);
        if (Daten.ZusatzKorrektur) {
            Daten.DeltaUZusatz = Zahl(IDC_KO_DELTA_U);
            // The reason is stored together with the value it explains, so both stay as they were
            // while the free correction is off.
            image::SetField(Daten.ZusatzKorrekturText, GetDlgItemText(IDC_KO_BEGRUENDUNG));
        }
    }
};

} // namespace
} // namespace guidesteps

// Returns 1 only when the wizard was confirmed and the record replaced, and 0 for a null record or
// any other ending.
int StartKorrekturenU(TKorrekturDaten* daten, char*, void* owner)
{
    if (!daten) return 0;
    // Declared before the wizard, which keeps a reference to it, so the copy is destroyed after
    // the wizard.
    TKorrekturDaten kopie = *daten;
    guidesteps::TKorrekturAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return 0;
    *daten = kopie;
    return 1;
}
