#pragma once
// TForm1WG: the residential certificate form. Nine pages of input fields and grids under a
// tool bar with the quality-seal switch, the main menu and a status bar. Every file, PDF,
// mailing, help and info command goes through MenueSymbolleiste; the handlers of single
// controls tie the fields together (the basis of the certificate, who collected the data,
// the seal's preconditions, the copies into the seal's key figures, the caption), and the
// "Tabelle" menu clears rows, columns or whole tables of the grid that has the focus.

#include "controls/TEingabeGrid.h"
#include "start/Formular.h"

#include "owl/TDialog.h"
#include "owl/TFrameWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TListBox;
class TPageControl;
class TPictureView;
class TRadioButton;
class TStatic;
class TStatusBar;
class TGadgetWindow;
class TCommandEnabler;
class TTabSheet;

namespace certprint {

class TArchivsatz;
class TFileDrop;
class TKennwortablage;
class TIniFile;
class TOptions1;
class TForm1WG;
class TPdfKit;
struct TFeldkasten;

// The surface of the form below the tool bar: the pages and their controls, built from a
// template made in code. It hands every notification of its controls to the form.
class TForm1WGFlaeche : public TDialog
{
public:
    explicit TForm1WGFlaeche(TForm1WG& form);
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void CmOk() override {}
    void CmCancel() override {}
    void SetupWindow() override;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

private:
    friend class TForm1WG;
    TForm1WG& Form;
};

class TForm1WG : public TDecoratedFrame, public TZertifikatFormular
{
public:
    static constexpr int Breite = 1018, Hoehe = 678; // the client area [pixels]
    static constexpr const char* Titel = "vexa - Energieausweis f\xFCr Geb\xE4ude";

    // Builds the window (not shown) and runs FormCreate.
    TForm1WG();
    ~TForm1WG() override;

    // --- what the start asks of a form
    bool DateiOeffnen(const std::string& datei, bool archivOeffnen, bool still) override;
    bool PDFAusgabe(int ausgabeart) override;
    std::string PdfDatei() const override { return LetztePdfDatei; }
    void Zeigen() override;
    void ErsteSeiteWaehlen() override;
    void StatusText(const std::string& text) override;
    void InVordergrund() override;
    int Ausfuehren() override;

    // --- set-up
    void FormCreate();
    void BedarfsausweisVorbelegen();
    void EingabefelderFreigeben();
    void HinweiseSetzen();

    // The check of missing and badly formed entries: "ok", or "DatenStatus:" and one line a
    // finding. Import mode: after a file was read (with its evaluation values), else before the output.
    void DatenStatusPruefen(bool importModus, std::string& bericht);

    // --- commands: the id of the menu item or tool button
    void MenueSymbolleiste(UINT sender);
    void MenueOnlineHelpClick();
    void Einstellungen1Click();
    void VersionPruefenClick();

    // --- the archive file, its open, read and save (wohnen/TForm1WGArchiv.cpp)
    // One pass of the whole form over the file: rwmRead, rwmWrite, rwmClear (no file) or
    // rwmCompare. False when a binding stopped it: a read keeps the message in
    // LetzterLesefehler, a compare found a difference, a write could not write the file
    // (and said so). A read of a ".xml" file is the XML import.
    bool ArchivLesenSchreiben(const std::string& datei, int mode);
    // The key table's pass of the form over ini (a read: over the record the file was read
    // into); nur: only the keys of that record. False with the stopping message in fehler.
    bool Durchlauf(TIniFile* ini, int mode, const TArchivsatz* nur, std::string& fehler);
    bool RWControlVarianten(TIniFile* ini, int mode, const std::string& section, const std::string& basis,
                            const std::string& suffix, TEdit* ist, TEdit* v1, TEdit* v2, int kind);
    // The seal's variant envelope grid (suffix "_1"/"_2") and plant grid, with their refreshes.
    void RWGuetesiegelHuelle(TIniFile* ini, int mode, const std::string& section, TEingabeGrid* grid,
                             const std::string& suffix);
    void RWGuetesiegelAnlage(TIniFile* ini, TEingabeGrid* grid, const std::string& suffix, const std::string& section,
                             int mode);
    // The file read into the form, its release tested, the pictures loaded and the data
    // checked; a problem is shown. False when the read itself failed (a bad value, a release
    // too low, a picture), true also when only the data check found something.
    bool DateiEinlesen(const std::string& datei, bool bildgroessePruefen);
    // Whether the form may be left (Cancel keeps it): the form saved into its archive file
    // when it differs, after the question. False also when the file cannot be written.
    bool SpeichernAbfrage(bool fragen);
    // True when the form was written to the file chosen.
    bool MenueSpeichernUnter();
    // The XML interface file read into the form (wohnen/TForm1WGXml.cpp): read into a
    // record of the archive's keys, which the form then binds.
    bool XmlImportWG(const std::string& datei, int mode);
    // A consumption cell also of the rows below the grid's 25, which the file keeps.
    std::string VerbrauchZelle(int col, int row) const;
    void VerbrauchZelleSetzen(int col, int row, const std::string& text);
    // The rating of one row of a seal grid, run by the archive pass after the row was read
    // (and by the not-renovated rule); set by the seal mode. A failure is ignored.
    std::function<void(TEingabeGrid& grid, int zeile)> SiegelzeileBewerten;
    // Held texts of the archive: the seal identifier, the last read pass's failure, the
    // program's version; the form holds unsaved data the archive file lacks (a failed import).
    std::string LetzterLesefehler, ProgrammVersion = "3.1.1";
    bool UngesichertNachFehler = false;
    // The archive bytes the form would write (nothing written), and those of the form as set
    // up or made new: a form still equal to them holds nothing typed.
    std::string Formularinhalt();
    std::string LeerInhalt;
    // Before another archive takes the form's place: true to go on (saved, or nothing to save).
    bool VorOeffnenFragen();
    // The damaged archive opened last: its old bytes are kept before the first save writes it.
    std::string DefekteArchivdatei;
    // The consumption rows 26 to 45, by (column, row).
    std::map<std::pair<int, int>, std::string> VerbrauchWeitereZeilen;

