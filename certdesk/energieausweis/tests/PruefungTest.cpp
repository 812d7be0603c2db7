/*
 * Runs EingabenPruefen on records with single entries changed and checks which message boxes come
 * up and whether the check lets the certificate go on. The first test walks a table: a row changes
 * a fresh record, queues the user's answers, then states the expected boxes in order and the
 * expected result. The second test does the same for the signature file, with real and missing
 * paths in a temporary folder. Message boxes are replaced by TScriptedMessageBoxes, which gives
 * the queued answers and records text, type and caption. The answers must therefore be queued
 * before the check is called, and the recorded boxes read after it.
 */
#include "AusweisTestHilfen.h"

#include "certdesk/energieausweis/EnergieausweisDruck.h"

#include "support/TestDateien.h"
#include "win/Codepage1252.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace ausweistest;

namespace {

// The results come out as a local copy, so changing e alone leaves the record as it was;
// VerbrauchsergebnisseSetzen has to write them back.
void Flaeche(TVerbrauchausweisDaten& d, double a)
{
    TVerbrauchsergebnisse e = Verbrauchsergebnisse(d);
    e.Bezugsflaeche[0] = a;
    VerbrauchsergebnisseSetzen(d, e);
}

// Cuts while the text is still code page 1252, one byte per character. Cutting after the
// conversion could split a two-byte umlaut; this way the result may be a little longer than 40
// bytes but ends on a whole character.
std::string Anfang(UINT id) { return Cp1252ToUtf8(CertdeskText(id).substr(0, 40)); }

} // namespace

