// The PDF engine on libqpdf: the module libplatform_pdf_qpdf.so, which TPdfDokument loads when
// its first document is made (PdfMotor.h). Only this module links libqpdf.

#include "PdfMotor.h"
#include "Schriftmetrik.h"

#include "core/Zahltext.h"
#include "gdi/Bilddatei.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace pdf {

namespace {

// Callers give positions and lengths in millimetres, while a PDF page is measured in points of
// 1/72 inch.
constexpr double PunktProMm = 72.0 / 25.4;     // [pt/mm]
constexpr double A4Breite = 210.0 * PunktProMm; // [pt]
constexpr double A4Hoehe = 297.0 * PunktProMm;  // [pt]
constexpr long long HoechstBytes = 64ll * 1024 * 1024; // largest template [bytes]

// A number as a content stream writes it: fixed point, no exponent, no trailing zeros.
void Zahl(std::string& s, double v)
{
    // A content stream has no notation for infinity or NaN, and one such token would spoil the
    // operator it belongs to.
    if (!std::isfinite(v)) v = 0;
    char b[48];
    // to_chars writes a point whatever the locale, with three decimals. A value with too many
    // digits for the buffer reports an error and is written as 0.
    auto [ende, fehler] = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 3);
    if (fehler != std::errc()) {
        s += '0';
        return;
    }
    char* p = ende;
    // The point stops the removal of zeros, so zeros before it stay: "12.500" becomes "12.5" and
    // "100.000" becomes "100." and then "100".
    if (std::find(b, ende, '.') != ende) {
        while (p[-1] == '0') --p;
        if (p[-1] == '.') --p;
    }
    // A tiny negative value such as -0.0001 is rounded to "-0.000" and cut to "-0"; it is written
    // as a plain 0.
    if (p - b == 2 && b[0] == '-' && b[1] == '0') {
        s += '0';
        return;
    }
    s.append(b, p);
}

// Each number is followed by a blank, so a caller can append the operator directly: 1, 0, 0 and
// then "rg" give "1 0 0 rg".
void Zahlen(std::string& s, std::initializer_list<double> werte)
{
    for (double v : werte) {
        Zahl(s, v);
        s += ' ';
    }
}

// A number object as a value: qpdf reads a real through the C locale, so that a German
// desktop's would cut "841.89" to 841; its text is read here in the C form.
double PdfZahl(QPDFObjectHandle z)
{
    // Integers are asked for first, as isReal is false for them. An object that is no number
    // counts as 0.
    if (z.isInteger()) return static_cast<double>(z.getIntValue());
    return z.isReal() ? zahltext::FuehrendeZahl(z.getRealValue()) : 0.0;
}

// Colour components must lie in 0 to 1. NaN and both infinities become 0, so plus infinity does
// not end up as 1.
double Anteil(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// A PDF literal string of the bytes as they are; parentheses, backslashes and control
// bytes escaped.
void Literal(std::string& s, std::string_view text)
{
    s += '(';
    for (unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            // Always three octal digits, so that a digit following in the text is not read as part
            // of the escape: a line feed before "7" gives \0127. The buffer just holds the
            // backslash, the digits and the final null.
            char b[5];
            std::snprintf(b, sizeof b, "\\%03o", c);
            s += b;
        } else {
            s += static_cast<char>(c);
        }
    }
    s += ')';
}

const detail::TSchriftmetrik& Metrik(TStandardFont f)
{
    // Any value other than HelveticaBold uses the regular metrics. The same choice gives the
    // widths for measuring and the BaseFont name in AddStandardFont, so the two agree.
    return f == TStandardFont::HelveticaBold ? detail::HelveticaBoldMetrik : detail::HelveticaMetrik;
}

// The drawing state a page's stream was last given, so each operator is written only when
// it changes.
struct TAusgegeben {
    // These start empty, which equals none of the operators TDokument holds, so the first drawing
    // on a page writes the state it needs.
    std::string Fuellung, Linie, Strich;
};

// Our content on one page: its own stream after the page's content, wrapped so that the
// template's graphics state cannot reach it.
struct TSeite {
    // Grows as plain text while drawing goes on. Strom stays empty until SaveToFile compresses
    // this text into it.
    std::string Inhalt;
    QPDFObjectHandle Strom;
    double Links = 0, Oben = 0; // the page's top-left corner [pt]
    // Font number to resource name on this page; a font is entered in the page's resources when
    // the page first uses it.
    std::map<int, std::string> Fonts;
    std::map<std::string, std::string> Bilder; // picture key -> resource name
    TAusgegeben Stand;
};

struct TMaske {
    bool Gesetzt = false;
    double Von[3] = {0, 0, 0}, Bis[3] = {0, 0, 0};
    // The key under which an image object is kept for a mask. No mask gives "-", which no set mask
    // can give; a range of 0.9 to 1 in each component gives "0.9 1 0.9 1 0.9 1 ".
    std::string Schluessel() const
    {
        if (!Gesetzt) return "-";
        std::string s;
        for (int i = 0; i < 3; ++i) Zahlen(s, {Von[i], Bis[i]});
        return s;
    }
};

struct TBildEintrag {
    std::string Datei; // the file's canonical path
    gdi::TBild Bild;
    TMaske Maske;
    // The key comes from TMaske::Schluessel. Changing the mask adds an object and leaves earlier
    // ones in place, so drawings already made keep their look.
    std::map<std::string, QPDFObjectHandle> Objekte; // per mask, the image drawn
};