    // --- pictures: sender is one of the three images or drop targets
    void GraphikLaden(TWindow* sender);
    void GraphikLaden(TFileDrop* sender);
    void btnEntfernenGebaeudeFotoClick();
    void btnEntfernenAusstellerLgoClick();
    void btnEntfernenUnterschriftClick();

    // --- field rules
    void cbBedarfClick();
    void cbVerbrauchClick();
    void cbZusaetzlicheInformationenClick();
    void cbEigentuemerClick();
    void cbAusstellerClick();
    void QSPassCheckBoxClick();
    void GuetesiegelVoraussetzungPruefen();
    // The four seal pages follow QSPassCheckBox.
    void SiegelseitenZeigen();
    void ANChange();
    void HtChange();
    void Ht_EnEVChange();
    void AdresseChange();
    // The plant ratings of a seal plant row (1 heating, 2 hot water); filled by the seal mode.
    void QSAnlagenBewertungAktualisieren(int zeile);
    void MitHeizungKombiniertAnwenden(int zeile, int spalte, TStringGrid* grid);

    // --- the "Tabelle" menu
    void TabellenmenueSetzen(bool aktiv, TStringGrid* grid, bool nachruecken = false);
    void GridEnter(TEingabeGrid& grid);
    void GridExit(TEingabeGrid& grid);
    void GridSelectCell(TEingabeGrid& grid, int col, int row);

    // --- closing
    bool FormCloseQuery();
    void FormClose();
    bool CanClose() override;

    // --- the controls, also by name
    TWindow* Feld(const std::string& name) const;
    TEdit* Edit(const std::string& name) const;
    TCheckBox* Box(const std::string& name) const;
    TEingabeGrid* Grid(const std::string& name) const;
    const std::map<std::string, TWindow*>& Felder() const { return Namen; }
    // The "i" beside a field or group with a hint, by the name of its first control.
    TStatic* Info(const std::string& name) const;

