// The sanitizer build's leak check at exit must not end in a crash of its own when a thread's
// dynamic TLS block lies 16 bytes into a page (where malloc happens to place it). The sanitizer
// runtime takes such a block for one of an old glibc and reads a bogus range in front of it, so
// the leak check's tracer dies on it ("Tracer caught signal 11", exit status 1 with no leak),
// the once-in-many-runs failure of a test program that had passed all its cases. This program
// puts the block there on purpose: a freed chunk of the block's size class at that offset is
// the next one malloc hands out, as no quarantine holds it back.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}

namespace {
void* Gehalten[20000]; // reachable, so the leak check finds nothing else
}

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    void* modul = dlopen(argv[1], RTLD_NOW);
    if (!modul) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto holen = reinterpret_cast<char* (*)()>(dlsym(modul, "PufferHolen"));
    if (!holen) return 2;
    int n = 0;
    for (; n < 20000; ++n) {
        void* p = std::malloc(40);
        if (reinterpret_cast<std::uintptr_t>(p) % 4096 == 16) {
            std::free(p);
            break;
        }
        Gehalten[n] = p;
    }
    char* block = holen();
    block[0] = 1;
    const unsigned long lage = reinterpret_cast<std::uintptr_t>(block) % 4096;
    std::printf("dynamic TLS block at %lu bytes into its page\n", lage);
    std::fflush(stdout);
    return lage == 16 ? 0 : 3;
}
