#pragma once
// upgrade::GesamtProjektLesen: reading a project file into the whole-project class of its
// version, the same for every version: the 512-byte header, the variant count, the
// whole-project image and the variants, each read by its class's Oeffnen.
//
// G provides: `static constexpr int Version` (n of "EN_n.00"; 0 for "7.00", -1 for "6.00")
// and `Pruefcode` (the header check code), `using Variante`, ImageLayout(), the image fields Dateiname,
// BeschreibungsDateiname, AktVarianteMerken and AktVarianteIndex, the members Varianten
// (sorted list owning its variants), AktVariante and Lesestelle. Variante provides
// `image::Lesestatus Oeffnen(FILE*, upgrade::TLesestelle*)`.

#include "core/Container.h"
#include "core/DateiHandle.h"
#include "core/ImageLayout.h"
#include "records/TDateiKopf.h"
#include "win/Codepage1252.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "win/StringTable.h"
#include "upgrader/common/Upgrade.h"

#include <cstdio>
#include <string>

// What every whole-project class keeps outside its image: the variants, owned and
// ordered by number, the current variant, and where the last read found damage.
template <class V> class TGesamtProjektVarianten {
public:
    using Variante = V;

    TISListImp<V> Varianten;        // owns its variants, ascending by variant number
    V* AktVariante = nullptr;       // the current variant, or none
    upgrade::TLesestelle Lesestelle; // where the last Oeffnen found the file damaged

    TGesamtProjektVarianten() = default;
    TGesamtProjektVarianten(const TGesamtProjektVarianten&) = delete;
    TGesamtProjektVarianten& operator=(const TGesamtProjektVarianten&) = delete;
};

namespace upgrade {

// The default file names of a new whole project: the folder, text 7182 ("unbenannt", at
// most 29 characters) and ".pro" or ".pbe". Names the fields cannot hold stay empty.
template <class G> void DateinamenVoreinstellen(G& g, const char* ordner)
{
    char wort[30];
    LoadString(upgrade::Texte(), upgrade::IDS_UNBENANNT, wort, sizeof wort);
    const std::string basis = std::string(ordner ? ordner : "") + Cp1252ToUtf8(wort);
    g.Dateiname[0] = '\0';
    g.BeschreibungsDateiname[0] = '\0';
    // A refused name leaves its field empty, as said above.
    static_cast<void>(PfadSetzen(g.Dateiname, basis + ".pro"));
    static_cast<void>(PfadSetzen(g.BeschreibungsDateiname, basis + ".pbe"));
}

// 0 read; 1 unreadable (nothing changed when the path is refused or the file cannot be
// opened); the code of an older version; -1 cut off: the file ends inside its counts, its
// image or a variant, counts more variants than it can hold, holds a negative count, or
// holds bytes behind its last variant. A file cut off is never
// taken as read: the variants read before the damage stay in the list, the caller must
// not carry them on, and Lesestelle tells where the damage lies.
template <class G> [[nodiscard]] Ergebnis GesamtProjektLesen(G& g, const char* pfad)
{
    using V = typename G::Variante;
    g.Lesestelle = TLesestelle();
    if (!pfad) return Unlesbar;
    // "6.00" and "7.00" keep no description-file name.
    constexpr bool mitBeschreibung = requires { g.BeschreibungsDateiname; };
    std::string dateiname, beschreibung;
    if (!PfadAlsFeldtext(pfad, dateiname) ||
        (mitBeschreibung && !PfadAlsFeldtext(Beschreibungsname(pfad), beschreibung)))
        return Unlesbar;

    const TDateiHandle f(pfad, "rb");
    if (!f) return Unlesbar;
    g.Varianten.Flush(Delete);
    g.AktVariante = nullptr;

    TDateiKopf kopf;
    const TDateiKopf::Pruefung k = kopf.Lesen(f, 0, G::Pruefcode);
    if (k != TDateiKopf::Angenommen) {
        if (k != TDateiKopf::AndereVersion) return Unlesbar;
        const Ergebnis aelter = requires { G::KurzerVersionsvergleich; }
        ? AeltereVersionKurz(kopf.Versionstext, G::Version) : AeltereVersion(kopf.Versionstext, G::Version);
        // Only a version older than the reader's own is named ("7.00" is none for "6.00").
        return aelter < G::Version + 3 ? aelter : Unlesbar;
    }

    const auto abgeschnitten = [&](int variante, const char* teil, long position) {
        g.Lesestelle.Setzen(variante, teil, -1, position);
        return Abgeschnitten;
    };
    long position = std::ftell(f);
    int16_t anzahl = 0;
    if (!LeseI16(f, anzahl)) return abgeschnitten(-1, "Variantenzahl", position);
    position = std::ftell(f);
    if (G::ImageLayout().LesenDatei(g, f) != image::Lesestatus::Gelesen) return abgeschnitten(-1, "Bild", position);
    image::SetField(g.Dateiname, dateiname);
    if constexpr (mitBeschreibung) image::SetField(g.BeschreibungsDateiname, beschreibung);

    // Each variant holds at least its counts (16, 13 without plant areas, 12 with one
    // take-off list, 8 without summer-protection lists) and its image.
    // A count below 0 in a file that ends with the whole-project image is a project without
    // variants; followed by anything, it is a damaged count.
    constexpr long zaehler = requires { V::OhneSommerschutz; } ? 16
                             : requires { V::EineDimListe; } ? 24
                             : requires { V::OhneBereiche; } ? 26
                                                             : 32;
    constexpr long kleinsteVariante = zaehler + static_cast<long>(image::LayoutVon<V>::Groesse);
    if (anzahl < 0 && Restbytes(f) == 0) anzahl = 0;
    if (!AnzahlPasst(f, anzahl, kleinsteVariante)) return abgeschnitten(0, "Variantenzahl", std::ftell(f));
    for (int i = 0; i < anzahl; ++i) {
        auto* v = new V();
        if (v->Oeffnen(f, &g.Lesestelle) != image::Lesestatus::Gelesen) {
            delete v;
            g.Lesestelle.Variante = i;
            return Abgeschnitten;
        }
        g.Varianten.AddNachGleichen(v);
        // The stored index counts the variants in file order; without the flag the first is current.
        if (g.AktVarianteMerken ? i == g.AktVarianteIndex : i == 0) g.AktVariante = v;
    }
    // Bytes behind the last variant the file announces: the count was damaged, and what
    // follows would be lost on saving.
    position = std::ftell(f);
    if (std::fgetc(f) != EOF) return abgeschnitten(anzahl, "Dateiende", position);
    return Gelesen;
}

} // namespace upgrade
