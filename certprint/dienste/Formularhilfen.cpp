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
        if (QWidget* q = w->GetWidget()) q->setToolTipDuration(50000);
    };
    for (TWindow* c : controls)
        if (c) setzen(c);
    if (info) {
        setzen(info);
        info->ShowWindow(SW_SHOW);
    }
}

void TVexaCommons::MenuTabZeileLoeschenClick()
{
    TStringGrid* g = TabelleAktuell;
    if (!TabelleAktiv || !g || TabelleZeile < g->GetFixedRows() || TabelleZeile >= g->GetRowCount()) return;
    const int erste = g->GetFixedCols(), spalten = g->GetColCount(), zeilen = g->GetRowCount();
    for (int c = erste; c < spalten; ++c) g->SetCell(c, TabelleZeile, "");
    if (!TabelleZeilenNachruecken) return;
    for (int r = TabelleZeile + 1; r < zeilen; ++r)
        for (int c = erste; c < spalten; ++c) g->SetCell(c, r - 1, g->GetCell(c, r).c_str());
    for (int c = erste; c < spalten; ++c) g->SetCell(c, zeilen - 1, "");
}

void TVexaCommons::MenuTabSpalteLoeschenClick()
{
    TStringGrid* g = TabelleAktuell;
    if (!TabelleAktiv || !g || TabelleSpalte < g->GetFixedCols() || TabelleSpalte >= g->GetColCount()) return;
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
