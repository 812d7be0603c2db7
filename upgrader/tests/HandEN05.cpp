#include "HandEN05.h"

#include "Handschreiber.h"

namespace hand05 {

namespace {

using TSchreiber05 = hand::TSchreiber;

void Projekt05(TSchreiber05& s, const TEingaben& e)
{
    // twelve counts: component types, placed components, window types, placed windows, two
    // text-line lists, facades, four summer-protection lists, take-off entries
    const int16_t zahlen[12] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int16_t n : zahlen) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild);
    s.Text(v + 0, 30, e.Variante);
    s.I16(v + 30, 0);
    s.Text(v + 333, 60, "Erdgas");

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
    s.F64(t + 81, 0.10);
    s.F64(t + 89, 0.04);
    s.Anzahl(e.Bauteilart);
    s.Anzahl(e.Platzierungsnummer);

    // the placed component: counts of take-off entries and placed entries, image, entries
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t p = s.Block(PlatzierungBild);
    s.I16(p + 0, e.Platzierungsnummer);
    s.Text(p + 2, 30, e.Dachflaeche);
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
    s.F64(f + 94, 30.0);
    s.F64(f + 103, e.U_f);
    s.F64(f + 111, e.U_g);
    s.I16(f + 147, e.Verfahren);
    s.F64(f + 433, e.U_w);
    s.F64(f + 445, -1.0);
    s.F64(f + 453, -1.0);
    s.Anzahl(10);
    s.Anzahl(e.Fensterplatzierung);

    // the placed window: counts of take-off entries and placements, image
    s.Anzahl(0);
    s.Anzahl(0);
    const size_t w = s.Block(FensterPlatzierungBild);
    s.I16(w + 4, e.Fensternummer);
    s.I16(w + 6, e.Fensterplatzierung);
    s.Text(w + 12, 30, e.Platzierung);
    s.F64(w + 69, e.Fensterflaeche);
    s.F64(w + 77, e.Fensterflaeche);
    s.I16(w + 85, 3);
    s.F64(w + 87, 90.0);
    s.I16(w + 95, -1);
    s.I16(w + 99, e.Bauteilart);
    s.I16(w + 101, e.Platzierungsnummer);
}

} // namespace

std::vector<uint8_t> Projektdatei(const TEingaben& e)
{
    TSchreiber05 s;
    const size_t k = s.Block(Kopf);
    s.Text(k + 0, 50, "QVR Software GmbH Orvalheim");
    s.Text(k + 50, 30, "Hitzewacht 1995");
    s.Text(k + 80, 10, "EN_5.00");
    s.I16(k + 90, 0); // file type: project
    s.Anzahl(1);      // projects
    const size_t g = s.Block(GesamtBild);
    s.Text(g + 0, 260, "C:\\Projekte\\hand05.pro");
    s.Text(g + 260, 260, "C:\\Projekte\\hand05.pbe");
    s.Text(g + 520 + 2 * 50, 50, e.Beschreibung);
    Projekt05(s, e);
    return std::move(s.daten);
}

} // namespace hand05
