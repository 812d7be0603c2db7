#pragma once
// A resource folder compiled at build time: what ParseResourceScript reads of the folder's
// scripts, written by the build's tool ressourcenbild into one image that the program holds
// among its Qt resources, so that a start looks its resources up instead of reading scripts.
// The texts are stored in Windows-1252, as the string table hands them out, and serve the
// table where they stand.
//
// The image (every number little-endian):
//   "RESBILD\0", u32 version (1), u32 the image's length in bytes
//   names:   u32 count, each a text               (the scripts, for messages)
//   texts:   u32 count, count x (u32 number, u32 offset, u32 length) sorted by number,
//            then the texts' bytes; offsets count from the image's first byte
//   dialogs, menus: u32 count, each u32 length and the record, sorted by id
//   bitmaps, icons, cursors: u32 count, each a record, sorted by id
// A text is u32 length and its bytes; an id is u8 0 with an i32 number or u8 1 with a text.

#include "win/ResourceScript.h"
#include "win/StringTable.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The dialogs and menus of an image, each decoded when it is first asked for and kept (the
// image was checked whole when it was read). For the window thread: the first use writes.
class TResourceImageIndex {
public:
    struct TStelle {
        size_t Ab;     // the record's first byte in the image
        size_t Laenge; // [bytes]
    };

    const TDialogTemplate* Dialog(const TResId& id) const;
    const TMenuTemplate* Menu(const TResId& id) const;
    // Every dialog and menu of the image into the script's maps, as a reading of the scripts holds them.
    void AlleLesen(TResourceScript& script) const;

    std::string_view Bild;
    std::vector<std::pair<TResId, TStelle>> Dialoge, Menues; // sorted by id

private:
    mutable std::map<TResId, TDialogTemplate> GeleseneDialoge;
    mutable std::map<TResId, TMenuTemplate> GeleseneMenues;
};

// The image of a folder's resources (texts converted from UTF-8 to Windows-1252).
std::string ResourceImageWrite(const TResourceScript& script);

// Reads an image: the pictures into `script` (the scripts' names into script.Names), its
// dialogs and menus as script.Image, which FindDialog and FindMenu decode at their first
// use, the texts into `texts` as a table over the image's own bytes. The image must
// therefore live as long as the script, the table and their copies (an image the program
// holds does). script.Strings, Dialogs and Menus stay empty. On a damaged image (short,
// foreign, another version, a field outside the image) the result is false, `error` reads
// "<name>: <what>", and `script` and `texts` hold nothing of it.
bool ResourceImageRead(std::string_view image, const std::string& name, TResourceScript& script,
                       TStringTable& texts, std::string* error = nullptr);
