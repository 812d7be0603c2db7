// The residential form's surface: the template of its nine pages made in code, the wrappers
// of every control, the grids' headings and the field hints.

#include "wohnen/TForm1WG.h"

#include "dienste/TVexaCommons.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "win/Codepage1252.h"
#include "win/ResourceScript.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace certprint {

namespace {
constexpr DWORD AutoHScroll = 0x80; // an edit's text scrolls sideways (ES_AUTOHSCROLL)
} // namespace

// Builds the template line by line in pixels of the surface and makes the wrapper of each
// control; a sheet's controls follow its line, placed below its tabs.
struct TForm1WGBau
{
    // The form being filled: the builder sets its control pointers directly and enters names
    // through Registrieren and Infos. Held by reference, so the form must exist for as long as the
    // builder does.
    TForm1WG& F;
    // Parent handed to the wrappers made below, including those of controls that lie on a sheet.
    // Which sheet a control belongs to therefore follows from its place in the template, not from
    // its parent.
    TForm1WGFlaeche& D;
    // Grows by one entry per Zeile call. Aufbauen hands it to the surface once Bauen has finished.
    TDialogTemplate T;
    // Average character width and height of the dialog font in pixels, the base for converting
    // pixels to dialog units. The constructor replaces both values with measured ones before the
    // first conversion.
    int BX = 6, BY = 13;
    // Last id given out. Zeile raises it before use, so the first control, the page control, gets
    // 3001. Ids follow the order of the calls, so inserting a control shifts the ids of those
    // after it.
    int Id = 3000;
    static constexpr int Oben = 30; // the sheets' area below the tabs [pixels]
    // Size shared by the page control, the sheets and the template, in pixels. A control on a
    // sheet has 606 - 30 = 576 pixels of height available.
    static constexpr int SeitenBreite = 1018, SeitenHoehe = 606;

    // Sets up the template and measures its font. This has to come before any call to UX or UY,
    // since both divide by the measured values.
    TForm1WGBau(TForm1WG& f, TForm1WGFlaeche& d) : F(f), D(d)
    {
        T.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        T.FontFace = "MS Sans Serif";
        T.FontSize = 8;
        // Measured with the same face and size the template names; another font here would scale
        // the whole layout wrongly against the text.
        const QFontMetrics fm(DialogFont(T.FontFace, T.FontSize));
        // Rounded average width of the 52 letters: dividing by 26 gives twice the average, and
        // adding 1 before halving rounds it. With a total of 338 pixels: 338 / 26 = 13, (13 + 1) /
        // 2 = 7.
        BX = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
        BY = fm.height();
        T.Cx = UX(SeitenBreite);
        T.Cy = UY(SeitenHoehe);
    }
    // Pixels to horizontal dialog units, four of which make one average character width. Adding
    // half of BX rounds to the nearest unit: with BX = 6, 10 pixels give (40 + 3) / 6 = 7.
    int UX(int px) const { return (px * 4 + BX / 2) / BX; }
    // Pixels to vertical dialog units, eight to one character height, rounded in the same way:
    // with BY = 13, 26 pixels give (208 + 6) / 13 = 16.
    int UY(int px) const { return (px * 8 + BY / 2) / BY; }

    // One line; y counts from the top of the sheets' area when `aufSeite`.
    int Zeile(const char* statement, const char* klasse, const std::string& text, int x, int y, int w, int h,
              DWORD stil, bool aufSeite = true)
    {
        // The entry is appended to the template and its id returned, so the caller can make a
        // wrapper with that same id. The id is the link between wrapper and template line, which
        // is why the helpers nest this call inside the wrapper's constructor.
        TControlTemplate c;
        c.Statement = statement;
        c.ClassName = klasse;
        // The literals in this file are Windows-1252 bytes, while the template takes UTF-8.
        // Callers must pass unconverted text, or umlauts would be converted twice.
        c.Text = Cp1252ToUtf8(text);
        c.Id = ++Id;
        // Page coordinates leave out the tabs: y = 6 on a sheet becomes 36 on the surface. The
        // page control and the sheets pass false, as they start at the surface's top edge.
        const int y0 = aufSeite ? y + Oben : y;
        c.X = UX(x), c.Y = UY(y0), c.Cx = UX(w), c.Cy = UY(h);
        // WS_CHILD is added here for all control kinds. WS_VISIBLE is left to the caller, which is
        // how the info fields and the service controls start hidden.
        c.Style = WS_CHILD | stil;
        T.Controls.push_back(c);
        return c.Id;
    }
    // Enters the wrapper under its name and its id and returns it with its own type, so that a
    // helper can create, register and return in one expression. The name must be unique on the
    // form, as a second control of that name would replace the first in the lookup.
    template <class W> W* Merken(const std::string& name, W* w)
    {
        F.Registrieren(name, w, w->GetId());
        return w;
    }

