// The material record dialogs: what they show of a record and what OK writes back.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "programm/BibliothekIds.h"

#include "owl/Controls.h"
#include "owl/TransferData.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <cstring>
#include <type_traits>

namespace {

class TSatzDialog : public TBibliothekTest {
protected:
    // Runs the dialog of the record's kind; the step sees it open, then OK (or its own end).
    template <class D> int Ausfuehren(TBaustoff& b, int modus, std::function<void(D&)> schritt, bool ok = true)
    {
        // The step has to be registered before Execute blocks. It sees the dialog as it opened,
        // and the closing command is sent only after it has returned.
        Dialoge->Dialog([&](TWindow& w) {
            auto& d = dynamic_cast<D&>(w);
            schritt(d);
            w.SendMessage(WM_COMMAND, ok ? IDOK : IDCANCEL);
        });
        // The resource follows from the dialog type at compile time: each type other than
        // TBaustoffInfoDialog gets the system material's template.
        D d(nullptr, std::is_same_v<D, TBaustoffInfoDialog> ? IDD_BAUSTOFFINFO : IDD_BAUSTOFFSYSTEMINFO, &b, modus);
        return d.Execute();
    }
    // Builds a user material on the stack, outside any library. The group decides which rules the
    // dialogs apply, so it is the only parameter.
    static TBaustoff Material(int gruppe)
    {
        TBaustoff b;
        b.Schluessel.Datenbank = 2;
        b.Schluessel.Gruppe = static_cast<int16_t>(gruppe);
        b.Schluessel.Untergruppe = 20;
        b.Schluessel.Nummer = 0;
        image::SetField(b.Name, "D\xe4mmplatte");
        b.Rohdichte = 30;
        b.Lambda = 0.035;
        b.MuMin = 1;
        b.MuMax = 2;
        b.Dicke = 120;
        b.Schichtgrafik = SchichtgrafikDaemmstoff;
        return b;
    }
};

TEST_F(TSatzDialog, ThicknessAndSdShowTheirDecimalsBySize)
{
    // The values keep about three digits: 7.5 gets two decimals, 25 one and 150 none. The same
    // rule holds for the thickness and for sd.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{7.5, "7.50"}, {25, "25.0"}, {150, "150"}, {0.2, "0.20"}, {17.5, "17.5"}, {240, "240"}};
    for (const auto& f : faelle) {
        TBaustoff b = Material(5);
        // With a given sd the mu fields are empty and locked while the sd field is enabled. This
        // follows from the record, as the dialog is opened for viewing.
        b.SdVorgabe = 1;
        b.Sd = f.wert;
        b.Dicke = f.wert;
        Ausfuehren<TBaustoffInfoDialog>(b, 1, [&](TBaustoffInfoDialog& d) {
            EXPECT_EQ(d.Sd->GetCaption(), f.text);
            EXPECT_EQ(d.Dicke->GetCaption(), f.text);
            EXPECT_EQ(d.MuMin->GetCaption(), "");
            EXPECT_FALSE(d.MuMin->IsWindowEnabled());
            EXPECT_TRUE(d.Sd->IsWindowEnabled());
        });
    }
}

TEST_F(TSatzDialog, OkWritesTheFieldsInEditModeOnly)
{
    TBaustoff b = Material(5);
    b.SdVorgabe = 1;
    b.Sd = 3;
    b.Schichtgrafik = 3; // an older code without a hatch
    Ausfuehren<TBaustoffInfoDialog>(b, 0, [](TBaustoffInfoDialog& d) {
        EXPECT_EQ(d.Schraffur->GetSelIndex(), 12); // "keine Grafik"
        EXPECT_EQ(d.Grafik->GrafikIndex, 12);
        d.SdAn->Uncheck();
        // Uncheck only changes the box; the handler switches from sd to the mu values, which are
        // typed next.
        d.CmLuftschichtdicke();
        d.MuMin->SetText("80");
        d.MuMax->SetText("20"); // stored as typed, though above the maximum
        d.Name->SetText("");
        d.LambdaUnbekannt->Check();
        // The handler empties and locks the lambda field. On OK the record then holds 0 together
        // with the flag, so a lambda of 0 has to be read along with LambdaUnbekannt.
        d.CmLambdaUnbekannt();
        EXPECT_EQ(d.Lambda->GetCaption(), "");
        EXPECT_FALSE(d.Lambda->IsWindowEnabled());
        d.Hersteller[4]->SetText("Zeile 5");
    });
    EXPECT_EQ(b.SdVorgabe, 0);
    // Only the flag is taken back; the old sd remains in the record unused by the choice.
    EXPECT_EQ(b.Sd, 3);
    EXPECT_EQ(b.MuMin, 80);
    EXPECT_EQ(b.MuMax, 20);
    EXPECT_STREQ(b.Name, "");
    EXPECT_EQ(b.Lambda, 0);
    EXPECT_EQ(b.LambdaUnbekannt, 1);
    // The old code 3 is not kept: it was shown as entry 12, and OK writes that entry's code, 19.
    EXPECT_EQ(b.Schichtgrafik, 19);
    EXPECT_STREQ(b.Herstellerzeilen[4], "Zeile 5");
    // View mode: read-only, and OK changes nothing.
    TBaustoff ansicht = Material(5);
    Ausfuehren<TBaustoffInfoDialog>(ansicht, 1, [](TBaustoffInfoDialog& d) {
        EXPECT_FALSE(d.SdAn->IsWindowEnabled());
        EXPECT_FALSE(d.Schraffur->IsWindowEnabled());
        // The button for the further data stays usable in view mode, unlike the fields that would
        // change the record.
        EXPECT_TRUE(d.ChildWithId(IDC_BI_WEITERE)->IsWindowEnabled());
        EXPECT_EQ(d.GetCaption(), "Baustoff - Information");
        // Setting the text by program works even on a read-only field, so this checks that OK
        // itself writes nothing.
        d.Name->SetText("anders");
    });
    EXPECT_STREQ(ansicht.Name, "D\xe4mmplatte");
}

TEST_F(TSatzDialog, ADescriptionIsCutIntoLinesOf127)
{
    TBaustoff b = Material(5);
    b.Beschreibung->AddNachGleichen(new TTextString(0, "alt"));
    // An unmodified description leaves the lines alone.
    Ausfuehren<TBaustoffInfoDialog>(b, 0, [](TBaustoffInfoDialog& d) { EXPECT_EQ(d.Beschreibung->GetCaption(), "alt"); });
    ASSERT_EQ(b.Beschreibung->GetItemsInContainer(), 1u);
    std::string text;
    // One run of letters without a line break, so the cuts can only come from the length.
    for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + i % 26);
    Ausfuehren<TBaustoffInfoDialog>(b, 0, [&](TBaustoffInfoDialog& d) {
        d.Beschreibung->SetText(text.c_str());
        // As typed by the user: the edit reports itself modified.
        qobject_cast<QPlainTextEdit*>(d.Beschreibung->GetWidget())->document()->setModified(true);
    });
    std::vector<std::pair<int, size_t>> zeilen;
    for (const TTextString* z : *b.Beschreibung) zeilen.emplace_back(z->Nummer, std::strlen(z->Text));
    // 300 characters make 127 + 127 + 46. The pieces are numbered from 0, and the old line "alt"
    // is gone.
    EXPECT_EQ(zeilen, (std::vector<std::pair<int, size_t>>{{0, 127}, {1, 127}, {2, 46}}));
    EXPECT_EQ(std::string((*b.Beschreibung)[1]->Text), text.substr(127, 127));
}

