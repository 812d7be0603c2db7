#pragma once
// TFormEnergiekosten: the energy consultant report (dialog FormEnergiekostenEb of
// resources/certdesk). The form works on the caller's record: the copy-in fills the pages
// under the loading guard, the copy-back (FormularAuslesen) writes every page back in the
// order shown and computes the cost figures; it runs when the form is confirmed and before
// the price and amortisation pages show. A few handlers write their values at once: prices
// and calorific values, photos, rates, the user-behaviour factor. The start page chooses the
// report's parts, which decide the pages offered.

#include "certdesk/energiekosten/EnergiekostenDialoge.h"

#include "entry/TEnergiekostenDaten.h"
#include "entry/TVerbrauchausweisDaten.h"

#include "owl/TForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TBandedTableView;
class TBerichtDokument;
class TButton;
class TCheckBox;
class TComboBox;
class TDatePicker;
class TEdit;
class TPageControl;
class TPictureView;
class TRadioGroup;
class TTabSheet;

namespace energiekosten {

// The first day proposed for a new billing period: the day after the latest end that lies
// beyond 1 January 1990 (the ends in the order shown, empty ones left out); with no period
// 1 January of four years ago from April on, of five years ago before.
TTag VorgeschlagenerBeginn(const std::vector<TTag>& enden, bool keineZeilen, TTag heute);
// The last day of a period of one year from `beginn`: a year on less one day; from 29
// February, 28 February a year on.
TTag PeriodenEnde(TTag beginn);
TTag NaechsterTag(TTag tag);

// Today's date, as the form proposes it (tests set another); returns the one before.
using THeute = std::function<TTag()>;
THeute SetHeute(THeute heute);

// Whether an RTF file may be handed to the desktop's word processor: an existing regular
// file named ".rtf" (any case).
bool RtfBearbeitbar(const std::string& pfad);

} // namespace energiekosten

class TFormEnergiekosten : public TForm
{
public:
    explicit TFormEnergiekosten(TWindow* parent);
    ~TFormEnergiekosten() override;

    TEnergiekostenDaten* Daten = nullptr;
    TVerbrauchausweisDaten* Verbrauchsdaten = nullptr;
    std::string Bewertungsbild[7];
    std::string RtfDatei;
    int PeriodeZeile[10] = {};
    int TraegerZeile[22] = {};

    // The report builder's contents table (100 entries) and its pass.
    static constexpr int InhaltHoechst = 100;
    std::vector<std::string> InhaltTitel = std::vector<std::string>(InhaltHoechst);
    int InhaltSeite[InhaltHoechst] = {};
    int InhaltEbene[InhaltHoechst] = {};
    int InhaltAnzahl = 0;
    int Durchlauf = 0;
    int Seitenzaehler = 0;
    // The report document of the last build; preview, printer and PDF file show it.
    std::unique_ptr<TBerichtDokument> VPEngine1;

    // "Ansicht", "Drucken", "Pdf-Datei": the report built (twice with contents), then shown.
    void BitBtnPreviewClick();
    void BitBtnPrintClick();
    void BitBtnpdfClick();

    // The record into the controls; call with the form made and under TLoading.
    void Einlesen();
    // The controls into the record, then the figures.
    void FormularAuslesen();

