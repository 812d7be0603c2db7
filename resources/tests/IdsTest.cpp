// The ids headers and the resource scripts name the same numbers: an id the code names
// that its script lacks, or a resource of the script without a name, is reported. And
// datacore and the upgrade serve their own texts without the program's table.

#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include "win/ResourceScript.h"
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes of the sources as they are, including those above 127. A file that
// can't be opened gives an empty string, not an error.
std::string Inhalt(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Takes a header or script apart for the negative cases by dropping the first line that contains
// teil; later lines with the same text stay. If no line contains it, the expectation fails here,
// because the case would otherwise compare texts nobody had changed.
std::string OhneZeile(const std::string& text, const std::string& teil)
{
    std::istringstream zeilen(text);
    std::string zeile, rest;
    bool weg = false;
    while (std::getline(zeilen, zeile))
        if (!weg && zeile.find(teil) != std::string::npos) weg = true;
        else rest += zeile + "\n";
    EXPECT_TRUE(weg) << teil;
    return rest;
}

// The names of a header: "constexpr UINT NAME = <number>;", and the names listed in its
// array OhneRessource. Messages (WM_) and window ids (IDW_) name no resource.
struct TKopf {
    // Keyed by name, so two names may share one number. A name read twice keeps the value read
    // last.
    std::map<std::string, long> Namen;
    std::set<std::string> OhneRessource;
    // Complete messages about values that can't be read; Abweichungen starts its own list with
    // them.
    std::vector<std::string> Fehler;
};

// Collects the named numbers first and the OhneRessource list second. The array's own declaration
// also begins with constexpr, but the "[]" after its name keeps it from matching as an entry, so
// it never ends up in Namen.
TKopf KopfLesen(const std::string& text)
{
    TKopf k;
    // Every entry begins with "constexpr": the expression is tried only where that word
    // stands, as the search through the whole text would find them, one after another.
    static const std::regex eintrag(R"(constexpr\s+UINT\s+(\w+)\s*=\s*([^;]+);)"), zahl(R"(\d+)");
    std::smatch treffer;
    for (size_t p = text.find("constexpr"); p != std::string::npos; p = text.find("constexpr", p)) {
        if (!std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(p), text.end(), treffer, eintrag,
                               std::regex_constants::match_continuous)) {
            // Another kind of constexpr stands here. One step forward is enough for the next find
            // to move on to the following occurrence.
            ++p;
            continue;
        }
        // Continue behind the semicolon of the entry just read, so no part of it is looked at
        // again.
        p += static_cast<size_t>(treffer.length(0));
        const std::string name = treffer[1], wert = treffer[2];
        // These are passed over before their value is checked, so a message or window id written
        // as a sum is no error.
        if (name.rfind("WM_", 0) == 0 || name.rfind("IDW_", 0) == 0) continue;
        // The whole value must be digits: "1070" is taken, while "0x42E" or "BASIS + 1" becomes a
        // message and the name stays out of Namen.
        if (!std::regex_match(wert, zahl)) k.Fehler.push_back(name + " is no plain number: " + wert);
        else k.Namen[name] = std::stol(wert);
    }
    // The list may run over several lines, as everything up to the closing brace is captured; its
    // words are then picked out one by one, whatever separates them.
    static const std::regex liste(R"(OhneRessource\[\]\s*=\s*\{([^}]*)\})");
    if (std::smatch m; std::regex_search(text, m, liste)) {
        const std::string namen = m[1];
        static const std::regex wort(R"(\w+)");
        for (auto it = std::sregex_iterator(namen.begin(), namen.end(), wort); it != std::sregex_iterator(); ++it)
            k.OhneRessource.insert(it->str());
    }
    return k;
}

// What a script holds, by kind.
struct TSkript {
    // Sets, since the same control number may well occur in many dialogs and one name answers for
    // all of them.
    std::set<long> Texte, Dialoge, Steuerelemente, Menues, Befehle, Bilder, Symbole;
};

