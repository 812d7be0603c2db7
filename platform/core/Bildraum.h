#pragma once
// image::TBildraum: room for one record image while a record is carried from one layout
// into another or preset through its image. Each thread keeps the rooms it gave back, by
// their size, for the next record of that size: a version step or an open makes a few of
// these images of up to 64 KB for every project, and fresh room for each costs more than
// its filling where every allocation is checked. A room is exactly as large as asked, so
// a write past its end is caught as in any other allocation.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace image {

class TBildraum {
public:
    // Room of `groesse` bytes; its bytes are undefined unless `leeren` asks for zeros.
    explicit TBildraum(size_t groesse, bool leeren = false);
    ~TBildraum();
    TBildraum(const TBildraum&) = delete;
    TBildraum& operator=(const TBildraum&) = delete;

    uint8_t* data() { return raum_.get(); }
    const uint8_t* data() const { return raum_.get(); }
    size_t size() const { return groesse_; }
    uint8_t& operator[](size_t i) { return raum_[i]; }
    uint8_t operator[](size_t i) const { return raum_[i]; }

private:
    size_t groesse_;
    std::unique_ptr<uint8_t[]> raum_;
};

} // namespace image
