/*
 * Checks how messages reach a window's response table, whether sent, posted, registered by name or
 * broadcast, along with timers, file drops and closing. The receiving windows write into a log or
 * list that the test then compares, and windows sharing one log also show the order between them.
 * A sent message has been answered when the call returns, while a posted one waits until the event
 * loop runs, so the tests process pending events before they look. Window handles tie the two
 * sides together and stop working once their window is destroyed.
 */
#include "OwlTestApp.h"

#include "owl/TModalHandler.h"
#include "owl/TWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// Used by the table entry and by the tests alike: both sides reach the same message number by
// registering the same name.
constexpr const char* Botschaft = "QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV";

class TEmpfaenger : public TWindow {
public:
    // The log is held by reference and may be shared by several windows, so it must outlive them
    // all.
    TEmpfaenger(const char* name, std::vector<std::string>& log) : TWindow(nullptr, name), Log(log) {}
    // Caption and parameter form the entry, so window "a" with 1 logs "a1". The result 42 cannot
    // be confused with the default answer 0.
    LRESULT EvNachricht(WPARAM w, LPARAM) { Log.push_back(GetCaption() + std::to_string(w)); return 42; }
    // Returning the sum proves that both parameters arrive: 5 and 6 give 11.
    LRESULT EvRegistriert(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w) + l; }
    void EvTimer(UINT id) { Ticks.push_back(id); }
    // Asks for the names one by one by index, so Dateien keeps the order of the drop.
    void EvDropFiles(TDropInfo info)
    {
        for (UINT i = 0; i < info.DragQueryFileCount(); ++i) {
            char name[MAX_PATH];
            info.DragQueryFile(i, name, sizeof name);
            Dateien.emplace_back(name);
        }
    }
    bool CanClose() override { return Schliessbar; }
    std::vector<std::string>& Log;
    std::vector<UINT> Ticks;
    std::vector<std::string> Dateien;
    bool Schliessbar = true;
    DECLARE_RESPONSE_TABLE(TEmpfaenger);
};

// WM_USER + 2 has no entry, which the first test uses to get the default answer.
DEFINE_RESPONSE_TABLE1(TEmpfaenger, TWindow)
    EV_MESSAGE(WM_USER + 1, EvNachricht),
    EV_REGISTERED(Botschaft, EvRegistriert),
    EV_WM_TIMER,
    EV_WM_DROPFILES,
END_RESPONSE_TABLE;

TEST(Messages, PostedMessagesArriveInPostingOrderAndSentOnesReturnTheResult)
{
    TestApp();
    std::vector<std::string> log;
    TEmpfaenger a("a", log), b("b", log);
    ASSERT_TRUE(a.Create());
    ASSERT_TRUE(b.Create());
    // The posts alternate between the windows and use both the method and the free function, so
    // the expected log proves one common order and not just one per window.
    EXPECT_TRUE(a.PostMessage(WM_USER + 1, 1));
    EXPECT_TRUE(PostMessage(b.GetHandle(), WM_USER + 1, 1));
    EXPECT_TRUE(a.PostMessage(WM_USER + 1, 2));
    EXPECT_TRUE(b.PostMessage(WM_USER + 1, 2));
    EXPECT_TRUE(a.PostMessage(WM_USER + 1, 3));
    EXPECT_TRUE(log.empty()); // nothing before the event loop runs
    ProcessPendingEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2", "a3"}));

    EXPECT_EQ(a.SendMessage(WM_USER + 1, 7), 42);
    EXPECT_EQ(a.SendMessage(WM_USER + 2, 7), 0); // no entry: the default answer
    const UINT nummer = RegisterWindowMessage(Botschaft);
    EXPECT_EQ(SendMessage(a.GetHandle(), nummer, 5, 6), 11);

    // A message posted to a window that dies on the way is dropped.
    log.clear();
    b.PostMessage(WM_USER + 1, 9);
    // The handle is saved before Destroy, because the window no longer has it afterwards.
    const HWND alt = b.GetHandle();
    b.Destroy();
    ProcessPendingEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(PostMessage(alt, WM_USER + 1, 1));
    EXPECT_EQ(SendMessage(alt, WM_USER + 1, 1), 0);
}

