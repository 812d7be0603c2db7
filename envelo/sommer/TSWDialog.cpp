// The room list's set-up, its tree and the commands that change only the view, the A1
// switch or names; the commands on rooms and windows are in SWBefehle.cpp.

#include "sommer/TSWDialog.h"

#include "sommer/SommerIds.h"

#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"

#include "programm/Hauptclient.h"

#include "programm/Datenblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TMDI.h"
#include "owl/TModule.h"
#include "toolbelt/ProfileText.h"
#include "toolbelt/Numerik.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

// Buttons, popup commands and tree notifications meet here. Where several entries name one
// handler, as with CmAendern for the button, the menu, a double click on a row and Return, the
// handler cannot tell them apart and works on AktRaum or AktFenster.
DEFINE_RESPONSE_TABLE1(TSWDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDCANCEL, CmCancel),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_SW_AUFKLAPPEN, CmAlleAufklappen),
    EV_COMMAND(IDC_SW_ZUKLAPPEN, CmAlleZuklappen),
    EV_COMMAND(IDC_SW_NEUER_RAUM, CmNeuerRaum),
    EV_COMMAND(CM_SW_NEUER_RAUM, CmNeuerRaum),
    EV_COMMAND(IDC_SW_NEUES_FENSTER, CmNeuesFenster),
    EV_COMMAND(CM_SW_NEUES_FENSTER, CmNeuesFenster),
    EV_COMMAND(IDC_SW_PROJEKTFENSTER, CmProjektfenster),
    EV_COMMAND(IDC_SW_AENDERN, CmAendern),
    EV_COMMAND(CM_SW_AENDERN, CmAendern),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_ROWDBLCLK, CmAendern),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_RETURN, CmAendern),
    EV_COMMAND(IDC_SW_KOPIEREN, CmKopieren),
    EV_COMMAND(CM_SW_KOPIEREN, CmKopieren),
    EV_COMMAND(IDC_SW_LOESCHEN, CmLoeschen),
    EV_COMMAND(CM_SW_LOESCHEN, CmLoeschen),
    EV_COMMAND(IDC_SW_OPTIMIEREN, CmOptimieren),
    EV_COMMAND(IDC_SW_PRUEFUNG_A1, CmPruefungA1),
    // The summer data sheet of the list's edition, while the program has it.
    EV_COMMAND(CM_SW_DATENBLATT, CmDatenblatt),
    EV_COMMAND_ENABLE(CM_SW_DATENBLATT, CeDatenblatt),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_SELCHANGE, EvAuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_BUTTON, EvAufklappen),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_OPENKEY, EvAufklappen),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_DROP, EvZiehenEnde),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_DRAGBEGIN, EvZiehenUeber),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_DRAGMOVE, EvZiehenUeber),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_DRAGCANCEL, EvZiehenAbbruch),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_DBLCLK, EvNameBearbeitenBeginn),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_EDITCANCEL, EvNameBearbeitenAbbruch),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_EDITACCEPT, EvNameBearbeitenEnde),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_MENUKEY, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_SW_BAUM, TLN_RCLICK, EvKontextmenue),
END_RESPONSE_TABLE;

namespace {

// Serves only as the edit's object name, by which it can be found among the tree's children.
constexpr int NamensfeldId = 500; // the rename edit, made in code
// Limits the typing in the edit and cuts the text again on acceptance, because NamensTextSetzen
// can supply a longer one when there is no edit.
constexpr int NameLesen = 80;     // characters a rename reads

const TColor Raumhintergrund(0xFF, 0xFF, 0x7F); // 0x7FFFFF: pale yellow
const TColor Rot(255, 0, 0), Gruen(0, 255, 0), Schwarz(0, 0, 0);

// The wheel over the tree reaches the dialog, which moves the current row.
class TSWRadFilter : public QObject
{
public:
    // The filter belongs to besitzer and goes with it, so the callback may hold the dialog's
    // pointer as long as besitzer does not outlive the dialog.
    TSWRadFilter(QObject* besitzer, std::function<void(int)> rad) : QObject(besitzer), Rad(std::move(rad)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        // A purely horizontal turn has delta 0: it moves no row, but is swallowed like the others
        // so that the tree does not scroll by itself.
        if (delta != 0) Rad(delta);
        return true;
    }

private:
    std::function<void(int)> Rad;
};

} // namespace

