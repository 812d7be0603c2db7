#pragma once
// TChartBibliothek: the calls the program makes on the chart library (plotpane, whose
// header declares the record of the variants' results and the window's placement); the
// chart record filled from the open project's variants; the chart window's placement kept
// in bauphys.ini. A test may put a library of its own in the chart library's place.
//
// ChartDatenAktualisieren fills the record from the open project's variants and hands it
// to the library; it runs after every refresh (ProjektNeuBerechnenMelden) and when the
// chart window is made.

#include "plotpane/Chart.h"

#include <memory>
#include <string>

class QWidget;
class TProgrammZustand;

// What the program calls on the chart library.
class TChartBibliothek
{
public:
    virtual ~TChartBibliothek() = default;
    virtual bool CreateChart(const std::string& hilfeDatei, void* besitzer) = 0; // besitzer: a QWidget of the program
    virtual void ShowChart() = 0; // the default placement
    virtual void ShowChart(TChartWindowDaten daten) = 0;
    virtual void ChartAktualisieren(const TChartDaten* daten) = 0; // copies the record
    virtual TChartWindowDaten ChartWindow() = 0;
    virtual void CloseChart() = 0;
    virtual void ChartVisible(short sichtbar) = 0; // 0 hides, 1 shows, 2 or more toggles
};

// The chart library the program calls: plotpane, unless a test installed another.
TChartBibliothek& ChartBibliothek();
// Installs a library (nullptr: plotpane) and returns the one before.
std::unique_ptr<TChartBibliothek> ChartBibliothekSetzen(std::unique_ptr<TChartBibliothek> bibliothek);

// Fills the record from the open project's variants and hands it to the library; nothing
// when no project is open.
void ChartDatenAktualisieren(const TProgrammZustand& zustand);
// The record of the open project's variants (empty without a project).
TChartDaten ChartDatenFuellen(const TProgrammZustand& zustand);
// The placement stored under "ChartWindow" in section "Einstellungen" of the INI file; the
// default placement when the entry is missing or does not hold ten numbers.
TChartWindowDaten ChartPlatzierungLesen(const std::string& iniDatei);
// Stores the chart window's placement under "ChartWindow" (ten numbers) in the same place.
void ChartPlatzierungSchreiben(const std::string& iniDatei);

// The chart window gives way to an editor: an editor whose frame [screen pixels] it covers
// when the editor is shown hides it (a tool window above the main window would stand over
// the editor's right columns and buttons), and it shows again when the last editor it gave
// way to closes while it is still hidden. A chart not shown, or one that covers no part
// of the editor, stays as it is. The first form looks once the editor's window stands where it
// shows (after the events now pending).
void ChartEditorGezeigt(const void* editor, QWidget* fenster);
void ChartEditorGezeigt(const void* editor, int links, int oben, int rechts, int unten);
void ChartEditorGeschlossen(const void* editor);
