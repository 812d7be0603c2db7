/*
 * Defines the byte image, defaults and reading of a project and a whole project of a "7.00" file.
 * The location, heating, hot-water and consumption records are the classes also used for "6.00",
 * embedded here at other offsets. Constructors apply the layout first and then set the values that
 * need code, while both Oeffnen methods pass the object to shared templates that work on its
 * concrete class.
 */
#include "upgrader/versions-600-en500/records/TProjektVersion7.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TProjektVersion7>& TProjektVersion7::ImageLayout()
{
    using R = TProjektVersion7;
    // From Klima to the last entry, fields shared with "6.00" lie 2 bytes later: Klima is at 106
    // instead of 104, the list slots at 652 instead of 650, Ort at 983 instead of 981. Offsets
    // must therefore not be copied from one table to the other. The 40 skipped bytes are ten slots
    // of 4, leading to 692.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, "Standardprojekt"),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert36>(36),
        image::F<&R::Wert54>(54, 2.0),
        image::F<&R::Wert62>(62),
        image::F<&R::Wert74>(74),
        image::F<&R::Wert76>(76),
        image::F<&R::Wert78>(78, 1),
        image::F<&R::Wert86>(86, 1),
        image::F<&R::Wert88>(88),
        image::F<&R::Code90>(90),
        image::F<&R::Code92>(92),
        image::F<&R::Wert94>(94),
        image::F<&R::Wert98>(98),
        image::F<&R::Wert100>(100),
        image::F<&R::Wert102>(102, 1),
        image::F<&R::Wert104>(104, 1),
        image::S<&R::Klima>(106),
        image::S<&R::Temperaturen>(318),
        image::F<&R::Wert374>(374, 20.0),
        image::F<&R::Texte>(382, ""),
        image::Luecke<R>(652, 40), // the ten lists
        image::F<&R::Wert692>(692),
        image::F<&R::Wert698>(698),
        image::F<&R::Wert866>(866),
        image::F<&R::Wert874>(874),
        image::F<&R::Wert914>(914),
        image::F<&R::Wert922>(922),
        image::F<&R::Wert930>(930),
        image::F<&R::Wert938>(938, 1),
        image::F<&R::Wert940>(940),
        image::F<&R::Wert948>(948),
        image::F<&R::Wert964>(964),
        image::F<&R::Wert965>(965, 15.0),
        image::F<&R::Wert973>(973),
        image::F<&R::Wert975>(975),
        image::S<&R::Ort>(983),
        image::S<&R::Heizsystem>(1033),
        image::S<&R::Warmwasser>(1190),
        image::S<&R::Jahresverbrauch>(1216),
        image::F<&R::Wert1336>(1336),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion7::TProjektVersion7()
{
    // Applied before the two record defaults below, which would otherwise be open to being
    // overwritten.
    ImageLayout().Vorgaben(*this);
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
}

image::Lesestatus TProjektVersion7::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The template takes record types and the window kind from this class. It reads component and
    // window types before their placements, because each placement is linked by looking up its
    // number among the types already read. Any failure is reported as Abgeschnitten.
    return upgrade::Variante67Lesen(*this, file, stelle) ? image::Lesestatus::Gelesen
                                                         : image::Lesestatus::Abgeschnitten;
}

const image::LayoutVon<TGesamtProjektVersion7>& TGesamtProjektVersion7::ImageLayout()
{
    using R = TGesamtProjektVersion7;
    // The name field fills 260 bytes and the int16_t ends at 262. Two skipped slots of 4 bytes
    // complete the 270 bytes; the project list and the current project are not taken from the
    // image.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0), image::F<&R::Wert260>(260), image::Luecke<R>(262, 4), // project list
        image::Luecke<R>(266, 4),                                                         // current project
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TGesamtProjektVersion7::TGesamtProjektVersion7(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    // Writes the default file name over the value the layout has just given Dateiname, so the two
    // calls cannot be swapped.
    upgrade::DateinameVoreinstellen67(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion7::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }

// Registers just the two classes defined here; the embedded value records are registered where
// their layouts are defined.
[[maybe_unused]] static const bool layoutsEingetragenProjekt7 =
    image::Registrieren<TProjektVersion7>() && image::Registrieren<TGesamtProjektVersion7>();
