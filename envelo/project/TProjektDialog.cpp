/*
 * Builds the project dialog around its construction tree and envelope tree, lays out its controls,
 * runs its popup menus and closes the project. Buttons, tree notifications and menu picks arrive
 * through one response table; a popup sends its pick back as WM_COMMAND. The constructor makes
 * trees and editors and reads the column widths, SetupWindow then measures the template and fills
 * the trees, and sizing has no effect before that. Huelle and Aufbau point to the dialog's own
 * trees unless BaeumeSetzen replaces them. CanClose deals with the open windows first, then with
 * unsaved changes, and closes the project in Zustand last.
 */
#include "project/TProjektDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektEditoren.h"

#include "programm/ProjektIds.h"
#include "project/BauteilEditoren.h"
#include "project/ProjektSpeichern.h"
#include "project/TProjektWindow.h"

#include "programm/AutoSicherung.h"
#include "programm/ChartDaten.h"
#include "programm/Einzelblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "controls/TTreeList.h"
#include "owl/Controls.h"
#include "owl/TModule.h"
#include "owl/TApplication.h"
#include "owl/TMDI.h"
#include "toolbelt/ProfileText.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <filesystem>

// The table is searched in this order, the first entry wins.
DEFINE_RESPONSE_TABLE1(TProjektDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_WM_SIZE,
    EV_WM_TIMER,
    EV_COMMAND(IDCANCEL, CmCancel),
    EV_COMMAND(IDC_EINSTELLEN, CmProjekteinstellungen),
    EV_COMMAND(IDC_AUFBAU_AUFKLAPPEN, CmBauteilaufbauAufklappen),
    EV_COMMAND(IDC_AUFBAU_ZUKLAPPEN, CmBauteilaufbauZuklappen),
    EV_COMMAND(IDC_HUELLE_AUFKLAPPEN, CmHuellflaecheAufklappen),
    EV_COMMAND(IDC_HUELLE_ZUKLAPPEN, CmHuellflaecheZuklappen),
    EV_COMMAND(IDC_AUFBAU_MARKIEREN, CmBauteilaufbauMarkieren),
    EV_COMMAND(CM_FASSADE_MARKIEREN, CmBauteilaufbauMarkieren),
    EV_COMMAND(CM_PROJEKTBAUTEIL_MARKIEREN, CmBauteilaufbauMarkieren),
    EV_COMMAND(CM_AUFBAU_MARKIEREN, CmBauteilaufbauMarkieren),
    EV_COMMAND(IDC_HUELLE_MARKIEREN, CmHuellflaecheMarkieren),
    EV_COMMAND(CM_HUELLFLAECHEN_DATENBLATT, CmHuellflaechenDatenblatt),
    EV_COMMAND_ENABLE(CM_HUELLFLAECHEN_DATENBLATT, CeHuellflaechenDatenblatt),
    EV_COMMAND(CM_AUFBAU_UMBENENNEN, CmBauteilaufbauUmbenennen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_DBLCLK, CmBauteilaufbauUmbenennen),
    EV_COMMAND(CM_PROJEKTBAUTEILE_UMBENENNEN, CmProjektbauteileUmbenennen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_BUTTON, HuellflaechenZeileAufklappen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_OPENKEY, HuellflaechenZeileAufklappen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_BUTTON, BauteilaufbauZeileAufklappen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_OPENKEY, BauteilaufbauZeileAufklappen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_SELCHANGE, HuellflaechenAuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_SELCHANGE, BauteilaufbauAuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_SETFOCUS, HuellflaechenFokus),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_SETFOCUS, BauteilaufbauFokus),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_DBLCLK, HuellflaechenNamenBearbeiten),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_EDITCANCEL, HuellflaechenBearbeitungAbbrechen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_EDITCANCEL, BauteilaufbauBearbeitungAbbrechen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_EDITACCEPT, HuellflaechenBearbeitungBeenden),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_EDITACCEPT, BauteilaufbauBearbeitungBeenden),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_MENUKEY, HuellflaechenKontextmenue),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_RCLICK, HuellflaechenKontextmenue),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_MENUKEY, BauteilaufbauKontextmenue),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_RCLICK, BauteilaufbauKontextmenue),
    EV_CBN_SELCHANGE(IDC_ZUSATZANFORDERUNGEN, ZusatzanforderungAuswaehlen),
    // Facades, placed elements and constructions.
    EV_COMMAND(IDC_HUELLE_NEU, CmFassadeNeu),
    EV_COMMAND(CM_FASSADE_NEU, CmFassadeNeu),
    EV_COMMAND(IDC_HUELLE_AENDERN, CmHuellflaecheAendern),
    EV_COMMAND(CM_FASSADE_AENDERN, CmHuellflaecheAendern),
    EV_COMMAND(CM_PROJEKTBAUTEIL_AENDERN, CmHuellflaecheAendern),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_ROWDBLCLK, CmHuellflaecheAendern),
    EV_COMMAND(IDC_HUELLE_KOPIEREN, CmHuellflaecheKopieren),
    EV_COMMAND(CM_FASSADE_KOPIEREN, CmHuellflaecheKopieren),
    EV_COMMAND(CM_PROJEKTBAUTEIL_KOPIEREN, CmHuellflaecheKopieren),
    EV_COMMAND(IDC_HUELLE_LOESCHEN, CmHuellflaecheLoeschen),
    EV_COMMAND(CM_FASSADE_LOESCHEN, CmHuellflaecheLoeschen),
    EV_COMMAND(CM_PROJEKTBAUTEIL_LOESCHEN, CmHuellflaecheLoeschen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_RETURN, HuellflaechenSpalteAktivieren),
    EV_COMMAND(IDC_BEWEGEN, CmBauteilBewegen),
    EV_COMMAND(CM_PROJEKTBAUTEIL_BEWEGEN, CmBauteilBewegen),
    EV_COMMAND(IDC_ZUORDNEN, CmBauteilHuellflaecheZuordnen),
    EV_COMMAND(CM_AUFBAU_ZUORDNEN, CmBauteilHuellflaecheZuordnen),
    EV_COMMAND(IDC_NEU_ZUORDNEN, CmBauteilaufbauNeuZuordnen),
    EV_COMMAND(CM_AUFBAU_NEU_ZUORDNEN, CmBauteilaufbauNeuZuordnen),
    EV_COMMAND(IDC_AUFBAU_NEU, CmBauteilaufbauNeu),
    EV_COMMAND(CM_AUFBAU_NEU, CmBauteilaufbauNeu),
    EV_COMMAND(IDC_AUFBAU_AENDERN, CmBauteilaufbauAendern),
    EV_COMMAND(CM_AUFBAU_AENDERN, CmBauteilaufbauAendern),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_RETURN, CmBauteilaufbauAendern),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_ROWDBLCLK, BauteilaufbauOeffnen),
    EV_COMMAND(IDC_AUFBAU_KOPIEREN, CmBauteilaufbauKopieren),
    EV_COMMAND(CM_AUFBAU_KOPIEREN, CmBauteilaufbauKopieren),
    EV_COMMAND(IDC_AUFBAU_LOESCHEN, CmBauteilaufbauLoeschen),
    EV_COMMAND(CM_AUFBAU_LOESCHEN, CmBauteilaufbauLoeschen),
    EV_COMMAND(IDC_ASSISTENT, CmNeuAssistent),
    EV_COMMAND(IDC_AUS_DATENBANK, CmAusDatenbankEinfuegen),
    EV_COMMAND(CM_AUFBAU_AUS_DATENBANK, CmAusDatenbankEinfuegen),
    EV_COMMAND(CM_IN_DATENBANK, CmInDatenbankSpeichern),
    EV_COMMAND(CM_AUFBAU_IN_DATENBANK, CmInDatenbankSpeichern),
    EV_COMMAND(CM_TEMPERATURGRAFIK, CmTemperaturGrafik),
    EV_COMMAND(CM_GLASERGRAFIK, CmGlaserGrafik),
    EV_COMMAND(IDC_NACHWEISE, CmAusfuehrlicheNachweise),
    EV_COMMAND(CM_NACHWEISE, CmAusfuehrlicheNachweise),
    EV_COMMAND(CM_BAUTEILDATEN, CmBauteilaufbauDatenblatt),
    EV_COMMAND(CM_AUFBAU_DATENBLATT, CmBauteilaufbauDatenblatt),
    EV_COMMAND(CM_PROJEKTBAUTEIL_DATENBLATT, CmProjektbauteilDatenblatt),
    EV_COMMAND(CM_PERIODISCHER_WAERMEDURCHGANG, CmBauteilaufbauPeriodisch),
    EV_COMMAND(CM_AUFBAU_PERIODISCH, CmBauteilaufbauPeriodisch),
    EV_COMMAND(CM_PROJEKTBAUTEIL_PERIODISCH, CmProjektbauteilPeriodisch),
    EV_COMMAND(CM_TEMPERATURVERLAUF, CmBauteilaufbauTemperaturverlauf),
    EV_COMMAND(CM_AUFBAU_TEMPERATURVERLAUF, CmBauteilaufbauTemperaturverlauf),
    EV_COMMAND(CM_PROJEKTBAUTEIL_TEMPERATURVERLAUF, CmProjektbauteilTemperaturverlauf),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_DRAGBEGIN, HuellflaechenZiehen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_DRAGMOVE, HuellflaechenZiehen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_DROP, HuellflaechenAblegen),
    EV_CHILD_NOTIFY(IDC_HUELLBAUM, TLN_DRAGCANCEL, ZiehenAbbrechen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_DRAGBEGIN, BauteilaufbauZiehen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_DRAGMOVE, BauteilaufbauZiehen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_DROP, BauteilaufbauAblegen),
    EV_CHILD_NOTIFY(IDC_AUFBAUBAUM, TLN_DRAGCANCEL, ZiehenAbbrechen),
    EV_COMMAND_ENABLE(CM_PROJEKTBAUTEIL_PERIODISCH, CePBauteilGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_PERIODISCH, CeRBauteilGewaehlt),
    EV_COMMAND_ENABLE(CM_PROJEKTBAUTEIL_TEMPERATURVERLAUF, CePBauteilGewaehlt),
    EV_COMMAND_ENABLE(CM_PROJEKTBAUTEILE_UMBENENNEN, CeBauteilaufbauGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_TEMPERATURVERLAUF, CeRBauteilGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_UMBENENNEN, CeBauteilaufbauGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_AENDERN, CeBauteilaufbauGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_KOPIEREN, CeBauteilaufbauGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_ZUORDNEN, CeHuellflaecheZuordnen),
    EV_COMMAND_ENABLE(CM_AUFBAU_NEU_ZUORDNEN, CeNeuZuordnen),
    EV_COMMAND_ENABLE(CM_AUFBAU_IN_DATENBANK, CeBauteilaufbauGewaehlt),
    EV_COMMAND_ENABLE(CM_AUFBAU_DATENBLATT, CeBauteilaufbauGewaehlt),
