#pragma once
// TRtfText: the user texts kept in RTF files, read by our own reader for the part of the
// format such texts need: paragraphs and line breaks, bold, italic, underline, font size,
// tabs, characters as \'hh in Windows-1252 and as \uN. Other control words, and the groups
// of fonts, colours, styles, document information and pictures, are skipped.

#include <string>
#include <string_view>
#include <vector>

class TRtfText {
public:
    struct TStueck {
        std::string Text; // Windows-1252; '\t' a tab
        bool Fett = false, Kursiv = false, Unterstrichen = false;
        int Groesse = 12; // [pt]
    };
    struct TAbsatz {
        std::vector<TStueck> Stuecke;
    };

    enum class TErgebnis { Gelesen, KeinRtf, Beschaedigt };

    // The text of the bytes; KeinRtf when they do not begin with "{\rtf", Beschaedigt when the
    // groups do not close, nest deeper than the reader goes, or the file is too large. On
    // any result but Gelesen the text is empty.
    TErgebnis Lesen(std::string_view daten);
    // The same from a file (path Windows-1252); Beschaedigt for a file that cannot be read.
    TErgebnis Laden(const std::string& pfad);

    const std::vector<TAbsatz>& Absaetze() const { return Liste; }
    // The text alone, paragraphs separated by '\n'.
    std::string Text() const;

    static constexpr size_t HoechstBytes = 16u * 1024 * 1024; // largest file read [bytes]
    static constexpr int HoechsteTiefe = 200;                  // groups within groups

private:
    std::vector<TAbsatz> Liste;
};
