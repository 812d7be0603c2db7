#include "model/TFormelSammlung.h"

#include "records/TDateiKopf.h"

#include <cstdio>
#include <fstream>
#include <vector>

TFormelSammlung::TFormelSammlung(const char* folder) : pfad_(std::string(folder ? folder : "") + "formel.dat") {}

namespace {

// Characters up to the next NUL; false when the stream ends first.
bool BisNull(std::istream& in, std::string& text)
{
    text.clear();
    return static_cast<bool>(std::getline(in, text, '\0')) && !in.eof();
}

} // namespace

TFormelSammlung::Ergebnis TFormelSammlung::Oeffnen()
{
    sperre_.Nehmen(pfad_);
    std::ifstream in(pfad_, std::ios::binary);
    if (!in) return NichtOffen;
    TDateiKopf kopf;
    switch (kopf.Lesen(in, 13, 33)) {
    case TDateiKopf::Angenommen: break;
    case TDateiKopf::Fremd: return Fremd;
    case TDateiKopf::AndereVersion: return AndereVersion;
    }
    // The list puts a new formula in front of those of its name: added from the last,
    // formulas of equal names keep their file order, so a save gives the file back.
    std::vector<TFormel*> gelesen;
    auto aufnehmen = [&](Ergebnis ergebnis) {
        for (auto it = gelesen.rbegin(); it != gelesen.rend(); ++it) liste_.Add(*it);
        return ergebnis;
    };
    for (;;) {
        if (in.peek() == std::char_traits<char>::eof()) return aufnehmen(Gelesen);
        TFormel f;
        char einheit = 0;
        if (!in.get(einheit)) return aufnehmen(Fremd);
        f.Winkeleinheit = einheit;
        if (!BisNull(in, f.Name) || !BisNull(in, f.Formel) || !BisNull(in, f.Variablen)) return aufnehmen(Fremd);
        gelesen.push_back(new TFormel(f));
    }
}

TSpeicherergebnis TFormelSammlung::Speichern()
{
    sperre_.Freigeben();
    TDateiKopf kopf;
    kopf.Dateityp = 13;
    bool ok = TDateiSperre::Schreiben(pfad_, [&](FILE* f) {
        if (kopf.Schreiben(f) != 1) return false;
        for (const TFormel* formel : liste_) {
            std::fputc(formel->Winkeleinheit, f);
            for (const std::string* t : {&formel->Name, &formel->Formel, &formel->Variablen}) {
                std::fwrite(t->c_str(), 1, t->size(), f);
                std::fputc('\0', f);
            }
            if (std::ferror(f)) return false;
        }
        return true;
    });
    sperre_.Nehmen(pfad_);
    return ok ? DateiGeschrieben : DateiNichtGeschrieben;
}
