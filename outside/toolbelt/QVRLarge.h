#pragma once
// The form of a figure too large for the sheets' fixed formats (at or above their exponent
// limit): whole and grouped with the separators of QVRSprintf.h ("100.000"). From 1e15 on a
// double no longer holds every whole digit and no column holds them either: there "%5.4G".
// NaN or infinite: "--" in the width of five, as the formatted printing writes it.

#include <string>

std::string QVR_formatLarge(double wert);