// Splits a text into the lines that fit the width [1/1000 text size units], at blanks, at
// line breaks and, for a word wider than a line, between characters.
std::vector<std::string> Umbrechen(std::string_view text, double breite, const int* breiten)
{
    // An empty text gives no lines at all, hence a height of 0 in GetWrappedTextHeight.
    std::vector<std::string> zeilen;
    if (text.empty()) return zeilen;
    // Adds the widths byte by byte, each byte being one Codepage 1252 character. The unsigned char
    // keeps bytes from 128 up from becoming negative indexes.
    auto weite = [&](std::string_view s) {
        double w = 0;
        for (unsigned char c : s) w += breiten[c];
        return w;
    };
    size_t anfang = 0;
    while (anfang <= text.size()) {
        size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view absatz = text.substr(anfang, ende - anfang);
        std::string zeile;
        bool leer = true;
        size_t p = 0;
        // The <= lets an empty paragraph pass through once with an empty word, so a blank line in
        // the text becomes an empty line in the result.
        while (p <= absatz.size()) {
            size_t q = absatz.find(' ', p);
            if (q == std::string_view::npos) q = absatz.size();
            std::string_view wort = absatz.substr(p, q - p);
            // Words are cut at single blanks, so two blanks in a row give an empty word between
            // them and both survive: "a", "" and "b" join again to "a  b". The flag leer is needed
            // because a line can be empty and still have taken a word.
            const std::string versuch = leer ? std::string(wort) : zeile + ' ' + std::string(wort);
            if (weite(versuch) <= breite || (leer && wort.empty())) {
                zeile = versuch;
                leer = false;
            } else {
                // The full line is closed and the blank before the new word is dropped, since the
                // line break takes its place.
                if (!leer) zeilen.push_back(zeile);
                // A word wider than the line is broken between characters, at least one a line.
                while (weite(wort) > breite && wort.size() > 1) {
                    // Starting at one character makes every pass shorten the word, so the loop
                    // ends even for a width of 0. With characters 556 wide and a line of 1500,
                    // "abcde" gives "ab" and "cd", and "e" is left over.
                    size_t n = 1;
                    while (n < wort.size() && weite(wort.substr(0, n + 1)) <= breite) ++n;
                    zeilen.emplace_back(wort.substr(0, n));
                    wort.remove_prefix(n);
                }
                // The rest of a broken word, or the whole word if it was short enough, opens the
                // next line, and following words may join it.
                zeile = std::string(wort);
                leer = false;
            }
            // Steps over the blank. At the end of the paragraph q is its size, so p goes past it
            // and the loop ends.
            p = q + 1;
        }
        zeilen.push_back(zeile);
        if (ende >= text.size()) break;
        // CR LF is one break.
        anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
        // A line break at the very end adds no empty line: "a\n" gives one line, while "a\n\n"
        // gives "a" and one empty line.
        if (anfang == text.size()) break;
    }
    return zeilen;
}

// The document together with the drawing state that carries over from page to page. Object handles
// in Seiten, FontObjekte and Bilder belong to Pdf and must not outlive it.
struct TDokument
{
    std::unique_ptr<QPDF> Pdf;
    std::string Datei;      // the file's bytes, which libqpdf reads from as long as the document lives
    bool Gesperrt = false;  // encrypted, waiting for its password
    int Seite = -1;         // the selected page, 0-based
    // Keyed by the page's object number and not by its position, so that an entry stays with its
    // page when pages are moved or others deleted.
    std::map<QPDFObjGen, TSeite> Seiten;
    std::vector<TStandardFont> Fonts;
    // Runs in step with Fonts: font number n is entry n - 1 in both lists.
    std::vector<QPDFObjectHandle> FontObjekte;
    std::vector<TBildEintrag> Bilder;

    // Font and Bild count from 1, and 0 means that none is selected; the drawing calls check for 0
    // before they subtract 1.
    int Font = 0;
    double Groesse = 12;      // [pt]
    int Ausrichtung = 0;
    // The colour, line width and dash are kept as finished operators. The setters only change
    // these strings, and a drawing call copies them into a page's stream when they differ from the
    // page's Stand.
    std::string Fuellung = "0 0 0 rg";
    std::string Linie = "1 w";
    std::string Strich = "[] 0 d";
    int Bild = 0;

    const std::vector<QPDFObjectHandle>& AlleSeiten() const
    {
        // The function returns a reference, so the empty answer needs an object that outlives the
        // call. A locked document shows no pages, which makes page calls built on this list fail
        // while the password is missing.
        static const std::vector<QPDFObjectHandle> keine;
        return Pdf && !Gesperrt ? Pdf->getAllPages() : keine;
    }

    TSeite* AktuelleSeite()
    {
        const auto& seiten = AlleSeiten();
        if (Seite < 0 || Seite >= static_cast<int>(seiten.size())) return nullptr;
        QPDFObjectHandle seite = seiten[Seite];
        // The first drawing on a page sets up its entry; later calls find it here and add to the
        // same stream.
        auto [it, neu] = Seiten.try_emplace(seite.getObjGen());
        TSeite& s = it->second;
        if (neu) {
            // A page whose set-up throws keeps no half-made entry that later calls would draw into.
            struct TZurueck {
                std::map<QPDFObjGen, TSeite>& Seiten;
                QPDFObjGen Schluessel;
                bool Fertig = false;
                ~TZurueck() { if (!Fertig) Seiten.erase(Schluessel); }
            } zurueck{Seiten, seite.getObjGen()};
            QPDFPageObjectHelper hilfe(seite);
            // libqpdf gives the media box when the page has no crop box, so positions count from
            // the corner of the visible area.
            QPDFObjectHandle box = hilfe.getCropBox();
            if (box.isRectangle()) {
                const double llx = PdfZahl(box.getArrayItem(0)), lly = PdfZahl(box.getArrayItem(1));
                const double urx = PdfZahl(box.getArrayItem(2)), ury = PdfZahl(box.getArrayItem(3));
                // A PDF rectangle may name any two opposite corners. The smaller x and the larger
                // y give the top left, from which callers measure downwards.
                s.Links = std::min(llx, urx);
                s.Oben = std::max(lly, ury);
            } else {
                s.Oben = A4Hoehe;
            }
            // The "q" goes before the template's content and our stream behind it. SaveToFile
            // starts our stream with the matching "Q", so colours or matrices the template leaves
            // set are undone before our drawing begins.
            hilfe.addPageContents(Pdf->newStream(std::string("q\n")), true);
            s.Strom = Pdf->newStream(std::string());
            hilfe.addPageContents(s.Strom, false);
            zurueck.Fertig = true;
        }
        return &s;
    }

