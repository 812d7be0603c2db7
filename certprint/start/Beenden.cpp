#include "start/Beenden.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace certprint {

namespace {

int Rohr[2] = {-1, -1};

// Only what a signal handler may do: the event loop learns of it through the pipe, and
// the alarm ends the process a second later should the loops not come back to it.
void Sigterm(int)
{
    ::alarm(1);
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(Rohr[1], &c, 1);
}

} // namespace

void BeendenBeiSigterm()
{
    if (Rohr[0] >= 0 || !QCoreApplication::instance() || ::pipe2(Rohr, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* melder = new QSocketNotifier(Rohr[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [] {
        char c;
        while (::read(Rohr[0], &c, 1) > 0) {
        }
        // Every event loop of the thread ends, the modal ones too.
        QCoreApplication::exit(128 + SIGTERM);
    });
    struct sigaction a{};
    a.sa_handler = Sigterm;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &a, nullptr);
    // The alarm's default action ends the process.
    ::signal(SIGALRM, SIG_DFL);
}

} // namespace certprint
