// The project settings wizard over the settings record of the variant: the building and
// its measure, the regulation, the new-building level and the simplified heating-period
// procedure where the variant may take it, the moisture-proof climate and
// the climate data sets, the thermal bridges, ventilation, the plant procedure with the
// heating's carrier, and electricity; then the plant editor: the heating, hot-water and
// ventilation areas in a list (added, copied, deleted, renamed, their shares), the inputs of
// the chosen area, and the entered e_P of procedure 5 with its plant's carrier. An area the
// user does not touch and the fields no page shows travel in the record unchanged; a changed
// climate is reported in the record's flag.

#include "guidesteps/Anlagenfelder.h"
#include "guidesteps/ProjekteinstellungenIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "guidesteps/Anlagenverfahren.h"
#include "guidesteps/TProjekteinstellungenDaten.h"
#include "normtables/TNormdaten.h"
#include "owl/Controls.h"

#include <QListWidget>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace guidesteps {
namespace {

// A list whose row the user moves to is known when the move is told: the notification of a
// click comes before the row is marked.
class TZeilenliste : public TListBox
{
public:
    using TListBox::TListBox;
    int Zeile() const { return List ? List->currentRow() : -1; }
};

enum TSeite {
    Gebaeude,
    Verordnung,
    Klima,
    Waermebruecken,
    Lueftung,
    Anlagen,
    Strom,
    Bereiche,
    Bereich,
    Aufwandszahl,
    Angepasst,
    Systemkombination,
    AnzahlSeiten
};

namespace ef = einstellungsbereiche;
namespace af = anlagenfelder;

// The plant kinds in the order of their buttons on the list of areas.
enum TArt { ArtHA, ArtTWW, ArtLA };
const char* const Artname[3] = {"Heizbereich", "Warmwasserbereich", "L\xFC"
                                                                     "ftungsbereich"};
// Calls f with a null pointer of the area type of the kind.
template <class F> void MitArt(int art, F&& f)
{
    if (art == ArtHA) f(static_cast<TBereichHA*>(nullptr));
    else if (art == ArtTWW) f(static_cast<TBereichTWW*>(nullptr));
    else f(static_cast<TBereichLA*>(nullptr));
}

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
    TProjekteinstellungenAssistent(TWindow* parent, TProjekteinstellungenDaten& daten, double a_N, int waermebruecken)
        : TAssistent(parent, IDD_PROJEKTEINSTELLUNGEN, AnzahlSeiten), Daten(daten), A_N(a_N), WBSeite(waermebruecken)
    {
        new TZeilenliste(this, IDC_PJ_BEREICHSLISTE);
        new TZeilenliste(this, IDC_PJ_EINGABEN);
        Titel = {"Geb\xE4ude",
                 "Verordnung",
                 "Klima",
                 "W\xE4rmebr\xFC"
                 "cken",
                 "L\xFC"
                 "ftung",
                 "Anlagentechnik",
                 "Strom",
                 "Anlagentechnik: Bereiche",
                 "Anlagentechnik: Bereich bearbeiten",
                 "Anlagenaufwandszahl eingeben",
                 "Anlagenaufwandszahl anpassen",
                 "Ausgew\xE4hlte Systemkombination"};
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
        Zahlfelder[Aufwandszahl] = {{IDC_PJ_EP_VORGABE, 0.1, 10, "Anlagenaufwandszahl e_P", ""},
                                    {IDC_PJ_ETA_VORGABE, 0, 1000, "Nutzungsgrad der Anlage", "%"},
                                    {IDC_PJ_HE_VORGABE, 0, 100, "Hilfsenergie der Anlage",
                                     "kWh/(m\xB2"
                                     "a)"}};
        Zahlfelder[Angepasst] = {{IDC_PJ_ZUSCHLAG, -100, 100, "Abweichung vom Ziel", "%"}};
    }

