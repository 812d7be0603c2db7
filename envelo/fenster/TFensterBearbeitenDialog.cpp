/*
 * Edits one window type and its placed windows directly in the live records: a change handler
 * stores its field, U_w and U_w,BW are brought up to date, the project is recalculated and the
 * list of placed windows refreshed. Einrichten is set while controls are being filled and
 * Beschaeftigt while a calculation writes into edits; handlers test them so that such writes are
 * not taken for user input. Geaendert decides what closing does. Copies taken at the start are the
 * way back: CanClose restores them when the user declines the changes, otherwise the project is
 * marked as changed or the library file is written.
 */
#include "fenster/TFensterBearbeitenDialog.h"

#include "core/Zahltext.h"
#include "fenster/TFensterHerstellerDialog.h"
#include "fenster/TFensterWindow.h"
#include "fenster/UwVerfahren.h"
#include "programm/FensterIds.h"

#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/HuellTexte.h"
#include "programm/OffeneFenster.h"
#include "programm/ProjektIds.h"
#include "programm/Speicherplatz.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TDimVolumen.h"
#include "model/TFassade.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

#include "controls/TTreeList.h"
#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "programm/Desktop.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/Zahlfeld.h"
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/TQVRIntValidator.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// clang-format off
DEFINE_RESPONSE_TABLE1(TFensterBearbeitenDialog, TDialog)
    EV_WM_SIZE,
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDCANCEL, CmCancel),
    EV_COMMAND(IDHELP, CmHelp),
    EV_CBN_SELCHANGE(IDC_FB_ORIENTIERUNG, EvOrientierungGeaendert),
    EV_EN_CHANGE(IDC_FB_NEIGUNG, EvNeigungGeaendert),
    EV_EN_CHANGE(IDC_FB_U_W, EvUwGeaendert),
    EV_EN_CHANGE(IDC_FB_FUGENKLASSE, EvFugenklasseGeaendert),
    EV_EN_CHANGE(IDC_FB_G, EvGGeaendert),
    EV_EN_CHANGE(IDC_FB_ANZAHL, EvAnzahlGeaendert),
    EV_BN_CLICKED(IDC_FB_HEIZKOERPER, CmHeizkoerper),
    EV_BN_CLICKED(IDC_FB_ABDECKUNG, CmHeizkoerper),
    EV_BN_CLICKED(IDC_FB_SONDERVERGLASUNG, CmSonderverglasung),
    EV_CHILD_NOTIFY(IDC_FB_LISTE, TLN_SELCHANGE, EvProjektfensterGewaehlt),
    EV_MESSAGE(WM_MOUSEWHEEL, EvMouseWheel),
    EV_COMMAND(CM_PF_FLAECHE, CmFlaecheEingeben),
    EV_CHILD_NOTIFY(IDC_FB_LISTE, TLN_ROWDBLCLK, CmFlaecheEingeben),
    EV_COMMAND(CM_PF_F_X, CmF_xEingeben),
    EV_COMMAND(IDC_FB_VERSCHATTUNGEN, CmVerschattungen),
    EV_COMMAND(CM_PF_VERSCHATTUNGEN, CmVerschattungen),
    EV_COMMAND(CM_PF_DATENBLATT, CmProjektfensterDatenblatt),
    EV_CHILD_NOTIFY(IDC_FB_LISTE, TLN_DBLCLK, EvListeKlick),
    EV_CHILD_NOTIFY(IDC_FB_LISTE, TLN_RCLICK, EvListeKontextmenue),
    EV_CHILD_NOTIFY(IDC_FB_LISTE, TLN_MENUKEY, EvListeKontextmenue),
    EV_EN_CHANGE(IDC_FB_U_FBW, UwEingabenLesen),
    EV_EN_CHANGE(IDC_FB_RAHMENANTEIL, UwEingabenLesen),
    EV_EN_CHANGE(IDC_FB_U_P, UwEingabenLesen),
    EV_EN_CHANGE(IDC_FB_U_G, UwEingabenLesen),
    EV_EN_CHANGE(IDC_FB_PSI_G, UwEingabenLesen),
    EV_EN_CHANGE(IDC_FB_PSI_P, UwEingabenLesen),
    EV_EN_KILLFOCUS(IDC_FB_RAHMENANTEIL, AnteilePruefen),
    EV_EN_KILLFOCUS(IDC_FB_PANEELANTEIL, AnteilePruefen),
    EV_EN_CHANGE(IDC_FB_PANEELANTEIL, EvPaneelanteilGeaendert),
    EV_EN_CHANGE(IDC_FB_U_F, UfBemessungswertBestimmen),
    EV_CBN_SELCHANGE(IDC_FB_U_F_LISTE, EvTabellenwertGewaehlt),
    EV_CBN_SELCHANGE(IDC_FB_U_G_LISTE, EvTabellenwertGewaehlt),
    EV_BN_CLICKED(IDC_FB_ABSTANDHALTER, EvTabellenwertGewaehlt),
    EV_CBN_SELCHANGE(IDC_FB_VERFAHREN, VerfahrenAnzeigen),
    EV_CBN_SELCHANGE(IDC_FB_VERGLASUNGSART, EvVerglasungstypGewaehlt),
    EV_CBN_SELCHANGE(IDC_FB_RAHMENMATERIAL, EvRahmenmaterialGewaehlt),
    EV_CBN_SELCHANGE(IDC_FB_SCHEIBEN, EvScheibenanzahlGewaehlt),
    EV_CBN_SELCHANGE(IDC_FB_PANEELTYP, PsiPVorgeben),
    EV_BN_CLICKED(IDC_FB_RAHMEN30, CmRahmenanteil),
    EV_BN_CLICKED(IDC_FB_RAHMEN20, CmRahmenanteil),
    EV_BN_CLICKED(IDC_FB_UF_AUS_TABELLE, CmUfAusTabelle),
    EV_COMMAND(IDC_FB_MASSNAHME, CmBaulicheMassnahme),
    EV_COMMAND(IDC_FB_FENSTER_AUS_DATENBANK, CmFensterAusDatenbank),
    EV_COMMAND(IDC_FB_FENSTER_SPEICHERN, CmFensterSpeichern),
    EV_COMMAND(CM_IN_DATENBANK_SPEICHERN, CmFensterSpeichern),
    EV_COMMAND(IDC_FB_FENSTER_WEITERE, CmWeitereFensterdaten),
    EV_COMMAND(IDC_FB_VERGLASUNG_WAEHLEN, CmVerglasungAuswaehlen),
    EV_COMMAND(IDC_FB_VERGLASUNG_SPEICHERN, CmVerglasungSpeichern),
    EV_COMMAND(IDC_FB_VERGLASUNG_HERSTELLER, CmVerglasungHersteller),
    EV_COMMAND(IDC_FB_RAHMEN_WAEHLEN, CmRahmenAuswaehlen),
    EV_COMMAND(IDC_FB_RAHMEN_SPEICHERN, CmRahmenSpeichern),
    EV_COMMAND(IDC_FB_RAHMEN_HERSTELLER, CmRahmenHersteller),
    EV_COMMAND(IDC_FB_KORREKTUR, CmKorrektur),
    EV_COMMAND(CM_BAUTEILDATEN, CmFensterDatenblatt),
END_RESPONSE_TABLE;
// clang-format on

namespace {

constexpr int KeinVerfahren = -1;

// A number for an edit or a list that is read back: the program's decimal character, no
// thousands mark, as the user types it.
std::string Format(const char* format, double wert)
{
    // A value that is not finite shows as "--", which Lesen turns back into NaN, so a figure that
    // was not computed survives being shown and read again.
    if (!std::isfinite(wert)) return "--";
    char text[64];
    zahltext::Drucken(text, sizeof text, format, wert);
    const char dezimal = GetSPRINTFDecimalCharacter();
    for (char* c = text; *c; ++c)
        if (*c == '.') *c = dezimal;
    return text;
}

// A number typed or shown with the decimal comma or a point, read up to what is no number;
// the fill text of a value not computed stays not computed.
double Lesen(std::string text)
{
    if (text == "--") return std::numeric_limits<double>::quiet_NaN();
    // With the comma turned into a point, "1,30" reads as 1.3. A grouped figure such as "1.234,5"
    // would become "1.234.5" and end at the second point, so text with thousands marks must not be
    // passed in.
    std::replace(text.begin(), text.end(), ',', '.');
    return zahltext::FuehrendeZahl(text);
}

// A preset of the tables ("0.08") as the edits show it.
std::string Vorgabe(const char* text)
{
    // The preset keeps its digits as written, without a detour through a double: "0.08" becomes
    // "0,08" where the comma is the decimal character.
    std::string t = text;
    std::replace(t.begin(), t.end(), '.', GetSPRINTFDecimalCharacter());
    return t;
}

// A cell of the placed-window table: the sheets' number form.
std::string Zelle(const char* format, double wert) { return QVR_format(format, wert); }

// The record's text field up to its terminator or its end.
template <size_t N> std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }

// The string-table text with each conversion (%s, %d, %3.2lf ...) replaced in turn by the
// value given; the values are never read as a format.
std::string Einsetzen(UINT id, std::initializer_list<std::string> werte)
{
    const std::string muster = Text(id);
    std::string t;
    auto wert = werte.begin();
    for (size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != '%' || i + 1 >= muster.size()) {
            t += muster[i];
            continue;
        }
        // Skips flags, width, precision and length mark up to the conversion letter. For "%3.2lf"
        // j starts at the 3 and stops at the f, and the whole run gives way to one value.
        size_t j = i + 1;
        while (j < muster.size() && std::strchr("0123456789.-+ #l", muster[j])) ++j;
        if (j < muster.size() && std::strchr("sdfi", muster[j])) {
            // With fewer values than conversions, the conversions left over vanish from the text;
            // values left over are ignored.
            if (wert != werte.end()) t += *wert++;
            i = j;
        } else {
            // A percent sign that starts no conversion is copied as it stands, and the scan goes
            // on with the character after it.
            t += muster[i];
        }
    }
    return t;
}

std::string Zahltext(double wert) { return QVR_format("%3.2lf", wert); }

} // namespace

