/*
 * Keeps an entry in two parts: plain values described by one field table, and two owned line lists
 * that need their own allocation, deep copy and file blocks. Defaults, copying, reading and
 * writing of the values go through that table. Both constructors allocate the lists before
 * anything fills them, and the reader must take the blocks in the order the writer puts them.
 */
#include "model/TDimVolumen.h"

#include "core/LayoutRegister.h"

#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

const image::LayoutVon<TDimVolumen>& TDimVolumen::ImageLayout()
{
    // The two list pointers have no field here; the gaps at 48 and 52 bring the image to 48 + 4 +
    // 4 = 56 bytes.
    static constexpr image::Feld<TDimVolumen> felder[] = {
        image::F<&TDimVolumen::Name>(0, ""),       image::F<&TDimVolumen::Nummer>(30, 0),
        image::F<&TDimVolumen::Position>(34, -1),  image::F<&TDimVolumen::Wert>(36, 0),
        image::F<&TDimVolumen::MitFormel>(44, 0),  image::F<&TDimVolumen::Grad>(46, 1),
        image::Luecke<TDimVolumen>(48, 4),         image::Luecke<TDimVolumen>(52, 4),
    };
    static constexpr image::LayoutVon<TDimVolumen> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TDimVolumen>();

TDimVolumen::TDimVolumen() : Variablen(new TTextListe), Formel(new TTextListe)
{
    ImageLayout().Vorgaben(*this);
    // Must follow Vorgaben, which sets the table's empty default.
    image::SetField(Name, DatacoreText(IDS_UNBENANNT)); // "unbenannt"
}

TDimVolumen::TDimVolumen(const TDimVolumen& o) : Variablen(new TTextListe), Formel(new TTextListe)
{
    KopiereWerte(o);
}

TDimVolumen& TDimVolumen::operator=(const TDimVolumen& o)
{
    // Without this test a self-assignment would flush the very lists it copies from.
    if (this != &o) {
        Variablen->Flush();
        Formel->Flush();
        KopiereWerte(o);
    }
    return *this;
}

TDimVolumen::~TDimVolumen()
{
    delete Variablen;
    delete Formel;
}

void TDimVolumen::KopiereWerte(const TDimVolumen& o)
{
    ImageLayout().Kopieren(o, *this);
    InitTextListe(*Variablen, *o.Variablen);
    InitTextListe(*Formel, *o.Formel);
}

image::Lesestatus TDimVolumen::Oeffnen(FILE* file)
{
    // Emptied first, so that a cut-off entry does not keep lines of an earlier one.
    Variablen->Flush();
    Formel->Flush();
    uint8_t counts[4];
    bool ganz = image::LeseBlock(file, counts, 4) == image::Lesestatus::Gelesen;
    int nVariablen = ganz ? image::GetI16(counts, 0) : 0;
    int nFormel = ganz ? image::GetI16(counts, 2) : 0;
    // An entry cut off in its counts or its image is not read, whatever its lines say.
    if (!ganz || ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen)
        return image::Lesestatus::Abgeschnitten;
    // Cut-off variable lines make the entry damaged even when no formula line follows.
    return AddTextStringToList(file, nVariablen, *Variablen) && AddTextStringToList(file, nFormel, *Formel)
               ? image::Lesestatus::Gelesen
               : image::Lesestatus::Abgeschnitten;
}

bool TDimVolumen::Speichern(FILE* file) const
{
    uint8_t counts[4];
    // The counts go first because the reader needs them to know how many lines follow. With 2
    // variable and 3 formula lines, the five lines start at byte 4 + 56 = 60.
    image::PutI16(counts, 0, static_cast<int16_t>(Variablen->GetItemsInContainer()));
    image::PutI16(counts, 2, static_cast<int16_t>(Formel->GetItemsInContainer()));
    return image::SchreibeBlock(file, counts, 4) && ImageLayout().SchreibenDatei(*this, file) &&
           WriteTextStringListToFile(file, static_cast<int>(Variablen->GetItemsInContainer()), *Variablen) &&
           WriteTextStringListToFile(file, static_cast<int>(Formel->GetItemsInContainer()), *Formel);
}
