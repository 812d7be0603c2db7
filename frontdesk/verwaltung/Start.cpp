/*
 * Works out the launcher's paths and its start file. OrdnerFestlegen derives the paths from the
 * program folder and then lets two registry values replace the projects folder and the address
 * file. It writes into the TOrdner it is given; Ordner() holds the one kept for the whole process.
 * StartdateiAusArgumenten just returns its result, and storing it is left to the caller. Texts are
 * held in Windows-1252 and turned back into UTF-8 for the file system calls.
 */
#include "verwaltung/Start.h"

#include "win/Codepage1252.h"
#include "win/Registry.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* OrdnerSchluessel = "Software\\QVR\\Bauphysik\\DIRECTORY";
constexpr size_t Hoechstlaenge = 259; // [characters]

std::string Gekuerzt(std::string s)
{
    if (s.size() > Hoechstlaenge) s.resize(Hoechstlaenge);
    return s;
}

std::string MitTrenner(std::string s)
{
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

bool IstOrdner(const std::string& cp1252)
{
    // The error code form keeps a failed query from throwing; it simply counts as no folder.
    std::error_code e;
    return !cp1252.empty() && fs::is_directory(Cp1252ToUtf8(cp1252), e);
}

// A text value of at most 260 bytes, "" when missing or longer.
std::string Textwert(HKEY key, const char* name)
{
    // One byte longer than the size passed on and filled with zeros, so a value stored without its
    // terminator still ends.
    char puffer[261] = {};
    DWORD typ = 0, groesse = 260;
    if (RegQueryValueEx(key, name, nullptr, &typ, reinterpret_cast<BYTE*>(puffer), &groesse) != ERROR_SUCCESS)
        return {};
    if (typ != REG_SZ && typ != REG_EXPAND_SZ) return {};
    return std::string(puffer);
}

} // namespace

TOrdner& Ordner()
{
    static TOrdner ordner;
    return ordner;
}

std::string StartdateiAusArgumenten(const std::vector<std::string>& argumente, bool& abgelehnt)
{
    abgelehnt = false;
    if (argumente.empty()) return {};
    // Counted in UTF-8 bytes: 259 are taken, 260 are refused rather than cut, since a shortened
    // path would name another file.
    if (argumente.size() > 1 || argumente[0].size() > Hoechstlaenge) {
        abgelehnt = true;
        return {};
    }
    return Utf8ToCp1252(argumente[0]);
}

void OrdnerFestlegen(TOrdner& o, const std::string& programmOrdner)
{
    o.ProgramFolder = Gekuerzt(MitTrenner(Utf8ToCp1252(programmOrdner)));
    o.FormsFolder = Gekuerzt(o.ProgramFolder + "Formulare/");
    o.ProjectFolder = o.ProgramFolder;
    if (std::error_code e; fs::exists(Cp1252ToUtf8(o.ProgramFolder + "projekte"), e))
        o.ProjectFolder = Gekuerzt(o.ProgramFolder + "projekte");
    o.AddressFilePath = Gekuerzt(o.ProgramFolder + "Datenbanken/qvr_adressverwaltung.dat");
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, OrdnerSchluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        // A value counts when it names an existing folder, as the calculation program reads it.
        if (const std::string daten1 = Textwert(key, "Daten1"); IstOrdner(daten1)) o.ProjectFolder = Gekuerzt(daten1);
        // With "/srv/daten" the path becomes "/srv/daten/qvr_adressverwaltung.dat"; otherwise the
        // default set above stays.
        if (const std::string daten2 = Textwert(key, "Daten2"); IstOrdner(daten2))
            o.AddressFilePath = Gekuerzt(MitTrenner(daten2) + "qvr_adressverwaltung.dat");
        RegCloseKey(key);
    }
    const std::string envelo = o.ProgramFolder + "enev01/envelo";
    std::error_code e;
    o.CalcProgramPath = fs::is_regular_file(Cp1252ToUtf8(envelo), e) ? Gekuerzt(envelo) : std::string();
    o.HelpFile = Gekuerzt(o.ProgramFolder + "qvr_kaloriumpv.html");
}

void StartSilentUpdate() {}
