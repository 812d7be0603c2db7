/*
 * Packs a colour into a COLORREF value that converts implicitly both ways, so a TColor can stand
 * wherever the Windows type is expected. All of it is constexpr, and the named colours are
 * compile-time constants.
 */
#pragma once
// A Windows colour value (red in the low byte) with the named colours of the class library.

#include "gdi/GdiRecords.h"

class TColor {
public:
    constexpr TColor() = default;
    // The top byte is dropped, so that equality compares the three colour channels alone:
    // 0x020000FF and 0x000000FF both become the same red.
    constexpr TColor(COLORREF value) : Value(value & 0x00FFFFFFu) {}
    constexpr TColor(int r, int g, int b) : Value(RGB(r, g, b)) {}

    constexpr COLORREF GetValue() const { return Value; }
    constexpr operator COLORREF() const { return Value; }
    constexpr uint8_t Red() const { return GetRValue(Value); }
    constexpr uint8_t Green() const { return GetGValue(Value); }
    constexpr uint8_t Blue() const { return GetBValue(Value); }
    constexpr bool operator==(const TColor& o) const { return Value == o.Value; }

    static const TColor Black, LtGray, Gray, LtRed, LtGreen, LtYellow, LtBlue, LtMagenta, LtCyan, White;

private:
    COLORREF Value = 0;
};

// Defined out here because TColor is still incomplete inside its own class body.
inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};
inline constexpr TColor TColor::LtRed{255, 0, 0};
inline constexpr TColor TColor::LtGreen{0, 255, 0};
inline constexpr TColor TColor::LtYellow{255, 255, 0};
inline constexpr TColor TColor::LtBlue{0, 0, 255};
inline constexpr TColor TColor::LtMagenta{255, 0, 255};
inline constexpr TColor TColor::LtCyan{0, 255, 255};
inline constexpr TColor TColor::White{255, 255, 255};
