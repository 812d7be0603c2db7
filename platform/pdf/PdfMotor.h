#pragma once
// The engine behind TPdfDokument. The engine on libqpdf is a module of its own
// (libplatform_pdf_qpdf.so, QpdfMotor.cpp) that platform_pdf loads when the first document is
// made: no program maps libqpdf and the twenty libraries it brings at its start. Each call is
// the TPdfDokument call of the same name, with the results that TPdfDokument.h gives.

#include "pdf/TPdfDokument.h"

#include <string>

namespace pdf::detail {

class TPdfMotor
{
public:
    virtual ~TPdfMotor() = default;

    virtual int LoadFromFile(const char* datei) = 0;
    virtual int EncryptionStatus() const = 0;
    virtual int DecryptWithPassword(const char* passwort) = 0;
    virtual void NewDocument() = 0;
    virtual int NewPage() = 0;
    virtual int PageCount() const = 0;
    virtual int SelectedPage() const = 0;
    virtual int SelectPage(int seite) = 0;
    virtual int MovePage(int position) = 0;
    virtual int DeletePage() = 0;
    virtual int SetInformation(TInformation eintrag, const char* text) = 0;
    virtual int SetTransparencyGroup() = 0;
    virtual int SaveToFile(const char* datei) = 0;
    virtual void RemoveDocument() = 0;

    virtual int AddStandardFont(TStandardFont font) = 0;
    virtual int SelectFont(int font) = 0;
    virtual void SetTextSize(double punkte) = 0;
    virtual double TextSize() const = 0;
    virtual void SetTextAlign(int ausrichtung) = 0;
    virtual void SetTextColor(double rot, double gruen, double blau) = 0;
    virtual int DrawText(double x, double y, const char* text) = 0;
    virtual double GetTextWidth(const char* text) const = 0;
    virtual double GetTextHeight() const = 0;
    virtual double GetWrappedTextHeight(double breite, const char* text) const = 0;
    virtual int DrawWrappedText(double x, double y, double breite, const char* text) = 0;

    virtual void SetLineWidth(double breite) = 0;
    virtual void SetLineDash(double an, double aus) = 0;
    virtual void SetFillColor(double rot, double gruen, double blau) = 0;
    virtual void SetFillColorCMYK(double cyan, double magenta, double gelb, double schwarz) = 0;
    virtual int DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual int DrawBox(double links, double oben, double breite, double hoehe) = 0;

    virtual int AddImageFromFile(const char* datei) = 0;
    virtual int SelectImage(int bild) = 0;
    virtual int ImageWidth() const = 0;
    virtual int ImageHeight() const = 0;
    virtual int DrawScaledImage(double links, double oben, double skalierung) = 0;
    virtual int SetImageMask(double rot1, double gruen1, double blau1, double rot2, double gruen2, double blau2) = 0;
};

// The module's one export, looked up by this name: a new engine without a document, which
// the caller deletes.
using TPdfMotorErzeuger = TPdfMotor*();
extern "C" TPdfMotorErzeuger PdfMotorErzeugen;
inline constexpr const char* PdfMotorErzeugerName = "PdfMotorErzeugen";
inline constexpr const char* PdfMotorDatei = "libplatform_pdf_qpdf.so";

// Loads the engine from this file instead of the one beside libplatform_pdf.so; for a test
// of a process without the engine. Takes effect only before the first document is made.
void MotorDateiSetzen(std::string datei);

} // namespace pdf::detail
