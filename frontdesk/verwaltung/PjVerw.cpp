/*
 * Runs the launcher's main window and the form inside it, which passes its events on to the
 * window. The table of BeschreibungsFelder drives the edits: from it they are created, marked and
 * filled, and DescriptionToForm and FormToDescription move their text between the form and the
 * record Beschreibung. SetNoProjectState and SetProjectOpenState switch the pages, the start area,
 * the menu and the lock on the description file together, so a change of state goes through them.
 * FormShow has to run before the window exists and FormClose when it closes; between them they
 * keep the window's placement in the registry.
 */
#include "verwaltung/PjVerw.h"

#include "dateien/Beschreibung.h"
#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/Lastfile.h"
#include "verwaltung/Start.h"
#include "verwaltung/Texte.h"

#include "core/ImageLayout.h"
#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/Gadgets.h"
#include "owl/MenuItems.h"
#include "owl/TProgrammBotschaften.h"
#include "owl/PageControl.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Profile.h"
#include "win/Registry.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

constexpr const char* StartSchluessel = "Software\\QVR\\Bauphysik\\START";
constexpr const char* MruSchluessel = "Software\\QVR\\Bauphysik\\MRU";
constexpr int KommentarZeichen = 2047;
constexpr int PfadZeichen = 259;
constexpr int FotoBreite = 320, FotoHoehe = 80; // [pixels]

// Passes the pointer's moves over the bound widgets and the clicks on the start area to the window.
class TMausFilter : public QObject
{
public:
    TMausFilter(TFormPjVerw& f) : Form(f) {}
    // The start is put off with a zero timer until the release has been dealt with, so it does not
    // run inside the event filter; with the filter as its context, the timer lapses if the filter
    // is destroyed.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) Form.GroupBox2MouseMove(o);
        // The start area's group and texts start as its button does (the button tells its click itself).
        if (e->type() == QEvent::MouseButtonRelease && Start.contains(o) && Form.ProjectOpen())
            QTimer::singleShot(0, this, [this] { Form.KALORIUM20001Click(); });
        // False lets the widget go on to handle the event itself.
        return false;
    }
    TFormPjVerw& Form;
    // The widgets whose mouse release starts the program. StartbereichVerbinden fills it without
    // the start button, whose click would otherwise start twice.
    QList<QObject*> Start;
};

void Hintergrund(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe)
{
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
    // A child widget doesn't paint its Window colour unless this is set; the Base colour of an
    // edit is painted by the edit itself.
    if (rolle == QPalette::Window) w->setAutoFillBackground(true);
}

std::string MitEndung(const std::string& pfad, const char* endung)
{
    // A dot counts as the start of an ending only after the last slash: "/p/haus.alt" loses
    // ".alt", while "/a.b/haus" keeps its whole path and just gains the new ending.
    const auto punkt = pfad.find_last_of('.');
    const auto trenner = pfad.find_last_of('/');
    const std::string stamm =
        punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner) ? pfad.substr(0, punkt) : pfad;
    return stamm + "." + endung;
}

// The pointer leads into b itself, so writing through it changes the record. Any block but 1 and 2
// gives the third column.
char* FeldText(TBeschreibung& b, int block, int feld)
{
    return block == 1 ? b.Spalte1[feld] : block == 2 ? b.Spalte2[feld] : b.Spalte3[feld];
}

