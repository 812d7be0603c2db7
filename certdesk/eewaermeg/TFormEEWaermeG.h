#pragma once
// TFormEEWaermeG: the renewable-heat act check of one variant (dialog FormEEWaermeG_EEW of
// resources/certdesk). The first page decides whether the obligation exists; the use page
// chooses the measures, and only the chosen measures' pages are shown. The form works on the
// caller's record: the copy-in fills the controls under the loading guard, every change of
// the obligation or of the measures and every printout write the controls back into the
// record (FormularAuslesen), and so does the confirmed close. It prints the declaration
// (title page, one page per chosen measure, the combination) to the preview, the printer or
// a PDF file.

#include "certdesk/eewaermeg/EEWaermeGPruefung.h"

#include "owl/TForm.h"

#include <memory>
#include <string>
#include <vector>

class TBerichtDokument;
class TBerichtVorlage;
class TButton;
class TCheckBox;
class TComboBox;
class TDatePicker;
class TEdit;
class TLinkLabel;
class TPageControl;
class TRadioGroup;
class TStatic;
class TTabSheet;

class TFormEEWaermeG : public TForm, public TEEWaermeGPruefung
{
public:
    explicit TFormEEWaermeG(TWindow* parent);
    ~TFormEEWaermeG() override;

    // A control of the form by its name as the handlers know it ("CBNutzungGeo").
    TWindow* Feld(const char* name) const;
    template <class T>
    T* Feld(const char* name) const
    {
        return dynamic_cast<T*>(Feld(name));
    }

    // The record into the controls; call with the form made and under TLoading.
    void Einlesen();
    // The controls into bytes 0 to 513 of the record.
    void FormularAuslesen();
    // Whether every numeric field the user can reach holds a number; otherwise message 116,
    // the field's page in front and the focus in it.
    bool ZahlenPruefen();

    void FormShow();
    void SeitenAnzeigen();
    void NutzungClick();
    void CBAktDatumClick();
    void EditOnChange(TEdit& edit);
    void EditOnExit(TEdit& edit);
    void RGStrahlungDeckungsanteilClick();
    void RBStrahlungWohngebaeudeClick();
    void RG_A_N_KaloriumClick();
    void AperturflaecheBerechnen();
    void UnterschreitungBerechnen();
    void CBGasBioKWKAnlageClick();
    void CBGasBioErdgasqualitaetClick();
    void CBFluessigBioHeizkesselClick();
    void CBFluessigBioNachVClick();
    void CBWP_elektrischClick();
    void ArbeitszahlMinGeoBerechnen();
    void CBAbwaermeWP_elektrischClick();
    void ArbeitszahlMinAbwaermeBerechnen();
    void RGKWKAnlagenbetreiberClick();
    void RGEnEVClick();
    void CBEnEVQPKeineAnfClick();
    void CBNichtwohngebaeudeClick();
    void Label109Click(const char* datei);
    void BitBtnHelpClick();
    // The help context of the page in front.
    unsigned long HilfeKontext() const;

    // The printout into VPEngine1; false when the user cancelled at the signature question,
    // a field holds no number or the engine was not ready.
    bool EEWaermeGBerichtErstellen();
    void SeitenrahmenFuellen(TBerichtVorlage* vorlage);
    void TitelseiteFuellen(TBerichtVorlage* vorlage);
    void NutzungsseiteFuellen(TBerichtVorlage* vorlage, int m);
    void KombinationsseiteFuellen(TBerichtVorlage* vorlage);
    void BitBtnPreviewClick();
    void BitBtnPrintClick();
    void BitBtnpdfClick();

    void SetupWindow() override;

    // The print engine holding the document between printouts.
    std::unique_ptr<TBerichtDokument> VPEngine1;
    int Seitenzaehler = 1;

    TButton *BitBtnFertig, *BitBtnPreview, *BitBtnPrint, *BitBtnpdf, *BitBtnHelp;
    TDatePicker* DateTimeAusstell;
    TRadioGroup *RGBaumassnahme, *RGStrahlungDeckungsanteil, *RBStrahlungWohngebaeude, *RG_A_N_Kalorium,
        *RGGasBioBescheinigung, *RGFluessigBioBescheinigung, *RGFestBioBescheinigung, *RGKWKAnlagenbetreiber,
        *RGKWKBescheinigung, *RGEnEV;
    TComboBox *CBoxGebaeudeBefreit, *CBoxAusnahme, *cxCBWP_elektrischArt, *cxCBAbwaermeWP_elektrischArt;
    TLinkLabel *Label109, *Label22, *Label55;

private:
    struct TZahlFeld {
        const char* Name;
        double Hoechst;
        TEdit* Edit;
    };
    std::vector<TZahlFeld> Zahlen; // the numeric edits with their maxima
    std::vector<TTabSheet*> SeitenVon(const TWindow& control) const;
    void Zeigen(const char* name, bool sichtbar);
    void Freigeben(const char* name, bool frei);
    bool Gesetzt(const char* name) const;
    TEdit* Edit(const char* name) const;
    bool BildLesbar() const;
    bool Pruefend = false; // a range message is up: leaving another field checks nothing
};

// Shows the form on the record; true when the user confirmed, bytes 0 to 513 then rewritten.
bool StartEEWaermeG(TEEWaermeGDaten* daten, const char* hilfeDatei, HWND owner);
