/*
 * Keeps a grid and a record owned by the caller in step: row i of the grid stands for entry i of
 * each per-variant array. StartVariantenmanager creates the form, hands it the record and the
 * callback, fills it through Einlesen and runs it modally. Edits in the grid reach the record
 * through the column handlers set in the constructor; the copy, add and delete buttons change the
 * arrays, the grid and Anzahl together. Both paths end in VariantenAktionMelden, so the callback
 * sees the finished change. The options and the selection are read back only on closing, by
 * FormularAuslesen.
 */
#include "certdesk/varianten/TFormVariantenmanager.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"
#include "certdesk/varianten/Variantennamen.h"

#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace variantenmanager_form {

constexpr int FormVariantenmanager = 2000; // resources/certdesk/variantenmanager.rc
constexpr unsigned long HilfeKontext = 1124;
// Form width without and with the detail bands; CBDetailsClick switches between the two.
constexpr int SchmalBreite = 1000, DetailBreite = 1300; // [pixels]
constexpr int Hoehe = 678;                              // [pixels]
// Valid requirement kinds are 0 to 13. Anforderungstext adds the kind to the first text id, so a
// new kind needs both a higher count here and a text at the matching id.
constexpr int Anforderungsarten = 14;
// The first colour marks columns the user may edit, the second those that only show results.
const TColor Eingabefarbe(255, 251, 240), Anzeigefarbe(255, 255, 213), Kopffarbe(255, 244, 213),
    Auswahlfarbe(192, 220, 192);

// strnlen stops at the end of the array, so a field filled to its last byte without a terminator
// is still read within its bounds.
template <size_t N> std::string Text(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }

// Cuts the text to N-1 characters and fills the rest with zeros. The field is therefore always
// terminated, and nothing of a longer earlier text stays behind the new one.
template <size_t N> void Setzen(char (&feld)[N], const std::string& text)
{
    const size_t n = std::min(N - 1, text.size());
    std::memcpy(feld, text.data(), n);
    std::memset(feld + n, 0, N - n);
}

// Entries von+1 ... anzahl-1 of a per-variant array one place down.
template <class T, size_t N> void Nachruecken(T (&feld)[N], int von, int anzahl)
{
    // Returns without moving when the entry is the last one, as there is nothing behind it; the
    // caller's lower count then hides it. With von 1 and anzahl 4, entries 2 and 3 move to 1 and
    // 2. A count above the array's size is refused, since the move would read past the end.
    if (von < 0 || anzahl > static_cast<int>(N) || von + 1 >= anzahl) return;
    // The source and target ranges overlap, which memmove allows and memcpy does not.
    std::memmove(&feld[von], &feld[von + 1], static_cast<size_t>(anzahl - 1 - von) * sizeof feld[0]);
}

// Copies one entry, be it a number or a whole character array, because sizeof feld[0] is the size
// of either. The bytes are copied as they are, so T must be trivially copyable, and von and nach
// must differ.
template <class T, size_t N> void Uebernehmen(T (&feld)[N], int von, int nach)
{
    std::memcpy(&feld[nach], &feld[von], sizeof feld[0]);
}

// The literals hold single-byte characters written as hex escapes. They are split after an escape
// such as \xFC when the next letter is also a hex digit: without the split, the "b" of
// "bertragende" would be read as part of the escape.
const char* const Abkuerzungen[] = {
    "A: w\xE4rme\xFC" "bertragende Umfassungsfl\xE4" "che ",
    "A/Ve: w\xE4rme\xFC" "bertragenden Umfassungsfl\xE4" "che bezogen auf das beheizte Geb\xE4udevolumen",
    "AN: Geb\xE4udenutzfl\xE4" "che",
    "eP: Anlagenaufwandszahl (prim\xE4renergiebezogen)",
    "H'T: Spezifischer, auf die w\xE4rme\xFC" "bertragende Umfassungsfl\xE4" "che bezogener Transmissionsw\xE4rmeverlust",
    "QP'': Jahres-Prim\xE4renergiebedarf bezogen auf die Geb\xE4udenutzfl\xE4" "che",
    "Ve: Beheiztes Geb\xE4udevolumen (das Volumen, das von der ermittelten w\xE4rme\xFC" "bertragenden "
    "Umfassungsfl\xE4" "che A umschlossen wird)",
};

} // namespace variantenmanager_form

