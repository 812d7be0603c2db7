#pragma once
// The read lock on a user library file. While any holder (this process's other
// library objects included) keeps it, no holder can write the file; everybody may
// still read it and take a read lock of their own. Built on flock, so it binds only
// programs that ask for it, and it ends with the process that holds it.

#include <cstdio>
#include <functional>
#include <string>

class TDateiSperre {
public:
    TDateiSperre() = default;
    TDateiSperre(const TDateiSperre&) = delete;
    TDateiSperre& operator=(const TDateiSperre&) = delete;
    ~TDateiSperre() { Freigeben(); }

    // Takes a read lock on the existing file at the path; false when the file does not
    // exist or cannot be opened (then no lock is held). A lock held before is released.
    bool Nehmen(const std::string& path);
    void Freigeben();
    bool Gehalten() const { return fd_ >= 0; }

    // Why a write did not go through.
    enum class Fehler {
        Keiner,
        Gesperrt,   // another holder (in this process or another) keeps a read lock on the file
        Unpruefbar, // the existing file cannot be opened to take the write lock (errno in `nummer`)
        Schreiben   // the write itself failed (errno in `nummer`; 0 when the writer gave up)
    };
    // Writes the file atomically, but only when nobody holds a read lock on it (a lock
    // given up within about 0.3 s is waited for); false when a lock is held or the write
    // fails (the old file then stays as it was), with the reason in `fehler` and the
    // system's error number in `nummer` when given.
    [[nodiscard]] static bool Schreiben(const std::string& path, const std::function<bool(FILE*)>& write,
                                        Fehler* fehler = nullptr, int* nummer = nullptr);

private:
    int fd_ = -1;
};
