#pragma once
// What the periodic, moisture, temperature-profile and Glaser comparison pages share:
// numbers formatted with the sheet's separators from a format of the program's table, and
// page coordinates cut from floating point.

#include "gdi/GdiConstants.h"
#include "gdi/TColor.h"
#include "gdi/TDC.h"
#include "win/WinTypes.h"
#include "toolbelt/QVRSprintf.h"

#include <string>
#include <vector>

namespace bauphysik {

// Texts of datacore's own table (DatacoreText), named here as datacore's ids header
// clashes with the program's names.
inline constexpr UINT DatacoreAussen = 7623;     // "außen"
inline constexpr UINT DatacoreInnen = 7624;      // "innen"
inline constexpr UINT DatacoreTemperatur = 7627; // "Temperatur"

// A format of the program's table filled through toolbelt's formatted printing (the
// sheet's decimal and thousands characters). The values go on as they are: a variadic
// function cannot take its format by reference.
template <typename... Werte>
std::string MitTrennzeichen(const std::string& format, Werte... werte)
{
    return QVR_format(format.c_str(), werte...);
}

// A computed position cut toward zero to a whole page unit. Values beyond the drawing
// layer's reach (and NaN) are held to +-KoordinatenGrenze (0 for NaN), so a wild result
// never overflows the integer.
inline constexpr double KoordinatenGrenze = 1.0e7; // [page units]
int Ganz(double wert);

// The length that stood for 0.8 of the screen's height in pixels (a screen of 1024 pixels):
// the header bars and result boxes of the comparison sheets are the same on every device.
inline constexpr int Bildschirmmass = 819; // [page units]

} // namespace bauphysik

namespace bauphysik {

// The text into the window's title buffer, cut to its size.
void TitelSetzen(std::vector<char>& puffer, const std::string& text);

} // namespace bauphysik

namespace bauphysik {

// The fill of the comparison sheets' header cells.
inline const TColor Kopffarbe{225, 225, 225};
inline constexpr unsigned Einzeilig = DT_SINGLELINE | DT_VCENTER;
// The extent of a text's first five characters (the labels' boxes).
TSize FuenfZeichen(const TDC& dc, const std::string& text);

} // namespace bauphysik