bool Lesbar(const std::string& cp1252)
{
    // O_NONBLOCK keeps the test from hanging on a named pipe without a writer.
    const int fd = ::open(Cp1252ToUtf8(cp1252).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// fehlt is only set here, not cleared, so one flag can gather several reads; the returned number
// counts only while it is false. A value of another type or size is treated as missing.
DWORD Ganzzahl(HKEY key, const char* name, bool& fehlt)
{
    DWORD wert = 0, typ = 0, groesse = sizeof wert;
    if (RegQueryValueEx(key, name, nullptr, &typ, reinterpret_cast<BYTE*>(&wert), &groesse) != ERROR_SUCCESS ||
        typ != REG_DWORD || groesse != sizeof wert)
        fehlt = true;
    return wert;
}

} // namespace

// Each row gives the control's name, the block from 1, the field in the block from 0, the typing
// limit and whether the field is marked. Limit 0 means that no edit is made. Names beginning with
// cxMask get a mask edit, and the constructor casts the slots (1, 21), (1, 23) and (3, 1) on that
// basis, so rows and casts have to change together.
const std::array<TFeld, 52>& BeschreibungsFelder()
{
    static const std::array<TFeld, 52> felder{{
        {"Edit1", 1, 0, 15, false},     {"DateTimePicker1", 1, 1, 0, false},
        {"EditID601", 1, 2, 49, true},  {"EditID602", 1, 3, 49, true},
        {"Edit27", 1, 4, 10, true},     {"EditID603", 1, 5, 49, true},
        {"Edit10", 1, 6, 29, false},    {"Edit11", 1, 7, 29, false},
        {"EditID604", 1, 8, 49, true},  {"Edit28", 1, 9, 49, true},
        {"Edit29", 1, 10, 10, true},    {"Edit30", 1, 11, 49, true},
        {"Edit5", 1, 12, 20, false},    {"Edit6", 1, 13, 20, false},
        {"EditID605", 1, 14, 49, true}, {"Edit2", 1, 15, 49, true},
        {"EditID606", 1, 16, 49, true}, {"Edit31", 1, 17, 10, true},
        {"Edit32", 1, 18, 49, true},    {"Edit3", 1, 19, 20, true},
        {"Edit4", 1, 20, 20, true},     {"cxMaskEditBaujahrGebaeude", 1, 21, 4, false},
        {"Edit8", 1, 22, 49, true},     {"cxMaskEditBaujahrAenderung", 1, 23, 4, false},
        {"Edit12", 1, 24, 49, true},    {"Edit13", 2, 0, 49, true},
        {"Edit14", 2, 1, 49, true},     {"Edit15", 2, 2, 20, false},
        {"Edit16", 2, 3, 20, false},    {"Edit17", 2, 4, 29, false},
        {"Edit18", 2, 5, 49, false},    {"Edit19", 2, 6, 49, false},
        {"Edit20", 2, 7, 49, true},     {"Edit21", 2, 8, 49, true},
        {"Edit22", 2, 9, 10, true},     {"Edit23", 2, 10, 49, true},
        {"Edit24", 2, 11, 49, true},    {"Edit25", 2, 12, 20, false},
        {"Edit26", 2, 13, 20, false},   {"Edit38", 2, 14, 49, false},
        {"Edit33", 2, 15, 20, false},   {"Edit34", 2, 16, 20, false},
        {"Edit35", 2, 17, 49, false},   {"Edit36", 2, 18, 49, false},
        {"Edit37", 2, 19, 49, false},   {"Edit39", 2, 20, 49, false},
        {"Edit40", 2, 21, 20, false},   {"Edit41", 2, 22, 20, false},
        {"Edit42", 2, 23, 29, false},   {"Edit43", 2, 24, 49, false},
        {"Edit44", 3, 0, 29, false},    {"cxMaskEditBaujahrAnlagentechnik", 3, 1, 4, false},
    }};
    return felder;
}

TPjVerwFormular::TPjVerwFormular(TModule* module) : TDialog(nullptr, IDD_PJVERW, module) {}

DEFINE_RESPONSE_TABLE1(TPjVerwFormular, TDialog)
EV_CHILD_NOTIFY(IDC_LISTBOX1, LBN_SELCHANGE, ListBox1Click), EV_BN_CLICKED(IDC_NEUES_PROJEKT, NeuesProjektClick),
    EV_BN_CLICKED(IDC_ANDERE_PROJEKTE, AndereProjekteClick), EV_BN_CLICKED(IDC_START_KNOPF, StartClick),
    EV_BN_CLICKED(IDC_BAUHERR_OEFFNEN, BauherrOeffnen), EV_BN_CLICKED(IDC_BEARBEITER_OEFFNEN, BearbeiterAdresseOeffnen),
    EV_BN_CLICKED(IDC_ARCHITEKT_OEFFNEN, ArchitektOeffnen), EV_BN_CLICKED(IDC_BAUHERR_SPEICHERN, BauherrSpeichern),
    EV_BN_CLICKED(IDC_BEARBEITER_SPEICHERN, BearbeiterAdresseSpeichern),
    EV_BN_CLICKED(IDC_ARCHITEKT_SPEICHERN, ArchitektSpeichern), EV_BN_CLICKED(IDC_BEARBEITER1_OEFFNEN, Vorgabe1Oeffnen),
    EV_BN_CLICKED(IDC_BEARBEITER2_OEFFNEN, Vorgabe2Oeffnen), EV_BN_CLICKED(IDC_BEARBEITER1_SPEICHERN, Vorgabe1Speichern),
    EV_BN_CLICKED(IDC_BEARBEITER2_SPEICHERN, Vorgabe2Speichern), END_RESPONSE_TABLE;

void TPjVerwFormular::ListBox1Click()
{
    if (Form) Form->ListBox1Click();
}
void TPjVerwFormular::NeuesProjektClick()
{
    if (Form) Form->NewProject();
}
void TPjVerwFormular::StartClick()
{
    if (Form) Form->KALORIUM20001Click();
}
void TPjVerwFormular::AndereProjekteClick()
{
    if (Form) Form->ChooseAndOpenProject();
}

// The five commands that need an open project share CeProjekt, so they are greyed out together
// when ProjectOpen_ is false.
DEFINE_RESPONSE_TABLE1(TFormPjVerw, TDecoratedFrame)
EV_COMMAND(CM_BEENDEN, Schlieen1Click), EV_COMMAND(CM_NEU, NewProject), EV_COMMAND(CM_OEFFNEN, ChooseAndOpenProject),
    EV_COMMAND(CM_SCHLIESSEN, Schlieen2Click), EV_COMMAND(CM_SPEICHERN, CmSpeichern),
    EV_COMMAND(CM_SPEICHERN_UNTER, Speichernunter1Click), EV_COMMAND(CM_LOESCHEN, Lschen1Click),
    EV_COMMAND(CM_KALORIUM2000, KALORIUM20001Click), EV_COMMAND_ENABLE(CM_SCHLIESSEN, CeProjekt),
    EV_COMMAND_ENABLE(CM_SPEICHERN, CeProjekt), EV_COMMAND_ENABLE(CM_SPEICHERN_UNTER, CeProjekt),
    EV_COMMAND_ENABLE(CM_LOESCHEN, CeProjekt), EV_COMMAND_ENABLE(CM_KALORIUM2000, CeProjekt), EV_COMMAND(CM_FORMULAR_PDF, QVRGebudeaufnahmepdf1Click),
    EV_COMMAND(CM_FORMULAR_XLS, QVRGebudeaufnahmexls1Click), EV_COMMAND(CM_INHALT, Inhalt1Click),
    EV_COMMAND(CM_AKTUALISIERUNG, UpgradeAssistent1Click), EV_COMMAND(CM_HOMEPAGE, CmHomepage),
    EV_COMMAND_ENABLE(CM_HOMEPAGE, CeHomepage), EV_COMMAND(CM_MAIL, CmMail),
    EV_COMMAND_ENABLE(CM_MAIL, CeMail), EV_COMMAND(CM_ADRESSVERWALTUNG, Adressverwaltung1Click),
    EV_COMMAND(CM_SPEICHERORT_PROJEKTE, SpeicherortfrProjektdateien1Click),
    EV_COMMAND(CM_SPEICHERORT_DATENBANKEN, SpeicherortfrDatenbanken1Click), EV_COMMAND(CM_INFO, Info1Click),
    EV_COMMAND(CM_SERVICE, Service1Click), END_RESPONSE_TABLE;

TFormPjVerw::TFormPjVerw(TOrdner& ordner, TModule* module)
    : TDecoratedFrame(nullptr, "KALORIUM EnEV X 5 Projektverwaltung", new TPjVerwFormular(module), false, module),
      Einstellungen(ordner)
{
    Schreiber = [](const TBeschreibung& b, const char* pfad) { return WriteBeschreibung(b, pfad); };
    Formular = static_cast<TPjVerwFormular*>(GetClientWindow());
    Formular->Form = this;
    TPjVerwFormular* f = Formular;
    Panel = new TGroupBox(f, IDC_PANEL);
    ListBox1 = new TListBox(f, IDC_LISTBOX1);
    NeuesProjekt = new TButton(f, IDC_NEUES_PROJEKT);
    AndereProjekte = new TButton(f, IDC_ANDERE_PROJEKTE);
    Nachweise = new TGroupBox(f, IDC_NACHWEISE);
    GroupBox2 = new TGroupBox(f, IDC_GROUPBOX2);
    for (int i = 0; i < 3; ++i) StartTexte[i] = new TStatic(f, IDC_START_TEXT1 + i);
    for (int i = 0; i < 6; ++i) NachweisTexte[i] = new TStatic(f, IDC_NACHWEIS_TEXT1 + i);
    StartKnopf = new TGlyphButton(f, IDC_START_KNOPF);
    PageControl1 = new TPageControl(f, IDC_SEITEN);
    for (int i = 0; i < 6; ++i) Seiten[i] = new TTabSheet(f, IDC_SEITE_PROJEKT + i);
    MarkiertHinweis = new TStatic(f, IDC_MARKIERT_HINWEIS);
    PageControlBearbeiter = new TPageControl(f, IDC_BEARBEITER_SEITEN);
    SeiteAdressdaten = new TTabSheet(f, IDC_SEITE_ADRESSDATEN);
    SeiteUnterschrift = new TTabSheet(f, IDC_SEITE_UNTERSCHRIFT);
    DateTimePicker1 = new TDatePicker(f, IDC_DATUM);
    for (const TFeld& feld : BeschreibungsFelder()) {
        // The date has limit 0 and its own picker made above, so no edit is made for its slot.
        if (feld.Zeichen == 0) continue;
        // The control's number follows from the table: block 2, field 3 is IDC_BLOCK2_ERSTER + 3
        // and lands in Felder[1][3]. The dialog resource has to number its edits the same way.
        const int id = (feld.Block == 1   ? IDC_BLOCK1_ERSTER
                        : feld.Block == 2 ? IDC_BLOCK2_ERSTER
                                          : IDC_BLOCK3_ERSTER) +
                       feld.Feld;
        TEdit* e = nullptr;
        if (std::strncmp(feld.Name, "cxMask", 6) == 0) {
            auto* m = new TMaskEdit(f, id, feld.Zeichen + 1);
            m->SetErrorText(Text(IDS_EINGABE_UNGUELTIG).c_str());
            e = m;
        } else {
            // The edit shows the record's whole text, which envelo and older files may have
            // written longer than the field's typing limit; only typing stops at that limit.
            e = new TEdit(f, id, sizeof(TBeschreibung::Spalte1[0]));
            e->LimitText(feld.Zeichen);
        }
        Felder[feld.Block - 1][feld.Feld] = e;
    }
    cxMaskEditBaujahrGebaeude = static_cast<TMaskEdit*>(Felder[0][21]);
    cxMaskEditBaujahrAenderung = static_cast<TMaskEdit*>(Felder[0][23]);
    cxMaskEditBaujahrAnlagentechnik = static_cast<TMaskEdit*>(Felder[2][1]);
    cxMaskEditBaujahrGebaeude->SetEditMask("0000;1;_");
    cxMaskEditBaujahrAnlagentechnik->SetEditMask("0000;1;_");
    // Read as a match of the whole text, this takes four digits or nothing: "1987" and an empty
    // field pass, "198" does not.
    cxMaskEditBaujahrAenderung->SetPattern("(\\d{4})?");
    // The comment's own handler (set-up) cuts a longer text to its field, as a paste
    // beyond it is kept in part; the edit itself sets no limit that would refuse it whole.
    MemoKommentar = new TEdit(f, IDC_MEMO_KOMMENTAR, 0);
    cxButtonEditUnterschrift = new TButtonEdit(f, IDC_UNTERSCHRIFT, PfadZeichen + 1);
    cxButtonEditUnterschrift->OnButtonClick = [this](TButtonEdit&, int) {
        cxButtonEditUnterschriftPropertiesButtonClick();
    };
    ImageFoto = new TPictureView(f, IDC_FOTO);
    // No member keeps these buttons: they belong to the form as their parent, their clicks arrive
    // through its response table, and SetupWindow finds four of them again by number to give them
    // tool tips.
    for (UINT id : {IDC_BAUHERR_OEFFNEN, IDC_BAUHERR_SPEICHERN, IDC_BEARBEITER_OEFFNEN, IDC_BEARBEITER_SPEICHERN,
                    IDC_ARCHITEKT_OEFFNEN, IDC_ARCHITEKT_SPEICHERN, IDC_BEARBEITER1_OEFFNEN, IDC_BEARBEITER1_SPEICHERN,
                    IDC_BEARBEITER2_OEFFNEN, IDC_BEARBEITER2_SPEICHERN})
        new TButton(f, id);

    AssignMenu(IDM_PJVERW);
    auto* leiste = new TControlBar(this, TControlBar::Horizontal, new TGadgetWindowFont(10));
    leiste->SetHintMode(TGadgetWindow::EnterHints);
    for (UINT id : {CM_NEU, CM_OEFFNEN, CM_SPEICHERN, 0u, CM_INHALT}) {
        if (id) leiste->Insert(*new TButtonGadget(id, id, TButtonGadget::Command, false));
        else leiste->Insert(*new TSeparatorGadget(6));
    }
    Insert(*leiste, TDecoratedFrame::Top);
    // The start: an empty description.
    Beschreibung = TBeschreibung();
    TMaskEdit::SetDefaultErrorText(Text(IDS_EINGABE_UNGUELTIG).c_str());
}

TFormPjVerw::~TFormPjVerw() { DescriptionLockFreigeben(); }

void TFormPjVerw::CeProjekt(TCommandEnabler& ce) { ce.Enable(ProjectOpen_); }

void TFormPjVerw::SetupWindow()
{
    // First, because the base class creates the widgets that the lines below work on.
    TDecoratedFrame::SetupWindow();
    SetIcon(GetModule(), IDI_FRONTDESK);
    static const struct
    {
        UINT Id;
        const char* Taste;
    } tasten[] = {{CM_NEU, "Ctrl+N"},       {CM_OEFFNEN, "Ctrl+O"}, {CM_SCHLIESSEN, "Ctrl+F4"},
                  {CM_SPEICHERN, "Ctrl+S"}, {CM_BEENDEN, "Alt+F4"}, {CM_INHALT, "F1"}};
    // The shortcuts belong to the menu's own actions, so a disabled command, such as saving
    // without a project, doesn't answer its key either.
    for (const auto& t : tasten)
        if (QAction* a = FindMenuItem(t.Id)) a->setShortcut(QKeySequence(QString::fromLatin1(t.Taste)));

    // The marked fields, and the text that explains them, on the info-tip colour.
    const QColor tipp = QGuiApplication::palette().color(QPalette::ToolTipBase);
    for (const TFeld& feld : BeschreibungsFelder())
        if (feld.Markiert)
            if (TEdit* e = FeldEdit(feld.Block, feld.Feld)) Hintergrund(e->GetWidget(), QPalette::Base, tipp);
    Hintergrund(MarkiertHinweis->GetWidget(), QPalette::Window, tipp);
    if (TEdit* e44 = FeldEdit(3, 0); e44 && e44->GetWidget())
        e44->GetWidget()->setToolTip(QString::fromStdString(
            Cp1252ToUtf8("Wenn Sie noch keine Aussteller-Nummer haben, lassen Sie das Feld leer")));
    if (QWidget* k = StartKnopf->GetWidget()) k->setToolTip(QStringLiteral("Nachweisprogramm KALORIUM starten"));
    StartKnopf->SetGlyph(IDB_START, GetModule());
    if (QWidget* w = StartTexte[2]->GetWidget()) {
        QFont f = w->font();
        f.setBold(true);
        // pointSize is -1 for a font given in pixels; then the pixel size is doubled instead.
        if (f.pointSize() > 0) f.setPointSize(f.pointSize() * 2);
        else f.setPixelSize(f.pixelSize() * 2);
        w->setFont(f);
    }
    if (QWidget* foto = ImageFoto->GetWidget()) foto->resize(FotoBreite, FotoHoehe);
    // The comment takes at most its field's characters.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(MemoKommentar->GetWidget())) {
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
            const QString t = memo->toPlainText();
            if (t.size() <= KommentarZeichen) return;
            // setPlainText would emit textChanged again from inside its own handler; the blocker
            // stops that. The new text puts the cursor at the start, so it is moved to the end.
            const QSignalBlocker b(memo);
            memo->setPlainText(t.left(KommentarZeichen));
            memo->moveCursor(QTextCursor::End);
        });
    }
    StartbereichVerbinden();
    NachweistexteAnordnen();
    // The empty pair of quotes after \xF6 ends the escape, since the two f that follow are
    // hexadecimal digits.
    const std::pair<UINT, const char*> hinweise[] = {
        {IDC_BEARBEITER1_SPEICHERN, "Bearbeiter 1 direkt speichern"},
        {IDC_BEARBEITER1_OEFFNEN, "Bearbeiter 1 direkt \xF6""ffnen"},
        {IDC_BEARBEITER2_SPEICHERN, "Bearbeiter 2 direkt speichern"},
        {IDC_BEARBEITER2_OEFFNEN, "Bearbeiter 2 direkt \xF6""ffnen"}};
    for (const auto& [id, hinweis] : hinweise)
        if (TWindow* k = Formular->ChildWithId(static_cast<int>(id))) k->SetToolTipText(hinweis);
    // The calculation program's messages, and the recent projects in the menu "Projekt" and the list.
    Botschaften = std::make_unique<TProgrammBotschaften>(
        LauncherName, [this](const TProgrammBotschaft& b) -> LRESULT { return Dispatch(b); });
    // It inserts its entries into the menu as it is constructed, so the menu has to be in place by
    // now.
    LastFiles_ = std::make_unique<TBeschreibungLastFilename>(*this, TMenuItems(*this, 0), MruSchluessel);
    DescriptionToForm();
    SetNoProjectState();
    FillRecentList();
    // Filled again after a successful opening, as that may have changed the recent files.
    if (!Einstellungen.StartFileName.empty() && OpenProject(Einstellungen.StartFileName)) FillRecentList();
}

