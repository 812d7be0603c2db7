#include "HandEN10.h"

#include "Handschreiber.h"

namespace hand10 {

namespace {

using TSchreiber = hand::TSchreiber;

void Kopfblock(TSchreiber& s)
{
    const size_t k = s.Block(Kopf);
    s.Text(k + 0, 50, "QVR Software GmbH Orvalheim"); // maker text
    s.Text(k + 50, 30, "Hitzewacht 1995");            // program text
    s.Text(k + 80, 10, "EN_10.00");                   // file version
    s.I16(k + 90, 0);                                 // file type: project
}

void Gesamtprojekt(TSchreiber& s, const TEingaben& e)
{
    const size_t g = s.Block(GesamtBild);
    // file names: their stored values are replaced by the reader
    s.Text(g + 0, 260, "C:\\Projekte\\hand10.pro");
    s.Text(g + 260, 260, "C:\\Projekte\\hand10.pbe");
    // description record at 520: 25 texts of 50 at 0, free text of 2048 at 1250,
    // three int16 at 3298, second set of 25 texts at 3304, third set at 4554
    const size_t b = g + 520;
    s.Text(b + 2 * 50, 50, e.Beschreibung);
    s.Text(b + 1250, 2048, e.Freitext);
    s.I16(b + 3298, 2000);
    s.I16(b + 3300, 1);
    s.I16(b + 3302, 1);
    s.Byte(g + 6324, 1);
    s.Byte(g + 6325, 0); // current-project flag: the first variant in the file
    s.I32(g + 6326, 0);  // current-project index
    s.Byte(g + 6330, 1);
    for (int k = 0; k < 6; ++k) s.Text(g + 10441 + 50 * k, 50, "--");
    s.F64(g + 10741, 0.81);
    s.F64(g + 10765, 0.81);
    s.F64(g + 10789, 100.0);
    s.F64(g + 10813, 100.0);
    s.Text(g + 10948, 12, "99-999");
    s.Text(g + 11868, 10, "1");
    s.Text(g + 11878, 10, "1");
    s.F64(g + 11919, 1.0);
    s.F64(g + 11927, 1.0);
    s.I32(g + 40126, 1);
    s.I32(g + 43270, 1);
}

// One layer: int16 comment-line count, then the 629-byte image (material part first).
void Schicht(TSchreiber& s, const TSchichtEingabe& l, int16_t nummer)
{
    s.Anzahl(0);
    const size_t b = s.Block(SchichtBild);
    for (int k = 0; k < 4; ++k) s.I16(b + 2 * k, -1); // material key
    s.I32(b + 8, -1);
    s.Text(b + 12, 35, l.Name);
    s.F64(b + 55, l.Lambda);
    s.F64(b + 79, l.Dicke);
    s.F64(b + 105, 1.0);
    s.F64(b + 114, 0.9);
    s.I16(b + 569, nummer); // layer number, 0 innermost
}

// Block 1: the component type, its section and the entry naming the placed component.
void Bauteil(TSchreiber& s, const TEingaben& e)
{
    s.Anzahl(1); // sections
    s.Anzahl(0); // comment lines
    s.Anzahl(1); // placement entries
    const size_t t = s.Block(BauteilBild);
    for (int k = 0; k < 4; ++k) s.I16(t + 2 * k, -1); // component key
    s.I32(t + 8, -1);
    s.Text(t + 12, 30, e.Bauteil);
    s.I16(t + 42, e.Bauteilnummer);
    s.I16(t + 67, e.Bauteilart);
    s.F64(t + 81, 0.13); // inner surface resistance
    s.F64(t + 89, 0.04); // outer surface resistance

    // the section: int16 layer count, 1612-byte image, the layers
    s.Anzahl(3);
    const size_t b = s.Block(BereichBild);
    s.Text(b + 0, 30, e.Bereich);
    s.I16(b + 30, e.Bereichnummer);
    s.F64(b + 727, e.Flaechenanteil);
    s.I16(b + 735, 0); // layered section
    for (int16_t i = 0; i < 3; ++i) Schicht(s, e.Schichten[i], i);

    // placement entry: kind, number of the placed component
    const size_t p = s.Block(4);
    s.I16(p + 0, e.Bauteilart);
    s.I16(p + 2, e.Platziertnummer);
}

// Block 2: the placed component, without take-off or placement entries.
void Platziert(TSchreiber& s, const TEingaben& e)
{
    s.Anzahl(0); // take-off entries
    s.Anzahl(0); // placement entries
    const size_t p = s.Block(PBauteilBild);
    s.I16(p + 0, e.Platziertnummer);
    s.Text(p + 2, 30, e.Platziert);
    s.I16(p + 47, e.Bauteilnummer); // number of its type
    s.I16(p + 49, -1);
    s.I16(p + 51, -1);
    s.I16(p + 53, -1);
    s.Byte(p + 101, 1);
    s.F64(p + 203, 1.0);
    s.F64(p + 211, 1.0);
}

// Block 3: the window type with one entry naming the placed window (kind 10).
void Fenstertyp(TSchreiber& s, const TEingaben& e)
{
    s.Anzahl(0); // comment lines
    s.Anzahl(1); // placement entries
    const size_t t = s.Block(FensterBild);
    for (int k = 0; k < 4; ++k) s.I16(t + 2 * k, -1); // window key
    s.I32(t + 8, -1);
    s.Text(t + 12, 30, e.Fenstertyp);
    s.I16(t + 72, e.Fenstertypnummer);
    s.I32(t + 1724, 3);
    s.F64(t + 1728, 30.0);
    s.F64(t + 1736, 0.7);
    s.F64(t + 1748, 0.06);
    s.F64(t + 2038, 0.13);
    s.I16(t + 2046, 1);
    s.I16(t + 2048, 1);
    s.F64(t + 2177, 1.3);
    s.F64(t + 2189, -1.0);
    s.F64(t + 2197, -1.0);
    const size_t p = s.Block(4);
    s.I16(p + 0, 10);
    s.I16(p + 2, e.Fensternummer);
}

// Block 4: the placed window, without take-off or placement entries.
void Fenster(TSchreiber& s, const TEingaben& e)
{
    s.Anzahl(0); // take-off entries
    s.Anzahl(0); // placement entries
    const size_t p = s.Block(PFensterBild);
    s.I16(p + 4, e.Fenstertypnummer);
    s.I16(p + 6, e.Fensternummer);
    s.I32(p + 8, -1);
    s.Text(p + 12, 30, e.Fenster);
    s.I16(p + 59, 1);
    s.F64(p + 69, e.Fensterflaeche);
    s.F64(p + 77, e.Fensterflaeche);
    s.F64(p + 85, e.Fensterflaeche);
    s.F64(p + 93, e.Fensterflaeche);
    s.I16(p + 101, 4);    // orientation code
    s.F64(p + 103, 90.0); // tilt
    s.I16(p + 111, -1);
    s.I16(p + 115, -1);
    s.I16(p + 117, -1);
    s.Byte(p + 119, 1);
    s.Text(p + 122, 81, "Ohne Sonnenschutzvorrichtungen");
    s.F64(p + 203, 1.0);
    s.Text(p + 211, 81, "Ohne Sonnenschutzvorrichtungen");
    s.F64(p + 292, 1.0);
    const double faktoren[13] = {0.9, 1.0, 1.0, 0, 0, 0, 0.9, 1.0, 0.9, 0, 0, 0, 0};
    for (int k = 0; k < 13; ++k) s.F64(p + 300 + 8 * k, faktoren[k]);
    s.I32(p + 404, 1); // number of windows
    s.F64(p + 533, 1.0);
    s.F64(p + 541, 1.0);
}

void Variante(TSchreiber& s, const TEingaben& e)
{
    // the 16 counts, in block order
    const int16_t anzahl[16] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int16_t n : anzahl) s.Anzahl(n);
    const size_t v = s.Block(ProjektBild);
    s.Text(v + 0, 30, e.Variante);
    s.I16(v + 30, e.Variantennummer);
    s.Text(v + 425, 50, "zentral");
    s.Text(v + 476, 50, "keine");
    for (int k = 0; k < 23; ++k) s.Text(v + 1928 + 120 * k, 120, "-");
    s.I32(v + 5329, 12);

    Bauteil(s, e);
    Platziert(s, e);
    Fenstertyp(s, e);
    Fenster(s, e);
    // block 5: one text line, int16 number and a text of 129
    const size_t z = s.Block(Textzeile);
    s.I16(z + 0, e.Textzeilennummer);
    s.Text(z + 2, 129, e.Textzeile);
}

} // namespace

std::vector<uint8_t> Projektdatei(const TEingaben& e)
{
    TSchreiber s;
    Kopfblock(s);
    s.Anzahl(1); // variants
    Gesamtprojekt(s, e);
    Variante(s, e);
    return std::move(s.daten);
}

} // namespace hand10
