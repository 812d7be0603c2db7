#include "pdf/TPdfDokument.h"

#include "PdfMotor.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace pdf {

namespace {

// Stands in for the engine when its module cannot be loaded: every call answers as a
// TPdfDokument without a document does, the text size kept as it keeps it.
class TKeinMotor final : public detail::TPdfMotor
{
public:
    int LoadFromFile(const char*) override
    {
        // A failed load still drops the current state, so a text size set earlier goes back to 12.
        RemoveDocument();
        return 0;
    }
    int EncryptionStatus() const override { return 0; }
    // The one fixed result here that is not 0, so a test for 0 does not catch it.
    int DecryptWithPassword(const char*) override { return -1; }
    void NewDocument() override { RemoveDocument(); }
    int NewPage() override { return 0; }
    int PageCount() const override { return 0; }
    int SelectedPage() const override { return 0; }
    int SelectPage(int) override { return 0; }
    int MovePage(int) override { return 0; }
    int DeletePage() override { return 0; }
    int SetInformation(TInformation, const char*) override { return 0; }
    int SetTransparencyGroup() override { return 0; }
    int SaveToFile(const char*) override { return 0; }
    void RemoveDocument() override { Groesse = 12; }

    int AddStandardFont(TStandardFont) override { return 0; }
    int SelectFont(int) override { return 0; }
    void SetTextSize(double punkte) override
    {
        // NaN, infinity, zero and negative sizes leave the last good one in place: after 9 and
        // then -1, TextSize() still gives 9.
        if (std::isfinite(punkte) && punkte > 0) Groesse = punkte;
    }
    double TextSize() const override { return Groesse; }
    void SetTextAlign(int) override {}
    void SetTextColor(double, double, double) override {}
    int DrawText(double, double, const char*) override { return 0; }
    double GetTextWidth(const char*) const override { return 0; }
    double GetTextHeight() const override { return 0; }
    double GetWrappedTextHeight(double, const char*) const override { return 0; }
    int DrawWrappedText(double, double, double, const char*) override { return 0; }

    void SetLineWidth(double) override {}
    void SetLineDash(double, double) override {}
    void SetFillColor(double, double, double) override {}
    void SetFillColorCMYK(double, double, double, double) override {}
    int DrawLine(double, double, double, double) override { return 0; }
    int DrawBox(double, double, double, double) override { return 0; }

    int AddImageFromFile(const char*) override { return 0; }
    int SelectImage(int) override { return 0; }
    int ImageWidth() const override { return 0; }
    int ImageHeight() const override { return 0; }
    int DrawScaledImage(double, double, double) override { return 0; }
    int SetImageMask(double, double, double, double, double, double) override { return 0; }

private:
    // Must start at the same value RemoveDocument() restores, so that a new object and an emptied
    // one answer alike.
    double Groesse = 12; // [pt]
};

// Empty means that no path was set and the module is looked for beside this library. Being local
// to the function, the string is constructed on first use, even when that comes from another
// file's static initialiser.
std::string& MotorDateiVorgabe()
{
    static std::string datei;
    return datei;
}

// The engine's file beside this library, where the build and an installation put them both.
std::string MotorDateiNebenan()
{
    Dl_info info{};
    // The function passes its own address, so dladdr names the binary that contains this code, not
    // the program that loaded it.
    if (::dladdr(reinterpret_cast<const void*>(&MotorDateiNebenan), &info) && info.dli_fname) {
        const std::string bibliothek = info.dli_fname;
        const auto schnitt = bibliothek.rfind('/');
        // The slash is kept: for "/opt/app/lib/libpdf.so" it is at index 12, and the first 13
        // characters, "/opt/app/lib/", go before the engine's file name.
        if (schnitt != std::string::npos) return bibliothek.substr(0, schnitt + 1) + detail::PdfMotorDatei;
    }
    return detail::PdfMotorDatei;
}

// The engine's factory, the module loaded at the first call of the process; null when it
// cannot be loaded, which is said once on stderr.
detail::TPdfMotorErzeuger* Erzeuger()
{
    // The initialiser runs once even if several threads construct their first document together. A
    // null result is kept too, so a failed load is not tried again.
    static detail::TPdfMotorErzeuger* const erzeuger = []() -> detail::TPdfMotorErzeuger* {
        const std::string datei = MotorDateiVorgabe().empty() ? MotorDateiNebenan() : MotorDateiVorgabe();
        void* modul = ::dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* fabrik = modul ? ::dlsym(modul, detail::PdfMotorErzeugerName) : nullptr;
        if (!fabrik) {
            // Read before dlclose, which can replace the message. It can be null if the symbol
            // exists but its value is null; the file name is printed then.
            const char* grund = ::dlerror();
            std::fprintf(stderr, "The PDF engine cannot be loaded, no PDF document can be made: %s\n",
                         grund ? grund : datei.c_str());
            if (modul) ::dlclose(modul);
            return nullptr;
        }
        // The module stays open for the rest of the process, because the factory and the engine
        // objects run code inside it.
        return reinterpret_cast<detail::TPdfMotorErzeuger*>(fabrik);
    }();
    return erzeuger;
}

} // namespace

// Takes effect only before the first TPdfDokument is constructed, as the path is read once. An
// empty string brings back the search beside this library.
void detail::MotorDateiSetzen(std::string datei) { MotorDateiVorgabe() = std::move(datei); }

