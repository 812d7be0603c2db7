// The agency's replies: whatever the web server sends, the version file's first line, the
// issuer data and the seal check's reply read by their grammar without harm, a refusal
// always names its reason, and issuer data that pass carry a number the certificate
// numbers can hold (never a path).

#include "LeserHilfen.h"

#include "agentur/Agentur.h"
#include "dienste/TVexaCommons.h"

#include <string>

namespace fuzz {

namespace {

const char* AntwortName = "agenturantwort";

std::vector<TMuster> AntwortMuster()
{
    return {{"OK\r\nMax Muster\r\nMuster GmbH\r\nWeg 1\r\n12345 Ort\r\n654321\r\n", {}, 0},
            {"ERRORS\na\nb\nWARNINGS\nc\n", {}, 0},
            {"WARNINGS\r\nc\r\n", {}, 0},
            {"3.1.10\n", {}, 0}};
}

bool AntwortEineZeile(const std::string& t) { return t.find_first_of("\r\n") == std::string::npos; }

Befund AntwortLesen(std::string_view d)
{
    const std::string text(d);
    const std::vector<std::string> zeilen = certprint::Antwortzeilen(text);
    for (const std::string& z : zeilen)
        if (!AntwortEineZeile(z)) Verletzt(AntwortName, "a line with a line end");
    std::vector<long> version;
    if (!zeilen.empty() && certprint::VersionLesen(zeilen[0], version) && version.empty())
        Verletzt(AntwortName, "a version without parts");
    std::string felder[5], fehler;
    if (certprint::AusstellerAntwortLesen(text, felder, fehler)) {
        if (!certprint::TVexaCommons::AusstellerNrGueltig(certprint::Getrimmt(felder[4])))
            Verletzt(AntwortName, "an issuer number that names no certificate");
        for (const std::string& f : felder)
            if (!AntwortEineZeile(f)) Verletzt(AntwortName, "an issuer field over two lines");
    } else if (fehler.empty()) {
        Verletzt(AntwortName, "a refusal without a reason");
    }
    std::vector<std::string> warnungen, siegelfehler;
    const bool gut = certprint::GuetesiegelAntwortLesen(text, warnungen, siegelfehler);
    if (gut == !siegelfehler.empty()) Verletzt(AntwortName, "the seal check's result and its errors disagree");
    return Befund::Ganz;
}

} // namespace

void AgenturLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({AntwortName, AntwortMuster, AntwortLesen, SchnittBeliebig, Befund::Ganz});
}

} // namespace fuzz