// Parses the script and reduces it to bare numbers per kind. A parse failure fails the running
// test at once, and the text left in fehler also becomes an entry in the list of Abweichungen.
TSkript SkriptLesen(const std::string& text, std::string* fehler)
{
    TResourceScript s;
    EXPECT_TRUE(ParseResourceScript(text.data(), text.size(), "", s, fehler)) << *fehler;
    TSkript k;
    for (const auto& [id, t] : s.Strings) k.Texte.insert(id);
    for (const auto& [id, d] : s.Dialogs) {
        k.Dialoge.insert(id.Number());
        for (const TControlTemplate& c : d.Controls)
            if (c.Id > 9) k.Steuerelemente.insert(c.Id); // -1 and the dialog results need no name
    }
    // A std::function, because the lambda has to call itself for submenus. A popup contributes
    // only the items below it, and separators contribute nothing.
    std::function<void(const std::vector<TMenuItemTemplate>&)> punkte = [&](const auto& items) {
        for (const TMenuItemTemplate& p : items)
            if (p.Popup) punkte(p.Items);
            else if (!p.Separator) k.Befehle.insert(p.Id);
    };
    for (const auto& [id, m] : s.Menus) {
        k.Menues.insert(id.Number());
        punkte(m.Items);
    }
    for (const auto& [id, b] : s.Bitmaps) k.Bilder.insert(id.Number());
    for (const auto& [id, b] : s.Icons) k.Symbole.insert(id.Number());
    return k;
}

// Every disagreement of a header (with the window layer's own command names) and its script.
std::vector<std::string> Abweichungen(const std::string& kopfText, const std::string& skriptText,
                                      const std::string& fensterschichtText = {})
{
    // Compares in both directions: first each name of the header against the script, then each
    // number of the script against the names. The order of the messages is part of the result, as
    // the tests compare whole lists: header errors, a script error, broken ranges, names by
    // ascending number, the exception list, then the script's leftovers kind by kind.
    TKopf kopf = KopfLesen(kopfText);
    std::vector<std::string> a = kopf.Fehler;
    std::string fehler;
    const TSkript s = SkriptLesen(skriptText, &fehler);
    if (!fehler.empty()) a.push_back(fehler);

    // A range's first and last name stand for every number between.
    std::multimap<long, std::string> namen;
    // One number can carry several names, such as a command and a text with the same id, hence the
    // multimap from number to name.
    for (const auto& [name, wert] : kopf.Namen) {
        const auto e = name.rfind("_ERSTER");
        // The suffix counts only at the very end of the name; 7 is the length of "_ERSTER".
        if (e != std::string::npos && e + 7 == name.size()) {
            const std::string basis = name.substr(0, e);
            const auto letzter = kopf.Namen.find(basis + "_LETZTER");
            // A range without its last name, or one that ends before it starts, can't be expanded.
            // It gives this one message and none of its numbers gets a name.
            if (letzter == kopf.Namen.end() || letzter->second < wert) {
                a.push_back(name + " has no last id after it");
                continue;
            }
            // The made-up names count from 0. With IDS_X_ERSTER = 9501 and IDS_X_LETZTER = 9512
            // the loop enters IDS_X_0 for 9501 up to IDS_X_11 for 9512, and messages use these
            // names.
            for (long n = wert; n <= letzter->second; ++n) namen.emplace(n, basis + "_" + std::to_string(n - wert));
        } else if (name.size() < 8 || name.compare(name.size() - 8, 8, "_LETZTER") != 0) {
            // A last name isn't entered itself, because the range has already given its number a
            // name. The length is tested first, since size() - 8 would wrap around for a shorter
            // name.
            namen.emplace(wert, name);
        }
    }
    // The prefix includes the underscore: "CM_BAUTEIL_NEU" gives "CM_". For a name without an
    // underscore npos + 1 is 0, so the prefix is empty and the name is reported as unknown.
    const auto art = [](const std::string& name) { return name.substr(0, name.find('_') + 1); };
    // A number counts as named only if one of its names has a prefix that suits the kind of
    // resource. An IDC_ name with the same number doesn't name a text.
    const auto benannt = [&](long id, std::initializer_list<const char*> arten) {
        const auto [von, bis] = namen.equal_range(id);
        for (auto it = von; it != bis; ++it)
            for (const char* p : arten)
                if (art(it->second) == p) return true;
        return false;
    };

    for (const auto& [id, name] : namen) {
        const std::string p = art(name);
        bool da = false;
        // A command is satisfied by a menu item, a text or a bitmap with its number, as it may
        // appear in the script in any of these forms. The other prefixes accept exactly one kind.
        if (p == "IDS_") da = s.Texte.count(id);
        else if (p == "CM_") da = s.Befehle.count(id) || s.Texte.count(id) || s.Bilder.count(id);
        else if (p == "IDD_") da = s.Dialoge.count(id);
        else if (p == "IDC_") da = s.Steuerelemente.count(id);
        else if (p == "IDM_") da = s.Menues.count(id);
        else if (p == "IDB_") da = s.Bilder.count(id);
        else if (p == "IDI_") da = s.Symbole.count(id);
        else {
            a.push_back(name + " has no known prefix");
            continue;
        }
        // The exception list works both ways: it excuses a missing resource, but an excused name
        // whose resource does exist is reported too, so the list can't go stale.
        const bool ohne = kopf.OhneRessource.count(name) > 0;
        if (!da && !ohne) a.push_back(name + " (" + std::to_string(id) + ") is missing in the script");
        if (da && ohne) a.push_back(name + " (" + std::to_string(id) + ") is in the script, though listed without resource");
    }
    // An entry whose name has gone from the header would excuse nothing, so it has to go as well.
    for (const std::string& name : kopf.OhneRessource)
        if (!kopf.Namen.count(name)) a.push_back(name + " is listed without resource but not named");

    // The window layer's commands name menu items too.
    std::set<long> fensterschicht;
    // Only the numbers of the CM_ names matter here. Without a third argument the text is empty,
    // and so is this set.
    for (const auto& [name, wert] : KopfLesen(fensterschichtText).Namen)
        if (art(name) == "CM_") fensterschicht.insert(wert);
    const auto ohneNamen = [&](const std::set<long>& ids, std::initializer_list<const char*> arten, const char* was) {
        for (long id : ids)
            if (!benannt(id, arten)) a.push_back(std::string(was) + " " + std::to_string(id) + " of the script has no name");
    };
    ohneNamen(s.Texte, {"IDS_", "CM_"}, "text");
    // Menu items are checked apart from the other kinds, because only they may take their name
    // from the window layer.
    for (long id : s.Befehle)
        if (!benannt(id, {"CM_"}) && !fensterschicht.count(id))
            a.push_back("menu item " + std::to_string(id) + " of the script has no name");
    ohneNamen(s.Dialoge, {"IDD_"}, "dialog");
    ohneNamen(s.Steuerelemente, {"IDC_"}, "control");
    ohneNamen(s.Menues, {"IDM_"}, "menu");
    // A bitmap may belong to a command and then needs no IDB_ name, matching the rule for CM_
    // above.
    ohneNamen(s.Bilder, {"IDB_", "CM_"}, "bitmap");
    ohneNamen(s.Symbole, {"IDI_"}, "icon");
    return a;
}

