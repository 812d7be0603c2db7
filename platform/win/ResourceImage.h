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
//   dialogs, menus, bitmaps, icons, cursors: u32 count, each a record, sorted by id
// A text is u32 length and its bytes; an id is u8 0 with an i32 number or u8 1 with a text.

#include "win/ResourceScript.h"
#include "win/StringTable.h"

#include <string>
#include <string_view>

// The image of a folder's resources (texts converted from UTF-8 to Windows-1252).
std::string ResourceImageWrite(const TResourceScript& script);

// Reads an image: the dialogs, menus and images into `script` (their script names into
// script.Names), the texts into `texts` as a table over the image's own bytes, which must
// therefore live as long as the table and its copies (an image the program holds does).
// script.Strings stays empty. On a damaged image (short, foreign, another version, a field
// outside the image) the result is false, `error` reads "<name>: <what>", and `script` and
// `texts` hold nothing of it.
bool ResourceImageRead(std::string_view image, const std::string& name, TResourceScript& script,
                       TStringTable& texts, std::string* error = nullptr);