// The type is edited in place, so fenster must stay alive as long as the editor. projektfenster
// may be null; the first placed window of the type is then taken. hilfen may be null as well.
TFensterBearbeitenDialog::TFensterBearbeitenDialog(TProgrammZustand& zustand, TRFenster* fenster,
                                                   TPFenster* projektfenster, TFensterhilfen* hilfen)
    : TDialog(nullptr, IDD_FENSTER_BEARBEITEN), Zustand(zustand), Hilfen(hilfen), Fenster(fenster)
{
    if (!Hilfen) {
        // KeineHilfen owns the aids created here, while Hilfen merely points to the set in use.
        // Aids passed in by the caller are not owned and must outlive the editor.
        KeineHilfen = ProgrammFensterhilfen(zustand);
        Hilfen = KeineHilfen.get();
    }
    // The validator's range bounds what the edit accepts, for example 0 to 90 for the inclination
    // or 1 to 9999 for the count. The controls take this dialog as parent, which under OWL's rules
    // owns them, so no delete appears here.
    const auto edit = [this](int id, auto validator) {
        TEdit* e = new TEdit(this, id, 10);
        e->SetValidator(validator);
        return e;
    };
    Verfahren = new TComboBox(this, IDC_FB_VERFAHREN);
    Bezeichnung = new TEdit(this, IDC_FB_BEZEICHNUNG, 30);
    VerglasungName = new TEdit(this, IDC_FB_VERGLASUNG, 30);
    RahmenName = new TEdit(this, IDC_FB_RAHMEN, 30);
    Uw = edit(IDC_FB_U_W, new TDoubleValidator(0, 9));
    Korrekturwert = edit(IDC_FB_KORREKTURWERT, new TDoubleValidator(-11, 11));
    UwBW = edit(IDC_FB_U_WBW, new TDoubleValidator(0, 9));
    Fugenklasse = edit(IDC_FB_FUGENKLASSE, new TQVRIntValidator(0, 9));
    Rahmenanteil = edit(IDC_FB_RAHMENANTEIL, new TDoubleValidator(0, 100));
    Rahmen30 = new TRadioButton(this, IDC_FB_RAHMEN30);
    Rahmen20 = new TRadioButton(this, IDC_FB_RAHMEN20);
    Paneelanteil = edit(IDC_FB_PANEELANTEIL, new TDoubleValidator(0, 100));
    Up = edit(IDC_FB_U_P, new TDoubleValidator(0, 9));
    Sonderverglasung = new TCheckBox(this, IDC_FB_SONDERVERGLASUNG);
    G = edit(IDC_FB_G, new TDoubleValidator(0, 1));
    Ug = edit(IDC_FB_U_G, new TDoubleValidator(0, 9));
    UgListe = new TComboBox(this, IDC_FB_U_G_LISTE);
    Verglasungsart = new TComboBox(this, IDC_FB_VERGLASUNGSART);
    Scheiben = new TComboBox(this, IDC_FB_SCHEIBEN);
    Paneeltyp = new TComboBox(this, IDC_FB_PANEELTYP);
    UfBW = edit(IDC_FB_U_FBW, new TDoubleValidator(0, 9));
    UfListe = new TComboBox(this, IDC_FB_U_F_LISTE);
    UfAusTabelle = new TCheckBox(this, IDC_FB_UF_AUS_TABELLE);
    Abstandhalter = new TCheckBox(this, IDC_FB_ABSTANDHALTER);
    Uf = edit(IDC_FB_U_F, new TDoubleValidator(0, 9));
    Rahmenmaterial = new TComboBox(this, IDC_FB_RAHMENMATERIAL);
    PsiG = edit(IDC_FB_PSI_G, new TDoubleValidator(0, 10));
    PsiP = edit(IDC_FB_PSI_P, new TDoubleValidator(0, 9));
    EigeneListe = new TTreeList(this, IDC_FB_LISTE);
    ListeRolle = EigeneListe;
    KeineProjektfenster = new TStatic(this, IDC_FB_KEINE_PROJEKTFENSTER);
    Orientierung = new TComboBox(this, IDC_FB_ORIENTIERUNG);
    Neigung = edit(IDC_FB_NEIGUNG, new TDoubleValidator(0, 90));
    Anzahl = edit(IDC_FB_ANZAHL, new TQVRIntValidator(1, 9999));
    Heizkoerper = new TCheckBox(this, IDC_FB_HEIZKOERPER);
    Abdeckung = new TCheckBox(this, IDC_FB_ABDECKUNG);
    F_c = new TStatic(this, IDC_FB_F_C);
    F_s = new TStatic(this, IDC_FB_F_S);
    TabellenwertFehltText = new TStatic(this, IDC_FB_TABELLENWERT_FEHLT);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
    for (int id : {IDC_FB_FENSTER_SPEICHERN, IDC_FB_VERGLASUNG_SPEICHERN, IDC_FB_RAHMEN_SPEICHERN})
        Speichern.push_back(new TGlyphButton(this, id));

    // This copy has to be taken before any control is connected to data, because the handlers
    // write straight into Fenster. CanClose and BibliothekSpeichern assign it back when changes
    // are dropped or cannot be saved.
    FensterKopie = std::make_unique<TRFenster>(*fenster);
    TProjekt* v = Variante();
    if (projektfenster) Projektfenster = projektfenster;
    else if (v && fenster->PFensterListe.GetItemsInContainer() > 0) Projektfenster = v->FirstPFenster(fenster);
    if (Projektfenster) {
        // The number is kept beside the pointer: ProjektfensterAktualisieren looks the window up
        // again by its number, because the pointer may no longer be good after the project has
        // changed.
        ProjektfensterIndex = fenster->GetIndexPFenster(Projektfenster->Nummer);
        ProjektfensterNummer = Projektfenster->Nummer;
    }
}

TFensterBearbeitenDialog::~TFensterBearbeitenDialog() = default;

TProjekt* TFensterBearbeitenDialog::Variante() const
{
    // Null when no project is open, as with a type edited from the library alone. Callers have to
    // test the result before they use it.
    const TGesamtProjekt* p = Zustand.Projekt();
    return p ? p->AktVariante : nullptr;
}

int TFensterBearbeitenDialog::Verfahrensindex() const
{
    const TProjekt* v = Variante();
    // The index picks the entry of F_x and H_T that belongs to the variant's calculation method,
    // and in FensterZeile also the kind of Q_S. Without a variant it is 0.
    return v ? v->GueltigerVerfahrensindex() : 0;
}

std::vector<TPFenster*> TFensterBearbeitenDialog::Platzierungen() const
{
    std::vector<TPFenster*> liste;
    TProjekt* v = Variante();
    if (!v || !ProjektModus) return liste;
    // The type stores just the numbers of its placed windows; here they are resolved to the live
    // objects. A number without a window is skipped, so the result can be shorter than
    // PFensterListe. Rows of the list on screen are numbered by this result.
    for (unsigned i = 0; i < Fenster->PFensterListe.GetItemsInContainer(); ++i)
        if (TPFenster* w = v->PFensterMitNummer(Fenster->PFensterListe[i].Nummer)) liste.push_back(w);
    return liste;
}

void TFensterBearbeitenDialog::Zeigen(int id, bool zeigen)
{
    if (TWindow* c = ChildWithId(id)) c->ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
}

double TFensterBearbeitenDialog::Zahl(const TEdit* e, size_t zeichen) const
{
    // The text is cut to the given number of characters first, so both ways of reading below see
    // the same clipped entry.
    const std::string text = e->GetCaption().substr(0, zeichen);
    // An edit that still holds the figure it was given hands back the value itself.
    const auto gezeigt = Gezeigt.find(e);
    const std::optional<double> zahl = zahltext::Zahl(text);
    // Text that is not a complete number, such as "--" or a half-typed entry, and edits not filled
    // through Schreiben go to Lesen, which takes the leading number.
    if (gezeigt == Gezeigt.end() || !zahl) return Lesen(text);
    return zahltext::Zurueck(zahl, gezeigt->second.first, gezeigt->second.second).value_or(*zahl);
}

void TFensterBearbeitenDialog::Schreiben(TEdit* e, const char* format, double wert)
{
    // The format's decimals are the fewest shown; the value keeps the ones it needs beyond.
    const char* punkt = std::strchr(format, '.');
    // The decimals are read from the format itself: in "%4.3lf" the text after the point begins
    // with 3, so stellen is 3. A format without a point gives 0.
    const int stellen = punkt ? std::atoi(punkt + 1) : 0;
    // The entry is stored before SetText, because a change message raised by SetText can lead to a
    // handler that reads this edit through Zahl, and it must then find the new value and not the
    // previous one.
    Gezeigt[e] = {wert, stellen};
    e->SetText(std::isfinite(wert) ? zahlfeld::Text(wert, stellen).c_str() : "--");
}

// --- set-up and display ----------------------------------------------------------------

void TFensterBearbeitenDialog::SetupWindow()
{
    // The base class goes first: it sets up the child controls, and the calls below for glyphs,
    // columns, list entries and texts need them in place.
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Abbruch->SetGlyph(IDB_NICHT_ERFUELLT);
    Hilfe->SetGlyph(IDB_UNBEKANNT);
    for (TGlyphButton* b : Speichern) b->SetGlyph(CM_PROJEKT_SPEICHERN);
    LayoutInitialisieren();
    // From here to the end of the set-up the handlers return early. WerteAnzeigen runs through
    // VerfahrenAnzeigen, which ends in UwBerechnen; without the flag, merely opening the editor
    // would recalculate the project and set Geaendert.
    Einrichten = 1;
    TProjekt* v = Variante();
    if (!ProjektModus) {
        for (int id : {IDC_FB_FENSTER_AUS_DATENBANK, IDC_FB_FENSTER_SPEICHERN, IDC_FB_MASSNAHME}) Zeigen(id, false);
    } else if (v) {
        // These copies serve the answer No in CanClose. They belong to project mode, since
        // Platzierungen gives nothing in library mode.
        for (TPFenster* w : Platzierungen()) ProjektfensterKopien.push_back(std::make_unique<TPFenster>(*w));
        // A pointer into the variant is kept here, not a value, so it is good only while the
        // variant exists. A value other than 0 behind it disables the orientation box at the end
        // of this method.
        AusrichtungGesperrt = &v->OrientierungWest;
    }
    MassnahmeFreigeben();

    std::vector<Spaltenbeschreibung> spalten;
    const auto spalte = [&](const std::string& titel, int breite) {
        Spaltenbeschreibung s;
        s.Titel = titel;
        s.Breite = breite;
        spalten.push_back(s);
    };
    // "Projektfenster": the program's text 7527 names a hatch of the material library.
    spalte("Projektfenster", 100);
    spalte(Text(IDS_KURZNAME), 80);
    spalte(Text(IDS_HUELLFLAECHE), 100);
    // The escape \xB2 takes in every hex digit that follows it. It ends here because the bracket
    // is none, just as the K does in "delta U [W/m\xB2K]"; a title going on with a digit or a
    // letter from A to F would need its literal split.
    spalte(Text(IDS_FLAECHE) + " [m\xB2]", 70);
    spalte("l_g [m]", 70);
    spalte("l_p [m]", 70);
    spalte("delta U [W/m\xB2K]", 70);
    spalte("F_x [ - ]", 70);
    spalte("H_T [W/K]", 70);
    spalte("Q_S [kWH/a]", -1);
    if (ListeRolle) {
        ListeRolle->SetColumns(spalten);
        ListeRolle->WidenColumnsToTitles(); // the screen's font may need more room than the widths give
    }

    // The lists and tables must be filled before WerteAnzeigen: it selects a stored index only if
    // it is below the list's count, so with empty lists nothing would be selected.
    ListenFuellen();
    UwTabellenFuellen(Tabellen);
    for (UINT t = IDS_ORIENTIERUNG_ERSTER; t <= IDS_ORIENTIERUNG_LETZTER; ++t) Orientierung->AddString(Text(t).c_str());

    // The own buttons are disabled where the aid they open is missing.
    const std::pair<int, TFensterhilfen::THilfe> knoepfe[] = {
        {IDC_FB_VERSCHATTUNGEN, TFensterhilfen::HilfeVerschattung},
        {IDC_FB_KORREKTUR, TFensterhilfen::HilfeKorrektur},
        {IDC_FB_FENSTER_AUS_DATENBANK, TFensterhilfen::HilfeFensterWahl},
        {IDC_FB_VERGLASUNG_WAEHLEN, TFensterhilfen::HilfeVerglasungWahl},
        {IDC_FB_RAHMEN_WAEHLEN, TFensterhilfen::HilfeRahmenWahl},
        {IDC_FB_VERGLASUNG_HERSTELLER, TFensterhilfen::HilfeVerglasungHersteller},
        {IDC_FB_RAHMEN_HERSTELLER, TFensterhilfen::HilfeRahmenHersteller}};
    // Disabling the buttons is not the only barrier: the commands of these aids test Verfuegbar
    // again, because some of them can also be reached from the popup menu.
    for (const auto& [id, hilfe] : knoepfe)
        if (TWindow* c = ChildWithId(id); c && !Verfuegbar(hilfe)) c->EnableWindow(false);
    // This has to come after MassnahmeFreigeben, which enables or disables the same button by the
    // state of the project; a missing aid overrides a project that would allow the measure.
    if (!Verfuegbar(TFensterhilfen::HilfeMassnahme))
        if (TWindow* c = ChildWithId(IDC_FB_MASSNAHME)) c->EnableWindow(false);
    Zeigen(IDC_FB_TABELLENWERT_FEHLT, false);

    if (!Projektfenster) {
        ProjektfensterAusblenden();
    } else {
        KeineProjektfenster->ShowWindow(SW_HIDE);
        ProjektfensterlisteAnzeigen();
    }
    WerteAnzeigen();
    // Without a frame window the editor runs as a plain dialog and keeps its caption. The type's
    // name goes in as a value through Einsetzen, so a percent sign in the name does no harm.
    if (Rahmenfenster)
        Rahmenfenster->SetCaption(
            Einsetzen(ProjektModus ? IDS_FENSTERAUFBAU_TITEL : IDS_DATENBANK_FENSTER_TITEL, {Feld(Fenster->Name)})
                .c_str());
    if (ProjektModus && AusrichtungGesperrt && *AusrichtungGesperrt) Orientierung->EnableWindow(false);
    // The correction and U_w,BW are results shown in edits: the first comes from the correction
    // wizard, the second from U_w and the correction. WerteUebernehmen still reads them back,
    // which works because Zahl returns the stored value.
    Korrekturwert->SetReadOnly(true);
    UwBW->SetReadOnly(true);
    Einrichten = 0;
}

void TFensterBearbeitenDialog::ListenFuellen()
{
    // The position of an entry is the number stored in the record: method 4, for instance, is the
    // fifth text from IDS_U_W_VERFAHREN_ERSTER. The text ids must therefore stay consecutive and
    // in order, and the boxes unsorted.
    for (UINT t = IDS_U_W_VERFAHREN_ERSTER; t <= IDS_U_W_VERFAHREN_LETZTER; ++t) Verfahren->AddString(Text(t).c_str());
    for (UINT t = IDS_PANEELTYP_ERSTER; t <= IDS_PANEELTYP_LETZTER; ++t) Paneeltyp->AddString(Text(t).c_str());
    for (UINT t = IDS_VERGLASUNGSART_ERSTER; t <= IDS_VERGLASUNGSART_LETZTER; ++t)
        Verglasungsart->AddString(Text(t).c_str());
    for (UINT t = IDS_RAHMENMATERIAL_ERSTER; t <= IDS_RAHMENMATERIAL_LETZTER; ++t)
        Rahmenmaterial->AddString(Text(t).c_str());
    // The three entries give the pane class used throughout as kind: 0 offers a single U_g value,
    // 1 the rows for two panes and 2 those for three.
    for (UINT t : {IDS_VERGLASUNGSART_ERSTER, IDS_ZWEISCHEIBEN, IDS_DREISCHEIBEN}) Scheiben->AddString(Text(t).c_str());
}

