#pragma once
// What moves a certificate form's values to and from its archive file (an INI file of kind
// lumo): the modes and kinds of one binding call, the INI file the calls name, and the error
// a call raises. The calls themselves belong to the services object (dienste/TVexaCommons.h).

#include "gdi/TColor.h"

#include <stdexcept>
#include <string>

namespace certprint {

// The mode of one binding call; the archive routines pass it as an integer.
enum TRWMode { rwmRead = 0, rwmWrite = 1, rwmClear = 2, rwmCompare = 3 };
// The kind of control of RWControl.
enum TRWKind { rwkText = 1, rwkCheckBox = 2, rwkRadioButton = 4 };

// The colours of the input fields: enabled in the window colour, disabled in button face.
inline constexpr TColor clWindow{255, 255, 255};
inline constexpr TColor clBtnFace{240, 240, 240};

// A failed or differing binding call; what() is the German text the form reports.
class TBindungsFehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An archive file: reads and writes of keys of sections over the private-profile functions.
// Texts are Windows-1252; a read gives at most LeseGrenze characters.
class TIniFile
{
public:
    static constexpr unsigned LeseGrenze = 2047;
    explicit TIniFile(std::string datei) : Datei(std::move(datei)) {}
    const std::string& FileName() const { return Datei; }
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // A write that does not reach the file raises TBindungsFehler, so no pass reports success
    // over a file it left unchanged.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string Datei;
};

} // namespace certprint