using namespace variantenmanager_form;

// Binds an object to each control of the template, builds the grid's bands and columns, and
// attaches the handlers. No data is touched here: Daten is still null, which is why the handlers
// test it each time they run.
TFormVariantenmanager::TFormVariantenmanager(TWindow* parent) : TForm(parent, FormVariantenmanager, &CertdeskModul())
{
    BitBtnBearbeitenV2 = new TButton(this, TemplateId("BitBtnBearbeitenV2"));
    // The template calls this control BitBtnHelpV, unlike the member, and the OnClick call below
    // has to use the template's name.
    BitBtnHelp = new TButton(this, TemplateId("BitBtnHelpV"));
    PageControlVarianten = new TPageControl(this, TemplateId("PageControlVarianten"));
    CBDetails = new TCheckBox(this, TemplateId("CBDetails"));
    Label1 = new TStatic(this, TemplateId("Label1"));
    Label2 = new TStatic(this, TemplateId("Label2"));
    tbvVarManager = new TBandedTableView(this, TemplateId("tbvVarManager"));
    BitBtnKopieren = new TButton(this, TemplateId("BitBtnKopieren"));
    BitBtnLeereVariante = new TButton(this, TemplateId("BitBtnLeereVariante"));
    BitBtnLoeschen = new TButton(this, TemplateId("BitBtnLoeschen"));
    CBDialogOeffnen = new TCheckBox(this, TemplateId("CBDialogOeffnen"));
    CBVarianteOeffnen = new TCheckBox(this, TemplateId("CBVarianteOeffnen"));
    MemoAbkuerzungen = new TEdit(this, TemplateId("MemoAbkuerzungen"), 0);

    TBandedTableView& g = *tbvVarManager;
    const int varianten = g.AddBand("Varianten");
    const int sanierung = g.AddBand("Sanierung ber\xFC" "cksichtigt");
    const int qp = g.AddBand("QP'' [kWh/m\xB2" "a]");
    const int ht = g.AddBand("H'T [W/m\xB2K]");
    const int anlage = g.AddBand("Anlagentechnik");
    const int anforderung = g.AddBand("Anforderungen");
    const int geometrie = g.AddBand("Geometrische Gr\xF6\xDF" "en");
    // The first two bands are left out because they stay visible when the details are off.
    Detailbaender = {qp, ht, anlage, anforderung, geometrie};
    // One flag decides both whether a column can be edited and which colour it has, so the two
    // cannot drift apart. Sorting is off because the handlers use the grid's row number as the
    // index into the record.
    const auto spalte = [&](int band, const char* name, const char* titel, TColumnKind art, bool eingabe) {
        const int c = g.AddColumn(band, name, titel, art);
        TGridColumn& s = g.Column(c);
        s.ReadOnly = !eingabe;
        s.Sortable = false;
        s.HasColor = true;
        s.Color = eingabe ? Eingabefarbe : Anzeigefarbe;
        return c;
    };
    Spalte.Name = spalte(varianten, "tbvVarManagerName", "Name", TColumnKind::Text, true);
    g.Column(Spalte.Name).MaxLength = 30;
    Spalte.Beschreibung = spalte(varianten, "tbvVarManagerBeschreibung", "Beschreibung", TColumnKind::Memo, true);
    g.Column(Spalte.Beschreibung).MaxLength = 2000;
    g.Column(Spalte.Beschreibung).MemoWidth = 300;
    g.Column(Spalte.Beschreibung).MemoHorizontalScroll = true;
    const char* const marken[7][2] = {{"tbvVarManagerDach", "Dach"},
                                      {"tbvVarManagerAussen", "Au\xDF" "enwand"},
                                      {"tbvVarManagerFenster", "Fenster"},
                                      {"tbvVarManagerUntAbschluss", "Unt. Geb.-Abschluss"},
                                      {"tbvVarManagerHeizung", "Heizung"},
                                      {"tbvVarManagerWW", "Warmwasser"},
                                      {"tbvVarManagerLueftung", "L\xFC" "ftungsanlage"}};
    // The first four marks have three choices and the last three only two, so the widths of 120
    // and 80 leave 40 pixels for each choice. The position of a choice in Items is the number kept
    // in Marken.
    for (int k = 0; k < 7; ++k) {
        Spalte.Marken[k] = spalte(sanierung, marken[k][0], marken[k][1], TColumnKind::RadioGroup, true);
        g.Column(Spalte.Marken[k]).Width = k < 4 ? 120 : 80;
        g.Column(Spalte.Marken[k]).Items =
            k < 4 ? std::vector<std::string>{"nein", "teilw.", "ja"} : std::vector<std::string>{"nein", "ja"};
    }
    const auto anzeige = [&](int band, const char* name, const char* titel) {
        const int c = spalte(band, name, titel, TColumnKind::Text, false);
        g.Column(c).Alignment = TCellAlignment::Center;
        return c;
    };
    Spalte.QP = anzeige(qp, "tbvVarManagerQP", "vorhanden");
    Spalte.QPZul = anzeige(qp, "tbvVarManagerQPZul", "zul\xE4ssig");
    Spalte.HT = anzeige(ht, "tbvVarManagerHT", "vorhanden");
    Spalte.HTZul = anzeige(ht, "tbvVarManagerHTZul", "zul\xE4ssig");
    Spalte.eP = anzeige(anlage, "tbvVarManagereP", "eP [ - ]");
    Spalte.Anlagen = spalte(anlage, "tbvVarManagerAnlagenBeschreibung", "Beschreibung", TColumnKind::Memo, false);
    g.Column(Spalte.Anlagen).MemoWidth = 400;
    g.Column(Spalte.Beschreibung).Width = g.Column(Spalte.Anlagen).Width = 110;
    Spalte.Anforderung = spalte(anforderung, "tbvVarManagerAnforderung", "Anforderung", TColumnKind::Text, false);
    g.Column(Spalte.Anforderung).Width = 220;
    Spalte.Erfuellt = spalte(anforderung, "tbvVarManagerErfuellt", "Erf\xFCllt", TColumnKind::Check, false);
    Spalte.A = spalte(geometrie, "tbvVarManagerA", "A [m\xB2]", TColumnKind::Text, false);
    Spalte.Ve = spalte(geometrie, "tbvVarManagerVe", "Ve [m\xB3]", TColumnKind::Text, false);
    Spalte.AVe = spalte(geometrie, "tbvVarManagerAVe", "A/Ve [1/m]", TColumnKind::Text, false);
    Spalte.AN = spalte(geometrie, "tbvVarManagerAN", "AN [m\xB2]", TColumnKind::Text, false);
    for (int c : {Spalte.A, Spalte.Ve, Spalte.AVe, Spalte.AN}) g.Column(c).Merge = true;
    g.SetSortingAllowed(false);
    g.SetColumnAutoWidth(true);
    g.SetRowAutoHeight(true);
    g.SetIndicatorWidth(20);
    g.SetHeaderColor(Kopffarbe);
    g.SetSelectionColor(Auswahlfarbe);

    // NameGeprueft may replace the text through the reference, so what the grid takes over is the
    // name already made unique, not the one typed.
    g.Column(Spalte.Name).OnValidate = [this](TBandedTableView&, int zeile, int, std::string& text, bool& gueltig,
                                              std::string& fehler) { NameGeprueft(zeile, text, gueltig, fehler); };
    // Runs on the accepted value, which is fetched from the grid again. The row is checked against
    // the record's count, because it is used directly as an array index.
    g.Column(Spalte.Name).OnEditValueChanged = [this](TBandedTableView& grid, int zeile, int spalte) {
        if (!Daten || zeile < 0 || zeile >= AnzahlImSatz()) return;
        Setzen(Daten->Namen[zeile], grid.GetDisplayText(zeile, spalte));
        VariantenAktionMelden(0, zeile);
    };
    // The description needs no check of its own; Setzen cuts it to the size of the record's field.
    g.Column(Spalte.Beschreibung).OnChange = [this](TBandedTableView& grid, int zeile, int spalte) {
        if (!Daten || zeile < 0 || zeile >= AnzahlImSatz()) return;
        Setzen(Daten->Beschreibungen[zeile], grid.GetDisplayText(zeile, spalte));
        VariantenAktionMelden(1, zeile);
    };
    for (int k = 0; k < 7; ++k)
        g.Column(Spalte.Marken[k]).OnChange = [this](TBandedTableView& grid, int zeile, int) {
            if (!Daten || zeile < 0 || zeile >= AnzahlImSatz()) return;
            // Writes back the seven marks of the row, not just the one that changed. Marks left
            // alone receive the value the grid already shows, and a negative index is stored as 0,
            // which is "nein".
            for (int m = 0; m < 7; ++m) Daten->Marken[m][zeile] = static_cast<int16_t>(std::max(0, grid.GetIndex(zeile, Spalte.Marken[m])));
            VariantenAktionMelden(5, zeile);
        };

    // Gives the button the result mrOk, so a click ends the modal run without a handler here.
    SetButtonResult(BitBtnBearbeitenV2, mrOk);
    SetDefaultButton(BitBtnBearbeitenV2);
    // Esc closes the form as its close box does; it never starts a deletion.
    SetCancelButton(nullptr);
    OnClick("BitBtnHelpV", [this](TWindow&) { BitBtnHelpClick(); });
    OnClick("CBDetails", [this](TWindow&) { CBDetailsClick(); });
    OnClick("BitBtnKopieren", [this](TWindow&) { BitBtnKopierenClick(); });
    OnClick("BitBtnLeereVariante", [this](TWindow&) { BitBtnLeereVarianteClick(); });
    OnClick("BitBtnLoeschen", [this](TWindow&) { BitBtnLoeschenClick(); });
}