END_RESPONSE_TABLE;

// Shared by all project dialogs; each LayoutVorbereiten that finds a template computes it anew.
projektlayout::TFaktoren TProjektDialog::LayoutFaktoren;

namespace {


// Holds the replacement for the popup menu. While the function is empty, Kontextmenue shows a real
// QMenu.
TProjektDialog::TMenueAnzeige& MenueAnzeige()
{
    static TProjektDialog::TMenueAnzeige anzeige;
    return anzeige;
}

// The wheel over a tree reaches the dialog, which scrolls the tree with the focus.
class TRadFilter : public QObject {
public:
    // The filter becomes a QObject child of besitzer and is deleted with it, so the callback must
    // stay usable for as long as besitzer lives.
    TRadFilter(QObject* besitzer, std::function<void(int)> rad) : QObject(besitzer), Rad(std::move(rad)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        // A purely horizontal turn gives 0 and is not passed on, because EvMouseWheel takes each
        // value that is not above 0 as a turn downwards.
        if (delta != 0) Rad(delta);
        // Every wheel event is consumed, otherwise the scroll area would scroll by itself in
        // addition to the dialog.
        return true;
    }

private:
    std::function<void(int)> Rad;
};

} // namespace

namespace {
// Null stands for the default, TEnveloEditoren.
TProjektDialog::TEditorenFabrik EditorenFabrik = nullptr;
}

