/*
 * Reads, copies and orders the layers, sections, component types and placed components of 6.00. A
 * type's reader reads its sections, and each section its layers, with the counts standing ahead of
 * the image and the list entries behind it. The three reader templates are shared with the 7.00
 * records, so a change to them alters the reading of both versions. Layout tables cover the fixed
 * images; lists and pointers are gaps there and are handled by hand in constructors, assignments
 * and readers. A placed component refers to its type through RBauteil, which reading leaves null
 * and which the ordering uses.
 */
#include "upgrader/versions-600-en500/records/TBauteilVersion6.h"

#include "upgrader/common/Typsaetze.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

// ---------------------------------------------------------------- layers

const image::LayoutVon<TSchichtVersion6>& TSchichtVersion6::ImageLayout()
{
    using R = TSchichtVersion6;
    // The first 350 bytes are the image of the material, taken over from its own table; the
    // layer's fields start right behind it. The whole layer takes 600 bytes, as the section's
    // table shows: Schicht at 98, the next field at 698.
    static constexpr image::Feld<R> felder[] = {
        image::Basis<R, TBaustoffVersion6>(0),
        image::F<&R::Wert350>(350),
        image::F<&R::Wert366>(366),
        image::F<&R::Wert390>(390),
        image::F<&R::Wert406>(406),
        image::F<&R::Wert422>(422),
        image::F<&R::Wert430>(430),
        image::F<&R::Wert432>(432),
        image::F<&R::Wert456>(456),
        image::F<&R::Wert504>(504),
        image::F<&R::Wert528>(528),
        image::F<&R::Wert532>(532, -1.0),
        image::F<&R::Nummer>(540, -1),
        image::F<&R::Wert542>(542, 2),
        image::F<&R::Wert544>(544),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TSchichtVersion6::TSchichtVersion6() { ImageLayout().Vorgaben(*this); }

// A layer needs its own reader although it begins as a material: in the file its comment lines
// follow the whole 600-byte image. The material's reader would look for them after 350 bytes.
image::Lesestatus TSchichtVersion6::Oeffnen(FILE* file)
{
    Beschreibung.Flush(Delete);
    int16_t nZeilen = 0;
    // Can pass on Ende, but BereichLesen67 turns everything except Gelesen into Abgeschnitten.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nZeilen); erste != image::Lesestatus::Gelesen)
        return erste;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::TextzeilenLesen(file, nZeilen, Beschreibung)) return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// ---------------------------------------------------------------- sections

const image::LayoutVon<TEinfachBauteilVersion6>& TEinfachBauteilVersion6::ImageLayout()
{
    using R = TEinfachBauteilVersion6;
    // The order follows the file image. The two gaps stand for pointers: the drawing object has no
    // member here, and the layers are kept in Schichten.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Nummer>(30, -1),
        image::Luecke<R>(32, 4), // drawing object
        image::F<&R::Wert36>(36),
        image::F<&R::Text40>(40, ""),
        image::F<&R::Wert90>(90),
        image::Luecke<R>(94, 4), // layer list
        image::S<&R::Schicht>(98),
        image::F<&R::Flaechenanteil>(698, 100.0),
        image::F<&R::Wert706>(706),
        image::F<&R::Wert708>(708),
        image::F<&R::Wert710>(710),
        image::F<&R::Wert734>(734),
        image::S<&R::Diffusion>(742),
        image::F<&R::Wert788>(788),
        image::F<&R::Wert1004>(1004),
        image::F<&R::Wert1012>(1012),
        image::F<&R::Wert1014>(1014),
        image::F<&R::Wert1022>(1022, -1),
        image::F<&R::Wert1024>(1024),
        image::F<&R::Wert1040>(1040, 1),
        image::F<&R::Wert1042>(1042),
        image::F<&R::Korrektur1044>(1044),
        image::F<&R::Wert1052>(1052),
        image::F<&R::Wert1054>(1054),
        image::F<&R::Wert1094>(1094, -1.0),
        image::F<&R::Wert1126>(1126),
        image::F<&R::Wert1128>(1128),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TEinfachBauteilVersion6::TEinfachBauteilVersion6()
{
    // Sets Name to the empty default of the table, so the text from the string table must come
    // after it.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_BEREICH_1)); // "Bereich 1"
    Diffusion.Neu();
}

TEinfachBauteilVersion6::TEinfachBauteilVersion6(const TEinfachBauteilVersion6& o) : TEinfachBauteilVersion6()
{
    *this = o;
}

TEinfachBauteilVersion6& TEinfachBauteilVersion6::operator=(const TEinfachBauteilVersion6& o)
{
    if (this == &o) return *this;
    // Does not touch the layer list, whose place in the image is the gap at 94; it is assigned
    // below.
    ImageLayout().Kopieren(o, *this);
    Schicht = o.Schicht; // the material part with its comment lines
    Schichten = o.Schichten;
    return *this;
}

namespace upgrade::detail {

// The section readers of "6.00" and "7.00": layer count, image, the layers one after
// another (equal numbers in file order).
template <class B, class S> image::Lesestatus BereichLesen67(B& b, FILE* file)
{
    // Empties the list first so that an object read a second time does not mix old and new layers.
    b.Schichten.Flush();
    int16_t anzahl = 0;
    // The type's count has announced this section, so a file that ends here is damaged, not
    // finished.
    if (!LeseI16(file, anzahl)) return image::Lesestatus::Abgeschnitten;
    if (B::ImageLayout().LesenDatei(b, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Lower bound per layer: 2 bytes of line count plus the image. For 6.00 that is 2 + 600 = 602
    // bytes, so a count of 10 needs at least 6020 bytes after the section's image.
    if (!AnzahlPasst(file, anzahl, 2 + static_cast<long>(image::LayoutVon<S>::Groesse)))
        return image::Lesestatus::Abgeschnitten;
    // One object serves for all layers. Its Oeffnen empties the comment lines first, so none carry
    // over from the layer before.
    S schicht;
    for (int i = 0; i < anzahl; ++i) {
        // A cut-off layer damages the section: what follows it is not the next record.
        if (schicht.Oeffnen(file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
        b.Schichten.AddNachGleichen(schicht);
    }
    return image::Lesestatus::Gelesen;
}

// The component-type readers: counts of sections, comment lines and placements, image,
// sections, lines, placements given the type's own kind.
template <class T, class B> image::Lesestatus BauteilTypLesen67(T& t, FILE* file)
{
    // Sections and comment lines are allocated objects and are deleted with the flush; the
    // placements are plain values and need no Delete.
    t.Bereiche.Flush(Delete);
    t.Kommentare.Flush(Delete);
    t.PBauteilListe.Flush();
    int16_t nBereiche = 0, nZeilen = 0, nPlatzierungen = 0;
    // In a component library the call after the last type ends here with Ende. Any later shortage
    // means that a type had begun, and gives Abgeschnitten.
    if (const image::Lesestatus erste = LeseErsteAnzahl(file, nBereiche); erste != image::Lesestatus::Gelesen)
        return erste;
    if (!LeseI16(file, nZeilen) || !LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (T::ImageLayout().LesenDatei(t, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Tested before the loop so that a damaged count cannot start a long run of allocations.
    if (!AnzahlPasst(file, nBereiche, 2 + static_cast<long>(image::LayoutVon<B>::Groesse)))
        return image::Lesestatus::Abgeschnitten;
    for (int i = 0; i < nBereiche; ++i) {
        // The section belongs to the list only once AddNachGleichen has taken it, so a failed read
        // has to delete it here. Sections read before it stay in t.
        auto* b = new B();
        if (b->Oeffnen(file) != image::Lesestatus::Gelesen) {
            delete b;
            return image::Lesestatus::Abgeschnitten;
        }
        t.Bereiche.AddNachGleichen(b);
    }
    // The order is that of the file, and the short circuit keeps it: placements are read only if
    // all lines were. Bauteilart comes from the image read above and is given to every placement.
    if (!TextzeilenLesen(file, nZeilen, t.Kommentare) ||
        !PlatzierungenLesen(file, nPlatzierungen, t.PBauteilListe, t.Bauteilart))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// The placed-component readers: counts of take-off entries and placements, image, entries.
template <class P> image::Lesestatus PBauteilLesen67(P& p, FILE* file)
{
    p.DimListe.Flush(Delete);
    p.PlatzierungListe.Flush();
    // The image has a gap in place of this pointer and stores RBauteilNummer instead. Clearing it
    // keeps a reused object from pointing to the type of the record read before.
    p.RBauteil = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    // Unlike the type reader this one never returns Ende, so the caller has to know how many
    // placed components follow.
    if (!LeseI16(file, nDim) || !LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (P::ImageLayout().LesenDatei(p, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Take-off entries stand before the placements. No kind is passed for the placements here,
    // unlike in the type reader.
    if (!DimEintraegeLesen(file, nDim, p.DimListe) || !PlatzierungenLesen(file, nPlatzierungen, p.PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

} // namespace upgrade::detail

// Names the layer class of this version, which the template cannot deduce from the section.
image::Lesestatus TEinfachBauteilVersion6::Oeffnen(FILE* file)
{
    return upgrade::detail::BereichLesen67<TEinfachBauteilVersion6, TSchichtVersion6>(*this, file);
}

// ---------------------------------------------------------------- component types

const image::LayoutVon<TRBauteilVersion6>& TRBauteilVersion6::ImageLayout()
{
    using R = TRBauteilVersion6;
    // The offsets are not those of TRBauteilVersion11: Bauteilart lies at 66 here and at 67 there,
    // and the fields behind it move further apart. Entries must not be carried over between the
    // two tables.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0), image::F<&R::Name>(12, ""),       image::F<&R::Nummer>(42, -1),
        image::Luecke<R>(44, 4), // placement list
        image::F<&R::Wert48>(48),    image::F<&R::Wert52>(52, 1),      image::F<&R::Wert60>(60),
        image::F<&R::Wert62>(62, 1), image::F<&R::Wert64>(64),         image::F<&R::Bauteilart>(66),
        image::F<&R::Unterart>(68),  image::F<&R::Rsi>(70, 0.13),      image::F<&R::Rse>(78, 0.04),
        image::S<&R::Klima>(86),     image::S<&R::Temperaturen>(298),  image::Luecke<R>(354, 4), // comment lines
        image::Luecke<R>(358, 4),                                                                // sections
        image::F<&R::Wert362>(362),  image::F<&R::Wert370>(370, -1.0), image::F<&R::Wert402>(402),
        image::F<&R::Wert410>(410),  image::F<&R::Wert426>(426, 1),    image::F<&R::Wert428>(428),
        image::F<&R::Wert430>(430),  image::F<&R::Wert431>(431, 2),    image::F<&R::Wert433>(433, 1),
        image::F<&R::Wert435>(435),  image::F<&R::Wert443>(443),       image::F<&R::Wert449>(449, -1.0),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRBauteilVersion6::TRBauteilVersion6() : Kommentare(true), Bereiche(true)
{
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
    // The climate and the temperatures have no default in the table above and get their standard
    // values here.
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
}

TRBauteilVersion6::TRBauteilVersion6(const TRBauteilVersion6& o) : TRBauteilVersion6() { *this = o; }

TRBauteilVersion6& TRBauteilVersion6::operator=(const TRBauteilVersion6& o)
{
    // Without this test a self-assignment would delete the sections below before copying them.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Bereiche.Flush(Delete);
    // Each section is copied into a new object, so the two types share none and either can be
    // changed or destroyed alone.
    for (const TEinfachBauteilVersion6* b : o.Bereiche) Bereiche.AddNachGleichen(new TEinfachBauteilVersion6(*b));
    Kommentare.Flush(Delete);
    InitTextListe(Kommentare, o.Kommentare);
    PBauteilListe.Flush();
    for (const TTypNummer& t : o.PBauteilListe) PBauteilListe.Add(t);
    return *this;
}

bool TRBauteilVersion6::operator==(const TRBauteilVersion6& o) const { return upgrade::TypGleich(*this, o); }

// Goes through the same template as the later type record: numbered types come first, by kind and
// number, then library records by key.
bool TRBauteilVersion6::operator<(const TRBauteilVersion6& o) const { return upgrade::BauteiltypVor(*this, o); }

image::Lesestatus TRBauteilVersion6::Oeffnen(FILE* file)
{
    return upgrade::detail::BauteilTypLesen67<TRBauteilVersion6, TEinfachBauteilVersion6>(*this, file);
}

// ---------------------------------------------------------------- placed components

const image::LayoutVon<TPBauteilVersion6>& TPBauteilVersion6::ImageLayout()
{
    using R = TPBauteilVersion6;
    // The type appears twice: a 4-byte gap at 47 where the file has a pointer, and its number at
    // 51. Only the number is read.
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

// RBauteil is set in the initialiser list because the table knows it only as a gap and Vorgaben
// does not reach it.
TPBauteilVersion6::TPBauteilVersion6() : RBauteil(nullptr), DimListe(true) { ImageLayout().Vorgaben(*this); }

TPBauteilVersion6::TPBauteilVersion6(const TPBauteilVersion6& o) : TPBauteilVersion6() { *this = o; }

TPBauteilVersion6& TPBauteilVersion6::operator=(const TPBauteilVersion6& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    // Copies the pointer, not the type: both components then refer to the same type object, which
    // must outlive their use of it. The take-off entries below are duplicated instead.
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
// Returns a reference, so the empty key for a missing type has to be static; a local one would be
// gone on return.
template <class RB> const TBauteilSchluessel& BauteilSchluessel67(const RB* t)
{
    static const TBauteilSchluessel leer;
    return t ? t->Schluessel : leer;
}
// A missing type counts as kind -1 and so sorts before kinds from 0 upwards.
template <class RB> int Art67(const RB* t) { return t ? t->Bauteilart : -1; }
} // namespace

bool TPBauteilVersion6::operator==(const TPBauteilVersion6& o) const
{
    if (Nummer == -1) return BauteilSchluessel67(RBauteil) == BauteilSchluessel67(o.RBauteil);
    return Nummer == o.Nummer;
}

bool TPBauteilVersion6::operator<(const TPBauteilVersion6& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    // Exactly one side has no number. The numbered one comes first: number 5 against -1 gives
    // true, -1 against 5 gives false.
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return BauteilSchluessel67(RBauteil) < BauteilSchluessel67(o.RBauteil);
    // The kind outranks the number: kind 1 with number 7 comes before kind 2 with number 3. Right
    // after reading, RBauteil is null on both sides, both kinds are -1 and the number alone
    // decides. Setting the pointers can therefore change the order of components already in a
    // sorted list.
    const int a = Art67(RBauteil), b = Art67(o.RBauteil);
    return a != b ? a < b : Nummer < o.Nummer;
}

image::Lesestatus TPBauteilVersion6::Oeffnen(FILE* file) { return upgrade::detail::PBauteilLesen67(*this, file); }

// Search conditions for the lists: this one and the two below expect a pointer to an int16_t and
// match nothing for a null key. The pointer's type is not checked.
bool SchichtVersion6ListCondFunc1(const TSchichtVersion6& schicht, void* key)
{
    return key && schicht.Nummer == *static_cast<const int16_t*>(key);
}

bool RBTListCondFunc1Version6(const TRBauteilVersion6& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

bool PBTListCondFunc1Version6(const TPBauteilVersion6& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

// The 7.00 records share the readers above.
template image::Lesestatus
upgrade::detail::BereichLesen67<TEinfachBauteilVersion7, TSchichtVersion7>(TEinfachBauteilVersion7&, FILE*);
// The template bodies stand in this source file, so the 7.00 variants must be instantiated here; a
// source file that sees only the declarations could not link otherwise.
template image::Lesestatus
upgrade::detail::BauteilTypLesen67<TRBauteilVersion7, TEinfachBauteilVersion7>(TRBauteilVersion7&, FILE*);
template image::Lesestatus upgrade::detail::PBauteilLesen67(TPBauteilVersion7&, FILE*);

// The layouts are entered during static initialisation, from the layer up to the placed component;
// && stops at the first call that returns false.
[[maybe_unused]] static const bool layoutsEingetragenBauteil6 =
    image::Registrieren<TSchichtVersion6>() && image::Registrieren<TEinfachBauteilVersion6>() &&
    image::Registrieren<TRBauteilVersion6>() && image::Registrieren<TPBauteilVersion6>();
