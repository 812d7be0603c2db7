/*
 * Builds and runs the main window in which an energy certificate for a residential building is
 * filled in. The constructor assembles the controls, creates the window and then lets FormCreate
 * set folders, services, presets and the snapshot of the empty form, in that order. Notifications
 * of the controls pass from the surface window to Steuerung, which picks a handler by the
 * control's name, while menu and tool bar commands go through EvCommand to MenueSymbolleiste. The
 * services object returned by VexaCommons holds shared state, such as the active table and its
 * selected cell, and has raw pointers into this form that the destructor takes back.
 */
#include "wohnen/TForm1WG.h"

#include "wohnen/WohnenIds.h"

#include "nichtwohnen/TForm1NWG.h"

#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "dienste/TFileDrop.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Kennwortablage.h"
#include "einstellungen/Ordner.h"
#include "einstellungen/TOptions1.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/Cursors.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/Gadgets.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace certprint {

namespace {

// The umlauts are single bytes of code page 1252. A hex escape swallows every hex digit that
// follows it, so it ends correctly here because "r" and "u" are none; before a letter from a to f
// the literal would have to be split.
const char* const TitelWohngebaeude = "vexa - Energieausweis f\xFCr Wohngeb\xE4ude";
// Compared as a whole with the text of column 2 in MitHeizungKombiniertAnwenden and in the edit
// check of GridsVerbinden. If the wording in the cells differs by one character, the row counts as
// not combined.
const char* const KombiniertText = "Mit Heizung kombiniert";

// The commands of the menu and the tool bar, all handled by MenueSymbolleiste.
const UINT Befehle[] = {CM_MENUEDATEINEU,        CM_MENUEARCHIVOEFFNEN,   CM_MENUEARCHIVSPEICHERN,
                        CM_MENUESPEICHERNUNTER,  CM_MENUEBEENDEN,         CM_MENUPDF,
                        CM_MENUPDFAUSHANG,       CM_MENUSENDLUMOFILES,    CM_MENUEEXPLORER, CM_MENUENICHTVERSANDT,
                        CM_EINSTELLUNGEN1,       CM_VERSIONPRUEFEN,       CM_MENUTABZEILELOESCHEN,
                        CM_MENUTABSPALTELOESCHEN, CM_MENUTABALLLOESCHEN,  CM_MENUEHILFE,
                        CM_MENUEONLINEHELP,      CM_MENUEINFO,            CM_TOOLOEFFNEN,
                        CM_TOOLSPEICHERN,        CM_TOOLPDF,              CM_TOOLPDFAUSHANG,
                        CM_TOOLSENDLUMOFILES,    CM_TOOLHILFE};
// These ids stand in Befehle as well, so EvCommandEnable has to test this list first; otherwise
// they would be enabled without an active table.
const UINT Tabellenbefehle[] = {CM_MENUTABZEILELOESCHEN, CM_MENUTABSPALTELOESCHEN, CM_MENUTABALLLOESCHEN};

// Decides for EvCommand and EvCommandEnable whether the form handles an id itself. A new command
// needs its entry in Befehle as well as its case in MenueSymbolleiste; without the entry it goes
// to the base class and the case is not reached.
bool Befehl(UINT id) { return std::find(std::begin(Befehle), std::end(Befehle), id) != std::end(Befehle); }

// A null pointer counts as not ticked, and so does any state other than BF_CHECKED.
bool Gecheckt(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// Double clicks on a picture reach the form.
class TDoppelklick : public QObject
{
public:
    // The parent owns the filter: Qt deletes it together with the widget it watches, so nobody has
    // to keep the pointer.
    TDoppelklick(QObject* parent, std::function<void()> aktion) : QObject(parent), Aktion(std::move(aktion)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning true consumes the double click, so the picture's widget does not see it; the
        // other events go on as usual.
        if (e->type() == QEvent::MouseButtonDblClick) {
            Aktion();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> Aktion;
};

std::string Ordnerpfad(std::string ordner)
{
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

} // namespace

// --- the surface

void TForm1WGFlaeche::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    // A set control handle marks a notification from a control. The form's own rule runs first,
    // then the dialog's normal dispatch, which also receives commands without a control.
    if (control) Form.Steuerung(id, notifyCode);
    TDialog::EvCommand(id, control, notifyCode);
}

void TForm1WGFlaeche::SetupWindow()
{
    // The base class goes first, because the loop needs the pictures' widgets; a picture that has
    // none yet is skipped and gets no filter.
    TDialog::SetupWindow();
    for (auto [bild, panel] : {std::pair{Form.ImageGebaeudeFoto, Form.PanelGebaeudefoto},
                               std::pair{Form.ImageAusstellerLogo, Form.PanelAusstellerLogo},
                               std::pair{Form.ImageUnterschrift, Form.PanelUnterschrift}}) {
        if (!bild->GetWidget()) continue;
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy of
        // the pointer.
        TPictureView* b = bild;
        bild->GetWidget()->installEventFilter(new TDoppelklick(bild->GetWidget(), [this, b] { Form.GraphikLaden(b); }));
        // The picture stands over its panel.
        bild->GetWidget()->raise();
        (void)panel;
    }
}

bool TForm1WGFlaeche::HandleQtEvent(QObject* target, QEvent* event) { return TDialog::HandleQtEvent(target, event); }

// --- the form

namespace {

// A free text takes as typed what its box on the printed form holds at 6 pt, a little less
// than ordinary words fill, also where the form prints it with another: the building type
// 90 characters (each of its places holds about 110), street 100 and town 60 (the seal
// pages' address in one line holds about 190, the head's two lines of the street about
// 165), the building part and the issuer's name and street 127 (about 140), the issuer's
// company 100 and town 70 (together in one line on the seal's pages, about 180); the
// demand's carrier 60 and the consumption's 55 (about 67 and 61; every entry of the list is
// shorter), the variants' measures 140 and 110 (about 160 and 127), a recommendation's part
// 110 (about 125) and its description the 255 characters of the calculation program's
// record, which its row holds.
void WGEingabegrenzen(TForm1WG& f)
{
    for (auto [e, laenge] : {std::pair{f.Objekt_Typ, 90}, std::pair{f.Objekt_Strasse, 100}, std::pair{f.Objekt_Ort, 60},
                             std::pair{f.Objekt_Gebaeudeteil, 127}, std::pair{f.Aussteller_Vorname_Name, 127},
                             std::pair{f.Aussteller_Firma, 100}, std::pair{f.Aussteller_Strasse_Nr, 127},
                             std::pair{f.Aussteller_PLZ_Ort, 70}})
        e->LimitText(laenge);
    f.GridEnergieBedarf->SetColMaxLength(0, 60);
    f.GridEnergieVerbrauch->SetColMaxLength(0, 55);
    f.GridModVergleich->SetColMaxLength(2, 140);
    f.GridModVergleich->SetColMaxLength(4, 110);
    f.GridModTipps->SetColMaxLength(1, 110);
    f.GridModTipps->SetColMaxLength(2, 255);
}

} // namespace

// The table has no entries of its own; commands come in through EvCommand and EvCommandEnable
// instead.
DEFINE_RESPONSE_TABLE1(TForm1WG, TDecoratedFrame)
END_RESPONSE_TABLE;

// The surface receives *this while the base class is still being constructed. The members of the
// form do not exist at that moment, so its constructor may keep the reference but must not use
// them.
TForm1WG::TForm1WG() : TDecoratedFrame(nullptr, Titel, new TForm1WGFlaeche(*this), false)
{
    Flaeche = static_cast<TForm1WGFlaeche*>(GetClientWindow());
    // Has to come before the next two calls, which dereference the grid and edit pointers without
    // a check.
    Aufbauen();
    GridsVerbinden();
    WGEingabegrenzen(*this);
    AssignMenu(IDM_FORM1WG);
    auto* leiste = new TControlBar(this, TControlBar::Horizontal, new TGadgetWindowFont(9));
    leiste->SetHintMode(TGadgetWindow::EnterHints);
    // A 0 in the list stands for a separator. The other ids serve twice, as the resource of the
    // button's picture and as the command it sends.
    for (UINT id : {CM_TOOLOEFFNEN, CM_TOOLSPEICHERN, 0u, CM_TOOLPDF, CM_TOOLPDFAUSHANG, 0u, CM_TOOLSENDLUMOFILES, 0u,
                    CM_TOOLHILFE, 0u}) {
        if (id) leiste->Insert(*new TButtonGadget(id, static_cast<int>(id), TButtonGadget::Command, true));
        else leiste->Insert(*new TSeparatorGadget(8));
    }
    Insert(*leiste, TDecoratedFrame::Top);
    Werkzeugleiste = leiste;
    StatusBar1 = new TStatusBar(this);
    Insert(*StatusBar1, TDecoratedFrame::Bottom);
    // The drop objects, the tool bar and the status bar must exist before Create, because
    // SetupWindow dereferences them while the window is being created.
    FileDropGebaeudeFoto = std::make_unique<TFileDrop>();
    FileDropAusstellerLogo = std::make_unique<TFileDrop>();
    FileDropUnterschrift = std::make_unique<TFileDrop>();
    FileDropGebaeudeFoto->OnDrop = [this](TFileDrop& d) { GraphikLaden(&d); };
    FileDropAusstellerLogo->OnDrop = [this](TFileDrop& d) { GraphikLaden(&d); };
    FileDropUnterschrift->OnDrop = [this](TFileDrop& d) { GraphikLaden(&d); };
    Create();
    // Runs after Create since it works on the finished window: it looks up menu items, fills grids
    // and shows or hides pages.
    FormCreate();
}

TForm1WG::~TForm1WG()
{
    // The shared pointer is cleared only if it still refers to this form's dialog. Another form
    // may have put in its own services or dialog since, and those must stay; the archive file
    // below is treated the same way.
    if (VexaCommons().Options1 == Options1.get()) VexaCommons().Options1 = nullptr;
    if (VexaCommons().Versand.AktuelleArchivdatei == &AktuelleArchivdatei)
        VexaCommons().Versand.AktuelleArchivdatei = nullptr;
    if (VexaCommons().TabelleAktuell && Namen.count("GridModTipps")) {
        VexaCommons().TabelleAktuell = nullptr;
        VexaCommons().TabelleAktiv = false;
    }
    FileDropGebaeudeFoto.reset();
    FileDropAusstellerLogo.reset();
    FileDropUnterschrift.reset();
    // Destroyed here and not left to the base class, so that the members of this class are still
    // alive while the window goes down.
    if (IsWindow()) Destroy();
}

void TForm1WG::SetupWindow()
{
    TDecoratedFrame::SetupWindow();
    QWidget* w = GetWidget();
    // The seal switch stands in the tool bar.
    if (auto* bar = qobject_cast<QToolBar*>(Werkzeugleiste->GetWidget()); bar && QSPassCheckBox->GetWidget())
        bar->addWidget(QSPassCheckBox->GetWidget());
    // Only the photo's panel takes dropped files; the logo's and the signature's have no drop control.
    FileDropGebaeudeFoto->SetDropControl(PanelGebaeudefoto);
    // A dialog's border: the client area has its fixed size.
    const int menue = GetMenuBar() ? GetMenuBar()->sizeHint().height() : 0;
    // The menu bar takes its height from the window, so it is added to keep the area below it at
    // Hoehe. Without a menu bar nothing is added.
    w->setFixedSize(Breite, Hoehe + menue);
    // Changing the flags of a top-level widget hides it in Qt; it becomes visible through the
    // ShowWindow call in Zeigen.
    w->setWindowFlags((w->windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint) |
                      Qt::MSWindowsFixedSizeDialogHint);
    // The pages fill the surface below the tool bar.
    if (QWidget* seiten = PageControl1->GetWidget()) {
        // If the tool bar or the status bar has no widget, 40 and 22 pixels are assumed, so that
        // the pages still get a plausible height.
        const int leiste = Werkzeugleiste->GetWidget() ? Werkzeugleiste->GetWidget()->sizeHint().height() : 40;
        const int status = StatusBar1->GetWidget() ? StatusBar1->GetWidget()->sizeHint().height() : 22;
        seiten->setMinimumSize(800, 600 - leiste - status > 0 ? 400 : 400);
        seiten->resize(Breite, Hoehe - leiste - status);
    }
}

TWindow* TForm1WG::Feld(const std::string& name) const
{
    // Looks up without inserting, so an unknown name leaves the map as it is and yields nullptr.
    const auto it = Namen.find(name);
    return it == Namen.end() ? nullptr : it->second;
}
// The result is null for an unknown name and also for a control of another type, since
// dynamic_cast passes a null pointer through. Callers that use the result directly rely on the
// name being registered with the right type.
TEdit* TForm1WG::Edit(const std::string& name) const { return dynamic_cast<TEdit*>(Feld(name)); }
TCheckBox* TForm1WG::Box(const std::string& name) const { return dynamic_cast<TCheckBox*>(Feld(name)); }
TEingabeGrid* TForm1WG::Grid(const std::string& name) const { return dynamic_cast<TEingabeGrid*>(Feld(name)); }
TStatic* TForm1WG::Info(const std::string& name) const
{
    const auto it = Infos.find(name);
    return it == Infos.end() ? nullptr : it->second;
}

// --- set-up

void TForm1WG::FormCreate()
{
    // 1.
    DateiWirdGelesen = false;
    GridImport->SetDelimiter('\t');
    OhneSpeicherfrage = false;
    // 3. and 4.
    Programmordner = Vorlagenordner();
    // Cuts the nine characters of "Vorlagen/" off the end: "/x/Vorlagen/" has 12 characters and
    // becomes "/x/". The path must really end that way, because the size is unsigned and a shorter
    // path would wrap round to a huge length.
    Programmordner.resize(Programmordner.size() - std::string("Vorlagen/").size());
    // Folder and file names are appended without a separator, so this path has to end in a slash,
    // and so do the folders formed from it.
    const std::string daten = DatenOrdner();
    Archivordner = daten + "Archiv_WG/";
    VersandtOrdner = daten + "Versandte Dateien/";
    NichtVersandtOrdner = daten + "Nicht versandte Dateien/";
    Einstellungsdatei = certprint::Einstellungsdatei(false);
    // 5.
    Mailtext = "certprint: lumo-Dateien";
    // 6. A new services object, with the settings dialog of this form.
    TVexaCommons& v = VexaCommonsNeu();
    // The form owns the dialog, and the services object only gets the raw pointer, which the
    // destructor takes back. The static Kennwortablage, if set, supplies the password store;
    // otherwise the regular one is opened.
    Options1 = std::make_unique<TOptions1>(this, Einstellungsdatei,
                                           Kennwortablage ? Kennwortablage() : KennwortablageOeffnen());
    v.Options1 = Options1.get();
    AgenturEinrichten();
    // 2. (after the services object it needs) Clear the whole form.
    ArchivLesenSchreiben("", rwmClear);
    // 7.
    FileListBox1->ClearList();
    // A folder that cannot be opened, for instance because it does not exist yet, simply leaves
    // the list empty.
    if (DIR* d = ::opendir(TVexaCommons::Dateiname(Archivordner).c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = Utf8ToCp1252(e->d_name);
            // At least one character must stand before the extension: "a.lumo" has six and is
            // listed, ".lumo" has five and is not. The comparison is case-sensitive, so "a.LUMO"
            // is left out.
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".lumo") == 0) FileListBox1->AddString(n.c_str());
        }
        ::closedir(d);
    }
    if (!v.CheckDecimalPoint()) {
        // The flag lets the window close without the question about saving. The message is posted
        // rather than sent, so the rest of the set-up still runs to its end before it is handled.
        OhneSpeicherfrage = true;
        PostMessage(WM_CLOSE);
    }
    // 8.
    AktuelleArchivdatei = Archivordner + v.MakeLumoFilename(Zertifikatsnummer);
    // 9.
    for (UINT id : {CM_MENUESPEICHERNUNTER, CM_MENUEARCHIVOEFFNEN})
        if (QAction* a = FindMenuItem(id)) a->setVisible(true);
    HinweiseSetzen();
    // 10.
    InterfaceRelease = "3.0.0";
    // 11.
    Hilfedatei = Programmordner + "VivedazoduzuriDE_WG.chm";
    Options1->Hilfedatei = Hilfedatei;
    // 12.
    BedarfsausweisVorbelegen();
    // The seal's grids, and its pages shown only in seal mode.
    QSGridsInitialisieren();
    EingabefelderFreigeben();
    // 14. (13., the command line, is the start's.)
    if (!Startwerte().BatchModus) {
        // In batch mode the status text, the choice of the first page and the state of the table
        // menu are left out.
        StatusText("Bereit");
        ErsteSeiteWaehlen();
        TabellenmenueSetzen(false, GridVerbrauchHeader);
    }
    // Taken at the very end so that the presets, such as the ticked demand box and the heating oil
    // in the carrier columns, belong to the content that counts as empty.
    LeerInhalt = Formularinhalt();
}

void TForm1WG::BedarfsausweisVorbelegen()
{
    // Both boxes are set before a handler runs, so BasisRegel finds one of them ticked and
    // corrects nothing. The handlers are called explicitly to bring the pages into line with the
    // boxes: the demand page is shown and the consumption page hidden.
    cbBedarf->Check();
    cbVerbrauch->Uncheck();
    cbBedarfClick();
    cbVerbrauchClick();
    // Row 0 is the heading, so the carriers start in row 1: three rows for the demand, four for
    // the consumption.
    for (int r = 1; r <= 3; ++r) GridEnergieBedarf->SetCell(0, r, "Heiz\xF6l EL");
    for (int r = 1; r <= 4; ++r) GridEnergieVerbrauch->SetCell(0, r, "Heiz\xF6l EL");
    // The same three cells are locked against editing in GridsVerbinden; colour and lock have to
    // be changed together.
    for (int c : {1, 3, 5}) GridModVergleich->SetCellColor(c, 1, clBtnFace);
}

void TForm1WG::EingabefelderFreigeben()
{
    TVexaCommons& v = VexaCommons();
    // The controls are found by name at run time. A misspelt entry is not noticed by the compiler
    // but makes Feld return nullptr.
    for (const char* n : {"Erstellungsdatum", "GueltigBis", "Objekt_Typ", "Objekt_PLZ", "Objekt_Ort", "Objekt_Strasse",
                          "Objekt_Gebaeudeteil", "Baujahr_Gebaeude", "Baujahr_Anlage", "Anzahl_Wohneinheiten", "AN",
                          "Aussteller_Vorname_Name", "Aussteller_Firma", "Aussteller_Strasse_Nr", "Aussteller_PLZ_Ort",
                          "VexaAusstellerNr", "qP", "qE", "qP_EnEV", "Ht", "Ht_EnEV", "CO2", "qVerbrauch"})
        v.SetOneControl(Feld(n), true, true, true);
    for (const char* n :
         {"cbNeubau", "cbVermietung", "cbModernisierung", "cbSonstiges", "cbBedarf", "cbVerbrauch", "cbEigentuemer",
          "cbAussteller", "cbEEEinsetzbarkeit", "cbEEHeizung", "cbEEWarmwasser", "cbEELueftung", "cbFensterlueftung",
          "cbSchachtlueftung", "cbLueftungsanlageOhneWRG", "cbLueftungsanlageMitWRG", "rbEVWWenthalten",
          "rbEVWWnichtEnthalten", "rbModMoeglich", "rbModNichtMoeglich"})
        v.SetOneControl(Feld(n), true, true, false);
    for (TStringGrid* g : {GridEnergieBedarf, GridEnergieVerbrauch, GridModTipps, GridModVergleich})
        v.SetGridCellColors(g, clWindow);
}

// --- what the start asks

void TForm1WG::Zeigen()
{
    if (!IsWindow()) Create();
    ShowWindow(SW_SHOW);
}

void TForm1WG::ErsteSeiteWaehlen() { PageControl1->SetActivePage(TabSheetAllgemein); }

void TForm1WG::StatusText(const std::string& text) { StatusBar1->SetText(text.c_str()); }

void TForm1WG::InVordergrund()
{
    if (QWidget* w = GetWidget()) {
        w->raise();
        w->activateWindow();
    }
}

int TForm1WG::Ausfuehren()
{
    // FormClose may have run before the event loop was started. Its exit call would have had no
    // loop to end, so the flag stops the form from being shown again.
    if (Beendet) return 0;
    Zeigen();
    // Marks the time in which FormClose has to end the event loop; exec returns only when that has
    // happened.
    Laeuft = true;
    if (TApplication* app = GetApplication()) app->SetMainWindow(this);
    const int status = QApplication::exec();
    Laeuft = false;
    // The application must not keep a pointer to a form that its owner may delete after this call.
    if (TApplication* app = GetApplication()) app->SetMainWindow(nullptr);
    return status;
}

// --- commands

void TForm1WG::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    // The handle is null for menu and tool bar commands. A control whose id happens to equal a
    // command's therefore still takes the normal way below.
    if (!control && Befehl(id)) {
        MenueSymbolleiste(id);
        return;
    }
    TDecoratedFrame::EvCommand(id, control, notifyCode);
}

