// The calculation program's string table for every test of a program that adds this file:
// the records take their default names, the energy-carrier names and the texts of their
// messages from it. The program defines ENVELO_RC, the path of the resource script.

#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TProgrammtexte : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(LoadProgramStringTable(ENVELO_RC, &fehler)) << fehler;
    }
};

::testing::Environment* const programmtexte = ::testing::AddGlobalTestEnvironment(new TProgrammtexte);

} // namespace
