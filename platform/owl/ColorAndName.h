#pragma once
// One entry of the colour combo box: the colour's components and its display name.

#include <cstdint>
#include <string>

struct TColorAndName {
    int32_t Rot = 0;   // 0..255
    int32_t Gruen = 0; // 0..255
    int32_t Blau = 0;  // 0..255
    std::string Name;  // Windows-1252
};
