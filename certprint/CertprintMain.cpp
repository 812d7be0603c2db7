// certprint's entry: the start dialog, an import file, or a batch run with its exit status.

#include "dienste/Startwerte.h"
#include "start/Beenden.h"
#include "start/TFormStartFormular.h"

#include "dienste/TVexaCommons.h"
#include "wohnen/TForm1WG.h"

#include "owl/Gebietsschema.h"
#include "owl/TApplication.h"
#include "win/Codepage1252.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The application: the module of certprint's resources. Its windows are the start dialog
// and the form, each run by the start itself.
class TCertprintApp : public TApplication
{
public:
    TCertprintApp() : TApplication(certprint::ApplikationsTitel, "certprint") {}
};

} // namespace

int OwlMain(int argc, char* argv[])
{
    std::vector<std::string> parameter;
    for (int i = 1; i < argc; ++i) parameter.emplace_back(argv[i]);
    // A batch run shows no window and needs no display.
    if (parameter.size() >= 2) {
        std::string wort = Utf8ToCp1252(parameter[1]);
        for (char& c : wort) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
        if (wort.rfind("batch_", 0) == 0 && !std::getenv("QT_QPA_PLATFORM"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication qt(argc, argv);
    certprint::BeendenBeiSigterm();
    ProgrammstilSetzen();
    QtTexteUndZahlenEinrichten();
    qt.setApplicationDisplayName(QString::fromStdString(Cp1252ToUtf8(certprint::ApplikationsTitel)));
    certprint::ParameterSetzen(std::move(parameter));
    TCertprintApp app;
    // The forms of the program; the start says so when one is missing.
    return certprint::CertprintLauf(certprint::FormularFabrik());
}
