#include "owl/TDialog.h"

#include "owl/EigeneGeometrie.h"
#include "owl/PageControl.h"

#include "WidgetBridge.h"
#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/TModule.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDCANCEL, CmCancel),
END_RESPONSE_TABLE;

namespace {

// The dialogs, not yet created, that map their templates with the default base units.
std::set<const TDialog*>& EigeneGeometrien()
{
    static std::set<const TDialog*> dialoge;
    return dialoge;
}

} // namespace

QPoint AufDemSchirm(QPoint ort, QSize groesse, QSize rahmen, const QScreen* schirm)
{
    if (!schirm) return ort;
    const QRect s = schirm->availableGeometry();
    // The frame's title and borders lie around the client area: the whole window stays visible.
    const int breite = groesse.width() + std::max(0, rahmen.width()), hoehe = groesse.height() + std::max(0, rahmen.height());
    ort.setX(std::clamp(ort.x(), s.left(), std::max(s.left(), s.left() + s.width() - breite)));
    ort.setY(std::clamp(ort.y(), s.top(), std::max(s.top(), s.top() + s.height() - hoehe)));
    return ort;
}

void EigeneGeometrie(const TDialog& dialog) { EigeneGeometrien().insert(&dialog); }

QFont DialogFont(const std::string& face, int points, int weight, bool italic)
{
    std::string f = face;
    for (auto& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    QString familie = QStringLiteral("Liberation Sans");
    if (f == "times new roman" || f == "times" || f == "ms serif") familie = QStringLiteral("Liberation Serif");
    else if (f == "courier new" || f == "courier") familie = QStringLiteral("Liberation Mono");
    QFont font(familie);
    font.setPixelSize(((points > 0 ? points : 8) * 96 + 36) / 72);
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

TDialog::TDialog(TWindow* parent, const TResId& resId, TModule* module) : TWindow(parent, nullptr, module), ResId(resId)
{
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
}

// The dialog's own teardown while its part of the object is whole: a loop it runs ends.
TDialog::~TDialog()
{
    EigeneGeometrien().erase(this);
    TDialog::Destroy(IDCANCEL);
}

void TDialog::SetTemplate(const TDialogTemplate& t) { OwnTemplate = std::make_unique<TDialogTemplate>(t); }

const TDialogTemplate* TDialog::GetTemplate() const
{
    if (OwnTemplate) return OwnTemplate.get();
    const TModule* m = GetModule();
    const TDialogTemplate* t = m ? m->FindDialog(ResId) : nullptr;
    // A dialog of a library module may stand in the program's resources.
    if (!t && TApplication::Current() && m != TApplication::Current()) t = TApplication::Current()->FindDialog(ResId);
    return t;
}

bool TDialog::Create()
{
    if (IsWindow()) return true;
    if (!GetTemplate()) {
        const TModule* m = GetModule();
        const std::string text = "Der Dialog " + ResId.ToString() + " fehlt in den Ressourcen" +
                                 (m && !m->GetResourceFolder().empty() ? " von " + m->GetResourceFolder() : std::string()) + ".";
        MessageBox(0, text.c_str(), "Ressourcen", MB_OK | MB_ICONSTOP);
        return false;
    }
    return TWindow::Create();
}

QWidget* TDialog::CreateWidget(QWidget* parentWidget)
{
    const TDialogTemplate& t = *GetTemplate();
    Attr.Style = t.Style;
    const bool kind = (t.Style & WS_CHILD) != 0;
    auto* w = new TBridge<QWidget>(this, kind ? parentWidget : (parentWidget ? parentWidget->window() : nullptr));
    if (!kind) w->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (Title.empty()) Title = Utf8ToCp1252(t.Caption);
    const QFont font = DialogFont(t.FontFace, t.FontSize, t.FontWeight, t.FontItalic);
    w->setFont(font);
    // Windows' dialog base units: the average width of the alphabet and the font's height.
    if (EigeneGeometrien().erase(this) == 0) {
        const QFontMetrics fm(font);
        BaseX = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
        BaseY = fm.height();
    }
    const TRect r = MapDialogRect(TRect(t.X, t.Y, t.X + t.Cx, t.Y + t.Cy));
    if (kind || (t.Style & WS_THICKFRAME)) w->resize(r.Width(), r.Height());
    else w->setFixedSize(r.Width(), r.Height());
    if (kind) w->move(r.left, r.top);
    Attr.W = Attr.H = 0; // the template decides the size
    Attach(w);
    if (!kind) {
        // Centred over the owner (or the screen), as the class library places dialogs, and
        // moved wholly onto the owner's screen where the owner stands near its edge.
        const QWidget* besitzer = w->parentWidget();
        const QScreen* schirm = besitzer ? besitzer->screen() : w->screen();
        const QRect bereich = besitzer ? besitzer->geometry() : (schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768));
        w->move(AufDemSchirm(bereich.center() - QPoint(r.Width() / 2, r.Height() / 2), QSize(r.Width(), r.Height()),
                             besitzer ? besitzer->frameGeometry().size() - besitzer->geometry().size() : QSize(), schirm));
    }
    BuildControls(t, w);
    return w;
}

TRect TDialog::MapDialogRect(const TRect& u) const
{
    const auto x = [this](int v) { return (v * BaseX + (v >= 0 ? 2 : -2)) / 4; };
    const auto y = [this](int v) { return (v * BaseY + (v >= 0 ? 4 : -4)) / 8; };
    return TRect(x(u.left), y(u.top), x(u.right), y(u.bottom));
}

namespace {

// The wrapper of the layer for a template line without one of the system's.
TControl* Standardobjekt(TWindow* parent, const TControlTemplate& c)
{
    if (c.ClassName == "Static") return new TStatic(parent, c.Id);
    if (c.ClassName == "Edit") return new TEdit(parent, c.Id);
    if (c.ClassName == "ComboBox") return new TComboBox(parent, c.Id);
    if (c.ClassName == "ListBox") return new TListBox(parent, c.Id);
    if (c.ClassName == "ScrollBar") return new TScrollBar(parent, c.Id);
    if (c.ClassName == "Button") {
        switch (c.Style & BS_TYPEMASK) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: return new TCheckBox(parent, c.Id);
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return new TRadioButton(parent, c.Id);
        case BS_GROUPBOX: return new TGroupBox(parent, c.Id);
        default: return new TButton(parent, c.Id);
        }
    }
    if (TControlFactory f = FindControlClass(c.ClassName)) return f(parent, c);
    return new TControl(parent, c.Id);
}

bool IstRadio(const TControlTemplate& c)
{
    const DWORD art = c.Style & BS_TYPEMASK;
    return c.ClassName == "Button" && (art == BS_RADIOBUTTON || art == BS_AUTORADIOBUTTON);
}

} // namespace

