#pragma once
// TChartDaten, TChartWindowDaten, TChartBibliothek: the record the chart window draws its
// three charts from (requirements, energy balance, transmission losses), one column per
// variant of the open project; the chart window's placement kept in bauphys.ini; and the
// calls the program makes on the chart library. Until that library is part of the suite,
// TChartAufzeichnung stands in for it: it keeps what it was given and opens no window.
//
// ChartDatenAktualisieren fills the record from the open project's variants and hands it
// to the library; it runs after every refresh (ProjektNeuBerechnenMelden) and when the
// chart window is made.

#include "core/ImageLayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProgrammZustand;

inline constexpr int ChartVarianten = 30; // columns of the record: a project holds at most 30 variants

struct TChartDaten
{
    uint8_t Kuehlung;                              // a variant shows the two cooling series
    uint8_t Zuschlag;                              // a variant's surcharge share exceeds 0.0001
    int32_t Anzahl;                                // variants entered
    int32_t AktuelleVariante;                      // column of the current variant
    char Namen[ChartVarianten][30];                // variant names
    uint8_t Heizwaermebilanz[ChartVarianten];      // 1: the variant has a heat balance (normal inside temperatures)
    double Anforderung[ChartVarianten];            // permitted value shown as 100 [%]
    double Primaerenergie[ChartVarianten];         // primary energy of the permitted value [%]
    double Transmission[ChartVarianten];           // transmission heat loss H_T' of the permitted value [%]
    double Q_T[ChartVarianten];                    // transmission losses [kWh/a]
    double Q_V[ChartVarianten];                    // ventilation losses [kWh/a]
    double Q_W[ChartVarianten];                    // hot-water heat [kWh/a]
    double Q_NA[ChartVarianten];                   // night set-back [kWh/a]
    double Q_i[ChartVarianten];                    // minus the utilised internal gains [kWh/a]
    double Q_S_opak[ChartVarianten];               // minus the solar gains of opaque components [kWh/a]
    double Q_S[ChartVarianten];                    // minus the utilised solar gains [kWh/a]
    double Heizenergie[ChartVarianten];            // the sum of the seven above, shown as 100 % [kWh/a]
    double EndenergieWaerme[ChartVarianten];       // [kWh/a]
    double EndenergieKuehlung[ChartVarianten];     // [kWh/a]
    double PrimaerenergieWaerme[ChartVarianten];   // [kWh/a]
    double PrimaerenergieKuehlung[ChartVarianten]; // [kWh/a]
    // Shares of the loss groups in H_T: walls, windows, roof, ground, partition walls,
    // floors over outside air, thermal bridges, surcharges [%].
    double Transmissionsanteile[8][ChartVarianten];

    TChartDaten() { ImageLayout().Vorgaben(*this); }
    static const image::Layout<TChartDaten, 6460>& ImageLayout();
};

// The placement of the chart window: left, top, height, width, the upper and the lower
// panel's height, the three check boxes (1 or 0) and the visibility. A first value of -1
// is the default placement.
struct TChartWindowDaten
{
    std::array<int32_t, 10> Werte{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// What the program calls on the chart library.
class TChartBibliothek
{
public:
    virtual ~TChartBibliothek() = default;
    virtual bool CreateChart(const std::string& hilfeDatei, void* besitzer) = 0;
    virtual void ShowChart() = 0; // the default placement
    virtual void ShowChart(TChartWindowDaten daten) = 0;
    virtual void ChartAktualisieren(const TChartDaten* daten) = 0; // copies the record
    virtual TChartWindowDaten ChartWindow() = 0;
    virtual void CloseChart() = 0;
    virtual void ChartVisible(short sichtbar) = 0; // 0 hides, 1 shows, 2 or more toggles
};

// The stand-in: keeps every call and the image of every record; no window.
class TChartAufzeichnung : public TChartBibliothek
{
public:
    bool CreateChart(const std::string& hilfeDatei, void* besitzer) override;
    void ShowChart() override;
    void ShowChart(TChartWindowDaten daten) override;
    void ChartAktualisieren(const TChartDaten* daten) override;
    TChartWindowDaten ChartWindow() override { return Platzierung; }
    void CloseChart() override;
    void ChartVisible(short sichtbar) override;

    std::vector<std::string> Aufrufe;              // "CreateChart", "ShowChart", "ShowChart(...)", ...
    std::vector<std::array<uint8_t, 6460>> Bilder; // the records handed over, as images
    TChartWindowDaten Platzierung;                 // the placement last shown
    std::string HilfeDatei;
};

// The chart library the program calls; the recording stand-in until another is installed.
TChartBibliothek& ChartBibliothek();
// Installs a library (nullptr: a fresh recording stand-in) and returns the one before.
std::unique_ptr<TChartBibliothek> ChartBibliothekSetzen(std::unique_ptr<TChartBibliothek> bibliothek);

// Fills the record from the open project's variants and hands it to the library; nothing
// when no project is open.
void ChartDatenAktualisieren(const TProgrammZustand& zustand);
// The record of the open project's variants (empty without a project).
TChartDaten ChartDatenFuellen(const TProgrammZustand& zustand);
// The placement stored under "ChartWindow" in section "Einstellungen" of the INI file; the
// default placement when the entry is missing or does not hold ten numbers.
TChartWindowDaten ChartPlatzierungLesen(const std::string& iniDatei);