// A deliverable's headers and scripts; several files of one side are separated by '|'.
struct TPaar {
    const char* kopf;
    const char* skript;
};
// Each pair is compared as one joined text per side, so an id may be declared in any header of its
// pair and used in any of its scripts. A new file must be added to the pair it belongs to, or its
// ids appear as missing or unnamed. The negative cases pick pairs by index 0 to 2, so those three
// keep their places.
constexpr TPaar Paare[] = {
    {"envelo/programm/EnveloIds.h|envelo/programm/ProjektIds.h|envelo/programm/BibliothekIds.h|envelo/programm/AufmassIds.h|"
     "envelo/programm/FensterIds.h|dewpoint/glaser/DiagrammTexte.h|envelo/sommer/SommerIds.h|envelo/programm/BauteilIds.h|"
     "envelo/shell/HauptmenueIds.h|"
     "envelo/shell/DatenblattIds.h|envelo/blaetter/BlattIds.h|envelo/blaetter/BlattdatenIds.h|envelo/blaetter/EinstellungenIds.h|"
     "envelo/programm/HuellTexte.h|envelo/programm/ProjektDialoge.h|envelo/blaetter/SeitenlistenIds.h|"
     "envelo/blaetter/bauphysik/BauphysikIds.h|envelo/blaetter/ausweise/AnlagenIds.h|envelo/blaetter/bauphysik/TabellenblaetterIds.h|"
     "envelo/blaetter/bauphysik/AnforderungenIds.h|envelo/blaetter/bauphysik/RenovierungIds.h|envelo/blaetter/bauphysik/ZusatzanforderungenIds.h|"
     "envelo/blaetter/SeitenbearbeitungIds.h|envelo/blaetter/bauphysik/FensterblattIds.h|"
     "envelo/blaetter/bauphysik/ProjektblattIds.h|envelo/blaetter/bauphysik/PhysikblattIds.h|envelo/project/NachweisIds.h|"
     "envelo/blaetter/bauphysik/BerechnungsgrundlagenIds.h|envelo/blaetter/ausweise/AusweisIds.h",
     "resources/envelo/envelo.rc|resources/envelo/projekt.rc|resources/envelo/bibliothek.rc|resources/envelo/aufmass.rc|"
     "resources/envelo/fenster.rc|resources/envelo/diagramme.rc|resources/envelo/sommer.rc|resources/envelo/bauteil.rc|"
     "resources/envelo/hauptmenue.rc|"
     "resources/envelo/datenblaetter.rc|resources/envelo/blattdaten.rc|resources/envelo/einstellungen.rc|"
     "resources/envelo/huelle.rc|resources/envelo/seitenlisten.rc|resources/envelo/bauphysik.rc|"
     "resources/envelo/anlagenbewertung.rc|resources/envelo/tabellenblaetter.rc|"
     "resources/envelo/anforderungen.rc|resources/envelo/renovierung.rc|resources/envelo/zusatzanforderungen.rc|"
     "resources/envelo/seitenbearbeitung.rc|resources/envelo/fensterblatt.rc|resources/envelo/projektblatt.rc|"
     "resources/envelo/physikblaetter.rc|resources/envelo/nachweise.rc|"
     "resources/envelo/berechnungsgrundlagen.rc|resources/envelo/energieausweis.rc"},
    {"datacore/texte/DatacoreIds.h", "resources/datacore/datacore.rc"},
    {"upgrader/common/UpgraderIds.h", "resources/upgrader/upgrader.rc"},
    {"envelo/programm/ZertifikatIds.h", "resources/envelo/zertifikat.rc"},
    {"envelo/blaetter/ausweise/WBAusweisIds.h", "resources/envelo/wbausweis.rc"},
    {"frontdesk/verwaltung/FrontdeskIds.h|frontdesk/verwaltung/DialogeIds.h", "resources/frontdesk/frontdesk.rc|resources/frontdesk/adressen.rc"},
    {"certprint/start/CertprintIds.h|certprint/wohnen/WohnenIds.h|certprint/agentur/AgenturIds.h|certprint/nichtwohnen/NichtwohnenIds.h",
     "resources/certprint/certprint.rc|resources/certprint/wohnen.rc|resources/certprint/agentur.rc|resources/certprint/nichtwohnen.rc"},
    {"dewpoint/glaser/GlaserIds.h|dewpoint/dialogs/KlimaIds.h", "resources/dewpoint/dewpoint.rc|resources/dewpoint/klima.rc"},
};

