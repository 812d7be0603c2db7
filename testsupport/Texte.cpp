#include "support/Testbauteile.h"

// Installed once for every test of the program, before the first section is made.
static ::testing::Environment* const texte = ::testing::AddGlobalTestEnvironment(new testbau::Texte);