// Returns the previous factory so that the caller can put it back. Dialogs that already exist keep
// their editors, since the factory is asked only in the constructor.
TProjektDialog::TEditorenFabrik TProjektDialog::SetEditorenFabrik(TEditorenFabrik fabrik)
{
    const TEditorenFabrik vorher = EditorenFabrik;
    EditorenFabrik = fabrik;
    return vorher;
}

TProjektDialog::TProjektDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand)
    : TDialog(parent, resId), Zustand(zustand),
      SpeichernUnterDaten(OFN_EXPLORER | OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                          "Projekt Dateien *.pbt |*.pbt|Alle Dateien *.* |*.*", nullptr, "pbt")
{
    EigenerAufbaubaum = new TTreeList(this, IDC_AUFBAUBAUM);
    EigenerHuellbaum = new TTreeList(this, IDC_HUELLBAUM);
    EigeneEditoren = EditorenFabrik ? EditorenFabrik(zustand) : std::make_unique<TEnveloEditoren>(zustand);
    EditorenZeiger = EigeneEditoren.get();
    Aufbau = EigenerAufbaubaum;
    Huelle = EigenerHuellbaum;
    // The column widths: two of the construction tree, three of the envelope tree.
    const char* ini = Zustand.IniDateiPfad.c_str();
    char text[30];
    GetPrivateProfileString("Einstellungen", "ProjektWindowSpRBt", "200,100", text, sizeof text, ini);
    // Preset to 0, so a number the parser does not deliver counts as "no width".
    int zwei[2] = {0, 0};
    ProfileParseIntegers(text, zwei, 2);
    AufbauBreiten = {zwei[0], zwei[1]};
    // The first width decides for both: a stored "0,90" gives 180 and 110, while "150,0" stays as
    // it is.
    if (AufbauBreiten[0] == 0) AufbauBreiten = {180, 110};
    // A first width of 0 means that nothing usable is stored. SpaltenEinrichten then starts with
    // 100 for each column and SetupWindow fits the columns to their contents.
    GetPrivateProfileString("Einstellungen", "ProjektWindowSp", "0,0,0", text, sizeof text, ini);
    int drei[3] = {0, 0, 0};
    ProfileParseIntegers(text, drei, 3);
    HuellBreiten = {drei[0], drei[1], drei[2]};
}

TProjektDialog::~TProjektDialog() = default;

// Null when no project is open, so callers have to check the result.
TProjekt* TProjektDialog::Variante() const
{
    const TGesamtProjekt* p = Zustand.Projekt();
    return p ? p->AktVariante : nullptr;
}

