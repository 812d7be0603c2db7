#pragma once
// What the PDF tests read back from a written file with poppler-utils (scripts/packages.txt):
// the words with their boxes (pdftotext -bbox) and a page rendered to an image (pdftoppm).

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline void GuiAppSicherstellen()
{
    static int argc = 1;
    static char name[] = "platform_pdf_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

struct TWort {
    QString Text;
    double Links, Oben, Rechts, Unten; // from the page's top-left corner [mm]
};

inline std::string Ausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForStarted() || !p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// The words of one page (1-based) in reading order.
inline std::vector<TWort> Woerter(const std::string& datei, int seite = 1)
{
    const QString s = QString::number(seite);
    const QString xml = QString::fromStdString(Ausgabe(
        "pdftotext", {"-bbox", "-enc", "UTF-8", "-f", s, "-l", s, QString::fromStdString(datei), "-"}));
    static const QRegularExpression wort(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<TWort> w;
    const double mm = 25.4 / 72;
    for (auto it = wort.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(5), m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                     m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
    }
    return w;
}

// The text of every page, pages separated by form feeds.
inline QString Text(const std::string& datei)
{
    return QString::fromStdString(Ausgabe("pdftotext", {"-enc", "UTF-8", "-layout", QString::fromStdString(datei), "-"}));
}

// Page `seite` rendered at `dpi` into `png` (kept for a look) and read back.
inline QImage Gerendert(const std::string& datei, const std::string& png, int seite = 1, int dpi = 100)
{
    const QString s = QString::number(seite);
    QString basis = QString::fromStdString(png);
    basis.chop(4); // ".png"
    Ausgabe("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", s, "-l", s,
                         QString::fromStdString(datei), basis});
    return QImage(QString::fromStdString(png));
}