void TForm1WG::EvCommandEnable(TCommandEnabler& ce)
{
    const UINT id = ce.GetId();
    // Tested before the general list, which contains these ids too and would enable them
    // unconditionally.
    if (std::find(std::begin(Tabellenbefehle), std::end(Tabellenbefehle), id) != std::end(Tabellenbefehle)) {
        ce.Enable(VexaCommons().TabelleAktiv);
        return;
    }
    if (Befehl(id)) {
        ce.Enable(true);
        return;
    }
    TDecoratedFrame::EvCommandEnable(ce);
}

void TForm1WG::MenueSymbolleiste(UINT sender)
{
    TVexaCommons& v = VexaCommons();
    switch (sender) {
    case CM_MENUEDATEINEU:
        // A false answer leaves the form untouched. After a true one the number is cleared before
        // the archive name is built from it, and the empty snapshot is renewed last, so that it
        // matches the cleared form.
        if (SpeichernAbfrage(true)) {
            ArchivLesenSchreiben("", rwmClear);
            UngesichertNachFehler = false;
            // The new form is no longer the certificate before: it has no number and no name.
            Zertifikatsnummer.clear();
            AktuelleArchivdatei = Archivordner + v.MakeLumoFilename(Zertifikatsnummer);
            LeerInhalt = Formularinhalt();
        }
        break;
    case CM_MENUEARCHIVOEFFNEN:
    case CM_TOOLOEFFNEN:
        // What was typed is not dropped for another archive without a question.
        if (VorOeffnenFragen()) DateiOeffnen("", true, false);
        break;
    case CM_MENUEARCHIVSPEICHERN:
    case CM_TOOLSPEICHERN: SpeichernAbfrage(false); break;
    case CM_MENUESPEICHERNUNTER: MenueSpeichernUnter(); break;
    case CM_MENUEBEENDEN: Schliessen(); break;
    case CM_MENUPDF:
    case CM_TOOLPDF:
    case CM_MENUPDFAUSHANG:
    case CM_TOOLPDFAUSHANG: {
        // Menu item and tool button share one path; 10 goes with the two plain PDF commands and 20
        // with the two Aushang commands.
        const int art = sender == CM_MENUPDF || sender == CM_TOOLPDF ? 10 : 20;
        StatusText("... generiere pdf-Datei");
        // Lives until the closing brace of this case, so the wait cursor also covers the start of
        // the viewer.
        TWaitCursor sanduhr;
        if (PDFAusgabe(art)) {
            StatusText("... starte PDF-Anzeige");
            v.OpenPDF(LetztePdfDatei);
        }
        StatusText("Bereit");
        break;
    }
    case CM_MENUSENDLUMOFILES:
    case CM_TOOLSENDLUMOFILES: SendLumoFilesClick(); break;
    case CM_MENUEEXPLORER:
    case CM_MENUENICHTVERSANDT: {
        // Only the folder itself, and only when it is there; the files a mailing did not send
        // are reached as the archive is.
        const bool archiv = sender == CM_MENUEEXPLORER;
        const std::string& ordner = archiv ? Archivordner : NichtVersandtOrdner;
        const std::string name = archiv ? "Das Archiv " + ordner : "Das Verzeichnis " + ordner;
        struct stat st
        {
        };
        // A missing path and one that is not a folder get the same message. The path is kept in
        // code page 1252 like the text of the message, so it is converted to UTF-8 just for the
        // call that opens the folder.
        if (::stat(TVexaCommons::Dateiname(ordner).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            v.MyShowMessage(name + " ist noch nicht angelegt.");
        else if (!OrdnerOeffnen(Cp1252ToUtf8(ordner)))
            v.MyShowMessage(name + " kann nicht angezeigt werden.");
        break;
    }
    case CM_EINSTELLUNGEN1: Einstellungen1Click(); break;
    case CM_VERSIONPRUEFEN: VersionPruefenClick(); break;
    case CM_MENUTABZEILELOESCHEN: v.MenuTabZeileLoeschenClick(); break;
    case CM_MENUTABSPALTELOESCHEN: v.MenuTabSpalteLoeschenClick(); break;
    case CM_MENUTABALLLOESCHEN: v.MenuTabAllLoeschenClick(); break;
    case CM_MENUEHILFE:
    case CM_TOOLHILFE:
        // Only a missing help file is reported; any other result passes without a message.
        if (WinHelp(Hilfedatei, HELP_FINDER, 0) == THilfeErgebnis::DateiFehlt)
            v.MyShowMessage("Die Hilfe ist nicht installiert.");
        break;
    case CM_MENUEONLINEHELP: MenueOnlineHelpClick(); break;
    case CM_MENUEINFO:
        MessageBox(0,
                   (std::string(Titel) + "\n\nAlle Rechte an Formular und Druckapplikation bei vexa.\n\nVersion: " +
                    ProgrammVersion + std::string(" (Druckapplikation)"))
                       .c_str(),
                   Titel, MB_OK);
        break;
    default: break;
    }
}

void TForm1WG::MenueOnlineHelpClick()
{
    // The settings are read from the file again on each call, so a changed address takes effect
    // without a restart. Without an address nothing happens.
    TEinstellungen werte;
    EinstellungenLesen(Einstellungsdatei, werte);
    // Only an https address of the settings; a failure of the desktop is not reported.
    if (!werte.onlinehilfe_url.empty()) AdresseOeffnen(werte.onlinehilfe_url);
}

void TForm1WG::Einstellungen1Click()
{
    // The issuer's data are fetched only after OK, so a cancelled dialog leaves the fields as they
    // are.
    if (Options1 && Options1->Execute() == IDOK) AusstellerdatenHolen(true);
}

void TForm1WG::VersionPruefenClick()
{
    VexaCommons().VersionCheck(ProgrammVersion, false, true);
}

// --- pictures

void TForm1WG::GraphikLaden(TWindow* sender)
{
    TOpenSaveData daten(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                        "Alle Dateien (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
                        "JPEG Bilddatei (*.jpg)|*.jpg|JPEG Bilddatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
                        "Symbole (*.ico)|*.ico|Erweiterte Metadateien (*.emf)|*.emf|Metadateien (*.wmf)|*.wmf");
    // Cancelling returns before BildLaden, so both the present picture and its stored path remain.
    if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
    BildLaden(sender, daten.FileName);
}

void TForm1WG::GraphikLaden(TFileDrop* sender)
{
    // A missing sender, a switched-off drop or an empty file list is ignored without a message;
    // the check also guards the front() call below.
    if (!sender || !sender->EnableDrop() || sender->Files().empty()) return;
    // The address of the drop object tells which picture is meant, so one handler serves all
    // three.
    TWindow* bild = sender == FileDropGebaeudeFoto.get()     ? static_cast<TWindow*>(ImageGebaeudeFoto)
                    : sender == FileDropAusstellerLogo.get() ? static_cast<TWindow*>(ImageAusstellerLogo)
                    : sender == FileDropUnterschrift.get()   ? static_cast<TWindow*>(ImageUnterschrift)
                                                             : nullptr;
    // If several files are dropped at once, the first one is taken and the others are ignored.
    if (bild) BildLaden(bild, sender->Files().front());
}

void TForm1WG::BildLaden(TWindow* sender, const std::string& datei)
{
    TPictureView* bild = nullptr;
    TWindow* panel = nullptr;
    std::string titel;
    // The sender is recognised by its pointer, which fixes the picture, its panel, the title and
    // the member for the path together. A window that is none of the three pictures changes
    // nothing.
    if (sender == ImageGebaeudeFoto) {
        bild = ImageGebaeudeFoto, panel = PanelGebaeudefoto, titel = "Geb\xE4udefoto";
        GebaeudefotoPfad = datei;
    } else if (sender == ImageAusstellerLogo) {
        bild = ImageAusstellerLogo, panel = PanelAusstellerLogo, titel = "Aussteller-Logo";
        AusstellerLogoPfad = datei;
    } else if (sender == ImageUnterschrift) {
        bild = ImageUnterschrift, panel = PanelUnterschrift, titel = "Aussteller-Unterschrift";
        AusstellerUnterschriftPfad = datei;
    } else {
        return;
    }
    try {
        VexaCommons().LoadImageToControl(bild, panel, titel, datei, true);
    } catch (const TBindungsFehler&) {
        VexaCommons().MyShowMessage("Fehler beim Laden der Graphik-Datei.");
    }
}

void TForm1WG::btnEntfernenGebaeudeFotoClick()
{
    // Picture and path are cleared together, so that no path is left behind for a picture the form
    // no longer shows.
    ImageGebaeudeFoto->Clear();
    GebaeudefotoPfad.clear();
}

void TForm1WG::btnEntfernenAusstellerLgoClick()
{
    ImageAusstellerLogo->Clear();
    AusstellerLogoPfad.clear();
    // The tick belongs to the logo just removed, so it goes too; the signature's box is treated
    // the same way below.
    Aussteller_AusgabeART->Uncheck();
}

void TForm1WG::btnEntfernenUnterschriftClick()
{
    ImageUnterschrift->Clear();
    AusstellerUnterschriftPfad.clear();
    cbUnterschrift->Uncheck();
}

// --- field rules

void TForm1WG::BasisRegel(TCheckBox* geklickt, TCheckBox* andere)
{
    // Keeps at least one of the two bases ticked and its page visible. Unticking cbBedarf while
    // cbVerbrauch is off hides the demand page, ticks cbVerbrauch and calls the rule with the
    // roles swapped, which shows the consumption page. The box handed on has just been ticked, so
    // the recursion ends after one step.
    TTabSheet* seite = geklickt == cbBedarf ? TabSheetEnergiebedarf : TabSheetEnergieverbrauch;
    seite->SetTabVisible(Gecheckt(geklickt));
    if (!Gecheckt(geklickt) && !Gecheckt(andere)) {
        andere->Check();
        BasisRegel(andere, geklickt);
    }
}

void TForm1WG::cbBedarfClick()
{
    BasisRegel(cbBedarf, cbVerbrauch);
    GuetesiegelVoraussetzungPruefen();
}

// No check of the seal is needed here: the rule can switch the demand box on from this side, but
// not off.
void TForm1WG::cbVerbrauchClick() { BasisRegel(cbVerbrauch, cbBedarf); }

void TForm1WG::cbZusaetzlicheInformationenClick() { cbVerbrauchClick(); }

void TForm1WG::cbEigentuemerClick()
{
    // One of the two must remain ticked. This side can only add the tick for the issuer, which the
    // seal requires anyway, so its check is left to cbAusstellerClick.
    if (!Gecheckt(cbEigentuemer) && !Gecheckt(cbAussteller)) cbAussteller->Check();
}

void TForm1WG::cbAusstellerClick()
{
    if (!Gecheckt(cbEigentuemer) && !Gecheckt(cbAussteller)) cbEigentuemer->Check();
    GuetesiegelVoraussetzungPruefen();
}

void TForm1WG::SiegelseitenZeigen()
{
    const bool an = Gecheckt(QSPassCheckBox);
    for (TTabSheet* s : {TabSheetQSAufnahme, TabSheetQSModTipps1, TabSheetQSModTipps2, TabSheetQSParameters})
        s->SetTabVisible(an);
}

void TForm1WG::GuetesiegelVoraussetzungPruefen()
{
    // While a file is being read the boxes change one after another, and a passing combination
    // must not switch the seal off or bring up the message.
    if (DateiWirdGelesen) return;
    if (Gecheckt(QSPassCheckBox) && (!Gecheckt(cbBedarf) || !Gecheckt(cbAussteller))) {
        // The mode goes off whole: pages, issuer fields and archive folder.
        QSPassCheckBox->Uncheck();
        // The box is unticked before the handler is called, so the handler finds the mode off and
        // a further pass through this check stops at its first condition.
        QSPassCheckBoxClick();
        VexaCommons().MyShowMessage(
            "vexa-G\xFCtesiegel nur mit bedarfsbasiertem Energieausweis und Erfassung durch Aussteller");
    }
}

void TForm1WG::ANChange() { Edit("tbAN_Ist")->SetCaption(AN->GetCaption().c_str()); }

void TForm1WG::HtChange()
{
    // The copy is in place before the two assessments are updated.
    Edit("tbHT_Ist")->SetCaption(Ht->GetCaption().c_str());
    QSAnlagenBewertungAktualisieren(1);
    QSAnlagenBewertungAktualisieren(2);
}

void TForm1WG::Ht_EnEVChange() { Edit("tbEnEVNeuHT_Ist")->SetCaption(Ht_EnEV->GetCaption().c_str()); }

void TForm1WG::AdresseChange() { FensterTitelSetzen(); }

void TForm1WG::FensterTitelSetzen()
{
    const std::string strasse = Objekt_Strasse->GetCaption();
    // The street alone decides: without it the plain title appears, even if postcode and town are
    // filled in.
    if (strasse.empty()) {
        SetCaption(TitelWohngebaeude);
        return;
    }
    std::string adresse;
    VexaCommons().MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), strasse, adresse);
    SetCaption((std::string(TitelWohngebaeude) + " [Objekt: " + adresse + "]").c_str());
}

