// The two trees of the project dialog: filling them from the current variant, their texts,
// number formats and colours, the open state kept in the project's records, the current row
// across a refill, marks, the requirement combo and renaming in place.

#include "project/TProjektDialog.h"

#include "programm/ProjektIds.h"
#include "project/TProjektWindow.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const TColor Gelb(255, 255, 127);     // facade and group rows
const TColor Rot(255, 0, 0);          // a negative area
const TColor Markiert(0, 128, 128);   // a marked row's background, with white text
constexpr int HuellSpalten = 4, AufbauSpalten = 3;

bool StrgGedrueckt() { return QApplication::keyboardModifiers() & Qt::ControlModifier; }

// Appends the bytes of the values to a row's key.
template <class... T> void Anhaengen(std::string& schluessel, const T&... werte)
{
    (schluessel.append(reinterpret_cast<const char*>(&werte), sizeof werte), ...);
}

// An area that does not count is put in brackets: 12.5 becomes 12.50 when it counts and (12.50)
// when it does not.
std::string Flaechentext(double wert, bool zaehlt)
{
    const std::string t = QVR_format("%3.2lf", wert);
    return zaehlt ? t : "(" + t + ")";
}

} // namespace

// --- tree 120: facades, placed components and windows ---

void TProjektDialog::HuellflaechenBaumFuellen()
{
    // Remembered before the rows change, because a rebuild clears the tree. Afterwards the old top
    // row is restored first and the current row scrolled into view second, so the current row wins
    // when the two conflict.
    const int oben = Huelle->GetTopRow();
    std::vector<TBaumzeile> zeilen = HuellflaechenZeilen();
    ZeilenUebernehmen(Huelle, HuellZeilen, zeilen, HuellSchluesselPuffer, HuellSpalten);
    // A stored or dragged width never cuts a facade's, component's or window's name.
    Huelle->WidenColumnsToContents();
    HuellflaechenAuswahlWiederherstellen();
    if (oben >= 0) Huelle->SetTopRow(oben);
    if (HuellZeile >= 0) Huelle->ScrollRowIntoView(HuellZeile);
}

// Builds the rows without their texts. Each carries a pointer to its element and a slice of the
// key buffer, and ZeilenUebernehmen has the cells made only where they are needed. The pointers
// serve this one fill, so no element may be deleted before the rows are taken over. Without a
// variant the result is empty, which empties the tree.
std::vector<TProjektDialog::TBaumzeile> TProjektDialog::HuellflaechenZeilen()
{
    std::vector<TBaumzeile> zeilen;
    std::string& puffer = HuellSchluesselPuffer;
    puffer.clear();
    TProjekt* v = Variante();
    if (!v) return zeilen;
    zeilen.reserve(v->Fassaden.GetItemsInContainer() + v->PBauteile.GetItemsInContainer() +
                   v->PFensterListe.GetItemsInContainer());
    // The key holds every figure the cells are made from, the names with their ends, and
    // the number separators in force.
    const std::string separatoren = QVR_format("%3.2lf", 1234.5);
    const auto zeile = [&](int ebene, int modus, int nummer, const void* element, const char* name, const char* kurz) -> TBaumzeile& {
        TBaumzeile& z = zeilen.emplace_back();
        z.Ebene = ebene;
        z.Modus = modus;
        z.Nummer = nummer;
        z.Element = element;
        // Positions are stored rather than pointers, since the buffer may move in memory while
        // later rows make it grow.
        z.SchluesselAnfang = puffer.size();
        // The zero bytes keep the two fields apart; without them the name "ab" with the short name
        // "c" would give the same key as "a" with "bc".
        puffer.append(name).push_back('\0');
        puffer.append(kurz).push_back('\0');
        puffer.append(separatoren);
        z.SchluesselEnde = puffer.size();
        return z;
    };
    const auto bauteil = [&](const TPBauteil& p, int ebene) -> TBaumzeile& {
        TBaumzeile& z = zeile(ebene, 1, p.Nummer, &p, p.Name, p.Kurztext);
        const TRBauteil* t = p.RBauteil;
        const int art = t ? t->Bauteilart : -1, erdart = t ? t->Erdart : -1;
        // These are the figures that PBauteilZeile reads besides the two names. A further field
        // used there must be added here too, or a change in it would leave the old cell standing.
        Anhaengen(puffer, art, erdart, p.IstTraeger, p.NettoFlaeche, p.Flaeche, p.InUmfassung);
        // The key was closed after the separators, so its end is moved to take in the figures just
        // appended; otherwise a changed area would go unnoticed.
        z.SchluesselEnde = puffer.size();
        return z;
    };
    const auto fenster = [&](const TPFenster& w, int ebene) -> TBaumzeile& {
        TBaumzeile& z = zeile(ebene, 2, w.Nummer, &w, w.Name, w.Kurztext);
        Anhaengen(puffer, w.IstTraeger, w.GesamtNettoFlaeche, w.GesamtFlaeche, w.InUmfassung);
        z.SchluesselEnde = puffer.size();
        return z;
    };
    // Hosted elements stand at level 2 below their host. Their own lists are not followed, because
    // an element inside a host cannot host others.
    const auto unterbauteile = [&](const TTypNummerListe& liste) {
        for (const TTypNummer& e : liste) {
            if (e.IstFenster()) {
                if (const TPFenster* w = v->PFensterMitNummer(e.Nummer)) fenster(*w, 2);
            } else if (const TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
                bauteil(*p, 2);
            }
        }
    };
    for (TFassade* f : v->Fassaden) {
        // The reference holds only until the next row is appended, since the vector may then move.
        // For this reason fz, and z further down, are completed before another row is added.
        TBaumzeile& fz = zeile(0, 0, f->Nummer, f, f->Name, "");
        fz.Aufklappbar = true;
        fz.Offen = f->FassadeZusatz != 0;
        Anhaengen(puffer, f->Fassadentyp, f->IstFassade, f->Erdreichart, f->Unbeheiztart, f->FlaecheGesamt);
        fz.SchluesselEnde = puffer.size();
        for (const TTypNummer& e : f->PlatzierungListe) {
            // An entry whose element the variant lacks gets no row.
            if (e.IstFenster()) {
                TPFenster* w = v->PFensterMitNummer(e.Nummer);
                // A facade's list also names the elements that lie inside a host. They are passed
                // over here and come from the host's own list instead, below it.
                if (!w || w->TraegerNummer != -1) continue;
                TBaumzeile& z = fenster(*w, 1);
                z.Aufklappbar = true;
                // Despite its name, IstTraeger serves as the open flag of the row here; it does
                // not tell whether the element hosts others.
                z.Offen = w->IstTraeger != 0;
                unterbauteile(w->PlatzierungListe);
            } else {
                TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer);
                if (!p || p->TraegerNummer != -1) continue;
                TBaumzeile& z = bauteil(*p, 1);
                z.Aufklappbar = true;
                z.Offen = p->IstTraeger != 0;
                unterbauteile(p->PlatzierungListe);
            }
        }
    }
    return zeilen;
}

