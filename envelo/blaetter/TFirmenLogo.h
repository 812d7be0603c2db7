#pragma once
// TFirmenLogo: a picture from a file drawn into the pages of the data sheets: the user's
// company logo in every page header, and the project picture of the project sheet. It
// reads the picture once (BMP, PNG or JPEG through the window layer's bounded picture
// reader), tells the height it needs, places itself left, centred or right in a rectangle
// and draws itself: scaled into its box when printing, copied pixel for pixel from a device
// bitmap on the screen. Section "Logo" of the program's "bauphys.ini" sets the size rule
// ("Mode") and whether the device bitmap is made ("DDB").
//
// Sizes of the picture are its pixels taken as logical units of the page.

#include "gdi/Geometry.h"

#include <memory>
#include <string>

class TBitmap;
class TDC;
class TDib;
class TPalette;

class TFirmenLogo {
public:
    // datei: the picture's path (Windows-1252); iniDatei: the program's "bauphys.ini".
    // A picture that cannot be read leaves the logo not OK: it draws nothing.
    TFirmenLogo(const char* datei, const std::string& iniDatei);
    ~TFirmenLogo();
    TFirmenLogo(const TFirmenLogo&) = delete;
    TFirmenLogo& operator=(const TFirmenLogo&) = delete;

    bool IsOK() const;
    // Why the picture was not read (Windows-1252); "" when it was.
    const std::string& Fehlertext() const;

    // Height the logo takes in a page header: the two vertical margins and the drawn
    // height (modes 2 and 3 at most 64) [logical units].
    int Hoehe() const;
    // Keeps the alignment (0 left, 1 centred, 2 right; any other leaves the position) and
    // the rectangle's width as the width available, and places the logo in the rectangle.
    void PositionSetzen(TRect rect, int ausrichtung);
    // Draws at the place set by PositionSetzen, one unit inside it.
    void Zeichnen(TDC& dc, bool drucken);

    // The size rule: 0 as wide as the picture but at most the available width, 1 at most
    // 64 wide, 2 like 0 and at most 64 high, 3 at most 64 each way; any other as 0.
    int Modus() const { return Modus_; }
    bool DDB() const { return Ddb; }
    int GezeichneteBreite() const; // [logical units]
    int GezeichneteHoehe() const;  // [logical units]
    TPoint Position() const { return TPoint(X, Y); }

    static constexpr int Hoechstmass = 64;    // bound of modes 1 to 3 [logical units]
    static constexpr int RandWaagerecht = 30; // [logical units]
    static constexpr int RandSenkrecht = 5;   // [logical units]

private:
    std::unique_ptr<TDib> Bild;
    std::unique_ptr<TPalette> Palette;
    std::unique_ptr<TBitmap> Geraetebild; // only with DDB
    int Breite = 0;            // picture width [pixels]
    int BildHoehe = 0;         // picture height [pixels]
    int VerfuegbareBreite = 0; // width of the last rectangle placed in [logical units]
    int X = 0, Y = 0;          // top-left corner [logical units]
    int Ausrichtung = 0;
    int Modus_ = 0;
    bool Ddb = true;
};
