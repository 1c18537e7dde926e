#pragma once

#include "QuenvarFramework.Core/Pools/IPool.h"
#include "engine/scene/Curve.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

/// Something on the screen that its owner advances.
class IView {
public:
    virtual ~IView() = default;

    virtual void Process(float deltaTime) = 0;
    virtual Ref<SceneObject> GetRoot() const = 0;
};

/// A pooled text that rises, scales and changes colour over its life. It neither advances nor returns itself: its owner
/// calls `Process` every frame, and then `ReturnToPool`. Like any label it shows under a canvas, where the world's
/// units are pixels.
class PopText : public Component, public IView, public IPooled {
public:
    static void Describe(TypeBuilder<PopText>& type);

    void Show(std::string_view txt, Vector3 point, Quaternion rotation);

    /// Changes nothing once the life is over.
    void Process(float deltaTime) override;
    Ref<SceneObject> GetRoot() const override { return &Owner(); }

    void Init(IPool& pool) override { pool_ = &pool; }
    void TakeFromPool() override {}
    void ReturnToPool() override;
    int InitialPoolCapacity() const override { return 100; }
    void Dispose() override { Owner().Destroy(); }

    /// For the owner: the text itself neither sets nor reads it.
    bool Active() const override { return active_; }
    void SetActive(bool active) { active_ = active; }

private:
    void ShowLook(float life);

    Ref<Label> text_;
    Gradient gradient_;
    Curve flyUpCurve_;
    Curve scaleCurve_;
    float duration_ = 1;
    float speed_ = 1; ///< The whole rise.
    bool active_ = false;
    Ref<IPool> pool_;
    float time_ = 1;
    Vector3 start_;
};

} // namespace QuenvarFramework