TEST_F(TSatzDialog, SystemMaterialsWorkWithTheResistance)
{
    // Reads the text on the screen, which has a decimal comma, while GetCaption gives the same
    // number with a point.
    const auto gezeigt = [](TEdit* e) { return qobject_cast<QLineEdit*>(e->GetWidget())->text().toStdString(); };
    TBaustoff b = Material(12);
    b.Lambda = 0.025;
    b.Dicke = 50;
    Ausfuehren<TBaustoffSystemInfoDialog>(b, 0, [&](TBaustoffSystemInfoDialog& d) {
        // The resistance is the thickness over lambda: 0.050 m / 0.025 = 2.000.
        EXPECT_EQ(d.R->GetCaption(), "2.000");
        EXPECT_EQ(gezeigt(d.R), "2,000");
        EXPECT_FALSE(d.GTi->IsWindowVisible());
        d.R->SetText("0");
    });
    // A resistance of 0 would mean a division by zero, so the small value stands in for it: 0.050
    // / 0.0001 = 500.
    EXPECT_DOUBLE_EQ(b.Lambda, 500); // R taken as 0.0001 m2 K/W
    TBaustoff luft = Material(9);
    luft.Rohdichte = 1000;
    // For group 9 the entry of 800 is not taken: OK sets fixed values for the density and both mu,
    // whatever the record held before.
    Ausfuehren<TBaustoffSystemInfoDialog>(luft, 0, [](TBaustoffSystemInfoDialog& d) { d.Dichte->SetText("800"); });
    EXPECT_DOUBLE_EQ(luft.Rohdichte, 1.3);
    EXPECT_DOUBLE_EQ(luft.MuMin, 1.0);
    EXPECT_DOUBLE_EQ(luft.MuMax, 1.0);
    // Group 13 is the case where the GTi field is visible; for group 12 above it was hidden.
    TBaustoff twd = Material(13);
    Ausfuehren<TBaustoffSystemInfoDialog>(twd, 1, [&](TBaustoffSystemInfoDialog& d) {
        EXPECT_EQ(d.Absorption->GetCaption(), "0.90");
        EXPECT_EQ(d.GTi->GetCaption(), "1.00");
        EXPECT_TRUE(d.GTi->IsWindowVisible());
        // On screen, read-only as they are, in the settings' number form.
        EXPECT_EQ(gezeigt(d.Absorption) + " " + gezeigt(d.GTi), "0,90 1,00");
    });
    // Typed with a comma, the absorptance is taken whole.
    Ausfuehren<TBaustoffSystemInfoDialog>(twd, 0, [](TBaustoffSystemInfoDialog& d) {
        QWidget* zeile = d.Absorption->GetWidget();
        zeile->setFocus();
        // Selects the whole text first, so that the keys replace the "0,90" and are not added to
        // it.
        QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zeile, "0,85");
    });
    EXPECT_DOUBLE_EQ(twd.Absorptionsgrad, 0.85);
}

