/*
 * Fills one column of the chart record per project variant, hands the record to the chart library
 * and keeps the chart window's placement in an INI file. Library calls go through one replaceable
 * object that ChartBibliothek() returns. A list of editors the chart was hidden for is shared by
 * the editor functions and by the storing of the placement. An editor must be reported closed with
 * the same pointer it was reported shown with, or its entry stays and the chart is not brought
 * back.
 */
#include "programm/ChartDaten.h"

#include "programm/TProgrammZustand.h"

#include "balance/TAnlagenberechnung.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "toolbelt/ProfileText.h"
#include "win/Profile.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// The exports of plotpane.
class TPlotpane : public TChartBibliothek
{
public:
    bool CreateChart(const std::string& hilfeDatei, void* besitzer) override
    {
        // The leading :: reaches the library's free function; without it the member would call
        // itself without end.
        return ::CreateChart(hilfeDatei.c_str(), besitzer);
    }
    void ShowChart() override { ::ShowChart(); }
    void ShowChart(TChartWindowDaten daten) override { ::ShowChart(daten); }
    void ChartAktualisieren(const TChartDaten* daten) override { ::ChartAktualisieren(daten); }
    TChartWindowDaten ChartWindow() override { return ::ChartWindow(); }
    void CloseChart() override { ::CloseChart(); }
    void ChartVisible(short sichtbar) override { ::ChartVisible(sichtbar); }
};

std::unique_ptr<TChartBibliothek>& Bibliothek()
{
    static std::unique_ptr<TChartBibliothek> bibliothek = std::make_unique<TPlotpane>();
    return bibliothek;
}

// Shares with a test of the very value divided by.
double Prozent(double wert, double bezug) { return bezug > 0 ? wert / bezug * 100.0 : 0.0; }

} // namespace

TChartBibliothek& ChartBibliothek() { return *Bibliothek(); }