TFormVariantenmanager::~TFormVariantenmanager() = default;

void TFormVariantenmanager::SetupWindow()
{
    TForm::SetupWindow();
    // The form opens at the narrow width; Einlesen widens it later if the record asks for the
    // details.
    if (QWidget* w = GetWidget()) w->resize(SchmalBreite, Hoehe);
    std::string text;
    // A line break before and after each entry leaves an empty line between two entries and one
    // above the first.
    for (const char* zeile : Abkuerzungen) text += std::string("\r\n") + zeile + "\r\n";
    MemoAbkuerzungen->SetCaption(text.c_str());
    if (QWidget* m = MemoAbkuerzungen->GetWidget()) {
        QFont f = m->font();
        f.setBold(true);
        f.setPointSize(10);
        m->setFont(f);
    }
    PageControlVarianten->SetActivePage(Control<TTabSheet>("TabSheetVarianten"));
    // Showing the page applies the state of the check box again, so bands, labels and width match
    // it whenever the page comes up.
    if (TTabSheet* s = Control<TTabSheet>("TabSheetVarianten")) s->OnShow = [this](TTabSheet&) { CBDetailsClick(); };
}

// Every loop and index check of the form goes through this count instead of the raw Anzahl. A
// count of 1000 is held to the 30 entries of the arrays, a negative one becomes 0, and a missing
// record counts as empty.
int TFormVariantenmanager::AnzahlImSatz() const
{
    return Daten ? std::clamp(static_cast<int>(Daten->Anzahl), 0, static_cast<int>(TVariantenmanagerDaten::MaxVarianten)) : 0;
}

