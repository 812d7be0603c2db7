#include "CertprintTestHilfen.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"

#include "owl/TApplication.h"

#include <filesystem>

namespace certprint_test {

TApplication& App()
{
    static TApplication* app = new TApplication("certprint_tests", "certprint");
    return *app;
}

std::string Bilddatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

void StartZuruecksetzen(std::vector<std::string> parameter)
{
    certprint::Startwerte() = certprint::TStartwerte();
    certprint::ParameterSetzen(std::move(parameter));
    certprint::VexaCommonsNeu();
}

bool TFormularFake::DateiOeffnen(const std::string& datei, bool archiv, bool still)
{
    Protokoll.push_back("oeffnen " + datei + (archiv ? " archiv" : "") + (still ? " still" : ""));
    for (const std::string& m : Meldungen) certprint::VexaCommons().MyShowMessage(m);
    return OeffnenGelingt;
}

bool TFormularFake::PDFAusgabe(int art)
{
    Protokoll.push_back("pdf " + std::to_string(art));
    return PdfGelingt;
}

certprint::TFormularFabrik Fabrik(std::vector<std::string>& protokoll, std::function<void(TFormularFake&)> einrichten)
{
    return [&protokoll, einrichten](bool nwg) -> std::unique_ptr<certprint::TZertifikatFormular> {
        protokoll.push_back(nwg ? "NWG" : "WG");
        auto f = std::make_unique<TFormularFake>(protokoll, nwg);
        if (einrichten) einrichten(*f);
        return f;
    };
}

} // namespace certprint_test
