#pragma once
// Colours and pens of the temperature and vapour-pressure curves in the component drawings,
// with the three drawing fonts and the label colour (INI section "BauteilGrafik").

#include "gdi/GdiObjects.h"
#include "einstellungen/TIniEinstellungenGroessen.h"

class TBtGrafikGroessen : public TIniEinstellungenGroessen {
public:
    TBtGrafikGroessen();
    TBtGrafikGroessen(const TBtGrafikGroessen& o);
    TBtGrafikGroessen& operator=(const TBtGrafikGroessen&) = delete;

    void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;
    void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) override;

    void SetTemperaturWColor(const TColor& farbe);
    void SetTemperaturSHOColor(const TColor& farbe);
    void SetTemperaturSDOColor(const TColor& farbe);
    void SetDampfColor(const TColor& farbe);
    void SetSaettigungColor(const TColor& farbe);
    void SetFont(const LOGFONT& font);
    void SetBeschriftungFontColor(const TColor& farbe);
    // width [logical units], style PS_...
    void SetTemperaturWPen(unsigned breite, unsigned stil);
    void SetTemperaturSHOPen(unsigned breite, unsigned stil);
    void SetTemperaturSDOPen(unsigned breite, unsigned stil);
    void SetDampfPen(unsigned breite, unsigned stil);
    void SetSaettigungPen(unsigned breite, unsigned stil);

    // The label font (replaced by SetFont), the small font and the small upward font.
    LOGFONT BeschriftungLogFont;
    LOGFONT KleinLogFont;
    LOGFONT KleinVertikalLogFont;
    TFont BeschriftungFont;
    TFont KleinFont;
    TFont KleinVertikalFont;

    // Stored colours: winter curve, summer with light and with dark surface, vapour
    // pressure, saturation pressure; the label colour.
    TColor TemperaturWFarbe;
    TColor TemperaturSHOFarbe;
    TColor TemperaturSDOFarbe;
    TColor DampfFarbe;
    TColor SaettigungFarbe;
    TColor BeschriftungFontFarbe;

    LOGPEN TemperaturWLogPen;
    LOGPEN TemperaturSHOLogPen;
    LOGPEN TemperaturSDOLogPen;
    LOGPEN DampfLogPen;
    LOGPEN SaettigungLogPen;
    TPen TemperaturWPen;
    TPen TemperaturSHOPen;
    TPen TemperaturSDOPen;
    TPen DampfPen;
    TPen SaettigungPen;
};
