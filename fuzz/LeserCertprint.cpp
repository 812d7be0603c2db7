// certprint's settings file: whatever it holds reads into values within their forms (web
// addresses only https, texts on one line), reads the same a second time, and what a save
// writes of them reads back as it was written; an old scrambled password is found or not
// without harm.

#include "LeserHilfen.h"

#include "druck/Koordinaten.h"
#include "einstellungen/Einstellungen.h"
#include "wohnen/Archivliste.h"
#include "controls/TEingabeGrid.h"
#include "vorlagen/TLayoutBauer.h"

#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

const char* Einstellungsleser = "certprinteinstellungen";

std::vector<TMuster> EinstellungenMuster()
{
    const std::string pfad = Ordner(Einstellungsleser, true) + "vexa.ini";
    certprint::TEinstellungen w;
    w.smtp_server = "mail.intern";
    w.smtp_port = 587;
    w.authrequired = true;
    w.username = "hans";
    w.proxy = "proxy.intern";
    w.proxyport = 3128;
    w.maxwidth = 1024;
    w.standard_page_order = false;
    w.userid = "planer@example.org";
    w.name = "Hans M\xFCller";
    certprint::EinstellungenSchreiben(pfad, w, 0, certprint::SchreibfolgeAnzahl);
    std::string inhalt = DateiLesen(pfad);
    inhalt += "[http]\r\nversioncheck_url=https://127.0.0.1/version\r\n[user]\r\npassword=abc\r\n";
    return {{inhalt, {}, 0}};
}

bool Https(const std::string& a)
{
    std::string anfang = a.substr(0, 8);
    for (char& c : anfang)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return anfang == "https://";
}

bool EineZeile(const std::string& t) { return t.find_first_of("\r\n") == std::string::npos; }

void Pruefen(const certprint::TEinstellungen& w)
{
    for (const std::string* a :
         {&w.versioncheck_url, &w.download_url, &w.userdata_url, &w.guetesiegel_url, &w.guetesiegel_accepted_url})
        if (!a->empty() && !Https(*a)) Verletzt(Einstellungsleser, "an address that is not https was kept: " + *a);
    for (const std::string* t : {&w.smtp_server, &w.fromaddress, &w.fromname, &w.username, &w.proxy, &w.userid, &w.name,
                                 &w.firma, &w.strasse, &w.plz, &w.vexaNr})
        if (!EineZeile(*t)) Verletzt(Einstellungsleser, "a text over two lines");
    if (!w.password.empty() || !w.smtp_password.empty()) Verletzt(Einstellungsleser, "a password read from the file");
}

Befund EinstellungenLesenPruefen(std::string_view d)
{
    const std::string ordner = Ordner(Einstellungsleser);
    const std::string pfad = ordner + "fuzz.ini";
    DateiSchreiben(pfad, d);
    certprint::TEinstellungen a, b;
    certprint::EinstellungenLesen(pfad, a);
    Pruefen(a);
    certprint::EinstellungenLesen(pfad, b);
    if (!(a == b)) Verletzt(Einstellungsleser, "a second read differs");
    std::string kennwort;
    certprint::AltesKennwortLesen(pfad, kennwort);
    // What a save writes reads back; a second save of that gives the same values.
    const std::string neu = ordner + "gespeichert.ini";
    DateiSchreiben(neu, "");
    if (!certprint::EinstellungenSchreiben(neu, a, 0, certprint::SchreibfolgeAnzahl)) return Befund::Ganz;
    certprint::TEinstellungen c, e;
    certprint::EinstellungenLesen(neu, c);
    Pruefen(c);
    if (c.smtp_port != a.smtp_port || c.maxwidth != a.maxwidth || c.maxheight != a.maxheight ||
        c.proxyport != a.proxyport || c.show_warning != a.show_warning ||
        c.standard_page_order != a.standard_page_order || c.Mail_Checked_Date != a.Mail_Checked_Date)
        Verletzt(Einstellungsleser, "a number written does not read back");
    DateiSchreiben(neu, "");
    certprint::EinstellungenSchreiben(neu, c, 0, certprint::SchreibfolgeAnzahl);
    certprint::EinstellungenLesen(neu, e);
    if (!(c == e)) Verletzt(Einstellungsleser, "a save of the values read back reads differently");
    return Befund::Ganz;
}

