// The commands of the envelope tree: new, change, copy and delete of facades and placed
// elements, the column actions, opening and closing every row, the rename setters, the facade
// wizard, and placing, moving and copying placed elements (on the back ends of Platzierung).

#include "project/TProjektDialog.h"

#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektEditoren.h"
#include "programm/ProjektIds.h"
#include "project/Platzierung.h"
#include "project/TProjektWindow.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "guidesteps/guidesteps.h"

#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "owl/TDialog.h"
#include "win/MessageBox.h"

#include <cstring>
#include <string>
#include <vector>

using platzierung::TElement;
using platzierung::TErgebnis;

namespace {

// One field of the facade wizard's record and where the facade keeps it: record offset,
// facade offset and width [bytes]; `zurueck` whether the confirmed value comes back.
struct TFeldpaar
{
    int Datensatz, Fassade, Breite;
    bool Zurueck;
};
// HuellflaecheBearbeiten walks this table in both directions. The entry {455, 1011, 8} goes to the
// wizard but is not written back, so the facade keeps its own value there.
constexpr TFeldpaar Huellflaechenfelder[] = {
    {0, 2, 30, true},      {30, 40, 2, true},     {32, 340, 2, true},    {34, 342, 8, true},   {42, 358, 81, true},
    {123, 439, 8, true},   {131, 447, 81, true},  {212, 528, 56, true},  {268, 808, 1, true},  {269, 810, 1, true},
    {270, 811, 1, true},   {271, 812, 1, true},   {272, 1559, 1, true},  {273, 813, 1, true},  {274, 814, 1, true},
    {275, 815, 1, true},   {276, 816, 8, true},   {285, 840, 2, true},   {287, 843, 2, true},  {289, 845, 50, true},
    {339, 895, 16, true},  {355, 911, 1, true},   {356, 912, 1, true},   {357, 913, 48, true}, {405, 961, 2, true},
    {407, 963, 48, true},  {455, 1011, 8, false}, {463, 1139, 32, true}, {495, 1171, 1, true}, {496, 1172, 1, true},
    {497, 1173, 2, true},  {499, 1175, 2, true},  {501, 1177, 2, true},  {503, 1179, 1, true}, {504, 1180, 56, true},
    {560, 1236, 81, true}, {641, 1317, 24, true}, {665, 1341, 81, true}, {746, 1422, 8, true}, {754, 1430, 81, true},
    {835, 1511, 8, true},
};
// This byte lies in the gap the table leaves between the entry ending at 276 + 8 = 284 and the one
// starting at 285, so copying the fields never overwrites it. It is the wizard's answer, not a
// field of the facade.
constexpr int FensterUebernehmenOffset = 284;

// Every field lies inside both images.
constexpr bool FelderInnerhalb()
{
    // The limits are the image sizes in bytes. The last record entry ends at 835 + 8 = 843 of 848,
    // and the furthest facade entry at 1559 + 1 = 1560 of 1563.
    for (const TFeldpaar& p : Huellflaechenfelder)
        if (p.Datensatz < 0 || p.Datensatz + p.Breite > 848 || p.Fassade < 0 || p.Fassade + p.Breite > 1563) return false;
    return true;
}
// The check runs at compile time: a table entry that would make a memcpy run past an image stops
// the build.
static_assert(FelderInnerhalb());

// The names of the variant's facades in list order; the entry of `vorwahl` selected when
// it names one (a number outside the list selects none).
void FassadenEintragen(const TProjekt& v, TComboBoxData& liste, int vorwahl)
{
    // Names are added in list order, so the index selected in the dialog is also the position in
    // v.Fassaden. The callers rely on this when they pass GetSelIndex to At.
    for (const TFassade* f : v.Fassaden) liste.AddString(f->Name);
    // With three facades, 0 to 2 are taken as given, while 3 or a negative number becomes -1, no
    // selection.
    liste.Select(vorwahl >= 0 && vorwahl < static_cast<int>(v.Fassaden.GetItemsInContainer()) ? vorwahl : -1);
}

} // namespace

// --- what every command shares ---

void TProjektDialog::AlsGeaendertMarkieren()
{
    // The flag and the visible note are set together, so commands should go through this method
    // and not set one of them alone.
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
}

// The message is posted, not sent: the project window handles it after the running command has
// returned to the message loop, when model and tree are consistent again.
void TProjektDialog::Auffrischen()
{
    if (ProjektFenster) ProjektFenster->PostMessage(WM_PROJEKT_GEAENDERT, 2);
}

