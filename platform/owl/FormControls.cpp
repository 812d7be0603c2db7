/*
 * Implements the form controls beyond the standard ones: date field, picture, masked edit, edit
 * with a button, link and radio group. Each keeps its state in the control object and mirrors it
 * in Qt widgets that CreateControl builds, so values may be set before a widget exists and are
 * shown once it does. ForgetWidgets drops the pointers again while the state stays. Where code
 * itself changes a date field or radio group, Filling is set meanwhile so that the handlers do not
 * take the change for the user's.
 */
#include "owl/FormControls.h"

#include "Gruppenrahmen.h"
#include "Stilbild.h"
#include "WidgetBridge.h"
#include "owl/Desktop.h"

#include "gdi/Bilddatei.h"

#include "win/Codepage1252.h"
#include "win/ResourceScript.h"

#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

constexpr int RadioGroupRand = 6; // [pixels] between a radio group's frame, its columns and its buttons

// The initialiser runs with the program's static objects and registers one factory per class name.
// A factory passes on the parent and the template's id; the other constructor parameters take
// their defaults.
const bool Angemeldet = [] {
    RegisterControlClass(TDatePicker::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TDatePicker(parent, line.Id);
    });
    RegisterControlClass(TPictureView::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TPictureView(parent, line.Id);
    });
    RegisterControlClass(TMaskEdit::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TMaskEdit(parent, line.Id);
    });
    RegisterControlClass(TButtonEdit::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TButtonEdit(parent, line.Id);
    });
    RegisterControlClass(TLinkLabel::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TLinkLabel(parent, line.Id);
    });
    RegisterControlClass(TRadioGroup::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TRadioGroup(parent, line.Id);
    });
    return true;
}();