    // The page's resource dictionary of the kind (/Font, /XObject), made when missing.
    QPDFObjectHandle Ressourcen(const char* art)
    {
        // Needs a valid selected page; the drawing calls make sure of that through AktuelleSeite
        // before they come here.
        QPDFObjectHandle seite = AlleSeiten()[Seite];
        QPDFObjectHandle res = seite.getKey("/Resources");
        if (!res.isDictionary()) {
            res = QPDFObjectHandle::newDictionary();
            seite.replaceKey("/Resources", res);
        }
        QPDFObjectHandle teil = res.getKey(art);
        if (!teil.isDictionary()) {
            teil = QPDFObjectHandle::newDictionary();
            res.replaceKey(art, teil);
        }
        return teil;
    }

    // A resource name of ours for the object on this page, clear of the template's names.
    std::string Name(QPDFObjectHandle dict, const std::string& basis, QPDFObjectHandle objekt)
    {
        // A name already bound to the same object is used again. If the template has another
        // object under "/HwF1", the font becomes "/HwF1x". The comparison works by object number,
        // so only indirect objects may be passed in.
        std::string name = basis;
        while (dict.hasKey(name) && dict.getKey(name).getObjGen() != objekt.getObjGen()) name += "x";
        dict.replaceKey(name, objekt);
        return name;
    }

    double Mm(double mm) const { return mm * PunktProMm; }
    double X(const TSeite& s, double x) const { return s.Links + x * PunktProMm; }
    // PDF's y axis runs upwards and the caller's downwards, so y is taken from the top edge: 10 mm
    // on an A4 page gives 841.89 - 28.35 = 813.54 points.
    double Y(const TSeite& s, double y) const { return s.Oben - y * PunktProMm; }

    void Fuellen(TSeite& s)
    {
        // Text and boxes share PDF's one fill colour, so both come through here. The new state is
        // noted and written in one step, which keeps Stand equal to what the stream holds.
        if (s.Stand.Fuellung != Fuellung) s.Inhalt += (s.Stand.Fuellung = Fuellung) + "\n";
    }

    double Weite(const detail::TSchriftmetrik& m, std::string_view text) const
    {
        double w = 0;
        for (unsigned char c : text) w += m.Breite[c];
        // Widths are in thousandths of the text size: 5000 units at 12 points are 60 points, or
        // 21.17 mm.
        return w / 1000.0 * Groesse / PunktProMm;
    }

    // One line of text starting at (x, y) [mm].
    void Text(TSeite& s, double x, double y, std::string_view text)
    {
        // Needs a selected font, which the callers check. The resource is entered once for each
        // page and font, and later lines use the stored name.
        if (!s.Fonts.count(Font))
            s.Fonts[Font] = Name(Ressourcen("/Font"), "/HwF" + std::to_string(Font), FontObjekte[Font - 1]);
        Fuellen(s);
        s.Inhalt += "BT " + s.Fonts[Font] + ' ';
        Zahlen(s.Inhalt, {Groesse});
        s.Inhalt += "Tf ";
        // BT starts with a fresh text matrix, so this is an absolute position on the page and does
        // not depend on the line before. The y value is the baseline.
        Zahlen(s.Inhalt, {X(s, x), Y(s, y)});
        s.Inhalt += "Td ";
        Literal(s.Inhalt, text);
        s.Inhalt += " Tj ET\n";
    }

    QPDFObjectHandle BildObjekt(TBildEintrag& b);

    // Goes through Leeren so that the release order is the one written there; the members' own
    // reverse order would free the bytes in Datei before the document.
    ~TDokument() { Leeren(); }

    // The handles first, then the document, then the bytes it reads from.
    void Leeren()
    {
        Seiten.clear();
        FontObjekte.clear();
        Bilder.clear();
        Pdf.reset();
        Datei.clear();
        Gesperrt = false;
        Seite = -1;
        // Font and picture numbers belong to one document. After this they start from 1 again, and
        // numbers handed out earlier no longer hold.
        Fonts.clear();
        Font = 0;
        Groesse = 12;
        Ausrichtung = 0;
        Fuellung = "0 0 0 rg";
        Linie = "1 w";
        Strich = "[] 0 d";
        Bild = 0;
    }
};

// Reads the bytes; throws what libqpdf throws. A file that needs repairs to be read, or
// whose objects do not all read without a warning, counts as damaged: libqpdf writes it
// once into nothing, which reads every object and stream.
std::unique_ptr<QPDF> PdfLesen(const std::string& bytes, const char* passwort)
{
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    // Without recovery a broken cross-reference table throws here; otherwise libqpdf would rebuild
    // it and carry on.
    pdf->setAttemptRecovery(false);
    // libqpdf does not copy the bytes but reads from them later as well, so the string passed in
    // must outlive the returned document. Both callers pass TDokument::Datei for that reason.
    pdf->processMemoryFile("Vorlage", bytes.data(), bytes.size(), passwort);
    return pdf;
}

bool Pruefen(QPDF& pdf)
{
    // Callers select page 1 after a successful check, so there must be at least one page.
    if (pdf.getAllPages().empty()) return false;
    // Gives each page its own copy of what it inherits from the page tree. Ressourcen looks only
    // at the page itself; without this it would put an empty dictionary over inherited resources
    // and the template's fonts would be lost.
    pdf.pushInheritedAttributesToPage();
    // Every page must take our drawing: its contents are a stream or an array of streams
    // (getPageContents throws for anything else, such as a null reference in the array).
    // Each page must be found again in the page tree, as moving and deleting find it there.
    for (QPDFObjectHandle seite : pdf.getAllPages()) {
        static_cast<void>(seite.getPageContents());
        static_cast<void>(pdf.findPage(seite));
    }
    Pl_Discard nichts;
    QPDFWriter w(pdf);
    w.setOutputPipeline(&nichts);
    // The streams are read but not decoded, so the pass checks the file's structure and leaves
    // packed data packed.
    w.setDecodeLevel(qpdf_dl_none);
    w.write();
    // setSuppressWarnings only keeps the warnings from being printed; they are still collected and
    // count here.
    return !pdf.anyWarnings();
}

