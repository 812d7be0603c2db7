#pragma once
// TChooseFontDialog: the font dialog over a LOGFONT and a text colour. The face, style and
// size come from Qt's font chooser; with CF_EFFECTS the dialog also offers underline,
// strike-out and the colour. Goes through the modal handler in tests.

#include "owl/TWindow.h"

#include "gdi/GdiRecords.h"

// CF flags the system sets.
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
constexpr int SCREEN_FONTTYPE = 0x2000;

struct TChooseFontData {
    DWORD Flags = 0;
    LOGFONT LogFont{}; // in with CF_INITTOLOGFONTSTRUCT; out: the chosen font
    COLORREF Color = 0; // in and out with CF_EFFECTS
    int FontType = 0;
    int SizeMin = 0, SizeMax = 0; // [points]; 0: no limit
};

class TChooseFontDialog {
public:
    using TData = TChooseFontData;
    TChooseFontDialog(TWindow* parent, TChooseFontData& data);
    // IDOK with the data's font and colour set, or IDCANCEL with them unchanged.
    int Execute();

private:
    TWindow* Parent;
    TChooseFontData& Data;
};
