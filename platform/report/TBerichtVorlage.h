#pragma once
// TBerichtVorlage: one page template of a report, read from a ".tpl" file (a small XML page
// description, see docs/berichtsvorlagen.md): static texts, lines, frames, fills and
// pictures, and named fields of a data source that the program fills before the template
// is put onto a page. A field left unset keeps the template's text.

#include "report/BerichtElemente.h"

#include <memory>
#include <string>
#include <vector>

class TBerichtVorlage {
public:
    struct TFeld {
        std::string Quelle; // data source, Windows-1252
        std::string Name;   // Windows-1252
        bericht::TTextElement Text; // the template's text until the field is set
        bool Ueberlauf = false; // what does not fit continues in the same place on the next pages
        bool Rtf = false;       // the field's text names an RTF file whose formatted text is shown
    };
    struct TEintrag {
        bericht::TElement Element; // static elements
        int Feld = -1;             // or the index of a field in Felder()
    };

    // The template of the file (path Windows-1252; pictures named in it relative to its
    // folder). Null, with `fehler` naming the file and the cause, when the file cannot be
    // read, is no template, or names a picture that cannot be read.
    static std::unique_ptr<TBerichtVorlage> Laden(const std::string& pfad, std::string& fehler);
    // The same over the file's bytes (the folder for its pictures given apart).
    static std::unique_ptr<TBerichtVorlage> AusDaten(const QByteArray& daten, const std::string& ordner,
                                                     const std::string& name, std::string& fehler);

    // Sets the text of the field `name` of the data source (all Windows-1252); a field the
    // template lacks is ignored (false).
    bool SetFieldAsString(const std::string& quelle, const std::string& name, const std::string& text);

    const std::vector<TEintrag>& Eintraege() const { return Liste; }
    const std::vector<TFeld>& Felder() const { return FeldListe; }
    const std::string& Datei() const { return Pfad; }

private:
    std::vector<TEintrag> Liste;
    std::vector<TFeld> FeldListe;
    std::string Pfad;
};