void TProjektDialog::BaeumeSetzen(TTreeListInterface* huelle, TTreeListInterface* aufbau)
{
    // Null brings back the dialog's own tree. The wheel filter and the focus change after a rename
    // stay with the own trees in either case.
    Huelle = huelle ? huelle : EigenerHuellbaum;
    Aufbau = aufbau ? aufbau : EigenerAufbaubaum;
}

void TProjektDialog::SetupWindow()
{
    // The base class comes first, because the steps below work on the child controls and their
    // widgets.
    TDialog::SetupWindow();
    SetBkgndColor(TColor(255, 255, 255));
    if (QWidget* w = ChildWithId(IDC_EINSTELLEN) ? ChildWithId(IDC_EINSTELLEN)->GetWidget() : nullptr)
        w->setToolTip(QString::fromStdString(Cp1252ToUtf8(Text(IDS_EINSTELLEN_TIPP))));
    LayoutVorbereiten();
    SpeichernUnterDaten.InitialDir = AlsText(Zustand.ProgrammPfad);
    SpaltenEinrichten();
    GlyphenSetzen();
    Huelle->EnableDrag(true);
    Aufbau->EnableDrag(true);
    // The filter sits on the viewport, since that is the widget of a QAbstractScrollArea that
    // receives the wheel events, not the area itself.
    for (TTreeList* baum : {EigenerHuellbaum, EigenerAufbaubaum})
        if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(baum->GetWidget()))
            flaeche->viewport()->installEventFilter(new TRadFilter(Context(), [this](int d) { EvMouseWheel(d); }));
    HuellZeile = 0;
    HuellflaechenBaumFuellen();
    // Fitting to the contents needs the rows, so it follows the fill; widths the user has stored
    // are left alone.
    if (HuellBreiten[0] == 0) Huelle->SizeColumnsToContents();
    Huelle->ClearSelection();
    AufbauZeile = 0;
    BauteilaufbauBaumFuellen();
    Aufbau->ClearSelection();
    ProjektdatenAnzeigen();
    if (Zustand.AutoSpeichernEin) {
        // The counter starts afresh with the timer. If the timer cannot be set, the user is told
        // and the dialog goes on without automatic saving.
        AutoSpeichernZaehler = 0;
        if (!SetTimer(AutoSpeichernTimer, Minute)) Meldung(GetHandle(), IDS_KEIN_ZEITGEBER, IDS_INFO, MB_OK);
    }
}

void TProjektDialog::Destroy(int retVal)
{
    // An open rename is dropped while its tree still exists; the base call takes the windows down.
    BearbeitungAbbrechen();
    TDialog::Destroy(retVal);
}

bool TProjektDialog::HandleQtEvent(QObject* target, QEvent* event)
{
    // Only wheel events on the dialog's own surface are handled here; those over the two trees are
    // caught by TRadFilter.
    if (event->type() == QEvent::Wheel && target == GetWidget()) {
        EvMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return TDialog::HandleQtEvent(target, event);
}

void TProjektDialog::SpaltenEinrichten()
{
    const auto spalte = [](int breite, bool zahl, const std::string& titel) {
        Spaltenbeschreibung s;
        s.Breite = breite;
        s.Ausrichtung = zahl ? TAusrichtung::Rechts : TAusrichtung::Links;
        s.TitelAusrichtung = s.Ausrichtung;
        s.Titel = titel;
        return s;
    };
    // Eight points at 96 dpi: -8 * 96 / 72 is -768 / 72, which integer division cuts to -10. The
    // negative sign asks for the character height instead of the cell height.
    const TFont schrift("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL);
    std::vector<QPixmap> bilder;
    // The trees get the pictures as a plain list, so the order closed, open, leaf must be kept.
    // Without a module the list stays empty and SetImages is not called.
    if (const TModule* m = GetModule())
        for (UINT id : {IDB_ZEILE_ZU, IDB_ZEILE_OFFEN, IDB_ZEILE_BLATT}) bilder.push_back(m->LoadBitmap(id));
    for (TTreeListInterface* baum : {Huelle, Aufbau}) {
        baum->SetFont(schrift);
        baum->SetBackgroundColor(TColor::White);
        if (!bilder.empty()) baum->SetImages(bilder);
    }
    // The first stored width decides for all three: if it is 0, each column gets 100, whatever the
    // other two say. The last column always gets -1 and is not among the stored widths. The titles
    // are in code page 1252, where \xb2 is the superscript two.
    Huelle->SetColumns({spalte(HuellBreiten[0] > 0 ? HuellBreiten[0] : 100, false, Text(IDS_GEBAEUDEHUELLFLAECHEN)),
                        spalte(HuellBreiten[0] > 0 ? HuellBreiten[1] : 100, false, Text(IDS_KURZNAME)),
                        spalte(HuellBreiten[0] > 0 ? HuellBreiten[2] : 100, false, Text(IDS_TYP)),
                        spalte(-1, true, Text(IDS_FLAECHE) + " [m\xb2]")});
    // The title with the \xe4 is split into two literals because the following "c" is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    Aufbau->SetColumns({spalte(AufbauBreiten[0], false, Text(IDS_BAUTEILAUFBAUTEN)),
                        spalte(AufbauBreiten[1], true, "H\xfcllfl\xe4" "chenanteil"),
                        spalte(-1, true, Text(IDS_U_WERT) + " [W/m\xb2K]")});
}