// The archive list: whatever it holds reads into rows of eleven fields, at most the
// list's number of lines, and what a save writes of them reads back the same.
const char* ListenName = "certprintarchivliste";

std::vector<TMuster> ListenMuster()
{
    certprint::TArchivliste l(1, certprint::TArchivzeile(certprint::ArchivlisteFelder));
    for (const char* d : {"ABC123-0XYZ1.lumo", "Haus Nord.lumo"}) {
        certprint::TArchivzeile z(certprint::ArchivlisteFelder);
        z[0] = d, z[1] = "Weg 1, 12345 M\xFCnster", z[2] = "01.02.2024";
        l.push_back(z);
    }
    return {{certprint::ArchivlisteAlsText(l), {}, 0}};
}

Befund ListeLesenPruefen(std::string_view d)
{
    const std::string pfad = Ordner(ListenName) + "lumolist_WG.ini";
    DateiSchreiben(pfad, d);
    certprint::TArchivliste a;
    if (!certprint::ArchivlisteLaden(pfad, a)) Verletzt(ListenName, "a regular file was not read");
    if (a.size() > certprint::ArchivlisteHoechstZeilen) Verletzt(ListenName, "too many rows");
    for (const auto& z : a)
        if (z.size() != static_cast<size_t>(certprint::ArchivlisteFelder)) Verletzt(ListenName, "a row without eleven fields");
    if (!certprint::ArchivlisteSpeichern(pfad, a)) return Befund::Ganz;
    certprint::TArchivliste b;
    certprint::ArchivlisteLaden(pfad, b);
    // Rows of a line too long for a read stay too long; all others come back as they were.
    if (b.size() > a.size()) Verletzt(ListenName, "a save reads back with more rows");
    if (b.size() == a.size() && !(a == b)) Verletzt(ListenName, "a save reads back differently");
    return Befund::Ganz;
}

// The coordinate file of a template: whatever it holds reads into one row per line, each
// with its three fields free of TABs and line ends.
const char* KoordinatenName = "certprintkoordinaten";

std::vector<TMuster> KoordinatenMuster()
{
    return {{"2,5\t3,0\tSeite1\r\n1\t1\tGueltigBis\r\n0,5\t0,5\tBox_OL\r\n1,5\t1,5\tBox_UR\r\nEOF\t\t\r\n", {}, 0}};
}

Befund KoordinatenLesenPruefen(std::string_view d)
{
    const auto zeilen = certprint::KoordinatenAusText(d);
    size_t enden = 0;
    for (char c : d) enden += c == '\n';
    const size_t erwartet = d.empty() ? 0 : enden + (d.back() == '\n' ? 0 : 1);
    if (zeilen.size() != erwartet) Verletzt(KoordinatenName, "not one row per line");
    for (const auto& z : zeilen)
        for (const std::string* f : {&z.X, &z.Y, &z.Name})
            if (f->find_first_of("\t\n") != std::string::npos) Verletzt(KoordinatenName, "a field with a TAB or a line end");
    return Befund::Ganz;
}

// The forms' delimited grid file: whatever it holds reads within the grid's limits, and
// what a save writes of it reads back, after one round, unchanged.
const char* GridName = "certprintgrid";

std::vector<std::vector<std::string>> Zellen(const certprint::TEingabeGrid& g)
{
    std::vector<std::vector<std::string>> z(static_cast<size_t>(g.GetRowCount()));
    for (int r = 0; r < g.GetRowCount(); ++r)
        for (int c = 0; c < g.GetColCount(); ++c) z[static_cast<size_t>(r)].push_back(g.GetCell(c, r));
    return z;
}

std::vector<TMuster> GridMuster()
{
    certprint::TEingabeGrid g(nullptr, 1, 0, 0, 100, 100);
    g.SetDelimiter('\t');
    g.SetSize(3, 3);
    g.SetCell(0, 0, "Energietr\xE4ger");
    g.SetCell(1, 1, "Heiz\xF6l EL");
    g.SetCell(2, 2, "1.234,5");
    const std::string pfad = Ordner(GridName, true) + "grid.txt";
    g.SaveToFile(pfad);
    return {{DateiLesen(pfad), {}, 0}};
}

