#pragma once
// TFormVerbrauchausweis: the energy certificate on its record (dialog FormVerbrauchausweis of
// resources/certdesk/verbrauchausweis.rc): the kind of certificate and the building type,
// the variants, the building's pages, the energy carriers with their calorific values, the
// billing periods and the recommendations. The form works on the caller's record in place:
// the copy-in (Einlesen) fills the controls while Laden is set, FormularAuslesen copies every
// control back; every calculation, printout and export runs FormularAuslesen first and then
// works on the record only.

#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include "entry/TEnergiekostenDaten.h"
#include "entry/TVerbrauchausweisDaten.h"

#include "owl/TForm.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TBandedTableView;
class TButton;
class TCheckBox;
class TComboBox;
class TDatePicker;
class TEdit;
class TLinkLabel;
class TMaskEdit;
class TPictureView;
class TPageControl;
class TRadioGroup;
class TStatic;
class TTabSheet;

class TEnergieausweisDruck;
struct TAusweisFormular;

class TFormVerbrauchausweis : public TForm
{
public:
    explicit TFormVerbrauchausweis(TWindow* parent);
    ~TFormVerbrauchausweis() override;

    TVerbrauchausweisDaten* Daten = nullptr;
    TEnergiekostenDaten* EnergiekostenDaten = nullptr;
    bool Laden = false;          // the copy-in runs: handlers neither write the record nor recompute
    bool IstWohngebaeude = true; // residential building
    // 0..21: carrier id of each row of the calorific-value list; 22..31 and 32..41: the data
    // record of display row 0..9 of the heating and of the electricity period grid.
    int Zeilenindex[42] = {};

    // The record into the controls (copy-in); call with the form made and Laden set.
    void Einlesen();
    // Every control into the record.
    void FormularAuslesen();
    // The residential flag from the building type and the existing-state variant.
    void WohngebaeudeBestimmen();

    // Kind, type and pages.
    void RGEnergieausweisClick();
    void KarteikartenEinstellen();
    void TabSheetStartShow();
    void CBDatumClick();
    void CBAktDatumClick();
    void DateTimeAusstellChange();
    void TabSheetAllgemeinShow();
    void RGA_NClick();
    void RGWohngebaeudeClick();
    void GebaeudenutzflaecheBerechnen();
    void CBSolarVorhandenClick();
    void TabSheetSonstigesAngabenShow();
    void Label28Click(TLinkLabel& label);
    void CheckBoxVariante1Click();
    void BitBtnHelpClick();

    // Non-residential category, zones and area.
    void TabellenFuellen();
    void tbvKategorieDblClick();
    void tbvNutzungDblClick();
    void BitBtnSonderzoneLoeschen1Click(TButton& sender);
    void RGFlaecheClick();
    void tbvFlaecheDblClick();
    void NettogrundflaecheBerechnen();

    // Energy carriers and calorific values; slot k = 1..4.
    void CBETChange(int k);
    void TabSheetVerbrauchShow();
    void CBEWW1Change(TComboBox& sender);
    void BitBtnETrVerbauchAendern1Click(TButton& sender);
    void TabSheetHeizwerteShow();
    void BitBtnAendernClick();
    void EditOnChange(TEdit& edit);
    void EditOnExit(TEdit& edit);
    // The share of a slot (0..3) into every heating period, when the user agrees.
    void WarmwasseranteilUebernehmen(int slot);
    // The form into the record, its consumption figures computed, and shown in the result
    // columns of the heating grid, or of the electricity grid.
    void KennwerteAnzeigen();
    void StromKennwerteAnzeigen();
    // The record's consumption figures from its inputs (the controls are not read).
    void VerbrauchBerechnen();

    // Billing periods: one or three new ones after the last, the selected ones deleted.
    void BitBtn3NeuClick(TButton& sender);
    void BitBtn3NeuStromClick(TButton& sender);
    void BitBtnLoeschenClick();
    void BitBtnLoeschenStromClick();
    void BitBtnAktualisierenClick();
    void BitBtnAktualisierenStromClick();
    void TabSheetVerbrauchStromShow();
    // Clearing a carrier slot (the sender is one of the four buttons).
    void BitBtnELoeschen1Click(TButton& sender);

    // Recommendations: append, insert before the selection, delete, number in the order shown.
    void BitBtnNeuEmpfehlungClick();
    void BitBtnEinfuegenEmpfehlungClick();
    void BitBtnLoeschenEmpfehlungClick();
    void BitBtnNeuNummerierenEmpfehlungClick();

    // The take-over from the consultant report, the photo and the page selection.
    void BitBtnUebernahmeClick();
    void CBFotoClick();
    void BitBtnFotoClick();
    void TabSheetFotoShow();
    void BitBtnBerichtVollstaendigClick(TButton& sender);

