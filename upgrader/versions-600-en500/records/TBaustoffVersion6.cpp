/*
 * Reads one 6.00 material from a stream, or searches a library file for the material of a key. The
 * layout table drives defaults, copying and reading of the fixed image, while the comment lines
 * lie outside it and are handled separately in each of these steps. The search calls the stream
 * reader again and again on this same object until the key matches.
 */
#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/versions-600-en500/records/BaustoffSuche.h"

const image::LayoutVon<TBaustoffVersion6>& TBaustoffVersion6::ImageLayout()
{
    using R = TBaustoffVersion6;
    // Offsets are those of the packed file image, not of the C++ object: Name takes 35 bytes from
    // 12, so Rohdichte starts at the odd offset 47. Herstellerzeilen takes 5 * 45 = 225 bytes and
    // ends at 330.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Rohdichte>(47),
        image::F<&R::Lambda>(55),
        image::F<&R::MuMin>(63),
        image::F<&R::MuMax>(71),
        image::F<&R::Dicke>(79),
        image::F<&R::SpezWaermekapazitaet>(87),
        image::F<&R::Sd>(95),
        image::F<&R::SdVorgabe>(103),
        image::F<&R::Herstellerzeilen>(105, ""),
        image::Luecke<R>(330, 4), // comment lines
        image::F<&R::Wert334>(334),
        image::F<&R::Wert336>(336),
        image::F<&R::Wert344>(344),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TBaustoffVersion6::TBaustoffVersion6() : Beschreibung(true) { ImageLayout().Vorgaben(*this); }

TBaustoffVersion6::TBaustoffVersion6(const TBaustoffVersion6& o) : TBaustoffVersion6() { *this = o; }

TBaustoffVersion6& TBaustoffVersion6::operator=(const TBaustoffVersion6& o)
{
    if (this == &o) return *this;
    // The layout has just a gap at 330, so this leaves the comment lines to the two calls below.
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    return *this;
}

image::Lesestatus TBaustoffVersion6::Oeffnen(FILE* file)
{
    Beschreibung.Flush(Delete);
    int16_t nZeilen = 0;
    // This first count is the one place where a clean end of the library can show; its status is
    // passed on unchanged.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nZeilen); erste != image::Lesestatus::Gelesen)
        return erste;
    // Every failure from here on is Abgeschnitten, because the count already read proves that a
    // material had begun.
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::TextzeilenLesen(file, nZeilen, Beschreibung)) return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

TSuchergebnis TBaustoffVersion6::Oeffnen(const TBaustoffSchluessel& key, const char* path)
{
    // Sources 0 to 2 are the standard, maker and user libraries; a 6.00 library knows no other.
    const int kind = key.Datenbank >= 0 && key.Datenbank <= 2 ? key.Datenbank + 1 : -1;
    // The search reads into this object, so after NichtGefunden it can hold the last material of
    // the file instead of its former content.
    return upgrade::BaustoffSuchen(*this, key, path, kind);
}

void TBaustoffVersion6::VoreinstellungSpezifischeWaermekapazitaet()
{
    switch (Schluessel.Gruppe) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9: SpezWaermekapazitaet = 1000.0; break;
    case 5:
    case 7: SpezWaermekapazitaet = 1500.0; break;
    case 6: SpezWaermekapazitaet = 2100.0; break;
    default: SpezWaermekapazitaet = 0.0; break;
    }
}

[[maybe_unused]] static const bool layoutsEingetragenBaustoff6 = image::Registrieren<TBaustoffVersion6>();
