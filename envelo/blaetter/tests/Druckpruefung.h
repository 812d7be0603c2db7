#pragma once
// The layout check of a window's pages as its printout puts them on the paper of the PDF
// print (A4 less its margins at 600 dpi), at the print scale and in the fonts that paper gives
// them: each finding as "name as printed, page n: what". LAYOUT_BILDER names a folder for the
// PDF of the printout, to look at its pages (set but empty, it names none).

#include "programm/bauphysMDIChild.h"

#include "dewpoint/text/TText.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TPrintDC.h"
#include "owl/Printing.h"
#include "shell/TBauphysPrintout.h"
#include "support/Layoutpruefung.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace druckpruefung {

// The window's pages as they stand (their page count set by a paint or a page break before);
// `bereich` the printable area in the window's layout units, none for the whole paper (the
// certificate's band); the texts of each page, one per line, into `seitentexte` when given;
// with `zellen` the table cells' checks as well (layout::Zellenbefunde).
inline std::vector<std::string> Befunde(bauphysMDIChild& w, const std::string& name, bool ausweis,
                                        const std::optional<TRect>& bereich,
                                        std::vector<std::string>* seitentexte = nullptr, bool zellen = false)
{
    std::vector<std::string> b;
    TText& t = *w.Text;
    const int seiten = t.Seitenanzahl;
    const TSize papier(4488, 6543); // [device pixels]
    const auto ausdruck = [&]() -> std::unique_ptr<TBauphysPrintout> {
        if (ausweis) return std::make_unique<TWBAusweisPrintOut>(nullptr, name.c_str(), &w, true);
        return std::make_unique<TBauphysPrintout>(nullptr, name.c_str(), &w, true);
    };
    const int position = t.ScrollPosition, sichtbar = t.SichtbareSeite;
    const std::unique_ptr<TBauphysPrintout> druck = ausdruck();
    for (int seite = 1; seite <= seiten; ++seite) {
        auto geraet = std::make_unique<gdi::TRecordingBackend>(papier, 600);
        const gdi::TRecordingBackend& aufnahme = *geraet;
        TPrintDC dc(std::move(geraet));
        druck->SetPrintParams(&dc, papier);
        TRect r(0, 0, papier.cx, papier.cy);
        dc.SaveDC();
        druck->PrintPage(seite, r, 0);
        dc.RestoreDC();
        druck->SetPrintParams(nullptr, TSize());
        const double sx = double(papier.cx) / t.Seitenbreite, sy = double(papier.cy) / t.Seitenhoehe;
        const TRect rahmen = !bereich ? TRect(0, 0, papier.cx, papier.cy)
                                      : TRect(int(bereich->left * sx), int(bereich->top * sy),
                                              int(std::ceil(bereich->right * sx)), int(std::ceil(bereich->bottom * sy)));
        if (seitentexte) {
            std::string texte;
            for (const gdi::TRecord& x : aufnahme.Kept)
                if (x.Prim.Kind == gdi::TKind::Text) texte += x.Prim.Text.Utf8 + "\n";
            seitentexte->push_back(texte);
        }
        std::vector<layout::TBefund> befunde = layout::Pruefen(aufnahme.Kept, rahmen);
        if (zellen)
            for (layout::TBefund& f : layout::Zellenbefunde(aufnahme.Kept)) befunde.push_back(std::move(f));
        for (const layout::TBefund& f : befunde)
            b.push_back(name + " as printed, page " + std::to_string(seite) + ": " + f.Beschreibung());
    }
    if (const char* ablage = std::getenv("LAYOUT_BILDER"); ablage && *ablage) {
        TPrinter drucker;
        const std::unique_ptr<TBauphysPrintout> pdf = ausdruck();
        drucker.PrintToPdf(*pdf, std::string(ablage) + "/" + name + ".pdf");
    }
    t.ScrollPosition = position, t.SichtbareSeite = sichtbar;
    return b;
}

// Page `seite` (from 1) of the window's sheet as its printout puts it on the PDF print's paper,
// as recorded: for a check of its own.
inline std::vector<gdi::TRecord> Seite(bauphysMDIChild& w, const std::string& name, int seite)
{
    TText& t = *w.Text;
    const TSize papier(4488, 6543); // [device pixels]
    const int position = t.ScrollPosition, sichtbar = t.SichtbareSeite;
    TBauphysPrintout druck(nullptr, name.c_str(), &w, true);
    auto geraet = std::make_unique<gdi::TRecordingBackend>(papier, 600);
    const gdi::TRecordingBackend& aufnahme = *geraet;
    TPrintDC dc(std::move(geraet));
    druck.SetPrintParams(&dc, papier);
    TRect r(0, 0, papier.cx, papier.cy);
    dc.SaveDC();
    druck.PrintPage(seite, r, 0);
    dc.RestoreDC();
    druck.SetPrintParams(nullptr, TSize());
    t.ScrollPosition = position, t.SichtbareSeite = sichtbar;
    return aufnahme.Kept;
}

} // namespace druckpruefung
