#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
}

namespace QuenvarFramework {

/// A button that starts an action, and until its promise settles shows `loadingGroup` in place of `mainGroup` and
/// ignores clicks. A `CustomLoopAnimation` on the same object rests meanwhile. It shows no error.
///
///     claimButton_->Init(Bind(this, &QuestView::Claim));
class AsyncButton : public Component {
public:
    static void Describe(TypeBuilder<AsyncButton>& type);

    /// Until this is called, clicks do nothing.
    void Init(Delegate<IPromise<>()> factory) { factory_ = std::move(factory); }

    Ref<Button> GetButton();

private:
    void OnCreate() override;
    void OnEnable() override { ShowLoading(false); }
    void OnClick();
    void EndLoading();
    void ShowLoading(bool loading);

    Ref<SceneObject> loadingGroup_;
    Ref<SceneObject> mainGroup_;
    Ref<Button> button_; ///< The button on the same object, if empty.
    Delegate<IPromise<>()> factory_;
    bool loading_ = false;
};

} // namespace QuenvarFramework
