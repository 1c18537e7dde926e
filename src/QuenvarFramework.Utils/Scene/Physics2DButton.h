#pragma once

#include "QuenvarFramework.Core/Contracts/IPhysics2DClick.h"
#include "engine/scene/Binding.h"

namespace QuenvarFramework {

class BounceAnimation;

/// A button for an object of the 2D physics. The host's `IEventManager` clicks it: the button registers with that when
/// it gets its first listener. A `BounceAnimation` on the same object shows the press.
class Physics2DButton : public Component, public IPhysics2DClick {
public:
    static void Describe(TypeBuilder<Physics2DButton>& type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// Listeners are called after the template's own bindings, which stay whatever is removed.
    void AddListener(Action<> action);
    void RemoveListener(const Action<>& action) { onClick_.Unsubscribe(action); }
    void RemoveAllListeners() { onClick_.Clear(); }

    bool IsPointerDown() const override { return isPointerDown_; }
    void SetIsPointerDown(bool down) override { isPointerDown_ = down; }
    void OnClick(Vector3 point) override;
    void OnPointerDown(Vector3 point) override;
    void OnPointerUp(Vector3 point) override;
    Ref<SceneObject> GetSceneObject() const override { return &Owner(); }

private:
    void OnCreate() override;
    void Register();

    bool interactable_ = true;
    Ref<BounceAnimation> bounce_;
    Bindings bindings_;
    Event<> onClick_;
    bool registered_ = false;
    bool isPointerDown_ = false;
};

} // namespace QuenvarFramework
