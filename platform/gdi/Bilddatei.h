#pragma once
// The one reader of picture files from outside (photos, logos, signatures, the rating and
// arrow pictures): JPEG, PNG, BMP and ICO through Qt's readers, bounded in file size and
// pixel count, the format told by the content. A file cut short or damaged is refused, so
// no caller shows or prints a half-grey picture. EMF and WMF have no reader on Linux and
// count as unreadable.

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace gdi {

inline constexpr int64_t BildHoechstBytes = 64ll * 1024 * 1024; // largest picture file [bytes]
inline constexpr int64_t BildHoechstPixel = 64ll * 1000 * 1000; // largest picture [pixels]

enum class TBildErgebnis {
    Gelesen = 0,
    NichtLesbar = 1, // no ordinary readable file, not one of the four formats, damaged or cut short
    ZuGross = 2,     // over BildHoechstBytes or BildHoechstPixel; refused before decoding
};

struct TBild {
    QImage Bild;       // decoded, as Qt's reader gives it (no orientation applied)
    QByteArray Format; // "jpeg", "png", "bmp" or "ico"
    QByteArray Daten;  // the file's bytes, for writers that store a JPEG as it is
    int JpegKomponenten = 0; // JPEG only: colour components of its frame (1 grey, 3 YCbCr/RGB, 4 CMYK)
};

// path in Windows-1252. On any result but Gelesen, `bild` is left empty.
[[nodiscard]] TBildErgebnis BildLesen(const char* path, TBild& bild);
// The same over bytes already in memory.
[[nodiscard]] TBildErgebnis BildAusDaten(const QByteArray& daten, TBild& bild);

} // namespace gdi
