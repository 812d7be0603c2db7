// The libFuzzer entry of one reader; FUZZ_ZIEL names it (fuzz/CMakeLists.txt builds one
// program per reader).
#include "Leser.h"

#include "win/MessageBox.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Boxes would only fill the log; the readers' own rules count them where it matters.
    SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT type) { return DefaultButtonId(type); });
    if (!fuzz::LeserNamens(FUZZ_ZIEL)) {
        std::fprintf(stderr, "no reader named %s\n", FUZZ_ZIEL);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const fuzz::TLeser* leser = fuzz::LeserNamens(FUZZ_ZIEL);
    leser->Lesen({reinterpret_cast<const char*>(daten), groesse});
    return 0;
}
