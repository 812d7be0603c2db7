// Pictures for a person to look at: the main window with the sample project open and the
// about box, rendered offscreen into the test folder.

#include "EnveloTestHilfen.h"

#include "bauteil/TBauteilDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "project/Baustoffanbindung.h"
#include "project/TProjektDialog.h"
#include "shell/Bibliotheksfenster.h"
#include "shell/TProgrammBibliotheken.h"
#include "shell/TStartUpDialog.h"
#include "shell/bauphysMDIClient.h"

#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "support/Bildschirmpruefung.h"
#include "support/Projektbau.h"

#include "controls/TTreeList.h"
#include "owl/TMDI.h"
#include "win/Profile.h"
#include "win/Registry.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {


// Findings not mended yet, each as the check words it, with the window's name left out: the
// requirement list's face in the project window's panel, whose lines (names of 60 characters
// among them) are longer than the panel is wide. A finding of a window that is not listed
// fails its test, and so does a listed one that no longer occurs where it is expected.
const std::vector<std::pair<std::string, std::string>> Offen = {};

// The screen check's findings over every page of a window as it shows, one a line, less the
// open ones listed for it; a listed one that is missing is a finding too.
std::string Befunde(QWidget& fenster, const std::string& name)
{
    std::vector<std::string> erwartet;
    for (const auto& [fensterart, befund] : Offen)
        if (name.rfind(fensterart, 0) == 0) erwartet.push_back(name + befund);
    std::string befunde;
    const std::vector<std::string> alle = bildschirm::Pruefen(fenster, name);
    for (const std::string& b : alle)
        if (std::find(erwartet.begin(), erwartet.end(), b) == erwartet.end()) befunde += "\n  " + b;
    for (const std::string& b : erwartet)
        if (std::find(alle.begin(), alle.end(), b) == alle.end()) befunde += "\n  mended, to leave the list: " + b;
    return befunde;
}

void Hauptfenstergroesse(int w, int h, int x = 0, int y = 0)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string breite = std::to_string(w), hoehe = std::to_string(h);
    for (const auto& [name, wert] : {std::pair{"Maximal", std::string("0")},
                                     {"W", breite},
                                     {"H", hoehe},
                                     {"X", std::to_string(x)},
                                     {"Y", std::to_string(y)}})
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert.c_str()), static_cast<DWORD>(wert.size() + 1));
    RegCloseKey(key);
}

// The sample project open with a component "Pruefwand", its editor opened from the project
// window and the material chooser from the editor's button, as the user does.
struct TWahl
{
    TBauteilWindow* Editor = nullptr;
    TDateiWindow* Wahl = nullptr;
};

class TBild : public TEnveloTest
{
protected:
    TWahl WahlOeffnen();
};

