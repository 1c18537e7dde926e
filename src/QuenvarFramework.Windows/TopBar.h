#pragma once

#include "QuenvarFramework.Core/Contracts/ITopBar.h"
#include "engine/scene/SceneObject.h"

namespace QuenvarFramework {

/// A top bar that hides by disabling its own canvas; its object stays active.
class TopBar : public Component, public ITopBar {
public:
    static void Describe(TypeBuilder<TopBar>& type);

    void Init() override;
    bool IsShown() const override { return shown_; }
    void SetShown(bool shown) override;
    Ref<RectTransform> GetRectTransform() const override;

protected:
    virtual void Show();
    virtual void Hide();

    /// Once, when the application is ready.
    virtual void OnInit() {}

private:
    bool shown_ = false;
};

} // namespace QuenvarFramework
