/*
 * Builds and runs the window of the non-residential certificate, from its controls and start
 * values to the closing. The constructor assembles controls, menu, bars and drop targets and
 * creates the window; FormCreate then sets paths, settings and tables, for which it needs the
 * finished widgets. Menu and tool commands come in through EvCommand and are carried out by
 * MenueSymbolleiste, while notifications of controls pass from the client surface to Steuerung,
 * which picks the handler by the control's name. The form shares the services object behind
 * VexaCommons() and lends it pointers to its own members, which the destructor takes back. Every
 * way of closing shown here through Schliessen asks first, then offers the mailing, then hides the
 * window.
 */
#include "nichtwohnen/TForm1NWG.h"

#include "nichtwohnen/NichtwohnenIds.h"
#include "wohnen/TForm1WG.h"
#include "wohnen/WohnenIds.h"

#include "bindung/Bindung.h"
#include "controls/Seitenbau.h"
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

// The one place of the version: the info box shows it and VersionpruefenClick hands it to the
// version check.
const char* const NWGProgrammVersion = "3.1.1";

// The commands of the menu and the tool bar, all handled by MenueSymbolleiste.
const UINT NWGBefehle[] = {CM_MENUEDATEINEU,         CM_MENUEARCHIVOEFFNEN, CM_MENUEARCHIVSPEICHERN,
                           CM_MENUESPEICHERNUNTER,   CM_MENUEBEENDEN,       CM_MENUPDF,
                           CM_MENUPDFAUSHANG,        CM_MENUSENDLUMOFILES,  CM_MENUEEXPLORER, CM_MENUENICHTVERSANDT,
                           CM_EINSTELLUNGEN1,        CM_VERSIONPRUEFEN,     CM_MENUTABZEILELOESCHEN,
                           CM_MENUTABSPALTELOESCHEN, CM_MENUTABALLLOESCHEN, CM_MENUEHILFE,
                           CM_MENUEONLINEHELP,       CM_MENUEINFO,          CM_NWGTOOLOEFFNEN,
                           CM_NWGTOOLSPEICHERN,      CM_NWGTOOLPDF,         CM_TOOLPDFAUSHANG,
                           CM_TOOLSENDLUMOFILES,     CM_TOOLHILFE};
// These three also stand in NWGBefehle, so that EvCommand carries them out; this list of its own
// exists because their enabling depends on the table in use.
const UINT NWGTabellenbefehle[] = {CM_MENUTABZEILELOESCHEN, CM_MENUTABSPALTELOESCHEN, CM_MENUTABALLLOESCHEN};

bool NWGBefehl(UINT id) { return std::find(std::begin(NWGBefehle), std::end(NWGBefehle), id) != std::end(NWGBefehle); }

bool NWGGecheckt(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// A free text takes as typed what its box on the printed form holds at 6 pt, a little less
// than ordinary words fill, also where the form prints it with another: the use 100
// characters (each of its places holds about 120), street 100 and town 60 (the address in
// one line of the residential seal's pages holds about 190, the head's two lines of the
// street about 165), the building part and the issuer's name and street 127 (about 150), the
// issuer's company 100 and town 70 (together in one line there, about 180), the other power
// use 60 (about 66); four special zones of 32 characters fill the head's two lines of 80 mm,
// a carrier of 40 the consumption table's two lines of 25 mm and one of 55 the demand
// table's of 40 mm (about 65; every entry of the list is shorter than either), a zone's
// name 55 (its annex's 33 mm hold about 60), the variants' measures 60 and 45 (about 66 and
// 49), a recommendation's part 110 (about 125) and its description the 255 characters of
// the calculation program's record, which its row holds.
void NWGEingabegrenzen(TForm1NWG& f)
{
    // The controls are reached without a null check, so this may run only after Aufbauen has made
    // them. The pairs must all have the same type, a control pointer and an int, or the braced
    // list has no common element type.
    for (auto [e, laenge] :
         {std::pair{f.Hauptnutzung, 100}, std::pair{f.Objekt_Strasse, 100}, std::pair{f.Objekt_Ort, 60},
          std::pair{f.Objekt_Gebaeudeteil, 127}, std::pair{f.Aussteller_Vorname_Name, 127},
          std::pair{f.Aussteller_Firma, 100}, std::pair{f.Aussteller_Strasse_Nr, 127},
          std::pair{f.Aussteller_PLZ_Ort, 70}, std::pair{f.StromverbrauchSonstigesText, 60}})
        e->LimitText(laenge);
    // The first argument is the column, the second its limit in characters. A column moved or
    // inserted in one of these grids has to be followed here, or the limit lands on the wrong
    // column.
    f.GridSonderZonen->SetColMaxLength(0, 32);
    f.GridVerbrauch1->SetColMaxLength(0, 40);
    f.GridEndenergie->SetColMaxLength(0, 55);
    f.GridZonen->SetColMaxLength(1, 55);
    f.GridModVergleich->SetColMaxLength(2, 60);
    f.GridModVergleich->SetColMaxLength(4, 45);
    f.GridModTipps->SetColMaxLength(1, 110);
    f.GridModTipps->SetColMaxLength(2, 255);
}

} // namespace

