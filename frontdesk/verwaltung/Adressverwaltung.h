#pragma once
// TFormAdressverwaltung: the address manager. It lists the address book's entries sorted by
// name, edits the selected one and writes the book back when it closes; while it shows, the
// address file is held against other launchers. TransferAddress carries one address between
// the manager and the pages of the project manager.

#include "dateien/Adressen.h"

#include "owl/TDialog.h"

#include <array>
#include <string>

class TButton;
class TEdit;
class TListView;

// The address that passes between the manager and the pages; empty at start.
TAdresse& TransferAddress();

class TFormAdressverwaltung : public TDialog
{
public:
    // pfad: the address file (Windows-1252). uebernehmen: "Übernehmen" is shown (the pages'
    // "Öffnen"); appendTransfer: a copy of TransferAddress is listed as a new entry (the
    // pages' "Speichern").
    TFormAdressverwaltung(TWindow* parent, std::string pfad, bool uebernehmen, bool appendTransfer,
                          TModule* module = nullptr);
    ~TFormAdressverwaltung() override;

    void SetupWindow() override;
    bool EvInitDialog(HWND focus) override;
    void CmOk() override;
    void Destroy(int retVal = 0) override;

    void EnableInput(bool on);
    void ShowAddress();
    void StoreAddress();
    void StoreName();
    // The events of the window.
    void FormShow();
    void FormClose();
    void ListViewAdressenSelectItem(int index, bool selected);
    void ListViewAdressenDblClick();
    void ListViewAdressenMouseUp();
    void BitBtnNeuClick();
    void BitBtnLoeschenClick();
    void EditExit();
    void EditNameExit();

    bool GetSaveOnClose() const { return SaveOnClose; }
    int GetLockHandle() const { return LockHandle; }
    const TAdressverwaltung& GetAddresses() const { return Addresses; }

    TListView* ListViewAdressen;
    TEdit* EditName;
    std::array<TEdit*, 13> Edits; // Edit1 to Edit13
    TButton *BitBtnNeu, *BitBtnLoeschen, *BitBtnUebernehmen, *BitBtnClose;

private:
    TAdresse* Selected() const;
    std::string Pfad;
    bool Uebernehmen;
    TAdressverwaltung Addresses;
    int LockHandle = 0;
    bool SaveOnClose = true;
    bool AppendTransfer = false;
    bool FokusGesetzt = false;
    bool Geschlossen = false;
    bool InNamenspruefung = false;
    DECLARE_RESPONSE_TABLE(TFormAdressverwaltung);
};
