#include "model/TBauteilDatei.h"

// The library machinery is a template; compiling it here once for component types keeps
// every member checked and out of the callers' objects.
template class TDatensatzDatei<TRBauteil, TBTZeiger>;

int TBauteilDatei::BauteilUebernehmen(TRBauteil* r)
{
    if (!r) return 0;
    TRBauteil* eigener = Liste.Find(r);
    if (!eigener) return 0;
    IndexEintragEntfernen(eigener);
    Liste.DetachPointer(eigener);
    const TBauteilSchluessel alterSchluessel = r->Schluessel;
    r->Schluessel.Gruppe = static_cast<int16_t>(r->Bauteilart + 1);
    if (EinfuegenSatz(r, true)) {
        // A caller's object of equal key takes the place of the library's own record.
        if (eigener != r) delete eigener;
        return 1;
    }
    // Not saved: the library's record goes back where it was; a caller's object stays the caller's.
    r->Schluessel = alterSchluessel;
    Liste.Add(eigener);
    Index.Add(TBTZeiger(eigener));
    return 0;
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
