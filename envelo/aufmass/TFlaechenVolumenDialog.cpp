/*
 * Edits a list of named values in place, as areas or as volumes depending on Art; each value is
 * typed into its cell or computed from a formula. The fields below the list belong to the entry in
 * Aktuell, whose row is Zeile, so EingabenUebernehmen has to store them before a selection change
 * moves both on. FormelBerechnen reads the edit fields, not the stored lines, and writes the
 * result into the entry; its callers then refresh the cell and the sum. SetupWindow shows the
 * first entry, and CmOk takes an open cell, checks the sum of an area and stores the fields one
 * last time. FlaechenlisteEingeben runs all this for an area and hands the number and the two
 * lengths back only after OK.
 */
#include "aufmass/TFlaechenVolumenDialog.h"
#include "programm/Flaechenliste.h"

#include "aufmass/Formelauswertung.h"
#include "aufmass/TVolumenFunktionenDialog.h"
#include "programm/AufmassIds.h"

#include "core/Zahltext.h"
#include "programm/HuellTexte.h"
#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "model/TFormelSammlung.h"
#include "owl/Menus.h"
#include "owl/TModule.h"
#include "programm/BibliothekIds.h"
#include "texte/DatacoreTexte.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/TDoubleValidator2.h"
#include "toolbelt/Zahlfeld.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <cstring>

namespace {

// The cell editor's validator, the check in BearbeitungBeenden and the range named in its message
// all use these limits, so they cannot drift apart.
constexpr double WertMin = -999999.99, WertMax = 999999.99;

// Enter and Esc in the cell editor end the edit there, never the dialog.
class TZellTasten : public QObject
{
public:
    TZellTasten(QObject* parent, TFlaechenVolumenDialog* d) : QObject(parent), Dialog(d) {}
    // Returning true swallows the key, so the dialog does not also treat it as its default or
    // cancel button. Every other event passes on unchanged.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Dialog->BearbeitungBeenden();
            return true;
        }
        if (k == Qt::Key_Escape) {
            Dialog->BearbeitungAbbrechen();
            return true;
        }
        return false;
    }

private:
    TFlaechenVolumenDialog* Dialog;
};

// A value as the user types it: three decimals with the decimal character and no
// thousands, which a formula would read as decimal points.
std::string EingabeText(double wert)
{
    char text[64];
    zahltext::Drucken(text, sizeof text, "%4.3lf", wert);
    // With a comma as decimal character, 12.5 is first printed as 12.500 and then becomes 12,500.
    std::replace(text, text + std::strlen(text), '.', GetSPRINTFDecimalCharacter());
    return text;
}

// Counterpart of ZeilenSetzen: joins the stored lines, each with a line break after it, the last
// one too. Empty lines are not stored, so they do not come back.
std::string Zeilentext(const TTextListe& zeilen)
{
    std::string text;
    for (const TTextString* z : zeilen) text += std::string(z->Text) + "\r\n";
    return text;
}

// The edit's lines into the list: each up to 128 characters, numbered by its line, empty ones dropped.
void ZeilenSetzen(TTextListe& liste, const std::string& text)
{
    // The list is emptied first, so taking the same fields twice replaces the lines and does not
    // append them again.
    liste.Flush();
    size_t anfang = 0;
    int16_t nummer = 0;
    while (anfang < text.size()) {
        size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        if (zeile.size() > 128) zeile.resize(128);
        if (!zeile.empty()) liste.Add(new TTextString(nummer, zeile.c_str()));
        // Counted for empty lines as well, so a stored line keeps its place in the typed text: a
        // first line, an empty one and a third get the numbers 0 and 2.
        ++nummer;
        // Steps over the two characters of the line break. After a last line without one, anfang
        // lies beyond the end of the text and the loop stops.
        anfang = ende + 2;
    }
}

} // namespace

// Buttons and context menu commands share their handlers; the enablers below cover the menu
// commands, while the buttons are switched with EnableWindow. The two angle unit buttons lead to
// CmBerechnen, so changing the unit evaluates the formula again at once.
DEFINE_RESPONSE_TABLE1(TFlaechenVolumenDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDC_FV_NEU, CmNeu),
    EV_COMMAND(CM_FORMEL_NEU, CmNeu),
    EV_COMMAND(IDC_FV_KOPIEREN, CmKopieren),
    EV_COMMAND(CM_FORMEL_KOPIEREN, CmKopieren),
    EV_COMMAND_ENABLE(CM_FORMEL_KOPIEREN, CeZeileGewaehlt),
    EV_COMMAND(IDC_FV_LOESCHEN, CmLoeschen),
    EV_COMMAND(CM_FORMEL_ENTFERNEN, CmLoeschen),
    EV_COMMAND_ENABLE(CM_FORMEL_ENTFERNEN, CeZeileGewaehlt),
    EV_COMMAND(IDC_FV_SPEICHERN, CmFormelSpeichern),
    EV_COMMAND(IDC_FV_BERECHNEN, CmBerechnen),
    EV_COMMAND(IDC_FV_RADIANT, CmBerechnen),
    EV_COMMAND(IDC_FV_GRAD, CmBerechnen),
    EV_COMMAND(IDC_FV_FORMELSAMMLUNG, CmFormelsammlung),
    EV_COMMAND(IDC_FV_FORMEL_ZEIGEN, CmFormelAnzeigen),
    EV_COMMAND(CM_FORMEL_ANZEIGEN, CmFormelAnzeigen),
    EV_COMMAND_ENABLE(CM_FORMEL_ANZEIGEN, CeOhneFormel),
    EV_COMMAND(IDC_FV_FORMEL_LOESCHEN, CmFormelLoeschen),
    EV_COMMAND(CM_FORMEL_LOESCHEN, CmFormelLoeschen),
    EV_COMMAND_ENABLE(CM_FORMEL_LOESCHEN, CeMitFormel),
    EV_EN_CHANGE(IDC_FV_NUMMER, EvNummerGeaendert),
    EV_CHILD_NOTIFY(IDC_FV_LISTE, TLN_SELCHANGE, AuswahlGeaendert),
    EV_CHILD_NOTIFY(IDC_FV_LISTE, TLN_DBLCLK, ZelleBearbeiten),
    EV_CHILD_NOTIFY(IDC_FV_LISTE, TLN_EDITCANCEL, BearbeitungAbbrechen),
    EV_CHILD_NOTIFY(IDC_FV_LISTE, TLN_EDITACCEPT, BearbeitungBeenden),
    EV_CHILD_NOTIFY(IDC_FV_LISTE, TLN_RCLICK, EvKontextmenue),
    EV_CHILD_NOTIFY(IDC_FV_LISTE, TLN_MENUKEY, EvKontextmenue),
