// The non-residential form's surface: its seven pages built in code, the grids' headings,
// and the field hints.

#include "nichtwohnen/TForm1NWG.h"

#include "controls/Seitenbau.h"
#include "dienste/TVexaCommons.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace certprint {

// Builds the form's surface in code. Each page method opens one tab page through the inherited
// helpers, places its controls at fixed coordinates and stores their pointers in the form F. The
// callbacks given to the base file the controls by name, and the hint table further down refers to
// them by the same strings. Aufbauen runs the builder and then hands the finished template to the
// surface; HinweiseEinrichten ties the texts to the controls. A control renamed in a page method
// therefore has to be renamed in the hint table too.
struct TForm1NWGBau : TSeitenbau
{
    // The width is taken from the form. Both values go to the base and to the page control, so the
    // pages and the control that holds them keep one size.
    static constexpr int SeitenBreite = TForm1NWG::Breite, SeitenHoehe = 624;
    // The builder owns nothing of the form; it fills the form's members through this reference, so
    // the form has to outlive it.
    TForm1NWG& F;

    // The surface is dereferenced here, so the form must have its Flaeche before a builder is
    // made. The callbacks capture the parameter f and not the member F, because the base is
    // constructed before F is bound.
    explicit TForm1NWGBau(TForm1NWG& f)
        : TSeitenbau(
              *f.Flaeche, SeitenBreite, SeitenHoehe,
              [&f](const std::string& name, TWindow* w, int id) {
                  // A second control with the same name would replace the first one in this map,
                  // so the names have to differ across all pages and not just within one page.
                  f.Namen[name] = w;
                  // Leads from a control id back to the name. The cast only turns the int id into
                  // the key type.
                  f.IdNamen[static_cast<UINT>(id)] = name;
              },
              [&f](const std::string& name, TStatic* s) { f.InfoLabels[name] = s; }),
          F(f)
    {
    }

    void Bauen();
    void Allgemein();
    void Aussteller();
    void Gebaeude();
    void Bedarf();
    void Erneuerbar();
    void Verbrauch();
    void ModTipps();
};

// The page control has to exist before the pages that belong in it, so it is made first. The seven
// pages then follow in the order of these calls.
void TForm1NWGBau::Bauen()
{
    // Starts at 0, 0 and takes the full page width and height, so it covers the whole surface.
    F.PageControl1 = new TPageControl(&D, Zeile("CONTROL", TPageControl::ClassName, "", 0, 0, SeitenBreite, SeitenHoehe,
                                                WS_VISIBLE | WS_TABSTOP, false));
    // The page control is created directly here and not through one of the named helpers, so its
    // name is put into the map by hand.
    F.Namen["PageControl1"] = F.PageControl1;
    Allgemein();
    Aussteller();
    Gebaeude();
    Bedarf();
    Erneuerbar();
    Verbrauch();
    ModTipps();
}

// The left part holds dates, occasion, basis and data source; the building photo stands from x 560
// on. The coordinates are written out one by one here, so inserting a row means moving the ones
// below it.
void TForm1NWGBau::Allgemein()
{
    F.TabAllgemein = Seite("TabAllgemein", "Allgemeine Angaben");
    // Feld takes the name, the label text, x, y, the label width and the edit width. With a gap of
    // 5 after the label the row ends at 10 + 180 + 5 + 110 = 305, and another 5 put its info sign
    // at 310.
    F.Erstellungsdatum = Feld("Erstellungsdatum", "Erstellungsdatum", 10, 10, 180, 110);
    Info("infoErstellungsdatum", 310, 12);
    F.GueltigBis = Feld("GueltigBis", "Energieausweis g\xFCltig bis", 10, 36, 180, 110);
    // This name begins with a capital I, unlike its neighbours. The hint table spells it the same
    // way, and the two have to stay alike.
    Info("InfoGueltigBis", 310, 38);

    // The frame runs from y 70 to 166 and its boxes stand in rows 24 apart, at 90, 114 and 138.
    // The left column starts at 22 and is 226 wide, so it ends at 248, just before the right
    // column at 250.
    F.PanelAnlass = Gruppe("PanelAnlass", "Anlass der Ausstellung des Energieausweises", 10, 70, 500, 96);
    F.cbNeubau = Box("cbNeubau", "Neubau", 22, 90, 200);
    F.cbVermietung = Box("cbVermietung", "Vermietung/Verkauf", 250, 90, 240);
    F.cbModernisierung = Box("cbModernisierung", "Modernisierung (\xC4nderung /Erweiterung)", 22, 114, 226);
    F.cbSonstiges = Box("cbSonstiges", "Sonstiges (freiwillig)", 250, 114, 240);
    // The literal is cut after the umlaut because a hex escape takes in every hex digit that
    // follows. Written in one piece, the two letters f would become part of the escape. The other
    // split texts in this file are cut for the same reason.
    F.cbAushang = Box("cbAushang",
                      "Aushang bei \xF6"
                      "ffentl. Geb\xE4uden",
                      22, 138, 226);
    Info("infoAnlass", 515, 74);

    Gruppe("", "Grundlage des Energieausweises", 10, 178, 500, 70);
    // Both boxes may be ticked together. PflichtfelderPruefen reads them to choose the mandatory
    // values: cbBedarf brings in qP_Ist and qP_Neubau, cbVerbrauch the four characteristic values
    // of the consumption page.
    F.cbBedarf = Box("cbBedarf", "Berechnung des Energiebedarfs", 22, 198, 300);
    F.cbVerbrauch = Box("cbVerbrauch", "Energieverbrauch", 22, 222, 300);
    Info("infoGrundlage", 515, 182);
    // Stands below the frame, which ends at 178 + 70 = 248. It gets no info sign, so its entry in
    // the hint table carries nullptr in that place.
    F.cbZusaetzlicheInformationen =
        Box("cbZusaetzlicheInformationen", "zus\xE4tzliche Informationen zur energetischen Qualtit\xE4t beigef\xFCgt",
            10, 258, 500);

    Gruppe("", "Datenerhebung Bedarf/Verbrauch durch", 10, 290, 500, 48);
    F.cbEigentuemer = Box("cbEigentuemer", "Eigent\xFCmer", 22, 310, 150);
    F.cbAussteller = Box("cbAussteller", "Aussteller", 250, 310, 150);
    Info("infoDatenerhebungDurch", 515, 294);

    // A picture fills its panel at most: it stands at the panel's corner.
    Label("Geb\xE4udefoto (Doppelklick oder DragAndDrop)", 560, 10, 400);
    // The picture is set into the panel by 10 at the left and right, 16 at the top and 8 at the
    // bottom: 560 + 10 = 570, 28 + 16 = 44, 400 - 20 = 380 and 360 - 24 = 336. A change to the
    // panel has to be carried over to the picture. DateiEinlesen later passes both to
    // LoadImageToControl.
    F.PanelGebaeudefoto = Gruppe("PanelGebaeudefoto", "", 560, 28, 400, 360);
    F.ImageGebaeudeFoto = Bild("ImageGebaeudeFoto", 570, 44, 380, 336);
    F.btnEntfernenGebaeudeFoto = Knopf("btnEntfernenGebaeudeFoto", "entfernen", 560, 398, 100);
}

