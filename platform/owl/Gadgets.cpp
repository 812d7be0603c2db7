/*
 * Builds the gadgets of tool bars and status bars as Qt widgets and carries clicks and hints to
 * the parent window. A gadget holds its own state and has a widget only while its window has one:
 * Insert or SetupWindow calls CreateWidget, then Made, then PlaceGadget. List gives the order in
 * the bar and also the ownership. A click runs through TButtonGadget::Click to GadgetCommand,
 * which sends WM_COMMAND; hints go from an event filter to the decorated frame. Loesen cuts all
 * ties between gadget and widget before the widget is deleted.
 */
#include "owl/Gadgets.h"

#include "WidgetBridge.h"
#include "owl/TFrameWindow.h"
#include "owl/TModule.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Converts points to pixels at 96 dpi; the added 36, half of 72, rounds to the nearest pixel. 8
// points give (768 + 36) / 72 = 11, 9 points give 12. The TGadgetWindowFont constructor uses the
// same formula, so both must change together.
QFont GadgetSchrift(const TGadgetWindowFont& f)
{
    QFont font("Liberation Sans");
    font.setPixelSize((f.PointSize * 96 + 36) / 72);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

// The average character width of a font [pixels]: the alphabet's advance over its letters,
// laid out once per font, as a bar's gadgets mostly share theirs. Kept by the font's
// description, so that no font (nor its engine) outlives the application here.
int MittlereZeichenbreite(const QFont& font)
{
    static std::vector<std::pair<QString, int>> bekannt;
    const QString schluessel = font.key();
    for (const auto& [schrift, breite] : bekannt)
        if (schrift == schluessel) return breite;
    const QFontMetrics fm(font);
    // The 26 is half of the 52 letters and rounds to the nearest pixel: an advance of 350 gives
    // 376 / 52 = 7.
    const int breite = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) + 26) / 52;
    bekannt.emplace_back(schluessel, breite);
    return breite;
}

void Rahmen(QLabel* label, TGadget::TBorderStyle border)
{
    switch (border) {
    case TGadget::Recessed: label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TGadget::Raised: label->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case TGadget::Plain: label->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case TGadget::Embossed: label->setFrameStyle(QFrame::StyledPanel | QFrame::Raised); break;
    default: label->setFrameStyle(QFrame::NoFrame); break;
    }
}

// Hints for the pointer over a gadget.
class THinweis : public QObject {
public:
    // The filter is a child of the widget it watches, so it is deleted with it; Gadget is set to
    // null earlier, when the gadget lets the widget go.
    THinweis(TGadget* g, QWidget* w) : QObject(w), Gadget(g) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        TGadgetWindow* fenster = Gadget ? Gadget->GetGadgetWindow() : nullptr;
        if (!fenster) return false;
        const auto modus = fenster->GetHintMode();
        // Showing depends on the mode, while leaving or releasing takes the hint away in either
        // mode. The result is false throughout, so the button still receives the event itself.
        if ((e->type() == QEvent::Enter && modus == TGadgetWindow::EnterHints) ||
            (e->type() == QEvent::MouseButtonPress && modus == TGadgetWindow::PressHints))
            fenster->GadgetHint(*Gadget, true);
        else if (e->type() == QEvent::Leave || e->type() == QEvent::MouseButtonRelease)
            fenster->GadgetHint(*Gadget, false);
        return false;
    }
    TGadget* Gadget;
};

} // namespace

// The height is negative because GDI reads a negative height as the character height and a
// positive one as the cell height.
TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("MS Sans Serif", -((pointSize * 96 + 36) / 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, DEFAULT_PITCH | FF_SWISS,
            italic ? 1 : 0),
      PointSize(pointSize), Bold(bold), Italic(italic)
{
}

TGadget::TGadget(int id, TBorderStyle border) : Id(id), Border(border) {}

TGadget::~TGadget()
{
    // Remove takes the gadget out of the window's list, so deleting a gadget directly leaves no
    // dangling pointer there. It already calls Loesen; the second call then finds nothing left to
    // do.
    if (Window) Window->Remove(*this);
    Loesen();
}

void TGadget::Loesen()
{
    // The widget may outlive the gadget until the event loop deletes it: nothing of it calls back.
    if (Hint) static_cast<THinweis*>(Hint.data())->Gadget = nullptr;
    Hint = nullptr;
    // Deleting the receiver drops the connections made with Context(), so neither a click nor a
    // timer tick can reach the gadget while the widget waits for its deletion.
    ContextObject.reset();
    if (!Widget) return;
    QWidget* w = Widget;
    Widget = nullptr;
    w->hide();
    // Deleted later because this can run inside a signal of that same widget, for instance when a
    // button's command closes the window.
    w->deleteLater();
}

QObject* TGadget::Context()
{
    if (!ContextObject) ContextObject = std::make_unique<QObject>();
    return ContextObject.get();
}

// Applies the state kept in the gadget, since SetEnabled and SetVisible may have been called
// before there was a widget.
void TGadget::Made(QWidget* w)
{
    Widget = w;
    w->setEnabled(Enabled);
    w->setVisible(Visible);
}

void TGadget::SetEnabled(bool enabled)
{
    Enabled = enabled;
    if (Widget) Widget->setEnabled(enabled);
}

void TGadget::SetVisible(bool visible)
{
    Visible = visible;
    if (Widget) Widget->setVisible(visible);
}

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), Size(size) {}

