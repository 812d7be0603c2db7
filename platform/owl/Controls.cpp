/*
 * Builds the class library's dialog controls on Qt widgets and carries their messages, texts and
 * transfer data between the two. A control gets its widget from its CreateControl, called either
 * with a template line or for a control made in code; the style must be stored before that call,
 * because CreateControl reads it to choose and set up the widget. Qt signals come back as Windows
 * notification codes through Notify, which stays silent while Filling is set, so list and
 * selection changes made by the program are not reported. Owner-drawn widgets, item delegates and
 * validators register as bridges of their control and check that it still exists before they call
 * it. Texts are Windows-1252 on the program's side and QString on Qt's side, and are converted at
 * each crossing. Transfer moves a control's state into or out of the dialog's record and returns
 * the size of its field.
 */
#include "owl/Controls.h"

#include "Gruppenrahmen.h"
#include "WidgetBridge.h"
#include "owl/TModule.h"

#include "gdi/TDC.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/ResourceScript.h"
#include "core/Zahltext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>
#include <QStylePainter>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

// Buttons that leave their check to the program (CHECKBOX, RADIOBUTTON without AUTO).
template <class Base>
class TManuell : public Base {
public:
    using Base::Base;

protected:
    // Qt calls this on a click to advance the check. Doing nothing here keeps the state as it was,
    // while the clicked signal still goes out, so the program gets its BN_CLICKED and sets the
    // check itself.
    void nextCheckState() override {}
};

// A mnemonic's & is not shown in a label ("&&" shows one &).
QString OhneMnemonik(const QString& text)
{
    // "&Datei && Co" becomes "Datei & Co": the first & is dropped, the pair yields one & and the
    // extra ++i steps over its second half. A single & at the very end is dropped too.
    QString r;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') r += '&', ++i;
            continue;
        }
        r += text[i];
    }
    return r;
}

std::map<std::string, TControlFactory>& Fabriken()
{
    // The map is built at the first call, so a class may be registered from a static initializer
    // in another source file, whatever order those run in.
    static std::map<std::string, TControlFactory> f;
    return f;
}

// An entry of a list into the caller's buffer (at least its length + 1); its length, -1 for no such entry.
template <class TListe>
int Eintrag(const TListe& liste, char* buffer, int index)
{
    // With a null buffer this only measures, so a caller can ask for the length, allocate that
    // plus one and call again. The copy of size() + 1 bytes includes the closing zero. No buffer
    // size is passed in, so nothing here can limit the copy.
    if (index < 0 || index >= liste.GetCount()) return -1;
    const std::string s = liste.GetString(index);
    if (buffer) std::memcpy(buffer, s.c_str(), s.size() + 1);
    return static_cast<int>(s.size());
}

// A widget of the layer's own that paints through its control (owner drawing); it is one
// of the control's bridges, so nothing of it calls the control after its teardown.
template <class Base>
class TGezeichnet : public Base, public TBridgeLink {
public:
    template <class... A>
    explicit TGezeichnet(TControl* owner, A&&... args) : Base(std::forward<A>(args)...)
    {
        // The link runs both ways: the widget knows its control through Owner, and the control
        // knows the widget as a bridge. The destructor signs off only while Owner is set; a null
        // Owner means there is no control left to tell.
        Owner = owner;
        owner->AddBridge(this, this);
    }
    ~TGezeichnet() override
    {
        if (Owner) Owner->BridgeGone(this);
    }
    // The downcast holds because the constructor takes a TControl and stores exactly that in
    // Owner. The result may be null, so callers test it before use.
    TControl* Control() const { return static_cast<TControl*>(Owner); }
};

// The face of an owner-drawn combo box: the frame and arrow as Qt draws them, the selected
// item by its control.
class TGezeichneteAuswahl : public TGezeichnet<QComboBox> {
public:
    using TGezeichnet::TGezeichnet;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Text and icon are emptied so that the style paints nothing into the field; what stands
        // there comes from PaintItem below. With no item selected currentIndex() is -1, and the
        // control is still asked to paint, with the item number 0xFFFFFFFF.
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        if (!Control()) return;
        const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        p.fillRect(feld, palette().base());
        const UINT zustand = ODS_COMBOBOXEDIT | (hasFocus() ? ODS_SELECTED | ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
        Control()->PaintItem(p, ODT_COMBOBOX, currentIndex(), feld, zustand);
    }
};

class TGezeichneterKnopf : public TGezeichnet<QPushButton> {
public:
    using TGezeichnet::TGezeichnet;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Nothing of the button is drawn by Qt, not even its frame, so without a control the area
        // stays unpainted. A button has no items, hence the fixed index 0 in the call below.
        if (!Control()) return;
        QPainter p(this);
        const UINT zustand = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED) |
                             (isDefault() ? ODS_DEFAULT : 0);
        Control()->PaintItem(p, ODT_BUTTON, 0, rect(), zustand);
    }
};

// The items of an owner-drawn list: each painted and measured by its control.
class TZeichenDelegat : public QStyledItemDelegate, public TBridgeLink {
public:
    TZeichenDelegat(TControl* owner, UINT type, QObject* parent) : QStyledItemDelegate(parent), Typ(type)
    {
        Owner = owner;
        owner->AddBridge(this, this);
    }
    ~TZeichenDelegat() override
    {
        if (Owner) Owner->BridgeGone(this);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        // The delegate belongs to the view and can be asked to paint when the control is no longer
        // there; then the row is left alone.
        auto* c = static_cast<TControl*>(Owner);
        if (!c) return;
        UINT zustand = o.state & QStyle::State_Enabled ? 0 : ODS_DISABLED;
        // In a drop-down list the item under the pointer is selected and has the focus.
        if (o.state & QStyle::State_Selected) zustand |= Typ == ODT_COMBOBOX ? ODS_SELECTED | ODS_FOCUS : ODS_SELECTED;
        if (o.state & QStyle::State_HasFocus) zustand |= ODS_FOCUS;
        // The base colour goes down before the control draws, so a handler that writes only its
        // text does not leave the row's former picture behind it.
        p->fillRect(o.rect, o.palette.base());
        c->PaintItem(*p, Typ, index.row(), o.rect, zustand);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        auto* c = static_cast<TControl*>(Owner);
        // The control decides the height and Qt the width. A height of 0, from a missing control
        // or one that gives no measure, falls back to Qt's own size for the row, which keeps it
        // from collapsing.
        const int h = c ? c->MeasuredHeight(Typ, index.row()) : 0;
        const QSize qt = QStyledItemDelegate::sizeHint(o, index);
        return h > 0 ? QSize(qt.width(), h) : qt;
    }

private:
    UINT Typ;
};

// An edit's check with its message is under way (TEdit::IsValid).
bool& Pruefung()
{
    // One flag for all edits of the program, returned by reference so that the caller can set and
    // clear it. InValidation, by contrast, belongs to a single edit.
    static bool p = false;
    return p;
}

// The key check of an edit with a validator.
class TPruefer : public QValidator, public TBridgeLink {
public:
    TPruefer(TEdit* edit, QObject* parent, std::function<bool(const std::string&)> pruefen)
        : QValidator(parent), Pruefen(std::move(pruefen))
    {
        Owner = edit;
        edit->AddBridge(this, this);
    }
    ~TPruefer() override
    {
        if (Owner) Owner->BridgeGone(this);
    }
    // The answer is Acceptable or Invalid, never Intermediate: an Invalid text makes the line edit
    // keep its former one and emit inputRejected. Pruefen therefore has to accept half-typed texts
    // on the way to a good one; whether the text is complete is checked later, in TEdit::IsValid.
    State validate(QString& input, int&) const override
    {
        if (!Owner) return Acceptable;
        // The record's field is Windows-1252: a character it cannot hold is refused, not changed.
        if (!InCp1252(input)) {
            NichtInCp1252Melden();
            return Invalid;
        }
        return Pruefen(ToCp1252(input)) ? Acceptable : Invalid;
    }

private:
    std::function<bool(const std::string&)> Pruefen;
};

} // namespace

