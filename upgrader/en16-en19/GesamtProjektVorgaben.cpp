/*
 * Writes the presets of a whole project into a raw image, so that the record's own layout can turn
 * them into fields afterwards. Positions come from `orte`, because the same values lie at
 * different offsets in each version; the block behind `ab17` alone uses fixed offsets. Bytes
 * without a preset keep what the caller's buffer held.
 */
#include "GesamtProjektVorgaben.h"

#include "core/ByteImage.h"
#include "upgrader/common/Bildvorgaben.h"

namespace upgrade {

void GesamtProjektVoreinstellen(uint8_t* bild, const TGesamtProjektVorgabeorte& orte)
{
    const int16_t kennungen[6] = {0, -1, -1, 0, -1, -1};
    for (int i = 0; i < 6; ++i) {
        image::PutI16(bild, orte.kennungen + 2 * i, kennungen[i]);
        image::PutText(bild, orte.kennungsTexte + 50 * i, 50, "--");
    }
    DoublesSchreiben(bild, orte.faktoren, {0.81, 0, 0, 0.81, 0, 0, 100.0, 0, 0, 100.0, 0, 0});
    image::PutText(bild, orte.nummerText, 12, "999999");
    image::PutI16(bild, orte.gebaeudeart, 1);
    // `\xe4` and `\xb2` are single bytes; each escape ends at the next character because `u` and
    // `N` are no hex digits.
    image::PutText(bild, orte.gebaeudeart + 2, 128, "Verwaltungsgeb\xe4ude bis 3.500 m\xb2NGF");
    DoublesSchreiben(bild, orte.gebaeudeart + 130, {130.0, 35.0});
    for (int i = 0; i < 3; ++i) image::PutI16(bild, orte.gebaeudeart + 146 + 2 * i, -1);
    // Skips the int16 (2 bytes) and two doubles (16 bytes), so 1.0 lands in the third double.
    image::PutF64(bild, orte.gruppe34 + 2 + 16, 1.0);
    image::PutText(bild, orte.kurztexte + 18, 10, "1");
    image::PutText(bild, orte.kurztexte + 28, 10, "1");
    image::PutI16(bild, orte.kurztexte + 38, 2);
    image::PutI16(bild, orte.kurztexte + 40, 2);
    for (int i = 0; i < 6; ++i) image::PutU8(bild, orte.schalter6 + i, 1);
    image::PutU8(bild, orte.schalter13, 1);
    for (int i = 0; i < 6; ++i) image::PutI16(bild, orte.schalter13 + 1 + 2 * i, 1);
    // The offsets below are absolute, so in a layout without these fields they would overwrite
    // others.
    if (!orte.ab17) return;
    image::PutU8(bild, 6584, 1);
    for (int i = 0; i < 3; ++i) image::PutI16(bild, 11207 + 2 * i, 1);
    for (uint32_t o : {12111u, 12113u, 12120u, 12122u}) image::PutU8(bild, o, 1);
    for (uint32_t o : {45707u, 45806u, 45894u}) DoublesSchreiben(bild, o, {0.05, 0.05, 0.05, 0.05, 0.05});
}

} // namespace upgrade
