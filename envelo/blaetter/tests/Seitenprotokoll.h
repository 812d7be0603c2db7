#pragma once
// A page drawn on the recording device as a log, one line per primitive (lines, texts with
// their font, fills), and its comparison with the log reviewed once under
// envelo/blaetter/tests/golden; GOLDEN_SCHREIBEN set writes the new log there instead.

#include "gdi/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace blatttest {

inline std::string Seitenprotokoll(const TRecordingDC& dc)
{
    std::ostringstream s;
    for (const auto& r : dc.Records()) {
        switch (r.Prim.Kind) {
        case gdi::TKind::LineTo:
            s << "L " << r.Prim.Points[0].x << ' ' << r.Prim.Points[0].y << ' ' << r.Prim.Points[1].x << ' '
              << r.Prim.Points[1].y << '\n';
            break;
        case gdi::TKind::Text:
            s << "T " << r.Prim.Text.Reference.x << ' ' << r.Prim.Text.Reference.y << ' '
              << r.State.Font.GetLogFont().lfFaceName << ' ' << r.State.Font.GetLogFont().lfHeight << ' '
              << r.State.Font.GetLogFont().lfWeight << " |" << r.Prim.Text.Utf8 << "|\n";
            break;
        case gdi::TKind::FillRect:
            s << "F " << r.Prim.Rect.left << ' ' << r.Prim.Rect.top << ' ' << r.Prim.Rect.right << ' '
              << r.Prim.Rect.bottom << '\n';
            break;
        default: s << "K " << static_cast<int>(r.Prim.Kind) << '\n'; break;
        }
    }
    return s.str();
}

inline void MitGoldvergleich(const std::string& name, const std::string& protokoll)
{
    const std::string pfad = std::string(SOURCE_DIR) + "/envelo/blaetter/tests/golden/" + name;
    std::ofstream(name) << protokoll;
    if (std::getenv("GOLDEN_SCHREIBEN")) {
        std::ofstream(pfad) << protokoll;
        return;
    }
    std::ifstream datei(pfad);
    ASSERT_TRUE(datei) << pfad;
    std::stringstream gold;
    gold << datei.rdbuf();
    EXPECT_EQ(protokoll, gold.str()) << "the sheet draws otherwise than reviewed: " << name;
}

} // namespace blatttest