void TDialog::BuildControls(const TDialogTemplate& t, QWidget* surface)
{
    DefaultId = IDOK;
    std::string fehlt;
    int gruppe = 0;
    std::map<int, QButtonGroup*> gruppen;
    std::vector<TControl*> angelegt;
    for (const TControlTemplate& c : t.Controls) {
        if (c.Style & WS_GROUP) ++gruppe;
        // The system's wrapper of that id, not yet bound; id -1 (labels) never has one.
        TControl* objekt = nullptr;
        if (c.Id != -1)
            for (TWindow* kind : GetChildren())
                if (auto* k = dynamic_cast<TControl*>(kind); k && k->IsFromResource() && !k->IsWindow() && k->GetId() == c.Id) {
                    objekt = k;
                    break;
                }
        if (objekt && *objekt->TemplateClass() && c.ClassName != objekt->TemplateClass()) {
            fehlt += "\nSteuerelement " + std::to_string(c.Id) + " ist " + c.ClassName + ", erwartet " + objekt->TemplateClass();
            objekt = nullptr;
        }
        if (!objekt) {
            objekt = Standardobjekt(this, c);
            objekt->AutoCreated = true;
            // No record of the caller's has a field for a control the code does not know.
            objekt->DisableTransfer();
        }
        const TRect r = MapDialogRect(TRect(c.X, c.Y, c.X + c.Cx, c.Y + c.Cy));
        QRect rechteck(r.left, r.top, r.Width(), r.Height());
        if (c.ClassName == "ComboBox") rechteck.setHeight(std::min(r.Height(), MapDialogRect(TRect(0, 0, 0, 14)).bottom));
        objekt->CreateFromTemplate(c, surface, rechteck);
        angelegt.push_back(objekt);
        if (c.ClassName == "Button" && (c.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) DefaultId = c.Id;
        if (IstRadio(c) && (c.Style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            QButtonGroup*& g = gruppen[gruppe];
            if (!g) g = new QButtonGroup(surface);
            if (auto* b = qobject_cast<QAbstractButton*>(objekt->GetWidget())) g->addButton(b);
        }
        if (c.ClassName == "Button" && (c.Style & BS_TYPEMASK) == BS_GROUPBOX && objekt->GetWidget()) objekt->GetWidget()->lower();
    }
    // Page controls take their sheets and the sheets' controls once all exist, the innermost first.
    for (size_t i = angelegt.size(); i-- > 0;)
        if (auto* seiten = dynamic_cast<TPageControl*>(angelegt[i])) seiten->GatherTemplate(angelegt, i, surface);
    // Wrappers of the system's whose control the template lacks.
    for (TWindow* kind : GetChildren())
        if (auto* k = dynamic_cast<TControl*>(kind); k && k->IsFromResource() && !k->IsWindow() && !k->AutoCreated)
            fehlt += "\nSteuerelement " + std::to_string(k->GetId()) + " fehlt";
    // Tab order follows the template.
    for (size_t i = 1; i < angelegt.size(); ++i)
        if (angelegt[i - 1]->GetWidget() && angelegt[i]->GetWidget())
            QWidget::setTabOrder(angelegt[i - 1]->GetWidget(), angelegt[i]->GetWidget());
    // A label's mnemonic moves the focus to the next control that takes it, as in a dialog of Windows.
    for (size_t i = 0; i < angelegt.size(); ++i)
        if (auto* label = dynamic_cast<TStatic*>(angelegt[i]))
            for (size_t j = i + 1; j < angelegt.size(); ++j)
                if (QWidget* w = angelegt[j]->GetWidget(); w && (w->focusPolicy() & Qt::TabFocus)) {
                    label->SetBuddy(w);
                    break;
                }
    if (!fehlt.empty()) {
        const std::string text = "Dialog " + ResId.ToString() + ":" + fehlt;
        MessageBox(0, text.c_str(), "Ressourcen", MB_OK | MB_ICONSTOP);
    }
}

void TDialog::SetupWindow()
{
    TWindow::SetupWindow();
    // The controls of the template have their set-up too (a spin edit shows its value).
    const auto kinder = GetChildren();
    for (TWindow* c : kinder)
        if (HasChild(c) && c->FromTemplate && c->IsWindow()) c->SetupWindow();
    if (GetTransferBuffer() && TransferDataSize() != GetTransferBufferSize()) {
        // Fields and record disagree: the transfer would read or write past the record, so it stays off.
        const std::string text = "Dialog " + ResId.ToString() + ": der \xDC" "bertragungspuffer hat " +
                                 std::to_string(GetTransferBufferSize()) + " Bytes, die Steuerelemente brauchen " +
                                 std::to_string(TransferDataSize()) + " Bytes.";
        MessageBox(0, text.c_str(), "Ressourcen", MB_OK | MB_ICONSTOP);
    }
    TransferData(tdSetData);
}

bool TDialog::EvInitDialog(HWND) { return true; }

int TDialog::Execute() { return DoExecute(); }

int TDialog::DoExecute()
{
    const auto lebt = AliveToken();
    if (!Create()) return -1;
    Modal = true;
    GetWidget()->setWindowModality(Qt::ApplicationModal);
    GetWidget()->show();
    if (EvInitDialog(0))
        for (TWindow* c : GetChildren())
            if (c->GetWidget() && c->GetWidget()->focusPolicy() & Qt::TabFocus && c->IsWindowEnabled()) {
                c->GetWidget()->setFocus();
                break;
            }
    TApplication* app = GetApplication();
    int ergebnis = IDCANCEL;
    if (app) ergebnis = app->BeginModal(this);
    // The dialog may have been deleted inside its own loop: then nothing of it is touched.
    if (!*lebt) return ergebnis;
    Modal = false;
    if (IsWindow()) Destroy(ergebnis);
    return ergebnis;
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { Destroy(IDCANCEL); }

void TDialog::EvClose() { SendMessage(WM_COMMAND, IDCANCEL); }

void TDialog::CloseWindow(int retVal)
{
    if (!CanClose()) return;
    TransferData(tdGetData);
    Destroy(retVal);
}

void TDialog::Destroy(int retVal)
{
    if (Modal) {
        // Its own loop ends, whatever loop runs innermost; a dialog its owner destroys is cancelled.
        Modal = false;
        if (TApplication* app = GetApplication()) app->EndModal(retVal ? retVal : IDCANCEL, this);
    }
    TWindow::Destroy(retVal);
}

void TDialog::SetDefaultId(int id)
{
    DefaultId = id;
    if (QWidget* w = GetWidget())
        for (auto* b : w->findChildren<QPushButton*>())
            if (TWindow* k = WindowOfWidget(b); k && k->GetParentO() == this) b->setDefault(k->GetId() == id);
}

bool TDialog::HandleQtEvent(QObject* target, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && target == GetWidget()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            SendMessage(WM_COMMAND, IDCANCEL);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // A focused push button is pressed; otherwise the default button. It arrives as the
            // button's own click, so that the notification entries of its id answer.
            int id = DefaultId;
            if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()))
                if (TWindow* w = WindowOfWidget(b); w && w->GetParentO() == this) id = w->GetId();
            TWindow* knopf = ChildWithId(id);
            if (knopf && !knopf->IsWindowEnabled()) return true;
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), knopf ? static_cast<LPARAM>(knopf->GetHandle()) : 0);
            return true;
        }
    }
    return TWindow::HandleQtEvent(target, e);
}

