/*
 * Keeps the recent paths in step in three places: the array, the menu entries and the registry.
 * RemoveEntry counts on place p of the array standing at menu position FirstIndex_ + p, so both
 * are shifted together. Add and Remove save at once, while RemoveEntry leaves that to its caller.
 * A menu click goes through ItemClick to the virtual DoOnClick.
 */
#include "verwaltung/Lastfile.h"

#include "dateien/Zuletzt.h"

#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/PjVerw.h"
#include "verwaltung/Texte.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/Registry.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD WertGroesse = 260; // the bytes of every stored path value

std::string Klein(const std::string& s)
{
    std::string k = s;
    for (char& c : k) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
    return k;
}

std::string WertName(int platz) { return "File" + std::to_string(platz); }

} // namespace

// FirstIndex_ is the position of the menu's final item at the start: with 10 items it is 9. It is
// computed from ParentItem_, which therefore has to stay declared before it.
TLastFilename::TLastFilename(TFrameWindow* ownerForm, TMenuItems parentItem, std::string regKey)
    : RegKey(std::move(regKey)), OwnerForm(ownerForm), ParentItem_(parentItem),
      FirstIndex_(ParentItem_.GetItemCount() - 1)
{
    LoadFromRegistry();
}

void TLastFilename::EintragEinfuegen(int pos, const std::string& path)
{
    // The click holds its own copy of the path, as the array's places shift under the menu.
    ParentItem_.InsertItem(pos, path.c_str(), [this, path] { ItemClick(path); });
}

void TLastFilename::LoadFromRegistry()
{
    ZuletztGenutzteLesen(RegKey.c_str(), Filenames_);
    int pos = FirstIndex_;
    for (const std::string& pfad : Filenames_)
        if (!pfad.empty()) EintragEinfuegen(pos++, pfad);
    if (pos > FirstIndex_) ParentItem_.InsertSeparator(pos);
}

void TLastFilename::SaveToRegistry()
{
    HKEY key = nullptr;
    const bool offen = RegCreateKeyEx(HKEY_CURRENT_USER, RegKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS;
    for (int platz = 0; platz < Plaetze; ++platz) {
        // Zero-filled, and at most 259 bytes are copied, so the value stays null-terminated.
        char daten[WertGroesse] = {};
        std::memcpy(daten, Filenames_[platz].data(), std::min<size_t>(Filenames_[platz].size(), PfadZeichen));
        if (!offen || RegSetValueEx(key, WertName(platz).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(daten),
                                    WertGroesse) != ERROR_SUCCESS)
            MessageBox(0, Text(IDS_SPEICHERN_GESCHEITERT).c_str(), "", MB_OK);
    }
    if (offen) RegCloseKey(key);
}

void TLastFilename::RemoveEntry(const std::string& path)
{
    const std::string gesucht = Klein(path);
    for (int platz = 0; platz < Plaetze; ++platz) {
        if (Klein(Filenames_[platz]) != gesucht) continue;
        ParentItem_.DeleteItem(FirstIndex_ + platz);
        for (int p = platz; p + 1 < Plaetze; ++p) Filenames_[p] = Filenames_[p + 1];
        Filenames_[Plaetze - 1].clear();
        --platz; // the place now holds the next path
    }
}

void TLastFilename::Remove(const std::string& path)
{
    RemoveEntry(path);
    SaveToRegistry();
}

void TLastFilename::Add(const std::string& path)
{
    std::string pfad = path.substr(0, PfadZeichen);
    // With FirstIndex_ 9 and the old separator at 8, the new one pushes it to 9, and the entry
    // inserted at 9 lands between the two.
    if (ParentItem_.GetItemCount() == FirstIndex_ + 1) ParentItem_.InsertSeparator(FirstIndex_ - 1);
    RemoveEntry(pfad);
    for (int p = Plaetze - 1; p > 0; --p) Filenames_[p] = Filenames_[p - 1];
    Filenames_[0] = pfad;
    // With FirstIndex_ 9, six entries and the second separator make 9 + 8 = 17 items; the sixth
    // entry, at 14, goes. A path that was already listed has just left the menu, so the count is
    // 16 and nothing more is deleted.
    if (ParentItem_.GetItemCount() == FirstIndex_ + 8) ParentItem_.DeleteItem(FirstIndex_ + 5);
    EintragEinfuegen(FirstIndex_, pfad);
    SaveToRegistry();
}

void TLastFilename::ItemClick(const std::string& path)
{
    ClickedFilename_ = path;
    DoOnClick();
}

void TLastFilename::DoOnClick()
{
    MessageBox(0, Utf8ToCp1252("Fehler: Die Funktion DoOnClick muss überschrieben werden!").c_str(), "", MB_OK);
}

TBeschreibungLastFilename::TBeschreibungLastFilename(TFormPjVerw& form, TMenuItems parentItem, std::string regKey)
    : TLastFilename(&form, parentItem, std::move(regKey)), Form(form)
{
}

void TBeschreibungLastFilename::DoOnClick()
{
    const std::string pfad = ClickedFilename(); // the entry may go while the project closes
    if (Form.ProjectOpen()) {
        Form.Schlieen2Click();
        // Still open means that closing was refused; the current project then stays.
        if (Form.ProjectOpen()) return;
    }
    struct stat st{};
    if (::stat(Cp1252ToUtf8(pfad).c_str(), &st) == 0) Form.OeffnenGewaehlt(pfad);
    else Meldung(Form.GetHandle(), IDS_PROJEKT_FEHLT, IDS_PROJEKT_OEFFNEN, MB_OK);
}
