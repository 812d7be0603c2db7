// The program's string table for the project tests: default names, the names of the
// automatic volume entries and the variant names come from it.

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
