#pragma once
// The chart library's interface: the record of the variants' results the chart window draws
// its three column charts from (requirements, heat balance, transmission losses), the
// window's placement, and the seven functions the calculation program calls. One chart
// window exists per process; every call made while there is none does nothing.
//
// Both records have a byte image of fixed layout (the size and every offset are checked
// by the compiler where the layout is declared); the program and the library share this
// one declaration.

#include "core/ImageLayout.h"

#include <array>
#include <cstdint>

inline constexpr int ChartVarianten = 30; // columns of the record: a project holds at most 30 variants

struct TChartDaten
{
    uint8_t Kuehlung;                          // a variant shows the two cooling series
    uint8_t Zuschlag;                          // a variant's surcharge share exceeds 0.0001
    int32_t Anzahl;                            // variants entered, 0 to 30
    int32_t AktuelleVariante;                  // column of the current variant (0-based)
    char Namen[ChartVarianten][30];            // variant names
    uint8_t Heizwaermebilanz[ChartVarianten];  // 1: the absolute transmission values are valid (a heat balance exists)
    double Anforderung[ChartVarianten];        // permitted value shown as 100 [%]
    double Primaerenergie[ChartVarianten];     // primary energy of the permitted value [%]
    double Transmission[ChartVarianten];       // transmission heat loss H_T' of the permitted value [%]
    double Q_T[ChartVarianten];                // transmission losses [kWh/a]
    double Q_V[ChartVarianten];                // ventilation losses [kWh/a]
    double Q_W[ChartVarianten];                // hot-water heat [kWh/a]
    double Q_NA[ChartVarianten];               // night set-back [kWh/a]
    double Q_i[ChartVarianten];                // minus the utilised internal gains [kWh/a]
    double Q_S_opak[ChartVarianten];           // minus the solar gains of opaque components [kWh/a]
    double Q_S[ChartVarianten];                // minus the utilised solar gains [kWh/a]
    double Heizenergie[ChartVarianten];        // the sum of the seven above, shown as 100 % [kWh/a]
    double EndenergieWaerme[ChartVarianten];   // [kWh/a]
    double EndenergieKuehlung[ChartVarianten]; // [kWh/a]
    double PrimaerenergieWaerme[ChartVarianten];   // [kWh/a]
    double PrimaerenergieKuehlung[ChartVarianten]; // [kWh/a]
    // Shares of the loss groups in H_T: walls, windows, roof, ground, partition walls,
    // floors over outside air, thermal bridges, surcharges [%].
    double Transmissionsanteile[8][ChartVarianten];

    TChartDaten() { ImageLayout().Vorgaben(*this); }
    static const image::Layout<TChartDaten, 6460>& ImageLayout();
};

// The placement and options of the chart window. A first value of -1 is the default placement.
struct TChartWindowDaten
{
    int32_t Links = -1;               // [screen pixels]
    int32_t Oben = -1;                // [screen pixels]
    int32_t Hoehe = -1;               // [pixels]
    int32_t Breite = -1;              // [pixels]
    int32_t HoeheOben = -1;           // the upper panel, requirements chart [pixels]
    int32_t HoeheUnten = -1;          // the lower panel, transmission chart [pixels]
    int32_t BilanzProzent = -1;       // 1: the balance chart in percent
    int32_t TransmissionProzent = -1; // 1: the transmission chart in percent
    int32_t AlleVarianten = -1;       // 1: every variant shown
    int32_t Sichtbar = -1;            // 1: the window is visible

    // The ten values in the order of the image (and of the INI entry).
    std::array<int32_t, 10> Werte() const;
    static TChartWindowDaten AusWerten(const std::array<int32_t, 10>& werte);
    static const image::Layout<TChartWindowDaten, 40>& ImageLayout();
};

// Makes the hidden chart window, once per process: `besitzer` is a widget of the caller's
// window, whose top-level window then owns the chart as a tool window (it stays above it
// and is minimised with it); may be null. The help file is accepted and not used. True.
bool CreateChart(const char* hilfeDatei, void* besitzer);
// The default placement: at the right edge of the screen, 400 wide, 80 below the top,
// 740 high, the panels 220 and 240 high; shown.
void ShowChart();
// Places the window and its panels, sets the three check boxes (without a redraw), shows
// it and then gives it the record's visibility. A placement that lies on no screen gets
// the default placement.
void ShowChart(TChartWindowDaten daten);
// Takes a copy of the record and redraws the three charts.
void ChartAktualisieren(const TChartDaten* daten);
// Closes and destroys the window; the next window needs the next CreateChart.
void CloseChart();
// 1 shows, 2 or more toggles, any other value hides.
void ChartVisible(int16_t sichtbar);
// The window's placement, panel heights, check boxes and visibility; all -1 without a window.
TChartWindowDaten ChartWindow();