void TForm1WG::MitHeizungKombiniertAnwenden(int zeile, int spalte, TStringGrid* grid)
{
    (void)spalte;
    // Row 0 is the heading and row 1 the source of the values; a row outside the grid is ignored.
    if (!grid || zeile < 1 || zeile >= grid->GetRowCount()) return;
    TVexaCommons& v = VexaCommons();
    if (grid->GetCell(2, zeile) == KombiniertText) {
        // Columns 3 to 5 take over the values of row 1: for row 2 the cells (3,2), (4,2) and (5,2)
        // are overwritten and turned grey. When the row is no longer combined only the colour
        // changes back, and the copied values stay.
        for (int c : {3, 5, 4}) {
            grid->SetCell(c, zeile, grid->GetCell(c, 1).c_str());
            grid->SetCellColor(c, zeile, clBtnFace);
        }
    } else {
        for (int c : {3, 5, 4}) grid->SetCellColor(c, zeile, clWindow);
    }
    (void)v;
}

// --- the "Tabelle" menu

void TForm1WG::TabellenmenueSetzen(bool aktiv, TStringGrid* grid, bool nachruecken)
{
    TVexaCommons& v = VexaCommons();
    v.TabelleAktiv = aktiv;
    // The pointer remains set when the menu is switched off, since GridExit passes its grid as
    // well. Whether a table is active must be read from TabelleAktiv, not from this pointer.
    v.TabelleAktuell = grid;
    v.TabelleZeilenNachruecken = nachruecken;
    // The menu items are switched directly so that they follow at once; EvCommandEnable later
    // reaches the same state through TabelleAktiv.
    for (UINT id : Tabellenbefehle)
        if (QAction* a = FindMenuItem(id)) a->setEnabled(aktiv);
}