// --- the surface

void TForm1NWGFlaeche::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    // A menu or tool command has no control and is not passed to Steuerung. A control's
    // notification reaches the form first and afterwards the dialog's own handling, whatever the
    // form did with it.
    if (control) Form.Steuerung(id, notifyCode);
    TDialog::EvCommand(id, control, notifyCode);
}

void TForm1NWGFlaeche::SetupWindow()
{
    // The base call comes first, since the widgets asked for below are there only once the window
    // has been set up.
    TDialog::SetupWindow();
    for (TPictureView* bild : {Form.ImageGebaeudeFoto, Form.ImageAusstellerLogo, Form.ImageUnterschrift}) {
        if (!bild->GetWidget()) continue;
        // The pointer bild is captured by value: the loop variable is gone by the time of a double
        // click, while the picture it points to lives on. The double click ends in the same
        // GraphikLaden that opens the file dialog.
        bild->GetWidget()->installEventFilter(
            new TBildDoppelklick(bild->GetWidget(), [this, bild] { Form.GraphikLaden(bild); }));
        bild->GetWidget()->raise(); // the picture stands over its panel
    }
    // The "i" labels on silver.
    for (const auto& [name, info] : Form.InfoLabels) info->SetBkgndColor(TColor(192, 192, 192));
}

// --- the form

DEFINE_RESPONSE_TABLE1(TForm1NWG, TDecoratedFrame)
END_RESPONSE_TABLE;

// The surface gets a reference to a form still under construction, so its constructor may keep the
// reference but must not use the form's members yet.
TForm1NWG::TForm1NWG() : TDecoratedFrame(nullptr, Titel, new TForm1NWGFlaeche(*this), false)
{
    // The cast needs no test, because the client window is the TForm1NWGFlaeche handed to the base
    // class just above.
    Flaeche = static_cast<TForm1NWGFlaeche*>(GetClientWindow());
    // Aufbauen has to be first: the connecting of the grids and the input limits work on the
    // controls it makes.
    Aufbauen();
    GridsVerbinden();
    NWGEingabegrenzen(*this);
    AssignMenu(IDM_FORM1NWG);
    auto* leiste = new TControlBar(this, TControlBar::Horizontal, new TGadgetWindowFont(9));
    leiste->SetHintMode(TGadgetWindow::EnterHints);
    // A 0 in the list stands for a separator, so the nine entries give six buttons in four groups.
    // It is written 0u because all elements of the list must have the type of the command ids.
    for (UINT id : {CM_NWGTOOLOEFFNEN, CM_NWGTOOLSPEICHERN, 0u, CM_NWGTOOLPDF, CM_TOOLPDFAUSHANG, 0u,
                    CM_TOOLSENDLUMOFILES, 0u, CM_TOOLHILFE}) {
        // The same number names the button's picture and its command, so a new button needs a
        // resource under its command id.
        if (id) leiste->Insert(*new TButtonGadget(id, static_cast<int>(id), TButtonGadget::Command, true));
        else leiste->Insert(*new TSeparatorGadget(8));
    }
    Insert(*leiste, TDecoratedFrame::Top);
    Werkzeugleiste = leiste;
    StatusBar1 = new TStatusBar(this);
    Insert(*StatusBar1, TDecoratedFrame::Bottom);
    FileDropGebaeudeFoto = std::make_unique<TFileDrop>();
    FileDropAusstellerLogo = std::make_unique<TFileDrop>();
    FileDropUnterschrift = std::make_unique<TFileDrop>();
    // One callback serves all three targets; GraphikLaden tells them apart by the address of the
    // TFileDrop it is given. The callback holds this, so the targets must not outlive the form.
    for (TFileDrop* d : {FileDropGebaeudeFoto.get(), FileDropAusstellerLogo.get(), FileDropUnterschrift.get()})
        d->OnDrop = [this](TFileDrop& x) { GraphikLaden(&x); };
    // Create must precede FormCreate, which looks for menu items and for the tool tips of existing
    // widgets. Called from the constructor, virtual methods such as SetupWindow resolve to this
    // class, not to one derived from it.
    Create();
    FormCreate();
}

