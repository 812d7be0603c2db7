// The services object's help for the forms: texts, field hints and the table commands.

#include "dienste/TVexaCommons.h"

#include "dienste/Zahlen.h"

#include "owl/ListView.h"
#include "owl/TWindow.h"

#include <QTableWidget>
#include <QWidget>
#include <QTreeWidget>

namespace certprint {

bool TVexaCommons::ClipString(std::string& text, char zeichen)
{
    const size_t p = text.rfind(zeichen);
    if (p == std::string::npos) return false;
    text.erase(p);
    return true;
}

bool TVexaCommons::IsEmptyString(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string TVexaCommons::FormatFloatText(const std::string& muster, const std::string& text)
{
    // The qualifier picks the free function; the bare name would find this method again and
    // recurse without end.
    return certprint::FormatFloatText(muster, text);
}

std::string TVexaCommons::FormatFloatText_KeepEmpty(const std::string& muster, const std::string& text)
{
    return IsEmptyString(text) ? std::string() : FormatFloatText(muster, text);
}

void TVexaCommons::InitOneHint(TWindow* control, TWindow* info, const std::string& hint)
{
    InitMultiHint({control}, info, hint);
}

void TVexaCommons::InitMultiHint(const std::vector<TWindow*>& controls, TWindow* info, const std::string& hint)
{
    const auto setzen = [&hint](TWindow* w) {
        w->SetToolTipText(hint.c_str());
        // The 50000 ms are set on the widget itself, so a control without one gets the text but
        // not the duration.
        if (QWidget* q = w->GetWidget()) q->setToolTipDuration(50000);
    };
    for (TWindow* c : controls)
        if (c) setzen(c);
    if (info) {
        setzen(info);
        info->ShowWindow(SW_SHOW);
    }
}

namespace {

bool GanzeZahlText(const std::string& t, long& wert)
{
    // A lone sign is not skipped and fails the digit test; an empty text fails the length test. At
    // most nine digits keep v within a 32-bit long.
    size_t i = (t.size() > 1 && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i >= t.size() || t.size() - i > 9) return false;
    long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
    }
    wert = t[0] == '-' ? -v : v;
    return true;
}

// With both flags off only values above 0 pass: 0.5 does, 0 and -1 do not.
bool ZahlErlaubt(double v, bool negativ, bool null) { return (negativ || v >= 0) && (null || v != 0); }

} // namespace

bool TVexaCommons::FloatDatenStatus(const std::string& text, bool leer, bool negativ, bool null)
{
    if (text.empty()) return leer;
    double v = 0;
    return DeutscheZahlLesen(text, v) && ZahlErlaubt(v, negativ, null);
}

bool TVexaCommons::IntDatenStatus(const std::string& text, bool leer, bool negativ, bool null)
{
    if (text.empty()) return leer;
    long v = 0;
    return GanzeZahlText(text, v) && ZahlErlaubt(static_cast<double>(v), negativ, null);
}

bool TVexaCommons::DateDatenStatus(const std::string& text, const std::string& muster)
{
    if (muster == "DD.MM.YYYY") {
        int j = 0, m = 0, t = 0;
        // The length is tested first, so 1.2.2024 with its eight characters fails before it is
        // read.
        return text.size() == 10 && DatumLesen(text, j, m, t);
    }
    if (muster == "YYYY") {
        long jahr = 0;
        // Both bounds are excluded here, while CheckEditField takes 1000 and 2100 as years.
        return GanzeZahlText(text, jahr) && jahr > 1000 && jahr < 2100;
    }
    if (muster == "YYYY+") {
        const size_t a = text.find_first_not_of(' ');
        if (a == std::string::npos) return false;
        const size_t e = text.find_last_not_of(' ');
        // The outer blanks are cut before the four characters are taken: 2019/20 after a blank
        // still gives 2019, which the YYYY branch then judges.
        return DateDatenStatus(text.substr(a, e - a + 1).substr(0, 4), "YYYY");
    }
    return false;
}

void TVexaCommons::MenuTabZeileLoeschenClick()
{
    TStringGrid* g = TabelleAktuell;
    // Row -1, the value before any selection, fails against the fixed rows; the upper bound
    // catches a selection beyond the grid's present rows.
    if (!TabelleAktiv || !g || TabelleZeile < g->GetFixedRows() || TabelleZeile >= g->GetRowCount()) return;
    const int erste = g->GetFixedCols(), spalten = g->GetColCount(), zeilen = g->GetRowCount();
    for (int c = erste; c < spalten; ++c) g->SetCell(c, TabelleZeile, "");
    if (!TabelleZeilenNachruecken) return;
    // Goes from top to bottom so that each row is read before it is overwritten. With rows 1 to 4
    // and row 2 deleted, 3 goes to 2 and 4 to 3.
    for (int r = TabelleZeile + 1; r < zeilen; ++r)
        for (int c = erste; c < spalten; ++c) g->SetCell(c, r - 1, g->GetCell(c, r).c_str());
    // The last row was copied up but still holds its old text, so it is emptied here.
    for (int c = erste; c < spalten; ++c) g->SetCell(c, zeilen - 1, "");
}

void TVexaCommons::MenuTabSpalteLoeschenClick()
{
    TStringGrid* g = TabelleAktuell;
    if (!TabelleAktiv || !g || TabelleSpalte < g->GetFixedCols() || TabelleSpalte >= g->GetColCount()) return;
    // The column stays in the grid and nothing moves left; only its cells below the fixed rows are
    // emptied.
    for (int r = g->GetFixedRows(); r < g->GetRowCount(); ++r) g->SetCell(TabelleSpalte, r, "");
}

void TVexaCommons::MenuTabAllLoeschenClick()
{
    TStringGrid* g = TabelleAktuell;
    if (!TabelleAktiv || !g) return;
    for (int r = g->GetFixedRows(); r < g->GetRowCount(); ++r)
        for (int c = g->GetFixedCols(); c < g->GetColCount(); ++c) g->SetCell(c, r, "");
}

} // namespace certprint
