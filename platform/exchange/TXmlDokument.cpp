/*
 * Builds the element tree from the parser's tokens with a stack of open elements, and answers
 * lookups by child name. Laden reads the file into memory and hands the bytes to Lesen, which
 * parses them into a new tree. The stored root is replaced after the whole input has passed, and
 * both methods leave the cause of a failure in the same field.
 */
#include "exchange/TXmlDokument.h"

#include "win/Codepage1252.h"

#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace exchange {

const TXmlElement* TXmlElement::ErstesKind(std::string_view name) const
{
    // The result points into Kinder, so it lasts until that vector changes or its document loads
    // another tree.
    for (const TXmlElement& k : Kinder)
        if (k.Name == name) return &k;
    return nullptr;
}

std::vector<const TXmlElement*> TXmlElement::AlleKinder(std::string_view name) const
{
    std::vector<const TXmlElement*> v;
    for (const TXmlElement& k : Kinder)
        if (k.Name == name) v.push_back(&k);
    return v;
}

namespace {

std::string Text1252(QStringView s) { return Utf8ToCp1252(s.toUtf8().toStdString()); }

} // namespace

bool TXmlDokument::Laden(const std::string& pfad)
{
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    if (ec) {
        fehler = "cannot read the file: " + ec.message();
        return false;
    }
    if (groesse > MaxGroesse) {
        fehler = "the file is larger than 16 MiB";
        return false;
    }
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream inhalt;
    if (f) inhalt << f.rdbuf();
    // An empty file passes here: inserting nothing sets the fail bit of inhalt, not of f, so Lesen
    // is what refuses it.
    if (!f || f.bad()) {
        fehler = "cannot read the file";
        return false;
    }
    return Lesen(inhalt.str());
}

bool TXmlDokument::Lesen(std::string_view daten)
{
    if (daten.size() > MaxGroesse) {
        fehler = "the file is larger than 16 MiB";
        return false;
    }
    QXmlStreamReader leser(QByteArray(daten.data(), static_cast<qsizetype>(daten.size())));
    std::vector<TXmlElement> offen; // the open elements, outermost first
    std::unique_ptr<TXmlElement> neu;
    std::string grund;
    while (!leser.atEnd() && grund.empty()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::DTD:
            grund = "a document type declaration is not accepted";
            break;
        case QXmlStreamReader::EntityReference:
            grund = "an entity reference is not accepted";
            break;
        case QXmlStreamReader::StartElement:
            // Tested before the push: with 64 elements open, the 65th is refused.
            if (offen.size() >= MaxTiefe) {
                grund = "the elements are nested deeper than 64 levels";
                break;
            }
            offen.emplace_back();
            offen.back().Name = Text1252(leser.name());
            break;
        case QXmlStreamReader::Characters:
            // Appended, because child elements split the text: x, a child, then y leave "xy" in
            // the parent.
            if (!offen.empty()) offen.back().Text += Text1252(leser.text());
            break;
        case QXmlStreamReader::EndElement: {
            // The closed element moves off the stack into its parent, which is then on top; the
            // one that empties the stack is the root.
            TXmlElement e = std::move(offen.back());
            offen.pop_back();
            if (offen.empty())
                neu = std::make_unique<TXmlElement>(std::move(e));
            else
                offen.back().Kinder.push_back(std::move(e));
            break;
        }
        default: break;
        }
    }
    // An error behind the root's end tag still refuses the document, although neu is already
    // filled by then.
    if (grund.empty() && leser.hasError()) grund = leser.errorString().toStdString();
    if (grund.empty() && !neu) grund = "the document has no root element";
    if (!grund.empty()) {
        fehler = "line " + std::to_string(leser.lineNumber()) + ", column " + std::to_string(leser.columnNumber()) + ": " + grund;
        return false;
    }
    wurzel = std::move(neu);
    fehler.clear();
    return true;
}

} // namespace exchange
