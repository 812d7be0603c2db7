/*
 * Keeps each curve's look as a colour, a LOGPEN record and the TPen built from that record. The
 * setters change the record first and then build the pen anew, so the two agree afterwards.
 * Reading runs from the INI text through the setters; writing takes colours from the colour
 * fields, but line width and style from the pens. The fonts and the label colour have no key in
 * this section, so a read leaves them as they are.
 */
#include "einstellungen/TBtGrafikGroessen.h"

#include "einstellungen/LogFontVorgabe.h"
#include "toolbelt/ProfileText.h"
#include "win/TIniSektion.h"

namespace {

constexpr unsigned kPuffer = 79; // the value buffer of this section [characters]

// Puts the width into both coordinates of lopnWidth; GDI itself takes a pen's width from x and
// ignores y.
LOGPEN Stift(int stil, int breite, const TColor& farbe) // breite [logical units]
{
    LOGPEN p;
    p.lopnStyle = static_cast<uint32_t>(stil);
    p.lopnWidth = {breite, breite};
    p.lopnColor = farbe;
    return p;
}

// A colour key; a text that is no colour reads as the default.
TColor FarbeLesen(const TIniSektion& s, const char* key, const char* def)
{
    char text[kPuffer];
    s.GetString(key, text, sizeof text, def);
    // The second parse goes unchecked and nothing else sets r, g and b, so a default passed in has
    // to be a valid colour text.
    int r, g, b;
    if (!ProfileParseColors(text, &r, &g, &b))
        ProfileParseColors(def, &r, &g, &b);
    return TColor(r, g, b);
}

// Gives back width and style of a line key. As with the colours, a text that does not parse is
// replaced by the default, which has to parse itself.
LOGPEN StiftLesen(const TIniSektion& s, const char* key, const char* def)
{
    char text[kPuffer];
    s.GetString(key, text, sizeof text, def);
    LOGPEN p{};
    if (!ProfileParseLine(text, p))
        ProfileParseLine(def, p);
    return p;
}

// A negative result means that no text was made; the key then stays as the file has it.
void FarbeSchreiben(const TIniSektion& s, const char* key, const TColor& farbe)
{
    char text[kPuffer];
    if (ProfileMakeColors(text, sizeof text, farbe) >= 0)
        s.WriteString(key, text);
}

// Takes the record back out of the pen object, not from the LogPen field, so what is saved is the
// pen as last built.
void StiftSchreiben(const TIniSektion& s, const char* key, const TPen& pen)
{
    LOGPEN p;
    pen.GetObject(p);
    char text[kPuffer];
    if (ProfileMakeLine(text, sizeof text, p) >= 0)
        s.WriteString(key, text);
}

// Leaves lopnColor alone, so the new pen keeps the curve's colour. The record has to change before
// the pen is built from it.
void StiftSetzen(LOGPEN& logPen, TPen& pen, unsigned breite, unsigned stil)
{
    logPen.lopnWidth = {static_cast<int32_t>(breite), static_cast<int32_t>(breite)};
    logPen.lopnStyle = stil;
    pen = TPen(logPen);
}

// The counterpart of StiftSetzen: width and style stay in the record and only the colour changes,
// so colour and line can be set in either order.
void FarbeSetzen(TColor& farbe, LOGPEN& logPen, TPen& pen, const TColor& neu)
{
    farbe = neu;
    logPen.lopnColor = neu;
    pen = TPen(logPen);
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// Each font and pen is built from its record, so the record has to stay declared before it. The
// angle 900 is in tenths of a degree: 90 degrees, text running upward.
TBtGrafikGroessen::TBtGrafikGroessen()
    : BeschriftungLogFont(LogFontVorgabe(-12, 400, 0, "Arial")),
      KleinLogFont(LogFontVorgabe(-10, 400, 0, "Arial")),
      KleinVertikalLogFont(LogFontVorgabe(-10, 400, 0, "Arial", 900)),
      BeschriftungFont(BeschriftungLogFont),
      KleinFont(KleinLogFont),
      KleinVertikalFont(KleinVertikalLogFont),
      TemperaturWLogPen(Stift(PS_SOLID, 2, TColor::LtBlue)),
      TemperaturSHOLogPen(Stift(PS_DASH, 2, TColor::LtGreen)),
      TemperaturSDOLogPen(Stift(PS_DOT, 2, TColor::LtRed)),
      DampfLogPen(Stift(PS_DASH, 2, TColor::LtBlue)),
      SaettigungLogPen(Stift(PS_SOLID, 2, TColor::LtRed)),
      TemperaturWPen(TemperaturWLogPen),
      TemperaturSHOPen(TemperaturSHOLogPen),
      TemperaturSDOPen(TemperaturSDOLogPen),
      DampfPen(DampfLogPen),
      SaettigungPen(SaettigungLogPen)
{
}

// Copies the records, then builds this object's own fonts and pens from them instead of copying
// the GDI objects of o. The base class part starts as default-constructed.
TBtGrafikGroessen::TBtGrafikGroessen(const TBtGrafikGroessen& o)
    : TIniEinstellungenGroessen(),
      BeschriftungLogFont(o.BeschriftungLogFont),
      KleinLogFont(o.KleinLogFont),
      KleinVertikalLogFont(o.KleinVertikalLogFont),
      BeschriftungFont(BeschriftungLogFont),
      KleinFont(KleinLogFont),
      KleinVertikalFont(KleinVertikalLogFont),
      TemperaturWFarbe(o.TemperaturWFarbe),
      TemperaturSHOFarbe(o.TemperaturSHOFarbe),
      TemperaturSDOFarbe(o.TemperaturSDOFarbe),
      DampfFarbe(o.DampfFarbe),
      SaettigungFarbe(o.SaettigungFarbe),
      TemperaturWLogPen(o.TemperaturWLogPen),
      TemperaturSHOLogPen(o.TemperaturSHOLogPen),
      TemperaturSDOLogPen(o.TemperaturSDOLogPen),
      DampfLogPen(o.DampfLogPen),
      SaettigungLogPen(o.SaettigungLogPen),
      TemperaturWPen(TemperaturWLogPen),
      TemperaturSHOPen(TemperaturSHOLogPen),
      TemperaturSDOPen(TemperaturSDOLogPen),
      DampfPen(DampfLogPen),
      SaettigungPen(SaettigungLogPen)
{
}

void TBtGrafikGroessen::SetTemperaturWColor(const TColor& f) { FarbeSetzen(TemperaturWFarbe, TemperaturWLogPen, TemperaturWPen, f); }
void TBtGrafikGroessen::SetTemperaturSHOColor(const TColor& f) { FarbeSetzen(TemperaturSHOFarbe, TemperaturSHOLogPen, TemperaturSHOPen, f); }
void TBtGrafikGroessen::SetTemperaturSDOColor(const TColor& f) { FarbeSetzen(TemperaturSDOFarbe, TemperaturSDOLogPen, TemperaturSDOPen, f); }
void TBtGrafikGroessen::SetDampfColor(const TColor& f) { FarbeSetzen(DampfFarbe, DampfLogPen, DampfPen, f); }
void TBtGrafikGroessen::SetSaettigungColor(const TColor& f) { FarbeSetzen(SaettigungFarbe, SaettigungLogPen, SaettigungPen, f); }

// Replaces the label font only; the two small fonts keep the records given at construction.
void TBtGrafikGroessen::SetFont(const LOGFONT& font)
{
    BeschriftungLogFont = font;
    BeschriftungFont = TFont(BeschriftungLogFont);
}

void TBtGrafikGroessen::SetBeschriftungFontColor(const TColor& farbe) { BeschriftungFontFarbe = farbe; }

void TBtGrafikGroessen::SetTemperaturWPen(unsigned b, unsigned s) { StiftSetzen(TemperaturWLogPen, TemperaturWPen, b, s); }
void TBtGrafikGroessen::SetTemperaturSHOPen(unsigned b, unsigned s) { StiftSetzen(TemperaturSHOLogPen, TemperaturSHOPen, b, s); }
void TBtGrafikGroessen::SetTemperaturSDOPen(unsigned b, unsigned s) { StiftSetzen(TemperaturSDOLogPen, TemperaturSDOPen, b, s); }
void TBtGrafikGroessen::SetDampfPen(unsigned b, unsigned s) { StiftSetzen(DampfLogPen, DampfPen, b, s); }
void TBtGrafikGroessen::SetSaettigungPen(unsigned b, unsigned s) { StiftSetzen(SaettigungLogPen, SaettigungPen, b, s); }

void TBtGrafikGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("BauteilGrafik", ReadIniPath(global, projekt, gp, ordner));
    // Goes through the setter, not straight to the field, because the record and the pen need the
    // new colour too.
    SetTemperaturWColor(FarbeLesen(s, "TemperaturWFarbe", "0,0,255"));
    SetTemperaturSHOColor(FarbeLesen(s, "TemperaturSHOFarbe", "0,255,0"));
    SetTemperaturSDOColor(FarbeLesen(s, "TemperaturSDOFarbe", "255,0,0"));
    SetDampfColor(FarbeLesen(s, "DampfdruckFarbe", "0,0,255"));
    SetSaettigungColor(FarbeLesen(s, "SattdampfFarbe", "255,0,0"));
    // p carries only width and style from here on: its colour is not used, and the pens keep the
    // colours set above. The default counts whatever the object held before, so without a
    // "DampfLinie" key the text "1,1" turns the constructor's width of 2 into 1.
    LOGPEN p = StiftLesen(s, "DampfLinie", "1,1");
    SetDampfPen(p.lopnWidth.x, p.lopnStyle);
    p = StiftLesen(s, "SattdampfLinie", "1,0");
    SetSaettigungPen(p.lopnWidth.x, p.lopnStyle);
    p = StiftLesen(s, "TemperaturWLinie", "1,0");
    SetTemperaturWPen(p.lopnWidth.x, p.lopnStyle);
    p = StiftLesen(s, "TemperaturSHOLinie", "1,0");
    SetTemperaturSHOPen(p.lopnWidth.x, p.lopnStyle);
    p = StiftLesen(s, "TemperaturSDOLinie", "1,0");
    SetTemperaturSDOPen(p.lopnWidth.x, p.lopnStyle);
}

void TBtGrafikGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("BauteilGrafik", WriteIniPath(global, projekt, gp, ordner));
    FarbeSchreiben(s, "TemperaturWFarbe", TemperaturWFarbe);
    FarbeSchreiben(s, "TemperaturSHOFarbe", TemperaturSHOFarbe);
    FarbeSchreiben(s, "TemperaturSDOFarbe", TemperaturSDOFarbe);
    FarbeSchreiben(s, "DampfdruckFarbe", DampfFarbe);
    FarbeSchreiben(s, "SattdampfFarbe", SaettigungFarbe);
    StiftSchreiben(s, "DampfLinie", DampfPen);
    StiftSchreiben(s, "SattdampfLinie", SaettigungPen);
    StiftSchreiben(s, "TemperaturWLinie", TemperaturWPen);
    StiftSchreiben(s, "TemperaturSHOLinie", TemperaturSHOPen);
    StiftSchreiben(s, "TemperaturSDOLinie", TemperaturSDOPen);
}