END_RESPONSE_TABLE;

TFlaechenVolumenDialog::TFlaechenVolumenDialog(TWindow* parent, const TResId& resId, TDimListe* liste,
                                               long positionsnummer, const char* name, int art, double lg, double lp,
                                               bool fenster, const std::string& bibliothek)
    : TDialog(parent, resId), Positionsnummer(positionsnummer), l_g(lg), l_p(lp), Eintraege(liste), Art(art),
      Bibliothek(bibliothek), Fenster(fenster)
{
    // A null name counts as empty; a longer one is cut to 30 characters. It is only used in the
    // caption.
    Name = name ? std::string(name).substr(0, 30) : std::string();
    Liste = new TTreeList(this, IDC_FV_LISTE);
    Nummer = new TEdit(this, IDC_FV_NUMMER, 30);
    Variablen = new TEdit(this, IDC_FV_VARIABLEN);
    Formel = new TEdit(this, IDC_FV_FORMEL);
    LgFeld = new TEdit(this, IDC_FV_LG, 10);
    LpFeld = new TEdit(this, IDC_FV_LP, 10);
    LgFeld->SetValidator(new TDoubleValidator(0, 9999));
    LpFeld->SetValidator(new TDoubleValidator(0, 9999));
    Summe = new TStatic(this, IDC_FV_SUMME, 20);
    Ergebnis = new TStatic(this, IDC_FV_ERGEBNIS, 20);
    Radiant = new TRadioButton(this, IDC_FV_RADIANT);
    Grad = new TRadioButton(this, IDC_FV_GRAD);
    Neu = new TButton(this, IDC_FV_NEU);
    Kopieren = new TButton(this, IDC_FV_KOPIEREN);
    Loeschen = new TButton(this, IDC_FV_LOESCHEN);
    FormelZeigen = new TButton(this, IDC_FV_FORMEL_ZEIGEN);
    FormelWeg = new TButton(this, IDC_FV_FORMEL_LOESCHEN);
    Sammlung = new TButton(this, IDC_FV_FORMELSAMMLUNG);
    Berechnen = new TButton(this, IDC_FV_BERECHNEN);
    Speichern = new TButton(this, IDC_FV_SPEICHERN);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
    // The names the project gives its own volume entries, compared on their own lengths.
    Reserve1 = DatacoreText(8831).substr(0, 26);
    Reserve2 = DatacoreText(8832).substr(0, 29);
}

TFlaechenVolumenDialog::~TFlaechenVolumenDialog() = default;

// True for a volume whose name begins with one of the two reserved names, whatever follows after
// it; an area is never reserved. An empty reserved name has to be skipped, because every name
// begins with the empty text and all volumes would be locked.
bool TFlaechenVolumenDialog::IstReserviert(const TDimVolumen* e) const
{
    if (Art != Volumen || !e) return false;
    const std::string n = e->Name;
    return (!Reserve1.empty() && n.compare(0, Reserve1.size(), Reserve1) == 0) ||
           (!Reserve2.empty() && n.compare(0, Reserve2.size(), Reserve2) == 0);
}

void TFlaechenVolumenDialog::ReserviertMelden()
{
    MessageBox(GetHandle(), Text(IDS_RESERVIERTER_EINTRAG).c_str(), Text(IDS_EINGABEPRUEFUNG).c_str(),
               MB_OK | MB_ICONEXCLAMATION);
}

// Row and list index are the same number, because ListeAnzeigen adds the rows in list order. A
// negative row, meaning no selection, gives null.
TDimVolumen* TFlaechenVolumenDialog::Eintrag(int zeile) const
{
    return zeile >= 0 ? Eintraege->At(static_cast<unsigned>(zeile)) : nullptr;
}

void TFlaechenVolumenDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Abbruch->SetGlyph(IDB_NICHT_ERFUELLT);
    Hilfe->SetGlyph(IDB_UNBEKANNT);
    Grad->SetCheck(BF_CHECKED);
    Radiant->SetCheck(BF_UNCHECKED);

    std::vector<Spaltenbeschreibung> spalten(3);
    spalten[0].Breite = 75, spalten[0].Titel = "Nummer";
    spalten[1].Breite = 160, spalten[1].Titel = "Name";
    spalten[2].Breite = -1, spalten[2].Ausrichtung = TAusrichtung::Rechts,
    spalten[2].TitelAusrichtung = TAusrichtung::Rechts;
    // The byte B2 is the superscript two in code page 1252.
    spalten[2].Titel = Art == Flaeche ? Text(IDS_FLAECHE) + " [m\xb2]" : Text(IDS_VOLUMEN) + " [m3]";
    Liste->SetColumns(spalten);
    Liste->SetBackgroundColor(TColor(255, 255, 255));
    // Eight points at 96 dots per inch: -8 * 96 / 72 is -10 in whole numbers. The negative sign
    // makes it the character height, not the cell height.
    Liste->SetFont(TFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));

    // A volume has no item number and no hint: the rest moves up into their place.
    if (Art == Volumen) {
        QWidget* liste = Liste->GetWidget();
        QWidget* flaeche = liste->parentWidget();
        // The distance from the top of the hint frame to the top of the list. With the frame at 10
        // and the list at 60, everything from the list downwards moves up by 50 and the window
        // gets 50 lower.
        const int dy = liste->y() - ChildWithId(IDC_FV_HINWEISRAHMEN)->GetWidget()->y();
        for (QWidget* k : flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (k->y() >= liste->y()) k->move(k->x(), k->y() - dy);
        // When the controls sit in a client widget of their own, that one has to shrink by the
        // same amount as the dialog.
        if (flaeche != GetWidget()) flaeche->resize(flaeche->width(), flaeche->height() - dy);
        GetWidget()->setFixedHeight(GetWidget()->height() - dy);
    }
    // The two heights of the client area: all of it, and down to the formula frame.
    HoeheOffen = GetWidget()->height();
    if (TWindow* rahmen = ChildWithId(IDC_FV_FORMELRAHMEN)) HoeheZu = rahmen->GetWidget()->y();
    char text[32];
    zahltext::Drucken(text, sizeof text, "%3.2lf", l_g);
    LgFeld->SetText(text);
    zahltext::Drucken(text, sizeof text, "%3.2lf", l_p);
    LpFeld->SetText(text);
    for (int id : {IDC_FV_LG_TEXT, IDC_FV_LG, IDC_FV_LG_EINHEIT, IDC_FV_LP_TEXT, IDC_FV_LP, IDC_FV_LP_EINHEIT})
        if (TWindow* w = ChildWithId(id)) w->ShowWindow(Fenster ? SW_SHOW : SW_HIDE);
    SetCaption(((Art == Flaeche ? Text(IDS_FLAECHENBERECHNUNG) : Text(IDS_VOLUMENBERECHNUNG)) + ": " + Name).c_str());
    for (int id : {IDC_FV_HINWEISRAHMEN, IDC_FV_HINWEIS, IDC_FV_NUMMERTEXT, IDC_FV_NUMMER})
        if (TWindow* w = ChildWithId(id)) w->ShowWindow(Art == Flaeche ? SW_SHOW : SW_HIDE);

    // Setting the number field's text can raise its change notification. While this flag is set,
    // EvNummerGeaendert does not take such a text as typed.
    Unterdruecken = true;
    if (Eintraege->IsEmpty()) {
        Zeile = -1;
        FelderFuerEintraege(false);
    } else {
        Zeile = 0;
    }
    ListeAnzeigen();
    FormelteilUmschalten(false);
    if (TDimVolumen* erster = Eintrag(0)) {
        Aktuell = erster;
        FormelteilUmschalten(erster->MitFormel != 0);
        if (Art == Flaeche) Nummer->SetText(Positionsnummer ? std::to_string(Positionsnummer).c_str() : "");
        // Otherwise EingabenUebernehmen would read the text just set by the program as an input of
        // the user.
        Nummer->ClearModify();
        // Has to come before the closing AuswahlGeaendert: that call first stores the fields in
        // the current entry, and fields still empty would wipe its stored formula.
        FormelAnzeigen();
    }
    Unterdruecken = false;
    // Besides showing the selected row, this stores the fields just filled, and so evaluates the
    // first entry's formula afresh.
    AuswahlGeaendert();
}

void TFlaechenVolumenDialog::Destroy(int retVal)
{
    // An edit still open is dropped, not taken. The editor goes while its parent window and the
    // list still exist.
    BearbeitungAbbrechen();
    TDialog::Destroy(retVal);
}

// The controls that need an entry: on for a list with entries, off (and emptied) for an empty one.
void TFlaechenVolumenDialog::FelderFuerEintraege(bool an)
{
    for (TWindow* w : std::initializer_list<TWindow*>{Kopieren, Loeschen, FormelZeigen, FormelWeg, Sammlung, Berechnen,
                                                      Nummer, Variablen, Formel})
        w->EnableWindow(an);
    if (!an) {
        Nummer->SetText("");
        Variablen->SetText("");
        Formel->SetText("");
        Ergebnis->SetText("");
    }
}

// Builds all rows anew from the entries. A volume shows its own number, with 0 left blank. An
// area's number is made from the item number and the row: item 12 gives 12.3 in the third row, and
// item number 0 leaves the column blank.
void TFlaechenVolumenDialog::ListeAnzeigen()
{
    Liste->ClearRows();
    int zeile = 0;
    for (const TDimVolumen* e : *Eintraege) {
        std::string nummer;
        if (Art == Volumen) {
            if (e->Nummer != 0) nummer = std::to_string(e->Nummer);
        } else if (Positionsnummer != 0) {
            nummer = std::to_string(Positionsnummer) + "." + std::to_string(zeile + 1);
        }
        const int r = Liste->AddRow(nummer.c_str());
        Liste->SetCellText(r, 1, e->Name);
        Liste->SetCellText(r, 2, Zahltext(e->Wert).c_str());
        ++zeile;
    }
    // The rows were cleared, so the selection is set again from Zeile, if that row still exists.
    if (Zeile >= 0 && Zeile < Liste->GetRowCount()) {
        Liste->SetCurrentRow(Zeile);
        Liste->SelectRow(Zeile);
    }
    SummeAnzeigen();
}

