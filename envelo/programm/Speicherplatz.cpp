#include "programm/Speicherplatz.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "win/FileHelpers.h"
#include "win/MessageBox.h"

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

namespace {

TFreierPlatzQuelle& PlatzQuelle()
{
    static TFreierPlatzQuelle quelle;
    return quelle;
}

} // namespace

TFreierPlatzQuelle SetFreierPlatzQuelle(TFreierPlatzQuelle quelle)
{
    TFreierPlatzQuelle vorher = std::move(PlatzQuelle());
    PlatzQuelle() = std::move(quelle);
    return vorher;
}

bool SpeicherplatzPruefen(const std::string& ordner, long bytes, const char* titel)
{
    unsigned long long frei = 0;
    const bool bekannt = PlatzQuelle() ? PlatzQuelle()(ordner, frei) : FreierSpeicherplatz(ordner, frei);
    // A file system that tells nothing is tried: the write itself reports a failure.
    if (!bekannt) return true;
    if (bytes <= 0 || frei >= static_cast<unsigned long long>(bytes)) return true;
    const std::string text = SpeicherkapazitaetText(static_cast<unsigned long long>(bytes), ordner, frei);
    MessageBox(0, text.c_str(), titel, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return false;
}
