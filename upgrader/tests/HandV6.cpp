#include "HandV6.h"

#include "Handschreiber.h"

namespace hand6 {

namespace {

class TSchreiber6 : public hand::TSchreiber
{
public:
    void Schluessel(size_t stelle)
    {
        for (int k = 0; k < 4; ++k) I16(stelle + 2 * k, -1);
        I32(stelle + 8, -1);
    }
};

void Projekt6(TSchreiber6& s, const TEingaben& e)
{
    // eight counts: component types, placed components, window types, placed windows, two
    // text-line lists, facades, take-off entries
    const int16_t zahlen[8] = {1, 1, 1, 1, 0, 0, 1, 0};
    for (int16_t n : zahlen) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild);
    s.Text(v + 0, 30, e.Variante);
    s.I16(v + 30, 1);

    // the component type: counts of sections, comment lines, placement entries
    s.Anzahl(1);
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t t = s.Block(TypBild);
    s.Schluessel(t);
    s.Text(t + 12, 30, e.Bauteil);
    s.I16(t + 42, e.Bauteilnummer);
    s.I16(t + 66, 6); // the kind of an inner wall
    s.F64(t + 70, 0.13);
    s.F64(t + 78, 0.13);
    // its section: layer count, image, the layer (line count, image)
    s.Anzahl(1);
    const size_t b = s.Block(BereichBild);
    s.I16(b + 30, 0);
    s.F64(b + 698, 100.0);
    s.Anzahl(0);
    const size_t l = s.Block(SchichtBild);
    s.Schluessel(l);
    s.Text(l + 12, 35, e.Baustoff);
    s.F64(l + 55, e.Lambda);
    s.F64(l + 79, e.Dicke);
    s.I16(l + 540, 0);
    // the placement entry: its kind is the type's own
    s.Anzahl(0);
    s.Anzahl(e.Wandnummer);

    // the placed component: counts of take-off entries and placed entries, image, entry
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t p = s.Block(PlatzierungBild);
    s.I16(p + 0, e.Wandnummer);
    s.Text(p + 6, 30, e.Wand);
    s.I16(p + 51, e.Bauteilnummer);
    s.I16(p + 53, e.Fassadennummer);
    s.I16(p + 55, -1);
    s.I16(p + 57, -1);
    s.F64(p + 69, e.Flaeche);
    s.F64(p + 77, e.Flaeche - e.Fensterflaeche);
    s.Anzahl(10);
    s.Anzahl(e.Fensterplatzierung);

    // the window type: counts of comment lines and placements, image, the placement
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t f = s.Block(FensterBild);
    s.Schluessel(f);
    s.Text(f + 12, 30, e.Fenster);
    s.I16(f + 72, e.Fensternummer);
    s.F64(f + 78, e.g);
    s.F64(f + 86, 1.0);
    s.F64(f + 102, 30.0);
    s.F64(f + 110, e.U_f);
    s.F64(f + 118, e.U_g);
    s.F64(f + 373, e.U_w);
    s.Anzahl(10);
    s.Anzahl(e.Fensterplatzierung);

    // the placed window: counts of take-off entries and placements, image
    s.Anzahl(0);
    s.Anzahl(0);
    const size_t w = s.Block(FensterPlatzierungBild);
    s.I16(w + 4, e.Fensternummer);
    s.I16(w + 6, e.Fensterplatzierung);
    s.Text(w + 12, 30, e.Platzierung);
    s.F64(w + 71, e.Fensterflaeche);
    s.F64(w + 79, e.Fensterflaeche);
    s.I16(w + 111, 3);
    s.F64(w + 113, 90.0);
    s.I16(w + 129, e.Fassadennummer);
    s.I16(w + 133, 6); // hosted in the wall, of the wall's kind
    s.I16(w + 135, e.Wandnummer);

    // the facade: counts of placements and comment lines, image, the placements
    s.Anzahl(2);
    s.Anzahl(0);
    const size_t a = s.Block(FassadeBild);
    s.I16(a + 0, e.Fassadennummer);
    s.Text(a + 2, 30, e.Fassade);
    s.F64(a + 198, 90.0);
    s.Anzahl(6);
    s.Anzahl(e.Wandnummer);
    s.Anzahl(10);
    s.Anzahl(e.Fensterplatzierung);
}

} // namespace

std::vector<uint8_t> Projektdatei(const TEingaben& e)
{
    TSchreiber6 s;
    const size_t k = s.Block(Kopf);
    s.Text(k + 0, 50, "QVR Software GmbH Orvalheim");
    s.Text(k + 50, 30, "Hitzewacht 1995");
    s.Text(k + 80, 10, "6.00");
    s.I16(k + 90, 0); // file type: project
    s.Anzahl(1);      // projects
    const size_t g = s.Block(GesamtBild);
    s.Text(g + 0, 260, "C:\\Projekte\\hand6.pro");
    Projekt6(s, e);
    return std::move(s.daten);
}

} // namespace hand6
