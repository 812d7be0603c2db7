/*
 * Carries one placed component through defaults, copying, file storage and ordering, and assigns
 * its pair of F_x factors. A single layout table drives defaults, copying and the stored image,
 * while the two lists are handled separately. After reading, a placement knows its type only by
 * number; Verknuepfen must resolve it before F_xSetzen or the ordering by component kind can use
 * it. The placement owns its dimension entries but only points to the type.
 */
#include "model/TPBauteil.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"
#include "model/TRBauteil.h"

#include <cstring>

const image::LayoutVon<TPBauteil>& TPBauteil::ImageLayout()
{
    using R = TPBauteil;
    // The offsets are the file format, so moving one makes stored placements unreadable. Each
    // field starts where the previous one ends: F_x at 203 holds two 8-byte values, so H_T follows
    // at 219. The gaps keep room for members not stored in the image: the type is found through
    // RBauteilNummer, and the lists are written after the block.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::F<&R::Kurztext>(32, ""),
        image::Luecke<R>(43, 4), // component type
        image::F<&R::RBauteilNummer>(47, -1),
        image::F<&R::FassadeNummer>(49, -1),
        image::F<&R::TraegerArt>(51, -1),
        image::F<&R::TraegerNummer>(53, -1),
        image::F<&R::PBZusatz1>(55),
        image::F<&R::IstTraeger>(59),
        image::Luecke<R>(61, 4), // hosted placements
        image::F<&R::Flaeche>(65),
        image::F<&R::NettoFlaeche>(73),
        image::Luecke<R>(81, 4), // dimension entries
        image::F<&R::PBZusatz2>(85),
        image::F<&R::UWert>(93),
        image::F<&R::InUmfassung>(101, 1),
        image::F<&R::F_xEigen>(102),
        image::F<&R::F_xText>(103, ""),
        image::F<&R::F_x>(203, 1.0),
        image::F<&R::H_T>(219),
        image::F<&R::H_Zusatz>(235),
        image::F<&R::H_WB>(251),
        image::F<&R::TWDFaktor>(267),
        image::F<&R::Q_S_TWD>(275),
        image::F<&R::Q_S_Opak>(387),
        image::F<&R::Reserve403>(403),
        image::F<&R::Reserve404>(404),
        image::F<&R::Reserve406>(406),
        image::F<&R::Reserve414>(414),
        image::F<&R::Reserve422>(422),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Exists for its initialiser, which registers the layout during static initialisation; the value
// itself is not needed.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TPBauteil>();

TPBauteil::TPBauteil() : RBauteil(nullptr), DimListe(true) { ImageLayout().Vorgaben(*this); }

TPBauteil::TPBauteil(const TPBauteil& o) : RBauteil(nullptr), DimListe(true) { WerteKopieren(o); }

TPBauteil& TPBauteil::operator=(const TPBauteil& o)
{
    // Without this test, assigning a placement to itself would delete the dimension entries before
    // copying them.
    if (this == &o) return *this;
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    WerteKopieren(o);
    return *this;
}

// Appends to the lists, so the target's must be empty beforehand. Dimension entries are
// duplicated, because each placement deletes its own, while the type pointer is shared. The
// reserve fields are cleared after the image copy, which would otherwise bring them along.
void TPBauteil::WerteKopieren(const TPBauteil& o)
{
    ImageLayout().Kopieren(o, *this);
    Reserve403 = 0;
    Reserve404 = 0;
    Reserve406 = 0;
    Reserve414 = 0;
    std::memset(Reserve422, 0, sizeof Reserve422);
    RBauteil = o.RBauteil;
    for (const TDimVolumen* d : o.DimListe) DimListe.AddNachGleichen(new TDimVolumen(*d));
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
}

namespace {

// Gives a placement without a type an empty key, so comparisons need no null test. The static
// object keeps the returned reference valid.
const TBauteilSchluessel& TypSchluessel(const TRBauteil* typ)
{
    static const TBauteilSchluessel leer;
    return typ ? typ->Schluessel : leer;
}

} // namespace

bool TPBauteil::operator==(const TPBauteil& o) const
{
    if (Nummer != -1) return Nummer == o.Nummer;
    return TypSchluessel(RBauteil) == TypSchluessel(o.RBauteil);
}

bool TPBauteil::operator<(const TPBauteil& o) const
{
    // Numbered placements before unnumbered ones, whichever of the two is asked.
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    if (ohne != andereOhne) return andereOhne;
    // Numbered placements are grouped by component kind first: kind 2, number 9 comes before kind
    // 3, number 1. Before Verknuepfen each kind is -1 and only the number counts, so a list sorted
    // then is in a different order.
    if (!ohne) return Art() != o.Art() ? Art() < o.Art() : Nummer < o.Nummer;
    return TypSchluessel(RBauteil) < TypSchluessel(o.RBauteil);
}

int TPBauteil::Art() const { return RBauteil ? RBauteil->Bauteilart : -1; }

// Reads in the order Speichern writes: two counts, the image, the dimension entries, the hosted
// placements. The status of the first block is passed on unchanged, so the caller can tell a
// record that never began from one that broke off. After a failure the object may be partly
// filled.
image::Lesestatus TPBauteil::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    RBauteil = nullptr;
    uint8_t zahlen[4];
    const image::Lesestatus s = image::LeseBlock(file, zahlen, 4);
    if (s != image::Lesestatus::Gelesen) return s;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    const int nDim = image::GetI16(zahlen, 0);
    const int nPlatzierungen = image::GetI16(zahlen, 2);
    for (int i = 0; i < nDim; ++i) {
        auto* d = new TDimVolumen();
        if (d->Oeffnen(file) != image::Lesestatus::Gelesen) {
            // The entry is not in the list yet, so nothing else would free it.
            delete d;
            return image::Lesestatus::Abgeschnitten;
        }
        DimListe.AddNachGleichen(d);
    }
    return TypNummernLesen(file, nPlatzierungen, PlatzierungListe) ? image::Lesestatus::Gelesen
                                                                   : image::Lesestatus::Abgeschnitten;
}

