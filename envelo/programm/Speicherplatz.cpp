#include "programm/Speicherplatz.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include <sys/stat.h>

#include <cstring>

namespace fs = std::filesystem;

std::string Einhaengepunkt(const fs::path& ordner)
{
    std::error_code f;
    fs::path p = fs::absolute(ordner.empty() ? fs::path(".") : ordner, f).lexically_normal();
    struct stat st
    {
    };
    if (::stat(p.c_str(), &st) != 0) return p.string();
    while (p.has_parent_path() && p.parent_path() != p) {
        struct stat oben
        {
        };
        if (::stat(p.parent_path().c_str(), &oben) != 0 || oben.st_dev != st.st_dev) break;
        p = p.parent_path();
    }
    return p.string();
}

namespace {

// The conversions are filled one by one: the place is a text, never a format.
void ErstesErsetzen(std::string& text, const char* muster, const std::string& wert)
{
    if (const auto p = text.find(muster); p != std::string::npos) text.replace(p, std::strlen(muster), wert);
}

} // namespace

std::string SpeicherkapazitaetText(unsigned long long noetig, const fs::path& ordner, unsigned long long frei)
{
    std::string text = Text(IDS_SPEICHERKAPAZITAET);
    ErstesErsetzen(text, "%ld", std::to_string(noetig / 1000));
    ErstesErsetzen(text, "%s", AlsText(Einhaengepunkt(ordner)));
    ErstesErsetzen(text, "%ld", std::to_string(frei / 1000));
    return text;
}