void TFormPjVerw::NachweistexteAnordnen()
{
    // The texts may wrap into more lines than their places hold: each takes the height its
    // lines need, and the next starts below it, a little apart.
    int unten = -1;
    for (TStatic* t : NachweisTexte) {
        auto* text = qobject_cast<QLabel*>(t->GetWidget());
        if (!text) continue;
        QRect r = text->geometry();
        const int abstand = std::max(2, text->fontMetrics().height() / 3);
        // The first text keeps its place, as unten is still -1. QRect's bottom is the last row
        // inside: top 10 and height 30 give 39, and with a gap of 5 the next text starts at 45.
        if (unten >= 0) r.moveTop(unten + 1 + abstand);
        // heightForWidth gives -1 for a label that doesn't wrap; the height of one line then
        // stands in.
        r.setHeight(std::max(text->heightForWidth(r.width()), text->fontMetrics().height()));
        text->setGeometry(r);
        unten = r.bottom();
    }
}

void TFormPjVerw::StartbereichVerbinden()
{
    Maus = std::make_unique<TMausFilter>(*this);
    // The widgets around the start area are bound as well: the pointer's move onto one of them is
    // what takes the highlight off again.
    QWidget* gebunden[] = {Seiten[5]->GetPage(),       Formular->GetClientWidget(), Panel->GetWidget(),
                           ListBox1->GetWidget(),      Nachweise->GetWidget(),      GroupBox2->GetWidget(),
                           StartTexte[0]->GetWidget(), StartTexte[1]->GetWidget(),  StartTexte[2]->GetWidget(),
                           StartKnopf->GetWidget()};
    for (QWidget* w : gebunden)
        if (w) {
            // Without tracking, Qt sends moves only while a mouse button is down.
            w->setMouseTracking(true);
            w->installEventFilter(Maus.get());
        }
    for (TWindow* w : std::initializer_list<TWindow*>{GroupBox2, StartTexte[0], StartTexte[1], StartTexte[2]})
        if (w->GetWidget()) static_cast<TMausFilter*>(Maus.get())->Start.append(w->GetWidget());
}

