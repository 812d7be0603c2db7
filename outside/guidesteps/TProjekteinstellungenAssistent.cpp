// The project settings wizard over the settings record of the variant: the building and
// its measure, the regulation, the new-building level and the simplified heating-period
// procedure where the variant may take it, the moisture-proof climate and
// the climate data sets, the thermal bridges, ventilation, the plant procedure with the
// heating's carrier, and electricity. The plant areas and the fields no page shows travel
// in the record unchanged; a changed climate is reported in the record's flag.

#include "guidesteps/ProjekteinstellungenIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "guidesteps/Anlagenverfahren.h"
#include "guidesteps/TProjekteinstellungenDaten.h"
#include "owl/Controls.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace guidesteps {
namespace {

enum TSeite { Gebaeude, Verordnung, Klima, Waermebruecken, Lueftung, Anlagen, Strom, AnzahlSeiten };

// The edition codes in the order of their buttons.
constexpr int16_t AusgabeDerTaste[3] = {2, 0, 1};

// An entry of a list of codes: the code, then its name; several carriers share a name.
std::string Codeeintrag(int code, const std::string& name)
{
    return name.empty() ? std::to_string(code) : std::to_string(code) + " " + name;
}

template <size_t N> void TextSetzen(char (&feld)[N], const std::string& text)
{
    const size_t n = std::min(N - 1, text.size());
    std::memcpy(feld, text.data(), n);
    std::memset(feld + n, 0, N - n);
}

class TProjekteinstellungenAssistent : public TAssistent
{
public:
    TProjekteinstellungenAssistent(TWindow* parent, TProjekteinstellungenDaten& daten, double a_N, bool waermebruecken)
        : TAssistent(parent, IDD_PROJEKTEINSTELLUNGEN, AnzahlSeiten), Daten(daten), A_N(a_N), WBSeite(waermebruecken)
    {
        Titel = {"Geb\xE4ude",
                 "Verordnung",
                 "Klima",
                 "W\xE4rmebr\xFC"
                 "cken",
                 "L\xFC"
                 "ftung",
                 "Anlagentechnik",
                 "Strom"};
        Zahlfelder[Verordnung] = {{IDC_PJ_PROZENT_QP, 0, 100, "Eigene Absenkung Q_P''", "%"},
                                  {IDC_PJ_PROZENT_HT, 0, 100, "Eigene Absenkung H_T'", "%"}};
        Zahlfelder[Klima] = {{IDC_PJ_THETA_I, -50, 50, "Innentemperatur Tauperiode",
                              "\xB0"
                              "C"},
                             {IDC_PJ_PHI_I, 0, 100, "Relative Luftfeuchte innen", "%"},
                             {IDC_PJ_THETA_E, -50, 50,
                              "Au\xDF"
                              "entemperatur Tauperiode",
                              "\xB0"
                              "C"},
                             {IDC_PJ_PHI_E, 0, 100,
                              "Relative Luftfeuchte au\xDF"
                              "en",
                              "%"},
                             {IDC_PJ_STRAHLUNG, 0, 99, "Strahlungsdaten", ""},
                             {IDC_PJ_TEMPERATURDATEN, 0, 99, "Temperaturdaten", ""}};
        Zahlfelder[Waermebruecken] = {{IDC_PJ_H_WB1, 0, 1e6,
                                       "W\xE4rmebr\xFC"
                                       "ckenzuschlag H_WB",
                                       "W/K"},
                                      {IDC_PJ_H_WB2, 0, 1e6,
                                       "W\xE4rmebr\xFC"
                                       "ckenzuschlag H_WB (2)",
                                       "W/K"}};
        Zahlfelder[Anlagen] = {{IDC_PJ_ANTEIL_LA, 0, 100,
                                "Anteil der L\xFC"
                                "ftungsanlage",
                                "%"},
                               {IDC_PJ_F_P_HEIZUNG, 0, 10, "Prim\xE4renergiefaktor der Heizung", ""}};
        Zahlfelder[Strom] = {{IDC_PJ_F_P_STROM, 0, 10, "Prim\xE4renergiefaktor Strom", ""}};
    }

    void SetupWindow() override
    {
        TAssistent::SetupWindow();
        if (WBSeite) SeiteZeigen(Waermebruecken);
    }

private:
    TProjekteinstellungenDaten& Daten;
    double A_N; // [m2]
    bool WBSeite;