// Without a project or a current variant, AktVariante and both lists stay null. The dialog still
// opens, with an empty tree, and the methods that need them check for null.
TSWDialog::TSWDialog(TWindow* parent, const TResId& resId, bool neueNorm, TProgrammZustand& zustand)
    : TDialog(parent, resId), NeueNorm(neueNorm), Zustand(zustand)
{
    EigenerBaum = new TTreeList(this, IDC_SW_BAUM);
    // Liste is what the methods drive; EigenerBaum stays the real control even when BaumSetzen
    // puts another list in its place.
    Liste = EigenerBaum;
    if (TGesamtProjekt* p = zustand.Projekt(); p && p->AktVariante) {
        AktVariante = p->AktVariante;
        RaumListe = neueNorm ? &AktVariante->SWRaeume2003 : &AktVariante->SWRaeume2001;
        FensterListe = neueNorm ? &AktVariante->SWFenster2003 : &AktVariante->SWFenster2001;
    }
    for (int id : {IDC_SW_ZUKLAPPEN, IDC_SW_AUFKLAPPEN}) new TGlyphButton(this, id);
    new TGlyphButton(this, IDOK, TGlyphButton::btClose);
    new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
    new TCheckBox(this, IDC_SW_PRUEFUNG_A1);
    // Holds up to 28 characters and the terminating zero; the default text needs 11.
    char text[29] = "";
    GetPrivateProfileString("Einstellungen", "SWWindowSp", "150,150,150", text, sizeof text,
                            zustand.IniDateiPfad.c_str());
    Spaltenbreiten = SpaltenbreitenLesen(text);
}

TSWDialog::~TSWDialog() = default;

// The three widths stand or fall together: "200,80,80" is taken as it is, while "200,80" or
// "200,-1,80" gives 150 for all three. A width of 0 is valid.
std::array<int, 3> TSWDialog::SpaltenbreitenLesen(const std::string& text)
{
    int w[3] = {0, 0, 0};
    const unsigned n = ProfileParseIntegers(text.c_str(), w, 3);
    if (n != 3 || w[0] < 0 || w[1] < 0 || w[2] < 0) return {150, 150, 150};
    return {w[0], w[1], w[2]};
}

// Null brings back the dialog's own tree, so Liste is never null after construction.
void TSWDialog::BaumSetzen(TTreeListInterface* baum) { Liste = baum ? baum : EigenerBaum; }

HWND TSWDialog::BaumFenster() const { return Liste == EigenerBaum ? EigenerBaum->GetHandle() : FremdesBaumfenster; }

