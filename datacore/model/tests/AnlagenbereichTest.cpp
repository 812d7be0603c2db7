// Plant areas: the defaults of a new heating, hot-water and ventilation area, read at
// the offsets of their file images, copies and their order, and the image round trip.
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "normtables/Primaerenergiefaktor.h"

#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

template <class R> std::vector<uint8_t> Bild(const R& r)
{
    const auto b = R::ImageLayout().Bild(r);
    return {b.begin(), b.end()};
}

// One source of heat or energy: carrier code, its factor and its emission preset.
struct Quelle {
    size_t traeger; // image offset of the carrier code; the factor and the preset follow
    int16_t code;
};

template <class R> void QuellenPruefen(const R& bereich, const std::vector<Quelle>& quellen)
{
    const auto b = Bild(bereich);
    for (const Quelle& q : quellen) {
        SCOPED_TRACE(q.traeger);
        EXPECT_EQ(image::GetI16(b.data(), q.traeger), q.code);
        const double f = image::GetF64(b.data(), q.traeger + 2);
        const double erwartet = GetPrimaerenergiefaktor(q.code, 0, 0, 1.1);
        if (std::isnan(erwartet)) EXPECT_TRUE(std::isnan(f));
        else EXPECT_EQ(f, erwartet);
        TEmissionen preset;
        preset.StandardVexa(q.code);
        const auto p = TEmissionen::ImageLayout().Bild(preset);
        EXPECT_EQ(std::memcmp(b.data() + q.traeger + 10, p.data(), p.size()), 0);
    }
}

// Every byte of the result part from `von` on is zero except those of the doubles given.
void ErgebnisNull(const std::vector<uint8_t>& b, size_t von, const std::vector<std::pair<size_t, double>>& ausser)
{
    std::vector<uint8_t> erwartet(b.size() - von, 0);
    for (auto [off, wert] : ausser) image::PutF64(erwartet.data(), off - von, wert);
    EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), b.begin() + static_cast<long>(von)));
}

TEST(Anlagenbereich, NewHeatingAreaHasItsCarriersTemperaturesAndAnEmptyResult)
{
    TBereichHA ha;
    const auto b = Bild(ha);
    ASSERT_EQ(b.size(), 11295u);
    EXPECT_EQ(image::GetI16(b.data(), 0), -1);
    EXPECT_EQ(image::GetText(b.data(), 2, 20), "unbenannt");
    EXPECT_EQ(image::GetF64(b.data(), 1684), 55.0); // flow temperature [°C]
    EXPECT_EQ(image::GetF64(b.data(), 1692), 45.0); // return temperature [°C]
    EXPECT_EQ(image::GetI16(b.data(), 59), 3);
    EXPECT_EQ(image::GetI16(b.data(), 851), 13);
    EXPECT_EQ(image::GetF64(b.data(), 2677), 235.0);
    EXPECT_EQ(b[4752], 1);
    QuellenPruefen(ha, {{63, 0}, {853, 18}, {1803, 1}, {2845, 18}, {3967, 1}});
    ErgebnisNull(b, 4753, {{4809, 1.0}}); // the first generator's share
}

TEST(Anlagenbereich, NewHotWaterAndVentilationAreas)
{
    TBereichTWW tww;
    const auto t = Bild(tww);
    ASSERT_EQ(t.size(), 9445u);
    EXPECT_EQ(image::GetI16(t.data(), 0), -1);
    EXPECT_EQ(image::GetF64(t.data(), 979), 55.0);
    EXPECT_EQ(image::GetF64(t.data(), 1994), 1750.0);
    EXPECT_EQ(t[2891], 1);
    QuellenPruefen(tww, {{84, 0}, {992, 1}, {2106, 1}});
    ErgebnisNull(t, 2895, {});

    TBereichLA la;
    const auto l = Bild(la);
    ASSERT_EQ(l.size(), 9247u);
    EXPECT_EQ(image::GetF64(l.data(), 30), 100.0); // share served by the plant [%]
    EXPECT_EQ(image::GetF64(l.data(), 1669), 0.4);
    EXPECT_EQ(l[4326], 1);
    QuellenPruefen(la, {{84, 18}, {875, 18}, {1712, 18}, {2558, 18}, {3541, 18}});
    ErgebnisNull(l, 4327, {});
}

template <class R> void KopieUndOrdnung()
{
    R a;
    a.Nummer = 3;
    a.AnteilFlaeche = 40.0;
    const R kopie(a);
    EXPECT_TRUE(kopie == a);
    EXPECT_EQ(Bild(kopie), Bild(a));
    R b;
    b = a;
    b.Nummer = 1;
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.Speicherbedarf(), static_cast<int>(image::LayoutVon<R>::Groesse));
}

TEST(Anlagenbereich, CopiesAreEqualAndOrderByNumber)
{
    KopieUndOrdnung<TBereichHA>();
    KopieUndOrdnung<TBereichTWW>();
    KopieUndOrdnung<TBereichLA>();
    EXPECT_EQ(TBereichHA().Speicherbedarf(), 11295);
    EXPECT_EQ(TBereichTWW().Speicherbedarf(), 9445);
    EXPECT_EQ(TBereichLA().Speicherbedarf(), 9247);
}

template <class R> void Rundreise(const R& bereich)
{
    const std::string eins = Dateibild(bereich);
    ASSERT_EQ(eins.size(), image::LayoutVon<R>::Groesse);
    FILE* f = Lesedatei(eins + eins);
    R a, b, c;
    EXPECT_EQ(a.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(b.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(c.Oeffnen(f), image::Lesestatus::Ende); // the end of the list
    std::fclose(f);
    EXPECT_EQ(Dateibild(a), eins);
    EXPECT_EQ(Dateibild(b), eins);
    EXPECT_EQ(Bild(c), Bild(R()));
    // A file cut off inside the second area: it is not read and stays as it was.
    f = Lesedatei(eins + eins.substr(0, eins.size() - 1));
    R d, e;
    EXPECT_EQ(d.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_EQ(e.Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(Bild(e), Bild(R()));
    std::fclose(f);
}

TEST(Anlagenbereich, ImagesRoundTripByteForByte)
{
    TBereichHA ha;
    ha.Nummer = 2;
    ha.P_NB = 7.5;
    ha.q_HE[2] = 12.25;
    ha.TraegerH[1] = -1;
    ha.EmissionenErgebnis[1].Werte[9] = 250.0;
    ha.Eingabe42 = 0xff;
    Rundreise(ha);
    TBereichTWW tww;
    tww.Eingabe40[3] = 1;
    tww.Q_TWP = 1234.5;
    Rundreise(tww);
    TBereichLA la;
    la.AnteilLueftung = 80.0;
    la.LuftheizungKopie = 1;
    la.EmissionenHilfsenergie.Modus = 1;
    Rundreise(la);
}

} // namespace