    // Plain text without a wrapper or a name, so it can't be looked up or given a hint later;
    // BenanntesLabel is for that. WS_GROUP also ends a run of radio buttons that stands before it
    // in the template.
    void Label(const std::string& text, int x, int y, int w, int h = 16)
    {
        Zeile("LTEXT", "Static", text, x, y, w, h, WS_VISIBLE | WS_GROUP);
    }
    // Needed where a label is itself the target of a hint, as with "LabelPLZOrt".
    TStatic* BenanntesLabel(const std::string& name, const std::string& text, int x, int y, int w, int h = 16)
    {
        return Merken(name, new TStatic(&D, Zeile("LTEXT", "Static", text, x, y, w, h, WS_VISIBLE | WS_GROUP)));
    }
    // Starts empty and is registered under its name. The result may be dropped, as QSParameter
    // does, since the form can still find the edit by that name.
    TEdit* Edit(const std::string& name, int x, int y, int w, int h = 20)
    {
        return Merken(name, new TEdit(&D, Zeile("EDITTEXT", "Edit", "", x, y, w, h,
                                                WS_VISIBLE | WS_BORDER | WS_TABSTOP | AutoHScroll)));
    }
    // A label and its edit in one row.
    TEdit* Feld(const std::string& name, const std::string& text, int x, int y, int lw, int ew)
    {
        // The label sits 3 pixels lower so that its text lines up with the text inside the
        // bordered edit. The edit follows 5 pixels after the label: x = 10 and lw = 210 put it at
        // 225.
        Label(text, x, y + 3, lw);
        return Edit(name, x + lw + 5, y, ew);
    }
    TCheckBox* Box(const std::string& name, const std::string& text, int x, int y, int w, int h = 18)
    {
        return Merken(name, new TCheckBox(&D, Zeile("AUTOCHECKBOX", "Button", text, x, y, w, h,
                                                    WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX)));
    }
    // Pass true for `gruppe` on the first button of a set only. Its WS_GROUP starts the set within
    // which the automatic buttons switch each other off, and its WS_TABSTOP lets the keyboard
    // reach it. The set runs on until the next control with WS_GROUP.
    TRadioButton* Radio(const std::string& name, const std::string& text, int x, int y, int w, bool gruppe)
    {
        return Merken(name, new TRadioButton(&D, Zeile("AUTORADIOBUTTON", "Button", text, x, y, w, 18,
                                                       WS_VISIBLE | BS_AUTORADIOBUTTON |
                                                           (gruppe ? WS_GROUP | WS_TABSTOP : 0))));
    }
    TGroupBox* Gruppe(const std::string& name, const std::string& text, int x, int y, int w, int h)
    {
        auto* g = new TGroupBox(&D, Zeile("GROUPBOX", "Button", text, x, y, w, h, WS_VISIBLE | BS_GROUPBOX));
        // Frames that are mere decoration come with an empty name and stay out of the lookup;
        // registered, they would all compete for the same empty key.
        if (!name.empty()) Merken(name, g);
        return g;
    }
    TButton* Knopf(const std::string& name, const std::string& text, int x, int y, int w, int h = 24)
    {
        return Merken(name, new TButton(&D, Zeile("PUSHBUTTON", "Button", text, x, y, w, h, WS_VISIBLE | WS_TABSTOP)));
    }
    // The picture area uses its own window class, so the template line is a general CONTROL with
    // the class name given.
    TPictureView* Bild(const std::string& name, int x, int y, int w, int h)
    {
        return Merken(name, new TPictureView(&D, Zeile("CONTROL", TPictureView::ClassName, "", x, y, w, h, WS_VISIBLE)));
    }
    // A grid: columns and rows with the fixed ones, widths, headings of row 0 and column 0.
    TEingabeGrid* Grid(const std::string& name, int x, int y, int w, int h, int spalten, int zeilen, int festeSpalten,
                       const std::vector<int>& breiten, const std::vector<std::string>& kopf,
                       const std::vector<std::string>& zeilenkopf = {}, bool sichtbar = true)
    {
        // A hidden grid just lacks WS_VISIBLE; it still gets its template line, its id and its
        // name.
        auto* g = new TEingabeGrid(&D, Zeile("CONTROL", TStringGrid::ClassName, "", x, y, w, h,
                                             (sichtbar ? WS_VISIBLE : 0) | WS_BORDER | WS_TABSTOP));
        // The size comes first, because the widths, headings and row height below address columns
        // and rows that must already exist.
        g->SetSize(spalten, zeilen);
        // Row 0 is held in place as the heading row when there are further rows. A grid of one
        // row, such as GridVerbrauchHeader, gets no fixed row.
        g->SetFixed(festeSpalten, zeilen > 1 ? 1 : 0);
        for (size_t c = 0; c < breiten.size(); ++c) g->SetColWidth(static_cast<int>(c), breiten[c]);
        // Headings go to the cells as Windows-1252 bytes, without the conversion that Zeile
        // applies to control texts.
        for (size_t c = 0; c < kopf.size(); ++c) g->SetCell(static_cast<int>(c), 0, kopf[c].c_str());
        // Row headings start at row 1 because row 0 holds the column headings. A grid with n of
        // them therefore needs n + 1 rows.
        for (size_t r = 0; r < zeilenkopf.size(); ++r) g->SetCell(0, static_cast<int>(r) + 1, zeilenkopf[r].c_str());
        // Long headings take two lines.
        for (size_t c = 0; c < kopf.size() && c < breiten.size(); ++c)
            if (static_cast<int>(kopf[c].size()) * 6 > breiten[c] && zeilen > 0) g->SetRowHeight(0, 36);
        return Merken(name, g);
    }
    // Begins a new page: the controls added after this call belong to it until the next call. The
    // sheet covers the whole surface, tabs included, hence the false at the end and the offset
    // Zeile adds for the controls on it.
    TTabSheet* Seite(const std::string& name, const std::string& titel)
    {
        return Merken(name, new TTabSheet(&D, Zeile("CONTROL", TTabSheet::ClassName, titel, 0, 0, SeitenBreite,
                                                    SeitenHoehe, WS_VISIBLE, false)));
    }
    // The "i" beside a field: hidden until its hint is set.
    void Info(const std::string& name, int x, int y)
    {
        // Goes into Infos and not through Merken, so it can carry the same name as the field it
        // explains without displacing it. WS_GROUP also closes a radio set standing before it.
        auto* s = new TStatic(&D, Zeile("LTEXT", "Static", "i", x, y, 10, 16, WS_GROUP | SS_CENTER));
        F.Infos[name] = s;
    }

    void Bauen();
    void Allgemein();
    void Aussteller();
    void Energiebedarf();
    void Energieverbrauch();
    void ModTipps();
    void QSAufnahme();
    // `variante` is 1 or 2 and selects both the control names and the form's pointers.
    void QSMod(int variante);
    void QSParameter();
};

