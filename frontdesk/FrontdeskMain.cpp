// The launcher's entry: at most one project description file on the command line.

#include "verwaltung/FrontdeskApp.h"

#include "owl/Gebietsschema.h"
#include "owl/TApplication.h"

#include <QApplication>

#include <filesystem>

int OwlMain(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    ProgrammstilSetzen();
    QtTexteUndZahlenEinrichten();
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i]);
    const std::string programm = QCoreApplication::applicationDirPath().toStdString();
    TFrontdeskApp app(std::move(argumente), programm);
    return app.Run();
}
