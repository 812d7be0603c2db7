// The non-residential certificate as PDF: the template's nine pages filled through the
// coordinate file, the band scales and the distribution chart drawn, the pages the output
// does not need removed, the file saved.

#include "nichtwohnen/TForm1NWG.h"

#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"
#include "druck/PdfKit.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Ordner.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <map>

namespace certprint {

namespace {

// The literal is cut in two because a hex escape takes in every hex digit that follows: written in
// one piece, \xB7a would be read as a single, oversized character code. The umlaut texts further
// down are split before an e, f or c for the same reason. The bytes are codepage 1252, \xB2 the
// raised two and \xB7 the middle dot.
const char* const NWGEinheit = "kWh/(m\xB2\xB7"
                               "a)";

// A null box counts as not ticked, so callers need no check of their own; a third state other than
// BF_CHECKED counts as not ticked too.
bool NWGAn(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// True for whatever entry stat finds under the name, a folder included. If stat fails for another
// reason, such as a path that cannot be searched, the answer is false and no overwrite question
// follows.
bool NWGVorhanden(const std::string& pfad)
{
    struct stat st
    {
    };
    return ::stat(pfad.c_str(), &st) == 0;
}

// The rows from row 1 on whose column holds a text, up to the first empty one.
int NWGZeilen(const TStringGrid& g, int spalte, int hoechstens)
{
    // The limit is tested before the cell is read, so no row beyond hoechstens is touched. A gap
    // ends the count: texts in rows 1, 2 and 4 give 2, and row 4 is then not printed.
    int n = 0;
    while (n < hoechstens && !g.GetCell(spalte, n + 1).empty()) ++n;
    return n;
}

// A value for an arrow: brought to one decimal.
double NWGEineStelle(double v) { return MyStrToFloat(FormatFloat("0.0", v)); }

// The caption of a printed field as the form's pages name its control, for the notice of the
// texts printed cut.
std::string NWGFeldbeschriftung(const std::string& feld)
{
    // Built once, on the first call. The keys are the field names handed to the writing helpers,
    // so a field renamed there must be renamed here as well; several fields lead to one caption
    // because the same control is printed in different places and in split lines.
    static const std::map<std::string, const char*> namen = {
        {"Hauptnutzung_1", "Hauptnutzung/Geb\xE4udekategorie"},
        {"Objekt_Typ1", "Hauptnutzung/Geb\xE4udekategorie"},
        {"Sonderzonen_1", "Sonderzonen"},
        {"Hauptnutzung", "Hauptnutzung/Geb\xE4udekategorie"},
        {"Objekt_Typ", "Hauptnutzung/Geb\xE4udekategorie"},
        {"Gebaeudekategorie", "Hauptnutzung/Geb\xE4udekategorie"},
        {"Sonderzonen", "Sonderzonen"},
        {"Sonderzonen_col1", "Sonderzonen"},
        {"Objekt_Strasse", "Geb\xE4ude Stra\xDF"
                           "e"},
        {"Objekt_Ort", "Geb\xE4ude PLZ /Ort"},
        {"Gebaeudeteil", "Geb\xE4udeteil"},
        {"Aussteller_Vorname_Name", "Aussteller: Vorname, Name"},
        {"Aussteller_Firma", "Aussteller: Firma"},
        {"Aussteller_Strasse_Nr", "Aussteller: Stra\xDF"
                                  "e, Nr."},
        {"Aussteller_PLZ_Ort", "Aussteller: PLZ, Ort"},
        {"StromverbrauchSonstigesText", "Stromverbrauch: Sonstiges"},
        {"Zonen_col2", "Geb\xE4udezonen: Zone"},
        {"Endenergie_col1", "Endenergiebedarf: Energietr\xE4ger"},
        {"Verbrauch1_col1", "Energieverbrauch: Energietr\xE4ger"},
        {"Tab_Energieverbrauch_Energietraeger", "Energieverbrauch: Energietr\xE4ger"},
        {"Tab_Empfehlungen_Bauteile", "Modernisierungsempfehlungen: Bau- oder Anlagenteile"},
        {"Tab_Empfehlungen_Beschreibung", "Modernisierungsempfehlungen: Ma\xDFnahmenbeschreibung"},
        {"Tab_Vergleich_GemaessNummern_Mod1", "Modernisierungsvariante 1: gem\xE4\xDF Nummern"},
        {"Tab_Vergleich_GemaessNummern_Mod2", "Modernisierungsvariante 2: gem\xE4\xDF Nummern"},
    };
    // Looked up with find, not with the index operator, which a const map does not offer. A name
    // without an entry gives an empty caption and is no error.
    const auto it = namen.find(feld);
    return it == namen.end() ? std::string() : it->second;
}

} // namespace

// Loads the template into the caller's document. Both ways of failing, a result other than 1 and a
// std::exception, are told to the user here, so the caller just returns. The exception does not
// travel on.
bool TForm1NWG::PDFVorlageOeffnen(pdf::TPdfDokument& pdf, const std::string& datei)
{
    try {
        if (pdf.LoadFromFile(datei.c_str()) == 1) return true;
        VexaCommons().MyShowMessage("\xD6"
                                    "ffnen der PDF-Vorlage (" +
                                    datei + ") nicht m\xF6glich!");
    } catch (const std::exception&) {
        VexaCommons().MyShowMessage("Exception: \xD6"
                                    "ffnen der PDF-Vorlage (" +
                                    datei + ") nicht m\xF6glich!");
    }
    // Reached after either message, so a failed load leaves through one exit with the document
    // removed; the success path has returned before and keeps it loaded.
    pdf.RemoveDocument();
    return false;
}

// One band with its own value and its comparison arrows; `art` 0 demand (page 1), 1 demand
// with the comparison texts of page 4, 2 heat and 3 power consumption; text 3 and the grey
// arrows' scale as the page asks.
double TForm1NWG::PDFBand(TPdfKit& pdf, int art, const std::string& text3, double grauMassstab)
{
    TVexaCommons& v = VexaCommons();
    // Page 2 and page 5 carry two bands each. The suffix picks a second set of coordinates for the
    // power band, so that it does not land on the heat band.
    const std::string s = art == 3 ? "_Strom" : "";
    double mx = 0, my = 0, ox = 0, oy = 0, ux = 0, uy = 0;
    v.PDFGetCoor("Bandtacho_MitteLinks" + s, mx, my);
    v.PDFGetCoor("Bandtacho_ObenLinks" + s, ox, oy);
    v.PDFGetCoor("Bandtacho_UntenRechts" + s, ux, uy);
    // The band's width is the distance between the left edge of the upper corner and the right
    // edge of the lower one. The coordinate file thus sets the size, and all arrows are placed
    // with the same W.
    const double W = ux - ox;
    const bool bedarf = art <= 1;
    // The reference value sets the scale, the own value sets the black arrow. Demand takes the
    // field of the modernised old building as reference, consumption the comparison value of its
    // own kind.
    TEdit* referenz = bedarf ? qP_Altbau : art == 2 ? VergleichskennwertHeizungWW : VergleichskennwertStrom;
    TEdit* eigen = bedarf ? qP_Ist : art == 2 ? VerbrauchskennwertHeizungWW : VerbrauchskennwertStrom;
    double h0 = 0, mitte = 0, M = 0;
    // Has to run before the arrows: h0, mitte and M start at zero and pass through this call
    // before the arrow helpers get them along with F. Arrows drawn with another F would not fit
    // the band.
    const double F = PDFScaleBandTacho(pdf, SchriftFett, mx, my, W, TextAlsZahl(referenz->GetCaption()),
                                       bedarf ? Bezugsplatzierung : 0.5, 8, h0, mitte, M);
    // The value is rounded before it is placed, and the printed text is made from the rounded
    // value, so arrow and figure agree: 123.46 is placed at 123.5 and also reads as that.
    const double wert = NWGEineStelle(TextAlsZahl(eigen->GetCaption()));
    PDFBandTachoWert(pdf, "Dieses Geb\xE4ude", mx, oy, W, wert, F, h0, mitte, M, FormatFloat("##,##0.0", wert),
                     NWGEinheit, "PfeilSchwarzNWG.png", 0.2, false);
    // Draws one grey arrow. It takes scale, text 3 and image scale from the enclosing call, so a
    // caller gives just the field, two texts and the side. The value is rounded as the black
    // arrow's is.
    const auto vergleich = [&](TEdit* feld, const std::string& t1, const std::string& t2, bool links) {
        PDFBandTachoVergleich(pdf, SchriftNormal, mx, uy, W, NWGEineStelle(TextAlsZahl(feld->GetCaption())), F, h0,
                              mitte, M, SchriftNormal, 7, 7, t1, t2, text3, "PfeilGrau.png", grauMassstab, links, true);
    };
    // Demand gets two arrows, on opposite sides so that their texts keep apart when the values are
    // close. Consumption gets one, whose value is the very field that set the scale.
    if (bedarf) {
        const std::string zusatz = art == 1 ? " (Vergleichswert)" : "";
        vergleich(qP_Neubau, "EnEV-Anforderungswert", "Neubau" + zusatz, true);
        vergleich(qP_Altbau, "EnEV-Anforderungswert", "modernisierter Altbau" + zusatz, false);
    } else {
        vergleich(referenz, "Vergleichswert in dieser Geb\xE4udekategorie",
                  art == 2 ? "f\xFCr Heizung und Warmwasser" : "f\xFCr Strom", false);
    }
    // Page 4 needs the scale to decide on which side of the band the CO2 element goes; the other
    // pages ignore the result.
    return F;
}

// Returns true once the finished file is saved, and false on each failure or cancellation. The
// order matters: data, template, images and target are settled before a page is drawn, and pages
// are removed after all are written, because writing goes by the template's page numbers.
bool TForm1NWG::PDFAusgabe(int ausgabeart)
{
    TVexaCommons& v = VexaCommons();
    const TStartwerte& start = Startwerte();
    // 1. and 2.
    AlleSummenBerechnen();
    // The check leaves its reason in Pruefmeldung, which is shown as it stands. Nothing has been
    // opened at this point, so there is nothing to undo.
    if (!PflichtfelderPruefen()) {
        v.MyShowMessage(Pruefmeldung);
        return false;
    }
    // 3. to 5.
    pdf::TPdfDokument dokument;
    const std::string& vorlagen = Vorlagenpfad;
    if (!PDFVorlageOeffnen(dokument, vorlagen + "template_NWG.t4d")) return false;
    if (dokument.EncryptionStatus() == 1) {
        // Our templates are not encrypted; there is no template password.
        const int status = dokument.DecryptWithPassword("");
        if (status != 1 && status != 2) v.MyShowMessage("Passwort falsch, status:" + std::to_string(status));
    }
    // The font numbers belong to this document and are kept in members because PDFBand and
    // PDFSeitenSchreiben use them. They have to be fetched anew for each document, after loading
    // and before the first page is written.
    SchriftNormal = dokument.AddStandardFont(pdf::TStandardFont::Helvetica);
    SchriftFett = dokument.AddStandardFont(pdf::TStandardFont::HelveticaBold);
    dokument.SelectFont(SchriftNormal);
    // 6.
    const auto bild = [&](const std::string& pfad, const char* titel) {
        if (dokument.AddImageFromFile(pfad.c_str()) != 0) return true;
        v.MyShowMessage(std::string("Zugriff auf Graphik f\xFCr [") + titel + "] nicht m\xF6glich!");
        return false;
    };
    // An image is tried just when it is wanted: the photo as soon as a path is set, logo and
    // signature when their box is ticked as well. An empty path is no error here.
    if (!GebaeudefotoPfad.empty() && !bild(GebaeudefotoPfad, "Geb\xE4udefoto")) return false;
    if (NWGAn(Aussteller_AusgabeART) && !AusstellerLogoPfad.empty() && !bild(AusstellerLogoPfad, "Aussteller Logo"))
        return false;
    if (NWGAn(cbUnterschrift) && !AusstellerUnterschriftPfad.empty() &&
        !bild(AusstellerUnterschriftPfad, "Aussteller-Unterschrift"))
        return false;
    // 7. and 8.
    if (!v.LoadCoor(vorlagen + "coor_nwg.ovr")) return false;
    std::string adresse;
    v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
    // Goes into the proposed file name. Every ausgabeart other than 10 gets the ending for the
    // notice.
    const std::string zusatz = ausgabeart == 10 ? "_Ausweis" : "_Aushang";
    // 9. The output file.
    PdfAusgabeDatei.clear();
    std::string ziel;
    // This is the start value Ausgabeart, not the parameter of nearly the same name. 30 asks the
    // user for the target and goes before batch mode; after that come batch mode, a temporary file
    // if no target was given, and the given target.
    if (start.Ausgabeart == 30) {
        TOpenSaveData daten(OFN_HIDEREADONLY, "Adobe pdf-Dateien (*.pdf)|*.pdf", nullptr, "pdf");
        const std::string vorschlag = v.MakePdfFilename(adresse + zusatz, Zertifikatsnummer + " ");
        // FileName is a fixed array, and strcpy also writes the closing zero, hence "smaller than"
        // and not "up to". A proposal that is too long is left out as a whole instead of being
        // cut.
        if (vorschlag.size() < sizeof daten.FileName) std::strcpy(daten.FileName, vorschlag.c_str());
        if (TFileSaveDialog(this, daten).Execute() != IDOK) return false;
        ziel = daten.FileName;
    } else if (start.BatchModus) {
        // The start values hold UTF-8, while the paths and texts here are codepage 1252. Without
        // the conversion an umlaut in the path would name a different file.
        ziel = Utf8ToCp1252(start.BatchPdfDatei);
    } else if (!start.PdfZielGegeben) {
        ziel = v.TempOrdner() + v.MakePdfFilename(adresse + zusatz, "");
    } else {
        ziel = Utf8ToCp1252(start.PdfZielDatei);
    }
    // 10. and 11.
    if (start.UeberschreibenFragen && NWGVorhanden(ziel) &&
        v.MyFrage("Datei  \"" + ziel +
                      "\n\"  \xFC"
                      "berschreiben?",
                  "Best\xE4tigen", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // A trial save: the template, still unfilled, is written to the target, so that a target that
    // cannot be written shows up before the work on the pages. The final save at the end writes
    // the same name again.
    while (dokument.SaveToFile(ziel.c_str()) != 1) {
        // A cause the file system tells is reported as it is; only a file that can be
        // opened but not saved is taken as held by another program.
        const std::string grund = TVexaCommons::SchreibFehler(ziel);
        // A known cause ends the output at once, since repeating would not help. An empty text
        // leads to the question below, where the user can close the file and try again.
        if (!grund.empty()) {
            v.MyShowMessage("Die pdf-Datei " + ziel + " kann nicht geschrieben werden.\n" + grund);
            StatusText(BereitText);
            return false;
        }
        // Just the retry button leads back to the loop's save; cancelling or closing the box
        // restores the status text and gives up.
        if (v.MyFrage("Eine pdf-Datei des Geb\xE4udes ist bereits ge\xF6"
                      "ffnet.\nBitte schliessen Sie die Datei und "
                      "dr\xFC"
                      "cken Sie anschliessend auf Wiederholen",
                      "Fehler", MB_RETRYCANCEL | MB_ICONERROR) != IDRETRY) {
            StatusText(BereitText);
            return false;
        }
    }
    // 12. The pages.
    std::vector<TKuerzung> kuerzungen;
    // Covers the whole drawing. Any std::exception from the page helpers, a failed lookup of a
    // control's name included, becomes a message, and the output ends before pages are removed or
    // the file is saved.
    try {
        TPdfDokumentKit kit(dokument);
        PDFSeitenSchreiben(kit);
        // Copied out because the kit lives only inside this block, while the notice of cut texts
        // comes after the save.
        kuerzungen = kit.Kuerzungen;
    } catch (const std::exception& e) {
        v.MyShowMessage(std::string("Erzeugung der PDF-Datei fehlgeschlagen. Fehler: ") + e.what());
        return false;
    }
    // Completion.
    dokument.SetInformation(pdf::TInformation::Author, "vexa Applikation");
    dokument.SetInformation(pdf::TInformation::Title, "vexa Energieausweis");
    dokument.SetInformation(pdf::TInformation::Creator, "vexa PDFCreator");
    dokument.SetInformation(pdf::TInformation::Producer, "vexa PDFCreator");
    // Set up before the first removal. Removals and the move go through it, because the notice at
    // the end takes its Vorlagenseiten() to relate the cut texts to the pages; a deletion made
    // directly on the document would be missing there.
    TSeitenfolge folge(dokument);
    // DeletePage takes no number, it acts on the selected page, so the selection has to come
    // first.
    const auto weg = [&dokument, &folge](int seite) {
        dokument.SelectPage(seite);
        folge.DeletePage();
    };
    // The counts were set by PDFSeitenSchreiben, so this cannot move ahead of it. It is the same
    // condition under which page 9 was filled; the two must change together, or a filled page is
    // dropped or a blank one kept.
    const bool anlage = AnlageErforderlich(ZahlVerbrauch1, ZahlVerbrauch2, ZahlZonen);
    // Page 9 goes before 8, and 2 before 1, because a removal moves the pages behind it forward by
    // one while those in front keep their numbers.
    if (!anlage || ausgabeart == 20) weg(9);
    // The limit of 8 is the number of rows page 7 holds; with 9 recommendations page 8 stays and
    // shows the ninth.
    if (ZahlEmpfehlungen <= 8 || ausgabeart == 20) weg(8);
    // At this point at most pages 8 and 9 are gone, both behind page 6, so number 6 still means
    // the template's page 6. After the removal of page 1 or 2 it would select a different one.
    if (!Einstellungen().standard_page_order && dokument.SelectPage(6) == 1) folge.MovePage(3);
    // Pages 1 and 2 are filled on every run and dropped here if their kind of certificate is not
    // chosen or ausgabeart is 10. Pages 4 and 5 work the other way round: they are left unfilled
    // if their box is not ticked.
    if (!NWGAn(cbVerbrauch) || ausgabeart == 10) weg(2);
    if (!NWGAn(cbBedarf) || ausgabeart == 10) weg(1);
    if (ausgabeart == 20)
        for (int seite : {3, 4, 5, 6, 7}) weg(seite);
    // A save that fails is told; no file is claimed.
    if (dokument.SaveToFile(ziel.c_str()) != 1) {
        v.MyShowMessage("Die pdf-Datei " + ziel + " kann nicht gespeichert werden.");
        return false;
    }
    dokument.RemoveDocument();
    // Set after the save has succeeded: a name in this member stands for a finished file.
    PdfAusgabeDatei = ziel;
    v.PDFKuerzungenMelden(kuerzungen, folge.Vorlagenseiten(), NWGFeldbeschriftung);
    return true;
}

// Writes by the template's page numbers, so all nine pages must still be in place. Page 6 gets no
// entries; 4, 5, 8 and 9 are filled when their condition holds. It also sets the four row counts
// that PDFAusgabe uses to remove pages. The lambdas hold what several pages share.
void TForm1NWG::PDFSeitenSchreiben(TPdfKit& kit)
{
    TVexaCommons& v = VexaCommons();
    const int N = SchriftNormal, B = SchriftFett;
    std::string adresse;
    v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
    const std::string strasse = Objekt_Strasse->GetCaption();
    const std::string plzOrt = Objekt_PLZ->GetCaption() + " " + Objekt_Ort->GetCaption();
    double x = 0, y = 0;
    const auto seite = [&](int nummer, const char* marke) {
        kit.SelectPage(nummer);
        if (marke) v.PDFGetCoor(marke, x, y);
    };
    // Each grid is counted by one column: zones by their name, the first consumption grid by the
    // start of the period in column 1, the second by column 0. A row with an energy carrier but no
    // start date therefore ends the count.
    ZahlZonen = NWGZeilen(*GridZonen, 1, 17);
    ZahlVerbrauch1 = NWGZeilen(*GridVerbrauch1, 1, 24);
    ZahlVerbrauch2 = NWGZeilen(*GridVerbrauch2, 0, 15);
    ZahlEmpfehlungen = 0;
    // A recommendation counts if either its part or its description is filled; the first row with
    // both empty ends the count. Rows behind such a gap are not printed.
    while (!GridModTipps->GetCell(1, ZahlEmpfehlungen + 1).empty() ||
           !GridModTipps->GetCell(2, ZahlEmpfehlungen + 1).empty())
        ++ZahlEmpfehlungen;
    const int z = ZahlZonen, vz = ZahlVerbrauch1, s = ZahlVerbrauch2, m = ZahlEmpfehlungen;

    // An address of up to 80 mm stands in one line at size 12. A wider one is split into street
    // and town, each in a field of its own, starting at size 10 and held to 80 mm.
    const auto adressregel = [&] {
        if (kit.GetTextWidth(adresse.c_str()) > 80) {
            // Street and town stand 4 mm apart: room for two lines of the smallest size each.
            v.PDFWriteStringClipped(kit, "Objekt_Strasse", strasse, true, 80, N, 10, 4);
            v.PDFWriteStringClipped(kit, "Objekt_Ort", plzOrt, true, 80, N, 10, 4);
        } else {
            v.PDFWriteString(kit, "Objekt_Adresse", adresse, true, N, 12);
        }
    };
    // The special zones, joined by ", ", in two lines once one is too long.
    // The special zones, one list; too long for the line it runs on in the line below, as the
    // use does, so that four long names share both lines.
    std::string sonderzonen;
    // Empty cells are skipped and do not end the list, and the separator is set only if something
    // stands before it: "Lager", empty, "Archiv" gives "Lager, Archiv".
    for (int r = 1; r <= 4; ++r)
        if (const std::string zelle = GridSonderZonen->GetCell(0, r); !zelle.empty())
            sonderzonen += (sonderzonen.empty() ? "" : ", ") + zelle;
    // The head shared by pages 1, 2 and 3. Page 3 passes false and so goes without the special
    // zones.
    const auto kopf = [&](bool mitSonderzonen) {
        v.PDFWriteString(kit, "GueltigBis", GueltigBis->GetCaption(), true, N, 12);
        v.PDFWriteStringConditionalTwoLines(kit, "Hauptnutzung", "Hauptnutzung_1", "Hauptnutzung_2",
                                            Hauptnutzung->GetCaption(), 80, N, 12, 10);
        if (mitSonderzonen) {
            // Measured in the one line's size, whatever the use's lines left.
            kit.SelectFont(N);
            kit.SetTextSize(12);
            v.PDFWriteStringConditionalTwoLines(kit, "Sonderzonen", "Sonderzonen_1", "Sonderzonen_2", sonderzonen, 80,
                                                N, 12, 10);
        }
        adressregel();
        v.PDFWriteStringClipped(kit, "Gebaeudeteil", Objekt_Gebaeudeteil->GetCaption(), true, 80, N, 12);
        // The field name is chosen by comparing the pointer, with the last name as the remainder.
        // A further control added to the list would be printed in the field of the air
        // conditioning unless it gets a comparison of its own.
        for (TEdit* e : {Baujahr_Gebaeude, Baujahr_Waermeerzeuger, Baujahr_Klimaanlage})
            v.PDFWriteString(kit,
                             e == Baujahr_Gebaeude         ? "Baujahr_Gebaeude"
                             : e == Baujahr_Waermeerzeuger ? "Baujahr_Waermeerzeuger"
                                                           : "Baujahr_Klimaanlage",
                             e->GetCaption(), true, N, 12);
        v.PDFWriteString(kit, "Nettogrundflaeche",
                         v.FormatFloatText("###,##0", Nettogrundflaeche->GetCaption()) + " m\xB2", true, N, 12);
    };
    // With the box ticked the logo takes the place of the four address lines, so the two do not
    // overlap. Date and signature follow in either case. The photo needs both the page's request
    // and a path; page 7 passes false.
    const auto aussteller = [&](bool foto) {
        if (NWGAn(Aussteller_AusgabeART)) {
            if (NWGAn(cbAusstellerLogoTransp))
                v.PDFDrawFotoTransp(kit, "AusstellerLogo_OL", "AusstellerLogo_UR", AusstellerLogoPfad);
            else v.PDFDrawFoto(kit, "AusstellerLogo_OL", "AusstellerLogo_UR", AusstellerLogoPfad);
        } else {
            // As with the construction years, the last field name catches whatever the comparisons
            // leave, so list and comparisons have to grow together.
            for (TEdit* e : {Aussteller_Vorname_Name, Aussteller_Firma, Aussteller_Strasse_Nr, Aussteller_PLZ_Ort}) {
                const char* feld = e == Aussteller_Vorname_Name ? "Aussteller_Vorname_Name"
                                   : e == Aussteller_Firma      ? "Aussteller_Firma"
                                   : e == Aussteller_Strasse_Nr ? "Aussteller_Strasse_Nr"
                                                                : "Aussteller_PLZ_Ort";
                // The rows stand 6 mm apart.
                v.PDFWriteStringClipped(kit, feld, e->GetCaption(), true, 85, N, 12, 5.5);
            }
        }
        v.PDFWriteString(kit, "Erstellungsdatum", Erstellungsdatum->GetCaption(), true, N, 12);
        if (NWGAn(cbUnterschrift))
            v.PDFDrawFotoTransp(kit, "AusstellerUnterschrift_OL", "AusstellerUnterschrift_UR",
                                AusstellerUnterschriftPfad);
        if (foto && !GebaeudefotoPfad.empty())
            v.PDFDrawFoto(kit, "GebaeudeFoto_OL", "GebaeudeFoto_UR", GebaeudefotoPfad);
    };
    // Unticked and null boxes are passed on as false, not skipped, so the helper is called for
    // every box.
    const auto kreuz = [&](const char* feld, TCheckBox* box) { v.PDFSetCross(kit, feld, NWGAn(box)); };
    // The other use's text runs to the frame: from 150 mm on page 2, from 90 mm on page 5. On
    // page 2 the frame's bottom line at 232 mm leaves it room for two lines of the smallest size, the
    // second one's descenders clear of the line.
    const auto stromKreuze = [&](int breite, double hoehe) {
        kreuz("StromverbrauchHeizung", StromverbrauchHatHeizung);
        kreuz("StromverbrauchWarmwasser", StromverbrauchHatWW);
        kreuz("StromverbrauchLueftung", StromverbrauchHatLueftung);
        kreuz("StromverbrauchBeleuchtung", StromverbrauchHatBeleuchtung);
        kreuz("StromverbrauchKuehlung", StromverbrauchHatKuehlung);
        kreuz("StromverbrauchSonstiges", StromverbrauchHatSonstiges);
        v.PDFWriteStringClipped(kit, "StromverbrauchSonstigesText", StromverbrauchSonstigesText->GetCaption(), true,
                                breite, N, 8, hoehe);
    };
    // The zone's name ends before the area column's figures: 41 mm on page 4, 33 on the annex.
    const auto zonen = [&](int von, int bis, double schritt, double breite) {
        // von and bis are grid rows, the first data row being 1. Page 4 passes 1 to at most 6 and
        // the annex starts at 7. Without zones bis is 0, below von, which makes the range empty.
        v.PDFWriteTabColumnDbl(kit, "Zonen_col1", *GridZonen, "0", von, bis, 0, schritt, false, N, 9);
        v.PDFWriteTabColumnClipped(kit, "Zonen_col2", *GridZonen, von, bis, 1, schritt, breite, true, N, 9);
        v.PDFWriteTabColumnDbl(kit, "Zonen_col3", *GridZonen, "###,##0", von, bis, 2, schritt, false, N, 9);
        v.PDFWriteTabColumnDbl(kit, "Zonen_col4", *GridZonen, "0", von, bis, 3, schritt, false, N, 9);
    };
    const auto verbrauch1 = [&](bool anlage, int von, int bis, double schritt) {
        // Page 5 and the annex name their columns differently. Both lists keep the order of the
        // grid's columns, so one index serves as field and as column; an entry moved in one list
        // would put figures under the wrong heading.
        const char* felder[2][9] = {
            {"Verbrauch1_col1", "Verbrauch1_col2", "Verbrauch1_col3", "Verbrauch1_col4", "Verbrauch1_col5",
             "Verbrauch1_col6", "Verbrauch1_col7", "Verbrauch1_col8", "Verbrauch1_col9"},
            {"Tab_Energieverbrauch_Energietraeger", "Tab_Energieverbrauch_Zeitraum_von",
             "Tab_Energieverbrauch_Zeitraum_bis", "Tab_Energieverbrauch_Brennstoff", "Tab_Energieverbrauch_Anteil_WW",
             "Tab_Energieverbrauch_Klimafaktor", "Tab_Energieverbrauch_Kennwert_Heizung",
             "Tab_Energieverbrauch_Kennwert_WW", "Tab_Energieverbrauch_Kennwert"}};
        const char* const* f = felder[anlage ? 1 : 0];
        // The carrier ends before the period's first date, which ends at 62 mm.
        v.PDFWriteTabColumnClipped(kit, f[0], *GridVerbrauch1, von, bis, 0, schritt, 25, true, N, 9);
        v.PDFWriteTabColumn(kit, f[1], *GridVerbrauch1, von, bis, 1, schritt, false, N, 9);
        v.PDFWriteTabColumn(kit, f[2], *GridVerbrauch1, von, bis, 2, schritt, false, N, 9);
        v.PDFWriteTabColumnDbl(kit, f[3], *GridVerbrauch1, "###,###,##0", von, bis, 3, schritt, false, N, 9);
        v.PDFWriteTabColumnDbl(kit, f[4], *GridVerbrauch1, "###,###,##0", von, bis, 4, schritt, false, N, 9);
        v.PDFWriteTabColumnDbl(kit, f[5], *GridVerbrauch1, anlage ? "##,##0.00" : "##0.00", von, bis, 5, schritt, false,
                               N, 9);
        for (int c = 6; c <= 8; ++c)
            v.PDFWriteTabColumnDbl(kit, f[c], *GridVerbrauch1, "##,##0.0", von, bis, c, schritt, false, N, 9);
        // The average comes from the form's field, not from the rows printed here, so page 5 and
        // the annex show the same figure even though each holds a part of the rows.
        v.PDFWriteString(kit, anlage ? "Tab_Energieverbrauch_Durchschnitt" : "VerbrauchskennwertDurchschnitt",
                         FormatFloat("##,##0.0", MyStrToFloat(VerbrauchskennwertHeizungWW->GetCaption())), false, B, 9);
    };
    const auto verbrauch2 = [&](int von, int bis) {
        v.PDFWriteTabColumn(kit, "Verbrauch2_col1", *GridVerbrauch2, von, bis, 0, 4.59, false, N, 9);
        v.PDFWriteTabColumn(kit, "Verbrauch2_col2", *GridVerbrauch2, von, bis, 1, 4.59, false, N, 9);
        v.PDFWriteTabColumnDbl(kit, "Verbrauch2_col3", *GridVerbrauch2, "###,###,##0", von, bis, 2, 4.59, false, N, 9);
        v.PDFWriteString(kit, "VerbrauchskennwertStrom",
                         FormatFloat("##,##0.0", MyStrToFloat(VerbrauchskennwertStrom->GetCaption())), false, B, 9);
    };
    // Row n of the grid is recommendation n. Page 7 asks for rows 1 to 8, page 8 for 9 onwards,
    // both with a row height of 8, into which the wrapped texts must fit.
    const auto empfehlungen = [&](int von, int bis) {
        v.PDFWriteTabColumn(kit, "Tab_Empfehlungen_Nr", *GridModTipps, von, bis, 0, 8, false, N, 8);
        v.PDFWriteTabColumnWrapped(kit, "Tab_Empfehlungen_Bauteile", *GridModTipps, von, bis, 1, 8, 55, 8, true, N, 8);
        v.PDFWriteTabColumnWrapped(kit, "Tab_Empfehlungen_Beschreibung", *GridModTipps, von, bis, 2, 8, 105, 8, true, N,
                                   8);
    };
    const auto typ = [&] {
        // The second line has room down to the boxes at 65 mm.
        v.PDFWriteStringConditionalTwoLines(kit, "Objekt_Typ", "Objekt_Typ1", "Objekt_Typ2", Hauptnutzung->GetCaption(),
                                            43, N, 12, 10, 8);
    };
    // Font, size and alignment stay as the last helper left them, so a page sets them afresh
    // before text that relies on them.
    const auto schrift = [&](double groesse) {
        kit.SelectFont(N);
        kit.SetTextSize(groesse);
        kit.SetTextAlign(0);
    };

    // Page 1: the demand notice.
    seite(1, "Seite1");
    kopf(true);
    aussteller(true);
    PDFBand(kit, 0, "", 0.15);
    PDFEnergieverteilung(kit);
    // Page 2: the consumption notice.
    seite(2, "Seite2");
    schrift(10);
    kopf(true);
    aussteller(true);
    PDFBand(kit, 2, "", 0.15);
    PDFBand(kit, 3, "", 0.15);
    kreuz("rbEVWWenthalten", rbEVWWenthalten);
    stromKreuze(40, 4.2);
    // Page 3: certificate page 1.
    seite(3, "Seite3");
    schrift(10);
    kopf(false);
    aussteller(true);
    // The coordinate file names these crosses like the form's controls, so the name is looked up
    // by control id. A control missing in IdNamen makes at() throw, which ends the output with a
    // message.
    for (TCheckBox* b : {cbNeubau, cbVermietung, cbModernisierung, cbAushang, cbSonstiges, cbBedarf, cbVerbrauch,
                         cbEigentuemer, cbAussteller, cbZusaetzlicheInformationen})
        kreuz(IdNamen.at(static_cast<UINT>(b->GetId())).c_str(), b);
    // Page 4: the calculated demand.
    if (NWGAn(cbBedarf)) {
        seite(4, "Seite4");
        schrift(10);
        // With a requirement of 0 all four figures stay off the page, the actual values too,
        // because they would have nothing to be compared with.
        if (MyStrToFloat(qP_Soll->GetCaption()) > 0) {
            v.PDFWriteString(kit, "qP_Ist", v.FormatFloatText("##,##0.0", qP_Ist->GetCaption()), false, N, 10);
            v.PDFWriteString(kit, "qP_Soll", v.FormatFloatText("##,##0.0", qP_Soll->GetCaption()), false, N, 10);
            v.PDFWriteString(kit, "HT_Ist", v.FormatFloatText("##0.00", HT_Ist->GetCaption()), false, N, 10);
            v.PDFWriteString(kit, "HT_Soll", v.FormatFloatText("##0.00", HT_Soll->GetCaption()), false, N, 10);
        }
        // The returned scale is kept, since the CO2 element depends on it. With F at 500, an own
        // value of 260 lies above 250 and sends the element to the left; exactly 250 does not.
        const double F = PDFBand(kit, 1, "", 0.15);
        // The CO2 element where the band leaves room: left when the own value stands in its right half.
        v.PDFWriteCO2(kit, MyStrToFloat(qP_Ist->GetCaption()) > F / 2, N, CO2_Ist->GetCaption(), true);
        schrift(10);
        // The carrier takes the heating column's room up to its figures, which end at 76 mm.
        v.PDFWriteTabColumnClipped(kit, "Endenergie_col1", *GridEndenergie, 1, 3, 0, 4.5, 40, true, N, 9);
        // Field numbers run one ahead of the grid's columns, as the first field holds the carrier:
        // column 1 goes to Endenergie_col2. Column 6, the total, is bold.
        for (int c = 1; c <= 6; ++c)
            v.PDFWriteTabColumnDbl(kit, "Endenergie_col" + std::to_string(c + 1), *GridEndenergie, "##,##0.0", 1, 3, c,
                                   4.5, false, c == 6 ? B : N, 9);
        // The form's total of a row without parts reads 0,0; the page leaves it out, as it
        // leaves the parts.
        const auto mitTeilen = [this](int r) {
            // Looks at the five parts of a row, columns 1 to 5; one filled cell is enough for the
            // total to be printed. It is passed for column 6 alone, the parts themselves have no
            // such condition.
            for (int c = 1; c <= 5; ++c)
                if (!GridVerteilungEnergiebedarf->GetCell(c, r).empty()) return true;
            return false;
        };
        for (int c = 1; c <= 6; ++c)
            v.PDFWriteTabColumnDbl(kit, "Verteilung_col" + std::to_string(c + 1), *GridVerteilungEnergiebedarf,
                                   "##,##0.0", 1, 3, c, 4.5, false, c == 6 ? B : N, 9,
                                   c == 6 ? std::function<bool(int)>(mitTeilen) : std::function<bool(int)>());
        // With 8 zones, rows 1 to 6 stand here and 7 and 8 on page 9. The cross below points to
        // them, so both limits of 6 and the annex's start at 7 belong together.
        zonen(1, std::min(z, 6), 4.5, 41);
        v.PDFSetCross(kit, "cbWeitereZonen", z > 6);
        for (TCheckBox* b : {ErneuerbarBeruecksichtigt, ErneuerbarHeizung, ErneuerbarWW, ErneuerbarBeleuchtung,
                             ErneuerbarLueftung, ErneuerbarKuehlung})
            kreuz(IdNamen.at(static_cast<UINT>(b->GetId())).c_str(), b);
        // These four names differ from their controls' names, so they are written out instead of
        // being looked up by id.
        kreuz("LueftungFenster", cbFensterlueftung);
        kreuz("LueftungSchacht", cbSchachtlueftung);
        kreuz("LueftungOhneWRG", cbLueftungsanlageOhneWRG);
        kreuz("LueftungMitWRG", cbLueftungsanlageMitWRG);
    }
    // Page 5: the recorded consumption.
    if (NWGAn(cbVerbrauch)) {
        seite(5, "Seite5");
        // The " 1)" goes as text 3 to the grey arrows of both bands, whose image is a little
        // smaller here than on the notice pages, 0.13 against 0.15.
        PDFBand(kit, 2, " 1)", 0.13);
        PDFBand(kit, 3, " 1)", 0.13);
        kreuz("rbEVWWenthalten", rbEVWWenthalten);
        schrift(10);
        stromKreuze(100, 0);
        verbrauch1(false, 1, std::min(vz, 3), 4.59);
        // One table with more than three rows is enough for the note. More than six zones do not
        // bring it, since it speaks of consumption data; page 4 has its own cross for them.
        if (vz > 3 || s > 3)
            v.PDFWriteString(kit, "WeitereVerbrauchsdaten", "Weitere Verbrauchsdaten auf gesondertem Blatt", true, N,
                             9);
        verbrauch2(1, std::min(s, 3));
        schrift(10);
        // Both run to the box's right edge at 192 mm; the category has room for a second line
        // above the label "Sonderzonen" at 197 mm.
        v.PDFWriteStringClipped(kit, "Gebaeudekategorie", Hauptnutzung->GetCaption(), true, 68, N, 9, 4.5);
        // Four rows from 201 mm end above the box's bottom line at 214 mm.
        v.PDFWriteTabColumnClipped(kit, "Sonderzonen_col1", *GridSonderZonen, 1, 4, 0, 3.8, 68, true, N, 9);
    }
    // Page 7: the recommendations and the comparison of the variants.
    seite(7, "Seite7");
    adressregel();
    typ();
    kreuz("rbModMoeglich", rbModMoeglich);
    kreuz("rbModNichtMoeglich", rbModNichtMoeglich);
    // The full range is passed whatever the number of recommendations, so unused rows are read as
    // empty cells. From the ninth on they go to page 8, which the cross below announces.
    empfehlungen(1, 8);
    v.PDFSetCross(kit, "cbWeitereEmpfehlungen", m > 8);
    // The measures' numbers end before the next column (147 mm) and the frame.
    v.PDFWriteStringClipped(kit, "Tab_Vergleich_GemaessNummern_Mod1", GridModVergleich->GetCell(2, 1), true, 50, N, 9);
    v.PDFWriteStringClipped(kit, "Tab_Vergleich_GemaessNummern_Mod2", GridModVergleich->GetCell(4, 1), true, 40, N, 9);
    const char* vergleich[] = {"Tab_Vergleich_IstZustand", "Tab_Vergleich_Werte_Mod1", "Tab_Vergleich_Prozent_Mod1",
                               "Tab_Vergleich_Werte_Mod2", "Tab_Vergleich_Prozent_Mod2"};
    // Column c goes to entry c - 1 of the names. Columns 3 and 5 are percentages and get no
    // decimals, the others get one.
    for (int c = 1; c <= 5; ++c)
        v.PDFWriteTabColumnDbl(kit, vergleich[c - 1], *GridModVergleich, c == 3 || c == 5 ? "0" : "##,##0.0", 2, 4, c,
                               16, true, N, 9);
    aussteller(false);
    // Page 8: the further recommendations.
    if (m > 8) {
        // Row 9 follows on the eight rows of page 7; with m = 10, rows 9 and 10 stand here.
        // Address and building type are repeated so that the page can be told on its own.
        seite(8, "Seite8");
        adressregel();
        typ();
        empfehlungen(9, m);
    }
    // Page 9: the further consumption rows and zones.
    if (AnlageErforderlich(vz, s, z)) {
        seite(9, "Seite9");
        adressregel();
        // Each table is continued only if it overflowed, starting right after the last row shown
        // before: 4 after the three rows of page 5, 7 after the six zones of page 4. With 5 fuel
        // rows, 2 power rows and 6 zones, the annex shows fuel rows 4 and 5 alone.
        if (vz > 3) verbrauch1(true, 4, vz, 4.5875);
        if (s > 3) verbrauch2(4, s);
        if (z > 6) zonen(7, z, 4.59, 33);
    }
}

} // namespace certprint
