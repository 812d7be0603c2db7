// Page editing on the data sheets as a user does it: the mode and its permit, free texts
// typed over their blocks, margins and column borders dragged, the view moved by bar, wheel
// and keys, the page dialogs and the component commands of the popup menu; a page in
// page-edit mode rendered.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"
#include "support/Testbauteile.h"

#include "blaetter/BlattIds.h"
#include "blaetter/Blattdaten.h"
#include "blaetter/SeitenbearbeitungIds.h"
#include "blaetter/TBauteilEdit.h"
#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TDatenWindow.h"
#include "blaetter/TFixDaten.h"
#include "shell/TProgrammDatenblaetter.h"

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

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class TSeitenbearbeitungTest : public TBlattTest
{
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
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
    // Scrolls block i into view, a few lines below the window's top; its point in client coordinates.
    static QPoint Zeigen(TDatenWindow& w, int i, int dx = 20, int dy = 5)
    {
        const TBlock& b = w.Bloecke[static_cast<size_t>(i)];
        const int h = w.GetClientRect().Height(), L = w.Text->ZeilenProSeite;
        const int rest = std::clamp(b.Rechteck.top / 14 - 3, 0, L - h / 14);
        w.RollenAufPosition(h, (b.Seite - 1) * L + rest);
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
    // The next block moves down with it on the same page, or to the next page; one that
    // begins a page of its own stays where it was.
    if (danach.Seite != drei.Seite) EXPECT_EQ(neu.Rechteck.top, danach.Rechteck.top);
    else if (neu.Seite == danach.Seite) EXPECT_EQ(neu.Rechteck.top, danach.Rechteck.top + 14);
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

// The view moves within the shown page and turns over to the next or previous one at its
// edges; the ends stop it; a window shorter than five lines has no page step.
TEST_F(TSeitenbearbeitungTest, TheViewTurnsOverAtThePageEdgesAndStopsAtTheEnds)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Text->Seitenanzahl, 3);
    QWidget* f = Flaeche(*w);
    TScroller& s = *w->GetScroller();
    const int h = w->GetClientRect().Height(), L = w->Text->ZeilenProSeite, n = w->Text->Seitenanzahl;
    const int zeilen = h / 14, unten = -((1260 - h) / 14 * 14);
    struct Zustand
    {
        int seite, y;
        long pos;
        int amEnde;
    };
    const auto zustand = [&] { return Zustand{w->Text->SichtbareSeite, w->Ursprung.y, s.YPos, w->AmEnde}; };
    const auto gleich = [](const Zustand& a, const Zustand& b) {
        EXPECT_EQ(a.seite, b.seite);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.pos, b.pos);
        EXPECT_EQ(a.amEnde, b.amEnde);
    };
    const auto taste = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(f, k, m);
        ProcessPendingEvents();
    };
    const auto balken = [&](UINT code, int pos = 0) {
        w->SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), 0);
        ProcessPendingEvents();
    };
    // The bottom of page 1, one line down: page 2 from its top; one line up: page 1 from its bottom.
    balken(SB_THUMBPOSITION, L - zeilen);
    gleich(zustand(), {0, -(L - zeilen) * 14, L - zeilen, 0});
    taste(Qt::Key_Down);
    gleich(zustand(), {1, 0, L, 0});
    taste(Qt::Key_Up);
    gleich(zustand(), {0, unten, (1260 - h) / 14, 0});
    // Within a page the view moves by lines; the wheel by five.
    balken(SB_THUMBPOSITION, L);
    Rad(*w, -120);
    gleich(zustand(), {1, -5 * 14, L + 5, 0});
    balken(SB_PAGEDOWN);
    gleich(zustand(), {1, -(5 + zeilen - 5) * 14, L + zeilen, 0});
    // The thumb at the top and at the bottom, whatever was shown.
    balken(SB_THUMBPOSITION, 0);
    gleich(zustand(), {0, 0, 0, 0});
    balken(SB_THUMBPOSITION, L * n);
    gleich(zustand(), {n - 1, unten, static_cast<long>(L) * n, 1});
    // F6 and F7 a page back and on, Ctrl+Home and Ctrl+End the ends; nothing after the end.
    taste(Qt::Key_Home, Qt::ControlModifier);
    gleich(zustand(), {0, 0, 0, 0});
    taste(Qt::Key_F7);
    EXPECT_EQ(w->Text->SichtbareSeite, 1);
    taste(Qt::Key_End, Qt::ControlModifier);
    const Zustand ende = zustand();
    gleich(ende, {n - 1, unten, static_cast<long>(L) * n, 1});
    taste(Qt::Key_Down);
    gleich(zustand(), ende);
    taste(Qt::Key_F6);
    EXPECT_EQ(w->Text->SichtbareSeite, n - 2);
    // Under five lines the page keys do nothing.
    w->GetWidget()->resize(w->GetWidget()->width(), 40 + (w->GetWidget()->height() - f->height()));
    ProcessPendingEvents();
    ASSERT_LT(w->GetClientRect().Height(), 5 * 14);
    EXPECT_EQ(w->Seitenschritt(), 0);
    balken(SB_THUMBPOSITION, L + 10);
    const Zustand klein = zustand();
    taste(Qt::Key_PageDown);
    gleich(zustand(), klein);
    balken(SB_PAGEUP);
    gleich(zustand(), klein);
}