    void SetupWindow() override
    {
        TAssistent::SetupWindow();
        if (WBSeite == 1) SeiteZeigen(Waermebruecken);
        else if (WBSeite == 2) SeiteZeigen(Bereiche);
    }

private:
    TProjekteinstellungenDaten& Daten;
    double A_N; // [m2]
    int WBSeite;
    int Art = ArtHA;              // the kind the list of areas shows
    int AuswahlJeArt[3] = {0, 0, 0}; // the area chosen of each kind
    std::vector<int> Sichtbar;    // the inputs the area page lists, by their place in the table
    bool Fuellend = false;        // the pages are being filled: their notifications change nothing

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
        if (TComboBox* c = Liste(IDC_PJ_TRAEGER)) {
            c->ClearList();
            for (int i = 0; i < Traegercodes; ++i)
                c->AddString(Codeeintrag(i, Traegervariante(i)).c_str());
            c->SetSelIndex(Daten.TraegerCodeHeizung >= 0 && Daten.TraegerCodeHeizung < Traegercodes
                               ? static_cast<int>(Daten.TraegerCodeHeizung)
                               : -1);
        }
        Zeigen(IDC_PJ_F_P_HEIZUNG, Daten.f_p_Heizung, 2);
        // The plant areas and the entered plant.
        Waehlen(IDC_PJ_ART, 3, Art);
        BereicheZeigen();
        Zeigen(IDC_PJ_EP_VORGABE, Daten.eP_Vorgabe, 4);
        if (TComboBox* c = Liste(IDC_PJ_TRAEGER_VORGABE)) {
            c->ClearList();
            for (int i = 0; i < Traegercodes; ++i) c->AddString(Codeeintrag(i, Traegervariante(i)).c_str());
            c->SetSelIndex(Daten.TraegerVorgabe >= 0 && Daten.TraegerVorgabe < Traegercodes ? Daten.TraegerVorgabe : -1);
        }
        Zeigen(IDC_PJ_ETA_VORGABE, Daten.eta_Vorgabe, 2);
        Zeigen(IDC_PJ_HE_VORGABE, Daten.q_HE_Vorgabe, 3);
        // Procedure 6: its target and deviation; procedure 4: its system combination.
        const auto liste = [this](int id, std::initializer_list<const char*> eintraege, int wahl) {
            TComboBox* c = Liste(id);
            if (!c) return;
            c->ClearList();
            for (const char* e : eintraege) c->AddString(e);
            c->SetSelIndex(wahl >= 0 && wahl < static_cast<int>(eintraege.size()) ? wahl : -1);
        };
        liste(IDC_PJ_QP_WAHL,
              {"zul\xE4ssiger Jahres-Prim\xE4renergiebedarf (Q_P''max oder Q_P'max)",
               "60 kWh/(m\xB2" "a) (19,2 kWh/(m\xB3" "a) je beheiztes Volumen)",
               "40 kWh/(m\xB2" "a) (12,8 kWh/(m\xB3" "a) je beheiztes Volumen)"},
              Daten.QP_Wahl);
        Zeigen(IDC_PJ_ZUSCHLAG, Daten.ZuschlagProzent, 2);
        liste(IDC_PJ_SK_SYSTEM,
              {"NT-Kessel mit zentraler Wasserbereitung mit Zirkulation", "NT-Kessel mit dezentraler Wasserbereitung ohne Zirkulation",
               "Brennwert-Kessel mit zentraler Wasserbereitung mit Zirkulation",
               "Brennwert-Kessel mit dezentraler Wasserbereitung ohne Zirkulation"},
              Daten.SK_Code1);
        liste(IDC_PJ_SK_KLASSE, {"Baualtersklasse bis 1986", "Baualtersklasse ab 1987"}, Daten.SK_Code2);
        liste(IDC_PJ_SK_TRAEGER, {"Heiz\xF6l", "Erdgas"}, Daten.SK_Heizoel);
        // The combinations' final energies come from the standard data; without them the
        // page says so, as the calculation will.
        const TNormtabelle* sk = TNormdaten::Instanz().Tabelle("Systemkombinationen_qE");
        SetDlgItemText(IDC_PJ_SK_HINWEIS,
                       sk && !sk->Zeilen.empty()
                           ? "Die Endenergie der Systemkombination kommt aus der Tabelle \"Systemkombinationen_qE\" der Normdaten."
                           : "Die Tabelle der Systemkombinationen (\"Systemkombinationen_qE\") enth\xE4lt keine Werte: Die "
                             "Anlagenaufwandszahl kann so nicht berechnet werden. Die Werte tragen Sie in die Textdateien des "
                             "Ordners \"normtables\" im Programmordner ein, wie die Datei README dort beschreibt.");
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
        // The caller says whether the variant may take the simplified procedure; the building
        // kind, use and temperature chosen on these pages can rule it out at once, so that a
        // ticked box never stands for a procedure the balance will not take.
        const bool vereinfacht = VereinfachtZulaessig();
        frei(IDC_PJ_VEREINFACHT, vereinfacht);
        SetDlgItemText(IDC_PJ_VEREINFACHT, vereinfacht ? "&Vereinfachtes Heizperiodenverfahren statt Monatsbilanzverfahren"
                                                       : "Vereinfachtes Heizperiodenverfahren (f\xFCr diese Variante nicht zul\xE4ssig)");
        frei(IDC_PJ_H_WB1, Gesetzt(IDC_PJ_WB + 3));
        frei(IDC_PJ_H_WB2, Gesetzt(IDC_PJ_WB + 4));
        frei(IDC_PJ_WRG, !Gesetzt(IDC_PJ_LUEFTUNG));
        // Carrier 0 takes its factor from the standard table.
        frei(IDC_PJ_F_P_HEIZUNG, Traegercode() != 0);
        frei(IDC_PJ_SPEICHERHEIZUNG, Daten.SpeicherheizungZutreffend != 0);
        frei(IDC_PJ_EP_EINGEBEN, VerfahrensSeite() >= 0);
        const int n = AnzahlDerArt(), g = AuswahlJeArt[Art];
        frei(IDC_PJ_BEREICH_NEU, n < TProjekteinstellungenDaten::MaxBereiche);
        frei(IDC_PJ_BEREICH_KOPIEREN, g >= 0 && g < n && n < TProjekteinstellungenDaten::MaxBereiche);
        for (int id : {IDC_PJ_BEREICH_LOESCHEN, IDC_PJ_BEREICH_UEBERNEHMEN, IDC_PJ_BEREICHSNAME, IDC_PJ_BEREICHSANTEIL})
            frei(id, g >= 0 && g < n);
        frei(IDC_PJ_LUEFTUNGSANTEIL, Art == ArtLA && g >= 0 && g < n);
    }

    // --- the plant editor ---

    int AnzahlDerArt() const
    {
        int n = 0;
        MitArt(Art, [&](auto* t) { n = ef::Anzahl<std::remove_pointer_t<decltype(t)>>(Daten); });
        return n;
    }
    bool BereichGewaehlt() const { return AuswahlJeArt[Art] >= 0 && AuswahlJeArt[Art] < AnzahlDerArt(); }

    // The list of areas of the kind shown, with the chosen one's name, shares and the kind's split.
    void BereicheZeigen()
    {
        Fuellend = true;
        const int n = AnzahlDerArt();
        if (AuswahlJeArt[Art] >= n) AuswahlJeArt[Art] = n - 1;
        if (AuswahlJeArt[Art] < 0 && n > 0) AuswahlJeArt[Art] = 0;
        if (auto* l = dynamic_cast<TListBox*>(ChildWithId(IDC_PJ_BEREICHSLISTE))) {
            l->ClearList();
            MitArt(Art, [&](auto* t) {
                using B = std::remove_pointer_t<decltype(t)>;
                for (int i = 0; i < n; ++i) {
                    const B b = ef::Bereich<B>(Daten, i);
                    std::string z = std::to_string(i + 1) + "  " + Feldtext(b.Name) + "  (Anteil " + ZahlText(b.AnteilFlaeche, 2) + " %)";
                    l->AddString(z.c_str());
                }
            });
            l->SetSelIndex(AuswahlJeArt[Art]);
        }
        std::string name;
        double anteil = 0, lueftung = 0;
        if (BereichGewaehlt())
            MitArt(Art, [&](auto* t) {
                using B = std::remove_pointer_t<decltype(t)>;
                const B b = ef::Bereich<B>(Daten, AuswahlJeArt[Art]);
                name = Feldtext(b.Name);
                anteil = b.AnteilFlaeche;
                if constexpr (std::is_same_v<B, TBereichLA>) lueftung = b.AnteilLueftung;
            });
        SetDlgItemText(IDC_PJ_BEREICHSNAME, name.c_str());
        char b[160];
        std::snprintf(b, sizeof b,
                      "Heizbereiche: %d, Warmwasserbereiche: %d, L\xFC"
                      "ftungsbereiche: %d",
                      ef::Anzahl<TBereichHA>(Daten), ef::Anzahl<TBereichTWW>(Daten), ef::Anzahl<TBereichLA>(Daten));
        SetDlgItemText(IDC_PJ_BEREICHE, b);
        Zeigen(IDC_PJ_BEREICHSANTEIL, anteil, 2);
        Zeigen(IDC_PJ_LUEFTUNGSANTEIL, lueftung, 2);
        Gezeigt[IDC_PJ_BEREICHSNAME] = name;
        if (TComboBox* c = Liste(IDC_PJ_AUFTEILUNG)) {
            c->ClearList();
            for (const char* t : {"nur der erste Bereich, f\xFCr das ganze Geb\xE4ude",
                                  "jeder Bereich f\xFCr seinen Anteil an der Nutzfl\xE4"
                                  "che",
                                  "jeder Bereich f\xFCr seinen Anteil am Bedarf"})
                c->AddString(t);
            const int m = Daten.Modi[2 * Art];
            c->SetSelIndex(m >= 0 && m < 3 ? m : -1);
        }
        Fuellend = false;
        Freigeben();
        SeiteGezeigtNeu();
    }
    // The step shown and the buttons after the pages that apply changed.
    void SeiteGezeigtNeu()
    {
        if (AktuelleSeite() == Bereiche) SeiteZeigen(Bereiche);
    }

    // The kind's box on the plant page follows its areas: ticked once one is added, cleared
    // with the last one.
    void MitSetzen(int n)
    {
        const int id = Art == ArtHA ? IDC_PJ_MIT_HA : Art == ArtTWW ? IDC_PJ_MIT_TWW : IDC_PJ_MIT_LA;
        Setzen(id, n > 0);
    }

    void BereichNeu(bool kopie)
    {
        const int n = AnzahlDerArt();
        if (n >= TProjekteinstellungenDaten::MaxBereiche || (kopie && !BereichGewaehlt())) return;
        MitArt(Art, [&](auto* t) {
            using B = std::remove_pointer_t<decltype(t)>;
            B b;
            std::string name;
            if (kopie) {
                b = ef::Bereich<B>(Daten, AuswahlJeArt[Art]);
                name = "Kopie von " + Feldtext(b.Name);
            } else {
                af::NeubauVorgaben(b);
                name = "Bereich " + std::to_string(n + 1);
                // The first area serves the whole building.
                b.AnteilFlaeche = n == 0 ? 100.0 : 0.0;
            }
            TextSetzen(b.Name, name);
            b.Nummer = static_cast<int16_t>(n);
            ef::Setzen(Daten, n, b);
        });
        AuswahlJeArt[Art] = n;
        MitSetzen(n + 1);
        BereicheZeigen();
    }

    void BereichLoeschen()
    {
        if (!BereichGewaehlt()) return;
        if (Art == ArtHA) HeizbereichVerweiseNachziehen(AuswahlJeArt[Art]);
        MitArt(Art, [&](auto* t) { ef::Entfernen<std::remove_pointer_t<decltype(t)>>(Daten, AuswahlJeArt[Art]); });
        MitSetzen(AnzahlDerArt());
        BereicheZeigen();
    }

    // The hot-water and ventilation areas name heating areas by their place (heat pump,
    // biomass boiler, air heater): with heating area k deleted, those behind it move up one,
    // and one that named k names the first.
    void HeizbereichVerweiseNachziehen(int k)
    {
        const auto nachziehen = [k](int16_t& verweis) {
            if (verweis < k) return false;
            verweis = static_cast<int16_t>(verweis > k ? verweis - 1 : 0);
            return true;
        };
        for (int i = 0; i < ef::Anzahl<TBereichTWW>(Daten); ++i) {
            TBereichTWW b = ef::Bereich<TBereichTWW>(Daten, i);
            const bool wp = nachziehen(b.HAIndexWP), bio = nachziehen(b.HAIndexBiomasse);
            if (wp || bio) ef::Setzen(Daten, i, b);
        }
        for (int i = 0; i < ef::Anzahl<TBereichLA>(Daten); ++i) {
            TBereichLA b = ef::Bereich<TBereichLA>(Daten, i);
            if (nachziehen(b.LuftheizungHA)) ef::Setzen(Daten, i, b);
        }
    }

    // The name and shares typed for the chosen area; false (told) when a share is out of range.
    bool BereichUebernehmen()
    {
        if (!BereichGewaehlt()) return true;
        const int ids[2] = {IDC_PJ_BEREICHSANTEIL, IDC_PJ_LUEFTUNGSANTEIL};
        const char* namen[2] = {"Anteil des Bereichs", "L\xFC"
                                                       "ftungsanteil des Bereichs"};
        double werte[2] = {0, 0};
        for (int k = 0; k < (Art == ArtLA ? 2 : 1); ++k) {
            const std::string text = GetDlgItemText(ids[k]);
            if (!Geaendert(ids[k])) continue;
            if (!ZahlLesen(text, werte[k]) || werte[k] < 0 || werte[k] > 100) {
                Melden(Bereichsmeldung(namen[k], text, 0, 100, "%").c_str());
                if (TWindow* w = ChildWithId(ids[k])) w->SetFocus();
                return false;
            }
        }
        bool geaendert = false;
        MitArt(Art, [&](auto* t) {
            using B = std::remove_pointer_t<decltype(t)>;
            B b = ef::Bereich<B>(Daten, AuswahlJeArt[Art]);
            if (Geaendert(IDC_PJ_BEREICHSNAME)) {
                TextSetzen(b.Name, GetDlgItemText(IDC_PJ_BEREICHSNAME));
                geaendert = true;
            }
            if (Geaendert(IDC_PJ_BEREICHSANTEIL)) b.AnteilFlaeche = werte[0], geaendert = true;
            if constexpr (std::is_same_v<B, TBereichLA>)
                if (Geaendert(IDC_PJ_LUEFTUNGSANTEIL)) b.AnteilLueftung = werte[1], geaendert = true;
            if (geaendert) ef::Setzen(Daten, AuswahlJeArt[Art], b);
        });
        if (geaendert) BereicheZeigen();
        return true;
    }

    // The inputs of the chosen area that apply to it as it stands, and the field of the one chosen.
    void EingabenZeigen(int behalten = -1)
    {
        Fuellend = true;
        Sichtbar.clear();
        auto* l = dynamic_cast<TListBox*>(ChildWithId(IDC_PJ_EINGABEN));
        if (l) l->ClearList();
        if (BereichGewaehlt())
            MitArt(Art, [&](auto* t) {
                using B = std::remove_pointer_t<decltype(t)>;
                const B b = ef::Bereich<B>(Daten, AuswahlJeArt[Art]);
                SetDlgItemText(IDC_PJ_BEREICHSTITEL,
                               (std::string(Artname[Art]) + " " + std::to_string(AuswahlJeArt[Art] + 1) + ": " + Feldtext(b.Name)).c_str());
                const auto& felder = af::EingabenVon<B>();
                for (int i = 0; i < static_cast<int>(felder.size()); ++i) {
                    if (felder[i].Gilt && !felder[i].Gilt(b)) continue;
                    Sichtbar.push_back(i);
                    if (l) l->AddString(af::Zeile(felder[i], b).c_str());
                }
            });
        int zeile = 0;
        for (size_t k = 0; k < Sichtbar.size(); ++k)
            if (Sichtbar[k] == behalten) zeile = static_cast<int>(k);
        if (l && !Sichtbar.empty()) l->SetSelIndex(zeile);
        Fuellend = false;
        EingabeZeigen();
    }

    int EingabeGewaehlt() const
    {
        const auto* l = dynamic_cast<const TZeilenliste*>(ChildWithId(IDC_PJ_EINGABEN));
        const int z = l ? l->Zeile() : -1;
        return z >= 0 && z < static_cast<int>(Sichtbar.size()) ? Sichtbar[z] : -1;
    }

    // The field of the input chosen: its kinds in the list, or its number in the edit.
    void EingabeZeigen()
    {
        Fuellend = true;
        const int i = EingabeGewaehlt();
        bool wahl = false;
        std::string titel;
        if (i >= 0)
            MitArt(Art, [&](auto* t) {
                using B = std::remove_pointer_t<decltype(t)>;
                const B b = ef::Bereich<B>(Daten, AuswahlJeArt[Art]);
                const auto& e = af::EingabenVon<B>()[i];
                wahl = !e.Auswahl.empty();
                const double w = e.Lesen(b);
                if (wahl) {
                    titel = e.Name + ":";
                    if (TComboBox* c = Liste(IDC_PJ_EINGABE_WAHL)) {
                        c->ClearList();
                        for (const std::string& a : e.Auswahl) c->AddString(a.c_str());
                        c->SetSelIndex(static_cast<int>(std::lround(w)));
                    }
                } else {
                    titel = e.Name + (e.Einheit.empty() ? "" : " [" + e.Einheit + "]") + " (" + BereichsZahl(e.Min) + " bis " +
                            BereichsZahl(e.Max) + "):";
                    Zeigen(IDC_PJ_EINGABE_ZAHL, w, e.Stellen);
                }
            });
        SetDlgItemText(IDC_PJ_T_EINGABE, titel.c_str());
        if (AktuelleSeite() == Bereich) {
            if (TWindow* w = ChildWithId(IDC_PJ_EINGABE_WAHL)) w->ShowWindow(i >= 0 && wahl ? SW_SHOW : SW_HIDE);
            for (int id : {IDC_PJ_EINGABE_ZAHL, IDC_PJ_EINGABE_UEBERNEHMEN})
                if (TWindow* w = ChildWithId(id)) w->ShowWindow(i >= 0 && !wahl ? SW_SHOW : SW_HIDE);
        }
        Fuellend = false;
    }

    // Takes the chosen kind or the typed number into the area; false (told) for a number
    // outside the input's range. A number not typed over is left alone.
    bool EingabeUebernehmen(bool auswahl)
    {
        const int i = EingabeGewaehlt();
        if (i < 0 || !BereichGewaehlt()) return true;
        bool gut = true, gesetzt = false;
        MitArt(Art, [&](auto* t) {
            using B = std::remove_pointer_t<decltype(t)>;
            B b = ef::Bereich<B>(Daten, AuswahlJeArt[Art]);
            const auto& e = af::EingabenVon<B>()[i];
            if (auswahl != !e.Auswahl.empty()) return;
            double w = 0;
            if (auswahl) {
                const TComboBox* c = Liste(IDC_PJ_EINGABE_WAHL);
                const int k = c ? c->GetSelIndex() : -1;
                if (k < 0 || k == std::lround(e.Lesen(b))) return;
                w = k;
            } else {
                // A figure left as it was shown is the stored value: nothing to take.
                if (!Geaendert(IDC_PJ_EINGABE_ZAHL)) return;
                const std::string text = GetDlgItemText(IDC_PJ_EINGABE_ZAHL);
                if (!ZahlLesen(text, w) || w < e.Min || w > e.Max) {
                    Melden(Bereichsmeldung(std::string(Artname[Art]) + " " + std::to_string(AuswahlJeArt[Art] + 1) + ", " + e.Name, text,
                                           e.Min, e.Max, e.Einheit)
                               .c_str());
                    if (TWindow* f = ChildWithId(IDC_PJ_EINGABE_ZAHL)) f->SetFocus();
                    gut = false;
                    return;
                }
            }
            e.Schreiben(b, w);
            ef::Setzen(Daten, AuswahlJeArt[Art], b);
            gesetzt = true;
        });
        if (gesetzt) EingabenZeigen(i);
        return gut;
    }

    // The plant procedure chosen on the plant page, else the record's.
    int Verfahren() const
    {
        const int i = Gewaehlt(IDC_PJ_VERFAHREN);
        return i >= 0 ? i : Daten.Anlagenverfahren;
    }
    // The page of the inputs of the procedure chosen (5 entered, 6 fitted, 4 combination); -1 none.
    int VerfahrensSeite() const
    {
        switch (Verfahren()) {
        case 4: return Systemkombination;
        case 5: return Aufwandszahl;
        case 6: return Angepasst;
        default: return -1;
        }
    }

    bool SeiteGilt(int seite) override
    {
        if (seite == Bereich) return BereichGewaehlt();
        if (seite == Aufwandszahl || seite == Angepasst || seite == Systemkombination) return VerfahrensSeite() == seite;
        return seite >= 0;
    }

    void SeiteGezeigt(int seite) override
    {
        if (seite == Bereich) EingabenZeigen(EingabeGewaehlt());
    }

    void EvCommand(UINT id, HWND control, UINT code) override
    {
        TAssistent::EvCommand(id, control, code);
        if (Fuellend || !IsWindow()) return;
        if (id >= IDC_PJ_ART && id < IDC_PJ_ART + 3 && code == BN_CLICKED) {
            if (!BereichUebernehmen()) {
                Waehlen(IDC_PJ_ART, 3, Art);
                return;
            }
            Art = static_cast<int>(id - IDC_PJ_ART);
            BereicheZeigen();
        } else if (id == IDC_PJ_BEREICHSLISTE && code == LBN_SELCHANGE) {
            const auto* l = dynamic_cast<const TZeilenliste*>(ChildWithId(IDC_PJ_BEREICHSLISTE));
            const int k = l ? l->Zeile() : -1;
            if (k == AuswahlJeArt[Art] || k < 0) return;
            if (!BereichUebernehmen()) {
                BereicheZeigen();
                return;
            }
            AuswahlJeArt[Art] = k;
            BereicheZeigen();
        } else if (code == BN_CLICKED && id == IDC_PJ_BEREICH_NEU) {
            if (BereichUebernehmen()) BereichNeu(false);
        } else if (code == BN_CLICKED && id == IDC_PJ_BEREICH_KOPIEREN) {
            if (BereichUebernehmen()) BereichNeu(true);
        } else if (code == BN_CLICKED && id == IDC_PJ_BEREICH_LOESCHEN) {
            BereichLoeschen();
        } else if (code == BN_CLICKED && id == IDC_PJ_BEREICH_UEBERNEHMEN) {
            BereichUebernehmen();
        } else if (id == IDC_PJ_AUFTEILUNG && code == CBN_SELCHANGE) {
            if (const int m = Gewaehlt(IDC_PJ_AUFTEILUNG); m >= 0) Daten.Modi[2 * Art] = static_cast<int16_t>(m);
        } else if (id == IDC_PJ_EINGABEN && code == LBN_SELCHANGE) {
            EingabeZeigen();
        } else if (id == IDC_PJ_EINGABE_WAHL && code == CBN_SELCHANGE) {
            EingabeUebernehmen(true);
        } else if (code == BN_CLICKED && id == IDC_PJ_EINGABE_UEBERNEHMEN) {
            EingabeUebernehmen(false);
        } else if (code == BN_CLICKED && id == IDC_PJ_ANLAGEN_BEARBEITEN) {
            SeiteZeigen(Bereiche);
        } else if (code == BN_CLICKED && id == IDC_PJ_EP_EINGEBEN) {
            if (const int s = VerfahrensSeite(); s >= 0) SeiteZeigen(s);
        } else if (id == IDC_PJ_VERFAHREN && code == CBN_SELCHANGE && AktuelleSeite() >= 0) {
            // Switched to an entered e_P: its carrier starts on the heating carrier chosen here
            // (an entered plant already stored keeps its own).
            if (Gewaehlt(IDC_PJ_VERFAHREN) == 5 && Daten.Anlagenverfahren != 5)
                if (TComboBox* c = Liste(IDC_PJ_TRAEGER_VORGABE); c && Traegercode() < Traegercodes)
                    c->SetSelIndex(Traegercode());
            SeiteZeigen(AktuelleSeite()); // the pages that apply changed
        }
    }

    bool SeitePruefen(int seite) override
    {
        // What was typed on the plant editor's pages and not yet taken is taken on leaving them.
        if (seite == Bereiche) return BereichUebernehmen();
        if (seite == Bereich) return EingabeUebernehmen(false);
        // The entered procedure needs an e_P, also where the stored one was never typed over.
        if (seite == Aufwandszahl) {
            const std::string text = GetDlgItemText(IDC_PJ_EP_VORGABE);
            double e = 0;
            if (!ZahlLesen(text, e) || e < 0.1 || e > 10) {
                Melden(Bereichsmeldung("Anlagenaufwandszahl e_P", text, 0.1, 10, "").c_str());
                if (TWindow* w = ChildWithId(IDC_PJ_EP_VORGABE)) w->SetFocus();
                return false;
            }
        }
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
        // The plant areas were edited on the record itself; the entered plant of procedure 5:
        Nehmen(IDC_PJ_EP_VORGABE, Daten.eP_Vorgabe);
        if (const int i = Gewaehlt(IDC_PJ_TRAEGER_VORGABE); i >= 0) Daten.TraegerVorgabe = static_cast<int16_t>(i);
        Nehmen(IDC_PJ_ETA_VORGABE, Daten.eta_Vorgabe);
        Nehmen(IDC_PJ_HE_VORGABE, Daten.q_HE_Vorgabe);
        if (const int i = Gewaehlt(IDC_PJ_QP_WAHL); i >= 0) Daten.QP_Wahl = static_cast<int16_t>(i);
        Nehmen(IDC_PJ_ZUSCHLAG, Daten.ZuschlagProzent);
        if (const int i = Gewaehlt(IDC_PJ_SK_SYSTEM); i >= 0) Daten.SK_Code1 = static_cast<int16_t>(i);
        if (const int i = Gewaehlt(IDC_PJ_SK_KLASSE); i >= 0) Daten.SK_Code2 = static_cast<int16_t>(i);
        if (const int i = Gewaehlt(IDC_PJ_SK_TRAEGER); i >= 0) Daten.SK_Heizoel = static_cast<uint8_t>(i);
    }

    TComboBox* Liste(int id) const { return dynamic_cast<TComboBox*>(ChildWithId(id)); }
    // The entry chosen in a list of codes, or -1.
    // Whether the simplified procedure can apply with the choices on the pages as they stand:
    // an existing building with its component replacement (no check of the whole building),
    // a use other than living or a low inside temperature rule it out.
    bool VereinfachtZulaessig() const
    {
        const int fall = Gesetzt(IDC_PJ_BESTAND) ? 1 + std::max(0, Gewaehlt(IDC_PJ_BESTANDSART, 4)) : 0;
        const int8_t je = Daten.VereinfachtJeMassnahme[std::min(fall, 4)];
        if (je >= 0 ? je == 0 : !Daten.VereinfachtesVerfahrenMoeglich) return false;
        const bool bauteilweise = Gesetzt(IDC_PJ_BESTAND) && Gewaehlt(IDC_PJ_BESTANDSART, 4) == 0 && !Daten.AVePruefung;
        return !bauteilweise && Gewaehlt(IDC_PJ_NUTZUNG, 3) <= 0 && Gewaehlt(IDC_PJ_TEMPERATUR, 3) != 1;
    }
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
    guidesteps::TProjekteinstellungenAssistent a(guidesteps::Besitzer(owner), *kopie, a_N, waermebrueckenSeite);
    if (a.Execute() != IDOK) return false;
    *daten = *kopie;
    return true;
}
