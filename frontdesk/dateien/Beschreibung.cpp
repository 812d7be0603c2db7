/*
 * Reads and writes project description files, and brings three older record layouts into the
 * current one in memory. ReadBeschreibung lets the header check choose the case: the current and
 * newer versions are read straight into the caller's record, an older one goes through
 * Konvertieren, which reads the old record with TeilLesen and carries it over with Uebernehmen.
 * Paths and message texts are Windows-1252 and are turned into UTF-8 just for file access.
 * WriteBeschreibung knows only the current layout, so a converted file stays old on disk until it
 * is saved.
 */
#include "dateien/Beschreibung.h"

#include "dateien/Datkopf.h"

#include "core/DateiHandle.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The part the three old layouts share, as offset and default. Spalte1 takes 25 texts of 50 bytes,
// hence Freitext at 1250; the three numbers follow at 3298, 3300 and 3302, so the next column can
// start at 3304. The offsets describe files already written and must not move.
#define FELDER_ALT(K)                                                                                                  \
    image::F<&K::Spalte1>(0, ""), image::F<&K::Freitext>(1250, ""), image::F<&K::Jahr>(3298, 2000),                    \
        image::F<&K::Monat>(3300, 1), image::F<&K::Tag>(3302, 1)

const image::LayoutVon<TBeschreibungV1>& TBeschreibungV1::ImageLayout()
{
    static constexpr image::Feld<TBeschreibungV1> felder[] = {FELDER_ALT(TBeschreibungV1)};
    static constexpr image::LayoutVon<TBeschreibungV1> layout{felder};
    return layout;
}

const image::LayoutVon<TBeschreibungV2>& TBeschreibungV2::ImageLayout()
{
    static constexpr image::Feld<TBeschreibungV2> felder[] = {FELDER_ALT(TBeschreibungV2),
                                                              image::F<&TBeschreibungV2::Spalte2>(3304, "")};
    static constexpr image::LayoutVon<TBeschreibungV2> layout{felder};
    return layout;
}

const image::LayoutVon<TBeschreibungV21>& TBeschreibungV21::ImageLayout()
{
    // Each column adds 25 x 50 = 1250 bytes: 3304 + 1250 gives 4554 for Spalte3.
    static constexpr image::Feld<TBeschreibungV21> felder[] = {FELDER_ALT(TBeschreibungV21),
                                                               image::F<&TBeschreibungV21::Spalte2>(3304, ""),
                                                               image::F<&TBeschreibungV21::Spalte3>(4554, "")};
    static constexpr image::LayoutVon<TBeschreibungV21> layout{felder};
    return layout;
}

#undef FELDER_ALT

TBeschreibungV1::TBeschreibungV1()
{
    // Zeroing comes first because it would wipe the defaults, such as the year 2000, if it ran
    // after them.
    std::memset(this, 0, sizeof(*this));
    ImageLayout().Vorgaben(*this);
}

TBeschreibungV2::TBeschreibungV2()
{
    std::memset(this, 0, sizeof(*this));
    ImageLayout().Vorgaben(*this);
}

TBeschreibungV21::TBeschreibungV21()
{
    std::memset(this, 0, sizeof(*this));
    ImageLayout().Vorgaben(*this);
}

