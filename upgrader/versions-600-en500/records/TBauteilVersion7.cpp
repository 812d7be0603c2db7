#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

// ---------------------------------------------------------------- layers

const image::LayoutVon<TSchichtVersion7>& TSchichtVersion7::ImageLayout()
{
    using R = TSchichtVersion7;
    static constexpr image::Feld<R> felder[] = {
        image::Basis<R, TBaustoffVersion7>(0),
        image::F<&R::Wert362>(362),
        image::F<&R::Wert378>(378),
        image::F<&R::Wert402>(402),
        image::F<&R::Wert418>(418),
        image::F<&R::Wert434>(434),
        image::F<&R::Wert442>(442),
        image::F<&R::Wert444>(444),
        image::F<&R::Wert468>(468),
        image::F<&R::Wert516>(516),
        image::F<&R::Wert540>(540),
        image::F<&R::Wert544>(544, -1.0),
        image::F<&R::Nummer>(552, -1),
        image::F<&R::Wert554>(554, 2),
        image::F<&R::Wert556>(556),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TSchichtVersion7::TSchichtVersion7() { ImageLayout().Vorgaben(*this); }

image::Lesestatus TSchichtVersion7::Oeffnen(FILE* file)
{
    Beschreibung.Flush(Delete);
    int16_t nZeilen = 0;
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nZeilen); erste != image::Lesestatus::Gelesen)
        return erste;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::TextzeilenLesen(file, nZeilen, Beschreibung)) return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// ---------------------------------------------------------------- sections

const image::LayoutVon<TEinfachBauteilVersion7>& TEinfachBauteilVersion7::ImageLayout()
{
    using R = TEinfachBauteilVersion7;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Nummer>(30, -1),
        image::Luecke<R>(32, 4), // drawing object
        image::F<&R::Wert36>(36),
        image::F<&R::Text40>(40, ""),
        image::F<&R::Wert90>(90),
        image::Luecke<R>(94, 4), // layer list
        image::S<&R::Schicht>(98),
        image::F<&R::Flaechenanteil>(710, 100.0),
        image::F<&R::Wert718>(718),
        image::F<&R::Wert720>(720),
        image::F<&R::Wert722>(722),
        image::F<&R::Wert746>(746),
        image::S<&R::Diffusion>(754),
        image::F<&R::Wert800>(800),
        image::F<&R::Wert1016>(1016),
        image::F<&R::Wert1032>(1032),
        image::F<&R::Wert1034>(1034),
        image::F<&R::Wert1042>(1042, -1),
        image::F<&R::Wert1044>(1044),
        image::F<&R::Wert1060>(1060, 1),
        image::F<&R::Wert1062>(1062),
        image::F<&R::Wert1064>(1064),
        image::F<&R::Wert1072>(1072, -1),
        image::F<&R::Wert1074>(1074),
        image::F<&R::Wert1090>(1090),
        image::F<&R::Wert1092>(1092),
        image::F<&R::Wert1132>(1132, -1.0),
        image::F<&R::Wert1164>(1164),
        image::F<&R::Wert1166>(1166),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TEinfachBauteilVersion7::TEinfachBauteilVersion7()
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_BEREICH_1)); // "Bereich 1"
    Diffusion.Neu();
}

TEinfachBauteilVersion7::TEinfachBauteilVersion7(const TEinfachBauteilVersion7& o) : TEinfachBauteilVersion7()
{
    *this = o;
}

TEinfachBauteilVersion7& TEinfachBauteilVersion7::operator=(const TEinfachBauteilVersion7& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Schicht = o.Schicht; // the material part with its comment lines
    Schichten = o.Schichten;
    return *this;
}

image::Lesestatus TEinfachBauteilVersion7::Oeffnen(FILE* file)
{
    return upgrade::detail::BereichLesen67<TEinfachBauteilVersion7, TSchichtVersion7>(*this, file);
}

// ---------------------------------------------------------------- component types

const image::LayoutVon<TRBauteilVersion7>& TRBauteilVersion7::ImageLayout()
{
    using R = TRBauteilVersion7;
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),   image::F<&R::Name>(12, ""),       image::F<&R::Nummer>(42, -1),
        image::Luecke<R>(44, 4), // placement list
        image::F<&R::Wert48>(48),      image::F<&R::Wert52>(52, 1),      image::F<&R::Wert60>(60),
        image::F<&R::Wert62>(62, 1),   image::F<&R::Wert64>(64),         image::F<&R::Bauteilart>(66),
        image::F<&R::Wert68>(68),      image::F<&R::Wert69>(69),         image::F<&R::Wert71>(71, 2),
        image::F<&R::Wert73>(73),      image::F<&R::Rsi>(79, 0.13),      image::F<&R::Rse>(87, 0.04),
        image::S<&R::Klima>(95),       image::S<&R::Temperaturen>(307),  image::Luecke<R>(363, 4), // comment lines
        image::Luecke<R>(367, 4),                                                                  // sections
        image::F<&R::Wert371>(371),    image::F<&R::Wert403>(403, -1.0), image::F<&R::Wert435>(435),
        image::F<&R::Wert459>(459, 1), image::F<&R::Wert461>(461),       image::F<&R::Wert463>(463),
        image::F<&R::Wert464>(464, 2), image::F<&R::Wert466>(466, 1),    image::F<&R::Wert468>(468),
        image::F<&R::Wert476>(476),    image::F<&R::Wert482>(482, -1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRBauteilVersion7::TRBauteilVersion7() : Kommentare(true), Bereiche(true)
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
}