namespace {

// Suggestions for the energy source columns, as Windows-1252 text. Lives as long as the program,
// so Energietraegerliste can give out a reference.
const std::vector<std::string> Traegerliste = {"Heiz\xF6l EL",   "Erdgas H",     "Fl\xFCssiggas", "Steinkohle",
                                               "Braunkohle",     "Holzhackschnitzel", "Brennholz", "Holz-Pellets",
                                               "Strommix",       "Fernw\xE4rme", "Nahw\xE4rme"};

// One row of the key figures page. QSParameter makes the label and three edits from it and
// HinweiseSetzen the hint, so a new entry in the table reaches both without further code.
struct TKennzahl
{
    // Stem of the control names: "tbA" gives "tbA_Ist", "tbA_1" and "tbA_2".
    const char* Basis;
    // Label text in Windows-1252. A literal is split after a hex escape when the next letter is a
    // hex digit too, as in "\xE4" "che"; unsplit, the escape would swallow the c.
    const char* Text;
};
// The seal's key figures in the order of the page.
const TKennzahl Kennzahlen[] = {
    {"tbA", "thermische H\xFCllfl\xE4" "che A [m\xB2]"},
    {"tbAN", "Geb\xE4udenutzfl\xE4" "che AN [m\xB2]"},
    {"tbWohnflaeche", "Wohnfl\xE4" "che [m\xB2]"},
    {"tbVi", "Nettovolumen Vi [m\xB3]"},
    {"tbVe", "Bruttovolumen Ve [m\xB3]"},
    {"tbAzuVe", "Kompaktheit A/Ve [1/m]"},
    {"tbHT", "spez.Transmissionsw\xE4rmeverlust HT' [W/m\xB2K]"},
    {"tbQh", "spez. Heizw\xE4rmebedarf Qh [kWh/m\xB2" "a]"},
    {"tbQE", "spez. Endenergiebedarf QE [kWh/m\xB2" "a]"},
    {"tbQP", "spez. Prim\xE4renergiebedarf QP [kWh/m\xB2" "a]"},
    {"tbQhd", "Verteilungsverluste Heizung [kWh/m\xB2" "a]"},
    {"tbQhs", "Speicherverluste Heizung [kWh/m\xB2" "a]"},
    {"tbQtwd", "Verteilungsverluste Warmwasser [kWh/m\xB2" "a]"},
    {"tbQtws", "Speicherverluste Warmwasser [kWh/m\xB2" "a]"},
    {"tbEP", "Anlagenaufwandszahl eP [-]"},
    {"tbCO2", "CO2 [kg/m\xB2" "a]"},
    {"tbTHP", "Dauer der Heizperiode [d/a]"},
    {"tbNA", "Luftwechselrate n [1/h]"},
    {"tbUWB", "W\xE4rmebr\xFC" "ckenzuschlag [W/m\xB2K]"},
    {"tbSolarH", "Deckungsanteil Solaranlage f\xFCr Heizung [%]"},
    {"tbSolarWW", "Deckungsanteil Solaranlage f\xFCr Warmwasser [%]"},
    {"tbEnEVNeuHT", " HT' f\xFCr Neubau [W/m\xB2K]"},
    {"tbEnEVNeuQP", "QP f\xFCr Neubau  [kWh/m\xB2" "a]"},
    {"tbEnEVModHT", " HT'  f\xFCr Modernisierung [W/m\xB2K]"},
    {"tbEnEVModQP", "QP  f\xFCr Modernisierung [kWh/m\xB2" "a]"},
};

} // namespace

void TForm1WGBau::Bauen()
{
    // The page control has to precede the sheets in the template, and each sheet its own controls.
    // The order of the calls in this method is thus the order of the tabs.
    F.PageControl1 = Merken("PageControl1", new TPageControl(&D, Zeile("CONTROL", TPageControl::ClassName, "", 0, 0,
                                                                        SeitenBreite, SeitenHoehe,
                                                                        WS_VISIBLE | WS_TABSTOP, false)));
    Allgemein();
    Aussteller();
    Energiebedarf();
    Energieverbrauch();
    ModTipps();
    QSAufnahme();
    // Both variant pages come from one method, so they can't drift apart in layout.
    QSMod(1);
    QSMod(2);
    QSParameter();
    // Outside the pages: the seal switch, which the tool bar takes.
    F.QSPassCheckBox = Box("QSPassCheckBox", "Mit vexa-G\xFCtesiegel", 0, SeitenHoehe + 4, 180, 20);
    // Box has added the 30 pixels for the tabs, giving 640, though this control is on no page. The
    // line just added is therefore set back to 610, which lies below the template's height of 606.
    // This relies on the checkbox being the last entry in T.Controls.
    T.Controls.back().Y = UY(SeitenHoehe + 4);
}

void TForm1WGBau::Allgemein()
{
    F.TabSheetAllgemein = Seite("TabSheetAllgemein", "Allgemeine Angaben");
    // The frame comes before the boxes it surrounds and has no name, as nothing looks it up.
    Gruppe("", "Anlass der Ausstellung des Energieausweises", 10, 6, 490, 72);
    F.cbNeubau = Box("cbNeubau", "Neubau", 22, 26, 150);
    F.cbVermietung = Box("cbVermietung", "Vermietung/Verkauf", 200, 26, 200);
    F.cbModernisierung = Box("cbModernisierung", "Modernisierung (\xC4nderung /Erweiterung)", 22, 50, 260);
    F.cbSonstiges = Box("cbSonstiges", "Sonstiges (freiwillig)", 300, 50, 180);
    // One info field serves the four boxes of this frame. It bears the name of the first, because
    // HinweiseSetzen looks for a shared hint's info field under the first name of its table entry.
    Info("cbNeubau", 505, 10);

    const int lw = 210, ew = 270, x = 10;
    int y = 90;
    // Adds one row: stores the edit in the form's pointer, which is why `e` is a reference to a
    // pointer, puts the info field 5 pixels to the right of the edit, and moves y on by 26. The
    // rows appear in the order of the calls.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text) {
        e = Feld(name, text, x, y, lw, ew);
        Info(name, x + lw + 5 + ew + 5, y + 2);
        y += 26;
    };
    feld(F.GueltigBis, "GueltigBis", "G\xFCltig bis");
    feld(F.Erstellungsdatum, "Erstellungsdatum", "Ausstellungsdatum");
    feld(F.Objekt_Typ, "Objekt_Typ", "Geb\xE4udetyp");
    feld(F.Objekt_Strasse, "Objekt_Strasse", "Adresse (Stra\xDF" "e, Hausnummer)");
    // Postcode and town share a row, so this one is laid out by hand. The postcode edit runs from
    // 225 to 289, its info field stands at 291, and the town edit runs from 305 to 495, the same
    // right edge as the other rows. The label has a hint of its own covering both.
    BenanntesLabel("LabelPLZOrt", "PLZ, Ort", x, y + 3, lw);
    Info("LabelPLZOrt", x + 60, y + 2);
    F.Objekt_PLZ = Edit("Objekt_PLZ", x + lw + 5, y, 64);
    Info("Objekt_PLZ", x + lw + 5 + 66, y + 2);
    F.Objekt_Ort = Edit("Objekt_Ort", x + lw + 5 + 80, y, ew - 80);
    Info("Objekt_Ort", x + lw + 5 + ew + 5, y + 2);
    // Keeps the row step of `feld`, which was not used for this row.
    y += 26;
    feld(F.Objekt_Gebaeudeteil, "Objekt_Gebaeudeteil", "Geb\xE4udeteil");
    feld(F.Baujahr_Gebaeude, "Baujahr_Gebaeude", "Baujahr Geb\xE4ude");
    feld(F.Baujahr_Anlage, "Baujahr_Anlage", "Baujahr Anlagentechnik");
    feld(F.Anzahl_Wohneinheiten, "Anzahl_Wohneinheiten", "Anzahl Wohnungen");
    feld(F.AN, "AN", "Geb\xE4udenutzfl\xE4" "che (AN) [m\xB2]");

    // From here on the positions are constants and no longer follow y. The last row above starts
    // at 324 and ends at 344; one more would run from 350 to 370 and into this frame at 362.
    Gruppe("", "Grundlage des Energieausweises", 10, 362, 490, 66);
    F.cbBedarf = Box("cbBedarf", "Berechnung des Energiebedarfs", 22, 382, 300);
    F.cbVerbrauch = Box("cbVerbrauch", "Energieverbrauch", 22, 404, 300);
    Info("cbBedarf", 505, 366);
    F.cbZusaetzlicheInformationen = Box("cbZusaetzlicheInformationen",
                                        "zus\xE4tzliche Informationen zur energetischen Qualtit\xE4t beigef\xFCgt", 10, 436,
                                        480);
    Info("cbZusaetzlicheInformationen", 505, 436);
    Gruppe("", "Datenerhebung Bedarf/Verbrauch durch", 10, 464, 490, 46);
    F.cbEigentuemer = Box("cbEigentuemer", "Eigent\xFCmer", 22, 484, 150);
    F.cbAussteller = Box("cbAussteller", "Aussteller", 200, 484, 150);
    Info("cbEigentuemer", 505, 468);

    Label("Geb\xE4udefoto (optional)", 560, 6, 300);
    F.PanelGebaeudefoto = Gruppe("PanelGebaeudefoto", "", 560, 24, 320, 320);
    // The picture lies inside its frame with 10 pixels at the sides, 16 at the top for the frame's
    // upper line and 8 at the bottom. Changing one of the two rectangles means changing the other.
    F.ImageGebaeudeFoto = Bild("ImageGebaeudeFoto", 570, 40, 300, 296);
    F.btnEntfernenGebaeudeFoto = Knopf("btnEntfernenGebaeudeFoto", "entfernen", 560, 350, 100);
    Label("Doppelklick auf das Feld oder eine Bilddatei auf das Feld ziehen, um ein Foto zu laden.", 670, 352, 300, 32);
    // Hidden service controls: the delimited import lines and the archive folder's files.
    F.GridImport = Grid("GridImport", 900, 500, 40, 30, 2, 2, 0, {}, {}, {}, false);
    // LBS_SORT keeps the entries in alphabetical order, so an entry's index doesn't tell when it
    // was added.
    F.FileListBox1 = Merken("FileListBox1", new TListBox(&D, Zeile("LISTBOX", "ListBox", "", 950, 500, 40, 30,
                                                                    WS_BORDER | WS_VSCROLL | LBS_SORT)));
}

