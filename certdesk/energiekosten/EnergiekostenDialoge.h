#pragma once
// The two small dialogs the consultant report opens: unit, calorific value and price of one
// carrier, and the first day of a new billing period. Both are shown modally over the
// report's form; true when the user confirmed, the values then as the dialog gave them.

#include <string>

class TWindow;

namespace energiekosten {

struct THeizwertAngaben
{
    std::string Name;     // the carrier, shown only (Windows-1252)
    int Einheit = 0;      // unit index 0 to 5 ("kWh" to "Srm")
    std::string Heizwert; // [kWh/unit], as typed
    std::string Preis;    // [euro/unit], as typed
};

struct TTag
{
    int Jahr = 0, Monat = 0, Tag = 0;
    bool operator==(const TTag&) const = default;
};

bool HeizwertDialogZeigen(TWindow* owner, THeizwertAngaben& angaben);
// `datum` comes in as the proposal; `hinweis` shows the note on periods of other lengths.
bool DatumDialogZeigen(TWindow* owner, TTag& datum, bool hinweis);

} // namespace energiekosten