void TForm1WG::GridEnter(TEingabeGrid& grid)
{
    // Rows move up after a deletion in every connected grid except GridModVergleich.
    TabellenmenueSetzen(true, &grid, &grid != GridModVergleich);
    int c = -1, r = -1;
    grid.GetSelection(c, r);
    VexaCommons().TabelleSpalte = c;
    VexaCommons().TabelleZeile = r;
}

void TForm1WG::GridExit(TEingabeGrid& grid) { TabellenmenueSetzen(false, &grid); }

void TForm1WG::GridSelectCell(TEingabeGrid&, int col, int row)
{
    // Kept up to date with each move, because the delete commands of the table menu receive no
    // cell of their own.
    VexaCommons().TabelleSpalte = col;
    VexaCommons().TabelleZeile = row;
}

// --- closing

bool TForm1WG::FormCloseQuery() { return OhneSpeicherfrage || SpeichernAbfrage(true); }

void TForm1WG::FormClose()
{
    // The daily mailing offer; then the program ends.
    VexaCommons().SendLumoFilesOnClose(FileListBox1);
    // Set even when no event loop is running, so that a later Ausfuehren returns at once; exit is
    // called only if Ausfuehren has started the loop.
    Beendet = true;
    if (Laeuft) QCoreApplication::exit(0);
}