std::vector<std::string> TFormVariantenmanager::Namen() const
{
    std::vector<std::string> n;
    for (int i = 0; i < AnzahlImSatz(); ++i) n.push_back(Text(Daten->Namen[i]));
    return n;
}

bool TFormVariantenmanager::VariantennameVorhanden(const std::string& name, int zeile) const
{
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function, and the call with three arguments would not compile.
    return ::VariantennameVorhanden(Namen(), name, zeile);
}

std::string TFormVariantenmanager::EindeutigerVariantenname(const std::string& name, int zeile) const
{
    return ::EindeutigerVariantenname(Namen(), name, zeile);
}

std::string TFormVariantenmanager::Anforderungstext(int i) const
{
    // The bound is the size of the arrays, not the current count, because BitBtnKopierenClick asks
    // for the text of the new entry before it raises Anzahl.
    if (!Daten || i < 0 || i >= TVariantenmanagerDaten::MaxVarianten) return {};
    const int art = Daten->Anforderung[i];
    // A kind the module does not know shows no text.
    if (art < 0 || art >= Anforderungsarten) return {};
    // Kind 5 is the one whose text takes two numbers; with 15 and 30 they appear as the two
    // percentages in the sentence. The other kinds use their text as it stands.
    std::string t = art == 5 ? CertdeskText(IDS_ANFORDERUNG_ERSTE + 5, {Daten->Anforderungswert1[i], Daten->Anforderungswert2[i]})
                             : CertdeskText(IDS_ANFORDERUNG_ERSTE + static_cast<UINT>(art));
    // An additional rule of the variant, independent of its kind, put on a line of its own below
    // the text.
    if (Daten->ProzentRegelHT[i]) t += "\n" + CertdeskText(IDS_ANFORDERUNG_ERSTE + 10);
    return t;
}