void TProjektDialog::GlyphenSetzen()
{
    const TModule* m = GetModule();
    if (!m) return;
    const struct {
        int Knopf;
        UINT Bild, Aus;
    } glyphen[] = {{IDC_AUFBAU_ZUKLAPPEN, IDB_ZUKLAPPEN, 0}, {IDC_AUFBAU_AUFKLAPPEN, IDB_AUFKLAPPEN, 0},
                   {IDC_AUFBAU_MARKIEREN, IDB_MARKIEREN, 0}, {IDC_HUELLE_ZUKLAPPEN, IDB_ZUKLAPPEN, 0},
                   {IDC_HUELLE_AUFKLAPPEN, IDB_AUFKLAPPEN, 0}, {IDC_HUELLE_MARKIEREN, IDB_MARKIEREN, 0},
                   {IDC_ZUORDNEN, IDB_ZUORDNEN, IDB_ZUORDNEN_AUS}, {IDC_NEU_ZUORDNEN, IDB_NEU_ZUORDNEN, IDB_NEU_ZUORDNEN_AUS},
                   {IDC_URTEIL_BILD, IDB_UNBEKANNT, 0}};
    for (const auto& g : glyphen) {
        const TWindow* k = ChildWithId(g.Knopf);
        auto* knopf = k ? qobject_cast<QAbstractButton*>(k->GetWidget()) : nullptr;
        // An id without a button in this template is passed over, so the table may name more
        // controls than the dialog has.
        if (!knopf) continue;
        QIcon symbol(m->LoadBitmap(g.Bild));
        // With Aus at 0 the normal picture also serves the disabled state; without the added
        // pixmap Qt would derive a greyed one by itself.
        const QPixmap aus = g.Aus ? m->LoadBitmap(g.Aus) : m->LoadBitmap(g.Bild);
        symbol.addPixmap(aus, QIcon::Disabled);
        knopf->setIcon(symbol);
    }
}

// --- closing the project ---

bool TProjektDialog::BearbeitungsfensterSchliessen()
{
    // Closing has two passes: every window is asked first, and only when all have agreed are they
    // closed. A refusal by the last one therefore leaves the earlier ones open.
    std::vector<TWindow*> zugestimmt;
    const auto fragen = [&](TWindow* w) -> bool {
        // A missing window counts as agreement and is not put on the list.
        if (!w) return true;
        if (!w->CanClose()) {
            w->BringWindowToTop();
            return false;
        }
        zugestimmt.push_back(w);
        return true;
    };
    for (TWindow* w : Projekteditoren())
        if (!fragen(w)) return false;
    for (const TEinzelfenster* raumliste : {&Fensterverzeichnis().Raumliste2001, &Fensterverzeichnis().Raumliste})
        if (raumliste->Offen && !fragen(raumliste->Fenster)) return false;
    for (TWindow* w : zugestimmt) Schliessen(w);
    // The output windows are closed without a question, and only after no editor has objected.
    AusgabefensterSchliessen();
    return true;
}

void TProjektDialog::Schliessen(TWindow* fenster)
{
    if (!fenster) return;
    // The window is taken down now but its object is deleted later, so code still running in that
    // window does not lose the object under its feet.
    fenster->Destroy();
    DeleteWindowLater(fenster);
}

void TProjektDialog::AusgabefensterSchliessen()
{
    // Windows on records of the libraries (no project number) stay open.
    AusgabenSchliessen([](const TAusgabeInhalt& i) { return i.Aufbau != -1; });
    NachweisfensterSchliessen();
    for (TWindow* w : ProjektblaetterAustragen()) Schliessen(w);
}

TAusgabeInhalt TProjektDialog::Ausgabeinhalt(const TListenfenster& e)
{
    TAusgabeInhalt i;
    i.Fenstertyp = e.RFenster != nullptr;
    // The window type has precedence over the component. An entry on window type 7 gives
    // Fenstertyp true and Aufbau 7; an entry with neither gives -1, the value the callers test
    // for.
    i.Aufbau = e.RFenster ? e.RFenster->Nummer : e.RBauteil ? e.RBauteil->Nummer : -1;
    i.Bereich = e.Bereich;
    i.Platzierung = e.PFenster ? e.PFenster->Nummer : e.PBauteil ? e.PBauteil->Nummer : -1;
    return i;
}

bool TProjektDialog::AusgabefensterOffen() const
{
    // The same test as in AusgabefensterSchliessen: a window on a library record does not count as
    // open output of the project.
    for (const TFensterListe* liste : Ausgabelisten())
        for (const TListenfenster& e : *liste)
            if (Ausgabeinhalt(e).Aufbau != -1) return true;
    const TOffeneFenster& f = Fensterverzeichnis();
    return !Verzeichnis.Einzelfenster.empty() || f.Waermeschutznachweis.Offen || f.Feuchteschutznachweis.Offen ||
           f.Bauteilkatalog.Offen || ProjektblattOffen();
}

