/*
 * Lets the user pick one section on each of two sides and a kind of diagram, and closes with OK
 * only if two chosen sections can both show it. A variant choice refills the tree of its side, and
 * each change of the selected row is turned at once into the pointers Bauteil and Bereich that the
 * caller reads. Both sides run the same code, told apart by the index 0 or 1. The pointers refer
 * to objects of the project and are not owned here.
 */
#include "aufmass/TBTVergleichDialog.h"

#include "programm/AufmassIds.h"

#include "programm/EnveloIds.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "owl/TModule.h"
#include "records/TEinfachBauteil.h"
#include "win/MessageBox.h"

#include <QApplication>

// The handlers take no argument, so each side has its own entry that passes on 0 or 1. A click on
// a row's button and the open key lead to the same toggle.
DEFINE_RESPONSE_TABLE1(TBTVergleichDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_BV_TEMPERATUR, DiagrammartWaehlen),
    EV_COMMAND(IDC_BV_GLASER, DiagrammartWaehlen),
    EV_COMMAND(IDC_BV_INFO_LINKS, InfoLinks),
    EV_COMMAND(IDC_BV_INFO_RECHTS, InfoRechts),
    EV_COMMAND(IDC_BV_ZU_LINKS, ZuLinks),
    EV_COMMAND(IDC_BV_ZU_RECHTS, ZuRechts),
    EV_COMMAND(IDC_BV_AUF_LINKS, AufLinks),
    EV_COMMAND(IDC_BV_AUF_RECHTS, AufRechts),
    EV_CBN_SELCHANGE(IDC_BV_VARIANTE_LINKS, VarianteLinksWaehlen),
    EV_CBN_SELCHANGE(IDC_BV_VARIANTE_RECHTS, VarianteRechtsWaehlen),
    EV_CHILD_NOTIFY(IDC_BV_BAUM_LINKS, TLN_BUTTON, ZeileAufklappenLinks),
    EV_CHILD_NOTIFY(IDC_BV_BAUM_LINKS, TLN_OPENKEY, ZeileAufklappenLinks),
    EV_CHILD_NOTIFY(IDC_BV_BAUM_RECHTS, TLN_BUTTON, ZeileAufklappenRechts),
    EV_CHILD_NOTIFY(IDC_BV_BAUM_RECHTS, TLN_OPENKEY, ZeileAufklappenRechts),
    EV_CHILD_NOTIFY(IDC_BV_BAUM_LINKS, TLN_SELCHANGE, AuswahlLinks),
    EV_CHILD_NOTIFY(IDC_BV_BAUM_RECHTS, TLN_SELCHANGE, AuswahlRechts),
END_RESPONSE_TABLE;

TBTVergleichDialog::TBTVergleichDialog(TWindow* parent, const TResId& resId, TGesamtProjekt* projekt)
    : TDialog(parent, resId), Projekt(projekt)
{
    Temperatur = new TRadioButton(this, IDC_BV_TEMPERATUR);
    Glaser = new TRadioButton(this, IDC_BV_GLASER);
    Varianten = {new TComboBox(this, IDC_BV_VARIANTE_LINKS), new TComboBox(this, IDC_BV_VARIANTE_RECHTS)};
    Baum = {new TTreeList(this, IDC_BV_BAUM_LINKS), new TTreeList(this, IDC_BV_BAUM_RECHTS)};
    Info = {new TButton(this, IDC_BV_INFO_LINKS), new TButton(this, IDC_BV_INFO_RECHTS)};
    // The order matters: SetupWindow gives the first two the collapse picture and the last two the
    // expand picture.
    Klappen = {new TGlyphButton(this, IDC_BV_ZU_LINKS), new TGlyphButton(this, IDC_BV_ZU_RECHTS),
               new TGlyphButton(this, IDC_BV_AUF_LINKS), new TGlyphButton(this, IDC_BV_AUF_RECHTS)};
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
}

TBTVergleichDialog::~TBTVergleichDialog() = default;

void TBTVergleichDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Abbruch->SetGlyph(IDB_NICHT_ERFUELLT);
    Hilfe->SetGlyph(IDB_UNBEKANNT);
    for (int i = 0; i < 4; ++i) Klappen[static_cast<size_t>(i)]->SetGlyph(i < 2 ? IDB_ZUKLAPPEN : IDB_AUFKLAPPEN);
    // The information on a component type comes from the component library.
    for (TButton* b : Info) b->EnableWindow(static_cast<bool>(InfoZeigen));
    // The entries are added in the order of Projekt->Varianten, so a list index is also a variant
    // index; VarianteWaehlen relies on that. Sorting the list would break it.
    for (TComboBox* c : Varianten) {
        if (Projekt)
            for (const TProjekt* v : Projekt->Varianten) c->AddString(v->Name);
        c->SetSelIndex(0);
    }
    const TProjekt* erste = Projekt && !Projekt->Varianten.IsEmpty() ? Projekt->Varianten[0] : nullptr;
    // Both sides start on the first variant, matching the list entry selected above. Without a
    // project or variants they stay null and the trees empty.
    Variante = {const_cast<TProjekt*>(erste), const_cast<TProjekt*>(erste)};
    // Agrees with the initial Diagrammart 0, which is otherwise set only when a radio button is
    // clicked.
    Temperatur->SetCheck(BF_CHECKED);
    std::vector<QPixmap> bilder;
    if (const TModule* m = GetModule())
        for (UINT id : {IDB_ZEILE_ZU, IDB_ZEILE_OFFEN, IDB_ZEILE_BLATT}) bilder.push_back(m->LoadBitmap(id));
    std::vector<Spaltenbeschreibung> spalten(2);
    spalten[0].Breite = 100, spalten[0].Titel = Text(IDS_BAUTEIL_BEREICH);
    spalten[1].Breite = -1, spalten[1].Titel = Text(IDS_TYP);
    for (int seite = 0; seite < 2; ++seite) {
        TTreeList* b = Baum[static_cast<size_t>(seite)];
        b->SetImages(bilder);
        b->SetColumns(spalten);
        b->SetBackgroundColor(TColor(255, 255, 255));
        // 8 points at 96 dpi: -8 * 96 / 72 is -10 in integer arithmetic. A negative height means
        // the character height, without the internal leading.
        b->SetFont(TFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));
        BaumFuellen(seite);
        AlleAufklappen(seite); // the names of the sections count for the width too
        b->SizeColumnsToContents();
        b->ClearSelection(); // the choice stays
        AlleZuklappen(seite);
    }
}

// Adds a row for each type at level 0, followed by its sections at level 1. AuswahlLesen finds the
// choice by counting through the same order, so the two loops must be changed together.
void TBTVergleichDialog::BaumFuellen(int seite)
{
    TTreeList* b = Baum[static_cast<size_t>(seite)];
    b->ClearRows();
    if (const TProjekt* v = Variante[static_cast<size_t>(seite)]) {
        for (const TRBauteil* typ : v->RBauteile) {
            const int r = b->AddRow(typ->Name, 0);
            b->SetCellText(r, 1, Text(IDS_BAUTEILART_ERSTER + static_cast<UINT>(typ->Bauteilart)).c_str());
            for (const TEinfachBauteil* bereich : typ->Bereiche) b->AddRow(bereich->Name, 1);
        }
    }
    b->SetCurrentRow(0);
    b->SelectRow(0);
    // Read directly, so that the results belong to the new variant even if selecting the row by
    // code sends no notification.
    AuswahlLesen(seite);
}

