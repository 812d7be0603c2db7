/*
 * Runs the file dialogs and message boxes on Qt's widgets while taking and giving the Windows
 * forms of flags, filters, paths and button ids. Both file dialog classes end in one function,
 * which builds the widget with MakeFileDialog, runs it and writes the chosen path back into the
 * caller's data. If a TModalHandler is current, it answers instead and no widget is made. Paths
 * and titles are Windows-1252 on the caller's side and UTF-8 on Qt's, so they are converted on the
 * way in and out.
 */
#include "owl/CommonDialogs.h"

#include "WidgetBridge.h"
#include "owl/TModalHandler.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <vector>

// Null pointers become empty strings here, since a std::string must not be built from null.
TOpenSaveData::TOpenSaveData(DWORD flags, const char* filter, const char* initialDir, const char* defExt)
    : Flags(flags), Filter(filter ? filter : ""), InitialDir(initialDir ? initialDir : ""), DefExt(defExt ? defExt : "")
{
}

// Turns pairs of description and patterns into Qt's form: "Text |*.txt;*.asc|Alle|*.*" becomes
// "Text (*.txt *.asc);;Alle (*.*)". An empty filter gives an empty string.
std::string QtFileFilter(const std::string& windowsFilter)
{
    std::vector<std::string> teile;
    size_t start = 0;
    // The loop runs one step past the last character so that the final part, which no "|" ends, is
    // stored too.
    for (size_t i = 0; i <= windowsFilter.size(); ++i)
        if (i == windowsFilter.size() || windowsFilter[i] == '|') {
            teile.push_back(windowsFilter.substr(start, i - start));
            start = i + 1;
        }
    std::string qt;
    // Only whole pairs are taken: the empty part behind a closing "|" has no partner and is
    // dropped.
    for (size_t i = 0; i + 1 < teile.size(); i += 2) {
        std::string beschreibung = teile[i];
        while (!beschreibung.empty() && beschreibung.back() == ' ') beschreibung.pop_back();
        std::string muster = teile[i + 1];
        for (auto& c : muster)
            if (c == ';') c = ' ';
        if (!qt.empty()) qt += ";;";
        qt += beschreibung + " (" + muster + ")";
    }
    return Cp1252ToUtf8(qt);
}