    // Climate factors of the periods (TFormVerbrauchausweisKlima.cpp): the cell buttons, the
    // periods the data folder's files hold factors for, a period's factor dialog, the change of
    // method with the recomputation of every period's factor, the note on the correction factor.
    void KlimaEinrichten();
    void KlimaZeitraeumeAnzeigen();
    void tbvPeriodeKlimafaktorPropertiesButtonClick(int record);
    void cxCBKlimafaktorenPropertiesChange();
    void tbvPeriodeBereinigungPropertiesButtonClick();
    TStatic *Label36, *Label39, *Label123, *Label125;

    // The print run of the certificate: the form into the record, the checks, the pages; the
    // three buttons then show, print or write it (the document of the last run stays).
    TAusweisFormular Ausweisformular();
    bool EingabenPruefen();
    // The dates typed are days (else the field is named and false), as closing and every output need.
    bool DatenGueltig();
    bool EnergieausweisErstellen();
    void BitBtnPreviewClick();
    void BitBtnPrintClick();
    void BitBtnpdfClick();
    // The agency export: the exchange file written and opened by certprint.
    void BitBtnvexaClick();
    TEnergieausweisDruck& Druck();

    void SetupWindow() override;

    // Tool bar and pages.
    TButton *BitBtnFertig, *BitBtnvexa, *BitBtnPreview, *BitBtnPrint, *BitBtnpdf, *BitBtnHelp;
    std::unique_ptr<TEnergieausweisDruck> VPEDruck; // made on the first run
    TPageControl *PageControl1 = nullptr, *PageControl2 = nullptr;
    // Start and variants.
    TRadioGroup *RGEnergieausweis, *RGTyp;
    TLinkLabel *Label109, *Label110;
    TCheckBox *CBSeite1, *CBSeite2, *CBSeite3, *CBSeite4, *CBAushang, *CBEmpfehlungen, *CBVerbrauchserfassung,
        *CBEigentuemer, *CBHinweis, *CBHinweis2, *CBUnterschriftdatei;
    TComboBox *CBVarianteBestand, *CBVarianteMod1, *CBVarianteMod2;
    TCheckBox *CheckBoxVariante1, *CheckBoxVariante2;
    // General page.
    TDatePicker *DateTimeAusstell, *DateTimeGueltig;
    TCheckBox *CBAktDatum, *CBDatum;
    TEdit *EAdresse, *EOrt, *EGebaeudeteil, *EGebaeudetyp, *EBaujahrGebaeude, *EBaujahrAnlagentechnik, *EAnzahlWohnungen,
        *EditTatsWohnflaeche, *EBaujahrGebaeudeNW, *EBaujahrWaermeErzeugerNW, *EBaujahrKlimaNW;
    TMaskEdit *cxMaskEditPLZ, *cxMaskEditBaujahrGebaeude, *cxMaskEditBaujahrAnlagentechnik, *cxMaskEditBaujahrGebaeudeNW,
        *cxMaskEditBaujahrWaermeErzeugerNW, *cxMaskEditBaujahrKlimaNW;
    TCheckBox *CBTatsWohnflaeche, *CBKuehlung, *CBZusaetzlicheInfo;
    TComboBox *CBAnlass, *CBAnlassNW, *CBDatenerhebungDurch;
    // Quality seal and other data.
    TCheckBox *CBMitGuetesiegel, *CBVereinfachungenBei_U, *CBVereinfachungenBei_A, *CBVereinfachungenBei_eP,
        *CBSolarVorhanden, *CBLueftungVorhanden;
    TMaskEdit *cxMaskEditBaujahrHeizung, *cxMaskEditBaujahrWW, *cxMaskEditBaujahrSolar, *cxMaskEditBaujahrLueftung;
    TCheckBox *CB_ErneuerbareEnergie_Einsetzbarkeit, *CB_ErneuerbareEnergie_Heizung, *CB_ErneuerbareEnergie_Warmwasser,
        *CB_ErneuerbareEnergie_Lueftung, *CB_ErneuerbareEnergie_Kuehlung, *CB_ErneuerbareEnergie_Beleuchtung,
        *CB_Fensterlueftung, *CB_Schachtlueftung, *CB_LueftungsanlageOhneWRG, *CB_LueftungsanlageMitWRG;
    // Category and area (non-residential), A_N (residential consumption certificate).
    TBandedTableView *tbvKategorie, *tbvNutzung, *tbvFlaeche;
    TEdit *EGebaeudekategorie, *EVergleichHeizenergie, *EVergleichStrom;
    TComboBox *CBSonderzone1, *CBSonderzone2, *CBSonderzone3;
    TButton *BitBtnSonderzoneLoeschen1, *BitBtnSonderzoneLoeschen2, *BitBtnSonderzoneLoeschen3;
    TRadioGroup *RGFlaeche, *RGA_N, *RGWohngebaeude;
    TEdit *EditNGF0, *EditBGF, *EditfFlaeche, *EditNGF, *EA_N, *EA_Wohnfl, *EV_e;
    TStatic* LabelFlaeche;
    // Photo.
    TCheckBox* CBFoto;
    TEdit* EditFoto;
    // Heating and hot water, electricity, recommendations, calorific values.
    TComboBox *CBET[4], *CBEE[4], *CBEWW[4];
    TButton *BitBtnELoeschen[4], *BitBtnETrVerbauchAendern[4];
    TEdit* EEWW[4];
    TStatic *LabelEPROZ[4], *LabelWWDezentral;
    TComboBox* cxCBKlimafaktoren;
    TBandedTableView *tbvPeriode, *tbvStrom, *tbvEmpfehlung, *tbvETr, *ListViewInfo;
    TCheckBox* CBStromFuer[6];
    TEdit* EditStromSonstiges;
    TRadioGroup* RGEmpfehlungMoeglich;
    TCheckBox* CBWeitereEmpfehlungen;
    TButton *BitBtnAendern, *BitBtn1;
    TButton *BitBtnNeu, *BitBtn3Neu, *BitBtnLoeschen, *BitBtnAktualisieren, *BitBtnNeuStrom, *BitBtn3NeuStrom,
        *BitBtnLoeschenStrom, *BitBtnAktualisierenStrom;
    TButton *BitBtnNeuEmpfehlung, *BitBtnEinfuegenEmpfehlung, *BitBtnLoeschenEmpfehlung, *BitBtnNeuNummerierenEmpfehlung;
    TButton *BitBtnUebernahme, *BitBtnBerichtVollstaendig, *BitBtnBerichtKeine, *BitBtnFoto;
    TPictureView* ImageFoto;