// Uses i both as grid row and as record entry, so the row must already exist and the two must be
// in the same order. Daten is dereferenced without a test; the callers have checked it. The
// requirement comes in as a parameter because an empty variant shows a text that is not looked up
// from its entry.
void TFormVariantenmanager::ZeileFuellen(int i, const std::string& anforderung)
{
    TBandedTableView& g = *tbvVarManager;
    const TVariantenmanagerDaten& d = *Daten;
    g.SetText(i, Spalte.Name, Text(d.Namen[i]));
    g.SetText(i, Spalte.Beschreibung, Text(d.Beschreibungen[i]));
    for (int k = 0; k < 7; ++k) g.SetIndex(i, Spalte.Marken[k], d.Marken[k][i]);
    g.SetText(i, Spalte.QP, Text(d.QP[i]));
    g.SetText(i, Spalte.QPZul, Text(d.QPZulaessig[i]));
    g.SetText(i, Spalte.HT, Text(d.HT[i]));
    g.SetText(i, Spalte.HTZul, Text(d.HTZulaessig[i]));
    g.SetText(i, Spalte.eP, Text(d.eP[i]));
    g.SetText(i, Spalte.Anlagen, Text(d.Anlagen[i]));
    g.SetText(i, Spalte.Anforderung, anforderung);
    g.SetCheck(i, Spalte.Erfuellt, d.Erfuellt[i] != 0);
    g.SetText(i, Spalte.A, Text(d.A[i]));
    g.SetText(i, Spalte.Ve, Text(d.Ve[i]));
    g.SetText(i, Spalte.AVe, Text(d.AVe[i]));
    g.SetText(i, Spalte.AN, Text(d.A_N[i]));
}

void TFormVariantenmanager::Einlesen()
{
    if (!Daten) return;
    CBDetails->SetCheck(Daten->DetailsAnzeigen ? BF_CHECKED : BF_UNCHECKED);
    CBDialogOeffnen->SetCheck(Daten->BeiProgrammstartOeffnen ? BF_CHECKED : BF_UNCHECKED);
    CBVarianteOeffnen->SetCheck(Daten->LetzteVarianteOeffnen ? BF_CHECKED : BF_UNCHECKED);
    // The limited count is written back, so the loop below and the caller work with a number that
    // fits the arrays.
    Daten->Anzahl = AnzahlImSatz();
    TBandedTableView& g = *tbvVarManager;
    // The rows are replaced between BeginUpdate and EndUpdate, which must stay paired.
    g.BeginUpdate();
    g.ClearRecords();
    // The grid was cleared just before, so the appended rows are numbered from 0 and row i meets
    // entry i.
    for (int i = 0; i < Daten->Anzahl; ++i) ZeileFuellen(g.AppendRecord(), Anforderungstext(i));
    g.EndUpdate();
    // Comes last, as it reads the check box set above and brings bands, labels and width into line
    // with it.
    CBDetailsClick();
}

