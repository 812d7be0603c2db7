#include "upgrader/common/Upgrade.h"

#include "core/ByteImage.h"
#include "core/RecordIO.h"
#include "win/Codepage1252.h"

#include <cstring>
#include <sys/stat.h>

namespace upgrade {

Ergebnis AeltereVersion(const char* versionstext, int eigeneVersion)
{
    if (!versionstext) return Unlesbar;
    // The header's field is 10 bytes; the comparison never reads past it.
    char text[11] = {};
    std::strncpy(text, versionstext, 10);
    if (std::strncmp(text, "6.00", 4) == 0) return AeltereVersion(2);
    if (std::strncmp(text, "7.00", 4) == 0) return AeltereVersion(3);
    for (int n = 1; n < eigeneVersion; ++n) {
        const std::string version = "EN_" + std::to_string(n) + ".00";
        if (std::strncmp(text, version.c_str(), version.size()) == 0) return AeltereVersion(n + 3);
    }
    return Unlesbar;
}

Ergebnis AeltereVersionKurz(const char* versionstext, int eigeneVersion)
{
    if (!versionstext) return Unlesbar;
    char text[11] = {};
    std::strncpy(text, versionstext, 10);
    if (std::strncmp(text, "6.00", 4) == 0) return AeltereVersion(2);
    if (std::strncmp(text, "7.00", 4) == 0) return AeltereVersion(3);
    for (int n = 1; n < eigeneVersion && n <= 9; ++n) {
        const std::string version = "EN_" + std::to_string(n);
        if (std::strncmp(text, version.c_str(), 4) == 0) return AeltereVersion(n + 3);
    }
    return Unlesbar;
}

bool PfadAlsFeldtext(const std::string& pfad, std::string& feldtext)
{
    feldtext = Utf8ToCp1252(pfad);
    return Cp1252ToUtf8(feldtext) == pfad && feldtext.size() < PfadBreite;
}

bool PfadSetzen(char (&feld)[PfadBreite], const std::string& pfad)
{
    std::string text;
    if (!PfadAlsFeldtext(pfad, text)) return false;
    image::SetField(feld, text);
    return true;
}

std::string Beschreibungsname(const std::string& pfad)
{
    const size_t trenner = pfad.find_last_of("/\\");
    const size_t name = trenner == std::string::npos ? 0 : trenner + 1;
    const size_t punkt = pfad.find_last_of('.');
    const bool hatEndung = punkt != std::string::npos && punkt >= name;
    return (hatEndung ? pfad.substr(0, punkt) : pfad) + ".pbe";
}

bool LeseI16(FILE* file, int16_t& wert)
{
    uint8_t b[2];
    if (!LeseBlock(file, b, 2)) return false;
    wert = image::GetI16(b, 0);
    return true;
}

image::Lesestatus LeseErsteAnzahl(FILE* file, int16_t& wert)
{
    uint8_t b[2];
    const image::Lesestatus s = image::LeseBlock(file, b, 2);
    if (s == image::Lesestatus::Gelesen) wert = image::GetI16(b, 0);
    return s;
}

bool LeseBlock(FILE* file, void* ziel, size_t bytes)
{
    return image::LeseBlock(file, ziel, bytes) == image::Lesestatus::Gelesen;
}

long Restbytes(FILE* file)
{
    struct stat st;
    const long pos = std::ftell(file);
    if (pos < 0 || fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size > pos ? static_cast<long>(st.st_size - pos) : 0;
}

bool AnzahlPasst(FILE* file, long anzahl, long mindestens)
{
    // A negative count is damage: the bytes of its list would be read as what follows it.
    if (anzahl < 0) return false;
    if (anzahl == 0) return true;
    const long rest = Restbytes(file);
    // A stream whose length is unknown is read element by element; each read is checked.
    if (rest < 0) return true;
    return anzahl <= rest / (mindestens > 0 ? mindestens : 1);
}

} // namespace upgrade