// Completes a row in one of two ways: a type's row brings a function that writes its texts, a row
// of the envelope tree a pointer from which the matching row function makes them. Either is
// cleared afterwards, so a second call does nothing. A group row has neither and arrives with its
// texts ready.
void TProjektDialog::ZellenMachen(TBaumzeile& z) const
{
    if (z.Machen) {
        z.Machen(z);
        z.Machen = nullptr;
        return;
    }
    if (!z.Element) return;
    TBaumzeile zellen;
    switch (z.Modus) {
    case 0: zellen = FassadenZeile(*static_cast<const TFassade*>(z.Element)); break;
    case 1: zellen = PBauteilZeile(*static_cast<const TPBauteil*>(z.Element), z.Ebene); break;
    case 2: zellen = PFensterZeile(*static_cast<const TPFenster*>(z.Element), z.Ebene); break;
    default: return;
    }
    z.Texte = std::move(zellen.Texte);
    z.Hintergrund = zellen.Hintergrund;
    z.Schrift = zellen.Schrift;
    z.Element = nullptr;
}

// For cells written outside a fill. The row's stored key is emptied, and since an empty key never
// counts as equal, the next fill writes the row again. A row outside the list is ignored.
void TProjektDialog::ZeileFremdGeschrieben(TTreeListInterface* baum, int zeile)
{
    std::vector<std::string>& schluessel = baum == Huelle ? HuellSchluessel : AufbauSchluessel;
    if (zeile >= 0 && zeile < static_cast<int>(schluessel.size())) schluessel[static_cast<size_t>(zeile)].clear();
}

// Brings the tree to the new rows with as little writing as possible. When the number of rows and
// each row's mode, number and level agree, the rows stay and only those with another key are
// rewritten; otherwise the tree is cleared and built anew. The references and keys are kept
// parallel to the tree's rows, which the row lookups rely on.
void TProjektDialog::ZeilenUebernehmen(TTreeListInterface* baum, std::vector<TZeilenverweis>& verweise,
                                       std::vector<TBaumzeile>& zeilen, const std::string& schluesselPuffer,
                                       int spalten)
{
    std::vector<std::string>& schluessel = baum == Huelle ? HuellSchluessel : AufbauSchluessel;
    // Marked rows come back unmarked, as a fill leaves them.
    const std::vector<int>& marken = baum == Huelle ? HuellMarken : AufbauMarken;
    bool gleich = marken.empty() && baum->GetRowCount() == static_cast<int>(zeilen.size()) &&
                  verweise.size() == zeilen.size() && schluessel.size() == zeilen.size();
    // The level is compared too, because a move can leave the order unchanged: a component in row
    // 3 that moves into the one in row 2 keeps its place but goes from level 1 to level 2.
    for (size_t i = 0; gleich && i < zeilen.size(); ++i)
        gleich = verweise[i].Modus == zeilen[i].Modus && verweise[i].Nummer == zeilen[i].Nummer &&
                 baum->GetRowLevel(static_cast<int>(i)) == zeilen[i].Ebene;
    if (!gleich) {
        baum->ClearRows();
        verweise.clear();
        schluessel.assign(zeilen.size(), std::string());
    }
    for (size_t i = 0; i < zeilen.size(); ++i) {
        TBaumzeile& z = zeilen[i];
        int r = static_cast<int>(i);
        // An empty key is never taken as equal, so a row without one is written on each fill.
        const std::string_view neu(schluesselPuffer.data() + z.SchluesselAnfang, z.SchluesselEnde - z.SchluesselAnfang);
        // A row made from the same figures as the one shown keeps its cells.
        if (gleich && !neu.empty() && neu == schluessel[i]) continue;
        ZellenMachen(z);
        if (!gleich) {
            r = baum->AddRow(z.Texte[0].c_str(), z.Ebene);
            verweise.push_back({z.Modus, z.Nummer});
        } else {
            baum->SetCellText(r, 0, z.Texte[0].c_str());
        }
        for (int c = 0; c < spalten; ++c) {
            const std::string& text = z.Texte[static_cast<size_t>(c)];
            // In a kept row an empty text must be written as well, to remove what stood there
            // before; a new row needs only the texts that are not empty.
            if (c > 0 && (gleich || !text.empty())) baum->SetCellText(r, c, text.c_str());
            if (const auto& h = z.Hintergrund[static_cast<size_t>(c)]) baum->SetCellBackground(r, c, *h);
            if (const auto& t = z.Schrift[static_cast<size_t>(c)]) baum->SetCellTextColor(r, c, *t);
        }
        // Copied for the comparison in the next fill, because the shared buffer is cleared and
        // refilled by then.
        schluessel[i].assign(neu);
    }
    // The open states, from the deepest rows up as a fill sets them after each branch; a
    // row that no fill opens stays closed.
    for (size_t i = zeilen.size(); i-- > 0;) {
        const TBaumzeile& z = zeilen[i];
        const int r = static_cast<int>(i);
        const bool offen = z.Aufklappbar && z.Offen;
        // Kept rows are touched only where their state differs from the wanted one; after a
        // rebuild each expandable row is set explicitly.
        if (gleich ? baum->IsRowOpen(r) != offen : z.Aufklappbar) baum->OpenRow(r, offen);
    }
}

