#include "gdi/Bilddatei.h"

#include "win/Codepage1252.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace gdi {

namespace {

uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

// Walks a JPEG's segments and entropy-coded data up to its end marker: Qt's reader fills a
// file cut inside its scans with grey and calls it read, so the cut is found here.
bool JpegGanz(const QByteArray& daten, int& komponenten)
{
    const auto* d = reinterpret_cast<const uint8_t*>(daten.constData());
    const size_t n = static_cast<size_t>(daten.size());
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t p = 2;
    bool rahmen = false;
    for (;;) {
        if (p >= n || d[p] != 0xFF) return false;
        while (p < n && d[p] == 0xFF) ++p;
        if (p >= n) return false;
        const uint8_t m = d[p++];
        if (m == 0xD9) return rahmen;
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;
        if (p + 2 > n) return false;
        const size_t laenge = size_t(d[p]) << 8 | d[p + 1];
        if (laenge < 2 || p + laenge > n) return false;
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (laenge < 8) return false;
            komponenten = d[p + 7];
            rahmen = true;
        }
        p += laenge;
        if (m != 0xDA) continue;
        // Entropy-coded data: 0xFF is followed by 0x00 (a stuffed byte), a restart marker or
        // fill bytes; anything else is the next marker.
        for (;;) {
            const void* ff = std::memchr(d + p, 0xFF, n - p);
            if (!ff) return false;
            p = static_cast<size_t>(static_cast<const uint8_t*>(ff) - d);
            if (p + 1 >= n) return false;
            const uint8_t next = d[p + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                p += 2;
                continue;
            }
            if (next == 0xFF) {
                ++p;
                continue;
            }
            break;
        }
    }
}

// What the BMP header announces, computed from the header itself with checked arithmetic:
// whole, cut off (an uncompressed BMP must hold all the rows its header announces; Qt's
// reader leaves the missing rows of a cut file as they were allocated), or over the bound.
TBildErgebnis BmpPruefen(const QByteArray& daten)
{
    const auto* d = reinterpret_cast<const uint8_t*>(daten.constData());
    const int64_t n = daten.size();
    if (n < 26) return TBildErgebnis::NichtLesbar;
    const int64_t anfang = U32(d + 10);
    const uint32_t kopf = U32(d + 14);
    int64_t breite, hoehe;
    uint32_t bits, kompression = 0;
    if (kopf == 12) {
        breite = U16(d + 18);
        hoehe = U16(d + 20);
        bits = U16(d + 24);
    } else {
        if (n < 34) return TBildErgebnis::NichtLesbar;
        breite = static_cast<int32_t>(U32(d + 18));
        hoehe = static_cast<int32_t>(U32(d + 22));
        bits = U16(d + 28);
        kompression = U32(d + 30);
    }
    if (breite < 0) breite = -breite; // at most 2^31
    if (hoehe < 0) hoehe = -hoehe;
    if (breite == 0 || hoehe == 0 || bits == 0 || bits > 64) return TBildErgebnis::NichtLesbar;
    if (breite * hoehe > BildHoechstPixel) return TBildErgebnis::ZuGross; // below 2^62
    if (kompression != 0 && kompression != 3 && kompression != 6) return TBildErgebnis::Gelesen; // run-length: Qt checks
    // breite * bits stays below 2^38, one row below 2^36 bytes; the product may not fit.
    const int64_t zeile = (breite * bits + 31) / 32 * 4;
    int64_t pixelbytes = 0, ende = 0;
    if (__builtin_mul_overflow(zeile, hoehe, &pixelbytes) || __builtin_add_overflow(anfang, pixelbytes, &ende))
        return TBildErgebnis::NichtLesbar;
    return ende <= n ? TBildErgebnis::Gelesen : TBildErgebnis::NichtLesbar;
}

} // namespace

TBildErgebnis BildAusDaten(const QByteArray& daten, TBild& bild)
{
    bild = TBild();
    if (daten.size() > BildHoechstBytes) return TBildErgebnis::ZuGross;
    QByteArray kopie = daten; // shares the bytes; QBuffer needs a non-const array
    QBuffer puffer(&kopie);
    if (!puffer.open(QIODevice::ReadOnly)) return TBildErgebnis::NichtLesbar;
    QImageReader leser(&puffer);
    leser.setDecideFormatFromContent(true);
    leser.setAutoTransform(false);
    if (!leser.canRead()) return TBildErgebnis::NichtLesbar;
    const QByteArray format = leser.format();
    if (format != "jpeg" && format != "png" && format != "bmp" && format != "ico") return TBildErgebnis::NichtLesbar;
    // The header's size, before a single pixel is decoded: a BMP's from its own header, and
    // a picture whose header gives no size is refused.
    if (format == "bmp") {
        const TBildErgebnis bmp = BmpPruefen(daten);
        if (bmp != TBildErgebnis::Gelesen) return bmp;
    }
    const QSize angesagt = leser.size();
    if (!angesagt.isValid() || angesagt.isEmpty()) return TBildErgebnis::NichtLesbar;
    if (int64_t(angesagt.width()) * angesagt.height() > BildHoechstPixel) return TBildErgebnis::ZuGross;
    int komponenten = 0;
    if (format == "jpeg" && !JpegGanz(daten, komponenten)) return TBildErgebnis::NichtLesbar;
    QImage gelesen;
    if (!leser.read(&gelesen) || gelesen.isNull() || gelesen.width() <= 0 || gelesen.height() <= 0)
        return TBildErgebnis::NichtLesbar;
    if (int64_t(gelesen.width()) * gelesen.height() > BildHoechstPixel) return TBildErgebnis::ZuGross;
    bild.Bild = std::move(gelesen);
    bild.Format = format;
    bild.Daten = daten;
    bild.JpegKomponenten = komponenten;
    return TBildErgebnis::Gelesen;
}

TBildErgebnis BildLesen(const char* path, TBild& bild)
{
    bild = TBild();
    if (!path || !*path) return TBildErgebnis::NichtLesbar;
    const std::filesystem::path pfad(Cp1252ToUtf8(path));
    std::error_code fehler;
    // A fifo or device would block or never end; only ordinary files are pictures.
    if (!std::filesystem::is_regular_file(pfad, fehler)) return TBildErgebnis::NichtLesbar;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler) return TBildErgebnis::NichtLesbar;
    if (groesse > static_cast<uintmax_t>(BildHoechstBytes)) return TBildErgebnis::ZuGross;
    QFile datei(QString::fromStdString(pfad.string()));
    if (!datei.open(QIODevice::ReadOnly)) return TBildErgebnis::NichtLesbar;
    // Read no more than the bound, even if the file grew since it was measured.
    const QByteArray daten = datei.read(BildHoechstBytes + 1);
    if (daten.size() > BildHoechstBytes) return TBildErgebnis::ZuGross;
    return BildAusDaten(daten, bild);
}

} // namespace gdi