TForm1NWG::~TForm1NWG()
{
    // The services object can outlive the form. Each borrowed pointer is cleared only if it still
    // is this form's, so that another form which has put in its own since then keeps it.
    TVexaCommons& v = VexaCommons();
    if (v.Options1 == Options1.get()) v.Options1 = nullptr;
    if (v.Versand.AktuelleArchivdatei == &AktuelleArchivdatei) v.Versand.AktuelleArchivdatei = nullptr;
    // The current table may be any of the named controls, hence the search. TabelleAktiv goes with
    // the pointer, since it is what enables the table commands.
    for (const auto& [name, w] : Namen)
        if (v.TabelleAktuell == w) {
            v.TabelleAktuell = nullptr;
            v.TabelleAktiv = false;
        }
    // The drop targets refer to the panels and to this form, so they are given up while the window
    // still exists.
    FileDropGebaeudeFoto.reset();
    FileDropAusstellerLogo.reset();
    FileDropUnterschrift.reset();
    if (IsWindow()) Destroy();
}

void TForm1NWG::SetupWindow()
{
    TDecoratedFrame::SetupWindow();
    QWidget* w = GetWidget();
    // All three panels take dropped picture files.
    FileDropGebaeudeFoto->SetDropControl(PanelGebaeudefoto);
    FileDropAusstellerLogo->SetDropControl(PanelAusstellerLogo);
    FileDropUnterschrift->SetDropControl(PanelUnterschrift);
    // Centred, of its fixed client size.
    const int menue = GetMenuBar() ? GetMenuBar()->sizeHint().height() : 0;
    // Hoehe counts from below the menu bar; the menu's own height is added, so that it takes
    // nothing from the pages. With a Hoehe of 700 and a menu of 25 the window becomes 725 high.
    w->setFixedSize(Breite, Hoehe + menue);
    if (QWidget* seiten = PageControl1->GetWidget()) {
        // The heights of the two bars are taken from their widgets; 45 and 22 stand in when a bar
        // has none.
        const int leiste = Werkzeugleiste->GetWidget() ? Werkzeugleiste->GetWidget()->sizeHint().height() : 45;
        const int status = StatusBar1->GetWidget() ? StatusBar1->GetWidget()->sizeHint().height() : 22;
        // The minimum height must not exceed the room left between the bars: with 700 - 45 - 22 =
        // 633 it is 600, with 600 - 45 - 22 = 533 it is 533.
        seiten->setMinimumSize(800, std::min(600, Hoehe - leiste - status));
        seiten->resize(Breite, Hoehe - leiste - status);
    }
}

// Gives nullptr for an unknown name. Find is used rather than the map's [], which would add an
// empty entry and is not possible in a const method.
TWindow* TForm1NWG::Feld(const std::string& name) const
{
    const auto it = Namen.find(name);
    return it == Namen.end() ? nullptr : it->second;
}
// A dynamic_cast of nullptr gives nullptr, so this and the two methods below answer the same for
// an unknown name and for a control of another type. Callers cannot tell the two cases apart.
TEdit* TForm1NWG::Edit(const std::string& name) const { return dynamic_cast<TEdit*>(Feld(name)); }
TCheckBox* TForm1NWG::Box(const std::string& name) const { return dynamic_cast<TCheckBox*>(Feld(name)); }
TEingabeGrid* TForm1NWG::Grid(const std::string& name) const { return dynamic_cast<TEingabeGrid*>(Feld(name)); }
// The info labels have a map of their own; Feld does not find them under their names.
TStatic* TForm1NWG::Info(const std::string& name) const
{
    const auto it = InfoLabels.find(name);
    return it == InfoLabels.end() ? nullptr : it->second;
}

