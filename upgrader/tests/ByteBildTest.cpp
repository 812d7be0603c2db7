// One small EN_19.00 project file written byte by byte at the offsets of the file format,
// without the layout tables or the fixture writers, read and upgraded: a mistake that a
// layout table and its own writer share shows here.

#include "support/TestDateien.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class TBytes {
public:
    explicit TBytes(size_t n) : b_(n, 0) {}
    TBytes& I16(size_t o, int v) { return Put(o, static_cast<uint16_t>(v), 2); }
    TBytes& I32(size_t o, int v) { return Put(o, static_cast<uint32_t>(v), 4); }
    TBytes& D(size_t o, double v)
    {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        return Put(o, u, 8);
    }
    TBytes& Text(size_t o, const char* t)
    {
        std::memcpy(b_.data() + o, t, std::strlen(t));
        return *this;
    }
    TBytes& Byte(size_t o, int v)
    {
        b_[o] = static_cast<uint8_t>(v);
        return *this;
    }
    const std::vector<uint8_t>& Daten() const { return b_; }

private:
    TBytes& Put(size_t o, uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i) b_[o + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    std::vector<uint8_t> b_;
};

void Anhaengen(std::string& datei, const TBytes& b) { datei.append(b.Daten().begin(), b.Daten().end()); }

std::string Datei()
{
    std::string d;
    // Header: maker at 0, program at 50, version at 80, file kind 0 at 90.
    Anhaengen(d, TBytes(512).Text(0, "QVR Software GmbH Orvalheim").Text(50, "Hitzewacht 1995").Text(80, "EN_19.00"));
    Anhaengen(d, TBytes(2).I16(0, 1)); // one variant
    // Whole project, 63617 bytes.
    Anhaengen(d, TBytes(63617)
                     .Text(0, "C:\\Alt\\Schule.pbt")
                     .Text(260, "C:\\Alt\\Schule.pbe")
                     .Text(520, "P-2009-17")    // first description text
                     .Byte(6586, 1)             // a current variant is stored
                     .I32(6587, 0)              // at file position 0
                     .Text(50808, "Schulgeb\xe4ude")
                     .Text(63570 + 15, "xyz")); // the fourth short text char[5]
    // The variant: 16 counts, then the 26557-byte image.
    Anhaengen(d, TBytes(32)
                     .I16(0, 1)    // component types
                     .I16(2, 1)    // placed components
                     .I16(8, 1)    // first text list
                     .I16(10, 1)   // second text list
                     .I16(22, 1)); // heating plant areas
    Anhaengen(d, TBytes(26557)
                     .Text(0, "Altbau")
                     .I16(30, 7)               // variant number
                     .I16(12179, 1)            // carrier code of the plant system
                     .D(12189, 201.5)          // its CO2 equivalent
                     .Text(19195, "Beschreibung der Variante")
                     .I16(26390, 4)            // selection code
                     .I16(26409, 2)            // carrier index
                     .D(26421, 77.0)           // CO2 equivalent of that carrier
                     .D(26519, 1.0));          // selection number
    // Component type: counts of sections, lines and placements, the 598-byte image.
    Anhaengen(d, TBytes(6).I16(0, 1).I16(4, 1));
    Anhaengen(d, TBytes(598).Text(12, "Dach").I16(42, 5).I16(67, 2).D(81, 0.10).D(89, 0.04));
    // Its section: the layer count 0 and the 1612-byte image.
    Anhaengen(d, TBytes(2));
    Anhaengen(d, TBytes(1612).Text(0, "Sparrenfeld").I16(30, 0).D(727, 87.5).Text(1431, "Zuschlag"));
    // Its placement entry: kind 9 in the file, number 11.
    Anhaengen(d, TBytes(4).I16(0, 9).I16(2, 11));
    // Placed component: counts of take-off and placed entries, the 486-byte image.
    Anhaengen(d, TBytes(4));
    Anhaengen(d, TBytes(486).I16(0, 11).Text(2, "Dach Nord").I16(47, 5).D(203, 0.8));
    // The two text lists, one line each: int16 number and text.
    Anhaengen(d, TBytes(131).I16(0, 0).Text(2, "erste Liste"));
    Anhaengen(d, TBytes(131).I16(0, 0).Text(2, "zweite Liste"));
    // Heating area: number, name, first carrier (code 63, factor 65, CO2 73), shares 111 to 127.
    Anhaengen(d, TBytes(1319).I16(0, 0).Text(2, "Kessel").I16(63, 1).D(65, 1.1).D(73, 244.0).D(1287, 9.0));
    return d;
}

} // namespace

