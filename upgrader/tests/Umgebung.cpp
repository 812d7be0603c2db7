// The program's string table for every test: the records take their default names and the
// energy-carrier names from it.
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class Texte : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(LoadProgramStringTable(ENVELO_RC, &fehler)) << fehler;
    }
};
::testing::Environment* const texte = ::testing::AddGlobalTestEnvironment(new Texte);
} // namespace