void TForm1WGBau::Aussteller()
{
    F.TabSheetAussteller = Seite("TabSheetAussteller", "Angaben zum Aussteller");
    int y = 12;
    // Same row scheme as on the first page with other widths: the edits start at 195 and the info
    // fields at 520. Five rows take y from 12 to 142, just above the logo's label at 156.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text) {
        e = Feld(name, text, 10, y, 180, 320);
        Info(name, 10 + 180 + 5 + 320 + 5, y + 2);
        y += 26;
    };
    feld(F.Aussteller_Vorname_Name, "Aussteller_Vorname_Name", "Vorname, Name");
    feld(F.Aussteller_Firma, "Aussteller_Firma", "Firma");
    feld(F.Aussteller_Strasse_Nr, "Aussteller_Strasse_Nr", "Stra\xDF" "e, Nr.");
    feld(F.Aussteller_PLZ_Ort, "Aussteller_PLZ_Ort", "PLZ, Ort");
    feld(F.VexaAusstellerNr, "VexaAusstellerNr", "vexa-Ausstellernummer");

    Label("Aussteller-Logo", 10, 156, 300);
    F.PanelAusstellerLogo = Gruppe("PanelAusstellerLogo", "", 10, 174, 320, 170);
    // Logo and signature use the same frame size and picture inset, side by side. The controls
    // from here to the end of the page have no info field and no entry in the hint table.
    F.ImageAusstellerLogo = Bild("ImageAusstellerLogo", 20, 190, 300, 146);
    F.btnEntfernenAusstellerLogo = Knopf("btnEntfernenAusstellerLogo", "entfernen", 10, 350, 100);
    F.Aussteller_AusgabeART = Box("Aussteller_AusgabeART", "Ausgabe des Aussteller-Logos (statt Anschrift)", 10, 382, 340);
    F.cbAusstellerLogoTransp = Box("cbAusstellerLogoTransp", "Aussteller-Logo mit transparentem Hintergrund", 10, 404, 340);

    Label("Unterschrift", 420, 156, 300);
    F.PanelUnterschrift = Gruppe("PanelUnterschrift", "", 420, 174, 320, 170);
    F.ImageUnterschrift = Bild("ImageUnterschrift", 430, 190, 300, 146);
    F.btnEntfernenUnterschrift = Knopf("btnEntfernenUnterschrift", "entfernen", 420, 350, 100);
    F.cbUnterschrift = Box("cbUnterschrift", "Ausgabe der Unterschrift-Datei", 420, 382, 300);
    Label("Doppelklick auf ein Feld, um das Logo oder die Unterschrift zu laden.", 420, 410, 320, 32);
}