TEdit* TFormPjVerw::FeldEdit(int block, int feld) const
{
    // The block counts from 1 and the field from 0; anything outside 3 blocks of 25 fields gives
    // null, which callers have to test for.
    if (block < 1 || block > 3 || feld < 0 || feld >= 25) return nullptr;
    return Felder[block - 1][feld];
}

void TFormPjVerw::FormToDescription()
{
    TBeschreibung& b = Beschreibung;
    for (const TFeld& feld : BeschreibungsFelder())
        if (TEdit* e = FeldEdit(feld.Block, feld.Feld)) {
            const std::string text = e->GetCaption();
            // A text still equal to what DescriptionToForm showed is not written back, so a field
            // that its edit shows in altered form keeps its bytes in the record.
            if (text == Gezeigt[feld.Block - 1][feld.Feld]) continue;
            // FeldText returns a bare pointer, so the field's 50 bytes have to be named here; the
            // arrays below bring their size with them.
            image::SetField(FeldText(b, feld.Block, feld.Feld), 50, text.c_str());
        }
    uint16_t jahr = 2000, monat = 1, tag = 1;
    DateTimePicker1->GetDate(jahr, monat, tag);
    // The date goes into the record twice, as three numbers and as the text in Spalte1[1].
    // DescriptionToForm reads the numbers, but takes an empty text as the sign of a new
    // description.
    b.Jahr = static_cast<int16_t>(jahr);
    b.Einstellung1 = static_cast<int16_t>(monat);
    b.Einstellung2 = static_cast<int16_t>(tag);
    image::SetField(b.Spalte1[1], DateTimePicker1->GetDateText().c_str());
    image::SetField(b.Freitext, MemoKommentar->GetCaption().c_str());
    image::SetField(b.Text260, cxButtonEditUnterschrift->GetCaption().c_str());
}

