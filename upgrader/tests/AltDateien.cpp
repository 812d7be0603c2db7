/*
 * Writes single elements of the old layouts in the order their readers expect: the list lengths as
 * 16-bit counts, then the fixed-size image, then the lists themselves. The templates in the header
 * pick the matching overload by element type and build variants and whole project files from them.
 * The first failed write ends an element and returns false, and what was written until then stays
 * in the file, which the caller has to close.
 */
#include "AltDateien.h"

#include "core/RecordIO.h"

namespace alt {

// Narrows to a signed 16-bit number, so a list may hold at most 32767 entries for its count to
// read back unchanged.
bool I16(FILE* f, int wert)
{
    uint8_t b[2];
    image::PutI16(b, 0, static_cast<int16_t>(wert));
    return image::SchreibeBlock(f, b, 2);
}

namespace {
template <class R> bool Bild(FILE* f, const R& r) { return R::ImageLayout().SchreibenDatei(r, f); }
} // namespace

bool Schreiben(FILE* f, const TEinfachBauteilVersion26& r)
{
    if (!I16(f, static_cast<int>(r.Schichten.GetItemsInContainer())) || !Bild(f, r)) return false;
    // The layers carry no count of their own here; the reader knows how many follow only from the
    // number written before the image.
    for (const TSchicht& s : r.Schichten)
        if (!s.Speichern(f)) return false;
    return true;
}

bool Schreiben(FILE* f, const TRBauteilVersion26& r)
{
    const int nZeilen = static_cast<int>(r.Kommentare.GetItemsInContainer());
    // Three counts put 6 bytes before the image. The && chain runs left to right and so fixes the
    // file order; swapping two operands would change the layout. nZeilen serves both as the count
    // and as the number of lines written, which keeps the two in step.
    return I16(f, static_cast<int>(r.Bereiche.GetItemsInContainer())) && I16(f, nZeilen) &&
           I16(f, static_cast<int>(r.PBauteilListe.GetItemsInContainer())) && Bild(f, r) && Elemente(f, r.Bereiche) &&
           WriteTextStringListToFile(f, nZeilen, r.Kommentare) && TypNummernSchreiben(f, r.PBauteilListe);
}

bool Schreiben(FILE* f, const TPBauteilVersion26& r)
{
    return I16(f, static_cast<int>(r.DimListe.GetItemsInContainer())) &&
           I16(f, static_cast<int>(r.PlatzierungListe.GetItemsInContainer())) && Bild(f, r) &&
           Elemente(f, r.DimListe) && TypNummernSchreiben(f, r.PlatzierungListe);
}

// Without lists there are no counts either, so these two elements are their image alone.
bool Schreiben(FILE* f, const TVerglasungVersion21& r) { return Bild(f, r); }
bool Schreiben(FILE* f, const TRahmenVersion21& r) { return Bild(f, r); }

bool Schreiben(FILE* f, const TRFensterVersion21& r)
{
    const int nZeilen = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    // The text lines are counted first here, ahead of the type numbers, and the lists follow in
    // the same order.
    return I16(f, nZeilen) && I16(f, static_cast<int>(r.PFensterListe.GetItemsInContainer())) && Bild(f, r) &&
           WriteTextStringListToFile(f, nZeilen, r.Beschreibung) && TypNummernSchreiben(f, r.PFensterListe);
}

bool Schreiben(FILE* f, const TPFensterVersion21& r)
{
    return I16(f, static_cast<int>(r.DimListe.GetItemsInContainer())) &&
           I16(f, static_cast<int>(r.PlatzierungListe.GetItemsInContainer())) && Bild(f, r) &&
           Elemente(f, r.DimListe) && TypNummernSchreiben(f, r.PlatzierungListe);
}

// These Speichern calls report success as 1, so any other value, even a nonzero one, counts as
// failure.
bool Schreiben(FILE* f, const TBereichHAV26& r) { return r.Speichern(f) == 1; }
bool Schreiben(FILE* f, const TBereichTWWV26& r) { return r.Speichern(f) == 1; }
bool Schreiben(FILE* f, const TBereichLAV26& r) { return r.Speichern(f) == 1; }
bool Schreiben(FILE* f, const TBereichHAV15& r) { return r.Speichern(f) == 1; }
bool Schreiben(FILE* f, const TBereichTWWV15& r) { return r.Speichern(f) == 1; }
bool Schreiben(FILE* f, const TBereichLAV15& r) { return r.Speichern(f) == 1; }

bool Schreiben(FILE* f, const TRFenster& r) { return r.Speichern(f); }
bool Schreiben(FILE* f, const TPFenster& r) { return r.Speichern(f); }
bool Schreiben(FILE* f, const TFassade& r) { return r.Speichern(f); }
bool Schreiben(FILE* f, const TSWFenster& r) { return r.Speichern(f) == 1; }
bool Schreiben(FILE* f, const TSWRaum& r) { return r.Speichern(f); }
bool Schreiben(FILE* f, const TDimVolumen& r) { return r.Speichern(f); }

// The version text is written as given, without a check, so a test can also make headers of
// versions such as 7.00. Fields not set here keep what TDateiKopf's constructor gives them.
bool Kopf(FILE* f, const char* version, int16_t dateityp)
{
    TDateiKopf kopf;
    image::SetField(kopf.Versionstext, version);
    kopf.Dateityp = dateityp;
    return kopf.Schreiben(f) == 1;
}

} // namespace alt
