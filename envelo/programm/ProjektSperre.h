#pragma once
// TProjektSperre: the lock on an open project. An advisory lock (flock) on a lock file
// beside the project, ".<name>.lock", held while the project is open: a second program that
// opens the same project learns who has it open. The lock file names its holder (user,
// machine, process); the system releases the lock when the holding process ends, by a crash
// too, so a lock file left behind is taken over by the next opening.

#include <string>
#include <string_view>

class TProjektSperre {
public:
    enum TErgebnis {
        Genommen,  // the lock is this program's now
        Vergeben,  // another program holds it; Inhaber() says who
        Unmoeglich // no lock file can be made there (a folder without write access)
    };
    TProjektSperre() = default;
    TProjektSperre(const TProjektSperre&) = delete;
    TProjektSperre& operator=(const TProjektSperre&) = delete;
    ~TProjektSperre() { Freigeben(); }

    // Takes the lock of the project file at the path; a lock held before is released first.
    TErgebnis Nehmen(const std::string& projektPfad);
    // Releases the lock and removes its file.
    void Freigeben();
    bool Gehalten() const { return Fd >= 0; }
    // The holder named by the lock file after Vergeben: "user auf machine (Prozess n)".
    const std::string& Inhaber() const { return InhaberText; }

    // ".<name>.lock" in the project's folder.
    static std::string Sperrdatei(const std::string& projektPfad);
    // The holder as a lock file's text names it (user, machine, process on three lines;
    // the first 599 bytes count); empty when no user is named.
    static std::string InhaberAusText(std::string_view text);

private:
    int Fd = -1;
    std::string Pfad;
    std::string InhaberText;
};
