/*
 * Fills the launcher's file header and turns a header found in a file into a code. The file
 * overload of CheckDateiKopf loads 512 bytes and passes the record to the memory overload, which
 * tests maker, program and file type in that order before VersionCode sorts the version text. The
 * first test that fails decides, so a project file is reported as one whatever its version says.
 */
#include "dateien/Datkopf.h"

#include <array>
#include <cstdint>
#include <cstring>

void InitDateiKopf(TDateiKopf& kopf)
{
    std::memset(static_cast<void*>(&kopf), 0, sizeof kopf);
    image::SetField(kopf.Firmentext, TDateiKopf::Firma);
    image::SetField(kopf.Programmtext, TDateiKopf::Programm);
    image::SetField(kopf.Versionstext, LauncherVersion);
    kopf.Dateityp = DateitypBeschreibung;
}

namespace {

// Version texts compare byte by byte over their first four characters, never as numbers:
// "10.00" sorts before "5.00".
int Vergleich(const char* version, const char* eintrag, size_t stellen = 4)
{
    return std::strncmp(version, eintrag, stellen);
}

bool Gleich(const char* version, const char* eintrag) { return Vergleich(version, eintrag) == 0; }

// "3.0" matches every text that begins with it.
bool AktuelleVersion(const char* v)
{
    return Vergleich(v, "3.0", 3) == 0 || Gleich(v, "3.10") || Gleich(v, "4.00") || Gleich(v, "5.00");
}

// The order of the tests matters for descriptions: "1.00" also sorts before "1.91" and has to be
// caught first. "5.01" sorts above "5.00" and is newer, while "3.20" is neither listed nor above
// it and so is foreign.
int VersionCode(const char* v, int versionsmenge)
{
    if (versionsmenge == VersionsmengeAdressen) {
        for (const char* e : {"1.50", "1.60", "1.70", "1.80", "1.90", "1.91", "2.00", "2.01"})
            if (Gleich(v, e)) return KopfAktuell;
        if (AktuelleVersion(v)) return KopfAktuell;
        if (Gleich(v, "1.00")) return KopfVersion100;
        if (Vergleich(v, LauncherVersion) > 0) return KopfNeuer;
        return KopfFremd;
    }
    if (Gleich(v, "1.00")) return KopfVersion100;
    if (Vergleich(v, "1.91") < 0) return KopfVorVersion191;
    if (Gleich(v, "1.91") || Gleich(v, "2.00") || Gleich(v, "2.01")) return KopfVersion2;
    if (AktuelleVersion(v)) return KopfAktuell;
    if (Vergleich(v, LauncherVersion) > 0) return KopfNeuer;
    return KopfFremd;
}

} // namespace

int CheckDateiKopf(const TDateiKopf& kopf, int erwarteterTyp, int versionsmenge)
{
    if (std::memcmp(kopf.Firmentext, TDateiKopf::Firma, 27) != 0) return KopfFremd;
    if (std::memcmp(kopf.Programmtext, TDateiKopf::Programm, 15) != 0) return KopfFremd;
    // Maker and program have matched by now, so type 0 can be told from a foreign file: where 20
    // is expected, 0 gives 8 and 21 gives 1.
    if (kopf.Dateityp != erwarteterTyp) return kopf.Dateityp == 0 ? KopfProjekt : KopfFremd;
    // The text as the file holds it, terminated within its field.
    char version[sizeof kopf.Versionstext + 1] = {};
    std::memcpy(version, kopf.Versionstext, sizeof kopf.Versionstext);
    return VersionCode(version, versionsmenge);
}

int CheckDateiKopf(TDateiKopf& kopf, FILE* datei, int erwarteterTyp, int versionsmenge)
{
    std::memset(static_cast<void*>(&kopf), 0, sizeof kopf);
    std::array<uint8_t, 512> bild{};
    if (!datei || std::fread(bild.data(), 1, bild.size(), datei) != bild.size()) return KopfFremd;
    TDateiKopf::ImageLayout().Lesen(kopf, bild.data());
    return CheckDateiKopf(kopf, erwarteterTyp, versionsmenge);
}