void TFensterBearbeitenDialog::TabellenlistenFuellen()
{
    const int m = Verfahren->GetSelIndex();
    // Methods 0, 1 and 4 work without tables, so their lists are left as they are. For the others
    // both lists are rebuilt from the method and pane class selected in the boxes, and the stored
    // index is selected again; one outside the new list selects nothing.
    if (m != 2 && m != 3 && m != 5 && m != 6) return;
    const int kind = Scheiben->GetSelIndex();
    TVerglasung& gl = Fenster->Verglasung;
    TRahmen& ra = Fenster->Rahmen;
    UfListe->ClearList();
    UgListe->ClearList();
    const auto spalten = [&](const double* werte, int n, int gewaehlt) {
        for (int i = 0; i < n; ++i) UfListe->AddString(Format("%.1f", werte[i]).c_str());
        UfListe->SetSelIndex(gewaehlt >= 0 && gewaehlt < n ? gewaehlt : -1);
    };
    const auto zeilen = [&](const TUgZeilen& z, int gewaehlt) {
        // This text is also the source of the value: UwBerechnen and EvTabellenwertGewaehlt read
        // U_g back from the selected entry. A row value of 1.1 is shown as "1,1" and returns as
        // 1.1; more decimals than the one shown would be lost.
        for (int i = 0; i < z.Anzahl; ++i) UgListe->AddString(Format("%.1f", z.Wert(i)).c_str());
        UgListe->SetSelIndex(gewaehlt >= 0 && gewaehlt < z.Anzahl ? gewaehlt : -1);
    };
    const auto einfach = [&] {
        UgListe->AddString(Format("%.1f", UgEinfach).c_str());
        UgListe->SetSelIndex(0);
    };
    switch (m) {
    case 2:
        spalten(UfSpalten2006, 13, ra.U_fGruppeWahl);
        if (kind == 0) einfach();
        else zeilen(UgZeilen2006, gl.U_gZeile4);
        break;
    case 3:
        spalten(UfSpalten2004, 11, ra.U_fKlasse);
        if (kind == 0) einfach();
        else if (kind == 1) zeilen(UgZeilen2004Zweifach, gl.U_gZeile5);
        else zeilen(UgZeilen2004Dreifach, gl.U_gZeile6);
        break;
    case 5:
        spalten(UfSpalten2000, 9, ra.U_fGruppe);
        if (kind == 0) einfach();
        else if (kind == 1) zeilen(UgZeilen2000Zweifach, gl.U_gZeile2);
        else zeilen(UgZeilen2000Dreifach, gl.U_gZeile3);
        break;
    case 6:
        // In method 6 the columns are named frame groups instead of U_f figures, and the pane
        // class plays no part in the choice of rows.
        for (const char* g : Rahmengruppen1998) UfListe->AddString(g);
        UfListe->SetSelIndex(ra.Rahmenmaterialgruppe >= 0 && ra.Rahmenmaterialgruppe < 5 ? ra.Rahmenmaterialgruppe
                                                                                         : -1);
        for (int i = 0; i < UgZeilen1998; ++i) UgListe->AddString(Format("%.1f", UgZeile1998(i)).c_str());
        UgListe->SetSelIndex(gl.U_gZeile1 >= 0 && gl.U_gZeile1 < UgZeilen1998 ? gl.U_gZeile1 : -1);
        break;
    }
}

void TFensterBearbeitenDialog::WerteAnzeigen()
{
    // The earlier state is saved and put back, not simply cleared: SetupWindow calls this method
    // with the flag already set and still needs it afterwards.
    const int vorher = Einrichten;
    Einrichten = 1;
    ProjektfensterWerteAnzeigen();
    const TRFenster& f = *Fenster;
    Bezeichnung->SetText(Feld(f.Bezeichnung).c_str());
    VerglasungName->SetText(Feld(f.Verglasung.Name).c_str());
    RahmenName->SetText(Feld(f.Rahmen.Name).c_str());
    Schreiben(G, "%3.2lf", f.Verglasung.g);
    Schreiben(Uw, "%3.2lf", f.U_w);
    Schreiben(Korrekturwert, "%3.2lf", f.DeltaU_w);
    Schreiben(UwBW, "%3.2lf", f.U_wBW);
    Schreiben(UfBW, "%3.2lf", f.Rahmen.U_fBW);
    Fugenklasse->SetText(std::to_string(f.Fugenklasse).c_str());
    Schreiben(Rahmenanteil, "%3.2lf", f.Rahmenanteil);
    Schreiben(Paneelanteil, "%3.2lf", f.Paneelanteil);
    Schreiben(Up, "%3.2lf", f.U_p);
    Schreiben(PsiP, "%4.3lf", f.Psi_p);
    Sonderverglasung->SetCheck(f.Verglasung.Sonderverglasung ? BF_CHECKED : BF_UNCHECKED);
    UfAusTabelle->SetCheck(f.Rahmen.U_fBWausU_f ? BF_CHECKED : BF_UNCHECKED);
    Abstandhalter->SetCheck(f.Rahmen.Abstandhalter ? BF_CHECKED : BF_UNCHECKED);
    Schreiben(Uf, "%3.2lf", f.Rahmen.U_f);
    Schreiben(Ug, "%3.2lf", f.Verglasung.U_g);
    // A stored index outside its list selects nothing rather than a wrong entry.
    const auto wahl = [](TComboBox* c, int i) { c->SetSelIndex(i >= 0 && i < c->GetCount() ? i : -1); };
    wahl(Verfahren, f.U_wVerfahren);
    wahl(Verglasungsart, f.Verglasung.Verglasungsart);
    wahl(Scheiben, f.Verglasung.Scheibenklasse);
    wahl(Rahmenmaterial, f.Rahmen.Rahmenart);
    wahl(Paneeltyp, f.Paneeltyp);
    Schreiben(PsiG, "%4.3lf", f.Psi_g);
    // Both radio buttons are cleared before one is set. RahmenanteilVorgabe 1 selects the 20
    // percent share, and any other value the 30 percent share.
    Rahmen30->SetCheck(BF_UNCHECKED);
    Rahmen20->SetCheck(BF_UNCHECKED);
    (f.RahmenanteilVorgabe == 1 ? Rahmen20 : Rahmen30)->SetCheck(BF_CHECKED);
    // These two calls read the boxes for method and panes, not the record, so they have to follow
    // the selections made above.
    TabellenlistenFuellen();
    VerfahrenAnzeigen();
    Einrichten = vorher;
}

void TFensterBearbeitenDialog::ProjektfensterWerteAnzeigen()
{
    if (!Projektfenster) return;
    const int vorher = Einrichten;
    Einrichten = 1;
    const TPFenster& w = *Projektfenster;
    // The orientation list has the indices 0 to 9; a stored value outside them selects nothing,
    // and the handlers then leave the stored value alone.
    Orientierung->SetSelIndex(w.Orientierung >= 0 && w.Orientierung <= 9 ? w.Orientierung : -1);
    Schreiben(Neigung, "%2.1lf", w.Neigung);
    F_c->SetText(Format("%3.2lf", w.F_C).c_str());
    // F_s is the product of the three shading factors. With F_h 0.9, F_o 0.8 and F_f 1.0 it shows
    // 0.72.
    F_s->SetText(Format("%3.2lf", w.F_h * w.F_o * w.F_f).c_str());
    Anzahl->SetText(std::to_string(w.Anzahl).c_str());
    // One number carries both check boxes: 0 is no radiator, 1 a radiator and 2 a radiator with
    // cover. The cover box is enabled only with a radiator, so a cover alone cannot be entered.
    if (w.Heizkoerper < 1) {
        Heizkoerper->SetCheck(BF_UNCHECKED);
        Abdeckung->SetCheck(BF_UNCHECKED);
        Abdeckung->EnableWindow(false);
    } else {
        Heizkoerper->SetCheck(BF_CHECKED);
        Abdeckung->EnableWindow(true);
        Abdeckung->SetCheck(w.Heizkoerper == 2 ? BF_CHECKED : BF_UNCHECKED);
    }
    Einrichten = vorher;
}

// --- the list of placed windows ------------------------------------------------------

void TFensterBearbeitenDialog::FensterZeile(int zeile, const TPFenster& w, double summen[6], bool& zuschlag)
{
    // Fills one row and adds the same window to the totals, so that both come from a single pass.
    // The slots of summen are area, l_g, l_p, delta U, H_T and Q_S; ProjektfensterlisteAnzeigen
    // must read them in this order.
    TTreeListInterface* l = ListeRolle;
    const TProjekt* v = Variante();
    const int i = Verfahrensindex();
    l->SetCellText(zeile, 1, Feld(w.Kurztext).c_str());
    const TFassade* fassade = v ? v->FassadeMitNummer(w.FassadeNummer) : nullptr;
    l->SetCellText(zeile, 2, fassade ? Feld(fassade->Name).c_str() : "");
    l->SetCellText(zeile, 3, Zelle("%3.2lf", w.GesamtNettoFlaeche).c_str());
    l->SetCellText(zeile, 4, Zelle("%3.2lf", w.l_g).c_str());
    l->SetCellText(zeile, 5, Zelle("%3.2lf", w.l_p).c_str());
    // The delta U from the edge lengths is shown for methods 1 and 4 only. For the other methods
    // the cell holds dashes, and zuschlag stays false so that the sum row shows dashes too.
    const bool mitZuschlag = Fenster->U_wVerfahren == 1 || Fenster->U_wVerfahren == 4;
    l->SetCellText(zeile, 6, mitZuschlag ? Zelle("%3.2lf", w.DeltaU_Psi).c_str() : "---");
    // Two exclamation marks after the figure flag an F_x the user entered himself.
    l->SetCellText(zeile, 7, (Zelle("%3.2lf", w.F_x[i]) + (w.F_xEigen ? " !!" : "")).c_str());
    l->SetCellText(zeile, 8, Zelle("%2.1lf", w.H_T[i]).c_str());
    // Index 0 takes the monthly Q_S and any other index the simplified one. The figure is added to
    // the total below even where the cell shows only "-"; for an existing building the sum row
    // shows "-" as well.
    const double q_s = i == 0 ? w.Q_SMonat : w.Q_SVereinfacht;
    if (v && v->Bestandsgebaeude == 1) l->SetCellText(zeile, 9, "-");
    else if (fassade && fassade->IsGlasvorbau()) l->SetCellText(zeile, 9, ("Q_sd = " + Zelle("%1.0lf", q_s)).c_str());
    else l->SetCellText(zeile, 9, Zelle("%1.0lf", q_s).c_str());
    summen[0] += w.GesamtNettoFlaeche;
    summen[1] += w.l_g;
    summen[2] += w.l_p;
    if (mitZuschlag) {
        summen[3] += w.DeltaU_Psi;
        zuschlag = true;
    }
    summen[4] += w.H_T[i];
    summen[5] += q_s;
}

void TFensterBearbeitenDialog::ProjektfensterlisteAnzeigen()
{
    TTreeListInterface* l = ListeRolle;
    if (!l) return;
    double summen[6] = {};
    bool zuschlag = false;
    const std::vector<TPFenster*> fenster = Platzierungen();
    // The same number of rows: they stay and take only the cells that changed, so the list
    // repaints only those; else it is filled anew.
    const bool bleiben = l->GetRowCount() == static_cast<int>(fenster.size()) + 1;
    // One row per placed window and one for the sum are expected: three windows make four rows. If
    // the list already has that many, neueZeile hands out the existing rows from 0 upwards instead
    // of adding new ones.
    if (!bleiben) l->ClearRows();
    int naechste = 0;
    const auto neueZeile = [&](const char* text) {
        if (!bleiben) return l->AddRow(text);
        l->SetCellText(naechste, 0, text);
        return naechste++;
    };
    for (const TPFenster* w : fenster) {
        const int zeile = neueZeile(Feld(w->Name).c_str());
        FensterZeile(zeile, *w, summen, zuschlag);
    }
    // The sum row has to stay the last one. Its index equals the number of placed windows, and
    // EvProjektfensterGewaehlt recognises it by that.
    const int s = neueZeile(Text(IDS_SUMME).c_str());
    l->SetCellText(s, 3, Zelle("%3.2lf", summen[0]).c_str());
    l->SetCellText(s, 4, Zelle("%3.2lf", summen[1]).c_str());
    l->SetCellText(s, 5, Zelle("%3.2lf", summen[2]).c_str());
    // The temporary string behind c_str lives until the end of the whole call, so the pointer may
    // be passed on directly but must not be kept in a variable.
    l->SetCellText(s, 6, zuschlag ? Zelle("%3.2lf", summen[3]).c_str() : "---");
    l->SetCellText(s, 8, Zelle("%2.1lf", summen[4]).c_str());
    const TProjekt* v = Variante();
    l->SetCellText(s, 9, v && v->Bestandsgebaeude == 1 ? "-" : Zelle("%1.0lf", summen[5]).c_str());
    for (int c = 0; c < 10; ++c) l->SetCellBackground(s, c, TColor(255, 255, 127));
    // Filling the list anew loses the selection, so it is set again here. The index is checked
    // because the number of placed windows may have shrunk since it was stored.
    if (ProjektfensterIndex >= 0 && ProjektfensterIndex < static_cast<int>(fenster.size()))
        l->SelectRow(ProjektfensterIndex);
}

