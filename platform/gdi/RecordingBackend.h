#pragma once
// TRecordingDC, gdi::TRecordingBackend: a device that keeps every primitive with its
// integer coordinates, font, colours and clip, so that tests can check a drawing against
// the coordinates it must have.

#include "gdi/TDC.h"
#include "gdi/TDCBackend.h"

namespace gdi {

class TRecordingBackend : public TDCBackend {
public:
    explicit TRecordingBackend(const TSize& size = TSize(1000, 1000), int dpi = 96); // [device pixels], [dpi]

    TDeviceInfo Device() const override { return Info; }
    bool Draw(const TPrimitive& primitive, const TDCState& state) override;
    std::unique_ptr<TDCBackend> Compatible() const override;
    const std::vector<TRecord>* Records() const override { return &Kept; }

    std::vector<TRecord> Kept;

private:
    explicit TRecordingBackend(const TDeviceInfo& info, bool memory) : Info(info), Memory(memory) {}
    TDeviceInfo Info;
    bool Memory = false;
};

} // namespace gdi

class TRecordingDC : public TDC {
public:
    explicit TRecordingDC(const TSize& size = TSize(1000, 1000), int dpi = 96);
    const std::vector<gdi::TRecord>& Records() const { return *Backend().Records(); }
    void Clear();
};
