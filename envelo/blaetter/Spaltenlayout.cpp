// The column layouts of the page groups: copied from the sheet edits into the window before a
// table is laid out, back after a column was resized, and the built-in widths restored.

#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtSeitenGroessen.h"

#include <algorithm>

namespace {

constexpr int Layoutbreite = 20; // entries of a window layout (index 0 unused)

// Where the sets of a page group go in the window: (set of the store, layout of the window).
struct TZuordnung
{
    int Satz, Layout;
};

// The page groups whose records give layouts: set A to layout 4, set B to layout 0; group 2
// its further sets to layouts 1 to 3 (and layout 0 unchanged).
std::vector<TZuordnung> Zuordnung(int gruppe)
{
    if (gruppe == 2) return {{0, 4}, {1, 1}, {2, 2}, {3, 3}};
    if ((gruppe >= 1 && gruppe <= 14)) return {{0, 4}, {1, 0}};
    return {};
}

} // namespace

void TDatenWindow::SpaltenLayoutSetzen()
{
    const int g = AktBlock.Seitengruppe;
    // Groups 4 and 5 of a sheet outside the project keep their widths in its own store.
    const bool eigene = (g == 4 && (BauteilOhneProjekt || BauteilDateiBlatt)) ||
                        (g == 5 && (FensterOhneProjekt || FensterDateiBlatt));
    TBlattspeicher* quelle = eigene ? DateiFixDaten.get() : (ImProjektGezaehlt ? ProjektBlattdaten().Fixdaten.get() : nullptr);
    if (!quelle) return;
    for (const TZuordnung z : Zuordnung(g)) {
        const double* satz = quelle->Spalten(g, z.Satz);
        if (!satz) continue;
        auto& layout = Spaltenlayout[z.Layout];
        if (g == 4 && z.Layout == 0 && !eigene) {
            // Two runs of the component table: with moisture data entries 1 to 11, else 12 to 22.
            const int ab = SeitenGroessen->FeuchteDaten == 1 ? 1 : 12;
            std::copy(satz + ab, satz + ab + 11, layout.begin() + 1);
            continue;
        }
        std::copy(satz, satz + Layoutbreite, layout.begin());
    }
}

void TDatenWindow::SpaltenLayoutSpeichern()
{
    const int g = AktBlock.Seitengruppe;
    const bool eigene = (g == 4 && (BauteilOhneProjekt || BauteilDateiBlatt)) ||
                        (g == 5 && (FensterOhneProjekt || FensterDateiBlatt));
    TBlattspeicher* ziel = eigene ? DateiFixDaten.get() : (ImProjektGezaehlt ? ProjektBlattdaten().Fixdaten.get() : nullptr);
    if (!ziel) return;
    bool geschrieben = false;
    for (const TZuordnung z : Zuordnung(g)) {
        double* satz = ziel->Spalten(g, z.Satz);
        if (!satz) continue;
        const auto& layout = Spaltenlayout[z.Layout];
        if (g == 4 && z.Layout == 0 && !eigene) {
            const int ab = SeitenGroessen->FeuchteDaten == 1 ? 1 : 12;
            std::copy(layout.begin() + 1, layout.begin() + 12, satz + ab);
        } else {
            std::copy(layout.begin(), layout.end(), satz);
        }
        geschrieben = true;
    }
    if (!geschrieben) return;
    if (eigene) DateiFixDatenGeaendert = 1;
    else FixDatenAenderung();
}

void TDatenWindow::SpaltenbreitenStandard()
{
    const int g = AktBlock.Seitengruppe;
    for (const TZuordnung z : Zuordnung(g)) {
        const double* standard = Standardspalten(g, z.Satz);
        if (!standard) continue;
        auto& layout = Spaltenlayout[z.Layout];
        if (g == 4 && z.Layout == 0) {
            const int ab = SeitenGroessen->FeuchteDaten == 1 ? 1 : 12;
            std::copy(standard + ab, standard + ab + 11, layout.begin() + 1);
        } else {
            std::copy(standard, standard + Layoutbreite, layout.begin());
        }
    }
    SpaltenLayoutSpeichern();
}
