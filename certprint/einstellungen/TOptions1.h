#pragma once
// TOptions1, "Einstellungen": the settings dialog. Made once by a certificate form, it reads
// the settings file into the program-wide values (Einstellungen()) and its fields; OK saves
// the fields and reads the file again. The passwords go to the password store, never into
// the file; an old file's scrambled password is moved into the store once.

#include "einstellungen/Einstellungen.h"
#include "einstellungen/Kennwortablage.h"

#include "owl/TDialog.h"

#include <memory>
#include <string>

class TEdit;
class TCheckBox;
class TRadioButton;
class TGroupBox;
class TStatic;
class TButton;
class TPictureView;

namespace certprint {

class TOptions1 : public TDialog
{
public:
    // What the fields hold, also while the dialog is not on the screen (texts Windows-1252).
    struct TFelder
    {
        std::string tbVexaUserId, tbVexaPassword;
        std::string SenderName, SenderAddress, SMTPServer, SMTPPort, UserName, SMTPPassword;
        bool AuthRequired = false;
        std::string HTTPProxy, HTTPProxyPort;
        bool cbLargeImages = true;
        std::string tbImageWidth, tbImageHeight;
        bool rbOutputStandard = true;
    };

    // datei: the settings file (Einstellungsdatei); the dialog reads it at once.
    TOptions1(TWindow* parent, std::string datei, std::unique_ptr<TKennwortablage> ablage);
    ~TOptions1() override;

    void FormCreate();
    void ReadOptions();
    bool SaveOptions();
    void OKClick();
    void ResetClick();
    void AuthRequiredClick();
    void InitCtrls();
    void BtnHelpClick();
    // Whether a picture of that size is to be loaded; asks when it exceeds the limits.
    bool checkImageSize(int breite, int hoehe, const std::string& caption);
    bool checkImageSize(const TPictureView& bild, const std::string& caption);

    // The scrambling of an old file's password (first 20 characters, 8-bit codes).
    static std::string Encrypt(const std::string& text);
    static std::string Decrypt(const std::string& text);
    static std::string DecryptOld(const std::string& text);

    TFelder Felder;
    const std::string& Datei() const { return Einstellungsdatei; }
    TKennwortablage& Ablage() const { return *Kennwoerter; }
    // The help file the dialog's "Hilfe" opens (the open form's).
    std::string Hilfedatei;

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

    TGroupBox* GroupBoxVexaUser;
    TEdit* tbVexaUserId;
    TEdit* tbVexaPassword;
    TStatic* Kennwortablage;
    TEdit* SenderName;
    TEdit* SenderAddress;
    TEdit* SMTPServer;
    TEdit* SMTPPort;
    TCheckBox* AuthRequired;
    TEdit* UserName;
    TEdit* SMTPPassword;
    TEdit* HTTPProxy;
    TEdit* HTTPProxyPort;
    TCheckBox* cbLargeImages;
    TEdit* tbImageWidth;
    TEdit* tbImageHeight;
    TGroupBox* GroupBoxAusgabe;
    TRadioButton* rbOutputStandard;
    TRadioButton* rbOutput2Pages;

private:
    // Fields to the controls and back, while the dialog is on the screen.
    void FelderZeigen();
    void FelderHolen();
    // The store's names of the two passwords of this settings file.
    std::string Eintrag(const char* konto) const;
    void AltesKennwortUebernehmen();
    std::string Einstellungsdatei;
    std::unique_ptr<TKennwortablage> Kennwoerter;
    DECLARE_RESPONSE_TABLE(TOptions1);
};

} // namespace certprint
