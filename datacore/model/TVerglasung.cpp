/*
 * Moves a glazing record between memory and its file image, and derives rounded U-values and table
 * rows from the entered U_g. One field table drives defaults, copying, reading and writing, so a
 * field missing from it would take part in none of them. The derivation settles the pane class
 * first, because that class picks the limits for the later grids. U_g itself is never changed
 * there, so a repeated call gives the same result.
 */
#include "model/TVerglasung.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"
#include "toolbelt/Numerik.h"

#include <algorithm>
#include <cmath>

namespace {

// A row index: t + 0.0001 truncated toward zero. A value out of every table (a damaged
// U_g from a file) gives row 0 or the int16 bound instead of an undefined conversion.
int16_t Tabellenzeile(double t)
{
    // The small addend rescues whole numbers that binary arithmetic leaves just short: (3.3 - 1.2)
    // * 10 comes out slightly below 21 and would otherwise truncate to 20.
    const double r = std::trunc(t + 0.0001);
    if (std::isnan(r)) return 0;
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

} // namespace

const image::LayoutVon<TVerglasung>& TVerglasung::ImageLayout()
{
    using R = TVerglasung;
    // The offsets leave no padding, so U_g sits at the odd offset 53.
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::g>(42, 0.6),
        image::F<&R::Sonderverglasung>(50),
        image::F<&R::U_gZeile1>(51),
        image::F<&R::U_g>(53),
        image::F<&R::U_g02Begrenzt>(61),
        image::F<&R::U_g02>(69),
        image::F<&R::U_g01>(77),
        image::F<&R::U_g01Begrenzt>(85),
        image::F<&R::Verglasungsart>(93, VerglasungDreischeibenBeschichtet),
        image::F<&R::Scheibenklasse>(95, 2),
        image::F<&R::U_gZeile2>(97, 11),
        image::F<&R::U_gZeile3>(99, 6),
        image::F<&R::U_gZeile4>(101, 23),
        image::F<&R::U_gZeile5>(103, 23),
        image::F<&R::U_gZeile6>(105, 18),
        image::F<&R::Beschreibungstext>(107, ""),
        image::F<&R::Herstellerzeilen>(607, ""),
        image::F<&R::Jahr>(832),
        image::F<&R::Monat>(834),
        image::F<&R::Reserve1>(836),
        image::F<&R::Reserve2>(840),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TVerglasung>();

TVerglasung::TVerglasung() { ImageLayout().Vorgaben(*this); }

TVerglasung::TVerglasung(const TVerglasung& o) { ImageLayout().Kopieren(o, *this); }

TVerglasung& TVerglasung::operator=(const TVerglasung& o)
{
    if (this != &o) ImageLayout().Kopieren(o, *this);
    return *this;
}

image::Lesestatus TVerglasung::Oeffnen(FILE* file) { return ImageLayout().LesenDatei(*this, file); }

int TVerglasung::Speichern(FILE* file) const { return ImageLayout().SchreibenDatei(*this, file) ? 1 : 0; }

int TVerglasung::Speicherbedarf() const
{
    return static_cast<int>(image::SpeicherProdukt(image::LayoutVon<TVerglasung>::Groesse + 2));
}

void TVerglasung::WerteNachEingabeSetzen()
{
    switch (Verglasungsart) {
    case VerglasungZweischeibenUnbeschichtet:
    case VerglasungZweischeibenBeschichtet: Scheibenklasse = 1; break;
    case VerglasungDreischeibenUnbeschichtet:
    case VerglasungDreischeibenBeschichtet: Scheibenklasse = 2; break;
    default: break; // single glazing keeps the pane class it has
    }

    // The one-decimal grid of U_g from 0.5 on.
    const double u = std::max(qvr_round(U_g, 1), 0.5);
    U_g01 = u;
    double t = 0.0;
    // For 1.1 this gives 28 - 6 = 22. Above 3.0 two steps share a row: 3.1 and 3.2 take row 2.
    if (u <= 3.0) t = 28 - (u - 0.5) * 10;
    else if (u <= 3.2) t = 2;
    else if (u <= 3.4) t = 1;
    U_gZeile1 = Tabellenzeile(t);

    // The 0.2 grid; w stays unlimited above 3.3 for the two-pane class.
    double v = qvr_round(U_g * 0.5, 1) * 2;
    double w = v;
    switch (Scheibenklasse) {
    // Single glazing gets the fixed 5.7 whatever was entered, while v and w still follow U_g into
    // the rows below.
    case 0:
        U_g02Begrenzt = 5.7;
        U_g02 = 5.7;
        break;
    case 1:
        v = std::max(v, 1.0);
        U_g02Begrenzt = v > 3.3 ? 3.3 : v;
        w = std::max(w, 0.5);
        U_g02 = w > 3.3 ? 3.3 : w;
        break;
    case 2:
        v = std::max(v, 0.4);
        U_g02Begrenzt = v > 2.3 ? 2.3 : v;
        w = std::min(std::max(w, 0.5), 3.3);
        U_g02 = w;
        break;
    default: break;
    }
    double x = v > 3.3 ? 3.3 : v;
    // A capped 3.3 gives 11 - 11.5 = -0.5, which truncation toward zero turns into row 0.
    U_gZeile2 = Tabellenzeile(11 - (x - 1.0) * 5);
    if (v > 2.3) x = 2.3;
    // Values between two rows take the lower index: 1.2 gives 5.5 and so row 5.
    U_gZeile3 = Tabellenzeile(9 - (x - 0.5) * 5);
    U_gZeile4 = Tabellenzeile((3.3 - w) * 10);

    // The one-decimal grid limited by the pane class.
    double y = qvr_round(U_g, 1);
    // Only the lower limit stays in y. Triple glazing at 2.8 stores 2.3, yet row 5 is computed
    // from 2.8 as 23 - 18 = 5.
    switch (Scheibenklasse) {
    case 0: U_g01Begrenzt = 5.7; break;
    case 1:
        y = std::max(y, 1.0);
        U_g01Begrenzt = y > 3.3 ? 3.3 : y;
        break;
    case 2:
        y = std::max(y, 0.4);
        U_g01Begrenzt = y > 2.3 ? 2.3 : y;
        break;
    default: break;
    }
    double z = y > 3.3 ? 3.3 : y;
    U_gZeile5 = Tabellenzeile(23 - (z - 1.0) * 10);
    // This table ends at 2.3, so z is lowered only after U_gZeile5 has used it.
    if (y > 2.3) z = 2.3;
    U_gZeile6 = Tabellenzeile(18 - (z - 0.5) * 10);
}
