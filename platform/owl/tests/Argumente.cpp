// A small program for the tests of ProgrammStarten: writes its arguments (after the first
// two), each ended by a zero byte, to the file named first (through a temporary file, so the
// file appears whole), then waits until the file named second exists (at most 20 s).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    const std::string ziel = argv[1];
    {
        std::ofstream aus(ziel + ".tmp", std::ios::binary);
        for (int i = 3; i < argc; ++i) aus << argv[i] << '\0';
    }
    std::filesystem::rename(ziel + ".tmp", ziel);
    for (int i = 0; i < 2000 && !std::filesystem::exists(argv[2]); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
