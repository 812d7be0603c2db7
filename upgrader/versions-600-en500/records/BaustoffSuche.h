#pragma once
// upgrade::SatzSuchen, upgrade::BaustoffSuchen: the look-up of one record by its key in an
// old library file (the 512-byte header, a 4-byte counter, then the records to the end),
// the same for the materials and window types of 6.00 and 7.00.

#include "core/DateiHandle.h"
#include "core/ImageLayout.h"
#include "records/TBaustoffSchluessel.h"
#include "records/TDateiKopf.h"
#include "records/TSchluessel.h"
#include "upgrader/common/Upgrade.h"
#include "win/FileHelpers.h"

#include <cstdint>

namespace upgrade {

// S provides Schluessel and `image::Lesestatus Oeffnen(FILE*)`. `kind` is the header's
// file type (-1: the key's source names no library, no file is opened). With set 0 the
// header need only be one of that type of this maker and program; otherwise its version
// must also be one of the set.
template <class S, class K>
[[nodiscard]] TSuchergebnis SatzSuchen(S& satz, const K& key, const char* path, int kind, int set)
{
    if (kind < 0 || !path) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    uint8_t zaehler[4];
    const TDateiKopf::Pruefung p = kopf.Lesen(f, kind, set);
    if (p == TDateiKopf::Fremd || (set != 0 && p != TDateiKopf::Angenommen) || !LeseBlock(f, zaehler, sizeof zaehler))
        return TSuchergebnis::DateiUnlesbar;
    while (satz.Oeffnen(f) == image::Lesestatus::Gelesen)
        if (satz.Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

// Materials: the old readers went on with a header of any version, so it is not looked at.
template <class M>
[[nodiscard]] TSuchergebnis BaustoffSuchen(M& material, const TBaustoffSchluessel& key, const char* path, int kind)
{
    return SatzSuchen(material, key, path, kind, 0);
}

} // namespace upgrade
