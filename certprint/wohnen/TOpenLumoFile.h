#pragma once
// TOpenLumoFile: the archive chooser. After an import it lists the archives of the imported
// building (same object address) and asks whether the data become a new archive (IDYES) or
// overwrite the archive chosen (IDNO); Cancel ends the import. In open mode it lists every
// archive and opens the one chosen (IDNO). It keeps the archive list file beside the
// archives, so that the address and date of each archive show without reading it.

#include "wohnen/Archivliste.h"

#include "gdi/TColor.h"
#include "owl/TDialog.h"

#include <string>
#include <vector>

class TRadioButton;
class TCheckBox;
class TEdit;
class TStatic;
class TButton;
class TStringGrid;

namespace certprint {

// The selection colour of a data row.
inline constexpr TColor AuswahlBlau{182, 202, 234};

class TOpenLumoFile : public TDialog
{
public:
    static constexpr int Breite = 715, Hoehe = 533; // the client area [pixels]

    // archivordner: the archive folder of the form in use (ending in '/'); listendatei: the
    // archive list file of the form.
    TOpenLumoFile(TWindow* parent, std::string archivordner, std::string listendatei);
    ~TOpenLumoFile() override;

    void SetupWindow() override;
    void FormCreate();
    void ReadFiles(const std::string& adresse, bool filtern);
    void ChangeToOpenFileMode();
    void ReadLumoFileList(const std::string& adresse, bool filtern);
    void SaveLumoFileList();
    void AddToLumoFileList(const std::string& pfad, const std::string& adresse, const std::string& datum,
                           const std::string& t4, const std::string& t5, const std::string& t6, const std::string& t7);

    void RadioButtonClick();
    void GridLumoFilesClickCell(int col, int row);
    void GridLumoFilesGetCellColor(int col, int row, TColor& hintergrund, TColor& schrift) const;
    void ShowAllCheckBoxClick();
    void ButtonOkClick();
    void ButtonCancelClick();
    void BtnHilfeClick();

    // The archive files of the folder (the hidden file list), and the list in memory.
    const std::vector<std::string>& ListBoxFiles() const { return Dateien; }
    const TArchivliste& GridLumolist() const { return Liste; }
    bool OffenModus() const { return OpenMode; }
    int AusgewaehlteZeile() const { return SelectedRow; }

    TRadioButton* RadioButtonNeu;
    TRadioButton* RadioButtonUpdate;
    TStringGrid* GridLumoFiles;
    TCheckBox* ShowAllCheckBox;
    TEdit* EditFilename;
    TStatic* LabelHinweis1;
    TStatic* LabelHinweis2;
    TButton* ButtonOk;
    TButton* ButtonCancel;
    TButton* BtnHilfe;

    // The help file the help button opens.
    std::string Hilfedatei;

    // What the controls show, also while the window does not exist.
    struct TZustand
    {
        bool Neu = true; // RadioButtonNeu checked, else RadioButtonUpdate
        bool NeuSichtbar = true, UpdateSichtbar = true, UpdateAn = true;
        bool ShowAll = false, ShowAllSichtbar = true;
        bool EditAn = false;
        std::string Dateiname;
        bool OkAn = true;
        bool HinweisSichtbar = false;
        bool AuswahlZeigen = false;
        std::string OkText = "OK", CancelText = "Programm abbrechen", Titel = "vexa Energieausweis";
        std::vector<TArchivzeile> Zeilen; // the rows shown below the header
    };
    const TZustand& Zustand() const { return Z; }

private:
    void DateienLesen();
    void SteuerungAktualisieren();
    void Anzeigen();
    TZustand Z;
    std::string Archivordner, Listendatei;
    std::vector<std::string> Dateien;
    TArchivliste Liste;
    std::string Adresse;
    bool Filtern = true;
    int SelectedRow = -1;
    bool InitPhase = true;
    bool OpenMode = false;
    int OkAntwort = IDYES;
    bool Zeigt = false; // the controls exist
    DECLARE_RESPONSE_TABLE(TOpenLumoFile);
};

} // namespace certprint
