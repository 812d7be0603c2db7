#pragma once
// TForm1NWG: the non-residential certificate form. Seven pages of input fields and grids
// under a tool bar, the main menu and a status bar. Every file, PDF, mailing, help and info
// command goes through MenueSymbolleiste. The demand and consumption grids keep their totals
// as cells change, the basis boxes show and hide their pages, and ArchivLesenSchreiben moves
// the whole form to and from its archive file, key by key in the order of its key table (a
// written file is saved once, at the end of the pass).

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

namespace pdf {
class TPdfDokument;
}

namespace certprint {

class TArchivsatz;
class TIniFile;

class TFileDrop;
class TKennwortablage;
class TPdfKit;
class TOptions1;
class TForm1NWG;

// The surface of the form below the tool bar: the pages and their controls, built in code.
// It hands every notification of its controls to the form.
class TForm1NWGFlaeche : public TDialog
{
public:
    explicit TForm1NWGFlaeche(TForm1NWG& form);
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void CmOk() override {}
    void CmCancel() override {}
    void SetupWindow() override;

private:
    friend class TForm1NWG;
    TForm1NWG& Form;
};

class TForm1NWG : public TDecoratedFrame, public TZertifikatFormular
{
public:
    static constexpr int Breite = 992, Hoehe = 696; // the client area [pixels]
    static constexpr const char* Titel = "vexa - Energieausweis f\xFCr Nichtwohngeb\xE4ude";

    // Builds the window (not shown) and runs FormCreate.
    TForm1NWG();
    ~TForm1NWG() override;

    // --- what the start asks of a form
    bool DateiOeffnen(const std::string& datei, bool archivOeffnen, bool still) override;
    bool PDFAusgabe(int ausgabeart) override;
    std::string PdfDatei() const override { return PdfAusgabeDatei; }
    void Zeigen() override;
    void ErsteSeiteWaehlen() override;
    void StatusText(const std::string& text) override;
    void InVordergrund() override;
    int Ausfuehren() override;

    // --- set-up
    void FormCreate();
    void TabellenEinrichten();
    void EingabefelderFreigeben();
    void HinweiseEinrichten();

    // The archive pass over the whole form (mode rwmRead, rwmWrite, rwmClear, rwmCompare);
    // false when a binding stopped it (compare: the file differs from the form).
    bool ArchivLesenSchreiben(const std::string& datei, int mode);

    // --- commands: the id of the menu item or tool button
    void MenueSymbolleiste(UINT sender);
    void MenueOnlineHelpClick();
    void Einstellungen1Click();
    void VersionpruefenClick();
    // The mailing's folders, list file and subject: this form's.
    void VersandEinrichten();
    // --- files
    // The form's own question before it is left or saved (fragen: "sichern?" with Cancel, else
    // "überschreiben?"); false when the user cancelled or the write failed.
    bool SpeichernAbfrage(bool fragen);
    // The archive bytes the form would write (nothing written), and those of the form as set
    // up or made new: a form still equal to them holds nothing typed.
    std::string Formularinhalt();
    std::string LeerInhalt;
    // Before another archive takes the form's place: true to go on (saved, or nothing to save).
    bool VorOeffnenFragen();
    // Reads the file into the form with its release test, pictures and mandatory-field check;
    // problems are shown and kept in LeseStatus. Always true.
    bool DateiEinlesen(const std::string& pfad, bool bildgroessePruefen);
    // The mandatory-field check: false, with the message in Pruefmeldung and the field marked
    // on its page, at the first failure.
    bool PflichtfelderPruefen();
    // True when the form was written to the file chosen.
    bool SpeichernUnter();
    // The certificate number of an issuer number (empty until the agency's services give one).
    std::string ZertifikatsnummerBilden(const std::string& ausstellerNr);

    // --- pictures: sender is one of the three images or drop targets
    void GraphikLaden(TWindow* sender);
    void GraphikLaden(TFileDrop* sender);
    void btnEntfernenGebaeudeFotoClick();
    void btnEntfernenAusstellerLogoClick();
    void btnEntfernenUnterschriftClick();

    // --- the grid cells' editor (the carrier list, positive numbers for the zones' figures)
    void AdvStringGridGetEditorType(TEingabeGrid& grid, int col, int row, TEditorArt& art);

    // --- grids and sums
    void AlleSummenBerechnen();
    // The totals of rows first to last of one of the three grids with totals.
    void SummenBerechnen(TStringGrid* grid, int ersteZeile, int letzteZeile);
    double TextAlsZahl(const std::string& text) const;
    void ZellfarbenSetzen(TStringGrid* grid, const TColor& farbe, int ersteZeile, int letzteZeile, int ersteSpalte,
                          int letzteSpalte);
    // Whether the certificate needs its annex page for the rows and zones used.
    bool AnlageErforderlich(int zeilenVerbrauch1, int zeilenVerbrauch2, int zonen) const;
    // A field marked by the mandatory-field check: its colour back, once, on entering it.
    void MarkierungZuruecksetzen(TWindow* sender);
    // Marks the edit yellow until the user enters it.
    void FeldMarkieren(TEdit* feld);

