// Every reader of outside input given its sample file cut at every byte, and a few foreign
// files and garbage: each gives the documented result and breaks none of its rules (in the
// sanitizer build also: no sanitizer report).

#include "fuzz/Leser.h"

#include "records/TDateiKopf.h"
#include "support/Sanitizer.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using fuzz::Befund;

// Beyond the header and the record boundaries, which are always cut at every byte, the
// sanitizer build takes every fourth of the cuts.
constexpr size_t Weite = support::SanitizerWeite;

using fuzz::TLeser;

class Schnitt : public ::testing::TestWithParam<const TLeser*> {
protected:
    TScriptedMessageBoxes boxen; // the readers' messages go to no one
};

TEST_P(Schnitt, EveryCutOfTheSampleGivesTheDocumentedResult)
{
    const TLeser& l = *GetParam();
    const auto muster = l.Muster();
    ASSERT_FALSE(muster.empty());
    for (const auto& m : muster) {
        ASSERT_FALSE(m.Daten.empty());
        EXPECT_EQ(l.Lesen(m.Daten), Befund::Ganz) << m.Daten.size() << " bytes";
    }
    const fuzz::TMuster& m = muster.front();
    std::string falsch;
    size_t anzahl = 0;
    std::set<size_t> laengen;
    // Every byte of the file header (512 bytes) and around the end of the fixed part, then
    // every Schritt-th byte (in the sanitizer build every Weite * Schritt-th); every cut next
    // to a record boundary.
    for (size_t laenge = 0; laenge < m.Daten.size(); laenge += laenge < m.Voll ? 1 : m.Schritt * Weite)
        laengen.insert(laenge);
    for (size_t l = m.Kopf < 8 ? 0 : m.Kopf - 8; l < m.Kopf + 8 && l < m.Daten.size(); ++l) laengen.insert(l);
    for (size_t g : m.Grenzen)
        for (size_t l : {g - 1, g, g + 1})
            if (l < m.Daten.size()) laengen.insert(l);
    laengen.insert(m.Daten.size() - 1);
    for (size_t laenge : laengen) {
        const Befund erwartet = l.Schnitt(m, laenge);
        const Befund ist = l.Lesen(std::string_view(m.Daten).substr(0, laenge));
        if (erwartet == Befund::Beliebig || ist == erwartet) continue;
        if (++anzahl <= 5)
            falsch += " " + std::to_string(laenge) + ": " + fuzz::Text(ist) + " for " + fuzz::Text(erwartet) + ";";
    }
    EXPECT_EQ(anzahl, 0u) << "of " << m.Daten.size() << " cuts:" << falsch;
}

std::vector<std::string> Fremde()
{
    std::string zufall;
    uint32_t x = 12345;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        zufall.push_back(static_cast<char>(x >> 24));
    }
    std::string text;
    for (int i = 0; i < 20; ++i) text += "[Abschnitt]\nSchluessel=Wert " + std::to_string(i) + "\n";
    TDateiKopf kopf;
    kopf.Dateityp = 99; // a header of no kind the suite reads
    FILE* f = std::tmpfile();
    EXPECT_EQ(kopf.Schreiben(f), 1);
    std::string andererTyp(512, '\0');
    std::rewind(f);
    andererTyp.resize(std::fread(andererTyp.data(), 1, 512, f));
    std::fclose(f);
    andererTyp += std::string(2000, '\0');
    return {std::string(), std::string(4096, '\xff'), zufall, text, andererTyp};
}

TEST_P(Schnitt, ForeignFilesAndGarbageAreRefused)
{
    const TLeser& l = *GetParam();
    int i = 0;
    for (const std::string& fremd : Fremde()) {
        const Befund ist = l.Lesen(fremd);
        if (l.Fremd != Befund::Beliebig) {
            EXPECT_EQ(ist, l.Fremd) << "foreign file " << i;
        }
        ++i;
    }
}

std::vector<const TLeser*> Alle()
{
    std::vector<const TLeser*> v;
    for (const TLeser& l : fuzz::AlleLeser()) v.push_back(&l);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Leser, Schnitt, ::testing::ValuesIn(Alle()),
                         [](const ::testing::TestParamInfo<const TLeser*>& p) { return std::string(p.param->Name); });

} // namespace
