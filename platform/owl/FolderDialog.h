#pragma once
// TFolderDialog: the choice of a folder, starting at a given one. The user may type a folder
// that does not exist: it is created (one level, below an existing folder) after the user
// answered Yes to the question; after No nothing is made and the choice goes on. A help
// button opens the help at the dialog's context. Goes through the modal handler in tests
// (its file step names the folder chosen).

#include "owl/TWindow.h"

#include <functional>
#include <string>

class TFolderDialog
{
public:
    // folder: Windows-1252, in: where the dialog starts, out: the folder chosen.
    TFolderDialog(TWindow* parent, std::string& folder, const char* title = nullptr);
    // The help button (none without): the help file and its context.
    void SetHelp(const std::string& helpFile, unsigned long context);
    // Who answers the help button in place of WinHelp (the program's own help).
    std::function<void(unsigned long context)> OnHelp;
    // IDOK with the folder set, or IDCANCEL.
    int Execute();

    // Whether a typed folder may be taken: an existing folder is; a missing one is made after
    // the question (Yes), one level below an existing folder; anything else is not.
    // path in UTF-8; false leaves the dialog open.
    bool Accept(const std::string& path);

private:
    TWindow* Parent;
    std::string& Folder;
    std::string Title;
    std::string HelpFile;
    unsigned long HelpContext = 0;
};