// The address rows are counted down with y, while the logo and the signature below them stand at
// fixed heights in two columns.
void TForm1NWGBau::Aussteller()
{
    F.TabSheet1 = Seite("TabSheet1", "Angaben zum Aussteller");
    int y = 12;
    // Adds one row and moves y on by 26. The edit comes in as a reference to the pointer, so the
    // form's own member is set, and y is captured by reference, so the rows follow the order of
    // the calls.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text) {
        e = Feld(name, text, 10, y, 170, 320);
        // The sign's name is built from the field's name: Aussteller_Firma gives
        // infoAussteller_Firma, which the hint table must spell exactly so. Its x is 10 + 170 + 5
        // + 320 + 5 = 510.
        Info(std::string("info") + name, 10 + 170 + 5 + 320 + 5, y + 2);
        y += 26;
    };
    feld(F.Aussteller_Firma, "Aussteller_Firma", "Firma");
    feld(F.Aussteller_Vorname_Name, "Aussteller_Vorname_Name", "Vorname, Name");
    feld(F.Aussteller_Strasse_Nr, "Aussteller_Strasse_Nr",
         "Stra\xDF"
         "e, Nr.");
    feld(F.Aussteller_PLZ_Ort, "Aussteller_PLZ_Ort", "PLZ, Ort");
    // After four rows from 12 on, y stands at 116. This row is built by hand because its label has
    // a name and its edit is only 120 wide: the edit starts at 185, ends at 305, and the sign
    // follows at 310.
    BenanntesLabel("lblVexaAusstellerNr", "vexa Ausstellernummer", 10, y + 3, 170);
    F.VexaAusstellerNr = Edit("VexaAusstellerNr", 185, y, 120);
    Info("infoVexaAusstellerNr", 310, y + 2);

    // From here on the heights no longer depend on y. One more address row would push the issuer
    // number from 116 to 142, close to these labels at 160, so the lower half would have to move
    // as well.
    Label("Aussteller Logo", 10, 160, 120);
    Label("(Doppelklick oder DragAndDrop)", 130, 160, 280);
    F.PanelAusstellerLogo = Gruppe("PanelAusstellerLogo", "", 10, 178, 400, 182);
    // Set into its panel by the same margins as the building photo: 10 at the sides, 16 at the top
    // and 8 at the bottom.
    F.ImageAusstellerLogo = Bild("ImageAusstellerLogo", 20, 194, 380, 158);
    F.btnEntfernenAusstellerLogo = Knopf("btnEntfernenAusstellerLogo", "entfernen", 10, 368, 100);
    Label("Hinweis: Es sind nur Aussteller-Logos zul\xE4ssig, die Name und Adresse des Ausstellers enthalten", 10, 400,
          460, 32);
    F.Aussteller_AusgabeART =
        Box("Aussteller_AusgabeART", "Ausgabe des Aussteller-Logos (statt Anschrift)", 10, 436, 400);
    F.cbAusstellerLogoTransp =
        Box("cbAusstellerLogoTransp", "Aussteller-Logo mit transparentem Hintergrund", 10, 460, 400);

    Label("Aussteller-Unterschrift", 500, 160, 140);
    Label("(Doppelklick oder DragAndDrop)", 640, 160, 260);
    // Same size as the logo panel, shifted right by 490, so the picture inside gets the same 380
    // by 158 area.
    F.PanelUnterschrift = Gruppe("PanelUnterschrift", "", 500, 178, 400, 182);
    F.ImageUnterschrift = Bild("ImageUnterschrift", 510, 194, 380, 158);
    F.btnEntfernenUnterschrift = Knopf("btnEntfernenUnterschrift", "entfernen", 500, 368, 100);
    F.cbUnterschrift = Box("cbUnterschrift", "Ausgabe der Unterschift-Datei", 500, 400, 400);
}

