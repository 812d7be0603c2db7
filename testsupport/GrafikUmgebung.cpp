#include "support/GrafikTestHilfen.h"

// One application and the program's string table for every test of a drawing program.
static ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new grafiktest::TUmgebung);
