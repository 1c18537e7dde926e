/*
 * Runs one action at a time for a button. A click takes loading_, calls the factory and swaps the
 * two groups; EndLoading undoes both when the promise settles or the start fails.
 */
#include "QuenvarFramework.Utils/Widgets/AsyncButton.h"

#include "QuenvarFramework.Utils/Animations/CustomLoopAnimation.h"
#include "engine/ui/Button.h"

namespace QuenvarFramework {

void AsyncButton::Describe(TypeBuilder<AsyncButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("loadingGroup", &AsyncButton::loadingGroup_)
        .Field("mainGroup", &AsyncButton::mainGroup_)
        .Field("button", &AsyncButton::button_);
}

Ref<Button> AsyncButton::GetButton() {
    if (!button_)
        button_ = Owner().GetComponent<Button>();
    return button_;
}

void AsyncButton::OnCreate() {
    GetButton()->onClick.Subscribe(Bind(this, &AsyncButton::OnClick));
}

void AsyncButton::OnClick() {
    if (!factory_ || loading_)
        return;
    // Set before the factory runs, so a click raised from inside it is ignored.
    loading_ = true;
    try {
        // The action may set its view up again, and so replace the factory while it runs.
        const auto factory = factory_;
        const IPromise<> action = factory();
        ShowLoading(true);
        // Always, not Done, so a failed action frees the button too. It is attached after
        // ShowLoading(true), so even a callback made at once leaves the main group showing.
        action.Always(Bind(this, &AsyncButton::EndLoading));
    } catch (...) {
        // Without a promise nothing else would clear loading_, and the button would ignore every
        // later click.
        EndLoading();
        throw;
    }
}

void AsyncButton::EndLoading() {
    loading_ = false;
    ShowLoading(false);
}

void AsyncButton::ShowLoading(bool loading) {
    loadingGroup_->SetActive(loading);
    mainGroup_->SetActive(!loading);
    if (const auto animation = Owner().GetComponent<CustomLoopAnimation>())
        loading ? animation->Pause() : animation->Resume();
}

} // namespace QuenvarFramework
