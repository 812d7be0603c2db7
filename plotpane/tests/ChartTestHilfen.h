/*
 * Gives the chart tests one shared Qt application and a filled record to pass to
 * ChartAktualisieren. ChartAnwendung has to run before any widget is made, and calling it again
 * does nothing. It writes a screen description and names it in the environment before the
 * application starts, because Qt reads the platform setting then. DreiVarianten needs no Qt and
 * returns a new record that each test may change.
 */
#pragma once
// The Qt application of the chart tests, on an offscreen screen of 1280 x 1024 pixels, and
// records of a few variants to draw.

#include "plotpane/Chart.h"

#include "core/ByteImage.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline void ChartAnwendung()
{
    if (QApplication::instance()) return;
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform && std::string(plattform) == "offscreen") {
        const std::string datei = (std::filesystem::temp_directory_path() / "plotpane_tests_bildschirm.json").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Qt opens it.
        std::ofstream(datei) << R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
                                R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + datei).c_str(), 1);
    }
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "plotpane_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// Three variants as a project's calculation gives them: the second current, every one
// with its heat balance.
inline TChartDaten DreiVarianten()
{
    TChartDaten d;
    d.Anzahl = 3;
    d.AktuelleVariante = 1;
    const char* namen[3] = {"Bestand", "Neue Fenster", "KfW 70"};
    const double pe[3] = {131.0, 96.0, 70.0}, ht[3] = {118.0, 99.0, 82.0};
    const double qt[3] = {42000.0, 36500.0, 30100.0};
    for (int v = 0; v < 3; ++v) {
        image::SetField(d.Namen[v], namen[v]);
        d.Heizwaermebilanz[v] = 1;
        d.Anforderung[v] = 100.0;
        d.Primaerenergie[v] = pe[v];
        d.Transmission[v] = ht[v];
        d.Q_T[v] = qt[v];
        d.Q_V[v] = 14000.0;
        d.Q_W[v] = 3800.0;
        d.Q_NA[v] = -1200.0;
        d.Q_i[v] = -9800.0;
        d.Q_S_opak[v] = -700.0;
        d.Q_S[v] = -11000.0 + 1500.0 * v;
        // A signed sum, the gains being negative: variant 0 gives 37100.
        d.Heizenergie[v] = d.Q_T[v] + d.Q_V[v] + d.Q_W[v] + d.Q_NA[v] + d.Q_i[v] + d.Q_S_opak[v] + d.Q_S[v];
        d.EndenergieWaerme[v] = d.Heizenergie[v] * 1.25;
        d.PrimaerenergieWaerme[v] = d.Heizenergie[v] * 1.4;
        // The shares add up to 100 percent.
        const double anteile[8] = {38.0, 27.0, 16.0, 9.0, 3.0, 1.0, 6.0, 0.0};
        for (int k = 0; k < 8; ++k) d.Transmissionsanteile[k][v] = anteile[k];
    }
    return d;
}
