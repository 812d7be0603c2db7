/*
 * Builds, reads, writes and checks the header at the start of the suite's files. A reader passes
 * the file type it expects and the number of a version set; Lesen fills the object through the
 * image layout and hands over to Pruefen, which answers Fremd, AndereVersion or Angenommen.
 * Version sets are resolved by Menge into positions in the list from Versionen, so the order of
 * that list and the index arithmetic must stay in step.
 */
#include "records/TDateiKopf.h"

#include "core/LayoutRegister.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// File-type codes: 0 project ".pbt"; 1, 2, 3, 18 material library standard, maker,
// user, backup; 4, 5, 6, 19 window library; 7, 8 component library maker and user;
// 13 formula collection; 20 project description ".pbe"; 21 to 23 glazing library
// maker, user, backup; 24 to 26 frame library; 27 energy-carrier settings.

const image::LayoutVon<TDateiKopf>& TDateiKopf::ImageLayout()
{
    // The numbers are byte offsets in the stored image, so moving one makes existing files
    // unreadable; Dateityp takes the two bytes from 90 up to Zusatztext at 92.
    static constexpr image::Feld<TDateiKopf> felder[] = {
        image::F<&TDateiKopf::Firmentext>(0, ""),   image::F<&TDateiKopf::Programmtext>(50, ""),
        image::F<&TDateiKopf::Versionstext>(80, ""), image::F<&TDateiKopf::Dateityp>(90, 0),
        image::F<&TDateiKopf::Zusatztext>(92, ""),
    };
    static constexpr image::LayoutVon<TDateiKopf> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TDateiKopf>();

TDateiKopf::TDateiKopf()
{
    // Clears Zusatztext too, which gets no value below.
    std::memset(this, 0, sizeof(*this));
    image::SetField(Firmentext, Firma);
    image::SetField(Programmtext, Programm);
    image::SetField(Versionstext, Version);
    // 0 is the project type, so a header for another kind of file needs its own code set before
    // Schreiben.
    Dateityp = 0;
}

namespace {

// Every version text the suite has written, oldest first.
const std::vector<std::string>& Versionen()
{
    // Built once, on the first call. Menge addresses the entries by position, so a new version may
    // only be appended.
    static const std::vector<std::string> v = [] {
        std::vector<std::string> t{"4.00", "5.00", "6.00", "7.00"};
        for (int i = 1; i <= 20; ++i) t.push_back("EN_" + std::to_string(i) + ".00");
        return t;
    }();
    return v;
}

// The four plain versions take 0 to 3, so EN_1.00 is at 4 and EN_20.00 at 23.
int IndexEN(int n) { return 3 + n; } // "EN_n.00"

// The indexes into Versionen() that a version set accepts; empty: all.
std::vector<int> Menge(int set)
{
    auto bereich = [](int von, int bis) {
        std::vector<int> r;
        for (int i = von; i <= bis; ++i) r.push_back(i);
        return r;
    };
    auto plus = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const int v4 = 0, v5 = 1, v6 = 2, v7 = 3;
    switch (set) {
    case 1: return {v6};
    case 2: return {v4, v5, v6};
    case 3: return {v7};
    case 4: return {v5, v6, v7};
    case 5: return {IndexEN(1)};
    case 6: return {v7, IndexEN(1)};
    case 7: return {IndexEN(2)};
    case 8: return {v7, IndexEN(1), IndexEN(2)};
    case 9: return {IndexEN(3)};
    case 10: return {IndexEN(4)};
    case 11: return {IndexEN(5)};
    case 12: return {IndexEN(6)};
    case 13: return plus({v7}, bereich(IndexEN(1), IndexEN(6)));
    case 14: return {IndexEN(7)};
    case 15: return {IndexEN(6), IndexEN(7)};
    case 16: return bereich(IndexEN(1), IndexEN(7));
    case 17: return plus({v5, v6, v7}, bereich(IndexEN(1), IndexEN(7)));
    case 18: return {IndexEN(8)};
    case 19: return {IndexEN(9)};
    case 30: return bereich(IndexEN(7), IndexEN(20));
    case 31: return bereich(IndexEN(6), IndexEN(20));
    case 32: return bereich(IndexEN(1), IndexEN(20));
    case 33: return plus({v5, v6, v7}, bereich(IndexEN(1), IndexEN(20)));
    case 34: return bereich(IndexEN(15), IndexEN(20));
    case 35: return {IndexEN(20)};
    default:
        // Sets 20 to 29 name one version each: set 20 gives EN_10.00, set 29 gives EN_19.00.
        if (set >= 20 && set <= 29) return {IndexEN(set - 10)};
        return {};
    }
}

} // namespace

bool TDateiKopf::InVersionsmenge(const char* version, int set)
{
    // A number outside 1 to 35 means no restriction on the version; it must be caught before
    // Menge, whose empty result would match nothing.
    if (set < 1 || set > 35) return true;
    for (int i : Menge(set)) {
        const std::string& t = Versionen()[static_cast<size_t>(i)];
        // Compared over the text's own length: "EN_1.00" never matches "EN_10.00".
        if (std::strncmp(version, t.c_str(), t.size()) == 0) return true;
    }
    return false;
}

TDateiKopf::Pruefung TDateiKopf::Pruefen(int kind, int set) const
{
    if (std::strncmp(Firmentext, Firma, std::strlen(Firma)) != 0) return Fremd;
    if (std::strncmp(Programmtext, Programm, std::strlen(Programm)) != 0) return Fremd;
    if (Dateityp != kind) return Fremd;
    // Reached only once both texts and the type fit, so AndereVersion means a file of the right
    // kind whose version is outside the set. The material lookup relies on this: it refuses Fremd
    // alone.
    return InVersionsmenge(Versionstext, set) ? Angenommen : AndereVersion;
}

TDateiKopf::Pruefung TDateiKopf::Lesen(FILE* file, int kind, int set)
{
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) {
        // A header cut short leaves zeros, not half-read fields or the constructor's texts; one
        // that is read whole but refused by Pruefen keeps what was read.
        std::memset(this, 0, sizeof(*this));
        return Fremd;
    }
    return Pruefen(kind, set);
}

TDateiKopf::Pruefung TDateiKopf::Lesen(std::istream& stream, int kind, int set)
{
    if (ImageLayout().LesenStrom(*this, stream) != image::Lesestatus::Gelesen) {
        std::memset(this, 0, sizeof(*this));
        return Fremd;
    }
    return Pruefen(kind, set);
}

// Writes the fields as they stand, without Pruefen; 1 is success, 0 failure.
int TDateiKopf::Schreiben(FILE* file) const { return ImageLayout().SchreibenDatei(*this, file) ? 1 : 0; }

int TDateiKopf::Schreiben(std::ostream& stream) const { return ImageLayout().SchreibenStrom(*this, stream) ? 1 : 0; }
