/*
 * Asks the user for a folder and writes it into the caller's string, which stays as it was on
 * Cancel. Execute goes to the modal handler if one is current, otherwise to TOrdnerWahl, a Qt file
 * dialog that hands a missing path back to Accept. Accept decides about that path and may create
 * the folder. Folder and title are Windows-1252 while paths are UTF-8 in between, so text is
 * converted at each crossing.
 */
#include "owl/FolderDialog.h"

#include "WidgetBridge.h"
#include "owl/Desktop.h"
#include "owl/TModalHandler.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <filesystem>
#include <system_error>

namespace {

class TOrdnerWahl : public QFileDialog
{
public:
    TOrdnerWahl(QWidget* parent, const QString& titel, const QString& start, TFolderDialog& dialog)
        : QFileDialog(parent, titel, start), Dialog(dialog)
    {
    }

protected:
    // Closes through QDialog::accept once Accept has agreed, as QFileDialog's own version would
    // judge the path again. After a refusal the dialog stays open.
    void accept() override
    {
        const QStringList gewaehlt = selectedFiles();
        if (gewaehlt.size() == 1 && !QFileInfo::exists(gewaehlt.front())) {
            // Qt's own dialog refuses a missing folder; here it is made after asking.
            if (Dialog.Accept(gewaehlt.front().toStdString())) QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

private:
    TFolderDialog& Dialog;
};

} // namespace

TFolderDialog::TFolderDialog(TWindow* parent, std::string& folder, const char* title)
    : Parent(parent), Folder(folder), Title(title ? title : "Ordner ausw\xE4hlen")
{
}

void TFolderDialog::SetHelp(const std::string& helpFile, unsigned long context)
{
    HelpFile = helpFile;
    HelpContext = context;
}

bool TFolderDialog::Accept(const std::string& typed)
{
    namespace fs = std::filesystem;
    // Trailing slashes go first: the parent of "/a/b/" is "/a/b", the missing folder itself, so
    // the check of the parent below would refuse it. "/" alone is kept.
    std::string pfad = typed;
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    std::error_code fehler;
    const fs::path p(pfad);
    if (fs::is_directory(p, fehler)) return true;
    if (fs::exists(fs::symlink_status(p, fehler))) return false; // a file, or a link to nothing: no folder
    const HWND besitzer = Parent ? Parent->GetHandle() : 0;
    if (!fs::is_directory(p.parent_path(), fehler)) {
        const std::string text = "Der Ordner \"" + Utf8ToCp1252(p.parent_path().string()) + "\" existiert nicht.";
        MessageBox(besitzer, text.c_str(), Title.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::string frage = "Der Ordner \"" + Utf8ToCp1252(pfad) + "\" existiert nicht.\nSoll er angelegt werden?";
    if (MessageBox(besitzer, frage.c_str(), Title.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    if (!fs::create_directory(p, fehler)) {
        const std::string text = "Der Ordner \"" + Utf8ToCp1252(pfad) + "\" konnte nicht angelegt werden.";
        MessageBox(besitzer, text.c_str(), Title.c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

int TFolderDialog::Execute()
{
    std::string pfad = Cp1252ToUtf8(Folder);
    bool ok = false;
    if (TModalHandler* h = TModalHandler::Current()) {
        // The handler's path passes Accept whether it exists or not; with no dialog to stay open,
        // a refusal ends as Cancel.
        ok = h->RunFileDialog(false, Cp1252ToUtf8(Title), pfad) && Accept(pfad);
    } else {
        TOrdnerWahl dlg(Parent ? Parent->GetWidget() : nullptr, FromCp1252(Title), QString::fromStdString(pfad), *this);
        // The button box searched for below belongs to Qt's own dialog; a native one has no such
        // child widget.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        dlg.setFileMode(QFileDialog::Directory);
        if (!HelpFile.empty() || OnHelp)
            if (auto* knoepfe = dlg.findChild<QDialogButtonBox*>()) {
                knoepfe->addButton(QDialogButtonBox::Help)->setText(QStringLiteral("&Hilfe"));
                QObject::connect(knoepfe, &QDialogButtonBox::helpRequested, &dlg, [this] {
                    if (OnHelp) OnHelp(HelpContext);
                    else WinHelp(HelpFile, HELP_CONTEXT, HelpContext);
                });
            }
        ok = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
        if (ok) pfad = dlg.selectedFiles().front().toStdString();
    }
    if (!ok) return IDCANCEL;
    // A folder is given without a trailing separator, the root excepted.
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    // Folder refers to the caller's string, so it is written after every way to Cancel has been
    // passed.
    Folder = Utf8ToCp1252(pfad);
    return IDOK;
}