// --- set-up

void TForm1NWG::FormCreate()
{
    // 1. and 2.
    TabellenmenueSetzen(false, nullptr, false);
    OhneSpeicherfrage = false;
    // 3. The program's folder holds the templates only; archives and lists are the user's data.
    Vorlagenpfad = Vorlagenordner();
    Programmordner = Vorlagenpfad;
    // Cuts the last nine characters by count, without looking at them: "/opt/x/Vorlagen/" becomes
    // "/opt/x/". The template folder must therefore end in "Vorlagen/", with the slash.
    Programmordner.resize(Programmordner.size() - std::string("Vorlagen/").size());
    const std::string daten = DatenOrdner();
    Archivordner = daten + "Archiv_NWG/";
    VersandtOrdner = daten + "Versandte Dateien/";
    NichtVersandtOrdner = daten + "Nicht versandte Dateien/";
    Listendatei = daten + "lumolist_NWG.ini";
    // 4. The settings are the user's own.
    Einstellungsdatei = certprint::Einstellungsdatei(true);
    // 5.
    Mailbetreff = "NWG-Druckapplikation: lumo-Dateien";
    // 6.
    if (QAction* a = FindMenuItem(CM_MENUESPEICHERNUNTER)) a->setVisible(true);
    // 7. A new services object, with the settings dialog of this form.
    TVexaCommons& v = VexaCommonsNeu();
    // The form owns the dialog, and the services object gets the bare pointer only. A factory set
    // in the static Kennwortablage takes precedence over the regular password store.
    Options1 = std::make_unique<TOptions1>(this, Einstellungsdatei,
                                           Kennwortablage ? Kennwortablage() : KennwortablageOeffnen());
    v.Options1 = Options1.get();
    // 8.
    FileListBox1->ClearList();
    // A folder that cannot be opened, such as one not created yet, leaves the list empty and is no
    // error.
    if (DIR* d = ::opendir(TVexaCommons::Dateiname(Archivordner).c_str())) {
        while (dirent* e = ::readdir(d)) {
            // Names come from the file system in UTF-8, while the form's strings are in code page
            // 1252.
            const std::string n = Utf8ToCp1252(e->d_name);
            // The name must be longer than the ending, so "a.lumo" is listed and a bare ".lumo" is
            // not. The comparison minds the case: "a.LUMO" is left out.
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".lumo") == 0) FileListBox1->AddString(n.c_str());
        }
        ::closedir(d);
    }
    // 9.
    v.CheckDecimalPoint();
    // 10.
    if (QAction* a = FindMenuItem(CM_MENUEARCHIVOEFFNEN)) a->setVisible(true);
    // 11.
    HinweiseAn = true;
    HinweiseEinrichten();
    // 12. The number of an empty issuer number, which is empty.
    Zertifikatsnummer = ZertifikatsnummerBilden("");
    // Needs the archive folder of step 3 and the number formed just before it.
    AktuelleArchivdatei = Archivordner + v.MakeLumoFilename(Zertifikatsnummer);
    // 13.
    InterfaceRelease = "2.0.4";
    // 14.
    Hilfedatei = Programmordner + "VivedazoduzuriDE_NWG.chm";
    // The dialog keeps its own help path, so it has to be set again here whenever the form's is
    // changed.
    Options1->Hilfedatei = Hilfedatei;
    // 15.
    Options1->ReadOptions();
    // 16. The hints of this form hide after 5 seconds.
    Bezugsplatzierung = 0.33;
    Beschriftungsabstand = 5.0;
    Endbeschriftungsabstand = 2.0;
    for (const auto& [name, w] : Namen)
        if (QWidget* q = w->GetWidget(); q && !q->toolTip().isEmpty()) q->setToolTipDuration(5000);
    for (const auto& [name, s] : InfoLabels)
        if (QWidget* q = s->GetWidget(); q && !q->toolTip().isEmpty()) q->setToolTipDuration(5000);
    // 17.
    TabellenEinrichten();
    EingabefelderFreigeben();
    // 18. (the command line) and the showing are the start's.
    BereitText = "Bereit";
    // In batch mode neither a page is chosen nor the status text shown. BereitText is set before
    // the test all the same, since the PDF commands put it back when they are done.
    if (!Startwerte().BatchModus) {
        ErsteSeiteWaehlen();
        StatusText(BereitText);
    }
    // Taken last, so that the picture of the empty form includes what the steps above have put
    // into the fields. The command for a new form takes it again after clearing.
    LeerInhalt = Formularinhalt();
}

