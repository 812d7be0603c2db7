#include "HandEN08.h"

#include "Handschreiber.h"

namespace hand08 {

namespace {

using TSchreiber08 = hand::TSchreiber;

void Kopfblock(TSchreiber08& s, const char* version = "EN_8.00")
{
    const size_t k = s.Block(Kopf);
    s.Text(k + 0, 50, "QVR Software GmbH Orvalheim"); // maker text
    s.Text(k + 50, 30, "Hitzewacht 1995");            // program text
    s.Text(k + 80, 10, version);                      // file version
    s.I16(k + 90, 0);                                 // file type: project
}

void Gesamtprojekt(TSchreiber08& s, const TEingaben& e)
{
    const size_t g = s.Block(GesamtBild);
    // file names: their stored values are replaced by the reader
    s.Text(g + 0, 260, "C:\\Projekte\\hand08.pro");
    s.Text(g + 260, 260, "C:\\Projekte\\hand08.pbe");
    // description record at 520: 25 texts of 50 at 0, free text of 2048 at 1250, three
    // int16 at 3298, second set of 25 texts at 3304
    const size_t b = g + 520;
    s.Text(b + 2 * 50, 50, e.Beschreibung);
    s.Text(b + 1250, 2048, e.Freitext);
    s.I16(b + 3298, 2000);
    s.I16(b + 3300, 1);
    s.I16(b + 3302, 1);
    s.Text(b + 3304, 50, "Bauherr (nicht weitergegeben)");
    s.Byte(g + 5074, 1);
    s.Byte(g + 5075, 0); // current-project flag: the first variant in the file
    s.I32(g + 5076, 0);  // current-project index
    for (int k = 0; k < 2; ++k) {
        s.I16(g + 9180 + 6 * k, -1);
        s.I16(g + 9182 + 6 * k, -1);
    }
    for (int k = 0; k < 6; ++k) s.Text(g + 9190 + 50 * k, 50, "--");
    s.F64(g + 9490, 1.08);
    s.F64(g + 9514, 1.08);
    s.F64(g + 9538, 100.0);
    s.F64(g + 9562, 100.0);
    s.F64(g + 9686, e.Grenzwert);
}

// Area number 0, the name at 2, the share of the area at 22.
size_t Bereichskopf(TSchreiber08& s, size_t bytes, const char* name)
{
    const size_t b = s.Block(bytes);
    s.I16(b + 0, 0);
    s.Text(b + 2, 20, name);
    s.F64(b + 22, 100.0);
    return b;
}

void Variante(TSchreiber08& s, const TEingaben& e)
{
    // the 16 counts: components, placed, windows, placed windows, the two text lists,
    // facades, the four summer lists, heating, hot water, ventilation, the two take-offs
    const int16_t anzahl[16] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0};
    for (int16_t n : anzahl) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild);
    s.Text(v + 0, 30, e.Variante);
    s.I16(v + 30, e.Variantennummer);
    s.Text(v + 423, 50, "zentral");
    s.Text(v + 474, 50, "keine");
    for (int k = 0; k < 23; ++k) s.Text(v + 1842 + 120 * k, 120, "-");
    s.F64(v + 4871, 20.0);
    s.I32(v + 5208, 12);

    // one text line: int16 number and a text of 129
    const size_t z = s.Block(Textzeile);
    s.I16(z + 0, 0);
    s.Text(z + 2, 129, e.Textzeile);

    const size_t h = Bereichskopf(s, HeizBild, e.Heizung);
    const size_t heizcodes[5] = {63, 77, 251, 517, 859};
    for (int i = 0; i < 5; ++i) {
        s.I16(h + heizcodes[i], e.Heiztraeger[i]);
        s.F64(h + heizcodes[i] + 2, e.Heizfaktoren[i]);
    }
    // the three generator shares at 95, 103 and 111 stay 0

    const size_t w = Bereichskopf(s, WasserBild, e.Warmwasser);
    s.I16(w + 84, e.Wassertraeger[0]);
    s.F64(w + 86, 1.1);
    s.I16(w + 552, e.Wassertraeger[1]);
    s.F64(w + 554, 1.1);
    s.I16(w + 533, e.Verteilung[0]);
    s.I16(w + 535, e.Verteilung[1]);

    const size_t l = Bereichskopf(s, LuftBild, e.Lueftung);
    const size_t luftcodes[4] = {84, 99, 160, 230};
    for (int i = 0; i < 4; ++i) s.I16(l + luftcodes[i], e.Lufttraeger[i]);
    s.F64(l + 86, e.Luftfaktor);
}

// EN_7.00: the whole project is that of EN_8.00 without the byte at 5074.
void Gesamtprojekt07(TSchreiber08& s, const TEingaben07& e)
{
    const size_t g = s.Block(GesamtBild07);
    s.Text(g + 0, 260, "C:\\Projekte\\hand07.pro");
    const size_t b = g + 520;
    s.Text(b + 2 * 50, 50, e.Beschreibung);
    s.I16(b + 3298, 2000);
    s.I16(b + 3300, 1);
    s.I16(b + 3302, 1);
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

void Variante07(TSchreiber08& s, const TEingaben07& e)
{
    // 13 counts: components, placed, windows, placed windows, the two text lists, facades,
    // the four summer lists, the two take-offs
    const int16_t anzahl[13] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int16_t n : anzahl) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild07);
    s.Text(v + 100, 30, e.Variante);
    s.I16(v + 130, 0);
    s.Text(v + 445, 60, "Erdgas");
    s.Text(v + 507, 50, "zentral");
    s.Text(v + 558, 50, "keine");
    for (int k = 0; k < 17; ++k) s.Text(v + 2144 + 120 * k, 120, "-");
    s.F64(v + 1816, e.Luftanteil);
    s.Byte(v + 1902, e.Lueftung);
    s.I16(v + 1945, e.Heiztraeger);
    s.F64(v + 1947, e.Heizfaktor);
    for (int i = 0; i < 3; ++i) s.F64(v + 9437 + 8 * i, e.Anteile[i]);
    s.I16(v + 2053, e.Wassertraeger);
    s.I16(v + 2119, e.Lufttraeger);
    s.I16(v + 5408, e.Luftcode);
    s.I16(v + 5786, e.Erstcode);
    s.I32(v + 5908, 12);

    const size_t z = s.Block(Textzeile);
    s.I16(z + 0, 0);
    s.Text(z + 2, 129, e.Textzeile);
}

} // namespace

std::vector<uint8_t> Projektdatei07(const TEingaben07& e)
{
    TSchreiber08 s;
    Kopfblock(s, "EN_7.00");
    s.Anzahl(1); // variants
    Gesamtprojekt07(s, e);
    Variante07(s, e);
    return std::move(s.daten);
}

std::vector<uint8_t> Projektdatei(const TEingaben& e)
{
    TSchreiber08 s;
    Kopfblock(s);
    s.Anzahl(1); // variants
    Gesamtprojekt(s, e);
    Variante(s, e);
    return std::move(s.daten);
}

} // namespace hand08
