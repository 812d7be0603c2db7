#pragma once
// The elements of a report page, as a template describes them and as the document keeps
// them page by page: texts, lines, frames, fills, pictures and charts, in page units of
// 0.1 mm from the page's top left corner. Texts are Windows-1252.

#include "gdi/Geometry.h"
#include "gdi/TColor.h"

#include <QImage>

#include <memory>
#include <string>
#include <variant>
#include <vector>

class TDC;

namespace bericht {

inline constexpr int SeitenBreite = 2100; // A4 portrait [0.1 mm]
inline constexpr int SeitenHoehe = 2970;  // [0.1 mm]

// Alignment codes of texts: 0 left, 1 right, 2 centred.
enum TAusrichtung { Links = 0, Rechts = 1, Mitte = 2 };

struct TSchrift {
    std::string Name = "Arial"; // Windows-1252
    int Groesse = 10;           // [pt]
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    TColor Farbe = TColor(0, 0, 0);
    int Ausrichtung = Links;
};

struct TTextElement {
    TRect Rechteck;
    std::string Text; // Windows-1252; '\n' breaks the line
    TSchrift Schrift;
    bool Umbruch = true; // word wrap within the rectangle's width
    bool Formel = false; // a fixed text whose symbols are drawn as symbols ("A_N", see gdi/Formelsatz.h)
};

struct TLinienElement {
    TPoint Von, Bis;
    int Stift = 1; // [0.1 mm]
    TColor Farbe = TColor(0, 0, 0);
};

struct TRahmenElement {
    TRect Rechteck;
    int Stift = 1;                     // [0.1 mm]; 0: no frame
    TColor Farbe = TColor(0, 0, 0);
    bool Gefuellt = false;
    TColor Fuellung = TColor(255, 255, 255);
};

struct TBildElement {
    TRect Rechteck; // where the picture is placed, after the option's fitting
    QImage Bild;
};

// A chart is drawn when the page is drawn, from what it was given.
class TDiagrammZeichner {
public:
    virtual ~TDiagrammZeichner() = default;
    virtual void Zeichnen(TDC& dc) const = 0;
};

struct TDiagrammElement {
    std::shared_ptr<const TDiagrammZeichner> Zeichner;
};

using TElement = std::variant<TTextElement, TLinienElement, TRahmenElement, TBildElement, TDiagrammElement>;

struct TSeite {
    std::vector<TElement> Elemente;
};

} // namespace bericht