int TFormVariantenmanager::Auswahl() const
{
    const std::vector<int> gewaehlt = tbvVarManager->GetSelectedRecords();
    return gewaehlt.empty() ? -1 : gewaehlt.front();
}

// Names, descriptions and marks are missing here on purpose of the design: their handlers have
// already put them into the record at each edit.
void TFormVariantenmanager::FormularAuslesen()
{
    if (!Daten) return;
    Daten->Auswahl = Auswahl();
    Daten->DetailsAnzeigen = CBDetails->GetCheck() == BF_CHECKED;
    Daten->BeiProgrammstartOeffnen = CBDialogOeffnen->GetCheck() == BF_CHECKED;
    Daten->LetzteVarianteOeffnen = CBVarianteOeffnen->GetCheck() == BF_CHECKED;
}

void TFormVariantenmanager::VariantenAktionMelden(int aktion, int index)
{
    // The callback is optional; calling an empty std::function would throw.
    if (Melden) Melden(aktion, index);
}

// A name below three characters is refused with a message and left as typed. Any other is cut and,
// if another row has it, numbered. The row's own present name does not count as taken, so
// confirming an unchanged name keeps it.
void TFormVariantenmanager::NameGeprueft(int zeile, std::string& text, bool& gueltig, std::string& fehler)
{
    if (text.size() < 3) {
        gueltig = false;
        fehler = "Der Variantenname muss mindestens 3 Zeichen lang sein";
        return;
    }
    text = EindeutigerVariantenname(text, zeile);
}

int TFormVariantenmanager::Breite() const { return GetWidget() ? GetWidget()->width() : 0; }

void TFormVariantenmanager::BreiteSetzen(int breite)
{
    QWidget* w = GetWidget();
    if (!w || breite == w->width()) return;
    // Negative when the form gets narrower. Going from 1000 to 1300 adds 300 to the form, the page
    // control and the grid alike; max keeps a small control from reaching a negative width.
    const int mehr = breite - w->width();
    w->resize(breite, w->height());
    // The page control and the grid take the difference.
    for (TWindow* t : {static_cast<TWindow*>(PageControlVarianten), static_cast<TWindow*>(tbvVarManager)})
        if (QWidget* c = t->GetWidget()) c->resize(std::max(0, c->width() + mehr), c->height());
}

// Brings the form into the state of the check box and may be called any number of times, since a
// repeated call finds nothing left to change. It serves the click, the filling of the form and the
// showing of the page.
void TFormVariantenmanager::CBDetailsClick()
{
    const bool an = CBDetails->GetCheck() == BF_CHECKED;
    for (int b : Detailbaender) tbvVarManager->SetBandVisible(b, an);
    // Only a form that is too narrow is widened. One the user has pulled to 1400 stays at 1400
    // while the details are on.
    if (an && Breite() < DetailBreite) BreiteSetzen(DetailBreite);
    // Without the details any width above 1000 goes back to 1000, for example one of 1200 set by
    // hand; a narrower form is left alone.
    if (!an && Breite() > SchmalBreite) BreiteSetzen(SchmalBreite);
    Label1->ShowWindow(an ? SW_SHOW : SW_HIDE);
    Label2->ShowWindow(an ? SW_SHOW : SW_HIDE);
}

