#pragma once
// TFormPjVerw: the launcher's main window, the project manager. The panel on the left lists
// the recent projects, the proofs of the calculation program and its start area; the pages
// on the right show the open project's description (project, owner, editors with the
// signature picture, architect, comment) and, with no project open, how to proceed.

#include "model/TBeschreibung.h"
#include "owl/TDialog.h"
#include "owl/TFrameWindow.h"

#include <QPointer>

#include <array>
#include <memory>
#include <string>

class QObject;
class QWidget;
class TButton;
class TButtonEdit;
class TDatePicker;
class TEdit;
class TGlyphButton;
class TGroupBox;
class TListBox;
class TMaskEdit;
class TPageControl;
class TPictureView;
class TStatic;
class TTabSheet;
struct TOrdner;

// The form on the frame's client area; Enter and Esc close nothing here.
class TPjVerwFormular : public TDialog
{
public:
    explicit TPjVerwFormular(TModule* module);
    void CmOk() override {}
    void CmCancel() override {}
};

// One text field of the description and its control: block 1 to 3, field, the most
// characters the control takes (0: the date picker or a year mask), and whether its entry
// appears on the title page of the detailed proof (the info-tip colour).
struct TFeld
{
    const char* Name;
    int Block, Feld, Zeichen;
    bool Markiert;
};
const std::array<TFeld, 52>& BeschreibungsFelder();

class TFormPjVerw : public TDecoratedFrame
{
public:
    TFormPjVerw(TOrdner& ordner, TModule* module);
    ~TFormPjVerw() override;

    void FormToDescription();
    void DescriptionToForm();
    void SetNoProjectState();
    void SetProjectOpenState();
    // Reads the description file and opens it as the project (the start project).
    bool ProjektOeffnen(const std::string& pfad);

    // The placement stored under "START" into Attr; the show command (maximised without one).
    int FormShow();
    // Closing: an open project's description is written and released first; the placement
    // is stored. False when the window must stay open.
    bool FormClose();
    // The start area is lit while the pointer is over it and a project is open.
    void GroupBox2MouseMove(QObject* sender);
    void cxButtonEditUnterschriftPropertiesButtonClick();
    void QVRGebudeaufnahmepdf1Click();
    void QVRGebudeaufnahmexls1Click();
    void Inhalt1Click();
    void UpgradeAssistent1Click();

    TBeschreibung& Description() { return Beschreibung; }
    const std::string& DescriptionPath() const { return DescriptionPath_; }
    bool ProjectOpen() const { return ProjectOpen_; }
    int DescriptionLock() const { return DescriptionLock_; }
    // The control of a text field (block 1 to 3), nullptr for a field without one.
    TEdit* FeldEdit(int block, int feld) const;

    TPjVerwFormular* Formular;
    TListBox* ListBox1;
    TButton *NeuesProjekt, *AndereProjekte;
    TGroupBox *Panel, *Nachweise, *GroupBox2;
    std::array<TStatic*, 3> StartTexte;
    TGlyphButton* StartKnopf;
    TPageControl *PageControl1, *PageControlBearbeiter;
    std::array<TTabSheet*, 6> Seiten; // Projektbeschreibung ... Vorgehensweise
    TTabSheet *SeiteAdressdaten, *SeiteUnterschrift;
    TDatePicker* DateTimePicker1;
    TMaskEdit *cxMaskEditBaujahrGebaeude, *cxMaskEditBaujahrAenderung, *cxMaskEditBaujahrAnlagentechnik;
    TEdit* MemoKommentar;
    TButtonEdit* cxButtonEditUnterschrift;
    TPictureView* ImageFoto;
    TStatic* MarkiertHinweis;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmBeenden();
    void CmHomepage();
    void CmMail();
    void CeHomepage(TCommandEnabler& ce);
    void CeMail(TCommandEnabler& ce);
    void FormularOeffnen(const char* datei, UINT textBeiFehler);
    std::string Herstellerangabe(const char* schluessel) const;
    void StartbereichVerbinden();
    void DescriptionLockFreigeben();

    TOrdner& Einstellungen; // the launcher's folders
    TBeschreibung Beschreibung;
    std::string DescriptionPath_, ProjectPath, SoundProjectPath;
    int LastListIndex = -1;
    bool ProjectOpen_ = false;
    int DescriptionLock_ = 0;
    std::array<std::array<TEdit*, 25>, 3> Felder{};
    std::unique_ptr<QObject> Maus;
    bool Geschlossen = false;
    DECLARE_RESPONSE_TABLE(TFormPjVerw);
};
