#pragma once
// TFormPjVerw: the launcher's main window, the project manager. The panel on the left lists
// the recent projects, the proofs of the calculation program and its start area; the pages
// on the right show the open project's description (project, owner, editors with the
// signature picture, architect, comment) and, with no project open, how to proceed.

#include "model/TBeschreibung.h"
#include "owl/Desktop.h"
#include "owl/TDialog.h"
#include "owl/TFrameWindow.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;
class TBeschreibungLastFilename;
class TFormPjVerw;
class TProgrammBotschaften;
struct TProgrammBotschaft;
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
    TFormPjVerw* Form = nullptr; // the frame whose commands the buttons and the list give

private:
    void ListBox1Click();
    void NeuesProjektClick();
    void AndereProjekteClick();
    void StartClick();
    void BauherrOeffnen();
    void BearbeiterAdresseOeffnen();
    void ArchitektOeffnen();
    void BauherrSpeichern();
    void BearbeiterAdresseSpeichern();
    void ArchitektSpeichern();
    void Vorgabe1Oeffnen();
    void Vorgabe2Oeffnen();
    void Vorgabe1Speichern();
    void Vorgabe2Speichern();
    DECLARE_RESPONSE_TABLE(TPjVerwFormular);
};

// The start of the calculation program takes only the path of a project file: absolute,
// ending in ".pbt", shorter than 260 bytes, in an existing folder (Windows-1252).
bool StartpfadGueltig(const std::string& projectPath);

