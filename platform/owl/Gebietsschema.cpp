/*
 * Sets the C library's number format and installs Qt's German texts for the running application
 * object.
 */
#include "owl/Gebietsschema.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <clocale>

void ZahlenImCFormat() { std::setlocale(LC_NUMERIC, "C"); }

void QtTexteUndZahlenEinrichten()
{
    ZahlenImCFormat();
    // Owned by the application object, so it turns null with it and a later application gets its
    // own translator. A failed load is not tried again.
    static QPointer<QTranslator> texte;
    if (texte || !QCoreApplication::instance()) return;
    texte = new QTranslator(QCoreApplication::instance());
    if (texte->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(texte);
}