// Paths are relative to SOURCE_DIR. The line break after each file keeps the last line of one from
// running into the first line of the next.
std::string Quelle(const std::string& pfade)
{
    std::string text;
    std::istringstream liste(pfade);
    for (std::string pfad; std::getline(liste, pfad, '|');) text += Inhalt(std::string(SOURCE_DIR) + "/" + pfad) + "\n";
    return text;
}

TEST(Ids, EachDeliverablesHeaderAndScriptNameTheSameIds)
{
    const std::string owl = Quelle("platform/owl/OwlDefs.h");
    for (const TPaar& p : Paare) {
        const std::string kopf = Quelle(p.kopf), skript = Quelle(p.skript);
        ASSERT_FALSE(kopf.empty()) << p.kopf;
        ASSERT_FALSE(skript.empty()) << p.skript;
        // Comparing with an empty list instead of testing for emptiness makes a failure print each
        // disagreement.
        EXPECT_EQ(Abweichungen(kopf, skript, owl), std::vector<std::string>{}) << p.kopf;
    }
}

// A response table names its ids as the header and the script do, never by their numbers.
TEST(Ids, NoResponseTableNamesAnIdByItsNumber)
{
    // Matches a digit right after the opening parenthesis: "EV_COMMAND(1070" is found,
    // "EV_COMMAND(CM_BAUTEIL_NEU" is not.
    static const std::regex eintrag(R"(\bEV_[A-Z_]+\(\s*\d)");
    std::vector<std::string> funde;
    for (const char* ordner : {"envelo", "frontdesk", "certprint", "certdesk", "dewpoint", "plotpane", "outside/guidesteps"}) {
        const std::filesystem::path wurzel = std::filesystem::path(SOURCE_DIR) / ordner;
        // The directory iterator would throw on a missing folder, so such a folder is passed over.
        if (!std::filesystem::exists(wurzel)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
            const std::string pfad = e.path().string();
            if (!e.is_regular_file() || pfad.find("/tests/") != std::string::npos) continue;
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            std::istringstream zeilen(Inhalt(pfad));
            int n = 0;
            for (std::string zeile; std::getline(zeilen, zeile);) {
                ++n;
                // Only a line with "EV_" before any comment can hold one.
                const auto kommentar = zeile.find("//");
                const auto ev = zeile.find("EV_");
                // Without a comment kommentar is npos, the largest value, so any "EV_" found lies
                // before it. This cheap test spares most lines the regular expression.
                if (ev == std::string::npos || ev >= kommentar) continue;
                if (std::regex_search(kommentar == std::string::npos ? zeile : zeile.substr(0, kommentar), eintrag))
                    funde.push_back(pfad.substr(std::string(SOURCE_DIR).size() + 1) + ":" + std::to_string(n));
            }
        }
    }
    EXPECT_EQ(funde, std::vector<std::string>{});
}