// A second registration under the same name replaces the first.
void RegisterControlClass(const std::string& className, TControlFactory factory) { Fabriken()[className] = std::move(factory); }

TControlFactory FindControlClass(const std::string& className)
{
    // Looked up with find and not with [], which would add an empty entry for each unknown name.
    // An unknown class yields an empty factory, so the caller must test it before calling it.
    const auto it = Fabriken().find(className);
    return it == Fabriken().end() ? TControlFactory() : it->second;
}

// The style set here is provisional: CreateFromTemplate overwrites it, along with position and
// size, from the template line.
TControl::TControl(TWindow* parent, int resourceId, TModule* module) : TWindow(parent, nullptr, module), FromResource(true)
{
    FromTemplate = true;
    Attr.Id = resourceId;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module), Text(title ? title : ""), FromResource(false)
{
    Attr.Id = id;
    Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

QWidget* TControl::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    // A control of a class the layer does not know: a framed place with the class name.
    auto* frame = new QLabel(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setAlignment(Qt::AlignCenter);
    if (line) frame->setText(QString::fromStdString(line->ClassName));
    return frame;
}

QWidget* TControl::CreateWidget(QWidget* parentWidget)
{
    // A control made in code takes the style its object was given.
    Style = Attr.Style;
    // The null line tells CreateControl that there is no template, so whatever would come from
    // one, such as the name of a picture, is not available on this path.
    QWidget* w = CreateControl(nullptr, parentWidget);
    Attach(w, nullptr, false);
    ShowText(Text);
    return w;
}

bool TControl::CreateFromTemplate(const TControlTemplate& line, QWidget* parent, const QRect& rect)
{
    // A control that has its window already counts as created; a second call must not make a
    // second widget.
    if (IsWindow()) return true;
    Style = line.Style;
    Attr.Style = line.Style;
    Attr.X = rect.x(), Attr.Y = rect.y(), Attr.W = rect.width(), Attr.H = rect.height();
    // Two flags are needed: Filling silences Notify, while Creating is what the text handlers of
    // TEdit test, since they call NotifyParent directly. Both have to be cleared on each way out,
    // or the control would stay mute for good.
    Filling = Creating = true;
    QWidget* w = CreateControl(&line, parent);
    if (!w) {
        Filling = Creating = false;
        return false;
    }
    w->setGeometry(rect);
    Attach(w, nullptr, false);
    // A caption the program set before the window existed wins over the one in the template. The
    // template's text is UTF-8 and is converted, because Text is kept in Windows-1252.
    if (Text.empty()) Text = Utf8ToCp1252(line.Text);
    ShowText(Text);
    w->setVisible(line.Style & WS_VISIBLE);
    if (line.Style & WS_DISABLED) w->setEnabled(false);
    // With WS_TABSTOP the control takes the focus by Tab and by click. Without it a widget that
    // accepts no focus by nature, such as a label, stays that way, and the others are limited to
    // clicks, so Tab passes them by.
    w->setFocusPolicy(line.Style & WS_TABSTOP ? Qt::StrongFocus : (w->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus));
    Filling = Creating = false;
    return true;
}

void TControl::SetCaption(const char* text)
{
    // The text is stored even when there is no widget yet; creation shows it later. Filling holds
    // back what goes through Notify. The edits report text changes past it, so their EN_CHANGE
    // still comes.
    Text = text ? text : "";
    Filling = true;
    ShowText(Text);
    Filling = false;
}

std::string TControl::GetCaption() const { return IsWindow() ? ReadText() : Text; }

void TControl::Notify(UINT code)
{
    // The single gate for notifications that must not follow from the program's own changes. Code
    // that fills a list or moves a selection sets Filling around the change and clears it
    // afterwards.
    if (!Filling) NotifyParent(code);
}

void TControl::DrawItem(DRAWITEMSTRUCT& d)
{
    switch (d.itemAction) {
    case ODA_DRAWENTIRE: ODADrawEntire(d); break;
    case ODA_SELECT: ODASelect(d); break;
    case ODA_FOCUS: ODAFocus(d); break;
    default: break;
    }
}

// Turns one Qt paint request into Windows' owner-draw calls. If the parent handles WM_DRAWITEM, it
// gets the structure by message, otherwise the control's own DrawItem does. A focused, selected
// row thus gets three calls in a row: ODA_DRAWENTIRE, ODA_SELECT and ODA_FOCUS, all with the same
// itemState.
void TControl::PaintItem(QPainter& painter, UINT type, int index, const QRect& rect, UINT state)
{
    painter.save();
    {
        // The inner block ends the TDC before painter.restore() runs, so the device context is
        // finished with the painter before its state is put back.
        TDC dc(painter);
        DRAWITEMSTRUCT d;
        d.CtlType = type;
        d.CtlID = static_cast<UINT>(Attr.Id);
        d.itemID = index < 0 ? 0xFFFFFFFF : static_cast<UINT>(index);
        d.itemState = state;
        d.hwndItem = GetHandle();
        d.hDC = &dc;
        // TRect's right and bottom lie one past the last pixel, while QRect::right() names the
        // last pixel itself. For left 10 and width 50 the sum gives 60, where rect.right() would
        // give 59 and lose a column.
        d.rcItem = TRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
        TWindow* eltern = GetParentO();
        TEventInfo info = TEventInfo::ForMessage(WM_DRAWITEM);
        const bool beimElter = eltern && eltern->Find(info);
        const auto zeichnen = [&](UINT action) {
            d.itemAction = action;
            if (beimElter) Dispatch(info, d.CtlID, reinterpret_cast<LPARAM>(&d));
            else DrawItem(d);
        };
        // The item is drawn whole, then its selection and its focus, as the state has them.
        zeichnen(ODA_DRAWENTIRE);
        if (state & ODS_SELECTED) zeichnen(ODA_SELECT);
        if (state & ODS_FOCUS) zeichnen(ODA_FOCUS);
    }
    painter.restore();
}

// Asks in the same order as PaintItem: the parent's WM_MEASUREITEM handler if it has one,
// otherwise the control's MeasureItem. Whoever answers writes itemHeight into the structure, and
// the caller takes 0 or less as no answer.
int TControl::MeasuredHeight(UINT type, int index)
{
    MEASUREITEMSTRUCT m;
    m.CtlType = type;
    m.CtlID = static_cast<UINT>(Attr.Id);
    m.itemID = index < 0 ? 0xFFFFFFFF : static_cast<UINT>(index);
    TWindow* eltern = GetParentO();
    TEventInfo info = TEventInfo::ForMessage(WM_MEASUREITEM);
    if (eltern && eltern->Find(info)) Dispatch(info, m.CtlID, reinterpret_cast<LPARAM>(&m));
    else MeasureItem(m);
    return static_cast<int>(m.itemHeight);
}

// --- TStatic

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit)
{
}

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h, UINT textLimit, TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), TextLimit(textLimit)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | SS_LEFT;
}