// Null switches back to the dialog's own editors. The dialog stores just the address of a set
// passed in, so the caller must keep that object alive until another one is set.
void TProjektDialog::EditorenSetzen(TProjektEditoren* editoren)
{
    EditorenZeiger = editoren ? editoren : EigeneEditoren.get();
}

// The length is bounded by the field because a name that fills it completely has no terminating
// zero. Without a variant the result is empty.
std::string TProjektDialog::Variantenname() const
{
    const TProjekt* v = Variante();
    return v ? std::string(v->Name, strnlen(v->Name, sizeof v->Name)) : std::string();
}

// The proofs and the component catalogue list numbered components: they close before a delete.
void TProjektDialog::NachweisfensterSchliessen()
{
    for (TWindow* w : Verzeichnis.Einzelfenster) Schliessen(w);
    // The list holds plain pointers, so it is emptied once the windows have been told to close.
    Verzeichnis.Einzelfenster.clear();
    TOffeneFenster& f = Fensterverzeichnis();
    for (TEinzelfenster* platz : {&f.Waermeschutznachweis, &f.Feuchteschutznachweis, &f.Bauteilkatalog})
        NachweisfensterSchliessen(*platz);
}

void TProjektDialog::NachweisfensterSchliessen(TEinzelfenster& platz)
{
    if (!platz.Offen) return;
    // The pointer is saved first because the slot is struck out before the window closes. From
    // then on, nothing that looks into the directory during the close finds the window there.
    TWindow* w = platz.Fenster;
    platz.Austragen();
    Schliessen(w);
}

// Keeps one editor per component type: an open one, found by the type's number, is pointed at
// placement `p` and brought to the top, otherwise a new one opens. The result can be null, so
// callers test it before they use the editor.
TWindow* TProjektDialog::BauteilEditor(TRBauteil* typ, TPBauteil* p)
{
    if (!typ) return nullptr;
    if (TWindow* w = Projekteditor(Fensterverzeichnis().Bauteileditoren, typ->Nummer)) {
        Editoren().PlatzierungSetzen(*w, p, nullptr);
        w->BringWindowToTop();
        return w;
    }
    return Editoren().BauteilEditorOeffnen(*typ, p);
}

// The counterpart for window types. The placement goes into the third argument of
// PlatzierungSetzen, with the component argument null.
TWindow* TProjektDialog::FensterEditor(TRFenster* typ, TPFenster* w)
{
    if (!typ) return nullptr;
    if (TWindow* f = Projekteditor(Fensterverzeichnis().Fenstereditoren, typ->Nummer)) {
        Editoren().PlatzierungSetzen(*f, nullptr, w);
        f->BringWindowToTop();
        return f;
    }
    return Editoren().FensterEditorOeffnen(*typ, w);
}

// --- facades ---

void TProjektDialog::CmFassadeNeu()
{
    TProjekt* v = Variante();
    if (!v) return;
    const int n = static_cast<int>(v->Fassaden.GetItemsInContainer());
    auto* f = new TFassade();
    // The number is the position the facade will have after Add, while the default name counts
    // from 1: with two facades present, the new one gets number 2 and a name ending in 3.
    f->Nummer = static_cast<int16_t>(n);
    image::SetField(f->Name, Text(IDS_HUELLFLAECHE) + " " + std::to_string(n + 1));
    // The facade is edited before it joins the variant. On cancel nothing else knows it, so
    // deleting it here undoes the command completely. On success the project has already been
    // marked as changed inside this call.
    if (!HuellflaecheBearbeiten(f)) {
        delete f;
        return;
    }
    v->Fassaden.Add(f);
    HuellflaechenBaumFuellen();
    // Rows are looked up after the refill because the tree was rebuilt. The second argument
    // selects what the number means: 0 a facade, 1 a placed component, 2 a placed window.
    HuellZeile = HuellflaechenZeileSuchen(n, 0);
    HuellflaechenAuswahlWiederherstellen();
    Huelle->SetTopRow(HuellZeile);
    // The results are recomputed before ProjektdatenAnzeigen, so that the display shows figures
    // that include the new facade.
    platzierung::Neuberechnen(*v, f);
    ProjektdatenAnzeigen();
}

