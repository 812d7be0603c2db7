#include "model/TEnergietraeger.h"

#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"

#include "win/FileHelpers.h"
#include "records/TDateiKopf.h"
#include "TeilBild.h"

#include <array>
#include <cstdio>

const image::LayoutVon<TEnergietraeger>& TEnergietraeger::ImageLayout()
{
    static constexpr image::Feld<TEnergietraeger> felder[] = {
        image::F<&TEnergietraeger::Einheit>(0, 0),
        image::F<&TEnergietraeger::Heizwert>(88, 1.0),
        image::F<&TEnergietraeger::Preis>(264, 0),
    };
    static constexpr image::LayoutVon<TEnergietraeger> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TEnergietraeger>();

TEnergietraeger::TEnergietraeger()
{
    ImageLayout().Vorgaben(*this);
    // Heating oil, natural gas, liquid gas, hard coal, lignite, firewood, wood chips,
    // pellets; the rest (CHP, district and local heat, electricity, own factor) in kWh.
    const int32_t einheiten[8] = {1, 2, 3, 3, 3, 4, 5, 3};
    const double heizwerte[8] = {10.0, 10.0, 12.8, 8.0, 5.6, 1800.0, 800.0, 4.9};
    for (int i = 0; i < 8; ++i) {
        Einheit[i] = einheiten[i];
        Heizwert[i] = heizwerte[i];
    }
}

TEnergietraegerDatei::TEnergietraegerDatei(const char* folder)
    : pfad_(std::string(folder ? folder : "") + "qvr_energietraeger.dat")
{
}

TDateiErgebnis TEnergietraegerDatei::Oeffnen(TEnergietraeger* t)
{
    const TDateiHandle f(pfad_, "rb");
    if (!f) {
        if (!FileExists(pfad_)) {
            // The settings passed in stand whether or not their file could be made.
            static_cast<void>(Speichern(t));
            return DateiGelesen;
        }
        return DateiNichtGelesen;
    }
    TDateiKopf kopf;
    if (kopf.Lesen(f, 27, 0) != TDateiKopf::Angenommen) return DateiNichtGelesen;
    // A file that ends early leaves the defaults for the part it lacks.
    static_cast<void>(LesenMitVorgaben(f, TEnergietraeger::ImageLayout(), *t, pfad_, "Energietr\xe4ger"));
    return DateiGelesen;
}

TSpeicherergebnis TEnergietraegerDatei::Speichern(const TEnergietraeger* t)
{
    TDateiKopf kopf;
    kopf.Dateityp = 27;
    bool ok = AtomicSave(pfad_, [&](FILE* f) {
        return kopf.Schreiben(f) == 1 && TEnergietraeger::ImageLayout().SchreibenDatei(*t, f);
    });
    return ok ? DateiGeschrieben : DateiNichtGeschrieben;
}