QWidget* TStatic::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    const DWORD art = Style & SS_TYPEMASK;
    // The picture's resource name stands in the template text, so this branch needs a line. Label
    // stays null here on purpose for the rest of the class: ShowText then does nothing, where
    // setText on this QLabel would replace the picture with its resource name.
    if (line && (art == SS_BITMAP || art == SS_ICON)) {
        auto* bild = new QLabel(parent);
        TModule* m = GetModule();
        const TResId id(line->Text.c_str());
        const QPixmap p = !m ? QPixmap() : art == SS_BITMAP ? m->LoadBitmap(id) : m->LoadIcon(id).pixmap(32, 32);
        bild->setPixmap(p);
        // A bitmap is stretched to the rectangle of the template, while an icon keeps its 32 by 32
        // pixels.
        bild->setScaledContents(art == SS_BITMAP);
        return bild;
    }
    if (art == SS_ETCHEDHORZ || art == SS_ETCHEDVERT || art == SS_ETCHEDFRAME || art == SS_BLACKFRAME || art == SS_GRAYFRAME) {
        auto* f = new QFrame(parent);
        f->setFrameStyle(art == SS_ETCHEDHORZ   ? QFrame::HLine | QFrame::Sunken
                         : art == SS_ETCHEDVERT ? QFrame::VLine | QFrame::Sunken
                         : art == SS_ETCHEDFRAME ? QFrame::Box | QFrame::Sunken
                                                 : QFrame::Box | QFrame::Plain);
        return f;
    }
    Label = new QLabel(parent);
    const Qt::Alignment h = art == SS_CENTER ? Qt::AlignHCenter : art == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    Label->setAlignment(h | Qt::AlignTop);
    Label->setWordWrap(art == SS_LEFT || art == SS_CENTER || art == SS_RIGHT);
    // Without this Qt guesses the format, and a text with something like <b> in it would be shown
    // as markup instead of as written.
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

void TStatic::ShowText(const std::string& text)
{
    if (!Label) return;
    // Qt shows a label's & as a mnemonic only with a buddy to move to; else it is left out.
    const QString t = FromCp1252(text);
    Label->setText(Label->buddy() ? t : OhneMnemonik(t));
}

void TStatic::SetBuddy(QWidget* control)
{
    if (!Label) return;
    // The buddy has to be set before the text is shown again, because ShowText looks at it to
    // decide whether & marks a mnemonic or is taken out.
    Label->setBuddy(control);
    ShowText(Text);
}

UINT TStatic::Transfer(void* buffer, TTransferDirection direction)
{
    // A limit of 0 means the record has no field for this control: the buffer is not touched, and
    // the 0 returned moves the caller no further. Otherwise the field is TextLimit bytes including
    // the closing zero, so a limit of 21 holds 20 characters.
    if (!TextLimit) return 0;
    if (direction == tdGetData) CopyText(GetCaption(), static_cast<char*>(buffer), static_cast<int>(TextLimit));
    else if (direction == tdSetData) {
        // The field may be filled to its last byte without a closing zero; strnlen stops at the
        // field's end instead of running into the next one.
        std::string t(static_cast<const char*>(buffer), strnlen(static_cast<const char*>(buffer), TextLimit));
        SetCaption(t.c_str());
    }
    return TextLimit;
}

// --- TEdit

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module) : TStatic(parent, resourceId, textLimit, module)
{
    EnableTransfer();
}

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit, bool multiline, TModule* module)
    : TStatic(parent, id, text, x, y, w, h, textLimit, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | (multiline ? ES_MULTILINE | WS_VSCROLL : 0);
    EnableTransfer();
}

// The validator's bridge goes before the validator it calls.
TEdit::~TEdit()
{
    if (Line) Line->setValidator(nullptr);
}

void TEdit::SetValidator(TValidator* validator)
{
    // The order matters: the line's validator calls into Validator, so it is taken off the line
    // before the old object is destroyed by reset. The edit owns the new validator from here on;
    // null removes the check.
    if (Line) Line->setValidator(nullptr);
    Validator.reset(validator);
    AttachValidator();
    if (Line && Validator && Validator->DecimalCharacter()) {
        // A text shown before the validator came takes its decimal character now.
        const QString t = FromCp1252(Shown(ToCp1252(Line->text())));
        if (t != Line->text()) {
            // ProgrammText keeps a refusal message from appearing for a text the user did not
            // type. Setting the text only when it differs avoids a change report for nothing.
            Filling = ProgrammText = true;
            Line->setText(t);
            Filling = ProgrammText = false;
        }
    }
}

void TEdit::AttachValidator()
{
    if (!Line) return;
    // QLineEdit does not own the validator it uses, so the one taken off here is deleted by hand.
    // If none was installed, the pointer is null and the delete does nothing.
    QValidator* alt = const_cast<QValidator*>(Line->validator());
    Line->setValidator(nullptr);
    delete alt;
    // Installed even when the edit has no Validator, since TPruefer also refuses characters
    // outside Windows-1252; the function then accepts any text that passes that test. Validator is
    // looked up at each key, and it sees the text in point form.
    Line->setValidator(new TPruefer(this, Line, [this](const std::string& text) {
        if (!Validator || Validator->IsValidInput(Normalized(text).c_str())) return true;
        // A key a number cannot take is refused with a word, not dropped silently ("1e9"
        // would become "19"); only while the user types, never for a text the program sets.
        if (Line && Line->hasFocus() && !ProgrammText) EingabeAbgelehntMelden(Validator->RefusedKeyText());
        return false;
    }));
}

std::string TEdit::Normalized(const std::string& text) const
{
    // With a decimal comma "12,5" becomes "12.5", and the thousands character is handed over so
    // that "1.000,5" is read as 1000.5. An edit whose validator names no decimal character, or the
    // point, gets its text back unchanged.
    const char d = Validator ? Validator->DecimalCharacter() : 0;
    if (!d || d == '.') return text;
    return zahltext::Punktform(text, d, Validator->ThousandsCharacter());
}

bool TEdit::IsValid(bool reportError)
{
    // Checks the whole text, unlike the key check, which sees it half typed. When a check with its
    // message is already under way, the result is still false but no second message appears.
    if (!Validator) return true;
    if (Validator->IsValid(Normalized(Line ? ToCp1252(Line->text()) : ReadText()).c_str())) return true;
    if (reportError && !InValidation && !Pruefung()) {
        // One edit checks at a time: the message and the focus coming back make other
        // edits lose the focus, and they must not check (and take it back) in turn.
        InValidation = Pruefung() = true;
        // The message box runs its own event loop, in which this edit may be destroyed. The token
        // outlives the edit and tells whether members may still be touched. Pruefung is static and
        // is cleared in either case; left set, it would keep all edits from reporting an error
        // again.
        const auto lebt = AliveToken();
        MessageBox(GetHandle(), (AlsTausenderGelesen() + Validator->ErrorText()).c_str(), "Eingabefehler",
                   MB_OK | MB_ICONEXCLAMATION);
        if (*lebt && Line) {
            Line->setFocus(Qt::OtherFocusReason);
            Line->selectAll();
        }
        if (*lebt) InValidation = false;
        Pruefung() = false;
    }
    return false;
}

bool TEdit::CanClose()
{
    if (!TStatic::CanClose()) return false;
    // An edit that is disabled or hidden does not hold the window open, since the user could not
    // correct it. isVisibleTo asks relative to the window, so an edit on a hidden page counts as
    // hidden, but one in a window not yet shown does not.
    if (!Validator || !IsWindowEnabled() || !GetWidget()->isVisibleTo(GetWidget()->window())) return true;
    return IsValid(true);
}

