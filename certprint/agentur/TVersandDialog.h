#pragma once
// TVersandDialog, "Versand der Archivdateien per E-Mail": the offer to mail anonymised copies
// of the archive files to the agency. The user marks the files to send; OK mails their
// copies in one message, then files every archive: sent ones into "Versandte Dateien",
// unmarked ones into "Nicht versandte Dateien" or left in place. A mail that does not go
// moves nothing.

#include "owl/ListView.h"
#include "owl/TDialog.h"

#include <string>
#include <vector>

class TStatic;
class TRadioButton;
class TButton;
class QTableWidgetItem;

namespace certprint {

class TVexaCommons;

// The grid of the files with its check boxes in the first column.
class TVersandGrid : public TStringGrid
{
public:
    TVersandGrid(TWindow* parent, int resourceId) : TStringGrid(parent, resourceId) {}
    std::vector<bool> Markiert; // one a data row (row 1 is the first)
    // The check boxes onto the shown cells of the first column.
    void KaestchenZeigen();

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;

private:
    bool Setzt = false;
};

class TVersandDialog : public TDialog
{
public:
    static constexpr int Breite = 630, Hoehe = 488; // the client area [pixels]
    static constexpr const char* Kopfpraefix = "Es befinden sich mehr als 5 Energiep\xE4sse im Archiv.\n\n";

    TVersandDialog(TWindow* parent, TVexaCommons& dienste, bool beimSchliessen, bool versionspruefung, bool hinweisAus);
    ~TVersandDialog() override;

    void SetupWindow() override;
    void ReadLumoFileList();
    int FindFileInFileBox(const std::string& name) const;
    int FindFileInGrid(const std::string& name) const;
    void ProcessEMail();
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonHelpClick();
    void HandleSMTPConnectError();
    // The mark of a data row (from 1), as a click on its box sets it.
    void Markieren(int zeile, bool an);
    void NichtVersandteVerschieben(bool verschieben);

    struct TZeile
    {
        std::string Name, Adresse, Datum;
    };
    struct TZustand
    {
        std::string Kopf;
        bool HinweisSichtbar = true;
        std::vector<TZeile> Zeilen;
        bool Verschieben = true; // MoveNotSentFiles, else KeepNotSentFiles
    };
    const TZustand& Zustand() const { return Z; }
    const std::vector<bool>& Markierungen() const { return GridSendFiles->Markiert; }
    // The archive folder's files (the hidden list), sorted by name.
    const std::vector<std::string>& ListBoxFiles() const { return Dateien; }

    TStatic* HeaderText;
    TStatic* Hinweis1;
    TStatic* HinweisSiegel;
    TVersandGrid* GridSendFiles;
    TRadioButton* MoveNotSentFiles;
    TRadioButton* KeepNotSentFiles;
    TButton* ButtonOk;
    TButton* ButtonCancel;
    TButton* ButtonHelp;

    // What a seal certificate's copy keeps, beside the hint.
    static const char* const SiegelHinweis;

private:
    void Anzeigen();
    // Moves keeping the name; where the plain move fails, copies over the target and deletes the source.
    bool Verschieben(const std::string& quelle, const std::string& zielordner, std::string& ziel);
    TVexaCommons& Dienste;
    bool BeimSchliessen, Versionspruefung, HinweisAus;
    TZustand Z;
    std::vector<std::string> Dateien;
    bool Zeigt = false;
    DECLARE_RESPONSE_TABLE(TVersandDialog);
};

// The archive files of a folder ("*.lumo", in any case of letters), regular files, sorted by name.
std::vector<std::string> Archivdateien(const std::string& ordner);

} // namespace certprint
