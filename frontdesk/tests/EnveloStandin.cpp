// A stand-in for the calculation program in the launcher's tests: it listens as "envelo",
// writes each message it takes as a line "<wParam>" into $STANDIN_PROTOKOLL (first a line
// "start <arguments>"), and answers the close request as $STANDIN_MODUS says:
// "schliessen" ends at once, "behalten" keeps its project and runs on. It ends by itself
// after a minute.

#include "owl/TProgrammBotschaften.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Protokoll(const std::string& zeile)
{
    const char* datei = std::getenv("STANDIN_PROTOKOLL");
    if (!datei) return;
    if (FILE* f = std::fopen(datei, "a")) {
        std::fprintf(f, "%s\n", zeile.c_str());
        std::fclose(f);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string start = "start";
    for (int i = 1; i < argc; ++i) start += std::string(" ") + argv[i];
    Protokoll(start);
    const char* m = std::getenv("STANDIN_MODUS");
    const std::string modus = m ? m : "schliessen";
    TProgrammBotschaften empfang("envelo", [&](const TProgrammBotschaft& b) -> LRESULT {
        Protokoll(b.Name + " " + std::to_string(b.wParam));
        if (b.Name == "QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV" && b.wParam == 0 && modus == "schliessen") std::_Exit(0);
        return 1;
    });
    if (!empfang.Bereit()) return 101;
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(102); });
    return QCoreApplication::exec();
}
