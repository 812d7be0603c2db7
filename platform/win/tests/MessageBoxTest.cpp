/*
 * Checks what a message box call returns and where its text goes without a handler, with scripted
 * answers, and with a collector that holds plain messages back. Script and collector work by
 * scope, so the inner braces decide when each check holds. Texts go in as Windows-1252 bytes and
 * are compared as UTF-8.
 */
#include "win/MessageBox.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

TEST(MessageBox, WithoutHandlerWritesToStderrAndTakesTheDefaultButton)
{
    struct {
        UINT type;
        int id;
    } const faelle[] = {
        {MB_OK | MB_ICONEXCLAMATION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNOCANCEL, IDYES},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_OKCANCEL | MB_DEFBUTTON3, IDOK}, // beyond the buttons: the first
    };
    for (const auto& f : faelle) {
        ::testing::internal::CaptureStderr();
        // The captured text is dropped here; only the returned button counts.
        EXPECT_EQ(MessageBox(0, "Datei nicht gefunden!", "Info", f.type), f.id) << f.type;
        ::testing::internal::GetCapturedStderr();
    }
    ::testing::internal::CaptureStderr();
    // A null caption comes out as "Fehler", a word the text itself does not contain.
    MessageBox(0, "Erdber\xFChrtes Bauteil", nullptr, MB_OK);
    const std::string ausgabe = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(ausgabe.find("Erdberührtes Bauteil"), std::string::npos);
    EXPECT_NE(ausgabe.find("Fehler"), std::string::npos);
}

TEST(MessageBox, ScriptAnswersInOrderRecordsEveryBoxAndRestoresThePreviousHandler)
{
    // Has to stay empty while the inner script lives, then receives the next box.
    TScriptedMessageBoxes aussen;
    {
        TScriptedMessageBoxes boxen{IDNO, IDCANCEL};
        EXPECT_EQ(MessageBox(7, "Projekt \x84X\x93 speichern?", "Frage", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(MessageBoxEx(8, "Zweite", "Info", MB_OKCANCEL, 0), IDCANCEL);
        EXPECT_EQ(MessageBox(0, "Dritte", "Info", MB_YESNO | MB_DEFBUTTON2), IDNO); // queue empty: default button
        // Two answers but three boxes: a box answered by its default is recorded too. ASSERT,
        // because the lines below index the list.
        ASSERT_EQ(boxen.Anzahl(), 3u);
        EXPECT_EQ(boxen.Offen(), 0u);
        const auto& erste = boxen.Boxen()[0];
        EXPECT_EQ(erste.owner, 7u);
        EXPECT_EQ(erste.text, "Projekt „X“ speichern?"); // handed on in UTF-8
        EXPECT_EQ(erste.caption, "Frage");
        EXPECT_EQ(erste.type, MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(boxen.Boxen()[1].owner, 8u);
        // Answers can be added after the queue has run empty.
        boxen.Antworten({IDRETRY});
        EXPECT_EQ(MessageBox(0, "Vierte", "Info", MB_RETRYCANCEL), IDRETRY);
        EXPECT_EQ(aussen.Anzahl(), 0u);
    }
    MessageBox(0, "Danach", "Info", MB_OK);
    ASSERT_EQ(aussen.Anzahl(), 1u);
    EXPECT_EQ(aussen.Boxen()[0].text, "Danach");
}

TEST(MessageBox, CollectorShowsPlainMessagesOncePerCaptionAndAsksQuestionsAtOnce)
{
    // The one answer is for the question; held messages must not use it up.
    TScriptedMessageBoxes boxen{IDNO};
    {
        TMeldungenSammeln sammeln;
        {
            TMeldungenSammeln innen; // nested: only the outermost shows
            // IDOK comes back at once, before the message has been shown.
            EXPECT_EQ(MessageBox(0, "Bauteil \x84" "A\x93 pr\xFC" "fen", "Erdber\xFChrt", MB_OK | MB_ICONWARNING), IDOK);
        }
        EXPECT_EQ(boxen.Anzahl(), 0u);
        MessageBox(0, "Bauteil \x84" "B\x93 pr\xFC" "fen", "Erdber\xFChrt", MB_OK);
        MessageBox(0, "Bauteil \x84" "A\x93 pr\xFC" "fen", "Erdber\xFChrt", MB_OK); // the same text again
        MessageBox(0, "Andere", "Hinweis", MB_OK);
        EXPECT_EQ(MessageBox(0, "Speichern?", "Frage", MB_YESNO), IDNO); // a question is asked at once
        ASSERT_EQ(boxen.Anzahl(), 1u);
    }
    // The question went first, then one box per caption in order of first appearance: 1 + 2 = 3.
    ASSERT_EQ(boxen.Anzahl(), 3u);
    EXPECT_EQ(boxen.Boxen()[1].caption, "Erdberührt");
    EXPECT_EQ(boxen.Boxen()[1].text, "Bauteil „A“ prüfen\n\nBauteil „B“ prüfen");
    // The warning icon of the first message stays, though the second came without one.
    EXPECT_EQ(boxen.Boxen()[1].type, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(boxen.Boxen()[2].text, "Andere");
    MessageBox(0, "Danach", "Info", MB_OK); // shown at once again
    EXPECT_EQ(boxen.Anzahl(), 4u);
}