void TSWDialog::SetupWindow()
{
    TDialog::SetupWindow();
    TOffeneFenster& f = Fensterverzeichnis();
    // The two editions have separate entries in the register of open windows. The host window is
    // entered if there is one, else the dialog itself.
    FensterEintragen(NeueNorm ? f.Raumliste : f.Raumliste2001, Fenster ? Fenster : this);
    const auto zeigen = [this](std::initializer_list<int> ids, bool an) {
        for (int id : ids)
            if (TWindow* w = ChildWithId(id)) w->ShowWindow(an ? SW_SHOW : SW_HIDE);
    };
    if (!NeueNorm) {
        zeigen({IDC_SW_T_TABELLE_2001, IDC_SW_T_BEDINGUNG_2001}, true);
        zeigen({IDC_SW_T_TABELLE_2003, IDC_SW_T_TABELLE_A1, IDC_SW_T_BEDINGUNG_2003, IDC_SW_T_BEDINGUNG_ANDERE,
                IDC_SW_PRUEFUNG_A1, IDC_SW_OPTIMIEREN},
               false);
        // The requirement follows the regulation's edition, as in the 2003 window.
        const bool dreissig = AktVariante && AktVariante->EnEVAusgabe == 2;
        zeigen({IDC_SW_T_ANFORDERUNG_30}, dreissig);
        zeigen({IDC_SW_T_ANFORDERUNG}, !dreissig);
    } else {
        zeigen({IDC_SW_T_TABELLE_2001, IDC_SW_T_BEDINGUNG_2001}, false);
        if (AktVariante && AktVariante->EnEVAusgabe == 2) {
            zeigen({IDC_SW_PRUEFUNG_A1, IDC_SW_T_BEDINGUNG_2003, IDC_SW_T_BEDINGUNG_A, IDC_SW_T_ANFORDERUNG_30}, true);
            zeigen({IDC_SW_T_BEDINGUNG_ANDERE, IDC_SW_T_ANFORDERUNG}, false);
        } else {
            // Only the regulation's edition 2 knows the draft; the switch is cleared without
            // counting as a change.
            if (AktVariante) AktVariante->SWBerechnungsvariante = 0;
            // The title chosen by the switch before it was cleared follows it.
            if (Fenster) Fenster->SetCaption(Text(IDS_SW_TITEL_2003).c_str());
            zeigen({IDC_SW_PRUEFUNG_A1, IDC_SW_T_BEDINGUNG_2003, IDC_SW_T_BEDINGUNG_A, IDC_SW_T_ANFORDERUNG_30}, false);
            zeigen({IDC_SW_T_BEDINGUNG_ANDERE, IDC_SW_T_ANFORDERUNG}, true);
        }
        // Read only after the branch above may have cleared the switch, so the check box, the
        // table labels and the optimise button agree with the stored value.
        const bool a1 = AktVariante && AktVariante->SWBerechnungsvariante;
        CheckDlgButton(IDC_SW_PRUEFUNG_A1, a1 ? BF_CHECKED : BF_UNCHECKED);
        zeigen({IDC_SW_T_TABELLE_2003, IDC_SW_OPTIMIEREN}, !a1);
        zeigen({IDC_SW_T_TABELLE_A1}, a1);
    }
    GlyphenSetzen();

    std::vector<QPixmap> bilder;
    if (const TModule* m = GetModule())
        for (UINT id : {IDB_ZEILE_ZU, IDB_ZEILE_OFFEN, IDB_ZEILE_BLATT}) bilder.push_back(m->LoadBitmap(id));
    if (!bilder.empty()) Liste->SetImages(bilder);
    const auto spalte = [](int breite, bool zahl, UINT titel) {
        Spaltenbeschreibung s;
        s.Breite = breite;
        s.Ausrichtung = zahl ? TAusrichtung::Rechts : TAusrichtung::Links;
        s.TitelAusrichtung = s.Ausrichtung;
        s.Titel = Text(titel);
        return s;
    };
    Liste->SetColumns({spalte(Spaltenbreiten[0], false, IDS_SPALTE_RAUM), spalte(Spaltenbreiten[1], true, IDS_SPALTE_S),
                       spalte(Spaltenbreiten[2], true, IDS_SPALTE_S_MAX), spalte(-1, false, IDS_SPALTE_ERFUELLT)});
    Liste->SetFont(TFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));
    Liste->SetBackgroundColor(TColor::White);
    Liste->EnableDrag(true);
    // Qt delivers the wheel over a scroll area to its viewport, so the filter has to sit there and
    // not on the tree widget itself.
    if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(EigenerBaum->GetWidget()))
        flaeche->viewport()->installEventFilter(new TSWRadFilter(Context(), [this](int d) { EvMouseWheel(d); }));

    // Row 0 is the wish for the first selection; BaumFuellen selects it, or no row if the tree is
    // empty. The columns are set by now, as the cell texts need them.
    AktZeile = 0;
    BaumFuellen();
    // A stored first width of 0 asks for widths that fit the contents, which can be measured only
    // once the rows are in.
    if (Spaltenbreiten[0] == 0) Liste->SizeColumnsToContents();
    KennwerteAnzeigen();
}