std::unique_ptr<TChartBibliothek> ChartBibliothekSetzen(std::unique_ptr<TChartBibliothek> bibliothek)
{
    if (!bibliothek) bibliothek = std::make_unique<TPlotpane>();
    // After the swap the parameter holds the previous library, whose ownership passes to the
    // caller; a discarded result destroys it, and references taken from ChartBibliothek() earlier
    // then dangle.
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
        // strnlen bounds the read, so a name filling its whole array needs no terminator.
        image::SetField(d.Namen[i], std::string(v->Name, strnlen(v->Name, sizeof v->Name)));
        d.Heizwaermebilanz[i] = v->NormaleInnentemperatur;
        // One flag for the whole record: a single matching variant sets it and no later one clears
        // it.
        if ((v->EnEVAusgabe == 0 || v->EnEVAusgabe == 1) && v->Nutzung == 0 && v->Kuehlung != 0) d.Kuehlung = 1;

        const TVerfahrensklasse klasse = WelchesVerfahren(*v);
        const bool rechnen = CanStartEnEV(*v) == StartBereit &&
                             (klasse == VerfahrenEnergiebilanz ||
                              (klasse == VerfahrenBauteile && (v->Wert243 != 0 || v->BestandMassnahme == 3)));
        // A variant that fails this test still takes a column with its name; its results keep the
        // record's initial values.
        if (rechnen) {
            const int b = v->GueltigerVerfahrensindex();
            d.Anforderung[i] = klasse == VerfahrenEnergiebilanz && v->BestandMassnahme != 3 ? 100.0 : 0.0;
            // The permitted values do not depend on the balance method: the requirements keep
            // them at index 0 alone.
            d.Primaerenergie[i] = v->Nutzung == 0 ? Prozent(v->QPDoppelStrich[b], v->QPDoppelStrichMax[0])
                                                  : Prozent(v->QPStrich[b], v->QPStrichMax);
            d.Transmission[i] = Prozent(v->HTStrich[b], v->HTStrichMax[0]);
            if (v->NormaleInnentemperatur) {
                // Indices 0 to 13 are used as they are; others, such as -1 or 14, fall back to 12.
                const int spalte = v->Jahreswertindex >= 0 && v->Jahreswertindex < 14 ? v->Jahreswertindex : 12;
                d.Q_T[i] = v->Q_T_Summe[b];
                d.Q_V[i] = v->Q_V_Summe[b];
                d.Q_W[i] = v->Q_W;
                d.Q_NA[i] = v->Q_NA[spalte];
                // This and the next two terms are entered negative so that Heizenergie is a plain
                // sum: 50 + 30 + 12 + 0 - 20 - 2 - 30 gives 40.
                d.Q_i[i] = -v->Q_i_genutzt_Summe[b];
                d.Q_S_opak[i] = -v->Q_S_opak[12 + b];
                d.Q_S[i] = -v->Q_S_genutzt[12 + b];
                d.Heizenergie[i] = d.Q_T[i] + d.Q_V[i] + d.Q_W[i] + d.Q_NA[i] + d.Q_i[i] + d.Q_S_opak[i] + d.Q_S[i];
                // Cooling is taken out here because it has its own row; the two rows together give
                // the full sum again.
                d.EndenergieWaerme[i] = TAnlagenberechnung::Endenergiebedarf1(*v) +
                                        TAnlagenberechnung::Endenergiebedarf2(*v) - v->Q_E_Kuehlung;
                d.EndenergieKuehlung[i] = v->Q_E_Kuehlung;
                d.PrimaerenergieWaerme[i] = v->Q_P[b] - v->Q_P_Kuehlung;
                d.PrimaerenergieKuehlung[i] = v->Q_P_Kuehlung;
                // Runs after the four energy values are set, since it overwrites them; Heizenergie
                // and its terms stay.
                if (v->QPDoppelStrichMax[0] <= 0 && v->QPStrichMax <= 0 && v->Sonderheizung >= 1 &&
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
    // Counts the columns filled, including variants without results, and never exceeds
    // ChartVarianten.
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
    // The fallback text holds ten numbers, so a missing entry passes the count check below and
    // reaches AusWerten as ten times -1.
    GetPrivateProfileString("Einstellungen", "ChartWindow", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", text, sizeof text,
                            iniDatei.c_str());
    int werte[10];
    // A text of fewer than ten numbers is no placement: the default one serves.
    if (ProfileParseIntegers(text, werte, 10) != 10) return {};
    std::array<int32_t, 10> w;
    for (size_t i = 0; i < 10; ++i) w[i] = werte[i];
    return TChartWindowDaten::AusWerten(w);
}

namespace {

// The editors the chart window gave way to.
std::vector<const void*>& Ausgewichen()
{
    static std::vector<const void*> editoren;
    return editoren;
}

} // namespace

void ChartPlatzierungSchreiben(const std::string& iniDatei)
{
    TChartWindowDaten d = ChartBibliothek().ChartWindow();
    // Hidden only while it gives way to an editor, the chart is stored as shown.
    if (d.Sichtbar == 0 && !Ausgewichen().empty()) d.Sichtbar = 1;
    const std::array<int32_t, 10> w = d.Werte();
    int werte[10];
    for (size_t i = 0; i < 10; ++i) werte[i] = w[i];
    char text[199];
    // A negative result means the text was not made; the entry already stored is then left alone.
    if (ProfileMakeIntegers(text, sizeof text, werte, 10) >= 0)
        WritePrivateProfileString("Einstellungen", "ChartWindow", text, iniDatei.c_str());
}

void ChartEditorGezeigt(const void* editor, int links, int oben, int rechts, int unten)
{
    if (!editor || rechts <= links || unten <= oben) return;
    auto& editoren = Ausgewichen();
    // Each editor is entered once, so a single close removes it even if it was reported shown
    // repeatedly.
    if (std::find(editoren.begin(), editoren.end(), editor) != editoren.end()) return;
    const TChartWindowDaten d = ChartBibliothek().ChartWindow();
    // A chart already hidden is not entered for a further editor; closing that one later changes
    // nothing.
    if (d.Sichtbar != 1 || d.Breite <= 0 || d.Hoehe <= 0) return;
    // The chart's frame: its inside and the frame's margins, a title bar's height at most.
    constexpr int Rand = 8, Titel = 40; // [pixels]
    // With Links 100 and Breite 400 the right edge is 100 + 400 + 16 = 516: an editor starting at
    // 515 is covered, one at 516 only touches and is not.
    const int l = d.Links, o = d.Oben, r = d.Links + d.Breite + 2 * Rand, u = d.Oben + d.Hoehe + Titel;
    if (r <= links || l >= rechts || u <= oben || o >= unten) return;
    editoren.push_back(editor);
    ChartBibliothek().ChartVisible(0);
}

void ChartEditorGezeigt(const void* editor, QWidget* fenster)
{
    if (!fenster) return;
    // With fenster as context, Qt drops the call if the window is destroyed first, so the captured
    // pointer is not used after its end.
    QTimer::singleShot(0, fenster, [editor, fenster] {
        if (!fenster->isVisible()) return;
        const QRect f = fenster->frameGeometry();
        // A child's frame geometry is relative to its parent and must be mapped; a top-level
        // window's is already in screen coordinates.
        const QPoint o = fenster->isWindow() || !fenster->parentWidget() ? f.topLeft()
                                                                          : fenster->parentWidget()->mapToGlobal(f.topLeft());
        // Adding width and height gives edges just past the frame, as the overlap test expects;
        // QRect::right() would be one less.
        ChartEditorGezeigt(editor, o.x(), o.y(), o.x() + f.width(), o.y() + f.height());
    });
}

void ChartEditorGeschlossen(const void* editor)
{
    auto& editoren = Ausgewichen();
    const auto i = std::find(editoren.begin(), editoren.end(), editor);
    if (i == editoren.end()) return;
    editoren.erase(i);
    // The entry is erased first so that only other editors still hold the chart back; a chart made
    // visible in the meantime needs no call.
    if (editoren.empty() && ChartBibliothek().ChartWindow().Sichtbar == 0) ChartBibliothek().ChartVisible(1);
}
