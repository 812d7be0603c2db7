/*
 * Fills, reads and writes numbered text lines through one static field table, so defaults, file
 * images and list functions share the same offsets.
 */
#include "model/TTextString.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TTextString>& TTextString::ImageLayout()
{
    static constexpr image::Feld<TTextString> felder[] = {
        image::F<&TTextString::Nummer>(0, -1),
        image::F<&TTextString::Text>(2, ""),
    };
    static constexpr image::LayoutVon<TTextString> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TTextString>();

// Sets Nummer to -1 and Text to empty from the field table.
TTextString::TTextString() { ImageLayout().Vorgaben(*this); }

TTextString::TTextString(int16_t nummer, const char* text) : TTextString()
{
    Nummer = nummer;
    image::SetField(Text, text ? text : "");
}

bool AddTextStringToList(FILE* file, int n, TTextListe& list)
{
    for (int i = 0; i < n; ++i) {
        auto* line = new TTextString();
        // The line belongs to this loop until Add, so one not read in full is deleted here and
        // never reaches the list.
        if (TTextString::ImageLayout().LesenDatei(*line, file) != image::Lesestatus::Gelesen) {
            delete line;
            return false;
        }
        list.Add(line);
    }
    return true;
}

bool WriteTextStringListToFile(FILE* file, int n, const TTextListe& list)
{
    for (int i = 0; i < n; ++i) {
        const TTextString* line = list.At(static_cast<unsigned>(i));
        if (!line || !TTextString::ImageLayout().SchreibenDatei(*line, file)) return false;
    }
    return true;
}

void InitTextListe(TTextListe& target, const TTextListe& source)
{
    // Target and source must be different lists, as Add would change the list being walked.
    for (const TTextString* line : source) target.Add(new TTextString(*line));
}
