#pragma once
// A module's resources: the resource scripts of one deliverable, compiled into the program
// as Qt resources under ":/<folder>/" (suite_resources in CMake) together with the image the
// build made of them (win/ResourceImage.h), read once per process and folder (modules of one
// folder share what was read), and the images their BITMAP and ICON lines name.

#include "win/ResourceScript.h"
#include "win/StringTable.h"
#include "win/WinTypes.h"

#include <QIcon>
#include <QPixmap>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TModule {
public:
    // Reads the resource folder's image (the name when no folder is given), or, for a folder
    // compiled without one, every "*.rc" in file-name order; a module without scripts has no
    // resources. A malformed script is reported in a message box naming file and line; the
    // resources read before it stay. A damaged image is reported the same way and gives none.
    explicit TModule(const std::string& name, const std::string& resourceFolder = {});
    virtual ~TModule();
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    const std::string& GetName() const { return Name; }
    void SetName(const char* name) { Name = name ? name : ""; }
    const std::string& GetResourceFolder() const { return Folder; }
    // Reads the resources of another folder in place of the present ones; false (with
    // ResourceError set) when a script is malformed.
    bool LoadResources(const std::string& folder);
    const TResourceScript& Resources() const { return *Script; }
    // "" when every script was read.
    const std::string& ResourceError() const { return Error; }

    const TDialogTemplate* FindDialog(const TResId& id) const { return Script->FindDialog(id); }
    const TMenuTemplate* FindMenu(const TResId& id) const { return Script->FindMenu(id); }
    // A null pixmap or icon when the module has no such image.
    QPixmap LoadBitmap(const TResId& id) const;
    QIcon LoadIcon(const TResId& id) const;
    // A cursor of the module (Cursors.h); 0 when the module has no such cursor.
    uint32_t LoadCursor(const TResId& id) const;
    // The module's string table (Windows-1252), as LoadString of platform/win reads it; the
    // modules of one folder share it, and a program installs it as its own table without a copy.
    const TStringTable& StringTable() const { return Texte; }
    int LoadString(UINT id, char* buffer, int size) const;
    std::string LoadString(UINT id) const;
    HINSTANCE GetInstance() const { return Instance; }

    // The module of that name, made before; nullptr when there is none.
    static TModule* FindModule(const std::string& name);

private:
    std::string Name;
    std::string Folder;
    std::shared_ptr<const TResourceScript> Script; // never null
    TStringTable Texte;
    std::string Error;
    HINSTANCE Instance = nullptr;
    mutable std::map<TResId, uint32_t> Cursors;
};