bool TForm1WG::CanClose() { return FormCloseQuery(); }

void TForm1WG::EvClose() { Schliessen(); }

void TForm1WG::Schliessen()
{
    // The question comes first, and a refusal leaves everything open. Afterwards the window is
    // only hidden; the form object lives on until its owner deletes it.
    if (!FormCloseQuery()) return;
    FormClose();
    if (IsWindow()) ShowWindow(SW_HIDE);
}

// --- the controls' notifications

void TForm1WG::Steuerung(UINT id, UINT code)
{
    // Controls without a registered name have no rule here and are ignored.
    const auto it = IdNamen.find(id);
    if (it == IdNamen.end()) return;
    const std::string& n = it->second;
    if (code == BN_CLICKED) {
        if (n == "cbBedarf") cbBedarfClick();
        else if (n == "cbVerbrauch") cbVerbrauchClick();
        else if (n == "cbZusaetzlicheInformationen") cbZusaetzlicheInformationenClick();
        else if (n == "cbEigentuemer") cbEigentuemerClick();
        else if (n == "cbAussteller") cbAusstellerClick();
        else if (n == "QSPassCheckBox") QSPassCheckBoxClick();
        else if (n == "btnEntfernenGebaeudeFoto") btnEntfernenGebaeudeFotoClick();
        else if (n == "btnEntfernenAusstellerLogo") btnEntfernenAusstellerLgoClick();
        else if (n == "btnEntfernenUnterschrift") btnEntfernenUnterschriftClick();
    } else if (code == EN_CHANGE) {
        // The named fields are tested first; after them, every remaining field whose name begins
        // with "tb" goes to one common handler. A new field with that prefix lands there
        // automatically.
        if (n == "AN") ANChange();
        else if (n == "Ht") HtChange();
        else if (n == "Ht_EnEV") Ht_EnEVChange();
        else if (n == "Objekt_Strasse" || n == "Objekt_PLZ" || n == "Objekt_Ort" || n == "Objekt_Gebaeudeteil")
            AdresseChange();
        else if (n.rfind("tb", 0) == 0) QSKennzahlGeaendert(n);
    }
}

