/*
 * Keeps the whole dialog state in Z and copies it to the controls in Anzeigen, so every method
 * also works before the window exists. The constructor scans the archive folder once into Dateien.
 * ReadFiles then merges that scan with the stored list, builds the visible rows and picks new or
 * update as the starting choice. The handlers change Z, mostly through SteuerungAktualisieren, and
 * redraw only once SetupWindow has set Zeigt. The caller reads the outcome from the dialog result
 * and from Zustand().
 */
#include "wohnen/TOpenLumoFile.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include "wohnen/WohnenIds.h"

#include "bindung/Bindung.h"
#include "dienste/Pfadnamen.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/ListView.h"

#include <QTableWidget>
#include <QTreeWidget>

#include <QWidget>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace certprint {

namespace {

// Lower case and five characters long; IstArchivname folds and cuts the name to match exactly
// this.
const char* const Endung = ".lumo";

// Folds only A to Z by hand, so the result does not depend on the locale: "HAUS.LUMO" ends in
// ".lumo" after folding and passes.
bool IstArchivname(const std::string& name)
{
    // Without this, size() - 5 would wrap around for a shorter name and substr would throw.
    if (name.size() < 5) return false;
    std::string e = name.substr(name.size() - 5);
    for (char& c : e)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return e == Endung;
}

} // namespace

DEFINE_RESPONSE_TABLE1(TOpenLumoFile, TDialog)
EV_COMMAND(IDC_BUTTONOK, ButtonOkClick), EV_COMMAND(IDC_BUTTONCANCEL, ButtonCancelClick),
    EV_COMMAND(IDC_BTNHILFE, BtnHilfeClick), EV_BN_CLICKED(IDC_RADIOBUTTONNEU, RadioButtonClick),
    EV_BN_CLICKED(IDC_RADIOBUTTONUPDATE, RadioButtonClick),
    EV_BN_CLICKED(IDC_SHOWALLCHECKBOX, ShowAllCheckBoxClick), END_RESPONSE_TABLE;

// The controls are only created as objects here. FormCreate comes last and touches just the state
// and the folder, since no control may be written before SetupWindow.
TOpenLumoFile::TOpenLumoFile(TWindow* parent, std::string archivordner, std::string listendatei)
    : TDialog(parent, IDD_OPENLUMOFILE), Archivordner(std::move(archivordner)), Listendatei(std::move(listendatei))
{
    RadioButtonNeu = new TRadioButton(this, IDC_RADIOBUTTONNEU);
    RadioButtonUpdate = new TRadioButton(this, IDC_RADIOBUTTONUPDATE);
    GridLumoFiles = new TStringGrid(this, IDC_GRIDLUMOFILES);
    ShowAllCheckBox = new TCheckBox(this, IDC_SHOWALLCHECKBOX);
    EditFilename = new TEdit(this, IDC_EDITFILENAME);
    LabelHinweis1 = new TStatic(this, IDC_LABELHINWEIS1);
    LabelHinweis2 = new TStatic(this, IDC_LABELHINWEIS2);
    ButtonOk = new TButton(this, IDC_BUTTONOK);
    ButtonCancel = new TButton(this, IDC_BUTTONCANCEL);
    BtnHilfe = new TButton(this, IDC_BTNHILFE);
    FormCreate();
}

TOpenLumoFile::~TOpenLumoFile() = default;

void TOpenLumoFile::FormCreate()
{
    // Until ReadFiles clears this flag, SteuerungAktualisieren returns at once and the defaults of
    // Z stay as they are.
    InitPhase = true;
    OpenMode = false;
    SelectedRow = -1;
    Z.Neu = true;
    DateienLesen();
}

