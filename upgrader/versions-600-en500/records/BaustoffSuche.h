#pragma once
// upgrade::BaustoffSuchen: the look-up of one material by its key in an old material
// library file (the 512-byte header, a 4-byte counter, then the records to the end), the
// same for the materials of 6.00 and 7.00.

#include "core/DateiHandle.h"
#include "core/ImageLayout.h"
#include "records/TDateiKopf.h"
#include "records/TBaustoffSchluessel.h"
#include "records/TSchluessel.h"
#include "upgrader/common/Upgrade.h"
#include "win/FileHelpers.h"

#include <cstdint>

namespace upgrade {

// M provides Schluessel and `image::Lesestatus Oeffnen(FILE*)`. `kind` is the header's
// file type (-1: the key's source names no library, no file is opened); the header must
// be one of that type of this maker and program, its version text is not looked at (the
// old readers went on with any version of their set and beyond).
template <class M>
[[nodiscard]] TSuchergebnis BaustoffSuchen(M& material, const TBaustoffSchluessel& key, const char* path, int kind)
{
    if (kind < 0 || !path) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    uint8_t zaehler[4];
    if (kopf.Lesen(f, kind, 0) == TDateiKopf::Fremd || !LeseBlock(f, zaehler, sizeof zaehler))
        return TSuchergebnis::DateiUnlesbar;
    while (material.Oeffnen(f) == image::Lesestatus::Gelesen)
        if (material.Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

} // namespace upgrade