TProjektDialog::TBaumzeile TProjektDialog::FassadenZeile(const TFassade& f) const
{
    TBaumzeile z;
    z.Ebene = 0;
    z.Modus = 0;
    z.Nummer = f.Nummer;
    z.Aufklappbar = true;
    z.Offen = f.FassadeZusatz != 0;
    z.Texte[0] = f.Name;
    // Stays 0 when the facade's type or its subdivision is outside the known range, and the type
    // column is then left empty.
    UINT art = 0;
    switch (f.Fassadentyp) {
    case FassadeAussenluft: art = f.IstFassade ? 7242 : 7243; break;
    case FassadeErdreich:
        // Values below 3 share one text, and 3 to 6 each have their own: 5 gives 7242 + 5 = 7247.
        if (f.Erdreichart < 3) art = 7244;
        else if (f.Erdreichart <= 6) art = 7242 + f.Erdreichart;
        break;
    case FassadeUnbeheizt:
        if (f.Unbeheiztart >= 0 && f.Unbeheiztart <= 2) art = 7249 + f.Unbeheiztart;
        break;
    case FassadeNachbargebaeude: art = IDS_BAUTEILART_ERSTER + 7; break;
    default: break;
    }
    z.Texte[2] = art ? Text(art) : "";
    z.Texte[3] = QVR_format("%3.2lf", f.FlaecheGesamt);
    z.Hintergrund.fill(Gelb);
    if (f.FlaecheGesamt < 0) z.Schrift[3] = Rot;
    return z;
}

TProjektDialog::TBaumzeile TProjektDialog::PBauteilZeile(const TPBauteil& p, int ebene) const
{
    TBaumzeile z;
    z.Ebene = ebene;
    z.Modus = 1;
    z.Nummer = p.Nummer;
    z.Texte[0] = p.Name;
    z.Texte[1] = p.Kurztext;
    if (const TRBauteil* t = p.RBauteil) {
        if (t->Bauteilart == BauteilartErdberuehrt) {
            // Indexed by Erdart. These texts do not lie in one run, so they need a table where the
            // other kinds get by with an offset.
            const UINT lagen[] = {7252, 7245, 7253, 7254};
            if (t->Erdart >= 0 && t->Erdart <= 3) z.Texte[2] = Text(lagen[t->Erdart]);
        } else if (t->Bauteilart >= 0 && t->Bauteilart <= 8) {
            z.Texte[2] = Text(IDS_BAUTEILART_ERSTER + t->Bauteilart);
        }
    }
    const double wert = p.IstTraeger ? p.NettoFlaeche : p.Flaeche;
    z.Texte[3] = Flaechentext(wert, p.InUmfassung != 0);
    // Black is set explicitly, because a row that is updated in place would otherwise keep the red
    // of an earlier negative area.
    z.Schrift[3] = wert < 0 ? Rot : TColor::Black;
    return z;
}

TProjektDialog::TBaumzeile TProjektDialog::PFensterZeile(const TPFenster& w, int ebene) const
{
    TBaumzeile z;
    z.Ebene = ebene;
    z.Modus = 2;
    z.Nummer = w.Nummer;
    z.Texte[0] = w.Name;
    z.Texte[1] = w.Kurztext;
    z.Texte[2] = Text(IDS_FENSTER);
    const double wert = w.IstTraeger ? w.GesamtNettoFlaeche : w.GesamtFlaeche;
    z.Texte[3] = Flaechentext(wert, w.InUmfassung != 0);
    z.Schrift[3] = wert < 0 ? Rot : TColor::Black;
    return z;
}

void TProjektDialog::UnterbauteileAnfuegen(const TTypNummerListe& liste, std::vector<TBaumzeile>& zeilen)
{
    TProjekt* v = Variante();
    if (!v) return;
    for (const TTypNummer& e : liste) {
        if (e.IstFenster()) {
            if (TPFenster* w = v->PFensterMitNummer(e.Nummer)) zeilen.push_back(PFensterZeile(*w, 2));
        } else if (TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
            zeilen.push_back(PBauteilZeile(*p, 2));
        }
    }
}

// Closed: the gross area; open: the net area, the one the envelope sums count.
void TProjektDialog::PBauteilFlaecheAnzeigen(TPBauteil* p, int zeile)
{
    // Writes the single cell after the open flag has changed, by the same rule as PBauteilZeile,
    // so that a later fill shows the same text. The two have to be changed together.
    const double wert = p->IstTraeger ? p->NettoFlaeche : p->Flaeche;
    Huelle->SetCellText(zeile, 3, Flaechentext(wert, p->InUmfassung != 0).c_str());
    Huelle->SetCellTextColor(zeile, 3, wert < 0 ? Rot : TColor::Black);
    ZeileFremdGeschrieben(Huelle, zeile);
}

