/*
 * Turns layer and section values into the editor's cell texts and back into text an edit can take,
 * and derives the resistance, correction sum and measure code from the records. The functions keep
 * no state, and the number form comes from the toolbelt's separators.
 */
#include "bauteil/Bauteilanzeige.h"

#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"
#include "records/TEinfachBauteil.h"
#include "records/TSchicht.h"
#include "records/SchichtWiderstand.h"

#include <cstdio>
#include <optional>

namespace bauteilanzeige {

std::string Format(const char* format, double wert) { return QVR_format(format, wert); }

std::string Gestuft(double wert)
{
    // The step is chosen before rounding: 12.34 gets one decimal, but 9.996 still gets two and so
    // prints as ten with two decimals. Negative values get two.
    const int stellen = wert >= 100 ? 0 : wert >= 10 ? 1 : 2;
    return QVR_format("%1.*lf", stellen, wert);
}

std::string ZahlFuerEdit(const std::string& zelle)
{
    const char dezimal = GetSPRINTFDecimalCharacter();
    std::string text;
    for (const char c : zelle) {
        if (c == dezimal) text += '.';
        else if (c != '.' || dezimal == '.') text += c; // a point beside a decimal comma groups thousands
    }
    // With a decimal comma "1.234,5" becomes "1234.5". If the result is no number, the untouched
    // cell goes back, not the stripped text.
    return zahltext::Zahl(text) ? text : zelle;
}

int Massnahmencode(int art, int decke)
{
    switch (art) {
    case 1: // "Abseitenwand"
    case 2: return 1; // "Steildach"
    case 3: return 2; // "Flachdach"
    case 4: return decke >= 0 && decke <= 2 ? 1 : decke == 3 || decke == 4 ? 3 : 0;
    case 5: // "Erdberührtes Bauteil/Kellerdecke"
    case 6: return 3; // "Trennwand/-decke"
    case 8: return 5; // "Außentür"
    default: return 0;
    }
}

double SchichtR(const TSchicht& s)
{
    if (s.LambdaUnbekannt) return 0;
    return SchichtWiderstand(s.Dicke, s.Lambda);
}

double Korrektursumme(const TEinfachBauteil& b, bool umkehrdach)
{
    double summe = 0;
    if (b.LuftspaltKorrektur) summe += b.DeltaUg;
    if (b.BefestigungKorrektur) summe += b.DeltaUf;
    if (b.Befestigung2003Korrektur) summe += b.DeltaUf2003;
    if (b.UmkehrdachKorrektur) summe += b.DeltaUr;
    if (b.ZusatzKorrektur) summe += b.DeltaUZusatz;
    if (umkehrdach) summe += b.DeltaUUmkehrdach;
    // Exactly 0.005 or less adds nothing, whereas the 2008 value below counts as soon as it is not
    // zero, even when negative.
    if (b.DeltaUBelueftet > 0.005) summe += b.DeltaUBelueftet;
    if (b.DeltaUBelueftet2008 != 0) summe += b.DeltaUBelueftet2008;
    return summe;
}

} // namespace bauteilanzeige