    // Report contents.
    void CBEBerichtClick();
    void SeitenEinstellen();
    void CheckBoxVariante1Click();
    void BerichtTeileFreigeben();
    // 0 full, 1 short, 2 none.
    void BerichtVorgabe(int art);
    // Photos, date and texts.
    void CBFotoClick();
    void BitBtnFotoClick(int slot);
    void TabSheetFotoShow();
    void CBAktDatumClick();
    void CBExterneTexteBClick();
    void CBExterneTexteVClick();
    void CBBewertungClick();
    // The RTF buttons of text k (0 to 8).
    void BitBtnRTFAuswaehlenClick(int k);
    void BitBtnRTFNeuClick(int k);
    void BitBtnRTFOeffnenClick(int k);
    void BitBtnRTFKopierenClick(int k);
    void BitBtnRTFLoeschenClick(int k);
    // Carriers, prices, periods and user behaviour.
    void CBETChange(int slot);
    void BitBtnETrVerbauchAendernClick(int slot);
    void BitBtnELoeschenClick(int slot);
    void TabSheetPreiseShow();
    void BitBtnAendernClick();
    void BitBtn3NeuClick(int anzahl);
    void BitBtnLoeschenClick();
    void RGNutzerverhaltenClick();
    void EditOnChange(TEdit& edit);
    void EditOnExit(TEdit& edit);
    void CBWohnflaecheClick();
    // Proposals, measures, independent costs and the take-over.
    void BitBtnNeuVorschlagClick();
    void BitBtnLoeschenVorschlagClick();
    void VarianteGewaehlt(int zeile);
    void BitBtnNeuEmpfehlungClick();
    void BitBtnLoeschenEmpfehlungClick();
    void BitBtnNummerierenClick();
    void MassnahmenSummen();
    void TabSheetMassnahmenShow();
    void BitBtnNeuUnabhKostenClick();
    void BitBtnLoeschenUnabhKostenClick();
    void BitBtnNeuNummerierenUnabhKostenClick();
    void UnabhKostenSummen();
    void TabSheetUnabhKostenShow();
    void BitBtnUebernahmeClick();
    // Rates and amortisation.
    void ZinsenFuellen();
    void ZinsenAuslesen();
    void CBZinsenFuerAlleClick();
    void AmortisationFuellen();
    void BitBtnHelpClick();

    void SetupWindow() override;

    // The controls by their names in the form's script (without its ending).
    TCheckBox* Box(const std::string& name) const;
    TEdit* Edit(const std::string& name) const;
    TButton* Knopf(const std::string& name) const;
    TComboBox* Auswahl(const std::string& name) const;
    TTabSheet* Seite(const std::string& name) const;
    TWindow* Teil(const std::string& name) const;

    TBandedTableView *tbvVar, *tbvMod, *tbvModSumme, *tbvUnabhKosten, *tbvUnabhKostenSumme, *tbvZinsen, *tbvAmortisation,
        *tbvPeriode, *tbvETr;
    TPageControl *PageControlEnergiekosten, *PageControlMod, *PageControlPreise, *PageControlZustand,
        *PageControlModBeschreibung;
    TRadioGroup *RGEBerichtEmissionenAnzeigen, *RGAussteller, *RGNutzerverhalten;
    TDatePicker* DateTimeAusstell;
    TPictureView* ImageFoto[5];

    // Column numbers of the grids.
    struct TSpalten
    {
        int VarNr, VarVerwenden, VarVariante, VarBeschreibung;
        int ModNr, ModBeschreibung, ModKosten, ModV[10];
        int UKNr, UKBeschreibung, UKKosten, UKIst, UKV[10];
        int ZNummer, ZSteigerung, ZLinear, ZInvestition, ZEinsparung;
        int AVorschlag, AZeitraum, APreisindex, AEinsparung, AInvestition, AAmortisation;
        int PMittelwert, PVon, PBis, PE[4], PBeschreibung;
        int TName, TEinheit, THeizwert, TPreis;
    } Spalte{};

    // The 23 report parts in the record's order (20 boxes, then Bewertung, Rand, Anhang).
    static const char* const Berichtsteile[23];
    // The variants' names as the lists show them.
    std::vector<std::string> Variantennamen;

private:
    std::map<std::string, TWindow*> Teile;
    template <class T> T* Neu(const std::string& name);
    void Melden(UINT text, UINT titel, UINT art, const std::string& wert = "");
    std::string Traegername(int id) const;
    std::string RtfFeld(int k) const; // the edit of text k
    TEdit* RtfEdit(int k) const;
    bool Pruefend = false;
};

// Shows the form on the records; true when the user confirmed, the record then rewritten.
bool StartEnergiekosten(TEnergiekostenDaten* daten, TVerbrauchausweisDaten* verbrauch, const char* hilfeDatei,
                        HWND owner);
// The RTF file of text k (0 to 8) into the form's RtfDatei: the record's file, else the
// empty template of the data folder; false with message 164 when it is missing or no RTF.
bool RtfDateiPruefen(TFormEnergiekosten& form, int k);
// A title of the contents in the counting pass; false otherwise or when the table is full.
bool InhaltsverzeichnisEintrag(TFormEnergiekosten& form, const std::string& titel, int ebene);
