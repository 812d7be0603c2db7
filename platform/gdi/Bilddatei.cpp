#include "gdi/Bilddatei.h"

#include "win/Codepage1252.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include <sys/mman.h>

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

// Walks a run-length BMP's runs (8 bits, or 4 with `vierBit`) from `p`: whole when its
// end-of-picture mark, or the end of its last row, comes before the data ends. Qt's reader
// stops where the data ends and calls a picture cut inside its runs read.
bool LaeufeGanz(const uint8_t* d, int64_t n, int64_t p, int64_t hoehe, bool vierBit)
{
    int64_t zeile = 0;
    while (p + 2 <= n) {
        const uint8_t anzahl = d[p], code = d[p + 1];
        p += 2;
        if (anzahl != 0) continue; // a run of `anzahl` pixels of one value
        if (code == 1) return true; // the end of the picture
        if (code == 0) {
            // The end of a row; past the last one the picture is complete.
            if (++zeile >= hoehe) return true;
        } else if (code == 2) {
            // A jump right and up; it never leaves the picture, so it never completes it.
            if (p + 2 > n) return false;
            zeile = std::min(zeile + d[p + 1], hoehe - 1);
            p += 2;
        } else {
            // `code` pixels as they are, padded to an even number of bytes.
            const int64_t bytes = vierBit ? (code + 1) / 2 : code;
            p += bytes + (bytes & 1);
        }
    }
    return false;
}

// What the BMP header announces, computed from the header itself with checked arithmetic:
// whole, cut off (an uncompressed BMP must hold all the rows its header announces; Qt's
// reader leaves the missing rows of a cut file as they were allocated; a run-length one its
// runs up to their end), or over the bound.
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
    if (kompression == 1 || kompression == 2) {
        // The colour table follows the header; the runs start behind it or at the header's offset.
        const uint32_t farben = n >= 50 && U32(d + 46) != 0 ? U32(d + 46) : uint32_t{1} << std::min<uint32_t>(bits, 8);
        if (farben > 256) return TBildErgebnis::NichtLesbar;
        const int64_t laeufe = std::max<int64_t>(anfang, 14 + int64_t{kopf} + 4 * int64_t{farben});
        return LaeufeGanz(d, n, laeufe, hoehe, kompression == 2) ? TBildErgebnis::Gelesen : TBildErgebnis::NichtLesbar;
    }
    if (kompression != 0 && kompression != 3 && kompression != 6) return TBildErgebnis::Gelesen; // Qt's reader decides
    // breite * bits stays below 2^38, one row below 2^36 bytes; the product may not fit.
    const int64_t zeile = (breite * bits + 31) / 32 * 4;
    int64_t pixelbytes = 0, ende = 0;
    if (__builtin_mul_overflow(zeile, hoehe, &pixelbytes) || __builtin_add_overflow(anfang, pixelbytes, &ende))
        return TBildErgebnis::NichtLesbar;
    return ende <= n ? TBildErgebnis::Gelesen : TBildErgebnis::NichtLesbar;
}

// Whether the BMP is run-length coded (4 or 8 bits): its runs may leave any number of the
// pixels it announces undecoded, in a few bytes up to BildHoechstPixel.
bool BmpLauflaenge(const QByteArray& daten)
{
    const auto* d = reinterpret_cast<const uint8_t*>(daten.constData());
    if (daten.size() < 34 || U32(d + 14) == 12) return false;
    const uint32_t kompression = U32(d + 30);
    return kompression == 1 || kompression == 2;
}

// A picture of that size and format in memory the system gives zeroed and provides page by
// page as it is written: a run-length picture costs what its runs decode, and the pixels
// they skip are index 0, not whatever the memory held. Null when the format has no fixed
// depth or the memory cannot be had; Qt's reader then makes its own.
QImage NullenBild(QSize groesse, QImage::Format format)
{
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    if (bits <= 0 || groesse.isEmpty()) return {};
    const int64_t zeile = (int64_t(groesse.width()) * bits + 31) / 32 * 4;
    const int64_t bytes = zeile * groesse.height(); // below 2^33: at most BildHoechstPixel pixels of 64 bits
    // Qt's reader refuses a picture whose 32-bit form would pass its allocation limit; one
    // handed to it ready is not measured, so the same limit holds here.
    const int64_t grenze = int64_t(QImageReader::allocationLimit()) * 1024 * 1024;
    if (zeile > std::numeric_limits<int>::max() || (grenze > 0 && int64_t(groesse.width()) * groesse.height() * 4 > grenze))
        return {};
    void* speicher = ::mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (speicher == MAP_FAILED) return {};
    struct TBlock
    {
        void* Anfang;
        size_t Bytes;
    };
    auto* block = new TBlock{speicher, static_cast<size_t>(bytes)};
    return QImage(
        static_cast<uchar*>(speicher), groesse.width(), groesse.height(), static_cast<qsizetype>(zeile), format,
        [](void* b) {
            auto* block = static_cast<TBlock*>(b);
            ::munmap(block->Anfang, block->Bytes);
            delete block;
        },
        block);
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
    // Qt's reader decodes into the picture it is handed when that has the size and format
    // it would make itself.
    QImage gelesen = format == "bmp" && BmpLauflaenge(daten) ? NullenBild(angesagt, leser.imageFormat()) : QImage();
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
    // Read no more than the bound, even if the file grew since it was measured, into room
    // for the size measured (a read of the bound in one call would take room for the bound).
    QByteArray daten;
    daten.reserve(static_cast<qsizetype>(groesse) + 1);
    char stueck[65536];
    for (qint64 n; daten.size() <= BildHoechstBytes && (n = datei.read(stueck, sizeof stueck)) > 0;)
        daten.append(stueck, static_cast<qsizetype>(n));
    if (daten.size() > BildHoechstBytes) return TBildErgebnis::ZuGross;
    return BildAusDaten(daten, bild);
}

} // namespace gdi