// Runs from FormCreate alone, so Dateien is a snapshot: a file added to the folder later does not
// appear in the rows of this dialog. A folder that cannot be opened leaves the list empty.
void TOpenLumoFile::DateienLesen()
{
    Dateien.clear();
    // The folder's names are UTF-8; the program keeps them as its texts.
    const std::string ordner = TVexaCommons::Dateiname(Archivordner);
    if (DIR* d = ::opendir(ordner.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (!IstArchivname(name)) continue;
            struct stat st
            {
            };
            // The name has to survive the way into the code page and back, because later steps
            // rebuild the path from this text; a lost character would lead to another file name.
            const std::string text = Utf8ToCp1252(name);
            if (Cp1252ToUtf8(text) != name) continue; // a name the program's texts cannot hold
            // Uses the raw UTF-8 name and appends it directly, which is why the folder must end in
            // '/'. A directory called "x.lumo" is dropped here.
            if (::stat((ordner + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) Dateien.push_back(text);
        }
        ::closedir(d);
    }
    // readdir promises no order; sorting fixes the order in which unlisted files are added to the
    // stored list.
    std::sort(Dateien.begin(), Dateien.end());
}

void TOpenLumoFile::SetupWindow()
{
    TDialog::SetupWindow();
    GetWidget()->setFixedSize(Breite, Hoehe);
    LabelHinweis2->SetCaption("Alle Daten der vorhandenen Archivdatei werden \xFC"
                              "berschrieben.");
    // Together the columns take 160 + 370 + 110 = 640 of the 715 pixels of the client width.
    GridLumoFiles->SetColWidth(0, 160);
    GridLumoFiles->SetColWidth(1, 370);
    GridLumoFiles->SetColWidth(2, 110);
    GridLumoFiles->OnSelectCell = [this](TStringGrid&, int c, int r) { GridLumoFilesClickCell(c, r); };
    // Set only after the base class has set up the window; from here on each change of state is
    // drawn, and the first Anzeigen shows what was gathered before.
    Zeigt = true;
    Anzeigen();
}

void TOpenLumoFile::ReadFiles(const std::string& adresse, bool filtern)
{
    Adresse = adresse;
    Filtern = filtern;
    InitPhase = false;
    SelectedRow = -1;
    ReadLumoFileList(adresse, filtern);
    // Runs with the previous choice still in Z.Neu; the call at the end derives the control states
    // again from the new choice.
    SteuerungAktualisieren();
    // With at least one row, overwriting is preselected; with none, only the new archive is left
    // and the update button is disabled.
    if (!Z.Zeilen.empty()) {
        Z.UpdateAn = true;
        Z.Neu = false;
    } else {
        Z.UpdateAn = false;
        Z.Neu = true;
    }
    SteuerungAktualisieren();
}

void TOpenLumoFile::ReadLumoFileList(const std::string& adresse, bool filtern)
{
    // Row 0 is the header. A list that fails to load or is empty starts with one blank header row,
    // so the loops can begin at 1.
    if (!ArchivlisteLaden(Listendatei, Liste) || Liste.empty()) Liste.assign(1, TArchivzeile(ArchivlisteFelder));
    for (const std::string& datei : Dateien) {
        bool bekannt = false;
        for (size_t r = 1; r < Liste.size() && !bekannt; ++r) bekannt = Liste[r][0] == datei;
        if (bekannt) continue;
        // Only files without an entry are opened; their address comes from the archive itself and
        // their date from the file's modification time.
        TIniFile ini(Archivordner + datei);
        std::string a;
        VexaCommons().MakeObjektAdresse(ini.ReadString("Allgemeine_Angaben", "Objekt_PLZ", ""),
                                        ini.ReadString("Allgemeine_Angaben", "Objekt_Ort", ""),
                                        ini.ReadString("Allgemeine_Angaben", "Objekt_Strasse", ""), a);
        std::string datum;
        struct stat st
        {
        };
        if (::stat(TVexaCommons::Dateiname(Archivordner + datei).c_str(), &st) == 0) {
            std::tm t{};
            const std::time_t zeit = st.st_mtime;
            localtime_r(&zeit, &t);
            // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1. If stat
            // fails, the date stays empty.
            datum = DatumText(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        }
        TArchivzeile z(ArchivlisteFelder);
        z[0] = datei, z[1] = a, z[2] = datum;
        Liste.push_back(std::move(z));
    }
    Z.Zeilen.clear();
    for (size_t r = 1; r < Liste.size(); ++r) {
        const TArchivzeile& z = Liste[r];
        // Entries whose file is not in the folder scan stay in the stored list but get no row.
        if (std::find(Dateien.begin(), Dateien.end(), z[0]) == Dateien.end()) continue;
        // The address must match to the character; a different spelling of the same address is
        // filtered out.
        if (filtern && z[1] != adresse) continue;
        Z.Zeilen.push_back({z[0], z[1], z[2]});
    }
    // The rows in the order of their file names, as the folder lists them.
    std::stable_sort(Z.Zeilen.begin(), Z.Zeilen.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
    SaveLumoFileList();
    if (Zeigt) Anzeigen();
}

void TOpenLumoFile::SaveLumoFileList() { ArchivlisteSpeichern(Listendatei, Liste); }

void TOpenLumoFile::AddToLumoFileList(const std::string& pfad, const std::string& adresse, const std::string& datum,
                                      const std::string& t4, const std::string& t5, const std::string& t6,
                                      const std::string& t7)
{
    // Reloads the list first, so the search below meets the current entries. It also rebuilds the
    // rows without a filter.
    ReadLumoFileList("", false);
    const std::string name = NurName(pfad);
    size_t r = 1;
    while (r < Liste.size() && Liste[r][0] != name) ++r;
    // When the search ran off the end, r equals the old size and so becomes the index of the
    // appended row. The reference below is taken afterwards because push_back may move the rows.
    if (r == Liste.size()) Liste.push_back(TArchivzeile(ArchivlisteFelder));
    TArchivzeile& z = Liste[r];
    const TArchivzeile vorher = z;
    z[0] = name, z[1] = adresse, z[2] = datum, z[3] = t4, z[4] = t5, z[5] = t6, z[6] = t7;
    // An entry that stays as it was (the same archive saved again the same day) writes nothing.
    if (z != vorher || !FileExists(Listendatei)) SaveLumoFileList();
}

// Derives the dependent states from Neu, OpenMode and Dateiname. For an update without a chosen
// name OK is off until a row is clicked.
void TOpenLumoFile::SteuerungAktualisieren()
{
    if (InitPhase) return;
    Z.AuswahlZeigen = false;
    if (Z.Neu) {
        Z.EditAn = false;
        Z.OkAn = true;
        Z.HinweisSichtbar = false;
    } else {
        Z.EditAn = true;
        Z.OkAn = !Z.Dateiname.empty();
        Z.HinweisSichtbar = !OpenMode;
    }
    if (Zeigt) Anzeigen();
}

void TOpenLumoFile::RadioButtonClick()
{
    if (Zeigt) Z.Neu = RadioButtonNeu->GetCheck() == BF_CHECKED;
    SteuerungAktualisieren();
}

// Grid row 0 is the header, so row 3 means Z.Zeilen[2]. A click on the header keeps the name
// chosen before, and while "new" is selected only the row number is remembered.
void TOpenLumoFile::GridLumoFilesClickCell(int /*col*/, int row)
{
    SelectedRow = row;
    if (!Z.Neu) {
        Z.AuswahlZeigen = true;
        if (row >= 1 && row <= static_cast<int>(Z.Zeilen.size())) {
            Z.Dateiname = Z.Zeilen[row - 1][0];
            Z.OkAn = true;
        }
    }
    if (Zeigt) Anzeigen();
}

void TOpenLumoFile::GridLumoFilesGetCellColor(int /*col*/, int row, TColor& hintergrund, TColor& schrift) const
{
    // The whole grid takes the button face colour while "new" is selected, to show that no row
    // counts then.
    if (Z.Neu || row == 0) hintergrund = clBtnFace;
    else hintergrund = (Z.AuswahlZeigen && row == SelectedRow) ? AuswahlBlau : TColor::White;
    schrift = Z.Neu ? TColor::Gray : TColor::Black;
}

void TOpenLumoFile::ShowAllCheckBoxClick()
{
    if (Zeigt) Z.ShowAll = ShowAllCheckBox->GetCheck() == BF_CHECKED;
    // The chosen file may be absent from the new rows, so the choice is dropped and OK goes off
    // until the next click. The filter uses the address of the last ReadFiles.
    Z.Dateiname.clear();
    ReadFiles(Adresse, !Z.ShowAll);
}

void TOpenLumoFile::ButtonOkClick()
{
    // Checks the state itself, so a command that arrives while OK is off does not close the
    // dialog.
    if (!Z.OkAn) return;
    OkAntwort = Z.Neu ? IDYES : IDNO;
    CloseWindow(OkAntwort);
}

void TOpenLumoFile::ButtonCancelClick() { CloseWindow(IDCANCEL); }

void TOpenLumoFile::BtnHilfeClick()
{
    if (WinHelp(Hilfedatei, HELP_CONTEXT, 1) == THilfeErgebnis::DateiFehlt)
        VexaCommons().MyShowMessage("Die Hilfe ist nicht installiert.");
}

void TOpenLumoFile::ChangeToOpenFileMode()
{
    Z.NeuSichtbar = false;
    Z.Neu = false;
    Z.UpdateSichtbar = false;
    // The literal is split because a hex escape takes every hex digit that follows, and both f
    // would become part of it.
    Z.OkText = "\xD6"
               "ffnen";
    Z.CancelText = "Abbrechen";
    Z.Titel = "Archivdatei \xF6"
              "ffnen";
    // Only ticks the hidden box; whether the rows are filtered is decided by the argument the
    // caller gives ReadFiles.
    Z.ShowAll = true;
    Z.ShowAllSichtbar = false;
    Z.HinweisSichtbar = false;
    OpenMode = true;
    if (Zeigt) Anzeigen();
}

// Writes to the controls without checking that they exist, so callers test Zeigt first.
void TOpenLumoFile::Anzeigen()
{
    SetCaption(Z.Titel.c_str());
    RadioButtonNeu->SetCheck(Z.Neu ? BF_CHECKED : BF_UNCHECKED);
    RadioButtonUpdate->SetCheck(Z.Neu ? BF_UNCHECKED : BF_CHECKED);
    RadioButtonNeu->ShowWindow(Z.NeuSichtbar ? SW_SHOW : SW_HIDE);
    RadioButtonUpdate->ShowWindow(Z.UpdateSichtbar ? SW_SHOW : SW_HIDE);
    RadioButtonUpdate->EnableWindow(Z.UpdateAn);
    ShowAllCheckBox->SetCheck(Z.ShowAll ? BF_CHECKED : BF_UNCHECKED);
    ShowAllCheckBox->ShowWindow(Z.ShowAllSichtbar ? SW_SHOW : SW_HIDE);
    EditFilename->SetCaption(Z.Dateiname.c_str());
    EditFilename->EnableWindow(Z.EditAn);
    EditFilename->SetBkgndColor(Z.EditAn ? clWindow : clBtnFace);
    ButtonOk->EnableWindow(Z.OkAn);
    ButtonOk->SetCaption(Z.OkText.c_str());
    ButtonCancel->SetCaption(Z.CancelText.c_str());
    LabelHinweis1->ShowWindow(Z.HinweisSichtbar ? SW_SHOW : SW_HIDE);
    LabelHinweis2->ShowWindow(Z.HinweisSichtbar ? SW_SHOW : SW_HIDE);

    // One more than the data rows for the header; grid row r therefore shows Z.Zeilen[r - 1].
    const int zeilen = static_cast<int>(Z.Zeilen.size()) + 1;
    GridLumoFiles->SetSize(3, zeilen);
    GridLumoFiles->SetFixed(0, 1);
    GridLumoFiles->SetCell(0, 0, "Datei");
    GridLumoFiles->SetCell(1, 0, "Adresse");
    GridLumoFiles->SetCell(2, 0, "Erstellt am");
    for (int r = 1; r < zeilen; ++r)
        for (int c = 0; c < 3; ++c) GridLumoFiles->SetCell(c, r, Z.Zeilen[r - 1][c].c_str());
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < 3; ++c) {
            GridLumoFiles->SetCellReadOnly(c, r, true);
            TColor h, s;
            GridLumoFilesGetCellColor(c, r, h, s);
            GridLumoFiles->SetCellColor(c, r, h);
        }
}

} // namespace certprint
