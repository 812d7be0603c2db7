#include "programm/ChartDaten.h"

#include "programm/TProgrammZustand.h"

#include "balance/TAnlagenberechnung.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "toolbelt/ProfileText.h"
#include "win/Profile.h"

#include <cstring>

const image::LayoutVon<TChartDaten>& TChartDaten::ImageLayout()
{
    using R = TChartDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Kuehlung>(0),
        image::F<&R::Zuschlag>(1),
        image::F<&R::Anzahl>(2),
        image::F<&R::AktuelleVariante>(6),
        image::F<&R::Namen>(10),
        image::F<&R::Heizwaermebilanz>(910),
        image::F<&R::Anforderung>(940),
        image::F<&R::Primaerenergie>(1180),
        image::F<&R::Transmission>(1420),
        image::F<&R::Q_T>(1660),
        image::F<&R::Q_V>(1900),
        image::F<&R::Q_W>(2140),
        image::F<&R::Q_NA>(2380),
        image::F<&R::Q_i>(2620),
        image::F<&R::Q_S_opak>(2860),
        image::F<&R::Q_S>(3100),
        image::F<&R::Heizenergie>(3340),
        image::F<&R::EndenergieWaerme>(3580),
        image::F<&R::EndenergieKuehlung>(3820),
        image::F<&R::PrimaerenergieWaerme>(4060),
        image::F<&R::PrimaerenergieKuehlung>(4300),
        image::F<&R::Transmissionsanteile>(4540),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

bool TChartAufzeichnung::CreateChart(const std::string& hilfeDatei, void*)
{
    HilfeDatei = hilfeDatei;
    Aufrufe.push_back("CreateChart");
    return true;
}

void TChartAufzeichnung::ShowChart()
{
    Platzierung = {};
    Aufrufe.push_back("ShowChart");
}

void TChartAufzeichnung::ShowChart(TChartWindowDaten daten)
{
    Platzierung = daten;
    std::string t = "ShowChart(";
    for (size_t i = 0; i < daten.Werte.size(); ++i) t += (i ? "," : "") + std::to_string(daten.Werte[i]);
    Aufrufe.push_back(t + ")");
}

void TChartAufzeichnung::ChartAktualisieren(const TChartDaten* daten)
{
    Aufrufe.push_back("ChartAktualisieren");
    if (daten) Bilder.push_back(TChartDaten::ImageLayout().Bild(*daten));
}

void TChartAufzeichnung::CloseChart() { Aufrufe.push_back("CloseChart"); }

void TChartAufzeichnung::ChartVisible(short sichtbar)
{
    Aufrufe.push_back("ChartVisible(" + std::to_string(sichtbar) + ")");
}

namespace {

std::unique_ptr<TChartBibliothek>& Bibliothek()
{
    static std::unique_ptr<TChartBibliothek> bibliothek = std::make_unique<TChartAufzeichnung>();
    return bibliothek;
}

// Shares with a test of the very value divided by.
double Prozent(double wert, double bezug) { return bezug > 0 ? wert / bezug * 100.0 : 0.0; }

} // namespace

TChartBibliothek& ChartBibliothek() { return *Bibliothek(); }

std::unique_ptr<TChartBibliothek> ChartBibliothekSetzen(std::unique_ptr<TChartBibliothek> bibliothek)
{
    if (!bibliothek) bibliothek = std::make_unique<TChartAufzeichnung>();
    std::swap(bibliothek, Bibliothek());
    return bibliothek;
}

TChartDaten ChartDatenFuellen(const TProgrammZustand& zustand)
{
    TChartDaten d;
    const TGesamtProjekt* projekt = zustand.Projekt();
    if (!projekt) return d;
    int i = 0;
    for (TProjekt* v : projekt->Varianten) {
        // The record has a column for each of the 30 variants a project can hold; a file
        // holding more shows the first 30.
        if (i >= ChartVarianten) break;
        if (projekt->AktVariante && v->Nummer == projekt->AktVariante->Nummer) d.AktuelleVariante = i;
        image::SetField(d.Namen[i], std::string(v->Name, strnlen(v->Name, sizeof v->Name)));
        d.Heizwaermebilanz[i] = v->NormaleInnentemperatur;
        if ((v->EnEVAusgabe == 0 || v->EnEVAusgabe == 1) && v->Nutzung == 0 && v->Kuehlung != 0) d.Kuehlung = 1;

        const TVerfahrensklasse klasse = WelchesVerfahren(*v);
        const bool rechnen = CanStartEnEV(*v) == StartBereit &&
                             (klasse == VerfahrenEnergiebilanz ||
                              (klasse == VerfahrenBauteile && (v->Wert243 != 0 || v->BestandMassnahme == 3)));
        if (rechnen) {
            const int b = v->Verfahrensindex == 1 ? 1 : 0;
            d.Anforderung[i] = klasse == VerfahrenEnergiebilanz && v->BestandMassnahme != 3 ? 100.0 : 0.0;
            d.Primaerenergie[i] = v->Nutzung == 0 ? Prozent(v->QPDoppelStrich[b], v->QPDoppelStrichMax[b])
                                                  : Prozent(v->QPStrich[b], v->QPStrichMax);
            d.Transmission[i] = Prozent(v->HTStrich[b], v->HTStrichMax[b]);
            if (v->NormaleInnentemperatur) {
                const int spalte = v->Jahreswertindex >= 0 && v->Jahreswertindex < 14 ? v->Jahreswertindex : 12;
                d.Q_T[i] = v->Q_T_Summe[b];
                d.Q_V[i] = v->Q_V_Summe[b];
                d.Q_W[i] = v->Q_W;
                d.Q_NA[i] = v->Q_NA[spalte];
                d.Q_i[i] = -v->Q_i_genutzt_Summe[b];
                d.Q_S_opak[i] = -v->Q_S_opak[12 + b];
                d.Q_S[i] = -v->Q_S_genutzt[12 + b];
                d.Heizenergie[i] = d.Q_T[i] + d.Q_V[i] + d.Q_W[i] + d.Q_NA[i] + d.Q_i[i] + d.Q_S_opak[i] + d.Q_S[i];
                d.EndenergieWaerme[i] = TAnlagenberechnung::Endenergiebedarf1(*v) +
                                        TAnlagenberechnung::Endenergiebedarf2(*v) - v->Q_E_Kuehlung;
                d.EndenergieKuehlung[i] = v->Q_E_Kuehlung;
                d.PrimaerenergieWaerme[i] = v->Q_P[b] - v->Q_P_Kuehlung;
                d.PrimaerenergieKuehlung[i] = v->Q_P_Kuehlung;
                if (v->QPDoppelStrichMax[b] <= 0 && v->QPStrichMax <= 0 && v->Sonderheizung >= 1 &&
                    v->Sonderheizung <= 4 && !v->Ausweisschalter1) {
                    d.EndenergieWaerme[i] = d.EndenergieKuehlung[i] = 0.0;
                    d.PrimaerenergieWaerme[i] = d.PrimaerenergieKuehlung[i] = 0.0;
                }
            }
            // The shares are taken of H_T, so H_T is what must be above zero.
            for (int k = 0; k < 8; ++k)
                d.Transmissionsanteile[k][i] = v->H_T_ohneWB[b] > 0 ? Prozent(v->H_T_Gruppen[b][k], v->H_T[b]) : 0.0;
            if (d.Transmissionsanteile[7][i] > 0.0001) d.Zuschlag = 1;
        }
        ++i;
    }
    d.Anzahl = i;
    return d;
}

void ChartDatenAktualisieren(const TProgrammZustand& zustand)
{
    if (!zustand.ProjektOffen()) return;
    const TChartDaten d = ChartDatenFuellen(zustand);
    ChartBibliothek().ChartAktualisieren(&d);
}

TChartWindowDaten ChartPlatzierungLesen(const std::string& iniDatei)
{
    char text[199];
    GetPrivateProfileString("Einstellungen", "ChartWindow", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", text, sizeof text,
                            iniDatei.c_str());
    int werte[10];
    TChartWindowDaten p;
    // A text of fewer than ten numbers is no placement: the default one serves.
    if (ProfileParseIntegers(text, werte, 10) != 10) return p;
    for (size_t i = 0; i < 10; ++i) p.Werte[i] = werte[i];
    return p;
}