QPDFObjectHandle NeueSeite(QPDF& pdf)
{
    // The page starts without /Contents; AktuelleSeite adds the streams when something is first
    // drawn. An unused new page therefore stays empty.
    QPDFObjectHandle seite = QPDFObjectHandle::newDictionary();
    seite.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    seite.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle({0, 0, A4Breite, A4Hoehe}));
    seite.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    return pdf.makeIndirectObject(seite);
}

std::string Flate(const std::string& roh)
{
    Pl_Buffer puffer("bild");
    Pl_Flate flate("flate", &puffer, Pl_Flate::a_deflate);
    flate.write(reinterpret_cast<const unsigned char*>(roh.data()), roh.size());
    // Only finish writes out the rest of the compressed data and closes the buffer, so it has to
    // come before getBuffer. The buffer returned belongs to the caller.
    flate.finish();
    std::unique_ptr<Buffer> b(puffer.getBuffer());
    return std::string(reinterpret_cast<const char*>(b->getBuffer()), b->getSize());
}

QPDFObjectHandle Bildstrom(QPDF& pdf, int breite, int hoehe, const char* farbraum, const std::string& daten,
                           const char* filter)
{
    // The data must already be encoded the way the filter names it, with 8 bits per component. The
    // colour space decides how many components a pixel has: one for /DeviceGray, three for
    // /DeviceRGB.
    QPDFObjectHandle strom = pdf.newStream();
    QPDFObjectHandle dict = strom.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(breite));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(hoehe));
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(farbraum));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    // The null stands for no decode parameters; libqpdf enters the length itself.
    strom.replaceStreamData(daten, QPDFObjectHandle::newName(filter), QPDFObjectHandle::newNull());
    return strom;
}

// The picture as an image object, once per picture and mask: an unmasked JPEG of grey or
// RGB as its own bytes, anything else decoded, compressed, with alpha and mask as soft mask.
QPDFObjectHandle TDokument::BildObjekt(TBildEintrag& b)
{
    const std::string schluessel = b.Maske.Schluessel();
    // The key holds the mask, so a picture drawn many times with the same mask is stored in the
    // file once.
    if (auto it = b.Objekte.find(schluessel); it != b.Objekte.end()) return it->second;
    const QImage& q = b.Bild.Bild;
    const int w = q.width(), h = q.height();
    QPDFObjectHandle objekt;
    // A mask has to look at pixels, and JPEGs with another number of components, such as four, fit
    // neither colour space here. Both take the decoded way below.
    if (!b.Maske.Gesetzt && b.Bild.Format == "jpeg" && (b.Bild.JpegKomponenten == 1 || b.Bild.JpegKomponenten == 3)) {
        objekt = Bildstrom(*Pdf, w, h, b.Bild.JpegKomponenten == 1 ? "/DeviceGray" : "/DeviceRGB",
                           std::string(b.Bild.Daten.constData(), static_cast<size_t>(b.Bild.Daten.size())), "/DCTDecode");
    } else {
        // This format has the bytes in the order red, green, blue, alpha on any machine, which is
        // what the pointer steps of 4 and the copy of 3 bytes count on.
        const QImage rgba = q.convertToFormat(QImage::Format_RGBA8888);
        std::string farbe, alpha;
        // The size_t comes first so that the product is not worked out in int, which a large
        // picture could overflow.
        farbe.reserve(size_t(w) * h * 3);
        alpha.reserve(size_t(w) * h);
        bool durchsichtig = false;
        int von[3], bis[3];
        // Bounds are rounded inwards, so that only bytes really inside the range match: 0.9 * 255
        // = 229.5 gives 230 and 1 gives 255. The small tolerance keeps a bound meant as a whole
        // byte from slipping to its neighbour through rounding.
        for (int i = 0; i < 3; ++i) {
            // The range in bytes: the components v / 255 within [Von, Bis].
            von[i] = static_cast<int>(std::ceil(b.Maske.Von[i] * 255.0 - 1e-6));
            bis[i] = static_cast<int>(std::floor(b.Maske.Bis[i] * 255.0 + 1e-6));
        }
        for (int y = 0; y < h; ++y) {
            const uchar* z = rgba.constScanLine(y);
            for (int x = 0; x < w; ++x, z += 4) {
                farbe.append(reinterpret_cast<const char*>(z), 3);
                // A pixel becomes fully transparent only if all three components are in range;
                // every other pixel keeps the alpha of the picture.
                uchar a = z[3];
                if (b.Maske.Gesetzt && z[0] >= von[0] && z[0] <= bis[0] && z[1] >= von[1] && z[1] <= bis[1] &&
                    z[2] >= von[2] && z[2] <= bis[2])
                    a = 0;
                durchsichtig |= a != 255;
                alpha.push_back(static_cast<char>(a));
            }
        }
        objekt = Bildstrom(*Pdf, w, h, "/DeviceRGB", Flate(farbe), "/FlateDecode");
        // A picture that is opaque throughout gets no soft mask, which spares the file a second
        // image.
        if (durchsichtig)
            objekt.getDict().replaceKey("/SMask", Bildstrom(*Pdf, w, h, "/DeviceGray", Flate(alpha), "/FlateDecode"));
    }
    // Entered only once the object is complete, so a throw on the way leaves no half-made image
    // for the next call to find.
    b.Objekte[schluessel] = objekt;
    return objekt;
}

// libqpdf throws; every call into it goes through here, and a throw gives the fallback.
template <class F, class R> R Sicher(F&& f, R fallback)
{
    // QPDFExc derives from std::exception, as do the standard library's errors. What the callable
    // changed before a throw stays changed, so callers put their state changes last where it
    // matters.
    try {
        return f();
    } catch (const std::exception&) {
        return fallback;
    }
}

// The engine on libqpdf: the document and its state, each call as TPdfDokument.h describes it.
class TQpdfMotor final : public detail::TPdfMotor
{
public:
    int LoadFromFile(const char* datei) override;
    int EncryptionStatus() const override;
    int DecryptWithPassword(const char* passwort) override;
    void NewDocument() override;
    int NewPage() override;
    int PageCount() const override;
    int SelectedPage() const override;
    int SelectPage(int seite) override;
    int MovePage(int position) override;
    int DeletePage() override;
    int SetInformation(TInformation eintrag, const char* text) override;
    int SetTransparencyGroup() override;
    int SaveToFile(const char* datei) override;
    void RemoveDocument() override;