// The left column counts its rows with y and ends in the grid of special zones. The grid of
// building zones stands to the right at fixed coordinates, so rows added at the left do not move
// it.
void TForm1NWGBau::Gebaeude()
{
    F.TabGebaeude = Seite("TabGebaeude", "Angaben zum Geb\xE4ude");
    const int lw = 180, x = 10, ew = 260;
    int y = 10;
    // Works like the lambda of the issuer page, with the widths taken from lw and ew. The info
    // sign lands at 10 + 180 + 5 + 260 + 5 = 460.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text, bool info = true) {
        e = Feld(name, text, x, y, lw, ew);
        if (info) Info(std::string("info") + name, x + lw + 5 + ew + 5, y + 2);
        y += 26;
    };
    feld(F.Hauptnutzung, "Hauptnutzung", "Hauptnutzung/Geb\xE4udekategorie");
    // Postcode and town share one row, so it is not made through feld. The postcode runs from 195
    // to 259, the town from 265 to 455, where the full-width edits of the other rows end too.
    Label("Geb\xE4ude PLZ /Ort", x, y + 3, lw);
    F.Objekt_PLZ = Edit("Objekt_PLZ", x + lw + 5, y, 64);
    F.Objekt_Ort = Edit("Objekt_Ort", x + lw + 5 + 70, y, ew - 70);
    // One sign serves both edits. The hint table therefore lists Objekt_PLZ and Objekt_Ort without
    // a sign and gives infoPLZOrt an entry of its own without fields.
    Info("infoPLZOrt", x + lw + 5 + ew + 5, y + 2);
    // The row was built by hand, so y has to be moved on here; otherwise the street would be
    // placed on top of it.
    y += 26;
    feld(F.Objekt_Strasse, "Objekt_Strasse",
         "Geb\xE4ude Stra\xDF"
         "e");
    feld(F.Objekt_Gebaeudeteil, "Objekt_Gebaeudeteil", "Geb\xE4udeteil");
    feld(F.Baujahr_Gebaeude, "Baujahr_Gebaeude", "Baujahr Geb\xE4ude");
    feld(F.Baujahr_Waermeerzeuger, "Baujahr_Waermeerzeuger", "Baujahr W\xE4rmeerzeuger");
    feld(F.Baujahr_Klimaanlage, "Baujahr_Klimaanlage", "Baujahr Klimaanlage");
    feld(F.Nettogrundflaeche, "Nettogrundflaeche",
         "Nettogrundfl\xE4"
         "che [m\xB2]");

    // After eight rows y is 10 + 8 * 26 = 218, so this label stands at 232 and the grid at 250.
    // Both move down with each row added above.
    Label("Sonderzonen", x, y + 14, 200);
    // Grid takes the name, the position and size, then columns, rows and fixed columns, then the
    // column widths and the headings. Row 0 carries the headings, so 5 rows leave 4 for entries.
    F.GridSonderZonen = Grid("GridSonderZonen", x, y + 32, 445, 112, 1, 5, 0, {420}, {"Sonderzone"});
    Info("infoGridSonderZonen", x + 450, y + 32);

    Label("Geb\xE4udezonen", 500, 10, 120);
    Label("(Nur Bedarfssausweis)", 620, 10, 200);
    // Row titles for the fixed first column. The 17 numbers and the heading row make up the 18
    // rows asked for below, so the loop limit and the row count have to be changed together.
    std::vector<std::string> nummern;
    for (int i = 1; i <= 17; ++i) nummern.push_back(std::to_string(i));
    // The column widths add up to 40 + 240 + 80 + 80 = 440 and leave 20 of the grid's 460 free.
    F.GridZonen = Grid("GridZonen", 500, 28, 460, 386, 4, 18, 1, {40, 240, 80, 80},
                       {"Nr.", "Zone",
                        "Fl\xE4"
                        "che [m\xB2]",
                        "Anteil [%]"},
                       nummern);
    Info("infoGridZonen", 965, 28);
}