    TForm1WGFlaeche* Flaeche;
    TPageControl* PageControl1;
    TTabSheet *TabSheetAllgemein, *TabSheetAussteller, *TabSheetEnergiebedarf, *TabSheetEnergieverbrauch,
        *TabSheetModTipps, *TabSheetQSAufnahme, *TabSheetQSModTipps1, *TabSheetQSModTipps2, *TabSheetQSParameters;
    TCheckBox *cbNeubau, *cbVermietung, *cbModernisierung, *cbSonstiges, *cbBedarf, *cbVerbrauch, *cbEigentuemer,
        *cbAussteller, *cbZusaetzlicheInformationen;
    TEdit *GueltigBis, *Erstellungsdatum, *Objekt_Typ, *Objekt_Strasse, *Objekt_PLZ, *Objekt_Ort, *Objekt_Gebaeudeteil,
        *Baujahr_Gebaeude, *Baujahr_Anlage, *Anzahl_Wohneinheiten, *AN;
    TGroupBox *PanelGebaeudefoto, *PanelAusstellerLogo, *PanelUnterschrift;
    TPictureView *ImageGebaeudeFoto, *ImageAusstellerLogo, *ImageUnterschrift;
    TButton *btnEntfernenGebaeudeFoto, *btnEntfernenAusstellerLogo, *btnEntfernenUnterschrift;
    TEingabeGrid* GridImport;
    TListBox* FileListBox1;
    TEdit *Aussteller_Vorname_Name, *Aussteller_Firma, *Aussteller_Strasse_Nr, *Aussteller_PLZ_Ort, *VexaAusstellerNr;
    TCheckBox *Aussteller_AusgabeART, *cbUnterschrift, *cbAusstellerLogoTransp;
    TEingabeGrid *GridEnergieBedarf, *GridEnergieVerbrauch, *GridVerbrauchHeader, *GridModTipps, *GridModVergleich;
    TEdit *qP, *qE, *Ht, *qP_EnEV, *Ht_EnEV, *CO2, *qVerbrauch;
    TCheckBox *cbEEEinsetzbarkeit, *cbEEHeizung, *cbEEWarmwasser, *cbEELueftung, *cbEEKuehlung;
    TCheckBox *cbFensterlueftung, *cbSchachtlueftung, *cbLueftungsanlageOhneWRG, *cbLueftungsanlageMitWRG, *cbEVKuehlung;
    TRadioButton *rbEVWWenthalten, *rbEVWWnichtEnthalten, *rbModMoeglich, *rbModNichtMoeglich;
    TCheckBox *chbVereinfachungenUWert, *chbVereinfachungenFlaechen, *chbVereinfachungenAnlage;
    TEingabeGrid *GridQSAufnahmeHuelle, *GridQSAufnahmeAnlage, *GridQSMod1Huelle, *GridQSMod1Anlage, *GridQSMod2Huelle,
        *GridQSMod2Anlage;
    TCheckBox* QSPassCheckBox;
    TStatusBar* StatusBar1;
    std::unique_ptr<TFileDrop> FileDropGebaeudeFoto, FileDropAusstellerLogo, FileDropUnterschrift;
    std::unique_ptr<TOptions1> Options1;

    // --- the form's state
    std::string Programmordner, Archivordner, VersandtOrdner, NichtVersandtOrdner, Einstellungsdatei;
    bool Onlinehilfe = false; // the settings name an online help address
    std::string AktuelleArchivdatei, Zertifikatsnummer, InterfaceRelease, LeseStatus, Hilfedatei;
    std::string GebaeudefotoPfad, AusstellerLogoPfad, AusstellerUnterschriftPfad;
    std::string Mailtext;
    // Held texts of the archive file: the program that wrote it, the hot-water demand of the
    // actual state and of the variants, and the three choices of the evaluation.
    std::string SoftwareText, QtwText, QtwText1, QtwText2, RadioLueftungText, RadioVerfahrenQhText,
        RadioVerfahrenEPText;
    bool DateiWirdGelesen = false;
    bool OhneSpeicherfrage = false;
    std::string LetztePdfDatei;
    // The form ended by its closing (the program is to end).
    bool Beendet = false;