TWahl TBild::WahlOeffnen()
{
    TWahl w;
    BaustoffdialogeEinrichten(); // as the program's start does
    const std::string projekt = Datei("Musterhaus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    if (Zustand().ProjektOffen() != 1) return w;
    TProjektDialog& p = *Zustand().ProjektDialog;
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    projektbau::Bauteil(v, "Pruefwand", BauteilartAussenwand, 0, 0.13, {projektbau::Bereich(100, {})});
    p.BauteilaufbauBaumFuellen();
    TTreeListInterface& aufbau = *p.Aufbaubaum();
    for (int zeile = 0; zeile < aufbau.GetRowCount(); ++zeile)
        if (aufbau.GetCellText(zeile, 0) == "Pruefwand") {
            aufbau.SelectRow(zeile);
            aufbau.SetCurrentRow(zeile);
            p.BauteilaufbauAuswahlGeaendert();
            p.AktiverBaum = 0;
        }
    p.CmBauteilaufbauAendern();
    App->RunIdle();
    if (Fensterverzeichnis().Bauteileditoren.size() != 1) return w;
    w.Editor = dynamic_cast<TBauteilWindow*>(Fensterverzeichnis().Bauteileditoren[0].Fenster);
    if (!w.Editor || !w.Editor->Dialog) return w;
    TWindow* knopf = w.Editor->Dialog->ChildWithId(IDC_BT_BAUSTOFF);
    if (!knopf || !knopf->GetWidget()) return w;
    QTest::mouseClick(knopf->GetWidget(), Qt::LeftButton);
    App->RunIdle();
    for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
        if (auto* d = dynamic_cast<TDateiWindow*>(k); d && d->Art == TDateiWindow::BaustoffWahl) w.Wahl = d;
    return w;
}

// The material chooser, opened from the component editor's button as the user does, lies
// wholly on the screen and inside the main window's client, and every column's header text
// fits its column.
TEST_F(TBild, TheMaterialChooserOpensOnTheScreenWithWholeColumnHeaders)
{
    Hauptfenstergroesse(1024, 700);
    const TWahl fenster = WahlOeffnen();
    auto* editor = fenster.Editor;
    auto* wahl = fenster.Wahl;
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(wahl, nullptr) << (Boxen.empty() ? std::string("no message") : BoxTexte().front());
    ASSERT_TRUE(RenderToPng(*Rahmen(), (std::filesystem::current_path() / "envelo_baustoffwahl.png").string()));
    EXPECT_EQ(Befunde(*editor->GetWidget(), "Bauteileditor"), "");
    EXPECT_EQ(Befunde(*wahl->GetWidget(), "Baustoffwahl"), "");

    QWidget* w = wahl->GetWidget();
    const QRect aussen = w->frameGeometry().translated(w->parentWidget()->mapToGlobal(QPoint(0, 0)));
    const QRect bildschirm = w->screen()->availableGeometry();
    EXPECT_TRUE(bildschirm.contains(aussen)) << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x"
                                             << aussen.height() << " on " << bildschirm.width() << "x" << bildschirm.height();
    const QRect sichtbar = w->parentWidget()->rect();
    EXPECT_TRUE(sichtbar.contains(w->frameGeometry())) << "inside the client of " << sichtbar.width() << "x" << sichtbar.height();

    auto* baum = dynamic_cast<TTreeList*>(dynamic_cast<TBaustoffWahlDialog&>(*wahl->Dialog).Baum());
    ASSERT_NE(baum, nullptr);
    auto* ansicht = static_cast<QTreeView*>(baum->GetWidget());
    QHeaderView* kopf = ansicht->header();
    for (int i = 0; i < kopf->count(); ++i) {
        if (kopf->isSectionHidden(i)) continue;
        const QString text = ansicht->model()->headerData(i, Qt::Horizontal).toString();
        const int noetig = QFontMetrics(kopf->font()).horizontalAdvance(text);
        EXPECT_GE(kopf->sectionSize(i), noetig + 8) << text.toStdString();
    }
}

// Each library, opened from its menu command as the user does and then made larger, shows
// every text whole and every control inside its frame, and every column's head keeps its title.
TEST_F(TBild, TheLibrariesShowEveryTextAndColumnHeadWhole)
{
    Hauptfenstergroesse(1024, 700);
    const std::string projekt = Datei("Musterhaus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    BibliothekenEinrichten();
    struct TFall
    {
        UINT Befehl;
        int Art;
        const char* Name;
    };
    // First with the widths the libraries start with, then with narrow widths stored by an
    // earlier session.
    for (const bool gespeichert : {false, true})
    for (const TFall& f : {TFall{CM_BAUSTOFFDATENBANK, TDateiWindow::BaustoffDatei, "Baustoff-Datenbank"},
                           TFall{CM_BAUTEILDATENBANK, TDateiWindow::BauteilDatei, "Bauteil-Datenbank"},
                           TFall{CM_FENSTERDATENBANK, TDateiWindow::FensterDatei, "Fenster-Datenbank"},
                           TFall{CM_VERGLASUNGSDATENBANK, TDateiWindow::VerglasungDatei, "Verglasungen-Datenbank"},
                           TFall{CM_RAHMENDATENBANK, TDateiWindow::RahmenDatei, "Rahmen-Datenbank"}}) {
        SCOPED_TRACE(std::string(f.Name) + (gespeichert ? ", narrow widths stored" : ""));
        if (gespeichert)
            WritePrivateProfileString("Einstellungen", (std::string(TDateiWindow::IniSchluessel(f.Art)) + "Sp").c_str(),
                                      "30,30,30,30,30,30,30,30,30,30",
                                      Zustand().IniDateiPfad.c_str());
        ASSERT_TRUE(Befehl(f.Befehl));
        ProcessPendingEvents();
        TDateiWindow* fenster = nullptr;
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (auto* d = dynamic_cast<TDateiWindow*>(k); d && d->Art == f.Art) fenster = d;
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(RenderToPng(*fenster, (std::filesystem::current_path() / ("envelo_" + std::string(f.Name) + (gespeichert ? "_schmal" : "") + ".png")).string()));
        EXPECT_EQ(Befunde(*fenster->GetWidget(), f.Name), "");
        // Each group of the materials chosen, as the user clicks it, shows its sub-groups whole.
        if (f.Art == TDateiWindow::BaustoffDatei && !gespeichert) {
            TWindow* gruppen = fenster->Dialog->ChildWithId(IDC_BS_GRUPPEN);
            auto* liste = gruppen ? qobject_cast<QListWidget*>(gruppen->GetWidget()) : nullptr;
            ASSERT_NE(liste, nullptr);
            EXPECT_GT(liste->count(), 10);
            for (int g = 1; g < liste->count(); ++g) {
                liste->scrollToItem(liste->item(g));
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(g)).center());
                ProcessPendingEvents();
                EXPECT_EQ(liste->currentRow(), g);
                EXPECT_EQ(Befunde(*fenster->GetWidget(), std::string(f.Name) + " group " + std::to_string(g)), "");
            }
        }
        // Made larger by the user, the list and its frame grow and stay inside the window.
        fenster->MoveWindow(0, 0, 860, 600);
        ProcessPendingEvents();
        EXPECT_EQ(Befunde(*fenster->GetWidget(), std::string(f.Name) + " 860x600"), "");
        fenster->Destroy();
        delete fenster;
        ProcessPendingEvents();
    }
    SetBibliotheksfenster(nullptr);
}

