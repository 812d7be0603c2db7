#pragma once
// The application object over QApplication: InitInstance builds and shows the main window
// (InitMainWindow), Run runs the event loop until the main window is gone. When the event
// queue runs empty the application runs IdleAction, which lets the main window's menu and
// tool bar ask the command enablers. The application is also the module of the program's
// resources, and its response table gets the commands and messages that the main window
// does not answer.

#include "owl/TEventHandler.h"
#include "owl/TModule.h"

#include <memory>
#include <vector>

class QApplication;
class QEventLoop;
class TFrameWindow;
class TWindow;

class TApplication : public TModule, public TEventHandler {
public:
    // name: the application's name (and title of the main window until one is set);
    // resourceFolder: the Qt resource folder of its scripts, by default the program's file name.
    explicit TApplication(const char* name = nullptr, const char* resourceFolder = nullptr);
    ~TApplication() override;

    virtual void InitMainWindow();
    // The base calls InitMainWindow, creates the main window and shows it with nCmdShow.
    virtual void InitInstance();
    virtual int TermInstance(int status) { return status; }
    // Asked before the main window closes; the base asks the main window.
    virtual bool CanClose();
    // Once each time the event queue runs empty; the base updates the main window's
    // command enabling. True asks for another call before the loop waits.
    virtual bool IdleAction(long idleCount);
    // Every input message before it is dispatched (key presses, commands of menus and
    // tool bars); true consumes it.
    virtual bool ProcessAppMsg(MSG& msg) { return false; }
    bool Find(TEventInfo& info) override { return false; }

    // InitInstance, the event loop, TermInstance; the loop's status.
    int Run();
    void SetMainWindow(TFrameWindow* window);
    TFrameWindow* GetMainWindow() const { return MainWindow; }
    // Runs a modal loop for a window until EndModal; its value. With a modal handler
    // installed (TModalHandler.h) the handler answers instead.
    int BeginModal(TWindow* window, int flags = 0);
    // Ends the loop of that window (nullptr: the innermost loop running) with the result;
    // loops opened above it end first with IDCANCEL. Nothing when it runs no loop.
    void EndModal(int result, TWindow* window = nullptr);
    bool InModal() const { return !ModalStack.empty(); }

    int nCmdShow = SW_SHOWNORMAL;

    static TApplication* Current();
    // Runs the idle action as the empty queue would.
    void RunIdle();

private:
    struct TModal {
        TWindow* Window;
        QEventLoop* Loop = nullptr;
        bool Ended = false;
        int Result = 0;
    };
    std::unique_ptr<QApplication> OwnApp;
    TFrameWindow* MainWindow = nullptr;
    std::vector<TModal*> ModalStack;
    bool InIdle = false;
    std::unique_ptr<QObject> IdleHook;
    std::unique_ptr<QObject> KeyHook;
    std::unique_ptr<QObject> QtTexte; // the German translation of Qt's own texts, while installed
};

// The program's arguments for the application (the layer's main() sets them).
void SetProgramArguments(int argc, char** argv);
// The command line as the program was given it, without the program's name: the arguments
// joined by blanks, in Windows-1252.
const char* GetCommandLine();
// The programs' style, set once their QApplication stands: the platform's style, whose menu
// bar extension icons are read when first drawn (not while the first window is made).
void ProgrammstilSetzen();