void TFensterBearbeitenDialog::ProjektfensterlisteAktualisieren()
{
    if (Projektfenster) ProjektfensterlisteAnzeigen();
}

void TFensterBearbeitenDialog::EvProjektfensterGewaehlt()
{
    TTreeListInterface* l = ListeRolle;
    if (!l) return;
    const int vorher = Einrichten;
    // Showing another placed window writes into the edits for inclination and count. The flag
    // keeps their handlers from taking these figures as entries and recalculating.
    Einrichten = 1;
    const std::vector<TPFenster*> fenster = Platzierungen();
    int zeile = l->GetCurrentRow();
    // The sum row cannot be selected: with three windows it is row 3, and the selection goes back
    // to row 2. Without placed windows the row becomes -1 and the current choice stays untouched.
    if (zeile >= static_cast<int>(fenster.size())) {
        zeile = static_cast<int>(fenster.size()) - 1;
        l->SelectRow(zeile);
    }
    if (zeile >= 0) {
        ProjektfensterIndex = zeile;
        // Pointer, index and number describe the same window and have to change together; the live
        // handlers write through the pointer, the list uses the index, and the later search uses
        // the number.
        Projektfenster = fenster[zeile];
        ProjektfensterNummer = Projektfenster->Nummer;
        ProjektfensterWerteAnzeigen();
    }
    Einrichten = vorher;
}

void TFensterBearbeitenDialog::ProjektfensterAusblenden()
{
    const int vorher = Einrichten;
    Einrichten = 1;
    // The edits are about to be hidden and get values inside their validators' ranges, 0 to 90 and
    // 1 to 9999, instead of keeping those of a window that is gone.
    Neigung->SetText("90");
    Anzahl->SetText("1");
    Einrichten = vorher;
    if (ListeRolle) ListeRolle->ClearRows();
    for (int id :
         {IDC_FB_LISTE, IDC_FB_ORIENTIERUNG, IDC_FB_NEIGUNG, IDC_FB_HEIZKOERPER, IDC_FB_ABDECKUNG,
          IDC_FB_VERSCHATTUNGEN, IDC_FB_GRUPPE_PLATZIERUNG, IDC_FB_ORIENTIERUNG_TEXT, IDC_FB_NEIGUNG_TEXT, IDC_FB_GRAD,
          IDC_FB_F_C_TEXT, IDC_FB_F_S_TEXT, IDC_FB_F_C, IDC_FB_F_S, IDC_FB_ANZAHL_TEXT, IDC_FB_ANZAHL})
        Zeigen(id, false);
    Zeigen(IDC_FB_KEINE_PROJEKTFENSTER, true);
}

void TFensterBearbeitenDialog::ProjektfensterEinblenden()
{
    for (int id :
         {IDC_FB_LISTE, IDC_FB_ORIENTIERUNG, IDC_FB_NEIGUNG, IDC_FB_HEIZKOERPER, IDC_FB_ABDECKUNG,
          IDC_FB_VERSCHATTUNGEN, IDC_FB_GRUPPE_PLATZIERUNG, IDC_FB_ORIENTIERUNG_TEXT, IDC_FB_NEIGUNG_TEXT, IDC_FB_GRAD,
          IDC_FB_F_C_TEXT, IDC_FB_F_S_TEXT, IDC_FB_F_C, IDC_FB_F_S, IDC_FB_ANZAHL_TEXT, IDC_FB_ANZAHL})
        Zeigen(id, true);
    Zeigen(IDC_FB_KEINE_PROJEKTFENSTER, false);
    ProjektfensterlisteAnzeigen();
}

void TFensterBearbeitenDialog::ProjektfensterAktualisieren()
{
    // Brings the editor in line after the project's windows have changed. The chosen window is
    // looked up by number; if it is gone, the first remaining one takes its place, and the
    // placement group is hidden or shown when the last one went or a first one came.
    if (!ProjektModus) return;
    TProjekt* v = Variante();
    bool zeigen = false, verbergen = false;
    const auto erstes = [&] {
        Projektfenster = v ? v->FirstPFenster(Fenster) : nullptr;
        // A placement entry that names no placed window does not count.
        const std::vector<TPFenster*> fenster = Platzierungen();
        if (!fenster.empty()) Projektfenster = fenster.front();
        ProjektfensterIndex = Projektfenster ? 0 : -1;
        ProjektfensterNummer = Projektfenster ? Projektfenster->Nummer : -1;
    };
    if (!Projektfenster) {
        erstes();
        zeigen = Projektfenster != nullptr;
    } else {
        TPFenster* w = v ? v->PFensterMitNummer(ProjektfensterNummer) : nullptr;
        // A window that still exists but now belongs to another type counts as gone, because this
        // editor must not change it any more.
        if (w && w->RFensterNummer != Fenster->Nummer) w = nullptr;
        if (w) {
            Projektfenster = w;
            ProjektfensterIndex = Fenster->GetIndexPFenster(w->Nummer);
        } else {
            erstes();
            // Hiding is needed only on the change from one window to none. If there was none
            // before either, the group is hidden already and the method just returns.
            verbergen = Projektfenster == nullptr;
        }
    }
    if (!Projektfenster) {
        if (verbergen) ProjektfensterAusblenden();
        return;
    }
    if (zeigen) ProjektfensterEinblenden();
    ProjektfensterlisteAnzeigen();
    // Reads the row selected by the refreshed list and takes its values into the edits, so that
    // the fields below show the current state of the window.
    EvProjektfensterGewaehlt();
}

// --- live take-over of single fields ----------------------------------------------------

void TFensterBearbeitenDialog::EvOrientierungGeaendert()
{
    if (Einrichten || Aktualisieren || !Projektfenster) return;
    // No selection gives -1, which must not reach the record; the stored orientation is kept in
    // that case.
    if (Orientierung->GetSelIndex() >= 0)
        Projektfenster->Orientierung = static_cast<int16_t>(Orientierung->GetSelIndex());
    EvUwGeaendert();
}

void TFensterBearbeitenDialog::EvNeigungGeaendert()
{
    if (Einrichten || Aktualisieren || !Projektfenster) return;
    Projektfenster->Neigung = Zahl(Neigung, 31);
    EvUwGeaendert();
}

void TFensterBearbeitenDialog::EvAnzahlGeaendert()
{
    if (Einrichten || Aktualisieren || !Projektfenster) return;
    // The count has to be in the record before FlaecheBerechnen runs, because that call is given
    // the window itself and not the new count.
    Projektfenster->Anzahl = static_cast<int32_t>(Zahl(Anzahl, 31));
    // The refresh at the end of EvUwGeaendert runs the balance; while busy it does not come.
    if (TProjekt* v = Variante()) v->FlaecheBerechnen(Projektfenster, Beschaeftigt != 0);
    EvUwGeaendert();
}

void TFensterBearbeitenDialog::EvFugenklasseGeaendert()
{
    if (Einrichten || Aktualisieren) return;
    Fenster->Fugenklasse = static_cast<int32_t>(Zahl(Fugenklasse, 31));
    EvUwGeaendert();
}

void TFensterBearbeitenDialog::EvGGeaendert()
{
    if (Einrichten || Aktualisieren) return;
    Fenster->Verglasung.g = Zahl(G, 31);
    EvUwGeaendert();
}

// The common end of every live field: U_w as typed (method 0), U_w,BW anew, the variant
// recalculated and the list rebuilt.
void TFensterBearbeitenDialog::EvUwGeaendert()
{
    // While Beschaeftigt is set, the change of U_w comes from UwBerechnen writing its own result.
    // Going on would start a second recalculation in the middle of the first.
    if (Einrichten || Aktualisieren || Beschaeftigt) return;
    // Under the other methods the U_w edit is read-only and shows a computed value, which must not
    // be read back as if it had been typed.
    if (Verfahren->GetSelIndex() == 0) Fenster->U_w = Zahl(Uw, 31);
    Fenster->U_wBW = UwBemessungswert(Fenster->U_w, Fenster->DeltaU_w);
    Beschaeftigt = 1;
    Schreiben(UwBW, "%3.2lf", Fenster->U_wBW);
    Beschaeftigt = 0;
    Geaendert = 1;
    // The record is complete by now, and it has to be: the recalculation works on the record and
    // not on the edits. The list follows last because it shows the recalculated results.
    NeuBerechnen(NeuBerechnetProjekt, 1);
    ProjektfensterlisteAktualisieren();
}

void TFensterBearbeitenDialog::CmHeizkoerper()
{
    // Both check boxes arrive here. The cover box is adjusted before the flags are tested, so that
    // it fits the radiator box during set-up too, when nothing is stored.
    if (Heizkoerper->GetCheck() == BF_CHECKED) {
        Abdeckung->EnableWindow(true);
    } else {
        Abdeckung->SetCheck(BF_UNCHECKED);
        Abdeckung->EnableWindow(false);
    }
    if (Einrichten || Aktualisieren || !Projektfenster) return;
    // The cover is asked first, since it implies the radiator: both boxes set give 2, the radiator
    // alone 1, neither 0.
    Projektfenster->Heizkoerper = Abdeckung->GetCheck() == BF_CHECKED     ? 2
                                  : Heizkoerper->GetCheck() == BF_CHECKED ? 1
                                                                          : 0;
    Geaendert = 1;
    NeuBerechnen(NeuBerechnetProjekt, 1);
}

void TFensterBearbeitenDialog::CmSonderverglasung()
{
    if (Einrichten) return;
    Fenster->Verglasung.Sonderverglasung = Sonderverglasung->GetCheck() == BF_CHECKED ? 1 : 0;
    NeuBerechnen(NeuBerechnetProjekt, 1);
}

void TFensterBearbeitenDialog::WerteUebernehmen()
{
    TRFenster& f = *Fenster;
    // Reads the whole dialog back in one go, including fields without a live handler such as the
    // names. Placement values go to the chosen window alone; the other placed windows got theirs
    // while they were chosen.
    if (Projektfenster) {
        if (Orientierung->GetSelIndex() >= 0)
            Projektfenster->Orientierung = static_cast<int16_t>(Orientierung->GetSelIndex());
        Projektfenster->Neigung = Zahl(Neigung, 31);
        Projektfenster->Anzahl = static_cast<int32_t>(Zahl(Anzahl, 31));
        Projektfenster->Heizkoerper = Heizkoerper->GetCheck() != BF_CHECKED ? 0
                                      : Abdeckung->GetCheck() == BF_CHECKED ? 2
                                                                            : 1;
    }
    image::SetField(f.Bezeichnung, Bezeichnung->GetCaption().substr(0, 30));
    image::SetField(f.Verglasung.Name, VerglasungName->GetCaption().substr(0, 30));
    image::SetField(f.Rahmen.Name, RahmenName->GetCaption().substr(0, 30));
    f.Verglasung.g = Zahl(G, 31);
    f.U_w = Zahl(Uw, 31);
    // Although nobody can type into these two edits, reading them is harmless: Zahl recognises the
    // figure shown and returns the value behind it.
    f.DeltaU_w = Zahl(Korrekturwert, 31);
    f.U_wBW = Zahl(UwBW, 31);
    f.Rahmen.U_fBW = Zahl(UfBW, 31);
    f.Fugenklasse = static_cast<int32_t>(Zahl(Fugenklasse, 31));
    f.Rahmenanteil = Zahl(Rahmenanteil, 31);
    f.Paneelanteil = Zahl(Paneelanteil, 31);
    f.U_p = Zahl(Up, 31);
    f.Psi_p = Zahl(PsiP, 31);
    f.Verglasung.Sonderverglasung = Sonderverglasung->GetCheck() == BF_CHECKED;
    f.Rahmen.U_fBWausU_f = UfAusTabelle->GetCheck() == BF_CHECKED;
    f.Rahmen.Abstandhalter = Abstandhalter->GetCheck() == BF_CHECKED;
    f.Rahmen.U_f = Zahl(Uf, 31);
    f.Verglasung.U_g = Zahl(Ug, 31);
    // A box without a selection leaves the stored index as it is, so a value the lists do not know
    // is not overwritten by -1.
    const auto wahl = [](TComboBox* c, int16_t& feld) {
        if (c->GetSelIndex() >= 0) feld = static_cast<int16_t>(c->GetSelIndex());
    };
    wahl(Verfahren, f.U_wVerfahren);
    wahl(Verglasungsart, f.Verglasung.Verglasungsart);
    wahl(Scheiben, f.Verglasung.Scheibenklasse);
    wahl(Rahmenmaterial, f.Rahmen.Rahmenart);
    wahl(Paneeltyp, f.Paneeltyp);
    f.Psi_g = Zahl(PsiG, 31);
    f.RahmenanteilVorgabe = Rahmen20->GetCheck() == BF_CHECKED ? 1 : 0;
    // Recalculates the placed windows of this type alone; the variant's balance and the other
    // windows follow through NeuBerechnen, which is not called here.
    ProjektfensterNeuBerechnen();
}