// A main window smaller than the editor and the chooser, at the screen's bottom right: each
// opens with its top left corner in the client, and the client scrolls to bring its right
// and bottom edges into view.
TEST_F(TBild, TheChooserOfASmallMainWindowAtTheScreensCornerCanBeScrolledWhole)
{
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    Hauptfenstergroesse(700, 500, schirm.right() + 1 - 700, schirm.bottom() + 1 - 500);
    const TWahl fenster = WahlOeffnen();
    ASSERT_NE(fenster.Editor, nullptr);
    ASSERT_NE(fenster.Wahl, nullptr) << (Boxen.empty() ? std::string("no message") : BoxTexte().front());
    auto* client = qobject_cast<QMdiArea*>(Rahmen()->GetClientWindow()->GetWidget());
    ASSERT_NE(client, nullptr);
    App->RunIdle();
    EXPECT_TRUE(RenderToPng(*Rahmen(), (std::filesystem::current_path() / "envelo_baustoffwahl_klein.png").string()));
    for (TWindow* f : {static_cast<TWindow*>(fenster.Editor), static_cast<TWindow*>(fenster.Wahl)}) {
        QWidget* w = f->GetWidget();
        const std::string name = f == fenster.Wahl ? "chooser" : "editor";
        const QRect platz = client->viewport()->rect();
        const QRect rahmen = w->frameGeometry();
        EXPECT_TRUE(platz.contains(rahmen.topLeft())) << name;
        EXPECT_TRUE(schirm.contains(w->mapToGlobal(QPoint(0, 0)))) << name;
        // Scrolled to the end, its right and bottom edges lie in the client.
        EXPECT_LE(rahmen.right() - client->horizontalScrollBar()->maximum(), platz.right()) << name;
        EXPECT_LE(rahmen.bottom() - client->verticalScrollBar()->maximum(), platz.bottom()) << name;
    }
}

