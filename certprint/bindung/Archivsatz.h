#pragma once
// The values of an archive or exchange file as a form's key table reads them, without the
// form: every key in the order the table reads it, with the text the read gave (its default
// for a missing key), and the first value the table refused. A form reads its file into
// such a record and then binds the record to its controls; the fuzz targets and the
// benchmarks read the record alone.

#include <unordered_map>
#include <string>
#include <vector>

namespace certprint {

class TIniFile;

class TArchivsatz
{
public:
    struct TEintrag
    {
        std::string Sektion, Schluessel, Wert;
        bool operator==(const TEintrag&) const = default;
    };
    // A key read again keeps its place and takes the new value.
    void Setzen(const std::string& sektion, const std::string& schluessel, const std::string& wert);
    // The value of a key of the record; nullptr: the record holds no such key.
    const std::string* Wert(const std::string& sektion, const std::string& schluessel) const;
    const std::vector<TEintrag>& Eintraege() const { return Liste; }
    // One key of the file into the record, read and checked as the binding call of that kind
    // reads it (a check box or radio button: 0 or 1, a missing key 0); a value the binding
    // refuses raises its TBindungsFehler, after it is put into the record.
    void Lesen(const TIniFile& ini, const std::string& sektion, const std::string& schluessel, int kind);

    // The refusal that stopped the read; empty: the file was read whole.
    std::string Fehler;
    // A file that could not be read at all (an XML file that does not parse): what the user
    // is told. The record is empty then.
    std::string Meldung;

    bool operator==(const TArchivsatz& b) const { return Liste == b.Liste && Fehler == b.Fehler && Meldung == b.Meldung; }

private:
    static std::string Name(const std::string& sektion, const std::string& schluessel);
    std::vector<TEintrag> Liste;
    std::unordered_map<std::string, size_t> Index; // section '\n' key

};

// Every value of the record as it stands, in its order, written into the file in one save
// (raises TBindungsFehler when the file cannot be written).
void ArchivsatzSchreiben(const TArchivsatz& satz, const std::string& datei);
// The bytes of a new file with every value of the record, as that write makes them.
std::string ArchivsatzText(const TArchivsatz& satz);

} // namespace certprint