void TFormPjVerw::DescriptionToForm()
{
    TBeschreibung& b = Beschreibung;
    const bool neu = b.Spalte1[1][0] == '\0';
    if (neu) {
        const QDate heute = QDate::currentDate();
        DateTimePicker1->SetDate(static_cast<uint16_t>(heute.year()), static_cast<uint16_t>(heute.month()),
                                 static_cast<uint16_t>(heute.day()));
        b.Jahr = static_cast<int16_t>(heute.year());
        b.Einstellung1 = static_cast<int16_t>(heute.month());
        b.Einstellung2 = static_cast<int16_t>(heute.day());
    } else {
        DateTimePicker1->SetDate(static_cast<uint16_t>(b.Jahr), static_cast<uint16_t>(b.Einstellung1),
                                 static_cast<uint16_t>(b.Einstellung2));
    }
    for (const TFeld& feld : BeschreibungsFelder())
        if (TEdit* e = FeldEdit(feld.Block, feld.Feld)) {
            e->SetCaption(FeldText(b, feld.Block, feld.Feld));
            // What the edit gives back is kept, not what the record holds: if a mask changes the
            // text on display, that difference doesn't count as an edit in FormToDescription.
            Gezeigt[feld.Block - 1][feld.Feld] = e->GetCaption();
        }
    // This has to follow the loop above, which would overwrite the year with the record's empty
    // text. Set after it, the year differs from Gezeigt, and FormToDescription takes it into the
    // record.
    if (neu) {
        const std::string jahr = std::to_string(b.Jahr);
        for (TMaskEdit* m : {cxMaskEditBaujahrGebaeude, cxMaskEditBaujahrAenderung, cxMaskEditBaujahrAnlagentechnik})
            m->SetCaption(jahr.c_str());
    }
    MemoKommentar->SetCaption(b.Freitext);
    cxButtonEditUnterschrift->SetCaption(b.Text260);
    if (b.Text260[0] && Lesbar(b.Text260)) ImageFoto->LoadFromFile(b.Text260);
}