void TForm1WGBau::Energiebedarf()
{
    F.TabSheetEnergiebedarf = Seite("TabSheetEnergiebedarf", "Energiebedarf");
    Label("Endenergiebedarf nach Energietr\xE4gern [kWh/(m\xB2\xB7" "a)]", 10, 6, 500);
    // Four rows: the heading and three energy sources. No column is fixed, so the name of the
    // source in column 0 can be entered as well.
    F.GridEnergieBedarf = Grid("GridEnergieBedarf", 10, 24, 640, 80, 5, 4, 0, {220, 100, 100, 100, 100},
                               {"Energietr\xE4ger", "Heizung", "Warmwasser", "Hilfsger\xE4te", "Gesamt"});
    Info("GridEnergieBedarf", 655, 24);
    int y = 140;
    // Rows with a wide label of 400 pixels and a narrow edit of 100. Six of them run from 140 to
    // 296; the frames below start at 306.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text) {
        e = Feld(name, text, 10, y, 400, 100);
        Info(name, 10 + 400 + 5 + 100 + 5, y + 2);
        y += 26;
    };
    feld(F.qP, "qP", "Prim\xE4renergiebedarf (Geb\xE4ude-Ist-Wert) [kWh/(m\xB2\xB7" "a)]");
    feld(F.qP_EnEV, "qP_EnEV", "Prim\xE4renergiebedarf (EnEV-Anforderungswert) [kWh/(m\xB2\xB7" "a)]");
    feld(F.qE, "qE", "Endenergiebedarf [kWh/(m\xB2\xB7" "a)]");
    feld(F.Ht, "Ht", "Transmissionsw\xE4rmeverlust H'T (Geb\xE4ude-Ist-Wert) [W/(m\xB2\xB7K)]");
    feld(F.Ht_EnEV, "Ht_EnEV", "Transmissionsw\xE4rmeverlust H'T (EnEV-Anforderungswert) [W/(m\xB2\xB7K)]");
    feld(F.CO2, "CO2", "CO2-Emissionen [kg/(m\xB2\xB7" "a)]");

    Gruppe("", "Erneuerbare Energien", 10, 306, 490, 96);
    F.cbEEEinsetzbarkeit = Box("cbEEEinsetzbarkeit", "Einsetzbarkeit alternativer Energieversorgungssysteme gepr\xFC" "ft",
                               22, 326, 440);
    Info("cbEEEinsetzbarkeit", 470, 326);
    Label("Erneuerbare Energien werden genutzt f\xFCr:", 22, 352, 300);
    F.cbEEHeizung = Box("cbEEHeizung", "Heizung", 22, 372, 100);
    F.cbEEWarmwasser = Box("cbEEWarmwasser", "Warmwasser", 130, 372, 110);
    F.cbEELueftung = Box("cbEELueftung", "L\xFC" "ftung", 250, 372, 100);
    F.cbEEKuehlung = Box("cbEEKuehlung", "K\xFChlung", 360, 372, 100);
    // Shared by the four uses of renewable energy and named after the first of them.
    Info("cbEEHeizung", 470, 372);

    Gruppe("", "L\xFC" "ftungskonzept", 520, 306, 490, 96);
    F.cbFensterlueftung = Box("cbFensterlueftung", "Fensterl\xFC" "ftung", 532, 326, 200);
    F.cbSchachtlueftung = Box("cbSchachtlueftung", "Schachtl\xFC" "ftung", 532, 350, 200);
    F.cbLueftungsanlageOhneWRG = Box("cbLueftungsanlageOhneWRG", "L\xFC" "ftungsanlage ohne W\xE4rmer\xFC" "ckgewinnung",
                                     740, 326, 250, 18);
    F.cbLueftungsanlageMitWRG = Box("cbLueftungsanlageMitWRG", "L\xFC" "ftungsanlage mit W\xE4rmer\xFC" "ckgewinnung",
                                    740, 350, 250, 18);
    Info("cbFensterlueftung", 995, 326);
}

void TForm1WGBau::Energieverbrauch()
{
    F.TabSheetEnergieverbrauch = Seite("TabSheetEnergieverbrauch", "Energieverbrauch");
    // Used for both grids of this page, so that the upper headings stand exactly over the columns
    // below. The widths add up to 922, within the grids' 940 pixels.
    const std::vector<int> breiten = {170, 86, 86, 100, 100, 70, 110, 100, 100};
    // A one-row grid acting as a second heading line. It is 38 pixels high, and the data grid
    // starts at y = 38 directly beneath it. All nine columns are fixed. "Anteil Warmwasser" with
    // 17 * 6 = 102 pixels exceeds its column of 100, which by itself gives the row its two lines.
    F.GridVerbrauchHeader = Grid("GridVerbrauchHeader", 10, 0, 940, 38, 9, 1, 9, breiten,
                                 {"", "Zeitraum", "", "Energieverbrauch", "Anteil Warmwasser", "Klimafaktor",
                                  "Energieverbrauchs-kennwert", "[kWh/(m\xB2\xB7" "a)]", ""});
    // 26 rows are the heading and 25 lines of data. Its short headings fit their columns, so row 0
    // keeps its normal height.
    F.GridEnergieVerbrauch = Grid("GridEnergieVerbrauch", 10, 38, 940, 326, 9, 26, 0, breiten,
                                  {"Energietr\xE4ger", "von", "bis", "[kWh]", "[kWh]", "[-]", "Heizung", "Warmwasser",
                                   "Kennwert"});
    Info("GridEnergieVerbrauch", 955, 38);
    F.qVerbrauch = Feld("qVerbrauch", "Energieverbrauchskennwert [kWh/(m\xB2\xB7" "a)]", 10, 378, 300, 100);
    Info("qVerbrauch", 420, 380);
    Label("Warmwasser im Kennwert:", 10, 410, 180);
    // Starts the radio set; the second button joins it, and the info field after them ends it
    // through its WS_GROUP.
    F.rbEVWWenthalten = Radio("rbEVWWenthalten", "enthalten", 200, 408, 110, true);
    F.rbEVWWnichtEnthalten = Radio("rbEVWWnichtEnthalten", "nicht enthalten", 320, 408, 130, false);
    Info("rbEVWWenthalten", 460, 410);
    F.cbEVKuehlung = Box("cbEVKuehlung", "K\xFChlung im Kennwert enthalten", 10, 436, 300);
    Info("cbEVKuehlung", 320, 436);
}

void TForm1WGBau::ModTipps()
{
    F.TabSheetModTipps = Seite("TabSheetModTipps", "Modernisierungsempfehlungen");
    Label("Empfehlungen zur kosteng\xFCnstigen Modernisierung", 10, 8, 300);
    // A radio set of its own, begun by the true and closed by the info field that follows the
    // second button.
    F.rbModMoeglich = Radio("rbModMoeglich", "sind m\xF6glich", 320, 6, 120, true);
    F.rbModNichtMoeglich = Radio("rbModNichtMoeglich", "sind nicht m\xF6glich", 450, 6, 150, false);
    Info("rbModMoeglich", 610, 8);
    std::vector<std::string> nummern;
    // Numbers 1 to 32 for column 0. Together with the heading row they account for the 33 rows of
    // the grid; change both counts together.
    for (int i = 1; i <= 32; ++i) nummern.push_back(std::to_string(i));
    F.GridModTipps = Grid("GridModTipps", 10, 32, 960, 330, 3, 33, 1, {40, 300, 590},
                          {"Nr.", "Bau- oder Anlagenteile", "Ma\xDFnahmenbeschreibung"}, nummern);
    Info("GridModTipps", 975, 32);
    Label("Vergleichswerte", 10, 372, 300);
    // Five rows: the heading and the four row headings given at the end. Each variant takes two
    // columns, its value and the saving in percent.
    F.GridModVergleich = Grid("GridModVergleich", 10, 390, 960, 116, 6, 5, 1, {260, 130, 180, 110, 180, 110},
                              {"", "Ist-Zustand", "Modernisierungsvariante 1", "Einsparung [%]",
                               "Modernisierungsvariante 2", "Einsparung [%]"},
                              {"Modernisierung gem\xE4\xDF Nummern", "Prim\xE4renergiebedarf [kWh/(m\xB2" "a)]",
                               "Endenergiebedarf [kWh/(m\xB2" "a)]", "CO2-Emissionen [kg/(m\xB2" "a)]"});
    Info("GridModVergleich", 975, 390);
}

