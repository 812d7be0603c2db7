/*
 * Reads, copies and orders the window types and placed windows of EN_1.00 and looks up a window
 * type in a library file. A record on file is two counts, a packed image and then the entries of
 * two lists; the field tables describe the image alone, so reading and assignment treat the lists
 * apart. The library search calls the record reader of the same object over and over until the key
 * fits, which is why that reader first drops what the object held. A placed window refers to its
 * type by pointer, but only the number is stored, so the pointer has to be linked again after
 * reading.
 */
#include "upgrader/versions-600-en500/records/TFensterVersion8.h"

#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"
#include "records/TDateiKopf.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "win/FileHelpers.h"

#include <string>

// ---------------------------------------------------------------- window types

const image::LayoutVon<TRFensterVersion8>& TRFensterVersion8::ImageLayout()
{
    using R = TRFensterVersion8;
    // Offsets ignore alignment: the single byte at 102 puts U_f at 103 and U_g at 111. The
    // compiler may pad the class differently, so the image has to go through this table and cannot
    // be read straight onto the object. The last field, two doubles at 405, ends the image at 421.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Bezeichnung>(42, ""),
        image::F<&R::Nummer>(72, -1),
        image::Luecke<R>(74, 4), // placement list
        image::F<&R::g_senkr>(78, 0.6),
        image::F<&R::Fugenklasse>(86, 3),
        image::F<&R::Wert90>(90),
        image::F<&R::Wert92>(92),
        image::F<&R::Rahmenanteil>(94, 30.0),
        image::F<&R::Wert102>(102),
        image::F<&R::U_f>(103),
        image::F<&R::U_g>(111),
        image::F<&R::Wert119>(119),
        image::F<&R::Wert121>(121, 0.7),
        image::F<&R::Wert129>(129),
        image::F<&R::Pruefschalter>(131),
        image::F<&R::Wert134>(134),
        image::F<&R::Herstellerzeilen>(142, ""),
        image::F<&R::Wert367>(367),
        image::F<&R::Wert377>(377),
        image::Luecke<R>(389, 4), // comment lines
        image::F<&R::U_w>(393, 1.3),
        image::F<&R::Pruefergebnis>(401),
        image::F<&R::Hoechstwert>(405, -1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRFensterVersion8::TRFensterVersion8() : Beschreibung(true) { ImageLayout().Vorgaben(*this); }

TRFensterVersion8::TRFensterVersion8(const TRFensterVersion8& o) : TRFensterVersion8() { *this = o; }

TRFensterVersion8& TRFensterVersion8::operator=(const TRFensterVersion8& o)
{
    // Flushing the lists of the source itself would lose them before they are copied.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PFensterListe.Flush();
    for (const TTypNummer& t : o.PFensterListe) PFensterListe.Add(t);
    return *this;
}

bool TRFensterVersion8::operator==(const TRFensterVersion8& o) const { return upgrade::TypGleich(*this, o); }

bool TRFensterVersion8::operator<(const TRFensterVersion8& o) const { return upgrade::FenstertypVor(*this, o); }

image::Lesestatus TRFensterVersion8::Oeffnen(FILE* file)
{
    // The library search reads record after record into one object; without the flush, lines and
    // placements of the records passed over would pile up in the one found.
    Beschreibung.Flush(Delete);
    PFensterListe.Flush();
    int16_t nZeilen = 0, nPlatzierungen = 0;
    // The line count comes first, and the lists follow the image in the same order. Swapping the
    // two reads would take the wrong number of entries for both lists.
    if (!upgrade::LeseI16(file, nZeilen) || !upgrade::LeseI16(file, nPlatzierungen))
        return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::TextzeilenLesen(file, nZeilen, Beschreibung) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PFensterListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

TSuchergebnis TRFensterVersion8::Oeffnen(TFensterSchluessel key, const char* path)
{
    int kind = -1;
    switch (key.Datenbank) {
    case 0: kind = 4; break;
    case 1: kind = 5; break;
    case 2: kind = 6; break;
    case 3: kind = 19; break;
    default: return TSuchergebnis::NichtGefunden; // no library holds such a key: no file is opened
    }
    if (!path) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    // A file that cannot be opened counts as missing only if the system reports no attributes for
    // it; one that exists but refuses to open is DateiUnlesbar.
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    uint8_t zaehler[4];
    // set 8: "7.00", EN_1.00 and EN_2.00
    if (kopf.Lesen(f, kind, 8) != TDateiKopf::Angenommen || !upgrade::LeseBlock(f, zaehler, sizeof zaehler))
        return TSuchergebnis::DateiUnlesbar;
    // Each pass overwrites this object, so its content is the wanted type only after Gefunden;
    // after NichtGefunden it may hold what was read last. The end of the library and a cut-off
    // record both end the loop.
    while (Oeffnen(f) == image::Lesestatus::Gelesen)
        if (Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

// ---------------------------------------------------------------- placed windows

const image::LayoutVon<TPFensterVersion8>& TPFensterVersion8::ImageLayout()
{
    using R = TPFensterVersion8;
    // Both pointer slots and lists are gaps here, so neither Vorgaben nor Kopieren touches
    // RFenster, DimListe or PlatzierungListe; the methods below set them. The image runs to
    // Einstrahlung at 452 + 8 = 460.
    static constexpr image::Feld<R> felder[] = {
        image::Luecke<R>(0, 4), // window type
        image::F<&R::RFensterNummer>(4, -1),
        image::F<&R::Nummer>(6, -1),
        image::F<&R::Wert8>(8, -1),
        image::F<&R::Name>(12, ""),
        image::F<&R::Kurztext>(42, ""),
        image::F<&R::Wert53>(53),
        image::F<&R::Wert57>(57),
        image::F<&R::Wert59>(59, 1),
        image::Luecke<R>(61, 4), // dimension entries
        image::Luecke<R>(65, 4), // placements
        image::F<&R::Wert69>(69),
        image::F<&R::Flaeche>(77),
        image::F<&R::Orientierung>(85, 4),
        image::F<&R::Neigung>(87, 90.0),
        image::F<&R::Fassade>(95, -1),
        image::F<&R::Wert97>(97),
        image::F<&R::Wirt>(99, -1),
        image::F<&R::Wert103>(103, 1),
        image::F<&R::Wert104>(104),
        image::F<&R::Sonnenschutz1>(106, ""),
        image::F<&R::Wert187>(187, 1.0),
        image::F<&R::Sonnenschutz2>(195, ""),
        image::F<&R::Wert276>(276, 1.0),
        image::F<&R::Abminderung>(284, 1.0),
        image::F<&R::Wert308>(308),
        image::F<&R::AbminderungGesamt>(332, 0.9),
        image::F<&R::Wert340>(340, 1.0),
        image::F<&R::Wert348>(348, 0.9),
        image::F<&R::Wert356>(356),
        image::F<&R::Wert364>(364),
        image::F<&R::Wert388>(388, 1.0),
        image::F<&R::Wert404>(404),
        image::F<&R::Einstrahlung>(452),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TPFensterVersion8::TPFensterVersion8() : RFenster(nullptr), DimListe(true)
{
    // First the table defaults, then the exceptions: in the other order the empty defaults would
    // wipe the two shading texts.
    ImageLayout().Vorgaben(*this);
    const std::string schutz = upgrade::Text(upgrade::IDS_OHNE_SONNENSCHUTZ); // "Ohne Sonnenschutzvorrichtungen"
    image::SetField(Sonnenschutz1, 80, schutz);
    image::SetField(Sonnenschutz2, 80, schutz);
    // Agrees with the default of AbminderungGesamt: 0.9 * 1.0 * 1.0 = 0.9.
    Abminderung[0] = 0.9;
}

TPFensterVersion8::TPFensterVersion8(const TPFensterVersion8& o) : TPFensterVersion8() { *this = o; }

TPFensterVersion8& TPFensterVersion8::operator=(const TPFensterVersion8& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    // Only the pointer is taken over, so the window type must outlive the copy as well.
    // RFensterNummer came with the image, so the copy can still be linked anew by number.
    RFenster = o.RFenster;
    DimListe.Flush(Delete);
    // Every entry is duplicated because each list deletes its own entries; shared pointers would
    // be freed twice.
    for (const TDimVolumen* d : o.DimListe) {
        auto* neu = new TDimVolumen();
        *neu = *d;
        DimListe.AddNachGleichen(neu);
    }
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
const TFensterSchluessel& SchluesselVon8(const TRFensterVersion8* t)
{
    // One static object, so the returned reference stays valid and two windows without type are
    // compared through the same key.
    static const TFensterSchluessel leer;
    return t ? t->Schluessel : leer;
}
} // namespace

bool TPFensterVersion8::operator==(const TPFensterVersion8& o) const
{
    // Only the left number decides the way of comparing. With -1 on the left and 5 on the right
    // the keys count; with the sides swapped, 5 is compared with -1 and the result is false.
    if (Nummer == -1) return SchluesselVon8(RFenster) == SchluesselVon8(o.RFenster);
    return Nummer == o.Nummer;
}

bool TPFensterVersion8::operator<(const TPFensterVersion8& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    // Exactly one side has a number, and that side comes first: 5 against -1 gives true, -1
    // against 5 gives false. Keys and numbers are thus never mixed within one comparison, which
    // sorting relies on.
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return SchluesselVon8(RFenster) < SchluesselVon8(o.RFenster);
    return Nummer < o.Nummer;
}

image::Lesestatus TPFensterVersion8::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    // The old pointer belongs to the previous content and must not survive, even if reading fails
    // further down.
    RFenster = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    // Only the first count can report Ende, a file that stops cleanly between records. From here
    // on a record has begun, so every later failure is Abgeschnitten.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nDim); erste != image::Lesestatus::Gelesen)
        return erste;
    if (!upgrade::LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // If this fails, the image fields are already filled and the lists may be partly so; a caller
    // should use the object only after Gelesen.
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

bool RFensterListCondFunc1Version8(const TRFensterVersion8& fenster, void* key)
{
    // The null test comes first because the key is dereferenced right after it; without a key no
    // entry matches.
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

bool PFensterListCondFunc1Version8(const TPFensterVersion8& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

// Runs during static initialisation; the placed window is registered only if the window type was.
[[maybe_unused]] static const bool layoutsEingetragenFenster8 =
    image::Registrieren<TRFensterVersion8>() && image::Registrieren<TPFensterVersion8>();