void TProjektDialog::AusgabenSchliessen(const std::function<bool(const TAusgabeInhalt&)>& zeigt)
{
    // The windows are collected first, because closing them while walking the lists would
    // invalidate the iterators.
    std::vector<TWindow*> weg;
    for (const TFensterListe* liste : Ausgabelisten())
        for (const TListenfenster& e : *liste)
            if (zeigt(Ausgabeinhalt(e))) weg.push_back(e.Fenster);
    // Each window's entry goes as it closes.
    for (TWindow* w : weg) Schliessen(w);
}

void TProjektDialog::SpaltenbreitenSchreiben()
{
    const char* ini = Zustand.IniDateiPfad.c_str();
    char text[64];
    std::vector<Spaltenbeschreibung> spalten = Huelle->GetColumns();
    // A column the tree does not have is written as 0. If that is the first one, the next dialog
    // falls back to the starting widths.
    int drei[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < static_cast<int>(spalten.size()); ++i) drei[i] = spalten[i].Breite;
    // A negative result means the text could not be made; the entry in the ini file then keeps its
    // old value.
    if (ProfileMakeIntegers(text, sizeof text, drei, 3) >= 0)
        WritePrivateProfileString("Einstellungen", "ProjektWindowSp", text, ini);
    spalten = Aufbau->GetColumns();
    int zwei[2] = {0, 0};
    for (int i = 0; i < 2 && i < static_cast<int>(spalten.size()); ++i) zwei[i] = spalten[i].Breite;
    if (ProfileMakeIntegers(text, sizeof text, zwei, 2) >= 0)
        WritePrivateProfileString("Einstellungen", "ProjektWindowSpRBt", text, ini);
}

bool TProjektDialog::CanClose()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return true;
    // The editors come before the check for changes, so that whatever they store on closing is
    // counted there. They stay closed even if the user cancels at the question further down.
    if (!BearbeitungsfensterSchliessen()) return false;
    if (!TDialog::CanClose()) return false;
    SpaltenbreitenSchreiben();
    ChartPlatzierungSchreiben(Zustand.IniDateiPfad);
    // Shared end of the three ways out. It has to be the last step, because projekt must not be
    // used after ProjektSchliessen.
    const auto schliessen = [this] {
        AutoSicherungLoeschen();
        ChartBibliothek().CloseChart();
        Zustand.ProjektSchliessen();
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
    };
    // Taken as a copy before the question, so a save under another name does not alter which base
    // the clean-up below works on.
    const std::string basis = Basis(*projekt);
    // Opened read-only, the side files and their backups are the other program's: closing
    // leaves them as they are, and a Yes saves under a name of its own.
    const bool fremd = Zustand.NurLesen();
    if (!Zustand.ProjektGeaendert()) {
        // For a project opened read-only the && stops at !fremd: nothing is deleted and no message
        // appears.
        if (!fremd && !SicherungenLoeschen(*projekt, basis))
            Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        schliessen();
        return true;
    }
    const std::string frage = TextMit(IDS_PROJEKT_GEAENDERT_SPEICHERN, projekt->GetFileName(1));
    const int antwort =
        MessageBox(GetHandle(), frage.c_str(), Text(IDS_PROJEKT_SCHLIESSEN).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (antwort == IDYES) {
        // The close goes on only when the save reports a written file.
        if (!ProjektSpeichern()) return false;
        if (!fremd && !SicherungenLoeschen(*projekt, basis))
            Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        schliessen();
        return true;
    }
    // Everything except a clear No keeps the project open, including Cancel and a box closed with
    // Escape.
    if (antwort != IDNO) return false;
    // The changes are thrown away: the side files return to the state of the opening.
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    if (fremd) {
        // nothing of the other program's is touched
    } else if (!Zustand.ProjektUnbenannt()) {
        // The working files go before the backups are copied back. A file made since the opening
        // has no backup to overwrite it and would otherwise stay behind.
        if (!ArbeitsdateienLoeschen(*projekt, basis))
            Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        bool ok = true;
        // The copy stands to the left of && so that it runs for every kind, even after a failure.
        // With the operands exchanged, the first failure would keep the remaining kinds from being
        // restored.
        for (const auto& a : SeitenArten)
            ok = projekt->ZusatzFilesKopieren(basis, basis, a.Sicherung, a.Arbeit, a.Einzeln) && ok;
        if (!ok) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_WIEDERHERGESTELLT, IDS_INFO, MB_OK);
        SicherungenLoeschen(*projekt, basis);
    } else if (!ArbeitsdateienLoeschen(*projekt, Zustand.ProgrammPfad + AlsPfad(Text(IDS_UNBENANNT)))) {
        Meldung(GetHandle(), IDS_UNBENANNT_NICHT_ENTFERNT, IDS_INFO, MB_OK);
    }
    schliessen();
    return true;
}

// --- Enter, Escape and the wheel ---