    // --- the band scales and the energy distribution chart of the PDF pages (positions [mm])
    // The scale's labels; its full-scale value F, 0 when none was drawn.
    double PDFScaleBandTacho(TPdfKit& pdf, int font, double bandLinks, double beschriftungY, double W, double referenz,
                             double platzierung, double groesse, double& h0, double& letzteMitte, double& M);
    // The black arrow of the building's own value, its caption and its value in a grey box.
    void PDFBandTachoWert(TPdfKit& pdf, const std::string& beschriftung, double bandLinks, double bezugY, double W,
                          double wert, double F, double h0, double letzteMitte, double M, const std::string& wertText,
                          const std::string& einheit, const std::string& datei, double massstab, bool unten);
    // A grey arrow of a comparison value with its two or three texts.
    void PDFBandTachoVergleich(TPdfKit& pdf, int font1, double bandLinks, double bezugY, double W, double wert,
                               double F, double h0, double letzteMitte, double M, int font2, double groesse1,
                               double groesse2, const std::string& text1, const std::string& text2,
                               const std::string& text3, const std::string& datei, double massstab, bool textLinks,
                               bool unten);
    void PDFEnergieverteilungAchsen(TPdfKit& pdf, double links, double unten, double rechts, double oben, double textX,
                                    int font, double summe1, double summe2, double summe3, double& achsenMaximum,
                                    double mitten[3]);
    void PDFEnergieverteilungBalken(TPdfKit& pdf, double& balkenOben, double achsenMaximum, double wert, double mitte,
                                    double hoehe, double breite, double c, double m, double y, double k);
    // The whole chart from the demand split, at its three fields of the coordinate file.
    void PDFEnergieverteilung(TPdfKit& pdf);
    // The fonts the output added: Helvetica and Helvetica-Bold.
    int SchriftNormal = 0, SchriftFett = 0;
    // The pages' fields into the kit, at the places of the loaded coordinate file (a dry run
    // writes them into a recorder); a field missing there is told.
    void PDFSeitenSchreiben(TPdfKit& kit);
    // The template into the document; false, after the message, when it cannot be read.
    bool PDFVorlageOeffnen(pdf::TPdfDokument& pdf, const std::string& datei);
    // The used rows of the zones, of both consumption grids and of the recommendations, as the
    // last output counted them.
    int ZahlZonen = 0, ZahlVerbrauch1 = 0, ZahlVerbrauch2 = 0, ZahlEmpfehlungen = 0;

    // --- field rules
    void cbBedarfClick();
    void cbVerbrauchClick();
    void cbEigentuemerClick();
    void cbAusstellerClick();
    void StromverbrauchHatSonstigesClick();
    void qP_NeubauChange();
    void Objekt_AdresseExit();

    // --- the "Tabelle" menu follows the focus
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
    // The "i" labels by their names (infoErstellungsdatum, ...).
    TStatic* Info(const std::string& name) const;
    const std::map<std::string, TStatic*>& Infos() const { return InfoLabels; }

    TForm1NWGFlaeche* Flaeche;
    TPageControl* PageControl1;
    TTabSheet *TabAllgemein, *TabSheet1, *TabGebaeude, *TabBedarf, *TabEneuerbar, *TabVerbrauch, *TabModTipps;
    TGroupBox* PanelAnlass;
    TCheckBox *cbNeubau, *cbVermietung, *cbModernisierung, *cbSonstiges, *cbAushang, *cbBedarf, *cbVerbrauch,
        *cbZusaetzlicheInformationen, *cbEigentuemer, *cbAussteller;
    TEdit *Erstellungsdatum, *GueltigBis;
    TGroupBox *PanelGebaeudefoto, *PanelAusstellerLogo, *PanelUnterschrift;
    TPictureView *ImageGebaeudeFoto, *ImageAusstellerLogo, *ImageUnterschrift;
    TButton *btnEntfernenGebaeudeFoto, *btnEntfernenAusstellerLogo, *btnEntfernenUnterschrift;
    TEdit *Aussteller_Firma, *Aussteller_Vorname_Name, *Aussteller_Strasse_Nr, *Aussteller_PLZ_Ort, *VexaAusstellerNr;
    TCheckBox *Aussteller_AusgabeART, *cbAusstellerLogoTransp, *cbUnterschrift;
    TEdit *Hauptnutzung, *Objekt_PLZ, *Objekt_Ort, *Objekt_Strasse, *Objekt_Gebaeudeteil, *Baujahr_Gebaeude,
        *Baujahr_Waermeerzeuger, *Baujahr_Klimaanlage, *Nettogrundflaeche;
    TEingabeGrid *GridZonen, *GridSonderZonen, *GridEndenergie, *GridVerteilungEnergiebedarf, *GridVerbrauch1,
        *GridVerbrauch2, *GridModTipps, *GridModVergleich;
    TEdit *qP_Ist, *qP_Soll, *qP_Neubau, *qP_Altbau, *HT_Ist, *HT_Soll, *CO2_Ist;
    TCheckBox *ErneuerbarBeruecksichtigt, *ErneuerbarHeizung, *ErneuerbarWW, *ErneuerbarBeleuchtung,
        *ErneuerbarKuehlung, *ErneuerbarLueftung, *cbFensterlueftung, *cbSchachtlueftung, *cbLueftungsanlageOhneWRG,
        *cbLueftungsanlageMitWRG;
    TListBox* FileListBox1;
    TEdit *VerbrauchskennwertHeizungWW, *VergleichskennwertHeizungWW, *VerbrauchskennwertStrom,
        *VergleichskennwertStrom, *StromverbrauchSonstigesText;
    TCheckBox *StromverbrauchHatBeleuchtung, *StromverbrauchHatLueftung, *StromverbrauchHatKuehlung,
        *StromverbrauchHatHeizung, *StromverbrauchHatWW, *StromverbrauchHatSonstiges;
    TRadioButton *rbEVWWenthalten, *rbEVWWnichtEnthalten, *rbModMoeglich, *rbModNichtMoeglich;
    TStatusBar* StatusBar1;
    std::unique_ptr<TFileDrop> FileDropGebaeudeFoto, FileDropAusstellerLogo, FileDropUnterschrift;
    std::unique_ptr<TOptions1> Options1;

