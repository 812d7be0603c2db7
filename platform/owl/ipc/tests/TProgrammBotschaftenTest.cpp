/*
 * Exercises message passing between programs over Unix sockets, with this test process as one side
 * and a helper process, or the test process itself, as the other. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder, and receivers made with Merken append what arrives to one
 * shared vector. Helfer runs the helper while this program's event loop keeps turning, because the
 * callbacks run in this thread and a helper waiting in a send gets its answer from there. Other
 * tests plant sockets and folders by hand to check the clean-up, the peer check and the choice of
 * the folder.
 */
#include "owl/TProgrammBotschaften.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const Projektverwaltung = "QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV";

// Every test has a runtime folder of its own, which the helper programs inherit.
class Programmbotschaften : public ::testing::Test {
protected:
    // The application is made once and left alive to the end of the process. argc and argv are
    // static because QCoreApplication keeps referring to them as long as it lives.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "platform_ipc_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }
    // The final 1 replaces an inherited value, so the sockets land in the temporary folder and not
    // among those of programs really running on the desktop. TearDown removes the variable and
    // does not bring the inherited value back.
    void SetUp() override { ::setenv("XDG_RUNTIME_DIR", laufzeit.pfad.c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    // Runs the helper to its end while this program's event loop goes on; its output.
    static std::string Helfer(const QStringList& argumente, const QString& programm = HELFER,
                              const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(programm, argumente);
        // EXPECT and not ASSERT, since an ASSERT may stand only in a function that returns void.
        // After a failed start the state is NotRunning, so the loop below is skipped and the
        // output is empty.
        EXPECT_TRUE(p.waitForStarted(5000)) << programm.toStdString();
        QElapsedTimer uhr;
        uhr.start();
        // The loop gives up after 10 s. A helper still running then has one more second in
        // waitForFinished and is killed when the QProcess goes out of scope.
        while (p.state() != QProcess::NotRunning && uhr.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        p.waitForFinished(1000);
        return p.readAllStandardOutput().trimmed().toStdString();
    }
    // Returns without a verdict when the time is up, so the caller has to check the condition
    // itself afterwards. A condition that already holds returns before any event is handled.
    static void EreignisseBis(const std::function<bool()>& fertig, int ms = 3000)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!fertig() && uhr.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // gtest makes a new fixture object for each test, so the folder, the messages and the flag
    // start afresh.
    TTempOrdner laufzeit{"laufzeit"};
    std::vector<TProgrammBotschaft> erhalten;
    // Merken's callback sets this and nothing in the fixture clears it, so one check at the end of
    // a test covers the messages received until then.
    bool ausserhalbDesGuiThreads = false;
    // The callback keeps a pointer to the fixture, so a receiver must not outlive the test.
    // Receivers made with it share one vector; a test that has to tell two of them apart gives the
    // second a lambda of its own.
    TProgrammBotschaften::Empfang Merken(LRESULT ergebnis)
    {
        return [this, ergebnis](const TProgrammBotschaft& m) {
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) ausserhalbDesGuiThreads = true;
            erhalten.push_back(m);
            return ergebnis;
        };
    }
};

// A row holds the helper's arguments as text and the message they should become. A number arrives
// in nachricht with an empty name, a name arrives in name with nachricht 0. w belongs to the first
// message; message i is expected with w + i.
struct Fall {
    const char* botschaft;  // number: fixed, else the registered name
    const char* wParam;
    const char* lParam;
    const char* wie;        // post or send
    int anzahl;
    UINT nachricht;
    const char* name;
    WPARAM w;
    LPARAM l;
    const char* ausgabe;    // of the helper
};

TEST_F(Programmbotschaften, MessagesOfASecondProgramReachTheCallbackInOrder)
{
    // Posted rows end with "ergebnis 0" because the helper's result keeps its starting value; sent
    // rows bring back the callback's 42. In the last row 0xFFFFFFFFFFFFFFFE is 2^64 - 2, the same
    // as ~WPARAM(1) with 64 bits, and -5 shows that the sign of lParam survives.
    const Fall faelle[] = {
        {Projektverwaltung, "1", "0", "post", 1, 0, Projektverwaltung, 1, 0, "genommen 1 ergebnis 0"},
        {"53392", "0", "0", "post", 3, 53392, "", 0, 0, "genommen 3 ergebnis 0"},
        {"53385", "0", "0", "send", 1, 53385, "", 0, 0, "genommen 1 ergebnis 42"},
        {Projektverwaltung, "0xFFFFFFFFFFFFFFFE", "-5", "send", 1, 0, Projektverwaltung, ~WPARAM(1), -5,
         "genommen 1 ergebnis 42"},
    };
    TProgrammBotschaften empfang("envelo", Merken(42));
    ASSERT_TRUE(empfang.Bereit());
    for (const auto& f : faelle) {
        erhalten.clear();
        const std::string ausgabe = Helfer({"senden", "envelo", f.botschaft, f.wParam, f.lParam, f.wie,
                                            QString::number(f.anzahl)});
        EXPECT_EQ(ausgabe, f.ausgabe) << f.botschaft << " " << f.wie;
        // A post does not wait for the callback, so messages can still be under way when the
        // helper has ended.
        EreignisseBis([&] { return int(erhalten.size()) >= f.anzahl; });
        // ASSERT, because the loop below reads the vector up to anzahl.
        ASSERT_EQ(int(erhalten.size()), f.anzahl) << f.botschaft << " " << f.wie;
        for (int i = 0; i < f.anzahl; ++i) {
            EXPECT_EQ(erhalten[i].Nachricht, f.nachricht) << f.botschaft;
            EXPECT_EQ(erhalten[i].Name, f.name) << f.botschaft;
            EXPECT_EQ(erhalten[i].wParam, f.w + WPARAM(i)) << f.botschaft << " message " << i;
            EXPECT_EQ(erhalten[i].lParam, f.l) << f.botschaft;
        }
    }
    EXPECT_FALSE(ausserhalbDesGuiThreads);
    const std::string pfad = empfang.SocketPfad();
    // rfind with position 0 tests how a string starts. The file name begins with the session,
    // "ohne-anzeige" where there is no display, and goes on with the program name, the process id
    // and one more part, separated by dots.
    const std::string sitzung = DesktopSitzung().empty() ? "ohne-anzeige" : "anzeige-";
    EXPECT_EQ(pfad.rfind(laufzeit.pfad + "/hitzewacht/" + sitzung, 0), 0u) << pfad;
    EXPECT_NE(pfad.find(".envelo." + std::to_string(::getpid()) + "."), std::string::npos) << pfad;
    struct stat st {};
    ASSERT_EQ(::stat((laufzeit.pfad + "/hitzewacht").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Programmbotschaften, EveryRunningInstanceGetsTheMessageAndLeftSocketsAreSkipped)
{
    std::vector<TProgrammBotschaft> zweite, andere;
    TProgrammBotschaften eins("envelo", Merken(1));
    TProgrammBotschaften zwei("envelo", [&](const TProgrammBotschaft& m) { zweite.push_back(m); return LRESULT(2); });
    auto fremd = std::make_unique<TProgrammBotschaften>(
        "envelo2", [&](const TProgrammBotschaft& m) { andere.push_back(m); return LRESULT(3); });
    // A socket whose program ended without closing it: nobody accepts there.
    const std::string eigenes = eins.SocketPfad();
    // 8 is the length of ".envelo.", so anfang ends with the dot after the program name. The path
    // built from it belongs to the same session and program but names another process.
    const std::string anfang = eigenes.substr(0, eigenes.find(".envelo.") + 8);
    const std::string verwaist = anfang + "999999.1";
    {
        // bind makes the file and close leaves it in the folder. As listen was not called, a
        // connect to it is refused.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a {};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, verwaist.c_str(), sizeof a.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ::close(fd);
    }
    // The count is one of receivers, not of messages: a single post taken by two instances gives
    // 2, and the left socket adds nothing.
    EXPECT_EQ(Helfer({"senden", "envelo", "53385", "0", "0", "post"}), "genommen 2 ergebnis 0");
    EreignisseBis([&] { return erhalten.size() == 1 && zweite.size() == 1; });
    EXPECT_EQ(erhalten.size(), 1u);
    EXPECT_EQ(zweite.size(), 1u);
    EXPECT_TRUE(andere.empty()) << "a program whose name starts alike is another program";
    // The file was bound after the three receivers were made, so its removal belongs to the
    // sending and not to a receiver's start.
    EXPECT_FALSE(std::filesystem::exists(verwaist));

    // From this program itself, waiting for both answers.
    LRESULT r = 0;
    // Sender and receivers share one thread here, so the send must serve its own program's
    // receivers while it waits. Both vectors are checked without running the event loop in
    // between.
    EXPECT_EQ(SendProgramMessage("envelo", 53392u, 5, 6, &r), 2);
    EXPECT_EQ(erhalten.size(), 2u);
    EXPECT_EQ(zweite.size(), 2u);

    // The path is fetched first because the receiver is gone after the reset.
    const std::string pfad = fremd->SocketPfad();
    ASSERT_TRUE(std::filesystem::exists(pfad));
    fremd.reset();
    EXPECT_FALSE(std::filesystem::exists(pfad)) << "an ended receiver leaves no socket";
    EXPECT_EQ(PostProgramMessage("envelo2", 53385u, 0, 0), 0);
}

// The launcher's close request reaches the calculation program, whose handler tells the
// launcher something before it returns: the launcher, waiting in its send, handles that
// at once, as a waiting Windows thread handles the messages sent to it.
TEST_F(Programmbotschaften, AProgramWaitingInASendHandlesTheMessagesSentToIt)
{
    TProgrammBotschaften launcher("frontdesk", Merken(0));
    // The helper prints "bereit" once it listens. Reading that line first keeps the send below
    // from going out before there is a receiver.
    QProcess envelo;
    envelo.start(HELFER, {"echo", "envelo", "frontdesk"});
    ASSERT_TRUE(envelo.waitForReadyRead(5000));
    ASSERT_EQ(envelo.readLine().trimmed().toStdString(), "bereit");

    QElapsedTimer uhr;
    uhr.start();
    LRESULT r = 0;
    // The helper's callback sends 53392 with wParam 0 + 1 and lParam 9 back to "frontdesk" and
    // returns 7 only after that. Its inner send is answered in time only if this program takes
    // messages while it waits here.
    EXPECT_EQ(SendProgramMessage("envelo", Projektverwaltung, 0, 9, &r), 1);
    EXPECT_EQ(r, 7);
    ASSERT_EQ(erhalten.size(), 1u) << "the answer came before the send returned";
    EXPECT_EQ(erhalten[0].Nachricht, 53392u);
    EXPECT_EQ(erhalten[0].wParam, 1u);
    EXPECT_EQ(erhalten[0].lParam, 9);
    EXPECT_LT(uhr.elapsed(), 4000) << "nobody waited for a time-out";
    EXPECT_TRUE(envelo.waitForFinished(5000));
    // The helper quits with 0 after the message; its own 10 s limit would give 102.
    EXPECT_EQ(envelo.exitCode(), 0);
}

TEST_F(Programmbotschaften, APeerOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the sender as another user; the peer check itself is tested below";
    if (QStandardPaths::findExecutable("setpriv").isEmpty()) GTEST_SKIP() << "setpriv (util-linux) is missing";
    TProgrammBotschaften empfang("envelo", Merken(0));
    ASSERT_TRUE(empfang.Bereit());
    // Open the way for the other user, so that only the peer check stands between.
    ::chmod(laufzeit.pfad.c_str(), 0711);
    ::chmod((laufzeit.pfad + "/hitzewacht").c_str(), 0711);
    ::chmod(empfang.SocketPfad().c_str(), 0777);
    // The helper gets the socket's path, so finding a program by its name plays no part in this
    // test.
    const QString socket = QString::fromStdString(empfang.SocketPfad());

    // setpriv is the program started here and the helper its argument. setpriv replaces itself by
    // the helper under the other user id, so the output read is the helper's.
    EXPECT_EQ(Helfer({"--reuid=65534", "--regid=65534", "--clear-groups", HELFER, "senden", socket, "53385", "0", "0",
                      "post"},
                     "setpriv"),
              "genommen 0 ergebnis 0");
    // Waits a short while for something that must not come; a message that did come would end the
    // wait early and fail the next check.
    EreignisseBis([&] { return !erhalten.empty(); }, 300);
    EXPECT_TRUE(erhalten.empty());

    // The same socket and message without setpriv must get through, which shows that the refusal
    // above was due to the user.
    EXPECT_EQ(Helfer({"senden", socket, "53385", "0", "0", "post"}), "genommen 1 ergebnis 0") << "the same way as this user";
}

// Messages stay within one desktop session: a sender with another display, or with none,
// finds no program of this one by its name and is refused at its socket.
TEST_F(Programmbotschaften, APeerOfAnotherSessionIsRefused)
{
    const char* vorher = std::getenv("DISPLAY");
    // Copied, because setenv may change the text getenv pointed to. Afterwards vorher only tells
    // whether the variable was set.
    const std::string alt = vorher ? vorher : "";
    ::setenv("DISPLAY", ":41.0", 1);
    {
        // The receiver has a block of its own, so it is closed while DISPLAY still has the value
        // it was made under.
        TProgrammBotschaften empfang("envelo", Merken(0));
        ASSERT_TRUE(empfang.Bereit());
        const QString socket = QString::fromStdString(empfang.SocketPfad());
        const auto mit = [](const char* display) {
            QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
            // Without this the case with no display could take its session from the Wayland name
            // instead, as the DesktopSitzung checks below show.
            u.remove("WAYLAND_DISPLAY");
            if (display) u.insert("DISPLAY", display);
            else u.remove("DISPLAY");
            return u;
        };
        const struct
        {
            const char* display;
            const char* nachName; // sent by the program's name
            const char* anSocket; // sent straight to the socket
        } faelle[] = {
            {":42", "genommen 0 ergebnis 0", "genommen 0 ergebnis 0"},
            {nullptr, "genommen 0 ergebnis 0", "genommen 0 ergebnis 0"},
            {":41", "genommen 1 ergebnis 0", "genommen 1 ergebnis 0"},
        };
        for (const auto& f : faelle) {
            const char* wer = f.display ? f.display : "no display";
            EXPECT_EQ(Helfer({"senden", "envelo", "53385", "0", "0", "post"}, HELFER, mit(f.display)), f.nachName) << wer;
            EXPECT_EQ(Helfer({"senden", socket, "53385", "0", "0", "post"}, HELFER, mit(f.display)), f.anSocket) << wer;
        }
        EreignisseBis([&] { return erhalten.size() >= 2; }, 1000);
        // Three cases with two sends each make six attempts. Only ":41" gets through, once by name
        // and once by socket, because the ".0" of the receiver's display is the screen number and
        // does not count.
        EXPECT_EQ(erhalten.size(), 2u) << "only the two messages of the same session";
        EXPECT_EQ(DesktopSitzung(":41.0", nullptr), ":41");
        EXPECT_EQ(DesktopSitzung("host:10.1", "wayland-0"), "host:10");
        EXPECT_EQ(DesktopSitzung(nullptr, "wayland-0"), "wayland-wayland-0");
        EXPECT_EQ(DesktopSitzung("", nullptr), "");
    }
    if (vorher) ::setenv("DISPLAY", alt.c_str(), 1);
    else ::unsetenv("DISPLAY");
}

// A socket that a crashed program left goes when the next receiver is made.
TEST_F(Programmbotschaften, SocketsOfEndedProcessesAreRemoved)
{
    // A child that ended at once and was reaped by waitpid supplies the id of a process that no
    // longer exists. _exit keeps the child from running this program's exit handlers.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ASSERT_GT(kind, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    std::string verwaist;
    {
        // This receiver only serves to make the folder and show the form of the path. 11 is the
        // length of ".frontdesk."; the child's id and ".1" take the place of the rest.
        TProgrammBotschaften erster("frontdesk", Merken(0));
        const std::string pfad = erster.SocketPfad();
        verwaist = pfad.substr(0, pfad.find(".frontdesk.") + 11) + std::to_string(kind) + ".1";
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, verwaist.c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(fd);
    const std::string lebend = laufzeit.pfad + "/hitzewacht/ohne-anzeige.envelo." + std::to_string(::getpid()) + ".99";
    // strncpy fills the rest of sun_path with zero bytes, so nothing of the former path remains
    // behind the new one.
    std::strncpy(a.sun_path, lebend.c_str(), sizeof a.sun_path - 1);
    const int fd2 = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(fd2, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(fd2);
    ASSERT_TRUE(std::filesystem::exists(verwaist));
    TProgrammBotschaften zweiter("frontdesk", Merken(0));
    ASSERT_TRUE(zweiter.Bereit());
    EXPECT_FALSE(std::filesystem::exists(verwaist));
    EXPECT_TRUE(std::filesystem::exists(lebend)) << "a living process keeps its socket";
    std::filesystem::remove(lebend);
}

TEST_F(Programmbotschaften, PeerCheckAndPrivateRuntimeFolder)
{
    int paar[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, paar), 0);
    // Both ends of the pair belong to this process. A pipe is no socket and -1 no descriptor, so
    // no peer can be read from them and the answer has to be no.
    EXPECT_TRUE(PeerIstDerselbeBenutzer(paar[0]));
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    EXPECT_FALSE(PeerIstDerselbeBenutzer(rohr[0]));
    EXPECT_FALSE(PeerIstDerselbeBenutzer(-1));
    for (int fd : {paar[0], paar[1], rohr[0], rohr[1]}) ::close(fd);

    // The name becomes one part of a file name divided by dots, so an empty name or one with a dot
    // or slash leaves the receiver not ready.
    for (const char* name : {"", "../envelo", "envelo.1", "en/velo"})
        EXPECT_FALSE(TProgrammBotschaften(name, Merken(0)).Bereit()) << name;

    // Without a runtime folder, or with one that is gone: one of the user's own in the
    // temporary folder.
    ::setenv("XDG_RUNTIME_DIR", (laufzeit.pfad + "/weg").c_str(), 1);
    ::setenv("TMPDIR", laufzeit.pfad.c_str(), 1);
    const std::string ersatz = laufzeit.pfad + "/hitzewacht-" + std::to_string(::geteuid());
    EXPECT_EQ(ProgrammBotschaftenOrdner(), ersatz);
    // Removed so that the next call has to make the folder anew, now with the variable not set at
    // all.
    std::filesystem::remove(ersatz);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ProgrammBotschaftenOrdner(), ersatz);
    struct stat st {};
    ASSERT_EQ(::stat(ersatz.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::chmod(ersatz.c_str(), 0777);
    EXPECT_EQ(ProgrammBotschaftenOrdner(), ersatz);
    ASSERT_EQ(::stat(ersatz.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a folder of the user's own is made private again";

    std::filesystem::remove(ersatz);
    std::filesystem::create_directory(laufzeit.pfad + "/anderswo");
    // The link leads to a folder of this same user and is still refused: what counts is that it is
    // a link, not where it goes.
    std::filesystem::create_directory_symlink(laufzeit.pfad + "/anderswo", ersatz);
    EXPECT_EQ(ProgrammBotschaftenOrdner(), "") << "a link may lead into anyone's folder";
    std::filesystem::remove(ersatz);
    // Giving a folder to another user needs root. Without a usable folder a receiver is not ready
    // and a post reaches nobody.
    if (::geteuid() == 0) {
        std::filesystem::create_directory(ersatz);
        ASSERT_EQ(::chown(ersatz.c_str(), 65534, 65534), 0);
        EXPECT_EQ(ProgrammBotschaftenOrdner(), "") << "a folder of another user";
        EXPECT_FALSE(TProgrammBotschaften("envelo", Merken(0)).Bereit());
        EXPECT_EQ(PostProgramMessage("envelo", 53385u, 0, 0), 0);
    }
    ::unsetenv("TMPDIR");
}

} // namespace

// The answer depends on the program name and the process id together, so a change in either one
// gives no while the receiver lives, and the matching pair gives yes only during that time.
TEST_F(Programmbotschaften, AProgramListensOnceItsReceiverIsMadeAndNoLongerAfterwards)
{
    EXPECT_FALSE(ProgrammHoert("envelo", ::getpid()));
    {
        TProgrammBotschaften empfaenger("envelo", Merken(0));
        ASSERT_TRUE(empfaenger.Bereit());
        EXPECT_TRUE(ProgrammHoert("envelo", ::getpid()));
        EXPECT_FALSE(ProgrammHoert("envelo", ::getpid() + 100000)); // another process
        EXPECT_FALSE(ProgrammHoert("frontdesk", ::getpid()));
        EXPECT_FALSE(ProgrammHoert("../envelo", ::getpid()));
    }
    EXPECT_FALSE(ProgrammHoert("envelo", ::getpid()));
}