void TFormVariantenmanager::Meldungsfenster(UINT text, const std::string& wert)
{
    std::string t = CertdeskText(text);
    // Replaces the first %d only. A text without the placeholder is shown unchanged, which is why
    // wert may be left empty.
    if (const size_t p = t.find("%d"); p != std::string::npos) t.replace(p, 2, wert);
    MessageBox(GetHandle(), t.c_str(), CertdeskText(IDS_EINGABEPRUEFUNG).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Appends a copy of the selected variant. The full list is checked before the selection, so at 30
// variants the user reads about the limit even with no row marked.
void TFormVariantenmanager::BitBtnKopierenClick()
{
    if (!Daten) return;
    const int n = AnzahlImSatz();
    if (n >= TVariantenmanagerDaten::MaxVarianten) {
        Meldungsfenster(IDS_ZU_VIELE_VARIANTEN, std::to_string(TVariantenmanagerDaten::MaxVarianten));
        return;
    }
    const int r = Auswahl();
    if (r < 0 || r >= n) {
        Meldungsfenster(IDS_KOPIE_OHNE_AUSWAHL);
        return;
    }
    TVariantenmanagerDaten& d = *Daten;
    // n is the present count and also the index of the first free entry. With three variants the
    // copy starts as "Variante 3" and gets a counter only if that name is taken.
    Setzen(d.Namen[n], EindeutigerVariantenname("Variante " + std::to_string(n), n));
    Uebernehmen(d.Beschreibungen, r, n);
    Setzen(d.Verwendung[n], ""); // a copy is taken by nothing yet
    // Marken is indexed by mark first and variant second, so the copy is made once for each mark.
    for (auto& marke : d.Marken) Uebernehmen(marke, r, n);
    Uebernehmen(d.Anlagen, r, n);
    Uebernehmen(d.QP, r, n);
    Uebernehmen(d.QPZulaessig, r, n);
    Uebernehmen(d.HT, r, n);
    Uebernehmen(d.HTZulaessig, r, n);
    Uebernehmen(d.ProzentRegelHT, r, n);
    Uebernehmen(d.eP, r, n);
    Uebernehmen(d.Erfuellt, r, n);
    Uebernehmen(d.A, r, n);
    Uebernehmen(d.Ve, r, n);
    Uebernehmen(d.A_N, r, n);
    Uebernehmen(d.AVe, r, n);
    Uebernehmen(d.Anforderung, r, n);
    Uebernehmen(d.Anforderungswert1, r, n);
    Uebernehmen(d.Anforderungswert2, r, n);
    ZeileFuellen(tbvVarManager->AppendRecord(), Anforderungstext(n));
    // Raised only now that entry and row are both filled, and before the report, so the callback
    // finds the copy counted.
    d.Anzahl = n + 1;
    // Reports the row that was copied, not the new one. The copy itself is the last entry, at
    // Anzahl - 1.
    VariantenAktionMelden(2, r);
}

// Removes the selected variant after a question. The record and the grid change only once the user
// has answered with OK.
void TFormVariantenmanager::BitBtnLoeschenClick()
{
    if (!Daten) return;
    const int n = AnzahlImSatz();
    // At least one variant has to remain, so this refusal comes before the selection is looked at.
    if (tbvVarManager->GetRecordCount() <= 1) {
        Meldungsfenster(IDS_LETZTE_VARIANTE);
        return;
    }
    const int r = Auswahl();
    if (r < 0 || r >= n) {
        Meldungsfenster(IDS_LOESCHEN_OHNE_AUSWAHL);
        return;
    }
    TVariantenmanagerDaten& d = *Daten;
    std::string frage = CertdeskText(IDS_VARIANTE_LOESCHEN_FRAGE);
    // Puts the name into the question, so the user sees which variant is about to go.
    if (const size_t p = frage.find("%s"); p != std::string::npos) frage.replace(p, 2, Text(d.Namen[r]));
    // What takes the variant loses it: the question names each, and that it stays empty.
    if (const std::string verwendung = Text(d.Verwendung[r]); !verwendung.empty())
        frage += "\n\nDie Variante wird verwendet von:\n" + verwendung +
                 "\n\nDiese Angaben bleiben nach dem L\xF6schen ohne Variante, bis eine andere gew\xE4hlt ist.";
    if (MessageBox(GetHandle(), frage.c_str(), CertdeskText(IDS_VARIANTE_LOESCHEN).c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    // Each per-variant array moves by the same step, with the old count n. An array left out would
    // give the variants behind r the values of their neighbour, so a new array in the record needs
    // a line here as well.
    Nachruecken(d.Namen, r, n);
    Nachruecken(d.Beschreibungen, r, n);
    for (auto& marke : d.Marken) Nachruecken(marke, r, n);
    Nachruecken(d.Anlagen, r, n);
    Nachruecken(d.QP, r, n);
    Nachruecken(d.QPZulaessig, r, n);
    Nachruecken(d.HT, r, n);
    Nachruecken(d.HTZulaessig, r, n);
    Nachruecken(d.ProzentRegelHT, r, n);
    Nachruecken(d.eP, r, n);
    Nachruecken(d.Erfuellt, r, n);
    Nachruecken(d.A, r, n);
    Nachruecken(d.Ve, r, n);
    Nachruecken(d.A_N, r, n);
    Nachruecken(d.AVe, r, n);
    Nachruecken(d.Massnahme, r, n);
    Nachruecken(d.Anforderung, r, n);
    Nachruecken(d.Anforderungswert1, r, n);
    Nachruecken(d.Anforderungswert2, r, n);
    Nachruecken(d.Freitext, r, n);
    Nachruecken(d.Verwendung, r, n);
    // Lowered after the moves, which still need the old count to reach the last entry.
    d.Anzahl = n - 1;
    tbvVarManager->DeleteRecord(r);
    // At the time of the report, entry r already holds the variant that followed. After deleting
    // row 1 of four, the callback reads the former row 2 at index 1; after deleting the last row,
    // r lies just behind the remaining ones.
    VariantenAktionMelden(3, r);
}

// Adds a variant at the first free entry, by the same limit and naming rule as a copy, but without
// needing a selection. The fields set here are overwritten because a deletion can leave old values
// behind the last variant.
void TFormVariantenmanager::BitBtnLeereVarianteClick()
{
    if (!Daten) return;
    const int n = AnzahlImSatz();
    if (n >= TVariantenmanagerDaten::MaxVarianten) {
        Meldungsfenster(IDS_ZU_VIELE_VARIANTEN, std::to_string(TVariantenmanagerDaten::MaxVarianten));
        return;
    }
    TVariantenmanagerDaten& d = *Daten;
    Setzen(d.Namen[n], EindeutigerVariantenname("Variante " + std::to_string(n), n));
    Setzen(d.Beschreibungen[n], "");
    Setzen(d.Anlagen[n], "");
    Setzen(d.Verwendung[n], "");
    for (auto& marke : d.Marken) marke[n] = 0;
    // The result fields receive a visible placeholder instead of an empty text. The loop takes
    // pointers to whole arrays, so Setzen knows their size; it compiles only while the nine fields
    // have the same array type.
    for (auto* feld : {&d.QP[n], &d.QPZulaessig[n], &d.HT[n], &d.HTZulaessig[n], &d.eP[n], &d.A[n], &d.Ve[n], &d.A_N[n], &d.AVe[n]})
        Setzen(*feld, "--");
    d.Erfuellt[n] = 0;
    // A new variant is held to the new-building level until envelo computes its own.
    ZeileFuellen(tbvVarManager->AppendRecord(), CertdeskText(IDS_ANFORDERUNG_ERSTE + 1));
    d.Anzahl = n + 1;
    // Unlike the copy, this reports the index of the new variant.
    VariantenAktionMelden(4, n);
}

void TFormVariantenmanager::BitBtnHelpClick()
{
    // Without a help file the button does nothing.
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, variantenmanager_form::HilfeKontext);
}

// The record stays the caller's and is changed in place, so it must live until the call returns.
// The result is false only when there is no record or the window could not be created; closing
// with Esc gives true as well, so the result does not tell how the user left.
bool StartVariantenmanager(TVariantenmanagerDaten* daten, const char* hilfeDatei, HWND owner, TVariantenMeldung melden)
{
    if (!daten) return false;
    TFormVariantenmanager form(EintrittBeginnen(hilfeDatei, owner));
    // Record and callback must be set before Einlesen, which returns at once without a record.
    form.Daten = daten;
    form.Melden = std::move(melden);
    if (!form.Create()) return false;
    {
        // The guard covers the filling and ends with this block, before the form is shown. Filling
        // the grid is not an edit by the user and must not reach the callback.
        TForm::TLoading laden(form);
        form.Einlesen();
    }
    // Whichever way it closes, the selected row and the options go back, while the grid
    // still exists.
    form.OnClose = [](TForm& f) { static_cast<TFormVariantenmanager&>(f).FormularAuslesen(); };
    form.ShowModal();
    return true;
}
