#pragma once
// The application of the property-sheet tests, with the resources of tests/ressourcen, and
// a sheet and pages that record what the framework asks of them.

#include "dewpoint/propsheet/TPropertyDialog.h"
#include "dewpoint/propsheet/TPropertyPage.h"
#include "dewpoint/propsheet/TPropertyTab.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"

#include <QApplication>

#include <cstdint>
#include <string>
#include <vector>

constexpr int IddSheet = 500, IddSheetRechts = 504, IddKlima = 501, IddTemperatur = 502, IddHinweis = 503,
              IddKombi = 505, IddText = 506;

TApplication& SheetTestApp();
// Where a test leaves the pictures a person looks at (the test program's working folder).
std::string BildDatei(const std::string& name);

// What the framework asked, in order: "CanSelectTab 1", "CanLeave 0", "Selected 1",
// "Activated 1", "Save 2", "CanClose 0", "Refused 0", "Help 1", "RButton 1".
using TProtokoll = std::vector<std::string>;

#pragma pack(push, 1)
struct TKlimaDaten
{
    char TauInnen[32];
    char TauAussen[32];
    uint16_t Verdunstung;
    char Kommentar[50];
};
#pragma pack(pop)

class TProtokollSeite : public TPropertyPage
{
public:
    TProtokollSeite(int resource, int nummer, TProtokoll& protokoll)
        : TPropertyPage(resource), Nummer(nummer), P(protokoll)
    {
        ++Lebend;
    }
    ~TProtokollSeite() override { --Lebend; }
    void PageActivated() override { P.push_back("Activated " + std::to_string(Nummer)); }
    int CanLeavePage() override
    {
        P.push_back("CanLeave " + std::to_string(Nummer));
        return Verlassen;
    }
    int CanClosePage() override
    {
        P.push_back("CanClose " + std::to_string(Nummer));
        return Schliessen;
    }
    void ClosingRefused() override
    {
        P.push_back("Refused " + std::to_string(Nummer));
        TPropertyPage::ClosingRefused();
    }
    int SaveData() override
    {
        P.push_back("Save " + std::to_string(Nummer));
        TPropertyPage::SaveData();
        return Speichern;
    }
    void CallHelp() override { P.push_back("Help " + std::to_string(Nummer)); }
    void TabRButtonDown(UINT, TPoint&) override { P.push_back("RButton " + std::to_string(Nummer)); }

    int Nummer;
    TProtokoll& P;
    int Verlassen = 1, Schliessen = 1, Speichern = 1;
    static int Lebend; // pages alive, so that a test sees each deleted once
};

// The climate page with a transfer record: two temperatures, a check box and a comment.
class TKlimaSeite : public TProtokollSeite
{
public:
    TKlimaSeite(int nummer, TProtokoll& protokoll, TKlimaDaten& daten) : TProtokollSeite(IddKlima, nummer, protokoll)
    {
        new TEdit(this, 105, sizeof daten.TauInnen);
        new TEdit(this, 106, sizeof daten.TauAussen);
        new TCheckBox(this, 112);
        new TEdit(this, 130, sizeof daten.Kommentar);
        SetTransferBuffer(&daten);
    }
};

class TProtokollSheet : public TPropertyDialog
{
public:
    TProtokollSheet(TProtokoll& protokoll, Tab::Style style, int resource = IddSheet)
        : TPropertyDialog(nullptr, resource, style), P(protokoll)
    {
    }
    void PageSelected(int index) override { P.push_back("Selected " + std::to_string(index)); }
    int CanSelectTab(int index) override
    {
        P.push_back("CanSelectTab " + std::to_string(index));
        return Waehlen;
    }
    TProtokoll& P;
    int Waehlen = 1;
};

// The visible page of a sheet, nullptr for none.
TPropertyPage* SichtbareSeite(TPropertyDialog& sheet);

// Shows the window and makes it the active one, so that it holds the keyboard focus.
void Aktivieren(TWindow& window);
// Types a key into the widget that has the focus and lets the posted focus moves arrive.
void Taste(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The window object whose widget has the focus.
TWindow* Fokus();
