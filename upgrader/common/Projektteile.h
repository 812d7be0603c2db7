#pragma once
// Runs of fields that the projects of neighbouring old versions share at the same offsets:
// each run's members stand once, in a base struct of those projects, and its fields once,
// in a block that each project's layout takes into its table.

#include "core/ImageLayout.h"

#include <array>
#include <cstdint>

namespace upgrade {

// Bytes 118 to 336 of a project of EN_1.00, EN_2.00 and EN_3.00.
struct TProjektteilEN1bis3
{
    char Text118[50];
    uint8_t Wert168[2];
    int16_t Wert170[7];
    uint8_t Reserve184[6]; // stored, not carried
    int16_t Wert190[3];
    int32_t Wert196;
    int16_t Wert200[2];
    uint8_t Wert204;
    int16_t Wert205;
    char Text207[50];
    int16_t Wert257[2];
    uint8_t Wert261;
    uint8_t Wert262[4];
    int16_t Wert266;
    int16_t Wert268;
    uint8_t Wert270;
    double Wert271;
    uint8_t Wert279;
    double Wert280;
    uint8_t Wert288[2];
    int16_t Wert290;
    uint8_t Wert292[4];
    uint8_t Wert296;
    uint8_t Wert297[34];
    int16_t Wert331;
    uint8_t Wert333;
    int16_t Wert334;
};

template <class R> constexpr auto ProjektteilEN1bis3Felder()
{
    using G = TProjektteilEN1bis3;
    return std::array{
        image::F<&G::Text118, R>(118),
        image::F<&G::Wert168, R>(168, 1),
        image::F<&G::Wert170, R>(170),
        image::F<&G::Reserve184, R>(184),
        image::F<&G::Wert190, R>(190),
        image::F<&G::Wert196, R>(196, 2),
        image::F<&G::Wert200, R>(200),
        image::F<&G::Wert204, R>(204),
        image::F<&G::Wert205, R>(205),
        image::F<&G::Text207, R>(207),
        image::F<&G::Wert257, R>(257),
        image::F<&G::Wert261, R>(261, 1),
        image::F<&G::Wert262, R>(262),
        image::F<&G::Wert266, R>(266),
        image::F<&G::Wert268, R>(268, 1),
        image::F<&G::Wert270, R>(270),
        image::F<&G::Wert271, R>(271, 50.0),
        image::F<&G::Wert279, R>(279),
        image::F<&G::Wert280, R>(280, 18.0),
        image::F<&G::Wert288, R>(288),
        image::F<&G::Wert290, R>(290),
        image::F<&G::Wert292, R>(292),
        image::F<&G::Wert296, R>(296, 1),
        image::F<&G::Wert297, R>(297),
        image::F<&G::Wert331, R>(331),
        image::F<&G::Wert333, R>(333, 1),
        image::F<&G::Wert334, R>(334),
    };
}

} // namespace upgrade
