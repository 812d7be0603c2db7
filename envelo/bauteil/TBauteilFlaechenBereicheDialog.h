#pragma once
// TBauteilFlaechenBereicheDialog (1141 "Flächenbereiche"): the area ranges of a component
// type, each a section with its name, its offset d from the reference line, its bay flag
// and its share of the area. The component editor hands in copies of its sections and takes
// them back after OK when the dialog reports a change; the dialog never touches the
// component's own sections. Ranges are added, copied, changed and deleted with the buttons
// (or popup menu 31), and their cells edited in place; OK needs the shares to sum to 100 %.
//
// TAnteilAendernDialog (19 "Flächenanteil ändern"): name, d, share and bay flag of one range.

#include "programm/ProjektDialoge.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TEdit;
class TEinfachBauteil;
class TRBauteil;
class TTreeList;

#pragma pack(push, 1)
struct TAnteilTransfer
{
    char Name[30];   // edit 101
    char D[32];      // edit 104 [mm]
    char Anteil[32]; // edit 102 [%]
    uint16_t Gefach; // check box 106
};
#pragma pack(pop)

class TAnteilAendernDialog : public TProjektKleinDialog
{
public:
    TAnteilAendernDialog(TWindow* parent, const TResId& resId, TAnteilTransfer* daten, const std::string& titel);
    void SetupWindow() override;

private:
    std::string Titel;
};

class TBauteilFlaechenBereicheDialog : public TProjektKleinDialog
{
public:
    TBauteilFlaechenBereicheDialog(TWindow* parent, const TResId& resId);
    ~TBauteilFlaechenBereicheDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    void CmOk() override;
    void CmEinfuegen();
    void CmKopieren();
    void CmAendern();
    void CmLoeschen();
    // False when nothing was deleted (no such section, or the question not confirmed).
    bool BereichLoeschen(int nummer);
    void EvBereichGewaehlt();
    void EvZelleBearbeiten();
    // The edit over the cell of row r, column c; false when the cell cannot be shown.
    bool ZelleOeffnen(int r, int c);
    // The stored value a number cell shows (distance, share), none for a text cell.
    std::optional<double> Zellwert(int r, int c) const;
    void EvZelleAbbrechen();
    // False when the text was refused (the edit stays open).
    bool EvZelleUebernehmen();
    void EvKontextmenue();
    void EvMouseWheel(UINT tasten, int delta, const TPoint& punkt);
    void SummeAnzeigen();

    std::vector<std::unique_ptr<TEinfachBauteil>> Bereiche; // section i has number i
    double Summe = 0;                                       // of the shares [%]
    int AktBereich = -1;                                    // number of the selected section, -1 none
    int Geaendert = 0;
    const TRBauteil* Bauteil = nullptr;
    // Closes the diagram windows of a section number of the component (the editor's).
    std::function<void(int bereich)> DiagrammeSchliessen;

    TTreeList* Liste;
    TEdit* SummeFeld;
    TButton *Neu, *Aendern, *Kopieren, *Loeschen;
    TEdit* ZellenEdit = nullptr;
    int EditZeile = -1, EditSpalte = -1;

private:
    void ZeileSetzen(const TEinfachBauteil& b, int zeile);
    void ListeFuellen();
    void KnoepfeAktivieren(bool an);
    // The change dialog on the section; true after OK, with the values taken over.
    bool Bearbeiten(TEinfachBauteil& b, UINT titel);
    void Waehlen(int zeile);
    DECLARE_RESPONSE_TABLE(TBauteilFlaechenBereicheDialog);
};