// The two grids stand at fixed heights at the top; the single values follow below them from y 256
// on.
void TForm1NWGBau::Bedarf()
{
    F.TabBedarf = Seite("TabBedarf", "Energiebedarf");
    Label("Endenergiebedarf [kWh/(m\xB2"
          "a)]",
          10, 6, 400);
    // Four rows with the heading leave three for entries, which is the limit of three energy
    // carriers that the hint names.
    F.GridEndenergie = Grid("GridEndenergie", 10, 24, 930, 92, 7, 4, 0, {230, 110, 110, 110, 110, 110, 110},
                            {"Energietr\xE4ger", "Heizung", "Warmwasser", "Beleuchtung",
                             "L\xFC"
                             "ftung",
                             "K\xFChlung", "Gesamt"});
    Info("infoGridEndenergie", 945, 24);
    Label("Aufteilung des Energiebedarfs", 10, 126, 400);
    // Has the same columns and widths as the grid above, so the values stand under each other.
    // Here the first column is fixed and holds three row titles, one for each row below the
    // heading.
    F.GridVerteilungEnergiebedarf =
        Grid("GridVerteilungEnergiebedarf", 10, 144, 930, 92, 7, 4, 1, {230, 110, 110, 110, 110, 110, 110},
             {"[kWh/(m\xB2"
              "a)]",
              "Heizung", "Warmwasser", "Beleuchtung",
              "L\xFC"
              "ftung",
              "K\xFChlung", "Gesamt"},
             {"Nutzenergie", "Endenergie", "Prim\xE4renergie"});
    Info("infoGridVerteilungEnergiebedarf", 945, 144);

    const int lw = 330, ew = 100;
    int y = 256;
    // On this page the sign's name is passed in, since it cannot be derived from the field's name:
    // qP_Soll goes with infoQP_Soll, but qP_Neubau with infoqP_Neubau. With nullptr the row gets
    // no sign.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text, const char* info) {
        e = Feld(name, text, 10, y, lw, ew);
        if (info) Info(info, 10 + lw + 5 + ew + 5, y + 2);
        y += 26;
    };
    // Neither this field nor qP_Altbau gets a sign, and neither has an entry in the hint table.
    feld(F.qP_Ist, "qP_Ist",
         "Prim\xE4renergiebedarf dieses Geb\xE4udes [kWh/(m\xB2"
         "a)]",
         nullptr);
    feld(F.qP_Soll, "qP_Soll",
         "Anforderungswert EnEV [kWh/(m\xB2"
         "a)]",
         "infoQP_Soll");
    feld(F.qP_Neubau, "qP_Neubau",
         "Vergleichswert Neubau [kWh/(m\xB2"
         "a)]",
         "infoqP_Neubau");
    feld(F.qP_Altbau, "qP_Altbau",
         "Vergleichswert modernisierter Altbau [kWh/(m\xB2"
         "a)]",
         nullptr);
    // Sets the next group apart by 8. Four rows from 256 lead to 360, so the heat loss values
    // start at 368, and after the second gap the emissions stand at 428.
    y += 8;
    feld(F.HT_Ist, "HT_Ist", "Transmissionsw\xE4rmeverlust H'T dieses Geb\xE4udes [W/(m\xB2K)]", "infoHT_Ist");
    feld(F.HT_Soll, "HT_Soll", "Vergleichswert H'T EnEV [W/(m\xB2K)]", "infoHT_Soll");
    y += 8;
    feld(F.CO2_Ist, "CO2_Ist",
         "CO2-Emissionen [kg/(m\xB2"
         "a)]",
         "infoCO2_Ist");
}

// Two frames of check boxes, one for the uses of renewable energy and one for the ventilation
// concept, with a hidden list box at the end.
void TForm1NWGBau::Erneuerbar()
{
    // The member and the page name share the spelling TabEneuerbar; code that refers to the page
    // has to use it as it stands.
    F.TabEneuerbar = Seite("TabEneuerbar", "Erneuerbare Energien/L\xFC"
                                           "ftung");
    // The literal is also cut before the digit 5, since a digit would extend the hex escape just
    // as a letter from a to f does.
    F.ErneuerbarBeruecksichtigt = Box("ErneuerbarBeruecksichtigt",
                                      "Einsetzbarkeit alternativer Energieversorgungssysteme nach \xA7"
                                      "5 EnEV vor Baubeginn gepr\xFC"
                                      "ft",
                                      10, 10, 560);
    Info("infoErneuerbar", 575, 12);
    // This frame gets no info sign. Its five boxes share one entry in the hint table, with nullptr
    // for the sign.
    Gruppe("", "Erneuerbare Energien werden eingesetzt f\xFCr", 10, 40, 560, 74);
    F.ErneuerbarHeizung = Box("ErneuerbarHeizung", "Heizung", 22, 60, 160);
    F.ErneuerbarWW = Box("ErneuerbarWW", "Warmwasser", 200, 60, 160);
    F.ErneuerbarBeleuchtung = Box("ErneuerbarBeleuchtung", "Beleuchtung", 380, 60, 160);
    F.ErneuerbarKuehlung = Box("ErneuerbarKuehlung", "K\xFChlung", 22, 84, 160);
    F.ErneuerbarLueftung = Box("ErneuerbarLueftung",
                               "L\xFC"
                               "ftung",
                               200, 84, 160);
    // The boxes start at 22 and 290 and are at most 260 wide, so the left column ends at 282 and
    // does not reach the right one.
    Gruppe("",
           "L\xFC"
           "ftungskonzept",
           10, 130, 560, 74);
    F.cbFensterlueftung = Box("cbFensterlueftung",
                              "Fensterl\xFC"
                              "ftung",
                              22, 150, 240);
    F.cbSchachtlueftung = Box("cbSchachtlueftung",
                              "Schachtl\xFC"
                              "ftung",
                              290, 150, 240);
    F.cbLueftungsanlageOhneWRG = Box("cbLueftungsanlageOhneWRG",
                                     "L\xFC"
                                     "ftungsanlage ohne W\xE4rmer\xFC"
                                     "ckgewinnung",
                                     22, 174, 260);
    F.cbLueftungsanlageMitWRG = Box("cbLueftungsanlageMitWRG",
                                    "L\xFC"
                                    "ftungsanlage mit W\xE4rmer\xFC"
                                    "ckgewinnung",
                                    290, 174, 260);
    Info("infoLueftungskonzept", 575, 134);
    // Hidden: the archive folder's files, for the mailing.
    F.FileListBox1 =
        new TListBox(&D, Zeile("LISTBOX", "ListBox", "", 900, 500, 40, 30, WS_BORDER | WS_VSCROLL | LBS_SORT));
    // The list box is created directly, like the page control, so it too has to be entered in the
    // name map by hand. It was created without WS_VISIBLE.
    F.Namen["FileListBox1"] = F.FileListBox1;
}

