// The start of the program that links the calculation core and computes one wall
// (datacore/tests/WandRechnen.cpp) against the start of an empty C++ program: each
// iteration starts the program and waits for its end. The core should load and compute
// within five times the empty program's time.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {

// Starts the program with its output into /dev/null; false when it could not be started
// or did not end with 0.
bool Starten(const char* programm)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(programm), nullptr};
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, programm, &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Programmstart(benchmark::State& state, const char* programm)
{
    for (auto _ : state)
        if (!Starten(programm)) {
            state.SkipWithError("the program did not start or failed");
            return;
        }
}

void BM_StartLeeresProgramm(benchmark::State& state) { Programmstart(state, LEERES_PROGRAMM); }
BENCHMARK(BM_StartLeeresProgramm)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartWandRechnen(benchmark::State& state) { Programmstart(state, WAND_PROGRAMM); }
BENCHMARK(BM_StartWandRechnen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
