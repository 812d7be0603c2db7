/*
 * Reads counted lists from the current file position, testing the announced count against the
 * record size before the first entry is created. In the two loops, entries read before a failure
 * stay in the list, so a caller that gets false holds a partial list.
 */
#include "upgrader/common/Listenlesen.h"

#include "upgrader/common/Upgrade.h"

namespace upgrade {

bool TextzeilenLesen(FILE* file, int anzahl, TTextListe& liste)
{
    // An empty list succeeds without the file being looked at.
    if (anzahl == 0) return true;
    return AnzahlPasst(file, anzahl, static_cast<long>(image::LayoutVon<TTextString>::Groesse)) &&
           AddTextStringToList(file, anzahl, liste);
}

bool DimEintraegeLesen(FILE* file, int anzahl, TISListImp<TDimVolumen>& liste)
{
    if (!AnzahlPasst(file, anzahl, static_cast<long>(image::LayoutVon<TDimVolumen>::Groesse))) return false;
    for (int i = 0; i < anzahl; ++i) {
        auto* d = new TDimVolumen();
        if (d->Oeffnen(file) != image::Lesestatus::Gelesen) {
            // The entry has not reached the list yet, so it is freed here.
            delete d;
            return false;
        }
        liste.AddNachGleichen(d);
    }
    return true;
}

bool PlatzierungenLesen(FILE* file, int anzahl, TTypNummerListe& liste, int art)
{
    if (!AnzahlPasst(file, anzahl, static_cast<long>(image::LayoutVon<TTypNummer>::Groesse))) return false;
    for (int i = 0; i < anzahl; ++i) {
        TTypNummer t;
        if (TTypNummer::ImageLayout().LesenDatei(t, file) != image::Lesestatus::Gelesen) return false;
        if (art >= 0) t.Typ = static_cast<int16_t>(art);
        liste.Add(t);
    }
    return true;
}

} // namespace upgrade