TEST(Eingabepruefung, ChecksInOrderWithTheirBoxesAndAnswers)
{
    App();
    TTempOrdner ordner;
    struct TFall {
        const char* Name;
        std::function<void(TVerbrauchausweisDaten&)> Setzen;
        bool Wohnen;
        // Answers in the order of the boxes. Rows whose box has just an OK button leave this
        // empty: there is no choice to script.
        std::vector<int> Antworten;
        // These are starts of texts, so a row may stop early where the rest does not matter to it.
        std::vector<std::pair<std::string, UINT>> Boxen; // start of the text, type
        bool Ergebnis;
    };
    // The type tells the two outcomes apart: OK/Cancel is a doubt the user may override, while the
    // boxes with OK alone go with a refusal.
    const UINT okAbbrechen = MB_OKCANCEL | MB_ICONEXCLAMATION;
    // The first row shows that an unchanged Record() raises no box. The other rows rely on this,
    // since a box they see must come from their own change.
    const TFall faelle[] = {
        {"nothing to ask", [](auto&) {}, true, {}, {}, true},
        {"area 0.1 passes", [](auto& d) { Flaeche(d, 0.1); }, true, {}, {}, true},
        {"area 0.0999 asks, OK goes on", [](auto& d) { Flaeche(d, 0.0999); }, true, {IDOK},
         {{Anfang(171), okAbbrechen}}, true},
        {"non-residential area asks 174, Cancel stops", [](auto& d) { Flaeche(d, 0); }, false, {IDCANCEL},
         {{Anfang(174), okAbbrechen}}, false},
        {"component method refuses", [](auto& d) { d.Verfahrensklasse[0] = 1; }, true, {},
         {{Anfang(198), MB_OK | MB_ICONEXCLAMATION}}, false},
        {"blocking code 2 refuses with 156", [](auto& d) { d.VAnlagenHinweis[0] = 2; }, true, {},
         {{Anfang(156), MB_OK | MB_ICONEXCLAMATION}}, false},
        {"blocking code 4 passes", [](auto& d) { d.VAnlagenHinweis[0] = 4; }, true, {}, {}, true},
        {"e_P not computed refuses and names what the proof lacks",
         [](auto& d) {
             // The variant's name is set because the expected text quotes it.
             image::SetField(d.VName[0], "Bestand");
             d.Ve_P[0] = std::numeric_limits<double>::quiet_NaN();
             // The line break separates two reasons, and the box shows them as two list items,
             // each with its own dash.
             image::SetField(d.VNachweisFehlt[0], "die Anlagenaufwandszahl eP, nicht berechnet (Tabellenverfahren)\n"
                                                  "Normtabelle ohne Werte: \"C3_1\"");
         },
         true, {},
         {{"Der Energieausweis kann nicht erstellt werden: die Anlagenaufwandszahl eP der Variante \"Bestand\" ist "
           "nicht berechnet.\n\nF\xc3\xbcr den Nachweis fehlt:\n- die Anlagenaufwandszahl eP, nicht berechnet "
           "(Tabellenverfahren)\n- Normtabelle ohne Werte: \"C3_1\"",
           MB_OK | MB_ICONEXCLAMATION}},
         false},
        {"primary energy not computed refuses",
         [](auto& d) {
             // With a finite e_P the check gets past that figure, so the box has to name the
             // primary energy. No missing items are set here, and the list then holds the general
             // line about the balance's entries.
             image::SetField(d.VName[0], "Bestand");
             d.Ve_P[0] = 1.3;
             d.VQ_P[0] = std::numeric_limits<double>::quiet_NaN();
         },
         true, {},
         {{"Der Energieausweis kann nicht erstellt werden: der Prim\xc3\xa4renergiebedarf der Variante \"Bestand\" ist "
           "nicht berechnet.\n\nF\xc3\xbcr den Nachweis fehlt:\n- die Angaben, aus denen die Bilanz rechnet",
           MB_OK | MB_ICONEXCLAMATION}},
         false},
        {"e_P not computed without a reason still refuses",
         [](auto& d) { d.Ve_P[0] = std::numeric_limits<double>::infinity(); }, true, {},
         {{"Der Energieausweis kann nicht erstellt werden", MB_OK | MB_ICONEXCLAMATION}}, false},
        {"kind 0 with two periods asks nothing", [](auto& d) { d.AnzahlPerioden = 2; }, true, {}, {}, true},
        {"kind 1 with two periods asks 173",
         [](auto& d) { d.RGEnergieausweis = 1, d.AnzahlPerioden = 2, d.AnzahlStromperioden = 5; }, false, {IDOK},
         {{Anfang(173), okAbbrechen}}, true},
        {"residential kind 2 asks nothing about electricity",
         [](auto& d) { d.RGEnergieausweis = 2, d.AnzahlPerioden = 3, d.AnzahlStromperioden = 2; }, true, {}, {}, true},
        {"non-residential kind 1 asks 177",
         [](auto& d) { d.RGEnergieausweis = 1, d.AnzahlPerioden = 3, d.AnzahlStromperioden = 2; }, false, {IDOK},
         {{Anfang(177), okAbbrechen}}, true},
        {"non-residential kind 2 asks 177, Cancel stops",
         [](auto& d) { d.RGEnergieausweis = 2, d.AnzahlPerioden = 3, d.AnzahlStromperioden = 0; }, false, {IDCANCEL},
         {{Anfang(177), okAbbrechen}}, false},
        {"kind 2 skips the variant's checks",
         [](auto& d) {
             d.RGEnergieausweis = 2, d.AnzahlPerioden = 3;
             // In other rows the procedure class 1 refuses with 198 and the edition 2 asks 182.
             // Here they must stay silent, which shows that kind 2 does not reach them.
             d.Verfahrensklasse[0] = 1, d.VAnlagenHinweis[0] = 1, d.Ausgabe[0] = 2, d.VAnforderung[0] = 3;
             d.Ve_P[0] = std::numeric_limits<double>::quiet_NaN(); // consumption alone needs no e_P
         },
         true, {}, {}, true},
        {"not by the 2007 procedure: No stops", [](auto& d) { d.Ausgabe[0] = 2; }, true, {IDNO},
         {{Anfang(182), MB_YESNO | MB_ICONQUESTION}}, false},
        {"requirement set 1", [](auto& d) { d.VAnforderung[0] = 1; }, true, {IDOK},
         {{"Es werden im Energieausweis die folgenden Anforderungswerte angegeben:\n\nAnforderungen EnEV "
           "Neubau-Niveau - 15%\n\nFortfahren?",
           okAbbrechen}},
         true},
        {"requirement set 5 names the funding bank's values", [](auto& d) { d.VAnforderung[0] = 5; }, true,
         {IDCANCEL},
         {{"Es werden im Energieausweis die folgenden KfW-Anforderungswerte angegeben:\n\nAnforderungen "
           "KfW-Effizienzhaus 70\n\nFortfahren?",
           okAbbrechen}},
         false},
        {"a variant index beyond the 30 skips the variant's checks",
         [](auto& d) { d.Ausweisvarianten[0] = 30; }, true, {}, {}, true},
        {"two questions answered OK", [](auto& d) { Flaeche(d, 0), d.Ausgabe[0] = 2; }, true, {IDOK, IDYES},
         {{Anfang(171), okAbbrechen}, {Anfang(182), MB_YESNO | MB_ICONQUESTION}}, true},
    };
    for (const TFall& f : faelle) {
        // A new record per row, so that no change carries over into the next one.
        auto d = Record();
        f.Setzen(*d);
        // Lives for one row, so its count starts at zero and an unused answer cannot serve the
        // next row.
        TScriptedMessageBoxes boxen;
        for (int a : f.Antworten) boxen.Antworten({a});
        EXPECT_EQ(energieausweis::EingabenPruefen(*d, f.Wohnen), f.Ergebnis) << f.Name;
        // The loop below indexes the recorded boxes by the expected count, so a differing count
        // must stop here. It ends the whole test, and later rows are then not run.
        ASSERT_EQ(boxen.Anzahl(), f.Boxen.size()) << f.Name;
        for (size_t i = 0; i < f.Boxen.size(); ++i) {
            const auto& b = boxen.Boxen()[i];
            // Compares as many bytes as the row gives: a 40 byte start is held against the first
            // 40 bytes of the box's text.
            EXPECT_EQ(b.text.substr(0, f.Boxen[i].first.size()), f.Boxen[i].first) << f.Name;
            EXPECT_EQ(b.type, f.Boxen[i].second) << f.Name;
            EXPECT_EQ(b.caption, "Eingabeprüfung") << f.Name;
        }
    }
}