// --- TInputDialog

namespace {

TControlTemplate Zeile(const char* statement, const char* klasse, const std::string& text, int id, int x, int y, int cx, int cy, DWORD stil)
{
    TControlTemplate c;
    c.Statement = statement;
    c.ClassName = klasse;
    c.Text = text;
    c.Id = id;
    c.X = x, c.Y = y, c.Cx = cx, c.Cy = cy;
    c.Style = stil;
    return c;
}

} // namespace

TInputDialog::TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer, int bufferSize, TModule* module,
                           TValidator* validator)
    : TDialog(parent, TResId("TInputDialog"), module), Buffer(buffer), BufferSize(buffer ? std::max(bufferSize, 0) : 0)
{
    TDialogTemplate t;
    t.Id = TResId("TInputDialog");
    t.Cx = 186, t.Cy = 58;
    t.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    t.Caption = Cp1252ToUtf8(title ? title : "");
    t.FontFace = "MS Sans Serif";
    t.FontSize = 8;
    const DWORD kind = WS_CHILD | WS_VISIBLE;
    t.Controls.push_back(Zeile("LTEXT", "Static", Cp1252ToUtf8(prompt ? prompt : ""), ID_PROMPT, 7, 6, 172, 9, kind | SS_LEFT));
    t.Controls.push_back(Zeile("EDITTEXT", "Edit", "", ID_INPUT, 7, 17, 172, 12, kind | WS_BORDER | WS_TABSTOP));
    t.Controls.push_back(Zeile("DEFPUSHBUTTON", "Button", "OK", IDOK, 75, 37, 50, 14, kind | WS_TABSTOP | BS_DEFPUSHBUTTON));
    t.Controls.push_back(Zeile("PUSHBUTTON", "Button", "Abbrechen", IDCANCEL, 129, 37, 50, 14, kind | WS_TABSTOP | BS_PUSHBUTTON));
    SetTemplate(t);
    // The edit takes no more than the buffer holds.
    Edit = new TEdit(this, ID_INPUT, static_cast<UINT>(BufferSize), module);
    Edit->DisableTransfer();
    if (validator) Edit->SetValidator(validator);
}

