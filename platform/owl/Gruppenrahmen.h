#pragma once
// TGruppenrahmen: private: the group box of the layer's dialogs and forms. Its frame's top
// line runs through the middle of its caption, which stands on the line a little in from the
// left with the line cleared behind it, as the dialog templates were laid out: a template puts
// its first row of controls half a line below the box's top, where many styles draw the line
// below the caption instead.

#include <QGroupBox>

class QPaintEvent;

class TGruppenrahmen : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // The caption's distance from the box's left edge [pixels].
    static constexpr int Einzug = 4;
    // Where the top line runs below the box's top [pixels]: the caption's middle, 0 without one.
    int Linienhoehe() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