TEST(Messages, RegisteredNumbersAreStablePerNameAndBroadcastsReachEveryTopLevelWindow)
{
    TestApp();
    const UINT n = RegisterWindowMessage(Botschaft);
    EXPECT_GE(n, WM_REGISTERED_FIRST);
    EXPECT_LE(n, WM_REGISTERED_LAST);
    // The name in lower case gives the same number, so case does not count; the lookup further
    // down still returns the spelling registered first.
    EXPECT_EQ(RegisterWindowMessage("qvr_senderprojektverwaltung_an_enev"), n);
    const UINT anderer = RegisterWindowMessage("QVR_CERTDESKDLL_AN_ENEV");
    EXPECT_NE(anderer, n);
    EXPECT_EQ(RegisteredMessageName(n), Botschaft);
    EXPECT_EQ(RegisteredMessageName(WM_USER), "");
    EXPECT_EQ(RegisterWindowMessage(""), 0u);

    std::vector<std::string> log;
    TEmpfaenger a("a", log), b("b", log);
    a.Create();
    b.Create();
    std::vector<std::pair<UINT, bool>> weiter;
    // The handler is told once per broadcast, with a flag for posted or sent. It captures a local
    // vector, so the former handler must be put back before the test ends, and only after the
    // posted broadcast has run.
    const auto vorher = SetBroadcastHandler([&](UINT msg, WPARAM, LPARAM, bool posted) { weiter.emplace_back(msg, posted); });
    SendMessage(HWND_BROADCAST, WM_USER + 1, 4);
    PostMessage(HWND_BROADCAST, WM_USER + 1, 5);
    ProcessPendingEvents();
    SetBroadcastHandler(vorher);
    EXPECT_EQ(log, (std::vector<std::string>{"a4", "b4", "a5", "b5"}));
    EXPECT_EQ(weiter, (std::vector<std::pair<UINT, bool>>{{WM_USER + 1, false}, {WM_USER + 1, true}}));
}

TEST(Messages, HandlesAreSmallAndForgottenWhenTheWindowDies)
{
    TestApp();
    std::vector<std::string> log;
    TEmpfaenger a("a", log);
    EXPECT_EQ(a.GetHandle(), 0u);
    ASSERT_TRUE(a.Create());
    const HWND h = a.GetHandle();
    EXPECT_GT(h, 0u);
    // Handles must fit into 16 bits.
    EXPECT_LT(h, 0x10000u);
    EXPECT_EQ(TWindow::GetWindowPtr(h), &a);
    a.Destroy();
    EXPECT_FALSE(a.IsWindow());
    EXPECT_EQ(TWindow::GetWindowPtr(h), nullptr);
    // The same object can be created again after Destroy, but the old handle must not come to mean
    // the new window.
    ASSERT_TRUE(a.Create());
    EXPECT_NE(a.GetHandle(), h); // a new window, a new handle
}

