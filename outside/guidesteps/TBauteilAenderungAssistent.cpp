// The structural-measure wizard: the measures of the changed-component rules that apply to
// the component's group, as the 27 measure flags of the component type, or (code 4) the
// three measures of a window type.

#include "guidesteps/BauteilAenderungIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

namespace guidesteps {
namespace {

// The flags of each page: the control of its first flag, first flag and count; page p shows
// flag i as control 1000 (p + 1) + i.
struct TGruppe
{
    int Id, Erster, Anzahl;
};
constexpr TGruppe Gruppen[] = {{IDC_BA_AUSSENWAND, 0, 7},
                               {IDC_BA_STEILDACH, 7, 8},
                               {IDC_BA_FLACHDACH, 15, 4},
                               {IDC_BA_UNBEHEIZT, 19, 7},
                               {IDC_BA_AUSSENTUER, 26, 1}};
constexpr int SeiteFenstertyp = 5;
constexpr int SeiteKeine = 6;

int SeiteDesCodes(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3: return code;
    case 4: return SeiteFenstertyp;
    case 5: return 4;
    default: return SeiteKeine;
    }
}

class TBauteilAenderungAssistent : public TAssistent
{
public:
    TBauteilAenderungAssistent(TWindow* parent, TBauteilAnforderungDaten& daten, int code)
        : TAssistent(parent, IDD_BAUTEILAENDERUNG, 7), Daten(daten), Gruppe(SeiteDesCodes(code))
    {
        Titel = {"Au\xDF"
                 "enwand",
                 "Steildach, Decke zum Dachraum, Abseitenwand",
                 "Flachdach",
                 "Decke oder Wand gegen unbeheizt oder Erdreich",
                 "Au\xDF"
                 "ent\xFCr",
                 "Fenster",
                 "Keine Ma\xDFnahmen"};
    }

private:
    TBauteilAnforderungDaten& Daten;
    int Gruppe; // the page of the component's group

    uint8_t& Flag(int i) { return i < 26 ? Daten.Massnahmen[i] : Daten.Aussentuer; }
    int Id(int seite, int i) const { return Gruppen[seite].Id + i - Gruppen[seite].Erster; }
    bool SeiteGilt(int seite) override { return seite == Gruppe; }
    void Anzeigen() override
    {
        for (int p = 0; p < SeiteFenstertyp; ++p)
            for (int i = Gruppen[p].Erster; i < Gruppen[p].Erster + Gruppen[p].Anzahl; ++i)
                Setzen(Id(p, i), Flag(i) != 0);
        for (int i = 0; i < 3; ++i) Setzen(IDC_BA_FENSTER + i, Daten.FensterMassnahmen[i] != 0);
    }
    // Only the flags of the component's own group change; the others keep their values.
    void Uebernehmen() override
    {
        if (Gruppe == SeiteKeine) return;
        if (Gruppe == SeiteFenstertyp) {
            for (int i = 0; i < 3; ++i) Daten.FensterMassnahmen[i] = Gesetzt(IDC_BA_FENSTER + i) ? 1 : 0;
            return;
        }
        for (int i = Gruppen[Gruppe].Erster; i < Gruppen[Gruppe].Erster + Gruppen[Gruppe].Anzahl; ++i)
            Flag(i) = Gesetzt(Id(Gruppe, i)) ? 1 : 0;
    }
};

} // namespace
} // namespace guidesteps

bool StartBauteilAenderung(TBauteilAnforderungDaten* daten, int code, char*, void* owner)
{
    if (!daten) return false;
    TBauteilAnforderungDaten kopie = *daten;
    guidesteps::TBauteilAenderungAssistent a(guidesteps::Besitzer(owner), kopie, code);
    if (a.Execute() != IDOK) return false;
    *daten = kopie;
    return true;
}