TInputDialog::~TInputDialog() { TInputDialog::Destroy(IDCANCEL); }

void TInputDialog::SetupWindow()
{
    TDialog::SetupWindow();
    // The window takes the width its title needs in the title bar's bold font, with room for
    // the bar's icon and close button; prompt and edit widen with it, the buttons stay right.
    if (QWidget* w = GetWidget()) {
        QFont fett = QApplication::font();
        fett.setBold(true);
        const int titel = QFontMetrics(fett).horizontalAdvance(w->windowTitle()) + 120;
        const int mehr = titel - w->width();
        if (mehr > 0) {
            if (w->minimumSize() == w->maximumSize()) w->setFixedSize(w->width() + mehr, w->height());
            else w->resize(w->width() + mehr, w->height());
            for (int id : {ID_PROMPT, ID_INPUT})
                if (TWindow* k = ChildWithId(id); k && k->GetWidget())
                    k->GetWidget()->resize(k->GetWidget()->width() + mehr, k->GetWidget()->height());
            for (int id : {IDOK, IDCANCEL})
                if (TWindow* k = ChildWithId(id); k && k->GetWidget()) k->GetWidget()->move(k->GetWidget()->pos() + QPoint(mehr, 0));
        }
    }
    if (BufferSize > 0) {
        const std::string text(Buffer, strnlen(Buffer, static_cast<size_t>(BufferSize)));
        Edit->SetText(text.c_str());
    }
}

void TInputDialog::CmOk()
{
    if (!CanClose()) return;
    // Windows-1252 has one byte a character, so a cut never splits one.
    if (BufferSize > 0) CopyText(Edit->GetCaption(), Buffer, BufferSize);
    Destroy(IDOK);
}