void TBTVergleichDialog::AuswahlLesen(int seite)
{
    const auto i = static_cast<size_t>(seite);
    // Cleared first, so that no pointer into the previously chosen variant is left when nothing
    // matches.
    Bauteil[i] = nullptr;
    Bereich[i] = nullptr;
    const TProjekt* v = Variante[i];
    if (!v || v->RBauteile.IsEmpty()) return;
    // Rows are numbered across both levels. With type A (sections A1, A2) and type B, the rows are
    // A 0, A1 1, A2 2, B 3: row 2 gives A with A2, row 3 gives B with its first section.
    const int gewaehlt = Baum[i]->GetSelectedRow();
    int zeile = 0;
    for (TRBauteil* typ : v->RBauteile) {
        if (zeile == gewaehlt) {
            Bauteil[i] = typ;
            Bereich[i] = typ->Bereiche.At(0);
            return;
        }
        ++zeile;
        for (TEinfachBauteil* bereich : typ->Bereiche) {
            if (zeile == gewaehlt) {
                Bauteil[i] = typ;
                Bereich[i] = bereich;
                return;
            }
            ++zeile;
        }
    }
}

void TBTVergleichDialog::VarianteWaehlen(int seite)
{
    const auto i = static_cast<size_t>(seite);
    const int index = Varianten[i]->GetSelIndex();
    // No selection gives index -1 and a null variant; BaumFuellen then empties the tree and both
    // results of this side become null.
    Variante[i] = Projekt && index >= 0 ? Projekt->Varianten.At(static_cast<unsigned>(index)) : nullptr;
    BaumFuellen(seite);
    AlleZuklappen(seite);
}

void TBTVergleichDialog::AlleZuklappen(int seite)
{
    TTreeList* b = Baum[static_cast<size_t>(seite)];
    for (int r = 0; r < b->GetRowCount(); ++r) b->OpenRow(r, false);
}

void TBTVergleichDialog::AlleAufklappen(int seite)
{
    TTreeList* b = Baum[static_cast<size_t>(seite)];
    for (int r = 0; r < b->GetRowCount(); ++r) b->OpenRow(r, true, true);
}

void TBTVergleichDialog::ZeileAufklappen(int seite)
{
    TTreeList* b = Baum[static_cast<size_t>(seite)];
    const int r = b->GetCurrentRow();
    // Without a current row there is nothing to toggle.
    if (r < 0) return;
    // Holding Ctrl passes true as the third argument, as AlleAufklappen does for every row.
    b->OpenRow(r, !b->IsRowOpen(r), (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
}

void TBTVergleichDialog::DiagrammartWaehlen()
{
    // If neither button is checked, the last choice stays.
    if (Temperatur->GetCheck() == BF_CHECKED) Diagrammart = 0;
    if (Glaser->GetCheck() == BF_CHECKED) Diagrammart = 1;
}

std::function<void(TWindow*, TRBauteil*)> TBTVergleichDialog::InfoZeigen;

// Without a chosen type nothing happens.
void TBTVergleichDialog::BauteilInfo(int seite)
{
    // The side is checked here because it indexes a fixed array of two.
    if (seite < 0 || seite > 1) return;
    if (TRBauteil* typ = Bauteil[static_cast<size_t>(seite)]; typ && InfoZeigen) InfoZeigen(this, typ);
}

void TBTVergleichDialog::CmHelp() { ProjektHilfe(GetHandle(), 1168); }

void TBTVergleichDialog::CmOk()
{
    // The test needs both sides. If one has no section, the dialog still closes with IDOK, so the
    // caller has to check Bereich for null.
    if (Bereich[0] && Bereich[1]) {
        const bool glaser = Diagrammart == 1;
        const UINT titel = glaser ? IDS_GLASERDIAGRAMM_ANZEIGEN : IDS_TEMPERATURVERLAUF_ANZEIGEN;
        // The left side is tested first, so if neither can show the diagram only the left is
        // reported. The return keeps the dialog open for another choice.
        for (int seite = 0; seite < 2; ++seite) {
            const TEinfachBauteil* b = Bereich[static_cast<size_t>(seite)];
            const bool moeglich = glaser ? b->GlaserDiagrammAnzeigenMoeglich() : b->TemperaturVerlaufAnzeigenMoeglich();
            if (!moeglich) {
                Meldung(GetHandle(), seite == 0 ? IDS_LINKS_NICHT_ANZEIGBAR : IDS_RECHTS_NICHT_ANZEIGBAR, titel,
                        MB_OK | MB_ICONEXCLAMATION);
                return;
            }
        }
    }
    CloseWindow(IDOK);
}
