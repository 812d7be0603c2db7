// Page editing on the data sheets as a user does it: the mode and its permit, free texts
// typed over their blocks, margins and column borders dragged, the view moved by bar, wheel
// and keys, the page dialogs and the component commands of the popup menu; a page in
// page-edit mode rendered.

#include "EnveloTestHilfen.h"

#include "blaetter/BlattIds.h"
#include "blaetter/Blattdaten.h"
#include "blaetter/TBauteilEdit.h"
#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TDatenWindow.h"
#include "blaetter/TFixDaten.h"
#include "blaetter/TProgrammDatenblaetter.h"

#include "programm/Datenblaetter.h"
#include "programm/TProgrammZustand.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/Menus.h"
#include "owl/Scroller.h"
#include "owl/TMDI.h"
#include "owl/TModalHandler.h"
#include "records/TEinfachBauteil.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class TSeitenbearbeitungTest : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        Blaetter = std::make_unique<TProgrammDatenblaetter>(&Zustand());
        DatenblaetterSetzen(Blaetter.get());
        BlattdatenSpeicherEinrichten();
        // The free-text blocks are laid out.
        TBtSeitenGroessen s;
        s.ReadValues(false, true, &P(), Zustand().DatenPfad.c_str());
        s.Eingabefelder = 1;
        s.WriteValues(false, true, &P(), Zustand().DatenPfad.c_str());
    }
    void TearDown() override
    {
        for (TMDIChild* k : Client().GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) Schliessen(k);
        BlattspeicherMacherSetzen({});
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    TGesamtProjekt& P() { return *Zustand().Projekt(); }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    void Schliessen(TMDIChild* w)
    {
        w->Destroy();
        delete w;
        ProcessPendingEvents();
    }
    TDatenWindow* Blatt(TBlattArt art)
    {
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "Blatt", art));
        ProcessPendingEvents();
        return w;
    }
    static QWidget* Flaeche(TDatenWindow& w) { return w.GetClientWidget(); }
    static void Befehl(TDatenWindow& w, UINT id)
    {
        w.SendMessage(WM_COMMAND, id, 0);
        ProcessPendingEvents();
    }
    // The settings the sheet would read now.
    TBtSeitenGroessen Seitenlayout()
    {
        TBtSeitenGroessen s;
        s.ReadValues(false, true, &P(), Zustand().DatenPfad.c_str());
        return s;
    }
    // The free-text blocks of the last layout, by index.
    static std::vector<int> Freitexte(TDatenWindow& w)
    {
        std::vector<int> f;
        for (int i = 1; i < w.Blockanzahl; ++i) {
            const TBlock& b = w.Bloecke[static_cast<size_t>(i)];
            if (b.Seitenfunktion && std::strcmp(b.Seitenfunktion, "Freitext") == 0) f.push_back(i);
        }
        return f;
    }
    // Shows the page of block i from its top; the block's point in client coordinates.
    static QPoint Zeigen(TDatenWindow& w, int i, int dx = 20, int dy = 5)
    {
        const TBlock& b = w.Bloecke[static_cast<size_t>(i)];
        w.RollenAufPosition(w.GetClientRect().Height(), (b.Seite - 1) * w.Text->ZeilenProSeite);
        ProcessPendingEvents();
        const TPoint v = w.Verschiebung();
        return QPoint(b.Rechteck.left + dx - v.x, b.Rechteck.top + dy - v.y);
    }
    // The stored free text of the project pages' field (1 to 4).
    static std::string Gespeichert(int feld)
    {
        TFixDaten* fix = AktFixDaten();
        if (!fix) return "<no store>";
        if (feld < 1 || feld > static_cast<int>(fix->Projekt.Freitext.size())) return "<field " + std::to_string(feld) + ">";
        return fix->Projekt.Freitext[static_cast<size_t>(feld - 1)].Text;
    }
    static QPlainTextEdit* Editfeld(TDatenWindow& w)
    {
        return w.EditFeld ? qobject_cast<QPlainTextEdit*>(w.EditFeld->GetWidget()) : nullptr;
    }
    static void Rad(TDatenWindow& w, int delta)
    {
        QWidget* f = Flaeche(w);
        const QPoint p(300, 300);
        QWheelEvent e(p, f->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(f, &e);
        ProcessPendingEvents();
    }
    static void Ziehen(TDatenWindow& w, QPoint von, QPoint bis)
    {
        QWidget* f = Flaeche(w);
        QTest::mouseMove(f, von);
        QTest::mousePress(f, Qt::LeftButton, {}, von);
        QTest::mouseMove(f, bis);
        QTest::mouseRelease(f, Qt::LeftButton, {}, bis);
        ProcessPendingEvents();
    }

    std::unique_ptr<TProgrammDatenblaetter> Blaetter;
};

