#pragma once
// TLeser, TMuster, Befund: every reader of outside input as one function over a byte
// buffer, with sample files made by the project's own writers. The libFuzzer targets, their
// seed corpora, the regression inputs and the cut-at-every-byte sweep all go through this
// one table, so a new reader is one line in it (and one name in fuzz/CMakeLists.txt).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// What a reader made of its input.
enum class Befund {
    Ganz,    // read as a whole file
    Kurz,    // accepted though short: the rest took its defaults and the user was told
    Fehler,  // reported: cut off, damaged or not a file of this kind
    Beliebig // (expectations only) any result; the input must merely do no harm
};
const char* Text(Befund b);

struct TMuster {
    std::string Daten;
    // Lengths at which a cut cannot be seen, because the format ends there as a shorter
    // file would (between two records of a format without a record count).
    std::vector<size_t> Grenzen;
    size_t Kopf = 0; // bytes of the file header
    // The sweep cuts at every byte of the first Voll, around Kopf and around each Grenze,
    // and elsewhere at every Schritt-th byte (1: everywhere), for files whose every read is costly.
    size_t Schritt = 1;
    size_t Voll = 600;
};

struct TLeser {
    const char* Name; // the fuzz target's name and the folder of its regression inputs
    // Valid files made by the project's writers; the first is the sweep's sample.
    std::vector<TMuster> (*Muster)();
    // Reads the bytes as that file and checks what must hold for any input (a whole read
    // saves what it read, a second read gives the same, a short file tells the user once,
    // ...); a broken rule aborts the program with its name, so the fuzzer keeps the input.
    Befund (*Lesen)(std::string_view daten);
    // What the reader must say of the sample cut to `laenge` bytes.
    Befund (*Schnitt)(const TMuster& muster, size_t laenge);
    Befund Fremd; // what it must say of a foreign file or of garbage
};

const std::vector<TLeser>& AlleLeser();
const TLeser* LeserNamens(std::string_view name);

// A broken rule: prints what broke and aborts.
[[noreturn]] void Verletzt(const char* leser, const std::string& regel);

// The expectations most readers share.
Befund SchnittStreng(const TMuster& m, size_t laenge);   // whole only at full length and at Grenzen
Befund SchnittKurz(const TMuster& m, size_t laenge);     // past the header a short file is accepted
Befund SchnittBeliebig(const TMuster& m, size_t laenge); // a text format without an end mark

} // namespace fuzz