    void Anzeigen() override
    {
        // Building.
        Waehlen(IDC_PJ_NEUBAU, 2, Daten.Bestandsgebaeude == 1 ? 1 : 0);
        Waehlen(IDC_PJ_BESTANDSART, 4, Daten.BestandMassnahme);
        Waehlen(IDC_PJ_NUTZUNG, 3, Daten.Nutzung);
        SetDlgItemText(IDC_PJ_NUTZUNGTEXT, Feldtext(Daten.NutzungText).c_str());
        Waehlen(IDC_PJ_TEMPERATUR, 3, Daten.Gebaeudetyp);
        SetDlgItemText(IDC_PJ_FREITEXT, Feldtext(Daten.Freitext).c_str());
        // Regulation.
        for (int i = 0; i < 3; ++i) Setzen(IDC_PJ_AUSGABE + i, AusgabeDerTaste[i] == Daten.EnEVAusgabe);
        Waehlen(IDC_PJ_STUFE, 7, Daten.Neubaustufe);
        Zeigen(IDC_PJ_PROZENT_QP, Daten.Prozent_QP, 2);
        Zeigen(IDC_PJ_PROZENT_HT, Daten.Prozent_HT, 2);
        Setzen(IDC_PJ_VEREINFACHT, Daten.VereinfachtesVerfahrenGewuenscht != 0);
        if (!Daten.VereinfachtesVerfahrenMoeglich)
            SetDlgItemText(IDC_PJ_VEREINFACHT, "Vereinfachtes Heizperiodenverfahren (f\xFCr diese Variante nicht zul\xE4ssig)");
        // Climate: the moisture-proof climate (thaw period) and the data sets.
        SetDlgItemText(IDC_PJ_KLIMANAME, Feldtext(Daten.KlimaName).c_str());
        Zeigen(IDC_PJ_THETA_I, Daten.KlimaWerte[0], 2);
        Zeigen(IDC_PJ_PHI_I, Daten.KlimaWerte[7] * 100, 2);
        Zeigen(IDC_PJ_THETA_E, Daten.KlimaWerte[2], 2);
        Zeigen(IDC_PJ_PHI_E, Daten.KlimaWerte[9] * 100, 2);
        Zeigen(IDC_PJ_STRAHLUNG, Daten.Standort[0], 0);
        Zeigen(IDC_PJ_TEMPERATURDATEN, Daten.Standort[1], 0);
        // Thermal bridges.
        Waehlen(IDC_PJ_WB, 5, Daten.WBVerfahren);
        Zeigen(IDC_PJ_H_WB1, Daten.H_WB_Detail1, 2);
        Zeigen(IDC_PJ_H_WB2, Daten.H_WB_Detail2, 2);
        Setzen(IDC_PJ_WB_NACHGEWIESEN, Daten.WaermebrueckenNachgewiesen);
        // Ventilation.
        Setzen(IDC_PJ_DICHTHEIT, Daten.Dichtheitsnachweis);
        Setzen(IDC_PJ_UNDICHT, Daten.ErhoehterLuftwechsel);
        Waehlen(IDC_PJ_LUEFTUNG, 3, Daten.Lueftungsanlage);
        Setzen(IDC_PJ_WRG, Daten.WRGAngerechnet);
        // Plant: the lists show the record's codes; a code outside them leaves no entry chosen.
        if (TComboBox* c = Liste(IDC_PJ_VERFAHREN)) {
            c->ClearList();
            for (int i = 0; i < AnzahlAnlagenverfahren; ++i) c->AddString(Codeeintrag(i, Anlagenverfahrensname(i)).c_str());
            c->SetSelIndex(Daten.Anlagenverfahren >= 0 && Daten.Anlagenverfahren < 8 ? Daten.Anlagenverfahren : -1);
        }
        Setzen(IDC_PJ_MIT_HA, Daten.MitHA);
        Setzen(IDC_PJ_MIT_TWW, Daten.MitTWW);
        Setzen(IDC_PJ_MIT_LA, Daten.MitLA);
        Zeigen(IDC_PJ_ANTEIL_LA, Daten.Anteil_LA, 2);
        char b[160];
        std::snprintf(b, sizeof b,
                      "Heizbereiche: %d, Warmwasserbereiche: %d, L\xFC"
                      "ftungsbereiche: %d",
                      static_cast<int>(Daten.AnzahlHA), static_cast<int>(Daten.AnzahlTWW),
                      static_cast<int>(Daten.AnzahlLA));
        SetDlgItemText(IDC_PJ_BEREICHE, b);
        if (TComboBox* c = Liste(IDC_PJ_TRAEGER)) {
            c->ClearList();
            for (int i = 0; i < Traegercodes; ++i)
                c->AddString(Codeeintrag(i, Traegervariante(i)).c_str());
            c->SetSelIndex(Daten.TraegerCodeHeizung >= 0 && Daten.TraegerCodeHeizung < Traegercodes
                               ? static_cast<int>(Daten.TraegerCodeHeizung)
                               : -1);
        }
        Zeigen(IDC_PJ_F_P_HEIZUNG, Daten.f_p_Heizung, 2);
        // Electricity.
        Zeigen(IDC_PJ_F_P_STROM, Daten.f_p_Strom, 2);
        // The stored rule is only shown where it acts: never ticked for another heating.
        Setzen(IDC_PJ_SPEICHERHEIZUNG, Daten.SpeicherheizungZutreffend && Daten.Speicherheizung80);
        // A_N is not computed (below 0) until the variant has a heated volume.
        SetDlgItemText(IDC_PJ_NUTZFLAECHE, ("Nutzfl\xE4"
                                            "che der Variante A_N = " +
                                            (A_N >= 0 ? ZahlText(A_N, 2) + " m\xB2"
                                                      : std::string("nicht berechnet (kein beheiztes Volumen eingegeben)")))
                                               .c_str());
    }