void TFormPjVerw::DescriptionLockFreigeben()
{
    // Above 0 is a held descriptor, 0 is none and -1 a failed attempt. The reset to 0 lets the
    // method be called again, as when the destructor follows SetNoProjectState; closing the
    // descriptor drops its lock too.
    if (DescriptionLock_ > 0) ::close(DescriptionLock_);
    DescriptionLock_ = 0;
}

void TFormPjVerw::DescriptionHalten()
{
    if (DescriptionLock_ > 0) return;
    // Held for reading; other launchers are asked not to take it while the project is open.
    const int fd = ::open(Cp1252ToUtf8(DescriptionPath_).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A shared lock lets several launchers hold the file and shuts out an exclusive one. If
    // opening or locking fails, -1 is kept and the project still opens, just without the lock.
    if (fd >= 0 && FlockKurzWarten(fd, LOCK_SH) != 0) {
        ::close(fd);
        DescriptionLock_ = -1;
    } else {
        DescriptionLock_ = fd;
    }
}

void TFormPjVerw::SetNoProjectState()
{
    ProjectOpen_ = false;
    DescriptionLockFreigeben();
    for (int i = 0; i < 5; ++i) Seiten[i]->SetTabVisible(false);
    Seiten[5]->SetTabVisible(true);
    PageControl1->SetActivePage(Seiten[5]);
    for (TWindow* w :
         std::initializer_list<TWindow*>{GroupBox2, StartTexte[0], StartTexte[1], StartTexte[2], StartKnopf})
        w->EnableWindow(false);
    // With the area disabled and no sender, this resets the highlight that the pointer may have
    // left.
    GroupBox2MouseMove(nullptr);
    UpdateMenuEnabling();
}

void TFormPjVerw::SetProjectOpenState()
{
    ProjectOpen_ = true;
    // Locks the file at DescriptionPath_, so the path has to be set before this method is called.
    DescriptionHalten();
    for (int i = 0; i < 5; ++i) Seiten[i]->SetTabVisible(true);
    // Only the start page, or no page at all, gives way to the first project page; a project page
    // already in front stays.
    if (PageControl1->GetActivePage() == Seiten[5] || !PageControl1->GetActivePage())
        PageControl1->SetActivePage(Seiten[0]);
    PageControlBearbeiter->SetActivePage(SeiteAdressdaten);
    for (TWindow* w :
         std::initializer_list<TWindow*>{GroupBox2, StartTexte[0], StartTexte[1], StartTexte[2], StartKnopf})
        w->EnableWindow(true);
    UpdateMenuEnabling();
}

// Returns the show command and puts the saved place into Attr, which is read when the window is
// created. Without the key, or with an unusable placement, Attr is left as it was.
int TFormPjVerw::FormShow()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, StartSchluessel, 0, KEY_READ, &key) != ERROR_SUCCESS) return SW_SHOWMAXIMIZED;
    bool fehlt = false;
    const DWORD zustand = Ganzzahl(key, "WindowState", fehlt);
    const int links = static_cast<int>(Ganzzahl(key, "Left", fehlt));
    const int oben = static_cast<int>(Ganzzahl(key, "Top", fehlt));
    const int breite = static_cast<int>(Ganzzahl(key, "Width", fehlt));
    const int hoehe = static_cast<int>(Ganzzahl(key, "Height", fehlt));
    RegCloseKey(key);
    // A placement with a value missing, or on no screen there is now, opens maximised.
    bool sichtbar = false;
    // A window saved at Left 2500 on a second screen that is gone meets no area of a single screen
    // 1920 pixels wide and counts as not visible; an overlap of one pixel is enough to count.
    const QRect platz(links, oben, breite, hoehe);
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(platz)) sichtbar = true;
    if (fehlt || breite <= 0 || hoehe <= 0 || !sichtbar) return SW_SHOWMAXIMIZED;
    Attr.X = links;
    Attr.Y = oben;
    Attr.W = breite;
    Attr.H = hoehe;
    return zustand == 2 ? SW_SHOWMAXIMIZED : zustand == 1 ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
}

