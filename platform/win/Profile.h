#pragma once
// The private-profile INI functions with their Windows behaviour, over files in the
// Windows INI format (CRLF on writing, LF accepted on reading). Texts are Windows-1252
// bytes as the system holds them; section and key names compare without regard to case.
// Every write rewrites the file through AtomicSave.

#include "win/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Copies the value of key in section into buf, cut to size-1 bytes and terminated, and
// returns the bytes copied (size-1 when cut). Surrounding blanks and one pair of enclosing
// quotes are removed. A missing key gives def (nullptr = "") without its trailing blanks.
// section nullptr: the section names, key nullptr: the keys of the section, each
// terminated and the list closed by one more NUL; a list that does not fit is cut,
// closed by two NULs, and size-2 is returned.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buf, DWORD size,
                              const char* file);

// The value as a number (decimal, or hexadecimal after "0x"; leading sign allowed; digits up
// to the first other character; no digits give 0). A missing or empty value gives def.
UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file);

// Sets key in section to value, creating the file and the section when needed. value
// nullptr deletes the key, key nullptr deletes the whole section. FALSE when the file can
// neither be read nor written; a file that cannot be read is never replaced.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

// The section names as a double-NUL-terminated list (the section nullptr form above).
DWORD GetPrivateProfileSectionNames(char* buf, DWORD size, const char* file);

// The lines "key=value" of section as a double-NUL-terminated list, comments and blank lines left out.
DWORD GetPrivateProfileSection(const char* section, char* buf, DWORD size, const char* file);

// Replaces the lines of section by the double-NUL-terminated list "key=value\0...\0\0" in
// one write of the file: the first section of the name keeps its place, later ones of the
// name go; a missing section is added at the end. lines nullptr deletes the section (a
// missing file is not made for that). FALSE when the file can neither be read nor written.
BOOL WritePrivateProfileSection(const char* section, const char* lines, const char* file);

// An INI file held in memory for a run of many reads and writes of single keys: the file is
// read once, the reads and writes work on its lines exactly as the functions above work on
// the file, and Speichern writes the changed lines in one atomic write. The file then holds
// the same bytes as after the same writes made key by key.
class TProfilPuffer
{
public:
    explicit TProfilPuffer(std::string file);
    // The lines of `bytes`, held as if read from file (which is not read); Speichern writes
    // them there.
    TProfilPuffer(std::string file, const std::string& bytes);
    TProfilPuffer(const TProfilPuffer&) = delete;
    TProfilPuffer& operator=(const TProfilPuffer&) = delete;
    ~TProfilPuffer();
    const std::string& FileName() const { return Datei; }
    // As GetPrivateProfileString of one key.
    DWORD GetString(const char* section, const char* key, const char* def, char* buf, DWORD size) const;
    // As WritePrivateProfileString of one key with a value; FALSE when the file could be
    // neither read nor written (nothing is collected then).
    BOOL WriteString(const char* section, const char* key, const char* value);
    // The value of a key as GetString gives it, without the cut to a buffer; false for a
    // missing key (GetString then gives the default).
    bool Finden(const char* section, const char* key, std::string& wert) const;
    // As WritePrivateProfileSection: the lines of section replaced by the list
    // "key=value\0...\0\0", or the section removed for lines nullptr (a missing file is not
    // made for that); FALSE when the file could be neither read nor written.
    BOOL WriteSection(const char* section, const char* lines);
    // The lines of section as GetPrivateProfileSection lists them, each line one entry.
    std::vector<std::string> Section(const char* section) const;
    // Writes the collected changes; TRUE when there were none or the file was written.
    BOOL Speichern();
    // The bytes a save writes.
    std::string Text() const;
    bool Geaendert() const { return Aenderungen; }

private:
    struct TInhalt;
    std::string Datei;
    TInhalt* Inhalt;
    bool Aenderungen = false;
};

// An INI file's bytes for a run of reads alone: a key is found as TProfilPuffer::Finden
// finds it, through one pass over the bytes that copies no line and allocates no name (the
// first section of each name and the first key of each name in it, in one table). The
// bytes stay the caller's and must outlive the view.
class TProfilAnsicht
{
public:
    // A name as the view compares it: without the blanks at its ends, with its hash without
    // regard to case made once, for a caller that asks for the same names in every file.
    struct TName
    {
        std::string_view Text;
        uint64_t Hash = 0;
    };
    static TName Name(std::string_view name);

    explicit TProfilAnsicht(std::string_view bytes);
    ~TProfilAnsicht();
    TProfilAnsicht(const TProfilAnsicht&) = delete;
    TProfilAnsicht& operator=(const TProfilAnsicht&) = delete;
    // The value as TProfilPuffer::Finden gives it, as a part of the bytes; false for a
    // missing key. Keys asked for in the order of the file are found without a search.
    bool Finden(std::string_view section, std::string_view key, std::string_view& wert);
    // The same for names made by Name, whose texts stay for the view's life: a section asked
    // for again by the same text is not looked up again.
    bool Finden(const TName& section, const TName& key, std::string_view& wert);

private:
    struct TEintrag
    {
        uint64_t Hash;
        uint32_t Sektion; // the section of a key; Kopf for a section's own entry
        std::string_view Name, Wert;
    };
    static constexpr uint32_t Kopf = 0xFFFFFFFFu;
    // The entry of that name in that section (Kopf: the section of that name), or Kopf.
    uint32_t Suchen(uint64_t hash, uint32_t sektion, std::string_view name) const;
    void Eintragen(uint32_t eintrag);
    std::string_view Bytes;
    std::vector<TEintrag> Namen;
    std::vector<uint32_t> Tabelle; // open addressing: an entry's index + 1, 0 for a free slot
    // The text of the section asked for last (when kept), and the entry after the key found last.
    std::string_view LetzteSektion;
    bool SektionGemerkt = false;
    uint32_t Sektion = Kopf, Weiter = 0;
};
