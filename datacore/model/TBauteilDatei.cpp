#include "model/TBauteilDatei.h"

// The library machinery is a template; compiling it here once for component types keeps
// every member checked and out of the callers' objects.
template class TDatensatzDatei<TRBauteil, TBTZeiger>;

TSpeicherergebnis TBauteilDatei::BauteilUebernehmen(TRBauteil* r)
{
    if (!r) return DateiNichtGeschrieben;
    TRBauteil* eigener = Liste.Find(r);
    if (!eigener) return DateiNichtGeschrieben;
    IndexEintragEntfernen(eigener);
    Liste.DetachPointer(eigener);
    const TBauteilSchluessel alterSchluessel = r->Schluessel;
    r->Schluessel.Gruppe = static_cast<int16_t>(r->Bauteilart + 1);
    if (EinfuegenSatz(r, true) == DateiGeschrieben) {
        // A caller's object of equal key takes the place of the library's own record.
        if (eigener != r) delete eigener;
        return DateiGeschrieben;
    }
    // Not saved: the library's record goes back where it was; a caller's object stays the caller's.
    r->Schluessel = alterSchluessel;
    Liste.Add(eigener);
    Index.Add(TBTZeiger(eigener));
    return DateiNichtGeschrieben;
}

void TBauteilDatei::IndexEintragEntfernen(const TRBauteil* r)
{
    const TBTZeiger z(const_cast<TRBauteil*>(r));
    const TBTZeiger* erster = Index.Find(z);
    if (erster && erster->Zeiger == r) {
        Index.Detach(z);
        return;
    }
    // Another record of equal key comes first in the index: build it again without r.
    Index.Flush();
    for (TRBauteil* e : Liste)
        if (e != r) Index.Add(TBTZeiger(e));
}