// The page numbering of the sheet's first page group: 5 is taken and numbers the first page;
// 1000 is refused; a sheet that begins with the area take-off has none.
TEST_F(TSeitenbearbeitungTest, PageNumberingTakesFiveRefusesAThousandAndSkipsTheAreaTakeOff)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    const auto nummerieren = [&](const char* text) {
        Dialoge->Dialog([text](TWindow& d) {
            d.SetDlgItemText(IDC_SEITENNUMMER, text);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        Befehl(*w, CM_SEITENNUMMERIERUNG);
    };
    nummerieren("5");
    ASSERT_NE(w->Fixdaten(), nullptr);
    EXPECT_EQ(*w->Fixdaten()->Startseite(1), 5);
    EXPECT_EQ(w->FixDatenGeaendert, 1);
    QImage bild(891, 1260, QImage::Format_RGB32);
    {
        TDC dc(bild);
        TRect r(0, 0, 891, 1260);
        w->Paint(dc, false, r);
    }
    EXPECT_EQ(w->ErsteSeitennummer, 5);
    Boxen.clear();
    nummerieren("1000");
    EXPECT_EQ(*w->Fixdaten()->Startseite(1), 5);
    EXPECT_FALSE(Boxen.empty());
    Schliessen(w);

    // Without a building volume the area sheet begins with the area take-off.
    TProjekt& v = *P().AktVariante;
    v.V_e = 0;
    v.V_LuftEingegeben = 0;
    if (v.Fensterflaeche + v.Bauteilflaeche <= 0) v.Bauteilflaeche = 100;
    TDatenWindow* flaechen = Blatt(BlattFlaechen);
    ASSERT_NE(flaechen, nullptr);
    ASSERT_GE(flaechen->Blockanzahl, 2);
    ASSERT_EQ(flaechen->Bloecke[1].Seitengruppe, 11);
    const size_t vorher = Dialoge->Pending();
    Befehl(*flaechen, CM_SEITENNUMMERIERUNG);
    EXPECT_EQ(Dialoge->Pending(), vorher);
    EXPECT_EQ(flaechen->FixDatenGeaendert, 0);
}

namespace {

// A component type of the variant with a layered section (a plastered brick wall is added
// when the variant has none).
TRBauteil* GeschichtetesBauteil(TProjekt& v)
{
    for (TRBauteil* b : v.RBauteile)
        for (TEinfachBauteil* t : b->Bereiche)
            if (t->Eingabeart == 0 && t->AnzahlSchichten() > 0) return b;
    auto* typ = new TRBauteil();
    auto* teil = new TEinfachBauteil(testbau::Bereich({testbau::Baustoff(15, 0.7, 1400, 1000, 1, 1, 2),
                                                      testbau::Baustoff(240, 0.45, 1200, 1000, 4, 2, 2),
                                                      testbau::Baustoff(20, 0.87, 1800, 1000, 1, 3, 2)}));
    teil->Eingabeart = 0;
    teil->Nummer = 0;
    testbau::UWert(*teil);
    typ->Bereiche.Flush();
    typ->Bereiche.Add(teil);
    v.BauteilNeu(typ);
    return typ;
}

const TShownMenuItem* Eintrag(const std::vector<TShownMenuItem>& items, UINT id)
{
    for (const TShownMenuItem& i : items) {
        if (i.Id == id) return &i;
        if (const TShownMenuItem* t = Eintrag(i.Items, id)) return t;
    }
    return nullptr;
}

} // namespace

// The graphic switches of the popup menu: off switches the cross-section, Glaser and
// temperature graphics and the Glaser formulas off, on switches the three back on; turning
// and reversing change the type's orientation code; a maker's component can do neither.
TEST_F(TSeitenbearbeitungTest, ThePopupSwitchesTheGraphicsAndTurnsAndReversesTheCrossSection)
{
    TRBauteil* typ = GeschichtetesBauteil(*P().AktVariante);
    ASSERT_NE(typ, nullptr);
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "Bauteil", typ, nullptr));
    ASSERT_NE(w, nullptr);
    ProcessPendingEvents();
    const auto popup = [&](UINT wahl) {
        TShownPopup gezeigt;
        Dialoge->PopupMenu(wahl, [&](const TShownPopup& s, QMenu&) { gezeigt = s; });
        QTest::mouseClick(Flaeche(*w), Qt::RightButton, {}, QPoint(200, 200));
        ProcessPendingEvents();
        return gezeigt;
    };
    TShownPopup p = popup(CM_BLATT_BAUTEILGRAFIK);
    ASSERT_NE(Eintrag(p.Items, CM_BLATT_BAUTEILGRAFIK), nullptr);
    EXPECT_TRUE(Eintrag(p.Items, CM_BLATT_BAUTEILGRAFIK)->Enabled);
    EXPECT_TRUE(Eintrag(p.Items, CM_BLATT_BAUTEILGRAFIK)->Checked);
    EXPECT_FALSE(Eintrag(p.Items, CM_SPALTEN_STANDARD)->Enabled);
    TBtSeitenGroessen s = Seitenlayout();
    EXPECT_EQ(std::vector<int>({s.Schichtgrafik, s.Glasergrafik, s.Temperaturgrafik, s.Glaserformeln}),
              std::vector<int>({0, 0, 0, 0}));
    p = popup(CM_BLATT_BAUTEILGRAFIK);
    EXPECT_FALSE(Eintrag(p.Items, CM_BLATT_GLASERGRAFIK)->Checked);
    EXPECT_FALSE(Eintrag(p.Items, CM_BLATT_GLASERGRAFIK)->Enabled);
    s = Seitenlayout();
    EXPECT_EQ(std::vector<int>({s.Schichtgrafik, s.Glasergrafik, s.Temperaturgrafik, s.Glaserformeln}),
              std::vector<int>({1, 1, 1, 0}));
    ProcessPendingEvents();
    p = popup(0);
    EXPECT_TRUE(Eintrag(p.Items, CM_BLATT_GLASERGRAFIK)->Checked);

    // A page whose section has no number is not turned.
    const auto neu = [&] {
        w->BloeckeErfassen();
        w->SeitenUmbrechen();
    };
    std::vector<int16_t> nummern;
    for (TEinfachBauteil* t : typ->Bereiche) {
        nummern.push_back(t->Nummer);
        t->Nummer = -1;
    }
    neu();
    Befehl(*w, CM_UM_90_DREHEN);
    EXPECT_EQ(typ->Zusatzwert6, 0);
    size_t k = 0;
    for (TEinfachBauteil* t : typ->Bereiche) t->Nummer = nummern[k++];
    neu();
    // Turning twice is as built; turning then reversing both.
    struct
    {
        std::vector<UINT> befehle;
        int code;
    } faelle[] = {{{CM_UM_90_DREHEN}, 2}, {{CM_UM_90_DREHEN}, 0}, {{CM_UM_90_DREHEN, CM_SCHICHTFOLGE_UMKEHREN}, 3}};
    for (const auto& f : faelle) {
        for (UINT b : f.befehle) popup(b);
        EXPECT_EQ(typ->Zusatzwert6, f.code);
        ProcessPendingEvents();
        // The next layout reads the orientation back into the blocks.
        for (int i = 1; i < w->Blockanzahl; ++i)
            if (w->Bloecke[static_cast<size_t>(i)].Bauteil == typ && w->Bloecke[static_cast<size_t>(i)].Seite == 1) {
                EXPECT_EQ(2 * w->Bloecke[static_cast<size_t>(i)].Gedreht + w->Bloecke[static_cast<size_t>(i)].Umgekehrt,
                          f.code);
            }
    }
    EXPECT_TRUE(Zustand().ProjektGeaendert());
    // A maker's record is neither turned nor reversed.
    const int16_t quelle = typ->Schluessel.Datenbank;
    typ->Schluessel.Datenbank = 1;
    p = popup(CM_UM_90_DREHEN);
    EXPECT_FALSE(Eintrag(p.Items, CM_UM_90_DREHEN)->Enabled);
    EXPECT_FALSE(Eintrag(p.Items, CM_SCHICHTFOLGE_UMKEHREN)->Enabled);
    EXPECT_TRUE(Eintrag(p.Items, CM_BLATT_BAUTEILGRAFIK)->Enabled);
    EXPECT_EQ(typ->Zusatzwert6, 3);
    typ->Schluessel.Datenbank = quelle;
}