void TSWDialog::GlyphenSetzen()
{
    const struct
    {
        int Knopf;
        UINT Bild;
    } glyphen[] = {{IDC_SW_ZUKLAPPEN, IDB_ZUKLAPPEN},
                   {IDC_SW_AUFKLAPPEN, IDB_AUFKLAPPEN},
                   {IDOK, IDB_ERFUELLT},
                   {IDHELP, IDB_UNBEKANNT}};
    for (const auto& g : glyphen)
        if (auto* k = dynamic_cast<TGlyphButton*>(ChildWithId(g.Knopf))) k->SetGlyph(g.Bild);
}

void TSWDialog::KennwerteAnzeigen()
{
    if (!AktVariante) return;
    // The share is stored as a fraction and shown in percent: 0.25 becomes "25.00".
    SetDlgItemText(IDC_SW_FENSTERANTEIL, QVR_format("%3.2lf", AktVariante->Fensterflaechenanteil * 100.0).c_str());
    SetDlgItemText(IDC_SW_PRUEFPFLICHT,
                   Text(AktVariante->SWZuPruefen ? IDS_SW_ZU_PRUEFEN : IDS_SW_NICHT_ZU_PRUEFEN).c_str());
}

// The base class is asked first, so a refused close writes nothing. The widths are stored here
// because the tree still exists; negative ones are raised to 0, as SpaltenbreitenLesen would
// reject all three for one negative number.
bool TSWDialog::CanClose()
{
    if (!TDialog::CanClose()) return false;
    const std::vector<Spaltenbeschreibung> spalten = Liste->GetColumns();
    for (size_t i = 0; i < 3 && i < spalten.size(); ++i) Spaltenbreiten[i] = std::max(0, spalten[i].Breite);
    char text[64];
    ProfileMakeIntegers(text, sizeof text, Spaltenbreiten.data(), 3);
    WritePrivateProfileString("Einstellungen", "SWWindowSp", text, Zustand.IniDateiPfad.c_str());
    return true;
}

void TSWDialog::Destroy(int retVal)
{
    // An open rename is dropped, not accepted, and its edit is deleted while the tree is still
    // there.
    EvNameBearbeitenAbbruch();
    TDialog::Destroy(retVal);
}

