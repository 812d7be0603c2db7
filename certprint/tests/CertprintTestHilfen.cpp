/*
 * Supplies the shared tools of the tests: resetting the program's start state, a fake form that
 * logs its calls, reading words with their positions from a finished PDF, checking a filled form
 * against its template, and typing into controls. For the PDF checks, Seitenwoerter gets the word
 * boxes from pdftotext, Symbolwoerter joins split symbols, and Beieinander decides whether a label
 * and its figure stand together. FormularPruefen draws through a checking kit onto the real
 * template and returns its findings, which BefundePruefen sets against a list of known ones. The
 * external programs pdftotext and pdftoppm have to be on the path.
 */
#include "CertprintTestHilfen.h"

#include "controls/TEingabeGrid.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "druck/Formpruefung.h"

#include "pdf/TPdfDokument.h"
#include "vorlagen/Layouttext.h"
#include "win/Codepage1252.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace certprint_test {

TApplication& App()
{
    // Made at the first call and not deleted, so it serves all tests of the process and no
    // destructor runs at exit.
    static TApplication* app = new TApplication("certprint_tests", "certprint");
    return *app;
}

std::string Bilddatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

void StartZuruecksetzen(std::vector<std::string> parameter)
{
    // These values are global and outlive a test. They are reset before the parameters are set and
    // the common services renewed, so nothing from an earlier test carries over into either step.
    certprint::Startwerte() = certprint::TStartwerte();
    certprint::ParameterSetzen(std::move(parameter));
    certprint::VexaCommonsNeu();
}

bool TFormularFake::DateiOeffnen(const std::string& datei, bool archiv, bool still)
{
    // The flags appear in the log only when set: opening a.lumo as an archive and not silently
    // gives "oeffnen a.lumo archiv".
    Protokoll.push_back("oeffnen " + datei + (archiv ? " archiv" : "") + (still ? " still" : ""));
    // The messages are shown during the call and before its result, as from a form that complains
    // while it loads.
    for (const std::string& m : Meldungen) certprint::VexaCommons().MyShowMessage(m);
    return OeffnenGelingt;
}

bool TFormularFake::PDFAusgabe(int art)
{
    Protokoll.push_back("pdf " + std::to_string(art));
    return PdfGelingt;
}

certprint::TFormularFabrik Fabrik(std::vector<std::string>& protokoll, std::function<void(TFormularFake&)> einrichten)
{
    // The log is captured by reference and has to outlive the factory and its forms; the setup
    // function is copied. Factory and forms write to the same log, so it shows the order of
    // creation and calls.
    return [&protokoll, einrichten](bool nwg) -> std::unique_ptr<certprint::TZertifikatFormular> {
        protokoll.push_back(nwg ? "NWG" : "WG");
        // The setup runs before the caller receives the form, so results and messages are in place
        // for its first call.
        auto f = std::make_unique<TFormularFake>(protokoll, nwg);
        if (einrichten) einrichten(*f);
        return f;
    };
}

namespace {

std::string Entitaeten(std::string t)
{
    // "&amp;" comes last: decoded earlier, "&amp;lt;" would turn into "&lt;" and then wrongly into
    // "<". Searching on from p + 1 keeps a freshly inserted "&" from being read again.
    for (const auto& [e, z] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
                               std::pair{"&apos;", "'"}, std::pair{"&#39;", "'"}, std::pair{"&amp;", "&"}})
        for (size_t p = t.find(e); p != std::string::npos; p = t.find(e, p + 1)) t.replace(p, std::strlen(e), z);
    return t;
}

// A coordinate of pdftotext's word boxes, with its point whatever the program's locale.
double Koordinate(const std::string& t)
{
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Every place of the words of `phrase`, one after the other on one line, as one box.
std::vector<TWort> Stellen(const std::vector<TWort>& woerter, const std::string& phrase)
{
    // Joined first, so that a phrase can name a symbol with its index as one word, such as "q_P".
    const std::vector<TWort> seite = Symbolwoerter(woerter);
    std::vector<std::string> teile;
    std::istringstream in(phrase);
    for (std::string t; in >> t;) teile.push_back(t);
    std::vector<TWort> stellen;
    // An empty phrase would otherwise match at every word.
    if (teile.empty()) return stellen;
    for (size_t i = 0; i + teile.size() <= seite.size(); ++i) {
        TWort box = seite[i];
        bool gleich = true;
        for (size_t k = 0; k < teile.size() && gleich; ++k) {
            const TWort& w = seite[i + k];
            // The tops may differ by less than 2 pt from that of the first word, which keeps a
            // phrase from running over into the next line.
            gleich = w.Text == teile[k] && std::abs(w.Y0 - seite[i].Y0) < 2;
            box.X0 = std::min(box.X0, w.X0), box.X1 = std::max(box.X1, w.X1);
            box.Y0 = std::min(box.Y0, w.Y0), box.Y1 = std::max(box.Y1, w.Y1);
        }
        if (gleich) stellen.push_back(box);
    }
    return stellen;
}

} // namespace

