#include "upgrader/en06_en10/BisEN11.h"

#include "upgrader/en06_en10/TConvert_InENV10.h"
#include "upgrader/en06_en10/TConvert_InENV7.h"
#include "upgrader/en06_en10/TConvert_InENV8.h"
#include "upgrader/en06_en10/TConvert_InENV9.h"
#include "upgrader/en06_en10/TConvert_InENVX2.h"

#include <memory>
#include <string>

namespace upgrade {

namespace {

// The folder of a path with its separator, for the presets of the records between steps.
std::string Ordner(const char* pfad)
{
    const std::string p = pfad ? pfad : "";
    const size_t trenner = p.find_last_of("/\\");
    return trenner == std::string::npos ? std::string() : p.substr(0, trenner + 1);
}

// From the record of one version up to EN_11.00 by the memory forms.
struct TKette
{
    const char* quelle;
    const char* zielname;
    std::string ordner;
    TGesamtProjektVersion18& ziel;

    void Weiter(const TGesamtProjektVersion17& g) const
    {
        TConvert_InENVX2(quelle, zielname).ConvertGesamtProjekt(&ziel, &g);
    }
    void Weiter(const TGesamtProjektVersion16& g) const
    {
        auto n = std::make_unique<TGesamtProjektVersion17>(ordner.c_str());
        TConvert_InENV10(quelle, zielname).ConvertGesamtProjekt(n.get(), &g);
        Weiter(*n);
    }
    void Weiter(const TGesamtProjektVersion15& g) const
    {
        auto n = std::make_unique<TGesamtProjektVersion16>(ordner.c_str());
        TConvert_InENV9(quelle, zielname).ConvertGesamtProjekt(n.get(), &g);
        Weiter(*n);
    }
    void Weiter(const TGesamtProjektVersion14& g) const
    {
        auto n = std::make_unique<TGesamtProjektVersion15>(ordner.c_str());
        TConvert_InENV8(quelle, zielname).ConvertGesamtProjekt(n.get(), &g);
        Weiter(*n);
    }
    void Weiter(const TGesamtProjektVersion13& g) const
    {
        auto n = std::make_unique<TGesamtProjektVersion14>(ordner.c_str());
        TConvert_InENV7(quelle, zielname).ConvertGesamtProjekt(n.get(), &g);
        Weiter(*n);
    }

    // The file read with the class of its version; the chain runs only on a whole read.
    template <class G> Ergebnis Lesen() const
    {
        auto g = std::make_unique<G>(ordner.c_str());
        const Ergebnis status = g->Oeffnen(quelle);
        if (status == Gelesen) Weiter(*g);
        return status;
    }
};

} // namespace

Ergebnis BisEN11(TGesamtProjektVersion18& ziel, const char* quelle, const char* zielname, int versionscode)
{
    if (!quelle || !zielname) return Unlesbar;
    // A step refuses names its fields cannot hold; so does the chain, before reading anything.
    if (!TUpgradeSchritt(quelle, zielname).NamenGueltig()) return Unlesbar;
    const TKette kette{quelle, zielname, Ordner(zielname), ziel};
    switch (versionscode) {
    case 6 + 3: return kette.Lesen<TGesamtProjektVersion13>();
    case 7 + 3: return kette.Lesen<TGesamtProjektVersion14>();
    case 8 + 3: return kette.Lesen<TGesamtProjektVersion15>();
    case 9 + 3: return kette.Lesen<TGesamtProjektVersion16>();
    case 10 + 3: return kette.Lesen<TGesamtProjektVersion17>();
    default: return Unlesbar;
    }
}

} // namespace upgrade
