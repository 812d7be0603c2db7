#pragma once
// The application the report tests need (fonts, picture readers, printing), the test
// templates' folder, and a page drawn on the recording device as a log of lines.

#include "report/TBerichtDokument.h"

#include "gdi/RecordingBackend.h"

#include <QApplication>

#include <memory>
#include <string>

namespace berichttest {

inline void App()
{
    static int argc = 1;
    static char name[] = "platform_report_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the program: the font caches and painters of statics outlive a
    // destroyed application badly.
    if (!QApplication::instance()) new QApplication(argc, argv);
}

inline std::string Daten(const std::string& datei) { return std::string(TEST_SOURCE_DIR) + "/daten/" + datei; }

// One line per primitive: its kind, its rectangle or points [0.1 mm], a text's UTF-8.
inline std::string Protokoll(const TBerichtDokument& dokument, int seite)
{
    TRecordingDC dc(TSize(2100, 2970));
    dokument.SeiteZeichnen(dc, seite, TRect(0, 0, 2100, 2970));
    std::string aus;
    for (const gdi::TRecord& r : dc.Records()) {
        const auto& p = r.Prim;
        auto rechteck = [&](const TRect& q) {
            return std::to_string(q.left) + " " + std::to_string(q.top) + " " + std::to_string(q.right) + " "
                + std::to_string(q.bottom);
        };
        switch (p.Kind) {
        case gdi::TKind::Text:
            aus += "Text " + std::to_string(p.Text.Reference.x) + " " + std::to_string(p.Text.Reference.y) + " \""
                + p.Text.Utf8 + "\"\n";
            break;
        case gdi::TKind::LineTo:
            aus += "Linie " + std::to_string(p.Points.at(0).x) + " " + std::to_string(p.Points.at(0).y) + " "
                + std::to_string(p.Points.at(1).x) + " " + std::to_string(p.Points.at(1).y) + "\n";
            break;
        case gdi::TKind::Rectangle: aus += "Rahmen " + rechteck(p.Rect) + "\n"; break;
        case gdi::TKind::FillRect: aus += "Flaeche " + rechteck(p.Rect) + "\n"; break;
        case gdi::TKind::StretchDIBits: aus += "Bild " + rechteck(p.DestDevice) + "\n"; break;
        default: aus += "Form " + std::to_string(static_cast<int>(p.Kind)) + "\n"; break;
        }
    }
    return aus;
}

} // namespace berichttest