// At most one sheet of the program is in page-edit mode: the second sheet is told so and
// stays as it is, until the first leaves the mode or closes.
TEST_F(TSeitenbearbeitungTest, OnlyOneSheetAtATimeEditsItsPages)
{
    for (bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen);
        TDatenWindow* a = Blatt(BlattProjekt);
        TDatenWindow* b = Blatt(BlattHuellflaechen);
        ASSERT_TRUE(a && b);
        Befehl(*a, CM_SEITE_BEARBEITEN);
        EXPECT_EQ(a->Bearbeiten, 1);
        Boxen.clear();
        Befehl(*b, CM_SEITE_BEARBEITEN);
        EXPECT_EQ(b->Bearbeiten, 0);
        ASSERT_EQ(Boxen.size(), 1u);
        EXPECT_EQ(Boxen[0].Titel, "Seite bearbeiten");
        EXPECT_EQ(Boxen[0].Text,
                  "Die Seite kann nicht bearbeitet werden, da ein anderes Datenblatt bereits in Bearbeitung ist.");
        if (schliessen) {
            ASSERT_TRUE(a->CanClose());
            Schliessen(a);
        } else {
            Befehl(*a, CM_SEITE_BEARBEITEN);
            EXPECT_EQ(a->Bearbeiten, 0);
        }
        Befehl(*b, CM_SEITE_BEARBEITEN);
        EXPECT_EQ(b->Bearbeiten, 1);
        Befehl(*b, CM_SEITE_BEARBEITEN);
        if (!schliessen) Schliessen(a);
        Schliessen(b);
    }
}

// A free text typed over its block: the block follows the lines typed and moves the blocks
// after it; scrolling ends the edit and keeps the text in the block and in the store.
TEST_F(TSeitenbearbeitungTest, TheBlockFollowsTheLinesTypedAndScrollingKeepsTheText)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    const std::vector<int> f = Freitexte(*w);
    ASSERT_GE(f.size(), 2u);
    const int k = f[0];
    ASSERT_LT(k + 1, w->Blockanzahl);
    Befehl(*w, CM_SEITE_BEARBEITEN);
    const QPoint p = Zeigen(*w, k);
    QTest::mouseDClick(Flaeche(*w), Qt::LeftButton, {}, p);
    ProcessPendingEvents();
    QPlainTextEdit* e = Editfeld(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w->EditBlockNr, k);
    QTest::keyClicks(e, "eins");
    for (const char* zeile : {"zwei", "drei"}) {
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, zeile);
    }
    ProcessPendingEvents();
    const TBlock drei = w->Bloecke[static_cast<size_t>(k)], danach = w->Bloecke[static_cast<size_t>(k + 1)];
    EXPECT_EQ(drei.Hoehe, 4 * 14);
    QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClicks(e, "vier");
    ProcessPendingEvents();
    EXPECT_EQ(w->Bloecke[static_cast<size_t>(k)].Hoehe, drei.Hoehe + 14);
    EXPECT_EQ(e->height(), drei.Hoehe + 14);
    const TBlock& neu = w->Bloecke[static_cast<size_t>(k + 1)];
    if (neu.Seite == danach.Seite) EXPECT_EQ(neu.Rechteck.top, danach.Rechteck.top + 14);
    else EXPECT_EQ(neu.Seite, danach.Seite + 1);
    // Deleting the line shrinks both again.
    for (int i = 0; i < 5; ++i) QTest::keyClick(e, Qt::Key_Backspace);
    ProcessPendingEvents();
    EXPECT_EQ(w->Bloecke[static_cast<size_t>(k)].Hoehe, drei.Hoehe);
    EXPECT_EQ(w->Bloecke[static_cast<size_t>(k + 1)].Rechteck.top, danach.Rechteck.top);
    // The wheel ends the edit; the text is stored and read back by the next layout.
    Rad(*w, -120);
    EXPECT_EQ(w->EditFeld, nullptr);
    const int feld = w->Bloecke[static_cast<size_t>(k)].Textfeld;
    ASSERT_GE(feld, 1);
    EXPECT_EQ(Gespeichert(feld), "eins\r\nzwei\r\ndrei");
    EXPECT_EQ(w->Bloecke[static_cast<size_t>(k)].Text, "eins\r\nzwei\r\ndrei");
    EXPECT_EQ(w->Bloecke[static_cast<size_t>(k)].Hoehe, 4 * 14);
}