TEST_F(TBild, MainWindowWithTheSampleProjectRendersAsATidyProgram)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, wert] : {std::pair{"Maximal", "0"}, {"W", "1024"}, {"H", "700"}})
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert), static_cast<DWORD>(std::strlen(wert) + 1));
    RegCloseKey(key);
    const std::string projekt = Datei("Musterhaus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    App->RunIdle();
    const std::string datei = (std::filesystem::current_path() / "envelo_hauptfenster.png").string();
    ASSERT_TRUE(RenderToPng(*Rahmen(), datei));
    const QImage bild(QString::fromStdString(datei));
    EXPECT_EQ(Rahmen()->GetWindowRect().Width(), 1024); // the frame; the picture shows the window inside it
    EXPECT_EQ(bild.width(), Rahmen()->GetWidget()->width());
    EXPECT_EQ(Befunde(*Rahmen()->GetWidget(), "Hauptfenster"), "");
    // The project window inside the client, its trees' cells and heads among its texts.
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    EXPECT_EQ(Befunde(*Zustand().ProjektDialog->GetWidget(), "Projektfenster"), "");

    Dialoge->Dialog([](TWindow& d) {
        EXPECT_TRUE(RenderToPng(d, (std::filesystem::current_path() / "envelo_info.png").string()));
        d.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(24389);
}

// Every line of the requirement list shows whole on the list's face at the window's usual
// size, chosen one after the other as the user steps through them, also the lines that name
// a component or window and its facade by names as long as the project file holds.
TEST_F(TBild, TheRequirementListShowsEveryLineWholeWithNamesAtFullLength)
{
    Hauptfenstergroesse(1024, 700);
    const std::string projekt = Datei("Musterhaus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    TProjektDialog& d = *Zustand().ProjektDialog;
    TProjekt& v = *Zustand().Projekt()->AktVariante;
    const auto nennen = [](char (&name)[30], const char* neu) {
        ASSERT_EQ(std::strlen(neu), sizeof name - 1) << neu;
        std::memcpy(name, neu, sizeof name);
    };
    TPBauteil* bauteil = nullptr;
    for (TPBauteil* p : v.PBauteile)
        if (!bauteil && p->RBauteil && p->FassadeNummer >= 0 && v.Fassaden.At(static_cast<unsigned>(p->FassadeNummer))) bauteil = p;
    TPFenster* fenster = nullptr;
    for (TPFenster* w : v.PFensterListe)
        if (!fenster && w->RFenster && w->FassadeNummer >= 0 && w->FassadeNummer != bauteil->FassadeNummer &&
            v.Fassaden.At(static_cast<unsigned>(w->FassadeNummer)))
            fenster = w;
    ASSERT_NE(bauteil, nullptr);
    ASSERT_NE(fenster, nullptr);
    nennen(bauteil->RBauteil->Name, "Au\xdf" "enwand Ziegel + WDVS 16 cm");
    nennen(v.Fassaden.At(static_cast<unsigned>(bauteil->FassadeNummer))->Name, "S\xfc" "dwestfassade Obergeschoss 2");
    nennen(fenster->RFenster->Name, "Holzfenster Wohnzimmer S\xfc" "d 12");
    nennen(v.Fassaden.At(static_cast<unsigned>(fenster->FassadeNummer))->Name, "Nordostfassade Dachgeschoss 1");
    v.NachweisErfuellt = 0;
    v.Mindestwaermeschutz = 2;
    bauteil->RBauteil->MindestwaermeschutzNachweis = 2;
    v.ZaFugendurchlaessigkeit = 2;
    fenster->FugenklasseErfuellt = 0;
    d.ProjektdatenAnzeigen();
    d.BauteilaufbauBaumFuellen();
    d.HuellflaechenBaumFuellen();
    ProcessPendingEvents();

    TWindow* liste = d.ChildWithId(IDC_ZUSATZANFORDERUNGEN);
    auto* kombi = liste ? qobject_cast<QComboBox*>(liste->GetWidget()) : nullptr;
    ASSERT_NE(kombi, nullptr);
    ASSERT_TRUE(kombi->isEnabled());
    const auto zeile = [&](const char* anfang) {
        for (const std::string& t : d.Anforderungen)
            if (t.rfind(anfang, 0) == 0) return t;
        return std::string();
    };
    ASSERT_NE(zeile("  Bauteil \"Au\xdf" "enwand Ziegel"), "");
    ASSERT_NE(zeile("      bei Fenster \"Holzfenster Wohnzimmer"), "");
    ASSERT_EQ(kombi->count(), static_cast<int>(d.Anforderungen.size()));
    kombi->setFocus();
    for (int i = 0; i < kombi->count(); ++i) {
        if (i > 0) QTest::keyClick(kombi, Qt::Key_Down);
        ProcessPendingEvents();
        ASSERT_EQ(kombi->currentIndex(), i);
        EXPECT_EQ(Befunde(*d.GetWidget(), "Projektfenster, line " + std::to_string(i)), "") << kombi->currentText().toStdString();
        if (d.Anforderungen[static_cast<size_t>(i)].rfind("      bei Fenster", 0) == 0)
            EXPECT_TRUE(RenderToPng(*Zustand().ProjektFenster, (std::filesystem::current_path() / "envelo_projektfenster_anforderungen.png").string()));
    }
}

} // namespace