TEST_F(TSatzDialog, FurtherDataShowTheLibraryOfTheRecord)
{
    // The buttons stand for libraries 0 to 3, so 2 checks the third one and -1 leaves all four
    // unchecked.
    for (int db : {2, -1}) {
        TBaustoff b = Material(5);
        b.Schluessel.Datenbank = static_cast<int16_t>(db);
        b.Feuerwiderstandsklasse = 3;
        // Registered directly, as Ausfuehren knows only the templates of the two record dialogs.
        Dialoge->Dialog([&](TWindow& w) {
            auto& d = dynamic_cast<TBaustoffHerstellerDialog&>(w);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Bibliothek[i]->GetCheck() == BF_CHECKED, i == db) << db << " " << i;
            EXPECT_EQ(d.Feuerwiderstand->GetString(d.Feuerwiderstand->GetSelIndex()), "F90");
            d.Rw->SetText("52");
            w.SendMessage(WM_COMMAND, IDOK);
        });
        TBaustoffHerstellerDialog d(nullptr, IDD_BAUSTOFFHERSTELLER, &b, 0);
        EXPECT_EQ(d.Execute(), IDOK);
        EXPECT_EQ(b.Rw, 52);
    }
}

TEST_F(TSatzDialog, TheGroupChoiceGivesTheChosenIndex)
{
    TComboBoxData daten;
    for (const char* g : {"Putze", "Beton", "Bauplatten"}) daten.AddString(g);
    daten.Select(0);
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TBaustoffGruppeDialog&>(w).Gruppe->SetSelIndex(2);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    TBaustoffGruppeDialog d(nullptr, IDD_BAUSTOFFGRUPPE, &daten);
    EXPECT_EQ(d.Execute(), IDOK);
    // The dialog writes the choice back into the caller's data, which must therefore outlive it;
    // the 0 selected at the start becomes 2.
    EXPECT_EQ(daten.GetSelIndex(), 2);
}

// For a person to look at: a record with each hatch in turn in one picture each.
TEST_F(TSatzDialog, RendersTheDialogWithItsHatch)
{
    for (int eintrag : {0, 3, 5, 8, 9, 10, 11, 12}) {
        TBaustoff b = Material(5);
        // The record stores the hatch's code and the dialog works with the entry's index. The
        // check below shows that the code leads back to the same entry.
        b.Schichtgrafik = static_cast<int16_t>(TSchichtgrafikButton::Schraffurcode[eintrag]);
        image::SetField(b.Herstellerzeilen[0], "Muster GmbH");
        Ausfuehren<TBaustoffInfoDialog>(b, 0, [&](TBaustoffInfoDialog& d) {
            EXPECT_EQ(d.Grafik->GrafikIndex, eintrag);
            EXPECT_TRUE(RenderToPng(d, BildDatei("baustoff_" + std::to_string(eintrag) + ".png")));
        });
    }
}

} // namespace