    // --- the form's state
    std::string Programmordner, Archivordner, VersandtOrdner, NichtVersandtOrdner, Einstellungsdatei, Listendatei;
    std::string Mailbetreff, Hilfedatei;
    // The templates, coordinate files and arrow pictures (the program folder's "Vorlagen").
    std::string Vorlagenpfad;
    // The damaged archive opened last: its old bytes are kept before the first save writes it.
    std::string DefekteArchivdatei;
    TIniFile* Speicherziel = nullptr; // set: a write pass goes into this text, not into a file
    std::string AktuelleArchivdatei, Zertifikatsnummer, InterfaceRelease, SoftwareText, LetzterLesefehler, LeseStatus;
    std::string GebaeudefotoPfad, AusstellerLogoPfad, AusstellerUnterschriftPfad;
    std::string PdfAusgabeDatei;
    std::string BereitText;
    bool OhneSpeicherfrage = false;
    bool HinweiseAn = false;
    // The layout values of the band scales.
    double Bezugsplatzierung = 0, Beschriftungsabstand = 0, Endbeschriftungsabstand = 0;
    // The selection of the zones' grid: its colour and whether it shows.
    TColor ZonenAuswahlfarbe;
    bool ZonenAuswahlSichtbar = false;
    // The fields marked by the mandatory-field check, until they are entered.
    std::vector<TWindow*> Markiert;
    // The field the last check gave the focus; whether the last read failed (not only its check).
    TWindow* Fokusfeld = nullptr;
    bool Lesefehler = false;
    // The form ended by its closing (the program is to end).
    bool Beendet = false;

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
    friend class TForm1NWGFlaeche;
    // One band with its arrows (0 demand, 1 demand of page 4, 2 heat, 3 power); its F.
    double PDFBand(TPdfKit& pdf, int art, const std::string& text3, double grauMassstab);
    friend struct TForm1NWGBau;
    void Aufbauen();
    void GridsVerbinden();
    void BildLaden(TWindow* sender, const std::string& datei);
    void TabellenmenueSetzen(bool aktiv, TStringGrid* grid, bool nachruecken);
    void ZonenAuswahlSetzen(const TColor& farbe, bool sichtbar);
    std::string* GehaltenerText(const std::string& name);
    std::map<std::string, TWindow*> Namen;
    std::map<std::string, TStatic*> InfoLabels;
    std::map<UINT, std::string> IdNamen;
    TGadgetWindow* Werkzeugleiste = nullptr;
    bool Laeuft = false; // Ausfuehren runs the loop
    DECLARE_RESPONSE_TABLE(TForm1NWG);
};

// Whether a release "a.b.c" is at least the other one, compared number by number; a release
// that is no such text is not.
bool InterfaceReleaseGenuegt(const std::string& release, const std::string& mindestens);

// One row of the archive's key table: the section, the key (the base key of a grid column),
// what it is bound to and how.
struct TNWGSchluessel
{
    enum TArt { NurSchreiben, Text, JaNein, Radio, GridSpalte, GridZelle, Gehalten };
    int Nr;
    const char* Sektion;
    const char* Schluessel;
    TArt Art;
    const char* Name; // control, grid or held text
    int Spalte = 0, ErsteZeile = 0, LetzteZeile = 0;
};
// Rows 1 to 108 in file order.
const std::vector<TNWGSchluessel>& NWGSchluesseltabelle();
// The non-residential archive or exchange file read into a record by the key table alone,
// with its checks, as the form's read binds it.
TArchivsatz ArchivsatzNWGLesen(const std::string& datei);
// The bytes of such a file, read as that file.
TArchivsatz ArchivsatzNWGAusText(std::string_view bytes);
// The same into `satz`, which is emptied first and keeps its storage (for a run of many files).
void ArchivsatzNWGAusText(std::string_view bytes, TArchivsatz& satz);

} // namespace certprint
