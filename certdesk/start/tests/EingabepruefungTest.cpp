/*
 * Drives the input checks through real widgets and through plain calls. The first test puts text
 * into the edit of a small form whose change handler calls PruefeZahlText, so each key or paste
 * travels through the form's own event path before the result is read. The other two call the
 * range checks and the text lookup directly, with a TModalHandler standing in for the user
 * wherever a message box may open. Each test calls App() first, so the application object exists
 * before any form or text is used.
 */
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/Eingabepruefung.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/TForm.h"
#include "owl/TModalHandler.h"
#include "win/ResourceScript.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <string>

namespace {

// Created on the first call and shared from then on. The object is never deleted, so it outlives
// the forms of the tests that use it.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_tests", "keine");
    return *app;
}

// A form with one numeric edit whose changes go through the check, as every form wires them.
class TZahlFeld : public TForm
{
public:
    TZahlFeld() : TForm(nullptr, Vorlage())
    {
        Feld = new TEdit(this, 10, 61);
        Name("EZahl", Feld);
        // The handler is attached under the name given in the step before. It runs on every change
        // of the edit, including the changes that come from single keys.
        OnChange("EZahl", [this](TWindow&) { PruefeZahlText(*Feld); });
    }
    static TDialogTemplate Vorlage()
    {
        TDialogTemplate t;
        t.Id = TResId("Zahlfeld");
        t.Cx = 120, t.Cy = 30;
        t.Style = WS_POPUP | WS_CAPTION;
        TControlTemplate e;
        e.Statement = "EDITTEXT";
        e.ClassName = "Edit";
        // The same id 10 is passed to TEdit in the constructor; the two must agree for the object
        // to find its control.
        e.Id = 10;
        e.X = 5, e.Y = 5, e.Cx = 100, e.Cy = 12;
        e.Style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
        t.Controls.push_back(e);
        return t;
    }
    QLineEdit* Zeile() const { return static_cast<QLineEdit*>(Feld->GetWidget()); }
    TEdit* Feld;
};

} // namespace

TEST(Eingabepruefung, TheTextIsRepairedWhileTypedAndPasted)
{
    App();
    // Typing and pasting need separate cases: a typed text is repaired after each key, a pasted
    // one in a single pass. So the typed "a1" ends as "1", while the pasted ",5x" has its comma
    // turned into a point and its tail cut at once.
    struct TFall {
        const char* Eingabe;
        bool Einfuegen; // pasted at once, else typed key by key
        const char* Ergebnis;
        int Caret; // -1: not checked
    } faelle[] = {
        {"12,", false, "12.", 3},
        {"12,5", false, "12.5", 4},
        {",", false, ".", 1},
        {"1.2.", false, "1.2", 3},
        {"12a", false, "12", 2},
        {"5-", false, "5", 1},
        {"-3", false, "-3", -1},
        {"a1", false, "1", -1}, // the letter cleared the field, the digit after it stays
        {"\xE4", true, "", -1},
        {",5x", true, ".5", 2},
        {"1,5,7", true, "1.5", 3},
        {"+1 000", true, "+1", 2},
    };
    for (const TFall& fall : faelle) {
        TZahlFeld f;
        ASSERT_TRUE(f.Create());
        // Latin-1 turns the byte E4 into one character; read as UTF-8 it would be an invalid
        // sequence.
        const QString text = QString::fromLatin1(fall.Eingabe);
        if (fall.Einfuegen) f.Zeile()->insert(text);
        else QTest::keyClicks(f.Zeile(), text);
        // Each case has a form of its own, so neither text nor caret carries over from the case
        // before.
        EXPECT_EQ(f.Feld->GetCaption(), fall.Ergebnis) << fall.Eingabe;
        if (fall.Caret >= 0) {
            EXPECT_EQ(f.Zeile()->cursorPosition(), fall.Caret) << fall.Eingabe;
        }
        f.Destroy();
    }
}

TEST(Eingabepruefung, TheRangeChecksReportTheFormatOrTheBounds)
{
    App();
    // The bounds 0 and 100 themselves pass. "-0.5" is read as a number and fails on the range,
    // while "-.5" already fails on the format, so the two bring different messages.
    struct TFall {
        const char* Text;
        bool LeerErlaubt;
        bool Ergebnis;
        const char* Meldung; // "" for none
    } faelle[] = {
        {"12.5", false, true, ""},
        {"100", false, true, ""},
        {"0", false, true, ""},
        {".5", false, true, ""},
        {"100.01", false, false, "Bitte geben Sie eine Zahl von 0 bis 100 ein."},
        {"-0.5", false, false, "Bitte geben Sie eine Zahl von 0 bis 100 ein."},
        {"-", false, false, "Eingabe-Format:"},
        {"-.5", false, false, "Eingabe-Format:"},
        {"", false, false, "Eingabe-Format:"},
        {"", true, true, ""},
        {"5x", true, true, ""}, // what follows the number is left out, as strtod does
    };
    for (const TFall& fall : faelle) {
        // A new handler for each case, so that Shown() holds only the boxes of this case.
        TModalHandler h;
        const bool r = fall.LeerErlaubt ? PruefeBereichLeer(fall.Text, 0, 100) : PruefeBereich(fall.Text, 0, 100);
        EXPECT_EQ(r, fall.Ergebnis) << fall.Text;
        if (*fall.Meldung) {
            // ASSERT rather than EXPECT, because the lines below read element 0.
            ASSERT_EQ(h.Shown().size(), 1u) << fall.Text;
            // rfind with position 0 can match only at the start, so this asks whether the message
            // begins with the expected text.
            EXPECT_EQ(h.Shown()[0].Text.rfind(fall.Meldung, 0), 0u) << h.Shown()[0].Text;
            EXPECT_EQ(h.Shown()[0].Caption, "Eingabepr\xC3\xBC" "fung");
            EXPECT_EQ(h.Shown()[0].Type, static_cast<UINT>(MB_OK));
        } else
            EXPECT_TRUE(h.Shown().empty()) << fall.Text;
    }
}

TEST(Eingabepruefung, TextsShowPercentSignsAndNumbersWithADecimalComma)
{
    App();
    // The two numbers fill the text in order, and the percent sign behind the first one must come
    // out once.
    EXPECT_NE(CertdeskText(2416, {20, 30}).find("ist um 20% zu unterschreiten. Der"), std::string::npos);
    EXPECT_EQ(CertdeskText(170), "Dokument \xF6" "ffnen");
    // A null owner keeps the window given before.
    SetAnwendungsFenster(HWND(0x123));
    SetAnwendungsFenster(0);
    EXPECT_EQ(AnwendungsFenster(), HWND(0x123));
}
