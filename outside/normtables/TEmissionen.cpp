/*
 * Fills and adds up emission records whose byte layout is given by a field table. A preset starts
 * from the reset state, marks all values unknown, then overwrites what its section of the data
 * files provides, and finally sets the flag if a gap is left. Sums carry both the NaN values and
 * the flag onward.
 */
#include "normtables/TEmissionen.h"

#include "core/LayoutRegister.h"

#include "normtables/TNormdaten.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The data files are UTF-8; the record keeps Windows-1252. Letters beyond Latin-1 become '?'.
std::string NachCp1252(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            r += static_cast<char>(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            // Joins the low bits of both bytes: "ö" is C3 B6, giving (3 << 6) | 36h = F6h, the
            // same code in Windows-1252. Only A0h to FFh match in this way.
            unsigned cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            r += cp >= 0xA0 && cp <= 0xFF ? static_cast<char>(cp) : '?';
            i += 2;
        } else {
            // A longer sequence gives one '?' in all: its continuation bytes are skipped below.
            r += '?';
            ++i;
            while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return r;
}

} // namespace

const image::LayoutVon<TEmissionen>& TEmissionen::ImageLayout()
{
    static constexpr image::Feld<TEmissionen> felder[] = {
        image::F<&TEmissionen::Name>(0, ""),
        image::F<&TEmissionen::Reserve1>(50),
        image::F<&TEmissionen::Modus>(550),
        image::F<&TEmissionen::Reserve2>(554),
        image::F<&TEmissionen::Unvollstaendig>(654),
        image::F<&TEmissionen::Werte>(655),
    };
    static constexpr image::LayoutVon<TEmissionen> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TEmissionen>();

TEmissionen::TEmissionen() { Zuruecksetzen(); }

void TEmissionen::Zuruecksetzen() { ImageLayout().Vorgaben(*this); }

TEmissionen& TEmissionen::operator+=(const TEmissionen& e)
{
    for (int i = 0; i < AnzahlWerte; ++i) Werte[i] += e.Werte[i];
    if (e.Unvollstaendig) Unvollstaendig = 1;
    return *this;
}

// Name and Modus keep their reset values when the section lacks them.
void TEmissionen::Voreinstellung(const char* abschnitt)
{
    Zuruecksetzen();
    // Unknown must differ from a true 0, so the zeros of the reset are replaced before reading.
    for (double& w : Werte) w = normtables::KeinWert();
    const TNormtabelle* t = TNormdaten::Instanz().Tabelle(abschnitt);
    if (t) {
        if (const std::string* n = t->Eigenschaft("Name")) image::SetField(Name, NachCp1252(*n));
        if (const std::string* m = t->Eigenschaft("Modus")) {
            int modus = 0;
            if (std::from_chars(m->data(), m->data() + m->size(), modus).ec == std::errc()) Modus = modus;
        }
        if (const std::string* w = t->Eigenschaft("Werte")) {
            const char* p = w->data();
            const char* ende = p + w->size();
            // Each word uses up its place even when it is no number: "12 x 3" gives 12, NaN, 3, so
            // later values keep their index.
            for (int i = 0; i < AnzahlWerte && p < ende; ++i) {
                while (p < ende && (*p == ' ' || *p == '\t')) ++p;
                double d;
                auto r = std::from_chars(p, ende, d);
                if (r.ec == std::errc() && (r.ptr == ende || *r.ptr == ' ' || *r.ptr == '\t') &&
                    std::isfinite(d))
                    Werte[i] = d;
                while (p < ende && *p != ' ' && *p != '\t') ++p;
            }
        }
    }
    for (double w : Werte)
        if (!normtables::IstWert(w)) Unvollstaendig = 1;
}

void TEmissionen::StandardVexa(int traeger)
{
    Voreinstellung(("Emissionen_Vexa_" + std::to_string(traeger)).c_str());
}

void TEmissionen::StandardStrom() { Voreinstellung("Emissionen_Strom"); }

void TEmissionen::StandardStromVexa() { Voreinstellung("Emissionen_StromVexa"); }