void TProjektDialog::CmOk()
{
    // Enter takes an open rename over; otherwise it does nothing, so it never closes the project.
    if (!BearbeitungOffen()) return;
    // The tree is noted beforehand, because ending the rename may clear BearbeitungsBaum.
    TTreeListInterface* baum = BearbeitungsBaum;
    BearbeitungBeenden();
    // If the rename is still open after BearbeitungBeenden, the focus is left where it is.
    // Otherwise it returns to the tree the rename belonged to.
    if (!BearbeitungOffen() && baum == EigenerHuellbaum) EigenerHuellbaum->SetFocus();
    else if (!BearbeitungOffen() && baum == EigenerAufbaubaum) EigenerAufbaubaum->SetFocus();
}

void TProjektDialog::CmCancel()
{
    // Escape closes the project through the main client, as its close command does.
    TWindow* client = Client ? static_cast<TWindow*>(Client) : nullptr;
    // Without a Client the parent of the project window takes its place; if that is missing too,
    // Escape does nothing.
    if (!client && ProjektFenster) client = ProjektFenster->GetParentO();
    // Sent, not posted: the closing runs inside this call, so nothing of the dialog may be used
    // after it.
    if (client) client->SendMessage(WM_COMMAND, CM_PROJEKT_SCHLIESSEN);
}

void TProjektDialog::EvMouseWheel(int delta)
{
    for (TTreeListInterface* baum : {Aufbau, Huelle}) {
        // Without the focus in one of the trees the wheel moves nothing.
        if (!baum->HasFocus()) continue;
        const int oben = baum->GetTopRow();
        if (oben < 0) continue;
        // One row for each event, however large the turn: from top row 5, a delta of 120 or 360
        // leads to 4 and -120 leads to 6. Upwards it stops at row 0.
        baum->SetTopRow(delta > 0 ? std::max(0, oben - 1) : oben + 1);
    }
}

// --- the layout ---

void TProjektDialog::LayoutVorbereiten()
{
    const TDialogTemplate* t = GetTemplate();
    // Without a template LayoutBereit is not set, and LayoutAnpassen returns at once.
    if (!t) return;
    const auto& liste = projektlayout::Steuerelemente;
    // Referenz runs parallel to Steuerelemente, so entry i must describe the control at i. A
    // control the template lacks leaves its entry unchanged.
    for (size_t i = 0; i < liste.size(); ++i) {
        const int id = liste[i].Id;
        // The construction tree's row reads "Neu", "Ändern", "Löschen", "Kopieren": the two
        // last buttons change places; the frame above the verdict is one unit lower and thinner.
        const int quelle = id == IDC_AUFBAU_LOESCHEN ? IDC_AUFBAU_KOPIEREN : id == IDC_AUFBAU_KOPIEREN ? IDC_AUFBAU_LOESCHEN : id;
        for (const TControlTemplate& c : t->Controls) {
            if (c.Id != quelle) continue;
            int y = c.Y, h = c.Cy;
            // A combo box's height in the template includes its list; the control is one line high.
            if (c.ClassName == "ComboBox") h = std::min(h, 14);
            if (id == IDC_LINIE_126) {
                y = c.Y + 1;
                h = 1;
            }
            // Turns dialog units into pixels. The corners are passed, not the size: x 10 with
            // width 50 goes in as 10 to 60.
            Referenz[i] = MapDialogRect(TRect(c.X, y, c.X + c.Cx, y + h));
            break;
        }
    }
    // The factors are derived from the first control's rectangle, so they can only be computed
    // after the loop has filled it.
    LayoutFaktoren = projektlayout::Faktoren(Referenz[0]);
    LayoutBereit = true;
}

void TProjektDialog::EvSize(UINT, TSize& size) { LayoutAnpassen(size); }