// --- the picture's face: paints it scaled into the box.
class TBildFlaeche : public QWidget, public TBridgeLink
{
public:
    // Owner and widget are tied both ways: the owner learns of the widget here and of its end in
    // the destructor, unless Owner has been cleared by then.
    TBildFlaeche(TPictureView* owner, QWidget* parent) : QWidget(parent)
    {
        Owner = owner;
        owner->AddBridge(this, this);
    }
    ~TBildFlaeche() override
    {
        if (Owner) Owner->BridgeGone(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The cast holds because the constructor accepts nothing but a TPictureView as owner. A
        // cleared Owner stays null through it and nothing is painted.
        auto* v = static_cast<TPictureView*>(Owner);
        if (!v || !v->HasPicture()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(v->PictureRect(), v->GetPicture());
    }
};

// Reads at most `grenze` bytes of a regular file, opened only once it is known to be one.
bool DateiLesen(const std::string& pfad, int64_t grenze, QByteArray& daten, bool& zuGross)
{
    // Set to true where the limit is the reason for the failure, so the caller can tell that from
    // an unreadable file.
    zuGross = false;
    struct stat vorher
    {
    };
    // A FIFO would block and a device has effects of its own: neither is opened.
    if (::stat(pfad.c_str(), &vorher) != 0 || !S_ISREG(vorher.st_mode)) return false;
    if (vorher.st_size > grenze) {
        zuGross = true;
        return false;
    }
    // O_NONBLOCK keeps the open from hanging if a FIFO took the file's place after the stat, and
    // O_NOCTTY keeps a terminal from becoming the controlling one. The fstat below then compares
    // device and inode with the first look.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat s
    {
    };
    // Still the same regular file (not swapped for something else since it was looked at).
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_ino != vorher.st_ino || s.st_dev != vorher.st_dev) {
        ::close(fd);
        return false;
    }
    // One byte more than the size: a file that has not grown ends before the buffer is full, and
    // one past the limit shows itself by that extra byte. With 100 bytes and a limit of 1000 the
    // buffer has 101.
    daten.resize(static_cast<qsizetype>(std::min<int64_t>(s.st_size, grenze) + 1));
    qsizetype gelesen = 0;
    for (;;) {
        const ssize_t n = ::read(fd, daten.data() + gelesen, static_cast<size_t>(daten.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        gelesen += n;
        // A full buffer means the file has grown since fstat. The buffer doubles, 101 to 202 and
        // so on, but never past the limit plus one; when that is full too, the file is too large.
        if (gelesen == daten.size()) {
            if (gelesen > grenze) break;
            daten.resize(std::min<qsizetype>(daten.size() * 2, static_cast<qsizetype>(grenze) + 1));
        }
    }
    ::close(fd);
    if (gelesen > grenze) {
        zuGross = true;
        return false;
    }
    daten.resize(gelesen);
    return true;
}

// A mask's positions as a pattern.
QString MaskeAlsMuster(const QString& maske)
{
    // What follows the first semicolon is not part of the positions and is ignored.
    const QString positionen = maske.section(QLatin1Char(';'), 0, 0);
    QString muster;
    for (qsizetype i = 0; i < positionen.size(); ++i) {
        const QChar c = positionen[i];
        // Each position becomes one piece of the pattern, and lower case letters and 9 make it
        // optional. The mask "00.00" gives [0-9][0-9]\.[0-9][0-9], its dot escaped by the default
        // branch so that it matches a dot alone.
        switch (c.unicode()) {
        case '0': muster += QStringLiteral("[0-9]"); break;
        case '9': muster += QStringLiteral("[0-9]?"); break;
        case 'L': muster += QStringLiteral("\\p{L}"); break;
        case 'l': muster += QStringLiteral("\\p{L}?"); break;
        case 'A': muster += QStringLiteral("[\\p{L}0-9]"); break;
        case 'a': muster += QStringLiteral("[\\p{L}0-9]?"); break;
        case 'C': muster += QStringLiteral("."); break;
        case 'c': muster += QStringLiteral(".?"); break;
        case '\\':
            // The character after a backslash stands for itself and is consumed here, so "\0"
            // demands a zero, not a digit. A backslash at the end adds nothing.
            if (i + 1 < positionen.size()) muster += QRegularExpression::escape(QString(positionen[++i]));
            break;
        default: muster += QRegularExpression::escape(QString(c)); break;
        }
    }
    return muster;
}

// The one default error text for all masks, handed out by reference so that SetDefaultErrorText
// can replace it. A validator copies it when it is made, so a later change does not reach existing
// validators.
std::string& Vorgabefehler()
{
    static std::string text = "Der Eingabewert ist ung\xFCltig";
    return text;
}

// Checks text against a pattern anchored at both ends. For two digits, "1" passes IsValidInput, as
// it can still be completed, but fails IsValid; "12" passes both, "1x" and "123" neither.
class TMaskenPruefung : public TValidator
{
public:
    explicit TMaskenPruefung(const QString& muster, std::string fehler)
        : Ganz(QRegularExpression::anchoredPattern(muster)), Fehler(std::move(fehler))
    {
    }
    bool IsValidInput(const char* text) const override
    {
        const auto m = Ganz.match(FromCp1252(text), 0, QRegularExpression::PartialPreferCompleteMatch);
        return m.hasMatch() || m.hasPartialMatch();
    }
    bool IsValid(const char* text) const override { return Ganz.match(FromCp1252(text)).hasMatch(); }
    std::string ErrorText() const override { return Fehler; }
    QRegularExpression Ganz;
    std::string Fehler;
};

} // namespace

// --- TDatePicker

TDatePicker::TDatePicker(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module)
{
    (void)Angemeldet;
    // Gives the control a valid date from the start; the other methods rely on year, month and day
    // forming one. No widget exists yet, so nothing is drawn.
    SetToday();
}

TDatePicker::TDatePicker(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP;
    SetToday();
}

// Reads "1.2.2024" or eight digits such as "01022024", both as 1 February 2024, with blanks around
// them allowed. The results are written on success alone, so a caller's values survive a failure.
bool DatumLesen(const std::string& eingabe, int& year, int& month, int& day)
{
    const QString text = QString::fromLatin1(eingabe.data(), static_cast<qsizetype>(eingabe.size())).trimmed();
    static const QRegularExpression mitPunkten(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression ohne(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = mitPunkten.match(text);
    if (!m.hasMatch()) m = ohne.match(text);
    if (!m.hasMatch()) return false;
    const int t = m.captured(1).toInt(), mo = m.captured(2).toInt(), j = m.captured(3).toInt();
    const QDate d(j, mo, t);
    // The patterns check the shape, QDate the calendar: "30.02.2024" gets this far and is refused.
    // Years before 1601 are refused as well, the same lower bound as in SetDate and the calendar.
    if (!d.isValid() || j < 1601) return false;
    year = j, month = mo, day = t;
    return true;
}

namespace {

// The cast holds because Edit is set to a QLineEdit in CreateControl. The callers test Edit first,
// as the result is null once the widget is gone.
QLineEdit* Zeile(const QPointer<QWidget>& w) { return static_cast<QLineEdit*>(w.data()); }

} // namespace

QWidget* TDatePicker::CreateControl(const TControlTemplate*, QWidget* parent)
{
    auto* zeile = new QLineEdit(parent);
    Edit = zeile;
    zeile->setMaxLength(12);
    zeile->setText(QString::fromStdString(GetDateText()));
    // The button's arrow is read when the field is first drawn: a date lies on a page not shown at first.
    QAction* knopf = zeile->addAction(StilbildBeimZeichnen(zeile->style(), QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    QObject::connect(knopf, &QAction::triggered, Context(), [this] { Kalender(); });
    // textEdited reports the user's typing and not setText, while editingFinished comes with Enter
    // or the loss of focus. Typing thus updates the date, and the text is tidied afterwards.
    QObject::connect(zeile, &QLineEdit::textEdited, Context(), [this](const QString& t) { Getippt(t); });
    QObject::connect(zeile, &QLineEdit::editingFinished, Context(), [this] { Verlassen(); });
    return zeile;
}

void TDatePicker::Getippt(const QString& text)
{
    if (Filling || Creating) return;
    int j = 0, m = 0, t = 0;
    // Unfinished text leaves the stored date alone: while "3.4.202" stands in the field, the
    // former date holds, and "3.4.2024" replaces it. The field is not rewritten here, which would
    // move the cursor under the user's hands.
    if (!DatumLesen(ToCp1252(text), j, m, t) || (j == Jahr && m == Monat && t == Tag)) return;
    Jahr = j, Monat = m, Tag = t;
    if (OnChange) OnChange(*this);
}

void TDatePicker::Verlassen()
{
    // A date typed stands in the one form once the field is left; anything else stays as typed.
    if (Edit && TextIsDate()) Zeigen();
}

void TDatePicker::Zeigen()
{
    if (!Edit) return;
    const QString text = QString::fromStdString(GetDateText());
    // Setting the same text again would still move the cursor, so it is skipped.
    if (Zeile(Edit)->text() == text) return;
    Filling = true;
    Zeile(Edit)->setText(text);
    Filling = false;
}

void TDatePicker::Kalender()
{
    if (!Edit) return;
    // The popup belongs to the edit and deletes itself when closed, so no pointer to it is kept
    // and every call builds a new one from the stored date.
    auto* kalender = new QCalendarWidget(Edit.data());
    kalender->setWindowFlags(Qt::Popup);
    kalender->setAttribute(Qt::WA_DeleteOnClose);
    kalender->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    kalender->setSelectedDate(QDate(Jahr, Monat, Tag));
    QObject::connect(kalender, &QCalendarWidget::clicked, Context(), [this, kalender](const QDate& d) {
        // Closing merely schedules the deletion, so the date handed in by the calendar's signal
        // can still be read below.
        kalender->close();
        // Compared before the members are overwritten; choosing the date already set rewrites the
        // field but does not call OnChange.
        const bool anders = d.year() != Jahr || d.month() != Monat || d.day() != Tag;
        Jahr = d.year(), Monat = d.month(), Tag = d.day();
        Zeigen();
        if (anders && OnChange) OnChange(*this);
    });
    kalender->move(Edit->mapToGlobal(QPoint(0, Edit->height())));
    kalender->show();
}

// Refuses an impossible date or one before 1601 and keeps the old one. OnChange is not called, as
// it reports the user's changes.
bool TDatePicker::SetDate(uint16_t year, uint16_t month, uint16_t day)
{
    const QDate d(year, month, day);
    if (!d.isValid() || d < QDate(1601, 1, 1)) return false;
    Jahr = year, Monat = month, Tag = day;
    Zeigen();
    return true;
}

// Gives the last valid date even while the field holds something else; TextIsDate tells whether
// the typed text is a date.
void TDatePicker::GetDate(uint16_t& year, uint16_t& month, uint16_t& day) const
{
    year = static_cast<uint16_t>(Jahr);
    month = static_cast<uint16_t>(Monat);
    day = static_cast<uint16_t>(Tag);
}

void TDatePicker::SetToday()
{
    const QDate heute = QDate::currentDate();
    SetDate(static_cast<uint16_t>(heute.year()), static_cast<uint16_t>(heute.month()),
            static_cast<uint16_t>(heute.day()));
}

std::string TDatePicker::GetDateText() const
{
    return QDate(Jahr, Monat, Tag).toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

std::string TDatePicker::GetTypedText() const { return Edit ? ToCp1252(Zeile(Edit)->text()) : GetDateText(); }

// Without a widget nothing can have been typed, so the stored date counts.
bool TDatePicker::TextIsDate() const
{
    int j = 0, m = 0, t = 0;
    return !Edit || DatumLesen(GetTypedText(), j, m, t);
}

// --- TPictureView

TPictureView::TPictureView(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

TPictureView::TPictureView(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
}

QWidget* TPictureView::CreateControl(const TControlTemplate*, QWidget* parent)
{
    View = new TBildFlaeche(this, parent);
    return View;
}

// Each check comes before the picture is replaced, so after a failure the former one stays. The
// size in bytes is limited before decoding, the size in pixels after it, as a small file can
// unpack to a large picture.
bool TPictureView::LoadFromFile(const char* path)
{
    if (!path || !*path) return false;
    QByteArray daten;
    bool zuGross = false;
    if (!DateiLesen(Cp1252ToUtf8(path), BildAnsichtHoechstBytes, daten, zuGross)) return false;
    gdi::TBild bild;
    if (gdi::BildAusDaten(daten, bild) != gdi::TBildErgebnis::Gelesen) return false;
    if (bild.Format != "bmp" && bild.Format != "jpeg" && bild.Format != "png") return false;
    // Multiplied in 64 bits: 50000 by 50000 pixels would overflow an int.
    if (int64_t(bild.Bild.width()) * bild.Bild.height() > BildAnsichtHoechstPixel) return false;
    SetPicture(bild.Bild);
    return true;
}

void TPictureView::SetPicture(const QImage& picture)
{
    Picture = picture;
    if (View) View->update();
}

void TPictureView::Clear() { SetPicture(QImage()); }

// The largest rectangle of the picture's proportions, centred in the box; small pictures are
// enlarged too. A picture of 200 by 100 in a box of 100 by 100 gives 100 by 50 at (0, 25).
QRect TPictureView::FitInto(const QSize& bild, const QSize& kasten)
{
    if (bild.isEmpty() || kasten.isEmpty()) return {};
    const QSize s = bild.scaled(kasten, Qt::KeepAspectRatio);
    return QRect((kasten.width() - s.width()) / 2, (kasten.height() - s.height()) / 2, s.width(), s.height());
}

QRect TPictureView::PictureRect() const
{
    // Before the widget exists the size asked for in Attr stands in for the real one.
    const QSize kasten = View ? View->size() : QSize(Attr.W, Attr.H);
    return FitInto(Picture.size(), kasten);
}

// --- TMaskEdit

TMaskEdit::TMaskEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TEdit(parent, resourceId, textLimit, module)
{
}

TMaskEdit::TMaskEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit,
                     TModule* module)
    : TEdit(parent, id, text, x, y, w, h, textLimit, false, module)
{
}

// Installs a new validator that starts with the default error text, so SetErrorText has to come
// after this call or after SetPattern.
void TMaskEdit::SetEditMask(const char* mask)
{
    SetValidator(new TMaskenPruefung(MaskeAlsMuster(FromCp1252(mask ? mask : "")), Vorgabefehler()));
}

// The pattern is a regular expression that must cover the whole text; finding it somewhere inside
// is not enough.
void TMaskEdit::SetPattern(const char* pattern)
{
    SetValidator(new TMaskenPruefung(FromCp1252(pattern ? pattern : ""), Vorgabefehler()));
}

void TMaskEdit::SetErrorText(const char* text)
{
    // The text lives in the validator, so without one made by SetEditMask or SetPattern the call
    // has no effect.
    if (auto* p = dynamic_cast<TMaskenPruefung*>(GetValidator())) p->Fehler = text ? text : "";
}

void TMaskEdit::SetDefaultErrorText(const char* text) { Vorgabefehler() = text ? text : ""; }

bool TMaskEdit::IsComplete() const
{
    const TValidator* v = GetValidator();
    return !v || v->IsValid(GetCaption().c_str());
}

// --- TButtonEdit

TButtonEdit::TButtonEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TEdit(parent, resourceId, textLimit, module)
{
}

TButtonEdit::TButtonEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit,
                         TModule* module)
    : TEdit(parent, id, text, x, y, w, h, textLimit, false, module)
{
}

QWidget* TButtonEdit::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    // The edit without its own scroll bar, the button beside it.
    Style &= ~WS_VSCROLL;
    QWidget* zeile = TEdit::CreateControl(line, parent);
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The base class built the edit as a child of the parent; it moves into the box, which is what
    // the caller gets as the control's widget.
    zeile->setParent(box);
    layout->addWidget(zeile, 1);
    Button = new QToolButton(box);
    Button->setText(QStringLiteral("\u2026"));
    // A click on the button leaves the focus in the edit, and the proxy set below sends focus
    // meant for the box there too.
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(Button);
    QObject::connect(Button.data(), &QToolButton::clicked, Context(), [this] { ClickButton(); });
    box->setFocusProxy(zeile);
    return box;
}

void TButtonEdit::ClickButton()
{
    if (OnButtonClick) OnButtonClick(*this, 0);
}

void TButtonEdit::ForgetWidgets()
{
    Button = nullptr;
    TEdit::ForgetWidgets();
}

// --- TLinkLabel

TLinkLabel::TLinkLabel(TWindow* parent, int resourceId, TModule* module) : TStatic(parent, resourceId, 0, module) {}

TLinkLabel::TLinkLabel(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TStatic(parent, id, text, x, y, w, h, 0, module)
{
}

QWidget* TLinkLabel::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    // Always a text, whatever the template's static style says.
    constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
    Style = (Style & ~SS_TYPEMASK) | SS_LEFTNOWORDWRAP;
    QWidget* w = TStatic::CreateControl(line, parent);
    // The looks are set on the label the base class made, if it made one.
    if (Label) {
        QFont f = Label->font();
        f.setUnderline(true);
        Label->setFont(f);
        QPalette p = Label->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        Label->setPalette(p);
        Label->setCursor(Qt::PointingHandCursor);
    }
    return w;
}

void TLinkLabel::Click()
{
    // The handler may delete this control. The token outlives it and tells whether Address may
    // still be touched.
    const auto lebt = AliveToken();
    if (OnClick) OnClick(*this);
    if (*lebt && !Address.empty()) AdresseOeffnen(Address);
}

bool TLinkLabel::HandleQtEvent(QObject* target, QEvent* e)
{
    // Acts on the release of the left button inside the label, so a press can be taken back by
    // dragging out before letting go. A release that counts is not passed on to the base class.
    if (e->type() == QEvent::MouseButtonRelease && target == GetWidget() &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        GetWidget()->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        Click();
        return true;
    }
    return TStatic::HandleQtEvent(target, e);
}

// --- TRadioGroup

TRadioGroup::TRadioGroup(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module)
{
    (void)Angemeldet;
}

TRadioGroup::TRadioGroup(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, title, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP;
}

QWidget* TRadioGroup::CreateControl(const TControlTemplate*, QWidget* parent)
{
    Frame = new TGruppenrahmen(parent);
    Frame->setTitle(FromCp1252(Text));
    // The buttons stand close inside the frame, as in the forms' templates: the templates give
    // a row of buttons the height of one line, with no room for the style's wide margins.
    auto* raster = new QGridLayout(Frame);
    raster->setContentsMargins(RadioGroupRand, 0, RadioGroupRand, 0);
    raster->setVerticalSpacing(0);
    raster->setHorizontalSpacing(RadioGroupRand);
    BuildButtons();
    return Frame;
}

void TRadioGroup::ShowText(const std::string& text)
{
    if (Frame) Frame->setTitle(FromCp1252(text));
}

void TRadioGroup::ForgetWidgets()
{
    Frame = nullptr;
    Buttons = nullptr;
}

void TRadioGroup::BuildButtons()
{
    // Items, columns and index set before the widget exists are kept in the members; CreateControl
    // calls this again once the frame and its grid are there.
    if (!Frame) return;
    auto* raster = static_cast<QGridLayout*>(Frame->layout());
    if (Buttons) {
        // buttons() returns a list of its own, so deleting while walking through it is sound. A
        // deleted button also leaves the grid.
        for (QAbstractButton* b : Buttons->buttons()) delete b;
        delete Buttons.data();
    }
    Buttons = new QButtonGroup(Frame);
    const int n = static_cast<int>(Items.size());
    // Rounded up, and at least 1 because the row number divides below. Five items in two columns
    // give three rows, filled downwards: items 0 to 2 on the left, 3 and 4 on the right.
    const int zeilen = std::max(1, (n + Columns - 1) / Columns);
    for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(FromCp1252(Items[i]), Frame);
        // The group id is the item's index; the click handler, ShowIndex and GetItemWidget depend
        // on that.
        Buttons->addButton(b, i);
        raster->addWidget(b, i % zeilen, i / zeilen);
    }
    // The empty row below the last takes the spare height, so the buttons stay together at the
    // top.
    raster->setRowStretch(zeilen, 1);
    QObject::connect(Buttons.data(), &QButtonGroup::idClicked, Context(), [this](int id) {
        if (Filling) return;
        Index = id;
        Notify(BN_CLICKED);
    });
    ShowIndex();
}

void TRadioGroup::ShowIndex()
{
    if (!Buttons) return;
    Filling = true;
    // An exclusive group cannot lose its last choice by itself.
    Buttons->setExclusive(false);
    // With Index at -1 no id matches and every button ends up unchecked. That works while the
    // group is not exclusive, so exclusivity returns after the loop.
    for (QAbstractButton* b : Buttons->buttons()) b->setChecked(Buttons->id(b) == Index);
    Buttons->setExclusive(true);
    Filling = false;
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    Items = items;
    // An old index would point at an unrelated item of the new list, so the choice is cleared
    // before the buttons are built.
    Index = -1;
    BuildButtons();
}

void TRadioGroup::SetColumns(int columns)
{
    // At least 1, as BuildButtons divides by it. The choice survives the rebuilding, which ends in
    // ShowIndex.
    Columns = std::max(1, columns);
    BuildButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    // Any index outside the list means no choice. Unlike a click, this sends no BN_CLICKED.
    Index = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1;
    ShowIndex();
}

QWidget* TRadioGroup::GetItemWidget(int index) const { return Buttons ? Buttons->button(index) : nullptr; }

void TDatePicker::ForgetWidgets() { Edit = nullptr; }