    int AddStandardFont(TStandardFont font) override;
    int SelectFont(int font) override;
    void SetTextSize(double punkte) override;
    double TextSize() const override;
    void SetTextAlign(int ausrichtung) override;
    void SetTextColor(double rot, double gruen, double blau) override;
    int DrawText(double x, double y, const char* text) override;
    double GetTextWidth(const char* text) const override;
    double GetTextHeight() const override;
    double GetWrappedTextHeight(double breite, const char* text) const override;
    int DrawWrappedText(double x, double y, double breite, const char* text) override;

    void SetLineWidth(double breite) override;
    void SetLineDash(double an, double aus) override;
    void SetFillColor(double rot, double gruen, double blau) override;
    void SetFillColorCMYK(double cyan, double magenta, double gelb, double schwarz) override;
    int DrawLine(double x1, double y1, double x2, double y2) override;
    int DrawBox(double links, double oben, double breite, double hoehe) override;

    int AddImageFromFile(const char* datei) override;
    int SelectImage(int bild) override;
    int ImageWidth() const override;
    int ImageHeight() const override;
    int DrawScaledImage(double links, double oben, double skalierung) override;
    int SetImageMask(double rot1, double gruen1, double blau1, double rot2, double gruen2, double blau2) override;

private:
    // Never null: removing a document empties this object and does not replace it, so methods use
    // it without a check.
    std::unique_ptr<TDokument> d = std::make_unique<TDokument>();
};

} // namespace

int TQpdfMotor::LoadFromFile(const char* datei)
{
    // The old document goes first, so a failed load leaves no document and not the previous one.
    RemoveDocument();
    if (!datei || !*datei) return 0;
    const std::filesystem::path pfad(Cp1252ToUtf8(datei));
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) return 0;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    // Checked before reading, so that an oversized file is not pulled into memory. The check is
    // repeated on the bytes read, as the file can change in between.
    if (fehler || groesse > static_cast<uintmax_t>(HoechstBytes)) return 0;
    std::string bytes;
    if (ReadWholeFile(pfad.string(), bytes) != 0 || bytes.size() > static_cast<size_t>(HoechstBytes)) return 0;
    // Stored before parsing, because the document reads from these bytes for as long as it lives;
    // moving them afterwards could leave it pointing at freed memory.
    d->Datei = std::move(bytes);
    const int ergebnis = Sicher(
        [&] {
            std::unique_ptr<QPDF> pdf;
            try {
                pdf = PdfLesen(d->Datei, nullptr);
            } catch (const QPDFExc& e) {
                // A missing password is no failure here: pdf stays null and the document counts as
                // locked. Any other error goes on to Sicher and makes the load return 0.
                if (e.getErrorCode() != qpdf_e_password) throw;
            }
            // Encrypted, with or without a user password: it waits for the caller's password.
            if (!pdf || pdf->isEncrypted()) {
                d->Gesperrt = true;
                d->Pdf = std::make_unique<QPDF>();
                return 1;
            }
            if (!Pruefen(*pdf)) return 0;
            d->Pdf = std::move(pdf);
            d->Seite = 0;
            return 1;
        },
        0);
    // Clears the bytes as well. By now the local document that read from them is gone.
    if (!ergebnis) d->Leeren();
    return ergebnis;
}

int TQpdfMotor::EncryptionStatus() const { return d->Gesperrt ? 1 : 0; }

int TQpdfMotor::DecryptWithPassword(const char* passwort)
{
    // The results are -1 without a document, 1 if it needs no password or the user password fits,
    // 2 for the owner password and 0 for a wrong password or a damaged file.
    if (!d->Pdf) return -1;
    if (!d->Gesperrt) return 1;
    return Sicher(
        [&] {
            // A wrong password throws inside PdfLesen and comes back as 0. Nothing in d has
            // changed by then, so the caller can try another password on the same bytes.
            std::unique_ptr<QPDF> pdf = PdfLesen(d->Datei, passwort ? passwort : "");
            const bool eigentuemer = pdf->ownerPasswordMatched(), benutzer = pdf->userPasswordMatched();
            if (!eigentuemer && !benutzer) return 0;
            if (!Pruefen(*pdf)) return 0;
            d->Pdf = std::move(pdf);
            d->Gesperrt = false;
            d->Seite = 0;
            // The owner password is asked about first, so a password that serves as both gives 2.
            return eigentuemer ? 2 : 1;
        },
        0);
}

void TQpdfMotor::NewDocument()
{
    RemoveDocument();
    Sicher(
        [&] {
            // Built in a local first: if libqpdf throws, d stays empty and PageCount gives 0.
            auto pdf = std::make_unique<QPDF>();
            pdf->setSuppressWarnings(true);
            pdf->emptyPDF();
            pdf->addPage(NeueSeite(*pdf), false);
            d->Pdf = std::move(pdf);
            d->Seite = 0;
            return 1;
        },
        0);
}

int TQpdfMotor::NewPage()
{
    if (!d->Pdf || d->Gesperrt) return 0;
    return Sicher(
        [&] {
            d->Pdf->addPage(NeueSeite(*d->Pdf), false);
            // The new page goes to the end and becomes the selected one, so drawing continues
            // there.
            d->Seite = PageCount() - 1;
            return PageCount();
        },
        0);
}

int TQpdfMotor::PageCount() const
{
    // libqpdf reads the page tree on demand and may throw; that counts as no pages, as does a
    // locked or missing document.
    return Sicher([&] { return static_cast<int>(d->AlleSeiten().size()); }, 0);
}

// The index -1 for no selection becomes 0 to the outside, where pages count from 1.
int TQpdfMotor::SelectedPage() const { return d->Seite + 1; }

int TQpdfMotor::SelectPage(int seite)
{
    if (seite < 1 || seite > PageCount()) return 0;
    d->Seite = seite - 1;
    return 1;
}