bool TFormPjVerw::FormClose()
{
    if (ProjectOpen_) {
        // As closing the project does: the calculation program asked, the description written and released.
        if (!CloseProject()) return false;
        SetNoProjectState();
    }
    WinHelp(Cp1252ToUtf8(Einstellungen.HelpFile), HELP_QUIT, 0);
    QWidget* w = GetWidget();
    if (!w) return true;
    const DWORD zustand = w->isMaximized() ? 2 : w->isMinimized() ? 1 : 0;
    // For a maximised or minimised window the size it would return to is saved, so that its normal
    // state after the next start isn't the size of the screen.
    const QRect r = zustand ? w->normalGeometry() : w->frameGeometry();
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, StartSchluessel, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                       &key, nullptr) == ERROR_SUCCESS) {
        // Left and Top can be negative, left of or above the main screen: -8 is stored as
        // 4294967288, and FormShow's cast to int gives -8 again.
        const std::pair<const char*, DWORD> werte[] = {{"WindowState", zustand},
                                                       {"Left", static_cast<DWORD>(r.x())},
                                                       {"Top", static_cast<DWORD>(r.y())},
                                                       {"Width", static_cast<DWORD>(r.width())},
                                                       {"Height", static_cast<DWORD>(r.height())}};
        for (const auto& [name, wert] : werte)
            RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wert), sizeof wert);
        RegCloseKey(key);
    }
    return true;
}