// A column border dragged left of its column's start leaves the column at its narrowest and
// the other columns at their shares; the built-in widths come back with the command.
TEST_F(TSeitenbearbeitungTest, AColumnDraggedPastItsStartKeepsItsMinimumAndTheBuiltInWidthsComeBack)
{
    TRBauteil* typ = GeschichtetesBauteil(*P().AktVariante);
    ASSERT_NE(typ, nullptr);
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().BauteilDatenblatt(Client(), "Bauteil", typ, nullptr));
    ASSERT_NE(w, nullptr);
    Befehl(*w, CM_SEITE_BEARBEITEN);
    w->RollenAufPosition(w->GetClientRect().Height(), 0);
    // The data sheet's table of kind 1 on page 1, its borders laid out by a drawing.
    int tabelle = -1;
    for (int i = 1; i < w->Blockanzahl && tabelle < 0; ++i)
        if (w->Bloecke[static_cast<size_t>(i)].Tabellenart == 1 && w->Bloecke[static_cast<size_t>(i)].Seite == 1) tabelle = i;
    ASSERT_GT(tabelle, 0);
    QImage bild(891, 1260, QImage::Format_RGB32);
    {
        TDC dc(bild);
        TRect r(0, 0, 891, 1260);
        w->Paint(dc, false, r);
    }
    const TRect grenze = w->Spaltengrenzen[0][2]; // the right border of column 3
    ASSERT_GT(grenze.right, grenze.left);
    const auto vorher = w->Spaltenlayout[4];
    const TBlock& b = w->Bloecke[static_cast<size_t>(tabelle)];
    const QPoint von((grenze.left + grenze.right) / 2, b.Rechteck.top + 5);
    Ziehen(*w, von, von - QPoint(300, 0));
    const auto nachher = w->Spaltenlayout[4];
    const double W = w->Druckbreite * 0.1945945945945946;
    EXPECT_NEAR(nachher[3], 1 * 100 / W, 1e-9);
    for (size_t i = 1; i < nachher.size(); ++i)
        if (i != 3) EXPECT_EQ(nachher[i], vorher[i]) << i;
    EXPECT_EQ(w->FixDatenGeaendert, 1);
    // The built-in widths of the component pages.
    Befehl(*w, CM_SPALTEN_STANDARD);
    const std::vector<double> standard(w->Spaltenlayout[4].begin() + 1, w->Spaltenlayout[4].begin() + 8);
    EXPECT_EQ(standard, std::vector<double>({15, 35, 10, 12, 8, 12, 8}));
}