// --- closing ----------------------------------------------------------------------------

void TFensterBearbeitenDialog::CmOk()
{
    // The controls must be read before the requirements are tested, since AnforderungenPruefen
    // looks at the record. If the user declines there, the editor stays open with Geaendert still
    // set.
    WerteUebernehmen();
    if (Zustand.ProjektOffen() && Geaendert) {
        Zustand.SetGeaendert(true);
        Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    }
    if (Geaendert && !AnforderungenPruefen()) return;
    // Clearing the flag tells CanClose that the question has been settled, so it does not ask
    // again. For a library record CanClose then takes its other branch and writes the file.
    Geaendert = 0;
    Schliessen(IDOK);
}

// The editor closes with its frame, after the question and the checks of CanClose.
void TFensterBearbeitenDialog::Schliessen(int ergebnis)
{
    // The result code has a receiver only when the editor runs without a frame window. With a
    // frame, nothing happens here if the frame's CanClose refuses.
    if (!Rahmenfenster) {
        CloseWindow(ergebnis);
        return;
    }
    if (Rahmenfenster->CanClose()) Rahmenfenster->CloseAndDelete();
}

void TFensterBearbeitenDialog::CmCancel()
{
    // The name has no change handler, so an edited name would not have set Geaendert. Without this
    // line it would be dropped without the question.
    if (Bezeichnung->IsModified()) Geaendert = 1;
    Schliessen(IDCANCEL);
}

void TFensterBearbeitenDialog::CmHelp() { WinHelp(GetHandle(), Zustand.HilfeDateiPfad, HELP_CONTEXT, 1106); }

bool TFensterBearbeitenDialog::BibliothekSpeichern()
{
    TFensterDatei* datei = Zustand.Fenster();
    const int q = Fenster->Schluessel.Datenbank;
    // Library 2 lies in the data folder and the others in the database folder. The space has to be
    // checked where the file will be written.
    const std::string& ordner = q == 2 ? Zustand.DatenPfad : Zustand.DatenbankPfad;
    if (!SpeicherplatzPruefen(ordner, Fenster->Speicherbedarf(), Text(IDS_FENSTER_AENDERN).c_str())) {
        *Fenster = *FensterKopie;
        // The record goes back to its state at opening, so that what is in memory agrees with the
        // file that was not rewritten. Each path returns true: a save that fails does not keep the
        // editor open.
        return true;
    }
    if (!datei || datei->Speichern(q) != DateiGeschrieben) {
        Meldung(GetHandle(), IDS_AENDERUNGEN_NICHT_GESPEICHERT, IDS_FENSTER_SPEICHERN, MB_OK | MB_ICONWARNING);
        *Fenster = *FensterKopie;
    }
    return true;
}

bool TFensterBearbeitenDialog::CanClose()
{
    // With changes the user has three ways out: No puts the copies back, Yes checks and keeps the
    // changes, Cancel leaves the editor open. Without changes a library record is still written,
    // which is also how CmOk gets it saved.
    if (Geaendert) {
        const TProjekt* v = Variante();
        const std::string text =
            ProjektModus ? Einsetzen(IDS_FENSTER_VERAENDERT_PROJEKT, {Feld(Fenster->Name), v ? Feld(v->Name) : ""})
                         : Einsetzen(IDS_FENSTER_VERAENDERT_DATENBANK, {Feld(Fenster->Name)});
        const int antwort = MessageBox(GetHandle(), text.c_str(), Text(IDS_FENSTER_SCHLIESSEN).c_str(),
                                       MB_YESNOCANCEL | MB_ICONQUESTION);
        if (antwort == IDNO) {
            // The placement list of the moment; each copy goes back into its live window
            // with the host and the placements the live window has now.
            FensterKopie->PFensterListe.Flush();
            // The type may have gained or lost placed windows while the editor was open. The copy
            // therefore takes over today's list of placements, so that going back undoes the edits
            // but not those changes.
            for (unsigned i = 0; i < Fenster->PFensterListe.GetItemsInContainer(); ++i)
                FensterKopie->PFensterListe.Add(Fenster->PFensterListe[i]);
            TProjekt* var = Variante();
            for (auto& kopie : ProjektfensterKopien) {
                TPFenster* live = var ? var->PFensterMitNummer(kopie->Nummer) : nullptr;
                // A copy is skipped if its window has been deleted or no longer belongs to this
                // type; writing it back would undo a change made elsewhere.
                if (!live || Fenster->GetIndexPFenster(kopie->Nummer) < 0) continue;
                kopie->TraegerArt = live->TraegerArt;
                kopie->TraegerNummer = live->TraegerNummer;
                kopie->PlatzierungListe.Flush();
                for (unsigned k = 0; k < live->PlatzierungListe.GetItemsInContainer(); ++k)
                    kopie->PlatzierungListe.Add(live->PlatzierungListe[k]);
                *live = *kopie;
            }
            *Fenster = *FensterKopie;
            NeuBerechnen(NeuBerechnetProjekt, 1);
        } else if (antwort == IDYES) {
            // The check may still refuse the closing, so it stands before anything is marked as
            // changed or written to a file.
            if (!AnforderungenPruefen()) return false;
            WerteUebernehmen();
            if (ProjektModus) {
                Zustand.SetGeaendert(true);
                Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
            } else {
                BibliothekSpeichern();
            }
        } else {
            return false;
        }
    } else if (!ProjektModus) {
        BibliothekSpeichern();
    }
    return TDialog::CanClose();
}