std::vector<TWort> Symbolwoerter(const std::vector<TWort>& seite)
{
    std::vector<TWort> w;
    double basis = 0; // the last word's baseline without its index [pt]
    for (const TWort& t : seite) {
        // A piece belongs to the word before it if it starts within 0.3 pt of its end and its
        // bottom lies within 4 pt of the first piece's.
        if (!w.empty() && std::abs(t.X0 - w.back().X1) < 0.3 && std::abs(t.Y1 - basis) < 4) {
            TWort& v = w.back();
            // Y grows downwards, so a larger Y1 means a lowered piece: "q" ending at 100 followed
            // by "P" at 102 gives "q_P". The base stays that of the first piece, so normal text
            // after the index is joined without an underscore.
            v.Text += (t.Y1 > basis + 0.5 ? "_" : "") + t.Text;
            v.X1 = t.X1, v.Y0 = std::min(v.Y0, t.Y0), v.Y1 = std::max(v.Y1, t.Y1);
            continue;
        }
        w.push_back(t);
        basis = t.Y1;
    }
    return w;
}

std::vector<std::vector<TWort>> Seitenwoerter(const std::string& pdf)
{
    const std::string html = pdf + ".bbox.html";
    // An empty result means that pdftotext failed; a page without words still has its own empty
    // entry.
    if (std::system(("pdftotext -bbox '" + pdf + "' '" + html + "'").c_str()) != 0) return {};
    std::ifstream in(html, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::remove(html.c_str());
    std::vector<std::vector<TWort>> seiten;
    const std::string t = s.str();
    // Depends on the order in which pdftotext writes the attributes: left, top, right, bottom,
    // then the word itself.
    static const std::regex wort(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    size_t a = t.find("<page");
    while (a != std::string::npos) {
        const size_t e = t.find("</page>", a);
        // A page without its end tag reaches to the end of the text and is the last one read.
        const std::string seite = t.substr(a, e == std::string::npos ? std::string::npos : e - a);
        std::vector<TWort> woerter;
        for (std::sregex_iterator it(seite.begin(), seite.end(), wort), ende; it != ende; ++it)
            woerter.push_back({Entitaeten((*it)[5]), Koordinate((*it)[1]), Koordinate((*it)[2]), Koordinate((*it)[3]),
                               Koordinate((*it)[4])});
        // Added even when empty, so that index n - 1 remains page n.
        seiten.push_back(std::move(woerter));
        a = e == std::string::npos ? e : t.find("<page", e);
    }
    return seiten;
}

std::string Seitentext(const std::vector<TWort>& seite)
{
    std::string t;
    for (const TWort& w : seite) t += (t.empty() ? "" : " ") + w.Text;
    return t;
}

bool Beieinander(const std::vector<TWort>& seite, const std::string& label, const std::string& figur, TLage lage)
{
    // Label and figure may both occur several times; one fitting pair is enough.
    for (const TWort& l : Stellen(seite, label))
        for (const TWort& f : Stellen(seite, figur)) {
            // The horizontal ranges overlap, with 2 pt to spare on either side.
            const bool spalte = f.X0 <= l.X1 + 2 && f.X1 >= l.X0 - 2;
            switch (lage) {
            case TLage::Rechts:
                // On the same line means that the middles are at most 3 pt apart, which allows for
                // different font sizes. There is no limit on the distance to the right.
                if (std::abs((f.Y0 + f.Y1) / 2 - (l.Y0 + l.Y1) / 2) <= 3 && f.X0 >= l.X1 - 1) return true;
                break;
            case TLage::Unter:
                // At most 30 pt below the label: with the label ending at 100, a figure starting
                // at 125 counts and one at 131 does not.
                if (spalte && f.Y0 >= l.Y1 - 1 && f.Y0 - l.Y1 <= 30) return true;
                break;
            case TLage::Ueber:
                if (spalte && f.Y1 <= l.Y0 + 1 && l.Y0 - f.Y1 <= 25) return true;
                break;
            }
        }
    return false;
}

void PaareAufSeitePruefen(const std::vector<TWort>& seite, int nr, std::span<const TLabelPaar> paare)
{
    // Pairs not meant for this page are skipped. The whole page text goes into the message,
    // because the expected words alone would not show what was printed instead.
    for (const TLabelPaar& p : paare)
        if (std::find(p.seiten.begin(), p.seiten.end(), nr) != p.seiten.end())
            EXPECT_TRUE(Beieinander(seite, p.label, p.figur, p.lage))
                << "page " << nr << ": " << p.label << " / " << p.figur << "\n" << Seitentext(seite);
}

} // namespace certprint_test

namespace certprint_test {

namespace {

// A layout description's number: a decimal point, whatever the locale.
double Laenge(const std::string& wort)
{
    double wert = 0;
    std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    return wert;
}

// The lines (of lines, frames and framed boxes) and the printed texts of the layout
// description, page by page; "einfuegen" takes the file beside it.
void VorlageLesen(certprint::TFormpruefung& p, pdf::TPdfDokument& d, int normal, int fett, const std::string& datei,
                  int& seite)
{
    std::ifstream in(datei, std::ios::binary);
    // A failed assertion leaves this call alone; a caller, including the outer file of an
    // "einfuegen", carries on.
    ASSERT_TRUE(in) << datei;
    // Without a slash, rfind gives npos, and adding 1 makes it 0, so the folder is empty and
    // includes are looked up by their bare name.
    const std::string ordner = datei.substr(0, datei.rfind('/') + 1);
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        std::string text;
        // The printed text is cut off before the line is split, so its blanks survive and a word
        // such as "fett" in it is not taken for an option. One blank after the bar is dropped.
        if (const size_t bar = zeile.find('|'); bar != std::string::npos) {
            text = zeile.substr(bar + 1);
            if (!text.empty() && text.front() == ' ') text.erase(0, 1);
            zeile.erase(bar);
        }
        std::istringstream w(zeile);
        std::vector<std::string> t;
        for (std::string x; w >> x;) t.push_back(x);
        if (t.empty() || t[0][0] == '#') continue;
        // A missing number counts as 0.
        const auto zahl = [&](size_t i) { return i < t.size() ? Laenge(t[i]) : 0.0; };
        // Takes a corner with width and height and adds the four sides: 20 30 50 10 gives lines
        // between (20, 30) and (70, 40).
        const auto rahmen = [&](double x, double y, double b, double h) {
            auto& l = p.Vorlagenlinien[seite];
            l.push_back({x, y, x + b, y}), l.push_back({x + b, y, x + b, y + h});
            l.push_back({x, y + h, x + b, y + h}), l.push_back({x, y, x, y + h});
        };
        // The page counter is passed by reference, so a "seite" in the included file also counts
        // for the lines after the include.
        if (t[0] == "einfuegen" && t.size() > 1) VorlageLesen(p, d, normal, fett, ordner + t[1], seite);
        else if (t[0] == "seite") ++seite;
        else if (t[0] == "linie") p.Vorlagenlinien[seite].push_back({zahl(1), zahl(2), zahl(3), zahl(4)});
        else if (t[0] == "rahmen") rahmen(zahl(1), zahl(2), zahl(3), zahl(4));
        else if (t[0] == "kreuz") rahmen(zahl(2), zahl(3), t.size() > 4 ? zahl(4) : 3.5, t.size() > 4 ? zahl(4) : 3.5);
        else if (t[0] == "bild" && t.size() == 6) rahmen(zahl(2), zahl(3), zahl(4), zahl(5));
        else if (t[0] == "farbskala" && t.size() >= 5) rahmen(zahl(1), zahl(2), zahl(3), zahl(4));
        else if (t[0] == "text") {
            const bool f = std::find(t.begin(), t.end(), "fett") != t.end();
            const bool rechts = std::find(t.begin(), t.end(), "rechts") != t.end();
            const double x = zahl(1), y = zahl(2), groesse = zahl(3);
            // As the template builder sets it: an index lowered and smaller.
            const auto stuecke = layouttext::Stuecke(text);
            ASSERT_TRUE(stuecke) << datei << ": " << text;
            // The width is measured in the selected font, so the selection has to come first.
            d.SelectFont(f ? fett : normal);
            const double b = layouttext::Breite(d, *stuecke, groesse);
            const bool index = std::any_of(stuecke->begin(), stuecke->end(), [](const auto& s) { return s.Index; });
            // Points to millimetres: size 10 gives about 3.53.
            const double em = groesse * 25.4 / 72; // [mm]
            const double links = rechts ? x - b : x;
            // The box reaches from 0.7 em above the baseline to 0.12 em below it, and further down
            // if there is an index. At size 10 and y = 50 that is about 47.5 to 50.4.
            const double unten = y + 0.12 * em + (index ? layouttext::Senkung(groesse) : 0);
            p.Vordrucke[seite].push_back({Cp1252ToUtf8(layouttext::Klartext(*stuecke)), {links, y - 0.7 * em, links + b, unten}});
        }
    }
}

} // namespace

std::vector<std::string> FormularPruefen(const std::string& vorlage, const std::string& koordinaten,
                                         const std::string& name,
                                         const std::function<void(certprint::TPdfKit&, int, int)>& schreiben,
                                         const std::string& layout)
{
    pdf::TPdfDokument d;
    // Without template or coordinates nothing can be checked, so these two failures return at
    // once; later ones are collected.
    if (d.LoadFromFile(vorlage.c_str()) != 1) return {name + ": the template " + vorlage + " cannot be read"};
    const int normal = d.AddStandardFont(pdf::TStandardFont::Helvetica);
    const int fett = d.AddStandardFont(pdf::TStandardFont::HelveticaBold);
    d.SelectFont(normal);
    d.SelectPage(1);
    d.SetFillColor(0, 0, 0);
    // The coordinates go into the global services, where they have to be before the writer runs.
    if (!certprint::VexaCommons().LoadCoor(koordinaten)) return {name + ": the coordinates " + koordinaten + " cannot be read"};
    certprint::TPdfDokumentKit kit(d);
    // The checker wraps the kit that wraps the document, so the writer's calls go through the
    // check.
    certprint::TFormpruefung pruefung(kit);
    if (!layout.empty()) {
        // Page 0 until the first "seite" line, which makes the pages count from 1.
        int seite = 0;
        VorlageLesen(pruefung, d, normal, fett, layout, seite);
        // Reading the layout may leave the bold font selected; the writer starts from the normal
        // one either way.
        d.SelectFont(normal);
    }
    schreiben(pruefung, normal, fett);
    std::vector<std::string> befunde;
    const std::string pdf = Bilddatei(name + ".pdf");
    if (d.SaveToFile(pdf.c_str()) != 1) befunde.push_back(name + ": " + pdf + " not saved");
    // The pages to look at.
    const std::string befehl = "pdftoppm -r 60 -png '" + pdf + "' '" + Bilddatei(name) + "'";
    if (std::system(befehl.c_str()) != 0) befunde.push_back(name + ": no pictures of " + pdf);
    for (const std::string& b : pruefung.Befunde(Druckbereich)) befunde.push_back(name + ", " + b);
    return befunde;
}

void BefundePruefen(const std::vector<std::string>& befunde, const std::set<std::string>& offen)
{
    std::set<std::string> gefunden;
    for (const std::string& b : befunde) {
        // A known finding has to match to the letter, and one that no longer turns up fails as
        // well, so the list cannot go stale.
        if (offen.count(b)) gefunden.insert(b);
        else ADD_FAILURE() << b;
    }
    for (const std::string& b : offen) EXPECT_TRUE(gefunden.count(b)) << "no longer found: " << b;
}

namespace {

// Into the line edit with its text selected: typed key by key, or pasted.
void Eingeben(QLineEdit& zeile, const std::string& text, bool einfuegen)
{
    // With everything selected, the first key or the paste replaces the old text.
    zeile.selectAll();
    const QString t = QString::fromStdString(Cp1252ToUtf8(text));
    if (einfuegen) {
        QApplication::clipboard()->setText(t);
        QTest::keyClick(&zeile, Qt::Key_V, Qt::ControlModifier);
    } else {
        // A key of the keyboard's letters; the umlauts and others with their text alone, as an
        // input method sends them.
        for (const QChar c : t) {
            if (c.unicode() < 0x80) QTest::keyClick(&zeile, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, &zeile, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

void Tippen(certprint::TEingabeGrid& grid, int col, int row, const std::string& text, bool einfuegen)
{
    QTableWidget* t = grid.GetTable();
    ASSERT_NE(t, nullptr);
    // The model takes the row first, the opposite of this function's arguments.
    const QModelIndex i = t->model()->index(row, col);
    t->setCurrentIndex(i);
    t->edit(i);
    QWidget* editor = t->indexWidget(i);
    ASSERT_NE(editor, nullptr) << "no editor in cell " << col << "," << row;
    // A cell with a choice list has a combo box as its editor, and the typing goes to the line
    // edit inside it.
    auto* box = qobject_cast<QComboBox*>(editor);
    QLineEdit* zeile = box ? box->lineEdit() : qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(zeile, nullptr);
    Eingeben(*zeile, text, einfuegen);
    // The view takes the editor's text after Enter, in a queued call.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(t->indexWidget(i), nullptr) << "the editor of cell " << col << "," << row << " stays open";
}

void Tippen(TEdit& edit, const std::string& text, bool einfuegen)
{
    QWidget* w = edit.GetWidget();
    QLineEdit* zeile = qobject_cast<QLineEdit*>(w);
    // The control's widget may be the line edit itself or merely contain one. No Enter follows, so
    // the text is left as it stands while typing.
    if (!zeile && w) zeile = w->findChild<QLineEdit*>();
    ASSERT_NE(zeile, nullptr);
    Eingeben(*zeile, text, einfuegen);
}

} // namespace certprint_test