// Runs the wizard on a facade by copying bytes: facade image to wizard record, and after
// confirmation back again. Returns false on cancel, with the facade unchanged, and true once it
// has been written and the project marked. Refilling the tree and recomputing are left to the
// caller.
bool TProjektDialog::HuellflaecheBearbeiten(TFassade* f)
{
    TProjekt* v = Variante();
    if (!f || !v) return false;
    const auto& fl = TFassade::ImageLayout();
    const auto& dl = THuellflaechenDaten::ImageLayout();
    // The full image is taken first and written back whole later, so the facade bytes that the
    // table does not name keep their values.
    auto fassade = fl.Bild(*f);
    THuellflaechenDaten daten;
    auto satz = dl.Bild(daten);
    for (const TFeldpaar& p : Huellflaechenfelder)
        std::memcpy(satz.data() + p.Datensatz, fassade.data() + p.Fassade, static_cast<size_t>(p.Breite));
    // The copies went into the image, not into the structure, so the structure must be read from
    // it before the wizard gets its address.
    dl.Lesen(daten, satz.data());
    // All three conditions must hold: values 1, 0 and 0 give 1, while 1, 0 and 1 give 0.
    const int flag = v->Bestandsgebaeude == 1 && v->BestandMassnahme == 0 && v->AVePruefung == 0 ? 1 : 0;
    std::vector<char> hilfe(Zustand.HilfeDateiPfad.begin(), Zustand.HilfeDateiPfad.end());
    // The wizard gets a writable character buffer, so the path is copied and its terminating zero
    // added by hand.
    hilfe.push_back('\0');
    void* owner = reinterpret_cast<void*>(GetHandle());
    // A function set in Assistenten takes the place of StartWizard and gets the same arguments, so
    // both must follow the same contract.
    const unsigned char ok = Assistenten.Huellflaeche ? Assistenten.Huellflaeche(&daten, hilfe.data(), flag, owner)
                                                      : StartWizard(&daten, hilfe.data(), flag, owner);
    // Anything but 1 counts as cancel. Up to here just local copies were changed, so no undo is
    // needed.
    if (ok != 1) return false;
    // The wizard wrote into the structure, so the old image is stale and must be taken anew before
    // the fields and the flag byte are read from it.
    satz = dl.Bild(daten);
    for (const TFeldpaar& p : Huellflaechenfelder)
        if (p.Zurueck)
            std::memcpy(fassade.data() + p.Fassade, satz.data() + p.Datensatz, static_cast<size_t>(p.Breite));
    fl.Lesen(*f, fassade.data());
    // This must follow Lesen, which would otherwise overwrite it, and precede the loop below, so
    // that windows taking over the facade's values also get 90 degrees.
    if (f->Fassadentyp == FassadeUnbeheizt) f->Neigung = 90.0;
    // Two consents are needed, the wizard's byte and the message box. Cancel in the box skips the
    // windows alone: the facade keeps its new values and the method still returns true.
    if (satz[FensterUebernehmenOffset] == 1 &&
        MessageBox(GetHandle(), Text(IDS_FENSTER_UEBERNEHMEN).c_str(), Text(IDS_FENSTER_AENDERN).c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK)
        for (const TTypNummer& e : f->PlatzierungListe) {
            // The facade's list mixes components and windows, and the number alone does not tell
            // which list of the variant it belongs to.
            if (!e.IstFenster()) continue;
            TPFenster* w = v->PFensterMitNummer(e.Nummer);
            if (!w) continue;
            w->Orientierung = f->Orientierung;
            w->Neigung = f->Neigung;
            std::memcpy(w->Sonnenschutz1, f->Sonnenschutz1, sizeof w->Sonnenschutz1);
            w->F_C1 = f->F_C1;
            std::memcpy(w->Sonnenschutz2, f->Sonnenschutz2, sizeof w->Sonnenschutz2);
            w->F_C = f->F_C;
            w->F_h = f->F_h;
            w->F_o = f->F_o;
            w->F_f = f->F_f;
            std::memcpy(w->Verschattungseingaben, f->Verschattungseingaben, sizeof w->Verschattungseingaben);
        }
    AlsGeaendertMarkieren();
    return true;
}

// A facade is edited in place, then recomputed and displayed here. For a placed element the
// command ends with its editor open, so no refresh follows.
void TProjektDialog::CmHuellflaecheAendern()
{
    TProjekt* v = Variante();
    if (!v) return;
    if (TFassade* f = AktFassade) {
        if (!HuellflaecheBearbeiten(f)) return;
        HuellflaechenBaumFuellen();
        platzierung::Neuberechnen(*v, f);
        ProjektdatenAnzeigen();
        Auffrischen();
    } else if (AktPBauteil) {
        BauteilEditor(AktPBauteil->RBauteil, AktPBauteil);
    } else if (AktPFenster) {
        FensterEditor(AktPFenster->RFenster, AktPFenster);
    }
}

void TProjektDialog::CmHuellflaecheKopieren()
{
    TProjekt* v = Variante();
    if (!v) return;
    if (TFassade* f = AktFassade) {
        char name[30];
        std::memcpy(name, f->Name, sizeof name);
        TInputDialog eingabe(this, Text(IDS_HUELLFLAECHE_KOPIEREN).c_str(), Text(IDS_NAME).c_str(), name, sizeof name);
        if (eingabe.Execute() != IDOK) return;
        TFassade* kopie = v->FassadeKopieren(f);
        if (!kopie) return;
        // The dialog's buffer may be full to its last byte, hence the bounded length before the
        // name goes into the copy.
        image::SetField(kopie->Name, std::string(name, strnlen(name, sizeof name)));
        // Set before the refill, so that the copy's row is built open and shows the elements
        // copied with it.
        kopie->FassadeZusatz = 1;
        HuellflaechenBaumFuellen();
        HuellZeile = HuellflaechenZeileSuchen(kopie->Nummer, 0);
        HuellflaechenAuswahlWiederherstellen();
        ProjektdatenAnzeigen();
        AlsGeaendertMarkieren();
        Auffrischen();
        return;
    }
    // Wraps whichever of the two selections is set. It tests false when neither is, and then the
    // command does nothing.
    const TElement e{AktPBauteil, AktPFenster};
    if (!e) return;
    TBauteilFassadenZuordnenStruct daten;
    image::SetField(daten.Name, e.Name());
    FassadenEintragen(*v, daten.Fassaden, e.FassadeNummer());
    TBauteilFassadenZuordnenDialog dialog(this, IDD_FASSADE_ZUORDNEN, &daten);
    if (dialog.Execute() != IDOK) return;
    // The selected index is used directly as a list position, which holds because
    // FassadenEintragen added the names in list order.
    if (TFassade* ziel = v->Fassaden.At(static_cast<unsigned>(daten.Fassaden.GetSelIndex())))
        BauteilInHuellflaecheKopieren(e.Bauteil, e.Fenster, ziel);
}

void TProjektDialog::CmHuellflaecheLoeschen()
{
    TProjekt* v = Variante();
    if (!v) return;
    if (TFassade* f = AktFassade) {
        // A facade without placed elements is deleted without a question.
        if (!f->PlatzierungListe.IsEmpty() &&
            MessageBox(GetHandle(), Textformat(IDS_FASSADE_LOESCHEN_FRAGE, {f->Name}).c_str(),
                       Text(IDS_FASSADE_LOESCHEN).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        NachweisfensterSchliessen();
        // The number is saved because `f` must not be used after FassadeLoeschen.
        const int nummer = f->Nummer;
        v->FassadeLoeschen(f);
        HuellflaechenBaumFuellen();
        // Selection moves to the preceding facade: deleting number 2 selects number 1. Deleting
        // number 0 has no predecessor, so the row index stays as it was.
        if (nummer > 0) HuellZeile = HuellflaechenZeileSuchen(nummer - 1, 0);
        HuellflaechenAuswahlWiederherstellen();
        Huelle->ScrollRowIntoView(HuellZeile);
        ProjektdatenAnzeigen();
        AlsGeaendertMarkieren();
        Auffrischen();
        return;
    }
    const TElement e{AktPBauteil, AktPFenster};
    if (!e) return;
    const bool fenster = e.Fenster != nullptr;
    const std::string text =
        Textformat(fenster ? IDS_PFENSTER_LOESCHEN_FRAGE : IDS_PBAUTEIL_LOESCHEN_FRAGE, {e.Name(), Variantenname()});
    if (MessageBox(GetHandle(), text.c_str(), Text(fenster ? IDS_PFENSTER_LOESCHEN : IDS_PBAUTEIL_LOESCHEN).c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    NachweisfensterSchliessen();
    // Read before the delete, since `e` still points at the element afterwards but the element is
    // gone.
    const int fassade = e.FassadeNummer();
    if (fenster) {
        // Output windows showing this element close while it still exists; the delete follows.
        PFensterAusgabenSchliessen(e.Fenster);
        v->PFensterLoeschen(e.Fenster->Nummer, 1);
    } else {
        PBauteilAusgabenSchliessen(e.Bauteil);
        v->PBauteilLoeschen(e.Bauteil->Nummer, 1);
    }
    HuellflaechenBaumFuellen();
    // Selection goes to the facade that carried the element. If no row is found, the previous row
    // index is kept.
    if (const int zeile = HuellflaechenZeileSuchen(fassade, 0); zeile >= 0) HuellZeile = zeile;
    HuellflaechenAuswahlWiederherstellen();
    // The enclosing area is brought up to date first, then the balance, and then the data are
    // displayed.
    UmfassungsflaecheBerechnen(*v);
    v->BilanzNeuBerechnen();
    ProjektdatenAnzeigen();
    AlsGeaendertMarkieren();
    Auffrischen();
}

// Opens each facade, but marks a component or window as open just when something is placed in it.
// The project is not marked as changed.
void TProjektDialog::CmHuellflaecheAufklappen()
{
    TProjekt* v = Variante();
    if (!v) return;
    for (TFassade* f : v->Fassaden) f->FassadeZusatz = 1;
    for (TPBauteil* p : v->PBauteile)
        if (!p->PlatzierungListe.IsEmpty()) p->IstTraeger = 1;
    for (TPFenster* w : v->PFensterListe)
        if (!w->PlatzierungListe.IsEmpty()) w->IstTraeger = 1;
    HuellflaechenBaumFuellen();
}

void TProjektDialog::CmHuellflaecheZuklappen()
{
    TProjekt* v = Variante();
    if (!v) return;
    for (TFassade* f : v->Fassaden) f->FassadeZusatz = 0;
    for (TPBauteil* p : v->PBauteile) p->IstTraeger = 0;
    for (TPFenster* w : v->PFensterListe) w->IstTraeger = 0;
    // The row of a selected element disappears when its facade closes, so the facade's number
    // stands in for it.
    const int fassade = AktFassade ? AktFassade->Nummer : TElement{AktPBauteil, AktPFenster}.FassadeNummer();
    if (const int zeile = HuellflaechenZeileSuchen(fassade, 0); zeile >= 0) HuellZeile = zeile;
    Huelle->SetTopRow(0);
    HuellflaechenBaumFuellen();
}

// --- column actions and the rename setters ---

void TProjektDialog::HuellflaechenSpalteAktivieren() { HuellflaechenSpalteBearbeiten(Huelle->GetNotifyColumn()); }

// Carries out the action of a column for the selected row: 0 edits the element, 1 asks the short
// name, 2 the type and 3 the area. Other columns do nothing.
void TProjektDialog::HuellflaechenSpalteBearbeiten(int spalte)
{
    // Returns nothing, which lets a case show the message and leave the method in one statement.
    const auto warnung = [this](UINT text, UINT titel) {
        MessageBox(GetHandle(), Text(text).c_str(), Text(titel).c_str(), MB_OK | MB_ICONEXCLAMATION);
    };
    switch (spalte) {
    case 0: CmHuellflaecheAendern(); break;
    case 1: {
        if (AktFassade) return warnung(IDS_KURZNAME_NUR_ELEMENTE, IDS_KURZNAME);
        if (!AktPBauteil && !AktPFenster) return;
        char kurz[11];
        std::memcpy(kurz, AktPBauteil ? AktPBauteil->Kurztext : AktPFenster->Kurztext, sizeof kurz);
        // The buffer holds 10 characters and a zero. A short name filling the field may come
        // without one, so it is forced before the dialog reads the text.
        kurz[sizeof kurz - 1] = '\0';
        TInputDialog eingabe(this, Text(IDS_KURZNAME_EINGEBEN).c_str(), Text(IDS_KURZNAME).c_str(), kurz, sizeof kurz);
        if (eingabe.Execute() != IDOK) return;
        if (AktPBauteil) image::SetField(AktPBauteil->Kurztext, kurz);
        else image::SetField(AktPFenster->Kurztext, kurz);
        // One cell is written directly and the tree is not refilled, so the row index stays valid.
        Huelle->SetCellText(HuellZeile, 1, kurz);
        ZeileFremdGeschrieben(Huelle, HuellZeile);
        AlsGeaendertMarkieren();
        Auffrischen();
        break;
    }
    case 2:
        if (AktPFenster) return warnung(IDS_FENSTERTYP_FEST, IDS_TYP_AENDERN);
        if (TPBauteil* p = AktPBauteil) {
            if (TWindow* editor = BauteilEditor(p->RBauteil, p)) Editoren().BauteilTypWaehlen(*editor);
        } else {
            // Reached with a facade selected, which opens its wizard, or with nothing selected,
            // where the command has no effect.
            CmHuellflaecheAendern();
        }
        break;
    case 3:
        if (AktFassade) return warnung(IDS_FLAECHE_ERRECHNET, IDS_FLAECHE_AENDERN);
        if (TPBauteil* p = AktPBauteil) {
            // The editor is opened or fetched first because it, not this dialog, asks for the
            // area. If none could be had, nothing is asked.
            if (TWindow* editor = BauteilEditor(p->RBauteil, p)) Editoren().FlaecheEingeben(*editor);
        } else if (TPFenster* w = AktPFenster) {
            if (TWindow* editor = FensterEditor(w->RFenster, w)) Editoren().FlaecheEingeben(*editor);
        }
        break;
    default: break;
    }
}

// This setter and the four below write the model alone and leave the tree's cell to the caller. A
// null text clears the field.
void TProjektDialog::FassadeUmbenennen(TFassade* f, const char* text)
{
    if (!f) return;
    image::SetField(f->Name, text ? text : "");
    AlsGeaendertMarkieren();
    Auffrischen();
}

void TProjektDialog::PBauteilUmbenennen(TPBauteil* p, const char* text)
{
    if (!p) return;
    image::SetField(p->Name, text ? text : "");
    AlsGeaendertMarkieren();
    Auffrischen();
}

void TProjektDialog::PFensterUmbenennen(TPFenster* w, const char* text)
{
    if (!w) return;
    image::SetField(w->Name, text ? text : "");
    AlsGeaendertMarkieren();
    Auffrischen();
}

void TProjektDialog::PBauteilKurznameSetzen(TPBauteil* p, const char* text)
{
    if (!p) return;
    image::SetField(p->Kurztext, text ? text : "");
    AlsGeaendertMarkieren();
    Auffrischen();
}

void TProjektDialog::PFensterKurznameSetzen(TPFenster* w, const char* text)
{
    if (!w) return;
    image::SetField(w->Kurztext, text ? text : "");
    AlsGeaendertMarkieren();
    Auffrischen();
}

// --- placing, moving and copying ---

void TProjektDialog::CmBauteilHuellflaecheZuordnen()
{
    if (!AktRBauteil && !AktRFenster) return;
    // Level 0 is a facade row; deeper levels are placed elements.
    const int ebene = Huelle->GetRowLevel(HuellZeile);
    if (ebene == 0 && AktFassade) {
        BauteilHuellflaecheZuordnen(AktRBauteil, AktRFenster, AktFassade);
    } else if (ebene > 0 && HuellElementGewaehlt) {
        // The type goes into the selected element just when that element was really chosen.
        // Otherwise the next branch puts it on the element's facade.
        BauteilUnterbauteilZuordnen(AktRBauteil, AktRFenster, AktPBauteil, AktPFenster);
    } else if (ebene > 0) {
        // The row the tree kept after a refill: the placement goes onto that row's facade.
        const TElement e{AktPBauteil, AktPFenster};
        TProjekt* v = Variante();
        if (v && e) BauteilHuellflaecheZuordnen(AktRBauteil, AktRFenster, v->FassadeMitNummer(e.FassadeNummer()));
    }
}

void TProjektDialog::CmBauteilaufbauNeuZuordnen()
{
    // The whole selection of both trees is handed over; the method called picks the pair that fits
    // and reports when there is none.
    BauteilaufbauNeuZuordnen(AktRBauteil, AktRFenster, AktPBauteil, AktPFenster);
}

void TProjektDialog::CmBauteilBewegen()
{
    TProjekt* v = Variante();
    const TElement e{AktPBauteil, AktPFenster};
    if (!v || !e) return;
    TBauteilFassadenZuordnenStruct daten;
    image::SetField(daten.Name, e.Name());
    FassadenEintragen(*v, daten.Fassaden, e.FassadeNummer());
    TBauteilFassadenZuordnenDialog dialog(this, IDD_FASSADE_ZUORDNEN, &daten);
    if (dialog.Execute() != IDOK) return;
    // A missing target and the facade the element is on already are dealt with in
    // BauteilVerschieben.
    BauteilVerschieben(e.Bauteil, e.Fenster, v->Fassaden.At(static_cast<unsigned>(daten.Fassaden.GetSelIndex())));
}

void TProjektDialog::BauteilHuellflaecheZuordnen(TRBauteil* typ, TRFenster* fenster, TFassade* f)
{
    TProjekt* v = Variante();
    if (!v || !f || (!typ && !fenster)) return;
    const std::string art = Text(typ ? IDS_BAUTEIL : IDS_FENSTER);
    const std::string titel = Textformat(IDS_EINFUEGEN_TITEL, {art});
    const std::string text = Textformat(IDS_EINFUEGEN_FRAGE, {typ ? typ->Name : fenster->Name, f->Name});
    if (MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    // When both types are given, the component type wins, here as in the texts above. If nothing
    // was created, the method ends before anything is marked or refilled.
    const bool neu = typ ? v->PBauteilNeu(typ, f, 1) != nullptr : v->PFensterNeu(fenster, f, 1) != nullptr;
    if (!neu) return;
    f->FassadeZusatz = 1;
    HuellflaechenBaumFuellen();
    // The facade's row is selected, not the new element's. The facade was opened above, so the
    // element is visible beneath it.
    HuellZeile = HuellflaechenZeileSuchen(f->Nummer, 0);
    HuellflaechenAuswahlWiederherstellen();
    ProjektdatenAnzeigen();
    AlsGeaendertMarkieren();
    Auffrischen();
}

void TProjektDialog::BauteilUnterbauteilZuordnen(TRBauteil* typ, TRFenster* fenster, TPBauteil* hp, TPFenster* hw)
{
    TProjekt* v = Variante();
    const TElement traeger{hp, hw};
    if (!v || !traeger || (!typ && !fenster)) return;
    const std::string art = Text(typ ? IDS_BAUTEIL : IDS_FENSTER);
    const std::string titel = Textformat(IDS_EINFUEGEN_TITEL, {art});
    // A carrier number other than -1 means this element already sits in another one. It may not
    // take a further element, which limits nesting to one level on this path.
    if (traeger.Traeger().Nummer != -1) {
        MessageBox(GetHandle(), Textformat(IDS_IST_UNTERBAUTEIL, {traeger.Name(), art}).c_str(), titel.c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string text = Textformat(IDS_EINFUEGEN_FRAGE, {typ ? typ->Name : fenster->Name, traeger.Name()});
    if (MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    // A refusal by the back end ends the command without a message, and the project is not marked
    // as changed.
    if (platzierung::UnterbauteilZuordnen(*v, typ, fenster, traeger) != TErgebnis::Ok) return;
    AlsGeaendertMarkieren();
    HuellflaechenBaumFuellen();
    ProjektdatenAnzeigen();
    Auffrischen();
}

void TProjektDialog::BauteilaufbauNeuZuordnen(TRBauteil* typ, TRFenster* fenster, TPBauteil* p, TPFenster* w)
{
    TProjekt* v = Variante();
    if (!v) return;
    // Type and placement must be of the same kind: a component type with a placed window, and no
    // other pair, is refused with the message.
    if (!(typ && p) && !(fenster && w)) {
        MessageBox(GetHandle(), Text(IDS_ZUORDNUNG_UNMOEGLICH).c_str(), Text(IDS_NEU_ZUORDNEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The component pair has precedence. If it is incomplete, the check above guarantees that the
    // window pair is complete, so `e` is never empty.
    const TElement e = p && typ ? TElement{p, nullptr} : TElement{nullptr, w};
    const std::string art = Text(e.Bauteil ? IDS_BAUTEIL : IDS_FENSTER);
    const std::string text =
        Textformat(IDS_NEU_ZUORDNEN_FRAGE, {art, e.Name(), art, e.Bauteil ? typ->Name : fenster->Name});
    if (MessageBox(GetHandle(), text.c_str(), Textformat(IDS_NEU_ZUORDNEN_TITEL, {art}).c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // Exactly one of the two types is passed, the one matching the kind of `e`.
    if (platzierung::NeuZuordnen(*v, e.Bauteil ? typ : nullptr, e.Fenster ? fenster : nullptr, e) != TErgebnis::Ok)
        return;
    AlsGeaendertMarkieren();
    HuellflaechenBaumFuellen();
    ProjektdatenAnzeigen();
    Auffrischen();
}

void TProjektDialog::BauteilVerschieben(TPBauteil* p, TPFenster* w, TFassade* f)
{
    TProjekt* v = Variante();
    const TElement e{p, w};
    if (!v || !e || !f) return;
    const TErgebnis r = platzierung::Verschieben(*v, e, f);
    // This refusal is the one the user is told about; any other result that is not Ok ends
    // silently below.
    if (r == TErgebnis::SchonAufFassade)
        MessageBox(GetHandle(), Text(IDS_SCHON_AUF_FASSADE).c_str(), Text(IDS_BAUTEIL_VERSCHIEBEN).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    if (r != TErgebnis::Ok) return;
    AlsGeaendertMarkieren();
    HuellflaechenBaumFuellen();
    // The moved element stays selected on its new facade. Its row is searched by its own number,
    // with 1 for a component and 2 for a window.
    HuellZeile = p ? HuellflaechenZeileSuchen(p->Nummer, 1) : HuellflaechenZeileSuchen(w->Nummer, 2);
    HuellflaechenAuswahlWiederherstellen();
    ProjektdatenAnzeigen();
    Auffrischen();
}

void TProjektDialog::BauteilInBauteilVerschieben(TPBauteil* p, TPFenster* w, TPBauteil* hp, TPFenster* hw)
{
    TProjekt* v = Variante();
    const TElement traeger{hp, hw};
    // The back end both checks and moves, so nothing is asked here and any refusal leaves model
    // and tree as they were.
    if (!v || platzierung::InBauteilVerschieben(*v, TElement{p, w}, traeger) != TErgebnis::Ok) return;
    AlsGeaendertMarkieren();
    HuellflaechenBaumFuellen();
    // The carrier's facade is selected, not the moved element.
    HuellZeile = HuellflaechenZeileSuchen(traeger.FassadeNummer(), 0);
    HuellflaechenAuswahlWiederherstellen();
    ProjektdatenAnzeigen();
    Auffrischen();
}

// Copies without a question, since the caller has already let the user choose the target. A
// component takes precedence if both elements are given.
void TProjektDialog::BauteilInHuellflaecheKopieren(TPBauteil* p, TPFenster* w, TFassade* f)
{
    TProjekt* v = Variante();
    if (!v || !f || (!p && !w)) return;
    const bool kopiert = p ? v->PBauteilKopieren(p, f, 1) != nullptr : v->PFensterKopieren(w, f, 1) != nullptr;
    if (!kopiert) return;
    AlsGeaendertMarkieren();
    f->FassadeZusatz = 1;
    HuellflaechenBaumFuellen();
    HuellZeile = HuellflaechenZeileSuchen(f->Nummer, 0);
    HuellflaechenAuswahlWiederherstellen();
    ProjektdatenAnzeigen();
    Auffrischen();
}

void TProjektDialog::BauteilInBauteilKopieren(TPBauteil* p, TPFenster* w, TPBauteil* hp, TPFenster* hw)
{
    TProjekt* v = Variante();
    const TElement traeger{hp, hw};
    // Here the back end just checks; the copy itself is made by the variant in the next step. In
    // BauteilInBauteilVerschieben one call does both.
    if (!v || platzierung::InBauteilKopierenPruefen(*v, TElement{p, w}, traeger) != TErgebnis::Ok) return;
    // At most one carrier is passed on: the window is handed over just when there is no component
    // carrier.
    if (p) v->PBauteilKopieren(p, hp, hp ? nullptr : hw);
    else v->PFensterKopieren(w, hp, hp ? nullptr : hw);
    AlsGeaendertMarkieren();
    TFassade* f = v->FassadeMitNummer(traeger.FassadeNummer());
    // The facade can be missing, so both uses are guarded. The flag must be set before the refill
    // to show the copy, while the row can be searched only after it.
    if (f) f->FassadeZusatz = 1;
    HuellflaechenBaumFuellen();
    if (f) HuellZeile = HuellflaechenZeileSuchen(f->Nummer, 0);
    HuellflaechenAuswahlWiederherstellen();
    ProjektdatenAnzeigen();
    Auffrischen();
}