TEST(Ids, AnIdTakenFromEitherSideIsReported)
{
    const std::string owl = Quelle("platform/owl/OwlDefs.h");
    // Each case takes one line from one side and expects exactly one message. The search text must
    // therefore pick the right line: the comma in "7074," keeps 70741 from matching, and the space
    // in " 1071" keeps out 21071. A command taken from the script must not also stand there as a
    // text or bitmap, since either would still satisfy its CM_ name.
    const struct {
        TPaar paar;
        bool ausSkript; // the line goes from the script, else from the header
        const char* zeile;
        const char* meldung;
    } faelle[] = {
        {Paare[0], true, "7074,", "IDS_KEIN_PROJEKT_OFFEN (7074) is missing in the script"},
        {Paare[0], true, " 1071", "CM_BAUTEIL_AENDERN (1071) is missing in the script"},
        {Paare[0], true, "22001, 30, 17", "IDC_INFO_VERSION (22001) is missing in the script"},
        {Paare[0], false, "IDS_KEIN_PROJEKT_OFFEN =", "text 7074 of the script has no name"},
        {Paare[0], false, "CM_BAUTEIL_NEU =", "menu item 1070 of the script has no name"},
        {Paare[0], false, "IDI_AUSGABE =", "icon 1002 of the script has no name"},
        {Paare[1], true, "9512,", "IDS_ENERGIETRAEGER_11 (9512) is missing in the script"},
        {Paare[1], false, "IDS_BEREICH_1 =", "text 7610 of the script has no name"},
        {Paare[2], true, "7621,", "IDS_KEINE (7621) is missing in the script"},
    };
    for (const auto& f : faelle) {
        std::string kopf = Quelle(f.paar.kopf), skript = Quelle(f.paar.skript);
        if (f.ausSkript) skript = OhneZeile(skript, f.zeile);
        else kopf = OhneZeile(kopf, f.zeile);
        EXPECT_EQ(Abweichungen(kopf, skript, owl), std::vector<std::string>{f.meldung}) << f.zeile;
    }
}

TEST(Ids, AResourceListedWithoutOneOrAnUnknownPrefixIsReported)
{
    // The smallest texts that reach both messages. IDX_B has no resource either, but an unknown
    // prefix ends its check, so it gives one message and not two.
    const std::string kopf = "inline constexpr UINT IDD_A = 5;\ninline constexpr UINT IDX_B = 6;\n"
                             "inline constexpr UINT OhneRessource[] = {IDD_A};\n";
    const std::string skript = "5 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n";
    EXPECT_EQ(Abweichungen(kopf, skript), (std::vector<std::string>{"IDD_A (5) is in the script, though listed without resource",
                                                                     "IDX_B has no known prefix"}));
}

TEST(Ids, TheLibrariesServeTheirOwnTextsWithoutTheProgramsTable)
{
    // An empty program table proves that the texts below come from the libraries' own. It stays
    // empty afterwards for the whole process, so a later test that needs one must set it itself.
    SetProgramStringTable(TStringTable());
    EXPECT_EQ(DatacoreText(IDS_UNBENANNT), "unbenannt");
    EXPECT_EQ(DatacoreText(IDS_BEREICH_1), "Bereich 1");
    EXPECT_EQ(DatacoreText(IDS_STANDARDPROJEKT), "Standardprojekt");
    // The expected texts hold one byte per character: \xF6 is the o with two dots, not its
    // two-byte UTF-8 form.
    EXPECT_EQ(DatacoreText(IDS_ENERGIETRAEGER_ERSTER), "Heiz\xF6l");
    EXPECT_EQ(DatacoreText(IDS_ERDBERUEHRT_FALSCHER_TYP), "Das Projektbauteil \"%s\" muss vom Typ \"Erdber\xFChrtes Bauteil\" sein! "
                                                         "\xC4ndern Sie den Typ des Bauteils.");
    EXPECT_EQ(upgrade::Text(upgrade::IDS_OHNE_SONNENSCHUTZ), "Ohne Sonnenschutzvorrichtungen");
    EXPECT_EQ(upgrade::Text(upgrade::IDS_ENERGIETRAEGER_LETZTER), "Sonstige");
    // Looking the texts up must not have filled the program's table either.
    EXPECT_TRUE(ProgramStringTable().IsEmpty());
}

} // namespace