bool TSWDialog::HandleQtEvent(QObject* target, QEvent* event)
{
    // Takes the wheel over the dialog's own surface; over the tree the filter has already handled
    // it.
    if (event->type() == QEvent::Wheel && target == GetWidget()) {
        EvMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return TDialog::HandleQtEvent(target, event);
}

// --- the tree ---

TSWDialog::TRaumzeile TSWDialog::Raumzeile(const TSWRaum& r)
{
    TRaumzeile z;
    // A negative S means that there is no value: both figures become "--", and so does the verdict
    // if NachweisMoeglich is set.
    if (r.S < 0) {
        z.S = z.S_max = "--";
    } else {
        // With the places that tell S from its limit, so "nein" never stands beside two equal figures.
        const int n = EntscheidendeStellen(r.S, r.S_zul, 3);
        z.S = QVR_format("%4.*lf", n, r.S);
        z.S_max = QVR_format("%4.*lf", n, r.S_zul);
    }
    // With NachweisMoeglich the verdict compares S with its limit, and equality counts as met.
    // Without it, the result of RueckkonvertierungGV decides, 0 giving yes.
    if (r.NachweisMoeglich) z.Erfuellt = r.S < 0 ? "--" : Text(r.S <= r.S_zul ? IDS_JA : IDS_NEIN);
    else z.Erfuellt = Text(r.RueckkonvertierungGV() == 0 ? IDS_JA : IDS_NEIN);
    // The colour looks only at the figures: S 0.050 against 0.040 is red, 0.030 against 0.040
    // green, and an S of 0 or below stays black whatever the verdict says.
    z.Farbe = r.S > 0 && r.S_zul < r.S ? Rot : r.S > 0 && r.S <= r.S_zul ? Gruen : Schwarz;
    return z;
}

void TSWDialog::RaumZeileEinfuegen(const TSWRaum& raum)
{
    // Level 0 makes the row a branch; the window rows that follow at level 1 belong to it until
    // the next room is added.
    const int zeile = Liste->AddRow(raum.Name, 0);
    const TRaumzeile z = Raumzeile(raum);
    Liste->SetCellText(zeile, 1, z.S.c_str());
    Liste->SetCellText(zeile, 2, z.S_max.c_str());
    Liste->SetCellText(zeile, 3, z.Erfuellt.c_str());
    for (int s = 0; s < 4; ++s) Liste->SetCellBackground(zeile, s, Raumhintergrund);
    Liste->SetCellTextColor(zeile, 3, z.Farbe);
}

void TSWDialog::FensterZeileEinfuegen(const TSWFenster& fenster) { Liste->AddRow(fenster.Name, 1); }

// Rebuilds all rows from the lists: each room, then its windows in the order of its own list.
// ZeileSuchen and ZeileAuswerten count in this same order, so a change to the order or to the
// skipping of windows must be made in all three.
void TSWDialog::BaumFuellen()
{
    Liste->ClearRows();
    if (RaumListe && FensterListe)
        for (const TSWRaum* r : *RaumListe) {
            // The count before the insertion is the index of the room's row. It is kept because
            // the open state is set only after the windows have been added below it.
            const int zeile = Liste->GetRowCount();
            RaumZeileEinfuegen(*r);
            // A window number that names no window of the group is passed over.
            for (const TTypNummer& e : r->FensterListe) {
                int16_t nummer = e.Nummer;
                if (const TSWFenster* w = FensterListe->FirstThat(SWFensterListCondFunc1, &nummer))
                    FensterZeileEinfuegen(*w);
            }
            Liste->OpenRow(zeile, r->Aufgeklappt != 0);
        }
    AuswahlWiederherstellen();
    if (AktZeile >= 0) Liste->ScrollRowIntoView(AktZeile);
}

// After a deletion the old row may be gone, so the search goes upwards: with AktZeile 5 and rows 0
// to 3 left, 5 and 4 fail and 3 is selected. In an empty tree it ends at -1, which
// EvAuswahlGeaendert turns back into 0.
void TSWDialog::AuswahlWiederherstellen()
{
    while (AktZeile >= 0 && Liste->SelectRow(AktZeile) < 0) --AktZeile;
    EvAuswahlGeaendert();
}

void TSWDialog::ZeileWaehlen() { Liste->SelectRow(AktZeile); }

// Counts rows without asking the tree, closed branches included. With a first room of two windows,
// the second room is row 3; if one of those windows is not in FensterListe, it is row 2. A window
// number listed in several rooms gives the first of its rows.
int TSWDialog::ZeileSuchen(short nummer, int art) const
{
    if (!RaumListe || !FensterListe) return -1;
    int zeile = 0;
    for (const TSWRaum* r : *RaumListe) {
        if (art == 0 && r->Nummer == nummer) return zeile;
        ++zeile;
        for (const TTypNummer& e : r->FensterListe) {
            int16_t n = e.Nummer;
            if (!FensterListe->FirstThat(SWFensterListCondFunc1, &n)) continue;
            if (art == 1 && n == nummer) return zeile;
            ++zeile;
        }
    }
    return -1;
}

// The reverse of ZeileSuchen. For a first room with two windows, row 0 gives the room, row 2 its
// second window and row 3 the next room. A row beyond the last leaves both pointers null but is
// still returned, so callers must test the pointers and not the result.
int TSWDialog::ZeileAuswerten(TSWRaum*& raum, TSWFenster*& fenster, int zeile) const
{
    raum = nullptr;
    fenster = nullptr;
    if (zeile == -1) zeile = Liste->GetSelectedRow();
    if (zeile < 0 || !RaumListe || !FensterListe) return zeile;
    int i = 0;
    for (TSWRaum* r : *RaumListe) {
        if (i++ == zeile) {
            raum = r;
            return zeile;
        }
        for (const TTypNummer& e : r->FensterListe) {
            int16_t n = e.Nummer;
            TSWFenster* w = FensterListe->FirstThat(SWFensterListCondFunc1, &n);
            if (!w) continue;
            if (i++ == zeile) {
                fenster = w;
                return zeile;
            }
        }
    }
    return zeile;
}

void TSWDialog::EvAuswahlGeaendert()
{
    // The current room, window and row are renewed together, so the commands never combine a new
    // row with an old object.
    AktZeile = ZeileAuswerten(AktRaum, AktFenster, -1);
    if (AktZeile < 0) AktZeile = 0;
    SchalterAktualisieren();
}

void TSWDialog::SchalterAktualisieren()
{
    // The button for a new room is left out, as it must work in an empty list too. The new-window
    // button needs a selection, which tells it the room.
    const bool an = AktRaum || AktFenster;
    for (int id : {IDC_SW_AENDERN, IDC_SW_KOPIEREN, IDC_SW_LOESCHEN, IDC_SW_OPTIMIEREN, IDC_SW_NEUES_FENSTER,
                   IDC_SW_PROJEKTFENSTER})
        if (TWindow* w = ChildWithId(id)) w->EnableWindow(an);
}

// --- the view ---

void TSWDialog::CmOk()
{
    // Return during a rename accepts the name and keeps the dialog open, even when the name is
    // refused as empty.
    if (NameBearbeiten()) {
        EvNameBearbeitenEnde();
        return;
    }
    // Posted, not called, so the window closes only after this handler has returned.
    if (Fenster) Fenster->PostMessage(WM_CLOSE);
}

void TSWDialog::CmCancel()
{
    if (NameBearbeiten()) {
        EvNameBearbeitenAbbruch();
        return;
    }
    if (Fenster) Fenster->PostMessage(WM_CLOSE);
}

void TSWDialog::CmHelp() { ProjektHilfe(GetHandle(), HILFE_SW_RAUMLISTE); }

void TSWDialog::CmAlleAufklappen()
{
    if (RaumListe)
        for (TSWRaum* r : *RaumListe) r->Aufgeklappt = 1;
    // The open state is kept in the rooms and BaumFuellen applies it to the rows. As it is part of
    // the project's data, the project counts as changed; no figure depends on it, so nothing is
    // recalculated.
    BaumFuellen();
    ZeileWaehlen();
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

void TSWDialog::CmAlleZuklappen()
{
    if (RaumListe)
        for (TSWRaum* r : *RaumListe) r->Aufgeklappt = 0;
    BaumFuellen();
    ZeileWaehlen();
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

// The order matters: the switch is stored first because Berechnen reads it from the variant, the
// rooms are calculated next, and only then is the tree rebuilt from their new S and limits. Fertig
// comes last and tells the other windows.
void TSWDialog::CmPruefungA1()
{
    if (!AktVariante || !RaumListe || !FensterListe) return;
    const bool a1 = IsDlgButtonChecked(IDC_SW_PRUEFUNG_A1) == BF_CHECKED;
    AktVariante->SWBerechnungsvariante = a1 ? 1 : 0;
    if (TWindow* w = ChildWithId(IDC_SW_T_TABELLE_2003)) w->ShowWindow(a1 ? SW_HIDE : SW_SHOW);
    if (TWindow* w = ChildWithId(IDC_SW_T_TABELLE_A1)) w->ShowWindow(a1 ? SW_SHOW : SW_HIDE);
    if (TWindow* w = ChildWithId(IDC_SW_OPTIMIEREN)) w->ShowWindow(a1 ? SW_HIDE : SW_SHOW);
    if (Fenster) Fenster->SetCaption(Text(a1 ? IDS_SW_TITEL_A1 : IDS_SW_TITEL_2003).c_str());
    for (TSWRaum* r : *RaumListe) Berechnen(r);
    BaumFuellen();
    Fertig();
}

void TSWDialog::EvAufklappen()
{
    const int zeile = Liste->GetCurrentRow();
    if (zeile < 0) return;
    const bool offen = !Liste->IsRowOpen(zeile);
    // Ctrl opens or closes the whole branch.
    Liste->OpenRow(zeile, offen, (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    // A window's row gives no AktRaum, so only a room's state is remembered for the next
    // BaumFuellen.
    AktZeile = ZeileAuswerten(AktRaum, AktFenster, zeile);
    if (AktRaum) AktRaum->Aufgeklappt = offen ? 1 : 0;
}

void TSWDialog::EvMouseWheel(int delta)
{
    if (!Liste->HasFocus()) return;
    const int zeile = Liste->GetCurrentRow();
    // One step per message, whatever the size of delta. At either end nothing happens: turning up
    // on row 0 gives -1 and returns.
    const int neu = delta > 0 ? zeile - 1 : zeile + 1;
    if (zeile < 0 || neu < 0 || neu >= Liste->GetRowCount()) return;
    Liste->SelectRow(neu);
    EvAuswahlGeaendert();
}

void TSWDialog::EvKontextmenue()
{
    // Ends whatever mouse action the tree has going before the menu takes over the mouse.
    Liste->CancelMode();
    const TModule* m = GetModule();
    if (!m) return;
    TMenu menue(*m, IDM_RAUM_BEARBEITEN);
    TPopupMenu popup(menue.GetSubMenu(0));
    const QPoint q = QCursor::pos();
    // The dialog's handle makes it the receiver of the chosen command, which then arrives through
    // the response table like a button press.
    popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, q.x(), q.y(), 0, GetHandle());
}

// --- renaming in place ---

void TSWDialog::EvNameBearbeitenBeginn()
{
    const int zeile = Liste->GetCurrentRow();
    const int spalte = Liste->GetCurrentColumn();
    if (zeile < 0 || spalte != 0) return;
    // A rename still open elsewhere is given up without saving; there is only one edit at a time.
    EvNameBearbeitenAbbruch();
    TRect r;
    if (!Liste->GetCellRect(zeile, 0, r)) return;
    Liste->ScrollColumnIntoView(0);
    Liste->ScrollRowIntoView(zeile);
    // The rectangle is fetched again because scrolling may have moved the cell, and the edit is
    // placed by it.
    if (!Liste->GetCellRect(zeile, 0, r)) return;
    Liste->SetEditMode(true);
    // From here NameBearbeiten answers true. The row marks the rename, not the edit, so it also
    // works with a substituted list, where no edit is made and Bearbeitungstext alone holds the
    // name.
    BearbeitungsZeile = zeile;
    BearbeitungsSpalte = 0;
    Bearbeitungstext = Liste->GetCellText(zeile, 0);
    if (Liste == EigenerBaum && EigenerBaum->GetWidget()) {
        auto* feld = new QLineEdit(EigenerBaum->GetWidget());
        feld->setObjectName(QString::number(NamensfeldId));
        QFont fett = EigenerBaum->GetWidget()->font();
        fett.setBold(true);
        feld->setFont(fett);
        feld->setGeometry(r.left, r.top, r.Width(), r.Height() + 4);
        feld->setMaxLength(NameLesen);
        // The model and the tree hold Windows-1252 while Qt works in Unicode; NamensText converts
        // back.
        feld->setText(QString::fromStdString(Cp1252ToUtf8(Bearbeitungstext)));
        feld->selectAll();
        feld->show();
        feld->setFocus();
        Bearbeitung = feld;
    }
}

std::string TSWDialog::NamensText() const
{
    if (Bearbeitung) return Utf8ToCp1252(Bearbeitung->text().toStdString());
    return Bearbeitungstext;
}

void TSWDialog::NamensTextSetzen(const std::string& text)
{
    Bearbeitungstext = text;
    if (Bearbeitung) Bearbeitung->setText(QString::fromStdString(Cp1252ToUtf8(text)));
}

// Closes the rename for both outcomes, since EvNameBearbeitenEnde calls it after taking the text.
// Without an open rename it does nothing, so it may be called at any time.
void TSWDialog::EvNameBearbeitenAbbruch()
{
    if (!NameBearbeiten()) return;
    // Asked before the edit is deleted; the tree gets the focus back only if the edit had it, so a
    // focus already moved elsewhere stays there.
    const bool fokus = Bearbeitung && Bearbeitung->hasFocus();
    delete Bearbeitung.data();
    Bearbeitung = nullptr;
    BearbeitungsZeile = BearbeitungsSpalte = -1;
    Liste->SetEditMode(false);
    if (fokus && Liste == EigenerBaum) EigenerBaum->SetFocus();
}

void TSWDialog::EvNameBearbeitenEnde()
{
    if (!NameBearbeiten()) return;
    std::string text = NamensText();
    // Windows-1252 has one byte per character, so cutting at 80 bytes cannot split one.
    if (text.size() > NameLesen) text.resize(NameLesen);
    // An empty name is refused and the rename stays open with its row and text, so the user can go
    // on typing.
    if (text.empty() && BearbeitungsSpalte == 0) {
        MessageBox(GetHandle(), Text(IDS_NAME_EINGEBEN).c_str(), Text(IDS_NAME_AENDERN).c_str(),
                   MB_OK | MB_ICONSTOP | MB_TASKMODAL);
        if (Bearbeitung) Bearbeitung->setFocus();
        return;
    }
    Liste->SetCellText(BearbeitungsZeile, BearbeitungsSpalte, text.c_str());
    // The row and column must be used before the call below, which resets both to -1. The edit in
    // turn has to be gone before the renaming, because Fertig sends the message that rebuilds the
    // tree.
    const bool name = BearbeitungsSpalte == 0;
    EvNameBearbeitenAbbruch();
    if (!name) return;
    if (AktRaum) RaumUmbenennen(AktRaum, text.c_str());
    else if (AktFenster) FensterUmbenennen(AktFenster, text.c_str());
}

void TSWDialog::RaumUmbenennen(TSWRaum* raum, const char* text)
{
    image::SetField(raum->Name, text);
    Fertig();
}

void TSWDialog::FensterUmbenennen(TSWFenster* fenster, const char* text)
{
    image::SetField(fenster->Name, text);
    Fertig();
}

// The common end of a change to the data: first the message that has the windows renew themselves,
// then the mark that the project needs saving and its display.
void TSWDialog::Fertig()
{
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

void TSWDialog::Berechnen(TSWRaum* raum)
{
    if (!raum || !AktVariante || !FensterListe) return;
    // The A1 switch is read afresh from the variant on each call, so a caller that changes it must
    // store it first. Null for the room, variant or window list makes the call do nothing.
    raum->SWBerechnen(AktVariante->SommerKlimaregion, *FensterListe, NeueNorm, AktVariante->SWBerechnungsvariante != 0);
}

// --- the data sheet ---

void TSWDialog::CmDatenblatt()
{
    hauptclient::SWDatenblattAnzeigen(Client, NeueNorm);
}

void TSWDialog::CeDatenblatt(TCommandEnabler& ce)
{
    // The menu item needs both a client that is the main client and a data sheet available for
    // this list's edition.
    ce.Enable(hauptclient::Ist(Client) && Datenblaetter().Vorhanden(NeueNorm ? BlattSWA1 : BlattSW));
}