void TForm1NWG::EingabefelderFreigeben()
{
    TVexaCommons& v = VexaCommons();
    // The controls are named by strings, so the compiler does not notice a renamed one: Feld then
    // returns nullptr for it. A new text field has to be added here by hand.
    for (const char* n : {"Erstellungsdatum",
                          "GueltigBis",
                          "Hauptnutzung",
                          "Objekt_PLZ",
                          "Objekt_Ort",
                          "Objekt_Strasse",
                          "Baujahr_Gebaeude",
                          "Baujahr_Waermeerzeuger",
                          "Baujahr_Klimaanlage",
                          "Objekt_Gebaeudeteil",
                          "Nettogrundflaeche",
                          "Aussteller_Firma",
                          "Aussteller_Vorname_Name",
                          "Aussteller_Strasse_Nr",
                          "Aussteller_PLZ_Ort",
                          "VexaAusstellerNr",
                          "qP_Neubau",
                          "qP_Soll",
                          "HT_Ist",
                          "HT_Soll",
                          "CO2_Ist",
                          "VerbrauchskennwertHeizungWW",
                          "VergleichskennwertHeizungWW",
                          "VerbrauchskennwertStrom",
                          "VergleichskennwertStrom",
                          "StromverbrauchSonstigesText"})
        v.SetOneControl(Feld(n), true, true, true);
    // The boxes and radio buttons differ from the text fields above only in the last argument,
    // which is why they have a list of their own.
    for (const char* n : {"cbNeubau",
                          "cbVermietung",
                          "cbModernisierung",
                          "cbSonstiges",
                          "cbAushang",
                          "cbBedarf",
                          "cbVerbrauch",
                          "cbEigentuemer",
                          "cbAussteller",
                          "ErneuerbarBeruecksichtigt",
                          "ErneuerbarHeizung",
                          "ErneuerbarWW",
                          "ErneuerbarLueftung",
                          "cbFensterlueftung",
                          "cbSchachtlueftung",
                          "cbLueftungsanlageOhneWRG",
                          "cbLueftungsanlageMitWRG",
                          "rbEVWWenthalten",
                          "rbEVWWnichtEnthalten",
                          "StromverbrauchHatHeizung",
                          "StromverbrauchHatWW",
                          "StromverbrauchHatBeleuchtung",
                          "StromverbrauchHatLueftung",
                          "StromverbrauchHatKuehlung",
                          "StromverbrauchHatSonstiges",
                          "rbModMoeglich",
                          "rbModNichtMoeglich"})
        v.SetOneControl(Feld(n), true, true, false);
    for (TStringGrid* g :
         {GridEndenergie, GridVerteilungEnergiebedarf, GridVerbrauch1, GridVerbrauch2, GridModTipps, GridModVergleich})
        v.SetGridCellColors(g, clWindow);
}

// --- what the start asks

void TForm1NWG::Zeigen()
{
    // Create is called only when there is no window, so the method may be used again after the
    // form was hidden.
    if (!IsWindow()) Create();
    ShowWindow(SW_SHOW);
}

void TForm1NWG::ErsteSeiteWaehlen() { PageControl1->SetActivePage(TabAllgemein); }

void TForm1NWG::StatusText(const std::string& text) { StatusBar1->SetText(text.c_str()); }

void TForm1NWG::InVordergrund()
{
    // Raising changes the stacking order only; the keyboard focus has to be asked for separately
    // by activateWindow.
    if (QWidget* w = GetWidget()) {
        w->raise();
        w->activateWindow();
    }
}

int TForm1NWG::Ausfuehren()
{
    // If the form was closed before the event loop began, there would be nobody left to end the
    // loop, so it is not started.
    if (Beendet) return 0;
    Zeigen();
    // Laeuft tells FormClose whether there is a loop to end. It has to be set before exec, which
    // returns only after the closing.
    Laeuft = true;
    if (TApplication* app = GetApplication()) app->SetMainWindow(this);
    const int status = QApplication::exec();
    Laeuft = false;
    if (TApplication* app = GetApplication()) app->SetMainWindow(nullptr);
    return status;
}