TRBauteilVersion7::TRBauteilVersion7(const TRBauteilVersion7& o) : TRBauteilVersion7() { *this = o; }

TRBauteilVersion7& TRBauteilVersion7::operator=(const TRBauteilVersion7& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Bereiche.Flush(Delete);
    for (const TEinfachBauteilVersion7* b : o.Bereiche) Bereiche.AddNachGleichen(new TEinfachBauteilVersion7(*b));
    Kommentare.Flush(Delete);
    InitTextListe(Kommentare, o.Kommentare);
    PBauteilListe.Flush();
    for (const TTypNummer& t : o.PBauteilListe) PBauteilListe.Add(t);
    return *this;
}

bool TRBauteilVersion7::operator==(const TRBauteilVersion7& o) const { return upgrade::TypGleich(*this, o); }

bool TRBauteilVersion7::operator<(const TRBauteilVersion7& o) const { return upgrade::BauteiltypVor(*this, o); }

image::Lesestatus TRBauteilVersion7::Oeffnen(FILE* file)
{
    return upgrade::detail::BauteilTypLesen67<TRBauteilVersion7, TEinfachBauteilVersion7>(*this, file);
}

// ---------------------------------------------------------------- placed components

const image::LayoutVon<TPBauteilVersion7>& TPBauteilVersion7::ImageLayout()
{
    using R = TPBauteilVersion7;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Wert2>(2, -1),
        image::F<&R::Name>(6, ""),
        image::F<&R::Kurztext>(36, ""),
        image::Luecke<R>(47, 4), // component type
        image::F<&R::RBauteilNummer>(51, -1),
        image::F<&R::Fassade>(53, -1),
        image::F<&R::Wirt>(55, -1),
        image::F<&R::Wert59>(59),
        image::F<&R::Wert63>(63),
        image::Luecke<R>(65, 4), // placed entries
        image::F<&R::Flaeche>(69),
        image::Luecke<R>(85, 4), // take-off entries
        image::F<&R::Wert89>(89),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TPBauteilVersion7::TPBauteilVersion7() : RBauteil(nullptr), DimListe(true) { ImageLayout().Vorgaben(*this); }

TPBauteilVersion7::TPBauteilVersion7(const TPBauteilVersion7& o) : TPBauteilVersion7() { *this = o; }

TPBauteilVersion7& TPBauteilVersion7::operator=(const TPBauteilVersion7& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    RBauteil = o.RBauteil;
    DimListe.Flush(Delete);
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
const TBauteilSchluessel& BauteilSchluessel7(const TRBauteilVersion7* t)
{
    static const TBauteilSchluessel leer;
    return t ? t->Schluessel : leer;
}
int Art7(const TRBauteilVersion7* t) { return t ? t->Bauteilart : -1; }
} // namespace

bool TPBauteilVersion7::operator==(const TPBauteilVersion7& o) const
{
    if (Nummer == -1) return BauteilSchluessel7(RBauteil) == BauteilSchluessel7(o.RBauteil);
    return Nummer == o.Nummer;
}

bool TPBauteilVersion7::operator<(const TPBauteilVersion7& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return BauteilSchluessel7(RBauteil) < BauteilSchluessel7(o.RBauteil);
    const int a = Art7(RBauteil), b = Art7(o.RBauteil);
    return a != b ? a < b : Nummer < o.Nummer;
}

image::Lesestatus TPBauteilVersion7::Oeffnen(FILE* file) { return upgrade::detail::PBauteilLesen67(*this, file); }

bool RBTListCondFunc1Version7(const TRBauteilVersion7& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

bool PBTListCondFunc1Version7(const TPBauteilVersion7& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

[[maybe_unused]] static const bool layoutsEingetragenBauteil7 =
    image::Registrieren<TSchichtVersion7>() && image::Registrieren<TEinfachBauteilVersion7>() &&
    image::Registrieren<TRBauteilVersion7>() && image::Registrieren<TPBauteilVersion7>();
