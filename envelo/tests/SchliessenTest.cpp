// Closing the main frame as a person does, under a real X server and window manager
// (MitFensterverwaltung.sh starts both): the pointer rests on a tool-bar button, the window
// manager asks the frame to close (as Alt+F4 does), fifty times, with and without a project.
// In the sanitizer build any touch of a freed gadget, hint or window ends the run.

#include "EnveloTestHilfen.h"

#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "shell/bauphysMDIClient.h"

#include "owl/Gadgets.h"
#include "owl/TMDI.h"
#include "win/Registry.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Lets the event loop run until the condition holds or the time is up.
template <class F>
bool Warten(F bedingung, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    // Not an event loop of its own: once a closed main window has ended the application's
    // loop, Qt returns from every new one at once.
    while (!bedingung() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ::usleep(2000);
    }
    return bedingung();
}

using TSchliessen = TEnveloTest;

TEST_F(TSchliessen, TheWindowManagerClosesTheFrameFiftyTimesWithThePointerOnAToolBarButton)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || QStandardPaths::findExecutable("wmctrl").isEmpty())
        GTEST_SKIP() << "needs an X server with a window manager and wmctrl (MitFensterverwaltung.sh)";
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    DateiSchreiben(Datei("Notiz.pbt"), "keine Projektdatei\n");
    constexpr UINT knoepfe[] = {1010, 5001, 1190, 4010, 24380};
    for (int runde = 0; runde < 50; ++runde) {
        const bool mitProjekt = runde % 2 == 0;
        Boxen.clear();
        Starten(mitProjekt ? projekt : Datei("Notiz.pbt"));
        TDecoratedMDIFrame* rahmen = Rahmen();
        ASSERT_NE(rahmen, nullptr);
        QWidget* fenster = rahmen->GetWidget();
        ASSERT_TRUE(Warten([&] { return fenster->windowHandle() && fenster->windowHandle()->isExposed(); }, 5000)) << runde;
        ProcessPendingEvents();
        ASSERT_EQ(Zustand().ProjektOffen(), mitProjekt ? 1 : 0) << runde;

        // The pointer on a button: its hint is in the status bar.
        App->RunIdle();
        auto* leiste = dynamic_cast<TGadgetWindow*>(rahmen->ChildWithId(32041));
        ASSERT_NE(leiste, nullptr);
        const UINT id = knoepfe[runde % std::size(knoepfe)];
        QWidget* knopf = leiste->GadgetWithId(static_cast<int>(id))->GetWidget();
        ASSERT_NE(knopf, nullptr);
        QCursor::setPos(knopf->mapToGlobal(knopf->rect().center()));
        const std::string hinweis = App->LoadString(id);
        EXPECT_TRUE(Warten([&] { return Zustand().Statuszeile->GetText() == hinweis; }, 2000))
            << "round " << runde << ": no hint for " << id;

        // The window manager's close, as Alt+F4 asks for it.
        const QString fensterNummer = QStringLiteral("0x%1").arg(fenster->winId(), 0, 16);
        // On a loaded machine the window manager may not manage the frame yet: wait until it
        // lists it, as a user's Alt+F4 needs a managed window too.
        const auto verwaltet = [&] {
            QProcess liste;
            liste.start(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
            if (!liste.waitForFinished(2000)) return false;
            for (const QByteArray& zeile : liste.readAllStandardOutput().split('\n')) {
                bool ok = false;
                if (zeile.split(' ').value(0).toULongLong(&ok, 16) == fenster->winId() && ok) return true;
            }
            return false;
        };
        EXPECT_TRUE(Warten(verwaltet, 10000)) << "round " << runde << ": the window manager does not list the frame";
        ASSERT_EQ(QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), fensterNummer}), 0);
        const bool zu = Warten([&] { return !rahmen->IsWindow(); }, 5000);
        EXPECT_TRUE(zu) << "round " << runde << " did not close";
        if (!zu) {
            std::fprintf(stderr, "boxes %zu, visible %d, active %d, id %s\n", Boxen.size(), fenster->isVisible(),
                         fenster->isActiveWindow(), fensterNummer.toStdString().c_str());
            for (const auto& b : Boxen) std::fprintf(stderr, "  box %s\n", b.Text.c_str());
            QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
            break;
        }
        ProcessPendingEvents();
        Beenden();
    }
}

// Under a window manager, whose frame comes after the window is shown, the frame closed at
// 100, 100, 800 x 600 comes back there at every start.
TEST_F(TSchliessen, UnderAWindowManagerTheFrameComesBackWhereItWasAfterTenStarts)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || QStandardPaths::findExecutable("wmctrl").isEmpty())
        GTEST_SKIP() << "needs an X server with a window manager and wmctrl (MitFensterverwaltung.sh)";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, wert] : {std::pair{"Maximal", "0"}, {"X", "100"}, {"Y", "100"}, {"W", "800"}, {"H", "600"}})
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert), static_cast<DWORD>(std::strlen(wert) + 1));
    RegCloseKey(key);
    DateiSchreiben(Datei("Notiz.pbt"), "keine Projektdatei\n");
    for (int start = 0; start < 10; ++start) {
        Starten(Datei("Notiz.pbt"));
        QWidget* fenster = Rahmen()->GetWidget();
        ASSERT_TRUE(Warten([&] { return fenster->windowHandle() && fenster->windowHandle()->isExposed(); }, 5000));
        // The frame is there once the window manager has put it around the window.
        Warten([&] { return fenster->frameGeometry() != fenster->geometry(); }, 1000);
        Warten([] { return false; }, 100);
        EXPECT_EQ(Rahmen()->GetWindowRect(), TRect(100, 100, 900, 700)) << start;
        EXPECT_TRUE(App->CanClose());
        Beenden();
    }
}

} // namespace
