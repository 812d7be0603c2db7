#include "model/TBibliotheksart.h"

#include "core/LayoutRegister.h"
#include "model/TBauteilSchluessel.h"
#include "records/TBaustoffSchluessel.h"
#include "model/TFensterSchluessel.h"

#include <cstring>

// The record keys of the libraries share one image; each kind is entered once.
[[maybe_unused]] static const bool schluesselEingetragen = image::Registrieren<TBaustoffSchluessel>() &&
                                                           image::Registrieren<TFensterSchluessel>() &&
                                                           image::Registrieren<TBauteilSchluessel>();

namespace {

const TVersionscode kBaustoffVersionen[] = {{"6.00", 2}, {"7.00", 3}, {nullptr, 0}};

const TVersionscode kFensterVersionen[] = {
    {"6.00", 2},     {"7.00", 3},     {"EN_1.00", 4},  {"EN_2.00", 5},  {"EN_3.00", 6},
    {"EN_4.00", 7},  {"EN_5.00", 8},  {"EN_6.00", 9},  {"EN_7.00", 9},  {"EN_8.00", 9},
    {"EN_9.00", 9},  {"EN_10.00", 9}, {"EN_11.00", 9}, {"EN_12.00", 9}, {"EN_13.00", 9},
    {"EN_14.00", 9}, {nullptr, 0}};

const TVersionscode kVerglasungVersionen[] = {
    {"EN_6.00", 9},  {"EN_7.00", 9},  {"EN_8.00", 9},  {"EN_9.00", 9},  {"EN_10.00", 9},
    {"EN_11.00", 9}, {"EN_12.00", 9}, {"EN_13.00", 9}, {"EN_14.00", 9}, {nullptr, 0}};

const TVersionscode kBauteilVersionen[] = {
    {"6.00", 2},      {"7.00", 3},      {"EN_1.00", 4},   {"EN_2.00", 5},   {"EN_3.00", 6},
    {"EN_4.00", 7},   {"EN_5.00", 8},   {"EN_6.00", 9},   {"EN_7.00", 22},  {"EN_8.00", 22},
    {"EN_9.00", 22},  {"EN_10.00", 22}, {"EN_11.00", 22}, {"EN_12.00", 22}, {"EN_13.00", 22},
    {"EN_14.00", 22}, {"EN_15.00", 22}, {"EN_16.00", 22}, {"EN_17.00", 22}, {"EN_18.00", 22},
    {"EN_19.00", 22}, {nullptr, 0}};

} // namespace

TDateiErgebnis TBibliotheksart::Versionscode(const char* versionstext) const
{
    for (const TVersionscode* v = Versionen; v && v->Text; ++v)
        if (std::strncmp(versionstext, v->Text, std::strlen(v->Text)) == 0) return AeltereDateiversion(v->Code);
    return DateiNichtGelesen;
}

const TBibliotheksart BaustoffBibliothek{
    {{"bs_din.dat", false, 1}, {"bs_qvr.dat", false, 2}, {"bs_anw.dat", true, 3}, {"bs_bak.dat", false, 18}},
    32, kBaustoffVersionen, false};

const TBibliotheksart FensterBibliothek{
    {{"fnst_din.dat", false, 4}, {"fnst_qvr.dat", false, 5}, {"fnst_anw.dat", true, 6}, {"fnst_bak.dat", false, 19}},
    34, kFensterVersionen, false};

const TBibliotheksart VerglasungBibliothek{
    {{nullptr, false, 0}, {"verg_qvr.dat", false, 21}, {"verg_anw.dat", true, 22}, {"verg_bak.dat", false, 23}},
    34, kVerglasungVersionen, false};

const TBibliotheksart RahmenBibliothek{
    {{nullptr, false, 0}, {"rahmen_qvr.dat", false, 24}, {"rahmen_anw.dat", true, 25}, {"rahmen_bak.dat", false, 26}},
    34, kVerglasungVersionen, false};

const TBibliotheksart BauteilBibliothek{
    {{nullptr, false, 0}, {"bt_qvr.dat", false, 7}, {"bt_anw.dat", true, 8}, {nullptr, false, 0}},
    35, kBauteilVersionen, true};
