/*
 * Reads, copies and compares the sections and component types of EN_1.00 to EN_4.00. A type's
 * reader goes through the shared template BauteiltypLesen, which is given the section class of
 * this version; a section in turn reads its own layers. The layout tables cover the fixed images,
 * and the lists, which the images hold merely as gaps, are copied and read beside them. The
 * constructors take default names from the program's string table, so that table must be loaded
 * before a record is created.
 */
#include "upgrader/versions-600-en500/records/TBauteilVersion11.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include <cstring>

// ---------------------------------------------------------------- sections

const image::LayoutVon<TEinfachBauteilVersion11>& TEinfachBauteilVersion11::ImageLayout()
{
    using R = TEinfachBauteilVersion11;
    // The shared section fields come first and fill the image up to 1308. One byte there and a
    // double at 1309 complete it: 1309 + 8 = 1317.
    static constexpr auto felder = image::Verketten(upgrade::EinfachBauteilteilEN1bis6Felder<R>(), std::array{
        image::F<&R::Wert1308>(1308),
        image::F<&R::Wert1309>(1309, -1.0),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TEinfachBauteilVersion11::TEinfachBauteilVersion11()
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_BEREICH_1)); // "Bereich 1"
    Diffusion.Neu();
}

TEinfachBauteilVersion11::TEinfachBauteilVersion11(const TEinfachBauteilVersion11& o) : TEinfachBauteilVersion11()
{
    *this = o;
}

TEinfachBauteilVersion11& TEinfachBauteilVersion11::operator=(const TEinfachBauteilVersion11& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    // The image copy does not reach lists kept outside the image, so this member and the layers
    // are assigned in full.
    Aussenoberflaeche = o.Aussenoberflaeche; // the material part with its comment lines
    Schichten = o.Schichten;
    return *this;
}

image::Lesestatus TEinfachBauteilVersion11::Oeffnen(FILE* file)
{
    Schichten.Flush();
    int16_t anzahl = 0;
    // A section stands inside a component type, whose count has promised it. A missing layer count
    // is therefore damage and never a regular end.
    if (!upgrade::LeseI16(file, anzahl)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Each layer needs at least its 2-byte line count and its image. Checking the count against
    // the rest of the file comes before the loop, so a damaged count is rejected before any layer
    // is read.
    if (!upgrade::AnzahlPasst(file, anzahl, 2 + static_cast<long>(image::LayoutVon<TSchicht>::Groesse)))
        return image::Lesestatus::Abgeschnitten;
    TSchicht schicht;
    for (int i = 0; i < anzahl; ++i) {
        // A cut-off layer damages the section: what follows it is not the next record.
        if (schicht.Oeffnen(file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
        Schichten.AddNachGleichen(schicht);
    }
    return image::Lesestatus::Gelesen;
}

// ---------------------------------------------------------------- component types

const image::LayoutVon<TRBauteilVersion11>& TRBauteilVersion11::ImageLayout()
{
    using R = TRBauteilVersion11;
    // The table lists every byte range up to 526, with 4-byte gaps where the file has pointers.
    // Array sizes must fit the next offset: Wert381 has 27 bytes and ends at 408, where RUnten
    // begins.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),      image::F<&R::Name>(12, ""),       image::F<&R::Nummer>(42, -1),
        image::Luecke<R>(44, 4), // placement list
        image::F<&R::Wert48>(48),         image::F<&R::Code58>(58, 1),      image::F<&R::Wert60>(60),
        image::F<&R::Wert64>(64, 1),      image::F<&R::Wert65>(65),         image::F<&R::Bauteilart>(67),
        image::F<&R::Wert69>(69),         image::F<&R::Wert71>(71),         image::F<&R::Wert73>(73),
        image::F<&R::Rsi>(81, 0.13),      image::F<&R::Rse>(89, 0.04),      image::S<&R::Klima>(97),
        image::S<&R::Temperaturen>(309),  image::F<&R::Wert365>(365, -1.0), image::Luecke<R>(373, 4), // comment lines
        image::Luecke<R>(377, 4),                                                                     // sections
        image::F<&R::Wert381>(381),       image::F<&R::RUnten>(408),        image::F<&R::ROben>(416),
        image::F<&R::RAbweichung>(424),   image::F<&R::UWert>(432),         image::F<&R::Wert440>(440, -1.0),
        image::F<&R::Wert456>(456),       image::F<&R::Wert458>(458),       image::F<&R::Reserve459>(459),
        image::F<&R::Wert464>(464, -1.0), image::F<&R::Wert472>(472),       image::F<&R::Wert496>(496, 1),
        image::F<&R::Wert498>(498),       image::F<&R::Wert500>(500),       image::F<&R::Wert502>(502, 2),
        image::F<&R::Wert504>(504),       image::F<&R::Wert512>(512),       image::F<&R::Wert516>(516),
        image::F<&R::Wert518>(518),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRBauteilVersion11::TRBauteilVersion11() : Kommentare(true), Bereiche(true)
{
    // Has to come first: the table's default for Name is empty and would wipe out the text set
    // below.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    // The table takes one default per field, so single array elements that differ are set here.
    Wert48[2] = Wert48[3] = 1; // the int16 at 52 and 54
    Wert60[1] = 1;             // at 62
    Wert73[1] = 2;             // at 75
}

TRBauteilVersion11::TRBauteilVersion11(const TRBauteilVersion11& o) : TRBauteilVersion11() { *this = o; }

TRBauteilVersion11& TRBauteilVersion11::operator=(const TRBauteilVersion11& o)
{
    if (this == &o) return *this;
    // Kopieren transfers every field of the table, Reserve459 included. The target's own five
    // bytes are saved and put back around it; a copy-constructed type thus keeps the bytes that
    // the default constructor left there.
    uint8_t reserve[sizeof Reserve459];
    std::memcpy(reserve, Reserve459, sizeof reserve);
    ImageLayout().Kopieren(o, *this);
    std::memcpy(Reserve459, reserve, sizeof reserve);
    // Sections, comment lines and placements have gaps in the image and are copied here.
    upgrade::BauteiltypListenKopieren<TEinfachBauteilVersion11>(*this, o);
    return *this;
}

// The comparison is shared with the other versions; it goes by number, and by key for a type
// without one.
bool TRBauteilVersion11::operator==(const TRBauteilVersion11& o) const { return upgrade::TypGleich(*this, o); }

bool TRBauteilVersion11::operator<(const TRBauteilVersion11& o) const { return upgrade::BauteiltypVor(*this, o); }

image::Lesestatus TRBauteilVersion11::Oeffnen(FILE* file)
{
    return upgrade::BauteiltypLesen<TEinfachBauteilVersion11>(*this, file);
}

// The key must point to an int16_t; a null key matches nothing. A key of -1 matches any type
// without a project number.
bool RBTListCondFunc1Version11(const TRBauteilVersion11& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

// Enters both layouts during static initialisation, before main runs.
[[maybe_unused]] static const bool layoutsEingetragenBauteil11 =
    image::Registrieren<TEinfachBauteilVersion11>() && image::Registrieren<TRBauteilVersion11>();
