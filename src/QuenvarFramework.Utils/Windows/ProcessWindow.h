#pragma once

#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace QuenvarFramework {

/// A spinner for as long as a promise is pending. Success hides the window; failure turns it into an error notice,
/// which the player closes.
class ProcessWindow : public WindowWithArgs<IPromise<>> {
public:
    static void Describe(TypeBuilder<ProcessWindow>& type);

private:
    void OnStartShowing(const IPromise<>& process) override;
    void OnFrame() override;
    void ShowState(bool failed);

    Ref<SceneObject> errorPanel_;
    Ref<SceneObject> processPanel_;
    Ref<RectTransform> progressIcon_;
    int showing_ = 0; ///< Counts the showings, so that an abandoned process cannot answer for a later one.
};

} // namespace QuenvarFramework
