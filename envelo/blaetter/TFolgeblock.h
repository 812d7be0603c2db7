#pragma once
// TFolgeblock: the 64 reserved bytes that close the sheet edit records, initially the
// bytes 0, 1, ..., 63. Assigning an edit record keeps the target's block.

#include "core/ImageLayout.h"

#include <cstdint>

class TFolgeblock {
public:
    uint8_t Bytes[64];
    TFolgeblock();
    bool operator==(const TFolgeblock&) const = default;
    static const image::Layout<TFolgeblock, 64>& ImageLayout();
};
