// The work-step guide of the construction tree: new construction, new facade, or place
// the marked construction on the marked envelope area.

#include "guidesteps/BauteilNeuIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

namespace guidesteps {
namespace {

class TBauteilNeuAssistent : public TAssistent
{
public:
    TBauteilNeuAssistent(TWindow* parent, TBauteilNeuDaten& daten) : TAssistent(parent, IDD_BAUTEILNEU, 1), Daten(daten)
    {
        Titel[0] = "Arbeitsschritt w\xE4hlen";
    }

private:
    TBauteilNeuDaten& Daten;
    void Anzeigen() override
    {
        Waehlen(IDC_BN_AUSWAHL, 3, Daten.Auswahl >= 0 && Daten.Auswahl <= 2 ? Daten.Auswahl : 0);
    }
    bool SeitePruefen(int) override
    {
        if (Gewaehlt(IDC_BN_AUSWAHL, 3) >= 0) return true;
        Melden("W\xE4hlen Sie einen Arbeitsschritt!");
        return false;
    }
    void Uebernehmen() override { Daten.Auswahl = Gewaehlt(IDC_BN_AUSWAHL, 3); }
};

} // namespace
} // namespace guidesteps

bool StartBauteilNeu(TBauteilNeuDaten* daten, char*, void* owner)
{
    if (!daten) return false;
    guidesteps::TBauteilNeuAssistent a(guidesteps::Besitzer(owner), *daten);
    return a.Execute() == IDOK;
}
