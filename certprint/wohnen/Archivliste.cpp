/*
 * Turns the archive list between its file, its text and rows of fields. Loading reads a bounded
 * number of bytes and hands them to ArchivlisteAusText, which cuts them into lines and lets Zeile
 * split each one; saving joins the rows and replaces the file through AtomicSave. Both directions
 * pass each field through Feld, so a separator inside a field cannot shift the columns.
 */
#include "wohnen/Archivliste.h"

#include "win/FileHelpers.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace certprint {

namespace {

// No list of ten thousand lines of 4 KiB is longer.
constexpr size_t HoechstBytes = ArchivlisteHoechstZeilen * (ArchivlisteHoechstZeile + 2);

std::string Feld(const std::string& text)
{
    std::string f = text;
    for (char& c : f)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return f;
}

// The fields of a line; false when they hold more than a line may (TABs not counted, so
// that what a save fills up reads back).
bool Zeile(const std::string& text, TArchivzeile& z)
{
    z.clear();
    size_t anfang = 0, laenge = 0;
    // Stops after the eleventh field, so the rest of the line is ignored. "a<TAB>b" gives a, b
    // and, by the resize below, nine empty fields.
    while (z.size() < static_cast<size_t>(ArchivlisteFelder)) {
        const size_t tab = text.find('\t', anfang);
        z.push_back(Feld(text.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang)));
        laenge += z.back().size();
        if (tab == std::string::npos) break;
        anfang = tab + 1;
    }
    z.resize(ArchivlisteFelder);
    return laenge <= ArchivlisteHoechstZeile;
}

} // namespace

TArchivliste ArchivlisteAusText(const std::string& text)
{
    TArchivliste liste;
    size_t anfang = 0;
    size_t zeilen = 0;
    while (anfang < text.size() && zeilen < ArchivlisteHoechstZeilen) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        size_t laenge = ende - anfang;
        if (laenge > 0 && text[anfang + laenge - 1] == '\r') --laenge;
        // Dropped lines count too, so the limit bounds the work and not just the result. An empty
        // line still gives a row of empty fields.
        ++zeilen;
        TArchivzeile z;
        // A line far too long is not even split.
        if (laenge <= 2 * ArchivlisteHoechstZeile + ArchivlisteFelder && Zeile(text.substr(anfang, laenge), z))
            liste.push_back(std::move(z));
        anfang = ende + 1;
    }
    return liste;
}

std::string ArchivlisteAlsText(const TArchivliste& liste)
{
    std::string text;
    for (const TArchivzeile& z : liste) {
        for (int i = 0; i < ArchivlisteFelder; ++i) {
            if (i > 0) text += '\t';
            if (static_cast<size_t>(i) < z.size()) text += Feld(z[i]);
        }
        text += "\r\n";
    }
    return text;
}

bool ArchivlisteLaden(const std::string& datei, TArchivliste& liste)
{
    // Cleared first, so that each failure below leaves no rows.
    liste.clear();
    struct stat st
    {
    };
    if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(datei.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    std::string text;
    char puffer[65536];
    // May overshoot by less than one buffer; the resize below cuts that off.
    while (text.size() < HoechstBytes) {
        const size_t n = std::fread(puffer, 1, sizeof puffer, f.get());
        if (n == 0) break;
        text.append(puffer, n);
    }
    // A read error also ends the loop, so it is told from the end of the file here.
    if (std::ferror(f.get())) return false;
    if (text.size() > HoechstBytes) text.resize(HoechstBytes);
    liste = ArchivlisteAusText(text);
    return true;
}

bool ArchivlisteSpeichern(const std::string& datei, const TArchivliste& liste)
{
    return AtomicSave(datei, ArchivlisteAlsText(liste));
}

} // namespace certprint
