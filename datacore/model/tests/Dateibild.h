#pragma once
// Dateibild, Kopfbild, Lesedatei, Dateiinhalt: the bytes a record's writer puts into a
// file, and bytes handed to a reader as a file, for the tests of the window records.

#include "model/TDateiKopf.h"

#include <cstdio>
#include <string>

// The whole content of an open file, from its start.
inline std::string Dateiinhalt(FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

// What r.Speichern writes.
template <class R> std::string Dateibild(const R& r)
{
    FILE* f = std::tmpfile();
    r.Speichern(f);
    std::string s = Dateiinhalt(f);
    std::fclose(f);
    return s;
}

// A data-file header of this file type and version text, as its writer writes it.
inline std::string Kopfbild(int16_t dateityp, const char* version)
{
    TDateiKopf kopf;
    kopf.Dateityp = dateityp;
    image::SetField(kopf.Versionstext, version);
    FILE* f = std::tmpfile();
    kopf.Schreiben(f);
    std::string s = Dateiinhalt(f);
    std::fclose(f);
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