QWidget* TSeparatorGadget::CreateWidget(QWidget* parent)
{
    // A plain widget of fixed width serves as the gap; a size of 0 or less still gives one pixel.
    auto* w = new QWidget(parent);
    w->setFixedSize(std::max(Size, 1), 1);
    return w;
}

TTextGadget::TTextGadget(int id, TBorderStyle border, TAlign align, UINT numChars, const char* text)
    : TGadget(id, border), Align(align), NumChars(numChars), Text(text ? text : "")
{
}

QWidget* TTextGadget::CreateWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    Rahmen(label, Border);
    label->setAlignment((Align == Left ? Qt::AlignLeft : Align == Center ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    // The font must be set before the width is measured, as the measurement reads the label's own
    // font.
    if (Window) label->setFont(GadgetSchrift(Window->GetFont()));
    // Width from the average character width of the gadget font, as the gadget's character count asks.
    const int zeichen = MittlereZeichenbreite(label->font());
    // The 6 pixels are the left and right margins of 3 set below. With 8 characters of 7 pixels
    // the label is at least 62 wide; a count of 0 sets no minimum, and a longer text may widen the
    // label.
    if (NumChars) label->setMinimumWidth(static_cast<int>(NumChars) * zeichen + 6);
    label->setContentsMargins(3, 0, 3, 0);
    label->setText(FromCp1252(Text));
    return label;
}

void TTextGadget::SetText(const char* text)
{
    Text = text ? text : "";
    Show();
}

// Without a widget only Text changes, and CreateWidget puts it into the label later.
void TTextGadget::Show()
{
    if (auto* label = qobject_cast<QLabel*>(Widget)) label->setText(FromCp1252(Text));
}

// The 8 characters are the length of "HH:mm:ss". Tick sets the first text here, so the label does
// not start empty.
TTimeGadget::TTimeGadget(TBorderStyle border) : TTextGadget(0, border, Center, 8) { Tick(); }

QWidget* TTimeGadget::CreateWidget(QWidget* parent)
{
    QWidget* w = TTextGadget::CreateWidget(parent);
    // The timer belongs to the label and ends with it; the connection hangs on Context(), so ticks
    // stop as soon as Loesen runs, even if the label still exists.
    Timer = new QTimer(w);
    QObject::connect(Timer, &QTimer::timeout, Context(), [this] { Tick(); });
    Timer->start(1000);
    return w;
}

TTimeGadget::~TTimeGadget() = default;

void TTimeGadget::Tick()
{
    Text = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
    Show();
}

TButtonGadget::TButtonGadget(const TResId& glyph, int id, TType type, bool enabled, TState state, bool)
    : TGadget(id, Raised), Glyph(glyph), Type(type), State(state)
{
    // Set in the body because Enabled is a member of the base class; Made hands it to the button.
    Enabled = enabled;
}

QWidget* TButtonGadget::CreateWidget(QWidget* parent)
{
    auto* b = new QToolButton(parent);
    TModule* m = Window ? Window->GetModule() : nullptr;
    const QPixmap bild = m ? m->LoadBitmap(Glyph) : QPixmap();
    if (!bild.isNull()) {
        b->setIcon(QIcon(bild));
        b->setIconSize(bild.size());
    } else {
        b->setText(QString::number(Id)); // a missing picture still leaves a usable button
    }
    b->setAutoRaise(true);
    // The tool tip is the command's text of the string table; of a text "hint\ntip", the tip.
    if (const std::string text = m && Id ? m->LoadString(static_cast<UINT>(Id)) : std::string(); !text.empty())
        b->setToolTip(FromCp1252(text.substr(text.find('\n') == std::string::npos ? 0 : text.find('\n') + 1)));
    b->setCheckable(Type != Command);
    b->setChecked(State == Down);
    // clicked comes from a click and not from setChecked, so SetButtonState can set the button
    // without running Click again.
    QObject::connect(b, &QToolButton::clicked, Context(), [this] { Click(); });
    Hint = new THinweis(this, b);
    return b;
}

void TButtonGadget::SetButtonState(TState state)
{
    State = state;
    // The button knows only checked or not, so Indeterminate looks like Up; State keeps the
    // difference.
    if (auto* b = qobject_cast<QToolButton*>(Widget)) b->setChecked(state == Down);
}

void TButtonGadget::SetEnabled(bool enabled) { TGadget::SetEnabled(enabled); }

namespace {
// Passes the answer of a command's enabling handler on to the button. The base class is called
// first so that it records the answer too.
class TButtonEnabler : public TCommandEnabler {
public:
    explicit TButtonEnabler(TButtonGadget& g) : TCommandEnabler(static_cast<UINT>(g.GetId())), Gadget(g) {}
    void Enable(bool enable) override
    {
        TCommandEnabler::Enable(enable);
        Gadget.SetEnabled(enable);
    }
    void SetCheck(int state) override
    {
        TCommandEnabler::SetCheck(state);
        Gadget.SetButtonState(state == Checked ? TButtonGadget::Down : state == Indeterminate ? TButtonGadget::Indeterminate : TButtonGadget::Up);
    }
    TButtonGadget& Gadget;
};
} // namespace

// Asks the parent frame about the command, or the gadget window itself if its parent is no
// TFrameWindow. The handler answers through Enable and SetCheck of the enabler, which lives only
// for this call.
void TButtonGadget::CommandEnable()
{
    if (!Window) return;
    TButtonEnabler ce(*this);
    if (auto* frame = dynamic_cast<TFrameWindow*>(Window->GetParentO())) frame->EvCommandEnable(ce);
    else Window->EvCommandEnable(ce);
}

// Changes the state first and sends the command last, so the command's handler already sees the
// new state. A disabled button does nothing, also when the program calls this.
void TButtonGadget::Click()
{
    if (!Enabled) return;
    // All exclusive buttons of one window form a single group, and separators do not divide it.
    // Clicking the one that is down leaves it down.
    if (Type == Exclusive && Window)
        for (TGadget* g : Window->Gadgets())
            if (auto* b = dynamic_cast<TButtonGadget*>(g); b && b != this && b->Type == Exclusive) b->SetButtonState(Up);
    // Qt has already toggled a checkable button by the time clicked arrives; setting it from State
    // keeps both in agreement. A NonExclusive button that is Indeterminate goes to Down.
    if (Type == Exclusive) SetButtonState(Down);
    else if (Type == NonExclusive) SetButtonState(State == Down ? Up : Down);
    if (Window) Window->GadgetCommand(*this);
}

TGadgetWindow::TGadgetWindow(TWindow* parent, TGadgetWindowFont* font, TModule* module)
    : TWindow(parent, nullptr, module), Font(font ? font : new TGadgetWindowFont)
{
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

TGadgetWindow::~TGadgetWindow()
{
    // Works on a copy with List emptied and Window set to null, because ~TGadget would otherwise
    // call Remove and erase from the list during the loop.
    const auto liste = List;
    List.clear();
    for (TGadget* g : liste) {
        g->Window = nullptr;
        delete g;
    }
}

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling)
{
    // A sibling that is not in the list puts the gadget at the end. With A, B, C in the list,
    // After B gives index 2 and Before B gives index 1.
    auto pos = sibling ? std::find(List.begin(), List.end(), sibling) : (placement == Before ? List.begin() : List.end());
    if (sibling && pos != List.end() && placement == After) ++pos;
    // Taken before the insertion, which invalidates pos.
    const auto index = static_cast<int>(pos - List.begin());
    List.insert(pos, &gadget);
    // Must be set before CreateWidget, which takes the font and the module from the window.
    gadget.Window = this;
    if (GetWidget()) {
        gadget.Made(gadget.CreateWidget(GetWidget()));
        PlaceGadget(gadget, index);
    }
}

void TGadgetWindow::Destroy(int retVal)
{
    // The gadgets' widgets go with the window's; their hints must not reach the frame meanwhile.
    for (TGadget* g : List) g->Loesen();
    // The gadgets stay in List without widgets, so a later SetupWindow would make new ones for
    // them.
    TWindow::Destroy(retVal);
}

// Gives the gadget back without deleting it: from here on it belongs to the caller. A gadget of
// another window gives nullptr and is left as it is.
TGadget* TGadgetWindow::Remove(TGadget& gadget)
{
    const auto it = std::find(List.begin(), List.end(), &gadget);
    if (it == List.end()) return nullptr;
    List.erase(it);
    gadget.Window = nullptr;
    gadget.Loesen();
    return &gadget;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const
{
    for (TGadget* g : List)
        if (g->GetId() == id) return g;
    return nullptr;
}

void TGadgetWindow::SetupWindow()
{
    TWindow::SetupWindow();
    GetWidget()->setFont(GadgetSchrift(*Font));
    // Gadgets inserted while the window existed have their place already; placed twice, a
    // status bar would hold the widget twice and show the gadgets out of their order.
    for (size_t i = 0; i < List.size(); ++i) {
        if (List[i]->Widget) continue;
        // Going through the list in ascending order means the gadgets before this one are already
        // placed, which the index passed to PlaceGadget relies on.
        List[i]->Made(List[i]->CreateWidget(GetWidget()));
        PlaceGadget(*List[i], static_cast<int>(i));
    }
}

void TGadgetWindow::CommandEnable()
{
    for (TGadget* g : List) g->CommandEnable();
}

void TGadgetWindow::GadgetHint(TGadget& gadget, bool show)
{
    auto* frame = dynamic_cast<TDecoratedFrame*>(GetParentO());
    if (!frame || HintMode == NoHints) return;
    // A gadget with the number 0 has no command to describe, so it clears the hint instead.
    if (show && gadget.GetId()) frame->ShowCommandHint(static_cast<UINT>(gadget.GetId()));
    else frame->SetHintText(nullptr);
}

void TGadgetWindow::GadgetCommand(TGadget& gadget)
{
    // A window without a parent receives the command itself.
    TWindow* ziel = GetParentO() ? GetParentO() : this;
    ziel->SendMessage(WM_COMMAND, static_cast<WPARAM>(gadget.GetId()));
}

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TGadgetWindowFont* font, TModule* module)
    : TGadgetWindow(parent, font, module), Direction(direction)
{
}

QWidget* TControlBar::CreateWidget(QWidget* parentWidget)
{
    auto* bar = new TBridge<QToolBar>(this, parentWidget);
    bar->PaintsOwner = false;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setOrientation(Direction == Horizontal ? Qt::Horizontal : Qt::Vertical);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

void TControlBar::PlaceGadget(TGadget& gadget, int index)
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (!bar || !gadget.GetWidget()) return;
    const QList<QAction*> aktionen = bar->actions();
    // The new widget goes in front of the action now at that index; an index past the last action
    // gives nullptr, which appends. Visibility is set on the action because a tool bar shows and
    // hides its widgets through their actions.
    QAction* vor = index < aktionen.size() ? aktionen[index] : nullptr;
    bar->insertWidget(vor, gadget.GetWidget())->setVisible(gadget.IsVisible());
}

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, UINT, TGadgetWindowFont* font, TModule* module)
    : TGadgetWindow(parent, font, module), Message(new TTextGadget(0, TGadget::None, TTextGadget::Left, 0)), BorderStyle(borderStyle)
{
    // The message becomes the first gadget and the base class's property, so Message is not
    // deleted here. No window exists yet; its label is made in SetupWindow.
    Insert(*Message);
}

QWidget* TStatusBar::CreateWidget(QWidget* parentWidget)
{
    auto* bar = new TBridge<QStatusBar>(this, parentWidget);
    bar->PaintsOwner = false;
    bar->setSizeGripEnabled(true);
    return bar;
}

void TStatusBar::PlaceGadget(TGadget& gadget, int index)
{
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (!bar || !gadget.GetWidget()) return;
    // A recessed status bar gives its text gadgets a sunken frame whatever border they were made
    // with, except the message.
    if (&gadget != Message)
        if (auto* label = qobject_cast<QLabel*>(gadget.GetWidget()); label && BorderStyle == TGadget::Recessed)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Stretch 1 lets the message take the free width, while the others keep the width they need.
    bar->insertWidget(index, gadget.GetWidget(), &gadget == Message ? 1 : 0);
}

void TStatusBar::SetText(const char* text)
{
    // Kept apart from the gadget's text so that SetHintText can cover the message and bring it
    // back on nullptr.
    MessageText = text ? text : "";
    Message->SetText(MessageText.c_str());
}

std::string TStatusBar::GetText() const { return Message->GetText(); }

void TStatusBar::SetHintText(const char* text) { Message->SetText(text ? text : MessageText.c_str()); }