void GrenzeAnzeigen(QLineEdit* zeile)
{
    if (!zeile) return;
    QObject::connect(zeile, &QLineEdit::inputRejected, zeile, [zeile] {
        // A validator's refusal below the limit is the validator's to say.
        const int grenze = zeile->maxLength();
        // 32767 is QLineEdit's default length and means no limit was set. With a limit of 10, a
        // key refused at 4 characters shows no hint, while one refused at 10 does.
        if (grenze >= 32767 || zeile->text().size() < grenze) return;
        const QString hinweis = QStringLiteral("Dieses Feld nimmt h\u00f6chstens %1 Zeichen auf.").arg(grenze);
        QToolTip::showText(zeile->mapToGlobal(QPoint(0, zeile->height())), hinweis, zeile);
    });
}

QWidget* TEdit::CreateControl(const TControlTemplate*, QWidget* parent)
{
    const Qt::Alignment h = (Style & ES_RIGHT) ? Qt::AlignRight : (Style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (Style & ES_MULTILINE) {
        Multi = new QPlainTextEdit(parent);
        Multi->setReadOnly(Style & ES_READONLY);
        Multi->setTabChangesFocus(true);
        Multi->setVerticalScrollBarPolicy(Style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        QObject::connect(Multi.data(), &QPlainTextEdit::textChanged, Context(), [this] {
            // Begrenzen guards against re-entry: putting the former text back below changes the
            // text again and would run this same handler.
            if (Creating || Begrenzen) return;
            // A text beyond the limit, or with a character Windows-1252 cannot hold, is refused
            // as a whole: the text before the change comes back.
            const bool fremd = !InCp1252(Multi->toPlainText());
            // The limit counts bytes as the record stores them, so a line break counts as two.
            // With a TextLimit of 11, two lines of four characters fill the 10 bytes allowed, and
            // one more character is refused.
            if (fremd) NichtInCp1252Melden();
            if (fremd || (TextLimit > 1 && ReadText().size() > TextLimit - 1)) {
                Begrenzen = true;
                const QString vorher = FromCp1252(Zulaessig).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                // The caret goes back to where the refused text began (it stood behind it).
                const int stelle = std::max<int>(0, Multi->textCursor().position() -
                                                        std::max<int>(0, Multi->toPlainText().size() - vorher.size()));
                Multi->setPlainText(vorher);
                QTextCursor c(Multi->document());
                // If "XYZ" is pasted into "abcdef" after the "b", the caret stands at 5 and the
                // text is 3 longer, so it returns to 2. characterCount() includes the closing
                // paragraph mark, hence the - 1 for the last position a cursor may take.
                c.setPosition(std::min(stelle, Multi->document()->characterCount() - 1));
                Multi->setTextCursor(c);
                Begrenzen = false;
                return;
            }
            // The accepted text becomes the one to fall back to. It is stored before the parent is
            // told, because a handler may change the text again and start a nested run that relies
            // on it.
            Zulaessig = ReadText();
            ZulaessigPosition = Multi->textCursor().position();
            // Windows reports the change before it is shown (EN_UPDATE), then after (EN_CHANGE).
            NotifyParent(EN_UPDATE);
            NotifyParent(EN_CHANGE);
        });
        return Multi;
    }
    Line = new QLineEdit;
    Line->setAlignment(h | Qt::AlignVCenter);
    Line->setReadOnly(Style & ES_READONLY);
    if (Style & ES_PASSWORD) Line->setEchoMode(QLineEdit::Password);
    if (!(Style & WS_BORDER)) Line->setFrame(false);
    // One character less than the field, which leaves room for the closing zero. A TextLimit of 0
    // or 1 sets no limit.
    if (TextLimit > 1) Line->setMaxLength(static_cast<int>(TextLimit) - 1);
    // LimitText may have been called before the line existed; it then only stored its value, which
    // takes effect here.
    TippgrenzeSetzen();
    GrenzeAnzeigen(Line);
    AttachValidator();
    // An edit reports every change of its text, also one the program makes, as Windows does.
    QObject::connect(Line.data(), &QLineEdit::textChanged, Context(), [this] {
        // Runs before the Creating test because the limit has to follow each change. With a typing
        // limit of 5 and a held text of 8 the limit is 8; when the user deletes down to 6 it
        // becomes 6, and from 5 downwards it stays 5.
        TippgrenzeSetzen();
        if (Creating) return;
        NotifyParent(EN_UPDATE);
        NotifyParent(EN_CHANGE);
    });
    if (!(Style & WS_VSCROLL)) {
        Line->setParent(parent);
        return Line;
    }
    // The edit's own scroll bar: its arrows step the value (WM_VSCROLL at the edit).
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Line);
    Spin = new QScrollBar(Qt::Vertical, box);
    // The bar holds no value of its own. Resting at 0 between -1 and 1, it has room for a step in
    // both directions, so both arrows stay usable.
    Spin->setRange(-1, 1);
    Spin->setValue(0);
    Spin->setFixedWidth(16);
    layout->addWidget(Spin);
    QObject::connect(Spin.data(), &QScrollBar::actionTriggered, Context(), [this](int action) {
        UINT code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        default: return;
        }
        // Qt emits actionTriggered before it takes the new slider position over as the value.
        // Setting the position back to 0 at this point keeps the bar in the middle, ready for the
        // next click in either direction.
        Spin->setSliderPosition(0);
        // The message goes to the edit itself and not to its parent, which is how the scroll
        // handler of TSpinEdit receives it.
        SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), 0), static_cast<LPARAM>(GetHandle()));
    });
    return box;
}

bool TEdit::HandleQtEvent(QObject* target, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) Notify(EN_SETFOCUS);
    else if (e->type() == QEvent::FocusOut) {
        Notify(EN_KILLFOCUS);
        // Leaving the field checks it, unless the window loses the focus or a button takes
        // it (OK checks on its own, Cancel must stay reachable).
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (Validator && !InValidation && !Pruefung() && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
            !qobject_cast<QAbstractButton*>(QApplication::focusWidget()) && IsWindowEnabled())
            IsValid(true);
        // A number left shows the decimal character whichever mark was typed ("12.5" becomes
        // "12,5", "1.000,5" becomes "1000,5"); the value read stays the same.
        const char d = Validator ? Validator->DecimalCharacter() : 0;
        // Opening a popup, such as the context menu, or switching to another window does not count
        // as leaving the field, so the text is not rewritten under the user.
        if (Line && d && d != '.' && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            const std::string vorher = ToCp1252(Line->text());
            const std::string gezeigt = Shown(Normalized(vorher));
            // A text that is no number stays as typed, so the user can see and correct it.
            if (gezeigt != vorher && zahltext::Zahl(Normalized(vorher))) {
                // Only the form of the number changes, so the parent must not hear of it, hence
                // the blocked signals. setText also clears the modified mark, which is therefore
                // saved before and put back after.
                const QSignalBlocker still(Line.data());
                const bool geaendert = Line->isModified();
                const QScopedValueRollback<bool> programm(ProgrammText, true);
                Line->setText(FromCp1252(gezeigt));
                Line->setModified(geaendert);
            }
        }
    }
    return TStatic::HandleQtEvent(target, e);
}

