#pragma once
// TSpaltenbreiten: one block of column widths of a page group's tables, 16 reserved bytes
// and 30 widths in per cent of the table width; a table takes a run of slots, slots no
// table uses hold 50.

#include "core/ImageLayout.h"

#include <cstdint>
#include <initializer_list>

class TSpaltenbreiten {
public:
    static constexpr int Anzahl = 30;
    static constexpr double Unbenutzt = 50.0; // [%]

    uint8_t Reserviert[16];
    double Breite[Anzahl]; // column widths, slot 1 first [% of the table width]

    // The leading slots given, every other slot 50.
    TSpaltenbreiten(std::initializer_list<double> anfang = {});

    bool operator==(const TSpaltenbreiten&) const = default;
    static const image::Layout<TSpaltenbreiten, 256>& ImageLayout();
};
