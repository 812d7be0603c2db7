#pragma once
// TDateiHandle: a FILE* that closes itself, so that no early return of a reader leaves a
// file open. It hands its FILE* to the readers and writers that take one; Schliessen closes
// early and tells whether the close went through (a write's last bytes reach the file only
// then). Not copied; moved, the file goes with it.

#include <cstdio>
#include <string>
#include <utility>

class TDateiHandle {
public:
    TDateiHandle() = default;
    // std::fopen(pfad, modus); no file when the path is null or it cannot be opened.
    TDateiHandle(const char* pfad, const char* modus) : f_(pfad ? std::fopen(pfad, modus) : nullptr) {}
    TDateiHandle(const std::string& pfad, const char* modus) : TDateiHandle(pfad.c_str(), modus) {}
    // Takes a file opened elsewhere over.
    explicit TDateiHandle(FILE* f) : f_(f) {}
    TDateiHandle(const TDateiHandle&) = delete;
    TDateiHandle& operator=(const TDateiHandle&) = delete;
    TDateiHandle(TDateiHandle&& o) noexcept : f_(std::exchange(o.f_, nullptr)) {}
    TDateiHandle& operator=(TDateiHandle&& o) noexcept
    {
        if (this != &o) {
            static_cast<void>(Schliessen());
            f_ = std::exchange(o.f_, nullptr);
        }
        return *this;
    }
    ~TDateiHandle() { static_cast<void>(Schliessen()); }

    FILE* get() const { return f_; }
    operator FILE*() const { return f_; } // null without a file

    // Closes the file now: false when the close failed. Without a file: true.
    [[nodiscard]] bool Schliessen()
    {
        if (!f_) return true;
        const bool gut = std::fclose(f_) == 0;
        f_ = nullptr;
        return gut;
    }

private:
    FILE* f_ = nullptr;
};