std::string TEdit::AlsTausenderGelesen() const
{
    // Gives the sentence that goes in front of the validator's error text when points in the input
    // were taken as thousands separators, since the user may have meant a decimal point. In all
    // other cases it is empty, and the error text stands alone.
    const char d = Validator ? Validator->DecimalCharacter() : 0;
    if (!Line || !d) return {};
    const std::string t = ToCp1252(Line->text());
    if (!zahltext::Tausenderpunkte(t, d)) return {};
    const auto wert = zahltext::Zahl(Normalized(t));
    if (!wert) return {};
    std::string z = zahltext::Noetig(*wert);
    for (char& c : z)
        if (c == '.') c = d;
    // \x84 and \x93 are the opening and closing German quotation marks in Windows-1252, the code
    // page the message text is in.
    return "\x84" + t + "\x93 ist als " + z + " gelesen (der Punkt trennt die Tausender). ";
}

std::string TEdit::Shown(const std::string& text) const
{
    // The way back from Normalized for display: with a decimal comma "12.5" becomes "12,5".
    // Without a decimal character, or with the point, the text stays as it is.
    std::string t = text;
    const char d = Validator ? Validator->DecimalCharacter() : 0;
    // A text with the decimal character is in the form shown already ("1.400,5").
    if (d && d != '.' && t.find(d) == std::string::npos)
        for (char& c : t)
            if (c == '.') c = d;
    return t;
}

