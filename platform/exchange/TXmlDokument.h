#pragma once
// TXmlDokument: an XML interface file as a small tree of elements (name, own text,
// children in document order). Names and texts are Windows-1252, as the program keeps
// every text. The reader takes plain documents only: a document type declaration (and
// with it every declared entity), a file over 16 MiB and nesting deeper than 64 levels
// are refused with a reason.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct TXmlElement {
    std::string Name;
    std::string Text; // the element's own character data as it stands (its children's not included)
    std::vector<TXmlElement> Kinder;

    // The first direct child of that name (compared exactly), nullptr when there is none.
    [[nodiscard]] const TXmlElement* ErstesKind(std::string_view name) const;
    // Every direct child of that name, in document order.
    [[nodiscard]] std::vector<const TXmlElement*> AlleKinder(std::string_view name) const;
};

class TXmlDokument {
public:
    static constexpr size_t MaxGroesse = 16 * 1024 * 1024; // [bytes]
    static constexpr size_t MaxTiefe = 64;                 // elements inside one another, the root counting 1

    // Loads the file; a failed load keeps the document loaded before and says why in Fehler.
    [[nodiscard]] bool Laden(const std::string& pfad);
    // The same over the file's bytes.
    [[nodiscard]] bool Lesen(std::string_view daten);

    // The root element; nullptr while no document is loaded.
    [[nodiscard]] const TXmlElement* Wurzel() const { return wurzel.get(); }
    // Why the last load failed (line and column where the parser stopped); empty after a success.
    [[nodiscard]] const std::string& Fehler() const { return fehler; }

private:
    std::unique_ptr<TXmlElement> wurzel;
    std::string fehler;
};

} // namespace exchange
