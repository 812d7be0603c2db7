/*
 * Builds a page template from the XML of a ".tpl" file and lets the program fill its named fields.
 * Laden reads the bytes and hands them to AusDaten, which walks the children of <vorlage> in file
 * order and appends one entry per element to Liste; a field's data goes to FeldListe and its entry
 * holds the index. TLeser reads attributes and texts off the same XML parser and keeps the message
 * of a failure. One failure discards the whole template, so a caller gets a complete one or null
 * with the message.
 */
#include "report/TBerichtVorlage.h"

#include "core/Zahltext.h"
#include "gdi/Bilddatei.h"
#include "win/Codepage1252.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

using namespace bericht;

namespace {

constexpr qint64 VorlageHoechstBytes = 4ll * 1024 * 1024; // largest template file [bytes]
constexpr int HoechsteElemente = 10000;                    // elements of one template

// Works on the parser of AusDaten while that stands on a start element. After a false return
// either Fehler or the parser's own error state tells why; the || chains stop at the first false,
// so a later attribute cannot overwrite the message.
struct TLeser {
    QXmlStreamReader& Xml;
    std::string Fehler;

    std::string Attribut(const char* name) const
    {
        return Xml.attributes().value(QLatin1String(name)).toString().toStdString();
    }
    // Attribut gives an empty string for a missing attribute and an empty one alike, so the
    // defaults hang on this test: an empty umbruch is an error, a missing one takes its default.
    bool Hat(const char* name) const { return Xml.attributes().hasAttribute(QLatin1String(name)); }