void TForm1WGBau::QSAufnahme()
{
    F.TabSheetQSAufnahme = Seite("TabSheetQSAufnahme", "G\xFCtesiegel: Geb\xE4udeaufnahme");
    Label("Vereinfachungen nach EnEV wurden verwendet f\xFCr:", 10, 8, 300);
    // Three boxes with one info field behind the last, which again goes by the name of the first
    // box.
    F.chbVereinfachungenUWert = Box("chbVereinfachungenUWert", "Ermittlung der U-Werte", 320, 6, 180);
    F.chbVereinfachungenFlaechen = Box("chbVereinfachungenFlaechen", "Fl\xE4" "chenermittlung", 510, 6, 160);
    F.chbVereinfachungenAnlage = Box("chbVereinfachungenAnlage", "Berechnung des Anlagensystems", 680, 6, 230);
    Info("chbVereinfachungenUWert", 915, 8);
    Label("Geb\xE4udeh\xFClle", 10, 36, 300);
    // The four row headings fill rows 1 to 4 of column 0, which is fixed, so the parts of the
    // building stay in view and in this order.
    F.GridQSAufnahmeHuelle =
        Grid("GridQSAufnahmeHuelle", 10, 54, 850, 116, 5, 5, 1, {200, 100, 150, 230, 160},
             {"", "Fl\xE4" "che [m\xB2]", "mittlerer U-Wert [W/m\xB2K]", "Anteil Energieverluste Geb\xE4udeh\xFClle [%]",
              "energetische Bewertung"},
             {"Dach / oberste Geschossdecke", "Au\xDF" "enwand", "Fenster / T\xFCren", "Bodenplatte / Kellerdecke"});
    Info("GridQSAufnahmeHuelle", 865, 54);
    Label("Anlagentechnik", 10, 190, 300);
    // Headings such as "Deckungs- anteil [%]" contain a hyphen and a space, where the text can
    // break within the narrow column when the row has two lines.
    F.GridQSAufnahmeAnlage =
        Grid("GridQSAufnahmeAnlage", 10, 208, 985, 116, 10, 5, 1, {125, 55, 160, 110, 115, 55, 90, 90, 70, 105},
             {"", "Baujahr", "Anlagensystem", "Energietr\xE4ger", "Leistung / Gr\xF6\xDF" "e / Wirkungsgrad", "Einheit",
              "Prim\xE4r- energiefaktor fP [-]", "Erzeuger- aufwandszahl eg [-]", "Deckungs- anteil [%]",
              "energetische Bewertung"},
             {"Erzeuger Heizung", "Erzeuger Warmwasser", "Solaranlage", "L\xFC" "ftungsanlage"});
    Info("GridQSAufnahmeAnlage", 1000, 190);
}

// Builds the page of one variant. Any value other than 1 fills the pointers of variant 2, so a
// third page would need more than a further call.
void TForm1WGBau::QSMod(int v)
{
    // Part of the sheet's name and of both grids' names, for example "GridQSMod1Huelle".
    // HinweiseSetzen puts the same names together from the same pieces, so a change of the pattern
    // must be made in both places.
    const std::string n = std::to_string(v);
    TTabSheet* s = Seite("TabSheetQSModTipps" + n, "G\xFCtesiegel: Modernisierungsempfehlungen " + n);
    (v == 1 ? F.TabSheetQSModTipps1 : F.TabSheetQSModTipps2) = s;
    Label("Geb\xE4udeh\xFClle", 10, 8, 300);
    TEingabeGrid* h =
        Grid("GridQSMod" + n + "Huelle", 10, 26, 985, 130, 8, 5, 1, {160, 110, 80, 125, 125, 125, 115, 115},
             {"", "energetische Modernisierung", "Fl\xE4" "che [m\xB2]", "Anteile Energieverluste der Geb\xE4udeh\xFClle [%]",
              "Bauteilqualit\xE4t vorhanden U-Wert [W/m\xB2K]", "Bauteilqualit\xE4t empfohlen U-Wert [W/m\xB2K]",
              "energetische Bewertung vorhanden", "energetische Bewertung empfohlen"},
             {"Dach / oberste Geschossdecke", "Au\xDF" "enwand", "Fenster / T\xFCren", "Bodenplatte / Kellerdecke"});
    Info("GridQSMod" + n + "Huelle", 1000, 8);
    Label("Anlagentechnik", 10, 172, 300);
    TEingabeGrid* a = Grid("GridQSMod" + n + "Anlage", 10, 190, 985, 130, 11, 5, 1,
                           {100, 55, 140, 120, 50, 115, 55, 55, 70, 90, 100},
                           {"", "erneuern", "empfohlene Anlage", "empfohlener Energietr\xE4ger", "fP [-]",
                            "empf. Leistung Gr\xF6sse Wirkungsgrad", "Einheit", "eg [-]", "Deckungs- anteil [%]",
                            "Bewertung Ist", "Bewertung empfohlen"},
                           {"Heizung", "Warmwasser", "Solaranlage", "L\xFC" "ftungsanlage"});
    Info("GridQSMod" + n + "Anlage", 1000, 172);
    // The comma joins the two assignments into one statement, so that the if, and likewise the
    // else, governs both without braces.
    if (v == 1) F.GridQSMod1Huelle = h, F.GridQSMod1Anlage = a;
    else F.GridQSMod2Huelle = h, F.GridQSMod2Anlage = a;
}

void TForm1WGBau::QSParameter()
{
    F.TabSheetQSParameters = Seite("TabSheetQSParameters", "G\xFCtesiegel: Kenngr\xF6\xDF" "en");
    Label("Ist-Zustand", 400, 4, 90);
    Label("Variante 1", 500, 4, 90);
    Label("Variante 2", 600, 4, 90);
    int y = 24;
    // One row per table entry, 21 pixels apart. The 25 entries put the last row at 24 + 24 * 21 =
    // 528, ending at 547, or 577 on the surface, whose height is 606. A 26th row would still fit,
    // a 27th would not.
    for (const TKennzahl& k : Kennzahlen) {
        const std::string b = k.Basis;
        Label(k.Text, 10, y + 2, 385);
        // These edits have no pointer in the form and can be reached by name only. Creating them
        // row by row makes the tab key go across the three columns before it moves down.
        Edit(b + "_Ist", 400, y, 90, 19);
        Edit(b + "_1", 500, y, 90, 19);
        Edit(b + "_2", 600, y, 90, 19);
        // One info field per row, named after the edit of the actual state, which HinweiseSetzen
        // lists first.
        Info(b + "_Ist", 695, y + 1);
        y += 21;
    }
}

