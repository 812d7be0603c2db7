// The U-value corrections of a section: air gaps, mechanical fasteners in both forms, the
// inverted roof and a free correction, one page each.

#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace guidesteps {
namespace {

class TKorrekturAssistent : public TAssistent
{
public:
    TKorrekturAssistent(TWindow* parent, TKorrekturDaten& daten) : TAssistent(parent, IDD_KORREKTUREN, 5), Daten(daten)
    {
        Titel = {"Luftspalte", "Mechanische Befestigungen", "Befestigungen (Fassung 2003)", "Umkehrdach",
                 "Freie Korrektur"};
        Zahlfelder[1] = {{2004, 0, 1000, "Wert 1", ""},
                         {2006, 0, 1000, "Wert 2", ""},
                         {2011, 0, 500, "W\xE4rmeleitf\xE4higkeit der Befestigung", "W/(mK)"},
                         {2013, 0, 10000, "Anzahl der Befestigungen", "1/m\xB2"},
                         {2015, 0, 10000, "Querschnitt der Befestigung", "cm\xB2"},
                         {2017, 0, 10000, "Einbindel\xE4nge", "mm"}};
        Zahlfelder[2] = {{3002, 0, 100, "Koeffizient alpha", "1/m"},
                         {3004, 0, 10000, "Anzahl der Befestigungen", "1/m\xB2"},
                         {3006, 0, 500, "W\xE4rmeleitf\xE4higkeit der Befestigung", "W/(mK)"},
                         {3008, 0, 10000, "Querschnitt der Befestigung", "cm\xB2"}};
        Zahlfelder[3] = {{4002, 0, 1000, "Niederschlagsmenge", "mm/d"},
                         {4006, 0, 1, "Abflussfaktor f", ""},
                         {4008, 0, 1, "Faktor x",
                          "W\xB7"
                          "d/(m\xB2K\xB7mm)"},
                         {4010, 0, 1, "Produkt f\xB7x",
                          "W\xB7"
                          "d/(m\xB2K\xB7mm)"},
                         {4012, 0, 100,
                          "R der D\xE4mmung \xFC"
                          "ber der Abdichtung",
                          "m\xB2K/W"}};
        Zahlfelder[4] = {{5002, -10, 10, "\xC4nderung des U-Werts", "W/(m\xB2K)"}};
        new TEdit(this, 5004, sizeof daten.ZusatzKorrekturText);
    }

private:
    TKorrekturDaten& Daten;

    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }
    int Schichten() const { return std::clamp<int>(Daten.AnzahlSchichten, 0, TKorrekturDaten::MaxSchichten); }
    void SchichtenFuellen(int id, int gewaehlt)
    {
        TComboBox* c = Liste(id);
        if (!c) return;
        for (int i = 0; i < Schichten(); ++i) {
            const std::string t = std::to_string(i + 1) + "   " + Feldtext(Daten.Schichtnamen[i]);
            c->AddString(t.c_str());
        }
        if (Schichten() > 0) c->SetSelIndex(std::clamp(gewaehlt, 0, Schichten() - 1));
    }
    int Schicht(int id, int bisher) const
    {
        const TComboBox* c = Liste(id);
        return c && c->GetSelIndex() >= 0 ? c->GetSelIndex() : bisher;
    }

    void Anzeigen() override
    {
        Setzen(1000, Daten.LuftspaltKorrektur);
        if (TComboBox* c = Liste(1002)) {
            for (const char* s : {"Stufe 0: Delta U'' = 0,00 W/(m\xB2K)", "Stufe 1: Delta U'' = 0,01 W/(m\xB2K)",
                                  "Stufe 2: Delta U'' = 0,04 W/(m\xB2K)"})
                c->AddString(s);
            c->SetSelIndex(std::clamp<int>(Daten.LuftspaltStufe, 0, 2));
        }
        SchichtenFuellen(1004, Daten.LuftspaltSchicht);
        Setzen(2000, Daten.BefestigungKorrektur);
        Waehlen(2001, 2, Daten.BefestigungVerfahren == 1 ? 1 : 0);
        SetZahl(2004, Daten.BefestigungFaktor1);
        SetZahl(2006, Daten.BefestigungFaktor2);
        SchichtenFuellen(2008, Daten.BefestigungSchicht);
        Setzen(2009, Daten.BefestigungDurchgehend);
        SetZahl(2011, Daten.LambdaBefestigung);
        SetZahl(2013, Daten.AnzahlBefestigung);
        SetZahl(2015, Daten.QuerschnittBefestigung);
        SetZahl(2017, Daten.LaengeBefestigung);
        Setzen(3000, Daten.Befestigung2003Korrektur);
        SetZahl(3002, Daten.Alpha2003);
        SetZahl(3004, Daten.Anzahl2003);
        SetZahl(3006, Daten.Lambda2003);
        SetZahl(3008, Daten.Querschnitt2003);
        Setzen(4000, Daten.UmkehrdachKorrektur);
        SetZahl(4002, Daten.Niederschlag);
        Waehlen(4003, 2, Daten.FXDirekt ? 1 : 0);
        SetZahl(4006, Daten.Abflussfaktor);
        SetZahl(4008, Daten.FaktorX);
        SetZahl(4010, Daten.FaktorFX);
        SetZahl(4012, Daten.RUmkehrdachDaemmung);
        Setzen(5000, Daten.ZusatzKorrektur);
        SetZahl(5002, Daten.DeltaUZusatz);
        SetDlgItemText(5004, Feldtext(Daten.ZusatzKorrekturText).c_str());
    }

