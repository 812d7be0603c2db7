/*
 * Reads the window types and facades of "6.00" and "7.00" through two shared reader templates, and
 * the placed windows of both, whose 181-byte image is the same. The Oeffnen methods for a window
 * type and a facade of version 6 only forward to these templates. A layout table per class drives
 * defaults, field copy and image read; the lists follow the image, with lengths taken from the
 * counts ahead of it. The key search in a library is left to a common routine that gets the file
 * kind derived from the key's source.
 */
#include "upgrader/versions-600-en500/records/TFensterVersion6.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Typsaetze.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/versions-600-en500/records/BaustoffSuche.h"
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"

// ---------------------------------------------------------------- window types

const image::LayoutVon<TRFensterVersion6>& TRFensterVersion6::ImageLayout()
{
    using R = TRFensterVersion6;
    // The gaps are the pointer slots of the two lists, 74 to 78 and 369 to 373. They must stay in
    // the table so that the fields behind them keep their place. Herstellerzeilen takes the 225
    // bytes from 138 to 363.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),      image::F<&R::Name>(12, ""),    image::F<&R::Bezeichnung>(42, ""),
        image::F<&R::Nummer>(72, -1),     image::Luecke<R>(74, 4), // placement list
        image::F<&R::Wert78>(78, 0.8),    image::F<&R::Wert86>(86, 1.0), image::F<&R::Wert94>(94),
        image::F<&R::Wert102>(102, 40.0), image::F<&R::Wert110>(110),    image::F<&R::Wert126>(126),
        image::F<&R::Wert128>(128, 1.0),  image::F<&R::Wert136>(136),    image::F<&R::Herstellerzeilen>(138, ""),
        image::F<&R::Wert363>(363),       image::Luecke<R>(369, 4), // comment lines
        image::F<&R::Wert373>(373, 1.7),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TRFensterVersion6::TRFensterVersion6() : Beschreibung(true) { ImageLayout().Vorgaben(*this); }

TRFensterVersion6::TRFensterVersion6(const TRFensterVersion6& o) : TRFensterVersion6() { *this = o; }

TRFensterVersion6& TRFensterVersion6::operator=(const TRFensterVersion6& o)
{
    // An assignment to itself must leave here, since the flushes would empty the very lists that
    // are to be copied.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PFensterListe.Flush();
    for (const TTypNummer& t : o.PFensterListe) PFensterListe.Add(t);
    return *this;
}

bool TRFensterVersion6::operator==(const TRFensterVersion6& o) const { return upgrade::TypGleich(*this, o); }

bool TRFensterVersion6::operator<(const TRFensterVersion6& o) const { return upgrade::FenstertypVor(*this, o); }

namespace upgrade::detail {

// The window-type readers of "6.00" and "7.00": counts of comment lines and placements,
// image, lines, placements as stored.
template <class RF> image::Lesestatus FensterTypLesen67(RF& r, FILE* file)
{
    // Emptied before the first read, so that after a failure no line or placement of an earlier
    // record remains.
    r.Beschreibung.Flush(Delete);
    r.PFensterListe.Flush();
    int16_t nZeilen = 0, nPlatzierungen = 0;
    if (!LeseI16(file, nZeilen) || !LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (RF::ImageLayout().LesenDatei(r, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // Lines come before placements, in the order of their counts. Facades store the two the other
    // way round.
    if (!TextzeilenLesen(file, nZeilen, r.Beschreibung) || !PlatzierungenLesen(file, nPlatzierungen, r.PFensterListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// The template body is in this file, so the instance for TRFensterVersion7 is created here as well
// and other units can link to it.
template image::Lesestatus FensterTypLesen67(TRFensterVersion6&, FILE*);
template image::Lesestatus FensterTypLesen67(TRFensterVersion7&, FILE*);

} // namespace upgrade::detail

image::Lesestatus TRFensterVersion6::Oeffnen(FILE* file) { return upgrade::detail::FensterTypLesen67(*this, file); }

TSuchergebnis TRFensterVersion6::Oeffnen(TFensterSchluessel key, const char* path)
{
    // Sources 0 to 2 are the standard, maker and user libraries; 6.00 knows no other.
    const int kind = key.Datenbank >= 0 && key.Datenbank <= 2 ? key.Datenbank + 4 : -1;
    // Source 1, for example, gives kind 5. Source 3, which TRFensterVersion12 maps to 19, gives -1
    // here.
    return upgrade::SatzSuchen(*this, key, path, kind, 2); // set 2: "4.00" to "6.00"
}

// ---------------------------------------------------------------- placed windows

template <class RF> const image::Layout<TPFenster181<RF>, 181>& TPFenster181<RF>::ImageLayout()
{
    using R = TPFenster181<RF>;
    // Up to offset 59 the fields lie as in TPFensterVersion12. Wert59 then takes four bytes
    // instead of two, so the list gaps lie at 63 and 67 instead of 61 and 65. Offsets behind it
    // cannot be carried over from one table to the other.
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
        image::Luecke<R>(63, 4), // dimension entries
        image::Luecke<R>(67, 4), // placements
        image::F<&R::Flaechen>(71),
        image::F<&R::Wert95>(95, 1.0),
        image::F<&R::Orientierung>(111, 2),
        image::F<&R::Neigung>(113, 90.0),
        image::F<&R::Wert121>(121),
        image::F<&R::Fassade>(129, -1),
        image::F<&R::Wert131>(131),
        image::F<&R::Wirt>(133, -1),
        image::F<&R::Wert137>(137),
        image::F<&R::Wert139>(139, -1),
        image::F<&R::Wert141>(141),
        image::F<&R::Wert173>(173, 1.0),
    };
    static constexpr image::Layout<R, 181> layout{felder};
    return layout;
}

template <class RF> TPFenster181<RF>::TPFenster181() : RFenster(nullptr), DimListe(true)
{
    ImageLayout().Vorgaben(*this);
}

template <class RF> TPFenster181<RF>::TPFenster181(const TPFenster181& o) : TPFenster181() { *this = o; }

template <class RF> TPFenster181<RF>& TPFenster181<RF>::operator=(const TPFenster181& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    // Not owned: both windows now refer to the same type object, which has to live as long as
    // either of them uses it.
    RFenster = o.RFenster;
    DimListe.Flush(Delete);
    for (const TDimVolumen* d : o.DimListe) {
        // A new object for each entry, as Flush(Delete) deletes what the list holds and a shared
        // entry would be deleted twice.
        auto* neu = new TDimVolumen();
        *neu = *d;
        DimListe.AddNachGleichen(neu);
    }
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace {
template <class RF> const TFensterSchluessel& SchluesselVon181(const RF* t)
{
    // Static so that the returned reference stays valid; each window-type class has its own
    // instance.
    static const TFensterSchluessel leer;
    return t ? t->Schluessel : leer;
}
} // namespace

template <class RF> bool TPFenster181<RF>::operator==(const TPFenster181& o) const
{
    // The type is consulted only when this window has no number. A missing type is replaced by the
    // empty key, so the pointer may be null here.
    if (Nummer == -1) return SchluesselVon181(RFenster) == SchluesselVon181(o.RFenster);
    return Nummer == o.Nummer;
}

template <class RF> bool TPFenster181<RF>::operator<(const TPFenster181& o) const
{
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    // If just one side lacks a number, the numbered one comes first: 7 stands before -1. Below
    // this line either both sides have a number or neither has.
    if (ohne != andereOhne) return andereOhne;
    if (ohne) return SchluesselVon181(RFenster) < SchluesselVon181(o.RFenster);
    return Nummer < o.Nummer;
}

template <class RF> image::Lesestatus TPFenster181<RF>::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    // The type has to be linked again through RFensterNummer, which the image read below replaces.
    RFenster = nullptr;
    int16_t nDim = 0, nPlatzierungen = 0;
    // Passes the status on unchanged, so a caller reading record after record can tell the end of
    // the file from a record cut off. From the second count on, missing data means Abgeschnitten.
    if (const image::Lesestatus erste = upgrade::LeseErsteAnzahl(file, nDim); erste != image::Lesestatus::Gelesen)
        return erste;
    if (!upgrade::LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!upgrade::DimEintraegeLesen(file, nDim, DimListe) ||
        !upgrade::PlatzierungenLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

template class TPFenster181<TRFensterVersion6>;
template class TPFenster181<TRFensterVersion7>;

// ---------------------------------------------------------------- facades

const image::LayoutVon<TFassadeVersion6>& TFassadeVersion6::ImageLayout()
{
    using R = TFassadeVersion6;
    // The slot of the placements at 32 comes before that of the comment lines at 36, and the file
    // holds the counts and the lists in this same order.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),     image::F<&R::Name>(2, ""),        image::Luecke<R>(32, 4), // placements
        image::Luecke<R>(36, 4),                                                                    // comment lines
        image::F<&R::Art>(40),           image::F<&R::Wert42>(42),         image::F<&R::Wert44>(44),
        image::F<&R::Wert92>(92, 1.0),   image::F<&R::Wert108>(108),       image::F<&R::Orientierung>(116, 2),
        image::F<&R::Wert118>(118, 1.0), image::F<&R::Wert134>(134),       image::F<&R::Wert174>(174, 1.0),
        image::F<&R::Wert190>(190),      image::F<&R::Neigung>(198, 90.0), image::F<&R::Wert206>(206, 1),
        image::F<&R::Wert212>(212),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TFassadeVersion6::TFassadeVersion6() : Beschreibung(true)
{
    // The table gives Name the default "", so the text must be set after this call. Reading a
    // record or assigning another facade replaces it.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, upgrade::Text(upgrade::IDS_UNBENANNT)); // "unbenannt"
}

TFassadeVersion6::TFassadeVersion6(const TFassadeVersion6& o) : TFassadeVersion6() { *this = o; }

TFassadeVersion6& TFassadeVersion6::operator=(const TFassadeVersion6& o)
{
    // Keeps the source lists from being flushed when a facade is assigned to itself.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Beschreibung.Flush(Delete);
    InitTextListe(Beschreibung, o.Beschreibung);
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    return *this;
}

namespace upgrade::detail {

// The facade readers of "6.00" and "7.00": counts of placements and comment lines, image,
// placements as stored, lines.
template <class F> image::Lesestatus FassadeLesen67(F& r, FILE* file)
{
    r.Beschreibung.Flush(Delete);
    r.PlatzierungListe.Flush();
    int16_t nPlatzierungen = 0, nZeilen = 0;
    // Placements first, then lines, the reverse of the window types. Both counts are int16_t, so
    // swapping them would not fail here but would give the lists the wrong lengths.
    if (!LeseI16(file, nPlatzierungen) || !LeseI16(file, nZeilen)) return image::Lesestatus::Abgeschnitten;
    if (F::ImageLayout().LesenDatei(r, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (!PlatzierungenLesen(file, nPlatzierungen, r.PlatzierungListe) ||
        !TextzeilenLesen(file, nZeilen, r.Beschreibung))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

// Both versions are instantiated here, next to the body, so that other units can use the reader
// without seeing it.
template image::Lesestatus FassadeLesen67(TFassadeVersion6&, FILE*);
template image::Lesestatus FassadeLesen67(TFassadeVersion7&, FILE*);

} // namespace upgrade::detail

image::Lesestatus TFassadeVersion6::Oeffnen(FILE* file) { return upgrade::detail::FassadeLesen67(*this, file); }

bool RFensterVersion6ListCondFunc1(const TRFensterVersion6& fenster, void* key)
{
    // The key is read as an int16_t and must point to one; null matches nothing. The same holds
    // for the two predicates below.
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

bool PFensterVersion6ListCondFunc1(const TPFensterVersion6& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

bool Fassade6ListCondFunc1(const TFassadeVersion6& fassade, void* key)
{
    return key && fassade.Nummer == *static_cast<const int16_t*>(key);
}

// The placed window over TRFensterVersion7 is registered here too, because its template members
// are defined in this file. A registration that returns false ends the chain and leaves the later
// ones out.
[[maybe_unused]] static const bool layoutsEingetragenFenster6 =
    image::Registrieren<TRFensterVersion6>() && image::Registrieren<TPFensterVersion6>("TPFensterVersion6") &&
    image::Registrieren<TPFenster181<TRFensterVersion7>>("TPFensterVersion7") &&
    image::Registrieren<TFassadeVersion6>();
