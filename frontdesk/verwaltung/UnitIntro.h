#pragma once
// TIntroForm: the picture shown while the launcher starts. Borderless, on top, centred,
// 480 x 360 pixels, it takes neither the pointer nor the focus; Timer1 fires once, 1.5 s after it is enabled, hides
// the form and then warns about a font size or a screen under which the forms do not fit.

#include "win/WinTypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QTimer;

// One warning of the intro form: text and caption numbers and the text as shown (Windows-1252).
struct TIntroWarnung
{
    UINT Text;
    UINT Caption;
    std::string Meldung;
};

// The warnings due for a screen of that size and a default font of that height [pixels],
// in the order they are shown: the font, then the resolution.
std::vector<TIntroWarnung> IntroWarnungen(int breite, int hoehe, int schrifthoehe);

class TIntroForm : public QWidget
{
public:
    static constexpr int Breite = 480, Hoehe = 360; // [pixels]
    static constexpr int Intervall = 1500;          // [ms]

    explicit TIntroForm(const QPixmap& bild);
    // Step 8 of the start: the timer runs from now on.
    void TimerEinschalten();
    void Timer1Timer();

    // Where the screen's size and the font's height come from (tests set it): the primary
    // screen and the metrics of the form's default font.
    std::function<void(int& breite, int& hoehe, int& schrifthoehe)> Messen;

    QLabel* ImageIntroQVR;
    QTimer* Timer1;
};
