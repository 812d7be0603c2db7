#include "AltDateien67.h"

#include "AltDateien.h"

#include "core/ByteImage.h"
#include "records/TTextString.h"

namespace {

template <class M> std::unique_ptr<M> Ziegel()
{
    using namespace bau67::ziegel;
    auto m = std::make_unique<M>();
    m->Schluessel.Datenbank = 2;
    m->Schluessel.Gruppe = Gruppe;
    m->Schluessel.Untergruppe = Untergruppe;
    m->Schluessel.Nummer = Nummer;
    image::SetField(m->Name, Name);
    m->Rohdichte = Rohdichte;
    m->Lambda = Lambda;
    m->MuMin = MuMin;
    m->MuMax = MuMax;
    m->Dicke = Dicke;
    m->SpezWaermekapazitaet = Waermekapazitaet;
    image::SetField(m->Herstellerzeilen[0], Hersteller);
    auto* z = new TTextString();
    z->Nummer = 0;
    image::SetField(z->Text, Kommentar);
    m->Beschreibung.AddNachGleichen(z);
    return m;
}

template <class M> bool StoffSchreiben(FILE* f, const M& r)
{
    const int n = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    return alt::I16(f, n) && M::ImageLayout().SchreibenDatei(r, f) && WriteTextStringListToFile(f, n, r.Beschreibung);
}

} // namespace

namespace bau67 {

std::unique_ptr<TBaustoffVersion6> Ziegel6() { return Ziegel<TBaustoffVersion6>(); }
std::unique_ptr<TBaustoffVersion7> Ziegel7() { return Ziegel<TBaustoffVersion7>(); }

} // namespace bau67

namespace alt {

bool Schreiben(FILE* f, const TBaustoffVersion6& r) { return StoffSchreiben(f, r); }
bool Schreiben(FILE* f, const TBaustoffVersion7& r) { return StoffSchreiben(f, r); }

template <class M>
bool Baustoffdatei(const std::string& pfad, const char* version, int16_t dateityp, int32_t zaehler,
                   const std::vector<const M*>& stoffe)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    uint8_t z[4];
    image::PutI32(z, 0, zaehler);
    bool ok = Kopf(f, version, dateityp) && image::SchreibeBlock(f, z, 4);
    for (const M* m : stoffe) ok = ok && Schreiben(f, *m);
    return std::fclose(f) == 0 && ok;
}

template bool Baustoffdatei<TBaustoffVersion6>(const std::string&, const char*, int16_t, int32_t,
                                               const std::vector<const TBaustoffVersion6*>&);
template bool Baustoffdatei<TBaustoffVersion7>(const std::string&, const char*, int16_t, int32_t,
                                               const std::vector<const TBaustoffVersion7*>&);

} // namespace alt
