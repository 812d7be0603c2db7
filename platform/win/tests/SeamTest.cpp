// The message-box handler and the string table installed by a program reach every shared
// library of the process, because the seams exist once, in the platform's shared library.
#include "win/MessageBox.h"
#include "win/ScriptedMessageBoxes.h"
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <string>

int SeamBibliothekA(const char* text);
int SeamBibliothekB(const char* text);
std::string SeamTextA(UINT id);
std::string SeamTextB(UINT id);

TEST(Seams, OneHandlerAndOneStringTableServeTwoSharedLibraries)
{
    TScriptedMessageBoxes boxen{IDNO, IDCANCEL};
    EXPECT_EQ(SeamBibliothekA("aus A"), IDNO);
    EXPECT_EQ(SeamBibliothekB("aus B"), IDCANCEL);
    ASSERT_EQ(boxen.Boxen().size(), 2u);
    EXPECT_EQ(boxen.Boxen()[0].text, "aus A");
    EXPECT_EQ(boxen.Boxen()[1].caption, "B");

    ASSERT_TRUE(SetProgramStringTableText("STRINGTABLE\nBEGIN\n  7182 \"unbenannt\"\nEND\n"));
    EXPECT_EQ(SeamTextA(7182), "unbenannt");
    EXPECT_EQ(SeamTextB(7182), "unbenannt");
}
