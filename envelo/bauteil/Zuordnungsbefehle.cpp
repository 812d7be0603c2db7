// The component dialog's commands on the placed component selected in the tree of placed
// components: its area as a list of dimension entries, its F_x and its Delta H_T,FH.

#include "bauteil/TBauteilDialog.h"

#include "bauteil/TBauteilTypDialog.h"
#include "programm/BauteilIds.h"

#include "core/Zahltext.h"
#include "programm/AufmassIds.h"
#include "programm/EnveloIds.h"
#include "programm/Flaechenliste.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "model/TProjekt.h"
#include "toolbelt/QVRSprintf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The variant's column of the pairs of procedure values.
int VerfahrensSpalte(const TProjekt& v) { return v.GueltigerVerfahrensindex(); }

} // namespace

void TBauteilDialog::CmBauteilTyp()
{
    TRBauteil kopie(*Bauteil);
    const int bereich = AktBereich ? AktBereich->Nummer : 0;
    TProjekt* v = Variante();
    {
        TBauteilTypDialog dialog(this, IDD_BAUTEIL_TYP, &kopie, v, Zustand.HilfeDateiPfad.c_str());
        if (dialog.Execute() != IDOK) return;
    }
    // Taking the copy over rebuilds the sections: the current one is found again by its number.
    AktBereich = nullptr;
    if (Projekt && v) v->BauteilUebernehmen(kopie);
    else *Bauteil = kopie;
    BauteilGrafikGeaendert = 1;
    AktBereich = Bauteil->Bereich(bereich);
    if (!AktBereich) AktBereich = Bauteil->Bereich(0);
    ErgebnisseAnzeigen(1, 1, 0, 2);
    const int zeile = Zeile();
    SchichtBaumFuellen();
    Schichten->SetCurrentRow(zeile);
    Schichten->SelectRow(zeile);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    Geaendert = 1;
}

void TBauteilDialog::CmFlaecheEingeben()
{
    TProjekt* v = Variante();
    TPBauteil* p = AktPBauteil;
    if (!v || !p) return;
    bool vorgabe = false;
    if (p->DimListe.IsEmpty()) {
        auto* e = new TDimVolumen();
        image::SetField(e->Name, Text(IDS_FLAECHE) + " 1");
        p->DimListe.Add(e);
        vorgabe = true;
    }
    TDimListe kopie;
    for (const TDimVolumen* e : p->DimListe) kopie.AddNachGleichen(new TDimVolumen(*e));
    const std::string name(p->Name, strnlen(p->Name, sizeof p->Name));
    long position = p->PBZusatz1;
    double l_g = 0.0, l_p = 0.0;
    if (!FlaechenlisteEingeben(this, kopie, position, name.c_str(), l_g, l_p, false, Zustand.DatenbankPfad)) {
        if (vorgabe) p->DimListe.Flush();
        return;
    }
    p->PBZusatz1 = static_cast<int32_t>(position);
    p->DimListe.Flush();
    std::vector<TDimVolumen*> neu(kopie.begin(), kopie.end());
    kopie.Flush(NoDelete);
    p->DimListe.AlleNachGleichen(std::move(neu));
    p->Flaeche = 0.0;
    for (const TDimVolumen* e : p->DimListe) p->Flaeche += e->Wert;
    v->FlaecheBerechnen(p);
    ErgebnisseAnzeigen(1, 0, 1, 0);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    Geaendert = 1;
}

void TBauteilDialog::CmFxEingeben()
{
    TProjekt* v = Variante();
    TPBauteil* p = AktPBauteil;
    if (!v || !p) return;
    TF_xTransfer daten{};
    daten.Eigen = p->F_xEigen ? 1 : 0;
    zahltext::Drucken(daten.F_x, sizeof daten.F_x, "%3.2lf", p->F_x[VerfahrensSpalte(*v)]);
    std::memcpy(daten.Kommentar, p->F_xText, sizeof daten.Kommentar - 1);
    TF_xDialog dialog(this, IDD_F_X, &daten);
    if (dialog.Execute() != IDOK) return;
    p->F_xEigen = daten.Eigen == 1 ? 1 : 0;
    p->F_x[0] = p->F_x[1] = zahltext::FuehrendeZahl(daten.F_x);
    std::memset(p->F_xText, 0, sizeof p->F_xText);
    std::memcpy(p->F_xText, daten.Kommentar, strnlen(daten.Kommentar, sizeof daten.Kommentar));
    ErgebnisseAnzeigen(1, 0, 0, 0);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    Geaendert = 1;
}

void TBauteilDialog::CmFlaechenheizung()
{
    TProjekt* v = Variante();
    TPBauteil* p = AktPBauteil;
    if (!v || !p) return;
    THTFHTransfer daten{};
    zahltext::Drucken(daten.DeltaHT, sizeof daten.DeltaHT, "%2.1lf", p->H_Zusatz[VerfahrensSpalte(*v)]);
    THTFHDialog dialog(this, IDD_HTFH, &daten);
    if (dialog.Execute() != IDOK) return;
    p->H_Zusatz[0] = p->H_Zusatz[1] = zahltext::FuehrendeZahl(daten.DeltaHT);
    ErgebnisseAnzeigen(1, 0, 0, 0);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    Geaendert = 1;
}

void TBauteilDialog::EvZuordnungKlick()
{
    switch (Projektbauteile->GetNotifyColumn() >= 0 ? Projektbauteile->GetNotifyColumn()
                                                     : Projektbauteile->GetCurrentColumn()) {
    case 3: CmFlaecheEingeben(); break;
    case 4: CmFxEingeben(); break;
    case 6: CmFlaechenheizung(); break;
    default: break;
    }
}