bool TFensterBearbeitenDialog::AnforderungenPruefen()
{
    const TProjekt* v = Variante();
    // The limits concern placed windows of a project, so a library record passes unchecked.
    if (!v || !ProjektModus) return true;
    bool fugen = false;
    for (const TPFenster* w : Platzierungen()) {
        // The limit applies only under the component method and when the type has a requirement.
        // The surcharge of the single window counts: U_w,BW 1.2 plus delta U 0.2 makes 1.4 and
        // exceeds a limit of 1.3. The question comes once per window above the limit, and the
        // first answer other than Yes ends the check.
        if (WelchesVerfahren(*v) == VerfahrenBauteile && Fenster->AnforderungU_w != 0 &&
            Fenster->U_wBW + w->DeltaU_Psi > Fenster->U_wMax) {
            const std::string text = Einsetzen(IDS_U_MAX_UEBERSCHRITTEN, {Zahltext(Fenster->U_wMax), Feld(w->Name),
                                                                          Zahltext(Fenster->U_wBW + w->DeltaU_Psi)});
            if (MessageBox(GetHandle(), text.c_str(), Text(IDS_FENSTER_SCHLIESSEN).c_str(),
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
        }
        // The joint class is merely noted in the loop and asked about once afterwards, however
        // many windows fail it.
        if (w->FugenklasseErfuellt == 0) fugen = true;
    }
    if (fugen &&
        Meldung(GetHandle(), IDS_FUGEN_UEBERSCHRITTEN, IDS_FENSTER_SCHLIESSEN, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    return true;
}

// --- U_w -------------------------------------------------------------------------------

void TFensterBearbeitenDialog::UwBerechnen()
{
    // Computes U_w by the chosen method, derives U_w,BW and starts the recalculation. Beschaeftigt
    // is not a reason to return here, because VerfahrenAnzeigen and CmRahmenanteil call this
    // method with the flag set on purpose.
    if (Einrichten) return;
    TRFenster& f = *Fenster;
    TVerglasung& gl = f.Verglasung;
    const int m = Verfahren->GetSelIndex();
    if (m >= 0) f.U_wVerfahren = static_cast<int16_t>(m);
    const int kind = Scheiben->GetSelIndex();
    // Sets the shares that belong to a table method. With mitGlasanteil the radio buttons decide:
    // 30 percent frame gives F_F 0.7, 20 percent gives 0.8. Without it the frame share is fixed at
    // 30 and F_F is left alone. The panel share becomes 0 in both cases.
    const auto anteileSetzen = [&](bool mitGlasanteil) {
        const bool dreissig = Rahmen30->GetCheck() == BF_CHECKED;
        f.Rahmenanteil = dreissig || !mitGlasanteil ? 30 : 20;
        if (mitGlasanteil) f.F_F = dreissig ? 0.7 : 0.8;
        f.Paneelanteil = 0;
        Schreiben(Rahmenanteil, "%3.2lf", f.Rahmenanteil);
        Schreiben(Paneelanteil, "%3.2lf", f.Paneelanteil);
    };
    // A table value that is missing keeps U_w as it is, and says so.
    const auto nachschlagen = [&](const TUwAuswahl& a) {
        const double w = UwAusTabelle(Tabellen, a);
        TabellenwertFehlt = !UwVorhanden(w);
        if (!TabellenwertFehlt) f.U_w = w;
        return !TabellenwertFehlt;
    };
    const auto ugAusListe = [&] {
        // No selected row leaves U_g as it was. Otherwise the text of the entry is the value, so
        // the list must already match the method and the panes.
        const int r = UgListe->GetSelIndex();
        if (r >= 0) gl.U_g = Lesen(UgListe->GetString(r));
    };
    TabellenwertFehlt = false;
    TUwAuswahl a;
    a.Verfahren = m;
    a.Scheiben = kind;
    // The table index for the frame share: 0 for 30 percent and 1 for 20 percent.
    a.Anteil = Rahmen30->GetCheck() == BF_CHECKED ? 0 : 1;
    a.Abstandhalter = f.Rahmen.Abstandhalter;
    // The flag may already have been set by the caller. Each branch restores this value instead of
    // clearing the flag, so the caller's protection does not end too early.
    const int altBeschaeftigt = Beschaeftigt;
    switch (m) {
    case 0: break;
    case 1:
    case 4:
        // Methods 1 and 4 compute U_w from the shares and the U values of glazing, panel and
        // frame. These have to be in the record already; UwEingabenLesen puts them there from the
        // edits.
        f.U_w = UwFlaechengewichtet(f.Rahmenanteil, f.Paneelanteil, gl.U_g, f.U_p, f.Rahmen.U_fBW);
        Beschaeftigt = 1;
        Schreiben(Uw, "%3.2lf", f.U_w);
        Beschaeftigt = altBeschaeftigt;
        break;
    case 2:
    case 5:
        Beschaeftigt = 1;
        anteileSetzen(true);
        // Each table method has its own stored column and row, so switching methods does not mix
        // up the choices. Method 5 picks its row by the pane class, U_gZeile2 for two panes and
        // U_gZeile3 otherwise, while method 2 has a single row index.
        a.Spalte = m == 2 ? f.Rahmen.U_fGruppeWahl : f.Rahmen.U_fGruppe;
        a.Zeile = m == 2 ? gl.U_gZeile4 : (kind == 1 ? gl.U_gZeile2 : gl.U_gZeile3);
        nachschlagen(a);
        Schreiben(Uw, "%3.2lf", f.U_w);
        Beschaeftigt = altBeschaeftigt;
        ugAusListe();
        break;
    case 3:
        Beschaeftigt = 1;
        // Method 3 is tied to the 30 percent share, so the radio buttons have no say here and F_F
        // stays as it is.
        anteileSetzen(false);
        a.Spalte = f.Rahmen.U_fKlasse;
        a.Zeile = kind == 1 ? gl.U_gZeile5 : gl.U_gZeile6;
        nachschlagen(a);
        Schreiben(Uw, "%3.2lf", f.U_w);
        ugAusListe();
        Beschaeftigt = altBeschaeftigt;
        break;
    case 6:
        Beschaeftigt = 1;
        a.Spalte = f.Rahmen.Rahmenmaterialgruppe;
        a.Zeile = gl.U_gZeile1;
        // The correction for the frame share needs a value from the table to start from. If none
        // is found, shares and U_w stay as they are. The frame share is read from its edit because
        // under method 6 the user types it.
        if (nachschlagen(a)) {
            f.Rahmenanteil = Zahl(Rahmenanteil, 30);
            f.Paneelanteil = 0;
            Schreiben(Paneelanteil, "%3.2lf", f.Paneelanteil);
            // The table value is adjusted to the typed frame share, with the U_g held in the
            // record at this moment; row and column are the ones just looked up.
            f.U_w = Uw1998Anpassen(f.U_w, a.Zeile, a.Spalte, f.Rahmenanteil, gl.U_g);
        }
        Schreiben(Uw, "%3.2lf", f.U_w);
        Beschaeftigt = altBeschaeftigt;
        break;
    default: break;
    }
    Zeigen(IDC_FB_TABELLENWERT_FEHLT, TabellenwertFehlt);
    // Derived anew even if the table gave nothing, because the correction DeltaU_w may belong to a
    // changed type.
    f.U_wBW = UwBemessungswert(f.U_w, f.DeltaU_w);
    Beschaeftigt = 1;
    Schreiben(UwBW, "%3.2lf", f.U_wBW);
    Beschaeftigt = altBeschaeftigt;
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
        // The list comes after the recalculation, since its rows show the H_T and Q_S just
        // computed.
        ProjektfensterlisteAktualisieren();
    }
}

void TFensterBearbeitenDialog::UwEingabenLesen()
{
    // UwBerechnen writes the shares into the same edits that lead here. Without the test for
    // Beschaeftigt it would call itself again through their change messages.
    if (Beschaeftigt || Einrichten) return;
    TRFenster& f = *Fenster;
    f.Rahmenanteil = Zahl(Rahmenanteil);
    f.Paneelanteil = Zahl(Paneelanteil);
    // What frame and panel leave over is glass: 30 percent frame and 10 percent panel give F_F
    // 0.6. Shares above 100 together make it negative; AnteilePruefen reports that once the edit
    // loses the focus.
    f.F_F = 0.01 * (100 - f.Rahmenanteil - f.Paneelanteil);
    f.U_p = Zahl(Up);
    f.Rahmen.U_fBW = Zahl(UfBW, 32);
    f.Verglasung.U_g = Zahl(Ug);
    f.Psi_g = Zahl(PsiG);
    f.Psi_p = Zahl(PsiP);
    UwBerechnen();
}

void TFensterBearbeitenDialog::EvTabellenwertGewaehlt()
{
    if (Einrichten) return;
    TRFenster& f = *Fenster;
    // Row, column and pane class are taken together before the switch. A row or column of -1 is
    // stored as well and means that nothing is selected.
    const int r = UgListe->GetSelIndex(), c = UfListe->GetSelIndex(), kind = Scheiben->GetSelIndex();
    const auto ug = [&] {
        if (r >= 0) f.Verglasung.U_g = Lesen(UgListe->GetString(r));
    };
    switch (Verfahren->GetSelIndex()) {
    case 2:
        f.Rahmen.Abstandhalter = Abstandhalter->GetCheck() == BF_CHECKED;
        f.Rahmen.U_fGruppeWahl = static_cast<int16_t>(c);
        // With pane class 0 the list holds one fixed entry that is no table row, so its position
        // is not stored. U_g is still taken from its text.
        if (kind == 1 || kind == 2) f.Verglasung.U_gZeile4 = static_cast<int16_t>(r);
        ug();
        break;
    case 3:
        f.Rahmen.U_fKlasse = static_cast<int16_t>(c);
        if (kind == 1) f.Verglasung.U_gZeile5 = static_cast<int16_t>(r);
        if (kind == 2) f.Verglasung.U_gZeile6 = static_cast<int16_t>(r);
        ug();
        break;
    case 5:
        f.Rahmen.U_fGruppe = static_cast<int16_t>(c);
        if (kind == 1) f.Verglasung.U_gZeile2 = static_cast<int16_t>(r);
        if (kind == 2) f.Verglasung.U_gZeile3 = static_cast<int16_t>(r);
        ug();
        break;
    case 6:
        f.Rahmen.Rahmenmaterialgruppe = static_cast<int16_t>(c);
        f.Verglasung.U_gZeile1 = static_cast<int16_t>(r);
        ug();
        break;
    // Method 1 has no table, but its spacer check box arrives here too, and it decides the preset
    // for Psi_g.
    case 1: PsiGVorgeben(); break;
    default: break;
    }
    UwBerechnen();
}

void TFensterBearbeitenDialog::AnteilePruefen()
{
    // The message does not change the values. 60 and 50 percent give 110 and are reported, while
    // exactly 100 passes. It waits for the loss of focus so that half-typed figures do not raise
    // it.
    if (Fenster->Rahmenanteil + Fenster->Paneelanteil > 100)
        Meldung(GetHandle(), IDS_ANTEILE_UEBER_100, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
}

void TFensterBearbeitenDialog::UfBemessungswertBestimmen()
{
    if (Einrichten) return;
    Fenster->Rahmen.U_f = Zahl(Uf);
    Fenster->Rahmen.U_fBW = UfBemessungswert(Fenster->Rahmen.U_f);
    // Beschaeftigt is left alone here: the change message of this edit leads to UwEingabenLesen,
    // which is what carries the new U_f,BW on into U_w. If a caller has set the flag, that caller
    // has to run UwBerechnen itself.
    Schreiben(UfBW, "%3.2lf", Fenster->Rahmen.U_fBW);
}

void TFensterBearbeitenDialog::PsiGVorgeben()
{
    if (Verfahren->GetSelIndex() == 1) Fenster->Rahmen.Abstandhalter = Abstandhalter->GetCheck() == BF_CHECKED;
    // A null result means that there is no preset for this combination, and the figure in the edit
    // stays. A preset goes through the edit, whose change message brings it into the record.
    if (const char* t = PsiGVorgabe(Verfahren->GetSelIndex(), Abstandhalter->GetCheck() == BF_CHECKED,
                                    Verglasungsart->GetSelIndex(), Rahmenmaterial->GetSelIndex()))
        PsiG->SetText(Vorgabe(t).c_str());
}

void TFensterBearbeitenDialog::PsiPVorgeben()
{
    // As with Psi_g, a panel type without a preset leaves the edit alone, and a preset reaches the
    // record through the edit's change message.
    if (const char* t = PsiPVorgabe(Paneeltyp->GetSelIndex())) PsiP->SetText(Vorgabe(t).c_str());
}

void TFensterBearbeitenDialog::EvScheibenanzahlGewaehlt()
{
    if (Einrichten) return;
    if (Scheiben->GetSelIndex() >= 0)
        Fenster->Verglasung.Scheibenklasse = static_cast<int16_t>(Scheiben->GetSelIndex());
    // The rows depend on the pane class, so the lists are rebuilt first; UwBerechnen reads U_g
    // from the selected row and would otherwise use one of the old class.
    TabellenlistenFuellen();
    UwBerechnen();
}

// --- the method display and the recalculation -------------------------------------------

void TFensterBearbeitenDialog::VerfahrenAnzeigen()
{
    const int m = Verfahren->GetSelIndex();
    const int alt = Beschaeftigt;
    // Showing, hiding and filling below can change edits whose handlers would recalculate halfway
    // through. The flag holds them off until the method has settled everything, and the calls at
    // the end do the calculation.
    Beschaeftigt = 1;
    if (m >= 0 && m <= 6) {
        Uw->SetReadOnly(m != 0);
        // Tells whether the chosen method is among those listed. The table below uses it to state,
        // for each group of controls, the methods under which the group is visible.
        const auto in = [m](std::initializer_list<int> methoden) {
            return std::find(methoden.begin(), methoden.end(), m) != methoden.end();
        };
        const struct
        {
            std::initializer_list<int> Ids;
            bool Zeigen;
        } gruppen[] = {
            {{IDC_FB_RAHMENANTEIL, IDC_FB_RAHMENANTEIL_TEXT, IDC_FB_RAHMENANTEIL_EINHEIT}, in({0, 1, 3, 4, 6})},
            {{IDC_FB_PANEELANTEIL, IDC_FB_PANEELANTEIL_TEXT, IDC_FB_PANEELANTEIL_EINHEIT}, in({0, 1, 4})},
            {{IDC_FB_RAHMENANTEIL_WAHL_TEXT, IDC_FB_RAHMEN30, IDC_FB_RAHMEN20}, in({2, 5})},
            {{IDC_FB_VERGLASUNGSART, IDC_FB_RAHMENMATERIAL, IDC_FB_PSI_G, IDC_FB_PSI_G_TEXT, IDC_FB_PSI_G_EINHEIT,
              IDC_FB_DELTA_U_TEXT, IDC_FB_DELTA_U_EINHEIT},
             in({1, 4})},
            {{IDC_FB_SCHEIBEN}, in({2, 3, 5})},
            {{IDC_FB_U_F_LISTE, IDC_FB_U_G_LISTE}, in({2, 3, 5, 6})},
            {{IDC_FB_U_G}, in({1, 4})},
            {{IDC_FB_U_G_TEXT, IDC_FB_U_G_EINHEIT}, m != 0},
            {{IDC_FB_RAHMENGRUPPE_TEXT}, m == 6},
            {{IDC_FB_U_F, IDC_FB_U_F_TEXT, IDC_FB_U_F_EINHEIT}, m == 4 && UfAusTabelle->GetCheck() == BF_CHECKED},
            {{IDC_FB_VERGLASUNG, IDC_FB_VERGLASUNG_TEXT, IDC_FB_VERGLASUNG_WAEHLEN, IDC_FB_VERGLASUNG_SPEICHERN,
              IDC_FB_VERGLASUNG_HERSTELLER, IDC_FB_RAHMEN, IDC_FB_RAHMEN_TEXT, IDC_FB_RAHMEN_WAEHLEN,
              IDC_FB_RAHMEN_SPEICHERN, IDC_FB_RAHMEN_HERSTELLER},
             m != 0},
            {{IDC_FB_U_FBW_TEXT, IDC_FB_U_FBW_EINHEIT}, in({1, 2, 3, 4, 5})},
            {{IDC_FB_U_FBW}, in({1, 4})},
            {{IDC_FB_UF_AUS_TABELLE}, m == 4},
            {{IDC_FB_ABSTANDHALTER}, in({1, 2})},
        };
        for (const auto& g : gruppen)
            for (int id : g.Ids) Zeigen(id, g.Zeigen);
        if (m == 1) {
            UfAusTabelle->ShowWindow(SW_HIDE);
            // The box must be cleared before the call, because CmUfAusTabelle reads it: unchecked,
            // it makes U_f,BW editable again, hides the U_f fields and clears the flag in the
            // record.
            UfAusTabelle->SetCheck(BF_UNCHECKED);
            CmUfAusTabelle();
            Abstandhalter->ShowWindow(SW_SHOW);
        } else if (m == 4) {
            CmUfAusTabelle();
        } else if (m != 0) {
            TabellenlistenFuellen();
        }
    }
    PaneelAnzeigen();
    // Stores the choices of the lists just filled under the new method and computes with them.
    // During set-up this call and the next return at once, so the stored U_w is shown unchanged.
    EvTabellenwertGewaehlt();
    UwBerechnen();
    Beschaeftigt = alt;
}

void TFensterBearbeitenDialog::PaneelAnzeigen()
{
    const int m = Verfahren->GetSelIndex();
    // Panel values count only in the methods weighted by area. The small threshold keeps a share
    // that is practically zero from showing the fields.
    const bool zeigen = Fenster->Paneelanteil > 0.001 && (m == 1 || m == 4);
    for (int id : {IDC_FB_U_P_TEXT, IDC_FB_U_P, IDC_FB_PANEELTYP_TEXT, IDC_FB_PANEELTYP, IDC_FB_PSI_P_TEXT,
                   IDC_FB_PSI_P_EINHEIT, IDC_FB_PSI_P})
        Zeigen(id, zeigen);
}

void TFensterBearbeitenDialog::EvPaneelanteilGeaendert()
{
    // The order matters: PaneelAnzeigen goes by the share in the record, which this call has just
    // read from the edit.
    UwEingabenLesen();
    PaneelAnzeigen();
}

void TFensterBearbeitenDialog::CmRahmenanteil()
{
    // The flag is cleared at the end only if it was set here. While it is set, writing the new
    // shares cannot lead to UwEingabenLesen, which would calculate with figures that are half old
    // and half new.
    const bool gesetzt = !Beschaeftigt;
    Beschaeftigt = 1;
    UwBerechnen();
    if (gesetzt) Beschaeftigt = 0;
}

void TFensterBearbeitenDialog::CmUfAusTabelle()
{
    const bool an = UfAusTabelle->GetCheck() == BF_CHECKED;
    Fenster->Rahmen.U_fBWausU_f = an ? 1 : 0;
    // A U_f,BW derived from U_f must not be typed over, so its edit is open only while the box is
    // unchecked.
    UfBW->SetReadOnly(an);
    for (int id : {IDC_FB_U_F, IDC_FB_U_F_TEXT, IDC_FB_U_F_EINHEIT}) Zeigen(id, an);
    if (an) UfBemessungswertBestimmen();
    // During set-up the check box is merely brought into line with the record, which is no reason
    // to recalculate the project.
    if (!Einrichten) NeuBerechnen(NeuBerechnetProjekt, 1);
}

void TFensterBearbeitenDialog::NeuBerechnen(int wParam, int lParam)
{
    if (ProjektModus) {
        // The placed windows come before the envelope area, and both before the message, so that
        // the balance works with figures that are up to date. In library mode just the message is
        // sent.
        ProjektfensterNeuBerechnen();
        if (TProjekt* v = Variante()) UmfassungsflaecheBerechnen(*v);
    }
    // The refresh runs the current variant's balance before it tells the windows.
    ProjektNeuBerechnenMelden(Zustand, wParam, lParam);
}

void TFensterBearbeitenDialog::ProjektfensterNeuBerechnen()
{
    if (!ProjektModus) return;
    if (TProjekt* v = Variante()) v->PFensterNeuBerechnen(Fenster, 1, 1);
}

// --- the list's mouse and popup --------------------------------------------------------

LRESULT TFensterBearbeitenDialog::EvMouseWheel(WPARAM wParam, LPARAM)
{
    TTreeListInterface* l = ListeRolle;
    // The wheel moves the selection only while the list has the focus, so scrolling over other
    // fields does not change the placed window being edited.
    if (!l || !l->HasFocus()) return 0;
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    // One message moves one row, whatever the size of the delta: 120 and 240 both go up by one.
    // Stepping onto the sum row is allowed here; the selection handler then returns to the last
    // window.
    const int zeile = l->GetCurrentRow() + (delta > 0 ? -1 : 1);
    if (zeile >= 0 && zeile < l->GetRowCount()) {
        l->SelectRow(zeile);
        EvProjektfensterGewaehlt();
    }
    return 0;
}

void TFensterBearbeitenDialog::EvListeKlick()
{
    if (!ListeRolle) return;
    const int spalte = ListeRolle->GetNotifyColumn();
    // Columns 3 to 5 hold area, l_g and l_p, which the area entry edits together; column 7 holds
    // F_x. The numbers have to follow the column order set up in SetupWindow.
    if (spalte >= 3 && spalte <= 5) CmFlaecheEingeben();
    else if (spalte == 7) CmF_xEingeben();
}

void TFensterBearbeitenDialog::EvListeKontextmenue()
{
    if (ListeRolle) ListeRolle->CancelMode();
    TMenu menue(*GetModule(), IDM_PROJEKTFENSTER);
    TPopupMenu popup(menue.GetSubMenu(0));
    const struct
    {
        UINT Befehl;
        TFensterhilfen::THilfe Hilfe;
    } eintraege[] = {{CM_PF_FLAECHE, TFensterhilfen::HilfeFlaeche},
                     {CM_PF_F_X, TFensterhilfen::HilfeF_x},
                     {CM_PF_VERSCHATTUNGEN, TFensterhilfen::HilfeVerschattung},
                     {CM_PF_DATENBLATT, TFensterhilfen::HilfeDatenblatt}};
    // Entries are greyed when their aid is missing or when there is no placed window they could
    // apply to.
    for (const auto& e : eintraege)
        if (!Verfuegbar(e.Hilfe) || !Projektfenster) popup.EnableMenuItem(e.Befehl, MF_BYCOMMAND | MF_GRAYED);
    const QPoint q = QCursor::pos();
    // The chosen entry comes back to this window as a command and is dispatched by the response
    // table, so nothing is evaluated here.
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, q.x(), q.y(), 0, GetHandle());
}

// --- entry aids ------------------------------------------------------------------------

void TFensterBearbeitenDialog::CmFlaecheEingeben()
{
    if (!Projektfenster || !Verfuegbar(TFensterhilfen::HilfeFlaeche)) return;
    TPFenster& w = *Projektfenster;
    // A placed window without entries gets one to start from, removed again on Cancel.
    const bool angelegt = w.DimListe.GetItemsInContainer() == 0;
    if (angelegt) {
        auto* d = new TDimVolumen();
        image::SetField(d->Name, Text(IDS_FLAECHE) + " 1");
        w.DimListe.AddNachGleichen(d);
    }
    // The dialog gets copies of the entries, so the window's own list is untouched until the entry
    // is confirmed.
    TDimListe eintraege;
    for (const TDimVolumen* d : w.DimListe) {
        auto* kopie = new TDimVolumen();
        *kopie = *d;
        eintraege.AddNachGleichen(kopie);
    }
    // The position number of a placed window is kept in the field after its short name.
    long position = w.Reserve53;
    double l_g = w.l_g, l_p = w.l_p;
    if (!Hilfen->FlaecheEingeben(*this, w, eintraege, position, l_g, l_p)) {
        // After Cancel the starting entry must go again, otherwise the window would keep a
        // dimension that nobody entered.
        if (angelegt) w.DimListe.Flush();
        return;
    }
    w.Reserve53 = static_cast<int32_t>(position);
    w.l_g = l_g;
    w.l_p = l_p;
    w.DimListe.Flush();
    double summe = 0;
    std::vector<TDimVolumen*> neu;
    // The new area is the sum of the entries: 2.5 and 1.5 give 4.0. The pointers are collected at
    // the same time for the move into the window's list.
    for (TDimVolumen* d : eintraege) {
        summe += d->Wert;
        neu.push_back(d);
    }
    // Ownership has to be given up before Flush, which would otherwise delete the entries that
    // w.DimListe is about to take over.
    eintraege.OwnsElements(false);
    eintraege.Flush();
    for (TDimVolumen* d : neu) w.DimListe.AddNachGleichen(d);
    w.Flaeche = summe;
    // The total must be in w.Flaeche first, since the areas of the window are computed from the
    // window itself.
    if (TProjekt* v = Variante()) v->FlaecheBerechnen(&w);
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
        ProjektfensterlisteAktualisieren();
    }
}

void TFensterBearbeitenDialog::CmF_xEingeben()
{
    if (!Projektfenster || !Verfuegbar(TFensterhilfen::HilfeF_x)) return;
    TPFenster& w = *Projektfenster;
    TF_xDaten d;
    d.Eigen = w.F_xEigen ? 1 : 0;
    image::SetField(d.Wert, Format("%3.2lf", w.F_x[Verfahrensindex()]));
    // The text is cut to 98 characters so that the field of 99 keeps room for its terminator.
    image::SetField(d.Kommentar, Feld(w.F_xText).substr(0, 98));
    if (!Hilfen->F_xEingeben(*this, d)) return;
    w.F_xEigen = d.Eigen == 1 ? 1 : 0;
    const double f_x = Lesen(Feld(d.Wert));
    // The entry applies to both calculation methods, so both slots are set, although the dialog
    // was given just the one in use.
    w.F_x[0] = w.F_x[1] = f_x;
    image::SetField(w.F_xText, Feld(d.Kommentar).substr(0, 98));
    Geaendert = 1;
    NeuBerechnen(NeuBerechnetProjekt, 1);
    ProjektfensterlisteAktualisieren();
}

void TFensterBearbeitenDialog::CmVerschattungen()
{
    if (!Projektfenster || !Verfuegbar(TFensterhilfen::HilfeVerschattung)) return;
    TPFenster& w = *Projektfenster;
    // The wizard works on this record, and the window is written only after it is confirmed.
    // Factors 0, 1 and 2 are F_h, F_o and F_f on the way out and on the way back, so the two lists
    // of assignments must stay in the same order.
    TVerschattungDaten d;
    image::SetField(d.Text1, Feld(w.Sonnenschutz1));
    d.Wert1 = w.F_C1;
    image::SetField(d.Text2, Feld(w.Sonnenschutz2));
    d.F_C = w.F_C;
    d.Faktoren[0] = w.F_h;
    d.Faktoren[1] = w.F_o;
    d.Faktoren[2] = w.F_f;
    for (int i = 0; i < 3; ++i) d.Werte[i] = w.Verschattungseingaben[i];
    if (!Hilfen->Verschattung(*this, d)) return;
    image::SetField(w.Sonnenschutz1, Feld(d.Text1));
    w.F_C1 = d.Wert1;
    image::SetField(w.Sonnenschutz2, Feld(d.Text2));
    w.F_C = d.F_C;
    w.F_h = d.Faktoren[0];
    w.F_o = d.Faktoren[1];
    w.F_f = d.Faktoren[2];
    for (int i = 0; i < 3; ++i) w.Verschattungseingaben[i] = d.Werte[i];
    F_c->SetText(Format("%3.2lf", w.F_C).c_str());
    F_s->SetText(Format("%3.2lf", w.F_h * w.F_o * w.F_f).c_str());
    Geaendert = 1;
    NeuBerechnen(NeuBerechnetProjekt, 1);
    ProjektfensterlisteAktualisieren();
}

void TFensterBearbeitenDialog::CmProjektfensterDatenblatt()
{
    if (Projektfenster && Verfuegbar(TFensterhilfen::HilfeDatenblatt))
        Hilfen->DatenblattOeffnen(*this, *Fenster, Projektfenster);
}

void TFensterBearbeitenDialog::CmFensterDatenblatt()
{
    // The null pointer asks for the sheet of the type as such, without a placed window.
    if (Verfuegbar(TFensterhilfen::HilfeDatenblatt)) Hilfen->DatenblattOeffnen(*this, *Fenster, nullptr);
}

// --- library records -------------------------------------------------------------------

void TFensterBearbeitenDialog::CmFensterAusDatenbank()
{
    if (!Verfuegbar(TFensterhilfen::HilfeFensterWahl)) return;
    TRFenster gelesen;
    if (!Hilfen->FensterWaehlen(*this, gelesen)) return;
    // The type takes the record's construction but stays the same window of the project.
    gelesen.PFensterListe.Flush();
    for (unsigned i = 0; i < Fenster->PFensterListe.GetItemsInContainer(); ++i)
        gelesen.PFensterListe.Add(Fenster->PFensterListe[i]);
    // The placed windows refer to their type by this number, as the test on RFensterNummer shows.
    // With the library record's number they would lose their type.
    gelesen.Nummer = Fenster->Nummer;
    std::memcpy(gelesen.Name, Fenster->Name, sizeof gelesen.Name);
    *Fenster = gelesen;
    // The controls still show the old construction. They have to be refreshed, or WerteUebernehmen
    // would write the old values over the new ones on closing.
    WerteAnzeigen();
    ProjektfensterWerteAnzeigen();
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
    }
}

namespace {
// The name asked for a record saved into the user library; false on Cancel.
bool NameFragen(TWindow& parent, UINT titel, UINT frage, char (&name)[30])
{
    // The buffer is one longer than the name and zeroed, so a name that fills all 30 characters
    // without a terminator still ends properly.
    char puffer[31] = {};
    std::memcpy(puffer, name, sizeof name);
    TInputDialog eingabe(&parent, Text(titel).c_str(), Text(frage).c_str(), puffer, sizeof puffer);
    if (eingabe.Execute() != IDOK) return false;
    image::SetField(name, std::string(puffer, strnlen(puffer, sizeof puffer)));
    return true;
}
} // namespace

void TFensterBearbeitenDialog::CmFensterSpeichern()
{
    TFensterDatei* datei = Zustand.Fenster();
    if (!datei) return;
    auto kopie = std::make_unique<TRFenster>(*Fenster);
    if (!NameFragen(*this, IDS_FENSTER_IN_BIBLIOTHEK, IDS_FENSTERNAME, kopie->Name)) return;
    if (!SpeicherplatzPruefen(Zustand.DatenPfad, kopie->Speicherbedarf() + 512, Text(IDS_FENSTER_EINFUEGEN).c_str()))
        return;
    // The record enters the user library as a new one: it gets an empty key for library 2, no
    // project number and no placements, since those belong to the project's type and not to the
    // copy.
    kopie->Schluessel = TFensterSchluessel{};
    kopie->Schluessel.Datenbank = 2;
    kopie->Nummer = -1;
    kopie->PFensterListe.Flush();
    if (datei->Einfuegen(kopie.get()) != DateiGeschrieben) return;
    // After a successful insert the library holds the record, so the pointer is released. On the
    // earlier returns the copy is still owned here and is deleted.
    kopie.release();
    Meldung(GetHandle(), IDS_FENSTER_GESPEICHERT, IDS_FENSTER_GESPEICHERT_TITEL, MB_OK | MB_ICONEXCLAMATION);
}

void TFensterBearbeitenDialog::CmWeitereFensterdaten()
{
    // The dialog edits a copy, so Cancel needs no undoing.
    TRFenster kopie(*Fenster);
    TFensterHerstellerDialog dialog(this, IDD_FENSTER_HERSTELLER, &kopie);
    if (dialog.Execute() != IDOK) return;
    *Fenster = kopie;
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
    }
}