void TEdit::ShowText(const std::string& text)
{
    // A number edit shows the decimal character it lets the user type, whatever form the
    // program wrote the number in. The typing limit does not shorten it.
    if (Line) {
        // QLineEdit cuts a text to its maximum length, so the limit is lifted for the assignment
        // and set again afterwards to suit the new text. Without a typing limit the length from
        // TextLimit stays in force and does cut.
        if (Tippgrenze > 0) Line->setMaxLength(32767);
        ProgrammText = true;
        Line->setText(FromCp1252(Shown(text)));
        ProgrammText = false;
        TippgrenzeSetzen();
    }
    if (Multi) {
        // Stored before the text is set, because the change handler falls back to Zulaessig when
        // it refuses a text. A program's text above the limit is thus replaced by itself and stays
        // whole.
        Zulaessig = text;
        Multi->setPlainText(FromCp1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    if (auto* bridge = GetEventBridge()) {
        // With a scroll bar the control's widget is the surrounding box and not the line, so the
        // line has to be watched separately for its focus and key events to arrive.
        if (Line && Line != GetWidget()) bridge->Watch(Line);
    }
}

void TEdit::ForgetWidgets()
{
    // The other methods test these pointers before use, so once they are cleared, reading falls
    // back to Text and setting does nothing to a widget.
    Line = nullptr;
    Multi = nullptr;
    Spin = nullptr;
    TStatic::ForgetWidgets();
}

std::string TEdit::ReadText() const
{
    // A number typed with the decimal comma is read back with a point, as strtod wants it.
    if (Line) return Normalized(ToCp1252(Line->text()));
    // Multi-line texts come back with CR LF line ends, as the system stores them.
    if (Multi) return ToCp1252(Multi->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    return Text;
}

void TEdit::SetReadOnly(bool readOnly)
{
    if (Line) Line->setReadOnly(readOnly);
    if (Multi) Multi->setReadOnly(readOnly);
}

bool TEdit::IsModified() const
{
    if (Line) return Line->isModified();
    if (Multi) return Multi->document()->isModified();
    return false;
}

void TEdit::ClearModify()
{
    if (Line) Line->setModified(false);
    if (Multi) Multi->document()->setModified(false);
}

void TEdit::SetSelection(int start, int end)
{
    // Qt wants a length and not an end position. A negative end stands for the end of the text, so
    // 0 and -1 select all of it.
    if (Line) Line->setSelection(start, (end < 0 ? Line->text().size() : end) - start);
    if (Multi) {
        // The positions count in the text with CR LF line ends, as ReadText gives it.
        const std::string text = ReadText();
        const auto zeichen = [&](int p) {
            // Qt's document has one character per line break, so each CR before the position is
            // taken off. In "ab\r\ncd" the c stands at 4; one CR lies before it, which gives 3,
            // its place in "ab\ncd". A negative position means the end, and larger ones are cut to
            // it.
            p = std::clamp(p < 0 ? static_cast<int>(text.size()) : p, 0, static_cast<int>(text.size()));
            return p - static_cast<int>(std::count(text.begin(), text.begin() + p, '\r'));
        };
        QTextCursor c(Multi->document());
        c.setPosition(zeichen(start));
        c.setPosition(zeichen(end), QTextCursor::KeepAnchor);
        Multi->setTextCursor(c);
    }
}

void TEdit::GetSelection(int& start, int& end) const
{
    start = end = 0;
    if (Line) {
        // Without a selection both ends report the caret, so start == end tells that nothing is
        // selected.
        if (Line->hasSelectedText()) {
            start = static_cast<int>(Line->selectionStart());
            end = start + static_cast<int>(Line->selectedText().size());
        } else {
            start = end = static_cast<int>(Line->cursorPosition());
        }
    }
    if (Multi) {
        const QTextCursor c = Multi->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
    }
}

void TEdit::Insert(const char* text)
{
    if (Line) Line->insert(FromCp1252(text));
    if (Multi) Multi->insertPlainText(FromCp1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TEdit::LimitText(int length)
{
    // The limit is kept even without a line. Zero or a negative length lifts it and returns to
    // what the record allows: 20 characters for a TextLimit of 21, or Qt's default where there is
    // no field.
    Tippgrenze = std::max(0, length);
    if (Line && Tippgrenze == 0) Line->setMaxLength(TextLimit > 1 ? static_cast<int>(TextLimit) - 1 : 32767);
    TippgrenzeSetzen();
}

// Qt's limit of the line: the typing limit, or the longer text the edit holds, which it never cuts.
void TEdit::TippgrenzeSetzen()
{
    if (Line && Tippgrenze > 0) Line->setMaxLength(std::max<int>(Tippgrenze, static_cast<int>(Line->text().size())));
}

UINT TEdit::Transfer(void* buffer, TTransferDirection direction)
{
    // An edit without a text limit has no field in the record.
    return TStatic::Transfer(buffer, direction);
}

// --- TButton, TGroupBox

TButton::TButton(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

QWidget* TButton::CreateControl(const TControlTemplate*, QWidget* parent)
{
    QPushButton* b = (Style & BS_TYPEMASK) == BS_OWNERDRAW ? new TGezeichneterKnopf(this, parent) : new QPushButton(parent);
    Default = (Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // In a QDialog push buttons are auto-default, so the focused one would take over the Enter
    // key. Turned off, the default role stays with the button whose style is BS_DEFPUSHBUTTON.
    b->setAutoDefault(false);
    b->setDefault(Default);
    QObject::connect(b, &QPushButton::clicked, Context(), [this] { Notify(BN_CLICKED); });
    Button = b;
    return b;
}

void TButton::ShowText(const std::string& text)
{
    if (Button) Button->setText(FromCp1252(text));
}

void TButton::Click()
{
    // Goes through Qt's own click, so the program's call takes the same path as the mouse: the
    // clicked signal, then BN_CLICKED. A disabled button does nothing.
    if (Button && Button->isEnabled()) Button->click();
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

// --- TGlyphButton

TGlyphButton::TGlyphButton(TWindow* parent, int resourceId, TGlyphType, TModule* module) : TButton(parent, resourceId, module) {}

TGlyphButton::TGlyphButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TGlyphType, bool isDefault,
                           TModule* module)
    : TButton(parent, id, text, x, y, w, h, isDefault, module)
{
}

QWidget* TGlyphButton::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    QWidget* w = TButton::CreateControl(line, parent);
    // A glyph may have been set before the button existed; it was then only stored, and is shown
    // here once Button is there.
    ShowGlyph();
    return w;
}

bool TGlyphButton::SetGlyph(const TResId& resId, TModule* module, TGlyphState state)
{
    TModule* m = module ? module : GetModule();
    const QPixmap bild = m ? m->LoadBitmap(resId) : QPixmap();
    // If the bitmap cannot be loaded, the glyph shown so far stays in place and the caller learns
    // of it from the result.
    if (bild.isNull()) return false;
    if (state == gsDisabled) DisabledGlyph = bild;
    else if (state == gsNormal) Glyph = bild;
    ShowGlyph();
    return true;
}

void TGlyphButton::ShowGlyph()
{
    // The normal glyph is the base of the icon, so a disabled glyph alone shows nothing until the
    // normal one is set. Without a disabled glyph Qt derives a greyed picture from the normal one.
    if (!Button || Glyph.isNull()) return;
    QIcon icon(Glyph);
    if (!DisabledGlyph.isNull()) icon.addPixmap(DisabledGlyph, QIcon::Disabled);
    Button->setIcon(icon);
    Button->setIconSize(Glyph.size());
}

// The frame's top line runs through the middle of the caption: at a font height of 16 it lies 8
// pixels down. Without a caption it lies at the upper edge.
int TGruppenrahmen::Linienhoehe() const { return title().isEmpty() ? 0 : fontMetrics().height() / 2; }

void TGruppenrahmen::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    // An etched line, drawn here: a style's own group box frame may stand lower, below the
    // caption, or round its corners past the template's rectangle.
    const QRect rahmen = rect().adjusted(0, Linienhoehe(), 0, 0);
    if (o.text.isEmpty()) {
        qDrawShadeRect(&p, rahmen, palette(), true, 1, 0);
        return;
    }
    const QFontMetrics fm = fontMetrics();
    // A long caption is cut so that the indent is kept on both sides. In a box narrower than two
    // indents the inner max gives 0 instead of a negative width.
    const int breite = std::min(fm.size(Qt::TextShowMnemonic, o.text).width(), std::max(0, width() - 2 * Einzug));
    const QRect text(Einzug, 0, breite, fm.height());
    p.save();
    // The caption's area, widened by 2 pixels left and right, is taken out of the clip, so the
    // line breaks off there instead of running through the letters. The state is restored before
    // the text is drawn, or it would be clipped away as well.
    p.setClipRegion(QRegion(rect()).subtracted(QRegion(text.adjusted(-2, 0, 2, 0))));
    qDrawShadeRect(&p, rahmen, palette(), true, 1, 0);
    p.restore();
    int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &o, this)) ausrichtung |= Qt::TextHideMnemonic;
    p.drawItemText(text, ausrichtung, palette(), isEnabled(), o.text, QPalette::WindowText);
}

QWidget* TGroupBox::CreateControl(const TControlTemplate*, QWidget* parent)
{
    auto* g = new TGruppenrahmen(parent);
    // The box can cover the controls it frames without being their parent. Letting the mouse
    // through keeps it from catching clicks meant for them.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

void TGroupBox::ShowText(const std::string& text)
{
    if (auto* g = qobject_cast<QGroupBox*>(GetWidget())) g->setTitle(FromCp1252(text));
}

// --- TCheckBox, TRadioButton

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TButton(parent, resourceId, module), Group(group)
{
    EnableTransfer();
}

QWidget* TCheckBox::CreateControl(const TControlTemplate*, QWidget* parent)
{
    const DWORD art = Style & BS_TYPEMASK;
    const bool automatisch = art == BS_AUTOCHECKBOX || art == BS_AUTO3STATE;
    QCheckBox* c = automatisch ? new QCheckBox(parent) : new TManuell<QCheckBox>(parent);
    c->setTristate(art == BS_3STATE || art == BS_AUTO3STATE);
    QObject::connect(c, &QCheckBox::clicked, Context(), [this] { Notify(BN_CLICKED); });
    Button = c;
    return c;
}

UINT TCheckBox::GetCheck() const
{
    if (!Button) return BF_UNCHECKED;
    // Tested before isChecked(), because Qt counts a partially checked box as checked and would
    // report it as BF_CHECKED. For a radio button the cast gives null and only the plain check
    // counts.
    if (auto* c = qobject_cast<QCheckBox*>(Button); c && c->checkState() == Qt::PartiallyChecked) return BF_GRAYED;
    return Button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void TCheckBox::SetCheck(UINT check)
{
    if (!Button) return;
    // A program may clear every button of a group, which an exclusive group refuses.
    QButtonGroup* gruppe = Button->group();
    const bool exklusiv = gruppe && gruppe->exclusive();
    // The group is made exclusive again after the change, and only if it was before. Any value
    // other than BF_CHECKED clears the button, apart from BF_GRAYED on a check box.
    if (exklusiv) gruppe->setExclusive(false);
    if (auto* c = qobject_cast<QCheckBox*>(Button); c && check == BF_GRAYED) c->setCheckState(Qt::PartiallyChecked);
    else Button->setChecked(check == BF_CHECKED);
    if (exklusiv) gruppe->setExclusive(true);
}

UINT TCheckBox::Transfer(void* buffer, TTransferDirection direction)
{
    // The record's field is 16 bits wide. It is copied with memcpy because its address in a packed
    // record need not be aligned. The size is returned for any direction, also when nothing is
    // moved.
    uint16_t wert = 0;
    if (direction == tdGetData) {
        wert = static_cast<uint16_t>(GetCheck());
        std::memcpy(buffer, &wert, sizeof wert);
    } else if (direction == tdSetData) {
        std::memcpy(&wert, buffer, sizeof wert);
        SetCheck(wert);
    }
    return sizeof wert;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TCheckBox(parent, resourceId, group, module)
{
}

QWidget* TRadioButton::CreateControl(const TControlTemplate*, QWidget* parent)
{
    const bool automatisch = (Style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    QRadioButton* r = automatisch ? new QRadioButton(parent) : new TManuell<QRadioButton>(parent);
    r->setAutoExclusive(false); // the dialog groups them by WS_GROUP
    QObject::connect(r, &QRadioButton::clicked, Context(), [this] { Notify(BN_CLICKED); });
    Button = r;
    return r;
}

// --- TComboBox

TComboBox::TComboBox(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit)
{
    EnableTransfer();
}

QWidget* TComboBox::CreateControl(const TControlTemplate*, QWidget* parent)
{
    if (Style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        Combo = new TGezeichneteAuswahl(this, parent);
        Combo->setItemDelegate(new TZeichenDelegat(this, ODT_COMBOBOX, Combo));
    } else {
        Combo = new QComboBox(parent);
    }
    Combo->setEditable((Style & CBS_TYPEMASK) != CBS_DROPDOWNLIST);
    // Otherwise Qt would add the typed text to the list when the user presses Enter.
    Combo->setInsertPolicy(QComboBox::NoInsert);
    if (Combo->lineEdit() && TextLimit > 1) Combo->lineEdit()->setMaxLength(static_cast<int>(TextLimit) - 1);
    // Qt emits this signal for the program's changes too, so it goes through Notify, where Filling
    // holds those back.
    QObject::connect(Combo.data(), &QComboBox::currentIndexChanged, Context(), [this] { Notify(CBN_SELCHANGE); });
    if (Combo->lineEdit())
        QObject::connect(Combo->lineEdit(), &QLineEdit::textEdited, Context(), [this] { Notify(CBN_EDITCHANGE); });
    return Combo;
}

void TComboBox::ShowText(const std::string& text)
{
    // A plain drop-down list has no text of its own; there the shown entry changes through
    // SetSelIndex.
    if (Combo && Combo->isEditable()) Combo->setEditText(FromCp1252(text));
}

void TComboBox::SetCueBanner(const char* text)
{
    if (Combo) Combo->setPlaceholderText(FromCp1252(text ? text : ""));
}

std::string TComboBox::GetCueBanner() const { return Combo ? ToCp1252(Combo->placeholderText()) : std::string(); }

std::string TComboBox::ReadText() const
{
    if (!Combo) return Text;
    return ToCp1252(Combo->isEditable() ? Combo->currentText() : Combo->currentIndex() >= 0 ? Combo->currentText() : QString());
}

int TComboBox::AddString(const char* text)
{
    if (!Combo) return -1;
    Filling = true;
    const QString t = FromCp1252(text);
    int index = Combo->count();
    // Goes before the first entry that sorts after it, ignoring case, so equal entries keep their
    // order of arrival: "anton" added to "Anton", "Berta" lands at 1.
    if (Style & CBS_SORT)
        for (int i = 0; i < Combo->count(); ++i)
            if (QString::compare(t, Combo->itemText(i), Qt::CaseInsensitive) < 0) {
                index = i;
                break;
            }
    // Changing the list or the current index can overwrite what the user typed in the edit field,
    // so that text is saved here and put back at the end.
    const QString alt = Combo->isEditable() ? Combo->currentText() : QString();
    // The selection must stay on the same entry, whose index moves up when the new one comes
    // before it: with 2 selected, an insert at 1 makes it 3, and an insert at 5 leaves it at 2. -1
    // stays -1, although Qt picks an entry when the first one comes into an empty list.
    const int auswahl = Combo->currentIndex();
    Combo->insertItem(index, t);
    // Windows selects nothing when an entry comes in.
    Combo->setCurrentIndex(auswahl >= index && auswahl >= 0 ? auswahl + 1 : auswahl);
    if (auswahl < 0) Combo->setCurrentIndex(-1);
    if (Combo->isEditable()) Combo->setEditText(alt);
    Filling = false;
    return index;
}

int TComboBox::InsertString(const char* text, int index)
{
    if (!Combo) return -1;
    Filling = true;
    // A negative index or one past the end appends. No sorting takes place here, even with
    // CBS_SORT. The selection is carried along as in AddString.
    const int i = index < 0 || index > Combo->count() ? Combo->count() : index;
    const int auswahl = Combo->currentIndex();
    Combo->insertItem(i, FromCp1252(text));
    Combo->setCurrentIndex(auswahl >= i && auswahl >= 0 ? auswahl + 1 : auswahl);
    Filling = false;
    return i;
}

int TComboBox::DeleteString(int index)
{
    if (!Combo || index < 0 || index >= Combo->count()) return -1;
    Filling = true;
    Combo->removeItem(index);
    Filling = false;
    return Combo->count();
}

void TComboBox::ClearList()
{
    if (!Combo) return;
    Filling = true;
    Combo->clear();
    Filling = false;
}

int TComboBox::GetCount() const { return Combo ? Combo->count() : 0; }
int TComboBox::GetSelIndex() const { return Combo ? Combo->currentIndex() : -1; }

int TComboBox::SetSelIndex(int index)
{
    if (!Combo) return -1;
    Filling = true;
    // An index outside the list clears the selection, and the result is then -1.
    Combo->setCurrentIndex(index >= 0 && index < Combo->count() ? index : -1);
    Filling = false;
    return Combo->currentIndex();
}

std::string TComboBox::GetString(int index) const
{
    return Combo && index >= 0 && index < Combo->count() ? ToCp1252(Combo->itemText(index)) : std::string();
}

int TComboBox::GetString(char* buffer, int index) const { return Eintrag(*this, buffer, index); }
int TComboBox::GetStringLen(int index) const { return Eintrag(*this, nullptr, index); }

UINT TComboBox::Transfer(void* buffer, TTransferDirection direction)
{
    // The field is a whole TComboBoxData object inside the record and not raw text. When setting,
    // the typed text comes last, because choosing an entry overwrites the edit field; an entry
    // typed by hand that is not in the list would be lost otherwise.
    auto* daten = static_cast<TComboBoxData*>(buffer);
    if (direction == tdSetData) {
        ClearList();
        for (const auto& s : daten->GetStrings()) AddString(s.c_str());
        SetSelIndex(daten->GetSelIndex());
        if (Combo && Combo->isEditable()) SetCaption(daten->GetSelection().c_str());
    } else if (direction == tdGetData) {
        daten->Clear();
        for (int i = 0; i < GetCount(); ++i) daten->AddString(GetString(i).c_str());
        daten->Select(GetSelIndex());
        if (Combo && Combo->isEditable()) daten->SetSelection(GetCaption());
    }
    return sizeof(TComboBoxData);
}

// --- TListBox

namespace {

// A list that remembers its current row at the last mouse press, so that a click on the row
// already current can be told from one that changes it.
class TListenWidget : public QListWidget
{
public:
    using QListWidget::QListWidget;
    int ZeileVorDruck = -1;
    // A mouse press makes the row current before it selects it: the change is told once
    // the row is selected, so that the handler reads the row the user chose.
    bool AuswahlAussteht = false;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Has to be read before the base class handles the press, which may already move the
        // current row.
        ZeileVorDruck = currentRow();
        QListWidget::mousePressEvent(e);
    }
};

} // namespace

TListBox::TListBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) { EnableTransfer(); }

QWidget* TListBox::CreateControl(const TControlTemplate*, QWidget* parent)
{
    // Kept under its own type as well, because the handlers below need the two extra fields.
    auto* liste = new TListenWidget(parent);
    List = liste;
    if (Style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) List->setItemDelegate(new TZeichenDelegat(this, ODT_LISTBOX, List));
    List->setSelectionMode(Style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                                       : QAbstractItemView::SingleSelection);
    // With row 1 selected, a click on row 3 first makes 3 current while unselected, so the report
    // is put off; once 3 is selected, itemSelectionChanged sends it once. The pressed handler sees
    // 3 against the remembered 1 and stays silent. A second click on 3 changes nothing, but there
    // 3 equals 3, and pressed reports it.
    QObject::connect(List.data(), &QListWidget::currentRowChanged, Context(), [this, liste](int zeile) {
        if (!(Style & LBS_NOTIFY)) return;
        if (zeile >= 0 && liste->item(zeile) && !liste->item(zeile)->isSelected()) {
            liste->AuswahlAussteht = true;
            return;
        }
        liste->AuswahlAussteht = false;
        Notify(LBN_SELCHANGE);
    });
    QObject::connect(List.data(), &QListWidget::itemSelectionChanged, Context(), [this, liste] {
        if (!liste->AuswahlAussteht) return;
        const int zeile = liste->currentRow();
        if (zeile >= 0 && liste->item(zeile) && !liste->item(zeile)->isSelected()) return;
        liste->AuswahlAussteht = false;
        if (Style & LBS_NOTIFY) Notify(LBN_SELCHANGE);
    });
    // Every click on an entry notifies, as the system's list box does: a click on the entry
    // already selected changes no row and is told here.
    QObject::connect(liste, &QAbstractItemView::pressed, Context(), [this, liste] {
        if ((Style & LBS_NOTIFY) && liste->currentRow() == liste->ZeileVorDruck) Notify(LBN_SELCHANGE);
    });
    QObject::connect(List.data(), &QListWidget::itemDoubleClicked, Context(), [this] {
        if (Style & LBS_NOTIFY) Notify(LBN_DBLCLK);
    });
    return List;
}

int TListBox::AddString(const char* text)
{
    if (!List) return -1;
    const QString t = FromCp1252(text);
    int index = List->count();
    if (Style & LBS_SORT)
        for (int i = 0; i < List->count(); ++i)
            if (QString::compare(t, List->item(i)->text(), Qt::CaseInsensitive) < 0) {
                index = i;
                break;
            }
    // Inserting above the current row shifts it, and Qt reports that as a row change; Filling
    // keeps it from looking like a choice of the user.
    Filling = true;
    List->insertItem(index, t);
    Filling = false;
    return index;
}

int TListBox::InsertString(const char* text, int index)
{
    if (!List) return -1;
    const int i = index < 0 || index > List->count() ? List->count() : index;
    Filling = true;
    List->insertItem(i, FromCp1252(text));
    Filling = false;
    return i;
}

int TListBox::DeleteString(int index)
{
    if (!List || index < 0 || index >= List->count()) return -1;
    Filling = true;
    // takeItem removes the entry from the list and hands it to the caller, who must delete it.
    delete List->takeItem(index);
    Filling = false;
    return List->count();
}

void TListBox::ClearList()
{
    if (!List) return;
    Filling = true;
    List->clear();
    Filling = false;
}

int TListBox::GetCount() const { return List ? List->count() : 0; }

int TListBox::GetSelIndex() const
{
    if (!List) return -1;
    const int r = List->currentRow();
    // Qt can have a current row that is not selected. Only a selected one counts as the list's
    // selection.
    return r >= 0 && List->item(r)->isSelected() ? r : -1;
}

int TListBox::SetSelIndex(int index)
{
    if (!List) return -1;
    Filling = true;
    // Cleared first, so that an index outside the list leaves nothing selected. The result is read
    // back from the list and not taken from the argument.
    List->clearSelection();
    List->setCurrentRow(index >= 0 && index < List->count() ? index : -1);
    Filling = false;
    return GetSelIndex();
}

std::string TListBox::GetString(int index) const
{
    return List && index >= 0 && index < List->count() ? ToCp1252(List->item(index)->text()) : std::string();
}

int TListBox::GetString(char* buffer, int index) const { return Eintrag(*this, buffer, index); }
int TListBox::GetStringLen(int index) const { return Eintrag(*this, nullptr, index); }

UINT TListBox::Transfer(void* buffer, TTransferDirection direction)
{
    auto* daten = static_cast<TListBoxData*>(buffer);
    if (direction == tdSetData) {
        ClearList();
        for (const auto& s : daten->GetStrings()) AddString(s.c_str());
        if (List) {
            Filling = true;
            for (int i : daten->GetSelIndices())
                if (i >= 0 && i < List->count()) {
                    // With single selection, making the row current selects it too. With multiple
                    // selection that would drop the rows chosen before, so each one is marked by
                    // itself. Indices outside the list are skipped.
                    if (List->selectionMode() == QAbstractItemView::SingleSelection) List->setCurrentRow(i);
                    else List->item(i)->setSelected(true);
                }
            Filling = false;
        }
    } else if (direction == tdGetData) {
        daten->Clear();
        for (int i = 0; i < GetCount(); ++i) daten->AddString(GetString(i).c_str());
        std::vector<int> auswahl;
        if (List)
            for (int i = 0; i < List->count(); ++i)
                if (List->item(i)->isSelected()) auswahl.push_back(i);
        daten->SetSelIndices(auswahl);
    }
    return sizeof(TListBoxData);
}

// --- TScrollBar

TScrollBar::TScrollBar(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

QWidget* TScrollBar::CreateControl(const TControlTemplate*, QWidget* parent)
{
    Bar = new QScrollBar(Style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    QObject::connect(Bar.data(), &QScrollBar::actionTriggered, Context(), [this](int action) {
        UINT code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        // The parent gets the message with this bar's handle, which tells it which bar moved.
        // sliderPosition() already holds the new place, while value() still has the old one at
        // this moment. The position travels in 16 bits.
        if (GetParentO())
            GetParentO()->SendMessage(Bar->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL,
                                      MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(Bar->sliderPosition())),
                                      static_cast<LPARAM>(GetHandle()));
    });
    return Bar;
}

void TScrollBar::SetRange(int minimum, int maximum)
{
    if (Bar) Bar->setRange(minimum, maximum);
}

void TScrollBar::SetPosition(int position)
{
    // Qt keeps the value within the range, so the range should be set first. Setting it this way
    // triggers no action, and the parent gets no scroll message.
    if (Bar) Bar->setValue(position);
}

int TScrollBar::GetPosition() const { return Bar ? Bar->value() : 0; }

// --- TSpinEdit

DEFINE_RESPONSE_TABLE1(TSpinEdit, TEdit)
    EV_WM_VSCROLL,
    EV_WM_KEYDOWN,
END_RESPONSE_TABLE;

TSpinEdit::TSpinEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module) : TEdit(parent, resourceId, textLimit, module) {}

void TSpinEdit::SetupWindow()
{
    TEdit::SetupWindow();
    // A value set before the window existed is shown now, brought into the range.
    SetValue(Value);
}

void TSpinEdit::SetValue(int v)
{
    // With a range of 1 to 10, 0 becomes 1 and 12 becomes 10. Value holds the limited number, and
    // the text is written from it.
    Value = v;
    if (Value < Minimum) Value = Minimum;
    if (Value > Maximum) Value = Maximum;
    char text[16];
    std::snprintf(text, sizeof text, "%d", Value);
    SetCaption(text);
}

void TSpinEdit::SetRange(int minimum, int maximum)
{
    Minimum = minimum;
    Maximum = maximum;
    // The present value is set again so that it fits the new limits and the field shows it.
    SetValue(Value);
}

void TSpinEdit::EvVScroll(UINT code, UINT thumbPos, HWND)
{
    switch (code) {
    // The upper arrow raises the number, although on an ordinary scroll bar a line up means a
    // smaller position. SetValue stops each step at the limits.
    case SB_LINEUP: SetValue(Value + SmallStep); break;
    case SB_LINEDOWN: SetValue(Value - SmallStep); break;
    case SB_PAGEUP: SetValue(Value + LargeStep); break;
    case SB_PAGEDOWN: SetValue(Value - LargeStep); break;
    case SB_THUMBPOSITION: SetValue(static_cast<int>(thumbPos)); break;
    case SB_TOP: SetValue(Minimum); break;
    case SB_BOTTOM: SetValue(Maximum); break;
    default: return;
    }
    // After a click on the arrows the focus goes to the line, so the user can type on at once.
    // Codes that changed nothing have returned before this.
    if (Line && !Line->hasFocus()) Line->setFocus();
}

void TSpinEdit::EvKeyDown(UINT key, UINT, UINT)
{
    switch (key) {
    case VK_PRIOR: SetValue(Value + LargeStep); break;
    case VK_NEXT: SetValue(Value - LargeStep); break;
    case VK_END: SetValue(Minimum); break;
    case VK_HOME: SetValue(Maximum); break;
    case VK_UP: SetValue(Value + SmallStep); break;
    case VK_DOWN: SetValue(Value - SmallStep); break;
    // Keys that do not step the value, digits among them, go on to the normal handling; without
    // this nothing could be typed.
    default: DefaultProcessing(); return;
    }
    if (Line && !Line->hasFocus()) Line->setFocus();
}
