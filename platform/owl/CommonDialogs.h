#pragma once
// TFileOpenDialog, TFileSaveDialog, TOpenSaveDialog, TOpenSaveData: the common file dialogs
// (open, save) on Qt's file dialog, with the class library's data record; message boxes of
// platform/win's seam are shown as Qt message boxes once the application exists. Both go
// through the modal handler in tests.

#include "owl/TWindow.h"

#include <memory>
#include <string>

// OFN flags the system sets; the dialogs honour the overwrite prompt and "file must exist".
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct TOpenSaveData {
    DWORD Flags = 0;
    // "Projekt Dateien *.pro |*.pro|Alle Dateien *.* |*.*" (Windows-1252): description and pattern in turn.
    std::string Filter;
    int FilterIndex = 1;
    char FileName[MAX_PATH] = {}; // in: the proposed name; out: the chosen path (Windows-1252)
    std::string InitialDir;
    std::string DefExt; // without the dot
    DWORD Error = 0;
    TOpenSaveData() = default;
    TOpenSaveData(DWORD flags, const char* filter, const char* initialDir = nullptr, const char* defExt = nullptr);
};

class TOpenSaveDialog {
public:
    using TData = TOpenSaveData;
};

class TFileOpenDialog {
public:
    TFileOpenDialog(TWindow* parent, TOpenSaveData& data, const char* title = nullptr);
    // IDOK with data.FileName set, or IDCANCEL.
    int Execute();

private:
    TWindow* Parent;
    TOpenSaveData& Data;
    std::string Title;
};

class TFileSaveDialog {
public:
    TFileSaveDialog(TWindow* parent, TOpenSaveData& data, const char* title = nullptr);
    int Execute();

private:
    TWindow* Parent;
    TOpenSaveData& Data;
    std::string Title;
};

// The widget-based file dialog the two dialogs above show, set up from the data: its columns
// are wide enough for their headings and contents. The caller runs or shows it.
class QFileDialog;
std::unique_ptr<QFileDialog> MakeFileDialog(TWindow* parent, const TOpenSaveData& data, const std::string& title, bool save);

// Qt's filter text of a Windows filter ("Beschreibung (*.pro);;Alle (*.*)").
std::string QtFileFilter(const std::string& windowsFilter);
