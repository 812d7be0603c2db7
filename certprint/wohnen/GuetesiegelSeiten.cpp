// The quality-seal pages of the residential certificate (pages 10 to 13 of the seal
// template), the seal mark, the rating pictures, the variants' value arrows and the
// measures pictogram composed from 8-bit overlays.

#include "wohnen/TForm1WG.h"

#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"
#include "druck/PdfKit.h"
#include "druck/Pfeil.h"

#include "gdi/Bilddatei.h"
#include "owl/Controls.h"
#include "owl/ListView.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace certprint {

namespace {

// A missing box counts as not marked, so callers can pass a form pointer without a test of their
// own. Any state other than BF_CHECKED counts as not marked too.
bool Markiert(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// The empty string and a string of blanks give npos and count as empty. A tab is a character like
// any other here, unlike in the test for the variants' energy values further down.
bool Leer(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// A value with its unit after a blank; nothing where the cell holds no value.
std::string MitEinheit(const std::string& wert, const char* einheit) { return Leer(wert) ? std::string() : wert + " " + einheit; }

// The issuer's firm and town as the variant and key-figure pages name him: joined by a comma,
// an empty part left out with its comma.
std::string Kurzname(const std::string& firma, const std::string& ort)
{
    if (Leer(firma)) return Leer(ort) ? std::string() : ort;
    return Leer(ort) ? firma : firma + ", " + ort;
}

// Entry r - 1 belongs to grid row r. The same words end the field names of the coordinate file
// and, with ".bmp" added, name the pictogram overlays, so a changed entry needs its coordinates
// and its picture changed with it.
const char* const HuelleZeilen[] = {"Dach", "Aussenwand", "Fenster_Tueren", "Boden"};
// Rows 1 to 4 of the systems' grids in their order. Rows 1 and 2 are read as full systems; rows 3
// and 4, solar and ventilation, use fewer columns and are mostly handled apart from them.
const char* const AnlageZeilen[] = {"Heizung", "Warmwasser", "Solaranlage", "Lueftungsanlage"};
// Cell text of the survey grid, compared character for character. The variants' grids are compared
// with the next text instead, so the two must not be swapped.
const char* const SeiteNichtVorhanden = "nicht vorhanden";
const char* const SeiteNichtErneuern = "nicht erneuern/einbauen";
// The index is the rating, 0 to 3. The range test in PDFBewertungsbildZeichnen relies on there
// being four entries.
const char* const Druckknoepfe[] = {"qs_button_weiss_print.bmp", "qs_button_gruen_print.bmp",
                                    "qs_button_gelb_print.bmp", "qs_button_rot_print.bmp"};

// The seal mark's file: a header, then the picture's bytes.
constexpr size_t SiegelKopf = 100, SiegelBytes = 61881;

// A private temporary file, removed with the object.
struct TTempDatei
{
    // Stays empty when the file could not be created. Users test for that before they write, and
    // the destructor then has nothing to remove.
    std::string Pfad;
    explicit TTempDatei(const char* endung)
    {
        // mkstemps writes the unique part over the six X in place, so the string must be writable.
        // It is told the length of the ending, because the X must stand directly before it. The
        // folder is joined without a separator and has to end in one.
        std::string vorlage = VexaCommons().TempOrdner() + "certprint_XXXXXX" + endung;
        const int fd = ::mkstemps(vorlage.data(), static_cast<int>(std::strlen(endung)));
        // The call has created the file, which reserves the name. The descriptor is closed at
        // once, since the later steps open the file by its path.
        if (fd >= 0) {
            ::close(fd);
            Pfad = vorlage;
        }
    }
    ~TTempDatei()
    {
        if (!Pfad.empty()) ::unlink(Pfad.c_str());
    }
};

double Wert(TEdit* e) { return e ? MyStrToFloat(e->GetCaption()) : 0; }

} // namespace

// --- pictures

void TForm1WG::PDFBewertungsbildZeichnen(TPdfKit& pdf, int bewertung, double x, double y)
{
    // A rating outside 0 to 3 draws nothing, and the test also keeps the index inside
    // Druckknoepfe.
    if (bewertung < 0 || bewertung > 3) return;
    // DrawScaledImage is given no picture, it draws the one added last. The picture is therefore
    // added directly before each drawing, and a failed load must return here, or the picture of an
    // earlier call would be drawn.
    if (pdf.AddImageFromFile((Programmordner + "Vorlagen/" + Druckknoepfe[bewertung]).c_str()) == 0) return;
    pdf.DrawScaledImage(x, y, 0.03);
}

// Gives the path of the first rating picture that cannot be read, in the order of the ratings, or
// an empty string when all four can. The pictures are really decoded, so a damaged file is
// reported like a missing one.
std::string TForm1WG::FehlendesBewertungsbild() const
{
    for (const char* k : Druckknoepfe) {
        const std::string datei = Programmordner + "Vorlagen/" + k;
        gdi::TBild b;
        if (gdi::BildLesen(datei.c_str(), b) != gdi::TBildErgebnis::Gelesen) return datei;
    }
    return "";
}

// Builds a picture up in the work file over several calls. The first call, with ueberlagern false,
// writes the base picture there; each later one reads the work file, lays bild over it and writes
// it back. On false the work file has not been given the new overlay.
bool TForm1WG::AddMaskedImageToTempFile(const std::string& bild, const std::string& arbeitsdatei, bool ueberlagern)
{
    gdi::TBild neu;
    if (gdi::BildLesen(bild.c_str(), neu) != gdi::TBildErgebnis::Gelesen) {
        VexaCommons().MyShowMessage("Fehler beim Laden der Graphik-Datei:<" + bild + ">");
        return false;
    }
    QImage ergebnis = neu.Bild;
    if (ueberlagern) {
        gdi::TBild arbeit;
        const bool gelesen = gdi::BildLesen(arbeitsdatei.c_str(), arbeit) == gdi::TBildErgebnis::Gelesen;
        // Only two 8-bit pictures of one size are laid over each other byte by byte.
        if (!gelesen || arbeit.Bild.size() != neu.Bild.size() || arbeit.Bild.format() != QImage::Format_Indexed8 ||
            neu.Bild.format() != QImage::Format_Indexed8) {
            // The text is in codepage 1252. The literal is split after \xDF because a hex escape
            // takes in as many hex digits as follow, and the "e" of the word would be read as one.
            VexaCommons().MyShowMessage("AddMaskedImageToTempFile: Bilder haben nicht identische Gr\xF6\xDF"
                                        "e: :<" +
                                        bild + "> , <" + arbeitsdatei + ">");
            return false;
        }
        // The work picture is the ground and keeps its colour table. The bytes copied in are
        // indices into that table, so an overlay shows its own colours just where its table agrees
        // with the base picture's.
        ergebnis = arbeit.Bild;
        // Index 255 of the overlay is the see-through one: over a work pixel of 17, an overlay
        // byte of 255 leaves 17, while 40 makes it 40. Equal sizes, tested above, keep both row
        // pointers within their pictures.
        for (int y = 0; y < ergebnis.height(); ++y) {
            uchar* ziel = ergebnis.scanLine(y);
            const uchar* oben = neu.Bild.constScanLine(y);
            for (int x = 0; x < ergebnis.width(); ++x)
                if (oben[x] < 255) ziel[x] = oben[x];
        }
    }
    // Qt wants the path as UTF-8, while the program's strings are in codepage 1252. The format is
    // named, so the file's ending does not decide it; an indexed picture stays at 8 bits as BMP,
    // which the next overlay depends on.
    return ergebnis.save(QString::fromStdString(Cp1252ToUtf8(arbeitsdatei)), "BMP");
}

// Loads a picture and draws it with its corner at x, y. With pfeil the loader is PfeilbildLaden
// instead of the kit's own; both give 0 on failure. Loading and drawing have separate messages, so
// the user's report tells which step failed.
bool TForm1WG::AddMaskedImage(TPdfKit& pdf, const std::string& datei, double x, double y, double massstab,
                              bool pfeil)
{
    if ((pfeil ? PfeilbildLaden(pdf, datei) : pdf.AddImageFromFile(datei.c_str())) == 0) {
        VexaCommons().MyShowMessage("Fehler beim Laden der Graphik-Datei:<" + datei + ">");
        return false;
    }
    if (pdf.DrawScaledImage(x, y, massstab) == 0) {
        VexaCommons().MyShowMessage("AddMaskedImage: Fehler bei DrawSCaledImage()");
        return false;
    }
    return true;
}

// Works out where an arrow stands and how large it is without drawing it, so that the caller can
// arrange the texts of two arrows first. The picture is added to the document here just to learn
// its size in pixels.
TForm1WG::TWertpfeil TForm1WG::PDFWertPfeilSetzen(TPdfKit& pdf, const std::string& basis, const std::string& bild,
                                                  double wert)
{
    TVexaCommons& v = VexaCommons();
    TWertpfeil p;
    p.Bild = bild;
    p.Wert = wert;
    // The scale runs from 0 to 400. A value above that goes to one fixed place a little beyond the
    // end. With a start of 20 mm and a length of 160 mm, a value of 100 gives 0.25 * 160 + 20 -
    // 2.8 = 57.2 mm, and 500 gives 1.104 * 160 + 20 - 2.8 = 193.84 mm.
    double anteil = wert / 400;
    if (anteil > 1.0) anteil = 1.104;
    v.PDFGetCoor(basis + "_Start", p.SkalaX, p.Y0);
    // This entry is no position: its first number is the length of the scale, its second the
    // scaling of the arrow's picture. Both are needed by the lines below.
    v.PDFGetCoor(basis + "_Laenge", p.SkalaLaenge, p.Massstab);
    p.X = p.SkalaLaenge * anteil + p.SkalaX - 2.8;
    if (pdf.AddImageFromFile((Programmordner + bild).c_str()) != 0) {
        // At scaling 1 a pixel is one point, 1/72 inch. With a scaling of 0.24 a pixel is about
        // 0.085 mm, and a picture 100 pixels wide takes about 8.5 mm.
        const double mm = p.Massstab * 25.4 / 72; // a pixel of the picture [mm]
        p.Breite = pdf.ImageWidth() * mm;
        p.Hoehe = pdf.ImageHeight() * mm;
    }
    return p;
}

// Draws a placed arrow with its two texts. The caption stands on zeile; the value goes one line
// above it when beschriftungZuerst is true, otherwise one line below. The caller must have chosen
// zeile for the same direction, see Beschriftungszeile.
void TForm1WG::PDFWertPfeilZeichnen(TPdfKit& pdf, const TWertpfeil& p, bool links, double zeile,
                                    bool beschriftungZuerst, bool schwarz, const std::string& beschriftung,
                                    const double* kante)
{
    AddMaskedImage(pdf, Programmordner + p.Bild, p.X, p.Y0, p.Massstab, true);
    pdf.SelectFont(PdfSchrift);
    pdf.SetTextSize(8.2);
    const double h = pdf.GetTextHeight();
    // A given kante overrules the arrow's own place, which is needed when the texts of two arrows
    // stand on one side. Without it they end 1 mm left of the arrow's x or start 6.6 mm right of
    // it.
    const double tx = kante ? *kante : links ? p.X - 1.0 : p.X + 1.0 + 5.6;
    // With alignment 2 the x is the right end of the text, with 0 its start. This is why tx means
    // a different edge for the two sides.
    pdf.SetTextAlign(links ? 2 : 0);
    if (!schwarz) pdf.SetFillColor(0.55, 0.55, 0.55);
    pdf.DrawText(tx, zeile, beschriftung.c_str());
    pdf.DrawText(tx, beschriftungZuerst ? zeile - h : zeile + h, FormatFloat("####0", p.Wert).c_str());
    // Colour and alignment stay set in the kit, so both are put back for whatever is drawn next.
    pdf.SetFillColor(0, 0, 0);
    pdf.SetTextAlign(0);
}

namespace {

// The rows of an arrow's texts: beside it, the caption 2,6 mm under an arrow's top that points
// down to the bar (the value a line above) or 9 mm under the top of one pointing up (the value
// a line below); or a line further from the bar: above an arrow pointing down, the caption's
// descenders clear of its top, or a line lower under one pointing up.
double Beschriftungszeile(double y0, double h, bool nachUnten, bool weiter)
{
    // With y0 = 100 and h = 3, an arrow pointing down has its caption at 102.6 and the value at
    // 99.6. One pointing up has them at 109 and 112, or at 112 and 115 with weiter.
    if (nachUnten) return weiter ? y0 - UnterlaengeJeZeile * h - 0.1 : y0 + 2.6;
    return weiter ? y0 + 9.0 + h : y0 + 9.0;
}

// Boxes that merely touch do not overlap, since both comparisons are strict.
bool PfeilkaestenUeberlappen(const TFeldkasten& a, const TFeldkasten& b)
{
    return std::min(a.Rechts, b.Rechts) > std::max(a.Links, b.Links) && std::min(a.Unten, b.Unten) > std::max(a.Oben, b.Oben);
}

} // namespace

// The version for a single arrow: it places the arrow, picks the side and draws. It takes no
// account of a second arrow; PDFWertSkalaZeichnen does that.
void TForm1WG::PDFWertPfeilZeichnen(TPdfKit& pdf, const std::string& basis, const std::string& bild, double wert,
                                    bool links, bool beschriftungZuerst, bool schwarz, const std::string& beschriftung)
{
    const TWertpfeil p = PDFWertPfeilSetzen(pdf, basis, bild, wert);
    pdf.SelectFont(PdfSchrift);
    pdf.SetTextSize(8.2);
    // The texts stand one under the other, so the wider of the two decides. The width is that of
    // the font and size chosen just before, which must match those used for drawing.
    const double w = std::max(pdf.GetTextWidth(beschriftung.c_str()), pdf.GetTextWidth(FormatFloat("####0", wert).c_str()));
    // Texts left of an arrow near the scale's start would run out of its box: they go right.
    if (links && p.X - 1.0 - w < p.SkalaX) links = false;
    PDFWertPfeilZeichnen(pdf, p, links, Beschriftungszeile(p.Y0, pdf.GetTextHeight(), beschriftungZuerst, false),
                         beschriftungZuerst, schwarz, beschriftung);
}

// Draws the existing state's arrow and, unless wert is null, the variant's. It tries the pairs of
// text places in order of preference until one is free, then both texts on one side, and at last
// accepts an overlap. Nothing is drawn before the places are settled.
void TForm1WG::PDFWertSkalaZeichnen(TPdfKit& pdf, const std::string& basis, const std::string& grau,
                                    const std::string& schwarz, double ist, const double* wert,
                                    const std::string& variante, bool nachUnten)
{
    // Both arrows are placed first, so that the texts of each keep clear of the other.
    const TWertpfeil a = PDFWertPfeilSetzen(pdf, basis + "_Ist", grau, ist);
    // Without a value b stays an empty placeholder. It is not drawn, and the search below leaves
    // before it would be compared with.
    const TWertpfeil b = wert ? PDFWertPfeilSetzen(pdf, basis + "_Soll", schwarz, *wert) : TWertpfeil{};
    pdf.SelectFont(PdfSchrift);
    pdf.SetTextSize(8.2);
    const double h = pdf.GetTextHeight();
    const auto breite = [&](const TWertpfeil& p, const std::string& t) {
        return std::max(pdf.GetTextWidth(t.c_str()), pdf.GetTextWidth(FormatFloat("####0", p.Wert).c_str()));
    };
    const double wa = breite(a, "Ist-Wert"), wb = wert ? breite(b, variante) : 0;
    struct TLage
    {
        bool Links, Weiter;
    };
    // The box around both texts of an arrow for one place. It must use the same offsets as the
    // drawing, or the test and the page would disagree. Pointing down, the value's line is the
    // upper one at zeile - h; pointing up, the caption's is the upper one.
    const auto kasten = [&](const TWertpfeil& p, double w, const TLage& l) {
        const double tx = l.Links ? p.X - 1.0 - w : p.X + 1.0 + 5.6;
        const double zeile = Beschriftungszeile(p.Y0, h, nachUnten, l.Weiter);
        const double oben = nachUnten ? zeile - h : zeile, unten = nachUnten ? zeile : zeile + h;
        return TFeldkasten{tx, oben - OberlaengeJeZeile * h, tx + w, unten + UnterlaengeJeZeile * h};
    };
    const auto pfeil = [](const TWertpfeil& p) { return TFeldkasten{p.X, p.Y0, p.X + p.Breite, p.Y0 + p.Hoehe}; };
    // The scale's box: its texts from 2 mm left of the scale's start to 4 mm right of its end.
    const double vonX = a.SkalaX - 2 - 0.05, bisX = a.SkalaX + a.SkalaLaenge + 4 + 0.05;
    const auto imKasten = [&](const TFeldkasten& k) { return k.Links >= vonX && k.Rechts <= bisX; };
    // Each arrow's places in their order: its outer side, the inner one, then the same a line
    // further from the bar.
    const bool istLinks = wert && a.X < b.X;
    const auto lagen = [](bool links) {
        return std::vector<TLage>{{links, false}, {!links, false}, {links, true}, {!links, true}};
    };
    TLage la{false, false}, lb{true, false};
    bool gefunden = false;
    const std::vector<TLage> lagenA = lagen(istLinks), lagenB = lagen(!istLinks);
    // The pair of places whose ranks add up to the least, the existing state's first.
    for (size_t summe = 0; summe <= 6 && !gefunden; ++summe)
        for (size_t i = 0; i < lagenA.size() && !gefunden; ++i) {
            // The first test must come first, because summe - i is unsigned and would wrap round.
            // Without a variant just summe == i gets through, so the four places of the single
            // arrow are tried in their order.
            if (summe < i || summe - i >= (wert ? lagenB.size() : 1)) continue;
            const TFeldkasten ka = kasten(a, wa, lagenA[i]);
            if (!imKasten(ka)) continue;
            if (!wert) {
                la = lagenA[i];
                gefunden = true;
                break;
            }
            const TLage& l = lagenB[summe - i];
            const TFeldkasten kb = kasten(b, wb, l);
            // A pair is free when both texts lie in the scale's box, do not cover each other and
            // do not cover the other one's arrow.
            if (!imKasten(kb) || PfeilkaestenUeberlappen(ka, kb) || PfeilkaestenUeberlappen(ka, pfeil(b)) || PfeilkaestenUeberlappen(kb, pfeil(a))) continue;
            la = lagenA[i], lb = l;
            gefunden = true;
        }
    // Where each one's texts start (right of its arrow) or end (left of it) [mm]: beside it unless
    // both stand on one side.
    double kanteA = la.Links ? a.X - 1.0 : a.X + 1.0 + 5.6, kanteB = lb.Links ? b.X - 1.0 : b.X + 1.0 + 5.6;
    if (!gefunden && wert) {
        // Two arrows close together near an end: both texts on the scale's open side, the nearer
        // arrow's beside it, the other's 4 mm after them, on the same rows, each in its arrow's
        // colour.
        for (const bool rechts : {true, false}) {
            // The nearer arrow is the one on the side where the texts go. For arrows at a = 20 and
            // b = 24 with texts 14 and 16 mm wide, going right, b is nearer: its texts start at
            // 30.6, those of a at 30.6 + 16 + 4 = 50.6 and end at 64.6.
            const bool aNaeher = rechts ? a.X >= b.X : a.X <= b.X;
            const TWertpfeil& n = aNaeher ? a : b;
            const double wn = aNaeher ? wa : wb, wf = aNaeher ? wb : wa;
            const double kn = rechts ? n.X + 1.0 + 5.6 : n.X - 1.0;
            const double kf = rechts ? kn + wn + 4.0 : kn - wn - 4.0;
            // Testing the outer end of the further texts is enough, as the nearer ones lie between
            // them and the arrow.
            if (rechts ? kf + wf > bisX : kf - wf < vonX) continue;
            // Both get the same side, since Links also decides the alignment: kanteA and kanteB
            // are starting edges on the right and end edges on the left.
            la = {!rechts, false}, lb = {!rechts, false};
            kanteA = aNaeher ? kn : kf, kanteB = aNaeher ? kf : kn;
            gefunden = true;
            break;
        }
    }
    // The existing state's texts go right unless they would pass the box's end; the variant's go
    // left unless they would pass its start. The texts may then cover each other, but both values
    // are still printed.
    if (!gefunden) {
        // No place keeps clear: each arrow's texts where it alone would have them.
        la = {a.X + 1.0 + 5.6 + wa > bisX, false};
        lb = {b.X - 1.0 - wb >= vonX, false};
        kanteA = la.Links ? a.X - 1.0 : a.X + 1.0 + 5.6, kanteB = lb.Links ? b.X - 1.0 : b.X + 1.0 + 5.6;
    }
    // The grey arrow is drawn first, so the black one lies on top where the two meet.
    PDFWertPfeilZeichnen(pdf, a, la.Links, Beschriftungszeile(a.Y0, h, nachUnten, la.Weiter), nachUnten, false,
                         "Ist-Wert", &kanteA);
    if (wert)
        PDFWertPfeilZeichnen(pdf, b, lb.Links, Beschriftungszeile(b.Y0, h, nachUnten, lb.Weiter), nachUnten, true,
                             variante, &kanteB);
}

// Draws on the page selected at the time, and does nothing unless the seal is switched on. A
// picture that cannot be drawn brings a message, but the seal's number is written all the same.
void TForm1WG::GueteSiegelZeichnen(TPdfKit& pdf)
{
    if (!Markiert(QSPassCheckBox)) return;
    TVexaCommons& v = VexaCommons();
    double x, y, massstab, leer;
    v.PDFGetCoor("GueteSiegel_Pos", x, y);
    v.PDFGetCoor("GueteSiegel_Scale", massstab, leer);
    // The picture's bytes stand behind the header; only a picture goes to the document.
    std::string daten;
    bool gezeichnet = false;
    // The length is tested before the bytes are taken out: at least 100 + 61881 = 61981 are
    // needed. Bytes after that are not used.
    if (ReadRegularFile(Programmordner + "Vorlagen/dgx2.txt", SiegelKopf + SiegelBytes + 4096, daten) &&
        daten.size() >= SiegelKopf + SiegelBytes) {
        const QByteArray bild(daten.data() + SiegelKopf, static_cast<int>(SiegelBytes));
        gdi::TBild b;
        // The object must live until the picture is drawn, since the kit loads it by path; the
        // file goes at the end of this block.
        TTempDatei datei(".png");
        if (gdi::BildAusDaten(bild, b) == gdi::TBildErgebnis::Gelesen && !datei.Pfad.empty()) {
            // The stream is a temporary object, so it is flushed and closed at the end of this
            // statement, before the kit opens the file on the next line.
            std::ofstream(datei.Pfad, std::ios::binary).write(bild.constData(), bild.size());
            if (pdf.AddImageFromFile(datei.Pfad.c_str()) != 0) gezeichnet = pdf.DrawScaledImage(x, y, massstab) != 0;
        }
    }
    // One message stands for every way to fail: a missing or short file, bytes that are no
    // picture, no temporary file, or a failed drawing.
    if (!gezeichnet) v.MyShowMessage("Fehler beim Laden der Siegel-Datei");
    v.PDFWriteString(pdf, "GueteSiegelID", GueteSiegelID, false, PdfSchrift, 8);
}

// Writes one row of three values: existing state, variant 1, variant 2. Mind the order of the
// offsets: d2, for the second variant, comes before d1.
void TForm1WG::QSWertzeileSchreiben(TPdfKit& pdf, const std::string& feld, double d2, double d1, const std::string& ist,
                                    const std::string& var1, const std::string& var2, const std::string& muster,
                                    double rechts)
{
    TVexaCommons& v = VexaCommons();
    double x, y;
    // A field without coordinates drops the whole row without a message.
    if (!v.PDFGetCoor(feld, x, y)) return;
    // An empty muster means plain text, which is printed as it stands in the cell.
    const auto text = [&](const std::string& t) { return muster.empty() ? t : v.FormatFloatText_KeepEmpty(muster, t); };
    // Figures end on their column's right edge, so that the places of a column stand one
    // under the other; texts start at the column.
    if (rechts > 0) pdf.SetTextAlign(2);
    // For x = 100, offsets of 11.72 and 23.44 and rechts = 9.5, the three figures end at 109.5,
    // 121.22 and 132.94 mm. With rechts = 0 the same sums give the places where texts start.
    pdf.DrawText(x + rechts, y, text(ist).c_str());
    pdf.DrawText(x + d1 + rechts, y, text(var1).c_str());
    pdf.DrawText(x + d2 + rechts, y, text(var2).c_str());
    if (rechts > 0) pdf.SetTextAlign(0);
}

// --- the pages

namespace {

// The writers of the seal pages, in the form's regular font at size 8 unless told.
struct TSiegelseiten
{
    // Form and kit are held by reference, so an object must not outlive the call it is made in.
    TForm1WG& F;
    TPdfKit& K;
    TVexaCommons& V = VexaCommons();

    void Links(const std::string& feld, const std::string& text, double groesse = 8)
    {
        V.PDFWriteString(K, feld, text, true, F.PdfSchrift, groesse);
    }
    void Rechts(const std::string& feld, const std::string& text)
    {
        V.PDFWriteString(K, feld, text, false, F.PdfSchrift, 8);
    }
    void Gekuerzt(const std::string& feld, const std::string& text, int breite, bool links = true, double groesse = 8,
                  double hoehe = 0)
    {
        V.PDFWriteStringClipped(K, feld, text, links, breite, F.PdfSchrift, groesse, hoehe);
    }
    void Bewertung(const std::string& feld, int bewertung)
    {
        // A field without coordinates gets no picture, which also keeps x and y from being used
        // unset.
        double x, y;
        if (V.PDFGetCoor(feld, x, y)) F.PDFBewertungsbildZeichnen(K, bewertung, x, y);
    }
    void Kreuz(const std::string& feld, bool an) { V.PDFSetCross(K, feld, an); }
    void Anfang(const std::string& marke, double groesse)
    {
        // The mark's coordinates are not used. Look-ups work from a current row of the coordinate
        // file, see PDFGetCoorRow below, and names such as GueteSiegelID recur on several pages,
        // so the mark is looked up before the page's own fields.
        double x, y;
        V.PDFGetCoor(marke, x, y);
        K.SelectFont(F.PdfSchrift);
        K.SetFillColor(0, 0, 0);
        K.SetTextSize(groesse);
        K.SetTextAlign(0);
    }
};

// The ventilation concept of the existing state, and of a variant.
std::string Lueftungskonzept(TForm1WG& f)
{
    // The first marked box in this order wins, and with none marked the text is empty. The
    // literals are split after \xFC because the "f" that follows is a hex digit and would be taken
    // into the escape.
    if (Markiert(f.cbLueftungsanlageMitWRG))
        return "L\xFC"
               "ftungsanlage mit WRG";
    if (Markiert(f.cbLueftungsanlageOhneWRG))
        return "L\xFC"
               "ftungsanlage ohne WRG";
    if (Markiert(f.cbSchachtlueftung))
        return "Schachtl\xFC"
               "ftung";
    if (Markiert(f.cbFensterlueftung))
        return "Fensterl\xFC"
               "ftung";
    return {};
}

// A variant that leaves the ventilation alone keeps the concept of the existing state. Otherwise a
// number above 0 in column 5 of row 4 means heat recovery, and an empty or zero one means a system
// without it.
std::string Lueftungskonzept(TForm1WG& f, TStringGrid* anlage)
{
    if (anlage->GetCell(2, 4) == SeiteNichtErneuern) return Lueftungskonzept(f);
    return MyStrToFloat(anlage->GetCell(5, 4)) > 0 ? "L\xFC"
                                                     "ftungsanlage mit WRG"
                                                   : "L\xFC"
                                                     "ftungsanlage ohne WRG";
}

} // namespace

// Writes the pages in the order of the coordinate file's blocks. A page that cannot be selected is
// passed over, and without the seal switched on nothing is written at all.
void TForm1WG::QSSeitenSchreiben(TPdfKit& pdf, const std::string& adresse, const std::string& strasse,
                                 const std::string& ort)
{
    if (!Markiert(QSPassCheckBox)) return;
    TSiegelseiten s{*this, pdf};
    TVexaCommons& v = s.V;
    for (const char* k : Druckknoepfe) pdf.AddImageFromFile((Programmordner + "Vorlagen/" + k).c_str());

    // Page 10: the survey.
    if (pdf.SelectPage(10)) {
        s.Anfang("Seite10", 12);
        // The width is measured at size 12, which Anfang has just set. Up to 80 mm the address
        // stays on one line; beyond that street and town are written separately and clipped to
        // that width.
        if (pdf.GetTextWidth(adresse.c_str()) <= 80) {
            s.Links("Objekt_Adresse", adresse, 12);
        } else {
            // Street and town stand 5 mm apart.
            s.Gekuerzt("Objekt_Strasse", strasse, 80, true, 12, 4.5);
            s.Gekuerzt("Objekt_Ort", ort, 80, true, 12, 4.5);
        }
        TStringGrid* h = GridQSAufnahmeHuelle;
        for (int r = 1; r <= 4; ++r) {
            const std::string k = HuelleZeilen[r - 1];
            s.Rechts("Huelle_Flaeche_" + k, v.FormatFloatText("###,##0", h->GetCell(1, r)));
            s.Rechts("Huelle_UWert_" + k, v.FormatFloatText("##0.00", h->GetCell(2, r)));
            s.Rechts("Huelle_Anteil_" + k, MitEinheit(v.FormatFloatText("##0", h->GetCell(3, r)), "%"));
            // The second argument tells the envelope's grid (true) from the systems' grid (false).
            // The last one is true for a variant's grid and false for the survey's.
            s.Bewertung("Huelle_Bewertung_" + k, QSBewertungBerechnen(h, true, r, false));
        }
        TStringGrid* a = GridQSAufnahmeAnlage;
        for (int r = 1; r <= 2; ++r) {
            const std::string k = AnlageZeilen[r - 1];
            s.Links("Anlage_Baujahr_" + k, a->GetCell(1, r));
            s.Links("Anlage_System_" + k, a->GetCell(2, r));
            s.Links("Anlage_Energietraeger_" + k, a->GetCell(3, r));
            s.Links("Anlage_Groesse_" + k, MitEinheit(a->GetCell(4, r), "kW"));
            s.Rechts("Anlage_Deckungsanteil_" + k, MitEinheit(a->GetCell(8, r), "%"));
            s.Bewertung("Anlage_Bewertung_" + k, QSBewertungBerechnen(a, false, r, false));
        }
        // The text decides, not a number: the cross is set unless the cell holds exactly the
        // survey grid's wording for a missing system.
        s.Kreuz("Anlage_Solar_vorhanden", a->GetCell(2, 3) != SeiteNichtVorhanden);
        s.Links("Anlage_Groesse_Solar", MitEinheit(a->GetCell(4, 3), "m\xB2"));
        s.Kreuz("Anlage_Solar_Warmwasser", Wert(Edit("tbSolarWW_Ist")) > 0);
        s.Kreuz("Anlage_Solar_Heizung", Wert(Edit("tbSolarH_Ist")) > 0);
        s.Kreuz("Anlage_Lueftung_vorhanden", a->GetCell(2, 4) != SeiteNichtVorhanden);
        s.Kreuz("Anlage_Lueftung_WRG", MyStrToFloat(a->GetCell(4, 4)) > 0);
        s.Kreuz("Anlage_Lueftung_Zentral", a->GetCell(2, 4) == "zentrale Anlage");
        // Both crosses come from one box with opposite values, so the page shows either yes or no.
        for (auto [name, box] :
             {std::pair{"UWert", chbVereinfachungenUWert}, std::pair{"Flaeche", chbVereinfachungenFlaechen},
              std::pair{"Anlage", chbVereinfachungenAnlage}}) {
            s.Kreuz(std::string("Vereinfachungen_") + name + "_Ja", Markiert(box));
            s.Kreuz(std::string("Vereinfachungen_") + name + "_Nein", !Markiert(box));
        }
        GueteSiegelZeichnen(pdf);
        for (const char* n :
             {"Aussteller_Vorname_Name", "Aussteller_Firma", "Aussteller_Strasse_Nr", "Aussteller_PLZ_Ort"})
            s.Gekuerzt(n, Edit(n)->GetCaption(), 85, true, 8, 5.5);
        s.Links("Erstellungsdatum", Erstellungsdatum->GetCaption());
        if (Markiert(cbUnterschrift))
            v.PDFDrawFotoTransp(pdf, "AusstellerUnterschrift_OL", "AusstellerUnterschrift_UR",
                                AusstellerUnterschriftPfad);
    }

    // Pages 11 and 12: the variants, both from one block of the coordinate file.
    const std::string kurz = Kurzname(Aussteller_Firma->GetCaption(), Aussteller_PLZ_Ort->GetCaption());
    const int block = v.PDFGetCoorRow();
    // In the comparison grid column 2 belongs to variant 1 and column 4 to variant 2. Row 3 is
    // handed over as final energy and row 2 as primary energy, in that order.
    QSVarianteSeiteSchreiben(pdf, GridQSMod1Huelle, kurz, adresse, "Variante 1", GridModVergleich->GetCell(2, 3),
                             GridModVergleich->GetCell(2, 2), 11, GridQSMod1Anlage);
    // Writing the first variant moves the row on. Without setting it back, the second one would
    // start its look-ups behind the block that both share.
    v.PDFSetCoorRow(block);
    QSVarianteSeiteSchreiben(pdf, GridQSMod2Huelle, kurz, adresse, "Variante 2", GridModVergleich->GetCell(4, 3),
                             GridModVergleich->GetCell(4, 2), 12, GridQSMod2Anlage);

    // Page 13: the key figures.
    if (!pdf.SelectPage(13)) return;
    s.Anfang("Seite13", 8);
    // The two lines stand 4 mm apart, above the line at 51 mm.
    s.Gekuerzt("ObjektAdresse", adresse, 105, true, 8, 4);
    s.Gekuerzt("Aussteller_Kurz", kurz, 105, true, 8, 4);
    s.Rechts("GueteSiegelID", GueteSiegelID);
    s.Rechts("Erstellungsdatum", "Datum: " + Erstellungsdatum->GetCaption());
    pdf.SelectFont(PdfSchrift);
    pdf.SetTextSize(8);
    pdf.SetTextAlign(0);
    const double a1 = 11.72, a2 = 23.44, b1 = 42.79, b2 = 83.58;
    // The figures' right edge in their column of 11.72 mm, under the heads set there.
    constexpr double Kennzahlspalte = 9.5;
    // One name serves twice: "tbA" is the field in the coordinate file, and the edits tbA_Ist,
    // tbA_1 and tbA_2 give the three values. A missing edit gives an empty text.
    const auto edits = [&](const std::string& basis, const std::string& muster) {
        const auto t = [this](const std::string& n) {
            TEdit* e = Edit(n);
            return e ? e->GetCaption() : std::string();
        };
        QSWertzeileSchreiben(pdf, basis, a2, a1, t(basis + "_Ist"), t(basis + "_1"), t(basis + "_2"), muster, Kennzahlspalte);
    };
    for (const char* b : {"tbA", "tbAN", "tbWohnflaeche", "tbVi", "tbVe"}) edits(b, "###,##0");
    edits("tbAzuVe", "###,##0.00");
    for (const char* b : {"tbQP", "tbEnEVNeuQP", "tbEnEVModQP"}) edits(b, "###,##0.0");
    for (const char* b : {"tbHT", "tbEnEVNeuHT", "tbEnEVModHT"}) edits(b, "###,##0.00");
    for (const char* b : {"tbQE", "tbQh"}) edits(b, "###,##0.0");
    edits("tbEP", "###,##0.00");
    edits("tbCO2", "###,##0.0");
    edits("tbTHP", "###,##0");
    for (const char* b : {"tbNA", "tbUWB"}) edits(b, "###,##0.00");
    TStringGrid* h0 = GridQSAufnahmeHuelle;
    TStringGrid* h1 = GridQSMod1Huelle;
    TStringGrid* h2 = GridQSMod2Huelle;
    // The survey's columns differ from the variants': the area is in column 1 against 2, the
    // U-value in column 2 against 5. Variants keep the old U-value in column 4, so taking the
    // survey's column numbers for them would print wrong figures.
    for (int r = 1; r <= 4; ++r) {
        const std::string k = HuelleZeilen[r - 1];
        QSWertzeileSchreiben(pdf, "Huelle_Flaeche_" + k, a2, a1, h0->GetCell(1, r), h1->GetCell(2, r),
                             h2->GetCell(2, r), "###,##0", Kennzahlspalte);
        QSWertzeileSchreiben(pdf, "Huelle_UWert_" + k, a2, a1, h0->GetCell(2, r), h1->GetCell(5, r), h2->GetCell(5, r),
                             "###,##0.00", Kennzahlspalte);
    }
    TStringGrid* p0 = GridQSAufnahmeAnlage;
    TStringGrid* p1 = GridQSMod1Anlage;
    TStringGrid* p2 = GridQSMod2Anlage;
    for (int r = 1; r <= 2; ++r) {
        const std::string k = AnlageZeilen[r - 1];
        // These rows hold words, so they pass no pattern and no right edge: the cell's text is
        // printed unchanged and starts at its column.
        QSWertzeileSchreiben(pdf, "Anlage_System_" + k, b2, b1, p0->GetCell(2, r), p1->GetCell(2, r), p2->GetCell(2, r),
                             "");
        QSWertzeileSchreiben(pdf, "Anlage_Energietraeger_" + k, b2, b1, p0->GetCell(3, r), p1->GetCell(3, r),
                             p2->GetCell(3, r), "");
    }
    QSWertzeileSchreiben(pdf, "Anlage_System_Lueftung", b2, b1, p0->GetCell(2, 4), p1->GetCell(2, 4), p2->GetCell(2, 4),
                         "");
    QSWertzeileSchreiben(pdf, "Anlage_Konzept_Lueftung", b2, b1, Lueftungskonzept(*this), Lueftungskonzept(*this, p1),
                         Lueftungskonzept(*this, p2), "");
    const auto t = [this](const std::string& n) { return Edit(n)->GetCaption(); };
    for (int r = 1; r <= 2; ++r) {
        const std::string k = AnlageZeilen[r - 1];
        // A year of construction is printed for the existing state alone; the variants' places
        // stay blank.
        QSWertzeileSchreiben(pdf, "Anlage_Baujahr_" + k, a2, a1, p0->GetCell(1, r), "", "", "", Kennzahlspalte);
        QSWertzeileSchreiben(pdf, "Anlage_Groesse_" + k, a2, a1, p0->GetCell(4, r), p1->GetCell(5, r),
                             p2->GetCell(5, r), "", Kennzahlspalte);
        const std::string solar = r == 1 ? "tbSolarH" : "tbSolarWW";
        QSWertzeileSchreiben(pdf, r == 1 ? "Anlage_Solar_Heizung" : "Anlage_Solar_Warmwasser", a2, a1,
                             t(solar + "_Ist"), t(solar + "_1"), t(solar + "_2"), "##0", Kennzahlspalte);
        // The columns shift here too: the survey has this figure in column 6, the variants in
        // column 4. The two rows below read the same column from all three grids.
        QSWertzeileSchreiben(pdf, "Anlage_fP_" + k, a2, a1, p0->GetCell(6, r), p1->GetCell(4, r), p2->GetCell(4, r),
                             "##0.00", Kennzahlspalte);
        QSWertzeileSchreiben(pdf, "Anlage_eg_" + k, a2, a1, p0->GetCell(7, r), p1->GetCell(7, r), p2->GetCell(7, r),
                             "##0.00", Kennzahlspalte);
        QSWertzeileSchreiben(pdf, "Anlage_Deckung_" + k, a2, a1, p0->GetCell(8, r), p1->GetCell(8, r),
                             p2->GetCell(8, r), "##0", Kennzahlspalte);
        const std::string d = r == 1 ? "tbQhd" : "tbQtwd", sp = r == 1 ? "tbQhs" : "tbQtws";
        QSWertzeileSchreiben(pdf, "Anlage_Verteilung_" + k, a2, a1, t(d + "_Ist"), t(d + "_1"), t(d + "_2"), "##0.0", Kennzahlspalte);
        QSWertzeileSchreiben(pdf, "Anlage_Speicherung_" + k, a2, a1, t(sp + "_Ist"), t(sp + "_1"), t(sp + "_2"),
                             "##0.0", Kennzahlspalte);
    }
    for (int r = 3; r <= 4; ++r) {
        const std::string k = AnlageZeilen[r - 1];
        QSWertzeileSchreiben(pdf, "Anlage_Baujahr_" + k, a2, a1, p0->GetCell(1, r), "", "", "", Kennzahlspalte);
        QSWertzeileSchreiben(pdf, "Anlage_Groesse_" + k, a2, a1, p0->GetCell(4, r), p1->GetCell(5, r),
                             p2->GetCell(5, r), "", Kennzahlspalte);
    }
}

// Writes one variant's page and is called once for each variant. The existing state's ratings come
// from the survey grids, the proposed ones from the grids passed in, whose column 1 holds "nein"
// where a part is left as it is.
void TForm1WG::QSVarianteSeiteSchreiben(TPdfKit& pdf, TStringGrid* huelle, const std::string& kurz,
                                        const std::string& adresse, const std::string& variante,
                                        const std::string& endenergie, const std::string& primaerenergie, int seite,
                                        TStringGrid* anlage)
{
    if (!pdf.SelectPage(seite)) return;
    TSiegelseiten s{*this, pdf};
    TVexaCommons& v = s.V;
    // The mark is the same for both variants whatever seite is, because they share one block of
    // coordinates.
    s.Anfang("Seite11", 12);
    // The two lines stand 4 mm apart, above the line at 51 mm.
    s.Gekuerzt("ObjektAdresse", adresse, 105, true, 8, 4);
    s.Gekuerzt("Aussteller_Kurz", kurz, 105, true, 8, 4);
    s.Rechts("GueteSiegelID", GueteSiegelID);
    s.Rechts("Erstellungsdatum", "Datum: " + Erstellungsdatum->GetCaption());
    for (int r = 1; r <= 4; ++r) {
        const std::string k = HuelleZeilen[r - 1];
        s.Rechts("Huelle_Empfohlen_" + k, huelle->GetCell(1, r));
        s.Rechts("Huelle_UWertIst_" + k, v.FormatFloatText("##0.00", huelle->GetCell(4, r)));
        s.Rechts("Huelle_UWertSoll_" + k, v.FormatFloatText("##0.00", huelle->GetCell(5, r)));
        s.Bewertung("Huelle_BewertungIst_" + k, QSBewertungBerechnen(GridQSAufnahmeHuelle, true, r, false));
        s.Bewertung("Huelle_BewertungSoll_" + k, QSBewertungBerechnen(huelle, true, r, true));
    }
    for (int r = 1; r <= 2; ++r) {
        const std::string k = AnlageZeilen[r - 1];
        s.Links("Anlage_Empfohlen_" + k, anlage->GetCell(1, r));
        // For a part left alone one remark in the energy carrier's place stands for system,
        // carrier and size. Share and ratings are written in both cases.
        if (anlage->GetCell(1, r) != "nein") {
            s.Links("Anlage_System_" + k, anlage->GetCell(2, r));
            s.Links("Anlage_Energietraeger_" + k, anlage->GetCell(3, r));
            s.Links("Anlage_Groesse_" + k, MitEinheit(anlage->GetCell(5, r), "kW"));
        } else {
            s.Links("Anlage_Energietraeger_" + k, "Keine Ver\xE4nderung");
        }
        s.Rechts("Anlage_Deckungsanteil_" + k, MitEinheit(anlage->GetCell(8, r), "%"));
        s.Bewertung("Anlage_BewertungIst_" + k, QSBewertungBerechnen(GridQSAufnahmeAnlage, false, r, false));
        s.Bewertung("Anlage_BewertungSoll_" + k, QSBewertungBerechnen(anlage, false, r, true));
    }
    s.Kreuz("Anlage_Solar_vorhanden", anlage->GetCell(2, 3) != SeiteNichtErneuern);
    s.Links("Anlage_Groesse_Solar", MitEinheit(anlage->GetCell(5, 3), "m\xB2"));
    s.Kreuz("Anlage_Solar_Warmwasser", Wert(Edit("tbSolarWW_Ist")) > 0);
    s.Kreuz("Anlage_Solar_Heizung", Wert(Edit("tbSolarH_Ist")) > 0);
    s.Kreuz("Anlage_Lueftung_vorhanden", anlage->GetCell(2, 4) != SeiteNichtErneuern);
    s.Kreuz("Anlage_Lueftung_WRG", MyStrToFloat(anlage->GetCell(5, 4)) > 0);
    s.Kreuz("Anlage_Lueftung_Zentral", anlage->GetCell(2, 4) == "zentrale Anlage");

    // The pictogram: the blank house with an overlay for each part that a measure touches.
    double px, py, massstab, leer;
    v.PDFGetCoor("Piktogramm_Massnahmenkombination", px, py);
    v.PDFGetCoor("Piktogramm_Massnahmenkombination_Skalierung", massstab, leer);
    {
        const std::string ordner = Programmordner + "Vorlagen/";
        // The work file must outlast the drawing at the end of this block, where it is loaded by
        // path. It is removed when the block is left.
        TTempDatei arbeit(".bmp");
        // From here ok carries the state of the whole chain. Without a work file or a readable
        // blank house no overlay is tried and no pictogram is drawn.
        bool ok = !arbeit.Pfad.empty() && AddMaskedImageToTempFile(ordner + "rohling.bmp", arbeit.Pfad, false);
        // The first overlay that fails stops the rest, so the user gets one message and not one
        // for each part, and a half-built house does not reach the page.
        const auto teil = [&](const char* name) {
            if (ok) ok = AddMaskedImageToTempFile(ordner + name + ".bmp", arbeit.Pfad, true);
        };
        // The order matters where overlays meet: a later one covers an earlier one, so the systems
        // lie over the envelope's parts.
        for (int r = 1; r <= 4; ++r)
            if (huelle->GetCell(1, r) != "nein") teil(HuelleZeilen[r - 1]);
        for (int r = 1; r <= 2; ++r)
            if (anlage->GetCell(1, r) != "nein") teil(AnlageZeilen[r - 1]);
        if (anlage->GetCell(2, 3) != SeiteNichtErneuern) teil("Solaranlage");
        if (anlage->GetCell(2, 4) != SeiteNichtErneuern) teil("Lueftungsanlage");
        if (ok) AddMaskedImage(pdf, arbeit.Pfad, px, py, massstab);
    }

    // Savings against the certificate's figures, and the four arrows.
    // A variant never filled in has no value: no saving and no arrow of its own.
    const double qe = Wert(qE), qp = Wert(qP);
    // Tells an empty cell from a real 0, which MyStrToFloat alone would not show. Tabs count as
    // empty here too.
    const auto gegeben = [](const std::string& t) { return t.find_first_not_of(" \t") != std::string::npos; };
    const bool eGegeben = gegeben(endenergie), pGegeben = gegeben(primaerenergie);
    const double e = MyStrToFloat(endenergie), p = MyStrToFloat(primaerenergie);
    // With 120 in the certificate and 90 for the variant the saving is (1 - 90 / 120) * 100 = 25
    // %. A variant that needs more gives a negative figure. A certificate value of 0 gives 0 %,
    // which avoids the division, and a variant without a value gives a dash.
    s.Rechts("Endenergie_Einsparung", eGegeben ? FormatFloat("##0", qe > 0 ? (1 - e / qe) * 100 : 0) + " %" : "-");
    s.Rechts("Primaerenergie_Einsparung", pGegeben ? FormatFloat("##0", qp > 0 ? (1 - p / qp) * 100 : 0) + " %" : "-");
    // A null pointer leaves out the variant's arrow, while the existing state's is still drawn.
    // The last argument must fit the pictures: true for arrows pointing down to the bar, false for
    // those pointing up in the next call.
    PDFWertSkalaZeichnen(pdf, "Pfeil_End", "Vorlagen/PfeilGrauDick.png", "Vorlagen/PfeilSchwarz.png", qe,
                         eGegeben ? &e : nullptr, variante, true);
    PDFWertSkalaZeichnen(pdf, "Pfeil_Primaer", "Vorlagen/PfeilGrauDickNachOben.png", "Vorlagen/PfeilSchwarzNachOben.png",
                         qp, pGegeben ? &p : nullptr, variante, false);
}

} // namespace certprint
