#pragma once
// What moves a certificate form's values to and from its archive file (an INI file of kind
// lumo): the modes and kinds of one binding call, the INI file the calls name, and the error
// a call raises. The calls themselves belong to the services object (dienste/TVexaCommons.h).

#include "gdi/TColor.h"
#include "win/Profile.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace certprint {

class TArchivsatz;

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
// Texts are Windows-1252; a read gives at most LeseGrenze characters, a carriage return
// inside a value as a blank (as a write stores it). A file opened as
// gesammelt is read once and takes its writes in memory until UpdateFile writes them in
// one (the archive passes bind hundreds of keys); the bytes are those of writes key by key.
class TIniFile
{
public:
    static constexpr unsigned LeseGrenze = 2047;
    explicit TIniFile(std::string datei, bool gesammelt = false);
    // The values of a record read before: a read gives the record's value of the key (its
    // default when the record holds none); the file takes no writes.
    explicit TIniFile(const TArchivsatz& satz);
    // The bytes of a file named datei, held in memory as if read from it (gesammelt);
    // UpdateFile writes them there.
    TIniFile(std::string datei, const std::string& inhalt);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;
    const std::string& FileName() const { return Datei; }
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // A value found in the file as a read gives it: cut to LeseGrenze, ended by the first NUL,
    // a carriage return as a blank.
    static void Lesewert(std::string_view gefunden, std::string& wert);
    // A write that does not reach the file raises TBindungsFehler, so no pass reports success
    // over a file it left unchanged. A line break in the value becomes a blank: a value is
    // one line of the file and never a key or section of its own. A value with blanks at
    // either end or enclosed in quotes is written within double quotes, as it reads back.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // The collected writes into the file; raises TBindungsFehler when the file cannot be written,
    // with Grund saying why (German, empty when the system gave no cause).
    void UpdateFile();
    std::string Grund;
    // The bytes the file held in memory holds with its writes ("" for one not held).
    std::string Inhalt() const;

private:
    std::string Datei; // as the program's text, for messages
    std::string Name;  // the file system's name (UTF-8)
    std::unique_ptr<TProfilPuffer> Puffer;
    const TArchivsatz* Satz = nullptr;
};

// A check box's or radio button's stored value: a whole number 0 or 1, as the class library
// converts it; false for anything else.
bool JaNeinLesen(const std::string& text, bool& an);
// "Falscher Wert für <key> : Wert muss zwischen 0 und 1 sein."
std::string JaNeinFehler(const std::string& key);

} // namespace certprint