// Heating and hot water fill the upper grid and the left column, electricity the grid at the
// right. The electricity values stand in the left column as well, below the radio buttons.
void TForm1NWGBau::Verbrauch()
{
    F.TabVerbrauch = Seite("TabVerbrauch", "Energieverbrauch");
    Label("Heizung und Warmwasser", 10, 4, 300);
    // PflichtfelderPruefen reads this grid by column number: 1 and 2 are the period's dates, 3 the
    // consumption, 4 the hot water share. Moving or inserting a column means changing the check
    // too. The widths add up to 922 of the 950 available.
    F.GridVerbrauch1 = Grid("GridVerbrauch1", 10, 22, 950, 210, 9, 26, 0, {118, 84, 84, 96, 92, 76, 126, 126, 120},
                            {"Energietr\xE4ger", "Zeitraum von", "Zeitraum bis", "Energie-\nverbrauch [kWh]",
                             "Anteil WW [kWh]", "Klimafaktor",
                             "Verbrauchskennwert Heizung [kWh/(m\xB2"
                             "a)]",
                             "Verbrauchskennwert Warmwasser [kWh/(m\xB2"
                             "a)]",
                             "Verbrauchskennwert Gesamt [kWh/(m\xB2"
                             "a)]"});
    Info("infoGridVerbrauch1", 965, 22);

    const int lw = 300, ew = 90;
    int y = 240;
    // Rows are 24 apart here, not 26 as on the other pages. The info sign stands at 10 + 300 + 5 +
    // 90 + 5 = 410.
    const auto feld = [&](TEdit*& e, const char* name, const std::string& text) {
        e = Feld(name, text, 10, y, lw, ew);
        Info(std::string("info") + name, 10 + lw + 5 + ew + 5, y + 2);
        y += 24;
    };
    feld(F.VerbrauchskennwertHeizungWW, "VerbrauchskennwertHeizungWW",
         "Verbrauchskennwert Heizung und Warmwasser [kWh/(m\xB2"
         "a)]");
    feld(F.VergleichskennwertHeizungWW, "VergleichskennwertHeizungWW",
         "Vergleichskennwert Heizung und Warmwasser [kWh/(m\xB2"
         "a)]");
    // Two rows from 240 on leave y at 288, and the radio buttons take this height. They are placed
    // by y without moving it on.
    Label("Energieverbrauch f\xFCr Warmwasser", 10, y + 2, 220);
    F.rbEVWWenthalten = Radio("rbEVWWenthalten", "enthalten", 240, y, 100, true);
    F.rbEVWWnichtEnthalten = Radio("rbEVWWnichtEnthalten", "nicht enthalten", 340, y, 120, false);
    Info("infoEVWWenthalten", 465, y + 2);

    Label("Strom", 520, 240, 200);
    // Here the check reads columns 0 and 1 as dates and 2 as the meter reading, one column further
    // left than in the upper grid, because there is no column for the energy carrier.
    F.GridVerbrauch2 = Grid("GridVerbrauch2", 520, 258, 440, 176, 3, 17, 0, {130, 130, 150},
                            {"Zeitraum von", "Zeitraum bis", "Ablesewert [kWh]"});
    Info("infoGridVerbrauch2", 965, 258);
    // Skips the line with the radio buttons at 288. The lambda holds y by reference, so the next
    // two rows start at 340 and 364.
    y = 340;
    feld(F.VerbrauchskennwertStrom, "VerbrauchskennwertStrom",
         "Verbrauchskennwert Strom [kWh/(m\xB2"
         "a)]");
    feld(F.VergleichskennwertStrom, "VergleichskennwertStrom",
         "Vergleichskennwert Strom [kWh/(m\xB2"
         "a)]");

    // Starts 10 below the electricity grid, which ends at 258 + 176 = 434.
    Gruppe("", "Der Stromverbrauch enth\xE4lt den Stromverbrauch f\xFCr", 10, 444, 950, 74);
    F.StromverbrauchHatBeleuchtung = Box("StromverbrauchHatBeleuchtung", "Beleuchtung", 22, 464, 150);
    F.StromverbrauchHatLueftung = Box("StromverbrauchHatLueftung",
                                      "L\xFC"
                                      "ftung",
                                      180, 464, 150);
    F.StromverbrauchHatKuehlung = Box("StromverbrauchHatKuehlung", "K\xFChlung", 340, 464, 150);
    F.StromverbrauchHatHeizung = Box("StromverbrauchHatHeizung", "Heizung", 22, 488, 150);
    F.StromverbrauchHatWW = Box("StromverbrauchHatWW", "Warmwasser", 180, 488, 150);
    F.StromverbrauchHatSonstiges = Box("StromverbrauchHatSonstiges", "Sonstiges:", 340, 488, 100);
    // Belongs to the box before it: that one ends at 340 + 100 = 440, and the edit starts 5
    // further right. It has its own hint entry, while the six boxes share another one.
    F.StromverbrauchSonstigesText = Edit("StromverbrauchSonstigesText", 445, 486, 400);
    Info("infoStromverbrauchFuer", 965, 448);
}