    // --- the agency (wohnen/TForm1WGAgentur.cpp): where the mailing finds this form's archives,
    // the issuer data, the seal's online check, the mailing command and its result
    void AgenturEinrichten();
    // nachsatz: appended to the message of a failed online query (what the failure stopped).
    bool AusstellerdatenHolen(bool online, const std::string& nachsatz = {});
    bool GuetesiegelCredentialsPruefen();
    bool GuetesiegelPruefen();
    void GuetesiegelAkzeptiertMelden(const std::string& userid, const std::string& password);
    void SendLumoFilesClick();
    // The agency account of the requests: what the settings dialog's fields hold.
    void Konto(std::string& userid, std::string& password) const;
    bool AktuelleDateiVerschoben = false;
    // --- the PDF output (wohnen/TForm1WGPdf.cpp) and the seal pages (wohnen/Guetesiegel*.cpp)
    // The page blocks of page set 10 (certificate) or 20 (notice) into the kit, each on its
    // template page; the coordinate table must be loaded and the fonts set. Also the dry run
    // that checks the order of the coordinate file.
    void PDFSeitenSchreiben(TPdfKit& pdf, int seitensatz);
    // One scale arrow (lengths in mm; the picture's name in the program's Vorlagen folder).
    void PDFSetArrow(TPdfKit& pdf, const std::string& beschriftung, double skalaLinks, double bezugY,
                     double skalaBreite, double position, double maximum, double einzugLinks, double einzugRechts,
                     const std::string& wert, const std::string& einheit, const std::string& bild, double massstab,
                     bool beschriftungLinks, bool pfeilUnten);
    // The seal mark with the seal identifier on the current page, in seal mode only.
    void GueteSiegelZeichnen(TPdfKit& pdf);
    // Pages 10 to 13 of the seal template, in seal mode only.
    void QSSeitenSchreiben(TPdfKit& pdf, const std::string& adresse, const std::string& strasse,
                           const std::string& ort);
    // The seal pages' pieces: a rating picture (0 to 3) at a point; a value arrow on a scale
    // of 0 to 400 (base + "_Start", base + "_Laenge" in the coordinate file); three values of
    // a quantity on one line (existing at the field, the variants at x + d1 and x + d2); one
    // variant's page; the pictogram's 8-bit overlays and its drawing, each with its message.
    void PDFBewertungsbildZeichnen(TPdfKit& pdf, int bewertung, double x, double y);
    // The seal pages' rating pictures of the program folder: the first that cannot be read
    // (empty: all can).
    std::string FehlendesBewertungsbild() const;
    // A value arrow's place on its scale (its points looked up in the coordinate file's order)
    // and its picture's box [mm].
    struct TWertpfeil
    {
        std::string Bild;
        double Wert = 0, X = 0, Y0 = 0, Massstab = 0, SkalaX = 0, SkalaLaenge = 0;
        double Breite = 5.6, Hoehe = 6; // [mm]
    };
    TWertpfeil PDFWertPfeilSetzen(TPdfKit& pdf, const std::string& basis, const std::string& bild, double wert);
    // The arrow with its value and caption beside it, left of it (links) or right, the caption's
    // baseline at `zeile` [mm] and the value a line above it (beschriftungZuerst) or below. With
    // `kante` the texts end (links) or start there [mm] instead of beside the arrow.
    void PDFWertPfeilZeichnen(TPdfKit& pdf, const TWertpfeil& pfeil, bool links, double zeile, bool beschriftungZuerst,
                              bool schwarz, const std::string& beschriftung, const double* kante = nullptr);
    // One arrow, its texts left of it (links) unless they would run out of the scale's box.
    void PDFWertPfeilZeichnen(TPdfKit& pdf, const std::string& basis, const std::string& bild, double wert, bool links,
                              bool beschriftungZuerst, bool schwarz, const std::string& beschriftung);
    // A scale's arrow of the existing state (grey) and, with `wert`, the variant's (black),
    // pointing down to the bar or up to it: the texts of each beside it, in the scale's box and
    // clear of the other arrow and its texts, the left arrow's to its left and the right one's to
    // its right where they fit, else on the inner side or a line further from the bar; two arrows
    // too close for that near an end of the scale have both their texts on its open side, the
    // nearer arrow's beside it and the other's after them.
    void PDFWertSkalaZeichnen(TPdfKit& pdf, const std::string& basis, const std::string& grau,
                              const std::string& schwarz, double ist, const double* wert, const std::string& variante,
                              bool nachUnten);
    // `rechts` > 0: the three values right-aligned that far right of their columns' points.
    void QSWertzeileSchreiben(TPdfKit& pdf, const std::string& feld, double d2, double d1, const std::string& ist,
                              const std::string& var1, const std::string& var2, const std::string& muster,
                              double rechts = 0);
    void QSVarianteSeiteSchreiben(TPdfKit& pdf, TStringGrid* huelle, const std::string& kurz,
                                  const std::string& adresse, const std::string& variante,
                                  const std::string& endenergie, const std::string& primaerenergie, int seite,
                                  TStringGrid* anlage);
    bool AddMaskedImageToTempFile(const std::string& bild, const std::string& arbeitsdatei, bool ueberlagern);
    // `pfeil`: a scale arrow, its white ground let through (PfeilbildLaden).
    bool AddMaskedImage(TPdfKit& pdf, const std::string& datei, double x, double y, double massstab,
                        bool pfeil = false);
    // "vexa-" + certificate number, and the document's fonts, set by the output.
    std::string GueteSiegelID;
    int PdfSchrift = 0, PdfSchriftFett = 0;
    // The seal checks of the agency's services, before and after the data status check: false
    // ends the output. Unset: passed.
    std::function<bool()> GuetesiegelZugangPruefen, GuetesiegelOnlinePruefen;