void TProjektDialog::PFensterFlaecheAnzeigen(TPFenster* w, int zeile)
{
    // The window's counterpart takes the total areas and must agree with PFensterZeile in the same
    // way.
    const double wert = w->IstTraeger ? w->GesamtNettoFlaeche : w->GesamtFlaeche;
    Huelle->SetCellText(zeile, 3, Flaechentext(wert, w->InUmfassung != 0).c_str());
    Huelle->SetCellTextColor(zeile, 3, wert < 0 ? Rot : TColor::Black);
    ZeileFremdGeschrieben(Huelle, zeile);
}

// --- tree 121: component types and window types by kind ---

void TProjektDialog::GruppenzeileFaerben(int zeile)
{
    for (int s = 0; s < AufbauSpalten; ++s) Aufbau->SetCellBackground(zeile, s, Gelb);
}

void TProjektDialog::BauteilaufbauBaumFuellen()
{
    std::vector<TBaumzeile> zeilen = BauteilaufbauZeilen();
    ZeilenUebernehmen(Aufbau, AufbauZeilen, zeilen, AufbauSchluesselPuffer, AufbauSpalten);
    // A stored or dragged width never cuts a component's name or a group's shares.
    Aufbau->WidenColumnsToContents();
    BauteilaufbauAuswahlWiederherstellen();
}

// Makes the ten groups in the order 0 to 9, each followed by its types. The component types have
// to come sorted by kind, because the list is walked once: a type whose kind lies below the group
// already reached gets no row.
std::vector<TProjektDialog::TBaumzeile> TProjektDialog::BauteilaufbauZeilen()
{
    std::vector<TBaumzeile> zeilen;
    std::string& puffer = AufbauSchluesselPuffer;
    puffer.clear();
    TProjekt* v = Variante();
    if (!v) return zeilen;
    // One percent of the whole area, so that dividing by it gives percent at once. With 150 of
    // components and 50 of windows it is 2, and a net area of 30 makes 15 %.
    const double bezug = 0.01 * (v->Bauteilflaeche + v->Fensterflaeche);
    // The row index of each group, needed because its partial sum is written after its types have
    // been appended. An index stays valid when the vector moves; a reference would not.
    std::array<int, 10> gruppenzeile;
    gruppenzeile.fill(-1);
    int letzte = -1;
    double teilsumme = 0;
    // A group's partial sum is written once its last type is in.
    bool mitTypen = false;
    // Starting a group also closes the one before it. A group without types gets no partial sum,
    // which is what mitTypen decides.
    const auto gruppe = [&](int k) {
        if (mitTypen && letzte >= 0)
            zeilen[static_cast<size_t>(gruppenzeile[letzte])].Texte[1] =
                "Teilsumme: " + QVR_format("%4.2lf", teilsumme) + " %";
        mitTypen = false;
        TBaumzeile z;
        z.Modus = 0;
        z.Nummer = k;
        z.Aufklappbar = true;
        z.Offen = v->ArtVorhanden[k] != 0;
        z.Texte[0] = Text(k == 9 ? IDS_FENSTER : IDS_BAUTEILARTEN_ERSTER + k);
        for (int s = 0; s < AufbauSpalten; ++s) z.Hintergrund[static_cast<size_t>(s)] = Gelb;
        gruppenzeile[k] = static_cast<int>(zeilen.size());
        zeilen.push_back(std::move(z));
        letzte = k;
        teilsumme = 0;
    };
    // A type's row is keyed by the figures its cells are made from and the number separators
    // in force: an unchanged row is not formatted again.
    const std::string separatoren = QVR_format("%3.2lf", 1234.5);
    const auto typzeile = [&](int modus, int nummer, const char* name, double netto, double u, bool deltaU) {
        TBaumzeile& z = zeilen.emplace_back();
        z.Ebene = 1;
        z.Modus = modus;
        z.Nummer = nummer;
        // A total area of up to 0.1 counts as none. The share is then shown as "--" and adds
        // nothing to the partial sum, which avoids dividing by zero.
        const bool ohneBezug = bezug <= 0.001;
        const double a = ohneBezug ? 0.0 : netto / bezug; // [%]
        if (!ohneBezug) teilsumme += a;
        z.SchluesselAnfang = puffer.size();
        puffer.append(name).push_back('\0');
        puffer.append(separatoren);
        // The share goes into the key rather than the net area, so a type's row is also remade
        // when only the total area has changed.
        Anhaengen(puffer, ohneBezug, a, u, deltaU);
        z.SchluesselEnde = puffer.size();
        // Runs later, in ZellenMachen, and only for rows that are written. It therefore captures
        // its values by copy and holds the name as a string of its own.
        z.Machen = [text = std::string(name), ohneBezug, a, u, deltaU](TBaumzeile& zeile) {
            zeile.Texte[0] = text;
            zeile.Texte[1] = ohneBezug ? std::string("--") : QVR_format("%3.2lf", a) + " %";
            zeile.Texte[2] = QVR_format("%4.3lf", u);
            if (deltaU) zeile.Texte[2] += " + DeltaU";
        };
    };
    // Groups without types are made on the way. With types of the kinds 0 and 3, the first opens
    // group 0 and the second opens 1, 2 and 3, of which 1 and 2 stay empty.
    for (TRBauteil* t : v->RBauteile) {
        // A kind outside the nine groups has no place in the tree.
        if (t->Bauteilart < 0 || t->Bauteilart > 8 || t->Bauteilart < letzte) continue;
        while (letzte < t->Bauteilart) gruppe(letzte + 1);
        // The net areas are summed whatever the placements' open state, unlike the area column of
        // the envelope tree. List entries without an element add nothing.
        double netto = 0;
        for (const TTypNummer& e : t->PBauteilListe)
            if (const TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) netto += p->NettoFlaeche;
        typzeile(1, t->Nummer, t->Name, netto, t->k_Wert, false);
        mitTypen = true;
    }
    while (letzte < 8) gruppe(letzte + 1);
    // The window group is made even when the variant has no window type, so the tree shows all ten
    // groups.
    gruppe(9);
    for (TRFenster* t : v->RFensterListe) {
        double netto = 0;
        for (const TTypNummer& e : t->PFensterListe)
            if (const TPFenster* w = v->PFensterMitNummer(e.Nummer)) netto += w->GesamtNettoFlaeche;
        typzeile(2, t->Nummer, t->Name, netto, t->U_wBW, t->U_wVerfahren == 1 || t->U_wVerfahren == 4);
        mitTypen = true;
    }
    // No further group follows to close this one, so its sum is written here, together with the
    // window share, which is stored as a fraction: 0.25 shows as 25.00 %.
    if (mitTypen)
        zeilen[static_cast<size_t>(gruppenzeile[9])].Texte[1] =
            "Fensterfl\xe4" "chenanteil: " + QVR_format("%3.2lf", v->Fensterflaechenanteil * 100.0) +
            " %   Teilsumme: " + QVR_format("%4.2lf", teilsumme) + " %";
    return zeilen;
}

