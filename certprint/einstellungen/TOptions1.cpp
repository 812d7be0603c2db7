#include "einstellungen/TOptions1.h"

#include "einstellungen/Ordner.h"

#include "dienste/TVexaCommons.h"
#include "start/CertprintIds.h"

// QDateEdit whole before the forms kit, whose inline members need it.
#include <QDateEdit>

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

namespace certprint {

namespace {

// Our own shift tables: the current one with entries from 0 to 222, so that Decrypt undoes
// Encrypt for every code from 32 to 254; the older one of the first releases.
constexpr int Tabelle[20] = {17, 203, 58, 121, 4, 190, 77, 142, 33, 216, 99, 8, 165, 71, 222, 45, 130, 12, 187, 96};
constexpr int TabelleAlt[20] = {41, 7, 23, 88, 62, 15, 19, 74, 88, 37, 50, 3, 76, 69, 12, 29, 45, 84, 60, 11};

} // namespace

DEFINE_RESPONSE_TABLE1(TOptions1, TDialog)
EV_COMMAND(IDC_RESET, ResetClick), EV_COMMAND(IDC_AUTHREQUIRED, AuthRequiredClick),
    EV_COMMAND(IDC_BTNHELP, BtnHelpClick), END_RESPONSE_TABLE;

TOptions1::TOptions1(TWindow* parent, std::string datei, std::unique_ptr<TKennwortablage> ablage)
    : TDialog(parent, IDD_OPTIONS1), Einstellungsdatei(std::move(datei)), Kennwoerter(std::move(ablage))
{
    GroupBoxVexaUser = new TGroupBox(this, IDC_GROUPBOXVEXAUSER);
    tbVexaUserId = new TEdit(this, IDC_TBVEXAUSERID);
    tbVexaPassword = new TEdit(this, IDC_TBVEXAPASSWORD);
    Kennwortablage = new TStatic(this, IDC_KENNWORTABLAGE);
    SenderName = new TEdit(this, IDC_SENDERNAME);
    SenderAddress = new TEdit(this, IDC_SENDERADDRESS);
    SMTPServer = new TEdit(this, IDC_SMTPSERVER);
    SMTPPort = new TEdit(this, IDC_SMTPPORT);
    AuthRequired = new TCheckBox(this, IDC_AUTHREQUIRED);
    UserName = new TEdit(this, IDC_USERNAME);
    SMTPPassword = new TEdit(this, IDC_SMTPPASSWORD);
    HTTPProxy = new TEdit(this, IDC_HTTPPROXY);
    HTTPProxyPort = new TEdit(this, IDC_HTTPPROXYPORT);
    cbLargeImages = new TCheckBox(this, IDC_CBLARGEIMAGES);
    tbImageWidth = new TEdit(this, IDC_TBIMAGEWIDTH);
    tbImageHeight = new TEdit(this, IDC_TBIMAGEHEIGHT);
    GroupBoxAusgabe = new TGroupBox(this, IDC_GROUPBOXAUSGABE);
    rbOutputStandard = new TRadioButton(this, IDC_RBOUTPUTSTANDARD);
    rbOutput2Pages = new TRadioButton(this, IDC_RBOUTPUT2PAGES);
    if (!Kennwoerter) Kennwoerter = KennwortablageOeffnen();
    FormCreate();
}

TOptions1::~TOptions1() = default;

void TOptions1::FormCreate() { ReadOptions(); }

std::string TOptions1::Eintrag(const char* konto) const
{
    const size_t strich = Einstellungsdatei.rfind('/');
    return Einstellungsdatei.substr(strich == std::string::npos ? 0 : strich + 1) + "/" + konto;
}

void TOptions1::AltesKennwortUebernehmen()
{
    std::string alt;
    if (!AltesKennwortLesen(Einstellungsdatei, alt)) return;
    // Into the store first; only then out of the file, so that it is never lost. Without a
    // secret service the file keeps it as it was: the session's memory forgets it.
    if (!alt.empty() && !Kennwoerter->Speichern(Eintrag("vexa"), alt)) return;
    if (!Kennwoerter->Schluesselbund()) return;
    WritePrivateProfileString("user", "password", nullptr, Einstellungsdatei.c_str());
    WritePrivateProfileString("user", "encryptOld", "no", Einstellungsdatei.c_str());
}

void TOptions1::ReadOptions()
{
    if (!Einstellungsdatei.empty()) AltesKennwortUebernehmen();
    TEinstellungen& w = Einstellungen();
    EinstellungenLesen(Einstellungsdatei, w);
    Kennwoerter->Lesen(Eintrag("vexa"), w.password);
    Kennwoerter->Lesen(Eintrag("smtp"), w.smtp_password);
    TFelder& f = Felder;
    f.SMTPServer = w.smtp_server;
    f.SMTPPort = std::to_string(w.smtp_port);
    f.SenderAddress = w.fromaddress;
    f.SenderName = w.fromname;
    f.AuthRequired = w.authrequired;
    f.UserName = w.username;
    f.SMTPPassword = w.smtp_password;
    f.HTTPProxy = w.proxy;
    f.HTTPProxyPort = w.proxyport == 0 ? std::string() : std::to_string(w.proxyport);
    f.tbImageWidth = std::to_string(w.maxwidth);
    f.tbImageHeight = std::to_string(w.maxheight);
    f.cbLargeImages = w.show_warning;
    f.rbOutputStandard = w.standard_page_order;
    f.tbVexaUserId = w.userid;
    f.tbVexaPassword = w.password;
    FelderZeigen();
    InitCtrls();
}

bool TOptions1::SaveOptions()
{
    FelderHolen();
    const TFelder& f = Felder;
    TEinstellungen w = Einstellungen();
    const std::string& d = Einstellungsdatei;
    if (d.empty() || !PrivateDateiAnlegen(d)) {
        VexaCommons().MyShowMessage("Die Einstellungen k\xF6nnen nicht gespeichert werden.");
        return false;
    }
    const auto melden = [](const char* text) {
        VexaCommons().MyShowMessage(text);
        return false;
    };
    w.smtp_server = f.SMTPServer;
    if (!EinstellungenSchreiben(d, w, 0, 1)) return melden("Die Einstellungen k\xF6nnen nicht gespeichert werden.");
    if (!GanzeZahlLesen(f.SMTPPort, w.smtp_port)) return melden("Bitte geben Sie eine Zahl f\xFCr SMTP-Port ein");
    EinstellungenSchreiben(d, w, 1, 2);
    w.fromaddress = f.SenderAddress;
    w.fromname = f.SenderName;
    w.authrequired = f.AuthRequired;
    w.username = f.UserName;
    w.proxy = f.HTTPProxy;
    EinstellungenSchreiben(d, w, 2, 7);
    if (!GanzeZahlLesen(f.tbImageWidth, w.maxwidth))
        return melden("Bitte geben Sie eine Zahl f\xFCr die maximale Bildbreite ein");
    if (!GanzeZahlLesen(f.tbImageHeight, w.maxheight))
        return melden("Bitte geben Sie eine Zahl f\xFCr die maximale Bildh\xF6he ein");
    w.show_warning = f.cbLargeImages;
    EinstellungenSchreiben(d, w, 7, 11);
    if (f.HTTPProxyPort.empty()) w.proxyport = 0;
    else if (!GanzeZahlLesen(f.HTTPProxyPort, w.proxyport))
        return melden("Bitte geben Sie eine Zahl f\xFCr HTTP-Proxy-Port ein");
    EinstellungenSchreiben(d, w, 11, 12);
    w.standard_page_order = f.rbOutputStandard;
    w.userid = f.tbVexaUserId;
    EinstellungenSchreiben(d, w, 12, SchreibfolgeAnzahl);
    // An old release's scrambled password never stays in the file once the secret service
    // keeps it.
    if (Kennwoerter->Schluesselbund()) WritePrivateProfileString("user", "password", nullptr, d.c_str());
    w.password = f.tbVexaPassword;
    w.smtp_password = f.AuthRequired ? f.SMTPPassword : std::string();
    const bool gespeichert =
        Kennwoerter->Speichern(Eintrag("vexa"), w.password) & Kennwoerter->Speichern(Eintrag("smtp"), w.smtp_password);
    Einstellungen() = w;
    if (!gespeichert) return melden("Die Kennw\xF6rter k\xF6nnen nicht gespeichert werden.");
    return true;
}

void TOptions1::CmOk() { OKClick(); }

void TOptions1::OKClick()
{
    const bool gut = SaveOptions();
    ReadOptions();
    if (gut) TDialog::CmOk();
}

void TOptions1::CmCancel()
{
    // The fields keep what was typed until the next read; nothing is saved.
    FelderHolen();
    TDialog::CmCancel();
}

void TOptions1::ResetClick()
{
    FelderHolen();
    TFelder& f = Felder;
    f.SenderName = "vexa Anwender";
    f.SenderAddress = StandardAbsender;
    f.SMTPServer = StandardMailserver;
    f.SMTPPort = "25";
    f.AuthRequired = false;
    Einstellungen().authrequired = false;
    f.UserName = "vexa Anwender";
    f.HTTPProxy.clear();
    f.HTTPProxyPort.clear();
    FelderZeigen();
    InitCtrls();
    f.tbImageWidth = "800";
    f.tbImageHeight = "600";
    f.cbLargeImages = true;
    FelderZeigen();
}

void TOptions1::AuthRequiredClick()
{
    FelderHolen();
    Einstellungen().authrequired = Felder.AuthRequired;
    InitCtrls();
}

void TOptions1::InitCtrls()
{
    const bool an = Einstellungen().authrequired;
    if (!an) {
        Felder.UserName.clear();
        Felder.SMTPPassword.clear();
    }
    if (!IsWindow()) return;
    for (TEdit* e : {UserName, SMTPPassword}) {
        if (!an) e->SetCaption("");
        e->EnableWindow(an);
        e->SetBkgndColor(an ? TColor::White : TColor(240, 240, 240));
    }
}

void TOptions1::BtnHelpClick()
{
    if (WinHelp(Hilfedatei, HELP_CONTEXT, IDD_OPTIONS1) == THilfeErgebnis::DateiFehlt)
        VexaCommons().MyShowMessage("Die Hilfe zu den Einstellungen ist nicht installiert.");
}

bool TOptions1::checkImageSize(int breite, int hoehe, const std::string& caption)
{
    const TEinstellungen& w = Einstellungen();
    if (!w.show_warning) return true;
    if (hoehe <= w.maxheight && breite <= w.maxwidth) return true;
    const std::string frage = "Das Bild f\xFCr: " + caption +
                              " \xFC"
                              "berschreitet die eingestellte Maximalgr\xF6\xDF"
                              "e f\xFCr Bilder.\n"
                              "Dies kann zu gro\xDF"
                              "en Pdf-Dateien f\xFChren.\n\n"
                              "Diese Meldung k\xF6nnen sie in den Programmeinstellugen \xE4ndern.\n\n"
                              "Das Bild trotzdem laden ?";
    return VexaCommons().MyFrage(frage, ApplikationsTitel, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool TOptions1::checkImageSize(const TPictureView& bild, const std::string& caption)
{
    return checkImageSize(bild.GetPicture().width(), bild.GetPicture().height(), caption);
}

void TOptions1::SetupWindow()
{
    TDialog::SetupWindow();
    Kennwortablage->SetText(Kennwoerter->Schluesselbund()
                                ? ""
                                : "Kein Schl\xFCsselbund der Arbeitsoberfl\xE4"
                                  "che erreichbar: die Kennw\xF6rter werden nicht gespeichert und gelten nur bis zum "
                                  "Ende des Programms.");
    FelderZeigen();
    InitCtrls();
}

void TOptions1::FelderZeigen()
{
    if (!IsWindow()) return;
    const TFelder& f = Felder;
    tbVexaUserId->SetCaption(f.tbVexaUserId.c_str());
    tbVexaPassword->SetCaption(f.tbVexaPassword.c_str());
    SenderName->SetCaption(f.SenderName.c_str());
    SenderAddress->SetCaption(f.SenderAddress.c_str());
    SMTPServer->SetCaption(f.SMTPServer.c_str());
    SMTPPort->SetCaption(f.SMTPPort.c_str());
    AuthRequired->SetCheck(f.AuthRequired ? BF_CHECKED : BF_UNCHECKED);
    UserName->SetCaption(f.UserName.c_str());
    SMTPPassword->SetCaption(f.SMTPPassword.c_str());
    HTTPProxy->SetCaption(f.HTTPProxy.c_str());
    HTTPProxyPort->SetCaption(f.HTTPProxyPort.c_str());
    cbLargeImages->SetCheck(f.cbLargeImages ? BF_CHECKED : BF_UNCHECKED);
    tbImageWidth->SetCaption(f.tbImageWidth.c_str());
    tbImageHeight->SetCaption(f.tbImageHeight.c_str());
    rbOutputStandard->SetCheck(f.rbOutputStandard ? BF_CHECKED : BF_UNCHECKED);
    rbOutput2Pages->SetCheck(f.rbOutputStandard ? BF_UNCHECKED : BF_CHECKED);
}

void TOptions1::FelderHolen()
{
    if (!IsWindow()) return;
    TFelder& f = Felder;
    f.tbVexaUserId = tbVexaUserId->GetCaption();
    f.tbVexaPassword = tbVexaPassword->GetCaption();
    f.SenderName = SenderName->GetCaption();
    f.SenderAddress = SenderAddress->GetCaption();
    f.SMTPServer = SMTPServer->GetCaption();
    f.SMTPPort = SMTPPort->GetCaption();
    f.AuthRequired = AuthRequired->GetCheck() == BF_CHECKED;
    f.UserName = UserName->GetCaption();
    f.SMTPPassword = SMTPPassword->GetCaption();
    f.HTTPProxy = HTTPProxy->GetCaption();
    f.HTTPProxyPort = HTTPProxyPort->GetCaption();
    f.cbLargeImages = cbLargeImages->GetCheck() == BF_CHECKED;
    f.tbImageWidth = tbImageWidth->GetCaption();
    f.tbImageHeight = tbImageHeight->GetCaption();
    f.rbOutputStandard = rbOutputStandard->GetCheck() == BF_CHECKED;
}

std::string TOptions1::Encrypt(const std::string& text)
{
    std::string s = text;
    for (size_t i = 0; i < s.size() && i < 20; ++i) {
        const int c = static_cast<unsigned char>(s[i]);
        s[i] = static_cast<char>(static_cast<unsigned char>(((c - 32 + Tabelle[i]) % 223) + 32));
    }
    return s;
}

std::string TOptions1::Decrypt(const std::string& text)
{
    std::string s = text;
    for (size_t i = 0; i < s.size() && i < 20; ++i) {
        int t = static_cast<unsigned char>(s[i]) - 32 - Tabelle[i];
        if (t < 0) t += 223;
        s[i] = static_cast<char>(static_cast<unsigned char>((t % 223) + 32));
    }
    return s;
}

std::string TOptions1::DecryptOld(const std::string& text)
{
    std::string s = text;
    for (size_t i = 0; i < s.size() && i < 20; ++i) {
        const int c = static_cast<unsigned char>(s[i]);
        s[i] = static_cast<char>(static_cast<unsigned char>(((c - 32 - TabelleAlt[i]) % 255) + 32));
    }
    return s;
}

} // namespace certprint