// --- commands

void TForm1NWG::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    // Only commands without a control are taken here. A control whose id equals one of the
    // commands goes on to the base class.
    if (!control && NWGBefehl(id)) {
        MenueSymbolleiste(id);
        return;
    }
    TDecoratedFrame::EvCommand(id, control, notifyCode);
}

void TForm1NWG::EvCommandEnable(TCommandEnabler& ce)
{
    const UINT id = ce.GetId();
    // Must stand before the general test: the table commands are in NWGBefehle too and would
    // otherwise be enabled even with no table active.
    if (std::find(std::begin(NWGTabellenbefehle), std::end(NWGTabellenbefehle), id) != std::end(NWGTabellenbefehle)) {
        ce.Enable(VexaCommons().TabelleAktiv);
        return;
    }
    if (NWGBefehl(id)) {
        ce.Enable(true);
        return;
    }
    TDecoratedFrame::EvCommandEnable(ce);
}

void TForm1NWG::MenueSymbolleiste(UINT sender)
{
    TVexaCommons& v = VexaCommons();
    switch (sender) {
    case CM_MENUEDATEINEU:
        // If the question is not answered in favour of going on, the fields, the number and the
        // archive name all stay as they are.
        if (SpeichernAbfrage(true)) {
            ArchivLesenSchreiben("", rwmClear);
            // The new form is no longer the certificate before: it has no number and no name.
            Zertifikatsnummer.clear();
            // The file name is made from the number, so the number must have been cleared before
            // this line.
            AktuelleArchivdatei = Archivordner + v.MakeLumoFilename(Zertifikatsnummer);
            LeerInhalt = Formularinhalt();
        }
        break;
    case CM_MENUEARCHIVOEFFNEN:
    case CM_NWGTOOLOEFFNEN:
        // What was typed is not dropped for another archive without a question.
        if (VorOeffnenFragen()) DateiOeffnen("", true, false);
        break;
    case CM_MENUEARCHIVSPEICHERN:
    case CM_NWGTOOLSPEICHERN: SpeichernAbfrage(false); break;
    case CM_MENUESPEICHERNUNTER: SpeichernUnter(); break;
    case CM_MENUEBEENDEN: Schliessen(); break;
    case CM_MENUPDF:
    case CM_NWGTOOLPDF:
    case CM_MENUPDFAUSHANG:
    case CM_TOOLPDFAUSHANG: {
        // The menu and the tool button of a kind share one code: 10 for the two PDF commands, 20
        // for the two of the Aushang.
        const int art = sender == CM_MENUPDF || sender == CM_NWGTOOLPDF ? 10 : 20;
        StatusText("... generiere pdf-Datei");
        // The wait cursor lasts until the end of this block, so it also covers the opening of the
        // finished file.
        TWaitCursor sanduhr;
        // The file is opened only after a successful output. The status text is reset either way.
        if (PDFAusgabe(art)) v.OpenPDF(PdfAusgabeDatei);
        StatusText(BereitText);
        break;
    }
    case CM_MENUSENDLUMOFILES:
    case CM_TOOLSENDLUMOFILES:
        // Not on closing, no version check afterwards, the hint hidden.
        VersandEinrichten();
        v.SendLumoFiles(FileListBox1, false, false, true);
        break;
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
        // A plain file of that name counts as no folder too. The same path is converted twice in
        // different ways, by Dateiname for stat and to UTF-8 for OrdnerOeffnen.
        if (::stat(TVexaCommons::Dateiname(ordner).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            v.MyShowMessage(name + " ist noch nicht angelegt.");
        else if (!OrdnerOeffnen(Cp1252ToUtf8(ordner)))
            v.MyShowMessage(name + " kann nicht angezeigt werden.");
        break;
    }
    case CM_EINSTELLUNGEN1: Einstellungen1Click(); break;
    case CM_VERSIONPRUEFEN: VersionpruefenClick(); break;
    case CM_MENUTABZEILELOESCHEN: v.MenuTabZeileLoeschenClick(); break;
    case CM_MENUTABSPALTELOESCHEN: v.MenuTabSpalteLoeschenClick(); break;
    case CM_MENUTABALLLOESCHEN: v.MenuTabAllLoeschenClick(); break;
    case CM_MENUEHILFE:
    case CM_TOOLHILFE:
        // Only a missing help file is reported; other results of the call pass without a message.
        if (WinHelp(Hilfedatei, HELP_FINDER, 0) == THilfeErgebnis::DateiFehlt)
            v.MyShowMessage("Die Hilfe ist nicht installiert.");
        break;
    case CM_MENUEONLINEHELP: MenueOnlineHelpClick(); break;
    case CM_MENUEINFO:
        // A \x escape takes in every hexadecimal digit that follows it; here r and u end the
        // escapes. Where a letter from a to f comes next, the literal has to be split. The
        // temporary string lives until the call returns, so its c_str() may be passed.
        MessageBox(0,
                   (std::string("vexa - Energieausweis f\xFCr Geb\xE4ude") +
                    "\n\nAlle Rechte an Formular und Druckapplikation bei vexa.\n\nVersion: " + NWGProgrammVersion +
                    " (Druckapplikation)")
                       .c_str(),
                   Titel, MB_OK);
        break;
    default: break;
    }
}

void TForm1NWG::MenueOnlineHelpClick()
{
    TEinstellungen werte;
    // The settings are read anew at each call, so a changed address counts without a restart. With
    // an empty one nothing happens.
    EinstellungenLesen(Einstellungsdatei, werte);
    // Only an https address of the settings; a failure of the desktop is not reported.
    if (!werte.onlinehilfe_url.empty()) AdresseOeffnen(werte.onlinehilfe_url);
}

void TForm1NWG::Einstellungen1Click()
{
    if (Options1) Options1->Execute();
}

void TForm1NWG::VersionpruefenClick() { VexaCommons().VersionCheck(NWGProgrammVersion, false, true); }

// Where the mailing finds this form's archives, the list file and the mail's subject.
void TForm1NWG::VersandEinrichten()
{
    // Works on the record inside the shared services object, so it has to be called before each
    // mailing, as both the command and FormClose do.
    TVexaCommons::TVersandOrte& o = VexaCommons().Versand;
    o.Archivordner = Archivordner;
    o.VersandtOrdner = VersandtOrdner;
    o.NichtVersandtOrdner = NichtVersandtOrdner;
    o.Listendatei = Listendatei;
    o.Betreff = Mailbetreff;
    // The address is handed over, not the text: the mailing sees the name as it is at that moment,
    // even after a new form or another archive. For this reason the destructor has to clear it.
    o.AktuelleArchivdatei = &AktuelleArchivdatei;
}

// --- pictures

void TForm1NWG::GraphikLaden(TWindow* sender)
{
    // Tested before the dialog opens, so that no file is asked for that would then have no picture
    // to go to.
    if (sender != ImageGebaeudeFoto && sender != ImageAusstellerLogo && sender != ImageUnterschrift) return;
    TOpenSaveData daten(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                        "Alle Dateien (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
                        "JPEG Bilddatei (*.jpg)|*.jpg|JPEG Bilddatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
                        "Symbole (*.ico)|*.ico|Erweiterte Metadateien (*.emf)|*.emf|Metadateien (*.wmf)|*.wmf");
    // Cancelling leaves the picture and its path untouched.
    if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
    BildLaden(sender, daten.FileName);
}

void TForm1NWG::GraphikLaden(TFileDrop* sender)
{
    // A drop is ignored while the target is disabled or when it brought no file. Of several files
    // dropped together only the first is used.
    if (!sender || !sender->EnableDrop() || sender->Files().empty()) return;
    TWindow* bild = sender == FileDropGebaeudeFoto.get()     ? static_cast<TWindow*>(ImageGebaeudeFoto)
                    : sender == FileDropAusstellerLogo.get() ? static_cast<TWindow*>(ImageAusstellerLogo)
                    : sender == FileDropUnterschrift.get()   ? static_cast<TWindow*>(ImageUnterschrift)
                                                             : nullptr;
    if (bild) BildLaden(bild, sender->Files().front());
}

void TForm1NWG::BildLaden(TWindow* sender, const std::string& datei)
{
    // Dialog and drop both end here. The sender decides which picture, panel, title and path
    // member belong together; a fourth picture would need its branch here and in both
    // GraphikLaden.
    TPictureView* bild = nullptr;
    TWindow* panel = nullptr;
    std::string titel;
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
        // Only a TBindungsFehler becomes a message; any other exception goes on to the caller.
        VexaCommons().LoadImageToControl(bild, panel, titel, datei, true);
    } catch (const TBindungsFehler&) {
        VexaCommons().MyShowMessage("Fehler beim Laden der Graphik-Datei.");
    }
}

