#include "HandEN06.h"

#include "Handschreiber.h"

namespace hand06 {

namespace {

using TSchreiber06 = hand::TSchreiber;

void Gesamtprojekt06(TSchreiber06& s, const TEingaben& e)
{
    const size_t g = s.Block(GesamtBild);
    s.Text(g + 0, 260, "C:\\Projekte\\hand06.pro");
    s.Text(g + 260, 260, "C:\\Projekte\\hand06.pbe");
    s.Text(g + 520 + 2 * 50, 50, e.Beschreibung); // description: 25 texts of 50 at 520
    s.I16(g + 9177, e.Gesamtcode);
    for (int k = 0; k < 2; ++k) {
        s.I16(g + 9179 + 6 * k, -1);
        s.I16(g + 9181 + 6 * k, -1);
    }
    for (int k = 0; k < 6; ++k) s.Text(g + 9189 + 50 * k, 50, "--");
    s.F64(g + 9489, 1.08);
    s.F64(g + 9513, 1.08);
    s.F64(g + 9537, 100.0);
    s.F64(g + 9561, 100.0);
}

void Variante06(TSchreiber06& s, const TEingaben& e)
{
    // twelve counts: types, placed, window types, placed windows, two text-line lists,
    // facades, four summer-protection lists, take-off entries
    const int16_t zahlen[12] = {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int16_t n : zahlen) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild);
    s.Text(v + 0, 30, e.Variante);
    s.I16(v + 30, 0);
    s.Text(v + 335, 60, "Erdgas");
    s.I16(v + 1824, e.Heiztraeger);
    s.F64(v + 1826, e.Heizfaktor);
    s.I16(v + 1902, e.Wassertraeger);
    s.I16(v + 1968, e.Lufttraeger);
    s.F64(v + 1970, e.Luftfaktor);
    s.Byte(v + 1790, 1); // the heating, hot-water and ventilation switches
    s.Byte(v + 1791, 1);
    s.Byte(v + 1792, 1);
    for (int k = 0; k < 3; ++k) s.F64(v + 7886 + 8 * k, e.Anteile[k]);

    // the component type: counts of sections, comment lines, placement entries
    s.Anzahl(1);
    s.Anzahl(0);
    s.Anzahl(1);
    const size_t t = s.Block(TypBild);
    for (int k = 0; k < 4; ++k) s.I16(t + 2 * k, -1); // key
    s.I32(t + 8, -1);
    s.Text(t + 12, 30, e.Bauteil);
    s.I16(t + 42, e.Bauteilnummer);
    s.I16(t + 67, e.Bauteilart);
    s.F64(t + 81, 0.13);
    s.F64(t + 89, 0.04);
    s.F64(t + 433, e.UWert);
    // its section, without layers
    s.Anzahl(0);
    const size_t b = s.Block(BereichBild);
    s.Text(b + 0, 30, "Bereich 1");
    s.I16(b + 30, 0);
    s.F64(b + 727, 100.0);
    s.I16(b + 735, 1); // of fixed U-value
    s.F64(b + 839, e.UWert);
    // its placement entry, stored with kind 3
    s.Anzahl(3);
    s.Anzahl(e.Platzierungsnummer);

    // the placed component: counts of take-off entries and placed entries
    s.Anzahl(0);
    s.Anzahl(0);
    const size_t p = s.Block(PlatzierungBild);
    s.I16(p + 0, e.Platzierungsnummer);
    s.Text(p + 2, 30, e.Platzierung);
    s.I16(p + 47, e.Bauteilnummer);
    s.I16(p + 49, -1);
    s.I16(p + 51, -1);
    s.I16(p + 53, -1);
    s.F64(p + 65, e.Flaeche);
    s.F64(p + 73, e.Flaeche);
    s.F64(p + 203, 1.0);
    s.F64(p + 211, 1.0);

    const size_t z = s.Block(Textzeile);
    s.Text(z + 2, 129, e.Textzeile);
}

} // namespace

std::vector<uint8_t> Projektdatei(const TEingaben& e)
{
    TSchreiber06 s;
    const size_t k = s.Block(Kopf);
    s.Text(k + 0, 50, "QVR Software GmbH Orvalheim");
    s.Text(k + 50, 30, "Hitzewacht 1995");
    s.Text(k + 80, 10, "EN_6.00");
    s.I16(k + 90, 0); // file type: project
    s.Anzahl(1);      // variants
    Gesamtprojekt06(s, e);
    Variante06(s, e);
    return std::move(s.daten);
}

} // namespace hand06
