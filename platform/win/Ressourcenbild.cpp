// The build's tool that compiles a resource folder: reads the folder's scripts in the order
// given, as a module reads them, and writes their image (ResourceImage.h). A damaged script
// stops the build with its file and line.
//
//     ressourcenbild <image> <folder> <script>...

#include "win/FileHelpers.h"
#include "win/ResourceImage.h"
#include "win/ResourceScript.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: ressourcenbild <image> <folder> <script>...\n", stderr);
        return 2;
    }
    const std::string folder = argv[2];
    TResourceScript script;
    for (int i = 3; i < argc; ++i) {
        const std::string pfad = argv[i];
        std::string inhalt;
        if (ReadWholeFile(pfad, inhalt) != 0) {
            std::fprintf(stderr, "%s: cannot be read\n", pfad.c_str());
            return 1;
        }
        const auto trenner = pfad.find_last_of('/');
        const std::string name = folder + "/" + (trenner == std::string::npos ? pfad : pfad.substr(trenner + 1));
        std::string fehler;
        if (!ParseResourceScript(inhalt.data(), inhalt.size(), name, script, &fehler)) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return 1;
        }
    }
    if (!AtomicSave(argv[1], ResourceImageWrite(script))) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
