/*
 * Loads a picture from a file or takes a QImage, keeps it as a shared, read-only ARGB32 image with
 * its colour table, and searches palettes for the nearest colour. Both TDib constructors go
 * through Take on success. Otherwise Picture stays empty and a message is stored, and the sizes
 * and IsOK follow from that pointer.
 */
#include "gdi/TDib.h"

#include "win/Codepage1252.h"

namespace {

std::string Meldung(gdi::TBildErgebnis e, const char* path)
{
    const std::string datei = path ? path : "";
    switch (e) {
    case gdi::TBildErgebnis::Gelesen: return {};
    case gdi::TBildErgebnis::ZuGross:
        return "Das Bild " + datei + " ist zu gro\xDF (mehr als 64 MB oder 64 Millionen Bildpunkte).";
    default: return "Das Bild " + datei + " kann nicht gelesen werden.";
    }
}

} // namespace

TDib::TDib(const char* path)
{
    gdi::TBild bild;
    Ergebnis = gdi::BildLesen(path, bild);
    if (Ergebnis == gdi::TBildErgebnis::Gelesen) Take(bild.Bild);
    else Fehler = Meldung(Ergebnis, path);
}

TDib::TDib(const QImage& image)
{
    // Ergebnis still holds its initial NichtLesbar here, so the message is the one for an
    // unreadable picture, with no file name.
    if (image.isNull()) {
        Fehler = Meldung(Ergebnis, "");
        return;
    }
    Ergebnis = gdi::TBildErgebnis::Gelesen;
    Take(image);
}

void TDib::Take(const QImage& image)
{
    // Read the table before converting: an ARGB32 image has none. Colours keep red, green and blue
    // but drop alpha.
    for (const QRgb c : image.colorTable()) Colors.emplace_back(qRed(c), qGreen(c), qBlue(c));
    Picture = std::make_shared<const QImage>(image.convertToFormat(QImage::Format_ARGB32));
}

const QImage& TDib::Image() const
{
    // Static, so the returned reference outlives the call.
    static const QImage leer;
    return Picture ? *Picture : leer;
}

TPalette::TPalette(const TDib& dib) : Entries(dib.ColorTable()) {}
TPalette::TPalette(const std::vector<TColor>& entries) : Entries(entries) {}

TPalette TPalette::Default()
{
    // The static colours of the system palette.
    static const unsigned char farben[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                                {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                                {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                                {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                                {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    std::vector<TColor> e;
    for (const auto& f : farben) e.emplace_back(f[0], f[1], f[2]);
    return TPalette(e);
}

unsigned TPalette::GetNearestPaletteIndex(const TColor& c) const
{
    unsigned best = 0;
    // A negative distance means that no entry has been compared yet.
    long bestD = -1;
    for (unsigned i = 0; i < Entries.size(); ++i) {
        const long dr = Entries[i].Red() - c.Red(), dg = Entries[i].Green() - c.Green(),
                   db = Entries[i].Blue() - c.Blue();
        const long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index among equally near entries. An empty
        // palette also gives 0, so check IsOK first.
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}