Befund GridLesenPruefen(std::string_view d)
{
    const std::string pfad = Ordner(GridName) + "grid.txt";
    DateiSchreiben(pfad, d);
    certprint::TEingabeGrid g(nullptr, 1, 0, 0, 100, 100);
    g.SetDelimiter('\t');
    if (!g.LoadFromFile(pfad)) {
        if (d.size() <= certprint::TEingabeGrid::HoechstBytes) Verletzt(GridName, "a regular file was not read");
        return Befund::Ganz;
    }
    if (g.GetRowCount() > certprint::TEingabeGrid::HoechstZeilen || g.GetColCount() > certprint::TEingabeGrid::HoechstSpalten)
        Verletzt(GridName, "more rows or columns than the grid takes");
    std::vector<std::vector<std::string>> runde[2];
    for (auto& z : runde) {
        if (!g.SaveToFile(pfad)) return Befund::Ganz;
        if (!g.LoadFromFile(pfad)) Verletzt(GridName, "a saved file was not read");
        z = Zellen(g);
    }
    if (runde[0] != runde[1]) Verletzt(GridName, "a save reads back differently");
    return Befund::Ganz;
}

// The layout description of a certificate template: whatever it holds builds a template or
// stops with its file and line; every point the coordinate file gets lies on the page, each
// row of three fields free of TABs and line ends.
const char* LayoutName = "certprintlayout";

std::vector<TMuster> LayoutMuster()
{
    return {{"# a page of every element\n"
             "seite\nmarke Seite1\n"
             "text 18 20 15 fett | ENERGIEAUSWEIS\n"
             "text 192 26 9 rechts | Geb\xC3\xA4udenutzfl\xC3\xA4" "che (A_{N})\n"
             "koordinaten aus\nfeld Aus 1 1\nkoordinaten an\n"
             "feld AN 62 102\nwert Skala 0.09 0\n"
             "linie 100 272 135 272 0.2\nrahmen 18 40 174 82\nflaeche 20 60 30 5 0.8\n"
             "kreuz cbNeubau 62 110\nkreuz cbGross 70 110 5\n"
             "bild Logo 20 237 70 28 ohnerahmen\nbild Foto 120 50 60 40\n"
             "farbskala 25 62 160 9\nfarbskala 110 192 76 5 400 ohnepunkte\n"
             "seite\ntext 20 30 8 | H'_{T} Ist-Wert\n",
             {}, 0}};
}

double Zentimeter(const std::string& t)
{
    std::string p = t;
    for (char& c : p)
        if (c == ',') c = '.';
    return std::strtod(p.c_str(), nullptr);
}

Befund LayoutLesenPruefen(std::string_view d)
{
    const std::string pfad = Ordner(LayoutName) + "fuzz.layout";
    DateiSchreiben(pfad, d);
    TLayoutBauer b;
    try {
        b.Lesen(pfad);
    } catch (const TLayoutFehler& f) {
        if (f.Text.rfind(pfad + ":", 0) != 0) Verletzt(LayoutName, "a refusal that names no file: " + f.Text);
        return Befund::Fehler;
    }
    if (b.Seiten == 0) return Befund::Fehler;
    const auto zeilen = certprint::KoordinatenAusText(b.Koordinaten + "EOF\t\t\r\n");
    for (const auto& z : zeilen) {
        if (z.Name.find_first_of("\t\r\n") != std::string::npos) Verletzt(LayoutName, "a name with a TAB or a line end");
        if (z.Name == "EOF") continue;
        const double x = Zentimeter(z.X), y = Zentimeter(z.Y);
        if (!(x >= 0 && x <= 29.7 && y >= 0 && y <= 29.7)) Verletzt(LayoutName, "a point off the page: " + z.X + " " + z.Y);
    }
    return Befund::Ganz;
}

} // namespace

void CertprintLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({GridName, GridMuster, GridLesenPruefen, SchnittBeliebig, Befund::Ganz});
    leser.push_back({Einstellungsleser, EinstellungenMuster, EinstellungenLesenPruefen, SchnittBeliebig, Befund::Ganz});
    leser.push_back({ListenName, ListenMuster, ListeLesenPruefen, SchnittBeliebig, Befund::Ganz});
    leser.push_back({KoordinatenName, KoordinatenMuster, KoordinatenLesenPruefen, SchnittBeliebig, Befund::Ganz});
    leser.push_back({LayoutName, LayoutMuster, LayoutLesenPruefen, SchnittBeliebig, Befund::Beliebig});
}

} // namespace fuzz
