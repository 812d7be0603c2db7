#pragma once
// Tab::Style, TPropertyEntry: the style of a property sheet and of its tab control, and one
// tab (title, page, width, enabled).

#include <cstdint>
#include <string>

class TPropertyPage;

class Tab
{
public:
    using Style = uint32_t;

    static constexpr Style SingleHeight = 0;   // one line of title text per tab
    static constexpr Style VariableWidth = 0;  // each tab as wide as its title, at least the fixed width
    static constexpr Style DoubleHeight = 0x1; // rows twice the text height; titles with blanks wrap to two lines
    static constexpr Style FixedWidth = 0x2;   // every tab the fixed width
    static constexpr Style ColorActive = 0x4;  // the selected tab in the active colour
    static constexpr Style Collapsing = 0x8;   // disabled tabs hidden, the others close up
    static constexpr Style Justified = 0x10;   // each row stretched to the row's width (not while tabs scroll)
    static constexpr Style Stacked = 0x20; // further rows instead of scrolling; implies Justified, cancels Collapsing
    static constexpr Style AllowDupPages = 0x40;     // one page may stand under several tabs
    static constexpr Style CreateOnDemand = 0x80;    // a page's window exists only while its tab is selected
    static constexpr Style WideMargins = 0x100;      // the wide margin on both sides of each title
    static constexpr Style AutoTabResize = 0x200;    // the tab control follows the sheet's size
    static constexpr Style ButtonsOnRight = 0x400;   // the sheet's buttons right of the tabs
    static constexpr Style UseSmallFont = 0x800;     // the small variable-pitch font in the sheet and its pages
    static constexpr Style SaveOnClosePage = 0x1000; // a page saves its data whenever it is left
    static constexpr Style NoMDIClose = 0x2000;      // OK and Cancel do nothing
    static constexpr Style WizardFrame =
        0x4000; // no visible tabs, an etched line; cancels Stacked, Justified, DoubleHeight
    static constexpr Style UseTabBitmaps = 0x8000;            // a picture from a strip left of each title
    static constexpr Style CenterDialog = 0x10000;            // the sheet centred on the screen at set-up
    static constexpr Style CreateOnDemandAndKeepIt = 0x20000; // a page's window made on first selection, then kept
    static constexpr Style FocusOnFirstControl = 0x40000;     // a selected page takes the focus on its first control
};

// One tab. Title may hold an & before its mnemonic character ("&&" is an ampersand).
struct TPropertyEntry
{
    TPropertyEntry() = default;
    TPropertyEntry(const char* title, TPropertyPage* page, int enabled)
        : Title(title ? title : ""), Page(page), Enabled(enabled ? 1 : 0)
    {
    }

    std::string Title;             // Windows-1252
    TPropertyPage* Page = nullptr; // owned by the tab control
    int Width = 0;                 // computed by the tab control [pixels]
    int Enabled = 0;               // 0 or 1
};