void TFensterBearbeitenDialog::CmVerglasungAuswaehlen()
{
    if (!Verfuegbar(TFensterhilfen::HilfeVerglasungWahl)) return;
    TVerglasung gewaehlt;
    if (!Hilfen->VerglasungWaehlen(*this, gewaehlt)) return;
    Fenster->Verglasung = gewaehlt;
    WerteAnzeigen();
    if (Verfahren->GetSelIndex() == 2) {
        if (Scheiben->GetSelIndex() == 0) UgListe->SetSelIndex(0);
        else {
            // Under method 2 the U_g comes from a table row, so a row has to be chosen for the new
            // glazing's value. Selecting it from code sends no selection message, hence the direct
            // call that stores the row.
            UgListe->SetSelIndex(UgZeile2006Waehlen(Fenster->Verglasung.U_g));
            EvTabellenwertGewaehlt();
        }
    }
    UwEingabenLesen();
    // The Psi_g preset depends on the glazing type and frame material shown in the boxes, so it
    // follows after WerteAnzeigen has updated them.
    PsiGVorgeben();
    ProjektfensterWerteAnzeigen();
    // A glazing with a g of 0 is reported but still taken; the user can correct the value in its
    // edit.
    if (gewaehlt.g == 0) Meldung(GetHandle(), IDS_G_NULL, IDS_EINGABE_PRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
    }
}

