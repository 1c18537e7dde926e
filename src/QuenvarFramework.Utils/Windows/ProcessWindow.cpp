/*
 * Switches a window between a progress state and an error state as the promise it was given
 * settles. OnStartShowing attaches the handlers, and ShowState sets the panels, icon and close
 * button together.
 */
#include "QuenvarFramework.Utils/Windows/ProcessWindow.h"

#include "QuenvarFramework.Utils/Animations/Rotator.h"
#include "engine/ui/RectTransform.h"

namespace QuenvarFramework {

void ProcessWindow::Describe(TypeBuilder<ProcessWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("errorPanel", &ProcessWindow::errorPanel_)
        .Field("processPanel", &ProcessWindow::processPanel_)
        .Field("progressIcon", &ProcessWindow::progressIcon_);
}

void ProcessWindow::OnStartShowing(const IPromise<>& process) {
    // Handlers keep the number of their own showing. If process 1 settles after showing 2 has
    // begun, 1 differs from 2 and nothing happens.
    const int showing = ++showing_;
    ShowState(false);
    process.Done(Guard(this, [this, showing] {
        if (showing == showing_)
            Hide();
    }));
    process.Catch(Guard(this, [this, showing](const ErrorPtr&) {
        if (showing == showing_)
            ShowState(true);
    }));
}

void ProcessWindow::OnFrame() {
    if (progressIcon_)
        Rotator::Turn(progressIcon_->Owner());
}

void ProcessWindow::ShowState(bool failed) {
    errorPanel_->SetActive(failed);
    // The close button is active only after a failure, not while the process is pending.
    SetCloseButtonActive(failed);
    if (progressIcon_)
        progressIcon_->Owner().SetActive(!failed);
    processPanel_->SetActive(!failed);
}

} // namespace QuenvarFramework
