#pragma once
// Where the passwords of the settings live: the desktop's secret service (through
// libsecret), or, where none answers, a file of mode 0600 in the configuration folder.
// Passwords are Windows-1252 texts; none is ever written to a log or a settings file.

#include <memory>
#include <string>

namespace certprint {

class TKennwortablage
{
public:
    virtual ~TKennwortablage() = default;
    // False when nothing is stored under the name (`wert` then empty).
    virtual bool Lesen(const std::string& name, std::string& wert) = 0;
    // An empty value removes the entry. False when it could not be stored.
    virtual bool Speichern(const std::string& name, const std::string& wert) = 0;
    // True for the desktop's secret service, false for the file.
    virtual bool Schluesselbund() const = 0;
};

// The file store: one line "name=<hex of the value>" per entry.
std::unique_ptr<TKennwortablage> KennwortdateiOeffnen(const std::string& datei);
// The desktop's secret service; nullptr when none answers.
std::unique_ptr<TKennwortablage> SchluesselbundOeffnen();
// The secret service, else the file "kennwoerter" of the folder.
std::unique_ptr<TKennwortablage> KennwortablageOeffnen(const std::string& konfigOrdner);

} // namespace certprint
