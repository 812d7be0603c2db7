/*
 * Shows the start picture and, once its single-shot timer has fired, takes it away and warns about
 * unsuitable display settings. The constructor prepares everything but leaves the timer stopped,
 * so the picture stays until TimerEinschalten has been called and the interval has passed.
 * Timer1Timer then gets its numbers through the replaceable Messen and passes them to
 * IntroWarnungen, which decides from those numbers alone.
 */
#include "verwaltung/UnitIntro.h"

#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/Texte.h"

#include "win/MessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

std::vector<TIntroWarnung> IntroWarnungen(int breite, int hoehe, int schrifthoehe)
{
    const UINT name = schrifthoehe <= 16   ? IDS_SCHRIFT_KLEIN
                      : schrifthoehe <= 20 ? IDS_SCHRIFT_GROSS
                                           : IDS_SCHRIFT_WEITERE;
    std::vector<TIntroWarnung> w;
    if (schrifthoehe > 20)
        w.push_back({IDS_SCHRIFT_WARNUNG, IDS_SCHRIFTARTEN, TextMit(IDS_SCHRIFT_WARNUNG, {Text(name)})});
    // Up to 16 pixels of font height 800 x 600 is enough, above that 1024 x 768 is needed. At 1000
    // x 700 a height of 16 gives no warning, 18 the one about the resolution, 22 both.
    const bool klein = breite < 800 || hoehe < 600;
    const bool zuKleinFuerGrosse = (breite < 1024 || hoehe < 768) && schrifthoehe > 16;
    if (klein || zuKleinFuerGrosse)
        w.push_back({IDS_AUFLOESUNG_WARNUNG, IDS_AUFLOESUNG,
                     TextMit(IDS_AUFLOESUNG_WARNUNG, {std::to_string(breite), std::to_string(hoehe), Text(name)})});
    return w;
}

TIntroForm::TIntroForm(const QPixmap& bild)
    : QWidget(nullptr,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    // It takes no input, while the picture stays enabled and shows as it is.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Breite, Hoehe);
    ImageIntroQVR = new QLabel(this);
    ImageIntroQVR->setAlignment(Qt::AlignCenter);
    ImageIntroQVR->setPixmap(bild);
    ImageIntroQVR->setGeometry(0, 0, Breite, Hoehe);
    ImageIntroQVR->setVisible(true);
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    Timer1 = new QTimer(this);
    Timer1->setInterval(Intervall);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Messen = [this](int& b, int& h, int& s) {
        // Without a primary screen 1024 x 768 is assumed, which gives no resolution warning at any
        // font height.
        const QScreen* schirm = QGuiApplication::primaryScreen();
        b = schirm ? schirm->geometry().width() : 1024;
        h = schirm ? schirm->geometry().height() : 768;
        s = QFontMetrics(font()).height();
    };
}

void TIntroForm::TimerEinschalten() { Timer1->start(); }

void TIntroForm::Timer1Timer()
{
    Timer1->stop();
    // Hidden before the message boxes open, because the form stays on top and could cover them.
    hide();
    close();
    int breite = 0, hoehe = 0, schrift = 0;
    Messen(breite, hoehe, schrift);
    for (const TIntroWarnung& w : IntroWarnungen(breite, hoehe, schrift))
        MessageBox(0, w.Meldung.c_str(), Text(w.Caption).c_str(), MB_OK | MB_ICONWARNING);
}