    // A correction's fields take input only while it is switched on; switched off they are
    // neither checked nor taken back.
    void Freigeben() override
    {
        const auto an = [this](std::initializer_list<int> ids, bool ein) {
            for (int id : ids)
                if (TWindow* w = ChildWithId(id)) w->EnableWindow(ein);
        };
        const bool luft = Gesetzt(1000), bef = Gesetzt(2000), produkt = Gewaehlt(2001, 2) == 0;
        an({1001, 1002, 1003, 1004}, luft);
        an({2001, 2002}, bef);
        an({2003, 2004, 2005, 2006}, bef && produkt);
        an({2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017}, bef && !produkt);
        an({3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008}, Gesetzt(3000));
        const bool umkehr = Gesetzt(4000), direkt = Gewaehlt(4003, 2) == 1;
        an({4001, 4002, 4003, 4004, 4011, 4012}, umkehr);
        an({4005, 4006, 4007, 4008}, umkehr && !direkt);
        an({4009, 4010}, umkehr && direkt);
        an({5001, 5002, 5003, 5004}, Gesetzt(5000));
    }
    bool SeitePruefen(int seite) override
    {
        if ((seite == 0 && Gesetzt(1000)) || (seite == 1 && Gesetzt(2000) && Gewaehlt(2001, 2) == 1)) {
            if (Schichten() == 0) {
                Melden("Der Abschnitt hat keine Schichten, denen die Korrektur gelten k\xF6nnte.");
                return false;
            }
        }
        return true;
    }

    void Uebernehmen() override
    {
        Daten.LuftspaltKorrektur = Gesetzt(1000);
        if (Daten.LuftspaltKorrektur) {
            if (const TComboBox* c = Liste(1002); c && c->GetSelIndex() >= 0)
                Daten.LuftspaltStufe = static_cast<int16_t>(c->GetSelIndex());
            Daten.LuftspaltSchicht = static_cast<int16_t>(Schicht(1004, Daten.LuftspaltSchicht));
        }
        Daten.BefestigungKorrektur = Gesetzt(2000);
        if (Daten.BefestigungKorrektur) {
            Daten.BefestigungVerfahren = Gewaehlt(2001, 2) == 1 ? 1 : 0;
            if (Daten.BefestigungVerfahren == 0) {
                Daten.BefestigungFaktor1 = Zahl(2004);
                Daten.BefestigungFaktor2 = Zahl(2006);
            } else {
                Daten.BefestigungSchicht = static_cast<int16_t>(Schicht(2008, Daten.BefestigungSchicht));
                Daten.BefestigungDurchgehend = Gesetzt(2009);
                Daten.LambdaBefestigung = Zahl(2011);
                Daten.AnzahlBefestigung = Zahl(2013);
                Daten.QuerschnittBefestigung = Zahl(2015);
                Daten.LaengeBefestigung = Zahl(2017);
            }
        }
        Daten.Befestigung2003Korrektur = Gesetzt(3000);
        if (Daten.Befestigung2003Korrektur) {
            Daten.Alpha2003 = Zahl(3002);
            Daten.Anzahl2003 = Zahl(3004);
            Daten.Lambda2003 = Zahl(3006);
            Daten.Querschnitt2003 = Zahl(3008);
        }
        Daten.UmkehrdachKorrektur = Gesetzt(4000);
        if (Daten.UmkehrdachKorrektur) {
            Daten.Niederschlag = Zahl(4002);
            Daten.FXDirekt = Gewaehlt(4003, 2) == 1;
            if (Daten.FXDirekt) {
                Daten.FaktorFX = Zahl(4010);
            } else {
                Daten.Abflussfaktor = Zahl(4006);
                Daten.FaktorX = Zahl(4008);
            }
            Daten.RUmkehrdachDaemmung = Zahl(4012);
        }
        Daten.ZusatzKorrektur = Gesetzt(5000);
        if (Daten.ZusatzKorrektur) {
            Daten.DeltaUZusatz = Zahl(5002);
            image::SetField(Daten.ZusatzKorrekturText, GetDlgItemText(5004));
        }
    }
};

} // namespace
} // namespace guidesteps

int StartKorrekturenU(TKorrekturDaten* daten, char*, void* owner)
{
    if (!daten) return 0;
    TKorrekturDaten kopie = *daten;
    guidesteps::TKorrekturAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return 0;
    *daten = kopie;
    return 1;
}