// Starts with neither a parent nor a dialog resource; what it shows comes from the template that
// Aufbauen sets. Keeps a reference to the form, which must outlive it.
TForm1WGFlaeche::TForm1WGFlaeche(TForm1WG& form) : TDialog(nullptr, TResId(0)), Form(form) {}

// Needs Flaeche to exist already, since the wrappers are created with it as their parent. The
// builder itself is a local helper: what remains afterwards is the wrappers, the form's pointers
// and its name tables.
void TForm1WG::Aufbauen()
{
    TForm1WGBau bau(*this, *Flaeche);
    bau.Bauen();
    // Comes after Bauen, when the template has its final list of controls and the seal switch its
    // corrected position.
    Flaeche->SetTemplate(bau.T);
}

// Fills both directions of the lookup: from name to window, and from control id to name. Using a
// name twice leaves the later window under it, while the earlier id still leads to that name.
void TForm1WG::Registrieren(const std::string& name, TWindow* w, int id)
{
    Namen[name] = w;
    IdNamen[static_cast<UINT>(id)] = name;
}

// --- the hints

namespace {

// Each hint with the fields it is shown for: one field takes it alone, several share it and
// show it in the first one's info field. A table, as one call for each would be compiled into
// a function many times the size of the loop.
struct TWGHinweis {
    // Unused places are null through the aggregate initialisation. An entry with four names has no
    // null at the end, so a loop must stop at the array's size.
    const char* Felder[4];
    const char* Text;
};
// Names must match those given in the building methods letter for letter; the compiler doesn't
// notice a difference. The first name of an entry must also have an info field. Texts are
// Windows-1252 with \n as line break.
const TWGHinweis WGHinweise[] = {
    {{"Erstellungsdatum"},
     "Geben Sie hier das Datum ein, an dem der Energieausweis ausgestellt wird.\n"
     "Das Datum wird auf Seite 1 des Energieausweises angegeben."},
    {{"GueltigBis"},
     "Geben Sie hier das Datum ein, bis zu dem der Energieausweis g\xFCltig ist.\n\n"
     "In der EnEV ist festgelegt, dass ein Energieausweis 10 Jahre ab Ausstellungsdatum g\xFCltig ist."},
    {{"Objekt_Typ"},
     "Geben Sie hier den Geb\xE4udetyp an (z.B. Einfamilienhaus, Mehrfamilienhaus).\n"
     "Die Angabe wird auf Seite 1 des Energieausweises angegeben."},
    {{"Objekt_PLZ"},
     "Geben Sie hier die Postleitzahl des Geb\xE4udes an."},
    {{"Objekt_Ort"},
     "Geben Sie hier den Ort des Geb\xE4udes an."},
    {{"LabelPLZOrt"},
     "Geben Sie hier Postleitzahl und Ort des Geb\xE4udes an.\n"
     "Beide Angaben werden auf Seite 1 des Energieausweises angegeben."},
    {{"Objekt_Strasse"},
     "Geben Sie hier Stra\xDF" "e und Hausnummer des Geb\xE4udes an.\n"
     "Die Adresse erscheint in der Titelzeile und auf Seite 1 des Energieausweises."},
    {{"Objekt_Gebaeudeteil"},
     "Geben Sie hier an, f\xFCr welchen Geb\xE4udeteil der Energieausweis gilt.\n"
     "Diese Angabe ist optional."},
    {{"Baujahr_Gebaeude"},
     "Geben Sie hier das Baujahr des Geb\xE4udes an.\n"
     "Bei der Angabe mehrerer Jahre muss am Anfang eine 4-stellige Jaheszahl steht."},
    {{"Baujahr_Anlage"},
     "Geben Sie hier das Baujahr der Anlagentechnik an.\n"
     "Bei der Angabe mehrerer Jahre muss am Anfang eine 4-stellige Jahreszahl stehen."},
    {{"Anzahl_Wohneinheiten"},
     "Geben Sie hier die Anzahl der Wohnungen des Geb\xE4udes an."},
    {{"AN"},
     "Geben Sie hier die Geb\xE4udenutzfl\xE4" "che AN in m\xB2 an.\n"
     "Die Angabe wird auf Seite 1 des Energieausweises angegeben."},
    {{"cbNeubau", "cbVermietung", "cbModernisierung", "cbSonstiges"},
     "Kreuzen Sie hier den Anlass der Ausstellung des Energieausweises an."},
    {{"cbBedarf", "cbVerbrauch"},
     "Kreuzen Sie hier an, ob der Energieausweis auf dem berechneten Energiebedarf "
     "oder auf dem erfassten Energieverbrauch beruht.\n"
     "Mindestens eine Angabe muss gew\xE4hlt sein."},
    {{"cbZusaetzlicheInformationen"},
     "Kreuzen Sie hier an, wenn dem Energieausweis zus\xE4tzliche Informationen "
     "zur energetischen Qualit\xE4t beigef\xFCgt sind.\nDiese Angabe ist optional."},
    {{"cbEigentuemer", "cbAussteller"},
     "Kreuzen Sie hier an, wer die Daten des Geb\xE4udes erhoben hat.\n"
     "Mindestens eine Angabe muss gew\xE4hlt sein."},
    {{"Aussteller_Vorname_Name"},
     "Geben Sie hier Vor- und Nachnamen des Ausstellers an."},
    {{"Aussteller_Firma"},
     "Geben Sie hier die Firma des Ausstellers an.\nDiese Angabe ist optional."},
    {{"Aussteller_Strasse_Nr"},
     "Geben Sie hier Stra\xDF" "e und Hausnummer des Ausstellers an."},
    {{"Aussteller_PLZ_Ort"},
     "Geben Sie hier Postleitzahl und Ort des Ausstellers an."},
    {{"VexaAusstellerNr"},
     "Geben Sie hier, falls vorhanden, die vexa-Ausstellernummer an.\nDiese Angabe ist optional."},
    {{"qP"},
     "Geben Sie hier den Prim\xE4renergiebedarf des Geb\xE4udes an.\n"
     "Der Wert wird auf Seite 2 des Energieausweises angegeben."},
    {{"qE"},
     "Geben Sie hier den Endenergiebedarf des Geb\xE4udes an.\n"
     "Der Wert wird auf Seite 2 des Energieausweises angegeben."},
    {{"qP_EnEV"},
     "Geben Sie hier den Anforderungswert der EnEV an den Prim\xE4renergiebedarf an.\n"
     "Der Wert wird auf Seite 2 des Energieausweises angegeben."},
    {{"Ht"},
     "Geben Sie hier den spezifischen Transmissionsw\xE4rmeverlust H'T des Geb\xE4udes an.\n"
     "Der Wert wird auf Seite 2 des Energieausweises angegeben."},
    {{"Ht_EnEV"},
     "Geben Sie hier den Anforderungswert der EnEV an den Transmissionsw\xE4rmeverlust H'T an.\n"
     "Der Wert wird auf Seite 2 des Energieausweises angegeben."},
    {{"CO2"},
     "Geben Sie hier die CO2-Emissionen des Geb\xE4udes an.\nDiese Angabe ist optional."},
    {{"GridEnergieBedarf"},
     "Geben Sie in dieser Tabelle den Endenergiebedarf nach Energietr\xE4gern an.\n"
     "Der Energietr\xE4ger kann aus der Liste gew\xE4hlt oder frei eingegeben werden."},
    {{"cbEEEinsetzbarkeit"},
     "Kreuzen Sie hier an, ob die Einsetzbarkeit alternativer Energieversorgungssysteme "
     "gepr\xFC" "ft wurde."},
    {{"cbEEHeizung", "cbEEWarmwasser", "cbEELueftung", "cbEEKuehlung"},
     "Kreuzen Sie hier an, wof\xFCr erneuerbare Energien genutzt werden.\nDiese Angabe ist optional."},
    {{"cbFensterlueftung", "cbSchachtlueftung", "cbLueftungsanlageOhneWRG", "cbLueftungsanlageMitWRG"},
     "Kreuzen Sie hier die Art der L\xFC" "ftung des Geb\xE4udes an.\n"
     "Die Angabe wird auf Seite 2 des Energieausweises angegeben."},
    {{"qVerbrauch"},
     "Geben Sie hier den Energieverbrauchskennwert des Geb\xE4udes an.\n"
     "Der Wert wird auf Seite 3 des Energieausweises angegeben."},
    {{"rbEVWWenthalten", "rbEVWWnichtEnthalten"},
     "W\xE4hlen Sie hier, ob der Warmwasserverbrauch im Energieverbrauchskennwert enthalten ist."},
    {{"cbEVKuehlung"},
     "Kreuzen Sie hier an, ob die K\xFChlung im Energieverbrauchskennwert enthalten ist.\n"
     "Diese Angabe ist optional."},
    {{"GridEnergieVerbrauch"},
     "Geben Sie in dieser Tabelle die erfassten Energieverbauchsdaten an.\n"
     "Falls mehr als 4 Zeilen eingegeben werden, werden diese auf der entsprechenden "
     "Zusatzseite angegeben."},
    {{"GridModTipps"},
     "Geben Sie in dieser Tabelle die Modernisierungsempfehlungen an.\n"
     "Falls mehr als 4 Zeilen eingegeben werden, werden diese auf der entsprechenden Zusatzseite "
     "angegeben."},
    {{"rbModMoeglich", "rbModNichtMoeglich"},
     "W\xE4hlen Sie hier, ob Empfehlungen zur kosteng\xFCnstigen Modernisierung m\xF6glich sind."},
    {{"GridModVergleich"},
     "Geben Sie in dieser Tabelle die Vergleichswerte des Ist-Zustands und der "
     "Modernisierungsvarianten an.\nDiese Angaben sind optional."},
    {{"chbVereinfachungenUWert", "chbVereinfachungenFlaechen", "chbVereinfachungenAnlage"},
     "Kreuzen Sie hier an, wof\xFCr Vereinfachungen nach EnEV verwendet wurden.\n"
     "Die Angabe wird auf den G\xFCtesiegel-Seiten angegeben."},
    {{"GridQSAufnahmeHuelle"},
     "Geben Sie in dieser Tabelle die Fl\xE4" "chen und mittleren U-Werte der "
     "Bauteile der Geb\xE4udeh\xFClle an."},
    {{"GridQSAufnahmeAnlage"},
     "Geben Sie in dieser Tabelle die Anlagen f\xFCr Heizung, Warmwasser, Solar und "
     "L\xFC" "ftung an."},
};

} // namespace

