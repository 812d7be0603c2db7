/*
 * Holds the data of one window for the summer proof and fills it either with defaults or from a
 * placed window and its linked window type. Values are taken over once, so later edits of the
 * placed window do not reach this object.
 */
#include "model/TSWFenster.h"

#include "core/LayoutRegister.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

#include <cstring>

const image::LayoutVon<TSWFenster>& TSWFenster::ImageLayout()
{
    using R = TSWFenster;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Art>(2),
        image::F<&R::Name>(4, ""),
        image::F<&R::RaumNummer>(34, -1),
        image::F<&R::g>(36, 0.6),
        image::F<&R::Orientierung>(44),
        image::F<&R::Neigung>(46, 90.0),
        image::F<&R::Dachfenster>(54),
        image::F<&R::F_F>(55, 0.8),
        image::F<&R::A_w>(63),
        image::F<&R::Sonnenschutz>(71, ""),
        image::F<&R::F_C>(152, 1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TSWFenster>();

TSWFenster::TSWFenster()
{
    // Vorgaben empties both texts, so the two texts from the string table have to be set after it.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, DatacoreText(IDS_UNBENANNT));         // "unbenannt"
    image::SetField(Sonnenschutz, DatacoreText(IDS_OHNE_SONNENSCHUTZ)); // "Ohne Sonnenschutzvorrichtungen"
}

// Delegating first leaves g at 0.6 and F_F at 0.8 when no window type is linked; Nummer and
// RaumNummer stay at -1.
TSWFenster::TSWFenster(const TPFenster& p) : TSWFenster()
{
    // strnlen stops at the field size, so a text filling its whole field is not read past its end.
    image::SetField(Name, std::string_view(p.Name, strnlen(p.Name, sizeof p.Name)));
    Orientierung = p.Orientierung;
    Neigung = p.Neigung;
    Dachfenster = Neigung <= DachfensterNeigung ? 1 : 0;
    A_w = p.NettoFlaeche; // one window, not times its count
    image::SetField(Sonnenschutz, std::string_view(p.Sonnenschutz2, strnlen(p.Sonnenschutz2, sizeof p.Sonnenschutz2)));
    F_C = p.F_C;
    if (p.RFenster) {
        g = p.RFenster->Verglasung.g;
        // Rahmenanteil is a percentage: 30 gives 0.7.
        F_F = 1 - p.RFenster->Rahmenanteil * 0.01; // the panel share is not deducted here
    }
}

image::Lesestatus TSWFenster::Oeffnen(FILE* file) { return ImageLayout().LesenDatei(*this, file); }

int TSWFenster::Speichern(FILE* file) const { return ImageLayout().SchreibenDatei(*this, file) ? 1 : 0; }

int TSWFenster::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TSWFenster>::Groesse); }

bool SWFensterListCondFunc1(const TSWFenster& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}
