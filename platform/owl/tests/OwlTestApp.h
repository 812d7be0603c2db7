#pragma once
// The application of the window layer's tests, made once for the test program, with the
// resources of tests/ressourcen; its table answers command 24380 (the last stop of the route).

#include "owl/TApplication.h"

#include <string>
#include <vector>

class TTestApp : public TApplication {
public:
    TTestApp() : TApplication("Testprogramm", "owltest") {}
    void CmHilfe() { Protokoll.push_back("App 24380"); }
    // Counts the F1 presses, as a program's help key would see them.
    bool ProcessAppMsg(MSG& msg) override
    {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1) ++HilfeTasten;
        return false;
    }
    std::vector<std::string> Protokoll;
    int HilfeTasten = 0;
    DECLARE_RESPONSE_TABLE(TTestApp);
};

TTestApp& TestApp();
// Where a test leaves the pictures a person looks at (the test program's working folder).
std::string BildDatei(const std::string& name);
