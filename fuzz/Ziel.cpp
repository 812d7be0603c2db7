// The libFuzzer entry of every reader. One program serves them all: it is started under a
// reader's name, fuzz_<reader> (fuzz/CMakeLists.txt links each name to it), so the readers
// are compiled and linked once for all their targets.
#include "Leser.h"

#include "win/MessageBox.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
const fuzz::TLeser* leser = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Boxes would only fill the log; the readers' own rules count them where it matters.
    SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT type) { return DefaultButtonId(type); });
    std::string_view programm = *argc > 0 && (*argv)[0] ? (*argv)[0] : "";
    programm.remove_prefix(programm.rfind('/') + 1); // npos + 1: no folder
    constexpr std::string_view vorsilbe = "fuzz_";
    if (programm.starts_with(vorsilbe)) leser = fuzz::LeserNamens(programm.substr(vorsilbe.size()));
    if (!leser) {
        std::fprintf(stderr, "no reader named by %.*s (start it as fuzz_<reader>)\n", static_cast<int>(programm.size()),
                     programm.data());
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    leser->Lesen({reinterpret_cast<const char*>(daten), groesse});
    return 0;
}
