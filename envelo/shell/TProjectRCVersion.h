#pragma once
// The program's version information, read from the module's resources: the file
// ":/<resource folder>/version" holds lines "<path>=<value>" as a version resource's
// blocks name them ("\VarFileInfo\Translation=0x0407 0x04E4",
// "\StringFileInfo\040704e4\ProductName=..."). A value is found under the string table
// of the first translation: language and code page as eight lower-case hex digits.

#include <map>
#include <string>

class TModule;

class TProjectRCVersion {
public:
    explicit TProjectRCVersion(const TModule& module);
    virtual ~TProjectRCVersion() = default;

    // Each points `value` at the zero-terminated Windows-1252 text (valid while the reader
    // lives); false when the module has no version block or no such value.
    bool ProductName(const char*& value) const { return Wert("ProductName", value); }
    bool ProductVersion(const char*& value) const { return Wert("ProductVersion", value); }
    bool LegalCopyright(const char*& value) const { return Wert("LegalCopyright", value); }
    bool SpecialBuild(const char*& value) const { return Wert("SpecialBuild", value); }

    // The string table's name, "040704e4"; empty without a translation.
    const std::string& Tabelle() const { return Uebersetzung; }
    // The block read from text (for a module whose block lies elsewhere).
    void Lesen(const std::string& text);

private:
    bool Wert(const char* schluessel, const char*& value) const;
    std::map<std::string, std::string> Block;
    std::string Uebersetzung;
};
