#include "HandEN01.h"

#include "Handschreiber.h"

namespace hand01 {

namespace {

using TSchreiber01 = hand::TSchreiber;

void Projekt01(TSchreiber01& s, const TEingaben& e)
{
    // eight counts: component types, placed components, window types, placed windows, two
    // text-line lists, facades, dimension entries
    const int16_t zahlen[8] = {1, 1, 1, 1, 0, 0, 0, 0};
    for (int16_t n : zahlen) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild);
    s.Text(v + 0, 30, e.Variante);
    s.I16(v + 30, e.Variantennummer);

    // the component type: counts of sections, comment lines, placement entries
    s.Anzahl(0);
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t t = s.Block(TypBild);
    for (int k = 0; k < 4; ++k) s.I16(t + 2 * k, -1);
    s.I32(t + 8, -1);
    s.Text(t + 12, 30, e.Bauteil);
    s.I16(t + 42, e.Bauteilnummer);
    s.I16(t + 67, e.Bauteilart);
    s.F64(t + 81, 0.13);
    s.F64(t + 89, 0.04);
    s.Anzahl(e.Bauteilart);
    s.Anzahl(e.Wandnummer);

    // the placed component: counts of take-off entries and placed entries, image, entry
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t p = s.Block(PlatzierungBild);
    s.I16(p + 0, e.Wandnummer);
    s.Text(p + 2, 30, e.Wand);
    s.I16(p + 47, e.Bauteilnummer);
    s.I16(p + 49, -1);
    s.I16(p + 51, -1);
    s.I16(p + 53, -1);
    s.F64(p + 65, e.Flaeche);
    s.F64(p + 73, e.Flaeche - e.Fensterflaeche);
    s.F64(p + 102, 1.0);
    s.F64(p + 110, 1.0);
    s.Anzahl(10);
    s.Anzahl(e.Fensterplatzierung);

    // the window type: counts of comment lines and placements, image, the placement
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t f = s.Block(FensterBild);
    for (int k = 0; k < 4; ++k) s.I16(f + 2 * k, -1);
    s.I32(f + 8, -1);
    s.Text(f + 12, 30, e.Fenster);
    s.I16(f + 72, e.Fensternummer);
    s.F64(f + 78, e.g);
    s.I32(f + 86, 3);
    s.F64(f + 94, e.Rahmenanteil);
    s.F64(f + 103, e.U_f);
    s.F64(f + 111, e.U_g);
    s.F64(f + 393, e.U_w);
    s.F64(f + 405, -1.0);
    s.F64(f + 413, -1.0);
    s.Anzahl(10);
    s.Anzahl(e.Fensterplatzierung);

    // the placed window: counts of dimension entries and placements, image
    s.Anzahl(0);
    s.Anzahl(0);
    const size_t w = s.Block(FensterPlatzierungBild);
    s.I16(w + 4, e.Fensternummer);
    s.I16(w + 6, e.Fensterplatzierung);
    s.Text(w + 12, 30, e.Platzierung);
    s.F64(w + 69, e.Fensterflaeche);
    s.F64(w + 77, e.Fensterflaeche);
    s.I16(w + 85, 1);
    s.F64(w + 87, 90.0);
    s.I16(w + 95, -1);
    s.I16(w + 99, e.Bauteilart);
    s.I16(w + 101, e.Wandnummer);
}

} // namespace

std::vector<uint8_t> Projektdatei(const TEingaben& e)
{
    TSchreiber01 s;
    const size_t k = s.Block(Kopf);
    s.Text(k + 0, 50, "QVR Software GmbH Orvalheim");
    s.Text(k + 50, 30, "Hitzewacht 1995");
    s.Text(k + 80, 10, "EN_1.00");
    s.I16(k + 90, 0); // file type: project
    s.Anzahl(1);      // projects
    const size_t g = s.Block(GesamtBild);
    s.Text(g + 0, 260, "C:\\Projekte\\hand01.pro");
    s.Text(g + 260, 260, "C:\\Projekte\\hand01.pbe");
    s.Text(g + 520 + 2 * 50, 50, e.Beschreibung);
    Projekt01(s, e);
    return std::move(s.daten);
}

} // namespace hand01