    // A whole number attribute within [-100000, 100000]; `vorgabe` when it is missing.
    bool Zahl(const char* name, int& wert, int vorgabe = 0)
    {
        if (!Hat(name)) {
            wert = vorgabe;
            return true;
        }
        // A fraction differs from its whole part and is refused: 2.5 is compared with 2.
        const auto z = zahltext::Zahl(Attribut(name));
        // The range first: a number beyond it must never reach the whole-number cast.
        if (!z || *z < -100000 || *z > 100000 || *z != static_cast<double>(static_cast<long long>(*z))) {
            Fehler = "Attribut \"" + std::string(name) + "\" ist keine ganze Zahl";
            return false;
        }
        wert = static_cast<int>(*z);
        return true;
    }
    bool Schalter(const char* name, bool& wert, bool vorgabe)
    {
        if (!Hat(name)) {
            wert = vorgabe;
            return true;
        }
        const std::string t = Attribut(name);
        if (t == "1" || t == "ja") wert = true;
        else if (t == "0" || t == "nein") wert = false;
        else {
            Fehler = "Attribut \"" + std::string(name) + "\" ist weder 1 noch 0";
            return false;
        }
        return true;
    }
    // "#rrggbb".
    bool Farbe(const char* name, TColor& farbe, TColor vorgabe)
    {
        if (!Hat(name)) {
            farbe = vorgabe;
            return true;
        }
        const std::string t = Attribut(name);
        auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // The length comes first because the loop reads t[1] to t[6]. "#1a2b3c" gives the digits
        // 1, 10, 2, 11, 3, 12 and so TColor(26, 43, 60).
        bool ok = t.size() == 7 && t[0] == '#';
        int teile[6] = {};
        for (int i = 0; ok && i < 6; ++i) ok = (teile[i] = hex(t[i + 1])) >= 0;
        if (!ok) {
            Fehler = "Attribut \"" + std::string(name) + "\" ist keine Farbe #rrggbb";
            return false;
        }
        farbe = TColor(teile[0] * 16 + teile[1], teile[2] * 16 + teile[3], teile[4] * 16 + teile[5]);
        return true;
    }
    bool Rechteck(TRect& r)
    {
        // Demanded here because Zahl turns a missing coordinate into 0, as it does for <linie>.
        if (!Hat("x") || !Hat("y") || !Hat("x2") || !Hat("y2")) {
            Fehler = "Element <" + Xml.name().toString().toStdString() + "> ohne x, y, x2 und y2";
            return false;
        }
        return Zahl("x", r.left) && Zahl("y", r.top) && Zahl("x2", r.right) && Zahl("y2", r.bottom);
    }
    bool Schrift(TSchrift& s)
    {
        if (Hat("schrift")) s.Name = Utf8ToCp1252(Attribut("schrift"));
        int ausrichtung = Links;
        if (Hat("ausrichtung")) {
            const std::string a = Attribut("ausrichtung");
            if (a == "links") ausrichtung = Links;
            else if (a == "rechts") ausrichtung = Rechts;
            else if (a == "mitte") ausrichtung = Mitte;
            else {
                Fehler = "Attribut \"ausrichtung\" ist weder links, rechts noch mitte";
                return false;
            }
        }
        s.Ausrichtung = ausrichtung;
        if (!Zahl("groesse", s.Groesse, 10) || !Schalter("fett", s.Fett, false) || !Schalter("kursiv", s.Kursiv, false)
            || !Schalter("unterstrichen", s.Unterstrichen, false) || !Farbe("farbe", s.Farbe, TColor(0, 0, 0)))
            return false;
        if (s.Groesse < 1 || s.Groesse > 500) {
            Fehler = "Attribut \"groesse\" nicht zwischen 1 und 500";
            return false;
        }
        return true;
    }
    bool Text(TTextElement& t)
    {
        // Attributes before the text: readElementText moves the parser to the end tag, where the
        // start tag's attributes are gone. A caller reads its own attributes before calling Text
        // for the same reason, as the <feld> branch does.
        if (!Rechteck(t.Rechteck) || !Schrift(t.Schrift) || !Schalter("umbruch", t.Umbruch, true)) return false;
        t.Text = Utf8ToCp1252(Xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
        return !Xml.hasError();
    }
};

} // namespace

std::unique_ptr<TBerichtVorlage> TBerichtVorlage::Laden(const std::string& pfad, std::string& fehler)
{
    const QString datei = QString::fromStdString(Cp1252ToUtf8(pfad));
    QFile f(datei);
    auto nennen = [&](const std::string& grund) {
        fehler = "Die Berichtsvorlage \"" + pfad + "\" kann nicht geladen werden: " + grund + ".";
    };
    if (!f.open(QIODevice::ReadOnly)) {
        nennen("Die Datei fehlt oder ist nicht lesbar");
        return nullptr;
    }
    if (f.size() > VorlageHoechstBytes) {
        nennen("Die Datei ist zu gro\xdf");
        return nullptr;
    }
    // Room for the file as it is: a buffer of the largest size on every load (a report loads
    // a template for each page) costs more than the read. A device without a size keeps it.
    const qint64 groesse = f.isSequential() ? VorlageHoechstBytes : std::min(f.size(), VorlageHoechstBytes);
    const QByteArray daten = f.read(groesse + 1);
    std::string ordner;
    const size_t schnitt = pfad.find_last_of('/');
    // The slash stays because AusDaten puts a picture's name straight behind the folder:
    // "vorlagen/a.tpl" gives "vorlagen/". Without a slash in the path the folder is empty and the
    // bare picture name is used.
    if (schnitt != std::string::npos) ordner = pfad.substr(0, schnitt + 1);
    auto vorlage = AusDaten(daten, ordner, pfad, fehler);
    if (vorlage) vorlage->Pfad = pfad;
    return vorlage;
}

std::unique_ptr<TBerichtVorlage> TBerichtVorlage::AusDaten(const QByteArray& daten, const std::string& ordner,
                                                           const std::string& name, std::string& fehler)
{
    auto vorlage = std::make_unique<TBerichtVorlage>();
    QXmlStreamReader xml(daten);
    TLeser leser{xml, {}};
    bool wurzel = false;
    // Each return of AusDaten goes through here. A message already set wins over the parser's
    // error, and that over the missing root. Success moves the template out, so this must be the
    // last step.
    auto fertig = [&]() -> std::unique_ptr<TBerichtVorlage> {
        if (leser.Fehler.empty() && xml.hasError()) {
            leser.Fehler = "kein lesbares XML (Zeile " + std::to_string(xml.lineNumber()) + ")";
        }
        if (leser.Fehler.empty() && !wurzel) leser.Fehler = "kein Element <vorlage>";
        if (!leser.Fehler.empty()) {
            fehler = "Die Berichtsvorlage \"" + name + "\" kann nicht geladen werden: " + leser.Fehler + ".";
            return nullptr;
        }
        fehler.clear();
        return std::move(vorlage);
    };
    if (!xml.readNextStartElement()) return fertig();
    if (xml.name() != QLatin1String("vorlage")) {
        leser.Fehler = "das erste Element ist nicht <vorlage>";
        return fertig();
    }
    wurzel = true;
    // readNextStartElement returns false at an end tag, so each branch must leave the parser on
    // its own element's end tag, by reading the text or by skipCurrentElement. Otherwise the next
    // call would meet that tag and end the loop early, and the elements after it would be refused
    // as content behind <vorlage>.
    while (leser.Fehler.empty() && xml.readNextStartElement()) {
        if (vorlage->Liste.size() >= HoechsteElemente) {
            leser.Fehler = "mehr als " + std::to_string(HoechsteElemente) + " Elemente";
            break;
        }
        const QString art = xml.name().toString();
        if (art == QLatin1String("text")) {
            TTextElement t;
            if (!leser.Text(t)) break;
            t.Formel = true; // a fixed text of the template: its symbols in the pages' notation
            vorlage->Liste.push_back({t, -1});
        } else if (art == QLatin1String("feld")) {
            TFeld feld;
            if (!leser.Hat("quelle") || !leser.Hat("name")) {
                leser.Fehler = "Element <feld> ohne quelle und name";
                break;
            }
            feld.Quelle = Utf8ToCp1252(leser.Attribut("quelle"));
            feld.Name = Utf8ToCp1252(leser.Attribut("name"));
            if (!leser.Schalter("ueberlauf", feld.Ueberlauf, false) || !leser.Schalter("rtf", feld.Rtf, false)
                || !leser.Text(feld.Text))
                break;
            // The size before the push_back below is the new field's index, 0 for the first.
            // Swapping the two lines, or later removing or reordering fields, would make entries
            // point at the wrong field.
            vorlage->Liste.push_back({TTextElement{}, static_cast<int>(vorlage->FeldListe.size())});
            vorlage->FeldListe.push_back(std::move(feld));
        } else if (art == QLatin1String("linie")) {
            TLinienElement l;
            if (!leser.Zahl("x", l.Von.x) || !leser.Zahl("y", l.Von.y) || !leser.Zahl("x2", l.Bis.x)
                || !leser.Zahl("y2", l.Bis.y) || !leser.Zahl("stift", l.Stift, 1)
                || !leser.Farbe("farbe", l.Farbe, TColor(0, 0, 0)))
                break;
            vorlage->Liste.push_back({l, -1});
            xml.skipCurrentElement();
        } else if (art == QLatin1String("rahmen") || art == QLatin1String("flaeche")) {
            TRahmenElement r;
            const bool flaeche = art == QLatin1String("flaeche");
            if (!leser.Rechteck(r.Rechteck)) break;
            // The attribute farbe is the fill colour of a <flaeche> but the line colour of a
            // <rahmen>, which is filled only when it has fuellung.
            if (flaeche) {
                r.Stift = 0;
                r.Gefuellt = true;
                if (!leser.Farbe("farbe", r.Fuellung, TColor(255, 255, 255))) break;
            } else {
                if (!leser.Zahl("stift", r.Stift, 1) || !leser.Farbe("farbe", r.Farbe, TColor(0, 0, 0))) break;
                r.Gefuellt = leser.Hat("fuellung");
                if (!leser.Farbe("fuellung", r.Fuellung, TColor(255, 255, 255))) break;
            }
            vorlage->Liste.push_back({r, -1});
            xml.skipCurrentElement();
        } else if (art == QLatin1String("bild")) {
            TBildElement b;
            if (!leser.Rechteck(b.Rechteck)) break;
            const std::string datei = Utf8ToCp1252(leser.Attribut("datei"));
            // Refused are a missing or empty name, a leading slash and ".." anywhere, even in
            // "a..b.png". A subfolder as in "logos/a.png" is accepted.
            if (datei.empty() || datei.find("..") != std::string::npos || datei[0] == '/') {
                leser.Fehler = "das Bild \"" + datei + "\" liegt nicht im Ordner der Vorlage";
                break;
            }
            gdi::TBild bild;
            // Read while loading, so an unreadable picture fails the template before it is put
            // onto a page.
            const auto ergebnis = gdi::BildLesen((ordner + datei).c_str(), bild);
            if (ergebnis != gdi::TBildErgebnis::Gelesen) {
                leser.Fehler = "das Bild \"" + ordner + datei + "\" "
                    + (ergebnis == gdi::TBildErgebnis::ZuGross ? "ist zu gro\xdf" : "ist nicht lesbar");
                break;
            }
            b.Bild = bild.Bild;
            vorlage->Liste.push_back({b, -1});
            xml.skipCurrentElement();
        } else {
            leser.Fehler = "unbekanntes Element <" + art.toStdString() + ">";
        }
    }
    // After </vorlage> only blanks, comments and processing instructions: a file that goes
    // on would otherwise lose its rest without a word.
    while (leser.Fehler.empty() && !xml.hasError() && !xml.atEnd()) {
        // Reading on to the end also brings out XML errors behind the root, which fertig then
        // reports.
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement || (token == QXmlStreamReader::Characters && !xml.isWhitespace())
            || token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            leser.Fehler = "Inhalt nach dem Ende von <vorlage> (Zeile " + std::to_string(xml.lineNumber()) + ")";
    }
    return fertig();
}

// Fills each field with this source and name, not just the first, so a value shown twice needs one
// call. The comparison is exact, upper and lower case included. The text stays until it is set
// again, also when the template is put onto further pages.
bool TBerichtVorlage::SetFieldAsString(const std::string& quelle, const std::string& name, const std::string& text)
{
    bool gefunden = false;
    for (TFeld& f : FeldListe) {
        if (f.Quelle == quelle && f.Name == name) {
            f.Text.Text = text;
            gefunden = true;
        }
    }
    return gefunden;
}
