/*
 * Moves one component data-sheet record between memory and file, field by field in an order that
 * Lesen and Schreiben must share. The reserved part goes through an image layout that is
 * registered during static initialisation. The first step that fails ends the transfer with false,
 * so a record may be left partly filled.
 */
#include "blaetter/TEBDatenblattDaten.h"

#include "BlattdatenDatei.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TEBDatenblattReserve>& TEBDatenblattReserve::ImageLayout()
{
    using R = TEBDatenblattReserve;
    // Offsets count file bytes without padding: 18 + 17 puts Werte at 35, and 35 + 4 * 4 gives the
    // 51 bytes. In memory the int32_t array usually starts at 36, so a raw copy would not fit.
    static constexpr image::Feld<R> felder[] = {image::F<&R::Reserve1>(0, 0), image::F<&R::Reserve2>(18, 0),
                                                image::F<&R::Werte>(35, 0)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TEBDatenblattReserve>();

TEBDatenblattReserve::TEBDatenblattReserve()
{
    ImageLayout().Vorgaben(*this);
    Werte[2] = 900;
    Werte[3] = 60;
}

// The defaulted copy constructor takes Folge along, this assignment does not: appending a record
// and overwriting one therefore differ.
TEBDatenblattDaten& TEBDatenblattDaten::operator=(const TEBDatenblattDaten& r)
{
    if (this == &r) return *this;
    BauteilNummer = r.BauteilNummer;
    BereichNummer = r.BereichNummer;
    for (int i = 0; i < 4; ++i) Freitext[i] = r.Freitext[i];
    Reserve = r.Reserve;
    return *this;
}

bool TEBDatenblattDaten::Lesen(FILE* datei)
{
    if (!blattdaten::LeseI32(datei, BauteilNummer) || !blattdaten::LeseI32(datei, BereichNummer)) return false;
    for (auto& t : Freitext)
        if (!t.Lesen(datei)) return false;
    return TEBDatenblattReserve::ImageLayout().LesenDatei(Reserve, datei) == image::Lesestatus::Gelesen &&
           TFolgeblock::ImageLayout().LesenDatei(Folge, datei) == image::Lesestatus::Gelesen;
}

bool TEBDatenblattDaten::Schreiben(FILE* datei) const
{
    if (!blattdaten::SchreibeI32(datei, BauteilNummer) || !blattdaten::SchreibeI32(datei, BereichNummer)) return false;
    for (const auto& t : Freitext)
        if (!t.Schreiben(datei)) return false;
    return TEBDatenblattReserve::ImageLayout().SchreibenDatei(Reserve, datei) &&
           TFolgeblock::ImageLayout().SchreibenDatei(Folge, datei);
}

const TEBDatenblattDaten& EBDatenblattDatenVorgabe()
{
    static const TEBDatenblattDaten vorgabe;
    return vorgabe;
}