// --- the current row across a refill ---

void TProjektDialog::HuellflaechenAuswahlWiederherstellen()
{
    // Steps upwards from the remembered row until the tree accepts one. If row 12 was the last and
    // has gone, row 11 is tried next. When no row is accepted, HuellZeile ends at -1.
    Huelle->ClearSelection();
    while (HuellZeile >= 0) {
        if (Huelle->SetCurrentRow(HuellZeile) >= 0 && Huelle->SelectRow(HuellZeile) >= 0) break;
        --HuellZeile;
    }
    // Replaces the Akt pointers with what the row holds now, since the elements they named before
    // may have moved or gone.
    HuellflaechenAuswahlLesen(AktFassade, AktPBauteil, AktPFenster, HuellZeile);
    // A row found again after a refill may hold another element: not one the user chose.
    HuellElementGewaehlt = false;
    SchaltflaechenAktualisieren();
}

void TProjektDialog::BauteilaufbauAuswahlWiederherstellen()
{
    // Steps upwards in the same way for the construction tree and then reads type and group anew,
    // so that the buttons match the row.
    Aufbau->ClearSelection();
    while (AufbauZeile >= 0) {
        if (Aufbau->SetCurrentRow(AufbauZeile) >= 0 && Aufbau->SelectRow(AufbauZeile) >= 0) break;
        --AufbauZeile;
    }
    BauteilaufbauAuswahlLesen(AktRBauteil, AktRFenster, AktGruppe);
    SchaltflaechenAktualisieren();
}

// --- opening and closing rows; the open state lives in the records ---

void TProjektDialog::HuellflaechenZeileAufklappen()
{
    // Toggles the current row. The element is read into local pointers, which leaves the dialog's
    // selection as it is. The flags are set before the area cells are written, because they decide
    // which area is shown.
    const int zeile = Huelle->GetCurrentRow();
    if (zeile < 0) return;
    const bool offen = !Huelle->IsRowOpen(zeile);
    const bool zweig = StrgGedrueckt();
    Huelle->OpenRow(zeile, offen, zweig);
    TFassade* f = nullptr;
    TPBauteil* p = nullptr;
    TPFenster* w = nullptr;
    HuellflaechenAuswahlLesen(f, p, w, zeile);
    TProjekt* v = Variante();
    if (f && v) {
        // FassadeZusatz holds the facade's open state for the next fill.
        f->FassadeZusatz = offen ? 1 : 0;
        // Closing a facade closes everything on it; Ctrl opens everything on it too.
        if (!offen || zweig)
            for (const TTypNummer& e : f->PlatzierungListe) {
                if (e.IstFenster()) {
                    if (TPFenster* x = v->PFensterMitNummer(e.Nummer)) x->IstTraeger = offen ? 1 : 0;
                } else if (TPBauteil* x = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
                    x->IstTraeger = offen ? 1 : 0;
                }
            }
        // Runs even when the elements' flags were left alone, as on a plain opening; the cells
        // then get the text that they already had.
        for (const TTypNummer& e : f->PlatzierungListe) {
            if (e.IstFenster()) {
                if (TPFenster* x = v->PFensterMitNummer(e.Nummer)) PFensterFlaecheAnzeigen(x, HuellflaechenZeileSuchen(x->Nummer, 2));
            } else if (TPBauteil* x = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
                PBauteilFlaecheAnzeigen(x, HuellflaechenZeileSuchen(x->Nummer, 1));
            }
        }
    } else if (p) {
        // Only the element's own flag changes; those of the elements inside it stay, whether Ctrl
        // is held or not.
        p->IstTraeger = offen ? 1 : 0;
        PBauteilFlaecheAnzeigen(p, zeile);
    } else if (w) {
        w->IstTraeger = offen ? 1 : 0;
        PFensterFlaecheAnzeigen(w, zeile);
    }
}