void TForm1NWG::btnEntfernenGebaeudeFotoClick()
{
    // Picture and path are cleared together, since the path is kept apart from what the control
    // shows.
    ImageGebaeudeFoto->Clear();
    GebaeudefotoPfad.clear();
}

void TForm1NWG::btnEntfernenAusstellerLogoClick()
{
    ImageAusstellerLogo->Clear();
    AusstellerLogoPfad.clear();
    // The logo's box goes off with the picture, as cbUnterschrift does for the signature; the
    // building photo has no such box here.
    Aussteller_AusgabeART->Uncheck();
}

void TForm1NWG::btnEntfernenUnterschriftClick()
{
    ImageUnterschrift->Clear();
    AusstellerUnterschriftPfad.clear();
    cbUnterschrift->Uncheck();
}

// --- closing

bool TForm1NWG::FormCloseQuery() { return OhneSpeicherfrage || SpeichernAbfrage(true); }

void TForm1NWG::FormClose()
{
    // The daily mailing offer; then the program ends.
    VersandEinrichten();
    VexaCommons().SendLumoFilesOnClose(FileListBox1);
    // Set even when no loop runs, so that a later Ausfuehren returns 0 at once instead of waiting
    // in a loop.
    Beendet = true;
    if (Laeuft) QCoreApplication::exit(0);
}

