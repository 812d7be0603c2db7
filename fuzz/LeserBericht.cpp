// The report engine's readers: page templates (".tpl") and the RTF user texts.
#include "Leser.h"
#include "LeserHilfen.h"

#include "gdi/RecordingBackend.h"
#include "report/TBerichtDokument.h"
#include "report/TBerichtVorlage.h"
#include "report/TRtfText.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace fuzz {

namespace {

// Fonts and picture readers want an application object (a widget one, as for the other readers).
void BerichtQt()
{
    // Qt allows one application object per process, so one made earlier by another reader is kept.
    if (QCoreApplication::instance()) return;
    // The platform plugin is chosen while the application is constructed, so the variable must be
    // set before that; a platform named from outside stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv as long as it lives. It is never
    // deleted here, so these have to be static.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// ---- page templates ----------------------------------------------------------------------

const char* const Vorlage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<vorlage>\n"
    "  <flaeche x=\"100\" y=\"100\" x2=\"2000\" y2=\"300\" farbe=\"#dde8f0\"/>\n"
    "  <text x=\"150\" y=\"150\" x2=\"1950\" y2=\"260\" groesse=\"16\" fett=\"1\" ausrichtung=\"mitte\">Pr\xc3\xbc" "fbericht</text>\n"
    "  <text x=\"150\" y=\"270\" x2=\"1950\" y2=\"310\" ausrichtung=\"rechts\">H_T' &lt;= Sum Q_S,opak (A_N)</text>\n"
    "  <linie x=\"100\" y=\"320\" x2=\"2000\" y2=\"320\" stift=\"5\"/>\n"
    "  <rahmen x=\"100\" y=\"400\" x2=\"1000\" y2=\"700\" stift=\"3\" fuellung=\"#fff8e0\"/>\n"
    "  <bild x=\"1100\" y=\"400\" x2=\"1500\" y2=\"600\" datei=\"logo.png\"/>\n"
    "  <feld quelle=\"Test\" name=\"HinweisQualit\xc3\xa4t0\" x=\"150\" y=\"480\" x2=\"950\" y2=\"680\" ueberlauf=\"1\">Vorgabe</feld>\n"
    "</vorlage>\n";

std::string VorlagenOrdner()
{
    // The application has to exist before the first image is made and encoded. The 8 by 4 picture
    // gets the name that the sample's bild element refers to.
    BerichtQt();
    const std::string ordner = Ordner("berichtsvorlage");
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, "png").write(logo);
    DateiSchreiben(ordner + "logo.png", std::string_view(png.constData(), static_cast<size_t>(png.size())));
    return ordner;
}

std::vector<TMuster> VorlagenMuster()
{
    TMuster m;
    m.Daten = Vorlage;
    // A cut here drops the last byte only: the closing root tag is still complete, so the shorter
    // file is a well-formed document too.
    m.Grenzen = {m.Daten.size() - 1}; // the line end after the root element
    return {m};
}

// A template read is filled, put onto pages and drawn; one refused names its file.
Befund BerichtsvorlageLesen(std::string_view d)
{
    const char* name = "berichtsvorlage";
    // Made with the first input and kept for the run, so the picture is written once and not for
    // every input.
    static const std::string ordner = VorlagenOrdner();
    const QByteArray daten(d.data(), static_cast<qsizetype>(d.size()));
    std::string fehler;
    auto vorlage = TBerichtVorlage::AusDaten(daten, ordner, "fuzz.tpl", fehler);
    if (!vorlage) {
        // The name must stand in the message with its quotation marks; any other wording of the
        // refusal counts as a violation.
        if (fehler.find("\"fuzz.tpl\"") == std::string::npos) Verletzt(name, "a refusal does not name the file: " + fehler);
        return Befund::Fehler;
    }
    // The same bytes are read into a second object. Only success and the number of entries are
    // compared, not what the entries hold.
    std::string nochmal;
    auto zweite = TBerichtVorlage::AusDaten(daten, ordner, "fuzz.tpl", nochmal);
    if (!zweite || zweite->Eintraege().size() != vorlage->Eintraege().size()) Verletzt(name, "a second read differs");
    // Each field the input declares gets a text, whatever its name or size. The umlaut is the
    // single byte FC here, while the sample template itself is UTF-8.
    for (const auto& f : vorlage->Felder()) vorlage->SetFieldAsString(f.Quelle, f.Name, "Gef\xfcllt mit einem Text");
    TBerichtDokument dokument;
    dokument.OpenDoc();
    if (!dokument.DumpTemplate(vorlage.get())) Verletzt(name, "a template read cannot be put onto a page");
    // An input can ask for very many pages. Above 1000 nothing is drawn, and below that at most
    // the first four are, so that one input stays quick: 7 pages draw 1 to 4.
    if (dokument.GetPageCount() > 1000) return Befund::Ganz;
    TRecordingDC dc(TSize(2100, 2970));
    for (int s = 1; s <= std::min(dokument.GetPageCount(), 4); ++s) dokument.SeiteZeichnen(dc, s, TRect(0, 0, 2100, 2970));
    return Befund::Ganz;
}

// ---- RTF user texts ----------------------------------------------------------------------

std::vector<TMuster> RtfMuster()
{
    TMuster m;
    // The sample mixes both ways of writing a character: a hex byte such as e4 in the code page,
    // and a decimal code such as 8364 for the Euro sign, followed by one substitute character as
    // uc1 announces.
    m.Daten = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
              "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
              "\\pard\\f0\\fs22 Die W\\'e4rmed\\'e4mmung der \\b Au\\'dfenw\\'e4nde\\b0  ist \\i gut\\i0 .\\par\r\n"
              "\\ul Fenster\\ulnone :\\tab U = 1,3 W/(m\\'b2K)\\par\r\n"
              "{\\fs32 Gro\\u223?e Schrift} und \\u8364?\\par\r\n"
              "}\r\n";
    // The first cut ends right at the closing brace, the second between carriage return and line
    // feed.
    m.Grenzen = {m.Daten.size() - 2, m.Daten.size() - 1}; // the line end after the document
    return {m};
}

// A text read gives the same again and never more characters than the file has bytes.
Befund RtfLesen(std::string_view d)
{
    const char* name = "rtftext";
    TRtfText rtf;
    const auto ergebnis = rtf.Lesen(d);
    if (ergebnis != TRtfText::TErgebnis::Gelesen) {
        // A refusal has to leave the object empty, also when paragraphs had been read before the
        // fault was met.
        if (!rtf.Absaetze().empty()) Verletzt(name, "a refused text kept paragraphs");
        return Befund::Fehler;
    }
    const std::string text = rtf.Text();
    // An escape is longer than what it stands for: four bytes of hex escape give one character. A
    // longer text would mean that characters were made up or repeated.
    if (text.size() > d.size()) Verletzt(name, "more characters than bytes");
    TRtfText wieder;
    // A new object is used, so nothing left over from the first read can hide a difference.
    if (wieder.Lesen(d) != ergebnis || wieder.Text() != text) Verletzt(name, "a second read differs");
    return Befund::Ganz;
}

} // namespace

void BerichtLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"berichtsvorlage", VorlagenMuster, BerichtsvorlageLesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"rtftext", RtfMuster, RtfLesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