void TProjektDialog::BauteilaufbauZeileAufklappen()
{
    const int zeile = Aufbau->GetCurrentRow();
    if (zeile < 0) return;
    const bool offen = !Aufbau->IsRowOpen(zeile);
    Aufbau->OpenRow(zeile, offen, StrgGedrueckt());
    // Only a group has an open state in the record. For a type's row g stays -1 and nothing is
    // stored.
    int g = -1;
    if (zeile >= 0 && zeile < static_cast<int>(AufbauZeilen.size()) && AufbauZeilen[zeile].Modus == 0)
        g = AufbauZeilen[zeile].Nummer;
    if (TProjekt* v = Variante(); v && g >= 0 && g <= 9) v->ArtVorhanden[g] = offen ? 1 : 0;
}

void TProjektDialog::AlleGruppenOeffnen(bool offen)
{
    // The rows are opened directly and not through a refill, because no cell of a group depends on
    // its open state.
    TProjekt* v = Variante();
    for (size_t i = 0; i < AufbauZeilen.size(); ++i)
        if (AufbauZeilen[i].Modus == 0) {
            Aufbau->OpenRow(static_cast<int>(i), offen);
            if (v) v->ArtVorhanden[AufbauZeilen[i].Nummer] = offen ? 1 : 0;
        }
}

void TProjektDialog::AlleHuellzeilenOeffnen(bool offen)
{
    TProjekt* v = Variante();
    if (!v) return;
    // Only the records are set here, and the refill then applies them to the rows. As IstTraeger
    // is part of an element's key, the cells of each element whose flag changed are rewritten too.
    for (TFassade* f : v->Fassaden) f->FassadeZusatz = offen ? 1 : 0;
    for (TPBauteil* p : v->PBauteile) p->IstTraeger = offen ? 1 : 0;
    for (TPFenster* w : v->PFensterListe) w->IstTraeger = offen ? 1 : 0;
    HuellflaechenBaumFuellen();
}

// --- marks ---

void TProjektDialog::ZeileMarkieren(TTreeListInterface* baum, int zeile, int spalten)
{
    // Accepts the -1 of a failed lookup and does nothing. The caller has to enter the row in the
    // matching list of marks, or MarkierungenLoeschen cannot take the mark back.
    if (zeile < 0) return;
    for (int s = 0; s < spalten; ++s) {
        baum->SetCellBackground(zeile, s, Markiert);
        baum->SetCellTextColor(zeile, s, TColor::White);
    }
    ZeileFremdGeschrieben(baum, zeile);
}

void TProjektDialog::MarkierungenLoeschen()
{
    // White and black suit the rows of types and placements. A facade or group row must not get
    // into these lists, since it would lose its yellow. The dropped keys make the next fill write
    // the rows afresh.
    for (int zeile : AufbauMarken) {
        Aufbau->SetCellBackground(zeile, 0, TColor::White);
        Aufbau->SetCellTextColor(zeile, 0, TColor::Black);
        ZeileFremdGeschrieben(Aufbau, zeile);
    }
    for (int zeile : HuellMarken) {
        for (int s = 0; s < HuellSpalten; ++s) {
            Huelle->SetCellBackground(zeile, s, TColor::White);
            Huelle->SetCellTextColor(zeile, s, TColor::Black);
        }
        ZeileFremdGeschrieben(Huelle, zeile);
    }
    // The lists have to end up empty, because a remaining entry would force the next fill to
    // rebuild the whole tree.
    AufbauMarken.clear();
    HuellMarken.clear();
}

// The facade opened with every row on it, each element's area column rewritten.
void TProjektDialog::FassadeMitAllemOeffnen(TFassade* f)
{
    TProjekt* v = Variante();
    if (!f || !v) return;
    f->FassadeZusatz = 1;
    Huelle->OpenRow(HuellflaechenZeileSuchen(f->Nummer, 0), true, true);
    for (const TTypNummer& e : f->PlatzierungListe) {
        if (e.IstFenster()) {
            if (TPFenster* x = v->PFensterMitNummer(e.Nummer)) {
                // Set before the area is shown, so that the cell gets the net area of an open
                // element.
                x->IstTraeger = 1;
                if (const int z = HuellflaechenZeileSuchen(x->Nummer, 2); z >= 0) PFensterFlaecheAnzeigen(x, z);
            }
        } else if (TPBauteil* x = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
            x->IstTraeger = 1;
            if (const int z = HuellflaechenZeileSuchen(x->Nummer, 1); z >= 0) PBauteilFlaecheAnzeigen(x, z);
        }
    }
}

// Marks the row of each placement of the type. The result is the first row in the order of the
// type's list, not necessarily the topmost one, or -1 when no placement has a row.
int TProjektDialog::PlatzierungenMarkieren(TRBauteil* typ)
{
    TProjekt* v = Variante();
    if (!typ || !v) return -1;
    int erste = -1;
    for (const TTypNummer& e : typ->PBauteilListe) {
        TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer);
        if (!p) continue;
        // The facade is opened first, as a mark below a closed facade would be out of sight.
        // Several placements on one facade simply open it again.
        FassadeMitAllemOeffnen(v->Fassaden.At(static_cast<unsigned>(p->FassadeNummer)));
        const int zeile = HuellflaechenZeileSuchen(p->Nummer, 1);
        if (zeile < 0) continue;
        ZeileMarkieren(Huelle, zeile, HuellSpalten);
        HuellMarken.push_back(zeile);
        if (erste < 0) erste = zeile;
    }
    return erste;
}