// A second double click commits the first text before the second block opens; a title block
// opens no edit, so the free text stored under its number stays.
TEST_F(TSeitenbearbeitungTest, ASecondDoubleClickCommitsTheFirstAndTitlesOpenNoEdit)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    const std::vector<int> f = Freitexte(*w);
    ASSERT_GE(f.size(), 2u);
    Befehl(*w, CM_SEITE_BEARBEITEN);
    QTest::mouseDClick(Flaeche(*w), Qt::LeftButton, {}, Zeigen(*w, f[0]));
    ProcessPendingEvents();
    ASSERT_NE(Editfeld(*w), nullptr);
    QTest::keyClicks(Editfeld(*w), "erster Text");
    QTest::mouseDClick(Flaeche(*w), Qt::LeftButton, {}, Zeigen(*w, f[1]));
    ProcessPendingEvents();
    EXPECT_EQ(w->EditBlockNr, f[1]);
    const int feld = w->Bloecke[static_cast<size_t>(f[0])].Textfeld;
    EXPECT_EQ(Gespeichert(feld), "erster Text");
    Befehl(*w, CM_SEITE_BEARBEITEN);
    EXPECT_EQ(w->EditFeld, nullptr);
    // Any other text block carrying that number keeps the free text as it is.
    for (int i = 1; i < w->Blockanzahl; ++i) {
        const TBlock& b = w->Bloecke[static_cast<size_t>(i)];
        if (b.Textmarke != 1 || (b.Seitenfunktion && std::strcmp(b.Seitenfunktion, "Freitext") == 0)) continue;
        Befehl(*w, CM_SEITE_BEARBEITEN);
        QTest::mouseDClick(Flaeche(*w), Qt::LeftButton, {}, Zeigen(*w, i));
        ProcessPendingEvents();
        EXPECT_EQ(w->EditFeld, nullptr) << i;
        Befehl(*w, CM_SEITE_BEARBEITEN);
        break;
    }
    EXPECT_EQ(Gespeichert(feld), "erster Text");
}

// The edit holds no more than the sheet edit files can keep.
TEST_F(TSeitenbearbeitungTest, TheEditRefusesATextBeyondSixtyFiveThousandBytes)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    const std::vector<int> f = Freitexte(*w);
    ASSERT_FALSE(f.empty());
    Befehl(*w, CM_SEITE_BEARBEITEN);
    QTest::mouseDClick(Flaeche(*w), Qt::LeftButton, {}, Zeigen(*w, f[0]));
    ProcessPendingEvents();
    QPlainTextEdit* e = Editfeld(*w);
    ASSERT_NE(e, nullptr);
    e->insertPlainText(QString(65530, QLatin1Char('x')));
    e->insertPlainText(QStringLiteral("0123456789"));
    EXPECT_EQ(w->EditFeld->Text().size(), 65530u);
    e->insertPlainText(QStringLiteral("12345"));
    EXPECT_EQ(w->EditFeld->Text().size(), 65535u);
    Befehl(*w, CM_SEITE_BEARBEITEN);
    const int feld = w->Bloecke[static_cast<size_t>(f[0])].Textfeld;
    EXPECT_EQ(Gespeichert(feld).size(), 65535u);
}

// The margin handles move the margins they name; an edge dragged past the page stops at it.
TEST_F(TSeitenbearbeitungTest, MarginHandlesMoveTheirMargins)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    Befehl(*w, CM_SEITE_BEARBEITEN);
    w->RollenAufPosition(w->GetClientRect().Height(), 0);
    const int breite = w->Text->Seitenbreite;
    struct
    {
        const char* name;
        std::function<QPoint(const TRect&)> griff;
        QPoint weg;
        int oben, unten, links, rechts; // the change of each margin; -1000: the margin becomes 0
    } faelle[] = {
        {"left edge", [](const TRect& d) { return QPoint(d.left, d.top + 100); }, QPoint(20, 0), 0, 0, 20, 0},
        {"bottom right corner", [](const TRect& d) { return QPoint(d.right - 3, d.bottom - 3); }, QPoint(-20, -30), 0,
         30, 0, 20},
        {"right edge past the page", [](const TRect& d) { return QPoint(d.right, d.top + 100); },
         QPoint(breite, 0), 0, 0, 0, -1000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TBtSeitenGroessen vor = Seitenlayout();
        const QPoint von = f.griff(w->Druckbereich);
        Ziehen(*w, von, von + f.weg);
        const TBtSeitenGroessen ist = Seitenlayout();
        const auto soll = [](int alt, int d) { return d == -1000 ? 0 : alt + d; };
        EXPECT_EQ(ist.Oben, soll(vor.Oben, f.oben));
        EXPECT_EQ(ist.Unten, soll(vor.Unten, f.unten));
        EXPECT_EQ(ist.Links, soll(vor.Links, f.links));
        EXPECT_EQ(ist.Rechts, soll(vor.Rechts, f.rechts));
        EXPECT_EQ(w->Druckbereich.left, ist.Links);
    }
}

} // namespace
