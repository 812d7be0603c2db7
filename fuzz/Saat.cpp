// Writes the seed corpus of every fuzz target: the sample files that the project's own
// writers make, one folder per reader (fuzz_saat <folder>).
#include "Leser.h"

#include "win/MessageBox.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_saat <folder>\n");
        return 2;
    }
    SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT type) { return DefaultButtonId(type); });
    namespace fs = std::filesystem;
    for (const fuzz::TLeser& l : fuzz::AlleLeser()) {
        const fs::path ordner = fs::path(argv[1]) / l.Name;
        fs::create_directories(ordner);
        int i = 0;
        for (const fuzz::TMuster& m : l.Muster()) {
            std::ofstream f(ordner / ("muster" + std::to_string(i++)), std::ios::binary | std::ios::trunc);
            f.write(m.Daten.data(), static_cast<std::streamsize>(m.Daten.size()));
            if (!f) {
                std::fprintf(stderr, "cannot write %s\n", ordner.c_str());
                return 1;
            }
        }
    }
    return 0;
}