int TQpdfMotor::MovePage(int position)
{
    const int n = PageCount();
    if (position < 1 || position > n || d->Seite < 0) return 0;
    if (position - 1 == d->Seite) return 1;
    return Sicher(
        [&] {
            QPDFObjectHandle seite = d->AlleSeiten()[d->Seite];
            d->Pdf->removePage(seite);
            // The position is looked up after the removal. Moving page 2 of 5 to position 4 leaves
            // 1, 3, 4, 5; inserting before index 3 gives 1, 3, 4, 2, 5. For position 5 no page is
            // left to insert before, so it is appended.
            const auto& rest = d->AlleSeiten();
            if (position - 1 < static_cast<int>(rest.size()))
                d->Pdf->addPageAt(seite, true, rest[position - 1]);
            else
                d->Pdf->addPage(seite, false);
            d->Seite = position - 1;
            return 1;
        },
        0);
}

int TQpdfMotor::DeletePage()
{
    const int n = PageCount();
    // The last remaining page cannot be deleted, so a document that is open always has a page to
    // select.
    if (n <= 1 || d->Seite < 0) return 0;
    return Sicher(
        [&] {
            QPDFObjectHandle seite = d->AlleSeiten()[d->Seite];
            d->Pdf->removePage(seite);
            // The page's drawing is dropped with it; otherwise SaveToFile would go on compressing
            // a stream that no page shows.
            d->Seiten.erase(seite.getObjGen());
            // The selection keeps its index and so falls on the following page. Deleting the last
            // of three, index 2, gives min(2, 1) = 1, the new last page.
            d->Seite = std::min(d->Seite, n - 2);
            return n - 1;
        },
        0);
}

int TQpdfMotor::SetInformation(TInformation eintrag, const char* text)
{
    if (!d->Pdf || d->Gesperrt) return 0;
    // Indexed by the value of TInformation, so the order here must follow that enumeration.
    static const char* const schluessel[] = {"/Author", "/Title", "/Creator", "/Producer"};
    return Sicher(
        [&] {
            QPDFObjectHandle trailer = d->Pdf->getTrailer();
            QPDFObjectHandle info = trailer.getKey("/Info");
            // A new document or a template may have no information dictionary; it is made as an
            // indirect object, as PDF wants it in the trailer.
            if (!info.isDictionary()) {
                info = d->Pdf->makeIndirectObject(QPDFObjectHandle::newDictionary());
                trailer.replaceKey("/Info", info);
            }
            info.replaceKey(schluessel[static_cast<int>(eintrag)],
                            QPDFObjectHandle::newUnicodeString(Cp1252ToUtf8(text ? text : "")));
            return 1;
        },
        0);
}

int TQpdfMotor::SetTransparencyGroup()
{
    if (d->Seite < 0 || d->Seite >= PageCount()) return 0;
    return Sicher(
        [&] {
            QPDFObjectHandle seite = d->AlleSeiten()[d->Seite];
            // Puts the group in place of any /Group the template's page already has.
            seite.replaceKey(
                "/Group", QPDFObjectHandle::parse("<< /Type /Group /S /Transparency /CS /DeviceRGB /I false /K false >>"));
            return 1;
        },
        0);
}

int TQpdfMotor::SaveToFile(const char* datei)
{
    if (!d->Pdf || d->Gesperrt || !datei || !*datei) return 0;
    const std::string pfad = Cp1252ToUtf8(datei);
    // Each page's whole text is compressed anew, and Inhalt itself stays as it is. Drawing can go
    // on after a save, and the next save writes the longer stream.
    return Sicher(
        [&] {
            // The drawing compressed here: the writer compresses no stream itself, since a
            // stream it compresses gets its filter behind the other keys of its dictionary,
            // and the next save, which copies the stream, writes them in key order.
            for (auto& [og, s] : d->Seiten)
                if (s.Strom.isStream())
                    s.Strom.replaceStreamData(Flate("Q\n" + s.Inhalt), QPDFObjectHandle::newName("/FlateDecode"),
                                              QPDFObjectHandle::newNull());
            // The file is built in memory first, so an error while writing it leaves the target on
            // disk untouched.
            QPDFWriter w(*d->Pdf);
            w.setOutputMemory();
            // The template's streams are copied as they are, never decoded nor compressed, so
            // an unchanged template saves to the same bytes each time.
            w.setDecodeLevel(qpdf_dl_none);
            w.setCompressStreams(false);
            // A document opened with its password is saved without encryption. The deterministic
            // ID below needs this, since libqpdf cannot make one for an encrypted file.
            w.setPreserveEncryption(false);
            // The ID is derived from the content and not from the time, so that equal documents
            // give equal bytes.
            w.setDeterministicID(true);
            w.setMinimumPDFVersion("1.4"); // transparency groups and soft masks
            w.write();
            std::unique_ptr<Buffer> b(w.getBuffer());
            const std::string bytes(reinterpret_cast<const char*>(b->getBuffer()), b->getSize());
            return AtomicSave(pfad, bytes) ? 1 : 0;
        },
        0);
}

void TQpdfMotor::RemoveDocument() { d->Leeren(); }

// ---- text ----------------------------------------------------------------------------------

int TQpdfMotor::AddStandardFont(TStandardFont font)
{
    if (!d->Pdf || d->Gesperrt) return 0;
    // Asking for the same font again gives its earlier number, so one font object serves the whole
    // document.
    for (size_t i = 0; i < d->Fonts.size(); ++i)
        if (d->Fonts[i] == font) return static_cast<int>(i + 1);
    return Sicher(
        [&] {
            QPDFObjectHandle f = QPDFObjectHandle::newDictionary();
            f.replaceKey("/Type", QPDFObjectHandle::newName("/Font"));
            f.replaceKey("/Subtype", QPDFObjectHandle::newName("/Type1"));
            f.replaceKey("/BaseFont", QPDFObjectHandle::newName(std::string("/") + Metrik(font).BaseFont));
            // Matches the Codepage 1252 bytes that Literal writes unchanged and that index the
            // width table.
            f.replaceKey("/Encoding", QPDFObjectHandle::newName("/WinAnsiEncoding"));
            // If making the object throws, neither list has grown and Fonts and FontObjekte stay
            // in step.
            d->FontObjekte.push_back(d->Pdf->makeIndirectObject(f));
            d->Fonts.push_back(font);
            return static_cast<int>(d->Fonts.size());
        },
        0);
}

