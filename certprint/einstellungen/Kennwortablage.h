#pragma once
// Where the passwords of the settings live: the desktop's secret service (through
// libsecret), or, where none answers, the running program's memory only: without a
// secret service a password is never written anywhere and is asked for again after the
// program ends. Passwords are Windows-1252 texts; none is ever written to a log or a
// settings file.

#include <map>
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
    // True for the desktop's secret service, false for the session's memory.
    virtual bool Schluesselbund() const = 0;
};

using TKennwortwerte = std::map<std::string, std::string>;
// The store in memory: over the values given, or over the program's own (null).
std::unique_ptr<TKennwortablage> SitzungsablageOeffnen(std::shared_ptr<TKennwortwerte> werte = nullptr);
// The desktop's secret service; nullptr when none answers.
std::unique_ptr<TKennwortablage> SchluesselbundOeffnen();
// The secret service, else the program's memory.
std::unique_ptr<TKennwortablage> KennwortablageOeffnen();

} // namespace certprint