bool TPBauteil::Speichern(FILE* file) const
{
    uint8_t zahlen[4];
    image::PutI16(zahlen, 0, static_cast<int16_t>(DimListe.GetItemsInContainer()));
    image::PutI16(zahlen, 2, static_cast<int16_t>(PlatzierungListe.GetItemsInContainer()));
    if (!image::SchreibeBlock(file, zahlen, 4) || !ImageLayout().SchreibenDatei(*this, file)) return false;
    for (const TDimVolumen* d : DimListe)
        if (!d->Speichern(file)) return false;
    return TypNummernSchreiben(file, PlatzierungListe);
}

// An estimate from the stored image sizes of the placement and its dimension entries, raised by a
// factor of 1.2. Hosted placements are not counted.
int TPBauteil::Speicherbedarf() const
{
    const long bytes = static_cast<long>(image::LayoutVon<TDimVolumen>::Groesse * DimListe.GetItemsInContainer() +
                                         image::LayoutVon<TPBauteil>::Groesse);
    return static_cast<int>(image::SpeicherProdukt(bytes, 1.2));
}

// The pointer leads into the given list, so it is valid only while that record exists. If the
// number is not found, it becomes null and the result is false.
bool TPBauteil::Verknuepfen(const TRBauteilListe& typen)
{
    RBauteil = typen.MitSchluessel<&TRBauteil::Nummer>(RBauteilNummer);
    return RBauteil != nullptr;
}

// Returns false only without a linked type. Factors marked as the user's own are kept, and a
// component or ceiling kind not listed leaves F_x as it was, both with the result true.
bool TPBauteil::F_xSetzen()
{
    if (!RBauteil) return false;
    if (F_xEigen) return true;
    auto setzen = [this](double a, double b) {
        F_x[0] = a;
        F_x[1] = b;
    };
    switch (RBauteil->Bauteilart) {
    case BauteilartAussenwand:
    case BauteilartSteildach:
    case BauteilartFlachdach:
    case BauteilartAussentuer:
    case BauteilartSonstige: setzen(1.0, 1.0); break;
    case BauteilartAbseitenwand: setzen(0.8, 0.8); break;
    case BauteilartDecke:
        switch (RBauteil->Deckenart) {
        case DeckeNachObenAussenluft:
        case DeckeNachUntenAussenluft: setzen(1.0, 1.0); break;
        case DeckeUnterDachraum: setzen(0.8, 0.8); break;
        case DeckeNachObenUnbeheizt:
        case DeckeNachUntenUnbeheizt: setzen(0.5, 0.5); break;
        default: break;
        }
        break;
    // The only kind whose two factors differ.
    case BauteilartErdberuehrt: setzen(1.0, 0.6); break;
    case BauteilartTrennwand: setzen(0.5, 0.5); break;
    case BauteilartGebaeudetrennwand: setzen(0.0, 0.0); break;
    default: break;
    }
    return true;
}

bool PBTListCondFunc1(const TPBauteil& bauteil, void* key)
{
    // The key must point to an int16_t; a null key matches no placement.
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

TPBauteil* PBauteilMitNummer(const TPBauteilListe& liste, int n)
{
    // Placement numbers have 16 bits, so a value outside that range belongs to none. Cut down to
    // 16 bits, 70000 would read as 4464 and could hit a different placement.
    if (n < INT16_MIN || n > INT16_MAX) return nullptr;
    return liste.MitSchluessel<&TPBauteil::Nummer>(n);
}