    // The columns of the heating period grid.
    struct TPeriodeSpalten {
        int Von, Bis, Ueberschneidung, Klimafaktor, Bereinigung, Leerstand, Delta_A, E[4], EWW[4], Heizung, WW, Kennwert;
    } Periode{};
    struct TStromSpalten {
        int Von, Bis, Ueberschneidung, Bereinigung, Leerstand, Delta_A, E1, Kennwert;
    } Strom{};

private:
    template <class T> T* Mach(const char* name);
    template <class T> T* Seite(const char* name) const;
    void Spalten();
    // A group box shows, hides and moves with the controls that stood inside it in the template.
    std::vector<QWidget*>& Inhalt(const char* gruppe);
    void GruppeZeigen(const char* gruppe, bool sichtbar);
    void GruppeVerschieben(const char* gruppe, int x, int y);
    QWidget* Gruppe(const char* gruppe) const;
    // The carrier's unit, calorific value (shown with at least `stellen` decimals) and price.
    void HeizwertDialog(int id, const std::string& name, int stellen, int zeile);
    // The climate factor of a period starting on `beginn`, by the record's method and the
    // form's postcode; none when the data lack it.
    std::optional<double> KlimafaktorNachschlagen(const TDatum& beginn, int station) const;
    int Stationsindex() const;
    // The periods of the record whose factor the data lack and that stand at 1,00.
    std::vector<int> PeriodenOhneKlimafaktor() const;
    // The start of the first new period, as the user confirmed it in the date dialog.
    bool PeriodenbeginnFragen(TBandedTableView& g, int bisSpalte, int jahre, TDatum& beginn);
    // Marks each period of the heating or electricity table that shares a day with another.
    void UeberschneidungenZeigen(TBandedTableView& g);
    // One or three periods of a year each after the date the user confirms, up to ten in the
    // grid; `zeile` fills the rest of each new row.
    void PeriodenAnfuegen(TBandedTableView& g, int vonSpalte, int bisSpalte, int jahre, int anzahl,
                          const std::function<void(int, const TDatum&)>& zeile);
    // An empty recommendation row at `vor` (-1: at the end) numbered `nummer`.
    int EmpfehlungEinfuegen(int vor, int nummer);
    std::map<std::string, std::vector<QWidget*>> Gruppen;
    bool Pruefend = false; // a range message is up: the field the focus went to is not checked
};

// The one certificate form while StartVerbrauchausweis runs; null otherwise.
extern TFormVerbrauchausweis* FormVerbrauchausweis;

// Shows the certificate form on the record; true when the user confirmed, the record then
// holding the form's values. The consultant-report record is only kept for the take-over.
bool StartVerbrauchausweis(TVerbrauchausweisDaten* daten, TEnergiekostenDaten* energiekosten, const char* hilfeDatei,
                           HWND owner);
