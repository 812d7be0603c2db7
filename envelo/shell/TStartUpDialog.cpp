#include "shell/TStartUpDialog.h"

#include "programm/EnveloIds.h"

#include "owl/Bildspeicher.h"
#include "owl/EigeneGeometrie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

DEFINE_RESPONSE_TABLE1(TStartUpDialog, TDialog)
    EV_WM_TIMER,
END_RESPONSE_TABLE;

// The picture gives the window its size: the first window of the program is up before any font is read.
TStartUpDialog::TStartUpDialog(TWindow* parent, const TResId& resId) : TDialog(parent, resId) { EigeneGeometrie(*this); }

void TStartUpDialog::SetupWindow()
{
    TDialog::SetupWindow();
    // A picture alone: no frame, no title, above the main window.
    QWidget* w = GetWidget();
    w->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    constexpr int breite = 482, hoehe = 361; // [pixels]
    w->setFixedSize(breite, hoehe); // not the size the dialog font gives the template
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect flaeche = schirm ? schirm->geometry() : QRect(0, 0, 1024, 768);
    MoveWindow((flaeche.width() - breite) / 2, (flaeche.height() - hoehe) / 2, breite, hoehe);
    // The picture covers the whole window, whatever size the dialog font gives the template.
    if (TWindow* bild = ChildWithId(IDC_STARTBILD)) {
        bild->MoveWindow(0, 0, breite, hoehe);
        // Drawn at the window's size, it is painted as it is: a label that scales its picture
        // first makes a copy of it in the screen's format, which alone costs more than the paint.
        if (auto* l = qobject_cast<QLabel*>(bild->GetWidget()); l && l->pixmap().size() == QSize(breite, hoehe))
            l->setScaledContents(false);
    }
    // The picture is on the screen before the libraries are read, however long that takes:
    // shown and painted now, the timer set only then, so its tick waits for the message loop.
    // The window paints itself as it is exposed; painted again, its stretched picture would
    // cost the start as much once more. Its picture's pages are mapped in one call there.
    BildspeicherBeimErstenMalen(*w);
    w->show();
    QElapsedTimer uhr;
    uhr.start();
    while (w->windowHandle() && !w->windowHandle()->isExposed() && uhr.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (!w->windowHandle() || !w->windowHandle()->isExposed()) w->repaint();
    SetTimer(1, 0);
}

void TStartUpDialog::EvTimer(UINT)
{
    KillTimer(1);
    PostMessage(WM_CLOSE);
}
