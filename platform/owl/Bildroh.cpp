// The build's tool that keeps a resource folder's pictures decoded: writes each PNG picture
// given as the pixels Qt draws (ARGB, premultiplied, 32 bits a pixel in this machine's order)
// behind a header of 12 bytes, "RBLD" and the width and height as 32-bit numbers in the same
// order, to <target>/<picture>.roh. A window shows such a picture without inflating it
// (TModule); a picture that cannot be read stops the build.
//
//     bildroh <target> <folder of the pictures> <picture>...

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>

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
        QImageReader leser(quelle.filePath(name), "png");
        leser.setAutoDetectImageFormat(false);
        const QImage bild = leser.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (bild.isNull()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(leser.errorString()));
            return 1;
        }
        const QString pfad = ziel.filePath(name + ".roh");
        QDir().mkpath(QFileInfo(pfad).path());
        QSaveFile datei(pfad);
        const uint32_t mass[2] = {static_cast<uint32_t>(bild.width()), static_cast<uint32_t>(bild.height())};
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