int TQpdfMotor::SelectFont(int font)
{
    if (font < 1 || font > static_cast<int>(d->Fonts.size())) return 0;
    d->Font = font;
    // Selecting a font sets the size back to 12, so SetTextSize has to come after SelectFont.
    d->Groesse = 12;
    return 1;
}

void TQpdfMotor::SetTextSize(double punkte)
{
    // A size that makes no sense is ignored and the old one stays. The size is therefore never 0,
    // and the wrapping calls can divide by it.
    if (std::isfinite(punkte) && punkte > 0) d->Groesse = punkte;
}

double TQpdfMotor::TextSize() const { return d->Groesse; }

void TQpdfMotor::SetTextAlign(int ausrichtung)
{
    // 0 is left, 1 centred and 2 right; other values leave the setting as it was.
    if (ausrichtung >= 0 && ausrichtung <= 2) d->Ausrichtung = ausrichtung;
}

// Text has no colour of its own: this also changes the colour of the next box, and SetFillColor
// that of the next text.
void TQpdfMotor::SetTextColor(double rot, double gruen, double blau) { SetFillColor(rot, gruen, blau); }

int TQpdfMotor::DrawText(double x, double y, const char* text)
{
    if (!d->Font || !text) return 0;
    return Sicher(
        [&] {
            TSeite* s = d->AktuelleSeite();
            if (!s) return 0;
            const double w = GetTextWidth(text);
            // Here x is the point the text is aligned to. For a width of 30 and x = 100, left
            // starts at 100, centred at 85 and right at 70.
            d->Text(*s, d->Ausrichtung == 2 ? x - w : d->Ausrichtung == 1 ? x - w / 2 : x, y, text);
            return 1;
        },
        0);
}

double TQpdfMotor::GetTextWidth(const char* text) const
{
    if (!d->Font || !text) return 0;
    return d->Weite(Metrik(d->Fonts[d->Font - 1]), text);
}

double TQpdfMotor::GetTextHeight() const
{
    if (!d->Font) return 0;
    const auto& m = Metrik(d->Fonts[d->Font - 1]);
    // The span between the font's upper and lower extent in thousandths of the size, brought to
    // millimetres. It is also the line spacing of wrapped text.
    return (m.Oberlaenge - m.Unterlaenge) / 1000.0 * d->Groesse / PunktProMm;
}

double TQpdfMotor::GetWrappedTextHeight(double breite, const char* text) const
{
    if (!d->Font || !text) return 0;
    const auto& m = Metrik(d->Fonts[d->Font - 1]);
    // The width in the units of the font table: 50 mm are 141.73 points, which at 12 points make
    // 11811 thousandths. DrawWrappedText uses the same formula, so the height given here fits the
    // lines drawn there.
    const double einheiten = breite * PunktProMm / d->Groesse * 1000.0;
    return static_cast<double>(Umbrechen(text, einheiten, m.Breite).size()) * GetTextHeight();
}

int TQpdfMotor::DrawWrappedText(double x, double y, double breite, const char* text)
{
    if (!d->Font || !text) return 0;
    return Sicher(
        [&] {
            TSeite* s = d->AktuelleSeite();
            if (!s) return 0;
            const auto& m = Metrik(d->Fonts[d->Font - 1]);
            const double einheiten = breite * PunktProMm / d->Groesse * 1000.0;
            const double zeilenhoehe = GetTextHeight();
            // The baseline of the first line; each further line lies one text height below it.
            double zy = y;
            for (const std::string& zeile : Umbrechen(text, einheiten, m.Breite)) {
                const double w = d->Weite(m, zeile);
                const double zx = d->Ausrichtung == 2 ? x + breite - w : d->Ausrichtung == 1 ? x + (breite - w) / 2 : x;
                // An empty line writes nothing into the stream but still moves the position down.
                if (!zeile.empty()) d->Text(*s, zx, zy, zeile);
                zy += zeilenhoehe;
            }
            return 1;
        },
        0);
}

// ---- lines and boxes -----------------------------------------------------------------------

void TQpdfMotor::SetLineWidth(double breite)
{
    // A width of 0 is allowed; PDF takes it as the thinnest line the device can draw. Negative or
    // non-finite values leave the old width.
    if (!std::isfinite(breite) || breite < 0) return;
    d->Linie.clear();
    Zahlen(d->Linie, {d->Mm(breite)});
    d->Linie += "w";
}

void TQpdfMotor::SetLineDash(double an, double aus)
{
    // Anything but two positive lengths switches back to a solid line.
    if (!std::isfinite(an) || !std::isfinite(aus) || an <= 0 || aus <= 0) {
        d->Strich = "[] 0 d";
        return;
    }
    // A dash of 2 mm and a gap of 1 mm give "[5.669 2.835] 0 d".
    d->Strich = "[";
    Zahl(d->Strich, d->Mm(an));
    d->Strich += ' ';
    Zahl(d->Strich, d->Mm(aus));
    d->Strich += "] 0 d";
}

void TQpdfMotor::SetFillColor(double rot, double gruen, double blau)
{
    d->Fuellung.clear();
    Zahlen(d->Fuellung, {Anteil(rot), Anteil(gruen), Anteil(blau)});
    d->Fuellung += "rg";
}

void TQpdfMotor::SetFillColorCMYK(double cyan, double magenta, double gelb, double schwarz)
{
    d->Fuellung.clear();
    Zahlen(d->Fuellung, {Anteil(cyan), Anteil(magenta), Anteil(gelb), Anteil(schwarz)});
    // RGB and CMYK share the one string, told apart by the operator, so a change of colour model
    // is noticed like any other change.
    d->Fuellung += "k";
}

