/*
 * Reads one 7.00 material from a stream, or searches a library file for the material of a key. It
 * works like the 6.00 record: the layout table covers the fixed image, and the comment lines are
 * emptied, copied and read beside it. The differences are the longer tail of the image and a
 * fourth library source.
 */
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/versions-600-en500/records/BaustoffSuche.h"

const image::LayoutVon<TBaustoffVersion7>& TBaustoffVersion7::ImageLayout()
{
    using R = TBaustoffVersion7;
    // Up to 344 the offsets equal those of 6.00. Wert344 now has five int16 and ends at 344 + 10 =
    // 354, and the two int32 after it bring the image to 362 bytes.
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
        image::F<&R::Wert354>(354),
        image::F<&R::Wert358>(358),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TBaustoffVersion7::TBaustoffVersion7() : Beschreibung(true) { ImageLayout().Vorgaben(*this); }

TBaustoffVersion7::TBaustoffVersion7(const TBaustoffVersion7& o) : TBaustoffVersion7() { *this = o; }

TBaustoffVersion7& TBaustoffVersion7::operator=(const TBaustoffVersion7& o)
{
    if (this == &o) return *this;
    // Copies the fields of the image; the comment lines sit behind the gap at 330 and follow
    // separately.
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    return *this;
}

image::Lesestatus TBaustoffVersion7::Oeffnen(FILE* file)
{
    Beschreibung.Flush(Delete);
    int16_t nZeilen = 0;
    // Ende can come from this count alone. Once it has been read, a short image or missing lines
    // mean a damaged material.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nZeilen); erste != image::Lesestatus::Gelesen)
        return erste;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::TextzeilenLesen(file, nZeilen, Beschreibung)) return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

TSuchergebnis TBaustoffVersion7::Oeffnen(const TBaustoffSchluessel& key, const char* path)
{
    // Source 3 has file type 18, so the type cannot be computed from the source; with -1 the
    // search returns NichtGefunden without opening a file.
    int kind = -1; // a source outside the four libraries names no file
    switch (key.Datenbank) {
    case 0: kind = 1; break;
    case 1: kind = 2; break;
    case 2: kind = 3; break;
    case 3: kind = 18; break;
    default: break;
    }
    // Each record passed over is read into this object, which therefore keeps its old content only
    // if no record is read.
    return upgrade::BaustoffSuchen(*this, key, path, kind);
}

[[maybe_unused]] static const bool layoutsEingetragenBaustoff7 = image::Registrieren<TBaustoffVersion7>();