// Call after Aufbauen, as fields and info fields are looked up by the names entered there. The
// hints come from three sources: the table, the grids of the two variants, and the key figures,
// whose texts are put together here.
void TForm1WG::HinweiseSetzen()
{
    TVexaCommons& v = VexaCommons();
    // Hint for a single field. Feld and Info are here the form's lookups by name, not the
    // builder's methods of the same names that create controls.
    const auto eins = [&](const std::string& name, const std::string& text) {
        v.InitOneHint(Feld(name), Info(name), text);
    };
    for (const TWGHinweis& h : WGHinweise) {
        // An empty second place means the entry names one field, which takes the simple path.
        if (!h.Felder[1]) {
            eins(h.Felder[0], h.Text);
            continue;
        }
        // Collects the fields that share the text, leaving out empty places and names the form
        // doesn't know. For the four boxes of the occasion the list has four windows, and the info
        // field is the one created for "cbNeubau".
        std::vector<TWindow*> liste;
        for (const char* n : h.Felder)
            if (n)
                if (TWindow* w = Feld(n)) liste.push_back(w);
        v.InitMultiHint(liste, Info(h.Felder[0]), h.Text);
    }
    // The two variants differ in the number alone, in the control names as well as in the text.
    // Each concatenation starts with a std::string because two character pointers can't be added.
    for (const char* n : {"1", "2"}) {
        eins(std::string("GridQSMod") + n + "Huelle",
             std::string("Geben Sie in dieser Tabelle die Modernisierung der Geb\xE4udeh\xFClle f\xFCr Variante ") + n +
                 " an.");
        eins(std::string("GridQSMod") + n + "Anlage",
             std::string("Geben Sie in dieser Tabelle die Modernisierung der Anlagentechnik f\xFCr Variante ") + n +
                 " an.");
    }
    for (const TKennzahl& k : Kennzahlen) {
        const std::string b = k.Basis;
        std::string text;
        // The surface area gets a sentence of its own. The others use the label text, so tbVi ends
        // in "jeweils den Wert ein: Nettovolumen Vi [m\xB3]."
        if (b == "tbA")
            text = "Geben Sie hier f\xFCr den Ist-Zustand und die Varianten jeweils die Fl\xE4" "che der thermischen "
                   "H\xFCllfl\xE4" "che ein.";
        else
            text = "Geben Sie hier f\xFCr den Ist-Zustand und die Varianten jeweils den Wert ein: " + std::string(k.Text) +
                   ".";
        // The three edits of a row share one text, shown in the info field at the row's end.
        v.InitMultiHint({Feld(b + "_Ist"), Feld(b + "_1"), Feld(b + "_2")}, Info(b + "_Ist"), text);
    }
}

// Gives access to the list without copying it; callers get it read-only and in Windows-1252, like
// the grid headings.
const std::vector<std::string>& Energietraegerliste() { return Traegerliste; }

} // namespace certprint