    void Freigeben() override
    {
        const auto frei = [this](int id, bool an) {
            if (TWindow* w = ChildWithId(id)) w->EnableWindow(an);
        };
        const bool bestand = Gesetzt(IDC_PJ_BESTAND);
        for (int i = 0; i < 4; ++i) frei(IDC_PJ_BESTANDSART + i, bestand);
        for (int i = 0; i < 7; ++i) frei(IDC_PJ_STUFE + i, !bestand);
        frei(IDC_PJ_NUTZUNGTEXT, Gesetzt(IDC_PJ_NUTZUNG + 2));
        // The caller says whether the variant may take the simplified procedure.
        frei(IDC_PJ_VEREINFACHT, Daten.VereinfachtesVerfahrenMoeglich != 0);
        frei(IDC_PJ_H_WB1, Gesetzt(IDC_PJ_WB + 3));
        frei(IDC_PJ_H_WB2, Gesetzt(IDC_PJ_WB + 4));
        frei(IDC_PJ_WRG, !Gesetzt(IDC_PJ_LUEFTUNG));
        // Carrier 0 takes its factor from the standard table.
        frei(IDC_PJ_F_P_HEIZUNG, Traegercode() != 0);
        frei(IDC_PJ_SPEICHERHEIZUNG, Daten.SpeicherheizungZutreffend != 0);
    }

    bool SeitePruefen(int seite) override
    {
        if (seite == Klima)
            for (int id : {IDC_PJ_STRAHLUNG, IDC_PJ_TEMPERATURDATEN}) {
                const double v = Zahl(id);
                if (!Geaendert(id) || v == static_cast<int>(v)) continue;
                Melden("Geben Sie die Nummer des Datensatzes als ganze Zahl ein!");
                return false;
            }
        return true;
    }