// With the signature option set, an unreadable file matters just when page one or the notice is
// wanted. The row with neither of them expects no box although its file is missing.
TEST(Eingabepruefung, TheSignatureFileIsAskedForOnlyWithPageOneOrTheNotice)
{
    App();
    TTempOrdner ordner;
    const std::string da = ordner.Datei("unterschrift.png");
    // The content is no picture, yet the row with this file expects no question: a readable file
    // is enough for the check.
    Schreiben(da, "gelesen wird sie hier nicht");
    struct TFall {
        std::string Datei;
        bool Seite1, Aushang;
        // Stands for both expectations: one box, and, as the box is cancelled, a result of false.
        bool Frage;
    };
    const TFall faelle[] = {
        {ordner.Datei("fehlt.png"), true, false, true},
        {ordner.Datei("fehlt.png"), false, true, true},
        {ordner.Datei(""), true, false, true}, // a folder cannot be read as a file
        {ordner.Datei("fehlt.png"), false, false, false},
        {da, true, true, false},
    };
    for (const TFall& f : faelle) {
        auto d = Record();
        d->CBUnterschriftdatei = 1;
        image::SetField(d->Unterschriftdatei, f.Datei);
        d->CBSeite[0] = f.Seite1;
        d->CBAushang = f.Aushang;
        // Cancel is queued for rows without a question too; there it stays unused and the check
        // must return true by itself.
        TScriptedMessageBoxes boxen({IDCANCEL});
        EXPECT_EQ(energieausweis::EingabenPruefen(*d, true), !f.Frage) << f.Datei;
        ASSERT_EQ(boxen.Anzahl(), f.Frage ? 1u : 0u) << f.Datei;
        if (f.Frage) {
            EXPECT_EQ(boxen.Boxen()[0].text.substr(0, Anfang(189).size()), Anfang(189));
        }
    }
}
