/*
 * Sets up a frameless, unwrapped text field for typing on the page and gives it the page's font.
 * The font may arrive before or after the widget exists: SchriftSetzen keeps a copy, and
 * SchriftZeigen, called from there and from SetupWindow, applies it once both are present. The
 * text itself stays in the control and is read from it on request.
 */
#include "blaetter/TBauteilEdit.h"

#include "win/Codepage1252.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <cstring>

TBauteilEdit::TBauteilEdit(TWindow* parent, int id) : TEdit(parent, id, "", 0, 0, 0, 0, Textgrenze + 1, true)
{
    Attr.Style &= ~(WS_VSCROLL | WS_HSCROLL);
    DisableTransfer();
}

void TBauteilEdit::SetupWindow()
{
    TEdit::SetupWindow();
    if (auto* feld = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        feld->setLineWrapMode(QPlainTextEdit::NoWrap);
        feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld->setFrameShape(QFrame::NoFrame);
        feld->document()->setDocumentMargin(0);
        // A tab is typed into the text, as the sheet shows it.
        feld->setTabChangesFocus(false);
    }
    SchriftZeigen();
}

void TBauteilEdit::SchriftSetzen(const TFont& schrift)
{
    LOGFONT lf{};
    schrift.GetObject(lf);
    Eigene = std::make_unique<TFont>(lf);
    SchriftZeigen();
}

void TBauteilEdit::SchriftZeigen()
{
    QWidget* w = GetWidget();
    if (!w || !Eigene) return;
    const LOGFONT& lf = Eigene->GetLogFont();
    // The face name may fill its array without a closing zero, so strnlen bounds the read.
    QFont f(QString::fromStdString(Cp1252ToUtf8(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)))));
    // On screen one page unit is one pixel.
    f.setPixelSize(std::max(1, lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight));
    f.setBold(lf.lfWeight >= 600);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    w->setFont(f);
}

// Counts line feeds and adds one: "a\r\nb" gives 2, and a break at the very end counts as the
// start of one more line.
int TBauteilEdit::Zeilenanzahl() const
{
    const std::string t = Text();
    return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n'));
}

std::string TBauteilEdit::Text() const { return GetCaption(); }
