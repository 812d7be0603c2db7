#pragma once
// Dateiinhalt, Dateibild, Kopfbild, Bibliotheksbild, Lesedatei: data-file images for the
// tests of every folder. The bytes a record's writer puts into a file, a data-file header
// and a whole library file (header, counter, records) as the suite writes them, and bytes
// handed to a reader as a file. A writer that fails marks the test failed.

#include "records/TDateiKopf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

// The whole content of an open file, from its start.
inline std::string Dateiinhalt(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

// What r.Speichern writes (a writer that reports nothing is taken at its word).
template <class R> std::string Dateibild(const R& r)
{
    FILE* f = std::tmpfile();
    if constexpr (std::is_void_v<decltype(r.Speichern(f))>)
        r.Speichern(f);
    else
        EXPECT_TRUE(r.Speichern(f));
    std::string s = Dateiinhalt(f);
    std::fclose(f);
    return s;
}

// A data-file header of this file type and version text, as its writer writes it.
inline std::string Kopfbild(int16_t dateityp, const char* version = TDateiKopf::Version)
{
    TDateiKopf kopf;
    kopf.Dateityp = dateityp;
    image::SetField(kopf.Versionstext, version);
    FILE* f = std::tmpfile();
    EXPECT_EQ(kopf.Schreiben(f), 1);
    std::string s = Dateiinhalt(f);
    std::fclose(f);
    return s;
}

// A library file as the suite writes it: the header, the counter of running numbers and
// the records in the order given (records or pointers to them).
template <class Liste>
std::string Bibliotheksbild(int16_t dateityp, int32_t zaehler, const Liste& saetze,
                            const char* version = TDateiKopf::Version)
{
    std::string s = Kopfbild(dateityp, version) + std::string(4, '\0');
    image::PutI32(reinterpret_cast<uint8_t*>(s.data()), 512, zaehler);
    for (const auto& r : saetze) {
        if constexpr (std::is_pointer_v<std::decay_t<decltype(r)>>)
            s += Dateibild(*r);
        else
            s += Dateibild(r);
    }
    return s;
}

// A file holding the bytes, positioned at their start; the caller closes it.
inline FILE* Lesedatei(const std::string& bytes)
{
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}
