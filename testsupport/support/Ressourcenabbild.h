#pragma once
// Every field of what a resource reading holds, as one text a test compares: the dialogs
// with their controls, the menus with their items, the pictures and the scripts' names; and
// whether a string table holds exactly a reading's texts (in Windows-1252).

#include "win/Codepage1252.h"
#include "win/ResourceImage.h"
#include "win/ResourceScript.h"
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testhilfen {

inline void MenuAbbild(std::ostream& o, const std::vector<TMenuItemTemplate>& items, int tiefe)
{
    for (const TMenuItemTemplate& m : items) {
        o << std::string(2 * tiefe, ' ') << '"' << m.Text << "\" " << m.Id << ' ' << m.Separator << m.Popup << m.Checked
          << m.Grayed << m.Inactive << m.Help << m.Break << " z" << m.Line << '\n';
        MenuAbbild(o, m.Items, tiefe + 1);
    }
}

// A reading of a compiled image counts with all its dialogs and menus, as first uses decode them.
inline std::string Ressourcenabbild(const TResourceScript& gelesen)
{
    TResourceScript s = gelesen;
    if (gelesen.Image) gelesen.Image->AlleLesen(s);
    std::ostringstream o;
    for (const std::string& n : s.Names) o << "skript " << n << '\n';
    for (const auto& [id, d] : s.Dialogs) {
        o << "dialog " << id.ToString() << '/' << d.Id.ToString() << ' ' << d.Extended << ' ' << d.X << ',' << d.Y << ','
          << d.Cx << ',' << d.Cy << " s" << d.Style << " x" << d.ExStyle << " \"" << d.Caption << "\" \"" << d.FontFace << "\" "
          << d.FontSize << ',' << d.FontWeight << ',' << d.FontItalic << " m" << d.Menu.ToString() << ',' << d.HasMenu << " k\""
          << d.ClassName << "\" z" << d.Line << '\n';
        for (const TControlTemplate& c : d.Controls)
            o << "  " << c.Statement << " \"" << c.ClassName << "\" \"" << c.Text << "\" " << c.Id << ' ' << c.X << ',' << c.Y
              << ',' << c.Cx << ',' << c.Cy << " s" << c.Style << " x" << c.ExStyle << " h" << c.HelpId << " z" << c.Line << '\n';
    }
    for (const auto& [id, m] : s.Menus) {
        o << "menu " << id.ToString() << '/' << m.Id.ToString() << " z" << m.Line << '\n';
        MenuAbbild(o, m.Items, 1);
    }
    const auto bilder = [&o](const char* art, const std::map<TResId, TImageResource>& b) {
        for (const auto& [id, i] : b) o << art << ' ' << id.ToString() << '/' << i.Id.ToString() << ' ' << i.File << " z" << i.Line << '\n';
    };
    bilder("bitmap", s.Bitmaps);
    bilder("icon", s.Icons);
    bilder("cursor", s.Cursors);
    return o.str();
}

// The table holds the reading's texts, converted, and nothing else.
inline void TexteWieGelesen(const TStringTable& tabelle, const TResourceScript& gelesen)
{
    EXPECT_EQ(tabelle.Anzahl(), gelesen.Strings.size());
    for (const auto& [id, text] : gelesen.Strings) {
        const auto t = tabelle.Finden(id);
        ASSERT_TRUE(t) << id;
        EXPECT_EQ(*t, Utf8ToCp1252(text)) << id;
    }
}

} // namespace testhilfen