void TForm1WG::GridsVerbinden()
{
    const std::vector<std::string>& liste = Energietraegerliste();
    // The lambda refers to the list itself and not to the local reference, so it stays usable
    // after this method as long as the list exists. Only column 0 below the heading rows gets the
    // combo box; other cells keep their editor.
    const auto traeger = [&liste](TEingabeGrid& g, int col, int row, TEditorArt& art) {
        if (col == 0 && row >= g.GetFixedRows()) {
            art = edComboEdit;
            g.ComboListe = liste;
        }
    };
    for (TEingabeGrid* g : {GridEnergieBedarf, GridEnergieVerbrauch, GridVerbrauchHeader}) g->OnGetEditorType = traeger;
    // This event passes the row before the column, while OnGetEditorType passes the column first.
    // Both are plain integers, so the compiler would not notice a swap.
    GridModVergleich->OnCanEditCell = [](TEingabeGrid&, int row, int col, bool& darf) {
        if (row == 1 && (col == 1 || col == 3 || col == 5)) darf = false;
    };
    for (TEingabeGrid* g : {GridEnergieBedarf, GridEnergieVerbrauch, GridModTipps, GridModVergleich}) {
        g->OnEnter = [this](TEingabeGrid& x) { GridEnter(x); };
        g->OnExit = [this](TEingabeGrid& x) { GridExit(x); };
        // The event hands over a plain TStringGrid, so the grid is captured by value to give the
        // handler its own type.
        g->OnSelectCell = [this, g](TStringGrid&, int c, int r) { GridSelectCell(*g, c, r); };
    }
    // A hot-water row combined with the heating takes the heating's values, which are not edited there.
    for (TEingabeGrid* g : {GridQSAufnahmeAnlage, GridQSMod1Anlage, GridQSMod2Anlage})
        g->OnCanEditCell = [](TEingabeGrid& x, int row, int col, bool& darf) {
            // In a combined row 2 the cells (3,2), (4,2) and (5,2) are locked. Row 1 stays
            // editable because its values are the ones copied.
            if (col >= 3 && col <= 5 && row > 1 && x.GetCell(2, row) == KombiniertText) darf = false;
        };
}

TFormularFabrik FormularFabrik()
{
    // Every call builds a new form that the caller owns. The constructor of TForm1WG already
    // creates the window and runs the set-up, so the form is returned ready but not yet shown.
    return [](bool nichtwohngebaeude) -> std::unique_ptr<TZertifikatFormular> {
        if (nichtwohngebaeude) return std::make_unique<TForm1NWG>();
        return std::make_unique<TForm1WG>();
    };
}

// Empty by default, in which case FormCreate opens the regular store. A replacement must be set
// before a form is constructed, because the constructor already uses it.
std::function<std::unique_ptr<TKennwortablage>()> TForm1WG::Kennwortablage;

} // namespace certprint