    void Uebernehmen() override
    {
        Daten.Bestandsgebaeude = static_cast<int16_t>(Gesetzt(IDC_PJ_BESTAND) ? 1 : 0);
        if (const int i = Gewaehlt(IDC_PJ_BESTANDSART, 4); i >= 0) Daten.BestandMassnahme = static_cast<int16_t>(i);
        if (const int i = Gewaehlt(IDC_PJ_NUTZUNG, 3); i >= 0) Daten.Nutzung = static_cast<int16_t>(i);
        TextSetzen(Daten.NutzungText, GetDlgItemText(IDC_PJ_NUTZUNGTEXT));
        if (const int i = Gewaehlt(IDC_PJ_TEMPERATUR, 3); i >= 0) Daten.Gebaeudetyp = static_cast<int16_t>(i);
        TextSetzen(Daten.Freitext, GetDlgItemText(IDC_PJ_FREITEXT));
        if (const int i = Gewaehlt(IDC_PJ_AUSGABE, 3); i >= 0) Daten.EnEVAusgabe = AusgabeDerTaste[i];
        // No level chosen (the stored one lies outside the table) keeps the index as it came.
        if (const int i = Gewaehlt(IDC_PJ_STUFE, 7); i >= 0) Daten.Neubaustufe = static_cast<int16_t>(i);
        Nehmen(IDC_PJ_PROZENT_QP, Daten.Prozent_QP);
        Nehmen(IDC_PJ_PROZENT_HT, Daten.Prozent_HT);
        // A wish the variant cannot take now is kept for when it can.
        if (Daten.VereinfachtesVerfahrenMoeglich) Daten.VereinfachtesVerfahrenGewuenscht = Gesetzt(IDC_PJ_VEREINFACHT);

        bool klima = false;
        if (GetDlgItemText(IDC_PJ_KLIMANAME) != Feldtext(Daten.KlimaName)) {
            TextSetzen(Daten.KlimaName, GetDlgItemText(IDC_PJ_KLIMANAME));
            klima = true;
        }
        klima = Nehmen(IDC_PJ_THETA_I, Daten.KlimaWerte[0]) | klima;
        klima = Nehmen(IDC_PJ_PHI_I, Daten.KlimaWerte[7], 100) | klima;
        klima = Nehmen(IDC_PJ_THETA_E, Daten.KlimaWerte[2]) | klima;
        klima = Nehmen(IDC_PJ_PHI_E, Daten.KlimaWerte[9], 100) | klima;
        klima = Nehmen(IDC_PJ_STRAHLUNG, Daten.Standort[0]) | klima;
        klima = Nehmen(IDC_PJ_TEMPERATURDATEN, Daten.Standort[1]) | klima;
        if (klima) Daten.KlimaGeaendert = 1;

        if (const int i = Gewaehlt(IDC_PJ_WB, 5); i >= 0) Daten.WBVerfahren = static_cast<int16_t>(i);
        Nehmen(IDC_PJ_H_WB1, Daten.H_WB_Detail1);
        Nehmen(IDC_PJ_H_WB2, Daten.H_WB_Detail2);
        Daten.WaermebrueckenNachgewiesen = Gesetzt(IDC_PJ_WB_NACHGEWIESEN);

        Daten.Dichtheitsnachweis = Gesetzt(IDC_PJ_DICHTHEIT);
        Daten.ErhoehterLuftwechsel = Gesetzt(IDC_PJ_UNDICHT);
        if (const int i = Gewaehlt(IDC_PJ_LUEFTUNG, 3); i >= 0) Daten.Lueftungsanlage = static_cast<int16_t>(i);
        Daten.WRGAngerechnet = Daten.Lueftungsanlage != 0 && Gesetzt(IDC_PJ_WRG);

        if (const int i = Gewaehlt(IDC_PJ_VERFAHREN); i >= 0) Daten.Anlagenverfahren = static_cast<int16_t>(i);
        Daten.MitHA = Gesetzt(IDC_PJ_MIT_HA);
        Daten.MitTWW = Gesetzt(IDC_PJ_MIT_TWW);
        Daten.MitLA = Gesetzt(IDC_PJ_MIT_LA);
        Nehmen(IDC_PJ_ANTEIL_LA, Daten.Anteil_LA);
        if (const int i = Gewaehlt(IDC_PJ_TRAEGER); i >= 0) Daten.TraegerCodeHeizung = static_cast<decltype(Daten.TraegerCodeHeizung)>(i);
        if (Daten.TraegerCodeHeizung != 0) Nehmen(IDC_PJ_F_P_HEIZUNG, Daten.f_p_Heizung);
        Nehmen(IDC_PJ_F_P_STROM, Daten.f_p_Strom);
        if (Daten.SpeicherheizungZutreffend) Daten.Speicherheizung80 = Gesetzt(IDC_PJ_SPEICHERHEIZUNG);
    }

    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }
    // The entry chosen in a list of codes, or -1.
    int Gewaehlt(int id) const
    {
        const TComboBox* c = Liste(id);
        return c ? c->GetSelIndex() : -1;
    }
    using TAssistent::Gewaehlt;
    // The carrier chosen, else the record's.
    int Traegercode() const
    {
        const int i = Gewaehlt(IDC_PJ_TRAEGER);
        return i >= 0 ? i : static_cast<int>(Daten.TraegerCodeHeizung);
    }

    // A number is shown rounded (an unknown one blank); only a text the user changed
    // replaces the record's value, and only such a text is checked.
    bool ZahlPruefen(int id) const override { return Geaendert(id); }
    std::map<int, std::string> Gezeigt;
    void Zeigen(int id, double wert, int stellen)
    {
        SetZahl(id, wert, stellen);
        Gezeigt[id] = GetDlgItemText(id);
    }
    bool Geaendert(int id) const
    {
        const auto it = Gezeigt.find(id);
        return it == Gezeigt.end() || it->second != GetDlgItemText(id);
    }
    template <class T> bool Nehmen(int id, T& feld, double faktor = 1)
    {
        if (!Geaendert(id)) return false;
        feld = static_cast<T>(Zahl(id) / faktor);
        return true;
    }
};

} // namespace
} // namespace guidesteps

bool StartPJWizard(TProjekteinstellungenDaten* daten, char*, int, int, double a_N, void* owner, int waermebrueckenSeite)
{
    if (!daten) return false;
    // The record is large (the plant areas); the wizard edits a copy on the heap and writes
    // it back whole only when confirmed.
    auto kopie = std::make_unique<TProjekteinstellungenDaten>(*daten);
    guidesteps::TProjekteinstellungenAssistent a(guidesteps::Besitzer(owner), *kopie, a_N, waermebrueckenSeite == 1);
    if (a.Execute() != IDOK) return false;
    *daten = *kopie;
    return true;
}
