/*
 * Drives both dialogs as a user would, with typed text and mouse clicks, while a modal handler
 * supplies the script that runs inside ShowModal. Controls are preset between Create and
 * ShowModal, and results are read after it returns. Both tests share one application object.
 */
#include "certdesk/dialoge/TFormDatumDialog.h"
#include "certdesk/dialoge/TFormHeizwertDialog.h"

#include "certdesk/start/Certdesk.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"

#include "support/Tippen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace {

TApplication& App()
{
    // Created on first use and not deleted here, so the same object serves both tests.
    static TApplication* app = new TApplication("certdesk_dialoge_tests", "keine");
    return *app;
}

} // namespace

TEST(Dialoge, TheCalorificValueDialogChecksItsNumbersAndGivesThemOnlyOnOk)
{
    App();
    // The same script ends once in OK and once in Cancel, with a fresh dialog for each pass.
    for (const bool ok : {true, false}) {
        TFormHeizwertDialog d(nullptr);
        ASSERT_TRUE(d.Create());
        // A carrier's name is shown whole, however long.
        d.EditName->SetCaption("Strom-Mix aus \xF6" "ffentlichem Netz");
        d.CBEinheit->SetSelIndex(2);
        d.EditHeizwert->SetCaption("10.3");
        d.EditPreis->SetCaption("0.0650");
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            auto& f = dynamic_cast<TFormHeizwertDialog&>(w);
            f.GetWidget()->activateWindow();
            EXPECT_FALSE(f.EditName->IsWindowEnabled());
            // The literal is split because the f after it would be read as part of the hex escape.
            EXPECT_EQ(f.EditName->GetCaption(), "Strom-Mix aus \xF6" "ffentlichem Netz");
            ASSERT_EQ(f.CBEinheit->GetCount(), 6);
            EXPECT_EQ(f.CBEinheit->GetString(2), "m\xB3");
            EXPECT_EQ(f.CBEinheit->GetString(5), "Srm");
            // A comma typed becomes the point; a letter is cut off.
            Tippen(*f.EditPreis, "0,07x");
            EXPECT_EQ(f.EditPreis->GetCaption(), "0.07");
            // Out of range when left: the message, the focus stays.
            Tippen(*f.EditHeizwert, "0.001");
            // Moving to the price runs the exit check of EditHeizwert: 0.001 lies below
            // HeizwertMin of 0.01.
            f.EditPreis->SetFocus();
            ProcessPendingEvents();
            EXPECT_TRUE(f.EditHeizwert->GetWidget()->hasFocus());
            // kWh needs no calorific value of its own.
            auto* combo = static_cast<QComboBox*>(f.CBEinheit->GetWidget());
            // Index 0 also replaces the refused 0.001 by 1.00, so leaving the field for the price
            // raises no second message.
            combo->setCurrentIndex(0);
            ProcessPendingEvents();
            EXPECT_EQ(f.EditHeizwert->GetCaption(), "1.00");
            // Typed as a German user types it: the comma mended, the digits after it kept.
            Tippen(*f.EditPreis, "0,95");
            QTest::mouseClick((ok ? f.BitBtnOK : f.BitBtnAbbrechen)->GetWidget(), Qt::LeftButton);
        });
        h.MessageBoxAnswer(IDOK);
        const int r = d.ShowModal();
        EXPECT_EQ(r, ok ? 1 : 2);
        // Entry 0 is the dialog itself and entry 1 the range message, so two are needed before
        // indexing.
        ASSERT_GE(h.Shown().size(), 2u);
        EXPECT_EQ(h.Shown()[1].Text, "Bitte geben Sie eine Zahl von 0,01 bis 100.000 ein.");
        if (ok) {
            EXPECT_EQ(d.EinheitIndex, 0);
            EXPECT_EQ(d.EinheitText, "kWh");
            EXPECT_EQ(d.HeizwertText, "1.00");
            EXPECT_EQ(d.PreisText, "0.95");
        }
    }
}

TEST(Dialoge, TheDateDialogGivesItsDateAndOpensItsHelp)
{
    App();
    unsigned long kontext = 0;
    // The hook records the help context. The former one is kept for putting back, because this
    // lambda refers to a local variable and must not outlive the test.
    const THilfeAufruf vorher = SetHilfeAufruf([&](const std::string&, UINT, unsigned long k) {
        kontext = k;
        return true;
    });
    // BitBtnHilfeClick does nothing without a path, and kontext would stay 0.
    HilfeDateiPfad = "hilfe.html";
    TFormDatumDialog d(nullptr);
    ASSERT_TRUE(d.Create());
    ASSERT_TRUE(d.cxDateEdit1->SetDate(2008, 3, 15));
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormDatumDialog&>(w);
        EXPECT_EQ(f.cxDateEdit1->GetDateText(), "15.03.2008");
        QTest::mouseClick(f.BitBtnHilfe->GetWidget(), Qt::LeftButton);
        EXPECT_TRUE(RenderToPng(f, "certdesk_datumdialog.png"));
        QTest::mouseClick(f.BitBtnOK->GetWidget(), Qt::LeftButton);
    });
    EXPECT_EQ(d.ShowModal(), 1);
    SetHilfeAufruf(vorher);
    EXPECT_EQ(kontext, 1609u);
    EXPECT_EQ(h.Shown()[0].Caption, "Beginn des Abrechnungszeitraums");
}