// The numbered recommendations come first; the comparison grid below refers to them by these
// numbers.
void TForm1NWGBau::ModTipps()
{
    F.TabModTipps = Seite("TabModTipps", "Modernisierungsempfehlungen");
    Label("Empfehlungen zur kosteng\xFCnstigen Modernisierung", 10, 8, 300);
    F.rbModMoeglich = Radio("rbModMoeglich", "sind m\xF6glich", 320, 6, 120, true);
    F.rbModNichtMoeglich = Radio("rbModNichtMoeglich", "sind nicht m\xF6glich", 450, 6, 150, false);
    std::vector<std::string> nummern;
    // 32 numbers and the heading row give the 33 rows of the grid below; the limit here and that
    // count belong together.
    for (int i = 1; i <= 32; ++i) nummern.push_back(std::to_string(i));
    // The fixed first column shows the numbers that the first row of GridModVergleich takes as a
    // comma-separated list for each variant.
    F.GridModTipps = Grid("GridModTipps", 10, 32, 950, 340, 3, 33, 1, {40, 300, 580},
                          {"Nr.", "Bau- oder Anlagenteile", "Ma\xDFnahmenbeschreibung"}, nummern);
    Info("infoModTipps", 965, 32);
    Label("Vergleichswerte", 10, 382, 300);
    // Four row titles and the heading row make the 5 rows. The widths add up to 940, which nearly
    // fills the grid's 950, so a wider column has to take its space from another one.
    F.GridModVergleich = Grid("GridModVergleich", 10, 400, 950, 116, 6, 5, 1, {260, 120, 180, 100, 180, 100},
                              {"", "Ist-Zustand", "Modernisierungsvariante 1", "Einsparung [%]",
                               "Modernisierungsvariante 2", "Einsparung [%]"},
                              {"Modernisierung gem\xE4\xDF Nummern",
                               "Prim\xE4renergiebedarf [kWh/(m\xB2"
                               "a)]",
                               "Endenergiebedarf [kWh/(m\xB2"
                               "a)]",
                               "CO2-Emissionen [kg/(m\xB2"
                               "a)]"});
    Info("infoModVergleich", 965, 400);
}

// Made without a parent and with resource id 0, because the template does not come from a
// resource: Aufbauen sets it from the builder.
TForm1NWGFlaeche::TForm1NWGFlaeche(TForm1NWG& form) : TDialog(nullptr, TResId(0)), Form(form) {}

// Creates all controls and then gives the surface its template. Flaeche must exist before the
// call, since the builder's constructor dereferences it.
void TForm1NWG::Aufbauen()
{
    // The builder lives only for this call; what remains are the pointers and names it has stored
    // in the form.
    TForm1NWGBau bau(*this);
    bau.Bauen();
    // Has to come after Bauen, so that T covers all seven pages when it is handed over.
    Flaeche->SetTemplate(bau.T);
}

// --- the hints

