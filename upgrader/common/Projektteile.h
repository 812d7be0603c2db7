/*
 * Ties byte ranges of old project and variant images to struct members, in three pairs of a struct
 * and a function template. The struct holds the values in memory; the function returns the
 * matching field descriptors, which a layout takes into its own table. A member's number is its
 * byte offset in the image, so Wert196 lies at 196. Struct and function must be changed together,
 * since a member without a descriptor is not covered by this block.
 */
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
    // The fields follow each other without a gap: 118 + 50 gives 168, two bytes lead to 170, and
    // seven int16 values (14 bytes) lead to 184. The end, 336, is exclusive: the last field is an
    // int16 at 334. Widening a member therefore runs into its neighbour; an int32 at 205 would
    // reach into Text207.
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
    // This double starts at an odd image offset. The compiler may align it differently in memory,
    // so the struct must go through its descriptors and cannot be copied as one block.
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

// R is the record type that takes in the fields, while the member pointers name the base struct,
// so one block serves several records. Only the offset is passed; the width comes from the
// member's type.
template <class R> constexpr auto ProjektteilEN1bis3Felder()
{
    using G = TProjektteilEN1bis3;
    // The array's element type and length are deduced from the list, which requires all
    // descriptors to have one type, whatever the member's own type is.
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

// Bytes 60 to 253 of a project of EN_4.00, EN_5.00 and EN_6.00.
struct TProjektteilEN4bis6
{
    // From Reserve140 to Wert252 the members have the same types and lengths as those from
    // Reserve184 to Wert296 in the block above, 44 bytes earlier: 184 becomes 140, 271 becomes
    // 227. The 14 bytes from 122 match those from 170, a shift of 48, because Wert136 and Wert138
    // add four bytes in between.
    double Wert60[7];
    uint8_t Wert116[4];
    uint8_t Wert120[2];
    int16_t Wert122[7];
    uint8_t Wert136[2];
    int16_t Wert138;
    uint8_t Reserve140[6]; // stored, not carried
    int16_t Wert146[3];
    int32_t Wert152;
    int16_t Wert156[2];
    uint8_t Wert160;
    int16_t Wert161;
    char Text163[50];
    int16_t Wert213[2];
    uint8_t Wert217;
    uint8_t Wert218[4];
    int16_t Wert222;
    int16_t Wert224;
    uint8_t Wert226;
    double Wert227;
    uint8_t Wert235;
    double Wert236;
    uint8_t Wert244[2];
    int16_t Wert246;
    uint8_t Wert248[4];
    uint8_t Wert252;
};

// Covers 60 up to, but not including, 253; the last field is the single byte at 252.
template <class R> constexpr auto ProjektteilEN4bis6Felder()
{
    using G = TProjektteilEN4bis6;
    return std::array{
        image::F<&G::Wert60, R>(60),
        image::F<&G::Wert116, R>(116),
        image::F<&G::Wert120, R>(120, 1),
        image::F<&G::Wert122, R>(122),
        image::F<&G::Wert136, R>(136, 1),
        image::F<&G::Wert138, R>(138),
        image::F<&G::Reserve140, R>(140),
        image::F<&G::Wert146, R>(146),
        image::F<&G::Wert152, R>(152, 2),
        image::F<&G::Wert156, R>(156),
        image::F<&G::Wert160, R>(160),
        image::F<&G::Wert161, R>(161),
        image::F<&G::Text163, R>(163),
        image::F<&G::Wert213, R>(213),
        image::F<&G::Wert217, R>(217, 1),
        image::F<&G::Wert218, R>(218),
        image::F<&G::Wert222, R>(222),
        image::F<&G::Wert224, R>(224, 1),
        image::F<&G::Wert226, R>(226),
        image::F<&G::Wert227, R>(227, 50.0),
        image::F<&G::Wert235, R>(235),
        image::F<&G::Wert236, R>(236, 18.0),
        image::F<&G::Wert244, R>(244),
        image::F<&G::Wert246, R>(246),
        image::F<&G::Wert248, R>(248),
        image::F<&G::Wert252, R>(252, 1),
    };
}

// Bytes 60 to 328 of a variant of EN_8.00 and EN_9.00.
struct TProjektteilEN8bis9
{
    // Compared with the block above, Wert116 and Wert118 insert ten bytes, so the four bytes at
    // 116 there stand at 126 here. Wert166 has ten values instead of two, 16 bytes more, so from
    // Wert186 on the shift is 26: 160 becomes 186 and 252 becomes 278.
    double Wert60[7];
    int16_t Wert116;
    double Wert118;
    uint8_t Wert126[4];
    uint8_t Wert130[2];
    int16_t Wert132[7];
    uint8_t Wert146[2];
    int16_t Wert148;
    uint8_t Reserve150[6]; // not used
    int16_t Wert156[3]; // reset by every copy of EN_9.00
    int32_t Wert162;
    int16_t Wert166[10];
    uint8_t Wert186;
    int16_t Wert187;
    char Text189[50];
    int16_t Wert239[2];
    uint8_t Wert243;
    uint8_t Wert244[4];
    int16_t Wert248;
    int16_t Wert250;
    uint8_t Wert252;
    double Wert253;
    uint8_t Wert261;
    double Wert262;
    uint8_t Wert270[2];
    int16_t Wert272;
    uint8_t Wert274[4];
    uint8_t Wert278;
    uint8_t Wert279;
    int16_t Wert280;
    // An odd length of 33 bytes, which puts the int16 after it at the odd offset 315.
    uint8_t Wert282[33];
    int16_t Wert315;
    uint8_t Wert317;
    int16_t Wert318;
    double Wert320;
};

// Offsets here are those of the variant's image, not of the whole file. The block ends before 328,
// as the last double takes the eight bytes from 320.
template <class R> constexpr auto ProjektteilEN8bis9Felder()
{
    using G = TProjektteilEN8bis9;
    return std::array{
        image::F<&G::Wert60, R>(60),
        image::F<&G::Wert116, R>(116),
        image::F<&G::Wert118, R>(118),
        image::F<&G::Wert126, R>(126),
        image::F<&G::Wert130, R>(130, 1),
        image::F<&G::Wert132, R>(132),
        image::F<&G::Wert146, R>(146, 1),
        image::F<&G::Wert148, R>(148),
        image::F<&G::Reserve150, R>(150),
        image::F<&G::Wert156, R>(156),
        image::F<&G::Wert162, R>(162, 2),
        image::F<&G::Wert166, R>(166),
        image::F<&G::Wert186, R>(186),
        image::F<&G::Wert187, R>(187),
        image::F<&G::Text189, R>(189),
        image::F<&G::Wert239, R>(239),
        image::F<&G::Wert243, R>(243, 1),
        image::F<&G::Wert244, R>(244),
        image::F<&G::Wert248, R>(248),
        image::F<&G::Wert250, R>(250, 1),
        image::F<&G::Wert252, R>(252),
        image::F<&G::Wert253, R>(253, 50.0),
        image::F<&G::Wert261, R>(261),
        image::F<&G::Wert262, R>(262, 18.0),
        image::F<&G::Wert270, R>(270),
        image::F<&G::Wert272, R>(272),
        image::F<&G::Wert274, R>(274),
        image::F<&G::Wert278, R>(278, 1),
        image::F<&G::Wert279, R>(279),
        image::F<&G::Wert280, R>(280),
        image::F<&G::Wert282, R>(282),
        image::F<&G::Wert315, R>(315),
        image::F<&G::Wert317, R>(317, 1),
        image::F<&G::Wert318, R>(318),
        image::F<&G::Wert320, R>(320),
    };
}

} // namespace upgrade
