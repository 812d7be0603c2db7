/*
 * Converts between stored values and field text through zahltext, asking for the separators on
 * each call, so a changed setting takes effect at once.
 */
#include "toolbelt/Zahlfeld.h"

#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"

#include <cmath>

namespace zahlfeld {

namespace {

char Dezimal() { return GetSPRINTFDecimalCharacter(); }
char Tausender() { return GetSPRINTFThousandsCharacter(); }

bool Leer(const std::string& t) { return t.find_first_not_of(" \t") == std::string::npos; }

} // namespace

std::string Text(double wert, int mindestens) { return zahltext::Feldtext(wert, mindestens, Dezimal(), Tausender()); }

std::optional<double> Lesen(const std::string& text) { return zahltext::Feldzahl(text, Dezimal(), Tausender()); }

std::optional<double> Zurueck(const std::string& text, double gespeichert, int mindestens)
{
    std::optional<double> gelesen = Lesen(text);
    // A blank field reads as 0 only if the stored value was a finite number.
    if (!gelesen && Leer(text) && std::isfinite(gespeichert)) gelesen = 0.0;
    return zahltext::Zurueck(gelesen, gespeichert, mindestens);
}

double ZurueckAusEdit(const char* text, double gespeichert, int mindestens)
{
    const std::string t = text ? text : "";
    std::optional<double> gelesen = zahltext::Zahl(t);
    if (!gelesen) gelesen = Leer(t) && std::isfinite(gespeichert) ? std::optional<double>(0.0) : std::nullopt;
    // Text that is neither a number nor blank gets a second try here; if nothing is read in the
    // end, the result is 0.
    if (!gelesen && !Leer(t)) gelesen = zahltext::FuehrendeZahl(t);
    return zahltext::Zurueck(gelesen, gespeichert, mindestens).value_or(0.0);
}

std::string Bereich(double min, double max)
{
    const char d = Dezimal() ? Dezimal() : '.';
    // A point cannot serve both purposes: as decimal character it switches grouping off, otherwise
    // it groups when no thousands character is set.
    const char t = d == '.' ? 0 : (Tausender() ? Tausender() : '.');
    return zahltext::Lesetext(min, 0, d, t) + " bis " + zahltext::Lesetext(max, 0, d, t);
}

} // namespace zahlfeld