void TProjektDialog::LayoutAnpassen(const TSize& client)
{
    // A size message can arrive before SetupWindow has measured the template; there is nothing to
    // arrange from then.
    if (!LayoutBereit) return;
    // Each run starts from the template's rectangles and not from the current positions, so
    // rounding does not add up over many size changes.
    const auto ziele = projektlayout::Anordnen(Referenz, LayoutFaktoren, client);
    const auto setzen = [this](const projektlayout::TZiel& z) {
        if (TWindow* w = ChildWithId(z.Id)) w->MoveWindow(z.Rechteck.left, z.Rechteck.top, z.Rechteck.Width(), z.Rechteck.Height());
    };
    // A control is held from painting while it moves rather than hidden: hidden and shown
    // again, each would ask for a paint of its own after the window's (and lose the focus).
    const auto zeigen = [this](int id, int art) {
        TWindow* w = ChildWithId(id);
        if (!w) return;
        // SW_HIDE only stops the painting here. Each such call needs a later one with another
        // value, or the control would no longer be repainted.
        if (QWidget* q = w->GetWidget()) q->setUpdatesEnabled(art != SW_HIDE);
        if (art != SW_HIDE) w->ShowWindow(art);
    };
    using projektlayout::TGruppe;
    // Moves all controls of the given groups. The ids are gathered first because the targets carry
    // only the id, while the group stands in Steuerelemente.
    const auto gruppe = [&](std::initializer_list<TGruppe> gruppen, bool verbergen) {
        std::vector<int> ids;
        for (const auto& z : ziele)
            for (size_t i = 0; i < projektlayout::Steuerelemente.size(); ++i)
                if (projektlayout::Steuerelemente[i].Id == z.Id &&
                    std::find(gruppen.begin(), gruppen.end(), projektlayout::Steuerelemente[i].Gruppe) != gruppen.end())
                    ids.push_back(z.Id);
        // Holding, moving and releasing are separate passes, so that no control paints while
        // others of its box are still in their old place.
        if (verbergen)
            for (int id : ids) zeigen(id, SW_HIDE);
        for (const auto& z : ziele)
            if (std::find(ids.begin(), ids.end(), z.Id) != ids.end()) setzen(z);
        if (verbergen)
            for (int id : ids) zeigen(id, SW_SHOWNORMAL);
    };
    // The trees are held while they and their buttons move, each panel box while it moves.
    zeigen(IDC_AUFBAUBAUM, SW_HIDE);
    zeigen(IDC_HUELLBAUM, SW_HIDE);
    // Called with false, because the trees are already held by the two calls before it and must
    // not be released until their buttons have moved as well.
    gruppe({TGruppe::Aufbaubaum, TGruppe::Huellbaum, TGruppe::Aufbauknoepfe, TGruppe::Huellknoepfe}, false);
    zeigen(IDC_AUFBAUBAUM, SW_SHOWNORMAL);
    zeigen(IDC_HUELLBAUM, SW_SHOWNORMAL);
    gruppe({TGruppe::Projekt}, true);
    gruppe({TGruppe::Nachweis}, true);
    // In this panel only the verdict is held. It is released last, after everything around it has
    // reached its place.
    zeigen(IDC_URTEIL, SW_HIDE);
    gruppe({TGruppe::Anforderung, TGruppe::Anforderungstitel, TGruppe::Anforderungsliste}, false);
    zeigen(IDC_LINIE_126, SW_SHOWNORMAL);
    zeigen(IDC_URTEIL, SW_SHOWNORMAL);
}

// --- popup menus ---

TProjektDialog::TMenueAnzeige TProjektDialog::SetMenueAnzeige(TMenueAnzeige anzeige)
{
    // The old function is moved out before the new one is stored and is returned so that the
    // caller can restore it. Installing an empty function brings the real menu back.
    TMenueAnzeige vorher = std::move(MenueAnzeige());
    MenueAnzeige() = std::move(anzeige);
    return vorher;
}

std::vector<TProjektDialog::TMenueeintrag> TProjektDialog::MenueEintraege(UINT menue)
{
    std::vector<TMenueeintrag> eintraege;
    const TModule* m = GetModule();
    const TMenuTemplate* t = m ? m->FindMenu(menue) : nullptr;
    // The entries are those of the first popup in the menu template. An unknown menu, an empty one
    // or one that does not start with a popup gives an empty list.
    if (!t || t->Items.empty() || !t->Items.front().Popup) return eintraege;
    for (const TMenuItemTemplate& p : t->Items.front().Items) {
        if (p.Separator) {
            // Id 0 marks a separator. Kontextmenue relies on this, so a real entry must not have
            // the id 0.
            eintraege.push_back({0, "", false});
            continue;
        }
        TCommandEnabler ce(static_cast<UINT>(p.Id));
        // Asks the enable handlers of the response table, so the state is the one at the moment
        // the menu opens.
        EvCommandEnable(ce);
        eintraege.push_back({static_cast<UINT>(p.Id), Utf8ToCp1252(p.Text), ce.Enabled});
    }
    return eintraege;
}

void TProjektDialog::Kontextmenue(TTreeListInterface* baum, UINT menue)
{
    // Ends a mouse action still running in the tree before the menu takes over the mouse.
    baum->CancelMode();
    // The menu opens at the mouse pointer, whichever event asked for it.
    const QPoint q = QCursor::pos();
    const TPoint punkt(q.x(), q.y());
    const std::vector<TMenueeintrag> eintraege = MenueEintraege(menue);
    UINT gewaehlt = 0;
    if (MenueAnzeige()) {
        // An installed function replaces the menu completely: it receives the entries and the
        // position and returns the chosen id, or 0 for none.
        gewaehlt = MenueAnzeige()(menue, eintraege, punkt);
    } else {
        QMenu popup(GetWidget());
        for (const TMenueeintrag& e : eintraege) {
            if (e.Id == 0) {
                popup.addSeparator();
                continue;
            }
            // The entries hold code page 1252 text, which Qt would misread without the conversion.
            QAction* a = popup.addAction(QString::fromStdString(Cp1252ToUtf8(e.Text)));
            a->setData(e.Id);
            a->setEnabled(e.Aktiv);
        }
        // exec waits for the choice and returns null if the menu is dismissed; gewaehlt then stays
        // 0.
        if (const QAction* a = popup.exec(q)) gewaehlt = a->data().toUInt();
    }
    // The choice takes the same path through the response table as a button, so a menu entry needs
    // no handling of its own here.
    if (gewaehlt != 0) SendMessage(WM_COMMAND, gewaehlt);
}