// The names the launcher and the calculation program listen under, and the message to it.
inline constexpr const char* LauncherName = "frontdesk";
inline constexpr const char* RechenprogrammName = "envelo";
inline constexpr const char* ProjektverwaltungBotschaft = "QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV";
inline constexpr UINT WM_PJVERW_NACH_VORNE = 53385;
inline constexpr UINT WM_PJVERW_BESCHREIBUNG_LADEN = 53392;
// How long the start waits for the calculation program to come up [ms].
inline constexpr int StartGrenze = 30000;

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
    bool ProjektOeffnen(const std::string& pfad) { return OpenProject(pfad); }

    // The project's life cycle. OpenProject checks the folder can be written and the file is
    // not held by another program, reads it and holds it; a failure is told.
    bool OpenProject(const std::string& path);
    void NewProject();
    void ChooseAndOpenProject();
    // Asks a running calculation program to close, then writes the description when it was
    // changed (or never written) and releases it. When that write fails the user chooses
    // "Speichern unter", closing without saving, or keeping the project open; false (the
    // project still open and held) when refused or kept open.
    bool CloseProject();
    void Schlieen2Click();  // "Schließen"
    void Schlieen1Click();  // "Beenden"
    bool Speichern1Click(); // "Speichern": false when the description could not be written
    void Speichernunter1Click();
    // "Speichern unter" without the close request: true when the description was written under
    // the new name, which is then the project's.
    bool SpeichernUnter();
    void Lschen1Click();
    void SetProjectFileNames(const std::string& path);
    void FillRecentList();
    void ListBox1Click();
    // OpenProject on a chosen file, then the list of recent projects filled again.
    void OeffnenGewaehlt(const std::string& path);
    static bool DeleteSideFiles(const std::string& base, const char* extension, bool exact);
    // The copies of base + extension (exact) or + digit 0 to 9 that failed although the source exists.
    static std::vector<std::string> CopySideFiles(const std::string& newBase, const std::string& oldBase, bool exact,
                                                  const char* extension);

    // The calculation program: started on the project, or asked to show it when it runs.
    void KALORIUM20001Click();
    bool IsMainProgramRunning() const;
    void NotifyMainProgram(WPARAM wParam);
    // The close request before a command that needs the calculation program closed: false
    // to abandon the command.
    bool Schliessanfrage(UINT text, UINT icon);
    // The messages of the calculation program; only 53385 and 53392 with wParam 0 are taken.
    LRESULT Dispatch(const TProgrammBotschaft& message);
    void ComeToFront();
    void ReloadDescription();

    // Writes descriptions (WriteBeschreibung); tests put a failing one in its place.
    std::function<bool(const TBeschreibung&, const char*)> Schreiber;

    const std::string& GetProjectPath() const { return ProjectPath; }
    const std::string& GetSoundProjectPath() const { return SoundProjectPath; }
    int GetLastListIndex() const { return LastListIndex; }
    TBeschreibungLastFilename* LastFiles() const { return LastFiles_.get(); }
    const TProzess& GetCalcProcess() const { return CalcProcess; }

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

    // The address book: the manager for upkeep, and the pages' "Öffnen" and "Speichern"
    // (the page is told by the button's id).
    void Adressverwaltung1Click();
    void BitBtnArchitektOeffnenClick(UINT button);
    void BitBtnArchitektSpeichernClick(UINT button);
    // The two editor presets of the page "Bearbeiter" (preset 1 by the buttons of
    // "Bearbeiter 1", any other button preset 2).
    void BitBtnBearbeiterSpeichernClick(UINT button);
    void BitBtnBearbeiterOeffnenClick(UINT button) { BearbeiterOeffnen(true, button); }
    void BearbeiterOeffnen(bool mitMeldungen, UINT button);
    // The data folders.
    void SpeicherortfrProjektdateien1Click();
    void SpeicherortfrDatenbanken1Click();
    // "Info" and "Service".
    void Info1Click();
    void Service1Click();
    // An old program's project turned into a project of this one; false when the user
    // stopped it or the copy failed (nothing is written then).
    bool ConvertWsvoProject(const std::string& path);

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
    std::array<TStatic*, 6> NachweisTexte; // the proofs listed in the left panel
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
    void CmHomepage();
    void CmMail();
    void CeHomepage(TCommandEnabler& ce);
    void CeMail(TCommandEnabler& ce);
    void FormularOeffnen(const char* datei, UINT textBeiFehler);
    std::string Herstellerangabe(const char* schluessel) const;
    void StartbereichVerbinden();
    void NachweistexteAnordnen();
    void DescriptionLockFreigeben();
    void DescriptionHalten();
    bool BeschreibungSchreiben(const std::string& pfad);
    // ReadBeschreibung, and a file found cut short told and kept as "<file>.defekt" before
    // any save can write over it; one that cannot be kept is not taken (BeschreibungNichtGelesen).
    int BeschreibungLesen(TBeschreibung& beschreibung, const std::string& pfad, bool fragen);
    void CeProjekt(TCommandEnabler& ce);
    void CmSpeichern() { Speichern1Click(); }
    // The lock test before the address manager opens: false (told) when another program holds the file.
    bool AdressbuchFrei();

    TOrdner& Einstellungen; // the launcher's folders
    TBeschreibung Beschreibung;
    // The description as its file holds it, when AufDatei: a close with nothing changed writes nothing.
    TBeschreibung Gespeichert;
    bool AufDatei = false;
    bool BeschreibungGeaendert() const;
    std::string DescriptionPath_, ProjectPath, SoundProjectPath;
    int LastListIndex = -1;
    bool ProjectOpen_ = false;
    int DescriptionLock_ = 0;
    std::array<std::array<TEdit*, 25>, 3> Felder{};
    // Each field's text as the edit showed it: an edit cuts a longer text from the file to its
    // typing limit, and a field the user left alone keeps the file's whole text.
    std::array<std::array<std::string, 25>, 3> Gezeigt{};
    std::unique_ptr<QObject> Maus;
    bool Geschlossen = false;
    TProzess CalcProcess;
    bool StartWartet = false;
    std::unique_ptr<TBeschreibungLastFilename> LastFiles_;
    std::unique_ptr<TProgrammBotschaften> Botschaften;
    DECLARE_RESPONSE_TABLE(TFormPjVerw);
};
