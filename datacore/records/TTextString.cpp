#include "records/TTextString.h"

#include <vector>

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

TTextString::TTextString() { ImageLayout().Vorgaben(*this); }

TTextString::TTextString(int16_t nummer, const char* text) : TTextString()
{
    Nummer = nummer;
    image::SetField(Text, text ? text : "");
}

bool AddTextStringToList(FILE* file, int n, TTextListe& list)
{
    // The sorted list puts a new line in front of the equal ones, so lines of equal
    // numbers would come back reversed at every read: the lines are numbered in order
    // instead, those already in the list first, then the new ones in file order.
    std::vector<TTextString*> zeilen(list.begin(), list.end());
    bool ganz = true;
    for (int i = 0; i < n; ++i) {
        auto* line = new TTextString();
        if (TTextString::ImageLayout().LesenDatei(*line, file) != image::Lesestatus::Gelesen) {
            delete line;
            ganz = false;
            break;
        }
        zeilen.push_back(line);
    }
    list.Flush(NoDelete);
    int16_t nr = 0;
    for (TTextString* line : zeilen) line->Nummer = nr++;
    // Numbered in order the lines stand sorted and go in at once; past 65,536 lines the
    // numbers repeat, and each goes in front of its equal ones as Add puts it.
    if (zeilen.size() <= 65536) {
        list.AlleNachGleichen(std::move(zeilen));
    } else {
        for (TTextString* line : zeilen) list.Add(line);
    }
    return ganz;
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
    // Added from the back, each copy goes in front of the equal ones added before it,
    // so lines of equal numbers keep their order.
    for (auto it = source.end(); it != source.begin();) target.Add(new TTextString(**--it));
}
