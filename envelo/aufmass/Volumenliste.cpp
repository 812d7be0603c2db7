#include "aufmass/Volumenliste.h"

#include "programm/AufmassIds.h"

#include "programm/Texte.h"

#include "core/ByteImage.h"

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
    if (dialog.Execute() != IDOK) {
        if (vorgabe) liste.Flush();
        return false;
    }
    liste.Flush();
    std::vector<TDimVolumen*> neu(kopie.begin(), kopie.end());
    kopie.Flush(NoDelete);
    liste.AlleNachGleichen(std::move(neu));
    summe = 0;
    for (const TDimVolumen* e : liste) summe += e->Wert;
    return true;
}
