#pragma once
// TFormVariantenmanager: the list of the open project's variants (dialog FormVariantenmanager
// of resources/certdesk). It shows each variant's name, description, renovation marks,
// results, plant, requirement and geometry from the caller's record, lets the user rename,
// describe and mark a variant, copy one, add an empty one and delete one, and reports every
// change at once through the caller's callback, after the record holds it. When it closes,
// the selected row and the three options go back into the record.

#include "entry/TVariantenmanagerDaten.h"

#include "owl/TForm.h"

#include <functional>
#include <string>
#include <vector>

class TBandedTableView;
class TButton;
class TCheckBox;
class TEdit;
class TPageControl;
class TStatic;

// What the form reports: the action (0 renamed, 1 described, 2 copied, 3 deleted, 4 empty
// variant added, 5 marks changed) and the variant's index.
using TVariantenMeldung = std::function<void(int aktion, int index)>;

class TFormVariantenmanager : public TForm
{
public:
    explicit TFormVariantenmanager(TWindow* parent);
    ~TFormVariantenmanager() override;

    TVariantenmanagerDaten* Daten = nullptr;
    TVariantenMeldung Melden;

    // The record into the options and the grid, one row per variant.
    void Einlesen();
    // The selected row (-1 for none) and the three options into the record.
    void FormularAuslesen();
    void VariantenAktionMelden(int aktion, int index);
    bool VariantennameVorhanden(const std::string& name, int zeile) const;
    std::string EindeutigerVariantenname(const std::string& name, int zeile) const;
    // The requirement text of a variant as the grid shows it.
    std::string Anforderungstext(int i) const;
    // The first selected row; -1 for none.
    int Auswahl() const;

    void CBDetailsClick();
    void BitBtnKopierenClick();
    void BitBtnLoeschenClick();
    void BitBtnLeereVarianteClick();
    void BitBtnHelpClick();

    void SetupWindow() override;

    TButton *BitBtnBearbeitenV2, *BitBtnHelp, *BitBtnKopieren, *BitBtnLeereVariante, *BitBtnLoeschen;
    TCheckBox *CBDetails, *CBDialogOeffnen, *CBVarianteOeffnen;
    TStatic *Label1, *Label2;
    TEdit* MemoAbkuerzungen;
    TPageControl* PageControlVarianten;
    TBandedTableView* tbvVarManager;

    // The grid's columns.
    struct TSpalten
    {
        int Name, Beschreibung, Marken[7], QP, QPZul, HT, HTZul, eP, Anlagen, Anforderung, Erfuellt, A, Ve, AVe, AN;
    } Spalte{};
    // The five detail bands.
    std::vector<int> Detailbaender;

private:
    int AnzahlImSatz() const;
    std::vector<std::string> Namen() const;
    // Row i of the grid from entry i; the requirement text as given.
    void ZeileFuellen(int i, const std::string& anforderung);
    void NameGeprueft(int zeile, std::string& text, bool& gueltig, std::string& fehler);
    void Meldungsfenster(UINT text, const std::string& wert = "");
    int Breite() const;
    void BreiteSetzen(int breite);
};

// The variant manager on the record: shown modally, every change reported through `melden`
// while it is open; true when it closed (the selected row is then in the record).
bool StartVariantenmanager(TVariantenmanagerDaten* daten, const char* hilfeDatei, HWND owner, TVariantenMeldung melden);
