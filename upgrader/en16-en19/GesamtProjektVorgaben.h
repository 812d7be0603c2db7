#pragma once
// The presets that the whole-project constructors of EN_16.00 to EN_19.00 share, each at
// the offsets of its own layout, written into the image before the record reads it.

#include "core/Bildraum.h"
#include "core/ImageLayout.h"
#include "model/TBeschreibung.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/GesamtProjektLesen.h"

#include <cstdint>
#include <vector>

namespace upgrade {

struct TGesamtProjektVorgabeorte {
    uint32_t kennungen;   // six int16: 0, -1, -1, 0, -1, -1
    uint32_t kennungsTexte; // six texts char[50]: "--"
    uint32_t faktoren;    // twelve doubles: 0.81, 0, 0, 0.81, 0, 0, 100, 0, 0, 100, 0, 0
    uint32_t nummerText;  // text char[12]: "999999"
    uint32_t gebaeudeart; // int16 1, then the building-type text char[128], two doubles 130.0 and
                          // 35.0 at +130 and +138, three int16 -1 at +146
    uint32_t gruppe34;    // the 34-byte group (int16 and four doubles 0, 0, 1.0, 0)
    uint32_t kurztexte;   // the 42-byte run of 8 flags, three texts char[10] "", "1", "1", two int16 2, 2
    uint32_t schalter6;   // six flags 1
    uint32_t schalter13;  // a flag and six int16 1
    bool ab17;            // the fields new in EN_17.00 exist (at the offsets of EN_17.00 to EN_19.00)
};

void GesamtProjektVoreinstellen(uint8_t* bild, const TGesamtProjektVorgabeorte& orte);

// A whole-project constructor: the presets, a default description and energy-carrier
// settings, and the default file names in the folder.
template <class G> void GesamtProjektVoreinstellen(G& g, const char* ordner, const TGesamtProjektVorgabeorte& orte)
{
    image::TBildraum bild(image::LayoutVon<G>::Groesse, true);
    GesamtProjektVoreinstellen(bild.data(), orte);
    G::ImageLayout().Lesen(g, bild.data());
    g.Beschreibung = TBeschreibung();
    g.Energietraeger1 = TEnergietraeger();
    g.Energietraeger2 = TEnergietraeger();
    DateinamenVoreinstellen(g, ordner);
}

} // namespace upgrade