void TFlaechenVolumenDialog::SummeAnzeigen()
{
    double summe = 0;
    for (const TDimVolumen* e : *Eintraege) summe += e->Wert;
    Summe->SetText(Zahltext(summe).c_str());
}

// When the notification arrives, the fields still hold the texts of the entry selected before, and
// Zeile and Aktuell still point to it. They are therefore stored before both are moved on; the
// other way round, the old formula would land in the newly selected entry.
void TFlaechenVolumenDialog::AuswahlGeaendert()
{
    const int zeile = Liste->GetSelectedRow();
    if (zeile >= 0) {
        EingabenUebernehmen();
        // Storing evaluates the formula of the entry being left, which can change its value and
        // with it the sum.
        SummeAnzeigen();
    }
    Zeile = zeile;
    Aktuell = Eintrag(zeile);
    if (!Aktuell) return;
    FormelteilUmschalten(Aktuell->MitFormel != 0);
    Reserviert = IstReserviert(Aktuell);
    FormelAnzeigen();
}

// Fills the formula section from Aktuell. Without an entry or without a formula the texts stay
// empty and the result shows zero, even if the entry has a plain value; that one is seen in the
// list.
void TFlaechenVolumenDialog::FormelAnzeigen()
{
    Variablen->SetText("");
    Formel->SetText("");
    if (!Aktuell || !Aktuell->MitFormel) {
        Ergebnis->SetText(QVR_format("%5.3lf", 0.0).c_str());
        return;
    }
    // Grad is 0 for radians; any other value is shown as degrees.
    Radiant->SetCheck(Aktuell->Grad == 0 ? BF_CHECKED : BF_UNCHECKED);
    Grad->SetCheck(Aktuell->Grad == 0 ? BF_UNCHECKED : BF_CHECKED);
    Variablen->SetText(Zeilentext(*Aktuell->Variablen).c_str());
    Formel->SetText(Zeilentext(*Aktuell->Formel).c_str());
    Variablen->ClearModify();
    Formel->ClearModify();
    Ergebnis->SetText(Zahltext(Aktuell->Wert).c_str());
}

// Stores the fields in the entry selected so far. It runs before anything that changes the
// selection or copies the entry, and once more on OK.
void TFlaechenVolumenDialog::EingabenUebernehmen()
{
    // Without the window fields both lengths stay 0, and that is what the caller gets back after
    // OK.
    l_g = l_p = 0;
    if (Fenster) {
        l_g = zahltext::FuehrendeZahl(LgFeld->GetCaption().substr(0, 29).c_str());
        l_p = zahltext::FuehrendeZahl(LpFeld->GetCaption().substr(0, 29).c_str());
    }
    if (Zeile < 0 || !Aktuell) return;
    if (Nummer->IsModified()) {
        // Reads the leading digits of the first eight characters: 12a gives 12, and a text without
        // a number gives 0.
        const long n = std::strtol(Nummer->GetCaption().substr(0, 8).c_str(), nullptr, 10);
        if (Art == Volumen) Aktuell->Nummer = static_cast<int32_t>(n);
        else Positionsnummer = n;
    }
    // A plain value was typed into its cell. Evaluating the empty formula fields here would
    // overwrite it with 0.
    if (!Aktuell->MitFormel) return;
    FormelBerechnen(false);
    // The texts are always taken: the dialog itself writes into them too ("Formel >>", the collection).
    ZeilenSetzen(*Aktuell->Variablen, Variablen->GetCaption());
    ZeilenSetzen(*Aktuell->Formel, Formel->GetCaption());
    Aktuell->Grad = Grad->GetCheck() == BF_CHECKED ? 1 : 0;
}

