/*
 * Loads a picture once, works out its drawn size from the INI mode and the rectangle, and paints
 * it. PositionSetzen has to come before Zeichnen, as it supplies both the corner and the available
 * width. Printing scales the whole picture into the box, while the screen path copies pixels
 * unscaled from a bitmap prepared in the constructor.
 */
#include "blaetter/TFirmenLogo.h"

#include "core/Zahltext.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "gdi/TDib.h"
#include "win/Profile.h"

#include <algorithm>
#include <climits>

namespace {

// A value of section "Logo" as a whole number, as atol reads it (no number: 0).
int LogoWert(const char* schluessel, const char* vorgabe, const std::string& ini)
{
    // Room for eight characters and the terminator; GetPrivateProfileString cuts longer values.
    char text[9];
    GetPrivateProfileString("Logo", schluessel, vorgabe, text, sizeof text, ini.c_str());
    const long long wert = zahltext::FuehrendeGanzzahl(text);
    return static_cast<int>(std::clamp<long long>(wert, INT_MIN, INT_MAX));
}

} // namespace

TFirmenLogo::TFirmenLogo(const char* datei, const std::string& iniDatei)
    : Bild(std::make_unique<TDib>(datei ? datei : ""))
{
    Breite = Bild->Width();
    BildHoehe = Bild->Height();
    Modus_ = LogoWert("Mode", "0", iniDatei);
    // A missing entry counts as 1; a value other than 1 turns the device bitmap off.
    Ddb = LogoWert("DDB", "1", iniDatei) == 1;
    if (Ddb && Bild->IsOK()) {
        // A true-colour picture has no colour table: the default palette stands in.
        Palette = std::make_unique<TPalette>(*Bild);
        if (!Palette->IsOK()) Palette = std::make_unique<TPalette>(TPalette::Default());
        Geraetebild = std::make_unique<TBitmap>(*Bild, Palette.get());
    }
}

TFirmenLogo::~TFirmenLogo() = default;

bool TFirmenLogo::IsOK() const { return Bild->IsOK(); }

const std::string& TFirmenLogo::Fehlertext() const { return Bild->ErrorText(); }

int TFirmenLogo::GezeichneteBreite() const
{
    if (Modus_ == 1 || Modus_ == 3) return std::min(Breite, Hoechstmass);
    // The available width is 0 until PositionSetzen has run, and so is this result.
    return std::min(VerfuegbareBreite, Breite);
}

int TFirmenLogo::GezeichneteHoehe() const
{
    if (Modus_ == 2 || Modus_ == 3) return std::min(BildHoehe, Hoechstmass);
    return BildHoehe;
}

// Needs no rectangle, so it can be asked before placing: a picture 100 high takes 110, or 74 in
// modes 2 and 3.
int TFirmenLogo::Hoehe() const { return 2 * RandSenkrecht + GezeichneteHoehe(); }

void TFirmenLogo::PositionSetzen(TRect rect, int ausrichtung)
{
    Ausrichtung = ausrichtung;
    // Must be set before GezeichneteBreite is called. For a rectangle from 100 to 600 and a
    // picture 200 wide in mode 0, X becomes 130, 250 or 370 for left, centred and right.
    VerfuegbareBreite = rect.right - rect.left;
    const int w = GezeichneteBreite();
    switch (ausrichtung) {
    case 0: X = rect.left + RandWaagerecht; break;
    case 1: X = rect.left + (rect.right - rect.left) / 2 - w / 2; break;
    case 2: X = rect.right - w - RandWaagerecht; break;
    default: return;
    }
    Y = rect.top + RandSenkrecht;
}

void TFirmenLogo::Zeichnen(TDC& dc, bool drucken)
{
    if (!IsOK()) return;
    const int w = GezeichneteBreite(), h = GezeichneteHoehe();
    if (!Ddb || drucken || !Geraetebild) {
        dc.StretchDIBits(X + 1, Y + 1, w, h, 0, 0, Breite, BildHoehe, *Bild, Bild->Usage(), SRCCOPY);
        return;
    }
    TMemoryDC speicher(dc);
    speicher.SelectObject(*Geraetebild);
    // Copies the top left w by h pixels; a larger picture is cut off here, not shrunk.
    dc.BitBlt(X + 1, Y + 1, w, h, speicher, 0, 0, SRCCOPY);
    // Takes the bitmap out of the memory context, since GDI lets a bitmap be selected into only
    // one context at a time.
    speicher.RestoreBitmap();
}