namespace {

// One hint text for a group of controls and, where there is one, the info sign beside them.
struct THinweis
{
    // Names as given in the page methods. The list may be empty: the entry for infoPLZOrt gives
    // its text to the sign alone.
    std::vector<const char*> Felder;
    const char* Info; // nullptr: no "i"
    // A plain pointer that owns nothing. The text behind it, a literal or one of the constants
    // below, has to live as long as the table.
    const char* Text;
};

// Second line shared by the three texts on construction years, so a change to the wording reaches
// all of them.
const char* const BaujahrZeile2 = "Bei der Angabe mehrer\xE8r Jahre muss am Anfang eine 4-stellige Jaheszahl steht.";
// The first part is made a std::string because two character pointers cannot be joined with +. The
// joined texts are constants at namespace level, as the table keeps only their c_str() pointers; a
// temporary would leave those dangling.
const std::string BaujahrGebaeude = std::string("Geben Sie hier das Baujahr des Geb\xE4udes an.\n") + BaujahrZeile2;
const std::string BaujahrErzeuger =
    std::string("Geben Sie hier das Baujahr des W\xE4rmeerzeugers an.\n") + BaujahrZeile2;
const std::string BaujahrKlima =
    std::string("Geben Sie hier das Baujahr der Klimanlage an, falls vorhanden.\n") + BaujahrZeile2;
// Shared by the texts of both consumption grids, where it follows the first line after a line
// break.
const char* const Zusatzseite3 =
    "Falls mehr als 3 Zeilen eingegeben werden, werden diese auf der entsprechenden Zusatzseite angegeben.";
const std::string Verbrauch1Text =
    std::string("Geben Sie in dieser Tabelle die erfassten Energieverbauchsdaten f\xFCr Heizung und Warmwasser an.\n") +
    Zusatzseite3;
const std::string Verbrauch2Text =
    std::string("Geben Sie in dieser Tabelle die erfassten Energieverbauchsdaten f\xFCr Strom an.\n") + Zusatzseite3;

// The hints in their order: fields, their "i", the text (lines joined by line breaks).
const std::vector<THinweis>& Hinweise()
{
    // Built on the first call and kept until the program ends. It copies pointers from the joined
    // strings above, so that first call has to come after those constants are set up. Controls
    // that share a text stand in one entry, such as cbBedarf and cbVerbrauch with infoGrundlage.
    static const std::vector<THinweis> h = {
        {{"Erstellungsdatum"},
         "infoErstellungsdatum",
         "Falls Sie hier das Erstellungsdatum eingeben, wird dieses auf dem Energieausweis ausgef\xFCllt."},
        {{"GueltigBis"},
         "InfoGueltigBis",
         "Geben Sie hier das Datum ein, bis zu dem der Energieausweis g\xFCltig ist.\n\n"
         "In der EnEV ist festgelegt, dass ein Energieausweis 10 Jahre ab Ausstellungsdatum g\xFCltig ist."},
        {{"Aussteller_Firma"}, "infoAussteller_Firma", "Geben Sie hier den Firmennamen des Ausstellers an."},
        {{"Aussteller_Vorname_Name"},
         "infoAussteller_Vorname_Name",
         "Geben Sie hier Vor- und Zuname des Ausstellers an."},
        {{"Aussteller_Strasse_Nr"},
         "infoAussteller_Strasse_Nr",
         "Geben Sie hier Stra\xDF"
         "e und Hausnr. des Ausstellers an."},
        {{"Aussteller_PLZ_Ort"}, "infoAussteller_PLZ_Ort", "Geben Sie hier Postleitzahl und Ort des Ausstellers an."},
        {{"VexaAusstellerNr"},
         "infoVexaAusstellerNr",
         "Geben Sie hier, falls vorhanden, die vexa-Ausstellernummer an.\nDiese Angabe ist optional."},
        {{"cbNeubau", "cbVermietung", "cbModernisierung", "cbAushang", "cbSonstiges"},
         "infoAnlass",
         "Geben Sie hier den Anlass der Erstellung des Energieausweises an"},
        {{"cbBedarf", "cbVerbrauch"},
         "infoGrundlage",
         "Geben Sie hier an, ob der Energieausweis auf der Grundlage des Energiebedarfs oder des Energieverbrauchs "
         "erstellt wurde.\nAuch beides ist hier m\xF6glich."},
        {{"cbZusaetzlicheInformationen"},
         nullptr,
         "Geben Sie an, ob Sie zus\xE4tzliche Informationen zur energetischen Qualit\xE4t des Geb\xE4udes auf "
         "gesonderten Bl\xE4ttern beif\xFCgen.\nDie Erstellung dieser Bl\xE4tter erfolgt au\xDF"
         "erhalb dieses "
         "Programms."},
        {{"cbEigentuemer", "cbAussteller"},
         "infoDatenerhebungDurch",
         "Geben Sie hier an, ob die Datenerhebung f\xFCr den Energieausweis durch den Eigent\xFCmer oder den "
         "Aussteller erfolgt ist."},
        {{"Hauptnutzung"}, "infoHauptnutzung", "Geben Sie hier die Hauptnutzung bzw. Geb\xE4udekategorie an."},
        {{"Objekt_PLZ"}, nullptr, "Geben Sie hier die Postleitzahl des Geb\xE4udes an."},
        {{"Objekt_Ort"}, nullptr, "Geben Sie hier den Ort des Geb\xE4udes an."},
        {{}, "infoPLZOrt", "Geben Sie hier die Postleitzahl und den Ort des Geb\xE4udes an."},
        {{"Objekt_Strasse"},
         "infoObjekt_Strasse",
         "Geben Sie hier Stra\xDF"
         "e und Hausnr. des Geb\xE4udes an."},
        {{"Objekt_Gebaeudeteil"},
         "infoObjekt_Gebaeudeteil",
         "Geben Sie hier den Geb\xE4udeteil an, auf den sich der Energieausweis bezieht.\nDiese Angabe ist optional."},
        {{"Baujahr_Gebaeude"}, "infoBaujahr_Gebaeude", BaujahrGebaeude.c_str()},
        {{"Baujahr_Waermeerzeuger"}, "infoBaujahr_Waermeerzeuger", BaujahrErzeuger.c_str()},
        {{"Baujahr_Klimaanlage"}, "infoBaujahr_Klimaanlage", BaujahrKlima.c_str()},
        {{"Nettogrundflaeche"},
         "infoNettogrundflaeche",
         "Geben Sie hier die gem\xE4\xDF EnEV bestimmte Nettogrundfl\xE4"
         "che des Geb\xE4udes an."},
        {{"GridZonen"},
         "infoGridZonen",
         "Geben Sie in dieser Tabelle die Geb\xE4udezonen an.\n"
         "Die ersten 6 Geb\xE4udezonen werden auf Blatt 2 des Energieausweises ausgegeben, weitere Zonen auf einem "
         "Zusatzblatt.\nHierzu muss der Schalter \"weitere Zonen in Anlage\" aktiviert werden"},
        {{"GridSonderZonen"},
         "infoGridSonderZonen",
         "Geben Sie in dieser Tabelle Sonderzonen des Geb\xE4udes an, falls vorhanden."},
        {{"GridEndenergie"},
         "infoGridEndenergie",
         "Geben Sie in dieser Tabelle f\xFCr bis zu 3 Energietr\xE4ger den jeweiligen Endenergiebedarf an."},
        {{"GridVerteilungEnergiebedarf"},
         "infoGridVerteilungEnergiebedarf",
         "Geben Sie in dieser Tabelle die Aufteilung des Energiebedarfs an, jeweils f\xFCr Prim\xE4renergie, "
         "Endenergie und Nutzenergie."},
        {{"qP_Neubau"},
         "infoqP_Neubau",
         "Geben Sie hier den nach EnEV ermittelten Neubau-Vergleichswert f\xFCr den Prim\xE4renergiebedarf an.\n"
         "Der Vergleichswert f\xFCr den Altbau wird hieraus bestimmt."},
        {{"qP_Soll"},
         "infoQP_Soll",
         "Geben Sie hier den zul\xE4ssigen Prim\xE4renergiebedarf nach EnEV an (in kWh/(m\xB2"
         "a)).\n"
         "Diese Angabe ist nur bei Neubau und Modernisierung Pflicht."},
        {{"HT_Ist"},
         "infoHT_Ist",
         "Geben Sie hier den zul\xE4ssigen Transmissionsw\xE4rmeverlust des Geb\xE4udes nach EnEV an.\n"
         "Diese Angabe ist nur bei Neubau und Modernisierung Pflicht."},
        {{"HT_Soll"},
         "infoHT_Soll",
         "Geben Sie hier den nach EnEV ermittelten Vergleichswert f\xFCr den Transmissionsw\xE4rmeverlust an.\n"
         "Diese Angabe ist nur bei Neubau und Modernisierung Pflicht."},
        {{"CO2_Ist"},
         "infoCO2_Ist",
         "Geben Sie hier die berechneten, spez. CO2-Emissionen an.\n"
         "Diese Angabe ist freigestellt."},
        {{"ErneuerbarBeruecksichtigt"},
         "infoErneuerbar",
         "Geben Sie hier an, ob die Einsetzbarkeit erneuerbarer Energien nach \xA7 5 EnEV gepr\xFC"
         "ft wurde.\n"
         "Dort ist die Pr\xFC"
         "fung bei zu errichtenden Geb\xE4uden ab einer Nettogrundfl\xE4"
         "che von 1.000 m\xB2 "
         "vorgeschrieben"},
        {{"ErneuerbarHeizung", "ErneuerbarWW", "ErneuerbarBeleuchtung", "ErneuerbarKuehlung", "ErneuerbarLueftung"},
         nullptr,
         "Geben Sie hier an, f\xFCr welche Bereiche erneuerbare Energien eingesetzt werden."},
        {{"cbFensterlueftung", "cbSchachtlueftung", "cbLueftungsanlageOhneWRG", "cbLueftungsanlageMitWRG"},
         "infoLueftungskonzept",
         "Geben Sie hier an, wie die L\xFC"
         "ftung des Geb\xE4udes erfolgt."},
        {{"GridVerbrauch1"}, "infoGridVerbrauch1", Verbrauch1Text.c_str()},
        {{"rbEVWWenthalten", "rbEVWWnichtEnthalten"},
         "infoEVWWenthalten",
         "Geben Sie hier an, ob der Energieverbrauch f\xFCr Warmwasser im Energieverauchskennwert enthalten ist."},
        {{"GridVerbrauch2"}, "infoGridVerbrauch2", Verbrauch2Text.c_str()},
        {{"VerbrauchskennwertHeizungWW"},
         "infoVerbrauchskennwertHeizungWW",
         "Geben Sie hier den gem\xE4\xDF EnEV berechneten durchschnittlichen Energieverbrauchskennwert des "
         "Geb\xE4udes an.\nDer Energieverbrauchskennwert muss aus mind. 3 aufeinander folgenden "
         "Erfassungszeitr\xE4umen ermittelt werden.\nEr muss nach den Vorgaben der EnEV und zeitlich und "
         "klimabereinigt werden."},
        {{"VergleichskennwertHeizungWW"},
         "infoVergleichskennwertHeizungWW",
         "Geben Sie hier den nach EnEV bestimmten Vergleichskennwert f\xFCr diese Geb\xE4udekategorie an."},
        {{"VerbrauchskennwertStrom"},
         "infoVerbrauchskennwertStrom",
         "Geben Sie hier den nach EnEV ermittelten Energieverbrauchskennwert f\xFCr Strom f\xFCr das Geb\xE4ude an."},
        {{"VergleichskennwertStrom"},
         "infoVergleichskennwertStrom",
         "Geben Sie hier den nach EnEV bestimmten Vergleichskennwert f\xFCr Strom f\xFCr diese Geb\xE4udekategorie "
         "an."},
        {{"StromverbrauchHatBeleuchtung", "StromverbrauchHatLueftung", "StromverbrauchHatKuehlung",
          "StromverbrauchHatHeizung", "StromverbrauchHatWW", "StromverbrauchHatSonstiges"},
         "infoStromverbrauchFuer",
         "Geben Sie hier an, wof\xFCr der erfasste Stromverbrauch verwendet wurde."},
        {{"StromverbrauchSonstigesText"},
         nullptr,
         " Geben Sie hier ein, welche sonstigen Zwecke der Stromverbrauch enthalten ist."},
        {{"GridModTipps"},
         "infoModTipps",
         "Geben Sie hier m\xF6gliche Ma\xDFnahmen zur Modernisierung an.\n"
         "Falls mehr als 8 Zeilen eingegeben werden, werden diese auf der entsprechenden Zusatzseite angegeben."},
        {{"rbModMoeglich", "rbModNichtMoeglich"},
         nullptr,
         "Geben Sie hier an, ob Empfehlungen f\xFCr Ma\xDFnahmen zur kosteng\xFCnstigen Modernisierung m\xF6glich "
         "sind."},
        {{"GridModVergleich"},
         "infoModVergleich",
         "Geben Sie in deiser Tabelle f\xFCr zwei Modernisierungvarianten die berechneten Daten an.\n"
         "Diese Angabe ist freiwillig.\n"
         "In der ersten Zeile ist eine komma-getrennte Liste der f\xFCr die jeweilige Variante ber\xFC"
         "cksichtigten Modernisierungsempfehlungen anzugeben.\n"
         "In den weiteren Zeilen dann jeweils der spez. Prim\xE4renergiebedarf, Endenergiebedarf und die "
         "CO2-Emissionen."},
    };
    // Returned by reference, so the table is not copied for each caller.
    return h;
}

} // namespace

// Walks the table and passes each entry's controls, sign and text on in one call. The names are
// resolved to windows here, so the surface has to be built before.
void TForm1NWG::HinweiseEinrichten()
{
    // With hints switched off nothing is set up; hints that were set earlier are not taken back
    // here.
    if (!HinweiseAn) return;
    TVexaCommons& v = VexaCommons();
    for (const THinweis& h : Hinweise()) {
        std::vector<TWindow*> felder;
        // This Feld is the form's lookup by name, not the builder's helper of the same name that
        // creates a row.
        for (const char* n : h.Felder) felder.push_back(Feld(n));
        // The sign is looked up only when the entry names one, otherwise nullptr is passed on. For
        // infoPLZOrt it is the other way round: the list of fields is empty and only the sign is
        // given.
        v.InitMultiHint(felder, h.Info ? Info(h.Info) : nullptr, h.Text);
    }
}

} // namespace certprint