// A page in page-edit mode with its margin handles, a free text's grab frame and an open
// edit, as the user sees it.
TEST_F(TSeitenbearbeitungTest, APageInPageEditModeShowsItsHandlesAndTheOpenEdit)
{
    TDatenWindow* w = Blatt(BlattProjekt);
    ASSERT_NE(w, nullptr);
    const std::vector<int> f = Freitexte(*w);
    ASSERT_FALSE(f.empty());
    Befehl(*w, CM_SEITE_BEARBEITEN);
    QTest::mouseDClick(Flaeche(*w), Qt::LeftButton, {}, Zeigen(*w, f[0]));
    ProcessPendingEvents();
    ASSERT_NE(Editfeld(*w), nullptr);
    QTest::keyClicks(Editfeld(*w), "Bemerkung zum Projekt");
    QTest::keyClick(Editfeld(*w), Qt::Key_Return);
    QTest::keyClicks(Editfeld(*w), "zweite Zeile");
    ProcessPendingEvents();
    QWidget* fenster = w->GetWidget();
    fenster->repaint();
    const QImage bild = fenster->grab().toImage();
    ASSERT_TRUE(bild.save(QString::fromStdString(Datei("seitenbearbeitung.png"))));
    if (const char* ablage = std::getenv("TEST_BILDER")) bild.save(QString(ablage) + "/seitenbearbeitung.png");
    // The edit lies over its block.
    const TBlock& b = w->Bloecke[static_cast<size_t>(f[0])];
    const TPoint v = w->Verschiebung();
    EXPECT_EQ(Editfeld(*w)->geometry().topLeft(), QPoint(b.Rechteck.left - v.x, b.Rechteck.top - v.y));
    EXPECT_EQ(Editfeld(*w)->height(), 3 * 14);
}

} // namespace