TEST(ByteBild, AnEn19FileWrittenFromTheFormatArrivesInTheCurrentModel)
{
    TTempOrdner ordner("bytebild");
    const std::string pfad = ordner.Datei("schule.pbt");
    Schreiben(pfad, Datei());

    TGesamtProjektVersion26 alt;
    ASSERT_EQ(alt.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    TGesamtProjekt neu;
    TConvert_InENVX5 schritt(pfad.c_str(), "/neu/Schule.pbt");
    schritt.ConvertGesamtProjekt(&neu, &alt);

    EXPECT_STREQ(neu.Dateiname, "/neu/Schule.pbt");
    EXPECT_STREQ(neu.Beschreibung.Spalte1[0], "P-2009-17");
    EXPECT_EQ(neu.AktVarianteMerken, 1);
    EXPECT_STREQ(neu.Text51299, "Schulgeb\xe4ude");
    EXPECT_STREQ(reinterpret_cast<const char*>(neu.Wert64061 + 4 + 15), "xyz");

    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *neu.Varianten[0];
    EXPECT_STREQ(v.Name, "Altbau");
    EXPECT_EQ(v.Nummer, 7);
    EXPECT_STREQ(v.EmissionenHeizung.Name, "Erdgas");
    EXPECT_DOUBLE_EQ(v.EmissionenHeizung.Werte[TEmissionen::CO2Aequivalent], 201.5);
    EXPECT_STREQ(v.Text23057, "Beschreibung der Variante");
    EXPECT_EQ(v.Wert31786, 3);
    EXPECT_EQ(v.Wert33356[0], 2);
    EXPECT_DOUBLE_EQ(v.EmissionenTraegerwahl.Werte[TEmissionen::CO2Aequivalent], 77.0);
    double auswahl;
    std::memcpy(&auswahl, &v.Zusatzanforderung, sizeof auswahl);
    EXPECT_DOUBLE_EQ(auswahl, 2.0);

    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& dach = *v.RBauteile[0];
    EXPECT_STREQ(dach.Name, "Dach");
    EXPECT_EQ(dach.Nummer, 5);
    EXPECT_EQ(dach.Bauteilart, 2);
    EXPECT_DOUBLE_EQ(dach.Rsi, 0.10);
    ASSERT_EQ(dach.PBauteilListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(dach.PBauteilListe[0], TTypNummer(2, 11));
    ASSERT_EQ(dach.AnzahlBereiche(), 1);
    EXPECT_STREQ(dach.Bereich(0)->Name, "Sparrenfeld");
    EXPECT_DOUBLE_EQ(dach.Bereich(0)->Flaechenanteil, 87.5);
    EXPECT_STREQ(dach.Bereich(0)->ZusatzKorrekturText, "Zuschlag");

    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PBauteile[0]->Name, "Dach Nord");
    EXPECT_EQ(v.PBauteile[0]->RBauteil, &dach);
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->F_x[0], 0.8);

    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, "erste Liste");
    ASSERT_EQ(v.Textzeilen2.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen2[0]->Text, "zweite Liste");

    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    const TBereichHA& ha = *v.BereicheHA[0];
    EXPECT_STREQ(ha.Name, "Kessel");
    EXPECT_EQ(ha.Energietraeger1, 1);
    EXPECT_DOUBLE_EQ(ha.f_p1, 1.1);
    EXPECT_DOUBLE_EQ(ha.Emissionen1.Werte[TEmissionen::CO2Aequivalent], 244.0);
    EXPECT_DOUBLE_EQ(ha.Eingabe1647, 1.0) << "three shares of 0 fall back to the first generator";
    EXPECT_DOUBLE_EQ(ha.EmissionenSumme.Werte[TEmissionen::CO2Aequivalent], 9.0);
}