// Evaluates what stands in the edit fields now, stored or not. A failure of any kind sets the
// shown result and the entry's value to 0; without an entry only the display changes. List cell
// and sum are left to the caller.
void TFlaechenVolumenDialog::FormelBerechnen(bool meldungen)
{
    const TAuswertung a =
        FormelAuswerten(Variablen->GetCaption(), Formel->GetCaption(), Grad->GetCheck() == BF_CHECKED ? 1 : 0);
    if (a.Art != TAuswertung::Ergebnis) {
        Ergebnis->SetText("0");
        if (Aktuell) Aktuell->Wert = 0;
    }
    // The resource text is used as a format that takes the line number; a message longer than 255
    // characters is cut.
    const auto melden = [this](UINT text, int zeile) {
        char puffer[256];
        std::snprintf(puffer, sizeof puffer, Text(text).c_str(), zeile);
        MessageBox(GetHandle(), puffer, Text(IDS_PARSER_MELDUNG).c_str(), MB_OK | MB_ICONEXCLAMATION);
    };
    switch (a.Art) {
    case TAuswertung::VariablenFehler:
        if (meldungen) {
            Variablen->SetFocus();
            // Position counts from 1 and the selection from 0, so position 5 selects from 4 to 5,
            // the fifth character.
            Variablen->SetSelection(a.Position - 1, a.Position);
            melden(IDS_FEHLER_VARIABLEN, a.Zeile);
        }
        break;
    case TAuswertung::KeineFormel:
        if (meldungen) {
            Formel->SetFocus();
            MessageBox(GetHandle(), Text(IDS_KEINE_FORMEL).c_str(), Text(IDS_PARSER_MELDUNG).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
        }
        break;
    case TAuswertung::FormelFehler:
        if (meldungen) {
            Formel->SetFocus();
            Formel->SetSelection(a.Position - 1, a.Position);
            melden(IDS_FEHLER_FORMEL, a.Zeile);
        }
        break;
    case TAuswertung::Laufzeitfehler:
        if (meldungen)
            MessageBox(GetHandle(), a.Laufzeittext.c_str(), Text(IDS_LAUFZEITFEHLER).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
        break;
    case TAuswertung::Ueberlauf:
        // Told also in a quiet evaluation: the user would not know why the value became 0.
        MessageBox(0, Text(IDS_UEBERLAUF).c_str(), Text(IDS_LAUFZEITFEHLER).c_str(), MB_OK | MB_ICONEXCLAMATION);
        break;
    case TAuswertung::Ergebnis:
        if (Aktuell) Aktuell->Wert = a.Wert;
        Ergebnis->SetText(Zahltext(a.Wert).c_str());
        break;
    }
}

void TFlaechenVolumenDialog::ErgebnisInListe()
{
    if (Aktuell && Zeile >= 0) Liste->SetCellText(Zeile, 2, Zahltext(Aktuell->Wert).c_str());
}

// Puts only the value into the entry. The formula's texts follow later through
// EingabenUebernehmen, on a change of selection or on OK.
void TFlaechenVolumenDialog::CmBerechnen()
{
    if (!Aktuell) return;
    FormelBerechnen(true);
    ErgebnisInListe();
    SummeAnzeigen();
}

// Appends an entry with the value 0 and selects it. If a formula is open, its entry is first
// stored and then evaluated again with messages, so an error in it is told before the fields
// change to the new entry.
void TFlaechenVolumenDialog::CmNeu()
{
    if (Zeile >= 0 && Offen) {
        EingabenUebernehmen();
        CmBerechnen();
    }
    auto* e = new TDimVolumen();
    // The count before adding is at once the new entry's position and row, while its name counts
    // from 1: with three entries there already, it gets position 3 and the number 4 in its name.
    const unsigned vorher = Eintraege->GetItemsInContainer();
    char name[64];
    std::snprintf(name, sizeof name, "%s%s%u", Text(Art == Flaeche ? IDS_FLAECHE : IDS_VOLUMEN).c_str(), " ",
                  vorher + 1);
    image::SetField(e->Name, std::string(name));
    e->Position = static_cast<int16_t>(vorher);
    Eintraege->Add(e);
    Zeile = static_cast<int>(vorher);
    std::string nummer;
    if (Art == Flaeche && Positionsnummer > 0)
        nummer = std::to_string(Positionsnummer) + "." + std::to_string(Zeile + 1);
    const int r = Liste->AddRow(nummer.c_str());
    Liste->SetCellText(r, 1, e->Name);
    Liste->SetCellText(r, 2, "0");
    Liste->SetCurrentRow(r);
    Liste->SelectRow(r);
    // Set here in any case, so that row and entry are right whether or not selecting the row sent
    // a notification.
    Zeile = r;
    Aktuell = e;
    FormelteilUmschalten(false);
    Reserviert = false;
    FormelAnzeigen();
    SummeAnzeigen();
    // Only the first entry finds the controls switched off, so only then do they have to be
    // switched on.
    if (Eintraege->GetItemsInContainer() == 1) FelderFuerEintraege(true);
}

void TFlaechenVolumenDialog::CmKopieren()
{
    if (Zeile < 0) return;
    Aktuell = Eintrag(Zeile);
    if (!Aktuell) return;
    // The copy is made from the entry, not from the fields, so an open formula has to be stored
    // first or its latest changes would be missing in the copy.
    if (Offen) {
        EingabenUebernehmen();
        CmBerechnen();
    }
    if (IstReserviert(Aktuell)) return ReserviertMelden();
    auto* kopie = new TDimVolumen(*Aktuell);
    // The copy goes to the end of the list and not behind its original; its position is the count
    // before adding.
    kopie->Position = static_cast<int16_t>(Eintraege->GetItemsInContainer());
    Eintraege->Add(kopie);
    Zeile = kopie->Position;
    Aktuell = kopie;
    ListeAnzeigen();
    Liste->SetCurrentRow(Zeile);
    Liste->SelectRow(Zeile);
    Reserviert = false;
    FormelteilUmschalten(kopie->MitFormel != 0);
    FormelAnzeigen();
}

// The state without entries: fields emptied and off, no row, no current entry, formula part
// closed. CmNeu leads out of it.
void TFlaechenVolumenDialog::LeerenZustand()
{
    Unterdruecken = true;
    FelderFuerEintraege(false);
    Liste->ClearSelection();
    Zeile = -1;
    // Before FormelteilUmschalten, which leaves the button for opening a formula on when there is
    // a current entry.
    Aktuell = nullptr;
    FormelteilUmschalten(false);
    FormelZeigen->EnableWindow(false);
    Unterdruecken = false;
}

void TFlaechenVolumenDialog::CmLoeschen()
{
    if (Zeile < 0) return;
    TDimVolumen* e = Eintrag(Zeile);
    if (!e) return;
    if (IstReserviert(e)) return ReserviertMelden();
    const bool flaeche = Art == Flaeche;
    if (MessageBox(GetHandle(), Text(flaeche ? IDS_FLAECHE_LOESCHEN_FRAGE : IDS_VOLUMEN_LOESCHEN_FRAGE).c_str(),
                   Text(flaeche ? IDS_FLAECHE_LOESCHEN : IDS_VOLUMEN_LOESCHEN).c_str(),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Read before the entry is deleted, because the renumbering below still needs it.
    const int16_t position = e->Position;
    Eintraege->DetachPointer(e);
    delete e;
    // Removing the row can change the selection, and AuswahlGeaendert would then store the fields
    // in the entry just deleted. With null, EingabenUebernehmen leaves the entries alone.
    Aktuell = nullptr;
    Liste->DeleteRow(Zeile);
    // Closes the gap in the positions: after position 1 of 0 to 3 is deleted, 2 and 3 become 1 and
    // 2.
    for (TDimVolumen* d : *Eintraege)
        if (d->Position > position) --d->Position;
    SummeAnzeigen();
    if (Eintraege->IsEmpty()) return LeerenZustand();
    // The row above is selected next: after row 3 it is row 2, and after row 0 the new row 0.
    Zeile = std::max(Zeile - 1, 0);
    // An area's numbers come from the rows, so 12.3 has to become 12.2 when an entry above it
    // goes. Volumes keep their own numbers.
    if (flaeche) ListeAnzeigen();
    Liste->SetCurrentRow(Zeile);
    Liste->SelectRow(Zeile);
    Aktuell = Eintrag(Zeile);
    Reserviert = IstReserviert(Aktuell);
    FormelteilUmschalten(Aktuell->MitFormel != 0);
    FormelAnzeigen();
}

void TFlaechenVolumenDialog::CmFormelAnzeigen()
{
    if (!Aktuell) return;
    if (IstReserviert(Aktuell)) return ReserviertMelden();
    // Before MitFormel is set: as long as the entry counts as a plain value, its value is left
    // alone. Afterwards the still empty formula would be evaluated and the value would be lost.
    EingabenUebernehmen();
    ErgebnisInListe();
    Aktuell->MitFormel = 1;
    FormelteilUmschalten(true);
    // The value so far becomes the first formula, so the entry does not start from 0 again: 12.5
    // with a decimal comma stands there as 12,500. A value of 0 leaves the formula empty.
    if (Aktuell->Wert != 0) {
        Formel->SetText(EingabeText(Aktuell->Wert).c_str());
        FormelBerechnen(false);
    }
}

void TFlaechenVolumenDialog::CmFormelLoeschen()
{
    if (!Aktuell) return;
    if (!Variablen->GetCaption().empty() || !Formel->GetCaption().empty()) {
        if (MessageBox(GetHandle(), Text(IDS_FORMEL_LOESCHEN_FRAGE).c_str(), Text(IDS_FORMEL_LOESCHEN_TITEL).c_str(),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
    }
    FormelteilUmschalten(false);
    // Only the stored lines go here. The edit fields, though already hidden, keep their texts
    // until the evaluation below has read them.
    Aktuell->Variablen->Flush();
    Aktuell->Formel->Flush();
    Aktuell->MitFormel = 0;
    // The formula's last result stays as the plain value.
    if (Formel->GetCaption().empty()) {
        Aktuell->Wert = 0;
    } else {
        FormelBerechnen(false);
    }
    Variablen->SetText("");
    Formel->SetText("");
    ErgebnisInListe();
    SummeAnzeigen();
}

// Adds the formula in the fields to the collection under a name that is asked for until one is
// given or the input is cancelled. Neither the entry nor the list changes.
void TFlaechenVolumenDialog::CmFormelSpeichern()
{
    char name[49] = "";
    for (;;) {
        name[0] = 0;
        TInputDialog eingabe(this, Text(IDS_FORMELNAME_EINGEBEN).c_str(), Text(IDS_NAME).c_str(), name, sizeof name);
        if (eingabe.Execute() != IDOK) return;
        if (name[0]) break;
        MessageBox(GetHandle(), Text(IDS_FORMELNAME_FEHLT).c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    TFormelSammlung sammlung(Bibliothek.c_str());
    (void)sammlung.Oeffnen();
    auto* f = new TFormel();
    f->Name = name;
    f->Formel = Formel->GetCaption().substr(0, 4095);
    f->Variablen = Variablen->GetCaption().substr(0, 4095);
    // The collection keeps the angle unit as a character: 1 for degrees, 0 for radians.
    // CmFormelsammlung reads it back the same way.
    f->Winkeleinheit = Grad->GetCheck() == BF_CHECKED ? '1' : '0';
    sammlung.Liste().Add(f);
    // Only a file really written counts as success; every other outcome is reported as no access.
    const bool ok = sammlung.Speichern() == TSpeicherergebnis::DateiGeschrieben;
    MessageBox(GetHandle(), Text(ok ? IDS_FORMEL_AUFGENOMMEN : IDS_KEIN_ZUGRIFF).c_str(),
               Text(IDS_FUNKTION_SPEICHERN).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void TFlaechenVolumenDialog::CmFormelsammlung()
{
    TVolumenFunktionenDialog sammlung(this, IDD_FORMELSAMMLUNG, Art, Bibliothek);
    // OK without a chosen formula ends here too, before the question about overwriting.
    if (sammlung.Execute() != IDOK || !sammlung.Gewaehlt) return;
    if (!Variablen->GetCaption().empty() || !Formel->GetCaption().empty()) {
        if (MessageBox(GetHandle(), Text(IDS_FORMEL_UEBERSCHREIBEN).c_str(), Text(IDS_FUNKTION_EINFUEGEN).c_str(),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
    }
    const TFormel& f = sammlung.Auswahl;
    Radiant->SetCheck(f.Winkeleinheit == '0' ? BF_CHECKED : BF_UNCHECKED);
    Grad->SetCheck(f.Winkeleinheit == '0' ? BF_UNCHECKED : BF_CHECKED);
    Variablen->SetText(("# " + f.Name + "\r\n" + f.Variablen).c_str());
    Formel->SetText(f.Formel.c_str());
    // With messages, so an error in the inserted formula shows at once. The entry gets the value
    // now and the texts with the next EingabenUebernehmen.
    FormelBerechnen(true);
    SummeAnzeigen();
    ErgebnisInListe();
}

// Runs on each change of the number field. An area's number is part of every row, so the whole
// list is built anew: typing 12 turns the rows into 12.1, 12.2 and so on.
void TFlaechenVolumenDialog::EvNummerGeaendert()
{
    if (Unterdruecken || !Aktuell) return;
    const long n = std::strtol(Nummer->GetCaption().substr(0, 8).c_str(), nullptr, 10);
    if (Art == Volumen) {
        Aktuell->Nummer = static_cast<int32_t>(n);
    } else {
        Positionsnummer = n;
        ListeAnzeigen();
    }
}

void TFlaechenVolumenDialog::ZelleBearbeiten()
{
    const int spalte = Liste->GetCurrentColumn();
    // Without a current column the name is edited.
    ZelleOeffnen(Liste->GetCurrentRow(), spalte < 0 ? 1 : spalte);
}

// Opens an edit field over the cell, after dropping one still open. Not every cell can be edited:
// a reserved entry allows only its number, an area's number follows from its row, and a value with
// a formula is computed.
void TFlaechenVolumenDialog::ZelleOeffnen(int zeile, int spalte)
{
    BearbeitungAbbrechen();
    TDimVolumen* e = Eintrag(zeile);
    if (!e) return;
    if (IstReserviert(e) && spalte >= 1) return ReserviertMelden();
    if (Art == Flaeche && spalte == 0) return;
    if (spalte == 2 && e->MitFormel) return;
    Liste->ScrollRowIntoView(zeile);
    TRect r;
    if (!Liste->GetCellRect(zeile, spalte, r)) return;
    Liste->SetEditMode(true);
    // The rectangle counts from the list's corner, but the editor is a child of the dialog, so the
    // corner is converted to the dialog's coordinates.
    const QPoint oben = Liste->GetWidget()->mapTo(GetWidget(), QPoint(r.left, r.top));
    // A value starts as the stored number with the digits it needs, so Return on it keeps it.
    const std::string text = spalte == 2 ? zahlfeld::Text(e->Wert, 3) : Liste->GetCellText(zeile, spalte);
    Zelle = new TEdit(this, IDW_ZELLE, text.c_str(), oben.x(), oben.y(), r.Width(), r.Height() + 4, 80);
    if (spalte == 2) Zelle->SetValidator(new TDoubleValidator2(WertMin, WertMax));
    Zelle->Create();
    // The cell is remembered, so the text later goes into the row where the edit began, even if
    // the list's current row has moved.
    ZellZeile = zeile;
    ZellSpalte = spalte;
    if (QWidget* w = Zelle->GetWidget()) {
        w->setFont(Liste->GetWidget()->font());
        // The key filter has to sit on the line edit itself. This may lie inside the control's
        // widget or be that widget, and findChildren does not return the widget it is called on;
        // hence the second check below.
        for (QLineEdit* l : w->findChildren<QLineEdit*>()) l->installEventFilter(new TZellTasten(l, this));
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->installEventFilter(new TZellTasten(l, this));
        w->show();
        // The list is a sibling that covers the same place, so the editor has to be brought in
        // front of it.
        w->raise();
    }
    // From 0 to -1 selects the whole text, so typing replaces it.
    Zelle->SetSelection(0, -1);
    Zelle->SetFocus();
}

// Closes the editor without taking its text; with no editor open it does nothing.
// BearbeitungBeenden uses it as well, once it has its own copy of the text.
void TFlaechenVolumenDialog::BearbeitungAbbrechen()
{
    if (!Zelle) return;
    // Asked while the editor still exists. The list gets the focus only if the editor had it, so a
    // click into another field is not undone.
    const bool fokus = Zelle->GetWidget() && Zelle->GetWidget()->hasFocus();
    TEdit* z = Zelle;
    // Cleared before the window goes, because destroying it can send notifications that lead back
    // here; such a call then finds no editor and returns.
    Zelle = nullptr;
    z->Destroy();
    delete z;
    Liste->SetEditMode(false);
    if (fokus) Liste->SetFocus();
}

// Checks the text before anything is changed. On an error the message appears, the editor stays
// open and the result is false, which also keeps CmOk from closing the dialog.
bool TFlaechenVolumenDialog::BearbeitungBeenden()
{
    if (!Zelle) return true;
    std::string text = Zelle->GetCaption();
    if (text.size() > 79) text.resize(79);
    std::string fehler;
    double wert = 0;
    if (ZellSpalte == 2) {
        // Comma and point both count as decimal character here: 12,5 is read as 12.5.
        std::replace(text.begin(), text.end(), ',', '.');
        // An empty cell counts as 0; any other text that is no number is refused with the range.
        std::optional<double> zahl = text.find_first_not_of(" \t") == std::string::npos ? 0.0 : zahltext::Zahl(text);
        if (const TDimVolumen* alt = Eintrag(ZellZeile)) zahl = zahltext::Zurueck(zahl, alt->Wert, 3);
        wert = zahl.value_or(0.0);
        if (!zahl || wert < WertMin || wert > WertMax) {
            fehler = TextMit(IDS_WERT_BEREICH, zahlfeld::Bereich(WertMin, WertMax));
        } else {
            text = QVR_format("%4.3lf", wert);
        }
    } else if (ZellSpalte == 1) {
        // A new name must not begin like a reserved one, or a volume would be locked by
        // IstReserviert from then on. The check is made for areas as well.
        if (text.empty()) fehler = Text(IDS_NAME_FEHLT);
        else if ((!Reserve1.empty() && text.compare(0, Reserve1.size(), Reserve1) == 0) ||
                 (!Reserve2.empty() && text.compare(0, Reserve2.size(), Reserve2) == 0))
            fehler = Text(IDS_RESERVIERTER_NAME);
    }
    if (!fehler.empty()) {
        MessageBox(GetHandle(), fehler.c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        // Asked again, because the editor may have been closed while the message was showing.
        if (Zelle) Zelle->SetFocus();
        return false;
    }
    const int zeile = ZellZeile, spalte = ZellSpalte;
    TDimVolumen* e = Eintrag(zeile);
    BearbeitungAbbrechen();
    Liste->SetCellText(zeile, spalte, text.c_str());
    if (!e) return true;
    // A text without a leading number makes the number 0, which ListeAnzeigen shows as blank.
    if (spalte == 0) e->Nummer = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    // A stored name has at most 29 characters.
    if (spalte == 1) image::SetField(e->Name, text.substr(0, 29));
    if (spalte == 2) {
        e->Wert = wert; // as typed: the shown text may group its thousands
        SummeAnzeigen();
    }
    return true;
}

void TFlaechenVolumenDialog::CmOk()
{
    // Enter while a cell is edited takes the cell, and the dialog stays open.
    if (Zelle && Zelle->GetWidget() && Zelle->GetWidget()->hasFocus()) {
        if (BearbeitungBeenden()) Liste->SetFocus();
        return;
    }
    // An open cell without the focus is taken on the way out; a refused text keeps the dialog
    // open.
    if (Zelle && !BearbeitungBeenden()) return;
    if (Art == Flaeche) {
        // An area is never below 0: the entries may subtract, their sum may not.
        double summe = 0;
        for (const TDimVolumen* e : *Eintraege) summe += e->Wert;
        if (summe < 0) {
            MessageBox(GetHandle(), Text(IDS_FLAECHE_NEGATIV).c_str(), Text(IDS_EINGABE_PRUEFUNG).c_str(),
                       MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
            return;
        }
    }
    // The entry shown last has had no change of selection to store its texts, and without any
    // entry the two lengths still have to be read.
    EingabenUebernehmen();
    TDialog::CmOk();
}

void TFlaechenVolumenDialog::CmHelp() { ProjektHilfe(GetHandle(), Art == Volumen ? 1129 : 1152); }

void TFlaechenVolumenDialog::EvKontextmenue()
{
    Liste->CancelMode();
    TPoint p;
    GetCursorPos(p);
    const TMenu menue(*GetModule(), IDM_FORMEL);
    TPopupMenu popup(menue.GetSubMenu(0));
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
}

void TFlaechenVolumenDialog::CeZeileGewaehlt(TCommandEnabler& ce) { ce.Enable(Zeile >= 0); }
// This and the next enabler exclude each other, so the menu offers either opening or deleting a
// formula; without a current entry both are off.
void TFlaechenVolumenDialog::CeOhneFormel(TCommandEnabler& ce) { ce.Enable(Aktuell && !Aktuell->MitFormel); }
void TFlaechenVolumenDialog::CeMitFormel(TCommandEnabler& ce) { ce.Enable(Aktuell && Aktuell->MitFormel); }

// Shows or hides everything from the formula frame downwards and fits the dialog's height to it.
// Calling it twice with the same state is harmless: closing again skips what is already hidden,
// and opening again finds nothing left to show.
void TFlaechenVolumenDialog::FormelteilUmschalten(bool offen)
{
    Offen = offen;
    if (QWidget* w = GetWidget(); w && HoeheOffen > 0 && HoeheZu > 0) {
        // Closed, the formula part is hidden (no Tab reaches a field out of sight) and the
        // client ends below the lowest control above it by the dialog's left margin.
        QWidget* flaeche = Liste->GetWidget() ? Liste->GetWidget()->parentWidget() : w;
        int hoehe = HoeheOffen;
        if (offen) {
            // Only controls hidden by this method come back; those SetupWindow hid for other
            // reasons, such as the length fields, stay hidden. A pointer whose widget is gone has
            // become null.
            for (QWidget* k : Formelteil)
                if (k) k->show();
            Formelteil.clear();
        } else {
            const QList<QWidget*> kinder = flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            int unten = 0;
            for (QWidget* k : kinder) {
                if (k->isWindow() || k->isHidden()) continue;
                if (k->y() >= HoeheZu) Formelteil.push_back(k), k->hide();
                else unten = std::max(unten, k->geometry().bottom() + 1);
            }
            const int rand = Liste->GetWidget() ? Liste->GetWidget()->x() : 0;
            // With the frame at 300, the lowest control ending at 310 and a margin of 10, the
            // height is 320, plus the client widget's offset in the dialog. The next line keeps it
            // from exceeding the open height.
            hoehe = std::max(HoeheZu, unten + rand) + (flaeche != w ? flaeche->mapTo(w, QPoint(0, 0)).y() : 0);
            hoehe = std::min(hoehe, HoeheOffen);
        }
        // The height is fixed and so has to be set anew at each switch.
        w->setFixedHeight(hoehe);
        w->resize(w->width(), hoehe);
    }
    // Outside the block above, so the button is right even before the heights are known: on only
    // for an entry whose formula part is closed.
    FormelZeigen->EnableWindow(!offen && Aktuell);
}

// The dialog changes the entries of the passed list directly, before OK as well. The number and
// the two lengths are written only after OK; on any other ending they keep their values and the
// result is false.
bool FlaechenlisteEingeben(TWindow* parent, TDimListe& liste, long& positionsnummer, const char* name, double& l_g,
                           double& l_p, bool fenster, const std::string& bibliothek)
{
    TFlaechenVolumenDialog dialog(parent, IDD_FLAECHEN_VOLUMEN, &liste, positionsnummer, name,
                                  TFlaechenVolumenDialog::Flaeche, l_g, l_p, fenster, bibliothek);
    if (dialog.Execute() != IDOK) return false;
    positionsnummer = dialog.Positionsnummer;
    l_g = dialog.l_g;
    l_p = dialog.l_p;
    return true;
}
