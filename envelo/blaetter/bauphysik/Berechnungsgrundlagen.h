#pragma once
// The texts of the calculation-basis chapter of the project sheet as its pages assemble them
// from the string table and the variant (TDatenWindow::NormenlisteZeichnen,
// EnEVDefinitionenZeichnen, WaermespeicherfaehigkeitZeichnen).

#include "win/WinTypes.h"

#include <string>
#include <vector>

class TProjekt;

namespace berechnungsgrundlagen {

// The text with its one number conversion ("%2.1lf" and the like: width, precision, l, f)
// replaced by the value with the sheet's separators and each "%%" by '%'; any other '%' stays as text, so
// that a text of the table never reads a value it was not given.
std::string ZahlEinsetzen(const std::string& text, double wert);
// The number of conversions of a text in the sense of ZahlEinsetzen, and whether it holds
// a '%' that is neither such a conversion nor "%%".
int Umwandlungen(const std::string& text, bool* fremdesProzent = nullptr);

// The standards and regulations; the same for every proof kind, by the edition.
std::string Normenliste(const TProjekt& v);
// The definitions and exceptions of the regulation, "" when the variant has no such block.
std::string Definitionen(const TProjekt& v, int art);
// The boundary conditions of the calculation, "" when the variant has no such block.
std::string Randbedingungen(const TProjekt& v, int art);
// The names of the radiation data set k (16 the variant's own) and of the outside
// temperature data set k (40 the variant's own) as the sheet prints them; "" outside.
std::string Strahlungsdatensatz(const TProjekt& v, int k);
std::string Temperaturdatensatz(const TProjekt& v, int k);

// Every text the pages fill with a number, with the number of values its page passes (0:
// only "%%" is replaced).
struct TZahltext {
    UINT Nummer;
    int Werte;
};
std::vector<TZahltext> Zahltexte();

} // namespace berechnungsgrundlagen