void TFensterBearbeitenDialog::CmRahmenAuswaehlen()
{
    if (!Verfuegbar(TFensterhilfen::HilfeRahmenWahl)) return;
    TRahmen gewaehlt;
    if (!Hilfen->RahmenWaehlen(*this, gewaehlt)) return;
    Fenster->Rahmen = gewaehlt;
    WerteAnzeigen();
    UwEingabenLesen();
    // The new frame can bring another material, and with it another Psi_g preset.
    PsiGVorgeben();
    ProjektfensterWerteAnzeigen();
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
    }
}

void TFensterBearbeitenDialog::CmVerglasungSpeichern()
{
    TVerglasungDatei* datei = Zustand.Verglasungen();
    if (!datei) return;
    auto kopie = std::make_unique<TVerglasung>(Fenster->Verglasung);
    if (!NameFragen(*this, IDS_VERGLASUNG_IN_DATENBANK, IDS_VERGLASUNG_BEARBEITEN, kopie->Name)) return;
    if (!SpeicherplatzPruefen(Zustand.DatenPfad, kopie->Speicherbedarf() + 512, Text(IDS_VERGLASUNG_EINFUEGEN).c_str()))
        return;
    kopie->Schluessel = TFensterSchluessel{};
    kopie->Schluessel.Datenbank = 2;
    if (datei->Einfuegen(kopie.get()) != DateiGeschrieben) return;
    // As with the window, the pointer is released only after the insert succeeded; before that the
    // copy is deleted when the method returns.
    kopie.release();
    Meldung(GetHandle(), IDS_VERGLASUNG_GESPEICHERT, IDS_VERGLASUNG_GESPEICHERT_TITEL, MB_OK | MB_ICONEXCLAMATION);
}

void TFensterBearbeitenDialog::CmRahmenSpeichern()
{
    TRahmenDatei* datei = Zustand.Rahmen();
    if (!datei) return;
    auto kopie = std::make_unique<TRahmen>(Fenster->Rahmen);
    if (!NameFragen(*this, IDS_RAHMEN_IN_DATENBANK, IDS_RAHMEN_BEARBEITEN, kopie->Name)) return;
    if (!SpeicherplatzPruefen(Zustand.DatenPfad, kopie->Speicherbedarf() + 512, Text(IDS_RAHMEN_EINFUEGEN).c_str()))
        return;
    kopie->Schluessel = TFensterSchluessel{};
    kopie->Schluessel.Datenbank = 2;
    if (datei->Einfuegen(kopie.get()) != DateiGeschrieben) return;
    kopie.release();
    Meldung(GetHandle(), IDS_RAHMEN_GESPEICHERT, IDS_RAHMEN_GESPEICHERT_TITEL, MB_OK | MB_ICONEXCLAMATION);
}

void TFensterBearbeitenDialog::CmVerglasungHersteller()
{
    if (Verfuegbar(TFensterhilfen::HilfeVerglasungHersteller) &&
        Hilfen->VerglasungBearbeiten(*this, Fenster->Verglasung))
        Geaendert = 1;
}

void TFensterBearbeitenDialog::CmRahmenHersteller()
{
    if (Verfuegbar(TFensterhilfen::HilfeRahmenHersteller) && Hilfen->RahmenBearbeiten(*this, Fenster->Rahmen))
        Geaendert = 1;
}

void TFensterBearbeitenDialog::CmBaulicheMassnahme()
{
    // Nothing is copied beforehand, because the aid writes to the type only when the wizard is
    // confirmed and returns true.
    if (!Verfuegbar(TFensterhilfen::HilfeMassnahme) || !Hilfen->BaulicheMassnahme(*this, *Fenster)) return;
    if (!Einrichten && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnen(NeuBerechnetProjekt, 1);
        ProjektfensterlisteAktualisieren();
    }
}

void TFensterBearbeitenDialog::CmKorrektur()
{
    if (!Verfuegbar(TFensterhilfen::HilfeKorrektur)) return;
    TRFenster& f = *Fenster;
    TKorrekturUwDaten d;
    d.Schalter1 = f.Korrektur1;
    d.Schalter2 = f.Korrektur2;
    d.Stufe = f.Korrekturstufe;
    d.Eigen = f.KorrekturEigen;
    d.EigenWert = f.KorrekturEigenWert;
    image::SetField(d.Text, Feld(f.KorrekturText).substr(0, 99));
    if (!Hilfen->Korrekturen(*this, d)) return;
    f.Korrektur1 = d.Schalter1;
    f.Korrektur2 = d.Schalter2;
    f.Korrekturstufe = d.Stufe;
    f.KorrekturEigen = d.Eigen;
    f.KorrekturEigenWert = d.EigenWert;
    image::SetField(f.KorrekturText, Feld(d.Text).substr(0, 99));
    // The order counts: the correction is computed from the fields just stored, then shown,
    // because WerteUebernehmen reads it back from this edit, and EvUwGeaendert finally carries it
    // into U_w,BW and the project.
    f.deltaU_wBerechnen();
    Schreiben(Korrekturwert, "%3.2lf", f.DeltaU_w);
    EvUwGeaendert();
}

void TFensterBearbeitenDialog::MassnahmeFreigeben()
{
    const TProjekt* v = Variante();
    // Whether a measure can be entered depends on the variant's data on the existing building and
    // its extension. Without a variant zeros stand in for them.
    const bool frei = ProjektModus && v
                          ? MassnahmeMoeglich(true, v->Bestandsgebaeude, v->BestandMassnahme, v->ErweiterungSonderfall)
                          : MassnahmeMoeglich(ProjektModus != 0, 0, 0, 0);
    if (TWindow* c = ChildWithId(IDC_FB_MASSNAHME)) c->EnableWindow(frei);
}

// --- layout ----------------------------------------------------------------------------

namespace {
// Names the edges that follow the window's size. Breite moves the right edge and BreiteHoehe the
// bottom too, so the control grows; Oben and LinksOben shift it without resizing; ObenBreite
// shifts it down and widens it.
enum TRegel { Breite, BreiteHoehe, ObenBreite, Oben, LinksOben };
struct TEntwurf
{
    int Id;
    int L, T, R, B; // [dialog units]
    TRegel Regel;
};
// The order is fixed: LayoutAnpassen takes entry 3, the list, as its measure and uses the same
// index here as in LayoutRechtecke and LayoutIds, which must have room for every entry.
constexpr TEntwurf kEntwurf[] = {
    {IDC_FB_GRUPPE_AUFBAU, 2, 4, 517, 157, Breite},
    {IDC_FB_GRUPPE_PROJEKTFENSTER, 2, 157, 446, 268, BreiteHoehe},
    {IDC_FB_KEINE_PROJEKTFENSTER, 8, 174, 262, 182, Breite},
    {IDC_FB_LISTE, 5, 173, 444, 235, BreiteHoehe},
    {IDC_FB_GRUPPE_PLATZIERUNG, 4, 235, 444, 266, ObenBreite},
    {IDC_FB_ORIENTIERUNG_TEXT, 8, 246, 49, 254, Oben},
    {IDC_FB_ORIENTIERUNG, 53, 245, 130, 305, Oben},
    {IDC_FB_NEIGUNG_TEXT, 136, 247, 164, 255, Oben},
    {IDC_FB_NEIGUNG, 180, 246, 219, 258, Oben},
    {IDC_FB_GRAD, 224, 247, 242, 255, Oben},
    {IDC_FB_VERSCHATTUNGEN, 251, 245, 311, 259, Oben},
    {IDC_FB_F_C_TEXT, 316, 242, 336, 250, Oben},
    {IDC_FB_F_C, 338, 242, 359, 250, Oben},
    {IDC_FB_F_S_TEXT, 316, 252, 336, 260, Oben},
    {IDC_FB_F_S, 338, 252, 359, 260, Oben},
    {IDOK, 450, 220, 509, 236, LinksOben},
    {IDCANCEL, 450, 236, 509, 252, LinksOben},
    {IDHELP, 450, 252, 509, 268, LinksOben},
    {IDC_FB_ANZAHL_TEXT, 367, 247, 391, 255, LinksOben},
    {IDC_FB_ANZAHL, 398, 246, 428, 258, LinksOben},
};
} // namespace

void TFensterBearbeitenDialog::LayoutInitialisieren()
{
    LayoutAnzahl = 0;
    for (const TEntwurf& e : kEntwurf) {
        // The design is given in dialog units, and the pixels depend on the dialog's font. The
        // mapped rectangles are kept as the starting point for each later change of size.
        LayoutRechtecke[LayoutAnzahl] = MapDialogRect(TRect(e.L, e.T, e.R, e.B));
        LayoutIds[LayoutAnzahl++] = e.Id;
    }
}

void TFensterBearbeitenDialog::LayoutAnpassen(const TSize& groesse)
{
    // A size message can arrive before SetupWindow has mapped the design; there is nothing to move
    // then.
    if (LayoutAnzahl == 0) return;
    const TRect& liste = LayoutRechtecke[3];
    // The list's mapped size gives the scale of the screen font against the design, in which it
    // measures 658 by 101 pixels.
    const double kx = (liste.right - liste.left) / 658.0, ky = (liste.bottom - liste.top) / 101.0;
    // The growth against the scaled design size. At scale 1 a width of 1000 gives dx 1000 + 8 -
    // 790 = 218, and a height of 600 gives dy 600 + 27 - 480 = 147. A smaller window gives
    // negative values.
    const int dx = groesse.cx + 8 - static_cast<int>(790 * kx), dy = groesse.cy + 27 - static_cast<int>(480 * ky);
    for (int id : {IDOK, IDCANCEL, IDHELP}) Zeigen(id, false);
    for (int i = 0; i < LayoutAnzahl; ++i) {
        TWindow* c = ChildWithId(LayoutIds[i]);
        if (!c) continue;
        // Starts from the mapped design rectangle and not from the present position, so repeated
        // resizing does not add up.
        TRect r = LayoutRechtecke[i];
        switch (kEntwurf[i].Regel) {
        case Breite: r.right += dx; break;
        case BreiteHoehe:
            r.right += dx;
            r.bottom += dy;
            break;
        case ObenBreite:
            r.top += dy;
            r.bottom += dy;
            r.right += dx;
            break;
        case Oben:
            r.top += dy;
            r.bottom += dy;
            break;
        case LinksOben:
            r.left += dx;
            r.right += dx;
            r.top += dy;
            r.bottom += dy;
            break;
        }
        // A combo box's rectangle holds its drop-down list; the box keeps its own height.
        int hoehe = std::max(0, r.bottom - r.top);
        if (dynamic_cast<TComboBox*>(c) && c->GetWidget()) hoehe = c->GetWidget()->height();
        // Width and height are held at 0 or more, because a small window can push the right or
        // bottom edge past the opposite one.
        c->MoveWindow(r.left, r.top, std::max(0, r.right - r.left), hoehe);
    }
    for (int id : {IDOK, IDCANCEL, IDHELP}) Zeigen(id, true);
}

void TFensterBearbeitenDialog::EvSize(UINT, const TSize& groesse) { LayoutAnpassen(groesse); }
