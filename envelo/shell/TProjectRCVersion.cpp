/*
 * Reads version text from the Qt resources into a map of paths and values and looks single values
 * up in it. Lesen leaves Uebersetzung empty unless it finds a usable translation, and Wert takes
 * that as the sign that there is nothing to look up.
 */
#include "shell/TProjectRCVersion.h"

#include "owl/TModule.h"

#include "win/Codepage1252.h"

#include <QFile>

#include <cstdio>
#include <sstream>

TProjectRCVersion::TProjectRCVersion(const TModule& module)
{
    QFile datei(QString::fromStdString(":/" + module.GetResourceFolder() + "/version"));
    if (!datei.open(QIODevice::ReadOnly)) return;
    Lesen(datei.readAll().toStdString());
}

void TProjectRCVersion::Lesen(const std::string& text)
{
    Block.clear();
    Uebersetzung.clear();
    std::istringstream zeilen(text);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const auto gleich = zeile.find('=');
        // Only lines that begin with a backslash and contain an equals sign count; the first such
        // sign ends the path, so a value may contain more.
        if (zeile.empty() || zeile[0] != '\\' || gleich == std::string::npos) continue;
        Block[zeile.substr(0, gleich)] = Utf8ToCp1252(zeile.substr(gleich + 1));
    }
    const auto t = Block.find("\\VarFileInfo\\Translation");
    unsigned sprache = 0, codepage = 0;
    if (t == Block.end() || std::sscanf(t->second.c_str(), "%x %x", &sprache, &codepage) != 2) {
        Block.clear();
        return;
    }
    char name[16];
    std::snprintf(name, sizeof name, "%08lx", static_cast<unsigned long>((sprache & 0xFFFF) << 16 | (codepage & 0xFFFF)));
    Uebersetzung = name;
}

bool TProjectRCVersion::Wert(const char* schluessel, const char*& value) const
{
    if (Uebersetzung.empty()) return false;
    const auto w = Block.find("\\StringFileInfo\\" + Uebersetzung + "\\" + schluessel);
    if (w == Block.end()) return false;
    // Points into the map, so another call of Lesen makes it invalid.
    value = w->second.c_str();
    return true;
}
