#pragma once
// The application of the tree-list tests, made once for the test program, with the
// resources of tests/ressourcen.

#include "owl/TApplication.h"

#include <string>

class TControlsTestApp : public TApplication {
public:
    TControlsTestApp() : TApplication("Testprogramm", "controlstest") {}
};

TControlsTestApp& TestApp();
// Where a test leaves the pictures a person looks at (the test program's working folder).
std::string BildDatei(const std::string& name);
