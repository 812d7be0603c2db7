// The other program of the message tests.
//   senden ZIEL BOTSCHAFT WPARAM LPARAM post|send [ANZAHL]
//     ZIEL is a program name or a socket path ("/..."), BOTSCHAFT a number (fixed) or a
//     name (registered); ANZAHL messages go out with wParam counting up. Prints
//     "genommen N ergebnis R".
//   echo PROGRAMM ANTWORT_AN
//     receives as PROGRAMM; a message makes it send 53392 (wParam + 1, same lParam) to
//     ANTWORT_AN, answer 7 and end. Prints "bereit" once it listens.

#include "owl/TProgrammBotschaften.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TProgrammBotschaft Botschaft(const std::string& text, WPARAM w, LPARAM l)
{
    TProgrammBotschaft m;
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) m.Nachricht = UINT(std::stoul(text));
    else m.Name = text;
    m.wParam = w;
    m.lParam = l;
    return m;
}

int Senden(int argc, char** argv)
{
    if (argc < 7) return 100;
    const std::string ziel = argv[2];
    const WPARAM w = WPARAM(std::strtoull(argv[4], nullptr, 0));
    const LPARAM l = LPARAM(std::strtoll(argv[5], nullptr, 0));
    const bool warten = std::strcmp(argv[6], "send") == 0;
    const int anzahl = argc > 7 ? std::atoi(argv[7]) : 1;
    int genommen = 0;
    LRESULT ergebnis = 0;
    for (int i = 0; i < anzahl; ++i) {
        const TProgrammBotschaft m = Botschaft(argv[3], w + WPARAM(i), l);
        if (ziel[0] == '/') genommen += ProgrammBotschaftAnSocket(ziel, m, warten, &ergebnis) ? 1 : 0;
        else if (!m.Name.empty())
            genommen += warten ? SendProgramMessage(ziel, m.Name, m.wParam, l, &ergebnis)
                               : PostProgramMessage(ziel, m.Name, m.wParam, l);
        else
            genommen += warten ? SendProgramMessage(ziel, m.Nachricht, m.wParam, l, &ergebnis)
                               : PostProgramMessage(ziel, m.Nachricht, m.wParam, l);
    }
    std::printf("genommen %d ergebnis %lld\n", genommen, static_cast<long long>(ergebnis));
    return 0;
}

int Echo(int argc, char** argv)
{
    if (argc < 4) return 100;
    const std::string antwortAn = argv[3];
    TProgrammBotschaften empfang(argv[2], [&](const TProgrammBotschaft& m) -> LRESULT {
        SendProgramMessage(antwortAn, 53392u, m.wParam + 1, m.lParam);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return 7;
    });
    if (!empfang.Bereit()) return 101;
    std::printf("bereit\n");
    std::fflush(stdout);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(102); });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "senden") == 0) return Senden(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "echo") == 0) return Echo(argc, argv);
    return 100;
}
