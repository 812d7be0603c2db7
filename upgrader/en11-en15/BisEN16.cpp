#include "upgrader/en11-en15/BisEN16.h"

#include "upgrader/en11-en15/TConvert_InENVX21.h"
#include "upgrader/en11-en15/TConvert_InENVX3.h"
#include "upgrader/en11-en15/TConvert_InENVX31.h"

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

// From the record of one version up to EN_16.00 by the memory forms.
struct TKette {
    const char* quelle;
    const char* zielname;
    std::string ordner;
    TGesamtProjektVersion23& ziel;

    void Weiter(const TGesamtProjektVersion22& g) const { TConvert_InENVX31(quelle, zielname).ConvertGesamtProjekt(&ziel, &g); }
    void Weiter(const TGesamtProjektVersion21& g) const
    {
        TGesamtProjektVersion22 n(ordner.c_str());
        TConvert_InENVX3(quelle, zielname).ConvertGesamtProjekt(&n, &g);
        Weiter(n);
    }
    void Weiter(const TGesamtProjektVersion20& g) const
    {
        TGesamtProjektVersion21 n(ordner.c_str());
        TConvert_InENVX23(quelle, zielname).ConvertGesamtProjekt(&n, &g);
        Weiter(n);
    }
    void Weiter(const TGesamtProjektVersion19& g) const
    {
        TGesamtProjektVersion20 n(ordner.c_str());
        TConvert_InENVX22(quelle, zielname).ConvertGesamtProjekt(&n, &g);
        Weiter(n);
    }
    void Weiter(const TGesamtProjektVersion18& g) const
    {
        TGesamtProjektVersion19 n(ordner.c_str());
        TConvert_InENVX21(quelle, zielname).ConvertGesamtProjekt(&n, &g);
        Weiter(n);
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

Ergebnis BisEN16(TGesamtProjektVersion23& ziel, const char* quelle, const char* zielname, int versionscode)
{
    if (!quelle || !zielname) return Unlesbar;
    // A step refuses names its fields cannot hold; so does the chain, before reading anything.
    if (!TUpgradeSchritt(quelle, zielname).NamenGueltig()) return Unlesbar;
    const TKette kette{quelle, zielname, Ordner(zielname), ziel};
    switch (versionscode) {
    case 14: return kette.Lesen<TGesamtProjektVersion18>();
    case 15: return kette.Lesen<TGesamtProjektVersion19>();
    case 16: return kette.Lesen<TGesamtProjektVersion20>();
    case 17: return kette.Lesen<TGesamtProjektVersion21>();
    case 18: return kette.Lesen<TGesamtProjektVersion22>();
    default: return Unlesbar;
    }
}

Ergebnis AbVersion11(TGesamtProjektVersion23& ziel, const TGesamtProjektVersion18& alt, const char* quelle,
                     const char* zielname)
{
    if (!quelle || !zielname || !TUpgradeSchritt(quelle, zielname).NamenGueltig()) return Unlesbar;
    const TKette kette{quelle, zielname, Ordner(zielname), ziel};
    kette.Weiter(alt);
    return Gelesen;
}

} // namespace upgrade