bool TForm1NWG::CanClose() { return FormCloseQuery(); }

// Does not call the base class: the window is hidden by Schliessen and destroyed only in the
// destructor.
void TForm1NWG::EvClose() { Schliessen(); }

void TForm1NWG::Schliessen()
{
    // A refusal ends here, before the mailing offer and before Beendet is set, and the form stays
    // open as it was.
    if (!FormCloseQuery()) return;
    FormClose();
    if (IsWindow()) ShowWindow(SW_HIDE);
}

// --- the controls' notifications

void TForm1NWG::Steuerung(UINT id, UINT code)
{
    // Ids without a name are ignored, and so are names for which no branch below exists. A control
    // that needs a handler must therefore be in IdNamen under exactly the name compared here.
    const auto it = IdNamen.find(id);
    if (it == IdNamen.end()) return;
    const std::string& n = it->second;
    if (code == BN_CLICKED) {
        if (n == "cbBedarf") cbBedarfClick();
        else if (n == "cbVerbrauch") cbVerbrauchClick();
        else if (n == "cbEigentuemer") cbEigentuemerClick();
        else if (n == "cbAussteller") cbAusstellerClick();
        else if (n == "StromverbrauchHatSonstiges") StromverbrauchHatSonstigesClick();
        else if (n == "btnEntfernenGebaeudeFoto") btnEntfernenGebaeudeFotoClick();
        else if (n == "btnEntfernenAusstellerLogo") btnEntfernenAusstellerLogoClick();
        else if (n == "btnEntfernenUnterschrift") btnEntfernenUnterschriftClick();
    } else if (code == EN_CHANGE) {
        // The two qP fields share one handler. The four address fields call theirs at each change
        // of the text, not on leaving the field.
        if (n == "qP_Neubau" || n == "qP_Soll") qP_NeubauChange();
        else if (n == "Objekt_Strasse" || n == "Objekt_PLZ" || n == "Objekt_Ort" || n == "Objekt_Gebaeudeteil")
            Objekt_AdresseExit();
    } else if (code == EN_SETFOCUS) {
        // Only a field now in Markiert is reset when it gets the focus; entering any other field
        // changes nothing.
        if (std::find(Markiert.begin(), Markiert.end(), Feld(n)) != Markiert.end()) MarkierungZuruecksetzen(Feld(n));
    }
}

// Empty at first, which makes FormCreate open the regular password store. A replacement has to be
// set before the form is constructed, since the constructor already runs FormCreate.
std::function<std::unique_ptr<TKennwortablage>()> TForm1NWG::Kennwortablage;

} // namespace certprint