bool TFormPjVerw::CanClose()
{
    if (!TDecoratedFrame::CanClose()) return false;
    // A second query after a successful one returns at once, so the placement isn't written and
    // the help isn't closed twice. A refusal leaves the flag false, and the next attempt asks
    // again.
    if (Geschlossen) return true;
    Geschlossen = FormClose();
    return Geschlossen;
}

void TFormPjVerw::GroupBox2MouseMove(QObject* sender)
{
    QWidget* start = GroupBox2->GetWidget();
    if (!start) return;
    const QPalette& system = QGuiApplication::palette();
    const bool ueber =
        sender && (sender == start || sender == StartTexte[0]->GetWidget() || sender == StartTexte[1]->GetWidget() ||
                   sender == StartTexte[2]->GetWidget() || sender == StartKnopf->GetWidget());
    // Lit only with a project open, since the area is disabled otherwise; a null sender or a
    // widget outside the area gives the plain button colour.
    const bool hell = ueber && GroupBox2->IsWindowEnabled();
    Hintergrund(start, QPalette::Window, system.color(hell ? QPalette::Light : QPalette::Button));
}

void TFormPjVerw::cxButtonEditUnterschriftPropertiesButtonClick()
{
    TOpenSaveDialog::TData daten(
        OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        "Bilddateien (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|Alle Dateien (*.*)|*.*");
    if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
    const std::string pfad = daten.FileName;
    // The path only goes into the edit here; FormToDescription carries it into the record's
    // Text260.
    cxButtonEditUnterschrift->SetCaption(pfad.c_str());
    if (Lesbar(pfad)) ImageFoto->LoadFromFile(pfad.c_str());
}

void TFormPjVerw::FormularOeffnen(const char* datei, UINT textBeiFehler)
{
    // Folder and file name are both Windows-1252 and are joined before the one conversion to
    // UTF-8, so callers have to pass the name in that code page.
    if (!DokumentOeffnen(Cp1252ToUtf8(Einstellungen.FormsFolder + datei)))
        Meldung(GetHandle(), textBeiFehler, IDS_FORMULARE, MB_OK | MB_ICONWARNING);
}

void TFormPjVerw::QVRGebudeaufnahmepdf1Click() { FormularOeffnen("Geb\xE4udeaufnahme.pdf", IDS_FORMULAR_PDF_FEHLT); }

void TFormPjVerw::QVRGebudeaufnahmexls1Click() { FormularOeffnen("Geb\xE4udeaufnahme.xls", IDS_FORMULAR_XLS_FEHLT); }

void TFormPjVerw::Inhalt1Click()
{
    if (WinHelp(Cp1252ToUtf8(Einstellungen.HelpFile), HELP_FINDER, 0) != THilfeErgebnis::Erledigt)
        MessageBox(GetHandle(), TextMit(IDS_HILFE_FEHLT, {Einstellungen.HelpFile}).c_str(), Text(IDS_HILFE).c_str(),
                   MB_OK | MB_ICONINFORMATION);
}

void TFormPjVerw::UpgradeAssistent1Click()
{
    Meldung(GetHandle(), IDS_AKTUALISIERUNG_PAKETE, IDS_AKTUALISIERUNGS_ASSISTENT, MB_OK | MB_ICONINFORMATION);
}

std::string TFormPjVerw::Herstellerangabe(const char* schluessel) const
{
    // Read anew at each call and empty when the key is missing; at most 259 bytes fit beside the
    // closing null.
    char puffer[260] = {};
    const std::string ini = Cp1252ToUtf8(Einstellungen.ProgramFolder + "frontdesk.ini");
    GetPrivateProfileString("Hersteller", schluessel, "", puffer, sizeof puffer, ini.c_str());
    return puffer;
}

void TFormPjVerw::CmHomepage() { AdresseOeffnen(Cp1252ToUtf8(Herstellerangabe("Homepage"))); }

void TFormPjVerw::CmMail()
{
    const std::string mail = Herstellerangabe("Mail");
    // CeMail greys out the command without an address; the test here also keeps a bare "mailto:"
    // from being opened.
    if (!mail.empty()) AdresseOeffnen("mailto:" + Cp1252ToUtf8(mail));
}

void TFormPjVerw::CeHomepage(TCommandEnabler& ce) { ce.Enable(!Herstellerangabe("Homepage").empty()); }

void TFormPjVerw::CeMail(TCommandEnabler& ce) { ce.Enable(!Herstellerangabe("Mail").empty()); }

