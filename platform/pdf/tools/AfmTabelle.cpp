// Writes the width table of the two standard fonts (Schriftbreiten.cpp) from the AFM files
// of Nimbus Sans, which fonts-urw-base35 ships metric-compatible with Helvetica:
//   pdf_afm_tabelle /usr/share/fonts/type1/urw-base35 > platform/pdf/Schriftbreiten.cpp
// The table is committed, so the widths do not depend on the fonts a machine has installed.

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Glyph names of WinAnsiEncoding from code 32 on; codes without a character show the bullet.
const char* const WinAnsi[224] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven",
    "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
    "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    "grave", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "braceleft", "bar", "braceright", "asciitilde", "bullet",
    "Euro", "bullet", "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", "bullet", "Zcaron", "bullet",
    "bullet", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",
    "tilde", "trademark", "scaron", "guilsinglright", "oe", "bullet", "zcaron", "Ydieresis",
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",
    "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

struct TGlyph {
    int Breite = 0;
    int Unten = 0, Oben = 0;
};

bool Lesen(const std::string& datei, std::map<std::string, TGlyph>& glyphen)
{
    std::ifstream in(datei);
    if (!in) return false;
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.rfind("C ", 0) != 0) continue;
        // C code ; WX width ; N name ; B llx lly urx ury ;
        std::istringstream s(zeile);
        std::string wort, name;
        TGlyph g;
        int x0, x1;
        while (s >> wort) {
            if (wort == "WX") s >> g.Breite;
            else if (wort == "N") s >> name;
            else if (wort == "B") s >> x0 >> g.Unten >> x1 >> g.Oben;
        }
        if (!name.empty()) glyphen[name] = g;
    }
    return !glyphen.empty();
}

bool Schreiben(const char* variable, const char* pdfName, const std::string& datei)
{
    std::map<std::string, TGlyph> g;
    if (!Lesen(datei, g)) {
        std::fprintf(stderr, "cannot read %s\n", datei.c_str());
        return false;
    }
    for (const char* n : WinAnsi)
        if (!g.count(n)) {
            std::fprintf(stderr, "%s lacks the glyph %s\n", datei.c_str(), n);
            return false;
        }
    // Ascender and descender as the height of "d" and the depth of "p".
    std::printf("const TSchriftmetrik %s = {\n    \"%s\", %d, %d,\n    {", variable, pdfName, g["d"].Oben, g["p"].Unten);
    for (int c = 0; c < 256; ++c) {
        if (c % 16 == 0) std::printf("\n     ");
        std::printf(" %d,", c < 32 ? 0 : g[WinAnsi[c - 32]].Breite);
    }
    std::printf("\n    }};\n");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pdf_afm_tabelle <folder of NimbusSans-Regular.afm>\n");
        return 2;
    }
    const std::string ordner = argv[1];
    std::printf("// Widths of the two standard fonts under WinAnsiEncoding [1/1000 of the text size]: those\n"
                "// of Nimbus Sans Regular and Bold from fonts-urw-base35, metric-compatible with Helvetica\n"
                "// and Helvetica-Bold. Written by tools/AfmTabelle.cpp; do not edit.\n\n"
                "#include \"Schriftmetrik.h\"\n\nnamespace pdf::detail {\n\n");
    if (!Schreiben("HelveticaMetrik", "Helvetica", ordner + "/NimbusSans-Regular.afm")) return 1;
    std::printf("\n");
    if (!Schreiben("HelveticaBoldMetrik", "Helvetica-Bold", ordner + "/NimbusSans-Bold.afm")) return 1;
    std::printf("\n} // namespace pdf::detail\n");
    return 0;
}
