/*
 * Answers modal windows from scripted queues and records what was shown. The queues are filled
 * first; as a window opens, its Run method takes the front entry of its queue, or falls back to a
 * default when that queue is empty. Dialogs need two calls: RunDialog adds the record and runs the
 * step, then DialogEnded fills in the result through the returned index. The free functions at the
 * end pump Qt's events, which RunDialog relies on, fire a timer and save a window's picture.
 */
#include "owl/TModalHandler.h"

#include "owl/FontDialog.h"
#include "owl/Menus.h"
#include "owl/Printing.h"
#include "owl/TApplication.h"
#include "owl/TDialog.h"
#include "owl/TWindow.h"

#include "win/Codepage1252.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

// Posted messages and window deletions not yet delivered (TWindow.cpp).
int PendingPostedMessages();

namespace {
TModalHandler*& Installiert()
{
    static TModalHandler* h = nullptr;
    return h;
}
} // namespace

// Handlers nest: each remembers the one it displaces and its destructor puts that back, so they
// must be destroyed in reverse order of construction.
TModalHandler::TModalHandler() : Before(Installiert()) { Installiert() = this; }
TModalHandler::~TModalHandler() { Installiert() = Before; }
TModalHandler* TModalHandler::Current() { return Installiert(); }

void TModalHandler::Dialog(TDialogStep step) { Dialogs.push_back(std::move(step)); }

void TModalHandler::EndDialog(int id)
{
    // Queued among the Dialog steps, so both kinds are used up in the order they were scripted.
    Dialog([id](TWindow& w) {
        if (auto* dlg = dynamic_cast<TDialog*>(&w)) {
            // The controls are read before Destroy, while they still exist.
            if (id == IDOK) dlg->TransferData(tdGetData);
            dlg->Destroy(id);
        } else if (TApplication* app = TApplication::Current()) {
            app->EndModal(id, &w);
        }
    });
}

void TModalHandler::MessageBoxAnswer(int id) { Boxes.push_back(id); }
void TModalHandler::FileName(const std::string& path) { Files.push_back(path); }
void TModalHandler::PrintDialog(bool ok, std::function<void(TPrintDialogData&)> step) { Prints.emplace_back(ok, std::move(step)); }

size_t TModalHandler::RunDialog(TWindow& dialog, const TResId& resource, const bool& ended)
{
    Records.push_back({TShown::Dialog, resource, Cp1252ToUtf8(dialog.GetCaption()), {}, 0, 0, true});
    // An index, not a reference: a window opened by the step adds its own record and may move the
    // vector's storage.
    const size_t eintrag = Records.size() - 1;
    const auto lebt = dialog.AliveToken();
    // What the dialog posted itself in its set-up arrives before the person would act.
    ProcessPendingEvents();
    if (Dialogs.empty()) return eintrag;
    // Taken off the queue before it runs, so a dialog opened inside the step gets the next entry,
    // not this one again.
    TDialogStep step = std::move(Dialogs.front());
    Dialogs.pop_front();
    if (!*lebt) return eintrag; // deleted before the person came: its step goes with it
    step(dialog);
    // A command the step posted ends the dialog as the loop would deliver it.
    if (!ended && *lebt) ProcessPendingEvents();
    return eintrag;
}

void TModalHandler::DialogEnded(size_t record, int result, bool answered)
{
    if (record >= Records.size()) return;
    Records[record].Result = result;
    Records[record].Scripted = answered;
}

int TModalHandler::RunMessageBox(const std::string& text, const std::string& caption, UINT type)
{
    TShown s{TShown::MessageBox, TResId(), caption, text, type, 0, true};
    if (Boxes.empty()) {
        s.Result = DefaultButtonId(type);
        s.Scripted = false;
    } else {
        s.Result = Boxes.front();
        Boxes.pop_front();
    }
    Records.push_back(s);
    return s.Result;
}

bool TModalHandler::RunFileDialog(bool save, const std::string& caption, std::string& path)
{
    // Text keeps the path the caller proposed, as the answer overwrites path only afterwards.
    TShown s{save ? TShown::FileSave : TShown::FileOpen, TResId(), caption, path, 0, 0, true};
    bool ok = false;
    if (Files.empty()) {
        s.Scripted = false;
    } else {
        path = Files.front();
        Files.pop_front();
        ok = !path.empty();
    }
    s.Result = ok ? IDOK : IDCANCEL;
    Records.push_back(s);
    return ok;
}

bool TModalHandler::RunPrintDialog(TPrintDialogData& data)
{
    TShown s{TShown::Print, TResId(), "Drucken", {}, 0, 0, true};
    bool ok = false;
    if (Prints.empty()) {
        s.Scripted = false;
    } else {
        // The pair is moved into a local object, so the step outlives pop_front.
        auto [bestaetigt, step] = std::move(Prints.front());
        Prints.pop_front();
        if (step) step(data);
        ok = bestaetigt;
    }
    s.Result = ok ? IDOK : IDCANCEL;
    Records.push_back(s);
    return ok;
}

void TModalHandler::FontDialog(bool ok, std::function<void(TChooseFontData&)> step)
{
    Fonts.emplace_back(ok, std::move(step));
}

bool TModalHandler::RunFontDialog(TChooseFontData& data)
{
    TShown s{TShown::Font, TResId(), "Schriftart", {}, 0, 0, true};
    bool ok = false;
    if (Fonts.empty()) {
        s.Scripted = false;
    } else {
        auto [bestaetigt, step] = std::move(Fonts.front());
        Fonts.pop_front();
        // The step works on a copy, which reaches the caller only on confirmation.
        TChooseFontData gewaehlt = data;
        if (step) step(gewaehlt);
        ok = bestaetigt;
        if (ok) data = gewaehlt;
    }
    s.Result = ok ? IDOK : IDCANCEL;
    Records.push_back(s);
    return ok;
}

void TModalHandler::PopupMenu(UINT choice, TPopupLook look) { PopupSteps.emplace_back(choice, std::move(look)); }

UINT TModalHandler::RunPopupMenu(const TShownPopup& shown, QMenu& menu)
{
    ShownPopups.push_back(shown);
    if (PopupSteps.empty()) return 0;
    auto [wahl, blick] = std::move(PopupSteps.front());
    PopupSteps.pop_front();
    if (blick) blick(ShownPopups.back(), menu);
    return wahl;
}

void TModalHandler::PopupMenuChosen(UINT id)
{
    if (!ShownPopups.empty()) ShownPopups.back().Chosen = id;
}

void ProcessPendingEvents(int rounds)
{
    // With nothing pending two passes still run: pass 0 never stops the loop, because its idle
    // action may post new work, and pass 1 finds the count at 0 and breaks.
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        // Qt holds deferred deletions back from a plain sendPostedEvents call made outside the
        // event loop, so they are requested by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (TApplication* app = TApplication::Current()) app->RunIdle();
        // Done when a pass leaves no posted message and no queued deletion behind.
        if (i > 0 && PendingPostedMessages() == 0) break;
    }
}

bool FireTimer(TWindow& window, UINT id)
{
    if (!window.HasTimer(id)) return false;
    // Sent directly, so the handler has run by the time this returns, whatever the timer's
    // interval.
    window.SendMessage(WM_TIMER, id);
    return true;
}

bool RenderToPng(TWindow& window, const std::string& path)
{
    QWidget* w = window.GetWidget();
    if (!w) return false;
    // A hidden window is shown first and stays visible afterwards; the events pumped next let its
    // layout settle before the grab.
    if (!w->isVisible()) w->show();
    ProcessPendingEvents();
    return w->grab().save(QString::fromStdString(path), "PNG");
}
