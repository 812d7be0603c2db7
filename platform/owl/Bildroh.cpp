// The build's tool that keeps a resource folder's pictures decoded: writes each PNG or PPM
// picture given as the pixels Qt draws, 32 bits a pixel in this machine's order, behind a
// header of 16 bytes: "RBLD", the width, the height and the form of the pixels (Qt's number of
// it: RGB32 for a picture without transparent pixels, which is drawn by copying, premultiplied
// ARGB for any other), each a 32-bit number in the same order, to <target>/<picture>.roh. A
// window shows such a picture without inflating or converting it (TModule); a picture that
// cannot be read stops the build.
//
//     bildroh <target> <folder of the pictures> <picture>...

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>

namespace {

// Every pixel of the picture is opaque.
bool Deckend(const QImage& bild)
{
    if (!bild.hasAlphaChannel()) return true;
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(zeile[x]) != 255) return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: bildroh <target> <folder of the pictures> <picture>...\n", stderr);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const QDir quelle(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QImageReader leser(quelle.filePath(name), QFileInfo(name).suffix().toLower().toLatin1());
        leser.setAutoDetectImageFormat(false);
        QImage bild = leser.read();
        bild = bild.convertToFormat(Deckend(bild) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        if (bild.isNull()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(leser.errorString()));
            return 1;
        }
        const QString pfad = ziel.filePath(name + ".roh");
        QDir().mkpath(QFileInfo(pfad).path());
        QSaveFile datei(pfad);
        const uint32_t mass[3] = {static_cast<uint32_t>(bild.width()), static_cast<uint32_t>(bild.height()),
                                  static_cast<uint32_t>(bild.format())};
        bool gut = datei.open(QIODevice::WriteOnly) && datei.write("RBLD", 4) == 4 &&
                   datei.write(reinterpret_cast<const char*>(mass), sizeof mass) == sizeof mass;
        for (int y = 0; gut && y < bild.height(); ++y) {
            const qint64 zeile = static_cast<qint64>(bild.width()) * 4;
            gut = datei.write(reinterpret_cast<const char*>(bild.constScanLine(y)), zeile) == zeile;
        }
        if (!gut || !datei.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(pfad));
            return 1;
        }
    }
    return 0;
}
