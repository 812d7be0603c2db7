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
#include "toolbelt/Zahlfeld.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The variant's column of the pairs of procedure values.
int VerfahrensSpalte(const TProjekt& v) { return v.GueltigerVerfahrensindex(); }

// The type as its file holds it, to tell whether a dialog changed it; empty when it cannot be
// written.
std::string Dateibild(const TRBauteil& b)
{
    char* puffer = nullptr;
    size_t groesse = 0;
    FILE* f = open_memstream(&puffer, &groesse);
    if (!f) return {};
    const bool gut = b.Speichern(f);
    std::fclose(f);
    std::string bild = gut && puffer ? std::string(puffer, groesse) : std::string();
    std::free(puffer);
    return bild;
}

// A placement is part of the project: a change to it shows in the status bar at once.
void PlatzierungGeaendert(TProgrammZustand& zustand)
{
    zustand.SetGeaendert(true);
    zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

// Whether the list is the one entry it was given, as it was given.
bool UnveraendertesVorgabeeintrag(const TDimListe& liste, const TDimVolumen* vorgabe)
{
    if (liste.GetItemsInContainer() != 1 || !vorgabe) return false;
    const TDimVolumen& e = **liste.begin();
    return std::memcmp(e.Name, vorgabe->Name, sizeof e.Name) == 0 && e.Nummer == vorgabe->Nummer &&
           std::memcmp(&e.Wert, &vorgabe->Wert, sizeof e.Wert) == 0 && e.MitFormel == vorgabe->MitFormel &&
           (!e.Formel || e.Formel->IsEmpty()) && (!e.Variablen || e.Variablen->IsEmpty());
}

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
    // Confirmed as it opened: nothing to take over or compute again.
    if (const std::string alt = Dateibild(*Bauteil); !alt.empty() && Dateibild(kopie) == alt) return;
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
    // A placement without a list of entries opens on one entry of its stored area.
    bool vorgabe = false;
    if (p->DimListe.IsEmpty()) {
        auto* e = new TDimVolumen();
        image::SetField(e->Name, Text(IDS_FLAECHE) + " 1");
        e->Wert = p->Flaeche;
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
    if (vorgabe && position == p->PBZusatz1 && UnveraendertesVorgabeeintrag(kopie, *p->DimListe.begin())) {
        // Confirmed as it opened: the placement stays as it was, without a list.
        p->DimListe.Flush();
        return;
    }
    p->PBZusatz1 = static_cast<int32_t>(position);
    p->DimListe.Flush();
    std::vector<TDimVolumen*> neu(kopie.begin(), kopie.end());
    kopie.Flush(NoDelete);
    p->DimListe.AlleNachGleichen(std::move(neu));
    double flaeche = 0.0;
    for (const TDimVolumen* e : p->DimListe) flaeche += e->Wert;
    if (flaeche != p->Flaeche) {
        p->Flaeche = flaeche;
        v->FlaecheBerechnen(p);
    }
    ErgebnisseAnzeigen(1, 0, 1, 0);
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    PlatzierungGeaendert(Zustand);
    Geaendert = 1;
}

void TBauteilDialog::CmFxEingeben()
{
    TProjekt* v = Variante();
    TPBauteil* p = AktPBauteil;
    if (!v || !p) return;
    TF_xTransfer daten{};
    daten.Eigen = p->F_xEigen ? 1 : 0;
    const double f_x = p->F_x[VerfahrensSpalte(*v)];
    std::snprintf(daten.F_x, sizeof daten.F_x, "%s", zahlfeld::Text(f_x, 2).c_str());
    std::memcpy(daten.Kommentar, p->F_xText, sizeof daten.Kommentar - 1);
    TF_xDialog dialog(this, IDD_F_X, &daten);
    if (dialog.Execute() != IDOK) return;
    const auto eigen = p->F_xEigen;
    p->F_xEigen = daten.Eigen == 1 ? 1 : 0;
    // A figure left as it opened keeps both columns as they were.
    const double neu = zahlfeld::ZurueckAusEdit(daten.F_x, f_x, 2);
    const bool wert = std::memcmp(&neu, &f_x, sizeof neu) != 0;
    if (wert) p->F_x[0] = p->F_x[1] = neu;
    char kommentar[sizeof p->F_xText] = {};
    std::memcpy(kommentar, daten.Kommentar, std::min(sizeof kommentar - 1, strnlen(daten.Kommentar, sizeof daten.Kommentar)));
    const bool text = std::strncmp(kommentar, p->F_xText, sizeof kommentar) != 0;
    if (text) std::memcpy(p->F_xText, kommentar, sizeof kommentar);
    if (!wert && !text && eigen == p->F_xEigen) return;
    PlatzierungGeaendert(Zustand);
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
    const double h = p->H_Zusatz[VerfahrensSpalte(*v)];
    std::snprintf(daten.DeltaHT, sizeof daten.DeltaHT, "%s", zahlfeld::Text(h, 1).c_str());
    THTFHDialog dialog(this, IDD_HTFH, &daten);
    if (dialog.Execute() != IDOK) return;
    const double neu = zahlfeld::ZurueckAusEdit(daten.DeltaHT, h, 1);
    if (std::memcmp(&neu, &h, sizeof neu) == 0) return;
    p->H_Zusatz[0] = p->H_Zusatz[1] = neu;
    PlatzierungGeaendert(Zustand);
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
