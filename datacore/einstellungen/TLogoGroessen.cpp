/*
 * Loads and stores the logo settings and decides whether the chosen file may be used as a logo.
 * LogoLesbar joins the switch with IstLesbareBilddatei, which goes from the cheap checks on the
 * path to opening the file and looking at its content.
 */
#include "einstellungen/TLogoGroessen.h"

#include "win/Codepage1252.h"
#include "win/TIniSektion.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <filesystem>
#include <system_error>

void TLogoGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Logo", ReadIniPath(global, projekt, gp, ordner));
    LogoInclude = s.GetInt("LogoInclude", 0);
    Plazierung = s.GetInt("Plazierung", 1);
    Orientierung = s.GetInt("Orientierung", 0);
    s.GetString("LogoFilename", LogoFilename, sizeof LogoFilename, "");
}

void TLogoGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Logo", WriteIniPath(global, projekt, gp, ordner));
    s.WriteInt("LogoInclude", LogoInclude);
    s.WriteInt("Plazierung", Plazierung);
    s.WriteInt("Orientierung", Orientierung);
    s.WriteString("LogoFilename", LogoFilename);
}

// Any value of LogoInclude other than 1 counts as off, and the file is then not touched at all.
bool TLogoGroessen::LogoLesbar() const { return LogoInclude == 1 && IstLesbareBilddatei(LogoFilename); }

bool IstLesbareBilddatei(const char* path)
{
    if (!path || !*path)
        return false;
    const std::string utf8 = Cp1252ToUtf8(path);
    // With the error code, a missing file or a forbidden folder gives false here instead of an
    // exception.
    std::error_code fehler;
    // A fifo or device would block or never end when read; only ordinary files qualify.
    if (!std::filesystem::is_regular_file(std::filesystem::path(utf8), fehler))
        return false;
    QFile datei(QString::fromStdString(utf8));
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // The format is told by the content, never by the file name.
    QImageReader leser(&datei);
    leser.setDecideFormatFromContent(true);
    // canRead looks at the start of the data and does not decode the picture, so loading can still
    // fail later.
    if (!leser.canRead())
        return false;
    const QByteArray format = leser.format();
    return format == "bmp" || format == "png" || format == "jpeg";
}