struct TPdfDokument::TImpl
{
    // Set in the constructor and used by the methods below without a null check, so a factory must
    // return an object, which is then owned here.
    std::unique_ptr<detail::TPdfMotor> Motor;
};

TPdfDokument::TPdfDokument() : d(std::make_unique<TImpl>())
{
    detail::TPdfMotorErzeuger* erzeuger = Erzeuger();
    d->Motor.reset(erzeuger ? erzeuger() : new TKeinMotor());
}

// Defined here because destroying TImpl needs its complete type.
TPdfDokument::~TPdfDokument() = default;

// Like the methods below, passes arguments and result on unchanged; what null or an out-of-range
// number does is up to the engine.
int TPdfDokument::LoadFromFile(const char* datei) { return d->Motor->LoadFromFile(datei); }
int TPdfDokument::EncryptionStatus() const { return d->Motor->EncryptionStatus(); }
int TPdfDokument::DecryptWithPassword(const char* passwort) { return d->Motor->DecryptWithPassword(passwort); }
void TPdfDokument::NewDocument() { d->Motor->NewDocument(); }
int TPdfDokument::NewPage() { return d->Motor->NewPage(); }
int TPdfDokument::PageCount() const { return d->Motor->PageCount(); }
int TPdfDokument::SelectedPage() const { return d->Motor->SelectedPage(); }
int TPdfDokument::SelectPage(int seite) { return d->Motor->SelectPage(seite); }
int TPdfDokument::MovePage(int position) { return d->Motor->MovePage(position); }
int TPdfDokument::DeletePage() { return d->Motor->DeletePage(); }
int TPdfDokument::SetInformation(TInformation eintrag, const char* text)
{
    return d->Motor->SetInformation(eintrag, text);
}
int TPdfDokument::SetTransparencyGroup() { return d->Motor->SetTransparencyGroup(); }
// Without the module this returns 0 and writes no file, so the result has to be checked.
int TPdfDokument::SaveToFile(const char* datei) { return d->Motor->SaveToFile(datei); }
void TPdfDokument::RemoveDocument() { d->Motor->RemoveDocument(); }

int TPdfDokument::AddStandardFont(TStandardFont font) { return d->Motor->AddStandardFont(font); }
int TPdfDokument::SelectFont(int font) { return d->Motor->SelectFont(font); }
void TPdfDokument::SetTextSize(double punkte) { d->Motor->SetTextSize(punkte); }
double TPdfDokument::TextSize() const { return d->Motor->TextSize(); }
void TPdfDokument::SetTextAlign(int ausrichtung) { d->Motor->SetTextAlign(ausrichtung); }
void TPdfDokument::SetTextColor(double rot, double gruen, double blau) { d->Motor->SetTextColor(rot, gruen, blau); }
int TPdfDokument::DrawText(double x, double y, const char* text) { return d->Motor->DrawText(x, y, text); }
double TPdfDokument::GetTextWidth(const char* text) const { return d->Motor->GetTextWidth(text); }
double TPdfDokument::GetTextHeight() const { return d->Motor->GetTextHeight(); }
double TPdfDokument::GetWrappedTextHeight(double breite, const char* text) const
{
    return d->Motor->GetWrappedTextHeight(breite, text);
}
int TPdfDokument::DrawWrappedText(double x, double y, double breite, const char* text)
{
    return d->Motor->DrawWrappedText(x, y, breite, text);
}

void TPdfDokument::SetLineWidth(double breite) { d->Motor->SetLineWidth(breite); }
void TPdfDokument::SetLineDash(double an, double aus) { d->Motor->SetLineDash(an, aus); }
void TPdfDokument::SetFillColor(double rot, double gruen, double blau) { d->Motor->SetFillColor(rot, gruen, blau); }
void TPdfDokument::SetFillColorCMYK(double cyan, double magenta, double gelb, double schwarz)
{
    d->Motor->SetFillColorCMYK(cyan, magenta, gelb, schwarz);
}
int TPdfDokument::DrawLine(double x1, double y1, double x2, double y2) { return d->Motor->DrawLine(x1, y1, x2, y2); }
int TPdfDokument::DrawBox(double links, double oben, double breite, double hoehe)
{
    return d->Motor->DrawBox(links, oben, breite, hoehe);
}

int TPdfDokument::AddImageFromFile(const char* datei) { return d->Motor->AddImageFromFile(datei); }
int TPdfDokument::SelectImage(int bild) { return d->Motor->SelectImage(bild); }
// Is 0 without the module, so a scale worked out by dividing by it needs a check first.
int TPdfDokument::ImageWidth() const { return d->Motor->ImageWidth(); }
int TPdfDokument::ImageHeight() const { return d->Motor->ImageHeight(); }
int TPdfDokument::DrawScaledImage(double links, double oben, double skalierung)
{
    return d->Motor->DrawScaledImage(links, oben, skalierung);
}
// Two colours of three values each, in this order; all six are doubles, so the compiler does not
// notice a swap.
int TPdfDokument::SetImageMask(double rot1, double gruen1, double blau1, double rot2, double gruen2, double blau2)
{
    return d->Motor->SetImageMask(rot1, gruen1, blau1, rot2, gruen2, blau2);
}

} // namespace pdf
