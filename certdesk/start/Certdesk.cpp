/*
 * Keeps the help file and the owner window of the latest entry call and builds the steps shared by
 * the forms on them: formatted texts, the showing of a finished PDF and the question on closing.
 * EintrittBeginnen has to run before a form does, because PdfZeigen takes the owner of its message
 * from the stored window. The close question belongs to the form itself and uses that form's
 * handle.
 */
#include "certdesk/start/Certdesk.h"

#include "certdesk/start/CertdeskIds.h"

#include "core/Zahltext.h"
#include "owl/Desktop.h"
#include "owl/TForm.h"
#include "owl/TModule.h"
#include "owl/TWindow.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <cctype>
#include <cstring>
#include <filesystem>

const char* HilfeDateiPfad = nullptr;

namespace {
HWND Fenster = 0;
} // namespace

TModule& CertdeskModul()
{
    static TModule modul("certdesk");
    return modul;
}

HWND AnwendungsFenster() { return Fenster; }

void SetAnwendungsFenster(HWND owner)
{
    if (owner) Fenster = owner;
}

std::string CertdeskText(UINT id, std::initializer_list<double> werte)
{
    const std::string vorlage = CertdeskModul().LoadString(id);
    std::string t;
    auto wert = werte.begin();
    for (size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] != '%') {
            t += vorlage[i];
            continue;
        }
        if (i + 1 < vorlage.size() && vorlage[i + 1] == '%') {
            t += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][l]f
        size_t j = i + 1;
        while (j < vorlage.size() && std::strchr("-+ #0", vorlage[j])) ++j;
        int breite = 0, stellen = 6;
        while (j < vorlage.size() && std::isdigit(static_cast<unsigned char>(vorlage[j]))) breite = breite * 10 + (vorlage[j++] - '0');
        if (j < vorlage.size() && vorlage[j] == '.') {
            stellen = 0;
            ++j;
            while (j < vorlage.size() && std::isdigit(static_cast<unsigned char>(vorlage[j]))) stellen = stellen * 10 + (vorlage[j++] - '0');
        }
        if (j < vorlage.size() && vorlage[j] == 'l') ++j;
        // On a match i moves to the f and the loop goes on behind it: "%6.1f" with 12.34 gives
        // "12,3" after two blanks. With no value left, or with another letter as in "%s", only the
        // '%' is copied and the rest follows as plain text, so such a placeholder stays for the
        // caller to replace.
        if (j < vorlage.size() && vorlage[j] == 'f' && wert != werte.end()) {
            std::string z = zahltext::Deutsch(*wert++, stellen);
            if (static_cast<int>(z.size()) < breite) z.insert(0, static_cast<size_t>(breite) - z.size(), ' ');
            t += z;
            i = j;
        } else
            t += '%';
    }
    return t;
}

bool PdfZeigen(const std::string& pfad, bool geschrieben, const std::string& titel)
{
    std::error_code fehler;
    const std::filesystem::path ganz = std::filesystem::absolute(Cp1252ToUtf8(pfad), fehler);
    // Without an absolute path the given one is used. The path is UTF-8 from here on and goes back
    // to Windows-1252 only for the message.
    const std::string datei = fehler ? Cp1252ToUtf8(pfad) : ganz.lexically_normal().string();
    if (geschrieben && DokumentOeffnen(datei)) return true;
    const std::string text = CertdeskText(geschrieben ? IDS_PDF_NICHT_ANGEZEIGT : IDS_PDF_NICHT_GESCHRIEBEN) + "\n" + Utf8ToCp1252(datei);
    MessageBox(AnwendungsFenster(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool AenderungenUebernehmen(TForm& form)
{
    if (form.GetModalResult() == mrOk) return true;
    const std::string text = CertdeskText(IDS_AENDERUNGEN_UEBERNEHMEN), titel = CertdeskText(IDS_EINGABEPRUEFUNG);
    const int antwort = MessageBox(form.GetHandle(), text.c_str(), titel.c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    // "Abbrechen" (and Escape on the question) goes back to the form as it stands.
    if (antwort == IDCANCEL) form.SetModalResult(mrNone);
    // "Nein" leaves here with the form's result untouched; only "Abbrechen" has reset it.
    if (antwort != IDYES) return false;
    form.SetModalResult(mrOk);
    return true;
}

TWindow* EintrittBeginnen(const char* hilfeDatei, HWND owner)
{
    HilfeDateiPfad = hilfeDatei;
    SetAnwendungsFenster(owner);
    // Asks for the stored window, not the parameter: with a null owner that is the one of an
    // earlier call.
    return TWindow::GetWindowPtr(AnwendungsFenster());
}