int TQpdfMotor::DrawLine(double x1, double y1, double x2, double y2)
{
    return Sicher(
        [&] {
            TSeite* s = d->AktuelleSeite();
            if (!s) return 0;
            // Width and dash must be written before the path begins, as PDF allows no such
            // operators between "m" and "S".
            if (s->Stand.Linie != d->Linie) s->Inhalt += (s->Stand.Linie = d->Linie) + "\n";
            if (s->Stand.Strich != d->Strich) s->Inhalt += (s->Stand.Strich = d->Strich) + "\n";
            Zahlen(s->Inhalt, {d->X(*s, x1), d->Y(*s, y1)});
            s->Inhalt += "m ";
            Zahlen(s->Inhalt, {d->X(*s, x2), d->Y(*s, y2)});
            s->Inhalt += "l S\n";
            return 1;
        },
        0);
}

int TQpdfMotor::DrawBox(double links, double oben, double breite, double hoehe)
{
    return Sicher(
        [&] {
            TSeite* s = d->AktuelleSeite();
            if (!s) return 0;
            d->Fuellen(*s);
            // A PDF rectangle starts at its lower left corner, hence oben + hoehe. On A4 a box at
            // 10, 20 of 50 by 30 mm gives "28.346 700.157 141.732 85.039 re f".
            Zahlen(s->Inhalt, {d->X(*s, links), d->Y(*s, oben + hoehe), d->Mm(breite), d->Mm(hoehe)});
            s->Inhalt += "re f\n";
            return 1;
        },
        0);
}

// ---- pictures --------------------------------------------------------------------------------

int TQpdfMotor::AddImageFromFile(const char* datei)
{
    if (!d->Pdf || d->Gesperrt || !datei || !*datei) return 0;
    std::error_code fehler;
    const std::filesystem::path pfad(Cp1252ToUtf8(datei));
    // Two spellings of one path, through a link or "..", lead to the same entry. If the path
    // cannot be resolved, it is compared as given.
    std::filesystem::path kanonisch = std::filesystem::weakly_canonical(pfad, fehler);
    if (fehler) kanonisch = pfad;
    for (size_t i = 0; i < d->Bilder.size(); ++i)
        if (d->Bilder[i].Datei == kanonisch.string()) {
            // A file added before is not read again. Its picture is selected under the old number
            // and loses its mask, as if it were new.
            d->Bilder[i].Maske = TMaske();
            d->Bild = static_cast<int>(i + 1);
            return d->Bild;
        }
    TBildEintrag b;
    // A file that cannot be read gets no number, and the picture selected before stays selected.
    if (gdi::BildLesen(datei, b.Bild) != gdi::TBildErgebnis::Gelesen) return 0;
    b.Datei = kanonisch.string();
    d->Bilder.push_back(std::move(b));
    d->Bild = static_cast<int>(d->Bilder.size());
    return d->Bild;
}

int TQpdfMotor::SelectImage(int bild)
{
    if (bild < 1 || bild > static_cast<int>(d->Bilder.size())) return 0;
    d->Bild = bild;
    return 1;
}

// Width and height are in pixels of the picture, and 0 when none is selected.
int TQpdfMotor::ImageWidth() const { return d->Bild ? d->Bilder[d->Bild - 1].Bild.Bild.width() : 0; }
int TQpdfMotor::ImageHeight() const { return d->Bild ? d->Bilder[d->Bild - 1].Bild.Bild.height() : 0; }

int TQpdfMotor::DrawScaledImage(double links, double oben, double skalierung)
{
    if (!d->Bild || !std::isfinite(skalierung) || skalierung <= 0) return 0;
    return Sicher(
        [&] {
            TSeite* s = d->AktuelleSeite();
            if (!s) return 0;
            TBildEintrag& b = d->Bilder[d->Bild - 1];
            QPDFObjectHandle objekt = d->BildObjekt(b);
            // Picture number and mask together, because the same picture under another mask is
            // another object and needs its own resource name on the page.
            const std::string schluessel = std::to_string(d->Bild) + ":" + b.Maske.Schluessel();
            auto name = s->Bilder.find(schluessel);
            if (name == s->Bilder.end())
                name = s->Bilder.emplace(schluessel, d->Name(d->Ressourcen("/XObject"), "/HwI" + std::to_string(objekt.getObjectID()), objekt)).first;
            // The scale is points per pixel: 200 by 100 pixels at 0.5 cover 100 by 50 points.
            const double w = b.Bild.Bild.width() * skalierung, h = b.Bild.Bild.height() * skalierung; // [pt]
            s->Inhalt += "q ";
            // PDF draws an image into the unit square, which this matrix stretches to w by h with
            // its lower left corner h below the top. The "q" and "Q" keep the matrix to this
            // picture, so later drawing and the state noted in Stand are not affected.
            Zahlen(s->Inhalt, {w, 0, 0, h, d->X(*s, links), d->Y(*s, oben) - h});
            s->Inhalt += "cm " + name->second + " Do Q\n";
            return 1;
        },
        0);
}

int TQpdfMotor::SetImageMask(double rot1, double gruen1, double blau1, double rot2, double gruen2, double blau2)
{
    if (!d->Bild) return 0;
    const double von[3] = {rot1, gruen1, blau1}, bis[3] = {rot2, gruen2, blau2};
    // Written as a negated condition so that NaN is refused too, since any comparison with it is
    // false. The mask is changed only when all three ranges hold.
    for (int i = 0; i < 3; ++i)
        if (!(von[i] >= 0 && bis[i] <= 1 && von[i] <= bis[i])) return 0;
    // The mask belongs to the picture and lasts until it is set again or the file is added again.
    // Copies drawn earlier keep the mask they were drawn with.
    TMaske& m = d->Bilder[d->Bild - 1].Maske;
    m.Gesetzt = true;
    std::copy(von, von + 3, m.Von);
    std::copy(bis, bis + 3, m.Bis);
    return 1;
}

namespace detail {

// The declaration in PdfMotor.h gives this C linkage, so the symbol carries the plain name that
// the loader looks up, in spite of the namespaces.
TPdfMotor* PdfMotorErzeugen() { return new TQpdfMotor(); }

} // namespace detail

} // namespace pdf