namespace {

// Reads up to `groesse` bytes behind the header; a short file gives what is there, laid
// over the image of `satz`, so the part it lacks keeps what the record held. True when the
// file held the whole layout.
template <class R, size_t N> bool TeilLesen(FILE* f, const image::Layout<R, N>& layout, R& satz)
{
    std::array<uint8_t, N> bild = layout.Bild(satz);
    std::vector<uint8_t> gelesen(N);
    const size_t n = std::fread(gelesen.data(), 1, N, f);
    // Only the n bytes really read are laid over the image; copying the whole buffer would
    // overwrite the rest with its zeros. A TBeschreibungV1 file that ends after 3298 bytes of
    // record thus gives its texts, while the date stays at 2000, 1, 1.
    std::copy_n(gelesen.begin(), n, bild.begin());
    layout.Lesen(satz, bild.data());
    return n == N;
}

// Copies texts field by field, each up to its zero and never beyond its field.
void BlockKopieren(const char (&von)[25][50], char (&nach)[25][50])
{
    for (int i = 0; i < 25; ++i) image::SetField(nach[i], von[i]);
}

template <class Alt> void Uebernehmen(const Alt& alt, TBeschreibung& b)
{
    BlockKopieren(alt.Spalte1, b.Spalte1);
    // Decided at compile time by whether the old type has such a member. Where it has none, the
    // target's column keeps what the caller's record held.
    if constexpr (requires { alt.Spalte2; }) BlockKopieren(alt.Spalte2, b.Spalte2);
    if constexpr (requires { alt.Spalte3; }) BlockKopieren(alt.Spalte3, b.Spalte3);
    b.Jahr = alt.Jahr;
    // The old month and day numbers move unchanged into the two settings; nothing is converted or
    // checked here.
    b.Einstellung1 = alt.Monat;
    b.Einstellung2 = alt.Tag;
    image::SetField(b.Freitext, alt.Freitext);
}

bool FruehereVersionFragen(const char* pfad)
{
    // The literal is broken after \xF6 and \xFC because a hex escape swallows every hex digit that
    // follows: the "f" of "ffnen" would otherwise become part of the number.
    const std::string text = std::string("Kalorium EnEV X 5 versucht die Datei\n\n\"") + pfad +
                             "\"\n\nzu \xF6"
                             "ffnen. Diese Datei wurde mit einer fr\xFC"
                             "heren Version als Kalorium "
                             "EnEV X 5 erstellt!\n\nWenn Sie fortfahren, wird die Datei in das g\xFC"
                             "ltige Format "
                             "konvertiert.\n\nFortfahren?";
    return MessageBox(0, text.c_str(),
                      "Fr\xFC"
                      "heres Dateiformat",
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool NeuereVersionFragen(const char* pfad)
{
    const std::string text = std::string("Die Datei \"") + pfad +
                             "\" wurde mit einer h\xF6heren Version erstellt!\nWenn Sie fortfahren, k\xF6nnen Daten "
                             "verloren gehen. Trotzdem Fortfahren?";
    return MessageBox(0, text.c_str(),
                      "Datei \xF6"
                      "ffnen",
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

template <class Alt> int Konvertieren(FILE* f, const char* pfad, TBeschreibung& b, bool fragen, bool& ganz)
{
    // Asked before anything is read, so a No leaves the caller's record as it was.
    if (fragen && !FruehereVersionFragen(pfad)) return BeschreibungNichtGelesen;
    // A fresh old record supplies the defaults for whatever a short file lacks, so those fields do
    // not come from the caller's record.
    Alt alt;
    ganz = TeilLesen(f, Alt::ImageLayout(), alt);
    Uebernehmen(alt, b);
    return BeschreibungGelesen;
}

} // namespace

int ReadBeschreibung(TBeschreibung& beschreibung, const char* pfad, bool* abgeschnitten, bool fragen)
{
    // Cleared before the first return, so the caller never sees a stale value when reading fails.
    if (abgeschnitten) *abgeschnitten = false;
    if (!pfad) return BeschreibungNichtGelesen;
    // Only a regular file: a FIFO or a device named as a description would stop the launcher.
    if (std::error_code e; !std::filesystem::is_regular_file(Cp1252ToUtf8(pfad), e)) return BeschreibungNichtGelesen;
    // Opened for reading only: the launcher's own hold on the open project's file allows it.
    const TDateiHandle f(Cp1252ToUtf8(pfad), "rb");
    if (!f) return BeschreibungNichtGelesen;
    TDateiKopf kopf;
    bool ganz = true;
    int ergebnis = BeschreibungNichtGelesen;
    // The check also takes the header from the file, and the reads below continue right behind it.
    switch (CheckDateiKopf(kopf, f, DateitypBeschreibung, VersionsmengeBeschreibung)) {
    case KopfAktuell:
        ganz = TeilLesen(f, TBeschreibung::ImageLayout(), beschreibung);
        ergebnis = BeschreibungGelesen;
        break;
    case KopfVersion100: ergebnis = Konvertieren<TBeschreibungV1>(f, pfad, beschreibung, fragen, ganz); break;
    case KopfVorVersion191: ergebnis = Konvertieren<TBeschreibungV2>(f, pfad, beschreibung, fragen, ganz); break;
    case KopfVersion2: ergebnis = Konvertieren<TBeschreibungV21>(f, pfad, beschreibung, fragen, ganz); break;
    case KopfNeuer:
        // A newer file is read as if it had the current layout; bytes beyond that layout are not
        // taken over, which is the loss the question warns of. With fragen false it is read
        // without asking.
        if (fragen && !NeuereVersionFragen(pfad)) return BeschreibungNichtGelesen;
        ganz = TeilLesen(f, TBeschreibung::ImageLayout(), beschreibung);
        ergebnis = BeschreibungGelesen;
        break;
    case KopfProjekt: return BeschreibungProjektdatei;
    default: return BeschreibungNichtGelesen;
    }
    // A short file still counts as read; this flag is the only sign that part of the record was
    // missing.
    if (abgeschnitten && ergebnis == BeschreibungGelesen) *abgeschnitten = !ganz;
    return ergebnis;
}

bool BeschreibungAufbewahren(const char* pfad, std::string& kopie)
{
    if (!pfad || !*pfad) return false;
    const std::string quelle = Cp1252ToUtf8(pfad);
    for (int i = 0; i < 100; ++i) {
        // Tries ".defekt", then ".defekt1" up to ".defekt99". The name handed back stays in
        // Windows-1252 like the path passed in, and it names a finished copy only when the result
        // is true.
        kopie = std::string(pfad) + ".defekt" + (i ? std::to_string(i) : std::string());
        const std::string ziel = Cp1252ToUtf8(kopie);
        if (GetFileAttributes(ziel.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        // TRUE makes the copy fail if the target has appeared since the test above, so an earlier
        // copy is not overwritten.
        return CopyFile(quelle.c_str(), ziel.c_str(), TRUE);
    }
    kopie.clear();
    return false;
}

bool WriteBeschreibung(const TBeschreibung& beschreibung, const char* pfad)
{
    if (!pfad || !*pfad) return false;
    TDateiKopf kopf;
    InitDateiKopf(kopf);
    return AtomicSave(Cp1252ToUtf8(pfad), [&](FILE* f) {
        // The header must come first, as reading expects it; a failed header or record makes the
        // callback answer false, which tells AtomicSave that the new content is incomplete.
        return kopf.Schreiben(f) == 1 && TBeschreibung::ImageLayout().SchreibenDatei(beschreibung, f);
    });
}
