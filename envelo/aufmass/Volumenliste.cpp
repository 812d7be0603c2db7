/*
 * Edits through a copy: the entries are duplicated into a second list, the dialog changes that
 * one, and the copies move into the caller's list only when they differ from it. The comparison
 * takes each entry's byte image first and then its two line lists by content.
 */
#include "aufmass/Volumenliste.h"

#include "programm/AufmassIds.h"

#include "programm/Texte.h"

#include "core/ByteImage.h"

#include <cstring>

namespace {

bool GleicheZeilen(const TTextListe* a, const TTextListe* b)
{
    // A missing list counts as empty, so null equals a list without lines and the loop never
    // touches a null pointer.
    const unsigned na = a ? a->GetItemsInContainer() : 0, nb = b ? b->GetItemsInContainer() : 0;
    if (na != nb) return false;
    for (unsigned i = 0; i < na; ++i)
        if ((*a)[i]->Nummer != (*b)[i]->Nummer || std::strncmp((*a)[i]->Text, (*b)[i]->Text, sizeof (*a)[i]->Text) != 0)
            return false;
    return true;
}

} // namespace

bool GleicheEintraege(const TDimListe& a, const TDimListe& b)
{
    if (a.GetItemsInContainer() != b.GetItemsInContainer()) return false;
    for (unsigned i = 0; i < a.GetItemsInContainer(); ++i) {
        const TDimVolumen &x = *a[i], &y = *b[i];
        if (TDimVolumen::ImageLayout().Bild(x) != TDimVolumen::ImageLayout().Bild(y) ||
            !GleicheZeilen(x.Variablen, y.Variablen) || !GleicheZeilen(x.Formel, y.Formel))
            return false;
    }
    return true;
}

bool VolumenlisteBearbeiten(TWindow* parent, TDimListe& liste, const char* name, const std::string& bibliothek,
                            double& summe)
{
    bool vorgabe = false;
    if (liste.IsEmpty()) {
        auto* e = new TDimVolumen();
        image::SetField(e->Name, Text(IDS_VOLUMEN) + " 1");
        e->Position = 0;
        liste.Add(e);
        vorgabe = true;
    }
    TDimListe kopie;
    for (const TDimVolumen* e : liste) kopie.AddNachGleichen(new TDimVolumen(*e));
    TFlaechenVolumenDialog dialog(parent, IDD_FLAECHEN_VOLUMEN, &kopie, 0, name, TFlaechenVolumenDialog::Volumen, 0, 0,
                                  false, bibliothek);
    if (dialog.Execute() != IDOK || GleicheEintraege(kopie, liste)) {
        if (vorgabe) liste.Flush();
        return false;
    }
    liste.Flush();
    std::vector<TDimVolumen*> neu(kopie.begin(), kopie.end());
    // The copies now belong to `neu`; a flush that deleted them here would hand dangling pointers
    // to `liste`.
    kopie.Flush(NoDelete);
    liste.AlleNachGleichen(std::move(neu));
    // Summed afresh from the new entries; on a false return the caller's value stays untouched.
    summe = 0;
    for (const TDimVolumen* e : liste) summe += e->Wert;
    return true;
}
