/*
 * Brings the launcher up: InitMainWindow shows the intro, settles the start file and the folders
 * and then builds the main window on them, and InitInstance wraps the base class's start and adds
 * the intro's timer and the silent update.
 */
#include "verwaltung/FrontdeskApp.h"

#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/PjVerw.h"
#include "verwaltung/Start.h"
#include "verwaltung/Texte.h"
#include "verwaltung/UnitIntro.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"

void StartdateiFestlegen(TOrdner& ordner, const std::vector<std::string>& argumente)
{
    bool abgelehnt = false;
    ordner.StartFileName = StartdateiAusArgumenten(argumente, abgelehnt);
    if (!abgelehnt) return;
    std::string aufruf;
    for (const std::string& a : argumente) {
        if (!aufruf.empty()) aufruf += ' ';
        aufruf += a;
    }
    if (aufruf.size() > 300) {
        aufruf.resize(300);
        aufruf += "...";
    }
    MessageBox(0, TextMit(IDS_AUFRUF_UNGUELTIG, {Utf8ToCp1252(aufruf)}).c_str(), Text(IDS_PROGRAMMAUFRUF).c_str(),
               MB_OK | MB_ICONWARNING);
}

TFrontdeskApp::TFrontdeskApp(std::vector<std::string> argumente, std::string programmOrdner)
    : TApplication("Kalorium X 5", "frontdesk"), Argumente(std::move(argumente)),
      ProgrammOrdner(std::move(programmOrdner))
{
}

TFrontdeskApp::~TFrontdeskApp()
{
    if (Form_) {
        // The base class lets go of the window first, so it is not left with a pointer to a
        // deleted one.
        SetMainWindow(nullptr);
        delete Form_;
    }
}

void TFrontdeskApp::InitMainWindow()
{
    Intro_ = std::make_unique<TIntroForm>(LoadBitmap(IDB_INTRO));
    Intro_->show();
    TOrdner& o = Ordner();
    StartdateiFestlegen(o, Argumente);
    OrdnerFestlegen(o, ProgrammOrdner);
    SetName("Kalorium X 5");
    Form_ = new TFormPjVerw(o, this);
    // FormShow sets the window's place, so it has to run before the window is created.
    nCmdShow = Form_->FormShow();
    SetMainWindow(Form_);
}

void TFrontdeskApp::InitInstance()
{
    TApplication::InitInstance();
    if (Intro_) {
        // The main window is shown by now and may cover the intro.
        Intro_->raise();
        Intro_->TimerEinschalten();
    }
    StartSilentUpdate();
}
