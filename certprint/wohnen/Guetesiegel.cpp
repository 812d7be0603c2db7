// The quality-seal mode of the residential form: the switch, the survey and variant grids
// with their lists and editing rules, the traffic-light ratings, the key figures that follow
// each other, and the refreshes the archive pass runs over the seal tables.

#include "wohnen/TForm1WG.h"

#include "bindung/Bindung.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Ordner.h"

#include "gdi/Bilddatei.h"
#include "owl/Controls.h"
#include "owl/ListView.h"

#include <ctime>

namespace certprint {

namespace {

// These texts are both list entries and what the rules compare cells with, so list and rule have
// to use the same constant.
const char* const Kombiniert = "Mit Heizung kombiniert";
const char* const NichtVorhanden = "nicht vorhanden";
const char* const NichtErneuern = "nicht erneuern/einbauen";
// The literal is split because the "e" after \xDF would otherwise be read as a further hex digit.
// The texts are single-byte, not UTF-8.
const char* const Luftwaermepumpe = "W\xE4rmepumpe Au\xDF"
                                    "enluft";

bool An(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

std::string Getrimmt(const std::string& t)
{
    const size_t a = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : t.substr(a, e - a + 1);
}

// The number of a cell, or false when the text is none.
bool Zahl(const std::string& text, double& wert) { return DeutscheZahlLesen(text, wert); }

// The rating limits: green up to column 1, yellow up to column 2.
const char* const Grenzen[8][3] = {{"Dach", "0,2", "0,4"},
                                   {"Au\xDF"
                                    "enwand",
                                    "0,24", "0,75"},
                                   {"Fenster/T\xFCren", "1,3", "1,8"},
                                   {"Bodenplatte", "0,3", "0,5"},
                                   {"Heizung", "1,2", "1,31"},
                                   {"Warmwasser", "1,27", "1,45"},
                                   {"Solaranlage", "0", "0"},
                                   {"L\xFC"
                                    "ftungsanlage",
                                    "0", "0"}};

} // namespace

// --- the lists

const std::vector<std::string>& QSEnergietraeger()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> l{
        "Erdgas",       "Erdgas E",          "Erdgas LL",         "Fl\xFCssiggas", "Heiz\xF6l",
        "Kohle",        "Steinkohle",        "Braunkohle",        "Biomasse",      "Scheitholz",
        "Holz-Pellets", "Holzhackschnitzel", "Sonstige Biomasse", "Strom",         "Nah-/Fernw\xE4rme",
        "Sonstige",     "Nicht vorhanden"};
    return l;
}

const std::vector<std::string>& QSHeizsysteme()
{
    static const std::vector<std::string> l{"Sonstige Kessel",
                                            "Standardkessel",
                                            "Niedertemperatur-Kessel",
                                            "Brennwert-Kessel",
                                            "Nah-/Fernw\xE4rme",
                                            "Elektro-Speicher, zentral",
                                            "Elektro-Speicher, dezentral",
                                            "El.-Direkthzg./Durchlauferh.",
                                            "Sonstige W\xE4rmepumpen",
                                            Luftwaermepumpe,
                                            "W\xE4rmepumpe Erdreich",
                                            "W\xE4rmepumpe Abluft",
                                            "W\xE4rmepumpe Grundwasser",
                                            "W\xE4rmepumpe, mehrere",
                                            "Einzelofen, \xF6lbefeuert",
                                            "Einzelofen, Steinkohle",
                                            "Einzelofen, Holz",
                                            "Einzelofen/Durchlauferh., Gas",
                                            "Kraft-W\xE4rme-Kopplung",
                                            "Solarthermische Anlage",
                                            "Dampferzeuger",
                                            "Sonstige"};
    return l;
}

const std::vector<std::string>& QSWarmwassersysteme()
{
    // The heating systems with the combined entry in front, so a system added to QSHeizsysteme
    // appears here by itself.
    static const std::vector<std::string> l = [] {
        std::vector<std::string> w{Kombiniert};
        w.insert(w.end(), QSHeizsysteme().begin(), QSHeizsysteme().end());
        return w;
    }();
    return l;
}

// The list of column 2 of a plant row, survey or variant.
static const std::vector<std::string>& Anlagenliste(int zeile, bool variante)
{
    // The first entry of each list is the "none" text that QSBewertungBerechnen looks for: one
    // wording for the survey, another for the variants.
    static const std::vector<std::string> solar{NichtVorhanden, "vorhanden"};
    static const std::vector<std::string> solarV{NichtErneuern, "einbauen oder erneuern"};
    static const std::vector<std::string> lueftung{NichtVorhanden, "zentrale Anlage", "dezentrale Anlage"};
    static const std::vector<std::string> lueftungV{NichtErneuern, "zentrale Anlage", "dezentrale Anlage"};
    switch (zeile) {
    case 1: return QSHeizsysteme();
    case 2: return QSWarmwassersysteme();
    case 3: return variante ? solarV : solar;
    default: return variante ? lueftungV : lueftung;
    }
}

// --- the rating

std::string TForm1WG::TBewertungsgrenzen::GetCell(int spalte, int zeile) const
{
    // Rows count from 1 as in the grids, while Zellen starts at 0. Rows 1 to 4 hold the limits of
    // the envelope, 5 to 8 those of the plant; a cell outside reads as empty.
    if (spalte < 0 || spalte > 2 || zeile < 1 || zeile > 8) return {};
    return Zellen[zeile - 1][spalte];
}

void TForm1WG::TBewertungsgrenzen::SetCell(int spalte, int zeile, const std::string& text)
{
    if (spalte >= 0 && spalte <= 2 && zeile >= 1 && zeile <= 8) Zellen[zeile - 1][spalte] = text;
}

// Gives 0 for no rating, 1 green, 2 yellow, 3 red. With empfohlen it rates the recommended state
// of a variant, without it the surveyed state. The values come from the grid's cells, so a new
// text has to be in its cell before the call.
int TForm1WG::QSBewertungBerechnen(TStringGrid* grid, bool huelle, int zeile, bool empfohlen)
{
    if (!grid || zeile < 1 || zeile > 4) return 0;
    // Stays negative when a cell holds no number, which gives rating 0 below.
    double wert = -1;
    int grenzzeile = zeile;
    if (huelle) {
        if (!Zahl(grid->GetCell(empfohlen ? 5 : 2, zeile), wert)) wert = -1;
    } else {
        // The plant's limits follow the four rows of the envelope: heating in row 1 uses limit row
        // 5.
        grenzzeile = zeile + 4;
        if (zeile <= 2) {
            double fp, eg;
            // The rated value is the product of two cells: 1,1 times 1,1 is 1,21, just above the
            // green limit of 1,2 for heating and therefore yellow.
            if (Zahl(grid->GetCell(empfohlen ? 4 : 6, zeile), fp) && Zahl(grid->GetCell(7, zeile), eg)) wert = fp * eg;
        } else {
            // Solar and ventilation have no number. With both limits at 0, the 0 for a plant that
            // is there gives green and the 100 for none gives red.
            wert = grid->GetCell(2, zeile) == (empfohlen ? NichtErneuern : NichtVorhanden) ? 100 : 0;
        }
    }
    const double gruen = MyStrToFloat(GridBewertung.GetCell(1, grenzzeile));
    const double gelb = MyStrToFloat(GridBewertung.GetCell(2, grenzzeile));
    // A value on a limit takes the better rating. For the roof 0,2 is green, 0,4 yellow and 0,41
    // red.
    int bewertung = wert < 0 ? 0 : wert <= gruen ? 1 : wert <= gelb ? 2 : 3;
    // The rules below can only turn green into yellow, so a yellow or red rating is final here, as
    // are the envelope, solar and ventilation.
    if (huelle || zeile > 2 || bewertung != 1) return bewertung;

    // Heating and hot water: green becomes yellow by age, by the envelope a heat pump needs,
    // and by the losses of distribution and storage.
    const bool behalten = !empfohlen || grid->GetCell(1, zeile) == "nein";
    // The grid decides whose key figures count: the fields ending in _1 or _2 for the variants,
    // _Ist for the survey.
    const std::string suffix = grid == GridQSMod1Anlage ? "_1" : grid == GridQSMod2Anlage ? "_2" : "_Ist";
    const auto kennzahl = [this](const std::string& name) { return MyStrToFloat(Edit(name)->GetCaption()); };
    // The year comes from the survey grid for the variants too, since a plant that is kept keeps
    // its age. In 2024 a plant of 2004 is 20 years old and stays green, one of 2003 turns yellow.
    const double alter = Jahr - MyStrToFloat(GridQSAufnahmeAnlage->GetCell(1, zeile));
    if (alter > 20 && behalten) bewertung = 2;
    if (zeile == 1 && bewertung == 1 && behalten && grid->GetCell(2, zeile) == Luftwaermepumpe) {
        // Without a compactness the limit cannot be reckoned: the rule is skipped.
        const double ave = kennzahl("tbAzuVe_Ist");
        // With a compactness of 0.55 the limit is 0.165 / 0.55 + 0.45 = 0.75, and an Ht of 0.75 or
        // more turns the heat pump yellow. The test for more than 0 also keeps the division from a
        // zero.
        if (ave > 0 && 0.165 / ave + 0.45 <= MyStrToFloat(Ht->GetCaption())) bewertung = 2;
    }
    // This rule does not ask for behalten, so it holds for a renewed heating too. The small excess
    // over 9.3 lets a sum of exactly 9.3 stay green despite rounding in the addition.
    if (zeile == 1 && bewertung == 1 && kennzahl("tbQhd" + suffix) + kennzahl("tbQhs" + suffix) > 9.30001)
        bewertung = 2;
    if (zeile == 2 && bewertung == 1 && kennzahl("tbQtwd" + suffix) + kennzahl("tbQtws" + suffix) > 16.70001)
        bewertung = 2;
    return bewertung;
}

// Mind the order of the arguments: the rating stands between column and row. A grid that is no
// TEingabeGrid or a rating outside 0 to 3 is passed over, the latter because it indexes
// Bewertungsbilder.
void TForm1WG::QSBewertungsbildSetzen(TStringGrid* grid, int spalte, int bewertung, int zeile)
{
    auto* g = dynamic_cast<TEingabeGrid*>(grid);
    if (!g || bewertung < 0 || bewertung > 3) return;
    g->SetCellPicture(spalte, zeile, Bewertungsbilder[bewertung]);
}

// Carries a surveyed U-value and its rating into a variant's columns 4 and 6, which show the
// present state.
void TForm1WG::QSModHuelleUebernehmen(TStringGrid* grid, int zeile, int bewertung, const std::string& uwert)
{
    if (!grid) return;
    grid->SetCell(4, zeile, uwert.c_str());
    QSBewertungsbildSetzen(grid, 6, bewertung, zeile);
    // Without a renovation the recommended state equals the present one, so columns 5 and 7
    // follow. With "teilweise" or "ja" the value entered there is kept.
    if (grid->GetCell(1, zeile) == "nein") {
        grid->SetCell(5, zeile, uwert.c_str());
        QSBewertungsbildSetzen(grid, 7, bewertung, zeile);
    }
}

// Applies the renovation choice of an envelope row. For "nein" column 5 takes the surveyed U-value
// and turns grey; for another choice it turns white and keeps its value and rating.
void TForm1WG::UWertOhneSanierung(const std::string& text, TStringGrid* grid, int zeile)
{
    if (!grid) return;
    if (text == "nein") {
        // Has to come before the rating below, which reads column 5.
        grid->SetCell(5, zeile, GridQSAufnahmeHuelle->GetCell(2, zeile).c_str());
        grid->SetCellColor(5, zeile, clBtnFace);
        QSBewertungsbildSetzen(grid, 7, QSBewertungBerechnen(grid, true, zeile, true), zeile);
    } else {
        grid->SetCellColor(5, zeile, clWindow);
    }
}

// Rates heating (row 1) or hot water (row 2) anew in all three plant grids. Column 9 shows the
// surveyed rating in each of them, column 10 the variant's own.
void TForm1WG::QSAnlagenBewertungAktualisieren(int zeile)
{
    if (zeile < 1 || zeile > 2) return;
    const int ist = QSBewertungBerechnen(GridQSAufnahmeAnlage, false, zeile, false);
    for (TStringGrid* g : {GridQSAufnahmeAnlage, GridQSMod1Anlage, GridQSMod2Anlage})
        QSBewertungsbildSetzen(g, 9, ist, zeile);
    for (TStringGrid* g : {GridQSMod1Anlage, GridQSMod2Anlage})
        QSBewertungsbildSetzen(g, 10, QSBewertungBerechnen(g, false, zeile, true), zeile);
}

// --- the switch

void TForm1WG::QSPassCheckBoxClick()
{
    GuetesiegelVoraussetzungPruefen();
    SiegelseitenZeigen();
    // Read after the two calls above, so that the state the box has then decides the rest.
    const bool an = An(QSPassCheckBox);
    // In the seal mode the issuer's fields are locked, and leaving it frees them again. A control
    // that does not exist is skipped.
    for (TWindow* w : std::initializer_list<TWindow*>{Aussteller_Vorname_Name, Aussteller_Firma, Aussteller_Strasse_Nr,
                                                      Aussteller_PLZ_Ort, Aussteller_AusgabeART, cbAusstellerLogoTransp,
                                                      VexaAusstellerNr})
        if (w) w->EnableWindow(!an);
    if (an) Aussteller_AusgabeART->Uncheck();
    // The file name below is built on this folder, so the folder has to be switched first.
    Archivordner = DatenOrdner() + (an ? "Archiv_G\xFCtesiegel/" : "Archiv_WG/");
    AktuelleArchivdatei = Archivordner + VexaCommons().MakeLumoFilename(Zertifikatsnummer);
    AgenturEinrichten(); // the mailing looks in the folder of the mode
    // The issuer as the settings keep it (the agency's data, fetched online with the check).
    if (an && !DateiWirdGelesen) AusstellerdatenHolen(false);
}

// --- the grids

void TForm1WG::QSGridsInitialisieren()
{
    // The archive pass rates each seal row it read: which table the grid is tells the refresh.
    SiegelzeileBewerten = [this](TEingabeGrid& g, int zeile) {
        // 'A' is the survey of the envelope, 'B' a variant's envelope, 'C' the survey of the
        // plant, and another grid counts as 'D', a variant's plant. QSTabellenzeileGebunden
        // branches on these letters.
        const char tabelle = &g == GridQSAufnahmeHuelle                       ? 'A'
                             : (&g == GridQSMod1Huelle || &g == GridQSMod2Huelle) ? 'B'
                             : &g == GridQSAufnahmeAnlage                       ? 'C'
                                                                                : 'D';
        QSTabellenzeileGebunden(tabelle, &g, zeile, rwmRead);
    };
    // The limits have to be in place before the first rating further down, which reads them from
    // GridBewertung.
    for (int r = 1; r <= 8; ++r)
        for (int c = 0; c < 3; ++c) GridBewertung.SetCell(c, r, Grenzen[r - 1][c]);
    QSPassCheckBox->Uncheck();
    // Called directly so that locked fields, archive folder and file name match the cleared box
    // from the start.
    QSPassCheckBoxClick();
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // tm_year counts from 1900. The year is needed before the plant is rated, for its age, and it
    // is the upper limit for a year typed later.
    Jahr = t.tm_year + 1900;
    // The order is the rating: index 0 is white for none, then green, yellow and red.
    const char* namen[] = {"weiss", "gruen", "gelb", "rot"};
    for (int i = 0; i < 4; ++i) {
        gdi::TBild b;
        if (gdi::BildLesen((Programmordner + "Vorlagen/qs_button_" + namen[i] + ".bmp").c_str(), b) ==
            gdi::TBildErgebnis::Gelesen)
            Bewertungsbilder[i] = b.Bild;
    }

    TStringGrid* a = GridQSAufnahmeAnlage;
    for (int r = 1; r <= 2; ++r) {
        a->SetCell(2, r, "Standardkessel");
        a->SetCell(3, r, "Heiz\xF6l EL");
        a->SetCell(5, r, "kW");
    }
    for (int r = 3; r <= 4; ++r) {
        a->SetCell(2, r, NichtVorhanden);
        // Solar and ventilation have no use for these columns; the grey matches the cells that
        // OnCanEditCell locks.
        for (int c : {3, 6, 7, 8}) a->SetCellColor(c, r, clBtnFace);
    }
    a->SetCell(5, 3, "m\xB2");
    a->SetCell(5, 4, "%");
    for (int r = 1; r <= 4; ++r)
        for (int c : {5, 9}) a->SetCellColor(c, r, clBtnFace);
    for (int r = 1; r <= 4; ++r) {
        QSBewertungsbildSetzen(GridQSAufnahmeHuelle, 4, 0, r);
        GridQSAufnahmeHuelle->SetCellColor(4, r, clBtnFace);
    }
    for (int r = 1; r <= 2; ++r) QSBewertungsbildSetzen(a, 9, QSBewertungBerechnen(a, false, r, false), r);
    // Comes after the survey is filled, because the variants' column 9 is rated from the survey
    // grid.
    QSModGridsInitialisieren(GridQSMod1Huelle, GridQSMod1Anlage);
    QSModGridsInitialisieren(GridQSMod2Huelle, GridQSMod2Anlage);
    // Connected last, so that filling the grids above cannot run the handlers.
    QSGridsVerbinden();
}

// Sets a variant to its start, in which nothing is renewed: "nein" in the envelope and in rows 1
// and 2 of the plant, NichtErneuern in rows 3 and 4.
void TForm1WG::QSModGridsInitialisieren(TEingabeGrid* huelle, TEingabeGrid* anlage)
{
    for (int r = 1; r <= 2; ++r) {
        anlage->SetCell(1, r, "nein");
        anlage->SetCell(2, r, "Standardkessel");
        anlage->SetCell(3, r, "Heiz\xF6l EL");
        anlage->SetCell(6, r, "kW");
    }
    for (int r = 3; r <= 4; ++r) {
        anlage->SetCell(2, r, NichtErneuern);
        for (int c : {1, 3, 4, 7, 8}) anlage->SetCellColor(c, r, clBtnFace);
    }
    anlage->SetCell(6, 3, "m\xB2");
    anlage->SetCell(6, 4, "%");
    for (int r = 1; r <= 4; ++r) {
        for (int c : {6, 9, 10}) anlage->SetCellColor(c, r, clBtnFace);
        for (int c : {3, 4, 6, 7}) huelle->SetCellColor(c, r, clBtnFace);
        huelle->SetCell(1, r, "nein");
        QSBewertungsbildSetzen(huelle, 6, 0, r);
        QSBewertungsbildSetzen(huelle, 7, 0, r);
    }
    for (int r = 1; r <= 2; ++r) {
        // Column 9 is rated from the survey grid, column 10 from the variant itself.
        QSBewertungsbildSetzen(anlage, 9, QSBewertungBerechnen(GridQSAufnahmeAnlage, false, r, false), r);
        QSBewertungsbildSetzen(anlage, 10, QSBewertungBerechnen(anlage, false, r, true), r);
    }
}

void TForm1WG::QSGridsVerbinden()
{
    // The survey of the envelope: every column but the rating; a share from 0 to 100; a
    // U-value rates its row and goes to both variants.
    GridQSAufnahmeHuelle->OnCanEditCell = [](TEingabeGrid&, int, int col, bool& darf) {
        // OnCanEditCell gets the row before the column, while the other handlers get the column
        // first.
        if (col == 4) darf = false;
    };
    GridQSAufnahmeHuelle->OnCellValidate = [this](TEingabeGrid& g, int col, int row, std::string& wert, bool& gueltig) {
        if (col == 3) {
            double v;
            // Zahl has to succeed before v is compared, as v has no value otherwise.
            gueltig = Zahl(wert, v) && v >= 0 && v <= 100;
        } else if (col == 2 && row <= 4) {
            // QSBewertungBerechnen reads the grid and not wert, so the new text goes into the cell
            // first. A text that is no number is accepted here and gives the white picture.
            g.SetCell(2, row, wert.c_str());
            const int b = QSBewertungBerechnen(&g, true, row, false);
            QSBewertungsbildSetzen(&g, 4, b, row);
            QSModHuelleUebernehmen(GridQSMod1Huelle, row, b, wert);
            QSModHuelleUebernehmen(GridQSMod2Huelle, row, b, wert);
        }
    };
    // The survey of the plant.
    GridQSAufnahmeAnlage->OnCanEditCell = [](TEingabeGrid& g, int row, int col, bool& darf) {
        // Locks the unit and the rating in all rows, and in rows 3 and 4 also the columns without
        // meaning for solar and ventilation.
        if (col == 5 || col == 9 || (row >= 3 && (col == 3 || col == 6 || col == 7 || col == 8))) darf = false;
        // Hot water combined with the heating takes the heating's values here too.
        if (row == 2 && col >= 3 && col <= 5 && g.GetCell(2, 2) == Kombiniert) darf = false;
    };
    GridQSAufnahmeAnlage->OnGetEditorType = [](TEingabeGrid& g, int col, int row, TEditorArt& art) {
        if (row < 1 || row > 4) return;
        if (col == 3) {
            art = edComboList;
            g.ComboListe = QSEnergietraeger();
        } else if (col == 2) {
            art = edComboList;
            g.ComboListe = Anlagenliste(row, false);
        }
    };
    GridQSAufnahmeAnlage->OnCellValidate = [this](TEingabeGrid& g, int col, int row, std::string& wert, bool& gueltig) {
        if (col == 1 && !wert.empty()) {
            // A year as a whole number from 1900 to this year (an empty cell may stay).
            int jahr = 0;
            // With 2024 as Jahr, 1900 and 2024 pass, while 1899, 2025 and "2001,5" are refused.
            gueltig = GanzeZahlLesen(wert, jahr) && jahr >= 1900 && jahr <= Jahr;
        }
        // A refused year does not reach the cell here, so the rating is not reckoned from it.
        if (gueltig && row <= 2) {
            g.SetCell(col, row, wert.c_str());
            // Refreshes the variants as well, since their ratings use the surveyed year of a plant
            // that is kept.
            QSAnlagenBewertungAktualisieren(row);
        }
    };
    GridQSAufnahmeAnlage->OnComboChange = [](TEingabeGrid&, int, int, int, const std::string&) {};
    for (TEingabeGrid* h : {GridQSMod1Huelle, GridQSMod2Huelle}) {
        h->OnCanEditCell = [](TEingabeGrid&, int, int col, bool& darf) {
            // Column 5, the recommended U-value, stays open; the present value and both ratings
            // are derived.
            if (col == 3 || col == 4 || col == 6 || col == 7) darf = false;
        };
        h->OnGetEditorType = [](TEingabeGrid& g, int col, int row, TEditorArt& art) {
            if (col == 1 && row >= 1 && row <= 4) {
                art = edComboList;
                g.ComboListe = {"nein", "teilweise", "ja"};
            }
        };
        h->OnCellValidate = [this](TEingabeGrid& g, int col, int row, std::string& wert, bool&) {
            if (col == 5 && row <= 4) {
                g.SetCell(5, row, wert.c_str());
                QSBewertungsbildSetzen(&g, 7, QSBewertungBerechnen(&g, true, row, true), row);
            }
        };
        h->OnComboChange = [this](TEingabeGrid& g, int col, int row, int, const std::string& text) {
            if (col != 1) return;
            // The choice acts as soon as it is made in the list, without waiting for
            // OnCellValidate. It is written first so that the cell and the rules agree.
            g.SetCell(1, row, text.c_str());
            UWertOhneSanierung(text, &g, row);
        };
    }
    for (TEingabeGrid* a : {GridQSMod1Anlage, GridQSMod2Anlage}) {
        a->OnCanEditCell = [this](TEingabeGrid& g, int row, int col, bool& darf) {
            if (col == 6 || col == 9 || col == 10) darf = false;
            // Column 2 stays open in these rows, as it says whether solar or ventilation is to be
            // installed.
            if (row >= 3 && (col == 1 || col == 3 || col == 4 || col == 7 || col == 8)) darf = false;
            if (row == 2) {
                MitHeizungKombiniertAnwenden(2, col, &g);
                if (col >= 3 && col <= 5 && g.GetCell(2, 2) == Kombiniert) darf = false;
            }
        };
        a->OnGetEditorType = [](TEingabeGrid& g, int col, int row, TEditorArt& art) {
            if (row < 1 || row > 4) return;
            if (col == 1 && row <= 2) {
                art = edComboList;
                g.ComboListe = {"nein", "ja"};
            } else if (col == 3) {
                art = edComboList;
                g.ComboListe = QSEnergietraeger();
            } else if (col == 2) {
                art = edComboList;
                g.ComboListe = Anlagenliste(row, true);
            }
        };
        a->OnCellValidate = [this](TEingabeGrid& g, int col, int row, std::string& wert, bool&) {
            // Rows 3 and 4 are not rated when they are edited; the text is accepted unchanged.
            if (row > 2) return;
            // Written before the rating and before MitHeizungKombiniertAnwenden, so that the
            // rating sees the new text.
            g.SetCell(col, row, wert.c_str());
            QSBewertungsbildSetzen(&g, 10, QSBewertungBerechnen(&g, false, row, true), row);
            MitHeizungKombiniertAnwenden(2, col, &g);
        };
        a->OnComboChange = [this](TEingabeGrid& g, int col, int row, int, const std::string& text) {
            // Just the hot-water system is written at once; other choices reach the cell through
            // OnCellValidate.
            if (row == 2 && col == 2) g.SetCell(2, 2, text.c_str());
            if (row == 1 || row == 2) MitHeizungKombiniertAnwenden(2, col, &g);
        };
    }
}

// --- the key figures

void TForm1WG::QSKennzahlGeaendert(const std::string& name)
{
    // Written only when the text differs, so that an unchanged figure sets off no further change.
    // A target that does not exist is skipped.
    const auto kopieren = [](TEdit* ziel, const std::string& text) {
        if (ziel && ziel->GetCaption() != text) ziel->SetCaption(text.c_str());
    };
    const auto zelle = [this](int c, int r, const std::string& text) {
        if (GridModVergleich->GetCell(c, r) != text) GridModVergleich->SetCell(c, r, text.c_str());
    };
    TEdit* e = Edit(name);
    if (!e) return;
    const std::string text = e->GetCaption();
    // The first three figures go to fields of the form, the next five to the comparison grid,
    // where column 1 takes the present state, 2 the first variant and 4 the second. The losses are
    // matched by the start of their name, so _Ist, _1 and _2 all rate heating or hot water anew.
    if (name == "tbAN_Ist") kopieren(AN, text);
    else if (name == "tbHT_Ist") kopieren(Ht, text);
    else if (name == "tbEnEVNeuHT_Ist") kopieren(Ht_EnEV, text);
    else if (name == "tbQE_1") zelle(2, 3, text);
    else if (name == "tbQE_2") zelle(4, 3, text);
    else if (name == "tbCO2_Ist") zelle(1, 4, text);
    else if (name == "tbCO2_1") zelle(2, 4, text);
    else if (name == "tbCO2_2") zelle(4, 4, text);
    else if (name.rfind("tbQhd_", 0) == 0 || name.rfind("tbQhs_", 0) == 0) QSAnlagenBewertungAktualisieren(1);
    else if (name.rfind("tbQtwd_", 0) == 0 || name.rfind("tbQtws_", 0) == 0) QSAnlagenBewertungAktualisieren(2);
}

// --- the refreshes of the archive pass

void TForm1WG::QSTabellenzeileGebunden(char tabelle, TStringGrid* grid, int zeile, int mode)
{
    if (!grid || zeile < 1 || zeile > 4) return;
    // In another mode than reading, no table but 'B' has anything to do.
    const bool lesen = mode == rwmRead;
    switch (tabelle) {
    case 'A':
        if (lesen) {
            // The survey passes its rating and U-value on to both variants, so that their columns
            // 4 and 6 match it after reading.
            const int b = QSBewertungBerechnen(GridQSAufnahmeHuelle, true, zeile, false);
            QSBewertungsbildSetzen(GridQSAufnahmeHuelle, 4, b, zeile);
            const std::string uwert = GridQSAufnahmeHuelle->GetCell(2, zeile);
            QSModHuelleUebernehmen(GridQSMod1Huelle, zeile, b, uwert);
            QSModHuelleUebernehmen(GridQSMod2Huelle, zeile, b, uwert);
        }
        break;
    case 'B':
        // This rating stands for a row that is renovated. For "nein" the next call replaces the
        // U-value by the surveyed one and rates again.
        if (lesen) QSBewertungsbildSetzen(grid, 7, QSBewertungBerechnen(grid, true, zeile, true), zeile);
        UWertOhneSanierung(grid->GetCell(1, zeile), grid, zeile);
        break;
    case 'C':
        if (lesen && zeile <= 2) {
            // Sets column 9 in all three grids but leaves column 10 alone: the variants' own
            // ratings are set when their rows come as table 'D'.
            const int b = QSBewertungBerechnen(GridQSAufnahmeAnlage, false, zeile, false);
            for (TStringGrid* g : {GridQSAufnahmeAnlage, GridQSMod1Anlage, GridQSMod2Anlage})
                QSBewertungsbildSetzen(g, 9, b, zeile);
        }
        break;
    case 'D':
        // Solar and ventilation are left out here, as in QSAnlagenBewertungAktualisieren.
        if (lesen && zeile <= 2)
            QSBewertungsbildSetzen(grid, 10, QSBewertungBerechnen(grid, false, zeile, true), zeile);
        break;
    default: break;
    }
}

} // namespace certprint