std::unique_ptr<QFileDialog> MakeFileDialog(TWindow* parent, const TOpenSaveData& data, const std::string& titel, bool speichern)
{
    auto dlg = std::make_unique<QFileDialog>(parent ? parent->GetWidget() : nullptr, FromCp1252(titel),
                                             FromCp1252(data.InitialDir), QString::fromStdString(QtFileFilter(data.Filter)));
    // Qt's own dialog: its texts come from the translations the program loads.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // OFN_FILEMUSTEXIST counts only for opening; a save dialog accepts a new name whatever the
    // flags say.
    dlg->setFileMode(speichern ? QFileDialog::AnyFile : (data.Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    // Qt asks before overwriting by default, so the question is switched off unless the caller's
    // flags want it.
    if (!(data.Flags & OFN_OVERWRITEPROMPT)) dlg->setOption(QFileDialog::DontConfirmOverwrite);
    if (!data.DefExt.empty()) dlg->setDefaultSuffix(QString::fromStdString(Cp1252ToUtf8(data.DefExt)));
    const std::string pfad = Cp1252ToUtf8(data.FileName);
    if (!pfad.empty()) dlg->selectFile(QString::fromStdString(pfad));
    // The details: the name takes what is left, size, type and date as wide as their heading
    // and their widest entry, so that no heading is cut.
    if (auto* liste = dlg->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kopf = liste->header();
        // Otherwise the last column would take the spare width that is meant for the name in
        // column 0.
        kopf->setStretchLastSection(false);
        const QFontMetrics fm(kopf->font());
        int breite = 0;
        // Starts at 1 because column 0, the name, is stretched below. The sum of the heading
        // widths, with 24 pixels of margin each, sets the least width of the dialog.
        for (int i = 1; i < kopf->count(); ++i) {
            kopf->setSectionResizeMode(i, QHeaderView::ResizeToContents);
            const QString text = liste->model() ? liste->model()->headerData(i, Qt::Horizontal).toString() : QString();
            breite += fm.horizontalAdvance(text) + 24;
        }
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        kopf->setMinimumSectionSize(fm.horizontalAdvance(QStringLiteral("Gr\u00f6\u00dfe")) + 24);
        // The dialog only grows: with headings adding up to 240 it becomes at least 540 wide,
        // which leaves about 300 pixels for the name.
        dlg->resize(std::max(dlg->width(), breite + 300), std::max(dlg->height(), 420));
    }
    return dlg;
}

namespace {

// Gives IDOK with the path in data.FileName, or IDCANCEL with data.FileName unchanged.
int DateiDialog(TWindow* parent, TOpenSaveData& data, const std::string& titel, bool speichern)
{
    std::string pfad = Cp1252ToUtf8(data.FileName);
    bool ok = false;
    if (TModalHandler* h = TModalHandler::Current()) {
        // The handler gets only the direction, the title and the path; the filter is not passed
        // and data.FilterIndex stays as it was.
        ok = h->RunFileDialog(speichern, Cp1252ToUtf8(titel), pfad);
    } else {
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, data, titel, speichern);
        QFileDialog& dlg = *dialog;
        const QStringList filter = dlg.nameFilters();
        // FilterIndex counts from 1, Qt's list from 0: 2 selects filter[1]. With 0 or a number
        // beyond the list, Qt's own choice stands.
        if (data.FilterIndex >= 1 && data.FilterIndex <= filter.size()) dlg.selectNameFilter(filter[data.FilterIndex - 1]);
        ok = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
        if (ok) {
            pfad = dlg.selectedFiles().front().toStdString();
            // Back to counting from 1; a filter not found in the list (-1) becomes 0.
            data.FilterIndex = static_cast<int>(filter.indexOf(dlg.selectedNameFilter())) + 1;
        }
    }
    if (!ok) return IDCANCEL;
    const std::string text = Utf8ToCp1252(pfad);
    // Equal length is already too long, because the closing zero needs a byte as well. The sizeof
    // holds only while FileName is an array and not a pointer.
    if (text.size() >= sizeof data.FileName) {
        data.Error = 0x3003; // the buffer is too small: the path is not cut to another file's name
        return IDCANCEL;
    }
    std::memcpy(data.FileName, text.c_str(), text.size() + 1);
    return IDOK;
}

// Shows the box and returns the Windows id of the button chosen. Unlike the titles of the file
// dialogs, text and caption are read as UTF-8.
int QtMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    if (TModalHandler* h = TModalHandler::Current()) return h->RunMessageBox(text, caption, type);
    QWidget* besitzer = nullptr;
    if (TWindow* w = TWindow::GetWindowPtr(owner)) besitzer = w->GetWidget();
    QMessageBox box(besitzer);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct TKnopf {
        int id;
        const char* text;
        QMessageBox::ButtonRole rolle;
    };
    // The buttons carry their own German captions and not Qt's standard ones; the id beside each
    // is what the caller gets back. An unknown type falls back to a single OK.
    std::vector<TKnopf> knoepfe;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: knoepfe = {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Abbrechen", QMessageBox::RejectRole}}; break;
    case MB_ABORTRETRYIGNORE:
        knoepfe = {{IDABORT, "&Abbrechen", QMessageBox::RejectRole}, {IDRETRY, "&Wiederholen", QMessageBox::AcceptRole},
                   {IDIGNORE, "&Ignorieren", QMessageBox::AcceptRole}};
        break;
    case MB_YESNOCANCEL:
        knoepfe = {{IDYES, "&Ja", QMessageBox::YesRole}, {IDNO, "&Nein", QMessageBox::NoRole}, {IDCANCEL, "Abbrechen", QMessageBox::RejectRole}};
        break;
    case MB_YESNO: knoepfe = {{IDYES, "&Ja", QMessageBox::YesRole}, {IDNO, "&Nein", QMessageBox::NoRole}}; break;
    case MB_RETRYCANCEL: knoepfe = {{IDRETRY, "&Wiederholen", QMessageBox::AcceptRole}, {IDCANCEL, "Abbrechen", QMessageBox::RejectRole}}; break;
    case MB_CANCELTRYCONTINUE:
        knoepfe = {{IDCANCEL, "Abbrechen", QMessageBox::RejectRole}, {IDTRYAGAIN, "&Wiederholen", QMessageBox::AcceptRole},
                   {IDCONTINUE, "&Weiter", QMessageBox::AcceptRole}};
        break;
    default: knoepfe = {{IDOK, "OK", QMessageBox::AcceptRole}}; break;
    }
    // Qt reports the clicked button as a pointer, so each pointer is kept with its id for the
    // lookup after exec.
    std::vector<std::pair<QAbstractButton*, int>> ids;
    const int vorgabe = DefaultButtonId(type);
    for (const auto& k : knoepfe) {
        QPushButton* b = box.addButton(QString::fromUtf8(k.text), k.rolle);
        ids.emplace_back(b, k.id);
        if (k.id == vorgabe) box.setDefaultButton(b);
    }
    box.exec();
    for (const auto& [b, id] : ids)
        if (box.clickedButton() == b) return id;
    // Closed without a button: Cancel where the box has one, as Windows answers Esc.
    for (const auto& k : knoepfe)
        if (k.id == IDCANCEL) return IDCANCEL;
    // For a box without Cancel: a lone OK answers IDOK, and a box such as MB_YESNO answers the
    // default button's id.
    return knoepfe.size() == 1 ? knoepfe.front().id : vorgabe;
}

} // namespace

// QtMessageBox is local to this source, so this call is how the program puts it to use; what
// SetMessageBoxHandler returns is passed on.
MessageBoxHandler InstallQtMessageBoxes() { return SetMessageBoxHandler(QtMessageBox); }

// \326 is the Windows-1252 byte of the capital O umlaut. An octal escape ends after three digits,
// so the "f" behind it stays a letter; in a hexadecimal escape it would be read as a digit.
TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveData& data, const char* title)
    : Parent(parent), Data(data), Title(title ? title : "\326ffnen")
{
}

int TFileOpenDialog::Execute() { return DateiDialog(Parent, Data, Title, false); }

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TOpenSaveData& data, const char* title)
    : Parent(parent), Data(data), Title(title ? title : "Speichern unter")
{
}

int TFileSaveDialog::Execute() { return DateiDialog(Parent, Data, Title, true); }
