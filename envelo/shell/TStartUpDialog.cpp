#include "shell/TStartUpDialog.h"

#include "programm/EnveloIds.h"

#include <QGuiApplication>
#include <QScreen>

DEFINE_RESPONSE_TABLE1(TStartUpDialog, TDialog)
    EV_WM_TIMER,
END_RESPONSE_TABLE;

TStartUpDialog::TStartUpDialog(TWindow* parent, const TResId& resId) : TDialog(parent, resId) {}

void TStartUpDialog::SetupWindow()
{
    TDialog::SetupWindow();
    SetTimer(1, 0);
    constexpr int breite = 482, hoehe = 361; // [pixels]
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect flaeche = schirm ? schirm->geometry() : QRect(0, 0, 1024, 768);
    MoveWindow((flaeche.width() - breite) / 2, (flaeche.height() - hoehe) / 2, breite, hoehe);
    // The picture covers the whole window, whatever size the dialog font gives the template.
    if (TWindow* bild = ChildWithId(IDC_STARTBILD)) bild->MoveWindow(0, 0, breite, hoehe);
}

void TStartUpDialog::EvTimer(UINT)
{
    KillTimer(1);
    PostMessage(WM_CLOSE);
}
