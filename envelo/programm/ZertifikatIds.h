/*
 * Gives compile-time names to texts that live in a resource script, so that callers need not write
 * the bare numbers. The values form separate runs: 8405 to 8409, 8650 to 8689, and a few between
 * 10041 and 10051. A number changed here has to change in the resource script as well, because a
 * string table is searched by number alone.
 */
#pragma once
// The ids of the texts of the hand-over to the certificate module and of the CO2
// comparison (resources/envelo/zertifikat.rc).

#include "win/WinTypes.h"

// As inline constexpr an id has one definition in the whole program, however many sources include
// this header, and can stand where a constant expression is required, such as a case label.
inline constexpr UINT IDS_KFW_DATENBLATT = 8405;
inline constexpr UINT IDS_KFW_CO2_NACHWEIS = 8406;
inline constexpr UINT IDS_KFW_OHNE_VOLUMEN_VORHER = 8407;
inline constexpr UINT IDS_KFW_OHNE_VOLUMEN_NACHHER = 8408;
inline constexpr UINT IDS_KFW_OHNE_VOLUMEN_BEIDE = 8409;
inline constexpr UINT IDS_PRIMAERENERGIEFAKTOR_STROM = 10041;
inline constexpr UINT IDS_AUSWEIS_AUSNAHMEREGEL = 10042;
inline constexpr UINT IDS_PFAD_ZU_LANG_FORMULAR = 10050;
inline constexpr UINT IDS_FORMULAR = 10051;
// The outside-temperature data sets 0 to 39 (8650 + set).
inline constexpr UINT IDS_KLIMASTANDORT_0 = 8650;
// Set n has the id IDS_KLIMASTANDORT_0 + n, so set 12 is 8650 + 12 = 8662. The run has to stay
// free of gaps for that sum to hold.
inline constexpr UINT IDS_KLIMASTANDORT_1 = 8651;
inline constexpr UINT IDS_KLIMASTANDORT_2 = 8652;
inline constexpr UINT IDS_KLIMASTANDORT_3 = 8653;
inline constexpr UINT IDS_KLIMASTANDORT_4 = 8654;
inline constexpr UINT IDS_KLIMASTANDORT_5 = 8655;
inline constexpr UINT IDS_KLIMASTANDORT_6 = 8656;
inline constexpr UINT IDS_KLIMASTANDORT_7 = 8657;
inline constexpr UINT IDS_KLIMASTANDORT_8 = 8658;
inline constexpr UINT IDS_KLIMASTANDORT_9 = 8659;
inline constexpr UINT IDS_KLIMASTANDORT_10 = 8660;
inline constexpr UINT IDS_KLIMASTANDORT_11 = 8661;
inline constexpr UINT IDS_KLIMASTANDORT_12 = 8662;
inline constexpr UINT IDS_KLIMASTANDORT_13 = 8663;
inline constexpr UINT IDS_KLIMASTANDORT_14 = 8664;
inline constexpr UINT IDS_KLIMASTANDORT_15 = 8665;
inline constexpr UINT IDS_KLIMASTANDORT_16 = 8666;
inline constexpr UINT IDS_KLIMASTANDORT_17 = 8667;
inline constexpr UINT IDS_KLIMASTANDORT_18 = 8668;
inline constexpr UINT IDS_KLIMASTANDORT_19 = 8669;
inline constexpr UINT IDS_KLIMASTANDORT_20 = 8670;
inline constexpr UINT IDS_KLIMASTANDORT_21 = 8671;
inline constexpr UINT IDS_KLIMASTANDORT_22 = 8672;
inline constexpr UINT IDS_KLIMASTANDORT_23 = 8673;
inline constexpr UINT IDS_KLIMASTANDORT_24 = 8674;
inline constexpr UINT IDS_KLIMASTANDORT_25 = 8675;
inline constexpr UINT IDS_KLIMASTANDORT_26 = 8676;
inline constexpr UINT IDS_KLIMASTANDORT_27 = 8677;
inline constexpr UINT IDS_KLIMASTANDORT_28 = 8678;
inline constexpr UINT IDS_KLIMASTANDORT_29 = 8679;
inline constexpr UINT IDS_KLIMASTANDORT_30 = 8680;
inline constexpr UINT IDS_KLIMASTANDORT_31 = 8681;
inline constexpr UINT IDS_KLIMASTANDORT_32 = 8682;
inline constexpr UINT IDS_KLIMASTANDORT_33 = 8683;
inline constexpr UINT IDS_KLIMASTANDORT_34 = 8684;
inline constexpr UINT IDS_KLIMASTANDORT_35 = 8685;
inline constexpr UINT IDS_KLIMASTANDORT_36 = 8686;
inline constexpr UINT IDS_KLIMASTANDORT_37 = 8687;
inline constexpr UINT IDS_KLIMASTANDORT_38 = 8688;
// The end of the run: 8650 + 39 = 8689. A set number above 39 leads to an id not defined here.
inline constexpr UINT IDS_KLIMASTANDORT_39 = 8689;