int TProjektDialog::FensterPlatzierungenMarkieren(TRFenster* typ)
{
    TProjekt* v = Variante();
    if (!typ || !v) return -1;
    int erste = -1;
    // The same procedure over the window type's list, with the windows looked up under mode 2.
    for (const TTypNummer& e : typ->PFensterListe) {
        TPFenster* w = v->PFensterMitNummer(e.Nummer);
        if (!w) continue;
        FassadeMitAllemOeffnen(v->Fassaden.At(static_cast<unsigned>(w->FassadeNummer)));
        const int zeile = HuellflaechenZeileSuchen(w->Nummer, 2);
        if (zeile < 0) continue;
        ZeileMarkieren(Huelle, zeile, HuellSpalten);
        HuellMarken.push_back(zeile);
        if (erste < 0) erste = zeile;
    }
    return erste;
}

// --- the unfulfilled requirements (combo box 110, listed backwards) ---

void TProjektDialog::ZusatzanforderungAuswaehlen()
{
    MarkierungenLoeschen();
    auto* combo = dynamic_cast<TComboBox*>(ChildWithId(IDC_ZUSATZANFORDERUNGEN));
    const int s = combo ? combo->GetSelIndex() : -1;
    const int n = static_cast<int>(Anforderungsliste.size());
    // The entry n - s counted from 1; an index outside the list takes none.
    if (s < 0 || s >= n) return;
    // The combo shows the list from its end: with five entries the index 0 takes element 4 and the
    // index 4 takes element 0.
    const TTypNummer e = Anforderungsliste[static_cast<size_t>(n - s - 1)];
    TProjekt* v = Variante();
    // An entry with a negative kind belongs to no element, so choosing it only removes the old
    // marks.
    if (e.Typ < 0 || !v) return;
    int zeile = -1;
    if (e.IstFenster()) {
        if (TPFenster* w = v->PFensterMitNummer(e.Nummer)) {
            FassadeMitAllemOeffnen(v->Fassaden.At(static_cast<unsigned>(w->FassadeNummer)));
            zeile = HuellflaechenZeileSuchen(w->Nummer, 2);
        }
    } else if (TPBauteil* p = PBauteilMitNummer(v->PBauteile, e.Nummer)) {
        FassadeMitAllemOeffnen(v->Fassaden.At(static_cast<unsigned>(p->FassadeNummer)));
        zeile = HuellflaechenZeileSuchen(p->Nummer, 1);
    }
    if (zeile < 0) return;
    ZeileMarkieren(Huelle, zeile, HuellSpalten);
    HuellMarken.push_back(zeile);
    Huelle->SetTopRow(zeile);
}

// --- renaming in place ---

void TProjektDialog::HuellflaechenNamenBearbeiten()
{
    const int zeile = Huelle->GetCurrentRow();
    const int spalte = Huelle->GetCurrentColumn();
    if (zeile < 0) return;
    // Type and area have column actions of their own (the facade and placement commands).
    if (spalte >= 2) return HuellflaechenSpalteBearbeiten(spalte);
    TFassade* f = nullptr;
    TPBauteil* p = nullptr;
    TPFenster* w = nullptr;
    HuellflaechenAuswahlLesen(f, p, w, zeile);
    if (spalte == 1 && f) return; // facades have no short name
    if (!f && !p && !w) return;
    // A negative column means that no column is current; the name is edited then.
    BearbeitungStarten(Huelle, zeile, spalte < 0 ? 0 : spalte);
}

void TProjektDialog::CmBauteilaufbauUmbenennen()
{
    const int zeile = Aufbau->GetCurrentRow();
    // Only the name of a type can be edited. Group names are fixed texts, and the other two
    // columns hold computed figures.
    if (zeile < 0 || AktGruppe >= 0 || Aufbau->GetCurrentColumn() > 0) return;
    if (!AktRBauteil && !AktRFenster) return;
    BearbeitungStarten(Aufbau, zeile, 0);
}

// Places a line edit over the cell. The edited row has to be the selected one, because the length
// limit and the final write go by the Akt members and not by the row number.
void TProjektDialog::BearbeitungStarten(TTreeListInterface* baum, int zeile, int spalte)
{
    // An edit still running is dropped without being written, so there is one at a time.
    BearbeitungAbbrechen();
    TRect r;
    // The first query rejects a cell without a rectangle before anything moves. It is repeated
    // after scrolling, since the cell may then lie elsewhere and the field would be put in the old
    // place.
    if (!baum->GetCellRect(zeile, spalte, r)) return;
    baum->ScrollColumnIntoView(spalte);
    baum->ScrollRowIntoView(zeile);
    if (!baum->GetCellRect(zeile, spalte, r)) return;
    baum->SetEditMode(true);
    // Tree and column have to be set before BearbeitungsGrenze is asked below, which chooses the
    // record's field by them.
    BearbeitungsBaum = baum;
    BearbeitungsZeile = zeile;
    BearbeitungsSpalte = spalte;
    Bearbeitungstext = baum->GetCellText(zeile, spalte);
    // A field can be created only on one of the dialog's own trees, which have a widget to hold
    // it. With another tree the text stays in Bearbeitungstext, where the two text functions read
    // and write it.
    auto* liste = baum == EigenerHuellbaum ? EigenerHuellbaum : baum == EigenerAufbaubaum ? EigenerAufbaubaum : nullptr;
    if (liste && liste->GetWidget()) {
        auto* feld = new QLineEdit(liste->GetWidget());
        QFont fett = liste->GetWidget()->font();
        fett.setBold(true);
        feld->setFont(fett);
        feld->setGeometry(r.left, r.top, r.Width(), r.Height() + 4);
        // The text goes in before the limit, and the limit is never below its length, so a text
        // that is already longer is shown whole: 33 characters against a limit of 29 give a limit
        // of 33. BearbeitungBeenden applies the real limit.
        feld->setText(QString::fromStdString(Cp1252ToUtf8(Bearbeitungstext)));
        // The edit holds what the record's field holds and says so when it refuses more.
        feld->setMaxLength(std::max<int>(BearbeitungsGrenze(), feld->text().size()));
        GrenzeAnzeigen(feld);
        feld->selectAll();
        feld->show();
        feld->setFocus();
        Bearbeitung = feld;
    }
}

