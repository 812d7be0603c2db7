#pragma once
// TLastFilename: the files used last, six paths kept as the values "File0" to "File5" of a
// registry key and shown as entries of a menu, between two separators above the menu's last
// item. A click on an entry calls DoOnClick, which a subclass gives its meaning;
// TBeschreibungLastFilename opens the clicked project description.

#include "owl/MenuItems.h"

#include <array>
#include <string>

class TFormPjVerw;
class TFrameWindow;

class TLastFilename
{
public:
    static constexpr int Plaetze = 6;
    static constexpr int PfadZeichen = 259;

    // parentItem ends with a separator and one final item; the entries go above them.
    TLastFilename(TFrameWindow* ownerForm, TMenuItems parentItem, std::string regKey);
    virtual ~TLastFilename() = default;
    TLastFilename(const TLastFilename&) = delete;
    TLastFilename& operator=(const TLastFilename&) = delete;

    // The path at the top (a path already listed, in any letter case, leaves its old place), saved.
    void Add(const std::string& path);
    // The path out of the list and the menu, not saved.
    void RemoveEntry(const std::string& path);
    // RemoveEntry, then saved.
    void Remove(const std::string& path);
    void LoadFromRegistry();
    // Every place is written, free ones as empty strings; each value that fails says so.
    void SaveToRegistry();
    // The click on an entry: its path into ClickedFilename, then DoOnClick.
    void ItemClick(const std::string& path);
    virtual void DoOnClick();

    const std::array<std::string, Plaetze>& Filenames() const { return Filenames_; }
    const std::string& ClickedFilename() const { return ClickedFilename_; }
    int FirstIndex() const { return FirstIndex_; }
    TMenuItems& ParentItem() { return ParentItem_; }

private:
    void EintragEinfuegen(int pos, const std::string& path);

    std::array<std::string, Plaetze> Filenames_;
    std::string RegKey;
    TFrameWindow* OwnerForm;
    TMenuItems ParentItem_;
    int FirstIndex_;
    std::string ClickedFilename_;
};

class TBeschreibungLastFilename : public TLastFilename
{
public:
    TBeschreibungLastFilename(TFormPjVerw& form, TMenuItems parentItem, std::string regKey);
    // Closes the open project, then opens the clicked description as "Öffnen" does; a file
    // that is gone is told and stays in the list.
    void DoOnClick() override;

private:
    TFormPjVerw& Form;
};
