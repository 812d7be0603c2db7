/*
 * Builds a form's controls in two parallel halves: a line in the dialog template T and a wrapper
 * object bound to that line by its id. The builder methods pass pixel positions to Zeile, which
 * converts them to dialog units, appends the line and returns the new id for the wrapper's
 * constructor. Merken then hands the wrapper to the form's callback and returns it with its own
 * type. The order of calls is the order of the template lines, so a sheet has to be made before
 * the controls that stand on it. The remaining functions colour an input field and catch double
 * clicks.
 */
#include "controls/Seitenbau.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "win/Codepage1252.h"

#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QToolButton>

namespace certprint {

namespace {
constexpr DWORD SeitenbauAutoHScroll = 0x80; // an edit's text scrolls sideways (ES_AUTOHSCROLL)
} // namespace

TSeitenbau::TSeitenbau(TDialog& flaeche, int seitenBreite, int seitenHoehe, TMerken merken, TInfoMerken infoMerken)
    : D(flaeche), SeitenBreite(seitenBreite), SeitenHoehe(seitenHoehe), MerkenFn(std::move(merken)),
      InfoMerkenFn(std::move(infoMerken))
{
    T.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    T.FontFace = "MS Sans Serif";
    T.FontSize = 8;
    // The font has to be set in T before it is measured here, and BX and BY have to be known
    // before UX and UY are used below.
    const QFontMetrics fm(DialogFont(T.FontFace, T.FontSize));
    // The average letter width, rounded to the nearest pixel: 312 pixels for the 52 letters give
    // 312 / 26 = 12, then 13 / 2 = 6. With BX at 6, UX turns 100 pixels into 403 / 6 = 67 units.
    BX = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    BY = fm.height();
    T.Cx = UX(SeitenBreite);
    T.Cy = UY(SeitenHoehe);
}

int TSeitenbau::Zeile(const char* statement, const char* klasse, const std::string& text, int x, int y, int w, int h,
                      DWORD stil, bool aufSeite)
{
    TControlTemplate c;
    c.Statement = statement;
    c.ClassName = klasse;
    c.Text = Cp1252ToUtf8(text);
    // Labels use up an id as well. The counter is raised first, so the first line gets 3001.
    c.Id = ++Id;
    const int y0 = aufSeite ? y + Oben : y;
    c.X = UX(x), c.Y = UY(y0), c.Cx = UX(w), c.Cy = UY(h);
    // Visibility is left to the caller's style bits; Info and a Grid with sichtbar false rely on
    // this to start hidden.
    c.Style = WS_CHILD | stil;
    T.Controls.push_back(c);
    return c.Id;
}

template <class W> W* TSeitenbau::Merken(const std::string& name, W* w)
{
    MerkenFn(name, w, w->GetId());
    return w;
}

void TSeitenbau::Label(const std::string& text, int x, int y, int w, int h)
{
    // A plain label has a template line but no wrapper, so the form cannot reach it later;
    // BenanntesLabel is for text that changes.
    Zeile("LTEXT", "Static", text, x, y, w, h, WS_VISIBLE | WS_GROUP);
}

TStatic* TSeitenbau::BenanntesLabel(const std::string& name, const std::string& text, int x, int y, int w, int h)
{
    return Merken(name, new TStatic(&D, Zeile("LTEXT", "Static", text, x, y, w, h, WS_VISIBLE | WS_GROUP)));
}

TEdit* TSeitenbau::Edit(const std::string& name, int x, int y, int w, int h)
{
    return Merken(name, new TEdit(&D, Zeile("EDITTEXT", "Edit", "", x, y, w, h,
                                            WS_VISIBLE | WS_BORDER | WS_TABSTOP | SeitenbauAutoHScroll)));
}

TEdit* TSeitenbau::Feld(const std::string& name, const std::string& text, int x, int y, int lw, int ew)
{
    // The label sits 3 pixels lower to line up with the text of the taller edit. With x 10 and lw
    // 100 the edit starts at 115.
    Label(text, x, y + 3, lw);
    return Edit(name, x + lw + 5, y, ew);
}

TCheckBox* TSeitenbau::Box(const std::string& name, const std::string& text, int x, int y, int w, int h)
{
    return Merken(name, new TCheckBox(&D, Zeile("AUTOCHECKBOX", "Button", text, x, y, w, h,
                                                WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX)));
}

TRadioButton* TSeitenbau::Radio(const std::string& name, const std::string& text, int x, int y, int w, bool gruppe)
{
    // In a dialog template WS_GROUP opens a group that runs until the next control with that
    // style. Pass gruppe as true for the first button of a set and false for the ones that follow
    // it directly.
    return Merken(name,
                  new TRadioButton(&D, Zeile("AUTORADIOBUTTON", "Button", text, x, y, w, 18,
                                             WS_VISIBLE | BS_AUTORADIOBUTTON | (gruppe ? WS_GROUP | WS_TABSTOP : 0))));
}

TGroupBox* TSeitenbau::Gruppe(const std::string& name, const std::string& text, int x, int y, int w, int h)
{
    auto* g = new TGroupBox(&D, Zeile("GROUPBOX", "Button", text, x, y, w, h, WS_VISIBLE | BS_GROUPBOX));
    // A frame without a name is built all the same but not reported to the form.
    if (!name.empty()) Merken(name, g);
    return g;
}

TButton* TSeitenbau::Knopf(const std::string& name, const std::string& text, int x, int y, int w, int h)
{
    return Merken(name, new TButton(&D, Zeile("PUSHBUTTON", "Button", text, x, y, w, h, WS_VISIBLE | WS_TABSTOP)));
}

TPictureView* TSeitenbau::Bild(const std::string& name, int x, int y, int w, int h)
{
    return Merken(name, new TPictureView(&D, Zeile("CONTROL", TPictureView::ClassName, "", x, y, w, h, WS_VISIBLE)));
}

TEingabeGrid* TSeitenbau::Grid(const std::string& name, int x, int y, int w, int h, int spalten, int zeilen,
                               int festeSpalten, const std::vector<int>& breiten, const std::vector<std::string>& kopf,
                               const std::vector<std::string>& zeilenkopf, bool sichtbar)
{
    auto* g = new TEingabeGrid(&D, Zeile("CONTROL", TStringGrid::ClassName, "", x, y, w, h,
                                         (sichtbar ? WS_VISIBLE : 0) | WS_BORDER | WS_TABSTOP));
    // The size comes first because SetRowHeight ignores rows outside the grid.
    g->SetSize(spalten, zeilen);
    // A grid with a single row gets no fixed row, which leaves that row for data.
    g->SetFixed(festeSpalten, zeilen > 1 ? 1 : 0);
    for (size_t c = 0; c < breiten.size(); ++c) g->SetColWidth(static_cast<int>(c), breiten[c]);
    for (size_t c = 0; c < kopf.size(); ++c) g->SetCell(static_cast<int>(c), 0, kopf[c].c_str());
    // Row headings start at row 1, below the column headings.
    for (size_t r = 0; r < zeilenkopf.size(); ++r) g->SetCell(0, static_cast<int>(r) + 1, zeilenkopf[r].c_str());
    // Long headings take two lines.
    for (size_t c = 0; c < kopf.size() && c < breiten.size(); ++c)
        if ((static_cast<int>(kopf[c].size()) * 6 > breiten[c] || kopf[c].find('\n') != std::string::npos) &&
            zeilen > 0)
            g->SetRowHeight(0, 36);
    return Merken(name, g);
}

TTabSheet* TSeitenbau::Seite(const std::string& name, const std::string& titel)
{
    // The sheet itself starts at the top edge without the offset Oben; the controls placed on it
    // get the offset from Zeile.
    return Merken(name, new TTabSheet(&D, Zeile("CONTROL", TTabSheet::ClassName, titel, 0, 0, SeitenBreite, SeitenHoehe,
                                                WS_VISIBLE, false)));
}

TStatic* TSeitenbau::Info(const std::string& name, int x, int y)
{
    auto* s = new TStatic(&D, Zeile("LTEXT", "Static", "i", x, y, 10, 16, WS_GROUP | SS_CENTER));
    // Goes through its own callback, so the hint marks do not mix with the form's named controls.
    InfoMerkenFn(name, s);
    return s;
}

void FeldfarbeSetzen(TWindow* feld, const TColor& farbe)
{
    if (!feld) return;
    feld->SetBkgndColor(farbe);
    if (QWidget* w = feld->GetWidget()) {
        QPalette p = w->palette();
        // Qt's entry widgets paint the area behind their text with the Base role. The palette is
        // copied and changed in this one role, so the others stay as they were.
        p.setColor(QPalette::Base, QColor(farbe.Red(), farbe.Green(), farbe.Blue()));
        w->setPalette(p);
    }
}

bool TBildDoppelklick::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        Aktion();
        // Returning true ends the handling, so the watched widget does not see the double click
        // itself.
        return true;
    }
    return QObject::eventFilter(o, e);
}

} // namespace certprint
