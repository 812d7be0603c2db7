#pragma once
// A stored number into an edit or cell and back, in the number form of the settings (the
// characters QVR_sprintf shows numbers with): the one way every dialog, editor, cell and
// wizard fills a field with a value of the project and reads it back. A field confirmed
// untouched hands back the stored value bit for bit; a figure typed in the form the program
// shows it is read as shown ("1.400" is 1400).

#include <optional>
#include <string>

namespace zahlfeld {

// The value with the digits it needs, at least `mindestens` decimals, the settings' decimal
// and thousands characters ("1.400,5", "12,345", "0,625"); "" for a value not computed.
std::string Text(double wert, int mindestens);

// A figure as typed in a cell or edit in the settings' form (or with a point for decimals);
// none for anything else, the empty text included.
std::optional<double> Lesen(const std::string& text);

// The value of a field that showed Text(gespeichert, mindestens) and now holds `text`:
// the stored value itself while the figure is the one shown, else the figure read. `text` is
// in the form a number edit hands on (a point for decimals, no thousands) or as typed.
// None for a text that is no figure; an empty field that showed a number reads 0, as the
// range checks count it.
std::optional<double> Zurueck(const std::string& text, double gespeichert, int mindestens);

// The same for a text in the C form that a number edit hands on ("1400.5").
double ZurueckAusEdit(const char* text, double gespeichert, int mindestens);

// A range for a message, in the settings' form with thousands signs: "0 bis 99.999.999".
std::string Bereich(double min, double max);

} // namespace zahlfeld
