#pragma once
// TDib, TPalette: device-independent pictures and their palettes. A TDib is read from a
// BMP, JPEG or PNG file through the one bounded reader of picture files (Bilddatei.h): a
// file that cannot be read, or one over 64 MB or 64 megapixels, gives a picture that is not
// OK with a message saying why, and draws nothing. A palette is the picture's colour table
// (pictures of up to 256 colours); true-colour pictures have none, and the default palette
// stands in. On the suite's devices colours are never mapped through a palette: selecting
// and realising one only keeps it.

#include "gdi/Bilddatei.h"
#include "gdi/Geometry.h"
#include "gdi/TColor.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

constexpr unsigned DIB_RGB_COLORS = 0;
constexpr unsigned DIB_PAL_COLORS = 1;

class TDib
{
public:
    // path in Windows-1252.
    explicit TDib(const char* path);
    explicit TDib(const QImage& image);

    bool IsOK() const { return Picture != nullptr; }
    gdi::TBildErgebnis Result() const { return Ergebnis; }
    // Why the picture is not OK (Windows-1252); "" when it is.
    const std::string& ErrorText() const { return Fehler; }
    int Width() const { return Picture ? Picture->width() : 0; }   // [pixels]
    int Height() const { return Picture ? Picture->height() : 0; } // [pixels]
    TSize Size() const { return TSize(Width(), Height()); }
    // The entries of the colour table (0 for a true-colour picture).
    int NumColors() const { return static_cast<int>(Colors.size()); }
    const std::vector<TColor>& ColorTable() const { return Colors; }
    unsigned Usage() const { return DIB_RGB_COLORS; }
    // The pixels (a null image when not OK).
    const QImage& Image() const;
    const std::shared_ptr<const QImage>& Shared() const { return Picture; }

private:
    void Take(const QImage& image);
    std::shared_ptr<const QImage> Picture;
    std::vector<TColor> Colors;
    gdi::TBildErgebnis Ergebnis = gdi::TBildErgebnis::NichtLesbar;
    std::string Fehler;
};

class TPalette
{
public:
    // The picture's colour table; not OK for a picture without one.
    explicit TPalette(const TDib& dib);
    explicit TPalette(const std::vector<TColor>& entries);
    // The default palette: the 20 colours every device has.
    static TPalette Default();

    bool IsOK() const { return !Entries.empty(); }
    unsigned GetNumEntries() const { return static_cast<unsigned>(Entries.size()); }
    const std::vector<TColor>& GetEntries() const { return Entries; }
    // The entry nearest to a colour.
    unsigned GetNearestPaletteIndex(const TColor& color) const;

private:
    std::vector<TColor> Entries;
};
