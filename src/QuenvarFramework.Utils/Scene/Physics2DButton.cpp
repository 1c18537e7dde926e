/*
 * Passes the clicks that an event manager delivers on to two sets of callbacks, the bindings
 * described for the template and the listeners added from code. A press and its release go to the
 * bounce animation, which is looked up once in OnCreate and may be absent.
 */
#include "QuenvarFramework.Utils/Scene/Physics2DButton.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IEventManager.h"
#include "QuenvarFramework.Utils/Animations/BounceAnimation.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {

void Physics2DButton::Describe(TypeBuilder<Physics2DButton>& type) {
    type.Namespace("QuenvarFramework.Utils")
        .Base<Component>()
        .Implements<IPhysics2DClick>()
        .Field("Interactable", &Physics2DButton::interactable_)
        .Field("onClick", &Physics2DButton::bindings_);
}

void Physics2DButton::OnCreate() {
    bounce_ = Owner().GetComponent<BounceAnimation>();
}

void Physics2DButton::AddListener(Action<> action) {
    // The exchange reads the flag and sets it in one step, so only the first listener asks for
    // registration; later ones just subscribe.
    if (!std::exchange(registered_, true))
        App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &Physics2DButton::Register));
    onClick_.Subscribe(std::move(action));
}

void Physics2DButton::Register() {
    if (const Ref<IEventManager> events = App<>::Core()->GetModule<IEventManager>())
        events->Register(this);
    else
        Log::Error("Physics2DButton requires IEventManager module!");
}

void Physics2DButton::OnClick(Vector3 point) {
    if (!interactable_)
        return;
    bindings_.Invoke();
    onClick_.Raise();
    // A click also ends the press animation.
    OnPointerUp(point);
}

void Physics2DButton::OnPointerDown(Vector3) {
    if (interactable_ && bounce_)
        bounce_->Click();
}

// Does not look at interactable_, so a button that is switched off while pressed still gets its
// release.
void Physics2DButton::OnPointerUp(Vector3) {
    if (bounce_)
        bounce_->Release();
}

} // namespace QuenvarFramework