TEST(Messages, ATimerTicksByItsIdUntilKilled)
{
    TestApp();
    std::vector<std::string> log;
    TEmpfaenger a("a", log);
    ASSERT_TRUE(a.Create());
    ASSERT_TRUE(a.SetTimer(7, 5));
    // The clock limits the wait to five seconds, so a timer that does not tick fails the test
    // instead of hanging it.
    QElapsedTimer uhr;
    uhr.start();
    while (a.Ticks.size() < 3 && uhr.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_GE(a.Ticks.size(), 3u);
    EXPECT_EQ(a.Ticks[0], 7u);
    EXPECT_TRUE(a.KillTimer(7));
    // The count is taken after the kill. The 60 ms that follow would hold about twelve ticks of
    // the 5 ms timer if it still ran.
    const size_t n = a.Ticks.size();
    uhr.restart();
    while (uhr.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(a.Ticks.size(), n);
    EXPECT_FALSE(a.KillTimer(7));
}

TEST(Messages, FilesDroppedOntoAWindowReachItsTable)
{
    TestApp();
    std::vector<std::string> log;
    TEmpfaenger a("a", log);
    ASSERT_TRUE(a.Create());
    a.DragAcceptFiles(true);
    // Qt's drag and drop events keep only a pointer to this data, so it has to outlive them.
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile("/tmp/M\u00fcller.pbt"), QUrl::fromLocalFile("/tmp/b.pbt")});
    QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.GetWidget(), &hinein);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.GetWidget(), &drop);
    // The umlaut reaches the window as the single byte FC, not as UTF-8.
    EXPECT_EQ(a.Dateien, (std::vector<std::string>{"/tmp/M\xFCller.pbt", "/tmp/b.pbt"}));

    a.DragAcceptFiles(false);
    a.Dateien.clear();
    // The drop is sent straight to the widget without a drag enter, so the window itself has to
    // turn it away.
    QDropEvent abgelehnt(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.GetWidget(), &abgelehnt);
    EXPECT_TRUE(a.Dateien.empty());
}

TEST(Messages, AWindowClosesOnlyWhenCanCloseAgrees)
{
    TestApp();
    std::vector<std::string> log;
    TEmpfaenger a("a", log);
    ASSERT_TRUE(a.Create());
    a.Schliessbar = false;
    a.GetWidget()->close(); // the user's close
    EXPECT_TRUE(a.IsWindow());
    a.Schliessbar = true;
    // The message is sent, so the window is already gone on return, with no events processed in
    // between.
    a.SendMessage(WM_CLOSE);
    EXPECT_FALSE(a.IsWindow());
}

// A broadcast's handler that deletes its own window (or another receiver): the broadcast
// goes on to the windows that are left, sent or posted.
class TSelbstloescher : public TWindow {
public:
    TSelbstloescher(const char* name, std::vector<std::string>& log) : TWindow(nullptr, name), Log(log) {}
    LRESULT EvNachricht(WPARAM, LPARAM)
    {
        Log.push_back(GetCaption());
        // The pointer is copied and the member cleared before the delete, because Opfer may be
        // this very window. The log entry is made earlier for the same reason, and the result is a
        // constant.
        TWindow* opfer = Opfer;
        Opfer = nullptr;
        delete opfer; // nothing of the object is touched after
        return 1;
    }
    std::vector<std::string>& Log;
    TWindow* Opfer = nullptr;
    DECLARE_RESPONSE_TABLE(TSelbstloescher);
};
DEFINE_RESPONSE_TABLE1(TSelbstloescher, TWindow)
    EV_MESSAGE(WM_USER + 3, EvNachricht),
END_RESPONSE_TABLE;

TEST(Messages, ABroadcastWhoseHandlerDeletesAWindowReachesTheOthers)
{
    TestApp();
    for (const bool gepostet : {false, true}) {
        SCOPED_TRACE(gepostet ? "posted" : "sent");
        std::vector<std::string> log;
        // The windows live on the heap because a handler deletes some of them during the
        // broadcast.
        auto* a = new TSelbstloescher("a", log);
        auto* b = new TSelbstloescher("b", log);
        auto* c = new TSelbstloescher("c", log);
        auto* d = new TSelbstloescher("d", log);
        for (TWindow* w : {a, b, c, d}) ASSERT_TRUE(w->Create());
        b->Opfer = b; // deletes itself
        a->Opfer = c; // deletes a window the broadcast has not reached yet
        if (gepostet) {
            PostMessage(HWND_BROADCAST, WM_USER + 3);
            ProcessPendingEvents();
        } else {
            SendMessage(HWND_BROADCAST, WM_USER + 3);
        }
        // "c" is missing because the handler of "a" deleted it before its turn, while "b" logged
        // itself before it went.
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
        // Only a and d are left to delete; b and c were deleted by the handlers.
        delete a;
        delete d;
        ProcessPendingEvents();
    }
}

} // namespace