size_t TProjektDialog::BearbeitungsGrenze() const
{
    // The characters of the record's text field that the edited cell shows, its end byte not counted.
    if (BearbeitungsBaum == Huelle) {
        // The short name's column is tested first, because the tests below it look only at the
        // element and would answer with the size of the name. A field of 30 bytes takes 29
        // characters, as the code page uses one byte for each.
        if (BearbeitungsSpalte == 1 && AktPBauteil) return sizeof(AktPBauteil->Kurztext) - 1;
        if (BearbeitungsSpalte == 1 && AktPFenster) return sizeof(AktPFenster->Kurztext) - 1;
        if (AktFassade) return sizeof(AktFassade->Name) - 1;
        if (AktPBauteil) return sizeof(AktPBauteil->Name) - 1;
        if (AktPFenster) return sizeof(AktPFenster->Name) - 1;
    } else {
        if (AktRBauteil) return sizeof(AktRBauteil->Name) - 1;
        if (AktRFenster) return sizeof(AktRFenster->Name) - 1;
    }
    return 29;
}

std::string TProjektDialog::BearbeitungsText() const
{
    // The comparison with the field sizes relies on this conversion: in UTF-8 an umlaut would
    // count as two bytes, here it counts as one.
    if (Bearbeitung) return Utf8ToCp1252(Bearbeitung->text().toStdString());
    return Bearbeitungstext;
}

void TProjektDialog::BearbeitungsTextSetzen(const std::string& text)
{
    Bearbeitungstext = text;
    if (Bearbeitung) Bearbeitung->setText(QString::fromStdString(Cp1252ToUtf8(text)));
}

void TProjektDialog::BearbeitungAbbrechen()
{
    if (!BearbeitungsBaum) return;
    // Asked before the field is deleted. The tree gets the focus back only if the field had it, so
    // an edit that ends because the user went elsewhere does not pull the focus back.
    const bool fokus = Bearbeitung && Bearbeitung->hasFocus();
    delete Bearbeitung.data();
    Bearbeitung = nullptr;
    BearbeitungsBaum->SetEditMode(false);
    TTreeListInterface* baum = BearbeitungsBaum;
    // A null tree means that no edit is running, and a further call to end or cancel returns at
    // once.
    BearbeitungsBaum = nullptr;
    if (fokus) {
        if (baum == EigenerHuellbaum) EigenerHuellbaum->SetFocus();
        if (baum == EigenerAufbaubaum) EigenerAufbaubaum->SetFocus();
    }
}

void TProjektDialog::BearbeitungBeenden()
{
    if (!BearbeitungsBaum) return;
    // Text and limit are read while the edit is still running, because BearbeitungAbbrechen
    // deletes the field and resets the tree on which both depend. A text beyond the limit is cut:
    // 35 characters become 29 in a field of 30 bytes.
    std::string text = BearbeitungsText();
    if (text.size() > BearbeitungsGrenze()) text.resize(BearbeitungsGrenze());
    // A name must not be empty, whereas an empty short name is accepted. After the message the
    // edit stays open with its field focused.
    if (text.empty() && BearbeitungsSpalte == 0) {
        MessageBox(GetHandle(), Text(IDS_NAME_EINGEBEN).c_str(), Text(IDS_NAME_AENDERN).c_str(),
                   MB_OK | MB_ICONSTOP | MB_TASKMODAL);
        if (Bearbeitung) Bearbeitung->setFocus();
        return;
    }
    // Kept in locals, because the member is null after BearbeitungAbbrechen while the choice of
    // the record below still needs the tree.
    TTreeListInterface* baum = BearbeitungsBaum;
    const int spalte = BearbeitungsSpalte;
    // Shows the new text at once, without waiting for a refill.
    baum->SetCellText(BearbeitungsZeile, spalte, text.c_str());
    ZeileFremdGeschrieben(baum, BearbeitungsZeile);
    // The record takes the text in the size of its field; the setters mark the change.
    BearbeitungAbbrechen();
    const char* t = text.c_str();
    if (baum == Huelle) {
        // At most one of the envelope tree's three pointers is set, so the order of these tests
        // does not decide between elements. A column without a matching case writes nothing to a
        // record.
        if (spalte == 0 && AktFassade) FassadeUmbenennen(AktFassade, t);
        else if (spalte == 0 && AktPBauteil) PBauteilUmbenennen(AktPBauteil, t);
        else if (spalte == 0 && AktPFenster) PFensterUmbenennen(AktPFenster, t);
        else if (spalte == 1 && AktPBauteil) PBauteilKurznameSetzen(AktPBauteil, t);
        else if (spalte == 1 && AktPFenster) PFensterKurznameSetzen(AktPFenster, t);
    } else {
        // The construction tree edits only names, so the column need not be tested here.
        if (AktRBauteil) RBauteilUmbenennen(AktRBauteil, t);
        else if (AktRFenster) RFensterUmbenennen(AktRFenster, t);
    }
}