    // --- the quality-seal mode (wohnen/Guetesiegel.cpp)
    // The rating limits (rows 1 to 4 the envelope's U-values, 5 to 8 the plant), column 1
    // green up to, column 2 yellow up to, as texts with a decimal comma.
    struct TBewertungsgrenzen
    {
        std::string Zellen[8][3];
        std::string GetCell(int spalte, int zeile) const;
        void SetCell(int spalte, int zeile, const std::string& text);
    } GridBewertung;
    // 0 white (not rated), 1 green, 2 yellow, 3 red: the existing or the recommended state of
    // a row of an envelope or plant grid.
    int QSBewertungBerechnen(TStringGrid* grid, bool huelle, int zeile, bool empfohlen);
    void QSBewertungsbildSetzen(TStringGrid* grid, int spalte, int bewertung, int zeile);
    void QSModHuelleUebernehmen(TStringGrid* grid, int zeile, int bewertung, const std::string& uwert);
    // A variant's envelope row not renewed ("nein") keeps the surveyed U-value.
    void UWertOhneSanierung(const std::string& text, TStringGrid* grid, int zeile);
    void QSGridsInitialisieren();
    void QSModGridsInitialisieren(TEingabeGrid* huelle, TEingabeGrid* anlage);
    // A key-figure edit changed (its name): the fields and ratings that follow it.
    void QSKennzahlGeaendert(const std::string& name);
    // For the archive pass after it bound row `zeile` of a seal table: 'A' the survey's
    // envelope, 'B' a variant's envelope, 'C' the survey's plant, 'D' a variant's plant.
    void QSTabellenzeileGebunden(char tabelle, TStringGrid* grid, int zeile, int mode);
    int Jahr = 0;               // this year, taken when the seal grids are set up
    QImage Bewertungsbilder[4]; // the grids' rating pictures

    // The control's id for a notification of the surface; its handler.
    void Steuerung(UINT id, UINT code);
    // The close query, then the close; the window goes off the screen.
    void Schliessen();

    // Where the settings dialog keeps its passwords (the tests' own store); empty: the desktop's.
    static std::function<std::unique_ptr<TKennwortablage>()> Kennwortablage;

    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvCommandEnable(TCommandEnabler& ce) override;
    void EvClose() override;

protected:
    void SetupWindow() override;

private:
    friend class TForm1WGFlaeche;
    friend struct TForm1WGBau;
    void Aufbauen();
    void GridsVerbinden();
    void QSGridsVerbinden();
    void BildLaden(TWindow* sender, const std::string& datei);
    void FensterTitelSetzen();
    void BasisRegel(TCheckBox* geklickt, TCheckBox* andere);
    void Registrieren(const std::string& name, TWindow* w, int id);
    std::map<std::string, TWindow*> Namen;
    std::map<std::string, TStatic*> Infos;
    std::map<UINT, std::string> IdNamen;
    TGadgetWindow* Werkzeugleiste = nullptr;
    bool Laeuft = false; // Ausfuehren runs the loop
    DECLARE_RESPONSE_TABLE(TForm1WG);
};

// The lists of the seal grids: carriers, heating and hot-water systems.
const std::vector<std::string>& QSEnergietraeger();
const std::vector<std::string>& QSHeizsysteme();
const std::vector<std::string>& QSWarmwassersysteme();

// The carriers of the drop-down lists of the energy grids, in their order.
const std::vector<std::string>& Energietraegerliste();

// The residential archive or exchange file read into a record by the key table alone, with
// its checks, as the form's read binds it (wohnen/TForm1WGArchiv.cpp).
TArchivsatz ArchivsatzWGLesen(const std::string& datei);
// The bytes of such a file, read as that file.
TArchivsatz ArchivsatzWGAusText(std::string_view bytes);
// The same into `satz`, which is emptied first and keeps its storage (for a run of many files).
void ArchivsatzWGAusText(std::string_view bytes, TArchivsatz& satz);
// Where a control, held text or grid cell of the residential form is kept in the archive;
// false for one the key table does not bind in every pass.
bool ArchivortWG(const std::string& ziel, std::string& sektion, std::string& schluessel);
bool ArchivortWG(const std::string& tabelle, int col, int row, std::string& sektion, std::string& schluessel);
// An XML interface file read into a record of the residential archive's keys, in the
// order of the import, with the values the form takes (wohnen/TForm1WGXml.cpp).
TArchivsatz XmlSatzWGLesen(const std::string& datei);

// The factory of the start: the residential or the non-residential form.
TFormularFabrik FormularFabrik();

} // namespace certprint
